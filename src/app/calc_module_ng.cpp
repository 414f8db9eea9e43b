/*
 * Keeps the yearly calculation modules, binds the functions their libraries export and fetches
 * module files with their signatures. TCalcModulesNG owns the modules and the server's module
 * list, which a worker thread loads; CanLoad looks into that list through the global registry
 * pointer to decide whether to offer a download. A module's entry points are set by BindExports
 * and cleared by UnbindExports, and the methods built on them test for null before calling. Texts
 * returned by a library pass through TakeNGText. TTabAdrModule binds the address dictionary in the
 * same way.
 */
#include "app/calc_module_ng.h"

#include "app/calc_module_ng2022.h"
#include "app/core_settings.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"
#include "calc/framework/resources.h"
#include "transfer/year/symbol_registry.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace calc_module_ng {
// The registry built last. It stays null until one exists, and CurrentWebsiteModuleList then
// returns null as well.
TCalcModulesNG* gCurrentRegistry = nullptr;
const TWebsiteModuleList* CurrentWebsiteModuleList() {
    return gCurrentRegistry ? gCurrentRegistry->WebsiteModuleList() : nullptr;
}
} // namespace calc_module_ng

// ----- module download -----

TDLLModuleDownloadThread::TDLLModuleDownloadThread(const TWebsiteModuleRecord& Record,
                                                   const QString& ListAddress, const QString& TempFolder)
    : FRecord(Record), FListAddress(ListAddress), FTempFolder(TempFolder) {}

QString TDLLModuleDownloadThread::PlainFileName(const QString& Name) {
    // Backslashes are turned into slashes first, so that fileName() cuts off folders of either
    // style: "..\x\M.so" becomes "M.so". A name ending in a slash gives an empty result, as "."
    // and ".." do, and run() refuses an empty name.
    const QString plain = QFileInfo(QString(Name).replace(u'\\', u'/')).fileName().trimmed();
    return plain == u"." || plain == u".." ? QString() : plain;
}

// Each failing step leaves a text in error, and the steps after it are skipped. The results are
// stored in members at the end, to be read once the thread has finished.
void TDLLModuleDownloadThread::run() {
    IModuleDownloadServices* services = ModuleDownloadServices();
    const QString name = PlainFileName(FRecord.Name);
    QString error;
    const QString temp = QDir(FTempFolder).filePath(name);
    const auto cleanUp = [&] {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral(".sig"));
    };
    // Abort() only raises a flag; the download notices it at its next progress report and is told
    // to cancel through Cancel.
    const auto progress = [this](qint64 Total, qint64 Received, bool& Cancel) {
        Q_EMIT Progress(Total, Received);
        if (FAbortDownloadFile) {
            FUserAbort = true;
            Cancel = true;
        }
    };
    // The leading slash makes the path start at the server root: a list at /a/list.txt and the
    // name M.so give /M.so. As the name holds no slash itself, it cannot begin a "//host"
    // reference to another server.
    const QUrl address = QUrl(FListAddress).resolved(QUrl(u'/' + name));
    if (name.isEmpty() || !services)
        error = QStringLiteral("Nieprawidłowa nazwa modułu.");
    else if (address.scheme() != u"https")
        error = QStringLiteral("Moduły są pobierane tylko przez HTTPS.");
    else if (!services->DownloadFile(address.toString(), temp, progress, error) ||
             !services->DownloadFile(address.toString() + QStringLiteral(".sig"),
                                     temp + QStringLiteral(".sig"), progress, error)) {
        // An empty error text counts as success at the end of run(), so a failure without a
        // message must be given one here.
        if (error.isEmpty()) error = QStringLiteral("Nie udało się pobrać pliku.");
    } else if (!services->VerifySignature(temp, error)) {
        error = QStringLiteral("Podpis modułu jest nieprawidłowy. ") + error;
    } else {
        const QString folder = ModuleFolder();
        const QString target = QDir(folder).filePath(name);
        if (!dll_base_module_private::PrivateFolder(folder))
            error = QStringLiteral("Nie można przygotować foldera modułów.");
        else {
            // Replaced whole or not at all: a failed copy keeps the module that was there.
            const auto copyOver = [](const QString& From, const QString& To) {
                QFile in(From);
                return in.open(QIODevice::ReadOnly) && SafeWriteFile(To, in.readAll());
            };
            if (!copyOver(temp, target) ||
                !copyOver(temp + QStringLiteral(".sig"), target + QStringLiteral(".sig")))
                error = QStringLiteral("Nie można zapisać modułu w folderze ") + folder;
            else if (FRecord.DateTime > 0) {
                // setFileTime needs an open file. Failing to open it sets no error: the module is
                // already in place and only keeps its time of writing.
                QFile f(target);
                if (f.open(QIODevice::ReadWrite))
                    f.setFileTime(QDateTime::fromSecsSinceEpoch(FRecord.DateTime),
                                  QFileDevice::FileModificationTime);
            }
        }
    }
    // The temporary files go on every outcome, after the copying that reads them.
    cleanUp();
    // An abort replaces whatever message the interrupted download left.
    if (FUserAbort) error = QStringLiteral("Pobieranie aktualizacji zostało przerwane przez uzytkownika.");
    FExceptionMessage = error;
    FSucceeded = !FUserAbort && error.trimmed().isEmpty();
}

