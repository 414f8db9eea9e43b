// PIT-28 boxes behind the rates: revenue decreases and increases, lump-sum bases, the deductions of
// art. 11 ust. 1a and 3a by rate and the art. 17 revenue line by line.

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

// Builds the PIT-28 boxes that carry revenue through its adjustments to lump-sum bases and
// deductions, and gives them their calculations. Three TPIT28 methods create the boxes under the
// form and store them in its fields; nested boxes are made by their parent and then fetched by
// position. A calculating box runs its base class first, then hands itself, often with the form
// and a rate code or role, to a shared routine. Creation order therefore matters: positions must
// match and some boxes take pointers to earlier ones. Numeric rate codes are tenths of a percent,
// so 55 means 5.5%.
class TPIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Gives this total its own message for a value that does not match. The increase total uses
    // the same routine, while the boxes by rate keep the message of the base class.
    TError* ValueNotEqualMessage() override { return KomunikatPITWZR(this); }
    // The calculating boxes in these classes share this order: the base step first, then the box's
    // own routine, so the routine's figure can replace whatever the base step set. Swapping the
    // two would give the base step the last word.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        // Without a form there are no other boxes to work from, so the box stays as the base step
        // left it. The check has to come before the form is used.
        if (!f) return;
        // Works out the whole decrease. The boxes by rate name this box as the amount they take
        // their part of.
        ZmniejszenieOgolem(this, f);
    }
};

// Adds no calculation. Its caption ends with a colon and it is created just before the ten
// decreases by rate, so it acts as their heading, although it is an ordinary amount box with its
// own field.
class TPIT28_WartWierzytZmniejszPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// First of ten sibling boxes, one for each rate, that take their part of the decrease total. They
// differ in the rate code alone. The code, the class name, the form field and the text in the
// table all have to name the same rate: here 20, Przych20 and "2%".
class TPIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The second argument is the box with the total, not a number, so the same routine can
        // serve the increases and the amounts of earlier years when it is given their totals. The
        // code 20 is 2% in tenths of a percent.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 20, f);
    }
};

class TPIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 30 is 3%. Writing 3 would mean 0.3%, which is not among the rates in the tables
        // further down.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 30, f);
    }
};

class TPIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 55 is 5.5%. Counting in tenths keeps the half-percent rates whole, so a plain
        // int holds them exactly.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 55, f);
    }
};

class TPIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // One box covers the decrease at 8.5% as a whole. The split of this rate into Najem and
        // DGiSP starts later, with the bases of the lump sum.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 85, f);
    }
};

class TPIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 100 is the 10% rate here; it does not ask for the whole of the total.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 100, f);
    }
};

class TPIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 120 is 12%, close to 125 for 12.5%. Mixing up the two compiles and makes the
        // box work with the other rate, so the literal deserves a second look after any copying.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 120, f);
    }
};

class TPIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 125 is 12.5%. As with 8.5%, the decrease has one box for the rate, without the
        // Najem and DGiSP split of the bases.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 125, f);
    }
};

class TPIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 140 is 14%. This literal is what links the calculation to its rate; nothing is
        // derived from the digits in the class name.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 140, f);
    }
};

class TPIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 150 is 15%. Among the decreases this rate comes before 17%, whereas among the
        // revenues after changes 17% comes first.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 150, f);
    }
};

class TPIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 170 is 17%, the last of the ten. The art. 17 amount that follows is not one
        // more rate: it has no code and goes through another routine.
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 170, f);
    }
};

// Holds how the art. 17 decrease is calculated. It adds nothing to TPIT28_SposobObliczenia beyond
// a type of its own, which keeps it apart from the same kind of box under the increase and under
// the amounts of earlier years.
class TPIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9 : public TPIT28_SposobObliczenia {
public:
    using TPIT28_SposobObliczenia::TPIT28_SposobObliczenia;
};

class TPIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The role replaces the rate code: raZmniejszenie asks for the decrease, while the two
        // sister boxes pass raZwiekszenie and raNieodliczone to the same routine. A wrong role
        // would compile and fill the box from another adjustment.
        CzescArt17(this, f, raZmniejszenie);
    }

protected:
    // The child made here is fetched as number 0 by UtworzKorektyPrzychodow. Nothing may be
    // created ahead of it, either in this method or in the base step, or the form's field would
    // point at a different box.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9>(
            this, QStringLiteral("Sposób obliczenia wartości wierzytelności i zobowiązań zmniejszających "
                                 "przychody określone przez organ podatkowy na podstawie art. 17 ustawy:"));
    }
};

class TPIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The flag picks the side: false for the decreases, true for the increases. Both values
        // are accepted for either box, so a swapped flag shows up just as one total standing in
        // the place of the other.
        LacznaCzesci(this, f, false);
    }
};

// Holds the part of the decreases that is left for later years, which the caption ties to art. 11
// ust. 5 and 9. It is a result for the following years and is separate from the box with amounts
// brought from earlier years further down.
class TPIT28_WartNierozliczZmniejszPrzychNaKolejnLata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The routine gets the box and the form and nothing else, so the amounts it compares have
        // to be found through the form's fields. Those fields must be filled before any
        // calculation runs.
        NierozliczoneNaKolejneLata(this, f);
    }
};

// Mirror of the decrease total: it uses the same message routine and is the source that the ten
// increases by rate take their parts from.
class TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return KomunikatPITWZR(this); }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        ZwiekszenieOgolem(this, f);
    }
};

// Common body of the increases by rate. The pure virtual Stawka prevents this class from being
// created itself, so a new rate needs a subclass that names its code. The decreases do the same
// work with a full DoCalculate in each class, so a change to the steps here does not reach them.
class TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Returns the rate in the unit CzescStawki is given elsewhere, tenths of a percent: 55 for
    // 5.5%, 170 for 17%.
    virtual int Stawka() const = 0;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Stawka is asked during the calculation, when the object is complete, so the answer is
        // that of the subclass. From a constructor of this class the subclass's override could not
        // be reached yet. The total passed here is the increase total, which is what separates
        // these boxes from the decreases.
        CzescStawki(this, f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8, Stawka(), f);
    }
};

// Takes over the constructors and answers one question, its rate. The rest is inherited, so an
// edit in the Internal class changes all ten increases at once.
class TPIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // This 20 reaches CzescStawki through the inherited DoCalculate and selects the 2% part of the
    // increase total.
    int Stawka() const override { return 20; }
};

class TPIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 3%. It has to agree with the row of kZwiekszeniaStawek that creates this class
    // under the text "3%".
    int Stawka() const override { return 30; }
};

class TPIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 5.5%; the tenths let the return type stay int.
    int Stawka() const override { return 55; }
};

class TPIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 8.5%. The increase, like the decrease, is kept in one box for this rate, not
    // split between Najem and DGiSP.
    int Stawka() const override { return 85; }
};

class TPIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 10%; returning 10 would mean 1%.
    int Stawka() const override { return 100; }
};

class TPIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 12%, five units below the neighbouring code for 12.5%.
    int Stawka() const override { return 120; }
};

class TPIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 12.5%, again one box for the whole rate, although there are two bases at 12.5%
    // later.
    int Stawka() const override { return 125; }
};

class TPIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 14%. Changing it would move the calculation to another rate but leave the
    // caption at 14%, since the caption comes from the table.
    int Stawka() const override { return 140; }
};

class TPIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 15%. In the increases this rate is created before 17%.
    int Stawka() const override { return 150; }
};

class TPIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    // The code for 17%, the highest rate used here. A row of the table that named another class
    // next to the 17% field would compile and show that class's amount under this rate.
    int Stawka() const override { return 170; }
};

// Counterpart of the way of calculation under the art. 17 decrease, as a separate type for a
// separate field.
class TPIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8 : public TPIT28_SposobObliczenia {
public:
    using TPIT28_SposobObliczenia::TPIT28_SposobObliczenia;
};

class TPIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The same routine as for the art. 17 decrease, with the role for increases. The roles do
        // not mix line by line either, since TStawka17 has a Zwiekszenie and a Zmniejszenie entry
        // of its own.
        CzescArt17(this, f, raZwiekszenie);
    }

protected:
    // The child has to exist as soon as its parent has been created, because the form fetches it
    // as number 0 in the very next statement. Making it during calculation would be too late.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8>(
            this, QStringLiteral("Sposób obliczenia wartości zobowiązań i wierzytelności zwiększających "
                                 "przychody określone przez organ podatkowy na podstawie art. 17 ustawy:"));
    }
};

class TPIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // With true the routine adds up the increases, the opposite side from the decrease total.
        LacznaCzesci(this, f, true);
    }
};

// First of ten boxes with the revenue of one rate after its increases and decreases.
class TPIT28_PrzychPoZwiekszIZmniejsz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // No source box is passed, unlike in CzescStawki: the routine gets the form and the code
        // and has to find the revenue, the increase and the decrease of that rate itself. The code
        // must therefore be one of the rates the form has boxes for.
        PrzychodPoZmianach(this, f, 20);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 3% revenue after changes. The code selects the rate's whole set of input boxes, so a
        // wrong one would mislead all the inputs together and the result would still look
        // consistent.
        PrzychodPoZmianach(this, f, 30);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 55 selects the 5.5% boxes.
        PrzychodPoZmianach(this, f, 55);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // One result for 8.5%. From this stage on the rate is divided, since the bases have
        // separate boxes for Najem and DGiSP.
        PrzychodPoZmianach(this, f, 85);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 100 selects the 10% boxes.
        PrzychodPoZmianach(this, f, 100);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 120 selects the 12% boxes, not those of 12.5%.
        PrzychodPoZmianach(this, f, 120);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // One result for 12.5%, which is divided among two bases later in the same way as 8.5%.
        PrzychodPoZmianach(this, f, 125);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 140 selects the 14% boxes.
        PrzychodPoZmianach(this, f, 140);
    }
};

// The 17% class stands before the 15% one, which matches the order of the rows in
// kPoZmianachStawek.
class TPIT28_PrzychPoZwiekszIZmniejsz170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 170);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The code 150 selects the 15% boxes. This box is created last of the ten, after 17%.
        PrzychodPoZmianach(this, f, 150);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejszArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The art. 17 revenue has a routine of its own here and no rate code, since it is spread
        // over the lines of kStawki17 and does not belong to one rate of the ten.
        PrzychodPoZmianachArt17(this, f);
    }
};

// Closes the group after changes. The caption calls it the total revenue after increases and
// decreases, and the routine gathers it through the form, not from arguments.
class TPIT28_LacznPrzychPoZwiekszIZmniejsz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        LacznyPrzychodPoZmianach(this, f);
    }
};

// Keeps the amount from earlier years before it is cut to the limit, as its caption says. Its
// parent holds the amount that the boxes by rate go on to use.
class TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Fills the total of earlier years' decreases that were not yet deducted. This is the
        // figure after the limit; the child keeps the one before it.
        NieodliczoneOgolem(this, f);
    }

protected:
    // Makes the box before the limit as the first child. UtworzKorektyPrzychodow stores child 0 in
    // PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych and relies on this position.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzych>(
            this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań "
                                 "zmniejszających przychody - przed przycięciem do limitu"));
    }
};

// First of ten boxes that spread the amounts of earlier years over the rates. They use the same
// routine as the decreases of the current year and differ from them in the source box alone.
class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The source is the total after the limit, not its child with the amount before the limit.
        // Passing the child would spread more than the total allows.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 20, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 3% part of the amounts from earlier years. The source and the code must both be
        // right: with the source of the current decreases the box would repeat the current year's
        // part.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 30, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 5.5% part, with the code in tenths.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 55, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 8.5% part, kept whole for the rate in the same way as the current decreases and
        // increases.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 85, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 10% part; the code 100 is a rate and not a share of the source.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 100, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 12% part.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 120, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 12.5% part, one box although two bases follow at this rate.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 125, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 14% part.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 140, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 15% part, which in this group is created before 17%.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 150, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The 17% part and the last of the ten. The art. 17 part of the same amounts is handled by
        // the class after the next one.
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 170, f);
    }
};

// Third of the ways of calculation under art. 17, this time for the deductions from earlier years.
class TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17 : public TPIT28_SposobObliczenia {
public:
    using TPIT28_SposobObliczenia::TPIT28_SposobObliczenia;
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The role raNieodliczone makes the art. 17 routine work on the amounts of earlier years.
        // It completes the set of three roles used in these boxes.
        CzescArt17(this, f, raNieodliczone);
    }

protected:
    // Child 0 is the way of calculation, fetched right after the parent is created, so it has to
    // stay the first child.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17>(
            this, QStringLiteral("Sposób obliczenia odliczeń od przychodów określonych przez organ podatkowy "
                                 "na podstawie art. 17 ustawy"));
    }
};

// The bases take their rate as a template argument and not as an int. The lr values can say what a
// plain code cannot: 85 is one number, while lr85Najem and lr85DGiSP are two different bases. The
// subclass adds no behaviour; it gives the field and the table a type to name.
class TPIT28_PodstObliczRyczalt20 : public TPodstawaStawkiT<lr20> {
public:
    using TPodstawaStawkiT<lr20>::TPodstawaStawkiT;
};

class TPIT28_PodstObliczRyczalt30 : public TPodstawaStawkiT<lr30> {
public:
    using TPodstawaStawkiT<lr30>::TPodstawaStawkiT;
};

class TPIT28_PodstObliczRyczalt55 : public TPodstawaStawkiT<lr55> {
public:
    using TPodstawaStawkiT<lr55>::TPodstawaStawkiT;
};

// One of two bases at 8.5%. The rows for both carry the text "8,5%" in kPodstawyStawek, so the
// class and the field tell them apart, not the caption.
class TPIT28_PodstObliczRyczalt85Najem : public TPodstawaStawkiT<lr85Najem> {
public:
    using TPodstawaStawkiT<lr85Najem>::TPodstawaStawkiT;
};

