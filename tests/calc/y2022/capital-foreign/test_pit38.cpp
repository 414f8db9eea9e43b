/*
 * Builds form sets holding a PIT-38, types amounts into the return, its PIT-8C forms and its
 * PIT/ZG annexes, recalculates, and compares the resulting boxes and findings with figures worked
 * out by hand. Annex and PIT-8C amounts flow into boxes of the return, from there into income,
 * tax, foreign tax limit and finally tax due or overpayment. Typed values reach the results only
 * through a recalculation, so each change is followed by one before the next check. Findings are
 * read after Przelicz(z, true), while tests that need amounts alone use
 * PrzeliczBezSprawdzaniaWszystkiego. The save and load tests write the set to an XML document,
 * read it into a fresh set and look the return up there again.
 */
#include "pit38_fixture.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/shared_annex_lists.h"

namespace test_pit38 {

using namespace pit38_test;

namespace {

// Adds a PIT-8C for the given person and fills the first entry of its revenue, cost and other-cost
// lists. The return adds both kinds of cost together: forms with 400 + 50 and 100 + 0 give 550.
// The form is returned so that a test can set further boxes.
TPIT8C* PIT8C(TZestawFormularzy* z, double pPrzych, double pKoszty, double pInne, TKogoDane k = kdPod) {
    auto* f = Dodaj<TPIT8C>(z, QStringLiteral("TPIT8C"), k);
    f->Przychody[0]->SetValue(Zl(pPrzych));
    f->Koszty[0]->SetValue(Zl(pKoszty));
    f->InneKoszty[0]->SetValue(Zl(pInne));
    return f;
}

} // namespace

TEST_F(Kapital, Pit38TreeInCreationOrder) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCaption(), "PIT-38");
    EXPECT_EQ(f->GetVersion(), "12");
    EXPECT_EQ(f->SymbolFormularza(), "PIT-38");
    const QStringList klasy = {"TPFTekst",
                               "TPIT38_Rok",
                               "TPIT38_UrzadSkarbowy",
                               "TCelZlozeniaFormularza",
                               "TRodzajKorekty",
                               "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania",
                               "TPrzychodyPIT8C",
                               "TInnePrzychody",
                               "TPIT38_RazemPrzych",
                               "TPIT38_RazemKoszty",
                               "TPIT38_RazemDochod",
                               "TPIT38_RazemStrata",
                               "TPIT38_StratyZLatUbieglych",
                               "TPIT38_PodstawaObliczeniaPodatku",
                               "TPIT38_StawkaPodatku",
                               "TPIT38_PodatekOdDochArt30bUst1",
                               "TPIT38_PodatekZaplZaGranicaArt30bUst5a5b",
                               "TPIT38_PodatekNalezny",
                               "TPIT38_ZryczPodDochArt29_30_30a",
                               "TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5",
                               "TPIT38_PodatekZaplZaGranicaArt30aUst9",
                               "TPIT38_RoznicaPomZryczPodAPodZaplZaGranica",
                               "TPIT38_SumaZaliczekPrzekazPlatnikow",
                               "TPIT38_PodatekDoZaplaty",
                               "TPIT38_Nadplata",
                               "TPIT38_ZryczPodDochodArt44ust1b",
                               "TPIT38_DochPrzychWykazNaPodstArt45Ust3c",
                               "TOPP",
                               "TPIT38_InneInformacje",
                               "TPIT38_IloscPITZG",
                               "TPIT38_PodpisPodatnika",
                               "TPIT38_ImieINazwiskoPelnomocnika",
                               "TPIT38_PrzychWalutWirtual",
                               "TPIT38_KosztPoniesWRokPodatWalutWirtual",
                               "TPIT38_KosztNiepotrWLatUbiegWalutWirtual",
                               "TPIT38_DochodWalutWirtual",
                               "TPIT38_KosztNiepotrWRokPodatWalutWirtual",
                               "TPIT38_PodstObliczPodatkuArt30bUst1a",
                               "TPIT38_StawkaPodatkuArt30bUst1a",
                               "TPIT38_PodatekOdDochArt30bUst1a",
                               "TPIT38_PodatekZaplZaGranicaArt30bUst5e5f",
                               "TPIT38_PodatekNaleznyArt30bUst1a",
                               "TPIT38_PosiadaczRachunku",
                               "TPIT38_KrajSiedzibyBankuOddz",
                               "TPIT38_PelnyNumerRach",
                               "TPIT38_WalutaProwadzonRachun",
                               "TPFLogiczne",
                               "TORDZUy",
                               "TUSPWy",
                               "TIdDaneDoStopk"};
    // The count is asserted before the loop because the loop runs over the expected names: a
    // missing child would be read past the end, and an extra one at the end would go unnoticed.
    ASSERT_EQ(f->ChildCount(), 50);
    for (int i = 0; i < klasy.size(); ++i)
        EXPECT_EQ(f->GetChilds(i)->ClassName(), klasy[i]) << i;
    // Inner nodes and the one PIT/ZG list of the return.
    TFormNode* inne = f->GetChilds(7);
    // Child 7 is TInnePrzychody, and the PIT/ZG list is its third child instead of a direct child
    // of the return. Code that walks only the top level of a PIT-38 does not meet the annexes;
    // f->RycoZG leads to them directly.
    ASSERT_EQ(inne->ChildCount(), 3);
    EXPECT_EQ(inne->GetChilds(2)->ClassName(), "TRycoZG");
    EXPECT_EQ(inne->GetChilds(2)->GetCaption(), "PIT/ZG");
    EXPECT_EQ(f->RycoZG->GetKogoDane(), kdPod);
    EXPECT_EQ(f->ppInnePrzychody_PrzychZZagranicy->ClassName(), "TPIT38_ppInnePrzychody_PrzychZZagranicy");
    EXPECT_EQ(f->pp1PodatekZaplZaGranicaArt30bUst5a5b->ClassName(),
              "TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b");
    EXPECT_EQ(f->RycoZG->Count(), 0);
    EXPECT_EQ(f->ORDZUy->Count(), 0);
    EXPECT_EQ(f->USPWy->Count(), 0);
    EXPECT_EQ(f->USPWy->GetCaption(), "USPWy");
    // Months I..XII in order.
    EXPECT_TRUE(f->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(1)->GetCaption().endsWith(" I"));
    EXPECT_TRUE(f->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(12)->GetCaption().endsWith(" XII"));
    // Months are counted from 1 and children from 0, so month 12 is child 11. A month outside the
    // range gives a null pointer, which a caller has to expect. The blank in front of the numeral
    // in the caption checks keeps " I" from matching II or VI.
    EXPECT_EQ(f->ZryczPodDochodArt44ust1b->GetChilds(11),
              f->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(12));
    EXPECT_EQ(f->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(13), nullptr);
    // Box 44 names boxes 45 and 46.
    const QString koniec = QStringLiteral("w poz.") + f->ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola() +
                           " i " + f->PodatekZaplZaGranicaArt30aUst9->NumerPola() + " oraz w części F";
    // The casts give the braced list a single element type, which the loop needs because the three
    // boxes may differ in class. The box numbers come from NumerPola(), so the check follows the
    // numbering of the form.
    for (TFormNode* p : {static_cast<TFormNode*>(f->ZryczPodDochArt29_30_30a),
                         static_cast<TFormNode*>(f->pp1ZryczPodDochArt29_30_30a),
                         static_cast<TFormNode*>(f->pp2ZryczPodDochArt29_30_30a)})
        EXPECT_TRUE(p->GetCaption().endsWith(koniec)) << p->GetCaption().toStdString();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(static_cast<TPFNumeryczne*>(f->Rok)->GetValue(), 2022);
    // A blank return already shows a tax due after recalculation, namely 0, and not an empty box.
    // The PIT-39 leaves the matching box empty.
    EXPECT_TRUE(NiePuste(f->PodatekDoZaplaty));
}

