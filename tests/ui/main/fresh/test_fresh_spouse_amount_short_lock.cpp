// A spouse's amount typed into a return that has no spouse, equal to what the box computes: it counts as the
// person's entry while its short lock lives, so the spouse-data finding stays until another box is typed, and
// the window is then the settlement opened anew with the same edit in progress.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_spouse_amount_short_lock {

struct SpouseAmountShortLock : FreshWindowTest {
    bool Reported(const char* Box) {
        IDataTransferItem* item = Control(QLatin1String(Box))->DataTransferItem();
        for (int e = 0; e < item->ErrorCount(); ++e)
            if (item->GetError(e)->GetText().startsWith(QStringLiteral("Wpisano dane małżonka w poz. ") +
                                                        QLatin1String(Box)))
                return true;
        return false;
    }
};

TEST_F(SpouseAmountShortLock, TheFindingStaysWhileTheLockLivesAndGoesWithIt) {
    ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
    ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("112")), QStringLiteral("3000")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    const QString computed = GetItemValueText(Control(QStringLiteral("114"))->DataTransferItem());
    ASSERT_FALSE(Reported("114"));
    for (const QString& typed : {QStringLiteral("0"), computed}) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("114")), typed));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        EXPECT_TRUE(Reported("114")) << typed.toStdString();
        ExpectFresh(qPrintable(typed));
    }
    // Typing elsewhere ends the lock: the computed value is no entry of the person's.
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("112")), QStringLiteral("2000")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_FALSE(Reported("114"));
    ExpectFresh("typed elsewhere");
}

} // namespace test_fresh_spouse_amount_short_lock
