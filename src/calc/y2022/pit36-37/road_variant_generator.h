#pragma once
// Base of the amount boxes the PIT/D annex supplies: a typed amount is flagged while a PIT/D that
// carries it exists.

#include "calc/framework/amount_boxes.h"

class TPITSkala_GeneratorCalcs : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCheckErrors() override;
};

class TPITSkala;
// A PIT/D reaches the return: its own list, or the one its declaration names in the form set.
bool PITDDlaZeznania(TPITSkala* pZeznanie);
