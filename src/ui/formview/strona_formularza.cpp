/*
 * Builds a page of a form on screen from the layout text of its kind and keeps the controls in
 * step with the page's size and its place in the scrolled view. LoadControls gets the layout
 * through a shared cache and creates boxes, footer labels and help links, with positions noted in
 * layout units. RefreshControls has SetScaleControl turn these units into pixels while the page is
 * in view, and hides the controls once it is not. The picture takes a separate path: SetBitmap
 * stores it and paintEvent stretches it over the page. TFormularz owns the pages of a form and
 * indexes field paths by position.
 */
#include "ui/formview/strona_formularza.h"
#include "base/child_of.h"

#include "transfer/year/year_forms.h"
#include "ui/formview/pit11a40a_w1_frame.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/tematy_module.h"
#include "app/utils/utils.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/formul.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/help_search_form.h"
#include "ui/controls/html_label.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace strona_formularza {

// Milliseconds since the process began, like a tick count.
uint32_t TickCount() {
    static QElapsedTimer t;
    // The clock starts with the first call, not with the process, so a stamp taken at once is 1
    // and not 0.
    if (!t.isValid()) t.start();
    return uint32_t(t.elapsed()) + 1;
}

// Rounded half away from zero at the decimal position of Step.
double RoundTo(double Value, double Step) {
    // With Step 0.001, 1.2344 becomes 1234 steps and so 1.234. Two values that fall on the same
    // step give the identical double, so SetScaleControl may compare results with ==.
    return std::round(Value / Step) * Step;
}

// Null as soon as the view, its settlement core or the active calculation module is missing; the
// callers pass that null on to the resource loader.
const TResourceModule* ActiveResources(TWidokStronFormularzy* View) {
    TRozliczenieCore* core = View ? View->RozliczenieCore() : nullptr;
    ICalcModuleNG* module = core ? core->ActiveCalcModule() : nullptr;
    return module ? module->GetResourceHandle() : nullptr;
}

// Blank lines are dropped, so an empty text gives an empty list and the first entry is the first
// line with anything in it.
QStringList Lines(const QString& Text) {
    static const QRegularExpression eol(QStringLiteral("\r\n|\n"));
    return Text.split(eol, Qt::SkipEmptyParts);
}

// A form kind's layout file read once: its lines by page, each with its footer mark and its link. Every copy
// of the form and every page of it asks for the same file.
struct TCIFLine {
    // The whole line, unparsed: TFormulControl and AddFooterLabel read their positions from it
    // themselves.
    QString Text;
    bool Footer = false;
    QString Link;
};
// First is the line with the layout's size, which belongs to no page. Pages is keyed by the
// zero-based page number and keeps the order of the file; a page without lines has no entry.
struct TCIFFile {
    QString First;
    QHash<int, std::vector<TCIFLine>> Pages;
};

// Null when a line's page cannot be read: the caller then reads the file line by line and fails as it did.
const TCIFFile* CIFFile(const QString& Text) {
    // The key is the full text and not the form's symbol, so a layout that differs between
    // calculation modules gets its own entry. The returned pointer is borrowed from the cache and
    // must not be kept, since a later call may empty it.
    static QHash<QString, std::shared_ptr<const TCIFFile>> cache;
    if (const auto it = cache.constFind(Text); it != cache.constEnd()) return it->get();
    const QStringList lines = Lines(Text);
    if (lines.isEmpty()) return nullptr;
    auto file = std::make_shared<TCIFFile>();
    file->First = lines[0];
    try {
        for (int i = 1; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // The mark counts as set only when its value is exactly -1. The link is read just for
            // lines that are not footers, as a footer never uses one.
            TCIFLine l{line, GetCIFValue(line, QStringLiteral("Stopka=")) == QLatin1String("-1"), QString()};
            if (!l.Footer) l.Link = GetCIFValue(line, QStringLiteral("Link="));
            file->Pages[TCIFRecord::GetPageNr(line)].push_back(std::move(l));
        }
    } catch (...) {
        return nullptr;
    }
    // The files are the module's resources: a few dozen kinds.
    if (cache.size() > 200) cache.clear();
    // The insert follows the clearing, so the entry whose pointer is returned here is never among
    // those thrown away.
    return cache.insert(Text, std::move(file))->get();
}

