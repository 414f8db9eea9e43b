#pragma once
// Ordered, non-owning list of nodes with constant-time membership tests. The engine's link lists, change
// sets and registries use it, so that a node read by thousands of others costs no scan per read.

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

class TFormNode;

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
    std::unique_ptr<std::unordered_set<const TFormNode*>> FIndex;
};

// The learned link lists of the engine.
using TCalcLinks = TNodeList;
