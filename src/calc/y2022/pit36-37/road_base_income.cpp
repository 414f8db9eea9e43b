// Income and loss per source of the scale-rate return, and the boxes that take their amounts from
// annexes and information forms.

#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/income_info_rows.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace road_base_income_cpp {

// Gives the boxes class names of their own and nothing else: constructors and behaviour come from
// TKwota2Nieujemna. The InitializeChilds methods further down create them by these types.
#define ROAD_BASE_LEAF(Klasa)                                                                                \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
ROAD_BASE_LEAF(TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy)
ROAD_BASE_LEAF(TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy)
ROAD_BASE_LEAF(TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba)
ROAD_BASE_LEAF(TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba)
#undef ROAD_BASE_LEAF

const QString kNL = QStringLiteral("\r\n");
const QString kOdplat =
    QStringLiteral("Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy");

// Without global settings the calculation counts as switched on, so the balances that ask here
// still run.
bool Obliczanie(const TFormNode* pNode) {
    TGlobalSettings* s = pNode->GlobalSettings();
    return !s || s->Calculation();
}

// An ordinary PIT-36: the PIT-36 choice made and the S variant off.

QString SlowoOsoby(TFormNode* pPole) {
    // Both words are in the genitive, because the texts place them after an annex name or a
    // preposition. A new text must leave room for that form.
    return PodatnikOnFormWezla(pPole) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// The box of a class path below a node (each class searched below the previous one).
TPFKwotowe* Kwota(TFormNode* pNode, std::initializer_list<const char*> pSciezka) {
    // Going one class at a time keeps the search inside the wanted section when the same class
    // name could also occur elsewhere. The result is null when a step finds nothing or when the
    // last node is not an amount box, so a misspelt name shows up as a missing amount and not as
    // an error.
    TFormNode* n = pNode;
    for (const char* k : pSciezka) {
        n = DochodyZnajdzKlase(n, QString::fromLatin1(k));
        if (!n) return nullptr;
    }
    return dynamic_cast<TPFKwotowe*>(n);
}

// Keeps a blank source apart from one that holds 0: the first gives nullopt, the second an amount
// of 0. Callers pass the result on to UstawLubOproznij, so a box copied from an annex can be
// emptied instead of showing a 0 nobody entered.
std::optional<Currency> Wartosc(TPFKwotowe* p) {
    if (!NiePuste(p)) return std::nullopt;
    return p->GetValue();
}

// The person's annexes of a list: the last (pOstatni) or the first; nothing without any.
TFormNode* Zalacznik(TFormulDataList* pLista, bool pOstatni) {
    // With three annexes the last is index 2 and the first index 0. A missing list and an empty
    // one both give null, so callers need one test only.
    if (!pLista || pLista->Count() <= 0) return nullptr;
    return pLista->GetItem(pOstatni ? pLista->Count() - 1 : 0);
}

// What decides where the business amounts come from: the return, the person, the two exemption
// flags and one annex of each kind. The rules build it anew each time they run and do not keep it,
// so the annex pointers are not held across a removal. Either annex pointer may be null.
struct TKontekstDG {
    TPITSkala* Zeznanie = nullptr;
    TKogoDane Kogo = kdUndef;
    bool Y = false;            // the year of the art. 44 ust. 7a exemption
    bool F = false;            // the five years after it
    TFormNode* PITB = nullptr; // the last PIT/B
    TFormNode* PITZ = nullptr; // the first PIT/Z
};

TKontekstDG KontekstDG(TFormNode* pPole) {
    TKontekstDG k;
    k.Zeznanie = KontekstowyFormularzWezla(pPole);
    // Without a return the defaults stand: both flags off and no annex, which the rules below
    // handle like a person who has attached nothing.
    if (!k.Zeznanie) return k;
    k.Kogo = pPole->GetKogoPole();
    if (k.Zeznanie->DodatkoweInformacje)
        if (TDodatkoweInformacjePodatnika* d =
                k.Zeznanie->DodatkoweInformacje->DodatkoweInformacjeOsoby(k.Kogo)) {
            // A missing flag box counts as a flag that is off.
            k.Y = d->PIT36_InfDodat_RokZwolnienieArt44Ust7a &&
                  d->PIT36_InfDodat_RokZwolnienieArt44Ust7a->GetValue();
            k.F = d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a &&
                  d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->GetValue();
        }
    // The totals are later read from this one PIT/B and are not added up over the list, so it
    // matters which annex is picked here.
    if (k.Zeznanie->RycoB) k.PITB = Zalacznik(k.Zeznanie->RycoB->RycoBOsoby(k.Kogo), true);
    if (k.Zeznanie->RycoZ) k.PITZ = Zalacznik(k.Zeznanie->RycoZ->RycoZOsoby(k.Kogo), false);
    return k;
}

// The two sections of the PIT/Z: the first is read for the exemption year, the second for the five
// years after it. Their totals have different class names, so a path must take its section and its
// total from the same pair.
constexpr const char* kZ7a = "TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej";
constexpr const char* kZ7f = "TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy";

// Domestic business revenue (pPrzychod) or costs: the PIT/B case or the PIT/Z case.
void UstawKrajDG(TKwota2Nieujemna* pPole, bool pPrzychod) {
    if (ZeznaniePIT37(pPole)) {
        pPole->SetEmpty(true);
        return;
    }
    const TKontekstDG k = KontekstDG(pPole);
    const bool s = ZeznanieTypuS(pPole);
    // The S variant ignores the exemption year but not the five years after it. With neither flag
    // set the PIT/B is read. With the exemption year alone an S return still reads the PIT/B,
    // while an ordinary PIT-36 goes on to the PIT/Z. With the five-year flag alone both go on to
    // the PIT/Z.
    if ((s || !k.Y) && !k.F) {
        UstawLubOproznij(
            pPole, k.PITB ? Wartosc(pPrzychod ? Kwota(k.PITB, {"TPITB_LaczneKwoty", "TPITB_LacznyPrzych",
                                                               "TPITB_ppKrajLacznyPrzych"})
                                              : Kwota(k.PITB, {"TPITB_LaczneKwoty", "TPITB_LaczneKoszty",
                                                               "TPITB_ppKrajLaczneKoszty"}))
                          : std::nullopt);
        return;
    }
    // From here on a PIT/Z is needed. There is no falling back to a PIT/B, even if one is
    // attached, since its totals would belong to the wrong rule.
    if (!k.PITZ) {
        pPole->SetEmpty(true);
        return;
    }
    if (!s && k.Y)
        UstawLubOproznij(
            pPole,
            Wartosc(pPrzychod ? Kwota(k.PITZ, {kZ7a, "TPITZ_LacznyPrzych", "TPITZ_ppKrajLacznyPrzych"})
                              : Kwota(k.PITZ, {kZ7a, "TPITZ_LaczneKoszty", "TPITZ_ppKrajLaczneKoszty"})));
    else if (k.F)
        UstawLubOproznij(pPole, Wartosc(pPrzychod ? Kwota(k.PITZ, {kZ7f, "TPITZ_LacznyPrzychArt44Ust7f",
                                                                   "TPITZ_ppKrajLacznyPrzychArt44Ust7f"})
                                                  : Kwota(k.PITZ, {kZ7f, "TPITZ_LaczneKosztyArt44Ust7f",
                                                                   "TPITZ_ppKrajLaczneKosztyArt44Ust7f"})));
    else
        pPole->SetEmpty(true);
}

// The typed-value finding of the domestic business boxes (annex texts of PIT/B or PIT/Z).
TError* KomunikatKrajDG(TKwota2Nieujemna* pPole, bool pPrzychod) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    // No text on a PIT-37, nor in the spouse's column unless the return is taxed jointly: asking
    // for an annex there would mislead.
    if (!z || ZeznaniePIT37(pPole) || !(PodatnikOnFormWezla(pPole) || z->OpodatkowanieZMalzonkiem()))
        return nullptr;
    const TKontekstDG k = KontekstDG(pPole);
    // Must agree with the choice made in UstawKrajDG, or the text would name an annex the amount
    // is not taken from. With the exemption year alone, an ordinary PIT-36 asks for a PIT/Z and an
    // S return for a PIT/B.
    const bool pitz = ZeznanieTypuS(pPole) ? k.F : (k.Y || k.F);
    const QString o = SlowoOsoby(pPole), nr = SkalaNumerPola(pPole);
    const bool jest = pitz ? k.PITZ != nullptr : k.PITB != nullptr;
    if (!jest) {
        const QString t =
            pitz
                ? QStringLiteral(
                      "Nie załączono załącznika PIT/Z %s. Do poz. %s zostanie przeniesiona kwota z "
                      "załącznika PIT/Z %s - proszę załączyć PIT/Z %s i wypełnić na nim odpowiednie pozycje.")
                : QStringLiteral(
                      "Nie załączono załącznika(-ów) PIT/B %s. Do poz. %s zostanie przeniesiona kwota z "
                      "załącznika PIT/B %s - proszę załączyć PIT/B %s i wypełnić na nim odpowiednie "
                      "pozycje.");
        // The arguments follow the places in the text: this one starts with the person and then
        // gives the box number, while the texts below start with the number. Reordering a text
        // means reordering its list as well.
        return new TError(errHigh, Komunikat(TUserMsgWeight::High, false, t), {o, nr, o, o});
    }
    QString t;
    if (pPrzychod)
        t = pitz ? QStringLiteral(
                       "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika PIT/Z %s. Proszę "
                       "wypełnić odpowiednie pozycje w załączniku PIT/Z %s.")
                 : QStringLiteral(
                       "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/B %s. "
                       "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/B %s.");
    else
        t = pitz ? QStringLiteral(
                       "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z załącznika "
                       "PIT/Z %s. Proszę wpisać kwotę kosztów uzyskania przychodu w załączniku PIT/Z %s.")
                 : QStringLiteral(
                       "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                       "załącznika(-ów) PIT/B %s. Proszę wpisać kwotę kosztów uzyskania przychodu w "
                       "załączniku(-ach) PIT/B %s.");
    return new TError(errHigh, Komunikat(TUserMsgWeight::High, false, t), {nr, o, o});
}

