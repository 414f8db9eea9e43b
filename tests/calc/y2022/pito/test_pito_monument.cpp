// The monument relief on real annexes: own expenses within the income left and the acquisition cap,
// the joint amounts kept equal across annexes and split between the spouses' returns.
#include "kit/calc_test_kit.h"
#include "pito_fixture.h"

#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pito/pito_monument.h"

namespace pito_monument_test {

using namespace pito_fixture;
using Ex2022::PITOClasses::TPITO_UlgaNaZabytki;

class Monument : public PitOSet {
protected:
    static void SetUpTestSuite() { PitOSet::SetUpTestSuite(); }
    static void Dochod(TPITSkala* r, TKogoDane k, double v) {
        auto* d = TbKwotaKlasy(r->RazemDochodyMalzonkow->OsobaBezwzgledna(k),
                               QStringLiteral("TPIT36PIT37_RazemDochod"));
        d->SetValue(Zl(v));
        d->SetCalcLockByUser(true);
    }
    static TPITO_UlgaNaZabytki* Z(TPITO* o, TKogoDane k) {
        return static_cast<TPITO_UlgaNaZabytki*>(o->OdliczeniaOdDochoduOsoby(k)->PITO_UlgaNaZabytki);
    }
    static Currency V(TPFKwotowe* p) { return p->GetEmpty() ? Currency::FromRaw(-1) : p->GetValue(); }
};

TEST_F(Monument, OwnExpensesWithinTheIncomeLeftAndTheAcquisitionCap) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    Dochod(r, kdPod, 1000000);
    TPITO* o = Dodaj(r);
    TPITO_UlgaNaZabytki* w = Z(o, kdPod);
    w->PITO_pp1UlgaNaZabytki->SetValue(Zl(1000));
    w->PITO_pp3UlgaNaZabytki->SetValue(Zl(600000));
    Sprawdz(z);
    EXPECT_EQ(V(w->PITO_pp1UlgaNaZabytkiDoOdliczenia), Zl(1000));
    EXPECT_EQ(V(w->PITO_pp3UlgaNaZabytkiDoOdliczenia), Zl(500000));
    EXPECT_EQ(Teksty(w->PITO_pp3UlgaNaZabytki).filter(QStringLiteral("skorygowano do górnego limitu")).size(),
              1);
    EXPECT_EQ(V(w), Zl(501000));
    EXPECT_EQ(V(o->OdliczeniaOdDochoduOsoby(kdPod)->PITO_RazemOdliczeniaOdDochodu), Zl(501000));

    // With little income the income left cuts first, in the order payments, works, acquisition.
    Dochod(r, kdPod, 3000);
    w->PITO_pp2UlgaNaZabytki->SetValue(Zl(1500));
    Sprawdz(z);
    EXPECT_EQ(V(w->PITO_pp1UlgaNaZabytkiDoOdliczenia), Zl(1000));
    EXPECT_EQ(V(w->PITO_pp2UlgaNaZabytkiDoOdliczenia), Zl(1500));
    EXPECT_EQ(V(w->PITO_pp3UlgaNaZabytkiDoOdliczenia), Zl(500));
    const QStringList t = Teksty(w->PITO_pp3UlgaNaZabytki);
    ASSERT_EQ(t.filter(QStringLiteral("części B oraz odliczenia z poz. ")).size(), 1)
        << t.join('|').toStdString();
}

TEST_F(Monument, SingleTaxpayerNeverSplitsAndTheJointBoxesAreEmptied) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    EXPECT_EQ(z->FPITO_UlgaNaZabytki_PodzialKwot->ClassName(),
              QStringLiteral("TPITO_UlgaNaZabytki_PodzialKwot"));
    TPITSkala* r = Zeznanie(z, 37);
    Dochod(r, kdPod, 10000);
    TPITO* o = Dodaj(r);
    Z(o, kdPod)->PITO_ppAaUlgaNaZabytki[0]->SetValue(Zl(700));
    Przelicz(z);
    EXPECT_EQ(V(Z(o, kdPod)->PITO_ppAaUlgaNaZabytki[0]), Zl(700)) << "kept while the user is typing";
    Z(o, kdPod)->PITO_ppAaUlgaNaZabytki[0]->RemoveShortLocks();
    z->InvalidateBranch();
    Przelicz(z);
    EXPECT_TRUE(Z(o, kdPod)->PITO_ppAaUlgaNaZabytki[0]->GetEmpty());
    EXPECT_TRUE(Z(o, kdPod)->DoOdliczenia[0]->GetEmpty());
    EXPECT_TRUE(dynamic_cast<TPFKwotowe*>(z->UlgaNaZabytkiKwDoPodzialu_pp1a)->GetEmpty());
}

