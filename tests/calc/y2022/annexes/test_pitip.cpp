/*
 * Checks the results and findings of the PIT/IP annex on real returns. A test builds a return,
 * adds the annex, types amounts into boxes, recalculates the return and reads the boxes and
 * messages back, so a changed entry must be followed by another recalculation. Amounts run from
 * the income and loss boxes through the tax base to the 5% tax, with the PIT/WZ totals joining on
 * the way. Further tests cover rules that depend on the kind of return, the person and the other
 * annexes, and compare the annex with a copy loaded from XML.
 */
#include "annexes_fixture_pitb.h"

#include <pugixml.hpp>

namespace annexes_pitb_test {

class PitIP : public PitBFixture {
protected:
    // Boxes 21a and 21b hang under one group node. The pointer leads into the annex passed in, so
    // a value set through it is an entry in that annex.
    static TKwota2Nieujemna* B21a(TPITIP* ip) {
        return ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1
            ->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a;
    }
    // The calculation carries this amount on to PITIP_DochKwNiePodlOpodZwArt44Ust7a: 100 here
    // gives 100 there. Its findings depend on the return that the annex belongs to.
    static TKwota2Nieujemna* B21b(TPITIP* ip) {
        return ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1
            ->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a;
    }
};

TEST_F(PitIP, LossAgainstTheAddBack) {
    // -1 marks an empty box, as input and as expected result. The add-back B26 is taken from the
    // loss B22: 1000 - 300 leaves a loss of 700 and income of 0, while 300 - 1000 uses up the loss
    // and leaves 700 as income. Two empty inputs leave both results empty, but an empty add-back
    // beside a loss of 500 counts as zero.
    struct Row {
        double B22, B26, B27, B28;
    } rows[] = {{1000, 300, 700, 0}, {300, 1000, 0, 700}, {-1, -1, -1, -1}, {500, -1, 500, 0}};
    for (const Row& row : rows) {
        // A new return per row keeps the entries of the previous row out of the result.
        TPITSkala* r = PIT36();
        TPITIP* ip = DodajIP(r);
        Wpisz(ip->PITIP_StratZKwPrawWlasWBiezacRok, row.B22);
        Wpisz(ip->PITIP_KwObjZwolArt44Ust7a, row.B26);
        Przelicz(r);
        EXPECT_EQ(Odczyt(ip->PITIP_StrataKwPrawPoDoliczArt44Ust7fI7l), row.B27) << row.B22 << "/" << row.B26;
        EXPECT_EQ(Odczyt(ip->PITIP_DochKwPrawPoDoliczArt44Ust7fI7l), row.B28) << row.B22 << "/" << row.B26;
    }
}

TEST_F(PitIP, TaxBaseAndTax) {
    TPITSkala* r = PIT36();
    TPITIP* ip = DodajIP(r);
    // The base is rounded to full zlotys, so 10000.40 becomes 10000, and 5% of it is the tax of
    // 500.
    ip->PITIP_KwDochOblArt30caUst4->SetValue(Zl(10000.40));
    Przelicz(r);
    EXPECT_EQ(Odczyt(ip->PITIP_PodstOblPodatPoZwoln), 10000);
    EXPECT_EQ(Odczyt(ip->PITIP_PodstOblPodatPoOdlicz), 10000);
    EXPECT_EQ(Odczyt(ip->PITIP_OblPodatArt30caUst1), 500);
    EXPECT_EQ(Odczyt(ip->PITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz), 500);
    // No loss was entered, so the box is left empty and does not show a zero.
    EXPECT_TRUE(ip->PITIP_StrataPoZwieksz->GetEmpty());

    // The pp box takes the typed deduction, and PITIP_OdliczenOdPodat holds the part that can be
    // used. Tax of 500 plus additions of 100 sets a ceiling of 600, so 900 is cut to 600 and the
    // final tax ends at 0 instead of going negative. The cut is reported once, at errInfo level,
    // on the box that was typed.
    ip->PITIP_DoliczenDoPodat->SetValue(Zl(100));
    ip->PITIP_ppOdliczenOdPodat->SetValue(Zl(900));
    Przelicz(r);
    EXPECT_EQ(Odczyt(ip->PITIP_OdliczenOdPodat), 600);
    EXPECT_EQ(Odczyt(ip->PITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz), 0);
    EXPECT_EQ(Ile(ip->PITIP_ppOdliczenOdPodat, errInfo), 1);
    EXPECT_TRUE(Zawiera(ip->PITIP_ppOdliczenOdPodat,
                        QStringLiteral("Odliczenia od podatku skorygowano do wysokości sumy")));

    // Carried-over deductions are cut to box 38.
    ip->PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat->SetValue(Zl(12000));
    // 12000 is more than the base of 10000, so 10000 is used and the base after deductions falls
    // to 0. The expected text takes the box number from NumerPola and does not depend on a fixed
    // numbering.
    Przelicz(r);
    EXPECT_EQ(Odczyt(ip->PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat), 10000);
    EXPECT_EQ(Odczyt(ip->PITIP_PodstOblPodatPoOdlicz), 0);
    EXPECT_TRUE(Zawiera(ip->PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat,
                        QStringLiteral("Kwotę odliczenia skorygowano do wysokości kwoty z poz. %1.")
                            .arg(ip->PITIP_PodstOblPodatPoZwiekszZmniejsz->NumerPola())));
}

// The PIT/WZ totals go to the loss boxes with a loss and to the base boxes without one.
TEST_F(PitIP, PitWzTotalsWithAndWithoutALoss) {
    // Each pass builds its own return, so the loss of the first pass cannot reach the second.
    for (bool strata : {true, false}) {
        TPITSkala* r = PIT36();
        TPITIP* ip = DodajIP(r);
        TPITWZ* wz = DodajWZ(r);
        // Lists B, E and C, each a row with its part carried to PIT/IP.
        wz->Wiersz(0, 0)->WartoscNaPITIP->SetValue(Zl(1500));
        wz->Wiersz(3, 0)->WartoscNaPITIP->SetValue(Zl(500));
        wz->Wiersz(1, 0)->WartoscNaPITIP->SetValue(Zl(300));
        ip->PITIP_KwDochOblArt30caUst4->SetValue(Zl(10000));
        if (strata) ip->PITIP_StratZKwPrawWlasWBiezacRok->SetValue(Zl(1000));
        Przelicz(r);
        // The lists at 0 and 3 feed one total, 1500 + 500 = 2000, and the list at 1 feeds the
        // other, 300. Both totals are the same with and without a loss; the loss decides just
        // where they go.
        EXPECT_EQ(Odczyt(ip->PITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP), 2000);
        EXPECT_EQ(Odczyt(ip->PITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP), 300);
        // With a loss of 1000 the totals act on the loss: 1000 + 2000 = 3000, then 3000 - 300 =
        // 2700 to carry forward, and the base stays at 10000. Without a loss they act on the base
        // with the signs turned round, 10000 - 2000 + 300 = 8300, and the loss boxes stay empty.
        EXPECT_EQ(Odczyt(ip->PITIP_ZwiekszStratArt26iUst2Pkt1Ust8), strata ? 2000 : -1);
        EXPECT_EQ(Odczyt(ip->PITIP_ZmniejszStratArt26iUst2Pkt2Ust7), strata ? 300 : -1);
        EXPECT_EQ(Odczyt(ip->PITIP_StrataPoZwieksz), strata ? 3000 : -1);
        EXPECT_EQ(Odczyt(ip->PITIP_StrataPoZmniejszDoOdliczWKolejnLat), strata ? 2700 : -1);
        EXPECT_EQ(Odczyt(ip->PITIP_KwDoliczenDoPodstOblPodat), strata ? 0 : -1);
        EXPECT_EQ(Odczyt(ip->PITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8), strata ? -1 : 2000);
        EXPECT_EQ(Odczyt(ip->PITIP_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7), strata ? -1 : 300);
        EXPECT_EQ(Odczyt(ip->PITIP_PodstOblPodatPoZwiekszZmniejsz), strata ? 10000 : 8300);
        // The same text is expected in both passes, also when the box itself is empty.
        EXPECT_TRUE(
            Niezgodna(ip->PITIP_ZwiekszStratArt26iUst2Pkt1Ust8)
                .startsWith(QStringLiteral("Do poz. %1 zostanie przeniesiona (po uwzględnieniu warunków "
                                           "wymienionych na PIT/IP) kwota z załącznika PIT/WZ podatnika.")
                                .arg(ip->PITIP_ZwiekszStratArt26iUst2Pkt1Ust8->NumerPola())));
    }
}

TEST_F(PitIP, WithoutPitWzTheTotalsAreEmpty) {
    TPITSkala* r = PIT36();
    TPITIP* ip = DodajIP(r);
    Przelicz(r);
    // The result keeps an absent annex apart from one that adds up to zero: WZExists is false and
    // Value holds nothing valid. Kogo still says whose annex was looked for.
    const TSumWZResult w = ip->PITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP->SumujPITWZ();
    EXPECT_FALSE(w.WZExists);
    EXPECT_FALSE(w.Value.isValid());
    EXPECT_EQ(w.Kogo, kdPod);
    EXPECT_TRUE(Niezgodna(ip->PITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8)
                    .startsWith(QStringLiteral("Nie załączono załącznika PIT/WZ podatnika. Do poz.")));
}

// On a linear return 21b goes to 24 with the calculation's finding, the annex's own check and the check of
// 21b.
TEST_F(PitIP, ExemptIncomeOnTheLinearReturn) {
    TPIT36L* l = PIT36L();
    TPITIP* ip = l->PIT36L_RycoIP->AddPITIP();
    B21b(ip)->SetValue(Zl(100));
    Przelicz(l);
    EXPECT_EQ(Odczyt(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a), 100);
    EXPECT_EQ(Ile(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a, errMid), 2)
        << Bledy(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a).toStdString();
    EXPECT_TRUE(
        Zawiera(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a,
                QStringLiteral("na PIT/IP nie wypełniają podatnicy, którzy PIT/IP załączają do PIT-36L")));
    EXPECT_EQ(Ile(B21b(ip), errMid), 1);
    EXPECT_TRUE(Zawiera(B21b(ip), QStringLiteral("niepodlegają\u00ADcy opodatkowaniu")));
}

TEST_F(PitIP, ExemptIncomeOnPit36NeedsTheExemptionYearStatement) {
    TPITSkala* r = PIT36();
    TPITIP* ip = DodajIP(r);
    B21b(ip)->SetValue(Zl(100));
    Przelicz(r);
    EXPECT_EQ(Odczyt(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a), 100);
    EXPECT_TRUE(
        Zawiera(B21b(ip), QStringLiteral("wypełniają podatnicy, którzy zaznaczyli na PIT-36 kwadrat")));
    // The 100 reached box 24 before this statement was given, so the statement decides about the
    // finding and not about the transfer. It has to be set for the person who owns the annex.
    r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(
        true);
    Przelicz(r);
    EXPECT_EQ(B21b(ip)->ErrorCount(), 0) << Bledy(B21b(ip)).toStdString();
    EXPECT_EQ(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a->ErrorCount(), 0);
}

TEST_F(PitIP, SpouseAnnexAndTheMissingPitB) {
    auto* r =
        dynamic_cast<TPITSkala*>(Zestaw(rroMalzonkowRazem)->AddForm(QStringLiteral("TPITSkala"), kdPod));
    ASSERT_NE(r, nullptr);
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    // The return is made joint and recalculated before the spouse's annex is added to it.
    Przelicz(r);
    TPITIP* ip = DodajIP(r, kdMal);
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->GetKogoDane(), kdMal);
    B21a(ip)->SetValue(Zl(10));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(B21a(ip), QStringLiteral("Na PIT/IP małżonka podano dochód")))
        << Bledy(B21a(ip)).toStdString();
    EXPECT_TRUE(Zawiera(B21a(ip), QStringLiteral("stawką 5%, o której")));
    EXPECT_TRUE(Zawiera(B21a(ip), QStringLiteral("nie dołączono PIT/B małżonka.")));
    // The spouse's own PIT/B removes the finding while the 10 in box 21a stays as typed.
    DodajB(r, kdMal);
    Przelicz(r);
    EXPECT_EQ(B21a(ip)->ErrorCount(), 0);
}

