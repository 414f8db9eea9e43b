// PIT-28 boxes of the lump sums by rate through to the tax due and the advances paid.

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

// Defines the PIT-28 boxes that lead from the lump sum at each rate, through foreign tax and
// deductions, to the tax due, the advances paid and the balance. The classes are thin: they pick
// an amount, year, enum or yes/no base and forward this to a shared routine from DoCalculate or
// DoCheckErrors, so the arithmetic itself is not in them. TPIT28::UtworzRyczalt creates the
// top-level boxes and stores them in the form's PIT28_ fields. Some boxes create children in
// InitializeChilds, and UtworzRyczalt binds those to fields by index right after creating the
// parent, so the two orders must be kept in step.
class TPIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Holds the foreign revenue for points b to g of the same provision, next to the box for point a
// and the one for the provision as a whole. None of the three overrides a calculation or a check
// here, so their behaviour is that of the base class alone.
class TPIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychOpodArt12Ust1Pkt4ZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// One class per rate, differing in nothing but the template argument that tells TRyczaltStawkiT
// which rate it serves. The number is the rate in tenths of a percent: lr20 goes with the box
// captioned 2%, lr55 with 5,5% and lr125DGiSP with 12,5%. The argument is repeated in the using
// line, so both places must change together.
class TPIT28_Ryczalt20 : public TRyczaltStawkiT<lr20> {
public:
    using TRyczaltStawkiT<lr20>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt30 : public TRyczaltStawkiT<lr30> {
public:
    using TRyczaltStawkiT<lr30>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt55 : public TRyczaltStawkiT<lr55> {
public:
    using TRyczaltStawkiT<lr55>::TRyczaltStawkiT;
};

// Two boxes exist for 8,5%, told apart by the Najem and DGiSP suffix. They are distinct enum
// values, so the rate number alone does not identify a box.
class TPIT28_Ryczalt85Najem : public TRyczaltStawkiT<lr85Najem> {
public:
    using TRyczaltStawkiT<lr85Najem>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt85DGiSP : public TRyczaltStawkiT<lr85DGiSP> {
public:
    using TRyczaltStawkiT<lr85DGiSP>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt100 : public TRyczaltStawkiT<lr100> {
public:
    using TRyczaltStawkiT<lr100>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt120 : public TRyczaltStawkiT<lr120> {
public:
    using TRyczaltStawkiT<lr120>::TRyczaltStawkiT;
};

// 12,5% is split in two in the same way as 8,5%.
class TPIT28_Ryczalt125DGiSP : public TRyczaltStawkiT<lr125DGiSP> {
public:
    using TRyczaltStawkiT<lr125DGiSP>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt125Najem : public TRyczaltStawkiT<lr125Najem> {
public:
    using TRyczaltStawkiT<lr125Najem>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt140 : public TRyczaltStawkiT<lr140> {
public:
    using TRyczaltStawkiT<lr140>::TRyczaltStawkiT;
};

class TPIT28_Ryczalt170 : public TRyczaltStawkiT<lr170> {
public:
    using TRyczaltStawkiT<lr170>::TRyczaltStawkiT;
};

// Comes after the 17% class, and the 15% box keeps that place in the foreign tax children and in
// UtworzRyczalt too. Do not assume that rates rise with position.
class TPIT28_Ryczalt150 : public TRyczaltStawkiT<lr150> {
public:
    using TRyczaltStawkiT<lr150>::TRyczaltStawkiT;
};

// Lump sum on revenue set by the tax authority under art. 17. It is one box for the rates
// together, whereas the foreign tax on such revenue is kept in a separate box per rate.
class TPIT28_RyczaltArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // The base step runs first so that the shared routine has the last word on the box. The
        // other DoCalculate overrides here follow the same order.
        TKwota2Nieujemna::DoCalculate();
        RyczaltArt17(this);
    }
};

// The total lump sum, worked out by RyczaltRazem, which gets nothing but the box itself and so has
// to reach its inputs from there.
class TPIT28_Ryczalt : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltRazem(this);
    }
};

// Has no calculation or check of its own in this class. The box below it on the form states how
// much of this addition comes from art. 27 ust. 8.
class TPIT28_DoliczeniaDoRyczaltu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_WTymDoliczZZastArt27Ust8AArt12Ust12 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The amount is an "of which" part of the additions to the lump sum, so it needs a check of
    // its own. The base errors are gathered first and the shared check then adds to them.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        SprawdzWTymDoliczenie(this);
    }
};

// First of 22 boxes for tax paid abroad, split by the rate that the related revenue bears: 12 for
// ordinary revenue and 10 for revenue under art. 17. They carry no logic here. The classes stand
// before TPIT28_PodatekZaplaconyZaGranica because its inline InitializeChilds names them as
// template arguments, and those names must already be declared.
class TPIT28_ppPodatekZaplaconyZaGranicaPrzych20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign tax at 8,5% is split like the lump sum at that rate, one box for business revenue and
// one for rent.
class TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The art17 group repeats the rates, but 8,5% and 12,5% have a single box each instead of a pair.
// That is why it has 10 boxes against 12 in the ordinary group.
class TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total foreign tax after it has been cut to the statutory limits, as its caption says. It is
// created as the last child of TPIT28_PodatekZaplaconyZaGranica, behind the per-rate boxes, and is
// filled by PodatekZagranicaRazem, not by the routine of its parent.
class TPIT28_ppPodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PodatekZagranicaRazem(this);
    }
    // Replaces the base answer with a fixed true. Of the boxes defined here, the one for housing
    // reliefs carried to later years does the same; both are calculated child boxes.
    bool ZmiennaFormularza() override { return true; }
};

