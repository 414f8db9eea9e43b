/*
 * Draws a tree of clickable text rows with guide lines, nesting by placing a whole tree inside a
 * row. A tree stacks its visible rows from top to bottom, and a row with a sub-tree sizes itself
 * from the count of its visible descendants and passes the change up to the row around it. Nested
 * trees borrow the outermost tree's item list, so that list holds rows of all levels, while
 * OwnRows gives only the rows of one level. Label size changes restart a short timer that fits the
 * tree's width once.
 */
#include "ui/controls/simple_tree.h"

#include "ui/controls/icons_module.h"

#include <QEvent>
#include <QMouseEvent>

namespace simple_tree {

// Used for the guide strip, for the tick in front of a row and in the width sum, so all three stay
// aligned.
constexpr int GuideWidth = 15;
constexpr int RowHeight = 20;
constexpr TAlphaColor GuideColor = 0xFF808080;

} // namespace simple_tree

// ----- the tree -----

TTreeInternal::TTreeInternal(QWidget* AOwner)
    : QWidget(AOwner), FTreeInternalItemList(new std::vector<TTreeInternalItem*>), FGuide(new QWidget(this)),
      FLine(new TShapeWidget(FGuide)), FContentLayout(new QWidget(this)) {
    FGuide->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLine->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    FLine->Shape()->Stroke()->SetColor(simple_tree::GuideColor);
    FLine->Shape()->SetSides(uiplatform::sdRight);
}

TTreeInternal::~TTreeInternal() {
    // The rows go with the content; the list they leave stays with its owner when borrowed.
    delete FContentLayout;
    // Set to null so that OwnRows gives an empty list from here on. The item list is deleted after
    // the rows, because each row's destructor still erases itself from it.
    FContentLayout = nullptr;
    if (!FExternalItemList) delete FTreeInternalItemList;
}

// Makes this tree record its rows in another tree's list, which must outlive them. It is to be
// called before rows are added: a list of its own is deleted here, entries included.
void TTreeInternal::BorrowItemList(std::vector<TTreeInternalItem*>* List) {
    if (!FExternalItemList) delete FTreeInternalItemList;
    FExternalItemList = true;
    FTreeInternalItemList = List;
}

std::vector<TTreeInternalItem*> TTreeInternal::OwnRows() const {
    std::vector<TTreeInternalItem*> rows;
    if (!FContentLayout) return rows;
    // Child order is creation order, which is therefore the order of the rows on screen.
    for (QObject* o : FContentLayout->children())
        if (auto* r = dynamic_cast<TTreeInternalItem*>(o)) rows.push_back(r);
    return rows;
}

// Widest row plus the guide strip and the tick. With a 100 wide text, a 24 wide icon and the line
// at its usual 15, that is 124 + 15 + 15 = 154.
float TTreeInternal::MaxWidth() const {
    float w = 0;
    for (TTreeInternalItem* r : OwnRows())
        w = std::max(w, r->GetItemWidth());
    return w + float(FLine->width()) + simple_tree::GuideWidth;
}

// Fits the height to the lowest edge of the visible rows, 0 when none is visible. The callback
// runs after the resize, so it can read the new height.
void TTreeInternal::UpdateHeight() {
    int h = 0;
    for (TTreeInternalItem* r : OwnRows())
        if (!r->isHidden()) h = std::max(h, r->y() + r->height());
    resize(width(), h);
    if (OnUpdateHeight) OnUpdateHeight(this);
}

void TTreeInternal::SetLineAutoSize(bool Value) {
    if (Value == FLineAutoSize) return;
    FLineAutoSize = Value;
    UpdateLineAutoSize();
}

void TTreeInternal::UpdateLineAutoSize() {
    if (!FLineAutoSize) {
        FLine->setGeometry(0, 0, FGuide->width(), FGuide->height());
        return;
    }
    // Down to the middle of the last visible row; no visible row, no line.
    int h = 0;
    // Half of RowHeight, not of the row's own height, because a row with a sub-tree is taller and
    // its tick sits in its first line. Three plain rows end the line at 40 + 10 = 50.
    for (TTreeInternalItem* r : OwnRows())
        if (!r->isHidden()) h = r->y() + simple_tree::RowHeight / 2;
    FLine->setGeometry(0, 0, FGuide->width(), h);
}

