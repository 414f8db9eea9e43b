#include "calc/framework/branch_index.h"

#include "calc/framework/class_ids.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace branch_index_cpp {

// A tree (a form, or the whole tree) numbered in depth-first order (child order): a branch is the run of
// numbers after its top up to its last descendant, so one shape answers every branch by a binary search.
// Classes are kept by number, in one array sorted by class and then by number. A shape holds no node: forms
// of one shape share it, and with it the boxes already resolved on it.
struct TShape {
    // By number: the node's type and child count; in depth-first order they fix the shape.
    using TKey = std::vector<std::pair<const std::type_info*, int>>;

    TShape(TKey pKey, const std::vector<TFormNode*>& pNodes) : Key(std::move(pKey)) {
        const size_t n = Key.size();
        Classes.resize(n);
        Last.resize(n);
        Classes[0] = -1; // the top is no strict descendant of any branch
        TClassId top = -1;
        for (size_t pre = 1; pre < n; ++pre) {
            Classes[pre] = ClassIdOf(*pNodes[pre]);
            top = std::max(top, Classes[pre]);
        }
        // The last descendants from the child counts: a node ends where its last child's branch ends.
        struct TOpen {
            int Pre;
            int Left; // children not yet numbered
        };
        std::vector<TOpen> open;
        open.reserve(32);
        for (size_t pre = 0; pre < n; ++pre) {
            while (!open.empty() && open.back().Left == 0) {
                Last[size_t(open.back().Pre)] = int(pre) - 1;
                open.pop_back();
            }
            if (!open.empty()) --open.back().Left;
            open.push_back({int(pre), Key[pre].second});
        }
        for (; !open.empty(); open.pop_back())
            Last[size_t(open.back().Pre)] = int(n) - 1;
        // Numbers by class: counted, then placed in number order.
        Offsets.assign(size_t(top) + 2, 0);
        for (size_t pre = 1; pre < n; ++pre)
            ++Offsets[size_t(Classes[pre]) + 1];
        for (size_t i = 1; i < Offsets.size(); ++i)
            Offsets[i] += Offsets[i - 1];
        Numbers.resize(n - 1);
        std::vector<int> next(Offsets.begin(), Offsets.end() - 1);
        for (size_t pre = 1; pre < n; ++pre)
            Numbers[size_t(next[size_t(Classes[pre])]++)] = int(pre);
    }
    // The numbers of the class strictly inside the branch numbered pPre, in depth-first order.
    std::pair<const int*, const int*> Range(int pPre, TClassId pClass) const {
        if (pClass < 0 || size_t(pClass) + 1 >= Offsets.size()) return {nullptr, nullptr};
        const int* list = Numbers.data() + Offsets[size_t(pClass)];
        const int* listEnd = Numbers.data() + Offsets[size_t(pClass) + 1];
        const int* from = std::upper_bound(list, listEnd, pPre);
        return {from, std::upper_bound(from, listEnd, Last[size_t(pPre)])};
    }
    // The number of the first strict descendant of the class; -1 when there is none.
    int First(int pPre, TClassId pClass) const {
        const auto [from, end] = Range(pPre, pClass);
        return from != end ? *from : -1;
    }
    int FirstChild(int pPre, TClassId pClass) const {
        for (int c = pPre + 1; c <= Last[size_t(pPre)]; c = Last[size_t(c)] + 1)
            if (Classes[size_t(c)] == pClass) return c;
        return -1;
    }
    // The number of the section's box (see SectionBoxOfClass), resolved once per shape; -1 when missing.
    int Box(int pPre, TSectionAt pAt, TClassLiteral pSection, TClassLiteral pBox) const {
        if (BoxCount * 2 >= BoxSlots.size()) GrowBoxes();
        const TBoxKey key{pPre, pAt, pSection, pBox};
        size_t i = BoxSlot(key);
        for (; BoxSlots[i].Used; i = (i + 1) & (BoxSlots.size() - 1))
            if (BoxSlots[i].Key == key) return BoxSlots[i].Found;
        int found = pPre;
        if (pSection)
            found = pAt == TSectionAt::Child ? FirstChild(pPre, ClassIdOfLiteral(pSection))
                                             : First(pPre, ClassIdOfLiteral(pSection));
        if (found >= 0 && pBox) found = First(found, ClassIdOfLiteral(pBox));
        BoxSlots[i] = {key, found, true};
        ++BoxCount;
        return found;
    }

