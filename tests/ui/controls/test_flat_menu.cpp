/*
 * Opens TFlatMenu menus in a real main window and checks where they appear, how presses, Escape
 * and arrow keys act on them, and what frees them; a short last test checks the colours of
 * TFontButtonMenu. A menu enters the window's popups list when shown and leaves it when hidden,
 * and the window's event filter turns presses and Escape into calls on the listed menus. TFixture
 * shows the window with its target before it creates the menu. Expected positions are in the
 * window's client coordinates, 800 by 600.
 */
#include "ui/controls/flat_menu.h"
#include "ui_test_app.h"

#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace test_flat_menu {

using uiplatform::TCalloutPosition;

// A main window keeping the popups list as the program's does: Escape closes the listed popups, last to
// first; every press passes its point to the listed flat menus.
class TMenuWindow : public TMainFormInternal {
public:
    // Installed on the application rather than on the window, the filter sees events bound for the
    // menus and their items too; eventFilter then drops those of other windows.
    TMenuWindow() {
        resize(800, 600);
        qApp->installEventFilter(this);
    }
    ~TMenuWindow() override { qApp->removeEventFilter(this); }
    // The overloads for any object stay the base's (nothing here lists one).
    using TMainFormInternal::AddPopupToESCClose;
    using TMainFormInternal::RemovePopupToESCClose;
    void AddPopupToESCClose(QWidget* Control) override { FPopups.push_back(Control); }
    void RemovePopupToESCClose(QWidget* Control) override { std::erase(FPopups, Control); }
    int PopupCount() const { return int(FPopups.size()); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* w = qobject_cast<QWidget*>(Watched);
        // Objects that are not widgets, and widgets of another top-level window, pass through
        // untouched. A shown menu is a child of this window, so its events stay in.
        if (!w || w->window() != this) return false;
        if (Event->type() == QEvent::MouseButtonPress) {
            const QPointF p = mapFromGlobal(static_cast<QMouseEvent*>(Event)->globalPosition());
            // Closing a menu takes it off FPopups, so the loop walks a copy; iterating the member
            // itself would leave its iterators invalid. A popup freed during the loop reads as
            // null in the copy and fails the cast.
            const auto list = FPopups;
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (auto* m = dynamic_cast<TFlatMenu*>(it->data()); m && m->GetVisible())
                    m->CloseByClick(p.x(), p.y());
        } else if (Event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && !FPopups.empty()) {
            const auto list = FPopups;
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (auto* m = dynamic_cast<TFlatMenu*>(it->data())) m->SetVisible(false);
            // Ends the key here, so the focused widget does not see an Escape while anything is
            // listed. A press, by contrast, falls through to false and still reaches the widget
            // under it.
            return true;
        }
        return false;
    }

private:
    std::vector<QPointer<QWidget>> FPopups;
};

// A base class is constructed before the members of TFixture, so the application exists by the
// time Window, a widget, is built.
struct TAppFirst {
    TAppFirst() { EnsureTestApp(); }
};

struct TFixture : TAppFirst {
    TMenuWindow Window;
    QWidget* Target;
    TFlatMenu* Menu;
    // TargetRect is in client coordinates of Window. Target belongs to Window and Menu to Target,
    // so the fixture deletes neither.
    explicit TFixture(QRect TargetRect, int Items = 3) {
        Target = new QWidget(&Window);
        Target->setGeometry(TargetRect);
        Window.show();
        Window.activateWindow();
        // hasFocus() is true only in the active window, so the focus checks depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Menu = new TFlatMenu(Target);
        Menu->SetPlacementTarget(Target);
        for (int i = 0; i < Items; ++i)
            Menu->Add(QStringLiteral("Pozycja %1").arg(i + 1));
    }
    QRect Geometry() const { return Menu->geometry(); }
    double PadX() const {
        return Menu->CalloutRectangle()->Padding().left() + Menu->CalloutRectangle()->Padding().right();
    }
    double PadY() const {
        return Menu->CalloutRectangle()->Padding().top() + Menu->CalloutRectangle()->Padding().bottom();
    }
    void PressAt(QPoint WindowPoint) {
        // childAt returns null over bare window area; the press then goes to the window itself, in
        // the receiver's own coordinates.
        QWidget* w = Window.childAt(WindowPoint);
        if (!w) w = &Window;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&Window, WindowPoint));
    }
};

QString OutDir() {
    const QString d = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls");
    QDir().mkpath(d);
    return d;
}

