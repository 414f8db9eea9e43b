#pragma once
// The statutory limit table of the 2022 calculation module: amounts, rates and dates by kind and year.

#include <QString>
#include <cstdint>

// Value kinds of a table entry.
enum TLimitValueKind : uint8_t {
    lvkBrak = 0,   // no value for that year
    lvkLiczba = 1, // number (rates and some amounts)
    lvkKwota = 2,  // amount in złoty
    lvkData = 3,   // date: day number counted from 1899-12-30
    lvkInna = 4,   // formatted like numbers; no entry uses it
};

constexpr int kLimitPodatkowyMaxKind = 72;

// Entry of a kind for a year: the value scaled by 10,000, its value kind and the number format text
// ("0.00" when the value has a fractional part, "0" otherwise). Throws ERycoError
// "Nierozpoznany rodzaj limitu" for kind 0 or a kind above 72.
// pKalkulatorHPN: the settlement is the middle-class relief calculator's copy, which takes 17 %, 15,300 zł
// and 5,100 zł for kinds 23, 27 and 40 whatever the year.
void LimitPodatkowyTabela(uint8_t pKind, int pYear, int64_t& pValue, uint8_t& pValueKind, QString& pFormat,
                          bool pKalkulatorHPN = false);
// Text of the entry: "<BRAK LIMITU>" without a value, the number in the calculation format, or the date.
QString LimitPodatkowyTekst(uint8_t pKind, int pYear, bool pKalkulatorHPN = false);
