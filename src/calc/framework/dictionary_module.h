#pragma once
// Read-only lists for forms and pick lists: provider-backed (countries, territorial units, tax
// offices, loaded on a background thread) and built in. Lists are published only when complete:
// a getter of a provider-backed list waits (on a condition, no polling) until that list is loaded.

#include "calc/framework/dictionary_intf.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The usage counters of the lists, kept by the application's settings.
class IDictionarySettings {
public:
    virtual ~IDictionarySettings() = default;
    virtual QString GetListUsedCounterByName(const QString& Name) = 0;
    virtual void SetListUsedCounterByName(const QString& Name, const QString& Value) = 0;
};

class TDMObjectList;

class TDMObject {
public:
    explicit TDMObject(TDMObjectList* list);
    virtual ~TDMObject();
    virtual QString GetCompareValue() const = 0;
    QString CompareValue() const { return GetCompareValue(); }
    void IncUsedCount();
    TDMObjectList* FDMObjectList;
    int UsedCount = 0;
};

class TDMObjectList {
public:
    explicit TDMObjectList(QString settingsTag = {}) : FSettingsTag(std::move(settingsTag)) { Changed(); }
    virtual ~TDMObjectList();
    TDMObjectList(const TDMObjectList&) = delete;
    TDMObjectList& operator=(const TDMObjectList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TDMObject* Item(int index) const; // range-checked
    int IndexOfCompareValue(const QString& value) const;
    bool EnableCounting() const { return !FSettingsTag.trimmed().isEmpty(); }
    QString SettingsTag() const { return FSettingsTag; }
    // Most used first; entries used equally keep their order.
    void SortUsedCount();
    void LoadSettings(IDictionarySettings* settings);
    void SaveSettings(IDictionarySettings* settings, TDMObject* lastMod);
    void Clear();
    // Changes whenever entries come, go or move, and differs between lists: an index of the list built at
    // one value is current while the list still shows it.
    quint64 ChangeCount() const { return FChangeCount; }

private:
    friend class TDMObject;
    void Changed();
    QString FSettingsTag;
    QList<TDMObject*> FItems;
    quint64 FChangeCount = 0;
};

template <class T> class TDMTypedList : public TDMObjectList {
public:
    using TDMObjectList::TDMObjectList;
    T* GetItem(int index) const { return static_cast<T*>(Item(index)); }
};

class TDMKraj : public TDMObject {
public:
    TDMKraj(TDMObjectList* l, QString kod, QString nazwa)
        : TDMObject(l), KodKraju(std::move(kod)), NazwaKraju(std::move(nazwa)) {}
    QString GetCompareValue() const override { return KodKraju; }
    QString KodKraju, NazwaKraju;
};
using TDMKraje = TDMTypedList<TDMKraj>;

class TDMWojewodztwo : public TDMObject {
public:
    TDMWojewodztwo(TDMObjectList* l, QString kod, QString nazwa)
        : TDMObject(l), KodWojewodztwa(std::move(kod)), NazwaWojewodztwa(std::move(nazwa)) {}
    QString GetCompareValue() const override { return KodWojewodztwa; }
    QString KodWojewodztwa, NazwaWojewodztwa;
};
using TDMWojewodztwa = TDMTypedList<TDMWojewodztwo>;

class TDMPowiat : public TDMObject {
public:
    TDMPowiat(TDMObjectList* l, QString kod, QString nazwa, QString woj)
        : TDMObject(l), KodPowiatu(std::move(kod)), NazwaPowiatu(std::move(nazwa)),
          NazwaWojewodztwa(std::move(woj)) {}
    QString GetCompareValue() const override { return KodPowiatu; }
    QString KodPowiatu, NazwaPowiatu, NazwaWojewodztwa;
};
using TDMPowiaty = TDMTypedList<TDMPowiat>;

class TDMGmina : public TDMObject {
public:
    TDMGmina(TDMObjectList* l, QString kod, QString nazwa, QString pow, QString woj)
        : TDMObject(l), KodGminy(std::move(kod)), NazwaGminy(std::move(nazwa)), NazwaPowiatu(std::move(pow)),
          NazwaWojewodztwa(std::move(woj)) {}
    QString GetCompareValue() const override { return KodGminy; }
    QString KodGminy, NazwaGminy, NazwaPowiatu, NazwaWojewodztwa;
};
using TDMGminy = TDMTypedList<TDMGmina>;

class TDMUrzadSkarbowy : public TDMObject {
public:
    explicit TDMUrzadSkarbowy(TDMObjectList* l) : TDMObject(l) {}
    QString GetCompareValue() const override { return KodUS; }
    QString KodUS, Nazwa, Naczelnik, Adres, Miasto, KodPoczt, Ulica, RachPit, RachPitStd, RachCit, RachVat,
        RachVatUe, RachViuVin, RachDoch1, RachInD, RachDoch;
};
using TDMUrzadSkarbowe = TDMTypedList<TDMUrzadSkarbowy>;

class TDMSSE : public TDMObject {
public:
    TDMSSE(TDMObjectList* l, QString kod, QString nazwa)
        : TDMObject(l), KOD(std::move(kod)), Nazwa(std::move(nazwa)) {}
    QString GetCompareValue() const override { return KOD; }
    QString KOD, Nazwa;
};
using TDMSSEList = TDMTypedList<TDMSSE>;

class TDMRodzajKosztu : public TDMObject {
public:
    TDMRodzajKosztu(TDMObjectList* l, QString lp, QString rodzaj)
        : TDMObject(l), LP(std::move(lp)), Rodzaj(std::move(rodzaj)) {}
    QString GetCompareValue() const override { return LP; }
    QString LP, Rodzaj;
};
using TDMRodzajKosztuList = TDMTypedList<TDMRodzajKosztu>;

class TDMTypIdentyfikatoraOsoby : public TDMObject {
public:
    TDMTypIdentyfikatoraOsoby(TDMObjectList* l, QString s, QString n)
        : TDMObject(l), Symbol(std::move(s)), Nazwa(std::move(n)) {}
    QString GetCompareValue() const override { return Symbol; }
    QString Symbol, Nazwa;
};
using TDMTypIdentyfikatoraOsobyList = TDMTypedList<TDMTypIdentyfikatoraOsoby>;

class TDMName : public TDMObject {
public:
    TDMName(TDMObjectList* l, QString n) : TDMObject(l), Nazwa(std::move(n)) {}
    QString GetCompareValue() const override { return Nazwa; }
    QString Nazwa;
};
using TDMNameList = TDMTypedList<TDMName>;

class TDWaluta : public TDMObject {
public:
    TDWaluta(TDMObjectList* l, QString kod, QString nazwa)
        : TDMObject(l), Kod(std::move(kod)), Nazwa(std::move(nazwa)) {}
    QString GetCompareValue() const override { return Kod; }
    QString Kod, Nazwa;
};
using TDMWalutaList = TDMTypedList<TDWaluta>;

class TDMNumerWyboruDSPR : public TDMObject {
public:
    TDMNumerWyboruDSPR(TDMObjectList* l, int level, QString numer, QString nazwa)
        : TDMObject(l), Level(level), Numer(std::move(numer)), Nazwa(std::move(nazwa)) {}
    QString GetCompareValue() const override { return Nazwa; }
    int Level;
    QString Numer, Nazwa;
};
using TDMNumerWyboruDSPRList = TDMTypedList<TDMNumerWyboruDSPR>;

class TDictionaryModule {
public:
    // Fills the built-in lists, then starts the loading thread (which reads the provider, if any).
    explicit TDictionaryModule(std::shared_ptr<IAdrDictIntf> AdrDictIntf,
                               IDictionarySettings* settings = nullptr);
    ~TDictionaryModule();
    TDictionaryModule(const TDictionaryModule&) = delete;
    TDictionaryModule& operator=(const TDictionaryModule&) = delete;

