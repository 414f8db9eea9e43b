// PIT-28/B: the section of one partnership (its data, the taxpayer's share and the revenue by rate).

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
// The first n parts of a box, added.
void SumaCzesci(TPFKwotowe* pBox, int n) {
    // Stays unset until some part yields an amount, which keeps a blank box apart from one that
    // adds up to 0.00. Parts of 100.00, blank, 0.00 and 25.50 give 125.50; four blank parts leave
    // the box blank.
    std::optional<Currency> s;
    // Parts are counted from the first child in creation order, so the amounts of a box have to be
    // created before anything else in it. A taxpayer box has a flag behind its amounts, and its
    // caller passes 4 or 2 to stop short of that flag.
    for (int i = 0; i < n; ++i)
        if (auto v = KwotaWlaczonegoNiePustego(Kid(pBox, i))) s = s.value_or(Currency()) + *v;
    UstawLubOproznij(pBox, s);
}
} // namespace pit28b_cpp

using namespace pit28b_cpp;

// Has no check of its own: whether a missing name matters depends on the rest of the section, so
// the section's DoCheckErrors decides it.
class TPIT28B_NazwaSpolki : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// The number is checked by the section and not here, since an empty one is reported only when
// other boxes of the section are filled.
class TPIT28B_NIPSP : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};

// The share keeps every typed decimal: the computation uses it unrounded.
class TPIT28B_Udzial : public TPFDouble {
public:
    using TPFDouble::TPFDouble;
    // The fine step matters for fractions. A third entered as 33.333333333 turns 1,000,000.00 into
    // 333,333.33, while 33.33 would give 333,300.00.
    double Digit() override { return 1e-9; }
    void DoCheckErrors() override;
};

// The sum of the partnership's rate boxes. PIT28B_PrzychPodatnika reads it; the taxpayer parts by
// rate do not, they go to the single partnership parts.
class TPIT28B_PrzychSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
};

// Depends on PIT28B_PrzychSP and PIT28B_Udzial alone. The taxpayer boxes by rate and their ignore
// flags do not enter into it.
class TPIT28B_PrzychPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
};

// A taxpayer part: the share of the matching partnership part, or typed when its rate ignores the share.
class TPIT28B_CzescPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // One calculation serves all 54 taxpayer parts of a section, which are nine rates with four
    // ordinary and two Art. 17 parts each. A concrete class adds just the answer to which
    // partnership part it mirrors.
    void DoCalculate() override;
    // Has to name the part of the same rate, origin and exemption. An index that points at a
    // neighbour still yields a plausible amount, so nothing in the calculation would reveal the
    // mix-up. The lookup happens at each call, and so no pointer has to be wired while the section
    // is still creating its boxes.
    virtual TPFKwotowe* CzescSpolki() = 0;

protected:
    // An annex has two sections, and the context lookup keeps a part within the partnership it
    // sits in. The result is null for a box placed outside a section, which the callers test.
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* Sekcja() const {
        return GetContextClass<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>();
    }
};

// Child 0 of the 3% box. Besides being summed and shared out, it is the box on which the section
// puts its warning when partnership data is filled in but no revenue by rate is.
class TPIT28B_pp1Przych30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 1 of the 3% box, the foreign counterpart of child 0. Both lie outside the exemption and
// stay allowed on a PIT-28S.
class TPIT28B_pp1Przych30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 2 opens the exempt pair. Its amount still counts in the 3% box, so the box shows revenue
// before the exemption is taken into account.
class TPIT28B_pp2Przych30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 3 closes the exempt pair. The annex picks out children 2 and 3 by number for its PIT-28S
// check, so an exempt part has to stay in one of these two places.
class TPIT28B_pp2Przych30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// A box with four typed parts and a computed sum. Rate boxes of the partnership have no ignore
// flag, because the share is applied only on the taxpayer's side.
class TPIT28B_Przych30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Written after the base calculation, so the sum of the parts is what remains in the box.
        // Parts of 500.00, 200.00, 300.00 and a blank give 1,000.00.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Creation order fixes the child numbers used by SumaCzesci, by the CzescSpolki methods
        // and by the annex: 0 Poland, 1 abroad, then 2 and 3 for the same pair under the
        // exemption. A change here has to be made in those places too.
        CreateObj<TPIT28B_pp1Przych30Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 3% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych30Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 3% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych30Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 3% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych30Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 3% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Child 0 of the Art. 17 box at 3%. Such a box holds revenue set by the tax office and has no
// exempt pair, so its parts number two instead of four.
class TPIT28B_ppPrzych30art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 1 of the Art. 17 box at 3%, mirrored by the foreign Art. 17 part on the taxpayer's side.
class TPIT28B_ppPrzych30art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Kept apart from the ordinary 3% box all the way through: it has its own array, Przych17, and its
// own taxpayer box. The two meet only in PIT28B_PrzychSP, which adds both.
class TPIT28B_Przych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The limit is 2 since there is no exempt pair to add. Poland 400.00 with a blank foreign
        // part gives 400.00.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych30art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 3%"));
        CreateObj<TPIT28B_ppPrzych30art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 3%"));
    }
};

// The annex indexes taxpayer parts by class name to build the person's totals, so every part needs
// a type of its own, even though only the child number below differs. Merging two of them would
// merge their totals.
class TPIT28B_pp1PrzychPodatnika30Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 0 is the 3% rate in kTokeny and child 0 its Polish part outside the exemption. With a
    // share of 25 and 1,200.00 in that part the result is 300.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[0], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika30Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1, the foreign part. When it is blank the taxpayer's part is emptied and not set to
    // 0.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[0], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika30Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 2, so exempt revenue is shared out separately and stays exempt on the taxpayer's side.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[0], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika30Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 3, the last amount before the place where the taxpayer box keeps its flag.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[0], 3) : nullptr; }
};

