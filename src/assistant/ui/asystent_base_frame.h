#pragma once
// The base of every topic frame: binds the frame to one item wrapper, shows the item's caption in a top
// bar with its close menu and, when a help topic exists, the users' questions link; shows the accept and
// cancel bar while the item has unaccepted changes; numbers and registers its controls for the
// controller's keyboard order. Topic frames put their controls into ClientArea and override Accept to
// check them before they call the base.

#include "assistant/ui/asystent_navigation.h"

#include "ui/controls/base_windows.h"

#include <QPushButton>

class QLabel;
class TShapeWidget;
namespace uComponents {
class TGlowEffect;
class TImage;
} // namespace uComponents

enum TCloseAction { caClose, caDelete };

namespace uAsystentBaseFrame {

// The frame's own buttons: flat, in the program's speed-button look.
class TSpeedButton : public QPushButton {
public:
    explicit TSpeedButton(QWidget* AOwner = nullptr);
};

} // namespace uAsystentBaseFrame

// Message boxes of the topic frames' checks.
void ShowKrajEmptyMessage(QObject* Owner, const QString& Text);
void ShowNoIncomeAmountMessage(QObject* Owner);

class TAsystentBaseFrame : public uFrameInternal::TFrame, public IAsystentFrame {
public:
    // The design width of a frame; a topic frame sets its own before it is shown.
    static constexpr int DesignWidth = 600;
    explicit TAsystentBaseFrame(QWidget* AOwner);
    ~TAsystentBaseFrame() override;

    // ----- what the item wrapper drives
    QWidget* FrameWidget() override { return this; }
    void SetAsystentItem(TAsystentItem* Value) override;
    TAsystentItem* AsystentItem() const override { return FAsystentItem; }
    bool AcceptCancelContentVisible() const override { return GetAcceptCancelContentVisible(); }
    void SetAcceptCancelContentVisible(bool Value) override;
    void CheckIsModifiedPanel() override;
    bool IsControlModified() override;
    void SetFocusFirstControl() override;
    void ScaleByUserFontSize() override;
    // Accept and Cancel without a sender: as the bar's buttons.
    void Accept() override { Accept(FAcceptButton); }
    void Cancel() override { Cancel(FCancelButton); }
    bool Accepted() const override { return FAccepted; }
    // A frame accepted together with another's accept.
    void SetAccepted(bool Value) { FAccepted = Value; }

    // ----- topic frames override
    virtual void FillControlList();
    virtual void UpdateFrame();
    virtual void Accept(QObject* Sender);
    virtual void Cancel(QObject* Sender);
    virtual bool GetAcceptCancelContentVisible() const;

    void ResetControlList();
    void SetScreenToControl() override;
    // The JSON tag of the nearest topic collection above the item; empty without one.
    QString JSONTag() const;

    std::vector<QWidget*>& ControlList() { return FControlList; }
    int MinWidth() const { return FMinWidth; }
    bool Canceling() const { return FCanceling; }
    bool LockResize() const { return FLockResize; }
    void SetLockResize(bool Value) { FLockResize = Value; }
    bool UnselectOnFree = true;
    bool LoopAcceptedAnimation() const { return FLoopAcceptedAnimation; }
    int FFirstControlFocusTag = 0;
    TCloseAction CloseAction() const { return FCloseAction; }

    // ----- parts
    QWidget* ClientArea() const { return FClientArea; }
    TShapeWidget* Content() const { return FContent; }
    TShapeWidget* TopBar() const { return FTopBar; }
    QLabel* ItemCaption() const { return FItemCaption; }
    uAsystentBaseFrame::TSpeedButton* DeleteButton() const { return FDeleteButton; }
    QWidget* FaqButton2() const { return FFaqButton2; }
    TShapeWidget* AcceptCancelContent() const { return FAcceptCancelContent; }
    TShapeWidget* AcceptRectangle() const { return FAcceptRectangle; }
    TShapeWidget* CancelRectangle() const { return FCancelRectangle; }
    uAsystentBaseFrame::TSpeedButton* AcceptButton() const { return FAcceptButton; }
    uAsystentBaseFrame::TSpeedButton* CancelButton() const { return FCancelButton; }
    QWidget* Popup() const { return FPopup; }
    uAsystentBaseFrame::TSpeedButton* sbDelete() const { return FsbDelete; }
    uAsystentBaseFrame::TSpeedButton* sbClose() const { return FsbClose; }
    uTimerInternal::TTimer* CloseTimer() const { return FCloseTimer; }
    uTimerInternal::TTimer* ControlModifiedTimer() const { return FControlModifiedTimer; }
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The base form this frame lies in; none in the main window.
    QWidget* BaseForm() const;
    // A topic whose blocks decide how narrow it may be laid out.
    void SetMinWidth(int Value) { FMinWidth = Value; }

private:
    void RegisterControls();
    void UnregisterControls();
    bool TryFocusFirst(int MinTag);
    void CloseTimerTick();
    void ResizeTimerTick();
    void FaqClick();
    void SetFocusLook(uAsystentBaseFrame::TSpeedButton* Button, bool Focused);
    TMainFormBase* LockTarget();
    // The controller while it lives (a frame released later may outlive it).
    uAsystent::TAsystent* Controller() const { return FAsystentAlive.expired() ? nullptr : FAsystent; }

    TAsystentItem* FAsystentItem = nullptr;
    std::weak_ptr<int> FAsystentItemAlive;
    uAsystent::TAsystent* FAsystent = nullptr;
    std::weak_ptr<int> FAsystentAlive;
    int FMinWidth = 0;
    std::vector<QWidget*> FControlList;
    bool FAccepted = false, FCanceling = false, FLoopAcceptedAnimation = false;
    bool FLockResize = false, FLockReleaseResize = false, FFirstResize = true, FLockResizeTimer = false;
    bool FInDestroy = false;
    bool FResizeLockHeld = false;
    TCloseAction FCloseAction = caClose;
    uTimerInternal::TTimer* FCloseTimer = nullptr;
    uTimerInternal::TTimer* FResizeTimer = nullptr;
    uTimerInternal::TTimer* FFaqClickTimer = nullptr;
    uTimerInternal::TTimer* FControlModifiedTimer = nullptr;

    TShapeWidget* FContent = nullptr;
    TShapeWidget* FTopBar = nullptr;
    QLabel* FItemCaption = nullptr;
    QWidget* FDeleteRectangle = nullptr;
    uComponents::TImage* FDeleteImage = nullptr;
    uAsystentBaseFrame::TSpeedButton* FDeleteButton = nullptr;
    QWidget* FFaqButton2 = nullptr;
    uComponents::TImage* FFaqInfoImage = nullptr;
    QLabel* FFaqLabel = nullptr;
    QWidget* FClientArea = nullptr;
    TShapeWidget* FAcceptCancelContent = nullptr;
    TShapeWidget* FAcceptRectangle = nullptr;
    TShapeWidget* FCancelRectangle = nullptr;
    uAsystentBaseFrame::TSpeedButton* FAcceptButton = nullptr;
    uAsystentBaseFrame::TSpeedButton* FCancelButton = nullptr;
    uComponents::TGlowEffect* FAcceptGlow = nullptr;
    uComponents::TGlowEffect* FCancelGlow = nullptr;
    QWidget* FPopup = nullptr;
    uAsystentBaseFrame::TSpeedButton* FsbDelete = nullptr;
    uAsystentBaseFrame::TSpeedButton* FsbClose = nullptr;
};
