// The PIT/SE annex: its tree, the income and loss of part C, the capped exempt income of part D, the
// totals of boxes 36 and 42, and the checks.

#include "calc/y2022/annexes/pitse.h"

#include "calc/framework/form_registry.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"

#include <optional>

using Ex2022::Komunikat;

using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;
using Ex2022::UPITClasses::TIdDaneDoStopk;

namespace pitse_cpp {

// Keeps "nothing was filled" apart from a sum of zero. Empty boxes leave s unset; the first filled
// box starts it from zero. Two empty boxes give no value, an empty box and 0 give 0, and 100 with
// 50 gives 150.
void SeDodaj(std::optional<Currency>& s, TPFKwotowe* p) {
    if (NiePuste(p)) s = s.value_or(Currency()) + p->GetValue();
}
// Climbs from a box or section to the annex that contains it; the calculations below use it to
// reach the neighbouring annexes.
TPITSE* SeZal(const TFormNode* p) {
    return p->GetContextClass<TPITSE>();
}
// Collects the annexes that share a list with z, in list order. The totals, the cap of box 33 and
// the checks across annexes all go through it.
QList<TPITSE*> SeLista(TPITSE* z) {
    QList<TPITSE*> w;
    TFormulDataList* l = z ? z->ListaWlasna() : nullptr;
    // A null annex or one outside a list gives an empty result, not a list holding just z, so sums
    // over it stay unset.
    if (!l) return w;
    for (int i = 0, n = l->Count(); i < n; ++i)
        if (auto* a = dynamic_cast<TPITSE*>(l->GetItem(i))) w << a;
    return w;
}
// A box of a section is required when it is empty and another box of the section is filled.
bool SeWymagane(TPoleFormularza* p, const QList<TPoleFormularza*>& pSekcja) {
    if (NiePuste(p)) return false;
    for (TPoleFormularza* q : pSekcja)
        if (q != p && NiePuste(q)) return true;
    // A wholly empty section ends here, so an unused row requires nothing.
    return false;
}
// Puts the finding on the empty box itself, and only in a full check, so callers need no mode test
// of their own.
void SeBrak(TPoleFormularza* p, const QList<TPoleFormularza*>& pSekcja, const QString& pTekst) {
    if (p->GetIsCheckAllErrors() && SeWymagane(p, pSekcja)) p->AddErr(errLow, Komunikat(pTekst));
}
// A filled box is not required by SeWymagane, so the condition comes down to a filled box that
// fails CheckNIP. Unlike SeBrak it works in either check mode; an empty NIP is left to SeBrak.
void SeNIP(TPFTekst* p, const QList<TPoleFormularza*>& pSekcja) {
    if (!SeWymagane(p, pSekcja) && NiePuste(p) && !CheckNIP(p->GetValue()))
        p->AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
}

// S1: the part-D income of every annex; S2: boxes 23 and 28 of every annex.
struct TSeSumy {
    // An unset sum means that no box behind it was filled, which lets the total box be emptied
    // rather than show 0.
    std::optional<Currency> S1, S2;
    // Unset sums count as 0 here. With S1 at 100 and S2 unset the answer is true; equal sums give
    // false, so reaching the limit exactly is allowed.
    bool Wieksza() const { return S1.value_or(Currency()) > S2.value_or(Currency()); }
};
// Adds up over the whole list. S1 takes box 33 after its own cap, not the typed 33a. For example,
// rows of 60 and 50 against a part-C income of 100 give S1 = 110 and S2 = 100, so Wieksza is true.
TSeSumy SeSumy(TPITSE* z) {
    TSeSumy s;
    for (TPITSE* a : SeLista(z)) {
        for (TPITSE_DaneDotRozliczPomocPublicz* d : a->PITSE_DaneDotRozliczPomocPublicz)
            SeDodaj(s.S1, d->PITSE_DochodPodlegZwolnienZPodatk);
        SeDodaj(s.S2, a->PITSE_ZezwolDochodDG);
        SeDodaj(s.S2, a->PITSE_DecyzDochodDG);
    }
    return s;
}
// Allocates a new finding on each call; both users hand the pointer on and keep none. The
// arguments fill the placeholders in order: the two part-C income boxes, then the corrected box. z
// is read without a test and must not be null.
TError* SeSumaZaDuza(TPITSE* z, TPoleFormularza* p36) {
    return new TError(
        errInfo,
        Komunikat(QStringLiteral("Suma kwot z poz. \"Dochód podlegający zwolnieniu z podatku\" nie może "
                                 "przekroczyć sumy kwot z poz. %s i poz. %s - skorygowano wynik w poz. "
                                 "%s.")),
        {z->PITSE_ZezwolDochodDG->NumerPola(), z->PITSE_DecyzDochodDG->NumerPola(), p36->NumerPola()});
}

class TPITSE_NrZalacznika : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    // The number is the annex's position in its list counted from 1: index 0 gives 1, index 2
    // gives 3. Outside a list the index is -1 and the base calculation's result stands.
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        TPITSE* z = SeZal(this);
        TFormulDataList* l = z ? z->ListaWlasna() : nullptr;
        const int i = l ? l->ItemIndex(z) : -1;
        if (i >= 0) SetValue(i + 1);
    }
    void DoCheckErrors() override {
        TABSLiczba::DoCheckErrors();
        if (GetEmpty() && GetIsCheckAllErrors())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru załącznika.")));
    }
    // An empty box gets the base class's message. A filled number that differs from the position,
    // such as 1 typed on the second annex, is reported as out of order.
    TError* ValueNotEqualMessage() override {
        if (GetEmpty()) return TABSLiczba::ValueNotEqualMessage();
        return new TError(errHigh,
                          Komunikat(QStringLiteral("Podano numer załącznika PIT/SE niezgodny z kolejnością "
                                                   "faktycznie załączonych PIT/SE.")));
    }
};