// While set, the four 3% parts are no longer computed from the share and take typed amounts. It
// covers this one box; the other rates, and Art. 17 at 3%, have flags of their own.
class TPIT28B_ppIgnorujUdzialProcent30 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// Adds the taxpayer's parts and does not apply the share again, so each part is rounded before the
// sum is made.
class TPIT28B_PrzychPodatnika30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Child 4 is the flag, and the limit of 4 leaves it out of the sum.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The order repeats that of TPIT28B_Przych30, so equal child numbers on the two sides mean
        // the same kind of revenue.
        CreateObj<TPIT28B_pp1PrzychPodatnika30Polska>(
            this,
            QStringLiteral(
                "Przychód z Polski przypadający na podatnika opodatkowany stawką 3% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika30Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 3% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika30Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 3% OBJĘTY "
                                 "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika30Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 3% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // Has to be the last child: TPIT28B_CzescPodatnika looks for the flag at the end of its
        // parent's children. If an amount were created after it, the flag would not be found and
        // the share would be applied regardless.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent30>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Reads from Przych17, the Art. 17 array, where the ordinary 3% parts read from Przych. Both use
// index 0.
class TPIT28B_ppPrzychPodatnika30art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[0], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika30art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1 of the Art. 17 box. A share of 25 turns 80.00 into 20.00, by the same formula as for
    // ordinary revenue.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[0], 1) : nullptr; }
};

// Lets the Art. 17 revenue at 3% be typed while the ordinary 3% revenue still follows the share,
// or the other way round.
class TPIT28B_ppIgnorujUdzialProcent30art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Two amounts come before the flag here, so the flag is child 2 and falls outside the sum.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika30art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 3%"));
        CreateObj<TPIT28B_ppPrzychPodatnika30art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 3%"));
        // Last again, behind two amounts instead of four. The parts find it by counting back from
        // the end, which is why one lookup fits both box sizes.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent30art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 5.5% box, read by TPIT28B_pp1PrzychPodatnika55Polska.
class TPIT28B_pp1Przych55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 2 of the 5.5% box. Exempt and non-exempt revenue at the same rate are typed separately and
// joined only in the sum.
class TPIT28B_pp2Przych55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // One part entered as 0.00 with the other three blank gives 0.00, which counts as a filled
        // box in the section's checks. Four blanks would leave it empty.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Same child numbers as in the 3% box. The annex relies on this when it walks all rates
        // with one loop and fixed part numbers.
        CreateObj<TPIT28B_pp1Przych55Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 5,5% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych55Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 5,5% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych55Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 5,5% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych55Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 5,5% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Child 0 of the Art. 17 box at 5.5%, found through Przych17[1].
class TPIT28B_ppPrzych55art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_ppPrzych55art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A Polish part of 150.00 and a foreign one of 50.00 give 200.00. That sum enters
        // PIT28B_PrzychSP next to the ordinary 5.5% box.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych55art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 5,5%"));
        CreateObj<TPIT28B_ppPrzych55art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 5,5%"));
    }
};

// The part at index 1 of Przych, child 0. What it computes goes into the 5.5% taxpayer box and,
// through the annex's index, into the person's totals.
class TPIT28B_pp1PrzychPodatnika55Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 1 is token 55. A share of 40 turns 250.00 into 100.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[1], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika55Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // With the share left blank this part is emptied even if the partnership part holds an amount,
    // since there is nothing to multiply by.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[1], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika55Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // An exempt part of 0.00 with a share present gives 0.00, and that is a value: the taxpayer
    // box then shows 0.00 and not a blank.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[1], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika55Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[1], 3) : nullptr; }
};

// Belongs to the 5.5% box alone. Its parts reach it through their parent, so a flag in another
// rate box has no effect on them.
class TPIT28B_ppIgnorujUdzialProcent55 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Adds the parts whether they came from the share or were typed under the flag.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika55Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 5,5% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika55Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 5,5% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika55Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 5,5% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika55Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 5,5% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // Child 4, the last one. New amounts would have to go in front of it, and the limit of 4
        // in DoCalculate would have to grow with them.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent55>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Polish Art. 17 part at 5.5%. The annex gives it an entry of its own by class name, so it is not
// mixed with ordinary 5.5% revenue in the totals.
class TPIT28B_ppPrzychPodatnika55art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[1], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika55art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1 of Przych17[1]. A share of 40 and 50.00 give 20.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[1], 1) : nullptr; }
};

class TPIT28B_ppIgnorujUdzialProcent55art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The sum covers children 0 and 1. If both are empty the box is emptied as well, and no
        // zero is written.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika55art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 5,5%"));
        CreateObj<TPIT28B_ppPrzychPodatnika55art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 5,5%"));
        // Placed after both amounts, where their calculation looks for it.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent55art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 8.5% box, typed for the whole partnership and not for the taxpayer's share of it.
class TPIT28B_pp1Przych85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 2 of the 8.5% box, first of the exempt pair that a PIT-28S may not carry.
class TPIT28B_pp2Przych85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // All four parts count alike here: 1,000.00 outside the exemption and 250.00 under it give
        // 1,250.00.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The 8.5% box follows the common order of Poland and abroad, first outside and then under
        // the exemption.
        CreateObj<TPIT28B_pp1Przych85Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 8,5% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych85Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 8,5% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych85Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 8,5% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych85Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 8,5% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28B_ppPrzych85art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 1 of the Art. 17 box at 8.5%. The section reaches the box through Przych17[2].
class TPIT28B_ppPrzych85art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Summed separately from the ordinary 8.5% box, so the taxpayer's side can take a
        // different flag for each of them.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych85art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 8,5%"));
        CreateObj<TPIT28B_ppPrzych85art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 8,5%"));
    }
};

class TPIT28B_pp1PrzychPodatnika85Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 2 is token 85. A share of 33.3333 turns 1,000.00 into 333.333, stored as 333.33.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[2], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika85Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Each part is rounded by itself. At 33.333333 percent, two parts of 10.00 give 3.33 each.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[2], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika85Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // The exempt Polish part at 8.5%, child 2 on both sides.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[2], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika85Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[2], 3) : nullptr; }
};

// Decides for the whole 8.5% box: a single part cannot be typed while the other three stay
// computed.
class TPIT28B_ppIgnorujUdzialProcent85 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The sum of rounded parts may differ from the rounded share of the whole. Two parts of
        // 10.00 at 33.333333 percent add up to 3.33 + 3.33 = 6.66, while the same share of 20.00
        // would round to 6.67.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika85Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 8,5% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika85Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 8,5% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika85Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 8,5% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika85Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 8,5% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // Created last for the lookup in TPIT28B_CzescPodatnika, and at child 4 it is also outside
        // the range the annex indexes.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent85>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika85art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 0 of Przych17[2]. With the array Przych instead, ordinary revenue would be counted
    // twice and Art. 17 revenue not at all on the taxpayer's side.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[2], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika85art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[2], 1) : nullptr; }
};

