#pragma once
// Messages between running instances: NAME=VALUE comma texts over the local-socket transport, the
// protocol of the main program (open requests, menus, imports, new windows) and the requester's model of
// a remote main window with its menu.

#include "platform/process_transport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

using THandleValue = qint64;

enum class TOpenZestawActionEnum {
    oza_Default,
    oza_WindowCreated,
    oza_WindowShow,
    oza_WindowClosed,
    oza_SetOpened,
    oza_SetClosed,
    oza_Error
};
QString OpenZestawActionWord(TOpenZestawActionEnum Value);
TOpenZestawActionEnum OpenZestawActionFromWord(const QString& Word);

class TProcessMessanger {
public:
    using TOnProcessMessage = std::function<void(TProcessMessanger* Sender, THandleValue MessageSender,
                                                 const QString& Message, bool& Result)>;
    // Folder empty: the transport's default; InstanceId 0: the process id.
    explicit TProcessMessanger(const QString& ID, const QString& Folder = {}, qint64 InstanceId = 0);
    virtual ~TProcessMessanger();
    TProcessMessanger(const TProcessMessanger&) = delete;
    TProcessMessanger& operator=(const TProcessMessanger&) = delete;

    void CreateHandle();
    THandleValue Handle() const {
        return FTransport && FTransport->IsListening() ? FTransport->InstanceId() : 0;
    }
    QString WindowID() const { return FWindowID; }
    platform::TProcessTransport* Transport() const { return FTransport.get(); }

    bool SendMessage(THandleValue Handle, const QString& Message);
    bool PostMessage(THandleValue Handle, const QString& Message);
    QList<THandleValue> FindReceivers(bool SendToAll) const;
    bool IsReceiverExists() const { return !FindReceivers(false).isEmpty(); }
    bool BroadCast(const QString& Message, bool SendToAll);

    // Handlers in list order; the token removes one again.
    int AddOnMessage(TOnProcessMessage Handler);
    void RemoveOnMessage(int Token);
    virtual void DoOnMessage(THandleValue MessageSender, const QString& Message, bool& Result);

    // Whether a message from this peer may be acted on; the main program's receiver sets a check.
    using TSenderCheck = std::function<bool(const platform::TPeerInfo& Peer)>;
    void SetSenderCheck(TSenderCheck Check) { FSenderCheck = std::move(Check); }

private:
    QString FWindowID;
    QString FFolder;
    qint64 FInstanceId;
    std::unique_ptr<platform::TProcessTransport> FTransport;
    std::vector<std::pair<int, TOnProcessMessage>> FOnMessageList;
    int FNextToken = 1;
    TSenderCheck FSenderCheck;
};

class TRycoProcessMessanger;
class TRycoWindow;
class TRycoMenu;

class TRycoMenuItem {
public:
    TRycoMenuItem(TRycoMenu* Menu, TRycoMenuItem* Parent);
    TRycoMenu* RycoMenu() const { return FRycoMenu; }
    TRycoMenuItem* Parent() const { return FParent; }
    const std::vector<std::unique_ptr<TRycoMenuItem>>& Items() const { return FItemList; }
    QString ID() const { return FID; }
    QString Caption() const { return FCaption; }
    bool Checked() const { return FChecked; }
    bool Enabled() const { return FEnabled; }
    bool Visible() const { return FVisible; }
    int Shortcut() const { return FShortcut; }
    const QByteArray& Bitmap() const { return FBitmap; }
    bool DoClick();

private:
    friend class TRycoMenu;
    TRycoMenu* FRycoMenu;
    TRycoMenuItem* FParent;
    std::vector<std::unique_ptr<TRycoMenuItem>> FItemList;
    QString FID, FCaption;
    bool FChecked = false, FEnabled = false, FVisible = false;
    int FShortcut = 0;
    QByteArray FBitmap; // the bitmap file's bytes; empty when none
};