// Defines boxes that differ from their base by type alone. Boxes with a calculation, a format or a
// message of their own are written out as full classes instead.
#define PITSE_POLE(Klasa, Baza)                                                                              \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
PITSE_POLE(TPITSE_NrZezwolDecyzOWspar, TPFTekst)
PITSE_POLE(TPITSE_DataZezwolDecyzOWspar, TPFData)
PITSE_POLE(TPITSE_DataRozpoczDzialaln, TPFData)
PITSE_POLE(TPITSE_NazwiskoImieNazwaSpolki, TPFTekst)
PITSE_POLE(TPITSE_IdPodatkNIP, TPFTekst)
PITSE_POLE(TPITSE_MaxWartPomocPublWart, TKwota2Nieujemna)
PITSE_POLE(TPITSE_MaxWartPomocPublZdysk, TKwota2Nieujemna)
PITSE_POLE(TPITSE_KosztKwalObjPomocPublNarastWart, TKwota2Nieujemna)
PITSE_POLE(TPITSE_KosztKwalObjPomocPublNarastZdysk, TKwota2Nieujemna)
PITSE_POLE(TPITSE_PomocUdzielNaPodstUstawWart, TKwota2Nieujemna)
PITSE_POLE(TPITSE_PomocUdzielNaPodstUstawZdysk, TKwota2Nieujemna)
PITSE_POLE(TPITSE_InneWsparcObjPomocWart, TKwota2Nieujemna)
PITSE_POLE(TPITSE_InneWsparcObjPomocZdysk, TKwota2Nieujemna)
PITSE_POLE(TPITSE_ZezwolPrzychDG, TKwota2Nieujemna)
PITSE_POLE(TPITSE_ZezwolKosztUzyskPrzychDG, TKwota2Nieujemna)
PITSE_POLE(TPITSE_ZezwolKwalifDochZPrWlasnIntelek, TKwota2Nieujemna)
PITSE_POLE(TPITSE_DecyzPrzychDG, TKwota2Nieujemna)
PITSE_POLE(TPITSE_DecyzKosztUzyskPrzychDG, TKwota2Nieujemna)
PITSE_POLE(TPITSE_DecyzKwalifDochZPrWlasnIntelek, TKwota2Nieujemna)
PITSE_POLE(TPITSE_NrZezwDecyzOWspar, TPFTekst)
PITSE_POLE(TPITSE_DataWydZezwDecyzOWspar, TPFData)
PITSE_POLE(TPITSE_ppDochodPodlegZwolnienZPodatk, TKwota2Nieujemna)
PITSE_POLE(TPITSE_NazwaSpolki, TPFTekst)
PITSE_POLE(TPITSE_IdPodNIP, TPFTekst)
PITSE_POLE(TPITSE_NrCofnZezwUchylDecOWspar, TPFTekst)
PITSE_POLE(TPITSE_DataCofnZezwUchylDecOWspar, TPFData)
PITSE_POLE(TPITSE_PodatNiezaplOdDochOsiagnZDG, TKwota2Nieujemna)
PITSE_POLE(TPITSE_MaxDopPomocPublWiecejNizJedno, TKwota2Nieujemna)
PITSE_POLE(TPITSE_PodatekZaplCofnUchylUiszczWRozlicz, TKwota2Nieujemna)
PITSE_POLE(TPITSE_KoszKwalifikOdlicOdPodstUlgBR, TKwota2Nieujemna)
PITSE_POLE(TPITSE_NrZezwDecyzOWspPoniesKosztKwalifik, TPFTekst)
#undef PITSE_POLE

class TPITSE_UdzialPodatnWSpolceNiebedaOsPrawn : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
};

// Income (pDochod) or loss of one kind of part C: equal revenue and costs give 0 in both.
class TSeWynikC : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Links to sibling boxes, set by TPITSE::InitializeChilds after the box is created. They are
    // null until then, so the wiring has to be done before the first calculation.
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* Koszty = nullptr;
    // Chooses the direction of the subtraction: revenue minus costs for income, costs minus
    // revenue for loss.
    bool Dochod = true;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With neither revenue nor costs the result is empty, not 0, so an unused part C does not
        // look filled to SeDodaj or to the annex check.
        if (!NiePuste(Przychod) && !NiePuste(Koszty)) return SetEmpty(true);
        // One filled box is enough; the empty one counts as zero. Costs of 300 alone give an
        // income of 0 and a loss of 300.
        const Currency p = NiePuste(Przychod) ? Przychod->GetValue() : Currency();
        const Currency k = NiePuste(Koszty) ? Koszty->GetValue() : Currency();
        // With revenue 1000 and costs 700 the income box gets 300, while the loss box computes
        // -300, which ZeroGdyUjemna turns into 0.
        const Currency w = Dochod ? p - k : k - p;
        SetValue(ZeroGdyUjemna(w));
    }
};
// The four result boxes share the calculation above and differ by type; which boxes they read and
// in which direction comes from the wiring in TPITSE::InitializeChilds.
class TPITSE_ZezwolDochodDG : public TSeWynikC {
public:
    using TSeWynikC::TSeWynikC;
};
class TPITSE_ZezwolStrataDG : public TSeWynikC {
public:
    using TSeWynikC::TSeWynikC;
};
class TPITSE_DecyzDochodDG : public TSeWynikC {
public:
    using TSeWynikC::TSeWynikC;
};
class TPITSE_DecyzStrataDG : public TSeWynikC {
public:
    using TSeWynikC::TSeWynikC;
};

