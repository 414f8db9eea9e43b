// The crossings-out of an ORD-ZU's subject ticked by the person while no identifier is typed: the window
// reports on them what the saved settlement opened anew reports, whichever was ticked first.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_ordzu_crossing {

struct OrdZuCrossing : FreshWindowTest {};

TEST_F(OrdZuCrossing, BothCrossingsOutWithoutAnIdentifierAreReportedAsOpenedAnew) {
    for (const auto& order : {std::pair{"skr.1/1", "skr.1/2"}, std::pair{"skr.1/2", "skr.1/1"}}) {
        SCOPED_TRACE(order.first);
        ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("ORD-ZU")));
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QLatin1String(order.first))));
        ExpectFresh("one ticked");
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QLatin1String(order.second))));
        ExpectFresh("both ticked");
        // Another box typed releases the last tick.
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("13")), QStringLiteral("00-001")));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ExpectFresh("another box typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_ordzu_crossing
