/*
 * Checks how a foreign-income annex takes business revenue, costs and exempt amounts from the
 * PIT/B rows that name its country. A typical test builds a set of forms, adds a return and its
 * PIT/B rows through the fixture's helpers, adds the annex with its country, and recalculates
 * before reading any box. Later edits reach the sums on the next recalculation, so an expectation
 * must follow one. An amount of -1 in the tables and expectations stands for an empty box, which
 * is not the same as 0. The last two tests turn to the incomes of other annex parts and to the
 * country lookup.
 */
#include "pitzg_fixture.h"

#include "calc/framework/dictionary_module.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/capital-foreign/pitzg_business.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"

#include <memory>

namespace pitzg_test {

using kit::Niezgodna;

class PitZgBiznes : public PitZg {
protected:
    // The base set-up runs first, then the country dictionary is filled. Tests that expect a code
    // for a name, such as DE for NIEMCY, depend on these entries.
    static void SetUpTestSuite() {
        PitZg::SetUpTestSuite();
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        // A dictionary that already has entries is left alone, so no country is entered twice. Its
        // own entries must then cover Germany and France under the codes DE and FR.
        if (kraje.Count() == 0)
            for (auto [kod, nazwa] : {std::pair{"DE", "NIEMCY"}, {"AD", "ANDORA"}, {"FR", "FRANCJA"}})
                new TDMKraj(&kraje, QString::fromLatin1(kod), QString::fromLatin1(nazwa));
    }
    // The form goes into the list kept for kdPod. The cast narrows what AddPITB returns, so a form
    // of another class is reported here, at its source.
    static TPITB* DodajB(TPITSkala* r) {
        auto* b = dynamic_cast<TPITB*>(r->RycoB->RycoBOsoby(kdPod)->AddPITB());
        EXPECT_NE(b, nullptr);
        return b;
    }
    // Business row i (0 the first) of a PIT/B: country, revenue and costs.
    static void Wiersz(TPITB* b, int i, const QString& pKraj, int64_t pPrzych, int64_t pKoszty) {
        auto* dg = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        // Row 0 has no element in the array: its country and revenue sit in the revenue object and
        // its costs in a separate costs object.
        if (i == 0) {
            dg->PITB_PrzychDG->PITB_ppZagrKraj->SetValue(pKraj);
            Wpisz(dg->PITB_PrzychDG->PITB_ppZagrPrzychDG, pPrzych);
            Wpisz(dg->PITB_KosztyDG->PITB_ppZagrKosztyDG, pKoszty);
            return;
        }
        // Rows from 1 up live in the array, shifted by one: row 2 is element 1. The index is not
        // checked here, so i must stay within the rows the form has.
        TPITB_ZagranicaDG* z = dg->PITB_ZagranicaDG[i - 1];
        z->PITB_ppZagrKraj->SetValue(pKraj);
        Wpisz(z->PITB_ppZagrPrzychDG, pPrzych);
        Wpisz(z->PITB_ppZagrKosztyDG, pKoszty);
    }
    // Read as a box itself, this part gives the income, revenue less costs; its members hold the
    // single amounts.
    static TPITZG_BDochodDG* DG(TPITZG* z) { return z->PIT36->DG->PITZG_BDochodDG; }
};

// Germany gets 1000 from the first PIT/B and 2000 from the second, so revenue is 3000, costs are
// 300 + 700 = 1000 and income is 2000. The French rows are there to show that they stay out.
TEST_F(PitZgBiznes, ColumnBSumsTheRowsOfItsCountryOverTwoPitB) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    TPITB* b1 = DodajB(r);
    TPITB* b2 = DodajB(r);
    Wiersz(b1, 0, QStringLiteral("Niemcy"), 1000, 300);
    Wiersz(b1, 1, QStringLiteral("Francja"), 500, 100);
    Wiersz(b2, 2, QStringLiteral("niemcy"), 2000, 700);
    Wiersz(b2, 0, QStringLiteral("FRANCJA"), 50, -1);
    // This partnership row names a country but carries no amount, so it leaves the sums unchanged.
    b2->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1->PITB_ZagranicaSPiPodatn[0]
        ->PITB_ppZagrPrzychIKosztPodatnikaKraj->SetValue(QStringLiteral("NIEMCY"));
    TPITZG* z = Dodaj(r);
    z->Panstwo->SetValue(QStringLiteral("NIEMCY"));
    Przelicz(zs);
    // The Obliczenie box holds the computed sum and the box after it is the one shown. They agree
    // until somebody types an amount into the second.
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGObliczenie), 3000);
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDG), 3000);
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBKosztyDG), 1000);
    EXPECT_EQ(Odczyt(DG(z)), 2000);
    EXPECT_TRUE(DG(z)->PITZG_ppBPrzychDG->GetIsResultField());
    EXPECT_EQ(z->PITZG_KodKraju->GetValue(), "DE");
    // A typed amount stays; the countries are named, so only the framework's difference is reported.
    Wpisz(DG(z)->PITZG_ppBPrzychDG, 3500);
    Przelicz(zs);
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDG), 3500);
    // The computed sum is still 3000, so the typed 3500 differs from it. That difference must be
    // reported without the text that speaks of PIT/B.
    EXPECT_FALSE(Bledy(DG(z)->PITZG_ppBPrzychDG).contains(u"PIT/B"))
        << Bledy(DG(z)->PITZG_ppBPrzychDG).toStdString();
    EXPECT_FALSE(Niezgodna(DG(z)->PITZG_ppBPrzychDG).isEmpty());
}

