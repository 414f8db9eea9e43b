/*
 * Settles the tax of the scale-rate return, from the tax after deductions to the amount still to
 * pay or overpaid. Advances are summed per person from the income sections, then for the whole
 * return. The ticked choice decides whether the sum of paid advances comes from the due advances,
 * from the art. 44 payments or from the user. The balance boxes set that sum, or on a PIT-37 the
 * per-person totals, against the tax. Boxes reach each other through the return and read the value
 * held at that moment, so a source has to be calculated before the boxes that use it.
 */
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_months.h"
#include "calc/y2022/pit36-37/road_tax_tax.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace road_tax_due_cpp {

// Gives null when the return, the section or the box is missing, and callers hand that null
// straight to the summing helpers. The person is looked up with Pozycja here, whereas boxes that
// start from RtOsoba use Osoby; keep each lookup with its own kind of person.
TPFKwotowe* RazemZal(TPITSkala* r, TKogoDane p) {
    return r && r->RazemDochodyMalzonkow
               ? RtKwotaKlasy(r->RazemDochodyMalzonkow->Pozycja(p), "TPIT36PIT37_RazemZal")
               : nullptr;
}
TPFKwotowe* ZalDzieci(TPITSkala* r, TKogoDane p) {
    return r && r->DochodMaloletnichDzieciMalzonkow
               ? RtKwotaKlasy(r->DochodMaloletnichDzieciMalzonkow->Pozycja(p), "TPIT36_ZalMaloletnichDzieci")
               : nullptr;
}
// Unlike RazemZal this has no null test: the return and its art. 30g section must exist before the
// call.
TPFKwotowe* ZaplaconyArt30g(TPITSkala* r, TKogoDane p) {
    return r->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(p)->Razem();
}
TPFKwotowe* ZaplaconeArt44(TPITSkala* r, TKogoDane p) {
    return r->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(p)->Razem();
}
TPFKwotowe* ppSumaWplaconych(TPITSkala* r, TKogoDane p) {
    return r->DodatkoweInformacje
               ? RtKwotaKlasy(r->DodatkoweInformacje->Pozycja(p), "TPIT36_ppSumaWplaconychZaliczek")
               : nullptr;
}

// The choice box is reached through KwDoZaplaty, which has to be built first. Callers test N
// before W and treat everything else as the user's own entry.
bool OpcjaN(TPITSkala* r) {
    return RtWybrane(r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan
                         ->SumaWplacZalObliczPrzezProgramNaPodstZalNalez);
}
bool OpcjaW(TPITSkala* r) {
    return RtWybrane(r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan
                         ->SumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc);
}
// The calculations do not ask for this choice, since they handle it like no choice at all. Only
// the reminder about a missing sum needs to tell the two apart.
bool OpcjaU(TPITSkala* r) {
    return RtWybrane(
        r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan->SumaWplacZalObliczSamodzielnie);
}

} // namespace road_tax_due_cpp

using namespace road_tax_due_cpp;

// ---------------------------------------------------------------- tax due and due advances

void TPIT36PIT37_PodatekNalezny::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // Outside calculation mode the box keeps what it holds, so a value typed by the user is not
    // replaced here.
    if (!r || !GlobalSettings()->Calculation()) return;
    TPFKwotowe* po = r->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach;
    TPFKwotowe* ulga = r->OdliczeniaOdPodatku->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat;
    // On this kind of return the housing relief is not subtracted: the box copies the tax after
    // deductions and is empty when that box is.
    if (r->GetSTypeFormul()) {
        UstawLubOproznij(this, SumaWlaczonychNiePustych({po}));
        return;
    }
    // Empty and zero are kept apart. With neither source filled the box is emptied; with one
    // filled the other counts as zero.
    if (!SumaWlaczonychNiePustych({po, ulga})) {
        SetEmpty(true);
        return;
    }
    // A relief larger than the tax does not turn into a refund: tax 1000 with relief 1200 gives
    // -200, which is stored as 0, while tax 1000 with relief 300 gives 700.
    const Currency v = WartoscWlaczonegoNiePustego(po) - WartoscWlaczonegoNiePustego(ulga);
    SetValue(ZeroGdyUjemna(v));
}

QString TPIT36_SumaNaleznychZaliczek::OutputFormat() {
    return ZeznaniePIT37(this) ? QStringLiteral("0") : TKwota2NieujemnaORTKwotaCNieujemna::OutputFormat();
}

