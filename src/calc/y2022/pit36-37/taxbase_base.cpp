// The tax base after the art. 26i changes and after deductions, and the art. 26i changes of the losses
// of business activity (DG), special branches (DSPR) and sales of processed products (SPRZ).

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace taxbase_base_cpp {

using TGrupa = TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby;

// The position is the activity number used by the int template arguments, by Strata() and by the
// group's three-element arrays: 0 for DG, 1 for DSPR, 2 for SPRZ. Klasy() appends these texts to
// annex class names, so reordering them would make one activity read another's PIT/WZ amounts.
const char* const kSufiks[3] = {"DG", "DSPR", "SPRZ"};

// A box of the group: reaches the group, the return and the person.
class TPole : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Boxes exchange results through the pointers held in this group, so a box reads its inputs
    // from here instead of searching the tree for them.
    TGrupa* G() const { return GetContextClass<TGrupa>(); }
    TPITSkala* R() const { return TbZeznanie(this); }
    TKogoDane K() const { return TbOsoba(this); }
    bool Obliczenia() const { return GlobalSettings()->Calculation(); }
    // Tells a value written by an earlier calculation from one of another origin. Callers use it
    // to clear only what a calculation left behind.
    bool OstatnioZObliczen() const { return GetLastUpdateBy() == lubCalculations; }
    // A person without a list counts as having no annex, the same as an empty list.
    bool MaPITWZ() const {
        TSkalaListaZalacznikow* l = TbListaPITWZ(R(), K());
        return l && l->Count() > 0;
    }
    // The box is found by its class name given as text, so a misspelt or renamed class still
    // compiles and shows up only as a failed lookup. Callers must be ready for a null result.
    TPFKwotowe* Biznes(const char* pKlasa) const {
        return TbPoleZrodla(R(), TbZrodlo::DG, K(), QString::fromLatin1(pKlasa));
    }
    // Same lookup as Biznes(), but in the special branches source; the class name has to belong to
    // that source.
    TPFKwotowe* Dspr(const char* pKlasa) const {
        return TbPoleZrodla(R(), TbZrodlo::DSPR, K(), QString::fromLatin1(pKlasa));
    }
    // The loss of an activity (L).
    TPFKwotowe* Strata(int a) const {
        // The loss meant here is the one left after the lost deduction rights were taken off it,
        // for DG and DSPR alike. PIT-36S does not run those reductions, so its DG loss comes
        // straight from the source box. SPRZ has no reduction step and is read from its source on
        // either return.
        switch (a) {
        case 0:
            return ZeznaniePIT36S(this) ? Biznes("TPIT36_StrataDG") : G()->PIT36_StrataDGPoZmniejszeniach;
        case 1:
            return G()->PIT36_StrataDSPRPoZmniejszeniach;
        default:
            return TbPoleZrodla(R(), TbZrodlo::SPRZ, K(),
                                QStringLiteral("TPIT36_StrataSprzPrzetProdRoslZwierz"));
        }
    }
    // The message shown when a typed value differs from the one the PIT/WZ annexes give.
    TError* KomunikatPITWZ() {
        // Null means there is no special message to give, which is the case outside PIT-36.
        // Otherwise a new TError is handed to the caller. The first text covers a missing annex,
        // the second an annex that exists but lacks the needed entries.
        if (!ZeznaniePIT36(this)) return nullptr;
        const QString w = TbSlowoOsoby(this);
        // The arguments are matched to the %s marks by position: this text takes person, box
        // number, person, person, while the later one starts with the box number. Changing the
        // wording means changing the argument list too.
        if (!MaPITWZ())
            return new TError(
                errHigh,
                Komunikat(
                    TUserMsgWeight::High, false,
                    QStringLiteral("Nie załączono załącznika PIT/WZ %s. Do poz. %s zostanie przeniesiona "
                                   "(po uwzględnieniu warunków wymienionych na zeznaniu) kwota z "
                                   "załącznika PIT/WZ %s - proszę załączyć PIT/WZ %s i wypełnić na nim "
                                   "odpowiednie pozycje.")),
                {w, SkalaNumerPola(this), w, w});
        return new TError(
            errHigh,
            Komunikat(
                TUserMsgWeight::High, false,
                QStringLiteral("Do poz. %s zostanie przeniesiona (po uwzględnieniu warunków wymienionych "
                               "na zeznaniu) kwota z załącznika PIT/WZ %s. Proszę wypełnić odpowiednie "
                               "pozycje w załączniku PIT/WZ %s.")),
            {SkalaNumerPola(this), w, w});
    }
};

} // namespace taxbase_base_cpp

using taxbase_base_cpp::TGrupa;
using taxbase_base_cpp::TPole;

// ---------------------------------------------------------------- lost deduction rights (rows 1-6)

