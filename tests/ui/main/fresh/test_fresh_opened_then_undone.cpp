// A saved settlement opened and an addition to it undone: the window is what its text gives opened anew,
// though the file read holds boxes against their rules (the year of the return emptied, the spouse's boxes of
// a return without a spouse), whose rules ran again when the window asked for every finding.
#include "fresh_check.h"

namespace test_fresh_opened_then_undone {

using namespace window_steps;
using namespace fresh_check;

struct OpenedThenUndone : FreshWindowTest {};

TEST_F(OpenedThenUndone, AnAdditionUndoneGivesBackTheSettlementAsItWasOpened) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("timeout-separate-pit36-spouse-boxes.xml"));
    ASSERT_SOON_LONG(Shown());
    ExpectFresh("opened");
    const size_t before = r()->AllPITFormulList().size();
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-36"), QStringLiteral("PIT/O")));
    ASSERT_EQ(r()->AllPITFormulList().size(), before + 1);
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_EQ(r()->AllPITFormulList().size(), before);
    ExpectFresh("undone");
}

} // namespace test_fresh_opened_then_undone
