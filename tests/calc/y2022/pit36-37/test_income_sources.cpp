/*
 * Exercises the income part of the PIT-36 and PIT-37 returns end to end. A case creates a form set
 * with one recalculated return, types amounts and choices into its boxes or into PIT-11 forms and
 * PIT/ZG annexes, recalculates, then reads the resulting totals and error texts. Results are only
 * meaningful after that second recalculation, and the fixture must have registered the form
 * classes before any form is created by name. Table-driven cases build a new return for each row,
 * so no entry carries over. Expectations separate an empty box from a zero one throughout, because
 * the return treats them differently.
 */
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace income_test {

// Information forms and annexes the way their libraries will build them: the return reads their boxes by
// class name.
class TKwotaTestowa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Each generated class adds nothing but its own type name and the inherited constructors. The
// separate type is the point: using the base class directly would leave the box without the name
// it is looked up by. The macro is undefined after the list so that it cannot leak into later
// code.
#define INCOME_TEST_BOX(Klasa, Baza)                                                                         \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
INCOME_TEST_BOX(TPIT11_SPKraj, TFormNode)
INCOME_TEST_BOX(TPrzychodSPKraj, TKwota2Nieujemna)
INCOME_TEST_BOX(TKosztySPUstawoweKraj, TKwota2Nieujemna)
INCOME_TEST_BOX(TKosztyImienneBiletyKraj, TKwota2Nieujemna)
INCOME_TEST_BOX(TKosztySPIloscStosPracyKraj, TRodzajKosztSP)
INCOME_TEST_BOX(TKosztySPDodatekRozlakaKraj, TKosztyADodatekRozlaka)
INCOME_TEST_BOX(TDzialOs, TFormNode)
INCOME_TEST_BOX(TPrzychodDzialOsKraj, TKwota2Nieujemna)
INCOME_TEST_BOX(TKosztyDzialOsKraj, TKwota2Nieujemna)
INCOME_TEST_BOX(TIloscStosPrawDzialOsKraj, TIloscStosPrawnych)
INCOME_TEST_BOX(TPIT11_RodzajDzialWykOs, TRodzajDzialWykOs)
#undef INCOME_TEST_BOX

template <class T> T* Dziecko(TFormNode* p) {
    // Creates a box of type T beneath p and returns a plain pointer to it. Callers keep that
    // pointer as a shortcut into the tree and never delete it.
    return TFormNode::CreateObj<T>(p, QString(), true);
}

// A PIT-11 form with just the boxes these cases need. The public fields are shortcuts to child
// boxes and stay null until InitializeChilds has run, so they may only be used on a form that has
// been fully created, as the fixture's PIT11 method returns it.
class TPIT11 : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* Koszty = nullptr;
    TRodzajKosztSP* Ilosc = nullptr;
    TKosztyADodatekRozlaka* Dodatek = nullptr;
    TKwota2Nieujemna* PrzychodDzialOs = nullptr;
    TIloscStosPrawnych* IloscPrawnych = nullptr;
    TRodzajDzialWykOs* Rodzaj = nullptr;
    TZakresPIT* Zakres = nullptr;

protected:
    // The base class builds its own children first, then this form adds its own. Boxes that no
    // case fills, such as the ticket costs, are created without a shortcut field.
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        // The simplified scope: the rows and choices from PIT-11 act only on such forms.
        Zakres = Dziecko<TZakresPIT>(this);
        Zakres->Uproszczony->SetValue(true);
        // Employment boxes share one parent node and personal-activity boxes another, so the two
        // kinds of revenue, costs and counts stay apart within the form.
        auto* sp = Dziecko<TPIT11_SPKraj>(this);
        Przychod = Dziecko<TPrzychodSPKraj>(sp);
        Koszty = Dziecko<TKosztySPUstawoweKraj>(sp);
        Dziecko<TKosztyImienneBiletyKraj>(sp);
        Ilosc = Dziecko<TKosztySPIloscStosPracyKraj>(sp);
        Dodatek = Dziecko<TKosztySPDodatekRozlakaKraj>(sp);
        auto* dzial = Dziecko<TDzialOs>(this);
        PrzychodDzialOs = Dziecko<TPrzychodDzialOsKraj>(dzial);
        Dziecko<TKosztyDzialOsKraj>(dzial);
        IloscPrawnych = Dziecko<TIloscStosPrawDzialOsKraj>(dzial);
        Rodzaj = Dziecko<TPIT11_RodzajDzialWykOs>(dzial);
    }
};