class TPIT36_pp1UtrataPrawDoOdliczen : public TPole {
public:
    using TPole::TPole;

protected:
    // Compares the total box, not this one, with the two revenue boxes, so an amount entered
    // through either the DG or the DSPR part triggers it. The check lives in this one class, which
    // keeps the conflict from being reported by both parts.
    void DoCheckErrors() override {
        TPole::DoCheckErrors();
        if (!InCheckPass() || !ZeznaniePIT36NieS(this) || !TbOsobaDozwolona(this)) return;
        // Either lookup may give null; the message then gets an empty text in place of the box
        // number.
        TPFKwotowe* dg = Biznes("TPIT36_pp2PrzychDG");
        TPFKwotowe* dspr = Dspr("TPIT36_pp2PrzychDSPR");
        TPFKwotowe* suma = G()->PIT36_UtrataPrawDoOdliczen;
        if (NiePuste(suma) && (NiePuste(dg) || NiePuste(dspr)))
            AddErr(
                errMid,
                Komunikat(TUserMsgWeight::Mid, false,
                          QStringLiteral("Nie można jednocześnie wpisać kwot w poz. %s lub/i %s oraz %s.")),
                {dg ? SkalaNumerPola(dg) : QString(), dspr ? SkalaNumerPola(dspr) : QString(),
                 SkalaNumerPola(suma)});
    }
};
// Holds an amount without any calculation of its own. Its conflict with the revenue boxes is
// caught by the check in the DG part, because that check looks at the common total.
class TPIT36_pp2UtrataPrawDoOdliczen : public TPole {
public:
    using TPole::TPole;
};

// Total of the DG and DSPR parts. The parts are also read one by one further on, since each is set
// against the loss of its own activity and never against the other's.
class TPIT36_UtrataPrawDoOdliczen : public TPole {
public:
    using TPole::TPole;

protected:
    void InitializeChilds() override {
        TPole::InitializeChilds();
        const QString w = TbSlowoOsoby(this);
        TGrupa* g = GetContextClass<TGrupa>();
        // The parts are created under this box, but their pointers are stored in the group,
        // because the later boxes reach them through G() and not through this total.
        g->PIT36_pp1UtrataPrawDoOdliczen = CreateObj<TPIT36_pp1UtrataPrawDoOdliczen>(
            this, QStringLiteral("Utrata prawa ") + w +
                      QStringLiteral(" do odliczeń z pozarolniczej działalności gospodarczej"));
        g->PIT36_pp2UtrataPrawDoOdliczen = CreateObj<TPIT36_pp2UtrataPrawDoOdliczen>(
            this, QStringLiteral("Utrata prawa ") + w +
                      QStringLiteral(" do odliczeń z działów specjalnych produkcji rolnej"));
    }
    void DoCalculate() override {
        TPole::DoCalculate();
        // When neither part holds an amount the total becomes empty, not zero; the conflict check
        // in the DG part depends on that difference. With 500 in one part and nothing in the
        // other, the total is 500.
        if (ZeznaniePIT36NieS(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({G()->PIT36_pp1UtrataPrawDoOdliczen,
                                                             G()->PIT36_pp2UtrataPrawDoOdliczen}));
    }
};

// The part of the lost rights that the loss of the activity does not absorb increases the base.
class TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!Obliczenia()) return;
        // Three outcomes by return type: outside PIT-36 the box is cleared, on PIT-36S its present
        // value is left as it is, and on the ordinary PIT-36 it is calculated. The PIT-36S test
        // has to follow this one, as that return also passes the PIT-36 test.
        if (!ZeznaniePIT36(this)) {
            SetEmpty(true);
            return;
        }
        if (ZeznaniePIT36S(this)) return;
        Oblicz(G()->PIT36_pp1UtrataPrawDoOdliczen, Biznes("TPIT36_StrataDG"));
    }
    // Splits the lost rights together with the matching loss reduction box, which takes the
    // smaller of the two amounts. Rights of 500 against a loss of 300 give 200 here and 300 there;
    // rights of 200 against the same loss give 0 here and 200 there. The two results add up to the
    // lost rights, so nothing is counted twice. Empty rights leave this box empty, while fully
    // absorbed rights give an explicit zero.
    void Oblicz(TPFKwotowe* pp, TPFKwotowe* strata) {
        if (!NiePuste(pp))
            SetEmpty(true);
        else if (WartoscNiePustego(strata) <= Currency())
            SetValue(pp->GetValue());
        else if (pp->GetValue() < WartoscNiePustego(strata))
            SetValue(Currency());
        else
            SetValue(pp->GetValue() - WartoscNiePustego(strata));
    }
    friend class TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR;
};
// Reuses only the splitting formula of the DG box, fed with the DSPR lost rights and the DSPR
// loss.
class TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR
    : public TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG {
public:
    using TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG::
        TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG;

protected:
    void DoCalculate() override {
        // Calls TPole directly and skips the immediate base class, whose DoCalculate would first
        // write the DG result into this DSPR box.
        TPole::DoCalculate();
        if (Obliczenia() && ZeznaniePIT36NieS(this))
            Oblicz(G()->PIT36_pp2UtrataPrawDoOdliczen, Dspr("TPIT36_StrataDSPR"));
    }
};

