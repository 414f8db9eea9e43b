/*
 * Fills the boxes of a return that state how many annexes of each kind are attached, and words the
 * messages for counts that disagree. A list identifier leads both to a row of rules and to the
 * annex lists of the return, found through the box's own tree node. Calculation and message
 * building share these two lookups, so a new annex kind needs an entry in both. They count
 * differently, though: calculation may skip switched-off annexes, while the messages count
 * whatever is in the lists. Nothing is cached; lists are gathered again on each call.
 */
#include "calc/y2022/pit36-37/road_annex_counts.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <vector>

using Ex2022::Komunikat;

namespace road_annex_counts_cpp {

// The return kinds on which an annex kind is counted: PIT-36 including its S variant, PIT-36
// without it, or no restriction.
enum TWarunek { wPIT36, wPIT36BezS, wZawsze };

// One row of rules per annex kind. Rows are filled by position and end in three bools, so swapping
// or inserting a field shifts their meaning without a compile error.
struct TOpis {
    const char* Symbol;
    TWarunek Warunek;
    // When set, calculation counts enabled annexes in enabled lists only; otherwise it takes the
    // full count of each list.
    bool TylkoWlaczone;
    // Outside the condition the box is emptied (else left as it is).
    bool Oproznia;
    // The PIT-36 ending of the first differing-count text.
    bool KoniecPIT36;
};

TOpis Opis(TRaLista l) {
    switch (l) {
    case TRaLista::B:
        return {"PIT/B", wPIT36, false, true, false};
    case TRaLista::D:
        return {"PIT/D", wZawsze, false, false, false};
    case TRaLista::K2:
        return {"PIT-2K", wZawsze, false, false, false};
    case TRaLista::M:
        return {"PIT/M", wPIT36BezS, true, true, true};
    case TRaLista::O:
        return {"PIT/O", wZawsze, true, false, false};
    case TRaLista::ZG:
        return {"PIT/ZG", wPIT36, true, true, false};
    case TRaLista::MIT:
        return {"PIT/MIT", wPIT36, true, true, false};
    case TRaLista::Z:
        return {"PIT/Z", wPIT36, false, false, false};
    case TRaLista::BR:
        return {"PIT/BR", wPIT36, false, false, false};
    case TRaLista::DS:
        return {"PIT/DS", wPIT36BezS, false, false, true};
    case TRaLista::IP:
        return {"PIT/IP", wPIT36, false, false, false};
    case TRaLista::PM:
        return {"PIT/PM", wPIT36, false, false, false};
    case TRaLista::NZI:
        return {"PIT/NZI", wPIT36, false, false, false};
    case TRaLista::SSER:
        return {"SSE-R", wPIT36, false, false, false};
    case TRaLista::SE:
        return {"PIT/SE", wPIT36, false, false, false};
    case TRaLista::WZ:
        return {"PIT/WZ", wPIT36, false, true, false};
    }
    // Reached only by a value without a case: the symbol is empty and no return kind is excluded.
    return {"", wZawsze, false, false, false};
}

// Appends the taxpayer's list, then the spouse's. A missing pair, or a person whose node is not a
// data list, adds nothing, so callers can add up the result without testing for gaps.
void DodajPare(std::vector<TFormulDataList*>& v, TSkalaParaMalzonkow* p) {
    if (!p) return;
    for (TKogoDane k : {kdPod, kdMal})
        if (auto* l = dynamic_cast<TFormulDataList*>(p->OsobaPozycji(k))) v.push_back(l);
}

// Kinds kept per person give up to two lists, while PIT/D, PIT-2K and PIT/O have one list for the
// whole return.
std::vector<TFormulDataList*> Listy(TPITSkala* r, TRaLista l) {
    std::vector<TFormulDataList*> v;
    switch (l) {
    case TRaLista::B:
        DodajPare(v, r->RycoB);
        break;
    case TRaLista::D:
        v.push_back(r->RycoD);
        break;
    case TRaLista::K2:
        v.push_back(r->Ryco2K);
        break;
    case TRaLista::M:
        DodajPare(v, r->RycoM);
        break;
    case TRaLista::O:
        v.push_back(r->RycoO);
        break;
    case TRaLista::ZG:
        DodajPare(v, r->RycoZG);
        break;
    case TRaLista::MIT:
        DodajPare(v, r->RycoMIT);
        break;
    case TRaLista::Z:
        DodajPare(v, r->RycoZ);
        break;
    case TRaLista::BR:
        DodajPare(v, r->RycoBR);
        break;
    case TRaLista::DS:
        DodajPare(v, r->RycoDS);
        break;
    case TRaLista::IP:
        DodajPare(v, r->RycoIP);
        break;
    case TRaLista::PM:
        DodajPare(v, r->RycoPM);
        break;
    case TRaLista::NZI:
        DodajPare(v, r->RycoNZI);
        break;
    case TRaLista::SSER:
        DodajPare(v, r->SSERy);
        break;
    case TRaLista::SE:
        DodajPare(v, r->RycoSE);
        break;
    case TRaLista::WZ:
        DodajPare(v, r->RycoWZ);
        break;
    }
    // The single lists are pushed without a test, so null pointers are dropped here before Liczba
    // dereferences the entries.
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}

// Switched-off lists switch off their annexes.
int Liczba(const std::vector<TFormulDataList*>& pListy, bool pTylkoWlaczone) {
    // Example: one list is on with 3 annexes, 1 of them disabled, and the other is off with 2.
    // Counting only enabled ones gives 2 + 0 = 2, the full count 3 + 2 = 5.
    int n = 0;
    for (TFormulDataList* l : pListy)
        n += pTylkoWlaczone ? (l->GetEnabled() ? l->CountEnabled() : 0) : l->Count();
    return n;
}

bool Warunek(TPITSkala* r, TWarunek w) {
    switch (w) {
    case wPIT36:
        return r->CzyPIT36();
    case wPIT36BezS:
        return r->CzyPIT36() && !r->GetSTypeFormul();
    case wZawsze:
        return true;
    }
    return false;
}

// Builds a new error on each call. Any %1 must already be replaced in pTekst; the %s and %d marks
// stay in the text and their values travel in pArgs, in the same order.
TError* Blad(TErrorWeight pWaga, TUserMsgWeight pWagaKom, const QString& pTekst,
             const QVariantList& pArgs = {}) {
    return new TError(pWaga, Komunikat(pWagaKom, false, pTekst), pArgs);
}

// PIT/Z has its own wording because the permitted number depends on how the person settles: one,
// or two for spouses settling jointly. Returns null when there is nothing to say.
TError* KomunikatPITZ(TPITSkala* r, TRaLiczbaZalacznikow* pPole, int pLiczba) {
    if (!r->CzyPIT36()) return nullptr;
    const int v = pPole->GetValue();
    const bool s = r->GetSTypeFormul();
    // The S variant gets no suffix; on other returns the limit of one is qualified as applying
    // when the spouses do not settle together.
    const QString sufiks =
        s ? QString() : QStringLiteral(", jeśli podatnik nie rozlicza się razem z małżonkiem");
    if (pLiczba > 0) {
        // With 2 annexes and 2 in the box, the short text is used; with 2 annexes and 3 in the
        // box, the text also names the box and the 3.
        const bool jeden = s || RtIndywidualne(r) || RtSamotnie(r);
        if (jeden)
            return v == pLiczba
                       ? Blad(errLow, TUserMsgWeight::Low,
                              QStringLiteral("Można załączyć tylko jeden PIT/Z%s."), {sufiks})
                       : Blad(errLow, TUserMsgWeight::Low,
                              QStringLiteral("W poz. %s wpisano %d. Można załączyć tylko jeden PIT/Z%s."),
                              {SkalaNumerPola(pPole), v, sufiks});
        if (RtWspolne(r)) {
            const QString t =
                QStringLiteral("Można załączyć tylko dwa PIT/Z (po jednym dla podatnika i małżonka), "
                               "jeśli podatnik rozlicza się wspólnie z małżonkiem.");
            return v == pLiczba
                       ? Blad(errLow, TUserMsgWeight::Low, t)
                       : Blad(errLow, TUserMsgWeight::Low, QStringLiteral("W poz. %s wpisano %d. ") + t,
                              {SkalaNumerPola(pPole), v});
        }
        return nullptr;
    }
    // No PIT/Z in the lists: only a positive number in the box is reported, and with high weight.
    if (v > 0)
        return Blad(
            errHigh, TUserMsgWeight::High,
            QStringLiteral("Podano liczbę załączników PIT/Z, a faktycznie nie załączono do zestawu żadnego "
                           "załącznika PIT/Z."));
    return nullptr;
}

} // namespace road_annex_counts_cpp

