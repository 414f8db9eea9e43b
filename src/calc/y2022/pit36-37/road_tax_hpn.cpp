// The middle-class relief calculator: the revenue band test, each person's relief, and the hypothetical
// tax of a hidden copy of the settlement calculated with the rates before the relief and the relief
// deducted from income.

#include "calc/y2022/pit36-37/road_tax_hpn.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/road_tax_refund.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <pugixml.hpp>

using Ex2022::Komunikat;

// ---------------------------------------------------------------- boxes

void TPIT36_Kalkulator_HPN::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    UlgaDlaKlasySredniej = CreateObj<TUlgaDlaKlasySredniej>(this);
    PrzychWarunkObliczPodatkHipotetycz = CreateObj<TPrzychWarunkObliczPodatkHipotetycz>(this);
    PrzychDoObliczUlgiKlasySredniej = CreateObj<TPrzychDoObliczUlgiKlasySredniej>(this);
    UlgaDlaKlasySredniejPrzedOgranicz = CreateObj<TUlgaDlaKlasySredniejPrzedOgranicz>(this);
    PrzychWarunkObliczPodatkHipotetyczWspolPol = CreateObj<TPrzychWarunkObliczPodatkHipotetyczWspolPol>(this);
}

// Each box of this calculator has to be in the list below; one left out would keep the amount of
// an earlier run when the person drops out of joint taxation.
void TPIT36_Kalkulator_HPN::Wyczysc() {
    for (TPFKwotowe* p : {static_cast<TPFKwotowe*>(UlgaDlaKlasySredniej),
                          static_cast<TPFKwotowe*>(PrzychWarunkObliczPodatkHipotetycz),
                          static_cast<TPFKwotowe*>(PrzychDoObliczUlgiKlasySredniej),
                          static_cast<TPFKwotowe*>(UlgaDlaKlasySredniejPrzedOgranicz),
                          static_cast<TPFKwotowe*>(PrzychWarunkObliczPodatkHipotetyczWspolPol)}) {
        // Only the calculator writes these boxes: a lock on one is a leftover, not the user's value.
        p->SetCalcLockByUser(false);
        p->SetEmpty(true);
    }
}

void TKalkulator_HPNMalzonkow::InitializeChilds() {
    TSkalaParaMalzonkow::InitializeChilds();
    // The refund box hangs on the pair and not on a person, so one refund is held for both
    // calculators.
    PrzyslugujZwrotRoznicyPodatku = CreateObj<TPrzyslugujZwrotRoznicyPodatku>(this);
}

namespace road_tax_hpn_cpp {

// Whole zlotys, converted with FromInt where they are compared. The messages in
// PrzychodyKwalifikujaDoHPN spell out 68412 and 133692 as text, so a changed limit has to be
// changed there too.
constexpr int64_t kDolnaGranica = 68412;
constexpr int64_t kProgUlgi = 102588;
constexpr int64_t kGornaGranica = 133692;

// Tells the hidden copy from the real settlement by the flag WykonajKalkulatorHPN sets on the
// copy. A null node, or one outside a form set, counts as not in the copy.
bool WKopiiKalkulatora(const TFormNode* pNode) {
    auto* z = pNode ? pNode->GetContextClass<TZestawFormularzy>() : nullptr;
    return z && z->Mirror_Kalkulator_HPN;
}

bool ZeroLubPuste(TPFKwotowe* p) {
    return !NiePuste(p) || p->GetValue() == Currency();
}

// Integer division rounded half away from zero.
int64_t Podziel(int64_t pLicznik, int64_t pMianownik) {
    // The sign is taken off first because C++ division truncates toward zero; half of the divisor
    // is then added and the sign put back. 5 / 2 gives (5 + 1) / 2 = 3 and -5 / 2 gives -3. The
    // divisor has to be positive; the callers pass 2 and 1700.
    const int64_t q = (pLicznik < 0 ? -pLicznik : pLicznik);
    const int64_t w = (q + pMianownik / 2) / pMianownik;
    return pLicznik < 0 ? -w : w;
}

QString Kwota(Currency v) {
    return CurrToStrF(v, ffFixed, 2, CalcFormatSettings());
}

// Followed by the calculator's reason.
const QString kBladKalkulatoraHPN =
    QStringLiteral("Nie udało się obliczyć ulgi dla klasy średniej (hipotetycznego podatku należnego): ");

} // namespace road_tax_hpn_cpp

