/*
 * Stacks the folding sections of a page: each section works out its height from its fold state and
 * content scale, writes it into its grid row and has the grid place the rows again. A change of
 * fold or width ends in SyncRow, which hands the height on to the row, the parent's layout and the
 * page. Resizing a child calls back into the same code, so the grid's alignment switch and the
 * section's FResizing flag stop the recursion. Sections and their controls must leave the lists
 * they registered in while those lists still exist.
 */
#include "summary/summary_section_base.h"

#include "summary/summary_controls.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/flow_layout.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace summary_section_base {

constexpr int TopBarHeight = 30;
constexpr double MinContentScale = 0.7;
constexpr char DesignGeometryProperty[] = "PodsumowanieDesignGeometry";
constexpr char DesignFontProperty[] = "PodsumowanieDesignFontSize";

TPodsumowanieFrame* FindPodsumowanieFrame(QObject* From) {
    for (QObject* o = From; o; o = o->parent())
        if (auto* f = dynamic_cast<TPodsumowanieFrame*>(o)) return f;
    return nullptr;
}

void ScaleOne(QWidget* W, double Factor) {
    // The design is recorded once and each later factor is applied to it, not to the current size,
    // so rounding does not build up: a width of 200 becomes 140 at 0.7 and 200 again at 1. A
    // widget added later records the geometry it has when first scaled.
    if (!W->property(DesignGeometryProperty).isValid()) {
        W->setProperty(DesignGeometryProperty, W->geometry());
        W->setProperty(DesignFontProperty, W->font().pointSizeF());
    }
    const QRect g = W->property(DesignGeometryProperty).toRect();
    W->setGeometry(int(std::lround(g.x() * Factor)), int(std::lround(g.y() * Factor)),
                   std::max(0, int(std::lround(g.width() * Factor))),
                   std::max(0, int(std::lround(g.height() * Factor))));
    const double size = W->property(DesignFontProperty).toDouble();
    // Qt reports -1 for a font sized in pixels; such a font is left as it is.
    if (size > 0) {
        QFont f = W->font();
        f.setPointSizeF(std::max(1.0, size * Factor));
        W->setFont(f);
    }
}

void ScaleChildren(QWidget* Parent, double Factor) {
    for (QWidget* w : Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A window of its own (a callout placed on a form) is no part of the design.
        if (w->isWindow()) continue;
        ScaleOne(w, Factor);
        ScaleChildren(w, Factor);
    }
}

} // namespace summary_section_base

namespace uPodsumowanieBaseFrame_2022 {

using namespace summary_section_base;

// ----- the grid -----

TGridPanelLayout::TGridPanelLayout(QWidget* Parent) : QWidget(Parent) {
    FColumns.push_back({});
}

TGridPanelLayout::~TGridPanelLayout() {
    // The rows' controls go while the rows they leave still exist; no layout meanwhile.
    FAlignEnabled = false;
    const QObjectList kids = children();
    for (QObject* c : kids)
        if (c->isWidgetType()) delete c;
    FRows.clear();
}

void TGridPanelLayout::AddControl(QWidget* Control) {
    if (!Control || RowOf(Control)) return;
    if (Control->parentWidget() != this) Control->setParent(this);
    FRows.push_back({Control, ssAuto, double(Control->height())});
    DoRealign();
}

void TGridPanelLayout::RemoveControl(QWidget* Control) {
    std::erase_if(FRows, [Control](const TRowItem& r) { return r.Control == Control; });
    DoRealign();
}

TGridPanelLayout::TRowItem* TGridPanelLayout::RowOf(QWidget* Control) {
    for (TRowItem& r : FRows)
        if (r.Control == Control) return &r;
    return nullptr;
}

void TGridPanelLayout::DoRealign() {
    if (!FAlignEnabled) return;
    LayoutRows();
}

void TGridPanelLayout::LayoutRows() {
    ++FRealignCount;
    FAlignEnabled = false;
    int y = 0;
    // A copy: a child's resize may change the rows.
    const std::vector<TRowItem> rows = FRows;
    for (const TRowItem& r : rows) {
        if (!r.Control) continue;
        // Only an absolute row forces a height; the others keep the control's own. Heights of 30
        // and 200 put the third row at y = 230.
        const int h = r.SizeStyle == ssAbsolute ? int(std::lround(r.Value)) : r.Control->height();
        r.Control->setGeometry(0, y, width(), h);
        y += h;
    }
    FAlignEnabled = true;
}

void TGridPanelLayout::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (Event->oldSize().width() != Event->size().width()) DoRealign();
}

