// PIT-28 boxes of the revenue by source (business, special agricultural production, rental) and rate.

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

// Box of the relief under article 21(1) item 152. Its behaviour comes from the TUlgaArt21T
// template, and this class fixes just two things: the PIT-28 policy and the item number. The alias
// gives that instantiation a short name through which its constructors are inherited on the next
// line. The exempt revenue box that follows is built with the same policy and the same number, and
// the two numbers must stay equal for both boxes to concern one relief.
class TPIT28_UlgaNaPowrotArt21Ust1Pkt152 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 152> {
public:
    using BazaUlgaNaPowrotArt21Ust1Pkt152 = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 152>;
    using BazaUlgaNaPowrotArt21Ust1Pkt152::TUlgaArt21T;
};

// Exempt revenue that goes with the item 152 relief. It instantiates TKwotaArt21T, not
// TUlgaArt21T: the amount and the relief are two separate boxes, tied together by the shared item
// number and not by a pointer in this class.
class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152 : public UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 152> {
public:
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt152 = UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 152>;
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt152::TKwotaArt21T;
};

// Relief box for item 153, the same pattern as item 152. The number in the alias and the number in
// the base class list must agree, because constructors can be inherited only from a direct base.
class TPIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 153> {
public:
    using BazaUlgaDlaRodzin4PlusArt21Ust1Pkt153 = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 153>;
    using BazaUlgaDlaRodzin4PlusArt21Ust1Pkt153::TUlgaArt21T;
};

// Exempt revenue for item 153. When the number is changed it has to change in the base list, in
// the alias and in the relief box of the same item.
class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153 : public UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 153> {
public:
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt153 = UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 153>;
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt153::TKwotaArt21T;
};

// Relief box for item 154, the last of the three reliefs handled through the article 21 templates.
// A further item would need such a pair of classes and two more CreateObj calls in
// UtworzPrzychodyZeZrodel.
class TPIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 154> {
public:
    using BazaUlgaDlaPracujSeniorArt21Ust1Pkt154 = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 154>;
    using BazaUlgaDlaPracujSeniorArt21Ust1Pkt154::TUlgaArt21T;
};

// Exempt revenue for item 154. No rate box or total in this code lists this amount or those of
// items 152 and 153 among its inputs, so they do not enter the sums computed below.
class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154 : public UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 154> {
public:
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt154 = UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 154>;
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt154::TKwotaArt21T;
};

// Part 0 of the 3% business revenue: taxpayer's revenue from Poland that is not covered by the
// exemption. The class adds nothing to TKwota2Nieujemna except its own type, so the amount is not
// computed here, unlike the matching SP parts further down, which fill themselves from PIT28B. The
// parent box TPIT28_PrzychDG30 reads it by its position among the children.
class TPIT28_pp1PrzychDG30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 1 of the 3% business revenue: the foreign counterpart of part 0, also outside the
// exemption. Parts 0 and 1 are counted by the parent in both branches of its calculation.
class TPIT28_pp1PrzychDG30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 2 of the 3% business revenue: revenue from Poland covered by the exemption. The parent adds
// it only when S28 is false, so an amount held here may be left out of the rate's sum without the
// box itself being changed by that code.
class TPIT28_pp2PrzychDG30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 3 of the 3% business revenue: exempt revenue from abroad. It follows the same rule as part
// 2, and the two are added or left out together.
class TPIT28_pp2PrzychDG30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 4 of the 3% business revenue: additions for items deducted earlier and later given back. It
// stands last among the children although the parent counts it in both branches, which is why the
// shorter sum uses positions 0, 1 and 4 and not a continuous range.
class TPIT28_pp3PrzychDG30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 3%, computed from five child boxes that the class creates itself.
// InitializeChilds fixes their order, DoCalculate adds them by position, and
// UtworzPrzychodyZeZrodel binds the same positions to the fields of TPIT28. Those three places
// form one contract: moving a child in one of them without the other two would add or expose the
// wrong amount. The result is then read by TPIT28_OgolemPrzychodDG. The other business rates
// repeat this structure with their own child types.
class TPIT28_PrzychDG30 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        // The base calculation runs first, so the sum set below is the last value written by this
        // method. With the calls swapped, whatever the base does to the box could replace the sum.
        TPIT28_PrzychDG::DoCalculate();
        // The condition decides whether the exempt parts 2 and 3 count. With parts of 1000, 200,
        // 300, 100 and 50, all of them enabled, the first branch gives 1000 + 200 + 50 = 1250 and
        // the second gives 1650. The exempt amounts are left out by not being listed, so their
        // boxes need not be emptied for the first result to be right.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        // The base gets its turn before the five parts are added. Positions 0 to 4 used in
        // DoCalculate and in the Przypisz calls assume that the first box created below lands at
        // position 0, so nothing may be created ahead of it.
        TPIT28_PrzychDG::InitializeChilds();
        // Creation order defines the position: this box is Kid 0. The remaining calls follow the
        // order non-exempt foreign, exempt Polish, exempt foreign, additions, which become 1, 2, 3
        // and 4. A new part is best appended after them, as inserting it earlier would shift the
        // positions that the sums rely on.
        CreateObj<TPIT28_pp1PrzychDG30Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG30Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        // First of the two exempt parts. Its label names the legal basis of the exemption, and it
        // is the label text that tells the user this amount apart from part 0, since both are 3%
        // revenue from Poland.
        CreateObj<TPIT28_pp2PrzychDG30Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG30Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        // The label is put together at run time because it quotes the field number of the parent:
        // NumerPola() is called on this rate box, not on the new child. The additions concern
        // amounts once deducted from the revenue of that very field. The text is composed once,
        // while the children are being created, so the number has to be known by then; a later
        // change of it would not alter this string.
        CreateObj<TPIT28_pp3PrzychDG30>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 5,5% revenue from Poland, read by its parent as Kid 0. A separate class for each part