// Stacks visible rows without gaps; hidden ones take no space and keep their old geometry. Row
// heights are taken as they are, so a row must be resized before this runs.
void TTreeInternal::RealignRows() {
    int y = 0;
    for (TTreeInternalItem* r : OwnRows()) {
        if (r->isHidden()) continue;
        r->setGeometry(0, y, FContentLayout->width(), r->height());
        y += r->height();
    }
    UpdateLineAutoSize();
}

void TTreeInternal::RestartAutoSizeTimer() {
    if (!FAutoSize) return;
    if (!FAutoSizeTimer) {
        FAutoSizeTimer = new uTimerInternal::TTimer(this);
        FAutoSizeTimer->setInterval(1);
        QObject::connect(FAutoSizeTimer, &QTimer::timeout, this, [this] { DoAutoSize(FAutoSizeTimer); });
    }
    // Starting a running timer begins its interval again, so a burst of label changes leads to one
    // measurement.
    FAutoSizeTimer->start();
}

// Runs for the timer, for a label that has just been shown, or for any other sender directly.
void TTreeInternal::DoAutoSize(QObject* Sender) {
    if (!FAutoSize) return;
    // The timer repeats by nature, so it is stopped here to fire once. A label counts only if it
    // belongs to the last row in the list; otherwise showing a tree would measure all rows once
    // per row.
    if (Sender && Sender == FAutoSizeTimer)
        FAutoSizeTimer->stop();
    else if (auto* label = dynamic_cast<uComponents::TLabel*>(Sender))
        if (FTreeInternalItemList->empty() || FTreeInternalItemList->back()->TextLabel() != label) return;
    resize(int(std::ceil(MaxWidth())), height());
    UpdateHeight();
}

void TTreeInternal::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FGuide->setGeometry(0, 0, simple_tree::GuideWidth, height());
    // The guide keeps its fixed width and the rows get the rest, never less than 0 in a very
    // narrow tree.
    if (FContentLayout)
        FContentLayout->setGeometry(simple_tree::GuideWidth, 0,
                                    std::max(0, width() - simple_tree::GuideWidth), height());
    RealignRows();
}

// ----- a row -----

TTreeInternalItem::TTreeInternalItem(TTreeInternal* Tree)
    : QWidget(Tree->ContentLayout()), FTreeInternal(Tree) {
    int below = 0;
    // The new row is already a child of the content at this point, so it must leave itself out
    // when looking for the free space below the others.
    for (TTreeInternalItem* r : Tree->OwnRows())
        if (r != this && !r->isHidden()) below = std::max(below, r->y() + r->height());
    setGeometry(0, below, Tree->ContentLayout()->width(), simple_tree::RowHeight);
    CreateContent();
    // In a sub-tree this is the outermost tree's list, which is how rows of different levels come
    // to share one group.
    Tree->TreeInternalItemList().push_back(this);
    show();
    Tree->RealignRows();
    // A tree whose parent is a row is a sub-tree, and that row has to grow by the new line.
    if (auto* owner = dynamic_cast<TTreeInternalItemWithTree*>(Tree->parentWidget())) owner->UpdateHeight();
}

TTreeInternalItem::~TTreeInternalItem() {
    // The list holds plain pointers, so a row left in it would be used after its deletion by the
    // next SetActive.
    std::erase(FTreeInternal->TreeInternalItemList(), this);
}