// Separate from the flag of the ordinary 8.5% box. Setting one of the two leaves the other box
// following the share.
class TPIT28B_ppIgnorujUdzialProcent85art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Takes both origins together. The split into Poland and abroad survives in the parts,
        // which is what the annex sums over a person's annexes.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika85art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 8,5%"));
        CreateObj<TPIT28B_ppPrzychPodatnika85art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 8,5%"));
        // The third child of this box, and the last.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent85art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 10% box, held at index 3 of Przych.
class TPIT28B_pp1Przych100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The sum is rebuilt from the parts at each calculation, so it follows any part that is
        // changed or emptied.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The two Polish parts are children 0 and 2 and the two foreign ones 1 and 3. Grouping
        // them by origin instead would break every fixed index that points here.
        CreateObj<TPIT28B_pp1Przych100Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 10% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych100Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 10% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych100Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 10% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych100Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 10% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Child 0 of the Art. 17 box at 10%; its foreign neighbour is child 1.
class TPIT28B_ppPrzych100art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_ppPrzych100art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A box whose two parts are both blank stays blank and does not count as filled in
        // CosPoza.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych100art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 10%"));
        CreateObj<TPIT28B_ppPrzych100art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 10%"));
    }
};

class TPIT28B_pp1PrzychPodatnika100Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Without the flag, a share of 50 and 5,000.00 give 2,500.00. With the flag set and 1,800.00
    // entered from outside, 1,800.00 stays, whatever the share is.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[3], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika100Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Under the flag this part is still looked up, but only to see whether the partnership has
    // revenue for which the taxpayer's amount is missing.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[3], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika100Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 2 of Przych[3], exempt revenue from Poland at 10%.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[3], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika100Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[3], 3) : nullptr; }
};

// Meant for a rate whose split between the partners does not follow the general share. All four
// parts then have to be entered, with 0,00 where there was no revenue.
class TPIT28B_ppIgnorujUdzialProcent100 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Typed and computed amounts are summed in the same way, so the flag changes where the
        // parts come from and not how the box is built.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika100Polska>(
            this,
            QStringLiteral(
                "Przychód z Polski przypadający na podatnika opodatkowany stawką 10% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika100Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 10% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika100Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 10% OBJĘTY "
                                 "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika100Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 10% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // The parts test the type of the last child as well as its place. A flag of a type not
        // derived from TPFLogiczne would be taken for absent.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent100>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika100art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 3 of Przych17 stands for 10%, as index 3 of Przych does. The two arrays share the
    // order of kTokeny.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[3], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika100art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[3], 1) : nullptr; }
};

// Works on the two Art. 17 parts at 10% only.
class TPIT28B_ppIgnorujUdzialProcent100art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A foreign part of 75.50 with the Polish one blank gives 75.50.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika100art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 10%"));
        CreateObj<TPIT28B_ppPrzychPodatnika100art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 10%"));
        // Follows the two amounts, so the last-child lookup and the limit of 2 both hold.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent100art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 12% box. The box has index 4, although the section creates it after most of the
// others.
class TPIT28B_pp1Przych120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 3 of the 12% box, exempt revenue from abroad.
class TPIT28B_pp2Przych120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Four parts, as for every ordinary rate box; the annex uses the same number when it
        // indexes the taxpayer's side.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Child numbers start at 0 within each rate box, so the late creation of the 12% box in
        // the section does not shift its parts.
        CreateObj<TPIT28B_pp1Przych120Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 12% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych120Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 12% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych120Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 12% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych120Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 12% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28B_ppPrzych120art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_ppPrzych120art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Stored at Przych17[4]. StawkiSpolki delivers it among the Art. 17 boxes, after all nine ordinary
// ones.
class TPIT28B_Przych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Parts of 20.00 and 30.00 give 50.00, with no share applied yet.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych120art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 12%"));
        CreateObj<TPIT28B_ppPrzych120art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 12%"));
    }
};

class TPIT28B_pp1PrzychPodatnika120Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 4 is token 120 and index 5 token 125. The neighbours are easily confused, and 4 is the
    // one for 12%. A share of 12.5 turns 80.00 into 10.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[4], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika120Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1, foreign revenue outside the exemption.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[4], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika120Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[4], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika120Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 3 of Przych[4]. A PIT-28S with an amount here is reported by the annex, on the
    // partnership's side as well as on the taxpayer's.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[4], 3) : nullptr; }
};

// Read by the parts during their own calculation; the box that holds it does nothing with it.
class TPIT28B_ppIgnorujUdzialProcent120 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // When the share is removed, the computed parts are emptied, and this box becomes empty
        // with them and does not fall to 0.00.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika120Polska>(
            this,
            QStringLiteral(
                "Przychód z Polski przypadający na podatnika opodatkowany stawką 12% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika120Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 12% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika120Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 12% OBJĘTY "
                                 "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika120Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 12% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // Fifth child, after the four amounts that the sum covers.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent120>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika120art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Polish Art. 17 revenue at 12%, taken from index 4 of the Art. 17 array.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[4], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika120art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[4], 1) : nullptr; }
};

// Has to be set separately from the 12% flag of ordinary revenue if both kinds are to be typed.
class TPIT28B_ppIgnorujUdzialProcent120art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Shares of the two origins are rounded before they are added, as in the ordinary boxes.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika120art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 12%"));
        CreateObj<TPIT28B_ppPrzychPodatnika120art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 12%"));
        CreateObj<TPIT28B_ppIgnorujUdzialProcent120art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 12.5% box at index 5. The annex lists this rate last in its PIT-28S order, behind
// 17%, although its index lies in the middle.
class TPIT28B_pp1Przych125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 3 of the 12.5% box. Together with child 2 it stands at the end of each group of boxes the
// annex checks for a PIT-28S.
class TPIT28B_pp2Przych125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Adds amounts of the partnership as a whole: 600.00, 40.00 and two blanks give 640.00.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The order of the four parts is the same as in the other ordinary boxes, whatever place
        // the rate itself has in a list.
        CreateObj<TPIT28B_pp1Przych125Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 12,5% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych125Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 12,5% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych125Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 12,5% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych125Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 12,5% OBJĘTY ZWOLNIENIEM "
                                 "na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28B_ppPrzych125art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_ppPrzych125art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Lies at Przych17[5]. Art. 17 boxes have no exempt parts, so the annex does not look at them in
