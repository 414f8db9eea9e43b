/*
 * Checks how a box's amount follows the rows of its sum, entered as nested comma text, added one
 * at a time or produced by a rule. Each test builds its own tree, changes boxes or rows, then
 * usually runs PerformCalculations and reads back amount, row count and errors. The order matters:
 * an edit only marks work, rule rows appear during the calculation, and error messages are read
 * after the pass. Helpers build the row text and a rule whose row follows an input box.
 */
#include "base/comma_text.h"
#include "base/exception.h"
#include "calc/framework/box_sums.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace {
// A row is comma text of exactly three fields, the last being the word true or false; SetValue
// throws on two fields or on another word there.
QString Row(const QString& pDescription, const QString& pAmount, bool pCalculated = false) {
    return CommaTextJoin(
        {pDescription, pAmount, pCalculated ? QStringLiteral("true") : QStringLiteral("false")});
}
// Joins rows that are already comma text, so commas inside a description or amount must survive
// two levels of quoting.
QString Rows(const QStringList& pRows) {
    return CommaTextJoin(pRows);
}
// A rule that gives the box one computed row of the input's amount while it is above 0.
TTestBox* RuleRows(TTreeHolder& pTree, TTestBox* pIn, TTestBox* pBox) {
    auto* adder = pTree->Box(QStringLiteral("R"));
    // Captures by value because the rule runs long after this function has returned; the adder
    // pointer is already set when it is copied.
    adder->Rule = [=](TTestBox*) {
        // Clearing this rule's earlier row first makes a rerun replace it: inputs 5 then 8 give 8,
        // not 13. With an input of 0 the clearing is all that happens, which is how the row
        // disappears.
        pBox->Sumator()->ClearCalculated(pBox, adder->ID());
        if (pIn->Zl() > 0)
            pBox->SumatorAdd(QVariant::fromValue(Currency::FromInt(pIn->Zl())), QStringLiteral("z R"), true);
    };
    return adder;
}
} // namespace

TEST(BoxSums, TypedRowsSetTheBoxOrMarkItMalformed) {
    struct Case {
        QStringList Amounts;
        bool Empty;
        // Counted in ten-thousandths, so 1200,50 is 12005000; compared only when the box is not
        // empty.
        int64_t Raw;
        bool SumError;
    };
    // Amounts of several rows are added up: (100+20)*2 is 240 and 10/4 is 2,5, giving 242,5 or
    // 2425000. In the last case each row fits 64 bits at this scale, but their total of 1,8e19
    // does not. Blank text leaves the box empty without being an error, unlike text that cannot be
    // read.
    const Case cases[] = {
        {{"1200,50"}, false, 12005000, false},
        {{"1200+350", "-50"}, false, 15000000, false},
        {{"(100+20)*2", "10/4"}, false, 2425000, false}, // rows are formulas of the parser
        {{"abc"}, true, 0, true},
        {{"1 200,50"}, true, 0, true}, // a thousands separator does not read
        {{"   "}, true, 0, false},
        {{"9223372036854775807"}, true, 0, true},                // a row out of range
        {{"900000000000000", "900000000000000"}, true, 0, true}, // total above the largest amount
    };
    for (const Case& c : cases) {
        TTreeHolder tree;
        auto* box = tree->Box(QStringLiteral("1"));
        QStringList rows;
        for (const QString& a : c.Amounts)
            rows << Row(QStringLiteral("opis"), a);
        box->Sumator()->SetValue(Rows(rows));
        SCOPED_TRACE(c.Amounts.join(u'|').toStdString());
        EXPECT_EQ(box->GetIsEmptyWithoutCalculation(), c.Empty);
        if (!c.Empty) {
            EXPECT_EQ(box->Amount().Raw, c.Raw);
        }
        EXPECT_EQ(box->SumatorErrorFlag(), c.SumError);
        EXPECT_FALSE(box->GetIsResultField());
        // The error flag is already set when the rows are assigned; the message for the user is
        // looked for only after this pass.
        tree->GlobalSettings()->PerformCalculations();
        // The count is tested first so that GetError(0) is not called on a box without errors.
        const bool message =
            box->ErrorCount() == 1 &&
            box->GetErrors()->GetError(0)->GetText() ==
                QStringLiteral("Wystąpił błąd w składniku sumatora. Aby poprawić otwórz sumator.");
        EXPECT_EQ(message, c.SumError);
    }
}