// The boxes of the real PIT/ZG annex that these cases fill.
TPITZG_ADochodInneZrodlaIEmer* InneA(TPITZG* z) {
    return z->PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
}
// Amounts in the B group feed the foreign parts of the return's own revenue and costs. Those in
// the A group reach only the progression-method income, as the annex case near the end shows with
// different sums for each.
TPITZG_BDochodInneZrodlaIEmer* InneB(TPITZG* z) {
    return z->PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
}
TKwota2Nieujemna* BPrzych(TPITZG* z) {
    return InneB(z)->PITZG_ppBPrzychSprzPrzetProdRoslZwierz;
}
TKwota2Nieujemna* BKoszty(TPITZG* z) {
    return InneB(z)->PITZG_ppBKUPSprzPrzetProdRoslZwierz;
}
TKwota2Nieujemna* BPraktyki(TPITZG* z) {
    return InneB(z)->PITZG_ppBInneZrodlaPrakAbsStazUczn;
}
TKwota2Nieujemna* APrzych(TPITZG* z) {
    return InneA(z)->PITZG_ppAPrzychSprzPrzetProdRoslZwierz;
}
TKwota2Nieujemna* AKoszty(TPITZG* z) {
    return InneA(z)->PITZG_ppAKUPSprzPrzetProdRoslZwierz;
}
TKwota2Nieujemna* APraktyki(TPITZG* z) {
    return InneA(z)->PITZG_ppAInneZrodlaPrakAbsStazUczn;
}

// An optional amount for the tables: -1 stands for an empty box.
using kit::Wpisz;
// Reverses the table convention when reading: an empty box gives -1, a filled one its whole złoty.
// Zero therefore stays distinct from empty. The fraction is dropped, so the tables work in whole
// amounts.
int64_t Odczyt(TPFKwotowe* p) {
    return p->GetEmpty() ? -1 : p->GetValue().Trunc();
}

