#include "engine_fixture.h"

#include "base/exception.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A: input; B = 2A; C = B + 1; D = E + 1 (unrelated to A).
struct TChainTree {
    TTreeHolder tree;
    TTestBox* A = tree->Box(QStringLiteral("A"));
    TTestBox* B = tree->Box(QStringLiteral("B"));
    TTestBox* C = tree->Box(QStringLiteral("C"));
    TTestBox* E = tree->Box(QStringLiteral("E"));
    TTestBox* D = tree->Box(QStringLiteral("D"));
    TGlobalSettings* S = tree->GlobalSettings();

    TChainTree() {
        B->Rule = [this](TTestBox* self) { self->Set(A->Zl() * 2); };
        C->Rule = [this](TTestBox* self) { self->Set(B->Zl() + 1); };
        D->Rule = [this](TTestBox* self) { self->Set(E->Zl() + 1); };
        A->Set(5);
        E->Set(1);
        S->PerformCalculations();
    }
    void ResetRuns() {
        for (TTestBox* b : {A, B, C, D, E})
            b->CalcRuns = 0;
    }
};

} // namespace

TEST(CalcEngine, RecalculatesLazilyAlongLearnedDependencies) {
    TChainTree t;
    EXPECT_EQ(t.B->Zl(), 10);
    EXPECT_EQ(t.C->Zl(), 11);
    EXPECT_EQ(t.D->Zl(), 2);
    EXPECT_TRUE(t.A->ParamForCalcClients().Contains(t.B));
    EXPECT_TRUE(t.B->ParamForCalcProviders().Contains(t.A));

    t.A->Set(6); // releases the short lock of E, which is recalculated
    t.S->PerformCalculations();
    t.ResetRuns();
    t.A->Set(7);
    // Writing marks its readers (and theirs), nothing else.
    EXPECT_TRUE(t.B->GetToCalculate());
    EXPECT_TRUE(t.C->GetToCalculate());
    EXPECT_TRUE(t.B->GetToCheckErrors());
    EXPECT_FALSE(t.D->GetToCalculate());
    EXPECT_FALSE(t.E->GetToCalculate());

    // Reading a pending box calculates it (and what it reads) first.
    EXPECT_EQ(t.C->Zl(), 15);
    EXPECT_EQ(t.B->CalcRuns, 1);
    EXPECT_EQ(t.C->CalcRuns, 1);
    t.S->PerformCalculations();
    EXPECT_EQ(t.D->CalcRuns, 0);
    EXPECT_EQ(t.B->CalcRuns, 1);
}

TEST(CalcEngine, PerformCalculationsRunsCalculationThenCheckPass) {
    TChainTree t;
    bool checkSawPendingCalculation = false;
    t.C->Check = [&](TTestBox* self) {
        for (TTestBox* b : {t.A, t.B, t.C, t.D})
            if (b->GetToCalculate()) checkSawPendingCalculation = true;
        EXPECT_FALSE(self->GlobalSettings()->Calculation());
        if (t.B->Zl() > 10) self->AddErr(errMid, TestMsg(QStringLiteral("Za dużo")));
    };
    t.A->Set(7);
    t.S->PerformCalculations();
    EXPECT_FALSE(checkSawPendingCalculation);
    EXPECT_TRUE(t.S->Calculation());
    ASSERT_EQ(t.C->ErrorCount(), 1);
    EXPECT_EQ(t.C->GetErrors()->GetError(0)->GetText(), QStringLiteral("Za dużo"));
    EXPECT_EQ(t.C->GetErrors()->GetError(0)->GetWeight(), errMid);
    EXPECT_TRUE(t.S->UpdatedObjectSet().IsEmpty());
    for (TTestBox* b : {t.A, t.B, t.C, t.D, t.E}) {
        EXPECT_TRUE(b->GetCalculated());
        EXPECT_TRUE(b->GetChecked());
    }
    // The check reads B, so a change of A rebuilds the message.
    t.A->Set(1);
    EXPECT_TRUE(t.C->GetToCheckErrors());
    t.S->PerformCalculations();
    EXPECT_EQ(t.C->ErrorCount(), 0);

    // Nothing changed: nothing runs, the switch stays on.
    t.ResetRuns();
    t.S->PerformCalculations();
    EXPECT_TRUE(t.S->Calculation());
    EXPECT_EQ(t.B->CalcRuns + t.C->CalcRuns + t.D->CalcRuns, 0);
}

