/*
 * Checks the income, cost-limit and total boxes of the annex part used with a PIT-36, and how the
 * return picks them up. Most tests type amounts into one annex, recalculate and read the results;
 * the last two attach annexes to a full return and read from the return's side. Two columns, A and
 * B, run through the part with separate boxes and feed separate totals. Empty and 0 are different
 * results throughout, with -1 standing for empty where amounts go through Odczyt or Wpisz.
 */
#include "pitzg_fixture.h"

#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/road_ident_statements.h"
#include "calc/y2022/pit36-37/taxbase_tax.h"

namespace test_pitzg_c1 {

using namespace pitzg_test;

namespace {

// Leads to the column A employment boxes without the 50 percent costs; column B has a class of its
// own and is reached separately.
TPITZG_ppASPBezAutors50Proc* SpA(TPITZG* z) {
    return z->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
}

} // namespace

// Employment costs by the limit of the chosen case; the tickets win when higher.
TEST_F(PitZg, EmploymentCostsAreCappedByTheChosenCase) {
    struct Wiersz {
        int Ilosc;  // 0 nothing, 1 one, 2 many
        int Dojazd; // 0 nothing, 1 without, 2 with
        // Typed input: employment costs, commuting tickets and revenue. The two amounts after
        // these are what the calculation should give.
        int64_t Koszty, Bilety, Przychod;
        int64_t PoLimicie, Dochod;
    };
    // The limited costs are the lower of the typed costs and the limit, and the income takes the
    // tickets instead when they are higher. In the second row 4000 is cut to 3000, the tickets are
    // 3500, and 10000 - 3500 = 6500.
    const Wiersz tabela[] = {
        {1, 1, 4000, -1, 10000, 3000, 7000},   // kind 11
        {1, 1, 4000, 3500, 10000, 3000, 6500}, // tickets above the limited costs
        {0, 0, 4000, -1, 10000, 3000, 7000},   // no choice at all: kind 11
        {0, 1, 4000, -1, 10000, -1, 10000},    // no count, without commuting: no limit, counts as 0
        {2, 1, 6000, -1, 10000, 4500, 5500},   // kind 10
        {1, 2, 6000, -1, 10000, 3600, 6400},   // kind 9
        {0, 2, 6000, -1, 10000, 3600, 6400},   // kind 9 with no count
        {2, 2, 6000, -1, 10000, 5400, 4600},   // kind 8
        {1, 1, 3000, -1, 1000, 3000, 0},       // never negative
        {1, 1, -1, -1, -1, -1, -1},            // nothing typed
    };
    for (const Wiersz& w : tabela) {
        TPITZG* z = AneksPIT36();
        TPITZG_ppASPBezAutors50Proc* sp = SpA(z);
        TPITZG_KosztySPDodatkInf* inf = sp->DodatkInf;
        // A 0 ticks neither option, which is not the same as ticking the first: the table has rows
        // where a missing answer changes the limit.
        if (w.Ilosc) (w.Ilosc == 1 ? inf->ZJednegoSP : inf->ZWieluSP)->SetValue(true);
        if (w.Dojazd) (w.Dojazd == 1 ? inf->BezDojazdu : inf->ZDojazdem)->SetValue(true);
        Wpisz(sp->KosztySPKw, w.Koszty);
        Wpisz(sp->KosztySPBilety, w.Bilety);
        Wpisz(sp->PrzychSP, w.Przychod);
        Przelicz(z);
        EXPECT_EQ(Odczyt(sp->KosztySPKwPoLimicie), w.PoLimicie)
            << w.Ilosc << "/" << w.Dojazd << " " << w.Koszty;
        EXPECT_EQ(Odczyt(z->PIT36->StosunekPracy->PITZG_ADochodSP), w.Dochod) << w.Ilosc << "/" << w.Dojazd;
    }
}

// Several employers with no answer on commuting give the 4500 limit, so 5000 is cut to 4500. The
// author's costs of 100 come off in full beside it, and the 50 percent part adds 1000 and takes
// 500, leaving 15900.
TEST_F(PitZg, ColumnBEmploymentUsesItsOwnBoxesWithThe50PercentParts) {
    TPITZG* z = AneksPIT36();
    TPITZG_BDochodSP* b = z->PIT36->StosunekPracy->PITZG_BDochodSP;
    TPITZG_ppBSPBezAutors50Proc* sp = b->PITZG_ppBSPBezAutors50Proc;
    sp->DodatkInf->ZWieluSP->SetValue(true);
    sp->KosztySPKw->SetValue(Zl(5000));
    sp->PrzychSP->SetValue(Zl(20000));
    sp->KosztySPAutorskie->SetValue(Zl(100));
    b->PITZG_ppBSPZAutors50Proc->PrzychSP50ProcKoszty->SetValue(Zl(1000));
    b->PITZG_ppBSPZAutors50Proc->KosztySP50Proc->SetValue(Zl(500));
    // The second set that nothing reads changes nothing.
    sp->PITZG_ppBPrzychSP->SetValue(Zl(99999));
    Przelicz(z);
    EXPECT_EQ(sp->KosztySPKwPoLimicie->GetValue(), Zl(4500));
    EXPECT_EQ(b->GetValue(), Zl(20000 + 1000 - 4500 - 100 - 500));
    // Amounts typed in column B must leave the income of column A empty, not 0.
    EXPECT_TRUE(z->PIT36->StosunekPracy->PITZG_ADochodSP->GetEmpty());
}

TEST_F(PitZg, PersonalActivityCapsPkt7AndPkt9Independently) {
    struct Wiersz {
        int Pkt7; // 0 nothing, 1 one, 2 several
        int64_t Kw7;
        int Pkt9;
        int64_t Kw9, Kw2, Koszty;
    };
    // One payer, or no answer, caps the costs at 3000 and several payers at 4500, separately for
    // Pkt7 and Pkt9. In the fourth row 5000 becomes 4500, 4000 becomes 3000 and the 200 in Kw2 is
    // added without a cap, 7700 in all. An amount below its cap, like the 1000, passes unchanged.
    const Wiersz tabela[] = {
        {2, 5000, 0, -1, -1, 4500}, {1, 5000, 0, -1, -1, 3000},
        {0, 5000, 0, -1, -1, 3000}, {2, 5000, 1, 4000, 200, 4500 + 3000 + 200},
        {0, -1, 2, 1000, -1, 1000}, {0, -1, 0, -1, -1, -1},
    };
    for (const Wiersz& w : tabela) {
        TPITZG* z = AneksPIT36();
        TPITZG_ADochodDzialOsob* d = z->PIT36->DzialOsob->PITZG_ADochodDzialOsob;
        // The table counts choices from 1 so that 0 can mean no choice; the items themselves count
        // from 0.
        auto opcja = [](TPFEnum* e, int k) { return e->GetItems(k - 1); };
        if (w.Pkt7) opcja(d->Art13Pkt7IloscPodm, w.Pkt7)->SetValue(true);
        if (w.Pkt9) opcja(d->Art13Pkt9IloscPodm, w.Pkt9)->SetValue(true);
        Wpisz(d->Art13Pkt7Kw, w.Kw7);
        Wpisz(d->Art13Pkt9Kw, w.Kw9);
        Wpisz(d->Art13Pkt2iOd4Do6i8Kw, w.Kw2);
        d->PrzychDzialOsob->SetValue(Zl(10000));
        Przelicz(z);
        EXPECT_EQ(Odczyt(d->KosztyDzialOsob), w.Koszty) << w.Pkt7 << " " << w.Kw7 << " " << w.Kw9;
        // Empty costs read as -1, and max turns that into 0 so that the expected income stays
        // 10000 and does not become 10001.
        EXPECT_EQ(Odczyt(d), 10000 - std::max<int64_t>(w.Koszty, 0));
    }
    // Column B: contract revenue and costs enter, the exempt parts do not.
    TPITZG* z = AneksPIT36();
    TPITZG_BDochodDzialOsob* b = z->PIT36->DzialOsob->PITZG_BDochodDzialOsob;
    b->PrzychDzialOsobUmZlecArt13Pkt8->SetValue(Zl(800));
    b->KosztyDzialOsobUmZlecArt13Pkt8->SetValue(Zl(1000));
    b->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt148->SetValue(Zl(5000));
    Przelicz(z);
    // 800 - 1000 is below zero and becomes 0. Had the exempt 5000 been counted, the result would
    // be 4800.
    EXPECT_EQ(b->GetValue(), Currency()) << "a loss is shown as 0";
}

// In column A boxes 4 and 5 form one pair of revenue and costs, and 6 and 7 another; in column B
// the pair used here is 7 and 8. Each pair is floored at 0 before the pairs are added.
TEST_F(PitZg, OtherSourcesAddPairsWithoutLettingALossLowerAnother) {
    TPITZG* z = AneksPIT36();
    TPITZG_ADochodInneZrodlaIEmer* a = z->PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
    a->PITZG_pp6AInneZrodla->SetValue(Zl(100));
    a->PITZG_pp7AInneZrodla->SetValue(Zl(300));
    Przelicz(z);
    EXPECT_EQ(a->GetValue(), Currency());
    a->PITZG_pp1APrzychEmer->SetValue(Zl(2000));
    a->PITZG_pp4AInneZrodla->SetValue(Zl(500));
    a->PITZG_pp5AInneZrodla->SetValue(Zl(200));
    a->PITZG_ppAInneZrodlaPrakAbsStazUczn->SetValue(Zl(70));
    Przelicz(z);
    // The loss of 100 - 300 counts as 0, so the sum is 2000 + (500 - 200) + 70 = 2370. Letting the
    // loss through would give 2170.
    EXPECT_EQ(a->GetValue(), Zl(2000 + 300 + 70));

    TPITZG_BDochodInneZrodlaIEmer* b = z->PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    b->PITZG_pp7BInneZrodla->SetValue(Zl(1000));
    b->PITZG_pp8BInneZrodla->SetValue(Zl(400));
    b->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148->SetValue(Zl(9000));
    TPITZG_PodatekInneZrodlaIEmer* p = z->PIT36->InneZrodla->PITZG_PodatekInneZrodlaIEmer;
    Przelicz(z);
    // 1000 - 400 = 600; the exempt maternity benefit of 9000 stays outside the income.
    EXPECT_EQ(b->GetValue(), Zl(600));
    // Income in column B creates no foreign tax by itself. The tax sum stays empty until a tax box
    // is filled, and then leaves out the exempt part: 40 + 5 = 45.
    EXPECT_TRUE(p->GetEmpty());
    p->PITZG_pp3PodatekInneZrodla->SetValue(Zl(40));
    p->PITZG_pp5PodatekSprzPrzetProdRoslZwierz->SetValue(Zl(5));
    p->PITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154->SetValue(Zl(1000));
    Przelicz(z);
    EXPECT_EQ(p->GetValue(), Zl(45));
}

TEST_F(PitZg, TotalsAreEmptyOnlyWhenEverySourceIsEmpty) {
    TPITZG* z = AneksPIT36();
    TDochodyZG_PIT36* c = z->PIT36;
    Przelicz(z);
    EXPECT_TRUE(c->PITZG_RazemPrzychArt27Ust8->GetEmpty());
    EXPECT_TRUE(c->PITZG_RazemPrzychArt27Ust9i9a->GetEmpty());
    EXPECT_TRUE(c->PITZG_RazemPodatekZaplaconyZaGranica->GetEmpty());
    // One source at 0 makes the total 0.
    c->Najem->PITZG_ADochodNajem->PITZG_ppAKosztyNajem->SetValue(Zl(50));
    Przelicz(z);
    // Rental costs of 50 without revenue give a rental income of 0, and that 0 is enough to make
    // the total a number.
    EXPECT_EQ(Odczyt(c->PITZG_RazemPrzychArt27Ust8), 0);
    c->DG->PITZG_APrzychDGArt27Ust8->SetValue(Zl(9000));
    c->DG->PITZG_ADochodDG->PITZG_ppAKosztyDG->SetValue(Zl(1000));
    c->Prawa->PITZG_ADochodPrawa->PITZG_ppAPrzychPrawa->SetValue(Zl(300));
    c->Najem->PITZG_BDochodNajem->PITZG_ppBPrzychNajem->SetValue(Zl(1200));
    c->Prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa50ProcKoszty->SetValue(Zl(1000));
    c->Prawa->PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa50Proc->SetValue(Zl(500));
    c->Najem->PITZG_BPodatekNajem->SetValue(Zl(120));
    c->StosunekPracy->PITZG_PodatekSP->SetValue(Zl(30));
    c->Prawa->PITZG_BPodatekPrawa->SetValue(Zl(7));
    Przelicz(z);
    // The revenue was typed into PITZG_APrzychDGArt27Ust8 and is carried into the column A box,
    // where the costs of 1000 reduce it to 8000.
    EXPECT_EQ(c->DG->PITZG_ADochodDG->PITZG_ppAPrzychDG->GetValue(), Zl(9000));
    EXPECT_EQ(Odczyt(c->PITZG_RazemPrzychArt27Ust8), 8000 + 300);
    // Rental gives 1200 and the rights part 1000 - 500 = 500. The tax total below adds 120 + 30 +
    // 7 = 157 across three sources.
    EXPECT_EQ(Odczyt(c->PITZG_RazemPrzychArt27Ust9i9a), 1200 + 500);
    EXPECT_EQ(Odczyt(c->PITZG_RazemPodatekZaplaconyZaGranica), 157);
}

// One tick is shown in two places, beside the income and beside the tax. Changing either place
// updates the tick and the other place, and the next calculation fills or clears the relief parts.
TEST_F(PitZg, Art27gTickFillsTheReliefPartsAndUntickingKeepsOnlyTypedValues) {
    TPITZG* z = AneksPIT36();
    TPITZG_Prawa* p = z->PIT36->Prawa;
    TPITZG_BDochodPrawa* b = p->PITZG_BDochodPrawa;
    auto* tick = p->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
    b->PITZG_ppBPrzychPrawa->SetValue(Zl(1000));
    b->PITZG_ppBKosztyPrawa->SetValue(Zl(200));
    p->PITZG_BPodatekPrawa->SetValue(Zl(90));
    // Through the tax column: the tick and the income column follow.
    tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek->SetValue(true);
    EXPECT_TRUE(tick->GetValue());
    EXPECT_TRUE(tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod->GetValue());
    Przelicz(z);
    EXPECT_EQ(b->PITZG_ppBPrzychPrawa->WTymDoUlgiAbolicyjn->GetValue(), Zl(1000));
    EXPECT_EQ(b->PITZG_ppBKosztyPrawa->WTymDoUlgiAbolicyjn->GetValue(), Zl(200));
    EXPECT_EQ(p->PITZG_BPodatekPrawa->WTymDoUlgiAbolicyjn->GetValue(), Zl(90));
    // An empty source box gives an empty relief part, not a 0.
    EXPECT_TRUE(b->PITZG_ppBPrzychPrawa50ProcKoszty->WTymDoUlgiAbolicyjn->GetEmpty());
    // The relief parts are shares of the amounts above them, so copying them leaves the income at
    // 1000 - 200 = 800.
    EXPECT_EQ(b->GetValue(), Zl(800));

    // Unticked through the income column: computed parts go, a typed one stays and is an input.
    tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod->SetEmpty(true);
    EXPECT_FALSE(tick->GetValue());
    EXPECT_FALSE(tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek->GetValue());
    // This calculation removes the copied amounts while the tick is off. The 60 is typed after it,
    // and the second calculation shows that a typed part survives.
    Przelicz(z);
    p->PITZG_BPodatekPrawa->WTymDoUlgiAbolicyjn->SetValue(Zl(60));
    Przelicz(z);
    EXPECT_TRUE(b->PITZG_ppBPrzychPrawa->WTymDoUlgiAbolicyjn->GetEmpty());
    EXPECT_TRUE(b->PITZG_ppBKosztyPrawa->WTymDoUlgiAbolicyjn->GetEmpty());
    EXPECT_EQ(p->PITZG_BPodatekPrawa->WTymDoUlgiAbolicyjn->GetValue(), Zl(60));
    for (TKwota2Nieujemna* c : p->CzesciUlgiAbolicyjnej())
        EXPECT_FALSE(c->GetIsResultField());
    // Written straight into the tick, the placements stay as they were.
    tick->SetValue(true);
    EXPECT_FALSE(tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod->GetValue());
}

namespace {
// Walks the whole tree under pNode and asks every form field in it to set its starting value;
// nodes of other kinds are passed over.
void InicjujWszystko(TFormNode* pNode) {
    Przejdz(pNode, [](TFormNode* n) {
        if (auto* p = dynamic_cast<TPoleFormularza*>(n)) p->InitializeTransferValue();
    });
}
} // namespace

TEST_F(PitZg, PresetsApplyUnderAPit36Only) {
    TPITZG* z = AneksPIT36();
    InicjujWszystko(z);
    // Both columns must get the same presets: one employer, no commuting and no separation
    // allowance.
    for (TPITZG_KosztySPDodatkInf* inf :
         {SpA(z)->DodatkInf,
          z->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->DodatkInf}) {
        EXPECT_TRUE(inf->ZJednegoSP->GetValue());
        EXPECT_TRUE(inf->BezDojazdu->GetValue());
        EXPECT_TRUE(inf->NieBylWyplDodatekZaRozlake->GetValue());
        EXPECT_FALSE(inf->ZWieluSP->GetValue());
    }
    // The two columns have different classes, and a braced list in a range-based for needs
    // elements of one type, hence the casts to the common base.
    for (TPITZG_DochodDzialOsob* d :
         {static_cast<TPITZG_DochodDzialOsob*>(z->PIT36->DzialOsob->PITZG_ADochodDzialOsob),
          static_cast<TPITZG_DochodDzialOsob*>(z->PIT36->DzialOsob->PITZG_BDochodDzialOsob)}) {
        EXPECT_TRUE(d->Art13Pkt7IloscPodm->GetItems(0)->GetValue());
        EXPECT_TRUE(d->Art13Pkt9IloscPodm->GetItems(0)->GetValue());
    }
    auto* tick = z->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
    EXPECT_TRUE(tick->GetValue());
    EXPECT_TRUE(tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod->GetValue());
    EXPECT_TRUE(tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek->GetValue());
    EXPECT_TRUE(z->CzyZalaczonyDoPIT36());

    // A value that came from outside is not overwritten.
    TPITZG* z2 = AneksPIT36();
    TEnumItem* wiele = SpA(z2)->DodatkInf->ZWieluSP;
    wiele->SetValue(true);
    // The mark of an outside value is put on ZJednegoSP, the option the preset would tick, while
    // the check reads ZWieluSP. One marked option is enough to protect the choice.
    SpA(z2)->DodatkInf->ZJednegoSP->SetLastUpdateBy(lubExternal);
    InicjujWszystko(z2);
    EXPECT_TRUE(wiele->GetValue());

    // Under a capital-gains return nothing is preset.
    TZestawFormularzy* zs = Zestaw();
    auto* r38 = TFormNode::CreateObj<TZeznanieKapitalowe>(zs, kdPod, QStringLiteral("PIT-38"), true, nullptr);
    TPITZG* z3 = r38->RycoZG->AddPITZG();
    ASSERT_NE(z3, nullptr);
    // The annex reports the return it was created under as its main form. Here that is a PIT-38,
    // and the same annex class then starts without presets.
    EXPECT_EQ(z3->MainForm(), r38);
    InicjujWszystko(z3);
    EXPECT_FALSE(SpA(z3)->DodatkInf->ZJednegoSP->GetValue());
    EXPECT_FALSE(z3->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn->GetValue());
    EXPECT_FALSE(z3->CzyZalaczonyDoPIT36());
}

// The return's readers find the real annex's boxes.
TEST_F(PitZg, Pit36ShowsTheForeignAmountsOfItsRealAnnexes) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    TPITZG* z1 = Dodaj(r);
    TPITZG* z2 = Dodaj(r);
    // The first annex gets column B amounts and the second column A amounts, so each figure read
    // from the return can be traced to one annex and one column.
    TPITZG_BDochodInneZrodlaIEmer* b1 = z1->PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    TPITZG_ADochodInneZrodlaIEmer* a2 = z2->PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
    b1->PITZG_ppBPrzychSprzPrzetProdRoslZwierz->SetValue(Zl(700));
    b1->PITZG_ppBInneZrodlaPrakAbsStazUczn->SetValue(Zl(80));
    a2->PITZG_ppAPrzychSprzPrzetProdRoslZwierz->SetValue(Zl(400));
    a2->PITZG_ppAInneZrodlaPrakAbsStazUczn->SetValue(Zl(60));
    z2->PIT36->Najem->PITZG_ADochodNajem->PITZG_ppAPrzychNajem->SetValue(Zl(5000));
    Przelicz(zs);
    TPIT36_SprzPrzetProdRoslZwierzPakiet* p =
        r->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(kdPod);
    EXPECT_EQ(p->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz->GetValue(),
              Zl(700));
    TPIT36PIT37_PrzychPrakAbsStazUczn* s =
        r->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_PrzychPrakAbsStazUczn;
    // Column B goes to the boxes themselves; column A only to the progression part.
    EXPECT_EQ(s->GetValue(), Zl(80));
    // 400 + 60 + 5000 = 5460 comes from the second annex alone. The total is named by a text here,
    // so renaming the class or member will not make this line fail to compile.
    EXPECT_EQ(DochodySumaZG(r, kdPod, QStringLiteral("TPITZG_RazemPrzychArt27Ust8")), Zl(400 + 60 + 5000));
    // The first annex's total is empty (column B only): the tax part takes the second one.
    auto* grupa = TFormNode::CreateObj<TFormulKogoData>(r, kdPod, true, QString(), true);
    TPFKwotowe* razem = ZnajdzRazemPrzychArt27Ust8(r, grupa);
    ASSERT_NE(razem, nullptr);
    // Compares addresses, not amounts: the search must hand back the second annex's own box, and
    // an equal value held elsewhere would not do.
    EXPECT_EQ(razem, z2->PIT36->PITZG_RazemPrzychArt27Ust8);
}

// The reader is asked after each stage of filling in column A: an untouched annex, then a ticked
// employer count, then revenue of 1000. Only the last may turn the answer to true, so an annex
// with choices but no amounts does not count as other income.
TEST_F(PitZg, ColumnAEmploymentRevenueCountsAsOtherIncomeOfThePerson) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    TPITZG* z = Dodaj(r);
    Przelicz(zs);
    EXPECT_FALSE(InnePrzychodyOsoby(r, kdPod));
    SpA(z)->DodatkInf->ZJednegoSP->SetValue(true);
    Przelicz(zs);
    EXPECT_FALSE(InnePrzychodyOsoby(r, kdPod)) << "a choice alone is no revenue";
    SpA(z)->PrzychSP->SetValue(Zl(1000));
    Przelicz(zs);
    EXPECT_TRUE(InnePrzychodyOsoby(r, kdPod));
}

} // namespace test_pitzg_c1
