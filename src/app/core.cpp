/*
 * Holds the program together: one TCore object builds the modules at start, keeps the list of main
 * windows and takes everything down at the end. Initialize creates it, and the constructor
 * publishes it in Core before the modules are built, so they can already reach it. Optional
 * modules come from the table in CoreFactories, which has to be filled before Initialize; a kind
 * without an entry is logged and skipped. Creation and destruction each have their own order,
 * which depends on who borrows from whom. Listeners learn by broadcast when windows are registered
 * or removed.
 */
#include "app/core.h"

#include "app/db_module_intf.h"
#include "app/field_history.h"
#include "app/history_open_files_module.h"
#include "app/process_message_receiver.h"
#include "app/rozliczenie_core.h"
#include "app/rycoprep_module.h"
#include "app/settings_module.h"
#include "app/utils/string_list_core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "calc/framework/dictionary_module.h"
#include "platform/desktop_entries.h"
#include "platform/process_transport.h"
#include "platform/settings_store.h"
#include "settlement/settlement_xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

TCore* Core = nullptr;
bool RestoreMainWindowPosition = true;

namespace core_cpp {
// Empty means that the transport's default folder is used; set it before Initialize, as the
// start-up lock is placed there.
QString gRuntimeFolder;
const QString cStartupLockName = QStringLiteral("{20EAE007-0D1A-4E5D-B689-ADC2A789D5A3}.lock");

void Log(const QString& Line) {
    qInfo().noquote() << Line;
}

bool PrivateFolder(const QString& Folder) {
    return platform::TProcessTransport::PreparePrivateFolder(Folder);
}
} // namespace core_cpp

bool HelpFilesFromWerdaliaSetting() {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetHelpFilesFromWerdalia();
}

QString CoreModuleName(TCoreModuleKind Kind) {
    switch (Kind) {
    case TCoreModuleKind::cmIcons:
        return QStringLiteral("ikony");
    case TCoreModuleKind::cmAddressTables:
        return QStringLiteral("tabele miejscowości i ulic");
    case TCoreModuleKind::cmHelpFile:
        return QStringLiteral("pomoc");
    case TCoreModuleKind::cmUpdate:
        return QStringLiteral("aktualizacje");
    case TCoreModuleKind::cmHistoryOpenFiles:
        return QStringLiteral("ostatnie pliki");
    case TCoreModuleKind::cmOPP:
        return QStringLiteral("organizacje pożytku publicznego");
    case TCoreModuleKind::cmKursyWalut:
        return QStringLiteral("kursy walut");
    case TCoreModuleKind::cmPlugins:
        return QStringLiteral("rozszerzenia");
    case TCoreModuleKind::cmPodsumowanie:
        return QStringLiteral("obliczenia podsumowania");
    }
    return {};
}

TCoreFactories::TCoreFactories() {
    // Needs the settings module, so AfterConstruction creates the settings before it adds this
    // kind. The shared_ptr to void keeps the deleter of the real type, so the module is destroyed
    // properly although its type is no longer known.
    Modules[TCoreModuleKind::cmHistoryOpenFiles] = [](TCore& C) -> std::shared_ptr<void> {
        auto m = std::make_shared<THistoryOpenFilesModule>(C.SettingsModule());
        m->AfterConstruction();
        return m;
    };
}

TCoreFactories& CoreFactories() {
    // Created on first use, so factories can be entered from static initialisers of other source
    // files whatever their order.
    static TCoreFactories f;
    return f;
}