// The DGiSP base at 8.5%. The business shares at this rate also read the DGiSP revenue, so they
// belong with this base and not with the Najem one.
class TPIT28_PodstObliczRyczalt85DGiSP : public TPodstawaStawkiT<lr85DGiSP> {
public:
    using TPodstawaStawkiT<lr85DGiSP>::TPodstawaStawkiT;
};

class TPIT28_PodstObliczRyczalt100 : public TPodstawaStawkiT<lr100> {
public:
    using TPodstawaStawkiT<lr100>::TPodstawaStawkiT;
};

class TPIT28_PodstObliczRyczalt120 : public TPodstawaStawkiT<lr120> {
public:
    using TPodstawaStawkiT<lr120>::TPodstawaStawkiT;
};

// The rate 12.5% is split like 8.5%, with lr125Najem for this base and lr125DGiSP for the next.
class TPIT28_PodstObliczRyczalt125Najem : public TPodstawaStawkiT<lr125Najem> {
public:
    using TPodstawaStawkiT<lr125Najem>::TPodstawaStawkiT;
};

// The second base at 12.5%. Passing lr125Najem here by mistake would compile and give two boxes
// with the same amount.
class TPIT28_PodstObliczRyczalt125DGiSP : public TPodstawaStawkiT<lr125DGiSP> {
public:
    using TPodstawaStawkiT<lr125DGiSP>::TPodstawaStawkiT;
};

class TPIT28_PodstObliczRyczalt140 : public TPodstawaStawkiT<lr140> {
public:
    using TPodstawaStawkiT<lr140>::TPodstawaStawkiT;
};

class TPIT28_PodstObliczRyczalt150 : public TPodstawaStawkiT<lr150> {
public:
    using TPodstawaStawkiT<lr150>::TPodstawaStawkiT;
};

// The last base with a fixed rate. With two bases at both 8.5% and 12.5% there are twelve of them
// for ten rates.
class TPIT28_PodstObliczRyczalt170 : public TPodstawaStawkiT<lr170> {
public:
    using TPodstawaStawkiT<lr170>::TPodstawaStawkiT;
};

// Derives from TKwotaCNieujemna directly, as the line by line bases of art. 17 do, because no
// single lr value describes revenue that comes at several rates.
class TPIT28_PodstObliczRyczaltArt17 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        // The form is not looked up here: the routine gets the box alone and has to reach the form
        // from it. The deduction routines below that take just the box follow the same rule.
        PodstawaArt17(this);
    }
};

// The Najem deduction at 8.5% before the limit. It has no calculation of its own, unlike the
// BezLimitu boxes of the art. 11 ust. 1a and 3a deductions, so the calculating step in this pair
// is the one in the parent.
class TPIT28_OdliczenieOd85NajemBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The box before the limit answers true and its parent keeps the base answer, so code that
    // asks this question can tell the working amount from the final one.
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd85Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The lr value is needed here as well: the deduction concerns the Najem part of 8.5%, and
        // the code 85 could not say that.
        OdliczenieStawki(this, lr85Najem);
    }

protected:
    // The single child is the amount before the limit. UtworzOdliczeniaArt11Ust1a fetches it as
    // number 0.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd85NajemBezLimitu>(this,
                                                       QStringLiteral("8,5% (przed przycięciem do limitu)"));
    }
};

// The Najem deduction at 12.5% before the limit, built like the one at 8.5%.
class TPIT28_OdliczenieOd125NajemBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd125Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Passes lr125Najem, the same value that selects the Najem base at 12.5%, so the deduction
        // and the base speak about the same revenue.
        OdliczenieStawki(this, lr125Najem);
    }

protected:
    // Creates the child for position 0. The form's field for the amount before the limit would be
    // wrong if the base step or a new line put another child ahead of it.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd125NajemBezLimitu>(
            this, QStringLiteral("12,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczeniaOgolemArt11Ust1aIUst3a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The total of the deductions that the boxes below spread by rate. It gets the box alone,
        // so the form and the expenses are found inside the routine.
        OdliczeniaZdrowotneOgolem(this);
    }
};

// The whole business revenue, used as the denominator of the nine shares that follow. A change in
// its terms changes all of those shares, though their own classes stay the same.
class TPIT28_OgolKwPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // When S28 gives true, the method ends and the value stays as the base step left it. The
        // wider total in TPIT28_OgolKwPrzychSPRZiDG empties its box in that case, so the two
        // groups are not interchangeable.
        if (S28(this)) return;
        // The art. 17 revenue is added rate by rate, nine terms from 3% to 17%. There is no 2%
        // term, because in the captions below that rate belongs to the sale of processed plant and
        // animal produce, which is not business revenue. A further rate would need a term here as
        // well as a share box.
        UstawLubOproznij(this,
                         SumaWlaczonychNiePustych(
                             {f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP, f->PIT28_Przych30art17,
                              f->PIT28_Przych55art17, f->PIT28_Przych85art17, f->PIT28_Przych100art17,
                              f->PIT28_Przych120art17, f->PIT28_Przych125art17, f->PIT28_Przych140art17,
                              f->PIT28_Przych150art17, f->PIT28_Przych170art17}));
    }
};

