// The person menus at the top of the tree and the group popups they open, in the harness's page.
#include "assistant_fixture.h"

#include "../../test_kit.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "kit/window_kit.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QLabel>
#include <QTest>

namespace test_asystent_menus {

using namespace assistant_fixture;

// Fixture for the menu tests. Menu() asks the tree for the container at each call instead of
// keeping a pointer, so it can also be used after a test has reopened the page.
struct MenusTest : AssistantFixture {
    TAsystentMenuContainerFrame* Menu() const { return MainFrame->AsystentTree()->Menu(); }
    // The open popup window (none while none is shown).
    static TMenuForm* OpenMenu() {
        // The list also holds windows that are hidden, since popups are kept and reused, so
        // visibility decides which one is open.
        for (TMenuForm* f : TMenuForm::MenuForms())
            if (f->isVisible()) return f;
        return nullptr;
    }
    // Clicks a row of the person menu and waits for its popup to be open at full height.
    TMenuForm* ClickRow(QPushButton* Row) {
        // The press is 10 from the left edge, which on the spouses' combined rows falls on the
        // taxpayer's side.
        QTest::mouseClick(Row, Qt::LeftButton, {}, QPoint(10, Row->height() / 2));
        TMenuForm* f = nullptr;
        // A popup is visible before it has its full height, so both are awaited, for up to 3
        // seconds. If none appears, the expectation fails and the result is null, which is why
        // callers assert the returned form before using it.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return (f = OpenMenu()) && f->height() == int(f->OrgHeight()); }, 3000));
        return f;
    }
    // FrameIndex must be below the number of frames in the form: 0 is the only or left frame, 1
    // the right one. A missing button fails the test but returns only from this helper, not from
    // the caller.
    static void ClickTopic(TMenuForm* Form, size_t FrameIndex, TMenuID Id) {
        QPushButton* b = Form->MenuFrameList()[FrameIndex]->ButtonOf(Id);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, b->height() / 2));
    }
};

TEST_F(MenusTest, OneTaxpayerHasTheTaxpayersMenuOpenAndOnePersonOpenAtATime) {
    TAsystentMenuFrame* pod = Menu()->AsystentMenuFrame1();
    TAsystentMenuFrame* mal = Menu()->AsystentMenuFrame2();
    EXPECT_TRUE(pod->Expanded());
    EXPECT_FALSE(mal->Expanded());
    EXPECT_TRUE(Menu()->LayoutPodatnikMalzonek()->isHidden());
    EXPECT_EQ(pod->btnUlgiOdliczenia()->text(), Q("Odliczenia i ulgi"));
    EXPECT_EQ(MainFrame->AsystentTree()->MenuRow()->height(), Menu()->height() + 1);
    QTest::mouseClick(mal->SpeedButton1(), Qt::LeftButton);
    // Opening one person closes the other, each with its own animation, so the heights are read
    // only after both have stopped.
    ASSERT_SOON(!pod->AnimationRunning() && !mal->AnimationRunning());
    EXPECT_TRUE(mal->Expanded());
    EXPECT_FALSE(pod->Expanded());
    EXPECT_TRUE(pod->btnPrzychodyWPolsce()->parentWidget()->isHidden());
    // The open person takes the full height and the closed one only its header.
    EXPECT_EQ(Menu()->height(), int(mal->FullHeight() + pod->HeaderHeight()));
    Picture(QStringLiteral("menu-spouse-open"), QStringLiteral("assistant"));
}

