// Letters typed into a computed amount box are refused and leave it empty, with nothing reckoned from them;
// a 0 typed after them is typed: the box is calculated again, in the window as in the settlement opened
// anew.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_rejected_then_zero {

struct RejectedThenZero : FreshWindowTest {};

TEST_F(RejectedThenZero, AZeroTypedAfterRefusedLettersIsCalculatedAsOpenedAnew) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit28.xml"));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT/D"), kogo_podatnika));
    for (const auto& [typed, value] : {std::pair{"abc", ""}, std::pair{"0", "0"}}) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("20")), QLatin1String(typed)));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        EXPECT_EQ(Value(Shown(), QStringLiteral("20")).toStdString(), value) << typed;
        ExpectFresh(typed);
    }
}

} // namespace test_fresh_rejected_then_zero