// A row belongs to the annex when both names upper-case to the same text: letter case and Polish letters
// do not matter, spaces and other letters do.
TEST_F(PitZgBiznes, RowCountryMatchingAndItsChange) {
    struct Row {
        // The literals hold Polish letters and are turned into QString with fromUtf8; reading them
        // as Latin-1 would break the pairs with Ł or ß.
        const char *Aneks, *Wiersz;
        bool Zgodny;
    } rows[] = {{"NIEMCY", "Niemcy", true},
                {"Niemcy", "nIEMCY", true},
                {"SŁOWACJA", "słowacja", true},
                {"Słowacja", "SŁOWACJA", true},
                {"Włochy", "WLOCHY", false},
                {"Niemcy", " Niemcy", false},
                {"Niemcy", "Niemcy ", false},
                {"Wielka Brytania", "wielka brytania", true},
                {"Wielka Brytania", "WielkaBrytania", false},
                {"Straße", "STRASSE", true},
                {"Niemcy", "Niemcy2", false}};
    // Upper-casing works on the whole text: "Straße" becomes "STRASSE" and matches, while "Włochy"
    // becomes "WŁOCHY", which is not "WLOCHY". New forms for each pair keep one pair's rows out of
    // the next.
    for (const Row& row : rows) {
        const QString opis =
            QString::fromUtf8(row.Aneks) + QStringLiteral(" / ") + QString::fromUtf8(row.Wiersz);
        TZestawFormularzy* zs = Zestaw();
        TPITSkala* r = Zeznanie(zs, true);
        // As in the other tests here that read the exempt amount on this kind of return, the
        // PIT-36 choice is made first.
        r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        TPITB* b = DodajB(r);
        Wiersz(b, 1, QString::fromUtf8(row.Wiersz), 1000, 300);
        // Row 1 was filled above, so its element is index 0. The pointer is kept because the
        // exempt amount and the later change of country go to this same row.
        TPITB_ZagranicaDG* w = b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_ZagranicaDG[0];
        Wpisz(w->PITB_ppZagrPrzychDGArt21Ust1Pkt152, 200);
        TPITZG* z = Dodaj(r);
        z->Panstwo->SetValue(QString::fromUtf8(row.Aneks));
        Przelicz(zs);
        // Without a matching row the sum is empty and not 0, so "no row found" can be told from
        // "rows that add up to nothing".
        EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGObliczenie), row.Zgodny ? 1000 : -1) << opis.toStdString();
        EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBKosztyDG), row.Zgodny ? 300 : -1) << opis.toStdString();
        EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGArt21Ust1Pkt152), row.Zgodny ? 200 : -1)
            << opis.toStdString();
        // Renaming the row's country moves it in or out of the annex on the next calculation.
        w->PITB_ppZagrKraj->SetValue(row.Zgodny ? QStringLiteral("Francja")
                                                : QString::fromUtf8(row.Aneks).toLower());
        Przelicz(zs);
        // The expectations are the reverse of those above. A pair that failed now matches through
        // the lower-cased annex name, for example "włochy" for "Włochy", and a pair that matched
        // has moved to France.
        EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGObliczenie), row.Zgodny ? -1 : 1000) << opis.toStdString();
        EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGArt21Ust1Pkt152), row.Zgodny ? -1 : 200)
            << opis.toStdString();
    }
}