// Runs outside calculation mode too, unlike the tax due, so this sum follows its sources even
// while the user is filling in the form.
void TPIT36_SumaNaleznychZaliczek::DoCalculate() {
    TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    // Taken from the return on each pass, so a change of the form kind changes the rounding as
    // well.
    FRounded = r->GetSTypeFormul();
    // The PIT-37 test comes first because such a return keeps this box empty whatever its columns
    // hold. For the two-person form, totals of 5000 and 3000 with 200 of children's advances in
    // the first column give 8200; when the spouse's column may not be filled, the same data give
    // 5200.
    if (r->CzyPIT37())
        SetEmpty(true);
    else if (r->GetSTypeFormul())
        UstawLubOproznij(this, SumaWlaczonychNiePustych({r->DochodyDG->GetDochody(kdPod)->PIT36_ZalDG}));
    else if (!r->WypelnianiePolMalzonkaDozwolone())
        // the other person's column counts only where it may be filled
        UstawLubOproznij(this, SumaWlaczonychNiePustych({RazemZal(r, kdPod), ZalDzieci(r, kdPod)}));
    else
        UstawLubOproznij(this, SumaWlaczonychNiePustych({RazemZal(r, kdPod), RazemZal(r, kdMal),
                                                         ZalDzieci(r, kdPod), ZalDzieci(r, kdMal)}));
}

// One body serves both difference boxes, and FPodatekMinusZaliczki picks the direction. With tax
// 10000 and due advances 12500, tax minus advances gives 0 and advances minus tax gives 2500. With
// equal amounts both boxes hold 0.
void TRtRoznicaPodatekZaliczki::DoCalculate() {
    TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !GlobalSettings()->Calculation() || !r->CzyPIT36()) return;
    FRounded = r->GetSTypeFormul();
    TPFKwotowe* n = r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
    TPFKwotowe* s = r->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
    // Only when both sources are empty is there no difference to show. A single filled source is
    // enough, and the empty one then counts as zero.
    if (!SumaWlaczonychNiePustych({n, s})) {
        SetEmpty(true);
        return;
    }
    const Currency d = FPodatekMinusZaliczki
                           ? WartoscWlaczonegoNiePustego(n) - WartoscWlaczonegoNiePustego(s)
                           : WartoscWlaczonegoNiePustego(s) - WartoscWlaczonegoNiePustego(n);
    SetValue(ZeroGdyUjemna(d));
}

// Totals one person's advances over the income sources. The result feeds the sum of due advances,
// the sum of paid advances and, on a PIT-37, the balance directly.
void TPIT36PIT37_RazemZal::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul()) return;
    // The same box serves both forms, so its caption is set on each pass: on a PIT-36 it covers
    // due advances as well, on a PIT-37 only those withheld by the payer.
    if (r->CzyPIT36())
        SetCaption(QStringLiteral("RAZEM\r\nNależna zaliczka, w tym zaliczka pobrana przez płatnika"));
    else if (r->CzyPIT37())
        SetCaption(QStringLiteral("RAZEM\r\nZaliczka pobrana przez płatnika"));
    const TKogoDane k = RtOsoba(this);
    TPFKwotowe* sp = r->DochodyStosunekPracy->DochodyOsoby(k)->PIT36PIT37_ZalSP;
    TPFKwotowe* emer = r->DochodyEmerytura->DochodyOsoby(k)->PIT36PIT37_ZalEmer;
    TPFKwotowe* dzial = r->DochodyDzialOsob->DochodyOsoby(k)->PIT36PIT37_ZalDzialOsob;
    TPFKwotowe* prawa = r->DochodyPrawa->DochodyOsoby(k)->PIT36PIT37_ZalPrawa;
    TPFKwotowe* inne = r->DochodyInneZrodla->DochodyOsoby(k)->PIT36PIT37_ZalInneZrodla;
    // A PIT-37 has five sources here; a PIT-36 adds DG and DSPR. Choice W later takes exactly
    // these two out of the total again and puts the art. 44 payments in their place, so a change
    // to this list has to be weighed against that subtraction.
    if (r->CzyPIT37())
        UstawLubOproznij(this, SumaWlaczonychNiePustych({sp, emer, dzial, prawa, inne}));
    else
        UstawLubOproznij(this, SumaWlaczonychNiePustych({sp, emer, r->DochodyDG->DochodyOsoby(k)->PIT36_ZalDG,
                                                         r->DochodyDSPR->DochodyOsoby(k)->PIT36_ZalDSPR,
                                                         dzial, prawa, inne}));
}

// ---------------------------------------------------------------- choice of the sum of paid advances

void TPIT36_SumaWplaconychZaliczek_DodatkDzialan::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The pointers are kept as members because OpcjaN, OpcjaW and OpcjaU read the ticks through
    // them.
    SumaWplacZalObliczPrzezProgramNaPodstZalNalez = AddEnum<TSumaWplacZalObliczPrzezProgramNaPodstZalNalez>();
    SumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc =
        AddEnum<TSumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc>();
    SumaWplacZalObliczSamodzielnie = AddEnum<TSumaWplacZalObliczSamodzielnie>();
}