// A help link of the page: the info picture and a caption, as wide as both at the page's scale. The
// caption and the picture take no presses; the strip does.
class THelpUserLinkBox : public QWidget {
public:
    // The strip starts hidden and without a picture width. SetLinkScale gives it its size and
    // SetScaleControl then shows it.
    THelpUserLinkBox(QWidget* Parent, float Height, int FontSize, const QString& Text)
        : QWidget(Parent), FHeight(Height), FFontSize(FontSize), FLabel(new QLabel(Text, this)) {
        setObjectName(QStringLiteral("HelpUserLink"));
        setCursor(Qt::PointingHandCursor);
        FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        FLabel->setWordWrap(false);
        QPalette p = FLabel->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(0xFF0000FF));
        FLabel->setPalette(p);
        setVisible(false);
    }
    QLabel* Label() const { return FLabel; }
    std::function<void()> OnClick;
    std::function<void(bool)> OnHover;
    // Height, caption size and width follow the page's scale.
    void SetLinkScale(float S) {
        QFont f = FLabel->font();
        f.setPixelSize(std::max(1, int(std::lround(FFontSize * S))));
        FLabel->setFont(f);
        FImageWidth = int(std::lround(cImageWidth * S));
        // For a height of 50 at scale 2 the picture takes 92 pixels, the margin 6, the caption
        // starts at 98 and the strip is 100 high. An empty caption adds no width, and the lower
        // bounds of 1 keep font and widget valid at tiny scales.
        const int margin = int(std::lround(3 * S)), h = std::max(1, int(std::lround(FHeight * S)));
        const int text = FLabel->text().isEmpty() ? 0 : FLabel->sizeHint().width();
        FLabel->setGeometry(FImageWidth + margin, 0, text, h);
        resize(std::max(1, FImageWidth + margin + text), h);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage* info = KitIcons().Info;
        // FImageWidth is 0 until SetLinkScale has run, so there is nothing to draw before that.
        if (!info || info->isNull() || FImageWidth <= 0) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture keeps its proportions inside the area and is centred in whatever is left
        // over.
        const QSize at = info->size().scaled(QSize(FImageWidth, height()), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((FImageWidth - at.width()) / 2, (height() - at.height()) / 2), at), *info);
    }
    void mousePressEvent(QMouseEvent* Event) override {
        // An ignored press goes on to the page, so a right click on the link still opens the
        // page's menu. The left press is accepted, which brings the release here and keeps the
        // page from starting a drag.
        if (Event->button() != Qt::LeftButton) return Event->ignore();
        Event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() != Qt::LeftButton) return Event->ignore();
        // Releasing outside the strip cancels the click.
        if (rect().contains(Event->position().toPoint()) && OnClick) OnClick();
    }
    void enterEvent(QEnterEvent*) override {
        if (OnHover) OnHover(true);
    }
    void leaveEvent(QEvent*) override {
        if (OnHover) OnHover(false);
    }

private:
    static constexpr float cImageWidth = 46;
    float FHeight;
    int FImageWidth = 0;
    int FFontSize;
    QLabel* FLabel;
};

} // namespace strona_formularza

// ----- uFormulComponents::TFormularz -----

