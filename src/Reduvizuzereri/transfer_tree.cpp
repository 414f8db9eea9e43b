/*
 * Builds and serves a check-box tree of forms, their annexes and their boxes as a one-column Qt
 * item model. LoadTreeView fills it inside one model reset, recursing through addContent, and adds
 * an item for each named collection of the leftover XML document that holds a form of the chosen
 * person. Items own their children and point back to their parent, and a model index carries the
 * item's address, which is how Qt's calls get back to the item. Ticks live in the items:
 * SetChecked spreads them up and down, and CheckState works out the three-state display on demand.
 */
#include "Reduvizuzereri/transfer_tree.h"

#include "base/xml_attr.h"

#include <pugixml.hpp>

namespace RycoPrep {

// ---- items

TTreeViewItem_* TTreeViewItem_::AddChild(const QString& text, bool checked) {
    // Items are held by pointer, so the address returned stays good while Children grows; it dies
    // with the parent item.
    auto item = std::make_unique<TTreeViewItem_>();
    item->Text = text;
    item->Checked = checked;
    item->Parent = this;
    Children.push_back(std::move(item));
    return Children.back().get();
}

bool TTreeViewItem_::allBelowChecked() const {
    // An item without children gives true, so a ticked leaf shows as ticked and not as partly
    // ticked. The walk stops at the first unticked item, however deep.
    for (const auto& c : Children)
        if (!c->Checked || !c->allBelowChecked()) return false;
    return true;
}

Qt::CheckState TTreeViewItem_::CheckState() const {
    // The item's own tick wins: an unticked form shows as unticked even when boxes below it still
    // hold ticks.
    if (!Checked) return Qt::Unchecked;
    return allBelowChecked() ? Qt::Checked : Qt::PartiallyChecked;
}

// ---- the tree

TTreeView::TTreeView(QObject* parent) : QAbstractItemModel(parent) {}
TTreeView::~TTreeView() = default;

void TTreeView::Clear() {
    // Destroys the items, so item pointers and indexes taken earlier must not be used afterwards.
    beginResetModel();
    FItems.clear();
    endResetModel();
}

TTreeViewItem_* TTreeView::AddTopItem(const QString& text, bool checked) {
    const int row = Count();
    // The row is announced before FItems changes, as Qt requires. With two items present, the new
    // one is announced as row 2.
    beginInsertRows(QModelIndex(), row, row);
    auto item = std::make_unique<TTreeViewItem_>();
    item->Text = text;
    item->Checked = checked;
    FItems.push_back(std::move(item));
    endInsertRows();
    return FItems.back().get();
}

void TTreeView::addContent(TTreeViewItem_* item, const ITransferFormContent& content, bool allChecked) {
    Q_UNUSED(allChecked);
    for (const ITransferField& f : content->Fields()) {
        const QString bare = f->NumOrSymbol().ToString();
        TTreeViewItem_* group = nullptr;
        // An added value joins the earlier box with the same number under this item; if there is
        // none, it becomes a box of its own. Annex items carry no field and are passed over.
        if (f->IsAddValue())
            for (const auto& c : item->Children)
                if (c->TransferField() && c->TransferField()->NumOrSymbol().ToString() == bare) {
                    group = c.get();
                    break;
                }
        if (group) {
            // The first addition turns the box into a group. If box 45 shows "45: 100" and 20 is
            // added, its text becomes "45:" with the children "100" and "+20"; a further 5 appends
            // only "+5". The group keeps its field, so later additions still find it.
            if (group->Children.empty()) {
                const ITransferField first = group->TransferField();
                group->Text = bare + QLatin1Char(':');
                group->AddChild(first->OutputText(), true)->SetTransferField(first);
            }
            group->AddChild(QStringLiteral("+") + f->OutputText(), true)->SetTransferField(f);
            group->Expanded = true;
        } else {
            item->AddChild(bare + QStringLiteral(": ") + f->OutputText(), true)->SetTransferField(f);
        }
    }
    // Contents of one annex share its item, so an added value in a later content can join a box
    // from an earlier one.
    for (const ITransferForm& annex : content->Forms()) {
        TTreeViewItem_* a = item->AddChild(annex->RycoZubFormConst().Caption, true);
        a->SetTransferForm(annex);
        // the contents not made are empty and add nothing
        for (const ITransferFormContent& c : annex->MadeContents())
            addContent(a, c, allChecked);
    }
}

void TTreeView::LoadTreeView(const ITransferForms& transferForms, TKogoData kogo,
                             const pugi::xml_document* xmlDocWithOtherFormuls, bool allChecked) {
    beginResetModel();
    FItems.clear();
    // Appends without row signals, unlike AddTopItem, because the surrounding model reset already
    // covers these changes.
    auto addTop = [this](const QString& text, bool checked) {
        auto item = std::make_unique<TTreeViewItem_>();
        item->Text = text;
        item->Checked = checked;
        FItems.push_back(std::move(item));
        return FItems.back().get();
    };
    if (transferForms)
        for (const ITransferForm& f : transferForms->Forms()) {
            // allChecked sets the ticks of the top items; the boxes and annexes that addContent
            // puts below them start ticked either way.
            TTreeViewItem_* item = addTop(f->RycoZubFormConst().Caption, allChecked);
            item->SetTransferForm(f);
            if (const ITransferFormContent first = f->FirstContent()) addContent(item, first, allChecked);
        }
    if (xmlDocWithOtherFormuls) {
        const std::string person = kogo == kd_malzonka ? "1" : "0";
        TRycoZubTransferAnaliza* ta = transferForms ? transferForms->TransferAnaliza() : nullptr;
        for (pugi::xml_node coll : xmlDocWithOtherFormuls->child("ROZLICZENIE")
                                       .child("ROZLICZENIEDATA")
                                       .children("FORMULCOLLECTION")) {
            const QString name = XmlAttr(coll, "NAME");
            if (name.isEmpty()) continue;
            bool holds = false;
            // One form of the person is enough to list the collection, whoever the other forms in
            // it belong to.
            for (pugi::xml_node formul : coll.children("FORMUL"))
                if (XmlAttrIs(formul, "KOGO", person)) {
                    holds = true;
                    break;
                }
            if (!holds) continue;
            QString caption = name;
            // A symbol unknown to the year's definitions throws, and the collection's own name
            // then serves as caption.
            if (ta) try {
                    caption = ta->GetRycoZubFormBySymbol(name)->FormConst().Caption;
                } catch (const ENoExistsFormSymbol&) {
                    caption = name;
                }
            // The item keeps a copy of the name, so nothing in the tree points into the XML
            // document after loading.
            addTop(caption, allChecked)
                ->SetTagInterface(std::make_shared<TOtherFormulCollection>(TOtherFormulCollection{name}));
        }
    }
    endResetModel();
}

bool TTreeView::IsChecked() const {
    // Top items are enough: SetChecked ticks the ancestors of an item it ticks, and ticks below an
    // unticked form do not count here.
    for (const auto& i : FItems)
        if (i->Checked) return true;
    return false;
}

bool TTreeView::IsPIT(TPITType pitType) const {
    // Items for leftover collections have no form and are passed over.
    for (const auto& i : FItems)
        if (i->TransferForm() && i->TransferForm()->PITType() == pitType) return true;
    return false;
}

void TTreeView::setBelow(TTreeViewItem_* item, bool checked) {
    // Sets the flags without any signal; SetChecked tells the view afterwards.
    for (const auto& c : item->Children) {
        c->Checked = checked;
        setBelow(c.get(), checked);
    }
}

void TTreeView::tellChanged(const TTreeViewItem_* item) {
    const QModelIndex i = IndexOf(item);
    if (!i.isValid()) return;
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
    if (!item->Children.empty()) {
        // A dataChanged range must lie under one parent, so the direct children go in one signal
        // and those with children of their own are visited in turn.
        const QModelIndex first = index(0, 0, i), last = index(item->Count() - 1, 0, i);
        Q_EMIT dataChanged(first, last, {Qt::CheckStateRole});
        for (const auto& c : item->Children)
            if (!c->Children.empty()) tellChanged(c.get());
    }
}

void TTreeView::SetChecked(TTreeViewItem_* item, bool checked) {
    if (!item) return;
    item->Checked = checked;
    setBelow(item, checked);
    const TTreeViewItem_* top = item;
    // Unticking leaves the ancestors' own ticks alone, so a form whose boxes are unticked one by
    // one stays partly ticked, even after the last.
    for (TTreeViewItem_* p = item->Parent; p; p = p->Parent) {
        if (checked) p->Checked = true;
        top = p;
    }
    // the states shown above the item follow from those below, so the whole branch is told
    tellChanged(top);
}

TTreeViewItem_* TTreeView::ItemFromIndex(const QModelIndex& index) const {
    return index.isValid() && index.model() == this ? static_cast<TTreeViewItem_*>(index.internalPointer())
                                                    : nullptr;
}

QModelIndex TTreeView::IndexOf(const TTreeViewItem_* item, int column) const {
    if (!item) return QModelIndex();
    const auto& siblings = item->Parent ? item->Parent->Children : FItems;
    // The row is not stored but found by scanning the siblings; an item that is not among them
    // gets an invalid index.
    for (size_t row = 0; row < siblings.size(); ++row)
        if (siblings[row].get() == item)
            return createIndex(int(row), column, const_cast<TTreeViewItem_*>(item));
    return QModelIndex();
}

QModelIndex TTreeView::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return QModelIndex();
    const TTreeViewItem_* p = ItemFromIndex(parent);
    // A valid parent from another model must stop here, or its children would be looked up among
    // the top items.
    if (parent.isValid() && !p) return QModelIndex();
    const auto& children = p ? p->Children : FItems;
    if (size_t(row) >= children.size()) return QModelIndex();
    return createIndex(row, column, children[size_t(row)].get());
}

