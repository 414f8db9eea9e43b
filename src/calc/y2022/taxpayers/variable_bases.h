#pragma once
// Bases of the computed amounts that the per-person aggregate holds: non-negative amounts in grosze
// that are variables of the model, not boxes printed on a form.

#include "calc/framework/amount_boxes.h"

namespace Ex2022::uPodatnicy {

// An amount to pay or a result; the derived classes say themselves whether they are variables.
class TKwotaDoZaplaty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// A non-negative computed variable.
class TZmienna2Nieujemna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override;
};

} // namespace Ex2022::uPodatnicy
