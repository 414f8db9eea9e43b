// PIT-36L boxes behind the form: loss and base adjustments from PIT/WZ, the zero-tax reliefs and the
// deductions of art. 26.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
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

// Carries the full amount that was not deducted in earlier years. It has no rule of its own, so
// the form's calculation does not overwrite it here; the limit is applied in the parent box,
// TPIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat. It is defined ahead of the parent because the
// parent creates it.
class TPIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Domestic part of the revenue exempt under the relief for returning taxpayers, with a foreign
// twin below. Both are children of TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152. The same domestic
// and foreign pair repeats for points 153 and 154.
class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Keeps the base step ahead of the form's rule, as the other calculated boxes do. The rule
    // receives the box itself, so it both reads its surroundings and sets the result through this
    // one argument.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj(this);
    }
};

// A separate class from the domestic one because its amount has its own rule. A change to how
// revenue is split between the two has to be made in both Oblicz_ functions, or the parts may no
// longer make up the parent's amount.
class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr(this);
    }
};

// Input side of a deduction: no calculation is attached, while the parent box of the same name
// without the "pp" has one. Keeping the two apart lets the entered amount stay as typed while the
// parent shows the calculated one.
class TPIT36L_ppOdliczZTytKosztProdProbnArt26ga : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Unlike the neighbouring deductions, this amount does not stand alone under its parent: the kind
// of expense, the kind of taxpayer and the 200% amount are its siblings.
class TPIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The amount equal to 200% of the expenses, so 1 000 zł spent corresponds to 2 000 zł here. The
// calculation comes from the shared block through the policy argument, which is why no Oblicz_
// call appears in this class.
class TPIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk
    : public UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT36L>;
    using Baza::Baza;
};

class TPIT36L_ppOdliczZTytKUPRobotyzacArt52jb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// One of four sums taken over from PIT/WZ: two kinds of activity, DG and DSPR, times two
// directions. The captions further down spell out DG as business activity and DSPR as special
// branches of agricultural production. This sum works in the direction that raises a loss or
// lowers the tax base: one amount serves both cases, because either way the taxable result goes
// down.
class TPIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L(this);
    }
};

// The opposite direction: it lowers a loss or raises the base. The name differs from the previous
// class just by swapped word parts, so check the whole name when wiring either of them into a
// rule.
class TPIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L(this);
    }
};

// The agricultural counterpart of the DG sum. The activities are kept apart because the loss of
// each one is adjusted separately.
class TPIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L(this);
    }
};

class TPIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L(this);
    }
};

// Start of the loss chain for business activity: increase, loss after the increase, decrease, loss
// after the decrease, amount to add to the tax base. For example, a loss of 10 000 zł with an
// increase of 2 000 zł stands at 12 000 zł before any decrease is considered.
class TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG(this);
    }
    // The increase and decrease boxes of the loss chain provide a mismatch message, whereas the
    // boxes that follow from them do not. There is no joint total for both activities on the loss
    // side, so the message sits on the box of each activity.
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG(this);
    }
};

// Intermediate step of the chain. The decrease that follows applies to the loss after increases
// and not to the original loss, so this box has to be right before the later ones can be.
class TPIT36L_StrataPoZwiekszDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZwiekszDG(this);
    }
};

class TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG(this);
    }
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG(this);
    }
};

// What remains of the loss for deduction in later years. Its type is a non-negative amount, so a
// decrease larger than the loss cannot be shown here as a minus figure.
class TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG(this);
    }
};

// Takes the part that goes into the tax base instead of staying in the loss. It is a box of its
// own because the remaining loss and the addition to the base end up in different places: one in
// later years, the other in this year's tax.
class TPIT36L_KwDoliczenDoPodstOblPodatDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KwDoliczenDoPodstOblPodatDG(this);
    }
};

// Start of the same five-step chain for DSPR. The two chains have separate classes and rules, so a
// correction to the business chain does not carry over to this one.
class TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR(this);
    }
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR(this);
    }
};

class TPIT36L_StrataPoZwiekszDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZwiekszDSPR(this);
    }
};

class TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR(this);
    }
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR(this);
    }
};

class TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR(this);
    }
};

// Closes the DSPR chain. Together with its DG counterpart it is one of the two per-activity
// amounts that precede the form-wide box below.
class TPIT36L_KwDoliczenDoPodstOblPodatDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KwDoliczenDoPodstOblPodatDSPR(this);
    }
};

// The form-wide counterpart of the two additions to the base, which exist per activity. It has no
// DG or DSPR suffix and no mismatch message.
class TPIT36L_PodstawObliczPodatkCzescZwZm : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstawObliczPodatkCzescZwZm(this);
    }
};

// The base adjustments are arranged in threes: a DG part, a DSPR part and a box for the whole
// form. This is the business part of the increases; the direct increase of the base under art. 26i
// ust. 1 is distinct from the loss changes under ust. 2.
class TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG(this);
    }
};

class TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR(this);
    }
};

// The form-wide increase. Unlike its two parts it has a mismatch message, so a disagreement is
// reported once at the total and not for the DG or DSPR amount.
class TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7(this);
    }
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7(this);
    }
};

// The decreasing side under ust. 1 pkt 1 and ust. 8, built like the increases. The point and
// paragraph numbers in the names tell the directions apart: pkt 2 and ust. 7 raise the base, pkt 1
// and ust. 8 lower it.
class TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG(this);
    }
};

class TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR(this);
    }
};

// The form-wide decrease, again the one box of its three that provides a mismatch message.
class TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8(this);
    }
    TError* ValueNotEqualMessage() override {
        return pit36l_calc::Rozne_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8(this);
    }
};

// The base once increases and decreases are taken into account. With a base of 50 000 zł,
// increases of 3 000 zł and decreases of 8 000 zł, the captions lead to 45 000 zł. The amounts
// left over from earlier years are not part of this step; they come in the next one.
class TPIT36L_PodstOblPodatPoZwiekszZmniejsz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstOblPodatPoZwiekszZmniejsz(this);
    }
};

// Shows the earlier years' amount after the limit, while its child keeps the full value. If 7 000
// zł is left over and the limit allows 4 000 zł, the caption calls for 4 000 zł here, and the
// child still holds 7 000 zł.
class TPIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat(this);
    }

protected:
    // The child is created inside the box and not by the form, so it takes the numbers right after
    // its parent. The form picks it up later by index 0.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat>(
            this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności zmniejszających "
                                 "podstawę obliczenia podatku"));
    }
};

// Last box of the adjustment part: the base after the limited deduction. It depends on the two
// boxes before it, so a change to the limit shows up here as well.
class TPIT36L_PodstOblPodatPoOdlicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstOblPodatPoOdlicz(this);
    }
};

// The number 152 is the point of art. 21 ust. 1 and selects the relief inside the shared block. It
// has to agree with the point in the class name; the compiler would accept a different number and
// the box would then follow another relief's behaviour.
class TPIT36L_UlgaNaPowrotArt21Ust1Pkt152 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 152> {
public:
    using Baza = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 152>;
    using Baza::Baza;
};

// Point 153, the relief for families with four or more children. The template argument is what
// sets this class apart from its neighbours, apart from the name.
class TPIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 153> {
public:
    using Baza = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 153>;
    using Baza::Baza;
};

class TPIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 154> {
public:
    using Baza = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 154>;
    using Baza::Baza;
};

// The relief itself and the revenue it exempts are two boxes: the tick box class above for the
// claim, this one for the amount. The amount is split into domestic and foreign children.
class TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152(this);
    }
    // The check sits on the combined amount and not on its children, which have no checks of their
    // own. An error about either part therefore shows at this box.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Domestic first, foreign second. UtworzUlgiIOdliczenia binds by those positions; both
        // children are non-negative amounts, so after a swap the figures would still look
        // plausible and be easy to miss.
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj>(
            this, QStringLiteral("Przychody krajowe objęte zwolnieniem\r\nUlga na powrót, o której mowa w "
                                 "art. 21 ust. 1 pkt 152 ustawy"));
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr>(
            this, QStringLiteral("Przychody zagraniczne objęte zwolnieniem\r\nUlga na powrót, o której mowa "
                                 "w art. 21 ust. 1 pkt 152 ustawy"));
    }
};

class TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj>(
            this, QStringLiteral("Przychody krajowe objęte zwolnieniem\r\nUlga dla rodzin 4+, o której mowa "
                                 "w art. 21 ust. 1 pkt 153 ustawy"));
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr>(
            this, QStringLiteral("Przychody zagraniczne objęte zwolnieniem\r\nUlga dla rodzin 4+, o której "
                                 "mowa w art. 21 ust. 1 pkt 153 ustawy"));
    }
};

// The relief for working seniors repeats the structure of points 152 and 153 with its own
// calculation and check functions. The three are not derived from a common class, so a structural
// change has to be made three times.
class TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj>(
            this, QStringLiteral("Przychody krajowe objęte zwolnieniem\r\nUlga dla pracujących seniorów, o "
                                 "której mowa w art. 21 ust. 1 pkt 154 ustawy"));
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr>(
            this, QStringLiteral("Przychody zagraniczne objęte zwolnieniem\r\nUlga dla pracujących seniorów, "
                                 "o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    }
};

// A tick box for the exemption under point 63b. It has a check but no exempt-revenue box beside
// it, which sets it apart from points 152 to 154.
class TPIT36L_KorzystZeZwolnArt21Ust1Pkt63b : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_KorzystZeZwolnArt21Ust1Pkt63b(this);
    }
};

// The calculated side of the trial-production deduction. The amount behind it is the single child,
// and the rule in pit36l_calc decides how much of it ends up here.
class TPIT36L_OdliczZTytKosztProdProbnArt26ga : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKosztProdProbnArt26ga(this);
    }

protected:
    // No other child is added by this class, so the amount is reached at index 0. A new child has
    // to go after it, or the binding in UtworzUlgiIOdliczenia needs a new index.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKosztProdProbnArt26ga>(
            this, QStringLiteral("Odliczenie z tytułu kosztów produkcji próbnej nowego produktu i "
                                 "wprowadzenia na rynek nowego produktu, na podstawie art. 26ga ustawy"));
    }
};

// Same pairing for costs meant to increase product sales: the child under this box holds the
// amount and this box the calculated deduction. The child's caption carries the full legal
// wording.
class TPIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb>(
            this,
            QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych w celu zwiększenia "
                           "przychodów ze sprzedaży produktów, na podstawie art. 26gb ustawy"));
    }
};

class TPIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha>(
            this,
            QStringLiteral(
                "Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność sportową, "
                "kulturalną oraz wspierającą szkolnictwo wyższe i naukę, na podstawie art. 26ha ustawy"));
    }
};

// The payment-terminal deduction has four children and takes its calculation from the shared block
// instead of an Oblicz_ override. Changes to the rule therefore go through the template or its
// policy, while the set and order of children is decided here.
class TPIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd
    : public UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT36L>;
    using Baza::Baza;

protected:
    // The order of these children is a contract with UtworzUlgiIOdliczenia: amount at 0, kind of
    // expense at 1, kind of taxpayer at 2, the 200% amount at 3. Any child added by the base step
    // would come before them and shift all four indexes.
    void InitializeChilds() override {
        Baza::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd>(
            this, QStringLiteral("Odliczenie z tytułu wydatków na nabycie terminala płatniczego oraz "
                                 "wydatków związanych z obsługą transakcji płatniczych przy użyciu terminala "
                                 "płatniczego, na podstawie art. 26hd ustawy"));
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow>(
            this, QStringLiteral("Rodzaj wydatków"));
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika>(
            this, QStringLiteral("Rodzaj podatnika"));
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk>(
            this, QStringLiteral("Kwota odpowiadająca 200% poniesionych wydatków"));
    }
};

