// Totals of revenue, costs and income over the sources, and the tax base: halved for a joint return and
// for a single parent (the tax on the half is doubled with the tax).

#include "calc/y2022/pit36-37/road_base_totals.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

namespace road_base_totals_cpp {

// No settings object counts as a calculating pass, so a node without global settings still gets
// its value computed.
bool RbtObliczanie(const TFormNode* pNode) {
    TGlobalSettings* s = pNode->GlobalSettings();
    return !s || s->Calculation();
}

// The source boxes of one person, found by the absolute person code.
struct TZrodla {
    // A pointer left null means the return lacks that section or the section gave no entry for the
    // person. RB_POLE turns such a null into a null list item, so the sums need no checks of their
    // own.
    TDochodyStosunekPracy* SP = nullptr;
    TPIT36PIT37_Emer* Emer = nullptr;
    TPIT36_DG* DG = nullptr;
    TPIT36_DSPR* DSPR = nullptr;
    TPIT36PIT37_DzialOsob* DzialOsob = nullptr;
    TPIT36_Najem* Najem = nullptr;
    TPIT36PIT37_Prawa* Prawa = nullptr;
    TPIT36_OdplatZbycInnychRzeczy* Odplat = nullptr;
    TPIT36_DzialNierejestrArt20Ust1baPakiet* Nierejestr = nullptr;
    TPIT36_SprzPrzetProdRoslZwierzPakiet* SprzPrzet = nullptr;
    TPIT36PIT37_InneZrodla* Inne = nullptr;
    // This and the next pointer lead straight to an amount box, not to a section, so the sums list
    // them without RB_POLE.
    TPFKwotowe* PrakAbsStazUczn = nullptr;
    TPFKwotowe* ZasilekMacierzynski = nullptr;
};

// Both arms of the conditional give the same pointer type, so auto deduces whatever DochodyOsoby
// returns for that section and one helper serves every pair type.
template <class TPara> auto Osoba(TPara* pPara, TKogoDane pKogo) {
    return pPara ? pPara->DochodyOsoby(pKogo) : nullptr;
}

// z is dereferenced without a check; Razem tests it before calling. The pointers are looked up
// afresh on each call, so nothing here outlives one calculation.
TZrodla Zrodla(TPITSkala* z, TKogoDane k) {
    TZrodla s;
    s.SP = Osoba(z->DochodyStosunekPracy, k);
    s.Emer = Osoba(z->DochodyEmerytura, k);
    s.DG = Osoba(z->DochodyDG, k);
    s.DSPR = Osoba(z->DochodyDSPR, k);
    s.DzialOsob = Osoba(z->DochodyDzialOsob, k);
    s.Najem = Osoba(z->DochodyNajem, k);
    s.Prawa = Osoba(z->DochodyPrawa, k);
    s.Odplat = Osoba(z->DochodyOdplatZbycInnychRzeczy, k);
    s.Nierejestr = Osoba(z->DzialNierejestrArt20Ust1baPakietMalzonkow, k);
    s.SprzPrzet = Osoba(z->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow, k);
    s.Inne = Osoba(z->DochodyInneZrodla, k);
    // The box sits one level below the person's part, so that part has to be tested before its
    // member is read.
    if (auto* p = Osoba(z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow, k))
        s.PrakAbsStazUczn = p->PIT36PIT37_PrzychPrakAbsStazUczn;
    if (auto* m = Osoba(z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow, k))
        s.ZasilekMacierzynski = m->PIT36PIT37_PrzychZZasilkuMacierzyns;
    return s;
}

// Expands to code that reads a variable named s, so each lambda using it must call its TZrodla
// parameter s. The cast brings boxes of different classes to one pointer type, which the braced
// lists need.
#define RB_POLE(Sekcja, Pole) (s.Sekcja ? static_cast<TPFKwotowe*>(s.Sekcja->Pole) : nullptr)

// Runs the total of the box's person unless the pass or the S variant keeps the box as it is.
template <class F> void Razem(TKwota2Nieujemna* pPole, F pSuma) {
    // pSuma gets the person's sources and the PIT-37 flag and returns the sum to store. On an
    // early return the box stays as the base DoCalculate left it.
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    // The order matters: z is tested first because the last condition dereferences it.
    if (!z || !RbtObliczanie(pPole) || z->GetSTypeFormul()) return;
    // The person comes from the box itself, so the same total class works for either person's
    // column.
    UstawLubOproznij(pPole, pSuma(Zrodla(z, pPole->GetKogoPole()), z->CzyPIT37()));
}

} // namespace road_base_totals_cpp

