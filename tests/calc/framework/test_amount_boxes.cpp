/*
 * Exercises amount boxes through the ways a value can reach them: typed text, a rule's write, a
 * variant, XML and rows of a sum. Typed text goes in by SetAsText and computed amounts by SetValue
 * inside RunInCalculation, and the path taken decides rounding, clamping, locks and messages.
 * Messages that come from checks appear only after a calculation has run, hence the calls to
 * Check. Each test builds its own tree, which frees its boxes at the end of the scope.
 */
#include "base/comma_text.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/box_sums.h"

#include "box_fixture.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

TEST(AmountBoxes, TypedTextParsesInTheFixedFormat) {
    struct Case {
        const char* Text;
        int64_t Input;
        int64_t Value;
        bool BadFormat;
        bool OutOfRange;
    };
    // Raw amounts count ten-thousandths of a zloty. For "12,345" the input keeps all digits as
    // 123450, while the value is rounded to the grosz, 12,35, which is 123500.
    const Case cases[] = {
        {"12,345", 123450, 123500, false, false},
        {"-5", -50000, -50000, false, false},
        {"1 234,50", 0, 0, true, false}, // thousands separators are not accepted
        {"12.5", 0, 0, true, false},     // neither format reads a decimal point
        {"abc", 0, 0, true, false},
        {"1e3", 0, 0, true, false}, // an exponent is no amount a person types
        {"999999999999999999", 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new tree for each case keeps the locks, messages and refused text of one case out of
        // the next.
        TBoxTree tree;
        auto* box = tree->Add<TKwota2>();
        box->SetAsText(QString::fromUtf8(c.Text));
        EXPECT_EQ(box->InputValue().Raw, c.Input);
        EXPECT_EQ(box->Value().Raw, c.Value);
        EXPECT_EQ(box->AddErrorBadFormat(), c.BadFormat);
        EXPECT_EQ(box->AddErrorOutOfRange(), c.OutOfRange);
        // A text the box cannot read holds no amount, nothing to reckon from; the text stays to be shown.
        const bool refused = c.BadFormat || c.OutOfRange;
        EXPECT_EQ(box->GetEmpty(), refused);
        if (refused) {
            EXPECT_EQ(box->GetImputValue(), QString::fromUtf8(c.Text));
        }
    }
}

TEST(AmountBoxes, EmptyTextEmptiesAndTextForm) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    box->SetAsText(QStringLiteral("12,345"));
    // The text form is the box's number, "=", and the input with all its digits, whereas the
    // variant below carries the rounded 12,35.
    EXPECT_EQ(box->GetAsText(), QString::number(box->ID()) + QStringLiteral("=12,345"));
    EXPECT_EQ(box->GetAsVariant().value<Currency>(), Zl(12.35));
    box->SetAsText(QString());
    EXPECT_TRUE(box->GetEmpty());
    // An emptied box gives an invalid variant, not a zero, and an empty text does not count as
    // badly formatted.
    EXPECT_FALSE(box->GetAsVariant().isValid());
    EXPECT_FALSE(box->AddErrorBadFormat());
}

TEST(AmountBoxes, StepsOfTheKinds) {
    TBoxTree tree;
    auto* grosze = tree->Add<TKwota2>();
    auto* zloty = tree->Add<TKwotaC>();
    auto* either = tree->Add<TKwota2NieujemnaORTKwotaCNieujemna>();
    tree->RunInCalculation([&] {
        // Halves go up at the step of each kind: 12,345 becomes 12,35 in the grosz box and 10,5
        // becomes 11 in the zloty box. The third kind keeps 10,50 until it is told to round.
        grosze->SetValue(Zl(12.345));
        zloty->SetValue(Zl(10.5));
        either->SetValue(Zl(10.5));
    });
    EXPECT_EQ(grosze->InputValue(), Zl(12.35)); // a calculation stores the rounded value
    EXPECT_EQ(zloty->Value(), Zl(11));
    EXPECT_EQ(zloty->OutputFormat(), QStringLiteral("0"));
    EXPECT_EQ(either->Value(), Zl(10.5));
    either->SetRounded(true);
    // Nothing was written again, so the rounding is applied when the value is read: the 10,5
    // stored earlier now reads as 11.
    EXPECT_EQ(either->Value(), Zl(11));
    EXPECT_EQ(either->OutputFormat(), QStringLiteral("0"));
    EXPECT_FALSE(either->ZmiennaFormularza());
    EXPECT_TRUE(tree->Add<TKwota2Nieujemna_Zmienna>()->ZmiennaFormularza());
}