TEST(CalcEngine, ShortLockKeepsTypedValueUntilAnotherEdit) {
    TChainTree t;
    t.B->Set(100); // the user types into a computed box
    EXPECT_TRUE(t.B->ShortLock());
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->Zl(), 100);
    EXPECT_TRUE(t.B->ToRecalculate());
    EXPECT_EQ(t.C->Zl(), 101);
    ASSERT_EQ(t.B->ErrorCount(), 1);
    EXPECT_EQ(t.B->GetErrors()->GetError(0)->GetText(),
              QStringLiteral("W poz. ") + t.B->NumerPola() +
                  QStringLiteral(" wartość jest niezgodna z obliczoną."));
    EXPECT_TRUE(t.B->HasValueNotEqualError());
    EXPECT_EQ(t.B->GetLastUpdateBy(), lubCalculations);

    t.E->Set(3); // another edit releases the short lock
    EXPECT_FALSE(t.B->ShortLock());
    EXPECT_EQ(t.S->ShortLockFieldCount(), 1);
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->Zl(), 10);
    EXPECT_FALSE(t.B->ToRecalculate());
    EXPECT_EQ(t.B->ErrorCount(), 0);
}

namespace {
class TSynchroBox : public TTestBox {
public:
    using TTestBox::TTestBox;
    QString SynchroTypes() override { return QStringLiteral("{11111111-2222-3333-4444-555555555555}"); }
};
} // namespace

// A box typed while its partner follows it, the partner's rule (run by the partner's read there) writing the
// typed box: the typed box keeps its short lock and its value, the partner takes neither.
TEST(CalcEngine, ARuleWritingTheTypedBoxWhileItsPartnerFollowsLeavesTheEditItsShortLock) {
    TTreeHolder tree;
    auto* a = TFormNode::CreateObj<TSynchroBox>(tree.Set, QStringLiteral("A"));
    auto* b = TFormNode::CreateObj<TSynchroBox>(tree.Set, QStringLiteral("B"));
    b->Rule = [a](TTestBox*) { a->Set(5); };
    a->SetSynchronization(true);
    b->SetSynchronization(true);
    TGlobalSettings* s = tree->GlobalSettings();
    s->PerformCalculations();
    ASSERT_EQ(a->Zl(), 5);
    a->Set(7);
    EXPECT_EQ(b->Zl(), 7);
    EXPECT_TRUE(a->ShortLock());
    EXPECT_FALSE(b->ShortLock());
    s->PerformCalculations();
    EXPECT_EQ(a->Zl(), 7);
    EXPECT_TRUE(a->ToRecalculate());
}

// A box its rule keeps apart while a number typed over the rule's holds, typed meanwhile: once the number is
// the rule's again the box is switched back in and its partner takes the typed value after the calculation,
// as an edit's. Typed before its first calculation (a new form), the box gives its partner nothing.
TEST(CalcEngine, ABoxSwitchedBackInHoldingATypedValueGivesItToItsPartnerOnceTheCalculationEnds) {
    for (const bool apart : {true, false}) {
        SCOPED_TRACE(apart ? "typed while apart" : "typed before the first calculation");
        TTreeHolder tree;
        auto* numer = TFormNode::CreateObj<TTestBox>(tree.Set, QStringLiteral("N"));
        auto* a = TFormNode::CreateObj<TSynchroBox>(tree.Set, QStringLiteral("A"));
        auto* b = TFormNode::CreateObj<TSynchroBox>(tree.Set, QStringLiteral("B"));
        numer->Rule = [](TTestBox* self) { self->Set(1); };
        a->Rule = [numer](TTestBox* self) { self->SetSynchronization(numer->Zl() == 1); };
        b->SetSynchronization(true);
        TGlobalSettings* s = tree->GlobalSettings();
        if (!apart) a->Set(7);
        s->PerformCalculations();
        if (apart) {
            ASSERT_TRUE(a->Synchronization());
            numer->Set(2);
            s->PerformCalculations();
            ASSERT_FALSE(a->Synchronization());
            a->Set(7);
            s->PerformCalculations();
            ASSERT_EQ(numer->Zl(), 1);
        }
        ASSERT_TRUE(a->Synchronization());
        EXPECT_EQ(a->Zl(), 7);
        EXPECT_EQ(b->Zl(), apart ? 7 : 0);
        if (apart) EXPECT_TRUE(a->GetSynchronized());
    }
}

