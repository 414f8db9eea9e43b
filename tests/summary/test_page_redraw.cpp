// The form pages come back drawn after every road that rebuilds the forms tree: each view of the window is
// brought up from its tab with the mouse and its pages must show a rendered background, not blank paper.
#include "../ui/main/kind_commands_fixture.h"
#include "../ui/main/page_drawn_helpers.h"

#include "summary/summary_page.h"

namespace test_page_redraw {

using page_drawn_helpers::EveryTabDrawn;

struct PageRedraw : KindCommands {
    static void SetUpTestSuite() {
        KindCommands::SetUpTestSuite();
        RegisterPodsumowanieClasses();
    }
    void ClickMenu(TMainForm* W, const char* Item) {
        ASSERT_TRUE(W->MenuBarClickByItemID(W->MenuItem(QLatin1String(Item))->ID())) << Item;
    }
};

TEST_F(PageRedraw, AfterTheSummaryAKindChangeShowsEveryFormDrawn) {
    TMainForm* w = Start();
    Open(w, rrPodatnika);
    w->resize(1400, 900);
    EveryTabDrawn(w, "start");
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    ASSERT_SOON(w->GetPodsumowanieVisible());
    QTest::qWait(300); // the summary's workers under way
    QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
    ASSERT_SOON(!w->GetPodsumowanieVisible());
    EveryTabDrawn(w, "back_from_summary");
    ClickMenu(w, "miRozliczenieMalzonkowOsobno");
    ASSERT_SOON(int(Settlement(w)->RodzajRozliczenia()) == 4);
    EveryTabDrawn(w, "separately");
    ClickMenu(w, "miRozliczenieIndywidualne");
    ASSERT_SOON(int(Settlement(w)->RodzajRozliczenia()) == 1);
    EveryTabDrawn(w, "individual");
    delete w;
}

} // namespace test_page_redraw
