/*
 * Provides person nodes with identification records, and a fixture that adds scale-rate returns
 * with a fixed business income. The persons node creates one person for kdPod and one for kdMal,
 * and each of them owns its record and exposes it through the ICalcPodatnik interface. The fixture
 * registers the year's classes for the suite and gives the registry back at the end.
 */
#pragma once
// Form sets for the relief statements and the transfer-pricing forms, with a small PIT-36L that holds
// only its business income box.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_registration.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace stmta_test {

using TPIT36L = Ex2022::uPIT36L::TPIT36L;

// The persons of the set with their records, so that addresses synchronise.
class TOsobaTestowa : public TFormulKogoData, public ICalcPodatnik {
public:
    // The third base argument is true for kdPod and false for kdMal, which is why the constructor
    // is written out and not inherited.
    TOsobaTestowa(TFormNode* AParent, TKogoDane AKogo) : TFormulKogoData(AParent, AKogo, AKogo == kdPod) {}
    TFormNode* PITSkala() override { return nullptr; }
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override { return {}; }
    TFormNode* DaneIdentyfikacyjneOsoby() override { return DaneIdentyfikacyjne; }
    Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika* DaneIdentyfikacyjne = nullptr;

protected:
    void InitializeChilds() override {
        DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika>(this);
    }
};
class TOsobyTestowe : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    // Pod and Mal are set in InitializeChilds; before that, and for any other person, the result
    // is null.
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod ? Pod : k == kdMal ? Mal : nullptr; }
    TOsobaTestowa* Pod = nullptr;
    TOsobaTestowa* Mal = nullptr;

protected:
    void InitializeChilds() override {
        Pod = CreateObj<TOsobaTestowa>(this, kdPod);
        Mal = CreateObj<TOsobaTestowa>(this, kdMal);
    }
};

using kit::Xml;

class Stmta : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // A PIT-36 (or PIT-37) of the person with this business income typed and locked.
    TPITSkala* Skala(TZestawFormularzy* z, bool pPIT36, Currency pPrzychodDG, TKogoDane pKogo = kdPod) {
        auto* r = Dodaj<TPITSkala>(z, "TPITSkala", pKogo);
        (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
            ->SetValue(true);
        PrzeliczBezSprawdzaniaWszystkiego(z);
        // Only a PIT-36 receives the amount; for a PIT-37 the pPrzychodDG argument is ignored.
        if (pPIT36) {
            // The section is picked by the same pKogo as the return, so a return of kdMal gets its
            // income in the kdMal part.
            auto* d = r->DochodyDG->DochodyOsoby(pKogo)->PIT36_DochodDG;
            d->SetValue(pPrzychodDG);
            // The lock is set before the closing recalculation, so that pass already finds the box
            // locked.
            d->SetCalcLockByUser(true);
        }
        PrzeliczBezSprawdzaniaWszystkiego(z);
        return r;
    }
};

} // namespace stmta_test