using namespace road_base_totals_cpp;

void TPIT36PIT37_RazemPrzych::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    Razem(this, [](const TZrodla& s, bool pit37) {
        // The form kind picks the list, not what is filled in: business, special agricultural
        // production, rent, disposal of things, unregistered activity and SprzPrzet amounts do not
        // enter a PIT-37 total even if their sections exist. Both returns must keep one type,
        // since the lambda's return type is deduced.
        if (pit37)
            return SumaNiePustych(
                {RB_POLE(SP, PIT36PIT37_PrzychSP), RB_POLE(SP, PIT36PIT37_PrzychSP50ProcKoszty),
                 RB_POLE(Emer, PIT36PIT37_PrzychEmer), RB_POLE(DzialOsob, PIT36PIT37_PrzychDzialOsob),
                 RB_POLE(DzialOsob, PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8),
                 RB_POLE(Prawa, PIT36PIT37_PrzychPrawa), RB_POLE(Prawa, PIT36PIT37_PrzychPrawa50ProcKoszty),
                 RB_POLE(Inne, PIT36PIT37_PrzychInneZrodla), s.PrakAbsStazUczn, s.ZasilekMacierzynski});
        return SumaNiePustych(
            {RB_POLE(SP, PIT36PIT37_PrzychSP), RB_POLE(SP, PIT36PIT37_PrzychSP50ProcKoszty),
             RB_POLE(Emer, PIT36PIT37_PrzychEmer), RB_POLE(DG, PIT36_PrzychDG),
             RB_POLE(DSPR, PIT36_PrzychDSPR), RB_POLE(DzialOsob, PIT36PIT37_PrzychDzialOsob),
             RB_POLE(DzialOsob, PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8), RB_POLE(Najem, PIT36_PrzychNajem),
             RB_POLE(Prawa, PIT36PIT37_PrzychPrawa), RB_POLE(Prawa, PIT36PIT37_PrzychPrawa50ProcKoszty),
             RB_POLE(Odplat, PIT36_PrzychOdplatZbycInnychRzeczy), RB_POLE(Inne, PIT36PIT37_PrzychInneZrodla),
             RB_POLE(Nierejestr, PIT36_PrzychDzialNierejestrArt20Ust1ba),
             RB_POLE(SprzPrzet, PIT36_PrzychSprzPrzetProdRoslZwierz), s.PrakAbsStazUczn,
             s.ZasilekMacierzynski});
    });
}

// Pensions and the two directly held boxes add to revenue but have no cost entry here, so the cost
// list is shorter than the revenue list by design of the sums.
void TPIT36PIT37_RazemKoszty::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    Razem(this, [](const TZrodla& s, bool pit37) {
        if (pit37)
            return SumaNiePustych({RB_POLE(SP, PIT36PIT37_KosztySP), RB_POLE(SP, PIT36PIT37_KosztySP50Proc),
                                   RB_POLE(DzialOsob, PIT36PIT37_KosztyDzialOsob),
                                   RB_POLE(DzialOsob, PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8),
                                   RB_POLE(Prawa, PIT36PIT37_KosztyPrawa),
                                   RB_POLE(Prawa, PIT36PIT37_KosztyPrawa50Proc),
                                   RB_POLE(Inne, PIT36PIT37_KosztyInneZrodla)});
        return SumaNiePustych(
            {RB_POLE(SP, PIT36PIT37_KosztySP), RB_POLE(SP, PIT36PIT37_KosztySP50Proc),
             RB_POLE(DG, PIT36_KosztyDG), RB_POLE(DSPR, PIT36_KosztyDSPR),
             RB_POLE(DzialOsob, PIT36PIT37_KosztyDzialOsob),
             RB_POLE(DzialOsob, PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8), RB_POLE(Najem, PIT36_KosztyNajem),
             RB_POLE(Prawa, PIT36PIT37_KosztyPrawa), RB_POLE(Prawa, PIT36PIT37_KosztyPrawa50Proc),
             RB_POLE(Odplat, PIT36_KosztyOdplatZbycInnychRzeczy), RB_POLE(Inne, PIT36PIT37_KosztyInneZrodla),
             RB_POLE(SprzPrzet, PIT36_KosztySprzPrzetProdRoslZwierz),
             RB_POLE(Nierejestr, PIT36_KosztyDzialNierejestrArt20Ust1ba)});
    });
}

