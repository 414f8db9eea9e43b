#pragma once
// Read-only questions of the topics about the returns (amounts present) and the base of checks that look
// at the engine root. Neither owns what it asks.

#include "assistant/engine/holder_tree.h"

class TRootNode;

enum TFormaOpodatkowania : uint8_t { foSkala, foLiniowka, foRyczalt };

class TFormsStateCheck {
public:
    explicit TFormsStateCheck(THZestaw* pHolder) : FZestawHolder(pHolder) {}
    bool IstniejaKwotySkladekSpolecznych(TKogoDane pOsoba, TFormaOpodatkowania pForma);
    // The health contributions of the PIT-36L and the PIT-28 (the scale return deducts none in 2022).
    bool IstniejaKwotySkladekZdrowotnych(TKogoDane pOsoba, TFormaOpodatkowania pForma);
    bool IstniejaKwotyWZrodlachPrzychodu(TKogoDane pOsoba, TFormaOpodatkowania pForma);

private:
    // The return of the person for the taxation form (the spouse in a joint settlement: the taxpayer's).
    TFormularz* Form(TKogoDane pOsoba, TFormaOpodatkowania pForma) const;
    THZestaw* FZestawHolder;
};

class TAsystentStateCheck {
public:
    explicit TAsystentStateCheck(TRootNode* pAsystent) : FAsystent(pAsystent) {}
    virtual ~TAsystentStateCheck() = default;
    TRootNode* Asystent() const { return FAsystent; }

private:
    TRootNode* FAsystent;
};