class TRycoMenu {
public:
    using TRycoOnMenuChange = std::function<void(TRycoMenu* Sender, const QString& Menu)>;
    explicit TRycoMenu(TRycoWindow* Window);
    ~TRycoMenu();
    const std::vector<std::unique_ptr<TRycoMenuItem>>& Items() const { return FRycoMenuItemList; }
    void SetOnMenuChange(TRycoOnMenuChange Handler) { FOnMenuChange = std::move(Handler); }
    void LoadFromJSON(const QString& Menu);
    bool DoClick(const QString& ItemID);
    bool SetVisible(bool Value);
    TRycoMenuItem* FindMenuItemByID(const QString& ID) const;
    TRycoWindow* RycoWindow() const { return FRycoWindow; }

private:
    TRycoWindow* FRycoWindow;
    std::vector<std::unique_ptr<TRycoMenuItem>> FRycoMenuItemList;
    TRycoOnMenuChange FOnMenuChange;
    int FToken = 0;
};

class TRycoWindow {
public:
    TRycoWindow(TRycoProcessMessanger* Messanger, THandleValue WindowHandle, THandleValue MessangerHandle);
    ~TRycoWindow();
    THandleValue WindowHandle() const { return FWindowHandle; }
    THandleValue MessangerHandle() const { return FMessangerHandle; }
    TRycoMenu* Menu() const { return FRycoMenu.get(); }
    TRycoProcessMessanger* RycoProcessMessanger() const { return FRycoProcessMessanger; }
    std::function<void(TRycoWindow*)> OnClose;
    bool ShowImportForm(const QString& FileName);

private:
    TRycoProcessMessanger* FRycoProcessMessanger;
    THandleValue FMessangerHandle;
    THandleValue FWindowHandle;
    std::unique_ptr<TRycoMenu> FRycoMenu;
};

class TRycoProcessMessanger : public TProcessMessanger {
public:
    using TOnOpenZestaw =
        std::function<void(TRycoProcessMessanger* Sender, THandleValue MessageSender,
                           THandleValue WindowHandle, const QString& ZestawID, TOpenZestawActionEnum Action)>;
    using TOnMainMenuChange = std::function<void(TRycoProcessMessanger* Sender, THandleValue MessageSender,
                                                 THandleValue WindowHandle, const QString& Menu)>;

    explicit TRycoProcessMessanger(const QString& Folder = {}, qint64 InstanceId = 0);
    ~TRycoProcessMessanger() override;
    static QString DefaultID();

    static QString GetValue(const QString& Text, const QString& Name);
    // Builds the comma text of NAME=VALUE pairs in the given order.
    static QString BuildMessage(const QList<std::pair<QString, QString>>& Pairs);
    // MESSAGESENDER of the text (decimal, or "#" hexadecimal); Default when not a number.
    static THandleValue SenderFromText(const QString& Message, THandleValue Default);
    static THandleValue WindowHandleFromText(const QString& Message);

    void DoOnMessage(THandleValue MessageSender, const QString& Message, bool& Result) override;

    // Requester side.
    bool OpenZestaw(const QString& FileName, const QString& ZestawID);
    // The command-line form of an open request: "OpenZestaw=" + Base64; credentials never go there.
    QString OpenZestawCommandLine(const QString& ZestawID) const;
    bool OpenZestawCallBack(THandleValue Handle, THandleValue WindowHandle, TOpenZestawActionEnum Action,
                            const QString& ZestawID);
    bool MainMenuCallBack(THandleValue Handle, THandleValue WindowHandle, const QString& Menu);

    TOnOpenZestaw OnOpenZestaw;
    int AddOnMainMenuChange(TOnMainMenuChange Handler);
    void RemoveOnMainMenuChange(int Token);

    TRycoWindow* GetWindowByHandle(THandleValue Value) const;
    TRycoWindow* GetWindowByIndex(int Value) const;
    int WindowCount() const { return int(FWindowList.size()); }
    bool InDestroy() const { return FInDestroy; }

    // Credentials inside open parameters: socket messages carry them as "ENC:" + hex of the encryption.
    static QString ProtectCredentials(const QString& ZestawID);
    static QString DropCredentials(const QString& ZestawID);
    // The plain value of a protected credential; empty for a plain (refused) one.
    static QString UnprotectCredential(const QString& Value);

private:
    friend class TRycoWindow;
    bool FInDestroy = false;
    std::vector<TRycoWindow*> FWindowList; // owned
    std::vector<std::pair<int, TOnMainMenuChange>> FOnMainMenuChange;
    int FNextMenuToken = 1;
};