// Shared set-up for all cases. Helpers reach everything from the return itself: PIT-11 forms go
// into its form set, PIT/ZG annexes into its own per-person list.
class IncomeSources : public TZestawyFixture {
protected:
    // Runs once for the whole suite. The year's classes are registered first, then TPIT11 under
    // the name that the PIT11 helper later passes when it creates a form.
    static void SetUpTestSuite() {
        RejestrujRokDlaSuity();
        RegisterFormClass<TPIT11>(QStringLiteral("TPIT11"));
    }
    // Counterpart of the registration above; it must stay paired with it so that the registry is
    // handed back when the suite ends.
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // Builds a return of the chosen kind in a form set of its own. Each call appends another set
    // to FZestawy, so one case can hold several returns at once, such as a PIT-36 next to a
    // PIT-37.
    TPITSkala* Zeznanie(bool pPIT36, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        if (pPIT36)
            r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        else
            r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        // A joint settlement is declared twice: by the kind given to the form set and by this
        // choice on the return. Both are set together so that they agree.
        if (pRodzaj == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        // The first recalculation lets the choice of return kind take effect before the case
        // enters any amounts.
        Przelicz(r);
        return r;
    }
    // Finds the form set through the return's context, so the new form lands beside that return
    // even when the case has created others.
    TPIT11* PIT11(TPITSkala* r, TKogoDane pKogo = kdPod) {
        auto* z = r->GetContextClass<TZestawFormularzy>();
        auto* f = Dodaj<TPIT11>(z, QStringLiteral("TPIT11"), pKogo);
        return f;
    }
    // Adds an annex through the return's list for the given person, which is what ties the annex
    // to the taxpayer or to the spouse. A null result is recorded as a failure together with the
    // list's last error message. EXPECT is used because a fatal ASSERT cannot appear in a function
    // that returns a value.
    TPITZG* PITZG(TPITSkala* r, TKogoDane pKogo = kdPod) {
        auto* z = static_cast<TPITZG*>(r->RycoZG->RycoZGOsoby(pKogo)->AddPITZG());
        EXPECT_NE(z, nullptr) << r->RycoZG->RycoZGOsoby(pKogo)->LastErrorMessage().toStdString();
        return z;
    }
    // Collects the texts of the messages reported on this node, in their stored order. Cases ask
    // the exact box that should carry the message, so a text attached to another box would not
    // satisfy them.
    static QStringList Teksty(TFormNode* pNode) {
        QStringList l;
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            l << pNode->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // Joins the texts with a separator, so comparing the result with one full message also proves
    // that no second message is present.
    static QString Tekst(TFormNode* pNode) { return Teksty(pNode).join(QStringLiteral(" | ")); }
};

// ---------------------------------------------------------------- employment

TEST_F(IncomeSources, EmploymentRevenueTakesForeignPartOnlyOnPit36) {
    // On PIT-37 the foreign 500 is ignored: with no domestic amount the total stays empty, and
    // with 100 it is 100, not 600. On PIT-36 the parts add up to 600, and an entered 0 gives 0
    // rather than an empty total.
    struct Row {
        bool PIT36;
        int64_t Kraj, Zagr, Wynik;
    } rows[] = {{false, -1, 500, -1},
                {false, 100, 500, 100},
                {true, 0, -1, 0},
                {true, 100, 500, 600},
                {true, -1, -1, -1}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(row.PIT36);
        TDochodyStosunekPracy* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
        Wpisz(sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj, row.Kraj);
        Wpisz(sp->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr, row.Zagr);
        Przelicz(r);
        EXPECT_EQ(Odczyt(sp->PIT36PIT37_PrzychSP), row.Wynik)
            << row.PIT36 << " " << row.Kraj << " " << row.Zagr;
    }
}

TEST_F(IncomeSources, EmploymentCostsTakeTheGreaterOfLimitedAndTicketCosts) {
    // The result is the larger of ticket costs and limited costs, plus the author's costs. With
    // tickets 3000 and limited costs 2500 the larger is 3000, and adding 100 gives 3100. With
    // tickets 1000 the 2500 wins. When nothing is entered the total stays empty instead of
    // becoming 0.
    struct Row {
        int64_t Bilety, PoLimicie, Autorskie, Wynik;
    } rows[] = {{2500, 2500, 100, 2600}, {3000, 2500, 100, 3100}, {1000, 2500, -1, 2500}, {-1, -1, -1, -1}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(false);
        TPIT36PIT37_KosztySP* k = r->DochodyStosunekPracy->DochodyOsoby(kdPod)->PIT36PIT37_KosztySP;
        Wpisz(k->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety, row.Bilety);
        // Neither choice made: the limit of one employment (3000 zł) leaves these costs whole.
        Wpisz(k->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj, row.PoLimicie);
        Wpisz(k->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj, row.Autorskie);
        Przelicz(r);
        EXPECT_EQ(Odczyt(k), row.Wynik) << row.Bilety << " " << row.PoLimicie;
    }
}

TEST_F(IncomeSources, SpouseCostsKeepTheirValueWhileSpouseFieldsAreNotAllowed) {
    TPITSkala* r = Zeznanie(false);
    // The return is an individual one, so the spouse's column is not open for entries. A
    // recalculation must leave the total there alone: 777 survives instead of being replaced by
    // the 100 typed into one of its parts.
    TPIT36PIT37_KosztySP* k = r->DochodyStosunekPracy->DochodyOsoby(kdMal)->PIT36PIT37_KosztySP;
    k->SetValue(Zl(777));
    k->PIT36PIT37_ppKosztySPKwPoLimicie->SetValue(Zl(100));
    Przelicz(r);
    EXPECT_EQ(k->GetValue(), Zl(777));
    EXPECT_FALSE(Teksty(k->PIT36PIT37_ppKosztySPKwPoLimicie).isEmpty()) << "the spouse's entry is reported";
}

TEST_F(IncomeSources, AdvanceMessageNamesTheAdvanceByReturnKind) {
    for (bool pit36 : {false, true}) {
        TPITSkala* r = Zeznanie(pit36);
        // Switched on before the recalculation whose messages are read, since a setting changed
        // afterwards could not influence them.
        r->GlobalSettings()->SetCheckAllErrors(true);
        TDochodyStosunekPracy* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
        // The two sources are left incomplete in opposite ways: employment has revenue without an
        // advance, the pension an advance without revenue. Each message is expected on the box
        // that was left empty, not on the one that was filled.
        sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zl(1000));
        TPIT36PIT37_Emer* e = r->DochodyEmerytura->DochodyOsoby(kdPod);
        e->PIT36PIT37_ZalEmer->SetValue(Zl(10));
        Przelicz(r);
        const QString w =
            pit36 ? QStringLiteral("należnej zaliczki") : QStringLiteral("zaliczki pobranej przez płatnika");
        // The marker occurs twice in the text and a single arg call fills both places, so the
        // wording of the advance has to match in each sentence.
        EXPECT_EQ(
            Tekst(sp->PIT36PIT37_ZalSP),
            QStringLiteral("Podano przychód, a nie podano kwoty %1. Jeśli %1 nie było, wpisz 0.").arg(w));
        EXPECT_EQ(Tekst(e->PIT36PIT37_PrzychEmer),
                  QStringLiteral(
                      "Podano kwotę %1, a nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00.")
                      .arg(w));
        // The advance that was entered must stay without a message of its own.
        EXPECT_TRUE(Teksty(e->PIT36PIT37_ZalEmer).isEmpty());
    }
}

TEST_F(IncomeSources, SVariantComputesNothingButPensionChecksStillReport) {
    TPITSkala* r = Zeznanie(true);
    // After this choice the employment total stays empty although 1000 is entered in its domestic
    // part, and its missing advance goes unreported. The pension has the same gap, revenue without
    // an advance, and must still report it.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    r->GlobalSettings()->SetCheckAllErrors(true);
    TDochodyStosunekPracy* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
    sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zl(1000));
    TPIT36PIT37_Emer* e = r->DochodyEmerytura->DochodyOsoby(kdPod);
    e->PIT36PIT37_PrzychEmer->SetValue(Zl(1000));
    Przelicz(r);
    EXPECT_TRUE(sp->PIT36PIT37_PrzychSP->GetEmpty());
    EXPECT_TRUE(Teksty(sp->PIT36PIT37_ZalSP).isEmpty());
    EXPECT_FALSE(Teksty(e->PIT36PIT37_ZalEmer).isEmpty());
}

