#pragma once
// Sorted name lists of the data-transfer view. Names compare case-folded and ordinal (never by the
// machine's locale), so names sharing a prefix stay together whatever the letter case.

#include "calc/framework/exception.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>

// The order of QString::compare(..., Qt::CaseInsensitive), quicker on these keys: the run both keys share
// exactly (analytics share long prefixes) is skipped four units at a time, ASCII letters are folded here,
// and Qt's full folding takes over from the first other character that differs.
inline int CaseFoldCompare(QStringView a, QStringView b) {
    const qsizetype n = a.size() < b.size() ? a.size() : b.size();
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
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
        if (!inserted && FDuplicates == TKeyDuplicates::Error)
            DuplicateKeyError(pKey);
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
