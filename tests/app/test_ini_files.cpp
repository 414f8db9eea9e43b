/*
 * Checks how INI text is parsed, changed in memory and written back, mostly with real files in a
 * temporary folder that is new for each test. Changes stay pending in the object until UpdateFile,
 * or its destructor, merges them into the file under a lock file beside it. Objects opened on the
 * same name share their content, while those made from a string touch no file. Expected output is
 * compared as raw bytes, so line ends, blank lines and the byte order mark count. The last test
 * covers the string list that keeps name and text indexes in step with its items.
 */
#include "app/utils/ini_files.h"
#include "base/exception.h"
#include "full_disk.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Opened without text mode, so CR LF pairs reach the comparisons unchanged. A file that can't be
// opened gives an empty array.
QByteArray ReadAll(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// A failed ASSERT leaves just this helper; the calling test is marked as failed but runs on.
void WriteAll(const QString& name, const QByteArray& b) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
} // namespace

class IniTest : public ::testing::Test {
protected:
    QString Name(const char* n) { return dir.filePath(n); }
    QTemporaryDir dir;
};

TEST_F(IniTest, ParsingTable) {
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[S]\r\nk=v\r\n next\r\n", "S", "k", "v\r\nnext"},
        {"[S]\nk=1\nk=2\n", "S", "k", "2"},
        {"[S]\nk = v\n", "S", "k ", " v"},
        {"[S]\nk = v\n", "S", "k", "<none>"},
        {"x=1\n[S]\n;k=c\n\n  \nk=v\n", "S", "k", "v"},
        {"[ S ]\nK=v\n", "s", "k", "v"},
        {"[S]\nk=a=b\n", "S", "k", "a=b"},
        {"[S]\n x\nk=v\n", "S", "k", "v"},
        {"[S]\nk=1\nj=1\n[T]\nt=1\n[s]\nj=2\n", "S", "k", "1"},
        {"[S]\nk=1\nj=1\n[T]\nt=1\n[s]\nj=2\n", "S", "j", "2"},
    };
    for (const auto& c : cases) {
        auto ini = TFastMemIniFile::CreateFromString(c.text);
        EXPECT_EQ(ini->ReadString(c.section, c.key, "<none>"), c.expected) << c.text;
    }
}

TEST_F(IniTest, WriteBackDropsCommentsAndKeepsContinuations) {
    const QString name = Name("a.ini");
    WriteAll(name, "top=1\r\n; comment\r\n[S]\r\nk=v\r\n next\r\n\r\n[T]\r\nx=1\r\n");
    {
        TFastMemIniFile ini(name);
        EXPECT_EQ(ini.ReadString("S", "k"), "v\r\nnext");
        ini.WriteString("T", "x", "2");
        EXPECT_TRUE(ini.GetModified());
        ini.UpdateFile();
        EXPECT_FALSE(ini.GetModified());
    }
    // The key before the first section and the comment are gone, the continuation keeps its
    // leading space, and each section is closed by a blank line, even the last one, which had none
    // in the input.
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=v\r\n next\r\n\r\n[T]\r\nx=2\r\n\r\n"));
}

TEST_F(IniTest, PendingChangesAndErasure) {
    WriteAll(Name("p.ini"), "[S]\nk=v\nj=1\n");
    auto ini = std::make_unique<TFastMemIniFile>(Name("p.ini"));
    ini->WriteString("S", "k", "v");
    // Writing the value that is already there is not a change.
    EXPECT_FALSE(ini->GetModified());
    ini->DeleteKey("S", "j");
    EXPECT_FALSE(ini->ValueExists("S", "j"));
    EXPECT_EQ(ini->ReadString("S", "j", "def"), "def");
    // The erasure is itself a pending change: it hides the file's k at once, and a later write to
    // S starts from an empty section, so new=1 is its sole entry.
    ini->EraseSection("S");
    EXPECT_FALSE(ini->SectionExists("S"));
    EXPECT_EQ(ini->ReadString("S", "k", "def"), "def");
    ini->WriteString("S", "new", "1");
    QStringList values;
    ini->ReadSectionValues("S", values);
    EXPECT_EQ(values, QStringList{"new=1"});
    ini->RenameSection("S", "R");
    EXPECT_EQ(ini->ReadSections(), QStringList{"R"});
    EXPECT_EQ(ini->ReadString("R", "new"), "1");
    ini->UpdateFile();
    // The merge must not bring back k or j from the old file, nor the section under its former
    // name.
    EXPECT_EQ(ReadAll(Name("p.ini")), QByteArray("[R]\r\nnew=1\r\n\r\n"));
}