// Sum of the two unabsorbed parts. It enters the income to be taxed on the ordinary PIT-36 and is
// left out of the PIT-36S formula.
class TPIT36_KwotyWplywNaZwiekszPodstObliczPodat : public TPole {
public:
    using TPole::TPole;

protected:
    void InitializeChilds() override {
        TPole::InitializeChilds();
        const QString w = TbSlowoOsoby(this);
        auto* g = GetContextClass<TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby>();
        // As with the lost rights, the children belong under this box while the group keeps the
        // pointers, so that DoCalculate below can read them through G().
        g->PIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG =
            CreateObj<TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG>(
                this, QStringLiteral(
                          "Zwiększenia podstawy obliczenia podatku z pozarolniczej dział. gospodarczej ") +
                          w);
        g->PIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR =
            CreateObj<TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR>(
                this, QStringLiteral(
                          "Zwiększenia podstawy obliczenia podatku z działów specjalnych produkcji rolnej ") +
                          w);
    }
    void DoCalculate() override {
        TPole::DoCalculate();
        // Clearing comes before the test of the return type. After a switch to another return the
        // old calculated sum therefore disappears instead of staying in the box, and a value that
        // did not come from a calculation is kept.
        if (OstatnioZObliczen()) SetEmpty(true);
        if (ZeznaniePIT36NieS(this))
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({G()->PIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG,
                                                G()->PIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR}));
    }
};

// The share of the DG lost rights that the DG loss absorbs; it is the counterpart of the increase
// box and must use the same two inputs.
class TPIT36_KwotyWplywNaZmniejszenieStratyDG : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!ZeznaniePIT36NieS(this)) return;
        TPFKwotowe* pp = G()->PIT36_pp1UtrataPrawDoOdliczen;
        const Currency strata = WartoscNiePustego(Biznes("TPIT36_StrataDG"));
        // Capped at the loss, so the reduced loss cannot go below zero. Rights of 500 and a loss
        // of 300 give 300. Without a loss there is nothing to reduce and the box is empty, while
        // the whole 500 goes to the increase box.
        if (NiePuste(pp) && strata > Currency())
            SetValue(std::min(pp->GetValue(), strata));
        else
            SetEmpty(true);
    }
};

// The DSPR share absorbed by its loss, found by the same rule as for DG but from the second part
// of the lost rights and the special branches source.
class TPIT36_KwotyWplywNaZmniejszenieStratyDSPR : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!Obliczenia() || !ZeznaniePIT36NieS(this)) return;
        if (OstatnioZObliczen()) SetEmpty(true);
        TPFKwotowe* pp = G()->PIT36_pp2UtrataPrawDoOdliczen;
        const Currency strata = WartoscNiePustego(Dspr("TPIT36_StrataDSPR"));
        // Both an amount of lost rights and a positive loss are required; if either is absent the
        // box is emptied. Otherwise the smaller one wins: rights of 120 and a loss of 80 give 80.
        if (!NiePuste(pp) || strata <= Currency())
            SetEmpty(true);
        else
            SetValue(pp->GetValue() < strata ? pp->GetValue() : strata);
    }
};

// The DG loss that Strata(0) hands to the art. 26i boxes on the ordinary PIT-36. Whether this box
// is filled decides if the PIT/WZ amounts change the loss or go to the base.
class TPIT36_StrataDGPoZmniejszeniach : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!Obliczenia()) return;
        SetIsResultField(true);
        // Done ahead of the return type test, so a result calculated for the ordinary PIT-36 does
        // not survive on another return.
        if (OstatnioZObliczen()) SetEmpty(true);
        if (!ZeznaniePIT36NieS(this)) return;
        const Currency strata = WartoscNiePustego(Biznes("TPIT36_StrataDG"));
        const Currency zmn = WartoscNiePustego(G()->PIT36_KwotyWplywNaZmniejszenieStratyDG);
        // A loss that is reduced completely gives an empty box, not zero. With a loss of 300 and a
        // reduction of 300 the activity counts from here on as having no loss, and its PIT/WZ
        // amounts move to the base. With a reduction of 100 the box holds 200.
        if (strata > Currency() && zmn < strata)
            SetValue(strata - zmn);
        else
            SetEmpty(true);
    }
};

// The DSPR loss that Strata(1) returns, and so the input of the art. 26i boxes with index 1.
class TPIT36_StrataDSPRPoZmniejszeniach : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!Obliczenia() || !TbOsobaDozwolona(this) || !ZeznaniePIT36NieS(this)) return;
        if (OstatnioZObliczen()) SetEmpty(true);
        const Currency strata = WartoscNiePustego(Dspr("TPIT36_StrataDSPR"));
        const Currency zmn = WartoscNiePustego(G()->PIT36_KwotyWplywNaZmniejszenieStratyDSPR);
        // Same rule as for DG: 80 less 80 leaves the box empty, 80 less 30 leaves 50.
        if (strata > Currency() && zmn < strata)
            SetValue(strata - zmn);
        else
            SetEmpty(true);
        SetIsResultField(true);
    }
};

// ---------------------------------------------------------------- PIT/WZ sums and loss chains

