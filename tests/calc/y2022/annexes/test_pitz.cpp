/*
 * Checks the PIT/Z annex on PIT-36, PIT-36S and PIT-36L: income and loss lines, amounts taken from
 * PIT/B and PIT/IP, the exemption year and the findings. Two statements on the return open the
 * annex: RokZwolnienia the exemption-year boxes of part B, PiecLat the five-year boxes of part C.
 * A test sets them, adds annexes, types amounts and recalculates before reading. Both parts follow
 * one pattern: an amount set against a loss reduces it, and the excess is added to income. With a
 * PIT/B present, part C takes its amounts from there in place of typed ones.
 */
#include "pitz_fixture.h"

#include "calc/y2022/formset/place_boxes.h"

#include <pugixml.hpp>

namespace annexes_pitb_test {

class PitZ : public PitZFixture {};

TEST_F(PitZ, IntellectualPropertyIncomeAgainstTheExemptLoss) {
    // Fields carry the box numbers of the form. Row 1: loss 1000 less qualified income 300 leaves
    // 700 and nothing to add. Row 2: 1200 exceeds the loss of 1000, so the loss ends at 0 and the
    // excess 200 joins the exempt income, 500 + 200 = 700. The row of -1 expects no zeros where
    // nothing was entered.
    struct Row {
        double B16, B17, B18, B19, B20, B21;
    } rows[] = {{-1, 1000, 300, 700, 0, 0}, {500, 1000, 1200, 0, 200, 700}, {-1, -1, -1, -1, -1, -1}};
    for (const Row& row : rows) {
        TPITSkala* r = PIT36();
        RokZwolnienia(r, true);
        TPITZ* z = DodajZ(r);
        // Box 18 is filled from a PIT/IP, so that annex is added for the rows that expect an
        // amount there; the row of -1 goes without one.
        if (row.B18 >= 0) DodajIP(r)->PITIP_KwDochPodlOpodZwArt44Ust7a->SetValue(Zl(0));
        Przelicz(r);
        if (row.B18 >= 0) {
            auto* ip = dynamic_cast<TPITIP*>(r->RycoIP->RycoIPOsoby(kdPod)->GetItem(0));
            ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1
                ->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a->SetValue(Zl(row.B18));
        }
        Wpisz(z->PITZ_DochodyZwolnione, row.B16);
        Wpisz(z->PITZ_StratyZwolnione, row.B17);
        Przelicz(r);
        EXPECT_EQ(Odczyt(z->PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw), row.B18) << row.B17;
        EXPECT_EQ(Odczyt(z->PITZ_StrataPoZmniejsz), row.B19) << row.B17;
        EXPECT_EQ(Odczyt(z->PITZ_DochodPodlegDolicz), row.B20) << row.B17;
        EXPECT_EQ(Odczyt(z->PITZ_DochodPoDolicz), row.B21) << row.B17;
        EXPECT_EQ(Odczyt(z->PITZ_LacznyDochodObjetyZwolnieniem), row.B21) << row.B17;
    }
}

TEST_F(PitZ, AddBackOfTheFiveYearsWithoutPitB) {
    // Row 1: loss 5000 less repayment 2000 leaves 3000. Row 2: 2500 exceeds the loss of 1000 by
    // 1500, which raises the income from 400 to 1900. The two totals repeat boxes 35 and 33.
    struct Row {
        double B29, B30, B32, B33, B34, B35;
    } rows[] = {{-1, 5000, 2000, 3000, 0, 0}, {400, 1000, 2500, 0, 1500, 1900}, {-1, -1, -1, -1, -1, -1}};
    for (const Row& row : rows) {
        TPITSkala* r = PIT36();
        PiecLat(r, true);
        TPITZ* z = DodajZ(r);
        // Needed for typing into part C: with a PIT/B on the list these boxes are taken from it,
        // as the save and load test shows with its loss of 800.
        BezPITB(r);
        Wpisz(z->PITZ_DochodZPITB, row.B29);
        Wpisz(z->PITZ_StrataZPITB, row.B30);
        Wpisz(z->PITZ_KwotaSplatyKredytuPodatkowego, row.B32);
        Przelicz(r);
        // No PIT/B: the typed part C boxes stay.
        EXPECT_EQ(Odczyt(z->PITZ_StrataZPITB), row.B30);
        EXPECT_EQ(Odczyt(z->PITZ_StrataDGArt44Ust7f), row.B33) << row.B30;
        EXPECT_EQ(Odczyt(z->PITZ_DochPodlegajacyDolDoDGArt44ust7f), row.B34) << row.B30;
        EXPECT_EQ(Odczyt(z->PITZ_DochDGPoDoliczeniuArt44Ust7f), row.B35) << row.B30;
        EXPECT_EQ(Odczyt(z->PITZ_LacznyDochodArt44Ust7f), row.B35);
        EXPECT_EQ(Odczyt(z->PITZ_LacznaStrataArt44Ust7f), row.B33);
    }
    TPITSkala* r = PIT36();
    PiecLat(r, true);
    TPITZ* z = DodajZ(r);
    BezPITB(r);
    EXPECT_TRUE(
        Niezgodna(z->PITZ_StrataZPITB).startsWith(QStringLiteral("Nie załączono załącznika(-ów) PIT/B.")));
    EXPECT_TRUE(Niezgodna(z->PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw)
                    .startsWith(QStringLiteral("Nie załączono załącznika PIT/IP.")));
    EXPECT_TRUE(Niezgodna(z->PITZ_DochodyZwolnione).isEmpty());
}

// Part C takes the last PIT/B of the person; box 18 the first PIT/IP.
TEST_F(PitZ, LastPitBAndFirstPitIP) {
    TPITSkala* r = PIT36();
    PiecLat(r, true);
    RokZwolnienia(r, true);
    TPITB* b1 = DodajB(r);
    TPITB* b2 = DodajB(r);
    TPITZ* z = DodajZ(r);
    // The last PIT/B carries the total 1000 + 500 = 1500, which goes to PIT/Z. The two PIT/IP hold
    // 70 and 90, so the 70 in box 18 shows that the first was read and nothing was added up.
    b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(1000));
    b2->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(500));
    TPITIP* ip1 = DodajIP(r);
    TPITIP* ip2 = DodajIP(r);
    ip1->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a
        ->SetValue(Zl(70));
    ip2->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a
        ->SetValue(Zl(90));
    Przelicz(r);
    const double total = Odczyt(BPrzychKraj(b2));
    EXPECT_EQ(total, 1500);
    EXPECT_EQ(Odczyt(z->PITZ_ppKrajPrzychodZPITB), total);
    EXPECT_EQ(Odczyt(z->PITZ_PrzychodZPITB), total);
    EXPECT_EQ(Odczyt(z->PITZ_LacznyPrzychArt44Ust7f), total);
    EXPECT_EQ(Odczyt(z->PITZ_ppKrajWszystkiePrzychody), total);
    EXPECT_EQ(Odczyt(z->PITZ_ppKrajLacznyPrzych), total);
    EXPECT_EQ(Odczyt(z->PITZ_DochodZPITB), Odczyt(b2->PITB_LaczneKwoty->PITB_LacznyDochod));
    EXPECT_EQ(Odczyt(z->PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw), 70);
    EXPECT_TRUE(Niezgodna(z->PITZ_ppKrajPrzychodZPITB).startsWith(QStringLiteral("Do poz.")));
    EXPECT_TRUE(Niezgodna(z->PITZ_ppKrajPrzychodZPITB).contains(QStringLiteral("kwota przychodów")));
    EXPECT_TRUE(Niezgodna(z->PITZ_StrataZPITB).contains(QStringLiteral("kwota straty")));

    // A disabled first PIT/B changes nothing: the annex at the end of the list still feeds PIT/Z.
    b1->SetEnabled(false);
    Przelicz(r);
    EXPECT_EQ(z->OstatniPITBOsoby(), b2);
    // Compared with a fresh reading and not with 1500, so the check does not depend on whether the
    // disabled annex still counts in the total of b2.
    EXPECT_EQ(Odczyt(z->PITZ_ppKrajPrzychodZPITB), Odczyt(BPrzychKraj(b2)));

    // Without the five-year statement part C is empty; without the exemption year part B.1 too.
    PiecLat(r, false);
    RokZwolnienia(r, false);
    Przelicz(r);
    EXPECT_TRUE(z->PITZ_ppKrajPrzychodZPITB->GetEmpty());
    EXPECT_TRUE(z->PITZ_ppKrajWszystkiePrzychody->GetEmpty());
    EXPECT_TRUE(z->PITZ_WszystkieDochody->GetEmpty());
}

