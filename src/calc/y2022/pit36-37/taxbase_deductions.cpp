// Deductions from income, the additional reduction and the exempt special-zone income.

#include "calc/framework/money.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/pito_annex.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_totals.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_income_after.h"
#include "calc/y2022/pit36-37/road_tax_tax.h"
#include "calc/y2022/pit36-37/road_variant_generator.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_reliefs.h"

using Ex2022::Komunikat;

// Boxes with no calculation of their own. They differ only in type, which keeps each one distinct
// for CreateObj and for lookups by class.
#define RYCO_TB_PLAIN(Klasa)                                                                                 \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
// The first two hold limits and get their values from the boxes further down that create them.
RYCO_TB_PLAIN(TPIT36_ppDodatkowaObnizkaDochod)
RYCO_TB_PLAIN(TPIT36_ppDochodZwolnionyOdPodatku)
RYCO_TB_PLAIN(TPIT36_ppOdsetkiOdKredytu)
RYCO_TB_PLAIN(TPIT36_ppWydatkiMieszkDoOdliczOdDochodu)
#undef RYCO_TB_PLAIN

namespace taxbase_deductions_cpp {

// Only the return is tested for null here. The couple's section must exist as soon as there is a
// return.
TPIT36PIT37_RazemDochody* Razem(TPITSkala* r, TKogoDane k) {
    return r ? r->RazemDochodyMalzonkow->DochodyOsoby(k) : nullptr;
}
TOdliczeniaOdDochoduStratOsoby* Straty(TPITSkala* r, TKogoDane k) {
    return r ? r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(k) : nullptr;
}
TPFKwotowe* RazemDochod(TPITSkala* r, TKogoDane k) {
    auto* g = Razem(r, k);
    return g ? g->PIT36PIT37_RazemDochod : nullptr;
}
TPFKwotowe* SkladkaZUS(TPITSkala* r, TKogoDane k) {
    auto* g = Straty(r, k);
    return g ? g->PIT36PIT37_SkladkaZUS : nullptr;
}
// Gives empty text for a missing box, so a message can still be filled without losing the place of
// its other arguments.
QString Nr(TPoleFormularza* p) {
    return p ? SkalaNumerPola(p) : QString();
}
// The absolute person at a position of the return.
TKogoDane Pozycja(TPITSkala* r, int pPozycja) {
    // Position 1 is the person whose return this is and position 2 is the other one. For a return
    // of kdMal, position 1 gives kdMal and position 2 gives kdPod. Without a return, position 1 is
    // kdPod.
    const TKogoDane w = r ? r->GetKogoDane() : kdPod;
    return pPozycja == 1 ? w : (w == kdPod ? kdMal : kdPod);
}

// PIT-36S: the business income of position 1 less its losses, and the text naming those boxes.
Currency LimitS(TPITSkala* r, QString& pTekst) {
    // Both outputs are always produced: the text through pTekst and the limit as the result.
    // Business income of 10,000 with losses of 3,000 and 1,500 gives 5,500. Losses above the
    // income give a negative limit, which callers must bring to zero before they store it or count
    // from it.
    const TKogoDane k = Pozycja(r, 1);
    TPFKwotowe* dg = TbDochodZrodla(r, TbZrodlo::DG, k);
    auto* s = Straty(r, k);
    TPFKwotowe* st = s ? s->PIT36_StratyZLatUbieglych : nullptr;
    TPFKwotowe* zm = s ? s->PIT36_StratNieodliczPrzezZmarlPrzeds : nullptr;
    pTekst = Nr(dg) + QStringLiteral(" pomniejszonego o odliczenia z poz. ") + Nr(st) + QStringLiteral(", ") +
             Nr(zm);
    return WartoscNiePustego(dg) - (WartoscNiePustego(st) + WartoscNiePustego(zm));
}

// With a PIT/D that reaches the return (its own, or the one its declaration names) the annex gives the box
// its amount and a typed one goes: the box says where the amount comes from, so a typed one does not go
// unexplained (one still standing has its warning). A PIT/D of another return gives this one nothing to tell.
void InformacjaOPITD(TPoleFormularza* pPole) {
    // The message is given only in the check pass, when all findings are asked for, and not on
    // PIT-36S.
    TPITSkala* r = TbZeznanie(pPole);
    if (!r || !pPole->InCheckPass() || !pPole->GetIsCheckAllErrors() || r->GetSTypeFormul()) return;
    // A typed amount that still stands was not carried over, so saying that it came from the annex
    // would be untrue.
    if (pPole->GetLastUpdateBy() == lubExternal && NiePuste(pPole)) return;
    // A share of 0,00 given on the PIT/D carries nothing over: there is nothing to tell.
    if (auto* g = dynamic_cast<TPITSkala_GeneratorCalcs*>(pPole); g && g->BezKwotyZPITD()) return;
    // On PIT-37 the message goes to the own person's column alone; on the other returns
    // ZeznaniePIT36Zaznaczone decides for the box.
    const bool kolumna = r->CzyPIT37() ? TbOsobaWlasna(pPole) : ZeznaniePIT36Zaznaczone(pPole);
    if (!kolumna || !r->WarunekWypelnianiaMalzonka(pPole) || !PITDDlaZeznania(r)) return;
    pPole->AddErr(
        errInfo,
        Komunikat(TUserMsgWeight::Info, false,
                  QStringLiteral("Przeniesiono kwotę z załącznika PIT/D do poz. %s. Proszę wypełnić "
                                 "odpowiednie pozycje w załączniku PIT/D.")),
        {SkalaNumerPola(pPole)});
}

// A typed housing amount belongs on the PIT/D annex.
void PrzypomnienieOPITD(TPoleFormularza* pPole, const QString& pCo) {
    // pCo is set right after the word "Kwotę" in the message, so callers pass a Polish phrase in
    // the genitive, such as "ulgi". The reminder concerns typed, non-empty amounts in the check
    // pass; amounts supplied by a calculation do not cause it.
    TPITSkala* r = TbZeznanie(pPole);
    if (!r || !pPole->InCheckPass() || pPole->GetLastUpdateBy() != lubExternal || !NiePuste(pPole)) return;
    auto* dol = r->PIT36PIT37_ZalacznikPITDDolacza;
    // One of three things silences the reminder: a PIT/D attached to this return, or a mark in the
    // taxpayer's or the spouse's declaration box, which says that the annex goes with a separate
    // return.
    if (!r->ZalacznikiPITD().isEmpty() || (dol && (dol->Podatnik->GetValue() || dol->Malzonek->GetValue())))
        return;
    pPole->AddErr(
        errMid,
        Komunikat(
            TUserMsgWeight::Mid, false,
            QStringLiteral("Kwotę %s wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić PIT/D, o "
                           "ile nie zrobił tego podatnik lub małżonek w osobnym zeznaniu. W takim przypadku "
                           "należy zaznaczyć kwadrat w poz. %s.")),
        {pCo, Nr(dol)});
}

} // namespace taxbase_deductions_cpp