// A short-locked box the calculation empties: already empty, it is the calculation's, as one the calculation
// writes an amount to; holding a typed amount, it stays the user's.
TEST(CalcEngine, AShortLockedBoxEmptiedByTheCalculationIsTheCalculationsWhenNothingIsHeld) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "an amount typed" : "emptied");
        TChainTree t;
        t.B->Rule = [](TTestBox* self) { self->SetEmpty(true); };
        if (typed)
            t.B->Set(100);
        else
            t.B->SetEmpty(true);
        ASSERT_TRUE(t.B->ShortLock());
        t.S->PerformCalculations();
        EXPECT_EQ(t.B->GetEmpty(), !typed);
        EXPECT_EQ(t.B->GetLastUpdateBy(), typed ? lubExternal : lubCalculations);
    }
}

TEST(CalcEngine, UserLockKeepsValueAndReportsDisagreement) {
    TChainTree t;
    t.B->SetCalcLockByUser(true);
    t.B->Set(50);
    t.E->Set(2); // release the short lock of B
    t.A->Set(9);
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->Zl(), 50);
    EXPECT_TRUE(t.B->ToRecalculate());
    EXPECT_TRUE(t.B->GetIsResultField());
    EXPECT_EQ(t.B->GetLastUpdateBy(), lubCalculations);
    EXPECT_TRUE(t.B->HasValueNotEqualError());

    // Disabled message, custom message returning nothing: no message.
    t.B->SetValueNotEqualMessageEnabled(false);
    t.A->Set(10);
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->ErrorCount(), 0);
    t.B->SetValueNotEqualMessageEnabled(true);
    t.B->SetCustomValueNotEqualMessage([](TPoleFormularza*) { return nullptr; });
    t.A->Set(11);
    t.S->PerformCalculations();
    EXPECT_TRUE(t.B->ToRecalculate());
    EXPECT_EQ(t.B->ErrorCount(), 0);

    t.B->SetCalcLockByUser(false);
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->Zl(), 22);
}

TEST(CalcEngine, AutoClearShortLockKeepsOneOrAccumulates) {
    TChainTree t;
    t.A->Set(1);
    t.E->Set(2);
    EXPECT_EQ(t.S->ShortLockFieldCount(), 1);
    EXPECT_EQ(t.S->GetShortLockField(), t.E);
    EXPECT_FALSE(t.A->ShortLock());
    EXPECT_TRUE(t.A->GetToCalculate()); // released boxes are recalculated

    t.S->SetAutoClearShortLock(false);
    t.A->Set(3);
    EXPECT_EQ(t.S->ShortLockFieldCount(), 2);
    t.S->SetShortLockField(nullptr);
    EXPECT_EQ(t.S->ShortLockFieldCount(), 2);
    t.S->SetAutoClearShortLock(true);
    t.S->SetShortLockField(nullptr);
    EXPECT_EQ(t.S->ShortLockFieldCount(), 0);
    EXPECT_FALSE(t.E->ShortLock());
}

// The settings count the nodes marked to be calculated, and a pass stops sweeping when none is: the count
// matches a walk of the tree through construction, passes, a write that marks a node already swept,
// invalidation and freeing.
TEST(CalcEngine, CountOfNodesToCalculateFollowsTheTree) {
    TTreeHolder tree;
    TGlobalSettings* s = tree->GlobalSettings();
    std::function<int64_t(TFormNode*)> marked = [&](TFormNode* n) {
        int64_t count = n->GetToCalculate() ? 1 : 0;
        for (int i = 0; i < n->ChildCount(); ++i)
            count += marked(n->GetChilds(i));
        return count;
    };
    TTestBox* a = tree->Box(QStringLiteral("A"));
    TTestBox* b = tree->Box(QStringLiteral("B"));
    TTestBox* c = tree->Box(QStringLiteral("C"));
    EXPECT_EQ(s->ToCalculateCount(), marked(tree.Set));
    b->Rule = [&](TTestBox* self) { self->Set(a->Zl() + 1); };
    int64_t inRule = -1;
    c->Rule = [&](TTestBox*) {
        a->Set(7); // A and its reader B were swept already
        inRule = s->ToCalculateCount() - marked(tree.Set);
    };
    s->PerformCalculations();
    EXPECT_EQ(inRule, 0);
    EXPECT_EQ(b->Zl(), 8);
    EXPECT_EQ(s->ToCalculateCount(), 0);
    EXPECT_EQ(marked(tree.Set), 0);

    tree->InvalidateBranch();
    EXPECT_EQ(s->ToCalculateCount(), marked(tree.Set));
    EXPECT_GT(s->ToCalculateCount(), 0);
    EXPECT_EQ(b->Zl(), 8); // a read calculates what it needs
    EXPECT_EQ(s->ToCalculateCount(), marked(tree.Set));
    b->Free();
    EXPECT_EQ(s->ToCalculateCount(), marked(tree.Set));
    s->PerformCalculations();
    EXPECT_EQ(s->ToCalculateCount(), 0);
    EXPECT_EQ(marked(tree.Set), 0);
}

