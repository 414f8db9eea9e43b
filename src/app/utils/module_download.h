#pragma once
// A module file as the update server's list names it, what fetching one needs of the services and the
// windows, and the per-user folder the fetched modules go to.

#include <QLoggingCategory>
#include <QString>

#include <cstdint>
#include <functional>

// The log of the module list and of fetched modules.
Q_DECLARE_LOGGING_CATEGORY(lcModules)

struct TWebsiteModuleRecord {
    QString Name;
    QString Version;
    int64_t DateTime = 0;
    bool IsEmpty() const { return Name.trimmed().isEmpty() || Version.trimmed().isEmpty() || DateTime == 0; }
};

// What the module download needs of the services and the windows; main fills it.
class IModuleDownloadServices {
public:
    virtual ~IModuleDownloadServices() = default;
    // The list text from the configured address; false on any failure.
    virtual bool FetchText(const QString& Address, QString& Text) = 0;
    // The update or download question; true when the file is now in place.
    virtual bool ShowUpdateDialog(bool Update, const TWebsiteModuleRecord& Record) = 0;
    // Fetches Address into the file; Progress(total, received, cancel). False with the error.
    virtual bool DownloadFile(const QString& Address, const QString& FileName,
                              const std::function<void(qint64, qint64, bool&)>& Progress, QString& Error) = 0;
    // The detached signature (FileName + ".sig") checked against the publisher's key.
    virtual bool VerifySignature(const QString& FileName, QString& Error) = 0;
};
void SetModuleDownloadServices(IModuleDownloadServices* Services);
IModuleDownloadServices* ModuleDownloadServices();

// The per-user folder of downloaded modules (0700); tests point it elsewhere.
QString ModuleFolder();
void SetModuleFolder(const QString& Folder);
