// The field wrapper's conversions, over engine fields of each kind standing alone (no engine root, so
// what the wrapper writes is what the field keeps), and over the real relief topic in a window.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "assistant/engine/engine_nodes.h"

namespace test_asystent_field {

using namespace assistant_fixture;
using uAsystentClasses::TFieldType;

// An item wrapper without a controller holding one field wrapper over a lone engine field.
template <class TEngineField> struct TLoneField {
    TEngineField* Node = NewAsyNode<TEngineField>(nullptr, QString(), QString());
    TIntfPtr<IAsyField> Ref{static_cast<IAsyField*>(Node)};
    TTestInternetItem* Item = NewAsystentObject<TTestInternetItem>(nullptr, nullptr);
    TAsystentField* Field = NewAsystentObject<TAsystentField>(Item, static_cast<IAsyField*>(Node));
    ~TLoneField() { Item->Free(); }
};

TEST(AsystentField, KindFollowsTheEngineInterfaces) {
    TLoneField<TAsyCurrency> c;
    TLoneField<TAsyFloat> f;
    TLoneField<uAstSystem::TAsyText> t;
    TLoneField<TAsyInteger> i;
    TLoneField<TAsyDate> d;
    TLoneField<TAsyBoolean> b;
    EXPECT_EQ(c.Field->FieldType(), uAsystentClasses::ftCurrency);
    EXPECT_EQ(f.Field->FieldType(), uAsystentClasses::ftFloat);
    EXPECT_EQ(t.Field->FieldType(), uAsystentClasses::ftText);
    EXPECT_EQ(i.Field->FieldType(), uAsystentClasses::ftInteger);
    EXPECT_EQ(d.Field->FieldType(), uAsystentClasses::ftDate);
    EXPECT_EQ(b.Field->FieldType(), uAsystentClasses::ftBoolean);
    // The field registers with its item and reads empty while unset.
    ASSERT_EQ(c.Item->AsystentFields().size(), 1u);
    EXPECT_EQ(c.Item->AsystentFields()[0], c.Field);
    for (TAsystentField* x : {c.Field, f.Field, t.Field, i.Field, d.Field, b.Field})
        EXPECT_EQ(x->AsText(), QString());
    EXPECT_EQ(i.Field->Digit(), 0.01);
}

struct TCurrencyCase {
    const char* Typed;
    QVariant Stored;   // what reaches the engine
    const char* Shown; // AsFormatText afterwards
};

TEST(AsystentField, CurrencyTextsReachTheEngineByTheirShape) {
    const TCurrencyCase cases[] = {
        {"1234,50 zł", QVariant::fromValue(Currency::FromRaw(12345000)), "1234,5 zł"},
        {"  760 ", QVariant::fromValue(Currency::FromInt(760)), "760 zł"},
        // A blank as thousands separator is no amount: the expression way removes it.
        {"1 234,50", QVariant(QStringLiteral("1234,5")), "1234,5 zł"},
        {"2+3", QVariant(QStringLiteral("5")), "5 zł"},
        {"(10-4)*2,5", QVariant(QStringLiteral("15")), "15 zł"},
    };
    for (const TCurrencyCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TLoneField<TAsyCurrency> f;
        f.Field->SetAsText(Q(c.Typed));
        const QVariant v = f.Node->GetAsVariant();
        if (c.Stored.metaType() == QMetaType::fromType<Currency>()) {
            ASSERT_EQ(v.metaType(), QMetaType::fromType<Currency>());
            EXPECT_EQ(v.value<Currency>().Raw, c.Stored.value<Currency>().Raw);
        } else {
            EXPECT_EQ(v.toString(), c.Stored.toString());
        }
        EXPECT_EQ(f.Field->AsFormatText(), Q(c.Shown));
    }
}

// An amount the boxes of the forms refuse is not written: neither what it evaluates to (85.000 as 85,00) nor
// the text; the amount held stays, the text is shown with its finding until another is typed.
TEST(AsystentField, AnAmountTheBoxesRefuseLeavesTheAmountHeld) {
    for (const char* typed :
         {"85.000", "5 zł 50", "10 Zł000", "85. 000", "50.55 0", "1e6", "2+*", "1234567890123456"}) {
        SCOPED_TRACE(typed);
        TLoneField<TAsyCurrency> f;
        f.Field->SetAsText(Q("760"));
        f.Field->SetAsText(Q(typed));
        const QVariant v = f.Node->GetAsVariant();
        ASSERT_EQ(v.metaType(), QMetaType::fromType<Currency>());
        EXPECT_EQ(v.value<Currency>(), Currency::FromInt(760));
        EXPECT_EQ(f.Node->GetInputValue(), Q("760"));
        EXPECT_EQ(f.Field->ShownText(false), Q(typed));
        ASSERT_EQ(f.Field->UserMessages().size(), 1u);
        EXPECT_EQ(f.Field->UserMessages()[0]->Text(), QString::fromUtf8(kAsystentBlednaKwota));
        f.Field->SetAsText(Q("12,50 zł"));
        EXPECT_EQ(f.Node->GetAsVariant().value<Currency>(), Currency::FromDouble(12.5));
        EXPECT_TRUE(f.Field->RejectedText().isEmpty());
        EXPECT_TRUE(f.Field->UserMessages().empty());
    }
}

TEST(AsystentField, DatesTypedWithOrWithoutSeparators) {
    struct TCase {
        const char* Typed;
        const char* Stored;
        const char* Read;
    } cases[] = {
        {"31122022", "31-12-2022", "31-12-2022"},
        {"31-12-2022", "31-12-2022", "31-12-2022"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TLoneField<TAsyDate> f;
        f.Field->SetAsText(Q(c.Typed));
        EXPECT_EQ(f.Node->GetAsVariant().toString(), Q(c.Stored));
        EXPECT_EQ(f.Node->GetInputValue(), Q(c.Typed));
        EXPECT_EQ(f.Field->AsText(), Q(c.Read));
    }
}

// A text that is no existing day is not written: the date held stays, the text is kept to be shown.
TEST(AsystentField, ADateThatDoesNotExistLeavesTheDateHeld) {
    for (const char* typed : {"2022", "31-02-2022", "31022022"}) {
        SCOPED_TRACE(typed);
        TLoneField<TAsyDate> f;
        f.Field->SetAsText(Q("31-12-2022"));
        f.Field->SetAsText(Q(typed));
        EXPECT_EQ(f.Node->GetAsVariant().toString(), Q("31-12-2022"));
        EXPECT_EQ(f.Node->GetInputValue(), Q("31-12-2022"));
        EXPECT_EQ(f.Field->AsText(), Q("31-12-2022"));
        EXPECT_EQ(f.Field->RejectedText(), Q(typed));
        EXPECT_EQ(f.Field->ShownText(false), Q(typed));
        ASSERT_EQ(f.Field->UserMessages().size(), 1u);
        EXPECT_EQ(f.Field->UserMessages()[0]->Text(), QString::fromUtf8(kAsystentBlednaData));
        // The same date typed again is written and the refusal goes.
        f.Field->SetAsText(Q("31-12-2022"));
        EXPECT_TRUE(f.Field->RejectedText().isEmpty());
        EXPECT_TRUE(f.Field->UserMessages().empty());
    }
}

TEST(AsystentField, OtherKindsConvertOrKeepTheText) {
    TLoneField<TAsyInteger> i;
    i.Field->SetAsText(QStringLiteral("42"));
    EXPECT_EQ(i.Node->GetAsVariant().metaType().id(), QMetaType::Int);
    EXPECT_EQ(i.Field->AsText(), QStringLiteral("42"));
    i.Field->SetAsText(QStringLiteral("abc"));
    EXPECT_EQ(i.Node->GetAsVariant().toString(), QStringLiteral("abc"));
    EXPECT_EQ(i.Field->AsText(), QStringLiteral("0"));

    TLoneField<TAsyFloat> f;
    f.Field->SetAsText(QStringLiteral("1.5+1"));
    EXPECT_DOUBLE_EQ(f.Node->GetAsVariant().toDouble(), 2.5);
    EXPECT_EQ(f.Field->AsText(), QStringLiteral("2,5"));

    TLoneField<TAsyBoolean> b;
    b.Field->SetAsText(QStringLiteral("-1"));
    EXPECT_TRUE(b.Node->GetValue());
    EXPECT_EQ(b.Field->AsText(), QStringLiteral("-1"));
    b.Field->SetAsText(QStringLiteral("0"));
    EXPECT_FALSE(b.Node->GetValue());

    TLoneField<uAstSystem::TAsyText> t;
    t.Field->SetAsText(QStringLiteral("Jan"));
    EXPECT_EQ(t.Field->AsText(), QStringLiteral("Jan"));
}

TEST(AsystentField, ABlankTextClearsEveryKind) {
    TLoneField<TAsyCurrency> c;
    TLoneField<TAsyDate> d;
    TLoneField<uAstSystem::TAsyText> t;
    c.Field->SetAsText(QStringLiteral("5"));
    d.Field->SetAsText(QStringLiteral("01-01-2022"));
    t.Field->SetAsText(QStringLiteral("x"));
    for (TAsystentField* f : {c.Field, d.Field, t.Field}) {
        f->SetAsText(QStringLiteral("   "));
        EXPECT_TRUE(f->IsEmpty());
        EXPECT_EQ(f->AsText(), QString());
    }
}

TEST(AsystentField, TheSameTextReachesTheEngineOnceExceptForASwitch) {
    TLoneField<TAsyCurrency> c;
    int changes = 0;
    c.Field->OnChange = [&](TAsystentField*) { ++changes; };
    c.Field->SetAsText(QStringLiteral("5"));
    // The engine's value moves on its own; the same text again is no new answer.
    c.Node->SetAsVariant(QVariant::fromValue(Currency::FromInt(7)));
    c.Field->SetAsText(QStringLiteral("5"));
    EXPECT_EQ(c.Node->GetAsVariant().value<Currency>().Raw, Currency::FromInt(7).Raw);
    EXPECT_EQ(changes, 1);

    TLoneField<TAsyBoolean> b;
    b.Field->SetAsText(QStringLiteral("-1"));
    b.Node->SetValue(false);
    b.Field->SetAsText(QStringLiteral("-1"));
    EXPECT_TRUE(b.Node->GetValue());
}

TEST(AsystentField, ASumatorExpressionIgnoresDirectWrites) {
    TLoneField<TAsyCurrency> c;
    c.Field->SetSumator(QStringLiteral("\"Faktura,100,0\",\"Abonament,50,0\""));
    EXPECT_EQ(c.Node->GetAsVariant().value<Currency>().Raw, Currency::FromInt(150).Raw);
    c.Field->SetAsText(QStringLiteral("9"));
    c.Field->SetAsVariant(QVariant::fromValue(Currency::FromInt(9)));
    EXPECT_EQ(c.Node->GetAsVariant().value<Currency>().Raw, Currency::FromInt(150).Raw);
}

TEST(AsystentField, RandomDataWritesOnlyWhatTheUserMayChange) {
    TLoneField<uAstSystem::TAsyText> t;
    TLoneField<TAsyCurrency> r;
    r.Node->SetIsResult(true);
    int n = 0;
    const auto seeded = [&n](int Bound) { return (n++ * 7) % Bound; };
    t.Field->SetRandomData(seeded);
    r.Field->SetRandomData(seeded);
    EXPECT_EQ(t.Field->AsText().size(), 12);
    EXPECT_TRUE(r.Field->IsEmpty());
}

// ---------------------------------------------------------------- in the window

using TAsystentFieldWindowTest = AssistantFixture;

TEST_F(TAsystentFieldWindowTest, AnAmountIsWrittenIntoTheFormsAndReadBackFormatted) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->Skala()->SetAsText(QStringLiteral("2+3"));
    // The engine read the box back: a currency in the box's format.
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("5,00 zł"));
    EXPECT_EQ(item->Skala()->Digit(), 0.01);
    EXPECT_EQ(item->Skala()->Kogo(), kdPod);
}

} // namespace test_asystent_field
