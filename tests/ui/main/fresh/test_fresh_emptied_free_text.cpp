// A return's free text emptied by the person: the empty box stays the person's, as the saved settlement
// opened anew has it, since whose a box is decides who writes it next.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_emptied_free_text {

struct EmptiedFreeText : FreshWindowTest {};

// The PIT-39's other information the file gives as the calculation's, emptied.
TEST_F(EmptiedFreeText, TheOtherInformationOfAFileEmptiedStaysThePersons) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-39"), kogo_podatnika));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("52")), QString()));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_EQ(Value(Shown(), QStringLiteral("52")).toStdString(), "");
    ExpectFresh("emptied");
    EXPECT_EQ(int(Box(Shown(), QStringLiteral("52"))->GetValueState()), int(vs_user));
}

// The free text of every return that keeps a note of its calculation, typed and emptied again.
TEST_F(EmptiedFreeText, TheFreeTextTypedAndEmptiedStaysThePersonsOnEveryReturn) {
    struct TCase {
        TRyco_2022 Return;
        const char* Box;
    };
    for (const TCase& c : {TCase{PIT37, "151"}, TCase{PIT36, "524"}, TCase{PIT36L, "176"}, TCase{PIT38, "68"},
                           TCase{PIT39, "52"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, c.Return));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(c.Box)), QStringLiteral("KOWALSKI")));
        ExpectFresh("typed");
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(c.Box)), QString()));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ExpectFresh("emptied");
        EXPECT_EQ(int(Control(QLatin1String(c.Box))->DataTransferItem()->GetValueState()), int(vs_user));
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_emptied_free_text