// ----- TWebsiteModuleList -----

TWebsiteModuleList TWebsiteModuleList::FromText(const QString& Text) {
    // "\r\n" stands first in the pattern, so a Windows line end is one break. Empty lines are
    // dropped, and a line end after the last entry adds nothing.
    TWebsiteModuleList list;
    for (const QString& line :
         Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts))
        list.append(line);
    return list;
}

// The first line with the name wins, in any letter case. Without a match the record is a default
// one, which CanLoad recognises with IsEmpty().
TWebsiteModuleRecord TWebsiteModuleList::GetModule(const QString& ModuleName) const {
    for (const QString& line : *this) {
        const QStringList f = line.split(u';');
        if (f.value(0).compare(ModuleName, Qt::CaseInsensitive) != 0) continue;
        TWebsiteModuleRecord r;
        r.Name = f.value(0);
        r.Version = f.value(1);
        bool ok = false;
        // A missing or unreadable time becomes 0, and the download thread then leaves the file
        // time alone. "M.so;1.2;100" gives the version 1.2 and the time 100.
        const qlonglong t = f.value(2).trimmed().toLongLong(&ok);
        r.DateTime = ok ? t : 0;
        return r;
    }
    return {};
}

// ----- TCalcModuleNG -----

TCalcModuleNG::TCalcModuleNG() = default;

TCalcModuleNG::~TCalcModuleNG() {
    // Members are destroyed only after this body, so the explicit reset is what releases FBazaKRS
    // before the exports are unbound.
    FBazaKRS.reset();
    if (DLLHandle() != THandleKind::None) TCalcModuleNG::UnbindExports();
}

const TResourceModule* TCalcModuleNG::GetResourceHandle() const {
    return ProgramResourceModule();
}

void TCalcModuleNG::LoadLibrary() {
    if (FIsLoaded) return;
    TDLLBaseModule::LoadLibrary();
    // Set only after the base has loaded the library: if that throws, the flag stays false and a
    // later call tries again.
    FIsLoaded = true;
    FBazaKRS = std::make_unique<TBazaKRS>(GetResourceHandle());
}

