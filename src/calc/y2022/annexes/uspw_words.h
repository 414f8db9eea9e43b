#pragma once
// The amount of a payment slip in words ("jeden tysiąc dwieście trzydzieści cztery 05/100") and its
// three-letter digit form ("jed*dwa*trz*czt*zł*zer*pie*gr"). Both work on the exact amount, never on a
// floating value.

#include "base/currency.h"

#include <QChar>
#include <QString>
#include <cstdint>

// The words of a whole number (n >= 0); "zero" for 0.
QString KwotaSlownie(int64_t n);
// The words of one group of three digit characters (hundreds, tens, units); empty for other characters.
QString TrojkaSlownie(QChar h, QChar t, QChar u);
// The amount rounded to pMiejsca decimals (half away from zero, 0 to 4): in full, the złoty in words, a
// blank and the decimals over their denominator ("/100"); otherwise digit by digit in three-letter codes.
QString CyfrySlownieSkrot(Currency pKwota, int pMiejsca, bool pPelna);
