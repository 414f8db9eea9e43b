// Annexes added to a return and the step undone: the findings and states of the annexes the undo leaves are
// those a fresh calculation gives them.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"

namespace test_fresh_annexes {

using namespace window_steps;
using namespace fresh_check;

struct AnnexFaults : FreshWindowTest {};

// The first annex of its kind added to a return, and the addition undone: the annex goes with it, as the
// state gone back to lists none of that kind; redone, it comes back.
TEST_F(AnnexFaults, AnUndoneAdditionOfTheFirstAnnexOfItsKindTakesItAway) {
    struct TCase {
        const char* Start;   // a corpus file, empty: a new settlement of a single parent
        const char* Deleted; // a form deleted first, or empty
        const char* Annex;
    };
    for (const TCase& c : {TCase{"", "", "Przelew podatkowy (1 odc.)"}, TCase{"", "", "PIT/D"},
                           TCase{"family-statements.xml", "PIT-RB/PIT-RBS", "PIT/D"}}) {
        SCOPED_TRACE(std::string(*c.Start ? c.Start : "new") + " " + c.Annex);
        if (*c.Start) {
            ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(c.Start));
        } else {
            ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
        }
        if (*c.Deleted) {
            ASSERT_NO_FATAL_FAILURE(DeleteRow(QLatin1String(c.Deleted)));
        }
        ExpectFresh("opened");
        const size_t before = r()->AllPITFormulList().size();
        ASSERT_NO_FATAL_FAILURE(AddAnnexAndUndoFresh(QStringLiteral("PIT-37"), QLatin1String(c.Annex)));
        ASSERT_NO_FATAL_FAILURE(Menu("miPrzywroc"));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        EXPECT_EQ(r()->AllPITFormulList().size(), before + 1);
        ExpectFresh("redone");
        FreeWindows();
        TCore::Finalize();
    }
}

// A PIT/D deleted, alone or with its return: the other return's boxes that the annex gives their amounts no
// longer say they have it, as the settlement opened anew does not.
TEST_F(AnnexFaults, ADeletedPITDTakesAwayTheFindingsThatItGivesTheAmounts) {
    struct TCase {
        TDataTransfer_RodzajRozliczenia Kind;
        const char* Deleted; // the row deleted after the PIT/D was added
    };
    for (const TCase& c : {TCase{rrMalzonkowRazem, "PIT/D"}, TCase{rrMalzonkowOsobno, "PIT-37"}}) {
        SCOPED_TRACE(c.Deleted);
        ASSERT_NO_FATAL_FAILURE(Open(c.Kind, PIT37));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D")));
        ExpectFresh("added");
        ASSERT_NO_FATAL_FAILURE(DeleteRow(QLatin1String(c.Deleted)));
        ExpectFresh("deleted");
        FreeWindows();
        TCore::Finalize();
    }
}

// A slip of one part changed for one of two parts through the add menu: the new slip is a slip of its own,
// not the old one's data, which goes with the old slip.
TEST_F(AnnexFaults, ASlipChangedForTheOtherKindKeepsItsOwnData) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-single-parent-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT/O")));
    ASSERT_NO_FATAL_FAILURE(
        AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("Przelew podatkowy (1 odc.)")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(
        AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("Przelew podatkowy (1x2 odc.)")));
    ExpectFresh("changed");
    TPITFormul* slip = Shown();
    ASSERT_TRUE(slip);
    const TIntfPtr<IDataTransferItem> office =
        slip->DataTransferForm()->FindItemByAnalytic(QStringLiteral("USPW.USPW_US1.Tekst"));
    ASSERT_TRUE(office);
    EXPECT_TRUE(office->GetEnabled());
}

} // namespace test_fresh_annexes