TEST(AmountBoxes, NonNegativeKindsClampOnlyComputedValues) {
    TBoxTree tree;
    auto* computed = tree->Add<TKwotaCNieujemna>();
    auto* computed2 = tree->Add<TKwota2Nieujemna>();
    auto* computed1 = tree->Add<TKwota1Nieujemna>();
    tree->RunInCalculation([&] {
        computed->SetValue(Zl(-5));
        computed2->SetValue(Zl(-5));
        computed1->SetValue(Zl(-5));
    });
    EXPECT_EQ(computed->Value().Raw, 0);
    EXPECT_EQ(computed2->Value().Raw, 0);
    EXPECT_EQ(computed1->Value().Raw, 0);
    // A computed -5 becomes zero silently, so no message tells the user that the rule went below
    // zero.
    EXPECT_TRUE(MessageTexts(computed).isEmpty());

    auto* typed = tree->Add<TKwotaCNieujemna>();
    // Typed text is not clamped: the -5 stays in the box and the check reports it.
    typed->SetAsText(QStringLiteral("-5"));
    tree->Check();
    EXPECT_EQ(typed->Value(), Zl(-5));
    EXPECT_TRUE(HasMessage(typed, QStringLiteral("Kwota nie może być ujemna."), errMid));
}

TEST(AmountBoxes, UserLockKeepsTheValueAndReportsTheDifference) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    box->SetAsText(QStringLiteral("120,50"));
    // RunInCalculation releases short locks before the rule runs, so the user's lock is what holds
    // the typed amount against the write.
    box->SetCalcLockByUser(true);
    tree->RunInCalculation([&] { box->SetValue(Zl(100)); });
    EXPECT_EQ(box->Value(), Zl(120.5));
    // The refused result is remembered as a difference, value less computed: 120,50 - 100 = 20,50.
    // The message takes its number from it.
    EXPECT_EQ(box->ErrorValueDiff(), Zl(20.5));
    EXPECT_TRUE(box->GetIsResultField());
    // The last update is put down to the calculation even though the typed value stayed.
    EXPECT_EQ(box->GetLastUpdateBy(), lubCalculations);
    EXPECT_TRUE(HasMessage(box,
                           QStringLiteral("W poz. ") + box->NumerPola() +
                               QStringLiteral(" wartość różni się od obliczonej o 20,5 zł."),
                           errHigh));
}

// Messages find boxes by this placeholder: the class name and the number, also when appended to a text.
TEST(AmountBoxes, BoxNumberNamesTheClassAndTheNumber) {
    TBoxTree tree;
    auto* a = tree->Add<TKwota2>();
    auto* b = tree->Add<TKwotaC>();
    EXPECT_EQ(a->NumerPola(), QStringLiteral("<poz_TKwota2_id") + QString::number(a->ID()) + u'>');
    QString text = QStringLiteral("poz. ");
    a->AppendNumerPola(text);
    text += QStringLiteral(" i ");
    b->AppendNumerPola(text);
    EXPECT_EQ(text, QStringLiteral("poz. ") + a->NumerPola() + QStringLiteral(" i <poz_TKwotaC_id") +
                        QString::number(b->ID()) + u'>');
}

TEST(AmountBoxes, UnlockedComputedWriteReplacesAndFiresOnChange) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    int changes = 0;
    Currency last;
    box->SetOnChange([&](bool pEmpty, const QVariant& v) {
        ++changes;
        EXPECT_FALSE(pEmpty);
        last = v.value<Currency>();
    });
    box->SetAsText(QStringLiteral("7"));
    EXPECT_EQ(changes, 1);
    // Typing 7 leaves a short lock on the box. RunInCalculation releases it first, which lets the
    // rule's 8 replace the typed amount.
    tree->RunInCalculation([&] { box->SetValue(Zl(8)); });
    EXPECT_EQ(box->Value(), Zl(8));
    EXPECT_GE(changes, 2); // computed values are reported after the calculation
    EXPECT_EQ(last, Zl(8));
    EXPECT_TRUE(MessageTexts(box).isEmpty());
}

