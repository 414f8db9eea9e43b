// PIT/ZG, the part of personally performed activity.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

#include "calc/framework/global_settings.h"

// ---------------------------------------------------------------- personal activity

// The number of legal relationships of an art. 13 cost limit.
class TPITZG_WyborStosunkowPrawnych : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Both pointers stay null until InitializeChilds runs; UtworzWybor takes them by reference and
    // stores the options it creates there, and KosztyArt13ZLimitem later reads the second one.
    TEnumItem* ZJednegoStosunkuPrawnego = nullptr;
    TEnumItem* ZKilkuStosunkowPrawnych = nullptr;

protected:
    // The first option's type derives from TPITZG_OpcjaDomyslnaPIT36, so it is the one preset when
    // PresetPIT36 holds; the second is a plain TEnumItem and has to be chosen. Swapping the
    // template arguments without swapping the pointers would reverse the meaning of the choice.
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        pitzg_cpp::UtworzWybor<TPITZG_ZJednegoStosunkuPrawnego, TPITZG_ZKilkuStosunkowPrawnych>(
            this, ZJednegoStosunkuPrawnego, QStringLiteral("Z JEDNEGO stosunku prawnego"),
            ZKilkuStosunkowPrawnych,
            QStringLiteral("Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU "
                           "stosunków prawnych"));
    }
};

// This type and the three after it add no behaviour. They give the pkt 7 and pkt 9 choices of the
// A and B rows a type of their own, while the common base lets KosztyArt13ZLimitem handle the four
// of them through one cast.
class TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};

namespace pitzg_cpp {
// Costs of art. 13 pkt 7 or 9 capped by the limit of one (kind 2) or several (kind 3) relationships.
Currency KosztyArt13ZLimitem(TPFKwotowe* pKwota, TPFEnum* pWybor, TGlobalSettings* pSettings) {
    // With no amount, or without settings to take a limit from, the item contributes a default
    // Currency. The caller can therefore add the result without checking first, but it has to
    // detect the case of wholly empty input itself.
    if (!NiePuste(pKwota) || !pSettings) return Currency();
    // The parameter is the general TPFEnum, so the cast is needed to reach the option for several
    // relationships. A new choice class must keep deriving from TPITZG_WyborStosunkowPrawnych, or
    // its answer would not be seen here.
    auto* w = dynamic_cast<TPITZG_WyborStosunkowPrawnych*>(pWybor);
    // A choice left unanswered counts as one relationship: kilka becomes true only when the second
    // option is set, so the limit of kind 2 is the fallback.
    const bool kilka = NiePuste(w) && w->ZKilkuStosunkowPrawnych->GetValue();
    // The year is fixed to that of this form set, not read from the form, so a copy of this code
    // for another year has to change it.
    const Currency limit = pSettings->LimitPodatkowy(kilka ? 3 : 2, 2022);
    // Amounts up to the limit pass unchanged and larger ones are cut to it. With a limit of 3000,
    // for example, 1000 stays 1000 and 5000 becomes 3000.
    return std::min(pKwota->GetValue(), limit);
}
} // namespace pitzg_cpp

// Cost total of one row, worked out from the sibling boxes for pkt 7, pkt 9 and the remaining
// points. The costs of the contracts under pkt 8 that have a box of their own are not part of it;
// the income box subtracts those separately.
class TPITZG_KosztyDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The inputs are reached through the direct parent, so this box has to be created straight
        // under the income box. Under another kind of parent it keeps what the base calculation
        // left.
        auto* d = dynamic_cast<TPITZG_DochodDzialOsob*>(Parent());
        if (!d) return;
        // Three empty inputs give an empty total, not 0. TPITZG_DochodDzialOsob::DoCalculate
        // depends on this: a 0 that counted as filled would make an untouched row show an income
        // of 0. The two choices are not tested, so answering one without an amount does not fill
        // the total.
        if (!NiePuste(d->Art13Pkt7Kw) && !NiePuste(d->Art13Pkt9Kw) && !NiePuste(d->Art13Pkt2iOd4Do6i8Kw)) {
            SetEmpty(true);
            return;
        }
        // Only pkt 7 and pkt 9 are capped, each against its own limit, so room left under one does
        // not help the other. For example, with 400 in the uncapped box, 5000 under pkt 7 with a
        // limit of 3000 and pkt 9 empty, the total is 400 + 3000 + 0 = 3400.
        SetValue(WartoscNiePustego(d->Art13Pkt2iOd4Do6i8Kw) +
                 pitzg_cpp::KosztyArt13ZLimitem(d->Art13Pkt7Kw, d->Art13Pkt7IloscPodm, GlobalSettings()) +
                 pitzg_cpp::KosztyArt13ZLimitem(d->Art13Pkt9Kw, d->Art13Pkt9IloscPodm, GlobalSettings()));
    }
};
// The A and B totals differ in type only; the calculation works for both because it reads the
// pointers of the common parent class.
class TPITZG_ppAKosztyDzialOsob : public TPITZG_KosztyDzialOsob {
public:
    using TPITZG_KosztyDzialOsob::TPITZG_KosztyDzialOsob;
};
class TPITZG_ppBKosztyDzialOsob : public TPITZG_KosztyDzialOsob {
public:
    using TPITZG_KosztyDzialOsob::TPITZG_KosztyDzialOsob;
};

