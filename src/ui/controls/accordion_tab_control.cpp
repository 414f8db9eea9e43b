/*
 * Stacks tabs in a column with one open at a time, and animates the change by growing the opening
 * tab while the open one gives up the room. A header click or a call reaches SetIsExpanded, which
 * closes the other tabs and starts the control's shared animated float. Its steps go to
 * AnimationStep, which sets the growing tab's height and has LayoutTabs fit the rest around it.
 * FTabList holds the tabs in screen order, and FExpandingItem and FCollapsingItem name the two
 * sides of the latest change.
 */
#include "ui/controls/accordion_tab_control.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace accordion_tab_control {

constexpr int HeaderHeight = 34;

// The still picture of a tab's content, at its own size (cut, never scaled, while the tab shrinks).
class TStillPicture : public uComponents::TImage {
public:
    using uComponents::TImage::TImage;

protected:
    void paintEvent(QPaintEvent*) override {
        if (Bitmap().isNull()) return;
        QPainter p(this);
        p.drawImage(QPointF(0, 0), Bitmap());
    }
};

// Runs a change at once: the animation's time 0 for the call, put back also on failure.
template <class F> void WithoutAnimation(TAnimatedFloat* Animation, F Change) {
    // Calls may nest: ExpandNoAnimation can reach the inner use in SetIsExpanded, which then saves
    // and restores 0, and the outer call brings back the real time.
    const uint32_t time = Animation->Time;
    Animation->Time = 0;
    try {
        Change();
    } catch (...) {
        Animation->Time = time;
        throw;
    }
    Animation->Time = time;
}

} // namespace accordion_tab_control

// ----- the control -----

TAnimatedTabControl::TAnimatedTabControl(QWidget* AOwner)
    : QWidget(AOwner), FAnimatedFloat(new TAnimatedFloat(this)) {
    FAnimatedFloat->Time = 500;
    FAnimatedFloat->AnimatedFloatType = aftTangensH;
    FAnimatedFloat->AnimatedFloatEvent = [this](QObject*, double, double Procent, double Value) {
        AnimationStep(Procent, Value);
    };
}

// Each tab's destructor erases the tab from FTabList, which ends the loop. The tabs must go here,
// because QWidget would delete them as children only after FTabList itself is gone.
TAnimatedTabControl::~TAnimatedTabControl() {
    FAnimatedFloat->Stop();
    FOnAnimatedTabControlChangeList.clear();
    FOnAnimatedTabControlEndChangeList.clear();
    OnAnimatedTabControlChanging = nullptr;
    while (!FTabList.empty())
        delete FTabList.back();
}

TAnimatedTabItem* TAnimatedTabControl::AddTab() {
    auto* tab = new TAnimatedTabItem(this);
    // A child made under an already visible parent stays hidden until shown, and LayoutTabs skips
    // hidden tabs.
    tab->show();
    LayoutTabs();
    return tab;
}

TAnimatedTabItem* TAnimatedTabControl::ExpandedItem() const {
    for (TAnimatedTabItem* t : FTabList)
        if (t->IsExpanded()) return t;
    return nullptr;
}

int TAnimatedTabControl::OtherHeadersHeight(const TAnimatedTabItem* Tab) const {
    int h = 0;
    for (TAnimatedTabItem* t : FTabList)
        if (t != Tab && !t->isHidden()) h += t->HeaderHeight();
    return h;
}

// Top and Bottom tabs keep their current height, and the Client tab gets what is left. Say the
// control is 400 high, A is Client, and B and C are Bottom with B grown to 134 and C at 34: C lies
// at 366, B at 232, and A shrinks to 232. So resizing one tab before this call is enough to move
// the others.
void TAnimatedTabControl::LayoutTabs() {
    int top = 0, bottom = height();
    std::vector<TAnimatedTabItem*> shown;
    for (TAnimatedTabItem* t : FTabList)
        if (!t->isHidden()) shown.push_back(t);
    for (TAnimatedTabItem* t : shown)
        if (t->FTabAlign == TAnimatedTabItem::TTabAlign::Top) {
            t->setGeometry(0, top, width(), t->height());
            top += t->height();
        }
    // The last one lies lowest.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->FTabAlign == TAnimatedTabItem::TTabAlign::Bottom) {
            bottom -= (*it)->height();
            (*it)->setGeometry(0, bottom, width(), (*it)->height());
        }
    for (TAnimatedTabItem* t : shown)
        if (t->FTabAlign == TAnimatedTabItem::TTabAlign::Client)
            t->setGeometry(0, top, width(), std::max(0, bottom - top));
}

