#include "app/process_messanger.h"

#include "app/utils/encryption.h"
#include "app/utils/string_list_core.h"
#include "app/utils/utils.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

namespace process_messanger {
const QString cGuid = QStringLiteral("954DB8E4-C750-920B-C6B6-DC9410F1D550");
const char* const cWords[] = {"",          "WINDOWCREATED", "WINDOWSHOW", "WINDOWCLOSED",
                              "SETOPENED", "SETCLOSED",     "ERROR"};

// Parameters of a "NEW" identifier: the text after "NEW:" (or "NEW").
bool SplitNew(const QString& ZestawID, QStringList& Params) {
    if (!ZestawID.toUpper().startsWith(QStringLiteral("NEW"))) return false;
    QString rest = ZestawID.mid(3);
    if (rest.startsWith(u':')) rest.remove(0, 1);
    Params = ParseCommaText(rest, u',', u'"', true);
    return true;
}

bool IsCredential(const QString& Item) {
    const QString u = Item.trimmed().toUpper();
    return u.startsWith(QStringLiteral("LOGIN=")) || u.startsWith(QStringLiteral("PASS="));
}
} // namespace process_messanger

QString OpenZestawActionWord(TOpenZestawActionEnum Value) {
    return QString::fromLatin1(process_messanger::cWords[int(Value)]);
}

TOpenZestawActionEnum OpenZestawActionFromWord(const QString& Word) {
    for (int i = 1; i <= 6; ++i)
        if (Word.compare(QString::fromLatin1(process_messanger::cWords[i]), Qt::CaseInsensitive) == 0)
            return TOpenZestawActionEnum(i);
    return TOpenZestawActionEnum::oza_Default;
}

// ----- TProcessMessanger -----

TProcessMessanger::TProcessMessanger(const QString& ID, const QString& Folder, qint64 InstanceId)
    : FWindowID(ID), FFolder(Folder), FInstanceId(InstanceId) {}

TProcessMessanger::~TProcessMessanger() = default;

void TProcessMessanger::CreateHandle() {
    if (FTransport) return;
    FTransport = std::make_unique<platform::TProcessTransport>(FWindowID, FFolder, FInstanceId);
    FTransport->SetHandler([this](const platform::TPeerInfo& Peer, bool Posted, const QString& Message) {
        if (FSenderCheck && !FSenderCheck(Peer)) return true; // ignored; the check has logged it
        bool result = true;
        DoOnMessage(Posted ? 1 : THandleValue(Peer.Pid), Message, result);
        return result;
    });
    FTransport->Listen();
}

bool TProcessMessanger::SendMessage(THandleValue Handle, const QString& Message) {
    return Handle != 0 && FTransport && FTransport->Send(Handle, Message);
}

bool TProcessMessanger::PostMessage(THandleValue Handle, const QString& Message) {
    return Handle != 0 && FTransport && FTransport->Post(Handle, Message);
}

QList<THandleValue> TProcessMessanger::FindReceivers(bool SendToAll) const {
    if (FTransport) return FTransport->FindReceivers(SendToAll);
    platform::TProcessTransport probe(FWindowID, FFolder, FInstanceId);
    return probe.FindReceivers(SendToAll);
}

bool TProcessMessanger::BroadCast(const QString& Message, bool SendToAll) {
    bool any = false;
    for (THandleValue h : FindReceivers(SendToAll))
        any = SendMessage(h, Message) || any;
    return any;
}

int TProcessMessanger::AddOnMessage(TOnProcessMessage Handler) {
    FOnMessageList.emplace_back(FNextToken, std::move(Handler));
    return FNextToken++;
}

void TProcessMessanger::RemoveOnMessage(int Token) {
    std::erase_if(FOnMessageList, [Token](const auto& p) { return p.first == Token; });
}

void TProcessMessanger::DoOnMessage(THandleValue MessageSender, const QString& Message, bool& Result) {
    const auto handlers = FOnMessageList;
    for (const auto& h : handlers)
        h.second(this, MessageSender, Message, Result);
}

// ----- TRycoProcessMessanger -----

QString TRycoProcessMessanger::DefaultID() {
    QString base = QFileInfo(ProgramFilePath()).completeBaseName();
    if (base.isEmpty()) base = QStringLiteral("Ryco2022Kvo");
    return base + process_messanger::cGuid;
}

TRycoProcessMessanger::TRycoProcessMessanger(const QString& Folder, qint64 InstanceId)
    : TProcessMessanger(DefaultID(), Folder, InstanceId) {
    CreateHandle();
}

TRycoProcessMessanger::~TRycoProcessMessanger() {
    FInDestroy = true;
    while (!FWindowList.empty()) {
        TRycoWindow* w = FWindowList.back();
        delete w; // leaves the list itself
    }
}

