#include "base/exception.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/road_tax_hpn.h"
#include "calc/y2022/pit36-37/road_tax_refund.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace road_tax_hpn_test {

// A form that fails to calculate inside a copy made by the calculator.
class TPITOP : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;

protected:
    void DoCalculate() override {
        TFormularzKogoData::DoCalculate();
        auto* z = GetContextClass<TZestawFormularzy>();
        if (z && z->Mirror_Kalkulator_HPN) throw ERycoError(QStringLiteral("uszkodzony formularz"));
    }
};

class MiddleClassRelief : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TPITSkala* Zeznanie(TEnumRodzajRozliczenia pRodzaj, bool pPIT36, bool pS = false) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        if (pPIT36) {
            r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
            (pS ? static_cast<TEnumItem*>(r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S)
                : static_cast<TEnumItem*>(r->PITSkala_CzymJestemDlaPIT36->JestemPIT36))
                ->SetValue(true);
        } else {
            r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        }
        if (pRodzaj == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        Przelicz(r);
        return r;
    }
    static void Przychod(TPITSkala* r, TKogoDane p, double v) {
        r->DochodyStosunekPracy->GetDochody(p)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(
            Zl(v));
    }
    static TPIT36_Kalkulator_HPN* Kalk(TPITSkala* r, TKogoDane p) {
        return r->Kalkulator_HPNMalzonkow->GetKalkulator_HPN(p);
    }
    static TPIT36_ObliczenieZobowiazaniaPodatkowego* Sekcja(TPITSkala* r) {
        return r->ObliczenieZobowiazaniaPodatkowego;
    }
    // Switches the calculator on and calculates.
    static void Wlacz(TPITSkala* r) {
        Sekcja(r)->PIT36PIT37_CzyProgrObliczHPN->Tak->SetValue(true);
        Przelicz(r);
    }
    static QString Opis(TPITSkala* r) { return Sekcja(r)->PIT36PIT37_OpisZwrotuPoHPN->GetValue(); }
    static bool Zawiera(TFormNode* pNode, const QString& pTekst) {
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            if (pNode->GetErrors()->GetError(i)->GetText().contains(pTekst)) return true;
        return false;
    }
};

// The band edges and both formulas of a single person (the values follow the formula exactly).
TEST_F(MiddleClassRelief, ReliefOfASinglePersonByTheFormula) {
    const struct {
        double Przychod;
        bool Kwalifikuje;
        double Ulga;
        const char* Tekst;
    } przypadki[] = {
        {68412.00, true, 23.07, nullptr},
        {68411.99, false, 0, "(są niższe niż 68412 zł)"},
        {80000.00, true, 4576.47, nullptr},
        {102588.00, true, 13452.23, nullptr},
        {102588.01, true, 13463.42, nullptr},
        {133692.00, true, 15.52, nullptr},
        {133692.01, false, 0, "(są wyższe od 133692 zł)"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Przychod);
        TPITSkala* r = Zeznanie(rroPodatnika, false);
        Przychod(r, kdPod, c.Przychod);
        Wlacz(r);
        EXPECT_EQ(Kalk(r, kdPod)->PrzychWarunkObliczPodatkHipotetycz->GetValue(), Zl(c.Przychod));
        if (c.Kwalifikuje) {
            EXPECT_EQ(Kalk(r, kdPod)->PrzychDoObliczUlgiKlasySredniej->GetValue(), Zl(c.Przychod));
            EXPECT_EQ(Kalk(r, kdPod)->UlgaDlaKlasySredniejPrzedOgranicz->GetValue(), Zl(c.Ulga));
            EXPECT_EQ(Kalk(r, kdPod)->UlgaDlaKlasySredniej->GetValue(), Zl(c.Ulga));
            EXPECT_FALSE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
        } else {
            EXPECT_TRUE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
            EXPECT_TRUE(
                Opis(r).startsWith("Przychody nie kwalifikują się do obliczenia hipotetycznego podatku "
                                   "należnego"));
            EXPECT_TRUE(Opis(r).endsWith(QString::fromUtf8(c.Tekst))) << Opis(r).toStdString();
        }
        EXPECT_TRUE(Kalk(r, kdMal)->UlgaDlaKlasySredniej->GetEmpty());
    }
}

