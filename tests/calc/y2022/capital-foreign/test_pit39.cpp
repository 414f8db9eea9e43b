/*
 * Checks the PIT-39 in the same way as the PIT-38 tests and with the same fixture: amounts are
 * typed into the return and its PIT/ZG annexes, the set is recalculated, and boxes and findings
 * are compared. Revenue, costs and depreciation give income or loss; housing expenses exempt part
 * of the income, and the rest is taxed. Foreign tax is deducted up to a limit, and lump-sum taxes
 * join the amount due at the end. The last test sends the set through an XML document and expects
 * the same text back.
 */
#include "pit38_fixture.h"

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"

namespace test_pit39 {

using namespace pit38_test;

TEST_F(Kapital, Pit39TreeInCreationOrder) {
    TZestawFormularzy* z = Zestaw();
    TPIT39* f = PIT39(z);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCaption(), "PIT-39");
    EXPECT_EQ(f->GetVersion(), "10");
    EXPECT_EQ(f->SymbolFormularza(), "PIT-39");
    const QStringList klasy = {"TPFTekst",
                               "TPIT39_Rok",
                               "TTPIT39_UrzadSkarbowy",
                               "TCelZlozeniaFormularza",
                               "TRodzajKorekty",
                               "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania",
                               "TPIT39_Przychod",
                               "TPIT39_Koszty",
                               "TPIT39_SumaOdpisowAmortyzacyjnych",
                               "TPIT39_Dochod",
                               "TPIT39_Strata",
                               "TRycoZG",
                               "TPIT39_DochodZwolnionyArt21Ust1Pkt131",
                               "TPIT39_PodstawaObliczeniaPodatku",
                               "TPIT39_PodatekOdDochArt30e",
                               "TPIT39_PodatekZaplZaGranicaArt30eUst8i9",
                               "TPIT39_PodatekNalezny",
                               "TPIT39_ZryczPodDochArt29_30_30a",
                               "TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5",
                               "TPIT39_PodatekZaplZaGranicaArt30aUst9",
                               "TPIT39_RoznicaPomZryczPodAPodZaplZaGranica",
                               "TPIT39_PodatekDoZaplaty",
                               "TPIT39_ZryczPodDochArt44Ust1b",
                               "TPIT39_DochPrzychWykazNaPodstArt45Ust3c",
                               "TOPP",
                               "TPIT39_InneInformacje",
                               "TPIT39_IloscPITZG",
                               "TORDZUy",
                               "TUSPWy",
                               "TPIT39_PodpisPodatnika",
                               "TPIT39_ImieINazwiskoPelnomocnika",
                               "TIdDaneDoStopk"};
    ASSERT_EQ(f->ChildCount(), 32);
    for (int i = 0; i < klasy.size(); ++i)
        EXPECT_EQ(f->GetChilds(i)->ClassName(), klasy[i]) << i;
    // The PIT/ZG list is a direct child of this return, at index 11, whereas the PIT-38 keeps it
    // inside its other-revenue node.
    EXPECT_EQ(f->PIT39_RycoZG->GetCaption(), "PIT/ZG");
    EXPECT_EQ(f->ppPrzychodZZagranicy->ClassName(), "TPIT39_ppPrzychodZZagranicy");
    EXPECT_EQ(f->ppSumaOdpisowAmortyzacyjnychZagranica->ClassName(),
              "TPIT39_ppSumaOdpisowAmortyzacyjnychZagranica");
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(f->ZryczPodDochArt44Ust1b->GetKwotyWMiesiacach(m)->GetCaption(),
                  QStringLiteral("Miesiąc %1").arg(m));
    const QString koniec = QStringLiteral("w poz. ") + f->ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola() +
                           ", " + f->PodatekZaplZaGranicaArt30aUst9->NumerPola() + " oraz w części F";
    EXPECT_TRUE(f->ZryczPodDochArt29_30_30a->GetCaption().endsWith(koniec));
    EXPECT_TRUE(f->pp2ZryczPodDochArt29_30_30a->GetCaption().endsWith(koniec));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // A blank PIT-39 leaves the tax due empty, while a blank PIT-38 shows 0 there.
    EXPECT_TRUE(f->PodatekDoZaplaty->GetEmpty());
}