    TKey Key;
    std::vector<TClassId> Classes; // by number
    std::vector<int> Last;         // by number: the number of the node's last descendant (its own if none)
    std::vector<int> Offsets;      // by class: where the class's numbers begin; one more at the end
    std::vector<int> Numbers;

private:
    struct TBoxKey {
        int Branch;
        TSectionAt At;
        TClassLiteral Section;
        TClassLiteral Box;
        bool operator==(const TBoxKey&) const = default;
    };
    // The boxes resolved: open addressing on the key, at most half full (the hot path of the info rows).
    struct TBoxSlot {
        TBoxKey Key;
        int Found;
        bool Used;
    };
    size_t BoxSlot(const TBoxKey& k) const {
        const uint64_t h = reinterpret_cast<uintptr_t>(k.Section.Text()) * 0x9E3779B97F4A7C15ull ^
                           reinterpret_cast<uintptr_t>(k.Box.Text()) * 0xC2B2AE3D27D4EB4Full ^
                           (uint64_t(k.Branch) << 1 | uint64_t(k.At));
        return size_t(h * 0x9E3779B97F4A7C15ull >> BoxShift);
    }
    void GrowBoxes() const {
        std::vector<TBoxSlot> old(BoxSlots.empty() ? 32 : BoxSlots.size() * 2, TBoxSlot{});
        old.swap(BoxSlots);
        BoxShift = 64 - __builtin_ctzll(BoxSlots.size());
        for (const TBoxSlot& b : old) {
            if (!b.Used) continue;
            size_t i = BoxSlot(b.Key);
            while (BoxSlots[i].Used)
                i = (i + 1) & (BoxSlots.size() - 1);
            BoxSlots[i] = b;
        }
    }
    // Forms of one shape live in one tree, and a tree is used by one thread at a time.
    mutable std::vector<TBoxSlot> BoxSlots;
    mutable size_t BoxCount = 0;
    mutable int BoxShift = 64;
};

struct TTreeIndex;

// The shapes of the tree's forms by the form's type, the latest first: a few per type, as forms of one kind
// differ only where they hold lists. And the index answered last: look-ups come in runs on one form, and
// while the tree keeps its shape that index stands.
struct TShapes {
    const TFormNode* LastTop = nullptr;
    uint64_t LastGeneration = 0;
    const TTreeIndex* LastIndex = nullptr;

    static constexpr size_t kPerType = 4;
    std::unordered_map<const std::type_info*, std::vector<std::shared_ptr<const TShape>>> ByType;

    std::shared_ptr<const TShape> Find(TShape::TKey pKey, const std::vector<TFormNode*>& pNodes) {
        std::vector<std::shared_ptr<const TShape>>& known = ByType[pKey[0].first];
        for (const std::shared_ptr<const TShape>& s : known)
            if (s->Key == pKey) return s;
        auto shape = std::make_shared<const TShape>(std::move(pKey), pNodes);
        if (known.size() == kPerType) known.pop_back();
        known.insert(known.begin(), shape);
        return shape;
    }
};
const char kShapesKind = 0;

