#include "transfer/calc_symbol_list.h"

void TCalcSymbolList::Add(const QString& Symbol) {
    if (FSort.Contains(Symbol))
        return;
    FSort.Add(Symbol, static_cast<int>(FEntries.size()));
    FEntries.append(Symbol);
}

void TCalcSymbolList::AddNumber(int pNumber) {
    if (!FNumbers.insert(pNumber).second) return;
    Add(QString::number(pNumber));
}

void TCalcSymbolList::Remove(const QString& Symbol) {
    const int* position = FSort.Find(Symbol);
    if (!position)
        return;
    bool number = false;
    if (const int n = Symbol.toInt(&number); number && QString::number(n) == Symbol) FNumbers.erase(n);
    FEntries[*position].clear();
    FSort.Remove(Symbol);
    if (FSort.IsEmpty())
        FEntries.clear();
}

void TCalcSymbolList::Clear() {
    FNumbers.clear();
    FEntries.clear();
    FSort.Clear();
}