namespace uFormulComponents {

TFormularz::TFormularz(TMainFormBase* MainForm, TFormularze* Formularze)
    : FMainForm(MainForm), FFormularze(Formularze) {
    // The form enters the list here and leaves it in the destructor. Both steps need the list to
    // outlive the form.
    if (FFormularze) FFormularze->push_back(this);
}

TFormularz::~TFormularz() {
    // TFormularze::Clear relies on this: it deletes the last form until the list is empty, and
    // would not end if a form stayed in it.
    if (FFormularze) std::erase(*FFormularze, this);
    for (auto it = FStronyFormularza.rbegin(); it != FStronyFormularza.rend(); ++it)
        delete *it;
    FStronyFormularza.clear();
    if (FFormularzPDF) FFormularzPDF->ReleaseRef();
}

void TFormularz::SetFormularzPDF(TFormularzPDF* Value) {
    // The new reference is taken before the old one is given back, so setting the same object
    // again cannot drop its count to zero in between.
    if (Value) Value->AddRef();
    if (FFormularzPDF) FFormularzPDF->ReleaseRef();
    FFormularzPDF = Value;
}

void TFormularz::LoadFieldOrder() {
    if (!FPITFormul) return;
    // Every control asks on every refresh: the same list of blocks as last time has the same digest, so the
    // digest is taken only when the list differs.
    QStringList keys;
    // Two checks stand before the costly part: an unchanged key list ends the call here, and a
    // changed list with an unchanged digest ends it below without reading resources.
    FPITFormul->GetFieldsOrderList(keys);
    if (FFieldOrderKeysKnown && keys == FFieldOrderKeys) return;
    const auto known = [&] {
        FFieldOrderKeys = keys;
        FFieldOrderKeysKnown = true;
    };
    // The same variable is filled again by FieldsOrder, and known() captures it by reference. What
    // is remembered is therefore the list as FieldsOrder left it, and that is what the next call
    // compares with.
    keys.clear();
    const QString md5 = FPITFormul->FieldsOrder(keys);
    if (md5 == FGuidListMD5) return known();
    // The stamp moves only when the digest changed and the order is really rebuilt, so it tells
    // when the array last got new contents.
    FGuidArrayLastModifiedTime = strona_formularza::TickCount();
    FFieldsOrderArray.clear();
    FFieldsOrderIndex.clear();
    const TResourceModule* res = nullptr;
    if (FMainForm && FMainForm->RozliczenieCore() && FMainForm->RozliczenieCore()->ActiveCalcModule())
        res = FMainForm->RozliczenieCore()->ActiveCalcModule()->GetResourceHandle();
    for (const QString& key : keys) {
        // A key such as 12AB-34 names the resource FO12AB34. A key without a resource is skipped,
        // and the other blocks still follow one another in order.
        const QString name = QStringLiteral("FO") + QString(key).remove(u'-');
        if (!ResourceExists(name, res)) continue;
        for (QString line : strona_formularza::Lines(LoadResourceTextByCodec(name, "windows-1250", res))) {
            // Braces go and letters become capitals, so {ab-1} is stored as AB-1. FieldOrderIndex
            // does no folding of its own and expects its argument in capitals.
            line = line.remove(u'{').remove(u'}').toUpper().trimmed();
            if (line.isEmpty()) continue;
            // A path may occur more than once. For the lines A, B, A the entry of A gets First 0
            // and Last 2, while B has 1 for both. A negative First marks an entry just created by
            // this access.
            TPositions& at = FFieldsOrderIndex[line];
            if (at.First < 0) at.First = int(FFieldsOrderArray.size());
            at.Last = int(FFieldsOrderArray.size());
            FFieldsOrderArray << line;
        }
    }
    FGuidListMD5 = md5;
    known();
}

// Gives -1 for an unknown path. Positions are those of the last LoadFieldOrder; this method does
// not refresh them.
int TFormularz::FieldOrderIndex(const QString& UpperAnalytic, bool Last) const {
    const auto it = FFieldsOrderIndex.constFind(UpperAnalytic);
    return it == FFieldsOrderIndex.constEnd() ? -1 : Last ? it->Last : it->First;
}

int TFormularz::AllFieldIndex(const QString& UpperAnalytic, bool Last) {
    if (!FPITFormul) return -1;
    // The form keeps its list of paths after the first call; the index is made once from it.
    const QStringList& all = FPITFormul->GetAllFieldAnalytics();
    // An index once filled is not rebuilt, so it fits only as long as the form's list stays the
    // same. While the list is empty, the next call tries again. Repeated paths keep their first
    // and last position, as in LoadFieldOrder.
    if (FAllFieldIndex.isEmpty() && !all.isEmpty())
        for (int i = 0; i < int(all.size()); ++i) {
            TPositions& at = FAllFieldIndex[all[i].toUpper()];
            if (at.First < 0) at.First = i;
            at.Last = i;
        }
    const auto it = FAllFieldIndex.constFind(UpperAnalytic);
    return it == FAllFieldIndex.constEnd() ? -1 : Last ? it->Last : it->First;
}

void TFormularz::SelectOnTree() {
    if (!FMainForm || !FPITFormul || FMainForm->AsystentVisible()) return;
    FMainForm->FormulTreeSelect(FPITFormul);
}

void TFormularze::Clear() {
    while (!empty())
        delete back(); // each form leaves the list itself
}

} // namespace uFormulComponents

// ----- TStronaFormularza -----

TStronaFormularza::TStronaFormularza(TWidokStronFormularzy* View, TMainFormBase* MainForm)
    : QWidget(View ? View->Content() : nullptr), FWidokStronFormularzy(View), FMainForm(MainForm),
      FHelpUserLinkTimer(new uTimerInternal::TTimer(this)) {
    FHelpUserLinkTimer->setInterval(1);
    FHelpUserLinkTimer->setSingleShot(true);
    // The link's command runs once the click has ended: it may open a modal window.
    QObject::connect(FHelpUserLinkTimer, &QTimer::timeout, this, [this] {
        // A copy is run rather than the member, so the command stays alive even if it causes the
        // member to be replaced or the page to be deleted.
        if (const std::function<void()> run = FOnHelpUserLink) run();
    });
    // The handler is registered under this page as its key, and the destructor removes it by the
    // same key. Without that removal a footer change would call into a deleted page.
    if (Core && Core->SettingsModule())
        Core->SettingsModule()->OnFooterChange().Add([this](void*) { FooterChanged(); }, this);
}

TStronaFormularza::~TStronaFormularza() {
    if (Core && Core->SettingsModule()) Core->SettingsModule()->OnFooterChange().Remove(this);
    for (auto it = FOtherControlArray.rbegin(); it != FOtherControlArray.rend(); ++it)
        delete it->Control.data();
    FOtherControlArray.clear();
    // Each panel leaves the list itself; its sub-field controls go before the boxes they belong to.
    while (!FSubFieldPanelList.empty())
        delete FSubFieldPanelList.back();
    // Last to first; each control leaves the page's list itself.
    while (!FControlList.empty())
        delete FControlList.back();
    // The header strip is a child of the page's parent (see AddHeader), so deleting the page would
    // not take it along.
    delete FPageSeparatorLabel.data();
}

