// Findings of the set and value states of boxes a form copies from its return: after a command they are
// those a fresh calculation of the saved settlement gives.
#include "fresh_check.h"

#include "transfer/converter/konwerter_zestawu.h"
#include "ui/formview/forms_tree_item.h"

namespace test_fresh_fixd {

using namespace window_steps;
using namespace fresh_check;

struct CopiedFromTheReturn : FreshWindowTest {
    static void SetUpTestSuite() {
        FreshWindowTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
    // A committed settlement of the corpus opened in a window, or a new individual one with its PIT-37.
    void OpenStart(const char* Name) {
        if (!*Name) return Open(rrPodatnika, PIT37);
        StartCore();
        w = NewWindow();
        QFile f(QStringLiteral(RYCO_FRESH_SEEDS_DIR "/") + QLatin1String(Name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Name;
        core()->SetRozliczenie(TRozliczenie_2022::Recreate(core(), QString::fromUtf8(f.readAll())));
        r()->Calculate();
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Adds an annex through the add button of its form's row.
    void AddAnnex(const QString& Form, const QString& Annex) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = nullptr;
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == Form) row = i;
        ASSERT_TRUE(row) << Form.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(row->AddButton()->isVisible() && !w->FormulTree()->TreeView()->IsTimersEnabled());
        ClickByPlace(row->AddButton()->Button());
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        ASSERT_SOON_LONG(m->IsOpen());
        TFormulMenuItem* item = MenuRow(m, Annex);
        ASSERT_TRUE(item) << Annex.toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(item));
        ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == Annex && !w->GetLockInterface());
    }
    bool Holds(const char* Caption) {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QLatin1String(Caption)) return true;
        return false;
    }
};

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
        ASSERT_NO_FATAL_FAILURE(AddAnnex(QLatin1String(c.Form), QLatin1String(c.Annex)));
        ExpectFresh("added");
        ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
        EXPECT_EQ(r()->AllPITFormulList().size(), before);
        ExpectFresh("undone");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_fixd
