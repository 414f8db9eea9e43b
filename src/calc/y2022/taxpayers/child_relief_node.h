#pragma once
// The set-level child-relief nodes: the joint amount of the settlement with its sharing between spouses
// (jointly half and half; separately by halves or by the tax room), and the two synchronisers of the
// method and the half-and-half option across the separate returns of spouses.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"

class TPITO_KwWspolnaUlgaNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
};

class TSynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void DoCalculate() override;
};

class TSynchronizacjaPITO_pp2UlgaNaDzieci : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void DoCalculate() override;
};

void RejestrujWezlyUlgiNaDzieci();
