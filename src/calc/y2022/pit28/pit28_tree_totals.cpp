// PIT-28 boxes of the revenue totals by rate, the revenue determined under art. 17 and the shares by rate.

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

// Builds and computes the summary boxes of the form: the revenue total of each rate, the revenue
// set by the tax authority under art. 17, and the percentage share of each of those totals. Part
// boxes pick amounts from source boxes by child index or from named fields of an attachment, and a
// parent box adds its own parts. The tables near the end tie box classes to form members and list
// the parts in the order InitializeChilds creates them. UtworzPrzychodyRazem walks the tables and
// fills the members that the shares and the art. 17 grand total read later. S28 switches some
// boxes and summands off.
class TPIT28_pp1PrzychRazem20Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // When S28 holds, the box keeps whatever the base calculation left in it; this return does
        // not empty it. The foreign part, the total and the share of the 2% rate have the same
        // guard, so none of them is computed here in that case.
        if (S28(this)) return;
        // The produce box has its own layout: children 0 and 2 count as Polish and child 1 as
        // foreign. Child 2 has no part of its own, so it must be added here or it would be missing
        // from the 2% total. With 1000 in child 0 and 50 in child 2, both taken into the sum, the
        // part is 1050.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychSprzedProdRosliZwierz20, 0),
                                                         Kid(f->PIT28_PrzychSprzedProdRosliZwierz20, 2)}));
    }
};

// Foreign counterpart of the part above. It takes a single source amount, child 1 of the produce
// box, yet still passes it through the sum helper, so one amount follows the same rules as a sum
// of several.
class TPIT28_pp1PrzychRazem20Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychSprzedProdRosliZwierz20, 1)}));
    }
};

// Total of the 2% rate. It adds its own two children and never goes back to the produce box, so a
// change in which source amounts count belongs in the part classes and not here.
class TPIT28_PrzychRazem20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Matches the guard in both parts: when S28 holds the children are not computed here, so
        // there is nothing for the total to gather.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
    }

protected:
    // The order of the calls fixes the child indexes: Poland is 0 and abroad is 1. DoCalculate
    // reads the children by these indexes, and the row of this box in kSumyStawek binds the form
    // members by the same positions, so a reordering must be made in the table as well.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem20Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem20Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
    }
};

// Polish revenue at 3% outside the exemption, as its caption says. There is no S28 guard, because
// the total of the rate adds this part in both of its branches.
class TPIT28_pp1PrzychRazem30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        // F28 can give no form. The box then keeps the result of the base calculation, and the
        // members of the form are not touched through a null pointer.
        if (!f) return;
        // The DG and SP boxes share one layout: children 0 and 4 belong here, 1 goes to the
        // foreign part, 2 and 3 to the two exempt parts. Each child is therefore counted once.
        // With 100 and 10 in DG and 50 and 5 in SP, all taken into the sum, the part is 165.
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG30, 0), Kid(f->PIT28_PrzychSP30, 0),
                                            Kid(f->PIT28_PrzychDG30, 4), Kid(f->PIT28_PrzychSP30, 4)}));
    }
};

// Foreign revenue at 3% outside the exemption, from child 1 of each source box. Child 4 must not
// be added here, since the Polish part already takes it and the rate total adds both parts.
class TPIT28_pp1PrzychRazem30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG30, 1), Kid(f->PIT28_PrzychSP30, 1)}));
    }
};

// Polish revenue at 3% that is covered by the exemption under art. 21 named in its caption. It
// comes from child 2 of DG and SP, which the part outside the exemption leaves alone.
class TPIT28_pp2PrzychRazem30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The exempt parts are not computed when S28 holds, and TPIT28_PrzychRazem30 leaves them
        // out in the same case. The two conditions belong together: a value left in this box
        // cannot reach the total only because the total tests S28 as well.
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG30, 2), Kid(f->PIT28_PrzychSP30, 2)}));
    }
};

// Foreign revenue at 3% covered by the exemption, from child 3 of each source box. With this part
// the children 0 to 4 of DG and SP are all used.
class TPIT28_pp2PrzychRazem30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG30, 3), Kid(f->PIT28_PrzychSP30, 3)}));
    }
};

// Total of the 3% rate over its own parts. The form keeps this box in the member
// FPIT28_PrzychRazem30, with a leading F that the other rate totals do not have; the table row and
// the share box both use that spelling.
class TPIT28_PrzychRazem30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 165, 40, 30 and 20 the total is 205 when S28 holds and 255 otherwise. The
        // shorter list skips children 2 and 3, the exempt parts, which are not computed in the
        // first case.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // The two parts outside the exemption come first and the two covered by it last. DoCalculate
    // depends on this grouping, because its S28 branch takes just the first two children. A part
    // put in between would shift the exempt ones and change which amounts each branch adds.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem30Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem30Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem30Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 3%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem30Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 3%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 5,5% outside the exemption. The class follows the pattern of the 3% part but
// reads the 5,5% pair of source boxes; the rate stands only in the member names, so a wrong digit
// there would still compile.
class TPIT28_pp1PrzychRazem55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Child 4 of each box joins child 0 here, as it has no part of its own. For example, 2000
        // and 300 in DG with 700 and 0 in SP give 3000.
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG55, 0), Kid(f->PIT28_PrzychSP55, 0),
                                            Kid(f->PIT28_PrzychDG55, 4), Kid(f->PIT28_PrzychSP55, 4)}));
    }
};

// Foreign revenue at 5,5% outside the exemption. It is computed whether or not S28 holds, as the
// total of the rate needs it in both cases.
class TPIT28_pp1PrzychRazem55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG55, 1), Kid(f->PIT28_PrzychSP55, 1)}));
    }
};

// Polish revenue at 5,5% covered by the exemption, taken from child 2 of both source boxes.
class TPIT28_pp2PrzychRazem55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Returning here leaves the base result in place. The rate total does not read this child
        // when S28 holds, so what stays in the box has no effect on it.
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG55, 2), Kid(f->PIT28_PrzychSP55, 2)}));
    }
};

// Foreign revenue at 5,5% covered by the exemption, taken from child 3 of both source boxes. It is
// skipped under the same S28 condition as its Polish counterpart.
class TPIT28_pp2PrzychRazem55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG55, 3), Kid(f->PIT28_PrzychSP55, 3)}));
    }
};

// Total of the 5,5% rate, built from its four parts. The share box of this rate takes its amount
// from here, so a change in the total also moves the percentage.
class TPIT28_PrzychRazem55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 3000, 500, 400 and 100 the result is 3500 when S28 holds and 4000
        // otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // Children 0 and 1 lie outside the exemption, 2 and 3 inside it, each pair with Poland first.
    // The table row of the 5,5% total lists its members in the same sequence.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem55Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem55Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem55Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem55Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 8,5% from the DG and SP boxes, outside the exemption. Rent at 8,5% is kept
