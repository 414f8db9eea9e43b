#pragma once
// Documents, persons, forms, the person list and the small tables of one connection.

#include "platform/rycozubdb/zub_store.h"

#include <QStringList>
#include <array>

namespace rycozubdb {

// The readers of the exchange folder, whose files another person may drop there.
namespace zub_documents {
// The file's bytes; false with the message in Error when it cannot be read or holds more than a settlement's
// data may (then *TooLarge, when given, is set), found before more than that is read.
// A link is refused (never followed), and so is anything but a regular file.
bool ReadExchangeFile(const QString& Path, QByteArray& Data, QString& Error, bool* TooLarge = nullptr);
// Why a link in the exchange folder is not read.
QString LinkRefusedText(const QString& Path);
// A settlement file: well-formed XML with a root element; its year when the root names one.
bool IsSettlementXML(const QByteArray& Data, int& Year);
// A test stops the library at a named moment of a rename or a purge ("rename-moved": the copy moved, the
// store not committed; "purge-aside": the copy put aside, not committed; "purge-committed": committed, the
// copy put aside not yet removed), to kill a child process there.
using TStopHook = void (*)(const char* Moment);
void SetStopHook(TStopHook Hook);
// Each record whose exchange copy a rename or purge moved in a process that died before it was done, brought
// back to one state with its copy: before the commit the copy goes back where it was, after it the copy put
// aside goes.
void FinishInterruptedMoves(TZubDB* Db);
} // namespace zub_documents

class TZubOsoba final : public TCounted<IDaneOsobyF> {
public:
    double GetDate(int Index) override { return Index == dof_DataUrodzenia ? FBirth : 0.0; }
    QString GetValue(int Index) override;
    void SetDate(int Index, double Value) override;
    void SetValue(int Index, const QString& Value) override;

    std::array<QString, kDaneOsobyFieldCount> FValues;
    double FBirth = 0.0;
    bool* FTouched = nullptr; // the owning record's persons flag
    QString FieldsText() const;
    void SetFieldsText(const QString& Text);
    bool IsEmpty() const;
    // The person list's key: NIP, else PESEL, else names and birth date.
    QString PersonKey() const;
    QString SearchText() const;
};

class TZubDanePodatnika final : public TCounted<IDanePodatnika> {
public:
    explicit TZubDanePodatnika(TZubOsoba* Osoba) : FOsoba(Osoba) {}
    TIntfPtr<IDaneOsobyF> GetDaneOsoby() override { return TIntfPtr<IDaneOsobyF>(FOsoba.Get()); }

private:
    TIntfPtr<TZubOsoba> FOsoba;
};

class TZubForm final : public TCounted<IRycoZubForm> {
public:
    void SetRefNo(const QString& Value) override { FRefNo = Value; }
    void SetStatus(int Value) override { FStatus = Value; }
    QString FCaption, FSymbol, FRefNo;
    int FStatus = 0;
};

struct TDocumentRow {
    QString ID, Name, Description;
    int Year = 0, Kind = 0;
    bool Packed = false, Trash = false;
    QString Created, Modified, SourcePath, SourceTime, Imported;
    int SourceYear = 0;
};

class TZubRecord final : public TCounted<IRycoZubRecord> {
public:
    TZubRecord(TZubDB* Db, const TDocumentRow& Row, bool IsNew);
    ~TZubRecord() override;

    void ClearPersons() override;
    TIntfPtr<IDaneOsobyF> GetPerson(int Kogo, int Reserved) override;
    bool LoadData(char* Data, int& Size, bool& Flag, bool DataOpenUpdate, const QString& ExchangeFolder,
                  bool DeleteFile) override;
    void SaveData(const char* Data, int Size, bool Pack) override;
    bool GetPersons(int Kogo, TDanePodatnikow& Persons) override;
    QString GetName() override { return FRow.Name; }
    int PersonCount() override;
    QDateTime GetModifyDate() override { return TextTime(FRow.Modified); }
    QDateTime GetCreateDate() override { return TextTime(FRow.Created); }
    QString GetID() override { return FRow.ID; }
    bool IsTemporary() override { return FRow.Kind == 2; }
    QString GetDescription() override { return FRow.Description; }
    int GetYear() override { return FRow.Year; }
    TIntfPtr<IRycoZubForm> AddForm(const QString& Caption, const QString& Symbol) override;
    void SetName(const QString& Value) override { FRow.Name = Value; }
    void SetDescription(const QString& Value) override { FRow.Description = Value; }
    void SetYear(int Value) override { FRow.Year = Value; }
    QString GetExchangeFile() override { return FExchangeFile; }
    std::vector<TFiledForm> GetFiledForms() override;

    // Writes the document with its persons and forms in one transaction.
    bool Post(bool Temporary);
    bool EnsureData();
    QByteArray& Data() { return FData; }
    TDocumentRow& Row() { return FRow; }
    bool IsNew() const { return FIsNew; }
    void MarkDataChanged() { FDataChanged = true; }
    bool FRestore = false; // taken back out of the trash on Post

private:
    bool EnsurePersons();
    TZubDB* DbPtr() { return FDb.Get(); }

