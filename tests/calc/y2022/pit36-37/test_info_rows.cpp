// The rows that the PIT-36/PIT-37 takes over from the real information forms through the real person
// aggregate, the exempt revenue per source and the relief declarations.

#include "calc/framework/box_sums.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/info-pit36l/pitr.h"
#include "calc/y2022/pit36-37/income_info_parts.h"
#include "calc/y2022/pit36-37/income_info_rows.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/relief_node.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace {

using Ex2022::uPIT11::TPIT11;
using Ex2022::uPIT40A11A::TPIT40A11A;
using Ex2022::uPITR::TPITR;

// Builds a fresh form set for a case, adds the return and then its information forms, fills boxes,
// runs the calculation and compares what reached the return. The helpers reach the set through the
// return they are given, so one test can hold several sets side by side. Rows are compared as text
// through Wiersze, findings through Teksty and Ma, amounts through the boxes themselves. Nothing
// moves from an information form to the return until PrzeliczPrzelacznikUstawien runs; its second
// argument is true in the tests that read findings afterwards and false in the others.
class InfoRows : public TZestawyFixture {
protected:
    // Runs once for the suite, not per test, so the tests share the registered form classes and
    // must not change the registry. TearDownTestSuite is its counterpart and has to stay paired
    // with it.
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    // The other suites of this program run without the person aggregate.
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // Each call appends a new set to FZestawy and puts the return into it before any other form.
    // The tests that read a copy back rely on this order when they take FormAt(0) as the return.
    // Calling it inside a loop gives each case empty boxes, with nothing left from the case
    // before.
    TPITSkala* Zeznanie(bool pPIT36 = false, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        // The return must exist before the information forms, because the other helpers find the
        // set by starting from this node.
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
            ->SetValue(true);
        // The joint box is ticked for rroMalzonkowRazem alone. With rroMalzonkowOsobno the set is
        // of the separate kind and the box stays as created, which is the difference the spouse
        // column test looks at.
        if (pRodzaj == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        return r;
    }
    // Goes from any node up to the set that holds it, so a helper needs just the return and cannot
    // add a form to the set of another case by mistake.
    static TZestawFormularzy* Zestaw(TFormNode* n) { return n->GetContextClass<TZestawFormularzy>(); }
    // A PIT-11 of the person in the simplified scope (or the full scope).
    TPIT11* PIT11(TPITSkala* r, TKogoDane k = kdPod, bool pUproszczony = true) {
        // The form joins the set of the given return under the person k. It comes without amounts
        // and no calculation runs here, so a test can finish filling it first.
        auto* f = Dodaj<TPIT11>(Zestaw(r), QStringLiteral("TPIT11"), k);
        (pUproszczony ? f->Zakres->Uproszczony : f->Zakres->Rozszerzony)->SetValue(true);
        return f;
    }
    // A PIT-40A/11A used as PIT-40A (pPIT40A) or as PIT-11A; both or neither heading struck out on request.
    TPIT40A11A* PIT40A11A(TPITSkala* r, bool s40, bool s11, TKogoDane k = kdPod) {
        // The flags say which heading is struck out, so they read the other way round from the
        // use: (true, false) strikes PIT-40A and leaves a PIT-11A, (false, true) leaves a PIT-40A.
        auto* f = Dodaj<TPIT40A11A>(Zestaw(r), QStringLiteral("TPIT40A11A"), k);
        // Both boxes are locked before they get a value, so that the pair the test asks for is
        // held as the user's own. The combinations with both or neither struck out depend on this.
        for (TPFLogiczne* b : {f->PIT40A11A_SkresleniePIT40A, f->PIT40A11A_SkresleniePIT11A})
            b->SetCalcLockByUser(true);
        f->PIT40A11A_SkresleniePIT40A->SetValue(s40);
        f->PIT40A11A_SkresleniePIT11A->SetValue(s11);
        return f;
    }
    // The box's rows as "description=amount in whole złoty", joined with ";".
    static std::string Wiersze(TPoleFormularza* p) {
        // Amounts are cut to whole złoty, so 1500.75 would read as 1500 and a difference in grosz
        // does not show here; a test that cares about grosz has to compare GetValue. A value that
        // does not read as an amount is shown as it stands. A box without rows gives an empty
        // string, which is how tests state that no row came.
        QStringList l;
        for (int i = 0; i < p->Sumator()->Count(); ++i) {
            TSumatorItem* w = p->Sumator()->GetItem(i);
            const std::optional<Currency> k = TSumator::ReadAmount(w->Value());
            l << w->Description() + QLatin1Char('=') + (k ? QString::number(k->Trunc()) : w->Value());
        }
        return l.join(QLatin1Char(';')).toStdString();
    }
    // Takes the findings attached to this node itself, in the order they are held; findings of its
    // child boxes do not appear, so a test must ask the exact box.
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // The texts are joined with a bar before the search, so a fragment cannot match across two
    // findings unless it holds a bar itself. The fragment is read as UTF-8, which the Polish
    // letters in it need.
    static bool Ma(TFormNode* n, const char* pFragment) {
        return Teksty(n).join(QLatin1Char('|')).contains(QString::fromUtf8(pFragment));
    }
    static TDochodyStosunekPracy* SP(TPITSkala* r, TKogoDane k = kdPod) {
        return r->DochodyStosunekPracy->DochodyOsoby(k);
    }
    // The domestic part of the employment revenue, not its total: this is the box that takes the
    // rows, and the total is calculated from it.
    static TKwota2Nieujemna* PrzychSPKraj(TPITSkala* r, TKogoDane k = kdPod) {
        return SP(r, k)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
    }
    static TDodatkoweInformacjePodatnika* Info(TPITSkala* r, TKogoDane k = kdPod) {
        return r->DodatkoweInformacje->DodatkoweInformacjeOsoby(k);
    }
    // A young taxpayer's PIT-11 whose employment revenue is all under the young relief.
    TPIT11* PIT11Mlodego(TPITSkala* r, Currency pKwota) {
        // The date makes the person 22 in the tax year 2022, so the relief for young taxpayers can
        // apply. Without a fitting birth date the amounts below would not have to turn into exempt
        // revenue.
        r->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(kdPod)->DataUrodzenia->SetDate(
            QDate(2000, 5, 1));
        TPIT11* f = PIT11(r);
        f->SPKraj->PrzychodSP->SetValue(pKwota);
        // Both "of which" amounts repeat the whole revenue, so no part of pKwota is left outside
        // the relief.
        f->PIT11_WTymPrzychodSPArt21Ust1Pkt148->SetValue(pKwota);
        f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148->SetValue(pKwota);
        return f;
    }
    // Finds the aggregate of the taxpayer (kdPod), not of the spouse. The result is null when the
    // person object is of another class than the real aggregate, so callers assert it before use.
    static Ex2022::uPodatnicy::TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia* Ulgi(TPITSkala* r) {
        auto* osoba = dynamic_cast<Ex2022::uPodatnicy::TCalcPodatnik*>(
            dynamic_cast<IPodatnicy*>(Zestaw(r)->Podatnicy)->GetPodatnik(kdPod));
        return osoba
                   ? dynamic_cast<Ex2022::uPodatnicy::TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia*>(
                         osoba->GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia())
                   : nullptr;
    }
};

// ---------------------------------------------------------------- the gate

TEST_F(InfoRows, FullScopePit11GivesNoRowsAndUserRowsStay) {
    // The form is filled with amounts that would show at once if they leaked: 50,000 of revenue
    // and 4,000 of advance, next to a user's row of 700.
    TPITSkala* r = Zeznanie();
    TPIT11* f = PIT11(r, kdPod, false);
    f->SPKraj->PrzychodSP->SetValue(Zl(50000));
    f->SP->ZaliczkaSP->SetValue(Zl(4000));
    f->SPKraj->IloscStosPracaSP->WiecejNizJeden->SetValue(true);
    // The user's row is added before the calculation, so the test also shows that a pass which
    // brings no program rows does not clear the box.
    PrzychSPKraj(r)->SumatorAdd(QVariant::fromValue(Zl(700)), QStringLiteral("moje"), false);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(Wiersze(PrzychSPKraj(r)), std::string("moje=700"));
    EXPECT_EQ(PrzychSPKraj(r)->GetValue(), Zl(700));
    // The advance has no user's row, so here the absence of program rows shows as an empty box
    // rather than as a zero.
    EXPECT_TRUE(SP(r)->PIT36PIT37_ZalSP->GetEmpty());
    EXPECT_TRUE(SP(r)
                    ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf
                    ->PIT36PIT37_ppKosztySPIloscSP->GetEmpty())
        << "no preselection without the aggregate's gate";
}

// The program adds up the forms of a person before it writes, so two PIT-11 forms of 30,000 and
// 20,000 come out as one row of 50,000. With the user's 500 the box holds 50,500.
TEST_F(InfoRows, TwoPit11sGiveOneRowAndTheUsersRowStays) {
    TPITSkala* r = Zeznanie();
    TPIT11* a = PIT11(r);
    TPIT11* b = PIT11(r);
    a->SPKraj->PrzychodSP->SetValue(Zl(30000));
    b->SPKraj->PrzychodSP->SetValue(Zl(20000));
    a->SP->ZaliczkaSP->SetValue(Zl(1000));
    PrzychSPKraj(r)->SumatorAdd(QVariant::fromValue(Zl(500)), QStringLiteral("moje"), false);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(Wiersze(PrzychSPKraj(r)), "moje=500;Dane z PIT-11=50000");
    EXPECT_EQ(PrzychSPKraj(r)->GetValue(), Zl(50500));
    // The second form has no advance, so the sum is the 1,000 of the first one alone.
    EXPECT_EQ(SP(r)->PIT36PIT37_ZalSP->GetValue(), Zl(1000));
    // A later pass replaces the program's row instead of adding another.
    b->SPKraj->PrzychodSP->SetValue(Zl(10000));
    // The forms now give 30,000 + 10,000 = 40,000. Had the earlier row been kept beside the new
    // one, the box would hold 90,500 instead of 40,500.
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(PrzychSPKraj(r)->GetValue(), Zl(40500));
    EXPECT_EQ(Wiersze(PrzychSPKraj(r)), "moje=500;Dane z PIT-11=40000");
}

TEST_F(InfoRows, SpouseColumnIsFilledOnlyOnAJointSettlementFromTheSpousesOwnForms) {
    // The same two forms are put into a joint and a separate settlement, so the kind of settlement
    // is the single difference between the two cases.
    for (TEnumRodzajRozliczenia rodzaj : {rroMalzonkowRazem, rroMalzonkowOsobno}) {
        TPITSkala* r = Zeznanie(false, rodzaj);
        PIT11(r, kdPod)->SPKraj->PrzychodSP->SetValue(Zl(40000));
        PIT11(r, kdMal)->SPKraj->PrzychodSP->SetValue(Zl(25000));
        PrzeliczPrzelacznikUstawien(r, false);
        // The taxpayer's column is the same in both cases: the spouse's 25,000 must not be added
        // to it, even where it has no column of its own to go to.
        EXPECT_EQ(PrzychSPKraj(r, kdPod)->GetValue(), Zl(40000)) << rodzaj;
        if (rodzaj == rroMalzonkowRazem)
            EXPECT_EQ(PrzychSPKraj(r, kdMal)->GetValue(), Zl(25000));
        else
            EXPECT_TRUE(PrzychSPKraj(r, kdMal)->GetEmpty())
                << "separate settlement: no rows in the spouse's column";
    }
}

// ---------------------------------------------------------------- pensions

TEST_F(InfoRows, PensionsTakeThePit40AAndPit11ARowsInThisOrder) {
    // The four forms cover the four combinations of struck headings. The first two name a definite
    // form; the other two do not and must give nothing.
    TPITSkala* r = Zeznanie();
    TPIT40A11A* a40 = PIT40A11A(r, false, true);
    TPIT40A11A* a11 = PIT40A11A(r, true, false);
    TPIT40A11A* obie = PIT40A11A(r, true, true);
    TPIT40A11A* zadna = PIT40A11A(r, false, false);
    a40->PrzychodEmerytKraj->SetValue(Zl(30000));
    a40->ZaliczkaEmerytKraj->SetValue(Zl(2500));
    a11->PrzychodEmerytKraj->SetValue(Zl(12000));
    a11->ZaliczkaEmerytKraj->SetValue(Zl(800));
    // The amounts on the two undecided forms are much larger than the others, so a single one of
    // them taken over would turn the 42,000 below into at least 142,000.
    for (TPIT40A11A* x : {obie, zadna}) {
        x->PrzychodEmerytKraj->SetValue(Zl(100000));
        x->ZaliczkaEmerytKraj->SetValue(Zl(10000));
    }
    PrzeliczPrzelacznikUstawien(r, false);
    TPIT36PIT37_Emer* e = r->DochodyEmerytura->DochodyOsoby(kdPod);
    // The two kinds keep separate rows instead of one sum, the PIT-40A first. Their order is part
    // of the expected text.
    EXPECT_EQ(Wiersze(e->PIT36PIT37_PrzychEmer), std::string("Dane z PIT-40A=30000;Dane z PIT-11A=12000"));
    EXPECT_EQ(e->PIT36PIT37_PrzychEmer->GetValue(), Zl(42000));
    // No costs stand against pension revenue here, so the income equals the revenue of 42,000.
    EXPECT_EQ(e->PIT36PIT37_DochodEmer->GetValue(), Zl(42000));
    // The PIT-40A gives its advance settled with the amount to pay, the PIT-11A its collected advance.
    ASSERT_FALSE(a40->ZaliczkaNaPodatekZRozlZapl->GetEmpty());
    // The PIT-40A figure is read from the form's calculated box, not from the 2,500 typed above,
    // so the test does not repeat that form's own calculation. The PIT-11A row must be exactly the
    // 800 typed.
    EXPECT_EQ(Wiersze(e->PIT36PIT37_ZalEmer),
              "Dane z PIT-40A=" + std::to_string(a40->ZaliczkaNaPodatekZRozlZapl->GetValue().Trunc()) +
                  ";Dane z PIT-11A=800");
    // The caption is compared in full, including the carriage return and line feed between the
    // section name and the box name.
    EXPECT_EQ(
        e->PIT36PIT37_ZalEmer->GetCaption(),
        QStringLiteral("Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 "
                       "ustawy\r\nZaliczka pobrana przez płatnika"));
}

// The PIT-11A revenue row has its own gate: no PIT-36/PIT-37 of the person is asked for.
TEST_F(InfoRows, Pit11ARevenueRowNeedsNoReturnOfThePerson) {
    TPITSkala* r = Zeznanie(false, rroMalzonkowOsobno);
    TPIT40A11A* a11 = PIT40A11A(r, true, false, kdPod);
    a11->PrzychodEmerytKraj->SetValue(Zl(12000));
    a11->ZaliczkaEmerytKraj->SetValue(Zl(800));
    // The return turned into a PIT-36S: no PIT-36 or PIT-37 of the person any more.
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    TPIT36PIT37_Emer* e = r->DochodyEmerytura->DochodyOsoby(kdPod);
    // From the same PIT-11A the 12,000 of revenue comes through while the 800 of advance does not,
    // so the two boxes cannot share one condition.
    EXPECT_EQ(Wiersze(e->PIT36PIT37_PrzychEmer), std::string("Dane z PIT-11A=12000"));
    EXPECT_EQ(Wiersze(e->PIT36PIT37_ZalEmer), std::string()) << "the advance rows keep the return test";
}

// ---------------------------------------------------------------- personal activity and PIT-R

TEST_F(InfoRows, Art13RevenueRowsByTheNumberOfPitRForms) {
    // The PIT-11 takes its amount from social duties over from the PIT-R attached to it.
    struct Case {
        // Glowne counts the PIT-R forms standing in the set on their own, Zalacznik adds one under
        // the PIT-11, and PITRIstnieje is the mark on the PIT-11 that says one exists.
        int Glowne;
        bool Zalacznik, PITRIstnieje;
        const char* Oczekiwane; // "L" stands for the aggregate's total of the PIT-R forms
    } const cases[] = {
        {0, false, false, "Dane z PIT-11=1000"},
        {0, true, true, "Dane z PIT-11=1000;Dane z PIT-11 lub/i PIT/R=300"},
        // the PIT-11 amount typed while no PIT-R is attached is emptied by the PIT-11 itself
        {0, false, true, "Dane z PIT-11=1000"},
        {1, false, false, "Dane z PIT-11=1000;Dane z PIT-11 lub/i PIT/R=450"},
        {1, true, true, "Dane z PIT-11=1000;Dane z PIT-11 lub/i PIT/R=L"},
    };
    // The amounts tell the source apart: 1,000 is typed on the PIT-11, 300 comes from the attached
    // PIT-R and 450 from the standalone one. Without a standalone form the second row can come
    // just from the attachment; with one standalone form and no attachment it is 450; with both it
    // is the aggregate's total.
    for (const Case& c : cases) {
        TPITSkala* r = Zeznanie();
        TPIT11* f = PIT11(r);
        // The legal basis is chosen so that the 1,000 lands in the domestic revenue box read at
        // the end. That row appears in all the cases and shows that the PIT-R rows are added next
        // to it.
        f->DzialOs->RodzajDzialWykOs->Art13Pkt5->SetValue(true);
        f->DzialOs->PrzychodDzialOsKraj->SetValue(Zl(1000));
        f->DzialOs->PIT11_DzialOsobPITRIstnieje->SetValue(c.PITRIstnieje);
        for (int i = 0; i < c.Glowne; ++i) {
            // AddForm returns a general form, so the cast both gives access to the PIT-R boxes and
            // proves that the right class was registered. The assertion stops the test before a
            // null pointer is used.
            auto* p = dynamic_cast<TPITR*>(Zestaw(r)->AddForm(QStringLiteral("TPITR"), kdPod));
            ASSERT_NE(p, nullptr);
            p->Zakres->Uproszczony->SetValue(true);
            // The first month and the total get the same amount, so the form agrees with itself
            // whether a reader takes the month or the sum.
            p->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(450));
            p->RazemKwPoOdliczKwWolnychKraj->SetValue(Zl(450));
        }
        if (c.Zalacznik) {
            // This PIT-R is created under the PIT-11's own annex list, not in the set, and so it
            // does not count as a standalone form.
            TPITR* z = f->RycoR->AddPITR();
            z->Zakres->Uproszczony->SetValue(true);
            z->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(300));
            z->RazemKwPoOdliczKwWolnychKraj->SetValue(Zl(300));
        }
        PrzeliczPrzelacznikUstawien(r, false);
        auto* kraj = r->DochodyDzialOsob->DochodyOsoby(kdPod)
                         ->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob;
        std::string oczekiwane = c.Oczekiwane;
        // The placeholder is replaced after the calculation, because the total is not known
        // before. The position found is that of the equals sign, so the letter stands one further:
        // with a total of 750 the ending "PIT/R=L" would become "PIT/R=750". Cases without the
        // letter skip this step.
        if (const auto l = oczekiwane.find("=L"); l != std::string::npos) {
            TPFKwotowe* laczna = InfoAgregat(r, kdPod)->GetLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj();
            ASSERT_FALSE(laczna->GetEmpty());
            oczekiwane.replace(l + 1, 1, std::to_string(laczna->GetValue().Trunc()));
        }
        // The three numbers printed on failure are the count and the two flags, so "111" names the
        // last case.
        EXPECT_EQ(Wiersze(kraj), oczekiwane) << c.Glowne << c.Zalacznik << c.PITRIstnieje;
    }
}

