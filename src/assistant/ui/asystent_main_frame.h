#pragma once
// The assistant's screen inside one main window: the topic tree with the topic menus on the left, the open
// topic frames (or an overview of the tree's groups) on the right under the messages area, and the accept
// and cancel bar of an input form shown inside the assistant. A topic frame never scrolls sideways: it is
// scaled down to the content width and the left panel is zoomed out to leave it room, growing back while
// the mouse is over it.

#include "assistant/ui/asystent_tree.h" // IAsystentTreeMainFrame
#include "ui/controls/base_windows.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QPointer>
#include <QScrollArea>

class QGridLayout;
class QLabel;
class QVariantAnimation;
class TAsystentField;
class TAsystentTree;
class TFormulMessage;
class TListBoxItemInternal;
class TShapeWidget;
namespace uAsystent {
class TAsystent;
}
namespace uAsystentControls {
class TAsystentScrollBox;
class TMessagesPanel;
} // namespace uAsystentControls
namespace uFormulComponents {
class TMessagesPanel;
class TMessageLabel;
} // namespace uFormulComponents
namespace uMainForm {
class TMainForm;
}

class TAsystentMainFrame;

// The window's assistant page: the main frame made in Page (filling it), or the one the window has.
TAsystentMainFrame* CreateAsystentMainFrame(uMainForm::TMainForm* MainForm, QWidget* Page);

class TAsystentMainFrame : public uFrameInternal::TFrame, public IAsystentTreeMainFrame {
public:
    // AOwner is the window's assistant page; the frame fills it.
    TAsystentMainFrame(QWidget* AOwner, uMainForm::TMainForm* MainForm);
    ~TAsystentMainFrame() override;

    // The main frame of a window (none without one).
    static TAsystentMainFrame* Of(const QWidget* MainForm);

    // The window switches to the assistant page: the controller is made over the window's settlement and
    // handed the tree, the messages panel and the content; the overview shows and, without a spouse, the
    // taxpayer's menu opens. None when the page cannot open.
    uAsystent::TAsystent* OpenAsystentPage();
    // The window leaves the page (false: the page stays); an input form still shown is accepted first.
    bool CloseAsystentPage();

    void DisableTimers();
    void SelectFormul();
    void HideSamePrzewodnik() {}
    void SetMousePosition(const QPointF& Mouse);
    void ShowLeftAnimation();
    void HideLeftAnimation();
    void ScaleLeftLayout(double Scale);
    void UpdateLeftLayoutScale(bool Scale);
    void UpdateContentSize();
    void RefreshLeftLayout();
    void ShowAllRootLayoutInternal() override;
    void RootLayoutUpdateFromTree() override;
    TListBoxItemInternal* RootLayoutListBoxItem() const { return FRootLayoutListBoxItem; }
    void SetRootLayoutListBoxItem(TListBoxItemInternal* Value) override;
    void ShowFormulMessagePanel(bool RefreshGlobalMessages) override;
    void HideFormulMessagePanel() override;
    bool MessagesVisible() const { return FMessagesVisible; }
    void SetMessagesVisible(bool Value) override;
    void SetAcceptCancelContentVisible(bool Value) override;
    void OnAcceptClick(QObject* Sender);
    void OnCancelClick(QObject* Sender);
    void OnFormulMessageClick(uFormulComponents::TMessageLabel* Label, TFormulMessage* Message);
    void OnScrollBoxClick();

    // The user's wish to see the assistant's messages (the window's messages button; on by default).
    bool AsystentMessagesVisibleByUser = true;