using namespace road_tax_hpn_cpp;

// Relief of a position in the return, for code that runs in both the real settlement and the copy.
// Outside the copy it is zero, so the real tax is computed without it; a missing return or
// calculator also gives zero.
Currency UlgaKlasySredniejWKopii(const TFormNode* pNode, TKogoDane pPozycja) {
    if (!WKopiiKalkulatora(pNode)) return Currency();
    TPITSkala* r = KontekstowyFormularzWezla(pNode);
    TPIT36_Kalkulator_HPN* k =
        r && r->Kalkulator_HPNMalzonkow ? r->Kalkulator_HPNMalzonkow->GetKalkulator_HPN(pPozycja) : nullptr;
    return k ? WartoscWlaczonegoNiePustego(k->UlgaDlaKlasySredniej) : Currency();
}

// Same as UlgaKlasySredniejWKopii, but the calculator is looked up by person instead of by
// position in the return.
Currency UlgaKlasySredniejOsobyWKopii(const TFormNode* pNode, TKogoDane pKogo) {
    if (!WKopiiKalkulatora(pNode)) return Currency();
    TPITSkala* r = KontekstowyFormularzWezla(pNode);
    TPIT36_Kalkulator_HPN* k =
        r && r->Kalkulator_HPNMalzonkow ? r->Kalkulator_HPNMalzonkow->Kalkulator_HPNOsoby(pKogo) : nullptr;
    return k ? WartoscWlaczonegoNiePustego(k->UlgaDlaKlasySredniej) : Currency();
}

// ---------------------------------------------------------------- the section

void TPIT36_ObliczenieZobowiazaniaPodatkowego::DoCalculate() {
    // The base calculation goes first; the calculator is then requested on each calculation and
    // decides for itself whether there is anything to run.
    TFormNode::DoCalculate();
    ObliczKalkulatorHPN();
}

// A failed run only stores its reason in the section. This check turns the reason into a
// high-weight error on the amount box, which is why WykonajKalkulatorHPN asks for a check of this
// box after a failure.
void TPIT36PIT37_WynikHPNKwota::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    auto* o = dynamic_cast<TPIT36_ObliczenieZobowiazaniaPodatkowego*>(Parent());
    if (o && !o->BladKalkulatoraHPN().isEmpty())
        AddErr(errHigh,
               Komunikat(TUserMsgWeight::High, false, kBladKalkulatoraHPN + o->BladKalkulatoraHPN()));
}

// Both limits belong to the band: 68412.00 and 133692.00 qualify, 68411.99 does not.
bool TPIT36_ObliczenieZobowiazaniaPodatkowego::PrzychodWPrzedzialeHPN(Currency pKwota) {
    return pKwota >= Currency::FromInt(kDolnaGranica) && pKwota <= Currency::FromInt(kGornaGranica);
}

// Gatekeeper of the calculator: it either starts a run or, when the option is not Tak, gives the
// two result boxes back for typing.
void TPIT36_ObliczenieZobowiazaniaPodatkowego::ObliczKalkulatorHPN() {
    TGlobalSettings* gs = GlobalSettings();
    if (!gs->Calculation() || gs->KonwersjaZestawu() || FKalkulator_HPN_Running) return;
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    // The copy contains this same section and calculates it too. Without this return the copy
    // would make a copy of its own, and so on without end.
    if (!zestaw || zestaw->Mirror_Kalkulator_HPN || zestaw->Mirror_UlgaAbolicyjna) return;
    if (ZeznanieTypuS(this)) return;
    if (PIT36PIT37_CzyProgrObliczHPN->Tak->GetValue()) {
        PIT36PIT37_WynikHPNKwota->SetIsResultField(true);
        PIT36PIT37_OpisZwrotuPoHPN->SetIsResultField(true);
        if (!ZeznaniePIT36(this) && !ZeznaniePIT37(this)) return;
        FKalkulator_HPN_Running = true;
        // The guard clears the running flag on each way out of the block, an exception included; a
        // flag left set would block all later runs of this section.
        struct Zwolnij {
            bool& flaga;
            ~Zwolnij() { flaga = false; }
        } zwolnij{FKalkulator_HPN_Running};
        WykonajKalkulatorHPN();
        return;
    }
    FBladKalkulatoraHPN.clear();
    // Only what the calculation wrote is emptied. An amount or text last updated in another way
    // stays when the option is not Tak.
    if (PIT36PIT37_WynikHPNKwota->GetLastUpdateBy() == lubCalculations)
        PIT36PIT37_WynikHPNKwota->SetEmpty(true);
    if (PIT36PIT37_OpisZwrotuPoHPN->GetLastUpdateBy() == lubCalculations)
        PIT36PIT37_OpisZwrotuPoHPN->SetEmpty(true);
    PIT36PIT37_WynikHPNKwota->SetIsResultField(false);
    PIT36PIT37_OpisZwrotuPoHPN->SetIsResultField(false);
}