// apart in TPIT28_PrzychRazemNajem85 and must not be added here, or it would be counted in two
// totals with the same rate.
class TPIT28_pp1PrzychRazemDGiSP85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Children 0 and 4 are the Polish amounts outside the exemption. With 900 and 100 in DG
        // and 400 and 50 in SP the part is 1450.
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG85, 0), Kid(f->PIT28_PrzychSP85, 0),
                                            Kid(f->PIT28_PrzychDG85, 4), Kid(f->PIT28_PrzychSP85, 4)}));
    }
};

// Foreign revenue at 8,5% from DG and SP outside the exemption, child 1 of each.
class TPIT28_pp1PrzychRazemDGiSP85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG85, 1), Kid(f->PIT28_PrzychSP85, 1)}));
    }
};

// Polish revenue at 8,5% from DG and SP covered by the exemption. Child 2 of these boxes is exempt
// revenue, while child 2 of the rent box is an ordinary Polish amount, so the indexes cannot be
// carried over from one kind of source box to the other.
class TPIT28_pp2PrzychRazemDGiSP85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Skipped together with the foreign exempt part, in the case where the total adds children
        // 0 and 1 alone.
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG85, 2), Kid(f->PIT28_PrzychSP85, 2)}));
    }
};

// Foreign revenue at 8,5% from DG and SP covered by the exemption, child 3 of each.
class TPIT28_pp2PrzychRazemDGiSP85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG85, 3), Kid(f->PIT28_PrzychSP85, 3)}));
    }
};

// Total at 8,5% for DG and SP without rent. The form shows it beside a second 8,5% total, and each
// of the two has its own share box.
class TPIT28_PrzychRazemDGiSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 1450, 50, 200 and 100 the result is 1500 when S28 holds and 1800
        // otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // The captions name only the rate and the exemption, not that the amounts come from DG and SP.
    // The first two captions carry the same wording as those of the rent parts at 8,5% apart from
    // the line break, so a part is told apart by its class or member and not by its text.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemDGiSP85Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemDGiSP85Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP85Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP85Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 10% outside the exemption, from children 0 and 4 of the DG and SP boxes of
// this rate. The number in the class name is the rate times ten, as the caption made for it shows:
// 100 stands for 10%.
class TPIT28_pp1PrzychRazem100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG100, 0), Kid(f->PIT28_PrzychSP100, 0),
                                            Kid(f->PIT28_PrzychDG100, 4), Kid(f->PIT28_PrzychSP100, 4)}));
    }
};

// Foreign revenue at 10% outside the exemption. It is the second summand of the rate total in both
// branches.
class TPIT28_pp1PrzychRazem100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG100, 1), Kid(f->PIT28_PrzychSP100, 1)}));
    }
};

// Polish revenue at 10% covered by the exemption. The base calculation still runs when S28 holds;
// just the sum over the source boxes is left out.
class TPIT28_pp2PrzychRazem100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG100, 2), Kid(f->PIT28_PrzychSP100, 2)}));
    }
};

// Foreign revenue at 10% covered by the exemption, read from child 3 of the two source boxes.
class TPIT28_pp2PrzychRazem100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG100, 3), Kid(f->PIT28_PrzychSP100, 3)}));
    }
};

// Total of the 10% rate over its children. It needs no form pointer, since everything it adds
// hangs below the box itself.
class TPIT28_PrzychRazem100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 800, 0, 150 and 50 the result is 800 when S28 holds and 1000 otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // The pointers returned by CreateObj are not kept here. UtworzSumy later reaches the parts by
    // child index and stores them in the form, which is why the order of creation matters outside
    // this class too.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem100Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem100Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem100Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem100Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 12% outside the exemption, from children 0 and 4 of DG and SP.
class TPIT28_pp1PrzychRazem120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG120, 0), Kid(f->PIT28_PrzychSP120, 0),
                                            Kid(f->PIT28_PrzychDG120, 4), Kid(f->PIT28_PrzychSP120, 4)}));
    }
};

// Foreign revenue at 12% outside the exemption. One child per source box is enough, because the
// extra child 4 is counted with the Polish amounts.
class TPIT28_pp1PrzychRazem120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG120, 1), Kid(f->PIT28_PrzychSP120, 1)}));
    }
};

// Polish revenue at 12% covered by the exemption, left uncomputed when S28 holds.
class TPIT28_pp2PrzychRazem120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG120, 2), Kid(f->PIT28_PrzychSP120, 2)}));
    }
};

// Foreign revenue at 12% covered by the exemption, left uncomputed when S28 holds.
class TPIT28_pp2PrzychRazem120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG120, 3), Kid(f->PIT28_PrzychSP120, 3)}));
    }
};

// Total of the 12% rate. It has to be calculated after its parts to show their current amounts, as
// it reads the children and not the source boxes.
class TPIT28_PrzychRazem120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 600, 200, 70 and 30 the result is 800 when S28 holds and 900 otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // Order of the parts: Poland, abroad, then the exempt Poland and abroad. The captions are the
    // only place in the class where the rate is written out for the user, so a class copied for a
    // new rate needs all four texts changed.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem120Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem120Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem120Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 12%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem120Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 12%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 12,5% from the DG and SP boxes, outside the exemption. As with 8,5%, rent at
// this rate has its own boxes and its own total.
class TPIT28_pp1PrzychRazemDGiSP125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG125, 0), Kid(f->PIT28_PrzychSP125, 0),
                                            Kid(f->PIT28_PrzychDG125, 4), Kid(f->PIT28_PrzychSP125, 4)}));
    }
};

// Foreign revenue at 12,5% from DG and SP, outside the exemption.
class TPIT28_pp1PrzychRazemDGiSP125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG125, 1), Kid(f->PIT28_PrzychSP125, 1)}));
    }
};

// Polish revenue at 12,5% from DG and SP, covered by the exemption named in the caption.
class TPIT28_pp2PrzychRazemDGiSP125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG125, 2), Kid(f->PIT28_PrzychSP125, 2)}));
    }
};

// Foreign revenue at 12,5% from DG and SP, covered by the exemption named in the caption.
class TPIT28_pp2PrzychRazemDGiSP125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG125, 3), Kid(f->PIT28_PrzychSP125, 3)}));
    }
};

// Total at 12,5% for DG and SP alone. Its table row ends in the same caption as the row for rent
// at 12,5%, so the two boxes can only be told apart by their members and classes.
class TPIT28_PrzychRazemDGiSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 5000, 1000, 600 and 400 the result is 6000 when S28 holds and 7000
        // otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // Creates four parts, where the rent total at the same rate creates two. The list of members
    // in the table row must have the matching length, because each listed member is looked up as
    // one child.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemDGiSP125Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemDGiSP125Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP125Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP125Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish rent at 12,5%. Only the part outside the exemption exists for rent; there are no classes