// First of nine shares of a rate in the business revenue. They are amount boxes filled by
// UdzialKwotowy, whereas the later shares with SPRZiDG in their name are percent boxes filled by
// UdzialProcentowy.
class TPIT28_UdzialProcentowyPrzychRazem30DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The arguments are the box to fill, the part and the whole. The 3% total is in
        // FPIT28_PrzychRazem30, with a leading F that the totals of the other rates do not have,
        // so the name cannot be formed by changing the digits.
        UdzialKwotowy(this, f->FPIT28_PrzychRazem30, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem55DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The part is the total revenue at 5.5%, and the whole is the same box for all nine
        // shares, which makes the shares comparable with one another.
        UdzialKwotowy(this, f->PIT28_PrzychRazem55, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem85DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // At 8.5% the part is the DGiSP revenue. The whole is made of the DG, SP and art. 17
        // revenue, so a part that included Najem would not belong to it.
        UdzialKwotowy(this, f->PIT28_PrzychRazemDGiSP85, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem100DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The 10% revenue has no Najem variant, so its plain total is the part.
        UdzialKwotowy(this, f->PIT28_PrzychRazem100, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem120DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The 12% revenue, again with one plain total.
        UdzialKwotowy(this, f->PIT28_PrzychRazem120, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem125DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The second rate with a split: the part is the DGiSP revenue at 12.5%, for the same
        // reason as at 8.5%.
        UdzialKwotowy(this, f->PIT28_PrzychRazemDGiSP125, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem140DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The 14% part of the business revenue.
        UdzialKwotowy(this, f->PIT28_PrzychRazem140, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem150DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The 15% part of the business revenue.
        UdzialKwotowy(this, f->PIT28_PrzychRazem150, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem170DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        // The 17% part, the last of the nine. The 2% rate has no share in this group, since its
        // revenue is not in the denominator.
        UdzialKwotowy(this, f->PIT28_PrzychRazem170, f->PIT28_OgolKwPrzychDG);
    }
};

// The deduction at 3% before the limit. Unlike the Najem boxes before the limit, these nine
// calculate themselves.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The call is the same in all nine classes and names no rate, so the routine has to
        // recognise the rate from the box it is given. Creating a box under another class or
        // storing it in another field may therefore change the rate it is taken for.
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The deduction at 3% after the limit. The child keeps the amount before it, so both figures stay
// available on the form.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Also called without a rate. The box itself tells the routine which rate is meant,
        // exactly as for the child before the limit.
        ZdrowotnaStawki(this);
    }

protected:
    // Makes the box before the limit as child 0. The base step comes first and must not leave
    // children of its own, or that position would belong to one of them.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu>(
            this, QStringLiteral("3% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The 5.5% pair repeats the 3% one. The nine pairs differ in their types and in the rate named in
// the captions, not in the code that runs.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu>(
            this, QStringLiteral("5,5% (przed przycięciem do limitu)"));
    }
};

// The 8.5% deduction before the limit. It belongs to the business part of the rate; the Najem
// deduction at 8.5% has its own pair of boxes further up.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    // The caption of the child is the same as that of the Najem child at 8.5%, "8,5% (przed
    // przycięciem do limitu)", so the two can be told apart by type or field but not by text.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu>(
            this, QStringLiteral("8,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The 10% deduction after the limit.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu>(
            this, QStringLiteral("10% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The 12% deduction after the limit, separate from 12.5% by its type alone as far as this class
// goes.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu>(
            this, QStringLiteral("12% (przed przycięciem do limitu)"));
    }
};

// The 12.5% deduction before the limit. As at 8.5%, a separate Najem box exists for the same rate.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu>(
            this, QStringLiteral("12,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The 14% deduction after the limit.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu>(
            this, QStringLiteral("14% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The 15% deduction after the limit.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu>(
            this, QStringLiteral("15% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

// The 17% deduction after the limit, the last of the nine pairs. The art. 17 deduction that
// follows uses one parent with many children in place of pairs.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu>(
            this, QStringLiteral("17% (przed przycięciem do limitu)"));
    }
};

// Common type of the nine shares used for the art. 17 deduction. Where the subclasses have a rate,
// this name has an n. It adds no calculation: the calculating step of the group is in the parent,
// TPIT28_OdliczenieArt11Ust1aIUst3aOdArt17.
class TPIT28_UdzialProcentowyPrzychRazemnArt17DG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
};

// Common type of the art. 17 deductions before the limit. These boxes do not calculate themselves,
// which sets them apart from the BezLimitu boxes of the ordinary rates.
class TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// Common type of the art. 17 deductions after the limit. The answer of ZmiennaFormularza is true
// here too, so of the whole group just the parent keeps the base answer.
class TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// First of nine share types, which add nothing but the type itself. The rate is carried by the
// type, the form field and the position under the parent, with no code to compare, so these three
// have to be kept in step by hand.
class TPIT28_UdzialProcentowyPrzychRazem30Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem55Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem85Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem100Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem120Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem125Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem140Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem150Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

// The last share, at position 8, which makes 9 the first position of the amounts before the limit.
class TPIT28_UdzialProcentowyPrzychRazem170Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

// First of the nine types for the amounts before the limit. They take positions 9 to 17 under the
// parent, in rising order of the rate.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

// Position 17 and the end of the second group.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

// First of the nine types for the amounts after the limit, at positions 18 to 26.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

// Position 26, the last child of the parent.
class TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

// Deduction from the art. 17 revenue together with its working boxes: for nine rates a share, an
// amount before the limit and an amount after it, which makes 27 children.
class TPIT28_OdliczenieArt11Ust1aIUst3aOdArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // One call covers the whole group. The children have no calculation of their own in these
        // classes, so moving this call or making it conditional would affect all the lines at
        // once.
        ZdrowotnaArt17(this);
    }

protected:
    // The order of these calls is an agreement with UtworzOdliczeniaArt11Ust1a, which fetches the
    // children by number. Shares are 0 to 8, amounts before the limit 9 to 17, amounts after it 18
    // to 26, with the same order of rates in each group. The position is the group times nine plus
    // the place of the rate: 12% is at place 4, so its amount before the limit is 9 + 4 = 13. A
    // child inserted in the middle shifts all those after it.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The caption is word for word that of the ordinary 3% share created by the form, so the
        // two boxes have to be told apart by type or field.
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem30Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 3% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem55Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 5,5% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem85Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 8,5% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem100Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 10% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem120Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem125Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12,5% "
                "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem140Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 14% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem150Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 15% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem170Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 17% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        // Start of the second group, at position 9. The nine share boxes have to be complete by
        // now.
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 3% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 5,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 8,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 10% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 12% (przed przycięciem do limitu)"));
        // The rate 12.5% is at place 5, so this box gets position 9 + 5 = 14.
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu>(
            this,
            QStringLiteral(
                "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na podstawie "
                "art. 17 ustawy i opodatkowanych stawką 12,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 14% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 15% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 17% (przed przycięciem do limitu)"));
        // Start of the third group, at position 18. These boxes get a default QString where the
        // others get a caption, so the type and the position are what identifies them.
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17>(this, QString());
    }
};

// The art. 17 increase of a single line. One class serves all the lines: UtworzRoleArt17 creates
// it once for each entry of kStawki17, and the field it is stored in tells the lines apart. The
// same goes for the similar classes that follow, which is why they have n where others have a
// rate.
class TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// The art. 17 decrease of a single line. It is stored through the Zmniejszenie entry of TStawka17
// and has no calculation here.
class TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// The part of the amounts from earlier years that falls on one art. 17 line, stored through the
// Nieodliczone entry.
class TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// The revenue of one art. 17 line after its changes. It is the last of four adjustment types that
// answer true to ZmiennaFormularza.
class TPIT28_PrzychPoZwiekszIZmniejsznArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

// The base of one art. 17 line. It shares its base class with the total art. 17 base. From this
// type on the answer of ZmiennaFormularza is again that of the base class.
class TPIT28_PodstObliczRyczaltnArt17 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

// The lump sum of one art. 17 line. It stands next to two more lump-sum types with separate
// entries in TStawka17, so the three amounts of a line do not overwrite each other.
class TPIT28_RyczaltnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_RyczaltPrzychodnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_RyczaltKarnynArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The behaviour comes from a template bound to this form by TPolitykaPIT28, so a change in the
// template may affect other policies too. The alias matters for the constructors: after it, the
// last name must be that of the template, TWalutaRachunkuT, for the using line to inherit them.
class TPIT28_WalutaProwadzonRachun : public UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT28> {
public:
    using BazaWalutaProwadzonRachun = UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT28>;
    using BazaWalutaProwadzonRachun::TWalutaRachunkuT;
};