// Income and loss of the annexes (D, S) as the business rows read them; nothing when the person has
// no annex that gives them (bPITZ tells which annex was missing).
struct TDochodStrataDG {
    // Jest and BrakPITZ are never both true. When both are false, no flag asks for a PIT/Z and the
    // person has neither annex, which the caller reports as a missing PIT/B.
    bool Jest = false;
    bool BrakPITZ = false; // no PIT/Z where one is needed
    Currency D, S;
};

TDochodStrataDG DochodStrataDG(TFormNode* pPole) {
    const TKontekstDG k = KontekstDG(pPole);
    const bool s = ZeznanieTypuS(pPole);
    TDochodStrataDG w;
    auto z7f = [&] {
        w.Jest = true;
        w.D = WartoscNiePustego(Kwota(k.PITZ, {kZ7f, "TPITZ_LacznyDochodArt44Ust7f"}));
        w.S = WartoscNiePustego(Kwota(k.PITZ, {kZ7f, "TPITZ_LacznaStrataArt44Ust7f"}));
    };
    // When a flag calls for a PIT/Z, a missing one is reported through BrakPITZ and an attached
    // PIT/B is not used in its place. Jest then stays false, so the zeros in the amounts are not
    // taken for a result.
    if (k.F || (!s && k.Y)) {
        if (!k.PITZ)
            w.BrakPITZ = true;
        else if (k.F)
            z7f();
        else {
            w.Jest = true;
            w.D = WartoscNiePustego(Kwota(k.PITZ, {kZ7a, "TPITZ_LacznyDochod"}));
            w.S = WartoscNiePustego(Kwota(k.PITZ, {kZ7a, "TPITZ_LacznaStrata"}));
        }
    } else if (k.PITZ) {
        z7f();
    } else if (k.PITB) {
        w.Jest = true;
        w.D = WartoscNiePustego(Kwota(k.PITB, {"TPITB_LaczneKwoty", "TPITB_LacznyDochod"}));
        w.S = WartoscNiePustego(Kwota(k.PITB, {"TPITB_LaczneKwoty", "TPITB_LacznaStrata"}));
    }
    return w;
}

