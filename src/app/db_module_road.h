/*
 * One object plays both roles the controller needs: it is the database module and also the
 * document list that Zeznania hands out. Calls with a direct counterpart are forwarded inline to
 * the owned module, while those that need a null check or a conversion are in the .cpp file. The
 * module must not be null, since the methods use it unchecked.
 */
#pragma once
// The settlement controller's road to the real settlement database: the database module and its document
// list behind the controller's interface.

#include "app/database_module.h"
#include "app/db_module_intf.h"

#include <memory>

class TDataBaseModuleRoad : public IDataBaseModule, public IDocumentList {
public:
    explicit TDataBaseModuleRoad(std::unique_ptr<TDataBaseModule> Module) : FModule(std::move(Module)) {}
    // Lends the module for work outside the interface; ownership stays here, so the pointer must
    // not outlive this object.
    TDataBaseModule* Module() const { return FModule.get(); }

    bool CheckConnectionStability(TMainFormBase* Owner) override;
    bool SetCurrentRecord(TMainFormBase* Owner, const QString& ID, bool ShowNotFound,
                          bool CheckConnection) override;
    bool CurrentRecordLoadData(QString& Data, bool& Packed, bool ForUpdate) override;
    QString CurrentRecordCaption() override;
    QString CurrentRecordDescription() override;
    bool CurrentRecordIsTemporary() override;
    QString CurrentRecordExchangeFile() override;
    // The list handed out is this same object, so callers must not delete it or keep it longer
    // than the module. It is null while the module has no list, and callers have to check for
    // that.
    IDocumentList* Zeznania() override { return FModule->RycoZubZeznania() ? this : nullptr; }
    void CurrentRecordSaveData(const QString& XML) override { FModule->CurrentRecordSaveData(XML); }
    void CurrentRecordSavePITInfo(TRozliczenie* Rozliczenie) override {
        FModule->CurrentRecordSavePITInfo(Rozliczenie);
    }
    bool Post(bool Temporary) override;
    QString LastError() override;
    void CurrentRecordSaveOsoba(TRozliczenie* Rozliczenie, bool Value) override {
        FModule->CurrentRecordSaveOsoba(Rozliczenie, Value);
    }
    bool CanSaveFiletoExchangeFolder(const QString& ID, QString& FileName) override {
        return FModule->CanSaveFiletoExchangeFolder(ID, FileName);
    }
    bool SaveFiletoExchangeFolder(const QString& ID, bool Overwrite, const QString& FileName,
                                  QString& ErrorText) override;
    bool RenameCaption(const QString& ID, const QString& NewCaption, const QString& NewNotes) override {
        return FModule->RenameCaption(nullptr, ID, NewCaption, NewNotes);
    }
    // Replaces the interface's default, which merely checks the connection, with one that opens a
    // closed connection.
    bool Connect() override;
    TNotifyEventList& OnRefreshDataSet() override { return FModule->OnRefreshDataSet(); }
    // The event lists belong to the module, so handlers are registered there directly and end with
    // it.
    TNotifyEventList& OnConnect() override { return FModule->OnConnected(); }

    // IDocumentList
    void SetEditMode(bool Value) override;
    void Open() override;
    void SetKindFilter(int Kind) override;
    void SetIDFilter(const QString& ID, bool Temporary) override;
    // Goes through SetIDFilter, so clearing the filter also reopens the list and moves it to the
    // first record.
    void ClearIDFilter() override { SetIDFilter(QString(), false); }
    bool Eof() override;
    void Next() override;
    bool HasCurrent() override { return Current() != nullptr; }
    QString GetID() override;
    QString GetCaption() override;
    void SetCaption(const QString& Value) override;
    QString GetDescription() override;
    void SetDescription(const QString& Value) override;
    void SetYear(int Value) override;
    void Append(bool Temporary) override;
    bool AddDocument(const QString& FileName, int Kind, int Year, bool Value) override;
    bool Delete(const QString& ID, bool Value, const QString& ExchangeFolder) override;
    QDateTime GetModifyDate() override;

private:
    ::IRycoZubZeznania* List() const { return FModule->RycoZubZeznania(); }
    // The record under the list's cursor, or null when there is no list or no record. Fetch it
    // again after Next, Open or a filter change instead of keeping it.
    TIntfPtr<IRycoZubRecord> Current() const;
    std::unique_ptr<TDataBaseModule> FModule;
};
