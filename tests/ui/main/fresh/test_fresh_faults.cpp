// Sequences of commands after which the window's settlement differed from the same one opened anew: each
// now ends as a fresh calculation does.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_faults {

struct FreshFaults : FreshWindowTest {
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
};

TEST_F(FreshFaults, AnAmountTypedAndUndoneLeavesTheCalculatedChoicesAsAFreshCalculation) {
    ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
    ExpectFresh("opened");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("112")), QStringLiteral("85000")));
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ExpectFresh("undone");
}

} // namespace test_fresh_faults
