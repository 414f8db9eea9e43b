// PIT/ZG, the income lists of the returns: the totals for the PIT-36 and the parts for the PIT-36L, PIT-38
// and PIT-39.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

// ---------------------------------------------------------------- plain boxes of the returns' parts

class TPITZG_ppBPrzychDGLin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // The value comes from PITZGObliczKwoteDG, which gets this box, its calculation box and the
    // kind of amount wanted. The income box is looked up by class with GetContextClass; if none is
    // found, only the base calculation applies.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>())
            PITZGObliczKwoteDG(this, d->PITZG_ppBPrzychDGLinObliczenie, TPITZGKwotaPITB::Przychod, true);
    }
};
class TPITZG_ppBKosztyDGLin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Same path as the revenue, with the cost kind and the cost calculation box. The two arguments
    // have to be changed together, or the box would work with the other amount's calculation.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>())
            PITZGObliczKwoteDG(this, d->PITZG_ppBKosztyDGLinObliczenie, TPITZGKwotaPITB::Koszty, true);
    }
};
// This box and the next two go through PITZGObliczCzescZwolniona instead of PITZGObliczKwoteDG.
// Each passes the kind and the calculation box of its own point, 152, 153 or 154.
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>())
            PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie,
                                      TPITZGKwotaPITB::Pkt152, true);
    }
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>())
            PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie,
                                      TPITZGKwotaPITB::Pkt153, true);
    }
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>())
            PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie,
                                      TPITZGKwotaPITB::Pkt154, true);
    }
};
// The calculation boxes are separate nodes based on TKwota2Nieujemna_Zmienna. Each is handed to
// the helper by the one visible box it belongs to.
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
// Unlike the matching income boxes, the three tax boxes have no calculation of their own here.
class TPITZG_ppPodatekDGLinArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekDGLinArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekDGLinArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The boxes for securities, virtual currencies and real estate are plain amounts; the income boxes
// that own them do the arithmetic.
class TPITZG_ppBPrzychPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Costs of virtual currencies are kept in two boxes, this year's and those not deducted earlier.
// TPITZG_DochodWalutWirtual adds them together before subtracting.
class TPITZG_ppBKosztPoniesWRokPodatWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Although it stands beside the costs, this amount is added to the income, not subtracted from it.
class TPITZG_ppBSumaOdpisowAmort : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDGLinObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGLinObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};

// ---------------------------------------------------------------- totals of part C.1

class TPITZG_RazemPrzychArt27Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The six parts are reached through the parent, so a total must be a direct child of
        // TDochodyZG_PIT36.
        auto* c = dynamic_cast<TDochodyZG_PIT36*>(Parent());
        // Despite the class name, what is added are the A incomes of the six parts, not their
        // revenues. The rental and personal activity incomes are already limited to 0, so a loss
        // there cannot lower the sum. With 700 from rental, 300 from business and the rest empty
        // the total is 1000; with six empty parts it stays empty.
        if (c)
            pitzg_cpp::UstawSume(this,
                                 {c->StosunekPracy->PITZG_ADochodSP, c->DG->PITZG_ADochodDG,
                                  c->DzialOsob->PITZG_ADochodDzialOsob, c->Najem->PITZG_ADochodNajem,
                                  c->Prawa->PITZG_ADochodPrawa, c->InneZrodla->PITZG_ADochodInneZrodlaIEmer});
    }
};

// Counterpart of the previous total for the B incomes. The two lists have to stay parallel: a part
// added to one normally needs its other row in this one.
class TPITZG_RazemPrzychArt27Ust9i9a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* c = dynamic_cast<TDochodyZG_PIT36*>(Parent());
        // An A box listed here by mistake would be counted in both totals, since the types are
        // compatible and the compiler would not object.
        if (c)
            pitzg_cpp::UstawSume(this,
                                 {c->StosunekPracy->PITZG_BDochodSP, c->DG->PITZG_BDochodDG,
                                  c->DzialOsob->PITZG_BDochodDzialOsob, c->Najem->PITZG_BDochodNajem,
                                  c->Prawa->PITZG_BDochodPrawa, c->InneZrodla->PITZG_BDochodInneZrodlaIEmer});
    }
};

// Adds the tax box of each of the six parts. There is one tax total, with no split into A and B as
// for the incomes.
class TPITZG_RazemPodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* c = dynamic_cast<TDochodyZG_PIT36*>(Parent());
        // The member names are not uniform: the employment and other sources parts name their tax
        // box without the B that the remaining four have.
        if (c)
            pitzg_cpp::UstawSume(this, {c->StosunekPracy->PITZG_PodatekSP, c->DG->PITZG_BPodatekDG,
                                        c->DzialOsob->PITZG_BPodatekDzialOsob, c->Najem->PITZG_BPodatekNajem,
                                        c->Prawa->PITZG_BPodatekPrawa,
                                        c->InneZrodla->PITZG_PodatekInneZrodlaIEmer});
    }
};

