#pragma once
// The findings of a calculation as coloured lines: the all-messages panel of a main window, filled by its
// settlement controller, and the panel of one field inside the callout beside it.

#include "app/main_form_base.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/ucomponents.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TPITFormul;
class TRozliczenieCore;

namespace uTimerInternal {
class TTimer;
}

// What GetCount counts.
enum TMessageVisible { mv_all = 0, mv_Hidden = 1, mv_NotHidden = 2 };

namespace uFormulComponents {

class TMessagesPanel;
class TMessageLabel;

using TOnClickFormulMessage = std::function<void(TMessageLabel* Sender, TFormulMessage* FormulMessage)>;

// One line of a panel. Created without text; painted once, when first needed.
class TMessageLabel : public QWidget {
public:
    static constexpr int WiecejWidth = 70;
    static constexpr int UnpaintedHeight = 20;

    // None for a hidden message while the hidden messages are not shown.
    static TMessageLabel* CanCreate(TMessagesPanel* MessagePanel, TFormulMessage* Message);
    TMessageLabel(TMessagesPanel* MessagePanel, TFormulMessage* Message);
    ~TMessageLabel() override;

    TFormulMessage* Message() const { return FMessage; }
    TOnClickFormulMessage OnClickFormulMessage() const { return FOnClickFormulMessage; }
    void SetOnClickFormulMessage(const TOnClickFormulMessage& Value);

    // Text, font and background of the message's kind; throws ERycoError for a kind without a look.
    void RepaintLabel();
    bool Painted() const { return FMessageTypeRec.MessageTypeEnum != mteNull; }
    const TMessageTypeRec& MessageTypeRec() const { return FMessageTypeRec; }
    // The click leads to a box, another form, a split total or the forms tab.
    bool LeadsSomewhere() const;
    uComponents::TLabel* Label() const { return FLabel; }
    uComponents::TLabel* WiecejLabel() const { return FWiecejLabel; }
    bool Separator() const { return FSeparator; }
    void SetSeparator(bool Value);
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool Value) { FHitTest = Value; }
    uTimerInternal::TTimer* ClickTimer() const { return FClickTimer; }
    TAlphaColor BackgroundColor() const { return FBackgroundColor; }

    virtual void Click();
    virtual void SetMessageText(const QString& Text);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateWiecejLabel();
    void LayoutParts();
    void SetUnderline(bool Value);
    int RightMargin() const;

    TMessagesPanel* FMessagePanel;
    uComponents::TLabel* FLabel;
    TFormulMessage* FMessage;
    TOnClickFormulMessage FOnClickFormulMessage;
    uTimerInternal::TTimer* FClickTimer;
    TMessageTypeRec FMessageTypeRec;
    uComponents::TLabel* FWiecejLabel = nullptr;
    TAlphaColor FBackgroundColor = 0;
    bool FSeparator = false;
    bool FHitTest = false;
    bool FLayingOut = false;
};

// A vertical scroll box of message lines; owns its messages.
class TMessagesPanel : public uComponents::TVertScrollBox, public TMessagePanel {
public:
    TMessagesPanel(QWidget* AOwner, bool AllErrors);
    ~TMessagesPanel() override;

    // None is ignored.
    void AddMessage(std::unique_ptr<TFormulMessage> Message);
    // Builds the lines of the messages added since the last Clear.
    void UpdatePanel() override;
    // Frees every line and message; OnUpdatePanel fires unless WithoutEvent.
    void Clear(bool WithoutEvent) override;
    void Add(std::unique_ptr<TFormulMessage> Message) override { AddMessage(std::move(Message)); }
    int CountAll() const override { return MessageCount(); }

    int GetCount(TMessageVisible MessageVisible) const;
    int MessageCount() const { return int(FMessages.size()); }
    TFormulMessage* GetMessage(int Index) const;
    // The most severe kind among all messages, hidden ones included; mteNull for none.
    TMessageTypeEnum HighestMessageType() const;
    // A message other than information of the form (of any form for none).
    bool IsMessagesWidthoutInfoExists(TPITFormul* PITFormul) const;
    void StopTimers();

    bool AllErrors() const { return FAllErrors; }
    // The widget the lines stand on.
    QWidget* Content() const { return FContent; }
    TMainFormBase* MainForm() const { return FMainForm; }
    TRozliczenieCore* RozliczenieCore() const;
    const std::vector<TMessageLabel*>& MessageLabels() const { return FMessageLabels; }
    TOnClickFormulMessage OnClickFormulMessage() const { return FOnClickFormulMessage; }
    void SetOnClickFormulMessage(const TOnClickFormulMessage& Value) { FOnClickFormulMessage = Value; }
    TUiNotifyEvent OnUpdatePanel;
    TUiNotifyEvent OnMessageLabelResizeEvent;
    bool AutoHeight() const { return FAutoHeight; }
    // ToAThird: no higher than a third of the window, scrolling the rest.
    void SetAutoHeight(bool Value, bool ToAThird = false);
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }
    // Sum of the lines' heights.
    int LinesHeight() const;

    // A line's height changed.
    void MessageLabelResized(TMessageLabel* Label);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    // Paints the lines in view, then restarts the follow-up timer.
    virtual void ViewportPositionChange();

private:
    void Realign();
    void PaintLabel(TMessageLabel* Label);
    void ResizeTimerFire();

    TMainFormBase* FMainForm;
    bool FAllErrors;
    std::vector<std::unique_ptr<TFormulMessage>> FMessages;
    std::vector<TMessageLabel*> FMessageLabels;
    TOnClickFormulMessage FOnClickFormulMessage;
    uTimerInternal::TTimer* FResizeTimer;
    bool FAutoHeight = false;
    bool FAutoHeightToAThird = false;
    QWidget* FContent;
    bool FRealigning = false;
};

} // namespace uFormulComponents
