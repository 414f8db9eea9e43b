// The assistant's main frame in the harness's page: the left panel's width and zoom, the overview of the
// tree's groups and the borrowed messages panel of the form view.
#include "asystent_test_frame.h"

#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_controls.h"

#include "../../test_kit.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "assistant/ui/asystent_tree.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QLabel>
#include <QTest>
#include <QVariantAnimation>

namespace test_asystent_main_frame {

using namespace assistant_fixture;

// Fixture for the main frame tests. The helpers rely on MainFrame, W and Page from
// AssistantFixture, so they are valid only after SetUp. The member "use" is built before SetUp and
// destroyed after TearDown, so it covers the whole life of the page.
struct MainFrameTest : AssistantFixture {
    TUseTestBaseFrame use;
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
    }
    // Drags by exactly Dx: the press is at x = 1 and the move and release are at 1 + Dx, in the
    // splitter's own coordinates. The move is built by hand so that it carries the left button as
    // held, which is what makes it a drag.
    void DragSplitter(int Dx) {
        QWidget* s = MainFrame->LeftSplitter();
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(1, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(1 + Dx, 10), s->mapToGlobal(QPointF(1 + Dx, 10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &move);
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(1 + Dx, 10));
    }
    // Resizes the page rather than the window W. The 30 ms wait runs the event loop so that the
    // resize can be handled, but an animation it starts may still be running afterwards, so
    // callers wait for that themselves.
    void ResizePage(int Width) {
        Page->resize(Width, Page->height());
        QTest::qWait(30);
    }
    // Growing and shrinking are two separate animations, so both must have stopped before a final
    // scale can be read.
    bool Animating() const {
        return MainFrame->LeftAnimationShow()->state() == QAbstractAnimation::Running ||
               MainFrame->LeftAnimationHide()->state() == QAbstractAnimation::Running;
    }
    // A point of the window over the left panel, and one over the content.
    QPointF OverLeft() const { return QPointF(MainFrame->LeftLayout()->mapTo(W, QPoint(5, 50))); }
    // Both points are mapped to the window W, because SetMousePosition is given window coordinates
    // here.
    QPointF OverContent() const { return QPointF(MainFrame->AsystentScrollBox()->mapTo(W, QPoint(50, 50))); }
};

TEST_F(MainFrameTest, TheLeftPanelStartsAt250AndItsSplitterKeepsItWithin250To500) {
    EXPECT_EQ(MainFrame->LeftLayout()->width(), 250);
    // Each drag starts from the width the last one left: 250 + 400 = 650 is cut to 500, and 500 -
    // 1000 is raised to 250. The last drag gives 250 + 40 = 290, which shows that the overshoot
    // beyond a limit is not remembered.
    DragSplitter(400);
    EXPECT_EQ(MainFrame->LeftLayout()->width(), 500);
    DragSplitter(-1000);
    EXPECT_EQ(MainFrame->LeftLayout()->width(), 250);
    DragSplitter(40);
    EXPECT_EQ(MainFrame->LeftLayout()->width(), 290);
}

TEST_F(MainFrameTest, ANarrowWindowZoomsTheLeftPanelOutAndTheMouseOverItGrowsItBack) {
    // A topic has to be open for this test: without one the same narrow page leaves the panel at
    // full size, as the next test shows.
    TTestInternetItem* item = InternetItem(kdPod);
    item->CreateFrame(nullptr);
    auto* frame = BaseFrameOf(item);
    ASSERT_TRUE(frame);
    ASSERT_SOON(frame->isVisible());
    // Wide enough: full size, the splitter works.
    EXPECT_EQ(MainFrame->LeftScale(), 1.0);
    EXPECT_TRUE(MainFrame->LeftSplitter()->isEnabled());
    // Too narrow even for a fifth of the panel: the panel stays at 0.2 and the splitter is off.
    ResizePage(500);
    ASSERT_SOON(!W->GetLockInterface());
    EXPECT_DOUBLE_EQ(MainFrame->LeftScale(), 0.2);
    // The stop value is where a later shrink ends, which is why the panel is back at 0.2 once the
    // mouse has left it.
    EXPECT_DOUBLE_EQ(MainFrame->HideStopValue(), 0.2);
    EXPECT_FALSE(MainFrame->LeftSplitter()->isEnabled());
    EXPECT_LT(frame->property("Scale").toDouble(), 1.0);
    Picture(QStringLiteral("main-frame-narrow"), QStringLiteral("assistant"));
    // The mouse over the panel grows it to full size, holding the window's input meanwhile.
    MainFrame->SetMousePosition(OverLeft());
    EXPECT_TRUE(MainFrame->IsMouseInLeftLayout());
    EXPECT_TRUE(W->GetLockInterface());
    // The animation's end and the release of the input lock are awaited separately, since the lock
    // need not go in the same step as the animation stops.
    ASSERT_SOON(!Animating());
    EXPECT_DOUBLE_EQ(MainFrame->LeftScale(), 1.0);
    ASSERT_SOON(!W->GetLockInterface());
    // A resize under the mouse never shrinks it.
    ResizePage(480);
    EXPECT_DOUBLE_EQ(MainFrame->LeftScale(), 1.0);
    // Leaving shrinks it to where it stood.
    MainFrame->SetMousePosition(QPointF(MainFrame->mapTo(W, QPoint(MainFrame->width() - 5, 50))));
    EXPECT_FALSE(MainFrame->IsMouseInLeftLayout());
    ASSERT_SOON(!Animating());
    EXPECT_DOUBLE_EQ(MainFrame->LeftScale(), 0.2);
    ASSERT_SOON(!W->GetLockInterface());
}

TEST_F(MainFrameTest, WithoutAnOpenTopicTheMouseLeavingDoesNotShrinkThePanel) {
    ResizePage(500);
    // The page is 500 wide, the width that brought the panel down to 0.2 with a topic open. Here
    // nothing may start, so the 50 ms wait gives an unwanted animation time to show itself before
    // the check.
    MainFrame->SetMousePosition(OverContent());
    QTest::qWait(50);
    EXPECT_FALSE(Animating());
    EXPECT_DOUBLE_EQ(MainFrame->LeftScale(), 1.0);
    // Nor does it while a group menu is open.
    MainFrame->AsystentTree()->SetIsMenuOpen(true);
    MainFrame->SetMousePosition(OverLeft());
    EXPECT_FALSE(MainFrame->IsMouseInLeftLayout());
    MainFrame->AsystentTree()->SetIsMenuOpen(false);
}

TEST_F(MainFrameTest, TheOverviewLinksTheTreesGroupsAndALinkOpensItsTopic) {
    TTestInternetItem* item = InternetItem(kdPod);
    // The order matters: the controls are refreshed, the tree is rebuilt from them, and only then
    // is the overview made, because its links come from the tree's groups.
    A->UpdateControls();
    MainFrame->AsystentTree()->UpdateTree();
    MainFrame->ShowAllRootLayoutInternal();
    ASSERT_TRUE(MainFrame->RootLayout()->isVisible());
    EXPECT_EQ(MainFrame->RootLayout()->parentWidget(), MainFrame->AsystentScrollContent());
    QStringList links;
    for (uComponents::TSpeedButton* b : MainFrame->RootLayoutLinks())
        links << b->Text();
    EXPECT_TRUE(links.contains(item->TreeItemCaption().replace(QStringLiteral("\r\n"), QStringLiteral(" "))))
        << links.join(QStringLiteral(" | ")).toStdString();
    Picture(QStringLiteral("overview"), QStringLiteral("assistant"));
    uComponents::TSpeedButton* link = MainFrame->RootLayoutLinks().front();
    QTest::mouseClick(link, Qt::LeftButton);
    // The topic's frame opens some time after the click, and either kind of frame counts. Only
    // then is the overview expected to be hidden and to have let go of its group.
    ASSERT_SOON(FrameOf(item) || BaseFrameOf(item));
    EXPECT_FALSE(MainFrame->RootLayout()->isVisible());
    EXPECT_EQ(MainFrame->RootLayoutListBoxItem(), nullptr);
}

TEST_F(MainFrameTest, TheContributionsGroupHasOneLinkAndLineBreaksShowOnOneLine) {
    TListBoxInternal* list = MainFrame->AsystentTree()->ListBoxInternal();
    list->Clear();
    auto* zus = new TAsystentListViewItemInternal(list, W);
    zus->SetText(QStringLiteral("Składki ZUS / KRUS"));
    list->AddObject(zus);
    auto* child = new TAsystentListViewItemInternal(list, W);
    child->SetText(QStringLiteral("Składki"));
    // The group has a child of its own, yet the overview must show a single link with the group's
    // caption and not the child's.
    zus->AddObject(child);
    auto* income = new TAsystentListViewItemInternal(list, W);
    income->SetText(Q("Przychody w Polsce"));
    list->AddObject(income);
    auto* pit = new TAsystentListViewItemInternal(list, W);
    // The blank before the line break is kept and the break itself becomes one more blank, so the
    // link's text has two blanks before the bracket.
    pit->SetText(Q("PIT-11 podatnika \r\n(nr 1)"));
    pit->SetFormulItem(true);
    income->AddObject(pit);
    MainFrame->SetRootLayoutListBoxItem(zus);
    ASSERT_EQ(MainFrame->RootLayoutLinks().size(), 1u);
    EXPECT_EQ(MainFrame->RootLayoutLinks()[0]->Text(), QStringLiteral("Składki ZUS / KRUS"));
    MainFrame->SetRootLayoutListBoxItem(income);
    ASSERT_EQ(MainFrame->RootLayoutLinks().size(), 1u);
    EXPECT_EQ(MainFrame->RootLayoutLinks()[0]->Text(), Q("PIT-11 podatnika  (nr 1)"));
    // A rebuilt tree: the overview follows the group of the same text, or goes.
    list->Clear();
    // A new item with the old group's text: the overview must move to this object, so the match
    // goes by text and not by pointer.
    auto* again = new TAsystentListViewItemInternal(list, W);
    again->SetText(Q("Przychody w Polsce"));
    list->AddObject(again);
    MainFrame->RootLayoutUpdateFromTree();
    EXPECT_EQ(MainFrame->RootLayoutListBoxItem(), again);
    list->Clear();
    MainFrame->RootLayoutUpdateFromTree();
    EXPECT_EQ(MainFrame->RootLayoutListBoxItem(), nullptr);
    EXPECT_FALSE(MainFrame->RootLayout()->isVisible());
}

TEST_F(MainFrameTest, TheBorrowedFormMessagesPanelStaysHiddenWhenTheUserHidMessagesAndGoesBack) {
    uFormulComponents::TMessagesPanel* panel = W->MessagesPanel();
    ASSERT_TRUE(panel);
    // The parent is noted before the panel is borrowed, so that the end of the test can tell
    // whether it went back to the same place.
    QWidget* parent = panel->parentWidget();
    MainFrame->AsystentMessagesVisibleByUser = false;
    MainFrame->ShowFormulMessagePanel(false);
    // Being borrowed and being shown are separate states: the form's panel is held by the main
    // frame although the user's choice keeps the messages hidden.
    EXPECT_TRUE(MainFrame->IsFormulVisible());
    EXPECT_EQ(MainFrame->FormulMessagesPanel(), panel);
    EXPECT_TRUE(MainFrame->MessagesPanel()->isHidden());
    EXPECT_FALSE(MainFrame->MessagesVisible());
    MainFrame->HideFormulMessagePanel();
    EXPECT_FALSE(MainFrame->IsFormulVisible());
    EXPECT_EQ(MainFrame->FormulMessagesPanel(), nullptr);
    EXPECT_EQ(panel->parentWidget(), parent);
    EXPECT_FALSE(panel->AutoHeight());
}

TEST_F(MainFrameTest, MessagesAboutTotalsOutsideTheSplitOfAmountsDoNothingWhenClicked) {
    // A window that opened would be closed and noted; the watcher goes with the test.
    bool opened = false;
    QTimer watch;
    watch.setInterval(10);
    // The timer also fires inside a modal window's own event loop, so a window opened by a click
    // is closed and the click returns instead of blocking the test. The flag is declared before
    // the timer and so outlives it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            opened = true;
            m->close();
        }
    });
    watch.start();
    for (int code : {1, 2, 3, 5, 6, 7, 17, 18, 19, 21, 22, 23}) {
        TFormulMessage m;
        m.Code = code;
        MainFrame->OnFormulMessageClick(nullptr, &m);
    }
    // Gives a window that opens only after the click returned time to appear and be noted.
    QTest::qWait(50);
    EXPECT_FALSE(opened);
}

} // namespace test_asystent_main_frame
