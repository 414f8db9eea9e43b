/*
 * Ties the data-transfer view of a tax return to its calculation model: a return wrapper keeps
 * lists of annex wrappers beside the model's own lists. A request such as GetPIT passes the
 * routing checks and ends in GetAnnex, which grows model and view together and calls hooks that
 * tie PIT/2K to PIT/D and PIT/Z to PIT/B. RemoveAnnex undoes this with hooks of its own, while
 * DropAnnexList and DetachAnnexes call none. The constructors register the lists, and the models
 * behind them are looked up when needed. Registration order matters, since clearing starts at the
 * last list.
 */
#include "transfer/year/year_wrappers.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/annexes/uspw.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito_list.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/field_map_family.h"
#include "transfer/year/symbol_registry.h"

#include <algorithm>
#include <deque>

namespace year_wrappers_cpp {

// The interface that tells a kind, in kind order (none where the kind has no wrapper of its own).
const QUuid* KindInterface(int pKind) {
    // The function hands out addresses, so this id has to be static: a plain local would be gone
    // by the time the caller reads it.
    static const QUuid pit28a = QUuid::fromString(u"{4E6E6A56-C9E8-4419-A8FE-AD306462B9CC}");
    // Several kinds share one interface, and TDataTransferForm_::IPIT takes the lowest kind whose
    // interface answers. A wrapper that answers IDataTransferPIT36L is therefore taken for PIT36L
    // (3) and not for PIT36LS (4), unless its class overrides IPIT. Kinds that fall to the default
    // are passed over in that search.
    switch (pKind) {
    case PIT37:
    case PIT36:
    case PIT36S:
        return &IDataTransferPITSkala::IID;
    case PIT36L:
    case PIT36LS:
        return &IDataTransferPIT36L::IID;
    case PIT38:
        return &IDataTransferPIT38::IID;
    case PIT39:
        return &IDataTransferPIT39::IID;
    case PIT28:
    case PIT28S:
        return &IDataTransferPIT28::IID;
    case PIT16A:
        return &IDataTransferPIT16A::IID;
    case PITCFC:
        return &IDataTransferPITCFC::IID;
    case ZAP3:
        return &IDataTransferZAP3::IID;
    case NIP7:
        return &IDataTransferNIP7::IID;
    case NIP7B2_5:
        return &IDataTransferNIP7IdZagr::IID;
    case NIP7C3_5:
        return &IDataTransferNIP7AdrDzial::IID;
    case NIP7D2_5:
        return &IDataTransferNIP7RachDzial::IID;
    case PITMIT:
        return &IDataTransferPITMIT::IID;
    case PITNZI:
        return &IDataTransferPITNZI::IID;
    case PITPM:
        return &IDataTransferPITPM::IID;
    case PITIP:
        return &IDataTransferPITIP::IID;
    case PITSE:
        return &IDataTransferPITSE::IID;
    case PITWZ:
        return &IDataTransferPITWZ::IID;
    case PITCFI:
        return &IDataTransferPITCFI::IID;
    case PITO:
        return &IDataTransferPITO::IID;
    case PITB:
        return &IDataTransferPITB::IID;
    case PITD:
        return &IDataTransferPITD::IID;
    case PITDS:
        return &IDataTransferPITDS::IID;
    case PITBR:
        return &IDataTransferPITBR::IID;
    case PIT2K:
        return &IDataTransferPIT2K::IID;
    case PITZ:
        return &IDataTransferPITZ::IID;
    case PITZG:
        return &IDataTransferPITZG::IID;
    case PITM:
        return &IDataTransferPITM::IID;
    case PIT28A:
        return &pit28a;
    case PIT28B:
        return &IDataTransferPIT28B::IID;
    case ORDZU:
        return &IDataTransferORDZU::IID;
    case PITWZR:
        return &IDataTransferPITWZR::IID;
    case SSEA:
        return &IDataTransferSSEA::IID;
    case SSERA:
        return &IDataTransferSSERA::IID;
    case SSER:
        return &IDataTransferSSER::IID;
    case DSF1:
        return &IDataTransferDSF1::IID;
    case APAP:
        return &IDataTransferAPAP::IID;
    case USPW1:
    case USPW2:
        return &IDataTransferUSPW::IID;
    case UPO:
        return &IDataTransferUPOA::IID;
    case PIT40A11A_18:
    case PIT40A11A_19:
    case PIT40A11A_20:
        return &IDataTransferPIT40A11A::IID;
    case PIT8C:
    case PIT8C_11:
        return &IDataTransferPIT8C::IID;
    case PITOP:
        return &IDataTransferPITOP::IID;
    case PITOPBIS:
        return &IDataTransferPITOPBIS::IID;
    case PITR_21:
        return &IDataTransferPITR::IID;
    case PIT11_25:
    case PIT11_26:
        return &IDataTransferPIT11::IID;
    case PITCSR:
        return &IDataTransferPITCSR::IID;
    case PITRB:
        return &IDataTransferPITRB::IID;
    default:
        return nullptr;
    }
}

// The first node of the class under the model (breadth first); none without model.
TFormNode* FindByClass(TFormNode* pRoot, const QString& pClass) {
    if (!pRoot) return nullptr;
    // With a queue the nearest node wins when the class occurs at several depths; nodes of the
    // same depth are tried in child order.
    std::deque<TFormNode*> queue{pRoot};
    while (!queue.empty()) {
        TFormNode* n = queue.front();
        queue.pop_front();
        // The root itself never counts as a match, only what lies under it.
        if (n != pRoot && n->ClassName() == pClass) return n;
        for (int i = 0; i < n->ChildCount(); ++i)
            queue.push_back(n->GetChilds(i));
    }
    return nullptr;
}

// A model list found by its class in the owner's model.
std::function<TFormulDataList*(TKogoDane)> ListByClass(TDataTransferForm_* pOwner, const QString& pClass) {
    // The search runs anew at each call, on the model the owner has at that moment, so no node
    // pointer is kept that could go stale. A missing model, a missing node or a node that is not a
    // TFormulDataList gives null. The person is ignored.
    return [pOwner, pClass](TKogoDane) {
        return dynamic_cast<TFormulDataList*>(FindByClass(pOwner->Form(), pClass));
    };
}

// Lets a TAnnexList build its annex without knowing the class. The new object is handed back as a
// raw pointer; GetAnnex takes the list's reference right after.
template <class T> std::function<TDataTransferForm_*(TDataTransferForm_*, int, TFormularz*)> Maker() {
    return [](TDataTransferForm_* pOwner, int pIndex, TFormularz* pModel) -> TDataTransferForm_* {
        return new T(pOwner, pIndex, pModel);
    };
}

// Called from the constructor of TDataTransferCommonOwner, so these lists stand before those a
// derived constructor adds, and ClearAnnexes reaches them last.
void AddCommonLists(TDataTransferForm_* pOwner, std::vector<TAnnexList>& pLists) {
    TAnnexList ordzu;
    ordzu.Kind = ORDZU;
    ordzu.ModelList = ListByClass(pOwner, QStringLiteral("TORDZUy"));
    ordzu.Make = Maker<TDataTransferORDZU>();
    ordzu.Map = QStringLiteral("FillDataTransferORDZU");
    pLists.push_back(ordzu);
    TAnnexList uspw;
    uspw.Kind = USPW1;
    uspw.ModelList = ListByClass(pOwner, QStringLiteral("TUSPWy"));
    uspw.Make = Maker<TDataTransferUSPW>();
    uspw.Map = QStringLiteral("FillDataTransferUSPW");
    pLists.push_back(uspw);
    // UPO gets no ModelList: GetAnnex then builds the annex with a null model, and RemoveAnnex has
    // no model item to take out.
    TAnnexList upo;
    upo.Kind = UPO;
    upo.Make = Maker<TDataTransferUPOA>();
    upo.Map = QStringLiteral("FillDataTransferUPOA");
    pLists.push_back(upo);
}

// Null when the model or the node is missing or the node is not a TEnumItem; the callers test for
// that.
TEnumItem* Option(TFormNode* pModel, const QString& pClass) {
    return dynamic_cast<TEnumItem*>(FindByClass(pModel, pClass));
}

// A missing option counts as not selected, so the variant getters fall back to their default
// instead of failing.
bool Selected(TEnumItem* pOption) {
    return pOption && pOption->GetValue();
}

// A new PIT/Z belongs to the owner's first PIT/B of the person (counted: the link keeps it).
void LinkPITZ(TDataTransferForm_* pOwner, TDataTransferForm_* pPITZ, TKogoDanePIT pKogo) {
    // GetAnnex is asked without CreateNew: the hook before the new PIT/Z has already made sure of
    // the PIT/B, and this step only looks it up. If none is found, the link stays empty.
    if (auto* pitz = dynamic_cast<TDataTransferPITZ*>(pPITZ))
        if (auto* pitb = dynamic_cast<TDataTransferPITB*>(pOwner->GetAnnex(PITB, pKogo, 0, false)))
            pitz->FPITB_DoTegoPITZ = static_cast<IDataTransferPITB*>(pitb);
}

// After a PIT/B left the person's list: its PIT/Zs lose the link and join the first PIT/B left.
void RelinkPITZ(TDataTransferForm_* pOwner, TDataTransferForm_* pRemoved, int pPerson) {
    // Runs from AfterRemoveAnnex, when pRemoved is out of the list but still holds the list's
    // reference, so its pointer can be compared here even after the links to it are reset.
    TAnnexList* pitz = pOwner->AnnexList(PITZ);
    TAnnexList* pitb = pOwner->AnnexList(PITB);
    if (!pitz || !pitb) return;
    // The link is an interface pointer and pRemoved a class pointer, and their addresses can
    // differ for the same object. Both are brought to TDataTransferForm* before the comparison.
    for (TDataTransferForm_* z : pitz->Items[pPerson])
        if (auto* link = dynamic_cast<TDataTransferPITZ*>(z);
            link && link->FPITB_DoTegoPITZ &&
            dynamic_cast<TDataTransferForm*>(link->FPITB_DoTegoPITZ.Get()) ==
                static_cast<TDataTransferForm*>(pRemoved))
            link->FPITB_DoTegoPITZ.Reset();
    // The removed PIT/B is gone from the list, so front() is one that stays. With PIT/Bs b0 and
    // b1, removing b0 moves its PIT/Zs to b1, while those already linked to b1 keep their link.
    // With no PIT/B left the PIT/Zs stay without a link.
    if (pitb->Items[pPerson].empty()) return;
    auto* first = dynamic_cast<TDataTransferPITB*>(pitb->Items[pPerson].front());
    // This pass takes up whatever PIT/Z of the person has no link, not only those reset above.
    for (TDataTransferForm_* z : pitz->Items[pPerson])
        if (auto* link = dynamic_cast<TDataTransferPITZ*>(z); link && !link->FPITB_DoTegoPITZ && first)
            link->FPITB_DoTegoPITZ = static_cast<IDataTransferPITB*>(first);
}

} // namespace year_wrappers_cpp

