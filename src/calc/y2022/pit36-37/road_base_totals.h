#pragma once
// The person's totals over the income sources, the advance on minors' income and the tax base of the
// scale-rate return.

#include "calc/framework/amount_boxes.h"

class TPIT36PIT37_RazemPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_RazemKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_RazemDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// The sum of the advances of the person's PIT/M annexes.
class TPIT36_ZalMaloletnichDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
class TPIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Whole złoty, rounded half away from zero; held where the group keeps its amounts in grosze.
class TPIT36PIT37_PodstawaObliczeniaPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    double Digit() override { return 1; }
    QString OutputFormat() override { return QStringLiteral("0"); }

protected:
    void DoCalculate() override;
};