TEST_F(Kapital, Pit38AccountNumberIsStoredWithoutSeparatorsOnlyWhenValid) {
    TPIT38* f = PIT38(Zestaw());
    // An IBAN is valid when its first four characters, moved to the end and read as a number with
    // letters as 10 to 35, leave 1 modulo 97. With 61 this one does, and it is stored without
    // blanks and hyphens. Raising the check digits to 62 leaves 2, and the text stays exactly as
    // typed.
    f->NumerIBAN->SetValue(QStringLiteral("PL61 1090-1014 0000 0712 1981 2874"));
    EXPECT_EQ(f->NumerIBAN->GetValue(), "PL61109010140000071219812874");
    f->NumerIBAN->SetValue(QStringLiteral("PL62 1090-1014 0000 0712 1981 2874"));
    EXPECT_EQ(f->NumerIBAN->GetValue(), "PL62 1090-1014 0000 0712 1981 2874");
}

TEST_F(Kapital, Pit38RevenueAndCostsFromPit8CKeepUserRows) {
    // A joint set gives the test a spouse with a PIT-8C of their own. Its 9 999 would show up at
    // once in the expected 1 005.
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPIT38* f = PIT38(z);
    // no PIT-8C: no calculated row
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Without a PIT-8C the box stays empty; a calculated 0 would wrongly look like a reported
    // amount.
    EXPECT_TRUE(f->PrzychPIT8C->GetEmpty());
    TPIT8C* a = PIT8C(z, 600, 400, 50);
    TPIT8C* b = PIT8C(z, 400, 100, 0);
    PIT8C(z, 9999, 1, 1, kdMal); // the spouse's form is not read
    // This flag lets the 300 and 120 of the first form into the other revenue and costs. The
    // second form carries the opposite flag, so its 700 and 70 must stay out.
    a->PodlegaOpodatkCalosc->SetValue(true);
    a->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zl(300));
    a->PIT8C_KosztZbyciePapierWartoscArt19->SetValue(Zl(120));
    b->NIEPodlegaOpodatk->SetValue(true);
    b->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zl(700));
    b->PIT8C_KosztZbyciePapierWartoscArt19->SetValue(Zl(70));
    f->PrzychPIT8C->SumatorAdd(QVariant::fromValue(Zl(5)), QStringLiteral("moje"), false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 600 + 400 from the two forms plus the user's own row of 5. The costs have no user row: 400 +
    // 50 + 100 = 550.
    EXPECT_EQ(f->PrzychPIT8C->GetValue(), Zl(1005));
    EXPECT_EQ(f->KosztyPIT8C->GetValue(), Zl(550));
    EXPECT_EQ(f->ppInnePrzychody_Przych->GetValue(), Zl(300));
    EXPECT_EQ(f->ppInnePrzychody_Koszty->GetValue(), Zl(120));
    // One row is the user's and one is calculated, the latter covering both PIT-8C forms together.
    // The number of forms therefore does not change the number of rows.
    ASSERT_EQ(f->PrzychPIT8C->Sumator()->Count(), 2);
    PrzeliczBezSprawdzaniaWszystkiego(z); // a second pass replaces its own row
    EXPECT_EQ(f->PrzychPIT8C->Sumator()->Count(), 2);
    // Revenue is 1 005 + 300 and costs are 550 + 120, which leaves 635. With a positive income the
    // loss box stays empty and does not show 0.
    EXPECT_EQ(f->RazemPrzych->GetValue(), Zl(1305));
    EXPECT_EQ(f->RazemKoszty->GetValue(), Zl(670));
    EXPECT_EQ(f->RazemDochod->GetValue(), Zl(635));
    EXPECT_TRUE(f->RazemStrata->GetEmpty());
}