    // ----- parts
    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    TAsystentTree* AsystentTree() const { return FAsystentTree; }
    uAsystentControls::TMessagesPanel* MessagesPanel() const { return FMessagesPanel; }
    uAsystentControls::TAsystentScrollBox* AsystentScrollBox() const { return FAsystentScrollBox; }
    QWidget* AsystentScrollContent() const { return FAsystentScrollContent; }
    uFormulComponents::TMessagesPanel* FormulMessagesPanel() const override { return FFormulMessagesPanel; }
    bool IsFormulVisible() const { return FIsFormulVisible; }
    bool IsMouseInLeftLayout() const { return FMouseInLeftLayout; }
    bool Scaling() const { return FScaling; }
    double HideStopValue() const { return FHideStopValue; }
    // The left panel's zoom (1: full size).
    double LeftScale() const { return FLeftScale; }
    QWidget* LeftLayout() const { return FLeftLayout; }
    QWidget* LeftLayoutInternal() const { return FLeftLayoutInternal; }
    QWidget* LeftSplitter() const { return FLeftSplitter; }
    QVariantAnimation* LeftAnimationShow() const { return FLeftAnimationShow; }
    QVariantAnimation* LeftAnimationHide() const { return FLeftAnimationHide; }
    QWidget* MainContentLayout() const { return FMainContentLayout; }
    TShapeWidget* MessagesContainer2() const { return FMessagesContainer2; }
    QScrollArea* MessagesContainer() const { return FMessagesContainer; }
    QWidget* RootLayout() const { return FRootLayout; }
    QWidget* RootLayoutGrid() const { return FRootLayoutGrid; }
    TShapeWidget* AcceptCancelContent() const { return FAcceptCancelContent; }
    uComponents::TSpeedButton* AcceptButton() const { return FAcceptButton; }
    uComponents::TSpeedButton* CancelButton() const { return FCancelButton; }
    QLabel* AcceptLabel() const { return FAcceptLabel; }
    QLabel* CancelLabel() const { return FCancelLabel; }
    QLabel* ScalingImage() const { return FScalingImage; }
    QLabel* ScalingLeftLayout() const { return FScalingLeftLayout; }
    uTimerInternal::TTimer* ScrollResizeTimer() const { return FScrollResizeTimer; }
    uTimerInternal::TTimer* RootLayoutClickTimer() const { return FRootLayoutClickTimer; }
    // The overview's links in order (their texts are the tree items' texts on one line).
    std::vector<uComponents::TSpeedButton*> RootLayoutLinks() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    void FitFormulView();
    void LayoutFrame();
    void FrameResize();
    void LeftLayoutResize();
    void OnScrollBoxResize();
    void OnScrollResizeTimer();
    void OnRootLayoutClickTimer();
    void OnRootLayoutLinkClick(uComponents::TSpeedButton* Button);
    void LeftAnimationProcess(double Value);
    void LeftAnimationFinish();
    bool IsContentScaledDown() const;
    void RememberFocusedField();
    void ForgetFocusedField();
    void TakeScalingSnapshots();
    void ShowLiveContent();
    void BuildRootLayout();
    void AddRootLayoutSection(TListBoxItemInternal* Item);
    void AddRootLayoutLink(TListBoxItemInternal* Item, int Indent);
    void AddRootLayoutRow(QWidget* Row, int Height);
    void CenterRootLayout();
    void SetLeftScale(double Value);
    uAsystent::TAsystent* Asystent() const;
    void Lock(bool Value);

    uMainForm::TMainForm* FMainForm;
    bool FMessagesVisible = false;
    bool FIsFormulVisible = false;
    QPointer<uFormulComponents::TMessagesPanel> FFormulMessagesPanel;
    QPointer<QWidget> FFormulMessagesPanelParent;
    QRect FFormulMessagesPanelGeometry;
    bool FFormulMessagesPanelWasVisible = false;
    bool FScaling = true;
    bool FResizeLock = true;
    double FScale = -1.0;
    double FHideStopValue = 1.0;
    double FLeftScale = 1.0;
    bool FMouseInLeftLayout = false;
    bool FHideLeftAnimationLock = false;
    double FScalingImageProportion = 1, FScalingLeftLayoutProportion = 1;
    TAsystentField* FFocusedField = nullptr;
    std::weak_ptr<int> FFocusedFieldAlive;
    TListBoxItemInternal* FRootLayoutListBoxItem = nullptr;
    QString FRootLayoutTreeViewItemText;
    bool FRootLayoutShowAll = false;
    QPointer<uComponents::TSpeedButton> FRootLayoutClickedButton;
    std::vector<std::pair<QPointer<uComponents::TSpeedButton>, TListBoxItemInternal*>> FRootLayoutLinks;
    int FLeftWidth = 250;

    QWidget* FLeftLayout;
    QWidget* FLeftLayoutInternal;
    QWidget* FLeftSplitter;
    QVariantAnimation* FLeftAnimationShow;
    QVariantAnimation* FLeftAnimationHide;
    QWidget* FMainContentLayout;
    TShapeWidget* FMessagesContainer2;
    QScrollArea* FMessagesContainer;
    QWidget* FMessagesSplitter;
    QWidget* FRootLayout;
    QWidget* FRootLayoutGrid;
    int FRootLayoutHeight = 0;

    TAsystentTree* FAsystentTree = nullptr;
    uAsystentControls::TMessagesPanel* FMessagesPanel = nullptr;
    uAsystentControls::TAsystentScrollBox* FAsystentScrollBox = nullptr;
    QWidget* FAsystentScrollContent = nullptr;
    QWidget* FScalingImageLayout = nullptr;
    QLabel* FScalingImage = nullptr;
    QLabel* FScalingLeftLayout = nullptr;
    TShapeWidget* FAcceptCancelContent = nullptr;
    TShapeWidget* FAcceptRectangle = nullptr;
    TShapeWidget* FCancelRectangle = nullptr;
    QLabel* FAcceptLabel = nullptr;
    QLabel* FCancelLabel = nullptr;
    uComponents::TSpeedButton* FAcceptButton = nullptr;
    uComponents::TSpeedButton* FCancelButton = nullptr;
    uTimerInternal::TTimer* FScrollResizeTimer = nullptr;
    uTimerInternal::TTimer* FRootLayoutClickTimer = nullptr;
    int FLocks = 0;
};
