/*
 * Checks the server's version list, downloads the first listed installer and hands over to it once
 * its signature is verified. A worker thread does the network and file work on settings copied
 * beforehand, and queues each step that touches the module's state or emits its signals to the
 * module's thread. One worker exists at a time, held in FCheckNewVersionThread. The calls build on
 * each other: evaluating the list sets the flag that a separate download needs, and a finished
 * download sets the flag that installation needs. Installation records both program paths for the
 * start-up gate before it starts the new copy.
 */
#include "services/app/update_module.h"

#include "services/app/param_str.h"
#include "services/https_client.h"
#include "services/instance_marker.h"
#include "services/services_settings.h"
#include "services/ver_info.h"
#include "services/ver_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/pem.h>

Q_LOGGING_CATEGORY(lcUpdate, "ryco.services.update")

namespace update_module {
const QString kUserAbort = QStringLiteral("Pobieranie aktualizacji zostało przerwane przez uzytkownika.");
const QString kNoInstaller = QStringLiteral("Błąd, nieznaleziono pliku instalatora.");
const QString kOtherInstances =
    QStringLiteral("Przed instalacją należy zamknąć pozostałe otwarte instancje programu.");
const QString kBadSignature =
    QStringLiteral("Nie udało się potwierdzić podpisu pobranego instalatora. Plik został usunięty.");
const QString kRenameFailed = QStringLiteral("Nie udało się zapisać pobranego instalatora w pliku \"%1\".");
const QString kEmptyInstaller = QStringLiteral("Pobrany plik instalatora jest pusty.");
} // namespace update_module

// ---- worker ----

class TUpdateModuleThread : public QThread {
public:
    // The settings are read here, in the thread that creates the worker, so run() works on its own
    // copies and does not call the settings object from another thread.
    TUpdateModuleThread(TUpdateModule* module, TThreadWorkMode mode)
        : FUpdateModule(module), FThreadWorkMode(mode), FSettingsText(module->FSettings->InternetSettings()),
          FServerUrl(module->FSettings->UpdateServerUrl()), FSymbol(module->FSettings->ApplicationSymbol()),
          FUniqueID(module->FSettings->UniqueID()), FRunningVersion(module->FRunningVersion) {}

    // These flags are shared between the two threads, hence atomic. FAbortDownloadFile is the
    // user's wish and leads to a message of its own; FStop means the module is going away and also
    // ends the waiting in OnMain.
    std::atomic<bool> FAbortDownloadFile{false};
    std::atomic<bool> FStop{false};
    std::atomic<bool> FIsDownloading{false};

protected:
    void run() override;

private:
    // Runs a step on the module's thread and waits for it; false when the module asked the worker to stop.
    bool OnMain(std::function<void()> step);
    void Check();
    void Download();

    TUpdateModule* FUpdateModule;
    TThreadWorkMode FThreadWorkMode;
    const QString FSettingsText, FServerUrl, FSymbol, FUniqueID, FRunningVersion;
    qint64 FWorkCountMax = 0, FWorkCount = 0;
    QString FFileName, FFileURL, FExceptionMessage;
    bool FUserAbort = false;
};

// Queues the step to the module's event loop and waits until it has run, so that thread must be
// processing events. After a true result the caller may rely on what the step wrote. After false
// the step may not have run at all.
bool TUpdateModuleThread::OnMain(std::function<void()> step) {
    if (FStop) return false;
    // Shared with the queued step, because this function can return on a stop while the step still
    // holds the semaphore.
    auto done = std::make_shared<QSemaphore>(0);
    QMetaObject::invokeMethod(
        FUpdateModule,
        [step = std::move(step), done] {
            step();
            done->release();
        },
        Qt::QueuedConnection);
    // The module's destructor blocks its own thread while it waits for the worker, so the queued
    // step could not run and an endless wait here would deadlock. Waking every 50 ms lets the
    // worker notice FStop.
    while (!done->tryAcquire(1, 50))
        if (FStop) return false;
    return true;
}

