/*
 * Sets up a settlement for a calculation test and reads back what the calculation reported. The
 * suite set-up registers the year's forms before a test asks for one by class name. Zestaw then
 * opens a form set and keeps it in the shared list FZestawy, and Skala and PIT28 add returns to
 * that set. Osoba reaches the person's totals through the set, while Teksty and Waga look at the
 * findings on a single node after a calculation.
 */
#pragma once
// A form set with the real person aggregates, the real PIT-36/37, PIT-28, PIT-36L and information forms,
// and small test forms built with the class names the aggregate reads.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

namespace ttax {

using Ex2022::uPIT28::TPIT28;
using Ex2022::uPIT36L::TPIT36L;
using Ex2022::uPodatnicy::TCalcPodatnik;
using Ex2022::uPodatnicy::TPodatnicy;

// Has no boxes of its own: what counts is that a form of this class name is present in the set for
// a person.
class TPITOP : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};

class Taxpayers : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        RejestrujRokDlaSuity();
        RegisterFormClass<TPITOP>(QStringLiteral("TPITOP"));
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    // The two options are cast to TEnumItem so that both branches of the conditional have one
    // type. If the form could not be added, nothing is ticked and null is returned, so the caller
    // decides how to fail.
    TPITSkala* Skala(TZestawFormularzy* z, TKogoDane k, bool pPIT36 = false) {
        auto* r = Dodaj<TPITSkala>(z, "TPITSkala", k);
        if (r)
            (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                    : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
                ->SetValue(true);
        return r;
    }
    TPIT28* PIT28(TZestawFormularzy* z, TKogoDane k = kdPod) { return Dodaj<TPIT28>(z, "TPIT28", k); }
    // PIT-28 or its variant PIT-28S.
    static void NaS(TPIT28* f, bool pS) {
        (pS ? f->CzymJestem->PIT28S : f->CzymJestem->PIT28)->SetValue(true);
    }
    // The cast is unchecked, so the set must have been created with the real person aggregates
    // registered.
    static TCalcPodatnik* Osoba(TZestawFormularzy* z, TKogoDane k) {
        return static_cast<TPodatnicy*>(z->Podatnicy)->Podatnik(k);
    }
    // Reads the findings of this node alone; those on its children have to be asked for
    // separately.
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // Weight of the first finding whose text contains the fragment, or -1 when there is none.
    static int Waga(TFormNode* n, const QString& pFragment) {
        for (int i = 0; i < n->ErrorCount(); ++i)
            if (n->GetErrors()->GetError(i)->GetText().contains(pFragment))
                return n->GetErrors()->GetError(i)->GetWeight();
        return -1;
    }
};

} // namespace ttax
