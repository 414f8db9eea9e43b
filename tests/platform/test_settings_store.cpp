/*
 * Checks the settings store, which keeps registry-like keys as sections of a text file, and the
 * replaceable URL handler of the shell services. The store is used through static methods, so its
 * root folder is state shared by the whole process; the fixture points it at a temporary folder
 * for each test. Setting the root again, even to the same path, makes the store read the file
 * afresh, and the tests use that to see what really reached the disk. Outside a batch a write goes
 * to the file at once; inside one it waits for Commit.
 */
#include "full_disk.h"
#include "platform/settings_store.h"
#include "platform/shell_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using platform::TRegistryRoot;
using platform::TSettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { TSettingsStore::SetRootFolder(dir.path()); }
    // Runs before dir deletes the folder, so the store no longer points at a path that is about to
    // vanish.
    void TearDown() override { TSettingsStore::SetRootFolder(QString()); }
    QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, KeysAreSectionsAndNamesIgnoreCase) {
    // The trailing separator is not part of the key: the section is written without it, and
    // lookups work with or without it.
    const QString key = QStringLiteral("Software\\Kvo_software\\R2022\\");
    EXPECT_FALSE(TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, key));
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, "Width", "950");
    // The line break and the backslash have to be escaped in the file, or the value would spread
    // over several lines and read back changed.
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, "Multi", "a\r\nb\\c");
    EXPECT_EQ(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, "software\\kvo_software\\r2022", "WIDTH"),
              QString("950"));
    EXPECT_EQ(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, key, "Multi"), QString("a\r\nb\\c"));
    QFile f(TSettingsStore::FileName(TRegistryRoot::CurrentUser));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Software\\Kvo_software\\R2022]"));
    // a fresh view of the same folder reads the file
    TSettingsStore::SetRootFolder(dir.path());
    EXPECT_EQ(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, key, "Multi"), QString("a\r\nb\\c"));
    // The two roots are separate: a value written for CurrentUser does not show under
    // LocalMachine.
    EXPECT_FALSE(TSettingsStore::ValueExists(TRegistryRoot::LocalMachine, key, "Width"));
}

TEST_F(SettingsStoreTest, DeleteKeyTakesSubkeysOnly) {
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R2022", "A", "1");
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R2022\\Sub", "B", "2");
    // R20220 starts with the same text as R2022 but is not below it. A bare prefix comparison
    // would delete it too, so the separator has to count.
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R20220", "C", "3");
    EXPECT_TRUE(TSettingsStore::DeleteKey(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R2022"));
    EXPECT_FALSE(TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R2022"));
    EXPECT_FALSE(TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R2022\\Sub"));
    EXPECT_TRUE(TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R20220"));
    // Deleting a key that is no longer there reports false.
    EXPECT_FALSE(TSettingsStore::DeleteKey(TRegistryRoot::CurrentUser, "Software\\Kvo_software\\R2022"));
}

TEST_F(SettingsStoreTest, BatchWritesOnceAndKeepsOtherWriters) {
    {
        TSettingsStore::TBatch batch;
        TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, "K", "A", "1");
        // The pending write has not touched the disk, yet the next line already reads it back
        // through the store.
        EXPECT_FALSE(QFile::exists(TSettingsStore::FileName(TRegistryRoot::CurrentUser)));
        EXPECT_EQ(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, "K", "A"), QString("1"));
        // another process writes the file meanwhile
        QFile f(TSettingsStore::FileName(TRegistryRoot::CurrentUser));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Other]\nX=9\n");
        f.close();
        // Commit has to merge the pending values into the file as it is now. Writing out the state
        // from the start of the batch would lose X=9.
        batch.Commit();
    }
    EXPECT_EQ(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, "K", "A"), QString("1"));
    EXPECT_EQ(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, "Other", "X"), QString("9"));
}

// The settings folder made open to others by an older version is closed to them at the next write.
TEST_F(SettingsStoreTest, ASettingsFolderFoundOpenToOthersIsClosedAtTheNextWrite) {
    const QString root = dir.filePath("ryco");
    ASSERT_TRUE(QDir().mkpath(root));
    // This is mode 0705: others may list and enter the folder, and the group has no access.
    ASSERT_TRUE(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther));
    TSettingsStore::SetRootFolder(root);
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, "K", "A", "1");
    EXPECT_EQ(PosixMode(root), 0700);
}

