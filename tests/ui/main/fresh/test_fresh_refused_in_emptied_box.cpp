// Letters typed into a computed amount box the rule empties first are refused with their finding: held off
// the box while it is just typed, the emptying leaves the text and its finding, as the settlement saved then
// and opened anew reads them back.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_refused_in_emptied_box {

struct RefusedInEmptiedBox : FreshConverterTest {};

TEST_F(RefusedInEmptiedBox, LettersKeepTheirFindingAsOpenedAnewThroughSavingAndTheNextBox) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit28.xml"));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QLatin1String("PIT-28"));
    // The housing interest relief of PIT/D, which the rule empties before it writes the annex's amount.
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("100")), QStringLiteral("abc")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    const QStringList findings = FormBoxes(Shown()).filter(QStringLiteral("poz. 100 = "));
    ASSERT_EQ(findings.size(), 1);
    EXPECT_TRUE(findings[0].contains(QStringLiteral("Niepoprawny format danych.")))
        << findings[0].toStdString();
    ExpectFresh("letters typed");
    ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QLatin1String("PIT-28"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("9")), QStringLiteral("01-01-2022")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("the next box typed");
}

} // namespace test_fresh_refused_in_emptied_box