// its PIT-28S check.
class TPIT28B_Przych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Stops after child 1, the last child of this box.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych125art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 12,5%"));
        CreateObj<TPIT28B_ppPrzych125art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 12,5%"));
    }
};

class TPIT28B_pp1PrzychPodatnika125Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // The rate plays no part in the product. With a share of 12.5 percent, 640.00 gives 80.00, and
    // it would do so in any other rate box too.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[5], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika125Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1 of Przych[5]. Each of the two sections has its own Przych, so the second partnership
    // never draws on the first one's amounts.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[5], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika125Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 2, the first 12.5% part that has to stay blank on a PIT-28S.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[5], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika125Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[5], 3) : nullptr; }
};

// Switches the four ordinary parts at 12.5% to typed amounts.
class TPIT28B_ppIgnorujUdzialProcent125 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Its parts are also read one by one by the annex, so the person's totals do not depend on
        // this sum being up to date.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika125Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 12,5% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika125Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 12,5% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika125Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 12,5% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika125Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 12,5% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // The flag stays behind the exempt pair, so children 2 and 3 remain amounts for the
        // annex's list.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent125>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika125art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 5 again, now in Przych17. Both arrays have to be read at the same index for one rate.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[5], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika125art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[5], 1) : nullptr; }
};

// Governs the Art. 17 pair at 12.5%.
class TPIT28B_ppIgnorujUdzialProcent125art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // With Poland at 12.00 and abroad at 8.00 the box shows 20.00.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika125art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 12,5%"));
        CreateObj<TPIT28B_ppPrzychPodatnika125art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 12,5%"));
        // Last child, where both parts above look for it.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent125art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 14% box at index 6.
class TPIT28B_pp1Przych140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 2 of the 14% box; the taxpayer's exempt Polish part mirrors it.
class TPIT28B_pp2Przych140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A part that is not enabled adds nothing even if it holds an amount: 70.00 in a disabled
        // part and 30.00 in an enabled one give 30.00.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Parts are known by number alone on the partnership's side, so a swap of two of these
        // calls would go unnoticed in the sum and show up only in the taxpayer's parts.
        CreateObj<TPIT28B_pp1Przych140Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 14% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych140Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 14% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych140Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 14% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych140Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 14% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28B_ppPrzych140art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 1 of the Art. 17 box at 14%, read with index 6 of Przych17.
class TPIT28B_ppPrzych140art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The same rule for disabled and empty parts applies as in the ordinary 14% box, since
        // SumaCzesci does both.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych140art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 14%"));
        CreateObj<TPIT28B_ppPrzych140art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 14%"));
    }
};

class TPIT28B_pp1PrzychPodatnika140Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 6 is token 140. A share of 100 carries the partnership's amount over unchanged, and a
    // share of 0 gives 0.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[6], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika140Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Reads the partnership part itself and not the sum of the 14% box, so a correction in one
    // part changes one taxpayer part.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[6], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika140Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[6], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika140Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 3, exempt foreign revenue at 14%.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[6], 3) : nullptr; }
};

// An unset flag means that the share applies, which is the ordinary case.
class TPIT28B_ppIgnorujUdzialProcent140 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Mirrors the sum on the partnership's side, with the flag as the one extra child.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika140Polska>(
            this,
            QStringLiteral(
                "Przychód z Polski przypadający na podatnika opodatkowany stawką 14% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika140Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 14% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika140Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 14% OBJĘTY "
                                 "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika140Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 14% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // Keeps child 4, so the four amounts before it have the same numbers as the partnership's
        // parts.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent140>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika140art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 0 of Przych17[6]; the foreign part follows as child 1.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[6], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika140art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[6], 1) : nullptr; }
};

// Independent of the 14% flag for ordinary revenue.
class TPIT28B_ppIgnorujUdzialProcent140art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // An amount typed under the flag enters the sum as it stands, with no share taken of it.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika140art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 14%"));
        CreateObj<TPIT28B_ppPrzychPodatnika140art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 14%"));
        CreateObj<TPIT28B_ppIgnorujUdzialProcent140art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 15% box. The ordinary parts at this rate keep the usual order; only the Art. 17
// box below departs from it.
class TPIT28B_pp1Przych150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 3 of the 15% box, in the usual place for exempt foreign revenue.
class TPIT28B_pp2Przych150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A box sum for index 7, built from the four parts in the common order.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1Przych150Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 15% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych150Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 15% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych150Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 15% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych150Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 15% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Child 0 of its box, where the other rates have the Polish part. Code that reads the Art. 17 box
// at 15% by number has to allow for this.
class TPIT28B_ppPrzych150art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 1 of its box, after the foreign part.
class TPIT28B_ppPrzych150art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The sum does not depend on the order of the two parts, so this method is the same as for
        // the other rates.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The foreign part is created first here, unlike in the other Art. 17 boxes of the
        // partnership. Putting the Polish one first would mean changing both CzescSpolki methods
        // of the Art. 17 parts at 15% as well.
        CreateObj<TPIT28B_ppPrzych150art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 15%"));
        CreateObj<TPIT28B_ppPrzych150art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 15%"));
    }
};

class TPIT28B_pp1PrzychPodatnika150Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 7 is token 150. The ordinary parts pair equal child numbers, so the exchange described
    // for Art. 17 does not apply here.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[7], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika150Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[7], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika150Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[7], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika150Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 3 on both sides.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[7], 3) : nullptr; }
};