using namespace road_annex_counts_cpp;

// Outside calculation mode the box keeps its value. Otherwise the rules row decides first whether
// this return kind uses the count at all, and only then are the annexes counted.
void TRaLiczbaZalacznikow::DoCalculate() {
    TABSLiczba::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The PIT/D and PIT-2K counts belong to the person aggregation.
    if (!r || !GlobalSettings()->Calculation() || FLista == TRaLista::D || FLista == TRaLista::K2) return;
    const TOpis o = Opis(FLista);
    if (!Warunek(r, o.Warunek)) {
        // Without the flag, a box whose condition fails keeps what it held, for example PIT/Z on a
        // PIT-37.
        if (o.Oproznia) SetEmpty(true);
        return;
    }
    // A count of zero is stored as an empty box, not as 0.
    const int n = Liczba(Listy(r, FLista), o.TylkoWlaczone);
    if (n > 0)
        SetValue(n);
    else
        SetEmpty(true);
}

// Picks the text for a count that disagrees with the annexes, or null for no message. PIT/Z, PIT/D
// and PIT-2K are handled before the general rule.
TError* TRaLiczbaZalacznikow::ValueNotEqualMessage() {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return nullptr;
    const TOpis o = Opis(FLista);
    // The full count is used here even for kinds whose calculation skips disabled annexes.
    const int n = Liczba(Listy(r, FLista), false);
    const int v = GetValue();
    if (FLista == TRaLista::Z) return KomunikatPITZ(r, this, n);
    if (FLista == TRaLista::D || FLista == TRaLista::K2) {
        const QString sym = QString::fromLatin1(o.Symbol);
        if (n == 0)
            return v > 0 ? Blad(errMid, TUserMsgWeight::Mid,
                                QStringLiteral(
                                    "Podano liczbę załączników %1, a faktycznie nie dołączono do zestawu "
                                    "załącznika %1.")
                                    .arg(sym))
                         : nullptr;
        // With an annex present, 0 or 1 in the box passes without a message, and 2 or more is
        // reported as different from 1.
        return v >= 2 ? Blad(errMid, TUserMsgWeight::Mid,
                             QStringLiteral("Liczba załączników %1 w poz. %s jest różna od 1.").arg(sym),
                             {SkalaNumerPola(this)})
                      : nullptr;
    }
    // On a return kind that does not use this annex, no message is built, whatever the box holds.
    if (!Warunek(r, o.Warunek)) return nullptr;
    const QString sym = QString::fromLatin1(o.Symbol);
    if (n > 0)
        return Blad(errHigh, TUserMsgWeight::High,
                    QStringLiteral(
                        "Podano liczbę załączników niezgodną z ilością faktycznie załączonych %1 do tego %2")
                        .arg(sym, o.KoniecPIT36 ? QStringLiteral("PIT-36.") : QStringLiteral("zeznania.")));
    if (v > 0)
        return Blad(
            errHigh, TUserMsgWeight::High,
            QStringLiteral("Podano liczbę załączników %1, a faktycznie nie dołączono do zestawu żadnego "
                           "załącznika %1.")
                .arg(sym));
    return nullptr;
}