// A request that arrives while a pass is running is only noted in FAlignAfter. The next call with
// alignment enabled takes the note, runs its own pass and then asks for another.
void TGridPanelLayoutInternal::DoRealign() {
    bool repeat = false;
    if (FAlignAfter && AlignEnabled()) {
        // Cleared before the pass, so that a request raised during it is noted anew.
        FAlignAfter = false;
        repeat = true;
    }
    if (!AlignEnabled()) FAlignAfter = true;
    TGridPanelLayout::DoRealign();
    if (repeat) {
        ++FAlignAfterRef;
        if (FAlignAfterRef < 10) DoRealign();
    } else
        FAlignAfterRef = 0;
}

// ----- the section -----

TPodsumowanieBaseFrame_2022::TPodsumowanieBaseFrame_2022(QWidget* AOwner) : TFrame(AOwner) {
    // The control list exists before any designed control: those register in it as they are made.
    FPodsumowanieFrame = FindPodsumowanieFrame(AOwner);
    auto* top = new TShapeWidget(this);
    top->setObjectName(QStringLiteral("TopBar"));
    SetDefaultBackgroundGradient(top->Shape());
    top->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FTopBar = top;
    FExpanderImage = new uComponents::TImage(FTopBar);
    FExpanderImage->setObjectName(QStringLiteral("ExpanderImage"));
    FExpanderImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FItemCaption = new uComponents::TLabel(FTopBar);
    FItemCaption->setObjectName(QStringLiteral("ItemCaption"));
    FItemCaption->SetText(QStringLiteral("ItemCaption"));
    FItemCaption->SetBold(true);
    FItemCaption->SetFontSize(12);
    FItemCaption->SetVertTextAlign(Qt::AlignVCenter);
    FItemCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    FExpanderButton = new uComponents::TSpeedButton(FTopBar);
    FExpanderButton->setObjectName(QStringLiteral("ExpanderButton"));
    FExpanderButton->setFocusPolicy(Qt::NoFocus);
    FExpanderButton->setCursor(Qt::PointingHandCursor);
    FExpanderButton->OnClick = [this](QObject*) { ExpanderButtonClick(); };
    FContent = new QWidget(this);
    FContent->setObjectName(QStringLiteral("Content"));
    FWidthInternal = 600;
    FHeightInternal = TopBarHeight;
    resize(int(FWidthInternal), int(FHeightInternal));
    // Set to true first because SetExpanded returns early on an equal value; the call below then
    // really hides the content and brings the height down to the title bar.
    FExpanded = true;
    if (const QImage* up = KitIcons().ListUp) FExpanderImage->SetBitmap(*up);
    SetExpanded(false);
    setObjectName(QString());
    if (auto* grid = dynamic_cast<TGridPanelLayout*>(AOwner)) {
        FGridPanelLayout = grid;
        grid->AddControl(this);
        if (TGridPanelLayout::TRowItem* row = grid->RowOf(this)) {
            // AddControl makes an automatic row; an absolute one takes its height from Value,
            // which SyncRow keeps up to date.
            row->SizeStyle = TGridPanelLayout::ssAbsolute;
            row->Value = height();
        }
    }
    if (uMainForm::TMainForm* main = uMainForm::TMainForm::FindMainFormByOwner(AOwner))
        FFrameIndex = ++main->FPodsumowanieTabFrameIndex;
    if (FPodsumowanieFrame) FPodsumowanieFrame->PodsumowanieFrames().push_back(this);
    LayoutParts();
    if (AOwner) show();
}

TPodsumowanieBaseFrame_2022::~TPodsumowanieBaseFrame_2022() {
    if (FPodsumowanieFrame) std::erase(FPodsumowanieFrame->PodsumowanieFrames(), static_cast<QObject*>(this));
    if (FGridPanelLayout) {
        // The row goes before the realign, so the pass moves the remaining sections up without
        // touching this one.
        std::erase_if(FGridPanelLayout->RowCollection(),
                      [this](const TGridPanelLayout::TRowItem& r) { return r.Control == this; });
        FGridPanelLayout->DoRealign();
        FGridPanelLayout = nullptr;
    }
    // The children go while the list they leave still exists.
    const QObjectList kids = children();
    for (QObject* c : kids)
        if (c->isWidgetType()) delete c;
}

// Adds a hundred per section index: tag 5 in section 3 becomes 305. It adds to the present tag, so
// a second call would shift the numbers again.
void TPodsumowanieBaseFrame_2022::AfterConstruction() {
    for (TPodsumowanieControl* c : FControlList)
        SetControlTag(c->Widget(), ControlTag(c->Widget()) + FFrameIndex * 100);
}

TGridPanelLayout::TRowItem* TPodsumowanieBaseFrame_2022::GridPanelLayoutCellItem() const {
    return FGridPanelLayout ? FGridPanelLayout->RowOf(const_cast<TPodsumowanieBaseFrame_2022*>(this))
                            : nullptr;
}

