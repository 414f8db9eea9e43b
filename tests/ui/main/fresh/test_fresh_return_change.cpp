// A person's return changed between PIT-37 and PIT-36 through the forms tree's add menu, and a return added
// beside the other spouse's: the window's settlement is what the same text gives opened anew.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_return_change {

struct FreshReturnChange : FreshConverterTest {
    // The person's return, by its caption, once the change has been made.
    bool HasReturn(const char* Caption, TKogoDanePIT Kogo) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->Kogo() == Kogo && !f->OwnerFormul() && f->FormulName().Caption == QLatin1String(Caption))
                return true;
        return false;
    }
};

// The row of the return the person has turns it into the other one: the new return keeps its boxes (it
// shares the calculation's form with the one it replaces), and back again.
TEST_F(FreshReturnChange, TheRowOfTheReturnThePersonHasChangesItAsAFreshCalculation) {
    struct TCase {
        TDataTransfer_RodzajRozliczenia Kind;
        bool Spouse;
    };
    for (const TCase& c : {TCase{rrPodatnika, false}, TCase{rrMalzonkowOsobno, true}}) {
        SCOPED_TRACE(c.Spouse ? "spouse" : "taxpayer");
        const TKogoDanePIT kogo = c.Spouse ? kogo_malzonka : kogo_podatnika;
        ASSERT_NO_FATAL_FAILURE(Open(c.Kind, PIT37));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-37"), c.Spouse));
        ASSERT_SOON_LONG(HasReturn("PIT-36", kogo) && !HasReturn("PIT-37", kogo) && !w->GetLockInterface());
        ExpectFresh("to PIT-36");
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-36"), c.Spouse));
        ASSERT_SOON_LONG(HasReturn("PIT-37", kogo) && !HasReturn("PIT-36", kogo) && !w->GetLockInterface());
        ExpectFresh("back to PIT-37");
        FreeWindows();
        TCore::Finalize();
    }
}

// Spouses settling separately: which of the two returns' choices of the child relief's refund is followed
// does not depend on which return was made first, which the file does not keep.
TEST_F(FreshReturnChange, TheSpousesNewReturnFollowsTheRefundChoiceAsAFreshCalculation) {
    StartCore();
    w = NewWindow();
    QFile f(QStringLiteral(RYCO_FRESH_SEEDS_DIR "/family-pit36-business.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    core()->SetRozliczenie(TRozliczenie_2022::Recreate(core(), QString::fromUtf8(f.readAll())));
    r()->Calculate();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NO_FATAL_FAILURE(Menu("miOsobno"));
    ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
    ExpectFresh("separately");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-37"), true));
    ASSERT_SOON_LONG(HasReturn("PIT-37", kogo_malzonka) && !w->GetLockInterface());
    ExpectFresh("added");
}

} // namespace test_fresh_return_change
