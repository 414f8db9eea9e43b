// The real aggregate and the real PIT/O annex together on a joint PIT-37.
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

using Ex2022::uPodatnicy::TPodatnicy;

// Looks through the groups under the set's IKZE total for the one whose person key is k and
// returns its first child as an amount. Null comes back when no group has that key, or when the
// first child is not a TPFKwotowe.
TPFKwotowe* SumaIKZE(TZestawFormularzy* z, TKogoDane k) {
    TFormNode* para = z->WplatyNaIKZEOgolem;
    for (int i = 0; i < para->ChildCount(); ++i) {
        auto* g = dynamic_cast<TFormulKogoData*>(para->GetChilds(i));
        if (g && g->GetKogoDane() == k) return dynamic_cast<TPFKwotowe*>(g->GetChilds(0));
    }
    return nullptr;
}

class JointPitO : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // Hides the base function of the same name, so each set made in these tests is a joint
    // settlement, including the one the saved document is loaded into.
    TZestawFormularzy* Zestaw() { return TZestawyFixture::Zestaw(rroMalzonkowRazem); }
    static TPITSkala* PIT37(TZestawFormularzy* z) {
        auto* r = ::Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"));
        if (r) r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        return r;
    }
    // This static member hides the free Dodaj template inside the class, which is why PIT37 above
    // has to write ::Dodaj.
    static TPITO* Dodaj(TPITSkala* r) { return dynamic_cast<TPITO*>(r->RycoO->AddPITO()); }
};

TEST_F(JointPitO, AggregatesFindTheReturnAndSumTheAnnexesAcrossRemovalAndReload) {
    TZestawFormularzy* z = Zestaw();
    TPITSkala* r = PIT37(z);
    TPITO* a = Dodaj(r);
    TPITO* b = Dodaj(r);
    ASSERT_TRUE(a && b);
    auto* podatnicy = dynamic_cast<TPodatnicy*>(z->Podatnicy);
    ASSERT_NE(podatnicy, nullptr) << "the real aggregate is the set's node";
    EXPECT_EQ(podatnicy->Podatnik(kdMal)->PITSkala(), r) << "the spouse's aggregate finds the joint return";
    EXPECT_EQ(podatnicy->Podatnik(kdPod)->PITSkala(), r);

    // The tax is typed and locked so that Przelicz leaves 3000 in place as the cap for the credits
    // entered below.
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(3000));
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    // Block 1 of an annex belongs to the taxpayer and block 2 to the spouse: amounts put in block
    // 1 are read back under kdPod, those in block 2 under kdMal.
    a->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaZaWyszkolenieUczniow->SetValue(
        Zl(5000));
    a->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
        ->PITO_UlgaZaWyszkolenieUczniow->SetCalcLockByUser(true);
    b->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_InneUlgiOdPodatku->SetValue(
        Zl(200));
    b->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
        ->PITO_InneUlgiOdPodatku->SetCalcLockByUser(true);
    a->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)->PITO_WplatyNaIKZE->SetValue(Zl(1000));
    a->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)->PITO_WplatyNaIKZE->SetCalcLockByUser(
        true);
    b->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)->PITO_WplatyNaIKZE->SetValue(Zl(500));
    b->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(2)->PITO_WplatyNaIKZE->SetCalcLockByUser(
        true);
    Przelicz(z);
    TPFKwotowe* odliczenia =
        r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku;
    // Annex a alone offers 5000 against a tax of 3000, so the deduction stops at 3000 whatever b
    // adds.
    EXPECT_EQ(odliczenia->GetValue(), Zl(3000)) << "part C of PIT/O no. 1, capped at the tax";
    // 1000 from a plus 500 from b. The taxpayer's total below must be empty, not merely zero,
    // since block 1 has no IKZE payment.
    EXPECT_EQ(SumaIKZE(z, kdMal)->GetValue(), Zl(1500)) << "the spouse's IKZE rows of both annexes";
    EXPECT_TRUE(SumaIKZE(z, kdPod)->GetEmpty());

    // Index 0 is annex a, whose pointer is not used after this. The pointer odliczenia stays in
    // use because that box belongs to the return. With a gone, b becomes no. 1 and its 200 and 500
    // are all that is left, and 200 fits under the tax of 3000.
    ASSERT_TRUE(r->RycoO->RemoveItem(0));
    Przelicz(z);
    EXPECT_EQ(b->NumerZalacznika(), 1);
    EXPECT_EQ(odliczenia->GetValue(), Zl(200));
    EXPECT_EQ(SumaIKZE(z, kdMal)->GetValue(), Zl(500));

    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* nowy = Zestaw();
    nowy->LoadFromNode(doc.document_element());
    // The counts are asserted before the items are fetched by index, so a failed load ends the
    // test here.
    ASSERT_EQ(nowy->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoO->Count(), 1);
    Przelicz(nowy);
    EXPECT_EQ(dynamic_cast<TPITO*>(w->RycoO->GetItem(0))->NumerZalacznika(), 1);
    EXPECT_EQ(w->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)
                  ->PIT36PIT37_OdliczeniaOdPodatku->GetValue(),
              Zl(200));
    EXPECT_EQ(SumaIKZE(nowy, kdMal)->GetValue(), Zl(500));
    EXPECT_EQ(dynamic_cast<TPodatnicy*>(nowy->Podatnicy)->Podatnik(kdMal)->PITSkala(), w);
}

} // namespace