// Forms added after the return was calculated reach it as if they had been there from the start: what
// walks the list of forms (sums over the PIT-11 forms, the number of PIT-R forms, the spouse's column) is
// calculated again.
TEST_F(InfoRows, FormsAddedAfterACalculationFeedTheReturn) {
    // The same box is read before and after the new forms arrive, so the lambda keeps both
    // readings alike.
    auto art13 = [](TPITSkala* r) {
        return Wiersze(r->DochodyDzialOsob->DochodyOsoby(kdPod)
                           ->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob);
    };
    // The settlement is joint from the start. The spouse's column is thus allowed to fill, and it
    // is empty at first only because the spouse has no form yet.
    TPITSkala* r = Zeznanie(false, rroMalzonkowRazem);
    TPIT11* a = PIT11(r);
    a->SPKraj->PrzychodSP->SetValue(Zl(30000));
    a->DzialOs->RodzajDzialWykOs->Art13Pkt5->SetValue(true);
    a->DzialOs->PrzychodDzialOsKraj->SetValue(Zl(1000));
    // This first pass lets the return settle on the smaller set of forms. Without it the test
    // would not tell late forms from forms that were there from the beginning.
    PrzeliczPrzelacznikUstawien(r, false);
    // These are assertions that stop the test, since the later figures prove nothing if the
    // starting point is already wrong.
    ASSERT_EQ(PrzychSPKraj(r)->GetValue(), Zl(30000));
    ASSERT_EQ(art13(r), "Dane z PIT-11=1000");
    ASSERT_TRUE(PrzychSPKraj(r, kdMal)->GetEmpty());

    // No box of the old PIT-11 is touched from here on. The change to 30,000 + 20,000 = 50,000
    // must therefore come from the list of forms having grown.
    PIT11(r)->SPKraj->PrzychodSP->SetValue(Zl(20000));
    PIT11(r, kdMal)->SPKraj->PrzychodSP->SetValue(Zl(25000));
    auto* p = dynamic_cast<TPITR*>(Zestaw(r)->AddForm(QStringLiteral("TPITR"), kdPod));
    ASSERT_NE(p, nullptr);
    p->Zakres->Uproszczony->SetValue(true);
    p->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(450));
    p->RazemKwPoOdliczKwWolnychKraj->SetValue(Zl(450));
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(PrzychSPKraj(r)->GetValue(), Zl(50000));
    EXPECT_EQ(PrzychSPKraj(r, kdMal)->GetValue(), Zl(25000));
    // The PIT-11 row stays at 1,000, because neither new PIT-11 has such revenue, and the
    // standalone PIT-R adds its own row of 450.
    EXPECT_EQ(art13(r), "Dane z PIT-11=1000;Dane z PIT-11 lub/i PIT/R=450");
}

