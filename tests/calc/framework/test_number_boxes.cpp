/*
 * Feeds values, typed text and XML to the boxes for fractions, percentages, whole numbers and
 * dates, and reads back the value, the flags and the messages. A test builds a tree, adds boxes to
 * it and fills them; tests that look for messages run Check on the tree before reading them.
 * Writes that stand for computed results go through a calculation, because the boxes treat those
 * differently from writes by the user. The XML tests save from one tree and load into another, so
 * the node alone carries the value across.
 */
#include "calc/framework/number_boxes.h"

#include "calc/framework/amount_boxes.h"

#include "box_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

TEST(NumberBoxes, FractionStoresTypedValuesUnroundedAndReadsThemRounded) {
    TBoxTree tree;
    auto* box = tree->Add<TPFDouble>();
    // 0.125 has an exact binary form, so the stored number can be compared directly. Reading
    // rounds it to 0.13 until rounding on read is switched off, after which the untouched 0.125
    // comes back.
    box->SetValue(0.125L);
    EXPECT_DOUBLE_EQ(double(box->InputValue()), 0.125);
    EXPECT_DOUBLE_EQ(double(box->Value()), 0.13);
    box->SetGetValueRoundEnabled(false);
    EXPECT_DOUBLE_EQ(double(box->Value()), 0.125);
    box->SetAsText(QStringLiteral("0,125"));
    EXPECT_DOUBLE_EQ(double(box->InputValue()), 0.13); // typed text is rounded before it is stored
    EXPECT_EQ(box->GetAsText(), QString::number(box->ID()) + QStringLiteral("=0,13"));
    // One stray letter spoils the whole text: the box raises its bad format flag and its number
    // becomes 0, neither the readable 1,5 nor the 0.13 held before.
    box->SetAsText(QStringLiteral("1,5x"));
    EXPECT_TRUE(box->AddErrorBadFormat());
    EXPECT_DOUBLE_EQ(double(box->InputValue()), 0);
}

TEST(NumberBoxes, FlooredPercentage) {
    TBoxTree tree;
    auto* box = tree->Add<TPFProcentCFlor>();
    // The fraction is cut off when the value is stored, not when it is read, as InputValue shows.
    // Rounding to the nearest would have given 46.
    box->SetValue(45.9L);
    EXPECT_DOUBLE_EQ(double(box->InputValue()), 45);
    EXPECT_EQ(box->OutputFormat(), QStringLiteral("0"));
}

TEST(NumberBoxes, PercentageRange) {
    // Both ends of the range are accepted: 0 and 100 give no message, while one hundredth beyond
    // either end does.
    const struct {
        const char* Text;
        bool Message;
    } cases[] = {{"100", false}, {"0", false}, {"100,01", true}, {"-0,01", true}};
    const QString text = QStringLiteral(
        "Wpisano nieprawidłowy udział w procentach - powinien być nie większy niż 100,00 i dodatni.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TBoxTree tree;
        auto* box = tree->Add<TPFProcent>();
        box->SetAsText(QString::fromUtf8(c.Text));
        tree->Check();
        EXPECT_EQ(HasMessage(box, text, errMid), c.Message);
    }
}

TEST(NumberBoxes, WholeNumberText) {
    // A text that is refused, for its format or for its range, leaves the value at 0, and just one
    // of the two flags tells which it was. 12,5 is no error and rounds to 13. 2147483647,9 has a
    // whole part that still fits 32 bits, but rounding takes it to 2147483648, one too many.
    const struct {
        const char* Text;
        int32_t Value;
        bool BadFormat;
        bool OutOfRange;
    } cases[] = {
        {"12,5", 13, false, false},      {"-7", -7, false, false},         {"12abc", 0, true, false},
        {"99999999999", 0, false, true}, {"2147483647,9", 0, false, true}, // rounds past the range: not
                                                                           // wrapped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TBoxTree tree;
        auto* box = tree->Add<TPFNumeryczne>();
        box->SetAsText(QString::fromUtf8(c.Text));
        EXPECT_EQ(box->Value(), c.Value);
        EXPECT_EQ(box->AddErrorBadFormat(), c.BadFormat);
        EXPECT_EQ(box->AddErrorOutOfRange(), c.OutOfRange);
        tree->Check();
        if (c.OutOfRange) { // the range messages give way to the range flag
            // The whole list is compared, so a further message, such as one about the upper bound,
            // would fail the test.
            EXPECT_EQ(MessageTexts(box), QStringList{QStringLiteral("Przekroczenie zakresu ilości znaków.")});
        }
        if (c.BadFormat) {
            EXPECT_EQ(MessageTexts(box), QStringList{QStringLiteral("Niepoprawny format danych.")});
        }
    }
}

