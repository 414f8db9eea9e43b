#pragma once
// A settlement with one PIT-36/PIT-37 and the real PIT/D, PIT/2K and PIT/M annexes.

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/annexes/pitm.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace pitd_fixture {

inline bool Zawiera(TFormNode* pNode, const QString& pCzesc) {
    for (const QString& t : Teksty(pNode))
        if (t.contains(pCzesc)) return true;
    return false;
}

class AnnexSet : public TZestawyFixture {
protected:
    AnnexSet() { FSprawdzWszystko = true; }
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // A return of the kind (36 or 37) for the person in a new settlement of the given kind.
    TPITSkala* Zeznanie(TEnumRodzajRozliczenia pRodzaj, int pForma, TKogoDane pKogo = kdPod) {
        return ZeznanieW(Zestaw(pRodzaj), pForma, pKogo);
    }
    TPITSkala* ZeznanieW(TZestawFormularzy* z, int pForma, TKogoDane pKogo) {
        auto* r = Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"), pKogo);
        if (r && pForma == 36) r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        if (r && pForma == 37) r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        return r;
    }
    static TPITD* PITD(TPITSkala* r) { return dynamic_cast<TPITD*>(r->RycoD->AddPITD()); }
    static TPIT2K* PIT2K(TPITSkala* r) { return dynamic_cast<TPIT2K*>(r->Ryco2K->AddPIT2K()); }
    static TPITM* PITM(TPITSkala* r, TKogoDane k = kdPod) {
        return dynamic_cast<TPITM*>(r->RycoM->RycoMOsoby(k)->AddPITM());
    }
    // Calculation and check pass; the box typed last keeps its short lock.
};

} // namespace pitd_fixture
