// A tick on a joint PIT/O's box that its partner box follows, given and taken back: the partner holds what
// the ticked box holds, in the window as in the settlement saved then and opened anew.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_partner_tick_cleared {

struct PartnerTickCleared : FreshConverterTest {};

TEST_F(PartnerTickCleared, ATickTakenBackLeavesThePartnerAsOpenedAnew) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-jointly-pit36.xml"));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT/O"), kogo_podatnika));
    for (const char* after : {"ticked", "taken back"}) {
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("39d"))));
        ExpectFresh(after);
    }
}

} // namespace test_fresh_partner_tick_cleared
