#pragma once
// Form sets with the solidarity levy return and the returns it reads: the scale-rate return, PIT-38 and a
// small linear-tax return with the boxes the levy return takes by class name.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/dsf1.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <vector>

namespace cfc_test {

// The linear-tax return is the real one; the levy return reads its income and contribution boxes.
using TPIT36L = Ex2022::uPIT36L::TPIT36L;

using kit::Xml;

inline bool MaKomunikat(TFormNode* pNode, const QString& pPoczatek, TErrorWeight pWaga) {
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        if (pNode->GetErrors()->GetError(i)->GetText().startsWith(pPoczatek))
            return pNode->GetErrors()->GetError(i)->GetWeight() == pWaga;
    return false;
}

class Cfc : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    static TPITSkala* PIT37(TZestawFormularzy* z) {
        auto* r = Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"));
        if (r) r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        return r;
    }
};

} // namespace cfc_test
