// The tax office typed into the spouses' joint return goes to the record of the person whose office the joint
// return names, as the person's own value: saved, closed and opened again, the window holds the settlement
// the file gives opened anew, the office still the person's.
#include "fresh_check.h"

#include "transfer/year/person_view.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_joint_office_reopened {

struct JointOffice : FreshConverterTest {
    // A person's tax office as the settlement saves it in the person's block.
    IDataTransferItem* Office(TKogoDanePIT Kogo) const {
        TIntfPtr<IPodatnik> p = r()->CustomDataTransferSet()->GetPodatnik(Kogo);
        return p ? p->GetUrzadSkarbowy().Get() : nullptr;
    }
    void ExpectTypedOffice(TKogoDanePIT Kogo, const char* After) {
        IDataTransferItem* office = Office(Kogo);
        ASSERT_TRUE(office) << After;
        EXPECT_EQ(office->GetAsString().toStdString(), "KOWALSKI") << After;
        EXPECT_EQ(int(office->GetValueState()), int(vs_user)) << After;
    }
};

// The office typed into the joint PIT-36's box 9: without a person's office named for the joint return the
// box is synchronised with the taxpayer's; named (the kind made joint names the taxpayer's, or the spouse's
// named instead), the typed office goes to that person's record. Undone and redone, then saved and opened
// again, the office is the person's and the window the file opened anew.
TEST_F(JointOffice, AnOfficeTypedIntoTheJointReturnStaysThePersonsThroughUndoAndReopening) {
    struct TCase {
        const char* File;
        const char* Added;  // a return of the taxpayer's own added first, whose office the file also holds
        bool Join;          // the kind made joint by the menu
        TKogoDanePIT Named; // the person whose office the joint return names
    };
    for (const TCase c : {TCase{"kind-spouses-jointly-pit36.xml", nullptr, false, kogo_podatnika},
                          TCase{"family-pit36-business.xml", nullptr, true, kogo_podatnika},
                          TCase{"family-pit36-business.xml", "PIT-28", true, kogo_podatnika},
                          TCase{"family-pit36-business.xml", "PIT-28", true, kogo_malzonka}}) {
        SCOPED_TRACE(std::string(c.File) + (c.Added ? std::string(" + ") + c.Added : std::string()) +
                     (c.Named == kogo_malzonka ? " (the spouse's office named)" : ""));
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(c.File));
        if (c.Added) {
            ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QLatin1String(c.Added)));
            ASSERT_SOON_LONG(Holds(c.Added) && !w->GetLockInterface());
        }
        if (c.Join) {
            ASSERT_NO_FATAL_FAILURE(Menu("miRazem"));
            ASSERT_SOON_LONG(!w->GetLockInterface() && r()->RodzajRozliczenia() == rrMalzonkowRazem);
        }
        if (c.Named == kogo_malzonka) {
            // As the summary names it: the spouse's office instead of the taxpayer's.
            IDataTransferSet* set = r()->CustomDataTransferSet();
            set->GetPodatnik(kogo_podatnika)->GetWykazTenUrzad()->SetAsBool(false);
            set->GetPodatnik(kogo_malzonka)->GetWykazTenUrzad()->SetAsBool(true);
            r()->Calculate();
            core()->UpdateControls();
            ExpectFresh("the spouse's office named");
        }
        ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-36"), kogo_podatnika));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("9")), QStringLiteral("KOWALSKI")));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ExpectFresh("typed");
        ExpectTypedOffice(c.Named, "typed");
        ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
        ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miPrzywroc", "redone"));
        ExpectTypedOffice(c.Named, "redone");
        ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        ExpectTypedOffice(c.Named, "opened again");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_joint_office_reopened
