// The child relief end to end: part E of the real PIT/O on real PIT-37 returns, row 3 and the set-level
// sharing of joint amounts between spouses.
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_child_relief.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace child_relief_test {

using Ex2022::PITOClasses::TPITO_UlgaNaDzieci;

// The class names of these two boxes and of the form below are part of the test data: the real
// child relief code has to recognise them, so renaming one would take its amount out of the income
// condition.
class TPIT38_RazemDochod : public TKwota2 {
public:
    using TKwota2::TKwota2;
};
class TPIT38_DochodWalutWirtual : public TKwota2 {
public:
    using TKwota2::TKwota2;
};
// The capital-gains return as far as the child relief reads it.
class TPIT38 : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // Both pointers are null until InitializeChilds has run. The tests type amounts straight into
    // them, for example -500 and 100, which lower the relief's income by 400.
    TKwota2* Dochod = nullptr;
    TKwota2* Waluty = nullptr;

protected:
    void InitializeChilds() override {
        // The base class goes first so that its own boxes exist before the two amounts are
        // attached to the form.
        TFormularzKogoData::InitializeChilds();
        Dochod = CreateObj<TPIT38_RazemDochod>(this);
        Waluty = CreateObj<TPIT38_DochodWalutWirtual>(this);
    }
};

class ChildRelief : public TZestawyFixture {
protected:
    // The year's forms are registered first and the small capital-gains form is added to that
    // register, so AddForm can create it by name. TearDownTestSuite hands the register back, which
    // keeps this extra class from outliving the suite.
    static void SetUpTestSuite() {
        RejestrujRokDlaSuity();
        RegisterFormClass<TPIT38>(QStringLiteral("TPIT38"));
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia r) {
        FZestawy.push_back(TZestawFormularzy::Create(r));
        return FZestawy.back();
    }
    // Gives a PIT-37 whose tax is a fixed amount, so a test controls how much relief fits without
    // building up income. The way of taxation follows the type of the form set: spouses together
    // get the joint option, and every other type gets the individual one. A single parent's test
    // therefore has to change the option afterwards.
    static TPITSkala* PIT37(TZestawFormularzy* z, TKogoDane k, double pPodatek) {
        auto* r = ::Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"), k);
        r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        if (z->_RodzajRozliczenia() == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        else
            r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
        r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(pPodatek));
        // The lock keeps the typed tax through recalculation. It stays on when a test later types
        // another amount, so the new figure holds as well.
        r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
        return r;
    }
    // This member hides the global template of the same name inside the class, which is why PIT37
    // has to write ::Dodaj to add a form.
    static TPITO* Dodaj(TPITSkala* r) { return dynamic_cast<TPITO*>(r->RycoO->AddPITO()); }
    // A child identified by name and date of birth, claimed by the column at position pPoz from month
    // pOd to pDo (1..12 both: the whole-year box).
    static TPITO_DaneIdentyfikacyjneDziecka* Dziecko(TPITO* o, int pSekcja, const QString& pImie,
                                                     int pPoz = 1, int pOd = 1, int pDo = 12) {
        // Sections are numbered from 1 in the tests, as on the form, while the array starts at 0.
        // The surname and date of birth below are the same for every child, so the first name
        // alone tells children apart until a test types a PESEL.
        TPITO_DaneIdentyfikacyjneDziecka* s = o->PITO_DaneIdentyfikacyjneDziecka[pSekcja - 1];
        s->PITO_ImieDziecka->SetValue(pImie);
        s->PITO_NazwiskoDziecka->SetValue(QStringLiteral("Kowalski"));
        s->PITO_DataUrDziecka->SetDate(QDate(2015, 5, 5));
        Zaznacz(s, pPoz, pOd, pDo);
        return s;
    }
    // The full range 1 to 12 ticks the whole-year box and leaves the months alone; any other range
    // ticks just its months. Nothing is ever unticked here, so a second call for the same column
    // adds to the first. To narrow a claim, a test has to clear the months itself.
    static void Zaznacz(TPITO_DaneIdentyfikacyjneDziecka* s, int pPoz, int pOd, int pDo) {
        TPITO_OdliczeniePITOsobaFizyczna* k = s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pPoz);
        if (pOd == 1 && pDo == 12)
            k->PITO_OdliczenieCalyRok->SetValue(true);
        else
            for (int m = pOd; m <= pDo; ++m)
                k->PITO_OdliczenieMiesiacami->GetMiesiac(m)->SetValue(true);
    }
    // Column 1 belongs to the person whose return it is and column 2 to the spouse on a joint
    // return. On separate returns the spouse's claim is therefore in column 1 of the spouse's own
    // annex.
    static TPITO_OdliczeniePITOsobaFizyczna* Kol(TPITO_DaneIdentyfikacyjneDziecka* s, int p) {
        return s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(p);
    }
    // Row 3 has two amounts that the tests read separately: the box PITO_ppUlgaNaDzieci holds the
    // relief summed from the child sections, and the row's own value is what remains after the tax
    // limit. With relief of 2224.08 and tax of 1000, the row's value is 1000.
    static TPITO_UlgaNaDzieci* Wiersz3(TPITO* o, int p) {
        return static_cast<TPITO_UlgaNaDzieci*>(
            o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p)->PITO_UlgaNaDzieci);
    }
    // The deductions from tax as they arrive on the return itself, which shows that the annex
    // result was carried over.
    static TPFKwotowe* OdliczeniaZeznania(TPITSkala* r, TKogoDane k) {
        return r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(k)->PIT36PIT37_OdliczeniaOdPodatku;
    }
    // The deduction due for one child in one column, after any sharing with the other spouse.
    static Currency D(TPITO_DaneIdentyfikacyjneDziecka* s, int p) {
        return Kol(s, p)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetValue();
    }
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // A choice's findings: they lie on its options.
    static QStringList TekstyWyboru(TPFEnum* e) {
        QStringList l = Teksty(e);
        for (int i = 0; i < e->EnumCount(); ++i)
            l << Teksty(e->GetItems(i));
        return l;
    }
};

