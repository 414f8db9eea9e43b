/*
 * Computes the boxes that lead from the tax on the scale to the tax left after deductions and the
 * housing relief. The computed tax and the additions feed the tax after the tax paid abroad, each
 * person's PIT/O deductions are capped at that tax, and what remains caps the housing relief.
 * Boxes find each other mostly by class name in the return and share no other state, so a box
 * relies on its inputs being calculated first. PIT-37 skips the TPIT36_Podatek box as a limit and
 * uses the computed tax plus additions, while the S type drops the second person. The check
 * methods repeat the caps for typed amounts and only add messages.
 */
#include "calc/y2022/pit36-37/road_tax_tax.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/pito_annex.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_scale.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

namespace road_tax_tax_cpp {

// Gives null when the return or its tax section is missing; callers hand that null straight on to
// a cast.
TFormNode* OsobaPodatku(TPITSkala* r, TKogoDane p) {
    return r && r->ObliczeniePodatkuMalzonkow ? r->ObliczeniePodatkuMalzonkow->Pozycja(p) : nullptr;
}
// The person's foreign-income section box and credited tax paid abroad.
TPFKwotowe* SekcjaZagranica(TPITSkala* r, TKogoDane p) {
    // A dynamic_cast of null gives null, so a missing return, section or person and a node of
    // another type all end in the same null result.
    auto* o = dynamic_cast<TObliczeniePodatkuOsoby*>(OsobaPodatku(r, p));
    return o ? o->PIT36_DochodyOsiagnieteZaGranica : nullptr;
}
// Read when the tax is reduced by the tax paid abroad, once per person.
TPFKwotowe* PodatekZagranica(TPITSkala* r, TKogoDane p) {
    auto* o = dynamic_cast<TObliczeniePodatkuOsoby*>(OsobaPodatku(r, p));
    return o ? o->PIT36_PodatekZaplaconyZaGranica : nullptr;
}
// Deductions and additions of a person hang under this node, not under the tax section that
// OsobaPodatku searches.
TFormNode* OsobaOdliczen(TPITSkala* r, TKogoDane p) {
    return r && r->OdliczeniaOdPodatkuMalzonkow ? r->OdliczeniaOdPodatkuMalzonkow->Pozycja(p) : nullptr;
}
// Keeps an absent amount apart from a zero one, which a plain Currency could not do; the foreign
// income in RtDanePodatku needs that difference.
std::optional<Currency> Opcjonalna(TPFKwotowe* p) {
    return WlaczoneNiePuste(p) ? std::optional<Currency>(p->GetValue()) : std::nullopt;
}
// The class is named by a string, so renaming a class still compiles here and only makes the
// search miss. A node found under that name that is no text box also gives null.
TPFTekst* Tekst(TFormNode* pNode, const char* pKlasa) {
    return dynamic_cast<TPFTekst*>(DochodyZnajdzKlase(pNode, QString::fromLatin1(pKlasa)));
}

// The part C total of a position of the annex's person pair.
std::optional<Currency> PITOOdliczenia(IPITOZalacznik* pPITO, TKogoDane pPozycja) {
    // A missing annex and an annex without a total both give nullopt; the caller turns either into
    // zero.
    return pPITO ? pPITO->RazemOdliczeniaOdPodatku(pPozycja) : std::nullopt;
}

// The %s takes the number of the deduction box. Both the error check and ValueNotEqualMessage use
// this text.
const QString kPITOPrzeniesienie = QStringLiteral("Do poz. %s zostanie przeniesiona kwota odliczeń z "
                                                  "załącznika PIT/O. Proszę wypełnić odpowiednie pozycje w "
                                                  "załączniku(-ach) PIT/O.");
// Used in place of the text above when no PIT/O is found.
const QString kPITOBrak = QStringLiteral(
    "Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona kwota z załącznika PIT/O - proszę "
    "załączyć PIT/O i wypełnić na nim odpowiednie pozycje.");

} // namespace road_tax_tax_cpp