// Makes two separate checks during a full check of a PIT-36: a choice must be made once there are
// advances to account for, and certain flat-rate boxes call for the choice of own calculation.
// Both messages can appear together, because an empty choice also fails the second check.
void TPIT36_SumaWplaconychZaliczek_DodatkDzialan::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !GetIsCheckAllErrors() || !r->CzyPIT36()) return;
    const bool pelny = ZeznaniePIT36Zaznaczone(this);
    // Starts from the due advances and turns true with the first positive amount found below.
    // Boxes filled with zero do not ask for a choice.
    bool zaliczki = WartoscWlaczonegoNiePustego(
                        r->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek) > Currency();
    for (TKogoDane p : {kdPod, kdMal}) {
        // The first person is handled before this test, so leaving the loop drops only the
        // spouse's payments, which count on the full PIT-36 alone.
        if (p == kdMal && !pelny) break;
        zaliczki = zaliczki || WartoscWlaczonegoNiePustego(ZaplaconeArt44(r, p)) > Currency() ||
                   WartoscWlaczonegoNiePustego(ZaplaconyArt30g(r, p)) > Currency();
    }
    if (zaliczki && GetEmpty())
        AddErr(Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie dokonano wyboru w poz. %s.")),
               {SkalaNumerPola(this)});
    if (!pelny) return;
    TDodatkoweInformacjePodatnika* d1 = r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod);
    TDodatkoweInformacjePodatnika* d2 = r->DodatkoweInformacje->GetDodatkoweInformacje(kdMal);
    // Looks up the box by class name inside one person's group. A missing group or a box of
    // another type gives null, which the filled-in test below receives as it is.
    auto pole = [](TDodatkoweInformacjePodatnika* d, const char* k) {
        return d ? dynamic_cast<TPoleFormularza*>(DochodyZnajdzKlase(d, QString::fromLatin1(k))) : nullptr;
    };
    const char* najem = "TPIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt";
    const char* sprz = "TPIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt";
    // One filled box of either person is enough, be it for private rental or for processed farm
    // products.
    const bool jest = WlaczoneNiePuste(pole(d1, najem)) || WlaczoneNiePuste(pole(d2, najem)) ||
                      WlaczoneNiePuste(pole(d1, sprz)) || WlaczoneNiePuste(pole(d2, sprz));
    // Flat-rate payments on such income are part of neither computed sum, so the user has to add
    // them by hand and choices N and W do not fit. The position range in the message runs from the
    // first person's rental box to the second person's farm products box.
    if (jest && !RtWybrane(SumaWplacZalObliczSamodzielnie))
        AddErr(Komunikat(
                   TUserMsgWeight::High, true,
                   QStringLiteral(
                       "Zaznaczono przynajmniej jeden z kwadratów w poz. %s-%s, a w poz. %s nie zaznaczono "
                       "\"samodzielnie\" - broszura informacyjna do PIT-36 podaje \"podatnicy, którzy "
                       "dokonali wpłat ryczałtu od przychodów ewidencjonowanych od przychodów osiągniętych "
                       "w 2022 r. z tzw. najmu prywatnego lub ze sprzedaży przetworzonych produktów "
                       "roślinnych i zwierzęcych, wykazują te wpłaty wyłącznie w poz. %s\" (należy doliczyć "
                       "je samodzielnie).")),
               {RtNumer(pole(d1, najem)), RtNumer(pole(d2, sprz)), SkalaNumerPola(this),
                RtNumer(r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek)});
}

// ---------------------------------------------------------------- paid advances

void TPIT36_ppSumaWplaconychZaliczek::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The box is left alone for a spouse whose column may not be filled, and on other forms, where
    // the sum for the whole return is worked out without these shares.
    if (!r || !r->WarunekWypelnianiaMalzonka(this) || !ZeznaniePIT36Zaznaczone(this)) return;
    const TKogoDane k = RtOsoba(this);
    TPFKwotowe* razem = RtKwotaKlasy(r->RazemDochodyMalzonkow->Osoby(k), "TPIT36PIT37_RazemZal");
    TPFKwotowe* dzieci =
        RtKwotaKlasy(r->DochodMaloletnichDzieciMalzonkow->Osoby(k), "TPIT36_ZalMaloletnichDzieci");
    TPFKwotowe* art30g = r->PIT36_ZaplaconPodatekArt30gMMalzonkow->KogoOsoby(k)->Razem();
    TPFKwotowe* art44 = r->PIT36_ZaplaconZalArt44Ust1MMalzonkow->KogoOsoby(k)->Razem();
    // Due advances are taken as paid in full, so the art. 44 payments stay out; adding them would
    // count the same advances twice. The sum is rounded once, at the end.
    if (OpcjaN(r)) {
        SetIsResultField(true);
        SetValue(DoZlotych(WartoscWlaczonegoNiePustego(razem) + WartoscWlaczonegoNiePustego(dzieci) +
                           WartoscWlaczonegoNiePustego(art30g)));
    } else if (OpcjaW(r)) {
        SetIsResultField(true);
        // The due DG and DSPR advances are already inside the person's total, so they are read
        // separately in order to be taken out of it.
        const Currency dg = WartoscWlaczonegoNiePustego(r->DochodyDG->DochodyOsoby(k)->PIT36_ZalDG);
        const Currency dspr = WartoscWlaczonegoNiePustego(r->DochodyDSPR->DochodyOsoby(k)->PIT36_ZalDSPR);
        // Swaps the due DG and DSPR advances for what was really paid under art. 44. With a total
        // of 9000 holding DG 4000 and DSPR 1000, no children's advances, 3500 paid under art. 44
        // and 200 under art. 30g, the result is 9000 - 5000 + 3500 + 200 = 7700. Choice N would
        // give 9200.
        SetValue(DoZlotych(WartoscWlaczonegoNiePustego(razem) - (dspr + dg) +
                           WartoscWlaczonegoNiePustego(dzieci) + WartoscWlaczonegoNiePustego(art44) +
                           WartoscWlaczonegoNiePustego(art30g)));
    } else {
        // A figure left by an earlier computed choice is removed, while one typed by the user
        // survives the recalculation. The box is then opened for entry.
        if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
        SetIsResultField(false);
    }
}

