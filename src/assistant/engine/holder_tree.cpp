/*
 * Keeps a tree of holders that mirrors the forms of a transfer set: a THZestaw root, holders for
 * the main forms below it, and holders for annexes below those. SetZestaw attaches a set and loads
 * the tree, with AnnexKinds telling each holder which annexes its form can have and how to fetch
 * them. FHolder searches the existing holders first and asks the set or the parent form for a new
 * form only on request. A parent owns its child holders, and a child removes itself from the
 * parent's list when deleted, which the deletion loops rely on. Releasing a form goes through the
 * holder, which leaves the tree before the set drops the form.
 */
#include "assistant/engine/holder_tree.h"

#include "assistant/engine/engine_nodes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/transfer_exports.h"

namespace holder_tree_cpp {
// Guards initializingValues of the set for one find-or-create.
struct TInitGuard {
    IDataTransferSet* Set;
    explicit TInitGuard(IDataTransferSet* s) : Set(s) {
        if (Set) Set->SetinitializingValues(true);
    }
    // Runs on every way out of the scope, early returns included. It writes false and does not
    // restore an earlier value, so an inner guard on the same set would end the outer one too
    // soon.
    ~TInitGuard() {
        if (Set) Set->SetinitializingValues(false);
    }
};

// Compares positions in the enum, so the order of THolderClass matters: a class declared from
// THPITO onwards is never held at the root. Moving an enumerator can change where its form is
// held.
bool IsHeldAtRoot(THolderClass c) {
    return c != THolderClass::None && c < THolderClass::THPITO;
}

} // namespace holder_tree_cpp

// A new holder enters its parent's list here, so callers may drop the result of new: the parent
// deletes it later. With a null parent the creator stays the owner.
THolder::THolder(THolder* pParent, THolderClass pClass, TIntfPtr<IDataTransferForm> pFormularz)
    : FParent(pParent), FClass(pClass), FFormularz(std::move(pFormularz)) {
    if (FParent) FParent->FItems.push_back(this);
}

// The holder first takes itself out of the parent's list, so the parent never keeps a pointer to a
// deleted child. It then lets go of its form and deletes its children.
THolder::~THolder() {
    if (FParent) {
        auto it = std::find(FParent->FItems.begin(), FParent->FItems.end(), this);
        if (it != FParent->FItems.end()) FParent->FItems.erase(it);
    }
    FFormularz.Reset();
    // Each deleted child erases itself from FItems, which shortens the list until the loop ends. A
    // range-based loop would break here, because the erasing invalidates its iterators.
    while (!FItems.empty())
        delete FItems.front();
}

// Climbs the parent chain. A plain holder stores no set and answers null when it has no parent;
// THZestaw has its own version that answers from FZestaw.
TDataTransferSet* THolder::GetZestaw() const {
    return FParent ? FParent->GetZestaw() : nullptr;
}

// The result is null when the holder has no form, as at the root, or when the interface is not
// implemented by a TDataTransferForm. Callers have to test it.
TFormularz* THolder::Form() const {
    auto* w = FFormularz ? dynamic_cast<TDataTransferForm*>(FFormularz.Get()) : nullptr;
    return w ? w->Form() : nullptr;
}

// Asks the form at each call instead of storing the person, so the searches follow the form's
// present state. Without a form the answer is kdUndef.
TKogoDane THolder::KogoDane() const {
    return FFormularz ? Convert(FFormularz->KogoForm()) : kdUndef;
}

// Any holder in the tree can be asked, since the set is found through its parents. Without a set
// the answer is rroUndefined.
TEnumRodzajRozliczenia THolder::RodzajRozliczenia() const {
    TDataTransferSet* s = GetZestaw();
    return s ? Convert(s->GetRodzajRozliczenia()) : rroUndefined;
}

// Anything other than kdtPod and kdtMal becomes kdUndef, which FHolder reads as a wildcard when it
// is given as the person to search for.
TKogoDane THolder::Convert(TKogoDane_transfer pKogo) {
    return pKogo == kdtPod ? kdPod : pKogo == kdtMal ? kdMal : kdUndef;
}

// The reverse of the overload below for the four named kinds; any other value becomes undefined. A
// new kind needs a case in both switches, or it is lost in conversion.
TDataTransfer_RodzajRozliczenia THolder::Convert(TEnumRodzajRozliczenia pKind) {
    switch (pKind) {
    case rroPodatnika:
        return rrPodatnika;
    case rroOsobySamotnieWychowujacejDziecko:
        return rrOsobySamotnieWychowujacejDziecko;
    case rroMalzonkowRazem:
        return rrMalzonkowRazem;
    case rroMalzonkowOsobno:
        return rrMalzonkowOsobno;
    default:
        return rrUndefined;
    }
}

