#include "calc/framework/node_list.h"

#include <algorithm>

bool TNodeList::Contains(const TFormNode* pNode) const {
    if (FIndex)
        return FIndex->count(pNode) != 0;
    return std::find(FItems.begin() + FHead, FItems.end(), pNode) != FItems.end();
}

int TNodeList::IndexOf(const TFormNode* pNode) const {
    if (FIndex && !FIndex->count(pNode))
        return -1;
    auto it = std::find(FItems.begin() + FHead, FItems.end(), pNode);
    return it == FItems.end() ? -1 : static_cast<int>(it - (FItems.begin() + FHead));
}

bool TNodeList::AddOnce(TFormNode* pNode) {
    if (Contains(pNode))
        return false;
    FItems.push_back(pNode);
    if (FIndex)
        FIndex->insert(pNode);
    else if (static_cast<size_t>(Count()) > IndexThreshold) {
        FIndex = std::make_unique<std::unordered_set<const TFormNode*>>(FItems.begin() + FHead, FItems.end());
    }
    return true;
}

bool TNodeList::Remove(const TFormNode* pNode) {
    if (FIndex && !FIndex->count(pNode))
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
        FIndex->erase(pNode);
    Compact();
    return true;
}

TFormNode* TNodeList::TakeFirst() {
    if (IsEmpty())
        return nullptr;
    TFormNode* node = FItems[FHead++];
    if (FIndex)
        FIndex->erase(node);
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