// The costs of mandate contracts are either a percentage or actual, and the return takes one kind.
// The first part mixes both over two forms and expects the percentage ones; the second expects no
// row where neither condition is met.
TEST_F(InfoRows, MandateCostsLumpSumOrActual) {
    TPITSkala* r = Zeznanie();
    TPIT11* a = PIT11(r);
    a->PIT11_UmowaZlecPonad26Lat->PIT11_PrzychodUmowaZlecKraj->SetValue(Zl(10000));
    a->PIT11_UmowaZlecPonad26Lat->PIT11_KosztyUmowaZlecKraj->SetValue(Zl(2000));
    TPIT11* b = PIT11(r);
    b->PIT11_UmowaZlecDo26Lat->PIT11_KosztyFaktyczneUmowaZlecKraj->SetValue(Zl(700));
    // The 20 % cost kinds are one choice kept equal over the person's forms; the mixture is typed apart.
    for (TPIT11* f : {a, b})
        for (TPFEnum* k :
             {static_cast<TPFEnum*>(f->PIT11_UmowaZlecPonad26Lat->PIT11_RodzajStosKosztUmowaZlecKraj),
              static_cast<TPFEnum*>(f->PIT11_UmowaZlecDo26Lat->PIT11_RodzajStosKosztUmowaZlecKraj)})
            k->SetSynchronization(false);
    // The two kinds are chosen after the synchronization of the boxes is switched off. Chosen
    // earlier, the second choice would be carried over to the first form and the mixture would be
    // gone.
    a->PIT11_UmowaZlecPonad26Lat->PIT11_RodzajStosKosztUmowaZlecKraj->Procentowe->SetValue(true);
    b->PIT11_UmowaZlecDo26Lat->PIT11_RodzajStosKosztUmowaZlecKraj->Faktyczne->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    TPIT36PIT37_DzialOsob* d = r->DochodyDzialOsob->DochodyOsoby(kdPod);
    auto* koszty = d->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8;
    // One row of 2,000 means the 700 of actual costs on the second form were left out, not added
    // to make 2,700.
    EXPECT_EQ(Wiersze(koszty->PIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8),
              std::string("Dane z PIT-11=2000"))
        << "percentage costs on the over-26 section win";
    EXPECT_EQ(koszty->GetValue(), Zl(2000)) << "on PIT-37 the total is its domestic part";
    EXPECT_EQ(d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->GetValue(), Zl(10000));

    // Percentage costs only on the senior section while art. 13 pkt 8 activity has actual costs: no row.
    TPITSkala* r2 = Zeznanie();
    TPIT11* c = PIT11(r2);
    // The 400 sits in the section for the retirement age, not in the one for people over 26 that
    // decided the first part. This is why the percentage kind does not win here.
    c->PIT11_UmowaZlecWiekEmerytalny->PIT11_KosztyUmowaZlecKraj->SetValue(Zl(400));
    TPIT11* e = PIT11(r2);
    e->DzialOs->RodzajDzialWykOs->Art13Pkt8->SetValue(true);
    // The second form brings 100 of actual costs from personal activity. The box must stay empty,
    // so neither this amount nor the 400 may reach it.
    e->DzialOs->KosztyFaktyczneDzialOsKraj->SetValue(Zl(100));
    c->PIT11_UmowaZlecWiekEmerytalny->PIT11_RodzajStosKosztUmowaZlecKraj->SetSynchronization(false);
    e->DzialOs->RodzajStosKosztDzialOsKraj->SetSynchronization(false);
    c->PIT11_UmowaZlecWiekEmerytalny->PIT11_RodzajStosKosztUmowaZlecKraj->Procentowe->SetValue(true);
    e->DzialOs->RodzajStosKosztDzialOsKraj->Faktyczne->SetValue(true);
    PrzeliczPrzelacznikUstawien(r2, false);
    EXPECT_TRUE(r2->DochodyDzialOsob->DochodyOsoby(kdPod)
                    ->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8
                    ->PIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8->GetEmpty());
}