void TAnimatedTabControl::AnimationStep(double Procent, double Value) {
    // Null if the tab was deleted during its own growth; then only the changing callback still
    // runs.
    TAnimatedTabItem* opening = FExpandingItem;
    if (opening) {
        opening->resize(width(), int(std::lround(Value)));
        LayoutTabs();
    }
    if (Value == FAnimatedFloat->StopValue && opening) {
        using A = TAnimatedTabItem::TTabAlign;
        // The roles change only at the full height: tabs before the open one stick to the top,
        // later ones to the bottom, and the open one becomes Client, so it follows later resizes
        // of the control. Hidden tabs are set too, ready for being shown. Heights must be set
        // before LayoutTabs, which reads them.
        const auto at = std::find(FTabList.begin(), FTabList.end(), opening);
        for (auto it = FTabList.begin(); it != at; ++it) {
            (*it)->FTabAlign = A::Top;
            (*it)->resize(width(), (*it)->HeaderHeight());
            (*it)->ShowStill(true);
        }
        for (auto it = FTabList.rbegin(); it != FTabList.rend() && *it != opening; ++it) {
            (*it)->FTabAlign = A::Bottom;
            (*it)->resize(width(), (*it)->HeaderHeight());
            (*it)->ShowStill(true);
        }
        opening->FTabAlign = A::Client;
        opening->ShowStill(false);
        LayoutTabs();
        // The loop runs over a copy, so a handler may change the list. Both items are read afresh
        // for each call, as a handler may delete a tab, which nulls its pointer.
        for (const auto& h : std::vector(FOnAnimatedTabControlEndChangeList))
            if (h) h(this, FExpandingItem, FCollapsingItem);
    }
    if (OnAnimatedTabControlChanging)
        OnAnimatedTabControlChanging(this, FExpandingItem, FCollapsingItem, float(Procent));
}

void TAnimatedTabControl::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutTabs();
}

// ----- a tab -----

TAnimatedTabItem::TAnimatedTabItem(TAnimatedTabControl* Control)
    : QWidget(Control), FAnimatedTabControl(Control), FHeader(new TShapeWidget(this)) {
    FHeader->setCursor(Qt::PointingHandCursor);
    FHeader->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    FHeader->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FHeader->installEventFilter(this);
    FHeaderBackground = new uiplatform::TSidesRectangle(FHeader->Shape());
    FHeaderBackground->SetAlign(uiplatform::TAlignLayout::Client);
    FHeaderBackground->SetMargins(QMarginsF(0, 1, 0, 1));
    FHeaderBackground->SetOpacity(0.1f);
    FHeaderBackground->SetHitTest(false);
    FHeaderBackground->SetSides(0);
    ColorManager().SetObjectColor(FHeaderBackground->Fill());
    FHeaderStroke = new uiplatform::TSidesRectangle(FHeader->Shape());
    FHeaderStroke->SetAlign(uiplatform::TAlignLayout::Client);
    FHeaderStroke->SetMargins(QMarginsF(0, 1, 0, 1));
    FHeaderStroke->SetHitTest(false);
    FHeaderStroke->Fill()->SetKind(uiplatform::TBrushKind::None);
    ColorManager().SetObjectColor(FHeaderStroke->Stroke());
    FHeaderIcon = new uComponents::TImage(FHeader);
    // The event filter watches FHeader alone, so clicks on the icon have to fall through to it.
    FHeaderIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    FHeaderIcon->resize(24, accordion_tab_control::HeaderHeight);
    uiplatform::SetWidgetAlign(FHeaderIcon, uiplatform::TWidgetAlign::MostLeft, QMarginsF(5, 0, 0, 0));
    ColorManager().SetObjectColor(FHeaderIcon);
    FHeaderLabel = new uComponents::TLabel(FHeader);
    FHeaderLabel->SetStyledFontSize(false);
    FHeaderLabel->SetWordWrap(false);
    FHeaderLabel->SetVertTextAlign(Qt::AlignVCenter);
    FHeaderLabel->SetBold(true);
    FHeaderLabel->SetAutoSize(true);
    FHeaderLabel->OnResize = [this](uComponents::TLabel*) { uiplatform::AlignChildWidgets(FHeader); };
    uiplatform::SetWidgetAlign(FHeaderLabel, uiplatform::TWidgetAlign::Left, QMarginsF(3, 0, 0, 0));
    FContent = new QWidget(this);
    FContentImage = new accordion_tab_control::TStillPicture(this);
    FContentImage->hide();
    // Summed before the tab joins the list, so that its own header isn't counted. The place is
    // provisional until LayoutTabs runs.
    int top = 0;
    for (TAnimatedTabItem* t : Control->FTabList)
        top += t->HeaderHeight();
    Control->FTabList.push_back(this);
    setGeometry(0, top, Control->width(), accordion_tab_control::HeaderHeight);
    FContent->hide();
    LayoutParts();
}

TAnimatedTabItem::~TAnimatedTabItem() {
    // The colour manager was given these objects in the constructor, so they are withdrawn while
    // they still exist; the base destructor deletes the child widgets afterwards.
    ColorManager().UnregisterObject(FHeaderBackground->Fill());
    ColorManager().UnregisterObject(FHeaderStroke->Stroke());
    ColorManager().UnregisterObject(FHeaderIcon);
    TAnimatedTabControl* c = FAnimatedTabControl;
    std::erase(c->FTabList, this);
    if (c->FExpandingItem == this) c->FExpandingItem = nullptr;
    if (c->FCollapsingItem == this) c->FCollapsingItem = nullptr;
}

