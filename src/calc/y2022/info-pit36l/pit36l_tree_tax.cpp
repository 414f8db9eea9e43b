// PIT-36L boxes of the tax base through to the amount payable, and the monthly taxes and advances.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_calc.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT36L {

// Foreign tax as actually paid, converted to zloty; it is child 0 of the art. 30c credit box. Like
// the other boxes here it keeps no fields of its own: the inherited constructor takes the parent
// and caption from CreateObj, and the figure comes from a function in pit36l_calc that receives
// the box itself. To change how an amount is worked out, go to that function, not to this class.
class TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // The inherited step runs first, so the form's own function works on a box the base has
        // already processed and has the last word on its value. Reversing the two calls would let
        // the base act on the finished figure.
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5(this);
    }
    // Supplies the error object for a value that does not equal the expected one. It goes together
    // with the Oblicz_ function above, so a change in what that function computes usually calls
    // for a look at the message as well.
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5(this);
    }
};

// Ceiling for the foreign tax credit, child 1 of the credit box. It reports itself as a form
// variable and has no calculation step of its own, so its value has to be put in from outside the
// class.
class TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// First part of the flat-rate tax, with rounding switched to upwards. Its sibling is built on a
// different amount type and keeps the inherited rounding, so an amount moved from one part to the
// other can come out different.
class TPIT36L_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};

// Second part of the flat-rate tax. It derives from TKwotaCNieujemna while its sibling and its
// parent derive from TKwota2Nieujemna; the other two split boxes, for foreign income and for
// foreign tax, use TKwota2Nieujemna for both parts.
class TPIT36L_pp2ZryczPodDochArt29_30_30a : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

// Tax on foreign income under art. 30a sec. 1 points 1-3. Polish tax rules round this group up to
// the full grosz, so 12.341 becomes 12.35, where rounding to the nearest would give 12.34. That is
// why these points need a box separate from the remaining ones.
class TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};

// Tax on the art. 30a sec. 1 points up to 5 that the first part leaves out. There is no RoundType
// override here, so the inherited rounding applies; merging the two parts would force one rounding
// rule on both groups.
class TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign tax on points 1-3, the counterpart of the first part of the flat-rate tax on foreign
// income. Unlike that part it does not switch rounding to upwards, and it has no calculation of
// its own.
class TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Full loss left by the deceased entrepreneur, before any limit. It is the input from which the
// parent box, which has the calculation, arrives at the deductible part.
class TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Taxable income before rounding. It is kept apart from the tax base so that the exact figure
// stays available after the base has been rounded.
class TPIT36L_PodstawObliczPodatkPrzedZaokragl : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstawObliczPodatkPrzedZaokragl(this);
    }
};

// Tax base, a separate box with a different amount type from the income above it. A Polish tax
// base is stated in whole zloty, so an income of 123 456.78 gives a base of 123 457.
class TPIT36L_PodstawaObliczeniaPodatku : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstawaObliczeniaPodatku(this);
    }
};

// Tax on the rounded base. The amount type changes back here because a percentage of whole zloty
// can again contain grosze: 19% of 123 457 is 23 456.83.
class TPIT36L_ObliczonyPodatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ObliczonyPodatek(this);
    }
};

// Amount added to the tax. It has an error check but no calculation, so nothing in this class
// produces or overwrites the figure.
class TPIT36L_DoliczeniaDoPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_DoliczeniaDoPodatku(this);
    }
};

// Text naming the reason for the addition to the tax. The amount and this title are separate boxes
// with separate checks, so a rule that links them has to be kept consistent in both Sprawdz_
// functions.
class TPIT36L_TytulDoliczeniaDoPodatku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_TytulDoliczeniaDoPodatku(this);
    }
};

class TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5(this);
    }

protected:
    // Children are created in this virtual hook, not in a constructor, because a call made from
    // the base constructor would not reach this override. Their order is a contract with
    // UtworzPodatek, which picks them up by index: 0 is the tax paid, 1 is the limit. A child
    // inserted before them shifts both.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote"));
        CreateObj<TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5>(this, QString());
    }
};

