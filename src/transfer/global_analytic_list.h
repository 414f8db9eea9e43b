#pragma once
// The list that remembers, for every analytic registered on a data-transfer form, the item's symbol and
// the class name it was registered under. One list per thread: a thread building its own form sets
// neither races the user's thread nor depends on what another thread registered.

#include "transfer/sorted_key_list.h"

#include <QStringList>
#include <vector>

struct TRAnalyticAndSymbol {
    QString Analytic;
    QString Symbol;
    QString FormClassName;
};

class TGlobalAnalyticAndSymbolList {
public:
    TGlobalAnalyticAndSymbolList();

    // False and no change when the analytic is known.
    bool Add(const QString& Analytic, const QString& Symbol, const QString& FormSymbol);
    // Add for a key of slot pSlot of a shared key table (-1: none): a slot known once is not looked up again.
    bool AddInSlot(const std::shared_ptr<const TKeyTable>& pTable, int pSlot, const QString& Analytic,
                   const QString& Symbol, const QString& FormSymbol);
    bool Contains(const QString& Analytic) const { return FByAnalytic.Contains(Analytic); }
    QString FindSymbolByAnalytic(const QString& Analytic) const;
    bool FindByAnalytic(const QString& Analytic, QString& Symbol, QString& FormClassName) const;
    bool FindAnalyticBySymbol(const QString& FormSymbol, const QString& FieldSymbol, QString& Analytic) const;
    // The "_pp" sub-field analytics of the same base and kind as Analytic (see the .cpp).
    bool FindSubfieldsAnalyticsbyAnalytic(const QString& Analytic, QStringList& Result) const;
    int Count() const { return static_cast<int>(FList.size()); }
    void Clear();

private:
    std::vector<TRAnalyticAndSymbol> FList;
    TSortedKeyList<int> FSortedByAnalytic{TKeyDuplicates::Ignore}; // walked in order by the sub-field search
    TKeyIndex<int> FByAnalytic{TKeyDuplicates::Ignore};            // the same keys, for lookups
    TKeyIndex<int> FSortedBySymbols{TKeyDuplicates::Ignore};
    // Per shared key table (held, so that its address names no other), the slots whose keys this list knows.
    struct TKnownSlots {
        std::shared_ptr<const TKeyTable> Table;
        std::vector<bool> Known;
    };
    std::unordered_map<const TKeyTable*, TKnownSlots> FKnownSlots; // its entries stay where they are
    const TKeyTable* FLastTable = nullptr;
    TKnownSlots* FLastSlots = nullptr;
};

// The calling thread's list.
TGlobalAnalyticAndSymbolList& GlobalAnalyticAndSymbols();
