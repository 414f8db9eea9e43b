// PIT-36L boxes of the income by source and of the losses, contributions and deductions from income.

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

// Defines the box classes for the income, loss, contribution and deduction part of the form and
// builds them into its tree. The classes hold no data of their own: a calculation or check
// override runs the base step and then passes the box itself to a free function in pit36l_calc, so
// the rules live there and the wiring lives here. Boxes with a breakdown create their component
// boxes in InitializeChilds. UtworzDochody and UtworzOdliczenia then create the main boxes and tie
// form members to the components by position, so creation order and position numbers must change
// together.
class TPIT36L_ppPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // The base step comes first, so the rule works on the box as the base leaves it and
        // nothing the rule sets is overwritten by the base. The other DoCalculate overrides keep
        // the same order.
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychDG(this);
    }
    // Replaces the base message outright, with no base call. In this group of classes the override
    // appears only on boxes that also have a calculation rule.
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPrzychDG(this); }
};

// Adds no override, so the box behaves exactly as its base class. It still needs its own type,
// because CreateObj picks the box by template argument. Its label limits it to amounts not already
// shown as revenue in PIT/B.
class TPIT36L_ppPrzychDGUtrataPrawIDoliczen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue has all three hooks: calculation, check and message. According to its label the
// same amounts appear in both PIT/ZG and PIT/B, so a change to one of the three functions should
// be weighed against the other two.
class TPIT36L_ppPrzychDGZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychDGZZagr(this);
    }
    void DoCheckErrors() override {
        // Keeps the checks of the base class; without this call only the check specific to this
        // box would run.
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppPrzychDGZZagr(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPrzychDGZZagr(this); }
};

// Has no calculation rule of its own, while the matching loss box among the costs has one. Do not
// assume that the two boxes get their amounts in the same way.
class TPIT36L_LacznyDochodPITZArt44Ust7F : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // A fixed answer for this type: it depends neither on the amount nor on the base class.
    bool ZmiennaFormularza() override { return true; }
};

// Cost counterpart of the domestic revenue component, with the same two hooks and no extra check.
class TPIT36L_ppKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppKosztyDG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppKosztyDG(this); }
};

// Cost counterpart of the foreign revenue component. Both have a check, so a rule that compares or
// pairs foreign revenue and costs may need a change in two check functions.
class TPIT36L_ppKosztyDGZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppKosztyDGZZagr(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppKosztyDGZZagr(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppKosztyDGZZagr(this); }
};

// Combines a calculation rule with the fixed ZmiennaFormularza answer, but has neither a check nor
// a message of its own.
class TPIT36L_LacznaStrataPITZArt44Ust7F : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_LacznaStrataPITZArt44Ust7F(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// Revenue shown in PIT/DS. It follows the pattern of the domestic business revenue but calls its
// own functions, so a change to the business rule does not reach it.
class TPIT36L_ppPrzychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychDSPR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPrzychDSPR(this); }
};

class TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Checked but not calculated here: the class supplies no amount, it only adds a test on top of the
// base checks. The total of both sources is calculated by the parent box.
class TPIT36L_ppStratyZLatUbieglychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppStratyZLatUbieglychDG(this);
    }
};

// Kept apart from the business component, although the shape is identical, because the type
// decides which check function receives the box.
class TPIT36L_ppStratyZLatUbieglychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppStratyZLatUbieglychDSPR(this);
    }
};