// Follows the relief from the monthly maximum to the return. One month is worth 92.67, so a full
// year gives 12 x 92.67 = 1112.04 and two children give 2224.08, which fits in the tax of 5000.
// Column 2 stays empty because there is no spouse. The later steps lower the tax to show the limit
// at work.
TEST_F(ChildRelief, TwoChildrenForTheWholeYearReduceThePit37TaxWhenTheTaxAllows) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(o, 1, QStringLiteral("Jan"));
    TPITO_DaneIdentyfikacyjneDziecka* b = Dziecko(o, 2, QStringLiteral("Ewa"));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(a->WUzyciu());
    EXPECT_EQ(o->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->GetValue(), 2);
    EXPECT_EQ(Kol(b, 1)->PITO_NrDzieckaMiesiacami->GetMiesiac(7)->GetValue(), 2);
    EXPECT_EQ(Kol(a, 1)->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(3)->GetValue(), Zl(92.67));
    EXPECT_EQ(Kol(a, 1)->PITO_MaxKwUlgiNaDzieckoZSekcji->GetValue(), Zl(1112.04));
    EXPECT_EQ(Kol(a, 1)->PITO_LiczbaMiesiecyUlgaNaDzieci->GetValue(), 12);
    EXPECT_EQ(D(a, 1), Zl(1112.04));
    EXPECT_TRUE(UlgaAutomatyczna(o)) << "the default method computes";
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(2224.08));
    EXPECT_EQ(Wiersz3(o, 1)->GetValue(), Zl(2224.08));
    EXPECT_TRUE(Wiersz3(o, 2)->GetEmpty());
    EXPECT_EQ(OdliczeniaZeznania(r, kdPod)->GetValue(), Zl(2224.08));

    // Less tax than the relief: row 3 takes the tax.
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(1000));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Wiersz3(o, 1)->GetValue(), Zl(1000));
    // Row 1 shares the tax first; the correction names the positions of rows 1, 2, 4 and 5.
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(500));
    // Row 1 is typed and locked at 100 so that recalculation keeps it. It uses up part of the tax
    // of 500 before row 3, which leaves 500 - 100 = 400 for the children.
    auto* w1 = o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaZaWyszkolenieUczniow;
    w1->SetValue(Zl(100));
    w1->SetCalcLockByUser(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Wiersz3(o, 1)->GetValue(), Zl(400));
    const QStringList t = Teksty(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.first().contains(QStringLiteral("o odliczenia z poz."))) << t.first().toStdString();
}