// The three totals follow the pointers to the six parts without a null check, so each part, with
// its own income and tax boxes, has to exist before a total is calculated. A part added to the
// form also has to be entered in the lists of the totals, as nothing collects the children
// automatically.
void TDochodyZG_PIT36::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    StosunekPracy = Box<TPITZG_StosunekPracy>(
        this, QStringLiteral(
                  "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
                  "zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy"));
    DG = Box<TPITZG_DG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza"));
    DzialOsob = Box<TPITZG_DzialOsob>(
        this, QStringLiteral("Działalność wykonywana osobiście, o której mowa w art. 13 ustawy"));
    Najem = Box<TPITZG_Najem>(this, QStringLiteral("Najem lub dzierżawa"));
    Prawa = Box<TPITZG_Prawa>(
        this, QStringLiteral("Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy"));
    InneZrodla = Box<TPITZG_InneZrodlaIEmer>(
        this,
        QStringLiteral(
            "Inne źródła, niewymienione w wierszach:\r\n- Należności ze stosunku: pracy, służbowego, "
            "spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, "
            "wypłacone przez zakład pracy,\r\n- Pozarolnicza działalność gospodarcza,\r\n- Działalność "
            "wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i zlecenia),\r\n- "
            "Najem lub dzierżawa,\r\n- Prawa autorskie i inne prawa, o których mowa w art. 18 "
            "ustawy\r\n\r\n(w tym emerytury - renty, stypendia z zagranicy)"));
    // Created last, after the parts they read, under the same three captions that the rows of the
    // rental and personal activity parts use.
    PITZG_RazemPrzychArt27Ust8 = Box<TPITZG_RazemPrzychArt27Ust8>(this, R8());
    PITZG_RazemPrzychArt27Ust9i9a = Box<TPITZG_RazemPrzychArt27Ust9i9a>(this, R9());
    PITZG_RazemPodatekZaplaconyZaGranica = Box<TPITZG_RazemPodatekZaplaconyZaGranica>(this, RP());
}

// ---------------------------------------------------------------- parts C.2 to C.4

void TPITZG_DochodDGLin::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychDGLin = Box<TPITZG_ppBPrzychDGLin>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztyDGLin = Box<TPITZG_ppBKosztyDGLin>(this, QStringLiteral("Koszty uzyskania przychodu"));
    // Created without captions. The revenue and cost boxes above take these pointers from the
    // income box when they calculate, so creating them afterwards is fine as long as no
    // calculation runs in between.
    PITZG_ppBPrzychDGLinObliczenie = Box<TPITZG_ppBPrzychDGLinObliczenie>(this);
    PITZG_ppBKosztyDGLinObliczenie = Box<TPITZG_ppBKosztyDGLinObliczenie>(this);
    PITZG_ppBPrzychDGLinArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychDGLinArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychDGLinArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt154>(this, EX(L154()));
    // One calculation box for each point, handed over by the visible box of the same number. A
    // crossed assignment is caught by the compiler only if the members are declared with the exact
    // box types.
    PITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie>(this);
    PITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie>(this);
    PITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie>(this);
}

void TPITZG_DochodDGLin::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // Only revenue and costs count here; the boxes for points 152 to 154 are not subtracted.
    // Revenue 9000 and costs 4000 give 5000, whatever those three boxes hold.
    UstawRoznice(this, PITZG_ppBPrzychDGLin, PITZG_ppBKosztyDGLin);
}

void TPITZG_DochodPapiery::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // A loss on securities shows as 0, and two empty boxes leave the income empty.
    UstawRoznice(this, PITZG_ppBPrzychPapiery, PITZG_ppBKosztyPapiery);
}

void TPITZG_DochodWalutWirtual::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    TKwota2Nieujemna *p = PITZG_ppBPrzychWalutWirtual, *k1 = PITZG_ppBKosztPoniesWRokPodatWalutWirtual,
                     *k2 = PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual;
    // Tested by hand because UstawRoznice takes a single cost box and there are two here. The row
    // stays empty only when the three boxes are empty.
    if (!NiePuste(p) && !NiePuste(k1) && !NiePuste(k2)) return SetEmpty(true);
    // For example, revenue 5000 with costs of 3000 this year and 800 from earlier years gives 5000
    // - 3800 = 1200. With 2500 from earlier years the difference is -500 and the result 0; the
    // uncovered 500 is not kept here.
    const Currency d = WartoscNiePustego(p) - (WartoscNiePustego(k1) + WartoscNiePustego(k2));
    SetValue(ZeroGdyUjemna(d));
}

