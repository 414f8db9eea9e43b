// Boxes the calculation corrects or caps, and findings of boxes typed wrong: after a command they are those a
// fresh calculation of the saved settlement gives.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

namespace test_fresh_corrected {

using namespace window_steps;
using namespace fresh_check;

struct CorrectedBoxes : FreshConverterTest {};

// A total of the spouse's PIT/D typed over: the deduction the return takes from it, capped there, stays the
// calculation's in the file read back, whose values are held as typed while it is calculated the first time.
TEST_F(CorrectedBoxes, ADeductionOfAPITDCappedInTheReturnStaysCalculated) {
    ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowOsobno, PIT37));
    ASSERT_NO_FATAL_FAILURE(
        AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D"), kogo_malzonka));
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
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(Menu("miOsobno"));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("62")), QStringLiteral("abc")));
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miRazem", "jointly"));
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miOsobno", "back"));
}

} // namespace test_fresh_corrected
