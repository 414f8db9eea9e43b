/*
 * Drives callouts and popups through their public methods on real windows and checks the geometry,
 * open state and event counts that follow. The callout tests need no window: they set text,
 * margins and tip side, then compare sizes with sums built from the caption and the tip length.
 * The popup tests mostly share one small window with a target to open from and a spot to click or
 * point at away from it. Time matters in two ways: real waits outlast the 100 ms lock that follows
 * a close, while the hint test runs on a clock of its own. State replaced for a test, such as the
 * brochure predicate, is shared and so is put back at the end.
 */
#include "ui/controls/callouts.h"
#include "ui/controls/popups.h"
#include "ui_test_app.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using uiplatform::TCalloutPosition;

namespace test_popups {

// Margins that give the right-tipped text callout exactly the height asked for.
void SetHeight(TTextFlatCallout& C, double Height) {
    // The top and bottom margins add up to Height minus the caption's height, so caption plus
    // margins is Height. With a caption 16 high and 20 asked for, they are 2 and 2. The tip's
    // length is not counted, so the sum holds only once the tip is on the left or right, where it
    // adds to the width instead.
    const double ch = C.CaptionSize().height();
    C.SetCaptionMargins(QMarginsF(10, (Height - ch) / 2, 10, Height - ch - (Height - ch) / 2));
}

// Small shown window used as a fixture. Target and Away are children of Window, which deletes
// them, and they lie far enough apart that a pointer on one is not on the other.
struct TWindow {
    QWidget Window;
    QPushButton* Target;
    QLabel* Away;
    TWindow() {
        Window.setGeometry(0, 0, 400, 300);
        Target = new QPushButton(QStringLiteral("Cel"), &Window);
        Target->setGeometry(150, 100, 60, 30);
        Away = new QLabel(QStringLiteral("obok"), &Window);
        Away->setGeometry(10, 250, 50, 30);
        Window.show();
        // EXPECT, because a fatal assertion cannot return out of a constructor; a window that is
        // not exposed is reported but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    // Centre of a widget in screen coordinates, which QCursor::setPos needs. For the 60 by 30
    // target it maps the local point (30, 15).
    QPoint Over(QWidget* W) const { return W->mapToGlobal(QPoint(W->width() / 2, W->height() / 2)); }
};

// Compares two callouts that differ only in height. At 20 the tip is narrowed to 18.5 and shifted
// by 0.1, and the corners on its side become square; at 40 it has its width of 23, no offset and
// four rounded corners.
TEST(Callouts, LowSideTippedCalloutBecomesATag) {
    EnsureTestApp();
    // Sized first with the tip on top, then turned to the right.
    TTextFlatCallout low;
    low.SetText(QStringLiteral("Nowy"));
    SetHeight(low, 20);
    low.SetCalloutPosition(TCalloutPosition::Right);
    ASSERT_DOUBLE_EQ(low.CalloutHeightF(), 20);
    EXPECT_FLOAT_EQ(low.Shape()->CalloutWidth(), 18.5f);
    EXPECT_FLOAT_EQ(low.Shape()->CalloutOffset(), 0.1f);
    // The corners away from the tip stay rounded.
    EXPECT_EQ(low.Corners(), TFlatCallout::crTopLeft | TFlatCallout::crBottomLeft);
    // The 20 is the left and right caption margins of 10 each; a side tip adds its length to the
    // width.
    EXPECT_DOUBLE_EQ(low.CalloutWidthF(), low.CaptionSize().width() + low.Shape()->CalloutLength() + 20);

    TTextFlatCallout high;
    high.SetText(QStringLiteral("Nowy"));
    SetHeight(high, 40);
    high.SetCalloutPosition(TCalloutPosition::Right);
    ASSERT_DOUBLE_EQ(high.CalloutHeightF(), 40);
    EXPECT_FLOAT_EQ(high.Shape()->CalloutWidth(), 23);
    EXPECT_FLOAT_EQ(high.Shape()->CalloutOffset(), 0);
    EXPECT_EQ(high.Corners(), TFlatCallout::crAll);
}

// The tip's length is padding on the tip's side alone. Going from Top to Left must clear the top
// padding as well as set the left one, so the caption returns to y 2 when it moves right. The
// constants come from default margins of 10 at the sides and 2 above and below.
TEST(Callouts, TipSideCarriesThePaddingAndTheCaptionFollows) {
    EnsureTestApp();
    TTextFlatCallout c;
    c.SetText(QStringLiteral("Podpowiedź"));
    const double len = c.Shape()->CalloutLength();
    c.SetCalloutPosition(TCalloutPosition::Top);
    EXPECT_EQ(c.Padding(), QMarginsF(0, len, 0, 0));
    // The label sits on whole pixels, hence the rounding of a length that may be fractional.
    EXPECT_EQ(c.Caption()->pos(), QPoint(10, int(std::lround(2 + len))));
    EXPECT_DOUBLE_EQ(c.CalloutHeightF(), c.CaptionSize().height() + len + 4);
    c.SetCalloutPosition(TCalloutPosition::Left);
    EXPECT_EQ(c.Padding(), QMarginsF(len, 0, 0, 0));
    EXPECT_EQ(c.Caption()->pos(), QPoint(int(std::lround(10 + len)), 2));
    EXPECT_DOUBLE_EQ(c.CalloutWidthF(), c.CaptionSize().width() + len + 20);
}

TEST(Callouts, BrochureButtonOnlyWhenTheYearHasTheBrochure) {
    EnsureTestApp();
    // A reference to the shared predicate, so assigning to it changes what the items ask; saved is
    // a copy and survives that assignment. The replacement is in place before an item gets its
    // text, which keeps the result independent of the brochures really present.
    auto& exists = TTextFlatCalloutCreateRozliczenieItem::BrochureExists();
    const auto saved = exists;
    exists = [](QWidget*, const QString& Symbol) { return Symbol == QStringLiteral("PIT-37"); };

    TTextFlatCallout plain;
    plain.SetText(QStringLiteral("Zeznanie podatkowe"));
    // The text is a comma-separated list whose parts may be quoted: the first is the caption, the
    // third comes back as FormulName. Without a brochure the item must measure exactly like a
    // plain callout with the same caption, so the hidden button may not reserve room.
    TTextFlatCalloutCreateRozliczenieItem without;
    without.SetText(QStringLiteral("\"Zeznanie podatkowe\",PIT-99,\"PIT-99 zeznanie\""));
    EXPECT_TRUE(without.MoreButton()->isHidden());
    EXPECT_EQ(without.FormulName(), QStringLiteral("PIT-99 zeznanie"));
    EXPECT_DOUBLE_EQ(without.CalloutWidthF(), plain.CalloutWidthF());
    EXPECT_DOUBLE_EQ(without.CalloutHeightF(), plain.CalloutHeightF());

    TTextFlatCalloutCreateRozliczenieItem with;
    with.SetText(QStringLiteral("\"Zeznanie podatkowe\",PIT-37,PIT-37"));
    ASSERT_FALSE(with.MoreButton()->isHidden());
    const double bw = with.MoreButton()->width();
    // A short caption keeps the button beside it.
    ASSERT_LT(with.CaptionSize().width(), 4 * bw);
    // Caption, two side margins of 10, the button and another 10 for it. The height is 2 + 22 + 2
    // plus the tip, so here the 22 stands where the plain callout has its caption's height.
    EXPECT_DOUBLE_EQ(with.CalloutWidthF(), with.CaptionSize().width() + 20 + bw + 10);
    EXPECT_DOUBLE_EQ(with.CalloutHeightF(), 2 + 22 + 2 + with.Shape()->CalloutLength());

    // Text without commas is taken whole as the caption and offers no button.
    TTextFlatCalloutCreateRozliczenieItem few;
    few.SetText(QStringLiteral("Sam opis"));
    EXPECT_TRUE(few.MoreButton()->isHidden());
    EXPECT_EQ(few.Caption()->text(), QStringLiteral("Sam opis"));
    exists = saved;
}

TEST(Popups, ReopenLockAndSelfClosing) {
    EnsureTestApp();
    TWindow w;
    TPopupInternal popup(&w.Window);
    popup.SetPlacementTarget(w.Target);
    int closes = 0;
    popup.OnClose = [&](QObject*) { ++closes; };
    popup.Popup();
    ASSERT_TRUE(popup.IsOpen());
    // The default placement puts the popup's top left corner at the target's bottom left corner.
    EXPECT_EQ(popup.PopupForm()->pos(), w.Target->mapToGlobal(QPoint(0, w.Target->height())));
    popup.ClosePopup();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(closes, 1);
    popup.Popup(); // within 100 ms of the close
    EXPECT_FALSE(popup.IsOpen());
    // Longer than the 100 ms lock, so the next call opens again.
    QTest::qWait(150);
    popup.Popup();
    EXPECT_TRUE(popup.IsOpen());
    // A press elsewhere closes it.
    QTest::mouseClick(w.Away, Qt::LeftButton);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(closes, 2);

    QTest::qWait(150);
    // With a time of 400 ms, the check at about 500 ms after the first opening finds the popup
    // open only because the second call, at 250 ms, restarted the time. After 300 ms more, about
    // 550 have passed since that call and it has closed itself.
    popup.SetTimeShow(400);
    popup.Popup();
    QTest::qWait(250);
    popup.Popup(); // open again: the time starts over
    QTest::qWait(250);
    EXPECT_TRUE(popup.IsOpen());
    QTest::qWait(300);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(closes, 3);
    popup.SetTimeShow(0);
    EXPECT_EQ(popup.TimeShowTimer(), nullptr);
}

// The focus may leave the program's window because the pointer went onto its popup (a window manager whose
// focus follows the pointer): the popup stays while the pointer is on it or on a popup opened from it.
TEST(Popups, LostActivationClosesOnlyWithThePointerOffThePopups) {
    EnsureTestApp();
    TWindow w;
    TPopupInternal popup(&w.Window);
    popup.SetPlacementTarget(w.Target);
    popup.SetSize(QSize(120, 60));
    popup.Popup();
    ASSERT_TRUE(popup.IsOpen());
    auto* row = new QLabel(QStringLiteral("wiersz"), popup.Content());
    row->setGeometry(0, 0, 120, 30);
    // A child added to a parent that is already visible stays hidden until shown.
    row->show();
    // The second popup hangs on a row inside the first, which is what makes it a popup opened from
    // it.
    TPopupInternal sub(row);
    sub.SetPlacementTarget(row);
    sub.SetPlacement(uiplatform::TPlacement::Right);
    sub.SetSize(QSize(80, 40));
    sub.Popup();
    ASSERT_TRUE(sub.IsOpen());
    // Both forms read this one variable by reference, so a single assignment changes the answer
    // for both.
    bool active = true;
    popup.PopupForm()->ApplicationActive = [&] { return active; };
    sub.PopupForm()->ApplicationActive = [&] { return active; };
    popup.PopupForm()->CheckActivation();
    sub.PopupForm()->CheckActivation();

    active = false;
    QCursor::setPos(popup.PopupForm()->geometry().center());
    popup.PopupForm()->CheckActivation();
    ASSERT_TRUE(popup.IsOpen());
    // The pointer is now on the inner popup, and the outer one must count that as being on itself.
    QCursor::setPos(sub.PopupForm()->geometry().center());
    popup.PopupForm()->CheckActivation();
    ASSERT_TRUE(popup.IsOpen());
    sub.PopupForm()->CheckActivation();
    ASSERT_TRUE(sub.IsOpen());
    // Off both, as when another program took the focus.
    QCursor::setPos(w.Over(w.Away));
    // The inner popup is checked first, while the outer one is still open.
    sub.PopupForm()->CheckActivation();
    popup.PopupForm()->CheckActivation();
    EXPECT_FALSE(sub.IsOpen());
    EXPECT_FALSE(popup.IsOpen());
}

TEST(Popups, HintStaysWhileThePointerIsOnTargetOrHint) {
    EnsureTestApp();
    TWindow w;
    TTextHintPopup hint(&w.Window);
    qint64 now = 0;
    // Time passes only inside the poll helper, 100 ms before each Poll, so slow machines do not
    // change the outcome.
    hint.Now = [&] { return now; };
    hint.SetPlacementTarget(w.Target);
    hint.SetText(QStringLiteral("Podpowiedź do przycisku"));
    const auto poll = [&](qint64 Ms) {
        for (qint64 t = 0; t < Ms; t += 100) {
            now += 100;
            hint.Poll();
        }
    };
    QCursor::setPos(w.Over(w.Target));
    hint.Show();
    // The arrival is seen at 100, so at 600 only 500 ms have passed and the hint is still closed;
    // the next poll, at 700, makes it 600 and opens it.
    poll(600); // the first poll sees the pointer arrive
    EXPECT_FALSE(hint.GetIsOpen());
    poll(100);
    ASSERT_TRUE(hint.GetIsOpen());
    // The window's own close-on-deactivation is off for the hint.
    EXPECT_FALSE(hint.PopupForm()->DeactivateTimer()->isActive());

    // Refused by the platform while the pointer is over the target.
    EXPECT_FALSE(hint.PopupForm()->close());
    EXPECT_TRUE(hint.GetIsOpen());

    // From the target onto the hint: it stays.
    QCursor::setPos(hint.PopupForm()->geometry().center());
    poll(1000);
    EXPECT_TRUE(hint.GetIsOpen());
    // From here the pointer on the hint no longer holds it open, and since it is not on the target
    // either, the hint closes and its timer stops.
    hint.SetIgnoreSelfMouseOver(true);
    poll(700);
    EXPECT_FALSE(hint.GetIsOpen());
    EXPECT_FALSE(hint.Timer()->isActive());

    // IsOpen := False closes it even with the pointer on the target.
    QTest::qWait(150);
    QCursor::setPos(w.Over(w.Target));
    // Opens at once, without the delay that Show goes through.
    hint.SetIsOpen(true);
    ASSERT_TRUE(hint.GetIsOpen());
    hint.SetIsOpen(false);
    EXPECT_FALSE(hint.GetIsOpen());
}

TEST(Popups, CalloutTipPointsAtATargetNearTheScreenEdge) {
    EnsureTestApp();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(screen.left(), screen.top() + 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* target = new QPushButton(&window);
    target->show();
    // Places the target 10 pixels from the screen's left edge wherever the window manager really
    // put the window. If the client area starts 4 pixels in, the local x is 6.
    target->setGeometry(10 - (window.mapToGlobal(QPoint(0, 0)).x() - screen.left()), 20, 40, 20);
    ASSERT_EQ(target->mapToGlobal(QPoint(0, 0)).x() - screen.left(), 10);
    TTextFlatCalloutPopup popup(&window);
    popup.SetPlacementTarget(target);
    popup.SetText(QStringLiteral("Długa podpowiedź przy lewej krawędzi ekranu"));
    // A callout over 100 wide centred on the target's middle, 30 from the edge, would begin off
    // the screen, so it must be pushed in.
    ASSERT_GT(popup.Size().width(), 100);
    popup.Popup();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.PopupForm()->x(), screen.left());
    // The tip has to move within the pushed callout to keep pointing at the target. With the form
    // at the edge and a tip 23 wide, the offset is 18.5, as 18.5 + 11.5 = 30.
    const double tipCentre = popup.PopupForm()->x() + popup.TextFlatCallout()->Shape()->CalloutOffset() +
                             popup.TextFlatCallout()->Shape()->CalloutWidth() / 2;
    EXPECT_NEAR(tipCentre, target->mapToGlobal(QPoint(0, 0)).x() + 20, 0.01);
    EXPECT_EQ(popup.TextFlatCallout()->GetCalloutPosition(), TCalloutPosition::Top);
    popup.ClosePopup();

    // Placed above a target at the screen's top, the window opens below and the tip turns up.
    window.move(screen.left() + 200, screen.top());
    QTest::qWait(20);
    target->setGeometry(100, 0, 40, 20);
    QTest::qWait(150);
    // The popup's position names the side of the target it opens on, and the callout's names the
    // side of its tip, so Top here gives Bottom there.
    popup.SetCalloutPosition(TCalloutPosition::Top);
    EXPECT_EQ(popup.TextFlatCallout()->GetCalloutPosition(), TCalloutPosition::Bottom);
    popup.Popup();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_GT(popup.PopupForm()->y(), target->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(popup.TextFlatCallout()->GetCalloutPosition(), TCalloutPosition::Top);
}

TEST(Popups, PopupMenuTellsItIsOpenAndLocksAfterClosing) {
    EnsureTestApp();
    TPopupMenuInternal menu;
    menu.Menu()->addAction(QStringLiteral("Kopiuj"));
    int closes = 0, asks = 0;
    bool allow = false, openInside = false;
    menu.OnClose = [&](QObject*) { ++closes; };
    menu.OnCanPopup = [&](QObject*, bool& Can) {
        ++asks;
        Can = allow;
    };
    // A refusal from OnCanPopup opens nothing, reports no close and starts no lock: the next call
    // may open straight away.
    menu.Popup(50, 50);
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(closes, 0);

    allow = true;
    menu.SetDilayPopup(true);
    // Scheduled before Popup because that call returns only after the menu has closed; the timer
    // fires while it waits and is what closes it.
    QTimer::singleShot(50, [&] {
        openInside = menu.IsOpen() && menu.Menu()->isVisible();
        menu.Menu()->close();
    });
    menu.Popup(50, 50);
    EXPECT_TRUE(openInside);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(closes, 1);
    menu.Popup(50, 50); // locked for 100 ms
    // Still 2, since the lock is tested before OnCanPopup is asked.
    EXPECT_EQ(asks, 2);
    QTest::qWait(150);
    QTimer::singleShot(50, [&] { menu.Menu()->close(); });
    menu.Popup(50, 50);
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(closes, 2);
}

} // namespace test_popups
