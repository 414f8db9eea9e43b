#include "dict_fixtures.h"
#include "import/address_dictionaries.h"
#include "import/register_dictionaries.h"

TEST(DictTable, CsvSplitRule) {
    EXPECT_EQ(SplitCsvLine(u"\"01\",\"a, b\",2020-01-01,"_qs),
              (QStringList{u"01"_qs, u"a, b"_qs, u"2020-01-01"_qs, QString()}));
    EXPECT_EQ(SplitCsvLine(u"\"a\"\"b\""_qs), QStringList{u"a\"b"_qs});
    EXPECT_EQ(SplitCsvLine(u"a,,b"_qs), (QStringList{u"a"_qs, QString(), u"b"_qs}));
    EXPECT_EQ(SplitCsvLine(u"NAME;13;1"_qs, u';'), (QStringList{u"NAME"_qs, u"13"_qs, u"1"_qs}));
}

TEST(DictTable, FieldsTwinsSelectionAndPositioning) {
    DictFixtureModule m;
    m.put(u"KodKrajuMf"_qs,
          u"KODKRAJU;13;0,NAZWAKRAJU;13;1,OPIS;13;0\r\nPL,POLSKA,x\r\nDE,NIEMCY,y\r\nFR,FRANCJA,z\r\n"_qs);
    ScopedDictModule scope(&m.module);
    auto d = CreateDictionary<TDictKrajeMf>(true, u"KodKrajuMf"_qs);
    EXPECT_EQ(d->WorkStatus(), TDictionaryWorkStatus::dwsOk);
    EXPECT_EQ(d->Count(), 3);
    EXPECT_EQ(d->GetCurrentIndex(), 0);
    EXPECT_EQ(d->FindItems(u" pl "_qs, {}), 1);
    EXPECT_EQ(d->NazwaKraju(), u"POLSKA"_qs);
    EXPECT_EQ(d->FindItems({}, u"niemcy"_qs), 1);
    EXPECT_EQ(d->KodKraju(), u"DE"_qs);
    EXPECT_EQ(d->FilterInf(), u"fxNazwaKraju=niemcy"_qs);
    EXPECT_EQ(d->FindItems({}, u"ATLANTYDA"_qs), 0);
    EXPECT_TRUE(d->Filtered());
    EXPECT_TRUE(d->Eof());
    EXPECT_EQ(d->KodKraju(), QString());
    EXPECT_EQ(d->WorkStatus(), TDictionaryWorkStatus::dwsOk);
    EXPECT_EQ(d->SetTableID(0), 0);
    EXPECT_FALSE(d->Filtered());
    EXPECT_TRUE(d->GetFindResultIsTree());
    EXPECT_EQ(d->SetIndex(d->Count()), -1);
    EXPECT_EQ(d->SetIndex(d->Count() - 1), d->Count() - 1);
    EXPECT_EQ(d->KodKraju(), u"FR"_qs);
    d->Next();
    EXPECT_TRUE(d->Eof());
    EXPECT_EQ(d->Opis(), QString());
    auto item = ItemAs<IKrajMf>(*d, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Opis(), u"POLSKA  PL"_qs);
    EXPECT_FALSE(d->Get_Item(3));
    EXPECT_THROW(d->FindKey(u"NoSuchField"_qs, u"x"_qs), ERycoError);
    EXPECT_EQ(d->WorkStatus(), TDictionaryWorkStatus::dwsOk);
}

TEST(DictTable, UnreadableResourcesLeaveAnEmptyTable) {
    DictFixtureModule m;
    m.putRaw(u"Broken"_qs, "not a zlib stream");
    m.put(u"BadInt"_qs, u"POZIOM;6;0,NAZWA;13;1\r\nx,abc\r\n"_qs);
    ScopedDictModule scope(&m.module);
    EXPECT_EQ(CreateDictionary<TDictKrajeMf>(true, u"Broken"_qs)->WorkStatus(),
              TDictionaryWorkStatus::dwsNoInit);
    EXPECT_EQ(CreateDictionary<TDictKrajeMf>(true, u"Missing"_qs)->Count(), 0);
    EXPECT_THROW(CreateDictionary<TDictKodyPKD2007>(true, u"BadInt"_qs), ERycoError);
}

TEST(DictTable, ViewsKeepTheirOwnFilterAndPosition) {
    DictFixtureModule m;
    m.put(u"KodKrajuMf"_qs, u"KODKRAJU;13;0,NAZWAKRAJU;13;1\r\nPL,POLSKA\r\nDE,NIEMCY\r\n"_qs);
    ScopedDictModule scope(&m.module);
    auto d = CreateDictionary<TDictKrajeMf>(true, u"KodKrajuMf"_qs);
    auto a = std::dynamic_pointer_cast<TDictKrajeMf>(d->CloneView());
    auto b = std::dynamic_pointer_cast<TDictKrajeMf>(d->CloneView());
    a->FindItems(u"PL"_qs, {});
    b->FindItems(u"DE"_qs, {});
    EXPECT_EQ(a->NazwaKraju(), u"POLSKA"_qs);
    EXPECT_EQ(b->NazwaKraju(), u"NIEMCY"_qs);
}
