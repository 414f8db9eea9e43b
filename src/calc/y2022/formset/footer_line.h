#pragma once
// The identification line in the page footer of a form: identifier, surname and first name of the
// taxpayer and, on a joint form, of the spouse, computed from the form's own identification blocks.

#include "calc/framework/text_boxes.h"

namespace Ex2022::UPITClasses {

class TCustomDaneIdentyfikacyjneOsobyFizycznej;

class TIdDaneDoStopk : public TPFTekst {
public:
    TIdDaneDoStopk(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    static QString OutputText(TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane);
    static QString OutputText(const QString& pPodatnik, const QString& pMalzonek);
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override { return nullptr; }

private:
    QString LiniaOsoby(int p);
    TFormNode* FForm = nullptr;
    TFormNode* FDane[3] = {};
    bool FFindDane[3] = {true, true, true};
    TFormNode* FDaneORDZU[3] = {};
    bool FFindDaneORDZU[3] = {true, true, true};
    TFormNode* FDane2 = nullptr;
    bool FFindDane2 = true;
};

// The subject block of an ORD-ZU form as the footer reads it.
class IORDZUPodmiot {
public:
    virtual ~IORDZUPodmiot() = default;
    virtual TKogoDane KogoPodmiotu() = 0;
    virtual QString
    LiniaPodmiotu() = 0; // TORDZU_NumerID, TORDZU_NazwaPelnaNazwisko, TORDZU_NazwaSkrocPierwszeImie
};

} // namespace Ex2022::UPITClasses
