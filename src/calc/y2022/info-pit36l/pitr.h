#pragma once
// The PIT-R information form: amounts a payer paid month by month for activities performed personally,
// with the parts free of tax; it belongs to a PIT-11, which holds the list of its PIT-R forms.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClassesNew {
class TDaneIdentOsFiz;
class TRokPodatkowy;
class TNazwaOpisPlatnika;
} // namespace Ex2022::UPITClassesNew

namespace Ex2022::uPITR {

// One month: the amount paid, the two free parts and what is left after them.
class TInforKwWyplMiesiacami : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCheckErrors() override;
    TKwota2Nieujemna* KwWyplaconaKraj = nullptr;
    TKwota2Nieujemna* KwWolnaArt21Ust1Pkt16LitBKraj = nullptr;
    TKwota2Nieujemna* KwWolnaArt21Ust1Pkt17Kraj = nullptr;
    TKwota2Nieujemna* KwPoOdliczKwWolnychKraj = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITR : public TFormularzKogoData {
public:
    TPITR(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
          pugi::xml_node_struct* pNode = nullptr);
    // A PIT-R rebuilt inside its PIT-11 matches its stored children by their own offset.
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override;
    // The version text travels with the form's element.
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;

    TZakresPIT* Zakres = nullptr;
    UPITClassesNew::TRokPodatkowy* Rok = nullptr;
    UPITClassesNew::TNazwaOpisPlatnika* NazwaOpisPlatnika = nullptr;
    UPITClassesNew::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
    TInforKwWyplMiesiacami* Miesiac[12] = {};
    TKwota2Nieujemna* RazemKwPoOdliczKwWolnychKraj = nullptr;

protected:
    void InitializeChilds() override;
};

// The PIT-R forms of one PIT-11, in the order of adding.
class TRycoR : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override;
    TPITR* AddPITR();
    TPITR* PITR(int pIndex) const;
};

} // namespace Ex2022::uPITR
