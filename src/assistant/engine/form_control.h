#pragma once
// Checks over the top-level forms of the engine root's holder tree: statements PIT-OP and the scale
// return, found and, when a rule says so, removed with their forms.

#include "assistant/engine/holder_tree.h"

class TFormularz;

class TKontrolaFormularza {
public:
    explicit TKontrolaFormularza(THZestaw* pHolder) : FHolder(pHolder) {}

    // The PIT-OP holds something the user wrote: identification, document, year, office, organisation,
    // other information, signatures.
    static bool PITOPHasDataDW(TFormularz* pForm);
    bool CzyIstniejeFormularz(THolderClass pClass, TKogoDane pKogo, const QString& pNazwa = QString()) const;
    bool CzyIstniejeFormularz_i_Dane(THolderClass pClass, TKogoDane pKogo) const;
    bool JakJestPITOPToUsun(TKogoDane pKogo);
    bool JakJestPITSkalaToUsun(TKogoDane pKogo);
    // Top-level PIT-40A/11A of the person with the PIT-11A part crossed out (the form is a PIT-40A).
    int IlePIT40A(TKogoDane pKogo) const;

private:
    THolder* Pierwszy(THolderClass pClass, TKogoDane pKogo) const;
    bool Usun(THolderClass pClass, TKogoDane pKogo);
    THZestaw* FHolder;
};
