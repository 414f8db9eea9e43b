// A filing purpose ticked by the person on a PIT-DZ's annex, while the first PIT-DZ holds none: the window
// holds the annex's purpose as the saved settlement opened anew does.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_annex_purpose_tick {

struct AnnexPurposeTick : FreshConverterTest {};

TEST_F(AnnexPurposeTick, TheAnnexsPurposeIsAsTheFileOpenedAnewHasIt) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-DZ")));
    ASSERT_SOON_LONG(Holds("PIT-DZ") && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-DZ"), QStringLiteral("PIT-DZ zał")));
    ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("7_1"))));
    ExpectFresh("ticked");
}

} // namespace test_fresh_annex_purpose_tick
