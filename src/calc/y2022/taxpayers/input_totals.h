#pragma once
// Per-person totals of the information forms: the taxable scholarship excess, the taxable part of the
// civic-duty allowances from the PIT-R data, the 50 % costs of author's rights and the split of all
// 50 % costs once the limit of 50 % costs cuts them.

#include "calc/framework/amount_boxes.h"

class TZestawFormularzy;

namespace Ex2022::uPodatnicy {

class TLacznaKwWyplStypendiumArt21Ust1Pkt40b : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TCalcPodatnik;
class TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void AfterConstruction() override;
    void DoCheckErrors() override;

protected:
    void DoCalculate() override;

private:
    TZestawFormularzy* Zestaw();
    TCalcPodatnik* Podatnik();
    TZestawFormularzy* FZestaw = nullptr;
    TCalcPodatnik* FPodatnik = nullptr;
};

class TLaczneKoszty50ProcPrAutorKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TLaczneKosztySPIPrAutorFormWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TKoszty50ProcSPKrajLimitowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TKoszty50ProcPrAutorKrajLimitowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

} // namespace Ex2022::uPodatnicy