// Deductions carried over from the PIT/O annex numbered 1, capped by the person's income.
class TPIT36PIT37_OdliczeniaOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

    // Two findings can come from one call. The high one about PIT/O is added directly, and the
    // returned error reports an amount above the limit. A null result therefore means that the
    // limit is kept, not that nothing was reported. The limits must stay the same as in
    // DoCalculate, or the message would disagree with the calculated amount.
    TError* ValueNotEqualMessage() override {
        using namespace taxbase_deductions_cpp;
        TPITSkala* r = TbZeznanie(this);
        if (!r || !r->WarunekWypelnianiaMalzonka(this)) return nullptr;
        AddErr(
            errHigh,
            Komunikat(
                TUserMsgWeight::High, false,
                RtMaPITO(r)
                    ? QStringLiteral("Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. "
                                     "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.")
                    : QStringLiteral("Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                                     "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                                     "odpowiednie pozycje.")),
            {SkalaNumerPola(this)});
        const QString p = TbSlowoOsoby(this);
        const Currency v = WartoscNiePustego(this);
        const TKogoDane k = TbOsoba(this);
        if (r->CzyPIT37()) {
            // On PIT-37 the limit is the person's total income less the social contributions.
            // Income of 50,000 and contributions of 6,000 allow 44,000, so an amount of 45,000 is
            // reported as 1,000 too high.
            const Currency l = WartoscNiePustego(RazemDochod(r, k)) - WartoscNiePustego(SkladkaZUS(r, k));
            if (v > l)
                return new TError(
                    errMid,
                    Komunikat(TUserMsgWeight::Mid, false,
                              QStringLiteral("Kwota odliczeń %s z poz. %s jest większa od kwoty dochodu z "
                                             "poz. %s pomniejszonego o kwotę z poz. %s o %f zł! W poz. %s "
                                             "należy skorygować kwotę odliczeń %s.")),
                    {p, SkalaNumerPola(this), Nr(RazemDochod(r, k)), Nr(SkladkaZUS(r, k)), TbKw(v - l),
                     SkalaNumerPola(this), p});
            return nullptr;
        }
        // This text serves both PIT-36S and PIT-36, so each branch must pass its six arguments in
        // the same order.
        const TUserMsg msg =
            Komunikat(TUserMsgWeight::Mid, false,
                      QStringLiteral("Kwota odliczeń %s z poz. %s jest większa od kwoty dochodu z poz. %s o "
                                     "%m zł! W poz. %s należy skorygować kwotę odliczeń %s."));
        if (r->GetSTypeFormul()) {
            QString t;
            const Currency l = LimitS(r, t);
            // The comparison uses the raw limit, but the excess is counted from zero at the
            // lowest. With a limit of -200 and an amount of 500 the message says 500, not 700.
            if (v > l)
                return new TError(
                    errMid, msg,
                    {p, SkalaNumerPola(this), t, TbKw(v - ZeroGdyUjemna(l)), SkalaNumerPola(this), p});
            return nullptr;
        }
        // On PIT-36 the income box already stands after part of the deductions, so contributions
        // and losses are not subtracted again here.
        auto* s = Straty(r, k);
        TPFKwotowe* czesc = s ? s->PIT36_DochodPoOdliczenCzesc : nullptr;
        const Currency l = WartoscNiePustego(czesc);
        if (v > l)
            return new TError(errMid, msg,
                              {p, SkalaNumerPola(this), Nr(czesc), TbKw(v - l), SkalaNumerPola(this), p});
        return nullptr;
    }