TEST_F(Kapital, Pit39IncomeExemptionAndTax) {
    // One row of the table. In the inputs -1 means that the box is not typed at all. In the
    // results an empty optional demands a blank box and 0 demands a written zero, so the two must
    // not be swapped when a case is added.
    struct Przypadek {
        double Przych, Koszty, Odpisy, Wydatki;
        std::optional<double> Dochod, Strata, Zwolniony, Podstawa, Podatek;
        bool Informacja;
    };
    // The exempt income is income x expenses / revenue, with the expenses counted up to the
    // revenue. Row two gives 100 000 x 150 000 / 300 000 = 50 000, and 19 % of the other 50 000 is
    // 9 500. In row three 400 000 counts as 300 000, so all the income is exempt. Row four has 100
    // - 150 + 80 = 30 income, row five 150 - 100 - 20 = 30 loss. In row six the expenses make the
    // last three boxes 0 instead of blank.
    const Przypadek przypadki[] = {
        {300000, 200000, -1, -1, 100000, {}, {}, 100000, 19000, false},
        {300000, 200000, -1, 150000, 100000, {}, 50000, 50000, 9500, false},
        {300000, 200000, -1, 400000, 100000, {}, 100000, 0, 0, true},
        // depreciation raises the income only: at most one of income and loss
        {100, 150, 80, -1, 30, {}, {}, 30, 5.70, false},
        {100, 150, 20, -1, {}, 30, {}, {}, {}, false},
        {100, 150, -1, 10, {}, 50, 0, 0, 0, true},
    };
    for (const Przypadek& p : przypadki) {
        // The sum serves as a label for the case in failure messages, for example 329 for the
        // fourth row. It differs for every present row; a new row should keep it that way.
        SCOPED_TRACE(p.Przych + p.Koszty + p.Odpisy + p.Wydatki);
        // Each case gets its own set, so no box or finding is carried over from the row before.
        TZestawFormularzy* z = Zestaw();
        TPIT39* f = PIT39(z);
        Wpisz(f->ppPrzychod, p.Przych);
        Wpisz(f->ppKoszty, p.Koszty);
        if (p.Odpisy >= 0) Wpisz(f->ppSumaOdpisowAmortyzacyjnych, p.Odpisy);
        if (p.Wydatki >= 0) Wpisz(f->ppWlasneCeleMieszkaniowe, p.Wydatki);
        Przelicz(z, true);
        // Compares one box with its expected value or with blank. The class name in the message
        // tells which of the five boxes failed, since they all pass through the same two checks.
        auto sprawdz = [](TPFKwotowe* box, const std::optional<double>& v) {
            if (v)
                EXPECT_EQ(box->GetValue(), Zl(*v)) << box->ClassName().toStdString();
            else
                EXPECT_TRUE(box->GetEmpty()) << box->ClassName().toStdString();
        };
        sprawdz(f->Dochod, p.Dochod);
        sprawdz(f->Strata, p.Strata);
        sprawdz(f->DochodZwolnionyArt21Ust1Pkt131, p.Zwolniony);
        sprawdz(f->PodstawaObliczeniaPodatku, p.Podstawa);
        sprawdz(f->PodatekOdDochArt30e, p.Podatek);
        EXPECT_EQ(
            Teksty(f->ppWlasneCeleMieszkaniowe)
                .contains(
                    Q("Wydatki poniesione na własne cele mieszkaniowe uwzględniono do wysokości przychodu z "
                      "odpłatnego zbycia nieruchomości i praw majątkowych - przy obliczaniu dochodu "
                      "zwolnionego na "
                      "podstawie art. 21 ust. 1 pkt 131 ustawy.")),
            p.Informacja);
    }
}