TEST(AmountBoxes, BoundsMessages) {
    class TBounded : public TKwota2 {
    public:
        using TKwota2::TKwota2;
        // The two bounds contradict each other on purpose, so a single 5 breaks both: it is below
        // 10 and above 0. A maximum of zero has its own wording, that the amount may not be
        // positive.
        Currency MinInclusive() override { return Currency::FromInt(10); }
        Currency MaxInclusive() override { return Currency(); }
    };
    TBoxTree tree;
    auto* low = tree->Add<TBounded>();
    low->SetAsText(QStringLiteral("5"));
    tree->Check();
    EXPECT_TRUE(HasMessage(low, QStringLiteral("Kwota nie może być mniejsza niż 10."), errMid));
    EXPECT_TRUE(HasMessage(low, QStringLiteral("Kwota nie może być dodatnia."), errMid));
}

TEST(AmountBoxes, SumItemsReplaceTheValue) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    // A row is a comma text of a name, an amount and a flag for calculated rows, and the rows are
    // joined by commas again. The nested joins keep the comma in "10,25" from splitting its row.
    // The total is 10,25 + 5 = 15,25.
    const QString rows =
        CommaTextJoin({CommaTextJoin({"a", "10,25", "false"}), CommaTextJoin({"b", "5", "false"})});
    box->Sumator()->SetValue(rows);
    EXPECT_EQ(box->Value(), Zl(15.25));
    EXPECT_EQ(box->NoInFormsValue(), Zl(15.25));
    box->SetEnabled(false);
    EXPECT_EQ(box->Value(), Zl(15.25)); // the sum is read also when the box is disabled
    box->SetEnabled(true);

    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("node1");
    box->SaveValue(element);
    // A box with sum rows saves the rows and no value of its own, so loading has to rebuild the
    // total from them, as the copy below does.
    EXPECT_FALSE(element.attribute("value"));
    EXPECT_FALSE(QString::fromUtf8(element.attribute("sumator").value()).isEmpty());

    TBoxTree other;
    auto* copy = other->Add<TKwota2>();
    copy->LoadFromNode(element);
    EXPECT_EQ(copy->Value(), Zl(15.25));
    EXPECT_EQ(copy->Sumator()->Count(), 2);
}

TEST(AmountBoxes, XmlValueAndInputText) {
    struct Case {
        const char* Value;
        const char* IT;
        bool Empty;
        int64_t Raw;
    };
    // IT is the text as the user typed it and is kept beside the value, so "-0,50" survives
    // although the value reads "-0,5". A null here means that the attribute is left out.
    const Case cases[] = {
        {"12,345", nullptr, false, 123450},
        {"", nullptr, true, 0},
        {"-0,5", "-0,50", false, -5000},
        {"xyz", nullptr, true, 0}, // damaged: empty and marked, not a failed load
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        pugi::xml_document doc;
        pugi::xml_node element = doc.append_child("node1");
        element.append_attribute("sumator") = "";
        element.append_attribute("lastupdateby") = "1";
        element.append_attribute("value") = c.Value;
        if (c.IT) element.append_attribute("IT") = c.IT;
        TBoxTree tree;
        auto* box = tree->Add<TKwota2>();
        box->LoadFromNode(element);
        EXPECT_EQ(box->GetIsEmptyWithoutCalculation(), c.Empty);
        EXPECT_EQ(box->InputValue().Raw, c.Raw);
        if (c.IT) {
            EXPECT_EQ(box->GetImputValue(), QString::fromUtf8(c.IT));
        }

        pugi::xml_document out;
        pugi::xml_node saved = out.append_child("node1");
        box->SaveValue(saved);
        // Saving writes the value back in the form it was read, and a damaged one becomes an empty
        // text.
        EXPECT_STREQ(saved.attribute("value").value(), c.Empty ? "" : c.Value);
    }
}