protected:
    // The amount is taken from PIT/O, compared with the limit for this kind of return, then either
    // stored as it is or cut down. Cases with nothing to carry over end early and make the box
    // empty, so that an amount from an earlier calculation does not stay behind.
    void DoCalculate() override {
        using namespace taxbase_deductions_cpp;
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* r = TbZeznanie(this);
        if (!r) return;
        if (!RtMaPITO(r)) {
            SetEmpty(true);
            return;
        }
        // The annexes as a whole were tested above, but the sums are read from number 1 alone, so
        // it has to be found separately.
        IPITOZalacznik* pito = RtPITONr1(r);
        if (!pito) {
            // Annexes without the first one give nothing to carry over.
            SetEmpty(true);
            return;
        }
        const bool s = r->GetSTypeFormul();
        if (s && !TbOsobaWlasna(this)) {
            // The estate's return has one person: position 2 carries nothing.
            SetEmpty(true);
            return;
        }
        // PIT/O is asked by role: the own person's column is kdPod there and the other column
        // kdMal. The condition groups as (own person or PIT-36S), then the choice. An annex that
        // gives no sum counts as zero.
        const Currency o =
            pito->RazemOdliczeniaOdDochodu(TbOsobaWlasna(this) || s ? kdPod : kdMal).value_or(Currency());
        // The limit is looked up by the person of the group, not by the role used for PIT/O just
        // above. On a return of kdMal the two differ, so one must not replace the other.
        const TKogoDane k = TbOsoba(this);
        Currency l;
        QString tekst;
        // The first argument is this box's number, and each branch appends the rest in the order
        // of the placeholders in its own text: two more on PIT-37, one more otherwise.
        QVariantList arg{SkalaNumerPola(this)};
        if (r->CzyPIT37()) {
            l = WartoscNiePustego(RazemDochod(r, k)) - WartoscNiePustego(SkladkaZUS(r, k));
            tekst = QStringLiteral(
                "Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o kwotę z poz. "
                "%s.");
            arg << Nr(RazemDochod(r, k)) << Nr(SkladkaZUS(r, k));
        } else if (s) {
            QString t;
            l = LimitS(r, t);
            tekst = QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.");
            arg << t;
        } else {
            auto* g = Straty(r, k);
            TPFKwotowe* czesc = g ? g->PIT36_DochodPoOdliczenCzesc : nullptr;
            l = WartoscNiePustego(czesc);
            tekst = QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.");
            arg << Nr(czesc);
        }
        // An amount equal to the limit still passes unchanged and without a message.
        if (o <= l) {
            SetValue(o);
            return;
        }
        // With 12,000 on the annex and a limit of 9,000 the box gets 9,000 and the user is told
        // why it differs from PIT/O. A negative limit gives 0, because the box holds no negative
        // amounts.
        SetValue(ZeroGdyUjemna(l));
        AddErr(errInfo, Komunikat(TUserMsgWeight::Info, false, tekst), arg);
    }
};