TRenderingFlags TRenderingFlags::Read() {
    TRenderingFlags f;
    const QString key = QStringLiteral("Software\\ZubSoft\\RycoZub\\Params");
    const auto read = [&](const char* name, bool def) {
        const auto v = platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, key,
                                                           QString::fromLatin1(name));
        // A stored 1 is true, other text is false, and a missing value gives the default:
        // GlobalUseDX is true if absent but false if stored as 0 or as the word true.
        return v ? *v == u"1" : def;
    };
    f.GlobalUseDirect2D = read("GlobalUseDirect2D", true);
    f.GlobalUseHWEffects = read("GlobalUseHWEffects", false);
    f.GlobalUseDX10 = read("GlobalUseDX10", true);
    f.GlobalUseDX10Software = read("GlobalUseDX10Software", true);
    f.GlobalUseDX = read("GlobalUseDX", true);
    f.GlobalUseDXInDX9Mode = read("GlobalUseDXInDX9Mode", false);
    f.GlobalUseDXSoftware = read("GlobalUseDXSoftware", false);
    f.GlobalDisableFocusEffect = read("GlobalDisableFocusEffect", true);
    f.GlobalUseGDIPlusClearType = read("GlobalUseGDIPlusClearType", true);
    f.GlobalUseGPUCanvas = read("GlobalUseGPUCanvas", false);
    f.RestoreMainWindowPosition = read("RestoreMainWindowPosition", true);
    return f;
}

QString TCore::RuntimeFolder() {
    return core_cpp::gRuntimeFolder.isEmpty() ? platform::TProcessTransport::DefaultFolder()
                                              : core_cpp::gRuntimeFolder;
}
void TCore::SetRuntimeFolder(const QString& Folder) {
    core_cpp::gRuntimeFolder = Folder;
}

void TCore::Initialize() {
    // A second call changes nothing. With /CopyAndRun no core is made at all, so Core stays null
    // and code must test it.
    if (Core || ParamExists(QStringLiteral("/CopyAndRun"))) return;
    new TCore();
}

void TCore::Finalize() {
    delete Core;
}

TCore::TCore() {
    Core = this;
    SetControlsHost(this);
    try {
        AfterConstruction();
    } catch (...) {
        // An exception in a constructor means that the destructor does not run, so the two globals
        // must be reset by hand or they would point to freed memory. Members already built are
        // destroyed by the language.
        Core = nullptr;
        SetControlsHost(nullptr);
        throw;
    }
}

void TCore::AddModule(TCoreModuleKind Kind) {
    const auto& table = CoreFactories().Modules;
    const auto it = table.find(Kind);
    if (it == table.end() || !it->second) {
        core_cpp::Log(QStringLiteral("Moduł pominięty (brak w tej wersji): ") + CoreModuleName(Kind));
        return;
    }
    FModules.emplace_back(Kind, it->second(*this));
    FCreatedModules.append(CoreModuleName(Kind));
}

std::shared_ptr<void> TCore::Module(TCoreModuleKind Kind) const {
    for (const auto& m : FModules)
        if (m.first == Kind) return m.second;
    return {};
}

THistoryOpenFilesModule* TCore::HistoryOpenFilesModule() const {
    // The cast from a void pointer has no type check, so the factory for this kind must have
    // stored exactly this type, made from a shared_ptr to it and not to a base class.
    return static_cast<THistoryOpenFilesModule*>(Module(TCoreModuleKind::cmHistoryOpenFiles).get());
}

TRycoPrepModule* TCore::RycoPrepModule() {
    if (!FRycoPrepModule) FRycoPrepModule = std::make_unique<TRycoPrepModule>(CoreRycoPrepEvents());
    return FRycoPrepModule.get();
}

TOPPModule* TCore::OPPModule() const {
    return static_cast<TOPPModule*>(Module(TCoreModuleKind::cmOPP).get());
}

QString TCore::ApplicationName() const {
    return FSettingsModule ? FSettingsModule->ApplicationName() : QString();
}

bool TCore::ShadowsEnabled() const {
    return !FFormulSettings || FFormulSettings->ShadowsEnabled;
}

TCalcModuleNG* TCore::HighestCalcModule() const {
    return FCalcModulesNG ? FCalcModulesNG->HighestModule() : nullptr;
}

