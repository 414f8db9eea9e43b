// The set's two generators: the art. 27g relief through the in-memory copy, the PIT/D information and
// housing reliefs, the payment orders and the settlement-kind checks.

#include "taxpayers_fixture.h"

#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pit36-37/road_ident_office.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_mirror.h"
#include "calc/y2022/pito/pito_rows.h"
#include "calc/y2022/taxpayers/generator_boxes.h"
#include "test_kit.h"

#include <cmath>

namespace generators_test {

using namespace ttax;
using Ex2022::uPodatnicy::PierwszyTypu;

// Builds small sets of returns, runs the calculation over them and checks what it writes into
// reliefs, payment orders and annex counts, and which findings it leaves. A test types amounts,
// locks those the program would otherwise work out, and then runs either a plain pass or Sprawdz,
// which also turns on the check-all mode that many findings need. Results are read back with Kw
// for amounts and with Ma, Waga or WagaW for findings. Boxes without a handy member are looked up
// by class name, so a renamed box class shows up at run time. The abolition relief tests also
// watch a counter of copies, to prove that the relief came from a calculated copy.
Currency Kw(TPFKwotowe* p) {
    // An empty box reads as a default Currency, the same as a box holding 0. Where the difference
    // matters the tests ask GetEmpty as well.
    return p->GetEmpty() ? Currency() : p->GetValue();
}

// Helpers shared by the tests below. They hold no state: each works on the set, annex or node
// passed to it, so one test can use several sets.
class Generators : public Taxpayers {
protected:
    // Calculation and check pass of the whole set in check-all mode.
    static void Sprawdz(TZestawFormularzy* z) {
        // The mode has to be on before the pass, because the findings are made during it. It is
        // not switched back here.
        z->GlobalSettings()->SetCheckAllErrors(true);
        // Without this a second call on a set with no edits in between could find nothing to
        // calculate.
        z->InvalidateBranch();
        z->GlobalSettings()->PerformCalculations();
    }
    static TPITO* PITO(TFormNode* pLista) {
        // The cast gives null when the list does not hold PIT/O annexes.
        return dynamic_cast<TPITO*>(static_cast<TFormulDataList*>(pLista)->AddItem());
    }
    // A template because the PIT/ZG lists of a PIT-36 and a PIT-36L are passed in with their own
    // types; the list needs just an AddPITZG.
    template <class TLista> static TPITZG* ZG(TLista* l, const QString& pKraj) {
        auto* zg = dynamic_cast<TPITZG*>(l->AddPITZG());
        zg->Panstwo->SetValue(pKraj);
        return zg;
    }
    static TPITO_ppSposobObliczeniaUlgaArt27g* Metoda(TPITO* o) {
        return static_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(o->PITO_ppSposobObliczeniaUlgaArt27g);
    }
    // The method as the user picks it on the copy of the annex's own person (the annex-level box follows).
    static void Wybierz(TPITO* o, int pOpcja) {
        // Option 0 leaves the relief to the program, option 1 to the user. The person's copy is
        // ticked first and the annex-level box second, so both hold the same option when the next
        // pass starts.
        Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod->GetItems(pOpcja)->Check();
        Metoda(o)->GetItems(pOpcja)->Check();
    }
    // Positions count from 1; the tests with one taxpayer use position 1.
    static TPITO_UlgaArt27g* Wiersz(TPITO* o, int pPozycja) { return UlgaArt27gPozycji(o, pPozycja); }
    // A finding on a node; a choice carries its findings on its options.
    static bool Ma(TFormNode* n, const QString& pFragment) { return WagaW(n, pFragment) >= 0; }
    // Gives the weight of the finding, or -1 when there is none. A finding on the node itself
    // wins; for a choice the first option is asked next.
    static int WagaW(TFormNode* n, const QString& pFragment) {
        const int w = Waga(n, pFragment);
        if (w >= 0 || !dynamic_cast<TPFEnum*>(n)) return w;
        // A choice without options has nowhere to carry a finding, so it counts as having none.
        return n->ChildCount() > 0 ? Waga(n->GetChilds(0), pFragment) : -1;
    }
    // A joint PIT-36 of spouses taxed together.
    TPITSkala* WspolnyPIT36(TZestawFormularzy* z) {
        // The third argument asks for a PIT-36; without it Skala gives a PIT-37, as the payment
        // order test for that form shows.
        TPITSkala* r = Skala(z, kdPod, true);
        r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        return r;
    }
    // A PIT-36L with a business revenue of 50,000 zł at home and 10,000 zł in the country (PIT/B and one
    // PIT/ZG), contributions of 3,000 zł and a PIT/O that leaves the relief to the program: without the
    // foreign revenue the tax falls by 19 % of it, 1,900 zł.
    TPIT36L* PIT36L(TZestawFormularzy* z, const QString& pKraj, TPITO** pPITO) {
        auto* l = Dodaj<TPIT36L>(z, "TPIT36L", kdPod);
        // The revenue is entered on the PIT/B, so the return works its tax out from the annex and
        // not from a typed total.
        auto* b = dynamic_cast<TPITB*>(l->PIT36L_RycoB->AddItem());
        TPITB_PrzychDG* przychod = b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG;
        przychod->PITB_ppKrajPrzychDG->SetValue(Zl(50000));
        przychod->PITB_ppZagrPrzychDG->SetValue(Zl(10000));
        // The country is named here and again on the PIT/ZG below; both get the same text, odd
        // spellings included.
        przychod->PITB_ppZagrKraj->SetValue(pKraj);
        l->PIT36L_pp1SkladkiZUS->SetValue(Zl(3000));
        TPFKwotowe* zagranica = ZG(l->PIT36L_RycoZG, pKraj)->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin;
        zagranica->SetValue(Zl(10000));
        // The foreign revenue on the PIT/ZG is locked as typed, so it stays at the 10,000 zł
        // entered on the PIT/B.
        zagranica->SetCalcLockByUser(true);
        *pPITO = PITO(l->PIT36L_RycoO);
        Wybierz(*pPITO, 0);
        return l;
    }
};

// Follows one relief through three ceilings in turn: the statutory limit, the contributions left
// in the copy, and the tax left by earlier rows.
TEST_F(Generators, Pit36lReliefComesFromTheCopyWithinTheLimitAndTheTaxLeft) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITO* o = nullptr;
    TPIT36L* l = PIT36L(z, QStringLiteral("Niemcy"), &o);
    // The counter is read before the pass, since only its growth says something; its starting
    // value depends on what ran earlier.
    const int kopie = LiczbaKopiiUlgiAbolicyjnej();
    Sprawdz(z);
    // 50,000 + 10,000 - 3,000 = 57,000 zł, and 19 % of that is 10,830 zł.
    EXPECT_EQ(Kw(l->PIT36L_Podatek), Zl(10830));
    TPITO_UlgaArt27g* w = Wiersz(o, 1);
    // The copy drops the 10,000 zł: 19 % of 47,000 zł is 8,930 zł, and 10,830 - 8,930 = 1,900 zł.
    EXPECT_EQ(Kw(w->PITO_pp1UlgaArt27gPrzedLimitem), Zl(1900));
    // The amount before the limit stays visible in its own box, while this one is cut to 1,360 zł
    // and carries a note about the cut.
    EXPECT_EQ(Kw(w->PITO_pp1UlgaArt27g), Zl(1360));
    EXPECT_TRUE(
        Ma(w->PITO_pp1UlgaArt27g, QStringLiteral("ograniczono do wysokości limitu wynikającego z art. 27g")));
    EXPECT_EQ(Kw(w), Zl(1360));
    // Growth is tested and not an exact number, so a pass may build more than one copy.
    EXPECT_GT(LiczbaKopiiUlgiAbolicyjnej(), kopie);
    // Contributions paid in the relief countries above those of the return.
    w->PITO_ppSkladkSpolecznDotUlgArt27g->SetValue(Zl(3500));
    Sprawdz(z);
    // 3,500 zł is more than the 3,000 zł of contributions on the return.
    EXPECT_TRUE(Ma(w->PITO_ppSkladkSpolecznDotUlgArt27g, QStringLiteral("przekracza kwotę z poz.")));
    // The copy's contributions become 0, not below: its tax is 19 % of 50,000 zł, 9,500 zł.
    EXPECT_EQ(Kw(w->PITO_pp1UlgaArt27gPrzedLimitem), Zl(1330));
    // Row 1 leaves 830 zł of the tax: the row keeps that, and the correction names the earlier rows.
    auto* w1 = static_cast<Ex2022::PITOClasses::TWierszPITO*>(
        o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaZaWyszkolenieUczniow);
    // An earlier row of the tax deductions takes 10,000 zł of the 10,830 zł tax.
    w1->Wpis->SetValue(Zl(10000));
    Sprawdz(z);
    // The smallest of the three ceilings wins: 1,330 zł before the limit, 1,360 zł as the limit,
    // 830 zł of tax left.
    EXPECT_EQ(Kw(w), Zl(830));
    EXPECT_TRUE(Ma(w->PITO_pp1UlgaArt27g, QStringLiteral("z tytułu ulgi abolicyjnej")));
}