void TUpdateModuleThread::run() {
    FExceptionMessage.clear();
    FUserAbort = false;
    // The combined mode passes both conditions. The check comes first because Download takes its
    // address from the list that Check fills.
    if (FThreadWorkMode != TThreadWorkMode::twmDownloadNewFile) Check();
    if (FThreadWorkMode != TThreadWorkMode::twmCheckNewVersion && !FStop) Download();
}

void TUpdateModuleThread::Check() {
    try {
        // The new list is filled and filtered on the worker and swapped in on the module's thread,
        // so readers there do not see it half-built. If the query returns false, the old list
        // stays and is evaluated again; if it throws, the failure is only logged and no signal
        // follows.
        auto fresh = std::make_shared<TListVersions>();
        const bool got =
            QueryVersionList(FSymbol, FUniqueID, *fresh, FSettingsText, FServerUrl, FRunningVersion);
        if (got) fresh->Filtruj();
        OnMain([this, fresh, got] {
            if (got) FUpdateModule->FListVersions->Swap(*fresh);
            FUpdateModule->EvaluateNewVersion();
        });
    } catch (const std::exception& e) {
        qCWarning(lcUpdate) << "Sprawdzanie nowej wersji nie powiodło się:" << e.what();
    }
}

void TUpdateModuleThread::Download() {
    if (!OnMain([this] { FIsDownloading = true; })) return;
    // Resets the downloading flag on every way out of this function, early returns included. When
    // the module is stopping, the queued step is refused and the flag is cleared directly.
    struct EndOfDownload {
        TUpdateModuleThread* t;
        ~EndOfDownload() {
            if (!t->OnMain([w = t] { w->FIsDownloading = false; })) t->FIsDownloading = false;
        }
    } end{this};

    // The list and the download name belong to the module, so they are read and set on its thread.
    // FFileName stays empty when the list is empty or the address yields no usable name, and the
    // test after this step ends the download.
    OnMain([this] {
        TUpdateModule* m = FUpdateModule;
        if (m->FListVersions->Count() == 0) return;
        const QString url = m->FListVersions->item(0).url;
        const QString name = m->PlainDownloadName(url);
        if (name.isEmpty()) return;
        m->FDownloadedFileName = m->FDownloadFolder + name;
        FFileName = m->FDownloadedFileName;
        FFileURL = url;
    });
    if (FFileName.isEmpty() || FStop) return;

    const QFileInfo target(FFileName);
    // The download grows under a name with "~" in front, such as "~Setup.exe" for "Setup.exe", in
    // the same folder. An interrupted transfer therefore does not appear under the final name, and
    // the closing rename stays within one folder.
    const QString tempName = target.absolutePath() + QStringLiteral("/~") + target.fileName();
    try {
        // The signature check is not the only guard: an installer travels over https or not at all.
        RequireHttpsAddress(FFileURL);
        QDir().mkpath(target.absolutePath());
        {
            // The file lives in a block of its own so that it is closed before the renames below.
            QFile file(tempName);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error(file.errorString().toStdString());
            auto client = CreateHTTPSClient(FSettingsText, true);
            client->OnProgress = [this](qint64 total, qint64 received, bool& cancel) {
                FWorkCountMax = total;
                FWorkCount = received;
                // Each report waits for the module's thread, so a slow receiver of the signal
                // slows the transfer too. After an abort the signal is withheld and the downloaded
                // flag is taken back.
                OnMain([this, total, received] {
                    TUpdateModule* m = FUpdateModule;
                    if (received == total && total > 0) m->FIsNewVersionDownloaded = true;
                    if (FAbortDownloadFile) {
                        m->FIsNewVersionDownloaded = false;
                        return;
                    }
                    Q_EMIT m->OnDownloadProgress(m, received, total);
                });
                if (FAbortDownloadFile || FStop) {
                    // Records why the transfer was cancelled: a stop by the module leaves this
                    // false, and only the user's abort picks the abort text in the handler below.
                    FUserAbort = FAbortDownloadFile;
                    cancel = true;
                }
            };
            // Makes the same test apart from the progress reports, so cancelling still works
            // during the signature request, where OnProgress is cleared.
            client->CancelRequested = [this] {
                if (FAbortDownloadFile) FUserAbort = true;
                return FAbortDownloadFile || FStop;
            };
            const int code = client->Get(FFileURL, &file);
            if (code != 200)
                throw std::runtime_error(
                    QStringLiteral("Serwer odpowiedział kodem %1.").arg(code).toStdString());
            // Flushing brings out a write error, such as a full disk, while it can still fail the
            // download.
            if (!file.flush()) throw std::runtime_error(file.errorString().toStdString());
            // Nothing of nothing is not a finished download.
            if (file.size() == 0) throw std::runtime_error(update_module::kEmptyInstaller.toStdString());
            // The signature travels beside the installer; a missing one is reported at install time.
            QFile sig(tempName + QStringLiteral(".sig"));
            if (sig.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                // Without this the few bytes of the signature would be reported as progress of the
                // installer and could set the downloaded flag.
                client->OnProgress = nullptr;
                client->MaxBodySize = 64 * 1024;
                try {
                    // A failure here has its own handler so that it does not fail the finished
                    // installer download. The partial file is removed, as it would otherwise be
                    // renamed and taken for a signature.
                    if (client->Get(FFileURL + QStringLiteral(".sig"), &sig) != 200) sig.remove();
                } catch (const std::exception& e) {
                    qCWarning(lcUpdate) << "Brak podpisu instalatora:" << e.what();
                    sig.remove();
                }
            }
        }
        // QFile::rename does not overwrite, so an earlier download has to go first.
        if (QFile::exists(FFileName)) QFile::remove(FFileName);
        // The old signature belongs to the old installer. If no new one arrived, keeping it would
        // pair it with the wrong file.
        QFile::remove(FFileName + QStringLiteral(".sig"));
        if (!QFile::rename(tempName, FFileName))
            throw std::runtime_error(update_module::kRenameFailed.arg(FFileName).toStdString());
        if (QFile::exists(tempName + QStringLiteral(".sig")))
            QFile::rename(tempName + QStringLiteral(".sig"), FFileName + QStringLiteral(".sig"));
        OnMain([this] {
            if (!FAbortDownloadFile) FUpdateModule->FIsNewVersionDownloaded = true;
        });
    } catch (const std::exception& e) {
        // The user's abort also arrives here as an exception, and its technical text is replaced
        // by the abort message.
        FExceptionMessage = FUserAbort ? update_module::kUserAbort : QString::fromUtf8(e.what());
        OnMain([this] {
            Q_EMIT FUpdateModule->OnDownloadException(this, FExceptionMessage);
            FUpdateModule->FIsNewVersionDownloaded = false;
        });
    }
}

