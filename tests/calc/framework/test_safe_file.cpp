#include "base/exception.h"
#include "base/safe_file.h"
#include "base/text_file.h"
#include "full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_safe_file {

QByteArray ReadAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray Bytes(int size) {
    QByteArray b;
    for (int i = 0; b.size() < size; ++i)
        b += QByteArray::number(i) + ' ';
    return b.left(size);
}

} // namespace test_safe_file
using namespace test_safe_file;

// A settlement small enough to stay in the write buffer used to be renamed over the old file empty.
TEST(SafeFile, SaveOntoFullDiskKeepsOldFileAndNamesIt) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("zeznanie.xml"));
    const QByteArray old = Bytes(3000);
    ASSERT_TRUE(SafeWriteFile(name, old));
    for (bool compress : {false, true}) {
        for (int size : {10, 5000, 16 * 1024, 200 * 1024}) {
            SCOPED_TRACE(testing::Message() << "compress " << compress << " size " << size);
            const QString err = RunOnFullDisk([&] {
                try {
                    SaveTextFileBytes(Bytes(size), name, compress);
                    return QString();
                } catch (const ERycoError& e) {
                    return e.Message();
                }
            });
            EXPECT_TRUE(err.startsWith(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(name)))
                << err.toStdString();
            EXPECT_EQ(ReadAll(name), old);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("zeznanie.xml")});
        }
    }
    // Past the limit in the middle of the data, too.
    const QString err = RunOnFullDisk(
        [&] {
            QString e;
            return SafeWriteFile(name, Bytes(100000), &e) ? QString() : e;
        },
        4096);
    EXPECT_EQ(err, QStringLiteral("Nie można zapisać pliku \"%1\". Brak miejsca na dysku.").arg(name));
    EXPECT_EQ(ReadAll(name), old);
}

TEST(SafeFile, StreamedWriteAndModeOfNewFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ustawienia.ini"));
    TSafeFileWriter w(name);
    ASSERT_TRUE(w.Open(OwnerOnlyFileMode));
    w.Device().write("abc");
    ASSERT_TRUE(w.Write("def"));
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(ReadAll(name), "abcdef");
    EXPECT_EQ(PosixMode(name), 0600);
    // A folder without write right: nothing is written and the message says why, for the writer and for the
    // text files that create through it (which said only that the file could not be made).
    const QString fresh = dir.filePath(QStringLiteral("nowy.ini"));
    {
        const TReadOnlyFolderScope readOnly(dir.path());
        const TNoWriteRightScope noRight;
        ASSERT_TRUE(noRight.Holds());
        QString e;
        EXPECT_FALSE(SafeWriteFile(fresh, "x", &e));
        EXPECT_EQ(e, QStringLiteral("Nie można zapisać pliku \"%1\". Brak prawa zapisu.").arg(fresh));
        try {
            SaveTextFile(QStringLiteral("x"), fresh, false);
            ADD_FAILURE() << "written";
        } catch (const ERycoError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Nie można utworzyć pliku \"%1\". Brak prawa zapisu.").arg(fresh));
        }
        EXPECT_EQ(ReadAll(name), "abcdef");
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    const QString deep = dir.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(MakeOwnerOnlyPath(deep));
    EXPECT_EQ(PosixMode(deep), 0700);
    EXPECT_EQ(PosixMode(dir.filePath(QStringLiteral("a"))), 0700);
}

// A file whose folder is gone (removed, or a file in its place), or a folder in the file's place, is refused
// with that reason, by the writer and by the text files that create through it.
TEST(SafeFile, AMissingFolderOrAFolderInThePlaceOfTheFileIsNamedAsTheReason) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("zwykly"));
    ASSERT_TRUE(SafeWriteFile(plain, "x"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("folder"))));
    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("usuniety/plik.xml")), QStringLiteral(" Folder nie istnieje.")},
        {QDir(plain).filePath(QStringLiteral("plik.xml")), QStringLiteral(" Folder nie istnieje.")},
        {dir.filePath(QStringLiteral("folder")), QStringLiteral(" Pod tą nazwą jest folder.")},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(qPrintable(name));
        QString e;
        EXPECT_FALSE(SafeWriteFile(name, "x", &e));
        EXPECT_EQ(e, QStringLiteral("Nie można zapisać pliku \"%1\".").arg(name) + reason);
        try {
            SaveTextFile(QStringLiteral("x"), name, true);
            ADD_FAILURE() << "written";
        } catch (const ERycoError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(name) + reason);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("usuniety"))));
    EXPECT_EQ(ReadAll(plain), "x");
}