// The box with the amounts that raise revenue after investment reliefs were lost. It is filled on
// the return itself, so DochodLubStrataDG has to combine it with the annex totals. Null when the
// asking box does not lie directly in the business section.
TPFKwotowe* PrzychDG2(TFormNode* pPole) {
    auto* dg = dynamic_cast<TPIT36_DG*>(pPole->Parent());
    return dg && dg->PIT36_PrzychDG ? dg->PIT36_PrzychDG->PIT36_pp2PrzychDG : nullptr;
}

// This text has one place, for the box number, while kBrakPITB has four: person, number, person,
// person. The argument lists of AddErr below depend on that difference.
const QString kBrakPITZ =
    QStringLiteral("Nie załączono załącznika PIT/Z. Do poz. %s zostanie przeniesiona kwota z "
                   "załącznika PIT/Z - proszę załączyć PIT/Z i wypełnić na nim odpowiednie "
                   "pozycje.");
const QString kBrakPITB =
    QStringLiteral("Nie załączono załącznika(-ów) PIT/B %s. Do poz. %s zostanie przeniesiona "
                   "kwota z załącznika PIT/B %s - proszę załączyć PIT/B %s i wypełnić na nim "
                   "odpowiednie pozycje.");

// One rule for both boxes, so that they rest on the same annex. With annex income D, annex loss S
// and the amount P from the pp2 box, income is D + P, or P - S when there is a loss only, and loss
// is S - P; neither goes below 0. For D = 0, S = 1000 and P = 300 the income is 0 and the loss
// 700; with P = 1500 the income is 500 and the loss 0.
void DochodLubStrataDG(TKwota2Nieujemna* pPole, bool pDochod) {
    if (ZeznaniePIT37(pPole)) return;
    TPFKwotowe* pp2 = PrzychDG2(pPole);
    // Kept beside P because a blank pp2 box and a filled one part ways when the annex is missing:
    // the blank one can leave the income box empty, the filled one has its amount carried over.
    const bool pWpisane = NiePuste(pp2);
    const Currency P = WartoscNiePustego(pp2);
    // Only an amount the user typed asks for the missing annex: one the rule wrote before is its own past
    // result, which a settlement opened anew does not have.
    const bool wypelnione = NiePuste(pPole) && pPole->GetCalcLockByUser();
    const TDochodStrataDG w = DochodStrataDG(pPole);
    const QString o = SlowoOsoby(pPole);
    if (w.Jest) {
        if (pDochod) {
            if (w.D > Currency())
                pPole->SetValue(w.D + P);
            else if (w.S > Currency())
                pPole->SetValue(ZeroGdyUjemna(P - w.S));
            else
                pPole->SetValue(pWpisane ? P : Currency());
        } else {
            // The annex totals may hold an income and a loss at once. The loss is then shown in
            // full, because P has already been added to the income: D = 500, S = 200 and P = 100
            // give an income of 600 and a loss of 200. With an income and no loss the box is
            // emptied and does not show 0.
            if (w.D > Currency()) {
                if (w.S > Currency())
                    pPole->SetValue(w.S);
                else
                    pPole->SetEmpty(true);
            } else
                pPole->SetValue(ZeroGdyUjemna(w.S - P));
        }
        return;
    }
    if (w.BrakPITZ) {
        if (pDochod) {
            // Without the annex P is the only known part of the income. A typed 5000 beside a pp2
            // amount of 300 draws the finding and is replaced by 300; a typed 300 agrees and
            // passes without one.
            if (wypelnione && pPole->GetValue() != P) {
                pPole->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, kBrakPITZ),
                              {SkalaNumerPola(pPole)});
                pPole->SetValue(P);
            } else
                UstawLubOproznij(pPole, pWpisane ? std::optional<Currency>(P) : std::nullopt);
        } else {
            // No loss can be worked out without the annex, so a typed one draws the finding
            // whatever its amount, and the box ends empty in either case.
            if (wypelnione)
                pPole->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, kBrakPITZ),
                              {SkalaNumerPola(pPole)});
            pPole->SetEmpty(true);
        }
        return;
    }
    if (pDochod) {
        // Compared before the box is written. One line later it may already hold P, and the
        // difference from the typed amount could no longer be seen.
        const bool inna = wypelnione && pPole->GetValue() != P;
        UstawLubOproznij(pPole, pWpisane ? std::optional<Currency>(P) : std::nullopt);
        if (inna)
            pPole->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, kBrakPITB),
                          {o, SkalaNumerPola(pPole), o, o});
        // A result of 0 is cleared here, so a pp2 box holding 0 leaves the income empty while no
        // PIT/B is attached.
        if (NiePuste(pPole) && pPole->GetValue() == Currency()) pPole->SetEmpty(true);
    } else {
        if (wypelnione)
            pPole->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, kBrakPITB),
                          {o, SkalaNumerPola(pPole), o, o});
        pPole->SetEmpty(true);
    }
}