// Box 33: the typed 33a, capped by the part-C income of annex number 1.
class TPITSE_DochodPodlegZwolnienZPodatk : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The amount is typed into the child box a and this box holds the accepted part of it. The
    // totals read this box, so they work with the capped amount.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* d = GetContextClass<TPITSE_DaneDotRozliczPomocPublicz>();
        TPITSE* z = SeZal(this);
        TKwota2Nieujemna* a = d->PITSE_ppDochodPodlegZwolnienZPodatk;
        if (!NiePuste(a)) return SetEmpty(true);
        // Starts at zero, so when no annex has the number 1, a positive typed amount is cut to 0.
        Currency limit;
        // The limit comes from the annex whose number box says 1, not from the one at the first
        // position. The search stops at the first match, so a second annex with the same number
        // does not raise the limit.
        for (TPITSE* p : SeLista(z))
            if (p->NumerJeden()) {
                std::optional<Currency> s;
                // Both kinds of part-C income count towards one limit. With boxes 23 and 28 at 80
                // and 40 the limit is 120: a typed 150 becomes 120, and a typed 120 stays.
                SeDodaj(s, p->PITSE_ZezwolDochodDG);
                SeDodaj(s, p->PITSE_DecyzDochodDG);
                limit = s.value_or(Currency());
                break;
            }
        // An amount equal to the limit is taken as it is, without a finding.
        if (a->GetValue() <= limit) return SetValue(a->GetValue());
        SetValue(limit);
        // The note goes on the typed box, whose own value is left as entered. Each row is capped
        // by itself: two rows of 100 pass a limit of 120, and box 36 then has to limit their sum.
        a->AddErr(
            errInfo,
            Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s z "
                                     "pierwszego PIT/SE.")),
            {NumerPola(), z->PITSE_ZezwolDochodDG->NumerPola(), z->PITSE_DecyzDochodDG->NumerPola()});
    }
};

// Box 36: on the first annex, the part-D income of all annexes up to their part-C income.
class TPITSE_RazemDochodPodlegZwolnienZPodatk : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The holder of the total is chosen by list position, unlike the limit of box 33, which goes
    // by annex number. On the other annexes, and outside a list, the box is emptied.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSE* z = SeZal(this);
        if (!z || !z->Pierwszy()) return SetEmpty(true);
        const TSeSumy s = SeSumy(z);
        // Within the limit the total is S1. If no part-D income is filled, S1 is unset and the box
        // is emptied instead of showing 0.
        if (!s.Wieksza()) return UstawLubOproznij(this, s.S1);
        // Over the limit the total is S2: with S1 = 200 and S2 = 120 the box gets 120 and an
        // informational finding. The finding needs a filled part-C income box; without one S2 is
        // unset.
        UstawLubOproznij(this, s.S2);
        if (s.S2) AddErr(SeSumaZaDuza(z, this));
    }
    // Only chooses the finding; the value is the calculation's.
    TError* ValueNotEqualMessage() override {
        // The sums are computed again because DoCalculate stores none of them; both methods must
        // keep to the same SeSumy and Wieksza.
        TPITSE* z = SeZal(this);
        if (z && z->Pierwszy()) {
            const TSeSumy s = SeSumy(z);
            // When the limit has cut the total, the differing value is explained by the correction
            // instead of the general message of the base class.
            if (s.S1 && s.Wieksza()) return SeSumaZaDuza(z, this);
            return TKwota2Nieujemna::ValueNotEqualMessage();
        }
        // Any value on an annex that is not the first in the list is an error, whatever its
        // amount.
        if (!GetEmpty())
            return new TError(
                errHigh, Komunikat(QStringLiteral("Poz. \"Razem dochód podlegający zwolnieniu z podatku\" "
                                                  "wypełnia się tylko w pierwszym załączniku PIT/SE.")));
        return TKwota2Nieujemna::ValueNotEqualMessage();
    }
};

// Box 42: on the last annex, the tax to add back of every annex.
class TPITSE_RazemPodatekPodlegDoliczArt21Ust5c : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The total sits on the last annex, so appending another annex moves it there and empties this
    // box at the next calculation. With a single annex boxes 36 and 42 are both filled on it,
    // since it is first and last at once.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSE* z = SeZal(this);
        if (!z || !z->Ostatni()) return SetEmpty(true);
        std::optional<Currency> s;
        // Takes two amounts from each row: 500 in one row and 200 in another give 700. The row's
        // third amount, PITSE_PodatekZaplCofnUchylUiszczWRozlicz, stays out of the sum.
        for (TPITSE* a : SeLista(z))
            for (TPITSE_DaneCofnZezwUchylDecOWspar* e : a->PITSE_DaneCofnZezwUchylDecOWspar) {
                SeDodaj(s, e->PITSE_PodatNiezaplOdDochOsiagnZDG);
                SeDodaj(s, e->PITSE_MaxDopPomocPublWiecejNizJedno);
            }
        // If none of the summed boxes is filled, s is unset and the total is empty rather than 0.
        UstawLubOproznij(this, s);
    }
    TError* ValueNotEqualMessage() override {
        TPITSE* z = SeZal(this);
        // The last annex and empty boxes use the base message. What remains is a filled box on an
        // annex that is not the last one, which is an error of place and not of amount.
        if ((z && z->Ostatni()) || GetEmpty()) return TKwota2Nieujemna::ValueNotEqualMessage();
        return new TError(errHigh,
                          Komunikat(QStringLiteral("Poz. \"Razem podatek podlegający doliczeniu do podatku "
                                                   "zgodnie z art. 21 ust. 5c ustawy\" wypełnia się tylko w "
                                                   "ostatnim załączniku PIT/SE.")));
    }
};