// Income from a harmful country earns no relief, so the copy keeps it, its tax equals that of the
// return and the difference is 0. The three spellings check that neither a blank at the end nor a
// small first letter gets round the country list.
TEST_F(Generators, HarmfulCountriesStayInTheCopyAlsoWithATrailingBlank) {
    for (const char* kraj : {"Andora", "Andora ", "andora"}) {
        SCOPED_TRACE(kraj);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITO* o = nullptr;
        PIT36L(z, QString::fromLatin1(kraj), &o);
        PrzeliczPrzelacznikUstawien(z, false);
        // Kw gives the same for an empty box and for 0, so either result passes.
        EXPECT_EQ(Kw(Wiersz(o, 1)->PITO_pp1UlgaArt27gPrzedLimitem), Currency());
    }
    // The list lookup is also asked directly, so a failure tells whether the blank is lost there
    // or on the way from the annex.
    EXPECT_TRUE(IsPanstwoSzkodliwa(QStringLiteral("Andora "), 2022));
}

// When the copy cannot be calculated the relief has to be empty with a high-weight finding, not a
// 0 that looks like a real result.
TEST_F(Generators, AFailedCopyGivesNoReliefAndTellsTheUser) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITO* o = nullptr;
    PIT36L(z, QStringLiteral("Niemcy"), &o);
    // The failure switch is a free function and not a setting of this set, so it is turned off
    // right after the one pass that needs it, before any expectation is checked.
    UstawAwarieKopiiUlgiAbolicyjnej(true);
    Sprawdz(z);
    UstawAwarieKopiiUlgiAbolicyjnej(false);
    TPITO_UlgaArt27g* w = Wiersz(o, 1);
    // GetEmpty is asked here because Kw would turn an empty box into 0 and hide the difference.
    EXPECT_TRUE(w->PITO_pp1UlgaArt27gPrzedLimitem->GetEmpty());
    EXPECT_TRUE(w->GetEmpty());
    // The finding belongs to the person's copy of the method choice, which is why it is read with
    // WagaW and not from the amount.
    EXPECT_EQ(WagaW(Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod,
                    QStringLiteral("Nie udało się obliczyć ulgi abolicyjnej")),
              errHigh);
    // The next run that succeeds clears it.
    z->InvalidateBranch();
    Sprawdz(z);
    // The full 1,900 zł returns on the same set, so the failed run left nothing behind that blocks
    // the next copy.
    EXPECT_EQ(Kw(w->PITO_pp1UlgaArt27gPrzedLimitem), Zl(1900));
    EXPECT_FALSE(Ma(Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod, QStringLiteral("Nie udało się")));
}

// The same PIT/O is taken through both methods. With the program's method a PIT-28 yields a
// finding and no way to compute; with the user's method the typed 700 zł survives the pass.
TEST_F(Generators, ReliefByTheUserIsKeptAndPit28ReportsThatItCannotCompute) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPIT28* p = PIT28(z);
    TPITO* o = PITO(p->PIT28_RycoO);
    Wybierz(o, 0);
    Sprawdz(z);
    EXPECT_TRUE(Ma(Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod,
                   QStringLiteral("W zestawie PIT/O z PIT-28 program nie jest w stanie")));
    Wybierz(o, 1);
    Wiersz(o, 1)->PITO_pp1UlgaArt27g->SetValue(Zl(700));
    Sprawdz(z);
    EXPECT_EQ(Kw(Wiersz(o, 1)->PITO_pp1UlgaArt27g), Zl(700));
    // A result field belongs to the program. With the user's method the box has to stay open for
    // typing.
    EXPECT_FALSE(Wiersz(o, 1)->PITO_pp1UlgaArt27g->GetIsResultField());
}

TEST_F(Generators, Pit37WithTheProgramsMethodAndNoPitZgAsksForAPit36) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    // Without the third argument this is a PIT-37, and no PIT/ZG is attached to the set.
    TPITSkala* r = Skala(z, kdPod);
    TPITO* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
    Wybierz(o, 0);
    Sprawdz(z);
    EXPECT_TRUE(Ma(Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod,
                   QStringLiteral("należy zmienić rodzaj formularza na PIT-36")));
}

