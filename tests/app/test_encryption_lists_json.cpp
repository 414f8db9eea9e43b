#include "app/utils/encryption.h"
#include "app/utils/json_helpers.h"
#include "app/utils/string_list.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(EncryptionTest, RoundTripsAndLengths) {
    EXPECT_EQ(EncryptDecryptString("", true), "");
    EXPECT_EQ(EncryptDecryptString("", false), "");
    const QString texts[] = {"abcdefghijklmno" /*15: table only*/, "0123456789abcdef" /*one block*/,
                             QStringLiteral("Hasło z polskimi znakami: ąęśćżźółń, ponad 32 bajty")};
    for (const QString& t : texts) {
        const QString c = EncryptDecryptString(t, true);
        EXPECT_NE(c, t);
        const QString plainC = c.startsWith("shZero") ? c.mid(5) : c;
        EXPECT_EQ(plainC.size(), t.size());
        for (QChar ch : plainC)
            EXPECT_LE(ch.unicode(), 0xFF);
        EXPECT_EQ(EncryptDecryptString(c, false), t);
    }
    // characters outside the code page come back as its replacement
    EXPECT_EQ(EncryptDecryptString(EncryptDecryptString(QStringLiteral("a☃b"), true), false), "a?b");
}

TEST(EncryptionTest, LeadingZeroByteIsWrittenShZero) {
    bool seen = false;
    for (int i = 0; i < 5000 && !seen; ++i) {
        const QString t = QStringLiteral("p%1-0123456789abcdef").arg(i);
        const QString c = EncryptDecryptString(t, true);
        if (c.startsWith("shZero")) {
            seen = true;
            EXPECT_EQ(EncryptDecryptString(c, false), t);
        }
        EXPECT_FALSE(c.startsWith(QChar(0)));
    }
    EXPECT_TRUE(seen);
}

TEST(EncryptionTest, KeyTextIsASetting) {
    const QString t = "sekretne-haslo-123";
    const QString c = EncryptDecryptString(t, true);
    SetEncryptionKeyText("11111111-2222-3333-4444-555555555555");
    EXPECT_NE(EncryptDecryptString(t, true), c);
    EXPECT_NE(EncryptDecryptString(c, false), t);
    SetEncryptionKeyText(QString());
    EXPECT_EQ(EncryptionKeyText(), kDefaultEncryptionKeyText);
    EXPECT_EQ(EncryptDecryptString(c, false), t);
}

TEST(StringListTest, InterfaceRules) {
    auto l = TStringList_::Create();
    l->SetDuplicates(7);
    EXPECT_EQ(l->GetDuplicates(), dupError_);
    l->SetDuplicates(dupAccept_);
    EXPECT_EQ(l->GetDuplicates(), dupAccept_);

    auto src = std::make_shared<TStringList_>();
    QObject obj;
    src->AddObject("a", &obj);
    src->Add("b");
    l->AddStrings(IStringListPtr(src));
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->GetObjects(0), nullptr);
    TStringList_ withObjects;
    withObjects.AddStrings(src.get());
    EXPECT_EQ(withObjects.GetObjects(0), &obj);
    l->AddStrings(IStringListPtr());
    EXPECT_EQ(l->Count(), 2);
}

TEST(StringListTest, OwnedObjectsAreFreed) {
    QPointer<QObject> owned = new QObject, kept = new QObject;
    {
        auto a = TStringList_::Create();
        a->SetOwnsObjects(true);
        a->AddObject("x", owned);
        auto b = TStringList_::Create();
        b->AddObject("y", kept);
    }
    EXPECT_TRUE(owned.isNull());
    EXPECT_FALSE(kept.isNull());
    delete kept;
}

