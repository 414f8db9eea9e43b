/*
 * Builds an HTML page about a schema element and shows it in a text browser. InfoHTML walks from
 * the element through its parents, adding captions, output boxes and data errors level by level.
 * The MakeInfoHTML overloads reduce their different ways of naming a data position to the one with
 * all arguments, which calls InfoHTML; the one without arguments blanks the panel.
 */
#include "Reduvizuzereri/windows/info_panel.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/data_tree_view.h"

#include <QRegularExpression>
#include <QSet>

namespace RycoPrep::Data::InfoPanel {

namespace info_panel_cpp {
bool isCaptionOnly(TElementDef* e) {
    if (e->Kind() != TElementKind::Simple) return false;
    const TSimpleType t = static_cast<TSimpleDef*>(e)->Type();
    return t == title || t == label || t == BR;
}

// A caption as HTML: its own HTML form, else its text escaped.
QString captionHTML(TCaption& c, TKogoData kogo, int n) {
    const QString h = c.AsHTML_format(kogo, n);
    return h.isEmpty() ? c.AsText_format(kogo, n).toHtmlEscaped() : h;
}

// Gives text such as " (X : 12, Y : 7)", or an empty string when the element feeds no box.
QString outputBoxes(TElementDef* e, TKogoData kogo, TPITType t, quint16 year) {
    QString r;
    QSet<QString> listed;
    int n = 0;
    for (const TFormAndField& ff : e->PITFieldsAsArrayType(t, kogo, true)) {
        const QString raw =
            QString(ff.FRAWFormName.isEmpty() ? ff.FFormName : ff.FRAWFormName).remove(QStringLiteral("[#]"));
        // The separator keeps name and number apart, so "A1" with "2" and "A" with "12" remain
        // different keys. Forms that differ only by "[#]" count as one and are listed once.
        const QString key = raw + QLatin1Char('\x1f') + ff.FFieldNumOrSymbol.ToString();
        if (listed.contains(key)) continue;
        listed.insert(key);
        r += (n++ == 0 ? QStringLiteral(" (") : QStringLiteral(", ")) + ff.GetFormCaption(year) +
             QStringLiteral(" : ") + ff.FFieldNumOrSymbol.ToString();
    }
    if (n > 0) r += QLatin1Char(')');
    return r;
}
} // namespace info_panel_cpp

QString InfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const QString& DataPath, TKogoData kogo,
                 int ItemIndex, TPITType PITType, const QColor& Background) {
    using namespace info_panel_cpp;
    if (!ElementDef) return QString();
    TTreeDataNode* node = nullptr;
    if (!DataPath.isEmpty() && RycoData) RycoData->FindNode(DataPath, node);
    // Without data the year comes from the schema, so the page can be made before any data exists,
    // as the menu dialog does.
    const quint16 year = RycoData ? RycoData->Year() : ElementDef->RycoDataDef()->Year();
    QStringList lines;
    QString prefix;
    for (TElementDef* e = ElementDef; e; e = e->ParentElement()) {
        if (node && node->ErrRec().IsErr()) lines << prefix + node->ErrRec().AsHTML();
        if (e->Kind() == TElementKind::Simple && !isCaptionOnly(e)) {
            // The boxes are plain text and need escaping; captionHTML already returns HTML.
            lines << QStringLiteral("<p>") + captionHTML(e->Caption(), kogo, ItemIndex) +
                         outputBoxes(e, kogo, PITType, year).toHtmlEscaped() + QStringLiteral("</p>");
            const QString ex = captionHTML(e->CaptionEx(), kogo, ItemIndex);
            if (!ex.isEmpty()) lines << ex;
        } else {
            // Here the extended caption replaces the short one, whereas simple elements above show
            // both.
            const QString ex = captionHTML(e->CaptionEx(), kogo, ItemIndex);
            const QString cpt = captionHTML(e->Caption(), kogo, ItemIndex);
            if (!ex.isEmpty())
                lines << prefix + ex;
            else if (!cpt.isEmpty())
                lines << prefix + cpt;
        }
        // Cleared before the lookup, so that each level reports the errors of its own node only.
        node = nullptr;
        if (TElementDef* p = e->ParentElement(); p && RycoData)
            RycoData->FindNode(p->GetDataPath(ItemIndex, kogo, PITType), node);
        if (!lines.isEmpty()) prefix = QStringLiteral("<ul><li>");
    }
    QString body = lines.join(QLatin1Char('\n'));
    while (body.startsWith(QLatin1Char('\n')) || body.startsWith(QLatin1Char('\r')))
        body.remove(0, 1);
    while (body.endsWith(QLatin1Char('\n')) || body.endsWith(QLatin1Char('\r')))
        body.chop(1);
    // Leaves a bare value such as "12pt", which is no valid declaration, so the 9pt of the style
    // sheet applies. It has to run before the body is put into the page, whose own font sizes
    // would be lost otherwise.
    body.remove(QRegularExpression(QStringLiteral("font-size:"), QRegularExpression::CaseInsensitiveOption));
    QString page = QStringLiteral(
        "<html><head><style>p {margin-top: 0; margin-bottom: 0; font-size: 9pt;}ul {margin-top: 0; "
        "margin-bottom: 0; "
        "font-size: 9pt;}li {margin-top: 0; margin-bottom: 0; font-size: 9pt;}</style></head><body "
        "style=\"background-color:%bgColor; margin-top:2\">%body</body></html>");
    // The mask drops the alpha byte and the padding keeps six digits: blue 16 alone gives
    // "#000010". The colour goes in before the body, so a caption containing "%bgColor" stays
    // untouched.
    page.replace(QStringLiteral("%bgColor"),
                 QStringLiteral("#%1").arg(Background.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    page.replace(QStringLiteral("%body"), body);
    return page;
}

TWebBrowser::TWebBrowser(QWidget* Parent) : QTextBrowser(Parent), FBackground(0xEC, 0xEC, 0xEC) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    MakeInfoHTML();
}

void TWebBrowser::MakeInfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const QString& DataPath,
                               TKogoData kogo, int ItemIndex, TPITType PITType) {
    if (!ElementDef) {
        MakeInfoHTML();
        return;
    }
    // The background is read here, so a new colour shows only from the next page on.
    FPage = InfoHTML(RycoData, ElementDef, DataPath, kogo, ItemIndex, PITType, FBackground);
    setHtml(FPage);
}

void TWebBrowser::MakeInfoHTML(TRycoData* RycoData, TElementDef* ElementDef,
                               const ITreeItemData* TreeItemData) {
    if (!TreeItemData) {
        MakeInfoHTML();
        return;
    }
    MakeInfoHTML(RycoData, ElementDef, TreeItemData->GetDataPath(), TreeItemData->GetKogo(),
                 TreeItemData->GetItemIndex(), TreeItemData->GetPITType());
}

void TWebBrowser::MakeInfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const QString& DataPath) {
    const TDataPath p(DataPath);
    int n = 0;
    // A path whose item number cannot be read is shown as item 0 instead of failing.
    try {
        n = p.ItemNum();
    } catch (...) {
        n = 0;
    }
    MakeInfoHTML(RycoData, ElementDef, DataPath, p.Kogo(), n, p.PITType());
}

void TWebBrowser::MakeInfoHTML() {
    // Only PageHTML reports this marker; the widget itself is simply emptied.
    FPage = QStringLiteral("about:blank");
    clear();
}

} // namespace RycoPrep::Data::InfoPanel
