// PIT-28 boxes of the losses, contributions and deductions from revenue and the revenue after them.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28_shared_policy.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT28 {

// Holds the PIT-28 amount boxes that lead from past losses, contributions and reliefs to the
// revenue left after them, by tax rate and in total. Boxes that calculate here run their base
// DoCalculate first, then look up the form with F28 and test S28 where it matters, or hand
// themselves to a shared helper. They share state through the PIT28_ members of the form, so the
// result of one box is the input of another. Parent boxes create their children in
// InitializeChilds, and UtworzOdliczenia ties those children to form members by position, so the
// two orders must agree.
class TPIT28_pp1StratyZLatUbieglychSPPRiZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Fixed at true for this capped amount, while the pp2 partner below keeps whatever answer its
    // base class gives.
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        // The base calculation goes first so that an amount set by the helper is the last one
        // written. After an early return below, the box stays as the base calculation left it.
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        // The helper takes the form as a plain pointer, so a box for which F28 finds no form stops
        // here.
        if (!f) return;
        // With S28 true the loss of this source is not worked out. The DG box further down has no
        // such test and is calculated in both cases.
        if (S28(this)) return;
        StrataSPPRiZ(this, f);
    }
};

// The loss from the same source as the box above, but its label lacks the clause that limits it to
// the revenue of that source. It adds no calculation of its own; the capped figure belongs to the
// pp1 box.
class TPIT28_pp2StratyZLatUbieglychSPPRiZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Capped loss from non-agricultural business activity, as its label says. It differs from the
// other two pp1 boxes in not testing S28, so adding that test here would remove the business loss
// from forms where S28 is true.
class TPIT28_pp1StratyZLatUbieglychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Reached whatever S28 returns, as long as a form was found.
        StrataDG(this, f);
    }
};

// The business loss without the cap in its label. It stands at position 3 under the losses box,
// right after its capped partner at position 2.
class TPIT28_pp2StratyZLatUbieglychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Capped loss from rental and similar contracts. It follows the same path as the SPPRiZ box: base
// calculation, form lookup, S28 test, then its own helper.
class TPIT28_pp1StratyZLatUbieglychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The rental loss is left out when S28 is true, so in that case only the DG box of the
        // three capped ones gets past its guards.
        if (S28(this)) return;
        StrataNajem(this, f);
    }
};

// Rental loss without the cap in its label; last of the six children of the losses box, at
// position 5.
class TPIT28_pp2StratyZLatUbieglychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Parent of three pairs of loss boxes, one pair for each source: the capped amount first, the full
// amount second. Its own value is set by StratyRazem and then enters the total deductions in both
// branches of TPIT28_OdliczeniaOgolem.
class TPIT28_StratyZLatUbieglych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // No S28 test is made here, because the DG loss can be present in either case and the
        // combined box has to follow it.
        StratyRazem(this, f);
    }

protected:
    // The creation order gives the children their positions: capped amounts at 0, 2 and 4, full
    // amounts at 1, 3 and 5. UtworzOdliczenia binds the form members with these same numbers, so a
    // box inserted in the middle means renumbering the bindings after it.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1StratyZLatUbieglychSPPRiZ>(
            this, QStringLiteral("Straty z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i "
                                 "zwierzęcych - w wysokości nieprzekraczającej przychodu z tego źródła"));
        CreateObj<TPIT28_pp2StratyZLatUbieglychSPPRiZ>(
            this,
            QStringLiteral(
                "Straty z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
        // Position 2, the start of the business pair. The label says the amount does not exceed
        // the revenue from this source.
        CreateObj<TPIT28_pp1StratyZLatUbieglychDG>(
            this, QStringLiteral("Straty z lat ubiegłych z pozarolniczej działalności gospodarczej - w "
                                 "wysokości nieprzekraczającej przychodu z tego źródła"));
        CreateObj<TPIT28_pp2StratyZLatUbieglychDG>(
            this, QStringLiteral("Straty z lat ubiegłych z pozarolniczej działalności gospodarczej"));
        // Position 4, the start of the rental pair.
        CreateObj<TPIT28_pp1StratyZLatUbieglychNajem>(
            this, QStringLiteral(
                      "Straty z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                      "podobnym charakterze - w wysokości nieprzekraczającej przychodu z tego źródła"));
        CreateObj<TPIT28_pp2StratyZLatUbieglychNajem>(
            this, QStringLiteral("Straty z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                 "innych umów o podobnym charakterze"));
    }
};

// Loss that the deceased entrepreneur did not deduct, according to its label. It is the single
// child of the box below and has no calculation of its own.
class TPIT28_pp2StratyZLatUbieglychDGZmarPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Sets the loss taken over from a deceased entrepreneur. It is kept apart from the ordinary losses
// because it applies in the S28 case alone, and TPIT28_OdliczeniaOgolem adds it in just that
// branch.
class TPIT28_StratyZLatUbieglychZmarPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The test is the reverse of the one in the neighbouring boxes: the calculation continues
        // only when S28 is true. Dropping the negation would fill this box on forms whose total
        // does not include it.
        if (!S28(this)) return;
        StrataZmarlego(this, f);
    }

protected:
    // One child, at position 0, which UtworzOdliczenia binds to
    // PIT28_pp2StratyZLatUbieglychDGZmarPrzeds.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp2StratyZLatUbieglychDGZmarPrzeds>(
            this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    }
};

// Social insurance contributions before the limit described in the label of the parent box. The
// helper gets the box alone, so unlike its parent this class does not look up the form.
class TPIT28_ppSkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Contributions are skipped when S28 is true, matching the parent box and the S28 branch
        // of the total, which has no contributions in it.
        if (S28(this)) return;
        SkladkiZUSZPIT11(this);
    }
};

