#pragma once
// Authorisation amounts for e-filing: income amounts of an earlier settlement, each with its label
// and the analytic path of the box it came from.

#include "transfer/data_transfer_intf.h"
#include "transfer/year/data_transfer_set.h"

#include <QString>

#include <memory>
#include <vector>

class TImportKwotaAytoryzacyjna {
public:
    // Template with the box's analytic path in braces: the braces become "%s".
    TImportKwotaAytoryzacyjna(TKogoDanePIT Kogo, const QString& Template);
    // From the text form (name=value lines as comma text).
    explicit TImportKwotaAytoryzacyjna(const QString& AsString);

    TKogoDanePIT Kogo() const { return FKogo; }
    void SetKogo(TKogoDanePIT Value) { FKogo = Value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    const QString& Analytic() const { return FAnalytic; }
    void SetAnalytic(const QString& Value) { FAnalytic = Value; }
    const QString& Currency() const { return FCurrency; }
    void SetCurrency(const QString& Value) { FCurrency = Value; }
    bool IsCurrencyEmpty() const { return FCurrency.trimmed().isEmpty(); }
    QString AsString() const;

private:
    TKogoDanePIT FKogo = kogo_podatnika;
    QString FText, FAnalytic, FCurrency;
};

class TImportKwotaAytoryzacyjnaList {
public:
    int Count() const { return int(FItems.size()); }
    TImportKwotaAytoryzacyjna* Items(int Index) const { return FItems.at(size_t(Index)).get(); }
    void Add(std::unique_ptr<TImportKwotaAytoryzacyjna> Item) { FItems.push_back(std::move(Item)); }
    QString AsString() const;
    // Appends the candidates of a text form.
    void SetAsString(const QString& Value);
    void RemoveEmptyCurrency();

private:
    std::vector<std::unique_ptr<TImportKwotaAytoryzacyjna>> FItems;
};

// The 30 default candidates; the spouse's own return is read for spouses settling separately.
void FillDefaultKwotyAutoryzacyjneList(TImportKwotaAytoryzacyjnaList& List,
                                       TDataTransfer_RodzajRozliczenia Kind);
