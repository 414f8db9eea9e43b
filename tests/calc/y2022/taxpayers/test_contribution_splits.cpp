// Contribution and refund totals from the payer forms, their split between the person's returns and what
// PIT/O no. 1 takes over, on the real PIT-37, PIT-11, PIT-40A/11A and PIT/O.
#include "kit/calc_test_kit.h"
#include "taxpayers_fixture.h"

#include "calc/framework/box_sums.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/pito/pito_rows.h"
#include "calc/y2022/taxpayers/split_groups.h"
#include "test_kit.h"

namespace tsplit {

using namespace ttax;
using Ex2022::PITOClasses::TWierszPITO;
using Ex2022::uPIT11::TPIT11;
using Ex2022::uPIT40A11A::TPIT40A11A;
using Ex2022::uPodatnicy::TPodzialOdliczOdDochPrzychRazemPITWejsc;
using Ex2022::uPodatnicy::TPodzialSkladekZUSRazemPITWejsc;

class Splits : public Taxpayers {
protected:
    static void SetUpTestSuite() { Taxpayers::SetUpTestSuite(); }
    static TPodzialOdliczOdDochPrzychRazemPITWejsc* Odliczenia(TCalcPodatnik* p) {
        return static_cast<TPodzialOdliczOdDochPrzychRazemPITWejsc*>(
            p->PodzialOdliczOdDochPrzychRazemPITWejsc);
    }
    static TPodzialSkladekZUSRazemPITWejsc* ZUS(TCalcPodatnik* p) {
        return static_cast<TPodzialSkladekZUSRazemPITWejsc*>(p->PodzialSkladekZUSRazemPITWejsc);
    }
    static ::TPITO* PITO(TPITSkala* r) { return dynamic_cast<::TPITO*>(r->RycoO->AddPITO()); }
    static TWierszPITO* Wiersz(TPFKwotowe* p) { return static_cast<TWierszPITO*>(p); }
    // The person's income on the return, kept as typed.
    static void Dochod(TPITSkala* r, TKogoDane k, double v) {
        auto* d = TbKwotaKlasy(r->RazemDochodyMalzonkow->OsobaBezwzgledna(k),
                               QStringLiteral("TPIT36PIT37_RazemDochod"));
        d->SetValue(Zl(v));
        d->SetCalcLockByUser(true);
    }
    static int Obliczone(TPoleFormularza* p, const QString& pOpis) {
        int n = 0;
        for (int i = 0; p->Sumator() && i < p->Sumator()->Count(); ++i)
            if (p->Sumator()->GetItem(i)->Calculated() && p->Sumator()->GetItem(i)->Description() == pOpis)
                ++n;
        return n;
    }
};

// Two PIT-11 forms with contributions and union fees: the ZUS share goes to the return's contributions,
// the fees to PIT/O no. 1, capped at 500 zł; recalculating keeps one calculated row each.
TEST_F(Splits, Pit37WithTwoPit11AndAPitOTakesTheZusShareAndTheCappedFees) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Skala(z, kdPod);
    ::TPITO* o = PITO(r);
    Dochod(r, kdPod, 50000);
    auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    auto* b = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    a->PIT11_pp1SkladkaZUS->SetValue(Zl(1000));
    b->PIT11_pp1SkladkaZUS->SetValue(Zl(500.5));
    a->PIT11_SkladkaCzlonkowskaZwiazkiZawodowe->SetValue(Zl(300));
    b->PIT11_SkladkaCzlonkowskaZwiazkiZawodowe->SetValue(Zl(400));
    PrzeliczPrzelacznikUstawien(z, false);
    PrzeliczPrzelacznikUstawien(z, false);
    TCalcPodatnik* p = Osoba(z, kdPod);
    EXPECT_EQ(ZUS(p)->RazemKwSkladekZUSPITWejsc->GetValue(), Zl(1500.5))
        << "no exempt revenue: the deductible parts";
    EXPECT_TRUE(p->LacznaKwSkladekZUS->GetEmpty());
    EXPECT_EQ(ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(1500.5));
    EXPECT_TRUE(ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->GetEmpty());
    auto* zus = TbKwotaKlasy(r->OdliczeniaOdDochoduStratMalzonkow->OsobaBezwzgledna(kdPod),
                             QStringLiteral("TPIT36PIT37_ppSkladkaZUS"));
    ASSERT_NE(zus, nullptr);
    EXPECT_EQ(zus->GetValue(), Zl(1500.5));
    EXPECT_EQ(Obliczone(zus, QStringLiteral("Dane z PIT-11")), 1);