// Supplied by the PIT/D annex; typed otherwise.
class TPIT36PIT37_OdsetkiOdKredytu : public TPITSkala_GeneratorCalcs {
public:
    using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;

    // Uses the same Limit as DoCheckErrors, so both places judge the amount by one rule. PIT-36S
    // has no such check.
    TError* ValueNotEqualMessage() override {
        TPITSkala* r = TbZeznanie(this);
        if (!r || r->GetSTypeFormul()) return nullptr;
        QVariantList arg;
        // Limit returns a message text whether or not the amount is too high. The sign of a
        // finding is a filled arg, so arg must be tested after the call and the text alone proves
        // nothing.
        const TUserMsg msg = Limit(r, WartoscNiePustego(this), arg);
        return arg.isEmpty() ? nullptr : new TError(errMid, msg, arg);
    }

protected:
    // The finding when the amount exceeds the income left after the other deductions (no arguments when not).
    TUserMsg Limit(TPITSkala* r, Currency v, QVariantList& pArg) {
        using namespace taxbase_deductions_cpp;
        // An empty list is what callers read as "within the limit", so nothing from an earlier use
        // may remain in it.
        pArg.clear();
        if (r->CzyPIT37()) {
            // On PIT-37 the relief is measured against both persons together. Going by position,
            // not by kdPod and kdMal, keeps the box numbers in the message in the order of the
            // columns.
            const TKogoDane k1 = Pozycja(r, 1), k2 = Pozycja(r, 2);
            auto* o1 = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(k1);
            auto* o2 = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(k2);
            // Incomes of 40,000 and 20,000, contributions of 5,000 and 2,000 and PIT/O deductions
            // of 1,000 and 0 leave 52,000. Interest of 53,500 is then reported as 1,500 too high.
            const Currency l = RoundCurrToDigit(
                1, 0.0001,
                WartoscNiePustego(RazemDochod(r, k1)) + WartoscNiePustego(RazemDochod(r, k2)) -
                    (WartoscNiePustego(SkladkaZUS(r, k1)) + WartoscNiePustego(SkladkaZUS(r, k2)) +
                     WartoscNiePustego(o1->PIT36PIT37_OdliczeniaOdDochodu) +
                     WartoscNiePustego(o2->PIT36PIT37_OdliczeniaOdDochodu)));
            if (v > l)
                pArg = {SkalaNumerPola(this),
                        Nr(RazemDochod(r, k1)),
                        Nr(RazemDochod(r, k2)),
                        Nr(SkladkaZUS(r, k1)),
                        Nr(SkladkaZUS(r, k2)),
                        Nr(o1->PIT36PIT37_OdliczeniaOdDochodu),
                        Nr(o2->PIT36PIT37_OdliczeniaOdDochodu),
                        TbKw(v - l)};
            return Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral(
                    "Odliczenie z poz. %s przekracza sumę kwot z poz. %s i %s pomniejszoną o "
                    "odliczenia z poz. %s, %s, %s i %s o %f zł. Należy skorygować kwotę odliczenia."));
        }
        // Outside PIT-37 the amount is measured against the income of this box's own person,
        // without the spouse.
        auto* o = GetContextClass<TOdliczeniaOdDochoduOsoby>();
        auto* g = Straty(r, TbOsoba(this));
        TPFKwotowe* czesc = g ? g->PIT36_DochodPoOdliczenCzesc : nullptr;
        // Without the person's deduction section there is nothing to compare with. The list is
        // still empty here, so the caller sees no finding.
        if (!o) return TUserMsg();
        // The list is used twice, for the sum and for the box numbers in the message. Its order
        // and length must fit the seven placeholders between the income box and the excess, so
        // adding a deduction means changing the text as well.
        const QList<TPFKwotowe*> odl{o->PIT36PIT37_OdliczeniaOdDochodu,
                                     o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
                                     o->PIT36_OdliczZTytKosztProdProbnArt26ga,
                                     o->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb,
                                     o->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
                                     o->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd,
                                     o->PIT36_OdliczZTytKUPRobotyzacArt52jb};
        Currency suma;
        for (TPFKwotowe* p : odl)
            suma += WartoscNiePustego(p);
        // Income of 30,000 with 26,000 in the seven boxes leaves 4,000, so interest of 5,000 gives
        // an excess of 1,000.
        const Currency l = RoundCurrToDigit(rtNearest, 0.0001, WartoscNiePustego(czesc) - suma);
        if (v > l) {
            pArg = {SkalaNumerPola(this), Nr(czesc)};
            for (TPFKwotowe* p : odl)
                pArg << Nr(p);
            pArg << TbKw(v - l);
        }
        return Komunikat(
            TUserMsgWeight::Mid, false,
            QStringLiteral("Odliczenie z poz. %s przekracza kwotę z poz. %s pomniejszoną o odliczenia z poz. "
                           "%s, %s, %s, %s, %s, %s i %s o %m zł. Należy skorygować kwotę odliczenia."));
    }
    // An amount typed by the user is left alone here, since its last update is lubExternal.
    // Clearing is for calculated amounts that no PIT/D supports any longer.
    void DoCalculate() override {
        TPITSkala_GeneratorCalcs::DoCalculate();
        // The PIT/D transfer rewrites a value it supplies; only a stale one without such a source goes.
        if (GetLastUpdateBy() == lubCalculations && !GetEmpty() && !PITDDlaZeznania(TbZeznanie(this))) {
            SetEmpty(true);
            SetIsResultField(false);
        }
    }
    // The transfer message comes before the early exit because it concerns amounts that were not
    // typed. What follows the exit is for typed amounts only.
    void DoCheckErrors() override {
        using namespace taxbase_deductions_cpp;
        TPITSkala_GeneratorCalcs::DoCheckErrors();
        InformacjaOPITD(this);
        TPITSkala* r = TbZeznanie(this);
        if (!r || !InCheckPass() || GetLastUpdateBy() != lubExternal || r->GetSTypeFormul() || GetEmpty())
            return;
        // The reminder and the limit are independent findings, and a typed amount can get both.
        PrzypomnienieOPITD(this, QStringLiteral("ulgi"));
        QVariantList arg;
        const TUserMsg msg = Limit(r, GetValue(), arg);
        if (!arg.isEmpty()) AddErr(errMid, msg, arg);
    }
};

