#include "transfer/calc_symbol_list.h"

void TCalcSymbolList::Add(const QString& Symbol) {
    if (FSort.Contains(Symbol))
        return;
    FSort.Add(Symbol, static_cast<int>(FEntries.size()));
    FEntries.append(Symbol);
}

void TCalcSymbolList::Remove(const QString& Symbol) {
    const int* position = FSort.Find(Symbol);
    if (!position)
        return;
    FEntries[*position].clear();
    FSort.Remove(Symbol);
    if (FSort.IsEmpty())
        FEntries.clear();
}

void TCalcSymbolList::Clear() {
    FEntries.clear();
    FSort.Clear();
}