// Second caption lines shared by the four pairs of amounts in TPITSE_DaneDotZezwDecOWspar.
const QString kSeWartosc = QStringLiteral("Wartość");
const QString kSeZdysk =
    QStringLiteral("Zdyskontowana wartość pomocy publicznej lub kosztów kwalifikowanych na dzień "
                   "uzyskania zezwolenia lub decyzji o wsparciu");
// Joins two caption lines with a carriage return and line feed: the subject of the amount first,
// then whether it is the plain or the discounted value.
QString SeDwieLinie(const QString& a, const QString& b) {
    return a + QStringLiteral("\r\n") + b;
}

} // namespace pitse_cpp

using namespace pitse_cpp;

void TPITSE_DaneDotZezwDecOWspar::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITSE_NrZezwolDecyzOWspar = CreateObj<TPITSE_NrZezwolDecyzOWspar>(
        this, QStringLiteral("Numer zezwolenia lub decyzji o wsparciu"), true);
    PITSE_DataZezwolDecyzOWspar = CreateObj<TPITSE_DataZezwolDecyzOWspar>(
        this, QStringLiteral("Data wydania zezwolenia lub decyzji o wsparciu"), true);
    PITSE_DataRozpoczDzialaln =
        CreateObj<TPITSE_DataRozpoczDzialaln>(this, QStringLiteral("Data rozpoczęcia działalności"), true);
    PITSE_NazwiskoImieNazwaSpolki = CreateObj<TPITSE_NazwiskoImieNazwaSpolki>(
        this, QStringLiteral("Nazwisko i imię lub nazwa spółki"), true);
    PITSE_IdPodatkNIP =
        CreateObj<TPITSE_IdPodatkNIP>(this, QStringLiteral("Identyfikator podatkowy NIP"), true);
    PITSE_UdzialPodatnWSpolceNiebedaOsPrawn = CreateObj<TPITSE_UdzialPodatnWSpolceNiebedaOsPrawn>(
        this, QStringLiteral("Udział podatnika w spółce niebędącej osobą prawną"), true);
    const QString maks = QStringLiteral("Maksymalna wartość pomocy publicznej");
    const QString koszty = QStringLiteral("Koszty kwalifikujące się do objęcia pomocą publiczną narastająco");
    const QString pomoc =
        QStringLiteral("Pomoc udzielona na podstawie ustawy w ramach zezwolenia lub decyzji o "
                       "wsparciu z poz. \"Numer zezwolenia lub decyzji o wsparciu");
    const QString inne = QStringLiteral("Inne wsparcie objęte pomocą");
    // The amounts come in pairs: even indexes hold the plain value, odd indexes the discounted
    // value of the same subject. Index 0 also carries the finding about missing amounts.
    Kwoty[0] = CreateObj<TPITSE_MaxWartPomocPublWart>(this, SeDwieLinie(maks, kSeWartosc), true);
    Kwoty[1] = CreateObj<TPITSE_MaxWartPomocPublZdysk>(this, SeDwieLinie(maks, kSeZdysk), true);
    Kwoty[2] = CreateObj<TPITSE_KosztKwalObjPomocPublNarastWart>(this, SeDwieLinie(koszty, kSeWartosc), true);
    Kwoty[3] = CreateObj<TPITSE_KosztKwalObjPomocPublNarastZdysk>(this, SeDwieLinie(koszty, kSeZdysk), true);
    Kwoty[4] = CreateObj<TPITSE_PomocUdzielNaPodstUstawWart>(this, SeDwieLinie(pomoc, kSeWartosc), true);
    Kwoty[5] = CreateObj<TPITSE_PomocUdzielNaPodstUstawZdysk>(this, SeDwieLinie(pomoc, kSeZdysk), true);
    Kwoty[6] = CreateObj<TPITSE_InneWsparcObjPomocWart>(this, SeDwieLinie(inne, kSeWartosc), true);
    Kwoty[7] = CreateObj<TPITSE_InneWsparcObjPomocZdysk>(this, SeDwieLinie(inne, kSeZdysk), true);
    // The order matters: the six descriptive boxes come first and the amounts follow, because
    // DoCheckErrors tells them apart by index. Assigning instead of appending also drops pointers
    // from an earlier initialisation.
    FFieldList = {PITSE_NrZezwolDecyzOWspar, PITSE_DataZezwolDecyzOWspar,
                  PITSE_DataRozpoczDzialaln, PITSE_NazwiskoImieNazwaSpolki,
                  PITSE_IdPodatkNIP,         PITSE_UdzialPodatnWSpolceNiebedaOsPrawn};
    for (TKwota2Nieujemna* k : Kwoty)
        FFieldList << k;
}

