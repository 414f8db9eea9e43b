/*
 * Keeps numbers and texts in one list keyed by symbol and year, so Add with "X" and 2020 files
 * under "X_2020".
 */
#include "transfer/data_transfer_params.h"

void TCustomDataTransferParams::Add(const QString& Symbol, uint16_t Rok, long double Value) {
    FList.Add(Key(Symbol, Rok), TRDataTransferParam{Value});
}

// Shares its keys with the number overload: a text and a number cannot both stand under one symbol
// and year.
void TCustomDataTransferParams::Add(const QString& Value, const QString& Symbol, uint16_t Rok) {
    FList.Add(Key(Symbol, Rok), TRDataTransferParam{Value});
}

long double TCustomDataTransferParams::GetDouble(const QString& Symbol, uint16_t Rok) {
    const TRDataTransferParam* p = FList.Find(Key(Symbol, Rok));
    if (!p) return 0;
    // A text stored under the key reads as 0 here, just like a missing entry.
    const long double* v = std::get_if<long double>(&p->FValue);
    return v ? *v : 0;
}

QString TCustomDataTransferParams::GetString(const QString& Symbol, uint16_t Rok) {
    const TRDataTransferParam* p = FList.Find(Key(Symbol, Rok));
    if (!p) return QString();
    const QString* v = std::get_if<QString>(&p->FValue);
    return v ? *v : QString();
}
