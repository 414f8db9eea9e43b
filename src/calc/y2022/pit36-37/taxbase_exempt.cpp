// The exempt revenue per source and relief: totals, parts, domestic rows from the aggregation, foreign
// parts from PIT/ZG and business parts from PIT/B.

#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/income_info_rows.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace taxbase_exempt_cpp {

// A node without a form gives false, the same answer as a form that is not of the S type. A caller
// that goes on to use the form therefore has to test the pointer itself, as DoCalculate of the
// totals does with z.
bool Pit36S(const TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->GetSTypeFormul();
}

// True needs a form that is a PIT-36 and not of the S type; a missing form gives false. Code
// behind this test can use the form without a further null check, and the business foreign part
// relies on that.
bool ZwyklyPit36(const TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->CzyPIT36() && !z->GetSTypeFormul();
}

// An unassigned amount becomes an invalid QVariant instead of 0, so whoever receives it can still
// tell no amount from an amount of 0.
QVariant Wariant(const std::optional<Currency>& v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

// The way back loses that distinction: a variant without a convertible amount comes out as 0. It
// is used where empty and 0 are to count the same, in the comparison of remembered own parts and
// as the start of the own part's reckoning.
Currency ZeroDlaPustego(const QVariant& v) {
    return TPFKwotowe::VariantToCurrency(v).value_or(Currency());
}

// The word is in the genitive because the messages put it straight after the name of the annex, as
// in "PIT/B podatnika". Whoever is not the taxpayer on the form is called the spouse.
QString SlowoOsoby(TFormNode* pPole) {
    return PodatnikOnFormWezla(pPole) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// The person's PIT/B annexes of the return, in list order.
QList<TFormNode*> ZalacznikiB(TFormNode* pPole) {
    QList<TFormNode*> l;
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    // The person comes from the box, so a spouse's box collects the spouse's annexes. Without a
    // form, or when z->RycoB is null, b is null; the loop condition then fails at once and the
    // list stays empty.
    TPIT36_RycoB* b = z && z->RycoB ? z->RycoB->RycoBOsoby(pPole->GetKogoPole()) : nullptr;
    for (int i = 0; b && i < b->Count(); ++i)
        if (TFormNode* f = b->GetItem(i)) l << f;
    return l;
}

// A part that keeps a value of its own over its domestic and foreign parts (as the sum step keeps it), or
// is locked over them: its value does not follow the rows of its domestic part.
bool WlasnaWartoscCzesci(TKwota2Nieujemna* pCzesc) {
    // An empty part drops out first, whatever its locks say, because it has no value to keep. For
    // a filled one any single condition is enough: last updated from outside, locked for
    // calculation, or under the short lock.
    return NiePuste(pCzesc) &&
           (pCzesc->GetLastUpdateBy() == lubExternal || pCzesc->GetCalcLock() || pCzesc->ShortLock());
}

// Adds a domestic part's rows to the own part's reckoning: rows the value follows cancel out of the constant,
// the others stay with the output they come from, so the aggregation can move them with the limit.
void DodajWiersze(ISumWithoutDescription::TCzescWlasna& pCzesc, Currency& pWlasna, TKwota2Nieujemna* pKraj,
                  bool pNiesledzone) {
    // The row sum comes off the plain own amount in both cases; what differs is the record for the
    // aggregation. With both starting at 100 and a row of 60, pWlasna drops to 40. A followed row
    // lowers Stala to 40 too, while one that is not followed leaves Stala at 100 and adds its
    // output to Wyniki.
    const Currency w = InfoSumaWierszyZInformacji(pKraj);
    pWlasna -= w;
    // A business domestic part is not a TPrzychodZwolnionyKraj, so the cast gives null and its
    // rows come off the constant. The same happens when WynikWiersza returns an empty name, since
    // without an output there is nothing to tie the row to.
    auto* k = dynamic_cast<TPrzychodZwolnionyKraj*>(pKraj);
    const QString wynik = pNiesledzone && k ? k->WynikWiersza() : QString();
    if (wynik.isEmpty())
        pCzesc.Stala -= w;
    else
        pCzesc.Wyniki << wynik;
}

} // namespace taxbase_exempt_cpp

// pPamiec and pPamiecCzesci are the caller's own members, changed in place. Either both are
// written or neither, so the amount and its breakdown come from the same calculation.
bool UstawSumWithoutDescription(TPoleFormularza* pRazem, QVariant& pPamiec,
                                ISumWithoutDescription::TCzescWlasna& pPamiecCzesci, const QVariant& pNowa,
                                const ISumWithoutDescription::TCzescWlasna& pNowaCzesc) {
    using namespace taxbase_exempt_cpp;
    // A typed total below the rows its parts take from information forms holds no exempt amount of its
    // own: a negative part would raise the shared limit by the very rows the limit yields, and the limit
    // would then chase its own results.
    const QVariant nowa =
        pNowa.isValid() && ZeroDlaPustego(pNowa) < Currency() ? QVariant::fromValue(Currency()) : pNowa;
    // Empty counts as 0 here, so a first calculation that finds 0 with a default breakdown leaves
    // the memory unassigned and asks for nothing. This test also lets the totals and the
    // aggregation settle: a total that comes out unchanged does not ask for the limit to be shared
    // again.
    if (ZeroDlaPustego(nowa) == ZeroDlaPustego(pPamiec) && pNowaCzesc == pPamiecCzesci) return false;
    // The cut at 0 covers the plain amount alone. A typed total of 50 over rows of 80 arrives as
    // -30 and is stored as 0, while the breakdown is compared and stored just as it was passed in.
    pPamiec = nowa;
    pPamiecCzesci = pNowaCzesc;
    // Both memories are written before this call, because the new sharing works from the
    // remembered own part. Called earlier, it would divide the limit by the old one. The
    // aggregation is that of the person the box belongs to.
    InfoPrzeliczUlgi(InfoAgregat(pRazem, pRazem->GetKogoPole()));
    return true;
}

// The base step runs first and the check against the domestic and foreign part follows. On a form
// of the S type the check is left out, and the part keeps what the base step left in it.
void TPrzychodZwolnionyCzesc::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (taxbase_exempt_cpp::Pit36S(this)) return;
    // FKraj and FZagr are null until PolaczCzesc has run for this part. The InitializeChilds
    // methods of the totals run it for each relief part they create, so the pair is in place once
    // the total is built.
    KontrolaSumyPrzychoduZwolnionego(KontekstowyFormularzWezla(this), FKraj, FZagr, this);
}