// Housing deductions from income as the PIT/D annex gives them, before the cap.
class TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu : public TPITSkala_GeneratorCalcs {
public:
    using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;

protected:
    // No limit is checked here. This box keeps the full annex amount, and the box above it does
    // the capping.
    void DoCheckErrors() override {
        TPITSkala_GeneratorCalcs::DoCheckErrors();
        taxbase_deductions_cpp::InformacjaOPITD(this);
        taxbase_deductions_cpp::PrzypomnienieOPITD(this,
                                                   QStringLiteral("odliczeń mieszkaniowych od dochodu"));
    }
};

// Holds the part of the housing amount that did not fit under this year's cap. Its calculation is
// defined further down because it needs the full definition of the parent class.
class TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// Housing expenses deducted this year: the PIT/D amount up to the income after deductions.
class TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Two child boxes stand on either side of the cap: the first is the amount going in, the
    // second is what remains for later years. This box itself holds the part deducted now.
    TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu* PIT36PIT37_OdliczeniaMieszkanioweOdDochodu = nullptr;
    TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych*
        PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych = nullptr;

protected:
    // Both children are created under this box, and the one for later years relies on that: it
    // reaches the amounts through its Parent().
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        PIT36PIT37_OdliczeniaMieszkanioweOdDochodu = CreateObj<TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu>(
            this, QStringLiteral(
                      "Odliczenia od dochodu wydatków mieszkaniowych (z PIT/D) przed przycięciem do limitu"));
        PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych =
            CreateObj<TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych>(
                this, QStringLiteral("Wydatki mieszkaniowe do odliczenia w latach następnych"));
    }
    // For a spouse's column that may not be filled, and for PIT-36S, the capping is skipped and
    // the box stays as the base calculation left it.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* r = TbZeznanie(this);
        if (!r || !r->WarunekWypelnianiaMalzonka(this) || r->GetSTypeFormul()) return;
        TPFKwotowe* przed = PIT36PIT37_OdliczeniaMieszkanioweOdDochodu;
        // No annex amount gives an empty box, not a zero, and also removes an amount deducted in
        // an earlier calculation.
        if (!NiePuste(przed)) {
            SetEmpty(true);
            return;
        }
        auto* o = GetContextClass<TOdliczeniaOdDochoduOsoby>();
        TPFKwotowe* po = o ? o->PIT36PIT37_DochodPoOdliczeniach : nullptr;
        // Deductions can push the income below zero. The cap then becomes 0, and the whole housing
        // amount passes to later years.
        const Currency l = ZeroGdyUjemna(WartoscNiePustego(po));
        if (przed->GetValue() <= l) {
            SetValue(przed->GetValue());
            return;
        }
        // With 30,000 from the annex and 22,000 of income left, 22,000 is deducted this year. The
        // input box keeps its 30,000, which the child for later years needs to work out the rest.
        SetValue(l);
        // The message is attached to the input box, while the number it quotes is that of this
        // box, where the corrected amount appears.
        if (GetIsCheckAllErrors())
            przed->AddErr(
                errInfo,
                Komunikat(TUserMsgWeight::Info, false,
                          QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.")),
                {SkalaNumerPola(this), po ? SkalaNumerPola(po) : QString()});
    }
};