// The program's own folders found open to others (made 0755 by an older version) are closed to them; the
// folders above them, and a symlink in their place, are not the program's and keep their modes.
TEST(SafeFile, TheProgramsOwnFolderFoundWiderIsMadeOwnerOnly) {
    QTemporaryDir dir;
    const QString above = dir.filePath(QStringLiteral("Dokumenty"));
    const QString own = QDir(above).filePath(QStringLiteral("Archiwum"));
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(above).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0775), 0);
    ASSERT_TRUE(MakeOwnerOnlyPath(own));
    EXPECT_EQ(PosixMode(own), 0775);
    ASSERT_TRUE(MakeOwnFolderOwnerOnly(own));
    EXPECT_EQ(PosixMode(own), 0700);
    EXPECT_EQ(PosixMode(above), 0755);

    const QString target = dir.filePath(QStringLiteral("wspolny"));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0755), 0);
    const QString link = dir.filePath(QStringLiteral("odnosnik"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(MakeOwnFolderOwnerOnly(link));
    EXPECT_EQ(PosixMode(target), 0755);

    const QString fresh = dir.filePath(QStringLiteral("nowy/R2022"));
    ASSERT_TRUE(MakeOwnFolderOwnerOnly(fresh));
    EXPECT_EQ(PosixMode(fresh), 0700);
    EXPECT_FALSE(MakeOwnFolderOwnerOnly(QString()));
}

// A save killed between its temporary copy and the rename leaves "<name>.ryco-zapis-XXXXXX" beside the file.
// The user's own copies beside it ("zeznanie.xml.kopia1") used to be taken for such leftovers and deleted.
TEST(SafeFile, StaleTemporaryCopiesGoWhenTheFileIsSavedOrOpened) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("zeznanie.xml"));
    const QStringList stale{QStringLiteral("zeznanie.xml.ryco-zapis-Ab12Cd"),
                            QStringLiteral("zeznanie.xml.ryco-zapis-mIRAnr")};
    const QStringList kept{QStringLiteral("zeznanie.xml.kopia1"),
                           QStringLiteral("zeznanie.xml.Zapis2"),
                           QStringLiteral("zeznanie.xml.mIRAnr"),
                           QStringLiteral("zeznanie.xml.backup"),
                           QStringLiteral("zeznanie.xml.bak"),
                           QStringLiteral("inny.xml.ryco-zapis-Ab12Cd"),
                           QStringLiteral("zeznanie.xml.ryco-zapis-Ab12Cd.x")};
    const QString link = dir.filePath(QStringLiteral("zeznanie.xml.ryco-zapis-Lnk123"));
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "save");
        for (const QString& n : stale + kept)
            ASSERT_TRUE(SafeWriteFile(dir.filePath(n), "kopia"));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(dir.filePath(kept[0]), link));
        if (open) {
            QByteArray data;
            LoadTextFile(name, data);
        } else {
            SaveTextFile(QStringLiteral("x"), name, false);
        }
        for (const QString& n : stale)
            EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
        for (const QString& n : kept)
            EXPECT_EQ(ReadAll(dir.filePath(n)), "kopia") << n.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

// QSaveFile kept the mode of the file it replaced; the writer's own temporary file is created 0600.
TEST(SafeFile, SaveKeepsModeOfExistingFileAndWritesThroughSymlink) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("zeznanie.xml"));
    ASSERT_TRUE(SafeWriteFile(name, "stary"));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(PosixMode(name), int(0666 & ~mask));
    ASSERT_TRUE(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(SafeWriteFile(name, "nowy"));
    EXPECT_EQ(ReadAll(name), "nowy");
    EXPECT_EQ(PosixMode(name), 0644);
    ASSERT_TRUE(SafeWriteFile(name, "tajny", nullptr, OwnerOnlyFileMode));
    EXPECT_EQ(PosixMode(name), 0600);
    // A link stays a link; the file it points to gets the data.
    const QString link = dir.filePath(QStringLiteral("skrot.xml"));
    ASSERT_TRUE(QFile::link(name, link));
    ASSERT_TRUE(SafeWriteFile(link, "przez link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(name), "przez link");
    EXPECT_EQ(PosixMode(name), 0600);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("skrot.xml"), QStringLiteral("zeznanie.xml")}));
}