TEST_F(IniTest, TypedValues) {
    auto ini = TFastMemIniFile::CreateFromString("[S]\ni=12a\nz=0\nf=5\nh=$10\n");
    // "12a" is not taken as 12: text that isn't wholly a number gives the default.
    EXPECT_EQ(ini->ReadInteger("S", "i", 7), 7);
    // A leading $ marks hexadecimal, so $10 is 16.
    EXPECT_EQ(ini->ReadInteger("S", "h", 7), 16);
    EXPECT_FALSE(ini->ReadBool("S", "z", true));
    EXPECT_TRUE(ini->ReadBool("S", "f", false));
    EXPECT_TRUE(ini->ReadBool("S", "missing", true));
    ini->WriteFloat("S", "d", 1234.5);
    EXPECT_EQ(ini->ReadString("S", "d"), "1234.5");
    EXPECT_DOUBLE_EQ(ini->ReadFloat("S", "d", 0), 1234.5);
    ini->WriteDate("S", "date", QDate(2022, 3, 5));
    EXPECT_EQ(ini->ReadString("S", "date"), "05-03-2022");
    // Dates are written with two-digit day and month, but reading accepts them without the leading
    // zeros.
    ini->WriteString("S", "date2", "5-3-2022");
    EXPECT_EQ(ini->ReadDate("S", "date2", QDate()), QDate(2022, 3, 5));
    ini->WriteDateTime("S", "dt", QDateTime(QDate(2022, 12, 31), QTime(23, 59, 1)));
    EXPECT_EQ(ini->ReadString("S", "dt"), "31-12-2022 23:59:01");
    EXPECT_EQ(ini->ReadDateTime("S", "dt", QDateTime()), QDateTime(QDate(2022, 12, 31), QTime(23, 59, 1)));
    ini->WriteTime("S", "t", QTime(8, 5, 0));
    EXPECT_EQ(ini->ReadTime("S", "t", QTime()), QTime(8, 5, 0));
    ini->WriteCurr("S", "c", Currency::FromRaw(12345678));
    EXPECT_EQ(ini->ReadCurr("S", "c", Currency()), Currency::FromRaw(12345678));
    EXPECT_EQ(ini->ReadCurr("S", "missing", Currency::FromInt(3)), Currency::FromInt(3));
    // The length is given explicitly, and 0xFF checks that bytes outside ASCII survive being
    // stored as text.
    ini->WriteBinaryStream("S", "b", QByteArray("\x01\xFF", 2));
    EXPECT_EQ(ini->ReadBinaryStream("S", "b"), QByteArray("\x01\xFF", 2));
    EXPECT_EQ(ini->ReadDate("S", "i", QDate(2000, 1, 1)), QDate(2000, 1, 1));
}