TEST(NumberBoxes, WholeNumberBoundsAndCounts) {
    // Narrows the allowed range through the virtual Min and Max. The typed 13 is one past the
    // upper bound, and the message quotes the 12 returned here.
    class TSmall : public TPFNumeryczne {
    public:
        using TPFNumeryczne::TPFNumeryczne;
        int32_t Min() override { return 1; }
        int32_t Max() override { return 12; }
    };
    TBoxTree tree;
    auto* small = tree->Add<TSmall>();
    small->SetAsText(QStringLiteral("13"));
    auto* count = tree->Add<TABSLiczba>();
    count->SetAsText(QStringLiteral("-1"));
    tree->Check();
    EXPECT_TRUE(HasMessage(small, QStringLiteral("Wartość przekracza: 12"), errHigh));
    EXPECT_TRUE(MessageTexts(count).isEmpty());
    // The same -1 passes the first Check without a message and is reported by the second, so the
    // finding depends on this setting as well as on the value.
    tree.Set->SetIsCheckAllErrors(true);
    tree->Check();
    EXPECT_TRUE(HasMessage(count, QStringLiteral("Wpisano ujemną ilość."), errMid));
}

TEST(NumberBoxes, WholeNumberCalcValueRespectsLocks) {
    TBoxTree tree;
    auto* box = tree->Add<TPFNumeryczne>();
    box->SetValue(3);
    box->SetCalcLockByUser(true);
    // The calculation gives SetCalcValue the state it needs in order to write, so here it is the
    // user's lock that keeps the 3.
    tree->RunInCalculation([&] { box->SetCalcValue(4); });
    EXPECT_EQ(box->Value(), 3);
    EXPECT_FALSE(box->AddErrorValueNotEqual()); // SetCalcValue skips locked boxes without a report
    box->SetCalcValue(9);                       // outside a calculation: nothing
    EXPECT_EQ(box->Value(), 3);
}

// A date typed, or handed over as a text value (an import, the assistant, a copy between boxes), is read the
// same way: a date that cannot be read holds no date, keeps the text with its finding and gives no value.
TEST(NumberBoxes, DateText) {
    const struct {
        const char* Text;
        QDate Date;
        bool BadFormat;
    } cases[] = {
        {"31-12-2022", QDate(2022, 12, 31), false},
        {"1-2-2022", QDate(2022, 2, 1), false},
        {"31.12.2022", QDate(2022, 12, 31), false}, // the locale's own format as the fallback
        {"2022-12-31", QDate(), true},
        {"32-01-2022", QDate(), true},
        {"abc", QDate(), true},
        {"", QDate(), false},
    };
    for (const bool asValue : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(asValue ? "as a value: " : "as text: ") + c.Text);
            TBoxTree tree;
            auto* box = tree->Add<TPFData>();
            // The box starts with a valid date, so an empty date afterwards shows that the text
            // replaced it and not that the box was never filled.
            box->SetDate(QDate(2021, 5, 4));
            if (asValue)
                box->SetAsVariant(QString::fromUtf8(c.Text));
            else
                box->SetAsText(QString::fromUtf8(c.Text));
            EXPECT_EQ(box->GetDate(), c.Date);
            EXPECT_EQ(box->AddErrorBadFormat(), c.BadFormat);
            EXPECT_EQ(box->GetImputValue(), QString::fromUtf8(c.Text)); // the typed text is kept
            // Emptiness goes by the date and not by the text: after "abc" the box counts as empty
            // although it still holds the typed letters.
            EXPECT_EQ(box->GetEmpty(), !c.Date.isValid());
            EXPECT_EQ(box->GetAsVariant().toDate(), c.Date);
            tree->Check();
            EXPECT_EQ(MessageTexts(box), c.BadFormat
                                             ? QStringList{QStringLiteral("Niepoprawny format danych.")}
                                             : QStringList());
        }
}

