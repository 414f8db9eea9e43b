// Sequences of commands after which the window's settlement differed from the same one opened anew: each
// now ends as a fresh calculation does.
#include "fresh_check.h"

#include <map>

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_faults {

struct FreshFaults : FreshWindowTest {};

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

// A form added and the addition undone: the views of the forms the undo takes away go while their forms
// still are, and no view is left on a form other than the one it was made for.
struct ViewsOutliveNoForm : FreshFaults {
    struct TMade {
        TPITFormul* Form;
        TPITFormul* Owner;
    };
    std::map<TWidokStronFormularzy*, std::vector<TMade>> made;
    QStringList faults;
    // A form is still the one a view was made for when the settlement holds it under the same owner.
    QString Gone(const std::vector<TMade>& Forms) const {
        const auto& all = r()->AllPITFormulList();
        for (const TMade& m : Forms)
            if (std::find(all.begin(), all.end(), m.Form) == all.end() || m.Form->OwnerFormul() != m.Owner)
                return QStringLiteral("a view holds a form freed under it");
        return {};
    }
    void Watch() {
        for (IWidokStronFormularzy* i : core()->WidokStronFormularzyList()) {
            auto* v = dynamic_cast<TWidokStronFormularzy*>(i);
            if (!v || made.count(v)) continue;
            for (uFormulComponents::TFormularz* f : v->Formularze())
                made[v].push_back({f->PITFormul(), f->PITFormul()->OwnerFormul()});
            v->OnDestroy().Add(
                [this, v](void*) {
                    if (QString g = Gone(made[v]); !g.isEmpty()) faults << g + QStringLiteral(" (destroyed)");
                    made.erase(v);
                },
                this);
        }
    }
    void ExpectViewsOnTheirForms(const char* After) {
        for (const auto& [v, forms] : made)
            if (QString g = Gone(forms); !g.isEmpty()) faults << g + QStringLiteral(" (kept)");
        EXPECT_EQ(faults.join(u'|').toStdString(), "") << After;
    }
};

TEST_F(ViewsOutliveNoForm, AFormAddedThenUndoneAndRedoneLeavesEveryViewOnALiveForm) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_SOON_LONG(w->ActivePageView() && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ASSERT_SOON_LONG(r()->AllPITFormulList().size() == 2 && !w->GetLockInterface());
    Watch();
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ASSERT_EQ(r()->AllPITFormulList().size(), 1u);
    ExpectViewsOnTheirForms("undone");
    ExpectFresh("undone");
    Watch();
    ASSERT_NO_FATAL_FAILURE(Menu("miPrzywroc"));
    ASSERT_EQ(r()->AllPITFormulList().size(), 2u);
    ExpectViewsOnTheirForms("redone");
    ExpectFresh("redone");
}

} // namespace test_fresh_faults

// Faults of undo and of a change of kind.
#include "ui/formview/forms_tree_item.h"

namespace test_fresh_faults_undo_kind {

using namespace window_steps;
using namespace fresh_check;

struct UndoKindFaults : FreshConverterTest {};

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

// A form deleted and the deletion undone, and a change of kind and back undone: the findings shown are those
// of the settlement gone back to.
TEST_F(UndoKindFaults, UndoLeavesTheFindingsOfTheSettlementItGoesBackTo) {
    struct TCase {
        const char* Start;   // a corpus file, empty: a new individual settlement
        const char* Deleted; // the row of the form deleted, empty: the kind changed and back
    };
    for (const TCase& c : {TCase{"family-pit36-business.xml", "PIT/IP"},
                           TCase{"kind-taxpayer-pit37.xml", "PIT-37"}, TCase{"", ""}}) {
        SCOPED_TRACE(*c.Start ? c.Start : "new");
        ASSERT_NO_FATAL_FAILURE(OpenStart(c.Start));
        ExpectFresh("opened");
        if (*c.Deleted) {
            ASSERT_NO_FATAL_FAILURE(DeleteRow(QLatin1String(c.Deleted)));
        } else {
            ASSERT_NO_FATAL_FAILURE(Menu("miOsobno"));
            ASSERT_NO_FATAL_FAILURE(Menu("miIndywidualne"));
        }
        ExpectFresh("changed");
        ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
        ExpectFresh("undone");
        FreeWindows();
        TCore::Finalize();
    }
}

// A tax office typed into a new payment slip: the slip's second line, which the office's text empties, has
// the state a fresh calculation gives it.
TEST_F(UndoKindFaults, AnOfficeTypedIntoANewSlipLeavesItsSecondLineAsAFreshCalculation) {
    ASSERT_NO_FATAL_FAILURE(OpenStart("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(
        AddAnnexThroughRow(QStringLiteral("DSF-1"), QStringLiteral("Przelew podatkowy (1x2 odc.)")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("01")), QStringLiteral("KOWALSKI")));
    ExpectFresh("typed");
}

// A calculated amount emptied by the person, then the box its return takes it into: the return's box has the
// state a fresh calculation gives it.
TEST_F(UndoKindFaults, AnAmountEmptiedLeavesTheBoxesCalculatedFromItAsAFreshCalculation) {
    ASSERT_NO_FATAL_FAILURE(OpenStart("family-pit36l.xml"));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-OP")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("PIT-OP"));
    ExpectFresh("added");
    kit::Click(Row(QStringLiteral("PIT/DS")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("PIT/DS"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("D.26")), QString()));
    ExpectFresh("emptied");
}

} // namespace test_fresh_faults_undo_kind