TEST(FlatMenu, OpensBelowItsTargetAsAChildOfTheMainWindow) {
    TFixture f(QRect(100, 50, 120, 24));
    // While hidden the menu has no QObject parent, though it was created with an owner; showing it
    // makes it a child of the main window, and hiding it undoes that.
    EXPECT_FALSE(f.Menu->parent());
    EXPECT_EQ(f.Menu->MainForm(), &f.Window);
    int changes = 0;
    f.Menu->OnVisibleChange = [&](QObject*) { ++changes; };
    f.Menu->SetVisible(true);
    EXPECT_EQ(f.Menu->parentWidget(), &f.Window);
    EXPECT_EQ(f.Window.PopupCount(), 1);
    EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutPosition(), TCalloutPosition::Top);
    EXPECT_EQ(f.PadY(), 11.0);
    const QRect g = f.Geometry();
    // Target top 50 plus its height 24 gives 74. The menu's height is three items of 24, the
    // padding of 11 checked above and 2 more: 85.
    EXPECT_EQ(g.top(), 74);
    EXPECT_EQ(g.left(), 100);
    EXPECT_EQ(g.height(), 3 * 24 + 11 + 2);
    double widest = 0;
    for (int i = 0; i < f.Menu->Count(); ++i)
        widest = std::max<double>(widest, f.Menu->GetItem(i)->CalculateWidth());
    EXPECT_GT(widest, 20);
    EXPECT_EQ(g.width(), int(std::ceil(widest + 2)));
    // A zero offset would centre the arrow: it is drawn one pixel in.
    EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutOffset(), 1.0f);
    EXPECT_EQ(f.Menu->GetItem(1)->y(), 24);
    EXPECT_TRUE(f.Menu->hasFocus());
    EXPECT_TRUE(f.Menu->grab().save(OutDir() + QStringLiteral("/flat_menu.png")));

    f.Menu->SetVisible(true); // no change, no event
    EXPECT_EQ(changes, 1);
    f.Menu->SetVisible(false);
    EXPECT_FALSE(f.Menu->parent());
    EXPECT_EQ(f.Window.PopupCount(), 0);
    EXPECT_EQ(changes, 2);
}

TEST(FlatMenu, PlacementByRoom) {
    // Near the bottom with more room above: above, arrow on the bottom.
    {
        // The target ends at 584, leaving 16 below and 560 above, while three items need 85.
        TFixture f(QRect(100, 560, 120, 24));
        f.Menu->SetVisible(true);
        EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutPosition(), TCalloutPosition::Bottom);
        // QRect::bottom() is top + height - 1, so one is added to get the edge that touches the
        // target.
        EXPECT_EQ(f.Geometry().bottom() + 1, 560);
    }
    // Fitting below: stays below though there is more room above.
    {
        TFixture f(QRect(100, 400, 120, 24));
        f.Menu->SetVisible(true);
        EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutPosition(), TCalloutPosition::Top);
        EXPECT_EQ(f.Geometry().top(), 424);
    }
    // Higher than the room on either side: the larger side, content cut, width grows by the scroll bar.
    {
        // Thirty items need 30 * 24 + 13 = 733; there are 200 above and 376 below, so the menu
        // opens below, 376 high.
        TFixture f(QRect(100, 200, 120, 24), 30);
        f.Menu->SetVisible(true);
        const QRect g = f.Geometry();
        EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutPosition(), TCalloutPosition::Top);
        EXPECT_EQ(g.top(), 224);
        EXPECT_EQ(g.height(), 600 - 224);
        // The scroll range is what does not fit: 720 of items less 376 - 13 = 363 visible gives
        // 357.
        EXPECT_EQ(f.Menu->VertScrollBox()->verticalScrollBar()->maximum(), 30 * 24 - (g.height() - 13));
        TFixture plain(QRect(100, 200, 120, 24), 3);
        plain.Menu->SetVisible(true);
        EXPECT_GT(g.width(), plain.Geometry().width());
    }
    // At the right edge: shifted left to the client's edge, the arrow still at the target's left.
    {
        TFixture f(QRect(770, 50, 30, 24));
        f.Menu->SetVisible(true);
        const QRect g = f.Geometry();
        EXPECT_EQ(g.right() + 1, 800);
        EXPECT_NEAR(f.Menu->CalloutRectangle()->CalloutOffset(), 770 - g.left(), 1.0);
        // The arrow is no wider than the narrow target.
        EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutWidth(), 23.0f);
    }
    {
        TFixture f(QRect(770, 50, 10, 24));
        f.Menu->SetVisible(true);
        EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutWidth(), 10.0f);
    }
}

