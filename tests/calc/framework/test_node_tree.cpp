#include "engine_fixture.h"

#include "base/exception.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/node_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class TGroup : public TFormNode {
public:
    using TFormNode::TFormNode;
};

// A form that builds its boxes in InitializeChilds, as the form models do.
class TBuiltForm : public TFormularz {
public:
    using TFormularz::TFormularz;
    TTestBox* First = nullptr;
    TGroup* Group = nullptr;
    TTestBox* Inner = nullptr;

protected:
    void InitializeChilds() override {
        First = CreateObj<TTestBox>(this, QStringLiteral("1"));
        Group = CreateObj<TGroup>(this, QStringLiteral("Sekcja"));
        Inner = CreateObj<TTestBox>(Group, QStringLiteral("2"));
    }
};

class TAnnex : public TZalacznik {
public:
    using TZalacznik::TZalacznik;
};

} // namespace

namespace some_unit {
class TNamedNode : public TFormNode {
public:
    using TFormNode::TFormNode;
};
} // namespace some_unit

TEST(NodeTree, ConstructionBuildsChildrenInCreationOrderAndStartsEnabled) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"), false);
    EXPECT_TRUE(form->GetEnabled()); // AfterConstruction replaces the states
    ASSERT_EQ(form->ChildCount(), 2);
    EXPECT_EQ(form->GetChilds(0), form->First);
    EXPECT_EQ(form->Group->GetChilds(0), form->Inner);
    EXPECT_EQ(tree->ID(), 1);
    EXPECT_EQ(form->ID(), 2);
    EXPECT_EQ(form->First->ID(), 3);
    EXPECT_EQ(form->Inner->ID(), 5);
    EXPECT_EQ(form->Inner->GlobalSettings(), tree->GlobalSettings());
    EXPECT_FALSE(form->ObjGuid().isNull());
    EXPECT_NE(form->ObjGuid(), form->First->ObjGuid());
    EXPECT_EQ(form->ObjGuid(), form->ObjGuid());
    EXPECT_EQ(form->RefCount(), 1);
    EXPECT_EQ(form->GetDescription(QString(), 5), QStringLiteral("2"));
    EXPECT_EQ(form->Inner->ClassPath(), QStringLiteral("TTestSet.TBuiltForm.TGroup.TTestBox"));
}

TEST(NodeTree, ClassNameDropsNamespaces) {
    TTreeHolder tree;
    auto* node = TFormNode::CreateObj<some_unit::TNamedNode>(tree.Set);
    EXPECT_EQ(node->ClassName(), QStringLiteral("TNamedNode"));
}

TEST(NodeTree, ContextLookups) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
    auto* annex = TFormNode::CreateObj<TAnnex>(form, QStringLiteral("PIT/O"));
    auto* box = TFormNode::CreateObj<TTestBox>(annex, QStringLiteral("7"));
    auto* nested = TFormNode::CreateObj<TAnnex>(annex);

    EXPECT_EQ(box->GetContextForm(), annex);
    EXPECT_EQ(box->GetContextMainForm(), form);
    EXPECT_EQ(nested->GetContextClass<TAnnex>(), annex); // the node itself is excluded
    EXPECT_EQ(box->GetCustomZestawFormularzy(), tree.Set);
    EXPECT_TRUE(form->Inner->IsInContextOf(form));
    EXPECT_FALSE(form->IsInContextOf(form));
    EXPECT_TRUE(form->IsMyChild(form->Inner, true));
    EXPECT_FALSE(form->IsMyChild(form->Inner, false));
    EXPECT_TRUE(form->ZawieraObiekt(form));
    EXPECT_EQ(box->Root(), tree.Set);

    auto* root = TFormNode::CreateObj<TGroup>(nullptr);
    auto* loose = TFormNode::CreateObj<TTestBox>(root);
    EXPECT_NE(root->GlobalSettings(), tree->GlobalSettings());
    try {
        loose->GetContextMainForm();
        FAIL() << "no main form expected";
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nie odnaleziono głównego formularza, prawdopodobnie nie określono "
                                 "FNodeKind dla formularza"));
    }
    root->Free();
}