TEST(CalcEngine, RuleThatReadsThenWritesBecomesValueProvider) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    auto* r = tree->Box(QStringLiteral("R"));
    r->Rule = [a](TTestBox* self) {
        const int64_t v = a->Zl();
        a->Set(v < 10 ? 10 : v);
        self->Set(v);
    };
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(a->Zl(), 10);
    EXPECT_FALSE(a->ParamForCalcClients().Contains(r));
    EXPECT_TRUE(a->ValueProviders().Contains(r));
    EXPECT_TRUE(r->ValueClients().Contains(a));
    ASSERT_EQ(tree->GlobalSettings()->WriteAfterReadLog().size(), 1);
    EXPECT_EQ(tree->GlobalSettings()->WriteAfterReadLog()[0],
              QStringLiteral("Obiekt TTestBox najpierw odczytuje a później zmienia obiekt TTestBox\r\n"
                             "------------------------------"));
    tree->ClearLogs();
    EXPECT_TRUE(tree->GlobalSettings()->WriteAfterReadLog().isEmpty());
}

// A rule that fills a box only when it differs and reports on it in its check: the box read back equal to
// the rule's value makes the rule only its reader and its checker. A value typed against it then is held,
// and the calculation still settles, with the rule the box's writer from then on.
TEST(CalcEngine, ARuleThatCheckedABoxBeforeWritingItSettlesOnAHeldValue) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    auto* other = tree->Box(QStringLiteral("O"));
    auto* r = tree->Box(QStringLiteral("R"));
    int writes = 0;
    r->Rule = [&](TTestBox*) {
        // Bounded, so that a calculation that does not settle ends the test instead of hanging it.
        if (a->Zl() != 10 && ++writes < 50) a->Set(10);
    };
    r->Check = [&](TTestBox*) {
        if (a->Zl() == 10) a->AddErr(errLow, TestMsg(QStringLiteral("Uwaga")));
    };
    TGlobalSettings* s = tree->GlobalSettings();
    a->Set(10);    // read back as the rule gives it
    other->Set(1); // releases the short lock of A
    s->PerformCalculations();
    ASSERT_EQ(writes, 0);
    ASSERT_TRUE(a->CheckProviders().Contains(r));

    a->Set(760); // typed
    s->PerformCalculations();
    EXPECT_LT(writes, 10); // a few rounds, far from the bound
    EXPECT_EQ(a->Zl(), 760);
    EXPECT_TRUE(a->HasValueNotEqualError());
    EXPECT_TRUE(a->ValueProviders().Contains(r));

    other->Set(2); // another edit releases the typed value to the rule
    s->PerformCalculations();
    EXPECT_EQ(a->Zl(), 10);
    EXPECT_FALSE(a->HasValueNotEqualError());
}

