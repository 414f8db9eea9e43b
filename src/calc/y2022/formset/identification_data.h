#pragma once
// The identification block of a person on a form: identifier, names, date of birth, the had-no-spouse
// statement and, in one variant, the residence address.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/identification_number.h"

namespace Ex2022::UPITClasses {

class TCustomDaneIdentyfikacyjneOsobyFizycznej : public TFormulKogoData {
public:
    TCustomDaneIdentyfikacyjneOsobyFizycznej(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                                             const QString& ACaption = QString());

    void CheckNazwisko();
    void CheckPierwszeImie();
    void CheckDataUrodzenia();
    void SetDefaultDataUrodzenia();

    TCustomNumerIdenyfikacyjnyOsobyFizycznej* NrIdent = nullptr;
    TPierwszeImie* PierwszeImie = nullptr;
    TNazwisko* Nazwisko = nullptr;
    TDataUrodzenia* DataUrodzenia = nullptr;
    TPodatnBezMalzonk* PodatnBezMalzonk = nullptr;

protected:
    void InitializeChilds() override;
};

class TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
public:
    using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
    TAdresZKrajem* AdresZamieszkania = nullptr;

protected:
    void InitializeChilds() override;
};

class TDaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
public:
    using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
public:
    using TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
        TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// A block holds identification data: a strike-out set, or the identifier, a name or the date filled.
bool BlokMaDaneIdentyfikacyjne(TFormNode* pBlock);

} // namespace Ex2022::UPITClasses
