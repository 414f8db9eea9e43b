#pragma once
// The working-costs guide run for an employment frame. Kept apart from the engine's headers: the guide's
// month type and the engine's share a name.

#include "base/currency.h"

class QObject;

namespace uAsystentKosztyPracyGuide {

struct TKosztyPracyGuideResult {
    bool Accepted = false;
    Currency KwotaBiletow;
    bool ObliczonoKoszty = false;
    Currency PrzyslugujacaKwotaKosztow;
    bool JestDojazd = false;
    bool JestWieleEtatow = false;
};

// Kogo: 0 the taxpayer, 1 the spouse, another value leaves the guide's person as it is. The form is owned
// by Owner while it is shown and freed at the end, whatever its result.
TKosztyPracyGuideResult RunKosztyPracyGuide(QObject* Owner, bool Zagranica, int Kogo,
                                            Currency KwotaBiletow_Def);

} // namespace uAsystentKosztyPracyGuide