// Treats the section as one group, so a single filled box makes all six descriptive boxes
// required. The amounts are not required one by one; one of them is enough.
void TPITSE_DaneDotZezwDecOWspar::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    const QList<TPoleFormularza*>& f = FFieldList;
    if (GetIsCheckAllErrors()) {
        bool opis = false, kwoty = false;
        // Indexes 0 to 5 are the descriptive boxes, the rest are amounts. A new descriptive box
        // has to move this border as well as the list built in InitializeChilds.
        for (int i = 0; i < f.size(); ++i)
            (i < 6 ? opis : kwoty) |= NiePuste(f[i]);
        // Covers a description without amounts. The opposite case is left to SeBrak below, whose
        // list includes the amounts: with just Kwoty[3] filled, the six descriptive boxes are
        // reported and this finding is not.
        if (opis && !kwoty)
            Kwoty[0]->AddErr(
                errLow,
                Komunikat(QStringLiteral(
                    "Nie podano kwot dotyczących ustalenia dopuszczalnej wartości pomocy publicznej.")));
    }
    SeBrak(PITSE_NrZezwolDecyzOWspar, f,
           QStringLiteral("Nie podano numeru zezwolenia lub decyzji o wsparciu."));
    SeBrak(PITSE_DataZezwolDecyzOWspar, f,
           QStringLiteral("Nie podano daty wydania zezwolenia lub decyzji o wsparciu."));
    SeBrak(PITSE_DataRozpoczDzialaln, f, QStringLiteral("Nie podano daty rozpoczęcia działalności."));
    SeBrak(PITSE_NazwiskoImieNazwaSpolki, f,
           QStringLiteral("Nie podano nazwiska i imienia lub nazwy spółki."));
    SeBrak(PITSE_IdPodatkNIP, f, QStringLiteral("Nie podano identyfikatora podatkowego NIP."));
    // Stands outside the full-check block, so a malformed NIP is reported even in a partial check.
    SeNIP(PITSE_IdPodatkNIP, f);
    SeBrak(PITSE_UdzialPodatnWSpolceNiebedaOsPrawn, f,
           QStringLiteral("Nie podano udziału podatnika w spółce niebędącej osobą prawną."));
}

void TPITSE_DaneDotRozliczPomocPublicz::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITSE_NrZezwDecyzOWspar = CreateObj<TPITSE_NrZezwDecyzOWspar>(
        this, QStringLiteral("Numer zezwolenia / decyzji o wsparciu"), true);
    PITSE_DataWydZezwDecyzOWspar = CreateObj<TPITSE_DataWydZezwDecyzOWspar>(
        this, QStringLiteral("Data wydania zezwolenia / decyzji o wsparciu"), true);
    // Box 33 has to exist before the typed box 33a, which is created as its child and not as a
    // child of the section. The calculation of box 33 still finds the section through its context.
    PITSE_DochodPodlegZwolnienZPodatk = CreateObj<TPITSE_DochodPodlegZwolnienZPodatk>(
        this, QStringLiteral("Dochód podlegający odliczeniu"), true);
    PITSE_ppDochodPodlegZwolnienZPodatk = CreateObj<TPITSE_ppDochodPodlegZwolnienZPodatk>(
        PITSE_DochodPodlegZwolnienZPodatk, QStringLiteral("Dochód podlegający zwolnieniu z podatku"), true);
    PITSE_NazwaSpolki = CreateObj<TPITSE_NazwaSpolki>(this, QStringLiteral("Nazwa spółki"), true);
    PITSE_IdPodNIP = CreateObj<TPITSE_IdPodNIP>(this, QStringLiteral("Identyfikator podatkowy NIP"), true);
    // Lists the calculated box 33 and not the typed 33a. Box 33 is emptied whenever 33a is empty,
    // so it can stand for the typed amount when SeBrak looks for filled boxes.
    FFieldList = {PITSE_NrZezwDecyzOWspar, PITSE_DataWydZezwDecyzOWspar, PITSE_DochodPodlegZwolnienZPodatk,
                  PITSE_NazwaSpolki, PITSE_IdPodNIP};
}

void TPITSE_DaneDotRozliczPomocPublicz::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPITSE* z = SeZal(this);
    // Concerns rows of part D on an annex that is not first in its list. The note is
    // informational, and the amounts still count, because SeSumy goes through all annexes.
    if (z && !z->Pierwszy())
        for (TPoleFormularza* p : std::initializer_list<TPoleFormularza*>{
                 PITSE_NrZezwDecyzOWspar, PITSE_DataWydZezwDecyzOWspar, PITSE_ppDochodPodlegZwolnienZPodatk,
                 PITSE_DochodPodlegZwolnienZPodatk, PITSE_NazwaSpolki, PITSE_IdPodNIP})
            if (NiePuste(p)) {
                // Goes on the first filled box in the order listed, and the break keeps it to one
                // note per row. The typed 33a precedes box 33, so the note prefers the box the
                // user can fill.
                p->AddErr(
                    Komunikat(
                        TUserMsgWeight::Info, false,
                        QStringLiteral("Przypis nr 9 na PIT/SE podaje \"Jeżeli podatnik składa więcej niż "
                                       "jeden załącznik PIT/SE, część D wypełnia się tylko w załączniku nr 1 "
                                       "wskazanym w poz. %s.\". W przypadku wypełnienia części D na "
                                       "kolejnych załącznikach program komputerowy sumuje z nich kwoty do "
                                       "poz. %s na pierwszym PIT/SE (analogicznie do schematu e-wysyłki). "
                                       "Skontaktuj się ze swoim urzędem skarbowym w tej kwestii.")),
                    {z->PITSE_NrZalacznika->NumerPola(),
                     z->PITSE_RazemDochodPodlegZwolnienZPodatk->NumerPola()});
                break;
            }
    const QList<TPoleFormularza*>& f = FFieldList;
    SeBrak(PITSE_NrZezwDecyzOWspar, f, QStringLiteral("Nie podano numeru zezwolenia / decyzji o wsparciu."));
    SeBrak(PITSE_DataWydZezwDecyzOWspar, f,
           QStringLiteral("Nie podano daty wydania zezwolenia / decyzji o wsparciu."));
    // Written out instead of using SeBrak because the finding belongs on the typed 33a, which is
    // not in the list. The condition names the four other boxes, leaving out the calculated box
    // 33.
    if (GetIsCheckAllErrors() && !NiePuste(PITSE_ppDochodPodlegZwolnienZPodatk) &&
        (NiePuste(PITSE_NrZezwDecyzOWspar) || NiePuste(PITSE_DataWydZezwDecyzOWspar) ||
         NiePuste(PITSE_NazwaSpolki) || NiePuste(PITSE_IdPodNIP)))
        PITSE_ppDochodPodlegZwolnienZPodatk->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano dochodu podlegającego zwolnieniu z podatku.")));
    SeBrak(PITSE_NazwaSpolki, f, QStringLiteral("Nie podano nazwy spółki."));
    SeBrak(PITSE_IdPodNIP, f, QStringLiteral("Nie podano identyfikatora podatkowego NIP."));
    // Checks the form of a filled NIP in either mode, while the line before reports an empty one
    // in a full check.
    SeNIP(PITSE_IdPodNIP, f);
}

