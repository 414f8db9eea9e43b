/*
 * Keeps one lock file per process in a shared folder and counts the files whose owners still run.
 * The count works by trying to take each lock: success means the owner has ended, failure means it
 * is alive.
 */
#include "services/instance_marker.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString TInstanceMarker::DefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    return base + u'/' + QString::fromLatin1(kInstanceMarker);
}

TInstanceMarker::TInstanceMarker(const QString& folder) {
    QDir().mkpath(folder);
    // The process id in the name gives each instance a file of its own.
    FLock = std::make_unique<QLockFile>(folder +
                                        QStringLiteral("/%1.lock").arg(QCoreApplication::applicationPid()));
    // Zero turns off expiry by age, so a long-running instance keeps its lock.
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        FLock->removeStaleLockFile();
        FLock->tryLock(0);
    }
}

TInstanceMarker::~TInstanceMarker() = default;

bool TInstanceMarker::Held() const {
    return FLock && FLock->isLocked();
}

int CountRunningInstances(const QString& folder) {
    const QDir dir(folder);
    int count = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        QLockFile probe(dir.filePath(name));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0)) {
            probe.unlock(); // a marker of an ended process: removed
            continue;
        }
        // Other errors, such as missing permission, are not counted.
        if (probe.error() == QLockFile::LockFailedError) ++count;
    }
    return count;
}