// The person's PIT/DS (the first) on an ordinary PIT-36 in a column that may be filled.
bool DSPRObliczany(TFormNode* pPole, TFormNode*& pPITDS) {
    // Gives two answers. False means the box is not ours to fill and must be left alone; true with
    // a null pPITDS means it may be filled but the person has no PIT/DS, and callers then empty
    // it. Merging the two would wipe boxes on returns this rule does not cover.
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    pPITDS = nullptr;
    if (!z || !ZeznaniePIT36NieS(pPole) ||
        !z->WarunekWypelnianiaMalzonka(dynamic_cast<TPoleFormularza*>(pPole)))
        return false;
    // The first PIT/DS computes the totals for the person, so the others are not read. This is why
    // removing one from the list invalidates those that remain: a new first annex has to take the
    // totals over.
    if (z->RycoDS) pPITDS = Zalacznik(z->RycoDS->RycoDSOsoby(pPole->GetKogoPole()), false);
    return true;
}

} // namespace road_base_income_cpp

using namespace road_base_income_cpp;

// The common balance of revenue and costs, called once for the income box and once for the loss
// box with the same lists. Revenue of 1000 and costs of 250 give an income of 750 and an empty
// loss. Equal sums pass the test in both directions, so 400 against 400 writes 0 in both boxes.
void RoadBaseBilans(TPFKwotowe* pCel, bool pDochod, std::initializer_list<TPFKwotowe*> pPrzychody,
                    std::initializer_list<TPFKwotowe*> pKoszty) {
    const std::optional<Currency> r = SumaNiePustych(pPrzychody), c = SumaNiePustych(pKoszty);
    // No box filled on either side means the source was not used at all; the result stays blank,
    // where a 0 would look like a declared source.
    if (!r && !c) {
        pCel->SetEmpty(true);
        return;
    }
    // A blank side counts as 0 once the other is filled: costs of 200 without revenue give a loss
    // of 200 and an empty income.
    const Currency R = r.value_or(Currency()), C = c.value_or(Currency());
    if (pDochod ? R >= C : C >= R)
        pCel->SetValue(pDochod ? R - C : C - R);
    else
        pCel->SetEmpty(true);
}

// ---------------------------------------------------------------- employment

void TPIT36PIT37_DochodSP::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = dynamic_cast<TDochodyStosunekPracy*>(Parent());
    // On an S return, or outside the employment section, the method leaves without writing, so
    // whatever the base calculation left in the box remains.
    if (!s || ZeznanieTypuS(this)) return;
    RoadBaseBilans(this, true, {s->PIT36PIT37_PrzychSP, s->PIT36PIT37_PrzychSP50ProcKoszty},
                   {s->PIT36PIT37_KosztySP, s->PIT36PIT37_KosztySP50Proc});
}

void TPIT36PIT37_StrataSP::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = dynamic_cast<TDochodyStosunekPracy*>(Parent());
    if (!s || ZeznanieTypuS(this)) return;
    // The lists must stay the same as in the income box above. If one of them gained a row alone,
    // an income and a loss could both be positive for the same employment.
    RoadBaseBilans(this, false, {s->PIT36PIT37_PrzychSP, s->PIT36PIT37_PrzychSP50ProcKoszty},
                   {s->PIT36PIT37_KosztySP, s->PIT36PIT37_KosztySP50Proc});
}

void TPIT36PIT37_ppKosztySPKwPoLimicie::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* k = dynamic_cast<TPIT36PIT37_KosztySP*>(Parent());
    if (!k || ZeznanieTypuS(this) || !k->PIT36PIT37_ppKosztySPBezAutorskDodatkInf) return;
    TPIT36PIT37_ppKosztySPIloscSP* ilosc =
        k->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->PIT36PIT37_ppKosztySPIloscSP;
    TPIT36PIT37_ppKosztySPInfoDojazd* dojazd =
        k->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->PIT36PIT37_ppKosztySPInfoDojazd;
    // "Without commuting" with no number of employments chosen takes the one-employment limit, as when
    // neither is chosen: emptying the costs would tax the whole revenue.
    if (ilosc->GetEmpty() && DochodyWybrane(dojazd->BezDojazdu)) {
        TPIT36PIT37_ppKosztySPKw* koszty = k->PIT36PIT37_ppKosztySPKw;
        // Blank costs stay blank: the limit caps an amount the user gave and is not granted by
        // itself.
        if (!NiePuste(koszty)) {
            SetEmpty(true);
            return;
        }
        // The smaller of the two amounts is taken. If the limit were 3000, costs of 2500 would
        // stay 2500 and costs of 3600 would become 3000.
        const Currency limit = GlobalSettings()->LimitPodatkowy(11, 2022);
        SetValue(koszty->GetValue() < limit ? koszty->GetValue() : limit);
        return;
    }
    // The other combinations of commuting and number of employments go to the shared routine,
    // which gets the single options so that it can tell which are chosen.
    ObliczKosztyPracyZLimitem(dojazd, ilosc, dojazd->ZDojazdem, GlobalSettings(), this,
                              k->PIT36PIT37_ppKosztySPKw, ilosc->ZJednegoSP, ilosc->ZWieluSP,
                              dojazd->BezDojazdu);
}

// ---------------------------------------------------------------- business

void TPIT36_pp1PrzychDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    UstawKrajDG(this, true);
}
// The value and its text get the same flag, true for revenue and false for costs. The pair must
// match, or a wrong revenue would be explained with the text about costs.
TError* TPIT36_pp1PrzychDG::ValueNotEqualMessage() {
    return KomunikatKrajDG(this, true);
}

void TPIT36_pp1KosztyDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    UstawKrajDG(this, false);
}
TError* TPIT36_pp1KosztyDG::ValueNotEqualMessage() {
    return KomunikatKrajDG(this, false);
}

