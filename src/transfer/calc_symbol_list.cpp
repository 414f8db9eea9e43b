/*
 * Each entry keeps the position it was added at, and two indexes lead from a box to that position:
 * a number table for plain non-negative numbers and a text index for everything else. Removing
 * blanks the entry in place, so the positions held for later entries stay right. The texts are
 * built only when asked for after a change.
 */
#include "transfer/calc_symbol_list.h"

#include <utility>

namespace calc_symbol_list_cpp {
// The number whose own text Symbol is ("12", not "012" or "+12"): such a text is kept as its number.
bool OwnNumberText(const QString& Symbol, int& Number) {
    bool ok = false;
    Number = Symbol.toInt(&ok);
    return ok && QString::number(Number) == Symbol;
}

// Tells a held position from the -1 that Remove leaves behind.
bool Live(int pPosition) {
    return pPosition >= 0;
}
} // namespace calc_symbol_list_cpp

void TCalcSymbolList::Add(const QString& Symbol) {
    int number = 0;
    if (calc_symbol_list_cpp::OwnNumberText(Symbol, number) && number >= 0) {
        AddNumber(number);
        return;
    }
    if (FSort.Contains(Symbol)) return;
    FSort.Add(Symbol, static_cast<int>(FEntries.size()));
    FEntries.push_back({Symbol, 0, false});
    ++FLive;
    FTextsMade = false;
}

void TCalcSymbolList::AddNumber(int pNumber) {
    // Negative numbers are keyed by their text, as Add does with "-5", so both ways of adding find
    // the same entry.
    if (pNumber < 0) {
        const QString text = QString::number(pNumber);
        if (FSort.Contains(text)) return;
        FSort.Add(text, static_cast<int>(FEntries.size()));
    } else {
        if (FNumbers.Find(pNumber, calc_symbol_list_cpp::Live)) return;
        FNumbers.Insert(pNumber, static_cast<int>(FEntries.size()));
    }
    FEntries.push_back({QString(), pNumber, true});
    ++FLive;
    FTextsMade = false;
}

void TCalcSymbolList::Remove(const QString& Symbol) {
    int number = 0;
    int position = -1;
    if (calc_symbol_list_cpp::OwnNumberText(Symbol, number) && number >= 0) {
        int* found = FNumbers.Find(number, calc_symbol_list_cpp::Live);
        if (!found) return;
        position = std::exchange(*found, -1);
    } else {
        const int* found = FSort.Find(Symbol);
        if (!found) return;
        position = *found;
        FSort.Remove(Symbol);
    }
    // With 12, 40 and 7 held, removing 40 leaves "12", "" and "7" and a count of 3; adding 40
    // again appends it at position 3.
    FEntries[size_t(position)] = TEntry();
    FTextsMade = false;
    if (--FLive == 0) Clear();
}

void TCalcSymbolList::Clear() {
    FNumbers.Clear();
    FEntries.clear();
    FSort.Clear();
    FLive = 0;
    FTexts.clear();
    FTextsMade = true;
}

const QStringList& TCalcSymbolList::Entries() const {
    if (!FTextsMade) {
        FTexts.clear();
        FTexts.reserve(qsizetype(FEntries.size()));
        for (const TEntry& e : FEntries)
            FTexts.append(e.IsNumber ? QString::number(e.Number) : e.Text);
        FTextsMade = true;
    }
    return FTexts;
}

std::vector<int> TCalcSymbolList::Numbers() const {
    std::vector<int> numbers;
    numbers.reserve(FEntries.size());
    for (const TEntry& e : FEntries) {
        if (e.IsNumber) {
            numbers.push_back(e.Number);
            continue;
        }
        if (e.Text.isEmpty()) continue;
        bool ok = false;
        const int n = e.Text.toInt(&ok);
        // A text such as "012" gives 12; one that does not parse, or overflows an int, gives
        // 65535.
        numbers.push_back(ok ? n : 65535);
    }
    return numbers;
}
