#pragma once
// Lists of annexes that several returns and declarations own (PIT-36/PIT-37, PIT-28, PIT-16A, ...). The
// annexes live in their own libraries and are made by class name through the registry of form classes,
// so every owner uses these one classes without depending on the annex libraries.

#include "calc/y2022/formset/kogo_data_bases.h"

class TFormularz;

// A list whose annexes are made by class name.
class TListaZalacznikowZRejestru : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;

protected:
    // Makes an annex of the registered class in the list and appends it; nothing, with error code 4, when
    // the class is not registered or is no annex.
    TFormularz* DodajZRejestru(const QString& pKlasa);
};

// The list of one correction statement (ORD-ZU).
class TORDZUy : public TListaZalacznikowZRejestru {
public:
    using TListaZalacznikowZRejestru::AddItem;
    using TListaZalacznikowZRejestru::TListaZalacznikowZRejestru;
    // The new statement; nothing (with the list's last error and its reason) when the list holds one
    // already or the statement's class is not registered.
    TFormularz* AddORDZU();
    TFormNode* AddItem() override;
    // Removing the statement changes the purpose of the return: the whole form set is recalculated.
    bool RemoveItem(int index) override;
};

// The list of payment slips (US-PW).
class TUSPWy : public TListaZalacznikowZRejestru {
public:
    using TListaZalacznikowZRejestru::AddItem;
    using TListaZalacznikowZRejestru::TListaZalacznikowZRejestru;
    TFormularz* AddUSPW();
    TFormNode* AddItem() override;
};
