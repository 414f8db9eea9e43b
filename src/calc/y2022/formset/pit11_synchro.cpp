/*
 * Runs four synchronisers, one for each handled activity option, when the node tree is calculated.
 * Each looks first for a short-locked source box of either person and, failing that, for the first
 * usable box of each person in form order. The source's choice then goes to the same person's
 * other PIT-11 forms that have the same activity option selected. The form set is found through
 * the context and kept for later calls.
 */
#include "calc/y2022/formset/pit11_synchro.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"

namespace pit11_synchro_cpp {

// Option indexes of TRodzajDzialWykOs: Art13Pkt2, 4, 5, 6, 7, 8, 9.
constexpr int kArt13Pkt2 = 0, kArt13Pkt4 = 1, kArt13Pkt5 = 2, kArt13Pkt6 = 3;

// A lock on the box or on one of its options counts, so a lock that sits on a single option is
// found too.
bool ShortLockedChoice(TPFEnum* pEnum) {
    if (pEnum->ShortLock()) return true;
    for (int i = 0; i < pEnum->EnumCount(); ++i)
        if (pEnum->GetItems(i)->ShortLock()) return true;
    return false;
}

} // namespace pit11_synchro_cpp

using namespace pit11_synchro_cpp;

void TCustomSynchro::AfterConstruction() {
    TFormNode::AfterConstruction();
    FZF = nullptr;
}

TZestawFormularzy* TCustomSynchro::ZF() {
    if (!FZF) FZF = GetContextClass<TZestawFormularzy>();
    return FZF;
}

void TCustomSynchro::DoCalculate() {
    TFormNode::DoCalculate();
    if (!GlobalSettings()->Calculation()) return;
    // kdUndef asks for a short-locked box of either person. If there is one, its person alone is
    // synchronised in this pass; otherwise each person gets a source of their own, so one person's
    // choice does not reach the other.
    TPFEnum* source = FindSource(kdUndef);
    SynchronizeFrom(source);
    if (source) return;
    SynchronizeFrom(FindSource(kdPod));
    SynchronizeFrom(FindSource(kdMal));
}

void TCustomSynchro::CopyEnumChoice(TPFEnum* Source, TPFEnum* Target) {
    if (!Source || !Target || Target->DeepUserLock()) return;
    // A target that already shows the same choice is not written again. The box state and the
    // options are both compared, the options up to the shorter list.
    if (Source->GetEmpty() == Target->GetEmpty() && Source->GetValue() == Target->GetValue()) {
        bool same = true;
        for (int i = 0; i < Source->EnumCount() && i < Target->EnumCount(); ++i)
            same = same && Source->GetItems(i)->GetValue() == Target->GetItems(i)->GetValue();
        if (same) return;
    }
    // Read before the writes and put back after them, so the copy leaves the box's result flag as
    // it found it. The options then take the box's flag.
    const bool resultField = Target->GetIsResultField();
    bool anySelected = false;
    for (int i = 0; i < Source->EnumCount(); ++i) {
        if (!Source->GetItems(i)->GetValue()) continue;
        anySelected = true;
        if (TEnumItem* item = Target->GetItems(i)) item->SetValue(true);
    }
    // With nothing selected in the source the loop above wrote nothing, so the target's options
    // are cleared here.
    if (!anySelected)
        for (int i = 0; i < Target->EnumCount(); ++i)
            Target->GetItems(i)->SetValue(false);
    Target->SetIsResultField(resultField);
    for (int i = 0; i < Target->EnumCount(); ++i)
        Target->GetItems(i)->SetIsResultField(resultField);
}

TSynchro_PIT11_RodzajStosKosztDzialOs::TSynchro_PIT11_RodzajStosKosztDzialOs(TFormNode* AParent, int AOpcja)
    : TCustomSynchro(AParent), FOpcja(AOpcja) {}

bool TSynchro_PIT11_RodzajStosKosztDzialOs::MaOpcje(TPFEnum* pRodzajDzial) {
    TEnumItem* item = pRodzajDzial ? pRodzajDzial->GetItems(FOpcja) : nullptr;
    return item && item->GetValue();
}

TPFEnum* TSynchro_PIT11_RodzajStosKosztDzialOs::FindSource(TKogoDane Kogo) {
    TZestawFormularzy* zf = ZF();
    if (!zf) return nullptr;
    for (int f = 0; f < zf->FormCount(); ++f) {
        TFormularzKogoData* form = zf->FormAt(f);
        auto* pit11 = NodeCast<IPIT11DzialOs>(form);
        if (!pit11 || (Kogo != kdUndef && form->GetKogoDane() != Kogo)) continue;
        TPFEnum* dzial = pit11->RodzajDzialWykOs();
        TPFEnum* koszt = pit11->RodzajStosKosztDzialOsKraj();
        if (!dzial || !koszt) continue;
        if (Kogo == kdUndef) {
            // Reading them makes this synchroniser depend on both boxes.
            (void)dzial->GetEmpty();
            (void)koszt->GetEmpty();
        }
        if (!MaOpcje(dzial) || ShortLockedChoice(dzial)) continue;
        // Take two PIT-11 forms of one person, the first chosen, the second chosen and
        // short-locked: the kdUndef search returns the second. With no lock that search returns
        // null, and the search for the person returns the first.
        const bool candidate =
            Kogo == kdUndef ? ShortLockedChoice(koszt) : (!koszt->GetEmpty() || ShortLockedChoice(koszt));
        if (candidate) return koszt;
    }
    return nullptr;
}

void TSynchro_PIT11_RodzajStosKosztDzialOs::SynchronizeFrom(TPFEnum* Source) {
    TZestawFormularzy* zf = ZF();
    if (!Source || !zf) return;
    const TKogoDane kogo = Source->GetKogoDane();
    for (int f = 0; f < zf->FormCount(); ++f) {
        TFormularzKogoData* form = zf->FormAt(f);
        auto* pit11 = NodeCast<IPIT11DzialOs>(form);
        if (!pit11 || form->GetKogoDane() != kogo) continue;
        TPFEnum* koszt = pit11->RodzajStosKosztDzialOsKraj();
        // The source itself is skipped by address, and a null activity box fails MaOpcje.
        if (koszt && koszt != Source && MaOpcje(pit11->RodzajDzialWykOs())) CopyEnumChoice(Source, koszt);
    }
}

// The four subclasses differ only in the option index they pass down, here 0.
TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2::TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2(
    TFormNode* AParent)
    : TSynchro_PIT11_RodzajStosKosztDzialOs(AParent, kArt13Pkt2) {}
TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4::TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4(
    TFormNode* AParent)
    : TSynchro_PIT11_RodzajStosKosztDzialOs(AParent, kArt13Pkt4) {}
TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art5::TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art5(
    TFormNode* AParent)
    : TSynchro_PIT11_RodzajStosKosztDzialOs(AParent, kArt13Pkt5) {}
TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6::
    TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6(TFormNode* AParent)
    : TSynchro_PIT11_RodzajStosKosztDzialOs(AParent, kArt13Pkt6) {}

void TSynchroContainer::InitializeChilds() {
    TFormNode::InitializeChilds();
    CreateObj<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2>(this);
    CreateObj<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4>(this);
    CreateObj<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art5>(this);
    CreateObj<TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6>(this);
}
