#pragma once
// Named parameters of a form set by tax year (a number or a text under symbol and year).

#include "transfer/data_transfer_base.h"
#include "transfer/sorted_key_list.h"

#include <variant>

struct TRDataTransferParam {
    std::variant<long double, QString> FValue;
};

class TCustomDataTransferParams : public UDataTransferImpl::TMainInterfacedObject,
                                  public virtual IDataTransferParams {
public:
    // A second value under one symbol and year raises the duplicate-key error; the first stays.
    void Add(const QString& Symbol, uint16_t Rok, long double Value);
    void Add(const QString& Value, const QString& Symbol, uint16_t Rok);
    long double GetDouble(const QString& Symbol, uint16_t Rok) override;
    QString GetString(const QString& Symbol, uint16_t Rok) override;
    int Count() const { return FList.Count(); }

private:
    static QString Key(const QString& pSymbol, uint16_t pRok) {
        return pSymbol + u'_' + QString::number(pRok);
    }
    TSortedKeyList<TRDataTransferParam> FList{TKeyDuplicates::Error};
};