// Separate settlement, halves of an odd number of grosze: the shares add up to the joint amount.
TEST_F(Monument, SeparateSettlementHalvesGoToEachSpousesReturn) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* rp = Zeznanie(z, 37, kdPod);
    TPITSkala* rm = Zeznanie(z, 37, kdMal);
    Dochod(rp, kdPod, 10000);
    Dochod(rm, kdMal, 10000);
    TPITO* op = Dodaj(rp);
    TPITO* om = Dodaj(rm);
    Z(op, kdPod)->PITO_ppAaUlgaNaZabytki[0]->SetValue(Zl(1001.01));
    Z(op, kdPod)->PITO_pp4aUlgaNaZabytki->SetValue(true);
    Przelicz(z);
    Przelicz(z);
    EXPECT_EQ(V(Z(om, kdMal)->PITO_ppAaUlgaNaZabytki[0]), Zl(1001.01)) << "kept equal across the annexes";
    EXPECT_EQ(V(dynamic_cast<TPFKwotowe*>(z->UlgaNaZabytkiKwDoPodzialu_pp1a)), Zl(1001.01));
    EXPECT_EQ(V(Z(op, kdPod)->DoOdliczenia[0]), Zl(500.51));
    EXPECT_EQ(V(Z(om, kdMal)->DoOdliczenia[0]), Zl(500.50));
    EXPECT_EQ(V(Z(op, kdPod)), Zl(500.51));
    EXPECT_EQ(V(om->OdliczeniaOdDochoduOsoby(kdMal)->PITO_RazemOdliczeniaOdDochodu), Zl(500.50));
}

// Joint settlement, any proportion, amount above both maxima: the spouse takes the spouse's maximum, the
// taxpayer the rest, cut on the taxpayer's last return.
TEST_F(Monument, JointSettlementAboveBothMaximaCutsTheTaxpayersShare) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(z, 37);
    Dochod(r, kdPod, 1000);
    Dochod(r, kdMal, 400);
    TPITO* o = Dodaj(r);
    Z(o, kdPod)->PITO_ppAaUlgaNaZabytki[1]->SetValue(Zl(2000));
    Przelicz(z);
    Sprawdz(z);
    EXPECT_EQ(V(Z(o, kdMal)->PITO_ppAaUlgaNaZabytki[1]), Zl(2000));
    EXPECT_EQ(V(Z(o, kdPod)->MaxKwOdliczenia[1]), Zl(1000));
    EXPECT_EQ(V(Z(o, kdMal)->MaxKwOdliczenia[1]), Zl(400));
    EXPECT_EQ(V(Z(o, kdMal)->DoOdliczenia[1]), Zl(400));
    EXPECT_EQ(V(Z(o, kdPod)->DoOdliczenia[1]), Zl(1000));
    EXPECT_EQ(V(Z(o, kdPod)->PrzedPrzycieciem[1]), Zl(1600));
    EXPECT_EQ(Teksty(Z(o, kdPod)->PrzedPrzycieciem[1])
                  .filter(QStringLiteral("Skorygowano kwotę odliczenia"))
                  .size(),
              1);
}

// A spouse whose returns leave no room (PIT-28 and PIT-36L, both maxima 0): no division by zero, the
// shares still add up and nothing goes negative.
TEST_F(Monument, ZeroMaximaOfTheSpouseDivideNothingByZero) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* rp = Zeznanie(z, 37, kdPod);
    Dochod(rp, kdPod, 5000);
    TPITO* op = Dodaj(rp);
    auto* p28 = Forma<TPIT28>(z, "TPIT28", kdMal);
    auto* p36l = Forma<TPIT36L>(z, "TPIT36L", kdMal);
    TPITO* o28 = p28->PIT28_RycoO->AddPITO();
    TPITO* o36l = p36l->PIT36L_RycoO->AddPITO();
    Z(op, kdPod)->PITO_ppAaUlgaNaZabytki[0]->SetValue(Zl(3000));
    Przelicz(z);
    Przelicz(z);
    EXPECT_EQ(V(Z(o28, kdMal)->MaxKwOdliczenia[0]), Zl(0));
    EXPECT_EQ(V(Z(o36l, kdMal)->MaxKwOdliczenia[0]), Zl(0));
    EXPECT_EQ(V(Z(op, kdPod)->DoOdliczenia[0]), Zl(3000));
    EXPECT_EQ(V(Z(o28, kdMal)->DoOdliczenia[0]), Zl(0));
    EXPECT_EQ(V(Z(o36l, kdMal)->DoOdliczenia[0]), Zl(0));
    EXPECT_EQ(V(Z(o28, kdMal)->PrzedPrzycieciem[0]) + V(Z(o36l, kdMal)->PrzedPrzycieciem[0]), Zl(0));

    // Halves: the spouse's share 1,500 has nowhere to go and is kept before the cut on the last return.
    Z(op, kdPod)->PITO_pp4aUlgaNaZabytki->SetValue(true);
    Przelicz(z);
    Przelicz(z);
    EXPECT_EQ(V(Z(op, kdPod)->DoOdliczenia[0]), Zl(1500));
    EXPECT_EQ(V(Z(o28, kdMal)->DoOdliczenia[0]) + V(Z(o36l, kdMal)->DoOdliczenia[0]), Zl(0));
    EXPECT_EQ(V(Z(o28, kdMal)->PrzedPrzycieciem[0]) + V(Z(o36l, kdMal)->PrzedPrzycieciem[0]), Zl(1500));
}