void TPIT36_pp2PrzychDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // Set anew in each calculation, because the caption names the person and that depends on the
    // column the box stands in.
    SetCaption(QStringLiteral("Kwoty zwiększające przychód z tytułu utraty przez ") + SlowoOsoby(this) +
               QStringLiteral(" prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 "
                              "listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.)"));
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* przychod = dynamic_cast<TPIT36_PrzychDG*>(Parent());
    // This box works out no amount of its own; the rest only warns about one that is filled in. An
    // empty box, a return other than a PIT-36 and a column that may not be filled therefore end
    // here.
    if (!z || !przychod || !z->WarunekWypelnianiaMalzonka(this) || !z->CzyPIT36() || GetEmpty()) return;
    AddErr(
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("W broszurze ministerialnej do %s za 2022 r. nie ma informacji, aby "
                                 "bezpośrednio w poz. %s wykazać kwoty zwiększające przychód z tytułu utraty "
                                 "prawa do ulg inwestycyjnych - upewnij się w swoim urzędzie skarbowym co do "
                                 "zasadności wypełnienia podpola %s.")),
        {z->GetCaption(), SkalaNumerPola(przychod), SkalaNumerPola(this)});
}

void TPIT36_DochodDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    DochodLubStrataDG(this, true);
}

void TPIT36_StrataDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    DochodLubStrataDG(this, false);
}

void TPIT36_DochodDGZwol::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    const TKontekstDG k = KontekstDG(this);
    // The exempt income belongs to the exemption year itself, so the five-year flag is not enough.
    // In all other cases the box is emptied, which also removes an old amount once the flag is
    // cleared or the PIT/Z is taken away.
    if (!ZeznaniePIT37(this) && !ZeznanieTypuS(this) && k.PITZ && k.Y)
        UstawLubOproznij(this, Wartosc(Kwota(k.PITZ, {kZ7a, "TPITZ_LacznyDochodObjetyZwolnieniem"})));
    else
        SetEmpty(true);
}

void TPIT36_DochodDGZwol::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* dg = dynamic_cast<TPIT36_DG*>(Parent());
    const TKontekstDG k = KontekstDG(this);
    // Follows the conditions under which DoCalculate copies the exempt income, with the column
    // test added. Where no exemption is computed there is nothing to warn about.
    if (!z || !dg || !z->WarunekWypelnianiaMalzonka(this) || ZeznanieTypuS(this) || !k.Y || !k.PITZ) return;
    // The finding is about foreign business amounts, and either of these boxes being filled is
    // enough for it. With both blank the assumption named in the text does no harm, so nothing is
    // said.
    if (!NiePuste(dg->PIT36_PrzychDG->PIT36_pp3PrzychDG) && !NiePuste(dg->PIT36_KosztyDG->PIT36_pp2KosztyDG))
        return;
    AddErr(errInfo,
           Komunikat(TUserMsgWeight::Info, false,
                     QStringLiteral(
                         "W tej wersji program nie obsługuje przypadku korzystania ze zwolnienia na "
                         "podstawie art. 44 ust. 7a ustawy w stosunku do dochodów z zagranicy - przy "
                         "obliczaniu wartości w poz. %s, %s i %s program przyjmuje, że nie wystąpiła taka "
                         "sytuacja.")),
           {SkalaNumerPola(dg->PIT36_DochodDG), SkalaNumerPola(dg->PIT36_StrataDG), SkalaNumerPola(this)});
}

TError* TPIT36_DochodDGZwol::ValueNotEqualMessage() {
    // On these returns DoCalculate empties the box, so a text that promises an amount from the
    // PIT/Z would not fit.
    if (ZeznaniePIT37(this) || ZeznanieTypuS(this)) return nullptr;
    const TKontekstDG k = KontekstDG(this);
    const QString o = SlowoOsoby(this);
    if (k.PITZ)
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Do poz. %s zostanie przeniesiona kwota dochodu objętego "
                                     "zwolnieniem z załącznika PIT/Z %s - proszę załączyć PIT/Z %s i "
                                     "wypełnić na nim odpowiednie pozycje.")),
            {SkalaNumerPola(this), o, o});
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Nie załączono załącznika PIT/Z %s. Do poz. %s zostanie przeniesiona "
                                 "kwota z załącznika PIT/Z %s - proszę załączyć PIT/Z %s i wypełnić na "
                                 "nim odpowiednie pozycje.")),
        {o, SkalaNumerPola(this), o, o});
}

// ---------------------------------------------------------------- special agricultural production

void TPIT36_pp3PrzychDSPR::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TFormNode* ds = nullptr;
    // When the rule applies, a missing PIT/DS and a blank total both empty the box. When it does
    // not apply, nothing is written.
    if (DSPRObliczany(this, ds))
        UstawLubOproznij(this, ds ? Wartosc(Kwota(ds, {"TPITDS_LacznyPrzych"})) : std::nullopt);
}

namespace road_base_income_cpp {
// The namespace is opened again here and further down to keep a helper next to the boxes that use
// it. The using directive above covers these later additions too, so they need no prefix.
TError* KomunikatDS(TPoleFormularza* pPole, bool pPrzychod) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    if (!z) return nullptr;
    TPIT36_RycoDS* l = z->RycoDS ? z->RycoDS->RycoDSOsoby(pPole->GetKogoPole()) : nullptr;
    const QString o = SlowoOsoby(pPole), nr = SkalaNumerPola(pPole);
    // A missing list and an empty one lead to the same text, the one asking for the annex. The two
    // texts take their arguments in different orders, number first here and person first below.
    if (l && l->Count() > 0)
        return new TError(
            errHigh,
            Komunikat(
                TUserMsgWeight::High, false,
                pPrzychod
                    ? QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                                     "PIT/DS %s. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                                     "PIT/DS %s.")
                    : QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu "
                                     "z załącznika(-ów) PIT/DS %s. Proszę wpisać kwotę kosztów uzyskania "
                                     "przychodu w załączniku(-ach) PIT/DS %s.")),
            {nr, o, o});
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Nie załączono załącznika(-ów) PIT/DS %s. Do poz. %s zostanie "
                                 "przeniesiona kwota z załącznika PIT/DS %s - proszę załączyć PIT/DS %s "
                                 "i wypełnić na nim odpowiednie pozycje.")),
        {o, nr, o, o});
}
} // namespace road_base_income_cpp

