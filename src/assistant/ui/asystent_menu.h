/*
 * Declares a popup menu, its rows and a separate collapsible box, linked by plain pointers. A menu
 * lists its rows and stores the row it hangs from; a row stores the menu it sits in and, if it has
 * one, a submenu of its own. Together these links form a chain that can be followed from a nested
 * menu up to the first one. The collapsible box takes no part in that chain; like a row, it can
 * refer to a topic collection.
 */
#pragma once
// The assistant's popup menu, whose rows carry check marks, separators, submenus that open on hover, or
// stand for a topic collection; and the collapsible box of the topic frames.

#include "assistant/ui/asystent_controls_buttons.h"

#include "ui/controls/popups.h"
#include "ui/formview/formul_rectangle.h"

#include <vector>

// Forward declarations are enough because the header uses these two classes only through pointers.
// Code that calls into either of them needs its own include.
class TAsystentCollection;
class TMainFormInternal;

namespace uAsystentControls {

class TAsystentMenuItem;

class TAsystentMenu : public uiplatform::TPopup {
public:
    // NewRow takes a height of its own, so a row's position must not be worked out as its index
    // times this value.
    static constexpr int RowHeight = 25;
    explicit TAsystentMenu(QObject* AOwner = nullptr);
    ~TAsystentMenu() override;

    void Clear();
    TAsystentMenuItem* Add(const QString& Caption);
    TAsystentMenuItem* Add(TAsystentCollection* AsystentCollection);
    bool GetIsOpen() const { return IsOpen(); }
    void SetIsOpen(bool Value);
    TAsystentMenuItem* OwnerItem() const { return FOwnerItem; }
    // Only this end of the link is stored. The row's FSubMenu is not touched, so both ends have to
    // be set for the chain to work upwards and downwards.
    void SetOwnerItem(TAsystentMenuItem* Value) { FOwnerItem = Value; }
    uFormulComponents::TRectangle* Container() const { return FContainer; }
    // This is the live list, not a copy. Adding or clearing rows while looping over it invalidates
    // the iterators, so take a copy first.
    const std::vector<TAsystentMenuItem*>& Items() const { return FFormulMenuItemList; }
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    // This menu and every menu above it close.
    void CloseMenuChain();
    void Popup(bool AShowModal = false) override;

private:
    // The row class names the menu as a friend in turn, so a change to private state in either
    // class can affect the other.
    friend class TAsystentMenuItem;
    TAsystentMenuItem* NewRow(int Height);
    void RowAdded(TAsystentMenuItem* Row);
    // A press inside a menu of this chain (or below it) keeps the menu open.
    bool PressInChain(const QPoint& GlobalPos) const;

    // Null until SetOwnerItem is called; a walk up the chain ends at the menu where it is null.
    TAsystentMenuItem* FOwnerItem = nullptr;
    uFormulComponents::TRectangle* FContainer;
    uComponents::TShadowEffect* FShadowEffect;
    std::vector<TAsystentMenuItem*> FFormulMenuItemList;
};

class TAsystentMenuItem : public TSpeedButton {
public:
    explicit TAsystentMenuItem(TAsystentMenu* AsystentMenu);
    ~TAsystentMenuItem() override;

