// The names and date of birth typed into a later PIT/O of a person are that annex's own: they reach no
// record of the person, typed or read back from the saved text.
#include "fresh_check.h"

#include "transfer/year/person_view.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_later_pito_personal_data {

struct TTyped {
    const char* Box;
    const char* Text;
};

struct PersonalDataOnALaterPITO : FreshWindowTest, ::testing::WithParamInterface<TTyped> {};

// A PIT/O, an ORD-ZU and a second PIT/O of a single parent; the second PIT/O's box typed into.
TEST_P(PersonalDataOnALaterPITO, StaysTheAnnexsOwnInTheSavedText) {
    ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O")));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("ORD-ZU")));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O kolejny"), {},
                                               QStringLiteral("PIT/O")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(GetParam().Box)), QLatin1String(GetParam().Text)));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_EQ(Value(Shown(), QLatin1String(GetParam().Box)).toStdString(), GetParam().Text);
    ExpectFresh("typed");
}

INSTANTIATE_TEST_SUITE_P(Boxes, PersonalDataOnALaterPITO,
                         ::testing::Values(TTyped{"5", "KOWALSKI"}, TTyped{"6", "JAN"},
                                           TTyped{"7", "14-05-1944"}));

} // namespace test_fresh_later_pito_personal_data
