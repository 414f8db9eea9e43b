#pragma once
// The person's contribution and refund totals from the payer forms: the switch that lets the program
// compute the ZUS parts, the global ZUS and health totals, the contributions paid on exempt revenue, and
// the refunds and trade-union-fee totals that the split groups divide.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

#include <optional>

namespace Ex2022::uPodatnicy {

class TCalcPodatnik;

class TKwSkladekZUSZdrowotnychDoOdliczObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void InitializeChilds() override;
};
class TLacznaKwSkladekZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TLacznaKwSkladekZdrowotnych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// A contribution total that is a result field while the exempt revenue of its rule is 0, else while the
// program computes the ZUS parts; a box that stops being a result field is emptied.
class TSumaSkladekZwolnionych : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    void SetIsResultField(bool v) override;

protected:
    void DoCalculate() override;
    virtual bool RegulaMlodych() const { return false; }
};
class TLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154 : public TSumaSkladekZwolnionych {
public:
    using TSumaSkladekZwolnionych::TSumaSkladekZwolnionych;
};
class TLacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148 : public TSumaSkladekZwolnionych {
public:
    using TSumaSkladekZwolnionych::TSumaSkladekZwolnionych;

protected:
    bool RegulaMlodych() const override { return true; }
};

// The exempt revenue of the zero-tax reliefs: all sixteen outputs (E16), the young relief without the
// maternity benefit (E3), and the eight outputs split by advances (W).
Currency PrzychodZwolnionyE16(TCalcPodatnik* pOsoba);
Currency PrzychodZwolnionyE3(TCalcPodatnik* pOsoba);
Currency PrzychodZwolnionyW(TCalcPodatnik* pOsoba);

// The refunds-total decision over the person's forms; pGrupa selects the split group's evaluation.
struct TDecyzjaZwrotow {
    std::optional<Currency> Kwota;  // the total when it is set; nullopt: emptied or released
    bool Zwolnij = false;           // release the box (a typed value stays)
    bool KomunikatPITOP = false;    // step 7 message
    bool KomunikatBrakPITO = false; // step 8 message
};
TDecyzjaZwrotow DecyzjaZwrotow(TCalcPodatnik* pOsoba, bool pGrupa);
void KomunikatyZwrotow(TCalcPodatnik* pOsoba, const TDecyzjaZwrotow& pDecyzja);

} // namespace Ex2022::uPodatnicy
