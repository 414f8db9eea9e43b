// A text that cannot be read typed into a box of the person's data, once and then again: the box stays the
// person's, empty with its finding, as the file opened anew and the file read back have it.
#include "fresh_check.h"

#include "settlement/value_text.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_unread_date_retyped {

struct UnreadDateRetyped : FreshWindowTest {
    void TypeSettled(const char* Box, const QString& Text) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QString::fromLatin1(Box)), Text));
        ASSERT_SOON_LONG(!w->GetLockInterface());
    }
    // The text kept as typed (a date box empty under it), the window as the settlement opened anew.
    void ExpectUnread(const char* Poz, const QString& Text, const std::string& After, bool Empty = true) {
        IDataTransferItem* item = Box(Shown(), QString::fromLatin1(Poz));
        ASSERT_TRUE(item) << After;
        if (Empty) EXPECT_TRUE(item->GetIsEmpty()) << After << ": " << GetItemValueText(item).toStdString();
        EXPECT_EQ(item->GetInputValue(), Text) << After;
        ExpectFresh(After.c_str());
    }
};

TEST_F(UnreadDateRetyped, AnUnreadableDateTypedTwiceLeavesTheBoxEmpty) {
    ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowRazem, PIT37));
    ASSERT_NO_FATAL_FAILURE(TypeSettled("2", QStringLiteral("02070803628")));
    EXPECT_EQ(Value(Shown(), QStringLiteral("26")).toStdString(), "08-07-1902");
    const QString text = QStringLiteral("31-02-2022");
    for (const char* after : {"typed once", "typed again"}) {
        ASSERT_NO_FATAL_FAILURE(TypeSettled("26", text));
        ASSERT_NO_FATAL_FAILURE(ExpectUnread("26", text, after));
    }
}

// The same for the taxpayer's date of birth, a date typed before rather than taken from the PESEL, and an
// amount; each through saving and reading back.
TEST_F(UnreadDateRetyped, AnUnreadableTextTypedTwiceStaysThroughSavingAndReadingBack) {
    struct Case {
        const char* Name;
        const char* PeselBox; // nullptr: no PESEL typed
        const char* Pesel;
        const char* Box;
        const char* Before; // typed into the box first, or nullptr
        const char* Text;
        bool Empty; // a date: no date is kept under the text
    };
    const Case cases[] = {
        {"the taxpayer's date from the PESEL", "1", "90010112318", "14", nullptr, "31-02-2022", true},
        {"the spouse's date typed before", nullptr, nullptr, "26", "03-03-1985", "31-02-2022", true},
        {"the spouse's date typed over the PESEL's", "2", "02070803628", "26", "03-03-1985", "31-02-2022",
         true},
        {"an amount", nullptr, nullptr, "29", nullptr, "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowRazem, PIT37));
        if (c.PeselBox) ASSERT_NO_FATAL_FAILURE(TypeSettled(c.PeselBox, QString::fromLatin1(c.Pesel)));
        if (c.Before) ASSERT_NO_FATAL_FAILURE(TypeSettled(c.Box, QString::fromLatin1(c.Before)));
        const QString text = QString::fromLatin1(c.Text);
        for (const char* after : {"typed once", "typed again"}) {
            ASSERT_NO_FATAL_FAILURE(TypeSettled(c.Box, text));
            ASSERT_NO_FATAL_FAILURE(ExpectUnread(c.Box, text, after, c.Empty));
        }
        ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        ASSERT_NO_FATAL_FAILURE(ExpectUnread(c.Box, text, "read back", c.Empty));
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_unread_date_retyped