    TAsystentMenuItem* Add(const QString& Caption);
    TAsystentMenuItem* Add(TAsystentCollection* AsystentCollection);
    QString Text() const;
    void SetText(const QString& Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool IsSeparator() const { return FIsSeparator; }
    void SetIsSeparator(bool Value);
    TAsystentCollection* AsystentCollection() const { return FAsystentCollection; }
    // Stores the pointer and nothing else: caption, check mark and submenu stay as they were.
    void SetAsystentCollection(TAsystentCollection* Value) { FAsystentCollection = Value; }
    TAsystentMenu* OwnerFormulMenu() const { return FOwnerFormulMenu; }
    // A plain read that creates nothing, so the result is null while the row has no submenu.
    TAsystentMenu* AsystentMenu() const { return FSubMenu; }
    uComponents::TLabel* Label() const { return FLabel; }
    uFormulComponents::TRectangle* Separator() const { return FSeparator; }
    uComponents::TImage* CheckedImage() const { return FCheckedImage; }
    uComponents::TImage* ExpandImage() const { return FExpandImage; }
    uTimerInternal::TTimer* ExpandTimer() const { return FExpandTimer; }
    uTimerInternal::TTimer* ClickTimer() const { return FClickTimer; }
    bool DontCloseSubMenu() const { return FDontCloseSubMenu; }
    bool IsMouseOverRow() const { return FMouseOver; }
    void Click() override;
    // The hover handling of the row (the platform's enter and leave call them).
    void DoMouseEnter();
    void DoMouseLeave();

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    friend class TAsystentMenu;
    TAsystentMenu* SubMenu();
    void ExpandTimerTick();
    void ClickTimerTick();
    void UpdateCollectionRowState();

    TAsystentMenu* FOwnerFormulMenu;
    TAsystentMenu* FSubMenu = nullptr;
    uComponents::TLabel* FLabel;
    // This pointer, FExpandImage and FExpandTimer start as null, so callers of Separator(),
    // ExpandImage() and ExpandTimer() must be ready for null.
    uFormulComponents::TRectangle* FSeparator = nullptr;
    uComponents::TImage* FExpandImage = nullptr;
    uComponents::TImage* FCheckedImage;
    uTimerInternal::TTimer* FExpandTimer = nullptr;
    bool FDontCloseSubMenu = false;
    bool FChecked = false;
    uTimerInternal::TTimer* FClickTimer;
    bool FIsSeparator = false;
    TAsystentCollection* FAsystentCollection = nullptr;
    // IsMouseOverRow returns this stored flag and does not ask for the cursor position, so it is
    // only as fresh as the last code that set it.
    bool FMouseOver = false;
};

class TAsystentExpander : public uFormulComponents::TRectangle {
public:
    static constexpr int TopBarHeight = 25;
    TAsystentExpander(QWidget* AOwner, TMainFormInternal* MainForm);
    ~TAsystentExpander() override;

    void UpdateSize(bool CanExpand);
    bool IsExpanded() const { return FExpanded; }
    void SetIsExpanded(bool Value);
    // Qt also reports a widget as disabled while one of its ancestors is, so this can be false
    // although the expander itself was enabled.
    bool ExpanderEnabled() const { return isEnabled(); }
    void SetExpanderEnabled(bool Value);
    QString Text() const;
    void SetText(const QString& Value);
    TAsystentCollection* AsystentCollection() const { return FAsystentCollection; }
    void SetAsystentCollection(TAsystentCollection* Value);
    TUiNotifyEvent OnExpand;
    // The height setter: while open the expander remembers the height to return to.
    void SetHeight(int Value);
    double ExpandedHeight() const { return FExpandedHeight; }

    uFormulComponents::TRectangle* TopBar() const { return FTopBar; }
    uComponents::TImage* ListIcon() const { return FListIcon; }
    uComponents::TSpeedButton* TriggerButton() const { return FTriggerButton; }
    uComponents::TLabel* TextLabel() const { return FTextLabel; }
    uFormulComponents::TRectangle* AddRectangle() const { return FAddRectangle; }
    uComponents::TSpeedButton* AddButton() const { return FAddButton; }
    QWidget* Container() const { return FContainer; }
    TMainFormInternal* MainForm() const { return FMainForm; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void AddClick();
    int ContentHeight() const;

    TMainFormInternal* FMainForm;
    uFormulComponents::TRectangle* FTopBar;
    uComponents::TImage* FListIcon;
    uComponents::TSpeedButton* FTriggerButton;
    uComponents::TLabel* FTextLabel;
    uFormulComponents::TRectangle* FAddRectangle;
    uComponents::TImage* FAddImage;
    uComponents::TLabel* FAddLabel;
    uComponents::TSpeedButton* FAddButton;
    QWidget* FContainer;
    TAsystentCollection* FAsystentCollection = nullptr;
    bool FExpanded = false;
    // Held as a double although SetHeight takes an int, so passing it back converts it. It is 0
    // until a height has been stored.
    double FExpandedHeight = 0;
};

} // namespace uAsystentControls
