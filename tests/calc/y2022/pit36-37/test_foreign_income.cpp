// The foreign income of the scale-rate return from the real PIT/ZG annex: the foreign parts of the sources
// (part B), the progression section (part A), the proportion incomes, and the tax paid abroad with its
// credit limit, the art. 30a ust. 9 tax and the difference box.

#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each test builds one or more returns with Zeznanie, adds PIT/ZG annexes with ZG, writes amounts,
// runs PrzeliczPrzelacznikUstawien and then reads result boxes or finding texts. Nothing is
// recalculated by a write alone, so an assertion placed before the next run sees the old state.
// The person argument defaults to kdPod; kdMal reaches the spouse's copy of the same section.
class ForeignIncome : public TZestawyFixture {
protected:
    // gtest runs this pair once around the whole suite, not around each test. The tests therefore
    // share one registration of the year, and a test must not give it back itself.
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // Every call opens a new form set in FZestawy and puts a fresh return in it, so one test can
    // compare several independent returns. PIT-36 takes two choices: the main one between PIT-36
    // and PIT-37, and a second one that separates PIT-36 from PIT-36S. Setting the first alone
    // would leave the variant unchosen.
    TPITSkala* Zeznanie(bool pPIT36 = true, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        if (pPIT36) {
            r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        } else {
            r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        }
        // The kind of the form set and the taxation choice on the return are two separate
        // settings. A joint return needs both, so the choice is ticked here whenever the set was
        // created for spouses together.
        if (pRodzaj == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        return r;
    }
    // This adds an annex on every call and does not look up an existing one. Two calls for the
    // same person give two annexes whose amounts add up, so a test that wants to change an annex
    // later has to keep the returned pointer. EXPECT_NE is used because the ASSERT macros only
    // compile in functions returning void.
    static TPITZG* ZG(TPITSkala* r, TKogoDane k = kdPod) {
        auto* zg = static_cast<TPITZG*>(r->RycoZG->RycoZGOsoby(k)->AddPITZG());
        EXPECT_NE(zg, nullptr);
        return zg;
    }
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // The finding texts are joined with a bar and searched as one string, so a match may come from
    // any finding of the node. A node without findings gives an empty string, and the answer is
    // false for every non-empty fragment. Findings are looked up on the exact node passed in, not
    // on its children.
    static bool Ma(TFormNode* n, const QString& pFragment) {
        return Teksty(n).join(QLatin1Char('|')).contains(pFragment);
    }
    static TObliczeniePodatkuOsoby* Osoba(TPITSkala* r, TKogoDane k = kdPod) {
        return r->ObliczeniePodatkuMalzonkow->ObliczeniePodatkuOsoby(k);
    }
    // The cast reaches the members of the concrete section class, which the tests need for its
    // detail rows. It yields null if the node has another type, and the callers dereference the
    // result directly.
    static TPIT36_DochodyOsiagnieteZaGranica* Sekcja(TPITSkala* r, TKogoDane k = kdPod) {
        return dynamic_cast<TPIT36_DochodyOsiagnieteZaGranica*>(
            Osoba(r, k)->PIT36_DochodyOsiagnieteZaGranica);
    }
    static TPIT36_PodatekZaplaconyZaGranica* Podatek(TPITSkala* r, TKogoDane k = kdPod) {
        return dynamic_cast<TPIT36_PodatekZaplaconyZaGranica*>(Osoba(r, k)->PIT36_PodatekZaplaconyZaGranica);
    }
    // Two separate choices are set: one for the progression section, which reads part A of the
    // annex, and one for the proportion incomes behind the tax credit. They belong to one person,
    // so a joint return needs a call for each spouse. Several tests later switch just one of the
    // two to the user's own method.
    static void PrzezProgram(TPITSkala* r, TKogoDane k = kdPod) {
        Sekcja(r, k)->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaPrzezProgram->SetValue(
            true);
        Podatek(r, k)
            ->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram
            ->SetValue(true);
    }
    static TDochodyStosunekPracy* SP(TPITSkala* r, TKogoDane k = kdPod) {
        return r->DochodyStosunekPracy->DochodyOsoby(k);
    }
    // The computed tax sits on the return as a whole, not under a person, which is why this helper
    // takes no person argument.
    static TPFKwotowe* Obliczony(TPITSkala* r) {
        return dynamic_cast<TPFKwotowe*>(r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek);
    }
};

// Every amount box below the annex's PIT-36 part, depth first.
void Kwoty(TFormNode* n, QList<TPFKwotowe*>& l) {
    // The walk appends to the list and does not clear it, and it puts a box before the boxes below
    // it. The recursion also runs for a node that is an amount box itself, because such a box can
    // have further amount boxes as children; stopping there would skip them.
    for (int i = 0; i < n->ChildCount(); ++i) {
        TFormNode* c = n->GetChilds(i);
        if (auto* k = dynamic_cast<TPFKwotowe*>(c)) l << k;
        Kwoty(c, l);
    }
}

// Pairs a box of the return with the annex box it is expected to copy. The number is the key by
// which ForeignPartsOnTheOtherVariants names its groups, and it also identifies the pair in a
// failure message. Both pointers refer to nodes owned elsewhere.
struct TCzesc {
    int nr;
    TPFKwotowe* pole;
    TPFKwotowe* zg;
};

// The 25 foreign parts of the own person with their live part-B box of the annex.
std::vector<TCzesc> Czesci(TPITSkala* r, TPITZG* zg) {
    // All lookups on the return use kdPod, so the annex passed in has to belong to that person as
    // well. With a spouse's annex the pairs would join boxes of two different people.
    TDochodyZG_PIT36* c = zg->PIT36;
    TPITZG_SPBezAutors50Proc* bsp = c->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
    TPITZG_SPZAutors50Proc* b50 = c->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPZAutors50Proc;
    TPITZG_BDochodDzialOsob* bdz = c->DzialOsob->PITZG_BDochodDzialOsob;
    TPITZG_BDochodInneZrodlaIEmer* biz = c->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    TPITZG_BDochodPrawa* bpr = c->Prawa->PITZG_BDochodPrawa;
    TDochodyStosunekPracy* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
    TPIT36_DG* dg = r->DochodyDG->DochodyOsoby(kdPod);
    TPIT36PIT37_DzialOsob* dz = r->DochodyDzialOsob->DochodyOsoby(kdPod);
    TPIT36PIT37_KosztyDzialOsob* kdz = dz->PIT36PIT37_KosztyDzialOsob;
    TPIT36_Najem* nj = r->DochodyNajem->DochodyOsoby(kdPod);
    TPIT36PIT37_Prawa* pr = r->DochodyPrawa->DochodyOsoby(kdPod);
    TPIT36PIT37_InneZrodla* iz = r->DochodyInneZrodla->DochodyOsoby(kdPod);
    TPIT36_OdplatZbycInnychRzeczy* od = r->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(kdPod);
    TPIT36_DzialNierejestrArt20Ust1baPakiet* nr =
        r->DzialNierejestrArt20Ust1baPakietMalzonkow->DochodyOsoby(kdPod);
    // Keep the numbers equal to the position plus one. The variant test derives its amounts from
    // the position but selects its groups by number, so an entry inserted in the middle shifts the
    // amounts and leaves the number lists pointing at other parts.
    return {
        {1, sp->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr, bsp->PrzychSP},
        {2, sp->PIT36PIT37_PrzychSP50ProcKoszty->PIT36_ppPrzychSP50ProcKosztyZagr, b50->PrzychSP50ProcKoszty},
        {3, sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPAutorskie->PIT36_ppKosztySPAutorskieZagr,
         bsp->KosztySPAutorskie},
        {4, sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPZagrBilety,
         bsp->KosztySPBilety},
        {5, sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36_ppKosztySPKwZagr, bsp->KosztySPKw},
        {6, sp->PIT36PIT37_KosztySP50Proc->PIT36_ppKosztySP50ProcZagr, b50->KosztySP50Proc},
        {7, dg->PIT36_PrzychDG->PIT36_pp3PrzychDG, c->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG},
        {8, dg->PIT36_KosztyDG->PIT36_pp2KosztyDG, c->DG->PITZG_BDochodDG->PITZG_ppBKosztyDG},
        {9, dz->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob, bdz->PrzychDzialOsob},
        {10, kdz->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr,
         bdz->Art13Pkt7Kw},
        {11, kdz->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr,
         bdz->Art13Pkt9Kw},
        {12,
         kdz->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
             ->PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr,
         bdz->Art13Pkt2iOd4Do6i8Kw},
        {13, nj->PIT36_PrzychNajem->PIT36_pp1PrzychNajem, c->Najem->PITZG_BDochodNajem->PITZG_ppBPrzychNajem},
        {14, nj->PIT36_KosztyNajem->PIT36_pp1KosztyNajem, c->Najem->PITZG_BDochodNajem->PITZG_ppBKosztyNajem},
        {15, pr->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36_ppZagrPrzychPrawa50ProcKoszty,
         bpr->PITZG_ppBPrzychPrawa50ProcKoszty},
        {16, pr->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa, bpr->PITZG_ppBPrzychPrawa},
        {17, pr->PIT36PIT37_KosztyPrawa50Proc->PIT36_ppZagrKosztyPrawa50Proc,
         bpr->PITZG_ppBKosztyPrawa50Proc},
        {18, pr->PIT36PIT37_KosztyPrawa->PIT36_ppZagrKosztyPrawa, bpr->PITZG_ppBKosztyPrawa},
        {19, iz->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla, biz->PITZG_pp1BPrzychEmer},
        {20, iz->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla, biz->PITZG_pp7BInneZrodla},
        {21, iz->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla, biz->PITZG_pp8BInneZrodla},
        {22, od->PIT36_PrzychOdplatZbycInnychRzeczy->Zagr, biz->PITZG_pp5BInneZrodla},
        {23, od->PIT36_KosztyOdplatZbycInnychRzeczy->Zagr, biz->PITZG_pp6BInneZrodla},
        {24, nr->PIT36_PrzychDzialNierejestrArt20Ust1ba->Zagr, biz->PITZG_pp9BInneZrodla},
        {25, nr->PIT36_KosztyDzialNierejestrArt20Ust1ba->Zagr, biz->PITZG_pp10BInneZrodla},
    };
}

// ---------------------------------------------------------------- every annex read on a real annex

TEST_F(ForeignIncome, EveryAnnexReadLandsOnTheLiveBox) {
    TPITSkala* r = Zeznanie();
    // Both methods have to be left to the program here, because the table below expects the
    // progression rows to be filled from part A.
    PrzezProgram(r);
    TPITZG* zg = ZG(r);
    TDochodyZG_PIT36* c = zg->PIT36;
    // Every box a different amount, the dead rows of part B included.
    QList<TPFKwotowe*> kwoty;
    Kwoty(c, kwoty);
    // Amounts start at 1000.00 and grow by 1.37 per box: 1000.00, 1001.37, 1002.74 and so on. As
    // no two boxes are given the same amount, a row that reads a neighbouring annex box gets a
    // visibly different value instead of passing by chance.
    for (int i = 0; i < kwoty.size(); ++i)
        kit::WpiszRecznie(kwoty[i], Gr(100000 + 137 * i));
    // The second argument switches the check-all mode. With false the amounts are calculated, but
    // findings that belong to that mode are not raised, so tests that look for such findings pass
    // true.
    PrzeliczPrzelacznikUstawien(r, false);

    // The cast is needed for the two exempt revenue rows, points 148 and 154, which are read
    // through this derived type. Czesci manages with the base type because it uses only the common
    // revenue and cost boxes.
    auto* bsp = static_cast<TPITZG_ppBSPBezAutors50Proc*>(
        c->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc);
    auto* asp = c->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
    auto* a50 = c->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPZAutors50Proc;
    auto* bdz = c->DzialOsob->PITZG_BDochodDzialOsob;
    auto* adz = c->DzialOsob->PITZG_ADochodDzialOsob;
    auto* biz = c->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    auto* aiz = c->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
    auto* apr = c->Prawa->PITZG_ADochodPrawa;

    TPIT36PIT37_DzialOsob* dz = r->DochodyDzialOsob->DochodyOsoby(kdPod);
    TDodatkoweInformacjePodatnika* info = r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
    TPIT36_SprzPrzetProdRoslZwierzPakiet* sprz =
        r->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(kdPod);
    TPIT36_DochodyOsiagnieteZaGranica* s = Sekcja(r);
    TZgGrupaSP* gA = s->PIT36_ZagranicaDochodSPMetProgres->Grupa;
    TZgGrupaSP50* gA50 = s->PIT36_ZagranicaDochodSPMetProgres->Grupa50;
    TPIT36_ZagranicaKosztyDzialOsobMetProgres* kA =
        s->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres;

    // Each row names a box of the return and the annex boxes whose sum it should hold. Most rows
    // have one source. The art. 13 revenue adds the mandate revenue to the other activity revenue,
    // the art. 13 points 2 to 8 costs add the mandate costs, and the rights revenue adds its 50 %
    // part.
    const struct {
        const char* opis;
        TPFKwotowe* pole;
        std::vector<TPFKwotowe*> zg;
    } odczyty[] = {
        // part B read by the information-form rows
        {"mandate revenue",
         dz->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8,
         {bdz->PrzychDzialOsobUmZlecArt13Pkt8}},
        {"mandate costs",
         dz->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8->PIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8,
         {bdz->KosztyDzialOsobUmZlecArt13Pkt8}},
        {"maternity",
         r->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow->DochodyOsoby(kdPod)
             ->PIT36PIT37_PrzychZZasilkuMacierzyns->PIT36_ppZagrPrzychZZasilkuMacierzyns,
         {biz->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns}},
        {"exempt employment 148",
         info->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148Zagr,
         {bsp->PITZG_ppBPrzychSPArt21Ust1Pkt148}},
        {"exempt employment 154",
         info->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt154Zagr,
         {bsp->PITZG_ppBPrzychSPArt21Ust1Pkt154}},
        {"exempt mandate 152",
         info->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt152Zagr,
         {bdz->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt152}},
        {"exempt maternity 153",
         info->PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn->Pkt153Zagr,
         {biz->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153}},
        {"exempt business 152",
         info->PIT36_PrzychZwolnOdPodatZPDG->Pkt152Zagr,
         {c->DG->PITZG_BDochodDG->PITZG_ppBPrzychDGArt21Ust1Pkt152}},
        {"training",
         r->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kdPod)
             ->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36_ppZagrPrzychPrakAbsStazUczn,
         {biz->PITZG_ppBInneZrodlaPrakAbsStazUczn}},
        {"processed products revenue",
         sprz->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz,
         {biz->PITZG_ppBPrzychSprzPrzetProdRoslZwierz}},
        {"processed products costs",
         sprz->PIT36_KosztySprzPrzetProdRoslZwierz->PIT36_ppZagrKosztySprzPrzetProdRoslZwierz,
         {biz->PITZG_ppBKUPSprzPrzetProdRoslZwierz}},
        // part A into the progression section
        {"A processed products revenue",
         s->PIT36_ZagranicaDochodSPRZMetProgres->PIT36_ZagranicaPrzychodSPRZMetProgres,
         {aiz->PITZG_ppAPrzychSprzPrzetProdRoslZwierz}},
        {"A processed products costs",
         s->PIT36_ZagranicaDochodSPRZMetProgres->PIT36_ZagranicaKosztySPRZMetProgres,
         {aiz->PITZG_ppAKUPSprzPrzetProdRoslZwierz}},
        {"A revenue", gA->Przychod, {asp->PrzychSP}},
        {"A costs", gA->Koszty, {asp->KosztySPKw}},
        {"A tickets", gA->Bilety, {asp->KosztySPBilety}},
        {"A author costs", gA->Autorskie, {asp->KosztySPAutorskie}},
        {"A 50 % revenue", gA50->Przychod50, {a50->PrzychSP50ProcKoszty}},
        {"A 50 % costs", gA50->Koszty50, {a50->KosztySP50Proc}},
        {"A business revenue",
         s->PIT36_ZagranicaDochodDGMetProgres->PIT36_ZagranicaPrzychodDGMetProgres,
         {c->DG->PITZG_ADochodDG->PITZG_ppAPrzychDG}},
        {"A business costs",
         s->PIT36_ZagranicaDochodDGMetProgres->PIT36_ZagranicaKosztyDGMetProgres,
         {c->DG->PITZG_ADochodDG->PITZG_ppAKosztyDG}},
        {"A art. 13 revenue",
         s->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaPrzychodDzialOsobMetProgres,
         {adz->PrzychDzialOsob, adz->PrzychDzialOsobUmZlecArt13Pkt8}},
        {"A pkt 7", kA->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres, {adz->Art13Pkt7Kw}},
        {"A pkt 9", kA->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres, {adz->Art13Pkt9Kw}},
        {"A pkt 2-8",
         kA->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres,
         {adz->Art13Pkt2iOd4Do6i8Kw, adz->KosztyDzialOsobUmZlecArt13Pkt8}},
        {"A rent revenue",
         s->PIT36_ZagranicaDochodNajemMetProgres->PIT36_ZagranicaPrzychodNajemMetProgres,
         {c->Najem->PITZG_ADochodNajem->PITZG_ppAPrzychNajem}},
        {"A rent costs",
         s->PIT36_ZagranicaDochodNajemMetProgres->PIT36_ZagranicaKosztyNajemMetProgres,
         {c->Najem->PITZG_ADochodNajem->PITZG_ppAKosztyNajem}},
        {"A rights revenue",
         s->PIT36_ZagranicaDochodPrawaAutorskieMetProgres->PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres,
         {apr->PITZG_ppAPrzychPrawa, apr->PITZG_ppAPrzychPrawa50ProcKoszty}},
        {"A rights costs",
         s->PIT36_ZagranicaDochodPrawaAutorskieMetProgres->PIT36_ZagranicaKosztyPrawaAutorskieMetProgres,
         {apr->PITZG_ppAKosztyPrawa}},
        {"A rights 50 % costs",
         s->PIT36_ZagranicaDochodPrawaAutorskieMetProgres
             ->PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres,
         {apr->PITZG_ppAKosztyPrawa50Proc}},
        {"A pensions", s->PIT36_ZagranicaDochodEmerytRentMetProgres, {aiz->PITZG_pp1APrzychEmer}},
        {"A other revenue",
         s->PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres
             ->PIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres,
         {aiz->PITZG_pp6AInneZrodla}},
        {"A other costs",
         s->PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres
             ->PIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres,
         {aiz->PITZG_pp7AInneZrodla}},
        {"A disposal revenue",
         s->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres
             ->PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres,
         {aiz->PITZG_pp4AInneZrodla}},
        {"A disposal costs",
         s->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres
             ->PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres,
         {aiz->PITZG_pp5AInneZrodla}},
        {"A unregistered revenue",
         s->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres
             ->PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres,
         {aiz->PITZG_pp9AInneZrodla}},
        {"A unregistered costs",
         s->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres
             ->PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres,
         {aiz->PITZG_pp10AInneZrodla}},
        {"A maternity",
         s->PIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres,
         {aiz->PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns}},
        {"A training",
         s->PIT36_ZagranicaDochodPrakAbsStazUcznMetProgres,
         {aiz->PITZG_ppAInneZrodlaPrakAbsStazUczn}},
        // the tax paid abroad
        {"tax paid",
         Podatek(r)->PIT36_pp2PodatekZaplaconyZaGranica,
         {c->PITZG_RazemPodatekZaplaconyZaGranica}},
    };
    // The expected amount is read from the annex after the calculation, not taken from the number
    // typed earlier. A box that the annex works out itself is thus compared with its current
    // content. Emptiness is tested separately because an empty box and a zero are different
    // states.
    for (const TCzesc& cz : Czesci(r, zg)) {
        EXPECT_FALSE(cz.pole->GetEmpty()) << cz.nr;
        EXPECT_EQ(cz.pole->GetValue(), cz.zg->GetValue()) << cz.nr;
    }
    for (const auto& o : odczyty) {
        // The sum starts from a default Currency, which is 0.00, so rows with one source and rows
        // with two go through the same code.
        Currency oczekiwana;
        for (TPFKwotowe* p : o.zg)
            oczekiwana += p->GetValue();
        // ASSERT ends the test on a null pointer before the next lines dereference it. The label
        // in the message tells which row of the table is concerned.
        ASSERT_NE(o.pole, nullptr) << o.opis;
        EXPECT_FALSE(o.pole->GetEmpty()) << o.opis;
        EXPECT_EQ(o.pole->GetValue(), oczekiwana) << o.opis;
    }
}