TEST_F(MenusTest, TheDeductionsPopupOpensATopicAndShowsItCheckedTheNextTime) {
    TMenuForm* f = ClickRow(Menu()->AsystentMenuFrame1()->btnUlgiOdliczenia());
    ASSERT_TRUE(f);
    ASSERT_EQ(f->MenuFrameList().size(), 1u);
    TCustomMenuFrame* frame = f->MenuFrameList()[0];
    EXPECT_EQ(frame->lCaption()->text(), Q("Odliczenia i ulgi podatnika"));
    QStringList rows;
    for (const TMenuItemInternal& i : frame->MenuItems())
        rows << i.c;
    EXPECT_EQ(rows.size(), 12);
    // The indexes count from 0, so these are the third and the eighth row. value() gives an empty
    // string when the list is too short, so a missing row fails the comparison without a crash.
    EXPECT_EQ(rows.value(2), Q("Odliczenie internetu"));
    EXPECT_EQ(rows.value(7), Q("Ulga na dzieci"));
    EXPECT_TRUE(frame->CheckedItems().empty());
    // "+" only where the person already has the topic.
    EXPECT_TRUE(frame->ButtonOf(odlicz_darowizny)->CornerButton()->isHidden());
    Picture(QStringLiteral("menu-deductions"), QStringLiteral("assistant"));
    kit::Picture(f, QStringLiteral("assistant"), QStringLiteral("menu-deductions-popup"));

    ClickTopic(f, 0, odlicz_internet);
    // Waits for both results of the click, the popup gone and the item added, before the item is
    // read by its index.
    ASSERT_SOON(!f->isVisible() && Internet(kdPod)->Count() == 1);
    TAsystentItem* item = Internet(kdPod)->Item(0);
    EXPECT_TRUE(item->AsystentFrame());
    EXPECT_FALSE(MainFrame->RootLayout()->isVisible()) << "an open topic takes the overview's place";

    // The second time the row is pressed; a click opens the same item instead of adding one.
    TMenuForm* again = ClickRow(Menu()->AsystentMenuFrame1()->btnUlgiOdliczenia());
    // The window is the same one as before, so the frame pointer taken at the first showing is
    // still good for the checks below.
    ASSERT_EQ(again, f) << "the same frame classes reuse their window";
    EXPECT_EQ(frame->CheckedItems(), TMenuItemIDDynArray{odlicz_internet});
    EXPECT_TRUE(frame->ButtonOf(odlicz_internet)->isChecked());
    ClickTopic(again, 0, odlicz_internet);
    ASSERT_SOON(!again->isVisible());
    // The wait lets a late addition show up; the count and the item's pointer then prove that the
    // existing item was used.
    QTest::qWait(20);
    EXPECT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_EQ(Internet(kdPod)->Item(0), item);
}

// A topic of one item the person has already, its frame closed: the row opens that item's frame.
TEST_F(MenusTest, TheRowOfATopicAlreadyThereOpensItsItem) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_TRUE(item);
    // Only the frame goes; the item stays in its list, so the row has something to reopen and the
    // count must remain 1.
    item->DestroyFrame();
    A->UpdateControls();
    ASSERT_FALSE(item->AsystentFrame());
    TMenuForm* f = ClickRow(Menu()->AsystentMenuFrame1()->btnUlgiOdliczenia());
    ASSERT_TRUE(f);
    ClickTopic(f, 0, odlicz_internet);
    ASSERT_SOON(item->AsystentFrame());
    EXPECT_EQ(Internet(kdPod)->Count(), 1);
}

TEST_F(MenusTest, ARowWithoutATopicClosesThePopupAndOpensNothing) {
    TMenuForm* f = ClickRow(Menu()->AsystentMenuFrame1()->btnPrzychodyWPolsce());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->MenuFrameList()[0]->lCaption()->text(), Q("Przychody w Polsce podatnika"));
    kit::Picture(f, QStringLiteral("assistant"), QStringLiteral("menu-income-popup"));
    ClickTopic(f, 0, przych_DochodyDzieci);
    ASSERT_SOON(!f->isVisible());
    QTest::qWait(20);
    EXPECT_TRUE(A->AsystentFrameList.empty());
    // The flag has to be cleared even when no topic opens, because the main frame does not notice
    // the mouse over the left panel while it is set.
    EXPECT_FALSE(MainFrame->AsystentTree()->IsMenuOpen());
}

TEST_F(MenusTest, SpousesGetTwoFramesSideBySideAndTheCombinedRowsSplitByThePress) {
    ASSERT_TRUE(Reopen(rrMalzonkowOsobno));
    EXPECT_FALSE(Menu()->LayoutPodatnikMalzonek()->isHidden());
    EXPECT_TRUE(Menu()->AsystentMenuFrame1()->isHidden());
    QPushButton* row = Menu()->btnPrzychodyWPolsce();
    // A press in the middle strip counts as the taxpayer's for a group...
    TMenuForm* f = ClickRow(row);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->MenuFrameList().size(), 2u);
    TCustomMenuFrame* left = f->MenuFrameList()[0];
    TCustomMenuFrame* right = f->MenuFrameList()[1];
    EXPECT_EQ(left->Kogo(), kdPod);
    EXPECT_EQ(right->Kogo(), kdMal);
    // The shared title is shown once, in the left frame, while both frames carry their own caption
    // with the person.
    EXPECT_FALSE(left->lCaption()->isHidden());
    EXPECT_EQ(left->lCaption()->text(), Q("Przychody w Polsce"));
    EXPECT_EQ(left->lMultiCaption()->text(), Q("Podatnika"));
    EXPECT_TRUE(right->lCaption()->isHidden());
    EXPECT_EQ(right->lMultiCaption()->text(), Q("Małżonka"));
    EXPECT_EQ(right->x(), left->width());
    EXPECT_EQ(f->width(), left->width() + right->width());
    kit::Picture(f, QStringLiteral("assistant"), QStringLiteral("menu-income-spouses"));
    // Closed before the next click, since OpenMenu returns the first visible popup and would
    // otherwise find this one.
    f->close();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
    // A press in the middle belongs to neither person, so it is recorded as kdUndef; the press 5
    // from the right edge further down gives kdMal.
    EXPECT_EQ(Menu()->PressedKogo(), kdUndef);
    ASSERT_SOON(OpenMenu());
    OpenMenu()->close();
    // ... but opens no identification data.
    QPushButton* dane = Menu()->btnDaneIdentyfikacyjne();
    QTest::mouseClick(dane, Qt::LeftButton, {}, QPoint(dane->width() / 2, dane->height() / 2));
    QTest::qWait(20);
    EXPECT_TRUE(A->AsystentFrameList.empty());
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
    EXPECT_EQ(Menu()->PressedKogo(), kdMal);
    ASSERT_SOON(OpenMenu());
    OpenMenu()->close();
}

