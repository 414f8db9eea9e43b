/*
 * Shows the forms marked for printing in a window with one tab each, and sends the ticked pages to
 * a printer or a PDF file. Previews are bitmaps drawn on the UI thread by RenderFormPage. Output
 * takes another path: PreparePages first copies what each chosen page needs, the drawing or PDF
 * bytes and a recording of the values, and a worker thread then draws from these copies through
 * TPageDrawer. SendToPrint ties this together, running an event loop until the worker ends, while
 * FPrinting and the overlay keep the window open and out of reach.
 */
#include "ui/main/print_form.h"

#include "ui/main/formul_to_print_form.h"
#include "ui/main/main_form.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"
#include "base/svg_layers.h"
#include "base/xml_attr.h"
#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/svg_classes.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formularz_pdf.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsBlurEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSemaphore>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <sstream>

namespace print_form {

QString AppName() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                          : QStringLiteral("Ryco 2022 Asystent");
}

QString PageError(int Page) {
    return QStringLiteral("Błąd tworzenia mapy bitowej strony ") + QString::number(Page);
}

// The page drawing with only the chosen top-level layers; other groups and elements stay.
QByteArray SVGWithLayers(const QByteArray& Svg, const QString& Layers) {
    const QStringList wanted = SvgLayerIds(Layers);
    pugi::xml_document doc;
    // With no layer names given, or a drawing that does not parse, the bytes go back unchanged.
    if (wanted.isEmpty() || !doc.load_buffer(Svg.constData(), size_t(Svg.size()))) return Svg;
    KeepSvgLayers(doc.document_element(), wanted);
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the saved drawing gains no white space
    // that was not there.
    doc.save(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

// A PDF page on white paper.
QImage RenderPdfPage(QPdfDocument& Pdf, int PageIndex, const QSize& Size) {
    // PageIndex counts from 0, so callers pass the page number less one. A null image means the
    // page could not be drawn; each caller decides whether that is an error.
    const QImage drawn = Pdf.render(PageIndex, Size);
    if (drawn.isNull()) return {};
    QImage page(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter p(&page);
    p.drawImage(0, 0, drawn);
    return page;
}

// The drawing renderer puts every text of a page down as glyph outlines: a form's page came out as
// megabytes of curves in a PDF, slow to write and to read. The page's plain texts (a position, a font and
// a fill, no transform on the way) are taken out of the drawing and drawn as text over the rest, in the
// drawing's own units; a page with any other kind of text is drawn whole as before.
struct TSvgText {
    // The start of the baseline, which is what SVG's x and y give and what drawText with a point
    // expects.
    QPointF At;
    QString Text;
    QString Family;
    double Size = 0; // in the drawing's units
    bool Bold = false;
    QColor Color;
};

struct TSvgPage {
    QByteArray Shapes; // the drawing without the texts below
    QRectF ViewBox;
    std::vector<TSvgText> Texts;
};

// Accepts a single number with an optional px: "9.5px" gives 9.5. Other units and lists of
// positions such as "10 20" fail, and the caller then leaves the page whole.
bool SvgNumber(const char* Text, double& Value) {
    QString t = QString::fromUtf8(Text).trimmed();
    if (t.endsWith(QLatin1String("px"))) t.chop(2);
    bool ok = false;
    Value = t.toDouble(&ok);
    return ok;
}

bool SvgNameIn(const char* Name, std::initializer_list<const char*> Names) {
    for (const char* n : Names)
        if (std::strcmp(Name, n) == 0) return true;
    return false;
}

// The fill a text inherits; false when an element on the way holds anything else that could move, clip,
// hide or change it (only groups with colours and strokes lie between the page's texts and the root).
bool SvgTextFill(pugi::xml_node Text, const QRectF& ViewBox, QColor& Color) {
    // The text's own fill, else the nearest group's.
    std::optional<QString> fill = XmlAttrIf(Text, "fill");
    // The path a clip to the whole page must have, compared as text. For a viewBox of 0 0 595 842
    // it is "M0 0H595V842H0Z"; the same rectangle written in another way does not match, and the
    // page is drawn whole.
    const QString page = QStringLiteral("M%1 %2H%3V%4H%1Z")
                             .arg(ViewBox.left())
                             .arg(ViewBox.top())
                             .arg(ViewBox.right())
                             .arg(ViewBox.bottom());
    // Climbs from the innermost group outwards, so the first fill met is the one that applies and
    // outer ones are passed over.
    for (pugi::xml_node n = Text.parent(); n; n = n.parent()) {
        if (std::strcmp(n.name(), "svg") == 0) break;
        // A text inside any element but plain groups, for instance in defs or a link, is not taken
        // apart.
        if (std::strcmp(n.name(), "g") != 0) return false;
        for (pugi::xml_attribute a : n.attributes()) {
            const char* name = a.name();
            if (std::strcmp(name, "fill") == 0) {
                if (!fill) fill = QString::fromUtf8(a.value());
            } else if (std::strcmp(name, "clip-path") == 0) {
                // Only a clip to the whole page, which the texts never leave.
                const QString ref = QString::fromUtf8(a.value());
                if (!ref.startsWith(QLatin1String("url(#")) || !ref.endsWith(u')')) return false;
                // Cuts the id out of the reference: "url(#c1)" has 8 characters, so 2 are taken
                // from position 5, giving "c1".
                const QByteArray id = ref.mid(5, ref.size() - 6).toUtf8();
                const pugi::xml_node clip = Text.root().find_node([&id](pugi::xml_node c) {
                    return std::strcmp(c.name(), "clipPath") == 0 &&
                           XmlAttrIs(c, "id", std::string_view(id.constData(), size_t(id.size())));
                });
                // The clip must hold exactly one path. A reference to a missing clipPath gives a
                // null node, whose first child is null too, so it is refused here as well.
                const pugi::xml_node shape = clip.first_child();
                if (!shape || shape.next_sibling() || std::strcmp(shape.name(), "path") != 0 ||
                    XmlAttr(shape, "d") != page)
                    return false;
            } else if (!SvgNameIn(name, {"id", "stroke", "stroke-width", "stroke-dasharray"})) {
                // Transforms, opacity, style, font settings and the like on a group end up here,
                // since DrawSvgTexts would not reproduce them.
                return false;
            }
        }
    }
    // Black is SVG's own default fill. Values QColor cannot read, such as "none" or a gradient
    // reference, make the result false.
    Color = fill ? QColor(*fill) : QColor(Qt::black);
    return Color.isValid();
}

// False means the drawing holds something DrawSvgTexts could not repeat faithfully. Page may be
// partly filled by then, so the caller must ignore it and draw the untouched Svg.
bool SplitSvgTexts(const QByteArray& Svg, TSvgPage& Page) {
    pugi::xml_document doc;
    if (!doc.load_buffer(Svg.constData(), size_t(Svg.size()))) return false;
    pugi::xml_node root = doc.document_element();
    const QStringList box =
        XmlAttr(root, "viewBox").split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (std::strcmp(root.name(), "svg") != 0 || box.size() != 4) return false;
    // An attribute outside this list could change how the whole drawing is laid out or painted, so
    // it rules the split out.
    for (pugi::xml_attribute a : root.attributes())
        if (!SvgNameIn(a.name(), {"xmlns", "version", "width", "height", "viewBox", "id"})) return false;
    Page.ViewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    // DrawSvgTexts divides by this width and height.
    if (Page.ViewBox.isEmpty()) return false;
    // The texts go over the shapes: a shape after a text that could cover it keeps the page whole.
    struct TTexts : pugi::xml_tree_walker {
        // Filled in document order, which is also painting order: once it holds a text, later
        // shapes are painted above that text.
        std::vector<pugi::xml_node> Found;
        bool Covered = false;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() != pugi::node_element) return true;
            const char* name = n.name();
            if (std::strcmp(name, "text") == 0) {
                Found.push_back(n);
            } else if (!Found.empty() && !SvgNameIn(name, {"g", "defs", "clipPath"})) {
                // Looks at the shape's own fill attribute; a "none" inherited from a group is not
                // seen and counts as filled.
                const bool unfilled = XmlAttrIs(n, "fill", "none");
                // Matches one move followed by one horizontal or vertical stroke, such as "M10
                // 20H300". Such a line has no area to cover a text with. "M10 20H300V40" does not
                // match, because two strokes can enclose a filled area.
                static const QRegularExpression straight(
                    QStringLiteral("^\\s*[mM][-\\d.eE\\s,]+[hHvV][-\\d.eE\\s,]+$"));
                const bool line =
                    std::strcmp(name, "path") == 0 && straight.match(XmlAttr(n, "d")).hasMatch();
                // Elements inside a text are visited too, so a tspan sets this flag and the page
                // stays whole.
                Covered = Covered || !(unfilled || line) || !SvgNameIn(name, {"rect", "path"});
            }
            return true;
        }
    } walker;
    // The walk only collects. The nodes are removed further down, after every text has passed the
    // checks, so the tree does not change under the walker.
    root.traverse(walker);
    if (walker.Covered) return false;
    for (pugi::xml_node t : walker.Found) {
        TSvgText text;
        double x = 0, y = 0;
        const pugi::xml_node content = t.first_child();
        // A text may be empty or hold a single run of plain characters; nested elements and mixed
        // content are refused.
        if (content && (content.type() != pugi::node_pcdata || content.next_sibling())) return false;
        for (pugi::xml_attribute a : t.attributes()) {
            const char* name = a.name();
            // A missing x or y leaves 0, which is SVG's default.
            if (std::strcmp(name, "x") == 0) {
                if (!SvgNumber(a.value(), x)) return false;
            } else if (std::strcmp(name, "y") == 0) {
                if (!SvgNumber(a.value(), y)) return false;
            } else if (std::strcmp(name, "font-size") == 0) {
                if (!SvgNumber(a.value(), text.Size) || text.Size <= 0) return false;
            } else if (std::strcmp(name, "font-family") == 0) {
                text.Family = QString::fromUtf8(a.value());
            } else if (std::strcmp(name, "font-weight") == 0) {
                text.Bold = std::strcmp(a.value(), "bold") == 0;
                // Numeric weights such as 700 are refused instead of being mapped to bold or
                // normal.
                if (!text.Bold && std::strcmp(a.value(), "normal") != 0) return false;
            } else if (std::strcmp(name, "fill") != 0) {
                // The text's own fill passes this point and is read later by SvgTextFill. Anything
                // else, for example text-anchor or transform, would move or change the text.
                return false;
            }
        }
        // Size and family have to stand on the text itself, because groups carrying them are
        // refused. The family must be one bare name, as it goes to setFamily unparsed; a list or a
        // quoted name keeps the page whole.
        if (text.Size <= 0 || text.Family.isEmpty() || text.Family.contains(u',') ||
            text.Family.contains(u'\'') || !SvgTextFill(t, Page.ViewBox, text.Color))
            return false;
        // The renderer's own handling of white space: runs taken as one space, the ends dropped.
        text.Text = QString::fromUtf8(content.value()).simplified();
        text.At = QPointF(x, y);
        // Blank and fully transparent texts are not kept, yet they are still removed from the
        // shapes below; neither would leave a mark.
        if (!text.Text.isEmpty() && text.Color.alpha() > 0) Page.Texts.push_back(std::move(text));
    }
    for (pugi::xml_node t : walker.Found)
        t.parent().remove_child(t);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    Page.Shapes = QByteArray::fromStdString(out.str());
    return true;
}

// Maps the drawing's units onto Target, so each text lands where the renderer puts the shapes
// around it. Needs the non-empty ViewBox that SplitSvgTexts guarantees when it returns true.
void DrawSvgTexts(QPainter& P, const TSvgPage& Page, const QRectF& Target) {
    P.save();
    P.setClipRect(Target, Qt::IntersectClip);
    // The painter applies these steps to a point in reverse: the ViewBox origin is taken off
    // first, then the scale applied, then the target's corner added.
    P.translate(Target.topLeft());
    P.scale(Target.width() / Page.ViewBox.width(), Target.height() / Page.ViewBox.height());
    P.translate(-Page.ViewBox.topLeft());
    // Fonts are made at 100 units and scaled down, as the renderer does, so small sizes keep their metrics.
    const double dpi = P.device()->logicalDpiY();
    QFont font;
    for (const TSvgText& t : Page.Texts) {
        font.setFamily(t.Family);
        font.setBold(t.Bold);
        // Gives a font 100 device units high at any resolution: at 300 dpi this is 24 points, and
        // 24 / 72 * 300 = 100.
        font.setPointSizeF(100.0 * 72.0 / dpi);
        P.setFont(font);
        P.setPen(t.Color);
        P.save();
        P.translate(t.At);
        // Brings the 100-unit font to the size asked for: 9 gives a factor of 0.09. The inner save
        // and restore keep one text's shift and scale from the next.
        P.scale(t.Size / 100.0, t.Size / 100.0);
        P.drawText(QPointF(0, 0), t.Text);
        P.restore();
    }
    P.restore();
}

// Worker side: one page into Target (the page bitmap's place in the painter's coordinates), the drawing
// first, the values over it.
class TPageDrawer {
public:
    void Draw(QPainter& P, const TPrintOutputPage& Page, const QRectF& Target) {
        if (Page.IsSVG) {
            TSvgPage split;
            // When the split is refused, the renderer gets the complete drawing, texts included,
            // and DrawSvgTexts is skipped.
            const bool apart = SplitSvgTexts(Page.SVG, split);
            QSvgRenderer svg(apart ? split.Shapes : Page.SVG);
            if (!svg.isValid()) throw ERycoError(PageError(Page.Number));
            // Width and height are stretched separately, just as DrawSvgTexts does; otherwise
            // texts and shapes could drift apart.
            svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
            svg.render(&P, Target);
            if (apart) DrawSvgTexts(P, split, Target);
        } else {
            // Compares buffer addresses, not contents. Copies of a QByteArray share their data, so
            // following pages of the same document can use the one already loaded. FPdfData holds
            // on to the buffer, so its address cannot pass to another document meanwhile.
            if (Page.PDF.constData() != FPdfData.constData() || !FPdf) {
                // Replaces the old document first, while the buffer it reads from still exists. A
                // failed load is not checked here; it shows as a null page below.
                FPdf = std::make_unique<QPdfDocument>();
                FPdfData = Page.PDF;
                FPdfBytes = std::make_unique<QBuffer>();
                FPdfBytes->setData(FPdfData);
                FPdfBytes->open(QIODevice::ReadOnly);
                FPdf->load(FPdfBytes.get());
            }
            const QImage page = RenderPdfPage(*FPdf, Page.Number - 1, Page.Bitmap);
            if (page.isNull()) throw ERycoError(PageError(Page.Number));
            P.drawImage(Target, page);
        }
        // The values were recorded at the bitmap's size; the picture plays at its own resolution.
        P.save();
        P.translate(Target.topLeft());
        // From bitmap pixels to the target: values recorded for a width of 1000 and drawn into 500
        // are halved.
        P.scale(Target.width() / Page.Bitmap.width(), Target.height() / Page.Bitmap.height());
        const QPaintDevice* d = P.device();
        // QPicture enlarges itself by the ratio of the two resolutions when played. Recorded at 96
        // dpi and played at 300, it would grow 3.125 times; the factor 96 / 300 = 0.32 cancels
        // that, leaving just the scale above.
        P.scale(double(Page.Values.logicalDpiX()) / d->logicalDpiX(),
                double(Page.Values.logicalDpiY()) / d->logicalDpiY());
        const_cast<QPicture&>(Page.Values).play(&P);
        P.restore();
        TrimProcessWorkingSet();
    }

private:
    QByteArray FPdfData;
    std::unique_ptr<QBuffer> FPdfBytes;
    std::unique_ptr<QPdfDocument> FPdf;
};

using TPageStarted = std::function<void(int Number)>;

// The PDF file, written whole or not at all. Error text, empty on success.
QString WritePDF(const std::vector<TPrintOutputPage>& Pages, const QString& FileName, const QString& Title,
                 const TPageStarted& Started) {
    // Runs on the worker thread, where an escaping exception would end the program, so failures
    // come back as text.
    try {
        // Declared before the writer and the painter, so on an exception those two are destroyed
        // first and still have a device to finish on.
        TSafeFileWriter file(FileName);
        if (!file.Open()) return file.ErrorText();
        QPdfWriter writer(&file.Device());
        writer.setResolution(300);
        writer.setCreator(AppName());
        writer.setTitle(Title);
        QPainter p;
        TPageDrawer drawer;
        for (size_t i = 0; i < Pages.size(); ++i) {
            const TPrintOutputPage& page = Pages[i];
            // Drawings get a border, PDF pages none. A drawing 1000 wide has 50 added on each
            // side, so the sheet is 1100 wide and the drawing keeps its size.
            const QPoint off = TPrintForm::PDFPageOffset(page.Bitmap, page.IsSVG ? 0.9 : 1.0);
            const QSizeF full(page.Bitmap.width() + 2 * off.x(), page.Bitmap.height() + 2 * off.y());
            // Set before begin and newPage, because a layout applies to the page that starts next.
            // Units of 1/300 inch become points: 2480 / 300 * 72 = 595.2.
            writer.setPageLayout(QPageLayout(
                QPageSize(full * 72.0 / 300.0, QPageSize::Point, QString(), QPageSize::ExactMatch),
                QPageLayout::Portrait, QMarginsF()));
            // The painter's begin opens the first page itself; calling newPage there too would
            // leave a blank sheet in front.
            if (i == 0) {
                if (!p.begin(&writer)) throw ERycoError(QStringLiteral("Nie można utworzyć pliku PDF."));
            } else if (!writer.newPage()) {
                throw ERycoError(QStringLiteral("Nie można dodać strony do pliku PDF."));
            }
            Started(int(i) + 1);
            // Without save and restore, each page's scale would be multiplied into the next.
            p.save();
            // Page sizes are whole points: the page takes what the writer gives.
            p.scale(writer.width() / full.width(), writer.height() / full.height());
            drawer.Draw(p, page, QRectF(off, page.Bitmap));
            p.restore();
        }
        // Ending the painter makes the writer put down the end of the document, so it has to
        // happen before the commit.
        if (p.isActive()) p.end();
        if (!file.Commit()) return file.ErrorText();
        return {};
    } catch (const ERycoError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString PrintOnPrinter(const std::vector<TPrintOutputPage>& Pages, QPrinter& Printer,
                       const TPageStarted& Started) {
    // Lives outside the try block so that the handlers can still end it.
    QPainter p;
    try {
        TPageDrawer drawer;
        for (size_t i = 0; i < Pages.size(); ++i) {
            if (i == 0) {
                if (!p.begin(&Printer)) throw ERycoError(QStringLiteral("Nie można rozpocząć wydruku."));
            } else if (!Printer.newPage()) {
                throw ERycoError(QStringLiteral("Nie można rozpocząć nowej strony wydruku."));
            }
            Started(int(i) + 1);
            // Read again for each page, after the page has been started.
            const QSize page(Printer.width(), Printer.height());
            drawer.Draw(p, Pages[i], TPrintForm::PrinterPageRect(Pages[i].Bitmap, page));
        }
        if (p.isActive()) p.end();
        return {};
    } catch (const ERycoError& e) {
        // Aborted before the painter ends, as ending it first would close the job as a finished
        // one.
        Printer.abort();
        if (p.isActive()) p.end();
        return e.Message();
    } catch (const std::exception& e) {
        Printer.abort();
        if (p.isActive()) p.end();
        return QString::fromUtf8(e.what());
    }
}

// The first collection of the class among the settlement's own.
TFormulCollection* CollectionOf(TRozliczenie& R, TRyco_2022 Kind) {
    TFormulCollections& all = R.FormulCollections();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Items(i)->FormulName().Index == int(Kind)) return all.Items(i);
    return nullptr;
}

bool PrintOne(uMainForm::TMainForm* MainForm, TRyco_2022 Kind, const QString& Data) {
    // No printing of an unsaved settlement; false also tells the caller that nothing was printed.
    if (!MainForm || !MainForm->IsSaved(MainForm)) return false;
    auto temporary = std::make_unique<TRozliczenie_2022>(MainForm->RozliczenieCore(), rrPodatnika);
    TFormulCollection* c = CollectionOf(*temporary, Kind);
    TPITFormul* form = c ? c->AddExternal(kogo_podatnika) : nullptr;
    if (!form) return false;
    SetFormulValuesFromText(form, Data);
    // The new settlement may bring other forms with it, so the mark is set on the filled one and
    // cleared on the rest.
    for (TPITFormul* f : temporary->AllPITFormulList())
        f->SetPrintFormul(f == form);
    // The window keeps its own settlement: only the print windows see this one.
    return TFormulToPrintForm::ShowFormModal(MainForm, temporary.get());
}

} // namespace print_form

// ----- tab -----

TPITTabItem2::TPITTabItem2(TPrintForm* PrintForm, TPITFormul* Formul)
    : QWidget(nullptr), FPrintForm(PrintForm), FPITFormul(Formul) {
    TRozliczenie* r = Formul->Rozliczenie();
    ICalcModuleNG* module = r && r->RozliczenieCore() ? r->RozliczenieCore()->ActiveCalcModule() : nullptr;
    try {
        FFormularzPDF = GetFormularzPDF(module, Formul->FormulName().Symbol);
    } catch (const ERycoError&) {
        // A form without page images has a tab without pages; it prints nothing.
        FFormularzPDF = nullptr;
    }
    // Held while the tab lives and given back in the destructor.
    if (FFormularzPDF) FFormularzPDF->AddRef();
    // Drawings come as one record per page, while a PDF form is a single document from which the
    // page count is read. With neither, the count stays as it was and no page boxes are made.
    if (FFormularzPDF && FFormularzPDF->IsSVG()) {
        FPageCount = int(FFormularzPDF->SVGImageArray().size());
    } else if (FFormularzPDF && !FFormularzPDF->PDFMemoryStream().isEmpty()) {
        // The document reads from this buffer as pages are drawn, so the buffer has to outlive it.
        FPdfBytes = std::make_unique<QBuffer>();
        FPdfBytes->setData(FFormularzPDF->PDFMemoryStream());
        FPdfBytes->open(QIODevice::ReadOnly);
        FPdf = std::make_unique<QPdfDocument>();
        FPdf->load(FPdfBytes.get());
        FPageCount = std::max(0, FPdf->pageCount());
    }
    FCaption = Formul->FormulName().Caption;
    // A receipt is named after the form it belongs to and the person; without an owning form it
    // keeps its own caption.
    if (dynamic_cast<uRozliczenie::TUPO*>(Formul))
        if (TPITFormul* owner = Formul->OwnerFormul()) {
            FCaption =
                QStringLiteral("UPO do ") + owner->FormulName().Caption + u' ' + KogoToText(Formul->Kogo());
            // A correction keeps the receipt of the filing before it: each says which filing it is of.
            if (const QString ref = Formul->ReceiptReference(); !ref.isEmpty())
                FCaption += QStringLiteral(", nr ref. ") + ref;
        }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    FBackground = new QWidget(this);
    FBackground->setAutoFillBackground(true);
    QPalette grey = FBackground->palette();
    grey.setColor(QPalette::Window, QColor(169, 169, 169));
    FBackground->setPalette(grey);
    FBackground->installEventFilter(this);
    row->addWidget(FBackground, 1);
    FImage = new QLabel(FBackground);
    FImage->setScaledContents(true);
    FImage->setAutoFillBackground(true);
    // The image sits in no layout and takes its size from LayoutImage, so its resizes are caught
    // by the filter to have the page drawn again.
    FImage->installEventFilter(this);
    for (QPushButton** b : {&FPrev, &FNext}) {
        *b = new QPushButton(FImage);
        (*b)->setFlat(true);
        (*b)->setFocusPolicy(Qt::NoFocus);
        (*b)->setCursor(Qt::PointingHandCursor);
        (*b)->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;font-size:48px;"
                                           "color:#404040;}"));
        (*b)->setText(b == &FPrev ? QStringLiteral("❮") : QStringLiteral("❯"));
        // Half transparent at rest; eventFilter raises it to full while the pointer is over the
        // button.
        auto* opacity = new QGraphicsOpacityEffect(*b);
        opacity->setOpacity(0.5);
        (*b)->setGraphicsEffect(opacity);
        (*b)->installEventFilter(this);
    }
    connect(FPrev, &QPushButton::clicked, this, [this] {
        if (FPage > 1) SetPage(FPage - 1);
    });
    connect(FNext, &QPushButton::clicked, this, [this] {
        if (FPage < FPageCount) SetPage(FPage + 1);
    });

    FPagesToPrintBackground = new QWidget(this);
    FPagesToPrintBackground->setObjectName(QStringLiteral("PagesToPrintBackground"));
    FPagesToPrintBackground->setStyleSheet(
        QStringLiteral("#PagesToPrintBackground{background:white;border:1px solid rgb(128,128,128);}"));
    FPagesToPrintBackground->setAttribute(Qt::WA_StyledBackground);
    auto* panel = new QVBoxLayout(FPagesToPrintBackground);
    panel->setContentsMargins(10, 10, 0, 10);
    FPagesToPrintLabel = new QLabel(QStringLiteral("Strony do wydruku"), FPagesToPrintBackground);
    QFont bold = FPagesToPrintLabel->font();
    bold.setBold(true);
    FPagesToPrintLabel->setFont(bold);
    FPagesToPrintLabel->setStyleSheet(QStringLiteral("color: rgb(128,128,128);"));
    FPrintBackground = new QCheckBox(QStringLiteral("Drukuj tło"), FPagesToPrintBackground);
    FPrintBackground->setChecked(true);
    FBlackFonts = new QCheckBox(QStringLiteral("Czarna czcionka"), FPagesToPrintBackground);
    TFormulVisualProperty& visual = Formul->FormulVisualProperty();
    // The choice is open just for forms whose effective colour is blue. For the others the box is
    // locked, ticked if the form is black or its page source asks for black print.
    FBlackFonts->setEnabled(visual.EffectiveFontColor() == ffcBlue);
    FBlackFonts->setChecked((FFormularzPDF && FFormularzPDF->IsBlackDataColorPrint()) ||
                            visual.EffectiveFontColor() == ffcBlack);
    panel->addWidget(FPrintBackground);
    panel->addWidget(FBlackFonts);
    panel->addSpacing(8);
    panel->addWidget(FPagesToPrintLabel);
    for (int i = 1; i <= FPageCount; ++i) {
        auto* box = new QCheckBox(QStringLiteral("Strona nr ") + QString::number(i), FPagesToPrintBackground);
        // Ticked before the signal is connected, so building the tab does not call back into a
        // window that is itself still being built.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this] { FPrintForm->UpdatePrintButton(); });
        panel->addWidget(box);
        // Position i - 1 holds the box of page i; PageToPrint relies on this.
        FPagesToPrintArray.push_back(box);
    }
    panel->addStretch(1);
    // The label's text, the panel's padding, 4 more (and the frame's two lines).
    const int text = std::max(QFontMetrics(bold).horizontalAdvance(FPagesToPrintLabel->text()),
                              FBlackFonts->sizeHint().width());
    FPagesToPrintBackground->setFixedWidth(text + 10 + 0 + 4 + 2);
    row->addWidget(FPagesToPrintBackground);
    // Connected after the starting values are set, so setting them draws no preview.
    connect(FPrintBackground, &QCheckBox::toggled, this, [this] { OptionChanged(); });
    connect(FBlackFonts, &QCheckBox::toggled, this, [this] { OptionChanged(); });

    // Gathers a burst of layout changes into one drawing: each start sets the wait anew, and the
    // handler stops the timer, so it fires once.
    FRenderTimer = new uTimerInternal::TTimer(this);
    FRenderTimer->setInterval(1);
    connect(FRenderTimer, &QTimer::timeout, this, [this] {
        FRenderTimer->stop();
        RenderCurrentPage();
    });
    UpdateNavigation();
}

