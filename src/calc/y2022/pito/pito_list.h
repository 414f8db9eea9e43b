#pragma once
// The list of one main return's PIT/O annexes (PIT-28, PIT-36L; the PIT-36/37 keeps its own list with
// the same rules). An annex added wakes the set's first mini generator; a removal recalculates the set.

#include "calc/y2022/formset/kogo_data_bases.h"

class TPITO;

class TRycoO : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override;
    virtual TPITO* AddPITO();
    bool RemoveItem(int index) override;
    QString GetXMLTag() override { return QStringLiteral("TPITO"); }
};
