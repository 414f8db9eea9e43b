/*
 * Lets an annex person be identified by NIP or PESEL and runs the full defaults and checks for a
 * node in use.
 */
#include "calc/y2022/annexes/annex_persons.h"

void TDaneIdentyfikacyjneOsobyZalacznika::InitializeChilds() {
    TDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
    NrIdent->SetNIPEnabled(true);
    NrIdent->SetPESELEnabled(true);
}

bool TDaneIdentyfikacyjneOsobyZalacznika::Obslugiwany() {
    return PodatnikOnForm() || !GetDeepEmpty();
}

void TDaneIdentyfikacyjneOsobyZalacznika::DoCalculate() {
    // A node not in use runs the TCustom... version, bypassing the direct base; DoCheckErrors
    // branches the same way.
    if (Obslugiwany())
        TDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
    else
        TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
}

void TDaneIdentyfikacyjneOsobyZalacznika::DoCheckErrors() {
    if (Obslugiwany())
        TDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
    else
        TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
}
