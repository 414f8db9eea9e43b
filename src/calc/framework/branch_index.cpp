#include "calc/framework/branch_index.h"

#include "calc/framework/class_ids.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace branch_index_cpp {

// A form (or the whole tree) numbered in depth-first order (child order): a branch is the run of numbers
// after its top up to its last descendant, so one index of the form answers every branch by a binary search.
// Classes are kept by number, in one array sorted by class and then by node number.
struct TTreeIndex {
    using TEntry = std::pair<int, TFormNode*>; // a node's number and the node

    explicit TTreeIndex(TFormNode* pRoot) {
        // An explicit stack: trees are deep enough that recursion is not free, and the order is the walk's.
        struct TFrame {
            TFormNode* Node;
            int Child;
            int Pre;
        };
        std::vector<TClassId> classes; // by number
        std::vector<TFrame> stack{{pRoot, 0, 0}};
        stack.reserve(32);
        classes.reserve(256);
        Nodes.push_back(pRoot);
        Last.push_back(0);
        classes.push_back(-1); // the root is no strict descendant of any branch
        TClassId top = -1;
        while (!stack.empty()) {
            TFrame& f = stack.back();
            if (f.Child < f.Node->ChildCount()) {
                TFormNode* c = f.Node->GetChilds(f.Child++);
                const int pre = int(Nodes.size());
                const TClassId id = ClassIdOf(*c);
                Nodes.push_back(c);
                Last.push_back(pre);
                classes.push_back(id);
                top = std::max(top, id);
                stack.push_back({c, 0, pre});
            } else {
                Last[size_t(f.Pre)] = int(Nodes.size()) - 1;
                stack.pop_back();
            }
        }
        // Nodes by class: counted, then placed in number order.
        Offsets.assign(size_t(top) + 2, 0);
        for (TClassId id : classes)
            if (id >= 0) ++Offsets[size_t(id) + 1];
        for (size_t i = 1; i < Offsets.size(); ++i)
            Offsets[i] += Offsets[i - 1];
        Entries.resize(Nodes.size() - 1);
        std::vector<int> next(Offsets.begin(), Offsets.end() - 1);
        for (size_t pre = 1; pre < Nodes.size(); ++pre)
            Entries[size_t(next[size_t(classes[pre])]++)] = {int(pre), Nodes[pre]};
        // Numbers by node: open addressing on the node's address, at most half full. Only a node with
        // descendants is a branch worth asking about; a node without any has none of a class either.
        size_t branches = 0;
        for (size_t pre = 0; pre < Nodes.size(); ++pre)
            if (Last[pre] > int(pre)) ++branches;
        size_t capacity = 16;
        while (capacity < branches * 2)
            capacity *= 2;
        Shift = 64 - __builtin_ctzll(capacity);
        Slots.assign(capacity, {nullptr, 0});
        for (size_t pre = 0; pre < Nodes.size(); ++pre) {
            if (Last[pre] == int(pre)) continue;
            size_t i = Slot(Nodes[pre]);
            while (Slots[i].first)
                i = (i + 1) & (capacity - 1);
            Slots[i] = {Nodes[pre], int(pre)};
        }
    }
    // The number of a node with descendants; -1 for any other node and when it is not in the tree.
    int Number(const TFormNode* pNode) const {
        for (size_t i = Slot(pNode);; i = (i + 1) & (Slots.size() - 1)) {
            if (Slots[i].first == pNode) return Slots[i].second;
            if (!Slots[i].first) return -1;
        }
    }
    // The nodes of the class strictly inside the branch, in depth-first order; nullptr when the branch has
    // no descendants or is not in the tree.
    const TEntry* Range(const TFormNode* pBranch, TClassId pClass, const TEntry** pEnd) const {
        const int pre = Number(pBranch);
        if (pre < 0 || pClass < 0 || size_t(pClass) + 1 >= Offsets.size()) return nullptr;
        const TEntry* list = Entries.data() + Offsets[size_t(pClass)];
        const TEntry* listEnd = Entries.data() + Offsets[size_t(pClass) + 1];
        const int last = Last[size_t(pre)];
        const TEntry* from =
            std::upper_bound(list, listEnd, pre, [](int p, const TEntry& e) { return p < e.first; });
        *pEnd = std::upper_bound(from, listEnd, last, [](int l, const TEntry& e) { return l < e.first; });
        return from;
    }

    std::vector<TFormNode*> Nodes; // by number
    std::vector<int> Last;         // by number: the number of the node's last descendant (its own if none)
    std::vector<int> Offsets;      // by class: where the class's entries begin; one more at the end
    std::vector<TEntry> Entries;

private:
    size_t Slot(const TFormNode* pNode) const {
        return size_t((reinterpret_cast<uintptr_t>(pNode) >> 3) * 0x9E3779B97F4A7C15ull >> Shift);
    }
    std::vector<std::pair<const TFormNode*, int>> Slots;
    int Shift = 60;
};