// Joint returns: the half of the joint revenue, the own revenue when one spouse has none, the retry with
// the own revenue when the half gives no relief, and the joint text when nothing is in the band.
TEST_F(MiddleClassRelief, JointRevenueAndItsHalf) {
    const struct {
        double P1, P2;
        bool Kwalifikuje;
        double U1, U2;
    } przypadki[] = {
        {150000, 40000, true, 10470.59, 10470.59},
        {80000, 0, true, 4576.47, 0},
        {200000, 100000, true, 0, 12435.29},
        {150000, 150000, false, 0, 0},
    };
    for (bool pit36 : {false, true})
        for (const auto& c : przypadki) {
            SCOPED_TRACE(testing::Message() << c.P1 << " / " << c.P2 << (pit36 ? " PIT-36" : " PIT-37"));
            TPITSkala* r = Zeznanie(rroMalzonkowRazem, pit36);
            Przychod(r, kdPod, c.P1);
            Przychod(r, kdMal, c.P2);
            Wlacz(r);
            EXPECT_EQ(Kalk(r, kdPod)->PrzychWarunkObliczPodatkHipotetyczWspolPol->GetValue(),
                      Zl((c.P1 + c.P2) / 2));
            if (!c.Kwalifikuje) {
                EXPECT_TRUE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
                EXPECT_TRUE(Opis(r).startsWith("Wspólne przychody małżonków nie kwalifikują się"));
                EXPECT_EQ(Opis(r).contains("pozarolniczej działalności gospodarczej"), pit36);
                continue;
            }
            EXPECT_EQ(WartoscWlaczonegoNiePustego(Kalk(r, kdPod)->UlgaDlaKlasySredniej), Zl(c.U1));
            EXPECT_EQ(WartoscWlaczonegoNiePustego(Kalk(r, kdMal)->UlgaDlaKlasySredniej), Zl(c.U2));
            EXPECT_FALSE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
        }
}

// On PIT-36 a business loss leaves the employment revenue alone; a business income counts after the
// contributions in the costs are taken out of them.
TEST_F(MiddleClassRelief, Pit36BusinessRevenueCountsOnlyWithoutALoss) {
    TPITSkala* r = Zeznanie(rroPodatnika, true);
    Przychod(r, kdPod, 70000);
    TPIT36_DG* dg = r->DochodyDG->GetDochody(kdPod);
    kit::WpiszRecznie(dg->PIT36_PrzychDG, 10000);
    kit::WpiszRecznie(dg->PIT36_KosztyDG, 15000);
    Wlacz(r);
    EXPECT_EQ(Kalk(r, kdPod)->PrzychWarunkObliczPodatkHipotetycz->GetValue(), Zl(70000));
    kit::WpiszRecznie(dg->PIT36_KosztyDG, 4000);
    Przelicz(r);
    EXPECT_EQ(Kalk(r, kdPod)->PrzychWarunkObliczPodatkHipotetycz->GetValue(), Zl(76000));
}

