/*
 * Checks the PIT/DS annex: results of single branches, the taxpayer's share in joint ones, totals,
 * numbering and findings. Amounts go in through Wpisz and come back through Odczyt after Przelicz
 * has run on the return, not on the annex, because the totals and numbers depend on all annexes in
 * the list. The first annex carries the totals for the whole list, and the PIT-36 return reads
 * them from there. Removing an annex therefore moves both the numbers and the totals.
 */
#include "pitds_fixture.h"

#include <memory>

namespace pitds_test {

using namespace pitds_fixture;

using PitDS = PitDSFixture;

// Fourteen children in a fixed order, with three individual and three joint or partnership
// branches. Changing the node order has to be matched here.
TEST_F(PitDS, TreeInCreationOrder) {
    TPITDS* d = DodajDS(PIT36());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetCaption(), "PIT/DS");
    EXPECT_EQ(d->GetVersion(), "2");
    ASSERT_EQ(d->ChildCount(), 14);
    const char* const klasy[] = {"TDaneIdentyfikacyjneOsobyFizycznej",
                                 "TPITDS_Rok",
                                 "TPITDS_NrZalacznika",
                                 "TPITDS_DaneDotyczaceDSPRIndywid",
                                 "TPITDS_DaneDotyczaceDSPRIndywid",
                                 "TPITDS_DaneDotyczaceDSPRIndywid",
                                 "TPITDS_DaneDotyczaceDSPRWspolLubSp",
                                 "TPITDS_DaneDotyczaceDSPRWspolLubSp",
                                 "TPITDS_DaneDotyczaceDSPRWspolLubSp",
                                 "TPITDS_LacznyPrzych",
                                 "TPITDS_LaczneKoszty",
                                 "TPITDS_LacznyDochod",
                                 "TPITDS_LacznaStrata",
                                 "TIdDaneDoStopk"};
    // The count was asserted above, so the loop stays within both the children and the names.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(d->GetChilds(i)->ClassName(), klasy[i]) << i;
    EXPECT_EQ(d->PITDS_DaneDotyczaceDSPRIndywid_1->ChildCount(), 7);
    EXPECT_EQ(d->PITDS_DaneDotyczaceDSPRWspolLubSp_2->ChildCount(), 11);
    EXPECT_EQ(d->PITDS_DaneDotyczaceDSPRWspolLubSp_2->PITDS_DochodStrataDSPRPodatnika->ClassName(),
              "TPITDS_DochodStrataDSPRPodatnika");
    EXPECT_EQ(d->PITDS_DaneIdentyfikacyjne->NrIdent->GetCaption(), "Identyfikator podatkowy NIP podatnika");
    EXPECT_TRUE(d->PITDS_DaneIdentyfikacyjne->NrIdent->NIPEnabled());
    // PIT/DS identifies the taxpayer by NIP alone, which the caption has to say as well.
    EXPECT_FALSE(d->PITDS_DaneIdentyfikacyjne->NrIdent->PESELEnabled());
    EXPECT_EQ(d->PITDS_NrZalacznika->GetCaption(), "Łączna liczba składanych załączników PIT/DS");
}

