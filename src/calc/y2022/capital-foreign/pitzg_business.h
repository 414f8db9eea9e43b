#pragma once
// The PIT/ZG boxes that take the business figures of the person's PIT/B foreign rows of the annex's
// country, the incomes of parts C.2 to C.4 and the country lookup.

#include "calc/y2022/capital-foreign/pitzg.h"

class TKwota2Nieujemna;
class TPFKwotowe;

// What a business member of the annex takes from a PIT/B row.
enum class TPITZGKwotaPITB { Przychod, Koszty, Pkt152, Pkt153, Pkt154 };

// Revenue or costs of part C.1 (pLiniowy false) or C.2 (true) summed into the companion pK, with the
// findings of a typed value that differs.
void PITZGObliczKwoteDG(TKwota2Nieujemna* pX, TKwota2Nieujemna* pK, TPITZGKwotaPITB pKwota, bool pLiniowy);
// An exempt part of the business revenue of part C.1 or C.2, always written from the PIT/B rows.
void PITZGObliczCzescZwolniona(TKwota2Nieujemna* pX, TKwota2Nieujemna* pK, TPITZGKwotaPITB pKwota,
                               bool pLiniowy);

// The country of a name or, when the name is empty, of a code, as the dictionary holds it; an empty
// record when none is found.
void ZnajdzKraj(const QString& pNazwa, const QString& pKod, TPITZG_KrajRecord& pRekord);
