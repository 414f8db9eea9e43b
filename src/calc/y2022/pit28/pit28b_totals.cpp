// PIT-28/B: the taxpayer's totals of the revenue from partnerships by rate.

#include "calc/y2022/pit28/pit28b.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"

namespace Ex2022::uPIT28B {

using Ex2022::uPIT28::Kid;

namespace pit28b_cpp {
// Builds and fills the boxes that total one person's partnership revenue from the PIT-28/B
// annexes, split by tax rate. Each leaf box derives from its own class name the type of annex
// field it collects and asks the surrounding TPIT28B to sum that type into it. Each rate box
// passes itself and its number of leaves to SumaCzesci. The node at the end creates the eighteen
// rate boxes, keeps them in two arrays indexed by rate and lists their leaves in FListaPol. Its
// error check walks that list, so InitializeChilds has to run before DoCheckErrors.
void SumaCzesci(TPFKwotowe* pBox, int n);
} // namespace pit28b_cpp
using namespace pit28b_cpp;

// A part of the person's totals: the same taxpayer part summed over the person's annexes.
class TPIT28B_CzescRazem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Runs the base calculation, then has the enclosing TPIT28B sum into this box the fields of
    // the type that Klasa() names. The leaf classes below add nothing but their names, so this one
    // override serves them all.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Without a TPIT28B context nothing is summed and the box keeps what the base calculation
        // left in it. The type name is worked out on the first pass that has a context and is read
        // from FKlasa after that.
        if (auto* a = GetContextClass<TPIT28B>()) a->SumFieldType(this, FKlasa.isEmpty() ? Klasa() : FKlasa);
    }

private:
    // Turns the leaf's class name into the name of the field type to sum:
    // TPIT28B_pp1RazemPrzychPodatnika30Polska becomes TPIT28B_pp1PrzychPodatnika30Polska. The
    // result is stored in FKlasa as well as returned, so the caller needs no second step.
    QString Klasa() {
        FKlasa = ClassName();
        // QString::remove edits the string in place, is case-sensitive by default and takes out
        // every occurrence, so a leaf name must contain Razem only where the field type name has
        // nothing.
        FKlasa.remove(QStringLiteral("Razem"));
        return FKlasa;
    }
    // Cache of the derived type name. Empty means it has not been derived yet; nothing here resets
    // it, which is enough because an object's class name does not change.
    QString FKlasa;
};

// Leaf for 3% revenue from Poland not covered by the exemption. The class name is functional: it
// has to be the field type's name with Razem inserted, so renaming the class changes what gets
// summed.
class TPIT28B_pp1RazemPrzychPodatnika30Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Needs to be a class of its own, although its body is the same as the one above, because the key
// comes from the name: here TPIT28B_pp1PrzychPodatnika30Zagranica, revenue from abroad.
class TPIT28B_pp1RazemPrzychPodatnika30Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// In these names pp1 stands for revenue not covered by the exemption of art. 21 sec. 6-13 and pp2
// for revenue covered by it, as the captions in the rate boxes show.
class TPIT28B_pp2RazemPrzychPodatnika30Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Sums TPIT28B_pp2PrzychPodatnika30Zagranica, the last of the four leaves of the 3% box.
class TPIT28B_pp2RazemPrzychPodatnika30Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Box for the 3% rate over its four leaves. The number in the class name is the rate in tenths of
// a percent: 30 is 3%, 55 is 5.5%, 125 is 12.5%.
class TPIT28B_RazemPrzychPodatnika30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The 4 equals the number of leaves that InitializeChilds creates below. Adding or
        // removing a leaf means changing both places.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The order of creation matters. FListaPol takes children 0 and 1 of each rate box in one
        // pass and 2 and 3 in the next, so both pp1 leaves come before the pp2 leaves, and Poland
        // before abroad.
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika30Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 3% "
                                 "NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika30Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "3% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika30Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 3% "
                                 "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika30Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "3% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Revenue determined by the tax authority under art. 17 has no pp1/pp2 split, so each rate has