// and rate lets the parent create it by type, although the behaviour is the same as in the 3%
// part.
class TPIT28_pp1PrzychDG55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Exempt 5,5% revenue from Poland, Kid 2. Leaving it out of the sum is decided in the parent, not
// in this class.
class TPIT28_pp2PrzychDG55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 5,5% revenue, Kid 4. They belong to the rate from which the deduction was once
// made, hence a separate box at this rate and not one shared by the whole business section.
class TPIT28_pp3PrzychDG55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 5,5%. The number 55 in the type names is the rate in tenths of a
// percent, as 30 is for 3% and 125 for 12,5%; the labels carry the readable form. The children
// must be the DG55 types throughout, because the positions alone would not reveal a child taken
// from another rate.
class TPIT28_PrzychDG55 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // The exempt parts enter the second sum only. If just part 3 holds an amount, say 400, the
        // second branch passes on 400, while the first has none of that amount in its list.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // This becomes Kid 0 and is later bound to PIT28_pp1PrzychDG55Polska. The rate in the
        // label is plain text and is not derived from the type, so both have to be kept in step by
        // hand.
        CreateObj<TPIT28_pp1PrzychDG55Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG55Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG55Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG55Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        // NumerPola() gives the number of the 5,5% box here, so the otherwise identical sentence
        // points to a different field than in the 3% box.
        CreateObj<TPIT28_pp3PrzychDG55>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 8,5% business revenue from Poland. The rental section has its own 8,5% boxes, and the
// two are never added together in the totals of this code.
class TPIT28_pp1PrzychDG85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Exempt 8,5% business revenue from Poland. Rental revenue at the same rate has no such exempt
// part, which is one reason why the two sections use different positions for the additions.
class TPIT28_pp2PrzychDG85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions at position 4 for the 8,5% business revenue. In the rental box of the same rate the
// additions sit at position 2, so sums must not be copied from one section to the other without
// changing the indexes.
class TPIT28_pp3PrzychDG85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 8,5%. It derives from TPIT28_PrzychDG like the other business rates
// and the business total, whereas the rental and SP rate boxes derive directly from
// TKwota2Nieujemna. Any behaviour placed in TPIT28_PrzychDG therefore reaches this box but not its
// namesakes in those sections.
class TPIT28_PrzychDG85 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // Suppose only the exempt parts are filled, with 400 from Poland and 100 from abroad. The
        // second branch yields 500, while the first has no filled part in its list, and what
        // SumaWlaczonychNiePustych returns for that case is handed unchanged to UstawLubOproznij.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // Kid 0 of the 8,5% business box. The line break inside the label separates the
        // description of the revenue from the words that say whether it is exempt.
        CreateObj<TPIT28_pp1PrzychDG85Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG85Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG85Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        // Kid 4, created last so that the four revenue parts keep positions 0 to 3. Its label
        // refers to the 8,5% business field by the number taken from this box.
        CreateObj<TPIT28_pp3PrzychDG85>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 10% revenue from Poland, bound to position 0 of its rate box. It has no calculation
// in this code, so the parent depends on the amount having been set in some other way.
class TPIT28_pp1PrzychDG100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 10% revenue. Unlike the exempt parts they stay in the sum whatever S28 returns.
class TPIT28_pp3PrzychDG100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 10%. The box holds revenue and not tax: the children are simply added
// and the rate appears nowhere in the arithmetic. It serves to sort the amounts into separate
// boxes.
class TPIT28_PrzychDG100 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // Part 4 is present in both lists. With additions of 75 as the only amount, either branch
        // gives 75; the condition makes a difference only when part 2 or part 3 holds something.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // The five calls repeat the order used at the other business rates, which is what allows
        // the same index lists in DoCalculate to work here without change.
        CreateObj<TPIT28_pp1PrzychDG100Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG100Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG100Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG100Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        // The field number comes from the 10% box that is creating its children, so the call must
        // stay inside a method of the parent and cannot be moved into the constructor arguments of
        // some shared constant.
        CreateObj<TPIT28_pp3PrzychDG100>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 12% revenue from Poland. The type is close in name to the 12,5% one, 120 against 125,
// and both convert to the same base, so a mix-up between them would compile.
class TPIT28_pp1PrzychDG120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 12% revenue, the fifth child of TPIT28_PrzychDG120.
class TPIT28_pp3PrzychDG120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 12%, kept apart from the 12,5% box that follows. The two rates meet
// again only in the business total, where both appear as separate inputs.
class TPIT28_PrzychDG120 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // With 800 from Poland, 200 from abroad and nothing exempt or added back, both branches
        // give 1000. Agreement of the two results in such a case says nothing about the indexes 2
        // and 3, which is worth knowing when a change is tried out.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // Position 0 goes to the domestic non-exempt part, as Przypisz expects when it fills
        // PIT28_pp1PrzychDG120Polska.
        CreateObj<TPIT28_pp1PrzychDG120Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG120Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG120Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG120Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG120>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 12,5% business revenue from Poland; 12,5% is also used for rental, where separate
