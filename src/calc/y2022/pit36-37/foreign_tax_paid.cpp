// The foreign income by the method of proportion (from the foreign parts of the income sources), the tax paid
// abroad with its credit limit, the art. 30a ust. 9 tax paid abroad and the difference to the flat-rate tax.

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

namespace foreign_tax_paid_cpp {

// True in the calculation pass. Most rows of the proportion income and pp2 return before writing
// when it is false, so their last amount stays as it was.
bool TpLiczenie(TFormNode* n) {
    return n->GlobalSettings()->Calculation();
}
// Gates the two informational notices of the art. 30a ust. 9 part, so they appear when all errors
// are being checked and not on each recalculation.
bool TpSprawdzWszystko(TFormNode* n) {
    return n->GlobalSettings()->CheckAllErrors();
}

// Revenue − costs: empty when all are empty, never below 0.
std::optional<Currency> TpRoznica(std::initializer_list<TPFKwotowe*> pPrzychody,
                                  std::initializer_list<TPFKwotowe*> pKoszty) {
    // Both sums are optional, so "nothing entered" stays distinct from zero. Revenue 100 and costs
    // 150 give 0, costs alone also give 0, and two empty lists give no value, which the callers
    // pass on to UstawLubOproznij.
    const std::optional<Currency> p = SumaNiePustych(pPrzychody), k = SumaNiePustych(pKoszty);
    if (!p && !k) return std::nullopt;
    const Currency r = p.value_or(Currency()) - k.value_or(Currency());
    return ZeroGdyUjemna(r);
}

// Climbs from the node to the calculation block of the person it belongs to and takes the foreign
// tax section from there. The result is null when there is no such block or the field has another
// type, so callers must test it.
TPIT36_PodatekZaplaconyZaGranica* TpPodatekOsoby(TFormNode* pWezel) {
    auto* o = pWezel->GetContextClass<TObliczeniePodatkuOsoby>();
    return o ? dynamic_cast<TPIT36_PodatekZaplaconyZaGranica*>(o->PIT36_PodatekZaplaconyZaGranica) : nullptr;
}

// Picks the part of a two-person container that belongs to the person of pPole. The kdPod in the
// return type is inside decltype, so it is not evaluated and serves just to name the pointer type;
// a null container yields null.
template <class TPara>
auto TpOsobaPary(TPara* pPara, TFormNode* pPole) -> decltype(pPara->DochodyOsoby(kdPod)) {
    return pPara ? pPara->DochodyOsoby(pPole->GetKogoPole()) : nullptr;
}

} // namespace foreign_tax_paid_cpp

using namespace foreign_tax_paid_cpp;

// ---------------------------------------------------------------- proportion incomes