// The nodes of one form (or of the whole tree) by number, over the shape they have.
struct TTreeIndex {
    // pShapes: the shapes to share (nullptr: the whole tree, whose shape lives only until the next change).
    TTreeIndex(TFormNode* pTop, TShapes* pShapes) {
        // An explicit stack: trees are deep enough that recursion is not free, and the order is the walk's.
        struct TFrame {
            TFormNode* Node;
            int Child;
            int Count;
        };
        TShape::TKey key;
        key.reserve(256);
        Nodes.reserve(256);
        std::vector<TFrame> stack;
        stack.reserve(32);
        Nodes.push_back(pTop);
        key.push_back({&typeid(*pTop), pTop->ChildCount()});
        if (key[0].second) stack.push_back({pTop, 0, key[0].second});
        while (!stack.empty()) {
            TFrame& f = stack.back();
            TFormNode* c = f.Node->GetChilds(f.Child);
            if (++f.Child == f.Count) stack.pop_back();
            const int count = c->ChildCount();
            Nodes.push_back(c);
            key.push_back({&typeid(*c), count});
            if (count) stack.push_back({c, 0, count});
        }
        Shape = pShapes ? pShapes->Find(std::move(key), Nodes)
                        : std::make_shared<const TShape>(std::move(key), Nodes);
    }
    // The number of a node with descendants; -1 for any other node and when it is not in the tree.
    int Number(const TFormNode* pNode) const {
        if (pNode == Nodes[0]) return Shape->Key[0].second ? 0 : -1;
        return NumberBelowTop(pNode);
    }

    std::shared_ptr<const TShape> Shape;
    std::vector<TFormNode*> Nodes; // by number

private:
    int NumberBelowTop(const TFormNode* pNode) const {
        if (Slots.empty()) FillSlots();
        for (size_t i = Slot(pNode);; i = (i + 1) & (Slots.size() - 1)) {
            if (Slots[i].first == pNode) return Slots[i].second;
            if (!Slots[i].first) return -1;
        }
    }
    // Numbers by node, made when a branch below the top is first asked: open addressing on the node's
    // address, at most half full. Only a node with descendants is a branch worth asking about; a node
    // without any has none of a class either.
    void FillSlots() const {
        size_t branches = 0;
        for (const auto& k : Shape->Key)
            if (k.second) ++branches;
        size_t capacity = 16;
        while (capacity < branches * 2)
            capacity *= 2;
        Shift = 64 - __builtin_ctzll(capacity);
        Slots.assign(capacity, {nullptr, 0});
        for (size_t pre = 0; pre < Nodes.size(); ++pre) {
            if (!Shape->Key[pre].second) continue;
            size_t i = Slot(Nodes[pre]);
            while (Slots[i].first)
                i = (i + 1) & (capacity - 1);
            Slots[i] = {Nodes[pre], int(pre)};
        }
    }
    size_t Slot(const TFormNode* pNode) const {
        return size_t((reinterpret_cast<uintptr_t>(pNode) >> 3) * 0x9E3779B97F4A7C15ull >> Shift);
    }
    mutable std::vector<std::pair<const TFormNode*, int>> Slots;
    mutable int Shift = 60;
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

TFormNode* FirstChildOfClass(TFormNode* pNode, TClassId pClass, int& pVisited) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        ++pVisited;
        if (ClassIdOf(*c) == pClass) return c;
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
    TGlobalSettings* settings = pBranch->GlobalSettings();
    std::shared_ptr<void>& kept = settings->TreeData(&kShapesKind);
    if (!kept) kept = std::make_shared<TShapes>();
    TShapes& shapes = *static_cast<TShapes*>(kept.get());
    const bool sameShape = settings->StructureGeneration() == shapes.LastGeneration;
    if (sameShape && pBranch == shapes.LastTop) {
        settings->StructureRead(); // as the table's look-up does
        return shapes.LastIndex;
    }
    const TFormNode* form = TBranchShapes::FormOf(pBranch);
    TFormNode* top = form ? const_cast<TFormNode*>(form) : pBranch;
    if (sameShape && top == shapes.LastTop) {
        settings->StructureRead();
        return shapes.LastIndex;
    }
    TBranchShapes::TEntry& entry = settings->BranchData(&kTreeIndexKind, top);
    if (!entry.Data) {
        if (!form && entry.Uses < kWalkBeforeRootIndex) {
            pEntry = &entry;
            return nullptr;
        }
        entry.Data = std::make_shared<const TTreeIndex>(top, form ? &shapes : nullptr);
    }
    shapes.LastTop = top;
    shapes.LastGeneration = settings->StructureGeneration();
    shapes.LastIndex = static_cast<const TTreeIndex*>(entry.Data.get());
    return shapes.LastIndex;
}