// A variant sum leaves a disabled box out, also when the user's sum rows keep it from reading empty.
TEST_F(Kapital, Pit38ADisabledSummandWithTheUsersSumRowsAddsNothing) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    f->ppInnePrzychody_Przych->SetValue(Zl(300));
    f->PrzychPIT8C->SumatorAdd(QVariant::fromValue(Zl(5)), QStringLiteral("moje"), false);
    f->PrzychPIT8C->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Asserted after the recalculation, since the calculation could switch the box on again. The
    // result would then be 305 for a reason other than the one under test.
    ASSERT_FALSE(f->PrzychPIT8C->GetEnabled());
    EXPECT_EQ(f->RazemPrzych->GetValue(), Zl(300));
}

TEST_F(Kapital, Pit38SecuritiesIncomeTaxAndTheArt30bLimit) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    // equal revenue and costs: 0 income and 0 loss
    Wpisz(f->ppInnePrzychody_Przych, 1000);
    Wpisz(f->ppInnePrzychody_Koszty, 1000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Break-even is the case where both boxes are filled, each with 0. Value and emptiness are
    // checked separately because a written 0 and a blank box are different results on this form.
    EXPECT_EQ(f->RazemDochod->GetValue(), Currency());
    EXPECT_FALSE(f->RazemDochod->GetEmpty());
    EXPECT_EQ(f->RazemStrata->GetValue(), Currency());
    EXPECT_FALSE(f->RazemStrata->GetEmpty());

    // loss of past years above the income
    Wpisz(f->ppInnePrzychody_Przych, 6000);
    // Income is 6 000 - 1 000 = 5 000, so a past loss of 6 000 exceeds it by 1 000. The tax base
    // stops at 0 instead of going negative, and the finding lands on the loss box while naming the
    // income box.
    Wpisz(f->StratyZLatUbieglych, 6000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    Przelicz(z, true);
    EXPECT_EQ(f->PodstawaObliczeniaPodatku->GetValue(), Currency());
    EXPECT_FALSE(f->PodstawaObliczeniaPodatku->GetEmpty());
    EXPECT_EQ(Teksty(f->StratyZLatUbieglych),
              QStringList{QStringLiteral("Kwota straty z lat ubiegłych przekracza dochód z poz. %1.")
                              .arg(f->RazemDochod->NumerPola())});

    // 10 000 at 19 %
    f->StratyZLatUbieglych->SetEmpty(true);
    Wpisz(f->ppInnePrzychody_Przych, 11000);
    Przelicz(z, true);
    EXPECT_EQ(f->PodstawaObliczeniaPodatku->GetValue(), Zl(10000));
    // There is no default rate: with a base of 10 000 and no rate the tax stays empty, and the
    // finding asks for the rate. Once 19 is entered the tax is 1 900 and the finding has to
    // disappear, so old findings must not survive a new pass.
    EXPECT_TRUE(f->PodatekOdDochArt30bUst1->GetEmpty());
    EXPECT_TRUE(Teksty(f->StawkaPodatku).contains("Nie podano stawki podatku."));
    f->StawkaPodatku->SetValue(19);
    Przelicz(z, true);
    EXPECT_EQ(f->PodatekOdDochArt30bUst1->GetValue(), Zl(1900));
    EXPECT_TRUE(Teksty(f->StawkaPodatku).isEmpty());
}

TEST_F(Kapital, Pit38ForeignTaxLimitOfArt30bUst5a5b) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    f->StawkaPodatku->SetValue(19);
    Wpisz(f->ppInnePrzychody_Przych, 1000);
    TZG* zg = ZG(f->RycoZG);
    Wpisz(zg->PrzychPapiery, 1000);
    Wpisz(zg->KosztyPapiery, 0);
    Wpisz(zg->PodatekPapiery, 300);
    Przelicz(z, true);
    // The annex adds its 1 000 to the 1 000 typed in the return, and 19 % of 2 000 is 380. The
    // foreign share of that tax is 380 x 1 000 / 2 000 = 190, so only 190 of the 300 paid abroad
    // is deducted.
    EXPECT_EQ(f->RazemDochod->GetValue(), Zl(2000));
    EXPECT_EQ(f->PodatekOdDochArt30bUst1->GetValue(), Zl(380));
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30bUst5a5b->GetValue(), Zl(190));
    const QString limit =
        QStringLiteral("Kwotę w poz. %1 skorygowano do wysokości limitu wynikającego z art. 30b ust. "
                       "5a i 5b ustawy.")
            .arg(f->PodatekZaplZaGranicaArt30bUst5a5b->NumerPola());
    EXPECT_EQ(Teksty(f->PodatekZaplZaGranicaArt30bUst5a5b), QStringList{limit});
    EXPECT_EQ(f->PodatekNalezny->GetValue(), Zl(190));
    // 150 is below the limit of 190, so it passes unchanged and without a finding.
    Wpisz(zg->PodatekPapiery, 150);
    Przelicz(z, true);
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30bUst5a5b->GetValue(), Zl(150));
    EXPECT_TRUE(Teksty(f->PodatekZaplZaGranicaArt30bUst5a5b).isEmpty());

    // tax with no foreign revenue and costs
    zg->PrzychPapiery->SetEmpty(true);
    zg->KosztyPapiery->SetEmpty(true);
    Przelicz(z, true);
    // With no foreign income the limit is 0. The box shows that 0 because a foreign tax was
    // entered, and the finding is placed on the foreign revenue box, where the amount is lacking.
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30bUst5a5b->GetValue(), Currency());
    EXPECT_FALSE(f->PodatekZaplZaGranicaArt30bUst5a5b->GetEmpty());
    EXPECT_TRUE(
        Teksty(f->ppInnePrzychody_PrzychZZagranicy)
            .contains(Q("Nie wykazano kwoty przychodu uzyskanego za granicą pomimo podania kwoty podatku.")));
}