    auto* g = Odliczenia(p);
    EXPECT_EQ(g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc->GetValue(), Zl(700));
    EXPECT_EQ(g->KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(700));
    TWierszPITO* dues = Wiersz(o->OdliczeniaOdDochoduOsoby(kdPod)->PITO_SkladkiCzlonkowskieZwiazkiZawodowe);
    EXPECT_EQ(dues->Wpis->GetValue(), Zl(700));
    EXPECT_EQ(Obliczone(dues->Wpis, QStringLiteral("Dane z PIT-11")), 1);
    EXPECT_EQ(dues->GetValue(), Zl(500));
    EXPECT_EQ(o->OdliczeniaOdDochoduOsoby(kdPod)->PITO_RazemOdliczeniaOdDochodu->GetValue(), Zl(500));

    z->SetIsCheckAllErrors(true);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(
        Teksty(dues->Wpis)
            .contains(QStringLiteral(
                "Skorygowano kwotę składek członkowskich podatnika na rzecz związków zawodowych do 500 zł.")))
        << Teksty(dues->Wpis).join('|').toStdString();
    EXPECT_EQ(Obliczone(dues->Wpis, QStringLiteral("Dane z PIT-11")), 1);
    const QStringList notice =
        Teksty(g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc)
            .filter(QStringLiteral("Z wprowadzonych danych wynika, że na PIT/O do PIT-37 nie "
                                   "odliczono w całości możliwych do odliczenia składek "
                                   "członkowskich"));
    EXPECT_EQ(notice.size(), 1)
        << Teksty(g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc).join('|').toStdString();

    // Switched off, the program's shares go and the user's typed share stays.
    ZUS(p)->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetEmpty())
        << ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetLastUpdateBy() << " "
        << ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetIsResultField();
    ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetValue(Zl(100));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(100));
    EXPECT_EQ(zus->GetValue(), Zl(100));
}

// Union fees without PIT/O no. 1: the message depends on the switch.
TEST_F(Splits, FeesWithoutAnAnnexAskForOneOnlyWhileTheSplitIsAutomatic) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    Skala(z, kdPod);
    auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    a->PIT11_SkladkaCzlonkowskaZwiazkiZawodowe->SetValue(Zl(120));
    const QString fragment =
        QStringLiteral("podano kwotę składek członkowskich na rzecz związków zawodowych");
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Teksty(z).filter(fragment).size(), 1) << Teksty(z).join('|').toStdString();
    TCalcPodatnik* p = Osoba(z, kdPod);
    EXPECT_FALSE(
        static_cast<TPFLogiczne*>(
            Odliczenia(p)->KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37->GetChilds(0))
            ->GetValue())
        << "nothing to carry over";
    Odliczenia(p)->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->SetValue(false);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Teksty(z).filter(fragment).isEmpty());
}