using namespace road_tax_tax_cpp;

// These accessors search the tree on each call and keep no pointer, so they stay right if the
// nodes are rebuilt.
TPFKwotowe* RtObliczonyPodatek(TPITSkala* r) {
    return r ? RtKwotaKlasy(r->ObliczeniePodatku, "TPIT36PIT37_ObliczonyPodatek") : nullptr;
}
TPFKwotowe* RtDoliczenia(TPITSkala* r) {
    return r ? RtKwotaKlasy(r->ObliczeniePodatku, "TPIT36PIT37_DoliczeniaDoPodatku") : nullptr;
}
TPFKwotowe* RtPodatek(TPITSkala* r) {
    return r ? RtKwotaKlasy(r->ObliczeniePodatku, "TPIT36_Podatek") : nullptr;
}
// Unlike the three accessors above, this box exists once per person, so the search starts from the
// person's node and not from the shared tax section.
TPFKwotowe* RtOdliczenia(TPITSkala* r, TKogoDane p) {
    return RtKwotaKlasy(OsobaOdliczen(r, p), "TPIT36PIT37_OdliczeniaOdPodatku");
}

// ---------------------------------------------------------------- computed tax

void TPIT36PIT37_ObliczonyPodatek::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    // Clears the box before the inputs are read. No path returns between here and the SetValue at
    // the end, so a found return always ends with a value, even a zero one.
    SetEmpty(true);
    // Collects all facts the scale needs, so that RtPodatekObliczony works on plain values and
    // never touches the form tree.
    RtDanePodatku d;
    d.Podstawa = WartoscWlaczonegoNiePustego(
        RtKwotaKlasy(r->ObliczeniePodatku, "TPIT36PIT37_PodstawaObliczeniaPodatku"));
    d.DochodPrzedZagr = WartoscWlaczonegoNiePustego(
        RtKwotaKlasy(r->ObliczeniePodatku, "TPIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc"));
    d.PIT37 = r->CzyPIT37();
    d.TypS = r->GetSTypeFormul();
    d.ZwyklyPIT36 = ZeznaniePIT36Zaznaczone(this);
    d.Indywidualne = RtIndywidualne(this);
    // On a PIT-37 both foreign amounts stay nullopt, so foreign income cannot set the rate there.
    if (!d.PIT37) {
        d.Zagranica1 = Opcjonalna(SekcjaZagranica(r, kdPod));
        d.Zagranica2 = Opcjonalna(SekcjaZagranica(r, kdMal));
    }
    SetValue(RtPodatekObliczony(GlobalSettings(), d));
}

// ---------------------------------------------------------------- additions and their title

void TPIT36PIT37_DoliczeniaDoPodatku::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    // The sum is made on a PIT-37 and on a PIT-36 that is not of the S type. Elsewhere the box
    // stops being a result field and no sum is written to it.
    if (!r->CzyPIT37() && !(r->CzyPIT36() && !r->GetSTypeFormul())) {
        SetIsResultField(false);
        return;
    }
    // Adds the additions of both persons; with neither box filled this one is emptied instead of
    // showing 0.
    UstawLubOproznij(this, SumaWlaczonychNiePustych(
                               {RtKwotaKlasy(OsobaOdliczen(r, kdPod), "TPIT36PIT37_ppDoliczeniaDoPodatku"),
                                RtKwotaKlasy(OsobaOdliczen(r, kdMal), "TPIT36PIT37_ppDoliczeniaDoPodatku")}));
}

// Together with the check of the title box this makes amount and title require each other. It runs
// only for the S type, because on the other forms both are put together from the persons' boxes.
void TPIT36PIT37_DoliczeniaDoPodatku::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->CzyPIT37() || !r->GetSTypeFormul()) return;
    TPFTekst* tytul = Tekst(OsobaOdliczen(r, kdPod), "TPIT36PIT37_TytulDoliczeniaDoPodatku");
    if (NiePuste(tytul) && GetEmpty())
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, false,
                      QStringLiteral("Dla %s nie podano kwoty doliczenia do podatku pomimo podania tytułu.")),
            {QStringLiteral("podatnika")});
}

