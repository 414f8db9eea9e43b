/*
 * Builds the tree in one depth-first pass over the schema's menu, looking the entered data up by
 * path at each step. LoadTreeView walks the menu, a leaf with a form is tried for every PIT type,
 * and the walk over the form's elements ends in showSimple, which makes the caption and value
 * lines. Forms and repeated items with no value to show are left out by making their tree items
 * late or dropping them again. FToSelect is filled on the way and used once the walk is over.
 */
#include "Reduvizuzereri/windows/data_tree_view.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace RycoPrep::Data::TreeView {

QIcon ErrorMarkIcon(const TErrRec& Err) {
    if (Err.FErrType == et_None) return QIcon();
    QPixmap pm(10, 10);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgba(Err.ColorAlpha());
    p.setPen(c);
    p.setBrush(c);
    // The circle starts at 2.5 and is 5 wide, so it sits centred in the 10 pixel picture (2.5 + 5
    // + 2.5).
    p.drawEllipse(QRectF(2.5, 2.5, 5, 5));
    return QIcon(pm);
}

// A record with et_None gives a null icon, so setting it also clears an earlier marker.
void TTreeViewItem::SetErrorMark(const TErrRec& Err) {
    FErrorMark = Err.FErrType;
    setIcon(0, ErrorMarkIcon(Err));
}

// A repeated item's number whose tree item is made by the first value shown.
struct TTreeView::TRepeat {
    std::function<QTreeWidgetItem*()> Make;
    QTreeWidgetItem* Item = nullptr;
    // Makes the tree item on the first call and returns the same one afterwards. Item stays null
    // for a number that showed nothing, which showRepeated reads to end its loop.
    QTreeWidgetItem* Get() {
        if (!Item) Item = Make();
        return Item;
    }
};

TTreeView::TTreeView(QWidget* Parent) : Controls::TTreeView(Parent) {}

// Without a Parent the item becomes a top-level one of this tree; either way Qt's parent owns it.
TTreeViewItem* TTreeView::newItem(QTreeWidgetItem* Parent, const QString& Text,
                                  std::shared_ptr<ITreeItemData> D) {
    auto* i = Parent ? new TTreeViewItem(Parent) : new TTreeViewItem(this);
    i->setText(0, Text);
    i->SetTreeItemData(std::move(D));
    return i;
}

void TTreeView::LoadTreeView() {
    // Checked before clear(), so a failed call leaves the earlier tree standing.
    if (!FRycoDataDef || !FRycoData)
        throw EPrepError(QStringLiteral("Drzewo danych bez schematu lub danych."));
    setUpdatesEnabled(false);
    clear();
    // clear() deletes the items, so the pointers kept from an earlier load must go with them.
    FToSelect = nullptr;
    FGroupItems.clear();
    for (const auto& m : FRycoDataDef->MenuItems())
        walkMenu(m.get(), nullptr);
    setUpdatesEnabled(true);
    // The selection and the focus are taken only when this tree's person is the one the selection
    // is meant for.
    if (FToSelect && FkogoTreeView == FkogoSelForm) {
        SetSelected(FToSelect);
        scrollToItem(FToSelect);
        setFocus();
        if (FSelectedExpand) {
            std::function<void(QTreeWidgetItem*)> expand = [&](QTreeWidgetItem* i) {
                i->setExpanded(true);
                for (int c = 0; c < i->childCount(); ++c)
                    expand(i->child(c));
            };
            expand(FToSelect);
        }
    }
    FToSelect = nullptr;
}

// An entry with children acts as a group: its own form is not listed, and the children get the
// innermost entry above them as Group.
void TTreeView::walkMenu(TDataDef_MenuItem* Menu, TDataDef_MenuItem* Group) {
    if (!Menu->FChilds.empty()) {
        for (const auto& c : Menu->FChilds)
            walkMenu(c.get(), Menu);
        if (topLevelItemCount() > 0 && topLevelItem(topLevelItemCount() - 1)->childCount() == 0)
            delete topLevelItem(topLevelItemCount() - 1);
        return;
    }
    if (Menu->FFormDef)
        for (int t = 0; t < PITTypeCount; ++t)
            showForm(Menu->FFormDef, Group, TPITType(t));
}

