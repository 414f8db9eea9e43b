#pragma once
// The assistant's messages panel: every finding of the assistant's wrappers as a coloured line, the most
// serious first, with the one-line summary of the main window kept up to date; a click on a line opens the
// topic, item or field the finding belongs to. A panel of one wrapper's findings (no clicks) stands inside
// the callout beside a field.

#include "app/main_form_base.h" // TMessageTypeEnum
#include "assistant/ui/asystent.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/ucomponents.h"

#include <QWidget>

#include <functional>
#include <vector>

class TAsystentBaseClass;
class TAsystentMessage;
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}

namespace uAsystentControls {

class TMessagesPanel;

// One message of a panel; frees itself when its message is destroyed.
class TMessageLabel : public QWidget {
public:
    TMessageLabel(TMessagesPanel* MessagesPanel, TAsystentMessage* AsystentMessage);
    ~TMessageLabel() override;

    TAsystentMessage* Message() const { return FAsystentMessage; }
    // mteNull without a message.
    TMessageTypeEnum MessageType() const;
    // The dashed line at the bottom (every line of a panel but the last).
    bool UnderLine() const { return FUnderLine; }
    void SetUnderLine(bool Value);
    // Text, font and background from the message type's look; a type without a look changes nothing.
    void RepaintLabel();
    bool Painted() const { return FPainted; }
    TMessagesPanel* MessagesPanel() const { return FMessagesPanel; }
    uComponents::TLabel* Label() const { return FLabel; }
    uTimerInternal::TTimer* ClickTimer() const { return FClickTimer; }
    TAlphaColor BackgroundColor() const { return FBackgroundColor; }
    // Whether the pointer over the line leads somewhere (hand cursor, underlined font).
    bool LeadsSomewhere() const;
    // The user's click: locks the main window and starts the 10 ms click action.
    void Click();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ClickAction();
    void LayoutLabel();
    void SetFontUnderline(bool Value);

    TMessagesPanel* FMessagesPanel;
    TAsystentMessage* FAsystentMessage;
    uComponents::TLabel* FLabel;
    uTimerInternal::TTimer* FClickTimer;
    [[maybe_unused]] bool FLineAsystentFormul = false;
    bool FUnderLine = false;
    bool FPainted = false;
    bool FLayingOut = false;
    TAlphaColor FBackgroundColor = 0;
};

class TMessagesPanel : public uComponents::TVertScrollBox, public IAsystentMessagesPanel {
public:
    // AllErrors: the main panel (all messages, clickable lines, the summary line); else a callout's panel.
    TMessagesPanel(QWidget* AOwner, uMainForm::TMainForm* MainForm, bool AllErrors);
    ~TMessagesPanel() override;

    // IAsystentMessagesPanel: the controller's refreshes hold the panel while they run.
    void BeginUpdate() override { ++FUpdateLock; }
    void EndUpdate() override {
        if (FUpdateLock > 0) --FUpdateLock;
    }
    // The messages of the whole assistant.
    void Update() override { Update(nullptr); }
    // The messages of one wrapper (none: of the whole assistant).
    void Update(TAsystentBaseClass* AsystentBaseClass);
    // Rebuilds for the wrapper 100 ms later (main panel only).
    void UpdateLater(TAsystentBaseClass* AsystentBaseClass);
    // The summary line and its background in the main window.
    void UpdateMessagePanelOnMainForm();
    void ResetResizeTimer(bool UserRefresh);
    void StopAllTimers();

    const std::vector<TMessageLabel*>& MessageLabels() const { return FMessageLabels; }
    int Count() const { return int(FMessageLabels.size()); }
    // The most serious type among the lines; mteNull without lines.
    TMessageTypeEnum HighestMessageType() const;
    bool UpdateLock() const { return FUpdateLock > 0; }
    bool AllErrors() const { return FAllErrors; }
    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    uAsystent::TAsystent* Asystent() const;
    QWidget* Content() const { return FContent; }
    int LabelsHeight() const;
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }
    uTimerInternal::TTimer* UpdateLabelsTimer() const { return FUpdateLabels; }
    // The main frame's SetMessagesVisible: true when the panel has lines (the frame adds the user's choice).
    std::function<void(bool)> OnSetMessagesVisible;
    // A field whose line was clicked takes the focus (the main frame remembers it).
    std::function<void(TAsystentField*)> OnFocusedFieldClicked;
    // A line changed its height (a callout sizes itself to its lines).
    std::function<void()> OnLabelsResized;

    // A line changed its height.
    void LabelResized(TMessageLabel* Label);
    // A line leaves the panel (freed).
    void LabelFreed(TMessageLabel* Label);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    // Paints the lines in view and restarts the resize timer.
    void ViewportPositionChange();

private:
    void Realign();
    void ResizeTimerTick();
    void FreeLabels();

    uMainForm::TMainForm* FMainForm;
    std::vector<TMessageLabel*> FMessageLabels;
    uTimerInternal::TTimer* FResizeTimer;
    bool FUserRefresh = false;
    bool FAllErrors;
    TAsystentBaseClass* FAsystentBaseClass = nullptr;
    uTimerInternal::TTimer* FUpdateLabels = nullptr;
    int FUpdateLock = 0;
    QWidget* FContent;
    bool FRealigning = false;
};

// The panels alive now (every panel adds itself at creation).
const std::vector<TMessagesPanel*>& MessagesPanels();
// The sort key of a message: the weight's number as text followed by the text.
QString MessageSortKey(const TAsystentMessage* Message);

} // namespace uAsystentControls
