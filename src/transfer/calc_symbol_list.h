#pragma once
// The numbers of the boxes a calculation changed, in the order added, each once.

#include "transfer/sorted_key_list.h"

#include <QStringList>
#include <vector>

class TCalcSymbolList {
public:
    void Add(const QString& Symbol);
    // Add(QString::number(pNumber)), told by the number (a calculation adds the same boxes again and again).
    void AddNumber(int pNumber);
    // The entry becomes an empty text; once no entry is left the list is emptied.
    void Remove(const QString& Symbol);
    void Clear();
    int Count() const { return static_cast<int>(FEntries.size()); }
    const QStringList& Entries() const;
    // The entries read as numbers, in order: a removed entry is left out, a text that is no number is 65535.
    std::vector<int> Numbers() const;

private:
    // A number's entry keeps the number: its text is made only when the texts are asked for.
    struct TEntry {
        QString Text;
        int Number = 0;
        bool IsNumber = false;
    };
    std::vector<TEntry> FEntries;
    TKeyIndex<int> FSort{TKeyDuplicates::Ignore}; // the entries whose text is not a number's own text
    // The entries that are a number's own text: the entry's position by number (-1 once removed), a negative
    // number by its text in FSort. Flat, so that adding allocates nothing per number.
    TFlatIdTable<int> FNumbers;
    int FLive = 0;
    mutable QStringList FTexts;
    mutable bool FTextsMade = true;
};