// Checks the copy with a joint return: both spouses get a relief box of their own, and a repeated
// pass gives the same amounts.
TEST_F(Generators, JointPit36WithPitZgOfBothSpousesBuildsTheCopyAndWritesBothReliefs) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = WspolnyPIT36(z);
    for (TKogoDane k : {kdPod, kdMal}) {
        TPITZG* zg = ZG(r->RycoZG->RycoZGOsoby(k), QStringLiteral("Niemcy"));
        // After costs of 1,000 zł the taxpayer has 89,000 zł of foreign income and the spouse
        // 29,000 zł, with 9,000 zł and 3,000 zł of tax paid abroad.
        zg->PIT36->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG->SetValue(Zl(k == kdPod ? 90000 : 30000));
        zg->PIT36->DG->PITZG_BDochodDG->PITZG_ppBKosztyDG->SetValue(Zl(1000));
        zg->PIT36->DG->PITZG_BPodatekDG->SetValue(Zl(k == kdPod ? 9000 : 3000));
    }
    TPITO* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
    Wybierz(o, 0);
    const int kopie = LiczbaKopiiUlgiAbolicyjnej();
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_GT(LiczbaKopiiUlgiAbolicyjnej(), kopie);
    // The rows are looked up by person here and not by position, as the annex serves both spouses.
    const Currency pod = Kw(UlgaArt27gOsoby(o, kdPod)->PITO_pp1UlgaArt27gPrzedLimitem);
    const Currency mal = Kw(UlgaArt27gOsoby(o, kdMal)->PITO_pp1UlgaArt27gPrzedLimitem);
    // Needed beside the comparison below, which an empty box read as 0 could satisfy.
    EXPECT_FALSE(UlgaArt27gOsoby(o, kdPod)->PITO_pp1UlgaArt27gPrzedLimitem->GetEmpty());
    // The taxpayer has the larger foreign income, so the taxpayer's part may not be the smaller
    // one. The exact split is checked in the next test.
    EXPECT_GE(pod, mal);
    // The copy is freed and the set is unchanged by it: a second pass gives the same relief.
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Kw(UlgaArt27gOsoby(o, kdPod)->PITO_pp1UlgaArt27gPrzedLimitem), pod);
    EXPECT_EQ(Kw(UlgaArt27gOsoby(o, kdMal)->PITO_pp1UlgaArt27gPrzedLimitem), mal);
}

// Proves that the two parts add up to the whole relief and that the taxpayer's part follows the
// share of foreign income, rounded in a fixed way.
TEST_F(Generators, JointPit36ReliefIsSplitByTheSpousesForeignIncomeShares) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = WspolnyPIT36(z);
    // Employment abroad by the proportional method only, no tax paid there: the copy exempts it with
    // progression and keeps no tax, so the whole tax is the relief to split.
    for (TKogoDane k : {kdPod, kdMal}) {
        // Revenue of 100,000 zł for the taxpayer and 50,000 zł for the spouse, so the shares
        // differ and swapped persons would show.
        TPITZG* zg = ZG(r->RycoZG->RycoZGOsoby(k), QStringLiteral("Niemcy"));
        zg->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->PrzychSP->SetValue(
            Zl(k == kdPod ? 100000 : 50000));
    }
    TPITO* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
    Wybierz(o, 0);
    // Both persons leave their foreign income to the program.
    using namespace Ex2022::uPodatnicy;
    // Two choices are ticked for both persons, one for the income and one for the tax paid abroad.
    // The pairs hold the class name of the choice and of the option inside it.
    for (TKogoDane k : {kdPod, kdMal})
        for (auto [wybor, opcja] :
             {std::pair{"TPIT36_ppDochodyOsiagnieteZaGranica", "TDochodyOsiagnieteZaGranicaPrzezProgram"},
              {"TPIT36_pp1aPodatekZaplaconyZaGranica",
               "TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram"}})
            Opcja(Wybor(r->ObliczeniePodatkuMalzonkow->OsobaBezwzgledna(k), wybor), opcja)->Check();
    PrzeliczPrzelacznikUstawien(z, false);
    // The incomes are read back after the pass, so the expected share rests on what the return
    // worked out and not on the typed revenue.
    auto dochod = [&](TKogoDane k) {
        return Kw(Kwotowe(r->ObliczeniePodatkuMalzonkow->OsobaBezwzgledna(k),
                          "TPIT36_ZagranicaDochodSPMetProporcjon"));
    };
    const Currency u = dochod(kdPod), zm = dochod(kdMal);
    // Both incomes must be above 0: their sum is the divisor of the share below, and a 0 on one
    // side would leave nothing to split.
    ASSERT_GT(u, Currency());
    ASSERT_GT(zm, Currency());
    const Currency d = Kw(r->ObliczeniePodatku->PIT36_Podatek);
    ASSERT_GT(d, Currency());
    const Currency pod = Kw(UlgaArt27gOsoby(o, kdPod)->PITO_pp1UlgaArt27gPrzedLimitem);
    const Currency mal = Kw(UlgaArt27gOsoby(o, kdMal)->PITO_pp1UlgaArt27gPrzedLimitem);
    // The parts must meet the whole tax to the grosz, which two separately rounded parts might
    // miss.
    EXPECT_EQ(pod + mal, d);
    // The taxpayer's share to four decimals, of the whole difference.
    const long double udzial = std::round(u.ToLongDouble() / (u + zm).ToLongDouble() * 10000) / 10000;
    // The product is rounded to whole grosze. With incomes of 100,000 and 50,000 zł the share
    // would be 0.6667, and of a tax of 10,000 zł the taxpayer would get 6,667 zł and the spouse
    // the remaining 3,333 zł.
    EXPECT_EQ(pod, Currency::FromDouble(std::round(d.ToLongDouble() * udzial * 100) / 100));
    EXPECT_GT(mal, Currency());
}

// ---------------------------------------------------------------- payment orders

