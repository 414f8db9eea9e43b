#pragma once
// The left panel of a main window: the forms of the open settlement as a tree (returns, their annexes
// below them, one group per person for spouses settling separately), with the add bars, the add menu of
// the form kinds the settlement allows, deletion, and the changes between PIT-36 and PIT-37 and between
// the two USPW kinds.

#include "ui/controls/list_box_internal.h"
#include "ui/formview/formul_rectangle.h"

#include "transfer/data_transfer_intf.h"

#include <QStringList>

#include <functional>
#include <vector>

class TFormulCollection;
class TFormulCollections;
class TFormulMenu;
class TFormulMenuItem;
class TFormulTreeViewItem;
class TPITFormul;
class TRozliczenie;
class TRozliczenieCore;

enum TFormulTreeType { fttUndef = 0, fttPodatnika = 1, fttMalzonka = 2, fttWspolnie = 3 };

// CanChange is true on entry; false cancels the change.
using TFormulSkalaChangeEvent = std::function<void(QObject* Sender, TPITFormul* PITFormul, bool& CanChange)>;

class TFormulTree : public TShapeWidget {
public:
    static constexpr int MinHeight = 250;

    TFormulTree(QWidget* AOwner, TMainFormInternal* MainForm);
    ~TFormulTree() override;

    TMainFormInternal* MainForm() const { return FMainForm; }
    TRozliczenieCore* RozliczenieCore() const;
    TListBoxInternal* TreeView() const { return FTreeView; }
    TFormulTreeType FormulTreeType() const { return FFormulTreeType; }
    void SetFormulTreeType(TFormulTreeType Value) { FFormulTreeType = Value; }
    TUiNotifyEvent OnFormulTreeUpdate, OnItemClick;
    TFormulSkalaChangeEvent OnFormulSkalaChange;
    bool LockUpdateTree() const { return FLockUpdateTree; }
    void SetLockUpdateTree(bool Value) { FLockUpdateTree = Value; }
    QString OverrideSelectFormulID() const { return FOverrideSelectFormulID; }
    void SetOverrideSelectFormulID(const QString& Value) { FOverrideSelectFormulID = Value; }
    const std::vector<TFormulTreeViewItem*>& TreeViewItems() const { return FTreeViewItems; }
    TFormulTreeViewItem* TreeViewItemPodatnika() const { return FTreeViewItemPodatnika; }
    TFormulTreeViewItem* TreeViewItemMalzonek() const { return FTreeViewItemMalzonek; }
    TFormulMenu* FormulMenu() const { return FFormulMenu; }
    uComponents::TSpeedButton* AddFormulButton() const { return FAddFormulButton; }
    uComponents::TSpeedButton* AddFormulButtonMalzonek() const { return FAddFormulButtonMalzonek; }
    QWidget* AddFormulRectangleMalzonek() const { return FAddFormulRectangleMalzonek; }
    uComponents::TLabel* AddFormulLabel() const { return FAddFormulLabel; }
    uComponents::TLabel* LabelJakiFormularz() const { return FLabelJakiFormularz; }
    const QStringList& ExpandedItemsList() const { return FExpandedItemsList; }
    TFormulTreeViewItem* DeletingItem() const { return FDeletingItem; }
    uTimerInternal::TTimer* DeleteItemTimer() const { return FDeleteItemTimer; }
    uTimerInternal::TTimer* OnFormulSkalaChangeTimer() const { return FOnFormulSkalaChangeTimer; }
    // While the rows are cleared their forms may be gone already: the rows then touch nothing.
    bool Rebuilding() const { return FRebuilding; }

