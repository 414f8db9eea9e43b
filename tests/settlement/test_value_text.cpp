/*
 * Checks how typed text becomes the value of a box and how that value is turned back into text.
 * SetItemValueFromText writes, GetItemValueText returns the plain value and GetItemFormattedText
 * the form for display. TBoxes makes a real data-transfer set and picks boxes by type and state,
 * so the first two tests depend on no box name. The last test sends values through the XML of a
 * whole settlement.
 */
#include "settlement/value_text.h"

#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "year_fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_value_text {

// Find returns plain pointers that hold no reference, so the TBoxes object has to stay alive while
// a box is in use.
struct TBoxes {
    TIntfPtr<IDataTransferSet> Set;
    TBoxes() {
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrPodatnika);
        // The factory hands the set over through a raw out pointer; Adopt puts it under the smart
        // pointer, so no release is written by hand.
        Set = TIntfPtr<IDataTransferSet>::Adopt(raw);
        // The returned forms are dropped: the calls are made for their effect on the set, whose
        // forms Find then walks.
        Set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        Set->GetPIT38(kogo_podatnika, true);
        Set->GetPITOP(kogo_podatnika, 0, true);
        Set->GetPIT11_28(kogo_podatnika, 0, true);
    }
    // The first plain box of the set that passes the test.
    IDataTransferItem* Find(TDataTransferType type, const std::function<bool(IDataTransferItem*)>& ok = {}) {
        for (int f = 0; f < Set->FormCount(); ++f) {
            auto form = Set->GetForms(f);
            for (int i = 0; form && i < form->ItemCount(); ++i) {
                auto item = form->GetItem(i);
                // The extra test comes last, so it is called only for a box of the wanted type
                // that is enabled and neither a duplicate nor a result field. Without an extra
                // test the first such box is taken.
                if (item && item->DataType() == type && !item->GetIsDuplikat() && !item->IsResultField() &&
                    item->GetEnabled() && (!ok || ok(item.Get())))
                    return item.Get();
            }
        }
        return nullptr;
    }
    // The rounding type is matched as well as the format, because the cases expect rounding to the
    // nearest: 12,345 becomes 12,35.
    IDataTransferItem* Amount(const QString& format) {
        return Find(dtt_Currency, [&](IDataTransferItem* i) {
            auto* c = dynamic_cast<IDataTransferCurr*>(i);
            return c && c->GetOutputFormat() == format && c->GetRoundType() == rtNearest;
        });
    }
};

TEST(ValueText, AmountsAreEvaluatedRoundedAndKeptWhenTheyDoNotConvert) {
    TBoxes b;
    IDataTransferItem* box = b.Amount(QStringLiteral("0.00"));
    ASSERT_TRUE(box);
    struct {
        const char* typed;
        const char* value; // value text after the write; null: the text is kept unconverted
    } const cases[] = {
        {"100+23,5", "123,5"},     {"100/3", "33,33"},        {"-5", "-5"},
        {"1 234,50 zł", "1234,5"}, {"1 234.50 ZŁ", "1234,5"}, {"12,345", "12,35"},
    };
    // Sums and quotients are worked out before rounding, so 100/3 gives 33,33. Blanks and the
    // currency sign in either case are dropped, and a point is taken as well as a comma.
    for (const auto& c : cases) {
        EXPECT_TRUE(SetItemValueFromText(box, QString::fromUtf8(c.typed)));
        EXPECT_FALSE(box->GetIsEmpty()) << c.typed;
        EXPECT_EQ(GetItemValueText(box), QString::fromUtf8(c.value)) << c.typed;
    }
    SetItemValueFromText(box, QStringLiteral("1234,5"));
    // The display text has grouping and two decimals, while the value text of the same amount is
    // 1234,5.
    EXPECT_EQ(GetItemFormattedText(box), QStringLiteral("1 234,50"));
    // A preset display text wins over the one made from the value. The empty write below clears
    // the preset together with the value.
    box->SetFormattedValue(QStringLiteral("preset"));
    EXPECT_EQ(GetItemFormattedText(box), QStringLiteral("preset"));
    EXPECT_TRUE(SetItemValueFromText(box, QString()));
    EXPECT_TRUE(box->GetIsEmpty());
    EXPECT_EQ(box->GetFormattedValue(), QString());
    EXPECT_EQ(GetItemValueText(box), QString());
    EXPECT_EQ(GetItemFormattedText(box), QString());

    // 1.234,50 normalises to 1,234,50: no number, the typed text goes to the item's own text entry.
    SetItemValueFromText(box, QStringLiteral("1234,5"));
    SetItemValueFromText(box, QStringLiteral("1.234,50"));
    // Only the loss of the old amount is checked, not what the box holds instead.
    EXPECT_NE(GetItemValueText(box), QStringLiteral("1234,5"));

    // The set may have no box of this format; this part is then skipped without a failure.
    if (IDataTransferItem* whole = b.Amount(QStringLiteral("0"))) {
        SetItemValueFromText(whole, QStringLiteral("1234"));
        EXPECT_EQ(GetItemFormattedText(whole), QStringLiteral("1 234"));
        EXPECT_EQ(GetItemValueText(whole), QStringLiteral("1234"));
    }
}