// for exempt rent in this group.
class TPIT28_pp1PrzychRazemNajem125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The rent box is laid out like the produce box and not like DG and SP: child 0 and child
        // 2 are both added to the Polish part, and child 1 is foreign. With 12000 in child 0 and
        // 500 in child 2 the part is 12500.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(f->PIT28_PrzychNajem125, 0), Kid(f->PIT28_PrzychNajem125, 2)}));
    }
};

// Foreign rent at 12,5%, the single amount in child 1 of the rent box.
class TPIT28_pp1PrzychRazemNajem125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychNajem125, 1)}));
    }
};

// Total of rent at 12,5% over its two children, the Polish part first. With 12500 and 2500 the
// total is 15000.
class TPIT28_PrzychRazemNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
    }

protected:
    // Two parts only, at indexes 0 and 1. The row of this box in kSumyStawek lists two members for
    // the same reason; a third one there would ask for a child that is never made here.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemNajem125Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemNajem125Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
    }
};

// Polish revenue at 14% outside the exemption. Each of the four source amounts is passed on its
// own, so the decision which ones count stays in the sum helper and is not repeated in this class.
class TPIT28_pp1PrzychRazem140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG140, 0), Kid(f->PIT28_PrzychSP140, 0),
                                            Kid(f->PIT28_PrzychDG140, 4), Kid(f->PIT28_PrzychSP140, 4)}));
    }
};

// Foreign revenue at 14% outside the exemption, child 1 of DG and SP.
class TPIT28_pp1PrzychRazem140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG140, 1), Kid(f->PIT28_PrzychSP140, 1)}));
    }
};

// Polish revenue at 14% covered by the exemption, child 2 of DG and SP.
class TPIT28_pp2PrzychRazem140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG140, 2), Kid(f->PIT28_PrzychSP140, 2)}));
    }
};

// Foreign revenue at 14% covered by the exemption, child 3 of DG and SP.
class TPIT28_pp2PrzychRazem140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG140, 3), Kid(f->PIT28_PrzychSP140, 3)}));
    }
};

// Total of the 14% rate. S28 decides in two places for this rate, here and in the exempt parts,
// and both must agree for the total to match the amounts shown below it.
class TPIT28_PrzychRazem140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 350, 150, 80 and 20 the result is 500 when S28 holds and 600 otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // The index of a part is its place among these calls, so new parts are best added at the end,
    // together with the member in the table row and the summand in DoCalculate.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem140Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem140Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem140Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 14%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem140Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 14%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 15% outside the exemption, from children 0 and 4 of the DG and SP boxes of
// this rate.
class TPIT28_pp1PrzychRazem150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG150, 0), Kid(f->PIT28_PrzychSP150, 0),
                                            Kid(f->PIT28_PrzychDG150, 4), Kid(f->PIT28_PrzychSP150, 4)}));
    }
};

// Foreign revenue at 15% outside the exemption, computed in both S28 cases.
class TPIT28_pp1PrzychRazem150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG150, 1), Kid(f->PIT28_PrzychSP150, 1)}));
    }
};

// Polish revenue at 15% covered by the exemption, computed only when S28 does not hold.
class TPIT28_pp2PrzychRazem150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG150, 2), Kid(f->PIT28_PrzychSP150, 2)}));
    }
};

// Foreign revenue at 15% covered by the exemption, computed only when S28 does not hold.
class TPIT28_pp2PrzychRazem150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG150, 3), Kid(f->PIT28_PrzychSP150, 3)}));
    }
};

// Total of the 15% rate. In kSumyStawek it stands before 17%, while the art. 17 boxes and both
// share tables put 17% first.
class TPIT28_PrzychRazem150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 2400, 600, 250 and 50 the result is 3000 when S28 holds and 3300
        // otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // Same four positions as at the other rates of DG and SP. The class has no index constants;
    // the numbers 0 to 3 in DoCalculate simply refer to these calls from top to bottom.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem150Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem150Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem150Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 15%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem150Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 15%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish revenue at 17% outside the exemption, from children 0 and 4 of DG and SP.
class TPIT28_pp1PrzychRazem170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG170, 0), Kid(f->PIT28_PrzychSP170, 0),
                                            Kid(f->PIT28_PrzychDG170, 4), Kid(f->PIT28_PrzychSP170, 4)}));
    }
};

// Foreign revenue at 17% outside the exemption, from child 1 of DG and SP.
class TPIT28_pp1PrzychRazem170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG170, 1), Kid(f->PIT28_PrzychSP170, 1)}));
    }
};

// Polish revenue at 17% covered by the exemption, from child 2 of DG and SP.
class TPIT28_pp2PrzychRazem170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG170, 2), Kid(f->PIT28_PrzychSP170, 2)}));
    }
};

// Foreign revenue at 17% covered by the exemption, from child 3 of DG and SP.
class TPIT28_pp2PrzychRazem170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychDG170, 3), Kid(f->PIT28_PrzychSP170, 3)}));
    }
};

// Total of the 17% rate, the highest rate handled here. It adds gross parts only; no tax is worked
// out from the rate in this class.
class TPIT28_PrzychRazem170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With parts of 90, 10, 40 and 60 the result is 100 when S28 holds and 200 otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
        else
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    // After the base has set itself up, the parts are added in the order that DoCalculate and the
    // table row expect: 0 and 1 outside the exemption, 2 and 3 covered by it.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem170Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem170Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem170Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem170Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

// Polish rent at 8,5%. Rent is not computed here when S28 holds; the grand total of revenue leaves
// the whole rent amount out in the same case.
class TPIT28_pp1PrzychRazemNajem85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // Children 0 and 2 of the rent box are the Polish amounts, as at 12,5%. With 24000 and
        // 1000 the part is 25000.
        UstawLubOproznij(
            this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychNajem85, 0), Kid(f->PIT28_PrzychNajem85, 2)}));
    }
};

// Foreign rent at 8,5%, child 1 of the rent box, under the same S28 guard as the Polish part.
class TPIT28_pp1PrzychRazemNajem85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(f->PIT28_PrzychNajem85, 1)}));
    }
};

// Total of rent at 8,5%. Its row is the last in kSumyStawek, far from the DG and SP total with the
// same rate, and that place decides when the box is created.
class TPIT28_PrzychRazemNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        // With a Polish part of 25000 and a foreign part of 5000 the total is 30000. The sum runs
        // over the children, so the Polish surcharge from child 2 of the rent box is already
        // inside the first summand.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1)}));
    }

protected:
    // The table row binds two members, so both calls are needed and their order, Poland before
    // abroad, must stay as it is.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemNajem85Polska>(
            this,
            QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 8,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemNajem85Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 8,5% NIEOBJĘTE ZWOLNIENIEM"));
    }
};