bool TStronaFormularza::InDevelopment() const {
    TXMLFormul* entry = FPITFormul ? FPITFormul->GetXMLFormul() : nullptr;
    return entry && entry->GetInDevelopment();
}

void TStronaFormularza::LoadControls() {
    using namespace strona_formularza;
    if (!FPITFormul) return;
    const QString text = LoadResourceTextByCodec(FPITFormul->FormulName().Symbol + QStringLiteral("_CIF"),
                                                 "windows-1250", ActiveResources(FWidokStronFormularzy));
    // Null means either an empty text or a page number that cannot be read. Splitting the text
    // again tells them apart: no lines ends the call, otherwise the loop further down reads line
    // by line.
    const TCIFFile* file = CIFFile(text);
    const QStringList lines = file ? QStringList() : Lines(text);
    if (!file && lines.isEmpty()) return;
    setUpdatesEnabled(false);
    FCIFFirstLine = file ? file->First : lines[0];
    const QStringList first = FCIFFirstLine.split(u',');
    if (first.size() >= 2) {
        // A first line of 800,1100 gives width 800, height 1100 and a proportion of 1.375. The PDF
        // size takes these values only while both of its sides are still 0, so a size set earlier
        // stays.
        FCIFWidth = first[0].trimmed().toInt();
        FCIFHeight = first[1].trimmed().toInt();
        if (FPDFWidth == 0 && FPDFHeight == 0) {
            FPDFWidth = FCIFWidth;
            FPDFHeight = FCIFHeight;
        }
        FCIFProportion = FCIFWidth ? float(FCIFHeight) / float(FCIFWidth) : 0;
    }
    // In this state no boxes or footers are created from the layout, and paintEvent draws the
    // watermark instead. The help links are still added.
    FInDevelopment = InDevelopment();
    TRozliczenieCore* core = FWidokStronFormularzy ? FWidokStronFormularzy->RozliczenieCore() : nullptr;
    auto* module = core ? dynamic_cast<TCalcModuleNG*>(core->ActiveCalcModule()) : nullptr;
    const auto add = [&](const QString& Line, bool Footer, const QString& Link) {
        // A footer becomes a label and never a box, so the question of a legal text does not arise
        // for it.
        if (Footer) return AddFooterLabel(Line);
        // A link box only with a legal text behind it.
        if (!Link.isEmpty()) {
            QString html;
            // Without a module of this type there is no way to get the legal text, so the link
            // lines are dropped and only ordinary boxes remain.
            if (!module || !module->GetPodstawaPrawna(Link.trimmed(), QString(), html, nullptr) ||
                html.isEmpty())
                return;
        }
        new TFormulControl(this, nullptr, Line);
    };
    if (file && !FInDevelopment) {
        if (const auto page = file->Pages.constFind(FNRStrony); page != file->Pages.constEnd())
            for (const TCIFLine& l : *page)
                add(l.Text, l.Footer, l.Link);
    }
    // Only one of the two ways runs: with a cached file the list is empty, so this loop does
    // nothing.
    for (int i = 1; i < lines.size() && !FInDevelopment; ++i) {
        const QString& line = lines[i];
        if (TCIFRecord::GetPageNr(line) != FNRStrony) continue;
        const bool footer = GetCIFValue(line, QStringLiteral("Stopka=")) == QLatin1String("-1");
        add(line, footer, footer ? QString() : GetCIFValue(line, QStringLiteral("Link=")));
    }
    // The kind choice of a PIT-40A/11A over its first page.
    if (FNRStrony == 0 && dynamic_cast<uRozliczenie::TPIT40A11A*>(FPITFormul) && !FInDevelopment) {
        auto* frame = new TPIT11A40A_W1Frame(this, FControlList);
        const bool p40a21 = FPITFormul->FormulName().GetStdSymbol() == QLatin1String("P40A_21");
        // The numbers are layout units, not pixels. The frame sits at 260, 67 on P40A_21 and at
        // 340, 150 on the other kinds, and is placed when SetScaleControl runs.
        AddOtherControl(frame, p40a21 ? 260 : 340, p40a21 ? 67 : 150, 330, 40);
        frame->Refresh();
    }
    AddHelpUserLinks();
    setUpdatesEnabled(true);
}

