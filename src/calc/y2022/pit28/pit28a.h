#pragma once
// PIT-28/A: the kind and place of one activity taxed by the lump sum and its revenue by rate. A record of
// its own: the return reads none of its amounts.

#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

class TPFKwotowe;
class TPFTekst;

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok;
} // namespace Ex2022::UPITClasses

namespace Ex2022::uPIT28A {

class TPIT28A : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    ~TPIT28A() override;
    void DoCheckErrors() override;
    // The boxes a PIT-28S forbids.
    const QList<TFormNode*>& FieldList() const { return FFieldList; }

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* Rok = nullptr;
    TPFTekst* PIT28A_Rodzaj = nullptr;
    TPFTekst* PIT28A_MiejsceProwadzenia = nullptr;
    // The seventeen revenue boxes in creation order (six business rates first).
    QList<TPFKwotowe*> Przychody;

protected:
    void InitializeChilds() override;

private:
    QList<TFormNode*> FFieldList;
};

} // namespace Ex2022::uPIT28A
