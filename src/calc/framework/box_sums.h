#pragma once
// TSumator: the user's sum behind a box. Rows of (description, amount text, calculated flag); their total
// is the box's value. Rows typed by the user make the box user-entered: computed writes are then refused.

#include "base/currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TPoleFormularza;

class TSumatorItem {
public:
    TSumatorItem(QString pValue, QString pDescription, int pObjectId, bool pCalculated, bool pHeld = false)
        : FValue(std::move(pValue)), FDescription(std::move(pDescription)), FCalculated(pCalculated),
          FObjectId(pObjectId), FHeld(pHeld) {}
    QString Value() const { return FValue; }
    QString Description() const { return FDescription; }
    bool Calculated() const { return FCalculated; }
    int ObjectId() const { return FObjectId; }
    // The amount the box held when the first computed row came, made a row of its own.
    bool Held() const { return FHeld; }

private:
    QString FValue;
    QString FDescription;
    bool FCalculated;
    int FObjectId;
    bool FHeld;
};

class TSumator {
public:
    explicit TSumator(TPoleFormularza* pPole);
    ~TSumator();

    int GetCount() const { return static_cast<int>(FItems.size()); }
    int Count() const { return GetCount(); }
    TSumatorItem* GetItem(int pIndex) const;
    TSumatorItem* AddItem(const QString& pValue, const QString& pDescription, int pObjectId,
                          bool pCalculated);
    void ClearItems();
    void ClearCalculated(TPoleFormularza* pSender, int pObjectId);
    QVariant Sum();
    QVariant SumNotCalculated();
    QVariant SumCalculatedByDescription(const QString& Description);
    QVariant SumCalculatedByDescription(const QStringList& Descriptions);
    QVariant SumWithoutDescription(const QStringList& Descriptions);
    bool NotCalculatedExist() const;
    void RegisterOnChangeExcludeDescription(const QString& Description,
                                            std::function<void(TSumator*)> OnChange);
    QString GetValue() const;
    void SetValue(const QString& T);
    bool InUpdate() const { return FInUpdate; }
    // The box is given back the amount it held before its computed rows came.
    bool GivingBackHeld() const { return FGivingBackHeld; }
    void InvalidateSum() { FSumIsCalc = false; }

    // An amount text read as currency: formula evaluation with the calculation format, then the locale.
    static std::optional<Currency> ReadAmount(const QString& pText);
    // A box value as the amount text of a row (decimal comma).
    static QString ValueText(const QVariant& pValue);

private:
    // Tells the box whether it has rows, so that its stores need not look at the sum.
    void RowsChanged();
    QVariant SumRows(const std::function<bool(const TSumatorItem&)>& pTake);
    TPoleFormularza* FPole;
    std::vector<std::unique_ptr<TSumatorItem>> FItems;
    QString FOnChangeDescription;
    std::function<void(TSumator*)> FOnChangeWithoutDescription;
    bool FLoadedValue = false;
    bool FInUpdate = false;
    bool FGivingBackHeld = false;
    QString FHeldImput; // the text typed with the held amount
    QVariant FSum;
    bool FSumIsCalc = false;
};