void TStronaFormularza::AddHelpUserLinks() {
    TRozliczenieCore* core = FWidokStronFormularzy ? FWidokStronFormularzy->RozliczenieCore() : nullptr;
    TTematyModule* tematy = core ? core->TematyModule() : nullptr;
    if (!tematy || !tematy->Active()) return;
    if (FNRStrony == 0) {
        // The link appears only if the form has an identifier and the help topics know it. The
        // topic is captured by value because the command runs later, from the timer.
        const QString topic = QStringLiteral("OpenFormul") + FPITFormul->GetUserHelpGUID();
        if (!FPITFormul->GetUserHelpGUID().isEmpty() && tematy->GetIsGUIDExists(topic))
            FHelpUserLink =
                AddHelpUserLink(0, 0, 50, 23, QStringLiteral("Pytania użytkowników"), [this, topic] {
                    if (auto* main = dynamic_cast<TMainFormInternal*>(FMainForm))
                        THelpSearchForm::ShowHelpSearch(main, topic);
                });
    } else if (FNRStrony == 1 && FPITFormul->FormulName().Symbol == QLatin1String("P11_26")) {
        // No caption is given, so the strip is just the picture. The click triggers the main
        // window's menu action found by its object name; if it is not found, nothing happens.
        FHelpUserLink2 = AddHelpUserLink(260, 1105, 20, 12, QString(), [this] {
            auto* main = dynamic_cast<QObject*>(FMainForm);
            if (QAction* a =
                    main ? main->findChild<QAction*>(QStringLiteral("miKredytMieszkaniowyAZaniechanie"))
                         : nullptr)
                a->trigger();
        });
    }
}

QLabel* TStronaFormularza::AddHelpUserLink(float X, float Y, float Height, int FontSize, const QString& Text,
                                           std::function<void()> Action) {
    auto* link = new strona_formularza::THelpUserLinkBox(this, Height, FontSize, Text);
    // The click only stores the command and starts the timer. There is one slot for the page, so a
    // second click before the timer fires replaces the first command.
    link->OnClick = [this, Action = std::move(Action)] {
        FOnHelpUserLink = Action;
        FHelpUserLinkTimer->start();
    };
    link->OnHover = [this](bool In) { UnderlineHelpUserLinks(In); };
    // The width is 0 because it depends on the caption's font. SetScaleControl first makes the
    // strip 1 pixel wide, and SetLinkScale then widens it to its contents.
    AddOtherControl(link, X, Y, 0, Height);
    return link->Label();
}

QLabel* TStronaFormularza::HelpUserLink() const {
    return FHelpUserLink.data();
}
QLabel* TStronaFormularza::HelpUserLink2() const {
    return FHelpUserLink2.data();
}

// Both links change together, whichever one the mouse is over; a link that was not created is null
// and skipped.
void TStronaFormularza::UnderlineHelpUserLinks(bool Value) {
    for (QLabel* l : {FHelpUserLink.data(), FHelpUserLink2.data()})
        if (l) {
            QFont f = l->font();
            f.setUnderline(Value);
            l->setFont(f);
        }
}

// Adds the page's lines without the footers to Out, which is not cleared first. False comes back
// only when the text has lines but a page number could not be read; no form, an empty text or a
// form in development give true with nothing added. Link lines are included even where
// LoadControls makes no box for lack of a legal text.
bool TStronaFormularza::BoxLines(QStringList& Out) const {
    using namespace strona_formularza;
    if (!FPITFormul) return true;
    const QString text = LoadResourceTextByCodec(FPITFormul->FormulName().Symbol + QStringLiteral("_CIF"),
                                                 "windows-1250", ActiveResources(FWidokStronFormularzy));
    const TCIFFile* file = CIFFile(text);
    if (!file) return Lines(text).isEmpty();
    if (InDevelopment()) return true;
    if (const auto page = file->Pages.constFind(FNRStrony); page != file->Pages.constEnd())
        for (const TCIFLine& l : *page)
            if (!l.Footer) Out << l.Text;
    return true;
}

void TStronaFormularza::AddFooterLabel(const QString& Line) {
    const TCIFRecord rec(Line);
    auto* label = new THTMLLabel(this);
    label->setVisible(false);
    label->SetHTMLEnabled(true);
    label->SetWordWrap(false);
    label->SetText(Core && Core->SettingsModule() ? Core->SettingsModule()->GetFooter() : QString());
    // True when the gap on the left is wider than the one on the right. On a layout 800 wide, a
    // label at 500 with width 250 has 500 against 50 and counts as right-aligned; one at 30 with
    // width 300 has 30 against 470 and does not. FCIFWidth must be known by then, so LoadControls
    // reads the size first.
    label->setProperty("rightAligned", rec.PosX > FCIFWidth - (rec.PosX + rec.Width));
    label->OnLinkClick = [](THTMLLabel*, THTMLLink* Link) {
        if (Link) TStronaFormularza::OpenFooterLink(Link->Href());
    };
    AddOtherControl(label, rec.PosX, rec.PosY, rec.Width, rec.Height);
}

bool TStronaFormularza::OpenFooterLink(const QString& Href) {
    const QUrl url(Href.trimmed());
    const QString scheme = url.scheme().toLower();
    // Only web addresses are opened; a link with another scheme, or with none, gives false and
    // does nothing.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return false;
    ShellExecuteOpen(Href.trimmed(), QString());
    return true;
}

void TStronaFormularza::FooterChanged() {
    const QString text = Core && Core->SettingsModule() ? Core->SettingsModule()->GetFooter() : QString();
    // The array also holds the frame and the help links, so the cast picks out the footer labels.
    for (TOtherControlRecord& r : FOtherControlArray)
        if (auto* label = dynamic_cast<THTMLLabel*>(r.Control.data())) label->SetText(text);
}