TEST_F(Kapital, Pit38LumpSumTaxesAndTheFootnoteRemark) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    Wpisz(f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, 10.01);
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 12);
    Przelicz(z, true);
    // The foreign tax of 12 cannot exceed the lump-sum tax of 10,01 in the same part, so it is cut
    // to that and the difference is 0. The finding quotes both amounts with two decimals and a
    // comma.
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30aUst9->GetValue(), Zl(10.01));
    EXPECT_EQ(Teksty(f->pp1PodatekZaplZaGranicaArt30aUst9),
              QStringList{
                  QStringLiteral("Przy obliczaniu wartości w poz. %1 skorygowano kwotę z poz. %2 (tj. kwotę "
                                 "12,00) do wysokości kwoty z poz. %3 (tj. kwoty 10,01).")
                      .arg(f->PodatekZaplZaGranicaArt30aUst9->NumerPola(),
                           f->pp1PodatekZaplZaGranicaArt30aUst9->NumerPola(),
                           f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola())});
    EXPECT_EQ(f->RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Currency());
    // The difference has no grosze, so the footnote remark is not needed and the box stays empty.
    EXPECT_TRUE(f->InneInformacje->GetEmpty());

    // 10,50 - 3,20 = 7,30: the remark goes in alone, then after the user's text
    const QString uwaga = QStringLiteral("Kwotę w poz. %1 obliczono z zastosowaniem przypisu 5).")
                              .arg(f->RoznicaPomZryczPodAPodZaplZaGranica->NumerPola());
    Wpisz(f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, 10.50);
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 3.20);
    Przelicz(z, true);
    EXPECT_EQ(f->RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Zl(7.30));
    EXPECT_EQ(f->InneInformacje->GetValue(), uwaga);
    // Writing the remark must not turn the box into a result field, because it is also the place
    // for the user's own text.
    EXPECT_FALSE(f->InneInformacje->GetIsResultField());
    EXPECT_TRUE(
        Teksty(f->RoznicaPomZryczPodAPodZaplZaGranica)
            .contains(Q("Kwota została obliczona z uwzględnieniem przypisu 5) - szczegóły w tekście pomocy "
                        "dołączonym do pola.")));
    // whole złoty again: exactly the remark goes
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 3.50);
    // 10,50 - 3,50 = 7,00 has no grosze left, so the remark written by the earlier pass has to be
    // taken out again.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Zl(7));
    EXPECT_TRUE(f->InneInformacje->GetEmpty());

    // part 2 in whole złoty: 100 - 40,40 = 59,60 -> 60
    f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetEmpty(true);
    // Part 1 is emptied first because both parts feed the same difference; its 7 would otherwise
    // be added. Part 1 keeps its grosze, as with 7,30 above, whereas part 2 is rounded to whole
    // złoty.
    f->pp1PodatekZaplZaGranicaArt30aUst9->SetEmpty(true);
    Wpisz(f->pp2ZryczPodatekOdDochArt30aUst1Pkt1_5, 100);
    Wpisz(f->pp2PodatekZaplZaGranicaArt30aUst9, 40.40);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Zl(60));
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Zl(60));
}

