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

inline QString Pesel(const QString& pTen) {
    static const int w[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += pTen[i].digitValue() * w[i];
    return pTen + QString::number((10 - sum % 10) % 10);
}

inline QString Nip(const QString& pNine) {
    static const int w[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += pNine[i].digitValue() * w[i];
    return pNine + QString::number(sum % 11 % 10);
}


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
    static void Przelicz(TZestawFormularzy* z, bool pSprawdzWszystko = false) { ::Przelicz(z, pSprawdzWszystko); }
};

} // namespace stmtb_test

