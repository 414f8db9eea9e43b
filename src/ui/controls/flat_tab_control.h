#pragma once
// A flat strip of text tabs in a horizontally scrolling row. The strip keeps no pages: it tells its
// owner which tab is selected and which was clicked. Tabs shrink evenly to fit, or keep their widths
// and scroll with arrow buttons.

#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_progress.h"

#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <vector>

class TFlatTabControlHeader;

// The row's horizontal scroll box; its owner hears its resizes and wheel turns.
class TFlatTabContainer : public QScrollArea {
public:
    explicit TFlatTabContainer(QWidget* AOwner);
    std::function<void()> OnResize;
    // Handled is false on entry; a handler that scrolled sets it.
    std::function<void(QWheelEvent* Event, bool& Handled)> OnMouseWheel;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
};

class TFlatTabControlItem : public TShapeWidget {
public:
    explicit TFlatTabControlItem(TFlatTabControlHeader* Header);
    ~TFlatTabControlItem() override;

    TFlatTabControlHeader* FlatTabControlHeader() const { return FFlatTabControlHeader; }
    // The caption: callers set its text on the label itself.
    uComponents::TLabel* Text() const { return FText; }
    float TextWidth() const { return FTextWidth; }
    bool CanSelect() const { return FCanSelect; }
    void SetCanSelect(bool Value) { FCanSelect = Value; }
    bool Selected() const;
    void SetSelected(bool Value);
    // The top of the tab in the row: 2 pixels lower while not selected.
    int TopMargin() const { return FTopMargin; }

    TUiNotifyEvent OnClick;
    virtual void Click();
    virtual void ItemClick();
    virtual float GetTabWidth() const { return FTextWidth + FTextMargin; }
    virtual float CalculateTextWidth() const;
    // The caption as it fits Width pixels: whole when it fits, else cut with "…" (at its end here).
    virtual QString FittedText(int Width) const;
    // What the tab shows at its label's width; a cut caption gives the whole one as the tab's tooltip.
    QString ShownText() const;

    void SetViewportPosition();
    void TextChange();
    void UpdateWidth();
    void UpdateLook();
    // The label's width while the strip gives the tab another width than its own.
    void SetLabelWidth(float Value);
    float TextMargin() const { return FTextMargin; }

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

    float FTextMargin = 20;

private:
    void PlaceLabel();

    TFlatTabControlHeader* FFlatTabControlHeader;
    uComponents::TLabel* FText;
    float FTextWidth = 0;
    bool FCanSelect = true;
    float FLabelWidth = 0;
    int FTopMargin = 2;
};

class TFlatTabControlHeader : public TShapeWidget {
public:
    explicit TFlatTabControlHeader(QWidget* AOwner = nullptr);
    ~TFlatTabControlHeader() override;

    TMainFormInternal* MainForm() const { return FMainForm; }
    const std::vector<TFlatTabControlItem*>& Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    // Raises std::out_of_range outside 0 .. Count - 1.
    virtual TFlatTabControlItem* GetItem(int Index) const;
    TFlatTabContainer* Container() const { return FContainer; }
    virtual TFlatTabControlItem* GetSelected() const;
    TFlatTabControlItem* Selected() const { return GetSelected(); }
    virtual void SetSelected(TFlatTabControlItem* Value);
    TUiNotifyEvent OnSelectedChange, OnItemClick, OnTabCountChange;

    bool IsPressed() const { return FIsPressedRef > 0; }
    void BeginPressed() { ++FIsPressedRef; }
    void EndPressed() {
        if (FIsPressedRef > 0) --FIsPressedRef;
    }
    bool StateTabWidth() const { return FStateTabWidth; }
    void SetStateTabWidth(bool Value);
    bool InDestroy() const { return FInDestroy; }

    virtual TFlatTabControlItem* Add();
    // Frees the tabs from the last to the first.
    void Clear();
    void UpdateSize();
    void UpdateArrowButtons();
    void UpdateItemsLook();
    void TabCountChanged();

    void BeginUpdate() { ++FUpdateCount; }
    virtual void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    virtual void RealignRightControls();
    virtual void DoTabCountChange();

    TFlatButtonMenu* LeftArrowButton() const { return FLeftArrowButton; }
    TFlatButtonMenu* RightArrowButton() const { return FRightArrowButton; }
    uTimerInternal::TTimer* MoveContainerViewportPositionTimer() const {
        return FMoveContainerViewportPositionTimer;
    }
    // The arrows' steps: a press, a repeat tick and a click.
    void ArrowButtonMouseDown(QObject* Sender);
    void MoveContainerViewportPosition();
    void ArrowButtonClick(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    // The tab class of the row: Add makes its tabs here.
    virtual TFlatTabControlItem* CreateItem();

private:
    friend class TFlatTabControlItem;
    void SetArrowButtonsVisible(bool Value);
    void MoveViewport(int Delta);
    // Places the tabs side by side in list order and sizes the row's content.
    void LayoutItems();
    void LayoutContainer();

    TMainFormInternal* FMainForm;
    std::vector<TFlatTabControlItem*> FItems;
    TFlatTabContainer* FContainer;
    // A freed selected tab leaves no selection behind.
    QPointer<TFlatTabControlItem> FSelected;
    int FIsPressedRef = 0;
    bool FEndUpdateSize = false, FEndUpdateOnTabCountChange = false, FEndUpdateRepaint = false;
    bool FStateTabWidth = false;
    bool FInDestroy = false;
    int FUpdateCount = 0;
    uTimerInternal::TTimer* FMoveContainerViewportPositionTimer = nullptr;
    TFlatButtonMenu* FLeftArrowButton = nullptr;
    TFlatButtonMenu* FRightArrowButton = nullptr;
    bool FArrowClickBound = false;
};