TPITTabItem2::~TPITTabItem2() {
    FRenderTimer->stop();
    if (FFormularzPDF) FFormularzPDF->ReleaseRef();
    // Closed by hand, before the buffer it reads from can go, whatever the order of the members.
    FPdf.reset();
}

bool TPITTabItem2::IsSVG() const {
    return FFormularzPDF && FFormularzPDF->IsSVG();
}

QString TPITTabItem2::Layers() const {
    // Used by the preview and by PreparePages alike, so the output holds the layers seen on the
    // screen.
    return TSVGImageRecord::PrintLayers(FPrintBackground->isChecked());
}

quint32 TPITTabItem2::PrintColor() const {
    // Black fonts win over the form's own colour; the constant below stands in when the form has
    // no page source.
    if (FBlackFonts->isChecked()) return 0xFF000000u;
    return FFormularzPDF ? FFormularzPDF->DataColor() : 0xFF00008Bu;
}

int TPITTabItem2::PagesToPrint() const {
    int n = 0;
    for (QCheckBox* b : FPagesToPrintArray)
        n += b->isChecked() ? 1 : 0;
    return n;
}

// Pages count from 1; a number outside the range is simply not to be printed.
bool TPITTabItem2::PageToPrint(int Page) const {
    return Page >= 1 && Page <= int(FPagesToPrintArray.size()) &&
           FPagesToPrintArray[size_t(Page - 1)]->isChecked();
}