TEST_F(PitZgBiznes, RowsWithoutCountryAndMessagesOfATypedAmount) {
    // Both rows lack a country and add up to 1000 + 500 = 1500. A typed 1500 equals that sum, so
    // the message asks for the country; 1400 does not, so the message about the difference is
    // expected.
    struct Row {
        int64_t Wpisana;
        const char* Tekst;
    } rows[] = {{1500, "Nie podano nazwy państwa uzyskania dochodu z zagranicy na PIT/B"},
                {1400, "Do poz. "}};
    for (const Row& row : rows) {
        TZestawFormularzy* zs = Zestaw();
        TPITSkala* r = Zeznanie(zs, true);
        TPITB* b = DodajB(r);
        Wiersz(b, 0, QString(), 1000, -1);
        Wiersz(b, 1, QString(), 500, -1);
        TPITZG* z = Dodaj(r);
        z->Panstwo->SetValue(QStringLiteral("Niemcy"));
        Wpisz(DG(z)->PITZG_ppBPrzychDG, row.Wpisana);
        Przelicz(zs);
        // The annex names Germany and the rows name nothing, so no row matches and the computed
        // sum stays empty whatever was typed.
        EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGObliczenie), -1);
        EXPECT_TRUE(Bledy(DG(z)->PITZG_ppBPrzychDG).contains(QString::fromUtf8(row.Tekst)))
            << Bledy(DG(z)->PITZG_ppBPrzychDG).toStdString();
        if (row.Wpisana == 1400) {
            EXPECT_TRUE(Bledy(DG(z)->PITZG_ppBPrzychDG).contains(u"PIT/B podatnika. Proszę wypełnić"));
        }
    }
    // An annex without a country takes the rows without one, and reports the missing country.
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    Wiersz(DodajB(r), 0, QString(), 800, 200);
    TPITZG* z = Dodaj(r);
    Wszystkie(zs);
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDG), 800);
    EXPECT_TRUE(Zawiera(z->Panstwo, QStringLiteral("Nie podano nazwy państwa uzyskania dochodu.")));
    // A row of "Polska" (any letter case) names no foreign country: the typed total asks for the country.
    TZestawFormularzy* zs2 = Zestaw();
    TPITSkala* r2 = Zeznanie(zs2, true);
    Wiersz(DodajB(r2), 0, QStringLiteral("Polska"), 700, -1);
    TPITZG* z2 = Dodaj(r2);
    z2->Panstwo->SetValue(QStringLiteral("Niemcy"));
    Wpisz(DG(z2)->PITZG_ppBPrzychDG, 700);
    Przelicz(zs2);
    // The typed 700 equals the amount of the "Polska" row, the same case as 1500 above. The row
    // does not belong to the annex for Germany, and the typed amount is kept.
    EXPECT_EQ(Odczyt(DG(z2)->PITZG_ppBPrzychDG), 700);
    EXPECT_TRUE(Zawiera(DG(z2)->PITZG_ppBPrzychDG,
                        QStringLiteral("Nie podano nazwy państwa uzyskania dochodu z zagranicy")))
        << Bledy(DG(z2)->PITZG_ppBPrzychDG).toStdString();
}

