/*
 * Keeps ordered lists of node pointers with quick membership tests, moving from two inline words
 * to a heap record and then to a record with a hash set. Once a list outgrows its two words, its
 * entries lie between Head and End of the record; taking from the front advances Head, and Compact
 * or Grow later wins that room back. The set is built by the first search of a list longer than
 * 12, and from then on additions and removals update it together with the entries. Growing may
 * move the record, so its pointer is fetched again after room has been made.
 */
#include "calc/framework/node_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

// An empty set may have no slot array at all, hence the early return. Otherwise at least half the
// slots are null, so the probe is sure to meet one and stop.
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
    // Keeps the set at most half full: 16 entries fit in 32 slots, the 17th doubles them. This
    // also makes the first array before Slot is used, whose shift of 64 would be undefined.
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
        // Distances are taken modulo the capacity, so runs that wrap round the end work too. With
        // the hole at 5, an entry at 7 whose home is 4 moves (3 >= 2); one whose home is 6 stays
        // (1 < 2), since a probe from 6 would not pass slot 5.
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
    // Slot keeps the top bits of the product: 32 slots give a shift of 59, which leaves 5 bits and
    // indexes 0 to 31.
    FShift = 64 - __builtin_ctzll(capacity);
    // Insert counts the entries again. They fill at most a quarter of the new array, so it cannot
    // come back to Grow from here.
    FCount = 0;
    for (size_t i = 0; i < oldCapacity; ++i)
        if (old[i]) Insert(old[i]);
}

TNodeList& TNodeList::operator=(TNodeList&& pOther) noexcept {
    if (this != &pOther) {
        // Frees what this list held before its words are overwritten; the source is then zeroed so
        // that its destructor does not free the same record.
        Release();
        FFirst = pOther.FFirst;
        FSecond = pOther.FSecond;
        pOther.FFirst = pOther.FSecond = 0;
    }
    return *this;
}

void TNodeList::Release() {
    if (OnHeap()) {
        // The set goes first, as its address is stored in the record.
        delete Heap()->Index;
        std::free(Heap());
    }
    FFirst = FSecond = 0;
}

void TNodeList::BuildIndex() const {
    THeap* h = Heap();
    // Held by a unique_ptr until complete: if an allocation throws, Index stays null and a later
    // search can build the set again.
    auto index = std::make_unique<TNodePointerSet>();
    for (uint32_t i = h->Head; i < h->End; ++i)
        index->Insert(h->Items()[i]);
    h->Index = index.release();
}

// Up to 12 entries are scanned; beyond that the set's Insert is both the test and the update. A
// list that shrank below the threshold may still own a set, which has to learn the node as well.
bool TNodeList::HeapAddOnce(TFormNode* pNode) {
    if (!OnHeap()) {
        if (Contains(pNode)) return false; // a null entry is never inline
        HeapAppend(pNode);
        return true;
    }
    THeap* h = Heap();
    if (h->End - h->Head > IndexThreshold) {
        if (!Index()->Insert(pNode)) return false;
    } else if (Scan(pNode)) {
        return false;
    } else if (h->Index) {
        h->Index->Insert(pNode);
    }
    h = MakeRoom();
    h->Items()[h->End++] = pNode;
    return true;
}

TNodeList::THeap* TNodeList::Grow() {
    if (!OnHeap()) {
        constexpr uint32_t capacity = 8;
        auto* h = static_cast<THeap*>(std::malloc(sizeof(THeap) + capacity * sizeof(TFormNode*)));
        if (!h) throw std::bad_alloc();
        h->Head = 0;
        h->End = 0;
        h->Capacity = capacity;
        h->Index = nullptr;
        if (FFirst) h->Items()[h->End++] = reinterpret_cast<TFormNode*>(FFirst);
        if (FSecond) h->Items()[h->End++] = reinterpret_cast<TFormNode*>(FSecond);
        FFirst = reinterpret_cast<uintptr_t>(h) | 1;
        FSecond = 0;
        return h;
    }
    THeap* h = Heap();
    if (h->End < h->Capacity) return h;
    const uint32_t count = h->End - h->Head;
    // With capacity 16 and End at 16, Head 10 leaves 6 entries and they move down; Head 8 leaves 8
    // and the record doubles.
    if (h->Head > 0 && count < h->Capacity / 2) {
        // Room left by TakeFirst: move the entries down instead of growing.
        std::memmove(h->Items(), h->Items() + h->Head, count * sizeof(TFormNode*));
        h->Head = 0;
        h->End = count;
        return h;
    }
    if (h->Capacity > (1u << 30)) throw std::bad_alloc(); // the count would not fit
    const uint32_t capacity = h->Capacity * 2;
    h = static_cast<THeap*>(std::realloc(h, sizeof(THeap) + capacity * sizeof(TFormNode*)));
    // A failed realloc leaves the old block alone and FFirst still points to it, so the list is
    // unchanged.
    if (!h) throw std::bad_alloc();
    h->Capacity = capacity;
    FFirst = reinterpret_cast<uintptr_t>(h) | 1;
    return h;
}

