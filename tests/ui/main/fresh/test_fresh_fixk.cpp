// Boxes the calculation corrects or caps, and findings of boxes typed wrong: after a command they are those a
// fresh calculation of the saved settlement gives.
#include "fresh_check.h"

#include "transfer/converter/konwerter_zestawu.h"
#include "ui/formview/forms_tree_item.h"

namespace test_fresh_fixk {

using namespace window_steps;
using namespace fresh_check;

struct CorrectedBoxes : FreshWindowTest {
    static void SetUpTestSuite() {
        FreshWindowTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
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
    // The row of a form of the person, by the row's text.
    TFormulTreeViewItem* Row(const QString& Text, TKogoDanePIT Kogo) {
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == Text && i->PITFormul()->Kogo() == Kogo)
                return i;
        return nullptr;
    }
    void AddAnnex(const QString& Form, TKogoDanePIT Kogo, const QString& Annex) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Form, Kogo);
        ASSERT_TRUE(row) << Form.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(row->AddButton()->isVisible() && !w->FormulTree()->TreeView()->IsTimersEnabled());
        QTest::qWait(20);
        ClickByPlace(row->AddButton()->Button());
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        ASSERT_SOON_LONG(m->IsOpen());
        TFormulMenuItem* item = MenuRow(m, Annex);
        ASSERT_TRUE(item) << Annex.toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(item));
        ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == Annex && !w->GetLockInterface());
    }
    void DeleteRow(const QString& Text, TKogoDanePIT Kogo) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Text, Kogo);
        ASSERT_TRUE(row) << Text.toStdString();
        const size_t before = r()->AllPITFormulList().size();
        if (!row->PITFormul()->IsNew()) AnswerNextBox(QStringLiteral("Tak"));
        kit::Click(row->DeleteButton()->Button());
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() < before && !w->GetLockInterface() &&
                         !w->FormulTree()->DeleteItemTimer()->isActive());
    }
};

// A total of the spouse's PIT/D typed over: the deduction the return takes from it, capped there, stays the
// calculation's in the file read back, whose values are held as typed while it is calculated the first time.
TEST_F(CorrectedBoxes, ADeductionOfAPITDCappedInTheReturnStaysCalculated) {
    ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowOsobno, PIT37));
    ASSERT_NO_FATAL_FAILURE(AddAnnex(QStringLiteral("PIT-37"), kogo_malzonka, QStringLiteral("PIT/D")));
    ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT-37"), kogo_podatnika));
    ExpectFresh("deleted");
    kit::Click(Row(QStringLiteral("PIT/D"), kogo_malzonka));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("PIT/D"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("5")), QString()));
    ExpectFresh("emptied");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("29")), QStringLiteral("9999999,99")));
    ExpectFresh("typed");
}

// A text that is no amount typed into an amount keeps its finding through a change of kind and back: the
// copy into the settlement of the other kind carries the finding with the text, as the file read back does.
TEST_F(CorrectedBoxes, AnAmountTypedWrongKeepsItsFindingThroughAChangeOfKind) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(Menu("miOsobno"));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("62")), QStringLiteral("abc")));
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(Menu("miRazem"));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("jointly");
    ASSERT_NO_FATAL_FAILURE(Menu("miOsobno"));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("back");
}

} // namespace test_fresh_fixk
