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
// nothing; longer lists move to one heap record, and past IndexThreshold entries they also keep a set. A
// list takes two words, so the eight link lists of a node fill two cache lines.
class TNodeList {
public:
    TNodeList() = default;
    TNodeList(const TNodeList&) = delete;
    TNodeList& operator=(const TNodeList&) = delete;
    TNodeList(TNodeList&& pOther) noexcept : FFirst(pOther.FFirst), FSecond(pOther.FSecond) {
        pOther.FFirst = pOther.FSecond = 0;
    }
    TNodeList& operator=(TNodeList&& pOther) noexcept;
    ~TNodeList() { Release(); }

    int Count() const {
        if (OnHeap()) [[unlikely]]
            return static_cast<int>(Heap()->End - Heap()->Head);
        return (FFirst != 0) + (FSecond != 0);
    }
    // At most two entries, held inside the list: a search costs two compares.
    bool IsInline() const { return !OnHeap(); }
    // None of the lists holds an inline entry or a heap record (so none contains a node): one word each, and
    // no branch per list.
    template <class... L> static bool AllBare(const L&... pLists) { return (pLists.FFirst | ...) == 0; }
    // An emptied list always starts again at 0 (Compact), so the end alone tells.
    bool IsEmpty() const { return FFirst == 0 || (OnHeap() && Heap()->End == 0); }
    TFormNode* Item(int pIndex) const {
        if (OnHeap()) [[unlikely]]
            return Heap()->Items()[Heap()->Head + static_cast<uint32_t>(pIndex)];
        return reinterpret_cast<TFormNode*>(pIndex == 0 ? FFirst : FSecond);
    }
    TFormNode* First() const {
        if (OnHeap()) [[unlikely]]
            return Heap()->End == 0 ? nullptr : Heap()->Items()[Heap()->Head];
        return reinterpret_cast<TFormNode*>(FFirst);
    }
    TFormNode* Last() const {
        if (OnHeap()) [[unlikely]]
            return Heap()->End == 0 ? nullptr : Heap()->Items()[Heap()->End - 1];
        return reinterpret_cast<TFormNode*>(FSecond ? FSecond : FFirst);
    }
    // Inlined: the engine asks it of mostly empty or one-entry lists on every read.
    [[gnu::always_inline]] bool Contains(const TFormNode* pNode) const {
        const uintptr_t n = reinterpret_cast<uintptr_t>(pNode);
        if (!OnHeap()) [[likely]]
            return n != 0 && (FFirst == n || FSecond == n);
        return HeapContains(pNode);
    }
    int IndexOf(const TFormNode* pNode) const;
    // Appends unless present; returns true when appended.
    bool AddOnce(TFormNode* pNode) {
        const uintptr_t n = reinterpret_cast<uintptr_t>(pNode);
        if (!OnHeap()) [[likely]] {
            if (FFirst == 0 && n != 0) {
                FFirst = n;
                return true;
            }
            if (n != 0 && FFirst == n) return false;
            if (FSecond == 0 && n != 0) {
                FSecond = n;
                return true;
            }
            if (n != 0 && FSecond == n) return false;
        }
        return HeapAddOnce(pNode);
    }
    // Appends a node the caller knows is absent (no search; a long list made only this way builds its set
    // when it is first searched).
    [[gnu::always_inline]] void Append(TFormNode* pNode) {
        const uintptr_t n = reinterpret_cast<uintptr_t>(pNode);
        if (!OnHeap()) [[likely]] {
            if (FFirst == 0 && n != 0) {
                FFirst = n;
                return;
            }
            if (FSecond == 0 && n != 0) {
                FSecond = n;
                return;
            }
        }
        HeapAppend(pNode);
    }
    // Removes every occurrence; returns true when something was removed.
    bool Remove(const TFormNode* pNode);
    TFormNode* TakeFirst() {
        if (OnHeap()) [[unlikely]] {
            // The settings' set of changed nodes is emptied from its front, one node per check: fast when
            // the list has no set and Compact would move nothing.
            THeap* h = Heap();
            if (const uint32_t head = h->Head + 1;
                !h->Index && head < h->End && (head <= 64 || head * 2 <= h->End)) [[likely]] {
                TFormNode* node = h->Items()[h->Head];
                h->Head = head;
                return node;
            }
            return HeapTakeFirst();
        }
        auto* node = reinterpret_cast<TFormNode*>(FFirst);
        FFirst = FSecond;
        FSecond = 0;
        return node;
    }
    void Clear();
    std::vector<TFormNode*> ToVector() const;

private:
    static constexpr uint32_t IndexThreshold = 12;
    // A long list's entries and, past IndexThreshold entries, its set. Capacities are powers of two (8, 16,
    // ...).
    struct THeap {
        uint32_t Head; // entries before it were taken by TakeFirst
        uint32_t End;
        uint32_t Capacity;
        TNodePointerSet* Index; // owned; null until the long list is first searched
        // The Capacity entries follow the record.
        TFormNode** Items() { return reinterpret_cast<TFormNode**>(this + 1); }
    };
    // Inline: FFirst and FSecond are the entries (0 for none, the first filled first); a node pointer is
    // never odd. On the heap: FFirst is the record's address with the low bit set, FSecond is 0.
    bool OnHeap() const { return (FFirst & 1) != 0; }
    THeap* Heap() const { return reinterpret_cast<THeap*>(FFirst & ~uintptr_t(1)); }
    bool HeapContains(const TFormNode* pNode) const {
        const THeap* h = Heap();
        if (h->End - h->Head > IndexThreshold) [[unlikely]]
            return Index()->Contains(pNode);
        return Scan(pNode) != nullptr;
    }
    TFormNode* HeapTakeFirst();
    bool HeapAddOnce(TFormNode* pNode);
    // A long list read by many grows here on every new reader.
    void HeapAppend(TFormNode* pNode) {
        THeap* h = OnHeap() ? Heap() : nullptr;
        if (h && !h->Index && h->End < h->Capacity) [[likely]] {
            h->Items()[h->End++] = pNode;
            return;
        }
        HeapAppendSlow(pNode);
    }
    [[gnu::noinline]] void HeapAppendSlow(TFormNode* pNode) {
        if (OnHeap() && Heap()->Index) Heap()->Index->Insert(pNode);
        THeap* h = MakeRoom();
        h->Items()[h->End++] = pNode;
    }
    // The heap record with room for one more entry.
    THeap* MakeRoom() {
        if (OnHeap()) [[likely]] {
            THeap* h = Heap();
            if (h->End < h->Capacity) [[likely]]
                return h;
        }
        return Grow();
    }
    // Moves the inline entries to a heap record, or grows the record (or moves its entries down).
    THeap* Grow();
    // The set of a long list (past IndexThreshold entries), built when the list is first searched.
    TNodePointerSet* Index() const {
        THeap* h = Heap();
        if (!h->Index) [[unlikely]]
            BuildIndex();
        return h->Index;
    }
    void BuildIndex() const;
    [[gnu::always_inline]] TFormNode* const* Scan(const TFormNode* pNode) const {
        THeap* h = Heap();
        TFormNode* const* d = h->Items();
        for (uint32_t i = h->Head; i < h->End; ++i)
            if (d[i] == pNode) return d + i;
        return nullptr;
    }
    void Compact();
    void Release();

    uintptr_t FFirst = 0;
    uintptr_t FSecond = 0;
};

// The learned link lists of the engine.
using TCalcLinks = TNodeList;