// ---------------------------------------------------------------- foreign parts

TEST_F(ForeignIncome, ForeignPartsSumOnlyThePersonsAnnexes) {
    TPITSkala* r = Zeznanie(true, rroMalzonkowRazem);
    auto przych = [](TPITZG* zg) {
        return zg->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->PrzychSP;
    };
    // The first two calls create two annexes of the taxpayer and the third one an annex of the
    // spouse. The taxpayer's part is 1000.00 + 2500.50 = 3500.50, while the spouse's 7000.00 must
    // appear only on the spouse's side; mixing the persons would give 10500.50.
    przych(ZG(r))->SetValue(Zl(1000));
    przych(ZG(r))->SetValue(Gr(250050));
    przych(ZG(r, kdMal))->SetValue(Zl(7000));
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(SP(r)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->GetValue(), Gr(350050));
    EXPECT_EQ(SP(r, kdMal)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->GetValue(), Zl(7000));

    // An empty box beside 0.00 sums to 0.00; no annex leaves the part empty.
    TPITSkala* r2 = Zeznanie();
    // The first annex keeps its revenue box empty and the second gets an entered 0.00. Writing a
    // default Currency is not the same as leaving the box alone: it makes the box filled, and one
    // filled box is enough for the sum to count as filled.
    ZG(r2);
    przych(ZG(r2))->SetValue(Currency());
    TPITSkala* r3 = Zeznanie();
    PrzeliczPrzelacznikUstawien(r2, false);
    PrzeliczPrzelacznikUstawien(r3, false);
    EXPECT_FALSE(SP(r2)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->GetEmpty());
    EXPECT_EQ(SP(r2)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->GetValue(), Currency());
    EXPECT_TRUE(SP(r3)->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr->GetEmpty());
}

