/*
 * Holds the form set of one settlement and the wrappers through which callers read and fill it.
 * The constructor registers the year's classes, creates the form set and makes the two person
 * views; the form getters then add a model form on demand, wrap it, give it initial values and run
 * its field map. A wrapper kept in a slot or list carries one counted reference, which
 * RemoveChildForm gives back. Calculate runs the forms and then carries changed boxes from the
 * model's queues to the wrappers' items. Once the form set is freed, the form getters return
 * nothing until a new one is created.
 */
#include "transfer/year/data_transfer_set.h"

#include "base/format_settings.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitdz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_one_box.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/field_map_family.h"
#include "transfer/year/person_view.h"
#include "transfer/year/var_fields_tree.h"
#include "transfer/year/year_registration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace data_transfer_set_cpp {
// Takes any number: rrPodatnika, rrUndefined and unknown values all end in the default, so a form
// set can be created for every input.
TEnumRodzajRozliczenia KindToFormSetKind(int pKind) {
    switch (pKind) {
    case rrOsobySamotnieWychowujacejDziecko:
        return rroOsobySamotnieWychowujacejDziecko;
    case rrMalzonkowRazem:
        return rroMalzonkowRazem;
    case rrMalzonkowOsobno:
        return rroMalzonkowOsobno;
    default:
        return rroPodatnika;
    }
}

// Index into the two-place stores: 1 for the spouse, 0 for any other value, so the result is
// always within range.
int Person(TKogoDanePIT pKogo) {
    return pKogo == kogo_malzonka ? 1 : 0;
}

// A missing option counts as not selected, which lets callers pass fields of the model without
// testing them.
bool Selected(TEnumItem* pOption) {
    return pOption && pOption->GetValue();
}

// The cast is dynamic because the interface is not on the static type of the form. A null form, or
// one that lacks the interface, gives an empty pointer; otherwise the result holds a reference.
template <class I> TIntfPtr<I> As(TDataTransferForm_* pForm) {
    return pForm ? TIntfPtr<I>(dynamic_cast<I*>(pForm)) : nullptr;
}

// Lowers the flag on every way out, exceptions included. It does not nest: the destructor writes
// false whatever the flag was before, so the caller must find the flag down before making a lock.
class TCalculateLock {
public:
    explicit TCalculateLock(bool& pFlag) : FFlag(pFlag) { FFlag = true; }
    ~TCalculateLock() { FFlag = false; }

private:
    bool& FFlag;
};
} // namespace data_transfer_set_cpp

// ---------------------------------------------------------------- life

TDataTransferSet::TDataTransferSet(TDataTransfer_RodzajRozliczenia ARodzajRozliczenia) {
    // Has to come first: the getters below ask the form set for models by class name.
    RejestrujKlasyRoku2022();
    CreateZestaw(ARodzajRozliczenia);
    FParams = new TCustomDataTransferParams();
    FillDataTransferParams(FParams.Get(), FZestaw);
    // The views come last, when the form set and the parameters they may need through this set are
    // in place.
    FPodatnik = std::make_unique<TPodatnik>(this, kogo_podatnika, false);
    FMalzonek = std::make_unique<TPodatnik>(this, kogo_malzonka, false);
}

TDataTransferSet::~TDataTransferSet() {
    // Listeners are told first, while the wrappers and the form set still exist.
    NotifyDestroyed();
    // The views go before Clear, which would otherwise rebind them to a form set that is just
    // being freed; Clear tests them for null for this reason.
    FPodatnik.reset();
    FMalzonek.reset();
    FParams.Reset();
    Clear();
    // Nothing else reaches the form set: it goes with the set, NoRemoveForms or not.
    FreeZestaw();
}

// Each cast names the base whose address is handed out, since an object with several interfaces
// has a different address for each. Other identifiers, and a null Obj, go on to the base class.
int TDataTransferSet::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IDataTransferSet::IID)
        return Answer(static_cast<IDataTransferSet*>(this), static_cast<TCustomDataTransferSet*>(this), Obj);
    if (Obj && IID == IDataTransferSet_RycoEx::IID)
        return Answer(static_cast<IDataTransferSet_RycoEx*>(this), static_cast<TCustomDataTransferSet*>(this),
                      Obj);
    return TCustomDataTransferSet::QueryInterface(IID, Obj);
}

// Overwrites FZestaw without freeing what was there, so a caller that may already have a form set
// must call FreeZestaw first.
void TDataTransferSet::CreateZestaw(TDataTransfer_RodzajRozliczenia pKind) {
    FZestaw = TZestawFormularzy::Create(data_transfer_set_cpp::KindToFormSetKind(pKind), true, QString());
}

// The field is null before Free runs, so code called during the freeing finds no form set, and a
// second call does nothing.
void TDataTransferSet::FreeZestaw() {
    if (TZestawFormularzy* z = std::exchange(FZestaw, nullptr)) z->Free();
}

// RemoveChildForm searches these slots for references to give back. A new TSingle member must be
// added here, or removing its wrapper would leave a dangling pointer and an unreturned reference.
std::vector<TDataTransferSet::TSingle*> TDataTransferSet::Singles() {
    return {&FPITSkala, &FPIT36L, &FPIT36LS, &FPIT38, &FPIT39, &FPIT28, &FPIT28S,
            &FPIT16A,   &FPITCSR, &FPITRB,   &FZAP3,  &FNIP7,  &FPITDZ};
}

// The same rule holds for lists. Two lists serve the whole set and nine members are pairs, one
// list per person, so the result has 2 + 9 * 2 = 20 entries.
std::vector<TDataTransferSet::TList*> TDataTransferSet::Lists() {
    std::vector<TList*> lists{&FUPOA, &FPITOPBIS};
    for (TList* pair :
         {FPITCFC, FPIT11_28, FPIT11_29, FPITR_21, FPIT8C_10, FPIT40A11A, FPITOP, FDSF1, FAPAP}) {
        lists.push_back(&pair[0]);
        lists.push_back(&pair[1]);
    }
    return lists;
}

// ---------------------------------------------------------------- base operations

bool TDataTransferSet::GetCalcEnabled() {
    // Without a form set the switches of this class read as false and their setters do nothing;
    // callers need not test for one.
    return FZestaw && FZestaw->GetCalcEnabled();
}

void TDataTransferSet::SetCalcEnabled(bool Value) {
    if (FZestaw) FZestaw->SetCalcEnabled(Value);
}

TFormulDataList* TDataTransferSet::GetFormulDataList() {
    return FZestaw;
}

TCustomZestawFormularzy* TDataTransferSet::GetZestawCustom() {
    return FZestaw;
}