TEST_F(PitZ, ExemptionYearLimitsAndTheMissingAmount) {
    // On the 2022 return the add-back reaches five years after the exemption year: 2017 + 5 = 2022
    // just fits, while 2016 + 5 = 2021 is already past. 2022 itself is refused too, as the
    // exemption year has to lie before the tax year.
    for (auto [rok, blad] : {std::pair{2016, true}, {2017, false}, {2021, false}, {2022, true}}) {
        TPITSkala* r = PIT36();
        PiecLat(r, true);
        TPITZ* z = DodajZ(r);
        z->PITZ_RokObjetyZwolnieniem->SetValue(rok);
        // The year is bound both ways, so it is set on the annex and the return alike and neither
        // side can replace the other with a different value.
        Info(r)->PIT36_RokZwolnieniaArt44Ust7a->SetValue(rok);
        Przelicz(r);
        EXPECT_FALSE(Zawiera(z->PITZ_RokObjetyZwolnieniem, QStringLiteral("można doliczać przez 5 lat")));
        Wszystkie(r);
        EXPECT_EQ(z->PITZ_RokObjetyZwolnieniem->GetValue(), rok);
        EXPECT_EQ(Zawiera(z->PITZ_RokObjetyZwolnieniem, QStringLiteral("można doliczać przez 5 lat")), blad)
            << rok;
        EXPECT_TRUE(Zawiera(z->PITZ_KwotaSplatyKredytuPodatkowego,
                            QStringLiteral("a nie podano 20% dochodu wykazanego w zeznaniu PIT-36")));
    }
    TPITSkala* r = PIT36();
    PiecLat(r, true);
    TPITZ* z = DodajZ(r);
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(z->PITZ_RokObjetyZwolnieniem, QStringLiteral("Nie podano roku, w którym podatnik")));
}