QModelIndex TTreeView::parent(const QModelIndex& child) const {
    const TTreeViewItem_* item = ItemFromIndex(child);
    return item && item->Parent ? IndexOf(item->Parent) : QModelIndex();
}

int TTreeView::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return Count();
    // Only column 0 has children in this model.
    if (parent.column() != 0) return 0;
    const TTreeViewItem_* p = ItemFromIndex(parent);
    return p ? p->Count() : 0;
}

int TTreeView::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TTreeView::data(const QModelIndex& index, int role) const {
    const TTreeViewItem_* item = ItemFromIndex(index);
    if (!item) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return item->Text;
    case Qt::CheckStateRole:
        return int(item->CheckState());
    default:
        return QVariant();
    }
}

bool TTreeView::setData(const QModelIndex& index, const QVariant& value, int role) {
    TTreeViewItem_* item = ItemFromIndex(index);
    if (!item || role != Qt::CheckStateRole) return false;
    // A partly ticked value counts as a tick.
    SetChecked(item, value.toInt() != Qt::Unchecked);
    return true;
}

Qt::ItemFlags TTreeView::flags(const QModelIndex& index) const {
    const TTreeViewItem_* item = ItemFromIndex(index);
    if (!item) return Qt::NoItemFlags;
    // the partly ticked state is shown, never chosen: a click ticks or unticks the whole branch
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    // Worked out from Children at each call, so an item that gains children loses the flag by
    // itself.
    if (item->Children.empty()) f |= Qt::ItemNeverHasChildren;
    return f;
}

} // namespace RycoPrep
