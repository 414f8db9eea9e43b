#pragma once
// The public-benefit organisations: the built-in list "LISTA_OPP" with its cards' data, the organisation
// proposed to everyone, and the organisations and per-person defaults the user stored in the settlement
// database. The calculation module sees the stored ones through IOPPModule.

#include "app/utils/opp_record.h"
#include "base/intf_ptr.h"
#include "calc/framework/module_exports.h"
#include "calc/framework/notify_event_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class IRycoZubTable;
class TDataBaseModule;
class TOPPModule;

// One line of the list, by column.
class TOPPItem {
public:
    TOPPItem(TOPPModule* Owner, int Index, const QStringList& Fields);
    TOPPModule* Owner() const { return FOwner; }
    int Index() const { return FIndex; }

    QString Id, KRS, Nazwa, Ulica, KodPocztowy, Poczta, Telefon, Email, WWW, Text, Banner, BannerWidth,
        BannerHeight, status, fax, nip;
    int ileUdzialow = 1;
    QString celWplat, BazaOPP_URL, HTA;
    // The encoded picture of the card (GIF); empty without one. The windows decode it.
    QByteArray BannerBitmap;

private:
    TOPPModule* FOwner;
    int FIndex;
};

struct TOPPDefaultRecord {
    QString ID, KRS, Cel;
};

// The settlement database as the module uses it: its tables while connected, and the connection event.
struct TOPPDataBase {
    std::function<bool()> Connected;
    std::function<TIntfPtr<IRycoZubTable>(const QString& Name)> Table;
    TNotifyEventList* OnConnected = nullptr;
    static TOPPDataBase Of(TDataBaseModule* Module);
};

class TOPPModule : public IOPPModule {
public:
    // A draw in [0, Bound); the default uses the system's generator.
    using TRandomSource = std::function<quint64(quint64 Bound)>;

    // ListText: the list's lines already decoded; without it the resource "LISTA_OPP" is read.
    explicit TOPPModule(TOPPDataBase DataBase = {}, const QStringList* ListText = nullptr,
                        TRandomSource Random = {});
    ~TOPPModule() override;
    TOPPModule(const TOPPModule&) = delete;
    TOPPModule& operator=(const TOPPModule&) = delete;

    int Count() override { return int(FItems.size()); }
    TOPPItem* GetItem(int Index) const;
    // Weighted by ileUdzialow; nullptr when nothing can be drawn.
    TOPPItem* GetRandomRecord(const TOPPItem* Exclude) const;
    void GetDefaultOPPRecord(const QString& PersonID, bool PerPerson, TOPPRecord& Record) const;
    void SetDefaultKRS(const QString& PersonID, const QString& KRS, bool PerPerson, const QString& Cel);
    void ResetDefaultKRS(const QString& PersonID);
    QString DefaultKRS() const { return FDefaultKRS; }
    // The item of the list with exactly that KRS; nullptr when none.
    TOPPItem* ItemByKRS(const QString& KRS) const;

    void AddUserOPP(const QString& KRS, const QString& Name, const QString& Note, const QString& Cel);
    void EditUserOPP(const QString& OldKRS, const QString& OldData, const QString& KRS, const QString& Name,
                     const QString& Note, const QString& Cel);
    void DeleteUserOPP(const QString& KRS, const QString& Data);
    // 0 latest first, 1 by KRS, 2 by name (both right-aligned).
    void SortUserOPPList(int SortType);
    bool FindUserOPP(const QString& KRS, QString& Name, QString& Cel) const;
    bool FindOPP(const QString& pKRS, QString& pNazwa, QString& pCel) override {
        return FindUserOPP(pKRS, pNazwa, pCel);
    }
    const std::vector<TOPPRecord>& OPPUserRecords() const { return FOPPUserRecords; }
    const std::vector<TOPPDefaultRecord>& DefaultRecords() const { return FDefaultRecords; }

    TNotifyEventList& OnOPPChange() { return FOnOPPChange; }

    static QString EncodeData(const QString& Cel, const QString& Note);
    static void DecodeData(const QString& Data, QString& Cel, QString& Note);

private:
    void LoadList(const QStringList& Lines);
    void LoadDefaults();
    void LoadUserRecords();
    void DataBaseConnected();
    bool IsConnected() const;
    static QString PersonKey(const QString& PersonID);

    TOPPDataBase FDataBase;
    TRandomSource FRandom;
    std::vector<std::unique_ptr<TOPPItem>> FItems;
    QString FDefaultKRS;
    std::vector<TOPPRecord> FOPPUserRecords;
    std::vector<TOPPDefaultRecord> FDefaultRecords;
    TNotifyEventList FOnOPPChange;
};

// The organisation number in the program's file name: a mode digit and at least five digits, for modes 2
// to 5 followed by the check text of OPPFileNameCheckText. False with ErrorText when the file is missing
// or the check text does not match; True with an empty KRS when the name names no organisation.
bool GetKrsFromFileName(const QString& FileName, QString& KRS, QString& ErrorText, int& Mode);
// The check text of a mode digit and a 10-digit number: one letter "a".."p" per half-byte of the first
// two bytes of the MD5 digest of the digit and the number.
QString OPPFileNameCheckText(const QString& ModeAndNumber);
