// The shares of a PIT/D total split between the spouses follow the share a person has just typed. A share
// whose typed text the box refused ("abc" after a 0) is read back with a short lock, as every box is whose
// saved value the first calculation would change; it was not just typed: a total typed after it keeps the
// shares as they are (the finding asks the person to update them), in the window as in the settlement opened
// anew.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_pitd_shares_read {

struct TCase {
    const char* File;   // the settlement opened
    const char* Return; // the row of the return whose PIT/D is shown
    const char* Share;  // the spouse's share typed into
    const char* Total;  // the total typed after it
};

struct PITDSharesRead : FreshWindowTest, ::testing::WithParamInterface<TCase> {};

TEST_P(PITDSharesRead, ATotalTypedAfterARefusedShareKeepsTheSharesAsOpenedAnew) {
    const TCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenStart(c.File, rrMalzonkowRazem));
    if (!*c.File)
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QLatin1String(c.Return), QStringLiteral("PIT/D")));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT/D"), kogo_podatnika));
    for (const auto& [box, typed] :
         {std::pair{c.Share, "0"}, std::pair{c.Share, "abc"}, std::pair{c.Total, "3000"}}) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(box)), QLatin1String(typed)));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ExpectFresh(typed);
    }
}

// The interest relief of a PIT-28's PIT/D (shares 15 and 16 of total 12), and the PIT-37's spouses jointly
// (shares 34 and 35 of total 28).
INSTANTIATE_TEST_SUITE_P(Shares, PITDSharesRead,
                         ::testing::Values(TCase{"family-pit28.xml", "PIT-28", "16", "12"},
                                           TCase{"", "PIT-37", "34", "28"}));

} // namespace test_fresh_pitd_shares_read
