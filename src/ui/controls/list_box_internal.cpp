/*
 * Shows a tree as one vertical column of row widgets in a scroll area. FGlobalItems holds the rows
 * of all levels in display order, a parent's FItems holds its direct children and the box's FItems
 * the top-level rows; the selection is an index into FGlobalItems. A row joins FGlobalItems in its
 * constructor and gets its place in the layout from AddObject or InsertObject. Clicks, realigning
 * and scrolling are put off to short timers that row destructors stop. Between BeginUpdate and
 * EndUpdate the row backgrounds are only marked as stale and then redone in one pass.
 */
#include "ui/controls/list_box_internal.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ui_helpers.h"

#include "app/utils/utils.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace list_box_internal {
constexpr TAlphaColor BackgroundFill = 0x15C0C0C0;
constexpr TAlphaColor BackgroundStroke = 0xFFD3D3D3;
// ExpandImageWidth and LevelIndent have to stay equal: a nested row without an image is moved
// right by LevelIndent to line up with rows that have one.
constexpr int ExpandImageWidth = 20;
constexpr int LevelIndent = 20;
constexpr int TextLayoutMargin = 2;
} // namespace list_box_internal

// Text set through the plain setText would not reach FOnChange, and so not the item's
// FOnTextChangeList. The call is made even when the text is the same.
void TListBoxItemLabel::SetText(const QString& Value) {
    setText(Value);
    if (FOnChange) FOnChange(this);
}

// Item

TListBoxItemInternal::TListBoxItemInternal(TListBoxInternal* ListBox)
    : QWidget(ListBox->Content()), FTreeViewInternal(ListBox), FRoot(new uiplatform::TLayout(this)) {
    QWidget::setVisible(false); // shown once it is in the list
    setFocusPolicy(Qt::NoFocus);
    // The text layout takes the pointer so that controls rows put into it (ticks, counts, buttons) get their
    // clicks; presses and moves on the layout itself and on its label still reach the item (a widget
    // without tracking would swallow the moves).
    FLayout = new QWidget(this);
    FLayout->setMouseTracking(true);
    FLabel = new TListBoxItemLabel(FLayout);
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel->setWordWrap(true);
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabel->FOnChange = [this](QObject*) { FOnTextChangeList.BroadCast(this); };
    ListBox->FGlobalItems.push_back(this);
}

TListBoxItemInternal::~TListBoxItemInternal() {
    TListBoxInternal* box = FTreeViewInternal;
    // Listeners are told first, while the item still has its children, its place in the list and
    // its selection.
    FOnDestroyList.BroadCast(this);
    if (FSelection) {
        ColorManager().UnregisterObject(FSelection->Stroke());
        ColorManager().UnregisterObject(FSelectionFill->Fill());
    }
    // Each child's destructor erases itself from FItems, which is what ends this loop.
    while (!FItems.empty())
        delete FItems.back();
    // Has to be read before the erase from FGlobalItems below, because the selection is kept as an
    // index into that list.
    const bool selected = IsSelected();
    box->PlatformRemove(this);
    if (selected) {
        // While the box itself is going away the index is just reset; SetSelected would call
        // handlers and walk over the rows still to be deleted.
        if (box->FIsDestroying)
            box->FItemIndex = -1;
        else
            box->SetSelected(nullptr);
    }
    std::erase(box->FGlobalItems, this);
    // No pending tick may run with a pointer to a dead row. A click waiting on another row is
    // dropped as well.
    box->FRealignTimer->stop();
    box->FClickTimer->stop();
    box->FScrollToItemTimer->stop();
    box->FClickedItem = nullptr;
    if (box->FScrollToItem == this) box->FScrollToItem = nullptr;
    if (FParentItem) {
        std::erase(FParentItem->FItems, this);
        if (FParentItem->FItems.empty()) {
            delete FParentItem->FExpandImage;
            FParentItem->FExpandImage = nullptr;
            FParentItem->UpdateLeftMargin();
        }
    } else {
        std::erase(box->FItems, this);
    }
    // A removed row shifts the indexes after it, and with them which rows are filled.
    if (!box->FIsDestroying) box->UpdateBackgroundItems(true);
}

QString TListBoxItemInternal::GetText() const {
    return FLabel->text();
}