// Here, unlike in the mandate costs, both kinds are taken over, and the point is their order. The
// form with actual costs is created first, so the order of the forms cannot be what puts the
// percentage row in front.
TEST_F(InfoRows, Art13CostsOfOnePointPercentageRowFirst) {
    TPITSkala* r = Zeznanie();
    TPIT11* a = PIT11(r);
    TPIT11* b = PIT11(r);
    for (TPIT11* f : {a, b})
        f->DzialOs->RodzajDzialWykOs->Art13Pkt5->SetValue(true);
    a->DzialOs->KosztyFaktyczneDzialOsKraj->SetValue(Zl(90));
    b->DzialOs->KosztyDzialOsKraj->SetValue(Zl(60));
    // The kinds are one choice kept equal over the person's forms; the mixture is held by the user's lock.
    for (TPIT11* f : {a, b})
        f->DzialOs->RodzajStosKosztDzialOsKraj->SetCalcLockByUser(true);
    // The kinds are set once both boxes are locked; the lock is what keeps two different choices
    // on two forms of one person.
    a->DzialOs->RodzajStosKosztDzialOsKraj->Faktyczne->SetValue(true);
    b->DzialOs->RodzajStosKosztDzialOsKraj->Procentowe->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    // The inputs are checked after the pass, so that a wrong row below points to the transfer and
    // not to a PIT-11 that changed its own amount or kind.
    ASSERT_EQ(a->DzialOs->KosztyFaktyczneDzialOsKraj->GetValue(), Zl(90));
    ASSERT_TRUE(a->DzialOs->RodzajStosKosztDzialOsKraj->Faktyczne->GetValue());
    auto* kraj = r->DochodyDzialOsob->DochodyOsoby(kdPod)
                     ->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
                     ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj;
    // Both rows carry the same description and still stay apart: 60 and 90, not one row of 150.
    // The description alone therefore does not identify a program row.
    EXPECT_EQ(Wiersze(kraj), std::string("Dane z PIT-11=60;Dane z PIT-11=90"));
}

// ---------------------------------------------------------------- cost options

TEST_F(InfoRows, CostOptionsPreselectedFromPit11s) {
    // The two forms disagree on purpose: one states a single employment, the other several with
    // commuting and a separation allowance. The options of the return are chosen from both
    // together.
    TPITSkala* r = Zeznanie();
    TPIT11* a = PIT11(r);
    TPIT11* b = PIT11(r);
    a->SPKraj->PrzychodSP->SetValue(Zl(1000));
    a->SPKraj->IloscStosPracaSP->Jeden->SetValue(true);
    b->SPKraj->PrzychodSP->SetValue(Zl(1000));
    b->SPKraj->IloscStosPracaSP->WiecejNizJedenZDojazdem->SetValue(true);
    b->SPKraj->KosztDodatekRozlakaSP->ZDodatkiem->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    auto* inf = SP(r)->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    // One form saying "more than one" is enough for several employments, although the other says
    // one.
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->GetValue());
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu->GetValue())
        << "commuting with a separation allowance";
    // The allowance is taken over as received and, for the same reason, the commuting stated on
    // the second form is not: the two do not go together in the options.
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake->GetValue());
}

// ---------------------------------------------------------------- maternity benefit

TEST_F(InfoRows, MaternityRevenueTakesTheSeniorTaxableAmountOnlyFromVersion29) {
    // The same amounts are entered under two versions of the PIT-11, so the version number is the
    // single cause of the different sums.
    for (const char* wersja : {"29", "28"}) {
        TPITSkala* r = Zeznanie();
        TPIT11* f = PIT11(r);
        // The version is set before the amounts, so they are typed into a form that already
        // follows the rules of that version.
        f->SetVersion(QLatin1String(wersja));
        f->PIT11_ZasilkiMacierzynskie->PIT11_PrzychodZasilkiMacierzynskiePozostale->SetValue(Zl(10000));
        f->PIT11_ZasilkiMacierzynskieWiekEmerytalny->PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane
            ->SetValue(Zl(2000));
        PrzeliczPrzelacznikUstawien(r, false);
        TPIT36PIT37_PrzychZZasilkuMacierzyns* m =
            r->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow->DochodyOsoby(kdPod)
                ->PIT36PIT37_PrzychZZasilkuMacierzyns;
        // The second character tells the versions apart: "29" expects 10,000 + 2,000 = 12,000,
        // while "28" expects 10,000 without the senior amount.
        const std::string kwota = wersja[1] == '9' ? "12000" : "10000";
        EXPECT_EQ(Wiersze(m->PIT36PIT37_ppKrajPrzychZZasilkuMacierzyns),
                  "Dane z PIT-11 lub/i PIT-11A=" + kwota)
            << wersja;
        EXPECT_EQ(m->GetValue(), wersja[1] == '9' ? Zl(12000) : Zl(10000));
        // On PIT-37 a typed foreign part is ignored.
        m->PIT36_ppZagrPrzychZZasilkuMacierzyns->SetValue(Zl(5));
        // The typed 5 must not move the total: it stays at 12,000 or 10,000 and does not become
        // 12,005 or 10,005.
        PrzeliczPrzelacznikUstawien(r, false);
        EXPECT_EQ(m->GetValue(), wersja[1] == '9' ? Zl(12000) : Zl(10000));
    }
}

// ---------------------------------------------------------------- exempt revenue

TEST_F(InfoRows, ExemptTotalKeepsItsOwnPartAndAsksTheAggregationOnceAfterATypedRow) {
    // The exempt total tells the aggregation how much of it did not come from information forms,
    // and a change of that part makes the aggregation run again. The counter of runs shows that
    // this exchange happens when needed and then stops.
    TPITSkala* r = Zeznanie();
    PIT11(r)->SPKraj->PrzychodSP->SetValue(Zl(1000));
    // The first pass may run the aggregation any number of times, so counting starts after it.
    PrzeliczPrzelacznikUstawien(r, false);
    auto* ulgi = Ulgi(r);
    ASSERT_NE(ulgi, nullptr);
    TTbPrzychodZwolniony* sp = Info(r)->PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    // No exempt revenue anywhere: the own part stays unassigned and nothing asks for another run.
    const int przed = ulgi->IloscObliczen();
    PrzeliczPrzelacznikUstawien(r, false);
    // Not assigned is something other than zero here: with no exempt revenue at all the own part
    // has no value.
    EXPECT_FALSE(sp->SumWithoutDescription.isValid());
    EXPECT_EQ(ulgi->IloscObliczen(), przed);
    // One typed row of 100.00: the total holds it as its own part and the aggregation runs exactly once more.
    sp->Pkt148Kraj->SumatorAdd(QVariant::fromValue(Zl(100)), QStringLiteral("moje"), false);
    // The counter is read after the row is added and before the pass, so a run caused by adding
    // the row itself would not be counted in the expected one.
    const int poWpisie = ulgi->IloscObliczen();
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(sp->GetValue(), Zl(100));
    EXPECT_EQ(TPFKwotowe::VariantToCurrency(sp->SumWithoutDescription), Zl(100));
    EXPECT_EQ(ulgi->IloscObliczen(), poWpisie + 1);
    // A further pass with nothing changed must not start another run. If writing the own part
    // again counted as a change, the return and the aggregation would keep calling each other.
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(ulgi->IloscObliczen(), poWpisie + 1) << "the pass settles";
}

