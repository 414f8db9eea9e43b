/*
 * Computes per-person totals from the PIT-11 and PIT-R forms of a set and splits the 50 % costs
 * when their limit cuts them. Each calculation runs the base class first, then reads the set's
 * form count and finds the person through the node's context. When its conditions fail, a box is
 * released or emptied instead of keeping an outdated result. The split is a chain: the combined
 * costs feed the employment share, and the author's-rights share is what that share leaves of the
 * limit.
 */
#include "calc/y2022/taxpayers/input_totals.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/taxpayers/podatnicy.h"

namespace Ex2022::uPodatnicy {

namespace input_totals_cpp {

constexpr int kRokSum = 2022;
constexpr int kLimitDietMiesieczny =
    34; // lpLimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat
constexpr int kLimitStypendiow = 35; // lpLimitRocznyStypendDlaUczniowIStudent

// The cast turns a box of another type into nullptr, so a caller gets either an amount box or
// nothing.
TPFKwotowe* PoleKwoty(TFormNode* pForm, TClassLiteral pSekcja, TClassLiteral pPole) {
    if (!pPole) return nullptr;
    return dynamic_cast<TPFKwotowe*>(SectionBoxOfClass(pForm, TSectionAt::Descendant, pSekcja, pPole));
}

// The person's aggregate computes for the taxpayer always, for the spouse only in a spouses' settlement.
bool Liczy(TCalcPodatnik* pOsoba) {
    // A null person, or one outside a set, yields false. Callers rely on this and use the person
    // without a further test once Liczy has returned true.
    TZestawFormularzy* z = pOsoba ? pOsoba->Zestaw() : nullptr;
    if (!z) return false;
    const TEnumRodzajRozliczenia r = z->_RodzajRozliczenia();
    return pOsoba->GetKogoDane() == kdPod || r == rroMalzonkowRazem || r == rroMalzonkowOsobno;
}

// A derivation that no longer applies: a computed value goes, a typed one stays.
void ZwolnijPole(TPoleFormularza* b) {
    // The flag has to be read before the next line clears it; afterwards a computed value could no
    // longer be told from a typed one.
    if (b->GetIsResultField()) b->SetEmpty(true);
    b->SetIsResultField(false);
}

// A node without settings counts as not calculating, and the callers then leave their value alone.
bool WCalculation(TFormNode* n) {
    return n->GlobalSettings() && n->GlobalSettings()->Calculation();
}

// Reads the set's list of forms, so that adding or removing a form recomputes the box.
void CzytajListe(TFormNode* n) {
    if (auto* z = n->GetContextClass<TZestawFormularzy>()) (void)z->Count();
}

} // namespace input_totals_cpp

using namespace input_totals_cpp;

// ---------------------------------------------------------------- scholarships

void TLacznaKwWyplStypendiumArt21Ust1Pkt40b::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    CzytajListe(this);
    auto* p = GetContextClass<TCalcPodatnik>();
    if (!Liczy(p)) {
        ZwolnijPole(this);
        return;
    }
    QList<TFormNode*> pit11;
    // With no PIT-11 there is nothing to add up, so the box is emptied without asking whether its
    // value was computed, unlike the release above.
    if (!p->PIT11Exists(&pit11)) {
        SetEmpty(true);
        return;
    }
    Currency suma;
    for (TFormNode* f : pit11)
        suma += WartoscNiePustego(PoleKwoty(f, nullptr, "TPIT11_PrzychStypendiumArt21Ust1Pkt40b"));
    // Only the excess over the yearly limit counts. With a limit of 3000, scholarships of 3500
    // give 500, while 2800 gives a negative difference, which becomes zero and leaves the box
    // empty.
    const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitStypendiow, kRokSum);
    UstawLubOproznij(this, ZeroGdyUjemna(suma - limit), TPustaGdy::Zero);
}

// ---------------------------------------------------------------- civic-duty allowances

void TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::AfterConstruction() {
    TKwota2Nieujemna::AfterConstruction();
    FZestaw = nullptr;
    FPodatnik = nullptr;
}

// Looked up on first use and then kept; a lookup that found nothing is repeated on the next call.
// Once found, the set is not searched again, so the box has to stay under the same set.
TZestawFormularzy* TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::Zestaw() {
    if (!FZestaw) FZestaw = GetContextClass<TZestawFormularzy>();
    return FZestaw;
}

