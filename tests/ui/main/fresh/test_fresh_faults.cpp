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

// Faults of undo and of a change of kind.
#include "transfer/converter/konwerter_zestawu.h"

namespace test_fresh_faults_undo_kind {

using namespace window_steps;
using namespace fresh_check;

struct UndoKindFaults : FreshWindowTest {
    static void SetUpTestSuite() {
        FreshWindowTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
};

// Spouses settling separately and back: the return is the one it started from.
TEST_F(UndoKindFaults, AChangeOfKindAndBackGivesTheReturnItStartedFrom) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    const QStringList before = FormBoxes(r()->AllPITFormulList().front());
    ASSERT_NO_FATAL_FAILURE(Menu("miOsobno"));
    ASSERT_EQ(int(r()->RodzajRozliczenia()), int(rrMalzonkowOsobno));
    ExpectFresh("separately");
    ASSERT_NO_FATAL_FAILURE(Menu("miIndywidualne"));
    ASSERT_EQ(int(r()->RodzajRozliczenia()), int(rrPodatnika));
    ExpectFresh("back");
    EXPECT_EQ(FormBoxes(r()->AllPITFormulList().front()).join(u'\n').toStdString(),
              before.join(u'\n').toStdString());
}

} // namespace test_fresh_faults_undo_kind
