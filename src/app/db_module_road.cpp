/*
 * Forwards the controller's calls to the database module and, for list and record work, to the
 * module's document list. The list and its current record are asked for again whenever they are
 * needed, so nothing here goes stale after a reconnect or a cursor move. Without a list or a
 * record, getters give empty values, setters do nothing and Post, AddDocument and Delete answer
 * false. Changing a filter reopens the list and moves it to the first record.
 */
#include "app/db_module_road.h"

TIntfPtr<IRycoZubRecord> TDataBaseModuleRoad::Current() const {
    return List() ? List()->GetCurrentRecord() : TIntfPtr<IRycoZubRecord>();
}

bool TDataBaseModuleRoad::CheckConnectionStability(TMainFormBase*) {
    return FModule->CheckConnectionStability(nullptr, false);
}

// The last two flags change places on the way: the module takes CheckConnection before
// ShowNotFound. Both are bool, so the compiler would not notice if they were swapped.
bool TDataBaseModuleRoad::SetCurrentRecord(TMainFormBase*, const QString& ID, bool ShowNotFound,
                                           bool CheckConnection) {
    return FModule->SetCurrentRecord(nullptr, ID, CheckConnection, ShowNotFound);
}

bool TDataBaseModuleRoad::CurrentRecordLoadData(QString& Data, bool& Packed, bool ForUpdate) {
    // The module reports this flag through a reference; the controller's interface has no place
    // for it, so it is dropped here.
    bool ansi = false;
    Packed = false; // the module unpacks what it stored packed
    return FModule->CurrentRecordLoadData(nullptr, Data, ansi, ForUpdate);
}

QString TDataBaseModuleRoad::CurrentRecordCaption() {
    return GetCaption();
}
QString TDataBaseModuleRoad::CurrentRecordDescription() {
    return GetDescription();
}
bool TDataBaseModuleRoad::CurrentRecordIsTemporary() {
    const auto r = Current();
    return r && r->IsTemporary();
}

QString TDataBaseModuleRoad::CurrentRecordExchangeFile() {
    const auto r = Current();
    return r ? r->GetExchangeFile() : QString();
}

bool TDataBaseModuleRoad::Post(bool Temporary) {
    return List() && List()->Post(Temporary);
}

QString TDataBaseModuleRoad::LastError() {
    // The database's text passes through CutPassword before it reaches a caller that may show it.
    return List() ? FModule->CutPassword(List()->GetLastError())
                  : QStringLiteral("Brak połączenia z bazą danych.");
}

bool TDataBaseModuleRoad::SaveFiletoExchangeFolder(const QString& ID, bool Overwrite, const QString& FileName,
                                                   QString& ErrorText) {
    // The interface gives a const name, so the module works on a copy; a change it makes to the
    // name does not reach the caller.
    QString name = FileName;
    return FModule->SaveFiletoExchangeFolder(ID, Overwrite, name, ErrorText);
}

bool TDataBaseModuleRoad::Connect() {
    if (!FModule->Connected()) FModule->SetConnected(true);
    // The state is read back after the attempt, so a connection that did not open is answered with
    // false.
    return FModule->Connected();
}

void TDataBaseModuleRoad::SetEditMode(bool Value) {
    if (List()) List()->SetSaveMode(Value);
}

void TDataBaseModuleRoad::Open() {
    if (List()) {
        List()->Open();
        List()->First();
    }
}

// The list filters apply from the next opening.
void TDataBaseModuleRoad::SetKindFilter(int Kind) {
    if (List()) {
        List()->SetKindFilter(Kind);
        Open();
    }
}

void TDataBaseModuleRoad::SetIDFilter(const QString& ID, bool) {
    if (List()) {
        List()->SetIDFilter(ID, false);
        Open();
    }
}

bool TDataBaseModuleRoad::Eof() {
    // A missing list counts as finished, so a loop that runs until Eof ends at once instead of
    // spinning on a Next that does nothing.
    return !List() || List()->Eof();
}
void TDataBaseModuleRoad::Next() {
    if (List()) List()->Next();
}

QString TDataBaseModuleRoad::GetID() {
    const auto r = Current();
    return r ? r->GetID() : QString();
}
QString TDataBaseModuleRoad::GetCaption() {
    const auto r = Current();
    return r ? r->GetName() : QString();
}
void TDataBaseModuleRoad::SetCaption(const QString& Value) {
    if (const auto r = Current()) r->SetName(Value);
}
QString TDataBaseModuleRoad::GetDescription() {
    const auto r = Current();
    return r ? r->GetDescription() : QString();
}
void TDataBaseModuleRoad::SetDescription(const QString& Value) {
    if (const auto r = Current()) r->SetDescription(Value);
}
void TDataBaseModuleRoad::SetYear(int Value) {
    if (const auto r = Current()) r->SetYear(Value);
}
void TDataBaseModuleRoad::Append(bool Temporary) {
    if (List()) List()->Append(Temporary);
}
bool TDataBaseModuleRoad::AddDocument(const QString& FileName, int Kind, int Year, bool Value) {
    if (!List()) return false;
    const uint8_t r = List()->AddDocument(FileName, Kind, Year, Value);
    // The list answers with a code; these three count as success and any other becomes false, so a
    // new success code must be added here.
    return r == ir_OK_ToAppend || r == ir_OK_ToOwerwrite || r == ir_OwerwriteDate;
}
bool TDataBaseModuleRoad::Delete(const QString& ID, bool Value, const QString& ExchangeFolder) {
    return List() && List()->Delete(ID, Value, ExchangeFolder);
}
QDateTime TDataBaseModuleRoad::GetModifyDate() {
    const auto r = Current();
    return r ? r->GetModifyDate() : QDateTime();
}