TEST_F(PitIP, ExemptionYearChecks) {
    TPITSkala* r = PIT36();
    TPITIP* ip = DodajIP(r);
    // One year breaks several rules. 2015 lies seven years before 2022, past the limit of five; it
    // differs from the 2019 given in the return; and it has no amount beside it, which is reported
    // on the amount box and not on the year.
    ip->PITIP_RokObjZwolArt44Ust7a->SetValue(2015);
    r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)->PIT36_RokZwolnieniaArt44Ust7a->SetValue(2019);
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(ip->PITIP_RokObjZwolArt44Ust7a, QStringLiteral("można doliczać przez 5 lat")));
    EXPECT_TRUE(Zawiera(ip->PITIP_RokObjZwolArt44Ust7a, QStringLiteral("różni się od roku z poz.")));
    EXPECT_TRUE(Zawiera(ip->PITIP_KwObjZwolArt44Ust7a, QStringLiteral("pomimo podania roku.")));
    EXPECT_FALSE(ip->PITIP_RokObjZwolArt44Ust7a->GetIsResultField());
    EXPECT_EQ(ip->PITIP_RokObjZwolArt44Ust7a->GetCaption(),
              QStringLiteral("Rok podatkowy objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"));
}

TEST_F(PitIP, TreeOrderSurvivesSaving) {
    TPITSkala* r = PIT36();
    TPITIP* ip = DodajIP(r);
    // IDs follow the order in which boxes are created, so these comparisons fix the place of two
    // boxes behind the final tax box.
    const int n45 = ip->PITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz->ID();
    EXPECT_GT(ip->PITIP_DochodZKwalifPraw->ID(), n45);
    EXPECT_GT(ip->PITIP_OdliczZmniejszDochodZKwalifPrawZTytKUP->ID(), ip->PITIP_DochodZKwalifPraw->ID());
    // The length stands in for the long caption: an added or lost character fails here, a swapped
    // one does not.
    EXPECT_EQ(ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1->GetCaption().size(), 110);
    EXPECT_EQ(ip->PITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP->GetCaption().size(), 311);
    EXPECT_EQ(ip->PITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP->GetCaption().size(), 311);
    ip->PITIP_KwDochOblArt30caUst4->SetValue(Zl(2000));
    Przelicz(r);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TZestawFormularzy");
    r->SaveToNode(root, true);
    TZestawFormularzy* nowy = Zestaw();
    nowy->LoadFromNode(root);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoIP->RycoIPOsoby(kdPod)->Count(), 1);
    auto* ip2 = dynamic_cast<TPITIP*>(w->RycoIP->RycoIPOsoby(kdPod)->GetItem(0));
    ASSERT_NE(ip2, nullptr);
    Przelicz(w);
    // Offsets from the annex are compared, which leaves out the ID at which the annex itself
    // starts. The 100 below is 5% of the saved 2000, calculated again on the loaded return.
    EXPECT_EQ(ip2->PITIP_KwDochOblArt30caUst4->ID() - ip2->ID(),
              ip->PITIP_KwDochOblArt30caUst4->ID() - ip->ID());
    EXPECT_EQ(Odczyt(ip2->PITIP_OblPodatArt30caUst1), 100);
}

} // namespace annexes_pitb_test