void TStronaFormularza::AddOtherControl(QWidget* Control, float X, float Y, float W, float H) {
    // Position and size are kept unscaled. The widget is neither moved nor shown here: that
    // happens in SetScaleControl the next time the scale changes.
    FOtherControlArray.push_back({X, Y, W, H, Control});
}

void TStronaFormularza::AddHeader(int PageCount) {
    // The strip is made once, so further calls change nothing, not even the page count. It needs
    // the page's parent because it lies outside the page's own area.
    if (FPageSeparatorLabel || !parentWidget()) return;
    // A strip in the gap above the page, the page's tab.
    auto* header = new uFormulComponents::TRectangle(parentWidget());
    header->Shape()->SetSides(0);
    header->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    header->Shape()->Fill()->SetColor(0xFFFDCB6E);
    auto* label = new uComponents::TLabel(header);
    label->SetStyledFontSize(false);
    QFont f = label->font();
    f.setPixelSize(13);
    f.setBold(true);
    label->setFont(f);
    label->SetFontColor(0xFF2D3436);
    label->SetVertTextAlign(Qt::AlignVCenter);
    label->SetWordWrap(false);
    uiplatform::SetWidgetAlign(label, uiplatform::TWidgetAlign::Client, QMarginsF(7, 0, 0, 0));
    const QString caption = FPITFormul ? FPITFormul->FormulName().Caption : QString();
    TRozliczenie* r = FPITFormul ? FPITFormul->Rozliczenie() : nullptr;
    const int year = r && r->CalcModuleNG() ? r->CalcModuleNG()->RokPodatkowy() : 0;
    // Page numbers count from 0 inside and from 1 in the caption: page 0 of 3 ends in 1/3. Without
    // a calculation module the year is shown as 0.
    label->SetText(caption + QStringLiteral(" (za ") + QString::number(year) +
                   QStringLiteral(" r.) strona ") + QString::number(FNRStrony + 1) + u'/' +
                   QString::number(PageCount));
    FPageSeparatorLabel = header;
    FPageSeparatorText = label;
    // The strip is 22 pixels high at any scale and ends where the page begins: for a page at y 300
    // it starts at 278. SetPageSize and SetPagePosition repeat this rule and must change with it.
    header->setGeometry(x(), y() - 22, width(), 22);
    header->setVisible(isVisible() || !isHidden());
}

QString TStronaFormularza::HeaderText() const {
    return FPageSeparatorText ? FPageSeparatorText->Text() : QString();
}

void TStronaFormularza::SetPageSize(float W, float H) {
    // Compared before the new values are stored, and on the exact sizes rather than the rounded
    // pixels. With an unchanged size neither a render nor a refresh is started.
    const bool changed = W != FWidth || H != FHeight;
    FWidth = W;
    FHeight = H;
    resize(std::max(1, int(std::lround(W))), std::max(1, int(std::lround(H))));
    if (FPageSeparatorLabel) FPageSeparatorLabel->setGeometry(x(), y() - 22, width(), 22);
    if (!changed || !FWidokStronFormularzy) return;
    FWidokStronFormularzy->StartResizeRender();
    // Only a form that keeps its controls visible during rendering is refreshed at once. This
    // comes after FWidth is stored, since SetScaleControl works out the scale from it.
    if (!GetHideControlsWhileRendering()) RefreshControls();
}

void TStronaFormularza::SetPagePosition(int X, int Y) {
    move(X, Y);
    if (FPageSeparatorLabel) FPageSeparatorLabel->setGeometry(X, Y - 22, width(), 22);
}

void TStronaFormularza::SetScaleControl() {
    using strona_formularza::RoundTo;
    float S = 1;
    // A page 1200 wide on a layout of 800 gives 1.5. If either width is still 0, the scale stays
    // 1.
    if (FWidth != 0 && FCIFWidth != 0) S = FWidth / float(FCIFWidth);
    // Changes too small to reach another thousandth are skipped: 1.5002 and 1.5004 both count as
    // 1.5. FScale holds the scale last applied, so small steps add up until they do count.
    if (RoundTo(S, 0.001) == RoundTo(FScale, 0.001)) return;
    for (TFormulControl* c : FControlList)
        if (c->ControlInterface()) c->ControlInterface()->SetControlScale(S);
    for (TOtherControlRecord& r : FOtherControlArray) {
        if (!r.Control) continue;
        // At scale 1.5 a control at 260, 1105 goes to 390, 1658. Each side is at least 1 pixel,
        // which matters for the links with their width of 0.
        r.Control->setGeometry(int(std::lround(r.X * S)), int(std::lround(r.Y * S)),
                               std::max(1, int(std::lround(r.W * S))),
                               std::max(1, int(std::lround(r.H * S))));
        if (auto* label = dynamic_cast<THTMLLabel*>(r.Control.data())) {
            QFont f(QStringLiteral("Arial"));
            f.setBold(true);
            f.setPixelSize(std::max(1, int(std::lround(15 * S))));
            label->setFont(f);
        }
        if (auto* link = dynamic_cast<strona_formularza::THelpUserLinkBox*>(r.Control.data()))
            link->SetLinkScale(S);
        r.Control->setVisible(true);
    }
    FScale = S;
    if (FSubFieldPanel && FSubFieldPanel->isVisible()) FSubFieldPanel->UpdatePanel();
    update();
}