TCalcPodatnik* TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::Podatnik() {
    if (!FPodatnik) FPodatnik = GetContextClass<TCalcPodatnik>();
    return FPodatnik;
}

namespace input_totals_cpp {
// A PIT-11 with PIT-R revenue typed in without the PIT-R attached.
bool PITRWpisanyBezZalacznika(TFormNode* pPIT11) {
    TPFKwotowe* kwota = PoleKwoty(pPIT11, "TDzialOs", "TPIT11_PrzychodDzialOsZPITRKraj");
    auto* jest = dynamic_cast<TPFLogiczne*>(
        SectionBoxOfClass(pPIT11, TSectionAt::Descendant, "TDzialOs", "TPIT11_DzialOsobPITRIstnieje"));
    // An empty flag box counts like one that says no: the revenue is there, but no PIT-R backs it.
    return NiePuste(kwota) && !(NiePuste(jest) && jest->GetValue());
}
} // namespace input_totals_cpp

void TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    CzytajListe(this);
    TCalcPodatnik* p = Podatnik();
    // Outside the calculation pass the amount is not worked out again; only the zero rule at the
    // end of the method still applies.
    if (WCalculation(this) && Zestaw()) {
        QList<TFormNode*> pitr;
        // The monthly reckoning is needed only with at least two main PIT-R annexes, since one
        // monthly limit then covers several payers. With fewer the box is released.
        if (Liczy(p) && p->PITRGlownyZalacznikExists(&pitr) && pitr.size() > 1) {
            QList<TFormNode*> pit11;
            p->PIT11Exists(&pit11);
            bool wpisany = false;
            for (TFormNode* f : pit11)
                wpisany = wpisany || PITRWpisanyBezZalacznika(f);
            // A revenue typed without its PIT-R has no monthly figures, so a sum over the other
            // annexes would be too low. The box is emptied and DoCheckErrors explains why.
            if (wpisany)
                SetEmpty(true);
            else {
                const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitDietMiesieczny, kRokSum);
                Currency suma;
                for (int m = 0; m < 12; ++m) {
                    Currency a, b;
                    for (TFormNode* r : pitr) {
                        // Counts only the month sections, so other children between them do not
                        // shift the month. The sections must stand in calendar order for the same
                        // index to mean the same month in each PIT-R.
                        int i = 0;
                        for (int c = 0; c < r->ChildCount(); ++c) {
                            TFormNode* mies = r->GetChilds(c);
                            if (!MaKlase(mies, QStringLiteral("TInforKwWyplMiesiacami"))) continue;
                            if (i++ != m) continue;
                            a += WartoscNiePustego(PoleKwoty(mies, nullptr, "TKwPoOdliczKwWolnychKraj"));
                            b += WartoscNiePustego(PoleKwoty(mies, nullptr, "TKwWolnaArt21Ust1Pkt17Kraj"));
                        }
                    }
                    // The limit is applied to the month's total of all annexes. With a limit of
                    // 3000, a of 200 and exempt amounts of 2000 and 1500, the month adds 200 + 500
                    // = 700. An unused part of the limit is not carried to another month.
                    suma += b > limit ? a + (b - limit) : a;
                }
                SetValue(suma);
            }
        } else
            ZwolnijPole(this);
    }
    // Zero is shown as an empty box, in whatever pass the zero is found.
    if (!GetEmpty() && GetValue() == Currency()) SetEmpty(true);
}

void TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TCalcPodatnik* p = Podatnik();
    if (!p) return;
    const int ile = p->IloscPITR();
    QList<TFormNode*> pit11;
    p->PIT11Exists(&pit11);
    int zWpisanym = 0;
    bool bezZalacznika = false;
    for (TFormNode* f : pit11) {
        TPFKwotowe* k = PoleKwoty(f, "TDzialOs", "TPIT11_PrzychodDzialOsZPITRKraj");
        if (NiePuste(k)) ++zWpisanym;
        bezZalacznika = bezZalacznika || PITRWpisanyBezZalacznika(f);
    }
    // Two situations are reported: a PIT-R exists while another PIT-11 has only a typed amount, or
    // there is no PIT-R and at least two PIT-11 have typed amounts. One typed amount without any
    // PIT-R is accepted.
    if (!((ile >= 1 && bezZalacznika) || (ile == 0 && zWpisanym >= 2))) return;
    for (TFormNode* f : pit11)
        if (PITRWpisanyBezZalacznika(f))
            PoleKwoty(f, "TDzialOs", "TPIT11_PrzychodDzialOsZPITRKraj")
                ->AddErr(
                    errLow,
                    Komunikat(QStringLiteral(
                        "Jeśli przychody z tyt. pełnienia obowiązków społecznych lub obywatelskich (art. 13 "
                        "pkt 5 "
                        "lub 6 ustawy) uzyskano z kilku źródeł, kwotę podlegającą opodatkowaniu można "
                        "obliczyć "
                        "TYLKO na podstawie danych wykazanych z poziomu informacji PIT-R. Proszę dołączyć "
                        "PIT-R "
                        "do PIT-11 z wykazanymi przychodami z tego źródła lub samodzielnie wykazać kwotę "
                        "przychodu podlegającą opodatkowaniu na PIT-36 / PIT-37.")));
}