void TDataTransferSet::RemoveChildForm(TDataTransferForm* Form) {
    // Read before the base call, which may change both the form's place in FForms and its parent.
    // A form that is not a direct child still goes to the base, but no reference of the set is
    // given back for it.
    const bool mine = std::find(FForms.begin(), FForms.end(), Form) != FForms.end() && Form->Parent() == this;
    TCustomDataTransferSet::RemoveChildForm(Form);
    if (!mine) return;
    // The set's references to the wrapper go (each was one counted reference).
    int released = 0;
    // The slots and lists are emptied first and the references counted, then released together at
    // the end. The last release may destroy the wrapper, and by then nothing here points to it.
    for (TSingle* single : Singles())
        for (TDataTransferForm_*& item : single->Items)
            if (item == Form) {
                item = nullptr;
                ++released;
            }
    for (TList* list : Lists()) {
        const auto before = list->size();
        // Later wrappers move down: with three in the list, removing the one at 1 makes the one at
        // 2 answer to index 1 from then on.
        list->erase(std::remove(list->begin(), list->end(), Form), list->end());
        released += static_cast<int>(before - list->size());
    }
    for (int i = 0; i < released; ++i)
        Form->_Release();
}

void TDataTransferSet::DropWrapper(TDataTransferForm* pForm) {
    RemoveChildForm(pForm);
}

void TDataTransferSet::Clear() {
    // Every top-level wrapper is detached with its annexes; wrappers nobody holds go.
    std::vector<TDataTransferForm*> top;
    // Collected into a vector of its own, last added first, because dropping a wrapper changes
    // FForms during the second loop.
    for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
        if ((*it)->Parent() == this) top.push_back(*it);
    for (TDataTransferForm* form : top) {
        // Keeps the wrapper alive between detaching its annexes and dropping it, even when the set
        // had the last other reference.
        TIntfPtr<IDataTransferForm> hold(static_cast<IDataTransferForm*>(form));
        if (auto* year = dynamic_cast<TDataTransferForm_*>(form)) year->DetachAnnexes();
        DropWrapper(form);
    }
    // With FNoRemoveForms raised only the wrappers go and the model keeps its data. Otherwise
    // FZestaw is null from here on, and the person views are rebound so that they do not keep the
    // freed form set.
    if (!FNoRemoveForms) {
        FreeZestaw();
        if (FPodatnik) FPodatnik->Rebind();
        if (FMalzonek) FMalzonek->Rebind();
    }
}

bool TDataTransferSet::GetCheckAllErrors() {
    return FZestaw && FZestaw->GlobalSettings()->CheckAllErrors();
}

void TDataTransferSet::SetCheckAllErrors(bool Value) {
    // An unchanged value is skipped, as a change invalidates the whole form set.
    if (FZestaw && FZestaw->GlobalSettings()->CheckAllErrors() != Value) {
        FZestaw->GlobalSettings()->SetCheckAllErrors(Value);
        // The checks ask for the mode while they run: every box is checked again.
        FZestaw->InvalidateBranch();
    }
}

int TDataTransferSet::ErrorCount() {
    return FZestaw ? FZestaw->ErrorCount() : 0;
}

TIntfPtr<IDataTransferError> TDataTransferSet::GetError(int Index) {
    // An index outside 0 to ErrorCount - 1, or no form set, gives an empty pointer, not an
    // exception.
    if (!FZestaw || Index < 0 || Index >= FZestaw->ErrorCount()) return {};
    return CreateDataTransferError(this, false, false, FZestaw->GetErrors()->GetError(Index));
}

void TDataTransferSet::RemoveShortLocks() {
    if (!FZestaw) return;
    FZestaw->RemoveShortLocks();
    // Invalidated after the locks are gone, so that the next calculation works the boxes out
    // without them.
    FZestaw->InvalidateBranch();
}

void TDataTransferSet::SetSavingDataToSend(bool Value) {
    if (FZestaw) FZestaw->GlobalSettings()->SetSavingDataToSend(Value);
}

bool TDataTransferSet::GetSavingDataToSend() {
    return FZestaw && FZestaw->GlobalSettings()->SavingDataToSend();
}

