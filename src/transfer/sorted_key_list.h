#pragma once
// Sorted name lists of the data-transfer view. Names compare case-folded and ordinal (never by the
// machine's locale), so names sharing a prefix stay together whatever the letter case.

#include "base/exception.h"

#include <QString>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The order of QString::compare(..., Qt::CaseInsensitive), quicker on these keys: the run both keys share
// exactly (analytics share long prefixes) is skipped four units at a time, ASCII letters are folded here,
// and Qt's full folding takes over from the first other character that differs.
inline int CaseFoldCompare(QStringView a, QStringView b) {
    const qsizetype n = a.size() < b.size() ? a.size() : b.size();
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    if (pa == pb && a.size() == b.size()) return 0; // one shared text (class names are)
    qsizetype i = 0;
    while (i < n) {
        while (i + 4 <= n) {
            uint64_t x, y;
            std::memcpy(&x, pa + i, sizeof x);
            std::memcpy(&y, pb + i, sizeof y);
            if (x != y) break;
            i += 4;
        }
        while (i < n && pa[i] == pb[i])
            ++i;
        if (i == n) break;
        char16_t x = pa[i], y = pb[i];
        if (x >= 0x80 || y >= 0x80) {
            // Start at the whole character when the difference is in the low half of a pair.
            const qsizetype from = i > 0 && QChar::isHighSurrogate(pa[i - 1]) ? i - 1 : i;
            return a.mid(from).compare(b.mid(from), Qt::CaseInsensitive);
        }
        if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
        if (x != y) return x < y ? -1 : 1;
        ++i;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Exactly the same text (no case folding): shared data or the same code units.
inline bool SameKeyText(const QString& a, const QString& b) {
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}

struct TCaseFoldLess {
    bool operator()(const QString& a, const QString& b) const { return CaseFoldCompare(a, b) < 0; }
};

enum class TKeyDuplicates : uint8_t { Ignore, Error };

// The refusal of a key already in a list that takes no duplicates.
[[noreturn]] void DuplicateKeyError(const QString& pKey);

// A hash consistent with CaseFoldCompare: every character is hashed case-folded.
struct TCaseFoldHash {
    // Hashes the case-folded text in words of four UTF-16 units: runs of ASCII (analytic paths are long and
    // nearly all ASCII) are folded four units at a time, other characters one by one into the same words, so
    // that texts equal under CaseFoldCompare always hash alike.
    size_t operator()(const QString& pKey) const {
        const char16_t* p = QStringView(pKey).utf16();
        const qsizetype n = pKey.size();
        uint64_t h = 0x9E3779B97F4A7C15ull;
        uint64_t word = 0;
        int inWord = 0; // folded units in `word`
        auto put = [&](char16_t u) {
            word |= uint64_t(u) << (16 * inWord);
            if (++inWord == 4) {
                h = (h ^ word) * 0x100000001B3ull;
                h ^= h >> 29;
                word = 0;
                inWord = 0;
            }
        };
        qsizetype i = 0;
        while (i < n) {
            if (inWord == 0 && i + 4 <= n) {
                uint64_t w;
                std::memcpy(&w, p + i, sizeof w);
                if (!(w & 0xFF80FF80FF80FF80ull)) {
                    // Bit 7 of a lane: set by +0x3F when the unit is at least 'A', by +0x25 when above 'Z'.
                    const uint64_t atLeastA = w + 0x003F003F003F003Full;
                    const uint64_t aboveZ = w + 0x0025002500250025ull;
                    w |= ((atLeastA & ~aboveZ) & 0x0080008000800080ull) >> 2;
                    h = (h ^ w) * 0x100000001B3ull;
                    h ^= h >> 29;
                    i += 4;
                    continue;
                }
            }
            const char16_t c = p[i];
            if (c < 0x80) {
                put(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
                ++i;
            } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(c, p[i + 1]));
                if (QChar::requiresSurrogates(f)) {
                    put(QChar::highSurrogate(f));
                    put(QChar::lowSurrogate(f));
                } else {
                    put(char16_t(f));
                }
                i += 2;
            } else {
                put(QChar::toCaseFolded(c));
                ++i;
            }
        }
        h = (h ^ word ^ (uint64_t(inWord) << 62)) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 32));
    }
};