// Adds up the contributions from the B annexes of the position. With no return or no annex list
// the sum is zero, and null items are passed over.
Currency TPIT36_ObliczenieZobowiazaniaPodatkowego::SumaSkladekZRycoB(TKogoDane pPozycja) {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    TPIT36_RycoB* lista = r && r->RycoB ? r->RycoB->GetRycoB(pPozycja) : nullptr;
    Currency s;
    for (int i = 0; lista && i < lista->Count(); ++i)
        if (TFormNode* b = lista->GetItem(i))
            s += WartoscWlaczonegoNiePustego(RtKwotaKlasy(b, "TPITB_NieodlOdDochSklSpoleczZaliczDoKUP"));
    return s;
}

Currency TPIT36_ObliczenieZobowiazaniaPodatkowego::PrzychodHPN(TKogoDane pPozycja) {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // Employment revenue has two parts: the ordinary one and the one with 50 percent costs.
    TDochodyStosunekPracy* sp = r->DochodyStosunekPracy->GetDochody(pPozycja);
    Currency w = WartoscWlaczonegoNiePustego(sp->PIT36PIT37_PrzychSP) +
                 WartoscWlaczonegoNiePustego(sp->PIT36PIT37_PrzychSP50ProcKoszty);
    // On PIT-36 the business income counts unless it is a loss.
    if (ZeznaniePIT36(this)) {
        TPIT36_DG* dg = r->DochodyDG->GetDochody(pPozycja);
        // The contributions are taken out of the costs, which raises the income. Revenue 100000,
        // costs 30000 and contributions 5000 give costs of 25000 and an income of 75000. A loss
        // adds nothing and does not reduce the employment revenue.
        const Currency koszty = WartoscWlaczonegoNiePustego(dg->PIT36_KosztyDG) - SumaSkladekZRycoB(pPozycja);
        const Currency dochod = WartoscWlaczonegoNiePustego(dg->PIT36_PrzychDG) - koszty;
        if (dochod >= Currency()) w += dochod;
    }
    return w;
}

