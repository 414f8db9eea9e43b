#pragma once
// Popups: a frameless tool window placed beside its target and kept on the screen (not a grabbing
// Qt::Popup, so the pointer stays observable), a popup menu over QMenu::exec, and the program's popups
// on them: self-closing with a re-open lock, a text callout pointing at its target, the hover hint.

#include "ui/controls/base_windows.h"
#include "ui/controls/uiplatform.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>

class TTextFlatCallout;
class QLabel;

namespace uiplatform {

enum class TPlacement {
    Bottom,
    Top,
    Left,
    Right,
    Center,
    BottomCenter,
    TopCenter,
    LeftCenter,
    RightCenter,
    Mouse
};
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// The window of an open popup; a press anywhere outside it asks it to close.
class TPopupForm : public QWidget {
public:
    explicit TPopupForm(QObject* Owner);
    ~TPopupForm() override;
    // Asked before the window closes; caNone keeps it open.
    std::function<void(QObject* Sender, TCloseAction& Action)> OnClose;
    // Closes the popup when the application loses the activation.
    QTimer* DeactivateTimer() const { return FDeactivateTimer; }
    // One look of that timer: closes once the application, active before, is not, unless the pointer is on
    // the popup or a popup opened from it.
    void CheckActivation();
    // Whether the application is active; tests may put their own.
    std::function<bool()> ApplicationActive;
    bool InCloseEvent() const { return FInCloseEvent; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool PointerOver() const;

    QTimer* FDeactivateTimer;
    bool FWasActive = false;
    bool FInCloseEvent = false;
};

class TPopup : public QObject {
public:
    explicit TPopup(QObject* Owner = nullptr);
    ~TPopup() override;

    // What the popup shows; its children move into the window while it is open.
    QWidget* Content() const { return FContent; }
    QWidget* PlacementTarget() const { return FPlacementTarget; }
    void SetPlacementTarget(QWidget* Value) { FPlacementTarget = Value; }
    TPlacement Placement() const { return FPlacement; }
    void SetPlacement(TPlacement Value) { FPlacement = Value; }
    QSize Size() const { return FSize; }
    void SetSize(const QSize& Value);

    TPopupForm* PopupForm() const { return FPopupForm; }
    bool IsOpen() const { return FPopupForm != nullptr; }
    // Opens the window (or places an open one again). Popups are never modal here.
    virtual void Popup(bool AShowModal = false);
    // Closes the window through its close event.
    virtual void ClosePopup();
    // The window's place for the placement, turned to the other side when the preferred one runs off the
    // screen, then kept inside the screen.
    QRect PlaceRect() const;

protected:
    // Frees the window.
    virtual void DoClosePopup();

private:
    // Guarded: the window that parents the popup's window may go first and take both with it.
    QPointer<QWidget> FContent;
    QPointer<QWidget> FPlacementTarget;
    TPlacement FPlacement = TPlacement::Bottom;
    QSize FSize{100, 40};
    QPointer<TPopupForm> FPopupForm;
    bool FClosing = false;
};

// A context menu; Popup returns when the menu has closed.
class TPopupMenu : public QObject {
public:
    explicit TPopupMenu(QObject* Owner = nullptr);
    ~TPopupMenu() override;
    QMenu* Menu() const { return FMenu; }
    virtual void Popup(double X, double Y);

private:
    QMenu* FMenu;
};

} // namespace uiplatform

class TPopupInternal : public uiplatform::TPopup {
public:
    explicit TPopupInternal(QObject* Owner = nullptr);

    uint32_t TimeShow() const { return FTimeShow; }
    void SetTimeShow(uint32_t Value);
    std::function<void(QObject* Sender)> OnClose;

    void Popup(bool AShowModal = false) override;
    void ClosePopup() override { uiplatform::TPopup::ClosePopup(); }
    uTimerInternal::TTimer* TimeShowTimer() const { return FTimeShowTimer; }
    uTimerInternal::TTimer* PopupLockTimer() const { return FPopupLockTimer; }

protected:
    void DoClosePopup() override;
    virtual void DoAfterPopup() {}
    virtual void PopupFormClose(QObject* Sender, uiplatform::TCloseAction& Action);

private:
    uTimerInternal::TTimer* FTimeShowTimer = nullptr;
    uTimerInternal::TTimer* FPopupLockTimer;
    uint32_t FTimeShow = 0;
};

// A popup showing a text callout whose tip points at the target.
class TTextFlatCalloutPopup : public TPopupInternal {
public:
    using TCalloutFactory = std::function<TTextFlatCallout*(QWidget* Parent)>;
    explicit TTextFlatCalloutPopup(QObject* Owner = nullptr, const TCalloutFactory& CalloutClass = {});

    TTextFlatCallout* TextFlatCallout() const { return FTextFlatCallout; }
    uiplatform::TCalloutPosition CalloutPosition() const { return FCalloutPosition; }
    void SetCalloutPosition(uiplatform::TCalloutPosition Value);
    QString Text() const { return FText; }
    void SetText(const QString& Value);
    // The caption that holds the text settings (font, colour).
    QLabel* TextSettings() const;

    void Popup(bool AShowModal = false) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TTextFlatCallout* FTextFlatCallout;
    uiplatform::TCalloutPosition FCalloutPosition = uiplatform::TCalloutPosition::Bottom;
    QString FText;
};

// The hover hint: opens once the pointer has rested over its target for more than half a second and
// closes half a second after it left both target and hint.
class TTextHintPopup : public TTextFlatCalloutPopup {
public:
    explicit TTextHintPopup(QObject* Owner = nullptr, const TCalloutFactory& CalloutClass = {});

    uTimerInternal::TTimer* Timer() const { return FTimer; }
    bool IgnoreSelfMouseOver() const { return FIgnoreSelfMouseOver; }
    void SetIgnoreSelfMouseOver(bool Value) { FIgnoreSelfMouseOver = Value; }
    bool GetIsOpen() const { return IsOpen(); }
    void SetIsOpen(bool Value);
    // Starts watching the pointer.
    void Show();
    // One poll of the pointer (the timer's tick).
    void Poll();
    // Milliseconds of a monotonic clock; tests may put their own.
    std::function<qint64()> Now;

protected:
    void DoAfterPopup() override;
    void PopupFormClose(QObject* Sender, uiplatform::TCloseAction& Action) override;

private:
    bool PointerOver() const;

    uTimerInternal::TTimer* FTimer;
    bool FIsMouseOverInternal = false;
    qint64 FTimeStamp = 0;
    bool FClose = false;
    bool FIgnoreSelfMouseOver = false;
};

class TPopupMenuInternal : public uiplatform::TPopupMenu {
public:
    explicit TPopupMenuInternal(QObject* Owner = nullptr);
    using TOnCanPopup = std::function<void(QObject* Sender, bool& CanPopup)>;

    bool IsOpen() const { return FIsOpen; }
    bool DilayPopup() const { return FDilayPopup; }
    void SetDilayPopup(bool Value);
    std::function<void(QObject* Sender)> OnClose;
    TOnCanPopup OnCanPopup;
    uTimerInternal::TTimer* DilayTimer() const { return FDilayTimer; }

    void Popup(double X, double Y) override;

private:
    bool FIsOpen = false;
    bool FDilayPopup = false;
    uTimerInternal::TTimer* FDilayTimer = nullptr;
};