// Tells the user which positions the sum was built from. The texts and their arguments mirror the
// two formulas of DoCalculate, so a changed formula needs its message changed too. For the user's
// own entry there is nothing to explain.
void TPIT36_ppSumaWplaconychZaliczek::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !r->WarunekWypelnianiaMalzonka(this) || !ZeznaniePIT36Zaznaczone(this)) return;
    // The boxes are found in the same way as in the calculation, so the position numbers shown
    // belong to the boxes that were added.
    const TKogoDane k = RtOsoba(this);
    TPFKwotowe* razem = RtKwotaKlasy(r->RazemDochodyMalzonkow->Osoby(k), "TPIT36PIT37_RazemZal");
    TPFKwotowe* dzieci =
        RtKwotaKlasy(r->DochodMaloletnichDzieciMalzonkow->Osoby(k), "TPIT36_ZalMaloletnichDzieci");
    TPFKwotowe* art30g = r->PIT36_ZaplaconPodatekArt30gMMalzonkow->KogoOsoby(k)->Razem();
    TPFKwotowe* art44 = r->PIT36_ZaplaconZalArt44Ust1MMalzonkow->KogoOsoby(k)->Razem();
    if (OpcjaN(r))
        AddErr(errInfo,
               Komunikat(TUserMsgWeight::Info, false,
                         QStringLiteral("Obliczono kwotę w poz. %s jako sumę kwot z poz. %s, %s i %s.")),
               {SkalaNumerPola(this), RtNumer(razem), RtNumer(dzieci), RtNumer(art30g)});
    else if (OpcjaW(r))
        AddErr(errInfo,
               Komunikat(
                   TUserMsgWeight::Info, false,
                   QStringLiteral("Obliczono kwotę w poz. %s jako sumę kwot z poz. %s (z wyłączeniem kwot z "
                                  "poz. %s i %s), %s, %s i %s.")),
               {SkalaNumerPola(this), RtNumer(razem), RtNumer(r->DochodyDG->DochodyOsoby(k)->PIT36_ZalDG),
                RtNumer(r->DochodyDSPR->DochodyOsoby(k)->PIT36_ZalDSPR), RtNumer(dzieci), RtNumer(art44),
                RtNumer(art30g)});
}

void TPIT36_SumaWplaconychZaliczek::InitializeChilds() {
    TKwotaCNieujemna::InitializeChilds();
    // The choice is a child of the sum it controls; KwDoZaplaty later takes over the pointer for
    // direct access.
    PIT36_SumaWplaconychZaliczek_DodatkDzialan = CreateObj<TPIT36_SumaWplaconychZaliczek_DodatkDzialan>(this);
}