// Returns to the one-child pattern with its own rule after the terminal deduction, so the index
// for its amount is 0 again.
class TPIT36L_OdliczZTytKUPRobotyzacArt52jb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPRobotyzacArt52jb(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPRobotyzacArt52jb>(
            this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na "
                                 "robotyzację, na podstawie art. 52jb ustawy"));
    }
};

// The one box in this part built on TKwotaCNieujemna instead of TKwota2Nieujemna, so amount
// handling common to the others cannot be taken for granted here. It has no calculation attached,
// and the figure is not derived from the boxes around it.
class TPIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

// The increases and decreases of losses and of the tax base carried over from PIT/WZ.
void TPIT36L::UtworzKorektyStratIPodstawy() {
    // The four PIT/WZ sums are created before the boxes of the loss chains and base adjustments.
    // They are helper amounts directly under the form, not children of the boxes that use them, so
    // they are assigned straight from CreateObj and need no Przypisz.
    PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L =
        CreateObj<TPIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L =
        CreateObj<TPIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L =
        CreateObj<TPIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L =
        CreateObj<TPIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L>(this, QString());
    // The creation order follows the arithmetic of the loss chain, which keeps numbering and
    // reading order the same. The captions of this block are repeated word for word for DSPR
    // below, so a box cannot be identified by its caption; use the member name.
    PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG = CreateObj<TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG>(
        this, QStringLiteral("Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy"));
    PIT36L_StrataPoZwiekszDG =
        CreateObj<TPIT36L_StrataPoZwiekszDG>(this, QStringLiteral("Strata po zwiększeniach"));
    PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG = CreateObj<TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG>(
        this, QStringLiteral("Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy"));
    PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG = CreateObj<TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG>(
        this, QStringLiteral("Strata po zmniejszeniach - do odliczenia w kolejnych latach"));
    PIT36L_KwDoliczenDoPodstOblPodatDG = CreateObj<TPIT36L_KwDoliczenDoPodstOblPodatDG>(
        this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"));
    // From here the DSPR chain repeats the five steps. Both chains must keep the same sequence if
    // code or a reader is to match them step by step.
    PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR = CreateObj<TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR>(
        this, QStringLiteral("Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy"));
    PIT36L_StrataPoZwiekszDSPR =
        CreateObj<TPIT36L_StrataPoZwiekszDSPR>(this, QStringLiteral("Strata po zwiększeniach"));
    PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR = CreateObj<TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR>(
        this, QStringLiteral("Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy"));
    PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR = CreateObj<TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR>(
        this, QStringLiteral("Strata po zmniejszeniach - do odliczenia w kolejnych latach"));
    PIT36L_KwDoliczenDoPodstOblPodatDSPR = CreateObj<TPIT36L_KwDoliczenDoPodstOblPodatDSPR>(
        this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"));
    // Carries the same caption as the two per-activity additions,
    // PIT36L_KwDoliczenDoPodstOblPodatDG and its DSPR twin. Three nodes thus share one text, and
    // searching the form by caption would not tell them apart.
    PIT36L_PodstawObliczPodatkCzescZwZm = CreateObj<TPIT36L_PodstawObliczPodatkCzescZwZm>(
        this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"));
    // Here the captions do name the activity at the end, unlike in the loss chains. The two parts
    // come first and the form-wide box after them.
    PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG =
        CreateObj<TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG>(
            this, QStringLiteral(
                      "Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o "
                      "których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy - działalność gospodarcza"));
    PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR =
        CreateObj<TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR>(
            this,
            QStringLiteral(
                "Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których "
                "mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy - działy specjalne produkcji rolnej"));
    PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = CreateObj<TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia "
                             "podatku, o których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy"));
    // The decreases are created after the whole group of increases. Their captions also swap the
    // order of the words for liabilities and claims, which is easy to overlook when copying texts
    // between the groups.
    PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG =
        CreateObj<TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG>(
            this, QStringLiteral(
                      "Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o "
                      "których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy - działalność gospodarcza"));
    PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR =
        CreateObj<TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR>(
            this,
            QStringLiteral(
                "Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których "
                "mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy - działy specjalne produkcji rolnej"));
    PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 =
        CreateObj<TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8>(
            this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia "
                                 "podatku, o których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy"));
    // Placed after both totals because it draws the result together: the base with increases and
    // decreases applied, ahead of the deduction for earlier years.
    PIT36L_PodstOblPodatPoZwiekszZmniejsz = CreateObj<TPIT36L_PodstOblPodatPoZwiekszZmniejsz>(
        this, QStringLiteral("Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach"));
    PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat = CreateObj<TPIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat>(
        this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań "
                             "zmniejszających podstawę obliczenia podatku - ograniczona do limitu"));
    // Binds the full, unlimited amount. The member without "pp" is the limited box and the one
    // with it is the child; mixing them up in a rule would either skip the limit or apply it
    // twice.
    Przypisz(PIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat, PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat,
             0);
    PIT36L_PodstOblPodatPoOdlicz = CreateObj<TPIT36L_PodstOblPodatPoOdlicz>(
        this, QStringLiteral("Podstawa obliczenia podatku po odliczeniu"));
}