// Grand total of revenue. It does not add the rate totals above but the per-source totals held by
// the form, so a new rate changes this box only once it is included in one of those source totals.
class TPIT28_RazemOgolemPrzychody : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // When S28 holds just DG and SP count; otherwise rent and the sale of produce are added.
        // With 1000, 500, 200 and 100 the result is 1500 in the first case and 1800 in the second.
        // This fits the 2% boxes, which are not computed in the first case either.
        if (S28(this))
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP}));
        else
            UstawLubOproznij(this,
                             SumaWlaczonychNiePustych({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP,
                                                       f->PIT28_OgolemPrzychodNajem,
                                                       f->PIT28_OgolemPrzychodSprzedProdRosliZwierz}));
    }
};

// Polish revenue at 2% set under art. 17. The class adds no calculation of its own and exists as a
// separate type for child 0 of TPIT28_Przych20art17.
class TPIT28_pp1Przych20art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 2% set under art. 17, child 1 of the total. No amount is worked out for it in
// this class.
class TPIT28_pp1Przych20art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue, such as the return of sums deducted earlier, according to the caption. In
// the art. 17 group pp2 marks these additions, whereas in the rate totals it marks the exempt
// parts.
class TPIT28_pp2Przych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 2% set under art. 17. Unlike the other art. 17 totals it has three parts and none of
// them is read from an attachment.
class TPIT28_Przych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The art. 17 grand total also leaves this box out when S28 holds, so the base result that
        // stays here does not get into it.
        if (S28(this)) return;
        UstawLubOproznij(this, SumaWlaczonychNiePustych({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    // The parts are Poland, abroad and the additions, at indexes 0, 1 and 2. The table row must
    // list its three members in this order.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych20art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 2%"));
        CreateObj<TPIT28_pp1Przych20art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 2%"));
        // The caption quotes the number of this total, taken from NumerPola at the moment the
        // child is created. The text is put together once, so the call has to return the right
        // number already at this stage.
        CreateObj<TPIT28_pp2Przych20art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 3% set under art. 17 that comes from the PIT-28/B attachment. The base class
// is responsible for going to the attachment; this class only names the field that supplies the
// amount.
class TPIT28_pp1Przych30art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    // Answers for the one attachment passed in as pZal. The field is found by its name as text, so
    // renaming it on the attachment would not be noticed by the compiler and this string must be
    // changed with it.
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika30art17Polska"));
    }
};

// Foreign counterpart of the attachment part at 3%. The two field names differ only in their
// ending, Polska or Zagranica.
class TPIT28_pp1Przych30art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika30art17Zagranica"));
    }
};

// Polish revenue at 3% set under art. 17 for activity other than that run as a partnership, as the
// caption says. It is not read from the attachment and this class computes nothing for it.
class TPIT28_pp1Przych30art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 3% set under art. 17 for activity other than a partnership, likewise without
// a calculation here.
class TPIT28_pp1Przych30art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 3% for sums deducted earlier and returned. The total adds them in both
// S28 cases, unlike the pp2 parts of the rate totals.
class TPIT28_pp2Przych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 3% set under art. 17. It mixes two kinds of children: two that take their amount from
// the attachment and three plain amount boxes, all added in the same way.
class TPIT28_Przych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // All five parts count and S28 plays no role. With 100 and 40 for Poland, 30 and 20 for
        // abroad and 10 of additions the total is 200.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // The parts alternate between attachment and other activity: Poland from the attachment,
    // Poland other, abroad from the attachment, abroad other, then the additions. The table row
    // follows this order, which is not the order in which the classes are declared.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych30art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3%"));
        CreateObj<TPIT28_pp1Przych30art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych30art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3%"));
        CreateObj<TPIT28_pp1Przych30art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        // The additions come last, at index 4. NumerPola is called on the total itself, so the
        // caption points the user to the box that the additions belong to.
        CreateObj<TPIT28_pp2Przych30art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 5,5% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych55art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    // The rate is part of the field name, 55 for 5,5%. A name left over from another rate would
    // silently bring in that rate's amount.
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika55art17Polska"));
    }
};

// Foreign revenue at 5,5% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych55art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika55art17Zagranica"));
    }
};

// Polish revenue at 5,5% set under art. 17 outside partnerships. It is child 1 of the total,
// directly after the attachment amount for Poland.
class TPIT28_pp1Przych55art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 5,5% set under art. 17 outside partnerships, child 3 of the total.
class TPIT28_pp1Przych55art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 5,5%, child 4 of the total.
class TPIT28_pp2Przych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 5,5% set under art. 17, counted in the art. 17 grand total in both S28 cases.
class TPIT28_Przych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 500, 200, 100, 50 and 25 the total is 875.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // The attachment parts sit at indexes 0 and 2 and the other activity at 1 and 3. Only the
    // captions of the second kind say which activity they concern, so the position is what links
    // an amount to its form member.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych55art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5%"));
        CreateObj<TPIT28_pp1Przych55art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych55art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5%"));
        CreateObj<TPIT28_pp1Przych55art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych55art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 8,5% set under art. 17, taken from the attachment. The class and member names
// at this rate follow another pattern, with pp and DG in place of pp1, but the part plays the same
// role as at the other rates.
class TPIT28_ppPrzych85art17DGSpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    // The name of the field on the attachment keeps the common pattern, so it cannot be derived
    // from the name of this class.
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika85art17Polska"));
    }
};

// Foreign revenue at 8,5% set under art. 17, taken from the attachment.
class TPIT28_ppPrzych85art17DGSpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika85art17Zagranica"));
    }
};

// Polish revenue at 8,5% set under art. 17 from business activity other than a partnership. Child
// 1 of the total, and its number is quoted in the caption of the additions.
class TPIT28_ppPrzych85art17DGInnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 8,5% set under art. 17 from business activity other than a partnership, child
// 3 of the total.
class TPIT28_ppPrzych85art17DGInneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 8,5%, the counterpart of the pp2 parts at the other rates.
class TPIT28_ppPrzych85art17DoliczenDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 8,5% set under art. 17. There is one such total for this rate, while the ordinary
// revenue at 8,5% is split into rent and the rest.
class TPIT28_Przych85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 1200, 300, 400, 60 and 40 the total is 2000.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppPrzych85art17DGSpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z działalności gospodarczej"));
        CreateObj<TPIT28_ppPrzych85art17DGInnePolska>(
            this,
            QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy "
                           "według stawki 8,5% z działalności gospodarczej - dotyczący pozostałych, tj. "
                           "innych niż działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_ppPrzych85art17DGSpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z działalności gospodarczej"));
        CreateObj<TPIT28_ppPrzych85art17DGInneZagranica>(
            this,
            QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy "
                           "według stawki 8,5% z działalności gospodarczej - dotyczący pozostałych, tj. "
                           "innych niż działalność prowadzona w formie spółki (spółek)"));
        // This caption quotes the numbers of children 0 and 1 instead of the number of the total.
        // Both must exist by now, because their pointers are used without a check; creating the
        // additions before them would break the caption or the program.
        CreateObj<TPIT28_ppPrzych85art17DoliczenDG>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      Kid(this, 0)->NumerPola() + QStringLiteral(" i ") + Kid(this, 1)->NumerPola() +
                      QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 10% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych100art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika100art17Polska"));
    }
};

