#pragma once
// The form kinds of the year's data-transfer layer and the year's form-name table indexed by them.

#include "calc/framework/module_exports.h"

#include <QString>

// The 71 form kinds, in their fixed order (ordinal = position in the form-name table).
enum TRyco_2022 : int {
    PIT37 = 0,
    PIT36 = 1,
    PIT36S = 2,
    PIT36L = 3,
    PIT36LS = 4,
    PIT38 = 5,
    PIT39 = 6,
    PIT28 = 7,
    PIT28S = 8,
    PIT16A = 9,
    PITCFC = 10,
    ZAP3 = 11,
    NIP7 = 12,
    NIP7B2_5 = 13,
    NIP7C3_5 = 14,
    NIP7D2_5 = 15,
    PITTP = 16,
    PITTP_2 = 17,
    PITTPZ_2 = 18,
    PITMIT = 19,
    PITNZI = 20,
    PITPM = 21,
    PITIP = 22,
    PITSE = 23,
    PITWZ = 24,
    PITCFI = 25,
    PITO = 26,
    PITB = 27,
    PITD = 28,
    PITDS = 29,
    PITBR = 30,
    PIT2K = 31,
    PITZ = 32,
    PITZG = 33,
    PITM = 34,
    PIT28A = 35,
    PIT28B = 36,
    ORDZU = 37,
    PITWZR = 38,
    SSEA = 39,
    SSERA = 40,
    SSER = 41,
    OSDP = 42,
    OLDCT = 43,
    DSF1 = 44,
    APAP = 45,
    APAPZ = 46,
    USPW1 = 47,
    USPW2 = 48,
    UPO = 49,
    PIT40A11A_18 = 50,
    PIT40A11A_19 = 51,
    PIT40A11A_20 = 52,
    PIT40A11A_21 = 53,
    PIT8C = 54,
    PIT8C_10 = 55,
    PIT8C_11 = 56,
    PITOP = 57,
    PITOPBIS = 58,
    PITR_20 = 59,
    PITR_21 = 60,
    PIT11_24 = 61,
    PIT11_25 = 62,
    PIT11_26 = 63,
    PIT11_27 = 64,
    PIT11_28 = 65,
    PIT11_29 = 66,
    PITCSR = 67,
    PITRB = 68,
    PITDZ = 69,
    PITDZZ = 70
};
constexpr int cRyco2022Count = 71;

// The year of the data-transfer forms.
constexpr int ROK_Transfer = 2022;

// The year's form-name table: 71 records, index = kind.
const TFormulNameArray& cFormulSymbols();
// The record of a kind (the table's record 0 for a value outside the range).
const TFormulNameRecord& FormulNameRecord(TRyco_2022 pKind);
// The kind's name as written in the enumeration ("PIT37", "PIT11_28").
QString Ryco2022Name(TRyco_2022 pKind);

// What the e-filing calls a kind: the symbol of its e-filing definition (the field maps' "efiling" lines,
// the annex parts of the definitions and the sent data text) and the family word of its aliases. Most
// kinds are e-filed under their first standard symbol and their family; the others keep the names their
// definitions were made with, so that what is sent does not follow the table's spelling.
struct TEFilingName {
    QString Symbol, Family;
};
TEFilingName EFilingName(TRyco_2022 pKind);
