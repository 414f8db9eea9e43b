/*
 * Tests the PIT/M annex with minor children's income, first by itself and then inside a PIT-36
 * return. Revenue and costs typed in a row become income or loss, the rows are summed by section,
 * and half of the parents' common section joins the children's own amounts in the grand totals,
 * which the return then takes over. Recalculating the annex is enough for its own boxes, while
 * boxes of the return are read after the return is recalculated. The last test loads a set in
 * which one of two saved annexes is damaged.
 */
#include "annexes_fixture_pitd.h"

#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <sstream>

namespace pitm_test {

using namespace pitd_fixture;

// googletest creates a new PitM for each test, so entries made through R and M do not pass from
// one test to another.
class PitM : public AnnexSet {
protected:
    // A fatal assertion here makes googletest skip the test body, which is why the tests use R and
    // M without a null check.
    void SetUp() override {
        R = Zeznanie(rroPodatnika, 36);
        ASSERT_NE(R, nullptr);
        M = PITM(R);
        ASSERT_NE(M, nullptr);
    }
    // Leads to the taxpayer's boxes in the return that receive the totals of M.
    TPIT36_DochodyMaloletnichDzieci* Dzieci() {
        return R->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(kdPod);
    }
    TPITSkala* R = nullptr;
    TPITM* M = nullptr;
};

TEST_F(PitM, TreeInCreationOrder) {
    EXPECT_EQ(M->GetCaption(), "PIT/M");
    EXPECT_EQ(M->GetVersion(), "7a");
    // Positions matter here, as a box inserted in the middle shifts those behind it. The
    // children's own section ends with its advance total at 19, the common section runs from 20 to
    // 39, the grand totals stand at 40 and 41, and the footer comes last at 42.
    ASSERT_EQ(M->ChildCount(), 43);
    EXPECT_EQ(M->GetChilds(0)->ClassName(), "TDaneIdentyfikacyjneOsobyFizycznej");
    EXPECT_EQ(M->GetChilds(1)->ClassName(), "TPITM_Rok");
    EXPECT_EQ(M->GetChilds(10)->ClassName(), "TPITM_ZalPrawa");
    EXPECT_EQ(M->GetChilds(19)->ClassName(), "TPITM_RazemKwotaZal");
    EXPECT_EQ(M->GetChilds(20)->ClassName(), "TPITM_PrzychNajemPrawObojRodz");
    EXPECT_EQ(M->GetChilds(39)->ClassName(), "TPITM_RazemKwotaZalPolPrawObojRodz");
    EXPECT_EQ(M->GetChilds(40)->ClassName(), "TPITM_RazemDochod");
    EXPECT_EQ(M->GetChilds(41)->ClassName(), "TPITM_RazemZal");
    EXPECT_EQ(M->GetChilds(42)->ClassName(), "TIdDaneDoStopk");
    EXPECT_EQ(M->PITM_KosztyNajem->GetCaption(), "Najem lub dzierżawa\r\nKoszty uzyskania przychodów");
    EXPECT_EQ(M->PITM_RazemKwotaDochodPolPrawObojRodz->GetCaption(), "Dochód\r\nPołowa kwoty");
}

TEST_F(PitM, RowIncomeOrLossAndTotals) {
    // {} means an empty box, which is not the same as zero. 1000 - 300 gives income of 700 and an
    // empty loss, equal amounts give 0 in both boxes, no entries leave both empty, and costs of
    // 200 without revenue give a loss of 200.
    const struct {
        std::optional<double> przychod, koszty, dochod, strata;
    } przypadki[] = {
        {1000, 300, 700, {}}, {300, 1000, {}, 700}, {500, 500, 0, 0}, {{}, {}, {}, {}}, {{}, 200, {}, 200},
    };
    auto wpisz = [](TPFKwotowe* p, std::optional<double> v) {
        if (v)
            p->SetValue(Zl(*v));
        else
            p->SetEmpty(true);
    };
    // Emptiness is checked along with the value, so an empty box cannot pass for a calculated
    // zero, nor a zero for an empty box.
    auto sprawdz = [](TPFKwotowe* p, std::optional<double> v) {
        return v ? !p->GetEmpty() && p->GetValue() == Zl(*v) : p->GetEmpty();
    };
    const struct {
        TPFKwotowe *p, *k, *d, *s;
    } wiersze[] = {
        {M->PITM_PrzychNajem, M->PITM_KosztyNajem, M->PITM_DochodNajem, M->PITM_StrataNajem},
        {M->PITM_PrzychInneZrodla, M->PITM_KosztyInneZrodla, M->PITM_DochodInneZrodla,
         M->PITM_StrataInneZrodla},
        {M->PITM_PrzychPrawaPrawObojRodz, M->PITM_KosztyPrawaPrawObojRodz, M->PITM_DochodPrawaPrawObojRodz,
         M->PITM_StrataPrawaPrawObojRodz},
    };
    // Two rows of the children's own section and one of the common section go through the same
    // cases, since income and loss of a row follow one rule in both.
    for (const auto& w : wiersze)
        for (const auto& c : przypadki) {
            wpisz(w.p, c.przychod);
            wpisz(w.k, c.koszty);
            Przelicz(M);
            EXPECT_TRUE(sprawdz(w.d, c.dochod)) << w.d->ClassName().toStdString();
            EXPECT_TRUE(sprawdz(w.s, c.strata)) << w.s->ClassName().toStdString();
            // The last case leaves costs of 200 in the row. It is emptied because the totals below
            // are calculated on the same annex.
            wpisz(w.p, {});
            wpisz(w.k, {});
        }
    // Half of the parents' common income, added to the children's own.
    M->PITM_PrzychNajem->SetValue(Zl(1000));
    M->PITM_KosztyNajem->SetValue(Zl(300));
    M->PITM_PrzychPrawaPrawObojRodz->SetValue(Zl(1001));
    M->PITM_KosztyPrawaPrawObojRodz->SetValue(Zl(0));
    M->PITM_ZalInneZrodlaPrawObojRodz->SetValue(Zl(101));
    M->PITM_ZalPrawa->SetValue(Zl(50));
    Przelicz(M);
    // Own income is 1000 - 300 = 700, and half of the common 1001 is 500.50 with the grosze kept,
    // so the total is 1200.50. Advances follow the same path: 50 + 101 / 2 = 100.50.
    EXPECT_EQ(M->PITM_RazemKwotaDochod->GetValue(), Zl(700));
    EXPECT_EQ(M->PITM_RazemKwotaDochodCalyPrawObojRodz->GetValue(), Zl(1001));
    EXPECT_EQ(M->PITM_RazemKwotaDochodPolPrawObojRodz->GetValue(), Zl(500.50));
    EXPECT_EQ(M->PITM_RazemDochod->GetValue(), Zl(1200.50));
    EXPECT_EQ(M->PITM_RazemKwotaZalPolPrawObojRodz->GetValue(), Zl(50.50));
    EXPECT_EQ(M->PITM_RazemZal->GetValue(), Zl(100.50));
    EXPECT_TRUE(M->PITM_RazemKwotaKosztyPrawObojRodz->GetValue() == Currency());
    EXPECT_TRUE(M->PITM_RazemKwotaPrzych->GetValue() == Zl(1000));
}

TEST_F(PitM, EmptyAnnexTotalsZeroNotEmpty) {
    Przelicz(M);
    // The two grand totals are filled even without entries, whereas the section totals and the
    // row's loss stay empty. Code that reads the grand totals therefore gets a zero and not an
    // empty box.
    EXPECT_FALSE(M->PITM_RazemDochod->GetEmpty());
    EXPECT_EQ(M->PITM_RazemDochod->GetValue(), Currency());
    EXPECT_FALSE(M->PITM_RazemZal->GetEmpty());
    for (TPFKwotowe* p :
         {M->PITM_RazemKwotaPrzych, M->PITM_RazemKwotaKoszty, M->PITM_RazemKwotaDochod, M->PITM_RazemKwotaZal,
          M->PITM_RazemKwotaDochodPolPrawObojRodz, M->PITM_StrataPrawa})
        EXPECT_TRUE(p->GetEmpty()) << p->ClassName().toStdString();
}

TEST_F(PitM, MissingRowEntriesInCheckAllMode) {
    // A gap is reported on the box that lacks the amount. Costs or an advance without revenue
    // point to the revenue box; revenue alone points to the costs box and to the advance box.
    M->PITM_KosztyNajem->SetValue(Zl(100));
    M->PITM_ZalInneZrodla->SetValue(Zl(10));
    M->PITM_PrzychPrawaPrawObojRodz->SetValue(Zl(100));
    Przelicz(M);
    EXPECT_TRUE(
        Zawiera(M->PITM_PrzychNajem, "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu."));
    EXPECT_TRUE(
        Zawiera(M->PITM_PrzychInneZrodla, "Podano kwotę należnej zaliczki, a nie podano kwoty przychodu."));
    EXPECT_TRUE(Zawiera(M->PITM_KosztyPrawaPrawObojRodz, "a nie podano kwoty kosztów uzyskania przychodu."));
    EXPECT_TRUE(
        Zawiera(M->PITM_ZalPrawaPrawObojRodz, "Podano przychód, a nie podano kwoty należnej zaliczki"));
    // Outside check-all mode nothing is reported.
    M->GlobalSettings()->SetCheckAllErrors(false);
    // The costs still have no revenue beside them, so the silence comes from the mode and not from
    // a completed row.
    M->PITM_KosztyNajem->SetValue(Zl(200));
    Przelicz(M);
    EXPECT_TRUE(Teksty(M->PITM_PrzychNajem).isEmpty());
}

TEST_F(PitM, ReturnReadsMinorsIncomeAdvancesAndLossCaps) {
    M->PITM_PrzychNajem->SetValue(Zl(1000));
    M->PITM_KosztyNajem->SetValue(Zl(0));
    M->PITM_PrzychNajemPrawObojRodz->SetValue(Zl(3001));
    M->PITM_KosztyNajemPrawObojRodz->SetValue(Zl(0));
    M->PITM_ZalPrawa->SetValue(Zl(40));
    M->PITM_ZalInneZrodlaPrawObojRodz->SetValue(Zl(21));
    TPIT36_StratyZLatUbieglych* s =
        R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36_StratyZLatUbieglych;
    // Wpisana takes the loss as typed, and Ograniczona gives the part left after the cut to
    // income.
    s->Wpisana(tsDzieciNajem)->SetValue(Zl(3000));
    Przelicz(R);
    EXPECT_EQ(M->PITM_RazemDochod->GetValue(), Zl(2500.50));
    EXPECT_EQ(Dzieci()->PIT36_DochodMaloletnichDzieci->GetValue(), Zl(2500.50));
    // Advances are halved like income: 40 + 21 / 2 = 50.50.
    EXPECT_EQ(Dzieci()->PIT36_ZalMaloletnichDzieci->GetValue(), Zl(50.50));
    // The children's letting loss is cut to their letting income: 1 000 + half of 3 001.
    EXPECT_EQ(s->Ograniczona(tsDzieciNajem)->GetValue(), Zl(2500.50));
}

TEST_F(PitM, SavedAnnexOfAnUnknownPersonIsRefusedAndTheRestLoads) {
    M->PITM_PrzychNajem->SetValue(Zl(1000));
    Przelicz(R);
    pugi::xml_document doc;
    R->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    // name() returns a C string; std::string makes this a comparison of text and not of pointers.
    pugi::xml_node el =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TPITM"; });
    ASSERT_TRUE(el);
    // A second, damaged copy of the annex.
    pugi::xml_node zly = el.parent().insert_copy_after(el, el);
    // The copy is the next sibling, so the intact annex comes before it in the file. The loaded
    // return must hold one annex for the taxpayer and none for the spouse.
    zly.attribute("kogodata") = "7";
    TZestawFormularzy* cel = Zestaw(rroPodatnika);
    cel->LoadFromNode(doc.document_element());
    auto* w = dynamic_cast<TPITSkala*>(cel->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoM->RycoMOsoby(kdPod)->Count(), 1);
    EXPECT_EQ(w->RycoM->RycoMOsoby(kdMal)->Count(), 0);
    auto* m2 = dynamic_cast<TPITM*>(w->RycoM->RycoMOsoby(kdPod)->GetItem(0));
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->PITM_PrzychNajem->GetValue(), Zl(1000));
    // The refused annex leaves a record on the return with its class, the person code as it was
    // written and a reason code, while loading carries on.
    ASSERT_EQ(w->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Klasa, "TPITM");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].KogoData, "7");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Kod, 5);
}

} // namespace pitm_test
