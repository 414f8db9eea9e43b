#pragma once
// The settlement's side of a settlement database record: its persons and its list of forms with their
// e-filing states.

#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QDate>
#include <QString>

class ICalcModuleNG;
class TRozliczenie;

// One person of the settlement as the database record keeps it.
struct TDaneOsobyRecord {
    QString NrIdent, Imie, Nazwisko;
    QDate DataUrodzenia;
    QString Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miescowosc, KodPocztowy, Poczta;
    bool IsEmpty() const;
};

// Writes the person into the record's block for Kogo (0 taxpayer, 1 spouse); nothing for a person
// without data. A valid NIP goes to the NIP field, any other identifier to the PESEL field.
void AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo, const TDaneOsobyRecord& Osoba);

// Implemented by the settlement of a tax year that writes its persons into a database record.
class IRozliczenieDataBaseRecord {
public:
    virtual ~IRozliczenieDataBaseRecord() = default;
    virtual void AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo) = 0;
};

// The e-filing status number of a form's receipt data: the current receipt through the module, else the
// first of the "States"; 0 when it is no integer.
int DataBaseRecordStatusNo(ICalcModuleNG* CalcModule, const QString& UPOData);

// Adds every top-level form of the settlement to the record, in list order, with its reference number
// and status.
void AddPITInfoToDataBaseRecord(IRycoZubRecord* Record, TRozliczenie& Rozliczenie);