// The person's PIT/WZ list sums; Zwieksz: amounts that increase the loss (decrease the base).
template <int A, bool Zwieksz> class TTbSumaPITWZ : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!ZeznaniePIT36(this)) return;
        TSkalaListaZalacznikow* l = TbListaPITWZ(R(), K());
        // Must precede GetItem below, since the index of the last annex would be -1 for an empty
        // list.
        if (!l || l->Count() == 0) {
            SetEmpty(true);
            return;
        }
        // The annex sums total every annex of the list and sit on its last annex only.
        TFormNode* ostatni = l->GetItem(l->Count() - 1);
        // Stays without a value until some annex box supplies one, so two blank boxes empty this
        // sum instead of writing zero. An amount of 100 beside a blank box gives 100; 100 and 40
        // give 140.
        std::optional<Currency> s;
        for (const QString& klasa : Klasy())
            if (const std::optional<Currency> v = SumaWlaczonychNiePustych({TbKwotaKlasy(ostatni, klasa)}))
                s = s.value_or(Currency()) + *v;
        UstawLubOproznij(this, s);
    }
    // Names the two annex boxes that make up the sum. For an increase of the loss these are
    // receivables not settled by debtors and liabilities settled in the year; for a decrease,
    // liabilities not settled and receivables settled in the year. DG uses annex classes with a
    // different name pattern, hence its own branch. The names are plain text, so they must follow
    // any renaming in the annex.
    static QStringList Klasy() {
        if (A == 0)
            return Zwieksz ? QStringList{QStringLiteral("TPITWZ_ppSumaKwWartWierzytDluzNieUregNaZezn"),
                                         QStringLiteral("TPITWZ_ppSumaKwWartZobowWierzUregWRokNaZezn")}
                           : QStringList{QStringLiteral("TPITWZ_ppSumaKwWartZobowWierzNieUregNaZezn"),
                                         QStringLiteral("TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaZezn")};
        const QString s = QString::fromLatin1(taxbase_base_cpp::kSufiks[A]);
        return Zwieksz ? QStringList{QStringLiteral("TPITWZ_SumaKwWartWierzytDluzNieUreg") + s,
                                     QStringLiteral("TPITWZ_SumaKwWartZobowWierzUregWRok") + s}
                       : QStringList{QStringLiteral("TPITWZ_SumaKwWartZobowWierzNieUreg") + s,
                                     QStringLiteral("TPITWZ_SumaKwWartWierzytDluzUregWRok") + s};
    }
};

// Boxes 1 and 3 of an activity: the PIT/WZ amounts change the loss when there is one.
template <int A, bool Zwieksz> class TTbZmianaStraty : public TPole {
public:
    using TPole::TPole;
    TError* ValueNotEqualMessage() override { return KomunikatPITWZ(); }

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!TbOsobaDozwolona(this) || !ZeznaniePIT36(this)) return;
        TPFKwotowe* suma = Zwieksz ? G()->PITWZSumaZwiekszStrat[A] : G()->PITWZSumaZmniejszStrat[A];
        // The annex sum is used here only while the activity has a loss; TTbCzescArt26i takes the
        // same sum when it has none. The two conditions exclude each other, so an amount of 400
        // changes either the loss or the base, never both. Keep them in step when changing one.
        if (MaPITWZ() && WartoscNiePustego(Strata(A)) > Currency() && NiePuste(suma))
            SetValue(suma->GetValue());
        else
            SetEmpty(true);
    }
};

// Box 2: the loss plus box 1. A loss of 1000 with an increase of 400 gives 1400. If both are empty
// the result is empty, which box 4 and box 5 then use to decide whether to stay blank.
template <int A> class TTbStrataPoZwieksz : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (TbOsobaDozwolona(this) && ZeznaniePIT36(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Strata(A), G()->ZwiekszStrat[A]}));
    }
};

// Box 4 (Dodatnia: box 2 − box 3) and box 5 (box 3 − box 2, the amount added to the base).
template <int A, bool Dodatnia> class TTbRoznicaStraty : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!TbOsobaDozwolona(this) || !ZeznaniePIT36(this)) return;
        TPFKwotowe* po = G()->StrataPoZwieksz[A];
        TPFKwotowe* zmn = G()->ZmniejszStrat[A];
        // Blank only if both inputs are blank; otherwise a negative difference is written as zero.
        // With box 2 at 1400 and box 3 at 900, box 4 is 500 and box 5 is 0. With box 3 at 1600,
        // box 4 is 0 and the surplus of 200 lands in box 5, from where it is added to the income
        // to be taxed.
        if (!NiePuste(po) && !NiePuste(zmn))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(Dodatnia ? WartoscNiePustego(po) - WartoscNiePustego(zmn)
                                            : WartoscNiePustego(zmn) - WartoscNiePustego(po)));
    }
};

// ---------------------------------------------------------------- the base chain (rows 22-27, 34-39)