// Besides setting the value, this method reports on it, because the explanation depends on the
// branch taken. The messages are held back unless a full check runs outside calculation mode.
void TPIT36_SumaWplaconychZaliczek::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !r->CzyPIT36()) return;
    TPFKwotowe* art30g1 = ZaplaconyArt30g(r, kdPod);
    // Names the art. 30g positions for the warning at the end: one position on a GetSTypeFormul
    // return, otherwise the sum of both persons' positions.
    const QString t = r->GetSTypeFormul() ? QStringLiteral("kwoty z poz. ") + RtNumer(art30g1)
                                          : QStringLiteral("sumy kwot z poz. ") + RtNumer(art30g1) +
                                                QStringLiteral(" i ") + RtNumer(ZaplaconyArt30g(r, kdMal));
    // Tells the full PIT-36, with a share for each person, from the other PIT-36 kinds, where only
    // the first person's payments are used.
    const bool zwykly = ZeznaniePIT36Zaznaczone(this);
    const bool sprawdz = !GlobalSettings()->Calculation() && GetIsCheckAllErrors();
    const TUserMsg obliczono =
        Komunikat(TUserMsgWeight::Info, true,
                  QStringLiteral("Obliczono kwotę w poz. %s jako sumę kwot z poz. %s i %s."));
    // The choice has already shaped both shares, so they are simply added; looking at it again
    // here would apply it twice. With both shares empty the sum is empty too.
    if (zwykly) {
        SetIsResultField(true);
        UstawLubOproznij(this,
                         SumaWlaczonychNiePustych({ppSumaWplaconych(r, kdPod), ppSumaWplaconych(r, kdMal)}));
    } else if (OpcjaN(r)) {
        // Due advances stand in for paid ones, with the first person's art. 30g tax on top: 6000
        // and 400 give 6400. An empty source counts as zero, so the result is 0 rather than empty
        // when neither is filled.
        TPFKwotowe* s = r->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
        SetIsResultField(true);
        SetValue(DoZlotych(WartoscWlaczonegoNiePustego(s) + WartoscWlaczonegoNiePustego(art30g1)));
        if (sprawdz) AddErr(errInfo, obliczono, {SkalaNumerPola(this), RtNumer(s), RtNumer(art30g1)});
    } else if (OpcjaW(r)) {
        // Only real payments count here: the art. 44 advances and the art. 30g tax of the first
        // person. The due advances play no part.
        TPFKwotowe* art44 = ZaplaconeArt44(r, kdPod);
        SetIsResultField(true);
        SetValue(DoZlotych(WartoscWlaczonegoNiePustego(art44) + WartoscWlaczonegoNiePustego(art30g1)));
        if (sprawdz) AddErr(errInfo, obliczono, {SkalaNumerPola(this), RtNumer(art30g1), RtNumer(art44)});
    } else {
        // The computed sum stays as the start of the user's entry.
        if (GetLastUpdateBy() == lubCalculations) SetEmpty(false);
        SetIsResultField(false);
    }
    if (!sprawdz) return;
    // The paid art. 30g tax is one part of this sum, so a sum below it shows that something was
    // left out. Equal amounts pass, and an empty sum is compared as zero.
    const TUserMsg mniejsza =
        Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Kwota z poz. %s jest mniejsza od %s."));
    if (zwykly) {
        // The warning goes to the first person's share, because on the full form the sum itself is
        // computed and the shares are where the user types. With 300 and 200 paid under art. 30g,
        // a sum of 450 is reported and one of 500 is not.
        if (WartoscWlaczonegoNiePustego(art30g1) + WartoscWlaczonegoNiePustego(ZaplaconyArt30g(r, kdMal)) >
            WartoscWlaczonegoNiePustego(this))
            if (TPFKwotowe* pp = ppSumaWplaconych(r, kdPod))
                pp->AddErr(errLow, mniejsza, {SkalaNumerPola(this), t});
    } else if (WartoscWlaczonegoNiePustego(art30g1) > WartoscWlaczonegoNiePustego(this)) {
        AddErr(errLow, mniejsza, {SkalaNumerPola(this), t});
    }
}

// Reminds the user of a missing sum, but only where own calculation was ticked and the box is
// still empty. With the computed choices the program supplies the value itself.
void TPIT36_SumaWplaconychZaliczek::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !r->CzyPIT36() || !GetEmpty() || !OpcjaU(r) || !GetIsCheckAllErrors()) return;
    const bool s = r->GetSTypeFormul();
    TPFKwotowe* suma = r->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek;
    // With all five sources empty nothing points to any payment, so no reminder is due.
    if (!SumaWlaczonychNiePustych({suma, ZaplaconeArt44(r, kdPod), ZaplaconeArt44(r, kdMal),
                                   ZaplaconyArt30g(r, kdPod), ZaplaconyArt30g(r, kdMal)}))
        return;
    // Two endings are prepared: this one closes the message about advances alone and tells the
    // user to enter 0 if nothing was paid. The next one is set into the middle of the message that
    // also names the art. 30g tax.
    const QString a =
        s ? QStringLiteral(". Jeśli zaliczki nie były wpłacane, wpisz 0.")
          : QStringLiteral(" oraz pobranych przez płatników lub przekazanych płatnikom (spółkom "
                           "nieruchomościowym). Jeśli zaliczki nie były wpłacane oraz pobrane przez "
                           "płatników, wpisz 0.");
    const QString b =
        s ? QString()
          : QStringLiteral(", zaliczek pobranych przez płatników lub przekazanych płatnikom (spółkom "
                           "nieruchomościowym)");
    const bool zwykly = ZeznaniePIT36Zaznaczone(this);
    // The spouse's amounts count only on the full form. Sources filled with zero pass the test
    // above but set neither flag, so they raise no message.
    const bool art30g = WartoscWlaczonegoNiePustego(ZaplaconyArt30g(r, kdPod)) > Currency() ||
                        (zwykly && WartoscWlaczonegoNiePustego(ZaplaconyArt30g(r, kdMal)) > Currency());
    const bool zal = WartoscWlaczonegoNiePustego(suma) > Currency() ||
                     WartoscWlaczonegoNiePustego(ZaplaconeArt44(r, kdPod)) > Currency() ||
                     (zwykly && WartoscWlaczonegoNiePustego(ZaplaconeArt44(r, kdMal)) > Currency());
    // The message belongs on the box the user can fill: the first person's share on the full form,
    // this sum elsewhere. Without such a share box the reminder is dropped.
    TFormNode* cel = zwykly ? static_cast<TFormNode*>(ppSumaWplaconych(r, kdPod)) : this;
    if (!cel) return;
    // The art. 30g case goes first because its text mentions the advances as well, so one message
    // covers both gaps.
    if (art30g)
        cel->AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Nie podano sumy wpłaconych zaliczek%s oraz wpłaconego podatku, o "
                                     "którym mowa w art. 30g ustawy.")),
            {b});
    else if (zal)
        cel->AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano sumy wpłaconych zaliczek%s")),
            {a});
}

