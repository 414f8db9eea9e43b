#include "assistant/engine/holder_tree.h"

#include "assistant/engine/engine_nodes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/transfer_exports.h"

namespace holder_tree_cpp {
// Guards initializingValues of the set for one find-or-create.
struct TInitGuard {
    IDataTransferSet* Set;
    explicit TInitGuard(IDataTransferSet* s) : Set(s) {
        if (Set)
            Set->SetinitializingValues(true);
    }
    ~TInitGuard() {
        if (Set)
            Set->SetinitializingValues(false);
    }
};

bool IsHeldAtRoot(THolderClass c) {
    switch (c) {
    case THolderClass::None:
    case THolderClass::THPITO: return false;
    default: return true;
    }
}

} // namespace holder_tree_cpp

THolder::THolder(THolder* pParent, THolderClass pClass, TIntfPtr<IDataTransferForm> pFormularz)
    : FParent(pParent), FClass(pClass), FFormularz(std::move(pFormularz)) {
    if (FParent)
        FParent->FItems.push_back(this);
}

THolder::~THolder() {
    if (FParent) {
        auto it = std::find(FParent->FItems.begin(), FParent->FItems.end(), this);
        if (it != FParent->FItems.end())
            FParent->FItems.erase(it);
    }
    FFormularz.Reset();
    while (!FItems.empty())
        delete FItems.front();
}

TDataTransferSet* THolder::GetZestaw() const {
    return FParent ? FParent->GetZestaw() : nullptr;
}

TFormularz* THolder::Form() const {
    auto* w = FFormularz ? dynamic_cast<TDataTransferForm*>(FFormularz.Get()) : nullptr;
    return w ? w->Form() : nullptr;
}

TKogoDane THolder::KogoDane() const {
    return FFormularz ? Convert(FFormularz->KogoForm()) : kdUndef;
}

TEnumRodzajRozliczenia THolder::RodzajRozliczenia() const {
    TDataTransferSet* s = GetZestaw();
    return s ? Convert(s->GetRodzajRozliczenia()) : rroUndefined;
}

TKogoDane THolder::Convert(TKogoDane_transfer pKogo) {
    return pKogo == kdtPod ? kdPod : pKogo == kdtMal ? kdMal : kdUndef;
}

TDataTransfer_RodzajRozliczenia THolder::Convert(TEnumRodzajRozliczenia pKind) {
    switch (pKind) {
    case rroPodatnika: return rrPodatnika;
    case rroOsobySamotnieWychowujacejDziecko: return rrOsobySamotnieWychowujacejDziecko;
    case rroMalzonkowRazem: return rrMalzonkowRazem;
    case rroMalzonkowOsobno: return rrMalzonkowOsobno;
    default: return rrUndefined;
    }
}

TEnumRodzajRozliczenia THolder::Convert(TDataTransfer_RodzajRozliczenia pKind) {
    switch (pKind) {
    case rrPodatnika: return rroPodatnika;
    case rrOsobySamotnieWychowujacejDziecko: return rroOsobySamotnieWychowujacejDziecko;
    case rrMalzonkowRazem: return rroMalzonkowRazem;
    case rrMalzonkowOsobno: return rroMalzonkowOsobno;
    default: return rroUndefined;
    }
}