// The argument is the person index used in TAnnexList::Items: 0 for the taxpayer, 1 for the
// spouse. Other numbers give kdUndef, the value that lists not bound to a person receive too.
TKogoDane KogoToKogoDane(int pKogo) {
    switch (pKogo) {
    case 0:
        return kdPod;
    case 1:
        return kdMal;
    default:
        return kdUndef;
    }
}

// ---------------------------------------------------------------- TDataTransferForm_

TDataTransferForm_::TDataTransferForm_(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                       TFormularz* AFormularz)
    : TDataTransferFormV2(AParent, AIndex, AFormularz) {}

// The annexes must be let go here, while FAnnexes and the base's child list still exist.
// DetachAnnexes leaves the models' annexes in place; only the view is taken apart.
TDataTransferForm_::~TDataTransferForm_() {
    DetachAnnexes();
}

// The class tests its own interface first and passes other ids down to its base. A null Obj also
// goes to the base, so Answer is not called without a target.
int TDataTransferForm_::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IDataTransferForm_::IID)
        return Answer(static_cast<IDataTransferForm_*>(this), static_cast<TDataTransferForm*>(this), Obj);
    return TDataTransferFormV2::QueryInterface(IID, Obj);
}

// The registry takes the analytic first and the count second, the reverse of this method's
// parameters.
void TDataTransferForm_::AddSectionCountInfo(int SectionCount, const QString& AnalyticID) {
    SymbolRegistryAddSectionCount(AnalyticID, SectionCount);
}

// Finds the kind by asking the object for the kinds' interfaces in ascending order, and keeps the
// answer in FPIT and FIsPIT so that the search is done once. False means that no listed interface
// answered; that result is not kept, and the next call searches again.
bool TDataTransferForm_::IPIT(TRyco_2022& Kind) {
    if (FIsPIT) {
        Kind = FPIT;
        return true;
    }
    for (int k = 0; k < cRyco2022Count; ++k) {
        const QUuid* iid = year_wrappers_cpp::KindInterface(k);
        void* p = nullptr;
        if (!iid || QueryInterface(*iid, &p) != S_OK_INTF || !p) continue;
        // A successful QueryInterface leaves a counted reference behind. Only the fact of the
        // answer is wanted here, so the count is given back at once; otherwise the object would
        // not be freed.
        _Release();
        FPIT = static_cast<TRyco_2022>(k);
        FIsPIT = true;
        Kind = FPIT;
        return true;
    }
    return false;
}

// The caption comes from the form-name table when the kind is known. IPIT is virtual, so a PIT36LS
// wrapper gets the caption of its own record and not that of PIT36L.
QString TDataTransferForm_::GetShortCaption() {
    TRyco_2022 kind;
    if (IPIT(kind)) return FormulNameRecord(kind).Caption;
    return TDataTransferFormV2::GetShortCaption();
}

// Null when the form does not belong to a year set; the hooks that look at other returns test for
// this.
TDataTransferSet* TDataTransferForm_::YearSet() const {
    return dynamic_cast<TDataTransferSet*>(Zestaw());
}

// The reference points into FAnnexes and holds only until the next list is added, so use it at
// once, as the PIT APAP constructor does for KeepModel.
TAnnexList& TDataTransferForm_::AddAnnexList(
    TRyco_2022 Kind, bool PerPerson, bool PlaceIndex, std::function<TFormulDataList*(TKogoDane)> ModelList,
    std::function<TDataTransferForm_*(TDataTransferForm_*, int, TFormularz*)> Make, const QString& Map) {
    TAnnexList list;
    list.Kind = Kind;
    list.PerPerson = PerPerson;
    list.PlaceIndex = PlaceIndex;
    list.ModelList = std::move(ModelList);
    list.Make = std::move(Make);
    list.Map = Map;
    FAnnexes.push_back(std::move(list));
    return FAnnexes.back();
}

// Both US-PW kinds live in the one list registered as USPW1; which of the two an annex is, its
// model says. A null result means that this form does not take the kind.
TAnnexList* TDataTransferForm_::AnnexList(TRyco_2022 Kind) {
    if (Kind == USPW2) Kind = USPW1;
    for (TAnnexList& list : FAnnexes)
        if (list.Kind == Kind) return &list;
    return nullptr;
}

// Null when the list has no model side or the form has no model. The callers must tell the two
// apart where it matters: GetAnnex looks at List.ModelList itself first.
TFormulDataList* TDataTransferForm_::ModelListOf(TAnnexList& List, int Person) {
    if (!List.ModelList || !Form()) return nullptr;
    return List.ModelList(List.PerPerson ? KogoToKogoDane(Person) : kdUndef);
}

// Looks at the form's own lists only, not at the annexes of its annexes.
bool TDataTransferForm_::OwnsAnnex(const TDataTransferForm* Child) const {
    for (const TAnnexList& list : FAnnexes)
        for (const auto& items : list.Items)
            if (std::find(items.begin(), items.end(), Child) != items.end()) return true;
    return false;
}