// ---------------------------------------------------------------- art. 30g difference

void TPIT36_RoznNaleznPodatArt30gAPodatkNalezn::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !r->CzyPIT36()) return;
    TPFKwotowe* pn = r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
    TPFKwotowe* r1 = r->PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(kdPod)->Razem();
    TPFKwotowe* r2 = r->PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(kdMal)->Razem();
    Currency d;
    // On this kind of return the spouse's art. 30g tax is ignored, both for the amount and for
    // deciding whether the box is empty.
    if (r->GetSTypeFormul()) {
        if (!SumaWlaczonychNiePustych({r1, pn})) {
            SetEmpty(true);
            return;
        }
        d = DoZlotych(DoZlotych(WartoscWlaczonegoNiePustego(r1)) - WartoscWlaczonegoNiePustego(pn));
    } else {
        if (!SumaWlaczonychNiePustych({r1, r2, pn})) {
            SetEmpty(true);
            return;
        }
        // The first person's amount is rounded on its own before the spouse's is added, and the
        // result is rounded again. With groszy present, a single rounding could differ by one
        // zloty, so keep the order. For 1200 and 300 against a tax of 1000 the difference is 500;
        // against 2000 it is -500 and is stored as 0.
        d = DoZlotych(DoZlotych(WartoscWlaczonegoNiePustego(r1)) + WartoscWlaczonegoNiePustego(r2) -
                      WartoscWlaczonegoNiePustego(pn));
    }
    SetValue(ZeroGdyUjemna(d));
}

// ---------------------------------------------------------------- tax to pay and overpayment

void TRtSaldo::DoCalculate() {
    TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The tax to pay is worked out in any mode, the overpayment only in calculation mode; outside
    // it the overpayment keeps its value.
    if (!r || (!FDoZaplaty && !GlobalSettings()->Calculation())) return;
    FRounded = r->CzyPIT37() || r->GetSTypeFormul();
    const Currency n =
        WartoscWlaczonegoNiePustego(r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny);
    Currency v;
    // A PIT-37 has no separate sum of paid advances, so the withheld totals are subtracted
    // directly. Tax 4000 with advances 2500 and 1900 gives -400, an overpayment of 400. If the
    // spouse's column may not be filled, only 2500 counts and 1500 is left to pay.
    if (r->CzyPIT37()) {
        v = n - (WartoscWlaczonegoNiePustego(RazemZal(r, kdPod)) +
                 (r->WypelnianiePolMalzonkaDozwolone() ? WartoscWlaczonegoNiePustego(RazemZal(r, kdMal))
                                                       : Currency()));
    } else {
        // The difference box holds only the excess of the art. 30g tax, so adding the tax due
        // yields the higher of the two. Tax 1000 with art. 30g tax 1500 gives 500 + 1000 = 1500;
        // tax 2000 gives 0 + 2000.
        v = WartoscWlaczonegoNiePustego(r->KwDoZaplaty->PIT36_RoznNaleznPodatArt30gAPodatkNalezn) + n;
        for (TKogoDane p : {kdPod, kdMal}) {
            TPIT36_KwotaDoZaplatyOsoby* o = r->KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(p);
            // The first person has been added by now, so the break leaves out the spouse alone.
            if (p == kdMal && (r->GetSTypeFormul() || !r->WypelnianiePolMalzonkaDozwolone())) {
                break;
            }
            // The flat-rate tax and the difference from tax paid abroad are not part of the
            // balance on a GetSTypeFormul return; the two amounts below count on every PIT-36.
            if (!r->GetSTypeFormul())
                v += WartoscWlaczonegoNiePustego(o->PIT36_ZryczPodDochArt29_30_30a) +
                     WartoscWlaczonegoNiePustego(o->PIT36_RoznicaPomZryczPodAPodZaplZaGranica);
            v += WartoscWlaczonegoNiePustego(o->PIT36_PodatekWykazWPITIP) +
                 WartoscWlaczonegoNiePustego(o->PIT36_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c);
        }
        // Paid advances come off once, after both persons, because the sum already covers them
        // together. A charge of 1500 plus 100 of flat-rate tax less 1200 paid leaves 400 to pay
        // and an overpayment of 0.
        v -= WartoscWlaczonegoNiePustego(r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek);
    }
    // Both boxes use the same balance with opposite signs and cut off the negative side, so at
    // most one is above zero. A balance of exactly zero shows 0 in both.
    const Currency w = FDoZaplaty ? v : -v;
    SetValue(ZeroGdyUjemna(w));
}

// ---------------------------------------------------------------- sections

