// The values of one page of a form instance drawn over the page image: by the page view and by printing.

#include "settlement/formul.h"

#include "base/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/calc_module_intf.h"
#include "settlement/value_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <mutex>
#include <vector>

namespace formul_render {

// Fitted font sizes by line height. Printing draws on workers, so the list is locked. The font is part
// of the key: one height fits another size in another face.
struct TFontSizeRecord {
    // Family name plus a letter or dash for bold and for italic: bold upright Arial is "Arialb-".
    QString Font;
    // Line height in device pixels. Lookups accept a stored height less than 0.1 away.
    double Height = 0;
    // In device pixels like Height, not in points; PixelFont does the conversion.
    double FontSize = 0;
};

// Guards each access to FontSizes(). The function-local static is created on first use, which C++
// makes thread-safe.
std::mutex& FontSizeLock() {
    static std::mutex m;
    return m;
}

// Callers must hold FontSizeLock() while they use the returned reference, as a push_back on
// another thread may move the records.
std::vector<TFontSizeRecord>& FontSizes() {
    static std::vector<TFontSizeRecord> list;
    return list;
}

// A font of a size in pixels of the device.
QFont PixelFont(const QString& Family, bool Bold, bool Italic, double Pixels, const QPaintDevice* Device) {
    QFont f(Family);
    f.setBold(Bold);
    f.setItalic(Italic);
    // Without a device, or with one that reports no resolution, 96 dpi is assumed. 20 pixels
    // become 15 points at 96 dpi and 2.4 points at 600 dpi.
    const int dpi = Device && Device->logicalDpiY() > 0 ? Device->logicalDpiY() : 96;
    // Qt refuses point sizes of zero or less, hence the floor of 0.1.
    f.setPointSizeF(std::max(0.1, Pixels * 72.0 / dpi));
    return f;
}

double FittedFontSize(const QString& Family, bool Bold, bool Italic, double LineHeight,
                      const QPaintDevice* Device) {
    const QString key = Family + (Bold ? u'b' : u'-') + (Italic ? u'i' : u'-');
    {
        // The lock covers only the search, so the slow measuring below doesn't hold up other
        // threads. Two threads may therefore both miss and both add a record; the search then
        // returns the earlier one.
        std::lock_guard lock(FontSizeLock());
        for (const TFontSizeRecord& r : FontSizes())
            if (r.Font == key && std::abs(r.Height - LineHeight) < 0.1) return r.FontSize;
    }
    double size = LineHeight;
    // The lower bound ends the loop for line heights that no size fits.
    while (size > 0.2) {
        const QFontMetricsF m(PixelFont(Family, Bold, Italic, size, Device), Device);
        // The sample has a descender and a dotted capital, so its box spans both the lowest and
        // the highest parts of Polish text.
        if (m.boundingRect(QStringLiteral("yŻ")).height() <= LineHeight) break;
        size -= 0.1;
    }
    std::lock_guard lock(FontSizeLock());
    FontSizes().push_back({key, LineHeight, size});
    return size;
}

// Removes everything from a "<" to the next ">": "<b>Suma</b> 1" becomes "Suma 1". A "<" with no
// ">" after it stays in the text.
QString StripTags(const QString& Text) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString s = Text;
    return s.remove(tags);
}

// "45" passes; "0", "-1", "45a" and an empty symbol don't.
bool IsBoxNumber(const QString& Symbol) {
    bool ok = false;
    const int n = Symbol.toInt(&ok);
    return ok && n > 0;
}

// "b,i,u,s" flags of the form's font styles.
void StyleFlags(const QString& Styles, bool& Bold, bool& Italic) {
    const QStringList f = Styles.split(u',');
    const auto on = [&](int i) {
        // Flags left out at the end of the list count as off: "1" alone gives bold without italic.
        if (i >= f.size()) return false;
        const QString v = f[i].trimmed().toLower();
        return !v.isEmpty() && v != QLatin1String("0") && v != QLatin1String("false");
    };
    Bold = on(0);
    Italic = on(1);
}