QString TDataTransferSet::GetAsJSON() {
    QJsonObject object;
    for (TDataTransferForm* form : FForms) {
        // Annexes are passed over here; only direct children of the set get an entry of their own.
        if (form->Parent() != this) continue;
        const QString name = form->GetShortCaption();
        // Forms with the same caption share one array: two of them give one key with two objects,
        // in the order of FForms. toArray returns a copy, empty for a new key, so the extended
        // array has to be inserted again. Form text that does not parse becomes an empty object.
        QJsonArray array = object.value(name).toArray();
        array.append(QJsonDocument::fromJson(form->GetAsJSON().toUtf8()).object());
        object.insert(name, array);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// ---------------------------------------------------------------- removal

void TDataTransferSet::RemoveForm(IDataTransferForm* Form, bool OnlyTransfer) {
    // A null form, a form of a foreign class and a form whose parent is neither an annex owner nor
    // this set are ignored without a message.
    if (!Form) return;
    auto* form = dynamic_cast<TDataTransferForm_*>(Form);
    if (!form) return;
    // An annex leaves through its owner's remover.
    if (auto* owner = dynamic_cast<TDataTransferForm_*>(form->Parent())) {
        if (OnlyTransfer) {
            TIntfPtr<IDataTransferForm> hold(Form);
            // The owner's remover has no parameter for removing the view alone, so FNoRemoveForms
            // is raised around the call and put back to its earlier value, also when the call
            // throws.
            const bool keep = FNoRemoveForms;
            FNoRemoveForms = true;
            try {
                owner->RemoveChildForm(form);
            } catch (...) {
                FNoRemoveForms = keep;
                throw;
            }
            FNoRemoveForms = keep;
        } else {
            owner->RemoveChildForm(form);
        }
        return;
    }
    if (form->Parent() != this) return;
    RemoveFormInternal(form, OnlyTransfer);
}

void TDataTransferSet::RemoveFormInternal(TDataTransferForm_* pForm, bool pOnlyTransfer) {
    // The wrapper is still used after its annexes are cleared and must survive until the end,
    // whatever references are dropped on the way.
    TIntfPtr<IDataTransferForm> hold(static_cast<IDataTransferForm*>(pForm));
    const bool keep = FNoRemoveForms;
    // The annexes first (their model annexes too, unless only the view goes).
    FNoRemoveForms = keep || pOnlyTransfer;
    try {
        pForm->ClearAnnexes();
    } catch (...) {
        FNoRemoveForms = keep;
        throw;
    }
    // Put back before the last test, so that the model's removal depends on the caller's own
    // setting and not on the value raised for the annexes.
    FNoRemoveForms = keep;
    // Taken before DropWrapper, since a dropped wrapper need not know its model any longer.
    TFormularz* model = pForm->Form();
    DropWrapper(pForm);
    // The model form goes only if it is still listed in the form set; an index below 0 means there
    // is nothing left to remove.
    if (!pOnlyTransfer && !FNoRemoveForms && FZestaw && model)
        if (const int index = FZestaw->ItemIndex(model); index >= 0) FZestaw->RemoveItem(index);
}

void TDataTransferSet::SweepUnheld(TDataTransferForm_* pForm) {
    // Children first, last first; an annex held by nobody but its owner goes.
    std::vector<TDataTransferForm_*> annexes;
    // Gathered before any removal, because removing an annex changes the child list being counted.
    for (int i = pForm->ChildFormCount() - 1; i >= 0; --i)
        if (auto* child = dynamic_cast<TDataTransferForm_*>(pForm->ChildForm(i))) annexes.push_back(child);
    for (TDataTransferForm_* annex : annexes) {
        TIntfPtr<IDataTransferForm> hold(static_cast<IDataTransferForm*>(annex));
        // Goes down first, so that an annex freed of its own annexes can go in the same sweep. An
        // outside reference makes the count 3: that annex stays, and so do its owners, as their
        // ChildFormCount is not 0.
        SweepUnheld(annex);
        // This hold and the owner's reference: nobody else.
        if (annex->_RefCount() == 2 && annex->ChildFormCount() == 0 && pForm->OwnsAnnex(annex))
            pForm->RemoveChildForm(annex);
    }
}

void TDataTransferSet::RemoveFormWithoutDataTransfer() {
    std::vector<TDataTransferForm_*> top;
    for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
        if ((*it)->Parent() == this)
            if (auto* year = dynamic_cast<TDataTransferForm_*>(*it)) top.push_back(year);
    for (TDataTransferForm_* form : top) {
        TIntfPtr<IDataTransferForm> hold(static_cast<IDataTransferForm*>(form));
        SweepUnheld(form);
        // The count of 2 is the hold above and the reference of the slot or list. The false makes
        // the model form go with the wrapper, unless FNoRemoveForms is raised.
        if (form->_RefCount() == 2 && form->ChildFormCount() == 0) RemoveFormInternal(form, false);
    }
}

// ---------------------------------------------------------------- switches

namespace data_transfer_set_cpp {
QString BoxText(TPFTekst* pBox) {
    return pBox ? pBox->GetValue() : QString();
}
} // namespace data_transfer_set_cpp

void TDataTransferSet::SetOPPBox(TPFTekst* pBox, const QString& pValue) {
    if (!pBox) return;
    // Only the test trims. A value of spaces empties the box, while other text is stored with the
    // spaces it came with.
    if (pValue.trimmed().isEmpty())
        pBox->SetEmpty(true);
    else
        pBox->SetValue(pValue);
}

QString TDataTransferSet::GetOPP_DefaultKRS() {
    return FZestaw ? data_transfer_set_cpp::BoxText(FZestaw->OPP_DefaultKRS) : QString();
}
void TDataTransferSet::SetOPP_DefaultKRS(const QString& Value) {
    if (FZestaw) SetOPPBox(FZestaw->OPP_DefaultKRS, Value);
}
QString TDataTransferSet::GetOPP_DefaultName() {
    return FZestaw ? data_transfer_set_cpp::BoxText(FZestaw->OPP_DefaultName) : QString();
}
void TDataTransferSet::SetOPP_DefaultName(const QString& Value) {
    if (FZestaw) SetOPPBox(FZestaw->OPP_DefaultName, Value);
}
QString TDataTransferSet::GetOPP_DefaultCel() {
    return FZestaw ? data_transfer_set_cpp::BoxText(FZestaw->OPP_DefaultCel) : QString();
}
void TDataTransferSet::SetOPP_DefaultCel(const QString& Value) {
    if (FZestaw) SetOPPBox(FZestaw->OPP_DefaultCel, Value);
}

void TDataTransferSet::SetSynchronizationEnabled(bool Value) {
    if (FZestaw) FZestaw->SetSynchronizationEnabled(Value);
}
bool TDataTransferSet::GetSynchronizationEnabled() {
    return FZestaw && FZestaw->SynchronizationEnabled();
}
void TDataTransferSet::SetAutoClearShortLock(bool Value) {
    if (FZestaw) FZestaw->SetAutoClearShortLock(Value);
}
bool TDataTransferSet::GetAutoClearShortLock() {
    return FZestaw && FZestaw->GetAutoClearShortLock();
}
bool TDataTransferSet::GetLoadingData() {
    // No flag of its own: loading is taken to mean that synchronization is off. Turning
    // synchronization off through SetSynchronizationEnabled therefore also makes this return true.
    return FZestaw && !FZestaw->SynchronizationEnabled();
}

void TDataTransferSet::SetLoadingData(bool Value) {
    if (!FZestaw) return;
    TGlobalSettings* gs = FZestaw->GlobalSettings();
    const bool lockBefore = gs->LockUpdateLastMofifiedBy();
    // Only the end of loading raises this lock. The recalculation below must not change the record
    // of who last modified a box, and the earlier setting returns at the end or on an exception.
    if (!Value) gs->SetLockUpdateLastMofifiedBy(true);
    try {
        FZestaw->SetSynchronizationEnabled(!Value);
        gs->SetLoadingData(Value);
        // Starting to load only clears the marks of loaded values; the real work is done when
        // loading ends.
        if (Value) {
            FZestaw->ClearLoadedValueBranch();
        } else {
            // The end of loading has two passes. The first recalculates everything with short
            // locks clearing themselves and passes the changes on. Only then, with that clearing
            // off, are the resulting values marked as loaded, and the changes this makes are
            // passed on too. Swapping the passes would mark values that are not yet recalculated.
            FZestaw->SetAutoClearShortLock(true);
            FZestaw->InvalidateBranch();
            RoutePendingChanges();
            FZestaw->SetAutoClearShortLock(false);
            gs->SetSettingLoadedValue(true);
            FZestaw->SetLoadedValueBranch();
            RoutePendingChanges();
            gs->SetSettingLoadedValue(false);
            // Clearing of short locks is left on after loading, whatever it was before.
            FZestaw->SetAutoClearShortLock(true);
        }
    } catch (...) {
        gs->SetSettingLoadedValue(false);
        if (!Value) gs->SetLockUpdateLastMofifiedBy(lockBefore);
        throw;
    }
    if (!Value) gs->SetLockUpdateLastMofifiedBy(lockBefore);
}

TDataTransfer_RodzajRozliczenia TDataTransferSet::GetRodzajRozliczenia() {
    using data_transfer_set_cpp::Selected;
    TCustomRodzajRozliczenia* box = FZestaw ? FZestaw->RodzajRozliczeniaBox() : nullptr;
    // The options are tried in a fixed order and the first selected one decides; with no form set,
    // no box or no selection the answer is rrUndefined.
    if (!box) return rrUndefined;
    if (Selected(box->RozliczeniePodatnika)) return rrPodatnika;
    if (Selected(box->RozliczenieOsobySamotnieWychowujacejDziecko)) return rrOsobySamotnieWychowujacejDziecko;
    if (Selected(box->RozliczenieMalzonkowRazem)) return rrMalzonkowRazem;
    if (Selected(box->RozliczenieMalzonkowOsobno)) return rrMalzonkowOsobno;
    return rrUndefined;
}

void TDataTransferSet::SetRodzajRozliczenia(TDataTransfer_RodzajRozliczenia Value) {
    // Setting the present kind keeps all data. After a Clear that freed the form set the present
    // kind is rrUndefined, so setting even the former kind builds a new one.
    if (Value == GetRodzajRozliczenia()) return;
    const bool keep = FNoRemoveForms;
    // Everything entered so far goes with the old form set. The separate FreeZestaw matters when
    // FNoRemoveForms is raised: Clear then keeps the form set, and CreateZestaw would overwrite
    // the pointer to it.
    Clear();
    // The form set it replaces goes in any case: nothing else reaches it.
    FreeZestaw();
    FNoRemoveForms = keep;
    CreateZestaw(Value);
    // The views outlive the change of form set, so they must be pointed at the new one.
    FPodatnik->Rebind();
    FMalzonek->Rebind();
}

bool TDataTransferSet::GetBuforDanychIdentyfikacyjnychAktywny() {
    return FZestaw && FZestaw->GetBuforDanychIdentyfikacyjnychAktywny();
}
void TDataTransferSet::SetBuforDanychIdentyfikacyjnychAktywny(bool Value) {
    if (FZestaw) FZestaw->SetBuforDanychIdentyfikacyjnychAktywny(Value);
}
bool TDataTransferSet::GetKomunikatyDanychIdentyfikacyjnychAktywne() {
    return FZestaw && FZestaw->GetKomunikatyDanychIdentyfikacyjnychAktywne();
}
void TDataTransferSet::SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) {
    if (FZestaw) FZestaw->SetKomunikatyDanychIdentyfikacyjnychAktywne(Value);
}
bool TDataTransferSet::GetKomunikatyNaZakladcePodsumowaniaAktywne() {
    return FZestaw && FZestaw->GetKomunikatyNaZakladcePodsumowaniaAktywne();
}
void TDataTransferSet::SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) {
    if (FZestaw) FZestaw->SetKomunikatyNaZakladcePodsumowaniaAktywne(Value);
}
bool TDataTransferSet::GetAsystentAktywny() {
    return FZestaw && FZestaw->GetAsystentAktywny();
}
void TDataTransferSet::SetAsystentAktywny(bool Value) {
    if (FZestaw) FZestaw->SetAsystentAktywny(Value);
}