// Calls the TKwota2Nieujemna step directly and passes over that of TPrzychodZwolnionyCzesc. The
// parent tests just for the S type, so going through it would run the check on other forms as
// well, and twice on an ordinary PIT-36.
void TPrzychodZwolnionyCzescDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!taxbase_exempt_cpp::ZwyklyPit36(this)) return;
    KontrolaSumyPrzychoduZwolnionego(KontekstowyFormularzWezla(this), FKraj, FZagr, this);
}

// The default row label. The maternity benefit parts replace it, because theirs names PIT-11A
// beside PIT-11.
QString TPrzychodZwolnionyKraj::OpisWiersza() const {
    return kDaneZPIT11;
}

// Asks the same gate as DoCalculate, so no output is named while the gate keeps the row out. The
// empty string makes DodajWiersze take the rows off the constant instead.
QString TPrzychodZwolnionyKraj::WynikWiersza() {
    return InfoBramka(this, true) ? PoleUlgi() : QString();
}

void TPrzychodZwolnionyKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // A false answer ends the calculation here, before the gate is asked and before a row is
    // added.
    if (!InfoPoczatekWierszy(this)) return;
    // A closed gate gives null, and the part then gets no calculated row. The output's name picks
    // the amount, which lets one method serve the different sources and reliefs while the
    // subclasses supply the name.
    if (ICalcPodatnik* p = InfoBramka(this, true))
        InfoWiersz(this, InfoWartosc(InfoKwotaUlgi(p, PoleUlgi())), OpisWiersza());
}

void TPrzychodZwolnionyZagr::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    // The boxes are chosen by the class name from KlasaZG and by the person of this box. An
    // unassigned sum goes on as an empty variant and not as 0. The form type is not tested here,
    // just that there is a form.
    KontrolaCzesciZagrPrzychoduZwolnionego(
        z, this, taxbase_exempt_cpp::Wariant(DochodySumaZG(z, GetKogoPole(), KlasaZG())));
}