// Puts an individual branch with a loss next to a joint one with a 12.5% share, so that the totals
// have to take the first whole and the second by share.
TEST_F(PitDS, BranchResultsAndTaxpayerShare) {
    TPITSkala* r = PIT36();
    TPITDS* d = DodajDS(r);
    auto* b = d->PITDS_DaneDotyczaceDSPRIndywid_1;
    Wpisz(b->PITDS_PrzychDSPRIndywid, 500);
    Wpisz(b->PITDS_KosztyDSPRIndywid, 800);
    auto* c = d->PITDS_DaneDotyczaceDSPRWspolLubSp_1;
    c->PITDS_UdzialDSPRWspolLubSp->SetValue(12.5L);
    Wpisz(c->PITDS_PrzychDSPRWspolLubSp, 1000.10);
    Wpisz(c->PITDS_KosztyDSPRWspolLubSp, 200);
    Przelicz(r);
    // A branch result may be negative, here 500 - 800. Below, -1 from Odczyt stands for an empty
    // field, so amounts that come to exactly -1 would be ambiguous.
    EXPECT_EQ(Odczyt(b->PITDS_DochodStrataDSPRIndywid), -300);
    // 12,5 % of 1 000,10 = 125,0125 rounds to 125,01.
    EXPECT_EQ(Odczyt(c->PITDS_PrzychDSPRPodatnika), 125.01);
    EXPECT_EQ(Odczyt(c->PITDS_KosztyDSPRPodatnika), 25);
    EXPECT_EQ(Odczyt(c->PITDS_DochodStrataDSPRWspolLubSp), 800.10);
    // Taken from the rounded parts: 125.01 - 25 = 100.01.
    EXPECT_EQ(Odczyt(c->PITDS_DochodStrataDSPRPodatnika), 100.01);
    // 500 + 125.01 = 625.01 in revenue and 800 + 25 = 825 in costs. The loss is 199.99, and the
    // income field stays empty rather than 0.
    EXPECT_EQ(Odczyt(d->PITDS_LacznyPrzych), 625.01);
    EXPECT_EQ(Odczyt(d->PITDS_LaczneKoszty), 825);
    EXPECT_EQ(Odczyt(d->PITDS_LacznyDochod), -1);
    EXPECT_EQ(Odczyt(d->PITDS_LacznaStrata), 199.99);
    // Without a share the taxpayer's part stays empty; an untouched branch has no result.
    c->PITDS_UdzialDSPRWspolLubSp->SetEmpty(true);
    Przelicz(r);
    EXPECT_EQ(Odczyt(c->PITDS_PrzychDSPRPodatnika), -1);
    EXPECT_EQ(Odczyt(c->PITDS_DochodStrataDSPRPodatnika), -1);
    EXPECT_EQ(Odczyt(d->PITDS_DaneDotyczaceDSPRIndywid_2->PITDS_DochodStrataDSPRIndywid), -1);
}

// Revenue and costs sit in different branches and cancel out only in the totals. At balance both
// result fields show 0, unlike with a loss, where the income stays empty.
TEST_F(PitDS, EqualTotalsGiveZeroIncomeAndZeroLoss) {
    TPITSkala* r = PIT36();
    TPITDS* d = DodajDS(r);
    Wpisz(d->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid, 400);
    Wpisz(d->PITDS_DaneDotyczaceDSPRIndywid_2->PITDS_KosztyDSPRIndywid, 400);
    Przelicz(r);
    EXPECT_EQ(Odczyt(d->PITDS_LacznyDochod), 0);
    EXPECT_EQ(Odczyt(d->PITDS_LacznaStrata), 0);
}

// A share outside 0 to 100 is an error of level errMid, and a third decimal place gives an
// errInfo. The two are independent: 100.125 brings both, while 100 itself is allowed.
TEST_F(PitDS, ShareFindings) {
    const struct {
        long double udzial;
        int mid, info;
    } przypadki[] = {{12.555L, 0, 1}, {12.55L, 0, 0},   {12.5L, 0, 0},
                     {-1.5L, 1, 0},   {100.125L, 1, 1}, {100, 0, 0}};
    TPITSkala* r = PIT36();
    TPITDS* d = DodajDS(r);
    TPFDouble* u = d->PITDS_DaneDotyczaceDSPRWspolLubSp_1->PITDS_UdzialDSPRWspolLubSp;
    // One field takes all the values in turn, so findings of the previous value must disappear.
    // 12.55 has no exact binary form and must still count as two decimals.
    for (const auto& p : przypadki) {
        u->SetValue(p.udzial);
        Przelicz(r);
        EXPECT_EQ(Ile(u, errMid), p.mid) << double(p.udzial);
        EXPECT_EQ(Ile(u, errInfo), p.info) << double(p.udzial);
    }
    u->SetValue(12.555L);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(u, "zaokrągla tę wartość do dwóch miejsc po przecinku"));
    // The placeholder in the message text has to be filled in before the user sees it.
    EXPECT_FALSE(Bledy(u).contains("%s"));
}