// PIT/O no. 1 on both returns of the person, or on the PIT-28 only: the whole fee goes to the PIT-36/37
// share and the PIT-28 share stays empty; only the PIT-36/37 share carried over to its own annex no. 1. With
// both annexes each share's rule fills both, so the calculation must still end.
TEST_F(Splits, FeesWithAnAnnexOnThePit28GoToThePit37Share) {
    for (const bool naSkali : {true, false}) {
        SCOPED_TRACE(naSkali ? "both returns with PIT/O" : "PIT-28 only with PIT/O");
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Skala(z, kdPod);
        ::TPITO* o = naSkali ? PITO(r) : nullptr;
        TPIT28* f = PIT28(z, kdPod);
        f->PIT28_RycoO->AddPITO();
        auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
        PrzeliczPrzelacznikUstawien(z, false);
        a->PIT11_SkladkaCzlonkowskaZwiazkiZawodowe->SetValue(Zl(300));
        PrzeliczPrzelacznikUstawien(z, false);
        PrzeliczPrzelacznikUstawien(z, false);
        auto* g = Odliczenia(Osoba(z, kdPod));
        auto* na37 = g->KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37;
        auto* na28 = g->KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28;
        EXPECT_EQ(na37->GetValue(), Zl(300));
        EXPECT_TRUE(na28->GetEmpty());
        EXPECT_EQ(static_cast<TPFLogiczne*>(na37->GetChilds(0))->GetValue(), naSkali);
        EXPECT_FALSE(static_cast<TPFLogiczne*>(na28->GetChilds(0))->GetValue());
        if (o) {
            EXPECT_EQ(Wiersz(o->OdliczeniaOdDochoduOsoby(kdPod)->PITO_SkladkiCzlonkowskieZwiazkiZawodowe)
                          ->Wpis->GetValue(),
                      Zl(300));
        }
    }
}

// A PIT-40A alone: no return takes the refund, so the total is empty and the PIT-OP message appears;
// with a PIT-OP there is no message; a typed total stays.
TEST_F(Splits, RefundOfASinglePit40AWithoutAReturn) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = Dodaj<TPIT40A11A>(z, "TPIT40A11A", kdPod);
    f->PIT40A11A_SkresleniePIT11A->SetValue(true);
    f->ZwrotPotracenieArt34Ust10Ust10b->SetValue(Zl(250));
    TCalcPodatnik* p = Osoba(z, kdPod);
    TPFKwotowe* total = Odliczenia(p)->RazemKwOdliczenOdDochPrzychPITWejsc;
    const QString pitop = QStringLiteral("lub formularza PIT-OP");
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(total->GetEmpty());
    EXPECT_EQ(Teksty(z).filter(pitop).size(), 1) << Teksty(z).join('|').toStdString();

    Dodaj(z, "TPITOP", kdPod);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(total->GetEmpty());
    EXPECT_TRUE(Teksty(z).filter(pitop).isEmpty());

    // With a PIT-37 the refund is the return's and goes to the PIT-36/37 share.
    TPITSkala* r = Skala(z, kdPod);
    ::TPITO* o = PITO(r);
    Dochod(r, kdPod, 10000);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, false);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(total->GetValue(), Zl(250));
    EXPECT_EQ(Odliczenia(p)->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(250));
    TWierszPITO* zwrot = Wiersz(o->OdliczeniaOdDochoduOsoby(kdPod)->PITO_ZwrotSwiadczen);
    EXPECT_EQ(zwrot->Wpis->GetValue(), Zl(250));
    EXPECT_EQ(Obliczone(zwrot->Wpis, QStringLiteral("Dane z PIT-40A/11A")), 1);
    EXPECT_EQ(zwrot->GetValue(), Zl(250));
}

// A typed refunds total without any deciding form is released, never overwritten.
TEST_F(Splits, TypedRefundTotalStaysWhenTheRuleReleasesIt) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = Dodaj<TPIT40A11A>(z, "TPIT40A11A", kdPod);
    f->PIT40A11A_SkresleniePIT11A->SetValue(true);
    f->ZwrotPotracenieArt34Ust10Ust10b->SetValue(Zl(250));
    TPFKwotowe* total = Odliczenia(Osoba(z, kdPod))->RazemKwOdliczenOdDochPrzychPITWejsc;
    total->SetValue(Zl(99));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(total->GetValue(), Zl(99));
}

// The ZUS group of the spouse in a settlement of one taxpayer leaves its shares alone.
TEST_F(Splits, SpouseSharesUntouchedOutsideASpousesSettlement) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    EXPECT_EQ(z->PodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow->ClassName(),
              QStringLiteral("TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow"));
    TCalcPodatnik* m = Osoba(z, kdMal);
    ZUS(m)->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetValue(Zl(40));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(ZUS(m)->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->GetValue(), Zl(40));
}

