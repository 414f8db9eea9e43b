#pragma once
// Data derived from the shape of one form of a tree (a child of its root, with everything inside it) stays
// valid while that form's shape is unchanged: a form added to the set or a box added to another form leaves
// it, where one number for the whole tree made every form's data be built again after each addition.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

class TFormNode;

class TBranchShapes {
public:
    // A child list changed at pWhere: the node whose list changed, or a node that has just joined its parent.
    void Changed(const TFormNode* pWhere);
    struct TEntry {
        std::shared_ptr<const void> Data;
        int Uses = 0;
    };
    // The entry of (pKind, pNode) among the data derived from the shape of pNode's form (for the root: of the
    // whole tree), empty on first use and after that shape changed; pKind tells the users apart (the address
    // of a tag of theirs). Valid until the next call.
    TEntry& Data(const void* pKind, const TFormNode* pNode);
    // The child of the root that holds the node (the node itself when it is one); nullptr for the root.
    static const TFormNode* FormOf(const TFormNode* pNode);

private:
    uint64_t Mark(const TFormNode* pForm) const;
    struct TKeyHash {
        size_t operator()(const std::pair<const void*, const TFormNode*>& k) const {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };
    struct TStored {
        const TFormNode* Form = nullptr; // a key only: the form may be gone
        uint64_t Mark = 0;
        TEntry Entry;
    };
    void DropStale();
    // Every change takes the next number; a form that data was derived from keeps the number of its last
    // change (or of the first question about it), the root's data the number of any last change. Numbers are
    // never given twice and a kept number is never forgotten, so data of a freed form never matches a new
    // form made at the same address.
    uint64_t FLast = 0;
    std::unordered_map<const TFormNode*, uint64_t> FMarks;
    std::unordered_map<std::pair<const void*, const TFormNode*>, TStored, TKeyHash> FData;
    size_t FDropAt = 1024;
};
