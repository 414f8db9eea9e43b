#include "Reduvizuzereri/folder_watcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace test_folder_watcher {

using namespace RycoPrep;

namespace {

QCoreApplication& watcherApp() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

void spin(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        watcherApp().processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

TEST(FolderWatcher, SeveralWritesWithinTheIntervalGiveOneReport) {
    watcherApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int reports = 0;
    TFolderWatcher watcher(dir.path(), WatchSet(wtFileName) | WatchSet(wtLastWrite), false, 300,
                           [&] { ++reports; });
    EXPECT_FALSE(watcher.Failed());
    EXPECT_EQ(watcher.Interval(), 300);
    spin(50);
    for (int i = 0; i < 3; ++i)
        writeFile(dir.filePath(QStringLiteral("plik%1.xml").arg(i)), "x");
    spin(900);
    EXPECT_EQ(reports, 1);

    writeFile(dir.filePath(QStringLiteral("plik0.xml")), "changed");
    spin(900);
    EXPECT_EQ(reports, 2);
}

TEST(FolderWatcher, MissingFolderFailsAndReportsNothingMore) {
    watcherApp();
    QTemporaryDir dir;
    QString message;
    int reports = 0;
    TFolderWatcher watcher(
        dir.filePath(QStringLiteral("brak")), WatchSet(wtAll), false, 0, [&] { ++reports; },
        [&](const QString& m) { message = m; });
    spin(50);
    EXPECT_TRUE(watcher.Failed());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(reports, 0);
}

} // namespace test_folder_watcher