THolderClass THolder::HolderClassOfForm(IDataTransferForm* pForm) {
    THolderClass c = THolderClass::None;
    auto test = [&](auto* tag, THolderClass k) {
        using I = std::remove_pointer_t<decltype(tag)>;
        if (Supports<I>(pForm))
            c = k;
    };
    test(static_cast<IDataTransferPITSkala*>(nullptr), THolderClass::THPITSkala);
    test(static_cast<IDataTransferPIT36L*>(nullptr), THolderClass::THPIT36L);
    test(static_cast<IDataTransferPIT38*>(nullptr), THolderClass::THPIT38);
    test(static_cast<IDataTransferPIT39*>(nullptr), THolderClass::THPIT39);
    test(static_cast<IDataTransferPIT28*>(nullptr), THolderClass::THPIT28);
    test(static_cast<IDataTransferPIT16A*>(nullptr), THolderClass::THPIT16A);
    test(static_cast<IDataTransferPITCFC*>(nullptr), THolderClass::THPITCFC);
    test(static_cast<IDataTransferZAP3*>(nullptr), THolderClass::THZAP3);
    test(static_cast<IDataTransferPITO*>(nullptr), THolderClass::THPITO);
    test(static_cast<IDataTransferPIT11*>(nullptr), THolderClass::THPIT11);
    test(static_cast<IDataTransferPITR*>(nullptr), THolderClass::THPITR);
    test(static_cast<IDataTransferPIT40A11A*>(nullptr), THolderClass::THPIT40A11A);
    test(static_cast<IDataTransferPIT8C*>(nullptr), THolderClass::THPIT8C);
    test(static_cast<IDataTransferPITOP*>(nullptr), THolderClass::THPITOP);
    test(static_cast<IDataTransferAPAP*>(nullptr), THolderClass::THAPAP);
    test(static_cast<IDataTransferDSF1*>(nullptr), THolderClass::THDSF1);
    test(static_cast<IDataTransferNIP7*>(nullptr), THolderClass::THNIP7);
    return c;
}

THolder* THolder::FindHolderOfForm(IDataTransferForm* pForm) const {
    for (THolder* h : FItems)
        if (h->FFormularz.Get() == pForm)
            return h;
    return nullptr;
}

void THolder::LoadChildHolders() {
    // The PIT/O annexes of the scale return and of the other returns that carry one.
    auto load = [this](auto getter) {
        for (int i = 0;; ++i) {
            TIntfPtr<IDataTransferPITO> a = getter(i, false);
            if (!a)
                break;
            IDataTransferForm* f = a.Get();
            if (!FindHolderOfForm(f))
                new THolder(this, THolderClass::THPITO, TIntfPtr<IDataTransferForm>(f));
        }
    };
    if (FClass == THolderClass::THPITSkala) {
        if (auto s = Supports<IDataTransferPITSkala>(FFormularz.Get()))
            load([&](int i, bool c) { return s->GetDataTransferPITO(i, c); });
    } else if (FClass == THolderClass::THPIT28) {
        if (auto s = Supports<IDataTransferPIT28>(FFormularz.Get()))
            load([&](int i, bool c) { return s->GetDataTransferPITO(i, c); });
    } else if (FClass == THolderClass::THPIT36L) {
        if (auto s = Supports<IDataTransferPIT36L>(FFormularz.Get()))
            load([&](int i, bool c) { return s->GetDataTransferPITO(i, c); });
    }
}

THolder* THolder::FHolder(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew, int pIndex,
                          TPITSkalaRodzajPowiazan pSkalaTyp) {
    holder_tree_cpp::TInitGuard guard(FParent ? GetZestaw() : nullptr);
    int n = 0;
    const int want = pIndex < 0 ? 0 : pIndex;
    for (THolder* h : FItems) {
        if (h->FClass != pHolderClass)
            continue;
        if (pKogo != kdUndef && h->KogoDane() != pKogo)
            continue;
        if (n++ == want)
            return h;
    }
    if (!pCreateNew || pHolderClass != THolderClass::THPITO)
        return nullptr;
    TIntfPtr<IDataTransferPITO> a;
    if (auto s = Supports<IDataTransferPITSkala>(FFormularz.Get()))
        a = s->GetDataTransferPITO(want, true);
    else if (auto s28 = Supports<IDataTransferPIT28>(FFormularz.Get()))
        a = s28->GetDataTransferPITO(want, true);
    else if (auto sl = Supports<IDataTransferPIT36L>(FFormularz.Get()))
        a = sl->GetDataTransferPITO(want, true);
    if (!a)
        return nullptr;
    return new THolder(this, THolderClass::THPITO, TIntfPtr<IDataTransferForm>(a.Get()));
}