void TPITSE_DaneCofnZezwUchylDecOWspar::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITSE_NrCofnZezwUchylDecOWspar = CreateObj<TPITSE_NrCofnZezwUchylDecOWspar>(
        this, QStringLiteral("Numer cofniętego zezwolenia lub uchylonej decyzji o wsparciu"), true);
    PITSE_DataCofnZezwUchylDecOWspar = CreateObj<TPITSE_DataCofnZezwUchylDecOWspar>(
        this, QStringLiteral("Data cofniętego zezwolenia lub uchylonej decyzji o wsparciu"), true);
    // This amount and the next one are what box 42 adds up over all annexes; they cover relief
    // used under one permit or decision and under more than one.
    PITSE_PodatNiezaplOdDochOsiagnZDG = CreateObj<TPITSE_PodatNiezaplOdDochOsiagnZDG>(
        this,
        QStringLiteral(
            "Podatek niezapłacony od dochodu osiągniętego z działalności gospodarczej określonej w "
            "cofniętym zezwoleniu lub uchylonej decyzji o wsparciu, jeżeli podatnik korzystał ze "
            "zwolnienia wyłącznie w ramach jednego zezwolenia albo wyłącznie w ramach jednej decyzji o "
            "wsparciu, zgodnie z art. 21 ust. 5c ustawy"),
        true);
    PITSE_MaxDopPomocPublWiecejNizJedno = CreateObj<TPITSE_MaxDopPomocPublWiecejNizJedno>(
        this,
        QStringLiteral(
            "Maksymalna dopuszczalna pomoc publiczna określona w cofniętym zezwoleniu albo w uchylonej "
            "decyzji o wsparciu, jeżeli podatnik korzystał ze zwolnienia w ramach więcej niż jednego "
            "zezwolenia lub w ramach więcej niż jednej decyzji o wsparciu"),
        true);
    // Makes the number and the date required like the other two amounts do, but box 42 does not
    // include it.
    PITSE_PodatekZaplCofnUchylUiszczWRozlicz = CreateObj<TPITSE_PodatekZaplCofnUchylUiszczWRozlicz>(
        this,
        QStringLiteral(
            "Podatek zapłacony w związku z cofnięciem zezwolenia lub uchyleniem decyzji o wsparciu, "
            "uiszczony w rozliczeniu zaliczki za wybrany okres wpłaty zaliczek"),
        true);
}

// The section keeps no list of its boxes, so the dependencies are spelled out here. Each finding
// needs a full check.
void TPITSE_DaneCofnZezwUchylDecOWspar::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (!GetIsCheckAllErrors()) return;
    // One amount is enough to require both the number and the date. The opposite is not reported:
    // a number and a date without amounts pass.
    const bool kwoty = NiePuste(PITSE_PodatNiezaplOdDochOsiagnZDG) ||
                       NiePuste(PITSE_MaxDopPomocPublWiecejNizJedno) ||
                       NiePuste(PITSE_PodatekZaplCofnUchylUiszczWRozlicz);
    // The number and the date also require each other, so a lone date reports the number here and
    // a lone number reports the date below.
    if (!NiePuste(PITSE_NrCofnZezwUchylDecOWspar) && (kwoty || NiePuste(PITSE_DataCofnZezwUchylDecOWspar)))
        PITSE_NrCofnZezwUchylDecOWspar->AddErr(
            errLow, Komunikat(QStringLiteral(
                        "Nie podano numeru cofniętego zezwolenia lub uchylonej decyzji o wsparciu.")));
    if (!NiePuste(PITSE_DataCofnZezwUchylDecOWspar) && (kwoty || NiePuste(PITSE_NrCofnZezwUchylDecOWspar)))
        PITSE_DataCofnZezwUchylDecOWspar->AddErr(
            errLow, Komunikat(QStringLiteral(
                        "Nie podano daty cofniętego zezwolenia lub uchylonej decyzji o wsparciu.")));
}