    IAdrDictIntf* AdrDictIntf() const { return FAdrDictIntf.get(); }
    void SetSettings(IDictionarySettings* settings) { FSettings = settings; }
    IDictionarySettings* Settings() const { return FSettings; }

    TDMKraje& Kraje();
    TDMKraje& KrajeUE();
    TDMKraje& KrajeWydaniaISOMf();
    TDMKraje& KrajePITTP();
    TDMWojewodztwa& Wojewodztwa();
    TDMPowiaty& Powiaty();
    TDMGminy& Gminy();
    TDMUrzadSkarbowe& UrzedySkarbowe();
    TDMSSEList& SSEY() { return FSSEY; }
    TDMRodzajKosztuList& SSERodzajKosztuRecords() { return FSSERodzajKosztuRecords; }
    TDMTypIdentyfikatoraOsobyList& TypIdentyfikatoraOsoby() { return FTypIdentyfikatoraOsoby; }
    TDMNameList& RodzajID() { return FRodzajID; }
    TDMNameList& RodzajDokumentuTozsamosci() { return FRodzajDokumentuTozsamosci; }
    TDMNameList& NazwaOrganuProwadzacegoEwidencjeLubRejestr() { return FNazwaOrganu; }
    TDMNameList& NazwaEwidencjiLubRejestru() { return FNazwaEwidencji; }
    TDMWalutaList& Waluty() { return FWaluty; }
    TDMNumerWyboruDSPRList& NumerWyboruDSPRRecords() { return FNumerWyboruDSPRRecords; }

