#pragma once
// What the main returns read of their PIT/O annexes. The annex class lives above the returns' libraries,
// so they reach it only through these interfaces.

#include "base/currency.h"
#include "calc/framework/calc_types.h"

#include <optional>

class TFormNode;

class IPITOZalacznik {
public:
    virtual ~IPITOZalacznik() = default;
    // The annex's number: its 1-based position in the list of its main return (0 when not yet known).
    virtual int NumerPITO() = 0;
    // The return the annex hangs under.
    virtual TFormNode* GlownyFormularzPITO() = 0;
    // The totals of part B (deductions from income) and part C (deductions from tax) of a position
    // (kdPod: the annex's own person, kdMal: the other person); nullopt when the total is empty.
    virtual std::optional<Currency> RazemOdliczeniaOdDochodu(TKogoDane pPozycja) = 0;
    virtual std::optional<Currency> RazemOdliczeniaOdPodatku(TKogoDane pPozycja) = 0;
    // Some child of part E is named (PESEL, first name, surname or date of birth).
    virtual bool PodanoDaneDzieci() = 0;
};

// The PIT/O annex answers whether it holds data of a person (an absolute person code).
class IZawieraDaneOsoby {
public:
    virtual ~IZawieraDaneOsoby() = default;
    virtual bool ZawieraDaneOsoby(TKogoDane pKogo) = 0;
};