void TPITSE::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/SE"));
    DaneIdentyfikacyjne = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // Must follow the creation of DaneIdentyfikacyjne, because NrIdent is reached through it. The
    // annex identifies the person by NIP, so PESEL is disabled.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    Rok = CreateObj<Ex2022::UPITClasses::TRok_NowaAnaliza>(this, QStringLiteral("Rok"), true);
    PITSE_NrZalacznika = CreateObj<TPITSE_NrZalacznika>(this, QStringLiteral("Nr załącznika"), true);
    // The reference to the pointer stores the new section in the array slot; the loops for the two
    // other arrays below work the same way.
    for (auto*& b : PITSE_DaneDotZezwDecOWspar)
        b = CreateObj<TPITSE_DaneDotZezwDecOWspar>(
            this, QStringLiteral("Dane dotyczące posiadanych zezwoleń lub decyzji o wsparciu"), true);
    PITSE_ZezwolPrzychDG = CreateObj<TPITSE_ZezwolPrzychDG>(
        this, QStringLiteral("Przychody z działalności gospodarczej określonej w zezwoleniach"), true);
    PITSE_ZezwolKosztUzyskPrzychDG = CreateObj<TPITSE_ZezwolKosztUzyskPrzychDG>(
        this,
        QStringLiteral("Koszty uzyskania przychodów z działalności gospodarczej określonej w zezwoleniach"),
        true);
    // The four result boxes are first held in local variables of their own class, because the
    // wiring below needs the fields of TSeWynikC.
    auto* d23 = CreateObj<TPITSE_ZezwolDochodDG>(
        this, QStringLiteral("Dochód z działalności gospodarczej określonej w zezwoleniach"), true);
    const QString ip =
        QStringLiteral("Kwalifikowany dochód z kwalifikowanego prawa własności intelektualnej");
    PITSE_ZezwolKwalifDochZPrWlasnIntelek = CreateObj<TPITSE_ZezwolKwalifDochZPrWlasnIntelek>(this, ip, true);
    auto* s25 = CreateObj<TPITSE_ZezwolStrataDG>(
        this, QStringLiteral("Strata z działalności gospodarczej określonej w zezwoleniach"), true);
    PITSE_DecyzPrzychDG = CreateObj<TPITSE_DecyzPrzychDG>(
        this, QStringLiteral("Przychody z działalności gospodarczej określonej w decyzjach o wsparciu"),
        true);
    PITSE_DecyzKosztUzyskPrzychDG = CreateObj<TPITSE_DecyzKosztUzyskPrzychDG>(
        this,
        QStringLiteral(
            "Koszty uzyskania przychodów z działalności gospodarczej określonej w decyzjach o wsparciu"),
        true);
    auto* d28 = CreateObj<TPITSE_DecyzDochodDG>(
        this, QStringLiteral("Dochód z działalności gospodarczej określonej w decyzjach o wsparciu"), true);
    PITSE_DecyzKwalifDochZPrWlasnIntelek = CreateObj<TPITSE_DecyzKwalifDochZPrWlasnIntelek>(this, ip, true);
    auto* s30 = CreateObj<TPITSE_DecyzStrataDG>(
        this, QStringLiteral("Strata z działalności gospodarczej określonej w decyzjach o wsparciu"), true);
    // Each row gives a result box its revenue box, its costs box and its direction, so one pair
    // feeds both an income and a loss. The first row names std::tuple and casts to TSeWynikC*,
    // which fixes the row type for the braced rows after it.
    for (auto [w, p, k, dochod] : {std::tuple{static_cast<TSeWynikC*>(d23), PITSE_ZezwolPrzychDG,
                                              PITSE_ZezwolKosztUzyskPrzychDG, true},
                                   {s25, PITSE_ZezwolPrzychDG, PITSE_ZezwolKosztUzyskPrzychDG, false},
                                   {d28, PITSE_DecyzPrzychDG, PITSE_DecyzKosztUzyskPrzychDG, true},
                                   {s30, PITSE_DecyzPrzychDG, PITSE_DecyzKosztUzyskPrzychDG, false}}) {
        w->Przychod = p;
        w->Koszty = k;
        w->Dochod = dochod;
    }
    // From here the other code reaches the results through the annex's members: SeSumy and box 33
    // read the two income boxes through them.
    PITSE_ZezwolDochodDG = d23;
    PITSE_ZezwolStrataDG = s25;
    PITSE_DecyzDochodDG = d28;
    PITSE_DecyzStrataDG = s30;
    for (auto*& d : PITSE_DaneDotRozliczPomocPublicz)
        d = CreateObj<TPITSE_DaneDotRozliczPomocPublicz>(
            this, QStringLiteral("Dane dotyczące rozliczenia pomocy publicznej"), true);
    for (auto*& e : PITSE_DaneCofnZezwUchylDecOWspar)
        e = CreateObj<TPITSE_DaneCofnZezwUchylDecOWspar>(
            this, QStringLiteral("Dane dotyczące cofniętego zezwolenia lub uchylonej decyzji o wsparciu"),
            true);
    PITSE_RazemPodatekPodlegDoliczArt21Ust5c = CreateObj<TPITSE_RazemPodatekPodlegDoliczArt21Ust5c>(
        this,
        QStringLiteral("Razem podatek podlegający doliczeniu do podatku zgodnie z art. 21 ust. 5c ustawy"),
        true);
    PITSE_KoszKwalifikOdlicOdPodstUlgBR = CreateObj<TPITSE_KoszKwalifikOdlicOdPodstUlgBR>(
        this,
        QStringLiteral("Koszty kwalifikowane odliczone od podstawy obliczenia podatku w ramach ulgi B+R"),
        true);
    PITSE_NrZezwDecyzOWspPoniesKosztKwalifik = CreateObj<TPITSE_NrZezwDecyzOWspPoniesKosztKwalifik>(
        this,
        QStringLiteral("Numer zezwolenia lub decyzji o wsparciu, w ramach których zostały poniesione koszty "
                       "kwalifikowane"),
        true);
    PITSE_RazemDochodPodlegZwolnienZPodatk = CreateObj<TPITSE_RazemDochodPodlegZwolnienZPodatk>(
        this, QStringLiteral("Razem dochód podlegający zwolnieniu z podatku"), true);
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
    // The ten boxes of part C, which DoCheckErrors expects on annex number 1 alone. The list
    // copies pointers, so it must be filled after the four result members are assigned.
    FFieldList = {PITSE_ZezwolPrzychDG,
                  PITSE_ZezwolKosztUzyskPrzychDG,
                  PITSE_ZezwolDochodDG,
                  PITSE_ZezwolKwalifDochZPrWlasnIntelek,
                  PITSE_ZezwolStrataDG,
                  PITSE_DecyzPrzychDG,
                  PITSE_DecyzKosztUzyskPrzychDG,
                  PITSE_DecyzDochodDG,
                  PITSE_DecyzKwalifDochZPrWlasnIntelek,
                  PITSE_DecyzStrataDG};
}