// ---------------------------------------------------------------- 50 % costs

void TLaczneKoszty50ProcPrAutorKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    CzytajListe(this);
    auto* p = GetContextClass<TCalcPodatnik>();
    QList<TFormNode*> pit11;
    if (p) p->PIT11Exists(&pit11);
    // The box is its own accumulator, so it must start empty; otherwise each recalculation would
    // add the costs to the previous total. When no PIT-11 has such costs it stays empty instead of
    // showing zero.
    SetEmpty(true);
    for (TFormNode* f : pit11)
        if (TPFKwotowe* k = PoleKwoty(f, "TPrAutor", "TKoszty50ProcPrAutorKraj"); NiePuste(k))
            SetValue(WartoscNiePustego(this) + k->GetValue());
}

namespace input_totals_cpp {
// The limited 50 % costs are split when all sections use the percentage kind and the costs exceed the
// remaining limit.
bool Ograniczone(TCalcPodatnik* p) {
    // Liczy has to come first, because it rejects a null person before the other conditions use
    // the pointer.
    return Liczy(p) && p->Check1() && (p->PIT36Istnieje() || p->PIT37Istnieje()) && p->PIT11Exists() &&
           p->F_2E8EBB10() && p->F_A1113B92();
}
} // namespace input_totals_cpp

void TLaczneKosztySPIPrAutorFormWejsc::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    CzytajListe(this);
    auto* p = GetContextClass<TCalcPodatnik>();
    if (!WCalculation(this)) return;
    if (!Ograniczone(p)) {
        ZwolnijPole(this);
        return;
    }
    const Currency suma = WartoscNiePustego(p->LaczneKoszty50ProcPrAutorKraj) +
                          WartoscNiePustego(p->Laczne50ProcSPKraj) + p->KosztyDoOdliczeniaZUlg();
    SetValue(RoundCurrToDigitEps(rtNearest, 0.01, suma));
}

void TKoszty50ProcSPKrajLimitowane::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    CzytajListe(this);
    auto* p = GetContextClass<TCalcPodatnik>();
    if (!WCalculation(this)) return;
    if (!Ograniczone(p)) {
        ZwolnijPole(this);
        return;
    }
    const Currency razem = WartoscNiePustego(p->LaczneKosztySPIPrAutorFormWejsc);
    // Guards the division below; with no costs at all the box is left as it is.
    if (razem == Currency()) return;
    const Currency sp = WartoscNiePustego(p->Laczne50ProcSPKraj) + p->KosztyDoOdliczeniaZUlg();
    // Multiplies before dividing and rounds only the final quotient. With a limit of 100,
    // employment costs of 50 and a total of 150 the share is 33.33.
    const long double udzial = p->LimitB655E03C().ToLongDouble() * sp.ToLongDouble() / razem.ToLongDouble();
    SetValue(RoundToDigitCurrEps(rtNearest, 0.01, udzial));
}

// Subtracting the employment share instead of computing a second proportion makes both parts add
// up to the limit exactly: 100 less 33.33 gives 66.67, with no grosz lost. The employment share
// must therefore be up to date when this runs.
void TKoszty50ProcPrAutorKrajLimitowane::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    CzytajListe(this);
    auto* p = GetContextClass<TCalcPodatnik>();
    if (!WCalculation(this)) return;
    if (!Ograniczone(p)) {
        ZwolnijPole(this);
        return;
    }
    // The rounding remainder of the split falls on the author's-rights share.
    SetValue(p->LimitB655E03C() - WartoscNiePustego(p->Koszty50ProcSPKrajLimitowane));
}

} // namespace Ex2022::uPodatnicy
