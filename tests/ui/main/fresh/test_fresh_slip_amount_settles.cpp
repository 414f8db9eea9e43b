// A payment slip whose amount the program both fills and reports on: read back by an undo equal to what the
// program gives, a different amount typed into it is held, and the calculation settles.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_slip_amount_settles {

struct SlipsSettle : FreshConverterTest {
    const QString TwoPart = QStringLiteral("Przelew podatkowy (1x2 odc.)");
};

// The file's PIT/BR makes the slip filler report on the slip's amount. Without the undo the filler is the
// amount's writer before it reports; with it, only its reader and reporter, and the typed amount kept the
// filler writing it forever.
TEST_F(SlipsSettle, AnAmountTypedIntoASlipReadBackByAnUndoEndsTheCalculation) {
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "after an undo" : "no undo");
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-36"), TwoPart));
        ExpectFresh("added");
        if (undone) {
            // The row of the foreign income shows its country on a second line.
            ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT/ZG\r\nTekst 9")));
            ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
        }
        ASSERT_NO_FATAL_FAILURE(ShowRow(TwoPart, kogo_podatnika));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("05")), QStringLiteral("760")));
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_slip_amount_settles
