#include "calc/framework/branch_index.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <QHash>
#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace branch_index_cpp {

// The whole tree numbered in depth-first order (child order): a branch is the run of numbers after its top
// up to its last descendant, so one index of the tree answers every branch by a binary search.
struct TTreeIndex {
    struct TPlace {
        int Pre = 0;  // the node's number
        int Last = 0; // the number of its last descendant (itself when it has none)
    };
    // By number: the number of the node's last descendant.
    std::vector<int> Last;
    QHash<QString, std::vector<std::pair<int, TFormNode*>>> ByClass; // numbers ascending

    explicit TTreeIndex(TFormNode* pRoot) {
        // An explicit stack: trees are deep enough that recursion is not free, and the order is the walk's.
        struct TFrame {
            TFormNode* Node;
            int Child;
            int Pre;
        };
        std::vector<TFormNode*> nodes{pRoot};
        Last.push_back(0);
        // Grouped by dynamic class first (a pointer key; siblings mostly share one), named once per class.
        std::unordered_map<const std::type_info*, std::vector<std::pair<int, TFormNode*>>> byType;
        const std::type_info* lastType = nullptr;
        std::vector<std::pair<int, TFormNode*>>* lastList = nullptr;
        std::vector<TFrame> stack{{pRoot, 0, 0}};
        while (!stack.empty()) {
            TFrame& f = stack.back();
            if (f.Child < f.Node->ChildCount()) {
                TFormNode* c = f.Node->GetChilds(f.Child++);
                const int pre = static_cast<int>(nodes.size());
                nodes.push_back(c);
                Last.push_back(pre);
                const std::type_info* type = &typeid(*c);
                if (type != lastType) {
                    lastType = type;
                    lastList = &byType[type];
                }
                lastList->emplace_back(pre, c);
                stack.push_back({c, 0, pre});
            } else {
                Last[size_t(f.Pre)] = static_cast<int>(nodes.size()) - 1;
                stack.pop_back();
            }
        }
        for (auto& [type, list] : byType) {
            std::vector<std::pair<int, TFormNode*>>& named = ByClass[list.front().second->ClassName()];
            if (named.empty()) {
                named = std::move(list);
            } else { // two classes of one name (names leave namespaces out)
                const size_t middle = named.size();
                named.insert(named.end(), list.begin(), list.end());
                std::inplace_merge(named.begin(), named.begin() + std::ptrdiff_t(middle), named.end());
            }
        }
        // Node to number: an open-addressed table sized once (the walk knows the count).
        size_t capacity = 16;
        while (capacity < nodes.size() * 2)
            capacity *= 2;
        FShift = 64 - __builtin_ctzll(capacity);
        FSlots.assign(capacity, {nullptr, 0});
        for (size_t pre = 0; pre < nodes.size(); ++pre) {
            size_t i = Slot(nodes[pre]);
            while (FSlots[i].first)
                i = (i + 1) & (capacity - 1);
            FSlots[i] = {nodes[pre], static_cast<int>(pre)};
        }
    }
    // The node's number, -1 when it is not in the tree.
    int PreOf(const TFormNode* pNode) const {
        const size_t mask = FSlots.size() - 1;
        for (size_t i = Slot(pNode);; i = (i + 1) & mask) {
            if (FSlots[i].first == pNode) return FSlots[i].second;
            if (!FSlots[i].first) return -1;
        }
    }
    // The nodes of the class strictly inside the branch, in depth-first order; nullptr when the branch is
    // not in the tree.
    const std::pair<int, TFormNode*>* Range(const TFormNode* pBranch, const QString& pClassName,
                                            const std::pair<int, TFormNode*>** pEnd, TPlace* pPlace) const {
        const int pre = PreOf(pBranch);
        auto cls = ByClass.constFind(pClassName);
        if (pre < 0 || cls == ByClass.constEnd()) return nullptr;
        *pPlace = {pre, Last[size_t(pre)]};
        const auto& list = *cls;
        auto from =
            std::upper_bound(list.begin(), list.end(), pPlace->Pre,
                             [](int pre, const std::pair<int, TFormNode*>& e) { return pre < e.first; });
        auto to =
            std::upper_bound(from, list.end(), pPlace->Last,
                             [](int last, const std::pair<int, TFormNode*>& e) { return last < e.first; });
        *pEnd = list.data() + (to - list.begin());
        return list.data() + (from - list.begin());
    }

private:
    size_t Slot(const TFormNode* pNode) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(pNode) >> 3) * 0x9E3779B97F4A7C15ull >>
                                   FShift);
    }
    std::vector<std::pair<const TFormNode*, int>> FSlots;
    int FShift = 64;
};