TEST_F(Kapital, Pit39ForeignTaxLimitFromTheEnabledAnnexes) {
    TZestawFormularzy* z = Zestaw();
    TPIT39* f = PIT39(z);
    Wpisz(f->ppPrzychod, 200000);
    Wpisz(f->ppKoszty, 150000);
    TZG* wylaczony = ZG(f->PIT39_RycoZG);
    TZG* zg = ZG(f->PIT39_RycoZG);
    // The disabled annex holds amounts that would be visible in each sum if it were read, such as
    // 100 777 for the foreign revenue.
    Wpisz(wylaczony->PrzychNieruch, 777);
    Wpisz(wylaczony->PodatekNieruch, 777);
    wylaczony->SetEnabled(false);
    Wpisz(zg->PrzychNieruch, 100000);
    Wpisz(zg->KosztyNieruch, 50000);
    Wpisz(zg->PodatekNieruch, 12000);
    Przelicz(z, true);
    EXPECT_EQ(f->ppPrzychodZZagranicy->GetValue(), Zl(100000));
    EXPECT_EQ(f->ppKosztyZZagranicy->GetValue(), Zl(50000));
    EXPECT_TRUE(f->ppSumaOdpisowAmortyzacyjnychZagranica->GetEmpty());
    EXPECT_EQ(f->pp1PodatekZaplZaGranicaArt30eUst8i9->GetValue(), Zl(12000));
    // 200 000 + 100 000 revenue less 150 000 + 50 000 costs. The tax is 19 000 and the foreign
    // income 50 000, half of the total, so the limit is 9 500 and the 12 000 paid abroad is cut to
    // it.
    EXPECT_EQ(f->Dochod->GetValue(), Zl(100000));
    EXPECT_EQ(f->PodatekOdDochArt30e->GetValue(), Zl(19000));
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30eUst8i9->GetValue(), Zl(9500));
    EXPECT_EQ(
        Teksty(f->PodatekZaplZaGranicaArt30eUst8i9),
        QStringList{QStringLiteral("Kwotę w poz. %1 skorygowano do wysokości limitu wynikającego z art. 30e "
                                   "ust. 8 i 9 ustawy.")
                        .arg(f->PodatekZaplZaGranicaArt30eUst8i9->NumerPola())});
    EXPECT_EQ(f->PodatekNalezny->GetValue(), Zl(9500));
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Zl(9500));
    EXPECT_EQ(f->IloscPITZG->GetValue(), 1);

    // tax with no foreign amounts
    zg->PrzychNieruch->SetEmpty(true);
    zg->KosztyNieruch->SetEmpty(true);
    Przelicz(z, true);
    // Without foreign revenue and costs nothing can be deducted. The 12 000 still stands in the
    // annex, so the result is a written 0 and the finding goes to the box that the annex fills.
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30eUst8i9->GetValue(), Currency());
    EXPECT_TRUE(
        Teksty(f->pp1PodatekZaplZaGranicaArt30eUst8i9)
            .contains(Q("Nie wykazano kwoty przychodu uzyskanego za granicą pomimo podania kwoty podatku.")));
}

TEST_F(Kapital, Pit39LumpSumDifferenceKeepsItsRemark) {
    TZestawFormularzy* z = Zestaw();
    TPIT39* f = PIT39(z);
    Wpisz(f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, 10.50);
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 3.20);
    Wpisz(f->pp2ZryczPodDochArt29_30_30a, 10);
    Przelicz(z, true);
    EXPECT_EQ(f->RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Zl(7.30));
    // The 10 typed as lump-sum tax in part 2 goes straight to the amount due, beside the
    // difference of 7,30.
    EXPECT_EQ(f->PodatekDoZaplaty->GetValue(), Zl(17.30));
    const QString uwaga = QStringLiteral("Kwotę w poz. %1 obliczono z zastosowaniem przypisu 4).")
                              .arg(f->RoznicaPomZryczPodAPodZaplZaGranica->NumerPola());
    EXPECT_EQ(f->InneInformacje->GetValue(), uwaga);
    // 11 exceeds the tax of 10,50 and is cut to it. The difference falls to 0, has no grosze, and
    // the remark is removed again.
    Wpisz(f->pp1PodatekZaplZaGranicaArt30aUst9, 11);
    Przelicz(z, true);
    EXPECT_EQ(f->PodatekZaplZaGranicaArt30aUst9->GetValue(), Zl(10.50));
    EXPECT_EQ(f->RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Currency());
    EXPECT_TRUE(f->InneInformacje->GetEmpty());
}

TEST_F(Kapital, Pit39SurvivesSaveAndLoadWithItsAnnexes) {
    TZestawFormularzy* z = Zestaw();
    TPIT39* f = PIT39(z);
    Wpisz(f->ppPrzychod, 1000);
    // Two calls attach two annexes, the first with only revenue and the second with only tax.
    // After loading, the 1 500 and the 50 therefore depend on both having come back.
    Wpisz(ZG(f->PIT39_RycoZG)->PrzychNieruch, 500);
    Wpisz(ZG(f->PIT39_RycoZG)->PodatekNieruch, 50);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    // Recalculating the copy first makes the text comparison also prove that a further pass leaves
    // finished results as they are.
    PrzeliczBezSprawdzaniaWszystkiego(kopia);
    pugi::xml_document znow;
    kopia->SaveToDocument(znow);
    EXPECT_EQ(Tekst(znow), Tekst(doc));
    TPIT39* g = nullptr;
    for (int i = 0; i < kopia->FormCount(); ++i)
        if (auto* p = dynamic_cast<TPIT39*>(kopia->FormAt(i))) g = p;
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->PIT39_RycoZG->Count(), 2);
    EXPECT_EQ(g->PIT39_RycoZG->GetItem(1)->ID(), f->PIT39_RycoZG->GetItem(1)->ID());
    EXPECT_EQ(g->pp1PodatekZaplZaGranicaArt30eUst8i9->GetValue(), Zl(50));
    EXPECT_EQ(g->Przychod->GetValue(), Zl(1500));
}

} // namespace test_pit39