// Returns the annex at Index, and with CreateNew first fills the list up to that place. The
// pointer is borrowed: the list holds the reference. Null comes back for a kind without a list,
// for a negative or too large Index, and when the model refused a new annex.
TDataTransferForm_* TDataTransferForm_::GetAnnex(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                                 bool CreateNew) {
    TAnnexList* list = AnnexList(Kind);
    if (!list) return nullptr;
    // In a list not bound to a person the entries stand under 0, whoever is asked for: a PIT/O
    // requested for the spouse of a PIT-37 is the same as the taxpayer's.
    const int person = list->PerPerson && Kogo == kogo_malzonka ? 1 : 0;
    if (CreateNew && Index >= 0) {
        // With an empty list and Index 2 the loop runs three times and fills places 0, 1 and 2, so
        // no gap arises. With Index 0 and one annex present it does not run at all.
        while (static_cast<int>(AnnexList(Kind)->Items[person].size()) <= Index) {
            // The hook may call GetAnnex itself, as for a PIT/Z that needs a PIT/B. It runs before
            // the model grows, so what the new annex depends on is there first.
            BeforeNewAnnex(list->Kind, person);
            list = AnnexList(Kind); // the hook may have grown other lists
            TFormularz* model = nullptr;
            // The model's item is made before the view's, because the wrapper is built around it.
            // A list that should have a model but finds none ends in the same break as a refusal;
            // a list without ModelList goes on with a null model.
            if (list->ModelList) {
                TFormulDataList* models = ModelListOf(*list, person);
                model = models ? dynamic_cast<TFormularz*>(models->AddItem()) : nullptr;
                // The model refuses the annex: the list does not grow.
                if (!model) break;
            }
            auto& items = list->Items[person];
            // PlaceIndex gives the annex its place in the list: the third PIT/B gets index 2. The
            // other lists give 0 to each annex.
            const int formIndex = list->PlaceIndex ? static_cast<int>(items.size()) : 0;
            TDataTransferForm_* annex = list->Make(this, formIndex, model);
            // This count is the list's own reference, given back in RemoveAnnex, DropAnnexList or
            // DetachAnnexes.
            annex->_AddRef();
            items.push_back(annex);
            // Set by GetUSPWForm for the length of one call, so that the annex is already marked
            // as US-PW2 when the initial values and the field map follow.
            if (FPendingUSPW2)
                if (auto* uspw = dynamic_cast<TDataTransferUSPW*>(annex)) uspw->SetCzyJestem(jestem_USPW2);
            // The annex is already in the list here, and the hook sets links and kinds before the
            // initial values and the field map, which come last. A new step that those two rely on
            // belongs in the hook.
            AfterNewAnnex(*list, annex, list->PerPerson ? KogoToKogoDane(person) : kdUndef);
            annex->SetToInitValues(true);
            RunFieldMap(list->Map, model, annex);
        }
    }
    const auto& items = list->Items[person];
    return Index >= 0 && Index < static_cast<int>(items.size()) ? items[size_t(Index)] : nullptr;
}

// Counts the wrappers of the view, not the items of the model. An unknown kind counts as 0.
int TDataTransferForm_::AnnexCount(TRyco_2022 Kind, TKogoDanePIT Kogo) {
    TAnnexList* list = AnnexList(Kind);
    if (!list) return 0;
    return static_cast<int>(list->Items[list->PerPerson && Kogo == kogo_malzonka ? 1 : 0].size());
}

// Takes one annex out of model and view. The view follows the model: only after the model has let
// its item go does the wrapper leave the list, lose its parent and its reference.
void TDataTransferForm_::RemoveAnnex(TAnnexList& List, int Person, TDataTransferForm_* Annex,
                                     bool RemoveModel) {
    // The kind is copied before the hook runs, so that the list can be found again by it
    // afterwards.
    const TRyco_2022 kind = List.Kind;
    BeforeRemoveAnnex(List, Annex);
    TAnnexList* list = AnnexList(kind); // the hook may have changed the lists
    auto& items = list->Items[Person];
    auto it = std::find(items.begin(), items.end(), Annex);
    // The hook may already have taken this annex out; then nothing is left to do, and its
    // reference is not given back twice.
    if (it == items.end()) return;
    // The model's item stays when the caller says so, when GetNoRemoveForms is set, when the list
    // has no model side, or when it is marked KeepModel. In these cases only the view shrinks.
    if (RemoveModel && !GetNoRemoveForms() && list->ModelList && !list->KeepModel)
        if (TFormulDataList* models = ModelListOf(*list, Person))
            if (TFormularz* model = Annex->Form())
                if (const int index = models->IndexOf(model); index >= 0 && !models->RemoveItem(index))
                    return; // the model keeps its annex (a PIT/D under a PIT/2K): so does the view
    items.erase(it);
    TDataTransferFormV2::RemoveChildForm(Annex);
    Annex->SetParent(nullptr);
    // The hook needs the annex out of the list but still alive: RelinkPITZ compares the links with
    // it. That is why the list's reference is given back only after this call.
    AfterRemoveAnnex(*list, Annex, Person);
    Annex->_Release();
}

// An annex of one of the lists goes the full way through RemoveAnnex, with its model item and the
// hooks. A child that is in none of them is left to the base class.
void TDataTransferForm_::RemoveChildForm(TDataTransferForm* Child) {
    for (TAnnexList& list : FAnnexes)
        for (int p = 0; p < 2; ++p) {
            auto& items = list.Items[p];
            if (std::find(items.begin(), items.end(), Child) != items.end()) {
                // Return at once: the removal changes the vector that items refers to, and the
                // hooks may change other lists.
                RemoveAnnex(list, p, static_cast<TDataTransferForm_*>(Child), true);
                return;
            }
        }
    TDataTransferFormV2::RemoveChildForm(Child);
}

// Empties one list for both persons without calling the removal hooks, so the caller has to keep
// the order between dependent kinds: DropPITDWithPIT2K drops the PIT/2Ks before the PIT/Ds.
void TDataTransferForm_::DropAnnexList(TRyco_2022 Kind) {
    TAnnexList* list = AnnexList(Kind);
    if (!list) return;
    for (int p = 0; p < 2; ++p) {
        std::vector<TDataTransferForm_*> items;
        // The list is emptied first, so AnnexCount already answers 0 and RemoveChildForm no longer
        // finds these annexes while they are being taken apart.
        items.swap(list->Items[p]);
        for (TDataTransferForm_* annex : items) {
            // The index is looked up afresh for each annex, because removing an item shifts the
            // places of those behind it.
            if (!GetNoRemoveForms() && list->ModelList)
                if (TFormulDataList* models = ModelListOf(*list, p))
                    if (TFormularz* model = annex->Form())
                        if (const int index = models->IndexOf(model); index >= 0) models->RemoveItem(index);
            TDataTransferFormV2::RemoveChildForm(annex);
            annex->SetParent(nullptr);
            annex->_Release();
        }
    }
}

// Removes annex by annex, last list first, and within a list the last entry first. The lists are
// searched again after each step, since the hooks can remove further annexes on the way.
void TDataTransferForm_::ClearAnnexes() {
    for (;;) {
        TAnnexList* last = nullptr;
        int person = 0;
        for (TAnnexList& list : FAnnexes)
            for (int p = 0; p < 2; ++p)
                if (!list.Items[p].empty()) {
                    // There is no break: a later hit overwrites an earlier one, so the last list
                    // that holds something wins, and in it the spouse (1) before the taxpayer (0).
                    last = &list;
                    person = p;
                }
        if (!last) break;
        TDataTransferForm_* annex = last->Items[person].back();
        // The annex's own annexes go first, such as the SSE-A lists under an SSER.
        annex->ClearAnnexes();
        RemoveAnnex(*last, person, annex, true);
    }
}

// Takes the view apart without touching the models and without the hooks. It is the way of the
// destructor, where the models' annexes are to stay.
void TDataTransferForm_::DetachAnnexes() {
    for (TAnnexList& list : FAnnexes)
        for (auto& items : list.Items) {
            // Swapped out first, so a call that comes back into this form during the loop finds
            // the list empty.
            std::vector<TDataTransferForm_*> taken;
            taken.swap(items);
            for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
                TDataTransferForm_* annex = *it;
                // Depth first: the annex lets its own annexes go before it loses its parent.
                annex->DetachAnnexes();
                TDataTransferFormV2::RemoveChildForm(annex);
                // Someone else may still hold a reference to the annex. Without this it would keep
                // pointing at an owner that is being destroyed.
                annex->SetParent(nullptr);
                annex->_Release();
            }
        }
}

// ---------------------------------------------------------------- TDataTransferPITForm