TEST_F(ForeignIncome, ForeignPartsOnTheOtherVariants) {
    // After a PIT-36 calculation the annex changes: on PIT-36S and on PIT-37 some parts follow it, some are
    // emptied and the others keep their value (on PIT-37 those are switched off and not read here).
    const struct {
        // The first list holds the part numbers that still follow the annex after the change of
        // variant, the second those that are emptied. A number in neither list is expected to keep
        // the amount from the earlier PIT-36 calculation.
        bool pit37;
        std::vector<int> licz, pusty;
    } warianty[] = {{false, {7, 8, 16, 18, 19}, {5, 22, 23}}, {true, {}, {5, 22, 23}}};
    for (const auto& w : warianty) {
        TPITSkala* r = Zeznanie();
        TPITZG* zg = ZG(r);
        const std::vector<TCzesc> czesci = Czesci(r, zg);
        // Part number n gets 1000 + (n - 1) zł, for example 1000 for part 1 and 1006 for part 7,
        // so each part can be told from the others.
        for (size_t i = 0; i < czesci.size(); ++i)
            kit::WpiszRecznie(czesci[i].zg, Zl(1000 + int64_t(i)));
        // This run as PIT-36 copies the first amounts into the return. Without it there would be
        // no earlier value for the parts that are meant to stay unchanged on PIT-36S.
        PrzeliczPrzelacznikUstawien(r, false);
        // Every annex box grows by 100 zł before the variant is switched. A part that still
        // follows the annex then differs from one that kept its value: on PIT-36S part 7 becomes
        // 1106, while part 1 stays at 1000.
        for (const TCzesc& cz : czesci)
            kit::WpiszRecznie(cz.zg, cz.zg->GetValue() + Zl(100));
        if (w.pit37)
            r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        else
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        PrzeliczPrzelacznikUstawien(r, false);
        for (size_t i = 0; i < czesci.size(); ++i) {
            const TCzesc& cz = czesci[i];
            auto jest = [&](const std::vector<int>& l) {
                return std::find(l.begin(), l.end(), cz.nr) != l.end();
            };
            // The emptied parts are checked first because that rule is tested for both variants.
            // Only then does the PIT-37 case leave the loop step, so for PIT-37 nothing but the
            // emptied parts is asserted.
            if (jest(w.pusty))
                EXPECT_TRUE(cz.pole->GetEmpty()) << w.pit37 << " " << cz.nr;
            else if (w.pit37)
                continue;
            else
                EXPECT_EQ(cz.pole->GetValue(), Zl(1000 + int64_t(i) + (jest(w.licz) ? 100 : 0)))
                    << w.pit37 << " " << cz.nr;
        }
    }
}