// The revenue of the business together with the produce, used as the denominator of the ten
// percent shares that follow.
class TPIT28_OgolKwPrzychSPRZiDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // Here the box is emptied and not just left alone. The ten shares below do the same under
        // the same condition, so the total and its shares disappear together.
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // Wider than the business total: the revenue from processed plant and animal produce is
        // added. The art. 17 revenue comes in as one total instead of nine terms by rate, so this
        // sum has no list of rates to keep up to date.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP,
                                                         f->PIT28_OgolemPrzychodSprzedProdRosliZwierz,
                                                         f->PIT28_Art17PrzychodyOgolem}));
    }
};

// The share of the 2% revenue. It exists in this group because the produce is part of the
// denominator here; the business shares have no counterpart.
class TPIT28_UdzialProcentowyPrzychRazem20SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        // The share clears itself and does not wait for an empty denominator to do it. The return
        // is needed as well, or the next call would set the box again.
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The part and the whole come in the same order as in UdzialKwotowy. Swapping them would
        // compile, as both are boxes of the form.
        UdzialProcentowy(this, f->PIT28_PrzychRazem20, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem30SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 3% total again has the leading F in its field name.
        UdzialProcentowy(this, f->FPIT28_PrzychRazem30, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem55SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 5.5% revenue over the wider total. The business share at this rate has the same
        // part, so the two differ by the denominator and by the kind of box.
        UdzialProcentowy(this, f->PIT28_PrzychRazem55, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem85SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The part is the DGiSP revenue at 8.5%, as in the business share. No Najem revenue is
        // among the terms of the denominator, so none may be in the part.
        UdzialProcentowy(this, f->PIT28_PrzychRazemDGiSP85, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem100SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 10% revenue over the wider total.
        UdzialProcentowy(this, f->PIT28_PrzychRazem100, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem120SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 12% revenue over the wider total.
        UdzialProcentowy(this, f->PIT28_PrzychRazem120, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem125SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The DGiSP revenue at 12.5%, leaving Najem out for the same reason as at 8.5%.
        UdzialProcentowy(this, f->PIT28_PrzychRazemDGiSP125, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem140SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 14% revenue over the wider total.
        UdzialProcentowy(this, f->PIT28_PrzychRazem140, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem150SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 15% revenue over the wider total.
        UdzialProcentowy(this, f->PIT28_PrzychRazem150, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem170SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        // The 17% revenue, the last of the ten shares. Those for the art. 17 lines are of another
        // type and are created from kStawki17.
        UdzialProcentowy(this, f->PIT28_PrzychRazem170, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

// The expenses on a payment terminal as incurred, before the 200% rule of the sibling box. It is
// child 0 of the terminal box.
class TPIT28_ppTerminalPlatniczyArt11Ust3a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// One option of the list of taxpayer types. The class has no content, but AddEnum takes an option
// as a type, so every option needs a class of its own. The text is set where the option is added.
class TPodatnZwolnZObowProwadzEwidenSprzedaz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPodatnikInnyNizPowyzej : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// One option of the list of expense types, for art. 26hd ust. 1; the next class stands for ust. 2.
class TWydatkiOkreslWArt26hdUst1Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TWydatkiOkreslWArt26hdUst2Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPIT28_ppTerminalPlatniczyRodzajPodatnika : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // The checks of the base class still run, and the rule for the taxpayer type is added after
    // them. Leaving out the base call would silently drop the general checks of a choice box.
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        // The rule itself is a shared template. TPolitykaPIT28 tells it which form's boxes to use,
        // so this class holds no condition of its own.
        UBlokiRyczaltu::SprawdzRodzajPodatnika<TPolitykaPIT28>(this);
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TPodatnZwolnZObowProwadzEwidenSprzedaz>()->SetCaption(QStringLiteral(
            "Podatnik zwolniony z obowiązku prowadzenia ewidencji sprzedaży na rzecz osób fizycznych "
            "nieprowadzących działalności gospodarczej oraz rolników ryczałtowych przy zastosowaniu kas "
            "rejestrujących, zgodnie z przepisami o podatku od towarów i usług"));
        // The caption says "other than stated above", so this option makes sense just after the
        // exempt taxpayer. Changing the order of the two would turn the text around.
        AddEnum<TPodatnikInnyNizPowyzej>()->SetCaption(QStringLiteral("Podatnik inny niż określony powyżej"));
    }
};

// The kind of expenses, under art. 26hd ust. 1 or ust. 2. It is a separate choice from the
// taxpayer type and has its own check.
class TPIT28_ppTerminalPlatniczyRodzajWydatkow : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        // Uses the rule for expense types, not the one for taxpayer types. Both templates take the
        // same policy, so the name of the function is what separates the two checks.
        UBlokiRyczaltu::SprawdzRodzajWydatkow<TPolitykaPIT28>(this);
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // The options follow the order of the paragraphs in the act, ust. 1 and then ust. 2, and
        // the captions have to match the digits in the class names.
        AddEnum<TWydatkiOkreslWArt26hdUst1Ustawy>()->SetCaption(
            QStringLiteral("Wydatki określone w art. 26hd ust. 1 ustawy o podatku dochodowym"));
        AddEnum<TWydatkiOkreslWArt26hdUst2Ustawy>()->SetCaption(
            QStringLiteral("Wydatki określone w art. 26hd ust. 2 ustawy o podatku dochodowym"));
    }
};

// The amount equal to 200% of the expenses, so by its caption 1 000 of expenses corresponds to 2
// 000. The calculation is in the template, and the alias is there to inherit its constructors.
class TPIT28_ppTerminalPlatniczy200ProcPoniesWydatk : public UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT28> {
public:
    using BazappTerminalPlatniczy200ProcPoniesWydatk = UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT28>;
    using BazappTerminalPlatniczy200ProcPoniesWydatk::TDwiescieProcT;
};

// The terminal deduction takes its behaviour from a shared template but creates its children here,
// because their types belong to this form.
class TPIT28_TerminalPlatniczyArt11Ust3a : public UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT28> {
public:
    using BazaTerminalPlatniczyArt11Ust3a = UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT28>;
    using BazaTerminalPlatniczyArt11Ust3a::TTerminalPlatniczyT;

protected:
    // The four children are fetched by UtworzStawkiArt17 as 0 to 3: the expenses, the taxpayer
    // type, the expense type and the 200% amount. This holds as long as the template's own step,
    // which runs first, creates no children.
    void InitializeChilds() override {
        BazaTerminalPlatniczyArt11Ust3a::InitializeChilds();
        CreateObj<TPIT28_ppTerminalPlatniczyArt11Ust3a>(
            this, QStringLiteral("Poniesione wydatki na nabycie terminala płatniczego oraz poniesione "
                                 "wydatki związane z obsługą transakcji płatniczych przy użyciu terminala "
                                 "płatniczego, o których mowa w art. 11 ust. 3a ustawy"));
        CreateObj<TPIT28_ppTerminalPlatniczyRodzajPodatnika>(this, QStringLiteral("Rodzaj podatnika"));
        CreateObj<TPIT28_ppTerminalPlatniczyRodzajWydatkow>(this, QStringLiteral("Rodzaj wydatków"));
        // Position 3, the last of the four. A new child belongs after it, so that the numbers used
        // by the form stay valid.
        CreateObj<TPIT28_ppTerminalPlatniczy200ProcPoniesWydatk>(
            this, QStringLiteral("Kwota odpowiadająca 200% poniesionych wydatków"));
    }
};

// Working box under the health insurance contribution. By answering true to ZmiennaFormularza it
// differs from the expenses box under the terminal, which keeps the base answer.
class TPIT28_ppSkladkUbezpZdrowotnArt11Ust1a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_SkladkUbezpZdrowotnArt11Ust1a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The contribution is worked out from the box alone, with no form or rate passed. The
        // child is not mentioned in the call, so it is reached through the box or through its own
        // field on the form.
        SkladkaZdrowotna(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The single child, fetched as number 0 at the very end of UtworzStawkiArt17.
        CreateObj<TPIT28_ppSkladkUbezpZdrowotnArt11Ust1a>(this, QString());
    }
};

namespace pit28_tree_adjustments_cpp {

// The boxes by rate of the revenue decreases and increases and of the bases, each in its creation order.
const TWierszKwoty kZmniejszeniaStawek[] = {
    {&TPIT28::PIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9>, "2%"},
    {&TPIT28::PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9>, "3%"},
    {&TPIT28::PIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9>, "5,5%"},
    {&TPIT28::PIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9>, "8,5%"},
    {&TPIT28::PIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9>, "10%"},
    {&TPIT28::PIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9>, "12%"},
    {&TPIT28::PIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9>, "12,5%"},
    {&TPIT28::PIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9>, "14%"},
    {&TPIT28::PIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9>, "15%"},
    {&TPIT28::PIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9,
     NowaKwota<TPIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9>, "17%"},
};
// A row joins a form field, the function that creates the box and the text of the rate. All rows
// have one type, so a row that pairs the 12% field with the 12.5% class still compiles. After an
// edit the three parts have to be compared by eye.
const TWierszKwoty kZwiekszeniaStawek[] = {
    {&TPIT28::PIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8>, "2%"},
    {&TPIT28::PIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8>, "3%"},
    {&TPIT28::PIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8>, "5,5%"},
    {&TPIT28::PIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8>, "8,5%"},
    {&TPIT28::PIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8>, "10%"},
    {&TPIT28::PIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8>, "12%"},
    {&TPIT28::PIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8>, "12,5%"},
    {&TPIT28::PIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8>, "14%"},
    {&TPIT28::PIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8>, "15%"},
    {&TPIT28::PIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8,
     NowaKwota<TPIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8>, "17%"},
};
// Here 17% comes before 15%, unlike in the other tables. Sorting the rows would change the order
// in which the boxes are created, and with it anything that goes by that order.
const TWierszKwoty kPoZmianachStawek[] = {
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz20, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz20>, "2%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz30, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz30>, "3%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz55, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz55>, "5,5%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz85, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz85>, "8,5%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz100, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz100>, "10%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz120, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz120>, "12%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz125, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz125>, "12,5%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz140, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz140>, "14%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz170, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz170>, "17%"},
    {&TPIT28::PIT28_PrzychPoZwiekszIZmniejsz150, NowaKwota<TPIT28_PrzychPoZwiekszIZmniejsz150>, "15%"},
};
// The same ten rates in the same order as the decreases and increases, but for the amounts of
// earlier years.
const TWierszKwoty kNieodliczoneStawek[] = {
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych20,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych20>, "2%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych30,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych30>, "3%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych55,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych55>, "5,5%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych85,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych85>, "8,5%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych100,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych100>, "10%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych120,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych120>, "12%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych125,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych125>, "12,5%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych140,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych140>, "14%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych150,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych150>, "15%"},
    {&TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych170,
     NowaKwota<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych170>, "17%"},
};
// Twelve rows for ten rates, because 8.5% and 12.5% have a Najem and a DGiSP row each. The text is
// the same within such a pair, so the field and the class must be checked to see which row is
// which.
const TWierszKwoty kPodstawyStawek[] = {
    {&TPIT28::PIT28_PodstObliczRyczalt20, NowaKwota<TPIT28_PodstObliczRyczalt20>, "2%"},
    {&TPIT28::PIT28_PodstObliczRyczalt30, NowaKwota<TPIT28_PodstObliczRyczalt30>, "3%"},
    {&TPIT28::PIT28_PodstObliczRyczalt55, NowaKwota<TPIT28_PodstObliczRyczalt55>, "5,5%"},
    {&TPIT28::PIT28_PodstObliczRyczalt85Najem, NowaKwota<TPIT28_PodstObliczRyczalt85Najem>, "8,5%"},
    {&TPIT28::PIT28_PodstObliczRyczalt85DGiSP, NowaKwota<TPIT28_PodstObliczRyczalt85DGiSP>, "8,5%"},
    {&TPIT28::PIT28_PodstObliczRyczalt100, NowaKwota<TPIT28_PodstObliczRyczalt100>, "10%"},
    {&TPIT28::PIT28_PodstObliczRyczalt120, NowaKwota<TPIT28_PodstObliczRyczalt120>, "12%"},
    {&TPIT28::PIT28_PodstObliczRyczalt125Najem, NowaKwota<TPIT28_PodstObliczRyczalt125Najem>, "12,5%"},
    {&TPIT28::PIT28_PodstObliczRyczalt125DGiSP, NowaKwota<TPIT28_PodstObliczRyczalt125DGiSP>, "12,5%"},
    {&TPIT28::PIT28_PodstObliczRyczalt140, NowaKwota<TPIT28_PodstObliczRyczalt140>, "14%"},
    {&TPIT28::PIT28_PodstObliczRyczalt150, NowaKwota<TPIT28_PodstObliczRyczalt150>, "15%"},
    {&TPIT28::PIT28_PodstObliczRyczalt170, NowaKwota<TPIT28_PodstObliczRyczalt170>, "17%"},
};

} // namespace pit28_tree_adjustments_cpp

// Revenue decreases and increases by rate and the bases of the lump sum.
void TPIT28::UtworzKorektyPrzychodow() {
    using namespace pit28_tree_adjustments_cpp;
    // The box goes into its field at once. The routines find other boxes through such fields, as
    // in CzescStawki, which is given this total, so a box created without storing it could not be
    // found by them.
    PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9 = CreateObj<TPIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9>(
        this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających przychody, o których mowa "
                             "odpowiednio w art. 11 ust. 4 pkt 1 i ust. 9 ustawy"));
    // The heading has to stay directly before the table call, since its text with the colon
    // introduces the rates that come next.
    PIT28_WartWierzytZmniejszPrzych = CreateObj<TPIT28_WartWierzytZmniejszPrzych>(
        this,
        QStringLiteral(
            "Wartość wierzytelności i zobowiązań zmniejszających przychody według poszczególnych stawek:"));
    // Creates the ten decreases and stores them through the field pointers of the rows. No lead
    // text is given, as the heading box before them already has it.
    UtworzPola(this, kZmniejszeniaStawek, QString());
    PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9>(
            this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających przychody określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy"));
    // Fetches the child that the parent made in InitializeChilds. It must follow the creation of
    // the parent, because the position is looked up in the parent's children. The form then has a
    // direct field for a box that sits one level down.
    Przypisz(PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9, PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9,
             0);
    PIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9>(
            this, QStringLiteral("Łączna wartość wierzytelności i zobowiązań"));
    // Comes after the total of the decreases and completes their side before the increases begin.
    PIT28_WartNierozliczZmniejszPrzychNaKolejnLata =
        CreateObj<TPIT28_WartNierozliczZmniejszPrzychNaKolejnLata>(
            this, QStringLiteral(
                      "Wartość nierozliczonych wierzytelności i zobowiązań zmniejszających przychody, do "
                      "odliczenia w kolejnych latach podatkowych, na podstawie art. 11 ust. 5 i 9 ustawy"));
    PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody, o których mowa "
                             "odpowiednio w art. 11 ust. 4 pkt 2 i ust. 8 ustawy"));
    // The increases have no heading box, so the lead text is put in front of each rate. The space
    // after the colon belongs to it: the first caption is meant to end in "stawek: 2%".
    UtworzPola(this, kZwiekszeniaStawek,
               QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                              "poszczególnych stawek: "));
    PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody określone przez "
                             "organ podatkowy na podstawie art. 17 ustawy"));
    // Fetches the way of calculation for the increase. The field and the parent must be of the
    // same side, since the decrease has a child at position 0 too.
    Przypisz(PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8, PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8,
             0);
    // The caption is the same as that of the decrease total, so the two totals can be told apart
    // just by their type, field and place on the form.
    PIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8>(
            this, QStringLiteral("Łączna wartość wierzytelności i zobowiązań"));
    // The trailing space of the text separates it from the rate that follows. The order of
    // creation is that of the table, with 17% before 15%.
    UtworzPola(this, kPoZmianachStawek,
               QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności "));
    PIT28_PrzychPoZwiekszIZmniejszArt17 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejszArt17>(
        this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy po "
                             "zwiększeniach i zmniejszeniach"));
    PIT28_LacznPrzychPoZwiekszIZmniejsz = CreateObj<TPIT28_LacznPrzychPoZwiekszIZmniejsz>(
        this, QStringLiteral("Łączne przychody po zwiększeniach i zmniejszeniach"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych = CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych>(
        this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań "
                             "zmniejszających przychody"));
    // The child here is the amount before the limit and not a way of calculation, as it is under
    // the art. 17 boxes.
    Przypisz(PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych, PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 0);
    // The rates get no lead text here. They follow directly after the total of earlier years,
    // which is also their source.
    UtworzPola(this, kNieodliczoneStawek, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17>(
            this,
            QStringLiteral(
                "Odliczenia od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy"));
    // The third child with a way of calculation, this one under the art. 17 deductions. It is
    // again at position 0, as the parent makes no other child.
    Przypisz(PIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17, PIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17,
             0);
    // The bases come last, after all the boxes with adjustments. The Najem and DGiSP rows of a
    // rate are created one after the other.
    UtworzPola(this, kPodstawyStawek, QString());
    PIT28_PodstObliczRyczaltArt17 = CreateObj<TPIT28_PodstObliczRyczaltArt17>(
        this, QStringLiteral(
                  "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy po odliczeniach"));
}

// Rental deductions and the deductions of art. 11 ust. 1a and 3a spread by rate.
void TPIT28::UtworzOdliczeniaArt11Ust1a() {
    // The Najem deduction at 8.5%. Its creation also makes the child with the amount before the
    // limit, which the next call stores.
    PIT28_OdliczenieOd85Najem = CreateObj<TPIT28_OdliczenieOd85Najem>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%"));
    Przypisz(PIT28_OdliczenieOd85NajemBezLimitu, PIT28_OdliczenieOd85Najem, 0);
    PIT28_OdliczenieOd125Najem = CreateObj<TPIT28_OdliczenieOd125Najem>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12,5%"));
    // The child has to be fetched from the 12.5% parent. The 8.5% parent also has a child at
    // position 0, so a wrong parent would not be noticed by the number.
    Przypisz(PIT28_OdliczenieOd125NajemBezLimitu, PIT28_OdliczenieOd125Najem, 0);
    // The total is created before the boxes that spread it by rate, which keeps it ahead of them
    // in the creation order.
    PIT28_OdliczeniaOgolemArt11Ust1aIUst3a = CreateObj<TPIT28_OdliczeniaOgolemArt11Ust1aIUst3a>(
        this, QStringLiteral("Odliczenia wydatków dotyczących zewnętrznego systemu lokalizacyjnego lub "
                             "urządzenia pokładowego (tzw. ulga e-Toll)"));
    // The denominator comes first and the nine shares after it. The shares read it through its
    // field when they calculate, so the field has to be set before then.
    PIT28_OgolKwPrzychDG = CreateObj<TPIT28_OgolKwPrzychDG>(this, QString());
    // The nine shares are created one by one and not from a table. The captions differ in the rate
    // alone, so a copied statement has to be changed in three places: the field, the type and the
    // text.
    PIT28_UdzialProcentowyPrzychRazem30DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem30DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 3% stawką "
                  "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem55DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem55DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 5,5% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    // The caption speaks of business revenue, which fits the calculation: the class takes the
    // DGiSP total at 8.5% and leaves Najem out.
    PIT28_UdzialProcentowyPrzychRazem85DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem85DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 8,5% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem100DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem100DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 10% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem120DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem120DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem125DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem125DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12,5% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem140DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem140DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 14% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem150DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem150DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 15% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem170DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem170DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 17% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    // From here the rates come in pairs of statements: the deduction is created, then its child
    // with the amount before the limit is stored. The shares created above are complete by this
    // point.
    PIT28_OdliczenieArt11Ust1aIUst3aOd30 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 3%"));
    // In each pair the field and the parent must name the same rate. All nine parents have their
    // child at position 0, so the number gives no protection against a mixed pair.
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd30, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd55 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 5,5%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd55, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd85 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd85, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd100 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 10%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd100, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd120 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd120, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd125 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12,5%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd125, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd140 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 14%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd140, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd150 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 15%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd150, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd170 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 17%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd170, 0);
    // When this statement is done, all 27 children have to exist, because the calls below just
    // look them up by number and create nothing.
    PIT28_OdliczenieArt11Ust1aIUst3aOdArt17 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOdArt17>(
        this, QStringLiteral("Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy "
                             "na podstawie art. 17 ustawy"));
    // The shares are numbers 0 to 8. The numbers repeat the order of the CreateObj calls in the
    // parent's InitializeChilds, so a change there has to be made here as well.
    Przypisz(PIT28_UdzialProcentowyPrzychRazem30Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 0);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem55Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 1);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem85Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 2);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem100Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 3);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem120Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 4);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem125Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 5);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem140Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 6);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem150Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 7);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem170Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 8);
    // The amounts before the limit start at 9, right after the nine shares.
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 9);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 10);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 11);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             12);
    // At 12% the place of the rate is 4, as in the share fetched with 4 above, so the number here
    // is 9 + 4 = 13.
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             13);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             14);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             15);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             16);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             17);
    // The amounts after the limit start at 18. They were created without caption text, so a wrong
    // number would be hard to notice on the form.
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd30Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 18);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd55Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 19);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd85Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 20);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd100Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 21);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd120Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 22);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd125Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 23);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd140Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 24);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd150Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 25);
    // The last number is 26, as three groups of nine make 27 children counted from 0. A further
    // rate would add one child to each group and move the starts of the second and third group.
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd170Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 26);
}