bool TStronaFormularza::IsVisible() const {
    // A page without a view counts as visible, so its controls are scaled and shown.
    if (!FWidokStronFormularzy) return true;
    const int top = y(), bottom = y() + height();
    const int vy =
        FWidokStronFormularzy->verticalScrollBar() ? FWidokStronFormularzy->verticalScrollBar()->value() : 0;
    // Only the vertical extent counts, and touching an edge is enough: scrolled to 500 in a view
    // 800 high, a page ending at 500 or starting at 1300 is still visible.
    return bottom >= vy && top <= vy + FWidokStronFormularzy->height();
}

bool TStronaFormularza::GetHideControlsWhileRendering() const {
    // Also true when the page has no form.
    return !(FPITFormul && FPITFormul->IsFormularzWejsciowy());
}

void TStronaFormularza::ReleaseFocus() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    // The focus is cleared only if it lies within a control or panel of this page, so a page that
    // scrolls away does not take it from a box on another one.
    const bool held =
        std::any_of(FControlList.begin(), FControlList.end(),
                    [&](TFormulControl* c) {
                        QWidget* w = c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr;
                        return w && w->isAncestorOf(focused);
                    }) ||
        std::any_of(FSubFieldPanelList.begin(), FSubFieldPanelList.end(),
                    [&](TSubFieldPanel* p) { return p->isAncestorOf(focused); });
    if (held) focused->clearFocus();
}

void TStronaFormularza::RefreshControls() {
    if (!FEnabledRefreshControls) return;
    const bool V = IsVisible();
    if (V)
        SetScaleControl();
    else
        ReleaseFocus();
    // For most forms the visibility is set only when the page enters or leaves the view. Forms
    // that keep their controls during rendering go through it on each refresh, which also picks up
    // changes in FieldIsVisible.
    if (V != FIsVisibleTemp || !GetHideControlsWhileRendering()) {
        // Runs over a copy, so a control that joins or leaves the list during the loop does not
        // invalidate the iteration.
        for (TFormulControl* c : std::vector<TFormulControl*>(FControlList)) {
            QWidget* w = c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr;
            if (!w) continue;
            // A strip or link of the layout has no box: it comes and goes with its page.
            bool show = V;
            if (show && c->DataTransferItem() && FPITFormul)
                show = FPITFormul->FieldIsVisible(c->DataTransferItem()->GetAnalytic());
            w->setVisible(show);
        }
    }
    if (V) {
        // The panel hidden when the page went out of view comes back here. The member is cleared
        // first, so the panel is restored once and not on later refreshes.
        if (TSubFieldPanel* p = FRefreshTempSubFieldPanel) {
            FRefreshTempSubFieldPanel = nullptr;
            p->setVisible(true);
        }
        for (TSubFieldPanel* p : FSubFieldPanelList)
            if (p->isVisible()) {
                p->UpdatePanel();
                break;
            }
    } else
        // Out of view: hidden, and shown again when the page comes back.
        for (TSubFieldPanel* p : FSubFieldPanelList)
            if (p->isVisible()) {
                // If several panels are open, they are all hidden but only the last one is
                // remembered for the return.
                FRefreshTempSubFieldPanel = p;
                p->setVisible(false);
            }
    // A control waiting for the focus is fetched only once the page is visible and its controls
    // are shown. A failure to set the focus is swallowed so that FIsVisibleTemp below is still
    // updated.
    if (V && FWidokStronFormularzy)
        if (TFormulControl* c = FWidokStronFormularzy->TakeTempFocusedControl()) try {
                c->SetFocus();
            } catch (...) {
            }
    FIsVisibleTemp = V;
}

void TStronaFormularza::SetScrollToPage() {
    if (FWidokStronFormularzy) FWidokStronFormularzy->SetScrollToPage(this, QPointF(0, 0));
}

void TStronaFormularza::FieldChanged(TFormulControl* FormulControl) {
    if (FWidokStronFormularzy) FWidokStronFormularzy->DoFieldChange(FormulControl);
}

void TStronaFormularza::SetBitmap(const QImage& Value, int DrawnFrom) {
    FBitmap = Value;
    // Without a picture there is nothing it was drawn from, so the value passed is replaced by 0.
    FBitmapDrawnFrom = Value.isNull() ? 0 : DrawnFrom;
    update();
}