// Contributions that can be deducted, by its label no more than the revenue less past losses. The
// limit therefore depends on the losses, and the result goes into the total deductions when S28 is
// false.
class TPIT28_SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The form is passed along with the box, which gives the helper access to the other boxes
        // of the form as well as to this one.
        SkladkiZUS(this, f);
    }

protected:
    // Creates the box with the contributions before the limit at position 0, bound later to
    // PIT28_ppSkladkiZUS.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppSkladkiZUS>(this, QStringLiteral("Składki na ubezpieczenia społeczne"));
    }
};

// Deductions from revenue shown in the PIT/O annex. It is calculated whatever S28 returns, and
// both branches of the total deductions include it.
class TPIT28_OdliczeniaPITOprzychodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Replaces the inherited message with one specific to PIT/O; the body stands near the end of
    // the file.
    TError* ValueNotEqualMessage() override;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        OdliczeniaPITO(this, f);
    }
};

// Revenue after deductions before the limit is applied. It derives from TKwota2 and not from
// TKwota2Nieujemna as its parent does, so the type itself does not mark the amount as
// non-negative. Changing the base would lose that difference.
class TPIT28_PrzychodPoOdliczeniachPrzedLimitem : public TKwota2 {
public:
    using TKwota2::TKwota2;
    bool ZmiennaFormularza() override { return true; }
};

// Revenue after deductions, the starting point for the housing reliefs: the interest relief is
// subtracted from it and is also checked against it. It is calculated for both results of S28.
class TPIT28_PrzychodPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoOdliczeniach(this, f);
    }

protected:
    // The amount before the limit is the only child, at position 0, and is reached through the
    // form member bound to that position.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_PrzychodPoOdliczeniachPrzedLimitem>(this, QString());
    }
};

// Interest relief brought from the PIT/D annex, by its label. The class adds only checks; its
// calculation is the inherited one.
class TPIT28_UlgaOdsetkowa : public TPIT28_GeneratorCalcs {
public:
    using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
    // Compares the relief with the revenue it reduces and reports a missing PIT/D; see the body
    // below.
    void DoCheckErrors() override;
};

// Revenue left after the interest relief. It is the ceiling for the housing deductions, so it has
// to be up to date before TPIT28_OdliczMieszkOdPrzychPoLimicie takes the smaller amount.
class TPIT28_PrzychodPoOdliczeniuOdsetekMiesz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The box is emptied only if both inputs are empty. When just one of them is filled the
        // subtraction still takes place, so a form with revenue and no relief shows the revenue
        // unchanged.
        if (!NiePuste(f->PIT28_PrzychodPoOdliczeniach) && !NiePuste(f->PIT28_UlgaOdsetkowa)) {
            SetEmpty(true);
            return;
        }
        // A relief larger than the revenue must not give a negative amount. With revenue 50 000
        // and relief 8 000 the result is 42 000; with revenue 10 000 and relief 12 500 the
        // difference is -2 500 and the box gets 0. The excess is reported separately in
        // TPIT28_UlgaOdsetkowa::DoCheckErrors.
        SetValue(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(f->PIT28_PrzychodPoOdliczeniach) -
                               WartoscWlaczonegoNiePustego(f->PIT28_UlgaOdsetkowa)));
    }
};

// Housing deductions from PIT/D before they are cut to the limit. Both the deduction for this year
// and the amount carried to later years are worked out from this box, so it has to keep the uncut
// figure.
class TPIT28_OdliczMieszkOdPrzychPrzedLimitem : public TPIT28_GeneratorCalcs {
public:
    using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
    void DoCheckErrors() override;
};

// Housing expenses left for later years: the part of the PIT/D amount that did not fit under this
// year's limit. It is a child of the limited box yet reads the value of that parent, so the parent
// has to be calculated first.
class TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // Child 0 of the limited box is the amount before the limit. This relies on the creation
        // order in TPIT28_OdliczMieszkOdPrzychPoLimicie::InitializeChilds; with the two children
        // swapped, this box would read itself.
        TPFKwotowe* przed = Kid(f->PIT28_OdliczMieszkOdPrzychPoLimicie, 0);
        // A remainder is shown only if it is above zero. With 30 000 before the limit and 12 000
        // deducted, 18 000 is carried forward. With 12 000 before and 12 000 deducted the
        // difference is zero, which fails the strict comparison, so the box becomes empty and does
        // not show 0.
        if (NiePuste(przed) && WartoscWlaczonegoNiePustego(przed) -
                                       WartoscWlaczonegoNiePustego(f->PIT28_OdliczMieszkOdPrzychPoLimicie) >
                                   Currency())
            SetValue(WartoscWlaczonegoNiePustego(przed) -
                     WartoscWlaczonegoNiePustego(f->PIT28_OdliczMieszkOdPrzychPoLimicie));
        else
            SetEmpty(true);
    }
};

