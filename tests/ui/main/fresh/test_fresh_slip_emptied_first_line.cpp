// A slip's pair of lines in a new settlement: the first line's rule gives nothing, so typed over it goes back
// to empty; the second line typed then stays as typed, without a finding, as the file opened anew has it.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_slip_emptied_first_line {

struct EmptiedFirstLine : FreshWindowTest {};

TEST_F(EmptiedFirstLine, LeavesTheSecondLineJustTypedWithoutAFinding) {
    for (const auto& [first, second] : {std::pair{"07", "08"}, std::pair{"01", "02"}}) {
        SCOPED_TRACE(first);
        ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
        ASSERT_NO_FATAL_FAILURE(
            AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("Przelew podatkowy (1x2 odc.)")));
        ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("Przelew podatkowy (1x2 odc.)"), kogo_podatnika));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(first)), QStringLiteral("WARSZAWA")));
        ExpectFresh("first typed");
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(second)), QStringLiteral("JAN")));
        EXPECT_EQ(Value(Shown(), QLatin1String(second)).toStdString(), "JAN");
        ExpectFresh("second typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_slip_emptied_first_line
