#pragma once
// The import dialog's preview: the forms of the settlement an import would give, each with a tick, and the
// filled boxes of the chosen form, each with a tick. Unticked forms are dropped and unticked boxes emptied
// when the preview itself becomes the import's result.

#include "ui/controls/list_box_internal.h"

#include "transfer/data_transfer_intf.h"

#include <QStringList>

class QCheckBox;
class TImportForm;
class TPITFormul;
class TRozliczenie;
class TTextHintPopup;
class TFormulCollection;
class TFormulCollections;

class TXMLRozliczenieTreeView;

class TXMLRozliczenieTreeViewItem : public TListBoxItemInternal {
public:
    explicit TXMLRozliczenieTreeViewItem(TXMLRozliczenieTreeView* Tree);

    QCheckBox* CheckBox() const { return FCheckBox; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    void SetPITFormul(TPITFormul* Value);
    QStringList& FieldToDelete() { return FFieldToDelete; }
    // Enabled and ticked: the form goes into the result.
    bool Taken() const;
    void RecalcEnabled() {}

    // Tree building: each ignores an object of another kind.
    static TXMLRozliczenieTreeViewItem* CreateItemByObject(TXMLRozliczenieTreeView* Tree,
                                                           TXMLRozliczenieTreeViewItem* Parent,
                                                           TPITFormul* Object);
    static void CreateFormulByObject(TXMLRozliczenieTreeView* Tree, TXMLRozliczenieTreeViewItem* Parent,
                                     TPITFormul* Object);
    static void CreateFormulCollectionByObject(TXMLRozliczenieTreeView* Tree,
                                               TXMLRozliczenieTreeViewItem* Parent,
                                               TFormulCollection* Object);
    static void CreateFormulCollectionsByObject(TXMLRozliczenieTreeView* Tree,
                                                TXMLRozliczenieTreeViewItem* Parent,
                                                TFormulCollections* Object);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TXMLRozliczenieTreeView* FTree;
    QCheckBox* FCheckBox;
    QLabel* FCaption;
    TPITFormul* FPITFormul = nullptr;
    QStringList FFieldToDelete;
};

class TXMLRozliczenieTreeView : public TListBoxInternal {
public:
    TXMLRozliczenieTreeView(QWidget* AOwner, TImportForm* ImportForm);

    TImportForm* ImportForm() const { return FImportForm; }
    void GenerateTree(TRozliczenie* Rozliczenie);
    std::vector<TXMLRozliczenieTreeViewItem*> FormItems() const;
    // The tree rules after a form's tick changed.
    void UpdateTreeRules();
    // Drops the unticked forms and empties the unticked boxes of the previewed settlement.
    void DeleteFormulsAndFields();

private:
    TImportForm* FImportForm;
};

class TFormulDataTreeView;

class TFormulDataTreeViewItem : public TListBoxItemInternal {
public:
    // The row of a box the preview shows, added at the end of List; nullptr for a box not shown.
    static TFormulDataTreeViewItem* CanCreate(TFormulDataTreeView* List, TPITFormul* Formul,
                                              IDataTransferItem* Item);
    TFormulDataTreeViewItem(TFormulDataTreeView* List, IDataTransferItem* Item, const QString& Number,
                            const QString& Value);

    IDataTransferItem* DataTransferItem() const { return FDataTransferItem.Get(); }
    QCheckBox* CheckBox() const { return FCheckBox; }
    QLabel* ValueLabel() const { return FValueLabel; }
    TTextHintPopup* TextHintPopup() const { return FTextHintPopup; }
    bool IsBool() const { return FIsBool; }
    bool BoolValue() const { return FBoolValue; }
    // Visibility from "Pokaż szczegóły", and the state from the form item's tick and left-out list.
    void UpdateVisible();
    void UpdateState();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CheckBoxChange();

    TFormulDataTreeView* FList;
    TIntfPtr<IDataTransferItem> FDataTransferItem;
    QCheckBox* FCheckBox;
    QLabel* FValueLabel;
    TTextHintPopup* FTextHintPopup = nullptr;
    bool FIsBool = false, FBoolValue = false, FUpdating = false;
};

class TFormulDataTreeView : public TListBoxInternal {
public:
    TFormulDataTreeView(QWidget* AOwner, TImportForm* ImportForm);

    TImportForm* ImportForm() const { return FImportForm; }
    QLabel* NoDataLabel() const { return FNoDataLabel; }
    TXMLRozliczenieTreeViewItem* XMLRozliczenieTreeViewItem() const { return FXMLRozliczenieTreeViewItem; }
    void SetXMLRozliczenieTreeViewItem(TXMLRozliczenieTreeViewItem* Value);
    std::vector<TFormulDataTreeViewItem*> Rows() const;
    void UpdateRows();
    void UpdateRowsVisible();
    void SetAllChecked(bool Value);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TImportForm* FImportForm;
    QLabel* FNoDataLabel;
    TXMLRozliczenieTreeViewItem* FXMLRozliczenieTreeViewItem = nullptr;
};
