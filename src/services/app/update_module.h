#pragma once
// Checks the update server for a newer program, downloads the installer in the background and installs it
// (only when exactly one instance runs and the installer's signature is right).

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class IServicesSettings;
class TInstanceMarker;
class TListVersions;
class TUpdateModuleThread;

enum class TMessageImage { Error, Warning };

// What the module asks of the user interface; called on the user-interface thread only.
class IUpdateHost {
public:
    virtual ~IUpdateHost() = default;
    virtual bool HasMainForm() = 0;
    virtual bool MainFormCloseQuery() = 0; // the main form agrees to close
    virtual void CloseMainForm() = 0;
    virtual void ShowMessage(const QString& title, const QString& text, const QString& button,
                             TMessageImage image) = 0;
    virtual bool StartProgram(const QString& file, const QStringList& args) = 0;
    virtual bool OpenUrl(const QString& httpsUrl) = 0;
};

enum class TThreadWorkMode { twmCheckNewVersion, twmDownloadNewFile, twmCheckAndDownload };

class TUpdateModule : public QObject {
    Q_OBJECT
public:
    TUpdateModule(const IServicesSettings* settings, IUpdateHost* host, QObject* parent = nullptr);
    ~TUpdateModule() override;

    bool IsNewVersion() const { return FIsNewVersion; }
    bool IsNewVersionDownloaded() const { return FIsNewVersionDownloaded; }
    bool IsNewVersionDownloading() const;
    bool IsWorkerRunning() const { return FCheckNewVersionThread != nullptr; }
    TListVersions& ListVersions() const { return *FListVersions; }
    QString DownloadedFileName() const { return FDownloadedFileName; }

    void CheckNewVersion();
    void CheckAndDownloadNewVersion();
    void DownloadNewVerson();
    void AbortDownloadNewVersion();
    void CheckIfAlreadyDownloaded();
    void InstallNewVersion();

    // Replaceable for tests: the running program's version, file date and path, the instance count, the
    // record kept for the start-up gate, and the installer check.
    QString FRunningVersion;
    QDateTime FRunningFileDate;
    QString FRunningProgramPath;
    std::function<int()> CountInstances;
    std::function<bool(const QString& installedPath, const QString& downloadedPath)> RecordUpdate;
    std::function<bool(const QString& file, QString& error)> VerifyInstaller;

    static QString FileNameFromURL(const QString& url);
    static bool IsListedDateNewer(const QString& dateText, const QDateTime& fileDate);

Q_SIGNALS:
    void OnNewVersion(TUpdateModule* sender, TListVersions* list);
    void OnNoNewVersion(TUpdateModule* sender);
    void OnDownloadProgress(QObject* sender, qint64 progress, qint64 max);
    void OnDownloadException(QObject* sender, const QString& message);

private:
    friend class TUpdateModuleThread;
    void StartWorker(TThreadWorkMode mode);
    void EvaluateNewVersion();
    bool Connected(const char* signal) const;
    void Message(const QString& text, TMessageImage image);
    QString PlainDownloadName(const QString& url) const;

    const IServicesSettings* FSettings;
    IUpdateHost* FHost;
    TUpdateModuleThread* FCheckNewVersionThread = nullptr;
    std::unique_ptr<TListVersions> FListVersions;
    std::unique_ptr<TInstanceMarker> FMarker;
    bool FIsNewVersion = false;
    bool FIsNewVersionDownloaded = false;
    QString FDownloadedFileName;
    QString FDownloadFolder;
};

// Checks the detached signature (file + ".sig") of a downloaded installer against the publisher's key.
bool VerifyInstallerSignature(const QString& file, const QByteArray& publisherKeyPem, QString& error);