struct TCaseFoldEqual {
    bool operator()(const QString& a, const QString& b) const {
        return a.size() == b.size() && CaseFoldCompare(a, b) == 0;
    }
};

// A keyed list over the map type M (keys compare case-blind).
template <class M> class TKeyListOf {
public:
    using TMap = M;
    using TValue = typename M::mapped_type;

    explicit TKeyListOf(TKeyDuplicates pDuplicates = TKeyDuplicates::Error) : FDuplicates(pDuplicates) {}

    TKeyDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TKeyDuplicates v) { FDuplicates = v; }
    // False (ignored) or the duplicate-key error when the key is present.
    bool Add(const QString& pKey, const TValue& pValue) {
        auto [it, inserted] = FMap.emplace(pKey, pValue);
        if (!inserted && FDuplicates == TKeyDuplicates::Error) DuplicateKeyError(pKey);
        return inserted;
    }
    bool Contains(const QString& pKey) const { return FMap.find(pKey) != FMap.end(); }
    const TValue* Find(const QString& pKey) const {
        auto it = FMap.find(pKey);
        return it == FMap.end() ? nullptr : &it->second;
    }
    void Set(const QString& pKey, const TValue& pValue) { FMap[pKey] = pValue; }
    void Remove(const QString& pKey) { FMap.erase(pKey); }
    void Clear() { FMap.clear(); }
    int Count() const { return static_cast<int>(FMap.size()); }
    bool IsEmpty() const { return FMap.empty(); }
    const TMap& Map() const { return FMap; }

private:
    TMap FMap;
    TKeyDuplicates FDuplicates;
};

// The list walked in key order.
template <class T> using TSortedKeyList = TKeyListOf<std::map<QString, T, TCaseFoldLess>>;
// The lists only looked up, never walked in order: the same keys and answers, by hash.
template <class T>
using TKeyIndex = TKeyListOf<std::unordered_map<QString, T, TCaseFoldHash, TCaseFoldEqual>>;

// The keys one index of a form kind took, in the order the kind's first form added them, each with its slot.
// Immutable once made: the forms of that kind on every thread share it, and each keeps only its own slots.
struct TKeyTable {
    std::vector<QString> Keys; // by slot
    TKeyIndex<int> Slots{TKeyDuplicates::Ignore};
    // pAdded: the keys as they were added (a key already present keeps its first slot).
    static std::shared_ptr<const TKeyTable> Make(const std::vector<QString>& pAdded) {
        auto table = std::make_shared<TKeyTable>();
        table->Keys.reserve(pAdded.size());
        for (const QString& key : pAdded)
            if (table->Slots.Add(key, static_cast<int>(table->Keys.size()))) table->Keys.push_back(key);
        return table;
    }
};