// The monthly maximum depends on the child's place in the order, so the third and fourth child are
// worth more than the first two. The tax of 20000 is far above the total, which keeps the tax
// limit out of the result.
TEST_F(ChildRelief, OrdinalNumbersGiveTheMonthlyMaxima) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, kdPod, 20000);
    TPITO* o = Dodaj(r);
    Dziecko(o, 1, QStringLiteral("A"));
    Dziecko(o, 2, QStringLiteral("B"));
    TPITO_DaneIdentyfikacyjneDziecka* c = Dziecko(o, 3, QStringLiteral("C"));
    TPITO* o2 = Dodaj(r);
    // The fourth child is claimed for December alone, so its whole deduction is one monthly
    // maximum of 225.
    TPITO_DaneIdentyfikacyjneDziecka* d = Dziecko(o2, 1, QStringLiteral("D"), 1, 12, 12);
    (void)d;
    PrzeliczPrzelacznikUstawien(z, false);
    // The third child has 12 x 166.67 = 2000.04, against 1112.04 for each of the first two.
    EXPECT_EQ(Kol(c, 1)->PITO_MaxKwUlgiNaDzieckoZSekcji->GetValue(), Zl(2000.04));
    EXPECT_EQ(Kol(d, 1)->PITO_NrDzieckaMiesiacami->GetMiesiac(12)->GetValue(), 4)
        << "after all sections of annex 1";
    EXPECT_EQ(Kol(d, 1)->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(12)->GetValue(), Zl(225));
    EXPECT_TRUE(Kol(d, 1)->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(11)->GetEmpty()) << "not 0";
    // The first annex carries the totals for both annexes: the count is 3 + 1 = 4, and row 3 is
    // 2224.08 + 2000.04 + 225 = 4449.12.
    EXPECT_EQ(o->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->GetValue(), 4);
    EXPECT_EQ(Wiersz3(o, 1)->GetValue(), Zl(1112.04 * 2 + 2000.04 + 225));
}

// The whole-year box and the month boxes exclude each other, and the one edited last clears the
// other. The short lock marks that last edit. March and April are ticked first, then the whole
// year removes them, and finally May removes the whole year and leaves a count of one month.
TEST_F(ChildRelief, WholeYearAndMonthsTheLastEditWins) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(o, 1, QStringLiteral("Jan"), 1, 3, 4);
    PrzeliczPrzelacznikUstawien(z, false);
    TPITO_OdliczeniePITOsobaFizyczna* k = Kol(a, 1);
    k->PITO_OdliczenieCalyRok->SetValue(true);
    k->PITO_OdliczenieCalyRok->SetShortLock(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_FALSE(k->PITO_OdliczenieMiesiacami->GetMiesiac(3)->GetValue());
    // The mark must come off the whole-year box before a month gets it, otherwise both sides would
    // claim to be the latest edit.
    k->PITO_OdliczenieCalyRok->SetShortLock(false);
    k->PITO_OdliczenieMiesiacami->GetMiesiac(5)->SetValue(true);
    k->PITO_OdliczenieMiesiacami->GetMiesiac(5)->SetShortLock(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_FALSE(k->PITO_OdliczenieCalyRok->GetValue());
    EXPECT_EQ(k->PITO_LiczbaMiesiecyUlgaNaDzieci->GetValue(), 1);
}

// A child claimed by the taxpayer for the whole year and by the spouse for six months of a joint return.
TEST_F(ChildRelief, JointSettlementSharesTheJointAmountHalfAndHalf) {
    // Months claimed by both spouses are pooled and halved, while the others stay with the one who
    // claimed them. July to December overlap, so the pool is 6 x 92.67 = 556.02 and each half is
    // 278.01. The taxpayer gets 1112.04 - 556.02 + 278.01 = 834.03 and the spouse 278.01, which
    // together make up one child's maximum of 1112.04.
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(o, 1, QStringLiteral("Jan"));
    Zaznacz(a, 2, 7, 12);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(a->PITO_MaxKwUlgiNaDzieckoWspolna->GetValue(), Zl(556.02));
    EXPECT_EQ(D(a, 1), Zl(834.03));
    EXPECT_EQ(D(a, 2), Zl(278.01));
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(834.03));
    EXPECT_EQ(Wiersz3(o, 2)->PITO_ppUlgaNaDzieci->GetValue(), Zl(278.01));
    EXPECT_EQ(OdliczeniaZeznania(r, kdPod)->GetValue(), Zl(834.03));
    EXPECT_EQ(OdliczeniaZeznania(r, kdMal)->GetValue(), Zl(278.01));
    EXPECT_EQ(dynamic_cast<TPFKwotowe*>(z->PITO_KwWspolnaUlgaNaDzieci)->GetValue(), Zl(556.02));

    // One month in common: the odd grosz goes to the taxpayer, the two halves add up.
    for (int m = 7; m <= 12; ++m)
        Kol(a, 2)->PITO_OdliczenieMiesiacami->GetMiesiac(m)->SetValue(m == 12);
    // With December alone in common the pool is 92.67, whose half is 46.335. Rounding gives 46.34
    // and 46.33, so the taxpayer ends with 1065.71 and the sum is still 1112.04.
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(a->PITO_MaxKwUlgiNaDzieckoWspolna->GetValue(), Zl(92.67));
    EXPECT_EQ(D(a, 1), Zl(1112.04 - 92.67 + 46.34));
    EXPECT_EQ(D(a, 2), Zl(46.33));
}