// Adds the income boxes of the sources and does not subtract total costs from total revenue, so a
// loss in one source does not lower the income of another. With revenue 100 and cost 40 in one
// source, and 50 and 80 in another, the incomes are 60 and empty: the total is 60, not 150 - 120 =
// 30.
void TPIT36PIT37_RazemDochod::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    Razem(this, [](const TZrodla& s, bool pit37) {
        if (pit37)
            return SumaNiePustych({RB_POLE(SP, PIT36PIT37_DochodSP), RB_POLE(Emer, PIT36PIT37_DochodEmer),
                                   RB_POLE(DzialOsob, PIT36PIT37_DochodDzialOsob),
                                   RB_POLE(Prawa, PIT36PIT37_DochodPrawa),
                                   RB_POLE(Inne, PIT36PIT37_DochodInneZrodla)});
        return SumaNiePustych({RB_POLE(SP, PIT36PIT37_DochodSP), RB_POLE(Emer, PIT36PIT37_DochodEmer),
                               RB_POLE(DG, PIT36_DochodDG), RB_POLE(DSPR, PIT36_DochodDSPR),
                               RB_POLE(DzialOsob, PIT36PIT37_DochodDzialOsob),
                               RB_POLE(Najem, PIT36_DochodNajem), RB_POLE(Prawa, PIT36PIT37_DochodPrawa),
                               RB_POLE(Odplat, PIT36_DochodOdplatZbycInnychRzeczy),
                               RB_POLE(Inne, PIT36PIT37_DochodInneZrodla),
                               RB_POLE(Nierejestr, PIT36_DochodDzialNierejestrArt20Ust1ba),
                               RB_POLE(SprzPrzet, PIT36_DochodSprzPrzetProdRoslZwierz)});
    });
}
#undef RB_POLE

// ---------------------------------------------------------------- minors' advance

namespace road_base_totals_cpp {
// Accepts a null form and a return without the annex section; both give null, which callers treat
// as no annexes.
TPIT36_RycoM* ListaPITM(TPITSkala* z, TFormNode* pPole) {
    return z && z->RycoM ? z->RycoM->RycoMOsoby(pPole->GetKogoPole()) : nullptr;
}
} // namespace road_base_totals_cpp

void TPIT36_ZalMaloletnichDzieci::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !RbtObliczanie(this) || !z->CzyPIT36() || z->GetSTypeFormul()) return;
    // Starts without a value so that "no filled annex" stays distinct from a computed sum; in the
    // first case the box is emptied.
    std::optional<Currency> suma;
    // Annexes whose total is empty are skipped. Totals of 120, empty and 80 give 200: the first
    // filled one starts from a default Currency and the rest add to it.
    if (TPIT36_RycoM* l = ListaPITM(z, this))
        for (int i = 0; i < l->Count(); ++i)
            if (TPFKwotowe* p = DochodyZnajdzKwote(l->GetItem(i), QStringLiteral("TPITM_RazemZal"));
                NiePuste(p))
                suma = suma.value_or(Currency()) + p->GetValue();
    UstawLubOproznij(this, suma);
}

