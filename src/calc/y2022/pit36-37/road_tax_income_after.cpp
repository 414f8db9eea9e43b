/*
 * Works out, for one person, the income left after deductions and, for a PIT-36, the step before
 * it: income after losses and social contributions. Both boxes collect amounts through Roznica,
 * which keeps "nothing entered" apart from zero, then take off the middle-class relief where that
 * branch allows it, and stop at 0.00. On a PIT-36 for which ZeznaniePIT36Zaznaczone holds, the
 * final box starts from the intermediate one, so the intermediate box has to be calculated first.
 * A PIT-37 goes straight from the income totals of both persons to one result.
 */
#include "calc/y2022/pit36-37/road_tax_income_after.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_hpn.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

// The middle-class relief is deducted only inside the calculator's copy of the settlement; in every other
// form set it counts as 0.

namespace road_tax_income_after_cpp {

// Position p within the return, not an absolute person. A missing section or person gives null,
// and callers put that null straight into a Roznica list, where it stands for a term that does not
// count.
TPFKwotowe* RazemDochod(TPITSkala* r, TKogoDane p) {
    TPIT36PIT37_RazemDochody* g =
        r->RazemDochodyMalzonkow ? r->RazemDochodyMalzonkow->GetDochody(p) : nullptr;
    return g ? g->PIT36PIT37_RazemDochod : nullptr;
}
// pWgOsoby selects the lookup: true finds the column by absolute person, false by position in the
// return. The PIT-36 branch that starts from RtOsoba(this) needs the first, the branches that
// speak of kdPod and kdMal the second.
TOdliczeniaOdDochoduStratOsoby* Straty(TPITSkala* r, TKogoDane p, bool pWgOsoby) {
    if (!r->OdliczeniaOdDochoduStratMalzonkow) return nullptr;
    return pWgOsoby ? r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(p)
                    : r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(p);
}
// A difference of boxes as variants: empty when every box is empty.
std::optional<Currency> Roznica(std::initializer_list<TPFKwotowe*> pDodatnie,
                                std::initializer_list<TPFKwotowe*> pUjemne) {
    std::optional<Currency> plus = SumaWlaczonychNiePustych(pDodatnie);
    std::optional<Currency> minus = SumaWlaczonychNiePustych(pUjemne);
    // Only when both sides are empty is the result empty; a single filled side is enough for an
    // amount. Deductions of 300.00 with no income give -300.00, which the callers then raise to
    // zero.
    if (!plus && !minus) return std::nullopt;
    return plus.value_or(Currency()) - minus.value_or(Currency());
}

} // namespace road_tax_income_after_cpp

using namespace road_tax_income_after_cpp;