void TPIT36PIT37_TytulDoliczeniaDoPodatku::DoCalculate() {
    TPFTekst::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    // Only the plain PIT-36 choice joins the titles by program; with another PIT-36 choice the
    // title is left as a field to type in.
    if (r->CzyPIT36() && !RtWybrane(r->PITSkala_CzymJestemDlaPIT36->JestemPIT36)) {
        SetIsResultField(false);
        return;
    }
    TPFTekst* a = Tekst(OsobaOdliczen(r, kdPod), "TPIT36PIT37_ppTytulDoliczeniaDoPodatku");
    TPFTekst* b = Tekst(OsobaOdliczen(r, kdMal), "TPIT36PIT37_ppTytulDoliczeniaDoPodatku");
    const bool aJest = NiePuste(a), bJest = NiePuste(b);
    if (!aJest && !bJest) {
        SetEmpty(true);
        return;
    }
    // The second title is trimmed here because its first letter may be changed below; the first
    // one is kept as entered.
    const QString ta = aJest ? a->GetValue() : QString();
    QString tb = bJest ? b->GetValue().trimmed() : QString();
    QString wynik = ta;
    // A separator is added only between two non-blank titles. For example "Zwrot ulgi" and "
    // Korekta " give "Zwrot ulgi, korekta", while "Korekta" alone keeps its capital. The test for
    // an empty tb also protects tb[0].
    if (!ta.trimmed().isEmpty() && !tb.isEmpty()) {
        wynik += QStringLiteral(", ");
        tb[0] = tb[0].toLower();
    }
    SetValue(wynik + tb);
}

void TPIT36PIT37_TytulDoliczeniaDoPodatku::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The counterpart of the amount check: here the amount is present and the title is empty.
    if (!r || r->CzyPIT37() || !r->GetSTypeFormul()) return;
    if (WlaczoneNiePuste(RtDoliczenia(r)) && GetEmpty())
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, false,
                      QStringLiteral("Dla %s nie podano tytułu pomimo podania kwoty doliczenia do podatku.")),
            {QStringLiteral("podatnika")});
}

// ---------------------------------------------------------------- tax after the tax paid abroad

void TPIT36_Podatek::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // Nothing is written here unless the global calculation flag is on.
    if (!r || !GlobalSettings()->Calculation()) return;
    if (r->CzyPIT37()) {
        // A PIT-37 has no tax paid abroad to subtract, and the box is emptied when both parts are
        // missing. The PIT-36 path below writes a value in any case, if only 0.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({RtObliczonyPodatek(r), RtDoliczenia(r)}));
        return;
    }
    // For example 5000 of tax plus 200 of additions less 600 paid abroad gives 4600. With 6000
    // paid abroad the result would be -800 and is written as 0, so the excess is not carried on.
    Currency v = WartoscWlaczonegoNiePustego(RtObliczonyPodatek(r)) +
                 WartoscWlaczonegoNiePustego(RtDoliczenia(r)) -
                 WartoscWlaczonegoNiePustego(PodatekZagranica(r, kdPod));
    // The other person's tax paid abroad counts only outside the S type.
    if (r->CzyPIT36() && !r->GetSTypeFormul()) v -= WartoscWlaczonegoNiePustego(PodatekZagranica(r, kdMal));
    SetValue(ZeroGdyUjemna(v));
}

// ---------------------------------------------------------------- deductions from PIT/O