void TZgDochodProporcjon::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    const bool pit36 = z->CzyPIT36(), s = z->GetSTypeFormul();
    switch (Wiersz()) {
    case 1: { // business: calculation pass, PIT-36 (also PIT-36S), else emptied
        // The S flag is not tested in this row, unlike in the others, because business income is
        // the one source that the S form also adds up in pp1.
        if (!TpLiczenie(this)) return;
        TPIT36_DG* d = TpOsobaPary(z->DochodyDG, this);
        if (!pit36 || !d) {
            SetEmpty(true);
            return;
        }
        UstawLubOproznij(
            this, TpRoznica({d->PIT36_PrzychDG->PIT36_pp3PrzychDG}, {d->PIT36_KosztyDG->PIT36_pp2KosztyDG}));
        return;
    }
    case 2: { // rent
        // Returning here keeps the present value, while the branch below empties it. The S form
        // and the passes without calculation therefore do not erase anything.
        if (!TpLiczenie(this) || s) return;
        TPIT36_Najem* n = TpOsobaPary(z->DochodyNajem, this);
        if (!pit36 || !n) {
            SetEmpty(true);
            return;
        }
        UstawLubOproznij(this, TpRoznica({n->PIT36_PrzychNajem->PIT36_pp1PrzychNajem},
                                         {n->PIT36_KosztyNajem->PIT36_pp1KosztyNajem}));
        return;
    }
    case 3: { // authors' rights
        if (!TpLiczenie(this) || s) return;
        TPIT36PIT37_Prawa* p = TpOsobaPary(z->DochodyPrawa, this);
        if (!pit36 || !p) {
            SetEmpty(true);
            return;
        }
        // Ordinary and 50% cost amounts are pooled before subtracting, so a loss in one group
        // reduces the income of the other. Revenues 100 and 200 with costs 150 and 100 give 300 -
        // 250 = 50; two separate differences floored at zero would give 100.
        UstawLubOproznij(
            this, TpRoznica({p->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa,
                             p->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36_ppZagrPrzychPrawa50ProcKoszty},
                            {p->PIT36PIT37_KosztyPrawa->PIT36_ppZagrKosztyPrawa,
                             p->PIT36PIT37_KosztyPrawa50Proc->PIT36_ppZagrKosztyPrawa50Proc}));
        return;
    }
    case 4: { // pensions: the revenue itself
        TPIT36PIT37_InneZrodla* i = TpOsobaPary(z->DochodyInneZrodla, this);
        // Pensions have no costs to subtract, so the revenue is passed on directly. When a
        // condition fails the field keeps its value; this row has no emptying branch.
        if (TpLiczenie(this) && !s && pit36 && i)
            DochodyUstawSume(this, {i->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla});
        return;
    }
    case 5: { // other sources
        if (!TpLiczenie(this) || s) return;
        TPIT36PIT37_InneZrodla* i = TpOsobaPary(z->DochodyInneZrodla, this);
        if (!pit36 || !i) {
            SetEmpty(true);
            return;
        }
        UstawLubOproznij(this, TpRoznica({i->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla},
                                         {i->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla}));
        return;
    }
    case 6: { // paid disposal of things
        // This row does not ask for the calculation pass. It depends instead on ZgDozwolona, and
        // the field is emptied when that does not hold.
        if (s) return;
        TPIT36_OdplatZbycInnychRzeczy* o = TpOsobaPary(z->DochodyOdplatZbycInnychRzeczy, this);
        if (!ZgDozwolona(z, this) || !pit36 || !o) {
            SetEmpty(true);
            return;
        }
        UstawLubOproznij(this, TpRoznica({o->PIT36_PrzychOdplatZbycInnychRzeczy->Zagr},
                                         {o->PIT36_KosztyOdplatZbycInnychRzeczy->Zagr}));
        return;
    }
    case 7: { // unregistered activity
        TPIT36_DzialNierejestrArt20Ust1baPakiet* n =
            TpOsobaPary(z->DzialNierejestrArt20Ust1baPakietMalzonkow, this);
        // As with pensions, a failed condition leaves the value untouched. Revenue 500 with costs
        // 620 is stored as 0, not as a loss.
        if (TpLiczenie(this) && !s && pit36 && n)
            UstawLubOproznij(this, TpRoznica({n->PIT36_PrzychDzialNierejestrArt20Ust1ba->Zagr},
                                             {n->PIT36_KosztyDzialNierejestrArt20Ust1ba->Zagr}));
        return;
    }
    // Takes every row number outside 1 to 7, so a new row needs its own case above, or it will be
    // filled with the maternity benefit. The form is tested through ZeznaniePIT36Zaznaczone and
    // ZeznanieTypuS here, not through pit36 and s.
    default: { // maternity benefit
        TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby* m =
            TpOsobaPary(z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow, this);
        if (ZeznaniePIT36Zaznaczone(z) && !ZeznanieTypuS(z) && m)
            DochodyUstawSume(this,
                             {m->PIT36PIT37_PrzychZZasilkuMacierzyns->PIT36_ppZagrPrzychZZasilkuMacierzyns});
        return;
    }
    }
}