// The units differ between the two sources, so callers may use just the proportion of width to
// height. The fallback for a drawing without a size has the proportions of A4. An empty size means
// there is no such page.
QSizeF TPITTabItem2::PageSize(int Page) const {
    if (Page < 1 || Page > FPageCount) return {};
    if (IsSVG()) {
        TSVGImageRecord& rec = FFormularzPDF->SVGImageArray()[size_t(Page - 1)];
        if (rec.Info.Width > 0 && rec.Info.Height > 0) return QSizeF(rec.Info.Width, rec.Info.Height);
        return QSizeF(210, 297);
    }
    return FPdf ? FPdf->pagePointSize(Page - 1) : QSizeF();
}

void TPITTabItem2::SetPage(int Value) {
    if (Value < 1 || Value > FPageCount || Value == FPage) return;
    FPage = Value;
    UpdateNavigation();
    // Pages may differ in shape, and the drawing takes its width from the image, so the layout has
    // to come first.
    LayoutImage();
    RenderCurrentPage();
}

void TPITTabItem2::UpdateNavigation() {
    FPrev->setVisible(FPage > 1);
    FNext->setVisible(FPage < FPageCount);
}

void TPITTabItem2::Activated() {
    // The background can be left out by layers, which a PDF form does not have, so there the
    // option is hidden.
    FPrintBackground->setVisible(IsSVG());
    LayoutImage();
    FRenderTimer->start();
}

