#include "calc/framework/branch_index.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <QHash>

namespace branch_index_cpp {

// The topmost nodes of each class name in a branch, depth first in child order (the branch's top excluded);
// the first of each list is the first node of the class.
struct TBranchIndex {
    QHash<QString, QList<TFormNode*>> Topmost;
    QHash<QString, int> OnPath;
    void Add(TFormNode* pNode) {
        for (int i = 0; i < pNode->ChildCount(); ++i) {
            TFormNode* c = pNode->GetChilds(i);
            const QString name = c->ClassName();
            int& onPath = OnPath[name];
            if (onPath == 0)
                Topmost[name].append(c);
            ++onPath;
            Add(c);
            --OnPath[name];
        }
    }
};

TFormNode* FirstOfClass(TFormNode* pNode, const QString& pClassName) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (c->ClassName() == pClassName)
            return c;
        if (TFormNode* d = FirstOfClass(c, pClassName))
            return d;
    }
    return nullptr;
}

void TopmostOfClass(TFormNode* pNode, const QString& pClassName, QList<TFormNode*>& pOut) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (c->ClassName() == pClassName)
            pOut.append(c);
        else
            TopmostOfClass(c, pClassName, pOut);
    }
}

const char kBranchIndexKind = 0;

// The branch's index when it is asked for the second time in this shape; nullptr the first time.
const TBranchIndex* IndexOf(TFormNode* pBranch) {
    TGlobalSettings::TStructureData& entry =
        pBranch->GlobalSettings()->StructureData(&kBranchIndexKind, pBranch);
    if (!entry.Data) {
        if (++entry.Uses < 2)
            return nullptr;
        auto index = std::make_shared<TBranchIndex>();
        index->Add(pBranch);
        index->OnPath.clear();
        entry.Data = index;
    }
    return static_cast<const TBranchIndex*>(entry.Data.get());
}

} // namespace branch_index_cpp

TFormNode* FirstDescendantOfClass(TFormNode* pBranch, const QString& pClassName) {
    using namespace branch_index_cpp;
    if (!pBranch)
        return nullptr;
    const TBranchIndex* index = IndexOf(pBranch);
    if (!index)
        return FirstOfClass(pBranch, pClassName);
    auto it = index->Topmost.constFind(pClassName);
    return it == index->Topmost.constEnd() ? nullptr : it->first();
}

QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, const QString& pClassName) {
    using namespace branch_index_cpp;
    QList<TFormNode*> out;
    if (!pBranch)
        return out;
    const TBranchIndex* index = IndexOf(pBranch);
    if (!index)
        TopmostOfClass(pBranch, pClassName, out);
    else
        out = index->Topmost.value(pClassName);
    return out;
}