// An art. 26i part: the activity's PIT/WZ sum goes to the base when the activity has no loss.
template <int A, bool Zwieksz> class TTbCzescArt26i : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!ZeznaniePIT36(this)) return;
        TPFKwotowe* strata = A == 0 && ZeznaniePIT36S(this) ? Biznes("TPIT36_StrataDG") : Strata(A);
        // the base increases by the amounts that would decrease a loss
        TPFKwotowe* suma = Zwieksz ? G()->PITWZSumaZmniejszStrat[A] : G()->PITWZSumaZwiekszStrat[A];
        // An empty loss reads as zero here, so an activity whose loss was fully used up by lost
        // rights also qualifies. A blank annex sum leaves the part blank.
        if (MaPITWZ() && WartoscNiePustego(strata) == Currency() && NiePuste(suma))
            SetValue(suma->GetValue());
        else
            SetEmpty(true);
    }
};

// From here to the SPRZ parts the classes only fix template arguments, giving each box its own
// type; the behaviour is entirely in the templates. The number must equal the array index under
// which the group stores the object, because the templates read their neighbours at that index.
class TPIT36_ZwiekszStratArt26iUst2Pkt1Ust8DG : public TTbZmianaStraty<0, true> {
public:
    using TTbZmianaStraty::TTbZmianaStraty;
};
class TPIT36_StrataPoZwiekszDG : public TTbStrataPoZwieksz<0> {
public:
    using TTbStrataPoZwieksz::TTbStrataPoZwieksz;
};
class TPIT36_ZmniejszStratArt26iUst2Pkt2Ust7DG : public TTbZmianaStraty<0, false> {
public:
    using TTbZmianaStraty::TTbZmianaStraty;
};
class TPIT36_StrataPoZmniejszDoOdliczWKolejnLatDG : public TTbRoznicaStraty<0, true> {
public:
    using TTbRoznicaStraty::TTbRoznicaStraty;
};
class TPIT36_KwDoliczenDoPodstOblPodatDG : public TTbRoznicaStraty<0, false> {
public:
    using TTbRoznicaStraty::TTbRoznicaStraty;
};
// For the annex sums the flag speaks of the loss: true collects the amounts that increase a loss,
// which are the same ones that decrease the base.
class TPIT36_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36 : public TTbSumaPITWZ<0, true> {
public:
    using TTbSumaPITWZ::TTbSumaPITWZ;
};
class TPIT36_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36 : public TTbSumaPITWZ<0, false> {
public:
    using TTbSumaPITWZ::TTbSumaPITWZ;
};
// For the parts of the base the flag speaks of the base, the reverse of the annex sums. This box,
// marked true, therefore reads the sum of index 0 that was marked false.
class TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG : public TTbCzescArt26i<0, true> {
public:
    using TTbCzescArt26i::TTbCzescArt26i;
};
class TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG : public TTbCzescArt26i<0, false> {
public:
    using TTbCzescArt26i::TTbCzescArt26i;
};
// The DSPR set repeats the DG one with index 1; its loss is the DSPR loss after reductions.
class TPIT36_ZwiekszStratArt26iUst2Pkt1Ust8DSPR : public TTbZmianaStraty<1, true> {
public:
    using TTbZmianaStraty::TTbZmianaStraty;
};
class TPIT36_StrataPoZwiekszDSPR : public TTbStrataPoZwieksz<1> {
public:
    using TTbStrataPoZwieksz::TTbStrataPoZwieksz;
};
class TPIT36_ZmniejszStratArt26iUst2Pkt2Ust7DSPR : public TTbZmianaStraty<1, false> {
public:
    using TTbZmianaStraty::TTbZmianaStraty;
};
class TPIT36_StrataPoZmniejszDoOdliczWKolejnLatDSPR : public TTbRoznicaStraty<1, true> {
public:
    using TTbRoznicaStraty::TTbRoznicaStraty;
};
class TPIT36_KwDoliczenDoPodstOblPodatDSPR : public TTbRoznicaStraty<1, false> {
public:
    using TTbRoznicaStraty::TTbRoznicaStraty;
};
class TPIT36_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36 : public TTbSumaPITWZ<1, true> {
public:
    using TTbSumaPITWZ::TTbSumaPITWZ;
};
class TPIT36_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36 : public TTbSumaPITWZ<1, false> {
public:
    using TTbSumaPITWZ::TTbSumaPITWZ;
};
class TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR : public TTbCzescArt26i<1, true> {
public:
    using TTbCzescArt26i::TTbCzescArt26i;
};
class TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR : public TTbCzescArt26i<1, false> {
public:
    using TTbCzescArt26i::TTbCzescArt26i;
};
// The SPRZ set uses index 2, and its loss is taken unreduced from the source box.
class TPIT36_ZwiekszStratArt26iUst2Pkt1Ust8SPRZ : public TTbZmianaStraty<2, true> {
public:
    using TTbZmianaStraty::TTbZmianaStraty;
};
class TPIT36_StrataPoZwiekszSPRZ : public TTbStrataPoZwieksz<2> {
public:
    using TTbStrataPoZwieksz::TTbStrataPoZwieksz;
};
class TPIT36_ZmniejszStratArt26iUst2Pkt2Ust7SPRZ : public TTbZmianaStraty<2, false> {
public:
    using TTbZmianaStraty::TTbZmianaStraty;
};
class TPIT36_StrataPoZmniejszDoOdliczWKolejnLatSPRZ : public TTbRoznicaStraty<2, true> {
public:
    using TTbRoznicaStraty::TTbRoznicaStraty;
};
class TPIT36_KwDoliczenDoPodstOblPodatSPRZ : public TTbRoznicaStraty<2, false> {
public:
    using TTbRoznicaStraty::TTbRoznicaStraty;
};
class TPIT36_PITWZppSPRZSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36 : public TTbSumaPITWZ<2, true> {
public:
    using TTbSumaPITWZ::TTbSumaPITWZ;
};
class TPIT36_PITWZppSPRZSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36 : public TTbSumaPITWZ<2, false> {
public:
    using TTbSumaPITWZ::TTbSumaPITWZ;
};
class TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7SPRZ : public TTbCzescArt26i<2, true> {
public:
    using TTbCzescArt26i::TTbCzescArt26i;
};
class TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8SPRZ : public TTbCzescArt26i<2, false> {
public:
    using TTbCzescArt26i::TTbCzescArt26i;
};