void TTreeInternalItem::CreateContent() {
    FContent = new QWidget(this);
    FTick = new TShapeWidget(FContent);
    FTick->setAttribute(Qt::WA_TransparentForMouseEvents);
    FTick->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    FTick->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    auto* tick = new uiplatform::TRectangle(FTick->Shape());
    tick->SetAlign(uiplatform::TAlignLayout::Center);
    tick->SetSize(simple_tree::GuideWidth, 1);
    tick->Fill()->SetKind(uiplatform::TBrushKind::None);
    tick->Stroke()->SetColor(simple_tree::GuideColor);
    FLabel = new uComponents::TLabel(FContent);
    // The label is the one part of the row that takes the mouse; tick and icon let it through.
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    FLabel->setCursor(Qt::PointingHandCursor);
    FLabel->SetStyledFontSize(false);
    FLabel->SetWordWrap(false);
    FLabel->SetVertTextAlign(Qt::AlignVCenter);
    FLabel->SetAutoSize(true);
    FLabel->installEventFilter(this);
    // A new text or font changes the label's width: the parts are placed again at once, while the
    // tree's width waits for the timer.
    FLabel->OnResize = [this](uComponents::TLabel*) {
        LayoutContent();
        FTreeInternal->RestartAutoSizeTimer();
    };
    LayoutContent();
}

void TTreeInternalItem::LayoutContent() {
    // Resizing may come before CreateContent has run.
    if (!FContent) return;
    // Content stays within the row's first line, since the space below it in a taller row belongs
    // to the sub-tree.
    const int h = std::min(LineHeight(), height());
    FContent->setGeometry(0, 0, width(), h);
    int x = 0;
    FTick->setGeometry(x, 0, simple_tree::GuideWidth, h);
    x += simple_tree::GuideWidth;
    // Asks isHidden and not isVisible, because the latter is also false while a parent is not
    // shown yet. The label starts at 15 without an icon and at 39 with one.
    if (FIcon && !FIcon->isHidden()) {
        FIcon->setGeometry(x, 0, 24, h);
        x += 24;
    }
    FLabel->setGeometry(x, 0, FLabel->width(), h);
}

void TTreeInternalItem::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutContent();
}

void TTreeInternalItem::SetText(const QString& Value) {
    FLabel->SetText(Value);
    LayoutContent();
}

float TTreeInternalItem::GetItemWidth() {
    float w = float(CalculateTextSize(nullptr, Text(), true).x());
    // Counts an icon once it exists, even while hidden, so the width does not jump when the check
    // mark comes and goes.
    if (FIcon) w += float(FIcon->width());
    return w;
}

void TTreeInternalItem::CreateIcon() {
    if (FIcon) return;
    FIcon = new uComponents::TImage(FContent);
    FIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    FIcon->resize(24, simple_tree::RowHeight);
    ColorManager().SetObjectColor(FIcon);
    FIcon->show();
    LayoutContent();
}

// The row is made active first, so OnClick already sees the new state. OnClick also runs for a row
// that was active before.
void TTreeInternalItem::ClickItem() {
    SetActive(true);
    if (OnClick) OnClick(this);
}

// Activating a row first switches off the others with the same group number, at any level of the
// tree, and then reports the change. Switching off is not reported. A row whose activation is
// disabled keeps its present state.
void TTreeInternalItem::SetActive(bool Value) {
    if (Value != FActive && FActiveEnabled) {
        if (Value)
            for (TTreeInternalItem* r : FTreeInternal->TreeInternalItemList())
                if (r != this && r->GroupID() == FGroupID) r->SetActive(false);
        FActive = Value;
        QFont f = FLabel->font();
        f.setBold(Value);
        // The pointer is usually over the label when it is clicked, and the Leave event no longer
        // touches an active row, so the hover underline must go here.
        f.setUnderline(false);
        FLabel->setFont(f);
        FLabel->UpdateAutoSize();
        if (Value && FTreeInternal->OnActiveChange) FTreeInternal->OnActiveChange(this);
    }
    UpdateCheckedIcon();
}

void TTreeInternalItem::UpdateCheckedIcon() {
    if (!FCheckedIcon) return;
    if (FActive) {
        CreateIcon();
        // The icon is created on first activation and later only hidden, so LayoutContent can give
        // its space back to the label.
        FIcon->SetFABitmap(KitIcons().FaChecked);
        FIcon->show();
    } else if (FIcon) {
        FIcon->hide();
    }
    LayoutContent();
}