// The incomes are 60000 and 52000.01, together 112000.01, one grosz above the joint limit of
// 112000. The tax of 30000 leaves plenty of room, so the zero relief can come from the income
// condition alone.
TEST_F(ChildRelief, JointOneChildAboveTheJointIncomeLimitGetsNothing) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = PIT37(z, kdPod, 30000);
    TPITO* o = Dodaj(r);
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(o, 1, QStringLiteral("Jan"));
    Zaznacz(a, 2, 1, 12);
    auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
    // The choice is made on the taxpayer's copy, and the calculation has to bring the annex-level
    // box into line with it.
    e->PITO_pp3UlgaNaDzieci_pod->SetValue(0);
    for (auto [k, v] : {std::pair{kdPod, 60000.0}, std::pair{kdMal, 52000.01}}) {
        // The income box is found by class name among the direct children, and that match is what
        // makes the static_cast valid. The amount is locked because the return would otherwise
        // compute its income from its own rows.
        auto* d = r->RazemDochodyMalzonkow->OsobaBezwzgledna(k);
        for (int i = 0; i < d->ChildCount(); ++i)
            if (d->GetChilds(i)->ClassName() == QStringLiteral("TPIT36PIT37_RazemDochod")) {
                static_cast<TPFKwotowe*>(d->GetChilds(i))->SetValue(Zl(v));
                static_cast<TPFKwotowe*>(d->GetChilds(i))->SetCalcLockByUser(true);
            }
    }
    PrzeliczPrzelacznikUstawien(z, false);
    // The income condition applies to a single child, so the remaining checks mean nothing unless
    // the count is exactly 1.
    ASSERT_EQ(o->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->GetValue(), 1);
    EXPECT_EQ(e->GetValue(), 0) << "the annex-level choice follows the copy";
    EXPECT_EQ(D(a, 1), Currency());
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Currency());
    EXPECT_TRUE(
        Teksty(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci).join("|").contains(QStringLiteral("rodziców/opiekunów")));
}

// Spouses settle separately and both enter the same child for the whole year.
TEST_F(ChildRelief, SeparateReturnsShareByHalvesOnlyWhenBothOptionsAgree) {
    // Takes one child through the states of two separate returns: matched, shared by halves,
    // options in conflict, and finally no longer matched. The sharing option is open on the
    // returns only once the same child has been found on both, which is why it is checked before
    // being ticked.
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* rp = PIT37(z, kdPod, 5000);
    TPITSkala* rm = PIT37(z, kdMal, 5000);
    TPITO* op = Dodaj(rp);
    TPITO* om = Dodaj(rm);
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(op, 1, QStringLiteral("Jan"));
    TPITO_DaneIdentyfikacyjneDziecka* b = Dziecko(om, 1, QStringLiteral("JAN"));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(a->PITO_MaxKwUlgiNaDzieckoWspolna->GetValue(), Zl(1112.04)) << "matched ignoring letter case";
    ASSERT_TRUE(Wiersz3(op, 1)->PITO_pp2UlgaNaDzieci->GetEnabled());
    Wiersz3(op, 1)->PITO_pp2UlgaNaDzieci->SetValue(true);
    Wiersz3(om, 1)->PITO_pp2UlgaNaDzieci->SetValue(true);
    // Both claim all twelve months, so the pool is the full 1112.04 and each return gets 556.02.
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(D(a, 1), Zl(556.02));
    EXPECT_EQ(D(b, 1), Zl(556.02));
    EXPECT_EQ(OdliczeniaZeznania(rp, kdPod)->GetValue(), Zl(556.02));
    EXPECT_EQ(OdliczeniaZeznania(rm, kdPod)->GetValue(), Zl(556.02)) << "the spouse's own column";
    EXPECT_TRUE(Teksty(z).isEmpty());

    // An edit carries over to the other return; loaded data may still differ.
    Wiersz3(om, 1)->PITO_pp2UlgaNaDzieci->SetValue(false);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_FALSE(Wiersz3(op, 1)->PITO_pp2UlgaNaDzieci->GetValue());
    Wiersz3(op, 1)->PITO_pp2UlgaNaDzieci->SetValue(true);
    // Without the short lock the value no longer counts as a fresh edit, so it is not carried to
    // the other return. The two options stay different, as they can after loading, and the set
    // reports the conflict once. InvalidateBranch makes the set calculate again from this state.
    Wiersz3(op, 1)->PITO_pp2UlgaNaDzieci->SetShortLock(false);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Teksty(z).filter(QStringLiteral("muszą być zgodne")).size(), 1);
    EXPECT_TRUE(Kol(a, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetEmpty()) << "no sharing";
    EXPECT_TRUE(Kol(b, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetEmpty());

    // A different PESEL: not the same child, each keeps the full section maximum.
    a->PITO_PESELDziecka->SetValue(QStringLiteral("15250512345"));
    // The PESEL is typed on one return and left blank on the other, and that is enough to break
    // the match although name and date of birth still agree. The pool is then empty, and each
    // return goes back to 1112.04.
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(a->PITO_MaxKwUlgiNaDzieckoWspolna->GetEmpty());
    EXPECT_EQ(D(a, 1), Zl(1112.04));
    EXPECT_EQ(D(b, 1), Zl(1112.04));
}

// The annex holds one method choice and a copy of it for each spouse, and an edit of either copy
// has to reach the other two boxes. Values count from 0, so GetItems(2) gives the value 2.
TEST_F(ChildRelief, MethodCopiesStayEqual) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    Dziecko(o, 1, QStringLiteral("Jan"));
    Dziecko(o, 2, QStringLiteral("Ewa"));
    auto* m = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci);
    ASSERT_NE(m, nullptr);
    PrzeliczPrzelacznikUstawien(z, false);
    m->PITO_pp1UlgaNaDzieci_mal->GetItems(2)->Check();
    // The short lock shows which copy was edited last. It is taken off before the other copy is
    // edited, so that one copy at a time leads.
    m->PITO_pp1UlgaNaDzieci_mal->SetShortLock(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(m->PITO_pp1UlgaNaDzieci_pod->GetValue(), 2) << "the spouse's copy edited last";
    EXPECT_EQ(m->GetValue(), 2);
    m->PITO_pp1UlgaNaDzieci_mal->SetShortLock(false);
    // Two children: the income condition does not apply.
    auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
    EXPECT_TRUE(e->GetEmpty());
    EXPECT_FALSE(e->GetItems(0)->GetEnabled());
    // Typed by hand: nothing computed, row 3 sums the typed deductions due.
    m->PITO_pp1UlgaNaDzieci_pod->GetItems(0)->Check();
    m->PITO_pp1UlgaNaDzieci_pod->SetShortLock(true);
    PrzeliczPrzelacznikUstawien(z, false);
    m->PITO_pp1UlgaNaDzieci_pod->SetShortLock(false);
    EXPECT_FALSE(UlgaAutomatyczna(o));
    Kol(o->PITO_DaneIdentyfikacyjneDziecka[0], 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zl(500));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Wiersz3(o, 1)->GetValue(), Zl(500));
}

