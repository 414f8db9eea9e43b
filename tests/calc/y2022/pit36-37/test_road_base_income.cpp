/*
 * Fills the revenue and cost boxes of a PIT-36 or PIT-37 return, recalculates it and compares
 * income and loss with worked amounts. A test takes a return from the fixture, writes to the
 * taxpayer's boxes (kdPod), calls Przelicz and only then reads the results. Several business tests
 * also add PIT/B or PIT/Z annexes to the return's lists, so that one recalculation has to carry
 * figures from the annex to the return.
 */
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

namespace road_base_test {

// -1 stands for an empty box in the tables.
using kit::Odczyt;
using kit::Wpisz;

// The class registry is filled once for the suite and handed back after its last test. Sets are
// added to the inherited FZestawy at each call of Zeznanie, so a test that loops over a table gets
// a separate return for each row.
class RoadBase : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // The kind of return is marked before the calculation, so a test receives a return already
    // calculated once for its variant.
    TPITSkala* Zeznanie(bool pPIT36, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        if (pPIT36)
            r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        else
            r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        Przelicz(r);
        return r;
    }
    // Joins the texts of all findings on a node with '|', so a test can search for a fragment
    // wherever it stands and print the whole list on failure. No findings give an empty text.
    static QString Tekst(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l.join(u'|');
    }
};

// Revenue against costs on every source with its own income and loss boxes: equal amounts show 0 in both,
// all inputs empty leave both empty.
TEST_F(RoadBase, IncomeAndLossFollowRevenueAndCostsOnEverySource) {
    // 400 against 1000 leaves the income box empty and puts 600 in the loss box. The last row
    // differs from the one before it by a typed 0 of revenue: one filled box is enough for both
    // results to show 0 instead of staying empty.
    struct Row {
        double R, C, Dochod, Strata;
    } rows[] = {
        {1000, 400, 600, -1}, {400, 1000, -1, 600}, {500, 500, 0, 0}, {-1, -1, -1, -1}, {0, -1, 0, 0}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(true);
        auto* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
        auto* pr = r->DochodyPrawa->DochodyOsoby(kdPod);
        auto* od = r->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(kdPod);
        auto* nr = r->DzialNierejestrArt20Ust1baPakietMalzonkow->DochodyOsoby(kdPod);
        auto* ds = r->DochodyDSPR->DochodyOsoby(kdPod);
        Wpisz(sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj, row.R);
        Wpisz(sp->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj, row.C);
        Wpisz(pr->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa, row.R);
        Wpisz(pr->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa, row.C);
        Wpisz(od->PIT36_PrzychOdplatZbycInnychRzeczy->Kraj, row.R);
        Wpisz(od->PIT36_KosztyOdplatZbycInnychRzeczy->Kraj, row.C);
        Wpisz(nr->PIT36_PrzychDzialNierejestrArt20Ust1ba->Kraj, row.R);
        Wpisz(nr->PIT36_KosztyDzialNierejestrArt20Ust1ba->Kraj, row.C);
        // Only revenue is typed for this source, so its income is compared with R itself: in the
        // row 400 / 1000 it shows 400 where the other sources show a loss of 600.
        Wpisz(ds->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR, row.R);
        Przelicz(r);
        const auto ctx = [&] { return testing::Message() << row.R << " / " << row.C; };
        EXPECT_EQ(Odczyt(sp->PIT36PIT37_DochodSP), row.Dochod) << ctx();
        EXPECT_EQ(Odczyt(sp->PIT36PIT37_StrataSP), row.Strata) << ctx();
        EXPECT_EQ(Odczyt(pr->PIT36PIT37_DochodPrawa), row.Dochod) << ctx();
        EXPECT_EQ(Odczyt(pr->PIT36PIT37_StrataPrawa), row.Strata) << ctx();
        EXPECT_EQ(Odczyt(od->PIT36_DochodOdplatZbycInnychRzeczy), row.Dochod) << ctx();
        EXPECT_EQ(Odczyt(od->PIT36_StrataOdplatZbycInnychRzeczy), row.Strata) << ctx();
        EXPECT_EQ(Odczyt(nr->PIT36_DochodDzialNierejestrArt20Ust1ba), row.Dochod) << ctx();
        EXPECT_EQ(Odczyt(nr->PIT36_StrataDzialNierejestrArt20Ust1ba), row.Strata) << ctx();
        // Special production has no costs typed here: the revenue alone is income.
        EXPECT_EQ(Odczyt(ds->PIT36_DochodDSPR), row.R) << ctx();
    }
}