int TNodeList::IndexOf(const TFormNode* pNode) const {
    if (!OnHeap()) {
        if (!pNode) return -1;
        return FFirst == reinterpret_cast<uintptr_t>(pNode)    ? 0
               : FSecond == reinterpret_cast<uintptr_t>(pNode) ? 1
                                                               : -1;
    }
    THeap* h = Heap();
    if (h->End - h->Head > IndexThreshold && !Index()->Contains(pNode)) return -1;
    TFormNode* const* at = Scan(pNode);
    return at ? static_cast<int>(at - (h->Items() + h->Head)) : -1;
}

std::vector<TFormNode*> TNodeList::ToVector() const {
    if (OnHeap()) return {Heap()->Items() + Heap()->Head, Heap()->Items() + Heap()->End};
    std::vector<TFormNode*> v;
    if (FFirst) v.push_back(reinterpret_cast<TFormNode*>(FFirst));
    if (FSecond) v.push_back(reinterpret_cast<TFormNode*>(FSecond));
    return v;
}

bool TNodeList::Remove(const TFormNode* pNode) {
    if (!OnHeap()) {
        const uintptr_t n = reinterpret_cast<uintptr_t>(pNode);
        if (!n) return false;
        if (FFirst == n) {
            // The second entry moves up, because an empty first word stands for an empty list.
            FFirst = FSecond;
            FSecond = 0;
            return true;
        }
        if (FSecond == n) {
            FSecond = 0;
            return true;
        }
        return false;
    }
    THeap* h = Heap();
    TNodePointerSet* index = h->End - h->Head > IndexThreshold ? Index() : h->Index;
    if (index && !index->Erase(pNode)) return false;
    // Entries are unique (AddOnce): erase the one occurrence; the first entry costs no shift.
    TFormNode** d = h->Items();
    auto* at = const_cast<TFormNode**>(Scan(pNode));
    if (!at) return false;
    if (at == d + h->Head)
        ++h->Head;
    else {
        std::memmove(at, at + 1, static_cast<size_t>(d + h->End - (at + 1)) * sizeof(TFormNode*));
        --h->End;
    }
    Compact();
    return true;
}

TFormNode* TNodeList::HeapTakeFirst() {
    THeap* h = Heap();
    if (h->End == 0) return nullptr;
    TFormNode* node = h->Items()[h->Head++];
    if (h->Index) h->Index->Erase(node);
    Compact();
    return node;
}

// A heap record is kept with its capacity for refilling; Release is what frees it.
void TNodeList::Clear() {
    if (OnHeap()) {
        THeap* h = Heap();
        delete h->Index;
        h->Index = nullptr;
        h->Head = h->End = 0;
    } else {
        FFirst = FSecond = 0;
    }
}

// Entries move when more than 64 were taken and fewer remain than were taken: Head 65 with End 129
// moves 64 entries, End 130 waits. The inline TakeFirst tests the same condition, so the two must
// change together.
void TNodeList::Compact() {
    THeap* h = Heap();
    if (h->Head == h->End) {
        h->Head = h->End = 0;
    } else if (h->Head > 64 && h->Head * 2 > h->End) {
        TFormNode** d = h->Items();
        std::memmove(d, d + h->Head, (h->End - h->Head) * sizeof(TFormNode*));
        h->End -= h->Head;
        h->Head = 0;
    }
}