void TCore::AfterConstruction() {
    FRenderingFlags = TRenderingFlags::Read();
    RestoreMainWindowPosition = FRenderingFlags.RestoreMainWindowPosition;

    // Instances starting together create their modules one after the other; a dead holder's lock is taken
    // over.
    const QString runtime = RuntimeFolder();
    // The lock file lies in this folder, so the folder has to be prepared before the lock can be
    // tried.
    if (!core_cpp::PrivateFolder(runtime))
        throw ERycoError(QStringLiteral("Nie można przygotować foldera roboczego programu: ") + runtime);
    QLockFile lock(QDir(runtime).filePath(core_cpp::cStartupLockName));
    // 600000 ms are ten minutes; a lock older than that is treated as stale.
    lock.setStaleLockTime(10 * 60 * 1000);
    // Each try waits up to 10 ms. While another instance holds the lock the loop goes on, but a
    // folder that cannot be written ends it with an error.
    while (!lock.tryLock(10)) {
        if (lock.error() == QLockFile::PermissionError || lock.error() == QLockFile::UnknownError)
            throw ERycoError(QStringLiteral("Nie można założyć blokady uruchomienia programu."));
    }

    AddModule(TCoreModuleKind::cmIcons);
    FSettingsModule = std::make_unique<TSettingsModule>();
    FCreatedModules.append(QStringLiteral("ustawienia"));
    FFormulSettings = std::make_unique<TFormulSettings>();
    FCalcModulesNG = std::make_unique<TCalcModulesNG>();
    FCreatedModules.append(QStringLiteral("moduły obliczeń"));
    // Takes the year of the highest calculation module, hence its place after them, and 0 if there
    // is none.
    FTabAdrModule = std::make_unique<TTabAdrModule>(
        FCalcModulesNG->HighestModule() ? FCalcModulesNG->HighestModule()->RokPodatkowy() : 0);
    if (CoreFactories().DataBase) {
        FDataBaseModule = CoreFactories().DataBase(*this);
        FCreatedModules.append(QStringLiteral("baza rozliczeń"));
    } else {
        core_cpp::Log(QStringLiteral("Moduł pominięty (brak w tej wersji): baza rozliczeń"));
    }
    IAdrDictIntf* adr = nullptr;
    if (FTabAdrModule->GetDictionaryIntf()) FTabAdrModule->GetDictionaryIntf()(&adr);
    // The provider lives until shut-down; the dictionary module only borrows it.
    FDictionaryModule =
        std::make_unique<TDictionaryModule>(std::shared_ptr<IAdrDictIntf>(adr, [](IAdrDictIntf*) {}));
    FCreatedModules.append(QStringLiteral("słowniki"));
    AddModule(TCoreModuleKind::cmAddressTables);
    FFieldHistoryModule = std::make_unique<TFieldHistoryModule>(FSettingsModule.get());
    FFieldHistoryModule->Load();
    FCreatedModules.append(QStringLiteral("historia pól"));
    AddModule(TCoreModuleKind::cmHelpFile);
    AddModule(TCoreModuleKind::cmUpdate);
    AddModule(TCoreModuleKind::cmHistoryOpenFiles);
    AddModule(TCoreModuleKind::cmOPP);
    AddModule(TCoreModuleKind::cmKursyWalut);
    AddModule(TCoreModuleKind::cmPlugins);
    AddModule(TCoreModuleKind::cmPodsumowanie);

    // The identifier is made once and saved at once, so later starts find it. A null one is not
    // stored, and the next start tries again.
    if (FSettingsModule->GetUniqueID().isEmpty()) {
        const QUuid id = QUuid::createUuid();
        if (!id.isNull()) {
            FSettingsModule->SetUniqueID(id.toString(QUuid::WithBraces).toUpper());
            FSettingsModule->Save();
        }
    }
    FHiddenMessageList = ParseCommaText(FSettingsModule->GetHiddenMessages());
    // Comes last, when the modules that an incoming message may call for are in place.
    FRycoProcessMessageReceiver = std::make_unique<TRycoProcessMessageReceiver>(this);
    FCreatedModules.append(QStringLiteral("odbiornik komunikatów"));
    // The lock goes with `lock` leaving scope, also when a step above raised.
}

