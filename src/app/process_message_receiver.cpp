/*
 * Carries out requests from other processes and from the command line on the program's main
 * windows, and reports back to the requester what becomes of them. A request that needs a new
 * window leaves a handler with window handle 0; the next main window added takes it over, and
 * later events of that window are reported to the handler's sender. A command-line request stays
 * pending until a main window exists and then goes through the same message path as the others.
 * Handlers enter and leave the receiver's list in their own constructor and destructor, so
 * deleting one is enough to forget it.
 */
#include "app/process_message_receiver.h"

#include "app/core.h"
#include "app/core_settings.h"
#include "app/db_module_intf.h"
#include "app/db_module_road.h"
#include "app/rozliczenie_core.h"
#include "app/utils/string_list_core.h"
#include "app/utils/utils.h"
#include "settlement/rozliczenie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace process_message_receiver {
void Log(const QString& Line) {
    qInfo().noquote() << Line;
}

// Resolves links and relative parts so that two spellings of one path compare equal. Qt returns an
// empty text for a path that does not exist; the path is then returned as given.
QString Canonical(const QString& Path) {
    const QString c = QFileInfo(Path).canonicalFilePath();
    return c.isEmpty() ? Path : c;
}

// A regular file of ours inside the hand-over folder.
bool InHandOverFolder(const QString& FileName) {
    const QFileInfo fi(FileName);
    const QString folder = Canonical(TCore::RuntimeFolder());
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link fails the regular-file test instead of
    // being followed to its target.
    if (lstat(QFile::encodeName(FileName).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != getuid())
        return false;
    // Compares the file's own directory, not a prefix: a file in a subfolder of the hand-over
    // folder gives false.
    return Canonical(fi.absolutePath()) == folder;
}
} // namespace process_message_receiver

using process_message_receiver::Log;

// ----- handler -----

TRycoProcessMessageReceiverHandler::TRycoProcessMessageReceiverHandler(TRycoProcessMessageReceiver* Receiver,
                                                                       qint64 WindowsHandle,
                                                                       const QString& ZestawID,
                                                                       THandleValue MessageSender)
    : RycoProcessMessageReceiver(Receiver), WindowsHandle(WindowsHandle), ZestawID(ZestawID),
      MessageSender(MessageSender) {
    // The list holds plain pointers; the destructor takes this one out again.
    Receiver->FHandlerList.push_back(this);
}

TRycoProcessMessageReceiverHandler::~TRycoProcessMessageReceiverHandler() {
    // The settlement's OnDestroy callback captures this handler, so it must be unsubscribed before
    // the handler is gone. The field is null when the settlement was destroyed first.
    if (OpenedRozliczenie) OpenedRozliczenie->OnDestroy().Remove(this);
    std::erase(RycoProcessMessageReceiver->FHandlerList, this);
}

// ----- receiver -----

bool TRycoProcessMessageReceiver::IsTrustedSender(const platform::TPeerInfo& Peer) {
    // Another user's process is refused before its program is looked at. After that the executable
    // must be this same program or one listed by TrustedMessageSenders, compared by resolved path;
    // an unknown executable is refused.
    if (Peer.Uid != qint64(getuid())) return false;
    const QString exe = process_message_receiver::Canonical(Peer.Executable);
    if (exe.isEmpty()) return false;
    if (exe == process_message_receiver::Canonical(QCoreApplication::applicationFilePath())) return true;
    for (const QString& t : TrustedMessageSenders())
        if (exe == process_message_receiver::Canonical(t)) return true;
    return false;
}