class TPIT36L_Podatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_Podatek(this);
    }
};

// Deductions carried over from the PIT/O annex. The figure has its source outside this form, which
// is why the box has a message for a differing value besides its calculation.
class TPIT36L_OdliczenOdPodatkuZPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczenOdPodatkuZPITO(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_OdliczenOdPodatkuZPITO(this); }
};

class TPIT36L_PodatekPoOdliczeniu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekPoOdliczeniu(this);
    }
};

// Tax due, built on the form set's own TPodatekNalezny and not on a plain amount type. The base
// calculation still runs before the PIT-36L step; deriving from an ordinary amount box would drop
// whatever that base adds.
class TPIT36L_PodatekNalezny : public UPITClasses::TPodatekNalezny {
public:
    using UPITClasses::TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        UPITClasses::TPodatekNalezny::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekNalezny(this);
    }
};

class TPIT36L_SumaNaleznychZaliczekZaRok : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SumaNaleznychZaliczekZaRok(this);
    }
};

// Tax due less advances. Together with the next class it covers both directions of one
// subtraction, because a non-negative box cannot show which side is larger.
class TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaPomPodatkiemNalASumaZaliczek(this);
    }
};

class TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal(this);
    }
};

class TPIT36L_ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZryczPodDochArt29_30_30a(this);
    }

protected:
    // UtworzPodatek binds these two parts by position, so the one that rounds up has to stay
    // first.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1ZryczPodDochArt29_30_30a>(this, QString());
        CreateObj<TPIT36L_pp2ZryczPodDochArt29_30_30a>(this, QString());
    }
};

class TPIT36L_ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZryczPodObliczOdPrzychPozaRP(this);
    }

protected:
    // The split follows the points of art. 30a sec. 1: child 0 takes points 1-3 and child 1 the
    // rest up to 5. Swapping the two lines would leave each form member pointing at the other
    // group, with the wrong rounding.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP>(
            this,
            QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. "
                           "30a ust. 1 pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"));
        CreateObj<TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP>(
            this, QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w "
                                 "art. 30a ust. 1 pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, "
                                 "uzyskanych poza granicami Rzeczypospolitej Polskiej"));
    }
};

class TPIT36L_PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekZaplZaGranicaArt30aUst9(this);
    }

protected:
    // Same split and order as for the flat-rate tax on foreign income, so that index 0 means
    // points 1-3 in both boxes and the foreign tax can be set against the tax of its own group.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9>(
            this,
            QStringLiteral(
                "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) "
                "dotyczący przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 ustawy"));
        CreateObj<TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9>(
            this,
            QStringLiteral(
                "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) "
                "dotyczący przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 ustawy"));
    }
};

// Flat-rate tax less the foreign tax. The subtraction can be wrong in its inputs even when the
// result is a valid amount, so the box has an error check as well as a calculation.
class TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica(this);
    }
};

// Tax taken over from the PIT/IP annex. As with the PIT/O deductions, the calculated figure is
// paired with a message for a value that differs from it.
class TPIT36L_PodatekWykazWPITIP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekWykazWPITIP(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_PodatekWykazWPITIP(this); }
};

// Amount payable. It shares its either-or amount base with the overpayment box, so both can hold
// the same kinds of amount; changing the base of one alone would make the two results differ in
// form.
class TPIT36L_KwotaDoZaplaty : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    using TKwota2NieujemnaORTKwotaCNieujemna::TKwota2NieujemnaORTKwotaCNieujemna;
    void DoCalculate() override {
        TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KwotaDoZaplaty(this);
    }
};

class TPIT36L_Nadplata : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    using TKwota2NieujemnaORTKwotaCNieujemna::TKwota2NieujemnaORTKwotaCNieujemna;
    void DoCalculate() override {
        TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_Nadplata(this);
    }
};

