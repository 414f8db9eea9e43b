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
    ASSERT_NO_FATAL_FAILURE(AddAnnexAndUndoFresh(QStringLiteral("PIT-36"), QStringLiteral("PIT/O")));
}

} // namespace test_fresh_opened_then_undone
