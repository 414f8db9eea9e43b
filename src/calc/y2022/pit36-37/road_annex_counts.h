/*
 * Declares a count box for each annex kind the scale-rate return can carry. One base class holds
 * the calculation, the error check and the mismatch text, and a stored list constant tells it
 * which annex list a given box stands for. A macro then makes a thin class per kind whose
 * constructor does nothing but hand that constant to the base, so a change to the counting belongs
 * in the base and reaches all the boxes.
 */
#pragma once
// The boxes that count the annexes of the scale-rate return: filled from the annex lists, a typed
// count that differs draws a finding. A count of 0 is never stored.

#include "calc/framework/calc_messages.h"
#include "calc/framework/number_boxes.h"

enum class TRaLista { B, D, K2, M, O, ZG, MIT, Z, BR, DS, IP, PM, NZI, SSER, SE, WZ };

class TRaLiczbaZalacznikow : public TABSLiczba {
public:
    TRaLiczbaZalacznikow(TFormNode* AParent, const QString& ACaption, bool AEnabled, TRaLista ALista)
        : TABSLiczba(AParent, ACaption, AEnabled), FLista(ALista) {}
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    TRaLista FLista;
};

// Lista is put after TRaLista:: in the constructor, so a new kind needs an enumerator of exactly
// that name before its line is added here.
#define RYCO_RA_LICZBA(Klasa, Lista)                                                                         \
    class Klasa : public TRaLiczbaZalacznikow {                                                              \
    public:                                                                                                  \
        Klasa(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true)                 \
            : TRaLiczbaZalacznikow(AParent, ACaption, AEnabled, TRaLista::Lista) {}                          \
    };
RYCO_RA_LICZBA(TPIT36_IloscPITB, B)
RYCO_RA_LICZBA(TPIT36PIT37_IloscPITD, D)
RYCO_RA_LICZBA(TPIT36PIT37_IloscPIT2K, K2)
RYCO_RA_LICZBA(TPIT36_IloscPITM, M)
RYCO_RA_LICZBA(TPIT36PIT37_IloscPITO, O)
RYCO_RA_LICZBA(TPIT36_IloscPITZG, ZG)
RYCO_RA_LICZBA(TPIT36_IloscPITMIT, MIT)
RYCO_RA_LICZBA(TPIT36_IloscPITZ, Z)
RYCO_RA_LICZBA(TPIT36_IloscPITBR, BR)
RYCO_RA_LICZBA(TPIT36_IloscPITDS, DS)
RYCO_RA_LICZBA(TPIT36_IloscPITIP, IP)
RYCO_RA_LICZBA(TPIT36_IloscPITPM, PM)
RYCO_RA_LICZBA(TPIT36_IloscPITNZI, NZI)
RYCO_RA_LICZBA(TPIT36_IloscSSER, SSER)
RYCO_RA_LICZBA(TPIT36_IloscPITSE, SE)
RYCO_RA_LICZBA(TPIT36_IloscPITWZ, WZ)
#undef RYCO_RA_LICZBA