// Both copies are locked with different options, so neither can be brought into line with the
// other. The conflict is reported once, on the first option of the taxpayer's copy, and is not
// repeated on the spouse's copy.
TEST_F(ChildRelief, DisagreeingMethodCopiesOnAJointReturn) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITO* o = Dodaj(PIT37(z, kdPod, 5000));
    Dziecko(o, 1, QStringLiteral("Jan"));
    auto* m = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci);
    PrzeliczPrzelacznikUstawien(z, false);
    m->PITO_pp1UlgaNaDzieci_pod->GetItems(1)->Check();
    m->PITO_pp1UlgaNaDzieci_pod->SetCalcLockByUser(true);
    m->PITO_pp1UlgaNaDzieci_mal->GetItems(0)->Check();
    m->PITO_pp1UlgaNaDzieci_mal->SetCalcLockByUser(true);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    // A choice's messages sit on its options.
    EXPECT_EQ(Teksty(m->PITO_pp1UlgaNaDzieci_pod->GetItems(0))
                  .filter(QStringLiteral("nie jest zgodny z wyborem"))
                  .size(),
              1);
    EXPECT_TRUE(
        Teksty(m->PITO_pp1UlgaNaDzieci_mal->GetItems(0)).filter(QStringLiteral("nie jest zgodny")).isEmpty());
}

// The method also has to agree between two separate returns. An edit to option 2 on the spouse's
// annex is copied as it is. When the spouse then switches to option 0, typing by hand, the
// taxpayer's annex keeps computing but drops from value 2 to 1.
TEST_F(ChildRelief, SeparateReturnsAlignTheMethod) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITO* op = Dodaj(PIT37(z, kdPod, 5000));
    TPITO* om = Dodaj(PIT37(z, kdMal, 5000));
    PrzeliczPrzelacznikUstawien(z, false);
    auto* mp = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(op->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci);
    auto* mm = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(om->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci);
    mm->PITO_pp1UlgaNaDzieci_pod->GetItems(2)->Check();
    mm->PITO_pp1UlgaNaDzieci_pod->SetShortLock(true);
    PrzeliczPrzelacznikUstawien(z, false);
    // Releasing the mark here lets the next edit of the same box be set and marked afresh.
    mm->PITO_pp1UlgaNaDzieci_pod->SetShortLock(false);
    EXPECT_EQ(mp->PITO_pp1UlgaNaDzieci_pod->GetValue(), 2);
    mm->PITO_pp1UlgaNaDzieci_pod->GetItems(0)->Check();
    mm->PITO_pp1UlgaNaDzieci_pod->SetShortLock(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(mp->PITO_pp1UlgaNaDzieci_pod->GetValue(), 1) << "option 3 falls back to option 2";
}

