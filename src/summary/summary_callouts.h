#pragma once
// The two floating panels of a summary control on its form: the findings of its box, coloured by the most
// severe of them, above (or below) the control; and, beside an edit, the small buttons of its calendar,
// choice list and sumator. Both fade in and live until the control's callout timer fires again.

#include "base/intf_ptr.h"
#include "transfer/data_transfer_intf.h"
#include "ui/controls/callouts.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/tooltip_popup.h"

#include <vector>

class QVariantAnimation;
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}
namespace uFormulComponents {
class TMessagesPanel;
class TRectangle;
} // namespace uFormulComponents

namespace uPodsumowanieBaseFrame_2022 {

class TPodsumowanieControl;

// What the two callouts share: the target, its timer, the fade and the pointer's hover.
class TSummaryCallout : public TFlatCallout {
public:
    TSummaryCallout(QWidget* AOwner, uTimerInternal::TTimer* Timer, IDataTransferItem* DataTransferItem,
                    TPodsumowanieControl* Target);
    ~TSummaryCallout() override;

    bool Animation() const { return FAnimation; }
    float Opacity() const { return FOpacity; }
    void SetOpacity(float Value);
    QVariantAnimation* FloatAnimation() const { return FFloatAnimation; }
    TPodsumowanieControl* Target() const { return FTarget; }
    uTimerInternal::TTimer* OwnerTimer() const { return FOwnerTimer; }
    virtual void UpdatePosition() = 0;
    // The target's top-left corner on the owner and its size there.
    QRectF TargetRect() const;

protected:
    // From 0 to 0.7 in 0.5 s when animated, else from 0.9 to 1 in 0.1 s.
    void StartFade();
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    virtual void UpdateStroke() {}

    bool FAnimation = false;
    QVariantAnimation* FFloatAnimation;
    TIntfPtr<IDataTransferItem> FDataTransferItem;
    TPodsumowanieControl* FTarget;
    uTimerInternal::TTimer* FOwnerTimer;
    float FOpacity = 0;
};

class TMessageCalloutPanel : public TSummaryCallout {
public:
    TMessageCalloutPanel(QWidget* AOwner, uTimerInternal::TTimer* Timer, IDataTransferItem* DataTransferItem,
                         TPodsumowanieControl* Target, uMainForm::TMainForm* MainForm);
    ~TMessageCalloutPanel() override;

    void Show(bool Animation);
    void UpdatePosition() override;
    uFormulComponents::TMessagesPanel* MessagesPanel() const { return FMessagesPanel; }
    uComponents::TImage* CloseImage() const { return FCloseImage; }
    // The most severe kind shown (mteNull without messages).
    TMessageTypeEnum HighestMessageType() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void UpdateStroke() override;

private:
    void CloseClick();

    uMainForm::TMainForm* FMainForm;
    uFormulComponents::TMessagesPanel* FMessagesPanel;
    uComponents::TImage* FCloseImage;
    bool FHasLook = false;
};

class TTooltipCalloutPanel : public TSummaryCallout {
public:
    static constexpr int ButtonWidth = 22;
    TTooltipCalloutPanel(QWidget* AOwner, uTimerInternal::TTimer* Timer, IDataTransferItem* DataTransferItem,
                         TPodsumowanieControl* Target);
    ~TTooltipCalloutPanel() override;

    // Set between the creation and Show; a button is made only for a handler that is set.
    TUiNotifyEvent OnClickCalendarButtonVisible, OnClickListButtonVisible, OnClickSumatorButtonVisible;
    void Show(bool Animation);
    void UpdatePosition() override;
    uFormulComponents::TRectangle* CalendarButton() const { return FCalendarButton; }
    uFormulComponents::TRectangle* ListButton() const { return FListButton; }
    uFormulComponents::TRectangle* SumatorButton() const { return FSumatorButton; }
    uTimerInternal::TTimer* EventTimer() const { return FEventTimer; }
    // Runs the recorded click (the event timer's tick).
    void EventTimerTimer();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    uFormulComponents::TRectangle* AddButton(const QImage* Picture, const TUiNotifyEvent& Handler);
    void LayoutButtons();

    uFormulComponents::TRectangle* FCalendarButton = nullptr;
    uFormulComponents::TRectangle* FListButton = nullptr;
    uFormulComponents::TRectangle* FSumatorButton = nullptr;
    std::vector<TEventRecord> FEventList;
    uTimerInternal::TTimer* FEventTimer;
    QObject* FClickedObject = nullptr;
};

} // namespace uPodsumowanieBaseFrame_2022