void TPIT36_ObliczenieZobowiazaniaPodatkowego::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_PodatekNalezny =
        CreateObj<TPIT36PIT37_PodatekNalezny>(this, QStringLiteral("Podatek należny"));
    PIT36_SumaNaleznychZaliczek =
        CreateObj<TPIT36_SumaNaleznychZaliczek>(this, QStringLiteral("Suma należnych zaliczek"));
    // This pair shows the same difference in both directions, and each box takes the tax due and
    // the sum of advances from this section through the return.
    PIT36_RoznicaPomPodatkiemASumaZalNal = CreateObj<TPIT36_RoznicaPomPodatkiemASumaZalNal>(
        this, QStringLiteral("Różnica między podatkiem należnym a sumą należnych zaliczek"));
    PIT36_RoznicaPomSumaZalNalAPodatkiem = CreateObj<TPIT36_RoznicaPomSumaZalNalAPodatkiem>(
        this, QStringLiteral("Różnica między sumą należnych zaliczek a podatkiem należnym"));
    PIT36PIT37_CzyProgrObliczHPN = CreateObj<TPIT36PIT37_CzyProgrObliczHPN>(this);
    PIT36PIT37_WynikHPNKwota = CreateObj<TPIT36PIT37_WynikHPNKwota>(this);
    PIT36PIT37_OpisZwrotuPoHPN = CreateObj<TPIT36PIT37_OpisZwrotuPoHPN>(this);
}

void TPIT36PIT37_KwDoZaplaty::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36_SumaWplaconychZaliczek = CreateObj<TPIT36_SumaWplaconychZaliczek>(
        this, QStringLiteral(
                  "Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku, "
                  "o którym mowa w art. 30g ustawy - ogółem"));
    // A second path to the choice owned by the sum box, not another object. It can be taken only
    // after the sum has been created, because the choice is made in that box's InitializeChilds.
    PIT36_SumaWplaconychZaliczek_DodatkDzialan =
        PIT36_SumaWplaconychZaliczek->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
    PIT36_RoznNaleznPodatArt30gAPodatkNalezn = CreateObj<TPIT36_RoznNaleznPodatArt30gAPodatkNalezn>(
        this,
        QStringLiteral("Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem "
                       "należnym"));
    PIT36PIT37_KwotaDoZaplaty =
        CreateObj<TPIT36PIT37_KwotaDoZaplaty>(this, QStringLiteral("PODATEK DO ZAPŁATY"));
    PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy = CreateObj<TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy>(
        this, QStringLiteral("Podatek do zapłaty pomniejszony o przysługującą kwotę różnicy"));
    PIT36PIT37_Nadplata = CreateObj<TPIT36PIT37_Nadplata>(this, QStringLiteral("NADPŁATA"));
    PIT36PIT37_LacznaKwZwrotu =
        CreateObj<TPIT36PIT37_LacznaKwZwrotu>(this, QStringLiteral("Łączna kwota zwrotu"));
}

// ---------------------------------------------------------------- per-person amounts of a PIT-36

namespace road_tax_due_cpp {
// An amount box that differs from its base in rounding alone: it rounds up. The first parts of
// both flat-rate taxes below are built on it.
class TRtKwota2WGore : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};
} // namespace road_tax_due_cpp

class TPIT36_pp1ZryczPodDochArt29_30_30a : public road_tax_due_cpp::TRtKwota2WGore {
public:
    using TRtKwota2WGore::TRtKwota2WGore;
};
// The second part does not round up like the first, but keeps the rounding of its base, so the two
// parts should not be merged into one box.
class TPIT36_pp2ZryczPodDochArt29_30_30a : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 : public road_tax_due_cpp::TRtKwota2WGore {
public:
    using TRtKwota2WGore::TRtKwota2WGore;
};
class TPIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Adds the two parts of a flat-rate tax on the full PIT-36; on other forms the box keeps its own
// value. The derived classes create the parts, so this needs their InitializeChilds to have run.
// Parts of 100 and empty give 100, two empty parts leave the box empty.
void TRtZryczaltowany::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!ZeznaniePIT36Zaznaczone(this)) return;
    UstawLubOproznij(this, SumaWlaczonychNiePustych({Czesc1, Czesc2}));
}

void TPIT36_ZryczPodDochArt29_30_30a::InitializeChilds() {
    TRtZryczaltowany::InitializeChilds();
    Czesc1 = CreateObj<TPIT36_pp1ZryczPodDochArt29_30_30a>(this, QString(), true);
    Czesc2 = CreateObj<TPIT36_pp2ZryczPodDochArt29_30_30a>(this, QString(), true);
}

void TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5::InitializeChilds() {
    TRtZryczaltowany::InitializeChilds();
    // The two captions split points 1-5 without overlap: this part takes points 1-3, the second
    // what remains, points 4 and 5.
    Czesc1 = CreateObj<TPIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
        this,
        QStringLiteral(
            "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt "
            "1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"),
        true);
    Czesc2 = CreateObj<TPIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
        this,
        QStringLiteral(
            "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt "
            "1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych poza granicami Rzeczypospolitej "
            "Polskiej"),
        true);
}

