#pragma once
// The main program's receiver of messages from other processes: it turns open requests, imports, menu
// actions and new-window requests into windows and reports back to the requester. Only messages of the
// same user from this program (or a program the user lists as trusted) are acted on.

#include "app/process_messanger.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class TCore;
class TMainFormBase;
class TRozliczenie;
class TRozliczenieCore;
class TRycoProcessMessageReceiver;

class TRycoProcessMessageReceiverHandler {
public:
    TRycoProcessMessageReceiverHandler(TRycoProcessMessageReceiver* Receiver, qint64 WindowsHandle,
                                       const QString& ZestawID, THandleValue MessageSender);
    ~TRycoProcessMessageReceiverHandler();
    TRycoProcessMessageReceiver* RycoProcessMessageReceiver;
    qint64 WindowsHandle;
    QString ZestawID;
    THandleValue MessageSender;
    TRozliczenie* OpenedRozliczenie = nullptr;
};

class TRycoProcessMessageReceiver {
public:
    // Folder and InstanceId as for the messanger (tests); Core may be nullptr in tests of the protocol.
    explicit TRycoProcessMessageReceiver(TCore* Core, const QString& Folder = {}, qint64 InstanceId = 0);
    ~TRycoProcessMessageReceiver();
    TRycoProcessMessageReceiver(const TRycoProcessMessageReceiver&) = delete;
    TRycoProcessMessageReceiver& operator=(const TRycoProcessMessageReceiver&) = delete;

    TRycoProcessMessanger* RycoProcessMessanger() const { return FRycoProcessMessanger.get(); }

    void BroadCastFormActive(TMainFormBase* MainForm);
    void BroadCastMainMenuChanged(TMainFormBase* MainForm);
    void BroadCastZestawOpened(TRozliczenieCore* RozliczenieCore, const QString& ID, bool Result);
    void OnMainFormBeforeCreated(TMainFormBase* Sender);
    TRycoProcessMessageReceiverHandler* GetHandlerByWindowsHandle(qint64 WindowsHandle) const;
    TMainFormBase* GetMainFormByWindowsHandle(qint64 WindowsHandle) const;
    const std::vector<TRycoProcessMessageReceiverHandler*>& Handlers() const { return FHandlerList; }
    void AddHandler(qint64 WindowsHandle, const QString& ZestawID, THandleValue MessageSender);

    QString TemporaryOsobaContext() const { return FTemporaryOsobaContext; }
    QString TakeTemporaryOsobaContext() { return std::exchange(FTemporaryOsobaContext, QString()); }
    bool HideFirstWindow() const { return FHideFirstWindow; }

    // The sender check: same user, and this program or one of the trusted programs.
    static bool IsTrustedSender(const platform::TPeerInfo& Peer);
    // The size above which a settlement file handed over is refused.
    static constexpr qint64 cMaxHandOverFile = 64 * 1024 * 1024;

    // Called by the database module's first connection: the command line's request goes to a window already
    // there; without one it waits for the first window (the program connects before making it).
    void OnDataBaseConnected();
    // The command-line request, decoded (empty when none).
    static QString CommandLineRequest();

private:
    friend class TRycoProcessMessageReceiverHandler;
    void OnOpenZestaw(THandleValue MessageSender, THandleValue WindowHandle, const QString& ZestawID,
                      TOpenZestawActionEnum Action);
    void OnMessage(THandleValue MessageSender, const QString& Message, bool& Result);
    void OnAddMainForm(TMainFormBase* Form);
    void OnRemoveMainForm(TMainFormBase* Form);
    void Report(TRycoProcessMessageReceiverHandler* H, TOpenZestawActionEnum Action);
    TMainFormBase* TargetWithoutSettlement();
    // The command line's request, handed to the messanger as if received; once.
    void HandOverCommandLineRequest();

    TCore* FCore;
    std::unique_ptr<TRycoProcessMessanger> FRycoProcessMessanger;
    std::vector<TRycoProcessMessageReceiverHandler*> FHandlerList; // owned
    std::unique_ptr<QObject> FContext;                             // the timers of the receiver go with it
    bool FDataBaseConnectedFirstTime = true;
    bool FCommandLineRequestPending = false;
    bool FDoNotCreateNewWindow = false;
    QString FTemporaryOsobaContext;
    bool FHideFirstWindow = false;
    bool FInDestroy = false;
};