namespace pit28_tree_adjustments_cpp {

// The boxes of one role of the art. 17 rates, rate by rate.
template <class T> void UtworzRoleArt17(TPIT28* f, PKwotaPIT28 TStawka17::*pRola) {
    // There are two steps of member pointers. The argument pRola picks an entry of the line, such
    // as Zwiekszenie, and that entry is itself a pointer to a field of TPIT28. The box is stored
    // in the field it names. Since T is fixed for the call, all the lines of a role get the same
    // class, and a whole role is created before the next one begins.
    for (const TStawka17& a : kStawki17)
        f->*(a.*pRola) = TFormNode::CreateObj<T>(f, QString());
}

// The shares of the rates of the business in the revenue of the business and the produce (the 2 % share, of
// the produce, is made on its own before them).
const TWierszUdzialu kUdzialySPRZiDG[] = {
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem30SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem30SPRZiDG>, "3%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem55SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem55SPRZiDG>, "5,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem85SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem85SPRZiDG>, "8,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem100SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem100SPRZiDG>, "10%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem120SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem120SPRZiDG>, "12%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem125SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem125SPRZiDG>, "12,5%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem140SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem140SPRZiDG>, "14%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem150SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem150SPRZiDG>, "15%"},
    {&TPIT28::PIT28_UdzialProcentowyPrzychRazem170SPRZiDG,
     NowyProcent<TPIT28_UdzialProcentowyPrzychRazem170SPRZiDG>, "17%"},
};

} // namespace pit28_tree_adjustments_cpp

