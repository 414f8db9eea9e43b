#pragma once
// The identification of the two persons of the scale-rate return, with their residence addresses:
// the shared identification block plus the rules of the return (spouse column, PIT-36S, deceased spouse).

#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/pit36-37/skala_bases.h"

class TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
public:
    TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania(TFormNode* AParent, TKogoDane AKogoDane,
                                                                  bool APodatnikOnForm,
                                                                  const QString& ACaption,
                                                                  bool AEnable = true);

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania
    : public TSkalaPara<TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania> {
public:
    using TSkalaPara::TSkalaPara;
    TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* GetDaneIdentyfikacyjne(TKogoDane p) const {
        return Pozycja(p);
    }
    TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania*
    DaneIdentyfikacyjneOsoby(TKogoDane k) const {
        return Osoby(k);
    }

protected:
    QString CaptionOsoby(int pPozycja) const override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};