// Housing deduction used this year, cut to the revenue left after the interest relief. What is cut
// off goes to the second child as the amount for later years.
class TPIT28_OdliczMieszkOdPrzychPoLimicie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // Position 0 holds the uncut PIT/D amount, the same box that the carry-forward child
        // reads.
        TPFKwotowe* przed = Kid(this, 0);
        // An empty PIT/D amount gives an empty box and not a zero, so a form without housing
        // deductions shows nothing here. The carry-forward child makes the same test and is
        // emptied too.
        if (!NiePuste(przed)) {
            SetEmpty(true);
            return;
        }
        // The smaller of the two amounts wins. With 30 000 from PIT/D and 12 000 of revenue after
        // interest the deduction is 12 000; with 5 000 from PIT/D the whole 5 000 is deducted and
        // nothing is left for later years.
        SetValue(std::min(WartoscWlaczonegoNiePustego(przed),
                          WartoscWlaczonegoNiePustego(f->PIT28_PrzychodPoOdliczeniuOdsetekMiesz)));
    }

protected:
    // The order matters twice: Kid(..., 0) in the calculations expects the amount before the limit
    // first, and UtworzOdliczenia binds positions 0 and 1 in this order.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczMieszkOdPrzychPrzedLimitem>(
            this, QStringLiteral("Odliczenia mieszkaniowe (z PIT/D) przed przycięciem do limitu"));
        CreateObj<TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast>(
            this, QStringLiteral("Wydatki mieszkaniowe do odliczenia w latach następnych"));
    }
};

// Total deductions. The two branches add different boxes, and in each one the sum goes through
// UstawLubOproznij, which can also leave the total empty.
class TPIT28_OdliczeniaOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // With S28 true the sum takes the loss of the deceased entrepreneur and the payment
        // terminal relief. Otherwise it takes contributions, interest relief and the housing
        // deduction after the limit, for example 5 000 losses + 3 000 contributions + 1 000 PIT/O
        // + 500 interest + 2 000 housing = 11 500. Housing expenses carried forward are not
        // counted, because the box before the limit is not in the list.
        if (S28(this))
            UstawLubOproznij(this,
                             SumaWlaczonychNiePustych(
                                 {f->PIT28_StratyZLatUbieglych, f->PIT28_StratyZLatUbieglychZmarPrzeds,
                                  f->PIT28_OdliczeniaPITOprzychodu, f->PIT28_TerminalPlatniczyArt11Ust3a}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({f->PIT28_StratyZLatUbieglych, f->PIT28_SkladkiZUS,
                                                f->PIT28_OdliczeniaPITOprzychodu, f->PIT28_UlgaOdsetkowa,
                                                f->PIT28_OdliczMieszkOdPrzychPoLimicie}));
    }
};

// Share of the deductions for the 2% rate before the limit. It has no calculation of its own; the
// capped figure is in the parent box below.
class TPIT28_OdliczenieOd20BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Deductions set against revenue taxed at 2%. This class sets the pattern for the boxes by rate
// that follow: one child with the amount before the limit, and a shared helper that is told which
// rate to handle. The number in the names is the rate times ten, so 20 stands for 2% and 55 for
// 5,5%.
class TPIT28_OdliczenieOd20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The constant selects the rate and has to match the class. A constant copied from a
        // neighbouring class would compile and put the amount of another rate in this box.
        OdliczenieStawki(this, lr20);
    }

protected:
    // The child before the limit has to stay at position 0, where UtworzOdliczenia looks for it.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd20BezLimitu>(this, QStringLiteral("2% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd30BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Same arrangement for the 3% rate.