void TPITZG_DochodNieruchomosci::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    TKwota2Nieujemna *p = PITZG_ppBPrzychNieruchomosci, *k = PITZG_ppBKosztyNieruchomosci,
                     *a = PITZG_ppBSumaOdpisowAmort;
    // The depreciation sum counts as input too, so filling it alone produces an income equal to
    // it.
    if (!NiePuste(p) && !NiePuste(k) && !NiePuste(a)) return SetEmpty(true);
    // Depreciation is added back before the result is limited to 0, and the order matters. Revenue
    // 100, costs 110 and depreciation 20 give 10; limiting the difference first would give 20.
    // With ordinary figures, 300000 - 250000 + 20000 = 70000.
    const Currency d = WartoscNiePustego(p) - WartoscNiePustego(k) + WartoscNiePustego(a);
    SetValue(ZeroGdyUjemna(d));
}

// The same points as the art. 21 boxes of the linear income, 152 to 154; there is no box for point
// 148 here, unlike in the personal activity part.
void TPITZG_PodatekDGLin::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppPodatekDGLinArt21Ust1Pkt152 = Box<TPITZG_ppPodatekDGLinArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppPodatekDGLinArt21Ust1Pkt153 = Box<TPITZG_ppPodatekDGLinArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppPodatekDGLinArt21Ust1Pkt154 = Box<TPITZG_ppPodatekDGLinArt21Ust1Pkt154>(this, ET(L154()));
}

void TDochodyZG_PIT36L::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_DochodDGLin =
        Box<TPITZG_DochodDGLin>(this, QStringLiteral("Dochód, o którym mowa w art. 30c ust. 4 i 5 ustawy"));
    PITZG_PodatekDGLin = Box<TPITZG_PodatekDGLin>(this, QStringLiteral("Podatek zapłacony za granicą"));
}

// Calculates the sums held in SumyPITB for this part. The flag true is the same one that the
// revenue, cost and art. 21 boxes pass to their helpers, so these calls have to keep agreeing on
// it.
void TDochodyZG_PIT36L::DoCalculate() {
    TFormNode::DoCalculate();
    SumyPITB.Oblicz(this, true);
}

// A request to recalculate also discards the sums in SumyPITB. This is done before the base call,
// so that whatever the base call sets off already finds them invalid; in the reverse order it
// could still meet the old sums. Clearing the flag leaves the sums alone.
void TDochodyZG_PIT36L::SetToCalculate(bool v) {
    if (v) SumyPITB.Uniewaznij();
    TFormNode::SetToCalculate(v);
}

void TPITZG_DochodPapiery::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychPapiery = Box<TPITZG_ppBPrzychPapiery>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztyPapiery = Box<TPITZG_ppBKosztyPapiery>(this, QStringLiteral("Koszty uzyskania przychodu"));
}

// The three boxes match the three terms of DoCalculate: one revenue and two kinds of costs.
void TPITZG_DochodWalutWirtual::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychWalutWirtual = Box<TPITZG_ppBPrzychWalutWirtual>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztPoniesWRokPodatWalutWirtual = Box<TPITZG_ppBKosztPoniesWRokPodatWalutWirtual>(
        this, QStringLiteral("Koszty uzyskania przychodów poniesione w roku podatkowym"));
    PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual = Box<TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodów poniesione w latach ubiegłych i niepotrącone w poprzednim "
                  "roku podatkowym"));
}

// Securities and virtual currencies form two independent pairs of income and tax. Nothing here
// joins them, so a loss in one does not reduce the income of the other.
void TDochodyZG_PIT38::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_DochodPapiery = Box<TPITZG_DochodPapiery>(
        this, QStringLiteral("Dochód, o którym mowa w art. 30b ust. 5a i 5b ustawy"));
    PITZG_PodatekPapiery = Box<TPITZG_PodatekPapiery>(this, QStringLiteral("Podatek zapłacony za granicą"));
    PITZG_DochodWalutWirtual = Box<TPITZG_DochodWalutWirtual>(
        this, QStringLiteral("Dochód, o którym mowa w art. 30b ust.5e i 5f ustawy"));
    PITZG_PodatekWalutWirtual =
        Box<TPITZG_PodatekWalutWirtual>(this, QStringLiteral("Podatek zapłacony za granicą"));
}

// The three boxes must exist before DoCalculate of this class runs, since it reads each of them.
void TPITZG_DochodNieruchomosci::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychNieruchomosci = Box<TPITZG_ppBPrzychNieruchomosci>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztyNieruchomosci =
        Box<TPITZG_ppBKosztyNieruchomosci>(this, QStringLiteral("Koszty uzyskania przychodu"));
    PITZG_ppBSumaOdpisowAmort =
        Box<TPITZG_ppBSumaOdpisowAmort>(this, QStringLiteral("Suma odpisów amortyzacyjnych"));
}

// A single pair: the income is worked out from its own three boxes, and the tax is a plain amount
// that does not affect it.
void TDochodyZG_PIT39::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_DochodNieruchomosci = Box<TPITZG_DochodNieruchomosci>(
        this, QStringLiteral("Dochód, o którym mowa w art. 30e ust. 8 i 9 ustawy"));
    PITZG_PodatekNieruchomosci =
        Box<TPITZG_PodatekNieruchomosci>(this, QStringLiteral("Podatek zapłacony za granicą"));
}