bool TDataTransferSet::GetRozliczPrzedsiebiorstwoWSpadku() {
    // A box of another class gives null here and so counts as not selected.
    auto* czyje =
        FZestaw ? dynamic_cast<Ex2022::UPITClasses::TRozliczCzyje*>(FZestaw->FRozliczCzyje) : nullptr;
    return czyje && data_transfer_set_cpp::Selected(czyje->RozliczPrzedsiebiorstwoWSpadku);
}

TIntfPtr<IPodatnik> TDataTransferSet::GetPodatnik(TKogoDanePIT Kogo) {
    // Any value other than kogo_podatnika gives the spouse's view, while Person treats any value
    // other than kogo_malzonka as the taxpayer. The view belongs to the set and goes with it.
    TPodatnik* view = Kogo != kogo_podatnika ? FMalzonek.get() : FPodatnik.get();
    return static_cast<IPodatnik*>(view);
}

TIntfPtr<IVarFieldTree> TDataTransferSet::GetVarFieldTree() {
    auto* tree = new TVarFieldTree();
    // The tree gets its first reference before it is filled, so references taken and dropped
    // during Update cannot destroy it, and it is freed if Update throws.
    TIntfPtr<IVarFieldTree> result(static_cast<IVarFieldTree*>(tree));
    tree->Update(static_cast<ICustomDataTransferSet*>(this));
    return result;
}

namespace data_transfer_set_cpp {
// Emptied boxes are as a new set has them: set by nobody (emptying outside a calculation counts as a
// person's write).
void ForgetWriters(TFormNode* pNode) {
    for (int i = 0; i < pNode->ChildCount(); ++i)
        ForgetWriters(pNode->GetChilds(i));
    // Emptiness is asked for without calculation, so that the walk does not start one. A box that
    // still has a value keeps its writer.
    if (TPoleFormularza* box = AsPoleFormularza(pNode); box && box->GetIsEmptyWithoutCalculation())
        box->SetLastUpdateBy(lubUndefined);
}
} // namespace data_transfer_set_cpp

void TDataTransferSet::DeepEmpty() {
    if (!FZestaw) return;
    // Must come before ForgetWriters, which looks only for boxes that are already empty.
    FZestaw->SetDeepEmpty(true);
    data_transfer_set_cpp::ForgetWriters(FZestaw);
    // What is read in next is calculated afresh, as after opening a file: a box whose value the emptying
    // did not change would keep what the later state made of it.
    FZestaw->InvalidateBranch();
}

bool TDataTransferSet::GetKalkulatorHPN() {
    // Read from the copy on the form set and not from the returns, so it answers also when no
    // return exists.
    return FZestaw && FZestaw->Mirror_Kalkulator_HPN;
}

void TDataTransferSet::SetKalkulatorHPN(bool Value) {
    if (!FZestaw || Value == GetKalkulatorHPN()) return;
    // Reaches only returns that already have a wrapper; asking through PITSkala creates none. In a
    // joint settlement the spouse's slot is normally empty.
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
        if (TDataTransferPITSkala* wrapper = PITSkala(kogo))
            if (auto* model = dynamic_cast<TPITSkala*>(wrapper->Form())) model->SetKalkulatorHPN(Value);
    // The form set and its settings each keep a copy. Both are written here and have to stay
    // equal, as GetKalkulatorHPN reads only the first.
    FZestaw->Mirror_Kalkulator_HPN = Value;
    FZestaw->PITSettings()->SetMirror_Kalkulator_HPN(Value);
}

