#pragma once
// What the settlement controller uses of the settlement database module: the connection check, the
// current record and the document list. The database module implements it.

#include "calc/framework/notify_event_list.h"

#include <QDateTime>
#include <QString>

class TMainFormBase;

// A failed database write as the file road tells it: Head, then the cause in the same sentence ("… Brak
// miejsca na dysku."), or the database's own text below it.
inline QString DataBaseFailureText(const QString& Head, const QString& Error) {
    const QString e = Error.trimmed();
    if (e.isEmpty()) return Head;
    if (e == QLatin1String("Brak miejsca na dysku.") || e == QLatin1String("Brak prawa zapisu."))
        return Head + QLatin1Char(' ') + e;
    return Head + QStringLiteral("\n\n") + e;
}
class TRozliczenie;

// The document list of the database (one current document).
class IDocumentList {
public:
    virtual ~IDocumentList() = default;
    virtual void SetEditMode(bool Value) = 0;
    virtual void Open() = 0;
    virtual void SetKindFilter(int Kind) = 0;
    virtual void SetIDFilter(const QString& ID, bool Temporary) = 0;
    virtual void ClearIDFilter() = 0;
    virtual bool Eof() = 0;
    virtual void Next() = 0;
    virtual bool HasCurrent() = 0;
    virtual QString GetID() = 0;
    virtual QString GetCaption() = 0;
    virtual void SetCaption(const QString& Value) = 0;
    virtual QString GetDescription() = 0;
    virtual void SetDescription(const QString& Value) = 0;
    virtual void SetYear(int Value) = 0;
    virtual void Append(bool Temporary) = 0;
    virtual bool AddDocument(const QString& FileName, int Kind, int Year, bool Value) = 0;
    // False when the record could not be removed (the module's LastError tells why).
    virtual bool Delete(const QString& ID, bool Value, const QString& ExchangeFolder) = 0;
    // When the current record was last written (UTC); invalid when unknown.
    virtual QDateTime GetModifyDate() { return {}; }
};

class IDataBaseModule {
public:
    virtual ~IDataBaseModule() = default;
    virtual bool CheckConnectionStability(TMainFormBase* Owner) = 0;
    virtual bool SetCurrentRecord(TMainFormBase* Owner, const QString& ID, bool ShowNotFound,
                                  bool CheckConnection) = 0;
    // The current record's data; Packed when it is stored compressed.
    virtual bool CurrentRecordLoadData(QString& Data, bool& Packed, bool ForUpdate) = 0;
    virtual QString CurrentRecordCaption() = 0;
    virtual QString CurrentRecordDescription() = 0;
    virtual bool CurrentRecordIsTemporary() = 0;
    // The exchange-folder file whose newer settlement the last load gave in place of the record's; empty
    // when none, and once the record holds it.
    virtual QString CurrentRecordExchangeFile() { return {}; }
    virtual IDocumentList* Zeznania() = 0;
    virtual void CurrentRecordSaveData(const QString& XML) = 0;
    virtual void CurrentRecordSavePITInfo(TRozliczenie* Rozliczenie) = 0;
    // Writes the current record whole or not at all; false when nothing was written.
    virtual bool Post(bool Temporary) = 0;
    // Why the last write of the record failed: "Brak miejsca na dysku.", "Brak prawa zapisu." or the
    // database's own text.
    virtual QString LastError() { return {}; }
    virtual void CurrentRecordSaveOsoba(TRozliczenie* Rozliczenie, bool Value) = 0;
    virtual bool CanSaveFiletoExchangeFolder(const QString& ID, QString& FileName) = 0;
    virtual bool SaveFiletoExchangeFolder(const QString& ID, bool Overwrite, const QString& FileName,
                                          QString& ErrorText) = 0;
    // Renames the record (its exchange copy with it), telling the user why when it cannot.
    virtual bool RenameCaption(const QString& ID, const QString& NewCaption, const QString& NewNotes) {
        return false;
    }
    virtual bool Connect() { return CheckConnectionStability(nullptr); }
    virtual TNotifyEventList& OnRefreshDataSet() = 0;
    virtual TNotifyEventList& OnConnect() = 0;
};