void TCore::RemoveUserInstallation() {
    platform::DeleteShortcuts(QStringLiteral("Ryco 2022 Asystent"), true, true, ProgramFilePath());
    TSettingsModule::Remove();
    // The settings object lives on until the destructor, so it is told not to save after the
    // removal.
    if (FSettingsModule) FSettingsModule->SetNoSave(true);
}

TCore::~TCore() {
    // Messages are cut off first, as the receiver was given a pointer to this object and could
    // otherwise reach modules already gone.
    FRycoProcessMessageReceiver.reset();
    FRycoPrepModule.reset();
    // A store that cannot be written must not end the program with an escaping exception.
    if (FFieldHistoryModule) FFieldHistoryModule->Save(true);
    // Modules of the factory table go last first, then the core's own.
    const auto drop = [this](TCoreModuleKind Kind) {
        for (auto it = FModules.begin(); it != FModules.end(); ++it)
            if (it->first == Kind) {
                // The entry leaves the list before the module is destroyed, so a module asking for
                // others from its destructor finds a consistent list without itself. The iterator
                // is void after erase, hence the return.
                std::shared_ptr<void> m = std::move(it->second);
                FModules.erase(it);
                m.reset();
                return;
            }
    };
    // The summary's workers stop first: nothing may still compute once the modules go.
    drop(TCoreModuleKind::cmPodsumowanie);
    drop(TCoreModuleKind::cmKursyWalut);
    FHiddenMessageList.clear();
    FDataBaseModule.reset();
    drop(TCoreModuleKind::cmHistoryOpenFiles);
    drop(TCoreModuleKind::cmUpdate);
    drop(TCoreModuleKind::cmIcons);
    drop(TCoreModuleKind::cmHelpFile);
    FFieldHistoryModule.reset();
    // Goes before the OPP module: a 2022 module still bound calls its SetOPPModule export with
    // null while being destroyed.
    FCalcModulesNG.reset();
    drop(TCoreModuleKind::cmOPP);
    drop(TCoreModuleKind::cmAddressTables);
    // Borrows the address interface, so it has to end before FTabAdrModule.
    FDictionaryModule.reset();
    FTabAdrModule.reset();
    FFormulSettings.reset();
    FSettingsModule.reset();
    drop(TCoreModuleKind::cmPlugins);
    while (!FModules.empty())
        FModules.pop_back();
    // Core stays set throughout the teardown, so modules can still use it in their destructors.
    if (Core == this) Core = nullptr;
    if (ControlsHost() == this) SetControlsHost(nullptr);
}

void TCore::RegisterMainForm(TMainFormBase* Value) {
    FMainFormList.push_back(Value);
    FOnAddMainForm.BroadCast(Value);
    FOnAddRemoveMainForm.BroadCast(this);
}

// Clears the references to the window before telling listeners. If it was the current one, the
// latest registered of those left takes over; with windows 1, 2 and 3 and current 2, that is 3.
// Clearing FMainFormRozliczenieVisible keeps the timer in NewRozliczenieFromXML from touching a
// closed window.
void TCore::UnRegisterMainForm(TMainFormBase* Value) {
    const auto it = std::find(FMainFormList.begin(), FMainFormList.end(), Value);
    if (it != FMainFormList.end()) FMainFormList.erase(it);
    if (FMainFormRozliczenieVisible == Value) FMainFormRozliczenieVisible = nullptr;
    if (FCurrentMainForm == Value) FCurrentMainForm = FMainFormList.empty() ? nullptr : FMainFormList.back();
    FOnRemoveMainForm.BroadCast(Value);
    FOnAddRemoveMainForm.BroadCast(this);
}

TMainFormBase* TCore::CreateMainForm() {
    const auto& f = CoreFactories().MainForm;
    return f ? f() : nullptr;
}

void TCore::DisableTimers(const std::vector<QTimer*>& TimerList) {
    for (QTimer* t : TimerList)
        t->stop();
}

TMainFormBase* TCore::MainFormByWindowsHandle(qint64 Handle) const {
    for (TMainFormBase* w : FMainFormList)
        if (w->WindowsHandle() == Handle) return w;
    return nullptr;
}

