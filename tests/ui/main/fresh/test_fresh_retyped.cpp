// A box typed wrong, then typed again with a readable text of the value it already holds.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_retyped {

struct RetypedBoxes : FreshWindowTest {};

// A PIT-16A's box typed "abc" and then "0": the finding of the unread text goes, as the file read back has
// it.
TEST_F(RetypedBoxes, AReadableTextOfTheValueABoxHoldsTakesTheUnreadTextsFindingAway) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-16A")));
    ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("13")), QStringLiteral("abc")));
    ExpectFresh("abc");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("13")), QStringLiteral("0")));
    ExpectFresh("0");
}

} // namespace test_fresh_retyped