// Plain component. The limit described in the parent's label, contributions not exceeding the
// reduced income, is not applied in this class.
class TPIT36L_pp1SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Differs in name from its parent class by the pp prefix alone, and both derive from the same
// base. Take care with the template argument: only the parent has the calculation rule and creates
// a component.
class TPIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// This class and the next one split one amount by source, business and agricultural production.
// Neither adds a rule; the calculation belongs to their common parent.
class TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Unlike the plain pp components, this component has a calculation rule, and so does its parent. A
// change to the increases may therefore touch three functions: one for each source and one for the
// total.
class TPIT36L_ZwiekszPodstObliczPodatDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstObliczPodatDG(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_ZwiekszPodstObliczPodatDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstObliczPodatDSPR(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// Revenue box with a breakdown into four components. Its own rule covers the box as a whole, while
// the components that have rules run theirs separately.
class TPIT36L_PrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychDG(this);
    }

protected:
    void InitializeChilds() override {
        // The base sets itself up before any component is added. The CreateObj calls that follow
        // define the positions, counted from 0, that UtworzDochody uses: domestic revenue 0, lost
        // reliefs 1, foreign revenue 2, PIT/Z income 3.
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychDG>(
            this, QStringLiteral("Przychód z pozarolniczej działalności gospodarczej uzyskany na terytorium "
                                 "RP wykazany w informacji PIT/B"));
        // The compiler joins the adjacent literals with nothing between them, so each piece that
        // breaks between words must keep its trailing space: "w " and "związku" give "w związku".
        CreateObj<TPIT36L_ppPrzychDGUtrataPrawIDoliczen>(
            this,
            QStringLiteral(
                "Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg inwestycyjnych, w "
                "związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. 1104, "
                "z późn. zm.) - jeśli tej kwoty nie wykazano w przychodzie w załączniku PIT/B - i doliczenia "
                "do dochodu z tytułów wymienionych w art. 45 ust. 3a ustawy (tj. otrzymania zwrotu uprzednio "
                "odliczonych od dochodu kwot), w wysokości uprzednio odliczonej od źródła przychodów"));
        CreateObj<TPIT36L_ppPrzychDGZZagr>(
            this, QStringLiteral("Przychód uzyskany z zagranicy, o którym mowa w art. 30c ust. 4 i 5 ustawy "
                                 "wykazany w informacji PIT/ZG (te same kwoty wykazane w PIT/B)"));
        // The label describes PIT/Z income less the difference between foreign revenue and foreign
        // costs in PIT/B. For example, income of 10 000 with foreign revenue of 3 000 and costs of
        // 1 000 is reduced by 2 000 to 8 000.
        CreateObj<TPIT36L_LacznyDochodPITZArt44Ust7F>(
            this,
            QStringLiteral(
                "Łączny dochód na podstawie art. 44 ust. 7f ustawy wynikający z zeznania PIT/Z pomniejszony "
                "o różnicę przychodu z zagranicy i kosztów z zagranicy wykazanych na PIT/B"));
    }
};

// Has three components, not four, as there is no cost row to match the lost reliefs. The positions
// are therefore shifted against revenue: the foreign row is 1 here and 2 there, the PIT/Z row 2
// here and 3 there.
class TPIT36L_KosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KosztyDG(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Must stay the first component created, since UtworzDochody ties PIT36L_ppKosztyDG to
        // position 0.
        CreateObj<TPIT36L_ppKosztyDG>(
            this, QStringLiteral("Koszty uzyskania przychodów z pozarolniczej działalności gospodarczej "
                                 "prowadzonej na terytorium RP wykazane w informacji PIT/B"));
        CreateObj<TPIT36L_ppKosztyDGZZagr>(
            this,
            QStringLiteral("Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30c ust. 4 i 5 "
                           "ustawy wykazanych w informacji PIT/ZG (te same kwoty wykazane w PIT/B)"));
        CreateObj<TPIT36L_LacznaStrataPITZArt44Ust7F>(
            this,
            QStringLiteral(
                "Łączna strata na podstawie art. 44 ust. 7f ustawy wynikająca z zeznania PIT/Z pomniejszona "
                "o różnicę przychodu z zagranicy i kosztów z zagranicy wykazanych na PIT/B"));
    }
};

// Income and loss are two boxes with separate rules, not one signed amount. Keep this rule
// consistent with the one for the loss.
class TPIT36L_DochodDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_DochodDG(this);
    }
};

class TPIT36L_StrataDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDG(this);
    }
};

// The advance uses a different amount type from the boxes around it, so the base calls must name
// TKwotaCNieujemna. It has no calculation rule here, only a check.
class TPIT36L_ZaliczkaDG : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ZaliczkaDG(this);
    }
};

