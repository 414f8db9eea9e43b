#pragma once
// A drop-down menu drawn as a callout pointing at its target, with a column of flat menu buttons and
// sub-menus beside their items. While shown it is a child of the main window, kept inside its client
// area; while hidden it has no parent. The bordered toggle button of the font settings.

#include "ui/controls/flat_buttons.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TFlatMenuItem;
class TMainFormInternal;

class TFlatMenu : public QWidget {
public:
    // Owner frees the menu; the main window comes from the owner chain.
    explicit TFlatMenu(QObject* AOwner);
    ~TFlatMenu() override;

    TFlatMenuItem* Add(const QString& Text);
    // Frees the items, the last first.
    void Clear();
    int Count() const { return int(FControlList->size()); }
    TFlatMenuItem* GetItem(int Index) const { return (*FControlList)[size_t(Index)]; }

    uiplatform::TCalloutPosition Placement() const { return FPlacement; }
    void SetPlacement(uiplatform::TCalloutPosition Value) { FPlacement = Value; }
    QWidget* PlacementTarget() const { return FPlacementTarget; }
    void SetPlacementTarget(QWidget* Value) { FPlacementTarget = Value; }
    TUiNotifyEvent OnVisibleChange;

    bool GetVisible() const { return FShown; }
    virtual void SetVisible(bool Value);
    // A press at the point (main-window coordinates) outside the target, the menu and its open sub-menus
    // hides the menu.
    void CloseByClick(double X, double Y);
    bool GetIsMouseAtMenu(double X, double Y) const;

    TMainFormInternal* MainForm() const { return FMainForm; }
    uComponents::TCalloutRectangleInternal* CalloutRectangle() const { return FCalloutRectangle; }
    uComponents::TVertScrollBox* VertScrollBox() const { return FVertScrollBox; }
    TFlatMenuItem* ViewportPositionItem() const { return FViewportPositionItem; }
    // Up and Down move the focus between the enabled items; both keys are consumed.
    void ArrowKey(int& Key);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TFlatMenuItem;
    QWidget* ItemColumn() const;
    QWidget* HostWindow() const;
    QRect RectInWindow(const QWidget* Widget) const;

    TMainFormInternal* FMainForm = nullptr;
    std::unique_ptr<std::vector<TFlatMenuItem*>> FControlList;
    uiplatform::TCalloutPosition FPlacement = uiplatform::TCalloutPosition::Bottom;
    QPointer<QWidget> FPlacementTarget;
    TFlatMenuItem* FViewportPositionItem = nullptr;
    uComponents::TCalloutRectangleInternal* FCalloutRectangle;
    uComponents::TVertScrollBox* FVertScrollBox;
    bool FShown = false;
};

class TFlatMenuItem : public TFlatButtonMenu {
public:
    explicit TFlatMenuItem(TFlatMenu* Menu);
    ~TFlatMenuItem() override;

    // Adds an item to the sub-menu, made on first use at the item's right.
    TFlatMenuItem* Add(const QString& Text);
    TFlatMenu* FlatMenu() const { return FFlatMenu; }
    TFlatMenu* OwnerFlatMenu() const { return FOwnerFlatMenu; }
    void Click() override;
    void HideMenu();
    bool GetIsMouseAtMenu(double X, double Y) const;
    // The item to scroll into view when the menu shows next.
    void SetViewportPosition();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    TFlatMenu* FOwnerFlatMenu;
    TFlatMenu* FFlatMenu = nullptr;
};

// A bordered toggle (bold, italic): grey when off, in the accent colour when checked or focused.
class TFontButtonMenu : public TFlatButtonMenu {
public:
    using TFlatButtonMenu::TFlatButtonMenu;

protected:
    void SetNormalStyle() override;
    void SetDisabledStyle() override;
    void SetFocusedStyle() override;
};
