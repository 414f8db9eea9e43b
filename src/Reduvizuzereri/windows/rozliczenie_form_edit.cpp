// The assistant window's commands on the data: adding, editing and deleting.
#include "Reduvizuzereri/windows/rozliczenie_form.h"

#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/data_form.h"
#include "Reduvizuzereri/windows/data_tree_view.h"
#include "Reduvizuzereri/windows/datadef_menu_form.h"
#include "Reduvizuzereri/windows/info_panel.h"

namespace RycoPrep {

void TRozliczenieForm::EditSelected() {
    auto* t = FocusedTree();
    auto* sel = t ? t->SelectedData() : nullptr;
    if (!sel) return;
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
    if (!sel || !sel->TreeItemData() || !sel->TreeItemData()->GetDef()) return;
    const auto& d = sel->TreeItemData();
    TElementDef* e = d->GetDef();
    const TKogoData k = t->KogoTreeView();
    QString caption, selectPath;
    TFormDef* selForm = e->FormDef();
    bool deleted = false;
    if (e->Kind() == TElementKind::Item || e->Kind() == TElementKind::Form) {
        if (!d->GetDataPath().isEmpty()) deleted = FRycoData->DeletePath(d->GetDataPath());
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
    if (!deleted) return;
    const QString json = FRycoData->AsJSONString();
    if (json != FHistory.Current() || FHistory.CurrentIndex() == 0)
        FHistory.Add(QStringLiteral("Usuń: ") + caption, json, false);
    RefreshTrees(true, true, true, selectPath, k, selForm);
    UpdateActions();
    RebuildEditCopies();
}

} // namespace RycoPrep

namespace RycoPrep {

TDataDefMenu_form* TRozliczenieForm::DataDefMenu() {
    if (!FDataDefMenu_form) FDataDefMenu_form = new TDataDefMenu_form(this);
    return static_cast<TDataDefMenu_form*>(FDataDefMenu_form.data());
}

TData_form* TRozliczenieForm::DataForm() const {
    return static_cast<TData_form*>(FData_form.data());
}

void TRozliczenieForm::AddData(TKogoData Kogo) {
    if (!FRycoData) return;
    const TKogoData k = Kogo == kd_malzonka ? kd_malzonka : kd_podatnika;
    TDataDefMenu_form* menu = DataDefMenu();
    menu->SetKogo(k);
    menu->SetSourceMenu(PersonMenu(k));
    if (menu->exec() != QDialog::Accepted || !menu->FormDefSelected()) return;
    EditForm(menu->FormDefSelected(), menu->PITTypeSelected(), QString(), k);
}

void TRozliczenieForm::EditForm(TFormDef* FormDef, TPITType PITType, const QString& SelDataPath,
                                TKogoData Kogo) {
    if (!FormDef || !FRycoData) return;
    FFolderWatcher.reset();
    auto* form = new TData_form(this, std::make_unique<TRycoData>(FRycoData.get()));
    FData_form = form;
    const TKogoData person = FormDef->Attributes()->IsAttribute(QStringLiteral("PiM")) ? kd_wspolne : Kogo;
    form->SetKogo(person);
    form->SetPITTypes(FormDef->Attributes()->PITTypes());
    form->SetMainPITType(PITType);
    form->SetFormDef(FormDef);
    QString err;
    FormDef->CalcElement(form->RycoData(), nullptr, 1, person, PITType, true, err, false);
    form->SetSelByDataPath(SelDataPath);
    form->OnFocusChangedOwner = [this](QWidget* Now) { FocusChanged(Now); };
    const bool ok = form->exec() == QDialog::Accepted;
    if (ok && form->IsDataModified()) {
        FRycoData->SetAsJSONString(form->RycoData()->AsJSONString());
        QString e2;
        FRycoDataDef->AfterLoadData(FRycoData.get(), e2);
        FHistory.Add(form->windowTitle(), FRycoData->AsJSONString(), false);
        const QString last = form->SelByDataPath();
        RefreshTrees(person != kd_malzonka, person != kd_podatnika, true, last, Kogo, FormDef);
    }
    if (form->focusWidget()) form->focusWidget()->clearFocus();
    delete form;
    ArmFolderWatcher();
    if (FFocusRect) delete FFocusRect;
    UpdateActions();
    RefreshInfoPanel();
}

} // namespace RycoPrep
