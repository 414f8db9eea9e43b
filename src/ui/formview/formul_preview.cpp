/*
 * Shows the pages of a tax form in an overlay that grows out of a control, with a 300 pixel wide
 * information column at the left. Show runs Open, which reads the page proportion, picks the page
 * source, draws the first picture, fills in the texts and only then lets the animation run. Pages
 * come either from SVG resources, with a thumbnail standing in until a page's image is there, or
 * from a PDF document when the form has no SVG names. Page changes and resizes all end in Redraw,
 * which works from FPage, FPageScale and the source chosen in Open.
 */
#include "ui/formview/formul_preview.h"

#include "ui/controls/browser_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/render_thread.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "calc/framework/html_text.h"
#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "import/year/help_file_module.h"
#include "import/year/html_pages.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace formul_preview {

// The help texts with the table of forms: purpose, filer and deadline of each.
const QString HelpGUIDs = QStringLiteral("{7FE5C7B3-5C14-4098-845E-D4DC8F759DFD}\r\n"
                                         "{060528FF-2629-4470-A50B-00880F18E13A}\r\n"
                                         "{A09465FA-A482-4734-9C82-58A374F82C06}\r\n"
                                         "{6C3AA83A-00E8-4e52-BCDA-D964CCE2E383}\r\n"
                                         "{B1D7FB57-520A-4d1f-8D74-5EA983272104}\r\n"
                                         "{4F681274-AD21-411e-B13C-C185376CEF76}");

// Makes one wrapped label of the information column. The width of 300 is set before auto-sizing is
// turned on, so the text has a width to wrap to and the label grows in height. TopMargin is the
// gap that StackInfo leaves above the label.
uComponents::TLabel* InfoLabel(QWidget* Parent, bool Bold, bool Underline, int TopMargin) {
    auto* l = new uComponents::TLabel(Parent);
    l->SetStyledFontSize(false);
    l->SetWordWrap(true);
    l->SetFontColor(0xFFFFFFFF);
    QFont f = l->font();
    f.setBold(Bold);
    f.setUnderline(Underline);
    l->setFont(f);
    l->resize(300, 20);
    l->SetAutoSize(true);
    uiplatform::SetWidgetMargins(l, QMarginsF(0, TopMargin, 0, 0));
    return l;
}

// The cell of a row counted from 1; empty when the row is shorter.
QString Cell(const THTMLRow& Row, int Number) {
    return Number >= 1 && Number <= Row.size() ? Row[Number - 1] : QString();
}

} // namespace formul_preview