// Only two components, because no foreign or PIT/Z row exists for this source.
class TPIT36L_PrzychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychDSPR(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychDSPR>(
            this,
            QStringLiteral("Przychód z działów specjalnych produkcji rolnej wykazany w informacji PIT/DS"));
        // Second component, position 1, as in the business breakdown. Its label refers to PIT/DS
        // where the business one refers to PIT/B, so the two long texts are not interchangeable.
        CreateObj<TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen>(
            this,
            QStringLiteral("Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg "
                           "inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 "
                           "r. (Dz. U. Nr 104, poz. 1104, z późn. zm.) - jeśli tej kwoty nie wykazano w "
                           "przychodzie w załączniku PIT/DS - i doliczenia do dochodu z tytułów wymienionych "
                           "w art. 45 ust. 3a ustawy (tj. otrzymania zwrotu uprzednio odliczonych od dochodu "
                           "kwot), w wysokości uprzednio odliczonej od źródła przychodów"));
    }
};

// Has no breakdown, unlike the business costs. That is why the calculation and the mismatch
// message both sit on the main box here, while for the business the messages sit on the
// components.
class TPIT36L_KosztyDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KosztyDSPR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_KosztyDSPR(this); }
};

class TPIT36L_DochodDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_DochodDSPR(this);
    }
};

class TPIT36L_StrataDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDSPR(this);
    }
};

// Same arrangement as the business advance: checked, not calculated, with its own check function.
class TPIT36L_ZaliczkaDSPR : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ZaliczkaDSPR(this);
    }
};

// A text box that names the sources of the losses, and so derives from TPFTekst. The amounts are
// in a separate box, and any link between text and amounts has to be made in the check functions.
class TPIT36L_StratyZLatUbieglych_zrodla : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_StratyZLatUbieglych_zrodla(this);
    }
};

// The total has a check of its own besides the checks of its two components, so a limit on losses
// can be enforced at both levels. Look at all three check functions before changing one.
class TPIT36L_StratyZLatUbieglych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StratyZLatUbieglych(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_StratyZLatUbieglych(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The business comes first and agricultural production second. The other breakdowns by
        // source in the deductions keep this order, giving positions 0 and 1.
        CreateObj<TPIT36L_ppStratyZLatUbieglychDG>(
            this, QStringLiteral("Straty z lat ubiegłych z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT36L_ppStratyZLatUbieglychDSPR>(
            this, QStringLiteral("Straty z lat ubiegłych z działów specjalnych produkcji rolnej"));
    }
};

// Total over a single component. The extra level keeps the calculated box apart from the
// component, which has no rule in this group of classes.
class TPIT36L_SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SkladkiZUS(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1SkladkiZUS>(this, QStringLiteral("Składki na ubezpieczenia społeczne"));
    }
};

class TPIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2>(
            this, QStringLiteral(
                      "Składki na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy"));
    }
};

// Has no components: the label points to the deductions part of PIT/O. A calculation rule and a
// mismatch message stand on the box itself.
class TPIT36L_OdliczenOdDochodZPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczenOdDochodZPITO(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_OdliczenOdDochodZPITO(this); }
};

// Depends on its rule alone: there is no breakdown, no extra check and no message here.
class TPIT36L_DochodPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_DochodPoOdliczeniach(this);
    }
};

class TPIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(
            this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na "
                                 "działalność badawczo-rozwojową, na podstawie art. 26e ustawy"));
    }
};

// Calculated from above, with two plain components that carry no rules.
class TPIT36L_OdliczeniaDoKtorychUtraconoPrawo : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczeniaDoKtorychUtraconoPrawo(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG>(
            this,
            QStringLiteral(
                "Utrata prawa do odliczeń z pozarolniczej działalności gospodarczej albo utrata prawa do "
                "zwolnienia na podst. przepisów wykonawcz. do ustawy o SSE lub art. 21 ust. 5b i 5c ustawy"));
        CreateObj<TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR>(
            this, QStringLiteral("Utrata prawa do odliczeń z działów specjalnych produkcji rolnej"));
    }
};

// Both levels calculate here. This box has its own rule, and so do the components it creates.
class TPIT36L_ZwiekszPodstObliczPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstObliczPodat(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ZwiekszPodstObliczPodatDG>(
            this, QStringLiteral("Zwiększenia podstawy opodatkowania z pozarolniczej dział. gospodarczej"));
        CreateObj<TPIT36L_ZwiekszPodstObliczPodatDSPR>(
            this, QStringLiteral("Zwiększenia podstawy opodatkowania z działów spec. prod. rolnej"));
    }
};

