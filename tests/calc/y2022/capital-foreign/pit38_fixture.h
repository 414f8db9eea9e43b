/*
 * Supplies sets in which PIT-38 and PIT-39 can be tested together with their PIT/ZG annexes and
 * the PIT-8C forms of each person. The suite registers the real return classes but puts its own
 * persons node under the name TPodatnicy; that node hands out one aggregate per person, which
 * searches the set for that person's forms. Annexes are added through the fixture, which collects
 * their boxes into one flat struct so that tests need not walk the sections.
 */
#pragma once
// Form sets with capital-gains and real-estate returns: the boxes of the PIT/ZG annex the returns sum, and a
// person aggregate that finds the person's PIT-8C forms.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit8c.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <deque>
#include <sstream>
#include <vector>

namespace pit38_test {

using kit::Wpisz;

using Ex2022::UPIT38::TPIT38;
using Ex2022::UPIT39::TPIT39;
using Ex2022::uPIT8C::TPIT8C;

// The boxes of the real PIT/ZG that the two returns sum.
struct TZG {
    TPITZG* Zal = nullptr;
    TPFKwotowe* PrzychPapiery = nullptr;
    TPFKwotowe* KosztyPapiery = nullptr;
    TPFKwotowe* PodatekPapiery = nullptr;
    TPFKwotowe* PrzychWalut = nullptr;
    TPFKwotowe* KosztWalutRok = nullptr;
    TPFKwotowe* KosztWalutLata = nullptr;
    TPFKwotowe* PodatekWalut = nullptr;
    TPFKwotowe* PrzychNieruch = nullptr;
    TPFKwotowe* KosztyNieruch = nullptr;
    TPFKwotowe* OdpisyNieruch = nullptr;
    TPFKwotowe* PodatekNieruch = nullptr;
    void SetEnabled(bool v) { Zal->SetEnabled(v); }
};
inline TZG PolaZG(TFormNode* pZal) {
    TZG z;
    z.Zal = dynamic_cast<TPITZG*>(pZal);
    // A null or differently typed node gives a struct in which every pointer is null, so Zal must
    // be checked before a box is used.
    if (!z.Zal) return z;
    TDochodyZG_PIT38* k = z.Zal->PIT38;
    z.PrzychPapiery = k->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery;
    z.KosztyPapiery = k->PITZG_DochodPapiery->PITZG_ppBKosztyPapiery;
    z.PodatekPapiery = k->PITZG_PodatekPapiery;
    z.PrzychWalut = k->PITZG_DochodWalutWirtual->PITZG_ppBPrzychWalutWirtual;
    z.KosztWalutRok = k->PITZG_DochodWalutWirtual->PITZG_ppBKosztPoniesWRokPodatWalutWirtual;
    z.KosztWalutLata = k->PITZG_DochodWalutWirtual->PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual;
    z.PodatekWalut = k->PITZG_PodatekWalutWirtual;
    TDochodyZG_PIT39* n = z.Zal->PIT39;
    z.PrzychNieruch = n->PITZG_DochodNieruchomosci->PITZG_ppBPrzychNieruchomosci;
    z.KosztyNieruch = n->PITZG_DochodNieruchomosci->PITZG_ppBKosztyNieruchomosci;
    z.OdpisyNieruch = n->PITZG_DochodNieruchomosci->PITZG_ppBSumaOdpisowAmort;
    z.PodatekNieruch = n->PITZG_PodatekNieruchomosci;
    return z;
}

// The person aggregate: the person's PIT-8C forms of the set, in set order.
class TTestCalcPodatnik : public TFormNode, public ICalcPodatnik {
public:
    using TFormNode::TFormNode;
    TKogoDane Kogo = kdPod;
    TFormNode* PITSkala() override { return nullptr; }
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override { return {}; }
    // A null pCollection asks only whether a form exists; otherwise matches are appended and the
    // list is not cleared first. An empty Version accepts every version. Without a form set as
    // context the loop never starts and the answer is false.
    bool PIT8CExists(QList<TFormNode*>* pCollection, const QString& Version) override {
        auto* z = GetContextClass<TZestawFormularzy>();
        bool jest = false;
        for (int i = 0; z && i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            // The owner must match as well as the class name: with Kogo at kdPod, a PIT-8C of
            // kdMal is skipped.
            if (!JestKlasy(f, QStringLiteral("TPIT8C")) || f->GetKogoDane() != Kogo) continue;
            if (!Version.isEmpty() && f->GetVersion() != Version) continue;
            jest = true;
            if (pCollection) pCollection->append(f);
        }
        return jest;
    }
};
class TTestPodatnicy : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    // Indexed directly by TKogoDane, so kdPod and kdMal must both stay below 3; GetPodatnik
    // answers null for other values without touching the array.
    TTestCalcPodatnik* Osoby[3] = {};
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod || k == kdMal ? Osoby[k] : nullptr; }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Osoby[kdPod] = CreateObj<TTestCalcPodatnik>(this);
        Osoby[kdMal] = CreateObj<TTestCalcPodatnik>(this);
        // Kogo starts as kdPod, so without this line both aggregates would report the forms of
        // kdPod.
        Osoby[kdMal]->Kogo = kdMal;
    }
};

// With default settings pugixml indents the output and adds an XML declaration if the document has
// none, which matters when whole texts are compared.
inline std::string Tekst(const pugi::xml_document& d) {
    std::ostringstream s;
    d.save(s);
    return s.str();
}

class Kapital : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        ZachowajRejestrSuity();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyPIT8C();
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) -> TFormNode* {
            return TFormNode::CreateObj<TTestPodatnicy>(p);
        });
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    static TPIT38* PIT38(TZestawFormularzy* z, TKogoDane k = kdPod) {
        auto* f = Dodaj<TPIT38>(z, QStringLiteral("TPIT38"), k);
        return f;
    }
    static TPIT39* PIT39(TZestawFormularzy* z, TKogoDane k = kdPod) {
        auto* f = Dodaj<TPIT39>(z, QStringLiteral("TPIT39"), k);
        return f;
    }
    TZG* ZG(TFormulDataList* pLista) {
        FZG.push_back(PolaZG(pLista->AddItem()));
        // The check is not fatal: after a failed cast the caller still gets a pointer, to a struct
        // full of nulls.
        EXPECT_NE(FZG.back().Zal, nullptr);
        return &FZG.back();
    }
    // A deque, because ZG returns pointers to its elements: push_back leaves existing elements
    // where they are, while a vector could reallocate and leave earlier pointers dangling.
    std::deque<TZG> FZG;
};

} // namespace pit38_test
