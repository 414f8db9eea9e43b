// PIT-28/A: the revenue boxes by rate, their sums, and the checks of kind, place, revenue and the boxes a
// PIT-28S forbids.

#include "calc/y2022/pit28/pit28a.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"

namespace Ex2022::uPIT28A {

using Ex2022::uPIT28::Kid;

namespace pit28a_cpp {
// Adds up the first n parts of pBox and writes the result into pBox itself. A part counts when
// KwotaWlaczonegoNiePustego yields an amount for it; the others are skipped. With n = 4 and parts
// 100.00, empty, 50.00, empty, s goes from unset to 100.00 and then to 150.00. n must match the
// number of parts the calling box creates in its InitializeChilds: a smaller n would silently
// leave the last parts out of the total.
void SumaCzesciA(TPFKwotowe* pBox, int n) {
    // s stays unset until some part gives an amount, which keeps "nothing was entered" apart from
    // "the amounts add up to zero". A plain Currency starting at zero would lose that difference,
    // and DoCheckErrors needs it when it asks which revenue boxes are filled.
    std::optional<Currency> s;
    // For the first amount found value_or supplies a default Currency to add to; from the second
    // one on it returns the running sum.
    for (int i = 0; i < n; ++i)
        if (auto v = KwotaWlaczonegoNiePustego(Kid(pBox, i))) s = s.value_or(Currency()) + *v;
    // An unset s is passed on as it is, so that the total is emptied when no part has an amount.
    // Skipping the call in that case would leave an old total standing after the parts were
    // cleared.
    UstawLubOproznij(pBox, s);
}
} // namespace pit28a_cpp

using namespace pit28a_cpp;

// Year box of this attachment; it differs from the common TRok in its lower limit alone.
class TPIT28A_Rok : public Ex2022::UPITClasses::TRok {
public:
    using Ex2022::UPITClasses::TRok::TRok;
    // Answers 0 in place of the limit of TRok, so the lower bound of the common year box does not
    // apply here.
    int32_t Min() override { return 0; }
};
// Text box for the kind of activity. It carries no check of its own, because whether it may stay
// empty depends on the revenue boxes; TPIT28A::DoCheckErrors decides that with all of them at
// hand.
class TPIT28A_Rodzaj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
// Text box for the place of activity. TPIT28A::DoCheckErrors asks for it on a narrower condition
// than for the kind: one of the first six revenue totals has to be filled.
class TPIT28A_MiejsceProwadzenia : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// Part 0 of the 3,0% total: Polish revenue outside the exemption. DoCheckErrors also puts its "no
// revenue given" message on this box, so it has to remain part 0 of the first total.
class TPIT28A_pp1PrzychDG30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 1: Polish revenue under the exemption. It counts towards the total like the other parts,
// and it is also one of the boxes that TPIT28A gathers in FFieldList as forbidden with a PIT-28S.
class TPIT28A_pp2PrzychDG30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 2: foreign revenue outside the exemption. It is left out of FFieldList, so filling it does
// not trigger the PIT-28S message.
class TPIT28A_pp1PrzychDG30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 3: foreign revenue under the exemption, and the second part of this total that goes into
// FFieldList.
class TPIT28A_pp2PrzychDG30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The first of six business totals built alike: two origins, Poland and abroad, times two
// exemption states give four parts. The total is a result of its parts. It is kept out of
// FFieldList because it mixes the exempt parts with amounts which that list does not forbid.
class TPIT28A_PrzychDG30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The base calculation runs first and the sum last, so the amount that remains in the box is
    // the one taken from the parts.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // 4 takes in the exempt parts as well: the total shows the whole revenue at this rate, not
        // just the revenue outside the exemption.
        SumaCzesciA(this, 4);
    }

protected:
    // The order of the CreateObj calls fixes the part numbers used by Kid. Swapping two calls
    // would not change the sum, but it would make the PIT-28S check look at the wrong boxes, since
    // that check takes parts 1 and 3 as the exempt ones.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_pp1PrzychDG30Polska>(
            this, QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 3,0% NIEOBJĘTE ZWOLNIENIEM"));
        // Has to be the second part created, so that Kid(..., 1) reaches it.
        CreateObj<TPIT28A_pp2PrzychDG30Polska>(
            this,
            QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 3,0% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28A_pp1PrzychDG30Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 3,0% NIEOBJĘTE ZWOLNIENIEM"));
        // Has to be the fourth part created, so that Kid(..., 3) reaches it.
        CreateObj<TPIT28A_pp2PrzychDG30Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 3,0% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28A_pp1PrzychDG55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp1PrzychDG55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 5,5% business total, kept at Przychody[1]. It follows the same layout as the 3,0% one,
// because TPIT28A handles the first six totals in a single loop with the same part numbers.
class TPIT28A_PrzychDG55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 4);
    }