void TListBoxItemInternal::SetText(const QString& Value) {
    if (Value != FLabel->text()) FTextWidthNeedToRecalc = true;
    FLabel->SetText(Value);
    LabelResize();
}

float TListBoxItemInternal::TextWidth() {
    // RealignTick asks every row for its width, so the measuring is cached until SetText brings a
    // different text.
    if (FTextWidthNeedToRecalc) {
        const QFont f = FLabel->font();
        FTextWidth = float(CalculateTextSize(&f, FLabel->text()).x());
        FTextWidthNeedToRecalc = false;
    }
    return FTextWidth;
}

void TListBoxItemInternal::SetMinHeight(float Value) {
    if (Value == FMinHeight) return;
    FMinHeight = Value;
    LabelResize();
}

// FVisible is the wanted state, kept apart from the widget's own. For a row not yet in the layout
// just the flag is stored and PlatformInsert applies it later. A hidden row does not size its
// label; LabelResize catches up on showing. Hiding the selected row clears the selection.
void TListBoxItemInternal::SetVisible(bool Value) {
    FVisible = Value;
    if (Value) {
        if (FInPlatformList) FTreeViewInternal->SetItemShown(this, true);
        FLabelResizeAttached = true;
        LabelResize();
    } else {
        if (IsSelected()) FTreeViewInternal->SetSelected(nullptr);
        FLabelResizeAttached = false;
        if (FInPlatformList) FTreeViewInternal->SetItemShown(this, false);
    }
}

// The first child stands for all of them; a row without children counts as expanded.
bool TListBoxItemInternal::IsExpanded() const {
    return FItems.empty() || FItems.front()->Visible();
}

namespace list_box_internal {
// Collapsing hides all descendants, so at the next expanding the nested branches are found
// collapsed and stay so: one level opens. A child whose own children are still marked visible is
// opened along with them.
void ApplyBranch(TListBoxItemInternal* Item, bool Value) {
    if (Value) {
        if (Item->IsExpanded())
            for (TListBoxItemInternal* c : Item->Items())
                ApplyBranch(c, true);
    } else {
        for (TListBoxItemInternal* c : Item->Items())
            ApplyBranch(c, false);
    }
    Item->SetVisible(Value);
}
} // namespace list_box_internal

void TListBoxItemInternal::SetIsExpanded(bool Value) {
    if (Value == IsExpanded()) return;
    FTreeViewInternal->BeginUpdate();
    for (TListBoxItemInternal* c : FItems)
        list_box_internal::ApplyBranch(c, Value);
    FTreeViewInternal->EndUpdate();
    // Opens collapsed ancestors up to the first one already expanded. This row's children are
    // shown before that, so the parent's ApplyBranch finds the row expanded and keeps its branch
    // open.
    if (Value && FParentItem) FParentItem->SetIsExpanded(true);
    UpdateExpandImage();
}

bool TListBoxItemInternal::IsSelected() const {
    return FTreeViewInternal->Selected() == this;
}

void TListBoxItemInternal::SetIsSelected(bool Value) {
    FTreeViewInternal->SetSelected(Value ? this : nullptr);
}