// A keyed list with the answers of TKeyIndex whose keys known to a shared TKeyTable live in slots of their
// own: a form adding its keys in the table's order finds each slot by one comparison with the key expected
// next instead of hashing it, and keys the table does not know go to a hash list of the form's own.
template <class T> class TSlotKeyIndex {
public:
    explicit TSlotKeyIndex(TKeyDuplicates pDuplicates = TKeyDuplicates::Error) : FOverflow(pDuplicates) {}

    // Takes the table while the list is empty (else keeps what it has).
    void UseTable(std::shared_ptr<const TKeyTable> pTable) {
        if (Count() > 0) return;
        FTable = std::move(pTable);
        FSlots.assign(FTable ? FTable->Keys.size() : 0, TSlot{});
        FNext = 0;
    }
    const std::shared_ptr<const TKeyTable>& Table() const { return FTable; }
    // Every key added from now on is appended to pAdded (none: stops).
    void Record(std::vector<QString>* pAdded) { FRecord = pAdded; }

    bool Add(const QString& pKey, const T& pValue) { return AddAt(SlotOf(pKey), pKey, pValue); }
    // Add of a key whose SlotOf is pSlot.
    bool AddAt(int pSlot, const QString& pKey, const T& pValue) {
        const int slot = pSlot;
        if (slot < 0) {
            if (!FOverflow.Add(pKey, pValue)) return false;
        } else {
            TSlot& s = FSlots[size_t(slot)];
            if (s.Used) {
                if (FOverflow.Duplicates() == TKeyDuplicates::Error) DuplicateKeyError(pKey);
                return false;
            }
            s.Value = pValue;
            s.Used = true;
            FNext = size_t(slot) + 1;
            ++FInSlots;
        }
        if (FRecord) FRecord->push_back(pKey);
        return true;
    }
    bool Contains(const QString& pKey) const { return Find(pKey) != nullptr; }
    const T* Find(const QString& pKey) const {
        int slot = -1;
        // Readers often go through the keys in the table's order too (a settlement read back): the key after
        // the last one found is tried first.
        if (FTable) {
            const size_t next = FFound.Next.load(std::memory_order_relaxed);
            const std::vector<QString>& keys = FTable->Keys;
            for (size_t i = next; i < next + 2 && i < keys.size() && slot < 0; ++i)
                if (SameKeyText(pKey, keys[i])) slot = static_cast<int>(i);
        }
        if (slot < 0) slot = SlotOf(pKey);
        if (slot >= 0) {
            FFound.Next.store(size_t(slot) + 1, std::memory_order_relaxed);
            const TSlot& s = FSlots[size_t(slot)];
            return s.Used ? &s.Value : nullptr;
        }
        return FOverflow.IsEmpty() ? nullptr : FOverflow.Find(pKey);
    }
    // Find of a key whose SlotOf is pSlot.
    const T* FindAt(int pSlot, const QString& pKey) const {
        if (pSlot >= 0) {
            const TSlot& s = FSlots[size_t(pSlot)];
            return s.Used ? &s.Value : nullptr;
        }
        return FOverflow.IsEmpty() ? nullptr : FOverflow.Find(pKey);
    }
    void Set(const QString& pKey, const T& pValue) {
        const int slot = SlotOf(pKey);
        if (slot < 0) {
            if (!FOverflow.Contains(pKey) && FRecord) FRecord->push_back(pKey);
            FOverflow.Set(pKey, pValue);
            return;
        }
        TSlot& s = FSlots[size_t(slot)];
        if (!s.Used) {
            s.Used = true;
            ++FInSlots;
            if (FRecord) FRecord->push_back(pKey);
        }
        s.Value = pValue;
    }
    void Clear() {
        FSlots.assign(FSlots.size(), TSlot{});
        FInSlots = 0;
        FNext = 0;
        FOverflow.Clear();
    }
    int Count() const { return FInSlots + FOverflow.Count(); }
    bool IsEmpty() const { return Count() == 0; }

private:
    struct TSlot {
        T Value{};
        bool Used = false;
    };
    static bool SamePart(const QChar* pAt, QStringView pPart) {
        return pPart.isEmpty() || std::memcmp(pAt, pPart.data(), size_t(pPart.size()) * sizeof(QChar)) == 0;
    }

public:
    // The key's slot in the table, or -1 when the table does not know it. The keys around the last one added
    // are tried first: text equal to a table key is that key's.
    int SlotOf(const QString& pKey) const {
        if (!FTable) return -1;
        const std::vector<QString>& keys = FTable->Keys;
        for (size_t i = FNext < 2 ? 0 : FNext - 2; i < FNext + 2 && i < keys.size(); ++i)
            if (SameKeyText(pKey, keys[i])) return static_cast<int>(i);
        const int* slot = FTable->Slots.Find(pKey);
        return slot ? *slot : -1;
    }
    // The slot of the table key around the last one added whose text is exactly pHead + pSeparator + pTail,
    // or -1 (the key may still have a slot: SlotOf of the whole text tells).
    int SlotNear(QStringView pHead, char16_t pSeparator, QStringView pTail) const {
        if (!FTable) return -1;
        const std::vector<QString>& keys = FTable->Keys;
        const qsizetype size = pHead.size() + 1 + pTail.size();
        for (size_t i = FNext < 2 ? 0 : FNext - 2; i < FNext + 2 && i < keys.size(); ++i) {
            const QString& k = keys[i];
            if (k.size() != size || k[pHead.size()] != QChar(pSeparator)) continue;
            if (SamePart(k.constData(), pHead) && SamePart(k.constData() + pHead.size() + 1, pTail))
                return static_cast<int>(i);
        }
        return -1;
    }
    // The table's text of a slot.
    const QString& KeyOf(int pSlot) const { return FTable->Keys[size_t(pSlot)]; }

private:
    // Only a hint (any value answers alike), so readers on two threads may move it without a lock.
    struct TFoundHint {
        std::atomic<size_t> Next{0};
        TFoundHint() = default;
        TFoundHint(const TFoundHint&) {}
        TFoundHint& operator=(const TFoundHint&) { return *this; }
    };

    std::shared_ptr<const TKeyTable> FTable;
    std::vector<TSlot> FSlots;
    size_t FNext = 0;
    mutable TFoundHint FFound;
    int FInSlots = 0;
    TKeyIndex<T> FOverflow;
    std::vector<QString>* FRecord = nullptr;
};