TEnumRodzajRozliczenia THolder::Convert(TDataTransfer_RodzajRozliczenia pKind) {
    switch (pKind) {
    case rrPodatnika:
        return rroPodatnika;
    case rrOsobySamotnieWychowujacejDziecko:
        return rroOsobySamotnieWychowujacejDziecko;
    case rrMalzonkowRazem:
        return rroMalzonkowRazem;
    case rrMalzonkowOsobno:
        return rroMalzonkowOsobno;
    default:
        return rroUndefined;
    }
}

// Runs through all the tests without stopping, so for a form that supports several of the
// interfaces the last matching line decides. The order of the lines is therefore part of the
// result. A form that matches nothing gets None and is not held at the root.
THolderClass THolder::HolderClassOfForm(IDataTransferForm* pForm) {
    THolderClass c = THolderClass::None;
    // The tag pointer only carries the interface type for deduction. It is null and never
    // dereferenced.
    auto test = [&](auto* tag, THolderClass k) {
        using I = std::remove_pointer_t<decltype(tag)>;
        if (Supports<I>(pForm)) c = k;
    };
    test(static_cast<IDataTransferPITSkala*>(nullptr), THolderClass::THPITSkala);
    test(static_cast<IDataTransferPIT36L*>(nullptr), THolderClass::THPIT36L);
    test(static_cast<IDataTransferPIT38*>(nullptr), THolderClass::THPIT38);
    test(static_cast<IDataTransferPIT39*>(nullptr), THolderClass::THPIT39);
    test(static_cast<IDataTransferPIT28*>(nullptr), THolderClass::THPIT28);
    test(static_cast<IDataTransferPIT16A*>(nullptr), THolderClass::THPIT16A);
    test(static_cast<IDataTransferPITCFC*>(nullptr), THolderClass::THPITCFC);
    test(static_cast<IDataTransferZAP3*>(nullptr), THolderClass::THZAP3);
    test(static_cast<IDataTransferSSER*>(nullptr), THolderClass::THSSER);
    test(static_cast<IDataTransferUPOA*>(nullptr), THolderClass::THUPOA);
    test(static_cast<IDataTransferPITO*>(nullptr), THolderClass::THPITO);
    test(static_cast<IDataTransferPITB*>(nullptr), THolderClass::THPITB);
    test(static_cast<IDataTransferPITDS*>(nullptr), THolderClass::THPITDS);
    test(static_cast<IDataTransferPITBR*>(nullptr), THolderClass::THPITBR);
    test(static_cast<IDataTransferPITD*>(nullptr), THolderClass::THPITD);
    test(static_cast<IDataTransferPIT2K*>(nullptr), THolderClass::THPIT2K);
    test(static_cast<IDataTransferPITZ*>(nullptr), THolderClass::THPITZ);
    test(static_cast<IDataTransferPITZG*>(nullptr), THolderClass::THPITZG);
    test(static_cast<IDataTransferPITM*>(nullptr), THolderClass::THPITM);
    test(static_cast<IDataTransferSSERA*>(nullptr), THolderClass::THSSERA);
    test(static_cast<IDataTransferSSEA*>(nullptr), THolderClass::THSSEA);
    test(static_cast<IDataTransferORDZU*>(nullptr), THolderClass::THORDZU);
    test(static_cast<IDataTransferUSPW*>(nullptr), THolderClass::THUSPW);
    test(static_cast<IDataTransferPIT28B*>(nullptr), THolderClass::THPIT28B);
    test(static_cast<IDataTransferPIT11*>(nullptr), THolderClass::THPIT11);
    test(static_cast<IDataTransferPITR*>(nullptr), THolderClass::THPITR);
    test(static_cast<IDataTransferPIT40A11A*>(nullptr), THolderClass::THPIT40A11A);
    test(static_cast<IDataTransferPIT8C*>(nullptr), THolderClass::THPIT8C);
    test(static_cast<IDataTransferPITOP*>(nullptr), THolderClass::THPITOP);
    test(static_cast<IDataTransferPITIP*>(nullptr), THolderClass::THPITIP);
    test(static_cast<IDataTransferPITMIT*>(nullptr), THolderClass::THPITMIT);
    test(static_cast<IDataTransferPITPM*>(nullptr), THolderClass::THPITPM);
    test(static_cast<IDataTransferPITNZI*>(nullptr), THolderClass::THPITNZI);
    // The same class is used for this form in the annex table of PIT-CFC, so both routes agree on
    // how it is filed.
    test(static_cast<IDataTransferPITCFI*>(nullptr), THolderClass::THPITPM); // no holder class of its own
    test(static_cast<IDataTransferAPAP*>(nullptr), THolderClass::THAPAP);
    test(static_cast<IDataTransferDSF1*>(nullptr), THolderClass::THDSF1);
    test(static_cast<IDataTransferNIP7*>(nullptr), THolderClass::THNIP7);
    test(static_cast<IDataTransferPITSE*>(nullptr), THolderClass::THPITSE);
    test(static_cast<IDataTransferPITWZ*>(nullptr), THolderClass::THPITWZ);
    test(static_cast<IDataTransferPITWZR*>(nullptr), THolderClass::THPITWZR);
    test(static_cast<IDataTransferNIP7IdZagr*>(nullptr), THolderClass::THNIP7IdZagr);
    test(static_cast<IDataTransferNIP7AdrDzial*>(nullptr), THolderClass::THNIP7AdrDzial);
    test(static_cast<IDataTransferNIP7RachDzial*>(nullptr), THolderClass::THNIP7RachDzial);
    return c;
}

