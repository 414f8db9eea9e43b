/*
 * Binds a module's functions from the program's own exports, a library file or a copy written out
 * from the program's resources, in that order. LoadLibrary picks the source and records it in
 * FHandleKind, which LookupExport, FreeLibrary and the destructor go by. Descendants supply the
 * file name and the binding itself. Copies that cannot be removed while in use are noted in a
 * shared list, and DeletePendingCopies removes them later. The lists and folder overrides are
 * process-wide and have no lock.
 */
#include "app/utils/dll_base_module.h"

#include "app/utils/module_download.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace dll_base_module {
// Function-local, so the list exists at its first use, whatever the order of static
// initialization.
std::vector<TDLLBaseModule*>& ModuleList() {
    static std::vector<TDLLBaseModule*> list;
    return list;
}
QStringList& CopiesToDelete() {
    static QStringList list;
    return list;
}
// Empty means no override.
QString& ProgramFolderOverride() {
    static QString s;
    return s;
}
QString& TempFolderOverride() {
    static QString s;
    return s;
}
QString& ResourcePrefix() {
    static QString s = QStringLiteral(":/rc/");
    return s;
}
// Milliseconds between two attempts to write a copy.
int gRetryDelay = 500;

void ShowError(const QString& Caption, const QString& Text) {
    ShowAppMessageBox(Text, Caption, MB_ICONERROR);
}

} // namespace dll_base_module