// ---------------------------------------------------------------- calculation

void TDataTransferSet::Calculate() {
    // A call made from within a calculation returns at once; without this, a form that asks the
    // set to calculate would recurse without end.
    if (FCalculateLock) return;
    data_transfer_set_cpp::TCalculateLock lock(FCalculateLock);
    // Works on a copy because a calculation may add or remove wrappers. The search before each
    // call skips those removed meanwhile, whose pointers may be dead; those added meanwhile wait
    // for the next call.
    const std::vector<TDataTransferForm*> forms = FForms;
    for (TDataTransferForm* form : forms)
        if (std::find(FForms.begin(), FForms.end(), form) != FForms.end()) form->Calculate();
    if (GetLoadingData() && FZestaw) FZestaw->InvalidateBranch();
    RoutePendingChanges();
}

void TDataTransferSet::CalculateAllNext() {
    // Calculates nothing now: it only marks the branch, so that the values are worked out anew at
    // the next calculation.
    if (!FZestaw) return;
    FZestaw->ForgetSumsWithoutDescription();
    FZestaw->InvalidateBranch();
}

TDataTransferForm* TDataTransferSet::WrapperOfModel(TFormNode* pModel) const {
    // pModel must not be null, since a wrapper made without a model could then match.
    for (TDataTransferForm* form : FForms)
        if (form->Form() == pModel) return form;
    return nullptr;
}

void TDataTransferSet::RoutePendingChanges() {
    if (!FZestaw) return;
    // The form set names the forms that have changes, and each form then names its own changed
    // nodes. A form without a wrapper is passed over, as nobody is there to be told.
    while (TFormNode* node = FZestaw->GetNextModifedObject())
        if (node->HasNodeKind(nkFormularz))
            if (TDataTransferForm* wrapper = WrapperOfModel(static_cast<TFormularz*>(node)))
                RouteFormChanges(static_cast<TFormularz*>(node), wrapper);
}

// Empties one form's queue. A changed box becomes a calculated item of its wrapper; a changed
// sub-form is handled by a recursive call with its own wrapper, so an item is reported by the form
// it belongs to.
void TDataTransferSet::RouteFormChanges(TFormularz* pModel, TDataTransferForm* pForm) {
    while (TFormNode* node = pModel->GetNextModifedObject()) {
        if (node->HasNodeKind(nkFormularz)) {
            auto* sub = static_cast<TFormularz*>(node);
            TDataTransferForm* wrapper = WrapperOfModel(sub);
            // Annexes not found among the set's forms are looked for among the children of the
            // current wrapper. The first match ends the loop.
            for (int i = 0; !wrapper && i < pForm->ChildFormCount(); ++i)
                if (pForm->ChildForm(i)->Form() == sub) wrapper = pForm->ChildForm(i);
            if (wrapper) RouteFormChanges(sub, wrapper);
            continue;
        }
        // Boxes are matched to items by node ID; a box that no field map bound has no item and its
        // change ends here.
        if (TDataTransferItem* item = pForm->FindItemByNodeIDObj(node->ID())) pForm->AddCalcItem(item);
    }
}

// ---------------------------------------------------------------- getters

TDataTransferPITSkala* TDataTransferSet::PITSkala(TKogoDanePIT Kogo) const {
    return dynamic_cast<TDataTransferPITSkala*>(FPITSkala.Items[data_transfer_set_cpp::Person(Kogo)]);
}

TDataTransferPIT28* TDataTransferSet::PIT28Form(TKogoDanePIT Kogo) const {
    return dynamic_cast<TDataTransferPIT28*>(FPIT28.Items[data_transfer_set_cpp::Person(Kogo)]);
}

TDataTransferForm_* TDataTransferSet::GetSingle(TSingle& pStore, TKogoDanePIT pKogo, bool pCreateNew,
                                                const QString& pClass, const TMaker& pMake,
                                                const std::function<void(TFormularz*)>& pBeforeInit,
                                                const std::function<void(TFormularz*)>& pBeforeMap,
                                                const QString& pMap) {
    // Common path for forms of which each person has at most one. An existing wrapper is returned
    // unchanged even with pCreateNew, so the callbacks and the map run once in its life.
    const int p = data_transfer_set_cpp::Person(pKogo);
    if (!FZestaw) {
        if (pStore.Items[p]) DropWrapper(pStore.Items[p]);
        return nullptr;
    }
    if (pCreateNew && !pStore.Items[p]) {
        TFormularz* model = FZestaw->AddForm(pClass, KogoToKogoDane(pKogo));
        TDataTransferForm_* wrapper = pMake(this, 0, model);
        // This is the store's reference, the one RemoveChildForm gives back when the wrapper
        // leaves its slot.
        wrapper->_AddRef();
        // Stored before the initial values and the map run, so that a nested request for the same
        // form finds this wrapper and does not create a second.
        pStore.Items[p] = wrapper;
        // The order is fixed: pBeforeInit, initial values, pBeforeMap, field map. A choice made in
        // pBeforeInit is there when the initial values are set; one made in pBeforeMap comes after
        // them and cannot be overwritten by them.
        if (model && pBeforeInit) pBeforeInit(model);
        wrapper->SetToInitValues(true);
        if (model) {
            if (pBeforeMap) pBeforeMap(model);
            RunFieldMap(pMap, model, wrapper);
        }
    }
    return pStore.Items[p];
}

TDataTransferForm_* TDataTransferSet::GetListed(TList& pList, TKogoDanePIT pKogo, int pIndex, bool pCreateNew,
                                                const QString& pClass, const TMaker& pMake, TRyco_2022 pKind,
                                                bool pSetKind, const QString& pVersion, const QString& pMap) {
    if (!FZestaw) return nullptr;
    if (pCreateNew && pIndex >= 0) {
        // Fills the list up to the index asked for: with an empty list, index 2 creates forms 0, 1
        // and 2, each initialised and mapped, and returns the last. A large index therefore
        // creates many forms.
        while (static_cast<int>(pList.size()) <= pIndex) {
            // An empty class name asks for a wrapper without a model form. Such wrappers are all
            // made with index 0, the others with their place in the list.
            TFormularz* model = pClass.isEmpty() ? nullptr : FZestaw->AddForm(pClass, KogoToKogoDane(pKogo));
            const bool modelless = pClass.isEmpty();
            TDataTransferForm_* wrapper = pMake(this, modelless ? 0 : static_cast<int>(pList.size()), model);
            wrapper->_AddRef();
            if (pSetKind) wrapper->SetPIT(pKind);
            // Set before the initial values and the field map, so that both work on the right
            // version of the form.
            if (model && !pVersion.isEmpty()) model->SetVersion(pVersion);
            pList.push_back(wrapper);
            wrapper->SetToInitValues(true);
            // A wrapper meant to have no model still gets its map, run with null. One whose model
            // could not be created gets none.
            if (model || modelless) RunFieldMap(pMap, model, wrapper);
        }
    }
    return pIndex >= 0 && pIndex < static_cast<int>(pList.size()) ? pList[size_t(pIndex)] : nullptr;
}