TEST(StringListTest, CommaTextTable) {
    struct Case {
        QStringList items;
        const char* text;
    } cases[] = {
        {{"a", "b"}, "a,b"},      {{"a b", "c"}, "\"a b\",c"},
        {{"x\"y"}, "\"x\"\"y\""}, {{"1", "", "", ""}, "1,,,"},
        {{""}, "\"\""},           {{"Values=a,b"}, "\"Values=a,b\""},
    };
    for (const auto& c : cases) {
        TStringList_ l;
        for (const auto& s : c.items)
            l.Add(s);
        EXPECT_EQ(l.GetCommaText(), c.text);
        TStringList_ back;
        back.SetCommaText(c.text);
        EXPECT_EQ(back.ToStringArray(), c.items) << c.text;
    }
    TStringList_ l;
    l.SetCommaText("a b, c ,");
    EXPECT_EQ(l.ToStringArray(), QStringList({"a", "b", "c", ""}));
    l.SetText("k=v\r\nx=1\ny");
    EXPECT_EQ(l.GetValue("X"), "1");
    l.SetValue("x", "");
    EXPECT_EQ(l.Count(), 2);
    l.SetSorted(true);
    int i;
    EXPECT_TRUE(l.Find("Y", i));
    EXPECT_EQ(i, 1);
}

TEST(JsonTest, ValidateFields) {
    const QJsonObject o = QJsonDocument::fromJson(R"({"zero":0,"empty":"","half":3.5,"int":3,"big":5000000000,
        "obj":{},"arr":[],"str":"true","t":true,"nul":null})")
                              .object();
    struct Case {
        const char* field;
        TJSONType type;
        bool ok;
    } cases[] = {
        {"zero", TJSONType::TString, true},     {"empty", TJSONType::TString, false},
        {"half", TJSONType::TInteger, false},   {"half", TJSONType::TDouble, true},
        {"int", TJSONType::TInteger, true},     {"big", TJSONType::TInteger, false},
        {"big", TJSONType::TInt64, true},       {"obj", TJSONType::TJObject, true},
        {"arr", TJSONType::TJObject, false},    {"arr", TJSONType::TArray, true},
        {"missing", TJSONType::TString, false}, {"str", TJSONType::TInteger, false},
        {"nul", TJSONType::TString, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JSONValidateField(o, c.field, c.type), c.ok) << c.field;

    QStringList failed;
    const TJSONValidateArray fields = {
        {"half", TJSONType::TInteger}, {"int", TJSONType::TInteger}, {"empty", TJSONType::TString}};
    EXPECT_FALSE(JSONValidateWithCallback(o, fields, [&](const QString& f) { failed << f; }));
    EXPECT_EQ(failed, QStringList({"half", "empty"}));
    EXPECT_TRUE(JSONValidate(o, {{"int", TJSONType::TInteger}}));

    EXPECT_FALSE(JSONGetBool(o, "str", true));
    EXPECT_TRUE(JSONGetBool(o, "t", false));
    EXPECT_TRUE(JSONGetBool(o, "missing", true));
    EXPECT_EQ(JSONGetInt(o, "int", -1), 3);
    EXPECT_EQ(JSONGetInt(o, "half", -1), -1);
    EXPECT_EQ(JSONGetString(o, "half"), "3.5");
    EXPECT_EQ(JSONGetString(o, "str"), "true");
    EXPECT_EQ(JSONGetString(o, "t"), "true");
    EXPECT_EQ(JSONGetString(o, "missing"), "");
}

TEST(JsonTest, FilesRoundTrip) {
    QTemporaryDir dir;
    const QString name = dir.filePath("a.json");
    QJsonObject o{{"nazwa", QStringLiteral("Łódź")}, {"n", 5}};
    JSONSaveToFile(o, name);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.startsWith("\xEF\xBB\xBF{"));
    EXPECT_TRUE(raw.endsWith("}\r\n"));
    auto back = JSONLoadFromFile(name);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toObject(), o);
    QFile bad(dir.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"a\":");
    bad.close();
    EXPECT_FALSE(JSONLoadFromFile(bad.fileName()).has_value());
    EXPECT_FALSE(JSONLoadFromFile(dir.filePath("missing.json")).has_value());
}
