#include "calc/framework/node_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

bool TNodePointerSet::Contains(const TFormNode* pNode) const {
    if (!FCount) return false;
    const size_t mask = FCapacity - 1;
    for (size_t i = Slot(pNode);; i = (i + 1) & mask) {
        const TFormNode* s = FSlots[i];
        if (s == pNode) return true;
        if (!s) return false;
    }
}

bool TNodePointerSet::Insert(const TFormNode* pNode) {
    if ((FCount + 1) * 2 > FCapacity) Grow();
    const size_t mask = FCapacity - 1;
    for (size_t i = Slot(pNode);; i = (i + 1) & mask) {
        const TFormNode* s = FSlots[i];
        if (s == pNode) return false;
        if (!s) {
            FSlots[i] = pNode;
            ++FCount;
            return true;
        }
    }
}

bool TNodePointerSet::Erase(const TFormNode* pNode) {
    if (!FCount) return false;
    const size_t mask = FCapacity - 1;
    size_t i = Slot(pNode);
    while (FSlots[i] != pNode) {
        if (!FSlots[i]) return false;
        i = (i + 1) & mask;
    }
    // Backward shift: move up every later entry of the run whose home slot does not lie after the hole.
    for (size_t j = (i + 1) & mask; FSlots[j]; j = (j + 1) & mask) {
        const size_t home = Slot(FSlots[j]);
        if (((j - home) & mask) >= ((j - i) & mask)) {
            FSlots[i] = FSlots[j];
            i = j;
        }
    }
    FSlots[i] = nullptr;
    --FCount;
    return true;
}

void TNodePointerSet::Clear() {
    FSlots.reset();
    FCapacity = FCount = 0;
    FShift = 64;
}

void TNodePointerSet::Grow() {
    const size_t capacity = FCapacity ? FCapacity * 2 : 32;
    std::unique_ptr<const TFormNode*[]> old = std::move(FSlots);
    const size_t oldCapacity = FCapacity;
    FSlots = std::make_unique<const TFormNode*[]>(capacity); // value-initialised: all empty
    FCapacity = capacity;
    FShift = 64 - __builtin_ctzll(capacity);
    FCount = 0;
    for (size_t i = 0; i < oldCapacity; ++i)
        if (old[i]) Insert(old[i]);
}

TNodeList& TNodeList::operator=(TNodeList&& pOther) noexcept {
    if (this != &pOther) {
        Release();
        TakeOver(pOther);
    }
    return *this;
}

void TNodeList::TakeOver(TNodeList& pOther) {
    FHead = pOther.FHead;
    FEnd = pOther.FEnd;
    FCapacityLog = pOther.FCapacityLog;
    if (pOther.OnHeap())
        FHeap = pOther.FHeap;
    else
        std::copy(pOther.FInline, pOther.FInline + InlineCapacity, FInline);
    pOther.FHead = pOther.FEnd = 0;
    pOther.FCapacityLog = 1;
}

void TNodeList::Release() {
    if (OnHeap()) {
        delete FHeap.Index;
        std::free(FHeap.Items);
    }
    FHead = FEnd = 0;
    FCapacityLog = 1;
}

int TNodeList::IndexOf(const TFormNode* pNode) const {
    if (Count() > static_cast<int>(IndexThreshold) && !Index()->Contains(pNode)) return -1;
    TFormNode* const* at = Scan(pNode);
    return at ? static_cast<int>(at - (Data() + FHead)) : -1;
}

void TNodeList::Grow() {
    const uint32_t count = FEnd - FHead;
    if (FHead > 0 && (count < Capacity() / 2 || !OnHeap())) {
        // Room left by TakeFirst: move the entries down instead of growing.
        TFormNode** d = Data();
        std::memmove(d, d + FHead, count * sizeof(TFormNode*));
        FHead = 0;
        FEnd = count;
        return;
    }
    if (OnHeap() && Capacity() > MaxEntries / 2) throw std::bad_alloc(); // the head would not fit
    const uint32_t log = OnHeap() ? FCapacityLog + 1 : 3;
    const uint32_t capacity = 1u << log;
    if (OnHeap()) {
        auto* items = static_cast<TFormNode**>(std::realloc(FHeap.Items, capacity * sizeof(TFormNode*)));
        if (!items) throw std::bad_alloc();
        FHeap.Items = items;
    } else {
        auto* items = static_cast<TFormNode**>(std::malloc(capacity * sizeof(TFormNode*)));
        if (!items) throw std::bad_alloc();
        std::copy(FInline + FHead, FInline + FEnd, items);
        FHeap.Items = items;
        FHeap.Index = nullptr;
        FEnd = count;
        FHead = 0;
    }
    FCapacityLog = log;
}

void TNodeList::BuildIndex() {
    auto index = std::make_unique<TNodePointerSet>();
    for (uint32_t i = FHead; i < FEnd; ++i)
        index->Insert(FHeap.Items[i]);
    FHeap.Index = index.release();
}

bool TNodeList::Remove(const TFormNode* pNode) {
    TNodePointerSet* index = Count() > static_cast<int>(IndexThreshold) ? Index() : BuiltIndex();
    if (index && !index->Erase(pNode)) return false;
    // Entries are unique (AddOnce): erase the one occurrence; the first entry costs no shift.
    TFormNode** d = Data();
    auto* at = const_cast<TFormNode**>(Scan(pNode));
    if (!at) return false;
    if (at == d + FHead)
        ++FHead;
    else {
        std::memmove(at, at + 1, static_cast<size_t>(d + FEnd - (at + 1)) * sizeof(TFormNode*));
        --FEnd;
    }
    Compact();
    return true;
}

TFormNode* TNodeList::TakeFirst() {
    if (IsEmpty()) return nullptr;
    TFormNode* node = Data()[FHead++];
    if (TNodePointerSet* index = BuiltIndex()) index->Erase(node);
    Compact();
    return node;
}

void TNodeList::Clear() {
    if (OnHeap()) {
        delete FHeap.Index;
        FHeap.Index = nullptr;
    }
    FHead = FEnd = 0;
}

void TNodeList::Compact() {
    if (FHead == FEnd) {
        FHead = FEnd = 0;
    } else if (FHead > 64 && FHead * 2 > FEnd) {
        TFormNode** d = Data();
        std::memmove(d, d + FHead, (FEnd - FHead) * sizeof(TFormNode*));
        FEnd -= FHead;
        FHead = 0;
    }
}