// The decrease of the loss and the loss after decreases are kept per source, giving four
// independent boxes with four rules. No combined box is created for them here.
class TPIT36L_ZmniejszenieStratyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszenieStratyDG(this);
    }
};

class TPIT36L_ZmniejszenieStratyDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszenieStratyDSPR(this);
    }
};

// Separate from the loss box among the incomes, so the loss before and after decreases can both be
// held.
class TPIT36L_StrataDGPoZmniejszeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDGPoZmniejszeniach(this);
    }
};

class TPIT36L_StrataDSPRPoZmniejszeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDSPRPoZmniejszeniach(this);
    }
};

// Revenue, costs, income, loss and advances of the business and of the special agricultural production.
void TPIT36L::UtworzDochody() {
    // The member must be assigned before the Przypisz calls below, which pass it as the parent.
    PIT36L_PrzychDG =
        CreateObj<TPIT36L_PrzychDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - przychód"));
    // The last argument is the position among the components created in InitializeChilds of the
    // parent. A new component inserted after the first would move the foreign revenue from 2 to 3
    // and the PIT/Z income from 3 to 4, and these numbers would have to follow.
    Przypisz(PIT36L_ppPrzychDG, PIT36L_PrzychDG, 0);
    Przypisz(PIT36L_ppPrzychDGUtrataPrawIDoliczen, PIT36L_PrzychDG, 1);
    Przypisz(PIT36L_ppPrzychDGZZagr, PIT36L_PrzychDG, 2);
    Przypisz(PIT36L_LacznyDochodPITZArt44Ust7F, PIT36L_PrzychDG, 3);
    PIT36L_KosztyDG = CreateObj<TPIT36L_KosztyDG>(
        this, QStringLiteral("Pozarolnicza działalność gospodarcza - koszty uzyskania przychodów"));
    // Numbering starts again at 0 for each parent. Copying the revenue numbers would be wrong
    // here, because the costs lack the lost reliefs row.
    Przypisz(PIT36L_ppKosztyDG, PIT36L_KosztyDG, 0);
    Przypisz(PIT36L_ppKosztyDGZZagr, PIT36L_KosztyDG, 1);
    Przypisz(PIT36L_LacznaStrataPITZArt44Ust7F, PIT36L_KosztyDG, 2);
    // The income, loss and advance boxes need no Przypisz calls, as their classes create no
    // components.
    PIT36L_DochodDG =
        CreateObj<TPIT36L_DochodDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - dochód"));
    PIT36L_StrataDG =
        CreateObj<TPIT36L_StrataDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - strata"));
    PIT36L_ZaliczkaDG = CreateObj<TPIT36L_ZaliczkaDG>(
        this, QStringLiteral("Pozarolnicza działalność gospodarcza - należna zaliczka"));
    PIT36L_PrzychDSPR =
        CreateObj<TPIT36L_PrzychDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - przychód"));
    Przypisz(PIT36L_ppPrzychDSPR, PIT36L_PrzychDSPR, 0);
    Przypisz(PIT36L_ppPrzychDSPRUtrataPrawIDoliczen, PIT36L_PrzychDSPR, 1);
    // Stands alone with no position bindings, in contrast to the business costs above.
    PIT36L_KosztyDSPR = CreateObj<TPIT36L_KosztyDSPR>(
        this, QStringLiteral("Działy specjalne produkcji rolnej - koszty uzyskania przychodów"));
    PIT36L_DochodDSPR =
        CreateObj<TPIT36L_DochodDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - dochód"));
    PIT36L_StrataDSPR =
        CreateObj<TPIT36L_StrataDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - strata"));
    PIT36L_ZaliczkaDSPR = CreateObj<TPIT36L_ZaliczkaDSPR>(
        this, QStringLiteral("Działy specjalne produkcji rolnej - należna zaliczka"));
}