// Invalidating a branch again after some of it was calculated, or after a node joined it, marks the whole
// branch once more (the walk skips only branches untouched since they were marked).
TEST(NodeTree, InvalidatingABranchAgainMarksWhatWasCalculatedOrAddedSince) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
    std::function<bool(TFormNode*)> allPending = [&](TFormNode* n) {
        if (!n->GetToCalculate() || !n->GetToCheckErrors()) return false;
        for (int i = 0; i < n->ChildCount(); ++i)
            if (!allPending(n->GetChilds(i))) return false;
        return true;
    };
    tree->InvalidateBranch();
    ASSERT_TRUE(allPending(tree.Set));
    form->Inner->Calculate(false);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_FALSE(form->Inner->GetToCalculate());
    tree->InvalidateBranch();
    EXPECT_TRUE(allPending(tree.Set));

    tree->GlobalSettings()->PerformCalculations();
    tree->InvalidateBranch();
    auto* late = TFormNode::CreateObj<TTestBox>(form->Group, QStringLiteral("3"));
    late->Calculate(false);
    tree->InvalidateBranch();
    EXPECT_TRUE(allPending(tree.Set));
}

// Look-ups by class answer alike whether they walk the branch (a new shape) or use the index of the tree
// (a shape asked often): the first node of the class in depth-first order, and the topmost ones.
TEST(NodeTree, LookupsByClassAnswerAlikeWalkedAndIndexed) {
    TTreeHolder tree;
    std::vector<TFormNode*> branches{tree.Set};
    for (int i = 0; i < 40; ++i) {
        auto* group = TFormNode::CreateObj<TGroup>(tree.Set);
        branches.push_back(group);
        if (i % 3) TFormNode::CreateObj<TTestBox>(group);
        auto* inner = TFormNode::CreateObj<TGroup>(group);
        TFormNode::CreateObj<TGroup>(inner); // inside another of its class: not topmost
        branches.push_back(inner);
        branches.push_back(TFormNode::CreateObj<TTestBox>(inner));
    }
    const QString box = QStringLiteral("TTestBox"), group = QStringLiteral("TGroup");
    std::vector<TFormNode*> first;
    std::vector<QList<TFormNode*>> topmost;
    for (TFormNode* b : branches) {
        first.push_back(FirstDescendantOfClass(b, box));
        topmost.push_back(TopmostDescendantsOfClass(b, group));
    }
    EXPECT_EQ(first[0], branches[3]); // the first group has no box of its own: its inner group's box
    EXPECT_EQ(topmost[0].size(), 40);
    EXPECT_EQ(topmost[1].size(), 1);
    for (int round = 0; round < 100; ++round) // enough walking in one shape to index the tree
        for (size_t i = 0; i < branches.size(); ++i) {
            ASSERT_EQ(FirstDescendantOfClass(branches[i], box), first[i]) << round << ' ' << i;
            ASSERT_EQ(TopmostDescendantsOfClass(branches[i], group), topmost[i]) << round << ' ' << i;
            // By number, the literal's number being the name's.
            ASSERT_EQ(FirstDescendantOfClass(branches[i], ClassIdOfLiteral("TTestBox")), first[i]) << i;
            ASSERT_EQ(TopmostDescendantsOfClass(branches[i], ClassIdOfLiteral("TGroup")), topmost[i]) << i;
        }
}

TEST(NodeTree, ALiteralHasTheNumberOfItsName) {
    // Two texts of one name at two addresses, and a name no class has.
    static const char a[] = "TTestBox", b[] = "TTestBox", none[] = "TNoSuchClassAnywhere";
    EXPECT_EQ(ClassIdOfLiteral(a), ClassIdOfName(QStringLiteral("TTestBox")));
    EXPECT_EQ(ClassIdOfLiteral(b), ClassIdOfLiteral(a));
    EXPECT_EQ(ClassIdOfLiteral(a), ClassIdOfLiteral(a));
    EXPECT_EQ(ClassIdOfLiteral(none), ClassIdOfName(QStringLiteral("TNoSuchClassAnywhere")));
    EXPECT_NE(ClassIdOfLiteral(none), ClassIdOfLiteral(a));
}

