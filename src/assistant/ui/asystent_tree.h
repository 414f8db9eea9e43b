#pragma once
// The topic tree: the left column of the assistant page. It lists the controller's topic collections and
// items under six fixed groups and, under "Przychody w Polsce", the input forms typed in by hand; a click
// opens the topic's frames or shows the input form in a form view inside the assistant. It is rebuilt
// whole on every change, never patched. Above the list it carries the "Dodaj:" header and the topic menus.

#include "assistant/ui/asystent_wrappers.h"
#include "transfer/data_transfer_intf.h"
#include "ui/controls/list_box_internal.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class TAsystentMenuContainerFrame;
class TRozliczenie;
class TWidokStronFormularzy;
namespace uFormulComponents {
class TMessagesPanel;
}
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}
namespace uComponents {
class TImage;
class TSpeedButton;
} // namespace uComponents

// What the tree asks of the main frame that holds it (the main frame implements it; the tree finds it
// among its parents). Without one the tree works alone and these steps are skipped.
class IAsystentTreeMainFrame {
public:
    virtual ~IAsystentTreeMainFrame() = default;
    // After a rebuild: the overview of all groups, or the overview of the remembered group again.
    virtual void ShowAllRootLayoutInternal() = 0;
    virtual void RootLayoutUpdateFromTree() = 0;
    // The overview of one group (none: no overview).
    virtual void SetRootLayoutListBoxItem(TListBoxItemInternal* Value) = 0;
    // The form view's messages panel borrowed while an input form is shown, and given back.
    virtual void ShowFormulMessagePanel(bool RefreshGlobalMessages) = 0;
    virtual void HideFormulMessagePanel() = 0;
    // The borrowed panel (none while nothing is borrowed).
    virtual uFormulComponents::TMessagesPanel* FormulMessagesPanel() const = 0;
    // The accept and cancel bar of an input form.
    virtual void SetAcceptCancelContentVisible(bool Value) = 0;
    virtual void SetMessagesVisible(bool Value) = 0;
};

// One node of the tree: a group, a collection, an item or an input form.
class TAsystentListViewItemInternal : public TListBoxItemInternal {
public:
    TAsystentListViewItemInternal(TListBoxInternal* InternalListBox, uMainForm::TMainForm* MainForm);
    ~TAsystentListViewItemInternal() override;

    TAsystentBaseClass* AsystentBaseClass() const { return FAsystentBaseClass; }
    void SetAsystentBaseClass(TAsystentBaseClass* Value);
    bool FormulItem() const { return FFormulItem; }
    void SetFormulItem(bool Value) { FFormulItem = Value; }
    uAsystentClasses::TFormularzWejsciowyType FormularzWejsciowyType() const {
        return FFormularzWejsciowyType;
    }
    void SetFormularzWejsciowyType(uAsystentClasses::TFormularzWejsciowyType Value) {
        FFormularzWejsciowyType = Value;
    }
    TKogoDanePIT Kogo() const { return FKogo; }
    void SetKogo(TKogoDanePIT Value) { FKogo = Value; }
    int Index() const { return FIndex; }
    void SetIndex(int Value) { FIndex = Value; }

    void SelectItem() override;
    void DoSelected() override;
    void DoUnselected() override;

    // The node's buttons (none of the amount-split one until it is first needed).
    uComponents::TSpeedButton* AddButton() const { return FAddButton; }
    uComponents::TSpeedButton* DeleteButton() const { return FDeleteButton; }
    uComponents::TSpeedButton* InputFormulButton() const { return FInputFormulButton; }
    QWidget* AddRectangle() const { return FAddRectangle; }
    QWidget* DeleteRectangle() const { return FDeleteRectangle; }
    QWidget* InputFormulRectangle() const { return FInputFormulRectangle; }
    void ShowButtons();
    void HideButtons();
    // The add and delete buttons' actions (the delete runs 1 ms later, out of the button's own event).
    void AddButtonClick();
    void DeleteButtonClick();
    uTimerInternal::TTimer* DeleteTimer() const { return FDeleteTimer; }
    // The parent node as a list-view node (none for a plain node or at the top).
    TAsystentListViewItemInternal* ParentListViewItem() const;

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MouseLeaveRule();
    void DeleteTimerTick();
    void InputFormulButtonClick();
    bool HasSelectedChild() const;
    QWidget* MakeButton(QWidget*& Rectangle, uComponents::TImage*& Image, uComponents::TSpeedButton*& Button,
                        const QImage* Icon, const QString& Hint);
    void PlaceButtons();

    uMainForm::TMainForm* FMainForm;
    TAsystentBaseClass* FAsystentBaseClass = nullptr;
    std::weak_ptr<int> FAsystentBaseClassAlive;
    uTimerInternal::TTimer* FDeleteTimer = nullptr;
    QWidget* FAddRectangle = nullptr;
    uComponents::TImage* FAddImage = nullptr;
    uComponents::TSpeedButton* FAddButton = nullptr;
    QWidget* FDeleteRectangle = nullptr;
    uComponents::TImage* FDeleteImage = nullptr;
    uComponents::TSpeedButton* FDeleteButton = nullptr;
    QWidget* FInputFormulRectangle = nullptr;
    uComponents::TImage* FInputFormulImage = nullptr;
    uComponents::TSpeedButton* FInputFormulButton = nullptr;
    bool FFormulItem = false;
    uAsystentClasses::TFormularzWejsciowyType FFormularzWejsciowyType = uAsystentClasses::fwtNull;
    TKogoDanePIT FKogo = kogo_podatnika;
    int FIndex = 0;
};