// Affects the ordinary parts at 15%; those of Art. 17 follow their own flag.
class TPIT28B_ppIgnorujUdzialProcent150 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Four parts are added, and the flag at child 4 is left out.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika150Polska>(
            this,
            QStringLiteral(
                "Przychód z Polski przypadający na podatnika opodatkowany stawką 15% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika150Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 15% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika150Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 15% OBJĘTY "
                                 "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika150Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 15% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_ppIgnorujUdzialProcent150>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika150art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1 on purpose: in this one box the partnership's Polish part comes second. With 900.00
    // from Poland, 100.00 from abroad and a share of 60, this part gets 540.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[7], 1) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika150art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 0, the foreign part, which gives 60.00 in the same example. With 0 and 1 exchanged the
    // box would still show 600.00, so only the two parts would betray the error.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[7], 0) : nullptr; }
};

// Its place as last child is not touched by the reversed order on the partnership's side.
class TPIT28B_ppIgnorujUdzialProcent150art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Adds the Polish and foreign shares; in the example above 540.00 + 60.00 = 600.00.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // The taxpayer's box keeps Poland first, so the child numbers of the two sides are crossed
        // at this rate and straight at all the others.
        CreateObj<TPIT28B_ppPrzychPodatnika150art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 15%"));
        CreateObj<TPIT28B_ppPrzychPodatnika150art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 15%"));
        CreateObj<TPIT28B_ppIgnorujUdzialProcent150art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// Child 0 of the 17% box. The box has the last index, 8, but the section creates it fifth among
// the ordinary rates.
class TPIT28B_pp1Przych170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp1Przych170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Child 2 of the 17% box, exempt revenue from Poland.
class TPIT28B_pp2Przych170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_pp2Przych170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_Przych170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Gives the last ordinary amount that StawkiSpolki returns before the Art. 17 boxes begin.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        // Back to the common order, which holds for the ordinary box and the Art. 17 box at this
        // rate.
        CreateObj<TPIT28B_pp1Przych170Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 17% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1Przych170Zagranica>(
            this,
            QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 17% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2Przych170Polska>(
            this, QStringLiteral("Przychód spółki z Polski opodatkowany stawką 17% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2Przych170Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy opodatkowany stawką 17% OBJĘTY ZWOLNIENIEM na "
                                 "podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28B_ppPrzych170art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28B_ppPrzych170art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Przych17[8], the last box in the list that StawkiSpolki returns.
class TPIT28B_Przych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Poland comes first and abroad second here; the sum would be the same either way.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzych170art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski określony przez organ podatkowy na podstawie art. "
                                 "17 ustawy ze stawką 17%"));
        CreateObj<TPIT28B_ppPrzych170art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy określony przez organ podatkowy na podstawie "
                                 "art. 17 ustawy ze stawką 17%"));
    }
};

class TPIT28B_pp1PrzychPodatnika170Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Index 8 is token 170. A share of 66.666667 turns 300.00 into 200.000001, stored as 200.00.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[8], 0) : nullptr; }
};

class TPIT28B_pp1PrzychPodatnika170Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 1. A negative result cannot come from a valid entry, since both the share and the
    // amount are expected to be 0 or more.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[8], 1) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika170Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 2 of the last ordinary rate box.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[8], 2) : nullptr; }
};

class TPIT28B_pp2PrzychPodatnika170Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych[8], 3) : nullptr; }
};

// The last of the nine flags for ordinary revenue, one per rate.
class TPIT28B_ppIgnorujUdzialProcent170 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // An empty box here means that no part at 17% had an amount, and 0.00 means that some part
        // was filled with zero.
        SumaCzesci(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_pp1PrzychPodatnika170Polska>(
            this,
            QStringLiteral(
                "Przychód z Polski przypadający na podatnika opodatkowany stawką 17% NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp1PrzychPodatnika170Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 17% "
                                 "NIEOBJĘTY ZWOLNIENIEM"));
        CreateObj<TPIT28B_pp2PrzychPodatnika170Polska>(
            this, QStringLiteral("Przychód z Polski przypadający na podatnika opodatkowany stawką 17% OBJĘTY "
                                 "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28B_pp2PrzychPodatnika170Zagranica>(
            this, QStringLiteral("Przychód z zagranicy przypadający na podatnika opodatkowany stawką 17% "
                                 "OBJĘTY ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        // Behind the four amounts, as in every ordinary taxpayer box.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent170>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

class TPIT28B_ppPrzychPodatnika170art17Polska : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    // Child 0 is Poland again. The crossed numbers belong to the Art. 17 box at 15% alone.
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[8], 0) : nullptr; }
};

class TPIT28B_ppPrzychPodatnika170art17Zagranica : public TPIT28B_CzescPodatnika {
public:
    using TPIT28B_CzescPodatnika::TPIT28B_CzescPodatnika;
    TPFKwotowe* CzescSpolki() override { return Sekcja() ? Kid(Sekcja()->Przych17[8], 1) : nullptr; }
};

// The last of the nine flags for Art. 17 revenue; a section thus has 18 separate switches.
class TPIT28B_ppIgnorujUdzialProcent170art17 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT28B_PrzychPodatnika170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Sums the two shares at 17%, each already rounded to two decimals.
        SumaCzesci(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28B_ppPrzychPodatnika170art17Polska>(
            this, QStringLiteral("Przychód spółki z Polski przypadający na podatnika określony przez organ "
                                 "podatkowy na podstawie art. 17 ustawy ze stawką 17%"));
        CreateObj<TPIT28B_ppPrzychPodatnika170art17Zagranica>(
            this, QStringLiteral("Przychód spółki z zagranicy przypadający na podatnika określony przez "
                                 "organ podatkowy na podstawie art. 17 ustawy ze stawką 17%"));
        // Has to stay behind both amounts for the switch to work.
        CreateObj<TPIT28B_ppIgnorujUdzialProcent170art17>(this, QStringLiteral("Ignoruj udział procentowy"));
    }
};

// ---------------------------------------------------------------- section

void TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT28B_NazwaSpolki = CreateObj<TPIT28B_NazwaSpolki>(this, QStringLiteral("Nazwa pełna spółki"));
    PIT28B_NIPSP = CreateObj<TPIT28B_NIPSP>(this, QStringLiteral("Identyfikator podatkowy NIP spółki"));
    PIT28B_Udzial = CreateObj<TPIT28B_Udzial>(this, QStringLiteral("Udział podatnika w przychodach spółki"));
    PIT28B_PrzychSP = CreateObj<TPIT28B_PrzychSP>(this, QStringLiteral("Przychód spółki"));
    // Boxes are stored by rate index and not by creation order: the 17% box is made fifth yet goes
    // to index 8, and the 12.5% box is made sixth and goes to index 5. A rate is therefore reached
    // through the arrays or the named fields, never by its place among the section's children.
    Przych[0] =
        CreateObj<TPIT28B_Przych30>(this, QStringLiteral("Przychód spółki opodatkowany według stawki: 3%"));
    Przych[1] =
        CreateObj<TPIT28B_Przych55>(this, QStringLiteral("Przychód spółki opodatkowany według stawki: 5,5%"));
    Przych[2] =
        CreateObj<TPIT28B_Przych85>(this, QStringLiteral("Przychód spółki opodatkowany według stawki: 8,5%"));
    Przych[3] =
        CreateObj<TPIT28B_Przych100>(this, QStringLiteral("Przychód spółki opodatkowany według stawki: 10%"));
    Przych[8] =
        CreateObj<TPIT28B_Przych170>(this, QStringLiteral("Przychód spółki opodatkowany według stawki: 17%"));
    Przych[5] = CreateObj<TPIT28B_Przych125>(
        this, QStringLiteral("Przychód spółki opodatkowany według stawki: 12,5%"));
    // The same index means the same rate as in Przych, which lets one loop variable serve both
    // arrays in the annex.
    Przych17[0] = CreateObj<TPIT28B_Przych30art17>(
        this, QStringLiteral("Przychód określony na podstawie art. 17 ustawy według stawki 3%"));
    Przych17[1] = CreateObj<TPIT28B_Przych55art17>(
        this, QStringLiteral("Przychód określony na podstawie art. 17 ustawy według stawki 5,5%"));
    Przych17[2] = CreateObj<TPIT28B_Przych85art17>(
        this, QStringLiteral("Przychód określony na podstawie art. 17 ustawy według stawki 8,5%"));
    Przych17[3] = CreateObj<TPIT28B_Przych100art17>(
        this, QStringLiteral("Przychód określony na podstawie art. 17 ustawy według stawki 10%"));
    Przych17[8] = CreateObj<TPIT28B_Przych170art17>(
        this, QStringLiteral("Przychód określony na podstawie art. 17 ustawy według stawki 17%"));
    Przych17[5] = CreateObj<TPIT28B_Przych125art17>(
        this, QStringLiteral("Przychód określony na podstawie art. 17 ustawy według stawki 12,5%"));
    PIT28B_PrzychPodatnika =
        CreateObj<TPIT28B_PrzychPodatnika>(this, QStringLiteral("Przychód przypadający na podatnika"));
    // PrzychPodatnika[i] has to match Przych[i]. The parts inside these boxes carry fixed indices
    // into the partnership arrays, so a box stored under a wrong index would file its amounts
    // under another rate in every loop that uses the arrays.
    PrzychPodatnika[0] = CreateObj<TPIT28B_PrzychPodatnika30>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 3%"));
    PrzychPodatnika[1] = CreateObj<TPIT28B_PrzychPodatnika55>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 5,5%"));
    PrzychPodatnika[2] = CreateObj<TPIT28B_PrzychPodatnika85>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 8,5%"));
    PrzychPodatnika[3] = CreateObj<TPIT28B_PrzychPodatnika100>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 10%"));
    PrzychPodatnika[8] = CreateObj<TPIT28B_PrzychPodatnika170>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 17%"));
    PrzychPodatnika[5] = CreateObj<TPIT28B_PrzychPodatnika125>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 12,5%"));
    // Art. 17 boxes of the taxpayer, again at the index of their rate. The annex takes two parts
    // from each of them and four from each box of PrzychPodatnika.
    PrzychPodatnika17[0] = CreateObj<TPIT28B_PrzychPodatnika30art17>(
        this,
        QStringLiteral(
            "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 3%"));
    PrzychPodatnika17[1] = CreateObj<TPIT28B_PrzychPodatnika55art17>(
        this,
        QStringLiteral(
            "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 5,5%"));
    PrzychPodatnika17[2] = CreateObj<TPIT28B_PrzychPodatnika85art17>(
        this,
        QStringLiteral(
            "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 8,5%"));
    PrzychPodatnika17[3] = CreateObj<TPIT28B_PrzychPodatnika100art17>(
        this,
        QStringLiteral(
            "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 10%"));
    PrzychPodatnika17[8] = CreateObj<TPIT28B_PrzychPodatnika170art17>(
        this,
        QStringLiteral(
            "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 17%"));
    PrzychPodatnika17[5] = CreateObj<TPIT28B_PrzychPodatnika125art17>(
        this,
        QStringLiteral(
            "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 12,5%"));
    // The four 15% boxes fill index 7 of the four arrays. Here the Art. 17 boxes are created
    // before the taxpayer's ordinary one, a difference that the index hides from the calculations.
    Przych[7] =
        CreateObj<TPIT28B_Przych150>(this, QStringLiteral("Przychód spółki opodatkowany według stawki: 15%"));
    Przych17[7] = CreateObj<TPIT28B_Przych150art17>(this, QStringLiteral("według stawki 15%"));
    PrzychPodatnika17[7] =
        CreateObj<TPIT28B_PrzychPodatnika150art17>(this, QStringLiteral("według stawki 15%"));
    PrzychPodatnika[7] = CreateObj<TPIT28B_PrzychPodatnika150>(
        this, QStringLiteral("Przychód przypadający na podatnika opodatkowany według stawki: 15%"));
    // The 12% and 14% boxes fill the last gaps, indices 4 and 6. Until these eight calls are done
    // the arrays still hold null pointers, so StawkiSpolki must not be used earlier in this
    // method.
    Przych[4] = CreateObj<TPIT28B_Przych120>(this, QString());
    Przych[6] = CreateObj<TPIT28B_Przych140>(this, QString());
    Przych17[4] = CreateObj<TPIT28B_Przych120art17>(this, QString());
    Przych17[6] = CreateObj<TPIT28B_Przych140art17>(this, QString());
    PrzychPodatnika[4] = CreateObj<TPIT28B_PrzychPodatnika120>(this, QString());
    PrzychPodatnika[6] = CreateObj<TPIT28B_PrzychPodatnika140>(this, QString());
    PrzychPodatnika17[4] = CreateObj<TPIT28B_PrzychPodatnika120art17>(this, QString());
    PrzychPodatnika17[6] = CreateObj<TPIT28B_PrzychPodatnika140art17>(this, QString());
    // The named fields are second pointers to the same boxes and own nothing extra. They are
    // copied once, after the arrays are complete; copied any earlier, the 12% and 14% names would
    // be left null.
    PIT28B_Przych30 = Przych[0];
    PIT28B_Przych55 = Przych[1];
    PIT28B_Przych85 = Przych[2];
    PIT28B_Przych100 = Przych[3];
    PIT28B_Przych120 = Przych[4];
    PIT28B_Przych125 = Przych[5];
    PIT28B_Przych140 = Przych[6];
    PIT28B_Przych150 = Przych[7];
    PIT28B_Przych170 = Przych[8];
    // The Art. 17 names follow the same index table. Index 4 is 120 and index 5 is 125, the pair
    // most easily mistaken.
    PIT28B_Przych30art17 = Przych17[0];
    PIT28B_Przych55art17 = Przych17[1];
    PIT28B_Przych85art17 = Przych17[2];
    PIT28B_Przych100art17 = Przych17[3];
    PIT28B_Przych120art17 = Przych17[4];
    PIT28B_Przych125art17 = Przych17[5];
    PIT28B_Przych140art17 = Przych17[6];
    PIT28B_Przych150art17 = Przych17[7];
    PIT28B_Przych170art17 = Przych17[8];
    // Names of the taxpayer's boxes. If a slot of an array is ever reassigned, its name has to be
    // set again, because the copy does not follow the array.
    PIT28B_PrzychPodatnika30 = PrzychPodatnika[0];
    PIT28B_PrzychPodatnika55 = PrzychPodatnika[1];
    PIT28B_PrzychPodatnika85 = PrzychPodatnika[2];
    PIT28B_PrzychPodatnika100 = PrzychPodatnika[3];
    PIT28B_PrzychPodatnika120 = PrzychPodatnika[4];
    PIT28B_PrzychPodatnika125 = PrzychPodatnika[5];
    PIT28B_PrzychPodatnika140 = PrzychPodatnika[6];
    PIT28B_PrzychPodatnika150 = PrzychPodatnika[7];
    PIT28B_PrzychPodatnika170 = PrzychPodatnika[8];
    // Nine names for nine slots of PrzychPodatnika17. A new rate needs an entry in all four
    // arrays, in their names and in kTokeny, as well as a larger size of 9 in the loops.
    PIT28B_PrzychPodatnika30art17 = PrzychPodatnika17[0];
    PIT28B_PrzychPodatnika55art17 = PrzychPodatnika17[1];
    PIT28B_PrzychPodatnika85art17 = PrzychPodatnika17[2];
    PIT28B_PrzychPodatnika100art17 = PrzychPodatnika17[3];
    PIT28B_PrzychPodatnika120art17 = PrzychPodatnika17[4];
    PIT28B_PrzychPodatnika125art17 = PrzychPodatnika17[5];
    PIT28B_PrzychPodatnika140art17 = PrzychPodatnika17[6];
    PIT28B_PrzychPodatnika150art17 = PrzychPodatnika17[7];
    PIT28B_PrzychPodatnika170art17 = PrzychPodatnika17[8];
}