// From here on come plain amount boxes, which add nothing to TKwota2Nieujemna. Each has its own
// type because Box creates a node by type and the A and B rows must not share one.
class TPITZG_ppAPrzychDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The boxes for the points of art. 21 exist for the B row only: four for the income side and four
// for the tax side.
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

namespace pitzg_cpp {
// Creates the nine boxes common to the A and B rows and stores them in the base class pointers
// that the shared calculations read. The template arguments are matched by position, and many of
// the box types are alike, so a swapped pair could still compile and put a box under the wrong
// caption.
template <class TPrzych, class TKoszty, class TWybor7, class TKw7, class TWybor9, class TKw9, class TKw2,
          class TPrzychZl, class TKosztyZl>
void UtworzDzialOsob(TPITZG_DochodDzialOsob* n) {
    n->PrzychDzialOsob = Box<TPrzych>(
        n, QStringLiteral(
               "Przychód - działalność wykonywana osobiście ... (z wyjątkiem umów zlecenia, o których mowa "
               "w art. 13 pkt 8 ustawy)"));
    // Created before the boxes it adds up, which is possible because it looks them up through the
    // parent when it calculates, not when it is constructed.
    n->KosztyDzialOsob = Box<TKoszty>(
        n,
        QStringLiteral("Koszty uzyskania przychodu - działalność wykonywana osobiście ... (z wyjątkiem umów "
                       "zlecenia, o których mowa w art. 13 pkt 8 ustawy)"));
    // The choice affects only the limit applied to the pkt 7 amount in the next box; the pkt 9
    // pair works the same way and independently.
    n->Art13Pkt7IloscPodm = Box<TWybor7>(
        n,
        QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
                       "wymienionych w art. 13 pkt 7 ustawy"));
    n->Art13Pkt7Kw =
        Box<TKw7>(n, QStringLiteral("Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów "
                                    "wymienionych w art. 13 pkt 7 ustawy"));
    n->Art13Pkt9IloscPodm = Box<TWybor9>(
        n,
        QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
                       "wymienionych w art. 13 pkt 9 ustawy"));
    n->Art13Pkt9Kw =
        Box<TKw9>(n, QStringLiteral("Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów "
                                    "wymienionych w art. 13 pkt 9 ustawy"));
    // This amount enters the cost total in full, without a limit.
    n->Art13Pkt2iOd4Do6i8Kw = Box<TKw2>(
        n, QStringLiteral(
               "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. 13 "
               "pkt 2, 4, 6 i 8 ustawy (z wyjątkiem umów zlecenia, o których mowa w art. 13 pkt 8 "
               "ustawy)"));
    n->PrzychDzialOsobUmZlecArt13Pkt8 =
        Box<TPrzychZl>(n, QStringLiteral("Przychód z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
    // These costs bypass the cost total above and are subtracted directly by
    // TPITZG_DochodDzialOsob::DoCalculate.
    n->KosztyDzialOsobUmZlecArt13Pkt8 = Box<TKosztyZl>(
        n,
        QStringLiteral("Koszty uzyskania przychodów z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
}
} // namespace pitzg_cpp

// Serves both the A and the B row, since it uses only the pointers that UtworzDzialOsob has
// filled. Those boxes therefore have to exist before the first calculation.
void TPITZG_DochodDzialOsob::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // The row is empty only when both revenues and both costs are empty. One filled box is enough
    // for a number, so costs alone give 0.
    if (!NiePuste(PrzychDzialOsob) && !NiePuste(PrzychDzialOsobUmZlecArt13Pkt8) &&
        !NiePuste(KosztyDzialOsob) && !NiePuste(KosztyDzialOsobUmZlecArt13Pkt8)) {
        SetEmpty(true);
        return;
    }
    // Both kinds of revenue and cost are pooled before the result is limited to 0, so a loss on
    // one side lowers the income of the other. For example, revenues 1000 and 500 with costs 400
    // and 700 give 1500 - 1100 = 400, not the 600 that limiting each side separately would give.
    const Currency d =
        WartoscNiePustego(PrzychDzialOsob) + WartoscNiePustego(PrzychDzialOsobUmZlecArt13Pkt8) -
        (WartoscNiePustego(KosztyDzialOsob) + WartoscNiePustego(KosztyDzialOsobUmZlecArt13Pkt8));
    SetValue(ZeroGdyUjemna(d));
}

void TPITZG_ADochodDzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    // The arguments follow the parameter order of UtworzDzialOsob: revenue, costs, choice and
    // amount for pkt 7, the same for pkt 9, the uncapped costs, then revenue and costs under pkt
    // 8.
    UtworzDzialOsob<TPITZG_ppAPrzychDzialOsob, TPITZG_ppAKosztyDzialOsob,
                    TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm, TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw,
                    TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm, TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw,
                    TPITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw, TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8,
                    TPITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8>(this);
    // These members are second names for the boxes just created, not further boxes. The copies
    // must come after UtworzDzialOsob, because they take the pointer values as they are at this
    // moment.
    PITZG_ppAPrzychDzialOsob = PrzychDzialOsob;
    PITZG_ppAKosztyDzialOsob = KosztyDzialOsob;
    PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm = Art13Pkt7IloscPodm;
    PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw = Art13Pkt7Kw;
    PITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm = Art13Pkt9IloscPodm;
    PITZG_ppAKosztyDzialOsob_Art13Pkt9Kw = Art13Pkt9Kw;
    PITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = Art13Pkt2iOd4Do6i8Kw;
    PITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8 = PrzychDzialOsobUmZlecArt13Pkt8;
    PITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8 = KosztyDzialOsobUmZlecArt13Pkt8;
}

