#pragma once
// The base of the summary page's sections: a title bar with an expander over a content that folds, a row
// of its own in the page's grid whose height follows the section, the content scaled down (not below
// 70 %) on a page narrower than the section's design, and its controls numbered for the Tab step.

#include "ui/controls/base_windows.h"

#include <vector>

class TPodsumowanieFrame;
namespace uComponents {
class TImage;
class TLabel;
class TSpeedButton;
} // namespace uComponents

namespace uPodsumowanieBaseFrame_2022 {

class TPodsumowanieControl;

// A one-column grid whose rows each hold one child; a row of absolute size has the height it is given.
class TGridPanelLayout : public QWidget {
public:
    enum TSizeStyle { ssAbsolute, ssPercent, ssAuto };
    struct TRowItem {
        QWidget* Control = nullptr;
        TSizeStyle SizeStyle = ssAuto;
        double Value = 0;
    };
    struct TColumnItem {
        TSizeStyle SizeStyle = ssPercent;
        double Value = 100;
    };
    explicit TGridPanelLayout(QWidget* Parent = nullptr);
    ~TGridPanelLayout() override;

    // Adds the control in a new last row (automatic column and row).
    void AddControl(QWidget* Control);
    void RemoveControl(QWidget* Control);
    std::vector<TRowItem>& RowCollection() { return FRows; }
    std::vector<TColumnItem>& ColumnCollection() { return FColumns; }
    TRowItem* RowOf(QWidget* Control);
    // Layout is held back while disabled.
    bool AlignEnabled() const { return FAlignEnabled; }
    void SetAlignEnabled(bool Value) { FAlignEnabled = Value; }
    virtual void DoRealign();
    // How many layout passes ran (tests).
    int RealignCount() const { return FRealignCount; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    // One pass over the rows; alignment is disabled meanwhile.
    void LayoutRows();

private:
    std::vector<TRowItem> FRows;
    std::vector<TColumnItem> FColumns;
    bool FAlignEnabled = true;
    int FRealignCount = 0;
};

// The page's grid: a layout asked for while alignment was disabled is repeated once it is enabled
// again, at most ten times in a row.
class TGridPanelLayoutInternal : public TGridPanelLayout {
public:
    using TGridPanelLayout::TGridPanelLayout;
    void DoRealign() override;
    bool FAlignAfter = false;
    int FAlignAfterRef = 0;
};

class TPodsumowanieBaseFrame_2022 : public uFrameInternal::TFrame {
public:
    explicit TPodsumowanieBaseFrame_2022(QWidget* AOwner);
    ~TPodsumowanieBaseFrame_2022() override;

    // Numbers the controls for the Tab step; the most derived constructor calls it last.
    virtual void AfterConstruction();
    virtual bool GetScaleContent() const { return false; }
    bool Expanded() const { return FExpanded; }
    virtual void SetExpanded(bool Value);
    void ExpanderButtonClick();
    // Some edit or check box of the section has a box with findings (memos are not looked at).
    bool HasErrors() const;

    int FrameIndex() const { return FFrameIndex; }
    std::vector<TPodsumowanieControl*>& ControlList() { return FControlList; }
    TPodsumowanieFrame* PodsumowanieFrame() const { return FPodsumowanieFrame; }
    TGridPanelLayout* GridPanelLayout() const { return FGridPanelLayout; }
    TGridPanelLayout::TRowItem* GridPanelLayoutCellItem() const;
    double WidthInternal() const { return FWidthInternal; }
    double HeightInternal() const { return FHeightInternal; }
    void SetWidthInternal(double Value) { FWidthInternal = Value; }
    void SetHeightInternal(double Value) { FHeightInternal = Value; }
    // The content's scale (the same across and down).
    double ContentScale() const { return FContentScale; }
    void SetContentScale(double Value);

    QWidget* TopBar() const { return FTopBar; }
    uComponents::TLabel* ItemCaption() const { return FItemCaption; }
    uComponents::TImage* ExpanderImage() const { return FExpanderImage; }
    uComponents::TSpeedButton* ExpanderButton() const { return FExpanderButton; }
    QWidget* Content() const { return FContent; }
    // The height the section shows: the scaled full height expanded, the title bar's collapsed.
    void ApplyHeight();
    // The grid row, the parent's layout and the page's height follow the section's height.
    void SyncRow();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    // The parent lays out its children again (the grid, or a flow of rows).
    void RealignParent();

    TPodsumowanieFrame* FPodsumowanieFrame = nullptr;
    bool FExpanded = false;
    int FFrameIndex = 0;
    std::vector<TPodsumowanieControl*> FControlList;
    TGridPanelLayout* FGridPanelLayout = nullptr;
    double FWidthInternal = 0;
    double FHeightInternal = 0;
    double FContentScale = 1;

private:
    void LayoutParts();

    QWidget* FTopBar = nullptr;
    uComponents::TLabel* FItemCaption = nullptr;
    uComponents::TImage* FExpanderImage = nullptr;
    uComponents::TSpeedButton* FExpanderButton = nullptr;
    QWidget* FContent = nullptr;
    bool FResizing = false;
};

// The content scaling of a section: every widget below Root takes its designed geometry and font size
// times the factor (the design is remembered at the first call).
void ScaleWidgetTree(QWidget* Root, double Factor);

} // namespace uPodsumowanieBaseFrame_2022