// Goes through one branch with nothing but a number, then with costs alone, then through a joint
// branch with parts missing.
TEST_F(PitDS, MissingDataAndBranchNumberChecks) {
    TPITSkala* r = PIT36();
    TPITDS* d = DodajDS(r);
    auto* b = d->PITDS_DaneDotyczaceDSPRIndywid_1;
    // Typing the number is enough to make the branch count as started, so its other fields are
    // asked for.
    b->PITDS_NrDSPRIndywid->SetValue(QStringLiteral("9a"));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(b->PITDS_PrzychDSPRIndywid, "Nie podano przychodu i kosztów uzyskania przychodu."));
    EXPECT_TRUE(Zawiera(b->PITDS_MiejsceProwadzeniaDSPRIndywid, "Nie podano miejsca prowadzenia działu"));
    EXPECT_TRUE(Zawiera(b->PITDS_RodzajDSPRIndywid, "Nie podano rodzaju produkcji."));
    EXPECT_TRUE(Zawiera(b->PITDS_RozmiarDSPRIndywid, "Nie podano rozmiaru."));
    // Lower case is accepted when the dictionary holds the number in upper case.
    EXPECT_EQ(Bledy(b->PITDS_NrDSPRIndywid), QString());
    b->PITDS_NrDSPRIndywid->SetValue(QStringLiteral("99"));
    b->PITDS_RozmiarDSPRIndywid->SetValue(-2);
    // Costs without revenue change the finding: the general one about both amounts gives way to
    // one that points at the costs.
    Wpisz(b->PITDS_KosztyDSPRIndywid, 10);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(b->PITDS_NrDSPRIndywid, "nie jest zgodny z tablicą wyboru"));
    EXPECT_TRUE(Zawiera(b->PITDS_RozmiarDSPRIndywid, "wpisano ujemny rozmiar"));
    EXPECT_TRUE(Zawiera(b->PITDS_PrzychDSPRIndywid, "Podano koszty uzyskania przychodu w poz. "));
    EXPECT_FALSE(Zawiera(b->PITDS_PrzychDSPRIndywid, "Nie podano przychodu i kosztów"));

    auto* c = d->PITDS_DaneDotyczaceDSPRWspolLubSp_3;
    // Revenue alone asks for the share, the costs and the branch number, each on its own field.
    Wpisz(c->PITDS_PrzychDSPRWspolLubSp, 100);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(c->PITDS_UdzialDSPRWspolLubSp, "Nie podano udziału podatnika (w %)."));
    EXPECT_TRUE(Zawiera(c->PITDS_KosztyDSPRWspolLubSp, "Podano łączny przychód (wspólny / spółki) w poz. "));
    EXPECT_TRUE(Zawiera(c->PITDS_NrDSPRWspolLubSp, "Nie podano numeru działu."));
    c->PITDS_PrzychDSPRWspolLubSp->SetEmpty(true);
    // A share without amounts starts the branch as well, and the finding moves to the revenue
    // field.
    c->PITDS_UdzialDSPRWspolLubSp->SetValue(50);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(c->PITDS_PrzychDSPRWspolLubSp, "wspólnych / spółki."));
    // Outside check-all mode the missing-data findings stay away.
    r->SetIsCheckAllErrors(false);
    Przelicz(r);
    EXPECT_EQ(Bledy(c->PITDS_PrzychDSPRWspolLubSp), QString());
    // The number is still 99 here, so the comparison with the dictionary is also silent outside
    // this mode.
    EXPECT_EQ(Bledy(b->PITDS_NrDSPRIndywid), QString());
}

