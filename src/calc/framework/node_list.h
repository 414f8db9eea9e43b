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
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(pNode) >> 3) * 0x9E3779B97F4A7C15ull >>
                                   FShift);
    }
    void Grow();
    std::unique_ptr<const TFormNode*[]> FSlots;
    size_t FCapacity = 0; // a power of two
    size_t FCount = 0;
    int FShift = 64;
};

// Most link lists hold one or two nodes: those live inside the list itself, so learning a link allocates
// nothing; longer lists move to one heap array, and past IndexThreshold entries they also keep a set.
class TNodeList {
public:
    TNodeList() = default;
    TNodeList(const TNodeList&) = delete;
    TNodeList& operator=(const TNodeList&) = delete;
    TNodeList(TNodeList&& pOther) noexcept { TakeOver(pOther); }
    TNodeList& operator=(TNodeList&& pOther) noexcept;
    ~TNodeList() { Release(); }

    int Count() const { return static_cast<int>(FEnd - FHead); }
    // An emptied list always starts again at 0 (Compact), so the end alone tells.
    bool IsEmpty() const { return FEnd == 0; }
    TFormNode* Item(int pIndex) const { return Data()[FHead + static_cast<uint32_t>(pIndex)]; }
    TFormNode* First() const { return IsEmpty() ? nullptr : Data()[FHead]; }
    TFormNode* Last() const { return IsEmpty() ? nullptr : Data()[FEnd - 1]; }
    // Inlined: the engine asks it of mostly empty or one-entry lists on every read.
    [[gnu::always_inline]] bool Contains(const TFormNode* pNode) const {
        if (IsEmpty()) return false;
        if (FEnd - FHead > IndexThreshold) [[unlikely]]
            return Index()->Contains(pNode);
        return Scan(pNode) != nullptr;
    }
    int IndexOf(const TFormNode* pNode) const;
    // Appends unless present; returns true when appended.
    bool AddOnce(TFormNode* pNode) {
        if (FEnd - FHead > IndexThreshold) [[unlikely]] {
            if (!Index()->Insert(pNode)) return false;
        } else if (Scan(pNode)) {
            return false;
        } else if (TNodePointerSet* index = BuiltIndex()) [[unlikely]] {
            index->Insert(pNode);
        }
        Push(pNode);
        return true;
    }
    // Appends a node the caller knows is absent (no search; a long list made only this way builds its set
    // when it is first searched).
    void Append(TFormNode* pNode) {
        if (TNodePointerSet* index = BuiltIndex()) index->Insert(pNode);
        Push(pNode);
    }
    // Removes every occurrence; returns true when something was removed.
    bool Remove(const TFormNode* pNode);
    TFormNode* TakeFirst();
    void Clear();
    std::vector<TFormNode*> ToVector() const { return {Data() + FHead, Data() + FEnd}; }

private:
    static constexpr uint32_t InlineCapacity = 2;
    static constexpr uint32_t IndexThreshold = 12;
    // Capacities are powers of two (the inline two, then 8, 16, ...), kept as their logarithm beside the head
    // so that a list takes three words: the engine keeps eight in every node.
    uint32_t Capacity() const { return 1u << FCapacityLog; }
    bool OnHeap() const { return FCapacityLog > 1; }
    TFormNode* const* Data() const { return OnHeap() ? FHeap.Items : FInline; }
    TFormNode** Data() { return OnHeap() ? FHeap.Items : FInline; }
    TNodePointerSet* BuiltIndex() const { return OnHeap() ? FHeap.Index : nullptr; }
    // The set of a long list (past IndexThreshold entries), built when the list is first searched.
    TNodePointerSet* Index() const {
        if (!FHeap.Index) const_cast<TNodeList*>(this)->BuildIndex();
        return FHeap.Index;
    }
    [[gnu::always_inline]] TFormNode* const* Scan(const TFormNode* pNode) const {
        TFormNode* const* d = Data();
        for (uint32_t i = FHead; i < FEnd; ++i)
            if (d[i] == pNode) return d + i;
        return nullptr;
    }
    void Push(TFormNode* pNode) {
        if (FEnd == Capacity()) [[unlikely]]
            Grow();
        Data()[FEnd++] = pNode;
    }
    void Grow();
    void BuildIndex();
    void Compact();
    void Release();
    void TakeOver(TNodeList& pOther);

    struct THeap {
        TFormNode** Items;      // malloc'ed, Capacity() entries
        TNodePointerSet* Index; // owned; null until the long list is first searched
    };
    union {
        TFormNode* FInline[InlineCapacity];
        THeap FHeap;
    };
    static constexpr uint32_t MaxEntries = (1u << 27) - 1;
    uint32_t FHead : 27 = 0; // entries before it were taken by TakeFirst
    uint32_t FCapacityLog : 5 = 1;
    uint32_t FEnd = 0;
};

// The learned link lists of the engine.
using TCalcLinks = TNodeList;
