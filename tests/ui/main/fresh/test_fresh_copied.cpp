// Findings of the set and value states of boxes a form copies from its return: after a command they are
// those a fresh calculation of the saved settlement gives.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

namespace test_fresh_copied {

using namespace window_steps;
using namespace fresh_check;

struct CopiedFromTheReturn : FreshConverterTest {};

// The add menu's PIT-37 row of a settlement with a PIT-37 changes it into a PIT-36: the return keeps its
// calculation, and the set's finding that asked for a return goes.
TEST_F(CopiedFromTheReturn, APIT37ChangedIntoAPIT36IsCalculatedAsAFreshOne) {
    for (const char* start : {"", "family-information-forms.xml"}) {
        SCOPED_TRACE(*start ? start : "new");
        ASSERT_NO_FATAL_FAILURE(OpenStart(start));
        ExpectFresh("opened");
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-37")));
        ASSERT_SOON_LONG(Holds("PIT-36") && !Holds("PIT-37") && !w->GetLockInterface());
        ExpectFresh("changed");
        FreeWindows();
        TCore::Finalize();
    }
}

// A PIT-11 added for the taxpayer of spouses settling separately, whose spouse has one: the taxpayer's forms
// of a kind come before the spouse's, as the file opened again has them.
TEST_F(CopiedFromTheReturn, AFormAddedForTheTaxpayerComesBeforeTheSpousesOfItsKind) {
    ASSERT_NO_FATAL_FAILURE(OpenStart("kind-spouses-separately-pit37.xml"));
    ExpectFresh("opened");
    ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
    const size_t before = r()->AllPITFormulList().size();
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ASSERT_SOON_LONG(r()->AllPITFormulList().size() > before && !w->GetLockInterface());
    ExpectFresh("added");
}

// An annex added and the addition undone: the annex goes with the state that had it, and the boxes it copied
// from its return go with it.
TEST_F(CopiedFromTheReturn, AnAnnexAddedAndUndoneGoesAway) {
    struct TCase {
        const char* Start; // a corpus file, empty: a new individual settlement
        const char* Form;
        const char* Annex;
    };
    for (const TCase& c :
         {TCase{"", "PIT-37", "PIT/O"},
          TCase{"family-pit38-pit39.xml", "DSF-1", "Przelew podatkowy (1x2 odc.)"},
          TCase{"family-information-forms.xml", "PIT-11(29) (przychody z Polski)", "PIT-R(21)"}}) {
        SCOPED_TRACE(c.Annex);
        ASSERT_NO_FATAL_FAILURE(OpenStart(c.Start));
        const size_t before = r()->AllPITFormulList().size();
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QLatin1String(c.Form), QLatin1String(c.Annex)));
        ExpectFresh("added");
        ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
        EXPECT_EQ(r()->AllPITFormulList().size(), before);
        ExpectFresh("undone");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_copied
