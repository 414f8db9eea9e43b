#pragma once
// Command line read as name=value parameters, and the start-up gate that finishes a self-update.

#include <QString>
#include <QStringList>
#include <functional>

class TParamStr {
public:
    // Arguments after the program file itself, in command-line order.
    explicit TParamStr(QStringList args);

    int Count() const { return static_cast<int>(FItems.size()); }
    QString Items(int index) const; // raises ERycoError out of range
    bool Exists(const QString& name) const;
    QString Values(const QString& name) const;

private:
    int IndexOf(const QString& name) const;
    QStringList FItems;
};

// The process-wide list, built on first use from the process's command line.
TParamStr& GetParamStr();
bool IsCopyAndRun();

// Outcome of one file operation of the gate.
enum class TFileOpStatus { Ok, SharingViolation, OtherError };
struct TFileOpResult {
    TFileOpStatus Status = TFileOpStatus::Ok;
    QString Message;
};

// Result of the program-file-name check (organisation number carried in the file name).
struct TKrsFromFileName {
    bool Success = true;
    QString ErrorText;
    QString Krs;
    bool HasKrs = false;
};

// What the update step recorded before it started the downloaded copy: the gate acts on these files only.
struct TUpdateRecord {
    QString InstalledPath;
    QString DownloadedPath;
};

// Small record of our own, kept beside the program's settings, shared by the processes of one update.
class TUpdateRecordStore {
public:
    explicit TUpdateRecordStore(QString fileName = DefaultFileName());
    static QString DefaultFileName();
    TUpdateRecord Load() const;
    bool Save(const TUpdateRecord& record) const;
    void Clear() const;

private:
    QString FFileName;
};

// Everything the gate needs from the platform and the rest of the program; the defaults use real files and
// processes, and log in place of windows (the caller puts the program's message boxes in).
struct TStartupGateEnv {
    QString SelfPath;
    QString ApplicationTitle = QStringLiteral("Ryco 2022 Asystent");

    std::function<TFileOpResult(const QString& source, const QString& target)> CopyFileOver;
    std::function<TFileOpResult(const QString& path)> RemoveFile;
    std::function<void(int ms)> Sleep;
    std::function<bool(const QString& file, const QStringList& args)> StartProgram;

    // Plain message boxes (no application window yet).
    std::function<bool(const QString& caption, const QString& text)> AskRetryCancel; // true: retry
    std::function<void(const QString& caption, const QString& text)> ShowPlainMessage;
    // The program's message box ("UWAGA!", one "Ok" button, error image).
    std::function<void(const QString& title, const QString& text)> ShowWarning;

    std::function<TKrsFromFileName(const QString& programPath)> GetKrsFromFileName;
    std::function<bool(const QString& krs)> FindOPP;
    std::function<void(const QString& krs)> SetDefaultKRS;

    std::function<TUpdateRecord()> LoadUpdateRecord;
    std::function<void()> ClearUpdateRecord;
    std::function<void(const QString& line)> Log;
};

TStartupGateEnv DefaultStartupGateEnv();
TFileOpResult CopyFileOverAtomically(const QString& source, const QString& target);

// True: go on starting; False: end the process at once.
bool ProcessStartupParams(const TParamStr& params, const TStartupGateEnv& env);
bool ProcessStartupParams(const TStartupGateEnv& env);

// Same path for the gate's purposes: absolute, cleaned, symbolic links resolved where the file exists.
QString NormalisedFilePath(const QString& path);