// Joint PIT-37: training relief of 1,500 zł for each spouse against a joint tax of 2,000 zł.
TEST_F(Splits, JointTrainingReliefSharesTheJointTax) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Skala(z, kdPod);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    ::TPITO* o = PITO(r);
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(2000));
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    auto* w1 = Wiersz(
        o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaZaWyszkolenieUczniow);
    auto* w2 = Wiersz(
        o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2)->PITO_UlgaZaWyszkolenieUczniow);
    w1->Wpis->SetValue(Zl(1500));
    w2->Wpis->SetValue(Zl(1500));
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(w1->GetValue(), Zl(1500));
    EXPECT_EQ(w2->GetValue(), Zl(500));
    EXPECT_EQ(Teksty(w2->Wpis).size(), 1);
    EXPECT_TRUE(Teksty(w2->Wpis).value(0).startsWith(QStringLiteral(
        "Skorygowano kwotę odliczenia małżonka z tytułu ulgi za wyszkolenie uczniów (tj. kwotę "
        "1 500,00) do wysokości ")))
        << Teksty(w2->Wpis).join('|').toStdString();
    EXPECT_TRUE(Teksty(w1->Wpis).isEmpty());
    for (TKogoDane k : {kdPod, kdMal}) {
        TPFKwotowe* odl =
            r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(k)->PIT36PIT37_OdliczeniaOdPodatku;
        EXPECT_EQ(odl->GetValue(), k == kdPod ? Zl(1500) : Zl(500)) << k;
    }
}

