/*
 * Checks a list of callbacks that can be locked and have entries removed, and the saving and
 * loading of text files with and without compression. Each test builds its own list or temporary
 * folder, so none depends on another.
 */
#include "base/exception.h"
#include "base/text_file.h"
#include "calc/framework/notify_event_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(NotifyEventList, LockBroadCastCallsNothingAndQueuesNothing) {
    TNotifyEventList list;
    int calls = 0;
    list.Add([&](void*) { ++calls; });
    list.SetLockBroadCast(true);
    list.BroadCast(nullptr);
    list.SetLockBroadCast(false);
    EXPECT_EQ(calls, 0);
    list.BroadCast(nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(NotifyEventList, RemoveComparesObjectAndCode) {
    TNotifyEventList list;
    int a = 0, b = 0;
    static const char codeA = 0, codeB = 0;
    // Both entries share the object key and differ only in the code key, so removing the first
    // must leave the second to be called.
    list.Add([&](void*) { ++a; }, &a, &codeA);
    list.Add([&](void*) { ++b; }, &a, &codeB);
    EXPECT_FALSE(list.Remove(&b, &codeA));
    EXPECT_TRUE(list.Remove(&a, &codeA));
    list.BroadCast(nullptr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(TextFile, PlainAndCompressedRoundTripAndFailedWriteKeepsOldFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.xml"));
    const QString text = QStringLiteral("zażółć gęślą jaźń");
    for (bool compress : {false, true}) {
        // The second pass saves compressed over the plain file of the first, and loading is not
        // told which form it gets.
        ASSERT_TRUE(SaveTextFile(text, name, compress));
        QByteArray data;
        LoadTextFile(name, data);
        EXPECT_EQ(QString::fromUtf8(data), text);
    }
    // A folder in place of the file cannot be written over; nothing else is touched.
    const QString blocked = dir.filePath(QStringLiteral("b"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b")));
    EXPECT_THROW(SaveTextFile(text, blocked, false), ERycoError);
    QByteArray data;
    LoadTextFile(name, data);
    EXPECT_EQ(QString::fromUtf8(data), text);
    // The array still holds the earlier text here, so the empty result shows that loading a
    // missing name clears it.
    LoadTextFile(dir.filePath(QStringLiteral("missing")), data);
    EXPECT_TRUE(data.isEmpty());
}