TEST_F(Kapital, Pit38RemarkStaysAfterTheUsersOwnText) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    f->InneInformacje->SetValue(QStringLiteral("Moja uwaga"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    Wpisz(f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, 10.50);
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 3.20);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    const QString uwaga = QStringLiteral("Kwotę w poz. %1 obliczono z zastosowaniem przypisu 5).")
                              .arg(f->RoznicaPomZryczPodAPodZaplZaGranica->NumerPola());
    // The remark is joined with a single blank. Removing it takes that blank away too, so the
    // user's text comes back unchanged and repeated switching does not lengthen it.
    EXPECT_EQ(f->InneInformacje->GetValue(), QStringLiteral("Moja uwaga ") + uwaga);
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 3.50);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->InneInformacje->GetValue(), "Moja uwaga");
}

TEST_F(Kapital, Pit38OverpaymentAndVirtualCurrencies) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // On a blank return the two final boxes differ: tax due is 0, overpayment is empty. The
    // advances of 500 then fill the overpayment while the tax due stays 0.
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Currency());
    EXPECT_TRUE(f->Nadplata->GetEmpty());
    Wpisz(f->SumaZaliczekPrzekazPlatnikow, 500);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Currency());
    EXPECT_EQ(f->Nadplata->GetValue(), Zl(500));

    Wpisz(f->pp1PrzychWalutWirtual, 100);
    Wpisz(f->pp1KosztPoniesWRokPodatWalutWirtual, 150);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Costs of 150 against revenue of 100 do not give a negative income. The income is 0 and the
    // unused 50 goes to the box for costs not deducted this year.
    EXPECT_EQ(f->DochodWalutWirtual->GetValue(), Currency());
    EXPECT_EQ(f->KosztNiepotrWRokPodatWalutWirtual->GetValue(), Zl(50));

    // foreign virtual-currency tax limited by art. 30b ust. 5e and 5f
    Wpisz(f->pp1PrzychWalutWirtual, 2000);
    f->pp1KosztPoniesWRokPodatWalutWirtual->SetEmpty(true);
    f->StawkaPodatkuArt30bUst1a->SetValue(19);
    TZG* zg = ZG(f->RycoZG);
    Wpisz(zg->PrzychWalut, 1000);
    Wpisz(zg->PodatekWalut, 300);
    Przelicz(z, true);
    // 2 000 typed plus 1 000 from the annex give 3 000, and 19 % of that is 570. The foreign share
    // is 570 x 1 000 / 3 000 = 190, so the 300 paid abroad is cut to 190 and 380 remains.
    EXPECT_EQ(f->DochodWalutWirtual->GetValue(), Zl(3000));
    EXPECT_EQ(f->PodatekOdDochArt30bUst1a->GetValue(), Zl(570));
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30bUst5e5f->GetValue(), Zl(190));
    EXPECT_EQ(f->PodatekNaleznyArt30bUst1a->GetValue(), Zl(380));
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Currency());
    EXPECT_TRUE(NiePuste(f->Nadplata));
    // The advances of 500 entered earlier in the test still count: 500 - 380 = 120.
    EXPECT_EQ(f->Nadplata->GetValue(), Zl(120));
}