THolder* THolder::FHolderLast(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew,
                              TPITSkalaRodzajPowiazan pSkalaTyp) {
    THolder* answer = FHolder(pHolderClass, pKogo, false, 0, pSkalaTyp);
    for (int i = 1; answer; ++i) {
        THolder* h = FHolder(pHolderClass, pKogo, false, i, pSkalaTyp);
        if (!h)
            break;
        answer = h;
    }
    if (!answer && pCreateNew)
        answer = FHolder(pHolderClass, pKogo, true, 0, pSkalaTyp);
    return answer;
}

void THolder::ReleaseWithForm() {
    TIntfPtr<IDataTransferForm> form = FFormularz;
    TDataTransferSet* set = GetZestaw();
    delete this;
    if (set && form)
        set->RemoveForm(form.Get(), false);
}

void THolder::ReleaseFormsCreatedByAssistant() {
    for (int i = Count() - 1; i >= 0; --i)
        if (i < Count())
            FItems[i]->ReleaseFormsCreatedByAssistant();
    TFormularz* f = Form();
    if (f && f->CreatedByAsystent() && FClass != THolderClass::THPIT11 && FClass != THolderClass::THPITR &&
        FClass != THolderClass::THPIT40A11A && FClass != THolderClass::THPIT8C)
        ReleaseWithForm();
}

void THolder::ReleaseAllEmptyForms() {
    for (int i = Count() - 1; i >= 0; --i)
        if (i < Count())
            FItems[i]->ReleaseAllEmptyForms();
    TFormularz* f = Form();
    if (!f)
        return;
    if (FClass == THolderClass::THPIT11 || FClass == THolderClass::THPITR || FClass == THolderClass::THPIT40A11A ||
        FClass == THolderClass::THPIT8C)
        return;
    if (f->BrakDanychUzytkownika())
        ReleaseWithForm();
}

void THolder::ClearCreatedByAssistant() {
    if (TFormularz* f = Form())
        f->SetCreatedByAsystent(false);
    for (THolder* h : FItems)
        h->ClearCreatedByAssistant();
}

// ---------------------------------------------------------------- THZestaw

THZestaw::THZestaw(IDataTransferSet* pZestaw) : THolder(nullptr, THolderClass::None, {}) {
    SetZestaw(pZestaw);
}

THZestaw::~THZestaw() {
    if (TDataTransferSet* s = GetZestaw())
        if (s->Zestaw())
            static_cast<TFormNode*>(s->Zestaw())->InvalidateBranch();
    while (!FItems.empty())
        delete FItems.front();
    FZestaw.Reset();
}

TDataTransferSet* THZestaw::GetZestaw() const {
    return FZestaw ? dynamic_cast<TDataTransferSet*>(FZestaw.Get()) : nullptr;
}

void THZestaw::SetZestaw(IDataTransferSet* pZestaw) {
    TDataTransferSet* old = GetZestaw();
    if (FZestaw && FZestaw.Get() != pZestaw) {
        if (old && old->Zestaw())
            old->Zestaw()->GlobalSettings()->SetAsystentControl(false);
        ClearCreatedByAssistant();
        while (!FItems.empty())
            delete FItems.front();
    }
    if (old && old->Zestaw())
        static_cast<TFormNode*>(old->Zestaw())->InvalidateBranch();
    FZestaw = pZestaw;
    if (TDataTransferSet* s = GetZestaw()) {
        if (s->Zestaw())
            s->Zestaw()->GlobalSettings()->SetAsystentControl(true);
        LoadChildHolders();
    }
}