int TDataTransferPITForm::QueryInterface(const QUuid& IID, void** Obj) {
    // Adds IDataTransferPITForm in front of the base's answers.
    if (Obj && IID == IDataTransferPITForm::IID)
        return Answer(static_cast<IDataTransferPITForm*>(this), static_cast<TDataTransferForm*>(this), Obj);
    return TDataTransferForm_::QueryInterface(IID, Obj);
}

// The kinds that a return takes without naming a person. Derived returns add theirs and fall back
// to this list.
bool TDataTransferPITForm::RoutesWithoutKogo(TRyco_2022 Kind) const {
    return Kind == ORDZU || Kind == UPO || Kind == USPW1 || Kind == USPW2;
}

// Gets or makes a US-PW and settles which of the two it is. With CreateNew the annex takes the
// wanted kind; without it the kind works as a filter on the annex at Index.
TIntfPtr<IDataTransferForm> TDataTransferPITForm::GetUSPWForm(int Index, bool CreateNew,
                                                              TUSPRodzajPowiazan RodzajPowiazan) {
    // The flag carries the wanted kind into GetAnnex, which has no parameter for it. It holds for
    // each annex made in the call: asking for Index 1 of an empty list marks both new annexes as
    // US-PW2.
    FPendingUSPW2 = CreateNew && RodzajPowiazan == urpUsp2;
    TDataTransferForm_* annex = nullptr;
    // The flag is cleared on the way of an exception too; left set, it would mark a later US-PW of
    // another kind.
    try {
        annex = GetAnnex(USPW1, kogo_podatnika, Index, CreateNew);
    } catch (...) {
        FPendingUSPW2 = false;
        throw;
    }
    FPendingUSPW2 = false;
    auto* uspw = dynamic_cast<TDataTransferUSPW*>(annex);
    if (!uspw) return {};
    // This also reaches an annex that was there before the call: asking with CreateNew and urpUsp2
    // turns an existing US-PW1 into a US-PW2. With urpUspDefault it becomes a US-PW1.
    if (CreateNew) {
        uspw->SetCzyJestem(RodzajPowiazan == urpUsp2 ? jestem_USPW2 : jestem_USPW1);
        return static_cast<IDataTransferForm*>(uspw);
    }
    // Index counts through the common list, not through the annexes of one kind. If place 0 holds
    // a US-PW2, asking for place 0 with urpUsp1 gives nothing, and place 1 is not tried. With
    // urpUspDefault no filter applies.
    const TDataTransfer_CzyJestem kind = uspw->GetCzyJestem();
    if (RodzajPowiazan == urpUsp1 && kind != jestem_USPW1) return {};
    if (RodzajPowiazan == urpUsp2 && kind != jestem_USPW2) return {};
    return static_cast<IDataTransferForm*>(uspw);
}

TIntfPtr<IDataTransferUSPW> TDataTransferPITForm::USPWAs(int Index, bool CreateNew,
                                                         TUSPRodzajPowiazan RodzajPowiazan) {
    TIntfPtr<IDataTransferForm> form = GetUSPWForm(Index, CreateNew, RodzajPowiazan);
    // The cast goes across from one interface of the object to another, so it has to be a
    // dynamic_cast.
    return form ? TIntfPtr<IDataTransferUSPW>(dynamic_cast<IDataTransferUSPW*>(form.Get())) : nullptr;
}

// The way in for kinds without a person. Kinds that do not route this way, or for which the form
// has no list, give an empty pointer and create nothing.
TIntfPtr<IDataTransferForm> TDataTransferPITForm::GetPIT(TRyco_2022 Kind, int Index, bool CreateNew,
                                                         TUSPRodzajPowiazan RodzajPowiazan) {
    if (!RoutesWithoutKogo(Kind) || !AnnexList(Kind)) return {};
    // The kind itself does not choose between US-PW1 and US-PW2; RodzajPowiazan does.
    if (Kind == USPW1 || Kind == USPW2) return GetUSPWForm(Index, CreateNew, RodzajPowiazan);
    TDataTransferForm_* annex = GetAnnex(Kind, kogo_podatnika, Index, CreateNew);
    return annex ? static_cast<IDataTransferForm*>(annex) : nullptr;
}

// The way in for kinds bound to a person. If the kind does not route this way, a form that has at
// least one person-bound list passes the request on and drops Kogo: a PIT/D asked for the spouse
// of a PIT-37 lands in its common list. Other forms give an empty pointer.
TIntfPtr<IDataTransferForm> TDataTransferPITForm::GetPIT(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                                         bool CreateNew) {
    if (!RoutesWithKogo(Kind)) {
        // Only an owner of person-bound lists (the PIT-36/37) passes the other kinds on without person.
        const bool perPerson = std::any_of(FAnnexes.begin(), FAnnexes.end(),
                                           [](const TAnnexList& pList) { return pList.PerPerson; });
        return perPerson ? GetPIT(Kind, Index, CreateNew, urpUspDefault) : nullptr;
    }
    TDataTransferForm_* annex = GetAnnex(Kind, Kogo, Index, CreateNew);
    return annex ? static_cast<IDataTransferForm*>(annex) : nullptr;
}

// ---------------------------------------------------------------- US-PW and the receipt

TDataTransfer_CzyJestem TDataTransferUSPW::GetCzyJestem() {
    // Without a model, or with neither option selected, the answer is jestem_niewim. The first
    // option is asked first.
    auto* model = dynamic_cast<TUSPW*>(Form());
    if (!model || !model->CzymJestemUSPW) return jestem_niewim;
    if (year_wrappers_cpp::Selected(model->CzymJestemUSPW->USP1Item)) return jestem_USPW1;
    if (year_wrappers_cpp::Selected(model->CzymJestemUSPW->USP2Item)) return jestem_USPW2;
    return jestem_niewim;
}

void TDataTransferUSPW::SetCzyJestem(TDataTransfer_CzyJestem Value) {
    auto* model = dynamic_cast<TUSPW*>(Form());
    if (!model || !model->CzymJestemUSPW) return;
    // A value under 2 ticks the first option and 2 ticks the second; a greater one changes
    // nothing. A missing option is passed over.
    if (Value < 2 && model->CzymJestemUSPW->USP1Item)
        model->CzymJestemUSPW->USP1Item->Check();
    else if (Value == 2 && model->CzymJestemUSPW->USP2Item)
        model->CzymJestemUSPW->USP2Item->Check();
}

// ---------------------------------------------------------------- owners

TDataTransferCommonOwner::TDataTransferCommonOwner(UDataTransferImpl::TMainInterfacedObject* AParent,
                                                   int AIndex, TFormularz* AFormularz)
    : TDataTransferPITForm(AParent, AIndex, AFormularz) {
    // Only fills the list table. The lookups read Form() later, when an annex is asked for.
    year_wrappers_cpp::AddCommonLists(this, FAnnexes);
}

TDataTransferPIT11::TDataTransferPIT11(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                       TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    AddAnnexList(PITR_21, false, true, year_wrappers_cpp::ListByClass(this, QStringLiteral("TRycoR")),
                 year_wrappers_cpp::Maker<TDataTransferPITR>(), QStringLiteral("FillDataTransferPITR"));
}

// GetAnnex calls this before the initial values and the field map, so the PIT/R already has its
// kind and its model the version by then.
void TDataTransferPIT11::AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) {
    if (List.Kind == PITR_21) {
        Annex->SetPIT(PITR_21);
        if (TFormularz* model = Annex->Form()) model->SetVersion(QStringLiteral("20"));
    }
}

TDataTransferNIP7::TDataTransferNIP7(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                     TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    using namespace year_wrappers_cpp;
    // These three lists give their annexes index 0, whatever their place in the list.
    AddAnnexList(NIP7B2_5, false, false, ListByClass(this, QStringLiteral("TNIP7IdZagrList")),
                 Maker<TDataTransferNIP7IdZagr>(), QStringLiteral("FillDataTransferNIP7IdZagr"));
    AddAnnexList(NIP7C3_5, false, false, ListByClass(this, QStringLiteral("TNIP7AdrDzialList")),
                 Maker<TDataTransferNIP7AdrDzial>(), QStringLiteral("FillDataTransferNIP7AdrDzial"));
    AddAnnexList(NIP7D2_5, false, false, ListByClass(this, QStringLiteral("TNIP7RachDzialList")),
                 Maker<TDataTransferNIP7RachDzial>(), QStringLiteral("FillDataTransferNIP7RachDzial"));
}