namespace other {
// A class of the same name in another namespace: looked up by class name, it is the same class.
class TTestBox : public TFormNode {
public:
    using TFormNode::TFormNode;
};
} // namespace other

// The index of a form's shape answers as a walk by class name does after every add and removal: a node added
// at the end of a branch, a form freed from the middle, a node of a same-named class of another namespace, a
// form freed and made again; the other forms keep their indexes meanwhile.
TEST(NodeTree, LookupsByClassFollowTheTreeAsItChanges) {
    TTreeHolder tree;
    std::function<TFormNode*(TFormNode*, const QString&)> first = [&](TFormNode* n, const QString& c) {
        for (int i = 0; i < n->ChildCount(); ++i) {
            TFormNode* k = n->GetChilds(i);
            if (k->ClassName() == c) return k;
            if (TFormNode* d = first(k, c)) return d;
        }
        return static_cast<TFormNode*>(nullptr);
    };
    std::function<void(TFormNode*, const QString&, QList<TFormNode*>&)> topmost =
        [&](TFormNode* n, const QString& c, QList<TFormNode*>& out) {
            for (int i = 0; i < n->ChildCount(); ++i) {
                TFormNode* k = n->GetChilds(i);
                if (k->ClassName() == c)
                    out.append(k);
                else
                    topmost(k, c, out);
            }
        };
    std::vector<TFormNode*> groups;
    for (int i = 0; i < 30; ++i) {
        auto* group = TFormNode::CreateObj<TGroup>(tree.Set);
        groups.push_back(group);
        auto* inner = TFormNode::CreateObj<TGroup>(group);
        groups.push_back(inner);
        if (i % 4 == 0) TFormNode::CreateObj<TTestBox>(inner);
    }
    const QString box = QStringLiteral("TTestBox"), group = QStringLiteral("TGroup"),
                  none = QStringLiteral("TNoSuchClass");
    auto agree = [&](const char* pStep) {
        // Enough rounds in one shape that the later ones are answered by the index.
        for (int round = 0; round < 60; ++round)
            for (TFormNode* b : groups) {
                ASSERT_EQ(FirstDescendantOfClass(b, box), first(b, box)) << pStep << ' ' << round;
                QList<TFormNode*> expected;
                topmost(b, group, expected);
                ASSERT_EQ(TopmostDescendantsOfClass(b, group), expected) << pStep << ' ' << round;
                ASSERT_EQ(FirstDescendantOfClass(b, none), nullptr) << pStep;
            }
    };
    agree("built");
    ASSERT_EQ(FirstDescendantOfClass(groups[2], box), nullptr);
    auto* added = TFormNode::CreateObj<TTestBox>(groups[3]);
    agree("added");
    EXPECT_EQ(FirstDescendantOfClass(groups[2], box), added);
    auto* same = TFormNode::CreateObj<other::TTestBox>(groups[5]);
    agree("same name");
    EXPECT_EQ(FirstDescendantOfClass(groups[4], box), same);
    // A branch freed from the middle takes its boxes with it.
    TFormNode* freed = groups[8];
    groups.erase(groups.begin() + 8, groups.begin() + 10);
    freed->Free();
    agree("freed");
    added->Free();
    agree("box freed");
    EXPECT_EQ(FirstDescendantOfClass(groups[2], box), nullptr);
    // A form freed and another made in its place (most likely at its address): nothing of the old one
    // answers.
    for (int i = 0; i < 3; ++i) {
        TFormNode* gone = groups[0];
        groups.erase(groups.begin(), groups.begin() + 2);
        gone->Free();
        auto* made = TFormNode::CreateObj<TGroup>(tree.Set);
        auto* madeBox = TFormNode::CreateObj<TTestBox>(made);
        groups.push_back(made);
        agree("form made again");
        EXPECT_EQ(FirstDescendantOfClass(made, box), madeBox);
        EXPECT_TRUE(TopmostDescendantsOfClass(made, group).isEmpty());
    }
}