class TPIT36L_DochPrzychWykazNaPodstArt45Ust3c : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_Progresja : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// Deductible part of the deceased entrepreneur's loss. The child holds the full loss and this box
// the part that may be used, so the two values can legitimately differ.
class TPIT36L_StrataNieodliczPrzezZmarlPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataNieodliczPrzezZmarlPrzeds(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_StrataNieodliczPrzezZmarlPrzeds(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds>(
            this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    }
};

// Total of the advances due. Due and paid amounts are totalled separately, and so are art. 44
// advances and art. 30g tax, which gives four totals; each has its own function, so a change to
// one rule does not carry over to the others.
class TPIT36L_NaleznZalArt44Ust1Pkt1Razem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_NaleznZalArt44Ust1Pkt1Razem(this);
    }
};

class TPIT36L_NaleznPodatekArt30gRazem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_NaleznPodatekArt30gRazem(this);
    }
};

class TPIT36L_ZaplaconPodatekArt30gRazem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZaplaconPodatekArt30gRazem(this);
    }
};

class TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZaplaconZalArt44Ust1Pkt1Razem(this);
    }
};

class TPIT36L_SumaWplatDokonPrzezPodatn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SumaWplatDokonPrzezPodatn(this);
    }
};

// Art. 30g tax less the tax due, in that direction. With 12 000 of art. 30g tax and 9 000 of tax
// due the difference is 3 000; with the figures reversed the subtraction would be negative, which
// a non-negative box cannot hold.
class TPIT36L_RoznicaNalPodArt30gAPodatNalezn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaNalPodArt30gAPodatNalezn(this);
    }
};

