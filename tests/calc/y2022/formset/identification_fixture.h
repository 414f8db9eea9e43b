#pragma once
// A two-person form set with small test forms that carry identification blocks with addresses, and
// test person aggregates holding the person records.

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/address_synchro.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_registration.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"
#include "set_ptr.h"
#include "test_kit.h"

#include <memory>

namespace tid {

using namespace Ex2022::UPITClasses;

class TCalcPodatnik : public TFormulKogoData, public ICalcPodatnik {
public:
    TCalcPodatnik(TFormNode* AParent, TKogoDane AKogo) : TFormulKogoData(AParent, AKogo, AKogo == kdPod) {}
    TFormNode* PITSkala() override { return Skala; }
    // The identification part of the record, as the set's buffer switches it (the address stays out).
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override {
        return {DaneIdentyfikacyjne->NrIdent, DaneIdentyfikacyjne->DataUrodzenia,
                DaneIdentyfikacyjne->Nazwisko, DaneIdentyfikacyjne->PierwszeImie};
    }
    TFormNode* DaneIdentyfikacyjneOsoby() override { return DaneIdentyfikacyjne; }
    TFormNode* UrzadSkarbowyOsoby() override { return UrzadSkarbowy; }
    TPFLogiczne* TenUrzadWykazNaWspolnymRozliczeniu() override { return TenUrzad; }
    bool NoneFormsOr16_19_36L_OP_Only() override { return TylkoFormy({"TPIT16A", "TPIT36L", "TPITOP"}); }
    bool NoneFormsOr16_19_ZAP3_NIP7_Only() override {
        return TylkoFormy({"TPIT16A", "TZAP3", "TNIP7", "TAPAP"});
    }
    TDaneIdentyfikacyjnePodatnika* DaneIdentyfikacyjne = nullptr;
    TUrzadSkarbowyPodatnika* UrzadSkarbowy = nullptr;
    TPFLogiczne* TenUrzad = nullptr;
    TFormNode* Skala = nullptr;

protected:
    // The person's forms are only of the classes named (a joint PIT-36/37 counts for both).
    bool TylkoFormy(std::initializer_list<const char*> pKlasy) {
        auto* z = GetContextClass<TZestawFormularzy>();
        for (int i = 0; z && i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem && Ex2022::JestPITSkala(f);
            if (f->GetKogoDane() != GetKogoDane() && !razem) continue;
            bool listed = false;
            for (const char* k : pKlasy)
                listed = listed || Ex2022::MaKlase(f, QLatin1String(k));
            if (!listed) return false;
        }
        return true;
    }
    void InitializeChilds() override {
        DaneIdentyfikacyjne = CreateObj<TDaneIdentyfikacyjnePodatnika>(this);
        UrzadSkarbowy = CreateObj<TUrzadSkarbowyPodatnika>(this);
        TenUrzad = CreateObj<TPFLogiczne>(this);
    }
};

class TPodatnicy : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod ? Pod : k == kdMal ? Mal : nullptr; }
    TCalcPodatnik* Pod = nullptr;
    TCalcPodatnik* Mal = nullptr;

protected:
    void InitializeChilds() override {
        Pod = CreateObj<TCalcPodatnik>(this, kdPod);
        Mal = CreateObj<TCalcPodatnik>(this, kdMal);
    }
};

// A form with one identification block of its own person (with address).
class TFormaTestowa : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Dane = CreateObj<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, GetKogoDane(), true);
        Dane->NrIdent->SetNIPEnabled(true);
        Dane->NrIdent->SetPESELEnabled(true);
    }
};
// Forms of the always-synchronised kind.
class TPIT38 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
};
class TPIT39 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
};
// A form whose identification boxes stay out of the engine's synchronisation.
class TPIT8C : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
};

// The test forms in the registry of form classes (other tests register theirs under the same names, so
// every set made here registers them again).
inline void RejestrujFormularze() {
    RegisterFormClass<TPIT38>(QStringLiteral("TPIT38"));
    RegisterFormClass<TPIT39>(QStringLiteral("TPIT39"));
    RegisterFormClass<TPIT8C>(QStringLiteral("TPIT8C"));
}

inline SetPtr MakeIdSet(TEnumRodzajRozliczenia kind) {
    RejestrujWezlyIdentyfikacji();
    RejestrujWezelZestawu(QStringLiteral("TPodatnicy"),
                          [](TFormNode* p) -> TFormNode* { return TFormNode::CreateObj<TPodatnicy>(p); });
    RejestrujFormularze();
    return SetPtr(TZestawFormularzy::Create(kind));
}

inline TPodatnicy* Osoby(TZestawFormularzy* z) {
    return static_cast<TPodatnicy*>(z->Podatnicy);
}
inline TDaneIdentyfikacyjnePodatnika* Rekord(TZestawFormularzy* z, TKogoDane k) {
    return (k == kdPod ? Osoby(z)->Pod : Osoby(z)->Mal)->DaneIdentyfikacyjne;
}

using kit::Pesel;

// A user's edit: outside a calculation, then the passes.
template <class Box, class V> void Wpisz(TZestawFormularzy* z, Box* box, const V& v) {
    box->SetValue(v);
    PrzeliczBezSprawdzaniaWszystkiego(z);
}

} // namespace tid