// ---------------------------------------------------------------- cost options from PIT-11

TEST_F(IncomeSources, CostOptionsArePreselectedFromPit11Forms) {
    TPITSkala* r = Zeznanie(false);
    TPIT11* a = PIT11(r);
    TPIT11* b = PIT11(r);
    TPIT11* bezKwot = PIT11(r);
    // The three forms differ on purpose. The first counts as an employment form through its
    // revenue, the second through its costs alone, and the third has a count chosen but no
    // amounts, so it must not count.
    a->Przychod->SetValue(Zl(50000));
    a->Ilosc->Jeden->SetValue(true);
    b->Koszty->SetValue(Zl(3000));
    b->Ilosc->WiecejNizJedenZDojazdem->SetValue(true);
    b->Dodatek->ZDodatkiem->SetValue(true);
    bezKwot->Ilosc->JedenZDojazdem->SetValue(true);
    // Both queries hold for this list at once, since one form says a single relationship and
    // another says several. The pre-selection further down shows that several wins.
    QList<TFormNode*> lista{a, b, bezKwot};
    EXPECT_TRUE(TPIT36PIT37_ppKosztySPIloscSP::PIT11ZWielomaStosunkami(lista));
    EXPECT_TRUE(TPIT36PIT37_ppKosztySPIloscSP::PIT11ZJednymStosunkiem(lista));
    EXPECT_FALSE(TPIT36PIT37_ppKosztySPIloscSP::PIT11ZJednymStosunkiem({bezKwot})) << "no employment amounts";
    Przelicz(r);
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf =
        r->DochodyStosunekPracy->DochodyOsoby(kdPod)
            ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->GetValue());
    // With a separation allowance, no raised commuting costs.
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu->GetValue());
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake->GetValue());
    EXPECT_EQ(inf->GetCaption(), QStringLiteral("Informacje dotyczące kosztów uzyskania przychodów"));
    // The spouse's column is not pre-selected outside a joint settlement.
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* mal =
        r->DochodyStosunekPracy->DochodyOsoby(kdMal)
            ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    // The return is settled individually, so the spouse's count must remain unanswered.
    EXPECT_TRUE(mal->PIT36PIT37_ppKosztySPIloscSP->GetEmpty());
}

TEST_F(IncomeSources, UsersManyRelationshipsChoiceStaysAgainstSingleRelationshipPit11) {
    TPITSkala* r = Zeznanie(false);
    TPIT11* a = PIT11(r);
    a->Przychod->SetValue(Zl(50000));
    a->Ilosc->JedenZDojazdem->SetValue(true);
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf =
        r->DochodyStosunekPracy->DochodyOsoby(kdPod)
            ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    // The user's answer contradicts the form, which reports one relationship. It must survive the
    // recalculation, while the commuting answer, which the user left open, is still taken from the
    // form.
    inf->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->GetValue());
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem->GetValue());
}

TEST_F(IncomeSources, Pit36ComparesCountWithFirstPitZgChoosingManyRelationships) {
    TPITSkala* r = Zeznanie(true);
    // The first annex is added without any choice and the second one says several. The comparison
    // therefore has to go past an annex that gives no answer instead of stopping at it.
    PITZG(r);
    TPITZG* zg = PITZG(r);
    zg->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->DodatkInf->ZWieluSP->SetValue(
        true);
    TPIT36PIT37_ppKosztySPIloscSP* ilosc =
        r->DochodyStosunekPracy->DochodyOsoby(kdPod)
            ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->PIT36PIT37_ppKosztySPIloscSP;
    // One relationship on the return against several on the annex produces the message on this
    // box. Changing the return's answer to several and recalculating must clear it.
    ilosc->ZJednegoSP->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Tekst(ilosc->ZJednegoSP).contains(QStringLiteral("zaznaczono \"wiele\" stosunków pracy")));
    ilosc->ZWieluSP->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Teksty(ilosc->ZJednegoSP).isEmpty());
}

// ---------------------------------------------------------------- business and special production