TEST_F(Generators, PaymentOrderTakesTheAmountSymbolOfficeAndAddress) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPIT28* p = PIT28(z);
    auto* u = p->USPWy->AddUSPW();
    using namespace Ex2022::UPITClasses;
    // One address and the recipient text expected from it; the house number, flat, postcode and
    // locality are the same in the three cases.
    struct TAdresCase {
        const char* Ulica;
        const char* Kraj;
        const char* Tekst;
    };
    // Without a street the locality stands before the house number. A street gets "ul." in front,
    // and a country other than POLSKA is put between the name and the street.
    const TAdresCase przypadki[] = {
        {"", "POLSKA", "Kowal Jan, Wola 5/2, 00-001 Wola"},
        {"Polna", "POLSKA", "Kowal Jan, ul. Polna 5/2, 00-001 Wola"},
        {"Polna", "NIEMCY", "Kowal Jan, NIEMCY, ul. Polna 5/2, 00-001 Wola"},
    };
    PierwszyTypu<TNazwisko>(p)->SetValue(QStringLiteral("Kowal"));
    PierwszyTypu<TPierwszeImie>(p)->SetValue(QStringLiteral("Jan"));
    // The cases run on the same return and order, so the text must follow later edits too. The
    // street is typed each time, also when empty, so that none is left from the case before.
    for (const TAdresCase& c : przypadki) {
        SCOPED_TRACE(c.Tekst);
        // The address block resets its parts when the country or the locality changes: typed in that order.
        PierwszyTypu<TKraj>(p)->SetValue(QString::fromLatin1(c.Kraj));
        // The pass lets the reset caused by the country happen before the locality is typed;
        // otherwise it could wipe the parts entered after it.
        PrzeliczPrzelacznikUstawien(z, false);
        PierwszyTypu<TMiejscowosc>(p)->SetValue(QStringLiteral("Wola"));
        PrzeliczPrzelacznikUstawien(z, false);
        PierwszyTypu<TUlica>(p)->SetValue(QString::fromLatin1(c.Ulica));
        PierwszyTypu<TNrDomu>(p)->SetValue(QStringLiteral("5"));
        PierwszyTypu<TNrLokalu>(p)->SetValue(QStringLiteral("2"));
        PierwszyTypu<TKodPocztowy>(p)->SetValue(QStringLiteral("00-001"));
        PrzeliczPrzelacznikUstawien(z, false);
        EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_Nazwa1")->GetValue().toStdString(), c.Tekst);
    }
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_US1")->GetValue(),
              QStringLiteral("URZĄD SKARBOWY CENTRUM ROZLICZENIOWE"));
    // The form symbol is compared with the caption of the return and not with a fixed text.
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_SymbolFormularza")->GetValue(), p->GetCaption());
    // An identifier that is neither a NIP nor a PESEL is copied without a type.
    PierwszyTypu<TNumerIdentyfikacyjny>(p)->SetValue(QStringLiteral("12345"));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_Identyfikator")->GetValue(), QStringLiteral("12345"));
    EXPECT_TRUE(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_TypIdentyfikatora")->GetValue().isEmpty());
    // A PESEL gets the type P, so the type box has to change together with the identifier.
    PierwszyTypu<TNumerIdentyfikacyjny>(p)->SetValue(QStringLiteral("44051401458"));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_TypIdentyfikatora")->GetValue(), QStringLiteral("P"));
}

// The order takes the amount to pay less the refund and stops at 0: 100 - 150 gives 0 zł, 100 - 40
// gives 60 zł.
TEST_F(Generators, Pit37PaymentOrderReadsZeroWhenTheRefundExceedsTheAmountToPay) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Skala(z, kdPod);
    auto* u = r->USPWy->AddUSPW();
    auto* doZaplaty = Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_KwotaDoZaplaty");
    auto* zwrot = Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_LacznaKwZwrotu");
    // Both boxes are results of the return, so they are locked to keep the typed amounts through
    // the passes.
    for (TPFKwotowe* b : {doZaplaty, zwrot})
        b->SetCalcLockByUser(true);
    doZaplaty->SetValue(Zl(100));
    zwrot->SetValue(Zl(150));
    PrzeliczPrzelacznikUstawien(z, false);
    auto* kwota = Ex2022::uPodatnicy::Kwotowe(u, "TUSPW_Kwota");
    // The order must show a real 0 here. Kw alone would accept an empty box as well.
    EXPECT_FALSE(kwota->GetEmpty());
    EXPECT_EQ(Kw(kwota), Currency());
    zwrot->SetValue(Zl(40));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Kw(kwota), Zl(60));
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_SymbolFormularza")->GetValue(),
              QStringLiteral("PIT-37"));
}

// A PIT/BR amount treated as an overpayment is not on the order; a refund to the office is, and both are
// told on the order's amount in check-all mode.
TEST_F(Generators, PitBrAmountsAreToldOnThePit36PaymentOrder) {
    // The PIT/BR box that is filled and a fragment of the finding it must cause on the order.
    struct TCase {
        const char* Pole;
        const char* Fragment;
    };
    const TCase przypadki[] = {
        {"TPITBR_KwArt26eaUst1I2", "program nie uwzględnił tej kwoty na przelewie podatkowym"},
        {"TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a", "upewnij się w swoim urzędzie skarbowym"},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(c.Pole);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Skala(z, kdPod, true);
        auto* u = r->USPWy->AddUSPW();
        // A PIT/BR follows a PIT/B.
        ASSERT_NE(
            static_cast<TFormulDataList*>(static_cast<TFormNode*>(r->RycoB->RycoBOsoby(kdPod)))->AddItem(),
            nullptr);
        // The list is first taken as a plain node and then as a data list, to reach the general
        // AddItem, which returns the new annex as a node.
        TFormNode* br =
            static_cast<TFormulDataList*>(static_cast<TFormNode*>(r->RycoBR->RycoBROsoby(kdPod)))->AddItem();
        ASSERT_NE(br, nullptr);
        TPFKwotowe* kwotaBR = Ex2022::uPodatnicy::Kwotowe(br, c.Pole);
        ASSERT_NE(kwotaBR, nullptr);
        kwotaBR->SetValue(Zl(700));
        kwotaBR->SetCalcLockByUser(true);
        auto* kwota = Ex2022::uPodatnicy::Kwotowe(u, "TUSPW_Kwota");
        PrzeliczPrzelacznikUstawien(z, false);
        // After a plain pass the order carries no such finding; it appears in check-all mode.
        EXPECT_EQ(Waga(kwota, QString::fromUtf8(c.Fragment)), -1);
        Sprawdz(z);
        EXPECT_EQ(Waga(kwota, QString::fromUtf8(c.Fragment)), errLow)
            << Teksty(kwota).join('|').toStdString();
        // This general note is expected for both boxes, beside the one that belongs to the filled
        // box.
        EXPECT_EQ(Waga(kwota,
                       QStringLiteral("Uwaga: na PIT/BR podatnika załączonym do PIT-36 podano kwotę w poz.")),
                  errLow);
    }
}

// Walks the recipient line through three stages: no name, a name without an address, and an
// address borrowed from another return of the set.
TEST_F(Generators, Pit36lPaymentOrderWithoutAnAddressFormHasTheNameOnly) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITO* o = nullptr;
    TPIT36L* l = PIT36L(z, QStringLiteral("Andora"), &o);
    auto* u = l->USPWy->AddUSPW();
    using namespace Ex2022::UPITClasses;
    PrzeliczPrzelacznikUstawien(z, false);
    // Without a name the line is empty and does not consist of bare separators.
    EXPECT_TRUE(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_Nazwa1")->GetValue().isEmpty());
    // The return's own name without another form that gives an address.
    PierwszyTypu<TNazwisko>(l)->SetValue(QStringLiteral("Kowal"));
    PierwszyTypu<TPierwszeImie>(l)->SetValue(QStringLiteral("Jan"));
    PrzeliczPrzelacznikUstawien(z, false);
    // The separator after the name stays even though no address follows.
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_Nazwa1")->GetValue().toStdString(), "Kowal Jan, ");
    TPIT28* p = PIT28(z);
    PierwszyTypu<TMiejscowosc>(p)->SetValue(QStringLiteral("Wola"));
    // The locality goes through a pass before the house number is typed, as a change of locality
    // resets the other parts of the address.
    PrzeliczPrzelacznikUstawien(z, false);
    PierwszyTypu<TNrDomu>(p)->SetValue(QStringLiteral("5"));
    PierwszyTypu<TNazwisko>(p)->SetValue(QStringLiteral("Kowal"));
    PierwszyTypu<TPierwszeImie>(p)->SetValue(QStringLiteral("Jan"));
    PrzeliczPrzelacznikUstawien(z, false);
    // The PIT-28 now gives the address. It has no street, flat or postcode, so the locality serves
    // twice and neither a slash nor a code is printed.
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(u, "TUSPW_Nazwa1")->GetValue().toStdString(),
              "Kowal Jan, Wola 5, Wola");
}