void TPITTabItem2::LayoutImage() {
    const QSizeF page = PageSize(FPage);
    const QSize area = FBackground->size();
    if (page.isEmpty() || area.width() <= 20 || area.height() <= 20) {
        // No room within the margin of 10 on each side, or no page: the zero width also makes
        // RenderCurrentPage return at once.
        FImage->setGeometry(10, 10, 0, 0);
        return;
    }
    const double availW = area.width() - 20, availH = area.height() - 20;
    double w, h;
    // A drawing fits both ways: 600 by 840 available and a 210 by 297 page give min(2.857, 2.828),
    // so 594 by 840. A PDF page takes the full height whatever its width, so a landscape page can
    // reach past both sides.
    if (IsSVG()) {
        const double k = std::min(availW / page.width(), availH / page.height());
        w = page.width() * k;
        h = page.height() * k;
    } else {
        h = availH;
        w = h * page.width() / page.height();
    }
    FImage->setGeometry(int(std::lround((area.width() - w) / 2)), 10, int(std::lround(w)),
                        int(std::lround(h)));
    // The next button takes the remainder, so an odd width leaves no gap: 595 splits into 297 and
    // 298.
    const int half = FImage->width() / 2;
    FPrev->setGeometry(0, 0, half, FImage->height());
    FNext->setGeometry(half, 0, FImage->width() - half, FImage->height());
}