TEST_F(Kapital, Pit38SumsOnlyEnabledAnnexesAndChecksTheirCount) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->ppInnePrzychody_PrzychZZagranicy->GetEmpty());
    EXPECT_TRUE(f->IloscPITZG->GetEmpty());
    TZG* a = ZG(f->RycoZG);
    ZG(f->RycoZG); // an empty annex adds nothing
    TZG* c = ZG(f->RycoZG);
    Wpisz(a->PrzychPapiery, 100);
    Wpisz(c->PrzychPapiery, 900);
    c->SetEnabled(false);
    Przelicz(z, true);
    // Only the first annex contributes: the second is blank and the 900 of the third is left out
    // with its form disabled. The cost box stays empty because no annex states a cost.
    EXPECT_EQ(f->ppInnePrzychody_PrzychZZagranicy->GetValue(), Zl(100));
    EXPECT_TRUE(f->ppInnePrzychody_KosztyZZagranicy->GetEmpty());
    // The blank annex counts and the disabled one does not, so the number is 2 although only one
    // annex carries an amount.
    EXPECT_EQ(f->IloscPITZG->GetValue(), 2);

    // a count typed over the computed one
    f->IloscPITZG->SetValue(3);
    // The typed 3 has to survive the recalculation. Were it replaced by the computed 2, there
    // would be no mismatch to report.
    Przelicz(z, true);
    EXPECT_TRUE(
        Teksty(f->IloscPITZG)
            .contains(Q("Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/ZG do tego "
                        "PIT-38.")));
    // an amount typed over one the annexes fill
    f->ppInnePrzychody_KosztyZZagranicy->SetValue(Zl(5));
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(f->ppInnePrzychody_KosztyZZagranicy)
                    .contains(QStringLiteral(
                                  "Do poz. %1 zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                  "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodu "
                                  "w załączniku(-ach) PIT/ZG.")
                                  .arg(f->ppInnePrzychody_KosztyZZagranicy->NumerPola())));
}

