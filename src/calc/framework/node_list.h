#pragma once
// Ordered, non-owning list of nodes with constant-time membership tests. The engine's link lists, change
// sets and registries use it, so that a node read by thousands of others costs no scan per read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TFormNode;

// Open-addressed set of node pointers (linear probing, removal by backward shift): one flat array, no
// allocation per entry, which the learned links of every read hit.
class TNodePointerSet {
public:
    bool Contains(const TFormNode* pNode) const;
    // Returns true when inserted (false when present).
    bool Insert(const TFormNode* pNode);
    bool Erase(const TFormNode* pNode);
    void Clear();

private:
    size_t Slot(const TFormNode* pNode) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(pNode) >> 3) * 0x9E3779B97F4A7C15ull >> FShift);
    }
    void Grow();
    std::unique_ptr<const TFormNode*[]> FSlots;
    size_t FCapacity = 0; // a power of two
    size_t FCount = 0;
    int FShift = 64;
};

class TNodeList {
public:
    int Count() const { return static_cast<int>(FItems.size() - FHead); }
    bool IsEmpty() const { return FItems.size() == FHead; }
    TFormNode* Item(int pIndex) const { return FItems[FHead + static_cast<size_t>(pIndex)]; }
    TFormNode* First() const { return IsEmpty() ? nullptr : FItems[FHead]; }
    TFormNode* Last() const { return IsEmpty() ? nullptr : FItems.back(); }
    bool Contains(const TFormNode* pNode) const;
    int IndexOf(const TFormNode* pNode) const;
    // Appends unless present; returns true when appended.
    bool AddOnce(TFormNode* pNode);
    // Removes every occurrence; returns true when something was removed.
    bool Remove(const TFormNode* pNode);
    TFormNode* TakeFirst();
    void Clear();
    std::vector<TFormNode*> ToVector() const { return {FItems.begin() + FHead, FItems.end()}; }

private:
    void Compact();
    static constexpr size_t IndexThreshold = 12;
    std::vector<TFormNode*> FItems;
    size_t FHead = 0; // entries before it were taken by TakeFirst
    std::unique_ptr<TNodePointerSet> FIndex;
};

// The learned link lists of the engine.
using TCalcLinks = TNodeList;