// The sums of both columns follow every later change they depend on: an amount, a row's country, the
// annex's country, a PIT/B added or removed (the last one too), each on the next calculation.
TEST_F(PitZgBiznes, ColumnSumsFollowEachLaterChange) {
    struct Kolumna {
        const char* Nazwa;
        bool Liniowy;
    } kolumny[] = {{"PIT-36", false}, {"PIT-36L", true}};
    // The same steps run against two returns that keep their PIT/B lists in different places and
    // show the sums in different annex columns. The variables below hide that difference from the
    // steps.
    for (const Kolumna& k : kolumny) {
        TZestawFormularzy* zs = Zestaw();
        TFormulDataList* lista = nullptr;
        // The lambdas stored here copy the pointer to the return, because l and r go out of scope
        // at the end of their branch while the function is called after it.
        std::function<TPITZG*()> dodajZG;
        if (k.Liniowy) {
            auto* l = dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(zs->AddForm(QStringLiteral("TPIT36L"), kdPod));
            ASSERT_NE(l, nullptr);
            lista = l->PIT36L_RycoB;
            dodajZG = [l] { return l->PIT36L_RycoZG->AddPITZG(); };
        } else {
            TPITSkala* r = Zeznanie(zs, true);
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
            lista = r->RycoB->RycoBOsoby(kdPod);
            dodajZG = [r] { return Dodaj(r); };
        }
        auto dodajB = [&] { return dynamic_cast<TPITB*>(lista->AddItem()); };
        TPITB* b1 = dodajB();
        ASSERT_NE(b1, nullptr);
        Wiersz(b1, 0, QStringLiteral("Niemcy"), 1000, 300);
        Wiersz(b1, 1, QStringLiteral("Francja"), 500, 100);
        // This box belongs to b1. Once the first PIT/B has been removed from the list, no further
        // step may write through b1 or this pointer.
        TPFKwotowe* zw152 =
            b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppZagrPrzychDGArt21Ust1Pkt152;
        Wpisz(zw152, 200);
        TPITZG* zn = dodajZG();
        zn->Panstwo->SetValue(QStringLiteral("Niemcy"));
        TPITZG* zf = dodajZG();
        zf->Panstwo->SetValue(QStringLiteral("Francja"));
        Przelicz(zs);
        // The three accessors choose the linear or the scale column by k.Liniowy, so one table of
        // expected amounts serves both returns.
        auto przychod = [&](TPITZG* z) -> TPFKwotowe* {
            return k.Liniowy ? z->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin : DG(z)->PITZG_ppBPrzychDG;
        };
        auto koszty = [&](TPITZG* z) -> TPFKwotowe* {
            return k.Liniowy ? z->PIT36L->PITZG_DochodDGLin->PITZG_ppBKosztyDGLin : DG(z)->PITZG_ppBKosztyDG;
        };
        auto zwolniony = [&](TPITZG* z) -> TPFKwotowe* {
            return k.Liniowy ? z->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLinArt21Ust1Pkt152
                             : DG(z)->PITZG_ppBPrzychDGArt21Ust1Pkt152;
        };
        // The first three amounts are expected in the annex that starts as Germany;
        // PrzychodFrancji is the revenue in the annex for France.
        struct Krok {
            const char* Opis;
            std::function<void()> Zmiana;
            int64_t Przychod, Koszty, Zwolniony, PrzychodFrancji;
        } kroki[] = {
            {"first calculation", [] {}, 1000, 300, 200, 500},
            {"revenue of the row", [&] { Wiersz(b1, 0, QStringLiteral("Niemcy"), 1200, 300); }, 1200, 300,
             200, 500},
            {"costs of the row", [&] { Wiersz(b1, 0, QStringLiteral("Niemcy"), 1200, 350); }, 1200, 350, 200,
             500},
            {"exempt part of the row", [&] { Wpisz(zw152, 250); }, 1200, 350, 250, 500},
            {"a row moves to the country", [&] { Wiersz(b1, 1, QStringLiteral("NIEMCY"), 500, 100); }, 1700,
             450, 250, -1},
            {"another PIT/B", [&] { Wiersz(dodajB(), 2, QStringLiteral("niemcy"), 2000, 700); }, 3700, 1150,
             250, -1},
            {"the annex's country", [&] { zn->Panstwo->SetValue(QStringLiteral("Francja")); }, -1, -1, -1,
             -1},
            {"the country back", [&] { zn->Panstwo->SetValue(QStringLiteral("Niemcy")); }, 3700, 1150, 250,
             -1},
            {"the first PIT/B removed", [&] { lista->RemoveItem(0); }, 2000, 700, -1, -1},
            {"the last PIT/B removed", [&] { lista->RemoveItem(0); }, -1, -1, -1, -1},
        };
        // Steps build on each other, so their order matters. The moved row gives 1200 + 500 = 1700
        // and costs of 350 + 100 = 450; the second PIT/B raises them to 3700 and 1150. Removing
        // the first form leaves 2000 and 700, and the exempt 250 goes with it. The second form
        // then stands at index 0, which is why both removals use 0.
        for (const Krok& krok : kroki) {
            krok.Zmiana();
            Przelicz(zs);
            const std::string opis = std::string(k.Nazwa) + ": " + krok.Opis;
            EXPECT_EQ(Odczyt(przychod(zn)), krok.Przychod) << opis;
            EXPECT_EQ(Odczyt(koszty(zn)), krok.Koszty) << opis;
            EXPECT_EQ(Odczyt(zwolniony(zn)), krok.Zwolniony) << opis;
            EXPECT_EQ(Odczyt(przychod(zf)), krok.PrzychodFrancji) << opis;
        }
    }
}