void TPITTabItem2::RenderCurrentPage() {
    if (FPageCount < 1 || FImage->width() <= 0) return;
    std::unique_ptr<QImage> page;
    try {
        // The width is in device pixels, so the preview is sharp on scaled screens: 594 at a ratio
        // of 1.5 asks for 891. Without print quality, a page that fails to draw mostly comes back
        // as null.
        page = TPrintForm::RenderFormPage(this, FPage, false, PrintColor(),
                                          FImage->width() * devicePixelRatioF());
    } catch (...) {
        // A preview that cannot be drawn stays empty; the output reports it.
    }
    if (!page) return;
    FPreview = *page;
    FImage->setPixmap(QPixmap::fromImage(FPreview));
}

void TPITTabItem2::OptionChanged() {
    RenderCurrentPage();
}

void TPITTabItem2::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutImage();
    FRenderTimer->start();
}

bool TPITTabItem2::eventFilter(QObject* Watched, QEvent* Event) {
    // The row layout settles the background's size, possibly after the tab's own resizeEvent, so
    // the image is placed again here.
    if (Watched == FBackground && Event->type() == QEvent::Resize) {
        LayoutImage();
        FRenderTimer->start();
    } else if (Watched == FImage && Event->type() == QEvent::Resize) {
        FRenderTimer->start();
    } else if ((Watched == FPrev || Watched == FNext) &&
               (Event->type() == QEvent::Enter || Event->type() == QEvent::Leave)) {
        if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(static_cast<QWidget*>(Watched)->graphicsEffect()))
            e->setOpacity(Event->type() == QEvent::Enter ? 1.0 : 0.5);
    }
    // The filter only watches; the events still reach their widgets.
    return QWidget::eventFilter(Watched, Event);
}

// ----- window -----

TPrintForm::TPrintDialogFunc& TPrintForm::PrintDialogHook() {
    static TPrintDialogFunc f;
    return f;
}