// Not a pure test: it fills the revenue boxes that ObliczUlgeOsoby reads later and, when the
// revenue is out of the band, empties the amount and writes the reason into the description.
bool TPIT36_ObliczenieZobowiazaniaPodatkowego::PrzychodyKwalifikujaDoHPN(TKogoDane pPozycja) {
    const bool wspolnie = RtWspolne(this);
    // Returns before touching a box, so the message written for the first person stays in place.
    if (pPozycja == kdMal && !wspolnie) return false;
    TPITSkala* r = KontekstowyFormularzWezla(this);
    TKalkulator_HPNMalzonkow* para = r->Kalkulator_HPNMalzonkow;
    TPIT36_Kalkulator_HPN* n = para->GetKalkulator_HPN(pPozycja);
    const bool pit36 = ZeznaniePIT36(this);
    if (wspolnie) {
        const Currency w1 = PrzychodHPN(kdPod), w2 = PrzychodHPN(kdMal);
        para->GetKalkulator_HPN(kdPod)->PrzychWarunkObliczPodatkHipotetycz->SetValue(w1);
        para->GetKalkulator_HPN(kdMal)->PrzychWarunkObliczPodatkHipotetycz->SetValue(w2);
        // The amounts are read back from the boxes, so the test uses what the boxes hold and not
        // what was just computed.
        const Currency v1 =
            WartoscWlaczonegoNiePustego(para->GetKalkulator_HPN(kdPod)->PrzychWarunkObliczPodatkHipotetycz);
        const Currency v2 =
            WartoscWlaczonegoNiePustego(para->GetKalkulator_HPN(kdMal)->PrzychWarunkObliczPodatkHipotetycz);
        // Both revenue boxes are written on each call, but the half goes only to the box of the
        // asked position. The method therefore has to be called for both persons before either
        // relief is computed.
        n->PrzychWarunkObliczPodatkHipotetyczWspolPol->SetValue(Currency::FromRaw(Podziel((v1 + v2).Raw, 2)));
        // One amount in the band is enough. With 40000 and 100000 the second person qualifies
        // alone; with 60000 and 80000 the half, 70000, qualifies as well. 20000 and 30000, with a
        // half of 25000, fail on all three.
        if (!PrzychodWPrzedzialeHPN(v1) && !PrzychodWPrzedzialeHPN(v2) &&
            !PrzychodWPrzedzialeHPN(
                WartoscWlaczonegoNiePustego(n->PrzychWarunkObliczPodatkHipotetyczWspolPol))) {
            PIT36PIT37_WynikHPNKwota->SetEmpty(true);
            PIT36PIT37_OpisZwrotuPoHPN->SetValue(
                pit36 ? QStringLiteral(
                            "Wspólne przychody małżonków nie kwalifikują się do obliczenia hipotetycznego "
                            "podatku należnego (przychody z pracy oraz z pozarolniczej działalności "
                            "gospodarczej podatnika i małżonka lub połowa ich przychodów, muszą mieścić się "
                            "w przedziale od 68412 zł do 133692 zł)")
                      : QStringLiteral(
                            "Wspólne przychody małżonków nie kwalifikują się do obliczenia hipotetycznego "
                            "podatku należnego (przychody z pracy podatnika i małżonka lub połowa ich "
                            "przychodów, muszą mieścić się w przedziale od 68412 zł do 133692 zł)"));
            return false;
        }
        return true;
    }
    n->PrzychWarunkObliczPodatkHipotetycz->SetValue(PrzychodHPN(pPozycja));
    const Currency v = WartoscWlaczonegoNiePustego(n->PrzychWarunkObliczPodatkHipotetycz);
    // The same band as PrzychodWPrzedzialeHPN, written out as two comparisons because the message
    // depends on which limit was missed.
    if (v < Currency::FromInt(kDolnaGranica) || v > Currency::FromInt(kGornaGranica)) {
        PIT36PIT37_WynikHPNKwota->SetEmpty(true);
        PIT36PIT37_OpisZwrotuPoHPN->SetValue(
            v < Currency::FromInt(kDolnaGranica)
                ? QStringLiteral(
                      "Przychody nie kwalifikują się do obliczenia hipotetycznego podatku należnego (są "
                      "niższe niż 68412 zł)")
                : QStringLiteral(
                      "Przychody nie kwalifikują się do obliczenia hipotetycznego podatku należnego (są "
                      "wyższe od 133692 zł)"));
        return false;
    }
    return true;
}

// Computes one person's relief and stores it both before and after the limit. With pWlasnyPrzychod
// false, joint taxation uses half of the joint revenue; with true, the person's own. The revenue
// boxes must already be filled by PrzychodyKwalifikujaDoHPN.
void TPIT36_ObliczenieZobowiazaniaPodatkowego::ObliczUlgeOsoby(TKogoDane pPozycja, bool pWlasnyPrzychod) {
    TKalkulator_HPNMalzonkow* para = KontekstowyFormularzWezla(this)->Kalkulator_HPNMalzonkow;
    TPIT36_Kalkulator_HPN* n = para->GetKalkulator_HPN(pPozycja);
    Currency a = WartoscWlaczonegoNiePustego(n->PrzychWarunkObliczPodatkHipotetycz);
    // The half is used only if both persons have revenue. With 120000 and 0 each keeps their own
    // amount, so the first gets a relief from 120000 and the second none.
    if (RtWspolne(this) && !pWlasnyPrzychod &&
        WartoscWlaczonegoNiePustego(para->GetKalkulator_HPN(kdPod)->PrzychWarunkObliczPodatkHipotetycz) >
            Currency() &&
        WartoscWlaczonegoNiePustego(para->GetKalkulator_HPN(kdMal)->PrzychWarunkObliczPodatkHipotetycz) >
            Currency())
        a = WartoscWlaczonegoNiePustego(n->PrzychWarunkObliczPodatkHipotetyczWspolPol);
    n->PrzychDoObliczUlgiKlasySredniej->SetValue(a);
    a = WartoscWlaczonegoNiePustego(n->PrzychDoObliczUlgiKlasySredniej);
    // (A x 6.68 % - 4,566) / 0.17 and (A x (-7.35 %) + 9,829) / 0.17 in ten-thousandths of a zloty, exact
    // up to the one rounding at the end.
    int64_t r = 0;
    // Raw counts ten-thousandths, and multiplying both sides of the division by 10000 turns 6.68 %
    // into 668 and 0.17 into 1700. For 70000 this is (4676 - 4566) / 0.17 = 647.0588. Exactly
    // 102588 belongs to this first formula; the second starts just above it. Outside the band r
    // stays zero, and the range test before each product keeps it far from the int64 limit.
    if (a >= Currency::FromInt(kDolnaGranica) && a <= Currency::FromInt(kProgUlgi))
        r = Podziel(a.Raw * 668 - Currency::FromInt(4566).Raw * 10000, 1700);
    else if (a > Currency::FromInt(kProgUlgi) && a <= Currency::FromInt(kGornaGranica))
        r = Podziel(Currency::FromInt(9829).Raw * 10000 - a.Raw * 735, 1700);
    n->UlgaDlaKlasySredniejPrzedOgranicz->SetValue(Currency::FromRaw(r));
    n->UlgaDlaKlasySredniej->SetValue(Currency::FromRaw(r));
}

