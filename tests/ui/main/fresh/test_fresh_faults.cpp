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

// The person's address typed into the return, then a form added: the person's record keeps the parts as the
// person's, as the file opened again has them.
TEST_F(FreshFaults, AFormAddedLeavesTheAddressTypedIntoTheReturnAsThePersons) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(r()->AllPITFormulList().front()));
    ASSERT_SOON_LONG(Shown());
    for (const auto& [box, value] : {std::pair{"16", "MAZOWIECKIE"}, std::pair{"17", "WARSZAWA"}})
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(box)), QLatin1String(value)));
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ExpectFresh("added");
}

} // namespace test_fresh_faults
