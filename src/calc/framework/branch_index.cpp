#include "calc/framework/branch_index.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <QHash>
#include <algorithm>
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
    QHash<const TFormNode*, TPlace> Places;
    QHash<QString, std::vector<std::pair<int, TFormNode*>>> ByClass; // numbers ascending

    explicit TTreeIndex(TFormNode* pRoot) {
        int next = 0;
        // An explicit stack: trees are deep enough that recursion is not free, and the order is the walk's.
        struct TFrame {
            TFormNode* Node;
            int Child;
        };
        std::vector<TFrame> stack{{pRoot, 0}};
        Places.insert(pRoot, {next++, 0});
        while (!stack.empty()) {
            TFrame& f = stack.back();
            if (f.Child < f.Node->ChildCount()) {
                TFormNode* c = f.Node->GetChilds(f.Child++);
                const int pre = next++;
                Places.insert(c, {pre, pre});
                ByClass[c->ClassName()].emplace_back(pre, c);
                stack.push_back({c, 0});
            } else {
                Places[f.Node].Last = next - 1;
                stack.pop_back();
            }
        }
    }
    // The nodes of the class strictly inside the branch, in depth-first order; nullptr when the branch is
    // not in the tree.
    const std::pair<int, TFormNode*>* Range(const TFormNode* pBranch, const QString& pClassName,
                                            const std::pair<int, TFormNode*>** pEnd, TPlace* pPlace) const {
        auto place = Places.constFind(pBranch);
        auto cls = ByClass.constFind(pClassName);
        if (place == Places.constEnd() || cls == ByClass.constEnd()) return nullptr;
        *pPlace = *place;
        const auto& list = *cls;
        auto from =
            std::upper_bound(list.begin(), list.end(), place->Pre,
                             [](int pre, const std::pair<int, TFormNode*>& e) { return pre < e.first; });
        auto to =
            std::upper_bound(from, list.end(), place->Last,
                             [](int last, const std::pair<int, TFormNode*>& e) { return last < e.first; });
        *pEnd = list.data() + (to - list.begin());
        return list.data() + (from - list.begin());
    }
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
            inside = index->Places.value(e->second).Last;
        }
    return out;
}
