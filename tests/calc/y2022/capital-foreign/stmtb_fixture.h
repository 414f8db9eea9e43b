#pragma once
// Form sets with the identification forms, PIT-OP and PIT-DZ, and small helpers to type, recalculate and
// read findings.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace stmtb_test {

using kit::Nip;
using kit::Pesel;

// The text of the first finding of the weight on the node, empty when none.
inline bool MaKomunikat(TFormNode* pNode, const QString& pTekst, TErrorWeight pWaga) {
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        if (pNode->GetErrors()->GetError(i)->GetText() == pTekst)
            return pNode->GetErrors()->GetError(i)->GetWeight() == pWaga;
    return false;
}

using kit::Xml;

class Stmtb : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        // Addresses are typed before the first calculation: in the year's set the address synchroniser would
        // give a new form the person's record then.
        ZachowajRejestrSuity();
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
};

} // namespace stmtb_test