void THZestaw::LoadChildHolders() {
    if (!FZestaw)
        return;
    for (int i = 0; i < FZestaw->FormCount(); ++i) {
        TIntfPtr<IDataTransferForm> f = FZestaw->GetForms(i);
        if (!f)
            continue;
        const THolderClass c = HolderClassOfForm(f.Get());
        if (!holder_tree_cpp::IsHeldAtRoot(c))
            continue;
        if (THolder* h = FindHolderOfForm(f.Get())) {
            h->LoadChildHolders();
            continue;
        }
        THolder* h = new THolder(this, c, f);
        h->LoadChildHolders();
    }
}

THolder* THZestaw::FHolder(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew, int pIndex,
                           TPITSkalaRodzajPowiazan pSkalaTyp) {
    holder_tree_cpp::TInitGuard guard(FZestaw.Get());
    THolder* found = THolder::FHolder(pHolderClass, pKogo, false, pIndex, pSkalaTyp);
    IDataTransferSet* s = FZestaw.Get();
    if (!s)
        return found;
    const TKogoDanePIT kogo = ConvertToPIT(pKogo);
    const int idx = pIndex < 0 ? 0 : pIndex;
    if (!found && pCreateNew) {
        TIntfPtr<IDataTransferForm> f;
        switch (pHolderClass) {
        case THolderClass::THPITSkala:
            f = s->GetPITSkala(kogo, true, pSkalaTyp).Get();
            break;
        case THolderClass::THPIT16A: f = s->GetPIT16A(kogo, true).Get(); break;
        case THolderClass::THPIT28: f = s->GetPIT28(kogo, true).Get(); break;
        case THolderClass::THPIT36L: f = s->GetPIT36L(kogo, true).Get(); break;
        case THolderClass::THPIT38: f = s->GetPIT38(kogo, true).Get(); break;
        case THolderClass::THPIT39: f = s->GetPIT39(kogo, true).Get(); break;
        case THolderClass::THPITCFC: f = s->GetPITCFC(kogo, idx, true).Get(); break;
        case THolderClass::THZAP3: f = s->GetZAP3(kogo, true).Get(); break;
        case THolderClass::THPIT11: f = s->GetPIT11_29(kogo, idx, true).Get(); break;
        case THolderClass::THPITR: f = s->GetPITR_21(kogo, idx, true).Get(); break;
        case THolderClass::THPIT40A11A: f = s->GetPIT40A11A(kogo, idx, true).Get(); break;
        case THolderClass::THPIT8C: f = s->GetPIT8C(kogo, idx, true).Get(); break;
        case THolderClass::THPITOP: f = s->GetPITOP(kogo, idx, true).Get(); break;
        default: break;
        }
        if (f)
            found = FindHolderOfForm(f.Get()) ? FindHolderOfForm(f.Get()) : new THolder(this, pHolderClass, f);
    } else if (found && pHolderClass == THolderClass::THPITSkala &&
               (pSkalaTyp == rp_PIT36 || pSkalaTyp == rp_PIT37)) {
        // The set switches an existing PIT-36/PIT-37 to the asked kind.
        TIntfPtr<IDataTransferForm> f = s->GetPITSkala(kogo, true, pSkalaTyp).Get();
        if (f && f.Get() != found->Formularz()) {
            delete found;
            found = new THolder(this, THolderClass::THPITSkala, f);
            found->LoadChildHolders();
        }
    }
    return found;
}

THolder* THZestaw::PITSkala(TKogoDane pKogo) const {
    for (THolder* h : FItems)
        if (h->Class() == THolderClass::THPITSkala && h->KogoDane() == pKogo)
            return h;
    return nullptr;
}

void THZestaw::UpdateAvaibleRodzajRozliczenia() {
    FAvaible.clear();
    if (!FZestaw) {
        FAvaible = {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno};
        return;
    }
    const TEnumRodzajRozliczenia current = RodzajRozliczenia();
    FAvaible.insert(current);
    for (TEnumRodzajRozliczenia k :
         {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno}) {
        if (k == current)
            continue;
        char16_t msg[2] = {};
        if (CheckConvertRodzajRozliczenia(FZestaw.Get(), Convert(k), msg, 1))
            FAvaible.insert(k);
    }
}