TError* TPIT36_pp3PrzychDSPR::ValueNotEqualMessage() {
    return ZeznaniePIT36NieS(this) ? KomunikatDS(this, true) : nullptr;
}

void TPIT36_KosztyDSPR::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TFormNode* ds = nullptr;
    if (DSPRObliczany(this, ds))
        UstawLubOproznij(this, ds ? Wartosc(Kwota(ds, {"TPITDS_LaczneKoszty"})) : std::nullopt);
}

TError* TPIT36_KosztyDSPR::ValueNotEqualMessage() {
    return ZeznaniePIT37(this) ? nullptr : KomunikatDS(this, false);
}

void TPIT36_KosztyDSPR::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* s = dynamic_cast<TPIT36_DSPR*>(Parent());
    if (!z || !s) return;
    // In a column that may not be filled, the one thing worth reporting is an entry made by the
    // user. The test on keeping books below would make no sense there, so the method leaves.
    if (!z->WarunekWypelnianiaMalzonka(this)) {
        KomunikatPolaWypelnionegoPrzezUzytkownika(z, this);
        return;
    }
    // Costs are refused when the revenue lies in the pp1 box alone and the pp3 box, which takes
    // its amount from the PIT/DS, gives 0. So pp1 = 8000, pp3 = 0 and costs of 1000 draw the
    // finding; with pp3 = 500 the same costs pass.
    if (ZeznaniePIT36NieS(this) && WartoscNiePustego(this) > Currency() &&
        WartoscNiePustego(s->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR) > Currency() &&
        WartoscNiePustego(s->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR) == Currency())
        AddErr(errMid,
               Komunikat(TUserMsgWeight::Mid, false,
                         QStringLiteral("Podatnicy nieprowadzący ksiąg nie wypełniają poz. %s.")),
               {SkalaNumerPola(this)});
}

void TPIT36_DochodDSPR::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = dynamic_cast<TPIT36_DSPR*>(Parent());
    // The revenue box as a whole is passed, not its parts, so that the pp1 and pp3 amounts do not
    // have to be listed again here.
    if (s && ZeznaniePIT36NieS(this))
        RoadBaseBilans(this, true, {s->PIT36_PrzychDSPR}, {s->PIT36_KosztyDSPR});
}

void TPIT36_StrataDSPR::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = dynamic_cast<TPIT36_DSPR*>(Parent());
    if (s && ZeznaniePIT36NieS(this))
        RoadBaseBilans(this, false, {s->PIT36_PrzychDSPR}, {s->PIT36_KosztyDSPR});
}

// ---------------------------------------------------------------- personal activity

namespace road_base_income_cpp {
void BilansDzialOsob(TKwota2Nieujemna* pPole, bool pDochod) {
    auto* s = dynamic_cast<TPIT36PIT37_DzialOsob*>(pPole->Parent());
    // With the calculation switched off the method leaves before writing, so the amounts already
    // in the income and loss boxes are not replaced.
    if (!s || !Obliczanie(pPole) || ZeznanieTypuS(pPole)) return;
    RoadBaseBilans(pPole, pDochod,
                   {s->PIT36PIT37_PrzychDzialOsob, s->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8},
                   {s->PIT36PIT37_KosztyDzialOsob, s->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8});
}
} // namespace road_base_income_cpp

void TPIT36PIT37_DochodDzialOsob::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansDzialOsob(this, true);
}
void TPIT36PIT37_StrataDzialOsob::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansDzialOsob(this, false);
}

// ---------------------------------------------------------------- rent

namespace road_base_income_cpp {
void BilansNajmu(TKwota2Nieujemna* pPole, bool pDochod) {
    auto* s = dynamic_cast<TPIT36_Najem*>(pPole->Parent());
    // On other returns the box is left as it is. BilansOdplat below differs on purpose of the rule
    // it follows: it empties its box there, so the two helpers cannot simply be merged.
    if (s && Obliczanie(pPole) && ZeznaniePIT36NieS(pPole))
        RoadBaseBilans(pPole, pDochod, {s->PIT36_PrzychNajem}, {s->PIT36_KosztyNajem});
}
} // namespace road_base_income_cpp

void TPIT36_DochodNajem::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansNajmu(this, true);
}
void TPIT36_StrataNajem::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansNajmu(this, false);
}

// ---------------------------------------------------------------- rights

namespace road_base_income_cpp {
void BilansPraw(TKwota2Nieujemna* pPole, bool pDochod) {
    auto* s = dynamic_cast<TPIT36PIT37_Prawa*>(pPole->Parent());
    if (!s || !Obliczanie(pPole) || ZeznanieTypuS(pPole)) return;
    // The ordinary rows and the 50 percent cost rows are added up before the subtraction, so an
    // excess of costs in one lowers the income of the other. Revenue of 100 and 50 against costs
    // of 120 and 25 gives an income of 5 and an empty loss.
    RoadBaseBilans(pPole, pDochod, {s->PIT36PIT37_PrzychPrawa, s->PIT36PIT37_PrzychPrawa50ProcKoszty},
                   {s->PIT36PIT37_KosztyPrawa, s->PIT36PIT37_KosztyPrawa50Proc});
}
} // namespace road_base_income_cpp

void TPIT36PIT37_DochodPrawa::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansPraw(this, true);
}
void TPIT36PIT37_StrataPrawa::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansPraw(this, false);
}

// ---------------------------------------------------------------- other sources

