#pragma once
// The 2022 tax scale and the method of progression, on the statutory limits of the form set.

#include "base/currency.h"

#include <optional>

class TGlobalSettings;

// Tax on the scale of an amount; never below 0. pProgresja rounds as the rate computation does.
Currency RtPodatekWgSkali(TGlobalSettings* pUstawienia, Currency pKwota, bool pProgresja);

struct RtDanePodatku {
    Currency Podstawa;                  // the tax base
    Currency DochodPrzedZagr;           // income before the foreign income that sets the rate
    std::optional<Currency> Zagranica1; // foreign income of position 1
    std::optional<Currency> Zagranica2; // foreign income of position 2
    bool PIT37 = false;
    bool TypS = false;
    bool ZwyklyPIT36 = false;
    bool Indywidualne = false;
};

// The computed tax: the scale, doubled outside individual taxation, or the domestic base at the rate
// of the whole income when foreign income sets the rate.
Currency RtPodatekObliczony(TGlobalSettings* pUstawienia, const RtDanePodatku& pDane);