TEST(NumberBoxes, DateTextFormAndXml) {
    TBoxTree tree;
    auto* box = tree->Add<TPFData>();
    box->SetDate(QDate(2022, 12, 31));
    // The value of a date is its day number: 31 December 2022 comes 44926 days after 30 December
    // 1899. The XML below stores this number, while GetAsText gives the date in the program's
    // format.
    EXPECT_DOUBLE_EQ(box->Value(), 44926);
    EXPECT_EQ(box->GetAsText(), QString::number(box->ID()) + QStringLiteral("=31-12-2022"));
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("node1");
    box->SaveValue(element);
    EXPECT_STREQ(element.attribute("value").value(), "44926");
    // The date was set and not typed, so there is no typed text to keep and the attribute is left
    // out.
    EXPECT_FALSE(element.attribute("IT"));
    TBoxTree other;
    auto* copy = other->Add<TPFData>();
    copy->LoadFromNode(element);
    EXPECT_EQ(copy->GetDate(), QDate(2022, 12, 31));
    EXPECT_EQ(copy->GetAsVariant().toDate(), QDate(2022, 12, 31));
}

TEST(NumberBoxes, FractionAndNumberXml) {
    TBoxTree tree;
    auto* fraction = tree->Add<TPFDouble>();
    fraction->SetAsText(QStringLiteral("1,25"));
    // The typed text is handed over separately from the value, and the node then carries both: the
    // number in "value" and the text in "IT".
    fraction->SetImputValue(QStringLiteral("1,25"));
    auto* number = tree->Add<TPFNumeryczne>();
    number->SetValue(-42);
    auto* blank = tree->Add<TPFNumeryczne>();
    pugi::xml_document doc;
    pugi::xml_node f = doc.append_child("f"), n = doc.append_child("n"), b = doc.append_child("b");
    fraction->SaveValue(f);
    number->SaveValue(n);
    blank->SaveValue(b);
    EXPECT_STREQ(f.attribute("value").value(), "1,25");
    EXPECT_STREQ(f.attribute("IT").value(), "1,25");
    EXPECT_STREQ(n.attribute("value").value(), "-42");
    // pugixml returns an empty string for a missing attribute too, so this line shows that an
    // unfilled box does not write 0, not that the attribute exists.
    EXPECT_STREQ(b.attribute("value").value(), "");

    TBoxTree other;
    auto* f2 = other->Add<TPFDouble>();
    auto* n2 = other->Add<TPFNumeryczne>();
    f2->LoadFromNode(f);
    n2->LoadFromNode(n);
    EXPECT_DOUBLE_EQ(double(f2->Value()), 1.25);
    EXPECT_EQ(f2->GetImputValue(), QStringLiteral("1,25"));
    EXPECT_EQ(n2->Value(), -42);
}

// Nothing typed over a text the box refused takes the text and its finding away, and the rule that writes the
// box reckons it again: the box is the rule's, as the settlement opened anew has it.
TEST(NumberBoxes, NothingTypedOverARefusedTextGivesTheBoxBackToItsRule) {
    // Each maker returns its box through the common base type, so one body serves all three kinds.
    // The date is refused because February has no 31st day, the other two texts because of their
    // letters.
    const struct {
        const char* Name;
        std::function<TPoleFormularza*(TBoxSet*)> Make;
        const char* Refused;
    } cases[] = {
        {"a date", [](TBoxSet* s) { return s->Add<TPFData>(); }, "31-02-2022"},
        {"an amount", [](TBoxSet* s) { return s->Add<TKwotaC>(); }, "abc"},
        {"a whole number", [](TBoxSet* s) { return s->Add<TPFNumeryczne>(); }, "1x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBoxTree tree;
        TPoleFormularza* box = c.Make(tree.Set);
        auto* rule = TFormNode::CreateObj<TDriver>(tree.Set);
        // The rule empties the box, so after the first Check the box counts as last written by the
        // calculations. That is the state it has to return to at the end.
        rule->Rule = [box] { box->SetEmpty(true); };
        tree->Check();
        ASSERT_EQ(box->GetLastUpdateBy(), lubCalculations);
        // The entry is calculated while it holds its short lock, as after an edit in the window.
        TGlobalSettings* s = tree->GlobalSettings();
        s->SetShortLockField(nullptr);
        box->SetAsVariant(QString::fromLatin1(c.Refused));
        s->PerformCalculations();
        // The rule is still attached during this calculation, yet the finding must outlast it.
        // Only the emptying done by hand in the next step takes the refused text away.
        ASSERT_TRUE(box->AddErrorBadFormat());
        // Typed again straight after: the box keeps the lock of the entry before.
        box->SetEmpty(true);
        s->PerformCalculations();
        EXPECT_EQ(box->GetLastUpdateBy(), lubCalculations);
        EXPECT_FALSE(box->AddErrorBadFormat());
        EXPECT_EQ(MessageTexts(box), QStringList());
        // The rule holds a plain pointer to the box, so it is dropped before the tree goes away.
        rule->Rule = nullptr;
    }
}
