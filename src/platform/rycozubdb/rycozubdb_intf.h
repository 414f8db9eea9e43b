#pragma once
// Interfaces of the settlement database library RycoZubDB, shared by the library and the program.
// Objects are counted (TIntfPtr); an instance of IRycoZubDB and everything it hands out is used on
// the thread that created it.

#include "base/intf_ptr.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

class IRycoZubUnknown {
public:
    virtual void _AddRef() = 0;
    virtual void _Release() = 0;

protected:
    virtual ~IRycoZubUnknown() = default;
};

// Person block field numbers.
enum TDaneOsobyField {
    dof_ID = 0,
    dof_NIP = 2,
    dof_PESEL = 3,
    dof_Imie = 4,
    dof_Nazwisko = 5,
    dof_DataUrodzenia = 6,
    dof_Kraj = 7,
    dof_Wojewodztwo = 8,
    dof_Powiat = 9,
    dof_Gmina = 10,
    dof_Ulica = 11,
    dof_NrDomu = 12,
    dof_NrLokalu = 13,
    dof_Miejscowosc = 14,
    dof_KodPocztowy = 15,
    dof_Poczta = 16
};
constexpr int kDaneOsobyFieldCount = 17;

// {6A0F3D52-6D47-4C1B-9E53-6F1A7C0B2E11}
class IDaneOsobyF : public IRycoZubUnknown {
public:
    // Dates are day numbers counted from 30-12-1899; 0 is none.
    virtual double GetDate(int Index) = 0;
    virtual QString GetValue(int Index) = 0;
    virtual void SetDate(int Index, double Value) = 0;
    virtual void SetValue(int Index, const QString& Value) = 0;
};

// {B1E4A7C3-0F5D-4E2A-8C61-3D9B7A0E4F22}
class IDanePodatnika : public IRycoZubUnknown {
public:
    virtual TIntfPtr<IDaneOsobyF> GetDaneOsoby() = 0;
};
using TDanePodatnikow = std::vector<TIntfPtr<IDanePodatnika>>;

// {2C7D9E10-4B3A-4F6E-A1D8-5E0C9B7F3A33}
class IRycoZubForm : public IRycoZubUnknown {
public:
    virtual void SetRefNo(const QString& Value) = 0;
    virtual void SetStatus(int Value) = 0;
};

// {8F2B6C41-9A0E-4D7B-B3C5-1E6F0A9D2B44}
class IRycoZubRecord : public IRycoZubUnknown {
public:
    virtual void ClearPersons() = 0;
    virtual TIntfPtr<IDaneOsobyF> GetPerson(int Kogo, int Reserved) = 0;
    // With Data null only Size is set (bytes of the stored settlement); otherwise Size bytes are copied.
    // Flag tells that the document is stored packed.
    virtual bool LoadData(char* Data, int& Size, bool& Flag, bool DataOpenUpdate,
                          const QString& ExchangeFolder, bool DeleteFile) = 0;
    virtual void SaveData(const char* Data, int Size, bool Pack) = 0;
    virtual bool GetPersons(int Kogo, TDanePodatnikow& Persons) = 0;
    virtual QString GetName() = 0;
    virtual int PersonCount() = 0;
    virtual QDateTime GetModifyDate() = 0; // UTC
    virtual QDateTime GetCreateDate() = 0; // UTC
    virtual QString GetID() = 0;
    virtual bool IsTemporary() = 0;
    virtual QString GetDescription() = 0;
    virtual int GetYear() = 0;
    virtual TIntfPtr<IRycoZubForm> AddForm(const QString& Caption, const QString& Symbol) = 0;
    virtual void SetName(const QString& Value) = 0;
    virtual void SetDescription(const QString& Value) = 0;
    virtual void SetYear(int Value) = 0;
    // The exchange-folder file whose newer settlement LoadData gave in place of the stored one; empty when
    // none, and again once Post has stored it (the file is deleted then when LoadData was asked to).
    virtual QString GetExchangeFile() { return {}; }
    // The stored forms that were e-filed, each as its caption, reference number and status number.
    struct TFiledForm {
        QString Caption, RefNo;
        int Status = 0;
    };
    virtual std::vector<TFiledForm> GetFiledForms() { return {}; }
};