void TPIT36PIT37_DochodPoOdliczeniach::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The spouse's column is written only where the return allows it to be filled; otherwise the
    // method ends after the base calculation.
    if (!r || (!RtOsobaWlasna(this) && !r->WypelnianiePolMalzonkaDozwolone())) return;
    auto* o = GetContextClass<TOdliczeniaOdDochoduOsoby>();
    if (!o) return;
    if (r->CzyPIT37()) {
        auto* o1 = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod);
        auto* o2 = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdMal);
        TOdliczeniaOdDochoduStratOsoby* s1 = Straty(r, kdPod, false);
        TOdliczeniaOdDochoduStratOsoby* s2 = Straty(r, kdMal, false);
        // The other person's column counts only where it may be filled (typed or imported amounts stay out).
        const bool druga = r->WypelnianiePolMalzonkaDozwolone();
        std::optional<Currency> x =
            Roznica({RazemDochod(r, kdPod), druga ? RazemDochod(r, kdMal) : nullptr},
                    {s1 ? s1->PIT36PIT37_SkladkaZUS : nullptr,
                     druga && s2 ? s2->PIT36PIT37_SkladkaZUS : nullptr, o1->PIT36PIT37_OdliczeniaOdDochodu,
                     druga ? o2->PIT36PIT37_OdliczeniaOdDochodu : nullptr, o1->PIT36PIT37_OdsetkiOdKredytu});
        // The relief is taken off only when there is already an amount, so it cannot turn an empty
        // box into a filled one.
        if (x)
            *x -= UlgaKlasySredniejWKopii(this, kdPod) +
                  (druga ? UlgaKlasySredniejWKopii(this, kdMal) : Currency());
        // Incomes of 50,000 and 30,000 with contributions of 6,000 and 4,000 give 70,000. A
        // negative result becomes 0.00 without a message here, unlike on the PIT-36 below.
        UstawLubOproznij(this, x ? std::optional<Currency>(ZeroGdyUjemna(*x)) : std::nullopt);
        return;
    }
    if (!r->CzyPIT36()) return;
    std::optional<Currency> x;
    TPFKwotowe* od = nullptr;
    if (ZeznaniePIT36Zaznaczone(this)) {
        TOdliczeniaOdDochoduStratOsoby* s = Straty(r, RtOsoba(this), true);
        od = s ? s->PIT36_DochodPoOdliczenCzesc : nullptr;
        // od already has losses and contributions taken off, so neither may appear in this list,
        // or they would be deducted twice.
        x = Roznica({od},
                    {o->PIT36PIT37_OdliczeniaOdDochodu, o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
                     o->PIT36_OdliczZTytKosztProdProbnArt26ga, o->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb,
                     o->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
                     o->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd, o->PIT36_OdliczZTytKUPRobotyzacArt52jb,
                     o->PIT36PIT37_OdsetkiOdKredytu, o->PIT36_DodatkowaObnizkaDochod});
    } else {
        auto* o1 = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod);
        // Outside that case only the column at position 1 is calculated; the box of the other
        // person stops here.
        if (o != o1) return;
        TOdliczeniaOdDochoduStratOsoby* s1 = Straty(r, kdPod, false);
        // The starting point is now business income before losses, which is why the losses are
        // listed among the deductions below.
        od = r->DochodyDG->GetDochody(kdPod)->PIT36_DochodDG;
        x = Roznica(
            {od},
            {s1 ? s1->PIT36_StratNieodliczPrzezZmarlPrzeds : nullptr,
             s1 ? s1->PIT36_StratyZLatUbieglych : nullptr, o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
             o->PIT36PIT37_OdliczeniaOdDochodu, o->PIT36_OdliczZTytKosztProdProbnArt26ga,
             o->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb, o->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
             o->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd, o->PIT36_OdliczZTytKUPRobotyzacArt52jb});
    }
    // With 1,000 in od and deductions of 1,500 the difference is -500, so the box shows 0.00 and
    // the message names od as the ceiling. A difference of exactly zero is an ordinary result and
    // gives no message.
    if (x && *x < Currency()) {
        SetValue(Currency());
        AddErr(errInfo, Komunikat(TUserMsgWeight::Info, false, QStringLiteral("Obliczono dochód w poz. %s.")),
               {SkalaNumerPola(this) +
                QStringLiteral(" korygując kwotę odliczeń do wysokości dochodu z poz. ") + RtNumer(od)});
        return;
    }
    UstawLubOproznij(this, x);
}

void TPIT36_DochodPoOdliczenCzesc::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    // The captions are set before the test below, so they fit the form even when no amount is
    // calculated.
    if (r->CzyPIT36())
        SetCaption(
            QStringLiteral("Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia "
                           "społeczne"));
    else if (r->CzyPIT37())
        SetCaption(QStringLiteral("Dochód po odliczeniu składek na ubezpieczenia społeczne"));
    if (!ZeznaniePIT36Zaznaczone(this)) return;
    auto* s = GetContextClass<TOdliczeniaOdDochoduStratOsoby>();
    if (!s) return;
    const TKogoDane k = RtOsoba(this);
    TPIT36PIT37_RazemDochody* g =
        r->RazemDochodyMalzonkow ? r->RazemDochodyMalzonkow->DochodyOsoby(k) : nullptr;
    TPFKwotowe* razem = g ? g->PIT36PIT37_RazemDochod : nullptr;
    TPIT36_DochodyMaloletnichDzieci* dz =
        r->DochodMaloletnichDzieciMalzonkow ? r->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(k) : nullptr;
    TPFKwotowe* dzieci = dz ? dz->PIT36_DochodMaloletnichDzieci : nullptr;
    // Totals of 40,000 plus 2,000 of minors' income, less losses of 5,000 and contributions of
    // 4,000, give 33,000.
    std::optional<Currency> x =
        Roznica({razem, dzieci}, {s->PIT36_StratyZLatUbieglych, s->PIT36PIT37_SkladkaZUS});
    // Looked up by absolute person, as the income totals above are; a position would pick the
    // wrong column on a return whose first person is the spouse.
    if (x) *x -= UlgaKlasySredniejOsobyWKopii(this, k);
    if (x && *x < Currency()) {
        SetValue(Currency());
        AddErr(errInfo,
               Komunikat(TUserMsgWeight::Info, false,
                         QStringLiteral("W poz. %s skorygowano sumę odliczeń %s z poz. %s do wysokości sumy "
                                        "dochodów z poz. %s i %s.")),
               {SkalaNumerPola(this),
                RtOsobaWlasna(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka"),
                RtNumer(s->PIT36_StratyZLatUbieglych) + QStringLiteral(" i ") +
                    RtNumer(s->PIT36PIT37_SkladkaZUS),
                RtNumer(razem), RtNumer(dzieci)});
        return;
    }
    UstawLubOproznij(this, x);
}