// Income to be taxed, before the art. 26i totals. It joins the income after deductions with the
// unabsorbed lost rights and with box 5 of the activities.
class TPIT36_PodstawObliczPodatkCzescZwZm : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!TbOsobaDozwolona(this) || !ZeznaniePIT36(this)) return;
        TPITSkala* r = R();
        // The return and its deductions section are used without a null test, so both have to
        // exist before this box is calculated.
        TOdliczeniaOdDochoduOsoby* o = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(K());
        TGrupa* g = G();
        // PIT-36S has a shorter formula: only income after deductions and the DG surplus from box
        // 5, with no housing expenses, exempt income, lost rights or other activities.
        if (ZeznaniePIT36S(this)) {
            SetValue(WartoscNiePustego(o->PIT36PIT37_DochodPoOdliczeniach) +
                     WartoscNiePustego(g->KwDoliczenDoPodstOblPodat[0]));
            return;
        }
        const Currency v = WartoscNiePustego(o->PIT36PIT37_DochodPoOdliczeniach) -
                           WartoscNiePustego(o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu) -
                           WartoscNiePustego(o->PIT36_DochodZwolnionyOdPodatku) +
                           WartoscNiePustego(g->PIT36_KwotyWplywNaZwiekszPodstObliczPodat) +
                           WartoscNiePustego(g->KwDoliczenDoPodstOblPodat[0]) +
                           WartoscNiePustego(g->KwDoliczenDoPodstOblPodat[1]) +
                           WartoscNiePustego(g->KwDoliczenDoPodstOblPodat[2]);
        // The limit is applied once, to the complete sum. Income of 1000, housing expenses of 1500
        // and increases of 300 give -200, hence 0. Limiting the income first would give 300, so
        // moving the call changes the tax base.
        SetValue(ZeroGdyUjemna(v));
    }
};

// The totals of the art. 26i parts.
template <bool Zwieksz> class TTbRazemArt26i : public TPole {
public:
    using TPole::TPole;
    TError* ValueNotEqualMessage() override { return KomunikatPITWZ(); }

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!ZeznaniePIT36(this)) return;
        // Without annexes the total is cleared before the parts are looked at, so values lingering
        // in them cannot reach the base.
        if (!MaPITWZ()) {
            SetEmpty(true);
            return;
        }
        // The flag selects the array and refers to the base, as in TTbCzescArt26i. On PIT-36S only
        // element 0, the DG part, counts; otherwise all three are summed, and an empty result
        // clears the box.
        TKwota2Nieujemna* const* c = Zwieksz ? G()->ZwiekszPodst : G()->ZmniejszPodst;
        UstawLubOproznij(this, ZeznaniePIT36S(this) ? SumaWlaczonychNiePustych({c[0]})
                                                    : SumaWlaczonychNiePustych({c[0], c[1], c[2]}));
    }
};
class TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 : public TTbRazemArt26i<true> {
public:
    using TTbRazemArt26i::TTbRazemArt26i;
};
class TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 : public TTbRazemArt26i<false> {
public:
    using TTbRazemArt26i::TTbRazemArt26i;
};

// Applies both art. 26i totals to the income to be taxed; the result also limits the deduction
// from earlier years.
class TPIT36_PodstOblPodatPoZwiekszZmniejsz : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!TbOsobaDozwolona(this) || !ZeznaniePIT36(this)) return;
        TGrupa* g = G();
        // Increases are added before the limit at zero, so they can offset decreases. 10000 plus
        // 2000 less 15000 gives 0, and the missing 3000 is not recorded in this box.
        SetValue(ZeroGdyUjemna(WartoscNiePustego(g->PIT36_PodstawObliczPodatkCzescZwZm) +
                               WartoscNiePustego(g->PIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7) -
                               WartoscNiePustego(g->PIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8)));
    }
};