void TPITZG_BDochodDzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    UtworzDzialOsob<TPITZG_ppBPrzychDzialOsob, TPITZG_ppBKosztyDzialOsob,
                    TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm, TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw,
                    TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm, TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw,
                    TPITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw, TPITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8,
                    TPITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8>(this);
    // As in the A row, the row's own names are set to the shared boxes once these exist.
    PITZG_ppBPrzychDzialOsob = PrzychDzialOsob;
    PITZG_ppBKosztyDzialOsob = KosztyDzialOsob;
    PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm = Art13Pkt7IloscPodm;
    PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw = Art13Pkt7Kw;
    PITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm = Art13Pkt9IloscPodm;
    PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw = Art13Pkt9Kw;
    PITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = Art13Pkt2iOd4Do6i8Kw;
    PITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8 = PrzychDzialOsobUmZlecArt13Pkt8;
    PITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8 = KosztyDzialOsobUmZlecArt13Pkt8;
    // The four boxes that only the B row has are created here, outside the shared helper. The
    // income calculation does not read them, so an amount entered in one leaves the income of the
    // row unchanged.
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt148 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt148>(this, EX(L148()));
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt154>(this, EX(L154()));
}

void TPITZG_BPodatekDzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    // One tax box for each of the four art. 21 boxes of the B income, in the same order of points.
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt148 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt148>(this, ET(L148()));
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt152 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt153 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt154 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt154>(this, ET(L154()));
}

void TPITZG_DzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    // The totals in TDochodyZG_PIT36 pick up these three boxes by name: the A income, the B income
    // and the tax each go into a different total.
    PITZG_ADochodDzialOsob = Box<TPITZG_ADochodDzialOsob>(this, R8());
    PITZG_BDochodDzialOsob = Box<TPITZG_BDochodDzialOsob>(this, R9());
    PITZG_BPodatekDzialOsob = Box<TPITZG_BPodatekDzialOsob>(this, RP());
}
