#include "calc/framework/exception.h"
#include "calc/framework/safe_file.h"
#include "calc/framework/text_file.h"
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
    // A folder without write right: the old file stays and the message says why.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        QString e;
        EXPECT_FALSE(SafeWriteFile(dir.filePath(QStringLiteral("nowy.ini")), "x", &e));
        EXPECT_TRUE(e.startsWith(QStringLiteral("Nie można zapisać pliku \""))) << e.toStdString();
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString deep = dir.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(MakeOwnerOnlyPath(deep));
    EXPECT_EQ(PosixMode(deep), 0700);
    EXPECT_EQ(PosixMode(dir.filePath(QStringLiteral("a"))), 0700);
}

// A save killed between its temporary copy and the rename left "<name>.XXXXXX" beside the file.
TEST(SafeFile, StaleTemporaryCopiesGoWhenTheFileIsSavedOrOpened) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("zeznanie.xml"));
    const QStringList stale{QStringLiteral("zeznanie.xml.mIRAnr"), QStringLiteral("zeznanie.xml.4bX9qZ")};
    const QStringList kept{QStringLiteral("zeznanie.xml.backup"), QStringLiteral("zeznanie.xml.bak"),
                           QStringLiteral("inny.xml.mIRAnr"), QStringLiteral("zeznanie.xml.AB12CD.x")};
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "save");
        for (const QString& n : stale + kept)
            ASSERT_TRUE(SafeWriteFile(dir.filePath(n), "kopia"));
        if (open) {
            QByteArray data;
            LoadTextFile(name, data);
        } else {
            SaveTextFile(QStringLiteral("x"), name, false);
        }
        for (const QString& n : stale)
            EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
        for (const QString& n : kept)
            EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
    }
}