// Computes foreign income from personal activity as pooled revenue less three cost amounts. The
// costs first go into helper fields of the tax section, and the income is then taken from those
// fields, not from the raw costs.
void TPIT36_ZagranicaDochodDzialOsobMetProporcjon::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    TPIT36_PodatekZaplaconyZaGranica* p = TpPodatekOsoby(this);
    if (!z || !p) return;
    // The positions matter below: 0 is pkt 7, 1 is pkt 9, and 2 is the remaining points together
    // with the contracts of pkt 8.
    TKwota2Nieujemna* capped[3] = {p->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon,
                                   p->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon,
                                   p->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon};
    TPIT36PIT37_DzialOsob* d = TpOsobaPary(z->DochodyDzialOsob, this);
    if (!z->CzyPIT36() || z->GetSTypeFormul() || !d) {
        // The helper fields are emptied along with the loss of their source, so that no cost from
        // an earlier calculation stays behind in them.
        for (TKwota2Nieujemna* c : capped)
            c->SetEmpty(true);
        return;
    }
    TKwota2Nieujemna* przych = d->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob;
    TKwota2Nieujemna* przychZl =
        d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8;
    TPIT36PIT37_KosztyDzialOsob* k = d->PIT36PIT37_KosztyDzialOsob;
    TKwota2Nieujemna* k7 = k->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr;
    TKwota2Nieujemna* k9 = k->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr;
    TKwota2Nieujemna* k2 =
        k->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8->PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr;
    TKwota2Nieujemna* kZl =
        d->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8->PIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8;
    // Any one filled amount is enough to go on, even a cost without revenue, which ends as income
    // 0. With all six empty, the income and its helper fields become empty too.
    if (!SumaNiePustych({przych, przychZl, k7, k9, k2, kZl})) {
        SetEmpty(true);
        for (TKwota2Nieujemna* c : capped)
            c->SetEmpty(true);
        return;
    }
    // The income field pp1 is handed over as the place for information just when the program
    // computes the amount; with own entry null is passed.
    TPoleFormularza* informuj = p->PrzezProgram() ? p->PIT36_pp1PodatekZaplaconyZaGranica : nullptr;
    // The two limited costs and the plain sum must be set before the subtraction, because it reads
    // them back from capped. Moving these calls below it would use amounts from the previous
    // calculation.
    ZgOgraniczArt13(capped[0], k7, p->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon, 7,
                    informuj);
    ZgOgraniczArt13(capped[1], k9, p->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon, 9,
                    informuj);
    // No limit is applied to this group: its foreign costs and those of the pkt 8 contracts are
    // simply added.
    DochodyUstawSume(capped[2], {k2, kZl});
    const Currency r = WartoscNiePustego(przych) + WartoscNiePustego(przychZl);
    const Currency c =
        WartoscNiePustego(capped[0]) + WartoscNiePustego(capped[1]) + WartoscNiePustego(capped[2]);
    // Revenues 10 000 and 2 000 with costs in capped of 1 000, 0 and 500 give 10 500. Costs above
    // revenue give 0.
    SetValue(ZeroGdyUjemna(r - c));
}

// ---------------------------------------------------------------- the proportion choice and its amounts

void TPIT36_pp1aPodatekZaplaconyZaGranica::InitializeChilds() {
    TPFEnum::InitializeChilds();
    DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie =
        AddEnum<TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie>();
    DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetCaption(
        QStringLiteral("Kwota będzie obliczona samodzielnie."));
    DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram =
        AddEnum<TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram>();
    DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram->SetCaption(ZgOpisPrzezProgram(true));
}

namespace foreign_tax_paid_cpp {

// The art. 13 limit test of the proportion part for pkt 7 or 9.
bool TpTestArt13(TPITSkala* z, TFormNode* pPole, TPIT36_IloscStosunkowPrawnych* pIlosc, int pPunkt) {
    TPIT36PIT37_DzialOsob* d = TpOsobaPary(z->DochodyDzialOsob, pPole);
    if (!z->CzyPIT36() || !d) return false;
    TPIT36PIT37_KosztyDzialOsob* k = d->PIT36PIT37_KosztyDzialOsob;
    TKwota2Nieujemna* k7 = k->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr;
    TKwota2Nieujemna* k9 = k->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr;
    TKwota2Nieujemna* k2 =
        k->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8->PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr;
    if (!SumaNiePustych({d->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob, k7, k9, k2}))
        return false;
    TKwota2Nieujemna* kp = pPunkt == 7 ? k7 : k9;
    return NiePuste(kp) && !DochodyWybrane(pIlosc->ZWieluSP) &&
           kp->GetValue() > pPole->GlobalSettings()->LimitPodatkowy(2, 2022);
}

} // namespace foreign_tax_paid_cpp

