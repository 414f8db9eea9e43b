/*
 * Checks how timers, frames, popups and forms find the window that owns them, and that timers and
 * popups enter the lists of their window or of the application object and leave them when deleted.
 * The animated float runs on a replaced clock, so the tests call Step at chosen times instead of
 * waiting.
 */
#include "controls_host_fake.h"
#include "ui/controls/animated_float.h"
#include "ui/controls/base_windows.h"
#include "ui_test_app.h"

#include "app/rozliczenie_core.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace test_base_windows {

class TTestMainForm : public TMainFormInternal {
public:
    // The window's timer list is reached through RozliczenieCore(), so the core has to exist
    // before a timer is made.
    TTestMainForm() { CreateRozliczenieCore(); }
};

bool Has(const std::vector<QTimer*>& l, QTimer* t) {
    return std::find(l.begin(), l.end(), t) != l.end();
}

TEST(BaseWindows, TimersJoinTheListOfTheirMainWindowAndLeaveIt) {
    EnsureTestApp();
    TTestMainForm main;
    auto* frame = new uFrameInternal::TFrame(&main);
    auto* timer = new uTimerInternal::TTimer(frame);
    // The timer is owned by the frame, not by the window, so its main window has to be found
    // through the frame.
    EXPECT_EQ(timer->MainForm(), &main);
    EXPECT_TRUE(Has(main.RozliczenieCore()->TimerList(), timer));
    delete timer;
    EXPECT_FALSE(Has(main.RozliczenieCore()->TimerList(), timer));
    QObject loose;
    uTimerInternal::TTimer outside(&loose);
    EXPECT_EQ(outside.MainForm(), nullptr);
    EXPECT_EQ(TMainFormInternal::FindMainFormByOwner(frame), &main);
    EXPECT_EQ(frame->MainForm(), &main);
    EXPECT_EQ(frame->ParentForm(), &main);
    uFrameInternal::TFrame alone;
    EXPECT_EQ(alone.ParentForm(), nullptr);
    EXPECT_EQ(alone.MainForm(), nullptr);
}

TEST(BaseWindows, TimersJoinTheApplicationsListsAndLeaveThem) {
    EnsureTestApp();
    TTestMainForm main;
    QObject loose;
    {
        TFakeControlsHost host;
        auto* windowed = new uTimerInternal::TTimer(&main);
        auto* alone = new uTimerInternal::TTimer(&loose);
        EXPECT_EQ(host.All, (std::vector<QTimer*>{windowed, alone}));
        EXPECT_EQ(host.NonWindowed,
                  (std::vector<QTimer*>{alone})); // the window's timer is on its window's list
        EXPECT_TRUE(Has(main.RozliczenieCore()->TimerList(), windowed));
        // Both timers go while the host still lives, because its lists are members that are
        // destroyed with it.
        delete alone;
        delete windowed;
        EXPECT_TRUE(host.All.empty());
        EXPECT_TRUE(host.NonWindowed.empty());
    }
    EXPECT_EQ(ControlsHost(), nullptr);
    uTimerInternal::TTimer after(&loose); // no application object: nothing to join
}