// The remainder is the annex amount less what the parent deducts. It is right only when the parent
// already holds its capped amount, so the parent must be calculated first.
void TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (ZeznaniePIT36S(this)) return;
    // Under a parent of another class the cast gives null, no input box is found, and the box ends
    // up empty.
    auto* w = dynamic_cast<TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu*>(Parent());
    TPFKwotowe* przed = w ? w->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu : nullptr;
    if (NiePuste(przed)) {
        const Currency x = przed->GetValue() - WartoscNiePustego(w);
        // From 30,000 with 22,000 deducted, 8,000 remains. When everything was deducted the
        // difference is 0 and the box is emptied, so a remainder of zero is never shown.
        if (x > Currency()) {
            SetValue(x);
            return;
        }
    }
    SetEmpty(true);
}

// Typed by the user; the limit beside it is the income left after the other deductions.
class TPIT36_DodatkowaObnizkaDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // The result is used without a null test throughout this class, so the box must be created
    // inside a TOdliczeniaOdDochoduOsoby.
    TOdliczeniaOdDochoduOsoby* O() const { return GetContextClass<TOdliczeniaOdDochoduOsoby>(); }
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The limit box is a child of this box, but its pointer is kept in the person's section,
        // where DoCalculate picks it up.
        O()->PIT36_ppDodatkowaObnizkaDochod = CreateObj<TPIT36_ppDodatkowaObnizkaDochod>(
            this, QStringLiteral(
                      "Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia "
                      "1995 r. (Dz. U. Nr 14, poz. 63, z późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia "
                      "21 listopada 1996 r. (Dz. U. Nr 137, poz. 638, z późn. zm.) - ") +
                      TbSlowoOsoby(this));
    }
    // Gives null when there is no return or no loss section for the person, so the message tests
    // it before asking for a number.
    TPFKwotowe* CzescDochodu() const {
        TPITSkala* r = TbZeznanie(this);
        auto* s = r ? r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(TbOsoba(this)) : nullptr;
        return s ? s->PIT36_DochodPoOdliczenCzesc : nullptr;
    }
    // The pointers are collected anew at each call because several of these boxes are created
    // after this one and would still be unset during InitializeChilds. Unlike the list in the
    // interest relief's Limit, this one also includes the interest relief.
    QList<TKwota2Nieujemna*> Odliczenia() const {
        TOdliczeniaOdDochoduOsoby* o = O();
        return {o->PIT36PIT37_OdliczeniaOdDochodu,
                o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
                o->PIT36_OdliczZTytKosztProdProbnArt26ga,
                o->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb,
                o->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
                o->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd,
                o->PIT36_OdliczZTytKUPRobotyzacArt52jb,
                o->PIT36PIT37_OdsetkiOdKredytu};
    }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The rest is for PIT-36 other than PIT-36S with an amount entered. An empty box ends
        // here, before the limit is worked out.
        if (!ZeznaniePIT36NieS(this) || GetEmpty()) return;
        // Income of 60,000 less 45,000 in the eight boxes gives a limit of 15,000. Deductions
        // above the income give a limit of 0, so any positive amount is then too high.
        Currency l = WartoscNiePustego(CzescDochodu());
        for (TKwota2Nieujemna* p : Odliczenia())
            l -= WartoscNiePustego(p);
        TPFKwotowe* limit = O()->PIT36_ppDodatkowaObnizkaDochod;
        limit->SetValue(ZeroGdyUjemna(l));
        // The limit box is filled outside the check pass too, but the finding waits for it. An
        // entered 18,000 against 15,000 is reported and left unchanged.
        if (InCheckPass() && GetValue() > limit->GetValue()) {
            // Arguments must follow the text: this box, the income box, the eight deductions in
            // list order, then the limit.
            QVariantList args{SkalaNumerPola(this),
                              CzescDochodu() ? SkalaNumerPola(CzescDochodu()) : QString()};
            for (TKwota2Nieujemna* p : Odliczenia())
                args << SkalaNumerPola(p);
            args << TbKw(limit->GetValue());
            AddErr(
                errMid,
                Komunikat(TUserMsgWeight::Mid, false,
                          QStringLiteral(
                              "Kwota obniżki z poz. %s jest większa od kwoty dochodu z poz. %s po odliczeniu "
                              "sumy kwot z poz. %s, %s, %s, %s, %s, %s, %s i %s. Należy pomniejszyć obniżkę "
                              "do kwoty %m zł!")),
                args);
        }
    }
};