// Foreign costs typed into the return lead to two different findings. Without an annex the text
// says that PIT/ZG is not attached; once an annex exists, it says that the amount will be carried
// over from there and has to be entered in the annex.
TEST_F(ForeignIncome, TypedForeignPartAsksForTheAnnex) {
    TPITSkala* r = Zeznanie();
    TPFKwotowe* p = r->DochodyNajem->DochodyOsoby(kdPod)->PIT36_KosztyNajem->PIT36_pp1KosztyNajem;
    p->SetValue(Zl(300));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(Ma(p, QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG podatnika. Do poz.")));
    ZG(r);
    // The amount is typed again so that the second run starts from a typed 300 zł, whatever the
    // first run left in the box. The new annex has no rent costs of its own.
    p->SetValue(Zl(300));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(Ma(
        p, QStringLiteral("zostanie przeniesiona kwota kosztów uzyskania przychodu z załącznika(-ów) PIT/ZG "
                          "podatnika. Proszę wpisać kwotę kosztów")));
}

TEST_F(ForeignIncome, TypedForeignPensionAsksForTheAnnexFromItsCalculation) {
    TPITSkala* r = Zeznanie();
    TPFKwotowe* e1 =
        r->DochodyInneZrodla->DochodyOsoby(kdPod)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla;
    // A complete run comes first, so the pension is typed into a return that has already been
    // calculated. The next run must then keep the 200 zł and still report the missing annex; the
    // test checks the value as well as the text.
    PrzeliczPrzelacznikUstawien(r, false);
    e1->SetValue(Zl(200));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_EQ(e1->GetValue(), Zl(200));
    EXPECT_TRUE(Ma(e1, QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG podatnika.")));
}

TEST_F(ForeignIncome, PensionCheckAndPitBCrossCheck) {
    TPITSkala* r = Zeznanie();
    TPITZG* zg = ZG(r);
    // The information box declares that the person had only a foreign pension. The annex exists
    // but holds no pension amount yet, and this contradiction is what the first check-all run has
    // to report on the pension row.
    r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
        ->PIT36_InfDodat_PrzychWylacznieZEmerZagr->SetValue(true);
    TPFKwotowe* e1 =
        r->DochodyInneZrodla->DochodyOsoby(kdPod)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla;
    const QString emer = QStringLiteral("nie wpisano kwoty emerytury - renty zagranicznej");
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(Ma(e1, emer));
    // The pension goes into part A, although the row that carries the finding takes its own amount
    // from part B. The finding must disappear all the same, so the check has to look at part A
    // too.
    zg->PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer->PITZG_pp1APrzychEmer->SetValue(Zl(9000));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_FALSE(Ma(e1, emer));
    // Only in check-all mode.
    TPITSkala* r2 = Zeznanie();
    ZG(r2);
    r2->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
        ->PIT36_InfDodat_PrzychWylacznieZEmerZagr->SetValue(true);
    PrzeliczPrzelacznikUstawien(r2, false);
    EXPECT_FALSE(Ma(
        r2->DochodyInneZrodla->DochodyOsoby(kdPod)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla,
        emer));

    // Foreign business revenue on PIT/ZG without a PIT/B, then equal on the PIT/B.
    TPFKwotowe* zgDG = zg->PIT36->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG;
    // The annex amount reaches the business row of the return, which is then compared with the
    // total foreign revenue on the PIT/B annexes. With 20000 on one side and no PIT/B on the other
    // the finding appears; an equal 20000 on a PIT/B removes it.
    kit::WpiszRecznie(zgDG, Zl(20000));
    TPFKwotowe* pp3 = r->DochodyDG->DochodyOsoby(kdPod)->PIT36_PrzychDG->PIT36_pp3PrzychDG;
    const QString krzyz = QStringLiteral("Sumy przychodów uzyskanych z zagranicy");
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_EQ(pp3->GetValue(), Zl(20000));
    EXPECT_TRUE(Ma(pp3, krzyz));
    auto* pitb = static_cast<TPITB*>(r->RycoB->RycoBOsoby(kdPod)->AddPITB());
    ASSERT_NE(pitb, nullptr);
    kit::WpiszRecznie(pitb->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppZagrLacznyPrzych, Zl(20000));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_FALSE(Ma(pp3, krzyz));
}

// ---------------------------------------------------------------- method of progression

TEST_F(ForeignIncome, ProgressionEmploymentLimit) {
    // Costs of 6000 are cut to 5400 for several employments with commuting. Without tickets the
    // income is 60000 - 5400 = 54600. Tickets of 6200 exceed the limit and are taken instead,
    // giving 60000 - 6200 = 53800. A ticket value of -1 means that the box stays empty.
    const struct {
        int64_t bilety, dochod;
        bool nota;
    } przypadki[] = {{-1, 54600, true}, {6200, 53800, false}};
    for (const auto& p : przypadki) {
        TPITSkala* r = Zeznanie();
        PrzezProgram(r);
        auto* a = ZG(r)->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
        a->PrzychSP->SetValue(Zl(60000));
        a->KosztySPKw->SetValue(Zl(6000));
        if (p.bilety >= 0) a->KosztySPBilety->SetValue(Zl(p.bilety));
        a->PITZG_ppAKosztySPBezAutorskDodatkInf->ZWieluSP->SetValue(true);
        a->PITZG_ppAKosztySPBezAutorskDodatkInf->ZDojazdem->SetValue(true);
        PrzeliczPrzelacznikUstawien(r, true);
        TPIT36_DochodyOsiagnieteZaGranica* s = Sekcja(r);
        TZgGrupaSP* g = s->PIT36_ZagranicaDochodSPMetProgres->Grupa;
        EXPECT_TRUE(g->Inf->Ilosc->ZWieluSP->GetValue());
        EXPECT_TRUE(g->Inf->Dojazd->ZDojazdem->GetValue());
        // The limited amount is 5400 in both cases, even when the tickets win. The choice between
        // the two is made later, in the income, and the note about the limit is expected only
        // where the limited amount is the one deducted.
        EXPECT_EQ(g->PoLimicie->GetValue(), Zl(5400));
        EXPECT_EQ(s->PIT36_ZagranicaDochodSPMetProgres->GetValue(), Zl(p.dochod));
        EXPECT_EQ(s->GetValue(), Zl(p.dochod));
        EXPECT_EQ(Ma(s, QStringLiteral("w wysokości 5400 zł.")), p.nota) << p.bilety;
    }
}

// The first run copies the choice of several employments from the annex. When the user then picks
// one employment, the calculation must respect it: the 4000 of costs is cut to 3000, the limit for
// one employment, and the disagreement with the annex is reported on the chosen option.
TEST_F(ForeignIncome, UserEmploymentChoiceAgainstTheAnnexIsReported) {
    TPITSkala* r = Zeznanie();
    PrzezProgram(r);
    auto* a = ZG(r)->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
    a->PrzychSP->SetValue(Zl(30000));
    a->KosztySPKw->SetValue(Zl(4000));
    a->PITZG_ppAKosztySPBezAutorskDodatkInf->ZWieluSP->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    TPIT36_IloscStosunkowPracy* ilosc = Sekcja(r)->PIT36_ZagranicaDochodSPMetProgres->Grupa->Inf->Ilosc;
    EXPECT_TRUE(ilosc->ZWieluSP->GetValue());
    const QString tekst = QStringLiteral("zaznaczono \"wiele\" stosunków pracy, a w poz.");
    EXPECT_FALSE(Ma(ilosc->ZJednegoSP, tekst));
    ilosc->ZJednegoSP->SetValue(true); // the user's choice stays
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(ilosc->ZJednegoSP->GetValue());
    EXPECT_TRUE(Ma(ilosc->ZJednegoSP, tekst));
    EXPECT_EQ(Sekcja(r)->PIT36_ZagranicaDochodSPMetProgres->Grupa->PoLimicie->GetValue(), Zl(3000));
}

// Two annexes with costs of 2000 each add up to 4000 against revenue of 20000. If both name one
// legal relationship, the costs are capped at 3000 and the income is 17000. If they name several,
// the whole 4000 is deducted and 16000 remains.
TEST_F(ForeignIncome, ProgressionArt13Pkt7CapOverSeveralAnnexes) {
    for (bool kilku : {false, true}) {
        TPITSkala* r = Zeznanie();
        PrzezProgram(r);
        for (int i = 0; i < 2; ++i) {
            auto* a = ZG(r)->PIT36->DzialOsob->PITZG_ADochodDzialOsob;
            a->PrzychDzialOsob->SetValue(Zl(10000));
            a->Art13Pkt7Kw->SetValue(Zl(2000));
            // Index 0 is the option for one relationship and index 1 the option for several. Only
            // the second annex is switched to several, which shows that a single such annex is
            // enough to set the choice for the whole section.
            a->Art13Pkt7IloscPodm->GetItems(kilku && i == 1 ? 1 : 0)->SetValue(true);
        }
        PrzeliczPrzelacznikUstawien(r, true);
        TPIT36_DochodyOsiagnieteZaGranica* s = Sekcja(r);
        auto* k = s->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres;
        // This row keeps the plain sum of 4000 in both cases. The cap shows up in the separate
        // ppii row checked below, so the amount before and after the limit can be read
        // independently.
        EXPECT_EQ(k->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres->GetValue(), Zl(4000));
        EXPECT_EQ(s->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres->ZWieluSP->GetValue(),
                  kilku);
        EXPECT_EQ(k->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres->GetValue(),
                  Zl(kilku ? 4000 : 3000));
        EXPECT_EQ(s->PIT36_ZagranicaDochodDzialOsobMetProgres->GetValue(), Zl(kilku ? 16000 : 17000));
        EXPECT_EQ(Ma(s, QStringLiteral(
                            "z tytułu jednego stosunku prawnego art. 13 pkt 7 ustawy (tj. kwotę 4 000,00) "
                            "ograniczono do przysługującego limitu kosztów w wysokości 3000 zł.")),
                  !kilku);
        // A choice box hands its findings to its options.
        EXPECT_EQ(Ma(s->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaPrzezProgram,
                     QStringLiteral(
                         "Utworzono więcej niż jeden PIT/ZG dla danej osoby fizycznej z dokonanym wyborem "
                         "\"Z JEDNEGO stosunku prawnego\"")),
                  !kilku);
    }
}

// Each annex claims one employment, yet there are two of them. The program treats the costs
// together: 2000 + 2000 is cut to 3000, so the income is 40000 - 3000 = 37000. It also warns on
// the option by which it does the computing.
TEST_F(ForeignIncome, OneEmploymentOnSeveralAnnexesWarnsUntilTheUserComputes) {
    TPITSkala* r = Zeznanie();
    PrzezProgram(r);
    for (int i = 0; i < 2; ++i) {
        auto* a = ZG(r)->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
        a->PrzychSP->SetValue(Zl(20000));
        a->KosztySPKw->SetValue(Zl(2000));
        a->PITZG_ppAKosztySPBezAutorskDodatkInf->ZJednegoSP->SetValue(true);
    }
    PrzeliczPrzelacznikUstawien(r, true);
    TPIT36_ppDochodyOsiagnieteZaGranica* m = Sekcja(r)->PIT36_ppDochodyOsiagnieteZaGranica;
    const QString tekst = QStringLiteral("z dokonanym wyborem \"jeden\" stosunek pracy w poz.");
    EXPECT_EQ(Sekcja(r)->PIT36_ZagranicaDochodSPMetProgres->GetValue(), Zl(37000));
    EXPECT_TRUE(Ma(m->DochodyOsiagnieteZaGranicaPrzezProgram, tekst));
    // After the switch the test looks at the option that is now selected, since findings of the
    // choice box are handed to its options. The warning must not move along to the user's own
    // method.
    m->DochodyOsiagnieteZaGranicaSamodzielnie->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_FALSE(Ma(m->DochodyOsiagnieteZaGranicaSamodzielnie, tekst));
}

// The annex stays the same throughout: 8000 - 1000 = 7000. Only the method and the variant change,
// so the emptied or refilled section follows from those choices alone. The user's method clears
// the amount, and going back to the program restores 7000 without any new entry.
TEST_F(ForeignIncome, SectionFollowsTheMethodChoice) {
    TPITSkala* r = Zeznanie();
    PrzezProgram(r);
    auto* a = ZG(r)->PIT36->Najem->PITZG_ADochodNajem;
    a->PITZG_ppAPrzychNajem->SetValue(Zl(8000));
    a->PITZG_ppAKosztyNajem->SetValue(Zl(1000));
    PrzeliczPrzelacznikUstawien(r, false);
    TPIT36_DochodyOsiagnieteZaGranica* s = Sekcja(r);
    EXPECT_EQ(s->GetValue(), Zl(7000));
    s->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaSamodzielnie->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(s->GetEmpty());
    EXPECT_TRUE(Ma(s, QStringLiteral("Nie wypełniono poz.")));
    s->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaPrzezProgram->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(s->GetValue(), Zl(7000));
    // On PIT-36S only business income counts; on PIT-37 the section is empty.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_TRUE(s->GetEmpty());
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_TRUE(s->GetEmpty());
}

// The two spouses get different amounts, 5000 and 9000. A section that read all annexes of the
// return would show 14000, and one that mixed up the persons would show the other's figure.
TEST_F(ForeignIncome, JointReturnSectionsTakeOnlyTheirPersonsAnnexes) {
    TPITSkala* r = Zeznanie(true, rroMalzonkowRazem);
    PrzezProgram(r, kdPod);
    PrzezProgram(r, kdMal);
    ZG(r, kdPod)->PIT36->Najem->PITZG_ADochodNajem->PITZG_ppAPrzychNajem->SetValue(Zl(5000));
    ZG(r, kdMal)->PIT36->Najem->PITZG_ADochodNajem->PITZG_ppAPrzychNajem->SetValue(Zl(9000));
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(Sekcja(r, kdPod)->GetValue(), Zl(5000));
    EXPECT_EQ(Sekcja(r, kdMal)->GetValue(), Zl(9000));
}

// ---------------------------------------------------------------- method of proportion and the tax paid
// abroad

TEST_F(ForeignIncome, ProportionEmploymentIncomeFromTheForeignParts) {
    // Unlike the progression tests, this one fills part B. Revenue of 50000 and costs of 4000, cut
    // to 3000, give 47000. The annex contains no choice about employment or commuting, so the
    // calculation has to fall back on one employment without commuting, and that decides the
    // limit.
    TPITSkala* r = Zeznanie();
    PrzezProgram(r);
    auto* b = ZG(r)->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
    b->PrzychSP->SetValue(Zl(50000));
    b->KosztySPKw->SetValue(Zl(4000));
    PrzeliczPrzelacznikUstawien(r, true);
    TPIT36_PodatekZaplaconyZaGranica* p = Podatek(r);
    TZgGrupaSP* g = p->PIT36_ZagranicaDochodSPMetProporcjon->Grupa;
    EXPECT_TRUE(g->Inf->Ilosc->ZJednegoSP->GetValue());
    EXPECT_TRUE(g->Inf->Dojazd->BezDojazdu->GetValue());
    EXPECT_EQ(g->PoLimicie->GetValue(), Zl(3000));
    EXPECT_EQ(p->PIT36_ZagranicaDochodSPMetProporcjon->GetValue(), Zl(47000));
    EXPECT_EQ(p->PIT36_pp1PodatekZaplaconyZaGranica->GetValue(), Zl(47000));
    EXPECT_TRUE(Ma(p->PIT36_pp1PodatekZaplaconyZaGranica, QStringLiteral("w wysokości 3000 zł.")));
    // The user's method keeps the last computed employment income.
    p->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetValue(
        true);
    // The revenue changes after the user's method was chosen. Following the annex would give
    // 57000, so the unchanged 47000 proves that the employment detail is frozen, while the total
    // above it is emptied for the user to fill in.
    b->PrzychSP->SetValue(Zl(60000));
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(p->PIT36_ZagranicaDochodSPMetProporcjon->GetValue(), Zl(47000));
    EXPECT_TRUE(p->PIT36_pp1PodatekZaplaconyZaGranica->GetEmpty());
}

TEST_F(ForeignIncome, ProportionArt13OnSeveralAnnexesWarnsAboveTheOneRelationshipLimit) {
    // The second annex brings the costs to 3000.01 or to exactly 3000.00. The warning is expected
    // only above the limit, so one grosz decides. The deducted costs are 3000 either way, and the
    // income is 20000 - 3000 = 17000 in both runs.
    for (int64_t drugie : {150001, 150000}) {
        TPITSkala* r = Zeznanie();
        PrzezProgram(r);
        // The cast gives both list elements the same type. Without it the list would mix an int
        // literal with an int64_t variable, and the loop could not deduce its element type.
        for (int64_t koszty : {int64_t(150000), drugie}) {
            auto* b = ZG(r)->PIT36->DzialOsob->PITZG_BDochodDzialOsob;
            b->PrzychDzialOsob->SetValue(Zl(10000));
            b->Art13Pkt7Kw->SetValue(Gr(koszty));
            b->Art13Pkt7IloscPodm->GetItems(0)->SetValue(true);
        }
        PrzeliczPrzelacznikUstawien(r, true);
        TPIT36_PodatekZaplaconyZaGranica* p = Podatek(r);
        EXPECT_TRUE(
            p->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon->ZJednegoSP->GetValue());
        EXPECT_EQ(p->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon->GetValue(), Zl(3000));
        EXPECT_EQ(p->PIT36_ZagranicaDochodDzialOsobMetProporcjon->GetValue(), Zl(17000));
        EXPECT_EQ(
            Ma(p->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram,
               QStringLiteral("z dokonanym wyborem \"Z JEDNEGO stosunku prawnego\"")),
            drugie > 150000)
            << drugie;
    }
}

TEST_F(ForeignIncome, CreditLimitIsExact) {
    // The inputs are foreign income, tax and total income, each as a raw count of ten-thousandths
    // of a złoty, so 10000 means 1.00. The second row is 1.00 × 1.00 ÷ 200.00 = 0.005 zł, half a
    // grosz. The last two rows fix the rounding border: it lies between 0.4999998 and 0.49999999
    // of a grosz.
    const struct {
        int64_t pp1, t, i; // ten-thousandths
        int64_t grosze;
    } przypadki[] = {
        {100000000, 120000000, 800000000, 150000}, // 10,000.00 × 12,000.00 ÷ 80,000.00
        {10000, 10000, 2000000, 1},                // exactly half a grosz rounds up
        {1, 49999999, 1000000, 1},                 // 0.49999999 of a grosz counts as one half
        {1, 49999980, 1000000, 0},                 // 0.4999998 of a grosz does not
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZgLimitOdliczenia(Currency::FromRaw(p.pp1), Currency::FromRaw(p.t), Currency::FromRaw(p.i)),
                  Gr(p.grosze))
            << p.pp1 << " " << p.t << " " << p.i;
}

TEST_F(ForeignIncome, CreditedTaxIsCutToTheLimit) {
    // The limit is 10000 × 12000 ÷ 80000 = 1500 zł. Tax of 1500.00 meets it exactly and passes
    // without a finding; 1500.01 is cut to 1500.00 and reported. The credited amount is the same
    // in both runs, so only the finding tells them apart.
    for (int64_t podatek : {150000, 150001}) {
        TPITSkala* r = Zeznanie();
        TPIT36_PodatekZaplaconyZaGranica* p = Podatek(r);
        // The user's method is chosen because no annex exists here. The foreign income is then the
        // user's own entry, and the typed 10000 can serve as the first factor of the limit.
        p->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetValue(
            true);
        kit::WpiszRecznie(p->PIT36_pp1PodatekZaplaconyZaGranica, Zl(10000));
        kit::WpiszRecznie(p->PIT36_pp2PodatekZaplaconyZaGranica, Gr(podatek));
        kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod, Zl(80000));
        kit::WpiszRecznie(Obliczony(r), Zl(12000));
        PrzeliczPrzelacznikUstawien(r, true);
        EXPECT_EQ(p->GetValue(), Zl(1500)) << podatek;
        EXPECT_EQ(Ma(p->PIT36_pp2PodatekZaplaconyZaGranica,
                     QStringLiteral("skorygowano kwotę podatku zapłaconego za granicą")),
                  podatek > 150000);
    }
}

TEST_F(ForeignIncome, CreditNeedsTheForeignIncomeAndAPositiveBase) {
    const QString brak =
        QStringLiteral("Nie wykazano kwoty dochodu uzyskanego za granicą pomimo podania kwoty podatku.");
    TPITSkala* r = Zeznanie();
    // Both persons get the same incomplete data: tax paid abroad, but no foreign income. The
    // taxpayer's credit stays empty, not zero, and the finding sits on the income row where the
    // entry is lacking.
    PrzezProgram(r);
    PrzezProgram(r, kdMal);
    kit::WpiszRecznie(Podatek(r)->PIT36_pp2PodatekZaplaconyZaGranica, Zl(100));
    kit::WpiszRecznie(Podatek(r, kdMal)->PIT36_pp2PodatekZaplaconyZaGranica, Zl(100));
    PrzeliczPrzelacznikUstawien(r, true);
    EXPECT_TRUE(Podatek(r)->GetEmpty());
    EXPECT_TRUE(Ma(Podatek(r)->PIT36_pp1PodatekZaplaconyZaGranica, brak));
    EXPECT_FALSE(Ma(Podatek(r, kdMal)->PIT36_pp1PodatekZaplaconyZaGranica, brak)); // taxed separately

    // A base of 0 gives 0 with the correction finding.
    TPITSkala* r2 = Zeznanie();
    TPIT36_PodatekZaplaconyZaGranica* p = Podatek(r2);
    p->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetValue(
        true);
    kit::WpiszRecznie(p->PIT36_pp1PodatekZaplaconyZaGranica, Zl(1000));
    kit::WpiszRecznie(p->PIT36_pp2PodatekZaplaconyZaGranica, Zl(100));
    // The total income is the divisor of the credit limit, so zero needs its own treatment. The
    // result is a filled box holding 0.00, unlike the empty one above, and the 100 zł of tax is
    // reported as corrected.
    kit::WpiszRecznie(r2->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod, Currency());
    PrzeliczPrzelacznikUstawien(r2, true);
    EXPECT_FALSE(p->GetEmpty());
    EXPECT_EQ(p->GetValue(), Currency());
    EXPECT_TRUE(Ma(p->PIT36_pp2PodatekZaplaconyZaGranica,
                   QStringLiteral("skorygowano kwotę podatku zapłaconego za granicą")));
}

TEST_F(ForeignIncome, CreditedTaxCountsOnlyOnPit36) {
    // The credit of 500 is below the limit of 10000 × 12000 ÷ 80000 = 1500, so it counts in full:
    // 12000 - 500 = 11500. Switching to PIT-37 gives 12000, and switching back gives 11500 again
    // without any new entry, so the inputs must survive the change of variant.
    TPITSkala* r = Zeznanie();
    TPIT36_PodatekZaplaconyZaGranica* p = Podatek(r);
    p->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetValue(
        true);
    kit::WpiszRecznie(p->PIT36_pp1PodatekZaplaconyZaGranica, Zl(10000));
    kit::WpiszRecznie(p->PIT36_pp2PodatekZaplaconyZaGranica, Zl(500));
    kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod, Zl(80000));
    kit::WpiszRecznie(Obliczony(r), Zl(12000));
    TPFKwotowe* podatekPo = dynamic_cast<TPFKwotowe*>(r->ObliczeniePodatku->PIT36_Podatek);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(podatekPo->GetValue(), Zl(11500));
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(podatekPo->GetValue(), Zl(12000)); // not deducted on PIT-37
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_EQ(podatekPo->GetValue(), Zl(11500));
}

TEST_F(ForeignIncome, Art30aTaxPaidAbroadAndTheDifference) {
    // The tax and the tax paid abroad come in two parts. In the first row 100.00 is due and 120.00
    // was paid, so the credit is cut to 100.00 and nothing remains. In the next two rows the first
    // part keeps its grosze and the second ends in whole złoty: 10.35 + 51.00 = 61.35 and 10.35 +
    // 50.00 = 60.35.
    const struct {
        int64_t f1, p1, f2, p2; // grosze; -1 empty
        int64_t art30a, roznica;
        bool korekta, przypis;
    } przypadki[] = {
        {10000, 12000, -1, -1, 10000, 0, true, false},
        {1035, 0, 10060, 5000, 5000, 6135, false, true},
        {1035, 0, 10040, 5000, 5000, 6035, false, true},
        {1000, 2000, -1, -1, 1000, 0, true, false},
    };
    for (const auto& p : przypadki) {
        TPITSkala* r = Zeznanie();
        TPIT36_KwotaDoZaplatyOsoby* o = r->KwotaDoZaplatyMalzonkow->KwotaDoZaplatyOsoby(kdPod);
        TRtZryczaltowany* f = o->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
        auto* a =
            dynamic_cast<TPIT36_PodZaplaconyZaGranicaArt30aUst9*>(o->PIT36_PodZaplaconyZaGranicaArt30aUst9);
        ASSERT_NE(a, nullptr);
        // A negative number leaves the box untouched, whereas 0 is written as an entered zero. The
        // table uses both, so the two must stay distinguishable.
        auto wpisz = [](TPFKwotowe* b, int64_t v) {
            if (v >= 0) kit::WpiszRecznie(b, Gr(v));
        };
        wpisz(f->Czesc1, p.f1);
        wpisz(f->Czesc2, p.f2);
        wpisz(a->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9, p.p1);
        wpisz(a->PIT36_pp2PodZaplaconyZaGranicaArt30aUst9, p.p2);
        PrzeliczPrzelacznikUstawien(r, true);
        EXPECT_EQ(a->GetValue(), Gr(p.art30a)) << p.f1 << " " << p.f2;
        EXPECT_EQ(o->PIT36_RoznicaPomZryczPodAPodZaplZaGranica->GetValue(), Gr(p.roznica))
            << p.f1 << " " << p.f2;
        // The correction finding belongs to the rows where more was paid abroad than was due, and
        // the footnote finding to the rows that have a second part. Each is asserted for every
        // row, so its absence is tested too.
        EXPECT_EQ(Ma(a->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9, QStringLiteral("skorygowano kwotę z poz.")),
                  p.korekta);
        EXPECT_EQ(Ma(o->PIT36_RoznicaPomZryczPodAPodZaplZaGranica, QStringLiteral("przypisu 11)")),
                  p.przypis);
    }
}

// ---------------------------------------------------------------- end to end

TEST_F(ForeignIncome, Pit36FromTheAnnexAloneReachesRateCreditAndAmountToPay) {
    // Parts A and B get different revenues so that the two paths can be told apart. Part A gives
    // the progression income, 60000 - 3000 = 57000. Part B gives the taxed revenue of 80000 and
    // the proportion income of 80000 - 3000 = 77000.
    TPITSkala* r = Zeznanie();
    PrzezProgram(r);
    TDochodyZG_PIT36* c = ZG(r)->PIT36;
    auto* a = c->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
    a->PrzychSP->SetValue(Zl(60000));
    a->KosztySPKw->SetValue(Zl(3000));
    auto* b = c->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
    b->PrzychSP->SetValue(Zl(80000));
    b->KosztySPKw->SetValue(Zl(3000));
    c->StosunekPracy->PITZG_PodatekSP->SetValue(Zl(3000));
    PrzeliczPrzelacznikUstawien(r, false);
    TPIT36_DochodyOsiagnieteZaGranica* s = Sekcja(r);
    TPIT36_PodatekZaplaconyZaGranica* p = Podatek(r);
    EXPECT_EQ(s->GetValue(), Zl(57000));
    EXPECT_EQ(SP(r)->PIT36PIT37_PrzychSP->GetValue(), Zl(80000));
    EXPECT_EQ(p->PIT36_pp1PodatekZaplaconyZaGranica->GetValue(), Zl(77000));
    EXPECT_EQ(p->PIT36_pp2PodatekZaplaconyZaGranica->GetValue(), Zl(3000));
    // The tax and the total income are read from the return instead of being written here as
    // numbers. The test therefore checks how the steps fit together and does not repeat the tax
    // scale.
    const Currency t = Obliczony(r)->GetValue();
    const Currency i = r->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod->GetValue();
    // The income is the divisor in the next step, so the test ends here if it is not above zero.
    ASSERT_GT(i, Currency());
    const Currency limit = ZgLimitOdliczenia(Zl(77000), t, i);
    // The credit is the smaller of the limit and the 3000 zł paid abroad. Either may win depending
    // on the computed tax, so the expectation takes whichever applies.
    EXPECT_EQ(p->GetValue(), limit < Zl(3000) ? limit : Zl(3000));
    auto* podatekPo = dynamic_cast<TPFKwotowe*>(r->ObliczeniePodatku->PIT36_Podatek);
    EXPECT_EQ(podatekPo->GetValue(), t - p->GetValue());
    TPFKwotowe* doZaplaty = r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty;
    EXPECT_FALSE(doZaplaty->GetEmpty());
    EXPECT_GT(doZaplaty->GetValue(), Currency());

    // Without the progression income the rate, hence the tax, is lower.
    s->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaSamodzielnie->SetValue(true);
    // Only the progression method was switched; the proportion method and the annex stay as they
    // were. The taxed income is therefore the same, and the drop below the tax saved earlier comes
    // from losing the 57000 that had raised the rate.
    PrzeliczPrzelacznikUstawien(r, false);
    EXPECT_TRUE(s->GetEmpty());
    EXPECT_LT(Obliczony(r)->GetValue(), t);
}

} // namespace
