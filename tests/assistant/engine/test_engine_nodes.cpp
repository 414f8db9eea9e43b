/*
 * Checks the node tree under the assistant's engine: typed fields, deferred deletion, ids and
 * interfaces, the fold of the scale kind, and collections. Most tests hang their nodes under a
 * TCountingRoot held by a TRootHolder, so that a change in a node arrives at Changed, where it can
 * be counted or refused. Tests that need a calculation box build a TBoxTree beside the root, read
 * it with Update and write it back with UpdateField.
 */
#include "engine_fixture.h"

#include "../../calc/framework/box_fixture.h"
#include "base/comma_text.h"
#include "base/exception.h"
#include "calc/framework/amount_boxes.h"

namespace {

// A root that counts the cycles it would run and may veto.
class TCountingRoot : public TRootNode {
public:
    // The count is taken before the veto, so a change refused by Veto still adds one, while a
    // change arriving with Accept already false does not.
    void Changed(TSysNode*, TSysNode*, bool& Accept) override {
        if (Accept) ++Cycles;
        if (Veto) Accept = false;
    }
    int Cycles = 0;
    bool Veto = false;
    void SetReconstruction(bool v) { FReconstruction = v; }
};

// Ignores both arguments and returns its fixed answer, so the result of the parent's fold depends
// only on the start value and the order of the children.
class TSkalaNode : public TSubNode {
public:
    TSkalaNode(TSysNode* p, TPITSkalaRodzajPowiazan a) : TSubNode(p, QString(), QString()), Answer(a) {}
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane, TPITSkalaRodzajPowiazan) override { return Answer; }
    TPITSkalaRodzajPowiazan Answer;
};

// Ref is initialised from Root, so Root must stay declared first. Ref holds the reference that
// keeps the root alive; use the raw Root pointer only while the holder exists.
struct TRootHolder {
    TCountingRoot* Root = NewAsyNode<TCountingRoot>();
    TIntfPtr<IAsyNode> Ref{static_cast<IAsyNode*>(Root)};
};

} // namespace

TEST(AsyFields, BooleanFalseIsNoValue) {
    TRootHolder r;
    auto* b = NewAsyNode<TAsyBoolean>(r.Root, QString(), QStringLiteral("B"));
    b->SetValue(true);
    EXPECT_FALSE(b->GetEmpty());
    // Storing false equals clearing: the variant becomes invalid, though GetValue still reads
    // false. A field set to false can't be told from an empty one.
    b->SetValue(false);
    EXPECT_TRUE(b->GetEmpty());
    EXPECT_TRUE(b->GetIsNull());
    EXPECT_FALSE(b->GetValue());
    EXPECT_FALSE(b->Value().isValid());
}

TEST(AsyFields, VetoRestoresTheFieldAndClearRunsNoCycle) {
    TRootHolder r;
    auto* f = NewAsyNode<TAsyCurrency>(r.Root, QString(), QStringLiteral("K"));
    f->SetAsVariant(QVariant::fromValue(Currency::FromInt(5)));
    EXPECT_EQ(r.Root->Cycles, 1);
    r.Root->Veto = true;
    // The refused 7 leaves no trace: current and previous value both read 5, and the input text is
    // empty.
    f->SetAsVariant(QVariant::fromValue(Currency::FromInt(7)));
    EXPECT_EQ(f->GetAsVariant().value<Currency>().Raw, Currency::FromInt(5).Raw);
    EXPECT_EQ(f->PreviousValue().value<Currency>().Raw, Currency::FromInt(5).Raw);
    EXPECT_TRUE(f->GetInputValue().isEmpty());
    r.Root->Veto = false;
    // Read again here because the vetoed write passes the counter too; comparing with the earlier
    // 1 would mix the two.
    const int before = r.Root->Cycles;
    f->Clear();
    EXPECT_EQ(r.Root->Cycles, before);
    EXPECT_TRUE(f->GetEmpty());
}

TEST(AsyFields, SumatorRows) {
    TAsySumator s;
    // Comma text nested in comma text: each quoted item is one row of name, amount and flag. The
    // amount "abc" is accepted, but it makes the whole sum invalid instead of counting as 0.
    s.SetValue(QStringLiteral("\"A,10,-1\",\"B,abc,0\""));
    EXPECT_FALSE(s.Sum().isValid());
    s.SetValue(CommaTextJoin({CommaTextJoin({"A", "10", "-1"}), CommaTextJoin({"B", "20", "0"})}));
    ASSERT_TRUE(s.Sum().isValid());
    EXPECT_EQ(s.Sum().value<Currency>().Raw, Currency::FromInt(30).Raw);
    EXPECT_TRUE(s.HasNotCalculated());
    // The text reads back the same rows.
    TAsySumator t;
    t.SetValue(s.GetValue());
    EXPECT_EQ(t.GetValue(), s.GetValue());
    // Unlike a bad amount, a row with two parts or a flag that isn't a number is refused with an
    // exception.
    EXPECT_THROW(s.SetValue(QStringLiteral("\"A,10\"")), ERycoError);
    EXPECT_THROW(s.SetValue(QStringLiteral("\"A,10,tak\"")), ERycoError);
}