QString TRycoProcessMessanger::GetValue(const QString& Text, const QString& Name) {
    const QString prefix = Name.toUpper() + u'=';
    QString value;
    for (const QString& item : ParseCommaText(Text, u',', u'"', true))
        if (item.toUpper().startsWith(prefix)) value = item.mid(prefix.size());
    return value;
}

QString TRycoProcessMessanger::BuildMessage(const QList<std::pair<QString, QString>>& Pairs) {
    QStringList items;
    for (const auto& p : Pairs)
        items.append(p.first + u'=' + p.second);
    return CommaTextOf(items).trimmed();
}

THandleValue TRycoProcessMessanger::SenderFromText(const QString& Message, THandleValue Default) {
    const QString v = GetValue(Message, QStringLiteral("MESSAGESENDER")).trimmed();
    bool ok = false;
    qint64 n = 0;
    if (v.startsWith(u'#'))
        n = v.mid(1).toLongLong(&ok, 16);
    else
        n = v.toLongLong(&ok, 10);
    return ok ? n : Default;
}

THandleValue TRycoProcessMessanger::WindowHandleFromText(const QString& Message) {
    bool ok = false;
    const qint64 n = GetValue(Message, QStringLiteral("WINDOWSHANDLE")).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

void TRycoProcessMessanger::DoOnMessage(THandleValue MessageSender, const QString& Message, bool& Result) {
    TProcessMessanger::DoOnMessage(MessageSender, Message, Result);
    const QString type = GetValue(Message, QStringLiteral("MESSAGETYPE"));
    if (type == QStringLiteral("MOZ") && OnOpenZestaw) {
        const TOpenZestawActionEnum action =
            OpenZestawActionFromWord(GetValue(Message, QStringLiteral("ACTION")));
        THandleValue sender = MessageSender;
        if (sender == 0) sender = SenderFromText(Message, sender);
        const THandleValue wnd = WindowHandleFromText(Message);
        if (action == TOpenZestawActionEnum::oza_WindowClosed) {
            delete GetWindowByHandle(wnd);
        } else if (!GetWindowByHandle(wnd)) {
            new TRycoWindow(this, wnd, sender);
        }
        OnOpenZestaw(this, sender, wnd, GetValue(Message, QStringLiteral("ID")), action);
    } else if (type == QStringLiteral("MMM") &&
               GetValue(Message, QStringLiteral("ACTION"))
                       .compare(QStringLiteral("ONCHANGE"), Qt::CaseInsensitive) == 0) {
        THandleValue sender = MessageSender;
        if (sender == 0) sender = SenderFromText(Message, sender);
        const THandleValue wnd = WindowHandleFromText(Message);
        const QString content = GetValue(Message, QStringLiteral("CONTENT"));
        const auto handlers = FOnMainMenuChange;
        for (const auto& h : handlers)
            h.second(this, sender, wnd, content);
    }
}

QString TRycoProcessMessanger::ProtectCredentials(const QString& ZestawID) {
    QStringList params;
    if (!process_messanger::SplitNew(ZestawID, params)) return ZestawID;
    bool changed = false;
    for (QString& item : params) {
        if (!process_messanger::IsCredential(item)) continue;
        const qsizetype eq = item.indexOf(u'=');
        const QString value = item.mid(eq + 1);
        if (value.startsWith(QStringLiteral("ENC:"))) continue;
        item = item.left(eq + 1) + QStringLiteral("ENC:") +
               QString::fromLatin1(EncryptDecryptString(value, true).toLatin1().toHex());
        changed = true;
    }
    return changed ? ZestawID.left(ZestawID.indexOf(u':') == 3 ? 4 : 3) + CommaTextOf(params) : ZestawID;
}

QString TRycoProcessMessanger::DropCredentials(const QString& ZestawID) {
    QStringList params;
    if (!process_messanger::SplitNew(ZestawID, params)) return ZestawID;
    const qsizetype before = params.size();
    params.removeIf(process_messanger::IsCredential);
    if (params.size() == before) return ZestawID;
    return ZestawID.left(ZestawID.indexOf(u':') == 3 ? 4 : 3) + CommaTextOf(params);
}

QString TRycoProcessMessanger::UnprotectCredential(const QString& Value) {
    if (!Value.startsWith(QStringLiteral("ENC:"))) return {};
    const QByteArray hex = Value.mid(4).toLatin1();
    const QByteArray bytes = QByteArray::fromHex(hex);
    if (bytes.toHex().compare(hex.toLower()) != 0) return {};
    return EncryptDecryptString(QString::fromLatin1(bytes), false);
}

QString TRycoProcessMessanger::OpenZestawCommandLine(const QString& ZestawID) const {
    const QString request = BuildMessage({{QStringLiteral("MESSAGETYPE"), QStringLiteral("MOZ")},
                                          {QStringLiteral("ID"), DropCredentials(ZestawID)},
                                          {QStringLiteral("WINDOWSHANDLE"), QStringLiteral("0")},
                                          {QStringLiteral("MESSAGESENDER"), QString::number(Handle())}});
    return QStringLiteral("OpenZestaw=") + QString::fromLatin1(request.toUtf8().toBase64());
}

bool TRycoProcessMessanger::OpenZestaw(const QString& FileName, const QString& ZestawID) {
    const QList<THandleValue> receivers = FindReceivers(false);
    if (!receivers.isEmpty()) {
        const QString request = BuildMessage({{QStringLiteral("MESSAGETYPE"), QStringLiteral("MOZ")},
                                              {QStringLiteral("ID"), ProtectCredentials(ZestawID)},
                                              {QStringLiteral("WINDOWSHANDLE"), QStringLiteral("0")}});
        return SendMessage(receivers.first(), request);
    }
    return QProcess::startDetached(FileName, {OpenZestawCommandLine(ZestawID)});
}

bool TRycoProcessMessanger::OpenZestawCallBack(THandleValue Handle, THandleValue WindowHandle,
                                               TOpenZestawActionEnum Action, const QString& ZestawID) {
    QList<std::pair<QString, QString>> pairs{
        {QStringLiteral("MESSAGETYPE"), QStringLiteral("MOZ")},
        {QStringLiteral("ID"), ZestawID},
        {QStringLiteral("WINDOWSHANDLE"), QString::number(WindowHandle)}};
    if (Action != TOpenZestawActionEnum::oza_Default)
        pairs.append({QStringLiteral("ACTION"), OpenZestawActionWord(Action)});
    pairs.append({QStringLiteral("MESSAGESENDER"), QString::number(Handle)});
    return SendMessage(Handle, BuildMessage(pairs));
}

bool TRycoProcessMessanger::MainMenuCallBack(THandleValue Handle, THandleValue WindowHandle,
                                             const QString& Menu) {
    return SendMessage(Handle, BuildMessage({{QStringLiteral("MESSAGETYPE"), QStringLiteral("MMM")},
                                             {QStringLiteral("WINDOWSHANDLE"), QString::number(WindowHandle)},
                                             {QStringLiteral("MESSAGESENDER"), QString::number(Handle)},
                                             {QStringLiteral("ACTION"), QStringLiteral("ONCHANGE")},
                                             {QStringLiteral("CONTENT"), Menu}}));
}

int TRycoProcessMessanger::AddOnMainMenuChange(TOnMainMenuChange Handler) {
    FOnMainMenuChange.emplace_back(FNextMenuToken, std::move(Handler));
    return FNextMenuToken++;
}

void TRycoProcessMessanger::RemoveOnMainMenuChange(int Token) {
    std::erase_if(FOnMainMenuChange, [Token](const auto& p) { return p.first == Token; });
}

TRycoWindow* TRycoProcessMessanger::GetWindowByHandle(THandleValue Value) const {
    for (TRycoWindow* w : FWindowList)
        if (w->WindowHandle() == Value) return w;
    return nullptr;
}

TRycoWindow* TRycoProcessMessanger::GetWindowByIndex(int Value) const {
    return Value >= 0 && Value < WindowCount() ? FWindowList[size_t(Value)] : nullptr;
}

// ----- TRycoWindow -----

TRycoWindow::TRycoWindow(TRycoProcessMessanger* Messanger, THandleValue WindowHandle,
                         THandleValue MessangerHandle)
    : FRycoProcessMessanger(Messanger), FMessangerHandle(MessangerHandle), FWindowHandle(WindowHandle) {
    FRycoMenu = std::make_unique<TRycoMenu>(this);
    FRycoProcessMessanger->FWindowList.push_back(this);
}

TRycoWindow::~TRycoWindow() {
    if (!FRycoProcessMessanger->FInDestroy && OnClose) OnClose(this);
    std::erase(FRycoProcessMessanger->FWindowList, this);
    FRycoMenu.reset();
}

bool TRycoWindow::ShowImportForm(const QString& FileName) {
    return FRycoProcessMessanger->SendMessage(
        FMessangerHandle,
        TRycoProcessMessanger::BuildMessage(
            {{QStringLiteral("MESSAGETYPE"), QStringLiteral("MIF")},
             {QStringLiteral("WINDOWSHANDLE"), QString::number(FWindowHandle)},
             {QStringLiteral("FILENAME"), FileName},
             {QStringLiteral("MESSAGESENDER"), QString::number(FRycoProcessMessanger->Handle())}}));
}

// ----- TRycoMenu -----

TRycoMenu::TRycoMenu(TRycoWindow* Window) : FRycoWindow(Window) {
    FToken = Window->RycoProcessMessanger()->AddOnMainMenuChange(
        [this](TRycoProcessMessanger*, THandleValue Sender, THandleValue WindowHandle, const QString& Menu) {
            if (Sender != FRycoWindow->MessangerHandle() || WindowHandle != FRycoWindow->WindowHandle())
                return;
            LoadFromJSON(Menu);
            if (FOnMenuChange) FOnMenuChange(this, Menu);
        });
}

TRycoMenu::~TRycoMenu() {
    FRycoWindow->RycoProcessMessanger()->RemoveOnMainMenuChange(FToken);
}

namespace process_messanger {
void LoadItems(TRycoMenu* Menu, TRycoMenuItem* Parent, const QJsonArray& Array,
               std::vector<std::unique_ptr<TRycoMenuItem>>& Into,
               const std::function<void(TRycoMenuItem*, const QJsonObject&)>& Fill) {
    for (const QJsonValue& v : Array) {
        if (!v.isObject()) continue;
        auto item = std::make_unique<TRycoMenuItem>(Menu, Parent);
        Fill(item.get(), v.toObject());
        Into.push_back(std::move(item));
    }
}
} // namespace process_messanger

void TRycoMenu::LoadFromJSON(const QString& Menu) {
    FRycoMenuItemList.clear();
    const QJsonDocument doc = QJsonDocument::fromJson(Menu.toUtf8());
    if (!doc.isArray()) return;
    std::function<void(TRycoMenuItem*, const QJsonObject&)> fill = [&](TRycoMenuItem* it,
                                                                       const QJsonObject& o) {
        const auto flag = [&](const char* k) {
            return o.value(QLatin1String(k)).toVariant().toString() == u"true";
        };
        it->FID = o.value(QLatin1String("ID")).toVariant().toString();
        it->FCaption = o.value(QLatin1String("CAPTION")).toVariant().toString();
        it->FChecked = flag("CHECKED");
        it->FEnabled = flag("ENABLED");
        it->FVisible = flag("VISIBLE");
        it->FShortcut = o.value(QLatin1String("SHORTCUT")).toVariant().toInt();
        if (o.contains(QLatin1String("BITMAP")))
            it->FBitmap = QByteArray::fromBase64(o.value(QLatin1String("BITMAP")).toString().toLatin1());
        if (o.value(QLatin1String("ITEMS")).isArray())
            process_messanger::LoadItems(this, it, o.value(QLatin1String("ITEMS")).toArray(), it->FItemList,
                                         fill);
    };
    process_messanger::LoadItems(this, nullptr, doc.array(), FRycoMenuItemList, fill);
}

bool TRycoMenu::DoClick(const QString& ItemID) {
    TRycoProcessMessanger* m = FRycoWindow->RycoProcessMessanger();
    return m->SendMessage(
        FRycoWindow->MessangerHandle(),
        TRycoProcessMessanger::BuildMessage(
            {{QStringLiteral("MESSAGETYPE"), QStringLiteral("MMM")},
             {QStringLiteral("WINDOWSHANDLE"), QString::number(FRycoWindow->WindowHandle())},
             {QStringLiteral("ACTION"), QStringLiteral("CLICK")},
             {QStringLiteral("ITEMID"), ItemID},
             {QStringLiteral("MESSAGESENDER"), QString::number(m->Handle())}}));
}

bool TRycoMenu::SetVisible(bool Value) {
    TRycoProcessMessanger* m = FRycoWindow->RycoProcessMessanger();
    return m->SendMessage(
        FRycoWindow->MessangerHandle(),
        TRycoProcessMessanger::BuildMessage(
            {{QStringLiteral("MESSAGETYPE"), QStringLiteral("MMM")},
             {QStringLiteral("WINDOWSHANDLE"), QString::number(FRycoWindow->WindowHandle())},
             {QStringLiteral("ACTION"), Value ? QStringLiteral("SHOW") : QStringLiteral("HIDE")},
             {QStringLiteral("MESSAGESENDER"), QString::number(m->Handle())}}));
}

namespace process_messanger {
TRycoMenuItem* Find(const std::vector<std::unique_ptr<TRycoMenuItem>>& Items, const QString& ID) {
    for (const auto& it : Items) {
        if (it->ID() == ID) return it.get();
        if (TRycoMenuItem* f = Find(it->Items(), ID)) return f;
    }
    return nullptr;
}
} // namespace process_messanger

TRycoMenuItem* TRycoMenu::FindMenuItemByID(const QString& ID) const {
    return process_messanger::Find(FRycoMenuItemList, ID);
}

TRycoMenuItem::TRycoMenuItem(TRycoMenu* Menu, TRycoMenuItem* Parent) : FRycoMenu(Menu), FParent(Parent) {}

bool TRycoMenuItem::DoClick() {
    return FRycoMenu->DoClick(FID);
}
