// A return's free-text boxes typed by the person: after the typing the box is the person's, as the saved
// settlement opened anew has it.
#include "fresh_check.h"

namespace test_fresh_free_text {

using namespace window_steps;
using namespace fresh_check;

struct FreeTextBoxes : FreshWindowTest {};

// The other information typed into a new individual return after other boxes: the text stays the person's,
// as the file opened again has it.
TEST_F(FreeTextBoxes, TheOtherInformationTypedStaysThePersons) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
    for (const auto& [box, value] : {std::pair{"id_dane", "WARSZAWA"}, std::pair{"71", "12"},
                                     std::pair{"141", "0"}, std::pair{"151", "KOWALSKI"}}) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(box)), QLatin1String(value)));
        ExpectFresh(box);
    }
    EXPECT_EQ(int(Control(QStringLiteral("151"))->DataTransferItem()->GetValueState()), int(vs_user));
}

// The free text of a return that its calculation gives a note of its own, typed alone: the text stays the
// person's on every return that keeps such a note.
TEST_F(FreeTextBoxes, TheFreeTextOfAReturnTypedStaysThePersons) {
    struct TCase {
        TRyco_2022 Return;
        const char* Box;
    };
    for (const TCase& c :
         {TCase{PIT36, "524"}, TCase{PIT36L, "176"}, TCase{PIT38, "68"}, TCase{PIT39, "52"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, c.Return));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(c.Box)), QStringLiteral("KOWALSKI")));
        ExpectFresh("typed");
        EXPECT_EQ(int(Control(QLatin1String(c.Box))->DataTransferItem()->GetValueState()), int(vs_user));
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_free_text
