#include "calc/framework/branch_shapes.h"

#include "calc/framework/node_tree.h"

const TFormNode* TBranchShapes::FormOf(const TFormNode* pNode) {
    if (!pNode || !pNode->Parent()) return nullptr;
    while (pNode->Parent()->Parent())
        pNode = pNode->Parent();
    return pNode;
}

void TBranchShapes::Changed(const TFormNode* pWhere) {
    ++FLast;
    // Only a form that data was derived from keeps a number: most forms (all boxes of a flat tree) never do.
    if (FMarks.empty()) return;
    if (const TFormNode* form = FormOf(pWhere))
        if (auto it = FMarks.find(form); it != FMarks.end()) it->second = FLast;
}

uint64_t TBranchShapes::Mark(const TFormNode* pForm) const {
    if (!pForm) return FLast;
    auto it = FMarks.find(pForm);
    return it == FMarks.end() ? 0 : it->second;
}

void TBranchShapes::DropStale() {
    for (auto it = FData.begin(); it != FData.end();)
        if (it->second.Mark != Mark(it->second.Form))
            it = FData.erase(it);
        else
            ++it;
    FDropAt = std::max<size_t>(1024, FData.size() * 2);
}

TBranchShapes::TEntry& TBranchShapes::Data(const void* pKind, const TFormNode* pNode) {
    if (FData.size() >= FDropAt) DropStale();
    const TFormNode* form = FormOf(pNode);
    // A form first asked about gets the current number: no data of it is stored yet, and every later change
    // of its shape gives it a higher one.
    const uint64_t mark = form ? FMarks.try_emplace(form, FLast).first->second : FLast;
    TStored& stored = FData[{pKind, pNode}];
    if (stored.Mark != mark || stored.Form != form) {
        stored.Entry = TEntry();
        stored.Form = form;
        stored.Mark = mark;
    }
    return stored.Entry;
}