void TPIT36PIT37_OdliczeniaOdPodatku::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    const bool wlasna = RtOsobaWlasna(this);
    // The other person's box is left alone on the S type and when there is no joint settlement.
    if (!wlasna && (r->GetSTypeFormul() || !RtWspolne(this))) return;
    IPITOZalacznik* pito = RtPITONr1(r);
    if (!pito) {
        SetEmpty(true);
        return;
    }
    // One class serves both persons; the owner of the box decides which position of the annex is
    // read.
    const Currency d = PITOOdliczenia(pito, wlasna ? kdPod : kdMal).value_or(Currency());
    // The taxpayer deducts first, so this relies on the taxpayer's box already holding its capped
    // amount when the other person's box is calculated.
    const Currency o1 = wlasna ? Currency() : WartoscWlaczonegoNiePustego(RtOdliczenia(r, kdPod));
    // The limit is the tax still left for this person. With a tax of 1000 and 700 taken by the
    // taxpayer, the other person can use 300; if the annex gives 500, then 300 is written and a
    // message reports the cut.
    const Currency x = r->CzyPIT37() ? WartoscWlaczonegoNiePustego(RtObliczonyPodatek(r)) +
                                           WartoscWlaczonegoNiePustego(RtDoliczenia(r)) - o1
                                     : WartoscWlaczonegoNiePustego(RtPodatek(r)) - o1;
    // An amount equal to the limit passes without a message.
    if (d <= x) {
        SetValue(d);
        return;
    }
    SetValue(x);
    QString tekst;
    // The order of the arguments must follow the %s marks of the chosen text: this box, then the
    // tax box or boxes, and for the other person the taxpayer's deduction box last.
    QVariantList arg{SkalaNumerPola(this)};
    if (r->CzyPIT37()) {
        tekst = wlasna ? QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s.")
                       : QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                                        "pomniejszonej o kwotę z poz. %s.");
        arg << RtNumer(RtObliczonyPodatek(r)) << RtNumer(RtDoliczenia(r));
    } else {
        tekst = wlasna ? QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty podatku z poz. %s.")
                       : QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty podatku z poz. %s "
                                        "pomniejszonej o kwotę z poz. %s.");
        arg << RtNumer(RtPodatek(r));
    }
    if (!wlasna) arg << RtNumer(RtOdliczenia(r, kdPod));
    AddErr(errInfo, Komunikat(TUserMsgWeight::Info, false, tekst), arg);
}

void TPIT36PIT37_OdliczeniaOdPodatku::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The check concerns the sum of both persons, so it runs from the other person's box only and
    // is not reported twice.
    if (!r || RtOsobaWlasna(this)) return;
    TPFKwotowe* o1 = RtOdliczenia(r, kdPod);
    const Currency suma = WartoscWlaczonegoNiePustego(o1) + WartoscWlaczonegoNiePustego(this);
    if (!RtIndywidualne(this) && !RtSamotnie(this)) {
        if (r->CzyPIT37()) {
            // The same limit as in DoCalculate, but before the taxpayer's share is taken off,
            // since suma holds both shares. Deductions of 700 and 500 against a tax of 1000 are
            // reported as 200 too much.
            const Currency t = WartoscWlaczonegoNiePustego(RtObliczonyPodatek(r)) +
                               WartoscWlaczonegoNiePustego(RtDoliczenia(r));
            if (suma > t)
                AddErr(errMid,
                       Komunikat(TUserMsgWeight::Mid, false,
                                 QStringLiteral(
                                     "Suma odliczeń z poz. %s i %s jest większa od sumy kwot z poz. %s i "
                                     "%s o %m zł! Należy skorygować kwoty odliczeń.")),
                       {RtNumer(o1), SkalaNumerPola(this), RtNumer(RtObliczonyPodatek(r)),
                        RtNumer(RtDoliczenia(r)), QVariant::fromValue((suma - t).ToDouble())});
        } else {
            const Currency t = WartoscWlaczonegoNiePustego(RtPodatek(r));
            if (suma > t)
                AddErr(errMid,
                       Komunikat(
                           TUserMsgWeight::Mid, false,
                           QStringLiteral("Suma odliczeń z poz. %s i %s jest większa od kwoty podatku z poz. "
                                          "%s o %m zł! Należy skorygować kwoty odliczeń.")),
                       {RtNumer(o1), SkalaNumerPola(this), RtNumer(RtPodatek(r)),
                        QVariant::fromValue((suma - t).ToDouble())});
        }
    }
    // Applies to a filled box whose last update is marked lubExternal; the wording depends on
    // whether a PIT/O is attached.
    if (RtWspolne(this) && GetLastUpdateBy() == lubExternal && !GetEmpty())
        AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, RtMaPITO(r) ? kPITOPrzeniesienie : kPITOBrak),
               {SkalaNumerPola(this)});
}

