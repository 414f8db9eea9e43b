// PIT/ZG, the business part of both columns.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

// ---------------------------------------------------------------- business

class TPITZG_APrzychDGArt27Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Takes the art. 27 ust. 8 revenue typed in the section.
class TPITZG_ppAPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // After the base pass the box mirrors PITZG_APrzychDGArt27Ust8 of the enclosing TPITZG_DG.
    // With no section or an empty source the box is emptied rather than set to 0, because the
    // checks treat a typed zero as filled. So 1200,00 in the section gives 1200,00 here, and
    // clearing the section clears this box too.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* dg = GetContextClass<TPITZG_DG>();
        TKwota2Nieujemna* z = dg ? dg->PITZG_APrzychDGArt27Ust8 : nullptr;
        if (!NiePuste(z))
            SetEmpty(true);
        else
            SetValue(z->GetValue());
    }
};
// The costs have no calculation of their own in this column: only the revenue is copied from the
// section, and the class exists to give the box its own type.
class TPITZG_ppAKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // The companion is passed next to the box so that the computed sum and the typed amount stay
    // apart. Without an enclosing TPITZG_BDochodDG there is no companion to fill, and only the
    // base pass runs. The last argument, false, picks the rows of part C.1.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>())
            PITZGObliczKwoteDG(this, d->PITZG_ppBPrzychDGObliczenie, TPITZGKwotaPITB::Przychod, false);
    }
};
class TPITZG_ppBKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>())
            PITZGObliczKwoteDG(this, d->PITZG_ppBKosztyDGObliczenie, TPITZGKwotaPITB::Koszty, false);
    }
};
// Holds the computed side of the revenue, so a typed amount in PITZG_ppBPrzychDG can be compared
// with the sum without losing either.
class TPITZG_ppBPrzychDGObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBKosztyDGObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Unlike the revenue and cost boxes above, this one goes through PITZGObliczCzescZwolniona, so
    // an amount typed by hand does not survive the calculation. The kind passed must match the
    // companion: Pkt152 goes with the Pkt152 companion, and likewise in the two classes below.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>())
            PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie,
                                      TPITZGKwotaPITB::Pkt152, false);
    }
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>())
            PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie,
                                      TPITZGKwotaPITB::Pkt153, false);
    }
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>())
            PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie,
                                      TPITZGKwotaPITB::Pkt154, false);
    }
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
// The tax parts have no DoCalculate, unlike the revenue parts with the same endings, so nothing
// here derives them from the PIT/B rows.
class TPITZG_ppBPodatekDGArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDGArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDGArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

void TPITZG_ADochodDG::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppAPrzychDG = Box<TPITZG_ppAPrzychDG>(this, PrzychDG());
    PITZG_ppAKosztyDG = Box<TPITZG_ppAKosztyDG>(this, KosztyDG());
}

void TPITZG_ADochodDG::DoCalculate() {
    using namespace pitzg_cpp;
    // The base pass comes before the income is set from revenue and costs, so the result written
    // by UstawRoznice is the one that stays.
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppAPrzychDG, PITZG_ppAKosztyDG);
}

void TPITZG_BDochodDG::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychDG = Box<TPITZG_ppBPrzychDG>(this, PrzychDG());
    PITZG_ppBKosztyDG = Box<TPITZG_ppBKosztyDG>(this, KosztyDG());
    // The companions are made without a label, unlike the boxes around them. They must exist
    // before the calculation of their sibling boxes, which read these members through the section.
    PITZG_ppBPrzychDGObliczenie = Box<TPITZG_ppBPrzychDGObliczenie>(this);
    PITZG_ppBKosztyDGObliczenie = Box<TPITZG_ppBKosztyDGObliczenie>(this);
    // The same L152 text is wrapped by EX here and by ET in TPITZG_BPodatekDG, so changing it
    // alters the label of both the revenue part and the tax part.
    PITZG_ppBPrzychDGArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychDGArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychDGArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt154>(this, EX(L154()));
    PITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie>(this);
    PITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie>(this);
    PITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie>(this);
}

void TPITZG_BDochodDG::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppBPrzychDG, PITZG_ppBKosztyDG);
}

void TPITZG_BPodatekDG::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPodatekDGArt21Ust1Pkt152 = Box<TPITZG_ppBPodatekDGArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppBPodatekDGArt21Ust1Pkt153 = Box<TPITZG_ppBPodatekDGArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppBPodatekDGArt21Ust1Pkt154 = Box<TPITZG_ppBPodatekDGArt21Ust1Pkt154>(this, ET(L154()));
}

void TPITZG_DG::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_APrzychDGArt27Ust8 =
        Box<TPITZG_APrzychDGArt27Ust8>(this, QStringLiteral("Przychód z art. 27 ust. 8 ustawy"));
    PITZG_ADochodDG = Box<TPITZG_ADochodDG>(this, R8());
    PITZG_BDochodDG = Box<TPITZG_BDochodDG>(this, R9());
    PITZG_BPodatekDG = Box<TPITZG_BPodatekDG>(this, RP());
}

void TPITZG_DG::DoCalculate() {
    TFormNode::DoCalculate();
    // The section passes itself as the node that reads the rows, so a changed row reaches this
    // section first and its boxes through it.
    SumyPITB.Oblicz(this, false);
}

void TPITZG_DG::SetToCalculate(bool v) {
    // The sums are dropped before the base call, so whatever that call sets off already finds them
    // out of date. A call with false keeps them.
    if (v) SumyPITB.Uniewaznij();
    TFormNode::SetToCalculate(v);
}