TEST(AsyFields, CurrencyReadFromTypedFormula) {
    TRootHolder r;
    TBoxTree tree;
    auto* box = tree->Add<TPFKwotowe>();
    box->SetAsText(QStringLiteral("1250"));
    // The box now carries a typed formula beside its text. The field must take the result, 1000 +
    // 250 = 1250, and not the formula.
    box->SetImputValue(QStringLiteral("1 000+250"));
    ASSERT_FALSE(box->GetEmpty());
    auto* f = NewAsyNode<TAsyCurrency>(r.Root, QString(), QStringLiteral("K"));
    f->Update(box, false);
    EXPECT_EQ(f->GetAsVariant().toString(), QStringLiteral("1250"));
    EXPECT_FALSE(f->GetIsNull());
    EXPECT_EQ(f->CalcFieldForTest(), box);
    EXPECT_EQ(f->CalcField(), nullptr);
}

TEST(AsyFields, EmptyFieldWritesNothingUnlessModified) {
    TRootHolder r;
    TBoxTree tree;
    auto* box = tree->Add<TPFKwotowe>();
    box->SetValue(Currency::FromInt(12));
    auto* f = NewAsyNode<TAsyCurrency>(r.Root, QString(), QStringLiteral("K"));
    f->SetInitialized(true);
    // An empty field leaves the box at 12 as long as the root doesn't name it as the modified
    // field. Without this rule, a field nobody touched would wipe the box.
    f->UpdateField(box, false, false);
    EXPECT_EQ(box->GetValue().Raw, Currency::FromInt(12).Raw);
    r.Root->SetModifiedField(f);
    f->UpdateField(box, false, false);
    EXPECT_TRUE(box->GetEmpty());
}

TEST(AsyNodes, DeletedNodeLivesWhileReferenced) {
    TRootHolder r;
    auto* f = NewAsyNode<uAstSystem::TAsyText>(r.Root, QString(), QStringLiteral("T"));
    const int count = r.Root->ChildCount();
    {
        TIntfPtr<IAsyNode> ref(static_cast<IAsyNode*>(f));
        // Delete is deferred: while ref lives, the node stays in the child list and still answers.
        // The count drops when the inner scope releases ref.
        ref->Delete();
        EXPECT_EQ(r.Root->ChildCount(), count);
        EXPECT_EQ(ref->GetJSONTag(), QStringLiteral("T"));
    }
    EXPECT_EQ(r.Root->ChildCount(), count - 1);
}

TEST(AsyNodes, IdsAndInterfaces) {
    TRootHolder r;
    auto* col = NewAsyNode<TTestCol>(r.Root);
    TIntfPtr<IAsyNode> item = col->AddNew();
    auto* t = static_cast<TTestItem*>(col->Item(0));
    EXPECT_LT(t->Kwota->Id(), t->Id()); // fields are made before their item takes its id
    EXPECT_TRUE(Supports<IAsyCurrency>(static_cast<IAsyField*>(t->Kwota)));
    EXPECT_TRUE(Supports<IAsyFloat>(static_cast<IAsyField*>(t->Kwota)));
    EXPECT_FALSE(Supports<IAsyBoolean>(static_cast<IAsyField*>(t->Kwota)));
    // An index out of range gives null from GetChild but an exception from GetItem.
    EXPECT_FALSE(item->GetChild(99));
    EXPECT_THROW(col->GetItem(5), ERycoError);
}

// An rp_Default answer leaves the kind carried so far. In the first case PIT37 passes through
// Default and PIT37 unchanged, then the first child, asked last, turns it into PIT36.
TEST(AsyNodes, SkalaFold) {
    struct TCase {
        TPITSkalaRodzajPowiazan Start;
        std::vector<TPITSkalaRodzajPowiazan> Children; // in child order
        TPITSkalaRodzajPowiazan Result;
    };
    const TCase cases[] = {
        {rp_PIT37, {rp_PIT36, rp_PIT37, rp_Default}, rp_PIT36}, // from the last: 0, 2, 1
        {rp_Default, {rp_Default, rp_PIT37}, rp_PIT37},         // from the last: 2, then 0
        {rp_Default, {rp_PIT37, rp_Default}, rp_PIT37},         // from the last: 0, then 2
        {rp_PIT37, {rp_Default, rp_Default}, rp_PIT37},
    };
    for (const TCase& c : cases) {
        TRootHolder r;
        auto* n = NewAsyNode<TSubNode>(r.Root, QString(), QString());
        for (TPITSkalaRodzajPowiazan a : c.Children)
            NewAsyNode<TSkalaNode>(n, a);
        EXPECT_EQ(n->RequiredSkalaType(kdPod, c.Start), c.Result);
    }
}

TEST(AsyCollections, ClearAndReconstruction) {
    TRootHolder r;
    auto* col = NewAsyNode<TTestCol>(r.Root);
    r.Root->SetReconstruction(true);
    // During reconstruction an item is added without running a cycle, which is why three items end
    // up with only two cycles.
    col->AddNew();
    EXPECT_EQ(r.Root->Cycles, 0);
    r.Root->SetReconstruction(false);
    col->AddNew();
    col->AddNew();
    EXPECT_EQ(r.Root->Cycles, 2);
    EXPECT_EQ(col->GetItemCount(), 3);
    col->Clear();
    EXPECT_EQ(col->GetItemCount(), 0);
    EXPECT_EQ(col->ChildCount(), 1); // only the message list
}

TEST(AsyCollections, VetoedAddLeavesNoItem) {
    TRootHolder r;
    auto* col = NewAsyNode<TTestCol>(r.Root);
    r.Root->Veto = true;
    // A refused add returns null and doesn't use up the person, so the same person can be added
    // once the veto is lifted.
    EXPECT_EQ(col->Add(kdMal), nullptr);
    EXPECT_EQ(col->GetItemCount(), 0);
    r.Root->Veto = false;
    EXPECT_NE(col->Add(kdMal), nullptr);
    EXPECT_EQ(col->Add(kdMal), nullptr); // one item per person
}
