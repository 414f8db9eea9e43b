#include "calc/framework/node_list.h"

#include <algorithm>

bool TNodePointerSet::Contains(const TFormNode* pNode) const {
    if (!FCount)
        return false;
    const size_t mask = FCapacity - 1;
    for (size_t i = Slot(pNode);; i = (i + 1) & mask) {
        const TFormNode* s = FSlots[i];
        if (s == pNode)
            return true;
        if (!s)
            return false;
    }
}

bool TNodePointerSet::Insert(const TFormNode* pNode) {
    if ((FCount + 1) * 4 > FCapacity * 3)
        Grow();
    const size_t mask = FCapacity - 1;
    for (size_t i = Slot(pNode);; i = (i + 1) & mask) {
        const TFormNode* s = FSlots[i];
        if (s == pNode)
            return false;
        if (!s) {
            FSlots[i] = pNode;
            ++FCount;
            return true;
        }
    }
}

bool TNodePointerSet::Erase(const TFormNode* pNode) {
    if (!FCount)
        return false;
    const size_t mask = FCapacity - 1;
    size_t i = Slot(pNode);
    while (FSlots[i] != pNode) {
        if (!FSlots[i])
            return false;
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
        if (old[i])
            Insert(old[i]);
}

bool TNodeList::Contains(const TFormNode* pNode) const {
    if (FIndex)
        return FIndex->Contains(pNode);
    return std::find(FItems.begin() + FHead, FItems.end(), pNode) != FItems.end();
}

int TNodeList::IndexOf(const TFormNode* pNode) const {
    if (FIndex && !FIndex->Contains(pNode))
        return -1;
    auto it = std::find(FItems.begin() + FHead, FItems.end(), pNode);
    return it == FItems.end() ? -1 : static_cast<int>(it - (FItems.begin() + FHead));
}

bool TNodeList::AddOnce(TFormNode* pNode) {
    if (Contains(pNode))
        return false;
    if (FItems.capacity() == 0)
        FItems.reserve(4); // most lists hold a few links: one allocation instead of three
    FItems.push_back(pNode);
    if (FIndex)
        FIndex->Insert(pNode);
    else if (static_cast<size_t>(Count()) > IndexThreshold) {
        FIndex = std::make_unique<TNodePointerSet>();
        for (auto it = FItems.begin() + FHead; it != FItems.end(); ++it)
            FIndex->Insert(*it);
    }
    return true;
}

bool TNodeList::Remove(const TFormNode* pNode) {
    if (FIndex && !FIndex->Contains(pNode))
        return false;
    // Entries are unique (AddOnce): erase the one occurrence; the first entry costs no shift.
    auto first = FItems.begin() + FHead;
    auto it = std::find(first, FItems.end(), pNode);
    if (it == FItems.end())
        return false;
    if (it == first)
        ++FHead;
    else
        FItems.erase(it);
    if (FIndex)
        FIndex->Erase(pNode);
    Compact();
    return true;
}

TFormNode* TNodeList::TakeFirst() {
    if (IsEmpty())
        return nullptr;
    TFormNode* node = FItems[FHead++];
    if (FIndex)
        FIndex->Erase(node);
    Compact();
    return node;
}

void TNodeList::Clear() {
    FItems.clear();
    FHead = 0;
    FIndex.reset();
}

void TNodeList::Compact() {
    if (FHead == FItems.size()) {
        FItems.clear();
        FHead = 0;
    } else if (FHead > 64 && FHead * 2 > FItems.size()) {
        FItems.erase(FItems.begin(), FItems.begin() + FHead);
        FHead = 0;
    }
}