namespace dll_base_module_private {
// The folder must be ours, not a link, and closed to others.
bool PrivateFolder(const QString& Folder) {
    const QByteArray p = QFile::encodeName(Folder);
    // lstat describes a link itself instead of its target, which lets the check below see it.
    struct stat st {};
    if (lstat(p.constData(), &st) != 0) {
        // A missing folder is created, then examined like an existing one.
        if (!QDir().mkpath(Folder) || lstat(p.constData(), &st) != 0) return false;
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
    // Rights such as 0755 are narrowed to 0700; if that fails, the folder is refused.
    return (st.st_mode & 0777) == 0700 || chmod(p.constData(), 0700) == 0;
}
} // namespace dll_base_module_private

namespace dll_base_module {
using dll_base_module_private::PrivateFolder;

QByteArray Sha256(const QByteArray& Data) {
    return QCryptographicHash::hash(Data, QCryptographicHash::Sha256);
}
} // namespace dll_base_module

TDLLBaseModule::TDLLBaseModule() = default;

TDLLBaseModule::~TDLLBaseModule() {
    // Leaving the list keeps FreeRegisteredModules from deleting this object a second time.
    auto& list = dll_base_module::ModuleList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Descendants unbind in their own destructors; here only the library goes.
    if (FHandleKind == THandleKind::Library) {
        if (FLibrary) FLibrary->unload();
        // A copy still on disk is noted for DeletePendingCopies.
        if (FIsDLLCopy && !FTempDLLFilePath.isEmpty() && QFileInfo::exists(FTempDLLFilePath))
            dll_base_module::CopiesToDelete().append(FTempDLLFilePath);
    }
}

QString TDLLBaseModule::ProgramFolder() {
    const QString& o = dll_base_module::ProgramFolderOverride();
    if (!o.isEmpty()) return o;
    return QFileInfo(ProgramFilePath()).absolutePath();
}
void TDLLBaseModule::SetProgramFolder(const QString& Folder) {
    dll_base_module::ProgramFolderOverride() = Folder;
}

QString TDLLBaseModule::TempLibraryFolder() {
    const QString& o = dll_base_module::TempFolderOverride();
    if (!o.isEmpty()) return o;
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    // A program file named "prog" gets the folder "prog-libs" inside the cache location, or inside
    // the temporary folder when there is none.
    return QDir(base).filePath(QFileInfo(ProgramFilePath()).fileName() + QStringLiteral("-libs"));
}
void TDLLBaseModule::SetTempLibraryFolder(const QString& Folder) {
    dll_base_module::TempFolderOverride() = Folder;
}
void TDLLBaseModule::SetResourcePrefix(const QString& Prefix) {
    dll_base_module::ResourcePrefix() = Prefix;
}
void TDLLBaseModule::SetCopyRetryDelay(int Milliseconds) {
    dll_base_module::gRetryDelay = Milliseconds;
}

QStringList TDLLBaseModule::PendingCopies() {
    return dll_base_module::CopiesToDelete();
}

void TDLLBaseModule::DeletePendingCopies() {
    QStringList& list = dll_base_module::CopiesToDelete();
    // The result of the removal is not checked and the list is emptied in any case, so a file gets
    // one attempt here.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        QFile::remove(list.at(i));
    list.clear();
}

void TDLLBaseModule::AddToModuleList() {
    auto& list = dll_base_module::ModuleList();
    // Registering again moves the module to the end instead of listing it twice, so it is among
    // the first to be freed.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
}

void TDLLBaseModule::FreeRegisteredModules() {
    auto& list = dll_base_module::ModuleList();
    // Frees in reverse order of registration. The entry is taken off before the delete, and the
    // loop tests the list afresh because destructors change it. Registered modules must have been
    // created with new.
    while (!list.empty()) {
        TDLLBaseModule* m = list.back();
        list.pop_back();
        delete m;
    }
    // Comes last, when the destructors have unloaded the libraries and noted their copies.
    DeletePendingCopies();
}

platform::TExportProc TDLLBaseModule::LookupExport(const QString& Name) {
    platform::TExportProc proc = nullptr;
    // The kind set by LoadLibrary decides where to look; with None the result is null.
    if (FHandleKind == THandleKind::OwnModule)
        proc = platform::FindExport(Name);
    else if (FHandleKind == THandleKind::Library && FLibrary)
        proc = reinterpret_cast<platform::TExportProc>(FLibrary->resolve(Name.toLatin1().constData()));
    if (!proc && !FSilentLoadDLL)
        dll_base_module::ShowError(QStringLiteral("Brak funkcji eksportowej"),
                                   QStringLiteral("Brak funkcji eksportowej: ") + Name +
                                       QStringLiteral("\r\nModuł: ") + FDLLFileName);
    return proc;
}

bool TDLLBaseModule::LoadFile(const QString& Path) {
    auto lib = std::make_unique<QLibrary>(Path);
    if (!lib->load()) return false;
    // The members change after a successful load, so a failure leaves the module unloaded and
    // another source can be tried.
    FLibrary = std::move(lib);
    FHandleKind = THandleKind::Library;
    return true;
}

void TDLLBaseModule::LoadLibrary() {
    // A second call does nothing until FreeLibrary has reset the kind.
    if (FHandleKind != THandleKind::None) return;
    FDLLFileName = GetDLLFileName();
    // The program's own exports first; the probe is silent.
    FHandleKind = THandleKind::OwnModule;
    const bool silent = FSilentLoadDLL;
    // Exports missing from the program itself are normal here and must not raise message boxes;
    // the earlier setting returns before any library is tried.
    FSilentLoadDLL = true;
    BindExports();
    FSilentLoadDLL = silent;
    if (IsBound()) return;
    // Drops whatever the probe did bind, so functions of two sources do not mix.
    UnbindExports();
    FHandleKind = THandleKind::None;
    if (FDLLFileName.isEmpty()) return;

    // Only by full path from the program's folder: a bare name is never searched for.
    const QString baseName = QFileInfo(FDLLFileName).fileName();
    QString path = QDir(ProgramFolder()).filePath(baseName);
    // A module fetched from the server loads from the user's module folder only while its signature holds.
    const QString fetched = QDir(ModuleFolder()).filePath(baseName);
    // The fetched module is considered just when the program's folder lacks the file, and it needs
    // a registered download service to check it.
    if (!QFileInfo(path).isFile() && QFileInfo(fetched).isFile()) {
        QString error;
        if (ModuleDownloadServices() && ModuleDownloadServices()->VerifySignature(fetched, error))
            path = fetched;
        else
            qCWarning(lcModules).noquote()
                << QStringLiteral("Moduł bez ważnego podpisu pominięty: ") + fetched + u' ' + error;
    }
    if (QFileInfo(path).isFile()) {
        FDLLFileName = path;
        if (!LoadFile(path)) {
            dll_base_module::ShowError(QStringLiteral("Błąd biblioteki"),
                                       QStringLiteral("Błąd podczas ładowania biblioteki ") + path);
            // A file that is present but does not load ends in a message and an unbound module,
            // without an exception and without trying the resource; a library found nowhere
            // throws.
            return;
        }
        BindExports();
        return;
    }

    QString resName = baseName;
    const qsizetype dot = resName.lastIndexOf(u'.');
    // With the default prefix "foo.dll" is looked up as ":/rc/FOO_DLL"; just the last dot is
    // replaced.
    if (dot >= 0) resName[dot] = u'_';
    QFile res(dll_base_module::ResourcePrefix() + resName.toUpper());
    if (!res.open(QIODevice::ReadOnly)) throw ERycoError(QStringLiteral("Brak biblioteki ") + FDLLFileName);
    const QByteArray data = res.readAll();
    QString copy;
    // False means here that the folder was refused; failed writing leaves by an exception instead.
    if (!WriteCarriedCopy(data, baseName, copy)) throw ERycoError(QStringLiteral("Brak biblioteki ") + copy);
    FDLLFileName = copy;
    if (!LoadFile(copy)) throw ERycoError(QStringLiteral("Brak biblioteki ") + copy);
    // Noted after the load has succeeded; FreeLibrary and the destructor use it to find the copy.
    FTempDLLFilePath = copy;
    BindExports();
}

bool TDLLBaseModule::WriteCarriedCopy(const QByteArray& Data, const QString& FileName, QString& Path) {
    const QString folder = TempLibraryFolder();
    Path = QDir(folder).filePath(FileName);
    if (!dll_base_module::PrivateFolder(folder)) return false;
    if (Data.isEmpty()) return true;
    {
        // The block closes the file before the writer replaces it.
        QFile existing(Path);
        if (existing.open(QIODevice::ReadOnly) &&
            dll_base_module::Sha256(existing.readAll()) == dll_base_module::Sha256(Data))
            return true;
    }
    QString error;
    // Ten attempts with nine pauses: at the default delay of 500 ms up to 4.5 seconds are spent
    // waiting on the calling thread.
    for (int attempt = 1; attempt <= 10; ++attempt) {
        TSafeFileWriter f(Path);
        if (f.Open(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
            f.Write(Data) && f.Commit()) {
            FIsDLLCopy = true;
            return true;
        }
        error = f.Reason();
        if (attempt < 10) QThread::msleep(dll_base_module::gRetryDelay);
    }
    dll_base_module::ShowError(QStringLiteral("Wystąpił błąd otwarcia biblioteki: ") + FileName,
                               error + QStringLiteral("\r\n\r\nZamknij program i usuń pliki z foldera: ") +
                                   folder + QStringLiteral(" ."));
    throw EDLLAbort(); // silent abort of the current operation
}

void TDLLBaseModule::FreeLibrary() {
    if (FHandleKind == THandleKind::None || FHandleKind == THandleKind::OwnModule) {
        // The program's own exports need no unloading, so unbinding is enough.
        if (FHandleKind == THandleKind::OwnModule) UnbindExports();
        FHandleKind = THandleKind::None;
        return;
    }
    // The name has to be read now, because FLibrary is gone when it is needed below.
    const QString noted = FIsDLLCopy && FLibrary ? FLibrary->fileName() : QString();
    // Must precede the unloading, otherwise bound pointers would lead into code that is no longer
    // mapped.
    UnbindExports();
    if (FLibrary && FFreeLoop > 0) {
        for (int i = 0; i < FFreeLoop; ++i) {
            // QLibrary::unload succeeds when no other user holds the library. For a temporary copy
            // the loop also wants the file gone, and it gives up after FFreeLoop rounds.
            if (FLibrary->unload()) {
                if (FTempDLLFilePath.isEmpty()) break;
                if (QFile::remove(FTempDLLFilePath) || !QFileInfo::exists(FTempDLLFilePath)) break;
            }
        }
    }
    // Destroying a QLibrary does not unload it, so with FFreeLoop at 0 the code stays in memory.
    FLibrary.reset();
    FTempDLLFilePath.clear();
    FHandleKind = THandleKind::None;
    if (FIsDLLCopy && !noted.isEmpty() && QFileInfo::exists(noted)) {
        QStringList& list = dll_base_module::CopiesToDelete();
        // The same path may come from several modules and is noted once.
        if (!list.contains(noted)) {
            list.append(noted);
            list.sort();
        }
    }
}