namespace data_transfer_set_cpp {
// The object comes back with no reference taken; the caller must add one at once.
template <class T> std::function<TDataTransferForm_*(TDataTransferSet*, int, TFormularz*)> Maker() {
    return [](TDataTransferSet* pSet, int pIndex, TFormularz* pModel) -> TDataTransferForm_* {
        return new T(pSet, pIndex, pModel);
    };
}
} // namespace data_transfer_set_cpp

TIntfPtr<IDataTransferPITSkala> TDataTransferSet::GetPITSkala(TKogoDanePIT Kogo, bool CreateNew,
                                                              TRodzajPowiazan RodzajPowiazan) {
    using namespace data_transfer_set_cpp;
    const int p = Person(Kogo);
    TDataTransferForm_*& slot = FPITSkala.Items[p];
    const bool osobno = FZestaw && FZestaw->RodzajRozliczeniaBox() &&
                        Selected(FZestaw->RodzajRozliczeniaBox()->RozliczenieMalzonkowOsobno);
    // The spouse has a separate return only when the couple settles separately. In any other kind
    // a wrapper left in the spouse's slot is dropped and nothing is returned, even with CreateNew.
    if (!FZestaw || (p == 1 && !osobno)) {
        if (slot) DropWrapper(slot);
        return {};
    }
    // Gives the wrapper the kind asked for and tells whether anything changed. With pCompare false
    // the kind is written even if it seems to be right already, which a new wrapper needs.
    // rp_Default changes nothing.
    auto choose = [&](TDataTransferPITSkala* pWrapper, bool pCompare) {
        bool changed = false;
        auto* model = dynamic_cast<TPITSkala*>(pWrapper->Form());
        if (RodzajPowiazan == rp_PIT36 || RodzajPowiazan == rp_PIT36S) {
            if (!pCompare || pWrapper->GetCzyJestem() != jestem_PIT36) {
                pWrapper->SetCzyJestem(jestem_PIT36);
                if (model)
                    (RodzajPowiazan == rp_PIT36
                         ? static_cast<TEnumItem*>(model->PITSkala_CzymJestemDlaPIT36->JestemPIT36)
                         : model->PITSkala_CzymJestemDlaPIT36->JestemPIT36S)
                        ->SetValue(true);
                changed = true;
            }
        } else if (RodzajPowiazan == rp_PIT37) {
            if (!pCompare || pWrapper->GetCzyJestem() != jestem_PIT37) {
                pWrapper->SetCzyJestem(jestem_PIT37);
                changed = true;
            }
        }
        return changed;
    };
    if (CreateNew) {
        if (auto* wrapper = dynamic_cast<TDataTransferPITSkala*>(slot)) {
            // The old kind and the amounts per column are read now, because choose below switches
            // the return and the old state is then lost. The amounts are needed only when a joint
            // PIT-36 becomes a PIT-37.
            const TDataTransfer_CzymJestem byl = wrapper->GetCzyJestem();
            auto* przed = dynamic_cast<TPITSkala*>(wrapper->Form());
            const skala_one_box::TKwotyKolumn kolumny = przed && byl == jestem_PIT36 &&
                                                                RodzajPowiazan == rp_PIT37 &&
                                                                GetRodzajRozliczenia() == rrMalzonkowRazem
                                                            ? skala_one_box::KwotyKolumn(przed)
                                                            : skala_one_box::TKwotyKolumn();
            if (choose(wrapper, true)) {
                // A joint PIT-37 reads the couple's housing amounts from one box, a PIT-36 from each
                // person's own.
                const TDataTransfer_CzymJestem jest = wrapper->GetCzyJestem();
                auto* model = dynamic_cast<TPITSkala*>(wrapper->Form());
                std::vector<skala_one_box::TWpisanaNaWspolnym> wpisane;
                if (model && GetRodzajRozliczenia() == rrMalzonkowRazem) {
                    if (byl == jestem_PIT36 && jest == jestem_PIT37)
                        skala_one_box::ZlaczKolumny(model, kolumny);
                    if (byl == jestem_PIT37 && jest == jestem_PIT36)
                        wpisane = skala_one_box::RozdzielKolumny(model);
                }
                // The items follow the kind of return, so they are registered again, reset and
                // mapped anew. The notes come after this because FindItemByPF has to find the new
                // items.
                wrapper->ReRegister();
                wrapper->SetToInitValues(true);
                if (TFormularz* model = wrapper->Form()) FillDataTransferPITSkala(model, wrapper);
                // The taxpayer's column says what it took of what was typed on the one box.
                for (const skala_one_box::TWpisanaNaWspolnym& w : wpisane)
                    if (TDataTransferItem* item = wrapper->FindItemByPF(w.Pole))
                        item->SetNote(skala_one_box::NotatkaWpisanej(
                            CurrToStrF(w.Kwota, ffNumber, 2, CalcFormatSettings()), item->GetUserSymbol(),
                            false));
            }
        } else {
            // A new return: the class of wrapper is fixed here, as only rp_PIT36S gets
            // TDataTransferPITSkalaS. The slot is filled and the kind chosen before the initial
            // values and the map, which depend on them.
            TFormularz* model = FZestaw->AddForm(QStringLiteral("TPITSkala"), KogoToKogoDane(Kogo));
            TDataTransferPITSkala* created = RodzajPowiazan == rp_PIT36S
                                                 ? new TDataTransferPITSkalaS(this, 0, model)
                                                 : new TDataTransferPITSkala(this, 0, model);
            created->_AddRef();
            slot = created;
            choose(created, false);
            created->SetToInitValues(true);
            if (model) FillDataTransferPITSkala(model, created);
        }
        return As<IDataTransferPITSkala>(slot);
    }
    auto* wrapper = dynamic_cast<TDataTransferPITSkala*>(slot);
    // Without CreateNew this is a plain question and changes nothing. A wrapper of another kind is
    // not returned: with a PIT-36 in the slot, rp_PIT37 gives null, while rp_Default gives the
    // wrapper whatever its kind.
    if (!wrapper) return {};
    const TDataTransfer_CzymJestem kind = wrapper->GetCzyJestem();
    switch (RodzajPowiazan) {
    case rp_Default:
        return As<IDataTransferPITSkala>(wrapper);
    case rp_PIT36:
        return kind == jestem_PIT36 && !wrapper->GetSTypeFormul() ? As<IDataTransferPITSkala>(wrapper)
                                                                  : nullptr;
    case rp_PIT36S:
        return kind == jestem_PIT36 && wrapper->GetSTypeFormul() ? As<IDataTransferPITSkala>(wrapper)
                                                                 : nullptr;
    case rp_PIT37:
        return kind == jestem_PIT37 ? As<IDataTransferPITSkala>(wrapper) : nullptr;
    }
    return {};
}