TDataTransferAPAP::TDataTransferAPAP(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                     TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    // An APAP takes further APAPs as annexes, so the wrapper lists its own class. That does not
    // recurse: the constructor registers a list, and an annex is built only when one is asked for.
    // With KeepModel, RemoveAnnex takes the wrapper away and leaves the model's item.
    AddAnnexList(APAP, false, true, year_wrappers_cpp::ListByClass(this, QStringLiteral("TAPAPy")),
                 year_wrappers_cpp::Maker<TDataTransferAPAP>(), QStringLiteral("FillDataTransferAPAPOrZal"))
        .KeepModel = true;
}

TDataTransferPIT38::TDataTransferPIT38(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                       TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    AddAnnexList(PITZG, false, true, year_wrappers_cpp::ListByClass(this, QStringLiteral("TRycoZG")),
                 year_wrappers_cpp::Maker<TDataTransferPITZG>(), QStringLiteral("FillDataTransferPITZG"));
}

TDataTransferPIT39::TDataTransferPIT39(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                       TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    AddAnnexList(PITZG, false, true, year_wrappers_cpp::ListByClass(this, QStringLiteral("TRycoZG")),
                 year_wrappers_cpp::Maker<TDataTransferPITZG>(), QStringLiteral("FillDataTransferPITZG"));
}

TDataTransferPITCFC::TDataTransferPITCFC(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                         TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    AddAnnexList(PITCFI, false, true, year_wrappers_cpp::ListByClass(this, QStringLiteral("TPITCFIy")),
                 year_wrappers_cpp::Maker<TDataTransferPITCFI>(), QStringLiteral("FillDataTransferPITCFI"));
}

TDataTransferPITDZ::TDataTransferPITDZ(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                       TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    // Its kind has no interface of its own: references and JSON name it by its caption.
    SetFormSymbol(FormulNameRecord(PITDZ).Caption);
    // As with APAP, the form holds annexes of its own class, built on demand.
    AddAnnexList(PITDZ, false, true, year_wrappers_cpp::ListByClass(this, QStringLiteral("TPITDZy")),
                 year_wrappers_cpp::Maker<TDataTransferPITDZ>(),
                 QStringLiteral("FillDataTransferPITDZOrZal"));
}

TDataTransferSSER::TDataTransferSSER(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                     TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    using namespace year_wrappers_cpp;
    // SSEA is registered second, so ClearAnnexes empties it before SSERA.
    AddAnnexList(SSERA, false, true, ListByClass(this, QStringLiteral("TSSERAy")),
                 Maker<TDataTransferSSERA>(), QStringLiteral("FillDataTransferSSERA"));
    AddAnnexList(SSEA, false, true, ListByClass(this, QStringLiteral("TSSEAy")), Maker<TDataTransferSSEA>(),
                 QStringLiteral("FillDataTransferSSEA"));
}

namespace year_wrappers_cpp {
using Ex2022::uPIT36L::TPIT36L;

// A list of the PIT-36L model (none without model).
template <class TLista>
std::function<TFormulDataList*(TKogoDane)> PIT36LList(TDataTransferForm_* pOwner, TLista* TPIT36L::*pField) {
    // The field is given as a pointer to member and read at each call, so the list follows the
    // model that the owner has then. A form whose model is not a TPIT36L gives null.
    return [pOwner, pField](TKogoDane) -> TFormulDataList* {
        auto* pit36l = dynamic_cast<TPIT36L*>(pOwner->Form());
        return pit36l ? dynamic_cast<TFormulDataList*>(pit36l->*pField) : nullptr;
    };
}
} // namespace year_wrappers_cpp

TDataTransferPIT36L::TDataTransferPIT36L(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                         TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    using namespace year_wrappers_cpp;
    // PIT/B first: clearing goes last list first, so the annexes that need a PIT/B leave before it.
    AddAnnexList(PITB, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoB), Maker<TDataTransferPITB>(),
                 QStringLiteral("FillDataTransferPITB"));
    // The PIT/Z annexes carry no place index, unlike the other eleven kinds added here.
    AddAnnexList(PITZ, false, false, PIT36LList(this, &TPIT36L::PIT36L_RycoZ), Maker<TDataTransferPITZ>(),
                 QStringLiteral("FillDataTransferPITZ"));
    AddAnnexList(PITZG, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoZG), Maker<TDataTransferPITZG>(),
                 QStringLiteral("FillDataTransferPITZG"));
    AddAnnexList(PITO, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoO), Maker<TDataTransferPITO>(),
                 QStringLiteral("FillDataTransferPITO"));
    AddAnnexList(PITDS, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoDS), Maker<TDataTransferPITDS>(),
                 QStringLiteral("FillDataTransferPITDS"));
    AddAnnexList(PITBR, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoBR), Maker<TDataTransferPITBR>(),
                 QStringLiteral("FillDataTransferPITBR"));
    AddAnnexList(PITMIT, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoMIT),
                 Maker<TDataTransferPITMIT>(), QStringLiteral("FillDataTransferPITMIT"));
    AddAnnexList(PITNZI, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoNZI),
                 Maker<TDataTransferPITNZI>(), QStringLiteral("FillDataTransferPITNZI"));
    AddAnnexList(PITPM, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoPM), Maker<TDataTransferPITPM>(),
                 QStringLiteral("FillDataTransferPITPM"));
    AddAnnexList(PITIP, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoIP), Maker<TDataTransferPITIP>(),
                 QStringLiteral("FillDataTransferPITIP"));
    AddAnnexList(PITSE, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoSE), Maker<TDataTransferPITSE>(),
                 QStringLiteral("FillDataTransferPITSE"));
    AddAnnexList(PITWZ, false, true, PIT36LList(this, &TPIT36L::PIT36L_RycoWZ), Maker<TDataTransferPITWZ>(),
                 QStringLiteral("FillDataTransferPITWZ"));
}

// Must name the kinds registered in the constructor: a kind missing here has a list, but GetPIT
// without a person does not reach it. ORDZU, UPO and US-PW come from the base.
bool TDataTransferPIT36L::RoutesWithoutKogo(TRyco_2022 Kind) const {
    switch (Kind) {
    case PITB:
    case PITZ:
    case PITZG:
    case PITO:
    case PITDS:
    case PITBR:
    case PITMIT:
    case PITNZI:
    case PITPM:
    case PITIP:
    case PITSE:
    case PITWZ:
        return true;
    default:
        return TDataTransferCommonOwner::RoutesWithoutKogo(Kind);
    }
}

// This call comes back into GetAnnex for another kind and goes no deeper, as PIT/B needs nothing
// itself. With a PIT/B present it changes nothing.
void TDataTransferPIT36L::BeforeNewAnnex(TRyco_2022 Kind, int) {
    // A PIT/Z belongs to the return's first PIT/B.
    if (Kind == PITZ) GetAnnex(PITB, kogo_podatnika, 0, true);
}

void TDataTransferPIT36L::AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane) {
    if (List.Kind == PITZ) year_wrappers_cpp::LinkPITZ(this, Annex, kogo_podatnika);
}

// The list is not bound to a person, so Person is 0 here and the PIT/Zs are looked for under 0 as
// well.
void TDataTransferPIT36L::AfterRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex, int Person) {
    if (List.Kind == PITB) year_wrappers_cpp::RelinkPITZ(this, Annex, Person);
}

int TDataTransferPIT36L::GetWariantS() {
    // 2 stands for PIT-36LS, 1 for PIT-36L. Without a model or with the option missing the answer
    // is 1.
    return year_wrappers_cpp::Selected(
               year_wrappers_cpp::Option(Form(), QStringLiteral("TPIT36L_JestemPIT36LS")))
               ? 2
               : 1;
}

void TDataTransferPIT36L::SetWariantS(int Value) {
    // Any value other than 2 chooses the PIT-36L option.
    TEnumItem* option =
        year_wrappers_cpp::Option(Form(), Value == 2 ? QStringLiteral("TPIT36L_JestemPIT36LS")
                                                     : QStringLiteral("TPIT36L_JestemPIT36L"));
    if (option) option->Check();
}