TEST_F(Kapital, Pit38AccountChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    // Advances without any tax give an overpayment of 500, and the account boxes are checked in
    // that state. The currency alone is filled in at first, so the number and the holder are both
    // reported as missing.
    Wpisz(f->SumaZaliczekPrzekazPlatnikow, 500);
    f->WalutaProwadzonRachun->SetValue(QStringLiteral("PLN"));
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(f->NumerIBAN).contains("Nie podano numeru IBAN."));
    EXPECT_TRUE(Teksty(f->PosiadaczRachunku).contains("Nie podano posiadacza rachunku."));
    f->WalutaProwadzonRachun->SetValue(QStringLiteral("XYZ"));
    // A German bank makes the account a foreign one, which brings in the demand for a SWIFT code.
    // The unknown currency is reported independently of that.
    f->KrajSiedzibyBankuOddz->SetValue(QStringLiteral("Niemcy"));
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(f->WalutaProwadzonRachun)
                    .contains(Q("Podano błędną walutę, w której prowadzony jest rachunek.")));
    EXPECT_TRUE(
        Teksty(f->KodSWIFT).contains(Q("W przypadku rachunku zagranicznego należy podać kod SWIFT.")));
    // the holder copied from the identification data
    f->DaneIdentyfikacyjne->PierwszeImie->SetValue(QStringLiteral("Jan"));
    f->DaneIdentyfikacyjne->Nazwisko->SetValue(QStringLiteral("Kowalski"));
    // Setting the box is only the request. The recalculation does the copying and joins first name
    // and surname with a blank.
    f->PrzepiszPosiadacza->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PosiadaczRachunku->GetValue(), "Jan Kowalski");
    f->NumerIBAN->SetValue(QStringLiteral("1234"));
    // Clearing the country takes the account out of the foreign case, so the findings that follow
    // concern the number itself. "1234" fails twice: as an account number, and for not beginning
    // with a two-letter country code.
    f->KrajSiedzibyBankuOddz->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(f->NumerIBAN).contains(Q("Pełny numer rachunku wydaje się niepoprawny.")));
    EXPECT_TRUE(
        Teksty(f->NumerIBAN)
            .contains(Q("W przypadku wysyłki elektronicznej numer rachunku IBAN powinien zaczynać się od "
                        "dwuliterowego kodu kraju.")));
}

TEST_F(Kapital, Pit38RebuildsItsAnnexesAndIgnoresUnknownNodes) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    // Each ZG(...) call attaches another annex, so these two lines make two annexes with 10 and
    // 20. The different amounts show later whether their order was kept.
    Wpisz(ZG(f->RycoZG)->PrzychPapiery, 10);
    Wpisz(ZG(f->RycoZG)->PrzychPapiery, 20);
    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Nothing else in this test marks the return as a correction; the attached ORD-ZU is enough.
    EXPECT_TRUE(f->IsKorekta());
    EXPECT_EQ(f->LiczbaORDZU(), 1);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    // an annex node of a kind the return has no list for
    pugi::xml_node forma = doc.document_element().find_node(
        [](const pugi::xml_node& n) { return QLatin1String(n.name()) == QLatin1String("TPIT38"); });
    // On a null node pugixml ignores append_child, so without this check the test could pass with
    // no foreign node in the document at all.
    ASSERT_TRUE(forma);
    forma.append_child("TPITB");
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    TPIT38* g = nullptr;
    // The return is searched for by type, so the test does not depend on its position in the
    // loaded set.
    for (int i = 0; i < kopia->FormCount(); ++i)
        if (auto* p = dynamic_cast<TPIT38*>(kopia->FormAt(i))) g = p;
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->RycoZG->Count(), 2);
    EXPECT_EQ(PolaZG(g->RycoZG->GetItem(0)).PrzychPapiery->GetValue(), Zl(10));
    EXPECT_EQ(PolaZG(g->RycoZG->GetItem(1)).PrzychPapiery->GetValue(), Zl(20));
    EXPECT_EQ(g->ORDZUy->Count(), 1);
    EXPECT_EQ(g->USPWy->Count(), 0);
}