// A box by the classes of its section and its own answers as the walk does on every form of one kind, though
// the forms differ in shape (more than a few shapes of one kind), on a branch inside a form, and after a form
// changed shape.
TEST(NodeTree, SectionBoxesAnswerAsAWalkOnFormsOfOneKindOfManyShapes) {
    TTreeHolder tree;
    const TClassId box = ClassIdOfLiteral("TTestBox"), group = ClassIdOfLiteral("TGroup");
    std::function<TFormNode*(TFormNode*, TClassId, bool)> first = [&](TFormNode* n, TClassId c, bool deep) {
        for (int i = 0; i < n->ChildCount(); ++i) {
            TFormNode* k = n->GetChilds(i);
            if (ClassIdOf(*k) == c) return k;
            if (TFormNode* d = deep ? first(k, c, true) : nullptr) return d;
        }
        return static_cast<TFormNode*>(nullptr);
    };
    std::vector<TFormNode*> forms, branches;
    for (int i = 0; i < 12; ++i) {
        auto* form = TFormNode::CreateObj<TGroup>(tree.Set);
        forms.push_back(form);
        branches.push_back(form);
        for (int k = 0; k < i % 6; ++k) // six shapes: a box before the sections, or a section in a box
            TFormNode::CreateObj<TGroup>(k % 2 ? static_cast<TFormNode*>(TFormNode::CreateObj<TTestBox>(form))
                                               : form);
        auto* section = TFormNode::CreateObj<TGroup>(form);
        branches.push_back(section);
        if (i % 3) TFormNode::CreateObj<TTestBox>(TFormNode::CreateObj<TGroup>(section));
        TFormNode::CreateObj<TTestBox>(section);
    }
    auto agree = [&](const char* pStep) {
        for (int round = 0; round < 3; ++round)
            for (TFormNode* b : branches)
                for (TSectionAt at : {TSectionAt::Descendant, TSectionAt::Child}) {
                    TFormNode* section = first(b, group, at == TSectionAt::Descendant);
                    ASSERT_EQ(SectionBoxOfClass(b, at, "TGroup", "TTestBox"),
                              section ? first(section, box, true) : nullptr)
                        << pStep;
                    ASSERT_EQ(SectionBoxOfClass(b, at, "TGroup", nullptr), section) << pStep;
                    ASSERT_EQ(SectionBoxOfClass(b, at, nullptr, "TTestBox"), first(b, box, true)) << pStep;
                    ASSERT_EQ(SectionBoxOfClass(b, at, nullptr, nullptr), b) << pStep;
                    ASSERT_EQ(SectionBoxOfClass(b, at, "TNoSuchClass", "TTestBox"), nullptr) << pStep;
                }
    };
    agree("built");
    TFormNode::CreateObj<TTestBox>(TFormNode::CreateObj<TGroup>(forms[6]->GetChilds(0)));
    agree("a box added");
    TFormNode* gone = forms[7]->GetChilds(0);
    branches.erase(std::remove(branches.begin(), branches.end(), gone), branches.end());
    gone->Free();
    agree("a group freed");
}

TEST(NodeTree, DisabledNodeReadsEmpty) {
    TTreeHolder tree;
    auto* box = tree->Box(QStringLiteral("1"));
    box->Set(10);
    EXPECT_FALSE(box->GetEmpty());
    box->SetEnabled(false);
    EXPECT_TRUE(box->GetEmpty());
    EXPECT_TRUE(box->GetAsVariant().isNull());
}

TEST(NodeTree, SetAsTextChangesOnlyNodesOfTheBranch) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
    auto* outside = tree->Box(QStringLiteral("9"));
    form->Group->SetAsText(
        QStringLiteral("%1=42\r\n%2=77\r\nxx=1\r\n=5").arg(form->Inner->ID()).arg(outside->ID()));
    EXPECT_EQ(form->Inner->Zl(), 42);
    EXPECT_TRUE(outside->GetEmpty());
}

TEST(NodeTree, SetAsTextReadsLinesOfEveryEnding) {
    for (const char* end : {"\r\n", "\n", "\r", "\n\r"}) {
        TTreeHolder tree;
        auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
        form->SetAsText(QStringLiteral("%1=5%3 %2 =7%3")
                            .arg(form->First->ID())
                            .arg(form->Inner->ID())
                            .arg(QLatin1String(end)));
        EXPECT_EQ(form->First->Zl(), 5) << end;
        EXPECT_EQ(form->Inner->Zl(), 7) << end;
    }
}

