#pragma once
// The PIT/ZG boxes that take the business figures of the person's PIT/B foreign rows of the annex's
// country, the incomes of parts C.2 to C.4 and the country lookup.

#include "base/currency.h"
#include "calc/y2022/capital-foreign/pitzg.h"

#include <array>
#include <cstdint>
#include <optional>

class TFormulDataList;
class TKwota2Nieujemna;
class TPFKwotowe;

// What a business member of the annex takes from a PIT/B row.
enum class TPITZGKwotaPITB { Przychod, Koszty, Pkt152, Pkt153, Pkt154 };

// The sums of one column's PIT/B rows of the annex's country, kept by the column's section. Every box of
// the column used to walk all the rows itself, and each row change re-ran every box of every annex (each
// box reads every country name); the section walks them once, so the rows link to it and the boxes to it.
class TPITZGSumyPITB {
public:
    // Called from the keeper's calculation (its reads link the rows to it); in a check pass or outside a
    // pass the sums still known are kept.
    void Oblicz(TFormNode* pWezel, bool pLiniowy);
    void Uniewaznij() { FAktualne = false; }
    // The sum of the amount over the list's rows of the country (empty when no filled row matches); nullptr
    // when the sums are not known for that list now.
    const std::optional<Currency>* Suma(TFormulDataList* pLista, TPITZGKwotaPITB pKwota,
                                        uint64_t pGeneracja) const;

private:
    struct TLista {
        TFormulDataList* Lista = nullptr;
        std::array<std::optional<Currency>, 5> Sumy;
    };
    std::array<TLista, 2> FListy;
    std::array<unsigned, 2> FKwoty{}; // the kinds summed per list, a bit per TPITZGKwotaPITB
    int FIle = 0;
    uint64_t FGeneracja = 0; // the tree's shape they were summed in
    bool FAktualne = false;
};

// Revenue or costs of part C.1 (pLiniowy false) or C.2 (true) summed into the companion pK, with the
// findings of a typed value that differs.
void PITZGObliczKwoteDG(TKwota2Nieujemna* pX, TKwota2Nieujemna* pK, TPITZGKwotaPITB pKwota, bool pLiniowy);
// An exempt part of the business revenue of part C.1 or C.2, always written from the PIT/B rows.
void PITZGObliczCzescZwolniona(TKwota2Nieujemna* pX, TKwota2Nieujemna* pK, TPITZGKwotaPITB pKwota,
                               bool pLiniowy);

// The country of a name or, when the name is empty, of a code, as the dictionary holds it; an empty
// record when none is found.
void ZnajdzKraj(const QString& pNazwa, const QString& pKod, TPITZG_KrajRecord& pRekord);