// The year typed into the annex goes to the return; a later change on the return comes back.
TEST_F(PitZ, ExemptionYearBoundBothWaysWithThePit36) {
    TPITSkala* r = PIT36();
    PiecLat(r, true);
    TPITZ* z = DodajZ(r);
    Przelicz(r);
    z->PITZ_RokObjetyZwolnieniem->SetValue(2019);
    // The short lock marks the annex box as being typed in, which sends 2019 to the return. With
    // the lock gone the return leads, so the 2020 set there replaces the 2019 of the annex.
    r->GlobalSettings()->SetShortLockField(z->PITZ_RokObjetyZwolnieniem);
    Przelicz(r);
    r->GlobalSettings()->RemoveShortLockField(z->PITZ_RokObjetyZwolnieniem);
    EXPECT_EQ(Info(r)->PIT36_RokZwolnieniaArt44Ust7a->GetValue(), 2019);
    Info(r)->PIT36_RokZwolnieniaArt44Ust7a->SetValue(2020);
    Przelicz(r);
    EXPECT_EQ(z->PITZ_RokObjetyZwolnieniem->GetValue(), 2020);
    PiecLat(r, false);
    Przelicz(r);
    EXPECT_TRUE(z->PITZ_RokObjetyZwolnieniem->GetEmpty());
}