// Adds up one person's exempt business revenue for one relief. Every PIT/B annex can give an
// amount from the own activity section and one from each partnership section.
void TPrzychodZwolnionyKrajDG::DoCalculate() {
    using namespace taxbase_exempt_cpp;
    TKwota2Nieujemna::DoCalculate();
    if (!ZwyklyPit36(this)) return;
    // Set after the form test, so on other forms this method does not turn the box into a result
    // field.
    SetIsResultField(true);
    const QList<TFormNode*> zalaczniki = ZalacznikiB(this);
    if (zalaczniki.isEmpty()) {
        // Without annexes the box is emptied, not set to 0. ValueNotEqualMessage makes the same
        // split and in this case asks the user to attach the annex.
        SetEmpty(true);
        return;
    }
    // The class names of the PIT/B boxes end in the number of the point, so 152 leads to
    // TPITB_ppKrajPrzychDGArt21Ust1Pkt152 and to the partnership name with the same ending. They
    // are looked up as text, so a renamed box class would not cause a compile error here.
    const QString n = QString::number(Punkt());
    const QString dg = QStringLiteral("TPITB_ppKrajPrzychDGArt21Ust1Pkt") + n;
    const QString spolka = QStringLiteral("TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt") + n;
    // Starts unassigned rather than at 0, which keeps "nothing added" apart from amounts that add
    // up to 0. The last step needs the difference to choose between setting and emptying the box.
    std::optional<Currency> s;
    for (TFormNode* b : zalaczniki) {
        InfoDodaj(
            s, DochodyZnajdzKwote(
                   DochodyZnajdzKlase(b, QStringLiteral("TPITB_DaneDotyczaceDzialalnosciGospodarczej")), dg));
        // Both partnership sections share their class.
        for (int i = 0; i < b->ChildCount(); ++i) {
            // The direct children are scanned because both sections have to be reached. A lookup
            // by class, as used above for the own activity, returns a single node and would leave
            // out the amount of the other section.
            TFormNode* c = b->GetChilds(i);
            if (JestKlasy(c, QStringLiteral("TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce")))
                InfoDodaj(s, DochodyZnajdzKwote(c, spolka));
        }
    }
    UstawLubOproznij(this, s);
}

// Picks the text by whether the person has PIT/B annexes: with them the user is told to enter the
// amount there, without them to attach the annex and fill it in. Off an ordinary PIT-36 the result
// is nullptr, matching DoCalculate, which does not fill the box there. The new TError goes to the
// caller and no pointer to it is kept.
TError* TPrzychodZwolnionyKrajDG::ValueNotEqualMessage() {
    using namespace taxbase_exempt_cpp;
    if (!ZwyklyPit36(this)) return nullptr;
    const QString w = SlowoOsoby(this);
    if (!ZalacznikiB(this).isEmpty())
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                                     "PIT/B %s. Proszę wpisać kwotę przychodu w załączniku(-ach) PIT/B %s w "
                                     "części \"Przychody zwolnione\".")),
            {SkalaNumerPola(this), w, w});
    // The list fills the %s marks in the order of the text. This sentence opens with the missing
    // annex, so the person comes first and the box number second; in the text above the box number
    // leads.
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Nie załączono załącznika(-ów) PIT/B %s. Do poz. %s zostanie przeniesiona "
                                 "kwota z załącznika(-ów) PIT/B %s z części \"Przychody zwolnione\" - proszę "
                                 "załączyć PIT/B %s i wypełnić odpowiednie pozycje.")),
        {w, SkalaNumerPola(this), w, w});
}

// The same pattern as the domestic part, but one helper call gives the whole sum, since a PIT/ZG
// amount sits in one box class per relief and needs no walk through sections.
void TPrzychodZwolnionyZagrDG::DoCalculate() {
    using namespace taxbase_exempt_cpp;
    TKwota2Nieujemna::DoCalculate();
    if (!ZwyklyPit36(this)) return;
    SetIsResultField(true);
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // The person's annexes are tested first, so a box without any is emptied and no sum is asked
    // for. z needs no null check, because ZwyklyPit36 has already failed for a missing form.
    if (DochodyZalacznikiZG(z, GetKogoPole()).isEmpty())
        SetEmpty(true);
    else
        UstawLubOproznij(this, DochodySumaZG(z, GetKogoPole(), KlasaZG()));
}

