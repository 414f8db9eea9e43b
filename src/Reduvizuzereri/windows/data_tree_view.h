/*
 * Declares the tree control and the record that ties each of its items back to the schema and the
 * data. The setters only store what they are given; the tree changes when LoadTreeView runs, so
 * they come first and a later change needs another load. From then on SelectedData leads from the
 * current item to its ITreeItemData, and from there to the element and the data path.
 */
#pragma once
// The tree of one person's entered data, arranged by the schema's menu: groups, forms per PIT type,
// sections, repeated items and the values with their errors. Every item tells which element, data path,
// item number, PIT type and person it stands for.

#include "Reduvizuzereri/types_and_consts.h"
#include "Reduvizuzereri/windows/controls.h"

#include <memory>

namespace RycoPrep {
class TRycoData;
class TRycoDataDef;
class TElementDef;
class TFormDef;
class TItemDef;
struct TDataDef_MenuItem;
} // namespace RycoPrep

namespace RycoPrep::Data {

class ITreeItemData {
public:
    virtual ~ITreeItemData() = default;
    virtual void SetDataPath(const QString& Value) = 0;
    virtual void SetDef(TElementDef* Value) = 0;
    virtual void SetItemIndex(int Value) = 0;
    virtual void SetPITType(TPITType Value) = 0;
    virtual QString GetDataPath() const = 0;
    virtual TElementDef* GetDef() const = 0;
    virtual int GetItemIndex() const = 0;
    virtual TPITType GetPITType() const = 0;
    virtual void SetKogo(TKogoData Value) = 0;
    virtual TKogoData GetKogo() const = 0;
};

// Keeps the place of a value as path text and not as a node pointer, so the data has to be looked
// up again through it. The element pointer is not owned and must outlive the record.
class TTreeItemData : public ITreeItemData {
public:
    TTreeItemData(const QString& dataPath, TElementDef* def, int ItemIndex, TPITType PITType, TKogoData kogo)
        : FKogo(kogo), FitemIndex(ItemIndex), FPITType(PITType), Fdef(def), FdataPath(dataPath) {}
    void SetDataPath(const QString& Value) override { FdataPath = Value; }
    void SetDef(TElementDef* Value) override { Fdef = Value; }
    void SetItemIndex(int Value) override { FitemIndex = Value; }
    void SetPITType(TPITType Value) override { FPITType = Value; }
    QString GetDataPath() const override { return FdataPath; }
    TElementDef* GetDef() const override { return Fdef; }
    int GetItemIndex() const override { return FitemIndex; }
    TPITType GetPITType() const override { return FPITType; }
    void SetKogo(TKogoData Value) override { FKogo = Value; }
    TKogoData GetKogo() const override { return FKogo; }

private:
    // The tree's person, also where the path was built for kd_wspolne.
    TKogoData FKogo;
    // -1 for forms and groups, 0 for values outside repeated items, and from 1 up within them.
    int FitemIndex;
    TPITType FPITType;
    TElementDef* Fdef;
    // Empty on the line that gathers repeated items and on a group without a form of its own.
    QString FdataPath;
};

} // namespace RycoPrep::Data

namespace RycoPrep::Data::TreeView {

class TTreeViewItem : public Controls::TTreeViewItem {
public:
    using Controls::TTreeViewItem::TTreeViewItem;
    const std::shared_ptr<ITreeItemData>& TreeItemData() const { return FTreeItemData; }
    void SetTreeItemData(std::shared_ptr<ITreeItemData> D) { FTreeItemData = std::move(D); }
    // The weight of the error marker the item shows.
    TErrorType ErrorMark() const { return FErrorMark; }
    void SetErrorMark(const TErrRec& Err);

private:
    // Null until SetTreeItemData is called; several items may hold the same object.
    std::shared_ptr<ITreeItemData> FTreeItemData;
    TErrorType FErrorMark = et_None;
};

class TTreeView : public Controls::TTreeView {
    Q_OBJECT
public:
    explicit TTreeView(QWidget* Parent = nullptr);

    // Compared without regard to case; an empty path turns the search for a value off.
    void SetSelDataPath(const QString& V) { FSelDataPath = V; }
    void SetSelectedExpand(bool V) { FSelectedExpand = V; }
    void SetKogoSelForm(TKogoData V) { FkogoSelForm = V; }
    void SetKogoTreeView(TKogoData V) { FkogoTreeView = V; }
    TKogoData KogoTreeView() const { return FkogoTreeView; }
    // Only compared by address, so it must come from the same schema that SetRycoDataDef gets.
    void SetSelFormDef(TFormDef* V) { FSelFormDef = V; }
    void SetRycoDataDef(std::shared_ptr<TRycoDataDef> V) { FRycoDataDef = std::move(V); }
    // The data is not owned, unlike the schema, which the tree keeps alive: it has to exist
    // whenever LoadTreeView runs.
    void SetRycoData(TRycoData* V) { FRycoData = V; }
    TRycoData* RycoData() const { return FRycoData; }

    // Rebuilds the tree from the schema and the data; both must be set.
    void LoadTreeView();
    // Null when there is no current item. The cast is unchecked, so every item put into this tree
    // must be a TTreeViewItem of this namespace.
    TTreeViewItem* SelectedData() const { return static_cast<TTreeViewItem*>(currentItem()); }

private:
    struct TRepeat;
    TTreeViewItem* newItem(QTreeWidgetItem* Parent, const QString& Text, std::shared_ptr<ITreeItemData> D);
    void walkMenu(TDataDef_MenuItem* Menu, TDataDef_MenuItem* Group);
    void showForm(TFormDef* Form, TDataDef_MenuItem* Group, TPITType T);
    void walkElements(TElementDef* E, int N, TRepeat* Repeat, QTreeWidgetItem* Parent, TPITType T,
                      TKogoData K);
    void showSimple(TElementDef* E, int N, TRepeat* Repeat, QTreeWidgetItem* Parent, TPITType T, TKogoData K);
    void showRepeated(TItemDef* Item, QTreeWidgetItem* Parent, TPITType T, TKogoData K);

    QString FSelDataPath;
    bool FSelectedExpand = false;
    // Both persons start equal, so a tree where neither is set does take the selection.
    TKogoData FkogoSelForm = kd_podatnika;
    TKogoData FkogoTreeView = kd_podatnika;
    TFormDef* FSelFormDef = nullptr;
    std::shared_ptr<TRycoDataDef> FRycoDataDef;
    TRycoData* FRycoData = nullptr;

    // Points into the tree only while LoadTreeView runs and is null again when it returns
    // normally.
    QTreeWidgetItem* FToSelect = nullptr;
    // Top-level group items by menu entry and PIT type; the tree owns the items, the map only
    // finds them.
    std::map<std::pair<TDataDef_MenuItem*, int>, QTreeWidgetItem*> FGroupItems;
};

// A small picture of the error marker for tree items.
QIcon ErrorMarkIcon(const TErrRec& Err);

} // namespace RycoPrep::Data::TreeView