// Carries the tax of one person's PIT/IP annexes over to the return, where the balance picks it
// up.
void TPIT36_PodatekWykazWPITIP::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    // Comes before the PIT-37 exit, so that a spouse's box filled in although the column is not
    // allowed is reported on both forms.
    if (!GlobalSettings()->Calculation() && !RtOsobaWlasna(this) && !r->WypelnianiePolMalzonkaDozwolone())
        KomunikatPolaWypelnionegoPrzezUzytkownika(r, this);
    if (r->CzyPIT37()) return;
    TPIT36_RycoIP* l = r->RycoIP ? r->RycoIP->RycoIPOsoby(RtOsoba(this)) : nullptr;
    // Holds no value until a filled box turns up, which keeps a missing amount apart from a zero.
    // Annexes with 120, empty and 80 give 200; one annex with 0 gives 0; annexes without any
    // filled box leave this box empty.
    std::optional<Currency> suma;
    for (int i = 0; l && i < l->Count(); ++i)
        if (TPFKwotowe* p = RtKwotaKlasy(l->GetItem(i), "TPITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz");
            WlaczoneNiePuste(p))
            suma = suma.value_or(Currency()) + p->GetValue();
    UstawLubOproznij(this, suma);
}

// Builds the explanation that the amount comes from the PIT/IP annex and must be entered there.
// The error is newly allocated and not kept here, so the caller takes it over. Null means no
// message, as on a PIT-37 or for a spouse whose column may not be filled.
TError* TPIT36_PodatekWykazWPITIP::ValueNotEqualMessage() {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->CzyPIT37() || (!RtOsobaWlasna(this) && !r->WypelnianiePolMalzonkaDozwolone()))
        return nullptr;
    const QString w = RtOsobaWlasna(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    TPIT36_RycoIP* l = r->RycoIP ? r->RycoIP->RycoIPOsoby(RtOsoba(this)) : nullptr;
    // With an annex present the user only has to complete it; otherwise the second text also asks
    // to attach one. The arguments differ in order, since the second text names the person before
    // the position.
    if (l && l->Count() > 0)
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Do poz. %s zostanie przeniesiona kwota z załącznika PIT/IP %s. "
                                     "Proszę wypełnić odpowiednie pozycje w załączniku PIT/IP %s.")),
            {SkalaNumerPola(this), w, w});
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Nie załączono załącznika PIT/IP %s. Do poz. %s zostanie przeniesiona "
                                 "kwota z załącznika PIT/IP %s - proszę załączyć PIT/IP %s i wypełnić "
                                 "na nim odpowiednie pozycje.")),
        {w, SkalaNumerPola(this), w, w});
}

void TPIT36_KwotaDoZaplatyOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    // The genitive form is needed because the word is put into the middle of the caption on tax
    // paid abroad.
    const QString kto = PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    PIT36_ZryczPodDochArt29_30_30a = CreateObj<TPIT36_ZryczPodDochArt29_30_30a>(this, QString(), true);
    // Shortcuts to the parts owned by the box above, valid only once that box has created them.
    PIT36_pp1ZryczPodDochArt29_30_30a = PIT36_ZryczPodDochArt29_30_30a->Czesc1;
    PIT36_pp2ZryczPodDochArt29_30_30a = PIT36_ZryczPodDochArt29_30_30a->Czesc2;
    PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 = CreateObj<TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5>(
        this,
        QStringLiteral(
            "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt "
            "1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"),
        true);
    PIT36_PodZaplaconyZaGranicaArt30aUst9 = CreateObj<TPIT36_PodZaplaconyZaGranicaArt30aUst9>(
        this,
        QStringLiteral("Podatek zapłacony za granicą przez ") + kto +
            QStringLiteral(
                ", o którym mowa w art. 30a ust. 9 ustawy - możliwy do odliczenia przeliczony na złote"),
        true);
    // Together with the flat-rate tax created first, this difference is what the balance adds for
    // each person outside a GetSTypeFormul return.
    PIT36_RoznicaPomZryczPodAPodZaplZaGranica = CreateObj<TPIT36_RoznicaPomZryczPodAPodZaplZaGranica>(
        this, QStringLiteral("Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą"),
        true);
    PIT36_PodatekWykazWPITIP = CreateObj<TPIT36_PodatekWykazWPITIP>(
        this, QStringLiteral("Podatek wykazany w załączniku PIT/IP"), true);
    // A plain amount box with no calculation of its own in this class; the balance adds whatever
    // it holds.
    PIT36_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c = CreateObj<TKwotaCNieujemna>(this, QString(), true);
}

// Runs the ordinary checks of the pair first, then the messages on its second person, which are
// raised for the pair as a whole.
void TPIT36_KwotaDoZaplatyMalzonkow::DoCheckErrors() {
    TSkalaPara::DoCheckErrors();
    RtKomunikatyDrugiejOsobyPary(this);
}