protected:
    // Same order as in the other business totals: Poland without and with the exemption, then
    // abroad without and with it. One total with a different order would break the shared loop for
    // that rate alone, and its sum would still look right.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_pp1PrzychDG55Polska>(
            this, QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 5,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG55Polska>(
            this,
            QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 5,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28A_pp1PrzychDG55Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 5,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG55Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 5,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28A_pp1PrzychDG85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp1PrzychDG85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 8,5% business total, kept at Przychody[2]. Rental revenue at the same rate has a total of
// its own, TPIT28A_PrzychNajem85, because the two are checked differently: this one makes the
// place of activity required, the rental one does not.
class TPIT28A_PrzychDG85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // For example, 200.00 in part 0 and 30.00 in part 3 give 230.00 here, and the 30.00 alone
        // is enough to trigger the PIT-28S message.
        SumaCzesciA(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_pp1PrzychDG85Polska>(
            this, QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 8,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG85Polska>(
            this,
            QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 8,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28A_pp1PrzychDG85Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 8,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 8,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28A_pp1PrzychDG100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp1PrzychDG100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 10% business total, kept at Przychody[3].
class TPIT28A_PrzychDG100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 4);
    }

protected:
    // The exempt parts must again be created second and fourth, to match the loop over the first
    // six totals in TPIT28A::InitializeChilds.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_pp1PrzychDG100Polska>(
            this, QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 10% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG100Polska>(
            this,
            QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 10% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28A_pp1PrzychDG100Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 10% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG100Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 10% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28A_pp1PrzychDG170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp1PrzychDG170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 17% business total, kept at Przychody[4].
class TPIT28A_PrzychDG170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The count must follow the four CreateObj calls below; a part added there without raising
        // it would be shown but not summed.
        SumaCzesciA(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_pp1PrzychDG170Polska>(
            this, QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 17% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG170Polska>(
            this,
            QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 17% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28A_pp1PrzychDG170Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 17% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG170Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 17% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28A_pp1PrzychDG200Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG200Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp1PrzychDG200Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_pp2PrzychDG200Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 20% business total, kept at Przychody[5]. It is the last one that counts as business in
// DoCheckErrors, where the limit is i < 6; a new business rate placed after it would need that
// limit and the FFieldList loop changed as well.
class TPIT28A_PrzychDG200 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 4);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_pp1PrzychDG200Polska>(
            this, QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 20% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG200Polska>(
            this,
            QStringLiteral("Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 20% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28A_pp1PrzychDG200Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko "
                                 "opodatkowane stawką 20% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28A_pp2PrzychDG200Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane "
                           "stawką 20% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy"));
    }
};

// Part 0 of the rental total. Rental revenue is split by origin alone, with no exempt variant, so
// both parts go into FFieldList.
class TPIT28A_ppPrzychNajem85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzychNajem85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 8,5% rental total, kept at Przychody[6]. Unlike the business totals it stands in FFieldList
// itself, after its two parts, because the whole of it is forbidden with a PIT-28S.
class TPIT28A_PrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Just two parts exist here, Poland and abroad, so the count is 2 and not the 4 of the
        // business totals.
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzychNajem85Polska>(
            this, QStringLiteral("Przychody z Polski z najmu, podnajmu, dzierżawy, poddzierżawy lub innych "
                                 "umów o podobnym charakterze"));
        CreateObj<TPIT28A_ppPrzychNajem85Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                 "innych umów o podobnym charakterze"));
    }
};

