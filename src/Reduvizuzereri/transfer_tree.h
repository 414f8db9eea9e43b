#pragma once
// The check-box tree of one person's output: forms, their annexes and boxes, plus the forms of an imported
// settlement the data did not cover. It is an item model, so the selection window shows it as it stands;
// the settlement writer reads the ticks straight from the items.

#include "Reduvizuzereri/transfer_forms.h"

#include <QAbstractItemModel>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
}

namespace RycoPrep {

// A collection of the document of other forms that an item stands for.
struct TOtherFormulCollection {
    QString Name;
};
using ITagInterface = std::shared_ptr<TOtherFormulCollection>;

class TTreeView;

class TTreeViewItem_ {
public:
    QString Text;
    bool Checked = false; // the item's own tick; a form item is written only when it is ticked itself
    bool Expanded = false;
    TTreeViewItem_* Parent = nullptr;
    std::vector<std::unique_ptr<TTreeViewItem_>> Children;

    const ITransferField& TransferField() const { return FTransferField; }
    const ITransferForm& TransferForm() const { return FFTransferForm; }
    const ITagInterface& TagInterface() const { return FTagInterface; }
    void SetTransferField(const ITransferField& f) { FTransferField = f; }
    void SetTransferForm(const ITransferForm& f) { FFTransferForm = f; }
    void SetTagInterface(const ITagInterface& t) { FTagInterface = t; }
    // Items added here while the tree is shown: add them through the tree (AddTopItem) or reload it.
    TTreeViewItem_* AddChild(const QString& text, bool checked);
    int Count() const { return int(Children.size()); }
    TTreeViewItem_* Item(int i) const { return Children[size_t(i)].get(); }
    // Unticked: no tick. Ticked with an unticked item somewhere below: partly ticked. Else ticked.
    Qt::CheckState CheckState() const;

private:
    bool allBelowChecked() const;
    ITransferField FTransferField;
    ITransferForm FFTransferForm;
    ITagInterface FTagInterface;
};

class TTreeView : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TTreeView(QObject* parent = nullptr);
    ~TTreeView() override;

    void Clear();
    void LoadTreeView(const ITransferForms& transferForms, TKogoData kogo,
                      const pugi::xml_document* xmlDocWithOtherFormuls, bool allChecked);
    bool IsChecked() const;
    bool IsPIT(TPITType pitType) const;
    int Count() const { return int(FItems.size()); }
    TTreeViewItem_* Item(int i) const { return FItems[size_t(i)].get(); }
    TTreeViewItem_* AddTopItem(const QString& text, bool checked);

    // Ticking an item ticks everything below it and the items above it (a box goes with its form);
    // unticking unticks everything below it. The view is told of every item that changed.
    void SetChecked(TTreeViewItem_* item, bool checked);
    TTreeViewItem_* ItemFromIndex(const QModelIndex& index) const;
    QModelIndex IndexOf(const TTreeViewItem_* item, int column = 0) const;

    // the item model: one column, the item's text, a check box with three states on items with children
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void addContent(TTreeViewItem_* item, const ITransferFormContent& content, bool allChecked);
    void setBelow(TTreeViewItem_* item, bool checked);
    void tellChanged(const TTreeViewItem_* item);
    std::vector<std::unique_ptr<TTreeViewItem_>> FItems;
};

} // namespace RycoPrep
