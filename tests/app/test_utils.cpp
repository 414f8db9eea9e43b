/*
 * Checks the general helpers for paths, numbers, text, flags and cursors, and then those that open
 * files, read the command line or use the registry. The pure helpers are run through tables of
 * inputs and results. The cursor test puts its own hooks into the shared shell services and has to
 * reset them before it ends. The ShellTest cases build on AppTempTest, which gives them a path for
 * files and the lists of what was opened or shown.
 */
#include "test_fixture.h"

#include <QFile>

TEST(UtilsTest, PathsAndNames) {
    // An empty path stays empty; a delimiter added to it would turn it into the root folder.
    EXPECT_EQ(AddPathDelimiter(""), "");
    EXPECT_EQ(AddPathDelimiter("/tmp"), "/tmp/");
    EXPECT_EQ(AddPathDelimiter("/tmp/"), "/tmp/");
    // Each forbidden character gives one underscore, so the length is kept: the pair ?" becomes
    // two. The appended control character is replaced as well.
    EXPECT_EQ(SanitizeFileName(QString("a:b*c?\"d<e>|f/g\\h") + QChar(7)), "a_b_c__d_e__f_g_h_");
    EXPECT_EQ(SanitizeFileName("Zeznanie łączne.xml"), "Zeznanie łączne.xml");
}

// After "#" the digits are hexadecimal and only the low 32 bits are kept, so #1FFFFFFFF gives -1
// just as #FFFFFFFF does, and a lone "#" gives 0. Decimal text is held to the range of int
// instead: 2147483648 is refused.
TEST(UtilsTest, TryStrToIntHex) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"#FF", true, 255},       {"#ff", true, 255},
        {"#FG", false, 0},        {"#", true, 0},
        {"#FFFFFFFF", true, -1},  {"#1FFFFFFFF", true, -1},
        {"12", true, 12},         {"-7", true, -7},
        {"$1A", true, 26},        {"0x10", true, 16},
        {"12a", false, 0},        {"", false, 0},
        {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN},
    };
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToIntHex(c.text, v), c.ok) << c.text;
        // The value is compared only after a success; what a failed call leaves in v is not part
        // of the check.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// An empty pattern changes nothing, inserted text is not searched again ("\n" to "\n " ends), and
// a partial match at the end, as in "xa", is kept.
TEST(UtilsTest, ReplaceSubText) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"abc", "", "x", "abc"},
        {"a\nb\nc", "\n", "\n ", "a\n b\n c"},
        {"xaby", "ab", "-", "x-y"},
        // the first character twice in a row: the breaking character starts no new match
        {"aab", "ab", "-", "aab"},
        {"abab", "ab", "", ""},
        {"xa", "ab", "-", "xa"},
        {"a\r\nb", "\r\n", "\r\n ", "a\r\n b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceSubText(c.text, c.pattern, c.replacement), c.expected) << c.text;
}

TEST(UtilsTest, MasksAndFlags) {
    EXPECT_TRUE(IsGUIDFormatText("5E7A3C61-A2F0-4E6B-93C7-1B8E0D6A4F25"));
    // The leading Z is no hexadecimal digit and still passes: the check looks at the layout, so a
    // missing character or an underscore in place of a dash fails.
    EXPECT_TRUE(IsGUIDFormatText("ZE7A3C61-A2F0-4E6B-93C7-1B8E0D6A4F25"));
    EXPECT_FALSE(IsGUIDFormatText("5E7A3C61-A2F0-4E6B-93C7-1B8E0D6A4F2"));
    EXPECT_FALSE(IsGUIDFormatText("5E7A3C61_A2F0-4E6B-93C7-1B8E0D6A4F25"));
    EXPECT_EQ(FlagsToCommaText(0), ",,,");
    EXPECT_EQ(FlagsToCommaText(15), "1,1,1,1");
    // The lowest bit comes first: 5 is 1 + 4, so the first and third places are filled.
    EXPECT_EQ(FlagsToCommaText(5), "1,,1,");
    EXPECT_EQ(CommaTextToFlags(",1"), 2);
    // Places one, three and four give 1 + 4 + 8 = 13. The "x" counts as not set and the fifth
    // entry is ignored.
    EXPECT_EQ(CommaTextToFlags("1,x,1,1,1"), 13);
    EXPECT_EQ(CommaTextToFlags(""), 0);
    for (int f = 0; f < 16; ++f)
        EXPECT_EQ(CommaTextToFlags(FlagsToCommaText(uint8_t(f))), f);
    QStringList a;
    AddStringUnique(a, "x");
    AddStringUnique(a, "x");
    AddString(a, "x");
    // The repeated unique add does nothing, the plain add does not look for duplicates, so two
    // entries remain.
    EXPECT_EQ(a.size(), 2);
}

