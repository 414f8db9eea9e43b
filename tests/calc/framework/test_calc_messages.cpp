/*
 * Exercises how messages raised while a form is checked are filtered, weighted, worded and routed
 * to nodes. Most tests install a callback as a box's Check, let PerformCalculations run it, and
 * then read back what the nodes hold. The callback is the only place where these tests expect an
 * added message to stick, so the assertions come after the calculation has finished. One test
 * formats error objects directly, without any tree.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace {

// A choice whose options are its children; messages go to the options.
class TTestChoice : public TTestBox {
public:
    using TTestBox::TTestBox;
    bool IsEnum() const override { return true; }
};

class TTestOption : public TTestBox {
public:
    using TTestBox::TTestBox;
    // This flag is all that sets an option apart from a plain box, and it decides whether a
    // choice's message reaches the child.
    bool IsEnumItem() const override { return true; }
};

// Runs pAdd inside the check pass of a box.
struct TCheckHarness {
    // Must stay declared before Box: members are initialised in declaration order, and Box's
    // initialiser already uses the tree.
    TTreeHolder tree;
    TTestBox* Box = tree->Box(QStringLiteral("1"));
    void Run(std::function<void(TTestBox*)> pAdd) {
        // Replaces the callback of an earlier Run. An empty function is allowed and leaves just
        // the checks the box makes by itself.
        Box->Check = std::move(pAdd);
        // Requested explicitly, because a test may call Run twice without changing any value in
        // between.
        Box->SetToCheckErrors(true);
        tree->GlobalSettings()->PerformCalculations();
    }
    // A null node means the harness's own box. Messages come back in stored order, which the
    // comparisons rely on.
    std::vector<std::pair<QString, TErrorWeight>> Messages(TFormNode* pNode = nullptr) {
        TFormNode* n = pNode ? pNode : Box;
        std::vector<std::pair<QString, TErrorWeight>> out;
        // GetErrors is reached only while the count is above zero, so a node without messages
        // yields an empty vector.
        for (int i = 0; i < n->ErrorCount(); ++i)
            out.emplace_back(n->GetErrors()->GetError(i)->GetText(),
                             n->GetErrors()->GetError(i)->GetWeight());
        return out;
    }
};

using Msgs = std::vector<std::pair<QString, TErrorWeight>>;

} // namespace

// Eight calls leave six messages: one is a repeat and one has no text.
TEST(CalcMessages, DuplicatesAreDroppedAndWeightsNormalised) {
    TCheckHarness h;
    h.Run([](TTestBox* b) {
        b->AddErr(errMid, TestMsg(QStringLiteral("x")));
        // Same text and same weight as the message before, so it is dropped. The next call differs
        // in weight alone and is kept.
        b->AddErr(errMid, TestMsg(QStringLiteral("x")));
        b->AddErr(errLow, TestMsg(QStringLiteral("x")));
        // Special weights are stored as plain levels: errHighForNullChild becomes errHigh,
        // errLowForNotNullChild becomes errLow and errUndef becomes errHigh.
        b->AddErr(errHighForNullChild, TestMsg(QStringLiteral("a")));
        b->AddErr(errLowForNotNullChild, TestMsg(QStringLiteral("b")));
        b->AddErr(errUndef, TestMsg(QStringLiteral("c")));
        b->AddErr(errInfo, TestMsg(QString())); // no text: no message
        b->AddErr(TestMsg(QStringLiteral("d"), TUserMsgWeight::Undefined));
    });
    EXPECT_EQ(
        h.Messages(),
        (Msgs{{"x", errMid}, {"x", errLow}, {"a", errHigh}, {"b", errLow}, {"c", errHigh}, {"d", errHigh}}));
}

TEST(CalcMessages, CheckAllRecordsNeedCheckAllModeOnlyThroughTheRecordOverloads) {
    TCheckHarness h;
    auto add = [](TTestBox* b) {
        // The last argument marks the record as check-all. This overload takes weight and mode
        // from the record, so the first run drops the message and the second stores it as errLow.
        b->AddErr(TestMsg(QStringLiteral("tylko pełne"), TUserMsgWeight::Low, true));
        // With an explicit weight, both the record's Low and its check-all mark are ignored:
        // errMid is stored in either mode.
        b->AddErr(errMid, TestMsg(QStringLiteral("zawsze"), TUserMsgWeight::Low, true));
    };
    h.Run(add);
    EXPECT_EQ(h.Messages(), (Msgs{{"zawsze", errMid}}));
    h.Box->SetIsCheckAllErrors(true);
    h.Run(add);
    // The order shows that the second run rebuilt the list; a "zawsze" left over from the first
    // run would stand in front.
    EXPECT_EQ(h.Messages(), (Msgs{{"tylko pełne", errLow}, {"zawsze", errMid}}));
}

TEST(CalcMessages, MessagesOutsideTheCheckPassAreDiscarded) {
    TTreeHolder tree;
    auto* box = tree->Box(QStringLiteral("1"));
    box->Rule = [](TTestBox* b) {
        // The guard limits the attempt to the calculation phase, where messages are not accepted
        // either.
        if (b->GlobalSettings()->Calculation()) b->AddErr(errHigh, TestMsg(QStringLiteral("w obliczeniach")));
    };
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(box->ErrorCount(), 0);
    box->AddErr(new TError(errHigh, TestMsg(QStringLiteral("poza"))));
    EXPECT_EQ(box->ErrorCount(), 0);
}

TEST(CalcMessages, FormattingAndFixedTexts) {
    EXPECT_EQ(TError(errLow, TestMsg(QStringLiteral("Kwota %s zł")), {QStringLiteral("12 zł")}).GetText(),
              QStringLiteral("Kwota 12 zł"));
    // Numbers use a decimal comma, so 2.5 under %.2f gives 2,50, and %% prints a single percent
    // sign.
    EXPECT_EQ(TError(errLow, TestMsg(QStringLiteral("%d osób, %.2f%%")), {3, 2.5}).GetText(),
              QStringLiteral("3 osób, 2,50%"));
    // A zero difference selects the wording without an amount.
    EXPECT_EQ(TErrValueNotEqual(QStringLiteral("12"), Currency()).GetText(),
              QStringLiteral("W poz. 12 wartość jest niezgodna z obliczoną."));
    // Raw units are ten-thousandths: -12345000 / 10000 = -1234.5, printed without trailing zeros.
    EXPECT_EQ(TErrValueNotEqual(QStringLiteral("12"), Currency::FromRaw(-12345000)).GetText(),
              QStringLiteral("W poz. 12 wartość różni się od obliczonej o -1234,5 zł."));
    // An empty position drops the "W poz." prefix and the sentence starts with a capital letter.
    EXPECT_EQ(TErrValueNotEqual(QString()).GetText(), QStringLiteral("Wartość jest niezgodna z obliczoną."));
    EXPECT_EQ(TErrValueNotEqual2(nullptr, QStringLiteral("7")).GetText(),
              QStringLiteral("Aby odblokować obliczenia w poz. 7, usuń wartości sumatora."));
    EXPECT_EQ(TErrSelectionNotEqual(QString()).GetTextAsystent(),
              QStringLiteral("Wartość jest niezgodna z proponowaną przez program."));
    EXPECT_EQ(TErrDataRequired(QStringLiteral("PESEL")).GetText(),
              QStringLiteral("Wymagane wypełnienie poz. \"PESEL\"."));
    EXPECT_EQ(TErrDataRequired(QStringLiteral("PESEL")).GetWeight(), errLow);
    TError original(errMid, TUserMsg{TUserMsgWeight::Mid, false, "a", "ex", "asy"});
    // Duplicate returns a new object that the caller must delete. The plain and assistant texts
    // are carried over, while the copy's extended text is empty although the record had "ex".
    std::unique_ptr<TError> copy(original.Duplicate());
    EXPECT_EQ(copy->GetText(), QStringLiteral("a"));
    EXPECT_TRUE(copy->GetTextEx().isEmpty());
    EXPECT_EQ(copy->GetTextAsystent(), QStringLiteral("asy"));
}

// A choice's message goes to each of its options and to no other box below it: a person's copy of the choice
// has messages of its own.
TEST(CalcMessages, ChoiceMessagesGoToEveryOptionOnly) {
    TTreeHolder tree;
    auto* choice = TFormNode::CreateObj<TTestChoice>(tree.Set, QStringLiteral("5"));
    auto* o1 = TFormNode::CreateObj<TTestOption>(choice, QStringLiteral("5.1"));
    auto* o2 = TFormNode::CreateObj<TTestOption>(choice, QStringLiteral("5.2"));
    // The nested choice is a direct child too, but not an option, so neither it nor its own option
    // may receive the message.
    auto* copy = TFormNode::CreateObj<TTestChoice>(choice, QStringLiteral("5c"));
    auto* copyOption = TFormNode::CreateObj<TTestOption>(copy, QStringLiteral("5c.1"));
    choice->Check = [](TTestBox* b) { b->AddErr(errMid, TestMsg(QStringLiteral("Zaznacz jedno"))); };
    tree->GlobalSettings()->PerformCalculations();
    // The choice keeps nothing itself; its single AddErr ends as one message on each of its two
    // options.
    EXPECT_EQ(choice->ErrorCount(), 0);
    EXPECT_EQ(o1->ErrorCount(), 1);
    EXPECT_EQ(o2->ErrorCount(), 1);
    EXPECT_EQ(copy->ErrorCount(), 0);
    EXPECT_EQ(copyOption->ErrorCount(), 0);
}

TEST(CalcMessages, BaseChecks) {
    TCheckHarness h;
    h.Box->SetRequired(true);
    h.Box->SetIsCheckAllErrors(true);
    h.Run({});
    EXPECT_EQ(h.Messages(), (Msgs{{"Wymagane wypełnienie poz. \"1\".", errLow}}));
    h.Box->SetIsCheckAllErrors(false);
    h.Box->SetSynchronized(false);
    h.Run({});
    // The box is still required and still empty, yet with check-all mode off only the
    // synchronisation message remains.
    EXPECT_EQ(h.Messages(), (Msgs{{"Wartość niezgodna z pozostałymi.", errLow}}));
}

TEST(CalcMessages, MessageOnAnotherNodeLinksTheChecker) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    auto* checker = tree->Box(QStringLiteral("K"));
    // The check belongs to K but writes to A, so A has to remember K to be able to have the
    // message renewed.
    checker->Check = [a](TTestBox*) {
        if (a->Zl() > 5) a->AddErr(errHigh, TestMsg(QStringLiteral("A za duże")));
    };
    a->Set(7);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(a->ErrorCount(), 1);
    EXPECT_TRUE(a->CheckProviders().Contains(checker));
    // The message is rebuilt when A changes: A's own check drops its list and runs the checker again.
    a->Set(6);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(a->ErrorCount(), 1);
    // 1 is not above 5, so the rerun check adds nothing and the old message is gone, although K
    // itself never changed.
    a->Set(1);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(a->ErrorCount(), 0);
}