// Domestic 300 and foreign 200 without costs give an income of 500. The same return is then turned
// into a PIT-36S, so the recalculation has to clear boxes filled a moment ago: empty is expected,
// not 0.
TEST_F(RoadBase, DisposalOfThingsCountsOnOrdinaryPit36Only) {
    TPITSkala* r = Zeznanie(true);
    auto* od = r->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(kdPod);
    od->PIT36_PrzychOdplatZbycInnychRzeczy->Kraj->SetValue(Zl(300));
    od->PIT36_PrzychOdplatZbycInnychRzeczy->Zagr->SetValue(Zl(200));
    Przelicz(r);
    EXPECT_EQ(od->PIT36_DochodOdplatZbycInnychRzeczy->GetValue(), Zl(500));
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(od->PIT36_PrzychOdplatZbycInnychRzeczy->GetEmpty());
    EXPECT_TRUE(od->PIT36_DochodOdplatZbycInnychRzeczy->GetEmpty());
}

// Revenue of 100 against costs of 300 leaves the income box empty, not 0, and gives a loss of 200.
TEST_F(RoadBase, OtherSourcesOnPit37UseDomesticPartsOnly) {
    TPITSkala* r = Zeznanie(false);
    auto* in = r->DochodyInneZrodla->DochodyOsoby(kdPod);
    in->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetValue(Zl(100));
    in->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->SetValue(Zl(300));
    Przelicz(r);
    EXPECT_TRUE(in->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla->GetEmpty());
    EXPECT_EQ(in->PIT36PIT37_StrataInneZrodla->GetValue(), Zl(200));
    EXPECT_EQ(in->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->GetCaption(),
              QStringLiteral("Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych"));
}

// The typed 4000 is above both limits seen for one employment, so the result tells which was
// applied: 3000 without the commuting mark, 3600 with it. With several employments 4000 comes back
// uncut, which shows only that their limit is not lower.
TEST_F(RoadBase, EmploymentCostsAfterTheLimit) {
    struct Row {
        bool Wiele, Jeden, Z, Bez;
        double Wynik;
    } rows[] = {{true, false, false, false, 4000},
                {false, true, false, false, 3000},
                // "without commuting" and no number of employments: the one-employment limit, not empty costs
                {false, false, false, true, 3000},
                {false, false, false, false, 3000},
                {true, false, true, false, 4000},
                {false, true, true, false, 3600}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(false);
        auto* k = r->DochodyStosunekPracy->DochodyOsoby(kdPod)->PIT36PIT37_KosztySP;
        auto* inf = k->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
        k->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(Zl(4000));
        // Both choices are emptied first, so a row with all flags false tests a return where
        // nothing was chosen, whatever a new return starts with.
        inf->PIT36PIT37_ppKosztySPIloscSP->SetEmpty(true);
        inf->PIT36PIT37_ppKosztySPInfoDojazd->SetEmpty(true);
        if (row.Wiele) inf->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->SetValue(true);
        if (row.Jeden) inf->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP->SetValue(true);
        if (row.Z) inf->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem->SetValue(true);
        if (row.Bez) inf->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu->SetValue(true);
        Przelicz(r);
        EXPECT_EQ(Odczyt(k->PIT36PIT37_ppKosztySPKwPoLimicie), row.Wynik)
            << row.Wiele << row.Jeden << row.Z << row.Bez;
    }
}