// A full disk is no lock: the store says it could not write, keeps its file, and its files are the user's
// only.
TEST_F(SettingsStoreTest, FullDiskSaysItCouldNotWriteAndKeepsTheFile) {
    // Neither config nor ryco exists yet, so the store has to create both, and both are expected
    // to be closed to others.
    const QString root = dir.filePath("config/ryco");
    TSettingsStore::SetRootFolder(root);
    const QString key = QStringLiteral("Software\\Kvo_software\\R2022");
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, "Width", "950");
    const QString file = TSettingsStore::FileName(TRegistryRoot::CurrentUser);
    EXPECT_EQ(PosixMode(file), 0600);
    EXPECT_EQ(PosixMode(root), 0700);
    EXPECT_EQ(PosixMode(dir.filePath("config")), 0700);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // The lambda turns the exception into its message; an empty result would mean that the write
    // went through.
    const QString err = RunOnFullDisk([&] {
        try {
            TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, "Height", "700");
            return QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(err.toStdString(),
              ("Nie można zapisać magazynu ustawień \"" + file + "\". Brak miejsca na dysku.").toStdString());
    // The failed write must leave the old bytes untouched, neither cut short nor partly replaced.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // The lock file must not be left behind after a failed write either.
    EXPECT_FALSE(QFile::exists(file + ".lock"));
}

TEST(ShellServicesTest, InstalledHandlerReceivesUrl) {
    QUrl got;
    // ShellServices() hands out a shared object, so this handler stays installed beyond the test
    // unless it is removed. It refers to the local variable got, which is why it is cleared at the
    // end.
    platform::ShellServices().OpenUrl = [&](const QUrl& u) {
        got = u;
        return true;
    };
    EXPECT_TRUE(platform::ShellOpenUrl(QUrl("https://example.org/a")));
    EXPECT_EQ(got, QUrl("https://example.org/a"));
    platform::ShellServices().OpenUrl = nullptr;
}

// A damaged line in the store: writing one value leaves every other key readable as it was, under the
// section it was read in (a name read with a blank beside a separator is written as it reads again).
TEST_F(SettingsStoreTest, OneWriteIntoADamagedFileKeepsEveryOtherReadableKey) {
    const QString file = TSettingsStore::FileName(TRegistryRoot::CurrentUser);
    const QString key = QStringLiteral("Software\\Kvo_software\\R2022");
    // An intact file with five values in three sections. M is in its escaped form, with the line
    // break and the backslash spelled out.
    const QByteArray lines[] = {"[Software\\Kvo_software\\R2022]",       "A=1", "B=dwa",  "M=a\\r\\nb\\\\c",
                                "[Software\\Kvo_software\\R2022\\Okna]", "C=3", "[Inne]", "E=5"};
    const char* damaged[] = {
        "[Software\\Kvo_software\\R2022\\Okna\t\\]",
        "[\\ Inne]",
        "[/Inne/ ]",
        "[Okna",
        "bez znaku",
        "=bez nazwy",
        "B=dw\xFF",
        "A=1\\",
        "[Inne]",
        "C=powt\xC3\xB3rzone",
        "\xEF\xBB\xBF[Inne]",
        "; uwaga",
    };
    // Every key the store reads under each section line of the damaged file, by the line's own text.
    const auto readable = [](const QStringList& Sections) {
        // Entries are named by section and case-folded name, such as
        // Software\Kvo_software\R2022|b, so two readings compare regardless of the case of value
        // names.
        std::map<QString, QString> keys;
        for (const QString& section : Sections)
            for (const QString& name : TSettingsStore::ValueNames(TRegistryRoot::CurrentUser, section))
                keys[section + u'|' + name.toCaseFolded()] =
                    TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, section, name).value_or(QString());
        return keys;
    };
    // Each of the 12 damaged lines is tried at each of 9 positions, before every intact line and
    // after the last, which makes 108 files.
    for (const char* line : damaged)
        for (size_t at = 0; at <= std::size(lines); ++at) {
            SCOPED_TRACE(testing::Message() << "line " << at << ": " << line);
            QByteArray text;
            QStringList sections;
            // Each turn yields the damaged line if i equals at, then the intact line i. The loop
            // goes one past the end so that the damage can also come last; empty entries are
            // skipped.
            for (size_t i = 0; i <= std::size(lines); ++i)
                for (const QByteArray& l : {i == at ? QByteArray(line) : QByteArray(),
                                            i < std::size(lines) ? lines[i] : QByteArray()}) {
                    if (l.isEmpty()) continue;
                    text += l + '\n';
                    // Only lines with both brackets name a section to query, so "[Okna" and the
                    // line starting with a byte order mark add none. A repeated section is
                    // harmless, as the map holds it once.
                    if (l.startsWith('[') && l.endsWith(']'))
                        sections << QString::fromUtf8(l.mid(1, l.size() - 2));
                }
            {
                // The inner scope closes the file, and so flushes it, before the store reads it.
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(text);
            }
            TSettingsStore::SetRootFolder(dir.path());
            // The baseline is what the store itself reads from the damaged file, not what the
            // intact lines would give.
            std::map<QString, QString> expected = readable(sections);
            // Guards against an empty comparison: A, B, M, C and E have to stay readable
            // somewhere.
            ASSERT_GE(expected.size(), 5u);
            TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, u"B"_qs, u"zmiana"_qs);
            // B may be a new entry here: with "[Inne]" placed right after the first line, the old
            // B=dwa belongs to Inne and has to stay there.
            expected[key + QStringLiteral("|b")] = u"zmiana"_qs;
            // Read again from the file as it was written.
            TSettingsStore::SetRootFolder(dir.path());
            EXPECT_EQ(readable(sections), expected);
        }
}