// The domestic part holds the 2,000 from the aggregation and the user's 100, together 2,100, and
// passes that sum on to the relief part and to the total. The own part of the total is 2,100 -
// 2,000 = 100.
TEST_F(InfoRows, ExemptDomesticPartAddsTheAggregationRowToTheUsersRow) {
    TPITSkala* r = Zeznanie();
    PIT11Mlodego(r, Zl(2000));
    TTbPrzychodZwolniony* sp = Info(r)->PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    sp->Pkt148Kraj->SumatorAdd(QVariant::fromValue(Zl(100)), QStringLiteral("moje"), false);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(sp->Pkt148Kraj->GetValue(), Zl(2100)) << Wiersze(sp->Pkt148Kraj);
    EXPECT_EQ(sp->Pkt148->GetValue(), Zl(2100));
    EXPECT_EQ(sp->GetValue(), Zl(2100));
    EXPECT_EQ(TPFKwotowe::VariantToCurrency(sp->SumWithoutDescription), Zl(100));
}

// A typed relief part below the PIT-11 row its domestic part takes: the return holds no exempt amount of its
// own, so the shared limit stays the statutory one rather than growing by the row the limit itself gives.
TEST_F(InfoRows, ExemptTotalTypedBelowItsInformationRowsKeepsNoNegativeOwnPart) {
    TPITSkala* r = Zeznanie();
    PIT11Mlodego(r, Zl(2000));
    TTbPrzychodZwolniony* sp = Info(r)->PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    // The lock comes before the value, so the 500 stays as typed although the domestic part below
    // it holds 2,000.
    sp->Pkt148->SetCalcLockByUser(true);
    sp->Pkt148->SetValue(Zl(500));
    PrzeliczPrzelacznikUstawien(r, false);
    auto* ulgi = Ulgi(r);
    ASSERT_NE(ulgi, nullptr);
    EXPECT_EQ(sp->Pkt148Kraj->GetValue(), Zl(2000)) << Wiersze(sp->Pkt148Kraj);
    EXPECT_EQ(sp->GetValue(), Zl(500));
    // The plain difference would be 500 - 2,000 = -1,500. The comparison accepts an own part that
    // is unassigned as well as one that is zero, since both mean that the return adds nothing.
    EXPECT_EQ(TPFKwotowe::VariantToCurrency(sp->SumWithoutDescription).value_or(Currency()), Currency());
    // With a negative own part the limit would grow to 85,528 + 1,500 = 87,028 and exempt too
    // much.
    EXPECT_EQ(ulgi->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn->GetValue(), Zl(85528));
}

// A part typed above the PIT-11 row its domestic part takes while the shared limit binds: the part's own
// amount moves with the row and the row with the limit. The settlement reaches one answer whatever it held
// before, in memory as read back, and it is a true fixed point: the limit is the statutory one less the own
// part that the rows it gives leave.
TEST_F(InfoRows, ExemptPartTypedAboveItsInformationRowsGivesTheSameReliefsWhateverCameBefore) {
    using TPole = TKwota2Nieujemna* (*)(TPIT11*);
    using TTb = TTbPrzychodZwolniony;
    using TInfo = TDodatkoweInformacjePodatnika;
    // One case names its boxes through pointers to members and plain functions, so a single loop
    // can run over unlike sections. Where Razem is null, Czesc and Kraj are not used, because the
    // trainee boxes are reached by name.
    struct TPrzypadek {
        const char* Nazwa;
        bool PIT36;
        TKogoDane Kogo;
        TPole Przychod, Drugi;         // the PIT-11 revenue of the typed part, another one sharing the limit
        TTb* TInfo::*Razem;            // the total; nullptr: the trainee total
        TKwota2Nieujemna* TTb::*Czesc; // the typed part; nullptr: the total itself
        TKwota2Nieujemna* TTb::*Kraj;  // its domestic part
        bool Blokada;                  // the typed box is locked by the user as well
    };
    // Lambdas without a capture turn into ordinary function pointers, which lets them stand in the
    // table.
    const TPole sp = [](TPIT11* f) { return f->PIT11_SPDo26LatKraj->PIT11_PrzychodSPDo26LatKraj; };
    const TPole zlec = [](TPIT11* f) { return f->PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj; };
    const TPole powrot = [](TPIT11* f) { return f->SPKraj->PIT11_PrzychodSPKrajPowrotZZagr; };
    const TPole rodzina = [](TPIT11* f) { return f->SPKraj->PIT11_PrzychodSPKrajRodzina4Plus; };
    const TPole senior = [](TPIT11* f) {
        return f->PIT11_SPWiekEmerytalnyKraj->PIT11_PrzychodSPWiekEmerytalnyKraj;
    };
    const TPole macierzynski = [](TPIT11* f) { return f->PIT11_ZasilkiMacierzynskieDo26Lat->Przychod; };
    const TPole praktyki = [](TPIT11* f) { return f->PIT11_PrakAbsStazUcznDo26Lat->Przychod; };
    TTb* TInfo::*const stosPrac = &TInfo::PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    // In each case the second revenue comes from another section than the first, so that two
    // sources draw on the one limit. The cases spread over both returns, both persons and the
    // different reliefs; the last one types the whole total instead of one relief part.
    const TPrzypadek przypadki[] = {
        {"PIT-37, employment, young", false, kdPod, sp, zlec, stosPrac, &TTb::Pkt148, &TTb::Pkt148Kraj,
         false},
        {"PIT-36, spouse, employment, return", true, kdMal, powrot, zlec, stosPrac, &TTb::Pkt152,
         &TTb::Pkt152Kraj, true},
        {"PIT-37, spouse, employment, family 4+", false, kdMal, rodzina, zlec, stosPrac, &TTb::Pkt153,
         &TTb::Pkt153Kraj, false},
        {"PIT-36, employment, senior", true, kdPod, senior, zlec, stosPrac, &TTb::Pkt154, &TTb::Pkt154Kraj,
         false},
        {"PIT-37, mandate, young", false, kdPod, zlec, sp,
         &TInfo::PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8, &TTb::Pkt148, &TTb::Pkt148Kraj, false},
        {"PIT-36, spouse, maternity, young", true, kdMal, macierzynski, sp,
         &TInfo::PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn, &TTb::Pkt148, &TTb::Pkt148Kraj, false},
        {"PIT-37, trainee total", false, kdPod, praktyki, sp, nullptr, nullptr, nullptr, false},
        {"PIT-37, employment total locked", false, kdPod, sp, zlec, stosPrac, nullptr, &TTb::Pkt148Kraj,
         true},
    };
    // The typed box, its domestic part and the total that keeps the own part.
    const auto wpisana = [](TInfo* i, const TPrzypadek& p) -> TKwota2Nieujemna* {
        // The trainee total is itself the typed box. Elsewhere a null Czesc means that the total
        // of the section is typed, and otherwise the relief part inside it.
        if (!p.Razem) return i->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn;
        return p.Czesc ? i->*p.Razem->*p.Czesc : i->*p.Razem;
    };
    const auto kraj = [](TInfo* i, const TPrzypadek& p) {
        return p.Razem ? i->*p.Razem->*p.Kraj
                       : i->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn
                             ->PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj;
    };
    // The own part is kept by the total even when the amount is typed into a relief part, so this
    // returns another box than the typed one in most sections.
    const auto razem = [](TInfo* i, const TPrzypadek& p) -> ISumWithoutDescription* {
        if (!p.Razem) return i->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn;
        return i->*p.Razem;
    };
    // The own part is optional, so that one never assigned can be told from an own part of zero.
    struct TWynik {
        Currency Kraj, Limit;
        std::optional<Currency> Wlasna;
    };
    // Looks the aggregate up for the person of the case, since Ulgi handles the taxpayer alone. It
    // reads the values without running a calculation, so the state must already be settled.
    const auto wynik = [&](TPITSkala* r, const TPrzypadek& p) {
        TInfo* i = Info(r, p.Kogo);
        auto* ulgi = dynamic_cast<Ex2022::uPodatnicy::TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia*>(
            dynamic_cast<Ex2022::uPodatnicy::TCalcPodatnik*>(
                dynamic_cast<IPodatnicy*>(Zestaw(r)->Podatnicy)->GetPodatnik(p.Kogo))
                ->GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia());
        return TWynik{kraj(i, p)->GetValue(),
                      ulgi->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn->GetValue(),
                      TPFKwotowe::VariantToCurrency(razem(i, p)->GetSumWithoutDescription())};
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // The amounts go from 75,000.00 to 75,000.05 in steps of one grosz, because a circle of
        // rounded sums can settle for one amount and miss for its neighbour.
        for (int gr = 0; gr < 6; ++gr) {
            const Currency kwota = Zl(75000) + Gr(gr);
            // Typed over a larger amount first, then the amount itself.
            const auto zeznanie = [&](std::initializer_list<Currency> pKolejno) {
                // A case about the spouse needs a joint settlement, as otherwise the spouse's
                // column stays empty.
                TPITSkala* r = Zeznanie(p.PIT36, p.Kogo == kdMal ? rroMalzonkowRazem : rroPodatnika);
                r->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(p.Kogo)
                    ->DataUrodzenia->SetDate(QDate(2000, 5, 1));
                TPIT11* f = PIT11(r, p.Kogo);
                f->SetVersion(QStringLiteral("29")); // the version with maternity benefit
                // The two revenues make 100,000, which is more than the limit of 85,528. The limit
                // therefore decides how much of them the rows may hold.
                p.Przychod(f)->SetValue(Zl(80000));
                p.Drugi(f)->SetValue(Zl(20000));
                TKwota2Nieujemna* w = wpisana(Info(r, p.Kogo), p);
                // The lock, where the case has one, is set before the first amount is typed and
                // stays for the later one.
                if (p.Blokada) w->SetCalcLockByUser(true);
                // A pass follows each amount, so the earlier amount leaves its rows and its limit
                // behind as the starting point of the next pass.
                for (Currency k : pKolejno) {
                    w->SetValue(k);
                    PrzeliczPrzelacznikUstawien(r, false);
                }
                return r;
            };
            // The 5,000 more typed first gives the calculation a different past; the amount typed
            // last is the same as in the direct case below.
            TPITSkala* okno = zeznanie({kwota + Zl(5000), kwota});
            const TWynik w = wynik(okno, p);
            const TWynik odRazu = wynik(zeznanie({kwota}), p);
            pugi::xml_document doc;
            // The set is written out and read back, and its first form is the return. The copy has
            // to settle from the stored values, without the steps that led to them.
            const TWynik kopia = wynik(static_cast<TPITSkala*>(Kopia(Zestaw(okno), doc)->FormAt(0)), p);
            EXPECT_EQ(w.Kraj, kopia.Kraj) << gr << " gr";
            EXPECT_EQ(w.Limit, kopia.Limit) << gr << " gr";
            EXPECT_EQ(w.Kraj, odRazu.Kraj) << gr << " gr";
            // An empty optional must not be read, and a stopping assertion would end the remaining
            // cases too, so the failure is noted and the loop goes on.
            if (!w.Wlasna) {
                ADD_FAILURE() << "no own part, " << gr << " gr";
                continue;
            }
            // Together the next lines state the fixed point. With 75,000 typed and a domestic part
            // of K, the own part is 75,000 - K and the limit 85,528 - (75,000 - K) = 10,528 + K. A
            // result that obeys one of the equations alone was stopped halfway.
            EXPECT_EQ(*w.Wlasna, kwota - w.Kraj) << gr << " gr";
            EXPECT_EQ(w.Limit, Zl(85528) - *w.Wlasna) << gr << " gr";
            // A limit below 65,528 means an own part above 20,000, so the case really goes through
            // the circle and does not pass because the limit had room.
            EXPECT_LT(w.Limit, Zl(85528) - Zl(20000)) << "the limit binds";
        }
    }
}