namespace annexes_pitb_test {

// Boxes 23 and 24 belong to a plain PIT-36; the art. 21 ust. 1 pkt 63a boxes to a scale-rate return.
TEST_F(PitIP, BoxesOfOtherReturnKinds) {
    // With true the return is still a scale-rate one but not a plain PIT-36, so box 23 is refused
    // while the art. 21 box passes.
    TPITSkala* r = PIT36(true);
    TPITIP* ip = DodajIP(r);
    ip->PITIP_KwDochPodlOpodZwArt44Ust7a->SetValue(Zl(10));
    ip->PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a->SetValue(Zl(5));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(
        ip->PITIP_KwDochPodlOpodZwArt44Ust7a,
        QStringLiteral("Poz. %1 i %2 na PIT/IP wypełnia się tylko, jeśli jest on załącznikiem do PIT-36.")
            .arg(ip->PITIP_KwDochPodlOpodZwArt44Ust7a->NumerPola(),
                 ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a->NumerPola())));
    EXPECT_EQ(ip->PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a->ErrorCount(), 0);

    TPIT36L* l = PIT36L();
    TPITIP* ipl = l->PIT36L_RycoIP->AddPITIP();
    // The same 5 that passed above is refused here, because the rule looks at the return and not
    // at the amount.
    ipl->PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a->SetValue(Zl(5));
    Przelicz(l);
    EXPECT_TRUE(Zawiera(
        ipl->PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a,
        QStringLiteral("podaje się tylko wtedy, gdy PIT/IP jest załącznikiem do PIT-36 lub PIT-36S.")));
}

} // namespace annexes_pitb_test