// Foreign revenue at 10% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych100art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika100art17Zagranica"));
    }
};

// Polish revenue at 10% set under art. 17 outside partnerships, kept apart from the attachment
// amount so that both stay visible under the total.
class TPIT28_pp1Przych100art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 10% set under art. 17 outside partnerships.
class TPIT28_pp1Przych100art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 10%. They carry no split between Poland and abroad, so a single box
// holds them.
class TPIT28_pp2Przych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 10% set under art. 17, made of its five children.
class TPIT28_Przych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 70, 30, 0, 15 and 5 the total is 120.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // Creation order is attachment, other, attachment, other, additions, Poland before abroad.
    // Swapping the middle two calls would not change the sum, but it would bind the form members
    // to the wrong amounts.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych100art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10%"));
        CreateObj<TPIT28_pp1Przych100art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych100art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10%"));
        CreateObj<TPIT28_pp1Przych100art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych100art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 12% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych120art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika120art17Polska"));
    }
};

// Foreign revenue at 12% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych120art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika120art17Zagranica"));
    }
};

// Polish revenue at 12% set under art. 17 outside partnerships.
class TPIT28_pp1Przych120art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 12% set under art. 17 outside partnerships.
class TPIT28_pp1Przych120art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 12%, the last child of the total.
class TPIT28_pp2Przych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 12% set under art. 17. Its share box compares this amount with all revenue, so the
// additions raise the share as well.
class TPIT28_Przych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 640, 160, 80, 20 and 100 the total is 1000.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // Keeps the usual order of the art. 17 parts. The next rate, 12,5%, does not, so its body
    // cannot be copied from here without a look at the table.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych120art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12%"));
        CreateObj<TPIT28_pp1Przych120art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych120art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12%"));
        CreateObj<TPIT28_pp1Przych120art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych120art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 12,5% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych125art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika125art17Polska"));
    }
};

// Foreign revenue at 12,5% set under art. 17, taken from the attachment. At this rate it is child
// 1 of the total, not child 2.
class TPIT28_pp1Przych125art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika125art17Zagranica"));
    }
};

// Polish revenue at 12,5% set under art. 17 outside partnerships. At this rate it is child 2 of
// the total, not child 1.
class TPIT28_pp1Przych125art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 12,5% set under art. 17 outside partnerships.
class TPIT28_pp1Przych125art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 12,5%, at index 4 as at the other rates.
class TPIT28_pp2Przych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 12,5% set under art. 17. It is the one art. 17 total whose middle two children are
// exchanged compared with the other rates.
class TPIT28_Przych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The indexes run 0, 2, 1, 3, 4 so that both Polish parts come before the foreign ones in
        // spite of the creation order. With 100, 10, 20, 5 and 1 in children 0 to 4 the total is
        // 136, the same as in any other order.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 2), Kid(this, 1), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // Both attachment parts come first, then both parts for other activity, then the additions.
    // Since creation order is also the saved order, moving these calls into line with the other
    // rates would change how the boxes are stored.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych125art17SpPolska>(
            this, QStringLiteral(
                      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według "
                      "stawki 12,5% - dotyczący działalności prowadzonej w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych125art17SpZagranica>(
            this, QStringLiteral(
                      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy "
                      "według stawki 12,5% - dotyczący działalności prowadzonej w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych125art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych125art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych125art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 14% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych140art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika140art17Polska"));
    }
};

// Foreign revenue at 14% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych140art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika140art17Zagranica"));
    }
};

// Polish revenue at 14% set under art. 17 outside partnerships, back at index 1.
class TPIT28_pp1Przych140art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 14% set under art. 17 outside partnerships, at index 3.
class TPIT28_pp1Przych140art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 14% for sums deducted in earlier returns and given back.
class TPIT28_pp2Przych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 14% set under art. 17, independent of S28.
class TPIT28_Przych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 250, 50, 120, 30 and 50 the total is 500.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // From this rate on the parts alternate again between the attachment and other activity, as
    // the table row expects.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych140art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14%"));
        CreateObj<TPIT28_pp1Przych140art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych140art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14%"));
        CreateObj<TPIT28_pp1Przych140art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych140art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 17% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych170art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika170art17Polska"));
    }
};

// Foreign revenue at 17% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych170art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika170art17Zagranica"));
    }
};

// Polish revenue at 17% set under art. 17 outside partnerships.
class TPIT28_pp1Przych170art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 17% set under art. 17 outside partnerships.
class TPIT28_pp1Przych170art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 17%, without a split by country.
class TPIT28_pp2Przych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 17% set under art. 17. It is declared before 15%, and its table row stands in the same
// place.
class TPIT28_Przych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 45, 15, 20, 10 and 10 the total is 100.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // Five calls for the five members in the table row, in the alternating order.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych170art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17%"));
        CreateObj<TPIT28_pp1Przych170art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych170art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17%"));
        CreateObj<TPIT28_pp1Przych170art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych170art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Polish revenue at 15% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych150art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika150art17Polska"));
    }
};

// Foreign revenue at 15% set under art. 17, taken from the attachment.
class TPIT28_pp1Przych150art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika150art17Zagranica"));
    }
};

// Polish revenue at 15% set under art. 17 outside partnerships.
class TPIT28_pp1Przych150art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Foreign revenue at 15% set under art. 17 outside partnerships.
class TPIT28_pp1Przych150art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Additions to revenue at 15%, child 4 of the total.
class TPIT28_pp2Przych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total at 15% set under art. 17, the last art. 17 rate to be created.
class TPIT28_Przych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With 330, 70, 55, 25 and 20 the total is 500.
        UstawLubOproznij(this, SumaWlaczonychNiePustych(
                                   {Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    // The caption of the last child again quotes the number of this total, so the call to
    // NumerPola must work before the additions box exists.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych150art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15%"));
        CreateObj<TPIT28_pp1Przych150art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych150art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15%"));
        CreateObj<TPIT28_pp1Przych150art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych150art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

// Grand total of the revenue set under art. 17. Unlike the grand total of ordinary revenue, it
// adds the rate totals themselves, so a new rate has to be written into both lists below.
class TPIT28_Art17PrzychodyOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The lists differ only in the 2% total, which is left out when S28 holds. With 100 at 2%
        // and 900 at all other rates together, the result is 900 in that case and 1000 otherwise.
        if (S28(this))
            UstawLubOproznij(this, SumaWlaczonychNiePustych({f->PIT28_Przych30art17, f->PIT28_Przych55art17,
                                                             f->PIT28_Przych85art17, f->PIT28_Przych100art17,
                                                             f->PIT28_Przych120art17, f->PIT28_Przych125art17,
                                                             f->PIT28_Przych140art17, f->PIT28_Przych150art17,
                                                             f->PIT28_Przych170art17}));
        else
            UstawLubOproznij(this,
                             SumaWlaczonychNiePustych({f->PIT28_Przych20art17, f->PIT28_Przych30art17,
                                                       f->PIT28_Przych55art17, f->PIT28_Przych85art17,
                                                       f->PIT28_Przych100art17, f->PIT28_Przych120art17,
                                                       f->PIT28_Przych125art17, f->PIT28_Przych140art17,
                                                       f->PIT28_Przych150art17, f->PIT28_Przych170art17}));
    }
};

// Share of the 2% total in all revenue. The shares have no parts: each hands one rate total to
// UdzialWeWszystkich, which gets the form as well and so can reach the amounts for the comparison.
class TPIT28_UdzialProcentowyPrzychRazem20 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    // Asks for two fixed decimal places, so a share of 12.5 is written with a trailing zero. The
    // share boxes all return the same format.
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The last argument is true for the two 2% shares, here and under art. 17, and false for
        // the remaining rates. A new share box has to choose it on purpose and not copy it from a
        // neighbour.
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem20, f, true);
    }
};