class TPIT28A_ppPrzychNajem125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzychNajem125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The 12,5% rental total, kept at Przychody[7] and treated by the checks exactly like the 8,5%
// one.
class TPIT28A_PrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    // Poland is part 0 and abroad part 1. FFieldList takes them in this order, so the Polish part
    // comes first when both are filled.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzychNajem125Polska>(
            this, QStringLiteral("Przychody z Polski z najmu, podnajmu, dzierżawy, poddzierżawy lub innych "
                                 "umów o podobnym charakterze opodatkowane stawką 12,5%"));
        CreateObj<TPIT28A_ppPrzychNajem125Zagranica>(
            this, QStringLiteral("Przychody z zagranicy z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                 "innych umów o podobnym charakterze opodatkowane stawką 12,5%"));
    }
};

class TPIT28A_ppPrzychSprzedProdRosliZwierz20Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total for processed plant and animal products at 2,0%, kept at Przychody[8]. It makes the kind
// of activity required but not the place, as its position lies past the six business totals.
class TPIT28A_PrzychSprzedProdRosliZwierz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzychSprzedProdRosliZwierz20Polska>(
            this, QStringLiteral(
                      "Przychody z Polski ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
        CreateObj<TPIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica>(
            this,
            QStringLiteral(
                "Przychody z zagranicy ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
    }
};

class TPIT28A_ppPrzych20art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych20art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Total for processed plant and animal products at 2,0% where the tax office set the revenue under
// Art. 17, kept at Przychody[9]. Its own parts hold those amounts, so they do not enter
// TPIT28A_PrzychSprzedProdRosliZwierz20. It is the last of the four totals which FFieldList takes
// as a whole in one loop.
class TPIT28A_Przych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych20art17Polska>(
            this, QStringLiteral(
                      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według "
                      "stawki 2,0% ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
        CreateObj<TPIT28A_ppPrzych20art17Zagranica>(
            this, QStringLiteral(
                      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy "
                      "według stawki 2,0% ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
    }
};

class TPIT28A_ppPrzych30art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych30art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 business revenue at 3,0%, kept at Przychody[10]. Neither the total nor its parts enter
// FFieldList.
class TPIT28A_Przych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Adds the Polish and the foreign amount set by the tax office; the 3,0% revenue given by
        // the taxpayer stays in TPIT28A_PrzychDG30.
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych30art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3,0% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych30art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3,0% z działalności gospodarczej"));
    }
};

class TPIT28A_ppPrzych55art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych55art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 business revenue at 5,5%, kept at Przychody[11] and, like the 3,0% one, outside
// FFieldList.
class TPIT28A_Przych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych55art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych55art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5% z działalności gospodarczej"));
    }
};

class TPIT28A_ppPrzych85art17DGPolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych85art17DGZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Part 2 of the 8,5% Art. 17 total. This rental part and the foreign one after it are forbidden
// with a PIT-28S, while the two business parts before them are not.
class TPIT28A_ppPrzych85art17NajemPolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych85art17NajemZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 revenue at 8,5%, kept at Przychody[12]. It is the one Art. 17 total with four parts, as
// it holds both business and rental revenue. Here the second division is business against rental,
// not the exemption as in the business totals.
class TPIT28A_Przych85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Business and rental parts are summed together, so a filled total does not tell which of
        // the two was entered.
        SumaCzesciA(this, 4);
    }

protected:
    // The order is business from Poland and abroad, then rental from Poland and abroad. The rental
    // parts are therefore 2 and 3, not 1 and 3 like the exempt parts of the business totals, and
    // FFieldList picks them by these numbers.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych85art17DGPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych85art17DGZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych85art17NajemPolska>(
            this,
            QStringLiteral(
                "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
                "8,5% z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym charakterze"));
        CreateObj<TPIT28A_ppPrzych85art17NajemZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                 "innych umów o podobnym charakterze"));
    }
};

class TPIT28A_ppPrzych100art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych100art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 business revenue at 10%, kept at Przychody[13] and outside FFieldList.
class TPIT28A_Przych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych100art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych100art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10% z działalności gospodarczej"));
    }
};

class TPIT28A_ppPrzych125art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych125art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 revenue at 12,5%, kept at Przychody[14]. FFieldList takes both parts and the total, as
// it does with the 12,5% rental box.
class TPIT28A_Przych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    // Part 0 is Poland and part 1 is abroad; FFieldList reads both by these numbers.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych125art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12,5% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych125art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12,5% z działalności gospodarczej"));
    }
};

class TPIT28A_ppPrzych170art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych170art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 business revenue at 17%, kept at Przychody[15] and outside FFieldList.
class TPIT28A_Przych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych170art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych170art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17% z działalności gospodarczej"));
    }
};