namespace test_fresh_faults_typing {

using test_fresh_faults::FreshFaults;

// The address of a PIT-RBS (an enterprise in inheritance) is not the person's: typed, it stays out of the
// person's record, and so it does when the file is read back.
TEST_F(FreshFaults, AnAddressTypedIntoAPITRBSStaysOutOfThePersonsRecord) {
    ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-RB/PIT-RBS")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption.contains(QStringLiteral("RB")));
    // The titles are struck out by the form's variant only, not in the view.
    for (const auto& [title, struck] : {std::pair{"PITRB", true}, std::pair{"PITRBS", false}}) {
        auto item = Shown()->DataTransferForm()->FindItemByAnalytic(
            QStringLiteral("PITRB.Skreslenie%1.Logiczny").arg(QLatin1String(title)));
        ASSERT_TRUE(item) << title;
        item->SetAsBool(struck);
    }
    r()->Calculate();
    core()->UpdateControls();
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("17")), QStringLiteral("WARSZAWA")));
    ExpectFresh("typed");
}

} // namespace test_fresh_faults_typing

namespace test_fresh_faults_deletion {

// A committed settlement opened in a window, and its forms deleted through their rows of the tree.
struct FreshDeletion : test_fresh_faults::FreshFaults {
    void OpenFile(const char* Name) {
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(Name));
        ExpectFresh("opened");
    }
    void Delete(const char* Row) {
        TFormulTreeViewItem* row = nullptr;
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == QLatin1String(Row)) row = i;
        ASSERT_TRUE(row) << Row;
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        const size_t before = r()->AllPITFormulList().size();
        if (!row->PITFormul()->IsNew()) AnswerNextBox(QStringLiteral("Tak"));
        kit::Click(row->DeleteButton()->Button());
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() < before && !w->GetLockInterface()) << Row;
        ExpectFresh(Row);
    }
};

// The spouse's name on the return of a single parent is not synchronised: read back, it does not reach the
// person's record either, which keeps the name of the PIT/O when the forms are deleted.
TEST_F(FreshDeletion, ANameReadBackWhereItIsNotSynchronisedStaysOutOfThePersonsRecord) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("kind-single-parent-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(Delete("PIT/O"));
    ASSERT_NO_FATAL_FAILURE(Delete("PIT-37"));
}

// The business income of PIT-36 the deleted PIT/Z gave is emptied, as a fresh calculation leaves it: the
// rule's own earlier result is no amount the user typed.
TEST_F(FreshDeletion, TheBusinessIncomeOfADeletedPITZIsEmptied) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("family-pit36-business.xml"));
    ASSERT_NO_FATAL_FAILURE(Delete("PIT/Z"));
}

// An undo that builds the settlement's data anew keeps the window's switches of the findings: the person's
// missing identifier is asked for as before the deletion, as in the settlement opened anew.
TEST_F(FreshDeletion, AnUndoneDeletionKeepsTheWindowsSwitchesOfTheFindings) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("kind-taxpayer-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(Delete("PIT-37"));
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ASSERT_SOON_LONG(r()->AllPITFormulList().size() > 1 && !w->GetLockInterface());
    ExpectFresh("undone");
}

// The spouse's identifier on the taxpayer's own return of spouses settling separately is not synchronised:
// read back, it stays out of the spouse's record, which the spouse's deleted return left empty.
TEST_F(FreshDeletion, AnIdentifierReadBackWhereItIsNotSynchronisedStaysOutOfTheSpousesRecord) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("kind-spouses-separately-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(Delete("PIT-37"));
    ASSERT_NO_FATAL_FAILURE(Delete("PIT-11(29) (przychody z Polski)"));
}

} // namespace test_fresh_faults_deletion
// Annexes deleted one after another: the findings of the return that ask for an annex come back.
namespace test_fresh_faults_deleted_annexes {

using namespace window_steps;
using namespace fresh_check;

struct DeletedAnnexFaults : test_fresh_faults_undo_kind::UndoKindFaults {};

TEST_F(DeletedAnnexFaults, TheLastPITODeletedBringsBackTheFindingsThatAskForIt) {
    for (const char* first : {"PIT/D", "PIT-28/B"}) {
        SCOPED_TRACE(first);
        ASSERT_NO_FATAL_FAILURE(OpenStart("family-pit28.xml"));
        ASSERT_NO_FATAL_FAILURE(DeleteRow(QLatin1String(first)));
        ExpectFresh("first deleted");
        ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT/O")));
        ExpectFresh("PIT/O deleted");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_faults_deleted_annexes