// A single PIT-37 in the band, by hand: revenue 80,000 without costs; tax 12 % x 80,000 - 3,600 = 6,000;
// the copy deducts the relief 4,576.47: base 75,424, 17 % x 75,424 - 5,100 = 7,722.08, tax 7,722. No
// refund.
TEST_F(MiddleClassRelief, HypotheticalTaxOfAPit37ByHand) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    Przychod(r, kdPod, 80000);
    Przelicz(r);
    TPFKwotowe* podatek = Sekcja(r)->PIT36PIT37_PodatekNalezny;
    ASSERT_EQ(podatek->GetValue(), Zl(6000));
    Wlacz(r);
    EXPECT_EQ(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue(), Zl(7722));
    EXPECT_EQ(r->Kalkulator_HPNMalzonkow->PrzyslugujZwrotRoznicyPodatku->GetValue(), Currency());
    EXPECT_EQ(Opis(r), QStringLiteral("Nie przysługuje zwrot różnicy podatku"));
    EXPECT_TRUE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetIsResultField());
    // The real set keeps its tax and its own limits.
    EXPECT_EQ(podatek->GetValue(), Zl(6000));
    EXPECT_EQ(r->GlobalSettings()->LimitPodatkowy(23, 2022), Zl(12));
    EXPECT_FALSE(Sekcja(r)->FKalkulator_HPN_Running);
}

// Revenue with 50 % costs: income 50,000, tax 6,000 - 3,600 = 2,400; relief from 100,000 is 12,435.29,
// base 37,565, 17 % x 37,565 - 5,100 = 1,286.05, tax 1,286: the refund is 1,114.00 zł.
TEST_F(MiddleClassRelief, RefundOfTheTaxDifference) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    TDochodyStosunekPracy* sp = r->DochodyStosunekPracy->GetDochody(kdPod);
    sp->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj->SetValue(Zl(100000));
    kit::WpiszRecznie(sp->PIT36PIT37_KosztySP50Proc, 50000);
    Przelicz(r);
    ASSERT_EQ(Sekcja(r)->PIT36PIT37_PodatekNalezny->GetValue(), Zl(2400));
    Wlacz(r);
    EXPECT_EQ(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue(), Zl(1286));
    EXPECT_EQ(r->Kalkulator_HPNMalzonkow->PrzyslugujZwrotRoznicyPodatku->GetValue(), Zl(1114));
    EXPECT_EQ(Opis(r), QStringLiteral("Przysługuje zwrot różnicy podatku w kwocie 1114,00 zł"));
}

// The refund table: tax difference, child-relief surpluses of the real set (R) and the copy (M).
TEST_F(MiddleClassRelief, RefundTable) {
    using S = TPIT36_ObliczenieZobowiazaniaPodatkowego;
    const std::optional<Currency> brak;
    const struct {
        double T, H;
        std::optional<Currency> R, M;
        double D;
        const char* Tekst;
    } przypadki[] = {
        {9000, 8500, brak, brak, 500, "Przysługuje zwrot różnicy podatku w kwocie 500,00 zł"},
        {8500, 9000, Zl(0), brak, 0, "Nie przysługuje zwrot różnicy podatku"},
        {0, 0, brak, Zl(600), 600,
         "Przysługuje zwrot różnicy nadwyżki z tytułu ulgi na dzieci w kwocie 600,00 zł"},
        {100, 0, Zl(0), Zl(600), 700,
         "Przysługuje zwrot różnicy nadwyżki z tytułu ulgi na dzieci w kwocie 700,00 zł"},
        {0, 0, Zl(1000), brak, 0, "Nie przysługuje zwrot różnicy podatku"},
        {0, 0, Zl(1000), Zl(1600), 600,
         "Przysługuje zwrot różnicy nadwyżki z tytułu ulgi na dzieci w kwocie 600,00 zł"},
        {0, 0, Zl(1000), Zl(1000), 0, "Nie przysługuje zwrot różnicy podatku"},
        {0, 0, Zl(1600), Zl(1000), 0, "Nie przysługuje zwrot różnicy podatku"},
        {12345.67, 0, brak, brak, 12345.67, "Przysługuje zwrot różnicy podatku w kwocie 12345,67 zł"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Tekst);
        bool dzieci = false;
        const Currency d = S::ZwrotRoznicyHPN(Zl(c.T), Zl(c.H), c.R, c.M, dzieci);
        EXPECT_EQ(d, Zl(c.D));
        EXPECT_EQ(S::OpisZwrotuHPN(d, dzieci), QString::fromUtf8(c.Tekst));
    }
}