// types with Najem in their names hold the amounts.
class TPIT28_pp1PrzychDG125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 12,5% business revenue, read at position 4.
class TPIT28_pp3PrzychDG125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 12,5%. It is not connected with the rental limit check at the end,
// which compares only rental amounts at 8,5% and mentions 12,5% as the rate for the excess.
class TPIT28_PrzychDG125 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // For parts of 500, 500, 0, 250 and 40 the first branch gives 1040 and the second 1290.
        // The difference of 250 is exactly the exempt foreign part at position 3.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // Kid 0 again, followed by the other four in the fixed order. The label writes the rate
        // with a decimal comma, in the Polish manner, while the type name has to manage without
        // it.
        CreateObj<TPIT28_pp1PrzychDG125Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG125Zagranica>(
            this, QStringLiteral(
                      "Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG125Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG125Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        // The additions come after the revenue parts, and the label asks this 12,5% box for its
        // number. The same wording in the rental section quotes the rental field instead.
        CreateObj<TPIT28_pp3PrzychDG125>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 14% revenue from Poland, the first child of its rate box.
class TPIT28_pp1PrzychDG140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 14% revenue, counted in both variants of the sum.
class TPIT28_pp3PrzychDG140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 14%. The parent works only with positions, so it has no compile-time
// protection against children being created in another order.
class TPIT28_PrzychDG140 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // To see why the order matters, imagine positions 1 and 2 exchanged: the first branch
        // would then count the exempt Polish revenue and drop the taxed foreign revenue, while the
        // second branch, which adds all five, would still look right.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // Start of the fixed order of five parts. The order is checked nowhere at run time in this
        // code; it only has to match the indexes above and those in UtworzPrzychodyZeZrodel.
        CreateObj<TPIT28_pp1PrzychDG140Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG140Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG140Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG140Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG140>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 15% revenue from Poland. Two parents of type TPIT28_PrzychDG150 are created on the
// form, so there is one such child under each of them.
class TPIT28_pp1PrzychDG150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 15% revenue; like the other parts of this rate the type is instantiated once
// for each of the two parent boxes.
class TPIT28_pp3PrzychDG150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 15%. This is the one rate class that UtworzPrzychodyZeZrodel creates
// twice, stored in PIT28_PrzychDG150_21 and in PIT28_PrzychDG150. Both objects run the same
// calculation, but over their own children, since Kid(this, n) starts from the object being
// calculated.
class TPIT28_PrzychDG150 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // Here this may be either of the two 15% boxes. The sum uses the children of that object
        // and not the part fields of TPIT28, so one box does not read the amounts of the other.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // The children are created under this, so the second 15% box gets a full set of its own
        // and does not share the parts of the first.
        CreateObj<TPIT28_pp1PrzychDG150Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG150Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG150Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG150Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        // Since NumerPola() is asked on the object being built, the labels in the two 15% boxes
        // can quote different numbers even though the code is the same.
        CreateObj<TPIT28_pp3PrzychDG150>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 17% revenue from Poland, position 0 under the highest business rate in this code.
class TPIT28_pp1PrzychDG170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 17% revenue, the last of the business parts.
class TPIT28_pp3PrzychDG170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Business revenue taxed at 17%. On the form it is created between the two 15% boxes, while its
// class follows the 15% class here; the order of classes has no effect, but the order of creation
// is what the form receives.
class TPIT28_PrzychDG170 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // With 100, 20, 30, 40 and 5 the branches give 125 and 195. The choice is made anew at
        // every calculation, so a change in what S28 returns takes effect at the next one.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        // Same five positions as at the lower rates, so the index lists of the calculation can be
        // compared line by line between the rate classes.
        CreateObj<TPIT28_pp1PrzychDG170Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG170Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG170Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG170Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG170>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Total of business revenue over the nine rates. It adds the finished rate boxes and not their
// parts, so the decision about exempt revenue taken at each rate carries over and need not be
// repeated here. It depends on those boxes having been calculated before it; they are also created
// before it on the form. A new rate has to be added to this list by hand, otherwise its revenue
// would be missing from the total.
class TPIT28_OgolemPrzychodDG : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        // The rate boxes are not children of the total but fields of the form, so the form has to
        // be found first. Without one the method ends here and the value stays as the base
        // calculation left it.
        TPIT28* f = F28(this);
        if (!f) return;
        // The 15% input is PIT28_PrzychDG150; PIT28_PrzychDG150_21 is not in the list. If the rate
        // boxes hold 1000 at 3%, 500 at 8,5% and 250 at 15%, the total is 1750.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {f->PIT28_PrzychDG30, f->PIT28_PrzychDG55, f->PIT28_PrzychDG85,
                                    f->PIT28_PrzychDG100, f->PIT28_PrzychDG120, f->PIT28_PrzychDG125,
                                    f->PIT28_PrzychDG140, f->PIT28_PrzychDG150, f->PIT28_PrzychDG170}));
    }
};

// Non-exempt 3% revenue from Poland in the SP section. Unlike its business counterpart this part
// fills itself, taking the sum of a box named by its type in PIT28B. Data therefore flows in three
// steps: from PIT28B into this part, from the part into TPIT28_PrzychSP30, and from there into
// TPIT28_OgolemPrzychodSP.
class TPIT28_pp1PrzychSP30Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // The source box is chosen by a string, so the compiler does not check it. A renamed box
        // in PIT28B, or a wrong rate or origin in this text, would show only in the calculated
        // amounts. The amount is taken whatever S28 returns, as the parent uses this part in both
        // branches.
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika30Polska")));
    }
};

// Foreign counterpart of the previous part. The source name differs only in its ending, Zagranica
// in place of Polska, which mirrors the difference between the two classes.
class TPIT28_pp1PrzychSP30Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika30Zagranica")));
    }
};

// Exempt 3% revenue from Poland in the SP section. Two things set it apart from the non-exempt
// part: it overrides TylkoPIT28 to return true, and it fetches nothing when S28 is true. The
// parent leaves this position out under the same condition, so part and parent agree.
class TPIT28_pp2PrzychSP30Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    // The non-exempt SP parts keep the base answer here and only the exempt ones return true. How
    // the answer is used is up to TPIT28_CzescSP; in this code it accompanies the S28 test below
    // but does not replace it.
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // The return comes after the base calculation and before the amount is written. The box is
        // thus not cleared here, it keeps what the base left in it. That cannot distort the rate's
        // sum, because TPIT28_PrzychSP30 does not list positions 2 and 3 in this case.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika30Polska")));
    }
};

// Exempt 3% revenue from abroad, with the same condition as the Polish part. The two must keep
// identical conditions, as the parent includes or leaves out both together.
class TPIT28_pp2PrzychSP30Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // Testing before the call also spares the summing over PIT28B when the result would not be
        // used by the parent.
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika30Zagranica")));
    }
};

// Additions to the 3% SP revenue. It derives from TKwota2Nieujemna and not from TPIT28_CzescSP, so
// it takes no amount from PIT28B in this code even though its four siblings do.
class TPIT28_pp3PrzychSP30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 3%, the sum of four parts taken from PIT28B and one box of additions.
// Positions and the S28 rule are the same as in the business section, but the box derives directly
// from TKwota2Nieujemna. The parts must be calculated before this box, otherwise it would add the
// amounts of the previous pass.
class TPIT28_PrzychSP30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // If PIT28B gives 600 and 100 as non-exempt and 200 and 50 as exempt, with 10 added back,
        // the first branch yields 710 and the second 960. In the first case the exempt parts have
        // not been refreshed either, so leaving them out is needed and not just a matter of
        // presentation.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Kid 0. The labels repeat the wording of the business section, so the type, not the text,
        // is what directs the box to its source in PIT28B.
        CreateObj<TPIT28_pp1PrzychSP30Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP30Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP30Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP30Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        // The additions are the only child here without a source name in PIT28B. The number in the
        // label is that of the SP field, so the sentence differs from the one under the 3%
        // business box.
        CreateObj<TPIT28_pp3PrzychSP30>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 5,5% SP revenue from Poland. The rate code 55 has to agree in three places: this
// type, the source name in its calculation and the parent that creates it.
class TPIT28_pp1PrzychSP55Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // The source name is the one for 3% with 30 replaced by 55. A forgotten replacement would
        // bring the 3% revenue into this rate and count it twice in the SP total.
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika55Polska")));
    }
};

class TPIT28_pp1PrzychSP55Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika55Zagranica")));
    }
};

// Exempt 5,5% SP revenue from Poland, taken from the pp2 box of PIT28B; the prefix pp2 marks the
// exempt variant in the source name as it does in the type.
class TPIT28_pp2PrzychSP55Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // When S28 is true the old content is neither refreshed nor emptied at this point, and the
        // rate box disregards it.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika55Polska")));
    }
};