TEST_F(IncomeSources, BusinessRevenueSumsItsPartsOnlyOffPit37) {
    TPITSkala* r = Zeznanie(true);
    r->GlobalSettings()->SetCheckAllErrors(true);
    TPIT36_DG* dg = r->DochodyDG->DochodyOsoby(kdPod);
    // This income is shown within the revenue group but is not one of its summands: alone it
    // leaves the total empty, and later the total is 1000, not 1300. The matching loss of 50 is
    // likewise left out of the costs, which stay at 200.
    dg->PIT36_PrzychDG->PIT36_DochodPITZArt44Ust7A->SetValue(Zl(300));
    Przelicz(r);
    EXPECT_TRUE(dg->PIT36_PrzychDG->GetEmpty());
    dg->PIT36_PrzychDG->PIT36_pp2PrzychDG->SetValue(Zl(1000));
    dg->PIT36_KosztyDG->PIT36_pp1KosztyDG->SetValue(Zl(200));
    dg->PIT36_KosztyDG->PIT36_pp1KosztyDG->SetCalcLockByUser(true); // typed over the PIT/B amount
    dg->PIT36_KosztyDG->PIT36_StrataPITZArt44Ust7A->SetValue(Zl(50));
    Przelicz(r);
    EXPECT_EQ(dg->PIT36_PrzychDG->GetValue(), Zl(1000));
    EXPECT_EQ(dg->PIT36_KosztyDG->GetValue(), Zl(200));
    EXPECT_TRUE(Teksty(dg->PIT36_ZalDG).isEmpty()) << "the relief increase alone needs no advance";
    // This is the part that calls for an advance. Revenue becomes 1000 + 500 = 1500, and the empty
    // advance box, silent until now, must report a message.
    dg->PIT36_PrzychDG->PIT36_pp1PrzychDG->SetValue(Zl(500));
    dg->PIT36_PrzychDG->PIT36_pp1PrzychDG->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_EQ(dg->PIT36_PrzychDG->GetValue(), Zl(1500));
    EXPECT_FALSE(Teksty(dg->PIT36_ZalDG).isEmpty());

    TPITSkala* p37 = Zeznanie(false);
    TPIT36_DG* dg37 = p37->DochodyDG->DochodyOsoby(kdPod);
    dg37->PIT36_PrzychDG->PIT36_pp1PrzychDG->SetValue(Zl(1000));
    Przelicz(p37);
    // Only establishes that the typed 1000 is not carried into the total on PIT-37; it does not
    // fix what the total holds instead.
    EXPECT_NE(dg37->PIT36_PrzychDG->GetValue(), Zl(1000));
}

TEST_F(IncomeSources, SpecialProductionRevenueNamesThePersonAndSumsItsParts) {
    // A joint return is needed here because the case sums amounts in the spouse's column, which an
    // individual return does not open.
    TPITSkala* r = Zeznanie(true, rroMalzonkowRazem);
    TPIT36_DSPR* pod = r->DochodyDSPR->DochodyOsoby(kdPod);
    TPIT36_DSPR* mal = r->DochodyDSPR->DochodyOsoby(kdMal);
    EXPECT_EQ(pod->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->GetCaption(),
              QStringLiteral("Przychód podatnika nieprowadzącego ksiąg"));
    EXPECT_EQ(mal->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR->GetCaption(),
              QStringLiteral("Przychód małżonka prowadzącego księgi wykazany w informacji PIT/DS"));
    // Two of the parts are filled and the one between them is left alone, so the total of 120 also
    // shows that an untouched part does not block the sum.
    mal->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR->SetValue(Zl(100));
    mal->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR->SetValue(Zl(20));
    Przelicz(r);
    EXPECT_EQ(mal->PIT36_PrzychDSPR->GetValue(), Zl(120));
}

// ---------------------------------------------------------------- personal activity (art. 13)

TEST_F(IncomeSources, Art13CostsAreCutToTheStatutoryLimit) {
    // The limit applies to the domestic and foreign parts together: 3000 for one relationship,
    // 4500 for several. So 2000 + 1500 = 3500 is cut to 3000 in the first case but kept whole in
    // the second, and 4000 + 1000 is cut to 4500. PIT-37 leaves the foreign 2000 out, so 3000 just
    // fits. The message quotes the sum before the cut.
    struct Row {
        bool PIT36;
        int Punkt;
        bool Kilka;
        int64_t Kraj, Zagr, PoLimicie;
        const char* Komunikat;
    } rows[] = {
        {true, 7, false, 2000, 1500, 3000,
         "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego art. 13 pkt 7 ustawy (tj. "
         "kwotę 3 500,00) "
         "ograniczono do przysługującego limitu kosztów w wysokości 3000 zł."},
        {true, 7, true, 2000, 1500, 3500, ""},
        {false, 9, false, 3000, -1, 3000, ""},
        {false, 9, false, 3000, 2000, 3000, ""},
        {true, 9, true, 4000, 1000, 4500,
         "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 pkt 9 ustawy (tj. kwotę 5 "
         "000,00) "
         "ograniczono do przysługującego limitu kosztów w wysokości 4500 zł."},
    };
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(row.PIT36);
        TPIT36PIT37_KosztyDzialOsob* k = r->DochodyDzialOsob->DochodyOsoby(kdPod)->PIT36PIT37_KosztyDzialOsob;
        // The cast on one branch gives the conditional a common base type, so the rest of the loop
        // handles both points of art. 13 the same way.
        TDochodyGrupaKosztowArt13* g =
            row.Punkt == 7 ? static_cast<TDochodyGrupaKosztowArt13*>(k->PIT36_ppKosztyDzialOsob_Art13Pkt7)
                           : k->PIT36_ppKosztyDzialOsob_Art13Pkt9;
        Wpisz(g->Kraj, row.Kraj);
        Wpisz(g->Zagr, row.Zagr);
        g->Zagr->SetCalcLockByUser(true); // typed: the part otherwise sums the (absent) PIT/ZG annexes
        // When the flag is false no count is ticked at all, and the limit for one relationship
        // still applies, as the expected wording confirms.
        if (row.Kilka) g->Ilosc->ZKilkuStosunkowPrawnych->SetValue(true);
        Przelicz(r);
        EXPECT_EQ(Odczyt(g->PoLimicie), row.PoLimicie) << row.Punkt << " " << row.Kraj;
        // Only one group is filled, so the total costs must equal that group's limited amount.
        // This shows that the total takes the amount after the cut, not the entered one.
        EXPECT_EQ(Odczyt(k), row.PoLimicie);
        EXPECT_EQ(Tekst(g->Kraj).toStdString(), std::string(row.Komunikat));
    }
}

