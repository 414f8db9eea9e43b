#pragma once
// The year's base classes of the result boxes that returns and annexes share: revenue, costs, income,
// loss and tax in grosze, the tax base and the tax due in whole złoty, the advance due in whole złoty.
// Readers across forms recognise them by class (such as the tax-due boxes the organisation share sums).

#include "calc/framework/amount_boxes.h"

namespace Ex2022::UPITClasses {

class TPrzychody : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TStrata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPodatekWGr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPodstawaObliczeniaPodatku : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

class TPodatekNalezny : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

class TZaliczkaNalezna : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

} // namespace Ex2022::UPITClasses