TEST_F(PitZ, PartsFilledOnTheWrongReturn) {
    TPITSkala* r = PIT36();
    TPITZ* z = DodajZ(r);
    // Neither statement is ticked on this return, so the amount in part B and the one in part C
    // both draw a finding. The box number in the expected text is read from the field, so a
    // renumbered form does not break the check.
    z->PITZ_KosztyNiezwolnione->SetValue(Zl(5));
    z->PITZ_KwotaSplatyKredytuPodatkowego->SetValue(Zl(7));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(
        z->PITZ_KosztyNiezwolnione,
        QStringLiteral("Część B na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36 kwadrat w poz. %1")
            .arg(Info(r)->PIT36_InfDodat_RokZwolnienieArt44Ust7a->NumerPola())));
    EXPECT_TRUE(Zawiera(
        z->PITZ_KwotaSplatyKredytuPodatkowego,
        QStringLiteral("Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36 kwadrat w poz. %1")
            .arg(Info(r)->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->NumerPola())));

    TPITSkala* s = PIT36(true);
    TPITZ* zs = DodajZ(s);
    zs->PITZ_PrzychodyZwolnione->SetValue(Zl(1));
    Przelicz(s);
    EXPECT_TRUE(Zawiera(
        zs->PITZ_PrzychodyZwolnione,
        QStringLiteral("Części B na PIT/Z nie wypełnia się, jeśli PIT/Z jest załącznikiem do PIT-36S.")));

    // A linear-rate return: only the first filled box of part B carries the art. 30c finding.
    TPIT36L* l = PIT36LZ();
    TPITZ* zl36 = l->PIT36L_RycoZ->AddPITZ();
    ASSERT_NE(zl36, nullptr);
    // The return ticks its five-year statement when a PIT/Z is attached; here the user has cleared it.
    l->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->SetValue(false);
    // The lock keeps the calculation from ticking the statement again; with it ticked, the part-C
    // finding expected below would not appear, as the last checks of this test show.
    l->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->SetCalcLockByUser(true);
    zl36->PITZ_PrzychodyNiezwolnione->SetValue(Zl(1));
    zl36->PITZ_PrzychodyZwolnione->SetValue(Zl(2));
    zl36->PITZ_DochodZPITB->SetValue(Zl(3));
    Przelicz(l);
    const QString art30c =
        QStringLiteral("Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach");
    EXPECT_TRUE(Zawiera(zl36->PITZ_PrzychodyNiezwolnione, art30c));
    EXPECT_FALSE(Zawiera(zl36->PITZ_PrzychodyZwolnione, art30c));
    EXPECT_TRUE(Zawiera(zl36->PITZ_DochodZPITB, QStringLiteral("zaznaczyli na PIT-36L kwadrat")));
    // Captions depend on the return the annex hangs on: art. 30c for the linear return, art. 27
    // for PIT-36, and an empty one in part B, which the linear return does not fill.
    EXPECT_TRUE(zl36->PITZ_ppZagrWszystkiePrzychody->GetCaption().isEmpty());
    EXPECT_TRUE(zl36->PITZ_ppZagrPrzychodZPITB->GetCaption().contains(QStringLiteral("art. 30c ust. 4 i 5")));
    EXPECT_TRUE(z->PITZ_ppZagrPrzychodZPITB->GetCaption().contains(QStringLiteral("art. 27 ust. 9 i 9a")));

    // With the five-year statement of the linear-rate return the year goes to its box.
    l->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->SetValue(true);
    l->PIT36L_RokZwolnieniaArt44Ust7a->SetValue(2018);
    Przelicz(l);
    EXPECT_FALSE(Zawiera(zl36->PITZ_DochodZPITB, QStringLiteral("zaznaczyli na PIT-36L kwadrat")));
    EXPECT_EQ(zl36->PITZ_RokObjetyZwolnieniem->GetValue(), 2018);
}