namespace data_transfer_set_cpp {
// The model's option of the class found under the form (the variant choices of the returns).
void SelectOption(TFormularz* pModel, const QString& pClass) {
    // Walks the tree depth first with its own stack; children are pushed last to first, so the
    // first child is looked at first. The search stops at the first node of the class, and no
    // match leaves the model as it is.
    std::vector<TFormNode*> stack{pModel};
    while (!stack.empty()) {
        TFormNode* n = stack.back();
        stack.pop_back();
        if (n != pModel && n->ClassName() == pClass) {
            if (auto* option = dynamic_cast<TEnumItem*>(n)) option->Check();
            return;
        }
        for (int i = n->ChildCount() - 1; i >= 0; --i)
            stack.push_back(n->GetChilds(i));
    }
}
} // namespace data_transfer_set_cpp

// Builds a getter for one form per person on top of GetSingle. The option, if named, is selected
// after the initial values and just before the map, so the map sees the right variant.
#define RYCO_SET_SINGLE(Getter, Intf, Store, Class, Wrapper, Option, Map)                                    \
    TIntfPtr<Intf> TDataTransferSet::Getter(TKogoDanePIT Kogo, bool CreateNew) {                             \
        using namespace data_transfer_set_cpp;                                                               \
        const QString option = QStringLiteral(Option);                                                       \
        return As<Intf>(GetSingle(                                                                           \
            Store, Kogo, CreateNew, QStringLiteral(Class), Maker<Wrapper>(), nullptr,                        \
            [option](TFormularz* m) {                                                                        \
                if (!option.isEmpty()) SelectOption(m, option);                                              \
            },                                                                                               \
            QStringLiteral(Map)));                                                                           \
    }
// PIT36L and PIT36LS use the same model class and the same map. Separate stores and the option
// selected in the model keep them apart, so a person can have both.
RYCO_SET_SINGLE(GetPIT36L, IDataTransferPIT36L, FPIT36L, "TPIT36L", TDataTransferPIT36L,
                "TPIT36L_JestemPIT36L", "FillDataTransferPIT36LOrLS")
RYCO_SET_SINGLE(GetPIT36LS, IDataTransferPIT36L, FPIT36LS, "TPIT36L", TDataTransferPIT36LS,
                "TPIT36L_JestemPIT36LS", "FillDataTransferPIT36LOrLS")
RYCO_SET_SINGLE(GetPIT38, IDataTransferPIT38, FPIT38, "TPIT38", TDataTransferPIT38, "",
                "FillDataTransferPIT38")
RYCO_SET_SINGLE(GetPIT39, IDataTransferPIT39, FPIT39, "TPIT39", TDataTransferPIT39, "",
                "FillDataTransferPIT39")
RYCO_SET_SINGLE(GetPIT16A, IDataTransferPIT16A, FPIT16A, "TPIT16A", TDataTransferPIT16A, "",
                "FillDataTransferPIT16A")
RYCO_SET_SINGLE(GetZAP3, IDataTransferZAP3, FZAP3, "TZAP3", TDataTransferZAP3, "", "FillDataTransferZAP3")
RYCO_SET_SINGLE(GetNIP7, IDataTransferNIP7, FNIP7, "TNIP7", TDataTransferNIP7, "", "FillDataTransferNIP7")
RYCO_SET_SINGLE(GetPITCSR, IDataTransferPITCSR, FPITCSR, "TPITCSR", TDataTransferPITCSR, "",
                "FillDataTransferPITCSR")
RYCO_SET_SINGLE(GetPITRB, IDataTransferPITRB, FPITRB, "TPITRB", TDataTransferPITRB, "",
                "FillDataTransferPITRB")
#undef RYCO_SET_SINGLE

namespace data_transfer_set_cpp {
// The variant of the PIT-28 model, chosen before its map runs.
std::function<void(TFormularz*)> PIT28Variant(bool pS) {
    // pS is captured by value, since the function returned is run after this call has ended. A
    // model of another class, or one without the choice, is left alone.
    return [pS](TFormularz* pModel) {
        auto* pit28 = dynamic_cast<Ex2022::uPIT28::TPIT28*>(pModel);
        if (!pit28 || !pit28->CzymJestem) return;
        if (TEnumItem* option = pS ? pit28->CzymJestem->PIT28S : pit28->CzymJestem->PIT28)
            option->SetValue(true);
    };
}
} // namespace data_transfer_set_cpp

TIntfPtr<IDataTransferPIT28> TDataTransferSet::GetPIT28(TKogoDanePIT Kogo, bool CreateNew) {
    using namespace data_transfer_set_cpp;
    return As<IDataTransferPIT28>(GetSingle(FPIT28, Kogo, CreateNew, QStringLiteral("TPIT28"),
                                            Maker<TDataTransferPIT28>(), nullptr, PIT28Variant(false),
                                            QStringLiteral("FillDataTransferPIT28OrS")));
}

TIntfPtr<IDataTransferPIT28> TDataTransferSet::GetPIT28S(TKogoDanePIT Kogo, bool CreateNew) {
    using namespace data_transfer_set_cpp;
    // The same model class and map as in GetPIT28, with a store of its own, so both variants can
    // exist side by side.
    return As<IDataTransferPIT28>(GetSingle(FPIT28S, Kogo, CreateNew, QStringLiteral("TPIT28"),
                                            Maker<TDataTransferPIT28S>(), nullptr, PIT28Variant(true),
                                            QStringLiteral("FillDataTransferPIT28OrS")));
}