void TCalcModuleNG::BindExports() {
    TDLLBaseModule::BindExports();
    if (BindExport(QStringLiteral("SetApplicationType"), FSetApplicationType)) FSetApplicationType(1);
    // The setting found on entry is put back after each silent stretch, so ReadNGFile is bound
    // under the caller's setting. The exports bound silently may be absent, and their pointers
    // then stay null.
    const bool silent = SilentLoadDLL();
    SetSilentLoadDLL(true);
    if (BindExport(QStringLiteral("SetApplicationTestMode"), FSetApplicationTestMode))
        FSetApplicationTestMode(1);
    SetSilentLoadDLL(silent);
    BindExport(QStringLiteral("ReadNGFile"), FReadNGFile);
    SetSilentLoadDLL(true);
    BindExport(QStringLiteral("ReadTextData"), FReadTextData);
    BindExport(QStringLiteral("FreeNGText"), FFreeNGText);
    BindExport(QStringLiteral("GetRycoAnalytics"), FGetRycoAnalytics);
    BindExport(QStringLiteral("RecognizeImportDataType"), FRecognizeImportDataType);
    BindExport(QStringLiteral("GetPodstawaPrawna"), FGetPodstawaPrawna);
    BindExport(QStringLiteral("GetPlikiPomocy"), FGetPlikiPomocy);
    BindExport(QStringLiteral("CreateAsystent"), FCreateAsystent);
    SetSilentLoadDLL(silent);
    // One missing help export is enough to mark the library as old.
    FOldDLL = !(FGetPodstawaPrawna && FGetPlikiPomocy);
}

// Callers test these pointers, so clearing them matters: afterwards ReadNGFileData goes to the
// ICalcModuleNG version and RycoAnalytics throws, instead of jumping into a library that may be
// gone. The base's own part comes last.
void TCalcModuleNG::UnbindExports() {
    FSetApplicationType = nullptr;
    FSetApplicationTestMode = nullptr;
    FGetPodstawaPrawna = nullptr;
    FGetPlikiPomocy = nullptr;
    FCreateAsystent = nullptr;
    FReadNGFile = nullptr;
    FRecognizeImportDataType = nullptr;
    FReadTextData = nullptr;
    FFreeNGText = nullptr;
    FGetRycoAnalytics = nullptr;
    TDLLBaseModule::UnbindExports();
}

namespace calc_module_ng {
// A text the library returned, taken over and freed by the library.
QString TakeNGText(char16_t* Text, void (*Free)(char16_t*)) {
    // fromUtf16 copies up to the closing zero, so the copy has to be made before the text is
    // freed. A null text becomes an empty string.
    const QString s = Text ? QString::fromUtf16(Text) : QString();
    if (Text && Free) Free(Text);
    return s;
}
} // namespace calc_module_ng

bool TCalcModuleNG::ReadNGFileData(const QString& FileName, uint8_t& RodzajRozliczenia, QString& XML,
                                   QString& Error) {
    if (!FReadNGFile) return ICalcModuleNG::ReadNGFileData(FileName, RodzajRozliczenia, XML, Error);
    // Both start as null, so an output the library leaves unset reads as an empty text.
    char16_t *xml = nullptr, *err = nullptr;
    RodzajRozliczenia = 0;
    const bool ok =
        FReadNGFile(reinterpret_cast<const char16_t*>(FileName.utf16()), &RodzajRozliczenia, &xml, &err);
    // The texts are taken whatever ok says, because a failed read can still hand some back.
    XML = calc_module_ng::TakeNGText(xml, FFreeNGText);
    Error = calc_module_ng::TakeNGText(err, FFreeNGText);
    return ok;
}

// Works like ReadNGFileData, but the entry point takes the kind after the XML, not before it.
bool TCalcModuleNG::ReadTextDataText(const QString& Text, QString& Name, QString& XML,
                                     uint8_t& RodzajRozliczenia, QString& Messages) {
    if (!FReadTextData) return ICalcModuleNG::ReadTextDataText(Text, Name, XML, RodzajRozliczenia, Messages);
    char16_t *name = nullptr, *xml = nullptr, *msg = nullptr;
    RodzajRozliczenia = 0;
    const bool ok =
        FReadTextData(reinterpret_cast<const char16_t*>(Text.utf16()), &name, &xml, &RodzajRozliczenia, &msg);
    Name = calc_module_ng::TakeNGText(name, FFreeNGText);
    XML = calc_module_ng::TakeNGText(xml, FFreeNGText);
    Messages = calc_module_ng::TakeNGText(msg, FFreeNGText);
    return ok;
}

