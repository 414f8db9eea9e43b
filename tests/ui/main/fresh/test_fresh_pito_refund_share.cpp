// The refunds of PIT-40A/11A the split hands to the PIT-36/37 are taken over by the benefit-return box of the
// return's first PIT/O only while that annex is no. 1: with another number typed into it, the calculation
// ends and the window is the settlement opened anew.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_pito_refund_share {

struct RefundShare : FreshWindowTest {};

TEST_F(RefundShare, AFirstPITONumberedOtherwiseTakesNoShareAndTheCalculationEnds) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-information-forms.xml"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("4")), QStringLiteral("3")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_EQ(Value(Shown(), QStringLiteral("4")).toStdString(), "3");
    ExpectFresh("numbered 3");
}

} // namespace test_fresh_pito_refund_share