TEST(NodeTree, ChangeSetIsTakenAndFreed) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("1"));
    tree->GlobalSettings()->PerformCalculations();
    a->Set(1);
    std::vector<TFormNode*> taken;
    while (TFormNode* n = tree->GetNextModifedObject())
        taken.push_back(n);
    EXPECT_NE(std::find(taken.begin(), taken.end(), a), taken.end());
    EXPECT_EQ(tree->GetNextModifedObject(), nullptr);
    EXPECT_THROW(a->AppUpdatedObject(a), ERycoError);
}

namespace {
std::vector<TFormNode*> TakeAll(TFormNode* pCollector) {
    std::vector<TFormNode*> taken;
    while (TFormNode* n = pCollector->GetNextModifedObject())
        taken.push_back(n);
    return taken;
}
bool Holds(const std::vector<TFormNode*>& pNodes, const TFormNode* pNode) {
    return std::find(pNodes.begin(), pNodes.end(), pNode) != pNodes.end();
}
} // namespace

// A box already registered skips the sets on later writes; each case is one where a set it went through
// let it (or its form) go meanwhile, so the next registration must put it back.
TEST(NodeTree, ARegisteredBoxIsRegisteredAgainOnceASetItWentThroughLetItGo) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
    TGlobalSettings* s = tree->GlobalSettings();
    TakeAll(tree.Set);
    TakeAll(form);

    // Taken by the set (the form) and by the form (the box), then written again.
    form->Inner->Set(1);
    EXPECT_TRUE(Holds(TakeAll(tree.Set), form));
    form->Inner->Set(2);
    EXPECT_TRUE(Holds(TakeAll(tree.Set), form));
    EXPECT_TRUE(Holds(TakeAll(form), form->Inner));
    form->Inner->Set(3);
    EXPECT_TRUE(Holds(TakeAll(form), form->Inner));
    EXPECT_TRUE(Holds(TakeAll(tree.Set), form));
    // The form went through its own registration for one box; taken by the set, another box puts it back.
    form->Inner->Set(31);
    EXPECT_TRUE(Holds(TakeAll(tree.Set), form));
    form->First->Set(31);
    EXPECT_TRUE(Holds(TakeAll(tree.Set), form));
    const std::vector<TFormNode*> both = TakeAll(form);
    EXPECT_TRUE(Holds(both, form->Inner) && Holds(both, form->First));

    // The form leaves the set's list while its box is still registered.
    form->Inner->Set(4);
    tree->UnregisterModifiedObject(form);
    EXPECT_FALSE(s->UpdatedObjectSet().Contains(form));
    form->Inner->SetIsResultField(!form->Inner->GetIsResultField()); // registers the box again
    EXPECT_TRUE(s->UpdatedObjectSet().Contains(form));
    EXPECT_TRUE(Holds(TakeAll(tree.Set), form));

    // The check pass takes the form out of the settings' list before the box below it registers again.
    bool formBack = false;
    form->Inner->Check = [&](TTestBox*) {
        if (s->UpdatedObjectSet().Contains(form) || !s->UpdatedObjectSet().Contains(form->First)) return;
        form->First->AddErr(TestMsg(QStringLiteral("sprawdzone")));
        formBack = s->UpdatedObjectSet().Contains(form);
    };
    form->Inner->Set(6);
    form->First->Set(6);
    s->PerformCalculations();
    EXPECT_TRUE(formBack);
    form->Inner->Check = nullptr;
    TakeAll(tree.Set);
    TakeAll(form);

    // A system node is collected by no form; once it is an ordinary box again its form collects it.
    form->Inner->SetSysObject(true);
    form->Inner->Set(7);
    EXPECT_FALSE(Holds(TakeAll(form), form->Inner));
    form->Inner->Set(8);
    form->Inner->SetSysObject(false);
    form->Inner->SetIsResultField(!form->Inner->GetIsResultField());
    EXPECT_TRUE(Holds(TakeAll(form), form->Inner));

    // A box freed while registered leaves every list.
    form->First->Set(10);
    form->First->Free();
    EXPECT_FALSE(s->UpdatedObjectSet().Contains(form->First));
    EXPECT_FALSE(Holds(TakeAll(form), form->First));
}