// ---- module ----

TUpdateModule::TUpdateModule(const IServicesSettings* settings, IUpdateHost* host, QObject* parent)
    : QObject(parent), FSettings(settings), FHost(host), FListVersions(std::make_unique<TListVersions>()) {
    FDownloadFolder = settings->TempDirectory();
    // File names are appended to the folder as plain text, so it has to end in a slash: "/tmp/x"
    // becomes "/tmp/x/".
    if (!FDownloadFolder.isEmpty() && !FDownloadFolder.endsWith(u'/')) FDownloadFolder += u'/';
    FDownloadedFileName = FDownloadFolder;
    const auto own = GetVersionInfo();
    FRunningVersion = own ? own->FileVersion() : QString();
    // Without version data the date stays invalid, and IsListedDateNewer then answers false.
    FRunningFileDate = own ? own->VerFileDate() : QDateTime();
    FRunningProgramPath = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    FMarker = std::make_unique<TInstanceMarker>();
    // The three functions set here are defaults that can be replaced. The last one asks for the
    // publisher key at the moment of checking, not now.
    CountInstances = [] { return CountRunningInstances(); };
    RecordUpdate = [](const QString& installed, const QString& downloaded) {
        return TUpdateRecordStore().Save({installed, downloaded});
    };
    VerifyInstaller = [this](const QString& file, QString& error) {
        return VerifyInstallerSignature(file, FSettings->UpdatePublisherKey(), error);
    };
}