void TCore::OnTryRozliczenieOpen(TRozliczenieCore* RozliczenieCore, const QString& ID, bool Result) {
    if (FRycoProcessMessageReceiver)
        FRycoProcessMessageReceiver->BroadCastZestawOpened(RozliczenieCore, ID, Result);
}

bool TCore::OpenItemFromId(TMainFormBase* MainForm, const QString& TextId, void*) {
    if (!MainForm) return false;
    // Has three outcomes: no value if the marker is missing, a null string if the assistant could
    // not be shown, otherwise the text after the marker. OpenAsystent{A} gives {A}. On the way it
    // opens a new settlement and the assistant if they are not visible.
    const auto prepare = [&](const QString& Marker) -> std::optional<QString> {
        const qsizetype at = TextId.indexOf(Marker);
        if (at < 0) return std::nullopt;
        if (!MainForm->RozliczenieVisible()) MainForm->NoweRozliczeniePodatnika();
        if (!MainForm->AsystentVisible()) MainForm->SetAsystentVisible(true);
        if (!MainForm->AsystentVisible()) return QString();
        return TextId.mid(at + Marker.size());
    };
    if (TextId.contains(QStringLiteral("OpenAsystent"))) {
        const auto guid = prepare(QStringLiteral("OpenAsystent"));
        return guid && !guid->isNull() && MainForm->AsystentCreateFrameByGUID(*guid);
    }
    if (TextId.contains(QStringLiteral("OpenFormul"))) {
        const auto guid = prepare(QStringLiteral("OpenFormul"));
        return guid && !guid->isNull() && MainForm->AsystentCreateFormulByGUID(*guid);
    }
    return false;
}

bool TCore::NewRozliczenieFromXML(const QString& XML, qint64& WindowHandle, QString& ErrorText) {
    WindowHandle = 0;
    ErrorText.clear();
    // Refused before a window is taken or made for it.
    if (XML.size() > RozliczenieSizeLimit) {
        ErrorText = RozliczenieTooLargeText();
        return false;
    }
    // Reuses the newest window that has no settlement open. Failing that, the first window opens
    // another, or with no window at all the factory makes one and may return null.
    TMainFormBase* target = nullptr;
    for (auto it = FMainFormList.rbegin(); it != FMainFormList.rend(); ++it)
        if ((*it)->RozliczenieCore() && !(*it)->RozliczenieCore()->Rozliczenie()) {
            target = *it;
            break;
        }
    if (!target) target = FMainFormList.empty() ? CreateMainForm() : FMainFormList.front()->NoweOkno();
    if (!target || !target->OpenRozliczenieFromXML(XML)) return false;
    FMainFormRozliczenieVisible = target;
    // Shown from the event loop about a millisecond later, not within this call. The lambda
    // captures nothing and asks Core again, as core or window may be gone by then.
    QTimer::singleShot(1, [] {
        if (Core && Core->FMainFormRozliczenieVisible) {
            Core->FMainFormRozliczenieVisible->SetRozliczenieVisible(true);
            Core->FMainFormRozliczenieVisible = nullptr;
        }
    });
    WindowHandle = target->WindowsHandle();
    return true;
}

QString TCore::DefaultTempDirectory() {
    // The user id keeps accounts apart: user 1000 with /tmp as temporary folder gets
    // /tmp/Ryco2022Kvo-1000/.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("Ryco2022Kvo-%1").arg(getuid())) + u'/';
}

QString TCore::TempDirectory() {
    const QString dir = FOverrideTempDirectory.trimmed().isEmpty() ? DefaultTempDirectory()
                                                                   : AddPathDelimiter(FOverrideTempDirectory);
    // The check runs on each call. It gets the path without the closing slash, while the returned
    // one keeps it for callers that append a file name.
    if (!core_cpp::PrivateFolder(QDir::cleanPath(dir)))
        throw ERycoError(
            QStringLiteral("Folder tymczasowy %1 nie należy do bieżącego użytkownika.").arg(dir));
    return dir;
}

QString TCore::FileVersion() {
    return QCoreApplication::applicationVersion();
}