// Stores skip the initialisation test while no node of the tree is initialising.
TEST(NodeTree, AWriteDuringTheFormsInitialisationIsAnInitialValue) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
    form->Inner->Set(1);
    EXPECT_FALSE(form->Inner->GetIsInitialValue());
    form->SetInitializing(true);
    form->SetInitializing(true);
    form->Inner->Set(2);
    EXPECT_TRUE(form->Inner->GetIsInitialValue());
    form->SetInitializing(false);
    form->Inner->SetIsInitialValue(false);
    form->Inner->Set(3);
    EXPECT_FALSE(form->Inner->GetIsInitialValue());
    tree->SetInitializing(true);
    form->First->Set(4);
    EXPECT_TRUE(form->First->GetIsInitialValue());
    tree->SetInitializing(false);
}

TEST(NodeTree, FreeingANodeUnlinksIt) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    auto* b = tree->Box(QStringLiteral("B"));
    auto* c = tree->Box(QStringLiteral("C"));
    b->Rule = [a](TTestBox* self) { self->Set(a->Zl() + 1); };
    // A rule finds what it reads in the tree: a node freed is no longer there.
    c->Rule = [hb = b->WeakHandle()](TTestBox* self) {
        auto* read = hb.As<TTestBox>();
        self->Set(read ? read->Zl() + 1 : 0);
    };
    a->Set(1);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(c->Zl(), 3);
    ASSERT_TRUE(a->ParamForCalcClients().Contains(b));

    b->Free();
    EXPECT_FALSE(a->ParamForCalcClients().Contains(b));
    EXPECT_FALSE(c->ParamForCalcProviders().Contains(b));
    EXPECT_EQ(tree->ChildCount(), 2);
    EXPECT_FALSE(tree->GlobalSettings()->UpdatedObjectSet().Contains(b));
    // What read the freed node is calculated again, without it.
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(c->Zl(), 0);
    a->Set(5);
    tree->GlobalSettings()->PerformCalculations(); // no dangling link is followed
    EXPECT_EQ(a->Zl(), 5);
}

TEST(NodeTree, AWeakHandleReadsNullOnceTheNodeIsFreed) {
    TTreeHolder tree;
    auto* form = TFormNode::CreateObj<TBuiltForm>(tree.Set, QStringLiteral("PIT"));
    TFormNodeHandle unused;
    EXPECT_EQ(unused.Get(), nullptr);
    TFormNodeHandle formHandle = form->WeakHandle();
    TFormNodeHandle inner = form->Inner->WeakHandle();
    TFormNodeHandle again = form->Inner->WeakHandle();
    EXPECT_EQ(inner.As<TTestBox>(), form->Inner);
    form->Group->Free(); // a branch freed on its own
    EXPECT_EQ(inner.Get(), nullptr);
    EXPECT_EQ(again.Get(), nullptr);
    EXPECT_EQ(formHandle.Get(), form);
    EXPECT_EQ(form->ChildCount(), 1);
    form->Free();
    EXPECT_FALSE(formHandle.Alive());
}

