#pragma once
// Reports changes in a folder (file names, folder names, last writes), merged by an interval timer.

#include <QString>
#include <functional>
#include <memory>

namespace RycoPrep {

enum TWatchType { wtFileName, wtDirName, wtAttributes, wtSize, wtLastWrite, wtSecurity, wtAll };
using TWatchTypes = unsigned;
constexpr TWatchTypes WatchSet(TWatchType t) {
    return 1u << unsigned(t);
}

// Runs on the thread that creates it (the user-interface thread, with its event loop); reports arrive
// there. With an interval of 0 every change is reported at once.
class TFolderWatcher {
public:
    using TNotifyEvent = std::function<void()>;
    using TErrorEvent = std::function<void(const QString& message)>;

    TFolderWatcher(const QString& pathToWatch, TWatchTypes watchTypes, bool includeSubdirs, int interval,
                   TNotifyEvent onSomethingChanged = {}, TErrorEvent onError = {});
    ~TFolderWatcher();
    TFolderWatcher(const TFolderWatcher&) = delete;
    TFolderWatcher& operator=(const TFolderWatcher&) = delete;

    const QString& WatchingPath() const { return fWatchingPath; }
    int Interval() const;
    bool Failed() const { return fFailed; }
    void SetOnSomethingChanged(TNotifyEvent e) { fOnSomethingChanged = std::move(e); }
    void SetOnError(TErrorEvent e) { fOnError = std::move(e); }

private:
    struct Impl;
    void changed(const QString& path, bool isDir);
    void rearm();
    void fail(const QString& message);

    QString fWatchingPath;
    TWatchTypes fdwFlags = 0;
    bool fIncludeSubdirs = false;
    bool fFailed = false;
    TNotifyEvent fOnSomethingChanged;
    TErrorEvent fOnError;
    std::unique_ptr<Impl> d;
};

} // namespace RycoPrep