TUpdateModule::~TUpdateModule() {
    if (FCheckNewVersionThread) {
        // The worker uses the module's members, so it must end before they are destroyed. It is
        // deleted here because the queued clean-up from StartWorker does not reach a receiver that
        // is being destroyed.
        FCheckNewVersionThread->FStop = true;
        FCheckNewVersionThread->wait();
        delete FCheckNewVersionThread;
        FCheckNewVersionThread = nullptr;
    }
}

bool TUpdateModule::Connected(const char* signal) const {
    // The text must match the declared signal after normalisation; a misspelt one gives index -1
    // and counts as not connected. Callers use this to skip work whose result nobody would
    // receive.
    const int index = metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
    return index >= 0 && isSignalConnected(metaObject()->method(index));
}

bool TUpdateModule::IsNewVersionDownloading() const {
    return FCheckNewVersionThread && FCheckNewVersionThread->FIsDownloading;
}

void TUpdateModule::StartWorker(TThreadWorkMode mode) {
    auto* worker = new TUpdateModuleThread(this, mode);
    FCheckNewVersionThread = worker;
    connect(
        worker, &QThread::finished, this,
        [this, worker] {
            // The finished signal is emitted from the worker's thread while it is still winding
            // up, so wait() must come before the deletion. The comparison clears the pointer only
            // if it still refers to this worker.
            worker->wait();
            if (FCheckNewVersionThread == worker) FCheckNewVersionThread = nullptr;
            delete worker;
        },
        Qt::QueuedConnection);
    worker->start();
}

void TUpdateModule::CheckNewVersion() {
    // A call while a worker runs is dropped, not queued.
    if (Connected("OnNewVersion(TUpdateModule*,TListVersions*)") && !FCheckNewVersionThread)
        StartWorker(TThreadWorkMode::twmCheckNewVersion);
}

void TUpdateModule::CheckAndDownloadNewVersion() {
    if (Connected("OnNewVersion(TUpdateModule*,TListVersions*)") && !FCheckNewVersionThread)
        StartWorker(TThreadWorkMode::twmCheckAndDownload);
}

void TUpdateModule::DownloadNewVerson() {
    if (!FIsNewVersion) return;
    if (FSettings->DownloadNewVersionViaBrowser()) {
        if (FListVersions->Count() > 0) {
            const QString url = FListVersions->item(0).url;
            // An address from the server is only ever shown in the browser, and only when it is https.
            const QUrl parsed(url, QUrl::StrictMode);
            if (parsed.isValid() && parsed.scheme() == u"https" && !parsed.host().isEmpty() && FHost)
                FHost->OpenUrl(parsed.toString(QUrl::FullyEncoded));
            else
                qCWarning(lcUpdate).noquote() << "Pominięto adres, który nie jest adresem https:" << url;
        }
        return;
    }
    // A finished download is not fetched again; the flag has to be cleared first, as happens after
    // a rejected signature or a failed transfer.
    if (!FIsNewVersionDownloaded && Connected("OnDownloadProgress(QObject*,qint64,qint64)") &&
        !FCheckNewVersionThread)
        StartWorker(TThreadWorkMode::twmDownloadNewFile);
}

void TUpdateModule::AbortDownloadNewVersion() {
    // Only sets the flag. The worker acts on it at its next progress report or cancel test, so the
    // download may run on briefly after this returns.
    if (FCheckNewVersionThread) FCheckNewVersionThread->FAbortDownloadFile = true;
}

QString TUpdateModule::FileNameFromURL(const QString& url) {
    const qsizetype slash = url.lastIndexOf(u'/');
    return slash < 0 ? url : url.mid(slash + 1);
}

// The server's file name reduced to a plain name inside the download folder.
QString TUpdateModule::PlainDownloadName(const QString& url) const {
    QString name = FileNameFromURL(url);
    const qsizetype cut = name.indexOf(u'?');
    if (cut >= 0) name.truncate(cut);
    // The query is cut off before decoding, so an encoded question mark (%3F) stays in the name.
    name = QUrl::fromPercentEncoding(name.toUtf8());
    // Decoding can bring out new separators, so the name is cut once more: "Setup%2Fa.exe?x=1"
    // becomes "Setup%2Fa.exe", then "Setup/a.exe" and finally "a.exe".
    const qsizetype sep = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (sep >= 0) name = name.mid(sep + 1);
    name.remove(QChar(0));
    // An empty result tells the callers that there is no name to download to, and they stop there.
    if (name == u"." || name == u".." || name.trimmed().isEmpty()) return {};
    return name;
}