class ZusExempt : public Splits {
protected:
    struct TUklad {
        TZestawFormularzy* Z = nullptr;
        TPITSkala* R = nullptr;
        TCalcPodatnik* P = nullptr;
    };
    TUklad Uklad(bool pPIT36, double pPrzychod, double pZwolnionyPraca, double pZwolnionyDG) {
        TUklad u;
        u.Z = Zestaw(rroPodatnika);
        u.R = Skala(u.Z, kdPod, pPIT36);
        u.P = Osoba(u.Z, kdPod);
        auto* pit11 = Dodaj<TPIT11>(u.Z, "TPIT11", kdPod);
        pit11->PIT11_pp1SkladkaZUS->SetValue(Zl(600));
        pit11->PIT11_pp2SkladkaZUS->SetValue(Zl(400));
        // The relief node's output, kept as typed.
        TPFKwotowe* e =
            u.P->KwotaZwolnionaDo26RokuZycia(QStringLiteral("RazemPrzychodZwolnionySPUlgaDlaMlodych"));
        EXPECT_NE(e, nullptr);
        if (e) {
            e->SetValue(Zl(pZwolnionyPraca + pZwolnionyDG));
            e->SetCalcLockByUser(true);
        }
        TFormNode* dod = u.R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
        auto wpisz = [](TPFKwotowe* b, double v) {
            ASSERT_NE(b, nullptr);
            b->SetValue(Zl(v));
            b->SetCalcLockByUser(true);
        };
        if (pZwolnionyPraca > 0)
            wpisz(TbKwotaKlasy(dod, QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac")),
                  pZwolnionyPraca);
        if (pZwolnionyDG > 0)
            wpisz(TbKwotaKlasy(dod, QStringLiteral("TPIT36_PrzychZwolnOdPodatZPDG")), pZwolnionyDG);
        wpisz(TbKwotaKlasy(u.R->RazemDochodyMalzonkow->OsobaBezwzgledna(kdPod),
                           QStringLiteral("TPIT36PIT37_RazemPrzych")),
              pPrzychod);
        return u;
    }
};

// L = 1000, X' = 1000, P = 2000: S = 333.33, T = 666.67, Z = 333.33.
TEST_F(ZusExempt, ContributionsDividedInProportionToRevenue) {
    TUklad u = Uklad(false, 2000, 1000, 0);
    PrzeliczPrzelacznikUstawien(u.Z, false);
    PrzeliczPrzelacznikUstawien(u.Z, false);
    EXPECT_EQ(u.P->LacznaKwSkladekZUS->GetValue(), Zl(1000));
    EXPECT_EQ(ZUS(u.P)->RazemKwSkladekZUSPITWejsc->GetValue(), Zl(666.67));
    EXPECT_EQ(u.P->LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154->GetValue(), Zl(333.33));
}

// All exempt revenue is PIT-36 business revenue and the return shows no revenue: no division, S = 0.
TEST_F(ZusExempt, NoRevenueBesideTheExemptBusinessDividesNothing) {
    TUklad u = Uklad(true, 0, 0, 1000);
    // The return would carry the payers' exempt employment revenue itself; the user states none.
    TPFKwotowe* praca = TbKwotaKlasy(u.R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod),
                                     QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    ASSERT_NE(praca, nullptr);
    praca->SetValue(Zl(0));
    praca->SetCalcLockByUser(true);
    PrzeliczPrzelacznikUstawien(u.Z, false);
    PrzeliczPrzelacznikUstawien(u.Z, false);
    EXPECT_EQ(u.P->LacznaKwSkladekZUS->GetValue(), Zl(1000));
    EXPECT_EQ(ZUS(u.P)->RazemKwSkladekZUSPITWejsc->GetValue(), Zl(1000));
    EXPECT_TRUE(u.P->LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154->GetEmpty());
}

// The return declares exempt revenue the PIT-11 forms do not show: the totals are emptied and explained.
TEST_F(ZusExempt, ExemptRevenueOfTheReturnDifferingFromThePayersEmptiesTheTotals) {
    TUklad u = Uklad(false, 2000, 1000, 0);
    TPFKwotowe* x = TbKwotaKlasy(u.R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod),
                                 QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    x->SetCalcLockByUser(false);
    x->SetValue(Zl(1000.01));
    x->SetCalcLockByUser(true);
    u.Z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(u.Z, true);
    EXPECT_TRUE(u.P->LacznaKwSkladekZUS->GetEmpty());
    EXPECT_TRUE(ZUS(u.P)->RazemKwSkladekZUSPITWejsc->GetEmpty());
    EXPECT_EQ(
        Teksty(u.Z)
            .filter(QStringLiteral("Na rozliczeniu rocznym podatnik wykazał kwoty przychodów zwolnionych"))
            .size(),
        1)
        << Teksty(u.Z).join('|').toStdString();
}

// Switched off, the program stops computing the parts; the typed deductible total is the user's.
TEST_F(ZusExempt, SwitchOffLeavesTheDeductibleTotalToTheUser) {
    TUklad u = Uklad(false, 2000, 1000, 0);
    u.P->KwSkladekZUSZdrowotnychDoOdliczObliczAuto->SetValue(false);
    PrzeliczPrzelacznikUstawien(u.Z, false);
    EXPECT_EQ(u.P->LacznaKwSkladekZUS->GetValue(), Zl(1000));
    EXPECT_TRUE(ZUS(u.P)->RazemKwSkladekZUSPITWejsc->GetEmpty());
    EXPECT_FALSE(ZUS(u.P)->RazemKwSkladekZUSPITWejsc->GetIsResultField());
    u.Z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(u.Z, true);
    EXPECT_EQ(Teksty(ZUS(u.P)->RazemKwSkladekZUSPITWejsc)
                  .filter(QStringLiteral(
                      "Nie podano łącznej kwoty składek na ubezpieczenia społeczne do odliczenia"))
                  .size(),
              1);
    ZUS(u.P)->RazemKwSkladekZUSPITWejsc->SetValue(Zl(700));
    PrzeliczPrzelacznikUstawien(u.Z, false);
    EXPECT_EQ(ZUS(u.P)->RazemKwSkladekZUSPITWejsc->GetValue(), Zl(700));
    EXPECT_EQ(ZUS(u.P)->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(700));
}

// Health contributions: the global total from PIT-11 and PIT-40A/11A; the typed deductible total goes to
// the PIT-36/37 share; a share without a total is reported.
TEST_F(Splits, HealthTotalsAndTheirSplit) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    Skala(z, kdPod);
    auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    a->SkladkaZdrowotna->SetValue(Zl(900));
    auto* f = Dodaj<TPIT40A11A>(z, "TPIT40A11A", kdPod);
    f->PIT40A11A_SkresleniePIT11A->SetValue(true);
    f->SkladkaZdrowotna->SetValue(Zl(100));
    TCalcPodatnik* p = Osoba(z, kdPod);
    auto* zdr = static_cast<Ex2022::uPodatnicy::TPodzialSkladekZdrowotnychRazemPITWejsc*>(
        p->PodzialSkladekZdrowotnychRazemPITWejsc);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(p->LacznaKwSkladekZdrowotnych->GetValue(), Zl(1000));
    zdr->RazemKwSkladekZdrowotnychPITWejsc->SetValue(Zl(800));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(800));
    EXPECT_TRUE(zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28->GetEmpty());

    zdr->PodzialKwSkladekZdrowotnychPITWejscObliczAuto->SetValue(false);
    zdr->RazemKwSkladekZdrowotnychPITWejsc->SetEmpty(true);
    zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28->SetValue(Zl(50));
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28->GetValue(), Zl(50));
    // The PIT-36/37 share keeps the program's last value when the switch goes off, so it carries the message.
    EXPECT_EQ(zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->GetValue(), Zl(800));
    EXPECT_EQ(Teksty(zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37)
                  .filter(QStringLiteral("pomimo braku łącznej kwoty składek na ubezpieczenie zdrowotne"))
                  .size(),
              1);
}

