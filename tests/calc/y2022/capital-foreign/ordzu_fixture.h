#pragma once
// Form sets with scale-rate returns and small stand-in returns of other kinds that own an ORD-ZU list.

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/dsf1.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pitdz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace ordzu_test {

// Returns of the kinds the statement checks tell apart; each owns an ORD-ZU list (PIT-38 and PIT-DZ are the
// real ones).
class TZeznanieZORDZU : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TORDZUy* ORDZUy = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        ORDZUy = CreateObj<TORDZUy>(this, GetKogoDane(), true, QString(), true);
    }
};
using Ex2022::UDSF1::TDSF1;
using Ex2022::UPIT38::TPIT38;

using kit::Nip;
using kit::Pesel;

class OrdZu : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        // The slips keep the amounts typed here: the year's generator would fill them from the returns.
        ZachowajRejestrSuity();
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyZalacznikow();
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    // A PIT-37 of the person, taxed jointly with a living spouse or individually.
    static TPITSkala* PIT37(TZestawFormularzy* z, bool pWspolnie, TKogoDane pKogo = kdPod) {
        auto* r = ::Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"), pKogo);
        if (!r) return nullptr;
        r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        TPIT36PIT37_SposOpodatkowania* s = r->PIT36PIT37_SposOpodatkowania;
        (pWspolnie ? static_cast<TEnumItem*>(s->OpodatkowWspolnieZMalzonkiemZyjacym)
                   : static_cast<TEnumItem*>(s->OpodatkowIndywidualne))
            ->SetValue(true);
        PrzeliczBezSprawdzaniaWszystkiego(z);
        return r;
    }
    template <class Box, class V> static void Wpisz(TZestawFormularzy* z, Box* pBox, const V& v) {
        pBox->SetValue(v);
        PrzeliczBezSprawdzaniaWszystkiego(z);
    }
    static TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane(TPITSkala* r,
                                                                               TKogoDane pPozycja) {
        return r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pPozycja);
    }
    static TORDZU* Dodaj(TORDZUy* pLista) {
        auto* o = dynamic_cast<TORDZU*>(pLista->AddORDZU());
        EXPECT_NE(o, nullptr);
        return o;
    }
    static TORDZU_Podmiot* Sekcja(TORDZU* o, TKogoDane pPozycja) {
        return o->ORDZU_Podmioty->GetPodmiotByIndex(pPozycja);
    }
};

} // namespace ordzu_test