TEST_F(MenusTest, TheIncomeMenuNearTheScreensBottomTurnsWideAndMovesUp) {
    // The override is static and outlives the test. It is set before the click, because the popup
    // is placed while opening, and put back to 0 before the first assertion, so that a failure
    // cannot leave it set for later tests.
    TMenuForm::ScreenHeightOverride() = 700;
    QPushButton* row = Menu()->AsystentMenuFrame1()->btnPrzychodyWPolsce();
    TMenuForm* f = ClickRow(row);
    TMenuForm::ScreenHeightOverride() = 0;
    ASSERT_TRUE(f);
    TCustomMenuFrame* frame = f->MenuFrameList()[0];
    EXPECT_TRUE(frame->WideMode());
    EXPECT_EQ(frame->height(), int(std::lround(frame->WideModeHeight())));
    // With a screen height of 700 the popup's bottom edge may be at 660 at the lowest.
    EXPECT_LE(f->y() + f->height(), 700 - 40);
    kit::Picture(f, QStringLiteral("assistant"), QStringLiteral("menu-income-wide"));
    f->close();
    // The next showing starts narrow again.
    f = ClickRow(row);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->MenuFrameList()[0]->WideMode());
    f->close();
}

TEST_F(MenusTest, APITRAttachedToAPIT11DoesNotCheckTheStandaloneRow) {
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    // The attached PIT-R goes to the PIT-11 at index 0, so it needs the one added just before.
    // Only the PIT-11 row may then be checked, and nothing for the spouse.
    ASSERT_TRUE(Engine()->DodajPITRdoPIT11(kogo_podatnika, 0));
    A->UpdateControls();
    MainFrame->AsystentTree()->UpdateTree();
    TAsystentMenuFrame* pod = Menu()->AsystentMenuFrame1();
    EXPECT_EQ(pod->CheckedIds(kdPod), TMenuItemIDDynArray{przych_PIT11_29});
    EXPECT_TRUE(pod->CheckedIds(kdMal).empty());
    ASSERT_TRUE(Engine()->DodajPITR(kogo_podatnika));
    A->UpdateControls();
    MainFrame->AsystentTree()->UpdateTree();
    // The ids are read again after the standalone PIT-R was added and the tree updated. The search
    // asks only that its row is among them, whatever their order.
    const TMenuItemIDDynArray ids = pod->CheckedIds(kdPod);
    EXPECT_NE(std::find(ids.begin(), ids.end(), przych_PITR), ids.end());
    // The PIT-11 row now has its "+".
    TMenuForm* f = ClickRow(pod->btnPrzychodyWPolsce());
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->MenuFrameList()[0]->ButtonOf(przych_PIT11_29)->CornerButton()->isHidden());
    f->close();
}

TEST(CornerButtonTest, AHintOfBlanksMakesNoPopupAndAHintOpensAfterHalfASecond) {
    TCornerButton b;
    b.SetHint(QStringLiteral("   "));
    // The timer exists only while there is a hint to show: blanks alone create none, and an empty
    // hint removes the one that was there. The delay is checked by the timer's interval, without
    // waiting for it.
    EXPECT_EQ(b.HintTimer(), nullptr);
    b.SetHint(QStringLiteral("Dodaj"));
    ASSERT_TRUE(b.HintTimer());
    EXPECT_EQ(b.HintTimer()->interval(), 500);
    EXPECT_EQ(b.HintLabel()->text(), QStringLiteral(" Dodaj "));
    b.SetHint(QString());
    EXPECT_EQ(b.HintTimer(), nullptr);
}

} // namespace test_asystent_menus