// Share of the 3% total. The amount comes from the member with the leading F, the same one that
// the table of totals fills.
class TPIT28_UdzialProcentowyPrzychRazem30 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // By the caption, the whole is the sum of both grand totals, ordinary revenue and art. 17
        // revenue. A rate total of 300 against 900 and 100 is then a share of 30%.
        UdzialWeWszystkich(this, f->FPIT28_PrzychRazem30, f, false);
    }
};

// Share of the 5,5% total, computed whether or not S28 holds.
class TPIT28_UdzialProcentowyPrzychRazem55 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem55, f, false);
    }
};

// Share of rent at 8,5%. It is guarded by S28 like the rent total it reads, which is not computed
// in that case.
class TPIT28_UdzialProcentowyPrzychRazemNajem85 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemNajem85, f, false);
    }
};

// Share of the 10% total in all revenue.
class TPIT28_UdzialProcentowyPrzychRazem100 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem100, f, false);
    }
};

// Share of the 12% total in all revenue.
class TPIT28_UdzialProcentowyPrzychRazem120 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem120, f, false);
    }
};

// Share of rent at 12,5%, separate from the share of DG and SP at the same rate.
class TPIT28_UdzialProcentowyPrzychRazemNajem125 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemNajem125, f, false);
    }
};

// Share of the 14% total in all revenue.
class TPIT28_UdzialProcentowyPrzychRazem140 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem140, f, false);
    }
};

// Share of the 17% total; it is created before the 15% share.
class TPIT28_UdzialProcentowyPrzychRazem170 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem170, f, false);
    }
};

// Share of the 15% total in all revenue.
class TPIT28_UdzialProcentowyPrzychRazem150 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem150, f, false);
    }
};

// Share of the DG and SP total at 8,5%. Together with the rent share it makes up the full weight
// of that rate in ordinary revenue.
class TPIT28_UdzialProcentowyPrzychRazemDGiSP85 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemDGiSP85, f, false);
    }
};

// Share of the DG and SP total at 12,5%, created last among the shares of ordinary revenue.
class TPIT28_UdzialProcentowyPrzychRazemDGiSP125 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemDGiSP125, f, false);
    }
};

// Share of the 2% revenue set under art. 17. When S28 holds neither this box nor the total it
// reads is computed.
class TPIT28_UdzialProcentowyPrzych20art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_Przych20art17, f, true);
    }
};

// Share of the 3% revenue set under art. 17. It is measured against all revenue and not only
// against the art. 17 amounts, as the common caption ending states.
class TPIT28_UdzialProcentowyPrzych30art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych30art17, f, false);
    }
};

// Share of the 5,5% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych55art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych55art17, f, false);
    }
};

// Share of the 8,5% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych85art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych85art17, f, false);
    }
};

// Share of the 10% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych100art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych100art17, f, false);
    }
};

// Share of the 12% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych120art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych120art17, f, false);
    }
};

// Share of the 12,5% revenue set under art. 17. The unusual child order of that total does not
// matter here, since only its sum is read.
class TPIT28_UdzialProcentowyPrzych125art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych125art17, f, false);
    }
};

// Share of the 14% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych140art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych140art17, f, false);
    }
};

// Share of the 17% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych170art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych170art17, f, false);
    }
};

// Share of the 15% revenue set under art. 17.
class TPIT28_UdzialProcentowyPrzych150art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych150art17, f, false);
    }
};