class TPIT28A_ppPrzych200art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28A_ppPrzych200art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Art. 17 business revenue at 20%, the last entry, kept at Przychody[16]. As with the other Art.
// 17 totals, filling it makes the kind of activity required but not the place.
class TPIT28A_Przych200art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SumaCzesciA(this, 2);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28A_ppPrzych200art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 20% z działalności gospodarczej"));
        CreateObj<TPIT28A_ppPrzych200art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 20% z działalności gospodarczej"));
    }
};

TPIT28A::~TPIT28A() = default;

// Builds the boxes of the attachment and the two lists on which DoCheckErrors works. The order
// inside matters: the totals go into Przychody first, and FFieldList is then filled by their
// positions and by the numbers of their parts.
void TPIT28A::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-28/A"));
    SetVersion(QStringLiteral("18"));
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // Both kinds of number are allowed. NrIdent is used right after the creation, so CreateObj has
    // to return the identification box with its own children already built.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    Rok = CreateObj<TPIT28A_Rok>(this, QStringLiteral("Rok"));
    PIT28A_Rodzaj = CreateObj<TPIT28A_Rodzaj>(
        this,
        QStringLiteral("Rodzaj prowadzonej działalności (np. ślusarstwo, usługi budowlane, handel artykułami "
                       "spożywczymi, najem, dzierżawa)"));
    PIT28A_MiejsceProwadzenia =
        CreateObj<TPIT28A_MiejsceProwadzenia>(this, QStringLiteral("Miejsce prowadzenia działalności"));
    // The lists are emptied first so that a second run would not append after old pointers.
    // Leftover entries would shift the positions on which the loops below and DoCheckErrors rely.
    Przychody.clear();
    // The position in Przychody carries meaning: 0 to 5 are the business totals, 6 and 7 rental, 8
    // plant and animal products, 9 to 16 the Art. 17 totals. A box inserted in the middle would
    // shift every later number, so the indices used below and the limit in DoCheckErrors would
    // have to move with it.
    Przychody << CreateObj<TPIT28A_PrzychDG30>(
        this, QStringLiteral("Przychód z działalności prowadzonej na własne nazwisko według stawki: 3,0%"));
    Przychody << CreateObj<TPIT28A_PrzychDG55>(
        this, QStringLiteral("Przychód z działalności prowadzonej na własne nazwisko według stawki: 5,5%"));
    Przychody << CreateObj<TPIT28A_PrzychDG85>(
        this, QStringLiteral("Przychód z działalności prowadzonej na własne nazwisko według stawki: 8,5%"));
    Przychody << CreateObj<TPIT28A_PrzychDG100>(
        this, QStringLiteral("Przychód z działalności prowadzonej na własne nazwisko według stawki: 10%"));
    Przychody << CreateObj<TPIT28A_PrzychDG170>(
        this, QStringLiteral("Przychód z działalności prowadzonej na własne nazwisko według stawki: 17%"));
    Przychody << CreateObj<TPIT28A_PrzychDG200>(
        this, QStringLiteral("Przychód z działalności prowadzonej na własne nazwisko według stawki: 20%"));
    // From here on the totals no longer count as own-name business, so they do not make the place
    // of activity required.
    Przychody << CreateObj<TPIT28A_PrzychNajem85>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze według stawki: 8,5%"));
    Przychody << CreateObj<TPIT28A_PrzychNajem125>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze według stawki: 12,5%"));
    Przychody << CreateObj<TPIT28A_PrzychSprzedProdRosliZwierz20>(
        this,
        QStringLiteral(
            "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych według stawki: 2,0%"));
    Przychody << CreateObj<TPIT28A_Przych20art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 2,0%"));
    Przychody << CreateObj<TPIT28A_Przych30art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 3,0%"));
    Przychody << CreateObj<TPIT28A_Przych55art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 5,5%"));
    // Position 12 is addressed by number below, where parts 2 and 3 are taken from it.
    Przychody << CreateObj<TPIT28A_Przych85art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 8,5%"));
    Przychody << CreateObj<TPIT28A_Przych100art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 10%"));
    // Position 14 is addressed by number below as well, there with the total included.
    Przychody << CreateObj<TPIT28A_Przych125art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 12,5%"));
    Przychody << CreateObj<TPIT28A_Przych170art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 17%"));
    Przychody << CreateObj<TPIT28A_Przych200art17>(
        this,
        QStringLiteral(
            "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 20%"));
    // Exempt business parts, then rental, agricultural and the Art. 17 boxes a PIT-28S forbids.
    FFieldList.clear();
    // Parts 1 and 3 of each business total give 12 entries. The totals are left out, because a
    // total is filled by parts 0 and 2 too and would then be reported without any exempt amount.
    for (int i = 0; i < 6; ++i)
        FFieldList << Kid(Przychody[i], 1) << Kid(Przychody[i], 3);
    // The parts stand before their total because the message goes to the first filled box. With
    // 500.00 in the Polish rental part the total is 500.00 as well, and this order makes the
    // message point at the part where the amount was entered.
    for (int i : {6, 7, 8, 9})
        FFieldList << Kid(Przychody[i], 0) << Kid(Przychody[i], 1) << Przychody[i];
    // The rental parts alone are taken; the total at this rate also contains business revenue,
    // which would be reported wrongly.
    FFieldList << Kid(Przychody[12], 2) << Kid(Przychody[12], 3);
    FFieldList << Kid(Przychody[14], 0) << Kid(Przychody[14], 1) << Przychody[14];
}