void TAnimatedTabItem::LayoutParts() {
    FHeader->setGeometry(0, 0, width(), accordion_tab_control::HeaderHeight);
    uiplatform::AlignChildWidgets(FHeader);
    // A tab at header height has an empty body; at 134 with a 34 header the body is 100 high.
    const QRect body(0, FHeader->height(), width(), std::max(0, height() - FHeader->height()));
    FContent->setGeometry(body);
    FContentImage->setGeometry(body);
}

void TAnimatedTabItem::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutParts();
}

void TAnimatedTabItem::ShowStill(bool Still) {
    FContent->setVisible(!Still);
    FContentImage->setVisible(Still);
}

void TAnimatedTabItem::SetIsExpanded(bool Value) {
    if (Value == FIsExpanded) return;
    TAnimatedTabControl* c = FAnimatedTabControl;
    if (!Value) {
        FIsExpanded = false;
        // The controls stay as they are: the tab shrinks showing their picture.
        FContentImage->SetBitmap(FContent->isHidden() ? QImage() : FContent->grab().toImage());
        // Must follow the grab, since it hides the content. No animation starts here: the height
        // falls as another tab grows.
        ShowStill(true);
        c->FCollapsingItem = this;
        return;
    }
    FIsExpanded = true;
    // The change handlers see this tab as the expanding one, but the old value is put back after
    // them, because a change still running must finish with its own tab in AnimationStep. That
    // finish also shows the earlier tab's content again, so the loop below can take its picture.
    TAnimatedTabItem* expanding = c->FExpandingItem;
    c->FExpandingItem = this;
    for (const auto& h : std::vector(c->FOnAnimatedTabControlChangeList))
        if (h) h(c, this, c->FCollapsingItem);
    c->FExpandingItem = expanding;
    if (c->FAnimatedFloat->IsRunning()) {
        // The running change ends at once, with its final layout and end handlers.
        c->FAnimatedFloat->Stop();
        accordion_tab_control::WithoutAnimation(c->FAnimatedFloat, [c] { c->FAnimatedFloat->Start(); });
    }
    for (TAnimatedTabItem* t : std::vector(c->FTabList))
        if (t != this) t->SetIsExpanded(false);
    c->FExpandingItem = this;
    // With a height of 400 and three visible tabs with 34 headers, the tab grows from 34 to 400 -
    // 68 = 332, which leaves the others just their headers.
    c->FAnimatedFloat->StartValue = HeaderHeight();
    c->FAnimatedFloat->StopValue = c->height() - c->OtherHeadersHeight(this);
    // The picture of a tab never open is empty while it grows.
    ShowStill(true);
    c->FAnimatedFloat->Start();
    // Sent once Start returns, without waiting for the full height; the end handlers report that.
    c->FOnAnimatedTabControlAfterChangeList.BroadCast(c);
}

void TAnimatedTabItem::ExpandNoAnimation() {
    accordion_tab_control::WithoutAnimation(FAnimatedTabControl->FAnimatedFloat,
                                            [this] { SetIsExpanded(true); });
}

// Hiding the open tab hands its place to another. With no other visible tab it stays marked as
// expanded and is still open when shown again.
void TAnimatedTabItem::setVisible(bool Visible) {
    TAnimatedTabControl* c = FAnimatedTabControl;
    if (!Visible && FIsExpanded && !isHidden()) {
        // The nearest visible tab above, else below, opens at once.
        const auto& list = c->FTabList;
        const auto at = std::find(list.begin(), list.end(), this);
        TAnimatedTabItem* next = nullptr;
        for (auto it = at; it != list.begin() && !next;)
            if (!(*--it)->isHidden()) next = *it;
        for (auto it = at + 1; it != list.end() && !next; ++it)
            if (!(*it)->isHidden()) next = *it;
        if (next) {
            // Drops this tab's own unfinished growth, which SetIsExpanded would otherwise carry to
            // its end first.
            c->FAnimatedFloat->Stop();
            next->ExpandNoAnimation();
        }
    }
    // Until now this tab still counted in the layout, so in a 400 high control with three tabs the
    // next one opened to 332. Once this one is hidden, LayoutTabs gives that tab 366.
    QWidget::setVisible(Visible);
    c->LayoutTabs();
}

bool TAnimatedTabItem::eventFilter(QObject* Watched, QEvent* Event) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, hence
    // the check of the position. A click on the open tab's header changes nothing, as
    // SetIsExpanded returns at once.
    if (Watched == FHeader && Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton &&
        FHeader->rect().contains(static_cast<QMouseEvent*>(Event)->position().toPoint())) {
        SetIsExpanded(true);
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}