// Both spouses compute, the joint amount is shared by the tax each still has room for.
TEST_F(ChildRelief, SeparateReturnsShareByTheTaxRoom) {
    // Each row has the two taxes and the expected deductions from a pool of 1112.04. With 0 and
    // 5000 the spouse takes everything. With 0 and 0 there is no proportion to follow, so the pool
    // is halved to 556.02. With 3000 and 1000 the shares are 3/4 and 1/4: 834.03 and 278.01.
    const struct {
        double PodatekPod, PodatekMal, DPod, DMal;
    } przypadki[] = {{0, 5000, 0, 1112.04}, {0, 0, 556.02, 556.02}, {3000, 1000, 834.03, 278.01}};
    for (const auto& p : przypadki) {
        // A new form set for each case keeps the locked tax amounts and the shares of one case out
        // of the next.
        TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
        TPITO* op = Dodaj(PIT37(z, kdPod, p.PodatekPod));
        TPITO* om = Dodaj(PIT37(z, kdMal, p.PodatekMal));
        TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(op, 1, QStringLiteral("Jan"));
        TPITO_DaneIdentyfikacyjneDziecka* b = Dziecko(om, 1, QStringLiteral("Jan"));
        PrzeliczPrzelacznikUstawien(z, false);
        EXPECT_EQ(Kol(a, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetValue(), Zl(p.DPod))
            << p.PodatekPod << "/" << p.PodatekMal;
        EXPECT_EQ(Kol(b, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetValue(), Zl(p.DMal))
            << p.PodatekPod << "/" << p.PodatekMal;
    }
}

// One child on both returns, the taxpayer above the not-married limit: the spouse takes the full maximum.
TEST_F(ChildRelief, SeparateReturnsIncomeAboveTheLimitGivesTheSpouseTheFullAmount) {
    // An income of 90000 shuts the taxpayer out, so there is nobody to share the child with: the
    // spouse gets the whole 1112.04 and not the half of 556.02. The taxpayer's tax of 15000 is set
    // high so that a lack of tax cannot explain the zero.
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* rp = PIT37(z, kdPod, 15000);
    TPITO* op = Dodaj(rp);
    TPITO* om = Dodaj(PIT37(z, kdMal, 5000));
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(op, 1, QStringLiteral("Jan"));
    TPITO_DaneIdentyfikacyjneDziecka* b = Dziecko(om, 1, QStringLiteral("Jan"));
    auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(op->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
    // Value 2 is the option for a person who was not married, which tests the taxpayer's own
    // income and leaves the spouse's out of it.
    e->PITO_pp3UlgaNaDzieci_pod->SetValue(2);
    auto* d = rp->RazemDochodyMalzonkow->OsobaBezwzgledna(kdPod);
    for (int i = 0; i < d->ChildCount(); ++i)
        if (d->GetChilds(i)->ClassName() == QStringLiteral("TPIT36PIT37_RazemDochod")) {
            static_cast<TPFKwotowe*>(d->GetChilds(i))->SetValue(Zl(90000));
            static_cast<TPFKwotowe*>(d->GetChilds(i))->SetCalcLockByUser(true);
        }
    PrzeliczPrzelacznikUstawien(z, false);
    // A calculation could change the choice, so it is confirmed first; the amounts below depend on
    // it.
    ASSERT_EQ(e->GetValue(), 2);
    EXPECT_EQ(D(a, 1), Currency());
    EXPECT_EQ(Wiersz3(op, 1)->PITO_ppUlgaNaDzieci->GetValue(), Currency());
    EXPECT_EQ(D(b, 1), Zl(1112.04));
    EXPECT_EQ(Wiersz3(om, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(1112.04));
}

// One spouse computes and the other types the relief by hand. The computing side takes half of the
// pool, 1112.04 / 2 = 556.02, and not what the typed 300 would leave of it, 812.04. A message on
// the deduction tells the user that the other spouse works out the relief alone.
TEST_F(ChildRelief, SeparateReturnsOnlyTheTaxpayerComputes) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITO* op = Dodaj(PIT37(z, kdPod, 5000));
    TPITO* om = Dodaj(PIT37(z, kdMal, 5000));
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(op, 1, QStringLiteral("Jan"));
    TPITO_DaneIdentyfikacyjneDziecka* b = Dziecko(om, 1, QStringLiteral("Jan"));
    auto* mm = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(om->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci);
    mm->PITO_pp1UlgaNaDzieci_pod->GetItems(0)->Check();
    Kol(b, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zl(300));
    PrzeliczPrzelacznikUstawien(z, false);
    ASSERT_FALSE(UlgaAutomatyczna(om));
    EXPECT_EQ(D(a, 1), Zl(556.02));
    EXPECT_TRUE(Teksty(Kol(a, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci)
                    .join("|")
                    .contains(QStringLiteral("oblicza ulgę samodzielnie")));
    EXPECT_EQ(Wiersz3(om, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(300))
        << "the typing spouse's deductions summed";
    // The option to share by halves needs both returns to compute, so it is closed here.
    EXPECT_FALSE(Wiersz3(op, 1)->PITO_pp2UlgaNaDzieci->GetEnabled());
}

// The form set's family 4+ check reads the real annexes' boxes.
TEST_F(ChildRelief, FamilyFourPlusCheckReadsTheChildSections) {
    // Four sections are filled with different first names, D1 to D4, so that they count as four
    // children. Each has the family 4+ box ticked, and the finding is looked for on the first
    // child's box.
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    for (int i = 1; i <= 4; ++i) {
        Dziecko(o, i, QStringLiteral("D%1").arg(i));
        Kol(o->PITO_DaneIdentyfikacyjneDziecka[i - 1], 1)->PITO_UlgaDlaRodzin4Plus->SetValue(true);
    }
    PrzeliczPrzelacznikUstawien(z, true);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    TPFLogiczne* pierwsze = Kol(o->PITO_DaneIdentyfikacyjneDziecka[0], 1)->PITO_UlgaDlaRodzin4Plus;
    EXPECT_TRUE(Teksty(pierwsze).join("|").contains(QStringLiteral("co najmniej czworga")))
        << Teksty(pierwsze).join("|").toStdString();
}

// One child and no income condition chosen: the taxpayer's copy of the choice says so, the spouse's copy does
// not where the return has no spouse's column for the relief (taxed alone or as a single parent: the spouse's
// copy, 54c, said it too, for a new PIT/O); taxed jointly both copies say it. Chosen where it does not
// belong, the spouse's copy is told so as the spouse's other boxes are.
TEST_F(ChildRelief, TheSpousesCopyOfTheIncomeConditionSaysNothingWithoutASpouse) {
    // A finding may lie on the choice or on one of its options, so all their texts are joined
    // before the search.
    const auto mowi = [](TPFEnum* e) {
        return TekstyWyboru(e).join(u'|').contains(QStringLiteral("Nie zaznaczono kwadratu w poz."));
    };
    for (const TEnumRodzajRozliczenia k :
         {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem}) {
        // Adds the settlement type to any failure message, since the same checks run for three
        // types.
        SCOPED_TRACE(int(k));
        TZestawFormularzy* z = Zestaw(k);
        TPITSkala* r = PIT37(z, kdPod, 5000);
        // PIT37 has ticked individual taxation for this type, so the single parent's option is set
        // here before the annex is added.
        if (k == rroOsobySamotnieWychowujacejDziecko)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci->SetValue(true);
        TPITO* o = Dodaj(r);
        Dziecko(o, 1, QStringLiteral("Jan"));
        PrzeliczPrzelacznikUstawien(z, true);
        auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
        EXPECT_TRUE(mowi(e->PITO_pp3UlgaNaDzieci_pod));
        // Compares two truth values, so it demands the message on a joint return and its absence
        // on the other two.
        EXPECT_EQ(mowi(e->PITO_pp3UlgaNaDzieci_mal), k == rroMalzonkowRazem);
        // On a joint return the spouse's copy is rightly in use, so the check for a needless entry
        // does not apply.
        if (k == rroMalzonkowRazem) continue;
        // Chosen there all the same, the spouse's copy is named as filled for nothing.
        e->PITO_pp3UlgaNaDzieci_mal->GetItems(1)->Check();
        PrzeliczPrzelacznikUstawien(z, true);
        EXPECT_TRUE(TekstyWyboru(e->PITO_pp3UlgaNaDzieci_mal)
                        .join(u'|')
                        .contains(QStringLiteral("niepotrzebnie określono dodatkowe informacje")))
            << TekstyWyboru(e->PITO_pp3UlgaNaDzieci_mal).join(u'|').toStdString();
    }
}

// Follows one child through a chain of changes, each starting from the state the previous one
// left. The amount due moves from 1112.04 to 0 and back as the other guardian's share, the method
// and the income change, so the order of the steps matters.
TEST_F(ChildRelief, OtherGuardianAndOneChildIncomeChoice) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    TPITO_DaneIdentyfikacyjneDziecka* a = Dziecko(o, 1, QStringLiteral("Jan"));
    PrzeliczPrzelacznikUstawien(z, true);
    // One child and no income option: computed as if the condition held, the choice carries the errLow.
    EXPECT_EQ(D(a, 1), Zl(1112.04));
    auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
    EXPECT_TRUE(TekstyWyboru(e->PITO_pp3UlgaNaDzieci_pod)
                    .join("|")
                    .contains(QStringLiteral("Nie zaznaczono kwadratu w poz.")));
    TPFKwotowe* dochod = Wiersz3(o, 1)->PITO_DochodWarunkujacyOdliczUlgiNaDzieci;
    // The other guardian deducts the whole section maximum: 0, not empty.
    TPFKwotowe* inny =
        Kol(a, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci;
    // What is left for the taxpayer is 1112.04 - 1112.04 = 0. The amount is typed without a lock,
    // which lets the change of method below replace it with 0.
    inny->SetValue(Zl(1112.04));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_FALSE(Kol(a, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetEmpty());
    EXPECT_EQ(D(a, 1), Currency());
    // Option 3 (all returns known) in a one-person settlement: the other guardian's amount is 0.
    auto* m = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci);
    // Under this method the program fills in the other guardian's amount itself. No other return
    // exists in the set, so that amount becomes 0 and the whole 1112.04 comes back.
    m->PITO_pp1UlgaNaDzieci_pod->GetItems(2)->Check();
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(inny->GetValue(), Currency());
    EXPECT_EQ(D(a, 1), Zl(1112.04));
    EXPECT_EQ(e->PITO_pp3UlgaNaDzieci_pod->GetValue(), 2) << "not married preselected for one taxpayer";
    // Not married: the own income against 56,000.00.
    auto* d = r->RazemDochodyMalzonkow->OsobaBezwzgledna(kdPod);
    for (int i = 0; i < d->ChildCount(); ++i)
        if (d->GetChilds(i)->ClassName() == QStringLiteral("TPIT36PIT37_RazemDochod")) {
            // The income is one grosz above the limit of 56000, which shows that the smallest
            // excess takes the relief away.
            static_cast<TPFKwotowe*>(d->GetChilds(i))->SetValue(Zl(56000.01));
            static_cast<TPFKwotowe*>(d->GetChilds(i))->SetCalcLockByUser(true);
        }
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(dochod->GetValue(), Zl(56000.01));
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Currency());
    EXPECT_EQ(D(a, 1), Currency());
    // The capital gains count too, and may be negative.
    auto* p38 = dynamic_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    ASSERT_NE(p38, nullptr);
    p38->Dochod->SetValue(Zl(-500));
    p38->Waluty->SetValue(Zl(100));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(dochod->GetValue(), Zl(55600.01));
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(1112.04));
    // A second child: the income plays no part.
    Dziecko(o, 2, QStringLiteral("Ewa"));
    // The second child adds another 1112.04 and the total of 2224.08 still fits in the tax of
    // 5000.
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(2224.08));
}

// The first calculation runs with one annex in place, so the second one has to join links that are
// already set up. Its child comes second in the order, and row 3 of the first annex adds up both
// annexes: 2 x 1112.04 = 2224.08.
TEST_F(ChildRelief, AnAnnexAddedAfterTheFirstCalculationTakesPart) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = PIT37(z, kdPod, 5000);
    TPITO* o = Dodaj(r);
    Dziecko(o, 1, QStringLiteral("Jan"));
    PrzeliczPrzelacznikUstawien(z, false);
    TPITO* o2 = Dodaj(r);
    Dziecko(o2, 1, QStringLiteral("Ewa"));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(Wiersz3(o, 1)->PITO_ppUlgaNaDzieci->GetValue(), Zl(2224.08));
}

// With no child section filled in, a typed number of children is left as it is and gets a message
// saying that the program works it out. A typed 0 agrees with the empty sections, so the message
// goes.
TEST_F(ChildRelief, NumberOfChildrenTypedWithoutChildren) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITO* o = Dodaj(PIT37(z, kdPod, 5000));
    TABSLiczba* n = o->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci;
    n->SetValue(2);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(n->GetValue(), 2);
    EXPECT_TRUE(Teksty(n).join("|").contains(QStringLiteral("Liczba dzieci jest obliczana")));
    n->SetValue(0);
    // The set is invalidated so that the findings of the previous calculation are worked out anew
    // for the changed number.
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Teksty(n).filter(QStringLiteral("Liczba dzieci jest obliczana")).isEmpty());
}

} // namespace child_relief_test