// The zero-tax reliefs with their exempt revenue and the deductions of art. 26 behind the deductions box.
void TPIT36L::UtworzUlgiIOdliczenia() {
    // The three relief boxes are created together, ahead of the exempt-revenue boxes. They stand
    // at form level, so they are siblings of the revenue boxes and not their parents, and the link
    // between a relief and its revenue is made by the rules and not by the tree.
    PIT36L_UlgaNaPowrotArt21Ust1Pkt152 = CreateObj<TPIT36L_UlgaNaPowrotArt21Ust1Pkt152>(this, QString());
    PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153 =
        CreateObj<TPIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153>(this, QString());
    PIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154 =
        CreateObj<TPIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154>(this, QString());
    PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152 =
        CreateObj<TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152>(this, QString());
    // Index 0 is the domestic part and 1 the foreign part, as laid down in the parent's
    // InitializeChilds. The binding must come after the parent's creation and before anything
    // reads the two members.
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152, 0);
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152, 1);
    PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153 =
        CreateObj<TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153>(this, QString());
    // The indexes start again from 0 because they count within the given parent. Passing the
    // parent of another relief would still find two children at 0 and 1, so the parent argument
    // needs as much care as the index.
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, 0);
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, 1);
    PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154 =
        CreateObj<TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154>(this, QString());
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154, 0);
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154, 1);
    PIT36L_KorzystZeZwolnArt21Ust1Pkt63b = CreateObj<TPIT36L_KorzystZeZwolnArt21Ust1Pkt63b>(this, QString());
    // From here on come the deductions. In each case the parent is created first and its inner
    // amount bound afterwards, so the rules can use either one through a member of the form.
    PIT36L_OdliczZTytKosztProdProbnArt26ga =
        CreateObj<TPIT36L_OdliczZTytKosztProdProbnArt26ga>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKosztProdProbnArt26ga, PIT36L_OdliczZTytKosztProdProbnArt26ga, 0);
    PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb =
        CreateObj<TPIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb, PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb, 0);
    PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha =
        CreateObj<TPIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha,
             PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha, 0);
    PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd =
        CreateObj<TPIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd>(this, QString());
    // Four bindings for one parent, in the order in which the terminal box creates its children.
    // If a child is inserted in the middle, all the later indexes have to move with it.
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd, PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd,
             0);
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow,
             PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 1);
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika,
             PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 2);
    // Index 3 is the last child. It is the derived 200% amount and not the expense itself, which
    // is at index 0.
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk,
             PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 3);
    PIT36L_OdliczZTytKUPRobotyzacArt52jb = CreateObj<TPIT36L_OdliczZTytKUPRobotyzacArt52jb>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKUPRobotyzacArt52jb, PIT36L_OdliczZTytKUPRobotyzacArt52jb, 0);
    // Created last and without children, so no binding follows. Within this part, a box added
    // after it would leave the numbers of the reliefs and deductions above as they are.
    PIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c =
        CreateObj<TPIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c>(this, QString());
}

} // namespace Ex2022::uPIT36L