TEST(UtilsTest, BusyCursorsAreCounted) {
    QList<int> shownCursors;
    int current = 5;
    platform::ShellServices().SetCursor = [&](int c) {
        shownCursors << c;
        current = c;
    };
    platform::ShellServices().GetCursor = [&] { return current; };
    BeginBusyCursor();
    BeginBusyCursor();
    EndBusyCursor();
    // One End against two Begins keeps the hourglass; the cursor 5 returns with the last End.
    EXPECT_EQ(current, crHourGlass);
    EndBusyCursor();
    EXPECT_EQ(current, 5);
    EndBusyCursor(); // below zero does nothing
    EXPECT_EQ(BusyCursorCount(), 0);
    PushBusyCursor();
    PopBusyCursor();
    // A pop without a push leaves the count at zero.
    PopBusyCursor();
    EXPECT_EQ(PushedBusyCursorCount(), 0);
    // The pushed pair ends on crDefault and does not bring back the cursor 5 that was there before
    // it.
    EXPECT_EQ(current, crDefault);
    // The hooks refer to local variables of this test, so they must be gone before it returns.
    // Without hooks the helpers fall back to 0, false and empty text.
    platform::ShellServices() = platform::TShellServices();
    EXPECT_EQ(GetPlatformCursor(), 0);
    EXPECT_FALSE(SetClipboardText("x"));
    EXPECT_EQ(GetClipboardText(), "");
}

class ShellTest : public AppTempTest {};

TEST_F(ShellTest, OpensOnlyWebMailAndExistingFiles) {
    const QString file = Path("doc.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(ShellOpen("https://example.org/podatki"));
    EXPECT_TRUE(ShellOpen("http://example.org"));
    // The result follows the Windows ShellExecute convention, where a value above 32 means
    // success.
    EXPECT_GT(OpenMailTo(nullptr, "biuro@example.org"), 32);
    EXPECT_TRUE(ShellOpenFile(file, "--ignored"));
    EXPECT_FALSE(ShellOpen(""));
    EXPECT_EQ(ShellExecuteOpen("", ""), 0);
    EXPECT_EQ(OpenMailTo(nullptr, ""), 0);
    EXPECT_FALSE(ShellOpen(Path("missing.pdf")));
    EXPECT_FALSE(ShellOpen("javascript:alert(1)"));
    EXPECT_FALSE(ShellOpen("ftp://example.org/x"));
    EXPECT_FALSE(ShellOpen("smb://host/share"));
    // Four calls were accepted and four targets recorded, so the refused ones never reached the
    // opener. The assert also guards the indexes below.
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], QUrl("https://example.org/podatki"));
    EXPECT_EQ(opened[2], QUrl("mailto:biuro@example.org"));
    EXPECT_EQ(opened[3], QUrl::fromLocalFile(file));
    // Selecting a file in its folder goes to the shown list and adds nothing to opened.
    EXPECT_TRUE(OpenFolderAndSelectFile(file));
    EXPECT_FALSE(OpenFolderAndSelectFile(Path("missing")));
    EXPECT_EQ(shown, QStringList{file});
}

TEST_F(ShellTest, CommandLine) {
    // A name matches without its "/" or "-" and in either case. FindParam counts from 0, so
    // "plain" is at 2, and gives -1 when nothing matches.
    SetCommandLineParams({"/INI=5", "-Flag", "plain", "/x"});
    EXPECT_EQ(ParamValue("ini"), "5");
    EXPECT_TRUE(ParamExists("flag"));
    EXPECT_EQ(ParamValue("flag"), "");
    EXPECT_EQ(FindParam("plain"), 2);
    EXPECT_EQ(FindParam("X"), 3);
    EXPECT_EQ(FindParam("missing"), -1);
    // The new list replaces the former one. A switch without "=" exists but has an empty value.
    SetCommandLineParams({"/REMOVE"});
    EXPECT_TRUE(ParamExists("REMOVE"));
    EXPECT_EQ(ParamValue("REMOVE"), "");
}

TEST_F(ShellTest, RegistryReadWritesDefault) {
    const QString key = "Software\\Kvo_software\\R2022\\";
    EXPECT_EQ(RegReadIntegerDef(HKEY_CURRENT_USER, key, "N", 7), 7);
    RegWriteInteger(HKEY_CURRENT_USER, key, "Other", 1);
    // The first read stored its default 7, so the new default 9 is not used.
    EXPECT_EQ(RegReadIntegerDef(HKEY_CURRENT_USER, key, "N", 9), 7);
    EXPECT_TRUE(RegReadBoolDef(HKEY_CURRENT_USER, key, "B", true));
    RegWriteBool(HKEY_CURRENT_USER, key, "B", false);
    EXPECT_FALSE(RegReadBoolDef(HKEY_CURRENT_USER, key, "B", true));
    EXPECT_EQ(RegReadStringDef(HKEY_CURRENT_USER, key, "S", "ą"), "ą");
    const QDateTime t(QDate(2023, 4, 30), QTime(12, 1, 2));
    EXPECT_EQ(RegReadDateTimeDef(HKEY_CURRENT_USER, key, "T", t), t);
    // An invalid default shows that the time comes from the registry, where the read before it
    // stored t.
    EXPECT_EQ(RegReadDateTimeDef(HKEY_CURRENT_USER, key, "T", QDateTime()), t);
}