    TIntfPtr<TZubDB> FDb;
    TDocumentRow FRow;
    bool FIsNew;
    bool FDataLoaded = false, FDataChanged = false, FPack = false;
    QByteArray FData;
    bool FPersonsLoaded = false, FPersonsTouched = false;
    std::vector<std::pair<int, TIntfPtr<TZubOsoba>>> FPersons;
    bool FFormsTouched = false;
    std::vector<TIntfPtr<TZubForm>> FForms;
    // The exchange file whose data stand in FData until they are stored, and whether it goes then.
    QString FExchangeFile;
    bool FExchangeDelete = false;
};

class TZubZeznania final : public TCounted<IRycoZubZeznania> {
public:
    explicit TZubZeznania(TZubDB* Db) : FDb(Db) {}

    bool Delete(const QString& ID, bool Purge, const QString& ExchangeFolder) override;
    bool Restore(const QString& ID) override;
    int EmptyTrash() override;
    bool Open() override;
    void SetKindFilter(int Kind) override { FKindFilter = Kind; }
    void SetIDFilter(const QString& IDs, bool WithTrash) override;
    void First() override { FIndex = 0; }
    TIntfPtr<IRycoZubRecord> GetCurrentRecord() override;
    bool Eof() override { return FCurrent == nullptr && FIndex >= int(FRows.size()); }
    QString GetLastError() override { return FDb->GetLastError(); }
    void Append(bool Reserved) override;
    uint8_t AddDocument(const QString& FileName, int Kind, int Year, bool Overwrite) override;
    uint8_t CheckDocument(const QString& FileName, int Kind, int Year) override;
    uint8_t ImportRecord(IRycoZubRecord* Source, bool Overwrite) override;
    uint8_t CheckRecord(IRycoZubRecord* Source) override;
    void Next() override;
    bool Post(bool Temporary) override;
    void SetSaveMode(bool Value) override { FSaveMode = Value; }
    bool Rename(const QString& ID, const QString& NewCaption, const QString& NewNotes,
                const QString& ExchangeFolder) override;
    bool ImportExchangeFiles(const QString& FolderOrFiles, bool Reserved, bool DeleteFile, QString& AddedIDs,
                             QString& Skipped, QString& Errors) override;
    bool SaveToExchangeFolder(const QString& Folder, const QString& ID, bool Overwrite, QString& FileName,
                              QString& ErrorText) override;
    bool CanSaveToExchangeFolder(const QString& Folder, const QString& ID, QString& FileName) override;

private:
    bool ReadRows(const QString& Where, const QVariantList& Params, std::vector<TDocumentRow>& Rows);
    bool FindRow(const QString& ID, TDocumentRow& Row);
    uint8_t DocumentVerdict(const QString& FileName, int Year, bool Overwrite, TDocumentRow* Match);
    uint8_t RecordVerdict(IRycoZubRecord* Source, bool Overwrite, TDocumentRow* Match);

    TIntfPtr<TZubDB> FDb;
    std::vector<TDocumentRow> FRows;
    int FIndex = 0;
    int FKindFilter = -1;
    QStringList FIDFilter;
    bool FWithTrash = false;
    bool FSaveMode = false;
    TIntfPtr<TZubRecord> FCurrent; // a document made by Append or AddDocument, until Post
    TIntfPtr<TZubRecord> FCursorRecord;
    int FCursorRecordIndex = -1;
};

class TZubOsobyF final : public TCounted<IRycoZubOSOBYF> {
public:
    explicit TZubOsobyF(TZubDB* Db) : FDb(Db) {}
    bool Open() override;
    void Search(int Reserved, const QString& Text, int Mode) override;
    void FilterByID(int Reserved1, int Reserved2, const QString& ID, int Reserved3) override;
    void First() override { FIndex = 0; }
    bool Eof() override { return FIndex >= int(FPeople.size()); }
    TIntfPtr<IDaneOsobyF> GetCurrent() override;
    void Next() override { ++FIndex; }

private:
    bool Query(const QString& Where, const QVariantList& Params);
    TIntfPtr<TZubDB> FDb;
    std::vector<TIntfPtr<TZubOsoba>> FPeople;
    int FIndex = 0;
};

class TZubTable final : public TCounted<IRycoZubTable> {
public:
    TZubTable(TZubDB* Db, const QString& Name) : FDb(Db), FName(Name) {}
    bool AppendRow(const QDateTime& Date, const QString& Key, const QString& Name,
                   const QString& Data) override;
    bool DeleteRow(const QString& Key, const QString& Data) override;
    bool UpdateRow(const QString& OldKey, const QString& OldData, const QString& NewKey,
                   const QString& NewName, const QString& NewData) override;
    bool Open() override;
    void First() override { FIndex = 0; }
    void Next() override { ++FIndex; }
    bool Eof() override { return FIndex >= int(FRows.size()); }
    bool ReadRow(QDateTime& Date, QString& Key, QString& Name, QString& Data) override;

private:
    TIntfPtr<TZubDB> FDb;
    QString FName;
    std::vector<std::array<QString, 4>> FRows;
    int FIndex = 0;
};

} // namespace rycozubdb