TEST_F(InfoRows, TypedBusinessPartStaysWithTheSumFinding) {
    TPITSkala* r = Zeznanie(true);
    // The annex is added on the taxpayer's side, matching the boxes read through Info(r). It
    // supplies the foreign part of the business revenue.
    auto* zg = static_cast<TPITZG*>(r->RycoZG->RycoZGOsoby(kdPod)->AddPITZG());
    ASSERT_NE(zg, nullptr);
    // Typed by the user: without a PIT/B the annex would otherwise take the (empty) PIT/B amount.
    auto* zgDg = zg->PIT36->DG->PITZG_BDochodDG->PITZG_ppBPrzychDGArt21Ust1Pkt152;
    zgDg->SetValue(Zl(4000));
    zgDg->SetCalcLockByUser(true);
    TTbPrzychodZwolniony* dg = Info(r)->PIT36_PrzychZwolnOdPodatZPDG;
    PrzeliczPrzelacznikUstawien(r, false);
    // The 4,000 of the annex reaches the foreign part and from there the total, as there is no
    // domestic part.
    EXPECT_EQ(dg->Pkt152Zagr->GetValue(), Zl(4000));
    EXPECT_EQ(dg->Pkt152->GetValue(), Zl(4000));
    // The typed 5,000 stands against parts that still add up to 4,000. The pass keeps the user's
    // amount and reports the difference instead of writing the sum over it.
    dg->Pkt152->SetValue(Zl(5000));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_EQ(dg->Pkt152->GetValue(), Zl(5000));
    EXPECT_TRUE(Ma(dg->Pkt152, "Suma kwot krajowych i zagranicznych nie jest równa kwocie ogółem"))
        << Teksty(dg->Pkt152).join(QLatin1Char('|')).toStdString();
}