// Losses of earlier years, contributions and deductions from income, and the increases and decreases of the
// base.
void TPIT36L::UtworzOdliczenia() {
    // The list of sources is a sibling of the amount, not one of its components, so it takes no
    // position in the breakdown below.
    PIT36L_StratyZLatUbieglych_zrodla = CreateObj<TPIT36L_StratyZLatUbieglych_zrodla>(
        this, QStringLiteral("Straty z lat ubiegłych (wymienić źródła):"));
    PIT36L_StratyZLatUbieglych = CreateObj<TPIT36L_StratyZLatUbieglych>(
        this, QStringLiteral("Straty z lat ubiegłych - w wysokości nieprzekraczającej dochodu pomniejszonego "
                             "o dochód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy"));
    // Position 0 is the business and position 1 agricultural production. Swapping the numbers
    // would tie each member to the box of the other source, and so to the wrong check.
    Przypisz(PIT36L_ppStratyZLatUbieglychDG, PIT36L_StratyZLatUbieglych, 0);
    Przypisz(PIT36L_ppStratyZLatUbieglychDSPR, PIT36L_StratyZLatUbieglych, 1);
    PIT36L_SkladkiZUS = CreateObj<TPIT36L_SkladkiZUS>(
        this,
        QStringLiteral("Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej dochodu "
                       "pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust.1 pkt 63b "
                       "ustawy, straty z lat ubiegłych i straty nieodliczone przez zmarłego przedsiębiorcę"));
    Przypisz(PIT36L_pp1SkladkiZUS, PIT36L_SkladkiZUS, 0);
    // The descriptive text is given to the component, not to this box.
    PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2 =
        CreateObj<TPIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2>(this, QString());
    Przypisz(PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2, PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2, 0);
    PIT36L_OdliczenOdDochodZPITO = CreateObj<TPIT36L_OdliczenOdDochodZPITO>(
        this, QStringLiteral(
                  "Odliczenia – wykazane w części \"Odliczenia od dochodu (przychodu)\" załącznika PIT/O"));
    PIT36L_DochodPoOdliczeniach =
        CreateObj<TPIT36L_DochodPoOdliczeniach>(this, QStringLiteral("Dochód po odliczeniach"));
    PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj =
        CreateObj<TPIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(
            this, QStringLiteral("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym"));
    // Member and parent differ only by the pp prefix: the first argument is the component, the
    // second the box just created.
    Przypisz(PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
             PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 0);
    PIT36L_OdliczeniaDoKtorychUtraconoPrawo = CreateObj<TPIT36L_OdliczeniaDoKtorychUtraconoPrawo>(
        this, QStringLiteral(
                  "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń "
                  "związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie "
                  "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach "
                  "ekonomicznych (Dz. U. z 2020 r. poz. 1670) lub art. 21 ust. 5b i 5c ustawy"));
    // Follows the creation order in the parent class, business before agricultural production.
    Przypisz(PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, PIT36L_OdliczeniaDoKtorychUtraconoPrawo, 0);
    Przypisz(PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR, PIT36L_OdliczeniaDoKtorychUtraconoPrawo, 1);
    PIT36L_ZwiekszPodstObliczPodat = CreateObj<TPIT36L_ZwiekszPodstObliczPodat>(
        this, QStringLiteral("Zwiększenia podstawy obliczenia podatku"));
    // These members refer to components that calculate their own amounts, so code reaching them
    // through the form gets calculated boxes, not plain ones.
    Przypisz(PIT36L_ZwiekszPodstObliczPodatDG, PIT36L_ZwiekszPodstObliczPodat, 0);
    Przypisz(PIT36L_ZwiekszPodstObliczPodatDSPR, PIT36L_ZwiekszPodstObliczPodat, 1);
    // The last four boxes have no breakdown and are complete once created. Each type selects its
    // own rule, so the business and agricultural types must not be mixed up between the pairs.
    PIT36L_ZmniejszenieStratyDG = CreateObj<TPIT36L_ZmniejszenieStratyDG>(
        this, QStringLiteral("Zmniejszenia straty z pozarolniczej działalności gospodarczej"));
    PIT36L_ZmniejszenieStratyDSPR = CreateObj<TPIT36L_ZmniejszenieStratyDSPR>(
        this, QStringLiteral("Zmniejszenia straty z działów specjalnych produkcji rolnej"));
    PIT36L_StrataDGPoZmniejszeniach = CreateObj<TPIT36L_StrataDGPoZmniejszeniach>(
        this, QStringLiteral("Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"));
    PIT36L_StrataDSPRPoZmniejszeniach = CreateObj<TPIT36L_StrataDSPRPoZmniejszeniach>(
        this, QStringLiteral("Strata z działów specjalnych produkcji rolnej po zmniejszeniach"));
}

} // namespace Ex2022::uPIT36L