TFormNode* FirstOfClass(TFormNode* pNode, const QString& pClassName, int& pVisited) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        ++pVisited;
        if (c->ClassName() == pClassName)
            return c;
        if (TFormNode* d = FirstOfClass(c, pClassName, pVisited)) return d;
    }
    return nullptr;
}

void TopmostOfClass(TFormNode* pNode, const QString& pClassName, QList<TFormNode*>& pOut, int& pVisited) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        ++pVisited;
        if (c->ClassName() == pClassName)
            pOut.append(c);
        else
            TopmostOfClass(c, pClassName, pOut, pVisited);
    }
}

const char kTreeIndexKind = 0;
// Nodes walked in one shape before the tree is indexed: a shape that lives only between two additions costs
// its walks, a calculation over a settled shape pays for one index instead of thousands of walks.
constexpr int kWalkBeforeIndex = 20000;

// The tree's index once the walks of this shape passed the mark; nullptr before (the caller walks and
// reports the nodes it visited).
const TTreeIndex* IndexOf(TFormNode* pBranch, TGlobalSettings::TStructureData*& pEntry) {
    TFormNode* root = pBranch->Root();
    TGlobalSettings::TStructureData& entry = pBranch->GlobalSettings()->StructureData(&kTreeIndexKind, root);
    if (!entry.Data) {
        if (entry.Uses < kWalkBeforeIndex) {
            pEntry = &entry;
            return nullptr;
        }
        entry.Data = std::make_shared<const TTreeIndex>(root);
    }
    return static_cast<const TTreeIndex*>(entry.Data.get());
}

} // namespace branch_index_cpp

TFormNode* FirstDescendantOfClass(TFormNode* pBranch, const QString& pClassName) {
    using namespace branch_index_cpp;
    if (!pBranch)
        return nullptr;
    TGlobalSettings::TStructureData* entry = nullptr;
    const TTreeIndex* index = IndexOf(pBranch, entry);
    if (!index) {
        int visited = 0;
        TFormNode* found = FirstOfClass(pBranch, pClassName, visited);
        entry->Uses += visited;
        return found;
    }
    const std::pair<int, TFormNode*>* end = nullptr;
    TTreeIndex::TPlace place;
    const std::pair<int, TFormNode*>* from = index->Range(pBranch, pClassName, &end, &place);
    return from && from != end ? from->second : nullptr;
}

QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, const QString& pClassName) {
    using namespace branch_index_cpp;
    QList<TFormNode*> out;
    if (!pBranch)
        return out;
    TGlobalSettings::TStructureData* entry = nullptr;
    const TTreeIndex* index = IndexOf(pBranch, entry);
    if (!index) {
        int visited = 0;
        TopmostOfClass(pBranch, pClassName, out, visited);
        entry->Uses += visited;
        return out;
    }
    const std::pair<int, TFormNode*>* end = nullptr;
    TTreeIndex::TPlace place;
    int inside = -1; // the last number of the topmost node taken last: nodes up to it lie inside it
    for (const std::pair<int, TFormNode*>* e = index->Range(pBranch, pClassName, &end, &place); e && e != end;
         ++e)
        if (e->first > inside) {
            out.append(e->second);
            inside = index->Last[size_t(e->first)];
        }
    return out;
}