TFormNode* FirstOfClass(TFormNode* pNode, TClassId pClass, int& pVisited) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        ++pVisited;
        if (ClassIdOf(*c) == pClass) return c;
        if (TFormNode* d = FirstOfClass(c, pClass, pVisited)) return d;
    }
    return nullptr;
}

void TopmostOfClass(TFormNode* pNode, TClassId pClass, QList<TFormNode*>& pOut, int& pVisited) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        ++pVisited;
        if (ClassIdOf(*c) == pClass)
            pOut.append(c);
        else
            TopmostOfClass(c, pClass, pOut, pVisited);
    }
}

void AllOfClass(TFormNode* pNode, TClassId pClass, QList<TFormNode*>& pOut, int& pVisited) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        ++pVisited;
        if (ClassIdOf(*c) == pClass) pOut.append(c);
        AllOfClass(c, pClass, pOut, pVisited);
    }
}

const char kTreeIndexKind = 0;
// Nodes walked in one shape of the whole tree before the root is indexed: a whole tree changes with every
// form's change, so a shape that lives only between two additions costs its walks. A form's index lives as
// long as the form's shape and is made when the form is first asked.
constexpr int kWalkBeforeRootIndex = 20000;

// The index of the branch's form (of the whole tree for the root); nullptr while the root is walked (the
// caller walks and reports the nodes it visited).
const TTreeIndex* IndexOf(TFormNode* pBranch, TBranchShapes::TEntry*& pEntry) {
    const TFormNode* form = TBranchShapes::FormOf(pBranch);
    TFormNode* top = form ? const_cast<TFormNode*>(form) : pBranch;
    TBranchShapes::TEntry& entry = pBranch->GlobalSettings()->BranchData(&kTreeIndexKind, top);
    if (!entry.Data) {
        if (!form && entry.Uses < kWalkBeforeRootIndex) {
            pEntry = &entry;
            return nullptr;
        }
        entry.Data = std::make_shared<const TTreeIndex>(top);
    }
    return static_cast<const TTreeIndex*>(entry.Data.get());
}

} // namespace branch_index_cpp

TFormNode* FirstDescendantOfClass(TFormNode* pBranch, TClassId pClass) {
    using namespace branch_index_cpp;
    if (!pBranch) return nullptr;
    TBranchShapes::TEntry* entry = nullptr;
    const TTreeIndex* index = IndexOf(pBranch, entry);
    if (!index) {
        int visited = 0;
        TFormNode* found = FirstOfClass(pBranch, pClass, visited);
        entry->Uses += visited;
        return found;
    }
    const TTreeIndex::TEntry* end = nullptr;
    const TTreeIndex::TEntry* from = index->Range(pBranch, pClass, &end);
    return from && from != end ? from->second : nullptr;
}

QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, TClassId pClass) {
    using namespace branch_index_cpp;
    QList<TFormNode*> out;
    if (!pBranch) return out;
    TBranchShapes::TEntry* entry = nullptr;
    const TTreeIndex* index = IndexOf(pBranch, entry);
    if (!index) {
        int visited = 0;
        TopmostOfClass(pBranch, pClass, out, visited);
        entry->Uses += visited;
        return out;
    }
    const TTreeIndex::TEntry* end = nullptr;
    int inside = -1; // the last number of the topmost node taken last: nodes up to it lie inside it
    for (const TTreeIndex::TEntry* e = index->Range(pBranch, pClass, &end); e && e != end; ++e)
        if (e->first > inside) {
            out.append(e->second);
            inside = index->Last[size_t(e->first)];
        }
    return out;
}

QList<TFormNode*> DescendantsOfClass(TFormNode* pBranch, TClassId pClass) {
    using namespace branch_index_cpp;
    QList<TFormNode*> out;
    if (!pBranch) return out;
    TBranchShapes::TEntry* entry = nullptr;
    const TTreeIndex* index = IndexOf(pBranch, entry);
    if (!index) {
        int visited = 0;
        AllOfClass(pBranch, pClass, out, visited);
        entry->Uses += visited;
        return out;
    }
    const TTreeIndex::TEntry* end = nullptr;
    for (const TTreeIndex::TEntry* e = index->Range(pBranch, pClass, &end); e && e != end; ++e)
        out.append(e->second);
    return out;
}

TFormNode* FirstDescendantOfClass(TFormNode* pBranch, const QString& pClassName) {
    return pBranch ? FirstDescendantOfClass(pBranch, ClassIdOfName(pClassName)) : nullptr;
}

QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, const QString& pClassName) {
    return pBranch ? TopmostDescendantsOfClass(pBranch, ClassIdOfName(pClassName)) : QList<TFormNode*>();
}

QList<TFormNode*> DescendantsOfClass(TFormNode* pBranch, const QString& pClassName) {
    return pBranch ? DescendantsOfClass(pBranch, ClassIdOfName(pClassName)) : QList<TFormNode*>();
}