// Entries keyed by a number >= 0 in one open-addressed array (linear probing, never a removal), so that
// adding an entry allocates nothing of its own. A number may key several entries.
template <class V> class TFlatIdTable {
public:
    // The first entry of pId for which pMatch(value) holds.
    template <class F> V* Find(int pId, F&& pMatch) {
        if (FEntries.empty()) return nullptr;
        for (size_t i = Home(pId);; i = (i + 1) & FMask) {
            TEntry& e = FEntries[i];
            if (e.Id < 0) return nullptr;
            if (e.Id == pId && pMatch(e.Value)) return &e.Value;
        }
    }
    template <class F> const V* Find(int pId, F&& pMatch) const {
        return const_cast<TFlatIdTable*>(this)->Find(pId, std::forward<F>(pMatch));
    }
    // A further entry of pId (those it has stay).
    void Insert(int pId, V pValue) {
        if ((FCount + 1) * 4 > FEntries.size() * 3) Grow();
        size_t i = Home(pId);
        while (FEntries[i].Id >= 0)
            i = (i + 1) & FMask;
        FEntries[i].Id = pId;
        FEntries[i].Value = std::move(pValue);
        ++FCount;
    }
    void Clear() {
        FEntries.clear();
        FMask = 0;
        FCount = 0;
    }
    size_t Count() const { return FCount; }
    // Room for pCount entries without growing.
    void Reserve(size_t pCount) {
        size_t size = 16;
        while (size * 3 < pCount * 4)
            size *= 2;
        if (size > FEntries.size()) Rehash(size);
    }

private:
    struct TEntry {
        int Id = -1; // -1: free
        V Value{};
    };
    size_t Home(int pId) const {
        return size_t((uint64_t(uint32_t(pId)) * 0x9E3779B97F4A7C15ull) >> 32) & FMask;
    }
    void Grow() { Rehash(FEntries.empty() ? 16 : FEntries.size() * 2); }
    void Rehash(size_t size) {
        std::vector<TEntry> old;
        old.swap(FEntries);
        FEntries.resize(size);
        FMask = size - 1;
        FCount = 0;
        for (TEntry& e : old)
            if (e.Id >= 0) Insert(e.Id, std::move(e.Value));
    }

    std::vector<TEntry> FEntries;
    size_t FMask = 0;
    size_t FCount = 0;
};

