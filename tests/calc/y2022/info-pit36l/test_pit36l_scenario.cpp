/*
 * Runs one prepared return from income to amount payable, first as PIT-36L and then, on the same
 * form, as the S variant. ZbudujScenariusz fills the set and hands back the form and its annexes;
 * the amounts are read after Przelicz. The second test checks that the set, the form and the
 * annexes find one another.
 */
#include "pit36l_scenario.h"

namespace pit36l_test {

TEST_F(PIT36LTest, FullReturnReachesItsAmountPayableInBothVariants) {
    TZestawFormularzy* z = Zestaw();
    TScenariusz s = ZbudujScenariusz(z);
    TPIT36L* f = s.F;
    Przelicz(z, true);
    struct Row {
        const char* Nazwa;
        TPFKwotowe* Pole;
        double Oczekiwane;
    };
    // The amounts chain: 90000 + 6000 less 5000 + 700 + 2000 + 500 gives 87800, less 1000 gives
    // 86800, and 19 % of that is 16492. The foreign tax of 1000 is below its limit, so it counts
    // in full: 15492, less 12000 paid, leaves 3492.
    const Row rows[] = {
        {"DochodDG", f->PIT36L_DochodDG, 90000},
        {"ppPrzychDGZZagr", f->PIT36L_ppPrzychDGZZagr, 20000},
        {"DochodDSPR", f->PIT36L_DochodDSPR, 6000},
        {"Zdrowotne", f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2, 5000},
        {"PITO", f->PIT36L_OdliczenOdDochodZPITO, 700},
        {"BR", f->PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 2000},
        {"Terminal", f->PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 500},
        {"DochodPoOdliczeniach", f->PIT36L_DochodPoOdliczeniach, 87800},
        {"ZmniejszPodstWZ", f->PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8, 1000},
        {"Podstawa", f->PIT36L_PodstawaObliczeniaPodatku, 86800},
        {"ObliczonyPodatek", f->PIT36L_ObliczonyPodatek, 16492},
        {"Limit", f->PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5, 2576.88},
        {"Zagranica", f->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5, 1000},
        {"PodatekNalezny", f->PIT36L_PodatekNalezny, 15492},
        {"Wplaty", f->PIT36L_SumaWplatDokonPrzezPodatn, 12000},
        {"DoZaplaty", f->PIT36L_KwotaDoZaplaty, 3492},
        {"Nadplata", f->PIT36L_Nadplata, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Odczyt(r.Pole), r.Oczekiwane) << r.Nazwa;
    // The S variant: no special branches, no health contributions, whole złoty.
    NaS(f, true);
    // Without the 6000 and the 5000 the chain is 90000 - 3200 = 86800, then 85800, 16302, 15302
    // and 3302.
    Przelicz(z, true);
    EXPECT_EQ(Odczyt(f->PIT36L_DochodPoOdliczeniach), 86800);
    EXPECT_EQ(Odczyt(f->PIT36L_PodstawaObliczeniaPodatku), 85800);
    EXPECT_EQ(Odczyt(f->PIT36L_ObliczonyPodatek), 16302);
    EXPECT_EQ(Odczyt(f->PIT36L_PodatekNalezny), 15302);
    EXPECT_EQ(Odczyt(f->PIT36L_KwotaDoZaplaty), 3302);
    // 3302 is whole in either variant, so the rounding mode is checked on the field itself.
    EXPECT_TRUE(dynamic_cast<TKwota2NieujemnaORTKwotaCNieujemna*>(f->PIT36L_KwotaDoZaplaty)->Rounded());
}

// The annexes find the real return: PIT/B names it, PIT/O reads its tax, the aggregate finds it by class.
TEST_F(PIT36LTest, AnnexesAndFormSetFindTheReturn) {
    TZestawFormularzy* z = Zestaw();
    TScenariusz s = ZbudujScenariusz(z);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(z->GetPIT36L(kdPod), s.F);
    // The lookup by class name must return the form's own list object, hence the comparison of
    // pointers.
    EXPECT_EQ(dynamic_cast<IPIT36LZalaczniki*>(s.F)->ListaZalacznikow(QStringLiteral("TPITB")),
              s.F->PIT36L_RycoB);
    EXPECT_EQ(FormularzGlownyZalacznika(s.B1), s.F);
    EXPECT_TRUE(s.F->CzyWypelnionePola());
    EXPECT_TRUE(s.F->PrzychodyDGWypelnione(kdPod));
    EXPECT_EQ(s.F->NumeryPolPodstawy6Proc(kdPod).size(), 2);
}

} // namespace pit36l_test