TEST(ValueText, OtherKinds) {
    TBoxes b;
    if (IDataTransferItem* flag = b.Find(dtt_Bool)) {
        for (const char* t : {"-1", "1", "True", "true"}) {
            // Reset to the opposite state before each write, so a write that did nothing would be
            // noticed. The loop for false does the same with -1.
            SetItemValueFromText(flag, QStringLiteral("0"));
            SetItemValueFromText(flag, QString::fromUtf8(t));
            EXPECT_EQ(GetItemValueText(flag), QStringLiteral("-1")) << t;
        }
        for (const char* t : {"0", "False"}) {
            SetItemValueFromText(flag, QStringLiteral("-1"));
            SetItemValueFromText(flag, QString::fromUtf8(t));
            EXPECT_FALSE(flag->GetAsBool()) << t;
            // The text of a false flag is left open; it only must not be the one that stands for
            // true.
            EXPECT_NE(GetItemValueText(flag), QStringLiteral("-1")) << t;
        }
    } else {
        ADD_FAILURE() << "no boolean box";
    }
    if (IDataTransferItem* date = b.Find(dtt_DateTime)) {
        // Eight digits without separators are split two, two and four.
        SetItemValueFromText(date, QStringLiteral("01022022"));
        EXPECT_EQ(GetItemValueText(date), QStringLiteral("01-02-2022"));
        EXPECT_EQ(GetItemFormattedText(date), QStringLiteral("01-02-2022"));
    } else {
        ADD_FAILURE() << "no date box";
    }
    if (IDataTransferItem* text = b.Find(dtt_Text)) {
        // Only the stored pair is a line break; a lone letter of a foreign name stays.
        SetItemValueFromText(text, QStringLiteral("a\u02D9\u0163b \u0163"));
        // U+02D9 followed by U+0163 becomes CR LF between a and b; the last U+0163 has a blank
        // before it and is kept.
        EXPECT_EQ(GetItemValueText(text), QStringLiteral("a\r\nb \u0163"));
    } else {
        ADD_FAILURE() << "no text box";
    }
    // The blank between the digits is dropped. Unlike the kinds above, a set without an integer
    // box does not fail the test.
    if (IDataTransferItem* number = b.Find(dtt_Integer)) {
        SetItemValueFromText(number, QStringLiteral("1 2"));
        EXPECT_EQ(GetItemValueText(number), QStringLiteral("12"));
    }
}

TEST_F(TYearModuleFixture, ForeignLettersAndAmountsSurviveTheSettlementFile) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit);
    IDataTransferForm* form = pit->DataTransferForm();
    TIntfPtr<IDataTransferItem> text, amount;
    for (int i = 0; i < form->ItemCount(); ++i) {
        auto item = form->GetItem(i);
        // Stricter than Find in one point: a box with a source item is passed over too.
        if (!item || item->GetIsDuplikat() || item->IsResultField() || item->GetSourceItem()) continue;
        if (!text && item->DataType() == dtt_Text) text = item;
        if (!amount && item->DataType() == dtt_Currency) amount = item;
    }
    ASSERT_TRUE(text && amount);
    // The name contains U+0163, the second half of the stored line break, and has to come back as
    // a letter.
    SetItemValueFromText(text.Get(), QStringLiteral("ŞtefanŢuţea"));
    SetItemValueFromText(amount.Get(), QStringLiteral("1234,56"));
    const QString xml = r.GetXML();

    // A second settlement is filled from the text, so what is read below can come only from the
    // XML. The PIT-37 is not added here either.
    TRozliczenie_2022 back(&Core, rrPodatnika);
    back.SetXML(xml);
    TPITFormul* again = YearCollection(back, PIT37)->Get(0);
    ASSERT_TRUE(again);
    IDataTransferForm* f2 = again->DataTransferForm();
    // The analytic path finds the same box in the other settlement, where the item is a different
    // object.
    EXPECT_EQ(f2->FindItemByAnalytic(text->GetAnalytic())->GetAsString(), QStringLiteral("ŞtefanŢuţea"));
    EXPECT_EQ(GetItemValueText(f2->FindItemByAnalytic(amount->GetAnalytic()).Get()),
              QStringLiteral("1234,56"));
}

} // namespace test_value_text