bool TUpdateModule::IsListedDateNewer(const QString& dateText, const QDateTime& fileDate) {
    const QDate listed = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    if (!listed.isValid() || !fileDate.isValid()) return false;
    // Whole days are compared: a listing of 2022-03-02 is newer than a file of 2022-03-01 at any
    // hour, while one of the same day is not.
    return listed > fileDate.date();
}

void TUpdateModule::EvaluateNewVersion() {
    if (!Connected("OnNewVersion(TUpdateModule*,TListVersions*)")) return;
    FIsNewVersion = false;
    for (int i = 0; i < FListVersions->Count(); ++i) {
        const TRecordVersion r = FListVersions->item(i);
        const int cmp = CompareVersions(r.wersja, FRunningVersion);
        // A listed version counts when it is higher, or when it is equal but has a later date, as
        // with a build reissued under the same number. The first such entry settles it, and
        // exactly one of the two signals follows.
        if (cmp == 1 || (cmp == 0 && IsListedDateNewer(r.data, FRunningFileDate))) {
            FIsNewVersion = true;
            break;
        }
    }
    if (FIsNewVersion)
        Q_EMIT OnNewVersion(this, FListVersions.get());
    else
        Q_EMIT OnNoNewVersion(this);
}

// Finds an installer left by an earlier run. Its own version must equal the first listed one and
// be higher than the running one, so an outdated download is not offered. The signature is left to
// InstallNewVersion.
void TUpdateModule::CheckIfAlreadyDownloaded() {
    if (!Connected("OnDownloadProgress(QObject*,qint64,qint64)") || FListVersions->Count() == 0) return;
    const TRecordVersion first = FListVersions->item(0);
    const QString name = PlainDownloadName(first.url);
    if (name.isEmpty()) return;
    FDownloadedFileName = FDownloadFolder + name;
    if (!QFileInfo::exists(FDownloadedFileName)) return;
    const auto info = GetVersionInfo(FDownloadedFileName);
    if (!info) return;
    const QString fileVersion = info->FileVersion().trimmed();
    if (CompareVersions(first.wersja.trimmed(), fileVersion) == 0 &&
        CompareVersions(FRunningVersion, fileVersion) == -1) {
        FIsNewVersionDownloaded = true;
        // Equal counts stand for a complete download, just as received == total does in the
        // worker; they are not byte sizes.
        Q_EMIT OnDownloadProgress(this, 9999, 9999);
    }
}

void TUpdateModule::Message(const QString& text, TMessageImage image) {
    qCWarning(lcUpdate).noquote() << text;
    if (FHost) FHost->ShowMessage(FSettings->ApplicationName(), text, QStringLiteral("Zamknij"), image);
}