TIntfPtr<IRycoAnalytics> TCalcModuleNG::RycoAnalytics() {
    // There is no fallback for this export, so its absence is an exception here and not an empty
    // result.
    if (!FGetRycoAnalytics)
        throw ERycoError(QStringLiteral("W module %1 Brak GetRycoAnalytics").arg(ModuleName()));
    IRycoAnalytics* a = nullptr;
    FGetRycoAnalytics(&a);
    return TIntfPtr<IRycoAnalytics>::Adopt(a);
}

// Null means that the export is absent or created nothing.
void* TCalcModuleNG::CreateAsystent() {
    void* a = nullptr;
    if (FCreateAsystent) FCreateAsystent(&a);
    return a;
}

QString TCalcModuleNG::NormalizeHelpElemId(const QString& pElemId) {
    QString id = pElemId;
    id.remove(u'{').remove(u'}');
    // The search runs on an upper-case copy, so "_bis" counts too, while the cut is made in id
    // itself. "{A.B_bis2.C}" becomes "A.B.C"; without a following dot everything from "_BIS" on
    // goes, so "A_BIS1" becomes "A". Only the first occurrence is cut.
    const qsizetype bis = id.toUpper().indexOf(QStringLiteral("_BIS"));
    if (bis >= 0) {
        const qsizetype dot = id.indexOf(u'.', bis);
        id.remove(bis, dot < 0 ? id.size() - bis : dot - bis);
    }
    return id;
}

// True means that the export exists, not that it had a text: an exception from it is absorbed and
// Html may come back empty. On false Html is left untouched.
bool TCalcModuleNG::CallHelp(THelpTextProc* Proc, const QString& pElemId, const QString& pPodstawaId,
                             QString& Html, void* pObject) {
    const QString id = NormalizeHelpElemId(pElemId);
    if (!Proc) return false;
    char16_t* out = nullptr;
    try {
        Proc(reinterpret_cast<const char16_t*>(id.utf16()),
             reinterpret_cast<const char16_t*>(pPodstawaId.utf16()), &out, pObject);
    } catch (...) {
    }
    Html = calc_module_ng::TakeNGText(out, FFreeNGText);
    return true;
}

bool TCalcModuleNG::GetPodstawaPrawna(const QString& pElemId, const QString& pPodstawaId, QString& Html,
                                      void* pObject) {
    return CallHelp(FGetPodstawaPrawna, pElemId, pPodstawaId, Html, pObject);
}

bool TCalcModuleNG::GetPlikiPomocy(const QString& pElemId, const QString& pPodstawaId, QString& Html,
                                   void* pObject) {
    return CallHelp(FGetPlikiPomocy, pElemId, pPodstawaId, Html, pObject);
}

void TCalcModuleNG::AddToMorvaliaMapArray(TWerdaliaType WerdaliaType, const QString& Source,
                                          const QString& WebAddress) {
    // MorvaliaAddress searches in the order of adding, so a later entry with the same type and
    // source is not reached.
    FMorvaliaMapArray.push_back({Source, WebAddress, WerdaliaType});
}

bool TCalcModuleNG::MorvaliaAddress(TWerdaliaType WerdaliaType, bool CheckInternetConnection,
                                    QString& WebAddress, const QString& Source) {
    WebAddress.clear();
    if (!HelpFilesFromWerdaliaSetting()) return false;
    const QString base = CoreSetting(core_settings::cMorvaliaBaseAddress).trimmed();
    if (base.isEmpty()) return false;
    const QString key = Source.toUpper();
    for (const TMorvaliaMapRecord& r : FMorvaliaMapArray) {
        if (r.WerdaliaType == WerdaliaType && r.Source.toUpper() == key) {
            // The parts are joined without separators: base "B/", year 2022 and address "/x" give
            // "B/2022/x" before the link query. Any slash must therefore come from the setting or
            // the map entry.
            WebAddress = base + QString::number(RokPodatkowy()) + r.WebAddress +
                         GetEncyclopediaLinkQuery(CoreSetting(core_settings::cMorvaliaLinkCode));
            return true;
        }
    }
    return false;
}