    void UpdateTree();
    void Clear();
    // UpdateHeight has no effect.
    void UpdateCaption(TPITFormul* PITFormul, bool UpdateHeight = false);
    void UpdateErrorColorItems();
    bool SelectFormul(TPITFormul* Formul);
    int GetCount(TListBoxItemInternal* Parent) const;
    TListBoxItemInternal* GetItem(TListBoxItemInternal* Parent, int Index) const;
    TFormulTreeViewItem* FormulExistsInTreeView(TListBoxItemInternal* Parent, TPITFormul* PITFormul) const;
    TFormulTreeViewItem* GetTreeViewItemByFormul(TPITFormul* PITFormul) const;
    void OpenAddMenu();
    void PopupActiveItem();
    void ClosePopupMenu();

    // The add action of a bar or of a row's add button (Sender: the pressed button).
    void AddFormulClick(QObject* Sender);
    // Fills the add menu for a person and an optional parent form.
    void FillFormulMenu(TKogoDanePIT Kogo, TPITFormul* Parent);
    // The changes of kind, run 1 ms later; Row: the row clicked for a USPW change.
    void ChangeSkala(TPITFormul* PITFormul);
    void ChangeUSPW(TPITFormul* PITFormul, TListBoxItemInternal* Row);
    // Set by a row's confirmed deletion; the delete timer then removes it.
    void StartDeletion(TFormulTreeViewItem* Item);
    // A form's additional description as the row shows it (trimmed).
    static QString AdditionalDescription(TPITFormul* PITFormul);

protected:
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TFormulTreeViewItem;
    QWidget* MakeAddBar(const QString& Caption, uComponents::TSpeedButton*& Button,
                        uComponents::TImage*& Image, uComponents::TLabel*& Label,
                        uComponents::TImage*& SmallImage);
    TFormulTreeViewItem* NewItem();
    void ClearRows();
    void AddCollections(TFormulCollections& Collections, TListBoxItemInternal* Parent);
    void AddCollection(TFormulCollection* Collection, TListBoxItemInternal* Parent);
    void FillMenuRows(TKogoDanePIT Kogo, TPITFormul* Parent);
    void DeleteItemTimerTick();
    void SkalaChangeTick();
    void USPWChangeTick();
    void ReplaceFormulMenu();
    void DoMouseLeave();

    TMainFormInternal* FMainForm;
    TFormulTreeType FFormulTreeType = fttUndef;
    TListBoxInternal* FTreeView;
    std::vector<TFormulTreeViewItem*> FTreeViewItems;
    TFormulTreeViewItem* FTreeViewItemPodatnika = nullptr;
    TFormulTreeViewItem* FTreeViewItemMalzonek = nullptr;
    [[maybe_unused]] TFormulTreeViewItem* FTreeViewItemFormularzeWejsciowe = nullptr;
    uTimerInternal::TTimer* FDeleteItemTimer;
    uTimerInternal::TTimer* FOnFormulSkalaChangeTimer;
    uComponents::TSpeedButton* FAddFormulButton = nullptr;
    QWidget* FAddFormulRectangle = nullptr;
    uComponents::TImage* FAddFormulImage = nullptr;
    uComponents::TLabel* FAddFormulLabel = nullptr;
    uComponents::TImage* FAddFormulSmallImage = nullptr;
    uComponents::TSpeedButton* FAddFormulButtonMalzonek = nullptr;
    QWidget* FAddFormulRectangleMalzonek = nullptr;
    uComponents::TImage* FAddFormulImageMalzonek = nullptr;
    uComponents::TLabel* FAddFormulLabelMalzonek = nullptr;
    uComponents::TImage* FAddFormulSmallImageMalzonek = nullptr;
    TFormulTreeViewItem* FDeletingItem = nullptr;
    TListBoxItemInternal* FChangeUSPWItem = nullptr;
    TPITFormul* FChangeSkalaFormul = nullptr;
    TFormulMenu* FFormulMenu = nullptr;
    QWidget* FLayoutLinkLabels = nullptr;
    uComponents::TLabel* FLabelJakiFormularz = nullptr;
    QStringList FExpandedItemsList;
    QString FOverrideSelectFormulID;
    bool FLockUpdateTree = false;
    bool FChangeIsUSPW = false;
    bool FRebuilding = false;
};