void TTreeInternalItem::SetActiveEnabled(bool Value) {
    if (Value == FActiveEnabled) return;
    FActiveEnabled = Value;
    // A label that lets the mouse through gets neither clicks nor hover events, so the event
    // filter falls silent without being removed.
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents, !Value);
}

void TTreeInternalItem::SetCheckedIcon(bool Value) {
    if (Value == FCheckedIcon) return;
    FCheckedIcon = Value;
    UpdateCheckedIcon();
}

// Qt's show() and hide() come through here as well, so the rows close up or make room however
// visibility is changed.
void TTreeInternalItem::setVisible(bool Visible) {
    QWidget::setVisible(Visible);
    FTreeInternal->RealignRows();
    // A row of a sub-tree changes the height of the row holding it.
    if (auto* owner = dynamic_cast<TTreeInternalItemWithTree*>(FTreeInternal->parentWidget()))
        owner->UpdateHeight();
}

bool TTreeInternalItem::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FLabel) {
        switch (Event->type()) {
        case QEvent::MouseButtonRelease:
            // A press released outside the label is no click, which lets the user back out by
            // dragging away.
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton &&
                FLabel->rect().contains(static_cast<QMouseEvent*>(Event)->position().toPoint()))
                ClickItem();
            return true;
        case QEvent::MouseButtonPress:
            return true;
        case QEvent::Enter:
        case QEvent::Leave:
            // Only inactive rows are underlined under the pointer; active ones are marked by bold
            // text alone.
            if (!FActive) {
                QFont f = FLabel->font();
                f.setUnderline(Event->type() == QEvent::Enter);
                FLabel->setFont(f);
                FLabel->update();
            }
            break;
        case QEvent::Show:
            FTreeInternal->DoAutoSize(FLabel);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// ----- a row with a sub-tree -----

TTreeInternalItemWithTree::TTreeInternalItemWithTree(TTreeInternal* Tree) : TTreeInternalItem(Tree) {
    FInternalTree = new TTreeInternal(this);
    // The borrowed list is the one Tree uses, itself borrowed when Tree is a sub-tree, so every
    // depth ends at the same list.
    FInternalTree->BorrowItemList(&Tree->TreeInternalItemList());
    FInternalTree->show();
    LayoutContent();
}

float TTreeInternalItemWithTree::GetItemWidth() {
    return std::max(TTreeInternalItem::GetItemWidth(), FInternalTree ? FInternalTree->MaxWidth() : 0.0f);
}

int TTreeInternalItemWithTree::VisibleDescendantCount() const {
    int n = 0;
    for (TTreeInternalItem* r : FInternalTree->OwnRows()) {
        // A hidden row is skipped together with everything below it.
        if (r->isHidden()) continue;
        ++n;
        if (auto* t = dynamic_cast<TTreeInternalItemWithTree*>(r)) n += t->VisibleDescendantCount();
    }
    return n;
}

void TTreeInternalItemWithTree::UpdateHeight() {
    int count = VisibleDescendantCount();
    // One more line for the row's own text. Two rows, one of them holding three more, count 5 and
    // give 6 lines, or 120 at a line height of 20.
    if (count > 0) ++count;
    resize(width(), LineHeight() * count);
    // The resize comes first because realigning stacks rows by their current height. The call then
    // climbs from row to row until a tree that is not inside one.
    TreeInternal()->RealignRows();
    if (auto* owner = dynamic_cast<TTreeInternalItemWithTree*>(TreeInternal()->parentWidget()))
        owner->UpdateHeight();
}

void TTreeInternalItemWithTree::resizeEvent(QResizeEvent* Event) {
    TTreeInternalItem::resizeEvent(Event);
    // The sub-tree below the row's line, indented by 10.
    if (FInternalTree)
        FInternalTree->setGeometry(10, LineHeight(), std::max(0, width() - 10),
                                   std::max(0, height() - LineHeight()));
}
