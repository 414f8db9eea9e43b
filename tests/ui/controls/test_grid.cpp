/*
 * Checks that the grid keeps its grey stripes, selection bar and popup menu in step with
 * scrolling, clicks and keys. The fixture builds a bare view in which row n starts at n * 20 and
 * turns a row number into a point to click. The tests send Qt events to the grid or its viewport
 * and read back the stripe and bar rectangles, which makes the fixture's sizes part of the
 * expected numbers.
 */
#include "ui/controls/grid.h"
#include "ui/controls/popups.h"
#include "ui_test_app.h"

#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace test_grid {

// Ten rows of 20 in a view 100 high.
struct TGridFixture {
    TGridInternal Grid;
    TGridFixture() {
        Grid.AlternatingRowBackground = true;
        // Frame, header and scroll bars would take room from the 200 x 100, and the view would no
        // longer hold exactly five rows.
        Grid.setFrameShape(QFrame::NoFrame);
        Grid.horizontalHeader()->hide();
        Grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid.setColumnCount(1);
        Grid.SetRowHeight(20);
        Grid.SetRowCount(10);
        Grid.resize(200, 100);
        Grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Grid));
        // The value is the height of the view, not the 200 that all ten rows take.
        EXPECT_EQ(Grid.ContentHeight(), 100);
    }
    std::vector<double> GreyTops() const {
        std::vector<double> r;
        for (const auto& s : Grid.AltRowList())
            r.push_back(s->BoundsRect().top());
        return r;
    }
    // The middle of the row in view coordinates: row 4 gives 4 * 20 + 10 = 90, less the scrolled
    // distance.
    QPoint RowPoint(int Row) const { return QPoint(20, Row * 20 + 10 - Grid.ViewportPositionY()); }
};

TEST(Grid, EverySecondRowIsGreyAndScrollsWithTheView) {
    EnsureTestApp();
    TGridFixture f;
    f.Grid.ReLayout();
    EXPECT_EQ(f.GreyTops(), (std::vector<double>{20, 60, 100, 140, 180}));
    // Row index 1 would land at 20 - 40 = -20 and drops out of the list, while index 3 moves from
    // 60 to 20.
    f.Grid.SetViewportPositionY(40);
    ASSERT_EQ(f.Grid.ViewportPositionY(), 40);
    // Row 2 is above the view now; the others moved up by 40.
    EXPECT_EQ(f.GreyTops(), (std::vector<double>{20, 60, 100, 140}));
    f.Grid.AlternatingRowBackground = false;
    f.Grid.ReLayout();
    EXPECT_TRUE(f.GreyTops().empty());
}

TEST(Grid, SelectionIsAValidRowOrNone) {
    EnsureTestApp();
    TGridFixture f;
    // Three rows fill 60 of the 100, which leaves empty space for the click at 90.
    f.Grid.SetRowCount(3);
    int changes = 0, doubles = 0;
    f.Grid.OnSelChanged = [&](QObject*) { ++changes; };
    f.Grid.OnDblClick = [&](QObject*) { ++doubles; };
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, {}, f.RowPoint(1));
    EXPECT_EQ(f.Grid.Selected(), 1);
    EXPECT_TRUE(f.Grid.SelectionInternal()->Visible());
    EXPECT_EQ(f.Grid.SelectionInternal()->BoundsRect(), QRectF(0, 20, 200, 20));
    EXPECT_GE(changes, 1);
    QTest::mouseDClick(f.Grid.viewport(), Qt::LeftButton, {}, f.RowPoint(1));
    EXPECT_EQ(doubles, 1);
    // Below the last row: no selection, no bar, no double click.
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, {}, QPoint(20, 90));
    EXPECT_EQ(f.Grid.Selected(), -1);
    EXPECT_FALSE(f.Grid.SelectionInternal()->Visible());
    QTest::mouseDClick(f.Grid.viewport(), Qt::LeftButton, {}, QPoint(20, 90));
    EXPECT_EQ(doubles, 1);

    f.Grid.SetSelected(2);
    QTest::keyClick(&f.Grid, Qt::Key_Up);
    EXPECT_EQ(f.Grid.Selected(), 1);
    EXPECT_EQ(f.Grid.SelectionInternal()->BoundsRect().top(), 20);
    f.Grid.SetSelected(2);
    // Row 2 no longer exists with two rows, so the selection is dropped and not moved to row 1.
    f.Grid.SetRowCount(2);
    EXPECT_EQ(f.Grid.Selected(), -1);
    EXPECT_FALSE(f.Grid.SelectionInternal()->Visible());
}

TEST(Grid, PressOpensItsMenuAtThePointer) {
    EnsureTestApp();
    TGridFixture f;
    TPopupMenuInternal menu;
    menu.Menu()->addAction(QStringLiteral("Usuń"));
    f.Grid.SetPopupMenuInternal(&menu);
    bool open = false;
    QPoint at;
    // The timer is started before the click, because the click returns only after the menu is
    // closed.
    QTimer::singleShot(50, [&] {
        open = menu.IsOpen();
        at = menu.Menu()->pos();
        menu.Menu()->close();
    });
    // A simulated click does not move the real pointer, and the checks compare with
    // QCursor::pos().
    QCursor::setPos(f.Grid.viewport()->mapToGlobal(f.RowPoint(4)));
    QTest::mouseClick(f.Grid.viewport(), Qt::LeftButton, {}, f.RowPoint(4));
    EXPECT_TRUE(open);
    EXPECT_EQ(f.Grid.Selected(), 4);
    EXPECT_EQ(f.Grid.DataGridLastClickMousePos(), QCursor::pos());
    EXPECT_LE((at - QCursor::pos()).manhattanLength(), 2);
    // The menu is destroyed before the fixture, so the grid must let go of it first.
    f.Grid.SetPopupMenuInternal(nullptr);
}

} // namespace test_grid