void TPIT36_DochodPozostaleInneZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // This box is a part of the income box, so the section with revenue and costs lies two levels
    // up. If either level is of another class, s is null and nothing is written.
    auto* d = dynamic_cast<TPIT36PIT37_DochodInneZrodla*>(Parent());
    auto* s = d ? dynamic_cast<TPIT36PIT37_InneZrodla*>(d->Parent()) : nullptr;
    if (!s || !Obliczanie(this) || ZeznanieTypuS(this)) return;
    // On a return that is not a PIT-36 the part is emptied and not just skipped, so an amount from
    // before a change of kind does not linger in the income box.
    if (!ZeznaniePIT36(this)) {
        SetEmpty(true);
        return;
    }
    // Domestic and foreign amounts are joined before the subtraction. Domestic 900 less 300 and
    // foreign 100 less 400 make 1000 against 700, an income of 300, although the foreign part
    // alone is a loss.
    RoadBaseBilans(this, true,
                   {s->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla,
                    s->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla},
                   {s->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla,
                    s->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla});
}

void TPIT36PIT37_StrataInneZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = dynamic_cast<TPIT36PIT37_InneZrodla*>(Parent());
    if (!s || !Obliczanie(this) || ZeznanieTypuS(this)) return;
    TPFKwotowe* pk = s->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
    TPFKwotowe* kk = s->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla;
    TPFKwotowe* pz = s->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla;
    TPFKwotowe* kz = s->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla;
    const bool pit37 = ZeznaniePIT37(this);
    // On a PIT-37 the foreign boxes are left out of both sums. Dropping them from one sum only
    // would turn a leftover foreign amount into a false loss or hide a real one.
    const std::optional<Currency> k = pit37 ? SumaNiePustych({kk}) : SumaNiePustych({kk, kz});
    const std::optional<Currency> p = pit37 ? SumaNiePustych({pk}) : SumaNiePustych({pk, pz});
    // The same end rules as in RoadBaseBilans: nothing entered empties the box, equal sums write 0
    // and an excess of revenue empties it. They are repeated here because the lists depend on the
    // kind of return.
    if (!k && !p) {
        SetEmpty(true);
        return;
    }
    const Currency L = k.value_or(Currency()) - p.value_or(Currency());
    if (L >= Currency())
        SetValue(L);
    else
        SetEmpty(true);
}

void TPIT36PIT37_ppKrajPrzychInneZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    // The PIT-36 caption also asks the user to choose the right part, which the PIT-37 caption
    // leaves out. If neither kind is chosen the caption stays as it was.
    if (z->CzyPIT36())
        SetCaption(
            QStringLiteral("Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych i w "
                           "podpolach powyższych\r\n(wybierz właściwe podpole)"));
    else if (z->CzyPIT37())
        SetCaption(
            QStringLiteral("Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych"));
    // The captions are set before this gate, so they follow the kind of return even while the
    // calculation is off. The rows from the information forms are built after it.
    if (!Obliczanie(this) || !InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, false);
    if (!p) return;
    // The PIT-11 row joins two amounts of that form into one sum, while the PIT-11A amount gets a
    // row of its own below; the label of a row names the form it comes from.
    InfoWiersz(this,
               InfoSuma(InfoPIT11(p), {{"TInneZrodla", "TPrzychodInneZrodlaKraj"},
                                       {nullptr, "TPIT11_RazemPrzychodArt20Ust1"}}),
               kDaneZPIT11);
    InfoWiersz(this, InfoSuma(InfoPIT11A(p), {{nullptr, "TPrzychodZasilekPieniezny"}}), kDaneZPIT11A);
}

void TPIT36PIT37_ppKrajPrzychInneZrodla::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* przychod = dynamic_cast<TPIT36PIT37_PrzychInneZrodla*>(Parent());
    auto* sekcja = przychod ? dynamic_cast<TPIT36PIT37_InneZrodla*>(przychod->Parent()) : nullptr;
    if (!z || !sekcja || !GlobalSettings()->CheckAllErrors() || ZeznanieTypuS(this)) return;
    // Both findings are about costs without matching revenue, so without costs there is nothing to
    // look for.
    if (!NiePuste(sekcja->PIT36PIT37_KosztyInneZrodla)) return;
    const TKogoDane k = GetKogoPole();
    TPIT36PIT37_PrzychPrakAbsStazUcznOsoby* praktyki =
        z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow
            ? z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(k)
            : nullptr;
    TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby* macierzynski =
        z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow
            ? z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow->DochodyOsoby(k)
            : nullptr;
    // The common beginning of both findings. It breaks off after a preposition and a space, so
    // what is added must go on in the genitive.
    const QString t =
        QStringLiteral("Nie podano przychodu z pozostałych innych źródeł pomimo podania kosztów uzyskania "
                       "przychodów z tego źródła. Koszty uzyskania przychodów nie przysługują od ");
    // The revenue is blank as a whole, but the same person has entered apprenticeship or maternity
    // revenue elsewhere on the return. The costs were then probably meant for that revenue, which
    // allows none.
    if (!NiePuste(przychod) &&
        ((praktyki && NiePuste(praktyki->PIT36PIT37_PrzychPrakAbsStazUczn)) ||
         (macierzynski && NiePuste(macierzynski->PIT36PIT37_PrzychZZasilkuMacierzyns))))
        AddErr(errMid,
               Komunikat(TUserMsgWeight::Mid, true,
                         t + QStringLiteral("przychodów z tytułu praktyk absolwenckich, staży uczniowskich "
                                            "i zasiłku macierzyńskiego. Popraw dane.")));
    // The PIT-36 case: neither the domestic box nor the foreign box for other sources is filled,
    // yet one of the foreign pension boxes is. The costs would then stand against pensions, which
    // allow none.
    if (z->CzyPIT36() && GetEmpty() && !NiePuste(przychod->PIT36_ppZagrPrzychInneZrodla) &&
        (NiePuste(przychod->PIT36_ppE1PrzychInneZrodla) || NiePuste(przychod->PIT36_ppE3PrzychInneZrodla)))
        AddErr(errMid, Komunikat(TUserMsgWeight::Mid, true,
                                 t + QStringLiteral("emerytury - renty z zagranicy. Popraw dane.")));
}