class TAsystentTree : public QWidget {
public:
    TAsystentTree(QWidget* AOwner, uMainForm::TMainForm* ParentForm);
    ~TAsystentTree() override;

    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    bool IsMenuOpen() const { return FIsMenuOpen; }
    void SetIsMenuOpen(bool Value) { FIsMenuOpen = Value; }
    bool LockUpdate() const { return FLockUpdate; }
    void SetLockUpdate(bool Value) { FLockUpdate = Value; }
    QWidget* AddLayout() const { return FAddLayout; }
    QLabel* AddDataLabel() const { return FAddDataLabel; }
    // The topic menus at the top (none until the menu container is put in, see SetMenu).
    TAsystentMenuContainerFrame* Menu() const { return FAsystentMenuContainerFrame; }
    // The row of the tree's layout that holds the menus: the menu container sets its height to its own + 1.
    QWidget* MenuRow() const { return FMenuRow; }
    // Puts the menu container into its row (owned by the row).
    void SetMenu(TAsystentMenuContainerFrame* Menu, QWidget* MenuWidget);
    TWidokStronFormularzy* ActualWidokStronFormularzy() const { return FWidokStronFormularzy; }
    // The private settlement while an input form is shown (the window's core holds it once the form is on
    // screen).
    TRozliczenie* ActualRozliczenie() const { return FRozliczenie; }
    const QString& ActualFormulXML() const { return FFormulXML; }
    uAsystentClasses::TFormularzWejsciowyType FormularzType() const { return FFormularzType; }
    TKogoDanePIT FormularzKogo() const { return FFormularzKogo; }
    bool ShowAllRootLayoutAfterUpdate() const { return FShowAllRootLayoutAfterUpdate; }
    void SetShowAllRootLayoutAfterUpdate(bool Value) { FShowAllRootLayoutAfterUpdate = Value; }
    TListBoxInternal* ListBoxInternal() const { return FListBoxInternal; }
    uTimerInternal::TTimer* UpdateTimer() const { return FUpdateTimer; }
    // The main frame that holds the tree (none when the tree stands alone).
    IAsystentTreeMainFrame* MainFrame() const;

    void UpdateTree();
    void UpdateTreeTimer();
    void StopUpdateTimer();
    void Select(TAsystentBaseClass* AsystentItem, bool Click);
    void Select(const QString& Text, bool Click);
    TAsystentListViewItemInternal* FindTreeItem(TAsystentBaseClass* AsystentItem) const;
    bool IsSelected(TAsystentBaseClass* AsystentBaseClass) const;
    void Unselect();
    TAsystentListViewItemInternal* FindFormulItem() const;
    void SelectFormul();
    void SelectAsystentItem();

    void ShowFormularz(uAsystentClasses::TFormularzWejsciowyType ParentFormularzType, TKogoDanePIT ParentKogo,
                       int ParentIndex, uAsystentClasses::TFormularzWejsciowyType FormularzType,
                       TKogoDanePIT Kogo, int Index, bool ShowDialog);
    void ShowLastFormularz(uAsystentClasses::TFormularzWejsciowyType FormularzType, TKogoDanePIT Kogo);
    void HideFormularz(bool UpdateAsystent);
    bool CanHideFormularz();
    void RevertFormulXML();
    bool DeleteFormul(uAsystentClasses::TFormularzWejsciowyType ParentFormularzWejsciowyType,
                      TKogoDanePIT ParentKogo, int ParentIndex,
                      uAsystentClasses::TFormularzWejsciowyType FormularzWejsciowyType, TKogoDanePIT Kogo,
                      int Index);

    // The group click of group and form-group nodes, and the opening of a collection or item node.
    void GroupClick(TListBoxItemInternal* Item);
    void OpenNode(TAsystentListViewItemInternal* Item);

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateTimerTick();
    TListBoxItemInternal* GroupNode(TAsystentCollectionType Type, bool InsertFirst);
    void AddNode(TAsystentBaseClass* Wrapper, TListBoxItemInternal* Parent, TListBoxItemInternal* Group);
    void AddFormulNodes();
    void FormulFieldChanged();

    uMainForm::TMainForm* FMainForm;
    bool FIsMenuOpen = false;
    bool FLockUpdate = false;
    QWidget* FAddLayout = nullptr;
    uComponents::TImage* FAddDataImage = nullptr;
    uComponents::TImage* FAddDataSmallImage = nullptr;
    QLabel* FAddDataLabel = nullptr;
    QWidget* FMenuRow = nullptr;
    TAsystentMenuContainerFrame* FAsystentMenuContainerFrame = nullptr;
    TRozliczenie* FRozliczenie = nullptr;
    std::unique_ptr<TRozliczenie> FRozliczenieOwned;
    TWidokStronFormularzy* FWidokStronFormularzy = nullptr;
    QString FFormulXML;
    uAsystentClasses::TFormularzWejsciowyType FParentFormularzType = uAsystentClasses::fwtNull;
    TKogoDanePIT FParentFormularzKogo = kogo_podatnika;
    int FParentFormularzIndex = 0;
    uAsystentClasses::TFormularzWejsciowyType FFormularzType = uAsystentClasses::fwtNull;
    TKogoDanePIT FFormularzKogo = kogo_podatnika;
    int FFormularzIndex = 0;
    bool FShowAllRootLayoutAfterUpdate = false;
    uTimerInternal::TTimer* FUpdateTimer = nullptr;
    TListBoxInternal* FListBoxInternal = nullptr;
};
