/*
 * Keeps a registry of analytics in which the entries live in one vector and three keyed lists hold
 * indexes into it. Entries are only appended until Clear empties everything, so a stored index
 * stays valid. Add fills the vector and the lists together, and the lookups go from key to index
 * to entry. AddInSlot is a shortcut in front of Add for keys that come from a shared table.
 */
#include "transfer/global_analytic_list.h"

void DuplicateKeyError(const QString& pKey) {
    throw ERycoError(QStringLiteral("Lista nie dopuszcza powtórzeń: klucz \"%1\" już istnieje").arg(pKey));
}

TGlobalAnalyticAndSymbolList::TGlobalAnalyticAndSymbolList() = default;

bool TGlobalAnalyticAndSymbolList::Add(const QString& Analytic, const QString& Symbol,
                                       const QString& FormSymbol) {
    if (FByAnalytic.Contains(Analytic)) return false;
    const int index = static_cast<int>(FList.size());
    FList.push_back({Analytic, Symbol, FormSymbol});
    FSortedByAnalytic.Add(Analytic, index);
    FByAnalytic.Add(Analytic, index);
    // Two analytics may share this key: form "F" with symbol "S" gives "F_S" each time. The list
    // ignores the second, so FindAnalyticBySymbol answers with the first one registered.
    FSortedBySymbols.Add(FormSymbol + u'_' + Symbol, index);
    return true;
}

bool TGlobalAnalyticAndSymbolList::AddInSlot(const std::shared_ptr<const TKeyTable>& pTable, int pSlot,
                                             const QString& Analytic, const QString& Symbol,
                                             const QString& FormSymbol) {
    if (!pTable || pSlot < 0 || size_t(pSlot) >= pTable->Keys.size())
        return Add(Analytic, Symbol, FormSymbol);
    // A form registers its items one after another: the table of the last call is kept at hand.
    if (pTable.get() != FLastTable) {
        FLastSlots = &FKnownSlots[pTable.get()];
        FLastTable = pTable.get();
    }
    TKnownSlots& slots = *FLastSlots;
    if (!slots.Table) {
        slots.Table = pTable;
        slots.Known.resize(pTable->Keys.size());
    }
    std::vector<bool>& known = slots.Known;
    if (known[size_t(pSlot)]) return false;
    // Marked whatever Add answers: false from it means the analytic was already there, so the
    // slot's key is known either way.
    known[size_t(pSlot)] = true;
    return Add(Analytic, Symbol, FormSymbol);
}

// An empty answer means either an unknown analytic or one registered with an empty symbol;
// FindByAnalytic tells the two apart.
QString TGlobalAnalyticAndSymbolList::FindSymbolByAnalytic(const QString& Analytic) const {
    const int* i = FByAnalytic.Find(Analytic);
    return i ? FList[size_t(*i)].Symbol : QString();
}

bool TGlobalAnalyticAndSymbolList::FindByAnalytic(const QString& Analytic, QString& Symbol,
                                                  QString& FormClassName) const {
    const int* i = FByAnalytic.Find(Analytic);
    Symbol = i ? FList[size_t(*i)].Symbol : QString();
    FormClassName = i ? FList[size_t(*i)].FormClassName : QString();
    return i != nullptr;
}

bool TGlobalAnalyticAndSymbolList::FindAnalyticBySymbol(const QString& FormSymbol, const QString& FieldSymbol,
                                                        QString& Analytic) const {
    const int* i = FSortedBySymbols.Find(FormSymbol + u'_' + FieldSymbol);
    Analytic = i ? FList[size_t(*i)].Analytic : QString();
    return i != nullptr;
}

// Walks the sorted neighbours of the analytic's entry, both ways, while they begin with the analytic's
// base (the part before its last dot); those ending in the same kind and holding "_pp" are taken, in the
// order of the sorted list.
bool TGlobalAnalyticAndSymbolList::FindSubfieldsAnalyticsbyAnalytic(const QString& Analytic,
                                                                    QStringList& Result) const {
    const auto& map = FSortedByAnalytic.Map();
    const auto entry = map.find(Analytic);
    // An unknown analytic leaves Result as it was; the later failures leave it cleared.
    if (entry == map.end()) return false;
    Result.clear();
    const qsizetype dot = Analytic.lastIndexOf(u'.');
    if (dot < 0) return false;
    // For "a.b.kw" the base is "a.b" and the kind ".kw", so "a.b_pp1.kw" is taken.
    const QString base = Analytic.left(dot);
    const QString kind = Analytic.mid(dot);
    auto take = [&](const QString& a, bool& stop) {
        if (!a.startsWith(base, Qt::CaseInsensitive)) {
            stop = true;
            return false;
        }
        return a.endsWith(kind) && a.contains(QStringLiteral("_pp"));
    };
    QStringList before;
    for (auto it = entry; it != map.begin();) {
        --it;
        bool stop = false;
        if (take(it->first, stop)) before.prepend(it->first);
        if (stop) break;
    }
    Result = before;
    for (auto it = std::next(entry); it != map.end(); ++it) {
        bool stop = false;
        if (take(it->first, stop)) Result.append(it->first);
        if (stop) break;
    }
    return !Result.isEmpty();
}

void TGlobalAnalyticAndSymbolList::Clear() {
    FList.clear();
    FSortedByAnalytic.Clear();
    FByAnalytic.Clear();
    FSortedBySymbols.Clear();
    FKnownSlots.clear();
    // The shortcut must go together with FKnownSlots: FLastSlots points into an entry just
    // destroyed, and the next AddInSlot for the same table would write through it.
    FLastTable = nullptr;
    FLastSlots = nullptr;
}

TGlobalAnalyticAndSymbolList& GlobalAnalyticAndSymbols() {
    thread_local TGlobalAnalyticAndSymbolList list;
    return list;
}