TEST_F(PitZgBiznes, LinearReturnWithoutPitBAndThePit37Costs) {
    TZestawFormularzy* zs = Zestaw();
    auto* l = dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(zs->AddForm(QStringLiteral("TPIT36L"), kdPod));
    ASSERT_NE(l, nullptr);
    TPITZG* z = l->PIT36L_RycoZG->AddPITZG();
    z->Panstwo->SetValue(QStringLiteral("Niemcy"));
    TPITZG_DochodDGLin* lin = z->PIT36L->PITZG_DochodDGLin;
    Wpisz(lin->PITZG_ppBPrzychDGLin, 100);
    Przelicz(zs);
    // With no PIT/B on the return there is nothing to compare the typed amount with, so the
    // message speaks of the absent annex. The amount is still used: with no costs the income is
    // 100.
    EXPECT_TRUE(Bledy(lin->PITZG_ppBPrzychDGLin).contains(u"Nie załączono załącznika(-ów) PIT/B. Do poz. "))
        << Bledy(lin->PITZG_ppBPrzychDGLin).toStdString();
    EXPECT_EQ(Odczyt(lin), 100);
    // An amount typed in the linear column must not appear in the scale column of the same annex.
    EXPECT_TRUE(DG(z)->PITZG_ppBPrzychDG->GetEmpty());

    TZestawFormularzy* zs2 = Zestaw();
    TPITSkala* r = Zeznanie(zs2, true);
    Wiersz(DodajB(r), 0, QStringLiteral("Niemcy"), 900, 400);
    TPITZG* z2 = Dodaj(r);
    z2->Panstwo->SetValue(QStringLiteral("Niemcy"));
    Przelicz(zs2);
    // This reading is the baseline: the costs do arrive before the return changes its kind, so the
    // empty box below results from that change.
    EXPECT_EQ(Odczyt(DG(z2)->PITZG_ppBKosztyDG), 400);
    // On a PIT-37 the costs are not taken (the return disables its PIT/B lists there).
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Przelicz(zs2);
    EXPECT_EQ(Odczyt(DG(z2)->PITZG_ppBKosztyDG), -1);
}

