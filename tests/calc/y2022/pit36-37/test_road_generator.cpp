/*
 * Builds a set with separate returns for two spouses and checks when a typed housing deduction is
 * reported because a PIT/D will supply the amount. Each case decides which return holds a PIT/D
 * and what the taxpayer declares about it, runs one calculation for the set and searches the
 * findings on the deduction box.
 */
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_variant_generator.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

namespace road_generator_test {

TEST(RoadGenerator, TypedHousingDeductionFlaggedWhileAPitDReachesTheReturn) {
    // Declared before the classes are registered, so it lives until the test ends, after the last
    // set has been freed.
    TRejestrSuity rejestr;
    RejestrujKlasyRokuDoTestow();
    // The choices are typed here: the set's generator stays out.
    RejestrujWezelZestawu(QStringLiteral("TMiniGenerator"), [](TFormNode*) -> TFormNode* { return nullptr; });
    const QString tekst = QStringLiteral("zostanie przeniesiona kwota odliczeń z załącznika PIT/D");
    enum Dolacza { brak, podatnik, malzonek };
    // The finding needs a typed amount and a PIT/D that reaches this return: its own, or one held
    // by a spouse's form of the declared kind. Declaring the spouse's PIT-28 brings nothing even
    // though the spouse's return has a PIT/D, because the set holds no PIT-28.
    const struct {
        const char* opis;
        bool wlasnyPITD, pitdMalzonka;
        Dolacza kto;
        int kod; // 0 PIT-28, 1 PIT-36, 2 PIT-37, -1 none
        bool wpisana, blad;
    } przypadki[] = {
        {"own PIT/D", true, false, brak, -1, true, true},
        {"own PIT/D, amount not typed", true, false, brak, -1, false, false},
        {"declared on the own PIT-36", false, true, podatnik, 1, true, false},
        {"spouse's PIT-37 with a PIT/D", false, true, malzonek, 2, true, true},
        {"spouse's PIT-37 without a PIT/D", false, false, malzonek, 2, true, false},
        {"spouse's PIT-28, none in the set", false, true, malzonek, 0, true, false},
        {"nothing declared", false, true, brak, -1, true, false},
    };
    for (const auto& p : przypadki) {
        TZestawFormularzy* z = TZestawFormularzy::Create(rroMalzonkowOsobno);
        auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        auto* m = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdMal));
        ASSERT_NE(r, nullptr);
        ASSERT_NE(m, nullptr);
        if (p.wlasnyPITD) {
            ASSERT_NE(r->RycoD->AddItem(), nullptr) << r->RycoD->BladTekst().toStdString();
        }
        if (p.pitdMalzonka) {
            ASSERT_NE(m->RycoD->AddItem(), nullptr);
        }
        if (p.kto == podatnik) r->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
        if (p.kto == malzonek) r->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->SetValue(true);
        // Indexed by kod, so the order has to match the codes in the table; -1 leaves the choice
        // unset.
        TEnumItem* kody[] = {r->PIT36PIT37_KodFormularzaDlaPITD->PIT28,
                             r->PIT36PIT37_KodFormularzaDlaPITD->PIT36,
                             r->PIT36PIT37_KodFormularzaDlaPITD->PIT37};
        if (p.kod >= 0) kody[p.kod]->SetValue(true);
        // The box is looked up by class name within the return. The cast gives null for a box of
        // another type, and the ASSERT stops the test before such a pointer is used.
        auto* pole =
            dynamic_cast<TKwota2Nieujemna*>(TbZnajdzKlase(r, QStringLiteral("TPIT36PIT37_OdsetkiOdKredytu")));
        ASSERT_NE(pole, nullptr);
        if (p.wpisana) pole->SetValue(Currency::FromDouble(500));
        // The PIT/D counts as the set's generator (taxpayers library) writes them.
        for (TPITSkala* f : {r, m})
            if (f->RycoD->Count() > 0) f->PIT36PIT37_IloscPITD->SetValue(1);
        r->GlobalSettings()->PerformCalculations();
        bool jest = false;
        for (int i = 0; i < pole->ErrorCount(); ++i)
            jest = jest || pole->GetErrors()->GetError(i)->GetText().contains(tekst);
        EXPECT_EQ(jest, p.blad) << p.opis;
        z->Free();
    }
}

} // namespace road_generator_test