TFormulPreview2::TFormulPreview2(QWidget* AOwner, TRozliczenieCore* RozliczenieCore)
    : TGrowingOverlay(AOwner), FRozliczenieCore(RozliczenieCore),
      FResizeTimer(new uTimerInternal::TTimer(this)) {
    using namespace formul_preview;
    // The timer serves as a one-shot: its handler stops it first, and resizeEvent starts it again
    // on each resize. A run of resizes therefore costs one Redraw, 100 ms after the last of them.
    FResizeTimer->setInterval(100);
    QObject::connect(FResizeTimer, &QTimer::timeout, this, [this] {
        FResizeTimer->stop();
        Redraw();
    });
    // Hidden while the overlay grows; DoGrown shows it. The order in which its children are made
    // below is their order from top to bottom, because StackInfo walks children().
    FInfoLayout = new QWidget(this);
    FInfoLayout->hide();
    FTitleRow = new TShapeWidget(FInfoLayout);
    auto* row = static_cast<TShapeWidget*>(FTitleRow);
    row->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    row->Shape()->Stroke()->SetColor(0xFFFFFFFF);
    row->Shape()->SetSides(uiplatform::sdBottom);
    // Lets the mouse through the title row and its labels to the widget beneath.
    FTitleRow->setAttribute(Qt::WA_TransparentForMouseEvents);
    FTitleLabel = new uComponents::TLabel(FTitleRow);
    FTitleLabel->SetStyledFontSize(false);
    FTitleLabel->SetWordWrap(false);
    FTitleLabel->SetFontColor(0xFFFFFFFF);
    FTitleLabel->SetFontSize(20);
    FTitleLabel->SetBold(true);
    FTitleLabel->SetAutoSize(true);
    uiplatform::SetWidgetAlign(FTitleLabel, uiplatform::TWidgetAlign::MostLeft);
    FFormulVersionLabel = new uComponents::TLabel(FTitleRow);
    FFormulVersionLabel->SetStyledFontSize(false);
    FFormulVersionLabel->SetWordWrap(false);
    FFormulVersionLabel->SetFontColor(0xFFFFFFFF);
    FFormulVersionLabel->SetBold(true);
    FFormulVersionLabel->SetVertTextAlign(Qt::AlignBottom);
    FFormulVersionLabel->SetAutoSize(true);
    uiplatform::SetWidgetAlign(FFormulVersionLabel, uiplatform::TWidgetAlign::Left, QMarginsF(-5, 0, 0, 1));
    // Text changes alter the size of the auto-sized labels, so each of them asks for a new
    // stacking of the column.
    FTitleLabel->OnResize = [this](uComponents::TLabel*) { StackInfo(); };
    FFormulVersionLabel->OnResize = [this](uComponents::TLabel*) { StackInfo(); };
    FPrzeznaczenieLabel = InfoLabel(FInfoLayout, false, false, 0);
    FTableTitleLabel1 = InfoLabel(FInfoLayout, true, true, 15);
    FDlaKogoLabel = InfoLabel(FInfoLayout, false, false, 0);
    FTableTitleLabel2 = InfoLabel(FInfoLayout, true, true, 15);
    FTerminSkladaniaLabel = InfoLabel(FInfoLayout, false, false, 0);
    // The headings and their texts stay hidden until FillInfo finds a table row with something to
    // put in them.
    for (uComponents::TLabel* l :
         {FTableTitleLabel1, FDlaKogoLabel, FTableTitleLabel2, FTerminSkladaniaLabel})
        l->hide();
    for (uComponents::TLabel* l :
         {FPrzeznaczenieLabel, FTableTitleLabel1, FDlaKogoLabel, FTableTitleLabel2, FTerminSkladaniaLabel})
        l->OnResize = [this](uComponents::TLabel*) { StackInfo(); };
    FBroszuraLayout = new QWidget(FInfoLayout);
    FBroszuraLayout->resize(300, 25);
    uiplatform::SetWidgetMargins(FBroszuraLayout, QMarginsF(0, 15, 0, 0));
    FBroszuraButton = new TFlatButton(FBroszuraLayout);
    FBroszuraButton->CreateIcon();
    FBroszuraButton->Icon()->SetFABitmap(KitIcons().FaInfo);
    FBroszuraButton->SetText(QStringLiteral("Broszura informacyjna"));
    FBroszuraButton->SetAutoSize(true);
    FBroszuraButton->resize(FBroszuraButton->width(), 25);
    FBroszuraButton->OnClick = [this](QObject*) {
        ShowBrochureForField(this, FTitleLabel->Text(), FFormulSymbol, QString());
        // The brochure may come up over the pointer without the button getting a Leave of its own,
        // so one is sent by hand to end its hover state.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(FBroszuraButton, &leave);
    };
    FBroszuraLayout->hide();
}

TFormulPreview2::~TFormulPreview2() {
    // The thread was given this overlay, so it is ended before the page data below is released.
    if (FPreviewThread) {
        FPreviewThread->Terminate();
        delete FPreviewThread;
    }
    // Pairs with the AddRef in Open, and also runs when Open threw after taking the reference,
    // since Show then deletes the overlay.
    if (FFormularzPDF) FFormularzPDF->ReleaseRef();
    // The document reads from FPDFBytes, so it goes while that buffer still exists.
    FPDF.reset();
    FSVGImageArray.clear();
}

TCalcModuleNG* TFormulPreview2::CalcModule() const {
    return FRozliczenieCore ? FRozliczenieCore->ActiveCalcModuleNG() : nullptr;
}

// Opens the preview and turns a std::exception from Open into a message box. On failure the object
// deletes itself, so a caller must not use its pointer after Show unless it knows that the preview
// survived.
void TFormulPreview2::Show(QWidget* Control, TXMLFormul* XMLFormul) {
    try {
        Open(Control, XMLFormul);
    } catch (const std::exception& e) {
        // Nothing half-built stays: the preview goes at once and says why.
        hide();
        const QString text = dynamic_cast<const ERycoError*>(&e) ? static_cast<const ERycoError&>(e).Message()
                                                                 : QString::fromUtf8(e.what());
        // Read before the delete, because parentWidget() cannot be called afterwards; from there
        // on only locals are used.
        QWidget* owner = parentWidget();
        delete this;
        TMessageBoxForm::Show(owner, ApplicationTitle(), text, KitIcons().Error,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), true, true, true)});
    }
}