// Parent of the foreign tax boxes and itself the form's figure for the foreign tax that may be
// deducted. Its value comes from PodatekZagranica, while the capped total sits in its last child,
// so the two routines have to be read together when a limit changes.
class TPIT28_PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PodatekZagranica(this);
    }

protected:
    // Creates the 23 children whose order is a contract with UtworzRyczalt, which picks them up by
    // index 0 to 22. A child inserted after the 3% box, for example, would take index 2 and push
    // the 5,5% box to 3, so the later Przypisz calls would bind the wrong boxes. Append new
    // children at the end or renumber those calls.
    void InitializeChilds() override {
        // The base goes first. The numbering used by UtworzRyczalt starts at 0 with the 2% box
        // below, so it relies on the base adding no children ahead of it.
        TKwota2Nieujemna::InitializeChilds();
        // The pointer returned by CreateObj is dropped here and in the calls below. The form gets
        // hold of the child later, through Przypisz.
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych20>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 2%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych30>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 3%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych55>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 5,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów z "
                                 "działalności objętych ryczałtem według stawki 8,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów z najmu "
                                 "objętych ryczałtem według stawki 8,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych100>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 10%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych120>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 12%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych140>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 14%)"));
        // Takes index 8. The call has to stay even if the box is of no interest to a reader of the
        // form, since the 12,5% business box behind it is bound as index 9.
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125>(this, QString());
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów z "
                                 "działalności objętych ryczałtem według stawki 12,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych170>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 17%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych150>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 15%)"));
        // The art. 17 group starts here at index 12, after the 12 ordinary boxes numbered 0 to 11.
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 2%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 3%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 5,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 8,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 10%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych120art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 12%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych140art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 14%)"));
        // Within this group the 12,5% box follows 14%, giving it index 19.
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 12,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 17%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych150art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 15%)"));
        // Index 22, the total. It sits behind the 22 inputs it relates to, so a new rate added
        // before it moves it as well.
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranica>(
            this,
            QStringLiteral(
                "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w "
                "związku z art. 12 ust. 12 ustawy - razem po przycięciu do limitów wynikających z ustawy"));
    }
};

// Carries the same caption, "Ryczałt", as the TPIT28_Ryczalt box but is a different step: it is
// computed by RyczaltOdPrzychEwid and comes after the foreign tax on the form. Tell the two apart
// by type or field, not by caption.
class TPIT28_RyczaltOdPrzychodowEwidencjonowanych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltOdPrzychEwid(this);
    }
};

// Deductions brought over from the PIT/O annex, obtained by OdliczeniaRyczaltuPITO.
class TPIT28_OdliczeniaRyczaltuPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Swaps the general base message for one that KomunikatPITO builds for this box, so that a
    // mismatch can be explained in terms of the PIT/O annex.
    TError* ValueNotEqualMessage() override { return KomunikatPITO(this); }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczeniaRyczaltuPITO(this);
    }
};