// Holds the full amount claimed from earlier years. The parent box below shows how much of it can
// be used.
class TPIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat : public TPole {
public:
    using TPole::TPole;
};

// The usable part of the claimed amount, limited by the base after increases and decreases.
class TPIT36_NieodlWPoprzedLatZmniejszPodstOblPodat : public TPole {
public:
    using TPole::TPole;

protected:
    void InitializeChilds() override {
        TPole::InitializeChilds();
        // Stored in the group so that the calculation below reads the claimed amount the same way
        // as the other inputs.
        GetContextClass<TGrupa>()->PIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat =
            CreateObj<TPIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat>(
                this,
                QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności zmniejszających "
                               "podstawę obliczenia podatku"));
    }
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!ZeznaniePIT36(this)) return;
        TGrupa* g = G();
        TPFKwotowe* pp = g->PIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat;
        // No claim gives an empty box, which the next box treats as nothing to subtract.
        if (!NiePuste(pp)) {
            SetEmpty(true);
            return;
        }
        TPFKwotowe* podstawa = g->PIT36_PodstOblPodatPoZwiekszZmniejsz;
        const Currency l = WartoscNiePustego(podstawa);
        // An amount equal to the base passes in full and without a message. A claim of 5000
        // against a base of 3200 falls through to the lines below and is cut to 3200.
        if (pp->GetValue() <= l) {
            SetValue(pp->GetValue());
            return;
        }
        SetValue(l);
        // The note is attached to the box with the claimed amount, not to this one, because that
        // is the entry that was not used in full. The claimed amount itself is not altered.
        pp->AddErr(errInfo,
                   Komunikat(TUserMsgWeight::Info, false,
                             QStringLiteral("Kwotę odliczenia skorygowano do wysokości kwoty z poz. %s.")),
                   {SkalaNumerPola(podstawa)});
    }
};

// Final result of the chain: the base after the deduction from earlier years.
class TPIT36_PodstOblPodatPoOdlicz : public TPole {
public:
    using TPole::TPole;

protected:
    void DoCalculate() override {
        TPole::DoCalculate();
        if (!TbOsobaDozwolona(this) || !ZeznaniePIT36(this)) return;
        TGrupa* g = G();
        const Currency w26 = WartoscNiePustego(g->PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat);
        const Currency w25 = WartoscNiePustego(g->PIT36_PodstOblPodatPoZwiekszZmniejsz);
        // A deduction calculated above never exceeds the base, so 3200 less 3200 gives 0. The
        // limit matters if the deduction box holds a larger value that did not come from that
        // calculation.
        SetValue(ZeroGdyUjemna(w25 - w26));
    }
};

// ---------------------------------------------------------------- the group

void TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby::InitializeChilds() {
    // The base class sets itself up first. After that every pointer and array element used by the
    // calculations must be assigned before any box is calculated, since the boxes read each other
    // through them.
    TSkalaOsoba::InitializeChilds();
    // The DG and DSPR parts of this box are not created here: it adds them in its own
    // InitializeChilds. The same holds for the increases below and for the amount not deducted in
    // earlier years.
    PIT36_UtrataPrawDoOdliczen = CreateObj<TPIT36_UtrataPrawDoOdliczen>(
        this, QStringLiteral(
                  "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń "
                  "związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie "
                  "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach "
                  "ekonomicznych (Dz. U. z 2017 r. poz. 1010) lub art. 21 ust. 5b i 5c ustawy"));
    PIT36_KwotyWplywNaZwiekszPodstObliczPodat = CreateObj<TPIT36_KwotyWplywNaZwiekszPodstObliczPodat>(
        this, QStringLiteral("Zwiększenia podstawy obliczenia podatku"));
    PIT36_KwotyWplywNaZmniejszenieStratyDG = CreateObj<TPIT36_KwotyWplywNaZmniejszenieStratyDG>(
        this, QStringLiteral("Zmniejszenia straty z pozarolniczej działalności gospodarczej"));
    PIT36_KwotyWplywNaZmniejszenieStratyDSPR = CreateObj<TPIT36_KwotyWplywNaZmniejszenieStratyDSPR>(
        this, QStringLiteral("Zmniejszenia straty z działów specjalnych produkcji rolnej"));
    PIT36_StrataDGPoZmniejszeniach = CreateObj<TPIT36_StrataDGPoZmniejszeniach>(
        this, QStringLiteral("Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"));
    PIT36_StrataDSPRPoZmniejszeniach = CreateObj<TPIT36_StrataDSPRPoZmniejszeniach>(
        this, QStringLiteral("Strata z działów specjalnych produkcji rolnej po zmniejszeniach"));

    // The five captions are shared by the three activities and do not name them, so a wrong index
    // or class in the lines below would not be visible in the text.
    const QString c1 =
        QStringLiteral("Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy");
    const QString c2 = QStringLiteral("Strata po zwiększeniach");
    const QString c3 =
        QStringLiteral("Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy");
    const QString c4 = QStringLiteral("Strata po zmniejszeniach - do odliczenia w kolejnych latach");
    const QString c5 = QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku");
    // Here the array index and the suffix of the class have to agree: DG at 0, DSPR at 1, SPRZ at
    // 2. A box stored elsewhere would still calculate its own activity, but its neighbours would
    // read it as another one.
    ZwiekszStrat[0] = CreateObj<TPIT36_ZwiekszStratArt26iUst2Pkt1Ust8DG>(this, c1);
    StrataPoZwieksz[0] = CreateObj<TPIT36_StrataPoZwiekszDG>(this, c2);
    ZmniejszStrat[0] = CreateObj<TPIT36_ZmniejszStratArt26iUst2Pkt2Ust7DG>(this, c3);
    StrataPoZmniejszDoOdliczWKolejnLat[0] = CreateObj<TPIT36_StrataPoZmniejszDoOdliczWKolejnLatDG>(this, c4);
    KwDoliczenDoPodstOblPodat[0] = CreateObj<TPIT36_KwDoliczenDoPodstOblPodatDG>(this, c5);
    ZwiekszStrat[1] = CreateObj<TPIT36_ZwiekszStratArt26iUst2Pkt1Ust8DSPR>(this, c1);
    StrataPoZwieksz[1] = CreateObj<TPIT36_StrataPoZwiekszDSPR>(this, c2);
    ZmniejszStrat[1] = CreateObj<TPIT36_ZmniejszStratArt26iUst2Pkt2Ust7DSPR>(this, c3);
    StrataPoZmniejszDoOdliczWKolejnLat[1] =
        CreateObj<TPIT36_StrataPoZmniejszDoOdliczWKolejnLatDSPR>(this, c4);
    KwDoliczenDoPodstOblPodat[1] = CreateObj<TPIT36_KwDoliczenDoPodstOblPodatDSPR>(this, c5);
    ZwiekszStrat[2] = CreateObj<TPIT36_ZwiekszStratArt26iUst2Pkt1Ust8SPRZ>(this, c1);
    StrataPoZwieksz[2] = CreateObj<TPIT36_StrataPoZwiekszSPRZ>(this, c2);
    ZmniejszStrat[2] = CreateObj<TPIT36_ZmniejszStratArt26iUst2Pkt2Ust7SPRZ>(this, c3);
    StrataPoZmniejszDoOdliczWKolejnLat[2] =
        CreateObj<TPIT36_StrataPoZmniejszDoOdliczWKolejnLatSPRZ>(this, c4);
    KwDoliczenDoPodstOblPodat[2] = CreateObj<TPIT36_KwDoliczenDoPodstOblPodatSPRZ>(this, c5);

    // From here on the boxes follow the calculation: income, the two art. 26i totals, the base
    // after them, the earlier years' deduction and the final base.
    PIT36_PodstawObliczPodatkCzescZwZm =
        CreateObj<TPIT36_PodstawObliczPodatkCzescZwZm>(this, QStringLiteral("Dochód do opodatkowania"));
    PIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = CreateObj<TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7>(
        this,
        QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o "
                       "których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy"));
    PIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 = CreateObj<TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8>(
        this,
        QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o "
                       "których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy"));
    PIT36_PodstOblPodatPoZwiekszZmniejsz = CreateObj<TPIT36_PodstOblPodatPoZwiekszZmniejsz>(
        this, QStringLiteral("Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach"));
    PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat = CreateObj<TPIT36_NieodlWPoprzedLatZmniejszPodstOblPodat>(
        this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań "
                             "zmniejszających podstawę obliczenia podatku"));
    PIT36_PodstOblPodatPoOdlicz = CreateObj<TPIT36_PodstOblPodatPoOdlicz>(
        this, QStringLiteral("Podstawa obliczenia podatku po odliczeniu"));

    // Auxiliary annex sums, created without a caption. Each is read by two boxes of its activity,
    // the loss change and the part of the base, and only one of them uses it at a time.
    PITWZSumaZwiekszStrat[0] = CreateObj<TPIT36_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36>(this);
    PITWZSumaZmniejszStrat[0] = CreateObj<TPIT36_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36>(this);
    PITWZSumaZwiekszStrat[1] =
        CreateObj<TPIT36_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36>(this);
    PITWZSumaZmniejszStrat[1] =
        CreateObj<TPIT36_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36>(this);
    PITWZSumaZwiekszStrat[2] =
        CreateObj<TPIT36_PITWZppSPRZSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36>(this);
    PITWZSumaZmniejszStrat[2] =
        CreateObj<TPIT36_PITWZppSPRZSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36>(this);

    // Uncaptioned parts of the two art. 26i totals. Index 0 must stay DG, because on PIT-36S the
    // totals take that element alone.
    ZwiekszPodst[0] = CreateObj<TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG>(this);
    ZwiekszPodst[1] = CreateObj<TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR>(this);
    ZwiekszPodst[2] = CreateObj<TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7SPRZ>(this);
    ZmniejszPodst[0] = CreateObj<TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG>(this);
    ZmniejszPodst[1] = CreateObj<TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR>(this);
    ZmniejszPodst[2] = CreateObj<TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8SPRZ>(this);
}