// Switching to Nie empties what the calculator wrote; a typed text stays. Nothing runs on PIT-36S or in
// a copy.
TEST_F(MiddleClassRelief, SwitchOffAndWhereTheCalculatorDoesNotRun) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    Przychod(r, kdPod, 80000);
    Wlacz(r);
    ASSERT_FALSE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
    Sekcja(r)->PIT36PIT37_CzyProgrObliczHPN->Nie->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
    EXPECT_TRUE(Sekcja(r)->PIT36PIT37_OpisZwrotuPoHPN->GetEmpty());
    EXPECT_FALSE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetIsResultField());

    Sekcja(r)->PIT36PIT37_OpisZwrotuPoHPN->SetValue(QStringLiteral("moja notatka"));
    Przychod(r, kdPod, 81000);
    Przelicz(r);
    EXPECT_EQ(Opis(r), QStringLiteral("moja notatka"));

    TPITSkala* s = Zeznanie(rroPodatnika, true, true);
    Przychod(s, kdPod, 80000);
    Wlacz(s);
    EXPECT_EQ(Sekcja(s)->LiczbaUruchomienHPN(), 0);
    EXPECT_TRUE(Sekcja(s)->PIT36PIT37_OpisZwrotuPoHPN->GetEmpty());

    for (bool abolicyjna : {false, true}) {
        TPITSkala* m = Zeznanie(rroPodatnika, false);
        auto* z = m->GetContextClass<TZestawFormularzy>();
        (abolicyjna ? z->Mirror_UlgaAbolicyjna : z->Mirror_Kalkulator_HPN) = true;
        Przychod(m, kdPod, 80000);
        Wlacz(m);
        EXPECT_EQ(Sekcja(m)->LiczbaUruchomienHPN(), 0);
    }
}

// One run per calculation pass; a pass with nothing changed runs nothing; writing the results does not
// schedule the section again.
TEST_F(MiddleClassRelief, OneRunPerPass) {
    TPITSkala* r = Zeznanie(rroMalzonkowRazem, false);
    Przychod(r, kdPod, 80000);
    Przychod(r, kdMal, 60000);
    Wlacz(r);
    EXPECT_EQ(Sekcja(r)->LiczbaUruchomienHPN(), 1);
    Przelicz(r);
    EXPECT_EQ(Sekcja(r)->LiczbaUruchomienHPN(), 1);
    const Currency h = Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue();
    Przychod(r, kdMal, 61000);
    Przelicz(r);
    EXPECT_EQ(Sekcja(r)->LiczbaUruchomienHPN(), 2);
    EXPECT_NE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue(), h);
    Przelicz(r);
    EXPECT_EQ(Sekcja(r)->LiczbaUruchomienHPN(), 2);
}

// Old values of the other person's calculator (an earlier joint run, a loaded file) do not count outside
// joint taxation: the copy gives the tax of a clean set, and two runs agree.
TEST_F(MiddleClassRelief, StaleSecondCalculatorIsEmptied) {
    TPITSkala* czysty = Zeznanie(rroPodatnika, false);
    Przychod(czysty, kdPod, 90000);
    Wlacz(czysty);
    const Currency h = Sekcja(czysty)->PIT36PIT37_WynikHPNKwota->GetValue();

    TPITSkala* r = Zeznanie(rroPodatnika, false);
    Przychod(r, kdPod, 90000);
    kit::WpiszRecznie(Kalk(r, kdMal)->UlgaDlaKlasySredniej, 5000);
    kit::WpiszRecznie(Kalk(r, kdMal)->PrzychWarunkObliczPodatkHipotetycz, 100000);
    Wlacz(r);
    EXPECT_TRUE(Kalk(r, kdMal)->UlgaDlaKlasySredniej->GetEmpty());
    EXPECT_TRUE(Kalk(r, kdMal)->PrzychWarunkObliczPodatkHipotetycz->GetEmpty());
    EXPECT_EQ(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue(), h);
    Przychod(r, kdPod, 90000.01);
    Przelicz(r);
    Przychod(r, kdPod, 90000);
    Przelicz(r);
    EXPECT_EQ(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue(), h);
}