TEST(BaseWindows, PopupsShowBelowTheirTargetAndHide) {
    EnsureTestApp();
    TTestMainForm main;
    auto* button = new QPushButton(&main);
    button->setGeometry(20, 30, 80, 25);
    main.show();
    auto* popup = new TInternalPopupForm(&main);
    EXPECT_EQ(main.InternalPopupFormList().size(), 1u);
    EXPECT_EQ(popup->CustomForm(), &main);
    int changes = 0;
    popup->OnVisibleChanged = [&](TInternalPopupForm*) { ++changes; };
    popup->SetVisible(true); // no target: stays hidden, nothing told
    EXPECT_FALSE(popup->GetVisible());
    EXPECT_EQ(changes, 0);
    popup->SetPlacementTarget(button);
    popup->SetVisible(true);
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_EQ(changes, 1);
    // The popup's corner meets the button's lower left corner: the button is at (20, 30) and 25
    // high, so that is (20, 55) inside the window.
    EXPECT_EQ(popup->pos(), button->mapToGlobal(QPoint(0, button->height())));
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->GetVisible());
    EXPECT_EQ(changes, 2);
    // Hiding a hidden popup is no change, so the count stays at 2.
    popup->SetVisible(false);
    EXPECT_EQ(changes, 2);
    popup->SetVisible(true);
    // (5, 5) is inside the window but outside the button, which covers x from 20 and y from 30; a
    // click elsewhere closes the popup.
    QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(popup->GetVisible());
    delete popup;
    EXPECT_TRUE(main.InternalPopupFormList().empty());

    // Escape does not close a window of the program.
    TFormInternal form;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(TFormInternal::FindFormByOwner(button), &main);
    QObject nothing;
    EXPECT_EQ(TFormInternal::FindFormByOwner(&nothing), nullptr);
}

TEST(AnimatedFloat, CurvesEndsAndEvents) {
    EnsureTestApp();
    struct TEvent {
        double progress, procent, value;
    };
    std::vector<TEvent> events;
    TAnimatedFloat a;
    qint64 now = 0;
    // Elapsed is the time since Start, in the unit of Time. A value of 5000 means 5000 into the
    // run, whatever now held when Start was called, so the test need not reset it.
    a.Elapsed = [&] { return now; };
    a.Start(); // no event: nothing
    EXPECT_FALSE(a.IsRunning());
    a.AnimatedFloatEvent = [&](QObject*, double p, double c, double v) { events.push_back({p, c, v}); };
    a.StopValue = 7;
    a.Start(); // time 0: one final event at once
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, 7);
    EXPECT_EQ(events[0].progress, 100);
    EXPECT_FALSE(a.IsRunning());

    events.clear();
    a.Time = 500;
    a.StartValue = 0;
    a.StopValue = 10;
    a.Start();
    EXPECT_TRUE(a.IsRunning());
    // Half of the 500 gives half the way from 0 to 10, and a step short of the end leaves the
    // animation running.
    now = 250;
    a.Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_DOUBLE_EQ(events[0].value, 5);
    EXPECT_TRUE(a.IsRunning());
    // One past the end: the last event carries exactly the stop value and progress 100, not a
    // value computed beyond it, and the animation stops itself.
    now = 501;
    a.Step();
    EXPECT_DOUBLE_EQ(events.back().value, 10);
    EXPECT_EQ(events.back().progress, 100);
    EXPECT_FALSE(a.IsRunning());

    // Rounded tangent: done long before the time with 100 × tanh(5).
    events.clear();
    a.AnimatedFloatType = aftTangensH;
    a.RoundedValue = true;
    a.Time = 10000;
    a.Start();
    now = 1000;
    a.Step(); // 4.62: still on its way
    EXPECT_TRUE(a.IsRunning());
    // At 4000 of 10000 the curve gives 10 × tanh(5 × 0.4) = 9.64, which rounds to the stop value,
    // so the run ends here. The final event reports the percentage of the curve's end, not that of
    // this moment.
    now = 4000;
    a.Step();
    ASSERT_EQ(events.size(), 2u);
    // Drops the event of the step at 1000, so that index 0 is the final one.
    events.erase(events.begin());
    EXPECT_NEAR(events[0].procent, 100 * std::tanh(5.0), 1e-9);
    EXPECT_EQ(events[0].value, 10);
    EXPECT_FALSE(a.IsRunning());

    events.clear();
    a.RoundedValue = false;
    a.AnimatedFloatType = aftTangensHRev;
    a.Start();
    now = 5000;
    a.Step();
    // The reversed curve starts slowly: half way it is at 10 - 10 × tanh(5 × 0.5), about 0.13,
    // where the forward one would be at 9.87.
    EXPECT_NEAR(events[0].value, 10 - 10 * std::tanh(2.5), 1e-9);
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
}

} // namespace test_base_windows
