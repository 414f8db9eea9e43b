#pragma once
// The scrolling view of the printed pages of one form: page modes and zoom, activation within its
// window, the rendering of the backgrounds and the search for field controls.
// Flow: the view holds the pages (TStronaFormularza) of its form; each page shows the page drawing the
// render thread makes from the generated resources and lays one TFormulControl over each box at its layout
// record. A control leaving its box writes the text to its data-transfer item (SetItemValueFromText), saves
// an undo state, has the settlement calculated and the controller refresh every control and the messages.

#include "app/main_form_base.h"
#include "calc/framework/notify_event_list.h"
#include "ui/formview/strona_formularza.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <vector>

class TRenderThread;
class TRozliczenieCore;
class TSubFieldPanel;
namespace uTimerInternal {
class TTimer;
}

// Process-wide switches of the form view.
extern bool HideControlsOfInactiveViews; // true from start-up
extern bool FindResultFields;            // set while a box is looked up by its number

class TWidokStronFormularzy : public QScrollArea, public IWidokStronFormularzy {
public:
    using TOnFieldChange = std::function<void(TFormulControl*)>;
    static constexpr int MinZoom = -50, MaxZoom = 300;

    TWidokStronFormularzy(QWidget* AOwner, TMainFormBase* MainForm);
    ~TWidokStronFormularzy() override;

    void AddFormul(TPITFormul* Formul);

    // IWidokStronFormularzy
    bool Active() const override { return FActive; }
    void SetActive(bool Value) override;
    TPITFormul* GetFormul() const override;
    void SetZoom(int Value) override;
    void SetWidokStronyMode(TWidokStronyMode Value) override;
    // Hides every sub-field panel opened in the view.
    void HideSubFieldPanel() override;
    void ReleasePageBitmaps() override;
    // The field controls of the pages, made once: when the view is first shown or a box of it is sought.
    void BuildControls() override;
    bool ControlsBuilt() const override { return FControlsBuilt; }
    bool UnbuiltBoxes(std::vector<TUnbuiltBox>& Out) override;
    void UpdateUnbuilt() override;

    int Zoom() const { return FZoom; }
    void ZoomIn() { SetZoom(FZoom + 10); }
    void ZoomOut() { SetZoom(FZoom - 10); }
    void ZoomReset() { SetZoom(0); }
    TWidokStronyMode WidokStronyMode() const { return FWidokStronyMode; }
    int GetPagesPerRow() const;
    float ClientWidthInternal() const;
    float HorizontalPageSeparatorWidth() const { return FHorizontalPageSeparatorWidth; }

    void RefreshAllComponents(bool DelayRender);
    void SetLayout();
    void StartResizeRender();
    void RestartRefreshControlTimer();

    bool UpperCaseTexts() const { return FUpperCaseTexts; }
    void SetUpperCaseTexts(bool Value);
    QString UpperCaseText(const QString& Analytic, const QString& Text) const;

    void SetScrollToPage(TStronaFormularza* Page, QPointF Offset);
    void ScrollHome();
    void ScrollEnd();
    void ScrollPageDown();
    void ScrollPageUp();
    // Scrolls the content by the pointer's movement (drag-scrolling from a page).
    void DragScroll(QPoint Delta);

    TFormulControl* FindControlByAnalytic(const QString& Value);
    bool SetFieldFocus(IDataTransferItem* DataTransferItem);
    void DoFieldChange(TFormulControl* FormulControl);
    // Whether the module carries the form's brochure; asked once per view.
    bool GetIsBroszuraExists();

    uFormulComponents::TFormularze& Formularze() { return FFormularze; }
    TMainFormBase* MainForm() const { return FMainForm; }
    TRozliczenieCore* RozliczenieCore() const;
    QWidget* Content() const { return widget(); }
    TRenderThread* RenderThread() const { return FRenderThread; }
    TNotifyEventList& OnDestroy() { return FOnDestroyList; }
    TOnFieldChange OnFieldChange;
    // Told each time a rendered background reaches a page.
    std::function<void(TStronaFormularza*)> OnPageRendered;

    // Filled by the pages as they make and free their field controls; whoever else adds or removes one
    // (a sub-field panel) calls FieldListChanged, which the look-up indexes follow.
    std::vector<TFormulControl*>& MainFieldList() { return FMainFieldList; }
    std::vector<TFormulControl*>& AllFieldList() { return FAllFieldList; }
    void FieldListChanged() { FFieldIndexValid = false; }
    // The sub-field panels opened in the view; they enter and leave it themselves.
    std::vector<TSubFieldPanel*>& SubFieldPanelList() { return FSubFieldPanelList; }

    bool VisibleControlsInNoThreadMode() const { return FVisibleControlsInNoThreadMode; }
    bool VisibleFormulBackgroundInNoThreadMode() const { return FVisibleFormulBackgroundInNoThreadMode; }

    // The focused control remembered while the controls are hidden for rendering, and the widget the
    // keyboard went to as they were hidden.
    TFormulControl* FTempFocusedControl = nullptr;
    QPointer<QWidget> FTempFocusLeftOn;
    // The remembered control, when it may take the keyboard back: the view is still shown and the keyboard
    // is where the hiding left it. Anything else means the person went on; the control is forgotten either
    // way.
    TFormulControl* TakeTempFocusedControl();
    void ForgetTempFocusedControl() {
        FTempFocusedControl = nullptr;
        FTempFocusLeftOn = nullptr;
    }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    friend class TRenderThread;
    void UpperCaseTextsChange(TPITFormul* Formul);
    void BuildFieldIndex();
    void ResizeContent();
    void StopRenderThread();
    QString FocusedAnalyticClassName() const;

    TMainFormBase* FMainForm;
    uFormulComponents::TFormularze FFormularze;
    TNotifyEventList FOnDestroyList;
    TRenderThread* FRenderThread = nullptr;
    bool FActive = false;
    bool FControlsBuilt = false;
    // The layout records of the boxes, page by page, read once for the view before its controls are made.
    struct TBoxLine {
        QString Symbol;
        bool Enabled = true;
    };
    // Shared by the views of one form kind; none until read, or when not readable without making controls.
    std::shared_ptr<const std::vector<TBoxLine>> FBoxLines;
    bool FBoxLinesUnreadable = false;
    bool ReadBoxLines();
    // The boxes whose update the form or the tree follows (UpdateUnbuilt), found once.
    std::vector<QString> FUnbuiltUpdateSymbols;
    bool FUnbuiltUpdateKnown = false;
    uTimerInternal::TTimer* FRefreshControlTimer = nullptr;
    TWidokStronyMode FWidokStronyMode = TWidokStronyMode::wsm1Page;
    bool FUpperCaseTexts = false;
    int FZoom = 0;
    bool FVisibleControlsInNoThreadMode = true, FVisibleFormulBackgroundInNoThreadMode = true;
    float FLastWidth = 0;
    bool FLockScrollToPage = false;
    std::vector<TFormulControl*> FMainFieldList, FAllFieldList;
    std::vector<TSubFieldPanel*> FSubFieldPanelList;
    uTimerInternal::TTimer* FResizeRenderTimer = nullptr;
    QString FDeActiveFocusedControl;
    float FHorizontalPageSeparatorWidth = 0;
    bool FCheckBroszura = false, FIsBroszuraExists = false;
    // Controls by their item's analytic path, and by the paths of their sub-fields (upper case).
    bool FFieldIndexValid = false;
    QHash<QString, std::vector<TFormulControl*>> FFieldIndex, FSubFieldIndex;
};
