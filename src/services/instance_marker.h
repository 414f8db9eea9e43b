#pragma once
// Marks a running program so that other instances can count it: every instance holds one lock file in a
// folder named after the fixed marker; a lock whose process has ended counts no more.

#include <QString>
#include <memory>

class QLockFile;

inline constexpr const char* kInstanceMarker = "{06356DE9-5394-4DF3-A284-C21233846042}";

class TInstanceMarker {
public:
    explicit TInstanceMarker(const QString& folder = DefaultFolder());
    ~TInstanceMarker();
    TInstanceMarker(const TInstanceMarker&) = delete;
    TInstanceMarker& operator=(const TInstanceMarker&) = delete;

    bool Held() const;
    static QString DefaultFolder();

private:
    std::unique_ptr<QLockFile> FLock;
};

int CountRunningInstances(const QString& folder = TInstanceMarker::DefaultFolder());