TEST_F(InfoRows, ExemptTotalsKeepThePartOrder) {
    TPITSkala* r = Zeznanie();
    TTbPrzychodZwolniony* sp = Info(r)->PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    QStringList klasy;
    // The children are compared by class name in their order: first the four relief parts, then a
    // domestic and foreign pair for each relief. Moving a member in the class changes this list.
    for (int i = 0; i < sp->ChildCount(); ++i)
        klasy << sp->GetChilds(i)->ClassName();
    EXPECT_EQ(klasy, (QStringList{"TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPrac",
                                  "TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPrac",
                                  "TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPrac",
                                  "TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPrac",
                                  "TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracKraj",
                                  "TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracZagr",
                                  "TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPracKraj",
                                  "TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPracZagr",
                                  "TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracKraj",
                                  "TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracZagr",
                                  "TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPracKraj",
                                  "TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPracZagr"}));
    // The captions are put together from the section, the domestic or foreign part and the relief;
    // one relief part and one domestic part from another section are compared in full.
    EXPECT_EQ(
        sp->Pkt148->GetCaption(),
        QStringLiteral(
            "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku "
            "pracy objęte zwolnieniem w ramach ulgi dla młodych, o której mowa w art. 21 ust. 1 pkt 148 "
            "ustawy"));
    EXPECT_EQ(
        Info(r)->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt152Kraj->GetCaption(),
        QStringLiteral(
            "Przychody krajowe z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem "
            "w ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
}

// ---------------------------------------------------------------- declarations

TEST_F(InfoRows, ReliefDeclarationsAgainstBirthDateAmountsAndAnnexes) {
    // The dates sit at the borders for the tax year 2022. Born on 15.03.1995 the person turned 26
    // in 2021, and on 1.01.1996 on the first day of 2022, which leads to a different finding. The
    // seniors turn 59 and 60 in that year, and just the first of them gets one.
    struct Case {
        const char* Nazwa;
        QDate Urodzenie;
        int Ulga; // 148, 153, 154
        bool Kwota;
        QStringList Poczatki; // the findings' openings on the declaration box
    } const cases[] = {
        {"young born 15.03.1995", QDate(1995, 3, 15), 148, false, {"Kwadrat w poz."}},
        {"young born 1.01.1996", QDate(1996, 1, 1), 148, false, {"Zaznaczono kwadrat w poz."}},
        {"young, no birth date", QDate(), 148, false, {"Kwadrat w poz."}},
        {"senior born 1963 with an amount", QDate(1963, 6, 1), 154, true, {"Kwadrat w poz."}},
        {"senior born 1962 with an amount", QDate(1962, 6, 1), 154, true, {}},
        {"4+ without PIT/O and amounts",
         QDate(1980, 1, 1),
         153,
         false,
         {"W przypadku zaznaczenia", "Zaznaczono kwadrat w poz."}},
    };
    for (const Case& c : cases) {
        TPITSkala* r = Zeznanie();
        auto* dane = r->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(kdPod);
        // An invalid date stands for no date, and the box is then left untouched instead of being
        // given an empty value.
        if (c.Urodzenie.isValid()) dane->DataUrodzenia->SetDate(c.Urodzenie);
        TDodatkoweInformacjePodatnika* a = Info(r);
        // The number of the relief picks the declaration box; the last branch serves 154.
        TPFLogiczne* pole = c.Ulga == 148   ? a->PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148
                            : c.Ulga == 153 ? a->PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153
                                            : a->PIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154;
        pole->SetValue(true);
        // The amount goes to the senior part whatever the relief, so Kwota has a meaning for the
        // 154 cases alone.
        if (c.Kwota) a->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt154->SetValue(Zl(1000));
        PrzeliczPrzelacznikUstawien(r, true);
        QStringList poczatki;
        // Findings with other openings are passed over, so the case states just the checks it is
        // about. The match is at the start of the text, which keeps "Kwadrat w poz." apart from
        // "Zaznaczono kwadrat w poz.".
        for (const QString& t : Teksty(pole))
            for (const char* p : {"Kwadrat w poz.", "Zaznaczono kwadrat w poz.", "W przypadku zaznaczenia"})
                if (t.startsWith(QString::fromUtf8(p))) poczatki << QString::fromUtf8(p);
        QStringList oczekiwane;
        for (const QString& p : c.Poczatki)
            oczekiwane << p;
        // Whole lists are compared, so a finding too many, a repeated one or another order fails
        // as well as one that did not come. The full texts are printed to show what was passed
        // over.
        EXPECT_EQ(poczatki, oczekiwane)
            << c.Nazwa << ": " << Teksty(pole).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(InfoRows, YoungReliefTailNamesPitZgOnAnOrdinaryPit36AndSpouseBoxesAreSilentWhenTaxedSeparately) {
    TPITSkala* r = Zeznanie(true);
    r->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(kdPod)->DataUrodzenia->SetDate(
        QDate(1999, 1, 1));
    Info(r)->PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148->SetValue(true);
    // The same kind of tick without amounts is reported on an open box, so the silence expected
    // below comes from the spouse's boxes being closed in this settlement of one person.
    Info(r, kdMal)->PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(
        Ma(Info(r)->PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148, "(PIT/ZG) w części \"Przychody zwolnione\""));
    EXPECT_FALSE(Ma(Info(r, kdMal)->PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152, "Zaznaczono kwadrat"))
        << "the spouse's declaration is not checked while the spouse's boxes may not be filled";
}

TEST_F(InfoRows, Pkt63aBoxAsksForTheOwnPersonsPitSe) {
    TPITSkala* r = Zeznanie(true);
    Info(r)->PIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, true);
    // The wording ends with the person, so the finding must name the taxpayer's annex and not the
    // spouse's.
    EXPECT_TRUE(Ma(Info(r)->PIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b,
                   "należy wypełnić załącznik PIT/SE podatnika."));
}

// ---------------------------------------------------------------- end to end

TEST_F(InfoRows, Pit37ReachesItsTaxFromInformationFormsAlone) {
    // Follows revenue, costs, income, advances and tax through the whole return with no box of the
    // return typed, apart from the choice of PIT-37.
    TPITSkala* r = Zeznanie();
    TPIT11* a = PIT11(r);
    TPIT11* b = PIT11(r);
    a->SPKraj->PrzychodSP->SetValue(Zl(60000));
    a->SPKraj->KosztUstawaSP->SetValue(Zl(3000));
    a->SPKraj->IloscStosPracaSP->Jeden->SetValue(true);
    a->SP->ZaliczkaSP->SetValue(Zl(4000));
    b->SPKraj->PrzychodSP->SetValue(Zl(40000));
    b->SPKraj->KosztUstawaSP->SetValue(Zl(3000));
    b->SPKraj->IloscStosPracaSP->Jeden->SetValue(true);
    b->SP->ZaliczkaSP->SetValue(Zl(2000));
    TPIT40A11A* e = PIT40A11A(r, false, true);
    e->PrzychodEmerytKraj->SetValue(Zl(20000));
    e->ZaliczkaEmerytKraj->SetValue(Zl(1000));
    auto* pitr = dynamic_cast<TPITR*>(Zestaw(r)->AddForm(QStringLiteral("TPITR"), kdPod));
    ASSERT_NE(pitr, nullptr);
    pitr->RazemKwPoOdliczKwWolnychKraj->SetValue(Zl(5000));
    PrzeliczPrzelacznikUstawien(r, false);
    // Revenue 60,000 + 40,000 + 20,000 + 5,000; costs one employment limited to 3,000 zł.
    TDochodyStosunekPracy* sp = SP(r);
    EXPECT_EQ(sp->PIT36PIT37_PrzychSP->GetValue(), Zl(100000));
    // Both forms state one employment and 3,000 of costs each. The return counts them as a single
    // employment, so the costs are 3,000 and not 6,000.
    EXPECT_EQ(sp->PIT36PIT37_KosztySP->GetValue(), Zl(3000));
    TPIT36PIT37_RazemDochody* razem = r->RazemDochodyMalzonkow->DochodyOsoby(kdPod);
    EXPECT_EQ(razem->PIT36PIT37_RazemPrzych->GetValue(), Zl(125000));
    // 125,000 of revenue less 3,000 of costs; the pension and the 5,000 from the PIT-R bring no
    // costs here.
    EXPECT_EQ(razem->PIT36PIT37_RazemDochod->GetValue(), Zl(122000));
    // 4,000 + 2,000 come from the PIT-11 forms. The pension advance is read from the calculated
    // box of the PIT-40A and not from the 1,000 typed there.
    EXPECT_EQ(razem->PIT36PIT37_RazemZal->GetValue(), Zl(6000) + e->ZaliczkaNaPodatekZRozlZapl->GetValue());
    TPIT36PIT37_PodatekNalezny* podatek = r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
    EXPECT_FALSE(podatek->GetEmpty());
    EXPECT_GT(podatek->GetValue(), Currency());
    // Fails when both boxes are empty: the settlement has to end in either an amount to pay or an
    // overpayment. Which of them it is, and how much, is left open.
    EXPECT_FALSE(r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty->GetEmpty() &&
                 r->KwDoZaplaty->PIT36PIT37_Nadplata->GetEmpty());
}

} // namespace

namespace {

TEST_F(InfoRows, TypedForeignMandatePartWithoutPitZgAsksForTheAnnex) {
    TPITSkala* r = Zeznanie(true);
    auto* przychod = r->DochodyDzialOsob->DochodyOsoby(kdPod)->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8;
    // The foreign amount is typed with no annex in the set. The test expects it to be kept and
    // reported, not cleared.
    przychod->PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8->SetValue(Zl(800));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_EQ(przychod->PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8->GetValue(), Zl(800));
    EXPECT_TRUE(Ma(przychod->PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8,
                   "Nie załączono załącznika(-ów) PIT/ZG podatnika."));
    EXPECT_EQ(przychod->GetValue(), Zl(800)) << "on an ordinary PIT-36 the total adds the foreign part";
}

TEST_F(InfoRows, RightsAdvanceMissingBesideRevenueAsksForTheAdvanceUntilZeroIsTyped) {
    TPITSkala* r = Zeznanie(true);
    TPIT36PIT37_Prawa* p = r->DochodyPrawa->DochodyOsoby(kdPod);
    // Revenue without an advance is the condition for the finding; the advance box is left empty,
    // not zero.
    p->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa->SetValue(Zl(1000));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(Ma(p->PIT36PIT37_ZalPrawa,
                   "nie podano kwoty należnej zaliczki. Jeśli należnej zaliczki nie było, wpisz 0."))
        << Teksty(p->PIT36PIT37_ZalPrawa).join(QLatin1Char('|')).toStdString();
    // A typed zero is an answer and an empty box is not, so the finding must go although the
    // amount is the same in the sum.
    p->PIT36PIT37_ZalPrawa->SetValue(Currency());
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_FALSE(Ma(p->PIT36PIT37_ZalPrawa, "Podano przychód"));
}

} // namespace

namespace {

// The 50 % cost kinds of the employment sections decide which boxes take the 50 % revenue and costs.
TEST_F(InfoRows, FiftyPercentEmploymentAmountsFollowTheDeclaredKindAndRows) {
    // Gorne counts for actual costs alone; the percentage case carries false without using it. An
    // empty expected text means that the box has no rows.
    struct Case {
        const char* Nazwa;
        bool Procentowe;
        bool Gorne; // actual costs: upper rows (else lower)
        const char* PrzychSPKraj;
        const char* Przych50;
        const char* Koszty50;
        const char* Autorskie;
    } const cases[] = {
        {"percentage", true, false, "Dane z PIT-11=10000", "Dane z PIT-11=8000", "Dane z PIT-11=4000", ""},
        {"actual, lower rows", false, false, "Dane z PIT-11=10000", "Dane z PIT-11=8000",
         "Dane z PIT-11=1500", ""},
        {"actual, upper rows", false, true, "Dane z PIT-11=10000;Dane z PIT-11=8000", "", "",
         "Dane z PIT-11=1500"},
    };
    // The 8,000 must appear in one place only. With percentage costs or the lower rows it goes to
    // the 50 % boxes with its costs; with the upper rows it becomes a second row beside the
    // 10,000, and the 1,500 of costs moves to the box for authors' costs.
    for (const Case& c : cases) {
        TPITSkala* r = Zeznanie();
        TPIT11* f = PIT11(r);
        f->SPKraj->PrzychodSP->SetValue(Zl(10000));
        f->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zl(8000));
        // Just the cost box that belongs to the chosen kind is filled, so an amount in the result
        // can be traced to that kind.
        if (c.Procentowe) {
            f->SPKraj->Koszty50ProcSPKraj->SetValue(Zl(4000));
            f->SP->RodzajStosKosztSP->Procentowe->SetValue(true);
        } else {
            f->SPKraj->KosztyFaktSPKraj->SetValue(Zl(1500));
            f->SP->RodzajStosKosztSP->Faktyczne->SetValue(true);
            (c.Gorne ? f->SP->WierszPrzychodKosztyZKosztamiFaktSP->GornePoz
                     : f->SP->WierszPrzychodKosztyZKosztamiFaktSP->DolnePoz)
                ->SetValue(true);
        }
        PrzeliczPrzelacznikUstawien(r, false);
        TDochodyStosunekPracy* sp = SP(r);
        EXPECT_EQ(Wiersze(sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), c.PrzychSPKraj) << c.Nazwa;
        EXPECT_EQ(Wiersze(sp->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj),
                  c.Przych50)
            << c.Nazwa;
        EXPECT_EQ(Wiersze(sp->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj), c.Koszty50)
            << c.Nazwa;
        EXPECT_EQ(
            Wiersze(
                sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj),
            c.Autorskie)
            << c.Nazwa;
    }
}

TEST_F(InfoRows, CashBenefitAdvanceComesFromAPit11AOnly) {
    for (bool jakoPIT11A : {true, false}) {
        TPITSkala* r = Zeznanie();
        // Striking out PIT-40A makes the form a PIT-11A, so the flag is passed as it is for the
        // first heading and reversed for the second.
        TPIT40A11A* f = PIT40A11A(r, jakoPIT11A, !jakoPIT11A);
        f->PrzychodZasilekPieniezny->SetValue(Zl(3000));
        f->ZaliczkaZasilekPieniezny->SetValue(Zl(300));
        PrzeliczPrzelacznikUstawien(r, false);
        TPIT36PIT37_InneZrodla* inne = r->DochodyInneZrodla->DochodyOsoby(kdPod);
        EXPECT_EQ(Wiersze(inne->PIT36PIT37_ZalInneZrodla), jakoPIT11A ? "Dane z PIT-11A=300" : "")
            << jakoPIT11A;
        // The revenue follows the same rule as the advance: the 3,000 comes from a PIT-11A and a
        // PIT-40A gives no row.
        EXPECT_EQ(Wiersze(inne->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla),
                  jakoPIT11A ? "Dane z PIT-11A=3000" : "")
            << jakoPIT11A;
    }
}

TEST_F(InfoRows, ReturnReliefNotTickedLooksAtTheBusinessPartOnlyOnPit36) {
    for (bool pit36 : {true, false}) {
        TPITSkala* r = Zeznanie(pit36);
        // The box exists in the object on both returns, so the amount can be typed on a PIT-37
        // too, where the check must pass over it.
        Info(r)->PIT36_PrzychZwolnOdPodatZPDG->Pkt152->SetValue(Zl(1000));
        PrzeliczPrzelacznikUstawien(r, true);
        TPFLogiczne* pole = Info(r)->PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152;
        // The finding is expected to be present on PIT-36 and absent on PIT-37, so one comparison
        // covers both directions.
        EXPECT_EQ(Ma(pole, "Nie zaznaczono kwadratu"), pit36)
            << Teksty(pole).join(QLatin1Char('|')).toStdString();
    }
}

} // namespace

// An amount typed over a domestic part, above the limit the reliefs share, and a PIT-11 that feeds the part
// filled in after it: read back, the settlement's first reckoning gives the part a row of the PIT-11 that the
// settled one has not. The row gone, the part holds the person's amount alone, and it is the person's, as in
// the window where the row never came.
TEST_F(InfoRows, ATypedDomesticPartStaysThePersonsThroughARowItHadOnlyWhileReadBack) {
    using TPole = TKwota2Nieujemna* (*)(TPIT11*);
    using TKraj = TKwota2Nieujemna* (*)(TDodatkoweInformacjePodatnika*);
    // Two functions name the box to fill on the PIT-11 and the domestic box on the return that it
    // feeds.
    struct TPrzypadek {
        const char* Nazwa;
        TPole Przychod;
        TKraj Kraj;
    };
    const TPrzypadek przypadki[] = {
        {"trainee", [](TPIT11* f) { return f->PIT11_PrakAbsStazUcznDo26Lat->Przychod; },
         [](TDodatkoweInformacjePodatnika* i) {
             return i->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn
                 ->PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj;
         }},
        {"employment, young", [](TPIT11* f) { return f->PIT11_SPDo26LatKraj->PIT11_PrzychodSPDo26LatKraj; },
         [](TDodatkoweInformacjePodatnika* i) {
             return i->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148Kraj;
         }},
        {"employment, return", [](TPIT11* f) { return f->SPKraj->PIT11_PrzychodSPKrajPowrotZZagr; },
         [](TDodatkoweInformacjePodatnika* i) {
             return i->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt152Kraj;
         }},
        {"employment, senior",
         [](TPIT11* f) { return f->PIT11_SPWiekEmerytalnyKraj->PIT11_PrzychodSPWiekEmerytalnyKraj; },
         [](TDodatkoweInformacjePodatnika* i) {
             return i->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt154Kraj;
         }},
        {"mandate, young", [](TPIT11* f) { return f->PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj; },
         [](TDodatkoweInformacjePodatnika* i) {
             return i->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt148Kraj;
         }},
        {"maternity, young", [](TPIT11* f) { return f->PIT11_ZasilkiMacierzynskieDo26Lat->Przychod; },
         [](TDodatkoweInformacjePodatnika* i) {
             return i->PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn->Pkt148Kraj;
         }},
    };
    for (const TPrzypadek& p : przypadki)
        for (bool pit36 : {true, false}) {
            SCOPED_TRACE(std::string(p.Nazwa) + (pit36 ? ", joint PIT-36" : ", PIT-37"));
            // The second kind of return also changes the settlement, so the joint PIT-36 and the
            // PIT-37 of one person are both covered.
            TPITSkala* r = Zeznanie(pit36, pit36 ? rroMalzonkowRazem : rroPodatnika);
            TPIT11* f = PIT11(r);
            f->SetVersion(QStringLiteral("29"));
            TKwota2Nieujemna* kraj = p.Kraj(Info(r));
            // 999,999,999 gr is 9,999,999.99 zł, far above the shared limit of 85,528, so the
            // typed amount leaves no room for a row of the PIT-11.
            kraj->SetValue(Gr(999999999));
            PrzeliczPrzelacznikUstawien(r, false);
            // The source box first gets a zero and then 760, each with its own pass, after the
            // typed amount has settled. The order matters, since the case is about a form filled
            // in later.
            for (int zl : {0, 760}) {
                p.Przychod(f)->SetValue(Zl(zl));
                PrzeliczPrzelacznikUstawien(r, false);
            }
            // Checks the state in memory first. If the amount were not marked as the person's
            // here, the comparison with the copy would say nothing about reading back.
            ASSERT_EQ(kraj->GetLastUpdateBy(), lubExternal) << Wiersze(kraj);
            pugi::xml_document doc;
            TKwota2Nieujemna* kopia = p.Kraj(Info(static_cast<TPITSkala*>(Kopia(Zestaw(r), doc)->FormAt(0))));
            // The value and its origin are both checked, since the amount could be right while the
            // box was marked as the program's, and a later pass could then treat it as its own.
            EXPECT_EQ(kopia->GetValue(), Gr(999999999)) << Wiersze(kopia);
            EXPECT_EQ(kopia->GetLastUpdateBy(), lubExternal) << Wiersze(kopia);
        }
}