// Joint acquisition, case c with M1 = C1 = 0: the taxpayer's part goes to the cap rule without a
// division by zero.
TEST_F(Monument, JointAcquisitionWithTheTaxpayersCapUsedUp) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* rp = Zeznanie(z, 37, kdPod);
    TPITSkala* rm = Zeznanie(z, 37, kdMal);
    Dochod(rp, kdPod, 500000);
    Dochod(rm, kdMal, 100000);
    TPITO* op = Dodaj(rp);
    TPITO* om = Dodaj(rm);
    Z(op, kdPod)->PITO_pp3UlgaNaZabytki->SetValue(Zl(500000));
    Z(op, kdPod)->PITO_ppAaUlgaNaZabytki[2]->SetValue(Zl(80000));
    Przelicz(z);
    Przelicz(z);
    EXPECT_EQ(V(Z(op, kdPod)->MaxKwOdliczenia[2]), Zl(0));
    EXPECT_EQ(V(Z(om, kdMal)->MaxKwOdliczenia[2]), Zl(100000));
    EXPECT_EQ(V(Z(om, kdMal)->DoOdliczenia[2]), Zl(80000));
    EXPECT_EQ(V(Z(op, kdPod)->DoOdliczenia[2]), Zl(0));
}

} // namespace pito_monument_test

namespace pito_monument_test {

// The set's joint amount agrees with every PIT/O no. 1 of the spouses, or the form set is told.
TEST_F(Monument, JointAmountsOfTheAnnexesMustAgree) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* rp = Zeznanie(z, 37, kdPod);
    TPITSkala* rm = Zeznanie(z, 37, kdMal);
    TPITO* op = Dodaj(rp);
    TPITO* om = Dodaj(rm);
    auto* wezel = dynamic_cast<TPFKwotowe*>(z->UlgaNaZabytkiKwDoPodzialu_pp1a);
    Z(op, kdPod)->PITO_ppAaUlgaNaZabytki[0]->SetValue(Zl(1000));
    Sprawdz(z);
    EXPECT_EQ(V(wezel), Zl(1000));
    EXPECT_TRUE(Teksty(z).filter(QStringLiteral("muszą być zgodne")).isEmpty());
    // A box kept apart by the user's lock differs: the node is not written and the set is told.
    Z(om, kdMal)->PITO_ppAaUlgaNaZabytki[0]->SetCalcLockByUser(true);
    Z(op, kdPod)->PITO_ppAaUlgaNaZabytki[0]->SetValue(Zl(1200));
    Sprawdz(z);
    ASSERT_EQ(V(Z(om, kdMal)->PITO_ppAaUlgaNaZabytki[0]), Zl(1000)) << "the lock keeps the spouse's amount";
    EXPECT_EQ(Teksty(z).filter(QStringLiteral("fundusz remontowy")).size(), 1)
        << Teksty(z).join('|').toStdString();
    EXPECT_EQ(V(wezel), Zl(1000));
}

} // namespace pito_monument_test

namespace pito_monument_test {

// An annex no. 1 typed over as a later one: the own expense to deduct and the row it computed while it was
// no. 1 do not stand, as the same annex numbered so before the expense was typed holds none; what the person
// types there stays the person's.
TEST_F(Monument, LaterAnnexKeepsNoAmountComputedWhileItWasNumberOne) {
    auto numer = [](TPITO* o) {
        o->PITO_NrZalacznika->SetAsVariant(2);
        o->PITO_NrZalacznika->SetCalcLockByUser(true);
    };
    using TStan = std::vector<std::pair<Currency, bool>>;
    auto stan = [&](bool pNumerNajpierw, Currency pWpisane) {
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Zeznanie(z, 37);
        Dochod(r, kdPod, 10000);
        TPITO* o = Dodaj(r);
        if (pNumerNajpierw) numer(o);
        Sprawdz(z);
        TPITO_UlgaNaZabytki* w = Z(o, kdPod);
        w->PITO_pp1UlgaNaZabytki->SetValue(Zl(1000));
        Sprawdz(z);
        if (!pNumerNajpierw) {
            EXPECT_EQ(V(w->PITO_pp1UlgaNaZabytkiDoOdliczenia), Zl(1000));
            numer(o);
            Sprawdz(z);
        }
        if (pWpisane != Currency()) {
            w->PITO_pp1UlgaNaZabytkiDoOdliczenia->SetValue(pWpisane);
            w->PITO_pp1UlgaNaZabytkiDoOdliczenia->RemoveShortLocks();
            Sprawdz(z);
        }
        TKwota2Nieujemna* d = w->PITO_pp1UlgaNaZabytkiDoOdliczenia;
        return TStan{{V(d), d->GetIsResultField()}, {V(w), w->GetIsResultField()}};
    };
    const Currency pusta = Currency::FromRaw(-1);
    EXPECT_EQ(stan(false, Currency()), stan(true, Currency()));
    EXPECT_EQ(stan(false, Currency()), (TStan{{pusta, false}, {pusta, false}}));
    EXPECT_EQ(stan(false, Zl(300)), (TStan{{Zl(300), false}, {pusta, false}}));
}

} // namespace pito_monument_test