TError* TPIT36_ZalMaloletnichDzieci::ValueNotEqualMessage() {
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // No message outside an ordinary PIT-36, nor for the spouse's box when the couple is not taxed
    // jointly.
    if (!z || !z->CzyPIT36() || z->GetSTypeFormul() ||
        !(PodatnikOnFormWezla(this) || z->OpodatkowanieZMalzonkiem()))
        return nullptr;
    // The Polish word is in the case the message texts need after "PIT/M", so it can be inserted
    // unchanged.
    const QString o = PodatnikOnFormWezla(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    TPIT36_RycoM* l = ListaPITM(z, this);
    // An attached annex leads to a request to fill it in; without one the user is asked to attach
    // it first.
    if (l && l->Count() > 0)
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Do poz. %s zostanie przeniesiona kwota należnej zaliczki z "
                                     "załącznika PIT/M %s. Proszę wpisać kwotę należnej zaliczki w "
                                     "załączniku PIT/M %s.")),
            {SkalaNumerPola(this), o, o});
    // The arguments fill the %s marks in order. Here the person comes before the box number,
    // unlike in the message above, so text and list must be changed together.
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Nie załączono załącznika PIT/M %s Do poz. %s zostanie przeniesiona "
                                 "kwota z załącznika PIT/M %s - proszę załączyć PIT/M %s i wypełnić "
                                 "na nim odpowiednie pozycje.")),
        {o, SkalaNumerPola(this), o, o});
}

// ---------------------------------------------------------------- tax base

namespace road_base_totals_cpp {
// Null when the section, or its entry for the position, is missing.
TPFKwotowe* PodstawaPoOdliczeniach(TPITSkala* z, TKogoDane pPozycja) {
    auto* g = z->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow
                  ? z->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(pPozycja)
                  : nullptr;
    return g ? g->PIT36_PodstOblPodatPoOdlicz : nullptr;
}

// Without the section for choosing the way of taxation the answer is false, and the base then
// takes the halving path.
bool Indywidualnie(TPITSkala* z) {
    return z->PIT36PIT37_SposOpodatkowania &&
           z->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->GetValue();
}

} // namespace road_base_totals_cpp

void TPIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || z->CzyPIT37()) return;
    // The S variant takes the taxpayer's position alone; otherwise both positions are added, so
    // 60,000 and 40,000 give 100,000. Halving is left to the next box.
    if (z->GetSTypeFormul())
        DochodyUstawSume(this, {PodstawaPoOdliczeniach(z, kdPod)});
    else
        DochodyUstawSume(this, {PodstawaPoOdliczeniach(z, kdPod), PodstawaPoOdliczeniach(z, kdMal)});
}

// PIT-37 derives the base from the deduction section, while PIT-36 starts from the box calculated
// by the class above, which must therefore be up to date first.
void TPIT36PIT37_PodstawaObliczeniaPodatku::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !RbtObliczanie(this)) return;
    if (z->CzyPIT37()) {
        // kdPod is the one position read on PIT-37, whatever the way of taxation.
        TOdliczeniaOdDochoduOsoby* o =
            z->OdliczeniaOdDochoduMalzonkow ? z->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod) : nullptr;
        TPFKwotowe* dochod = o ? o->PIT36PIT37_DochodPoOdliczeniach : nullptr;
        TPFKwotowe* mieszk = o ? o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu : nullptr;
        if (Indywidualnie(z)) {
            // The box is emptied only when both amounts are empty; one filled amount is enough to
            // produce a value.
            if (!NiePuste(dochod) && !NiePuste(mieszk))
                SetEmpty(true);
            else
                SetValue(WartoscNiePustego(dochod) - WartoscNiePustego(mieszk));
            return;
        }
        // The housing deduction comes off before halving: 90,000 and 10,000 give 40,000, whereas
        // halving the income alone first would give 35,000.
        SetValue(PolowaPrzedZaokragleniem(WartoscNiePustego(dochod) - WartoscNiePustego(mieszk)));
        return;
    }
    TObliczeniePodatku* op = z->ObliczeniePodatku;
    TPFKwotowe* przed = op ? op->PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc : nullptr;
    // Covers a missing section as well as an empty box, and keeps the GetValue calls below from
    // running on a null pointer.
    if (!NiePuste(przed)) {
        SetEmpty(true);
        return;
    }
    // The conditional applies to the whole "or": 100,000 stays 100,000 for the S variant or
    // individual taxation and becomes 50,000 otherwise.
    SetValue(z->GetSTypeFormul() || Indywidualnie(z) ? przed->GetValue()
                                                     : PolowaPrzedZaokragleniem(przed->GetValue()));
}