// The search in the base class would stop at PIT36L, which has the same interface and the lower
// number, so this class names its kind itself.
bool TDataTransferPIT36LS::IPIT(TRyco_2022& Kind) {
    SetPIT(PIT36LS);
    Kind = PIT36LS;
    return true;
}

// ---------------------------------------------------------------- PIT-28

namespace year_wrappers_cpp {
using Ex2022::uPIT28::TPIT28;

// A list of the PIT-28 model (none without model).
template <class TLista>
std::function<TFormulDataList*(TKogoDane)> PIT28List(TDataTransferForm_* pOwner, TLista* TPIT28::*pField) {
    // The same late lookup as PIT36LList, for the model of a PIT-28.
    return [pOwner, pField](TKogoDane) -> TFormulDataList* {
        auto* pit28 = dynamic_cast<TPIT28*>(pOwner->Form());
        return pit28 ? dynamic_cast<TFormulDataList*>(pit28->*pField) : nullptr;
    };
}

// A return's PIT/2K list, then its PIT/D list, leave the return (rule of one PIT/D with its PIT/2K).
void DropPITDWithPIT2K(TDataTransferForm_* pOwner) {
    // PIT/2K goes first because the model keeps a PIT/D as long as a PIT/2K hangs on it.
    pOwner->DropAnnexList(PIT2K);
    pOwner->DropAnnexList(PITD);
}

// The list of the kind of the taxpayer's PIT-28 when it holds some, else of the spouse's.
void DropPIT28List(TDataTransferSet* pSet, TRyco_2022 pKind) {
    // Stops at the first return that holds some, taxpayer before spouse. A PIT-28 that is missing
    // or has an empty list is passed over.
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
        if (TDataTransferPIT28* pit28 = pSet->PIT28Form(kogo); pit28 && pit28->AnnexCount(pKind) > 0) {
            pit28->DropAnnexList(pKind);
            return;
        }
}
} // namespace year_wrappers_cpp

TDataTransferPIT28::TDataTransferPIT28(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                       TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    using namespace year_wrappers_cpp;
    // In this order: clearing goes last list first, so a PIT/2K leaves before its PIT/D.
    AddAnnexList(PITO, false, true, PIT28List(this, &TPIT28::PIT28_RycoO), Maker<TDataTransferPITO>(),
                 QStringLiteral("FillDataTransferPITO"));
    AddAnnexList(PITD, false, false, PIT28List(this, &TPIT28::PIT28_RycoD), Maker<TDataTransferPITD>(),
                 QStringLiteral("FillDataTransferPITD"));
    AddAnnexList(PIT2K, false, false, PIT28List(this, &TPIT28::PIT28_Ryco2K), Maker<TDataTransferPIT2K>(),
                 QStringLiteral("FillDataTransferPIT2K"));
    AddAnnexList(PIT28B, false, true, PIT28List(this, &TPIT28::PIT28_Ryco28B), Maker<TDataTransferPIT28B>(),
                 QStringLiteral("FillDataTransferPIT28B"));
    AddAnnexList(PITWZR, false, false, PIT28List(this, &TPIT28::PITWZRy), Maker<TDataTransferPITWZR>(),
                 QStringLiteral("FillDataTransferPITWZR"));
    AddAnnexList(ORDZU, false, false, PIT28List(this, &TPIT28::ORDZUy), Maker<TDataTransferORDZU>(),
                 QStringLiteral("FillDataTransferORDZU"));
    AddAnnexList(USPW1, false, false, PIT28List(this, &TPIT28::USPWy), Maker<TDataTransferUSPW>(),
                 QStringLiteral("FillDataTransferUSPW"));
    // Without a model side, as in AddCommonLists: the receipt exists only in the view.
    AddAnnexList(UPO, false, false, nullptr, Maker<TDataTransferUPOA>(),
                 QStringLiteral("FillDataTransferUPOA"));
}

TDataTransferPIT28_CzymJestem TDataTransferPIT28::GetCzymJestem() {
    auto* pit28 = dynamic_cast<Ex2022::uPIT28::TPIT28*>(Form());
    // Without a model or its choice group the form counts as a plain PIT-28.
    return pit28 && pit28->CzymJestem && year_wrappers_cpp::Selected(pit28->CzymJestem->PIT28S)
               ? cjPIT28_PIT28S
               : cjPIT28_PIT28;
}

void TDataTransferPIT28::SetCzymJestem(TDataTransferPIT28_CzymJestem Value) {
    auto* pit28 = dynamic_cast<Ex2022::uPIT28::TPIT28*>(Form());
    if (!pit28 || !pit28->CzymJestem) return;
    TEnumItem* option = Value == cjPIT28_PIT28S ? pit28->CzymJestem->PIT28S : pit28->CzymJestem->PIT28;
    if (option) option->SetValue(true);
}

// PIT/O, PIT/D, PIT/2K, PIT-28/B and PIT/WZR are this return's own kinds; they match the lists of
// the constructor.
bool TDataTransferPIT28::RoutesWithoutKogo(TRyco_2022 Kind) const {
    switch (Kind) {
    case PITO:
    case PITD:
    case PIT2K:
    case PIT28B:
    case PITWZR:
        return true;
    default:
        return TDataTransferPITForm::RoutesWithoutKogo(Kind);
    }
}

// The PIT-28 of the other person, found by whose form the model is. Null without a year set or
// model, or when the model belongs to neither of the two.
TDataTransferPIT28* TDataTransferPIT28::OtherPIT28() const {
    TDataTransferSet* set = YearSet();
    TFormularz* model = Form();
    if (!set || !model) return nullptr;
    TDataTransferPIT28* other = nullptr;
    switch (model->GetKogoForm()) {
    case kdMal:
        other = set->PIT28Form(kogo_podatnika);
        break;
    case kdPod:
        other = set->PIT28Form(kogo_malzonka);
        break;
    default:
        break;
    }
    // The set may answer with this very form; it must not pass for the other one, or the hook
    // below would drop the form's own annexes.
    return other != this ? other : nullptr;
}

// Keeps the PIT/D and PIT/2K on one return of the couple. Example: the spouse's PIT-28 asks for a
// PIT/2K while the taxpayer's PIT-37 has a PIT/D and a PIT/2K. The PIT/2K leaves the PIT-37, the
// call for the PIT/D comes back here and drops that PIT/D too, and then the PIT-28 gets its own
// pair. Annexes this form already has are not dropped.
void TDataTransferPIT28::BeforeNewAnnex(TRyco_2022 Kind, int Person) {
    using namespace year_wrappers_cpp;
    if (Kind != PITD && Kind != PIT2K) return;
    TDataTransferSet* set = YearSet();
    if (!set) return;
    TDataTransferPITSkala* pod = set->PITSkala(kogo_podatnika);
    TDataTransferPITSkala* mal = set->PITSkala(kogo_malzonka);
    TDataTransferPIT28* other = OtherPIT28();
    if (Kind == PITD) {
        // The first return that holds a PIT/D gives it up with its PIT/2K.
        if (pod && pod->PITDCount() > 0)
            DropPITDWithPIT2K(pod);
        else if (mal && mal->PITDCount() > 0)
            DropPITDWithPIT2K(mal);
        else if (other && other->PITDCount() > 0)
            DropPITDWithPIT2K(other);
        return;
    }
    // Only the PIT/2K list goes here. The PIT/D of the other return follows when this return has
    // none yet and has to make one.
    if (pod && pod->PIT2KCount() > 0)
        pod->DropAnnexList(PIT2K);
    else if (mal && mal->PIT2KCount() > 0)
        mal->DropAnnexList(PIT2K);
    else if (other && other->PIT2KCount() > 0)
        other->DropAnnexList(PIT2K);
    // A PIT/2K belongs to the PIT/D of its own return.
    GetAnnex(PITD, kogo_podatnika, 0, true);
}

void TDataTransferPIT28::AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane) {
    if (List.Kind != PIT2K) return;
    // Looked up without CreateNew, since the hook before has already seen to the PIT/D at place 0.
    // If none is found, the PIT/2K stays without a link.
    if (auto* pit2k = dynamic_cast<TDataTransferPIT2K*>(Annex))
        if (auto* pitd = dynamic_cast<TDataTransferPITD*>(GetAnnex(PITD, kogo_podatnika, 0, false)))
            pit2k->FPITD_DoTegoPIT2K = static_cast<IDataTransferPITD*>(pitd);
}