TEST_F(Kapital, Pit38FedByTwoPit8CAndTwoAnnexesSurvivesSaveAndLoad) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    TZG* a = ZG(f->RycoZG);
    TZG* b = ZG(f->RycoZG);
    PIT8C(z, 10000, 4000, 1000);
    PIT8C(z, 5000, 2000, 0);
    Wpisz(a->PrzychPapiery, 2000);
    Wpisz(a->KosztyPapiery, 500);
    Wpisz(a->PodatekPapiery, 200);
    Wpisz(b->PrzychPapiery, 1000);
    Wpisz(b->PodatekPapiery, 500);
    f->StawkaPodatku->SetValue(19);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 24 = 15 000 + 3 000, 25 = 7 000 + 500, 26 = 10 500, 31 = 1 995
    EXPECT_EQ(f->RazemPrzych->GetValue(), Zl(18000));
    EXPECT_EQ(f->RazemKoszty->GetValue(), Zl(7500));
    EXPECT_EQ(f->PodatekOdDochArt30bUst1->GetValue(), Zl(1995));
    // limit (3 000 - 500) x 1 995 / 10 500 = 475; tax paid 700
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30bUst5a5b->GetValue(), Zl(475));
    EXPECT_EQ(f->PodatekNalezny->GetValue(), Zl(1520));
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Zl(1520));
    EXPECT_EQ(f->IloscPITZG->GetValue(), 2);
    EXPECT_EQ(f->KosztyPIT8C->GetValue(), Zl(7000));
    // Both PIT-8C forms share one calculated row, and there is no user row here.
    EXPECT_EQ(f->KosztyPIT8C->Sumator()->Count(), 1);

    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    // The copy is recalculated before it is saved again, so equal texts prove two things: nothing
    // was lost in loading, and another pass over finished results changes nothing. A calculated
    // row added twice instead of replaced would show up here.
    PrzeliczBezSprawdzaniaWszystkiego(kopia);
    pugi::xml_document znow;
    kopia->SaveToDocument(znow);
    EXPECT_EQ(Tekst(znow), Tekst(doc));
    TPIT38* g = nullptr;
    for (int i = 0; i < kopia->FormCount(); ++i)
        if (auto* p = dynamic_cast<TPIT38*>(kopia->FormAt(i))) g = p;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ID(), f->ID());
    // Identifiers must survive as well as amounts, for the return, its annexes and its boxes.
    // Comparing item 1 with the second annex also checks the order of the list.
    EXPECT_EQ(g->RycoZG->GetItem(1)->ID(), b->Zal->ID());
    EXPECT_EQ(g->PodatekDoZaplaty->GetValue(), Zl(1520));
    EXPECT_EQ(g->PodatekDoZaplaty->ID(), f->PodatekDoZaplaty->ID());
}

TEST_F(Kapital, Pit38CountWithoutAnnexesAndForeignVirtualTaxWithoutAmounts) {
    TZestawFormularzy* z = Zestaw();
    TPIT38* f = PIT38(z);
    f->IloscPITZG->SetValue(0);
    // A typed 0 agrees with having no annexes and raises nothing, while a 1 does. This message
    // differs from the one for a wrong count when annexes are attached.
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(f->IloscPITZG).isEmpty());
    f->IloscPITZG->SetValue(1);
    Przelicz(z, true);
    EXPECT_TRUE(
        Teksty(f->IloscPITZG)
            .contains(Q("Podano liczbę załączników PIT/ZG, a faktycznie nie załączono do zestawu żadnego "
                        "załącznika PIT/ZG.")));
    // a foreign virtual-currency tax with no foreign amounts: 0 and the finding on box 42
    TZG* zg = ZG(f->RycoZG);
    Wpisz(zg->PodatekWalut, 50);
    Przelicz(z, true);
    // The limit is 0 as no foreign income is given, and the 50 is not deducted. Here the finding
    // is on the foreign tax box itself, unlike for securities, where it is on the revenue box.
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30bUst5e5f->GetValue(), Currency());
    EXPECT_FALSE(f->PodatekZaplZaGranicaArt30bUst5e5f->GetEmpty());
    EXPECT_TRUE(
        Teksty(f->PodatekZaplZaGranicaArt30bUst5e5f)
            .contains(Q("Nie wykazano kwoty przychodu uzyskanego za granicą pomimo podania kwoty podatku.")));
    // a typed amount over one the annex fills, with an annex attached
    f->pp1PodatekZaplZaGranicaArt30bUst5e5f->SetValue(Zl(10));
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(f->pp1PodatekZaplZaGranicaArt30bUst5e5f)
                    .contains(QStringLiteral(
                                  "Do poz. %1 zostanie przeniesiona kwota podatku zapłaconego za granicą z "
                                  "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę podatku zapłaconego za "
                                  "granicą w załączniku(-ach) PIT/ZG.")
                                  .arg(f->pp1PodatekZaplZaGranicaArt30bUst5e5f->NumerPola())));
}

} // namespace test_pit38
