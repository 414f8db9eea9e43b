#pragma once
// The base of every main window: a top-level window of its own (own taskbar entry) bound to one
// settlement controller, with the interface lock and the visibility accessors the program asks for.

#include "ui/controls/base_windows.h"
#include "ui/formview/messages_panel.h"

#include <QPointer>

namespace uMainFormBase {

class TMainFormBase : public TMainFormInternal {
public:
    // The controller is made first, so it exists while the window builds its parts.
    explicit TMainFormBase(QObject* AOwner = nullptr);
    // The window's parts go while the controller still lives; then the controller.
    ~TMainFormBase() override;

    // The nearest main window above a control; none outside any.
    static TMainFormBase* FindMainFormByOwner2(QObject* AOwner);

    // Nested: every lock is matched by an unlock; the layer catches the mouse and shows the hourglass.
    virtual void SetLockInterface(bool Value);
    virtual bool GetLockInterface() const { return FLockInterface != nullptr; }
    int LockInterfaceRef() const { return FLockInterfaceRef; }
    QWidget* LockInterfaceLayer() const { return FLockInterface; }
    void LockInterface() override { SetLockInterface(true); }
    void UnlockInterface() override { SetLockInterface(false); }

    bool RozliczenieVisible() const override { return GetRozliczenieVisible(); }
    bool SetRozliczenieVisible(bool Value) override;
    bool PodsumowanieVisible() const override { return GetPodsumowanieVisible(); }
    bool AsystentVisible() const override { return GetAsystentVisible(); }
    void SetAsystentVisible(bool Value) override { DoSetAsystentVisible(Value); }
    virtual bool GetRozliczenieVisible() const { return false; }
    virtual void DoSetRozliczenieVisible(bool) {}
    virtual bool GetPodsumowanieVisible() const { return false; }
    virtual void SetPodsumowanieVisible(bool) {}
    virtual bool GetAsystentVisible() const { return false; }
    virtual void DoSetAsystentVisible(bool) {}

    // Page views react to resizing only while set.
    bool WidokStronFormularzyResizeEnabled() const { return FWidokStronFormularzyResizeEnabled; }
    // Set by the controller while it builds a settlement: the window refuses to close.
    bool FCreatingRozliczenie = false;

    uFormulComponents::TMessagesPanel* MessagesPanel() const { return FMessagesPanel; }
    TMessagePanel* MessagePanel() override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    QPointer<uFormulComponents::TMessagesPanel> FMessagesPanel;

private:
    int FLockInterfaceRef = 0;
    QPointer<QWidget> FLockInterface;
};

} // namespace uMainFormBase