namespace pit28_tree_totals_cpp {

using PPoleSumy = TPFKwotowe* TPIT28::*;

// A total of one rate: the box, its caption's ending and the members of its parts in child order.
struct TWierszSumy {
    // A pointer to a member of the form, not to a box. It is a constant that is valid before any
    // form exists, so one table serves every form.
    PPoleSumy Pole;
    // Makes the box under the given parent with the given caption and returns it as the common
    // base type, which lets totals of different classes stand in one table.
    TPFKwotowe* (*Utworz)(TFormNode*, const QString&);
    // Only the end of the caption; UtworzSumy puts the common beginning in front. The bytes are
    // read as UTF-8.
    const char* Tytul;
    // The position in the list is the child index. The list does not own its elements: those of
    // the tables below live as long as the tables, but a row built locally must not be kept after
    // its function ends.
    std::initializer_list<PPoleSumy> Czesci;
};

// Creation order is the saved order of the boxes.
const TWierszSumy kSumyStawek[] = {
    {&TPIT28::PIT28_PrzychRazem20,
     NowaKwota<TPIT28_PrzychRazem20>,
     "2%",
     {&TPIT28::PIT28_pp1PrzychRazem20Polska, &TPIT28::PIT28_pp1PrzychRazem20Zagranica}},
    {&TPIT28::FPIT28_PrzychRazem30,
     NowaKwota<TPIT28_PrzychRazem30>,
     "3%",
     {&TPIT28::PIT28_pp1PrzychRazem30Polska, &TPIT28::PIT28_pp1PrzychRazem30Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem30Polska, &TPIT28::PIT28_pp2PrzychRazem30Zagranica}},
    {&TPIT28::PIT28_PrzychRazem55,
     NowaKwota<TPIT28_PrzychRazem55>,
     "5,5%",
     {&TPIT28::PIT28_pp1PrzychRazem55Polska, &TPIT28::PIT28_pp1PrzychRazem55Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem55Polska, &TPIT28::PIT28_pp2PrzychRazem55Zagranica}},
    {&TPIT28::PIT28_PrzychRazemDGiSP85,
     NowaKwota<TPIT28_PrzychRazemDGiSP85>,
     "8,5%",
     {&TPIT28::PIT28_pp1PrzychRazemDGiSP85Polska, &TPIT28::PIT28_pp1PrzychRazemDGiSP85Zagranica,
      &TPIT28::PIT28_pp2PrzychRazemDGiSP85Polska, &TPIT28::PIT28_pp2PrzychRazemDGiSP85Zagranica}},
    {&TPIT28::PIT28_PrzychRazem100,
     NowaKwota<TPIT28_PrzychRazem100>,
     "10%",
     {&TPIT28::PIT28_pp1PrzychRazem100Polska, &TPIT28::PIT28_pp1PrzychRazem100Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem100Polska, &TPIT28::PIT28_pp2PrzychRazem100Zagranica}},
    {&TPIT28::PIT28_PrzychRazem120,
     NowaKwota<TPIT28_PrzychRazem120>,
     "12%",
     {&TPIT28::PIT28_pp1PrzychRazem120Polska, &TPIT28::PIT28_pp1PrzychRazem120Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem120Polska, &TPIT28::PIT28_pp2PrzychRazem120Zagranica}},
    {&TPIT28::PIT28_PrzychRazemDGiSP125,
     NowaKwota<TPIT28_PrzychRazemDGiSP125>,
     "12,5%",
     {&TPIT28::PIT28_pp1PrzychRazemDGiSP125Polska, &TPIT28::PIT28_pp1PrzychRazemDGiSP125Zagranica,
      &TPIT28::PIT28_pp2PrzychRazemDGiSP125Polska, &TPIT28::PIT28_pp2PrzychRazemDGiSP125Zagranica}},
    {&TPIT28::PIT28_PrzychRazemNajem125,
     NowaKwota<TPIT28_PrzychRazemNajem125>,
     "12,5%",
     {&TPIT28::PIT28_pp1PrzychRazemNajem125Polska, &TPIT28::PIT28_pp1PrzychRazemNajem125Zagranica}},
    {&TPIT28::PIT28_PrzychRazem140,
     NowaKwota<TPIT28_PrzychRazem140>,
     "14%",
     {&TPIT28::PIT28_pp1PrzychRazem140Polska, &TPIT28::PIT28_pp1PrzychRazem140Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem140Polska, &TPIT28::PIT28_pp2PrzychRazem140Zagranica}},
    {&TPIT28::PIT28_PrzychRazem150,
     NowaKwota<TPIT28_PrzychRazem150>,
     "15%",
     {&TPIT28::PIT28_pp1PrzychRazem150Polska, &TPIT28::PIT28_pp1PrzychRazem150Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem150Polska, &TPIT28::PIT28_pp2PrzychRazem150Zagranica}},
    {&TPIT28::PIT28_PrzychRazem170,
     NowaKwota<TPIT28_PrzychRazem170>,
     "17%",
     {&TPIT28::PIT28_pp1PrzychRazem170Polska, &TPIT28::PIT28_pp1PrzychRazem170Zagranica,
      &TPIT28::PIT28_pp2PrzychRazem170Polska, &TPIT28::PIT28_pp2PrzychRazem170Zagranica}},
    {&TPIT28::PIT28_PrzychRazemNajem85,
     NowaKwota<TPIT28_PrzychRazemNajem85>,
     "8,5%",
     {&TPIT28::PIT28_pp1PrzychRazemNajem85Polska, &TPIT28::PIT28_pp1PrzychRazemNajem85Zagranica}},
};

// The captions of 2 % (the produce) and 8,5 % (with a colon) end in their own way.
const TWierszSumy kSumyArt17[] = {
    {&TPIT28::PIT28_Przych20art17,
     NowaKwota<TPIT28_Przych20art17>,
     "stawki 2% ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych",
     {&TPIT28::PIT28_pp1Przych20art17Polska, &TPIT28::PIT28_pp1Przych20art17Zagranica,
      &TPIT28::PIT28_pp2Przych20art17}},
    {&TPIT28::PIT28_Przych30art17,
     NowaKwota<TPIT28_Przych30art17>,
     "stawki 3% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych30art17SpPolska, &TPIT28::PIT28_pp1Przych30art17InnePolska,
      &TPIT28::PIT28_pp1Przych30art17SpZagranica, &TPIT28::PIT28_pp1Przych30art17InneZagranica,
      &TPIT28::PIT28_pp2Przych30art17}},
    {&TPIT28::PIT28_Przych55art17,
     NowaKwota<TPIT28_Przych55art17>,
     "stawki 5,5% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych55art17SpPolska, &TPIT28::PIT28_pp1Przych55art17InnePolska,
      &TPIT28::PIT28_pp1Przych55art17SpZagranica, &TPIT28::PIT28_pp1Przych55art17InneZagranica,
      &TPIT28::PIT28_pp2Przych55art17}},
    {&TPIT28::PIT28_Przych85art17,
     NowaKwota<TPIT28_Przych85art17>,
     "stawki: 8,5% z działalności gospodarczej",
     {&TPIT28::PIT28_ppPrzych85art17DGSpPolska, &TPIT28::PIT28_ppPrzych85art17DGInnePolska,
      &TPIT28::PIT28_ppPrzych85art17DGSpZagranica, &TPIT28::PIT28_ppPrzych85art17DGInneZagranica,
      &TPIT28::PIT28_ppPrzych85art17DoliczenDG}},
    {&TPIT28::PIT28_Przych100art17,
     NowaKwota<TPIT28_Przych100art17>,
     "stawki 10% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych100art17SpPolska, &TPIT28::PIT28_pp1Przych100art17InnePolska,
      &TPIT28::PIT28_pp1Przych100art17SpZagranica, &TPIT28::PIT28_pp1Przych100art17InneZagranica,
      &TPIT28::PIT28_pp2Przych100art17}},
    {&TPIT28::PIT28_Przych120art17,
     NowaKwota<TPIT28_Przych120art17>,
     "stawki 12% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych120art17SpPolska, &TPIT28::PIT28_pp1Przych120art17InnePolska,
      &TPIT28::PIT28_pp1Przych120art17SpZagranica, &TPIT28::PIT28_pp1Przych120art17InneZagranica,
      &TPIT28::PIT28_pp2Przych120art17}},
    // The 12,5 % box makes its parts in another order.
    {&TPIT28::PIT28_Przych125art17,
     NowaKwota<TPIT28_Przych125art17>,
     "stawki 12,5% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych125art17SpPolska, &TPIT28::PIT28_pp1Przych125art17SpZagranica,
      &TPIT28::PIT28_pp1Przych125art17InnePolska, &TPIT28::PIT28_pp1Przych125art17InneZagranica,
      &TPIT28::PIT28_pp2Przych125art17}},
    {&TPIT28::PIT28_Przych140art17,
     NowaKwota<TPIT28_Przych140art17>,
     "stawki 14% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych140art17SpPolska, &TPIT28::PIT28_pp1Przych140art17InnePolska,
      &TPIT28::PIT28_pp1Przych140art17SpZagranica, &TPIT28::PIT28_pp1Przych140art17InneZagranica,
      &TPIT28::PIT28_pp2Przych140art17}},
    {&TPIT28::PIT28_Przych170art17,
     NowaKwota<TPIT28_Przych170art17>,
     "stawki 17% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych170art17SpPolska, &TPIT28::PIT28_pp1Przych170art17InnePolska,
      &TPIT28::PIT28_pp1Przych170art17SpZagranica, &TPIT28::PIT28_pp1Przych170art17InneZagranica,
      &TPIT28::PIT28_pp2Przych170art17}},
    {&TPIT28::PIT28_Przych150art17,
     NowaKwota<TPIT28_Przych150art17>,
     "stawki 15% z działalności gospodarczej",
     {&TPIT28::PIT28_pp1Przych150art17SpPolska, &TPIT28::PIT28_pp1Przych150art17InnePolska,
      &TPIT28::PIT28_pp1Przych150art17SpZagranica, &TPIT28::PIT28_pp1Przych150art17InneZagranica,
      &TPIT28::PIT28_pp2Przych150art17}},
};

