#pragma once
// The program's own popup menu: a floating panel with one row per entry; a row may carry a check or
// change mark, open a sub-menu to its right, or be a titled separator. Rows made by the forms tree add a
// form of their collection when clicked. The keyboard works it too: the window that has the keys keeps them
// (a popup never takes the focus), and the open menu reads them on their way there.

#include "ui/controls/popups.h"
#include "ui/formview/formul_rectangle.h"

#include "transfer/data_transfer_intf.h"

#include <QElapsedTimer>
#include <QPointer>

#include <vector>

class TFormulCollection;
class TFormulMenuItem;
class TPITFormul;
class TRozliczenie;

class TFormulMenu : public uiplatform::TPopup {
public:
    explicit TFormulMenu(QObject* AOwner, TMainFormInternal* MainForm = nullptr);
    ~TFormulMenu() override;

    TMainFormInternal* MainForm() const { return FMainForm; }
    TFormulMenuItem* OwnerItem() const { return FOwnerItem; }
    uFormulComponents::TRectangle* Container() const { return FContainer; }
    const std::vector<TFormulMenuItem*>& FormulMenuItemList() const { return FFormulMenuItemList; }
    int Count() const { return int(FFormulMenuItemList.size()); }
    int Width() const { return Size().width(); }
    void SetWidth(int Value);

    TFormulMenuItem* Add(const QString& Text);
    // Frees the rows, the last first.
    void Clear();

    void Popup(bool AShowModal = false) override;
    // Closed within the last 100 ms: the press that closed it is not to open it again.
    bool JustClosed() const;

    // The row the keys act on, drawn as the one under the pointer; none at first.
    TFormulMenuItem* ActiveItem() const { return FActiveItem; }
    void SetActiveItem(TFormulMenuItem* Value);
    // A key of the open menu: Up, Down, Home and End walk the rows that can be chosen; Right, Return and
    // Space open the row's sub-menu (its first row taken); Left closes a sub-menu; Esc closes the menu;
    // Return and Space choose any other row as its click does. True when the key was the menu's.
    bool KeyDown(int Key);

protected:
    void DoClosePopup() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TFormulMenuItem;
    void UpdateSize();
    // The next row that can be chosen from the active one (from an end when none is).
    TFormulMenuItem* StepRow(int Direction) const;
    bool SubMenuOpen() const;

    TMainFormInternal* FMainForm;
    TFormulMenuItem* FOwnerItem = nullptr;
    uFormulComponents::TRectangle* FContainer;
    uComponents::TShadowEffect* FShadowEffect;
    std::vector<TFormulMenuItem*> FFormulMenuItemList;
    // Rows taken out by Clear and not freed yet: none outlives the menu.
    std::vector<QPointer<TFormulMenuItem>> FClearedItems;
    QElapsedTimer FClosedAt;
    bool FRegistered = false;
    TFormulMenuItem* FActiveItem = nullptr;
};

class TFormulMenuItem : public uComponents::TSpeedButton {
public:
    static constexpr int RowHeight = 25;

    explicit TFormulMenuItem(TFormulMenu* Menu);
    ~TFormulMenuItem() override;

    TFormulMenu* OwnerFormulMenu() const { return FOwnerFormulMenu; }
    TFormulMenu* FormulMenu() const { return FFormulMenu; }
    uComponents::TLabel* Label() const { return FLabel; }
    uComponents::TImage* CheckedImage() const { return FCheckedImage; }
    uComponents::TImage* ExpandImage() const { return FExpandImage; }
    uFormulComponents::TRectangle* Separator() const { return FSeparator; }
    uTimerInternal::TTimer* ExpandTimer() const { return FExpandTimer; }

    // A row of this row's sub-menu, which is made on first use.
    TFormulMenuItem* Add(const QString& Text);

    QString Text() const;
    void SetText(const QString& Value);
    const QString& FormulCaption() const { return FFormulCaption; }
    void SetFormulCaption(const QString& Value) { FFormulCaption = Value; }
    TKogoDanePIT Kogo() const { return FKogo; }
    void SetKogo(TKogoDanePIT Value) { FKogo = Value; }
    TRozliczenie* Rozliczenie() const { return FRozliczenie; }
    void SetRozliczenie(TRozliczenie* Value) { FRozliczenie = Value; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    void SetPITFormul(TPITFormul* Value) { FPITFormul = Value; }
    TPITFormul* PITFormulToChange() const { return FPITFormulToChange; }
    void SetPITFormulToChange(TPITFormul* Value) { FPITFormulToChange = Value; }
    TFormulCollection* PITFormulCollection() const { return FPITFormulCollection; }
    void SetPITFormulCollection(TFormulCollection* Value) { FPITFormulCollection = Value; }
    TUiNotifyEvent OnFormulChange, OnFormulSkalaChange;
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool ChangeFormulEnabled() const { return FChangeFormulEnabled; }
    void SetChangeFormulEnabled(bool Value);
    bool IsSeparator() const { return FIsSeparator; }
    void SetIsSeparator(bool Value);
    bool DontCloseSubMenu() const { return FDontCloseSubMenu; }

    void Click() override;
    // Opens the sub-menu for the keyboard, its first row taken.
    void OpenSubMenu();
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void ExpandTimerTick();
    void RestartExpandTimer();
    void UpdateMark();
    void LayoutParts();
    // Closes this row's menu and every menu above it.
    void CloseMenus();
    void AddForm();

    TFormulMenu* FOwnerFormulMenu;
    TFormulMenu* FFormulMenu = nullptr;
    uComponents::TLabel* FLabel;
    uComponents::TImage* FExpandImage = nullptr;
    uComponents::TImage* FCheckedImage;
    uTimerInternal::TTimer* FExpandTimer = nullptr;
    bool FDontCloseSubMenu = false;
    bool FChecked = false;
    bool FChangeFormulEnabled = false;
    uFormulComponents::TRectangle* FSeparator = nullptr;
    bool FIsSeparator = false;
    QString FFormulCaption;
    TKogoDanePIT FKogo = kogo_podatnika;
    TRozliczenie* FRozliczenie = nullptr;
    TPITFormul* FPITFormul = nullptr;
    TPITFormul* FPITFormulToChange = nullptr;
    TFormulCollection* FPITFormulCollection = nullptr;
    bool FMouseOver = false;
};