TEST(BoxSums, TextFormRoundTripsAndDropsTypedCalculatedRows) {
    TTreeHolder tree;
    auto* box = tree->Box(QStringLiteral("1"));
    const QString text = Rows({Row(QStringLiteral("czynsz, maj"), QStringLiteral("100,5")),
                               Row(QStringLiteral("z reguły"), QStringLiteral("7"), true)});
    box->Sumator()->SetValue(text);
    ASSERT_EQ(box->Sumator()->Count(), 1); // calculated rows cannot be typed in
    EXPECT_EQ(box->Sumator()->GetItem(0)->Description(), QStringLiteral("czynsz, maj"));
    EXPECT_EQ(box->Sumator()->GetItem(5), nullptr);

    // While this setting is on, the same text keeps its calculated row too, so both rows come back
    // and the text round-trips.
    tree->GlobalSettings()->SetSettingLoadedValue(true);
    box->Sumator()->SetValue(text);
    tree->GlobalSettings()->SetSettingLoadedValue(false);
    ASSERT_EQ(box->Sumator()->Count(), 2);
    EXPECT_EQ(box->Sumator()->GetValue(), text);
    EXPECT_EQ(box->Amount().Raw, 1075000);
    EXPECT_EQ(box->Sumator()->SumNotCalculated().value<Currency>().Raw, 1005000);
    // The description matches regardless of case, Polish letters included.
    EXPECT_EQ(box->Sumator()->SumCalculatedByDescription(QStringLiteral("Z REGUŁY")).value<Currency>().Raw,
              70000);
    // With both descriptions excluded no row is left, and the result is null rather than zero.
    EXPECT_TRUE(box->Sumator()
                    ->SumWithoutDescription({QStringLiteral("czynsz, maj"), QStringLiteral("z reguły")})
                    .isNull());

    EXPECT_THROW(box->Sumator()->SetValue(Rows({CommaTextJoin({QStringLiteral("a"), QStringLiteral("1")})})),
                 ERycoError);
    EXPECT_THROW(
        box->Sumator()->SetValue(Row(QStringLiteral("a"), QStringLiteral("1")).replace("false", "nie")),
        ERycoError);
    // Both refused texts left SetValue by an exception, yet the sum is not stuck in its update
    // state.
    EXPECT_FALSE(box->Sumator()->InUpdate());
}

// The rows' text is read without making a sum: it must be the sum's own text before, with and after rows.
TEST(BoxSums, RowsTextAgreesWithTheSumBeforeWithAndAfterRows) {
    TTreeHolder tree;
    auto* box = tree->Box(QStringLiteral("1"));
    // Has to precede the first call of Sumator() in this test, as only then is the text read with
    // no sum made.
    EXPECT_TRUE(box->SumatorText().isEmpty());
    EXPECT_EQ(box->SumatorText(), box->Sumator()->GetValue());
    box->Sumator()->SetValue(
        Rows({Row(QStringLiteral("a"), QStringLiteral("2")), Row({}, QStringLiteral("3"))}));
    ASSERT_EQ(box->Sumator()->Count(), 2);
    EXPECT_EQ(box->SumatorText(), box->Sumator()->GetValue());
    box->Sumator()->ClearItems();
    EXPECT_TRUE(box->SumatorText().isEmpty());
    EXPECT_EQ(box->SumatorText(), box->Sumator()->GetValue());
}

TEST(BoxSums, RuleRowsJoinTheTypedAmountAndAreRebuilt) {
    TTreeHolder tree;
    auto* in = tree->Box(QStringLiteral("in"));
    auto* box = tree->Box(QStringLiteral("1"));
    TTestBox* adder = RuleRows(tree, in, box);
    box->Set(100); // typed by the user
    EXPECT_EQ(box->SumatorAdd(QVariant::fromValue(Currency::FromInt(1)), QString(), false) != nullptr, true);
    ASSERT_EQ(box->Sumator()->Count(), 2); // the 100 became a row of its own
    EXPECT_EQ(box->Sumator()->GetItem(0)->Value(), QStringLiteral("100"));
    EXPECT_EQ(box->Zl(), 101);

    box->Sumator()->ClearItems();
    // A typed 0 gets no row of its own, unlike the 100 above, so the rule's row is alone after the
    // pass.
    box->Set(0);
    in->Set(5);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(box->Sumator()->Count(), 1);
    // SumatorAdd was given no number: the row takes the ID of the node whose rule is running, the
    // same ID that ClearCalculated is called with.
    EXPECT_EQ(box->Sumator()->GetItem(0)->ObjectId(), adder->ID());
    EXPECT_EQ(box->Zl(), 5);
    in->Set(8);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(box->Sumator()->Count(), 1);
    EXPECT_EQ(box->Zl(), 8);

    // Outside the calculation pass SumatorAdd does nothing.
    adder->Check = [&](TTestBox*) {
        EXPECT_EQ(box->SumatorAdd(QVariant::fromValue(Currency::FromInt(1)), "x", true), nullptr);
    };
    // Nothing has changed since the last pass, so without this mark the check, and the expectation
    // inside it, would not run.
    adder->SetToCheckErrors(true);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(box->Sumator()->Count(), 1);
}