// First checks that a choice was made at all, then whether "one legal relationship" agrees with
// the size of the costs. Messages come in the order pkt 7, employment, pkt 9.
void TPIT36_pp1aPodatekZaplaconyZaGranica::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* p = dynamic_cast<TPIT36_PodatekZaplaconyZaGranica*>(Parent());
    if (!z || !p || !InCheckPass() || !ZgDozwolona(z, this) || z->CzyPIT37()) return;
    ZgSprawdzBrakWyboru(this, z, QStringLiteral("TPITZG_RazemPodatekZaplaconyZaGranica"), errLow);
    // The consistency tests concern amounts from the attachments, so they are skipped when the
    // user computes the income personally. With no choice made they still run.
    if (z->GetSTypeFormul() || DochodyWybrane(DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie)) return;
    auto art13 = [&](int pPunkt) {
        // The cast gives the conditional expression a common base type; without it the two
        // branches would be pointers to different classes and would not compile.
        TPIT36_IloscStosunkowPrawnych* w =
            pPunkt == 7 ? static_cast<TPIT36_IloscStosunkowPrawnych*>(
                              p->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon)
                        : p->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon;
        // Both conditions are needed: one payer selected, and costs that a single payer does not
        // allow. The point number also becomes part of the name of the attachment field to be
        // checked.
        if (DochodyWybrane(w->ZJednegoSP) && TpTestArt13(z, this, w, pPunkt))
            ZgSprawdzKilkaZG(this, z,
                             {"TPITZG_DzialOsob", "TPITZG_BDochodDzialOsob",
                              QStringLiteral("TPITZG_ppBKosztyDzialOsob_Art13Pkt%1IloscPodm").arg(pPunkt)},
                             QStringLiteral("TPITZG_ZJednegoStosunkuPrawnego"),
                             QStringLiteral("\"Z JEDNEGO stosunku prawnego\""));
    };
    art13(7);
    // Employment has its own group of fields for the number of employers, commuting and costs, so
    // its limit is tested by the shared routine and not by TpTestArt13.
    TZgGrupaSP* g = p->PIT36_ZagranicaDochodSPMetProporcjon->Grupa;
    TPIT36_IloscStosunkowPracy* ilosc = g->Inf->Ilosc;
    TPIT36_InfoDojazd* dojazd = g->Inf->Dojazd;
    if (DochodyWybrane(ilosc->ZJednegoSP) &&
        KosztyPracyPrzekraczajaLimit(ilosc, dojazd, dojazd->ZDojazdem, GlobalSettings(), g->PoLimicie,
                                     g->Bilety, g->Koszty, ilosc->ZJednegoSP, ilosc->ZWieluSP,
                                     dojazd->BezDojazdu))
        ZgSprawdzKilkaZG(this, z,
                         {"TPITZG_StosunekPracy", "TPITZG_BDochodSP", "TPITZG_ppBSPBezAutors50Proc",
                          "TPITZG_ppBKosztySPBezAutorskDodatkInf", "TPITZG_ppBKosztySPIloscSP"},
                         QStringLiteral("TPITZG_ZJednegoSP"), QStringLiteral("\"jeden\" stosunek pracy"));
    art13(9);
}