// A copy that fails to calculate: nothing escapes, the result boxes are emptied with a finding, the real
// set is as it was.
TEST_F(MiddleClassRelief, FailingCopy) {
    RegisterFormClass<TPITOP>(QStringLiteral("TPITOP"));
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    Przychod(r, kdPod, 80000);
    Wlacz(r);
    ASSERT_FALSE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
    auto* z = r->GetContextClass<TZestawFormularzy>();
    ASSERT_NE(z->AddForm(QStringLiteral("TPITOP"), kdPod), nullptr);
    Przychod(r, kdPod, 80001);
    EXPECT_NO_THROW(Przelicz(r));
    EXPECT_TRUE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
    EXPECT_TRUE(Sekcja(r)->PIT36PIT37_OpisZwrotuPoHPN->GetEmpty());
    EXPECT_TRUE(r->Kalkulator_HPNMalzonkow->PrzyslugujZwrotRoznicyPodatku->GetEmpty());
    EXPECT_TRUE(Zawiera(Sekcja(r)->PIT36PIT37_WynikHPNKwota, "uszkodzony formularz"));
    EXPECT_FALSE(Sekcja(r)->FKalkulator_HPN_Running);
    EXPECT_EQ(r->GlobalSettings()->LimitPodatkowy(23, 2022), Zl(12));
    EXPECT_EQ(Sekcja(r)->PIT36PIT37_PodatekNalezny->GetValue(), Zl(6000));
    EXPECT_FALSE(z->Mirror_Kalkulator_HPN);
    // Without the failing form the next run computes again and the finding goes.
    for (int i = z->FormCount() - 1; i >= 0; --i)
        if (z->FormAt(i)->ClassName() == QStringLiteral("TPITOP")) {
            ASSERT_TRUE(z->RemoveItem(i));
        }
    Przychod(r, kdPod, 80000);
    Przelicz(r);
    EXPECT_FALSE(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetEmpty());
    EXPECT_FALSE(Zawiera(Sekcja(r)->PIT36PIT37_WynikHPNKwota, "uszkodzony formularz"));
}

// Another settlement calculated on another thread meanwhile keeps the limits of the tax year.
TEST_F(MiddleClassRelief, OtherSetsKeepTheirLimitsMeanwhile) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    TZestawFormularzy* inny = TZestawFormularzy::Create(rroPodatnika);
    std::atomic<bool> koniec{false};
    std::atomic<int> zle{0}, odczyty{0};
    std::thread watek([&] {
        while (!koniec) {
            TGlobalSettings* gs = inny->GlobalSettings();
            if (gs->LimitPodatkowy(23, 2022) != Zl(12) || gs->LimitPodatkowy(27, 2022) != Zl(10800) ||
                gs->LimitPodatkowy(40, 2022) != Zl(3600))
                ++zle;
            ++odczyty;
        }
    });
    while (odczyty.load() == 0) // the reader runs before the calculations start, not only after them
        std::this_thread::yield();
    Wlacz(r);
    for (int i = 0; i < 5; ++i) {
        Przychod(r, kdPod, 80000 + i);
        Przelicz(r);
    }
    koniec = true;
    watek.join();
    inny->Free();
    EXPECT_EQ(Sekcja(r)->LiczbaUruchomienHPN(), 6);
    EXPECT_GT(odczyty.load(), 0);
    EXPECT_EQ(zle.load(), 0);
}