// A new error is returned on every path. During a check pass with a filled box, the PIT/O message
// is also added to the box and the taxpayer's deduction is compared with the tax.
TError* TPIT36PIT37_OdliczeniaOdPodatku::ValueNotEqualMessage() {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (r && InCheckPass() && !GetEmpty()) {
        AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, RtMaPITO(r) ? kPITOPrzeniesienie : kPITOBrak),
               {SkalaNumerPola(this)});
        SprawdzOdliczeniaPodatnika(r);
    }
    return new TError(errHigh,
                      Komunikat(TUserMsgWeight::High, false, RtPITONr1(r) ? kPITOPrzeniesienie : kPITOBrak),
                      {SkalaNumerPola(this)});
}

// A typed deduction of the taxpayer above the tax: on PIT-36S, and where the other person's sum check does
// not run (individual taxation, single parent).
void TPIT36PIT37_OdliczeniaOdPodatku::SprawdzOdliczeniaPodatnika(TPITSkala* r) {
    const bool s = r->GetSTypeFormul();
    if (!s && !RtIndywidualne(this) && !RtSamotnie(this)) return;
    // The taxpayer's box is read whichever person's box runs this check.
    TPFKwotowe* o1 = RtOdliczenia(r, kdPod);
    const Currency odliczenia = WartoscWlaczonegoNiePustego(o1);
    // On a PIT-37 the limit is the sum of two boxes, so the message names both and the method ends
    // here. A deduction of 1200 against 1000 plus 50 is reported as 150 too much.
    if (!s && r->CzyPIT37()) {
        const Currency t =
            WartoscWlaczonegoNiePustego(RtObliczonyPodatek(r)) + WartoscWlaczonegoNiePustego(RtDoliczenia(r));
        if (odliczenia > t)
            AddErr(errMid,
                   Komunikat(TUserMsgWeight::Mid, false,
                             QStringLiteral("Kwota odliczeń podatnika z poz. %s jest większa od sumy kwot z "
                                            "poz. %s i %s o %m zł! Należy skorygować kwotę odliczeń "
                                            "podatnika.")),
                   {RtNumer(o1), RtNumer(RtObliczonyPodatek(r)), RtNumer(RtDoliczenia(r)),
                    QVariant::fromValue((odliczenia - t).ToDouble())});
        return;
    }
    const Currency t = WartoscWlaczonegoNiePustego(RtPodatek(r));
    if (odliczenia > t)
        AddErr(errMid,
               Komunikat(TUserMsgWeight::Mid, false,
                         QStringLiteral("Kwota odliczeń podatnika z poz. %s jest większa od kwoty podatku z "
                                        "poz. %s o %m zł! Należy skorygować kwotę odliczeń podatnika.")),
               {RtNumer(o1), RtNumer(RtPodatek(r)), QVariant::fromValue((odliczenia - t).ToDouble())});
}

// ---------------------------------------------------------------- tax after deductions, housing relief