// Works like the additional reduction: the entered amount is compared with a limit box beside it
// and reported when higher, but not corrected. The two may not be used together.
class TPIT36_DochodZwolnionyOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // As in the class above, the section is taken for granted, so this box can live only inside a
    // TOdliczeniaOdDochoduOsoby.
    TOdliczeniaOdDochoduOsoby* O() const { return GetContextClass<TOdliczeniaOdDochoduOsoby>(); }
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The section keeps this pointer as well, although the limit box is a child of this one.
        O()->PIT36_ppDochodZwolnionyOdPodatku = CreateObj<TPIT36_ppDochodZwolnionyOdPodatku>(
            this, QStringLiteral(
                      "Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
                      "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2020 r. poz. "
                      "1670) ") +
                      TbSlowoOsoby(this));
    }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The spouse's column is left out when the return does not allow it to be filled, so
        // neither a limit nor a finding appears there.
        if (!TbOsobaDozwolona(this) || !ZeznaniePIT36(this)) return;
        TOdliczeniaOdDochoduOsoby* o = O();
        // Both amounts stay as entered. The finding leaves it to the user to choose which one to
        // give up.
        if (!GetEmpty() && NiePuste(o->PIT36_DodatkowaObnizkaDochod))
            AddErr(errMid,
                   Komunikat(
                       TUserMsgWeight::Mid, false,
                       QStringLiteral(
                           "Jednocześnie wpisano kwoty w poz. %s oraz %s. Nie można jednocześnie korzystać "
                           "z odliczenia dochodu zwolnionego i dodatkowej obniżki.")),
                   {SkalaNumerPola(this), SkalaNumerPola(o->PIT36_DodatkowaObnizkaDochod)});
        // The starting point is the income after deductions, less the housing expenses deducted
        // this year. From 40,000 and 12,000 the limit is 28,000. It is set even when no exempt
        // income was entered, so the user can see it beforehand.
        TPFKwotowe* limit = o->PIT36_ppDochodZwolnionyOdPodatku;
        limit->SetValue(ZeroGdyUjemna(WartoscNiePustego(o->PIT36PIT37_DochodPoOdliczeniach) -
                                      WartoscNiePustego(o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu)));
        // An amount equal to the limit is accepted. With a limit of 28,000 an entry of 30,000 is
        // reported, and the message names 28,000 as the amount to go down to.
        if (!GetEmpty() && GetValue() > limit->GetValue())
            AddErr(errMid,
                   Komunikat(
                       TUserMsgWeight::Mid, false,
                       QStringLiteral(
                           "Kwota dochodu zwolnionego od podatku z poz. %s jest większa od kwoty dochodu po "
                           "odliczeniach z poz. %s po odliczeniu kwoty z poz. %s. Należy pomniejszyć kwotę "
                           "dochodu zwolnionego do kwoty %m zł!")),
                   {SkalaNumerPola(this), SkalaNumerPola(o->PIT36PIT37_DochodPoOdliczeniach),
                    SkalaNumerPola(o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu), TbKw(limit->GetValue())});
    }
};