TEST(AmountBoxes, VariantsAndNull) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    box->SetAsVariant(QVariant(12.5));
    EXPECT_EQ(box->Value(), Zl(12.5));
    // A text inside a variant is read with the decimal comma, while a number is taken as it is.
    box->SetAsVariant(QVariant(QStringLiteral("3,10")));
    EXPECT_EQ(box->Value(), Zl(3.1));
    EXPECT_FALSE(box->GetNull());
    box->SetNull(true);
    EXPECT_TRUE(box->GetNull());
    box->SetAsVariant(QVariant());
    EXPECT_TRUE(box->GetEmpty());
    box->SetAsExtended(2.344995L);
    // Rounded straight to the grosz, 2,344995 would give 2,34. The expected 2,35 comes from
    // rounding to a finer step first, 2,3450, and then to the grosz.
    EXPECT_EQ(box->InputValue(), Zl(2.35));
}

// A box whose rows are all calculated, written back as a settlement's loading does (which short-locks it),
// and a rule that renews its row twice in a run (as an entry that first recalculates its providers): the row
// taken away empties the box, so the row added next is not joined by its old total as if the user typed it.
TEST(AmountBoxes, CalculatedRowsTakenAwayEmptyABoxHeldShortly) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    // The driver is created directly, as RunInCalculation would take its rule away after one run
    // and this rule has to run again after the loading.
    auto* rule = TFormNode::CreateObj<TDriver>(tree.Set);
    rule->Rule = [=] {
        for (int i = 0; i < 2; ++i) {
            // The rule's own number tells the sum whose calculated rows to take away, so it must
            // be the number of the node that adds them again.
            box->Sumator()->ClearCalculated(box, rule->ID());
            box->SumatorAdd(QVariant::fromValue(Zl(5)), QStringLiteral("z R"), true);
        }
    };
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(box->Value(), Zl(5));

    tree->GlobalSettings()->SetSettingLoadedValue(true);
    box->Sumator()->SetValue(CommaTextJoin({CommaTextJoin({"z R", "5", "true"})}));
    tree->GlobalSettings()->SetSettingLoadedValue(false);
    // The rest of the test depends on this lock: without it the case of a shortly held box would
    // not be reached.
    ASSERT_TRUE(box->ShortLock());
    // The rule has already run once, so it is marked again; otherwise the loaded 5 alone could
    // satisfy the checks below.
    rule->SetToCalculate(true);
    tree->GlobalSettings()->PerformCalculations();
    // A total of 10 would mean that the loaded 5 had stayed as a typed amount and the renewed row
    // was added to it.
    EXPECT_EQ(box->Value(), Zl(5));
    ASSERT_EQ(box->Sumator()->Count(), 1);
    EXPECT_TRUE(box->Sumator()->GetItem(0)->Calculated());
}

// Calculated rows read from a text, calculated before the loaded values are put back: they came with no rule
// of their own, so the first rule to renew its row takes them, rather than its row joining them.
TEST(AmountBoxes, CalculatedRowsReadFromATextGoWithTheFirstRowRenewed) {
    TBoxTree tree;
    auto* box = tree->Add<TKwota2>();
    // This flag marks loading data, unlike the test above, which marks loaded values being put
    // back. The driver is created only afterwards, so the row cannot carry its number.
    tree->GlobalSettings()->SetLoadingData(true);
    box->Sumator()->SetValue(CommaTextJoin({CommaTextJoin({"z R", "5", "true"})}));
    tree->GlobalSettings()->SetLoadingData(false);
    ASSERT_EQ(box->Value(), Zl(5));
    auto* rule = TFormNode::CreateObj<TDriver>(tree.Set);
    rule->Rule = [=] {
        box->Sumator()->ClearCalculated(box, rule->ID());
        box->SumatorAdd(QVariant::fromValue(Zl(5)), QStringLiteral("z R"), true);
    };
    tree->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(box->Value(), Zl(5));
    // One row worth 5 shows that the loaded row was replaced; had it stayed, there would be two
    // rows and a total of 10.
    EXPECT_EQ(box->Sumator()->Count(), 1);
}
