#pragma once
// Year functions of the 2022 calculation module, exported by name for the module binder and other hosts.
// Nothing throws across this border: an unknown limit name or kind comes back through the result.
//
// Texts go out through a caller's buffer: the functions write at most TextSize - 1 characters and a
// terminating zero, and return the length of the whole text (a result >= TextSize means it was cut);
// -1 reports an error (a kind above 72), with an empty text in the buffer.
// Floating results are NaN for an unknown name or kind.
// Dates are day numbers counted from 1899-12-30 (the fraction is the time of day).

#include <cstdint>

#define RYCO_EXPORT __attribute__((visibility("default")))

extern "C" {
RYCO_EXPORT int GetRokPodatkowy();
RYCO_EXPORT bool SetCzyKomunikatPrzekazanieDlaOPP(bool Value);
RYCO_EXPORT void GetOkresRozliczen(double* Start, double* End);
RYCO_EXPORT long double LimitPodatkowy(const char16_t* Name, int Year);
RYCO_EXPORT long double LimitPodatkowyEx(uint8_t Kind, int Year);
RYCO_EXPORT int LimitPodatkowyAsText(char16_t* Text, int TextSize, const char16_t* Name, int Year);
RYCO_EXPORT int LimitPodatkowyAsTextEx(char16_t* Text, int TextSize, uint8_t Kind, int Year);
}
