#pragma once
// Totals of a person over all the person's returns whose statutory limits bind the person once: union
// dues, shares, a monument purchase, the art. 26gb and art. 26hd deductions and the revenue exempt under
// art. 21 ust. 1 pkt 148 and 152-154. Exceeding a limit only reports to the form set.

#include "calc/framework/amount_boxes.h"

namespace Ex2022::uPodatnicy {

// A cross-return total: an auxiliary variable of the model.
class TSumaMiedzyzeznaniowa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TSkladkiCzlonkowskieZwiazkiZawodoweOgolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
};
class TWydatkiNaNabycieObjecieUdzialowAkcjiOgolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
};
class TNabycieZabytkuNieruchomegoOgolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
};
class TOdliczZTytKUPCelZwiekszPrzychArt26gbOgolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
};
class TOdliczZTytWydatkTerminalPlatniczArt26hdOgolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
};
// Exempt revenue of one point (152, 153 or 154) over at least two returns.
class TPrzychZwolnOdPodatPunktuOgolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
    virtual int Punkt() const = 0;
};
class TPrzychZwolnOdPodatArt21Ust1Pkt152Ogolem : public TPrzychZwolnOdPodatPunktuOgolem {
public:
    using TPrzychZwolnOdPodatPunktuOgolem::TPrzychZwolnOdPodatPunktuOgolem;

protected:
    int Punkt() const override { return 152; }
};
class TPrzychZwolnOdPodatArt21Ust1Pkt153Ogolem : public TPrzychZwolnOdPodatPunktuOgolem {
public:
    using TPrzychZwolnOdPodatPunktuOgolem::TPrzychZwolnOdPodatPunktuOgolem;

protected:
    int Punkt() const override { return 153; }
};
class TPrzychZwolnOdPodatArt21Ust1Pkt154Ogolem : public TPrzychZwolnOdPodatPunktuOgolem {
public:
    using TPrzychZwolnOdPodatPunktuOgolem::TPrzychZwolnOdPodatPunktuOgolem;

protected:
    int Punkt() const override { return 154; }
};
class TPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem : public TSumaMiedzyzeznaniowa {
public:
    using TSumaMiedzyzeznaniowa::TSumaMiedzyzeznaniowa;

protected:
    void DoCalculate() override;
};

} // namespace Ex2022::uPodatnicy
