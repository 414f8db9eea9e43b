// The seven item kinds: reads, writes, buffers, the change test and the undo.

#include "transfer_fixture.h"

#include "base/exception.h"
#include "calc/framework/box_sums.h"
#include "kit/amount_texts.h"
#include "transfer/data_transfer_sumator.h"

#include <functional>
#include <gtest/gtest.h>

// Drives data-transfer items over the boxes of a model form and checks each change on both sides,
// through the item and in the box it is bound to. A write through an item brings the item's buffer
// along, so the item counts as modified only once the box has been changed without it; restoring
// puts the buffered value back. The later tests cover text conversion, bit sets, value states,
// results and sum lines. Every test but the last builds its own TTransferFixture, so nothing
// carries over between tests, while the steps inside a test build on one another.
TEST(TransferTypedItems, EachKindReadsWritesTellsModifiedAndRestores) {
    TTransferFixture f;
    // Write and WriteBox of a row must give different values: with equal ones GetModified would
    // stay false after WriteBox and IsWritten would stay true.
    struct TCase {
        const char* Symbol;
        TDataTransferType Kind;
        std::function<void(TDataTransferItem*)> Write;     // through the item
        std::function<void()> WriteBox;                    // directly into the box
        std::function<bool(TDataTransferItem*)> IsWritten; // the item's value after Write
    };
    // The box writers capture the fixture by reference, so the table must not outlive it; the
    // other functions work on the item they are handed.
    const std::vector<TCase> cases = {
        {"1", dtt_Text, [](TDataTransferItem* i) { i->SetAsString(QStringLiteral("Kowalski")); },
         [&] { f.Form->Surname->SetValue(QStringLiteral("Nowak")); },
         [](TDataTransferItem* i) { return i->GetAsString() == "Kowalski"; }},
        {"30", dtt_Integer, [](TDataTransferItem* i) { i->SetAsInt(7); }, [&] { f.Form->Count->SetValue(9); },
         [](TDataTransferItem* i) { return i->GetAsInt() == 7; }},
        {"31", dtt_Float, [](TDataTransferItem* i) { i->SetAsFloat(12.5L); },
         [&] { f.Form->Share->SetValue(50); }, [](TDataTransferItem* i) { return i->GetAsFloat() == 12.5L; }},
        {"10", dtt_Currency, [](TDataTransferItem* i) { i->SetAsCurr(Currency::FromInt(100)); },
         [&] { f.Form->Revenue->SetValue(Currency::FromInt(5)); },
         [](TDataTransferItem* i) { return i->GetAsCurr() == Currency::FromInt(100); }},
        {"32", dtt_DateTime,
         [](TDataTransferItem* i) { i->SetAsDate(TPFData::DateToDays(QDate(2022, 5, 1))); },
         [&] { f.Form->Date->SetDate(QDate(2022, 6, 1)); },
         [](TDataTransferItem* i) { return TPFData::DaysToDate(i->GetAsDate()) == QDate(2022, 5, 1); }},
        {"6", dtt_Bits, [](TDataTransferItem* i) { i->SetAsBits(TSetOfByte().set(1)); },
         [&] { f.Form->Choice->C->Check(); },
         [](TDataTransferItem* i) { return i->GetAsBits() == TSetOfByte().set(1); }},
        {"5", dtt_Bool, [](TDataTransferItem* i) { i->SetAsBool(true); },
         [&] { f.Form->Flag->SetValue(false); }, [](TDataTransferItem* i) { return i->GetAsBool(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Symbol);
        TDataTransferItem* item = f.Item(QString::fromLatin1(c.Symbol));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->DataType(), c.Kind);
        c.Write(item);
        EXPECT_TRUE(c.IsWritten(item));
        EXPECT_FALSE(item->GetIsEmpty());
        // The write went to the box and to the buffer alike, so there is no difference to report.
        EXPECT_FALSE(item->GetModified());
        // Going past the item leaves the buffer behind. For item 30 the buffer holds 7 while the
        // box holds 9, so the item tells modified, and the restore brings the 7 back.
        c.WriteBox();
        EXPECT_TRUE(item->GetModified());
        EXPECT_FALSE(c.IsWritten(item));
        item->RestoreValueFromBuffer();
        EXPECT_TRUE(c.IsWritten(item));
        EXPECT_FALSE(item->GetModified());
        item->SetIsEmpty(true);
        EXPECT_TRUE(item->GetIsEmpty());
        EXPECT_FALSE(item->GetModified()); // SetIsEmpty refreshes the buffer
        c.Write(item);
        item->ClearModified();
        EXPECT_FALSE(item->GetModified());
    }
    f.Wrapper->ClearModified(); // the copy of box 10 and the options written through the choice
    EXPECT_FALSE(f.Wrapper->Modified());
    // Costs has no row in the table above, so its buffer is still empty. The 3 makes it the one
    // item out of step, hence the 1 returned below, and the restore leaves the box empty instead
    // of holding a zero.
    f.Form->Costs->SetValue(Currency::FromInt(3));
    EXPECT_TRUE(f.Wrapper->Modified());
    EXPECT_EQ(f.Wrapper->RestoreValuesFromBuffer(), 1);
    EXPECT_TRUE(f.Form->Costs->GetEmpty());
    EXPECT_FALSE(f.Wrapper->Modified());
}

// An item answers in its own kind and raises for the others. Item 5 refuses GetAsString although
// it can be read as text through GetAsText, and UPO, registered without a box, raises on Caption.
TEST(TransferTypedItems, AnOperationOfAnotherKindRaisesTheAbstractCallError) {
    TTransferFixture f;
    EXPECT_THROW(f.Item("1")->GetAsInt(), ERycoError);
    EXPECT_THROW(f.Item("32")->GetAsString(), ERycoError);
    EXPECT_THROW(f.Item("5")->GetAsString(), ERycoError);
    EXPECT_THROW(f.Item("UPO")->Caption(), ERycoError);
    EXPECT_TRUE(f.Form->Surname->GetEmpty());
}

TEST(TransferTypedItems, NumbersAsTextGoThroughTheVariantAndRefuseWhatDoesNotRead) {
    TTransferFixture f;
    TDataTransferItem* count = f.Item("30");
    // An empty number reads as an empty text, not as "0".
    EXPECT_EQ(count->GetAsString(), "");
    // An empty text is refused here and does not clear the number; SetIsEmpty is the call that
    // empties an item. Both refusals leave the box untouched, which the check after them relies
    // on.
    EXPECT_THROW(count->SetAsString(QString()), ERycoError);
    EXPECT_THROW(count->SetAsString(QStringLiteral("x1")), ERycoError);
    EXPECT_TRUE(count->GetIsEmpty());
    count->SetAsString(QStringLiteral("12"));
    EXPECT_EQ(count->GetAsInt(), 12);
    EXPECT_FALSE(count->GetModified());

    TDataTransferItem* amount = f.Item("10");
    amount->SetAsString(QStringLiteral("1234,5"));
    // The raw amount counts ten-thousandths: 1234.5 * 10000 = 12345000.
    EXPECT_EQ(amount->GetAsCurr(), Currency::FromRaw(12345000));
    EXPECT_EQ(amount->GetAsString(), "1234,5");
    EXPECT_FALSE(amount->GetModified());

    TDataTransferItem* share = f.Item("31");
    share->SetAsString(QStringLiteral("2,5"));
    EXPECT_EQ(share->GetAsString(), "2,5");
    auto* currItem = dynamic_cast<TDataTransferCurr*>(amount);
    // The output format has two decimals, yet GetAsString above gave "1234,5" and not "1234,50",
    // so the format must not be expected in the text an item returns.
    EXPECT_DOUBLE_EQ(currItem->GetDigit(), 0.01);
    EXPECT_EQ(currItem->GetOutputFormat(), "0.00");
}

// An amount item takes text as a person types it, whatever the machine's locale; what does not read is
// refused.
TEST(TransferTypedItems, AnAmountTextReadsByTheOneTable) {
    TTransferFixture f;
    TDataTransferItem* amount = f.Item("10");
    for (const amount_texts::TAmountText& c : amount_texts::AmountTexts) {
        const QString text = QString::fromUtf8(c.Text);
        // NaN in the table marks a text that must be refused. Such a row has no amount to compare
        // with, so it ends here.
        if (std::isnan(c.Typed)) {
            EXPECT_THROW(amount->SetAsString(text), ERycoError) << c.Text;
            continue;
        }
        // One item takes the rows in turn, so each readable text has to replace the amount left by
        // an earlier row.
        amount->SetAsString(text);
        EXPECT_EQ(amount->GetAsCurr(), Currency::FromDouble(c.Typed)) << c.Text;
    }
}

TEST(TransferTypedItems, TheBitTextSelectsOptionsByPositionOrByNumbers) {
    // The field map is not run, because it would register 6_1 and 6_3 as bits of the choice; item
    // 6 is added by hand below.
    TTransferFixture f(false);
    // A choice of three options that may be ticked together, none registered as a bit.
    f.Form->Choice->SetIsSet(true);
    auto* bits = static_cast<TDataTransferBits*>(
        f.Wrapper->AddEx(QStringLiteral("6"), f.Form->Choice, QStringLiteral("w")));
    struct TCase {
        QString Text;
        QString Read;
    };
    // Several binary digits are read by position: "0101" ticks options 1 and 3, and position 0
    // belongs to none of the three options. A single number names one option, so "2" reads back as
    // "0010" and "3" as "0001". Each text replaces the ticks of the one before, down to none for
    // the empty text.
    for (const TCase& c :
         {TCase{"0101", "0101"}, TCase{"2", "0010"}, TCase{"", "0000"}, TCase{"3", "0001"}}) {
        SCOPED_TRACE(c.Text.toStdString());
        bits->SetAsString(c.Text);
        EXPECT_EQ(bits->GetAsString(), c.Read);
        EXPECT_FALSE(bits->GetModified());
    }
    // With no option registered as a bit the captions come back empty and nothing is raised.
    EXPECT_EQ(bits->GetBitsCaption(0), "");
    EXPECT_EQ(bits->GetBitsCaption(3), "");
}

// The map registers bits for options 1 and 3 only. Option 2 can still be ticked through item 6,
// and the registered bits have to show the change although it was not made through them.
TEST(TransferTypedItems, RegisteredOptionBitsFollowTheOptionsACommaTextSelects) {
    TTransferFixture f;
    auto* bits = static_cast<TDataTransferBits*>(f.Item("6"));
    bits->SetAsString(QStringLiteral("2"));
    EXPECT_TRUE(f.Form->Choice->B->GetValue());
    EXPECT_FALSE(f.Form->Choice->A->GetValue());
    EXPECT_FALSE(f.Item("6_1")->GetAsBool());
    bits->SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(f.Item("6_1")->GetAsBool());
    EXPECT_EQ(bits->GetAsString(), "0100");
    // Four digits are a position text again: the last one stands for option 3, and option 1,
    // ticked just before, goes off.
    bits->SetAsString(QStringLiteral("0001"));
    EXPECT_TRUE(f.Item("6_3")->GetAsBool());
    EXPECT_FALSE(f.Item("6_1")->GetAsBool());
}

TEST(TransferTypedItems, AFreeYesNoGroupReadsAndWritesItsBits) {
    TTransferFixture f;
    // FillModelForm adds just 711_1 and 711_2; item 711, which spans both, is found under their
    // common stem.
    auto* bits = static_cast<TDataTransferBits*>(f.Item("711"));
    EXPECT_EQ(bits->GetAsString(), "000");
    EXPECT_TRUE(bits->GetIsEmpty());
    // The pair consists of two separate yes/no boxes without a choice node above them. The number
    // 2 ticks the box of 711_2, which reads back as position 2 in "001".
    bits->SetAsString(QStringLiteral("2"));
    EXPECT_TRUE(f.Form->No1->GetValue());
    EXPECT_FALSE(f.Form->Yes1->GetValue());
    EXPECT_EQ(bits->GetAsString(), "001");
    EXPECT_FALSE(bits->GetIsEmpty());
    // Bit 0 ticks Yes1, although its symbol ends in _1, and the new set replaces the old one, so
    // No1 goes off.
    bits->SetAsBits(TSetOfByte().set(0));
    EXPECT_TRUE(f.Form->Yes1->GetValue());
    EXPECT_FALSE(f.Form->No1->GetValue());
    // A state set on the group reaches both boxes, and vs_user appears in a box as lubExternal.
    bits->SetValueState(vs_user);
    EXPECT_EQ(f.Form->Yes1->GetLastUpdateBy(), lubExternal);
    EXPECT_EQ(f.Form->No1->GetLastUpdateBy(), lubExternal);
    f.Item("711_2")->SetValueState(vs_default); // a bit passes it to its whole set
    EXPECT_EQ(f.Form->Yes1->GetLastUpdateBy(), lubCalculations);
}

TEST(TransferTypedItems, YesNoTextAndInitialValue) {
    TTransferFixture f;
    TDataTransferItem* flag = f.Item("5");
    for (const char* text : {"TRUE", "true", "True", "1"}) {
        // Resets the flag first, so that a text which is ignored cannot pass on the value left by
        // the row before.
        flag->SetAsText(QStringLiteral("0"));
        flag->SetAsText(QString::fromLatin1(text));
        EXPECT_TRUE(flag->GetAsBool()) << text;
        EXPECT_EQ(flag->GetAsText(), "1");
    }
    // The flag is still true from the loop, so this shows that an unknown word switches it off.
    // Unlike the number items, a yes/no item does not refuse such a text.
    flag->SetAsText(QStringLiteral("yes"));
    EXPECT_FALSE(flag->GetAsBool());
    EXPECT_EQ(flag->GetAsText(), "0");

    // An initial value ticks the option but leaves its last update undefined, so it is counted
    // neither as an external entry nor as a calculated one.
    f.Item("6_3")->SetInitValue(QVariant(true));
    EXPECT_TRUE(f.Form->Choice->C->GetValue());
    EXPECT_TRUE(f.Form->Choice->C->GetIsInitialValue());
    EXPECT_EQ(f.Form->Choice->C->GetLastUpdateBy(), lubUndefined);
}

TEST(TransferTypedItems, CaptionLabelAndValueState) {
    TTransferFixture f;
    // The placeholder is recognised in either letter case and replaced by the item's symbol; with
    // the dot inside the percent signs the dot is kept. Item 1 therefore shows "1." in front and
    // "(1)" at the end.
    f.Form->Surname->SetCaption(QStringLiteral("%sym.% Nazwisko (%SYM%)"));
    EXPECT_EQ(f.Item("1")->Caption(), "1. Nazwisko (1)");
    TDataTransferItem* income = f.Item("13");
    income->SetValueState(vs_user);
    EXPECT_EQ(f.Form->Income->GetLastUpdateBy(), lubExternal);
    EXPECT_EQ(income->GetValueState(), vs_user);
    income->SetValueState(vs_default);
    EXPECT_EQ(income->GetValueState(), vs_default);
    income->SetNote(QStringLiteral("uwaga"));
    EXPECT_EQ(f.Form->Income->Note(), "uwaga");
    income->SetExcludeValueProp(true);
    EXPECT_TRUE(f.Form->Income->GetIsExcludeValue());
    // The fixture makes the form for kdPod, and the item answers with the matching kdtPod.
    EXPECT_EQ(income->KogoDane(), kdtPod);
}

TEST(TransferTypedItems, TheUnboundTextItemsResult) {
    TTransferFixture f;
    auto* upo = static_cast<TDataTransferStringWithoutPF*>(f.Item("UPO"));
    EXPECT_TRUE(upo->SetResult(QStringLiteral("abc")));
    EXPECT_EQ(upo->GetAsString(), "abc");
    EXPECT_FALSE(upo->GetIsEmpty());
    EXPECT_TRUE(upo->IsResultField());
    // Giving the same result again is accepted.
    EXPECT_TRUE(upo->SetResult(QStringLiteral("abc")));
    upo->SetCalcLock(true);
    // Under the lock a differing result is not stored: the call answers false, "abc" stays and one
    // error is added to the item.
    EXPECT_FALSE(upo->SetResult(QStringLiteral("xyz")));
    EXPECT_EQ(upo->GetAsString(), "abc");
    ASSERT_EQ(upo->ErrorCount(), 1);
    EXPECT_EQ(upo->GetError(0)->GetText(), "Wartość jest niezgodna z obliczoną.");
    EXPECT_EQ(upo->GetError(0)->GetWeight(), err_Mid);
    // An index past the last error gives null, whereas the sumator in the next test raises for a
    // missing line.
    EXPECT_EQ(upo->GetError(1), nullptr);
}

TEST(TransferTypedItems, TheSumIsEditedThroughTheSumator) {
    TTransferFixture f;
    TDataTransferItem* revenue = f.Item("10");
    TIntfPtr<IDataTransferSumator> sumator = revenue->GetSumator();
    EXPECT_EQ(sumator->Count(), 0);
    sumator->Add(QStringLiteral("Opis"), QStringLiteral("100"), true);
    // A line is stored as quoted comma text of description, amount and calculated flag, with true
    // written as -1.
    EXPECT_EQ(dynamic_cast<TDataTransferSumator*>(sumator.Get())->StoreText(), "\"Opis,100,-1\"");
    sumator->Clear();
    sumator->Add(QStringLiteral("Umowa A"), QStringLiteral("100"), false);
    sumator->Add(QStringLiteral("Umowa B"), QStringLiteral("50,5"), false);
    // Store carries the gathered lines into the box, whose value becomes their total: 100 + 50.5 =
    // 150.5, raw 1505000.
    sumator->Store();
    EXPECT_EQ(f.Form->Revenue->Sumator()->Count(), 2);
    EXPECT_EQ(f.Form->Revenue->GetValue(), Currency::FromRaw(1505000));
    // Reading the sum again loads the lines and changes nothing.
    const QString stored = revenue->GetSumatorObliczeniowki();
    TIntfPtr<IDataTransferSumator> again = revenue->GetSumator();
    ASSERT_EQ(again->Count(), 2);
    EXPECT_EQ(again->GetItem(1)->GetDescription(), "Umowa B");
    EXPECT_EQ(again->GetItem(1)->GetValue(), "50,5");
    EXPECT_FALSE(again->GetItem(1)->GetCalculated());
    EXPECT_THROW(again->GetItem(2), ERycoError);
    EXPECT_EQ(revenue->GetSumatorObliczeniowki(), stored);
    // An empty text leaves the sum, a single blank empties it; Clear (with its Store) empties it too.
    revenue->SetSumatorObliczeniowki(QString());
    EXPECT_EQ(f.Form->Revenue->Sumator()->Count(), 2);
    again->Clear();
    EXPECT_EQ(f.Form->Revenue->Sumator()->Count(), 0);
    // The first handle has to see the Clear made through the second. If it still held its own two
    // lines, they would be stored again with X and the count would be 3, not 1.
    sumator->Add(QStringLiteral("X"), QStringLiteral("7"), false);
    sumator->Store();
    EXPECT_EQ(f.Form->Revenue->Sumator()->Count(), 1);
    revenue->SetSumatorObliczeniowki(QStringLiteral(" "));
    EXPECT_EQ(f.Form->Revenue->Sumator()->Count(), 0);
}

// QString::toInt is the yardstick, so the list carries no expected values. It includes both sides
// of the int limit (2147483647 fits, 2147483648 does not), signs, blanks, leading zeros and digits
// of other scripts.
TEST(TransferTypedItems, ASymbolReadsAsANumberExactlyWhenQtReadsIt) {
    const QStringList texts = {"0",
                               "7",
                               "012",
                               "123456789",
                               "999999999",
                               "1234567890",
                               "2147483647",
                               "2147483648",
                               "-5",
                               "+5",
                               " 7",
                               "7 ",
                               "",
                               "P_1",
                               "p1",
                               "_1",
                               "12a",
                               "1_2",
                               "\u0661\u0662",
                               "\uff11",
                               "Z9",
                               "29_1",
                               "12.0",
                               "1+2",
                               "4-",
                               "12345678901_2",
                               "abcdefghijkl",
                               "0012345678",
                               "\t8",
                               "8\n",
                               "1e3",
                               "0x1F"};
    for (const QString& text : texts) {
        bool ok = false;
        const int expected = text.toInt(&ok);
        // Starts at -1 so that a failing call which leaves the value alone is noticed: a text that
        // does not read must set it to 0.
        int value = -1;
        EXPECT_EQ(TransferTextToInt(text, value), ok) << text.toStdString();
        EXPECT_EQ(value, ok ? expected : 0) << text.toStdString();
    }
}