// Name and signature line for the succession manager or another person signing for an inherited
// enterprise. It is plain text with no check of its own.
class TPIT36L_ImieNazwPodpisZarzadcySukcesyj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// The tax base, the tax, the deductions from it, the tax due and the amount payable or overpaid.
void TPIT36L::UtworzPodatek() {
    // The boxes are created in the order in which the amounts build on one another: income, base,
    // tax, additions, credits, tax due and settlement. The caption of this one speaks of taxable
    // income, while the member name marks it as the base before rounding; both mean the same box.
    PIT36L_PodstawObliczPodatkPrzedZaokragl =
        CreateObj<TPIT36L_PodstawObliczPodatkPrzedZaokragl>(this, QStringLiteral("Dochód do opodatkowania"));
    PIT36L_PodstawaObliczeniaPodatku =
        CreateObj<TPIT36L_PodstawaObliczeniaPodatku>(this, QStringLiteral("Podstawa obliczenia podatku"));
    // The 19% here is caption text. The rate that counts is the one used in
    // Oblicz_PIT36L_ObliczonyPodatek, so a change of rate has to be made there and repeated in
    // this label.
    PIT36L_ObliczonyPodatek = CreateObj<TPIT36L_ObliczonyPodatek>(
        this,
        QStringLiteral("Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu stawki 19%"));
    PIT36L_DoliczeniaDoPodatku =
        CreateObj<TPIT36L_DoliczeniaDoPodatku>(this, QStringLiteral("Doliczenia do podatku"));
    PIT36L_TytulDoliczeniaDoPodatku =
        CreateObj<TPIT36L_TytulDoliczeniaDoPodatku>(this, QStringLiteral("Tytuł"));
    // Art. 30c allows the credit only up to the share of tax that falls on foreign income. With
    // tax of 19 000 on an income of 100 000, of which 20 000 is foreign, the limit is 3 800; if 5
    // 000 was paid abroad, 3 800 can be deducted.
    PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 = CreateObj<TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5>(
        this, QStringLiteral("Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy"));
    // Binds the form's member to child 0 of the credit box. The parent must already have been
    // created, and the index must match the order in its InitializeChilds; nothing at this spot
    // names the type expected there, so reorder both places together.
    Przypisz(PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5, PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5, 0);
    Przypisz(PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5, PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5,
             1);
    PIT36L_Podatek = CreateObj<TPIT36L_Podatek>(this, QStringLiteral("Podatek"));
    PIT36L_OdliczenOdPodatkuZPITO = CreateObj<TPIT36L_OdliczenOdPodatkuZPITO>(
        this, QStringLiteral(
                  "Odliczenia od podatku – wykazane w części \"Odliczenia od podatku\" załącznika PIT/O"));
    PIT36L_PodatekPoOdliczeniu =
        CreateObj<TPIT36L_PodatekPoOdliczeniu>(this, QStringLiteral("Podatek po odliczeniach"));
    PIT36L_PodatekNalezny = CreateObj<TPIT36L_PodatekNalezny>(this, QStringLiteral("Podatek należny"));
    PIT36L_SumaNaleznychZaliczekZaRok = CreateObj<TPIT36L_SumaNaleznychZaliczekZaRok>(
        this, QStringLiteral("Suma należnych zaliczek za rok podatkowy"));
    // This box and the next hold the same difference with opposite signs. For tax due of 10 000
    // and advances of 12 000 this subtraction gives -2 000 and the other 2 000, so at most one of
    // them can be above zero.
    PIT36L_RoznicaPomPodatkiemNalASumaZaliczek = CreateObj<TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek>(
        this,
        QStringLiteral("Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy"));
    PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal = CreateObj<TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal>(
        this,
        QStringLiteral("Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym"));
    PIT36L_ZryczPodDochArt29_30_30a = CreateObj<TPIT36L_ZryczPodDochArt29_30_30a>(this, QString());
    Przypisz(PIT36L_pp1ZryczPodDochArt29_30_30a, PIT36L_ZryczPodDochArt29_30_30a, 0);
    Przypisz(PIT36L_pp2ZryczPodDochArt29_30_30a, PIT36L_ZryczPodDochArt29_30_30a, 1);
    PIT36L_ZryczPodObliczOdPrzychPozaRP = CreateObj<TPIT36L_ZryczPodObliczOdPrzychPozaRP>(
        this,
        QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
                       "ust. 1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"));
    // Index 0 has to be the part for points 1-3, the one that rounds up.
    Przypisz(PIT36L_pp1ZryczPodObliczOdPrzychPozaRP, PIT36L_ZryczPodObliczOdPrzychPozaRP, 0);
    Przypisz(PIT36L_pp2ZryczPodObliczOdPrzychPozaRP, PIT36L_ZryczPodObliczOdPrzychPozaRP, 1);
    PIT36L_PodatekZaplZaGranicaArt30aUst9 = CreateObj<TPIT36L_PodatekZaplZaGranicaArt30aUst9>(
        this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy - możliwy "
                             "do odliczenia przeliczony na złote"));
    Przypisz(PIT36L_pp1PodatekZaplZaGranicaArt30aUst9, PIT36L_PodatekZaplZaGranicaArt30aUst9, 0);
    Przypisz(PIT36L_pp2PodatekZaplZaGranicaArt30aUst9, PIT36L_PodatekZaplZaGranicaArt30aUst9, 1);
    PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica =
        CreateObj<TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica>(
            this,
            QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą"));
    PIT36L_PodatekWykazWPITIP =
        CreateObj<TPIT36L_PodatekWykazWPITIP>(this, QStringLiteral("Podatek wykazany w załączniku PIT/IP"));
    PIT36L_KwotaDoZaplaty = CreateObj<TPIT36L_KwotaDoZaplaty>(this, QStringLiteral("PODATEK DO ZAPŁATY"));
    PIT36L_Nadplata = CreateObj<TPIT36L_Nadplata>(this, QStringLiteral("NADPŁATA"));
    PIT36L_DochPrzychWykazNaPodstArt45Ust3c =
        CreateObj<TPIT36L_DochPrzychWykazNaPodstArt45Ust3c>(this, QStringLiteral("Dochody (przychody)"));
}

