#pragma once
// The PIT/WZR annex of the lump-sum return (unpaid trade claims and obligations, and those settled in
// the year) and its list. Eight lists of two rows each: business (B-E, signed amounts) and the sale of
// processed products (F-I). The list sums sit on the last annex and total the rows of every annex.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses
namespace Ex2022::UPITClassesNew {
class TIdPESELLubNIPCustom;
}

class TPITWZR;

// The list of PIT/WZR annexes of a PIT-28.
class TPITWZRy : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TPITWZR* AddPITWZR();
    TFormNode* AddItem() override;
};

// A row of a list: name, identifier, its two strike-outs, document number and date, value.
class TPITWZR_FormNodeInternal : public TFormNode {
public:
    using TFormNode::TFormNode;
    const QList<TPoleFormularza*>& FieldList() const { return FFieldList; }

    TPFTekst* Nazwa = nullptr;
    Ex2022::UPITClassesNew::TIdPESELLubNIPCustom* Identyfikator = nullptr;
    TPFLogiczne* SkreslenieNIP = nullptr;
    TPFLogiczne* SkresleniePESEL = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFData* DataDokumentu = nullptr;
    TPFKwotowe* Wartosc = nullptr;

protected:
    void DoCalculate() override;
    // Appends the row's boxes to FFieldList in their order.
    void Zarejestruj();
    QList<TPoleFormularza*> FFieldList;
};

class TPITWZR : public TZalacznikKogoData {
public:
    TPITWZR(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
            pugi::xml_node_struct* pNode = nullptr);

    static constexpr int kLiczbaList = 8; // B..I

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* RokPodatkowy = nullptr;
    TPFNumeryczne* PITWZR_NrZalacznika = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // Row 0 or 1 of a list (0 = B ... 7 = I).
    TPITWZR_FormNodeInternal* Wiersz(int pLista, int pNr) const { return FWiersze[pLista][pNr]; }
    TPFKwotowe* Suma(int pLista) const { return FSumy[pLista]; }
    // The boxes of the sale part (lists F to I) in their order.
    const QList<TFormNode*>& FieldList() const { return FFieldList; }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    TPITWZR_FormNodeInternal* FWiersze[kLiczbaList][2] = {};
    TPFKwotowe* FSumy[kLiczbaList] = {};
    QList<TFormNode*> FFieldList;
};