// A PIT-16A beside a PIT-28: only rent revenue may stand there; an attached PIT-28/B is other revenue.
TEST_F(Generators, Pit16aBesideAPit28WithOtherRevenueIsReported) {
    const QString tekst =
        QStringLiteral("Dla podatnika załączono PIT-16A i jednocześnie na PIT-28 wykazano inne przychody");
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPIT28* p = PIT28(z);
    Dodaj(z, "TPIT16A", kdPod);
    Sprawdz(z);
    // A PIT-28 with nothing filled in may stand beside a PIT-16A.
    EXPECT_EQ(Waga(z, tekst), -1);
    // The annex is added without an amount, so its presence alone counts as other revenue.
    static_cast<TFormulDataList*>(static_cast<TFormNode*>(p->PIT28_Ryco28B))->AddItem();
    Sprawdz(z);
    EXPECT_EQ(Waga(z, tekst), errHigh);
}

// Every box the check reads, typed alone beside the private rental the PIT-16A allows.
TEST_F(Generators, Pit16aBesideTypedRevenueBoxesOfAPit28IsReported) {
    const QString tekst =
        QStringLiteral("Dla podatnika załączono PIT-16A i jednocześnie na PIT-28 wykazano inne przychody");
    // The empty name is the control case, with the rent alone; each of the others adds one box to
    // it.
    for (const char* pole :
         {"", "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152", "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153",
          "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154", "TPIT28_OgolemPrzychodDG", "TPIT28_OgolemPrzychodSP",
          "TPIT28_OgolemPrzychodSprzedProdRosliZwierz", "TPIT28_Art17PrzychodyOgolem"}) {
        SCOPED_TRACE(pole);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPIT28* p = PIT28(z);
        Dodaj(z, "TPIT16A", kdPod);
        // The rent is typed in every case, so the control case proves that it causes no finding by
        // itself.
        p->PIT28_pp1PrzychNajem85Polska->SetValue(Zl(20000));
        if (*pole) {
            TPFKwotowe* b = Ex2022::uPodatnicy::Kwotowe(p, pole);
            ASSERT_NE(b, nullptr);
            b->SetValue(Zl(1000));
            b->SetCalcLockByUser(true);
        }
        Sprawdz(z);
        // Without an extra box no finding is expected, which Waga reports as -1.
        EXPECT_EQ(Waga(z, tekst), *pole ? int(errHigh) : -1);
    }
}

// The PIT-36 cost limits of both parts (domestic and foreign by progression) in check-all mode.
TEST_F(Generators, CostLimitsOfAPit36) {
    // One amount typed against one limit. Pole is the box class and Kwota its amount. Bilety is
    // the cost of tickets, with 0 meaning that none is typed. A null Fragment means that no limit
    // finding may appear, and Waga is then not read.
    struct TCase {
        const char* Pole;
        double Kwota;
        const char* Opcja; // an employment option ticked, or none
        double Bilety;
        const char* Fragment;
        int Waga;
    };
    // The common beginning of the limit findings, cut before the word ending because the fragments
    // below continue it. It serves to count the findings whatever box they are about.
    const QString wstep = QStringLiteral("kwota kosztów uzyskania przychod");
    // Where a limit has two rows they lie one grosz apart: 3,000 zł passes and 3,000.01 zł is
    // reported. Ticking TZWieluSP moves that limit to 4,500 zł, and 120,000 zł works the same way
    // for the 50 % costs.
    const TCase przypadki[] = {
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", 3000.01, nullptr, 0, "u z jednego stosunku pracy przekracza",
         errLow},
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", 3000, nullptr, 0, nullptr, -1},
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", 4500.01, "TZWieluSP", 0, "u z wielu stosunków pracy przekracza",
         errHigh},
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", 4500, "TZWieluSP", 0, nullptr, -1},
        // Costs no higher than the tickets: no employment-cost check, whatever the amounts.
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", 5000, nullptr, 5000, nullptr, -1},
        {"TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw", 4500.01, nullptr, 0,
         "art. 13 pkt 7 ustawy przekracza", errHigh2},
        {"TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw", 4500.01, nullptr, 0,
         "art. 13 pkt 9 ustawy przekracza", errHigh2},
        {"TPIT36PIT37_KosztySP50Proc", 120000.01, nullptr, 0, "można zastosować 50", errLow},
        {"TPIT36PIT37_KosztySP50Proc", 120000, nullptr, 0, nullptr, -1},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.Pole << " " << c.Kwota);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Skala(z, kdPod, true);
        // ASSERT_NE leaves just the lambda when a box is missing; the test goes on, with the
        // failure recorded under the class name.
        auto wpisz = [&](const char* pKlasa, double pKwota) {
            TPFKwotowe* b = Ex2022::uPodatnicy::Kwotowe(r, pKlasa);
            ASSERT_NE(b, nullptr) << pKlasa;
            b->SetValue(Currency::FromDouble(pKwota));
            b->SetCalcLockByUser(true);
        };
        // The employment-cost boxes are told apart by the beginning of their class name.
        const bool praca = QLatin1String(c.Pole).startsWith(QLatin1String("TPIT36PIT37_ppKosztySPKwPo"));
        if (praca) {
            // The costs before the limit get the same amount as the box after the limit, so the
            // two typed boxes do not contradict each other.
            wpisz("TPIT36PIT37_ppKosztySPKw", c.Kwota);
            if (c.Bilety > 0) wpisz("TPIT36PIT37_ppKosztySPBilety", c.Bilety);
        }
        wpisz(c.Pole, c.Kwota);
        if (c.Opcja) {
            auto* o = dynamic_cast<TEnumItem*>(Ex2022::uPodatnicy::Potomek(r, c.Opcja));
            ASSERT_NE(o, nullptr);
            o->Check();
        }
        Sprawdz(z);
        const QStringList limity = Teksty(r).filter(wstep);
        if (!c.Fragment) {
            EXPECT_TRUE(limity.isEmpty()) << limity.join('|').toStdString();
            // The rows that expect silence end here, as they have no fragment to look for.
            continue;
        }
        EXPECT_EQ(Waga(r, QString::fromUtf8(c.Fragment)), c.Waga) << Teksty(r).join('|').toStdString();
        // Exactly one limit finding may appear, so an amount over one limit must not set off the
        // checks of the others.
        EXPECT_EQ(limity.size(), 1) << limity.join('|').toStdString();
    }
}