// Compares interface pointers among the direct children only. The loaders and FHolder call it
// before making a holder, so that one form does not get two holders under the same parent.
THolder* THolder::FindHolderOfForm(IDataTransferForm* pForm) const {
    for (THolder* h : FItems)
        if (h->FFormularz.Get() == pForm) return h;
    return nullptr;
}

namespace holder_tree_cpp {
// Wraps a typed annex getter in one common signature, so that the tables can mix getters of
// different interfaces. Person, index and create flag are passed through to the getter.
template <class I, class F>
std::function<TIntfPtr<IDataTransferForm>(IDataTransferForm*, TKogoDanePIT, int, bool)> Getter(F pGet) {
    return [pGet](IDataTransferForm* pForm, TKogoDanePIT pKogo, int pIndex, bool pCreate) {
        TIntfPtr<I> f = Supports<I>(pForm);
        // A parent form without the expected interface yields no annex, which the loading loop
        // takes as the end of the list.
        if (!f) return TIntfPtr<IDataTransferForm>();
        auto a = pGet(f.Get(), pKogo, pIndex, pCreate);
        // The cast to the common base interface gives FindHolderOfForm the pointer type it
        // compares.
        return a ? TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(a.Get()))
                 : TIntfPtr<IDataTransferForm>();
    };
}
} // namespace holder_tree_cpp