// {4D8E1F52-7C6B-4A09-9D2E-8B3A5F1C6D55}
class IRycoZubZeznania : public IRycoZubUnknown {
public:
    // Purge=false moves the document to the trash; true deletes it (and its exchange file in the folder).
    virtual bool Delete(const QString& ID, bool Purge, const QString& ExchangeFolder) = 0;
    virtual bool Restore(const QString& ID) = 0;
    virtual int EmptyTrash() = 0;
    virtual bool Open() = 0;
    // 0 regular, 2 temporary, -1 every kind.
    virtual void SetKindFilter(int Kind) = 0;
    // One ID or a comma text of quoted IDs; empty for no filter. WithTrash lists trashed documents too.
    virtual void SetIDFilter(const QString& IDs, bool WithTrash) = 0;
    virtual void First() = 0;
    virtual TIntfPtr<IRycoZubRecord> GetCurrentRecord() = 0;
    virtual bool Eof() = 0;
    virtual QString GetLastError() = 0;
    virtual void Append(bool Reserved) = 0;
    virtual uint8_t AddDocument(const QString& FileName, int Kind, int Year, bool Overwrite) = 0;
    virtual uint8_t CheckDocument(const QString& FileName, int Kind, int Year) = 0;
    virtual uint8_t ImportRecord(IRycoZubRecord* Source, bool Overwrite) = 0;
    virtual uint8_t CheckRecord(IRycoZubRecord* Source) = 0;
    virtual void Next() = 0;
    virtual bool Post(bool Temporary) = 0;
    // Whether Open keeps the current document across a save; advisory.
    virtual void SetSaveMode(bool Value) = 0;
    virtual bool Rename(const QString& ID, const QString& NewCaption, const QString& NewNotes,
                        const QString& ExchangeFolder) = 0;
    // FolderOrFiles: a folder, or file names as a comma text. AddedIDs is a comma text of the new IDs.
    virtual bool ImportExchangeFiles(const QString& FolderOrFiles, bool Reserved, bool DeleteFile,
                                     QString& AddedIDs, QString& Skipped, QString& Errors) = 0;
    virtual bool SaveToExchangeFolder(const QString& Folder, const QString& ID, bool Overwrite,
                                      QString& FileName, QString& ErrorText) = 0;
    virtual bool CanSaveToExchangeFolder(const QString& Folder, const QString& ID, QString& FileName) = 0;
};

// {9E3A2B63-1D7F-4C8E-A5B0-6C4D8E2F7A66}
class IRycoZubOSOBYF : public IRycoZubUnknown {
public:
    virtual bool Open() = 0;
    virtual void Search(int Reserved, const QString& Text, int Mode) = 0;
    virtual void FilterByID(int Reserved1, int Reserved2, const QString& ID, int Reserved3) = 0;
    virtual void First() = 0;
    virtual bool Eof() = 0;
    virtual TIntfPtr<IDaneOsobyF> GetCurrent() = 0;
    virtual void Next() = 0;
};

// {5B9C4D74-2E8A-4F1B-B6C3-7D5E9F3A8B77}
class IRycoZubTable : public IRycoZubUnknown {
public:
    virtual bool AppendRow(const QDateTime& Date, const QString& Key, const QString& Name,
                           const QString& Data) = 0;
    virtual bool DeleteRow(const QString& Key, const QString& Data) = 0;
    virtual bool UpdateRow(const QString& OldKey, const QString& OldData, const QString& NewKey,
                           const QString& NewName, const QString& NewData) = 0;
    virtual bool Open() = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() = 0;
    virtual bool ReadRow(QDateTime& Date, QString& Key, QString& Name, QString& Data) = 0;
};

// {0B3CFCCB-3316-4692-A9A3-F44495EBC18E}
class IRycoZubDB : public IRycoZubUnknown {
public:
    virtual void Disconnect() = 0;
    virtual QString GetLastError() = 0;
    virtual TIntfPtr<IRycoZubZeznania> GetZeznania() = 0;
    virtual TIntfPtr<IRycoZubOSOBYF> GetOsobyF() = 0;
    virtual bool GetCheckFlag() = 0;
    virtual void SetCheckFlag(bool Value) = 0;
    virtual bool Connect(const QString& ConnectionString, int Reserved1, int Reserved2) = 0;
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    virtual bool TestConnection(const QString& ConnectionString) = 0;
    virtual bool CheckConnection() = 0;
    virtual TIntfPtr<IRycoZubTable> GetTable(const QString& Name) = 0;
};

// Entry points: CreateRycoZubDB returns an instance counted once for the caller (adopt it).
using TCreateRycoZubDB = IRycoZubDB* (*)();
using TCloseLibrary = void (*)();
