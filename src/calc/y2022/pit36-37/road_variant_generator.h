#pragma once
// Base of the amount boxes the PIT/D annex supplies: a typed amount is flagged while a PIT/D that
// carries it exists.

#include "calc/framework/amount_boxes.h"

class TPITSkala_GeneratorCalcs : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return nullptr; }
    // The PIT/D the box takes its amount from gives it nothing (a share of 0,00, or, from the spouse's PIT/D,
    // no share for the person), which the box then holds whatever caps it: there is no amount carried over to
    // tell of.
    void SetBezKwotyZPITD(bool pBez);
    bool BezKwotyZPITD() const { return FBezKwotyZPITD; }

protected:
    void DoCheckErrors() override;

private:
    bool FBezKwotyZPITD = false;
};

class TPITSkala;
// A PIT/D reaches the return: its own list, or the one its declaration names in the form set.
bool PITDDlaZeznania(TPITSkala* pZeznanie);