// Splits on the person's PIT/ZG annexes, by the same test that DoCalculate uses to empty the box,
// so the text and the calculated state go together.
TError* TPrzychodZwolnionyZagrDG::ValueNotEqualMessage() {
    using namespace taxbase_exempt_cpp;
    if (!ZwyklyPit36(this)) return nullptr;
    const QString w = SlowoOsoby(this);
    if (!DochodyZalacznikiZG(KontekstowyFormularzWezla(this), GetKogoPole()).isEmpty())
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                                     "PIT/ZG %s. Proszę wpisać kwotę przychodu w załączniku(-ach) PIT/B %s w "
                                     "części \"Przychody zwolnione\".")),
            {SkalaNumerPola(this), w, w});
    // Five marks: the box number is the second and the person fills the other four, as the text
    // names PIT/ZG three times and PIT/B once. A change of wording has to keep this list in step.
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie przeniesiona "
                                 "kwota z załącznika(-ów) PIT/ZG %s z części \"Przychody zwolnione\" - "
                                 "proszę załączyć PIT/ZG %s oraz na PIT/B %s wypełnić odpowiednie pozycje.")),
        {w, SkalaNumerPola(this), w, w, w});
}

// Links a relief part to the pair it is checked against. All three are created as children of the
// total, so the part cannot find the pair among its own children. A null pCzesc or one of another
// class fails the cast and is left alone.
void TTbPrzychodZwolniony::PolaczCzesc(TKwota2Nieujemna* pCzesc, TKwota2Nieujemna* pKraj,
                                       TKwota2Nieujemna* pZagr) {
    if (auto* c = dynamic_cast<TPrzychodZwolnionyCzesc*>(pCzesc)) {
        c->FKraj = pKraj;
        c->FZagr = pZagr;
    }
}

// Works in two steps: the total is summed from its relief parts, and then the share of that value
// not covered by rows from information forms is reckoned. The order counts, because the second
// step starts from the value the first has just set.
void TTbPrzychodZwolniony::DoCalculate() {
    using namespace taxbase_exempt_cpp;
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // z is tested first because later conditions use it. When one of these tests stops the
    // calculation, the remembered own part stays as it was: it is neither cleared nor passed on.
    if (!z || !GlobalSettings()->Calculation() || Pit36S(this) || !z->WarunekWypelnianiaMalzonka(this) ||
        (TylkoPIT36() && !z->CzyPIT36()))
        return;
    // A lock keeps the value from the sum, not the own part from its reckoning: a part kept from an earlier
    // state would be one the settlement opened anew never has.
    if (!GetCalcLock() && !ShortLock()) DochodyUstawSume(this, {Pkt148, Pkt152, Pkt153, Pkt154});
    // When the store rule holds for the total, the rows of all its domestic parts are treated as
    // not followed, and the state of the single relief parts is no longer asked.
    const bool wlasnaWartosc = StoreRuleHolds();
    // Both reckonings start from the current value, an empty one as 0. Take a total of 100 with
    // domestic rows of 30 and 20, the second under a typed relief part: wlasna ends at 50, Stala
    // at 70, and Wyniki names the output behind the 20.
    TCzescWlasna czesc{ZeroDlaPustego(GetAsVariant()), {}};
    Currency wlasna = czesc.Stala;
    // Each relief part is paired with its domestic part alone. Foreign amounts come from PIT/ZG
    // and not from information forms, so they stay in the own part. Where a relief does not exist
    // both pointers are null, and the test of k skips the pair.
    const std::pair<TKwota2Nieujemna*, TKwota2Nieujemna*> czesci[] = {
        {Pkt148, Pkt148Kraj}, {Pkt152, Pkt152Kraj}, {Pkt153, Pkt153Kraj}, {Pkt154, Pkt154Kraj}};
    for (const auto& [c, k] : czesci)
        if (k) DodajWiersze(czesc, wlasna, k, wlasnaWartosc || (c && WlasnaWartoscCzesci(c)));
    // Called at every calculation that gets this far; the function itself finds out whether
    // anything changed, so an unchanged total causes no new sharing of the limit.
    UstawSumWithoutDescription(this, SumWithoutDescription, CzescWlasna, QVariant::fromValue(wlasna), czesc);
}

// The memory is cleared before the children are created, so a box that is built again counts as
// not yet calculated and does not hand on an own part from its earlier state.
void TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    SumWithoutDescription = QVariant();
    CzescWlasna = {};
    // This box is a total and its own pkt 148 part at once. Its domestic and foreign part hang
    // directly on it, and no PolaczCzesc is needed because DoCalculate passes both to the check
    // itself.
    PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj =
        CreateObj<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj>(
            this, QStringLiteral("Przychody krajowe z praktyk absolwenckich i staży uczniowskich"), true);
    PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznZagr =
        CreateObj<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznZagr>(
            this, QStringLiteral("Przychody zagraniczne z praktyk absolwenckich i staży uczniowskich"), true);
}