// The lump sum left after deductions. It is a box of its own between the PIT/O deductions and the
// housing deductions, so the housing step has a separate figure to work from.
class TPIT28_RyczaltPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltPoOdliczeniach(this);
    }
};

// Housing deductions from PIT/D before they are cut to the limit. The class derives from
// TPIT28_GeneratorCalcs, not from an amount class directly, and adds no DoCalculate, so how the
// value arises is decided in that base. The check is defined at the end of the file.
class TPIT28_OdliczMieszkOdPodPrzedLimitem : public TPIT28_GeneratorCalcs {
public:
    using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
    void DoCheckErrors() override;
};

// The housing reliefs left to deduct in later years, worked out by UlgiMieszkNaLataNast. It is a
// sibling of the pre-limit box under the same parent, which holds the part deducted this year.
class TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        UlgiMieszkNaLataNast(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczMieszkOdPodPoLimicie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // OdliczMieszkPoLimicie gives the part deducted in this tax year. The uncut amount and the
        // part for later years are children of this box, so a change to the limit rule touches the
        // three together.
        OdliczMieszkPoLimicie(this);
    }

protected:
    // Order matters: UtworzRyczalt binds the pre-limit box as index 0 and the carry-forward box as
    // index 1.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczMieszkOdPodPrzedLimitem>(
            this, QStringLiteral("Odliczenia mieszkaniowe (z PIT/D) przed przycięciem do limitu"));
        CreateObj<TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast>(
            this, QStringLiteral("Ulgi mieszkaniowe do odliczenia w latach następnych"));
    }
};

// The part of the tax due covered by the exemption under art. 21 ust. 6-13. From here to the
// advances the amounts derive from TKwotaCNieujemna, where the earlier boxes use TKwota2Nieujemna;
// take the base from the neighbouring boxes when adding one.
class TPIT28_ppKwotaNaleznegoRyczaltu : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    // The exempt part is both computed and checked, by two separate routines. A change to the
    // exemption rule may therefore have to be made in SprawdzKwoteNaleznegoZwolniona and in
    // KwotaNaleznegoZwolniona.
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzKwoteNaleznegoZwolniona(this);
    }
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        KwotaNaleznegoZwolniona(this);
    }
};

// The lump sum due. It builds on the shared TPodatekNalezny class, so the general behaviour of a
// tax due box comes from there and KwotaNaleznegoRyczaltu supplies the PIT-28 result after it.
class TPIT28_KwotaNaleznegoRyczaltu : public UPITClasses::TPodatekNalezny {
public:
    using UPITClasses::TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        UPITClasses::TPodatekNalezny::DoCalculate();
        KwotaNaleznegoRyczaltu(this);
    }

protected:
    void InitializeChilds() override {
        UPITClasses::TPodatekNalezny::InitializeChilds();
        // The single child added here, bound in UtworzRyczalt as index 0. Its caption marks it as
        // an "of which" part of the parent amount.
        CreateObj<TPIT28_ppKwotaNaleznegoRyczaltu>(
            this,
            QStringLiteral(
                "W tym kwota należnego ryczałtu OBJĘTEGO ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// The tax year in which the taxpayer used the exemption. The general year checks of TABSRok run
// first, then SprawdzRokKredytu applies the rule for this box.
class TPIT28_RokZaciagnieciaKredytuPodatkowego : public UPITClasses::TABSRok {
public:
    using UPITClasses::TABSRok::TABSRok;
    void DoCheckErrors() override {
        UPITClasses::TABSRok::DoCheckErrors();
        SprawdzRokKredytu(this);
    }
};

// The caption describes 20% of the tax due from the exempt year, but the class adds no calculation
// of it, just a check by SprawdzKwoteSplaty. It belongs together with the year box above.
class TPIT28_KwotaSplatyKredytuPodatkowego : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzKwoteSplaty(this);
    }
};

// The three answers to the exemption question are separate empty types, so code can recognise an
// answer by its class. They are declared ahead of TPIT28_CzyZwolnienie, which names them in
// AddEnum.
class TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TNieKorzystZwolnieniePrzychPrzyRyczal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPIT28_CzyZwolnienie : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Checks the chosen answer. The class has no DoCalculate, so no answer is derived here from
    // the exempt amounts.
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        SprawdzCzyZwolnienie(this);
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // Adds the answers in the order full exemption, partial exemption, no exemption. Keep that
        // order when editing: code that refers to an answer by position would otherwise change its
        // meaning without a compile error.
        AddEnum<TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal>()->SetCaption(
            QStringLiteral("tak, od całości przychodów"));
        AddEnum<TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal>()->SetCaption(
            QStringLiteral("tak, od części przychodów"));
        AddEnum<TNieKorzystZwolnieniePrzychPrzyRyczal>()->SetCaption(QStringLiteral("nie"));
    }
};