bool TListBoxItemInternal::IsMouseOver() const {
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

int TListBoxItemInternal::GlobalIndex() const {
    const auto& g = FTreeViewInternal->FGlobalItems;
    const auto it = std::find(g.begin(), g.end(), this);
    return it == g.end() ? -1 : int(it - g.begin());
}

void TListBoxItemInternal::SelectItem() {
    FTreeViewInternal->SetSelected(this);
}

// The handler runs at once, the selection one timer tick later in ClickTick. A second click before
// the tick replaces the first.
void TListBoxItemInternal::Click() {
    if (OnClick) OnClick(this);
    FTreeViewInternal->FClickTimer->stop();
    FTreeViewInternal->FClickedItem = this;
    FTreeViewInternal->FClickTimer->start();
}

TListBoxItemInternal* TListBoxItemInternal::FindNext() const {
    const auto& g = FTreeViewInternal->FGlobalItems;
    // A row missing from the list has GlobalIndex -1, so i starts at 0 and the test i > 0 ends the
    // search with null.
    for (int i = GlobalIndex() + 1; i > 0 && i < int(g.size()); ++i)
        if (g[size_t(i)]->Visible() && g[size_t(i)]->FCanSelect) return g[size_t(i)];
    return nullptr;
}

TListBoxItemInternal* TListBoxItemInternal::FindPrev() const {
    const auto& g = FTreeViewInternal->FGlobalItems;
    for (int i = GlobalIndex() - 1; i >= 0; --i)
        if (g[size_t(i)]->Visible() && g[size_t(i)]->FCanSelect) return g[size_t(i)];
    return nullptr;
}

// Goes up the parents to any depth; an item does not descend from itself.
bool TListBoxItemInternal::DescendsFrom(const TListBoxItemInternal* Item) const {
    for (const TListBoxItemInternal* p = FParentItem; p; p = p->FParentItem)
        if (p == Item) return true;
    return false;
}

void TListBoxItemInternal::SetLevel(int Value) {
    FLevel = Value;
    FLeftMargin = Value * list_box_internal::LevelIndent;
    UpdateLeftMargin();
}

void TListBoxItemInternal::AddObject(TListBoxItemInternal* Item) {
    TListBoxInternal* box = FTreeViewInternal;
    if (Item->FParentItem) {
        TListBoxItemInternal* old = Item->FParentItem;
        std::erase(old->FItems, Item);
        if (old->FItems.empty() && old != this) {
            delete old->FExpandImage;
            old->FExpandImage = nullptr;
            old->UpdateLeftMargin();
        }
    } else {
        std::erase(box->FItems, Item); // a top-level item moves under this one
    }
    Item->SetParentItem(this);
    Item->SetLevel(FLevel + 1);
    auto& g = box->FGlobalItems;
    std::erase(g, Item);
    // The new child goes behind the last descendant of this row, or right behind the row when it
    // has none. With A, A1, A11, B in the list, adding to A scans from the end, passes B, meets
    // A11 at 2 and gives 3, the place before B. Item is erased first so that the scan cannot meet
    // it.
    size_t pos = size_t(GlobalIndex()) + 1;
    for (size_t i = g.size(); i-- > 0;)
        if (g[i]->DescendsFrom(this)) {
            pos = i + 1;
            break;
        }
    try {
        g.insert(g.begin() + std::ptrdiff_t(pos), Item);
    } catch (...) {
        if (std::find(g.begin(), g.end(), Item) == g.end())
            g.insert(g.begin() + std::ptrdiff_t(std::min(pos, g.size())), Item);
        throw;
    }
    box->PlatformInsert(int(pos), Item);
    FItems.push_back(Item);
    if (!FExpandImage) {
        FExpandImage = new uComponents::TImage(this);
        FExpandImage->resize(list_box_internal::ExpandImageWidth, height());
        FExpandImage->installEventFilter(this);
        // Until show() is called a new widget counts as hidden, and UpdateLeftMargin and
        // LayoutContent would treat the row as having no image.
        FExpandImage->show();
        UpdateExpandImage();
    }
    UpdateLeftMargin();
    box->ResetRealignTimer();
}

void TListBoxItemInternal::Clear() {
    // Each deletion asks for new backgrounds; inside the update they are only marked, and
    // EndUpdate redoes them once.
    FTreeViewInternal->BeginUpdate();
    while (!FItems.empty())
        delete FItems.back();
    FTreeViewInternal->EndUpdate();
}

void TListBoxItemInternal::UpdateExpandImage() {
    if (!FExpandImage) return;
    const QImage* b = IsExpanded() ? KitIcons().Expand : KitIcons().Expand2;
    if (b) FExpandImage->SetBitmap(b->copy());
}

void TListBoxItemInternal::UpdateLeftMargin() {
    FLeftMarginApplied = float(FLeftMargin);
    // Keeps the texts of one level in line. At level 1 a row without an image gets 20 + 20 = 40
    // and its text layout starts at 42; one with an image keeps 20, the image takes 20 to 40 and
    // the layout again starts at 42. isHidden() looks at the image's own state, so this also works
    // before the list is on screen.
    if (FParentItem && !(FExpandImage && !FExpandImage->isHidden()))
        FLeftMarginApplied += list_box_internal::LevelIndent;
    LayoutContent();
}

void TListBoxItemInternal::LayoutContent() {
    int x = int(FLeftMarginApplied);
    if (FExpandImage && !FExpandImage->isHidden()) {
        FExpandImage->setGeometry(x, 0, list_box_internal::ExpandImageWidth, height());
        x += list_box_internal::ExpandImageWidth;
    }
    x += list_box_internal::TextLayoutMargin;
    // The width is kept at 1 or more, so a row narrower than its indent still gives LabelResize a
    // usable width.
    FLayout->setGeometry(x, 0, std::max(1, width() - x), height());
}

void TListBoxItemInternal::LabelResize() {
    if (!FLabelResizeAttached) return;
    LayoutContent();
    const int w = FLayout->width();
    double h = FLabel->heightForWidth(w);
    if (h < 0) h = FLabel->sizeHint().height();
    double top = 0;
    // A text lower than the minimum is centred by moving the label down. With a minimum of 25 and
    // a text of 15 the label starts at 5 and is 20 high, and the row becomes 25.
    if (h < FMinHeight) {
        top = (FMinHeight - h) / 2;
        h = FMinHeight;
    }
    FLabel->setGeometry(0, int(top), w, int(std::ceil(h - top)));
    // Just a real change of height restarts the realign timer. setFixedHeight leads to resizeEvent
    // with the width unchanged, which calls LayoutContent and not this method again.
    if (std::abs(height() - h) > 0.1) {
        setFixedHeight(int(std::ceil(h)));
        FTreeViewInternal->ResetRealignTimer();
    }
}

void TListBoxItemInternal::UpdateBackground() {
    TListBoxInternal* box = FTreeViewInternal;
    if (!box->FBackgroundItemsEnabled) {
        delete FBackground;
        FBackground = nullptr;
        update();
        return;
    }
    // Indexes may still change during an update, so the work is left to EndUpdate.
    if (box->IsUpdating()) {
        box->FBackgroundItemsToUpdate = true;
        return;
    }
    if (!FBackground) {
        FBackground = new uiplatform::TSidesRectangle(FRoot);
        FBackground->SetAlign(uiplatform::TAlignLayout::Contents);
        FBackground->SetHitTest(false);
        FBackground->Fill()->SetColor(list_box_internal::BackgroundFill);
        FBackground->Stroke()->SetColor(list_box_internal::BackgroundStroke);
        FBackground->SetSides(uiplatform::sdBottom);
        FRoot->Realign();
    }
    // Rows 0 and 2 are filled, row 1 shows its bottom line alone.
    FBackground->Fill()->SetKind(GlobalIndex() % 2 == 0 ? uiplatform::TBrushKind::Solid
                                                        : uiplatform::TBrushKind::None);
    update();
}

// A repeated call keeps the existing shapes but calls OnSelect again.
void TListBoxItemInternal::DoSelected() {
    if (!FSelection) {
        FSelection = new uiplatform::TRectangle(FRoot);
        FSelection->SetAlign(uiplatform::TAlignLayout::Contents);
        FSelection->SetHitTest(false);
        FSelection->Fill()->SetKind(uiplatform::TBrushKind::None);
        ColorManager().SetObjectColor(FSelection->Stroke());
        // The fill is a shape of its own because its opacity of 0.1 would otherwise fade the
        // outline too.
        FSelectionFill = new uiplatform::TRectangle(FSelection);
        FSelectionFill->SetAlign(uiplatform::TAlignLayout::Contents);
        FSelectionFill->Stroke()->SetKind(uiplatform::TBrushKind::None);
        FSelectionFill->SetOpacity(0.1f);
        FSelectionFill->SetHitTest(false);
        ColorManager().SetObjectColor(FSelectionFill->Fill());
        // The outer rectangle gets its bounds from FRoot first; the fill is then laid out inside
        // them.
        FRoot->Realign();
        FSelection->Realign();
        if (FTreeViewInternal->FBackgroundItemsEnabled)
            if (TListBoxItemInternal* prev = FindPrev(); prev && prev->FBackground) {
                // The row above gives up its bottom line next to the selection's outline;
                // DoUnselected puts it back.
                prev->FBackground->SetSides(0);
                prev->update();
            }
        update();
    }
    if (FTreeViewInternal->OnSelect) FTreeViewInternal->OnSelect(this);
}

void TListBoxItemInternal::DoUnselected() {
    if (FSelection) {
        ColorManager().UnregisterObject(FSelection->Stroke());
        ColorManager().UnregisterObject(FSelectionFill->Fill());
        delete FSelection;
        FSelection = nullptr;
        FSelectionFill = nullptr;
        // Only a selected item took the line of the row above it.
        if (FTreeViewInternal->FBackgroundItemsEnabled)
            if (TListBoxItemInternal* prev = FindPrev(); prev && prev->FBackground) {
                prev->FBackground->SetSides(uiplatform::sdBottom);
                prev->update();
            }
        update();
    }
    // Called for rows that were not selected too. SetSelected runs this method over the whole
    // list, so one change of selection brings a call per row.
    if (FTreeViewInternal->OnUnselect) FTreeViewInternal->OnUnselect(this);
}

void TListBoxItemInternal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is painted first so that the selection lies over it; the label is a child
    // widget and comes on top of both.
    if (FBackground) uiplatform::PaintShapeTree(p, FBackground);
    if (FSelection) uiplatform::PaintShapeTree(p, FSelection);
}