TEST(FlatMenu, SideMenusAndTallSideMenus) {
    // Right of the target when there is room, else on the left with the arrow on the right.
    TFixture f(QRect(700, 100, 80, 24));
    // Only 20 pixels remain right of the target, so the menu ends at 700 on its left.
    // CalloutPosition tells the side of the menu the arrow is on: Right here, Left for the second
    // menu, which does open on the right.
    f.Menu->SetPlacement(TCalloutPosition::Right);
    f.Menu->SetVisible(true);
    EXPECT_EQ(f.Menu->CalloutRectangle()->CalloutPosition(), TCalloutPosition::Right);
    EXPECT_EQ(f.Geometry().right() + 1, 700);
    EXPECT_EQ(f.Geometry().top(), 100);
    f.Menu->SetVisible(false);

    TFixture g(QRect(10, 100, 80, 24), 30);
    g.Menu->SetPlacement(TCalloutPosition::Right);
    g.Menu->SetVisible(true);
    EXPECT_EQ(g.Menu->CalloutRectangle()->CalloutPosition(), TCalloutPosition::Left);
    EXPECT_EQ(g.Geometry().left(), 90);
    // Taller than the window: the client height, pushed up to fit; the arrow points at the target's top.
    EXPECT_EQ(g.Geometry().height(), 600);
    EXPECT_EQ(g.Geometry().top(), 0);
    EXPECT_EQ(g.Menu->CalloutRectangle()->CalloutOffset(), 100.0f);
}

TEST(FlatMenu, SubMenusAndPresses) {
    TFixture f(QRect(100, 50, 120, 24));
    TFlatMenuItem* parent = f.Menu->GetItem(0);
    TFlatMenuItem* empty = f.Menu->GetItem(1);
    int clicks = 0;
    empty->OnClick = [&](QObject*) { ++clicks; };
    f.Menu->SetVisible(true);
    QTest::mouseClick(empty, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(empty->FlatMenu()); // nothing to open

    parent->Add(QStringLiteral("Podpozycja A"));
    parent->Add(QStringLiteral("Podpozycja B"));
    TFlatMenu* sub = parent->FlatMenu();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->Placement(), TCalloutPosition::Right);
    EXPECT_EQ(sub->PlacementTarget(), parent);
    QTest::mouseClick(parent, Qt::LeftButton);
    EXPECT_TRUE(sub->GetVisible());
    EXPECT_EQ(sub->parentWidget(), &f.Window);
    // mapTo goes up through ancestors in two steps, item to menu and menu to window; the point is
    // the item's right edge, where the sub-menu must start.
    EXPECT_EQ(sub->geometry().left(),
              f.Menu->mapTo(&f.Window, parent->mapTo(f.Menu, QPoint(parent->width(), 0))).x());
    // Each click on the parent item toggles the sub-menu; the third leaves it open for the presses
    // that follow.
    QTest::mouseClick(parent, Qt::LeftButton);
    EXPECT_FALSE(sub->GetVisible());
    QTest::mouseClick(parent, Qt::LeftButton);
    ASSERT_TRUE(sub->GetVisible());

    // A press inside the sub-menu keeps both; on the target keeps the menu.
    f.PressAt(sub->geometry().center());
    EXPECT_TRUE(sub->GetVisible());
    EXPECT_TRUE(f.Menu->GetVisible());
    f.PressAt(f.Target->geometry().center());
    EXPECT_TRUE(f.Menu->GetVisible());
    // Outside all: the top menu closes, its sub-menu with it.
    f.PressAt(QPoint(600, 500));
    EXPECT_FALSE(f.Menu->GetVisible());
    EXPECT_FALSE(sub->GetVisible());
    EXPECT_EQ(f.Window.PopupCount(), 0);

    // Escape through the window's list.
    f.Menu->SetVisible(true);
    QTest::keyClick(f.Menu, Qt::Key_Escape);
    EXPECT_FALSE(f.Menu->GetVisible());
}