// Works from the arrays, so the boxes come in rate order whatever the creation order was. The
// result is the one list of partnership revenue behind the total, the check for missing revenue
// and CosPoza. The taxpayer's boxes are left out, as they follow from these.
QList<TPFKwotowe*> TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::StawkiSpolki() const {
    QList<TPFKwotowe*> l;
    for (TPFKwotowe* p : Przych)
        l << p;
    for (TPFKwotowe* p : Przych17)
        l << p;
    return l;
}

// Something of the section other than the given box holds a value.
bool TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::CosPoza(TFormNode* pPomin) {
    // The casts give the three pointers one common type, which a braced list in a range-based for
    // needs. The box passed as pPomin is passed over, so a box can ask about the rest of the
    // section without finding itself.
    for (TPoleFormularza* p :
         {static_cast<TPoleFormularza*>(PIT28B_NazwaSpolki), static_cast<TPoleFormularza*>(PIT28B_NIPSP),
          static_cast<TPoleFormularza*>(PIT28B_Udzial)})
        if (p != pPomin && NiePuste(p)) return true;
    // Rate boxes are never passed over, since the callers hand in one of the three boxes above.
    // PIT28B_PrzychSP needs no look of its own, as it only repeats the sum of these. Amounts typed
    // on the taxpayer's side do not count as content here.
    for (TPFKwotowe* p : StawkiSpolki())
        if (NiePuste(p)) return true;
    return false;
}

// Reports a partnership that has been described but has no revenue by rate. The check needs all 18
// boxes at once, so it sits in the section and not in one of them.
void TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::DoCalculate() {
    TFormNode::DoCalculate();
    // A warning about missing data would disturb someone still filling in the form, so it waits
    // for the full check.
    if (!GetIsCheckAllErrors()) return;
    // One filled box is enough, and 0.00 counts as filled: a partnership without revenue can be
    // stated by entering a zero.
    for (TPFKwotowe* p : StawkiSpolki())
        if (NiePuste(p)) return;
    // A section with nothing in it is simply unused and gets no message, which matters as each
    // annex always has two. With just a name entered, the warning goes to the first part of the 3%
    // box, the first place where revenue can be typed.
    if (NiePuste(PIT28B_NazwaSpolki) || NiePuste(PIT28B_NIPSP) || NiePuste(PIT28B_Udzial))
        Kid(Przych[0], 0)
            ->AddErr(errLow, Komunikat(QStringLiteral("Nie podano przychodu spółki opodatkowanego wg "
                                                      "poszczególnych stawek.")));
}

// Name and NIP are required only once something else in the section is filled. In a section that
// holds just the name, the NIP is reported as missing; in one that holds just the NIP, the name
// is.
void TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    // A filled number is validated in every run, a missing one is reported in the full check only.
    // A wrong entry is the heavier case: errMid against errLow.
    if (NiePuste(PIT28B_NIPSP)) {
        if (!CheckNIP(PIT28B_NIPSP->GetAsText()))
            PIT28B_NIPSP->AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
    } else if (GetIsCheckAllErrors() && CosPoza(PIT28B_NIPSP))
        PIT28B_NIPSP->AddErr(errLow,
                             Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP spółki.")));
    // The name has no format to validate, so its absence is all there is to check. CosPoza looks
    // at the NIP, the share and the partnership's rate boxes.
    if (GetIsCheckAllErrors() && !NiePuste(PIT28B_NazwaSpolki) && CosPoza(PIT28B_NazwaSpolki))
        PIT28B_NazwaSpolki->AddErr(errLow, Komunikat(QStringLiteral("Nie podano nazwy pełnej spółki.")));
}