// The list is the annex's direct parent. Under any other parent the cast gives null, and then
// Pierwszy and Ostatni are false and SeLista is empty.
TFormulDataList* TPITSE::ListaWlasna() {
    return dynamic_cast<TFormulDataList*>(Parent());
}

// Goes by position in the list and ignores the number box, so it can differ from NumerJeden when
// another number is entered.
bool TPITSE::Pierwszy() {
    TFormulDataList* l = ListaWlasna();
    return l && l->ItemIndex(this) == 0;
}

bool TPITSE::Ostatni() {
    TFormulDataList* l = ListaWlasna();
    // The count is tested because with an empty list the last index would be -1, which an index
    // meaning "not found" could match.
    return l && l->Count() > 0 && l->ItemIndex(this) == l->Count() - 1;
}

// Goes by the content of the number box, not by position. An empty box is not number 1, and it is
// tested before its value is read.
bool TPITSE::NumerJeden() {
    return !PITSE_NrZalacznika->GetEmpty() && PITSE_NrZalacznika->GetValue() == 1;
}

void TPITSE::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    // An annex with an empty number is treated like a later one, so filled part-C boxes are
    // reported there too. The break leaves one finding per annex, on the first filled box in list
    // order.
    if (!NumerJeden())
        for (TKwota2Nieujemna* p : FFieldList)
            if (NiePuste(p)) {
                p->AddErr(errMid, Komunikat(QStringLiteral(
                                      "Jeżeli podatnik składa więcej niż jeden załącznik PIT/SE, "
                                      "część C wypełnia tylko w załączniku nr 1 - popraw dane.")));
                break;
            }
    // Tied to annex number 1 so that the later annexes do not repeat the finding about the missing
    // PIT/B.
    if (GetIsCheckAllErrors() && NumerJeden()) {
        // The person's PIT/B list is looked up by class name. No list and a list without items
        // mean the same here.
        TFormulDataList* b = PITBListaOsoby(this, QStringLiteral("TPITB"));
        if (!b || b->Count() == 0)
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Do zeznania załączono PIT/SE bez PIT/B (e-wysyłka wymaga załączenia "
                               "PIT/B w przypadku załączenia PIT/SE) - popraw dane.")));
    }
    // Looks across all annexes of the list for the relief pair of costs and permit number. Either
    // box filled makes an annex count, and pierwszy keeps the earliest one in list order.
    const QList<TPITSE*> lista = SeLista(this);
    TPITSE* pierwszy = nullptr;
    int ile = 0;
    for (TPITSE* a : lista)
        if (NiePuste(a->PITSE_KoszKwalifikOdlicOdPodstUlgBR) ||
            NiePuste(a->PITSE_NrZezwDecyzOWspPoniesKosztKwalifik)) {
            if (!pierwszy) pierwszy = a;
            ++ile;
        }
    // Two filled annexes are needed; a single one passes at any position in the list.
    if (lista.size() > 1 && ile >= 2) {
        const QString k43 = pierwszy->PITSE_KoszKwalifikOdlicOdPodstUlgBR->NumerPola();
        const QString k44 = pierwszy->PITSE_NrZezwDecyzOWspPoniesKosztKwalifik->NumerPola();
        // The finding is placed on pierwszy, which need not be the annex being checked. The
        // message has four placeholders, so the two box numbers are passed twice.
        pierwszy->PITSE_KoszKwalifikOdlicOdPodstUlgBR->AddErr(
            Komunikat(TUserMsgWeight::Mid, false,
                      QStringLiteral(
                          "Na kilku załącznikach PIT/SE wypełniono poz. %s i/lub %s. E-wysyłka pobiera dane "
                          "tylko z pierwszej wypełnionej części z poz. %s i %s, tj. tylko z jednej części.")),
            {k43, k44, k43, k44});
    }
    // Within this annex the costs and the permit number require each other; the finding goes on
    // the empty one. Both empty or both filled give none.
    if (GetIsCheckAllErrors()) {
        const bool k43 = NiePuste(PITSE_KoszKwalifikOdlicOdPodstUlgBR);
        const bool k44 = NiePuste(PITSE_NrZezwDecyzOWspPoniesKosztKwalifik);
        if (k44 && !k43)
            PITSE_KoszKwalifikOdlicOdPodstUlgBR->AddErr(
                errLow, Komunikat(QStringLiteral(
                            "Nie podano kosztu kwalifikowanego odliczonego od podstawy obliczenia "
                            "podatku w ramach ulgi B+R.")));
        if (k43 && !k44)
            PITSE_NrZezwDecyzOWspPoniesKosztKwalifik->AddErr(
                errLow, Komunikat(QStringLiteral(
                            "Nie podano numeru zezwolenia lub decyzji o wsparciu, w ramach których "
                            "zostały poniesione koszty kwalifikowane.")));
    }
}

// Builds the annex under this list with the list's person data, so ListaWlasna finds the list as
// its parent.
TPITSE* TRycoSE::AddPITSE() {
    auto* z = CreateObj<TPITSE>(this, GetKogoDane(), QStringLiteral("PIT/SE"), true);
    TFormulDataListKogoData::AddItem(z);
    // Follows the addition to the list, since the annex number and the totals depend on the
    // annex's position there.
    z->InvalidateBranch();
    return z;
}

// Registers the annex class alone; its sections and boxes are created directly by
// InitializeChilds.
void RejestrujKlasyPITSE() {
    RegisterFormClass<TPITSE>(QStringLiteral("TPITSE"));
}