// Exempt 5,5% SP revenue from abroad, position 3 of its parent.
class TPIT28_pp2PrzychSP55Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika55Zagranica")));
    }
};

class TPIT28_pp3PrzychSP55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 5,5%. A part that is calculated after this box would be reflected only in
// the next calculation, so the order parts, rate box, total has to be preserved.
class TPIT28_PrzychSP55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The same condition is tested in the exempt parts and here. With 300 non-exempt from
        // Poland and 80 exempt from Poland, the result is 300 in the first branch and 380 in the
        // second.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The part created first must be the one fed from the non-exempt Polish source, because
        // UtworzPrzychodyZeZrodel publishes position 0 under that name.
        CreateObj<TPIT28_pp1PrzychSP55Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP55Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP55Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP55Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP55>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 8,5% SP revenue from Poland. It is a third place with an 8,5% rate, next to business
// and rental, and has a source of its own in PIT28B.
class TPIT28_pp1PrzychSP85Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // SumaZPIT28B receives this box as well as the name, so the search starts from the form
        // this box belongs to and not from a global object named here.
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika85Polska")));
    }
};

class TPIT28_pp1PrzychSP85Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika85Zagranica")));
    }
};

// Exempt 8,5% SP revenue from Poland, refreshed only while S28 is false.
class TPIT28_pp2PrzychSP85Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        // The test stands after the base call so that the base still does its work in both cases;
        // only the transfer from PIT28B is skipped.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika85Polska")));
    }
};

class TPIT28_pp2PrzychSP85Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika85Zagranica")));
    }
};

// Additions to the 8,5% SP revenue, without a transfer from PIT28B in this code.
class TPIT28_pp3PrzychSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 8,5%. The rental limit check does not look at this box, it compares only the
// two rental parts of the same rate.
class TPIT28_PrzychSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 0 and 900 non-exempt, 100 and 0 exempt and no additions, the first branch gives 900
        // and the second 1000, so foreign revenue counts in full in both cases.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP85Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP85Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP85Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        // Created fifth to remain at position 4, where both sums and the binding of
        // PIT28_pp3PrzychSP85 look for it.
        CreateObj<TPIT28_pp3PrzychSP85>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 10% SP revenue from Poland, filled at every calculation regardless of S28.
class TPIT28_pp1PrzychSP100Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika100Polska")));
    }
};

class TPIT28_pp1PrzychSP100Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika100Zagranica")));
    }
};

// Exempt 10% SP revenue from Poland. Removing its S28 test alone would not change the rate's sum,
// as the parent has its own; removing the parent's alone would let an unrefreshed amount in.
class TPIT28_pp2PrzychSP100Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika100Polska")));
    }
};

class TPIT28_pp2PrzychSP100Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika100Zagranica")));
    }
};

class TPIT28_pp3PrzychSP100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 10%. It needs the four transfers from PIT28B to be complete, and it does not
// read PIT28B itself.
class TPIT28_PrzychSP100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // For 50, 60, 70, 80 and 5 the branches give 115 and 265; the gap of 150 is the sum of the
        // two exempt parts.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP100Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP100Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP100Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP100Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP100>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 12% SP revenue from Poland. The source name contains 120 and the neighbouring rate
// 125, so the last digit decides which revenue is fetched.
class TPIT28_pp1PrzychSP120Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika120Polska")));
    }
};

class TPIT28_pp1PrzychSP120Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika120Zagranica")));
    }
};

// Exempt 12% SP revenue from Poland, position 2 of the rate box.
class TPIT28_pp2PrzychSP120Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika120Polska")));
    }
};

class TPIT28_pp2PrzychSP120Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika120Zagranica")));
    }
};

class TPIT28_pp3PrzychSP120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 12%, with the same division of work as at the other SP rates: the parts
// fetch, this box adds, and the total gathers the rates.
class TPIT28_PrzychSP120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The two exempt parts skip their transfer under this same condition, so a sum over all
        // five positions would mix fresh amounts with ones from an earlier calculation.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP120Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP120Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP120Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP120Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP120>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 12,5% SP revenue from Poland, taken from PIT28B and independent of the 12,5% rental
// box.
class TPIT28_pp1PrzychSP125Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika125Polska")));
    }
};

class TPIT28_pp1PrzychSP125Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika125Zagranica")));
    }
};

// Exempt 12,5% SP revenue from Poland, left untouched by its own code when S28 is true.
class TPIT28_pp2PrzychSP125Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika125Polska")));
    }
};

class TPIT28_pp2PrzychSP125Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika125Zagranica")));
    }
};

class TPIT28_pp3PrzychSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 12,5%. As in the other sections the rate is not applied to the amounts; the
// box only says at which rate they are to be taxed.
class TPIT28_PrzychSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Given 400 from Poland, 25 from abroad, 75 exempt from Poland, nothing exempt from abroad
        // and 10 added back, the first sum is 435 and the second 510.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP125Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP125Zagranica>(
            this, QStringLiteral(
                      "Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP125Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP125Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP125>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 14% SP revenue from Poland, with the code 140 in the source name.
class TPIT28_pp1PrzychSP140Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika140Polska")));
    }
};

class TPIT28_pp1PrzychSP140Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika140Zagranica")));
    }
};

// Exempt 14% SP revenue from Poland, transferred under the same condition under which the parent
// counts it.
class TPIT28_pp2PrzychSP140Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika140Polska")));
    }
};

class TPIT28_pp2PrzychSP140Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika140Zagranica")));
    }
};

class TPIT28_pp3PrzychSP140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 14%. After it the classes go on with 17% and then 15%, the order in which
// the form also creates these SP boxes.
class TPIT28_PrzychSP140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Amounts of 10, 20, 30, 40 and 50 give 80 in the first branch and 150 in the second,
        // which makes it easy to see which positions took part.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP140Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP140Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP140Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP140Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP140>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 17% SP revenue from Poland.
class TPIT28_pp1PrzychSP170Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika170Polska")));
    }
};

class TPIT28_pp1PrzychSP170Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika170Zagranica")));
    }
};

// Exempt 17% SP revenue from Poland; its foreign twin applies the same test, so both are current
// or both are skipped.
class TPIT28_pp2PrzychSP170Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika170Polska")));
    }
};

class TPIT28_pp2PrzychSP170Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika170Zagranica")));
    }
};