TEST_F(PitZgBiznes, ExemptPartsAndTheArt27gCopy) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    TPITB* b = DodajB(r);
    Wiersz(b, 0, QStringLiteral("Niemcy"), 900, 400);
    Wpisz(b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppZagrPrzychDGArt21Ust1Pkt152,
          300);
    TPITZG* z = Dodaj(r);
    z->Panstwo->SetValue(QStringLiteral("Niemcy"));
    Przelicz(zs);
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGArt21Ust1Pkt152), 300);
    // Nothing was entered under Pkt153, so its box stays empty although the same row has an amount
    // under Pkt152.
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDGArt21Ust1Pkt153), -1);
    // The hidden relief copy keeps what was copied into the part C.1 boxes.
    zs->Mirror_UlgaAbolicyjna = true;
    // The PIT/B row still holds 900, so 123 after the next calculation shows that the sum was not
    // written over the copied amount. The flag has to be set before that calculation.
    DG(z)->PITZG_ppBPrzychDG->SetValue(Zl(123));
    Przelicz(zs);
    EXPECT_EQ(Odczyt(DG(z)->PITZG_ppBPrzychDG), 123);
}

TEST_F(PitZgBiznes, IncomesOfPartsC2ToC4) {
    TPITZG* z = AneksPIT36();
    TPITZG_DochodNieruchomosci* n = z->PIT39->PITZG_DochodNieruchomosci;
    Wpisz(n->PITZG_ppBPrzychNieruchomosci, 100000);
    Wpisz(n->PITZG_ppBKosztyNieruchomosci, 120000);
    Wpisz(n->PITZG_ppBSumaOdpisowAmort, 30000);
    TPITZG_DochodWalutWirtual* w = z->PIT38->PITZG_DochodWalutWirtual;
    Wpisz(w->PITZG_ppBPrzychWalutWirtual, 100);
    Wpisz(w->PITZG_ppBKosztPoniesWRokPodatWalutWirtual, 60);
    Wpisz(w->PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual, 50);
    TPITZG_DochodPapiery* p = z->PIT38->PITZG_DochodPapiery;
    Wpisz(p->PITZG_ppBKosztyPapiery, 10);
    Przelicz(z);
    // Depreciation already deducted is added back: 100000 - 120000 + 30000 = 10000. The virtual
    // currency part gives 100 - 60 - 50 = -10 and is shown as 0. Costs alone also give 0, while
    // the untouched linear part stays empty.
    EXPECT_EQ(Odczyt(n), 10000);
    EXPECT_EQ(Odczyt(w), 0);
    EXPECT_EQ(Odczyt(p), 0);
    EXPECT_EQ(Odczyt(z->PIT36L->PITZG_DochodDGLin), -1);
}

// The name is looked up first and the code serves when the name is blank: "Niemcy" with "FR" gives
// DE. Outer spaces are dropped here, unlike in the matching of PIT/B rows.
TEST_F(PitZgBiznes, CountryNameAndCodeLookup) {
    struct Row {
        const char *Nazwa, *Kod, *WNazwa, *WKod;
    } rows[] = {{"", "de", "NIEMCY", "DE"},
                {"  francja  ", "", "FRANCJA", "FR"},
                {"Niemcy", "FR", "NIEMCY", "DE"},
                {"Atlantyda", "", "", ""}};
    for (const Row& row : rows) {
        // The record starts with dummy texts so that an unknown name must be seen to clear both
        // fields, not merely leave them untouched.
        TPITZG_KrajRecord k{QStringLiteral("x"), QStringLiteral("y")};
        ZnajdzKraj(QString::fromUtf8(row.Nazwa), QString::fromUtf8(row.Kod), k);
        EXPECT_EQ(k.NazwaKraju, QString::fromUtf8(row.WNazwa)) << row.Nazwa;
        EXPECT_EQ(k.KodKraju, QString::fromUtf8(row.WKod)) << row.Nazwa;
    }
    TPITZG* z = AneksPIT36();
    // A code typed alone fills in the name, whatever its letter case, and the name is not marked
    // as a computed result.
    z->PITZG_KodKraju->SetValue(QStringLiteral("fr"));
    Przelicz(z);
    EXPECT_EQ(z->Panstwo->GetValue(), "FRANCJA");
    EXPECT_FALSE(z->Panstwo->GetIsResultField());
}

} // namespace pitzg_test