TIntfPtr<IDataTransferPITDZ> TDataTransferSet::GetPITDZ(TKogoDanePIT Kogo, bool CreateNew) {
    using namespace data_transfer_set_cpp;
    return As<IDataTransferPITDZ>(GetSingle(
        FPITDZ, Kogo, CreateNew, QStringLiteral("TPITDZ"), Maker<TDataTransferPITDZ>(),
        [](TFormularz* m) {
            // Chosen before the initial values are set, unlike the variants of the other single
            // forms, which are chosen just before the map.
            if (auto* dz = dynamic_cast<TPITDZ*>(m); dz && dz->PITDZGlow) dz->PITDZGlow->Check();
        },
        nullptr, QStringLiteral("FillDataTransferPITDZOrZal")));
}

// Builds a getter for numbered forms, with a list for each person. Kind is used only where SetKind
// is true, and an empty Version leaves the model's own. GetPIT11_28 and GetPIT11_29 differ just in
// list and version, so index 0 of one is not index 0 of the other.
#define RYCO_SET_LIST(Getter, Intf, Store, Class, Wrapper, Kind, SetKind, Version, Map)                      \
    TIntfPtr<Intf> TDataTransferSet::Getter(TKogoDanePIT Kogo, int Index, bool CreateNew) {                  \
        using namespace data_transfer_set_cpp;                                                               \
        return As<Intf>(GetListed(PersonList(Store, Kogo), Kogo, Index, CreateNew, QStringLiteral(Class),    \
                                  Maker<Wrapper>(), Kind, SetKind, QStringLiteral(Version),                  \
                                  QStringLiteral(Map)));                                                     \
    }
RYCO_SET_LIST(GetDSF1, IDataTransferDSF1, FDSF1, "TDSF1", TDataTransferDSF1, DSF1, false, "",
              "FillDataTransferDSF1")
RYCO_SET_LIST(GetAPAP, IDataTransferAPAP, FAPAP, "TAPAP", TDataTransferAPAP, APAP, false, "",
              "FillDataTransferAPAPOrZal")
RYCO_SET_LIST(GetPITCFC, IDataTransferPITCFC, FPITCFC, "TPITCFC", TDataTransferPITCFC, PITCFC, false, "",
              "FillDataTransferPITCFC")
RYCO_SET_LIST(GetPITOP, IDataTransferPITOP, FPITOP, "TPITOP", TDataTransferPITOP, PITOP, false, "",
              "FillDataTransferPITOP")
RYCO_SET_LIST(GetPIT11_28, IDataTransferPIT11, FPIT11_28, "TPIT11", TDataTransferPIT11, PIT11_26, true, "28",
              "FillDataTransferPIT11")
RYCO_SET_LIST(GetPIT11_29, IDataTransferPIT11, FPIT11_29, "TPIT11", TDataTransferPIT11, PIT11_26, true, "29",
              "FillDataTransferPIT11")
RYCO_SET_LIST(GetPITR_21, IDataTransferPITR, FPITR_21, "TPITR", TDataTransferPITR, PITR_21, true, "20",
              "FillDataTransferPITR")
RYCO_SET_LIST(GetPIT40A11A, IDataTransferPIT40A11A, FPIT40A11A, "TPIT40A11A", TDataTransferPIT40A11A,
              PIT40A11A_21, true, "21", "FillDataTransferPIT40A11A")
RYCO_SET_LIST(GetPIT8C, IDataTransferPIT8C, FPIT8C_10, "TPIT8C", TDataTransferPIT8C, PIT8C_10, true, "10",
              "FillDataTransferPIT8C")
#undef RYCO_SET_LIST

TIntfPtr<IDataTransferUPOA> TDataTransferSet::GetUPOA(int Index, bool CreateNew) {
    using namespace data_transfer_set_cpp;
    // One list for the whole set, of wrappers without a model. The person passed has no effect,
    // since GetListed uses it only when it adds a model form.
    return As<IDataTransferUPOA>(GetListed(FUPOA, kogo_podatnika, Index, CreateNew, QString(),
                                           Maker<TDataTransferUPOA>(), UPO, false, QString(),
                                           QStringLiteral("FillDataTransferUPOA")));
}

TIntfPtr<IDataTransferPITOPBIS> TDataTransferSet::GetPITOPBIS(int Index, bool CreateNew) {
    using namespace data_transfer_set_cpp;
    return As<IDataTransferPITOPBIS>(GetListed(FPITOPBIS, kogo_podatnika, Index, CreateNew, QString(),
                                               Maker<TDataTransferPITOPBIS>(), PITOPBIS, false, QString(),
                                               QStringLiteral("FillDataTransferPITOPBIS")));
}

TIntfPtr<IDataTransferForm> TDataTransferSet::GetPIT(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                                     bool CreateNew) {
    // Each getter returns a different interface, so the helper is generic and brings them all to
    // the common one, passing an empty pointer through.
    auto form = [](auto p) -> TIntfPtr<IDataTransferForm> {
        return p ? TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(p.Get())) : nullptr;
    };
    switch (Kind) {
    case PIT37:
    case PIT36: {
        if (Index != 0) return {};
        // In a joint settlement the couple has one return, kept in the taxpayer's slot. Without
        // this a request for the spouse would reach GetPITSkala as the spouse and get nothing.
        const TKogoDanePIT kogo = GetRodzajRozliczenia() == rrMalzonkowRazem ? kogo_podatnika : Kogo;
        return form(GetPITSkala(kogo, CreateNew, Kind == PIT37 ? rp_PIT37 : rp_PIT36));
    }
    case PIT36L:
        // This and the other kinds with one form per person accept index 0 only; another index
        // gives null before the getter runs, so nothing is created.
        return Index == 0 ? form(GetPIT36L(Kogo, CreateNew)) : nullptr;
    case PIT38:
        return Index == 0 ? form(GetPIT38(Kogo, CreateNew)) : nullptr;
    case PIT39:
        return Index == 0 ? form(GetPIT39(Kogo, CreateNew)) : nullptr;
    case PIT28:
        return Index == 0 ? form(GetPIT28(Kogo, CreateNew)) : nullptr;
    case PIT16A:
        return Index == 0 ? form(GetPIT16A(Kogo, CreateNew)) : nullptr;
    case PITCFC:
        // Index is a place in the person's list here, and with CreateNew the list grows up to it.
        return Index >= 0 ? form(GetPITCFC(Kogo, Index, CreateNew)) : nullptr;
    case PITDZ:
        // Index plays no part in this case: 0 and 3 give the same form.
        return form(GetPITDZ(Kogo, CreateNew));
    default:
        // A kind without a case above gives an empty pointer even with CreateNew; PIT-11 forms,
        // for instance, are reached through their own getters.
        return {};
    }
}