TEST_F(IncomeSources, Art13CostsEmptyOnlyWhenNothingWasEntered) {
    TPITSkala* r = Zeznanie(false);
    TPIT36PIT37_KosztyDzialOsob* k = r->DochodyDzialOsob->DochodyOsoby(kdPod)->PIT36PIT37_KosztyDzialOsob;
    Przelicz(r);
    EXPECT_TRUE(k->GetEmpty());
    // An explicit zero counts as an entry: it turns the total from empty into a filled 0.
    k->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8->Kraj->SetValue(Currency());
    Przelicz(r);
    EXPECT_FALSE(k->GetEmpty());
    EXPECT_EQ(k->GetValue(), Currency());
}

TEST_F(IncomeSources, Art13CountBoxesFollowPit11AndReportMissingCount) {
    TPITSkala* r = Zeznanie(true);
    TPIT11* f = PIT11(r);
    f->PrzychodDzialOs->SetValue(Zl(10000));
    // The form speaks of pkt 9 only, so its count may pre-select the pkt 9 group and must leave
    // the pkt 7 group unanswered.
    f->Rodzaj->Art13Pkt9->SetValue(true);
    f->IloscPrawnych->Kilka->SetValue(true);
    TPIT36PIT37_KosztyDzialOsob* k = r->DochodyDzialOsob->DochodyOsoby(kdPod)->PIT36PIT37_KosztyDzialOsob;
    TDochodyIloscPodmArt13* pkt7 = k->PIT36_ppKosztyDzialOsob_Art13Pkt7->Ilosc;
    TDochodyIloscPodmArt13* pkt9 = k->PIT36_ppKosztyDzialOsob_Art13Pkt9->Ilosc;
    EXPECT_TRUE(pkt9->PIT11ZKilkomaPodmiotami({f}));
    EXPECT_FALSE(pkt7->IloscPodanaWPIT11({f})) << "a pkt 9 form says nothing of pkt 7";
    r->GlobalSettings()->SetCheckAllErrors(true);
    // Costs entered without a count are what trigger the message for pkt 7. It is reported on the
    // one-relationship box, although neither option is selected.
    k->PIT36_ppKosztyDzialOsob_Art13Pkt7->Zagr->SetValue(Zl(100));
    Przelicz(r);
    EXPECT_TRUE(pkt9->ZKilkuStosunkowPrawnych->GetValue());
    EXPECT_TRUE(pkt7->GetEmpty());
    EXPECT_TRUE(
        Tekst(pkt7->ZJednegoStosunkuPrawnego)
            .contains(QStringLiteral("Nie określono ilości stosunków prawnych dotyczących kosztów uzyskania "
                                     "przychodu z tytułu źródeł przychodów wymienionych w art. 13 pkt 7")));
    EXPECT_TRUE(pkt7->GetCaption().startsWith(
        QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu "
                       "(łącznie z Polski i zagranicy)")));
    // In the S variant the pkt 7 box is silent.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Teksty(pkt7->ZJednegoStosunkuPrawnego).isEmpty());
}

// ---------------------------------------------------------------- rental, rights, other sources

TEST_F(IncomeSources, OtherSourcesIncomeOnPit37) {
    // Income is P less K plus S, but costs above revenue count as nothing and do not reduce S:
    // 10000 less 12000 with S of 500 gives 500. Without S the same loss leaves the income empty,
    // not 0 or negative. In the ordinary case 1000 - 400 + 100 = 700.
    struct Row {
        int64_t P, K, S, M, Wynik;
    } rows[] = {{10000, 12000, -1, -1, -1}, {10000, 12000, 500, -1, 500}, {-1, -1, -1, -1, -1},
                {1000, 400, -1, -1, 600},   {1000, 400, 100, -1, 700},    {-1, -1, 300, -1, 300}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(false);
        TPIT36PIT37_InneZrodla* i = r->DochodyInneZrodla->DochodyOsoby(kdPod);
        Wpisz(i->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla, row.P);
        Wpisz(i->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla, row.K);
        Wpisz(r->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kdPod)
                  ->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn,
              row.S);
        Przelicz(r);
        EXPECT_EQ(Odczyt(i->PIT36PIT37_DochodInneZrodla), row.Wynik) << row.P << " " << row.K << " " << row.S;
    }
}