// Builds the boxes of one person's deductions. The calculations above read them through these
// pointers without testing each one, so a box added to one of their lists must also be created
// here.
void TOdliczeniaOdDochoduOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    // The word depends on the person group around this section, so the captions of the two columns
    // differ in it.
    const QString w = TbSlowoOsoby(this);
    PIT36PIT37_OdliczeniaOdDochodu = CreateObj<TPIT36PIT37_OdliczeniaOdDochodu>(
        this,
        QStringLiteral("Odliczenia - wykazane w części: odliczenia od dochodu (przychodu) załącznika PIT/O"));
    PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj =
        CreateObj<TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(
            this, QStringLiteral("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym"));
    // Creating this box also brings in its limit box, whose pointer is stored in this same
    // section. The caption tells the two apart by its ending about the limit.
    PIT36_DodatkowaObnizkaDochod = CreateObj<TPIT36_DodatkowaObnizkaDochod>(
        this, QStringLiteral(
                  "Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r. "
                  "(Dz. U. Nr 14, poz. 63, z późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada "
                  "1996 r. (Dz. U. Nr 137, poz. 638, z późn. zm.) - ") +
                  w + QStringLiteral(" - w wysokości nieprzekraczającej limitu"));
    PIT36_DochodZwolnionyOdPodatku = CreateObj<TPIT36_DochodZwolnionyOdPodatku>(
        this,
        QStringLiteral(
            "Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
            "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2020 r. poz. 1670) - ") +
            w + QStringLiteral(" - w wysokości nieprzekraczającej limitu"));
    // This is the share of the interest falling to one person. The relief as a whole, as carried
    // over from PIT/D, is the separate box PIT36PIT37_OdsetkiOdKredytu.
    PIT36_ppOdsetkiOdKredytu = CreateObj<TPIT36_ppOdsetkiOdKredytu>(
        this, QStringLiteral("Odsetki od kredytu (pożyczki) mieszkaniowego przypadające na ") + w);
    PIT36_ppWydatkiMieszkDoOdliczOdDochodu = CreateObj<TPIT36_ppWydatkiMieszkDoOdliczOdDochodu>(
        this, QStringLiteral("Wydatki mieszkaniowe przypadające na ") + w +
                  QStringLiteral(" do odliczenia w roku podatkowym"));
    PIT36PIT37_OdsetkiOdKredytu = CreateObj<TPIT36PIT37_OdsetkiOdKredytu>(
        this, QStringLiteral(
                  "Ulga odsetkowa - wykazana w części: ulga odsetkowa z tytułu spłaty odsetek od kredytu "
                  "(pożyczki) zaciągniętego na cele mieszkaniowe załącznika PIT/D"));
    // This box brings two children of its own, the annex amount before the cap and the remainder
    // for later years.
    PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu = CreateObj<TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu>(
        this, QStringLiteral(
                  "Odliczenia od dochodu wydatków mieszkaniowych wykazane w części: \"kwota przypadająca do "
                  "odliczenia od dochodu (przychodu) w roku podatkowym\" załącznika PIT/D - kwota odliczana "
                  "w tym roku podatkowym"));
    // The cap on housing expenses and the limit of exempt income both start from this box.
    PIT36PIT37_DochodPoOdliczeniach =
        CreateObj<TPIT36PIT37_DochodPoOdliczeniach>(this, QStringLiteral("Dochód po odliczeniach"));
    // This box and the next three expense boxes take part in the sums of both the interest
    // relief's limit and the additional reduction's limit.
    PIT36_OdliczZTytKosztProdProbnArt26ga = CreateObj<TPIT36_OdliczZTytKosztProdProbnArt26ga>(this);
    PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb = CreateObj<TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb>(this);
    PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha =
        CreateObj<TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha>(this);
    PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd =
        CreateObj<TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd>(this);
    PIT36_OdliczZTytKUPRobotyzacArt52jb = CreateObj<TPIT36_OdliczZTytKUPRobotyzacArt52jb>(this);
}

// The housing deduction from tax shares the reminder used for deductions from income, so the same
// attached annex or declaration mark silences it. The message about a transferred amount is not
// given here.
void TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku::DoCheckErrors() {
    TPITSkala_GeneratorCalcs::DoCheckErrors();
    taxbase_deductions_cpp::PrzypomnienieOPITD(this, QStringLiteral("odliczeń mieszkaniowych od podatku"));
}