void TTreeView::showForm(TFormDef* Form, TDataDef_MenuItem* Group, TPITType T) {
    // A form meant for kd_wspolne alone is looked up under that value; any other form, also one
    // whose set holds more than kd_wspolne, uses the tree's person.
    const TKogoData lookup = Form->DlaKogoForm() == KogoSet(kd_wspolne) ? kd_wspolne : FkogoTreeView;
    const QString path = Form->GetDataPath(1, lookup, T);
    TFormData* formData = nullptr;
    if (!FRycoData->FindFormData(path, lookup, formData)) return;
    const QString typeName = PITTypeCaption(T);
    auto caption = [&](TCaption& c) {
        QString s = c.AsText_format(FkogoTreeView, 0);
        if (!typeName.isEmpty()) s += QStringLiteral(" - ") + typeName;
        return s;
    };
    QTreeWidgetItem* groupItem = nullptr;
    if (Group) {
        // The key includes the PIT type, so one menu group gets a separate top-level item for each
        // type it has forms in. The reference writes the new item straight into the map for the
        // next form.
        auto& g = FGroupItems[{Group, int(T)}];
        if (!g) {
            const QString gPath = Group->FFormDef ? Group->FFormDef->GetDataPath(1, lookup, T) : QString();
            g = newItem(nullptr, caption(Group->FCaption),
                        std::make_shared<TTreeItemData>(gPath, Group->FFormDef, -1, T, FkogoTreeView));
            g->setExpanded(true);
        }
        groupItem = g;
    }
    // Built without a parent and attached only after the walk has given it children, so a form
    // with nothing to show can simply be deleted.
    auto* formItem = new TTreeViewItem();
    formItem->setText(0, caption(Form->FMenuItem ? Form->FMenuItem->FCaption : Form->Caption()));
    formItem->SetTreeItemData(std::make_shared<TTreeItemData>(path, Form, -1, T, FkogoTreeView));
    walkElements(Form, 0, nullptr, formItem, T, lookup);
    if (formItem->childCount() == 0) {
        if (FToSelect && (FToSelect == formItem || FToSelect->parent() == formItem)) FToSelect = nullptr;
        delete formItem;
        if (groupItem && groupItem->childCount() == 0) {
            // The map entry goes together with the item; otherwise the next form with this key
            // would get a deleted pointer.
            FGroupItems.erase({Group, int(T)});
            delete groupItem;
        }
        return;
    }
    if (groupItem)
        groupItem->addChild(formItem);
    else
        addTopLevelItem(formItem);
    // A value line matched by its path, here or in an earlier form, wins over the form itself.
    // Among several PIT types the first form shown is taken.
    if (Form == FSelFormDef && !FToSelect) FToSelect = formItem;
}

// Plain containers make no tree item: their children go under the same Parent or Repeat, with the
// same N.
void TTreeView::walkElements(TElementDef* E, int N, TRepeat* Repeat, QTreeWidgetItem* Parent, TPITType T,
                             TKogoData K) {
    for (int i = 0; i < E->ChildCount(); ++i) {
        TElementDef* c = E->GetChildElement(i);
        if (c->Kind() == TElementKind::Simple)
            showSimple(c, N, Repeat, Parent, T, K);
        else if (c->Kind() == TElementKind::Item)
            showRepeated(static_cast<TItemDef*>(c), Repeat ? Repeat->Get() : Parent, T, K);
        else if (c->ChildCount() > 0)
            walkElements(c, N, Repeat, Parent, T, K);
    }
}

