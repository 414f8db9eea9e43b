/*
 * Creates and removes PIT/O annexes: AddItem goes through AddPITO, which appends the new annex
 * before invalidating its branch.
 */
#include "calc/y2022/pito/pito_list.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pito/pito.h"

TPITO* TRycoO::AddPITO() {
    auto* pito = CreateObj<TPITO>(this, GetKogoDane(), QStringLiteral("PIT/O"), true);
    TFormulDataListKogoData::AddItem(pito);
    pito->InvalidateBranch();
    if (auto* zestaw = GetContextClass<TZestawFormularzy>(); zestaw && zestaw->FMiniGenerator)
        zestaw->FMiniGenerator->SetToCalculate(true);
    return pito;
}

TFormNode* TRycoO::AddItem() {
    return AddPITO();
}

bool TRycoO::RemoveItem(int index) {
    const bool wynik = TFormulDataListKogoData::RemoveItem(index);
    // Runs whatever RemoveItem returned, false included, so an unsuccessful removal recalculates
    // the set too.
    if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->SetToCalculate(true);
    return wynik;
}