// Builds the whole preview and throws when the form is missing, its page size is unusable or its
// PDF cannot be read. The order matters: FPageScale and the page source must be set before Redraw,
// and FPageCount before UpdateButtons.
void TFormulPreview2::Open(QWidget* Control, TXMLFormul* XMLFormul) {
    AnimatedFloat()->Stop();
    if (!XMLFormul) throw ERycoError(QStringLiteral("Brak formularza do podglądu."));
    FFormulSymbol = XMLFormul->FType;
    FSVGResNames = XMLFormul->GetSVGResNames();
    StartGrowing(Control);
    // Stopped again after StartGrowing, so that the growth waits for the Start at the end, when
    // the page and the texts are ready.
    AnimatedFloat()->Stop();
    TCalcModuleNG* module = CalcModule();
    const TResourceModule* resources = module ? module->GetResourceHandle() : nullptr;
    // The page proportion from the first line of the layout records.
    const QString cif = FFormulSymbol + QStringLiteral("_CIF");
    const QString first =
        LoadResourceTextByCodec(cif, "windows-1250", resources).section(u'\n', 0, 0).trimmed();
    const QStringList size = first.split(u',');
    bool okW = false, okH = false;
    // value() gives an empty string for a missing field, which fails the conversion, so an empty
    // or short line ends in the exception below instead of an index out of range.
    const double w = size.value(0).trimmed().toDouble(&okW), h = size.value(1).trimmed().toDouble(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        throw ERycoError(QStringLiteral("Nieprawidłowe wymiary stron formularza w zasobie ") + cif + u'.');
    // Height over width: a first line of "600,840" gives 1.4, so a page 500 wide is 700 high.
    // PlacePage does nothing while this is 0.
    FPageScale = float(h / w);
    if (FSVGResNames.isEmpty()) {
        FFormularzPDF = GetFormularzPDF(module, FFormulSymbol);
        FFormularzPDF->AddRef();
        // The buffer is a member because the document goes on reading from it after load returns;
        // a local one would be gone by the first render.
        FPDFBytes = std::make_unique<QBuffer>();
        FPDFBytes->setData(FFormularzPDF->PDFMemoryStream());
        FPDFBytes->open(QIODevice::ReadOnly);
        FPDF = std::make_unique<QPdfDocument>();
        FPDF->load(FPDFBytes.get());
        if (FPDF->status() != QPdfDocument::Status::Ready || FPDF->pageCount() <= 0)
            throw ERycoError(QStringLiteral("Nie można odczytać stron formularza ") + FFormulSymbol + u'.');
        FPageCount = FPDF->pageCount();
    } else {
        FPageCount = int(FSVGResNames.size());
        for (const QString& name : FSVGResNames) {
            TSVGImageRecord r;
            r.ResName = name;
            QString base = name;
            // The thumbnail's resource name is the SVG name without "_SVG", in any letter case,
            // plus "_ZBMP": "ABC_SVG1" gives "ABC1_ZBMP".
            base.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
            r.Thumbnail = LoadBitmapFromResource(base + QStringLiteral("_ZBMP"), resources);
            FSVGImageArray.push_back(std::move(r));
        }
        // Made after the loop, so the overlay handed to it already has a record for each page.
        new TPreviewThread(this);
    }
    Redraw();
    UpdateButtons();
    FillInfo(XMLFormul);
    AnimatedFloat()->Start();
}

// Takes the digits right after the first underscore: "ABC_12" and "ABC_12X" both give "(12)".
// Without an underscore, or with a non-digit next to it, the result is empty.
QString TFormulPreview2::VersionText(const QString& Symbol) {
    const qsizetype u = Symbol.indexOf(u'_');
    if (u < 0) return {};
    QString digits;
    for (qsizetype i = u + 1; i < Symbol.size() && Symbol[i].isDigit(); ++i)
        digits += Symbol[i];
    return digits.isEmpty() ? QString() : u'(' + digits + u')';
}

// Cuts the title at "(WERSJA ", in any letter case: "ABC (wersja 12)" becomes "ABC". The version
// is shown by its own label, from VersionText.
QString TFormulPreview2::TitleText(const QString& Title) {
    const qsizetype at = Title.indexOf(QLatin1String("(WERSJA "), 0, Qt::CaseInsensitive);
    return (at < 0 ? Title : Title.left(at)).trimmed();
}

// Replaces the asterisk of a deadline with the footnote it points to. The note runs from "* - " to
// the next tag, less its final full stop. With "do 30 kwietnia*" and "* - lub później.<" the text
// passes through "do 30 kwietnia* (* - lub później)" and ends as "do 30 kwietnia (lub później)". A
// deadline without an asterisk comes back unchanged and leaves From alone.
QString TFormulPreview2::DeadlineWithFootnote(const QString& Deadline, const QString& Help, qsizetype& From) {
    QString d = Deadline;
    if (!d.contains(u'*')) return d;
    const qsizetype at = Help.indexOf(QLatin1String("* - "), From);
    if (at >= 0) {
        const qsizetype end = Help.indexOf(u'<', at);
        QString note = Help.mid(at, end < 0 ? -1 : end - at).trimmed();
        if (note.endsWith(u'.')) note.chop(1);
        d += QStringLiteral(" (") + note + u')';
        // Moves past this footnote's marker, so that a search starting from From finds the
        // following one.
        From = at + 4;
    }
    d.remove(u'*');
    while (d.contains(QLatin1String("  ")))
        d.replace(QLatin1String("  "), QLatin1String(" "));
    if (const qsizetype dash = d.indexOf(QLatin1String(" - ")); dash >= 0)
        d.replace(dash, 3, QStringLiteral(" "));
    if (const qsizetype open = d.indexOf(QLatin1String("( ")); open >= 0)
        d.replace(open, 2, QStringLiteral("("));
    return d;
}

void TFormulPreview2::FillInfo(TXMLFormul* XMLFormul) {
    using namespace formul_preview;
    const QString title = XMLFormul->GetTitle();
    FTitleLabel->SetText(TitleText(title));
    FFormulVersionLabel->SetText(VersionText(FFormulSymbol));
    const QFont titleFont = FTitleLabel->font();
    // "Yy" has both a tall letter and a descender, so the row gets a full line's height whatever
    // the title contains.
    FTitleRow->resize(300, int(CalculateTextSize(&titleFont, QStringLiteral("Yy")).y()));
    TCalcModuleNG* module = CalcModule();
    QString help;
    if (module && module->GetPlikiPomocy(QString(), HelpGUIDs, help, nullptr) && !help.trimmed().isEmpty()) {
        help = ConvertHTMLLinks(module, CleanHTMLText(help), 0);
        THTMLTables tables;
        ProcessHTMLTables(help, tables);
        // The whole title is compared, version part included, not the shortened one shown in the
        // label.
        const QString key = title.trimmed().toUpper();
        qsizetype footnoteFrom = 0;
        for (size_t t = 0; t < tables.size(); ++t) {
            const THTMLTable& table = tables[t];
            for (const THTMLRow& r : table) {
                if (Cell(r, 1).trimmed().toUpper() != key) continue;
                FPrzeznaczenieLabel->SetText(Cell(r, 2));
                const bool who = !Cell(r, 3).trimmed().isEmpty(), when = !Cell(r, 4).trimmed().isEmpty();
                FTableTitleLabel1->setVisible(who);
                FDlaKogoLabel->setVisible(who);
                FDlaKogoLabel->SetText(Cell(r, 3));
                FTableTitleLabel2->setVisible(when);
                // setVisible works here although the column may still be hidden: it sets the
                // label's own flag, which StackInfo reads through isHidden().
                FTerminSkladaniaLabel->setVisible(when);
                // The first table's footnote first, a later table's the next one.
                qsizetype from = t == 0 ? 0 : footnoteFrom;
                FTerminSkladaniaLabel->SetText(DeadlineWithFootnote(Cell(r, 4), help, from));
                if (t == 0) footnoteFrom = from;
                // The headings come from the table's first row, which exists because the loop is
                // standing on a row of the same table.
                FTableTitleLabel1->SetText(Cell(table.front(), 3));
                FTableTitleLabel2->SetText(Cell(table.front(), 4));
                // Leaves only this table; the later ones are still searched, and a match there
                // overwrites the texts.
                break;
            }
        }
    }
    FBroszuraLayout->setVisible(module && THelpFileModule::IsFormulResourceExists(FFormulSymbol, module));
    StackInfo();
}

// Stacks the column's children that are not hidden, each 300 wide and at its own height. After a
// 30 high title row and a 40 high text without margins, a heading with a top margin of 15 lands at
// 85. Calling raise() or lower() on a child would change the order of children() and so the
// layout.
void TFormulPreview2::StackInfo() {
    uiplatform::AlignChildWidgets(FTitleRow);
    int y = 0;
    for (QObject* o : FInfoLayout->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isHidden() and not !isVisible(): while the column itself is hidden none of its children
        // is visible, yet they must be laid out.
        if (!w || w->isHidden()) continue;
        const QMarginsF m = uiplatform::WidgetMargins(w);
        y += int(m.top());
        w->setGeometry(0, y, 300, w->height());
        y += w->height() + int(m.bottom());
    }
    FBroszuraButton->move(0, 0);
}

// Pages count from 1. A number out of range, or the page already shown, is ignored without a
// redraw.
void TFormulPreview2::SetPage(int Value) {
    if (Value == FPage || Value < 1 || Value > FPageCount) return;
    FPage = Value;
    Redraw();
    UpdateButtons();
}

void TFormulPreview2::NextPage() {
    if (FPage < FPageCount) SetPage(FPage + 1);
    UpdateButtons();
}

void TFormulPreview2::PrevPage() {
    if (FPage > 1) SetPage(FPage - 1);
    UpdateButtons();
}

void TFormulPreview2::UpdateButtons() {
    PrevButton()->setVisible(FPage > 1);
    NextButton()->setVisible(FPage < FPageCount);
}

void TFormulPreview2::Redraw() {
    TOverlayPicture* picture = Preview();
    double w = picture->width(), h = picture->height();
    if (w <= 200) {
        w = 200;
        h = 200 * FPageScale;
    }
    const double ratio = devicePixelRatioF();
    const int pw = std::max(1, int(std::lround(w * ratio))), ph = std::max(1, int(std::lround(h * ratio)));
    if (FPDF) {
        // The document counts its pages from 0, FPage from 1.
        const QImage drawn = FPDF->render(FPage - 1, QSize(pw, ph));
        if (drawn.isNull()) return;
        QImage page(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        // The page is laid over white, so transparent parts of the rendering look like paper.
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, drawn);
        picture->SetBitmap(page);
        FPageShown = TPageShown::Sharp;
        return;
    }
    // The test for less than 1 comes first, as a negative number would turn into a huge one when
    // cast to size_t.
    if (FPage < 1 || size_t(FPage) > FSVGImageArray.size()) return;
    TSVGImageRecord& entry = FSVGImageArray[size_t(FPage - 1)];
    if (entry.SVGImage) {
        if (auto b = entry.SVGImage->CreateBitmap(float(pw), float(ph), true, 0,
                                                  TSVGImageRecord::PrintLayers(true))) {
            picture->SetBitmap(*b);
            FPageShown = TPageShown::Sharp;
        }
    } else if (entry.Thumbnail) {
        picture->SetBitmap(*entry.Thumbnail);
        FPageShown = TPageShown::Thumbnail;
    }
}

// Fits the page between margins of 10 at the top and bottom, keeping its proportion. With a scale
// of 1.4 and a height of 720 the page is 500 by 700: an overlay 1400 wide centres it at 450. One
// 700 wide leaves only 360 for it, so the page becomes 360 by 504.
void TFormulPreview2::PlacePage() {
    if (FPageScale == 0) return;
    double h = height() - 20, w = h / FPageScale, x = 0;
    if (width() - 340 >= w) {
        x = (width() - w) / 2;
    } else {
        w = width() - 340;
        h = w * FPageScale;
        x = 340;
    }
    // A page that would start left of 360 is set at 320, just clear of the column that ends at
    // 310. At a width of 1000, the 500 wide page would be centred at 250 and over the texts, so it
    // moves to 320.
    if (x < 360) x = 320;
    // The information (left 10, width 300) never lies under the page.
    Preview()->setGeometry(QRectF(x, 10, std::max(0.0, w), std::max(0.0, h)).toRect());
}

void TFormulPreview2::resizeEvent(QResizeEvent* Event) {
    TGrowingOverlay::resizeEvent(Event);
    // The page is moved and sized at once, while the costly rendering waits for the timer.
    FResizeTimer->start();
    PlacePage();
    FInfoLayout->setGeometry(10, 10, 300, std::max(0, height() - 20));
}

// Brings out the information column once the overlay has grown, above the page picture, and stacks
// it for the labels shown by then.
void TFormulPreview2::DoGrown() {
    FInfoLayout->show();
    FInfoLayout->raise();
    StackInfo();
}