// Foreign income in zlotys, the numerator of the credit limit. It is either the user's own entry
// or the sum of the income fields by source, depending on the choice in pp1a.
void TPIT36_pp1PodatekZaplaconyZaGranica::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* p = dynamic_cast<TPIT36_PodatekZaplaconyZaGranica*>(Parent());
    if (!z || !p) return;
    const bool przezProgram = p->PrzezProgram();
    if (!z->CzyPIT36()) {
        SetEmpty(true);
    } else if (!przezProgram) {
        // Clears just an amount that a calculation left behind, for example after the choice was
        // switched from the program to own entry. An amount typed by the user has another
        // last-update mark and survives.
        if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
        ZgSprawdzBrakMimoZG(this, z, QStringLiteral("TPITZG_RazemPodatekZaplaconyZaGranica"));
    } else if (z->GetSTypeFormul()) {
        // The S form has business income as its sole source here.
        DochodyUstawSume(this, {p->PIT36_ZagranicaDochodDGMetProporcjon});
    } else {
        // Three of the components live in the person's foreign income section and not in this one,
        // so that section may be missing and is tested before each use.
        TPIT36_DochodyOsiagnieteZaGranica* s = ZgSekcjaOsoby(this);
        DochodyUstawSume(
            this, {p->PIT36_ZagranicaDochodSPMetProporcjon, p->PIT36_ZagranicaDochodDGMetProporcjon,
                   p->PIT36_ZagranicaDochodDzialOsobMetProporcjon, p->PIT36_ZagranicaDochodNajemMetProporcjon,
                   p->PIT36_ZagranicaDochodPrawaAutorskieMetProporcjon,
                   p->PIT36_ZagranicaDochodEmerytRentMetProporcjon,
                   p->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon,
                   p->PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon,
                   p->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon,
                   s ? s->PIT36_ZagranicaDochodSPRZMetProporcjon : nullptr,
                   s ? s->PIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon : nullptr,
                   s ? s->PIT36_ZagranicaDochodZZasilkuMacierzynsMetProporcjon : nullptr});
    }
    // Runs after every branch, so the field turns back into an entry field as soon as the program
    // is no longer the chosen way.
    SetIsResultField(przezProgram);
}

// Supplies a specific explanation when the entered amount differs from the computed one. It
// applies to PIT-36 with a reported attachment; otherwise null is returned.
TError* TPIT36_pp1PodatekZaplaconyZaGranica::ValueNotEqualMessage() {
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !ZgWykazana(z, this) || !z->CzyPIT36()) return nullptr;
    return ZgKomunikatTypowany(
        this, z,
        QStringLiteral("Do poz. %s zostanie przeniesiona kwota dochodu uzyskanego za granicą "
                       "przeliczonego na złote z załącznika(-ów) PIT/ZG %s. Proszę wypełnić "
                       "odpowiednie pozycje w załączniku(-ach) PIT/ZG %s."));
}

// Adds the foreign tax of this person over the PIT/ZG attachments. With no amount there the field
// becomes empty, and the deductible tax above it then becomes empty as well.
void TPIT36_pp2PodatekZaplaconyZaGranica::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !TpLiczenie(this) || z->CzyPIT37()) return;
    UstawLubOproznij(this, ZgSuma(z, GetKogoPole(), {"TPITZG_RazemPodatekZaplaconyZaGranica"}));
}

TError* TPIT36_pp2PodatekZaplaconyZaGranica::ValueNotEqualMessage() {
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !ZgWykazana(z, this) || !z->CzyPIT36()) return nullptr;
    return ZgKomunikatTypowany(
        this, z,
        QStringLiteral("Do poz. %s zostanie przeniesiona kwota podatku zapłaconego za granicą z "
                       "załącznika(-ów) PIT/ZG %s. Proszę wypełnić odpowiednie pozycje w "
                       "załączniku(-ach) PIT/ZG %s."));
}

// ---------------------------------------------------------------- the deductible tax paid abroad

Currency ZgLimitOdliczenia(Currency pDochodZagr, Currency pPodatek, Currency pDochod) {
    // In grosze: L = pp1 × T ÷ (I × 100) on the ten-thousandths, with its remainder.
    const __int128 licznik = static_cast<__int128>(pDochodZagr.Raw) * pPodatek.Raw;
    // The numerator carries the scale of 10 000 twice and the denominator once, so the extra 100
    // leaves the quotient in grosze. The product needs 128 bits: two amounts of 1 000 000 already
    // give 10^20, beyond a 64-bit integer.
    const __int128 mianownik = static_cast<__int128>(pDochod.Raw) * 100;
    // The sign is set aside so that the remainder is non-negative and one comparison rounds both
    // directions; it is put back at the end.
    const bool ujemny = licznik < 0;
    const __int128 l = ujemny ? -licznik : licznik;
    __int128 grosze = l / mianownik;
    const __int128 reszta = l % mianownik;
    // Half away from zero; a remainder within 10^-7 of a grosz below one half counts as one half.
    if (reszta * 10000000 >= mianownik * 4999999) ++grosze;
    const int64_t g = static_cast<int64_t>(ujemny ? -grosze : grosze);
    // A grosz is 100 ten-thousandths, hence the factor.
    return Currency::FromRaw(g * 100);
}