    // Whether the e-filing schema refuses a tax office (name or address text, any letter case).
    bool IsExistsIn0010978(const QString& Value);
    // The code of the tax office a box names by its code, its name or its full name (any letter case, blanks
    // around it ignored); empty when the register has no such office. Never waits for the lists: Loaded (when
    // given) tells whether they were there to ask.
    QString KodUrzeduSkarbowego(const QString& Value, bool* Loaded = nullptr);
    // The code of the country a box names by its code or its name, likewise; empty when the list has none.
    QString KodKrajuZListy(const QString& Value, bool* Loaded = nullptr);
    // Loads the provider's lists on the caller's thread (entries already present are not added again).
    void ExternalTables(IAdrDictIntf* Dict);
    // Waits until every list is loaded (no time limit); for callers that need all of them.
    void WaitAllLoaded();

private:
    enum Flag { fKraje, fWojewodztwa, fPowiaty, fGminy, fUrzedySkarbowe, fMiejscowosci, fCount };
    void waitFor(Flag f);
    bool loaded(Flag f);
    void clearFlag(Flag f);
    void fillBuiltIn();
    void load(IAdrDictIntf* dict);
    void execute();

    std::shared_ptr<IAdrDictIntf> FAdrDictIntf;
    IDictionarySettings* FSettings = nullptr;
    std::vector<TDMObjectList*> FDMLists;
    TDMKraje FKraje{u"Kraje"_qs}, FKrajeUE{u"KrajeUE"_qs}, FKrajeWydaniaISOMf{u"KrajeWydaniaISOMf"_qs},
        FKrajePITTP{u"KrajePITTP"_qs};
    TDMWojewodztwa FWojewodztwa{u"Wojewodztwa"_qs};
    TDMPowiaty FPowiaty{u"Powiaty"_qs};
    TDMGminy FGminy{u"Gminy"_qs};
    TDMUrzadSkarbowe FUrzedySkarbowe{u"US"_qs};
    TDMSSEList FSSEY;
    TDMRodzajKosztuList FSSERodzajKosztuRecords;
    TDMTypIdentyfikatoraOsobyList FTypIdentyfikatoraOsoby;
    TDMNameList FRodzajID, FRodzajDokumentuTozsamosci, FNazwaOrganu, FNazwaEwidencji;
    TDMWalutaList FWaluty{u"Waluty"_qs};
    TDMNumerWyboruDSPRList FNumerWyboruDSPRRecords;

    QMutex FFlagLock;
    QWaitCondition FFlagChanged;
    bool FLoading[fCount] = {};
    QMutex FLoadLock; // one load at a time (thread or ExternalTables)
    QMutex FUSLock;
    // Upper-cased codes and names of the offices and countries, to their codes (FUSLock).
    QHash<QString, QString> FKodyUS, FKodyKrajow;
    QStringList FUSDisabled0010978;
    int FUSDisabled0010978BaseCount = 0;
    std::atomic<bool> FTerminated{false};
    std::thread FThread;
};

// The shared module; one without a provider is created when none exists.
TDictionaryModule* GetDictionaryModule();

extern "C" {
// Loads the lists of the shared module from the given provider; never raises.
void ExternalTables(IAdrDictIntf* Dict);
}