// A box read by many boxes keeps one entry per reader in each pass, in reading order, through a reader that
// turns writer, readers freed in the middle of its list and a second round of readers.
TEST(CalcEngine, ManyReadersOfOneBoxKeepExactLinks) {
    TTreeHolder tree;
    TGlobalSettings* s = tree->GlobalSettings();
    auto* g = tree->Box(QStringLiteral("G"));
    g->Set(1);
    std::vector<TTestBox*> readers;
    for (int i = 0; i < 40; ++i) {
        auto* r = tree->Box(QString::number(i));
        r->Rule = [g, i](TTestBox* self) { self->Set(g->Zl() + g->Zl() + i); }; // each rule reads g twice
        readers.push_back(r);
    }
    TTestBox* writer = readers[7]; // reads g, then writes it
    writer->Rule = [g](TTestBox* self) {
        const int64_t v = g->Zl();
        g->Set(v);
        self->Set(v);
    };
    s->PerformCalculations();
    auto expectClients = [&](const std::vector<TFormNode*>& pExpected) {
        EXPECT_EQ(g->ParamForCalcClients().ToVector(), pExpected);
        EXPECT_EQ(g->ParamForCheckClients().ToVector(), pExpected);
        for (TFormNode* r : pExpected) {
            EXPECT_TRUE(g->ParamForCalcClients().Contains(r));
            EXPECT_EQ(r->ParamForCalcProviders().ToVector(), std::vector<TFormNode*>{g});
            EXPECT_EQ(r->ParamForCheckProviders().ToVector(), std::vector<TFormNode*>{g});
        }
    };
    std::vector<TFormNode*> expected(readers.begin(), readers.end());
    expected.erase(expected.begin() + 7);
    expectClients(expected);
    EXPECT_FALSE(g->ParamForCalcClients().Contains(writer));
    EXPECT_EQ(g->ValueProviders().ToVector(), std::vector<TFormNode*>{writer});

    for (int i : {20, 3, 39}) { // the middle, near the start, the end
        expected.erase(std::find(expected.begin(), expected.end(), readers[size_t(i)]));
        readers[size_t(i)]->Free();
    }
    expectClients(expected);

    // A change recalculates every remaining reader; links already known are not added again.
    g->Set(5);
    s->PerformCalculations();
    EXPECT_EQ(readers[0]->Zl(), 10);
    EXPECT_EQ(readers[38]->Zl(), 48);
    expectClients(expected);

    // New readers join at the end, in the order they read.
    auto* late1 = tree->Box(QStringLiteral("late1"));
    auto* late2 = tree->Box(QStringLiteral("late2"));
    late1->Rule = [g](TTestBox* self) { self->Set(g->Zl() * 3); };
    late2->Rule = [g](TTestBox* self) { self->Set(g->Zl() * 4); };
    s->PerformCalculations();
    EXPECT_EQ(late2->Zl(), 20);
    expected.push_back(late1);
    expected.push_back(late2);
    expectClients(expected);
}

// One box reading many keeps one entry per box read in each pass, in reading order, through a box it reads
// and then writes, boxes freed in the middle of its list, boxes it reads a second time and a later pass.
TEST(CalcEngine, OneReaderOfManyBoxesKeepsExactLinks) {
    TTreeHolder tree;
    TGlobalSettings* s = tree->GlobalSettings();
    std::vector<TTestBox*> inputs;
    for (int i = 0; i < 40; ++i) {
        inputs.push_back(tree->Box(QString::number(i)));
        inputs.back()->Set(i);
    }
    TTestBox* written = inputs[7]; // read, then written by the reader
    auto* r = tree->Box(QStringLiteral("R"));
    std::vector<TTestBox*> live = inputs;
    r->Rule = [&live, written](TTestBox* self) {
        int64_t sum = 0;
        for (TTestBox* b : live)
            sum += b->Zl() + b->Zl(); // each box read twice
        written->Set(7);
        self->Set(sum);
    };
    // Three more readers of five boxes: those boxes' client lists outgrow their inline room but stay shorter
    // than the first reader's provider list.
    const std::vector<TFormNode*> shared{inputs[0], inputs[1], inputs[2], inputs[4], inputs[5]};
    std::vector<TFormNode*> readers{r};
    for (int k = 0; k < 3; ++k) {
        auto* x = tree->Box(QStringLiteral("X") + QString::number(k));
        x->Rule = [&inputs](TTestBox* self) {
            self->Set(inputs[0]->Zl() + inputs[1]->Zl() + inputs[2]->Zl() + inputs[4]->Zl() +
                      inputs[5]->Zl());
        };
        readers.push_back(x);
    }
    s->PerformCalculations();
    auto expectProviders = [&](const std::vector<TFormNode*>& pExpected) {
        EXPECT_EQ(r->ParamForCalcProviders().ToVector(), pExpected);
        EXPECT_EQ(r->ParamForCheckProviders().ToVector(), pExpected);
        for (TFormNode* b : pExpected) {
            EXPECT_TRUE(r->ParamForCalcProviders().Contains(b));
            const bool read = std::find(shared.begin(), shared.end(), b) != shared.end();
            const std::vector<TFormNode*> clients = read ? readers : std::vector<TFormNode*>{r};
            EXPECT_EQ(b->ParamForCalcClients().ToVector(), clients);
            EXPECT_EQ(b->ParamForCheckClients().ToVector(), clients);
        }
        for (size_t k = 1; k < readers.size(); ++k) {
            EXPECT_EQ(readers[k]->ParamForCalcProviders().ToVector(), shared);
            EXPECT_EQ(readers[k]->ParamForCheckProviders().ToVector(), shared);
        }
    };
    std::vector<TFormNode*> expected(inputs.begin(), inputs.end());
    expected.erase(expected.begin() + 7);
    expectProviders(expected);
    EXPECT_TRUE(written->ParamForCalcClients().IsEmpty());
    EXPECT_EQ(written->ValueProviders().ToVector(), std::vector<TFormNode*>{r});

    for (int i : {20, 3, 39}) { // the middle, near the start, the end
        TTestBox* gone = inputs[size_t(i)];
        expected.erase(std::find(expected.begin(), expected.end(), gone));
        live.erase(std::find(live.begin(), live.end(), gone));
        gone->Free();
    }
    expectProviders(expected);
    inputs[10]->Set(100); // a later pass reads every box again
    s->PerformCalculations();
    expectProviders(expected);
    EXPECT_EQ(r->Zl(), 2 * (39 * 40 / 2 - 20 - 3 - 39 - 10 + 100));
}