bool TPrintForm::ShowPrintForm(uMainForm::TMainForm* MainForm, TRozliczenie* Rozliczenie) {
    if (!MainForm || !Rozliczenie || !MainForm->IsSaved(MainForm)) return false;
    bool printed = false;
    {
        // The inner block destroys the window and its tabs before pending events run, so the
        // result has to be read inside it.
        TPrintForm window(MainForm, Rozliczenie);
        window.exec();
        printed = window.Printed();
    }
    QCoreApplication::processEvents();
    return printed;
}

bool TPrintForm::ShowPITOPPrint(uMainForm::TMainForm* MainForm, const QString& Data) {
    return print_form::PrintOne(MainForm, PITOP, Data);
}

bool TPrintForm::ShowUPOPrint(uMainForm::TMainForm* MainForm, const QString& Data) {
    return print_form::PrintOne(MainForm, UPO, Data);
}

TPrintForm::TPrintForm(uMainForm::TMainForm* MainForm, TRozliczenie* Rozliczenie)
    : TFormInternal(MainForm), FMainForm(MainForm), FRozliczenie(Rozliczenie) {
    setWindowTitle(QStringLiteral("Wydruk / tworzenie PDF"));
    setMinimumSize(700, 700);
    resize(900, 860);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FTabControl = new QTabWidget(this);
    FTabControl->setDocumentMode(true);
    root->addWidget(FTabControl, 1);
    Footer = new QWidget(this);
    auto* footer = new QHBoxLayout(Footer);
    footer->setContentsMargins(8, 6, 8, 8);
    footer->addStretch(1);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), Footer);
    FCreatePDFButton = new QPushButton(QStringLiteral("Zapisz do PDF"), Footer);
    FPrintButton = new QPushButton(QStringLiteral("Drukuj"), Footer);
    if (KitIcons().Print) FPrintButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Print)));
    if (KitIcons().SaveAs) FCreatePDFButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().SaveAs)));
    FPrintButton->setDefault(true);
    footer->addWidget(FPrintButton);
    footer->addWidget(FCreatePDFButton);
    footer->addWidget(FCancelButton);
    root->addWidget(Footer);
    connect(FPrintButton, &QPushButton::clicked, this, [this] { PrintPages(); });
    connect(FCreatePDFButton, &QPushButton::clicked, this, [this] { CreatePDF(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
    // Connected before the tabs are added, so the first one already triggers TabChanged.
    connect(FTabControl, &QTabWidget::currentChanged, this, [this](int Index) { TabChanged(Index); });
    try {
        if (FRozliczenie)
            for (TPITFormul* f : FRozliczenie->AllPITFormulList())
                if (f && f->PrintFormul() && !f->ReceiptOfAnotherReturn()) AddTab(f);
        if (FTabControl->count() > 0 && FTabControl->currentIndex() < 0) FTabControl->setCurrentIndex(0);
    } catch (...) {
        // Any exception while the tabs are being made leads here; the window still opens with
        // those added so far.
        TMessageBoxForm::Show(this, print_form::AppName(), QStringLiteral("Brak zainstalowanej drukarki."),
                              KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
    }
    // Needed once even without a tick being changed, as a window with no printable page must start
    // with the button off.
    UpdatePrintButton();
    if (auto* tab = dynamic_cast<TPITTabItem2*>(FTabControl->currentWidget())) tab->Activated();
}

TPrintForm::~TPrintForm() {
    // Tabs release their page sources before the window's members go.
    while (FTabControl->count() > 0) {
        QWidget* w = FTabControl->widget(0);
        FTabControl->removeTab(0);
        // removeTab takes the page off the control but does not delete it.
        delete w;
    }
}

void TPrintForm::AddTab(TPITFormul* Formul) {
    auto* tab = new TPITTabItem2(this, Formul);
    FTabControl->addTab(tab, tab->Caption());
}

std::vector<TPITTabItem2*> TPrintForm::Tabs() const {
    std::vector<TPITTabItem2*> out;
    for (int i = 0; i < FTabControl->count(); ++i)
        if (auto* t = dynamic_cast<TPITTabItem2*>(FTabControl->widget(i))) out.push_back(t);
    return out;
}

void TPrintForm::TabChanged(int Index) {
    // An index of -1, sent when the last tab goes, gives a null widget and is ignored.
    if (auto* tab = dynamic_cast<TPITTabItem2*>(FTabControl->widget(Index))) tab->Activated();
}

int TPrintForm::PagesToPrintCount() const {
    int n = 0;
    for (TPITTabItem2* t : Tabs())
        if (t->PITFormul()->PrintFormul()) n += t->PagesToPrint();
    return n;
}

void TPrintForm::UpdatePrintButton() {
    FPrintButton->setEnabled(PagesToPrintCount() > 0);
}

void TPrintForm::SizeTabs() {
    const int width = FTabControl->width();
    // The result depends on width and captions, and just the width is compared, so the tabs must
    // be in place before the first resize.
    if (width == FTabControlLastWidth) return;
    FTabControlLastWidth = width;
    int sum = 0;
    const QFontMetrics m(FTabControl->tabBar()->font());
    for (int i = 0; i < FTabControl->count(); ++i)
        sum += m.horizontalAdvance(FTabControl->tabText(i)) + 17;
    // Each caption counts its text and 17 more: texts of 300 and 250 need 584. In a width of 500
    // the tabs would share the room with shortened captions; in 600 they keep their full text.
    FTabsShareWidth = sum > width;
    QTabBar* bar = FTabControl->tabBar();
    bar->setUsesScrollButtons(!FTabsShareWidth);
    bar->setElideMode(FTabsShareWidth ? Qt::ElideRight : Qt::ElideNone);
    bar->setExpanding(FTabsShareWidth);
}

void TPrintForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    SizeTabs();
    // The overlay is in no layout and has to follow the window by hand.
    if (FLockInterface) FLockInterface->setGeometry(rect());
}

void TPrintForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        // The key is consumed during an output too, so it goes no further.
        if (!FPrinting) reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

void TPrintForm::reject() {
    // The cancel button and Escape both end up here, so one test covers both while an output runs.
    if (!FPrinting) TFormInternal::reject();
}

void TPrintForm::closeEvent(QCloseEvent* Event) {
    // An output on its way is never cut off.
    if (FPrinting) {
        Event->ignore();
        return;
    }
    TFormInternal::closeEvent(Event);
}

void TPrintForm::SetLockInterface(bool On) {
    if (On) {
        // Calls are counted: the first one builds the overlay, and nested ones just raise the
        // count.
        if (++FLockInterfaceRef > 1) return;
        // The tab control owns the effect; setting null when unlocking deletes it.
        FTabControl->setGraphicsEffect(new QGraphicsBlurEffect(FTabControl));
        FLockInterface = new QWidget(this);
        FLockInterface->setObjectName(QStringLiteral("LockInterface"));
        FLockInterface->setAttribute(Qt::WA_StyledBackground);
        FLockInterface->setStyleSheet(QStringLiteral("#LockInterface{background: rgba(0,0,0,77);}"));
        FLockInterface->setCursor(Qt::BusyCursor);
        auto* l = new QHBoxLayout(FLockInterface);
        l->addStretch(1);
        if (KitIcons().Print) {
            auto* icon = new QLabel(FLockInterface);
            icon->setPixmap(QPixmap::fromImage(*KitIcons().Print)
                                .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            l->addWidget(icon);
        }
        FLockInterfaceLabel = new QLabel(QStringLiteral("Drukowanie..."), FLockInterface);
        QFont f = FLockInterfaceLabel->font();
        f.setPointSize(25);
        f.setBold(true);
        FLockInterfaceLabel->setFont(f);
        FLockInterfaceLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->addWidget(FLockInterfaceLabel);
        l->addStretch(1);
        FLockInterface->setGeometry(rect());
        FLockInterface->show();
        FLockInterface->raise();
        PushBusyCursor();
        return;
    }
    // A surplus unlock at zero is ignored, so the count cannot go negative, and the overlay goes
    // with the last matching call.
    if (FLockInterfaceRef == 0 || --FLockInterfaceRef > 0) return;
    FTabControl->setGraphicsEffect(nullptr);
    // The label is a child and is deleted too, which is why both pointers are cleared.
    delete FLockInterface;
    FLockInterface = nullptr;
    FLockInterfaceLabel = nullptr;
    PopBusyCursor();
}

void TPrintForm::ShowError(const QString& Text, bool Warning) {
    TMessageBoxForm::Show(this, print_form::AppName(), Text, Warning ? KitIcons().Warning : KitIcons().Error,
                          {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
}

void TPrintForm::PrintPages() {
    TrimProcessWorkingSet();
    if (PagesToPrintCount() < 1) {
        ShowError(QStringLiteral("Brak stron do wydruku."), true);
        return;
    }
    // The overlay covers the window while the output runs; its questions are modal.
    const bool done = SendToPrint();
    // The window closes after a finished output. A dismissed print dialog or an error gives false,
    // and it stays open for another try.
    if (done) {
        FCancel = false;
        TFormInternal::accept();
    }
}

void TPrintForm::CreatePDF() {
    // PrintPages and SendToPrint read this to choose the target. It is put back on every way out,
    // or the next click on the print button would write a file.
    FPDFMode = true;
    try {
        PrintPages();
    } catch (...) {
        FPDFMode = false;
        throw;
    }
    FPDFMode = false;
}

QString TPrintForm::NameToPrint() const {
    return FMainForm ? FMainForm->GetSuggestNameToPrint(FRozliczenie) : QString();
}

QString TPrintForm::PDFFileName(const QString& NameToPrint) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir::cleanPath(folder) + u'/' + DocumentName(NameToPrint) + QStringLiteral(".PDF");
}

// The settlement's name without its folder: the person's folders and user name stay home.
QString TPrintForm::DocumentName(const QString& NameToPrint) {
    // Drops the folder and the last extension: "/dane/zeznanie.2022.abc" becomes "zeznanie.2022".
    // A name like ".abc" has an empty base, so the whole file name is used in its place.
    QString name = QFileInfo(NameToPrint).completeBaseName();
    if (name.isEmpty()) name = QFileInfo(NameToPrint).fileName();
    static const QString invalid = QStringLiteral("\\/:*?\"<>|");
    QString clean;
    // Leaves out control characters and those Windows forbids in file names: "PIT*37" becomes
    // "PIT37". If nothing remains, a fixed name is used, so the result is never empty.
    for (QChar c : name)
        if (c.unicode() >= 32 && !invalid.contains(c)) clean += c;
    clean = clean.trimmed();
    if (clean.isEmpty()) clean = QStringLiteral("Rozliczenie");
    return clean;
}

// Fits the page into the sheet with its proportions kept and centres it, leaving at least 150
// printer units on each side of a sheet larger than 300 units both ways. A 2480 by 3508 bitmap on
// 4960 by 7016 gives s = 1.879, limited by the width, and a rectangle at 150, 212 of 4660 by 6592.
QRect TPrintForm::PrinterPageRect(const QSize& Bitmap, const QSize& Page) {
    if (Bitmap.isEmpty() || Page.isEmpty()) return {};
    const double W = Bitmap.width(), H = Bitmap.height(), PW = Page.width(), PH = Page.height();
    double s = (PW - 300) / W;
    // The scale from the width would make the page too tall, so the height decides.
    if (PH - 300 < H * s) s = (PH - 300) / H;
    const double x0 = (PW - W * s) / 2, y0 = (PH - H * s) / 2;
    const QPoint tl(int(std::lround(x0)), int(std::lround(y0)));
    // Both corners are rounded and the size taken from them, so the edges stay within half a unit
    // of their exact place.
    const QPoint br(int(std::lround(W * s + x0)), int(std::lround(H * s + y0)));
    return QRect(tl, QSize(br.x() - tl.x(), br.y() - tl.y()));
}

// The border on each side when the page is shrunk by Scale: 1000 by 1400 at 0.9 gives 50 and 70,
// and 1.0 gives none. WritePDF adds it around the page instead of shrinking the page.
QPoint TPrintForm::PDFPageOffset(const QSize& Bitmap, double Scale) {
    return QPoint(int(std::lround((Bitmap.width() - Bitmap.width() * Scale) / 2)),
                  int(std::lround((Bitmap.height() - Bitmap.height() * Scale) / 2)));
}

std::unique_ptr<QImage> TPrintForm::RenderFormPage(TPITTabItem2* Tab, int Page, bool PrintQuality,
                                                   quint32 Color, double Width) {
    if (!Tab || Page < 1 || Page > Tab->PageCount() || Width < 1) return nullptr;
    const QSizeF size = Tab->PageSize(Page);
    if (size.isEmpty()) return nullptr;
    const int w = int(std::lround(Width));
    // The height follows from the page's proportions: a width of 891 for a 210 by 297 page gives
    // 1260.
    const int h = int(std::lround(Width * size.height() / size.width()));
    std::unique_ptr<QImage> bitmap;
    if (Tab->IsSVG()) {
        TSVGImageRecord& rec = Tab->FormularzPDF()->SVGImageArray()[size_t(Page - 1)];
        TSVGComponentParams params = 0;
        if (PrintQuality) {
            SVGGDILib();
            params = SVGParam(so_UseGDIP) | SVGParam(so_16bit);
        }
        std::unique_ptr<TMainBitmap> b =
            rec.SVGImage ? rec.SVGImage->CreateBitmap(float(w), float(h), true, params, Tab->Layers())
                         : nullptr;
        if (!b || b->isNull()) {
            // With print quality a page that fails must be reported, so it throws; a preview gets
            // null.
            if (PrintQuality) throw ERycoError(print_form::PageError(Page));
            return nullptr;
        }
        bitmap = std::make_unique<QImage>(std::move(*b));
    } else {
        if (!Tab->Pdf()) return nullptr;
        QImage page = print_form::RenderPdfPage(*Tab->Pdf(), Page - 1, QSize(w, h));
        if (page.isNull()) {
            if (PrintQuality) throw ERycoError(print_form::PageError(Page));
            return nullptr;
        }
        bitmap = std::make_unique<QImage>(std::move(page));
    }
    // Values are painted last, over the finished page. RenderData counts pages from 0.
    Tab->PITFormul()->RenderData(*bitmap, Page - 1, Color, true);
    return bitmap;
}

// Takes the ticked pages of the marked forms in tab order, or of one form if Formul is given. It
// reads check boxes and forms, so it belongs on the UI thread, before the worker starts.
std::vector<TPrintOutputPage> TPrintForm::PreparePages(TPITFormul* Formul) const {
    std::vector<TPrintOutputPage> pages;
    for (TPITTabItem2* tab : Tabs()) {
        if (Formul && tab->PITFormul() != Formul) continue;
        if (!tab->PITFormul()->PrintFormul()) continue;
        for (int n = 1; n <= tab->PageCount(); ++n) {
            if (!tab->PageToPrint(n)) continue;
            TPrintOutputPage page;
            page.Number = n;
            page.IsSVG = tab->IsSVG();
            const QSizeF size = tab->PageSize(n);
            if (size.isEmpty()) throw ERycoError(print_form::PageError(n));
            const int w = page.IsSVG ? cSVGPrintWidth : cPDFPrintWidth;
            // Values are laid out on this size, and TPageDrawer later scales from it to the real
            // target.
            page.Bitmap = QSize(w, int(std::lround(w * size.height() / size.width())));
            if (page.IsSVG)
                page.SVG = print_form::SVGWithLayers(
                    tab->FormularzPDF()->SVGImageArray()[size_t(n - 1)].Info.SVGText().toUtf8(),
                    tab->Layers());
            else
                page.PDF = tab->FormularzPDF()->PDFMemoryStream();
            // A QPicture keeps the drawing commands, not pixels, so the values are replayed at the
            // output's own resolution and the worker has no need of the form.
            QPainter p(&page.Values);
            tab->PITFormul()->RenderData(p, QSizeF(page.Bitmap), n - 1, tab->PrintColor(), true);
            // The recording is complete only once its painter has ended, so this comes before the
            // page is moved away.
            p.end();
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

// True lets PrintPages close the window; false leaves it open.
bool TPrintForm::SendToPrint(TPITFormul* Formul) {
    using namespace print_form;
    const bool pdf = FPDFMode;
    std::unique_ptr<QPrinter> printer;
    if (!pdf) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Asked before the busy cursor and the overlay appear, so a refusal leaves nothing to
        // undo.
        const bool accepted = PrintDialogHook()
                                  ? PrintDialogHook()(*printer, this)
                                  : QPrintDialog(printer.get(), this).exec() == QDialog::Accepted;
        if (!accepted) return false;
    }
    TBusyCursorScope busy;
    const QString name = NameToPrint();
    QString fileName;
    if (pdf) {
        fileName = PDFFileName(name);
        if (QFileInfo::exists(fileName)) {
            // The dialog returns the caption of the chosen button, so the text compared below has
            // to match the one given here.
            const QString answer = TMessageBoxForm::Show(
                this, AppName(),
                QStringLiteral("Plik \"%1\" już istnieje. Czy zastąpić nowym plikiem PDF?")
                    .arg(QDir::toNativeSeparators(fileName)),
                KitIcons().Warning,
                {TMessageBoxButton::Create(QStringLiteral("Zastąp"), true, true, true),
                 TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
            // The user keeps the old file: the output ends as done, with nothing written.
            if (answer != QStringLiteral("Zastąp")) return true;
        }
        QDir().mkpath(QFileInfo(fileName).absolutePath());
    } else {
        printer->setDocName(DocumentName(name));
        // Coordinates then cover the whole sheet, and the margins come from PrinterPageRect.
        printer->setFullPage(true);
    }
    QString error;
    // Set before events are processed, so a close request already waiting in the queue is refused.
    FPrinting = true;
    SetLockInterface(true);
    // Lets the overlay appear before PreparePages holds up the UI thread.
    QCoreApplication::processEvents();
    try {
        std::vector<TPrintOutputPage> pages = PreparePages(Formul);
        const int total = int(pages.size());
        // Guarded, as a queued update may arrive after the overlay and its label are gone.
        QPointer<QLabel> label = FLockInterfaceLabel;
        // Each page's number stays on the overlay for a turn of the window's loop at the least: pages drawn
        // faster than the window repaints would otherwise pass unseen.
        auto shown = std::make_shared<QSemaphore>();
        bool posted = false; // touched by the worker only
        // Waits until the number posted before has been shown; the first call has nothing to wait
        // for. The limit of 2 seconds keeps a stalled window from holding up the output.
        const auto waitShown = [shown, &posted] {
            if (posted) shown->tryAcquire(1, 2000);
        };
        // Called on the worker as each page starts. Widgets may be touched on the UI thread alone,
        // so the text change is queued there, and the timer then signals that the window has had a
        // turn.
        const TPageStarted started = [this, label, total, shown, waitShown, &posted](int Number) {
            waitShown();
            posted = true;
            QMetaObject::invokeMethod(
                this,
                [label, Number, total, shown] {
                    if (label)
                        label->setText(QStringLiteral("Drukowanie strony ") + QString::number(Number) + u'/' +
                                       QString::number(total));
                    QTimer::singleShot(1, Qt::PreciseTimer, [shown] { shown->release(); });
                },
                Qt::QueuedConnection);
        };
        QEventLoop loop;
        // The locals captured by reference stay valid because this function waits for the thread
        // before leaving. For the same reason error can be read afterwards without a lock.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            error = pdf ? WritePDF(pages, fileName, DocumentName(name), started)
                        : PrintOnPrinter(pages, *printer, started);
            // Gives the last page's number its turn before the overlay goes.
            waitShown();
        }));
        // Connected before the start. The signal comes from the worker, so the quit is queued to
        // this thread and is not lost even if the work ends before exec begins.
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        loop.exec();
        worker->wait();
        // Runs updates still queued while the overlay is there.
        QCoreApplication::processEvents();
    } catch (const ERycoError& e) {
        error = e.Message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // Reached after success and after the errors caught above, so the window is usable again
    // before a message appears.
    SetLockInterface(false);
    FPrinting = false;
    if (!error.isEmpty()) {
        ShowError(QStringLiteral("Wystąpił błąd podczas drukowania: ") + error, false);
        return false;
    }
    // Without a file manager to show the file in, the user is told where it went.
    if (pdf && !OpenFolderAndSelectFile(fileName))
        TMessageBoxForm::Show(this, AppName(),
                              QStringLiteral("Plik PDF zapisano jako:\n%1\n\nNie udało się otworzyć folderu "
                                             "z tym plikiem w menedżerze plików.")
                                  .arg(QDir::toNativeSeparators(fileName)),
                              KitIcons().Info,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), true, true, true)});
    return true;
}
