#pragma once
// Form sets with a scale-rate return and its PIT/ZG annexes, and a small capital-gains return that keeps
// a plain PIT/ZG list (no presets there).

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pitzg_test {

// A return of another kind that owns a plain PIT/ZG list.
class TZeznanieKapitalowe : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TRycoZG* RycoZG = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        RycoZG = CreateObj<TRycoZG>(this, GetKogoDane(), true, QStringLiteral("PIT/ZG"), true);
    }
};

// -1 stands for an empty box in the tables.
using kit::Wpisz;
inline int64_t Odczyt(TPFKwotowe* p) {
    return p->GetEmpty() ? -1 : p->GetValue().Trunc();
}

// Depth-first pre-order walk of a branch, the node itself first.
inline void Przejdz(TFormNode* pNode, const std::function<void(TFormNode*)>& pF) {
    pF(pNode);
    for (int i = 0; i < pNode->ChildCount(); ++i)
        Przejdz(pNode->GetChilds(i), pF);
}

// The first node of the class below pNode, the way the return looks boxes up.
inline TFormNode* PierwszyKlasy(TFormNode* pNode, const QString& pKlasa) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (c->ClassName() == pKlasa) return c;
        if (TFormNode* d = PierwszyKlasy(c, pKlasa)) return d;
    }
    return nullptr;
}

using kit::Bledy;
using kit::Zawiera;

class PitZg : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    static TPITSkala* Zeznanie(TZestawFormularzy* z, bool pPIT36) {
        auto* r = ::Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"));
        if (!r) return nullptr;
        (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
            ->SetValue(true);
        Przelicz(z);
        return r;
    }
    static TPITZG* Dodaj(TPITSkala* r, TKogoDane pKogo = kdPod) {
        auto* zg = dynamic_cast<TPITZG*>(r->RycoZG->RycoZGOsoby(pKogo)->AddPITZG());
        EXPECT_NE(zg, nullptr) << r->RycoZG->RycoZGOsoby(pKogo)->LastErrorMessage().toStdString();
        return zg;
    }
    // An annex under a PIT-36 of a fresh form set.
    TPITZG* AneksPIT36() {
        TZestawFormularzy* z = Zestaw();
        return Dodaj(Zeznanie(z, true));
    }
    static void Wszystkie(TFormNode* n) {
        n->SetIsCheckAllErrors(true);
        Przelicz(n);
    }
};

} // namespace pitzg_test
