/*
 * Watches a folder through QFileSystemWatcher and tells its owner by callback that something
 * changed, without saying what. The constructor connects the Qt signals and then calls rearm,
 * which fills the watch list; both signals end in changed, which tops that list up and either
 * reports at once or starts the timer. A failure in the constructor empties the watch list, sets
 * fFailed and leaves the object silent.
 */
#include "Reduvizuzereri/folder_watcher.h"

#include <QDir>
#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QTimer>

namespace RycoPrep {

struct TFolderWatcher::Impl {
    QFileSystemWatcher watcher;
    std::unique_ptr<QTimer> timer;
};

TFolderWatcher::TFolderWatcher(const QString& pathToWatch, TWatchTypes watchTypes, bool includeSubdirs,
                               int interval, TNotifyEvent onSomethingChanged, TErrorEvent onError)
    : fWatchingPath(pathToWatch), fIncludeSubdirs(includeSubdirs),
      fOnSomethingChanged(std::move(onSomethingChanged)), fOnError(std::move(onError)),
      d(std::make_unique<Impl>()) {
    // WatchSet(wtAll) is 1 << 6 = 64, a bit of its own, so it is replaced by 0x3F, the six bits of
    // the types before it, which rearm can test one by one.
    fdwFlags = (watchTypes & WatchSet(wtAll)) ? 0x3Fu : watchTypes;
    if (interval != 0) {
        d->timer = std::make_unique<QTimer>();
        d->timer->setSingleShot(true);
        d->timer->setInterval(interval);
        QObject::connect(d->timer.get(), &QTimer::timeout, [this] {
            d->timer->stop();
            if (fOnSomethingChanged) fOnSomethingChanged();
        });
    }
    QObject::connect(&d->watcher, &QFileSystemWatcher::directoryChanged,
                     [this](const QString& p) { changed(p, true); });
    QObject::connect(&d->watcher, &QFileSystemWatcher::fileChanged,
                     [this](const QString& p) { changed(p, false); });
    // addPath accepts files as well, so the folder check comes first. fail calls onError from
    // inside the constructor.
    if (!QFileInfo(pathToWatch).isDir() || !d->watcher.addPath(pathToWatch)) {
        fail(QStringLiteral("Can not create a handle! Error=%1 (%2)")
                 .arg(2)
                 .arg(QStringLiteral("Nie można odnaleźć folderu: %1").arg(pathToWatch)));
        return;
    }
    rearm();
}

TFolderWatcher::~TFolderWatcher() {
    if (d->timer) d->timer->stop();
}

int TFolderWatcher::Interval() const {
    return d->timer ? d->timer->interval() : 0;
}

void TFolderWatcher::fail(const QString& message) {
    fFailed = true;
    const QStringList all = d->watcher.files() + d->watcher.directories();
    if (!all.isEmpty()) d->watcher.removePaths(all);
    if (fOnError) fOnError(message);
}

// Watches the folder (and subfolders) and, for size and last-write changes, every file in them.
void TFolderWatcher::rearm() {
    const bool watchFiles = fdwFlags & (WatchSet(wtLastWrite) | WatchSet(wtSize) | WatchSet(wtAttributes));
    QStringList dirs{fWatchingPath};
    if (fIncludeSubdirs) {
        QDirIterator it(fWatchingPath, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            dirs << it.next();
    }
    QStringList wanted;
    for (const QString& dir : dirs) {
        wanted << dir;
        if (watchFiles) {
            const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files);
            for (const QFileInfo& f : files)
                wanted << f.absoluteFilePath();
        }
    }
    // Paths already watched are left out, so a repeated call adds just what appeared since the
    // last one.
    const QStringList have = d->watcher.files() + d->watcher.directories();
    QStringList add;
    for (const QString& p : wanted)
        if (!have.contains(p)) add << p;
    if (!add.isEmpty()) d->watcher.addPaths(add);
}

void TFolderWatcher::changed(const QString& path, bool isDir) {
    if (fFailed) return;
    if (isDir)
        rearm();
    else if (QFileInfo::exists(path) && !d->watcher.files().contains(path))
        d->watcher.addPath(path); // editors that replace the file drop it from the watch
    if (d->timer) {
        // A running timer is not restarted: with an interval of 500, changes at 0, 100 and 400 ms
        // give one report at 500, and a steady stream of changes cannot postpone it.
        if (!d->timer->isActive()) d->timer->start();
    } else if (fOnSomethingChanged) {
        fOnSomethingChanged();
    }
}

} // namespace RycoPrep