void TTreeView::showSimple(TElementDef* E, int N, TRepeat* Repeat, QTreeWidgetItem* Parent, TPITType T,
                           TKogoData K) {
    if (E->GetName().isEmpty()) return;
    const TDlaKogo dk = E->DlaKogoElement();
    // An empty set means no restriction. Otherwise the element needs the tree's person or
    // kd_wspolne in its set.
    if (dk && !(dk & KogoSet(FkogoTreeView)) && !(dk & KogoSet(kd_wspolne))) return;
    const TPITFields& f = E->PITFields();
    // Only PIT_Skala is checked for the tree's own person; the other types are checked for
    // kd_podatnika.
    const TKogoData fieldKogo = T == PIT_Skala ? FkogoTreeView : kd_podatnika;
    if (!f.IsPITTypes(T, fieldKogo, DirSet(dir_Undef))) return;
    const QString path = E->GetDataPath(N, K, T);
    // From the second number on, a path that carries a lower number is skipped, so its value is
    // not listed again under each N. With N = 3 and ItemNum() 1, 1 < 3 returns. A path that throws
    // counts as 0 and is skipped too.
    if (N >= 2) {
        int num = 0;
        try {
            num = TDataPath(path).ItemNum();
        } catch (...) {
            num = 0;
        }
        if (num < N) return;
    }
    TTreeDataNode* node = nullptr;
    // The cast below is unchecked, so the node must first prove to be a value node.
    if (!FRycoData->FindNode(path, node) || !node->IsValueNode()) return;
    auto* v = static_cast<TValueData*>(node);
    const bool err = v->ErrRec().IsErr();
    // An empty value is still shown when it carries an error.
    if (v->IsEmpty(QStringList()) && !err) return;
    // Get() is called only after all the early returns, so a number without a shown value creates
    // no item here.
    QTreeWidgetItem* under = Repeat ? Repeat->Get() : Parent;
    // The caption, value and error lines share this one object; a change made through one is seen
    // by all three.
    auto data = std::make_shared<TTreeItemData>(v->Path(), E, N, T, FkogoTreeView);
    QString cpt = E->Caption().AsText_format(FkogoTreeView, N).trimmed();
    if (cpt.isEmpty()) cpt = QStringLiteral("Zaznaczenie:");
    TTreeViewItem* captionLine = newItem(under, cpt, data);
    static_cast<TSimpleDef*>(E)->PrepareValue(v, true, false);
    TTreeViewItem* valueLine = newItem(captionLine, v->OutputText(), data);
    valueLine->SetErrorMark(v->ErrRec());
    if (err) {
        newItem(valueLine, v->ErrRec().FErrText, data);
        under->setExpanded(true);
        valueLine->setExpanded(true);
    }
    if (!FSelDataPath.isEmpty() && v->Path().compare(FSelDataPath, Qt::CaseInsensitive) == 0 && !FToSelect)
        FToSelect = valueLine;
    captionLine->setExpanded(true);
}

void TTreeView::showRepeated(TItemDef* Item, QTreeWidgetItem* Parent, TPITType T, TKogoData K) {
    // Shared by all rounds of the loop, so the numbered items gather under one line with the outer
    // element's caption, made when the first of them is needed.
    QTreeWidgetItem* enclosing = nullptr;
    TElementDef* outer = Item->ParentElement();
    for (int n = 1;; ++n) {
        TRepeat r;
        // The references stay valid because r lives within one round; n is copied, as it is the
        // number of that round.
        r.Make = [&, n]() -> QTreeWidgetItem* {
            if (!enclosing) {
                enclosing =
                    newItem(Parent, outer ? outer->Caption().AsText_format(FkogoTreeView, 0) : QString(),
                            std::make_shared<TTreeItemData>(QString(), outer, n, T, FkogoTreeView));
                enclosing->setExpanded(true);
            }
            QString text = Item->Caption().AsText_format(FkogoTreeView, n).trimmed();
            text.replace(QStringLiteral("[#]"), QString::number(n));
            const QString path = Item->GetDataPath(n, K, T);
            return newItem(enclosing, text, std::make_shared<TTreeItemData>(path, Item, n, T, FkogoTreeView));
        };
        for (int i = 0; i < Item->ChildCount(); ++i) {
            TElementDef* c = Item->GetChildElement(i);
            if (c->Kind() == TElementKind::Simple)
                showSimple(c, n, &r, Parent, T, K);
            else if (c->ChildCount() > 0)
                walkElements(c, n, &r, Parent, T, K);
        }
        // Gaps do not end the search up to 100: with only items 1 and 40 filled, 2 to 39 add
        // nothing and 40 is still found. From 101 on, the first number without a tree item stops
        // it.
        if (n >= 101 && !r.Item) break;
    }
}

} // namespace RycoPrep::Data::TreeView