// Where the other totals sum their relief parts, this one checks its own value against its
// domestic and foreign part. The own part is then reckoned with a single domestic row source.
void TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn::DoCalculate() {
    using namespace taxbase_exempt_cpp;
    TKwota2Nieujemna::DoCalculate();
    if (!GlobalSettings()->Calculation() || Pit36S(this)) return;
    // As the other totals: the locks keep the value, the own part is reckoned all the same.
    if (!GetCalcLock() && !ShortLock())
        KontrolaSumyPrzychoduZwolnionego(KontekstowyFormularzWezla(this),
                                         PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj,
                                         PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznZagr, this);
    // Read after the check, so a value the check has set is the one used. With a value of 100 and
    // a domestic row of 70 wlasna is 30; Stala is 30 too if the value follows the row, otherwise
    // 100 with the output named in Wyniki.
    TCzescWlasna czesc{ZeroDlaPustego(GetAsVariant()), {}};
    Currency wlasna = czesc.Stala;
    // The box stands for both levels, so the rule asked of a total and the state asked of a relief
    // part are both read from this.
    DodajWiersze(czesc, wlasna, PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj,
                 StoreRuleHolds() || WlasnaWartoscCzesci(this));
    UstawSumWithoutDescription(this, SumWithoutDescription, CzescWlasna, QVariant::fromValue(wlasna), czesc);
}

