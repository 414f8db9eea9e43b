/*
 * Reads the command line as name=value items and uses them at start-up to finish a self-update
 * across two processes. The downloaded copy, started with /CopyAndRun, copies itself over the
 * installed program and starts that one with /DeleteFile; the installed program then removes the
 * download and clears the update record. Both steps compare their paths with that record, so it
 * must be saved before the first start and last until the deletion. A start that is not a copy run
 * also checks the organisation number in the program's file name. The gate reaches files,
 * processes and messages through TStartupGateEnv, whose functions can be replaced.
 */
#include "services/app/param_str.h"

#include "app/core.h"
#include "app/opp_module.h"
#include "base/exception.h"
#include "base/safe_file.h"
#include "calc/framework/opp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cctype>
#include <cerrno>

Q_LOGGING_CATEGORY(lcParamStr, "ryco.services.startup")

TParamStr::TParamStr(QStringList args) : FItems(std::move(args)) {}

QString TParamStr::Items(int index) const {
    if (index < 0 || index >= FItems.size())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1).").arg(index));
    return FItems.at(index);
}

// Compares the whole text before the first '=', ignoring case. An item without '=' is passed over,
// so a bare "/CopyAndRun" does not count as present; of duplicates, the first one wins.
int TParamStr::IndexOf(const QString& name) const {
    for (int i = 0; i < FItems.size(); ++i) {
        const QString& item = FItems.at(i);
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0) continue;
        if (QStringView(item).left(eq).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool TParamStr::Exists(const QString& name) const {
    return IndexOf(name) >= 0;
}

// Cuts at the first '=' only: "/DeleteFile=/tmp/a=b" gives "/tmp/a=b". A missing parameter and one
// with an empty value both give an empty string; Exists tells them apart.
QString TParamStr::Values(const QString& name) const {
    const int i = IndexOf(name);
    if (i < 0) return {};
    const QString& item = FItems.at(i);
    return item.mid(item.indexOf(u'=') + 1);
}

namespace param_str {
QStringList ProcessArguments() {
    QStringList args;
    if (QCoreApplication::instance()) {
        args = QCoreApplication::arguments();
    } else {
        // Before the Qt application object exists, Qt has no argument list to give, so the
        // kernel's copy is read, up to 1 MiB (1 << 20 bytes).
        QFile f(QStringLiteral("/proc/self/cmdline"));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray all = f.read(1 << 20);
            for (const QByteArray& part : all.split('\0'))
                args << QString::fromLocal8Bit(part);
            // Every argument ends with a zero byte, so the split leaves one empty part at the end.
            // Only that one goes; a genuinely empty last argument stays.
            if (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
        }
    }
    if (!args.isEmpty()) args.removeFirst();
    return args;
}

QString SelfExecutablePath() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
} // namespace param_str

TParamStr& GetParamStr() {
    // Built once, on the first call. Whether the Qt application object exists by then decides
    // which source ProcessArguments reads.
    static TParamStr instance(param_str::ProcessArguments());
    return instance;
}

bool IsCopyAndRun() {
    return GetParamStr().Exists(QStringLiteral("/CopyAndRun"));
}

QString NormalisedFilePath(const QString& path) {
    if (path.trimmed().isEmpty()) return {};
    QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty when the file does not exist; the fallback then works on the
    // text alone, leaving symbolic links unresolved.
    if (!canonical.isEmpty()) return canonical;
    return QDir::cleanPath(info.absoluteFilePath());
}

// ---- update record ----

TUpdateRecordStore::TUpdateRecordStore(QString fileName) : FFileName(std::move(fileName)) {}

QString TUpdateRecordStore::DefaultFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kvo_software/R2022/UpdateRecord.ini");
}

// A missing file or key is no error here: the field just stays empty.
TUpdateRecord TUpdateRecordStore::Load() const {
    QSettings s(FFileName, QSettings::IniFormat);
    TUpdateRecord r;
    r.InstalledPath = s.value(QStringLiteral("Update/InstalledPath")).toString();
    r.DownloadedPath = s.value(QStringLiteral("Update/DownloadedPath")).toString();
    return r;
}

namespace param_str {
// A value in the INI form that QSettings reads back: quoted, with backslashes, quotes and control
// characters escaped.
QByteArray IniValue(const QString& Value) {
    static const QString letters = QStringLiteral("abtnvfr"); // \a (7) .. \r (13)
    QString out = QStringLiteral("\"");
    bool afterHex = false; // a hex escape takes every hex digit that follows it
    for (const QChar c : Value) {
        const ushort u = c.unicode();
        if (c == u'\\' || c == u'"') {
            out += u'\\' + QString(c);
            afterHex = false;
        } else if (u >= 7 && u <= 13) {
            // Codes 7 to 13 index the letters: a line feed is 10, 10 - 7 = 3, which picks 'n' and
            // writes \n.
            out += u'\\' + letters.at(u - 7);
            afterHex = false;
        } else if (u < 0x20 || (afterHex && u < 0x80 && std::isxdigit(u))) {
            // Code 1 followed by the letter 'a' is written \x1\x61. Left plain, the 'a' would be
            // read as part of the first escape, giving the single code 0x1a.
            out += QStringLiteral("\\x%1").arg(u, 0, 16);
            afterHex = true;
        } else {
            out += c;
            afterHex = false;
        }
    }
    return (out + u'"').toUtf8();
}
} // namespace param_str

// Written through the safe writer (not QSettings) so that a failed write keeps the old record.
bool TUpdateRecordStore::Save(const TUpdateRecord& record) const {
    MakeOwnFolderOwnerOnly(QFileInfo(FFileName).absolutePath());
    const QByteArray text = "[Update]\nInstalledPath=" + param_str::IniValue(record.InstalledPath) +
                            "\nDownloadedPath=" + param_str::IniValue(record.DownloadedPath) + "\n";
    // The record decides which files the gate overwrites and deletes, hence the owner-only mode.
    // The result matters to the caller: installation stops when it is false.
    return SafeWriteFile(FFileName, text, nullptr, OwnerOnlyFileMode);
}

void TUpdateRecordStore::Clear() const {
    QFile::remove(FFileName);
}

// ---- file operations ----

// Copy through a temporary file in the target's folder and a rename, so the target is never half-written;
// a busy executable (ETXTBSY) counts as held by another process.
TFileOpResult CopyFileOverAtomically(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return {TFileOpStatus::OtherError, in.errorString()};
    TSafeFileWriter out(target);
    // Reads the reason from the writer, so it serves failures of the target only; errors of the
    // source file are reported from the source itself.
    auto failed = [&out] {
        const bool busy = out.SystemError() == ETXTBSY || out.SystemError() == EBUSY;
        return TFileOpResult{busy ? TFileOpStatus::SharingViolation : TFileOpStatus::OtherError,
                             out.Reason()};
    };
    // The target takes over the source's permissions, so the downloaded copy must be executable
    // for the installed program to stay so.
    if (!out.Open(QFile::permissions(source))) return failed();
    QByteArray chunk;
    while (!(chunk = in.read(1 << 16)).isEmpty()) {
        if (!out.Write(chunk)) return failed();
    }
    // An empty chunk ends the loop both at the end of the file and on a read error. Without this
    // test a partly read source would be committed as a complete program.
    if (in.error() != QFileDevice::NoError) {
        out.Cancel();
        return {TFileOpStatus::OtherError, in.errorString()};
    }
    if (!out.Commit()) return failed();
    return {};
}

namespace param_str {
TFileOpResult RemoveFileReal(const QString& path) {
    QFile f(path);
    if (f.remove()) return {};
    // errno has to be read right after the removal, before another call can change it.
    const bool busy = errno == ETXTBSY || errno == EBUSY;
    return {busy ? TFileOpStatus::SharingViolation : TFileOpStatus::OtherError, f.errorString()};
}
} // namespace param_str

TStartupGateEnv DefaultStartupGateEnv() {
    TStartupGateEnv env;
    env.SelfPath = param_str::SelfExecutablePath();
    env.CopyFileOver = CopyFileOverAtomically;
    env.RemoveFile = param_str::RemoveFileReal;
    env.Sleep = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    env.StartProgram = [](const QString& file, const QStringList& args) {
        return QProcess::startDetached(file, args);
    };
    env.AskRetryCancel = [](const QString& caption, const QString& text) {
        qCWarning(lcParamStr).noquote() << caption << text;
        // With no window to ask in, the answer is "do not retry", so the copy step gives up after
        // its first round of attempts instead of looping on.
        return false;
    };
    env.ShowPlainMessage = [](const QString& caption, const QString& text) {
        qCWarning(lcParamStr).noquote() << caption << text;
    };
    env.ShowWarning = env.ShowPlainMessage;
    env.GetKrsFromFileName = [](const QString& path) {
        TKrsFromFileName r;
        int mode = 0;
        r.Success = ::GetKrsFromFileName(path, r.Krs, r.ErrorText, mode);
        r.HasKrs = !r.Krs.isEmpty();
        return r;
    };
    // The official register decides whether the number is an organisation at all.
    env.FindOPP = [](const QString& krs) { return GetBazaKRS().FindOPP(krs); };
    env.SetDefaultKRS = [](const QString& krs) {
        // Without the application object or its module there is nowhere to store the number, and
        // the call does nothing.
        if (TOPPModule* m = Core ? Core->OPPModule() : nullptr)
            m->SetDefaultKRS(QString(), krs, false, QString());
    };
    env.LoadUpdateRecord = [] { return TUpdateRecordStore().Load(); };
    env.ClearUpdateRecord = [] { TUpdateRecordStore().Clear(); };
    env.Log = [](const QString& line) { qCWarning(lcParamStr).noquote() << line; };
    return env;
}

// ---- the gate ----

namespace param_str {
void Log(const TStartupGateEnv& env, const QString& line) {
    if (env.Log) env.Log(line);
}

bool SamePath(const QString& a, const QString& b) {
    // An empty first path matches nothing, not even another empty one. Otherwise both sides are
    // normalised, so a symbolic link and the file it leads to count as the same.
    return !a.isEmpty() && NormalisedFilePath(a) == NormalisedFilePath(b);
}

// Returns the gate's result; the copy step always ends the process unless the target is the running file.
bool CopyStep(const TParamStr& params, const TStartupGateEnv& env, bool& finished) {
    const QString self = env.SelfPath;
    const QString target = params.Values(QStringLiteral("/CopyAndRun"));
    finished = false;
    // Compared as plain text, before the record is loaded. When they match, no file is touched and
    // start-up goes on.
    if (self.compare(target, Qt::CaseInsensitive) == 0) return true;
    finished = true;

    // Only the copy that the update step downloaded may replace the installed program it recorded.
    const TUpdateRecord rec = env.LoadUpdateRecord ? env.LoadUpdateRecord() : TUpdateRecord{};
    if (!SamePath(self, rec.DownloadedPath) || !SamePath(target, rec.InstalledPath)) {
        Log(env,
            QStringLiteral("Odrzucono /CopyAndRun: \"%1\" nie jest zapisaną aktualizacją programu \"%2\".")
                .arg(target, self));
        return false;
    }

    const QString targetName = QFileInfo(target).fileName();
    bool copied = false;
    int count = 0;
    // A busy target is tried again every 100 ms. The counter rises before each attempt, so twenty
    // failures wait about 2 seconds in all and the twenty-first asks the user. "Retry" resets the
    // counter and allows another 21 attempts.
    for (;;) {
        ++count;
        const TFileOpResult r = env.CopyFileOver(self, target);
        if (r.Status == TFileOpStatus::Ok) {
            copied = true;
            break;
        }
        if (count > 20) {
            const bool retry =
                env.AskRetryCancel(QStringLiteral("Uruchomienie nowej wersji %1.").arg(env.ApplicationTitle),
                                   QStringLiteral("Czekam na zamknięcie %1.").arg(targetName));
            if (!retry) break;
            count = 0;
            continue;
        }
        if (r.Status == TFileOpStatus::SharingViolation) {
            env.Sleep(100);
            continue;
        }
        // An error other than a busy file is not worth waiting for. Its reason is shown first, and
        // the message after the loop then names both files.
        env.ShowPlainMessage(QStringLiteral("Uruchomienie nowej wersji %1").arg(env.ApplicationTitle),
                             r.Message);
        break;
    }
    if (copied) {
        // The installed program is already replaced here, so a failed start is only logged. On
        // success the new process is told to delete this file, which is still running at that
        // moment.
        if (!env.StartProgram(target, {QStringLiteral("/DeleteFile=") + self}))
            Log(env, QStringLiteral("Nie udało się uruchomić \"%1\".").arg(target));
        return false;
    }
    env.ShowPlainMessage(
        QStringLiteral("Uruchomienie nowej wersji \"%1\"").arg(env.ApplicationTitle),
        QStringLiteral("Kopiowanie pliku \"%1\" to \"%2\" nie powiodło się.").arg(self, target));
    return false;
}

void DeleteStep(const TParamStr& params, const TStartupGateEnv& env) {
    const QString path = params.Values(QStringLiteral("/DeleteFile"));
    const TUpdateRecord rec = env.LoadUpdateRecord ? env.LoadUpdateRecord() : TUpdateRecord{};
    // Only the downloaded copy that the update step recorded is ever deleted, never the running program.
    if (!SamePath(path, rec.DownloadedPath) || SamePath(path, env.SelfPath)) {
        Log(env,
            QStringLiteral("Odrzucono /DeleteFile: \"%1\" nie jest pobraną kopią aktualizacji.").arg(path));
        return;
    }
    // A busy file gets 21 attempts with 200 ms after each, about 4.2 seconds at most, and is then
    // left in place. Start-up goes on either way, since this step returns nothing.
    for (int attempt = 0; attempt < 21; ++attempt) {
        const TFileOpResult r = env.RemoveFile(path);
        if (r.Status != TFileOpStatus::SharingViolation) {
            // The record goes only once the file is really gone; after a failure it stays, so a
            // later /DeleteFile can still be matched against it.
            if (r.Status == TFileOpStatus::Ok && env.ClearUpdateRecord) env.ClearUpdateRecord();
            return;
        }
        env.Sleep(200);
    }
}

bool OrganisationStep(const TStartupGateEnv& env) {
    const TKrsFromFileName krs = env.GetKrsFromFileName(env.SelfPath);
    if (!krs.Success) {
        env.ShowWarning(QStringLiteral("UWAGA!"), krs.ErrorText);
        return false;
    }
    // A file name without a number is a normal start with no default organisation. A failed check
    // or a number missing from the register ends the process instead.
    if (krs.Krs.isEmpty()) return true;
    if (env.FindOPP(krs.Krs)) {
        env.SetDefaultKRS(krs.Krs);
        return true;
    }
    env.ShowWarning(QStringLiteral("UWAGA!"), QStringLiteral("Nieznany numer KRS: %1.").arg(krs.Krs));
    return false;
}
} // namespace param_str

bool ProcessStartupParams(const TParamStr& params, const TStartupGateEnv& env) {
    if (params.Exists(QStringLiteral("/CopyAndRun"))) {
        // The copy step decides alone; naming the running file itself skips the other steps as well.
        bool finished = false;
        return param_str::CopyStep(params, env, finished);
    }
    // The deletion has no say in the result; the organisation step alone decides whether the
    // program goes on.
    if (params.Exists(QStringLiteral("/DeleteFile"))) param_str::DeleteStep(params, env);
    return param_str::OrganisationStep(env);
}

bool ProcessStartupParams(const TStartupGateEnv& env) {
    return ProcessStartupParams(GetParamStr(), env);
}