class TPIT28_OdliczenieOd30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr30);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd30BezLimitu>(this, QStringLiteral("3% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd55BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Same arrangement for 5,5%, written as 55 because the names hold the rate times ten.
class TPIT28_OdliczenieOd55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr55);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd55BezLimitu>(this, QStringLiteral("5,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd85DGiSPBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// The 8,5% deductions carry the DGiSP suffix because this rate is divided into a DGiSP and a Najem
// part in the boxes of revenue after deductions. The deduction boxes created here cover the DGiSP
// part.
class TPIT28_OdliczenieOd85DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Uses lr85DGiSP and not lr85Najem, which is a separate rate constant with the same
        // percentage in its label.
        OdliczenieStawki(this, lr85DGiSP);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd85DGiSPBezLimitu>(this,
                                                       QStringLiteral("8,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd100BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Deductions for the 10% rate, with the amount before the limit as the child.
class TPIT28_OdliczenieOd100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr100);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd100BezLimitu>(this, QStringLiteral("10% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd120BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Deductions for the 12% rate; not to be confused with 12,5%, which is the separate DGiSP box that
// follows.
class TPIT28_OdliczenieOd120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr120);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd120BezLimitu>(this, QStringLiteral("12% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd125DGiSPBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// The 12,5% rate is divided in the same way as 8,5%, so this box also covers just the DGiSP part.
class TPIT28_OdliczenieOd125DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr125DGiSP);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd125DGiSPBezLimitu>(
            this, QStringLiteral("12,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd140BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Deductions for the 14% rate, with the same single child before the limit.
class TPIT28_OdliczenieOd140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr140);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd140BezLimitu>(this, QStringLiteral("14% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd170BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Deductions for the 17% rate. It is declared before 15%, and the bindings in UtworzOdliczenia
// keep that order.
class TPIT28_OdliczenieOd170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr170);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd170BezLimitu>(this, QStringLiteral("17% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd150BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Deductions for the 15% rate, the last of the ordinary rates in this group.
class TPIT28_OdliczenieOd150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this, lr150);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd150BezLimitu>(this, QStringLiteral("15% (przed przycięciem do limitu)"));
    }
};

// Common base for the boxes with deductions from revenue set by the tax office under art. 17. Both
// the amounts before the limit and the final ones derive from it, so a type test against this
// class matches both groups and cannot tell them apart.
class TPIT28_OdliczenieOdArt17BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Inherited by both groups of art. 17 deduction boxes, so a change here affects twenty boxes.
    bool ZmiennaFormularza() override { return true; }
};

// The classes by rate add nothing to the base. They exist as separate types so that a form member
// can point to the box of one particular rate.
class TPIT28_OdliczenieOd20Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd30Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd55Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd85Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd100Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd120Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd125Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd140Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd170Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd150Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

// First of the final art. 17 amounts by rate. Despite the base class name, this group is the
// counterpart of the BezLimitu boxes above and sits at positions 10 to 19 under the same parent.
class TPIT28_OdliczenieOd20Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd30Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd55Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd85Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd100Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd120Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd125Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd140Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd150Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd170Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

// Total of the art. 17 deductions, with twenty children: ten amounts before the limit followed by
// ten final ones. Unlike the ordinary rates, which have a calculating box each, these are handled
// by one helper called from the parent.
class TPIT28_OdliczenieOdArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Only the parent is passed, so the helper has to reach the amounts by rate from it or
        // from its form. The children have no DoCalculate override of their own.
        OdliczenieArt17(this);
    }

protected:
    // Creates two runs of ten boxes, and the positions 0 to 19 follow from this order alone. The
    // runs are not ordered alike at the end: the first has 17% before 15%, the second has 15%
    // before 17%.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd20Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 2% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd30Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 3% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd55Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 5,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd85Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 8,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd100Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 10% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd120Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 12% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd125Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 12,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd140Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 14% (przed przycięciem do limitu)"));
        // Position 8 is 17% and position 9 is 15%. Sorting these two by rate would need the
        // matching change in UtworzOdliczenia.
        CreateObj<TPIT28_OdliczenieOd170Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 17% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd150Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 15% (przed przycięciem do limitu)"));
        // Start of the second run, the final amounts, at position 10.
        CreateObj<TPIT28_OdliczenieOd20Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd30Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd55Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd85Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd100Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd120Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd125Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd140Art17>(this, QString());
        // Here 15% comes first, at position 18, and 17% is last at 19. Adding ten to a position
        // from the first run therefore gives the right rate for positions 0 to 7 but not for 8 and
        // 9.
        CreateObj<TPIT28_OdliczenieOd150Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd170Art17>(this, QString());
    }
};

// Revenue after deductions for one rate. The calculation is inherited from the template, and the
// rate constant in its argument is what sets these classes apart, so the class name and the
// constant have to agree.
class TPIT28_PrzychPoOdlicz20 : public TPrzychPoOdliczStawkiT<lr20> {
public:
    using TPrzychPoOdliczStawkiT<lr20>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz30 : public TPrzychPoOdliczStawkiT<lr30> {
public:
    using TPrzychPoOdliczStawkiT<lr30>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz55 : public TPrzychPoOdliczStawkiT<lr55> {
public:
    using TPrzychPoOdliczStawkiT<lr55>::TPrzychPoOdliczStawkiT;
};

// Rental part of the 8,5% revenue. UtworzOdliczenia creates no deduction box of its own for this
// part, only the one for DGiSP.
class TPIT28_PrzychPoOdlicz85Najem : public TPrzychPoOdliczStawkiT<lr85Najem> {
public:
    using TPrzychPoOdliczStawkiT<lr85Najem>::TPrzychPoOdliczStawkiT;
};

// The other part of the 8,5% revenue, the counterpart of TPIT28_OdliczenieOd85DGiSP.
class TPIT28_PrzychPoOdlicz85DGiSP : public TPrzychPoOdliczStawkiT<lr85DGiSP> {
public:
    using TPrzychPoOdliczStawkiT<lr85DGiSP>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz100 : public TPrzychPoOdliczStawkiT<lr100> {
public:
    using TPrzychPoOdliczStawkiT<lr100>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz120 : public TPrzychPoOdliczStawkiT<lr120> {
public:
    using TPrzychPoOdliczStawkiT<lr120>::TPrzychPoOdliczStawkiT;
};

// Rental part of the 12,5% revenue, separate from the DGiSP part below in the same way as for
// 8,5%.
class TPIT28_PrzychPoOdlicz125Najem : public TPrzychPoOdliczStawkiT<lr125Najem> {
public:
    using TPrzychPoOdliczStawkiT<lr125Najem>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz125DGiSP : public TPrzychPoOdliczStawkiT<lr125DGiSP> {
public:
    using TPrzychPoOdliczStawkiT<lr125DGiSP>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz140 : public TPrzychPoOdliczStawkiT<lr140> {
public:
    using TPrzychPoOdliczStawkiT<lr140>::TPrzychPoOdliczStawkiT;
};

// Here 15% stands before 17%, while the deduction classes above have them the other way round.
// These boxes are created straight under the form, so no position depends on it.
class TPIT28_PrzychPoOdlicz150 : public TPrzychPoOdliczStawkiT<lr150> {
public:
    using TPrzychPoOdliczStawkiT<lr150>::TPrzychPoOdliczStawkiT;
};

class TPIT28_PrzychPoOdlicz170 : public TPrzychPoOdliczStawkiT<lr170> {
public:
    using TPrzychPoOdliczStawkiT<lr170>::TPrzychPoOdliczStawkiT;
};

// Common base for the art. 17 revenue after deductions by rate. It has no calculation; that starts
// in the parent box TPIT28_PrzychPoOdliczArt17.
class TPIT28_PrzychPoOdlicznArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// As with the art. 17 deductions, the separate types give each rate its own form member without
// any added behaviour.
class TPIT28_PrzychPoOdlicz20Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz30Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz55Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz85Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz100Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz120Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz125Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz140Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz170Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz150Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

// Total art. 17 revenue after deductions, with one child for each of ten rates. Neither 8,5% nor
// 12,5% is divided into parts here, unlike in the ordinary revenue boxes.
class TPIT28_PrzychPoOdliczArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The helper gets the parent box alone and is the one calculation started for this whole
        // group.
        PrzychPoOdliczArt17(this);
    }

protected:
    // Positions 0 to 9 follow this order, which is the order of the first run in
    // TPIT28_OdliczenieOdArt17, so equal positions mean equal rates in those two groups.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_PrzychPoOdlicz20Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 2% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz30Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 3% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz55Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 5,5% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz85Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 8,5% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz100Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 10% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz120Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 12% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz125Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 12,5% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz140Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 14% - po odliczeniach"));
        // 17% at position 8 and 15% at position 9, which the bindings repeat.
        CreateObj<TPIT28_PrzychPoOdlicz170Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 17% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz150Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 15% - po odliczeniach"));
    }
};

// Combined revenue after deductions, set by a shared helper from the box itself. It is created
// last, after the boxes by rate and the art. 17 total.
class TPIT28_PrzychodPoOdliczeniachLacznie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczLacznie(this);
    }
};

// Losses, contributions and deductions from revenue, and the revenue after them by rate.
void TPIT28::UtworzOdliczenia() {
    // The parent is created before any binding, since the Przypisz calls below read this member to
    // reach its children.
    PIT28_StratyZLatUbieglych = CreateObj<TPIT28_StratyZLatUbieglych>(
        this, QStringLiteral("Straty z lat ubiegłych - w wysokości nieprzekraczającej przychodu"));
    // Przypisz ties a form member to the child at the given position. The six numbers repeat the
    // order in TPIT28_StratyZLatUbieglych::InitializeChilds; a wrong number would tie the member
    // to the box of another source or to the uncapped amount.
    Przypisz(PIT28_pp1StratyZLatUbieglychSPPRiZ, PIT28_StratyZLatUbieglych, 0);
    Przypisz(PIT28_pp2StratyZLatUbieglychSPPRiZ, PIT28_StratyZLatUbieglych, 1);
    Przypisz(PIT28_pp1StratyZLatUbieglychDG, PIT28_StratyZLatUbieglych, 2);
    Przypisz(PIT28_pp2StratyZLatUbieglychDG, PIT28_StratyZLatUbieglych, 3);
    Przypisz(PIT28_pp1StratyZLatUbieglychNajem, PIT28_StratyZLatUbieglych, 4);
    Przypisz(PIT28_pp2StratyZLatUbieglychNajem, PIT28_StratyZLatUbieglych, 5);
    // Created on every form, whatever the result of S28; that test is made later, during
    // calculation.
    PIT28_StratyZLatUbieglychZmarPrzeds = CreateObj<TPIT28_StratyZLatUbieglychZmarPrzeds>(
        this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    Przypisz(PIT28_pp2StratyZLatUbieglychDGZmarPrzeds, PIT28_StratyZLatUbieglychZmarPrzeds, 0);
    // By its label the contributions are limited to the revenue less past losses, which is why
    // they come after the loss boxes on the form.
    PIT28_SkladkiZUS = CreateObj<TPIT28_SkladkiZUS>(
        this, QStringLiteral("Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej przychodu "
                             "pomniejszonego o straty z lat ubiegłych"));
    Przypisz(PIT28_ppSkladkiZUS, PIT28_SkladkiZUS, 0);
    PIT28_OdliczeniaPITOprzychodu = CreateObj<TPIT28_OdliczeniaPITOprzychodu>(
        this, QStringLiteral("Odliczenia od przychodów - wykazane w części odliczenia od dochodu (przychodu) "
                             "załącznika PIT/O"));
    // This member is read by the interest relief, both for the subtraction and for the error
    // check.
    PIT28_PrzychodPoOdliczeniach =
        CreateObj<TPIT28_PrzychodPoOdliczeniach>(this, QStringLiteral("Przychód po odliczeniach"));
    Przypisz(PIT28_PrzychodPoOdliczeniachPrzedLimitem, PIT28_PrzychodPoOdliczeniach, 0);
    PIT28_UlgaOdsetkowa = CreateObj<TPIT28_UlgaOdsetkowa>(
        this, QStringLiteral("Ulga odsetkowa z tytułu spłaty odsetek od kredytu (pożyczki) zaciągniętego na "
                             "cele mieszkaniowe wykazana w załączniku PIT/D"));
    // Links the two reliefs: it takes the revenue less interest and passes it on as the ceiling
    // for the housing deduction.
    PIT28_PrzychodPoOdliczeniuOdsetekMiesz = CreateObj<TPIT28_PrzychodPoOdliczeniuOdsetekMiesz>(
        this, QStringLiteral("Przychód po odliczeniu odsetek"));
    PIT28_OdliczMieszkOdPrzychPoLimicie = CreateObj<TPIT28_OdliczMieszkOdPrzychPoLimicie>(
        this,
        QStringLiteral(
            "Odliczenia mieszkaniowe wykazane w części: \"kwota przypadająca do odliczenia od dochodu "
            "(przychodu) w roku podatkowym\" załącznika PIT/D - kwota odliczana w tym roku podatkowym"));
    // Position 0 has to be the amount before the limit. The calculations reach the same box
    // through Kid with index 0, so the binding and the calculations must change together.
    Przypisz(PIT28_OdliczMieszkOdPrzychPrzedLimitem, PIT28_OdliczMieszkOdPrzychPoLimicie, 0);
    // The amount for later years is a child of this year's deduction, although it is calculated
    // from the result of that parent.
    Przypisz(PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast, PIT28_OdliczMieszkOdPrzychPoLimicie, 1);
    // Adds boxes created above, so what it shows depends on their results. The payment terminal
    // relief used in its S28 branch is not created in this method.
    PIT28_OdliczeniaOgolem = CreateObj<TPIT28_OdliczeniaOgolem>(this, QStringLiteral("Odliczenia ogółem"));
    // From here each ordinary rate gets a parent box, followed by the binding of its one child at
    // position 0. The label is the final deduction; the child holds the amount before the limit.
    PIT28_OdliczenieOd20 = CreateObj<TPIT28_OdliczenieOd20>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 2%"));
    Przypisz(PIT28_OdliczenieOd20BezLimitu, PIT28_OdliczenieOd20, 0);
    PIT28_OdliczenieOd30 = CreateObj<TPIT28_OdliczenieOd30>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 3%"));
    Przypisz(PIT28_OdliczenieOd30BezLimitu, PIT28_OdliczenieOd30, 0);
    PIT28_OdliczenieOd55 = CreateObj<TPIT28_OdliczenieOd55>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 5,5%"));
    Przypisz(PIT28_OdliczenieOd55BezLimitu, PIT28_OdliczenieOd55, 0);
    // The label gives just 8,5%, so the DGiSP limitation can be seen in the member name but not on
    // the form.
    PIT28_OdliczenieOd85DGiSP = CreateObj<TPIT28_OdliczenieOd85DGiSP>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%"));
    Przypisz(PIT28_OdliczenieOd85DGiSPBezLimitu, PIT28_OdliczenieOd85DGiSP, 0);
    PIT28_OdliczenieOd100 = CreateObj<TPIT28_OdliczenieOd100>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 10%"));
    Przypisz(PIT28_OdliczenieOd100BezLimitu, PIT28_OdliczenieOd100, 0);
    PIT28_OdliczenieOd120 = CreateObj<TPIT28_OdliczenieOd120>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12%"));
    Przypisz(PIT28_OdliczenieOd120BezLimitu, PIT28_OdliczenieOd120, 0);
    PIT28_OdliczenieOd125DGiSP = CreateObj<TPIT28_OdliczenieOd125DGiSP>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12,5%"));
    Przypisz(PIT28_OdliczenieOd125DGiSPBezLimitu, PIT28_OdliczenieOd125DGiSP, 0);
    PIT28_OdliczenieOd140 = CreateObj<TPIT28_OdliczenieOd140>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 14%"));
    Przypisz(PIT28_OdliczenieOd140BezLimitu, PIT28_OdliczenieOd140, 0);
    PIT28_OdliczenieOd170 = CreateObj<TPIT28_OdliczenieOd170>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 17%"));
    Przypisz(PIT28_OdliczenieOd170BezLimitu, PIT28_OdliczenieOd170, 0);
    PIT28_OdliczenieOd150 = CreateObj<TPIT28_OdliczenieOd150>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 15%"));
    Przypisz(PIT28_OdliczenieOd150BezLimitu, PIT28_OdliczenieOd150, 0);
    // One parent serves all the art. 17 rates, so its bindings need running positions instead of
    // the repeated 0 used above.
    PIT28_OdliczenieOdArt17 = CreateObj<TPIT28_OdliczenieOdArt17>(
        this, QStringLiteral("Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy "
                             "na podstawie art. 17 ustawy"));
    // Positions 0 to 9 are the amounts before the limit.
    Przypisz(PIT28_OdliczenieOd20Art17BezLimitu, PIT28_OdliczenieOdArt17, 0);
    Przypisz(PIT28_OdliczenieOd30Art17BezLimitu, PIT28_OdliczenieOdArt17, 1);
    Przypisz(PIT28_OdliczenieOd55Art17BezLimitu, PIT28_OdliczenieOdArt17, 2);
    Przypisz(PIT28_OdliczenieOd85Art17BezLimitu, PIT28_OdliczenieOdArt17, 3);
    Przypisz(PIT28_OdliczenieOd100Art17BezLimitu, PIT28_OdliczenieOdArt17, 4);
    Przypisz(PIT28_OdliczenieOd120Art17BezLimitu, PIT28_OdliczenieOdArt17, 5);
    Przypisz(PIT28_OdliczenieOd125Art17BezLimitu, PIT28_OdliczenieOdArt17, 6);
    Przypisz(PIT28_OdliczenieOd140Art17BezLimitu, PIT28_OdliczenieOdArt17, 7);
    // 17% before 15%, as in InitializeChilds.
    Przypisz(PIT28_OdliczenieOd170Art17BezLimitu, PIT28_OdliczenieOdArt17, 8);
    Przypisz(PIT28_OdliczenieOd150Art17BezLimitu, PIT28_OdliczenieOdArt17, 9);
    // Positions 10 to 19 are the final amounts, starting again from 2%.
    Przypisz(PIT28_OdliczenieOd20Art17, PIT28_OdliczenieOdArt17, 10);
    Przypisz(PIT28_OdliczenieOd30Art17, PIT28_OdliczenieOdArt17, 11);
    Przypisz(PIT28_OdliczenieOd55Art17, PIT28_OdliczenieOdArt17, 12);
    Przypisz(PIT28_OdliczenieOd85Art17, PIT28_OdliczenieOdArt17, 13);
    Przypisz(PIT28_OdliczenieOd100Art17, PIT28_OdliczenieOdArt17, 14);
    Przypisz(PIT28_OdliczenieOd120Art17, PIT28_OdliczenieOdArt17, 15);
    Przypisz(PIT28_OdliczenieOd125Art17, PIT28_OdliczenieOdArt17, 16);
    Przypisz(PIT28_OdliczenieOd140Art17, PIT28_OdliczenieOdArt17, 17);
    // In this run 15% is at 18 and 17% at 19, the reverse of positions 8 and 9. Making both runs
    // look alike here alone would swap the two rates.
    Przypisz(PIT28_OdliczenieOd150Art17, PIT28_OdliczenieOdArt17, 18);
    Przypisz(PIT28_OdliczenieOd170Art17, PIT28_OdliczenieOdArt17, 19);
    // The revenue boxes by rate are direct children of the form with no children bound here, so no
    // Przypisz calls follow them.
    PIT28_PrzychPoOdlicz20 = CreateObj<TPIT28_PrzychPoOdlicz20>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 2%"));
    PIT28_PrzychPoOdlicz30 = CreateObj<TPIT28_PrzychPoOdlicz30>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 3%"));
    PIT28_PrzychPoOdlicz55 = CreateObj<TPIT28_PrzychPoOdlicz55>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 5,5%"));
    // This box and the next have identical labels. The member name and the rate constant of the
    // class are what separate the rental part from the DGiSP part.
    PIT28_PrzychPoOdlicz85Najem = CreateObj<TPIT28_PrzychPoOdlicz85Najem>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 8,5%"));
    PIT28_PrzychPoOdlicz85DGiSP = CreateObj<TPIT28_PrzychPoOdlicz85DGiSP>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 8,5%"));
    PIT28_PrzychPoOdlicz100 = CreateObj<TPIT28_PrzychPoOdlicz100>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 10%"));
    PIT28_PrzychPoOdlicz120 = CreateObj<TPIT28_PrzychPoOdlicz120>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12%"));
    // Again two boxes with one label, this time for 12,5%.
    PIT28_PrzychPoOdlicz125Najem = CreateObj<TPIT28_PrzychPoOdlicz125Najem>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12,5%"));
    PIT28_PrzychPoOdlicz125DGiSP = CreateObj<TPIT28_PrzychPoOdlicz125DGiSP>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12,5%"));
    PIT28_PrzychPoOdlicz140 = CreateObj<TPIT28_PrzychPoOdlicz140>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 14%"));
    PIT28_PrzychPoOdlicz150 = CreateObj<TPIT28_PrzychPoOdlicz150>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 15%"));
    PIT28_PrzychPoOdlicz170 = CreateObj<TPIT28_PrzychPoOdlicz170>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 17%"));
    PIT28_PrzychPoOdliczArt17 = CreateObj<TPIT28_PrzychPoOdliczArt17>(
        this, QStringLiteral(
                  "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy - po odliczeniach"));
    // Ten positions in the creation order of TPIT28_PrzychPoOdliczArt17, with 17% at 8 and 15% at
    // 9.
    Przypisz(PIT28_PrzychPoOdlicz20Art17, PIT28_PrzychPoOdliczArt17, 0);
    Przypisz(PIT28_PrzychPoOdlicz30Art17, PIT28_PrzychPoOdliczArt17, 1);
    Przypisz(PIT28_PrzychPoOdlicz55Art17, PIT28_PrzychPoOdliczArt17, 2);
    Przypisz(PIT28_PrzychPoOdlicz85Art17, PIT28_PrzychPoOdliczArt17, 3);
    Przypisz(PIT28_PrzychPoOdlicz100Art17, PIT28_PrzychPoOdliczArt17, 4);
    Przypisz(PIT28_PrzychPoOdlicz120Art17, PIT28_PrzychPoOdliczArt17, 5);
    Przypisz(PIT28_PrzychPoOdlicz125Art17, PIT28_PrzychPoOdliczArt17, 6);
    Przypisz(PIT28_PrzychPoOdlicz140Art17, PIT28_PrzychPoOdliczArt17, 7);
    Przypisz(PIT28_PrzychPoOdlicz170Art17, PIT28_PrzychPoOdliczArt17, 8);
    Przypisz(PIT28_PrzychPoOdlicz150Art17, PIT28_PrzychPoOdliczArt17, 9);
    PIT28_PrzychodPoOdliczeniachLacznie = CreateObj<TPIT28_PrzychodPoOdliczeniachLacznie>(
        this, QStringLiteral("Łączne przychody po odliczeniach"));
}

// Adds an error to pPole when it holds a PIT/D amount but the return has no PIT/D and no box says
// that it was filed with a separate return. pCo is the Polish phrase that names the amount in the
// message, in the genitive to fit after "Kwotę".
void KomunikatBrakuPITD(TPoleFormularza* pPole, TPIT28* f, const QString& pCo) {
    // Three reasons to stay silent: the box is empty, the form has no PIT/D list, or at least one
    // PIT/D is already attached. The null test has to come before Count().
    if (!NiePuste(pPole) || !f->PIT28_RycoD || f->PIT28_RycoD->Count() > 0) return;
    auto* d = f->PIT28_ZalacznikPITDDolacza;
    // A tick for either the taxpayer or the spouse is enough, as it means that the annex was
    // attached to another return. Without the box itself there is no field number to quote, so
    // nothing is reported.
    if (!d || d->Podatnik->GetValue() || d->Malzonek->GetValue()) return;
    // The two arguments fill the %s marks in order: first the name of the amount, then the number
    // of the box to tick. A translation that reverses them would mix up the text.
    pPole->AddErr(
        errMid,
        Komunikat(QStringLiteral("Kwotę %s wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić "
                                 "PIT/D, o ile nie zrobił tego podatnik lub małżonek w osobnym zeznaniu. W "
                                 "takim przypadku należy zaznaczyć kwadrat w poz. %s.")),
        {pCo, d->NumerPola()});
}

// Passes the box to the shared PIT/O message routine and returns its result unchanged.
TError* TPIT28_OdliczeniaPITOprzychodu::ValueNotEqualMessage() {
    return KomunikatPITO(this);
}

// Runs the inherited checks, then two of its own: the relief against the revenue, and the presence
// of PIT/D. The second does not depend on the first.
void TPIT28_UlgaOdsetkowa::DoCheckErrors() {
    TPIT28_GeneratorCalcs::DoCheckErrors();
    TPIT28* f = F28(this);
    if (!f) return;
    // The comparison is made only during a full check. A relief of 12 500 against revenue of 10
    // 000 gives the error, while equal amounts pass. It is needed because the subtraction itself
    // stops at 0 and would hide the excess.
    if (GetIsCheckAllErrors() &&
        WartoscWlaczonegoNiePustego(f->PIT28_PrzychodPoOdliczeniach) < WartoscWlaczonegoNiePustego(this))
        AddErr(errLow, Komunikat(QStringLiteral("Kwota z poz. %s nie może być większa niż kwota z poz. %s.")),
               {NumerPola(), f->PIT28_PrzychodPoOdliczeniach->NumerPola()});
    // Outside the condition above, so a missing PIT/D is reported even when not all errors are
    // being checked.
    KomunikatBrakuPITD(this, f, QStringLiteral("ulgi"));
}

// Checks just for the missing PIT/D. An amount above the revenue is not an error here, because the
// parent box cuts it to the limit and the rest passes to later years.
void TPIT28_OdliczMieszkOdPrzychPrzedLimitem::DoCheckErrors() {
    TPIT28_GeneratorCalcs::DoCheckErrors();
    TPIT28* f = F28(this);
    // The form is tested first, as GetSTypeFormul is called on it. When that call returns true the
    // PIT/D message is left out.
    if (f && !f->GetSTypeFormul())
        KomunikatBrakuPITD(this, f, QStringLiteral("odliczeń mieszkaniowych od przychodu"));
}

} // namespace Ex2022::uPIT28