void TStronaFormularza::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!FBitmap.isNull())
        p.drawImage(rect(), FBitmap);
    else if (!FSubFieldOwner) // a panel's page lets its callout show through
        p.fillRect(rect(), Qt::white);
    if (!FInDevelopment || width() <= 0) return;
    // The watermark along the diagonal, a tenth of the page width high.
    const double w = width(), h = height();
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(1, int(w / 10)));
    p.setFont(f);
    p.setOpacity(0.5);
    p.setPen(QColor::fromRgba(0xFFE74C3C));
    p.translate(w / 2, h / 2);
    // The angle follows the diagonal from the lower left to the upper right. For sides 3 and 4 the
    // arcsine of 0.6 is 36.87 degrees, and adding 270 gives 306.87, which is 53.13 degrees
    // upwards.
    p.rotate(std::asin(w / std::sqrt(w * w + h * h)) * 180.0 / M_PI + 270);
    const QString text = QStringLiteral("Formularz w przygotowaniu");
    const QFontMetricsF m(f);
    // The origin now lies at the page's centre, so half the text width goes to the left and half
    // the ascent below it.
    p.drawText(QPointF(-m.horizontalAdvance(text) / 2, m.ascent() / 2), text);
}

void TStronaFormularza::PageMouseDown(QPoint GlobalPos, Qt::MouseButton Button, bool KeepSubFieldPanels) {
    // Only the left button starts a drag, but a press of any button resets the focus and, unless
    // told to keep them, hides the sub-field panels.
    if (Button == Qt::LeftButton) {
        FLastClick = GlobalPos;
        FDragging = true;
    }
    if (TRozliczenieCore* core = FWidokStronFormularzy ? FWidokStronFormularzy->RozliczenieCore() : nullptr)
        core->FormulControlResetFocus();
    if (FWidokStronFormularzy && !KeepSubFieldPanels) FWidokStronFormularzy->HideSubFieldPanel();
}

void TStronaFormularza::DragMove(QPoint GlobalPos) {
    // Positions are global because the page itself moves while it is dragged. Each step passes on
    // just the distance since the last one, so FLastClick has to follow.
    if (!FDragging || !FWidokStronFormularzy || GlobalPos == FLastClick) return;
    setCursor(Qt::SizeAllCursor);
    FWidokStronFormularzy->DragScroll(GlobalPos - FLastClick);
    FLastClick = GlobalPos;
}

void TStronaFormularza::StopDragScroll() {
    // A release without a drag leaves the cursor alone.
    if (!FDragging) return;
    FDragging = false;
    unsetCursor();
}

// A panel's page takes no presses: they reach the panel.
void TStronaFormularza::mousePressEvent(QMouseEvent* Event) {
    if (FSubFieldOwner) return Event->ignore();
    PageMouseDown(Event->globalPosition().toPoint(), Event->button());
    if (Event->button() == Qt::RightButton) {
        Event->accept();
        ShowPopupMenu(Event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(Event);
}

// The page's menu opens on the right press itself; the platform's menu request that follows is spent here.
void TStronaFormularza::contextMenuEvent(QContextMenuEvent* Event) {
    // Requests from the keyboard are not handled here and go on to the parent.
    if (FSubFieldOwner || Event->reason() != QContextMenuEvent::Mouse) return Event->ignore();
    Event->accept();
}

// The visible items of the window's "Dokument" menu, copied afresh for every opening.
void TStronaFormularza::ShowPopupMenu(QPoint GlobalPos) {
    // One menu object serves for the page's lifetime. It is emptied before the copy, otherwise the
    // items of the last opening would appear again.
    if (!FPopupMenu)
        FPopupMenu = new TPopupMenuControl(this);
    else
        FPopupMenu->Clear();
    auto* main = dynamic_cast<QObject*>(FMainForm);
    auto* dokument = main ? ChildOf<uComponents::TMenuItem>(main, QStringLiteral("miDokument")) : nullptr;
    if (!dokument) return;
    for (uComponents::TMenuItem* item : dokument->Items())
        TPopupMenuControl::CopyMenuItem(FPopupMenu, item);
    if (FPopupMenu->Menu()->actions().isEmpty()) return;
    FPopupMenu->Popup(GlobalPos.x(), GlobalPos.y());
}

void TStronaFormularza::mouseMoveEvent(QMouseEvent* Event) {
    if (FSubFieldOwner) return Event->ignore();
    // A move event names no button of its own, so the buttons held down are checked. DragMove also
    // needs a drag begun by PageMouseDown.
    if (Event->buttons() & Qt::LeftButton) DragMove(Event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(Event);
}

void TStronaFormularza::mouseReleaseEvent(QMouseEvent* Event) {
    if (FSubFieldOwner) return Event->ignore();
    if (Event->button() == Qt::LeftButton) StopDragScroll();
    QWidget::mouseReleaseEvent(Event);
}