// The first annex sums the branches of both: 1000 + 2000 = 3000 in revenue, 100 + 300 = 400 in
// costs and 2600 in income.
TEST_F(PitDS, TotalsOnTheFirstAnnexAndRenumberingAfterRemoval) {
    TPITSkala* r = PIT36();
    TPITDS* a = DodajDS(r);
    TPITDS* b = DodajDS(r);
    Wpisz(a->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid, 1000);
    Wpisz(a->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_KosztyDSPRIndywid, 100);
    Wpisz(b->PITDS_DaneDotyczaceDSPRIndywid_3->PITDS_PrzychDSPRIndywid, 2000);
    Wpisz(b->PITDS_DaneDotyczaceDSPRIndywid_3->PITDS_KosztyDSPRIndywid, 300);
    Przelicz(r);
    EXPECT_EQ(a->PITDS_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(b->PITDS_NrZalacznika->GetValue(), 2);
    EXPECT_EQ(Odczyt(a->PITDS_LacznyPrzych), 3000);
    EXPECT_EQ(Odczyt(a->PITDS_LaczneKoszty), 400);
    EXPECT_EQ(Odczyt(a->PITDS_LacznyDochod), 2600);
    // The second annex leaves its totals empty, so the return cannot count its amounts twice.
    EXPECT_EQ(Odczyt(b->PITDS_LacznyPrzych), -1);
    // The return reads the totals of the first annex.
    TPIT36_DSPR* ds = r->DochodyDSPR->DochodyOsoby(kdPod);
    EXPECT_EQ(Odczyt(ds->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), 3000);
    EXPECT_EQ(Odczyt(ds->PIT36_KosztyDSPR), 400);

    b->PITDS_LacznyPrzych->SetValue(Zl(5));
    // The lock keeps the typed 5 through the recalculation, which would otherwise empty the field
    // before the check sees it.
    b->PITDS_LacznyPrzych->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(b->PITDS_LacznyPrzych, "wypełnia się tylko na pierwszym PIT/DS."));
    EXPECT_FALSE(Bledy(b->PITDS_LacznyPrzych).contains("%s"));
    EXPECT_FALSE(Zawiera(a->PITDS_LacznyPrzych, "tylko na pierwszym"));

    // Released before the removal, since a locked 5 would stand in the way of the new total.
    b->PITDS_LacznyPrzych->SetCalcLockByUser(false);
    // Takes the first annex out of the list, so from here on b and the return are read and a is
    // not.
    ASSERT_TRUE(r->RycoDS->RycoDSOsoby(kdPod)->RemoveItem(0));
    Przelicz(r);
    EXPECT_EQ(b->PITDS_NrZalacznika->GetValue(), 1);
    // The former second annex now carries the totals, made up of its own 2000 and 300, and the
    // return follows.
    EXPECT_EQ(Odczyt(b->PITDS_LacznyPrzych), 2000);
    EXPECT_EQ(Odczyt(b->PITDS_LaczneKoszty), 300);
    EXPECT_EQ(Odczyt(ds->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), 2000);
}

// The number field has a mismatch text, a length limit and a check for a missing number, tried one
// after another.
TEST_F(PitDS, AnnexNumberChecks) {
    TPITSkala* r = PIT36();
    TPITDS* d = DodajDS(r);
    Przelicz(r);
    // The mismatch text is offered for a field that holds a number, even the calculated one, and
    // is gone once the field is empty.
    EXPECT_EQ(Niezgodna(d->PITDS_NrZalacznika), "Zawartość pola jest niezgodna z obliczonym numerem.");
    // 100 has three characters, one more than the field takes. The lock keeps the recalculation
    // from putting 1 back.
    d->PITDS_NrZalacznika->SetValue(100);
    d->PITDS_NrZalacznika->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(d->PITDS_NrZalacznika, "Maksymalna długość tekstu to 2 zn."));
    // Still locked, so the field stays empty and is reported instead of being numbered again.
    d->PITDS_NrZalacznika->SetEmpty(true);
    Przelicz(r);
    EXPECT_EQ(Niezgodna(d->PITDS_NrZalacznika), QString());
    EXPECT_TRUE(Zawiera(d->PITDS_NrZalacznika, "Nie podano numeru załącznika."));
}