// ---------------------------------------------------------------- settlement-kind checks

TEST_F(Generators, KindChecksOfPit36lAndTheWidowCheck) {
    // Uses two separate sets: one for a single parent who also has a PIT-36L, the other for a
    // return filed jointly with a deceased spouse.
    TZestawFormularzy* z = Zestaw(rroOsobySamotnieWychowujacejDziecko);
    TPITO* o = nullptr;
    PIT36L(z, QStringLiteral("Andora"), &o);
    Sprawdz(z);
    EXPECT_EQ(
        Waga(z, QStringLiteral(
                    "Wybrano rozliczenie osoby samotnie wychowującej dziecko i jednocześnie na PIT-36L")),
        errHigh);

    TZestawFormularzy* w = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Skala(w, kdPod, true);
    // The spouse has a return of their own, although the taxpayer's PIT-36 will name the spouse as
    // deceased.
    Dodaj(w, "TPIT38", kdMal);
    PrzeliczPrzelacznikUstawien(w, false);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
    Sprawdz(w);
    EXPECT_EQ(Waga(w, QStringLiteral("w sposób przewidziany dla wdów i wdowców")), errMid);
}

// ---------------------------------------------------------------- PIT/D and housing reliefs

TEST_F(Generators, PitDCountsAndTheSpousesPit28PointsToTheTaxpayersPit36) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    // The PIT/D hangs on the taxpayer's PIT-36, while the spouse's PIT-28 has to tell where it is
    // to be found.
    TPITSkala* r = Skala(z, kdPod, true);
    using namespace Ex2022::UPITClasses;
    auto* d = r->RycoD->AddPITD();
    ASSERT_NE(d, nullptr);
    TPIT28* p = PIT28(z, kdMal);
    // The identification block is reached through an interface of the annex, so the cast has to be
    // checked before use.
    auto* i = dynamic_cast<Ex2022::IZalacznikIdentyfikacja*>(d);
    ASSERT_NE(i, nullptr);
    // The number and the name are typed in the taxpayer's block of the PIT/D, the tax office on
    // the return. The PIT-28 gathers its data from both places.
    TFormNode* blok = i->DaneIdentyfikacyjneBloku(kdPod);
    ASSERT_NE(PierwszyTypu<TNumerIdentyfikacyjny>(blok), nullptr);
    ASSERT_NE(PierwszyTypu<TNazwisko>(blok), nullptr);
    ASSERT_NE(PierwszyTypu<TPierwszeImie>(blok), nullptr);
    PierwszyTypu<TNumerIdentyfikacyjny>(blok)->SetValue(QStringLiteral("44051401458"));
    PierwszyTypu<TNazwisko>(blok)->SetValue(QStringLiteral("Kowal"));
    PierwszyTypu<TPierwszeImie>(blok)->SetValue(QStringLiteral("Jan"));
    r->UrzadSkarbowy->SetValue(QStringLiteral("Urząd Skarbowy w Woli"));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(r->PIT36PIT37_IloscPITD->GetValue(), 1);
    // With no PIT-2K attached the count is empty and not 0.
    EXPECT_TRUE(r->PIT36PIT37_IloscPIT2K->GetEmpty());
    auto* dolacza = Ex2022::uPodatnicy::Wybor(p, "TPIT28_ZalacznikPITDDolacza");
    auto* kod = Ex2022::uPodatnicy::Wybor(p, "TPIT28_KodFormularzaDlaPITD");
    ASSERT_NE(dolacza, nullptr);
    ASSERT_NE(kod, nullptr);
    // Both choices on the spouse's PIT-28 are filled by the pass; nothing was ticked there by
    // hand.
    EXPECT_EQ(dolacza->GetValue(), 1);
    EXPECT_EQ(kod->GetValue(), 1);
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(p, "TPIT28_ppNumerIDMalzonka")->GetValue(),
              QStringLiteral("44051401458"));
    // The two name boxes are joined with the surname first.
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(p, "TPIT28_ppImieNazwiskoMalzonka")->GetValue(),
              QStringLiteral("Kowal Jan"));
    EXPECT_EQ(Ex2022::uPodatnicy::Tekstowe(p, "TPIT28_ppUSMalzonka")->GetValue(),
              QStringLiteral("Urząd Skarbowy w Woli"));
    // The return's own PIT/D: its choices are released.
    EXPECT_TRUE(r->PIT36PIT37_ZalacznikPITDDolacza->GetEmpty());
}

// The counts belong to one return and follow its own lists as annexes are added and removed. An
// empty list gives an empty count, not 0.
TEST_F(Generators, PitDAndPit2KCountsFollowTheLists) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = Skala(z, kdPod);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(r->PIT36PIT37_IloscPITD->GetEmpty());
    // A return added after the first calculation is kept in step as well.
    TPITSkala* drugi = Skala(z, kdMal);
    ASSERT_NE(drugi->RycoD->AddPITD(), nullptr);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(drugi->PIT36PIT37_IloscPITD->GetValue(), 1);
    EXPECT_TRUE(drugi->PIT36PIT37_IloscPIT2K->GetEmpty());
    EXPECT_TRUE(r->PIT36PIT37_IloscPITD->GetEmpty()) << "the PIT/D is the other return's";
    ASSERT_NE(drugi->Ryco2K->AddPIT2K(), nullptr);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(drugi->PIT36PIT37_IloscPIT2K->GetValue(), 1);
    // Both lists are emptied before one pass, so the two counts must fall back together and not
    // keep their last value of 1.
    ASSERT_TRUE(drugi->Ryco2K->RemoveItem(0));
    ASSERT_TRUE(drugi->RycoD->RemoveItem(0));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(drugi->PIT36PIT37_IloscPITD->GetEmpty());
    EXPECT_TRUE(drugi->PIT36PIT37_IloscPIT2K->GetEmpty());
}