// False for own entry and also when nothing has been chosen, so an open choice is treated like own
// entry. The null test covers calls made before the choice field exists.
bool TPIT36_PodatekZaplaconyZaGranica::PrzezProgram() const {
    return PIT36_pp1aPodatekZaplaconyZaGranica &&
           DochodyWybrane(
               PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram);
}

void TPIT36_PodatekZaplaconyZaGranica::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    const QString kto = ZgSlowo(this);
    PIT36_ZagranicaDochodSPMetProporcjon = DochodyPole<TPIT36_ZagranicaDochodSPMetProporcjon>(this);
    PIT36_ZagranicaDochodDGMetProporcjon = DochodyPole<TPIT36_ZagranicaDochodDGMetProporcjon>(this);
    PIT36_ZagranicaDochodDzialOsobMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodDzialOsobMetProporcjon>(this);
    PIT36_ZagranicaDochodNajemMetProporcjon = DochodyPole<TPIT36_ZagranicaDochodNajemMetProporcjon>(this);
    PIT36_ZagranicaDochodPrawaAutorskieMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon>(this);
    PIT36_ZagranicaDochodEmerytRentMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodEmerytRentMetProporcjon>(this);
    PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon>(this);
    PIT36_pp1aPodatekZaplaconyZaGranica = DochodyPole<TPIT36_pp1aPodatekZaplaconyZaGranica>(this);
    PIT36_pp1PodatekZaplaconyZaGranica = DochodyPole<TPIT36_pp1PodatekZaplaconyZaGranica>(
        this, QStringLiteral("Dochód ") + kto + QStringLiteral(" uzyskany za granicą przeliczony na złote"));
    PIT36_pp2PodatekZaplaconyZaGranica = DochodyPole<TPIT36_pp2PodatekZaplaconyZaGranica>(
        this,
        QStringLiteral("Podatek ") + kto + QStringLiteral(" zapłacony za granicą przeliczony na złote"));
    // One template serves both counters: arg() returns a new string and leaves the %1 in the
    // original, so it can be filled twice.
    const QString ilosc =
        QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu (z zagranicy dla "
                       "wszystkich państw dot. metody proporcjonalnej) z tytułu źródeł przychodów "
                       "wymienionych w art. 13 pkt %1 ustawy");
    PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon>(this, ilosc.arg(7));
    PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon>(this, ilosc.arg(9));
    PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon =
        DochodyPole<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon>(this);
    PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon =
        DochodyPole<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon>(this);
    PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon =
        DochodyPole<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon>(this);
    PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon>(this);
    PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon>(this);
}

