#pragma once
// Income after deductions of a person and, on a PIT-36, the income after losses and social contributions:
// the steps between the income totals and the tax base.

#include "calc/framework/amount_boxes.h"

class TPIT36PIT37_DochodPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36_DochodPoOdliczenCzesc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