// Creates the four relief parts and then, relief by relief, the domestic part, the foreign part
// and the link. PolaczCzesc copies the pointers as they are at that moment, so it has to follow
// the creation of its three boxes; moved up, it would store null.
void TPIT36PIT37_PrzychZwolnOdPodatStosPrac::InitializeChilds() {
    TTbPrzychodZwolniony::InitializeChilds();
    Pkt148 = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPrac>(QStringLiteral(
        "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy "
        "objęte zwolnieniem w ramach ulgi dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    Pkt152 = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPrac>(QStringLiteral(
        "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy "
        "objęte zwolnieniem w ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt153 = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPrac>(QStringLiteral(
        "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy "
        "objęte zwolnieniem w ramach ulgi dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt154 = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPrac>(
        QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego "
                       "stosunku pracy objęte zwolnieniem w ramach ulgi dla pracujących seniorów, o której "
                       "mowa w art. 21 ust. 1 pkt 154 ustawy"));
    // The template argument decides which aggregation output a domestic part reads and which
    // PIT/ZG box a foreign part sums; the caption has no part in it. A class of another relief
    // would compile here too, as the members are plain TKwota2Nieujemna pointers.
    Pkt148Kraj = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracKraj>(QStringLiteral(
        "Przychody krajowe ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku "
        "pracy objęte zwolnieniem w ramach ulgi dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    Pkt148Zagr = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracZagr>(
        QStringLiteral("Przychody zagraniczne ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                       "spółdzielczego stosunku pracy objęte zwolnieniem w ramach ulgi dla młodych, o której "
                       "mowa w art. 21 ust. 1 pkt 148 ustawy"));
    PolaczCzesc(Pkt148, Pkt148Kraj, Pkt148Zagr);
    Pkt152Kraj = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPracKraj>(QStringLiteral(
        "Przychody krajowe ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku "
        "pracy objęte zwolnieniem w ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt152Zagr = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPracZagr>(
        QStringLiteral("Przychody zagraniczne ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                       "spółdzielczego stosunku pracy objęte zwolnieniem w ramach ulgi na powrót, o której "
                       "mowa w art. 21 ust. 1 pkt 152 ustawy"));
    PolaczCzesc(Pkt152, Pkt152Kraj, Pkt152Zagr);
    Pkt153Kraj = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracKraj>(
        QStringLiteral("Przychody krajowe ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                       "spółdzielczego stosunku pracy objęte zwolnieniem w ramach ulgi dla rodzin 4+, o "
                       "której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt153Zagr = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracZagr>(
        QStringLiteral("Przychody zagraniczne ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                       "spółdzielczego stosunku pracy objęte zwolnieniem w ramach ulgi dla rodzin 4+, o "
                       "której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    PolaczCzesc(Pkt153, Pkt153Kraj, Pkt153Zagr);
    Pkt154Kraj = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPracKraj>(
        QStringLiteral("Przychody krajowe ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                       "spółdzielczego stosunku pracy objęte zwolnieniem w ramach ulgi dla pracujących "
                       "seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    Pkt154Zagr = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPracZagr>(
        QStringLiteral("Przychody zagraniczne ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                       "spółdzielczego stosunku pracy objęte zwolnieniem w ramach ulgi dla pracujących "
                       "seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    PolaczCzesc(Pkt154, Pkt154Kraj, Pkt154Zagr);
}

// The same twelve boxes in the same order for mandate contracts. What differs is the classes, and
// through them the output names and PIT/ZG boxes, so captions and classes have to be changed
// together.
void TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8::InitializeChilds() {
    TTbPrzychodZwolniony::InitializeChilds();
    Pkt148 = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatUmZlecArt13Pkt8>(
        QStringLiteral("Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem "
                       "w ramach ulgi dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    Pkt152 = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatUmZlecArt13Pkt8>(
        QStringLiteral("Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem "
                       "w ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt153 = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8>(
        QStringLiteral("Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem "
                       "w ramach ulgi dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt154 = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatUmZlecArt13Pkt8>(QStringLiteral(
        "Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w ramach ulgi "
        "dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    Pkt148Kraj = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj>(QStringLiteral(
        "Przychody krajowe z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w "
        "ramach ulgi dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    Pkt148Zagr = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr>(QStringLiteral(
        "Przychody zagraniczne z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w "
        "ramach ulgi dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    // The order of the arguments counts: domestic second, foreign third. Both have the same type,
    // so the compiler would not notice a swap.
    PolaczCzesc(Pkt148, Pkt148Kraj, Pkt148Zagr);
    Pkt152Kraj = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj>(
        QStringLiteral("Przychody krajowe z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte "
                       "zwolnieniem w ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt152Zagr = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr>(
        QStringLiteral("Przychody zagraniczne z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte "
                       "zwolnieniem w ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    PolaczCzesc(Pkt152, Pkt152Kraj, Pkt152Zagr);
    Pkt153Kraj = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj>(QStringLiteral(
        "Przychody krajowe z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w "
        "ramach ulgi dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt153Zagr = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr>(QStringLiteral(
        "Przychody zagraniczne z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w "
        "ramach ulgi dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    PolaczCzesc(Pkt153, Pkt153Kraj, Pkt153Zagr);
    Pkt154Kraj = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj>(QStringLiteral(
        "Przychody krajowe z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w "
        "ramach ulgi dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    Pkt154Zagr = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr>(QStringLiteral(
        "Przychody zagraniczne z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy, objęte zwolnieniem w "
        "ramach ulgi dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    PolaczCzesc(Pkt154, Pkt154Kraj, Pkt154Zagr);
}

// Maternity benefit has all four reliefs as well. Its domestic classes also bring their own row
// label, which the employment and mandate contract parts leave at the default.
void TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn::InitializeChilds() {
    TTbPrzychodZwolniony::InitializeChilds();
    Pkt148 = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatZZasilkuMacierzyn>(
        QStringLiteral("Przychody z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla młodych, o "
                       "której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    Pkt152 = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatZZasilkuMacierzyn>(
        QStringLiteral("Przychody z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi na powrót, o "
                       "której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt153 = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatZZasilkuMacierzyn>(
        QStringLiteral("Przychody z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla rodzin 4+, "
                       "o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt154 = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzyn>(
        QStringLiteral("Przychody z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla pracujących "
                       "seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    Pkt148Kraj = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatZZasilkuMacierzynKraj>(
        QStringLiteral("Przychody krajowe z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla "
                       "młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    Pkt148Zagr = UtworzCzesc<TPIT36PIT37_ppPkt148PrzychZwolnOdPodatZZasilkuMacierzynZagr>(
        QStringLiteral("Przychody zagraniczne z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla "
                       "młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy"));
    PolaczCzesc(Pkt148, Pkt148Kraj, Pkt148Zagr);
    Pkt152Kraj = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatZZasilkuMacierzynKraj>(
        QStringLiteral("Przychody krajowe z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi na "
                       "powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt152Zagr = UtworzCzesc<TPIT36PIT37_ppPkt152PrzychZwolnOdPodatZZasilkuMacierzynZagr>(
        QStringLiteral("Przychody zagraniczne z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi na "
                       "powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    PolaczCzesc(Pkt152, Pkt152Kraj, Pkt152Zagr);
    Pkt153Kraj = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatZZasilkuMacierzynKraj>(
        QStringLiteral("Przychody krajowe z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla "
                       "rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt153Zagr = UtworzCzesc<TPIT36PIT37_ppPkt153PrzychZwolnOdPodatZZasilkuMacierzynZagr>(
        QStringLiteral("Przychody zagraniczne z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla "
                       "rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    PolaczCzesc(Pkt153, Pkt153Kraj, Pkt153Zagr);
    Pkt154Kraj = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzynKraj>(
        QStringLiteral("Przychody krajowe z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla "
                       "pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    Pkt154Zagr = UtworzCzesc<TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzynZagr>(
        QStringLiteral("Przychody zagraniczne z zasiłku macierzyńskiego objęte zwolnieniem w ramach ulgi dla "
                       "pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    PolaczCzesc(Pkt154, Pkt154Kraj, Pkt154Zagr);
}

// Nine boxes instead of twelve: nothing is created for pkt 148, so its three pointers stay null.
// The sum step gets that null in its list, and the reckoning of the own part passes over the pair.
void TPIT36_PrzychZwolnOdPodatZPDG::InitializeChilds() {
    TTbPrzychodZwolniony::InitializeChilds();
    Pkt152 = UtworzCzesc<TPIT36_ppPkt152PrzychZwolnOdPodatZPDG>(
        QStringLiteral("Przychody z pozarolniczej działalności gospodarczej objęte zwolnieniem w ramach ulgi "
                       "na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt153 = UtworzCzesc<TPIT36_ppPkt153PrzychZwolnOdPodatZPDG>(
        QStringLiteral("Przychody z pozarolniczej działalności gospodarczej objęte zwolnieniem w ramach ulgi "
                       "dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt154 = UtworzCzesc<TPIT36_ppPkt154PrzychZwolnOdPodatZPDG>(
        QStringLiteral("Przychody z pozarolniczej działalności gospodarczej objęte zwolnieniem w ramach ulgi "
                       "dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    // The business domestic parts read PIT/B and have no WynikWiersza, so the reckoning of this
    // total names no output in Wyniki; rows found there come off the constant.
    Pkt152Kraj = UtworzCzesc<TPIT36_ppPkt152PrzychZwolnOdPodatZPDGKraj>(
        QStringLiteral("Przychody krajowe z pozarolniczej działalności gospodarczej objęte zwolnieniem w "
                       "ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    Pkt152Zagr = UtworzCzesc<TPIT36_ppPkt152PrzychZwolnOdPodatZPDGZagr>(
        QStringLiteral("Przychody zagraniczne z pozarolniczej działalności gospodarczej objęte zwolnieniem w "
                       "ramach ulgi na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    // PolaczCzesc accepts the business parts because TPrzychodZwolnionyCzescDG derives from
    // TPrzychodZwolnionyCzesc and inherits its two pointers.
    PolaczCzesc(Pkt152, Pkt152Kraj, Pkt152Zagr);
    Pkt153Kraj = UtworzCzesc<TPIT36_ppPkt153PrzychZwolnOdPodatZPDGKraj>(
        QStringLiteral("Przychody krajowe z pozarolniczej działalności gospodarczej objęte zwolnieniem w "
                       "ramach ulgi dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    Pkt153Zagr = UtworzCzesc<TPIT36_ppPkt153PrzychZwolnOdPodatZPDGZagr>(
        QStringLiteral("Przychody zagraniczne z pozarolniczej działalności gospodarczej objęte zwolnieniem w "
                       "ramach ulgi dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    PolaczCzesc(Pkt153, Pkt153Kraj, Pkt153Zagr);
    Pkt154Kraj = UtworzCzesc<TPIT36_ppPkt154PrzychZwolnOdPodatZPDGKraj>(QStringLiteral(
        "Przychody krajowe z pozarolniczej działalności gospodarczej objęte zwolnieniem w ramach ulgi dla "
        "pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    Pkt154Zagr = UtworzCzesc<TPIT36_ppPkt154PrzychZwolnOdPodatZPDGZagr>(QStringLiteral(
        "Przychody zagraniczne z pozarolniczej działalności gospodarczej objęte zwolnieniem w ramach ulgi "
        "dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    PolaczCzesc(Pkt154, Pkt154Kraj, Pkt154Zagr);
}