// The deductible tax is the smaller of the tax paid abroad (pp2) and the proportional limit. With
// foreign income 30 000, computed tax 10 000 and total income 100 000 the limit is 3 000: paying 2
// 500 deducts 2 500, paying 4 000 deducts 3 000 with a notice.
void TPIT36_PodatekZaplaconyZaGranica::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !z->CzyPIT36()) return;
    TPIT36_pp1PodatekZaplaconyZaGranica* pp1 = PIT36_pp1PodatekZaplaconyZaGranica;
    TPIT36_pp2PodatekZaplaconyZaGranica* pp2 = PIT36_pp2PodatekZaplaconyZaGranica;
    // Tax is tested before income on purpose of the result: no foreign tax ends quietly, while tax
    // without income can raise the message below.
    if (!NiePuste(pp2)) {
        SetEmpty(true);
        return;
    }
    if (!NiePuste(pp1)) {
        SetEmpty(true);
        // The message makes sense only when the program was to find the income; with own entry the
        // missing amount is handled in the calculation of pp1.
        if (PrzezProgram() && ZgWykazana(z, this))
            pp1->AddErr(errMid,
                        Komunikat(TUserMsgWeight::Mid, false,
                                  QStringLiteral("Nie wykazano kwoty dochodu uzyskanego za granicą pomimo "
                                                 "podania kwoty podatku.")));
        return;
    }
    Currency dochod;
    if (z->GetSTypeFormul()) {
        TPIT36_DG* d = z->DochodyDG ? z->DochodyDG->GetDochody(kdPod) : nullptr;
        dochod = WartoscNiePustego(d ? d->PIT36_DochodDG : nullptr);
    } else {
        // The divisor covers both spouses and the income of their minor children, although pp1 and
        // pp2 belong to one person.
        for (TKogoDane poz : {kdPod, kdMal}) {
            TPIT36_DochodyMaloletnichDzieci* m = z->DochodMaloletnichDzieciMalzonkow
                                                     ? z->DochodMaloletnichDzieciMalzonkow->GetDochody(poz)
                                                     : nullptr;
            TPIT36PIT37_RazemDochody* r =
                z->RazemDochodyMalzonkow ? z->RazemDochodyMalzonkow->GetDochody(poz) : nullptr;
            dochod += WartoscNiePustego(m ? m->PIT36_DochodMaloletnichDzieci : nullptr) +
                      WartoscNiePustego(r ? r->PIT36PIT37_RazemDochod : nullptr);
        }
    }
    const TUserMsg korekta =
        Komunikat(TUserMsgWeight::Info, false,
                  QStringLiteral("W poz. %s skorygowano kwotę podatku zapłaconego za granicą do "
                                 "wysokości limitu wynikającego z przepisów."));
    // No positive income means no room for a deduction, so the result is 0 and not empty. This
    // return also protects the limit from division by zero.
    if (dochod <= Currency()) {
        SetValue(Currency());
        pp2->AddErr(errInfo, korekta, {SkalaNumerPola(this)});
        return;
    }
    auto* obliczony = z->ObliczeniePodatku
                          ? dynamic_cast<TPFKwotowe*>(DochodyZnajdzKlase(
                                z->ObliczeniePodatku, QStringLiteral("TPIT36PIT37_ObliczonyPodatek")))
                          : nullptr;
    const Currency limit = ZgLimitOdliczenia(pp1->GetValue(), WartoscNiePustego(obliczony), dochod);
    if (pp2->GetValue() <= limit) {
        SetValue(pp2->GetValue());
        return;
    }
    // The correction notice is attached to pp2, the amount that was cut, and its placeholder names
    // this field, where the reduced amount stands.
    SetValue(limit);
    pp2->AddErr(errInfo, korekta, {SkalaNumerPola(this)});
}

// ---------------------------------------------------------------- art. 30a ust. 9 and the difference

void TPIT36_PodZaplaconyZaGranicaArt30aUst9::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    const QString kto = ZgSlowo(this);
    const QString poczatek =
        QStringLiteral("Podatek zapłacony za granicą przez ") + kto +
        QStringLiteral(", o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący "
                       "przychodów (dochodów) ");
    PIT36_pp1PodZaplaconyZaGranicaArt30aUst9 = CreateObj<TKwota2Nieujemna>(
        this, poczatek + QStringLiteral("wymienionych w art. 30a ust. 1 pkt 1-3 ustawy"), true);
    PIT36_pp2PodZaplaconyZaGranicaArt30aUst9 = CreateObj<TKwota2Nieujemna>(
        this, poczatek + QStringLiteral("INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 ustawy"), true);
}

