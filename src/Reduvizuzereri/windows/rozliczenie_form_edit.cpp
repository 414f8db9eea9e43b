// The assistant window's commands on the data: adding, editing and deleting.
#include "Reduvizuzereri/windows/rozliczenie_form.h"

#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/data_tree_view.h"
#include "Reduvizuzereri/windows/info_panel.h"

namespace RycoPrep {

void TRozliczenieForm::EditSelected() {
    auto* t = FocusedTree();
    auto* sel = t ? t->SelectedData() : nullptr;
    if (!sel)
        return;
    const auto& d = sel->TreeItemData();
    TFormDef* form = d && d->GetDef() ? d->GetDef()->FormDef() : nullptr;
    if (form) {
        EditForm(form, d->GetPITType(), d->GetDataPath(), t->KogoTreeView());
        return;
    }
    sel->setExpanded(true);
}

void TRozliczenieForm::DeleteSelected() {
    auto* t = FocusedTree();
    auto* sel = t ? t->SelectedData() : nullptr;
    if (!sel || !sel->TreeItemData() || !sel->TreeItemData()->GetDef())
        return;
    const auto& d = sel->TreeItemData();
    TElementDef* e = d->GetDef();
    const TKogoData k = t->KogoTreeView();
    QString caption, selectPath;
    TFormDef* selForm = e->FormDef();
    bool deleted = false;
    if (e->Kind() == TElementKind::Item || e->Kind() == TElementKind::Form) {
        if (!d->GetDataPath().isEmpty())
            deleted = FRycoData->DeletePath(d->GetDataPath());
        if (!deleted) {
            const int index = e->Kind() == TElementKind::Form ? 1 : d->GetItemIndex();
            selectPath = e->GetDataPath(index, k, d->GetPITType());
            deleted = FRycoData->DeletePath(selectPath);
        }
        caption = e->Caption().AsText_format(k, 0);
    } else if (selForm) {
        deleted = FRycoData->DeletePath(d->GetDataPath());
        selectPath = d->GetDataPath();
        caption = selForm->Caption().AsText_format(k, 0);
    }
    if (!deleted)
        return;
    const QString json = FRycoData->AsJSONString();
    if (json != FHistory.Current() || FHistory.CurrentIndex() == 0)
        FHistory.Add(QStringLiteral("Usuń: ") + caption, json, false);
    RefreshTrees(true, true, true, selectPath, k, selForm);
    UpdateActions();
    RebuildEditCopies();
}

} // namespace RycoPrep

namespace RycoPrep {
void TRozliczenieForm::AddData(TKogoData) {}
void TRozliczenieForm::EditForm(TFormDef*, TPITType, const QString&, TKogoData) {}
TDataDefMenu_form* TRozliczenieForm::DataDefMenu() { return nullptr; }
TData_form* TRozliczenieForm::DataForm() const { return nullptr; }
} // namespace RycoPrep