// The revenue determined under art. 17 line by line through to its lump sums.
void TPIT28::UtworzStawkiArt17() {
    using namespace pit28_tree_adjustments_cpp;
    // The share of a line gets the revenue box of that line where other boxes get a caption. The
    // pointer is read from the form right here, so the art. 17 revenue boxes must already be
    // created when this method runs.
    for (const TStawka17& a : kStawki17)
        this->*a.UdzialSPRZiDG =
            CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, this->*a.Przychod);
    // The class and the entry are given separately, and the compiler does not link them: the
    // entries passed to this function all have one type. The pair must be matched by name, here
    // the increase class with Zwiekszenie.
    UtworzRoleArt17<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, &TStawka17::Zwiekszenie);
    UtworzRoleArt17<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, &TStawka17::Zmniejszenie);
    UtworzRoleArt17<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, &TStawka17::Nieodliczone);
    UtworzRoleArt17<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, &TStawka17::PoZmianach);
    // After the four adjustments come the base and then three lump-sum amounts, the order in which
    // a line is worked through from revenue to tax.
    UtworzRoleArt17<TPIT28_PodstObliczRyczaltnArt17>(this, &TStawka17::Podstawa);
    UtworzRoleArt17<TPIT28_RyczaltnArt17>(this, &TStawka17::Ryczalt);
    UtworzRoleArt17<TPIT28_RyczaltPrzychodnArt17>(this, &TStawka17::RyczaltPrzychod);
    UtworzRoleArt17<TPIT28_RyczaltKarnynArt17>(this, &TStawka17::RyczaltKarny);
    // The lists take their place between the art. 17 boxes and the account currency. Moving the
    // call would change the creation order of everything around it.
    UtworzListy();
    PIT28_WalutaProwadzonRachun = CreateObj<TPIT28_WalutaProwadzonRachun>(
        this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
    // The denominator of the shares created next. The shares of the art. 17 lines were already
    // made at the top of this method, so they can rely on this field at calculation time but not
    // when they are created.
    PIT28_OgolKwPrzychSPRZiDG = CreateObj<TPIT28_OgolKwPrzychSPRZiDG>(this, QString());
    // The 2% share is made apart from the table because its caption is different: it speaks of the
    // sale of processed plant and animal produce, while the table's text speaks of the business.
    PIT28_UdzialProcentowyPrzychRazem20SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem20SPRZiDG>(
        this,
        QStringLiteral(
            "Udział kwoty przychodu ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych "
            "opodatkowanego według 2% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
            "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    // The rate stands in the middle of the sentence, so two texts are given, one for each side of
    // it. The space at the end of the first and at the start of the second keep the rate apart, as
    // in "według 3% stawki".
    UtworzPola(
        this, kUdzialySPRZiDG,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według "),
        QStringLiteral(" stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_TerminalPlatniczyArt11Ust3a = CreateObj<TPIT28_TerminalPlatniczyArt11Ust3a>(this, QString());
    // The four numbers match the order in TPIT28_TerminalPlatniczyArt11Ust3a::InitializeChilds.
    // The fields belong to boxes of different kinds, two amounts and two choices, so a shifted
    // number would put a choice where an amount is expected.
    Przypisz(PIT28_ppTerminalPlatniczyArt11Ust3a, PIT28_TerminalPlatniczyArt11Ust3a, 0);
    Przypisz(PIT28_ppTerminalPlatniczyRodzajPodatnika, PIT28_TerminalPlatniczyArt11Ust3a, 1);
    Przypisz(PIT28_ppTerminalPlatniczyRodzajWydatkow, PIT28_TerminalPlatniczyArt11Ust3a, 2);
    // Number 3 is the 200% amount, which is calculated by its own class and not entered as a plain
    // child of the terminal box.
    Przypisz(PIT28_ppTerminalPlatniczy200ProcPoniesWydatk, PIT28_TerminalPlatniczyArt11Ust3a, 3);
    PIT28_SkladkUbezpZdrowotnArt11Ust1a = CreateObj<TPIT28_SkladkUbezpZdrowotnArt11Ust1a>(this, QString());
    // Stores the working box of the contribution. It has to come after the parent is created, and
    // it is the last step of the method.
    Przypisz(PIT28_ppSkladkUbezpZdrowotnArt11Ust1a, PIT28_SkladkUbezpZdrowotnArt11Ust1a, 0);
}

} // namespace Ex2022::uPIT28