// ---------------------------------------------------------------- paid disposal of things

void TRoadBaseSumaKrajZagr::DoCalculate() {
    // On an ordinary PIT-36 the box is the sum of its domestic and foreign parts. Elsewhere
    // PozaPIT36Pusty decides between emptying it and leaving it alone, so boxes that share this
    // rule can differ in that point.
    TKwota2Nieujemna::DoCalculate();
    if (ZeznaniePIT36NieS(this))
        DochodyUstawSume(this, {Kraj, Zagr});
    else if (PozaPIT36Pusty())
        SetEmpty(true);
}

void TPIT36_PrzychOdplatZbycInnychRzeczy::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // Kraj and Zagr are the two parts that the summing rule above adds up. An amount placed in a
    // further child would not enter the sum unless that rule is extended.
    Kraj = DochodyPole<TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy>(
        this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    Zagr = DochodyPole<TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy>(
        this, QStringLiteral("Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

void TPIT36_KosztyOdplatZbycInnychRzeczy::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    Kraj = DochodyPole<TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy>(
        this, QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
                             "uzyskanych na terytorium RP"));
    Zagr = DochodyPole<TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy>(
        this,
        QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z "
                       "zagranicy wykazanych w informacji PIT/ZG"));
}

namespace road_base_income_cpp {
void BilansOdplat(TKwota2Nieujemna* pPole, bool pDochod) {
    auto* s = dynamic_cast<TPIT36_OdplatZbycInnychRzeczy*>(pPole->Parent());
    if (!s) return;
    // Empties the box on any return that is not an ordinary PIT-36, so no income or loss remains
    // when the kind of return changes after the amounts were entered.
    if (ZeznaniePIT36NieS(pPole))
        RoadBaseBilans(pPole, pDochod, {s->PIT36_PrzychOdplatZbycInnychRzeczy},
                       {s->PIT36_KosztyOdplatZbycInnychRzeczy});
    else
        pPole->SetEmpty(true);
}
} // namespace road_base_income_cpp

void TPIT36_DochodOdplatZbycInnychRzeczy::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansOdplat(this, true);
}
void TPIT36_StrataOdplatZbycInnychRzeczy::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansOdplat(this, false);
}

void TPIT36_OdplatZbycInnychRzeczy::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    // The income and loss boxes find their figures through these members: they go to the parent
    // and read the revenue and cost boxes from there. All four therefore have to be direct
    // children of this section.
    PIT36_PrzychOdplatZbycInnychRzeczy =
        DochodyPole<TPIT36_PrzychOdplatZbycInnychRzeczy>(this, kOdplat + kNL + QStringLiteral("Przychód"));
    PIT36_KosztyOdplatZbycInnychRzeczy = DochodyPole<TPIT36_KosztyOdplatZbycInnychRzeczy>(
        this, kOdplat + kNL + QStringLiteral("Koszty uzyskania przychodów"));
    PIT36_DochodOdplatZbycInnychRzeczy =
        DochodyPole<TPIT36_DochodOdplatZbycInnychRzeczy>(this, kOdplat + kNL + QStringLiteral("Dochód"));
    PIT36_StrataOdplatZbycInnychRzeczy =
        DochodyPole<TPIT36_StrataOdplatZbycInnychRzeczy>(this, kOdplat + kNL + QStringLiteral("Strata"));
}

// ---------------------------------------------------------------- unregistered activity

void TPIT36_PrzychDzialNierejestrArt20Ust1ba::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // The same split as for the paid disposal above: the domestic part is a plain box, and the
    // foreign part is captioned as the amount shown in the PIT/ZG.
    Kraj = DochodyPole<TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba>(
        this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    Zagr = DochodyPole<TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba>(
        this, QStringLiteral("Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

void TPIT36_KosztyDzialNierejestrArt20Ust1ba::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    Kraj = DochodyPole<TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba>(this);
    Zagr = DochodyPole<TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba>(this);
}

namespace road_base_income_cpp {
void BilansNierejestr(TKwota2Nieujemna* pPole, bool pDochod) {
    auto* s = dynamic_cast<TPIT36_DzialNierejestrArt20Ust1baPakiet*>(pPole->Parent());
    // The cast and the kind of return are tested together, and if either fails the box is not
    // touched. Revenue of 600 and costs of 750 give an empty income and a loss of 150.
    if (s && ZeznaniePIT36NieS(pPole))
        RoadBaseBilans(pPole, pDochod, {s->PIT36_PrzychDzialNierejestrArt20Ust1ba},
                       {s->PIT36_KosztyDzialNierejestrArt20Ust1ba});
}
} // namespace road_base_income_cpp

void TPIT36_DochodDzialNierejestrArt20Ust1ba::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansNierejestr(this, true);
}
void TPIT36_StrataDzialNierejestrArt20Ust1ba::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    BilansNierejestr(this, false);
}

void TPIT36_DzialNierejestrArt20Ust1baPakiet::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    // Revenue and costs are themselves sums of a domestic and a foreign part, so the balance of
    // this section covers both without naming the parts.
    PIT36_PrzychDzialNierejestrArt20Ust1ba = DochodyPole<TPIT36_PrzychDzialNierejestrArt20Ust1ba>(
        this, QStringLiteral("Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy"));
    PIT36_KosztyDzialNierejestrArt20Ust1ba = DochodyPole<TPIT36_KosztyDzialNierejestrArt20Ust1ba>(
        this, QStringLiteral("Koszty uzyskania przychodów"));
    PIT36_DochodDzialNierejestrArt20Ust1ba =
        DochodyPole<TPIT36_DochodDzialNierejestrArt20Ust1ba>(this, QStringLiteral("Dochód"));
    PIT36_StrataDzialNierejestrArt20Ust1ba =
        DochodyPole<TPIT36_StrataDzialNierejestrArt20Ust1ba>(this, QStringLiteral("Strata"));
}