TEST_F(IncomeSources, OtherSourcesIncomeOnPit36TakesTheRemainingIncomeNotRevenue) {
    TPITSkala* r = Zeznanie(true);
    TPIT36PIT37_InneZrodla* i = r->DochodyInneZrodla->DochodyOsoby(kdPod);
    i->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetValue(Zl(10000));
    i->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla->SetValue(Zl(200));
    // Marks the 200 as typed by the user so that the recalculation keeps it.
    i->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla->SetCalcLockByUser(true);
    i->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla->SetValue(Zl(50));
    Przelicz(r);
    // The income is 200 + 50 = 250. The 10000 counts only towards the revenue total, which is
    // 10000 + 200 = 10200, so the two totals must not be built from the same parts.
    EXPECT_EQ(i->PIT36PIT37_DochodInneZrodla->GetValue(), Zl(250));
    EXPECT_EQ(i->PIT36PIT37_PrzychInneZrodla->GetValue(), Zl(10200));
}

TEST_F(IncomeSources, RentalIsComputedOnPit36Only) {
    TPITSkala* r = Zeznanie(false);
    TPIT36_Najem* n = r->DochodyNajem->DochodyOsoby(kdPod);
    n->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(Zl(1000));
    Przelicz(r);
    // As with business revenue, this proves that PIT-37 does not take over the entered 1000 and
    // says nothing about what the total contains.
    EXPECT_NE(n->PIT36_PrzychNajem->GetValue(), Zl(1000));
    TPITSkala* p36 = Zeznanie(true);
    TPIT36_Najem* n36 = p36->DochodyNajem->DochodyOsoby(kdPod);
    n36->PIT36_KosztyNajem->PIT36_ppKosztyNajem->SetValue(Zl(100));
    n36->PIT36_KosztyNajem->PIT36_pp1KosztyNajem->SetValue(Zl(20));
    Przelicz(p36);
    EXPECT_EQ(n36->PIT36_KosztyNajem->GetValue(), Zl(120));
}

TEST_F(IncomeSources, RightsFiftyPercentCostsShareTheLimitWithEmploymentAuthorsCosts) {
    // The limit of 120000 covers both amounts together, and reaching it exactly is allowed: 100000
    // + 20000 passes in silence, while 120001 is reported as 1 over. With 100000 and 25000 the
    // excess is 5000, although neither amount exceeds the limit by itself.
    struct Row {
        int64_t Prawa, SP;
        bool Komunikat;
        const char* Fragment;
    } rows[] = {{100000, 25000, true, "faktycznie poniesione. Kwota ponad limit: 5000 zł."},
                {120000, -1, false, ""},
                {120001, -1, true, "faktycznie poniesione. Kwota ponad limit: 1 zł."},
                {100000, 20000, false, ""}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(false);
        TPIT36PIT37_Prawa* p = r->DochodyPrawa->DochodyOsoby(kdPod);
        Wpisz(p->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc, row.Prawa);
        Wpisz(r->DochodyStosunekPracy->DochodyOsoby(kdPod)
                  ->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj,
              row.SP);
        Przelicz(r);
        // The message is read from the rights box even when the employment costs are what push the
        // sum over the limit.
        const QString t = Tekst(p->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc);
        EXPECT_EQ(!t.isEmpty(), row.Komunikat) << row.Prawa << " " << row.SP << " " << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(row.Fragment)));
        if (row.Komunikat) {
            EXPECT_TRUE(t.startsWith(QStringLiteral("Przekroczono limit 120000 zł"))) << t.toStdString();
        }
    }
}

// ---------------------------------------------------------------- processed products and practical training

TEST_F(IncomeSources, ProcessedProductsIncomeAndLoss) {
    // One side at most carries a positive amount. Revenue alone gives income and an empty loss,
    // and costs alone the reverse. Equal amounts of 500 put 0 in both boxes, whereas no entries
    // leave both empty.
    struct Row {
        int64_t Przychod, Koszty, Dochod, Strata;
    } rows[] = {{1000, -1, 1000, -1}, {-1, 400, -1, 400}, {500, 500, 0, 0}, {-1, -1, -1, -1}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(true);
        TPIT36_SprzPrzetProdRoslZwierzPakiet* p =
            r->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(kdPod);
        Wpisz(p->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz,
              row.Przychod);
        Wpisz(p->PIT36_KosztySprzPrzetProdRoslZwierz->PIT36_ppKrajKosztySprzPrzetProdRoslZwierz, row.Koszty);
        Przelicz(r);
        EXPECT_EQ(Odczyt(p->PIT36_PrzychSprzPrzetProdRoslZwierz), row.Przychod);
        EXPECT_EQ(Odczyt(p->PIT36_DochodSprzPrzetProdRoslZwierz), row.Dochod)
            << row.Przychod << " " << row.Koszty;
        EXPECT_EQ(Odczyt(p->PIT36_StrataSprzPrzetProdRoslZwierz), row.Strata)
            << row.Przychod << " " << row.Koszty;
    }
}