// The range is checked here and not enforced in the calculation, so a share of 120 is reported
// while the amounts are still computed with it.
void TPIT28B_Udzial::DoCheckErrors() {
    TPFDouble::DoCheckErrors();
    auto* s = GetContextClass<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>();
    if (!GetEmpty()) {
        // Both limits are allowed values: 0 and 100 pass without a message. 100.5 is reported as
        // over 100, and -1 as negative.
        const long double v = GetValue();
        if (v < 0)
            AddErr(errMid, Komunikat(QStringLiteral("Wpisany procent udziału nie może być ujemny.")));
        else if (v > 100)
            AddErr(errMid, Komunikat(QStringLiteral("Wpisany procent udziału przekracza 100.")));
        // Information and not an error, given besides a possible range message. A share of 33.3333
        // has four decimals: the amounts use it in full, while the e-Deklaracje system receives
        // 33.33. A share of 33.5 gives no notice.
        if (DecimalPlaces(v) > 2)
            AddInfo(Komunikat(QStringLiteral(
                        "W poz. %s dopuszczono wprowadzenie udziału podatnika z dowolną ilością "
                        "miejsc po przecinku (w celu wykonania dokładnych obliczeń), a wysyłka do "
                        "systemu e-Deklaracje zaokrągla tę wartość do dwóch miejsc po przecinku.")),
                    {NumerPola()});
    } else if (GetIsCheckAllErrors() && s && s->CosPoza(this))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano udziału podatnika w przychodach spółki.")));
}

// Adds the 18 partnership boxes, ordinary and Art. 17 alike. With 1,000.00 at 3%, 400.00 at 8.5%
// and 100.00 under Art. 17 at 3% the total is 1,500.00.
void TPIT28B_PrzychSP::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = GetContextClass<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>();
    // Outside a section there are no rate boxes to read, and the value stays as the base
    // calculation left it.
    if (!s) return;
    // Unset as long as no box has an amount. That leaves the total blank in an unused section, and
    // PIT28B_PrzychPodatnika, which tests this box for a value, stays blank too.
    std::optional<Currency> suma;
    for (TPFKwotowe* p : s->StawkiSpolki())
        if (auto v = KwotaWlaczonegoNiePustego(p)) suma = suma.value_or(Currency()) + *v;
    UstawLubOproznij(this, suma);
}

// Shares out the whole total in one step, with one rounding. It need not equal the sum of the
// taxpayer's rate boxes: at 33.333333 percent, two rates with 100.00 each give 33.33 + 33.33 =
// 66.66 there, but 200.00 gives 66.67 here.
void TPIT28B_PrzychPodatnika::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = GetContextClass<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>();
    if (!s) return;
    // Both factors are needed. A share without revenue, or revenue without a share, empties the
    // box and so removes a result from an earlier calculation. A total or share of 0 is a value
    // and gives 0.00.
    if (!NiePuste(s->PIT28B_PrzychSP) || !NiePuste(s->PIT28B_Udzial)) {
        SetEmpty(true);
        return;
    }
    // The share is a percentage, hence the division by 100. The product stays in long double until
    // the one rounding at the end, so the decimals of the share are not lost on the way: 12.345
    // percent of 20,000.00 is 2,469.00.
    SetValue(RoundTo2DecimalsCurr(s->PIT28B_Udzial->GetValue() / 100.0L *
                                  s->PIT28B_PrzychSP->GetValue().ToLongDouble()));
}

// Has two modes, chosen by the flag in the parent box. Normally the part is computed from the
// share and the matching partnership part; with the flag set it is an entry box, and the
// calculation only checks it and clears leftovers.
void TPIT28B_CzescPodatnika::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = Sekcja();
    // Past this point the section is known, so the CzescSpolki methods do not fall back to null
    // for lack of one.
    if (!s) return;
    TFormNode* rodzic = Parent();
    // The flag is not passed in but found as the last child of the parent, which holds for boxes
    // with four amounts and for those with two. With no parent, or with a last child of another
    // type, the result is null and the share is used.
    auto* pomin = rodzic ? dynamic_cast<TPFLogiczne*>(rodzic->GetChilds(rodzic->ChildCount() - 1)) : nullptr;
    TPFKwotowe* q = CzescSpolki();
    // An absent flag and an unset one lead to the same branch, the computed one.
    if (pomin && pomin->GetValue()) {
        // The partnership has revenue of this kind and the taxpayer's amount is blank. Since the
        // share is ignored, nothing can fill it in, so the user is asked for an amount. The test
        // comes before the clearing below and sees the value as it stood when this step began.
        if (GetIsCheckAllErrors() && NiePuste(q) && GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Podano przychód spółki w poz. %s, a nie podano przychodu przypadającego na "
                       "podatnika (przychodu opodatkowanego) w poz. %s. Jeśli przychodu "
                       "opodatkowanego nie było, wpisz 0,00.")),
                   {q->NumerPola(), NumerPola()});
        // Keeps an amount that was entered from outside and drops any other. Without this, the
        // amount computed from the share before the flag was set would stay behind and look like a
        // typed one.
        if (GetLastUpdateBy() != lubExternal) SetEmpty(true);
        // Under the flag the part is no longer a computed result, so it is marked as open for
        // entry. The return that follows keeps the share formula from overwriting what is typed.
        SetIsResultField(false);
        return;
    }
    // The partnership part and the share must both hold a value, otherwise an old result is
    // cleared. With a share of 60 and 250.00 the part becomes 150.00; with the 250.00 deleted it
    // becomes blank, not 0.00. Each part is rounded here, before its box adds the parts up.
    if (NiePuste(s->PIT28B_Udzial) && NiePuste(q))
        SetValue(RoundTo2DecimalsCurr(s->PIT28B_Udzial->GetValue() / 100.0L * q->GetValue().ToLongDouble()));
    else
        SetEmpty(true);
}

} // namespace Ex2022::uPIT28B