TEST(CalcEngine, WriterOfTwoBoxesRunsOncePerCalculation) {
    TTreeHolder tree;
    auto* in = tree->Box(QStringLiteral("in"));
    auto* x = tree->Box(QStringLiteral("X"));
    auto* y = tree->Box(QStringLiteral("Y"));
    auto* w = tree->Box(QStringLiteral("W"));
    w->Rule = [=](TTestBox*) {
        x->Set(in->Zl() + 1);
        y->Set(in->Zl() + 2);
    };
    in->Set(1);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(x->Zl(), 2);
    EXPECT_EQ(y->Zl(), 3);
    w->CalcRuns = 0;
    in->Set(5);
    EXPECT_EQ(x->Zl(), 6); // reading a written box runs its writer
    EXPECT_EQ(y->Zl(), 7);
    EXPECT_EQ(w->CalcRuns, 1);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(w->CalcRuns, 1);
}

// Two boxes on the stack that read each other, both written by the writer running above them: a box the
// writer writes for the first time tells them of its change, and they tell each other once, not for ever.
TEST(CalcEngine, BoxesReadingEachOtherUnderTheirRunningWriterAreToldOfAChangeOnce) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    auto* b = tree->Box(QStringLiteral("B"));
    auto* in = tree->Box(QStringLiteral("in"));
    auto* late = tree->Box(QStringLiteral("late")); // written from the second pass on
    auto* w = tree->Box(QStringLiteral("W"));
    a->Rule = [=](TTestBox*) {
        b->Zl();
        late->Zl();
    };
    b->Rule = [=](TTestBox*) {
        a->Zl();
        w->Zl();
    };
    w->Rule = [=](TTestBox*) {
        const int64_t v = in->Zl();
        a->Set(v);
        b->Set(v + 1);
        if (v > 5) late->Set(v + 2);
    };
    in->Set(1);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(b->Zl(), 2);
    in->Set(10);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(a->Zl(), 10);
    EXPECT_EQ(b->Zl(), 11);
    EXPECT_EQ(late->Zl(), 12);
}

TEST(CalcEngine, CalculationsSwitchedOffRefuseComputedWrites) {
    TChainTree t;
    t.tree->SetCalcEnabled(false);
    for (TTestBox* b : {t.A, t.B, t.C, t.D})
        EXPECT_TRUE(b->GetToCalculate());
    t.A->Set(8);
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->Zl(), 10);
    EXPECT_TRUE(t.B->ToRecalculate());
    EXPECT_TRUE(t.C->ToRecalculate() || t.C->Zl() == 11);
    t.tree->SetCalcEnabled(true);
    t.S->PerformCalculations();
    EXPECT_EQ(t.B->Zl(), 16);
    EXPECT_EQ(t.C->Zl(), 17);
}

TEST(CalcEngine, SettersDoNothingInTheCheckPass) {
    TChainTree t;
    int hooked = 0;
    t.E->SetOnSetValue([&](TPoleFormularza*) { ++hooked; });
    t.C->Check = [&](TTestBox*) {
        t.E->Set(999);
        t.E->SetEmpty(true);
        t.E->SetRequired(true);
    };
    t.A->Set(2);
    t.S->PerformCalculations();
    EXPECT_EQ(t.E->Zl(), 1);
    EXPECT_FALSE(t.E->GetRequired());
    EXPECT_EQ(hooked, 0);
}