TEST_F(IncomeSources, ForeignPartsComeFromTheSamePersonsPitZgAnnexesByBothMethods) {
    TPITSkala* r = Zeznanie(true, rroMalzonkowRazem);
    TPITZG* z1 = PITZG(r);
    TPITZG* z2 = PITZG(r);
    TPITZG* zm = PITZG(r, kdMal);
    // The taxpayer's amounts are spread over two annexes so that each must be summed per person
    // before costs are deducted. B revenue is 700 + 300 = 1000 against costs of 1200, a loss of
    // 200. A revenue of 400 on one annex less costs of 150 on the other gives 250.
    BPrzych(z1)->SetValue(Zl(700));
    BPrzych(z2)->SetValue(Zl(300));
    BKoszty(z2)->SetValue(Zl(1200));
    BPrzych(zm)->SetValue(Zl(5000));
    BPraktyki(z1)->SetValue(Zl(80));
    APraktyki(z1)->SetValue(Zl(60));
    APrzych(z2)->SetValue(Zl(400));
    AKoszty(z1)->SetValue(Zl(150));
    // The foreign-income group of the tax computation, here a person group of its own.
    auto* grupa = TFormNode::CreateObj<TFormulKogoData>(r, kdPod, true, QString(), true);
    auto* proporcjonalnie =
        TFormNode::CreateObj<TPIT36_ZagranicaDochodSPRZMetProporcjon>(grupa, QString(), true);
    auto* progresja = TFormNode::CreateObj<TPIT36_ZagranicaDochodSPRZMetProgres>(grupa, QString(), true);
    auto* praktykiProp =
        TFormNode::CreateObj<TPIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon>(grupa, QString(), true);
    auto* praktykiProg =
        TFormNode::CreateObj<TPIT36_ZagranicaDochodPrakAbsStazUcznMetProgres>(grupa, QString(), true);
    Przelicz(r);
    TPIT36_SprzPrzetProdRoslZwierzPakiet* p =
        r->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(kdPod);
    EXPECT_EQ(p->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz->GetValue(),
              Zl(1000));
    // No domestic costs were entered, so the whole total comes from the annexes.
    EXPECT_EQ(p->PIT36_KosztySprzPrzetProdRoslZwierz->GetValue(), Zl(1200));
    EXPECT_EQ(p->PIT36_StrataSprzPrzetProdRoslZwierz->GetValue(), Zl(200));
    EXPECT_EQ(proporcjonalnie->GetValue(), Currency()) << "costs above revenue give 0";
    EXPECT_EQ(progresja->GetValue(), Zl(250));
    TPIT36PIT37_PrzychPrakAbsStazUczn* s =
        r->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_PrzychPrakAbsStazUczn;
    s->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn->SetValue(Zl(20));
    Przelicz(r);
    // Domestic 20 plus the B amount of 80 gives 100. The A amount of 60 stays out of this revenue
    // and shows up only in the progression result below.
    EXPECT_EQ(s->GetValue(), Zl(100));
    EXPECT_EQ(praktykiProp->GetValue(), Zl(80));
    EXPECT_EQ(praktykiProg->GetValue(), Zl(60));
    TPIT36_SprzPrzetProdRoslZwierzPakiet* pm =
        r->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(kdMal);
    EXPECT_EQ(pm->PIT36_PrzychSprzPrzetProdRoslZwierz->GetValue(), Zl(5000));

    // A typed foreign amount that differs from the annexes is reported and not kept.
    TKwota2Nieujemna* zagr =
        p->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz;
    // The lock is set before the amount is typed, so the recalculation meets a 1 that disagrees
    // with the 1000 held by the annexes.
    zagr->SetShortLock(true);
    zagr->SetValue(Zl(1));
    Przelicz(r);
    EXPECT_TRUE(Tekst(zagr).contains(
        QStringLiteral("zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG podatnika")))
        << Tekst(zagr).toStdString();
}

TEST_F(IncomeSources, Pit37PracticalTrainingIsTheDomesticPartAlone) {
    TPITSkala* r = Zeznanie(false);
    TPIT36PIT37_PrzychPrakAbsStazUczn* s =
        r->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_PrzychPrakAbsStazUczn;
    // A foreign amount alone must leave the PIT-37 total empty. Once the domestic 30 is added the
    // total is 30, not 80.
    s->PIT36_ppZagrPrzychPrakAbsStazUczn->SetValue(Zl(50));
    Przelicz(r);
    EXPECT_TRUE(s->GetEmpty());
    s->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn->SetValue(Zl(30));
    Przelicz(r);
    EXPECT_EQ(s->GetValue(), Zl(30));
}

} // namespace income_test