void TPIT36PIT37_PodatekPoOdliczeniach::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !GlobalSettings()->Calculation()) return;
    const Currency o1 = WartoscWlaczonegoNiePustego(RtOdliczenia(r, kdPod)),
                   o2 = WartoscWlaczonegoNiePustego(RtOdliczenia(r, kdMal));
    // The sums below serve only to learn whether an input is filled; their amount is replaced,
    // because the deductions have to be subtracted. With no input filled v stays nullopt and the
    // box is emptied.
    std::optional<Currency> v;
    if (r->CzyPIT37()) {
        v = SumaWlaczonychNiePustych(
            {RtObliczonyPodatek(r), RtDoliczenia(r), RtOdliczenia(r, kdPod), RtOdliczenia(r, kdMal)});
        if (v)
            v = WartoscWlaczonegoNiePustego(RtObliczonyPodatek(r)) +
                WartoscWlaczonegoNiePustego(RtDoliczenia(r)) - o1 - o2;
    } else {
        v = SumaWlaczonychNiePustych({RtPodatek(r), RtOdliczenia(r, kdPod), RtOdliczenia(r, kdMal)});
        // The S type settles one person, so the other person's deductions are not subtracted.
        if (v) v = WartoscWlaczonegoNiePustego(RtPodatek(r)) - o1 - (r->GetSTypeFormul() ? Currency() : o2);
    }
    // Typed deductions may exceed the tax: 1000 less 700 and 500 gives -200, which becomes 0.
    if (v && *v < Currency()) v = Currency();
    UstawLubOproznij(this, v);
}

// This box is the part of the relief used this year. Its first child holds the full amount to
// deduct and the second the part carried forward, which finds this box through Parent(), so the
// nesting matters.
void TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36PIT37_OdliczeniaMieszkanioweOdPodatku = CreateObj<TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku>(
        this, QStringLiteral(
                  "Odliczenia od podatku wydatków mieszkaniowych - wykazane w części: kwota przypadająca "
                  "do odliczenia od podatku w roku podatkowym załącznika PIT/D"));
    PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych =
        CreateObj<TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych>(
            this, QStringLiteral("Ulgi mieszkaniowe do odliczenia w latach następnych"));
}

void TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul()) return;
    TPFKwotowe* m = PIT36PIT37_OdliczeniaMieszkanioweOdPodatku;
    if (!WlaczoneNiePuste(m)) {
        SetEmpty(true);
        return;
    }
    // The relief can use no more than the tax after deductions, so that box has to be calculated
    // first.
    TPFKwotowe* a = r->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach;
    // With a relief of 800 and a tax of 500 this box gets 500, and the remaining 300 goes to the
    // box for later years. When the relief fits, it is taken whole.
    if (WartoscWlaczonegoNiePustego(a) < m->GetValue()) {
        SetValue(WartoscWlaczonegoNiePustego(a));
        // The message is attached to the box with the full relief, and only while all errors are
        // being checked.
        if (GetIsCheckAllErrors())
            m->AddErr(errInfo,
                      Komunikat(TUserMsgWeight::Info, true,
                                QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.")),
                      {SkalaNumerPola(this), RtNumer(a)});
    } else {
        SetValue(m->GetValue());
    }
}

void TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The box works only as a child of this year's relief box; under another parent it does
    // nothing.
    auto* rok = dynamic_cast<TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat*>(Parent());
    if (!r || !rok || r->GetSTypeFormul() || !GlobalSettings()->Calculation()) return;
    TPFKwotowe* m = rok->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku;
    if (!WlaczoneNiePuste(m)) {
        SetEmpty(true);
        return;
    }
    // Needs this year's part already capped, otherwise the remainder would be wrong.
    const Currency d = m->GetValue() - WartoscWlaczonegoNiePustego(rok);
    // A relief used up completely leaves the box empty, not 0.
    UstawLubOproznij(this, d > Currency() ? std::optional<Currency>(d) : std::nullopt);
}

// The housing relief reads its limit through the first member without a null test, so both
// children must exist before any calculation.
void TPIT36_OdliczeniaOdPodatku::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_PodatekPoOdliczeniach =
        CreateObj<TPIT36PIT37_PodatekPoOdliczeniach>(this, QStringLiteral("Podatek po odliczeniach"));
    PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat =
        CreateObj<TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat>(
            this, QStringLiteral("Ulgi mieszkaniowe do odliczenia w roku podatkowym"));
}