// The row order decides the order of creation and differs from that of the totals: rent at 8,5%
// stands fourth, 17% comes before 15%, and the DG and SP shares close the table. Each class
// already knows which total it reads, so a row holds no link to it.
const TWierszUdzialu kUdzialyStawek[] = {
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem20, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem20>, "2%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem30, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem30>, "3%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem55, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem55>, "5,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazemNajem85,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazemNajem85>, "8,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem100, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem100>,
     "10%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem120, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem120>,
     "12%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazemNajem125,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazemNajem125>, "12,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem140, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem140>,
     "14%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem170, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem170>,
     "17%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem150, NowyProcent<TPIT28_UdzialProcentowyPrzychRazem150>,
     "15%"},
    // The business shares are made without a caption.
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazemDGiSP85,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazemDGiSP85>, nullptr},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazemDGiSP125,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazemDGiSP125>, nullptr},
};

// Ten rows in the same rate order as kSumyArt17, with 17% before 15%. Every row has a caption, so
// none needs the null used in the table above.
const TWierszUdzialu kUdzialyArt17[] = {
    {&TPIT28::PIT28_UdzialProcentowyPrzych20art17, NowyProcent<TPIT28_UdzialProcentowyPrzych20art17>, "2%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych30art17, NowyProcent<TPIT28_UdzialProcentowyPrzych30art17>, "3%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych55art17, NowyProcent<TPIT28_UdzialProcentowyPrzych55art17>, "5,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych85art17, NowyProcent<TPIT28_UdzialProcentowyPrzych85art17>, "8,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych100art17, NowyProcent<TPIT28_UdzialProcentowyPrzych100art17>,
     "10%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych120art17, NowyProcent<TPIT28_UdzialProcentowyPrzych120art17>,
     "12%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych125art17, NowyProcent<TPIT28_UdzialProcentowyPrzych125art17>,
     "12,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych140art17, NowyProcent<TPIT28_UdzialProcentowyPrzych140art17>,
     "14%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych170art17, NowyProcent<TPIT28_UdzialProcentowyPrzych170art17>,
     "17%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzych150art17, NowyProcent<TPIT28_UdzialProcentowyPrzych150art17>,
     "15%"},
};

// Each total is named and its parts found before the next total is made.
template <size_t N> void UtworzSumy(TPIT28* f, const TWierszSumy (&pWiersze)[N], const QString& pPoczatek) {
    // The table is taken by reference to an array, so its length N comes from the type and a new
    // row is picked up without a count to update.
    for (const TWierszSumy& w : pWiersze) {
        // Joins the two halves of the caption, for example "według stawki: " and "5,5%". fromUtf8
        // is needed for endings with Polish letters, such as the one for produce. The children
        // must already exist when this call returns, because they are looked up just below.
        TPFKwotowe* suma = w.Utworz(f, pPoczatek + QString::fromUtf8(w.Tytul));
        // From here on the form knows the box, and the share and grand total boxes reach it
        // through this member.
        f->*w.Pole = suma;
        // Starts again at 0 for each total, since a child index counts within its own parent.
        int i = 0;
        // Binding goes by position alone: the first member listed gets child 0, the next child 1.
        // All entries have the same type, so two swapped members compile and would simply show
        // each other's amounts. For 12,5% under art. 17, index 1 is the foreign attachment part.
        for (PPoleSumy czesc : w.Czesci)
            Przypisz(f->*czesc, suma, i++);
    }
}
// The share of each rate's total in all revenue.
const QString kUdzialWeWszystkich =
    QStringLiteral(" w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ podatkowy na "
                   "podst. art. 17 ustawy - "
                   "Ogółem przychody");

} // namespace pit28_tree_totals_cpp

// Revenue totals by rate, the revenue determined under art. 17 and the shares of each rate.
void TPIT28::UtworzPrzychodyRazem() {
    using namespace pit28_tree_totals_cpp;
    // Two pairs of boxes end up with equal captions, "według stawki: 8,5%" and "według stawki:
    // 12,5%", once for DG and SP and once for rent. Code that searches boxes by caption could not
    // tell them apart.
    UtworzSumy(this, kSumyStawek, QStringLiteral("według stawki: "));
    // The grand total is created by hand between the two tables, because it has no parts to bind.
    // Its place here is also its place in the saved order.
    PIT28_RazemOgolemPrzychody =
        CreateObj<TPIT28_RazemOgolemPrzychody>(this, QStringLiteral("Ogółem przychody"));
    // The common beginning stops before the word "stawki", as the 8,5% row writes it with a colon
    // and the others without one. The row for 3% gives "według stawki 3% z działalności
    // gospodarczej".
    UtworzSumy(
        this, kSumyArt17,
        QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "));
    // Follows the art. 17 rate totals that it adds. It reads them through the form members, which
    // the call above has just filled.
    PIT28_Art17PrzychodyOgolem = CreateObj<TPIT28_Art17PrzychodyOgolem>(
        this, QStringLiteral(
                  "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy Ogółem przychody"));
    // The shares come after the totals they refer to. A caption is made of this beginning, the
    // rate from the row and the common ending, so the 10% row reads "według stawki: 10% w sumie
    // kwot z poz. Razem" and so on.
    UtworzPola(this, kUdzialyStawek, QStringLiteral("Udział procentowy kwoty z poz. Razem - według stawki: "),
               kUdzialWeWszystkich);
    // Uses the same ending as the shares above, because both groups are measured against the same
    // whole: ordinary revenue plus the revenue set under art. 17.
    UtworzPola(this, kUdzialyArt17,
               QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie "
                              "art. 17 ustawy - według stawki: "),
               kUdzialWeWszystkich);
}

} // namespace Ex2022::uPIT28