// just two such leaves. This one sums TPIT28B_ppPrzychPodatnika30art17Polska.
class TPIT28B_ppRazemPrzychPodatnika30art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// The art17 part of the name stays in the key, which keeps these amounts apart from the ordinary
// 3% revenue from abroad.
class TPIT28B_ppRazemPrzychPodatnika30art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Separate from TPIT28B_RazemPrzychPodatnika30: the art. 17 revenue is not among that box's four
// leaves, so neither box contains the other.
class TPIT28B_RazemPrzychPodatnika30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Only 2 here, for the Polish and the foreign leaf; the art. 17 boxes have no exempt pair.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Poland has to be child 0 and abroad child 1, since FListaPol picks them by these
        // indexes.
        CreateObj<TPIT28B_ppRazemPrzychPodatnika30art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 3%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika30art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 3%"));
    }
};

// The 5.5% leaves follow the 3% pattern. With rate slot 1, the two pp1 leaves land at positions 2
// and 3 of FListaPol, counted from 0.
class TPIT28B_pp1RazemPrzychPodatnika55Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika55Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// The exempt pair is listed only after the pp1 leaves of all nine rates, so for 5.5% it stands at
// positions 20 and 21, not next to the pp1 pair.
class TPIT28B_pp2RazemPrzychPodatnika55Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika55Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[1]. A box holds one rate only; nothing in this class adds amounts across rates.
class TPIT28B_RazemPrzychPodatnika55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Must match the four CreateObj calls below, two for pp1 and two for pp2.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The template argument decides what is summed, while the caption is only text passed
        // along. Swapping two classes here would put amounts under the wrong caption without any
        // compile error.
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika55Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką "
                                 "5,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika55Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "5,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika55Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką "
                                 "5,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika55Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "5,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika55art17Polska; with its foreign twin it takes positions 38 and 39
// of FListaPol.
class TPIT28B_ppRazemPrzychPodatnika55art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika55art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[1], the same index that the ordinary 5.5% box has in Razem.
class TPIT28B_RazemPrzychPodatnika55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika55art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 5,5%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika55art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 5,5%"));
    }
};

// First of the 8.5% leaves; its key is TPIT28B_pp1PrzychPodatnika85Polska. The digits must agree
// with the rate in the field type's name, because they are part of the key.
class TPIT28B_pp1RazemPrzychPodatnika85Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika85Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Differs from the pp1 leaf for Poland by one character of the name, and that character alone
// separates exempt from non-exempt revenue in the sum.
class TPIT28B_pp2RazemPrzychPodatnika85Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika85Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[2]. Its leaves stand at positions 4, 5, 22 and 23 of FListaPol.
class TPIT28B_RazemPrzychPodatnika85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Counts direct children of this box, so the art. 17 leaves, which hang under another box,
        // are not part of the 4.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Same child order as in the other rate boxes: the shared loop that fills FListaPol
        // applies one set of indexes to all of them.
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika85Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką "
                                 "8,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika85Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "8,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika85Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką "
                                 "8,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika85Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "8,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika85art17Polska. The prefix is plain pp, without 1 or 2, because the
// exemption split does not apply.
class TPIT28B_ppRazemPrzychPodatnika85art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika85art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[2], with its leaves at positions 40 and 41 of FListaPol.
class TPIT28B_RazemPrzychPodatnika85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika85art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 8,5%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika85art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 8,5%"));
    }
};

// For 10% the name carries three digits, 100, as the rate is written in tenths. The key is
// TPIT28B_pp1PrzychPodatnika100Polska.
class TPIT28B_pp1RazemPrzychPodatnika100Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika100Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Exempt 10% revenue from Poland, at position 24 of FListaPol: 18 pp1 leaves come first, then two
// pp2 leaves for each of the three lower rates.
class TPIT28B_pp2RazemPrzychPodatnika100Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika100Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[3]; the rates below it, 3%, 5.5% and 8.5%, take slots 0 to 2.
class TPIT28B_RazemPrzychPodatnika100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A fifth leaf would need more than a new count here, because FListaPol takes exactly
        // children 0 to 3 and would leave it out of the error check.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika100Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 10% "
                                 "NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika100Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "10% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika100Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 10% "
                                 "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika100Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "10% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika100art17Polska, at position 42 of FListaPol: 36 ordinary leaves,
// then two for each of the three lower rates.
class TPIT28B_ppRazemPrzychPodatnika100art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika100art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[3]. Its two leaves are what the last loop over Razem17 collects for 10%.
class TPIT28B_RazemPrzychPodatnika100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika100art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 10%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika100art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 10%"));
    }
};

