#pragma once
// Sorted name lists of the data-transfer view. Names compare case-folded and ordinal (never by the
// machine's locale), so names sharing a prefix stay together whatever the letter case.

#include "calc/framework/exception.h"

#include <QString>
#include <map>

struct TCaseFoldLess {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

enum class TKeyDuplicates : uint8_t { Ignore, Error };

// The refusal of a key already in a list that takes no duplicates.
[[noreturn]] void DuplicateKeyError(const QString& pKey);

template <class T> class TSortedKeyList {
public:
    using TMap = std::map<QString, T, TCaseFoldLess>;

    explicit TSortedKeyList(TKeyDuplicates pDuplicates = TKeyDuplicates::Error) : FDuplicates(pDuplicates) {}

    TKeyDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TKeyDuplicates v) { FDuplicates = v; }
    // False (ignored) or the duplicate-key error when the key is present.
    bool Add(const QString& pKey, const T& pValue) {
        auto [it, inserted] = FMap.emplace(pKey, pValue);
        if (!inserted && FDuplicates == TKeyDuplicates::Error)
            DuplicateKeyError(pKey);
        return inserted;
    }
    bool Contains(const QString& pKey) const { return FMap.find(pKey) != FMap.end(); }
    const T* Find(const QString& pKey) const {
        auto it = FMap.find(pKey);
        return it == FMap.end() ? nullptr : &it->second;
    }
    void Set(const QString& pKey, const T& pValue) { FMap[pKey] = pValue; }
    void Remove(const QString& pKey) { FMap.erase(pKey); }
    void Clear() { FMap.clear(); }
    int Count() const { return static_cast<int>(FMap.size()); }
    bool IsEmpty() const { return FMap.empty(); }
    const TMap& Map() const { return FMap; }

private:
    TMap FMap;
    TKeyDuplicates FDuplicates;
};