// PIT28 and PIT28S share an interface, and the search in the base class would answer PIT28.
bool TDataTransferPIT28S::IPIT(TRyco_2022& Kind) {
    SetPIT(PIT28S);
    Kind = PIT28S;
    return true;
}

// ---------------------------------------------------------------- PIT-36/37

namespace year_wrappers_cpp {
// A person-bound annex list of the return: the person's list of the pair.
template <class TPara>
std::function<TFormulDataList*(TKogoDane)> PairList(TDataTransferForm_* pOwner, TPara* TPITSkala::*pField) {
    // Here the person counts: GetAnnex turns the spouse into index 1, that into kdMal, and the
    // pair gives the list for kdMal. A missing model or pair gives null, and then no annex is
    // made.
    return [pOwner, pField](TKogoDane pKogo) -> TFormulDataList* {
        auto* skala = dynamic_cast<TPITSkala*>(pOwner->Form());
        TPara* para = skala ? skala->*pField : nullptr;
        return para ? dynamic_cast<TFormulDataList*>(para->OsobaBezwzgledna(pKogo)) : nullptr;
    };
}
template <class TLista>
std::function<TFormulDataList*(TKogoDane)> PlainList(TDataTransferForm_* pOwner, TLista* TPITSkala::*pField) {
    // For the lists that both persons share; the person passed in is ignored.
    return [pOwner, pField](TKogoDane) -> TFormulDataList* {
        auto* skala = dynamic_cast<TPITSkala*>(pOwner->Form());
        return skala ? dynamic_cast<TFormulDataList*>(skala->*pField) : nullptr;
    };
}
} // namespace year_wrappers_cpp

TDataTransferPITSkala::TDataTransferPITSkala(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                             TFormularz* AFormularz)
    : TYearWrapper(AParent, AIndex, AFormularz) {
    using namespace year_wrappers_cpp;
    // The first flag binds the list to a person, the second gives annexes their place as index.
    // PIT/B stands first, so that ClearAnnexes takes the PIT/Zs, registered later, before the
    // PIT/Bs they are linked to. In the same way PIT/2K stands after PIT/D.
    AddAnnexList(PITB, true, true, PairList(this, &TPITSkala::RycoB), Maker<TDataTransferPITB>(),
                 QStringLiteral("FillDataTransferPITB"));
    AddAnnexList(PITBR, true, true, PairList(this, &TPITSkala::RycoBR), Maker<TDataTransferPITBR>(),
                 QStringLiteral("FillDataTransferPITBR"));
    AddAnnexList(PITD, false, false, PlainList(this, &TPITSkala::RycoD), Maker<TDataTransferPITD>(),
                 QStringLiteral("FillDataTransferPITD"));
    AddAnnexList(PIT2K, false, false, PlainList(this, &TPITSkala::Ryco2K), Maker<TDataTransferPIT2K>(),
                 QStringLiteral("FillDataTransferPIT2K"));
    AddAnnexList(PITO, false, true, PlainList(this, &TPITSkala::RycoO), Maker<TDataTransferPITO>(),
                 QStringLiteral("FillDataTransferPITO"));
    AddAnnexList(PITZ, true, false, PairList(this, &TPITSkala::RycoZ), Maker<TDataTransferPITZ>(),
                 QStringLiteral("FillDataTransferPITZ"));
    AddAnnexList(PITZG, true, true, PairList(this, &TPITSkala::RycoZG), Maker<TDataTransferPITZG>(),
                 QStringLiteral("FillDataTransferPITZG"));
    AddAnnexList(PITDS, true, true, PairList(this, &TPITSkala::RycoDS), Maker<TDataTransferPITDS>(),
                 QStringLiteral("FillDataTransferPITDS"));
    AddAnnexList(PITM, true, false, PairList(this, &TPITSkala::RycoM), Maker<TDataTransferPITM>(),
                 QStringLiteral("FillDataTransferPITM"));
    AddAnnexList(SSER, true, false, PairList(this, &TPITSkala::SSERy), Maker<TDataTransferSSER>(),
                 QStringLiteral("FillDataTransferSSER"));
    AddAnnexList(ORDZU, false, false, PlainList(this, &TPITSkala::ORDZUy), Maker<TDataTransferORDZU>(),
                 QStringLiteral("FillDataTransferORDZU"));
    AddAnnexList(USPW1, false, false, PlainList(this, &TPITSkala::USPWy), Maker<TDataTransferUSPW>(),
                 QStringLiteral("FillDataTransferUSPW"));
    AddAnnexList(UPO, false, false, nullptr, Maker<TDataTransferUPOA>(),
                 QStringLiteral("FillDataTransferUPOA"));
    AddAnnexList(PITMIT, true, false, PairList(this, &TPITSkala::RycoMIT), Maker<TDataTransferPITMIT>(),
                 QStringLiteral("FillDataTransferPITMIT"));
    AddAnnexList(PITNZI, true, false, PairList(this, &TPITSkala::RycoNZI), Maker<TDataTransferPITNZI>(),
                 QStringLiteral("FillDataTransferPITNZI"));
    AddAnnexList(PITPM, true, false, PairList(this, &TPITSkala::RycoPM), Maker<TDataTransferPITPM>(),
                 QStringLiteral("FillDataTransferPITPM"));
    AddAnnexList(PITIP, true, false, PairList(this, &TPITSkala::RycoIP), Maker<TDataTransferPITIP>(),
                 QStringLiteral("FillDataTransferPITIP"));
    AddAnnexList(PITSE, true, false, PairList(this, &TPITSkala::RycoSE), Maker<TDataTransferPITSE>(),
                 QStringLiteral("FillDataTransferPITSE"));
    AddAnnexList(PITWZ, true, false, PairList(this, &TPITSkala::RycoWZ), Maker<TDataTransferPITWZ>(),
                 QStringLiteral("FillDataTransferPITWZ"));
}

TDataTransfer_CzymJestem TDataTransferPITSkala::GetCzyJestem() {
    auto* skala = dynamic_cast<TPITSkala*>(Form());
    // No model means the kind is unknown; an unanswered choice gives the same result.
    if (!skala) return jestem_niewiem;
    if (year_wrappers_cpp::Selected(skala->PITSkala_CzymJestem->JestemPIT36)) return jestem_PIT36;
    if (year_wrappers_cpp::Selected(skala->PITSkala_CzymJestem->JestemPIT37)) return jestem_PIT37;
    return jestem_niewiem;
}

void TDataTransferPITSkala::SetCzyJestem(TDataTransfer_CzymJestem Value) {
    auto* skala = dynamic_cast<TPITSkala*>(Form());
    if (!skala) return;
    // A value under 2 ticks PIT-36 and 2 ticks PIT-37; greater values change nothing.
    if (Value < 2)
        skala->PITSkala_CzymJestem->JestemPIT36->Check();
    else if (Value == 2)
        skala->PITSkala_CzymJestem->JestemPIT37->Check();
}

int TDataTransferPITSkala::GetWariantS() {
    auto* skala = dynamic_cast<TPITSkala*>(Form());
    // This is a second choice group, apart from the one that tells PIT-36 from PIT-37. The answer
    // is 2 for PIT-36S and 1 otherwise, also without a model.
    return skala && year_wrappers_cpp::Selected(skala->PITSkala_CzymJestemDlaPIT36->JestemPIT36S) ? 2 : 1;
}

void TDataTransferPITSkala::SetWariantS(int Value) {
    auto* skala = dynamic_cast<TPITSkala*>(Form());
    if (!skala) return;
    if (Value == 2)
        skala->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    else
        skala->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
}

// These are exactly the kinds registered as person-bound in the constructor. A new person-bound
// list needs its case here too, or GetPIT with a person will not reach it.
bool TDataTransferPITSkala::RoutesWithKogo(TRyco_2022 Kind) const {
    switch (Kind) {
    case PITMIT:
    case PITNZI:
    case PITPM:
    case PITIP:
    case PITB:
    case PITDS:
    case PITBR:
    case PITZ:
    case PITZG:
    case PITM:
    case SSER:
    case PITSE:
    case PITWZ:
        return true;
    default:
        return false;
    }
}