// First attempt at the relief, with the half of the joint revenue allowed. Outside joint taxation
// the second person's boxes are cleared instead.
void TPIT36_ObliczenieZobowiazaniaPodatkowego::ObliczUlgeDlaKlasySredniej(TKogoDane pPozycja) {
    TPIT36_Kalkulator_HPN* n =
        KontekstowyFormularzWezla(this)->Kalkulator_HPNMalzonkow->GetKalkulator_HPN(pPozycja);
    if (pPozycja == kdMal && !RtWspolne(this)) {
        n->Wyczysc();
        return;
    }
    ObliczUlgeOsoby(pPozycja, false);
    n->UlgaDlaKlasySredniej->SetValue(WartoscWlaczonegoNiePustego(n->UlgaDlaKlasySredniejPrzedOgranicz));
}

void TPIT36_ObliczenieZobowiazaniaPodatkowego::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    // Ends the memory of the current pass: the next request runs again even when its inputs are
    // unchanged.
    FUruchomionoWPrzebiegu = false;
}

// One full run: check the inputs, test the revenue, compute the reliefs, recalculate a hidden copy
// with them, then compare its tax and child-relief difference with the real ones and write the
// amount, the refund and the description.
void TPIT36_ObliczenieZobowiazaniaPodatkowego::WykonajKalkulatorHPN() {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // What the run depends on, read first so that everything on the road to the tax is current. A second
    // request within the same calculation pass (the engine asks again after the run's own writes) with
    // the same inputs would repeat the same copy: it is skipped.
    TPFKwotowe* roznica = r->DodatkowyZwrotZTytuluUlgiNaDzieci->PIT36PIT37_PrzyslugKwRoznicy;
    // An empty difference is recorded as -1 so that it is told apart from a zero one. Anything new
    // that the result comes to depend on has to join this list, or a change of it within the pass
    // would be skipped.
    QList<qint64> odcisk = {WartoscWlaczonegoNiePustego(PIT36PIT37_PodatekNalezny).Raw,
                            roznica->GetEmpty() ? -1 : WartoscWlaczonegoNiePustego(roznica).Raw,
                            ZeznaniePIT36(this), RtWspolne(this), PrzychodHPN(kdPod).Raw};
    if (RtWspolne(this)) odcisk << PrzychodHPN(kdMal).Raw;
    if (FUruchomionoWPrzebiegu && odcisk == FOdciskHPN) return;
    FUruchomionoWPrzebiegu = true;
    FOdciskHPN = odcisk;
    // The check pass ends the pass for this section.
    SetToCheckErrors(true);
    // Counted after the skip above, so a repeated request is not a run, while a run that ends at
    // the revenue test is.
    ++FLiczbaUruchomienHPN;
    FBladKalkulatoraHPN.clear();
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    TKalkulator_HPNMalzonkow* para = r->Kalkulator_HPNMalzonkow;
    TPrzyslugujZwrotRoznicyPodatku* d = para->PrzyslugujZwrotRoznicyPodatku;
    const bool wspolnie = RtWspolne(this);
    // Outside joint taxation the other person's calculator holds nothing (no value of an earlier run).
    if (!wspolnie) para->GetKalkulator_HPN(kdMal)->Wyczysc();

    // Both calls are made before the results are combined. Joining them in one expression with ||
    // could skip the second call and leave the second person's half-revenue box unfilled.
    const bool e1 = PrzychodyKwalifikujaDoHPN(kdPod);
    const bool e2 = PrzychodyKwalifikujaDoHPN(kdMal);
    // The amount and the description were already set by the test; only the refund is left to
    // empty.
    if (!e1 && !e2) {
        d->SetEmpty(true);
        return;
    }
    ObliczUlgeDlaKlasySredniej(kdPod);
    ObliczUlgeDlaKlasySredniej(kdMal);
    // No relief from the half of the joint revenue: each person's own revenue, decided on this run's values.
    if (wspolnie && ZeroLubPuste(para->GetKalkulator_HPN(kdPod)->UlgaDlaKlasySredniej) &&
        ZeroLubPuste(para->GetKalkulator_HPN(kdMal)->UlgaDlaKlasySredniej)) {
        for (TKogoDane p : {kdPod, kdMal}) {
            ObliczUlgeOsoby(p, true);
            TPIT36_Kalkulator_HPN* n = para->GetKalkulator_HPN(p);
            n->UlgaDlaKlasySredniej->SetValue(
                WartoscWlaczonegoNiePustego(n->UlgaDlaKlasySredniejPrzedOgranicz));
        }
    }
    // Read only after the fallback above, so these are the final reliefs that go into the copy.
    const Currency u1 = WartoscWlaczonegoNiePustego(para->GetKalkulator_HPN(kdPod)->UlgaDlaKlasySredniej);
    const Currency u2 = WartoscWlaczonegoNiePustego(para->GetKalkulator_HPN(kdMal)->UlgaDlaKlasySredniej);
    // The real amounts, read (and so brought up to date) before the copy is made.
    const Currency t = WartoscWlaczonegoNiePustego(PIT36PIT37_PodatekNalezny);
    TPFKwotowe* rzeczywistaRoznica = r->DodatkowyZwrotZTytuluUlgiNaDzieci->PIT36PIT37_PrzyslugKwRoznicy;
    const bool rPuste = ZeroLubPuste(rzeczywistaRoznica);
    const Currency rr = WartoscWlaczonegoNiePustego(rzeczywistaRoznica);

    // Declared outside the try block because the copy is freed at its end; only these plain values
    // outlive it.
    Currency h, m;
    bool mPuste = true;
    try {
        pugi::xml_document dokument;
        pugi::xml_node deklaracja = dokument.append_child(pugi::node_declaration);
        deklaracja.append_attribute("version") = "1.0";
        {
            // Saving reads the stored values only; no read may become a dependency of this section.
            TGlobalSettings* gs = GlobalSettings();
            // The earlier state is remembered and put back, not simply set to false, so a save
            // made during loading does not end the loading state.
            const bool bylo = gs->LoadingData();
            gs->SetLoadingData(true);
            struct Przywroc {
                TGlobalSettings* gs;
                bool v;
                ~Przywroc() { gs->SetLoadingData(v); }
            } przywroc{gs, bylo};
            zestaw->SaveToDocument(dokument);
        }
        TZestawFormularzy* kopia = TZestawFormularzy::Create(zestaw->_RodzajRozliczenia());
        // The copy belongs to this block. The guard switches the mirror setting off before freeing
        // the copy, and it does so on the early return and on an exception too.
        struct Zwolnij {
            TZestawFormularzy* z;
            ~Zwolnij() {
                z->PITSettings()->SetMirror_Kalkulator_HPN(false);
                z->Free();
            }
        } zwolnij{kopia};
        // The flags are set before loading and calculating. They make UlgaKlasySredniejWKopii
        // return the relief and keep the section in the copy from starting the calculator again.
        kopia->Mirror_Kalkulator_HPN = true;
        kopia->PITSettings()->SetMirror_Kalkulator_HPN(true);
        kopia->LoadFromNode(dokument.document_element(), 0);
        // The copy holds a whole form set, so the matching return is found by type and by the
        // person it belongs to.
        TPITSkala* lustro = nullptr;
        for (int i = 0; i < kopia->FormCount() && !lustro; ++i)
            if (auto* f = dynamic_cast<TPITSkala*>(kopia->FormAt(i));
                f && f->GetKogoDane() == r->GetKogoDane())
                lustro = f;
        if (!lustro) return;
        TKalkulator_HPNMalzonkow* paraKopii = lustro->Kalkulator_HPNMalzonkow;
        // Written after the load and before PerformCalculations, so the recalculation of the copy
        // finds this run's reliefs in the boxes.
        paraKopii->GetKalkulator_HPN(kdPod)->UlgaDlaKlasySredniej->SetValue(u1);
        paraKopii->GetKalkulator_HPN(kdMal)->UlgaDlaKlasySredniej->SetValue(u2);
        kopia->GlobalSettings()->PerformCalculations();
        h = WartoscWlaczonegoNiePustego(lustro->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny);
        TPFKwotowe* roznicaKopii = lustro->DodatkowyZwrotZTytuluUlgiNaDzieci->PIT36PIT37_PrzyslugKwRoznicy;
        mPuste = roznicaKopii->GetEmpty();
        m = WartoscWlaczonegoNiePustego(roznicaKopii);
    } catch (const ERycoError& e) {
        FBladKalkulatoraHPN = e.Message();
    } catch (const std::exception& e) {
        FBladKalkulatoraHPN = QString::fromUtf8(e.what());
    } catch (...) {
        FBladKalkulatoraHPN = QStringLiteral("nieznany błąd");
    }
    // A failure leaves no partial result: amount, description and refund are all emptied, and the
    // check requested here lets the amount box report the reason.
    if (!FBladKalkulatoraHPN.isEmpty()) {
        PIT36PIT37_WynikHPNKwota->SetEmpty(true);
        PIT36PIT37_OpisZwrotuPoHPN->SetEmpty(true);
        d->SetEmpty(true);
        PIT36PIT37_WynikHPNKwota->SetToCheckErrors(true);
        return;
    }

    PIT36PIT37_WynikHPNKwota->SetValue(h);
    bool ulgaNaDzieci = false;
    // The refund is stored in its box first and the description is built from the stored value, so
    // the text and the box agree.
    d->SetValue(ZwrotRoznicyHPN(t, h, rPuste ? std::nullopt : std::optional<Currency>(rr),
                                mPuste ? std::nullopt : std::optional<Currency>(m), ulgaNaDzieci));
    PIT36PIT37_OpisZwrotuPoHPN->SetValue(OpisZwrotuHPN(WartoscWlaczonegoNiePustego(d), ulgaNaDzieci));
}