// Each entry gives the holder class, whether the annex is kept per person, whether FHolder may
// create it, and the getter. The tables are static: they are built on the first call and shared
// afterwards, so the returned reference stays valid. A getter that ignores its person argument
// must go with a false first flag.
const std::vector<THolder::TAnnexKind>& THolder::AnnexKinds(THolderClass pParent) {
    using namespace holder_tree_cpp;
    using C = THolderClass;
    using S = IDataTransferPITSkala;
    // For the scale return the first flag is true exactly where the getter passes the person on.
    // The last four kinds have a false second flag: loading picks them up when they exist, but
    // FHolder does not create them.
    static const std::vector<TAnnexKind> skala = {
        {C::THPITB, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITB(k, i, c); })},
        {C::THPITBR, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITBR(k, i, c); })},
        {C::THPITSE, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITSE(k, i, c); })},
        {C::THPITWZ, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITWZ(k, i, c); })},
        {C::THPITZ, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITZ(k, i, c); })},
        {C::THPITDS, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITDS(k, i, c); })},
        {C::THPITD, false, true,
         Getter<S>([](S* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITD(i, c); })},
        {C::THPIT2K, false, true,
         Getter<S>([](S* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPIT2K(i, c); })},
        {C::THPITO, false, true,
         Getter<S>([](S* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITO(i, c); })},
        {C::THPITZG, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITZG(k, i, c); })},
        {C::THPITM, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITM(k, i, c); })},
        {C::THORDZU, false, true,
         Getter<S>([](S* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
        {C::THUPOA, false, true,
         Getter<S>([](S* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
        {C::THSSER, true, true,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferSSER(k, i, c); })},
        {C::THUSPW, false, true, Getter<S>([](S* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferUSPW(i, c, urpUspDefault);
         })},
        {C::THPITIP, true, false,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITIP(k, i, c); })},
        {C::THPITMIT, true, false,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITMIT(k, i, c); })},
        {C::THPITPM, true, false,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITPM(k, i, c); })},
        {C::THPITNZI, true, false,
         Getter<S>([](S* f, TKogoDanePIT k, int i, bool c) { return f->GetDataTransferPITNZI(k, i, c); })},
    };
    using P36L = IDataTransferPIT36L;
    // None of these getters takes a person, so the first flag is false throughout. THPITMIT is the
    // one kind here that can be found but not created; THPITNZI, THPITIP and THPITPM can be
    // created, unlike under the scale return.
    static const std::vector<TAnnexKind> pit36l = {
        {C::THPITB, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITB(i, c); })},
        {C::THPITBR, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITBR(i, c); })},
        {C::THPITSE, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITSE(i, c); })},
        {C::THPITWZ, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITWZ(i, c); })},
        {C::THPITZ, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITZ(i, c); })},
        {C::THPITDS, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITDS(i, c); })},
        {C::THPITZG, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITZG(i, c); })},
        {C::THPITO, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITO(i, c); })},
        {C::THORDZU, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
        {C::THUPOA, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
        {C::THUSPW, false, true, Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferUSPW(i, c, urpUspDefault);
         })},
        {C::THPITNZI, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITNZI(i, c); })},
        {C::THPITMIT, false, false,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITMIT(i, c); })},
        {C::THPITIP, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITIP(i, c); })},
        {C::THPITPM, false, true,
         Getter<P36L>([](P36L* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITPM(i, c); })},
    };
    using P28 = IDataTransferPIT28;
    // All kinds here may be created, and none is kept per person.
    static const std::vector<TAnnexKind> pit28 = {
        {C::THPIT28B, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPIT28B(i, c); })},
        {C::THPITWZR, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITWZR(i, c); })},
        {C::THPITD, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITD(i, c); })},
        {C::THPIT2K, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPIT2K(i, c); })},
        {C::THPITO, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITO(i, c); })},
        {C::THORDZU, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
        {C::THUPOA, false, true,
         Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
        {C::THUSPW, false, true, Getter<P28>([](P28* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferUSPW(i, c, urpUspDefault);
         })},
    };
    using P38 = IDataTransferPIT38;
    // The USPW getter needs one argument more than the common signature offers, so its lambda
    // fixes it to urpUspDefault, as in the other tables that have this annex.
    static const std::vector<TAnnexKind> pit38 = {
        {C::THPITZG, false, true,
         Getter<P38>([](P38* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITZG(i, c); })},
        {C::THORDZU, false, true,
         Getter<P38>([](P38* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
        {C::THUPOA, false, true,
         Getter<P38>([](P38* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
        {C::THUSPW, false, true, Getter<P38>([](P38* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferUSPW(i, c, urpUspDefault);
         })},
    };
    using P39 = IDataTransferPIT39;
    static const std::vector<TAnnexKind> pit39 = {
        {C::THPITZG, false, true,
         Getter<P39>([](P39* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITZG(i, c); })},
        {C::THORDZU, false, true,
         Getter<P39>([](P39* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
        {C::THUPOA, false, true,
         Getter<P39>([](P39* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
        {C::THUSPW, false, true, Getter<P39>([](P39* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferUSPW(i, c, urpUspDefault);
         })},
    };
    using CFC = IDataTransferPITCFC;
    // The CFI annex is filed under THPITPM, matching HolderClassOfForm. It is loaded when present
    // but not created on request.
    static const std::vector<TAnnexKind> pitcfc = {
        {C::THORDZU, false, true,
         Getter<CFC>([](CFC* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
        {C::THUPOA, false, true,
         Getter<CFC>([](CFC* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
        {C::THUSPW, false, true, Getter<CFC>([](CFC* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferUSPW(i, c, urpUspDefault);
         })},
        {C::THPITPM, false, false,
         Getter<CFC>([](CFC* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferCFI(i, c); })},
    };
    using P16 = IDataTransferPIT16A;
    static const std::vector<TAnnexKind> pit16a = {
        {C::THORDZU, false, true,
         Getter<P16>([](P16* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferORDZU(i, c); })},
    };
    using SR = IDataTransferSSER;
    // An SSER is itself an annex in the scale return's table, so these holders can sit two levels
    // below a main form.
    static const std::vector<TAnnexKind> ssr = {
        {C::THSSERA, false, true,
         Getter<SR>([](SR* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferSSERA(i, c); })},
        {C::THSSEA, false, true,
         Getter<SR>([](SR* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferSSEA(i, c); })},
    };
    using P11 = IDataTransferPIT11;
    static const std::vector<TAnnexKind> pit11 = {
        {C::THPITR, false, true,
         Getter<P11>([](P11* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferPITR(i, c); })},
    };
    using AP = IDataTransferAPAP;
    // THAPAP stands in its own table, so loading recurses into each APAP found, as deep as the
    // forms themselves are nested.
    static const std::vector<TAnnexKind> apap = {
        {C::THAPAP, false, true,
         Getter<AP>([](AP* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferAPAP(i, c); })},
        {C::THUPOA, false, true,
         Getter<AP>([](AP* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
    };
    using N7 = IDataTransferNIP7;
    static const std::vector<TAnnexKind> nip7 = {
        {C::THNIP7IdZagr, false, true,
         Getter<N7>([](N7* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferNIP7IdZagr(i, c); })},
        {C::THNIP7AdrDzial, false, true,
         Getter<N7>([](N7* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferNIP7AdrDzial(i, c); })},
        {C::THNIP7RachDzial, false, true, Getter<N7>([](N7* f, TKogoDanePIT, int i, bool c) {
             return f->GetDataTransferNIP7RachDzial(i, c);
         })},
        {C::THUPOA, false, true,
         Getter<N7>([](N7* f, TKogoDanePIT, int i, bool c) { return f->GetDataTransferUPOA(i, c); })},
    };
    // Classes without a table share this empty list, so the loops over it do nothing. The root,
    // whose class is None, also ends up here.
    static const std::vector<TAnnexKind> none;
    switch (pParent) {
    case C::THPITSkala:
        return skala;
    case C::THPIT11:
        return pit11;
    case C::THPIT28:
        return pit28;
    case C::THPIT36L:
        return pit36l;
    case C::THPIT38:
        return pit38;
    case C::THPIT39:
        return pit39;
    case C::THPITCFC:
        return pitcfc;
    case C::THPIT16A:
        return pit16a;
    case C::THSSER:
        return ssr;
    case C::THAPAP:
        return apap;
    case C::THNIP7:
        return nip7;
    default:
        return none;
    }
}

// Adds holders for the annexes the form already has and creates no forms. An annex that has a
// holder is skipped, so a second call makes no duplicates.
void THolder::LoadChildHolders() {
    for (const TAnnexKind& k : AnnexKinds(FClass)) {
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            // There is no count to ask for, so the index runs until the getter returns null. With
            // two PIT/B of the taxpayer, indexes 0 and 1 give forms, 2 gives null, and the loop
            // turns to the spouse.
            for (int i = 0;; ++i) {
                TIntfPtr<IDataTransferForm> a = k.Get(FFormularz.Get(), kogo, i, false);
                if (!a) break;
                if (!FindHolderOfForm(a.Get()))
                    (new THolder(this, k.Class, a))->LoadChildHolders(); // an SSER brings its own annexes
            }
            // The getter of such a kind ignores the person, so a second pass for the spouse would
            // only ask the same questions again.
            if (!k.PerPerson) break;
        }
    }
}

// Returns the holder at position pIndex among those matching class and person, or creates the
// annex if asked to. Null means that nothing matched and creation was not requested, not allowed
// for the class, or gave no form.
THolder* THolder::FHolder(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew, int pIndex,
                          TPITSkalaRodzajPowiazan pSkalaTyp) {
    // The root has no parent and passes null here, because THZestaw::FHolder holds its own guard
    // around this call. A second active guard would clear the flag before the root creates its
    // form.
    holder_tree_cpp::TInitGuard guard(FParent ? GetZestaw() : nullptr);
    int n = 0;
    const int want = pIndex < 0 ? 0 : pIndex;
    for (THolder* h : FItems) {
        if (h->FClass != pHolderClass) continue;
        // kdUndef matches holders of any person; otherwise the person must be equal.
        if (pKogo != kdUndef && h->KogoDane() != pKogo) continue;
        // Counts matches, not list positions. For index 1 the first match raises n from 0 to 1 and
        // is passed over, and the second is returned.
        if (n++ == want) return h;
    }
    if (!pCreateNew) return nullptr;
    for (const TAnnexKind& k : AnnexKinds(FClass)) {
        if (k.Class != pHolderClass || !k.CanCreate) continue;
        // The getter receives the wanted index even if fewer annexes exist, and what it does with
        // a gap is up to the form.
        TIntfPtr<IDataTransferForm> a = k.Get(FFormularz.Get(), ConvertToPIT(pKogo), want, true);
        if (!a) return nullptr;
        // The form may already have a holder that the search above passed over. A getter that
        // ignores the person can return an annex whose KogoDane differs from pKogo; its holder is
        // then reused instead of doubled.
        if (THolder* h = FindHolderOfForm(a.Get())) return h;
        return new THolder(this, pHolderClass, a);
    }
    return nullptr;
}

// Returns the last match in list order, and creates one only when there is no match at all.
THolder* THolder::FHolderLast(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew,
                              TPITSkalaRodzajPowiazan pSkalaTyp) {
    THolder* answer = FHolder(pHolderClass, pKogo, false, 0, pSkalaTyp);
    // Asks for rising indexes until one is missing. With three matches, indexes 1 and 2 replace
    // the answer, 3 gives null, and the third holder is returned.
    for (int i = 1; answer; ++i) {
        THolder* h = FHolder(pHolderClass, pKogo, false, i, pSkalaTyp);
        if (!h) break;
        answer = h;
    }
    if (!answer && pCreateNew) answer = FHolder(pHolderClass, pKogo, true, 0, pSkalaTyp);
    return answer;
}

// Removes the holder with its subtree, then the form from the set. The holder must have been made
// with new, and no pointer to it or to its children may be used after the call.
void THolder::ReleaseWithForm() {
    // Both locals are taken before the deletion: the destructor resets FFormularz, and the set is
    // reachable only through the parent chain.
    TIntfPtr<IDataTransferForm> form = FFormularz;
    TDataTransferSet* set = GetZestaw();
    delete this;
    // Only locals may be touched from here on. At this point the tree no longer has this holder
    // pointing at the form being removed.
    if (set && form) set->RemoveForm(form.Get(), false);
}

// Children go first, because releasing this holder would delete them all, and each child has to
// decide on its own form. The root has no form, so it is never released here.
void THolder::ReleaseFormsCreatedByAssistant() {
    // Runs backwards because a child may remove itself, which shifts only the items behind it. The
    // second test against Count covers the case where more than one item has gone.
    for (int i = Count() - 1; i >= 0; --i)
        if (i < Count()) FItems[i]->ReleaseFormsCreatedByAssistant();
    TFormularz* f = Form();
    // Forms of these four classes stay even when they carry the mark of the assistant.
    // ReleaseAllEmptyForms spares the same four, so the two lists should be changed together.
    if (f && f->CreatedByAsystent() && FClass != THolderClass::THPIT11 && FClass != THolderClass::THPITR &&
        FClass != THolderClass::THPIT40A11A && FClass != THolderClass::THPIT8C)
        ReleaseWithForm();
}

// Works bottom-up, so empty annexes are gone before their parent is judged. Whether the assistant
// created the form plays no part here, only whether it holds user data.
void THolder::ReleaseAllEmptyForms() {
    for (int i = Count() - 1; i >= 0; --i)
        if (i < Count()) FItems[i]->ReleaseAllEmptyForms();
    TFormularz* f = Form();
    if (!f) return;
    if (FClass == THolderClass::THPIT11 || FClass == THolderClass::THPITR ||
        FClass == THolderClass::THPIT40A11A || FClass == THolderClass::THPIT8C)
        return;
    if (!f->BrakDanychUzytkownika()) return;
    if (FClass == THolderClass::THPITB && FParent) {
        // A PIT/B stays while the business annexes of its person hold data.
        const TKogoDane k = KogoDane();
        // These annexes are siblings of the PIT/B, so they are looked up through the parent. If,
        // say, the PIT/Z of the same person holds data, the method returns and the empty PIT/B
        // stays.
        for (THolderClass c :
             {THolderClass::THPITBR, THolderClass::THPITZ, THolderClass::THPITSE, THolderClass::THPITWZ})
            if (!FParent->IsEmptyHolder(c, k)) return;
    }
    ReleaseWithForm();
}

// A missing holder and a holder without a form both count as empty. The lookup uses index 0 with
// creation off, so it judges the first match and adds nothing to the tree.
bool THolder::IsEmptyHolder(THolderClass pClass, TKogoDane pKogo) {
    THolder* h = FHolder(pClass, pKogo, false, 0, rp_Default);
    return !h || !h->Form() || h->Form()->BrakDanychUzytkownika();
}

// Clears the mark in the whole subtree. Afterwards ReleaseFormsCreatedByAssistant no longer picks
// these forms.
void THolder::ClearCreatedByAssistant() {
    if (TFormularz* f = Form()) f->SetCreatedByAsystent(false);
    for (THolder* h : FItems)
        h->ClearCreatedByAssistant();
}

// ---------------------------------------------------------------- THZestaw

THZestaw::THZestaw(IDataTransferSet* pZestaw) : THolder(nullptr, THolderClass::None, {}) {
    // The root starts without parent, class or form; all loading happens in this call. A null set
    // leaves an empty tree.
    SetZestaw(pZestaw);
}

THZestaw::~THZestaw() {
    // The set is still held at this point, so its calculation tree can be reached. After the Reset
    // below it could not be.
    if (TDataTransferSet* s = GetZestaw())
        if (s->Zestaw()) static_cast<TFormNode*>(s->Zestaw())->InvalidateBranch();
    // The children are deleted here, while FZestaw still exists. By the time the base destructor
    // runs, the members of THZestaw are already destroyed.
    while (!FItems.empty())
        delete FItems.front();
    FZestaw.Reset();
}

TDataTransferSet* THZestaw::GetZestaw() const {
    return FZestaw ? dynamic_cast<TDataTransferSet*>(FZestaw.Get()) : nullptr;
}

// Switches the tree to another set, or refreshes it when the same set is given again: the holders
// then stay and only missing ones are added. Null detaches the old set and leaves the tree empty.
void THZestaw::SetZestaw(IDataTransferSet* pZestaw) {
    TDataTransferSet* old = GetZestaw();
    if (FZestaw && FZestaw.Get() != pZestaw) {
        if (old && old->Zestaw()) old->Zestaw()->GlobalSettings()->SetAsystentControl(false);
        // Has to come before the deletion, because the forms are reached through their holders.
        ClearCreatedByAssistant();
        while (!FItems.empty())
            delete FItems.front();
    }
    // Must precede the assignment, which may release the last reference to the old set and leave
    // old dangling.
    if (old && old->Zestaw()) static_cast<TFormNode*>(old->Zestaw())->InvalidateBranch();
    FZestaw = pZestaw;
    if (TDataTransferSet* s = GetZestaw()) {
        if (s->Zestaw()) s->Zestaw()->GlobalSettings()->SetAsystentControl(true);
        LoadChildHolders();
    }
}

// Adds holders for the main forms of the set and lets each one load its annexes. It can be called
// repeatedly, since a form already held keeps its holder.
void THZestaw::LoadChildHolders() {
    if (!FZestaw) return;
    // PIT-R annexes a PIT-11 keeps are held under that PIT-11's holder.
    std::set<IDataTransferForm*> underPIT11;
    // A separate first pass is needed because a PIT-R may stand before its PIT-11 in the set. In a
    // single pass it would get a root holder before its owner was known.
    for (int i = 0; i < FZestaw->FormCount(); ++i)
        if (TIntfPtr<IDataTransferPIT11> p = Supports<IDataTransferPIT11>(FZestaw->GetForms(i).Get()))
            for (int r = 0; r < p->PITRCount(); ++r)
                if (TIntfPtr<IDataTransferPITR> pr = p->GetDataTransferPITR(r, false))
                    underPIT11.insert(static_cast<IDataTransferForm*>(pr.Get()));
    for (int i = 0; i < FZestaw->FormCount(); ++i) {
        TIntfPtr<IDataTransferForm> f = FZestaw->GetForms(i);
        if (!f) continue;
        const THolderClass c = HolderClassOfForm(f.Get());
        // Skips forms without a class, annexes that belong under a main form, and each PIT-R
        // collected above. A PIT-R that no PIT-11 keeps is still held at the root.
        if (!holder_tree_cpp::IsHeldAtRoot(c) || (c == THolderClass::THPITR && underPIT11.count(f.Get())))
            continue;
        if (THolder* h = FindHolderOfForm(f.Get())) {
            // The holder exists, but its form may have gained annexes since the last load.
            h->LoadChildHolders();
            continue;
        }
        THolder* h = new THolder(this, c, f);
        h->LoadChildHolders();
    }
}

// Extends the base search with creation through the set, and with the switch between PIT-36 and
// PIT-37. That switch deletes the previous holder, so callers must not keep a pointer to it across
// a creating call.
THolder* THZestaw::FHolder(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew, int pIndex,
                           TPITSkalaRodzajPowiazan pSkalaTyp) {
    holder_tree_cpp::TInitGuard guard(FZestaw.Get());
    // Creation is turned off for the base call: the root's annex table is empty, and main forms
    // come from the set's getters below.
    THolder* found = THolder::FHolder(pHolderClass, pKogo, false, pIndex, pSkalaTyp);
    IDataTransferSet* s = FZestaw.Get();
    if (!s) return found;
    const TKogoDanePIT kogo = ConvertToPIT(pKogo);
    const int idx = pIndex < 0 ? 0 : pIndex;
    if (!found && pCreateNew) {
        TIntfPtr<IDataTransferForm> f;
        // Some getters take an index, so a person can have several such forms; the others are
        // asked by person alone. Classes not listed leave f null, and the method returns null.
        switch (pHolderClass) {
        case THolderClass::THPITSkala:
            f = s->GetPITSkala(kogo, true, pSkalaTyp).Get();
            break;
        case THolderClass::THPIT16A:
            f = s->GetPIT16A(kogo, true).Get();
            break;
        case THolderClass::THPIT28:
            f = s->GetPIT28(kogo, true).Get();
            break;
        case THolderClass::THPIT36L:
            f = s->GetPIT36L(kogo, true).Get();
            break;
        case THolderClass::THPIT38:
            f = s->GetPIT38(kogo, true).Get();
            break;
        case THolderClass::THPIT39:
            f = s->GetPIT39(kogo, true).Get();
            break;
        case THolderClass::THPITCFC:
            f = s->GetPITCFC(kogo, idx, true).Get();
            break;
        case THolderClass::THZAP3:
            f = s->GetZAP3(kogo, true).Get();
            break;
        case THolderClass::THPIT11:
            f = s->GetPIT11_29(kogo, idx, true).Get();
            break;
        case THolderClass::THPITR:
            f = s->GetPITR_21(kogo, idx, true).Get();
            break;
        case THolderClass::THPIT40A11A:
            f = s->GetPIT40A11A(kogo, idx, true).Get();
            break;
        case THolderClass::THPIT8C:
            f = s->GetPIT8C(kogo, idx, true).Get();
            break;
        case THolderClass::THPITOP:
            f = s->GetPITOP(kogo, idx, true).Get();
            break;
        default:
            break;
        }
        if (f) {
            // The set may return a form that already has a holder, for example one skipped by the
            // person test, so that holder is reused.
            found =
                FindHolderOfForm(f.Get()) ? FindHolderOfForm(f.Get()) : new THolder(this, pHolderClass, f);
            // A PIT-28 the assistant makes is the plain one (a found PIT-28S keeps the user's variant); the
            // set's own switch selects the plain PIT-36.
            if (auto* p28 = pHolderClass == THolderClass::THPIT28
                                ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(found->Form())
                                : nullptr;
                p28 && p28->CzymJestem && p28->CzymJestem->PIT28 && !p28->CzymJestem->PIT28S->GetValue())
                p28->CzymJestem->PIT28->SetValue(true);
        }
    } else if (found && pHolderClass == THolderClass::THPITSkala && pCreateNew) {
        // A PIT-36 asked where a PIT-37 stands (or the reverse): the set switches the form, the holder is
        // new.
        TIntfPtr<IDataTransferPITSkala> held = Supports<IDataTransferPITSkala>(found->Formularz());
        // Only an explicit request for the other form counts. A held PIT-36 with rp_PIT37 gives
        // true; with rp_PIT36 or rp_Default it gives false and the holder is returned unchanged.
        const bool other = held && ((held->GetCzyJestem() == jestem_PIT36 && pSkalaTyp == rp_PIT37) ||
                                    (held->GetCzyJestem() == jestem_PIT37 && pSkalaTyp == rp_PIT36));
        if (other) {
            TIntfPtr<IDataTransferForm> f = s->GetPITSkala(kogo, true, pSkalaTyp).Get();
            THolder* old = found;
            // For a moment both holders are in the list. The old one is deleted before the annexes
            // are loaded under the new one.
            found = f ? new THolder(this, THolderClass::THPITSkala, f) : nullptr;
            if (found) {
                // The annex holders move with the form: the old holder's children are loaded again.
                delete old;
                found->LoadChildHolders();
            } else {
                // Without a form from the set the old holder goes as well, and the caller gets
                // null.
                delete old;
            }
        }
    }
    return found;
}

// Looks the text up in the calculation tree of the set. Without a set or a tree the result is an
// empty string.
QString THZestaw::Translate(const QString& pClass, int pId) const {
    TDataTransferSet* s = GetZestaw();
    auto* n = s ? static_cast<TFormNode*>(s->Zestaw()) : nullptr;
    return n ? n->GetDescription(pClass, pId) : QString();
}

// Compares the person exactly: kdUndef finds only a holder whose own person is undefined, whereas
// in FHolder it matches anyone. Nothing is created.
THolder* THZestaw::PITSkala(TKogoDane pKogo) const {
    for (THolder* h : FItems)
        if (h->Class() == THolderClass::THPITSkala && h->KogoDane() == pKogo) return h;
    return nullptr;
}

// Rebuilds FAvaible from nothing. The result describes the set at the time of the call, so it has
// to be called again after the set or its settlement kind changes.
void THZestaw::UpdateAvaibleRodzajRozliczenia() {
    FAvaible.clear();
    // With no set there is nothing to check against, so all four kinds are offered.
    if (!FZestaw) {
        FAvaible = {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno};
        return;
    }
    const TEnumRodzajRozliczenia current = RodzajRozliczenia();
    // The current kind is entered without a check, even when it is rroUndefined, so the result is
    // never empty.
    FAvaible.insert(current);
    for (TEnumRodzajRozliczenia k :
         {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno}) {
        if (k == current) continue;
        char16_t msg[2] = {};
        // Only the yes or no of the check is used; the message buffer is not read afterwards.
        if (CheckConvertRodzajRozliczenia(FZestaw.Get(), Convert(k), msg, 1)) FAvaible.insert(k);
    }
}