// A text turned into an outline and scaled into the box: both ways when both overflow, else the way that
// overflows; the alignment decides which edge stays.
void DrawScaledText(QPainter& P, const QRectF& Box, const QString& Text, const QFont& Font,
                    Qt::Alignment Align) {
    QPainterPath path;
    path.addText(0, 0, Font, Text);
    const QFontMetricsF m(Font, P.device());
    // The outline's baseline is at y = 0, so the font's box starts at minus the ascent. It is
    // joined with the outline's own bounds because glyphs may reach past the advance width.
    QRectF b(0, -m.ascent(), m.horizontalAdvance(Text), m.height());
    b = b.united(path.boundingRect());
    // Both sizes are divisors below.
    if (b.width() <= 0 || b.height() <= 0) return;
    const bool wide = b.width() > Box.width(), tall = b.height() > Box.height();
    // A text 200 wide in a box of 150 gets 0.75 across and keeps its height if that fits.
    const double sx = wide ? Box.width() / b.width() : 1.0;
    const double sy = tall ? Box.height() / b.height() : 1.0;
    const double w = b.width() * sx, h = b.height() * sy;
    double x = Box.left();
    if (Align & Qt::AlignRight)
        x = Box.right() - w;
    else if (Align & Qt::AlignHCenter)
        x = Box.left() + (Box.width() - w) / 2;
    const double y = Box.top() + (Box.height() - h) / 2;
    // Qt applies these steps to a point in reverse order: the text's top-left corner goes to the
    // origin, is scaled there, and then moves to its place in the box. Scaling before the shift to
    // the origin would displace the text.
    QTransform t;
    t.translate(x, y);
    t.scale(sx, sy);
    t.translate(-b.left(), -b.top());
    // The fill takes the pen's colour, so callers choose the text colour with setPen as they do
    // for drawText.
    P.fillPath(t.map(path), P.pen().color());
}

void DrawInDevelopment(QPainter& P, const QSizeF& Page) {
    const QString text = QStringLiteral("Formularz w przygotowaniu");
    const double w = Page.width(), h = Page.height();
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The font is a tenth of the page width: 800 pixels give 80 pixels, or 60 points at 96 dpi.
    f.setPointSizeF(
        std::max(1.0, w / 10.0 * 72.0 / (P.device()->logicalDpiY() > 0 ? P.device()->logicalDpiY() : 96)));
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // From the bottom-left to the top-right corner: the angle reads left to right, never upside down.
    const double angle = -std::atan2(h, w) * 180.0 / M_PI;
    P.save();
    // The origin moves to the page centre before the rotation, and the text is then shifted by its
    // own centre, so it turns about its middle.
    P.translate(w / 2, h / 2);
    P.rotate(angle);
    P.translate(-b.center());
    P.setOpacity(0.5);
    const QColor red(0xE7, 0x4C, 0x3C);
    P.fillPath(path, red);
    P.strokePath(path, QPen(red, 1));
    P.restore();
}

} // namespace formul_render

QImage& TPITFormul::RenderData(QImage& FormulBitmap, int PageIndex, quint32 AColor, bool PaintUnderline) {
    // A painter can't work on a null image, so a one-pixel image takes its place and the null
    // image is returned unchanged.
    if (FormulBitmap.isNull()) {
        // The layout is still checked, as for a drawn page.
        QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter P(&none);
        // A default QSizeF is not positive, so the other overload stops right after checking the
        // layout's width.
        RenderData(P, QSizeF(), PageIndex, AColor, PaintUnderline);
        return FormulBitmap;
    }
    QPainter P(&FormulBitmap);
    RenderData(P, QSizeF(FormulBitmap.width(), FormulBitmap.height()), PageIndex, AColor, PaintUnderline);
    return FormulBitmap;
}