Currency TPIT36_ObliczenieZobowiazaniaPodatkowego::ZwrotRoznicyHPN(Currency pT, Currency pH,
                                                                   std::optional<Currency> pR,
                                                                   std::optional<Currency> pM,
                                                                   bool& pUlgaNaDzieci) {
    // A missing difference counts as zero, so an empty box and a zero one lead to the same case
    // below.
    const Currency r = pR.value_or(Currency()), m = pM.value_or(Currency());
    pUlgaNaDzieci = false;
    // No child-relief difference on either side: the refund is the drop in tax. 5000 real against
    // 3200 hypothetical gives 1800; a higher hypothetical tax gives zero.
    if (r == Currency() && m == Currency()) return ZeroGdyUjemna(pT - pH);
    // Only the copy has a difference, so the whole real tax comes back together with it: tax 1000
    // and difference 500 give 1500. The hypothetical tax is not used here.
    if (r == Currency()) {
        pUlgaNaDzieci = true;
        return pT + m;
    }
    // Both sides have a difference and the refund is its growth: 800 against 300 gives 500. If the
    // copy's difference is smaller, or zero, nothing is due.
    if (m > Currency() && r > Currency() && m >= r) {
        pUlgaNaDzieci = true;
        return m - r;
    }
    return Currency();
}

QString TPIT36_ObliczenieZobowiazaniaPodatkowego::OpisZwrotuHPN(Currency pZwrot, bool pUlgaNaDzieci) {
    // Tested before the kind of relief, since equal child-relief differences set pUlgaNaDzieci
    // with a refund of zero.
    if (pZwrot <= Currency()) return QStringLiteral("Nie przysługuje zwrot różnicy podatku");
    return (pUlgaNaDzieci
                ? QStringLiteral("Przysługuje zwrot różnicy nadwyżki z tytułu ulgi na dzieci w kwocie ")
                : QStringLiteral("Przysługuje zwrot różnicy podatku w kwocie ")) +
           Kwota(pZwrot) + QStringLiteral(" zł");
}