// A yes/no question attached to the sum of advances. It has both a calculation and a check, so its
// answer can be set by PytanieZaliczek as well as examined by SprawdzPytanieZaliczek.
class TPIT28_SumaZaliczekWplaconych_DodatkDzialan : public UPITClasses::TPoleLogiczneTakNie {
public:
    using UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        UPITClasses::TPoleLogiczneTakNie::DoCheckErrors();
        SprawdzPytanieZaliczek(this);
    }
    void DoCalculate() override {
        UPITClasses::TPoleLogiczneTakNie::DoCalculate();
        PytanieZaliczek(this);
    }
};

// The lump sum paid during the year, by months or by quarters. It is the figure set against the
// tax due to find the balance, and the question above lives beneath it as a child.
class TPIT28_SumaZaliczekWplaconych : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzSumeZaliczek(this);
    }
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        SumaZaliczekWplaconych(this);
    }

protected:
    void InitializeChilds() override {
        TKwotaCNieujemna::InitializeChilds();
        // Bound in UtworzRyczalt as index 0, so this must stay the first child.
        CreateObj<TPIT28_SumaZaliczekWplaconych_DodatkDzialan>(this, QString());
    }
};

class TPIT28_KwotaDoZaplaty : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        // The amount to pay and the overpayment share one routine, and the flag selects which side
        // is wanted: false here, true in TPIT28_Nadplata. A change to the balance rule made in
        // that routine reaches both boxes.
        DoZaplatyLubNadplata(this, false);
    }
};

class TPIT28_Nadplata : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        DoZaplatyLubNadplata(this, true);
    }
};

// First of twelve advance boxes, one class per month, which differ by type and share the check
// SprawdzZaliczke. That routine receives the box, so it can tell which month it is looking at if
// it needs to. The classes add no calculation.
class TPIT28_Zaliczka01 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka02 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

// March doubles as the first quarter. For a quarterly payer, quarter q goes to box 3q: quarter 1
// to 03, 2 to 06, 3 to 09 and 4 to 12, as the captions state.
class TPIT28_Zaliczka03 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka04 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka05 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka06 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka07 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka08 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka09 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka10 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka11 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

// December or the fourth quarter. Its check is the same as for the other months, although its
// caption differs in form.
class TPIT28_Zaliczka12 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

