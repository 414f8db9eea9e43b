// Findings that hang on a form's place among the annexes of its kind or on the address of its return: after
// a command they are those a fresh calculation of the saved settlement gives.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"

namespace test_fresh_place_address {

using namespace window_steps;
using namespace fresh_check;

struct PlaceAndAddress : FreshConverterTest {
    // Adds an annex through the add button of its form's row, by the menu row's text.
    void AddAnnex(const QString& Form, const QString& Annex) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Form);
        ASSERT_TRUE(row) << Form.toStdString();
        const size_t before = r()->AllPITFormulList().size();
        kit::Click(row);
        ASSERT_SOON_LONG(row->AddButton()->isVisible() && !w->FormulTree()->TreeView()->IsTimersEnabled());
        QTest::qWait(20);
        ClickByPlace(row->AddButton()->Button());
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        ASSERT_SOON_LONG(m->IsOpen());
        TFormulMenuItem* item = MenuRow(m, Annex);
        ASSERT_TRUE(item) << Annex.toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(item));
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() > before && !w->GetLockInterface());
    }
};

// A bad-debt annex added after the last one: the list's sums the earlier annex held go from it silently, as
// a fresh calculation finds nothing there to take away.
TEST_F(PlaceAndAddress, AnAnnexAddedAfterTheLastTakesItsSumsAwayWithoutAFinding) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
    ExpectFresh("opened");
    ASSERT_NO_FATAL_FAILURE(AddAnnex(QStringLiteral("PIT-36"), QStringLiteral("PIT/WZ kolejny")));
    ExpectFresh("added");
}

// A slip added to a return and another annex added and undone: the slip's payer box agrees with the return's
// address, as it does opened anew.
TEST_F(PlaceAndAddress, AnUndoLeavesTheSlipsPayerAgreeingWithTheReturn) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-statements.xml"));
    ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT-RB/PIT-RBS")));
    ASSERT_NO_FATAL_FAILURE(
        AddAnnex(QStringLiteral("PIT-37"), QStringLiteral("Przelew podatkowy (1x2 odc.)")));
    ExpectFresh("slip added");
    ASSERT_NO_FATAL_FAILURE(AddAnnex(QStringLiteral("PIT-DZ"), QStringLiteral("UPO")));
    ExpectFresh("annex added");
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ExpectFresh("undone");
}

} // namespace test_fresh_place_address
