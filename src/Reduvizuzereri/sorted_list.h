/*
 * Two list templates that keep a QVector in order by inserting each new item where a binary search
 * places it, plus a quicksort that orders a list filled unsorted. In both, adding asks Find for
 * the place and lets the duplicates mode decide what an equal item means, while Remove locates an
 * item and passes its index to a virtual delete. The sorted flag chooses between binary search and
 * a plain scan, so it must be true only while the items really are in order. One template takes
 * its order from a subclass, the other from a stored procedure or an override.
 */
#pragma once
// Sorted lists of the plug-in: a keyed list with a data part per key and a list of whole items.

#include "Reduvizuzereri/value.h"

#include <QVector>
#include <functional>
#include <utility>

namespace RycoPrep {

enum TDuplicates { dupIgnore, dupAccept, dupError };

[[noreturn]] void SortedListDuplicateError();
[[noreturn]] void SortedListNoCompareError();
[[noreturn]] void SortedListIndexError(int index, int count);

// Shared binary search: index of the first equal item (dupAccept) or the insertion place.
template <class Cmp> bool SortedListFind(int count, Cmp cmpAt, TDuplicates dup, int& index) {
    // cmpAt(i) must be negative when item i sorts before the sought key. Seeking 3 in 1,3,3,5 with
    // dupAccept: mid 1 is equal, so hi becomes 0; mid 0 is smaller, so lo becomes 1, the first 3.
    // Seeking 4 ends with lo at 3, the place in front of 5.
    int lo = 0, hi = count - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = cmpAt(mid);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without dupAccept one hit is enough: hi is already mid - 1, so this ends the
                // loop with index on the hit.
                if (dup != dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

// Sorts v[l..r], both ends included, recursing into the left part and looping on the right. Equal
// items may change places. The inner scans have no bounds test and stop at the pivot value, so cmp
// must be a consistent order.
template <class T, class Less> void SortedListQuickSort(QVector<T>& v, int l, int r, Less cmp) {
    while (l < r) {
        int i = l, j = r;
        // A copy, because the swaps below can move the element that stood in the middle.
        T pivot = v[(l + r) / 2];
        do {
            while (cmp(v[i], pivot) < 0)
                ++i;
            while (cmp(v[j], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(v[i], v[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) SortedListQuickSort(v, l, j, cmp);
        l = i;
    }
}

// Keyed family: items kept in order of Key; subclasses supply the key comparison.
template <class K, class D> class TSortedKeyList {
public:
    struct TSortedListRec {
        K Key;
        D Data;
    };
    TSortedKeyList() = default;
    virtual ~TSortedKeyList() = default;

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates d) { FDuplicates = d; }
    bool Sorted() const { return FSorted; }
    // Only the step from unsorted to sorted reorders the items; duplicates already present stay,
    // whatever the mode. Switching off keeps the current order and makes later adds append.
    void SetSorted(bool s) {
        if (s && !FSorted) {
            FSorted = true;
            Sort();
        }
        FSorted = s;
    }
    int Count() const { return int(FItems.size()); }

    virtual int CompareKeys(const K& a, const K& b) const = 0;

    int Add(const K& key) { return AddData(key, D{}); }
    // Returns the new item's index, or -1 when dupIgnore drops it. With dupAccept a key goes in
    // front of its equals, since Find gives the first of them. An unsorted list appends without
    // looking at the duplicates mode.
    virtual int AddData(const K& key, const D& data) {
        int index = Count();
        if (FSorted) {
            bool found = Find(key, index);
            if (found && FDuplicates == dupIgnore) return -1;
            if (found && FDuplicates == dupError) SortedListDuplicateError();
        }
        FItems.insert(index, TSortedListRec{key, data});
        return index;
    }
    virtual void DeleteData(int index) {
        check(index);
        FItems.removeAt(index);
    }
    // On a miss index is set too: to the insertion place when sorted, to Count() when not.
    bool Find(const K& key, int& index) const {
        if (!FSorted) {
            for (int i = 0; i < Count(); ++i)
                if (CompareKeys(key, FItems[i].Key) == 0) {
                    index = i;
                    return true;
                }
            index = Count();
            return false;
        }
        return SortedListFind(
            Count(), [&](int i) { return CompareKeys(FItems[i].Key, key); }, FDuplicates, index);
    }
    // On a miss data keeps the value the caller gave it.
    bool FindData(const K& key, D& data) const {
        int i = 0;
        if (!Find(key, i)) return false;
        data = FItems[i].Data;
        return true;
    }
    // Scans whatever the sorted flag says, so it yields the first equal key at linear cost.
    int IndexOf(const K& key) const {
        for (int i = 0; i < Count(); ++i)
            if (CompareKeys(FItems[i].Key, key) == 0) return i;
        return -1;
    }
    int Remove(const K& key) {
        int i = 0;
        if (FSorted) {
            if (!Find(key, i)) return -1;
        } else {
            i = IndexOf(key);
            if (i < 0) return -1;
        }
        // Goes through the virtual method, so a subclass that overrides it also sees removals by
        // key.
        DeleteData(i);
        return i;
    }
    void Sort() {
        if (Count() > 1)
            SortedListQuickSort(FItems, 0, Count() - 1,
                                [this](const TSortedListRec& a, const TSortedListRec& b) {
                                    return CompareKeys(a.Key, b.Key);
                                });
    }
    // Items pass through AddData, so this list's own order and duplicates mode apply to them.
    void Append(const TSortedKeyList& other) {
        for (const auto& r : other.FItems)
            AddData(r.Key, r.Data);
    }
    const K& GetKey(int i) const {
        check(i);
        return FItems[i].Key;
    }
    // The item is not moved. In a sorted list the new key must still fit between its neighbours,
    // or the binary search can miss items.
    void SetKey(int i, const K& k) {
        check(i);
        FItems[i].Key = k;
    }
    const D& GetData(int i) const {
        check(i);
        return FItems[i].Data;
    }
    void SetData(int i, const D& d) {
        check(i);
        FItems[i].Data = d;
    }
    QVector<K> AsArray() const {
        QVector<K> r;
        for (const auto& x : FItems)
            r << x.Key;
        return r;
    }
    // Adds to what the list already holds, each key with a default-built data part.
    void SetAsArray(const QVector<K>& keys) {
        for (const auto& k : keys)
            Add(k);
    }
    void Clear() { FItems.clear(); }

protected:
    void check(int i) const {
        if (i < 0 || i >= Count()) SortedListIndexError(i, Count());
    }
    QVector<TSortedListRec> FItems;
    TDuplicates FDuplicates = dupAccept;
    bool FSorted = true;
};

// Single-item family: items kept in order of a compare procedure.
template <class T> class TSortedList {
public:
    using TCompareProc = std::function<int(const T&, const T&)>;

    TSortedList() = default;
    // Starts unsorted, so dupIgnore takes effect only after SetSorted(true); the default
    // constructor starts sorted with dupAccept.
    explicit TSortedList(TCompareProc proc)
        : FCompareProc(std::move(proc)), FDuplicates(dupIgnore), FSorted(false) {}
    virtual ~TSortedList() = default;

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates d) { FDuplicates = d; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool s) {
        if (s && !FSorted) {
            FSorted = true;
            Sort();
        }
        FSorted = s;
    }
    // Does not sort again: a list already in order by another procedure has to be re-sorted by the
    // caller.
    void SetCompareProc(TCompareProc p) { FCompareProc = std::move(p); }
    int Count() const { return int(FItems.size()); }
    const T& operator[](int i) const {
        check(i);
        return FItems[i];
    }
    // Changes made through this reference must not alter the item's place in a sorted list.
    T& Item(int i) {
        check(i);
        return FItems[i];
    }
    const QVector<T>& Items() const { return FItems; }

    // A subclass that overrides this needs no stored procedure.
    virtual int Compare(const T& a, const T& b) const {
        if (!FCompareProc) SortedListNoCompareError();
        return FCompareProc(a, b);
    }
    int Add(const T& item) {
        int index = Count();
        if (FSorted) {
            bool found = Find(item, index);
            if (found && FDuplicates == dupIgnore) return -1;
            if (found && FDuplicates == dupError) SortedListDuplicateError();
        }
        FItems.insert(index, item);
        return index;
    }
    // Unsorted, equality is the == of T and no compare procedure is needed; sorted, it is Compare
    // giving 0.
    bool Find(const T& key, int& index) const {
        if (!FSorted) {
            for (int i = 0; i < Count(); ++i)
                if (FItems[i] == key) {
                    index = i;
                    return true;
                }
            index = Count();
            return false;
        }
        return SortedListFind(
            Count(), [&](int i) { return Compare(FItems[i], key); }, FDuplicates, index);
    }
    bool Find(const T& key) const {
        int i;
        return Find(key, i);
    }
    int Remove(const T& item) {
        int i = 0;
        if (FSorted) {
            if (!Find(item, i)) return -1;
        } else {
            i = -1;
            for (int k = 0; k < Count(); ++k)
                if (Compare(FItems[k], item) == 0) {
                    i = k;
                    break;
                }
            if (i < 0) return -1;
        }
        Delete(i);
        return i;
    }
    virtual void Delete(int index) {
        check(index);
        FItems.removeAt(index);
    }
    void Sort() {
        if (Count() > 1)
            SortedListQuickSort(FItems, 0, Count() - 1,
                                [this](const T& a, const T& b) { return Compare(a, b); });
    }
    void Clear() { FItems.clear(); }
    // The result is sorted and accepts duplicates. The procedure is set before the first Add
    // because inserting already compares: 3,1,2 grows as 3, then 1,3, then 1,2,3.
    static TSortedList FromList(const QVector<T>& list, TCompareProc proc) {
        TSortedList r;
        r.FCompareProc = std::move(proc);
        for (const auto& x : list)
            r.Add(x);
        return r;
    }

protected:
    void check(int i) const {
        if (i < 0 || i >= Count()) SortedListIndexError(i, Count());
    }
    TCompareProc FCompareProc;
    QVector<T> FItems;
    TDuplicates FDuplicates = dupAccept;
    bool FSorted = true;
};

} // namespace RycoPrep