// Limits each of the two parts to its own flat-rate tax and adds the results. Paid 300 and 50
// against flat-rate 200 and 80 give 200 + 50 = 250; the excess 100 of the first part does not use
// the free 30 of the second.
void TPIT36_PodZaplaconyZaGranicaArt30aUst9::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* o = GetContextClass<TPIT36_KwotaDoZaplatyOsoby>();
    if (!z || !o || !z->CzyPIT36() || z->GetSTypeFormul()) return;
    TKwota2Nieujemna* p[2] = {PIT36_pp1PodZaplaconyZaGranicaArt30aUst9,
                              PIT36_pp2PodZaplaconyZaGranicaArt30aUst9};
    // Both parts empty give an empty total, while an entered zero gives 0.
    if (!SumaNiePustych({p[0], p[1]})) {
        SetEmpty(true);
        return;
    }
    TRtZryczaltowany* f = o->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
    TPFKwotowe* fk[2] = {f ? f->Czesc1 : nullptr, f ? f->Czesc2 : nullptr};
    Currency suma;
    for (int k = 0; k < 2; ++k) {
        if (!NiePuste(p[k])) continue;
        const Currency pk = p[k]->GetValue(), fv = WartoscNiePustego(fk[k]);
        if (pk <= fv) {
            suma += pk;
            continue;
        }
        suma += fv;
        // The notice quotes the number of the flat-rate field, so it needs that field to exist;
        // the reduction itself was already made above.
        if (TpSprawdzWszystko(this) && fk[k])
            p[k]->AddErr(errInfo,
                         Komunikat(TUserMsgWeight::Info, true,
                                   QStringLiteral(
                                       "Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. %s (tj. "
                                       "kwotę %m) do wysokości kwoty z poz. %s (tj. kwoty %m).")),
                         {SkalaNumerPola(this), SkalaNumerPola(p[k]), QVariant::fromValue(pk),
                          SkalaNumerPola(fk[k]), QVariant::fromValue(fv)});
    }
    SetValue(suma);
}

// Flat-rate tax left after the tax paid abroad, computed part by part. It subtracts the entered
// amounts, not the limited total of the previous class, and does its own flooring at zero.
void TPIT36_RoznicaPomZryczPodAPodZaplZaGranica::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* o = GetContextClass<TPIT36_KwotaDoZaplatyOsoby>();
    if (!z || !o) return;
    if (!ZgDozwolona(z, this)) {
        SetEmpty(true);
        return;
    }
    if (!z->CzyPIT36() || z->GetSTypeFormul()) return;
    TRtZryczaltowany* f = o->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
    auto* p = dynamic_cast<TPIT36_PodZaplaconyZaGranicaArt30aUst9*>(o->PIT36_PodZaplaconyZaGranicaArt30aUst9);
    // Difference of one part: no value when both sides are empty, 0 when the foreign tax is
    // higher, otherwise rounded to the step pKrok.
    auto czesc = [](TPFKwotowe* pF, TPFKwotowe* pP, double pKrok) -> std::optional<Currency> {
        if (!NiePuste(pF) && !NiePuste(pP)) return std::nullopt;
        const Currency fv = WartoscNiePustego(pF), pv = WartoscNiePustego(pP);
        if (fv < pv) return Currency();
        return RoundCurrToDigit(rtNearest, pKrok, fv - pv);
    };
    // The first part is rounded to a grosz and the second to a whole zloty, so they must be
    // rounded before adding. 100.50 - 20.25 = 80.25 and 100.60 - 40.00 = 60.60, rounded to 61,
    // give 141.25.
    const std::optional<Currency> c1 =
        czesc(f ? f->Czesc1 : nullptr, p ? p->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9 : nullptr, 0.01);
    const std::optional<Currency> c2 =
        czesc(f ? f->Czesc2 : nullptr, p ? p->PIT36_pp2PodZaplaconyZaGranicaArt30aUst9 : nullptr, 1);
    if (!c1 && !c2)
        SetEmpty(true);
    else
        SetValue(c1.value_or(Currency()) + c2.value_or(Currency()));
}

void TPIT36_RoznicaPomZryczPodAPodZaplZaGranica::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !InCheckPass() || !TpSprawdzWszystko(this) || !z->CzyPIT36() || z->GetSTypeFormul() ||
        GetEmpty())
        return;
    const Currency v = GetValue();
    // Grosze can come just from the first part, since the second is in whole zlotys. 141.25 leaves
    // a remainder and gets the explanation; 61.00 does not.
    if (v > Currency() && v.Raw % Currency::Scale != 0)
        AddErr(errInfo,
               Komunikat(TUserMsgWeight::Info, true,
                         QStringLiteral("Kwota została obliczona z uwzględnieniem przypisu 11) - szczegóły w "
                                        "tekście pomocy dołączonym do pola.")));
}