// The answer from the index of the branch's form; while the root is walked, the walk's (which counts the
// nodes it visited).
template <class TWalk, class TIndexed>
auto Answer(TFormNode* pBranch, const TWalk& pWalk, const TIndexed& pIndexed) -> decltype(pWalk(nullptr)) {
    TBranchShapes::TEntry* entry = nullptr;
    if (const TTreeIndex* index = IndexOf(pBranch, entry)) return pIndexed(*index);
    int visited = 0;
    auto found = pWalk(&visited);
    entry->Uses += visited;
    return found;
}

} // namespace branch_index_cpp

TFormNode* FirstDescendantOfClass(TFormNode* pBranch, TClassId pClass) {
    using namespace branch_index_cpp;
    if (!pBranch) return nullptr;
    return Answer(
        pBranch, [&](int* pVisited) { return FirstOfClass(pBranch, pClass, *pVisited); },
        [&](const TTreeIndex& pIndex) {
            const int pre = pIndex.Number(pBranch);
            const int found = pre < 0 ? -1 : pIndex.Shape->First(pre, pClass);
            return found < 0 ? nullptr : pIndex.Nodes[size_t(found)];
        });
}

QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, TClassId pClass) {
    using namespace branch_index_cpp;
    if (!pBranch) return {};
    return Answer(
        pBranch,
        [&](int* pVisited) {
            QList<TFormNode*> out;
            TopmostOfClass(pBranch, pClass, out, *pVisited);
            return out;
        },
        [&](const TTreeIndex& pIndex) {
            QList<TFormNode*> out;
            const int pre = pIndex.Number(pBranch);
            if (pre < 0) return out;
            const TShape& shape = *pIndex.Shape;
            int inside = -1; // the last number of the topmost node taken last: nodes up to it lie inside it
            for (auto [e, end] = shape.Range(pre, pClass); e != end; ++e)
                if (*e > inside) {
                    out.append(pIndex.Nodes[size_t(*e)]);
                    inside = shape.Last[size_t(*e)];
                }
            return out;
        });
}

QList<TFormNode*> DescendantsOfClass(TFormNode* pBranch, TClassId pClass) {
    using namespace branch_index_cpp;
    if (!pBranch) return {};
    return Answer(
        pBranch,
        [&](int* pVisited) {
            QList<TFormNode*> out;
            AllOfClass(pBranch, pClass, out, *pVisited);
            return out;
        },
        [&](const TTreeIndex& pIndex) {
            QList<TFormNode*> out;
            const int pre = pIndex.Number(pBranch);
            if (pre < 0) return out;
            for (auto [e, end] = pIndex.Shape->Range(pre, pClass); e != end; ++e)
                out.append(pIndex.Nodes[size_t(*e)]);
            return out;
        });
}

TFormNode* SectionBoxOfClass(TFormNode* pBranch, TSectionAt pAt, TClassLiteral pSection, TClassLiteral pBox) {
    using namespace branch_index_cpp;
    if (!pBranch) return nullptr;
    return Answer(
        pBranch,
        [&](int* pVisited) {
            TFormNode* section = pBranch;
            if (pSection) {
                const TClassId id = ClassIdOfLiteral(pSection);
                section = pAt == TSectionAt::Child ? FirstChildOfClass(pBranch, id, *pVisited)
                                                   : FirstOfClass(pBranch, id, *pVisited);
            }
            return section && pBox ? FirstOfClass(section, ClassIdOfLiteral(pBox), *pVisited) : section;
        },
        [&](const TTreeIndex& pIndex) {
            const int pre = pIndex.Number(pBranch);
            if (pre < 0) return pSection || pBox ? nullptr : pBranch;
            const int found = pIndex.Shape->Box(pre, pAt, pSection, pBox);
            return found < 0 ? nullptr : pIndex.Nodes[size_t(found)];
        });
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