void TPodsumowanieBaseFrame_2022::SetExpanded(bool Value) {
    if (Value == FExpanded) return;
    FExpanded = Value;
    FContent->setVisible(Value);
    if (const QImage* p = Value ? KitIcons().ListUp : KitIcons().ListDown) FExpanderImage->SetBitmap(*p);
    ApplyHeight();
}

void TPodsumowanieBaseFrame_2022::ExpanderButtonClick() {
    SetExpanded(!FExpanded);
}

// With a full height of 330 and a scale of 0.7 an expanded section is 30 + 0.7 * 300 = 240 high, a
// collapsed one 30.
void TPodsumowanieBaseFrame_2022::ApplyHeight() {
    // isHidden asks whether the bar itself was hidden, so on a page not shown yet the bar's 30
    // pixels still count.
    const int top = FTopBar->isHidden() ? 0 : TopBarHeight;
    // The title bar keeps its size; only the content below it is scaled.
    const int h =
        FExpanded ? int(std::lround(top + FContentScale * std::max(0.0, FHeightInternal - top))) : top;
    if (h != height()) resize(width(), h);
    SyncRow();
}

void TPodsumowanieBaseFrame_2022::SyncRow() {
    LayoutParts();
    if (FResizing) return;
    // The realign below may resize this section, whose resizeEvent comes back here; the nested
    // call only lays out the parts. The row's Value is written first, or the grid would restore
    // the old height.
    FResizing = true;
    if (TGridPanelLayout::TRowItem* row = GridPanelLayoutCellItem()) row->Value = height();
    RealignParent();
    if (FPodsumowanieFrame) FPodsumowanieFrame->UpdateHeight();
    FResizing = false;
}

bool TPodsumowanieBaseFrame_2022::HasErrors() const {
    for (TPodsumowanieControl* c : FControlList)
        if (!c->IsMemo() && c->DataTransferItem() && c->DataTransferItem()->ErrorCount() > 0) return true;
    return false;
}

// Scales only what lies inside the content; the content's own size and the section's height follow
// when the caller runs ApplyHeight.
void TPodsumowanieBaseFrame_2022::SetContentScale(double Value) {
    if (Value == FContentScale) return;
    FContentScale = Value;
    ScaleWidgetTree(FContent, Value);
}

void TPodsumowanieBaseFrame_2022::LayoutParts() {
    const int top = FTopBar->isHidden() ? 0 : TopBarHeight;
    FTopBar->setGeometry(0, 0, width(), top);
    FExpanderImage->setGeometry(8, (TopBarHeight - 16) / 2, 16, 16);
    FItemCaption->setGeometry(30, 0, std::max(0, width() - 40), TopBarHeight);
    FExpanderButton->setGeometry(0, 0, width(), TopBarHeight);
    FExpanderButton->raise();
    const double s = FContentScale;
    // The content is never narrower than its scaled design: with a design of 600 at 0.7 it stays
    // 420 wide in a section of 300, and the rest is cut off at the right; a section of 900 at
    // scale 1 gives it 900.
    FContent->setGeometry(0, top, int(std::lround(std::max(double(width()) / s, FWidthInternal) * s)),
                          int(std::lround(std::max(0.0, FHeightInternal - top) * s)));
}

void TPodsumowanieBaseFrame_2022::resizeEvent(QResizeEvent* Event) {
    TFrame::resizeEvent(Event);
    if (GetScaleContent() && FGridPanelLayout && Event->oldSize().width() != Event->size().width()) {
        // A design of 600 shown 480 wide gives 0.8, shown 300 wide the floor of 0.7. ApplyHeight
        // changes only the height, so the resize event it causes skips this branch and does not
        // scale again.
        const double factor = width() >= FWidthInternal || FWidthInternal <= 0
                                  ? 1.0
                                  : std::max(MinContentScale, width() / FWidthInternal);
        SetContentScale(factor);
        ApplyHeight();
        return;
    }
    SyncRow();
}

void TPodsumowanieBaseFrame_2022::moveEvent(QMoveEvent* Event) {
    TFrame::moveEvent(Event);
    // The parent's layout decides the position, so a section moved by other means is put back.
    RealignParent();
}

void TPodsumowanieBaseFrame_2022::RealignParent() {
    if (auto* grid = dynamic_cast<TGridPanelLayout*>(parentWidget()))
        grid->DoRealign();
    else if (auto* flow = dynamic_cast<TFlowLayout*>(parentWidget()))
        flow->Realign();
}

void ScaleWidgetTree(QWidget* Root, double Factor) {
    if (!Root) return;
    if (!Root->property(DesignGeometryProperty).isValid())
        Root->setProperty(DesignGeometryProperty, Root->geometry());
    ScaleChildren(Root, Factor);
}

} // namespace uPodsumowanieBaseFrame_2022