TEST_F(Generators, Pit28InterestReliefIsCappedAtTheRevenueAfterDeductions) {
    // The interest on the PIT/D, the relief expected on the return, and whether a note about the
    // cut is due.
    struct TCase {
        int Odsetki, Wynik;
        bool Info;
    };
    // The revenue after deductions is 5,000 zł. Interest of 8,000 zł is cut to it and noted; 4,000
    // zł fits and passes whole, without a note.
    for (const TCase& c : {TCase{8000, 5000, true}, TCase{4000, 4000, false}}) {
        SCOPED_TRACE(c.Odsetki);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPIT28* p = PIT28(z);
        auto* d = p->PIT28_RycoD->AddItem();
        ASSERT_NE(d, nullptr);
        auto* suma = Ex2022::uPodatnicy::Kwotowe(d, "TPITD_OdliczOdDoch_Odsetki_PIT28");
        suma->SetCalcLockByUser(true);
        suma->SetValue(Zl(c.Odsetki));
        auto* przychod = Ex2022::uPodatnicy::Kwotowe(p, "TPIT28_PrzychodPoOdliczeniach");
        // The revenue would be a result of the PIT-28, which has no revenue typed here, so it is
        // locked at the wanted cap.
        przychod->SetCalcLockByUser(true);
        przychod->SetValue(Zl(5000));
        Sprawdz(z);
        auto* ulga = Ex2022::uPodatnicy::Kwotowe(p, "TPIT28_UlgaOdsetkowa");
        EXPECT_EQ(Kw(ulga), Zl(c.Wynik));
        EXPECT_EQ(Ma(ulga, QStringLiteral("do wysokości kwoty z poz.")), c.Info);
    }
}

// A PIT-37 with its own PIT/D: filed jointly with a living spouse it takes the PIT/D's totals, alone the
// filer's own amount; the interest is capped at the income less contributions and deductions.
TEST_F(Generators, Pit37HousingReliefsFromItsPitD) {
    // The kind of settlement, the income typed, the interest expected on the return and whether
    // the note about the cap is due.
    struct TCase {
        TEnumRodzajRozliczenia Rodzaj;
        int Dochod, Odsetki;
        bool Info;
    };
    // The PIT/D has 2,000 zł in total, split into 500 zł and 1,500 zł. A joint return takes 2,000
    // zł and a single one the filer's 500 zł. With an income of 1,500 zł the joint 2,000 zł is cut
    // to 1,500 zł and noted.
    const TCase przypadki[] = {
        {rroMalzonkowRazem, 50000, 2000, false},
        {rroPodatnika, 50000, 500, false},
        {rroMalzonkowRazem, 1500, 1500, true},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(testing::Message() << int(c.Rodzaj) << " " << c.Dochod);
        TZestawFormularzy* z = Zestaw(c.Rodzaj);
        TPITSkala* r = Skala(z, kdPod);
        // Joint taxation is ticked on the return as well, to match the kind of settlement given to
        // the set.
        if (c.Rodzaj == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        auto* dochod = TbKwotaKlasy(r->RazemDochodyMalzonkow->OsobaBezwzgledna(kdPod),
                                    QStringLiteral("TPIT36PIT37_RazemDochod"));
        dochod->SetValue(Zl(c.Dochod));
        dochod->SetCalcLockByUser(true);
        TFormNode* d = static_cast<TFormulDataList*>(static_cast<TFormNode*>(r->RycoD))->AddItem();
        ASSERT_NE(d, nullptr);
        auto wpisz = [](TFormNode* pGdzie, const char* pKlasa, int pKwota) {
            TPFKwotowe* b = Ex2022::uPodatnicy::Kwotowe(pGdzie, pKlasa);
            ASSERT_NE(b, nullptr) << pKlasa;
            b->SetValue(Zl(pKwota));
            b->SetCalcLockByUser(true);
        };
        wpisz(d, "TPITD_OdliczOdDoch_Odsetki_PIT36PIT37", 2000);
        TFormNode* bloki = Ex2022::uPodatnicy::Potomek(d, "TPITD_DaneMalzonkow");
        ASSERT_NE(bloki, nullptr);
        int blok = 0;
        // The node can have other children, so person blocks are picked by type and counted
        // separately. The first block gets 500 zł, the second 1,500 zł.
        for (int i = 0; i < bloki->ChildCount(); ++i)
            if (dynamic_cast<TFormulKogoData*>(bloki->GetChilds(i)))
                wpisz(bloki->GetChilds(i), "TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37",
                      ++blok == 1 ? 500 : 1500);
        // Makes sure that both shares were typed. With one block missing, the expected amounts
        // would rest on incomplete data.
        ASSERT_EQ(blok, 2);
        Sprawdz(z);
        auto* odsetki = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_OdsetkiOdKredytu;
        EXPECT_EQ(Kw(odsetki), Zl(c.Odsetki));
        // The interest comes from the annex, so the box belongs to the program.
        EXPECT_TRUE(odsetki->GetIsResultField());
        EXPECT_EQ(Ma(odsetki, QStringLiteral("do wysokości sumy kwot z poz.")), c.Info);
    }
}

// Spouses apart, her PIT/D gives him a share of 0,00 of the interest and of the housing deductions: his
// return carries 0 from it and says nothing about an amount carried over (it said it had moved one into
// his boxes, which stayed 0); her boxes, which take her share, say where it comes from.
TEST_F(Generators, AShareOfNothingOnTheSpousesPitDIsCarriedWithoutANote) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* on = Skala(z, kdPod);
    TPITSkala* ona = Skala(z, kdMal);
    // Both spouses get an income of 50,000 zł, well above the deductions, so the cap cannot be the
    // reason for a 0.
    for (TPITSkala* r : {on, ona}) {
        auto* dochod = TbKwotaKlasy(r->RazemDochodyMalzonkow->OsobaBezwzgledna(r->GetKogoDane()),
                                    QStringLiteral("TPIT36PIT37_RazemDochod"));
        dochod->SetValue(Zl(50000));
        dochod->SetCalcLockByUser(true);
    }
    TFormNode* d = static_cast<TFormulDataList*>(static_cast<TFormNode*>(ona->RycoD))->AddItem();
    ASSERT_NE(d, nullptr);
    const auto wpisz = [](TFormNode* pGdzie, const char* pKlasa, int pKwota) {
        TPFKwotowe* b = Ex2022::uPodatnicy::Kwotowe(pGdzie, pKlasa);
        ASSERT_NE(b, nullptr) << pKlasa;
        b->SetValue(Zl(pKwota));
        b->SetCalcLockByUser(true);
    };
    wpisz(d, "TPITD_OdliczOdDoch_Odsetki_PIT36PIT37", 2000);
    wpisz(d, "TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37", 700);
    // Her own share in the first person block, his in the second.
    TFormNode* bloki = Ex2022::uPodatnicy::Potomek(d, "TPITD_DaneMalzonkow");
    ASSERT_NE(bloki, nullptr);
    int blok = 0;
    for (int i = 0; i < bloki->ChildCount(); ++i)
        if (dynamic_cast<TFormulKogoData*>(bloki->GetChilds(i))) {
            // The first block receives the whole 2,000 zł and 700 zł, the second an explicit 0. A
            // typed 0 differs from an empty box, and it is the case under test.
            const bool jej = ++blok == 1;
            wpisz(bloki->GetChilds(i), "TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37", jej ? 2000 : 0);
            wpisz(bloki->GetChilds(i), "TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37", jej ? 700 : 0);
        }
    ASSERT_EQ(blok, 2);
    Sprawdz(z);
    // The return, the interest and the housing deductions expected on it.
    for (const auto& [r, odsetki, mieszkaniowe] : {std::tuple{on, 0, 0}, std::tuple{ona, 2000, 700}}) {
        SCOPED_TRACE(r == on ? "his" : "hers");
        // The first column is asked for on both returns. On her own return it holds her amounts,
        // although the argument is kdPod.
        TPFKwotowe* o = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_OdsetkiOdKredytu;
        TPFKwotowe* m = Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Kw(o), Zl(odsetki));
        EXPECT_EQ(Kw(m), Zl(mieszkaniowe));
        for (TPFKwotowe* b : {o, m}) {
            // The note about the origin must be on her two boxes and on neither of his.
            EXPECT_EQ(Ma(b, QStringLiteral("Przeniesiono kwotę z załącznika PIT/D")), r == ona)
                << kit::Bledy(b).toStdString();
            EXPECT_FALSE(Ma(b, QStringLiteral("zostanie przeniesiona"))) << kit::Bledy(b).toStdString();
        }
    }
}