void TPITFormul::RenderData(QPainter& P, const QSizeF& Page, int PageIndex, quint32 AColor,
                            bool PaintUnderline) {
    using namespace formul_render;
    TRozliczenie* r = Rozliczenie();
    IRozliczenieCore* core = r ? r->RozliczenieCore() : nullptr;
    ICalcModuleNG* module = core ? core->ActiveCalcModule() : nullptr;
    const TResourceModule* res = module ? module->GetResourceHandle() : nullptr;
    // The first line of the layout starts with the page width; each later line describes one box.
    const QStringList lines =
        LoadResourceTextByCodec(FormulName().Symbol + QStringLiteral("_CIF"), "windows-1250", res)
            .split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts);
    bool ok = false;
    const double layoutWidth =
        lines.isEmpty() ? 0 : lines[0].split(u',').value(0).trimmed().replace(u',', u'.').toDouble(&ok);
    // Thrown for an empty layout too, since ok is then still false. Nothing has been changed on
    // the painter by this point.
    if (!ok || layoutWidth <= 0)
        throw ERycoError(QStringLiteral("Niepoprawna szerokość strony w układzie pól formularza ") +
                         FormulName().Symbol);
    // Must stay below the layout check, which the call for a null image relies on.
    if (Page.width() <= 0 || Page.height() <= 0) return;
    // Device pixels per layout unit, used for both axes: a page 2480 pixels wide with a layout
    // width of 1240 gives 2. The page height plays no part in it.
    const double S = Page.width() / layoutWidth;
    const QSizeF& page = Page;
    const QPaintDevice* device = P.device();

    const bool footerData = core && core->AddDataToFooter();
    TFormulVisualProperty& visual = FormulVisualProperty();
    const QString family =
        visual.EffectiveFontFamilly().isEmpty() ? QStringLiteral("Arial") : visual.EffectiveFontFamilly();
    bool bold = false, italic = false;
    StyleFlags(visual.EffectiveFontStyles(), bold, italic);
    const QColor value = QColor::fromRgba(AColor);
    IDataTransferForm* form = DataTransferForm();

    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 1; i < lines.size(); ++i) {
        // The page number is read from the raw line first, so only this page's lines become full
        // records.
        if (TCIFRecord::GetPageNr(lines[i]) != PageIndex) continue;
        const TCIFRecord rec(lines[i]);
        const bool footerBox = rec.Symbol == QLatin1String("700");
        if (footerBox && !footerData) continue;
        QRectF box(rec.PosX * S, rec.PosY * S, rec.Width * S, rec.Height * S);
        // True when the left margin is wider than the right one. On a page 1000 wide, a box from
        // 600 to 900 has margins 600 and 100 and counts as right; its text is then right-aligned.
        const bool rightPart = box.left() > page.width() - box.right();
        if (rec.Stopka) {
            const QString text = StripTags(core ? core->FooterText() : QString());
            P.setPen(Qt::black);
            P.setFont(PixelFont(QStringLiteral("Arial"), true, false, 15 * S, device));
            P.drawText(box, (rightPart ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
            continue;
        }
        // PIT/O's strip over the spouse's boxes: its label printed as the view shows it, only while box 8a
        // is ticked.
        if (rec.Rectangle && rec.Symbol == QLatin1String("-1")) {
            if (auto* pito = dynamic_cast<uRozliczenie::TPITO*>(this); pito && pito->SpouseDataLeftOut()) {
                P.setPen(Qt::black);
                P.setFont(PixelFont(family, true, false, 22 * S, device));
                P.drawText(box.adjusted(5 * S, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Nie wypełniam danych małżonka"));
            }
            continue;
        }
        // Without a form, only the footer text and the strip above can be drawn.
        if (!form || (!rec.Symbol.contains(u'_') && !IsBoxNumber(rec.Symbol))) continue;
        TIntfPtr<IDataTransferItem> item = form->FindItem(rec.Symbol);
        if (!item) continue;
        const QString analytic = item->GetAnalytic();
        // A tick sub-box stands under its registered number, without the option's "_".
        if (rec.Symbol.contains(u'_') ||
            (item->GetParentItem() && (int(item->DataType()) & 0x7F) == dtt_Bool)) {
            // A tick is a cross drawn 3 layout units inside the box. An unticked box stays blank
            // and never reaches the striking out of empty fields below.
            if (item->GetAsBool()) {
                const double in = 3 * S;
                const QRectF c = box.adjusted(in, in, -in, -in);
                P.setPen(QPen(value, 2 * S));
                P.drawLine(c.topLeft(), c.bottomRight());
                P.drawLine(c.bottomLeft(), c.topRight());
            }
            continue;
        }
        QString text =
            GetUpperCaseText(analytic, FormatText(analytic, GetItemFormattedText(item.Get()), 0, faAdd));
        // A length set for the field itself takes precedence over the one in the layout.
        const TIntegerRecord ml = GetFieldMaxLength(analytic);
        const int maxLength = ml.Empty ? rec.MaxLength : ml.Value;
        const Qt::Alignment align = footerBox ? (rightPart ? Qt::AlignRight : Qt::AlignLeft)
                                              : BoxTextAlignment(analytic, false, int(item->DataType()));
        // Whitens the box and draws a dashed line at its foot. This branch skips the side margins
        // below, so the text may use the full width.
        if (PaintUnderline && rec.UnderLine) {
            box.translate(0, -1);
            P.fillRect(box, Qt::white);
            QPen dash(Qt::black, 2 * S, Qt::DashLine);
            P.setPen(dash);
            P.drawLine(QPointF(box.left(), box.bottom() - 1), QPointF(box.right(), box.bottom() - 1));
        } else if (!footerBox)
            box.adjust(7 * S, 0, -7 * S, 0);
        // The margins take 14 units, so a box 12 units wide ends up negative and is left out.
        if (box.width() <= 0 || box.height() <= 0) continue;
        if (!text.trimmed().isEmpty()) {
            const int lineCount = rec.MaxLines > 1 ? rec.MaxLines : 1;
            const double lineHeight = box.height() / lineCount;
            const QFont font = PixelFont(family, bold, italic,
                                         FittedFontSize(family, bold, italic, lineHeight, device), device);
            P.setFont(font);
            P.setPen(value);
            const QFontMetricsF m(font, device);
            // One character per cell. With a length of 10, a box 200 wide has cells of 20, and a
            // right-aligned "123" starts at 140. A text longer than the limit narrows the cells
            // instead of losing characters. Any alignment other than left fills from the right
            // edge.
            if (maxLength > 0) {
                const qsizetype n = text.size();
                const double cell = box.width() / double(std::max<qsizetype>(maxLength, n));
                double x = align & Qt::AlignLeft ? box.left() : box.right() - n * cell;
                for (qsizetype k = 0; k < n; ++k, x += cell)
                    P.drawText(QRectF(x, box.top(), cell, box.height()), Qt::AlignCenter, QString(text[k]));
            } else if (lineCount > 1) {
                const int flags = int(align) | Qt::AlignTop | Qt::TextWordWrap;
                const QRectF need = m.boundingRect(box, flags, text);
                // The 0.01 absorbs rounding in the measured size. A text that doesn't fit when
                // wrapped is drawn as a single scaled line.
                if (need.width() <= box.width() + 0.01 && need.height() <= box.height() + 0.01)
                    P.drawText(box, flags, text);
                else
                    DrawScaledText(P, box, text, font, align);
            } else if (m.horizontalAdvance(text) <= box.width())
                P.drawText(box, int(align) | Qt::AlignVCenter, text);
            else
                DrawScaledText(P, box, text, font, align);
        } else if (visual.PrzekreslaniePustychPol()) {
            // Reached for texts of blanks only as well as for empty ones.
            P.setPen(QPen(value, 2 * S));
            if (visual.PrzekreslaniePustychPolEnum() == fvefvCross) {
                P.drawLine(box.topLeft(), box.bottomRight());
                P.drawLine(box.bottomLeft(), box.topRight());
            } else
                P.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        }
    }
    // Drawn last so that it lies over the values.
    if (TXMLFormul* entry = GetXMLFormul(); entry && entry->GetInDevelopment()) DrawInDevelopment(P, page);
    P.restore();
}
