// PIT/ZG, the rental part.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

// ---------------------------------------------------------------- rental

class TPITZG_ppAPrzychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Revenue and costs are plain amounts; the subtraction takes place in the income box that owns
// them.
class TPITZG_ppAKosztyNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Not tied to the rental income: the amount goes straight into the total of tax paid abroad.
class TPITZG_BPodatekNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

void TPITZG_ADochodNajem::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppAPrzychNajem = Box<TPITZG_ppAPrzychNajem>(this, QStringLiteral("Przychód - najem lub dzierżawa"));
    PITZG_ppAKosztyNajem =
        Box<TPITZG_ppAKosztyNajem>(this, QStringLiteral("Koszty uzyskania przychodu - najem lub dzierżawa"));
}

void TPITZG_ADochodNajem::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // For example, revenue 1200 and costs 500 give 700, while costs of 1500 give 0, so a rental
    // loss is not carried into the total.
    UstawRoznice(this, PITZG_ppAPrzychNajem, PITZG_ppAKosztyNajem);
}

void TPITZG_BDochodNajem::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychNajem = Box<TPITZG_ppBPrzychNajem>(this, QStringLiteral("Przychód - najem lub dzierżawa"));
    PITZG_ppBKosztyNajem =
        Box<TPITZG_ppBKosztyNajem>(this, QStringLiteral("Koszty uzyskania przychodu - najem lub dzierżawa"));
}

void TPITZG_BDochodNajem::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // Uses the B pair only. The A and B rows are limited to 0 separately, so a loss in one cannot
    // reduce the other.
    UstawRoznice(this, PITZG_ppBPrzychNajem, PITZG_ppBKosztyNajem);
}

void TPITZG_Najem::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    // Each of the three boxes feeds its own total in TDochodyZG_PIT36, which reads them through
    // its Najem pointer.
    PITZG_ADochodNajem = Box<TPITZG_ADochodNajem>(this, R8());
    PITZG_BDochodNajem = Box<TPITZG_BDochodNajem>(this, R9());
    PITZG_BPodatekNajem = Box<TPITZG_BPodatekNajem>(this, RP());
}