// Adds checks to the PIT-2K box only, tying it to the PIT/D count and to the loan interest
// deduction; other kinds get just the base checks.
void TRaLiczbaZalacznikow::DoCheckErrors() {
    TABSLiczba::DoCheckErrors();
    if (FLista != TRaLista::K2) return;
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    TABSLiczba* d = r->PIT36PIT37_IloscPITD;
    const bool dWypelnione = WlaczoneNiePuste(d);
    // This message appears only in a check of all errors; the hint further down does not depend on
    // that.
    if (GetIsCheckAllErrors() && !dWypelnione && WlaczoneNiePuste(this))
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral(
                             "Nie podano liczby załączników PIT/D, a podano liczbę załączników PIT-2K.")));
    // The hint needs a filled PIT/D count and an existing but empty PIT-2K list. The pointer tests
    // must come before the calls and the lambda that use them.
    if (!dWypelnione || !r->Ryco2K || r->Ryco2K->Count() > 0 || !r->OdliczeniaOdDochoduMalzonkow) return;
    // True when the given person has a deductions node whose loan interest box is enabled and
    // filled.
    auto odsetki = [r](TKogoDane p) {
        TOdliczeniaOdDochoduOsoby* o = r->OdliczeniaOdDochoduMalzonkow->GetDochody(p);
        return o && WlaczoneNiePuste(o->PIT36PIT37_OdsetkiOdKredytu);
    };
    const bool wspolne = r->CzyPIT36() && RtWspolne(r);
    if (odsetki(kdPod) || (wspolne && odsetki(kdMal)))
        AddErr(errInfo,
               Komunikat(TUserMsgWeight::Info, false,
                         QStringLiteral(
                             "Jeśli odliczenie wydatków na spłatę odsetek od kredytu (pożyczki) wystąpiło "
                             "pierwszy raz, to do zeznania należy dołączyć informację PIT-2K i w poz. %s "
                             "należy wpisać 1.")),
               {SkalaNumerPola(this)});
}
