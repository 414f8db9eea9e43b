#pragma once
// The PIT/WZ annex (unpaid trade claims and obligations, and those settled in the year) and its list.
// Twelve lists of two rows each: business (B-E, amounts split between the return and PIT/IP), special
// agricultural branches (F-I) and the sale of processed products (J-M). The list sums sit on the last
// annex of a list and total the rows of every annex.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok_NowaAnaliza;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses
namespace Ex2022::UPITClassesNew {
class TIdPESELLubNIPCustom;
}

class TPITWZ;

// The list of PIT/WZ annexes of one person.
class TRycoWZ : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TPITWZ* AddPITWZ();
    TFormNode* AddItem() override;
};

// A row of a list: name, identifier, its two strike-outs, document number and date, value.
class TPITWZ_FormNodeInternal : public TFormNode {
public:
    using TFormNode::TFormNode;
    const QList<TPoleFormularza*>& FieldList() const { return FFieldList; }

    TPFTekst* Nazwa = nullptr;
    Ex2022::UPITClassesNew::TIdPESELLubNIPCustom* Identyfikator = nullptr;
    TPFLogiczne* SkreslenieNIP = nullptr;
    TPFLogiczne* SkresleniePESEL = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFData* DataDokumentu = nullptr;
    TKwota2Nieujemna* Wartosc = nullptr;
    // The two typed parts of a business row's value (nullptr in lists F to M).
    TKwota2Nieujemna* WartoscNaZezn = nullptr;
    TKwota2Nieujemna* WartoscNaPITIP = nullptr;

protected:
    void DoCalculate() override;
    // Appends the row's boxes to FFieldList in their order.
    void Zarejestruj();
    QList<TPoleFormularza*> FFieldList;
};

class TPITWZ : public TZalacznikKogoData {
public:
    TPITWZ(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
           pugi::xml_node_struct* pNode = nullptr);

    static constexpr int kLiczbaList = 12;  // B..M
    static constexpr int kLiczbaListDG = 4; // B..E

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    TABSLiczba* PITWZ_NrZalacznika = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // Row 0 or 1 of a list (0 = B ... 11 = M).
    TPITWZ_FormNodeInternal* Wiersz(int pLista, int pNr) const { return FWiersze[pLista][pNr]; }
    TKwota2Nieujemna* Suma(int pLista) const { return FSumy[pLista]; }
    // The parts of the sums of lists B to E (0..3).
    TKwota2Nieujemna* SumaNaZezn(int pLista) const { return FSumyNaZezn[pLista]; }
    TKwota2Nieujemna* SumaNaPITIP(int pLista) const { return FSumyNaPITIP[pLista]; }
    const QList<TFormNode*>& DSPRList() const { return FDSPRList; }
    const QList<TFormNode*>& SPRZList() const { return FSPRZList; }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    void SprawdzPITIP(TFormularz* pZeznanie);
    TPITWZ_FormNodeInternal* FWiersze[kLiczbaList][2] = {};
    TKwota2Nieujemna* FSumy[kLiczbaList] = {};
    TKwota2Nieujemna* FSumyNaZezn[kLiczbaListDG] = {};
    TKwota2Nieujemna* FSumyNaPITIP[kLiczbaListDG] = {};
    QList<TFormNode*> FDSPRList;
    QList<TFormNode*> FSPRZList;
};
