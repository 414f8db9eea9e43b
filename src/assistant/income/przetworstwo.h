/*
 * Declares the items and the collection for processed-product income on top of the shared
 * revenue-and-cost classes. The collection adds what is particular to this topic: which item class
 * to create and which boxes belong to it.
 */
#pragma once
// Processing of plant and animal products taxed at the scale: the unregistered activity's shape with the
// boxes of processed products.

#include "assistant/income/nierejestrowana.h"

// Parent of the domestic item alone. The abroad item comes from another template, so a cast to
// this type gives null for it.
class TPrzetworstwoRoslinIZwierzat : public TPrzychKosztyItem<IPrzetworstwoRoslinIZwierzat> {
public:
    using TPrzychKosztyItem::TPrzychKosztyItem;
};

class TPrzetworstwoRoslinIZwierzatPolska : public TPrzetworstwoRoslinIZwierzat {
public:
    TPrzetworstwoRoslinIZwierzatPolska(TSysNode* AParent, TKogoDane AKogo)
        : TPrzetworstwoRoslinIZwierzat(AParent, QStringLiteral("TPrzetworstwoRoslinIZwierzatPolska"), AKogo,
                                       true) {}
};

class TPrzetworstwoRoslinIZwierzatZagranica
    : public TPrzychKosztyZagranica<IPrzetworstwoRoslinIZwierzat, IPrzetworstwoRoslinIZwierzatZagranica> {
public:
    // No domestic flag is passed here, unlike in the domestic constructor.
    TPrzetworstwoRoslinIZwierzatZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TPrzychKosztyZagranica(AParent, QStringLiteral("TPrzetworstwoRoslinIZwierzatZagranica"), AKogo) {}
};

class TPrzetworstwoRoslinIZwierzatCol : public TPrzychKosztyCol,
                                        public virtual IPrzetworstwoRoslinIZwierzatCol {
public:
    explicit TPrzetworstwoRoslinIZwierzatCol(TSysNode* AParent)
        : TPrzychKosztyCol(AParent, QStringLiteral("ZP: Przetwórstwo roślin i zwierząt"),
                           QStringLiteral("PrzetworstwoRoslinIZwierzat")) {}
    TIntfPtr<IPrzetworstwoRoslinIZwierzat> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IPrzetworstwoRoslinIZwierzatZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    // These two supply the boxes for the transfer: Krajowe from the scale return, Zagraniczne from
    // the foreign attachment.
    TPrzychKosztyBoxy Krajowe(TPITSkala* pSkala, TKogoDane pKogo, bool pPozycja) override;
    TPrzychKosztyBoxy Zagraniczne(TPITZG* pZG, bool pProgresja) override;
};

TAsyCollection* MakePrzetworstwoRoslinIZwierzatCol(TSysNode* pRoot);