// Decides whether loading may go ahead, asking the user about a download where the server's list
// has the file. Without a list, for instance while it is still being fetched, only the presence of
// the file counts.
bool TCalcModuleNG::CanLoad(void* AOwner) {
    if (FIsLoaded) return true;
    const QString file = GetDLLFileName();
    // A module of the program's own exports has no file to fetch.
    if (file.isEmpty()) return true;
    const QString path = QDir(ProgramFolder()).filePath(QFileInfo(file).fileName());
    const bool exists = QFileInfo(path).isFile();
    bool answer = exists;
    if (const TWebsiteModuleList* list = calc_module_ng::CurrentWebsiteModuleList()) {
        const TWebsiteModuleRecord rec = list->GetModule(QFileInfo(file).fileName());
        IModuleDownloadServices* ui = ModuleDownloadServices();
        if (!rec.IsEmpty() && ui) {
            if (exists) {
                // The dialog's answer is ignored here, as the existing file can be used even if
                // the update is declined. A file system that reports no creation time gets no
                // offer.
                if (QFileInfo(path).birthTime().isValid() &&
                    QFileInfo(path).birthTime().toSecsSinceEpoch() < rec.DateTime)
                    ui->ShowUpdateDialog(true, rec);
            } else {
                // With no file present, the dialog's result decides.
                answer = ui->ShowUpdateDialog(false, rec);
            }
        }
    }
    if (!answer)
        ShowAppMessageBox(QStringLiteral("Czynność nie może być kontynuowana bez pliku ") +
                              QFileInfo(file).fileName() + u'.',
                          ApplicationTitle(), MB_ICONERROR);
    return answer;
}

// ----- TCalcModulesNG -----

TCalcModulesNG::TCalcModulesNG() {
    // Building a second registry makes that one current. The list fetch started next runs in the
    // background, so the constructor does not wait for it.
    calc_module_ng::gCurrentRegistry = this;
    UpdateWebsiteModuleList();
    RegisterModules();
}

TCalcModulesNG::~TCalcModulesNG() {
    // A running list thread is let go: it frees itself and nobody takes its list.
    if (TWebSiteListUpdater* u = std::exchange(FWebSiteListUpdater, nullptr)) {
        // The connected lambda captured this registry, so its connection is cut before the
        // registry goes. A thread that has already finished may not signal again, hence the direct
        // deleteLater() below; asking twice still deletes once.
        QObject::disconnect(u, &QThread::finished, u, nullptr);
        QObject::connect(u, &QThread::finished, u, &QObject::deleteLater);
        if (u->isFinished()) u->deleteLater();
    }
    FreeModules();
    // A registry built later stays current when an older one is destroyed.
    if (calc_module_ng::gCurrentRegistry == this) calc_module_ng::gCurrentRegistry = nullptr;
}

void TCalcModulesNG::RegisterModules() {
    // CanCreate may return null; the list then has no module for that year.
    if (auto m = TCalcModuleNG2022::CanCreate()) FCalcModulesNGList.push_back(std::move(m));
}

void TCalcModulesNG::FreeModules() {
    // Modules are destroyed one by one, the last added first.
    while (!FCalcModulesNGList.empty())
        FCalcModulesNGList.pop_back();
}

// Destroys every module, so pointers from GetCalcModuleNG or HighestModule must not be kept across
// this call. Modules put in with AddModule do not come back.
void TCalcModulesNG::Refresh() {
    FreeModules();
    RegisterModules();
}