// Business income and loss against the last PIT/B (its typed totals) and the relief increase P.
TEST_F(RoadBase, BusinessIncomeAndLossFromLastPitB) {
    // When D is 0 the increase P is set against the loss: 1000 - 300 leaves a loss of 700, while
    // 1500 - 1000 turns into an income of 500. When D is positive P is added to it and S passes
    // through untouched, so 2000, 400 and 300 give 2300 and 400 side by side. The loss box shows 0
    // in a row with D = 0 and no loss, but stays empty beside a positive D.
    struct Row {
        double D, S, P, Dochod, Strata;
    } rows[] = {{0, 1000, 300, 0, 700},
                {0, 1000, 1500, 500, 0},
                {2000, 0, 300, 2300, -1},
                {2000, 400, 300, 2300, 400},
                {0, 0, -1, 0, 0}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(true);
        auto* lista = r->RycoB->RycoBOsoby(kdPod);
        lista->AddPITB(); // only the last PIT/B counts
        auto* b = dynamic_cast<TPITB*>(lista->AddPITB());
        ASSERT_NE(b, nullptr) << lista->LastErrorMessage().toStdString();
        // The user lock keeps a typed total through the recalculation; the annexes here have no
        // revenue or costs from which it could be worked out.
        auto wpisz = [](TKwota2Nieujemna* p, double v) {
            p->SetValue(Zl(v));
            p->SetCalcLockByUser(true);
        };
        // A decoy on the first annex: if it were read, alone or added to the last one, 99999 would
        // show in the return's income.
        wpisz(dynamic_cast<TPITB*>(lista->GetItem(0))->PITB_LaczneKwoty->PITB_LacznyDochod, 99999);
        wpisz(b->PITB_LaczneKwoty->PITB_LacznyDochod, row.D);
        wpisz(b->PITB_LaczneKwoty->PITB_LacznaStrata, row.S);
        auto* dg = r->DochodyDG->DochodyOsoby(kdPod);
        Wpisz(dg->PIT36_PrzychDG->PIT36_pp2PrzychDG, row.P);
        Przelicz(r);
        EXPECT_EQ(Odczyt(dg->PIT36_DochodDG), row.Dochod) << row.D << " " << row.S << " " << row.P;
        EXPECT_EQ(Odczyt(dg->PIT36_StrataDG), row.Strata) << row.D << " " << row.S << " " << row.P;
    }
}

// Without a PIT/B the calculation leaves both boxes empty. An amount typed under the user lock has
// to survive the next calculation, and the box then gets a finding about the absent annex.
TEST_F(RoadBase, BusinessIncomeTypedWithoutAnnexKeepsValueAndAsksForPitB) {
    TPITSkala* r = Zeznanie(true);
    auto* dg = r->DochodyDG->DochodyOsoby(kdPod);
    Przelicz(r);
    EXPECT_TRUE(dg->PIT36_DochodDG->GetEmpty());
    EXPECT_TRUE(dg->PIT36_StrataDG->GetEmpty());
    dg->PIT36_DochodDG->SetValue(Zl(100));
    dg->PIT36_DochodDG->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_EQ(dg->PIT36_DochodDG->GetValue(), Zl(100));
    EXPECT_TRUE(
        Tekst(dg->PIT36_DochodDG).contains(QStringLiteral("Nie załączono załącznika(-ów) PIT/B podatnika")))
        << Tekst(dg->PIT36_DochodDG).toStdString();
}

