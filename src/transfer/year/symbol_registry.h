#pragma once
// The symbol registry of the year: analytics, field numbers and printed labels converted into one another for
// the whole program, without any form set open. Loaded once per process from the year's registry text
// (resource SYMBOLSLIST2022_MAPSYMBOLS), or built from a temporary set when the resource is missing;
// read-only afterwards. The load runs under a lock; a lookup made on a thread that is loading returns at
// once.

#include "transfer/data_transfer_base.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <mutex>
#include <vector>

namespace URycoAnalytics {
// A counted string list handed across the registry's interface.
class IStringList : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{10D53F5C-85A6-4467-BC40-9C3583812870}");
    virtual void SetText(const QString& Value) = 0;
    virtual QString GetText() = 0;
    virtual void SetSorted(bool Value) = 0;
    virtual int Count() = 0;
    virtual QString GetStrings(int Index) = 0;

protected:
    ~IStringList() = default;
};

class TStringList_ : public UDataTransferImpl::TMainInterfacedObject, public virtual IStringList {
public:
    int QueryInterface(const QUuid& IID, void** Obj) override;
    void SetText(const QString& Value) override;
    QString GetText() override {
        return FLines.isEmpty() ? QString() : FLines.join(QStringLiteral("\r\n")) + "\r\n";
    }
    void SetSorted(bool Value) override;
    int Count() override { return static_cast<int>(FLines.size()); }
    QString GetStrings(int Index) override {
        return Index >= 0 && Index < FLines.size() ? FLines[Index] : QString();
    }
    const QStringList& Lines() const { return FLines; }

private:
    QStringList FLines;
    bool FSorted = false;
};
} // namespace URycoAnalytics

// Names compared without regard to case; equal names kept, a lookup finding the one added last.
using TRegistryIndex = std::multimap<QString, int, bool (*)(const QString&, const QString&)>;

class TSortedStringList {
public:
    TSortedStringList();
    virtual ~TSortedStringList() = default;
    virtual void Add(const QString& Line);
    virtual void Clear();
    int Count() const { return static_cast<int>(FStrings.size()); }
    int IndexOfName(const QString& Name) const;
    QString GetStrings(int Index) const { return FStrings.value(Index); }
    QString GetValueFromIndex(int Index) const;

protected:
    QStringList FStrings;
    TRegistryIndex FNamesSort;
};

class TRycoAnalytics : public TSortedStringList {
public:
    TRycoAnalytics();
    // The list's own Add of one line stays callable beside the keyed one.
    using TSortedStringList::Add;
    void Add(const QString& PITName, const QString& FieldSymbol, const QString& Analytic,
             bool KeyFormSymbolAndFieldUserSymbol);
    void AddName(const QString& Name, const QString& Analytic, bool KeyFormSymbolAndFieldUserSymbol);
    void Clear() override;
    bool FindAnalytic(const QString& PITName, const QString& FieldSymbol, QString& Analytic) const;
    QString FindSymbolByAnalytic(const QString& Analytic) const;
    bool FindSubfieldsAnalyticsbyAnalytic(const QString& Analytic, QStringList& Result) const;
    bool FindSubfieldsAnalyticsBySymbol(const QString& PITName, const QString& FieldSymbol,
                                        QStringList& Result) const;
    QStringList GetSymbolsAndAnalytics(const QString& PITName) const;
    // The analytics of the keyed entries, sorted (built on demand).
    QStringList SortedByAnalytic() const;
    int KeyedCount() const { return static_cast<int>(FAnalyticList.size()); }

private:
    void BuildSortByAnalytic() const;

    QStringList FAnalyticList;
    TRegistryIndex FSortByFormSymbolAndFieldUserSymbol;
    // The keyed entries' analytics sorted without regard to case; rebuilt after an addition.
    mutable QStringList FSortByAnalytic;
    mutable bool FSortByAnalyticValid = false;
};

class TIntegerValuesList {
public:
    void Add(const QString& Name, int32_t Value);
    bool Find_(const QString& Name, int32_t& Value) const;
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    QString Text() const;
    void SetText(const QString& Text);

private:
    std::map<QString, int32_t, bool (*)(const QString&, const QString&)> FList{
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }};
};

// The registry interface (no identifier): lookups over the program-wide registry.
class IRycoAnalytics : public virtual IInterface {
public:
    virtual bool FindAnalytic(const QString& PITName, const QString& FieldSymbol, QString& Analytic) = 0;
    virtual bool FindSubfieldsAnalyticsbyAnalytic(const QString& Analytic,
                                                  URycoAnalytics::IStringList* Result) = 0;
    virtual bool FindSubfieldsAnalyticsBySymbol(const QString& PITName, const QString& FieldSymbol,
                                                URycoAnalytics::IStringList* Result) = 0;
    virtual QString FindSymbolByAnalytic(const QString& Analytic) = 0;
    virtual TIntfPtr<URycoAnalytics::IStringList> SortedByAnalytic() = 0;
    virtual QStringList GetSymbolsAndAnalytics(const QString& PITName) = 0;

protected:
    ~IRycoAnalytics() = default;
};

// --- the program-wide registry ---

struct TSymbolRegistryData {
    QHash<QString, QString> SymbolLabels; // analytic (upper case) -> label
    TIntegerValuesList FieldNumbers;
    TIntegerValuesList SectionCounts;
    TRycoAnalytics SymbolRegistry;
};

// Parses a registry text into the lists (they are emptied first).
void ParseSymbolsList(const QString& pText, TSymbolRegistryData& pData);
// The registry text built from a temporary set of kind 4 (every map that has landed registers its boxes).
QString BuildSymbolsList();
// The registry text of the year: the resource when the program carries it, else the builder's.
QString LoadSymbolsListText(int pRok);
// Loads the registry when it is empty (once per process; false and no load while this thread is loading).
bool EnsureSymbolRegistry();
// The loaded registry (read-only); call EnsureSymbolRegistry first.
const TSymbolRegistryData& SymbolRegistryData();
// Adds a section count (the forms' AddSectionCountInfo).
void SymbolRegistryAddSectionCount(const QString& pAnalytic, int pCount);
// Whether this thread is inside a registry lookup or load.
bool SymbolRegistryBusy();
// The registry interface over the program-wide registry.
TIntfPtr<IRycoAnalytics> CreateRycoAnalytics();
// Lookups of the exports (empty or false while busy or unknown).
QString RegistryAnalyticToLabel(const QString& pAnalytic);
bool RegistryFindIntegerValue(const QString& pName, int32_t& pValue);
bool ConvertFieldSymbolToAnalytic(const QString& pPITName, const QString& pSymbol, QString& pAnalytic);
// Forgets the loaded registry (tests).
void ResetSymbolRegistry();