// First of the 12% leaves. 120 and 125 are different rates, 12% and 12.5%, so the last digit must
// not be lost when these classes are copied or edited.
class TPIT28B_pp1RazemPrzychPodatnika120Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika120Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Sums TPIT28B_pp2PrzychPodatnika120Polska, the 12% revenue from Poland covered by the exemption.
class TPIT28B_pp2RazemPrzychPodatnika120Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika120Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[4], between 10% and 12.5%, although the owning node creates it after the 17% box.
class TPIT28B_RazemPrzychPodatnika120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Covers both the exempt and the non-exempt leaves, so the 12% box is a total of all
        // ordinary revenue at this rate.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika120Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 12% "
                                 "NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika120Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "12% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika120Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 12% "
                                 "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika120Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "12% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika120art17Polska; this leaf and the next take positions 44 and 45 of
// FListaPol.
class TPIT28B_ppRazemPrzychPodatnika120art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika120art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[4], matching slot 4 of Razem.
class TPIT28B_RazemPrzychPodatnika120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika120art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 12%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika120art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 12%"));
    }
};

// First of the 12.5% leaves; the key is TPIT28B_pp1PrzychPodatnika125Polska, where 125 means 12.5%
// and not 125%.
class TPIT28B_pp1RazemPrzychPodatnika125Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika125Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Exempt 12.5% revenue from Poland. This leaf and the next stand at positions 28 and 29 of
// FListaPol, the pp1 pair at 10 and 11.
class TPIT28B_pp2RazemPrzychPodatnika125Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika125Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[5], after 12% and before 14%.
class TPIT28B_RazemPrzychPodatnika125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The leaves are created here and not stored in members; later code reaches them as
        // children of this box through Kid.
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika125Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką "
                                 "12,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika125Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "12,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika125Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką "
                                 "12,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika125Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "12,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika125art17Polska, that is, only amounts determined under art. 17 at
// 12.5%.
class TPIT28B_ppRazemPrzychPodatnika125art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika125art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[5], with its leaves at positions 46 and 47 of FListaPol.
class TPIT28B_RazemPrzychPodatnika125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika125art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 12,5%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika125art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 12,5%"));
    }
};

// First of the 14% leaves; sums TPIT28B_pp1PrzychPodatnika140Polska.
class TPIT28B_pp1RazemPrzychPodatnika140Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika140Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Exempt 14% revenue from Poland, created as child 2 and therefore picked up in the second pass
// over Razem.
class TPIT28B_pp2RazemPrzychPodatnika140Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika140Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[6]. Its leaves take positions 12, 13, 30 and 31 of FListaPol.
class TPIT28B_RazemPrzychPodatnika140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika140Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 14% "
                                 "NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika140Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "14% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika140Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 14% "
                                 "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika140Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "14% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika140art17Polska, apart from the 14% revenue that the four leaves
// above collect.
class TPIT28B_ppRazemPrzychPodatnika140art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika140art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[6], with its leaves at positions 48 and 49 of FListaPol.
class TPIT28B_RazemPrzychPodatnika140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika140art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 14%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika140art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 14%"));
    }
};

// First of the 15% leaves; sums TPIT28B_pp1PrzychPodatnika150Polska.
class TPIT28B_pp1RazemPrzychPodatnika150Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika150Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Exempt 15% revenue from Poland, at position 32 of FListaPol, 18 places after its pp1 counterpart
// at 14.
class TPIT28B_pp2RazemPrzychPodatnika150Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika150Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[7], though the owning node creates it after the art. 17 box for the same rate.
class TPIT28B_RazemPrzychPodatnika150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika150Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 15% "
                                 "NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika150Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "15% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika150Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 15% "
                                 "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika150Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "15% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika150art17Polska; this leaf and the next take positions 50 and 51 of
// FListaPol.
class TPIT28B_ppRazemPrzychPodatnika150art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika150art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[7], the same index as the ordinary 15% box.
class TPIT28B_RazemPrzychPodatnika150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika150art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 15%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika150art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 15%"));
    }
};