TEST(NodeTree, ChildrenJoinTheirParentOnceInCreationOrder) {
    TTreeHolder tree;
    auto* group = TFormNode::CreateObj<TGroup>(tree.Set);
    std::vector<TFormNode*> made;
    for (int i = 0; i < 50; ++i)
        made.push_back(TFormNode::CreateObj<TGroup>(group));
    EXPECT_EQ(group->AddChild(made[3]), made[3]); // already a child: not added again
    ASSERT_EQ(group->ChildCount(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(group->GetChilds(i), made[size_t(i)]);
    made[10]->Free();
    EXPECT_EQ(group->ChildCount(), 49);
    EXPECT_EQ(group->GetChilds(10), made[11]);
}

// Data derived from a form's shape lasts until that form's shape changes, whether the form changed before it
// was first asked about or not; the root's data lasts until any change.
TEST(NodeTree, BranchDataLastsWhileItsFormKeepsItsShape) {
    TTreeHolder tree;
    TGlobalSettings* s = tree->GlobalSettings();
    static const int kind = 0;
    auto* a = TFormNode::CreateObj<TGroup>(tree.Set);
    auto* b = TFormNode::CreateObj<TGroup>(tree.Set);
    auto* inA = TFormNode::CreateObj<TGroup>(a);
    auto kept = [&](TFormNode* pNode) { return s->BranchData(&kind, pNode).Uses == 1; };
    auto fill = [&](TFormNode* pNode) { s->BranchData(&kind, pNode).Uses = 1; };
    fill(inA);
    fill(tree.Set);
    EXPECT_TRUE(kept(inA));
    EXPECT_TRUE(kept(tree.Set));
    TFormNode::CreateObj<TTestBox>(b); // b is first asked about only after its change
    EXPECT_TRUE(kept(inA));
    EXPECT_FALSE(kept(tree.Set));
    EXPECT_FALSE(kept(b));
    fill(b);
    fill(a);
    TFormNode::CreateObj<TTestBox>(inA);
    EXPECT_FALSE(kept(inA));
    EXPECT_FALSE(kept(a));
    EXPECT_TRUE(kept(b));
    TFormNode::CreateObj<TTestBox>(b);
    EXPECT_FALSE(kept(b));
    // A form freed and one made in its place (most likely at its address) starts empty.
    fill(b);
    b->Free();
    auto* made = TFormNode::CreateObj<TGroup>(tree.Set);
    EXPECT_FALSE(kept(made));
}

// The list's order and membership match a plain vector through long runs of adds and removals: lists that
// stay within their inline room, lists that cross it and the size where the set starts, and long lists
// (collisions and removals in the middle of probe runs included); appends of absent nodes mixed in.
TEST(NodeList, OrderAndMembershipFollowAPlainVector) {
    for (uintptr_t poolSize : {2, 3, 13, 14, 40, 300}) {
        SCOPED_TRACE(poolSize);
        std::vector<TFormNode*> pool;
        for (uintptr_t i = 1; i <= poolSize; ++i)
            pool.push_back(reinterpret_cast<TFormNode*>(i * 64)); // only compared, never read
        if (poolSize == 3) pool.front() = nullptr; // a null entry has no room inline, yet is kept in order
        TNodeList list;
        std::vector<TFormNode*> model;
        uint32_t seed = 12345;
        auto next = [&seed, poolSize] {
            return seed = seed * 1103515245u + 12345u, (seed >> 8) % uint32_t(poolSize);
        };
        for (int step = 0; step < 20000; ++step) {
            TFormNode* n = pool[next()];
            const bool present = std::find(model.begin(), model.end(), n) != model.end();
            switch (step % 6) {
            case 0:
            case 1:
            case 2:
                ASSERT_EQ(list.AddOnce(n), !present);
                if (!present) model.push_back(n);
                break;
            case 3:
                ASSERT_EQ(list.Remove(n), present);
                model.erase(std::remove(model.begin(), model.end(), n), model.end());
                break;
            case 4:
                if (!present) {
                    list.Append(n);
                    model.push_back(n);
                }
                break;
            default:
                ASSERT_EQ(list.TakeFirst(), model.empty() ? nullptr : model.front());
                if (!model.empty()) model.erase(model.begin());
            }
            ASSERT_EQ(list.Contains(n), std::find(model.begin(), model.end(), n) != model.end());
            ASSERT_EQ(list.Count(), int(model.size()));
            ASSERT_EQ(list.Last(), model.empty() ? nullptr : model.back());
        }
        ASSERT_EQ(list.ToVector(), model);
        for (TFormNode* n : pool) {
            const auto it = std::find(model.begin(), model.end(), n);
            ASSERT_EQ(list.IndexOf(n), it == model.end() ? -1 : int(it - model.begin()));
        }
        TNodeList moved = std::move(list);
        EXPECT_EQ(moved.ToVector(), model);
        EXPECT_TRUE(list.IsEmpty());
        moved.Clear();
        EXPECT_TRUE(moved.IsEmpty());
        EXPECT_FALSE(moved.Contains(pool[0]));
    }
}