QString TRycoProcessMessageReceiver::CommandLineRequest() {
    if (!ParamExists(QStringLiteral("OpenZestaw"))) return {};
    // Invalid Base64 gives an empty array, so a malformed parameter looks the same to the callers
    // as an absent one.
    const QByteArray raw = QByteArray::fromBase64(ParamValue(QStringLiteral("OpenZestaw")).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    return QString::fromUtf8(raw);
}

// Sets up the messenger and its callbacks, then looks at the command line, and subscribes to the
// core's events last. A handler made for the command line is therefore already waiting when the
// first window is announced.
TRycoProcessMessageReceiver::TRycoProcessMessageReceiver(TCore* Core, const QString& Folder,
                                                         qint64 InstanceId)
    : FCore(Core), FContext(std::make_unique<QObject>()) {
    FRycoProcessMessanger = std::make_unique<TRycoProcessMessanger>(
        Folder.isEmpty() ? TCore::RuntimeFolder() : Folder, InstanceId);
    // Returning false refuses the message; the process, user and program of the refused sender go
    // to the log.
    FRycoProcessMessanger->SetSenderCheck([](const platform::TPeerInfo& Peer) {
        if (IsTrustedSender(Peer)) return true;
        Log(QStringLiteral("Odrzucono komunikat od procesu %1 (użytkownik %2, program %3).")
                .arg(Peer.Pid)
                .arg(Peer.Uid)
                .arg(Peer.Executable));
        return false;
    });
    FRycoProcessMessanger->OnOpenZestaw =
        [this](TRycoProcessMessanger*, THandleValue Sender, THandleValue Wnd, const QString& ID,
               TOpenZestawActionEnum Action) { OnOpenZestaw(Sender, Wnd, ID, Action); };
    FRycoProcessMessanger->AddOnMessage([this](TProcessMessanger*, THandleValue Sender,
                                               const QString& Message,
                                               bool& Result) { OnMessage(Sender, Message, Result); });
    // The command line counts only while no main window exists yet.
    if (FCore && FCore->MainFormList().empty()) {
        const QString request = CommandLineRequest();
        if (!request.isEmpty()) {
            const QString id = TRycoProcessMessanger::GetValue(request, QStringLiteral("ID"));
            // An ID that names an existing file asks for the first window to be hidden; other IDs
            // leave the flag alone.
            if (QFileInfo(id).isFile()) FHideFirstWindow = true;
            bool ok = false;
            const qint64 sender = TRycoProcessMessanger::GetValue(request, QStringLiteral("MESSAGESENDER"))
                                      .trimmed()
                                      .toLongLong(&ok);
            // Handle 0 marks the handler as waiting for a window. Without a readable sender number
            // there is nobody to report to, so no handler is made, yet the request itself still
            // becomes pending below.
            if (ok) AddHandler(0, TRycoProcessMessanger::DropCredentials(id), sender);
            FCommandLineRequestPending = true;
        }
    }
    if (FCore) {
        // The last argument is the key under which the destructor removes the subscription.
        FCore->OnAddMainForm().Add([this](void* s) { OnAddMainForm(static_cast<TMainFormBase*>(s)); }, this);
        FCore->OnRemoveMainForm().Add([this](void* s) { OnRemoveMainForm(static_cast<TMainFormBase*>(s)); },
                                      this);
        if (IDataBaseModule* db = FCore->DataBaseModule())
            db->OnConnect().Add([this](void*) { OnDataBaseConnected(); }, this);
    }
}

TRycoProcessMessageReceiver::~TRycoProcessMessageReceiver() {
    // Set before anything is torn down, so that a settlement destroyed from here on sends no
    // report.
    FInDestroy = true;
    if (FCore) {
        FCore->OnAddMainForm().Remove(this);
        FCore->OnRemoveMainForm().Remove(this);
        if (IDataBaseModule* db = FCore->DataBaseModule()) db->OnConnect().Remove(this);
    }
    // Each delete shortens the list, because the handler erases itself from it; a range loop would
    // be working on a vector that changes under it.
    while (!FHandlerList.empty())
        delete FHandlerList.back();
    FRycoProcessMessanger.reset();
}

void TRycoProcessMessageReceiver::AddHandler(qint64 WindowsHandle, const QString& ZestawID,
                                             THandleValue MessageSender) {
    // A repeated request from the same sender for the same window and ID adds no second handler.
    // The ID is compared without regard to case, so "abc" and "ABC" are one.
    for (TRycoProcessMessageReceiverHandler* h : FHandlerList)
        if (h->WindowsHandle == WindowsHandle && h->MessageSender == MessageSender &&
            h->ZestawID.compare(ZestawID, Qt::CaseInsensitive) == 0)
            return;
    // The new object puts itself into FHandlerList and is owned through it from then on.
    new TRycoProcessMessageReceiverHandler(this, WindowsHandle, ZestawID, MessageSender);
}

TRycoProcessMessageReceiverHandler*
TRycoProcessMessageReceiver::GetHandlerByWindowsHandle(qint64 WindowsHandle) const {
    // Several handlers may share a window, for instance from different senders; the first in the
    // list answers.
    for (TRycoProcessMessageReceiverHandler* h : FHandlerList)
        if (h->WindowsHandle == WindowsHandle) return h;
    return nullptr;
}

TMainFormBase* TRycoProcessMessageReceiver::GetMainFormByWindowsHandle(qint64 WindowsHandle) const {
    return FCore ? FCore->MainFormByWindowsHandle(WindowsHandle) : nullptr;
}

void TRycoProcessMessageReceiver::Report(TRycoProcessMessageReceiverHandler* H,
                                         TOpenZestawActionEnum Action) {
    // The handler's current window handle and ID go into the message, so callers must update those
    // fields before reporting and clear them only afterwards.
    FRycoProcessMessanger->OpenZestawCallBack(H->MessageSender, H->WindowsHandle, Action, H->ZestawID);
}

void TRycoProcessMessageReceiver::BroadCastFormActive(TMainFormBase* MainForm) {
    if (!MainForm) return;
    // A window that no request is tied to has no handler, and nothing is sent.
    if (TRycoProcessMessageReceiverHandler* h = GetHandlerByWindowsHandle(MainForm->WindowsHandle()))
        Report(h, TOpenZestawActionEnum::oza_WindowShow);
}

void TRycoProcessMessageReceiver::BroadCastMainMenuChanged(TMainFormBase* MainForm) {
    if (!MainForm) return;
    if (TRycoProcessMessageReceiverHandler* h = GetHandlerByWindowsHandle(MainForm->WindowsHandle()))
        FRycoProcessMessanger->MainMenuCallBack(h->MessageSender, MainForm->WindowsHandle(),
                                                MainForm->MenuBarAsJSON());
}

void TRycoProcessMessageReceiver::BroadCastZestawOpened(TRozliczenieCore* RozliczenieCore, const QString& ID,
                                                        bool Result) {
    if (!RozliczenieCore || !RozliczenieCore->MainForm()) return;
    TRycoProcessMessageReceiverHandler* h =
        GetHandlerByWindowsHandle(RozliczenieCore->MainForm()->WindowsHandle());
    if (!h) return;
    // Set before either report, so that both success and failure name the settlement that was
    // asked for.
    h->ZestawID = ID;
    if (Result && RozliczenieCore->Rozliczenie()) {
        TRozliczenie* r = RozliczenieCore->Rozliczenie();
        // Drops the watch on the settlement shown before; otherwise its later destruction would
        // report the new one as closed and clear its ID.
        if (h->OpenedRozliczenie) h->OpenedRozliczenie->OnDestroy().Remove(h);
        h->OpenedRozliczenie = r;
        r->OnDestroy().Add(
            [this, h](void*) {
                // Cleared first, so that the handler's destructor does not reach for a settlement
                // that is going away. Capturing h is valid because that destructor removes this
                // callback.
                h->OpenedRozliczenie = nullptr;
                if (FInDestroy) return;
                Report(h, TOpenZestawActionEnum::oza_SetClosed);
                // Only after the report, which still has to carry the ID of the closed settlement.
                h->ZestawID.clear();
            },
            h);
        Report(h, TOpenZestawActionEnum::oza_SetOpened);
    } else {
        Report(h, TOpenZestawActionEnum::oza_Error);
    }
}

// Sender is the existing window from which another is about to be made. If it has a handler, a
// waiting one for the same requester is added, so the coming window is reported there too.
void TRycoProcessMessageReceiver::OnMainFormBeforeCreated(TMainFormBase* Sender) {
    if (!Sender) return;
    if (TRycoProcessMessageReceiverHandler* h = GetHandlerByWindowsHandle(Sender->WindowsHandle()))
        AddHandler(0, QStringLiteral("CreatedByUser"), h->MessageSender);
}

void TRycoProcessMessageReceiver::OnAddMainForm(TMainFormBase* Form) {
    // Works on a copy, so handlers added while reporting do not disturb the loop. Every handler
    // waiting at 0 takes this window: two pending requests both end up with its handle.
    const auto handlers = FHandlerList;
    for (TRycoProcessMessageReceiverHandler* h : handlers)
        if (h->WindowsHandle == 0) {
            h->WindowsHandle = Form->WindowsHandle();
            Report(h, TOpenZestawActionEnum::oza_WindowCreated);
        }
    // The window registers itself while it is being made: the request waits until it is whole and shown.
    if (FCommandLineRequestPending)
        QTimer::singleShot(0, FContext.get(), [this] { HandOverCommandLineRequest(); });
}

void TRycoProcessMessageReceiver::OnRemoveMainForm(TMainFormBase* Form) {
    // Goes backwards because delete erases the element and shifts those behind it. The index is
    // checked again on each pass in case the list shrank by more than one during a report.
    for (qsizetype i = qsizetype(FHandlerList.size()) - 1; i >= 0; --i) {
        if (i >= qsizetype(FHandlerList.size())) continue;
        TRycoProcessMessageReceiverHandler* h = FHandlerList[size_t(i)];
        if (h->WindowsHandle != Form->WindowsHandle()) continue;
        // The report needs the handler's fields, so it comes before the delete.
        Report(h, TOpenZestawActionEnum::oza_WindowClosed);
        delete h;
    }
}

void TRycoProcessMessageReceiver::OnDataBaseConnected() {
    // Only the first connection matters; later reconnections return here.
    if (!FDataBaseConnectedFirstTime) return;
    FDataBaseConnectedFirstTime = false;
    // The program connects before its first window exists; the window's arrival hands the request over.
    if (FCore && !FCore->MainFormList().empty()) HandOverCommandLineRequest();
}

void TRycoProcessMessageReceiver::HandOverCommandLineRequest() {
    // Both the arrival of a window and the first database connection can lead here. The exchange
    // clears the flag as it reads it, so the request is handed over once.
    if (!std::exchange(FCommandLineRequestPending, false)) return;
    const QString request = CommandLineRequest();
    if (request.isEmpty()) return;
    // Tells OnOpenZestaw to use a window that already exists. It holds just for this one call and
    // is reset right after it, so later requests from other processes may open windows again.
    FDoNotCreateNewWindow = true;
    bool result = true;
    FRycoProcessMessanger->DoOnMessage(0, request, result);
    FDoNotCreateNewWindow = false;
}

TMainFormBase* TRycoProcessMessageReceiver::TargetWithoutSettlement() {
    if (!FCore || FCore->MainFormList().empty()) return nullptr;
    const auto& list = FCore->MainFormList();
    // Searches from the end of the list for a window that has no settlement loaded; when each has
    // one, the first window is asked for a new one.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->RozliczenieCore() && !(*it)->RozliczenieCore()->Rozliczenie()) return *it;
    return list.front()->NoweOkno();
}

// The text decides what is opened: empty or beginning with NEW starts a new settlement, the name
// of an existing file is imported, and anything else is taken as an ID to load from the database.
// The handler is added before the window is made, because a new window looks for waiting handlers
// as it registers.
void TRycoProcessMessageReceiver::OnOpenZestaw(THandleValue MessageSender, THandleValue WindowHandle,
                                               const QString& ZestawID, TOpenZestawActionEnum Action) {
    if (!FCore) return;
    // 1. parameters of a new settlement
    QStringList params;
    const bool hasParams = ZestawID.toUpper().startsWith(QStringLiteral("NEW"));
    if (hasParams) {
        // Example: "NEW:ROK=2020,ID=7" leaves ":ROK=2020,ID=7", then loses the colon and is split
        // at the comma into "ROK=2020" and "ID=7".
        QString rest = ZestawID.mid(3);
        if (rest.startsWith(u':')) rest.remove(0, 1);
        params = ParseCommaText(rest, u',', u'"', true);
        for (const QString& p : params) {
            const QString u = p.trimmed().toUpper();
            // A login or password must come in protected form. A value that is not empty but
            // cannot be unprotected drops the whole request before a handler or window is touched;
            // an empty value passes.
            if ((u.startsWith(QStringLiteral("LOGIN=")) || u.startsWith(QStringLiteral("PASS="))) &&
                TRycoProcessMessanger::UnprotectCredential(p.mid(p.indexOf(u'=') + 1)).isEmpty() &&
                !p.mid(p.indexOf(u'=') + 1).isEmpty()) {
                Log(QStringLiteral("Odrzucono żądanie otwarcia z jawnymi danymi logowania."));
                return;
            }
        }
    }
    // The handler keeps this text and sends it back in its reports, so the credentials are taken
    // out first.
    const QString storedID = TRycoProcessMessanger::DropCredentials(ZestawID);
    // 3. a window without a shown settlement
    TMainFormBase* target = nullptr;
    for (TMainFormBase* w : FCore->MainFormList())
        if (!w->RozliczenieVisible()) {
            target = w;
            break;
        }
    // With no free window the request needs a new one after all. Clearing the flag also keeps
    // target from being used as null in the next call.
    if (!target) FDoNotCreateNewWindow = false;
    // 2. A request served by a window already there is that window's (the command line's handler got it
    // when the window came): a handler without one would be given to the next window made.
    AddHandler(FDoNotCreateNewWindow ? target->WindowsHandle() : 0, storedID, MessageSender);
    // 4. the person context of a new settlement, from the program's database or the office's
    const auto param = [&](const QString& Name) {
        // Gives the text after "=", or an empty text when the name is absent; a repeated name
        // yields its last value. Name must be in upper case, since the parameter is upper-cased
        // for the comparison. For "rok=2020" and the name ROK the value starts at position 4:
        // "2020".
        QString v;
        for (const QString& p : params)
            if (p.toUpper().startsWith(Name + u'=')) v = p.mid(Name.size() + 1);
        return v;
    };
    if (hasParams)
        if (auto* road = dynamic_cast<TDataBaseModuleRoad*>(FCore->DataBaseModule())) {
            TDataBaseModule* db = road->Module();
            TDBOsoby persons;
            // Any source other than VORZUB, including none given, is looked up in the program's
            // own database. For VORZUB the other database must first open with the unprotected
            // credentials; if it does not, persons stays empty and no context is set.
            if (param(QStringLiteral("DS")).compare(QStringLiteral("VORZUB"), Qt::CaseInsensitive) != 0)
                persons = db->GetOsobyFromRYCO(nullptr, QString(), param(QStringLiteral("ID")));
            else if (db->OpenBR(TRycoProcessMessanger::UnprotectCredential(param(QStringLiteral("LOGIN"))),
                                TRycoProcessMessanger::UnprotectCredential(param(QStringLiteral("PASS")))))
                persons = db->GetOsobyFromBR(nullptr, QString());
            const QString wanted = param(QStringLiteral("ID")).toUpper();
            for (TDBOsoba& person : persons) {
                // A person may match through a variant or an employee entry; the first entry whose
                // ID equals the wanted one becomes the context, and the search ends.
                const QStringList texts = person.GetWarianty() + person.GetPracownicy();
                const auto hit = std::find_if(texts.begin(), texts.end(), [&](const QString& t) {
                    return TDataBaseModule::GetDaneOsobyValue(t, QStringLiteral("ID")) == wanted;
                });
                if (hit != texts.end()) {
                    FTemporaryOsobaContext = *hit;
                    break;
                }
            }
        }
    // 5. the window
    TMainFormBase* window = nullptr;
    if (FDoNotCreateNewWindow && target) {
        window = target;
    } else if (!FCore->MainFormList().empty()) {
        // The window made here picks up the handler left at 0 above when it is announced through
        // OnAddMainForm.
        window = FCore->MainFormList().front()->NoweOkno();
    }
    if (!window) return;
    window->BringToFront();
    // 6. the action
    TRozliczenieCore* rc = window->RozliczenieCore();
    if (ZestawID.trimmed().isEmpty() || hasParams) {
        if (rc && FCore->CalcModulesNG()) {
            // A missing or unreadable ROK, or a year without a module, falls back to the highest
            // module. The module is set before the new settlement is started below.
            bool ok = false;
            const int year = param(QStringLiteral("ROK")).toInt(&ok);
            TCalcModuleNG* m = ok ? FCore->CalcModulesNG()->GetCalcModuleNG(year) : nullptr;
            if (!m) m = FCore->CalcModulesNG()->HighestModule();
            rc->SetActiveCalcModule(m);
        }
        window->NoweRozliczeniePodatnika();
    } else if (QFileInfo(ZestawID).isFile()) {
        // When the import form reports failure the window is closed again, with its close checks
        // cleared beforehand.
        if (!window->ShowImportFormModalOpen(ZestawID)) {
            window->ClearCloseChecks();
            window->Close();
        }
    } else if (rc) {
        rc->DataBaseLoad(ZestawID);
    }
}

// Dispatches on MESSAGETYPE. An unknown type, or a window command whose window is not found, does
// nothing; Result is written only by the import branch.
void TRycoProcessMessageReceiver::OnMessage(THandleValue MessageSender, const QString& Message,
                                            bool& Result) {
    THandleValue sender = MessageSender;
    if (sender == 0) sender = TRycoProcessMessanger::SenderFromText(Message, sender);
    const qint64 wnd = TRycoProcessMessanger::WindowHandleFromText(Message);
    const QString type = TRycoProcessMessanger::GetValue(Message, QStringLiteral("MESSAGETYPE"));
    if (!FCore) return;
    // Menu commands: SHOW and HIDE switch the window's menu bar, CLICK triggers the item named by
    // ITEMID.
    if (type == u"MMM") {
        const QString action = TRycoProcessMessanger::GetValue(Message, QStringLiteral("ACTION")).toUpper();
        TMainFormBase* w = GetMainFormByWindowsHandle(wnd);
        if (!w) return;
        if (action == u"SHOW" || action == u"HIDE")
            w->SetMenuBarHide(action == u"HIDE");
        else if (action == u"CLICK")
            w->MenuBarClickByItemID(TRycoProcessMessanger::GetValue(Message, QStringLiteral("ITEMID")));
    } else if (type == u"MIF") {
        const QString file = TRycoProcessMessanger::GetValue(Message, QStringLiteral("FILENAME"));
        TMainFormBase* w = GetMainFormByWindowsHandle(wnd);
        struct stat st {};
        // A link, directory or missing file counts as not regular, and the recogniser is then not
        // called at all.
        const bool regular = lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode);
        TCalcModuleNG* m = FCore->CalcModulesNG() ? FCore->CalcModulesNG()->HighestModule() : nullptr;
        uint16_t year = 0;
        // The conditions run left to right, so the recogniser is called only when a module exists
        // and provides one. Its nonzero answer means the file is a known import file; the year it
        // fills in is not used here.
        const bool known =
            regular && m && m->RecognizeImportDataType() &&
            m->RecognizeImportDataType()(reinterpret_cast<const char16_t*>(file.utf16()), &year) != 0;
        if (!w || !known) {
            Log(QStringLiteral("Pominięto import: plik nie jest rozpoznanym plikiem importu."));
            Result = false;
            return;
        }
        // The database is connected before the import form opens, and only for a file that was
        // recognised.
        if (IDataBaseModule* db = FCore->DataBaseModule()) db->Connect();
        Result = w->ShowImportFormModalOpen(file);
    } else if (type == u"NMF") {
        if (TMainFormBase* w = GetMainFormByWindowsHandle(wnd)) w->NoweOkno();
    } else if (type == u"NMF_CRCLIP") {
        // The target may be a newly made window. Its settlement is made visible only when the
        // clipboard really gave one.
        if (TMainFormBase* w = TargetWithoutSettlement())
            if (w->OpenRozliczenieFromClipboard()) w->SetRozliczenieVisible(true);
    } else if (type == u"NMF_CRFN") {
        const QString file = TRycoProcessMessanger::GetValue(Message, QStringLiteral("FILENAME"));
        struct stat st {};
        // Links, missing files and files above cMaxHandOverFile are refused before a window is
        // looked for, so a bad request opens no empty window.
        if (lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_size > cMaxHandOverFile) {
            Log(QStringLiteral("Pominięto otwarcie: to nie jest zwykły plik rozliczenia."));
            return;
        }
        // Deletion needs both the sender's wish, exactly "1", and a file lying directly in the
        // hand-over folder. A file from elsewhere is still opened, but without the request to
        // delete it.
        const bool deleteAfter =
            TRycoProcessMessanger::GetValue(Message, QStringLiteral("DELETEAFTER")) == u"1" &&
            process_message_receiver::InHandOverFolder(file);
        if (TMainFormBase* w = TargetWithoutSettlement())
            if (w->OpenRozliczenieFromXMLFile(file, deleteAfter)) w->SetRozliczenieVisible(true);
    }
}