void TListBoxItemInternal::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // FRoot is not a widget and does not follow the row's size by itself.
    FRoot->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
    FRoot->Realign();
    if (FSelection) FSelection->Realign();
    // A new width can wrap the text differently and needs a new height; a change of height alone
    // does not.
    if (Event->oldSize().width() != width())
        LabelResize();
    else
        LayoutContent();
}

void TListBoxItemInternal::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || !rect().contains(Event->position().toPoint())) return;
    Click();
    TListBoxInternal* box = FTreeViewInternal;
    if (box->FDoDblClickOnMouseUp) {
        // The double click runs on the release, after the click selected the item.
        box->FDoDblClickOnMouseUp = false;
        // Run by hand because the timer that Click() started would tick only after OnDblClick, and
        // the handler would find the old selection.
        box->ClickTick();
        box->FDblClickEnabled = true;
        if (box->OnDblClick) box->OnDblClick(box);
        box->FDblClickEnabled = false;
    }
}

void TListBoxItemInternal::mouseDoubleClickEvent(QMouseEvent* Event) {
    // The platform's own double click is swallowed.
    if (Event->button() == Qt::LeftButton) FTreeViewInternal->FDoDblClickOnMouseUp = true;
}

bool TListBoxItemInternal::eventFilter(QObject* Watched, QEvent* Event) {
    // The image's press comes here through the filter that AddObject installed. It toggles the
    // branch and goes no further.
    if (Watched == FExpandImage && Event->type() == QEvent::MouseButtonPress) {
        TBusyCursorScope busy;
        SetIsExpanded(!IsExpanded());
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

// List box

TListBoxInternal::TListBoxInternal(QWidget* AOwner) : QScrollArea(AOwner) {
    FStyleLookup = QStringLiteral("ListBox1Style1");
    setWidgetResizable(true);
    setFocusPolicy(Qt::StrongFocus);
    FContent = new QWidget;
    FContentLayout = new QVBoxLayout(FContent);
    FContentLayout->setContentsMargins(0, 0, 0, 0);
    FContentLayout->setSpacing(0);
    // The stretch at the end takes the spare height, so a few rows stay at the top instead of
    // spreading out.
    FContentLayout->addStretch(1);
    setWidget(FContent);
    // Each tick method begins by stopping its own timer, so one start gives one run.
    auto timer = [this](int Interval, void (TListBoxInternal::*Tick)()) {
        auto* t = new uTimerInternal::TTimer(this);
        t->setInterval(Interval);
        QObject::connect(t, &QTimer::timeout, this, Tick);
        return t;
    };
    FRealignTimer = timer(1, &TListBoxInternal::RealignTick);
    FClickTimer = timer(1, &TListBoxInternal::ClickTick);
    FScrollToItemTimer = timer(100, &TListBoxInternal::ScrollTick);
}

TListBoxInternal::~TListBoxInternal() {
    FOnSelectedList.reset();
    FIsDestroying = true;
    // The rows are deleted here, while the lists and timers their destructors use still exist;
    // left to the scroll area, they would go after those members.
    BeginUpdate();
    while (!FGlobalItems.empty())
        delete FGlobalItems.back();
    FItems.clear();
}

TNotifyEventList& TListBoxInternal::OnSelectedList() {
    if (!FOnSelectedList) FOnSelectedList = std::make_unique<TNotifyEventList>();
    return *FOnSelectedList;
}

void TListBoxInternal::PlatformInsert(int Index, TListBoxItemInternal* Item) {
    if (Item->FInPlatformList) FContentLayout->removeWidget(Item);
    // With three rows and the stretch, count() is 4 and last is 3, so an Index of 4 becomes 3 and
    // the row lands before the stretch. A row already in the layout is taken out first, or it
    // would be counted as well.
    const int last = FContentLayout->count() - 1; // the stretch stays last
    FContentLayout->insertWidget(std::clamp(Index, 0, last), Item);
    Item->FInPlatformList = true;
    SetItemShown(Item, Item->FVisible);
}

void TListBoxInternal::SetItemShown(TListBoxItemInternal* Item, bool Value) {
    // Showing a child lays out its parent at once; with thousands of rows that is done once, later.
    const bool enabled = FContentLayout->isEnabled();
    FContentLayout->setEnabled(false);
    Item->QWidget::setVisible(Value);
    FContentLayout->setEnabled(enabled);
    // The layout is only marked as stale here; RealignTick activates it.
    FContentLayout->invalidate();
}

void TListBoxInternal::PlatformRemove(TListBoxItemInternal* Item) {
    if (!Item->FInPlatformList) return;
    FContentLayout->removeWidget(Item);
    Item->FInPlatformList = false;
}

TListBoxItemInternal* TListBoxInternal::Selected() const {
    return FItemIndex >= 0 && FItemIndex < int(FGlobalItems.size()) ? FGlobalItems[size_t(FItemIndex)]
                                                                    : nullptr;
}

void TListBoxInternal::SetSelected(TListBoxItemInternal* Value) {
    // A row that cannot be selected leaves the present selection as it is.
    if (Value && !Value->FCanSelect) return;
    if (Value) {
        // The branch is opened first so that the row is on screen when the selection is drawn and
        // scrolled to.
        if (!Value->Visible() && Value->FParentItem) Value->FParentItem->SetIsExpanded(true);
        FItemIndex = Value->GlobalIndex();
        // The loop runs over a copy because an OnUnselect handler may add rows and so move the
        // list's storage.
        for (TListBoxItemInternal* i : std::vector<TListBoxItemInternal*>(FGlobalItems))
            i->DoUnselected();
        Value->DoSelected();
        FScrollToItemTimer->stop();
        FScrollToItem = Value;
        // With a realign pending the scroll waits: RealignTick starts it once the rows have their
        // final places.
        if (!FRealignTimer->isActive()) FScrollToItemTimer->start();
    } else {
        FItemIndex = -1;
        for (TListBoxItemInternal* i : std::vector<TListBoxItemInternal*>(FGlobalItems))
            i->DoUnselected();
    }
    if (FOnSelectedList) FOnSelectedList->BroadCast(this);
}

bool TListBoxInternal::IsTimersEnabled() const {
    return FRealignTimer->isActive() || FClickTimer->isActive() || FScrollToItemTimer->isActive();
}

// A top-level item leaves the parent it had; a parent losing its last child loses its expand image.
void TListBoxInternal::TakeOutOfParent(TListBoxItemInternal* Item) {
    if (TListBoxItemInternal* old = Item->FParentItem) {
        std::erase(old->FItems, Item);
        if (old->FItems.empty()) {
            delete old->FExpandImage;
            old->FExpandImage = nullptr;
            old->UpdateLeftMargin();
        }
        Item->SetParentItem(nullptr);
    }
    Item->SetLevel(0);
}

void TListBoxInternal::AddObject(TListBoxItemInternal* Item) {
    TakeOutOfParent(Item);
    PlatformInsert(FContentLayout->count(), Item);
    std::erase(FItems, Item);
    FItems.push_back(Item);
    UpdateBackgroundItems(true);
    ResetRealignTimer();
}

void TListBoxInternal::InsertObject(int Index, TListBoxItemInternal* Item) {
    TakeOutOfParent(Item);
    PlatformInsert(Index, Item);
    std::erase(FGlobalItems, Item);
    // The row is erased before the size is taken. With three entries left an Index of 9 becomes 3,
    // the end, and a negative one becomes 0.
    FGlobalItems.insert(FGlobalItems.begin() +
                            std::clamp<std::ptrdiff_t>(Index, 0, std::ptrdiff_t(FGlobalItems.size())),
                        Item);
    std::erase(FItems, Item);
    FItems.insert(FItems.begin() + std::clamp<std::ptrdiff_t>(Index, 0, std::ptrdiff_t(FItems.size())), Item);
    UpdateBackgroundItems(true);
    ResetRealignTimer();
}

// Unlike SetSelected(nullptr), this does not broadcast OnSelectedList.
void TListBoxInternal::Unselect() {
    FItemIndex = -1;
    for (TListBoxItemInternal* i : std::vector<TListBoxItemInternal*>(FGlobalItems))
        i->DoUnselected();
}

namespace list_box_internal {
// Children go first. Collapsing the parent first would hide their rows, and SetIsExpanded(false)
// on them would return early without changing their expand image.
void CollapseDepthFirst(TListBoxItemInternal* Item) {
    for (TListBoxItemInternal* c : Item->Items())
        CollapseDepthFirst(c);
    Item->SetIsExpanded(false);
}
} // namespace list_box_internal

void TListBoxInternal::CollapseAll() {
    BeginUpdate();
    for (TListBoxItemInternal* i : std::vector<TListBoxItemInternal*>(FItems))
        list_box_internal::CollapseDepthFirst(i);
    EndUpdate();
}

TListBoxItemInternal* TListBoxInternal::ItemByGlobalIndex(int Index) const {
    if (Index < 0 || Index >= int(FGlobalItems.size())) throw std::out_of_range("List index out of bounds");
    return FGlobalItems[size_t(Index)];
}

TListBoxItemInternal* TListBoxInternal::ItemByText(const QString& Text) const {
    // Case is ignored, hidden rows are searched too, and the first match in display order wins.
    const QString t = Text.toUpper();
    for (TListBoxItemInternal* i : FGlobalItems)
        if (i->Text().toUpper() == t) return i;
    return nullptr;
}

void TListBoxInternal::ResetRealignTimer() {
    if (!IsControlShown(this)) return;
    // Restarting joins a burst of changes into one tick after the last of them. A list that is not
    // shown starts nothing.
    FRealignTimer->stop();
    FRealignTimer->start();
}

void TListBoxInternal::SetBackgroundItemsEnabled(bool Value) {
    if (Value == FBackgroundItemsEnabled) return;
    FBackgroundItemsEnabled = Value;
    // Forced: rows switched on over items already there show at once.
    UpdateBackgroundItems(true);
}

void TListBoxInternal::UpdateBackgroundItems(bool Force) {
    if (!FBackgroundItemsEnabled) {
        // Switching the rows off takes them away again.
        for (TListBoxItemInternal* i : FItems)
            if (i->FBackground) i->UpdateBackground();
        return;
    }
    if (IsUpdating()) {
        // The flag stands in for Force, since EndUpdate calls this with false.
        FBackgroundItemsToUpdate = true;
        return;
    }
    if (Force || FBackgroundItemsToUpdate) {
        for (TListBoxItemInternal* i : FItems)
            i->UpdateBackground();
        FBackgroundItemsToUpdate = false;
    }
}

void TListBoxInternal::EndUpdate() {
    // In nested updates the outermost EndUpdate does the work; a surplus call leaves the count at
    // 0.
    if (FUpdateCount > 0) --FUpdateCount;
    if (FUpdateCount == 0 && !FIsDestroying && FBackgroundItemsToUpdate) UpdateBackgroundItems(false);
}

void TListBoxInternal::Clear() {
    BeginUpdate();
    while (!FGlobalItems.empty())
        delete FGlobalItems.back();
    EndUpdate();
}

bool TListBoxInternal::ItemsOverlap() const {
    const TListBoxItemInternal* prev = nullptr;
    for (const TListBoxItemInternal* i : FGlobalItems) {
        if (!i->FInPlatformList || i->isHidden()) continue;
        // A row at 0 of height 30 overlaps a next one at 20, but not one at 30.
        if (prev && prev->y() + prev->height() > i->y()) return true;
        prev = i;
    }
    return false;
}

void TListBoxInternal::RealignTick() {
    FRealignTimer->stop();
    FScrollToItemTimer->stop();
    if (FHorizontalBarCalculateTextEnabled) {
        float w = 0;
        for (TListBoxItemInternal* i : FGlobalItems)
            w = std::max(w, i->TextWidth() + i->LeftMargin() + 22);
        // A content wider than the viewport is what brings up the horizontal bar.
        FContent->setMinimumWidth(int(std::ceil(w)));
    }
    FContentLayout->invalidate();
    FContentLayout->activate();
    // Laying out can change row widths, and with them the heights. The tick repeats until the rows
    // no longer overlap, and scrolling waits for that.
    if (IsControlShown(this) && ItemsOverlap()) {
        FRealignTimer->start();
        return;
    }
    if (FScrollToItem) FScrollToItemTimer->start();
}

void TListBoxInternal::ClickTick() {
    FClickTimer->stop();
    TListBoxItemInternal* item = FClickedItem;
    // Cleared before selecting, so a click made by a selection handler is not wiped out.
    FClickedItem = nullptr;
    if (item) item->SelectItem();
}

void TListBoxInternal::ScrollTick() {
    FScrollToItemTimer->stop();
    if (FScrollToItem) ensureWidgetVisible(FScrollToItem, 0, 0);
    FScrollToItem = nullptr;
}

void TListBoxInternal::MoveSelection(int Direction) {
    const int n = int(FGlobalItems.size());
    if (n == 0) return;
    TListBoxItemInternal* sel = Selected();
    int index = sel ? sel->GlobalIndex() : 0;
    for (;;) {
        index += Direction;
        bool last = false;
        // The edge row is tried once and then the walk ends. With five rows and row 4 selected,
        // Down gives 5, is set back to 4 and selects row 4 again. If the edge row is hidden or not
        // selectable, nothing changes.
        if (index < 0) {
            index = 0;
            last = true;
        } else if (index >= n) {
            index = n - 1;
            last = true;
        }
        TListBoxItemInternal* i = FGlobalItems[size_t(index)];
        if (i->Visible() && i->FCanSelect) {
            SetSelected(i);
            return;
        }
        if (last) return;
    }
}

// Key and KeyChar also carry the answer: both come back empty when the key was used.
void TListBoxInternal::KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers) {
    constexpr int vkPrior = 33, vkEnd = 35, vkHome = 36, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40;
    if (KeyChar == QLatin1Char('+'))
        Key = vkRight;
    else if (KeyChar == QLatin1Char('-'))
        Key = vkLeft;
    else if (KeyChar == QLatin1Char(' ') && Selected())
        Key = Selected()->IsExpanded() ? vkLeft : vkRight;
    if (Key < vkPrior || Key > vkDown) return;
    TListBoxItemInternal* sel = Selected();
    switch (Key) {
    case vkEnd:
        // The last row may lie in a collapsed branch; SetSelected then opens its parent.
        if (!FGlobalItems.empty()) SetSelected(FGlobalItems.back());
        break;
    case vkHome:
        if (!FGlobalItems.empty()) SetSelected(FGlobalItems.front());
        break;
    case vkUp:
        MoveSelection(-1);
        break;
    case vkDown:
        MoveSelection(1);
        break;
    case vkRight:
        if (sel && !sel->IsExpanded()) {
            sel->SetIsExpanded(true);
            // The next visible selectable row is normally the first child just shown.
            if (sel->Count() > 0) MoveSelection(1);
        }
        break;
    case vkLeft:
        if (sel) {
            if (sel->IsExpanded() && sel->Count() > 0)
                sel->SetIsExpanded(false);
            else if (TListBoxItemInternal* p = sel->ParentItem()) {
                // Closing the parent hides the selected row, which clears the selection, so the
                // parent is selected afterwards.
                p->SetIsExpanded(false);
                SetSelected(p);
            }
            setFocus();
        }
        break;
    default: // page keys do nothing
        break;
    }
    // Reached by the page keys as well, so the scroll area does not get them.
    Key = 0;
    KeyChar = QChar();
}

void TListBoxInternal::keyPressEvent(QKeyEvent* Event) {
    const QString t = Event->text();
    int key = 0;
    QChar ch;
    if (t.size() == 1 && (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-') || t[0] == QLatin1Char(' ')))
        ch = t[0];
    else
        key = QtKeyToVirtualKey(Event->key());
    // Tells a key that KeyDown used up from one that had no code to begin with; the latter goes on
    // to the scroll area.
    const bool hadKey = key || !ch.isNull();
    KeyDown(key, ch, Event->modifiers());
    if (hadKey && !key && ch.isNull()) {
        Event->accept();
        return;
    }
    QScrollArea::keyPressEvent(Event);
}
