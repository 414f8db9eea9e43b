/*
 * Divides the accordion between items, which hold the widgets and open state of one tab, and a
 * control, which holds the list, the animation and the pair of tabs changing places. Each item
 * points back to its control and the two classes are friends, so either can reach the other's
 * private state during a change. The control has a single animated float and a single expanding
 * and collapsing pair, hence state for one transition at a time.
 */
#pragma once
// A vertical stack of tabs of which one is open: a header line (icon and bold caption on a faint band of
// the accent colour) and a content area each; clicking a header opens its tab over 500 ms while the open
// one shrinks, showing a still picture of its content instead of the live controls.

#include "ui/controls/animated_float.h"
#include "ui/controls/flat_progress.h"

#include "calc/framework/notify_event_list.h"

#include <functional>
#include <vector>

class TAnimatedTabControl;
class TAnimatedTabItem;

using TOnAnimatedTabControlChange =
    std::function<void(QObject* Sender, TAnimatedTabItem* ExpandingItem, TAnimatedTabItem* CollapsingItem)>;
using TOnAnimatedTabControlChanging = std::function<void(QObject* Sender, TAnimatedTabItem* ExpandingItem,
                                                         TAnimatedTabItem* CollapsingItem, float Procent)>;

class TAnimatedTabItem : public QWidget {
public:
    enum class TTabAlign { Top, Bottom, Client };

    explicit TAnimatedTabItem(TAnimatedTabControl* Control);
    ~TAnimatedTabItem() override;

    TAnimatedTabControl* AnimatedTabControl() const { return FAnimatedTabControl; }
    TShapeWidget* Header() const { return FHeader; }
    uComponents::TImage* HeaderIcon() const { return FHeaderIcon; }
    uComponents::TLabel* HeaderLabel() const { return FHeaderLabel; }
    QWidget* Content() const { return FContent; }
    uComponents::TImage* ContentImage() const { return FContentImage; }
    bool IsExpanded() const { return FIsExpanded; }
    void SetIsExpanded(bool Value);
    void ExpandNoAnimation();
    int HeaderHeight() const { return FHeader->height(); }
    // Read-only from outside: the item itself and its friend, the control, are the ones able to
    // change the alignment that LayoutTabs goes by.
    TTabAlign TabAlign() const { return FTabAlign; }
    // Overrides QWidget's virtual setter, so show() and hide() end up here as well.
    void setVisible(bool Visible) override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TAnimatedTabControl;
    void ShowStill(bool Still);
    void LayoutParts();

    TAnimatedTabControl* FAnimatedTabControl;
    TShapeWidget* FHeader;
    uiplatform::TSidesRectangle* FHeaderBackground;
    uiplatform::TSidesRectangle* FHeaderStroke;
    uComponents::TImage* FHeaderIcon;
    uComponents::TLabel* FHeaderLabel;
    QWidget* FContent;
    uComponents::TImage* FContentImage;
    bool FIsExpanded = false;
    TTabAlign FTabAlign = TTabAlign::Top;
};

class TAnimatedTabControl : public QWidget {
public:
    explicit TAnimatedTabControl(QWidget* AOwner = nullptr);
    ~TAnimatedTabControl() override;

    TAnimatedTabItem* AddTab();
    const std::vector<TAnimatedTabItem*>& TabList() const { return FTabList; }
    TAnimatedFloat* AnimatedFloat() const { return FAnimatedFloat; }
    // The control has no field for the open tab; the open state lives in each item's FIsExpanded.
    TAnimatedTabItem* ExpandedItem() const;
    TAnimatedTabItem* ExpandingItem() const { return FExpandingItem; }
    TAnimatedTabItem* CollapsingItem() const { return FCollapsingItem; }
    // Handed out for writing, so callers append directly. A std::function cannot be compared with
    // another one, so a handler cannot be found again by value, and whatever it captures must stay
    // alive as long as it is listed.
    std::vector<TOnAnimatedTabControlChange>& OnAnimatedTabControlChangeList() {
        return FOnAnimatedTabControlChangeList;
    }
    // A single slot: assigning a handler replaces the previous one, unlike the lists around it.
    TOnAnimatedTabControlChanging OnAnimatedTabControlChanging;
    std::vector<TOnAnimatedTabControlChange>& OnAnimatedTabControlEndChangeList() {
        return FOnAnimatedTabControlEndChangeList;
    }
    TNotifyEventList& OnAnimatedTabControlAfterChangeList() { return FOnAnimatedTabControlAfterChangeList; }
    // Places the tabs by their alignment: the top ones, the bottom ones, the open one between.
    void LayoutTabs();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TAnimatedTabItem;
    void AnimationStep(double Procent, double Value);
    int OtherHeadersHeight(const TAnimatedTabItem* Tab) const;

    std::vector<TAnimatedTabItem*> FTabList;
    TAnimatedFloat* FAnimatedFloat;
    // Both pointers start as null, so code reading them must allow for no transition having run
    // yet.
    TAnimatedTabItem* FExpandingItem = nullptr;
    TAnimatedTabItem* FCollapsingItem = nullptr;
    std::vector<TOnAnimatedTabControlChange> FOnAnimatedTabControlChangeList;
    std::vector<TOnAnimatedTabControlChange> FOnAnimatedTabControlEndChangeList;
    TNotifyEventList FOnAnimatedTabControlAfterChangeList;
};