TEST(FlatMenu, ArrowKeysSkipDisabledItemsWithoutWrapping) {
    TFixture f(QRect(100, 50, 120, 24), 4);
    f.Menu->GetItem(3)->setEnabled(false);
    f.Menu->SetVisible(true);
    QTest::keyClick(f.Menu, Qt::Key_Up); // none focused: the last enabled
    EXPECT_TRUE(f.Menu->GetItem(2)->hasFocus());
    QTest::keyClick(f.Menu->GetItem(2), Qt::Key_Down); // the last enabled keeps it
    EXPECT_TRUE(f.Menu->GetItem(2)->hasFocus());
    // Up from 2 has to pass over the disabled 1 and land on 0; a further Up stays there instead of
    // wrapping to the end.
    f.Menu->GetItem(1)->setEnabled(false);
    QTest::keyClick(f.Menu->GetItem(2), Qt::Key_Up);
    EXPECT_TRUE(f.Menu->GetItem(0)->hasFocus());
    QTest::keyClick(f.Menu->GetItem(0), Qt::Key_Up);
    EXPECT_TRUE(f.Menu->GetItem(0)->hasFocus());
    int clicks = 0;
    f.Menu->GetItem(0)->OnClick = [&](QObject*) { ++clicks; };
    QTest::keyClick(f.Menu->GetItem(0), Qt::Key_Return);
    QTest::keyClick(f.Menu->GetItem(0), Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    f.Menu->setFocus();
    QTest::keyClick(f.Menu, Qt::Key_Down); // none focused: the first enabled
    EXPECT_TRUE(f.Menu->GetItem(0)->hasFocus());

    TFixture e(QRect(100, 50, 120, 24), 0);
    e.Menu->SetVisible(true);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // A new key event counts as accepted, so without this the check below would pass even if the
    // menu did nothing.
    down.ignore();
    QCoreApplication::sendEvent(e.Menu, &down);
    EXPECT_TRUE(down.isAccepted()); // consumed though there is nothing to move to
}

TEST(FlatMenu, ViewportItemAndItsMark) {
    TFixture f(QRect(100, 200, 120, 24), 30);
    // The mark may be set before the menu is shown; showing uses it up, so the second opening
    // starts at the top.
    f.Menu->GetItem(25)->SetViewportPosition();
    EXPECT_EQ(f.Menu->ViewportPositionItem(), f.Menu->GetItem(25));
    f.Menu->SetVisible(true);
    EXPECT_FALSE(f.Menu->ViewportPositionItem());
    const QRect g = f.Geometry();
    const int content = g.height() - 11 - 2;
    // Item 25 ends at 26 * 24 = 624; with 363 visible the bar stands at 261, which puts that item
    // at the lower edge.
    EXPECT_EQ(f.Menu->VertScrollBox()->verticalScrollBar()->value(), 26 * 24 - content);
    f.Menu->SetVisible(false);
    EXPECT_EQ(f.Menu->VertScrollBox()->verticalScrollBar()->value(), 0);
    f.Menu->SetVisible(true);
    EXPECT_EQ(f.Menu->VertScrollBox()->verticalScrollBar()->value(), 0);

    f.Menu->GetItem(3)->SetViewportPosition();
    delete f.Menu->GetItem(3);
    EXPECT_FALSE(f.Menu->ViewportPositionItem());
    EXPECT_EQ(f.Menu->Count(), 29);
    f.Menu->Clear();
    EXPECT_EQ(f.Menu->Count(), 0);
}

TEST(FlatMenu, OwnerFreesTheMenuShownOrNot) {
    EnsureTestApp();
    TMenuWindow window;
    auto* owner = new QWidget(&window);
    window.show();
    QPointer<TFlatMenu> menu = new TFlatMenu(owner);
    menu->SetPlacementTarget(owner);
    QPointer<TFlatMenuItem> item = menu->Add(QStringLiteral("A"));
    QPointer<TFlatMenu> sub = item->FlatMenu();
    item->Add(QStringLiteral("B"));
    sub = item->FlatMenu();
    menu->SetVisible(true);
    sub->SetVisible(true);
    // Both menus are shown, so their parent is the window and not owner; Qt's deletion of children
    // alone would not free them with it.
    delete owner;
    EXPECT_FALSE(menu);
    EXPECT_FALSE(sub);

    // With neither a main window nor a target there is nowhere to show it.
    QWidget loose;
    auto* alone = new TFlatMenu(&loose);
    alone->Add(QStringLiteral("C"));
    alone->SetVisible(true);
    EXPECT_FALSE(alone->GetVisible());
    EXPECT_FALSE(alone->isVisible());
    EXPECT_FALSE(alone->parentWidget());
}

TEST(FontButtonMenu, Looks) {
    EnsureTestApp();
    TMenuWindow window;
    auto* b = new TFontButtonMenu(&window);
    b->SetText(QStringLiteral("B"));
    window.show();
    b->UpdateStyle();
    EXPECT_EQ(b->Content()->Sides(), uiplatform::sdAll);
    EXPECT_EQ(b->Content()->Stroke()->Color(), 0xFF808080u);
    // Unchecked, the stroke has a fixed colour and is not registered with ColorManager(); checking
    // the button gives it the manager's colour and registers it.
    EXPECT_FALSE(ColorManager().IsRegistered(b->Content()->Stroke()));
    b->SetIsChecked(true);
    EXPECT_EQ(b->Content()->Stroke()->Color(), ColorManager().Color());
    EXPECT_TRUE(ColorManager().IsRegistered(b->Content()->Stroke()));
    EXPECT_TRUE(ColorManager().IsRegistered(b->Caption()));
    EXPECT_FLOAT_EQ(b->Background()->Opacity(), 0.1f);
    EXPECT_EQ(b->Background()->Fill()->Color(), ColorManager().Color());
    b->SetIsChecked(false);
    EXPECT_EQ(b->Content()->Stroke()->Color(), 0xFF808080u);
    b->setEnabled(false);
    EXPECT_EQ(b->Content()->Stroke()->Color(), 0xFF808080u);
    EXPECT_EQ(b->Content()->Sides(), uiplatform::sdAll);
}

} // namespace test_flat_menu