TEST_F(PitZ, TreeAndSaveAndLoadThroughTheFormSet) {
    TPITSkala* r = PIT36();
    RokZwolnienia(r, true);
    PiecLat(r, true);
    TPITZ* z = DodajZ(r);
    EXPECT_TRUE(z->ZwolnioneLockCalculate->GetValue());
    EXPECT_TRUE(z->NiezwolnioneLockCalculate->GetValue());
    EXPECT_EQ(z->GetChilds(0), z->ZwolnioneLockCalculate);
    EXPECT_EQ(z->GetChilds(1), z->NiezwolnioneLockCalculate);
    EXPECT_EQ(z->GetChilds(z->ChildCount() - 1)->ClassName(), QStringLiteral("TIdDaneDoStopk"));
    EXPECT_EQ(z->GetCaption(), QStringLiteral("PIT/Z"));
    // Revenue or costs of a section clear its flag, its income or loss sets it again.
    z->PITZ_KosztyNiezwolnione->SetValue(Zl(100));
    z->PITZ_PrzychodyZwolnione->SetEmpty(true);
    EXPECT_FALSE(z->NiezwolnioneLockCalculate->GetValue());
    EXPECT_FALSE(z->ZwolnioneLockCalculate->GetValue());
    z->PITZ_DochodyNiezwolnione->SetValue(Zl(1200));
    z->PITZ_StratyZwolnione->SetValue(Zl(300));
    EXPECT_TRUE(z->NiezwolnioneLockCalculate->GetValue());
    EXPECT_TRUE(z->ZwolnioneLockCalculate->GetValue());
    // This is a change of costs again, so the flag of the non-exempt section drops and is still
    // down after the calculation and after loading. The income of 1200 stays.
    z->PITZ_KosztyNiezwolnione->SetEmpty(true);
    // The PIT/B that the list added shows a loss of 800,00.
    auto* b = dynamic_cast<TPITB*>(r->RycoB->RycoBOsoby(kdPod)->GetItem(0));
    b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zl(800));
    // Repayment 1000 against the PIT/B loss of 800 leaves 1000 - 800 = 200 as income.
    z->PITZ_KwotaSplatyKredytuPodatkowego->SetValue(Zl(1000));
    z->PITZ_RokObjetyZwolnieniem->SetValue(2019);
    Przelicz(r);
    EXPECT_EQ(Odczyt(z->PITZ_LacznyDochod), 1200);
    EXPECT_EQ(Odczyt(z->PITZ_StrataZPITB), 800);
    EXPECT_FALSE(z->NiezwolnioneLockCalculate->GetValue());
    EXPECT_EQ(Odczyt(z->PITZ_LacznyDochodArt44Ust7f), 200);

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TZestawFormularzy");
    r->SaveToNode(root, true);
    TZestawFormularzy* nowy = Zestaw();
    nowy->LoadFromNode(root);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoZ->RycoZOsoby(kdPod)->Count(), 1);
    auto* z2 = dynamic_cast<TPITZ*>(w->RycoZ->RycoZOsoby(kdPod)->GetItem(0));
    ASSERT_NE(z2, nullptr);
    Przelicz(w);
    // Identifiers are compared as offsets from their annex, so the check holds even if the two
    // trees number their nodes from different starts.
    EXPECT_EQ(z2->PITZ_LacznaStrataArt44Ust7f->ID() - z2->ID(),
              z->PITZ_LacznaStrataArt44Ust7f->ID() - z->ID());
    EXPECT_EQ(Odczyt(z2->PITZ_LacznyDochod), 1200);
    EXPECT_EQ(Odczyt(z2->PITZ_LacznaStrata), 300);
    EXPECT_EQ(Odczyt(z2->PITZ_LacznyDochodArt44Ust7f), 200);
    EXPECT_EQ(z2->PITZ_RokObjetyZwolnieniem->GetValue(), 2019);
    EXPECT_FALSE(z2->NiezwolnioneLockCalculate->GetValue());
}

} // namespace annexes_pitb_test