void TUpdateModule::InstallNewVersion() {
    if (!FIsNewVersionDownloaded) return;
    if (!QFileInfo(FDownloadedFileName).isFile()) {
        Message(update_module::kNoInstaller, TMessageImage::Error);
        return;
    }
    // The running program counts as one, so any other number stops the installation.
    if (CountInstances() != 1) {
        Message(update_module::kOtherInstances, TMessageImage::Warning);
        return;
    }
    QString error;
    if (!VerifyInstaller(FDownloadedFileName, error)) {
        qCWarning(lcUpdate).noquote() << "Odrzucono instalator" << FDownloadedFileName << error;
        QFile::remove(FDownloadedFileName);
        QFile::remove(FDownloadedFileName + QStringLiteral(".sig"));
        // With the flag cleared, DownloadNewVerson can fetch the installer again.
        FIsNewVersionDownloaded = false;
        Message(update_module::kBadSignature, TMessageImage::Error);
        return;
    }
    // The user may refuse to close the main form. Nothing has been recorded by then and the
    // downloaded flag stays, so installation can be tried again.
    if (!FHost || !FHost->HasMainForm() || !FHost->MainFormCloseQuery()) return;
    // The start-up gate of the new copy acts only on the files recorded here.
    if (!RecordUpdate(FRunningProgramPath, FDownloadedFileName)) {
        Message(QStringLiteral("Nie udało się zapisać danych aktualizacji."), TMessageImage::Error);
        return;
    }
    // The file was written as plain data and needs the execute right to be started. The copy step
    // later passes these permissions on to the installed program.
    QFile::setPermissions(FDownloadedFileName, QFile::permissions(FDownloadedFileName) | QFile::ExeOwner |
                                                   QFile::ReadOwner | QFile::WriteOwner);
    // The form closes before the new copy starts, because that copy has to overwrite this
    // program's file; its retries bridge the time until this process has ended.
    FHost->CloseMainForm();
    FHost->StartProgram(FDownloadedFileName, {QStringLiteral("/CopyAndRun=") + FRunningProgramPath});
}

// ---- signature ----

bool VerifyInstallerSignature(const QString& file, const QByteArray& publisherKeyPem, QString& error) {
    // Without a publisher key every installer is refused, so a missing setting cannot switch the
    // check off. Each refusal fills in the error text.
    if (publisherKeyPem.trimmed().isEmpty()) {
        error = QStringLiteral("Brak klucza wydawcy.");
        return false;
    }
    QFile sigFile(file + QStringLiteral(".sig"));
    // A signature file over 16 KiB (16384 bytes) is treated like a missing one, before it is read
    // into memory.
    if (!sigFile.open(QIODevice::ReadOnly) || sigFile.size() > 16 * 1024) {
        error = QStringLiteral("Brak podpisu.");
        return false;
    }
    const QByteArray signature = sigFile.readAll();
    BIO* bio = BIO_new_mem_buf(publisherKeyPem.constData(), static_cast<int>(publisherKeyPem.size()));
    EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key) {
        error = QStringLiteral("Nieprawidłowy klucz wydawcy.");
        return false;
    }
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = false;
    QFile in(file);
    const int type = EVP_PKEY_get_base_id(key);
    // Ed25519 and Ed448 take the whole message in one call and have no separate digest to choose.
    // Other key types are fed piece by piece with SHA-256.
    const bool oneShot = type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448;
    if (ctx && in.open(QIODevice::ReadOnly) &&
        EVP_DigestVerifyInit(ctx, nullptr, oneShot ? nullptr : EVP_sha256(), nullptr, key) == 1) {
        const auto* sig = reinterpret_cast<const unsigned char*>(signature.constData());
        if (oneShot) {
            // The file has to fit in memory here, so beyond 1 GiB nothing is read, and the empty
            // content fails the check.
            const QByteArray all = in.size() <= 1024LL * 1024 * 1024 ? in.readAll() : QByteArray();
            ok = !all.isEmpty() && EVP_DigestVerify(ctx, sig, static_cast<size_t>(signature.size()),
                                                    reinterpret_cast<const unsigned char*>(all.constData()),
                                                    static_cast<size_t>(all.size())) == 1;
        } else {
            bool readOk = true;
            QByteArray chunk;
            while (!(chunk = in.read(1 << 16)).isEmpty())
                if (EVP_DigestVerifyUpdate(ctx, chunk.constData(), static_cast<size_t>(chunk.size())) != 1) {
                    readOk = false;
                    break;
                }
            // A read error also ends the loop with an empty chunk, so it is ruled out before the
            // final comparison. Only a result of exactly 1 means a match; OpenSSL reports a
            // mismatch or an error with other values.
            ok = readOk && in.error() == QFileDevice::NoError &&
                 EVP_DigestVerifyFinal(ctx, sig, static_cast<size_t>(signature.size())) == 1;
        }
    }
    // Reached on success and failure alike, since nothing returns once the key has been loaded;
    // freeing a null context does no harm.
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    if (!ok) error = QStringLiteral("Podpis nie zgadza się z kluczem wydawcy.");
    return ok;
}