// Lump sums by rate, deductions from the lump sum, tax paid abroad, tax due and advances.
void TPIT28::UtworzRyczalt() {
    // The PIT28_ fields are filled here in form order, with this as the parent of the top-level
    // boxes. Children made inside another box are not created again but bound with Przypisz, which
    // has to come after the CreateObj call for their parent.
    PIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr = CreateObj<TPIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr>(
        this, QStringLiteral("Przychody opodatkowane zgodnie z art. 12 ust. 1 pkt 4 lit. a ustawy osiągnięte "
                             "za granicą, o które zwiększona jest podstawa obliczenia ryczałtu do ustalenia "
                             "stopy procentowej (przeliczone na złote)"));
    PIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr = CreateObj<TPIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr>(
        this, QStringLiteral("Przychody opodatkowane zgodnie z art. 12 ust. 1 pkt 4 lit. b-g ustawy "
                             "osiągnięte za granicą, o które zwiększona jest podstawa obliczenia ryczałtu do "
                             "ustalenia stopy procentowej (przeliczone na złote)"));
    PIT28_PrzychOpodArt12Ust1Pkt4ZZagr = CreateObj<TPIT28_PrzychOpodArt12Ust1Pkt4ZZagr>(
        this, QStringLiteral("Przychody opodatkowane zgodnie z art. 12 ust. 1 pkt 4 ustawy osiągnięte za "
                             "granicą, o które zwiększona jest podstawa obliczenia ryczałtu do ustalenia "
                             "stopy procentowej (przeliczone na złote)"));
    PIT28_Ryczalt20 = CreateObj<TPIT28_Ryczalt20>(
        this, QStringLiteral("2% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 2%"));
    PIT28_Ryczalt30 = CreateObj<TPIT28_Ryczalt30>(
        this, QStringLiteral("3% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 3%"));
    PIT28_Ryczalt55 = CreateObj<TPIT28_Ryczalt55>(
        this, QStringLiteral("5,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 5,5%"));
    // The rent box comes before the business box at 8,5%, while at 12,5% the business box comes
    // first. The foreign tax children use the opposite order at both rates, so do not pair the two
    // lists by position.
    PIT28_Ryczalt85Najem = CreateObj<TPIT28_Ryczalt85Najem>(this, QStringLiteral("8,5% kwoty z poz. ..."));
    PIT28_Ryczalt85DGiSP = CreateObj<TPIT28_Ryczalt85DGiSP>(
        this, QStringLiteral("8,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 8,5%"));
    PIT28_Ryczalt100 = CreateObj<TPIT28_Ryczalt100>(
        this, QStringLiteral("10% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 10%"));
    PIT28_Ryczalt120 = CreateObj<TPIT28_Ryczalt120>(
        this, QStringLiteral("12% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 12%"));
    PIT28_Ryczalt125DGiSP = CreateObj<TPIT28_Ryczalt125DGiSP>(
        this, QStringLiteral("12,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 12,5%"));
    PIT28_Ryczalt125Najem = CreateObj<TPIT28_Ryczalt125Najem>(this, QStringLiteral("12,5% kwoty z poz. ..."));
    PIT28_Ryczalt140 = CreateObj<TPIT28_Ryczalt140>(
        this, QStringLiteral("14% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 14%"));
    PIT28_Ryczalt170 = CreateObj<TPIT28_Ryczalt170>(
        this, QStringLiteral("17% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 17%"));
    PIT28_Ryczalt150 = CreateObj<TPIT28_Ryczalt150>(
        this, QStringLiteral("15% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 15%"));
    PIT28_RyczaltArt17 = CreateObj<TPIT28_RyczaltArt17>(
        this, QStringLiteral(
                  "Ryczałt od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy"));
    PIT28_Ryczalt = CreateObj<TPIT28_Ryczalt>(this, QStringLiteral("Ryczałt"));
    // The addition and its "of which" part are siblings under the form, not parent and child, so
    // no Przypisz call is needed for them.
    PIT28_DoliczeniaDoRyczaltu =
        CreateObj<TPIT28_DoliczeniaDoRyczaltu>(this, QStringLiteral("Doliczenia do ryczałtu"));
    PIT28_WTymDoliczZZastArt27Ust8AArt12Ust12 = CreateObj<TPIT28_WTymDoliczZZastArt27Ust8AArt12Ust12>(
        this, QStringLiteral("w tym doliczenie wynikające z zastosowania art. 27 ust. 8 ustawy o podatku "
                             "dochodowym w związku z art. 12 ust. 12 ustawy"));
    PIT28_PodatekZaplaconyZaGranica = CreateObj<TPIT28_PodatekZaplaconyZaGranica>(
        this, QStringLiteral("Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku "
                             "dochodowym w związku z art. 12 ust. 12 ustawy - możliwy do odliczenia ogółem"));
    // Binds the children of the foreign tax box to fields of the form. The number is the place of
    // the matching CreateObj call in InitializeChilds, counted from 0: the 2% box is created first
    // and is 0, the 17% box is created eleventh and is 10. The compiler does not compare the two
    // lists, so check them by eye after a change.
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych20, PIT28_PodatekZaplaconyZaGranica, 0);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych30, PIT28_PodatekZaplaconyZaGranica, 1);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych55, PIT28_PodatekZaplaconyZaGranica, 2);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85, PIT28_PodatekZaplaconyZaGranica, 3);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85, PIT28_PodatekZaplaconyZaGranica, 4);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych100, PIT28_PodatekZaplaconyZaGranica, 5);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych120, PIT28_PodatekZaplaconyZaGranica, 6);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych140, PIT28_PodatekZaplaconyZaGranica, 7);
    // The rent box precedes the business box at 12,5%, which mirrors the creation order of the
    // children.
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125, PIT28_PodatekZaplaconyZaGranica, 8);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125, PIT28_PodatekZaplaconyZaGranica, 9);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych170, PIT28_PodatekZaplaconyZaGranica, 10);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych150, PIT28_PodatekZaplaconyZaGranica, 11);
    // Index 12 is the first art. 17 box. From here on the numbers are not those of the ordinary
    // group plus 12, because the 8,5% and 12,5% pairs shrink to one box: 10% is 5 above but 16
    // here.
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17, PIT28_PodatekZaplaconyZaGranica, 12);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych30art17, PIT28_PodatekZaplaconyZaGranica, 13);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych55art17, PIT28_PodatekZaplaconyZaGranica, 14);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych85art17, PIT28_PodatekZaplaconyZaGranica, 15);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych100art17, PIT28_PodatekZaplaconyZaGranica, 16);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych120art17, PIT28_PodatekZaplaconyZaGranica, 17);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych140art17, PIT28_PodatekZaplaconyZaGranica, 18);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych125art17, PIT28_PodatekZaplaconyZaGranica, 19);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych170art17, PIT28_PodatekZaplaconyZaGranica, 20);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych150art17, PIT28_PodatekZaplaconyZaGranica, 21);
    // The capped total, last of the 23 children.
    Przypisz(PIT28_ppPodatekZaplaconyZaGranica, PIT28_PodatekZaplaconyZaGranica, 22);
    PIT28_RyczaltOdPrzychodowEwidencjonowanych =
        CreateObj<TPIT28_RyczaltOdPrzychodowEwidencjonowanych>(this, QStringLiteral("Ryczałt"));
    PIT28_OdliczeniaRyczaltuPITO = CreateObj<TPIT28_OdliczeniaRyczaltuPITO>(
        this, QStringLiteral("\"Odliczenia - wykazane w części: odliczenia od podatku załącznika PIT/O\""));
    PIT28_RyczaltPoOdliczeniach =
        CreateObj<TPIT28_RyczaltPoOdliczeniach>(this, QStringLiteral("Ryczałt po odliczeniach"));
    PIT28_OdliczMieszkOdPodPoLimicie = CreateObj<TPIT28_OdliczMieszkOdPodPoLimicie>(
        this, QStringLiteral(
                  "Odliczenia mieszkaniowe - wykazane w części: \"kwota przypadająca do odliczenia od "
                  "podatku w roku podatkowym\" załącznika PIT/D - kwota odliczana w tym roku podatkowym"));
    // The uncut amount is index 0 and the carry-forward is index 1, following InitializeChilds of
    // the parent.
    Przypisz(PIT28_OdliczMieszkOdPodPrzedLimitem, PIT28_OdliczMieszkOdPodPoLimicie, 0);
    Przypisz(PIT28_UlgiMieszkDoOdliczOdPodWLatachNast, PIT28_OdliczMieszkOdPodPoLimicie, 1);
    PIT28_KwotaNaleznegoRyczaltu =
        CreateObj<TPIT28_KwotaNaleznegoRyczaltu>(this, QStringLiteral("Należny ryczałt"));
    // Exposes the exempt part as a field of the form, so other boxes can reach it without going
    // through the tax due box.
    Przypisz(PIT28_ppKwotaNaleznegoRyczaltu, PIT28_KwotaNaleznegoRyczaltu, 0);
    PIT28_RokZaciagnieciaKredytuPodatkowego = CreateObj<TPIT28_RokZaciagnieciaKredytuPodatkowego>(
        this, QStringLiteral("\"Rok\" - podatkowy, w którym podatnik korzystał ze zwolnienia, o kórym mowa w "
                             "art. 21 ust. 6-13 ustawy"));
    PIT28_KwotaSplatyKredytuPodatkowego = CreateObj<TPIT28_KwotaSplatyKredytuPodatkowego>(
        this, QStringLiteral("20% należnego ryczałtu wykazanego w zeznaniu składanym za rok podatkowy objęty "
                             "zwolnieniem, o którym mowa w art. 21 ust. 6-13 ustawy"));
    PIT28_CzyZwolnienie = CreateObj<TPIT28_CzyZwolnienie>(
        this,
        QStringLiteral(
            "Podatnik korzysta ze zwolnienia w roku podatkowym, za który składane jest zeznanie podatkowe"));
    PIT28_SumaZaliczekWplaconych = CreateObj<TPIT28_SumaZaliczekWplaconych>(
        this, QStringLiteral("Wpłacony ryczałt za miesiące od stycznia do grudnia roku podatkowego albo za "
                             "I, II, III i IV kwartał roku podatkowego"));
    // Must follow the creation of the sum of advances, since the question box does not exist
    // before its parent has built its children.
    Przypisz(PIT28_SumaZaliczekWplaconych_DodatkDzialan, PIT28_SumaZaliczekWplaconych, 0);
    PIT28_KwotaDoZaplaty = CreateObj<TPIT28_KwotaDoZaplaty>(this, QStringLiteral("KWOTA DO ZAPŁATY"));
    PIT28_Nadplata = CreateObj<TPIT28_Nadplata>(this, QStringLiteral("NADPŁATA"));
    // The captions of the monthly boxes join a common heading, the period and the word "Ryczałt"
    // with line breaks. Only the period part differs between months 01 to 11, so a change to the
    // heading has to be made in eleven places.
    PIT28_Zaliczka01 = CreateObj<TPIT28_Zaliczka01>(
        this,
        QStringLiteral(
            "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
            "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
            "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nI\r\nRyczałt"));
    PIT28_Zaliczka02 = CreateObj<TPIT28_Zaliczka02>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nII\r\nRyczałt"));
    PIT28_Zaliczka03 = CreateObj<TPIT28_Zaliczka03>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nIII / I kwartał\r\nRyczałt"));
    PIT28_Zaliczka04 = CreateObj<TPIT28_Zaliczka04>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nIV\r\nRyczałt"));
    PIT28_Zaliczka05 = CreateObj<TPIT28_Zaliczka05>(
        this,
        QStringLiteral(
            "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
            "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
            "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nV\r\nRyczałt"));
    PIT28_Zaliczka06 = CreateObj<TPIT28_Zaliczka06>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nVI / II kwartał\r\nRyczałt"));
    PIT28_Zaliczka07 = CreateObj<TPIT28_Zaliczka07>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nVII\r\nRyczałt"));
    PIT28_Zaliczka08 = CreateObj<TPIT28_Zaliczka08>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nVIII\r\nRyczałt"));
    PIT28_Zaliczka09 = CreateObj<TPIT28_Zaliczka09>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nIX / III kwartał\r\nRyczałt"));
    PIT28_Zaliczka10 = CreateObj<TPIT28_Zaliczka10>(
        this,
        QStringLiteral(
            "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
            "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
            "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nX\r\nRyczałt"));
    PIT28_Zaliczka11 = CreateObj<TPIT28_Zaliczka11>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nXI\r\nRyczałt"));
    // Uses a short caption of its own instead of the common heading, naming December or the fourth
    // quarter.
    PIT28_Zaliczka12 =
        CreateObj<TPIT28_Zaliczka12>(this, QStringLiteral("Za grudzień (lub za IV kwartał)\r\nRyczałt"));
}

// Reports a missing PIT/D annex when housing deductions are claimed here. The test is left to
// KomunikatBrakuPITD, which gets the box, the form and a phrase naming the deduction; the phrase
// is a fragment in the genitive, not a whole sentence, so keep that form if it is reworded.
void TPIT28_OdliczMieszkOdPodPrzedLimitem::DoCheckErrors() {
    TPIT28_GeneratorCalcs::DoCheckErrors();
    TPIT28* f = F28(this);
    // F28 may yield no form for this box. In that case the annex check is skipped and the errors
    // from the base class still stand.
    if (f) KomunikatBrakuPITD(this, f, QStringLiteral("odliczeń mieszkaniowych od ryczałtu"));
}

} // namespace Ex2022::uPIT28