// The return's business revenue, costs and income come from the totals of the real last PIT/B: part B on
// the first annex, a partnership on the second.
TEST_F(RoadBase, BusinessFiguresFromRealPitBAnnexes) {
    // The first annex gives 5000 - 1000 = 4000. The second takes 25% of 4000 and of 8000, so 1000
    // of revenue against 2000 of costs. The return shows 5000 + 1000 = 6000 of revenue and 6000 -
    // 3000 = 3000 of income; the partnership's loss of 1000 is absorbed in that sum, so the loss
    // box is empty.
    TPITSkala* r = Zeznanie(true);
    auto* lista = r->RycoB->RycoBOsoby(kdPod);
    auto* b1 = dynamic_cast<TPITB*>(lista->AddPITB());
    auto* b2 = dynamic_cast<TPITB*>(lista->AddPITB());
    ASSERT_TRUE(b1 && b2);
    b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(5000));
    b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zl(1000));
    auto* s = b2->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
    s->PITB_Udzial->SetValue(25);
    s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zl(4000));
    s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zl(8000));
    Przelicz(r);
    auto* dg = r->DochodyDG->DochodyOsoby(kdPod);
    EXPECT_EQ(Odczyt(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG), 6000);
    EXPECT_EQ(Odczyt(dg->PIT36_DochodDG), 3000);
    EXPECT_EQ(Odczyt(dg->PIT36_StrataDG), -1);
}

// The business boxes of the return read the first PIT/Z: part C in the five-year case (after the add-back),
// part B in the exemption year.
TEST_F(RoadBase, BusinessFiguresFromTheRealPitZ) {
    // The PIT/B income is 5000 - 1000 = 4000 and the typed 1500 is added to it, so the PIT/Z total
    // and the return's income both show 5500. The add-back touches income only: revenue and costs
    // on the return stay at 5000 and 1000.
    TPITSkala* r = Zeznanie(true);
    auto* info = r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
    auto* b = dynamic_cast<TPITB*>(r->RycoB->RycoBOsoby(kdPod)->AddPITB());
    ASSERT_NE(b, nullptr);
    b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(5000));
    b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zl(1000));
    auto* z = dynamic_cast<TPITZ*>(r->RycoZ->RycoZOsoby(kdPod)->AddPITZ());
    ASSERT_NE(z, nullptr);
    info->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
    z->PITZ_KwotaSplatyKredytuPodatkowego->SetValue(Zl(1500));
    Przelicz(r);
    auto* dg = r->DochodyDG->DochodyOsoby(kdPod);
    EXPECT_EQ(Odczyt(z->PITZ_LacznyDochodArt44Ust7f), 5500);
    EXPECT_EQ(Odczyt(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG), 5000);
    EXPECT_EQ(Odczyt(dg->PIT36_KosztyDG->PIT36_pp1KosztyDG), 1000);
    EXPECT_EQ(Odczyt(dg->PIT36_DochodDG), 5500);

    // The exemption year: the taxable part and the exempt part of part B.
    info->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(false);
    info->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
    z->PITZ_KwotaSplatyKredytuPodatkowego->SetEmpty(true);
    // The two parts add up to the PIT/B figures: 3000 + 2000 = 5000 of revenue and 600 + 400 =
    // 1000 of costs. Revenue on the return therefore stays at 5000, while the income of 4000 is
    // split into 2400 taxable and 1600 exempt, each in its own box.
    z->PITZ_PrzychodyNiezwolnione->SetValue(Zl(3000));
    z->PITZ_KosztyNiezwolnione->SetValue(Zl(600));
    z->PITZ_DochodyNiezwolnione->SetValue(Zl(2400));
    z->PITZ_PrzychodyZwolnione->SetValue(Zl(2000));
    z->PITZ_KosztyZwolnione->SetValue(Zl(400));
    z->PITZ_DochodyZwolnione->SetValue(Zl(1600));
    Przelicz(r);
    EXPECT_EQ(Odczyt(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG), 5000);
    EXPECT_EQ(Odczyt(dg->PIT36_DochodDG), 2400);
    EXPECT_EQ(Odczyt(dg->PIT36_DochodDGZwol), 1600);
}

} // namespace road_base_test
