// Findings of a return's person boxes: after a command a box lists the findings a fresh calculation of the
// saved settlement lists, in the same order.
#include "fresh_check.h"

#include "transfer/converter/konwerter_zestawu.h"
#include "ui/formview/forms_tree_item.h"

namespace test_fresh_fixj {

using namespace window_steps;
using namespace fresh_check;

struct PersonBoxFindings : FreshWindowTest {
    static void SetUpTestSuite() {
        FreshWindowTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
    // A committed settlement of the corpus opened in a window.
    void OpenFile(const char* Name) {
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
    // Deletes the form of the last visible row of the text through its delete button, confirming.
    void DeleteLastRow(const QString& Text) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = nullptr;
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == Text) row = i;
        ASSERT_TRUE(row) << Text.toStdString();
        const size_t before = r()->AllPITFormulList().size();
        AnswerNextBox(QStringLiteral("Tak"));
        kit::Click(row->DeleteButton()->Button());
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() < before && !w->GetLockInterface() &&
                         !w->FormulTree()->DeleteItemTimer()->isActive());
    }
};

// A box given findings by more than one check (its own, its section's limit, the spouse-data check of the
// person pair) lists them in one order, whichever of the checks ran first after the typing.
TEST_F(PersonBoxFindings, ABoxTypedListsItsFindingsInTheOrderOfAFreshCalculation) {
    struct TCase {
        const char* Start;
        const char* Deleted; // the row of a form deleted first, empty: none
        const char* Box;
    };
    for (const TCase& c : {TCase{"kind-taxpayer-pit37.xml", "", "110"},
                           TCase{"kind-spouses-separately-pit37.xml", "PIT-37", "58"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(OpenFile(c.Start));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        if (*c.Deleted) {
            ASSERT_NO_FATAL_FAILURE(DeleteLastRow(QLatin1String(c.Deleted)));
        }
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(c.Box)), QStringLiteral("9999999,99")));
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

// The other information typed into a new individual return after other boxes: the text stays the person's,
// as the file opened again has it.
TEST_F(PersonBoxFindings, TheOtherInformationTypedStaysThePersons) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
    for (const auto& [box, value] : {std::pair{"id_dane", "WARSZAWA"}, std::pair{"71", "12"},
                                     std::pair{"141", "0"}, std::pair{"151", "KOWALSKI"}}) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(box)), QLatin1String(value)));
        ExpectFresh(box);
    }
    EXPECT_EQ(int(Control(QStringLiteral("151"))->DataTransferItem()->GetValueState()), int(vs_user));
}

// The free text of a return that its calculation gives a note of its own, typed alone: the text stays the
// person's on every return that keeps such a note.
TEST_F(PersonBoxFindings, TheFreeTextOfAReturnTypedStaysThePersons) {
    struct TCase {
        TRyco_2022 Return;
        const char* Box;
    };
    for (const TCase& c :
         {TCase{PIT36, "524"}, TCase{PIT36L, "176"}, TCase{PIT38, "68"}, TCase{PIT39, "52"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, c.Return));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(c.Box)), QStringLiteral("KOWALSKI")));
        ExpectFresh("typed");
        EXPECT_EQ(int(Control(QLatin1String(c.Box))->DataTransferItem()->GetValueState()), int(vs_user));
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_fixj