// The list of item identifiers. Keys "<n>" and "<class>_id<n>" (n a number >= 0 as QString::number writes it)
// are kept by their number, so that registering a box adds its keys without writing them out; other keys by
// their text. The answers are those of TKeyIndex: a key is routed by its case-folded text.
template <class T> class TIdKeyIndex {
public:
    explicit TIdKeyIndex(TKeyDuplicates pDuplicates = TKeyDuplicates::Error) : FOther(pDuplicates) {}

    bool Add(const QString& pKey, const T& pValue) {
        QString cls;
        int id = 0;
        switch (Parse(pKey, cls, id)) {
        case kBare:
            return AddBare(id, pValue);
        case kClassed:
            return AddId(cls, id, pValue);
        default:
            return FOther.Add(pKey, pValue);
        }
    }
    bool Contains(const QString& pKey) const { return Find(pKey) != nullptr; }
    const T* Find(const QString& pKey) const {
        QString cls;
        int id = 0;
        switch (Parse(pKey, cls, id)) {
        case kBare:
            return FindBare(id);
        case kClassed:
            return FindId(cls, id);
        default:
            return FOther.IsEmpty() ? nullptr : FOther.Find(pKey);
        }
    }
    void Set(const QString& pKey, const T& pValue) {
        QString cls;
        int id = 0;
        switch (Parse(pKey, cls, id)) {
        case kBare:
            if (T* present = FBare.Find(id, Any))
                *present = pValue;
            else
                FBare.Insert(id, pValue);
            return;
        case kClassed:
            SetId(cls, id, pValue);
            return;
        default:
            FOther.Set(pKey, pValue);
        }
    }

    // The key "<pId>".
    const T* FindBare(int pId) const {
        if (pId < 0) return FOther.IsEmpty() ? nullptr : FOther.Find(QString::number(pId));
        return FBare.Find(pId, Any);
    }
    bool AddBare(int pId, const T& pValue) {
        if (pId < 0) return FOther.Add(QString::number(pId), pValue);
        if (!FBare.Find(pId, Any)) {
            FBare.Insert(pId, pValue);
            return true;
        }
        if (FOther.Duplicates() == TKeyDuplicates::Error) DuplicateKeyError(QString::number(pId));
        return false;
    }
    // The key "<pClass>_id<pId>".
    const T* FindId(const QString& pClass, int pId) const {
        if (pId < 0) return FOther.IsEmpty() ? nullptr : FOther.Find(ClassedText(pClass, pId));
        const TClassed* found = FClassed.Find(pId, ClassIs(pClass));
        return found ? &found->Value : nullptr;
    }
    bool AddId(const QString& pClass, int pId, const T& pValue) {
        if (pId < 0) return FOther.Add(ClassedText(pClass, pId), pValue);
        if (FindId(pClass, pId)) {
            if (FOther.Duplicates() == TKeyDuplicates::Error) DuplicateKeyError(ClassedText(pClass, pId));
            return false;
        }
        FClassed.Insert(pId, TClassed{pClass, pValue});
        return true;
    }
    void SetId(const QString& pClass, int pId, const T& pValue) {
        if (pId < 0) {
            FOther.Set(ClassedText(pClass, pId), pValue);
            return;
        }
        if (TClassed* found = FClassed.Find(pId, ClassIs(pClass)))
            found->Value = pValue;
        else
            FClassed.Insert(pId, TClassed{pClass, pValue});
    }

    void Clear() {
        FBare.Clear();
        FClassed.Clear();
        FOther.Clear();
    }
    int Count() const { return static_cast<int>(FBare.Count() + FClassed.Count()) + FOther.Count(); }
    // Room for the keys of about pItems boxes (a box's own two and some of its ancestors').
    void Reserve(size_t pItems) {
        FBare.Reserve(pItems);
        FClassed.Reserve(pItems + pItems / 4);
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    struct TClassed {
        QString Class;
        T Value;
    };
    enum { kOther, kBare, kClassed };
    static bool Any(const T&) { return true; }
    static auto ClassIs(const QString& pClass) {
        return [&pClass](const TClassed& pEntry) { return TCaseFoldEqual()(pEntry.Class, pClass); };
    }

    static QString ClassedText(const QString& pClass, int pId) {
        return pClass + QStringLiteral("_id") + QString::number(pId);
    }

    static char16_t Folded(char16_t u) {
        if (u < 0x80) return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
        return QChar::isSurrogate(u) ? u : QChar::toCaseFolded(u);
    }
    // What the folded text of the key is: a number >= 0 without leading zeros that fits an int, the same
    // after "_id" (pClass: the text before), or neither.
    static int Parse(const QString& pKey, QString& pClass, int& pId) {
        const qsizetype n = pKey.size();
        const char16_t* p = QStringView(pKey).utf16();
        qsizetype start = n;
        while (start > 0 && Folded(p[start - 1]) >= u'0' && Folded(p[start - 1]) <= u'9')
            --start;
        const qsizetype digits = n - start;
        if (digits == 0 || digits > 10 || (digits > 1 && Folded(p[start]) == u'0')) return kOther;
        int64_t value = 0;
        for (qsizetype i = start; i < n; ++i)
            value = value * 10 + (Folded(p[i]) - u'0');
        if (value > INT32_MAX) return kOther;
        pId = static_cast<int>(value);
        if (start == 0) return kBare;
        if (start < 3 || Folded(p[start - 3]) != u'_' || Folded(p[start - 2]) != u'i' ||
            Folded(p[start - 1]) != u'd')
            return kOther;
        pClass = pKey.left(start - 3);
        return kClassed;
    }

    TFlatIdTable<T> FBare;
    // A box's number rarely stands for more than one class.
    TFlatIdTable<TClassed> FClassed;
    TKeyIndex<T> FOther;
};