class TPIT28_pp3PrzychSP170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 17%. It is created before the 15% box, but the total names both as fields,
// so this order has no influence on the sum.
class TPIT28_PrzychSP170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With only exempt revenue of 90 from abroad the second branch gives 90, and in the first
        // neither the transfer nor the sum takes that amount into account.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP170Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP170Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP170Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP170Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP170>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 15% SP revenue from Poland. In contrast to the business section there is one 15% box
// here, so the part exists once on the form.
class TPIT28_pp1PrzychSP150Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika150Polska")));
    }
};

class TPIT28_pp1PrzychSP150Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika150Zagranica")));
    }
};

// Exempt 15% SP revenue from Poland, the counterpart of position 2 at the other rates.
class TPIT28_pp2PrzychSP150Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika150Polska")));
    }
};

class TPIT28_pp2PrzychSP150Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        UstawLubOproznij(this,
                         SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika150Zagranica")));
    }
};

class TPIT28_pp3PrzychSP150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// SP revenue taxed at 15%, the last of the nine rate boxes that feed the SP total.
class TPIT28_PrzychSP150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // For 700, 0, 0, 300 and 20 the results are 720 and 1020.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2),
                                                             Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP150Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP150Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP150Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP150Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP150>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Total of SP revenue over nine rates. Like the business total it reads finished rate boxes
// through the fields of the form, so a rate left out of the list would be missing without any
// message. It has no S28 test of its own, since the rate boxes have already decided which parts to
// count; the rental total below does have one.
class TPIT28_OgolemPrzychodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        // Without a form there are no rate boxes to read, so the method stops after the base
        // calculation and does not write a value.
        if (!f) return;
        // The list goes by rising rate although 17% is created before 15%; addition does not
        // depend on that. Rate boxes of 960, 380 and 1000 with the rest empty would give 2340.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {f->PIT28_PrzychSP30, f->PIT28_PrzychSP55, f->PIT28_PrzychSP85,
                                    f->PIT28_PrzychSP100, f->PIT28_PrzychSP120, f->PIT28_PrzychSP125,
                                    f->PIT28_PrzychSP140, f->PIT28_PrzychSP150, f->PIT28_PrzychSP170}));
    }
};

// Non-exempt 8,5% rental revenue from Poland, position 0 of its parent. This box has a second
// role: it is one of the two amounts compared with the limit, and the error about exceeding it is
// attached here.
class TPIT28_pp1PrzychNajem85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Non-exempt 8,5% rental revenue from abroad. It counts towards the limit together with the Polish
// part, but the message appears at the Polish box.
class TPIT28_pp1PrzychNajem85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 8,5% rental revenue. Rental has no exempt parts, so pp2 means additions here,
// while in the business and SP sections that prefix marks exempt revenue and additions are pp3.
// These additions enter the sum but not the comparison with the limit.
class TPIT28_pp2PrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Rental revenue taxed at 8,5%, the sum of three parts. It is the only box here with an error
// check of its own, because the 8,5% rate holds up to a limit and the excess belongs to the 12,5%
// box. The calculation does not move the excess; the check merely reports it and leaves the
// correction to the user.
class TPIT28_PrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // When S28 is true nothing is summed and the box keeps what the base calculation left.
        // This differs from the business and SP rates, which in that case still add their
        // non-exempt parts and the additions.
        if (S28(this)) return;
        // Three positions suffice, as no part is exempt: 5000 from Poland, 1000 from abroad and
        // 200 added back give 6200.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychNajem85Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychNajem85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        // Third child, position 2. The indexes of the five-part rate boxes do not apply here,
        // neither in the sum nor in the binding of PIT28_pp2PrzychNajem85.
        CreateObj<TPIT28_pp2PrzychNajem85>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Non-exempt 12,5% rental revenue from Poland. The part of the rental revenue above the limit is
// meant to be entered at this rate, which follows from the message of the 8,5% check.
class TPIT28_pp1PrzychNajem125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychNajem125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 12,5% rental revenue, at position 2 as in the 8,5% box.
class TPIT28_pp2PrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Rental revenue taxed at 12,5%. It has no limit check and does not look at the 8,5% box, so an
// amount entered here while the limit is not used up raises no error in this class.
class TPIT28_PrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The same early end as at 8,5%, so both rental rates and their total stop writing under
        // one condition.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychNajem125Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychNajem125Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychNajem125>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Total of rental revenue at both rates. It repeats the S28 test although the rate boxes have it
// too: they do not clear themselves in that case, so without the test amounts left in them could
// pass into the total.
class TPIT28_OgolemPrzychodNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // Moving an excess of 300 from the 8,5% box to the 12,5% box leaves this total as it was,
        // because it adds both rates; only the split changes.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({f->PIT28_PrzychNajem85, f->PIT28_PrzychNajem125}));
    }
};

// Non-exempt 2% revenue from Poland from the sale of processed plant and animal products. As in
// rental, there is no exempt counterpart.
class TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to the 2% revenue, at position 2 as in the rental boxes and not at position 4.
class TPIT28_pp2PrzychSprzedProdRosliZwierz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Revenue from processed plant and animal products, taxed at 2%. It follows the rental pattern of
// three parts and an early end, but without a limit check.
class TPIT28_PrzychSprzedProdRosliZwierz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The return leaves the value set by the base, it does not write an empty one; the total
        // for this source has the same test and so does not pick that value up.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSprzedProdRosliZwierz20>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Total for processed products. This source has a single rate, so the total equals the one box it
// reads. A second rate would only need to be added to the list below, as in the rental total.
class TPIT28_OgolemPrzychodSprzedProdRosliZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The form is looked up first and this condition second; either one ending the method
        // leaves the base value in place.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({f->PIT28_PrzychSprzedProdRosliZwierz20}));
    }
};

