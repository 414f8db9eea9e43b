// Value states after a change of kind, a split and an undo: the window holds each box as the saved
// settlement opened anew does.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_states_after_kind_commands {

struct StatesAfterKindCommands : FreshConverterTest {
    using FreshConverterTest::Toggle;
    void Toggle(const char* Symbol) { ASSERT_NO_FATAL_FAILURE(Toggle(Control(QLatin1String(Symbol)))); }
    // Whether the settlement holds an annex of the caption of the person.
    bool HoldsOf(const QString& Caption, TKogoDanePIT Kogo) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == Caption && f->Kogo() == Kogo) return true;
        return false;
    }
    // Moves an annex to the other person's return its move menu offers.
    void MoveTo(const QString& Annex, TKogoDanePIT Kogo, const QString& Return) {
        ASSERT_NO_FATAL_FAILURE(ClickMoveMenuRow(Annex, Kogo, Return));
        // The move rebuilds the annex's row, and the menu with it.
        const TKogoDanePIT other = Kogo == kogo_podatnika ? kogo_malzonka : kogo_podatnika;
        ASSERT_SOON_LONG(!w->GetLockInterface() && HoldsOf(Annex, other)) << Diagnose();
    }
};

// The office a joint return is addressed to is the person's marked for it: typed into the return, it goes
// to the person and the return shows it back as its rule's result, as the file opened anew does.
TEST_F(StatesAfterKindCommands, AnOfficeTypedIntoAJointReturnIsTheRulesResult) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-taxpayer-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miRazem", "jointly"));
    ASSERT_SOON_LONG(Shown());
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("9")), QStringLiteral("WARSZAWA")));
    EXPECT_EQ(Value(Shown(), QStringLiteral("9")).toStdString(), "WARSZAWA");
    ExpectFresh("typed");
}

// The spouse's PIT/D, moved to her return, goes with her in a split. The state the split leaves for an undo
// is the taxpayer's settlement as the window shows it, calculated as it is: an edit undone comes back to it.
TEST_F(StatesAfterKindCommands, AnEditUndoneAfterASplitGoesBackToTheSettlementTheSplitShowed) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-separately-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(
        AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D"), kogo_podatnika));
    ASSERT_NO_FATAL_FAILURE(MoveTo(QStringLiteral("PIT/D"), kogo_podatnika, QStringLiteral("PIT-37")));
    ExpectFresh("moved");
    const size_t windows = Core->MainFormList().size();
    ASSERT_NO_FATAL_FAILURE(Menu("miRozlaczRozliczenieMalzonkow"));
    ASSERT_SOON_LONG(Core->MainFormList().size() > windows && !w->GetLockInterface());
    auto* spouse = dynamic_cast<uMainForm::TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(spouse && spouse != w);
    spouse->RozliczenieCore()->Rozliczenie()->ResetModified();
    delete spouse;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ExpectFresh("split");
    const QStringList split = Boxes(r());
    ASSERT_SOON_LONG(Shown());
    ASSERT_NO_FATAL_FAILURE(Toggle("156_2"));
    ExpectFresh("ticked");
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
    EXPECT_EQ(Boxes(r()).join(u'\n').toStdString(), split.join(u'\n').toStdString());
}

} // namespace test_fresh_states_after_kind_commands