// The PIT-28S check runs on each call, while the checks for missing entries wait for a full check.
// All of them read totals that DoCalculate has set, so they need the boxes calculated beforehand.
void TPIT28A::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    // Stays null when the main return cannot be reached, and the PIT-28S check is then skipped.
    TFormNode* glowny = nullptr;
    // Failing to find the main return is not treated as an error of this attachment; the exception
    // is swallowed so that the remaining checks still run.
    try {
        glowny = GetContextMainForm();
    } catch (...) {
        glowny = nullptr;
    }
    // A set GetSTypeFormul means that "PIT-28" was crossed out on the return, as the message says.
    // One message is raised, for the first filled box in list order, even when several forbidden
    // boxes hold amounts.
    if (glowny && glowny->GetSTypeFormul())
        AddErrToFirstFilledField(
            {FFieldList},
            Komunikat(QStringLiteral("Na zeznaniu skreślono \"PIT-28\" i wypełniono poz. %s na PIT-28/A "
                                     "- popraw dane.")));
    // The checks below complain about entries that are still missing, so they are left for the
    // full check.
    if (!GetIsCheckAllErrors()) return;
    // przychod tells that some total is filled, dzialalnosc that one of the business totals is.
    // The second implies the first. Rental revenue alone, at position 6, gives przychod = true and
    // dzialalnosc = false.
    bool przychod = false, dzialalnosc = false;
    for (int i = 0; i < Przychody.size(); ++i)
        if (NiePuste(Przychody[i])) {
            przychod = true;
            // The or keeps an earlier hit: without it, a filled rental total found after a
            // business one would reset the flag to false.
            dzialalnosc = dzialalnosc || i < 6;
        }
    // The kind is asked for with revenue of any sort, rental included; the caption of the box
    // names rental among its examples.
    if (!NiePuste(PIT28A_Rodzaj) && przychod)
        PIT28A_Rodzaj->AddErr(errLow,
                              Komunikat(QStringLiteral("Nie podano rodzaju prowadzonej działalności.")));
    // The place is asked for with own-name business revenue alone, so a taxpayer with nothing but
    // rental revenue gets no message here.
    if (!NiePuste(PIT28A_MiejsceProwadzenia) && dzialalnosc)
        PIT28A_MiejsceProwadzenia->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano miejsca prowadzenia działalności.")));
    // The reverse case: an activity is described but every total is empty. It cannot occur
    // together with the two messages above, since both need przychod to be true. An entirely empty
    // attachment gets no message at all. The advice to enter 0,00 relies on an entered zero being
    // different from an empty box, which SumaCzesciA preserves in the total.
    if ((NiePuste(PIT28A_Rodzaj) || NiePuste(PIT28A_MiejsceProwadzenia)) && !przychod)
        Kid(Przychody[0], 0)
            ->AddErr(errLow, Komunikat(QStringLiteral("Nie podano przychodu w odpowiedniej pozycji. Jeśli "
                                                      "przychodu nie było, wpisz 0,00.")));
}

} // namespace Ex2022::uPIT28A
