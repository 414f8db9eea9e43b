#pragma once
// Form sets with a PIT-28 and the annexes its lists hold.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <vector>

namespace pit28_test {

using kit::Wpisz;

using Ex2022::uPIT28::TPIT28;

inline std::string Tekst(const pugi::xml_document& d) {
    std::ostringstream s;
    d.save(s);
    return s.str();
}

class PIT28Test : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        // Saved files compare whole: the year's set aggregates hold boxes that a reload marks as typed (the
        // file's reading rule) and no rule writes again.
        ZachowajRejestrSuity();
        RejestrujKlasyPIT28();
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyPITO();
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    static TPIT28* PIT28(TZestawFormularzy* z, TKogoDane k = kdPod) {
        auto* f = Dodaj<TPIT28>(z, QStringLiteral("TPIT28"), k);
        return f;
    }
    static void NaS(TPIT28* f, bool pS) {
        (pS ? f->CzymJestem->PIT28S : f->CzymJestem->PIT28)->SetValue(true);
    }
    static TPIT28* PIT28Zestawu(TZestawFormularzy* z, TKogoDane k = kdPod) {
        for (int i = 0; i < z->FormCount(); ++i)
            if (auto* p = dynamic_cast<TPIT28*>(z->FormAt(i)); p && p->GetKogoDane() == k) return p;
        return nullptr;
    }
};

} // namespace pit28_test