// A PIT/D with totals of all three kinds attached to a PIT-36 of one taxpayer: an ordinary PIT-36 takes
// them, a PIT-36S none.
TEST_F(Generators, Pit36STakesNoHousingReliefsFromItsPitD) {
    // The two runs differ in the kind of PIT-36 ticked, so a difference in the results comes from
    // that choice.
    for (bool s : {false, true}) {
        SCOPED_TRACE(s ? "PIT-36S" : "PIT-36");
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Skala(z, kdPod, true);
        (s ? static_cast<TEnumItem*>(r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S)
           : static_cast<TEnumItem*>(r->PITSkala_CzymJestemDlaPIT36->JestemPIT36))
            ->SetValue(true);
        // An income of 50,000 zł leaves room for the deductions, so empty boxes on the PIT-36S
        // cannot be put down to a lack of income.
        auto* dochod = TbKwotaKlasy(r, QStringLiteral("TPIT36_DochodPoOdliczenCzesc"));
        ASSERT_NE(dochod, nullptr);
        dochod->SetValue(Zl(50000));
        dochod->SetCalcLockByUser(true);
        TFormNode* d = static_cast<TFormulDataList*>(static_cast<TFormNode*>(r->RycoD))->AddItem();
        ASSERT_NE(d, nullptr);
        // Interest, acquired rights and the deduction from tax get three different amounts, so a
        // total carried to the wrong box shows.
        for (auto [klasa, kwota] : {std::pair{"TPITD_OdliczOdDoch_Odsetki_PIT36PIT37", 2000},
                                    std::pair{"TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37", 700},
                                    std::pair{"TPITD_OdliczOdPod_PIT36PIT37", 300}}) {
            TPFKwotowe* b = Ex2022::uPodatnicy::Kwotowe(d, klasa);
            ASSERT_NE(b, nullptr) << klasa;
            b->SetValue(Zl(kwota));
            b->SetCalcLockByUser(true);
        }
        Sprawdz(z);
        auto* kolumna = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod);
        TPFKwotowe* mieszkaniowe =
            Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu");
        ASSERT_NE(mieszkaniowe, nullptr);
        TPFKwotowe* podatkowe = Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku");
        ASSERT_NE(podatkowe, nullptr);
        // For a PIT-36S the boxes must be empty, not 0, so GetEmpty is asked and not Kw.
        if (s) {
            EXPECT_TRUE(kolumna->PIT36PIT37_OdsetkiOdKredytu->GetEmpty());
            EXPECT_TRUE(mieszkaniowe->GetEmpty());
            EXPECT_TRUE(podatkowe->GetEmpty());
        } else {
            EXPECT_EQ(Kw(kolumna->PIT36PIT37_OdsetkiOdKredytu), Zl(2000));
            EXPECT_EQ(Kw(mieszkaniowe), Zl(700));
            EXPECT_EQ(Kw(podatkowe), Zl(300));
        }
    }
}

// With a PIT/D anywhere in the set the income deductions of a PIT-36/37 come from the annex only: typed ones
// go, even with no route from that PIT/D to the return; the deduction from tax typed stays.
TEST_F(Generators, TypedHousingIncomeDeductionsGoWhileAPitDExists) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = Skala(z, kdPod);
    TPIT28* p = PIT28(z, kdMal);
    // The PIT/D is attached to the spouse's PIT-28 and left blank, so it has nothing to give to
    // the taxpayer's PIT-37.
    ASSERT_NE(p->PIT28_RycoD->AddItem(), nullptr);
    auto* kolumna = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod);
    TPFKwotowe* mieszkaniowe = Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu");
    ASSERT_NE(mieszkaniowe, nullptr);
    // These amounts are typed without a lock, as the test is about what the pass does with them.
    kolumna->PIT36PIT37_OdsetkiOdKredytu->SetValue(Zl(800));
    mieszkaniowe->SetValue(Zl(400));
    TPFKwotowe* podatkowe = Ex2022::uPodatnicy::Kwotowe(r, "TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku");
    ASSERT_NE(podatkowe, nullptr);
    podatkowe->SetValue(Zl(200));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(kolumna->PIT36PIT37_OdsetkiOdKredytu->GetEmpty());
    EXPECT_TRUE(mieszkaniowe->GetEmpty());
    // The box is now filled by the program, so the user cannot type the interest there while the
    // PIT/D exists.
    EXPECT_TRUE(kolumna->PIT36PIT37_OdsetkiOdKredytu->GetIsResultField());
    EXPECT_EQ(Kw(podatkowe), Zl(200));
}

// The counterpart of the test above: without a PIT/D the pass must leave the typed interest alone
// on both a PIT-37 and a PIT-28.
TEST_F(Generators, TypedHousingValuesStayWithoutAnyPitD) {
    // A PIT-37 with no PIT/D anywhere keeps its typed interest.
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Skala(z, kdPod);
    auto* odsetki = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_OdsetkiOdKredytu;
    odsetki->SetValue(Zl(800));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Kw(odsetki), Zl(800));
    // A PIT-28 with no PIT/D anywhere keeps its typed interest, not as a result box.
    TZestawFormularzy* z2 = Zestaw(rroPodatnika);
    // A second set is used, so the PIT-28 is alone and the PIT-37 cannot affect it.
    TPIT28* p2 = PIT28(z2);
    auto* ulga = Ex2022::uPodatnicy::Kwotowe(p2, "TPIT28_UlgaOdsetkowa");
    ulga->SetValue(Zl(300));
    PrzeliczPrzelacznikUstawien(z2, false);
    EXPECT_EQ(Kw(ulga), Zl(300));
    EXPECT_FALSE(ulga->GetIsResultField());
}

} // namespace generators_test
