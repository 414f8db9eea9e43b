#pragma once
// The numbers of the boxes a calculation changed, in the order added, each once.

#include "transfer/sorted_key_list.h"

#include <QStringList>
#include <unordered_set>

class TCalcSymbolList {
public:
    void Add(const QString& Symbol);
    // Add(QString::number(pNumber)), told by the number (a calculation adds the same boxes again and again).
    void AddNumber(int pNumber);
    // The entry becomes an empty text; once no entry is left the list is emptied.
    void Remove(const QString& Symbol);
    void Clear();
    int Count() const { return static_cast<int>(FEntries.size()); }
    const QStringList& Entries() const { return FEntries; }

private:
    QStringList FEntries;
    TKeyIndex<int> FSort{TKeyDuplicates::Ignore};
    std::unordered_set<int> FNumbers; // the numbers whose text is an entry
};
