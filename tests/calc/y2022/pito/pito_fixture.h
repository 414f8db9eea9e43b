#pragma once
// Settlements with a PIT-36/37 and its PIT/O annexes, the lump-sum return PIT-28, and a small linear-rate
// return that carries a PIT/O list with the boxes the annex reads.

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_parts.h"
#include "calc/y2022/pito/pito_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace pito_fixture {

using Ex2022::uPIT28::TPIT28;

// Switches the lump-sum return between PIT-28 and its variant PIT-28S.
inline void NaS(TPIT28* f, bool pS) {
    (pS ? f->CzymJestem->PIT28S : f->CzymJestem->PIT28)->SetValue(true);
}

class TPIT36L_DochodDG : public TKwota2 {
public:
    using TKwota2::TKwota2;
};
class TPIT36L_Podatek : public TKwota2 {
public:
    using TKwota2::TKwota2;
};

// The linear-rate return as far as its PIT/O reads it.
class TPIT36L : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TRycoO* PIT36L_RycoO = nullptr;
    TKwota2* Dochod = nullptr;
    TKwota2* Podatek = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Dochod = CreateObj<TPIT36L_DochodDG>(this);
        Podatek = CreateObj<TPIT36L_Podatek>(this);
        PIT36L_RycoO = CreateObj<TRycoO>(this, GetKogoDane(), true, QStringLiteral("Ryco O"), true);
    }
};

class PitOSet : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        RejestrujRokDlaSuity();
        RegisterFormClass<TPIT36L>(QStringLiteral("TPIT36L"));
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    // A PIT-36 or PIT-37, jointly taxed when the settlement is the spouses' joint one.
    TPITSkala* Zeznanie(TZestawFormularzy* z, int pForma, TKogoDane pKogo = kdPod) {
        auto* r = ::Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"), pKogo);
        if (!r) return nullptr;
        if (pForma == 36) r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        if (pForma == 37) r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        if (z->_RodzajRozliczenia() == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        return r;
    }
    // The kit's form adder, named apart from this fixture's annex adder.
    template <class T> T* Forma(TZestawFormularzy* z, const char* pKlasa, TKogoDane pKogo = kdPod) {
        return ::Dodaj<T>(z, QString::fromLatin1(pKlasa), pKogo);
    }
    static TPITO* Dodaj(TPITSkala* r) { return dynamic_cast<TPITO*>(r->RycoO->AddPITO()); }
    // Calculation and check pass in check-all mode.
    static void Sprawdz(TFormNode* n) {
        auto* z = dynamic_cast<TZestawFormularzy*>(n);
        if (!z) z = n->GetContextClass<TZestawFormularzy>();
        z->SetIsCheckAllErrors(true);
        z->InvalidateBranch();
        Przelicz(z);
    }
    static Ex2022::PITOClasses::TOdliczeniaOdDochodu* B(TPITO* o, int pPozycja) {
        return o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pPozycja);
    }
    static Ex2022::PITOClasses::TOdliczeniaOdPodatku* C(TPITO* o, int pPozycja) {
        return o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPozycja);
    }
};

} // namespace pito_fixture