bool TCalcModulesNG::CanUpdateModuleList() const {
    return !CoreSetting(core_settings::cModuleListAddress).trimmed().isEmpty();
}

void TWebSiteListUpdater::run() {
    // An exception leaving a thread's run() would end the program, so it is turned into a failed
    // fetch.
    try {
        if (IModuleDownloadServices* s = ModuleDownloadServices()) FFetched = s->FetchText(FAddress, FText);
    } catch (...) {
        FFetched = false; // no list
    }
}

void TCalcModulesNG::UpdateWebsiteModuleList() {
    if (FWebSiteListUpdater) return;
    // The old list goes before the new one arrives, so WebsiteModuleList() is null during the
    // fetch and stays null if it fails.
    FWebsiteModuleList.reset();
    if (!CanUpdateModuleList() || !ModuleDownloadServices()) return;
    const QString address = CoreSetting(core_settings::cModuleListAddress).trimmed();
    // The list decides which module files are offered: it comes over https or not at all.
    const QUrl url(address);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        qCWarning(lcModules).noquote() << QStringLiteral("Nieprawidłowy adres: %1").arg(address);
        return;
    }
    auto* updater = new TWebSiteListUpdater(address);
    FWebSiteListUpdater = updater;
    // With updater as context the lambda runs in the thread that created it, not in the worker, so
    // the list is replaced there. Connecting before start() means a quick finish is not missed.
    QObject::connect(updater, &QThread::finished, updater, [this, updater] {
        if (updater->Fetched())
            FWebsiteModuleList =
                std::make_unique<TWebsiteModuleList>(TWebsiteModuleList::FromText(updater->Text()));
        // Back to null, so that the next update is not turned away at the top.
        FWebSiteListUpdater = nullptr;
        updater->deleteLater();
    });
    updater->start();
}

// Only an exact year matches; there is no nearest-year choice. The registry keeps ownership of the
// result.
TCalcModuleNG* TCalcModulesNG::GetCalcModuleNG(int Year) const {
    for (const auto& m : FCalcModulesNGList)
        if (m->RokPodatkowy() == Year) return m.get();
    return nullptr;
}

TCalcModuleNG* TCalcModulesNG::HighestModule() const {
    TCalcModuleNG* best = nullptr;
    // Of equal years the first added wins, and an empty list gives null.
    for (const auto& m : FCalcModulesNGList)
        if (!best || m->RokPodatkowy() > best->RokPodatkowy()) best = m.get();
    return best;
}

// ----- TTabAdrModule -----

TTabAdrModule::TTabAdrModule(int HighestYear) : FHighestYear(HighestYear) {
    // Virtual calls made from here reach this class's own overrides, which they would not inside
    // the base constructor.
    AfterConstruction();
}

TTabAdrModule::~TTabAdrModule() {
    TTabAdrModule::UnbindExports();
}

QString TTabAdrModule::GetDLLFileName() {
    // Starts at the later of the two years and walks down to 2017. With 2024 today and a highest
    // module of 2025, TabAdr2025.so is tried first.
    int year = std::max(QDate::currentDate().year(), FHighestYear);
    for (; year > 2016; --year) {
        const QString path = QDir(ProgramFolder()).filePath(QStringLiteral("TabAdr%1.so").arg(year));
        if (QFileInfo(path).isFile()) return path;
    }
    // When none is found, this is a bare name without the program folder.
    return QStringLiteral("TabAdr2022.so");
}

void TTabAdrModule::BindExports() {
    TDLLBaseModule::BindExports();
    if (BindExport(QStringLiteral("GetDictionaryIntf"), FGetDictionaryIntf))
        FGetDictionaryIntf(&FAdrDictIntf);
}

void TTabAdrModule::UnbindExports() {
    // From here IsBound() is false; both pointers are cleared before the base does its part.
    FAdrDictIntf = nullptr;
    FGetDictionaryIntf = nullptr;
    TDLLBaseModule::UnbindExports();
}