// The PIT-28 share of the PIT-11 contributions, typed by the user, reaches the real PIT-28 as its calculated
// row and is capped there by the revenue; a larger amount typed on the PIT-28 is reported by the split.
TEST_F(Splits, Pit28TakesItsShareOfThePit11ContributionsEndToEnd) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPIT28* f = PIT28(z, kdPod);
    f->PIT28_pp1PrzychDG30Polska->SetValue(Zl(500));
    auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    a->PIT11_pp1SkladkaZUS->SetValue(Zl(1000));
    TCalcPodatnik* p = Osoba(z, kdPod);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(ZUS(p)->RazemKwSkladekZUSPITWejsc->GetValue(), Zl(1000));
    EXPECT_TRUE(ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->GetEmpty())
        << "the automatic split gives none";
    EXPECT_TRUE(f->PIT28_ppSkladkiZUS->GetEmpty());

    ZUS(p)->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
    ZUS(p)->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetValue(Zl(600));
    PrzeliczPrzelacznikUstawien(z, false);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(f->PIT28_ppSkladkiZUS->GetValue(), Zl(600));
    EXPECT_EQ(Obliczone(f->PIT28_ppSkladkiZUS, QStringLiteral("Dane z PIT-11")), 1);
    EXPECT_EQ(f->PIT28_SkladkiZUS->GetValue(), Zl(500)) << "capped by the revenue";

    // The automatic split again: the row goes; a larger amount typed on the PIT-28 than it deducts.
    ZUS(p)->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Obliczone(f->PIT28_ppSkladkiZUS, QStringLiteral("Dane z PIT-11")), 0);
    f->PIT28_ppSkladkiZUS->SetValue(Zl(800));
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(f->PIT28_SkladkiZUS->GetValue(), Zl(500));
    EXPECT_EQ(Teksty(ZUS(p)->RazemKwSkladekZUSPITWejsc)
                  .filter(QStringLiteral("na PIT-28 nie odliczono w całości możliwych do odliczenia składek"))
                  .size(),
              1)
        << Teksty(ZUS(p)->RazemKwSkladekZUSPITWejsc).join('|').toStdString();
}

} // namespace tsplit