// The months of the year and the monthly taxes and advances behind the tax due.
void TPIT36L::UtworzMiesieczneWplaty() {
    PIT36L_Progresja = CreateObj<TPIT36L_Progresja>(this, QString());
    // The value is set before the next call, which takes no argument and so has to work from what
    // the box holds at that moment. Keeping this order makes false the starting value and not a
    // later change.
    PIT36L_Progresja->SetValue(false);
    PIT36L_Progresja->SetInitialValueAndSetLastUpdateToUndef();
    UstawPodpisyZryczaltowanego();
    // By the rule in the caption, the loss is capped by what remains of the income. With an income
    // of 80 000, exempt income of 20 000 and earlier losses of 30 000, there is room for 30 000,
    // so of a 50 000 loss only 30 000 can be used.
    PIT36L_StrataNieodliczPrzezZmarlPrzeds = CreateObj<TPIT36L_StrataNieodliczPrzezZmarlPrzeds>(
        this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę - w wysokości "
                             "nieprzekraczającej dochodu pomniejszonego o dochód zwolniony od podatku na "
                             "podstawie art. 21 ust. 1 pkt 63b ustawy i straty z lat ubiegłych"));
    Przypisz(PIT36L_ppStrataNieodliczPrzezZmarlPrzeds, PIT36L_StrataNieodliczPrzezZmarlPrzeds, 0);
    // The months are created before the yearly totals below, which summarise them.
    UtworzMiesiace();
    // Yes/no answer on whether the art. 30g tax paid matched the tax due throughout the year. The
    // next field is the equivalent for the art. 44 advances; the two are independent, since one
    // kind of payment can match while the other does not.
    PIT36L_ZaplaconPodatekArt30gCzyRowne = CreateObj<UPITClasses::TPoleLogiczneTakNie>(
        this, QStringLiteral(
                  "Czy w całym roku podatkowym kwoty miesięczne/kwartalne ZAPŁACONYCH podatków, o których "
                  "mowa w art. 30g ustawy równe były NALEŻNYM podatkom, o którym mowa w art. 30g ustawy?"));
    PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne = CreateObj<UPITClasses::TPoleLogiczneTakNie>(this, QString());
    PIT36L_NaleznZalArt44Ust1Pkt1Razem =
        CreateObj<TPIT36L_NaleznZalArt44Ust1Pkt1Razem>(this, QStringLiteral("Należna zaliczka Razem"));
    PIT36L_NaleznPodatekArt30gRazem = CreateObj<TPIT36L_NaleznPodatekArt30gRazem>(
        this, QStringLiteral("Należny podatek, o którym mowa w art. 30g ustawy Razem"));
    PIT36L_ZaplaconPodatekArt30gRazem = CreateObj<TPIT36L_ZaplaconPodatekArt30gRazem>(
        this, QStringLiteral("Zapłacony podatek, o którym mowa w art. 30g ustawy Razem"));
    PIT36L_ZaplaconZalArt44Ust1Pkt1Razem =
        CreateObj<TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem>(this, QStringLiteral("Zapłacona zaliczka Razem"));
    PIT36L_ZryczPodDochArt44Ust1b = CreateObj<TPIT36L_ZryczPodDochArt44Ust1b>(
        this, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy"));
    PIT36L_OdsetkiArt22eUst1Pkt4IUst2 = CreateObj<TPIT36L_OdsetkiArt22eUst1Pkt4IUst2>(
        this, QStringLiteral("Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy"));
    // Sum of the taxpayer's own payments, created after the paid totals, the art. 44 sec. 1b tax
    // and the art. 22e interest. It is a separate figure from the advances due, which may differ
    // from what was paid.
    PIT36L_SumaWplatDokonPrzezPodatn = CreateObj<TPIT36L_SumaWplatDokonPrzezPodatn>(
        this, QStringLiteral("Suma wpłat dokonanych przez podatnika"));
    PIT36L_RoznicaNalPodArt30gAPodatNalezn = CreateObj<TPIT36L_RoznicaNalPodArt30gAPodatNalezn>(
        this,
        QStringLiteral(
            "Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym"));
    PosiadaWaznKDR = CreateObj<UPITClasses::TPosiadaWaznKDR>(this, QStringLiteral("... posiada ważną KDR"));
    PIT36L_ImieNazwPodpisZarzadcySukcesyj = CreateObj<TPIT36L_ImieNazwPodpisZarzadcySukcesyj>(
        this, QStringLiteral("Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej "
                             "do podpisania zeznania w imieniu przedsiębiorstwa w spadku"));
}

} // namespace Ex2022::uPIT36L