// Revenue by source and rate, with the exempt revenue of the zero-tax reliefs.
void TPIT28::UtworzPrzychodyZeZrodel() {
    // This method builds the boxes and stores them in fields of TPIT28, and the totals later find
    // the rate boxes through those fields. It must therefore have run before any of them is
    // calculated. The form is passed as the owner argument, in contrast to the parts, which get
    // their rate box. The three reliefs come first, each followed by its exempt revenue box.
    PIT28_UlgaNaPowrotArt21Ust1Pkt152 = CreateObj<TPIT28_UlgaNaPowrotArt21Ust1Pkt152>(this, QString());
    PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152 =
        CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152>(this, QString());
    PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153 =
        CreateObj<TPIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153>(this, QString());
    PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153 =
        CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153>(this, QString());
    PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154 =
        CreateObj<TPIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154>(this, QString());
    PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154 =
        CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154>(this, QString());
    // The rate box creates its five parts itself, so no CreateObj call for them appears here. The
    // bindings that follow need the parts to exist already, so they must come after this line.
    PIT28_PrzychDG30 = CreateObj<TPIT28_PrzychDG30>(this, QStringLiteral("według stawki: 3%"));
    // Przypisz ties a named field of the form to a child given by its index, so that other code
    // can use the field and need not know the position. The index must match the creation order in
    // InitializeChilds: 0 and 1 for non-exempt revenue, 2 and 3 for exempt revenue, 4 for
    // additions.
    Przypisz(PIT28_pp1PrzychDG30Polska, PIT28_PrzychDG30, 0);
    Przypisz(PIT28_pp1PrzychDG30Zagranica, PIT28_PrzychDG30, 1);
    Przypisz(PIT28_pp2PrzychDG30Polska, PIT28_PrzychDG30, 2);
    Przypisz(PIT28_pp2PrzychDG30Zagranica, PIT28_PrzychDG30, 3);
    Przypisz(PIT28_pp3PrzychDG30, PIT28_PrzychDG30, 4);
    // From here on the group of one creation and five bindings repeats for every business rate. In
    // a copied group both the field and the parent have to change, as a leftover parent would bind
    // the field to a part of another rate.
    PIT28_PrzychDG55 = CreateObj<TPIT28_PrzychDG55>(this, QStringLiteral("według stawki: 5,5%"));
    Przypisz(PIT28_pp1PrzychDG55Polska, PIT28_PrzychDG55, 0);
    Przypisz(PIT28_pp1PrzychDG55Zagranica, PIT28_PrzychDG55, 1);
    Przypisz(PIT28_pp2PrzychDG55Polska, PIT28_PrzychDG55, 2);
    Przypisz(PIT28_pp2PrzychDG55Zagranica, PIT28_PrzychDG55, 3);
    Przypisz(PIT28_pp3PrzychDG55, PIT28_PrzychDG55, 4);
    PIT28_PrzychDG85 = CreateObj<TPIT28_PrzychDG85>(this, QStringLiteral("według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychDG85Polska, PIT28_PrzychDG85, 0);
    Przypisz(PIT28_pp1PrzychDG85Zagranica, PIT28_PrzychDG85, 1);
    Przypisz(PIT28_pp2PrzychDG85Polska, PIT28_PrzychDG85, 2);
    Przypisz(PIT28_pp2PrzychDG85Zagranica, PIT28_PrzychDG85, 3);
    Przypisz(PIT28_pp3PrzychDG85, PIT28_PrzychDG85, 4);
    // The label given here carries only the rate, while the source of the revenue is not
    // mentioned; the SP boxes receive the same texts, so the label alone does not identify a box.
    PIT28_PrzychDG100 = CreateObj<TPIT28_PrzychDG100>(this, QStringLiteral("według stawki: 10%"));
    Przypisz(PIT28_pp1PrzychDG100Polska, PIT28_PrzychDG100, 0);
    Przypisz(PIT28_pp1PrzychDG100Zagranica, PIT28_PrzychDG100, 1);
    Przypisz(PIT28_pp2PrzychDG100Polska, PIT28_PrzychDG100, 2);
    Przypisz(PIT28_pp2PrzychDG100Zagranica, PIT28_PrzychDG100, 3);
    Przypisz(PIT28_pp3PrzychDG100, PIT28_PrzychDG100, 4);
    PIT28_PrzychDG120 = CreateObj<TPIT28_PrzychDG120>(this, QStringLiteral("według stawki: 12%"));
    Przypisz(PIT28_pp1PrzychDG120Polska, PIT28_PrzychDG120, 0);
    Przypisz(PIT28_pp1PrzychDG120Zagranica, PIT28_PrzychDG120, 1);
    Przypisz(PIT28_pp2PrzychDG120Polska, PIT28_PrzychDG120, 2);
    Przypisz(PIT28_pp2PrzychDG120Zagranica, PIT28_PrzychDG120, 3);
    Przypisz(PIT28_pp3PrzychDG120, PIT28_PrzychDG120, 4);
    // The 12,5% business box. Its five fields contain DG125, and those of rental contain Najem125;
    // the types convert to a common base, so the names are the main guard against a mix-up.
    PIT28_PrzychDG125 = CreateObj<TPIT28_PrzychDG125>(this, QStringLiteral("według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychDG125Polska, PIT28_PrzychDG125, 0);
    Przypisz(PIT28_pp1PrzychDG125Zagranica, PIT28_PrzychDG125, 1);
    Przypisz(PIT28_pp2PrzychDG125Polska, PIT28_PrzychDG125, 2);
    Przypisz(PIT28_pp2PrzychDG125Zagranica, PIT28_PrzychDG125, 3);
    Przypisz(PIT28_pp3PrzychDG125, PIT28_PrzychDG125, 4);
    PIT28_PrzychDG140 = CreateObj<TPIT28_PrzychDG140>(this, QStringLiteral("według stawki: 14%"));
    Przypisz(PIT28_pp1PrzychDG140Polska, PIT28_PrzychDG140, 0);
    Przypisz(PIT28_pp1PrzychDG140Zagranica, PIT28_PrzychDG140, 1);
    Przypisz(PIT28_pp2PrzychDG140Polska, PIT28_PrzychDG140, 2);
    Przypisz(PIT28_pp2PrzychDG140Zagranica, PIT28_PrzychDG140, 3);
    Przypisz(PIT28_pp3PrzychDG140, PIT28_PrzychDG140, 4);
    // First of two boxes of the 15% type, with five children of its own. The same five part fields
    // are passed to Przypisz again for PIT28_PrzychDG150 below, and the business total reads that
    // second box and not this one. The order of the two groups matters for those shared fields and
    // should not be changed casually.
    PIT28_PrzychDG150_21 = CreateObj<TPIT28_PrzychDG150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychDG150Polska, PIT28_PrzychDG150_21, 0);
    Przypisz(PIT28_pp1PrzychDG150Zagranica, PIT28_PrzychDG150_21, 1);
    Przypisz(PIT28_pp2PrzychDG150Polska, PIT28_PrzychDG150_21, 2);
    Przypisz(PIT28_pp2PrzychDG150Zagranica, PIT28_PrzychDG150_21, 3);
    Przypisz(PIT28_pp3PrzychDG150, PIT28_PrzychDG150_21, 4);
    // Created between the two 15% boxes. The position among the children of the form follows from
    // the order of these calls, so moving this group would also move the box there.
    PIT28_PrzychDG170 = CreateObj<TPIT28_PrzychDG170>(this, QStringLiteral("według stawki: 17%"));
    Przypisz(PIT28_pp1PrzychDG170Polska, PIT28_PrzychDG170, 0);
    Przypisz(PIT28_pp1PrzychDG170Zagranica, PIT28_PrzychDG170, 1);
    Przypisz(PIT28_pp2PrzychDG170Polska, PIT28_PrzychDG170, 2);
    Przypisz(PIT28_pp2PrzychDG170Zagranica, PIT28_PrzychDG170, 3);
    Przypisz(PIT28_pp3PrzychDG170, PIT28_PrzychDG170, 4);
    // Second box of the 15% type and the one that TPIT28_OgolemPrzychodDG adds. Its bindings use
    // the same part fields as the first group and are executed after it.
    PIT28_PrzychDG150 = CreateObj<TPIT28_PrzychDG150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychDG150Polska, PIT28_PrzychDG150, 0);
    Przypisz(PIT28_pp1PrzychDG150Zagranica, PIT28_PrzychDG150, 1);
    Przypisz(PIT28_pp2PrzychDG150Polska, PIT28_PrzychDG150, 2);
    Przypisz(PIT28_pp2PrzychDG150Zagranica, PIT28_PrzychDG150, 3);
    Przypisz(PIT28_pp3PrzychDG150, PIT28_PrzychDG150, 4);
    // Created after all business rates. It has no parts and so no bindings; it finds its inputs
    // through the fields assigned above.
    PIT28_OgolemPrzychodDG = CreateObj<TPIT28_OgolemPrzychodDG>(this, QStringLiteral("Ogółem przychody"));
    // Start of the SP section, where the same five indexes apply. The first four parts here take
    // their amounts from PIT28B, so binding the field gives access to a calculated value.
    PIT28_PrzychSP30 = CreateObj<TPIT28_PrzychSP30>(this, QStringLiteral("według stawki: 3%"));
    Przypisz(PIT28_pp1PrzychSP30Polska, PIT28_PrzychSP30, 0);
    Przypisz(PIT28_pp1PrzychSP30Zagranica, PIT28_PrzychSP30, 1);
    Przypisz(PIT28_pp2PrzychSP30Polska, PIT28_PrzychSP30, 2);
    Przypisz(PIT28_pp2PrzychSP30Zagranica, PIT28_PrzychSP30, 3);
    // Index 4 is the additions box, the one SP part that is not transferred from PIT28B.
    Przypisz(PIT28_pp3PrzychSP30, PIT28_PrzychSP30, 4);
    PIT28_PrzychSP55 = CreateObj<TPIT28_PrzychSP55>(this, QStringLiteral("według stawki: 5,5%"));
    Przypisz(PIT28_pp1PrzychSP55Polska, PIT28_PrzychSP55, 0);
    Przypisz(PIT28_pp1PrzychSP55Zagranica, PIT28_PrzychSP55, 1);
    Przypisz(PIT28_pp2PrzychSP55Polska, PIT28_PrzychSP55, 2);
    Przypisz(PIT28_pp2PrzychSP55Zagranica, PIT28_PrzychSP55, 3);
    Przypisz(PIT28_pp3PrzychSP55, PIT28_PrzychSP55, 4);
    PIT28_PrzychSP85 = CreateObj<TPIT28_PrzychSP85>(this, QStringLiteral("według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychSP85Polska, PIT28_PrzychSP85, 0);
    Przypisz(PIT28_pp1PrzychSP85Zagranica, PIT28_PrzychSP85, 1);
    Przypisz(PIT28_pp2PrzychSP85Polska, PIT28_PrzychSP85, 2);
    Przypisz(PIT28_pp2PrzychSP85Zagranica, PIT28_PrzychSP85, 3);
    Przypisz(PIT28_pp3PrzychSP85, PIT28_PrzychSP85, 4);
    PIT28_PrzychSP100 = CreateObj<TPIT28_PrzychSP100>(this, QStringLiteral("według stawki: 10%"));
    Przypisz(PIT28_pp1PrzychSP100Polska, PIT28_PrzychSP100, 0);
    Przypisz(PIT28_pp1PrzychSP100Zagranica, PIT28_PrzychSP100, 1);
    Przypisz(PIT28_pp2PrzychSP100Polska, PIT28_PrzychSP100, 2);
    Przypisz(PIT28_pp2PrzychSP100Zagranica, PIT28_PrzychSP100, 3);
    Przypisz(PIT28_pp3PrzychSP100, PIT28_PrzychSP100, 4);
    // The 12% SP group; the fields with 120 and 125 follow one another, so the rate has to be
    // checked on each of the six lines when they are edited.
    PIT28_PrzychSP120 = CreateObj<TPIT28_PrzychSP120>(this, QStringLiteral("według stawki: 12%"));
    Przypisz(PIT28_pp1PrzychSP120Polska, PIT28_PrzychSP120, 0);
    Przypisz(PIT28_pp1PrzychSP120Zagranica, PIT28_PrzychSP120, 1);
    Przypisz(PIT28_pp2PrzychSP120Polska, PIT28_PrzychSP120, 2);
    Przypisz(PIT28_pp2PrzychSP120Zagranica, PIT28_PrzychSP120, 3);
    Przypisz(PIT28_pp3PrzychSP120, PIT28_PrzychSP120, 4);
    PIT28_PrzychSP125 = CreateObj<TPIT28_PrzychSP125>(this, QStringLiteral("według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychSP125Polska, PIT28_PrzychSP125, 0);
    Przypisz(PIT28_pp1PrzychSP125Zagranica, PIT28_PrzychSP125, 1);
    Przypisz(PIT28_pp2PrzychSP125Polska, PIT28_PrzychSP125, 2);
    Przypisz(PIT28_pp2PrzychSP125Zagranica, PIT28_PrzychSP125, 3);
    Przypisz(PIT28_pp3PrzychSP125, PIT28_PrzychSP125, 4);
    PIT28_PrzychSP140 = CreateObj<TPIT28_PrzychSP140>(this, QStringLiteral("według stawki: 14%"));
    Przypisz(PIT28_pp1PrzychSP140Polska, PIT28_PrzychSP140, 0);
    Przypisz(PIT28_pp1PrzychSP140Zagranica, PIT28_PrzychSP140, 1);
    Przypisz(PIT28_pp2PrzychSP140Polska, PIT28_PrzychSP140, 2);
    Przypisz(PIT28_pp2PrzychSP140Zagranica, PIT28_PrzychSP140, 3);
    Przypisz(PIT28_pp3PrzychSP140, PIT28_PrzychSP140, 4);
    // The 17% SP box comes before the 15% one here. Its bindings depend only on its own children,
    // so the groups of different rates do not affect one another.
    PIT28_PrzychSP170 = CreateObj<TPIT28_PrzychSP170>(this, QStringLiteral("według stawki: 17%"));
    Przypisz(PIT28_pp1PrzychSP170Polska, PIT28_PrzychSP170, 0);
    Przypisz(PIT28_pp1PrzychSP170Zagranica, PIT28_PrzychSP170, 1);
    Przypisz(PIT28_pp2PrzychSP170Polska, PIT28_PrzychSP170, 2);
    Przypisz(PIT28_pp2PrzychSP170Zagranica, PIT28_PrzychSP170, 3);
    Przypisz(PIT28_pp3PrzychSP170, PIT28_PrzychSP170, 4);
    // Last SP rate. Unlike the business section it has a single 15% box, so its part fields are
    // bound once.
    PIT28_PrzychSP150 = CreateObj<TPIT28_PrzychSP150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychSP150Polska, PIT28_PrzychSP150, 0);
    Przypisz(PIT28_pp1PrzychSP150Zagranica, PIT28_PrzychSP150, 1);
    Przypisz(PIT28_pp2PrzychSP150Polska, PIT28_PrzychSP150, 2);
    Przypisz(PIT28_pp2PrzychSP150Zagranica, PIT28_PrzychSP150, 3);
    Przypisz(PIT28_pp3PrzychSP150, PIT28_PrzychSP150, 4);
    // The SP total is created last in its section, after the nine boxes whose fields it reads.
    PIT28_OgolemPrzychodSP = CreateObj<TPIT28_OgolemPrzychodSP>(this, QStringLiteral("Ogółem przychody"));
    // The rental boxes get a full description of the source with the rate, not just the rate as in
    // the business and SP sections.
    PIT28_PrzychNajem85 = CreateObj<TPIT28_PrzychNajem85>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze według stawki: 8,5%"));
    // Rental boxes have three parts, so the indexes end at 2. This field is read by the limit
    // check, which also attaches its error to it, so a wrong index here would affect the
    // comparison as well as the place of the message.
    Przypisz(PIT28_pp1PrzychNajem85Polska, PIT28_PrzychNajem85, 0);
    Przypisz(PIT28_pp1PrzychNajem85Zagranica, PIT28_PrzychNajem85, 1);
    // In this group index 2 stands for the additions, whereas under a business or SP rate it would
    // be exempt revenue from Poland.
    Przypisz(PIT28_pp2PrzychNajem85, PIT28_PrzychNajem85, 2);
    // The 12,5% rental box takes the revenue above the limit of the 8,5% rate; the two boxes are
    // linked only through the message of the check and the common total.
    PIT28_PrzychNajem125 = CreateObj<TPIT28_PrzychNajem125>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychNajem125Polska, PIT28_PrzychNajem125, 0);
    Przypisz(PIT28_pp1PrzychNajem125Zagranica, PIT28_PrzychNajem125, 1);
    Przypisz(PIT28_pp2PrzychNajem125, PIT28_PrzychNajem125, 2);
    // Sum of the two rental boxes above, reached through their fields and not as children.
    PIT28_OgolemPrzychodNajem = CreateObj<TPIT28_OgolemPrzychodNajem>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze Ogółem przychody"));
    // The only rate of this source. The three bindings that follow use the same index meaning as
    // rental: Poland, abroad, additions.
    PIT28_PrzychSprzedProdRosliZwierz20 = CreateObj<TPIT28_PrzychSprzedProdRosliZwierz20>(
        this,
        QStringLiteral(
            "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych według stawki: 2%"));
    Przypisz(PIT28_pp1PrzychSprzedProdRosliZwierz20Polska, PIT28_PrzychSprzedProdRosliZwierz20, 0);
    Przypisz(PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica, PIT28_PrzychSprzedProdRosliZwierz20, 1);
    Przypisz(PIT28_pp2PrzychSprzedProdRosliZwierz20, PIT28_PrzychSprzedProdRosliZwierz20, 2);
    // Last box built by this method. It repeats the amount of the 2% box as the total of the
    // source, so that the section has a total like the others.
    PIT28_OgolemPrzychodSprzedProdRosliZwierz = CreateObj<TPIT28_OgolemPrzychodSprzedProdRosliZwierz>(
        this,
        QStringLiteral(
            "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych Ogółem przychody"));
}

void TPIT28_PrzychNajem85::DoCheckErrors() {
    // The base check comes first, before the conditions below can end the method, so its errors
    // are reported even when the limit is not examined.
    TKwota2Nieujemna::DoCheckErrors();
    TPIT28* f = F28(this);
    // The limit is not checked without a form or when GetSTypeFormul() is true. The null test has
    // to stand first, as the second condition already uses the pointer.
    if (!f || f->GetSTypeFormul()) return;
    // The limit comes from the global settings for 2022 and is not written into the code. The
    // message below asks for its text form with the same pair of arguments; both calls must be
    // changed together, or the user would be shown a different limit than the one compared.
    const Currency limit = GlobalSettings()->LimitPodatkowy(54, 2022);
    // Only the Polish and foreign parts are compared, without the additions, so the sum may differ
    // from the value of the box itself. The comparison is strict: with an assumed limit of 1000,
    // amounts of 600 and 400 pass, while 600 and 400,01 give an error. The error goes to the
    // Polish part even if the foreign amount alone exceeds the limit, which is why the message
    // speaks of correcting one or more parts. The amounts themselves are not changed.
    if (WartoscWlaczonegoNiePustego(f->PIT28_pp1PrzychNajem85Polska) +
            WartoscWlaczonegoNiePustego(f->PIT28_pp1PrzychNajem85Zagranica) >
        limit)
        f->PIT28_pp1PrzychNajem85Polska->AddErr(
            errHigh,
            Komunikat(QStringLiteral(
                "Suma kwot przychodów z najmu opodatkowanych stawką 8,5% przekracza limit %s zł. "
                "Popraw kwoty w odpowiednim(-ich) podpolu(-ach). Od nadwyżki ponad tę kwotę "
                "ryczałt od przychodów ewidencjonowanych wynosi 12,5% przychodów.")),
            {GlobalSettings()->LimitPodatkowyAsText(54, 2022)});
}

} // namespace Ex2022::uPIT28