// A rule's row that comes and goes leaves the typed amount as it was: no row of a sum, its text, the
// person's.
TEST(BoxSums, TheTypedAmountIsTheBoxsOwnAgainOnceTheRuleRowsGo) {
    TTreeHolder tree;
    auto* in = tree->Box(QStringLiteral("in"));
    auto* box = tree->Box(QStringLiteral("1"));
    RuleRows(tree, in, box);
    box->Set(100);
    box->SetImputValue(QStringLiteral("100"));
    tree->GlobalSettings()->PerformCalculations();
    in->Set(5);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(box->Sumator()->Count(), 2);
    EXPECT_EQ(box->Zl(), 105);

    in->Set(0);
    tree->GlobalSettings()->PerformCalculations();
    // The 100 that had become a row turns back into a plain amount, so the count is 0 and not 1.
    EXPECT_EQ(box->Sumator()->Count(), 0) << box->SumatorText().toStdString();
    EXPECT_EQ(box->Zl(), 100);
    EXPECT_EQ(box->GetLastUpdateBy(), lubExternal);
    EXPECT_EQ(box->GetImputValue(), QStringLiteral("100"));

    // A row of the person's own beside the rule's stays a row when the rule's goes.
    box->SumatorAdd(QVariant::fromValue(Currency::FromInt(7)), QStringLiteral("moje"), false);
    in->Set(5);
    tree->GlobalSettings()->PerformCalculations();
    in->Set(0);
    tree->GlobalSettings()->PerformCalculations();
    // The typed 100 and the added 7 are both the user's, so two rows remain and are not folded
    // into a plain 107.
    EXPECT_EQ(box->Sumator()->Count(), 2) << box->SumatorText().toStdString();
    EXPECT_EQ(box->Zl(), 107);
}

TEST(BoxSums, ClearCalculatedByNodeNumberKeepsOtherRows) {
    TTreeHolder tree;
    auto* box = tree->Box(QStringLiteral("1"));
    tree->GlobalSettings()->SetLoadingData(true);
    box->Sumator()->AddItem(QStringLiteral("1"), QStringLiteral("a"), 7, true);
    box->Sumator()->AddItem(QStringLiteral("2"), QStringLiteral("b"), 8, true);
    // Not a calculated row, but it carries node number 7 like the first.
    box->Sumator()->AddItem(QStringLiteral("4"), QStringLiteral("c"), 7, false);
    tree->GlobalSettings()->SetLoadingData(false);
    // Removal goes by node number here: both rows numbered 7 go, whatever their calculated flag.
    // The amounts 1, 2 and 4 give every subset a different total, so 2 proves that just the middle
    // row stayed.
    box->Sumator()->ClearCalculated(box, 7);
    ASSERT_EQ(box->Sumator()->Count(), 1);
    EXPECT_EQ(box->Sumator()->GetItem(0)->Description(), QStringLiteral("b"));
    EXPECT_EQ(box->Zl(), 2);
}

TEST(BoxSums, UserRowsRefuseComputedValues) {
    TTreeHolder tree;
    auto* in = tree->Box(QStringLiteral("in"));
    auto* box = tree->Box(QStringLiteral("1"));
    box->Rule = [=](TTestBox* self) { self->Set(in->Zl() * 10); };
    in->Set(1);
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(box->Zl(), 10);

    box->Sumator()->SetValue(Rows(
        {Row(QStringLiteral("a"), QStringLiteral("30")), Row(QStringLiteral("b"), QStringLiteral("12"))}));
    EXPECT_TRUE(box->Sumator()->NotCalculatedExist());
    EXPECT_FALSE(box->EmptyForAsystent());
    in->Set(2); // releases the box's short lock
    tree->GlobalSettings()->PerformCalculations();
    in->Set(3);
    tree->GlobalSettings()->PerformCalculations();
    // The rule offered 20 and then 30, but rows entered by the user hold their total of 30 + 12
    // even after the short lock is gone.
    EXPECT_EQ(box->Zl(), 42);
    EXPECT_TRUE(box->ToRecalculate());
    ASSERT_EQ(box->ErrorCount(), 1);
    EXPECT_EQ(box->GetErrors()->GetError(0)->GetText(), QStringLiteral("Aby odblokować obliczenia w poz. ") +
                                                            box->NumerPola() +
                                                            QStringLiteral(", usuń wartości sumatora."));

    box->SetEmpty(true); // the user clears the box: the sum goes with it
    EXPECT_EQ(box->Sumator()->Count(), 0);
    // Emptying the box was an edit too; changing another box lets the rule write again, now 4 *
    // 10.
    in->Set(4);
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(box->Zl(), 40);
}