TEST(CalcEngine, WritingACalculatedNodeOnTopOfTheStackThrows) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    tree->GlobalSettings()->PerformCalculations();
    TGlobalSettings* s = tree->GlobalSettings();
    s->RegisterCalculating(a);
    try {
        a->Set(3);
        FAIL() << "expected a programming error";
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("prawdopodobnie, ktoś pominął wykonanie głównej Calculate"));
    }
    s->UnregisterCalculating(nullptr); // removes the top whatever the argument
    EXPECT_TRUE(s->StackEmpty());
    EXPECT_FALSE(s->Calculating(a));
}

TEST(CalcEngine, ExceptionInARuleLeavesTheEngineUsable) {
    TChainTree t;
    bool fail = true;
    t.C->Rule = [&](TTestBox* self) {
        if (fail) throw ERycoError(QStringLiteral("błąd reguły"));
        self->Set(t.B->Zl() + 1);
    };
    t.A->Set(3);
    EXPECT_THROW(t.S->PerformCalculations(), ERycoError);
    EXPECT_TRUE(t.S->StackEmpty());
    EXPECT_TRUE(t.S->Calculation());
    EXPECT_FALSE(t.C->GetCalculating());
    fail = false;
    t.C->SetToCalculate(true);
    t.S->PerformCalculations();
    EXPECT_EQ(t.C->Zl(), 7);
}

TEST(CalcEngine, SettingsBasics) {
    TTreeHolder tree;
    TGlobalSettings* s = tree->GlobalSettings();
    EXPECT_EQ(s->LimitPodatkowy(3, 2022), Currency::Max());
    EXPECT_EQ(s->LimitPodatkowyAsText(7, 2021), QStringLiteral("<BRAK KWOTY LIMITU>"));
    auto* a = tree->Box(QStringLiteral("A"));
    auto* b = tree->Box(QStringLiteral("B"));
    s->RegisterCalculating(a);
    s->RegisterCalculating(b);
    EXPECT_EQ(s->CallStackAsString(),
              QStringLiteral("\r\nTTestBox(%1)\r\nTTestBox(%2)").arg(a->ID()).arg(b->ID()));
    s->UnregisterCalculating(a);
    EXPECT_EQ(s->TopCalculating(), a);
    s->UnregisterCalculating(a);
    // A node whose synchronisation type is empty synchronises nothing.
    s->RegisterSynchro(a);
    s->PerformChange(b);
    EXPECT_TRUE(a->GetSynchronized());
}

namespace {
// Chains that each read a shared input; returns the last box of every chain.
std::vector<int64_t> BuildAndCalculate(int pChains, int pLength, int64_t pInput) {
    TTreeHolder tree;
    TTestBox* input = tree->Box(QStringLiteral("G"));
    std::vector<TTestBox*> last;
    for (int c = 0; c < pChains; ++c) {
        TTestBox* prev = nullptr;
        for (int i = 0; i < pLength; ++i) {
            TTestBox* box = tree->Box(QString::number(i));
            box->Rule = [prev, input, c](TTestBox* self) {
                self->Set((prev ? prev->Zl() : c) + input->Zl());
            };
            prev = box;
        }
        last.push_back(prev);
    }
    input->Set(pInput);
    tree->GlobalSettings()->PerformCalculations();
    input->Set(pInput + 1);
    std::vector<int64_t> out;
    for (TTestBox* b : last)
        out.push_back(b->Zl());
    tree->GlobalSettings()->PerformCalculations();
    return out;
}
} // namespace

TEST(CalcEngine, TwoTreesOnTwoThreadsMatchSequentialResults) {
    const auto expected1 = BuildAndCalculate(40, 50, 3);
    const auto expected2 = BuildAndCalculate(30, 70, 11);
    for (int round = 0; round < 3; ++round) {
        std::vector<int64_t> got1, got2;
        std::thread t1([&] { got1 = BuildAndCalculate(40, 50, 3); });
        std::thread t2([&] { got2 = BuildAndCalculate(30, 70, 11); });
        t1.join();
        t2.join();
        EXPECT_EQ(got1, expected1);
        EXPECT_EQ(got2, expected2);
    }
    EXPECT_EQ(expected1[0], 50 * 4);
}