// PIT-36L keeps its annexes in a list of its own, so numbering, totals and the move after a
// removal are checked there too.
TEST_F(PitDS, LinearRateReturnListNumbersAndTotals) {
    TPIT36L* l = PIT36L();
    // AddItem returns a general type and needs the cast, while AddPITDS gives the annex type
    // directly; both append to the same list.
    auto* a = dynamic_cast<TPITDS*>(l->PIT36L_RycoDS->AddItem());
    auto* b = l->PIT36L_RycoDS->AddPITDS();
    ASSERT_NE(a, nullptr);
    Wpisz(b->PITDS_DaneDotyczaceDSPRIndywid_2->PITDS_PrzychDSPRIndywid, 700);
    Przelicz(l);
    EXPECT_EQ(a->PITDS_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(b->PITDS_NrZalacznika->GetValue(), 2);
    // The 700 was typed on the second annex and shows up on the first.
    EXPECT_EQ(Odczyt(a->PITDS_LacznyPrzych), 700);
    ASSERT_TRUE(l->PIT36L_RycoDS->RemoveItem(0));
    Przelicz(l);
    EXPECT_EQ(b->PITDS_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(Odczyt(b->PITDS_LacznyPrzych), 700);
}

// Saves and reloads a return with two annexes, the second one empty, to see that amounts, order
// and numbers survive.
TEST_F(PitDS, SpecialProductionSurvivesSavingAndLoading) {
    TPITSkala* r = PIT36();
    TPITDS* d = DodajDS(r);
    DodajDS(r);
    auto* c = d->PITDS_DaneDotyczaceDSPRWspolLubSp_2;
    c->PITDS_MiejsceProwadzeniaDSPRWspolLubSp->SetValue(QStringLiteral("Kowalówka 5"));
    // Three decimals on purpose: 33.333% of 9000 is 2999.97, while a share cut to 33.33 would give
    // 2999.70.
    c->PITDS_UdzialDSPRWspolLubSp->SetValue(33.333L);
    Wpisz(c->PITDS_PrzychDSPRWspolLubSp, 9000);
    Wpisz(c->PITDS_KosztyDSPRWspolLubSp, 3000);
    Przelicz(r);
    EXPECT_EQ(Odczyt(d->PITDS_LacznyPrzych), 2999.97);

    pugi::xml_document doc;
    r->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    TZestawFormularzy* nowy = Zestaw();
    nowy->LoadFromNode(doc.document_element());
    ASSERT_EQ(nowy->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    // Checked before the annexes are fetched by index, so a rejected annex shows up as such.
    ASSERT_TRUE(w->OdrzuconeZalaczniki().isEmpty());
    ASSERT_EQ(w->RycoDS->RycoDSOsoby(kdPod)->Count(), 2);
    Przelicz(w);
    auto* wd = dynamic_cast<TPITDS*>(w->RycoDS->RycoDSOsoby(kdPod)->GetItem(0));
    ASSERT_NE(wd, nullptr);
    auto* wc = wd->PITDS_DaneDotyczaceDSPRWspolLubSp_2;
    EXPECT_EQ(wc->PITDS_MiejsceProwadzeniaDSPRWspolLubSp->GetValue(), QStringLiteral("Kowalówka 5"));
    EXPECT_EQ(Odczyt(wc->PITDS_KosztyDSPRPodatnika), 999.99);
    // 2999.97 - 999.99 = 1999.98, the taxpayer's income from the one filled branch.
    EXPECT_EQ(Odczyt(wd->PITDS_LacznyDochod), 1999.98);
    EXPECT_EQ(Odczyt(w->DochodyDSPR->DochodyOsoby(kdPod)->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR), 2999.97);
    // The empty second annex still takes its place in the list and in the numbering.
    EXPECT_EQ(
        dynamic_cast<TPITDS*>(w->RycoDS->RycoDSOsoby(kdPod)->GetItem(1))->PITDS_NrZalacznika->GetValue(), 2);
}

} // namespace pitds_test