TEST_F(IniTest, TextProperty) {
    auto ini = TFastMemIniFile::CreateFromString("[A]\na=1\n[B]\nb=2\n");
    // Unlike the file written by UpdateFile, this text has no blank line after a section.
    EXPECT_EQ(ini->GetText(), "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
}

TEST_F(IniTest, MemoryModeWritesNothingAndStaysPrivate) {
    auto a = TFastMemIniFile::CreateFromString("[S]\nk=a\n");
    auto b = TFastMemIniFile::CreateFromString("[S]\nk=b\n");
    a->EraseSection("X");
    a->WriteString("S", "k", "a2");
    a->UpdateFile();
    // Neither object has a file name, yet they must not share content the way two objects on one
    // file do.
    EXPECT_EQ(b->ReadString("S", "k"), "b");
    EXPECT_EQ(a->ReadString("S", "k"), "a2");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(IniTest, InstancesShareContentAndProcessesMerge) {
    const QString name = Name("shared.ini");
    WriteAll(name, "[S]\nk=1\n");
    TFastMemIniFile a(name);
    {
        TFastMemIniFile b(name);
        EXPECT_EQ(b.ReadString("S", "k"), "1");
        b.WriteString("S", "k", "2");
        b.UpdateFile();
    }
    // The first object sees the change without being reopened, since both work on the same
    // content.
    EXPECT_EQ(a.ReadString("S", "k"), "2");
    // another process rewrites the file; our pending section is merged over its content
    QThread::msleep(20);
    WriteAll(name, "[S]\nk=2\n[Other]\nx=9\n");
    a.WriteString("Mine", "m", "1");
    a.UpdateFile();
    TFastMemIniFile check(Name("check.ini"));
    const QByteArray text = ReadAll(name);
    EXPECT_TRUE(text.contains("[Other]")) << text.constData();
    EXPECT_TRUE(text.contains("[Mine]"));
}

TEST_F(IniTest, LockedFileTimesOut) {
    const QString name = Name("locked.ini");
    // Takes the same lock file that UpdateFile uses, playing another process that is busy writing.
    QLockFile other(name + ".lock");
    ASSERT_TRUE(other.tryLock());
    const int old = TFastMemIniFile::WaitLimitSeconds;
    // With a limit of 0 the update gives up without waiting. The limit is static, so the old value
    // is put back at the end.
    TFastMemIniFile::WaitLimitSeconds = 0;
    TFastMemIniFile ini(name);
    ini.WriteString("S", "k", "v");
    EXPECT_THROW(ini.UpdateFile(), ERycoError);
    EXPECT_EQ(ini.errNum, -20);
    EXPECT_TRUE(ini.errTx.startsWith(QStringLiteral("Zbyt długi czas oczekiwania")));
    other.unlock();
    // The failed update kept the pending change, so a second call after the unlock writes it.
    ini.UpdateFile();
    EXPECT_TRUE(QFile::exists(name));
    TFastMemIniFile::WaitLimitSeconds = old;
}

TEST_F(IniTest, EmptiedFileIsRemovedAndFolderCreated) {
    const QString name = Name("sub/dir/x.ini");
    {
        TFastMemIniFile ini(name);
        ini.WriteString("S", "k", "v");
        ini.UpdateFile();
        EXPECT_TRUE(QFile::exists(name));
        ini.EraseSection("S");
        // With its last section erased the file is deleted instead of being left empty.
        ini.UpdateFile();
    }
    EXPECT_FALSE(QFile::exists(name));
}

// On a full disk neither the lock nor the file can be written: the file stays and the message says so at
// once.
TEST_F(IniTest, FullDiskKeepsTheFileAndSaysItCouldNotWrite) {
    const QString name = Name("nowy/ustawienia.ini");
    {
        TFastMemIniFile ini(name);
        ini.WriteString("S", "k", "v");
        ini.UpdateFile();
    }
    // The new file and the folder made for it are open to their owner alone.
    EXPECT_EQ(PosixMode(name), 0600);
    EXPECT_EQ(PosixMode(Name("nowy")), 0700);
    const QByteArray before = ReadAll(name);
    // Limit 0: not even the lock file can be written; 4096: the lock can, the file cannot.
    for (rlim_t limit : {rlim_t(0), rlim_t(4096)}) {
        SCOPED_TRACE(limit);
        const QString err = RunOnFullDisk(
            [&] {
                TFastMemIniFile ini(name);
                // 20000 characters can't fit under either limit, so the write is bound to fail.
                ini.WriteString("S", "k", QString(20000, 'x'));
                try {
                    ini.UpdateFile();
                    // An empty result would mean that the update went through; otherwise the
                    // message and error number come back as one string.
                    return QString();
                } catch (const ERycoError& e) {
                    return e.Message() + " | " + QString::number(ini.errNum);
                }
            },
            limit);
        if (limit > 0)
            EXPECT_EQ(err, QStringLiteral("Błąd utworzenia pliku: \r\n\r\n \"%1\" ! | -3").arg(name));
        else
            EXPECT_EQ(err, QStringLiteral("Nie można zapisać pliku \"%1\". | -3").arg(name));
        // A failed write must leave the earlier content intact, byte for byte.
        EXPECT_EQ(ReadAll(name), before);
    }
}

TEST_F(IniTest, EncodingsAndBom) {
    const QString name = Name("enc.ini");
    {
        TFastMemIniFile ini(name, false, TTextEncoding::Utf8);
        // There is no UpdateFile here: the destructor at the end of the block writes the change.
        ini.WriteString("S", "k", QStringLiteral("żółw"));
    }
    EXPECT_TRUE(ReadAll(name).startsWith("\xEF\xBB\xBF[S]"));
    {
        TFastMemIniFile ini(name);
        EXPECT_EQ(ini.ReadString("S", "k"), QStringLiteral("żółw"));
    }
    // These are the Windows-1250 codes of the expected word, with no byte order mark. The d is
    // written as \x64 because a plain d after \xF3 would be read as another hex digit.
    WriteAll(Name("ansi.ini"), "[S]\nk=\xB3\xF3\x64\x9F\n");
    TFastMemIniFile ansi(Name("ansi.ini"));
    EXPECT_EQ(ansi.ReadString("S", "k"), QStringLiteral("łódź"));
}

TEST_F(IniTest, NestedDocuments) {
    const QString name = Name("nested.ini");
    {
        TFastMemIniFile ini(name);
        // A whole INI document is stored as the value of one key. Each of its lines after the
        // first is indented by one space and so becomes a continuation line; the inner
        // continuation "y" ends up with two spaces. Reading takes one space off per level.
        auto sub = ini.GetSubdata("Main", "Doc");
        sub->WriteString("Inner", "a", "1");
        sub->WriteString("Inner", "multi", "x\r\ny");
        sub->GetRecord("Second")->WriteInteger("n", 5);
    } // released with the parent: written back
    const QByteArray text = ReadAll(name);
    EXPECT_TRUE(text.contains("Doc=[Inner]\r\n a=1\r\n multi=x\r\n  y\r\n [Second]\r\n n=5"))
        << text.constData();
    TFastMemIniFile ini(name);
    auto sub = ini.GetSubdata("Main", "Doc");
    EXPECT_EQ(sub->ReadString("Inner", "a", ""), "1");
    EXPECT_EQ(sub->ReadString("Inner", "multi", ""), "x\r\ny");
    EXPECT_EQ(sub->ReadInteger("Second", "n", 0), 5);
    auto rec = ini.GetRecord("Main");
    EXPECT_TRUE(rec->Exists());
    EXPECT_TRUE(rec->ValueExists("Doc"));
}

TEST_F(IniTest, LoadValuesNewAndUpdateFileNew) {
    WriteAll(Name("values.txt"), "[S]\nk=first\n second\n\nj=1\n");
    TFastMemIniFile ini(Name("target.ini"));
    ini.LoadValuesNew(Name("values.txt"));
    // The blank line in the input ends neither the section nor the reading, so j still belongs to
    // S.
    EXPECT_EQ(ini.ReadString("S", "k"), "first\r\nsecond");
    EXPECT_EQ(ini.ReadString("S", "j"), "1");
    EXPECT_TRUE(ini.UpdateFileNew(Name("out/new.ini")));
    EXPECT_TRUE(ReadAll(Name("out/new.ini")).startsWith("[S]\r\nk=first\r\n second\r\nj=1\r\n"));
    // Drops the pending state, so the destructor has nothing to write to target.ini.
    ini.ModifiedClear();
}

TEST(FastStringListTest, IndexesFollowChanges) {
    TFastStringList l;
    l.Add("a=1");
    l.Add("B=2");
    l.Add("a=3");
    l.Add("plain");
    // Names are compared without regard to case, and of two equal names the later one is found:
    // index 2, not 0.
    EXPECT_EQ(l.IndexOfName("A"), 2);
    EXPECT_EQ(l.IndexOf("2"), 1);
    EXPECT_EQ(l.IndexOf("plain"), -1); // added by Add: name index only
    EXPECT_EQ(l.IndexOfName("plain"), 3);
    // Removing item 0 moves the others down by one, so a=3 goes from 2 to 1 and plain from 3 to 2;
    // the name index has to follow.
    l.Delete(0);
    EXPECT_EQ(l.IndexOfName("a"), 1);
    EXPECT_EQ(l.IndexOfName("plain"), 2);
    // Replacing the text also replaces the name: "a" has no item left and "c" takes over index 1.
    l.SetStrings(1, "c=4");
    EXPECT_EQ(l.IndexOfName("a"), -1);
    EXPECT_EQ(l.IndexOfName("C"), 1);
    // An item added with AddObject does enter the text index, unlike "plain" above.
    l.AddObject("sec", nullptr);
    EXPECT_EQ(l.IndexOf("SEC"), 3);
}
