#pragma once
// The small bar of tool buttons beside a box (help, note, sumator, lock, a special function, calendar,
// list, extension), in a callout left of the box or, without room, above or below it. A button's tool
// runs from the message loop shortly after the click.

#include "ui/controls/callouts.h"
#include "ui/controls/ucomponents.h"

#include <QPoint>
#include <QPointer>

#include <vector>

class TFormulControl;
class QVariantAnimation;
namespace uTimerInternal {
class TTimer;
}
namespace uFormulComponents {
class TRectangle;
}

// A control and the command it runs.
struct TEventRecord {
    QObject* pObject = nullptr;
    TUiNotifyEvent NotifyEvent;
    static TEventRecord Create(QObject* pObject, const TUiNotifyEvent& NotifyEvent) {
        return {pObject, NotifyEvent};
    }
};

// A tool that failed: logged and shown in the program's message box; the caller goes on.
void ReportToolFailure(QObject* Owner, const char* What);

class TTooltipPopup {
public:
    static constexpr int ButtonWidth = 22;
    static constexpr int BarHeight = 23;
    static constexpr int TipLength = 8;

    explicit TTooltipPopup(TFormulControl* FormulControl);
    ~TTooltipPopup();
    TTooltipPopup(const TTooltipPopup&) = delete;
    TTooltipPopup& operator=(const TTooltipPopup&) = delete;

    void Show();
    void Hide();
    // Places the bar again beside the box (after its message callout changed).
    void UpdatePosition();
    bool IsMouseOver() const;
    bool Visible() const { return FCalloutPanel != nullptr; }
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value) { FAnimation = Value; }
    TFlatCallout* CalloutPanel() const { return FCalloutPanel; }
    QPoint OnInfoMouseDownPoint() const { return FOnInfoMouseDownPoint; }
    // The buttons shown, in their order.
    std::vector<uFormulComponents::TRectangle*> Buttons() const;
    uFormulComponents::TRectangle* InfoButton() const { return FInfoButton; }
    uFormulComponents::TRectangle* NoteButton() const { return FNoteButton; }
    uFormulComponents::TRectangle* SumatorButton() const { return FSumatorButton; }
    uFormulComponents::TRectangle* LockButton() const { return FLockButton; }
    uFormulComponents::TRectangle* SpecialFunctionButton() const { return FSpecialFunctionButton; }
    uFormulComponents::TRectangle* CalendarButton() const { return FCalendarButton; }
    uFormulComponents::TRectangle* ListButton() const { return FListButton; }
    uFormulComponents::TRectangle* PluginButton() const { return FPluginButton; }
    // Runs the command of the button clicked last (the event timer's tick).
    void FireEvent();

    TUiNotifyEvent OnClickInfoButtonVisible, OnClickNoteButtonVisible, OnClickSumatorButtonVisible,
        OnClickLockButtonVisible, OnClickSpecialFunctionButtonVisible, OnClickCalendarButtonVisible,
        OnClickListButtonVisible, OnClickPluginButtonVisible;
    void SetOnClickPluginButtonVisible(const TUiNotifyEvent& Value) { OnClickPluginButtonVisible = Value; }

private:
    uFormulComponents::TRectangle* AddButton(const TUiNotifyEvent& Event, const QImage* Bitmap,
                                             const char* Name);
    void Layout();
    int ButtonsWidth() const;

    TFormulControl* FFormulControl;
    QPointer<QVariantAnimation> FFadeAnimation;
    bool FAnimation = false;
    QPointer<TFlatCallout> FCalloutPanel;
    QPoint FOnInfoMouseDownPoint;
    uFormulComponents::TRectangle *FInfoButton = nullptr, *FNoteButton = nullptr, *FSumatorButton = nullptr,
                                  *FLockButton = nullptr, *FSpecialFunctionButton = nullptr,
                                  *FCalendarButton = nullptr, *FListButton = nullptr,
                                  *FPluginButton = nullptr;
    std::vector<TEventRecord> FEventList;
    QPointer<uTimerInternal::TTimer> FEventTimer;
    QPointer<QObject> FClickedObject;
};