// First of the 17% leaves; sums TPIT28B_pp1PrzychPodatnika170Polska.
class TPIT28B_pp1RazemPrzychPodatnika170Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp1RazemPrzychPodatnika170Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Exempt 17% revenue from Poland. With the next leaf it closes the pp2 block of FListaPol at
// positions 34 and 35.
class TPIT28B_pp2RazemPrzychPodatnika170Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_pp2RazemPrzychPodatnika170Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem[8], the last slot, as 17% is the highest of the nine rates.
class TPIT28B_RazemPrzychPodatnika170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika170Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 17% "
                                 "NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1RazemPrzychPodatnika170Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "17% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika170Polska>(
            this, QStringLiteral("Razem przychody z Polski przypadające na podatnika opodatkowane stawką 17% "
                                 "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2RazemPrzychPodatnika170Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką "
                                 "17% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Sums TPIT28B_ppPrzychPodatnika170art17Polska; its foreign twin is the very last entry of
// FListaPol, at position 53.
class TPIT28B_ppRazemPrzychPodatnika170art17Polska : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

class TPIT28B_ppRazemPrzychPodatnika170art17Zagranica : public TPIT28B_CzescRazem {
public:
    using TPIT28B_CzescRazem::TPIT28B_CzescRazem;
};

// Kept in Razem17[8], so the loop over Razem17 reaches it last.
class TPIT28B_RazemPrzychPodatnika170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppRazemPrzychPodatnika170art17Polska>(
            this, QStringLiteral("Razem przychody spółki z Polski przypadające na podatnika określone przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 17%"));
        CreateObj<TPIT28B_ppRazemPrzychPodatnika170art17Zagranica>(
            this, QStringLiteral("Razem przychody spółki z zagranicy przypadające na podatnika określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy ze stawką 17%"));
    }
};

// ---------------------------------------------------------------- totals

void TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki::InitializeChilds() {
    TFormNode::InitializeChilds();
    // The array index stands for the rate, in rising order: 0 is 3%, 1 is 5.5%, 2 is 8.5%, 3 is
    // 10%, 4 is 12%, 5 is 12.5%, 6 is 14%, 7 is 15% and 8 is 17%. The boxes are not created in
    // that order, so keep the explicit indexes.
    Razem[0] = CreateObj<TPIT28B_RazemPrzychPodatnika30>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 3%"));
    Razem[1] = CreateObj<TPIT28B_RazemPrzychPodatnika55>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 5,5%"));
    Razem[2] = CreateObj<TPIT28B_RazemPrzychPodatnika85>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 8,5%"));
    Razem[3] = CreateObj<TPIT28B_RazemPrzychPodatnika100>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 10%"));
    // Slot 8 is filled fifth. FListaPol follows the slots, so this box still comes last among the
    // rates there.
    Razem[8] = CreateObj<TPIT28B_RazemPrzychPodatnika170>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 17%"));
    Razem[5] = CreateObj<TPIT28B_RazemPrzychPodatnika125>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 12,5%"));
    // Razem17 uses the same index for the same rate as Razem, which lets both be read side by
    // side.
    Razem17[0] = CreateObj<TPIT28B_RazemPrzychPodatnika30art17>(
        this, QStringLiteral("Razem przychody przypadające na podatnika określone na podstawie art. 17 "
                             "ustawy według stawki: 3%"));
    Razem17[1] = CreateObj<TPIT28B_RazemPrzychPodatnika55art17>(
        this, QStringLiteral("Razem przychody przypadające na podatnika określone na podstawie art. 17 "
                             "ustawy według stawki: 5,5%"));
    Razem17[2] = CreateObj<TPIT28B_RazemPrzychPodatnika85art17>(
        this, QStringLiteral("Razem przychody przypadające na podatnika określone na podstawie art. 17 "
                             "ustawy według stawki: 8,5%"));
    Razem17[3] = CreateObj<TPIT28B_RazemPrzychPodatnika100art17>(
        this, QStringLiteral("Razem przychody przypadające na podatnika określone na podstawie art. 17 "
                             "ustawy według stawki: 10%"));
    Razem17[8] = CreateObj<TPIT28B_RazemPrzychPodatnika170art17>(
        this, QStringLiteral("Razem przychody przypadające na podatnika określone na podstawie art. 17 "
                             "ustawy według stawki: 17%"));
    Razem17[5] = CreateObj<TPIT28B_RazemPrzychPodatnika125art17>(
        this, QStringLiteral("Razem przychody przypadające na podatnika określone na podstawie art. 17 "
                             "ustawy według stawki: 12,5%"));
    Razem17[7] = CreateObj<TPIT28B_RazemPrzychPodatnika150art17>(this, QStringLiteral("według stawki: 15%"));
    Razem[7] = CreateObj<TPIT28B_RazemPrzychPodatnika150>(
        this, QStringLiteral("Razem przychody przypadające na podatnika opodatkowane według stawki: 15%"));
    // These last four calls fill slots 4 and 6 of both arrays, for 12% and 14%. Until they have
    // run the arrays have gaps, so the copies and loops below must stay after them.
    Razem[4] = CreateObj<TPIT28B_RazemPrzychPodatnika120>(this, QString());
    Razem[6] = CreateObj<TPIT28B_RazemPrzychPodatnika140>(this, QString());
    Razem17[4] = CreateObj<TPIT28B_RazemPrzychPodatnika120art17>(this, QString());
    Razem17[6] = CreateObj<TPIT28B_RazemPrzychPodatnika140art17>(this, QString());
    // The named members refer to the same boxes as the array slots and create nothing new. A box
    // assigned to another slot later would leave its named member pointing at the old one.
    PIT28B_RazemPrzychPodatnika30 = Razem[0];
    PIT28B_RazemPrzychPodatnika55 = Razem[1];
    PIT28B_RazemPrzychPodatnika85 = Razem[2];
    PIT28B_RazemPrzychPodatnika100 = Razem[3];
    PIT28B_RazemPrzychPodatnika120 = Razem[4];
    PIT28B_RazemPrzychPodatnika125 = Razem[5];
    PIT28B_RazemPrzychPodatnika140 = Razem[6];
    PIT28B_RazemPrzychPodatnika150 = Razem[7];
    PIT28B_RazemPrzychPodatnika170 = Razem[8];
    // Same pairing for the art. 17 boxes; the rate in each member name must agree with the slot
    // order given above.
    PIT28B_RazemPrzychPodatnika30art17 = Razem17[0];
    PIT28B_RazemPrzychPodatnika55art17 = Razem17[1];
    PIT28B_RazemPrzychPodatnika85art17 = Razem17[2];
    PIT28B_RazemPrzychPodatnika100art17 = Razem17[3];
    PIT28B_RazemPrzychPodatnika120art17 = Razem17[4];
    PIT28B_RazemPrzychPodatnika125art17 = Razem17[5];
    PIT28B_RazemPrzychPodatnika140art17 = Razem17[6];
    PIT28B_RazemPrzychPodatnika150art17 = Razem17[7];
    PIT28B_RazemPrzychPodatnika170art17 = Razem17[8];
    // Emptied first so that a repeated initialisation does not leave leaves of an earlier run in
    // the list.
    FListaPol.clear();
    // Two passes over the nine rates: j = 0 adds the pp1 leaves for Poland and abroad, j = 2 the
    // pp2 leaves. That gives 18 entries at positions 0 to 17 and 18 more at 18 to 35. The order
    // decides which box the error check reports first.
    for (int j : {0, 2})
        for (TPFKwotowe* p : Razem)
            FListaPol << Kid(p, j) << Kid(p, j + 1);
    // The art. 17 boxes have only children 0 and 1, so one pass is enough. It adds 18 entries, 54
    // in the whole list.
    for (TPFKwotowe* p : Razem17)
        FListaPol << Kid(p, 0) << Kid(p, 1);
}

// Reports totals entered on an annex that is not the person's first one. The check relies on
// FListaPol and changes no amounts.
void TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    auto* a = GetContextClass<TPIT28B>();
    // With no TPIT28B context there is nothing to judge by, and on the person's first annex filled
    // totals are expected, so both cases end without an error.
    if (!a || a->PierwszyOsoby()) return;
    // Stops at the first filled leaf in list order. If 5.5% pp1 Poland (position 2) and 3% pp2
    // Poland (position 18) are both filled, only the 5.5% one is reported.
    for (TPFKwotowe* p : FListaPol)
        if (NiePuste(p)) {
            // The error is attached to the filled box itself, at the low level, and the box's own
            // field number is passed for the %s in the message.
            p->AddErr(errLow, Komunikat(QStringLiteral("Poz. %s wypełnia się tylko na pierwszym PIT-28/B.")),
                      {p->NumerPola()});
            // One message per annex is enough, since it states the rule for the totals; without
            // this return up to 54 boxes could repeat it.
            return;
        }
}

} // namespace Ex2022::uPIT28B
