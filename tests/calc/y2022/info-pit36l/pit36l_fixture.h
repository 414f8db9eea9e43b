/*
 * Helpers for building a form set, adding PIT-36L forms for a chosen person and reading boxes and
 * messages back as plain values. The suite registers the year's form classes before its first test
 * and hands the registry back after its last, so forms can be created by class name in between.
 * The fixture keeps no form itself: a test holds the pointer from adding a form or searches the
 * set again.
 */
#pragma once
// Form sets with a PIT-36L and the annexes its fourteen lists hold.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/annexes/pitz.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <vector>

namespace pit36l_test {

using kit::Wpisz;

using Ex2022::uPIT36L::TPIT36L;

// -1 stands for an empty box.
inline double Odczyt(TPFKwotowe* p) {
    // A zero that was typed or computed reads as 0, so tests can tell it from a box with nothing
    // in it.
    return p->GetEmpty() ? -1 : p->GetValue().ToDouble();
}
inline bool Zawiera(TFormNode* pNode, const QString& pFragment) {
    // The fragment must lie within one message; text spread over two messages is not found.
    for (const QString& t : Teksty(pNode))
        if (t.contains(pFragment)) return true;
    return false;
}
inline std::string Tekst(const pugi::xml_document& d) {
    std::ostringstream s;
    d.save(s);
    return s.str();
}

class PIT36LTest : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    static TPIT36L* PIT36L(TZestawFormularzy* z, TKogoDane k = kdPod) {
        auto* f = Dodaj<TPIT36L>(z, QStringLiteral("TPIT36L"), k);
        return f;
    }
    static TPIT36L* PIT36LZestawu(TZestawFormularzy* z, TKogoDane k = kdPod) {
        // The cast skips forms of other classes, and the first PIT-36L of that person wins. The
        // result is null when the person has none.
        for (int i = 0; i < z->FormCount(); ++i)
            if (auto* p = dynamic_cast<TPIT36L*>(z->FormAt(i)); p && p->GetKogoDane() == k) return p;
        return nullptr;
    }
    // True ticks the PIT-36LS box and false the PIT-36L one; the other box is not written here.
    static void NaS(TPIT36L* f, bool pS) {
        (pS ? f->CzymJestem->JestemPIT36LS : f->CzymJestem->JestemPIT36L)->SetValue(true);
    }
    // A PIT/B whose business part shows the revenue and costs (domestic).
    static TPITB* DodajB(TPIT36L* f, double pPrzychod, double pKoszty) {
        // The list returns a more general type, so the cast also checks that it really makes PIT/B
        // items.
        auto* b = dynamic_cast<TPITB*>(f->PIT36L_RycoB->AddItem());
        EXPECT_NE(b, nullptr);
        auto* dg = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        Wpisz(dg->PITB_PrzychDG->PITB_ppKrajPrzychDG, pPrzychod);
        Wpisz(dg->PITB_KosztyDG->PITB_ppKrajKosztyDG, pKoszty);
        return b;
    }
};

} // namespace pit36l_test
