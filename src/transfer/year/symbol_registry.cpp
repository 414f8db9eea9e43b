/*
 * Answers lookups between form field names, analytics, labels and numbers from one process-wide
 * state. The state is filled from a text with one record per analytic, read from a resource or
 * written by walking the forms of a temporary set; ParseSymbolsList turns that text into the
 * lists. The exported lookups load on demand, while the IRycoAnalytics object relies on the load
 * done when it is created. Loading holds the lock exclusively and may run form code that calls
 * back into the registry, so a per-thread busy flag must be set before loading starts.
 */
#include "transfer/year/symbol_registry.h"

#include "base/exception.h"
#include "calc/framework/resources.h"
#include "calc/y2022/formset/form_set.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_wrappers.h"

#include <QSet>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <shared_mutex>

namespace symbol_registry_cpp {

// The indexes, the sorted analytics and their binary searches must share this one order. Names
// differing only in case count as equal in it.
bool LessNoCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Inserts in front of the equal names, so a lookup (lower bound) finds the one added last.
void InsertFront(TRegistryIndex& pIndex, const QString& pName, int pValue) {
    // A plain emplace would put the new entry behind its equals, and FindFirst would then return
    // the oldest one.
    pIndex.emplace_hint(pIndex.lower_bound(pName), pName, pValue);
}

// The pointer leads into the index itself, so it holds only until that entry is erased or the
// index cleared. Null means the name is absent.
const int* FindFirst(const TRegistryIndex& pIndex, const QString& pName) {
    auto it = pIndex.lower_bound(pName);
    if (it == pIndex.end() || it->first.compare(pName, Qt::CaseInsensitive) != 0) return nullptr;
    return &it->second;
}

// Comma text with double quotes grouping (only commas separate; blanks belong to the field).
QStringList SplitCommaText(const QString& pText) {
    // For example 1,"a,""b", gives three fields: 1, then a,"b and an empty one.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const QChar c = pText[i];
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one literal quote; the extra step skips
                // its second half, which would otherwise close the group.
                if (i + 1 < pText.size() && pText[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is added even when empty, so empty text gives one field and a trailing comma
    // counts. ParseSymbolsList depends on the exact number of fields.
    fields << field;
    return fields;
}

// The counterpart of SplitCommaText: a"b becomes "a""b", while a field without comma or quote
// passes unchanged.
QString QuoteField(const QString& pField) {
    if (!pField.contains(u',') && !pField.contains(u'"')) return pField;
    QString q = pField;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Loaded is atomic so that it can be tested without the lock. Data is filled and emptied under the
// exclusive lock, and the lookups here read it under the shared one.
struct TRegistryState {
    std::shared_mutex Lock;
    std::atomic<bool> Loaded{false};
    TSymbolRegistryData Data;
};

// The local static is built on first use, so code running during static initialisation elsewhere
// can already call in.
TRegistryState& State() {
    static TRegistryState state;
    return state;
}

// Kept per thread: it stops re-entry on the thread doing the work, while other threads simply wait
// for the lock.
thread_local bool gBusy = false;

QString LoadSymbolsListTextWith(int pRok, const QString& pCounts);

// Clears the flag on exceptions too. It does not count nesting, so gBusy must be tested before
// making one; an inner guard would clear the flag while the outer work still runs.
class TBusyGuard {
public:
    TBusyGuard() { gBusy = true; }
    ~TBusyGuard() { gBusy = false; }
};

// The caller must hold a TBusyGuard, because building the text creates forms whose own lookups
// would otherwise try to take the lock this thread already holds.
bool LoadLocked() {
    TRegistryState& s = State();
    std::unique_lock lock(s.Lock);
    // Another thread may have finished loading while this one waited for the lock.
    if (s.Loaded.load()) return true;
    // Parsing empties the section counts, so those collected so far are passed along; the builder
    // writes them at the head of its text and the parser reads them back.
    const QString text = LoadSymbolsListTextWith(ROK_Transfer, s.Data.SectionCounts.Text());
    ParseSymbolsList(text, s.Data);
    // An empty registry is loaded again by the next lookup.
    s.Loaded.store(!s.Data.SymbolLabels.isEmpty());
    return true;
}

// Holds no data of its own and does not load: each call reads the shared state as it is then, so
// after ResetSymbolRegistry an existing object finds nothing until something loads again.
class TRycoAnalyticsImpl : public UDataTransferImpl::TMainInterfacedObject, public virtual IRycoAnalytics {
public:
    bool FindAnalytic(const QString& PITName, const QString& FieldSymbol, QString& Analytic) override {
        std::shared_lock lock(State().Lock);
        return State().Data.SymbolRegistry.FindAnalytic(PITName, FieldSymbol, Analytic);
    }
    bool FindSubfieldsAnalyticsbyAnalytic(const QString& Analytic,
                                          URycoAnalytics::IStringList* Result) override {
        QStringList found;
        // The matches are collected in a local list under the lock and handed over after its
        // release, so the caller's list object never runs while the registry is locked.
        bool ok = false;
        {
            std::shared_lock lock(State().Lock);
            ok = State().Data.SymbolRegistry.FindSubfieldsAnalyticsbyAnalytic(Analytic, found);
        }
        // The target is overwritten even when nothing was found, so no earlier lines survive. A
        // null target is accepted when only the answer matters.
        if (Result) Result->SetText(found.join(QStringLiteral("\r\n")));
        return ok;
    }
    bool FindSubfieldsAnalyticsBySymbol(const QString& PITName, const QString& FieldSymbol,
                                        URycoAnalytics::IStringList* Result) override {
        QStringList found;
        bool ok = false;
        {
            std::shared_lock lock(State().Lock);
            ok = State().Data.SymbolRegistry.FindSubfieldsAnalyticsBySymbol(PITName, FieldSymbol, found);
        }
        if (Result) Result->SetText(found.join(QStringLiteral("\r\n")));
        return ok;
    }
    QString FindSymbolByAnalytic(const QString& Analytic) override {
        std::shared_lock lock(State().Lock);
        return State().Data.SymbolRegistry.FindSymbolByAnalytic(Analytic);
    }
    TIntfPtr<URycoAnalytics::IStringList> SortedByAnalytic() override {
        auto* list = new URycoAnalytics::TStringList_();
        TIntfPtr<URycoAnalytics::IStringList> result(static_cast<URycoAnalytics::IStringList*>(list));
        std::shared_lock lock(State().Lock);
        list->SetText(State().Data.SymbolRegistry.SortedByAnalytic().join(QStringLiteral("\r\n")));
        // The list stays in sorted mode, so a later SetText by the receiver is sorted as well.
        list->SetSorted(true);
        return result;
    }
    QStringList GetSymbolsAndAnalytics(const QString& PITName) override {
        std::shared_lock lock(State().Lock);
        return State().Data.SymbolRegistry.GetSymbolsAndAnalytics(PITName);
    }
};

} // namespace symbol_registry_cpp

// ---------------------------------------------------------------- string list

namespace URycoAnalytics {
int TStringList_::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IStringList::IID) return Answer(static_cast<IStringList*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

// Accepts both kinds of line break. A final break ends the last line instead of opening an empty
// one: "a\r\nb\r\n" gives two lines and empty text gives none, so the result of GetText reads back
// unchanged.
void TStringList_::SetText(const QString& Value) {
    QString text = Value;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    FLines = text.split(u'\n');
    if (!FLines.isEmpty() && FLines.last().isEmpty()) FLines.removeLast();
    if (FSorted) FLines.sort(Qt::CaseInsensitive);
}

// Switching sorting off leaves the lines in sorted order; the order they came in is not kept.
void TStringList_::SetSorted(bool Value) {
    FSorted = Value;
    if (FSorted) FLines.sort(Qt::CaseInsensitive);
}
} // namespace URycoAnalytics

// ---------------------------------------------------------------- sorted lists

TSortedStringList::TSortedStringList() : FNamesSort(&symbol_registry_cpp::LessNoCase) {}

// Every line is stored, but one without an equals sign gets no index entry and cannot be found by
// name. The index holds the line's position, so lines must not be removed or reordered singly.
void TSortedStringList::Add(const QString& Line) {
    FStrings << Line;
    const qsizetype eq = Line.indexOf(u'=');
    if (eq >= 0)
        symbol_registry_cpp::InsertFront(FNamesSort, Line.left(eq), static_cast<int>(FStrings.size()) - 1);
}

void TSortedStringList::Clear() {
    FStrings.clear();
    FNamesSort.clear();
}

int TSortedStringList::IndexOfName(const QString& Name) const {
    const int* i = symbol_registry_cpp::FindFirst(FNamesSort, Name);
    return i ? *i : -1;
}

// Cuts at the first equals sign, as Add does, so the value may itself contain one. An index out of
// range, such as the -1 of IndexOfName, gives an empty string.
QString TSortedStringList::GetValueFromIndex(int Index) const {
    const QString line = FStrings.value(Index);
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

TRycoAnalytics::TRycoAnalytics() : FSortByFormSymbolAndFieldUserSymbol(&symbol_registry_cpp::LessNoCase) {}

void TRycoAnalytics::Add(const QString& PITName, const QString& FieldSymbol, const QString& Analytic,
                         bool KeyFormSymbolAndFieldUserSymbol) {
    AddName(PITName + u'_' + FieldSymbol, Analytic, KeyFormSymbolAndFieldUserSymbol);
}

// Each name can be found by FindAnalytic, but only keyed ones take part in the searches by
// analytic. Keying one name per record keeps an analytic from appearing there once for every
// alias.
void TRycoAnalytics::AddName(const QString& Name, const QString& Analytic,
                             bool KeyFormSymbolAndFieldUserSymbol) {
    TSortedStringList::Add(Name + u'=' + Analytic);
    if (!KeyFormSymbolAndFieldUserSymbol) return;
    FAnalyticList << Analytic;
    symbol_registry_cpp::InsertFront(FSortByFormSymbolAndFieldUserSymbol, Name,
                                     static_cast<int>(FAnalyticList.size()) - 1);
    // The sorted copy no longer matches FAnalyticList; the next search by analytic rebuilds it.
    FSortByAnalyticValid = false;
}

void TRycoAnalytics::Clear() {
    TSortedStringList::Clear();
    FAnalyticList.clear();
    FSortByFormSymbolAndFieldUserSymbol.clear();
    FSortByAnalytic.clear();
    FSortByAnalyticValid = false;
}

// The return value is what tells an unknown name from one stored with an empty analytic, since the
// output is empty in both cases.
bool TRycoAnalytics::FindAnalytic(const QString& PITName, const QString& FieldSymbol,
                                  QString& Analytic) const {
    const int i = IndexOfName(PITName + u'_' + FieldSymbol);
    Analytic = i >= 0 ? GetValueFromIndex(i) : QString();
    return i >= 0;
}

// Scans the keyed names in alphabetical order, so the cost grows with the registry, and if several
// names carry the analytic the alphabetically first is returned.
QString TRycoAnalytics::FindSymbolByAnalytic(const QString& Analytic) const {
    for (const auto& [name, index] : FSortByFormSymbolAndFieldUserSymbol)
        if (FAnalyticList[index].compare(Analytic, Qt::CaseInsensitive) == 0) return name;
    return QString();
}

void TRycoAnalytics::BuildSortByAnalytic() const {
    if (FSortByAnalyticValid) return;
    // A copy is sorted because the name index refers to positions in FAnalyticList, which must
    // keep its order of addition.
    FSortByAnalytic = FAnalyticList;
    std::stable_sort(FSortByAnalytic.begin(), FSortByAnalytic.end(), &symbol_registry_cpp::LessNoCase);
    FSortByAnalyticValid = true;
}

QStringList TRycoAnalytics::SortedByAnalytic() const {
    BuildSortByAnalytic();
    return FSortByAnalytic;
}

bool TRycoAnalytics::FindSubfieldsAnalyticsbyAnalytic(const QString& Analytic, QStringList& Result) const {
    Result.clear();
    const qsizetype dot = Analytic.lastIndexOf(u'.');
    if (dot < 0) return false;
    BuildSortByAnalytic();
    auto entry = std::lower_bound(FSortByAnalytic.begin(), FSortByAnalytic.end(), Analytic,
                                  &symbol_registry_cpp::LessNoCase);
    // The analytic asked for must itself be a keyed entry; its position is where both walks start.
    if (entry == FSortByAnalytic.end() || entry->compare(Analytic, Qt::CaseInsensitive) != 0) return false;
    const QString base = Analytic.left(dot);
    const QString kind = Analytic.mid(dot);
    auto take = [&](const QString& a, bool& stop) {
        // Entries sharing a prefix lie side by side in sorted order, so the first one without it
        // ends the walk in that direction.
        if (!a.startsWith(base, Qt::CaseInsensitive)) {
            stop = true;
            return false;
        }
        return a.endsWith(kind) && a.contains(QStringLiteral("_pp"));
    };
    QStringList before;
    for (auto it = entry; it != FSortByAnalytic.begin();) {
        --it;
        bool stop = false;
        // This walk runs backwards, so prepending keeps the result ascending.
        if (take(*it, stop)) before.prepend(*it);
        if (stop) break;
    }
    Result = before;
    for (auto it = std::next(entry); it != FSortByAnalytic.end(); ++it) {
        bool stop = false;
        if (take(*it, stop)) Result << *it;
        if (stop) break;
    }
    return !Result.isEmpty();
}

// Subfields are the field symbol with a letter added: for field 5 it tries 5a, 5b and so on.
// Returns true once the field itself is known, even with no subfields, and appends to Result
// without emptying it.
bool TRycoAnalytics::FindSubfieldsAnalyticsBySymbol(const QString& PITName, const QString& FieldSymbol,
                                                    QStringList& Result) const {
    QString analytic;
    if (!FindAnalytic(PITName, FieldSymbol, analytic)) return false;
    const qsizetype dot = analytic.lastIndexOf(u'.');
    const QString kind = dot < 0 ? QString() : analytic.mid(dot);
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        QString sub;
        // The first missing letter ends the search, so subfields must be lettered without gaps.
        // One of another kind is left out but does not end it.
        if (!FindAnalytic(PITName, FieldSymbol + QChar(letter), sub)) break;
        const qsizetype subDot = sub.lastIndexOf(u'.');
        if ((subDot < 0 ? QString() : sub.mid(subDot)).compare(kind, Qt::CaseInsensitive) == 0) Result << sub;
    }
    return true;
}

QStringList TRycoAnalytics::GetSymbolsAndAnalytics(const QString& PITName) const {
    QStringList result;
    // The underscore belongs to the prefix, so AB matches AB_5=x, returned as 5=x, but not
    // ABC_5=x.
    const QString prefix = PITName + u'_';
    for (const QString& line : FStrings)
        if (line.startsWith(prefix, Qt::CaseInsensitive)) result << line.mid(prefix.size());
    return result;
}

// A repeated name takes the new value, whereas SetText keeps the first of repeated lines.
void TIntegerValuesList::Add(const QString& Name, int32_t Value) {
    FList[Name] = Value;
}

bool TIntegerValuesList::Find_(const QString& Name, int32_t& Value) const {
    auto it = FList.find(Name);
    Value = it == FList.end() ? 0 : it->second;
    return it != FList.end();
}

// Every line ends with a break, so the builder can put its separator line straight after this
// text.
QString TIntegerValuesList::Text() const {
    QString text;
    for (const auto& [name, value] : FList)
        text += name + u'=' + QString::number(value) + QStringLiteral("\r\n");
    return text;
}

void TIntegerValuesList::SetText(const QString& Text) {
    FList.clear();
    QString text = Text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        const QString name = eq < 0 ? line : line.left(eq);
        bool ok = false;
        // A line without an equals sign, or with something other than an integer after it, is kept
        // with the value 0.
        const int32_t value = eq < 0 ? 0 : line.mid(eq + 1).trimmed().toInt(&ok);
        if (FList.find(name) == FList.end()) FList.emplace(name, ok ? value : 0);
    }
}

// ---------------------------------------------------------------- parsing and building

void ParseSymbolsList(const QString& pText, TSymbolRegistryData& pData) {
    using namespace symbol_registry_cpp;
    pData.SymbolLabels.clear();
    pData.FieldNumbers.Clear();
    pData.SectionCounts.Clear();
    pData.SymbolRegistry.Clear();
    QString text = pText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(u'\n');
    // The section counts stand before a line holding just #. Without such a line the whole text is
    // records and the counts stay empty.
    const qsizetype hash = lines.indexOf(QStringLiteral("#"));
    qsizetype first = 0;
    if (hash >= 0) {
        pData.SectionCounts.SetText(lines.mid(0, hash).join(u'\n'));
        first = hash + 1;
    }
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype eq = line.indexOf(u'=');
        // Passes over blank lines, lines without an equals sign and lines with nothing before it.
        if (eq <= 0) continue;
        const QStringList fields = SplitCommaText(line.left(eq));
        const QString analytic = line.mid(eq + 1);
        // The record 12,ab,P_7,P_ab,F_7,F_ab=x.y gives x.y the number 12 and the label ab, and
        // makes four names lead to it, with P_ab keyed. With four fields the first name is keyed;
        // with any other count none is.
        const int keyed = fields.size() == 6 ? 3 : fields.size() == 4 ? 2 : -1;
        for (int f = 0; f < fields.size() && f < 6; ++f) {
            if (f == 0) {
                bool ok = false;
                const int number = fields[0].toInt(&ok);
                if (ok) pData.FieldNumbers.Add(analytic, number);
            } else if (f == 1) {
                // RegistryAnalyticToLabel looks up in upper case too; both sides must change
                // together.
                pData.SymbolLabels.insert(analytic.toUpper(), fields[1]);
            } else if (!fields[f].isEmpty()) {
                pData.SymbolRegistry.AddName(fields[f], analytic, f == keyed);
            }
        }
    }
}

namespace symbol_registry_cpp {
// Prefers the user symbol, then the symbol, then the field number, so the label is never empty.
QString ItemLabel(IDataTransferItem* pItem) {
    if (const QString label = pItem->GetUserSymbol(); !label.isEmpty()) return label;
    if (const QString symbol = pItem->GetSymbol(); !symbol.isEmpty()) return symbol;
    return QString::number(pItem->GetnrPola());
}

// pOwnKind: the form's own entry of the table where its wrapper's kind is shared by several forms (the
// PIT-11 of each version), so that its boxes are found under the symbol the settlement names it by.
void AddFormSymbols(IDataTransferForm* pForm, QStringList& pRecords,
                    std::map<QString, int, bool (*)(const QString&, const QString&)>& pAnalytics,
                    std::optional<TRyco_2022> pOwnKind = std::nullopt) {
    // Lets callers pass on a getter's result without testing it.
    if (!pForm) return;
    QString code, family;
    if (TIntfPtr<IDataTransferForm_> year = Supports<IDataTransferForm_>(pForm)) {
        TRyco_2022 kind;
        if (year->IPIT(kind)) {
            if (pOwnKind) kind = *pOwnKind;
            const TFormulNameRecord& rec = FormulNameRecord(kind);
            // The table is read by kind, so each row must sit at its own kind's position. The
            // exception leaves the registry marked as not loaded, and the next lookup tries again.
            if (rec.Index != static_cast<int>(kind))
                throw ERycoError(
                    QStringLiteral("Niezgodność formularza z pozycją w tablicy PIT: dla poz.%1 jest %2")
                        .arg(static_cast<int>(kind))
                        .arg(rec.Symbol));
            code = rec.Symbol;
            family = rec.Family;
        }
    }
    for (int i = 0; i < pForm->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = pForm->GetItem(i);
        const QString analytic = item->GetAnalytic();
        // An analytic may belong to one item only, letter case aside. Without this test emplace
        // would silently keep the earlier record.
        if (pAnalytics.count(analytic)) DuplicateKeyError(analytic);
        const QString symbol = item->GetSymbol();
        const QString label = item->GetUserSymbol();
        QString number;
        if (item->GetnrPola() != 0) {
            number = QString::number(item->GetnrPola());
        } else {
            // An item without a field number borrows the leading part of its symbol if that is an
            // integer: 12_a gives 12, ab_1 gives none.
            const QString head = symbol.section(u'_', 0, 0);
            bool ok = false;
            head.toInt(&ok);
            if (ok) number = head;
        }
        // The number keeps its place even when empty, and the names follow in fixed order, because
        // the parser tells the fields apart by position and count.
        QStringList fields{number, ItemLabel(item.Get())};
        const bool hasLabel = !label.isEmpty() && label != symbol;
        if (!code.isEmpty() && !symbol.isEmpty()) fields << code + u'_' + symbol;
        if (!code.isEmpty() && hasLabel) fields << code + u'_' + label;
        if (!family.isEmpty() && !symbol.isEmpty()) fields << family + u'_' + symbol;
        if (!family.isEmpty() && hasLabel) fields << family + u'_' + label;
        for (QString& f : fields)
            f = QuoteField(f);
        pRecords << fields.join(u',');
        pAnalytics.emplace(analytic, static_cast<int>(pRecords.size()) - 1);
    }
}
} // namespace symbol_registry_cpp

namespace symbol_registry_cpp {
QString BuildSymbolsListWith(const QString& pCounts) {
    auto* set = new TDataTransferSet(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferSet> hold(static_cast<IDataTransferSet*>(set));
    if (set->Zestaw()) set->Zestaw()->Mirror_UlgaAbolicyjna = true;
    QStringList records;
    std::map<QString, int, bool (*)(const QString&, const QString&)> analytics(&LessNoCase);
    auto add = [&](const TIntfPtr<IDataTransferForm>& pForm) {
        AddFormSymbols(pForm.Get(), records, analytics);
    };
    // A form and every annex made under it, annexes of annexes included (SSE-R's SSE/A and SSE-R/A).
    std::function<void(const TIntfPtr<IDataTransferForm>&)> addWithAnnexes =
        [&](const TIntfPtr<IDataTransferForm>& pForm) {
            add(pForm);
            if (!pForm) return;
            for (int i = 0; i < pForm->ChildFormCount(); ++i)
                addWithAnnexes(pForm->GetChildForm(i));
        };
    const TKogoDanePIT pod = kogo_podatnika;
    if (TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(pod, true, rp_PIT36)) {
        // Annexes are made first and registered afterwards, by the walk over the child forms
        // below.
        for (TRyco_2022 k : {PITB, PITDS, PITZ, PITZG, PITWZ, PITSE, PITBR, PITM, SSER, PITD, PIT2K, PITO,
                             ORDZU, PITMIT, PITNZI, PITPM, PITIP, USPW1}) {
            TIntfPtr<IDataTransferForm> annex = pit36->GetPIT(k, pod, 0, true);
            if (k == SSER && annex)
                if (TIntfPtr<IDataTransferPITForm> sser = Supports<IDataTransferPITForm>(annex.Get())) {
                    sser->GetPIT(SSEA, 0, true, urpUspDefault);
                    sser->GetPIT(SSERA, 0, true, urpUspDefault);
                }
        }
        addWithAnnexes(TIntfPtr<IDataTransferForm>(pit36));
        set->RemoveForm(pit36.Get(), false);
    }
    add(set->GetPITSkala(pod, true, rp_PIT36S));
    // Made for the spouse, as the taxpayer's PIT-36S is still in the set.
    add(set->GetPITSkala(kogo_malzonka, true, rp_PIT37));
    // The two variants of one return share the person's model: each is made only once the other is gone.
    for (bool s : {false, true}) {
        TIntfPtr<IDataTransferForm> form(s ? TIntfPtr<IDataTransferForm>(set->GetPIT36LS(pod, true))
                                           : TIntfPtr<IDataTransferForm>(set->GetPIT36L(pod, true)));
        addWithAnnexes(form);
        if (form) set->RemoveForm(form.Get(), false);
    }
    add(set->GetPIT38(pod, true));
    add(set->GetPIT39(pod, true));
    if (TIntfPtr<IDataTransferForm> pit28s = TIntfPtr<IDataTransferForm>(set->GetPIT28S(pod, true))) {
        add(pit28s);
        set->RemoveForm(pit28s.Get(), false);
    }
    // The annexes of PIT-28 alone; those it shares with PIT-36 are registered there.
    if (TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(pod, true)) {
        pit28->GetDataTransferPIT28B(0, true);
        pit28->GetDataTransferPITWZR(0, true);
        addWithAnnexes(TIntfPtr<IDataTransferForm>(pit28));
        set->RemoveForm(static_cast<IDataTransferForm*>(pit28.Get()), false);
    }
    add(set->GetDSF1(pod, 0, true));
    add(set->GetZAP3(pod, true));
    if (TIntfPtr<IDataTransferPITCFC> cfc = set->GetPITCFC(pod, 0, true)) {
        cfc->GetDataTransferCFI(0, true);
        addWithAnnexes(TIntfPtr<IDataTransferForm>(cfc));
    }
    if (TIntfPtr<IDataTransferPITDZ> dz = set->GetPITDZ(pod, true)) {
        if (auto* owner = dynamic_cast<TDataTransferForm_*>(dz.Get())) owner->GetAnnex(PITDZ, pod, 0, true);
        addWithAnnexes(TIntfPtr<IDataTransferForm>(dz));
    }
    if (TIntfPtr<IDataTransferAPAP> apap = set->GetAPAP(pod, 0, true)) {
        if (auto* owner = dynamic_cast<TDataTransferForm_*>(apap.Get())) owner->GetAnnex(APAP, pod, 0, true);
        addWithAnnexes(TIntfPtr<IDataTransferForm>(apap));
    }
    if (TIntfPtr<IDataTransferNIP7> nip7 = set->GetNIP7(pod, true)) {
        if (auto* owner = dynamic_cast<TDataTransferForm_*>(nip7.Get()))
            for (TRyco_2022 k : {NIP7B2_5, NIP7C3_5, NIP7D2_5})
                owner->GetAnnex(k, pod, 0, true);
        addWithAnnexes(TIntfPtr<IDataTransferForm>(nip7));
    }
    add(set->GetPITOP(pod, 0, true));
    add(set->GetPIT16A(pod, true));
    add(set->GetPITCSR(pod, true));
    add(set->GetPITRB(pod, true));
    add(set->GetPIT8C(pod, 0, true));
    // Called directly because the add helper passes no kind of its own.
    AddFormSymbols(TIntfPtr<IDataTransferForm>(set->GetPIT11_28(pod, 0, true)).Get(), records, analytics,
                   PIT11_28);
    AddFormSymbols(TIntfPtr<IDataTransferForm>(set->GetPIT11_29(pod, 0, true)).Get(), records, analytics,
                   PIT11_29);
    add(set->GetPITR_21(pod, 0, true));
    add(set->GetPIT40A11A(pod, 0, true));
    QString text = pCounts + QStringLiteral("#\r\n");
    // Records come out in order of analytic, whatever order the forms were made in. This decides
    // lookups: when records share a name, such as a family one, the parser adds the last record's
    // entry last and that one is found.
    for (const auto& [analytic, index] : analytics)
        text += records[index] + u'=' + analytic + QStringLiteral("\r\n");
    return text;
}

QString LoadSymbolsListTextWith(int pRok, const QString& pCounts) {
    // For 2022 the name is SYMBOLSLIST2022_MAPSYMBOLS. When the resource exists, pCounts is not
    // used.
    const QString name = QStringLiteral("SymbolsList%1_MapSymbols").arg(pRok).toUpper();
    if (ResourceExists(name)) return LoadResourceTextByCodec(name, "windows-1250");
    return BuildSymbolsListWith(pCounts);
}
} // namespace symbol_registry_cpp

QString BuildSymbolsList() {
    QString counts;
    {
        // Only the copying of the counts is locked. Forms made during the build may call the
        // registry, which could not lock it exclusively while this thread held it.
        std::shared_lock lock(symbol_registry_cpp::State().Lock);
        counts = symbol_registry_cpp::State().Data.SectionCounts.Text();
    }
    return symbol_registry_cpp::BuildSymbolsListWith(counts);
}

QString LoadSymbolsListText(int pRok) {
    QString counts;
    {
        std::shared_lock lock(symbol_registry_cpp::State().Lock);
        counts = symbol_registry_cpp::State().Data.SectionCounts.Text();
    }
    return symbol_registry_cpp::LoadSymbolsListTextWith(pRok, counts);
}

bool EnsureSymbolRegistry() {
    using namespace symbol_registry_cpp;
    if (State().Loaded.load()) return true;
    // Reached when form code asks again during a load on this same thread; waiting for the lock
    // here would never end.
    if (gBusy) return false;
    TBusyGuard busy;
    return LoadLocked();
}

const TSymbolRegistryData& SymbolRegistryData() {
    return symbol_registry_cpp::State().Data;
}

void SymbolRegistryAddSectionCount(const QString& pAnalytic, int pCount) {
    // std::shared_mutex cannot be locked twice by one thread, so this must not be called from a
    // thread that is loading or looking up; SymbolRegistryBusy tells.
    std::unique_lock lock(symbol_registry_cpp::State().Lock);
    symbol_registry_cpp::State().Data.SectionCounts.Add(pAnalytic, pCount);
}

bool SymbolRegistryBusy() {
    return symbol_registry_cpp::gBusy;
}

TIntfPtr<IRycoAnalytics> CreateRycoAnalytics() {
    EnsureSymbolRegistry();
    return TIntfPtr<IRycoAnalytics>(
        static_cast<IRycoAnalytics*>(new symbol_registry_cpp::TRycoAnalyticsImpl()));
}

QString RegistryAnalyticToLabel(const QString& pAnalytic) {
    using namespace symbol_registry_cpp;
    if (gBusy) return QString();
    TBusyGuard busy;
    // LoadLocked has released its exclusive lock by the time the shared one is taken below.
    if (!State().Loaded.load()) LoadLocked();
    std::shared_lock lock(State().Lock);
    return State().Data.SymbolLabels.value(pAnalytic.toUpper());
}

bool RegistryFindIntegerValue(const QString& pName, int32_t& pValue) {
    using namespace symbol_registry_cpp;
    // On this path pValue is left as it was, while an unknown name sets it to 0.
    if (gBusy) return false;
    TBusyGuard busy;
    if (!State().Loaded.load()) LoadLocked();
    std::shared_lock lock(State().Lock);
    // Section counts come first, so a name present in both lists gives its count and not its field
    // number.
    if (State().Data.SectionCounts.Find_(pName, pValue)) return true;
    return State().Data.FieldNumbers.Find_(pName, pValue);
}

bool ConvertFieldSymbolToAnalytic(const QString& pPITName, const QString& pSymbol, QString& pAnalytic) {
    using namespace symbol_registry_cpp;
    // Cleared before the busy test, so the caller never sees an old analytic after a false result.
    pAnalytic.clear();
    if (gBusy) return false;
    TBusyGuard busy;
    if (!State().Loaded.load()) LoadLocked();
    std::shared_lock lock(State().Lock);
    return State().Data.SymbolRegistry.FindAnalytic(pPITName, pSymbol, pAnalytic);
}

void ResetSymbolRegistry() {
    std::unique_lock lock(symbol_registry_cpp::State().Lock);
    // Parsing empty text empties all the lists, the collected section counts included.
    ParseSymbolsList(QString(), symbol_registry_cpp::State().Data);
    symbol_registry_cpp::State().Loaded.store(false);
}