// Inside a copy the income boxes deduct each person's relief (PIT-37 after deductions, PIT-36 per person).
TEST_F(MiddleClassRelief, IncomeBoxesDeductTheReliefOnlyInACopy) {
    for (bool pit36 : {false, true}) {
        SCOPED_TRACE(pit36 ? "PIT-36" : "PIT-37");
        TPITSkala* r = Zeznanie(rroMalzonkowRazem, pit36);
        Przychod(r, kdPod, 80000);
        Przychod(r, kdMal, 60000);
        kit::WpiszRecznie(Kalk(r, kdPod)->UlgaDlaKlasySredniej, 1000);
        kit::WpiszRecznie(Kalk(r, kdMal)->UlgaDlaKlasySredniej, 500);
        Przelicz(r);
        TPFKwotowe* po1 = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_DochodPoOdliczeniach;
        TPFKwotowe* po2 = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdMal)->PIT36PIT37_DochodPoOdliczeniach;
        const Currency przed1 = po1->GetValue(), przed2 = pit36 ? po2->GetValue() : Currency();
        auto* z = r->GetContextClass<TZestawFormularzy>();
        z->Mirror_Kalkulator_HPN = true;
        r->InvalidateBranch();
        Przelicz(r);
        if (pit36) {
            EXPECT_EQ(po1->GetValue(), przed1 - Zl(1000));
            EXPECT_EQ(po2->GetValue(), przed2 - Zl(500));
            EXPECT_EQ(r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(kdMal)
                          ->PIT36_DochodPoOdliczenCzesc->GetValue(),
                      przed2 - Zl(500));
        } else {
            EXPECT_EQ(po1->GetValue(), przed1 - Zl(1500));
        }
    }
}

// The caller's switch: one calculation with the calculator on, then the choice back on Nie.
TEST_F(MiddleClassRelief, SetKalkulatorHPNRunsOnceAndSwitchesBack) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    Przychod(r, kdPod, 80000);
    Przelicz(r);
    r->SetKalkulatorHPN(true);
    // The data-transfer view then keeps the set in calculator mode, so the results stay to be read.
    r->GetContextClass<TZestawFormularzy>()->Mirror_Kalkulator_HPN = true;
    EXPECT_EQ(Sekcja(r)->LiczbaUruchomienHPN(), 1);
    EXPECT_TRUE(Sekcja(r)->PIT36PIT37_CzyProgrObliczHPN->Nie->GetValue());
    EXPECT_EQ(Sekcja(r)->PIT36PIT37_WynikHPNKwota->GetValue(), Zl(7722));
    EXPECT_EQ(Opis(r), QStringLiteral("Nie przysługuje zwrot różnicy podatku"));
}

// A copy of the set calculated without the calculator's limits and reliefs gives the real tax due.
TEST_F(MiddleClassRelief, PlainCopyGivesTheRealTax) {
    for (bool pit36 : {false, true}) {
        TPITSkala* r = Zeznanie(rroMalzonkowRazem, pit36);
        Przychod(r, kdPod, 95000);
        Przychod(r, kdMal, 30000);
        if (pit36) {
            kit::WpiszRecznie(r->DochodyDG->GetDochody(kdPod)->PIT36_PrzychDG, 50000);
            kit::WpiszRecznie(r->DochodyDG->GetDochody(kdPod)->PIT36_KosztyDG, 20000);
        }
        Przelicz(r);
        auto* z = r->GetContextClass<TZestawFormularzy>();
        pugi::xml_document doc;
        z->SaveToDocument(doc);
        TZestawFormularzy* kopia = TZestawFormularzy::Create(z->_RodzajRozliczenia());
        kopia->LoadFromNode(doc.document_element(), 0);
        kopia->GlobalSettings()->PerformCalculations();
        auto* k = dynamic_cast<TPITSkala*>(kopia->FormAt(0));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(Sekcja(k)->PIT36PIT37_PodatekNalezny->GetValue(),
                  Sekcja(r)->PIT36PIT37_PodatekNalezny->GetValue());
        EXPECT_GT(Sekcja(r)->PIT36PIT37_PodatekNalezny->GetValue(), Currency());
        kopia->Free();
    }
}

} // namespace road_tax_hpn_test