bool TDataTransferPITSkala::RoutesWithoutKogo(TRyco_2022 Kind) const {
    // The kinds whose lists both persons share; the base adds ORDZU, UPO and US-PW.
    return Kind == PITD || Kind == PIT2K || Kind == PITO || TDataTransferPITForm::RoutesWithoutKogo(Kind);
}

TDataTransferPITSkala* TDataTransferPITSkala::OtherPITSkala() const {
    TDataTransferSet* set = YearSet();
    if (!set) return nullptr;
    TDataTransferPITSkala* mine = set->PITSkala(kogo_podatnika);
    // If this form is the taxpayer's, the other is the spouse's; in any other case it is the
    // taxpayer's. The result may be null.
    return mine == this ? set->PITSkala(kogo_malzonka) : mine;
}

namespace year_wrappers_cpp {
// Kept apart from the virtual without person: the PIT/D and PIT/2K steps of the return.
void PITSkalaBeforeNew(TDataTransferPITSkala* pOwner, TRyco_2022 pKind, int pPerson) {
    // PIT/D and PIT/2K may stand on one return only, so the PIT-28s and the other person's
    // PIT-36/37 give theirs up before this return gets its own.
    if (pKind == PITD) {
        if (TDataTransferSet* set = pOwner->YearSet()) {
            // PIT/2K before PIT/D, for the same reason as in DropPITDWithPIT2K.
            DropPIT28List(set, PIT2K);
            DropPIT28List(set, PITD);
        }
        if (TDataTransferPITSkala* other = pOwner->OtherPITSkala(); other && other->PITDCount() > 0)
            DropPITDWithPIT2K(other);
    } else if (pKind == PIT2K) {
        if (TDataTransferSet* set = pOwner->YearSet()) DropPIT28List(set, PIT2K);
        if (TDataTransferPITSkala* other = pOwner->OtherPITSkala(); other && other->PIT2KCount() > 0)
            other->DropAnnexList(PIT2K);
        // Makes the PIT/D if there is none; that call runs this function again with PITD and
        // clears the PIT/Ds elsewhere.
        pOwner->GetAnnex(PITD, kogo_podatnika, 0, true);
    } else if (pKind == PITZ) {
        // The PIT/B must be that of the same person, because LinkPITZ looks only in that person's
        // list.
        pOwner->GetAnnex(PITB, pPerson == 1 ? kogo_malzonka : kogo_podatnika, 0, true);
    }
}
} // namespace year_wrappers_cpp

void TDataTransferPITSkala::BeforeNewAnnex(TRyco_2022 Kind, int Person) {
    year_wrappers_cpp::PITSkalaBeforeNew(this, Kind, Person);
}

// Asked anew each time and not kept, since the choice in the model can change between PIT-36 and
// PIT-37. An undecided form counts as PIT-37.
bool TDataTransferPITSkala::IPIT(TRyco_2022& Kind) {
    Kind = GetCzyJestem() == jestem_PIT36 ? PIT36 : PIT37;
    return true;
}

// Ties a new PIT/2K to the PIT/D at place 0, and a new PIT/Z to the first PIT/B of its person.
// Kogo is kdMal only for the spouse.
void TDataTransferPITSkala::AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) {
    if (List.Kind == PIT2K) {
        if (auto* pit2k = dynamic_cast<TDataTransferPIT2K*>(Annex))
            if (auto* pitd = dynamic_cast<TDataTransferPITD*>(GetAnnex(PITD, kogo_podatnika, 0, false)))
                pit2k->FPITD_DoTegoPIT2K = static_cast<IDataTransferPITD*>(pitd);
    } else if (List.Kind == PITZ) {
        year_wrappers_cpp::LinkPITZ(this, Annex, Kogo == kdMal ? kogo_malzonka : kogo_podatnika);
    }
}

// Runs before the annex leaves model and list. With one PIT/D and two PIT/2Ks (2 > 1) the last
// PIT/2K is removed first; with one of each nothing is removed here. The nested RemoveAnnex is the
// reason why the outer one looks its list up again.
void TDataTransferPITSkala::BeforeRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex) {
    if (List.Kind == PITD) {
        // The PIT/2K goes first while there are more of them than PIT/Ds.
        if (PIT2KCount() > PITDCount())
            if (TAnnexList* list2k = AnnexList(PIT2K); list2k && !list2k->Items[0].empty())
                RemoveAnnex(*list2k, 0, list2k->Items[0].back(), true);
    } else if (List.Kind == SSER) {
        // The annexes under the SSER are cleared while its model is still in place. When models
        // are to stay, or there is none, they are left alone.
        if (!GetNoRemoveForms() && Annex->Form()) Annex->ClearAnnexes();
    }
}

// Person matters here: only the PIT/Zs of the person who lost the PIT/B are linked anew.
void TDataTransferPITSkala::AfterRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex, int Person) {
    if (List.Kind == PITB) year_wrappers_cpp::RelinkPITZ(this, Annex, Person);
}

// These getters go straight to GetAnnex and past the routing checks, as the kind is fixed for
// each. An index that is not there gives an empty pointer.
#define RYCO_PITSKALA_GETTER_KOGO(Name, Intf, Kind)                                                          \
    TIntfPtr<Intf> TDataTransferPITSkala::Name(TKogoDanePIT Kogo, int Index, bool CreateNew) {               \
        TDataTransferForm_* annex = GetAnnex(Kind, Kogo, Index, CreateNew);                                  \
        return annex ? dynamic_cast<Intf*>(annex) : nullptr;                                                 \
    }
// The taxpayer stands in as a placeholder: the kinds used with this form have shared lists, where
// the person does not count.
#define RYCO_PITSKALA_GETTER(Name, Intf, Kind)                                                               \
    TIntfPtr<Intf> TDataTransferPITSkala::Name(int Index, bool CreateNew) {                                  \
        TDataTransferForm_* annex = GetAnnex(Kind, kogo_podatnika, Index, CreateNew);                        \
        return annex ? dynamic_cast<Intf*>(annex) : nullptr;                                                 \
    }
// The pairing must follow the constructor: kinds bound to a person take the form with Kogo. With
// the other one, the spouse's annexes could not be reached.
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITB, IDataTransferPITB, PITB)
RYCO_PITSKALA_GETTER(GetDataTransferPITD, IDataTransferPITD, PITD)
RYCO_PITSKALA_GETTER(GetDataTransferPIT2K, IDataTransferPIT2K, PIT2K)
RYCO_PITSKALA_GETTER(GetDataTransferPITO, IDataTransferPITO, PITO)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITZ, IDataTransferPITZ, PITZ)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITZG, IDataTransferPITZG, PITZG)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITDS, IDataTransferPITDS, PITDS)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITBR, IDataTransferPITBR, PITBR)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITM, IDataTransferPITM, PITM)
RYCO_PITSKALA_GETTER(GetDataTransferORDZU, IDataTransferORDZU, ORDZU)
RYCO_PITSKALA_GETTER(GetDataTransferUPOA, IDataTransferUPOA, UPO)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferSSER, IDataTransferSSER, SSER)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITMIT, IDataTransferPITMIT, PITMIT)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITNZI, IDataTransferPITNZI, PITNZI)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITPM, IDataTransferPITPM, PITPM)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITIP, IDataTransferPITIP, PITIP)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITSE, IDataTransferPITSE, PITSE)
RYCO_PITSKALA_GETTER_KOGO(GetDataTransferPITWZ, IDataTransferPITWZ, PITWZ)
#undef RYCO_PITSKALA_GETTER_KOGO
#undef RYCO_PITSKALA_GETTER

TIntfPtr<IDataTransferUSPW> TDataTransferPITSkala::GetDataTransferUSPW(int Index, bool CreateNew,
                                                                       TUSPRodzajPowiazan RodzajPowiazan) {
    // Not made by the macros, because the kind of link has to reach GetUSPWForm as well.
    return USPWAs(Index, CreateNew, RodzajPowiazan);
}

// The parent's IPIT knows only PIT36 and PIT37, so the PIT-36S wrapper names its kind itself.
bool TDataTransferPITSkalaS::IPIT(TRyco_2022& Kind) {
    SetPIT(PIT36S);
    Kind = PIT36S;
    return true;
}
