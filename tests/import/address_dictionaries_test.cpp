/*
 * Checks the dictionaries of communes, counties, countries, tax offices, insurance codes,
 * localities and streets through the interface that hands them out. A request returns a bool and
 * fills a shared pointer; FindItems then searches that dictionary and returns the number of hits,
 * and the getters read from the result. The first three tests query GetAdrDictIntf(), so their
 * expected counts depend on the register data. The last two put small text tables into a
 * DictFixtureModule, install it with ScopedDictModule and ask a TAdrDictIntf of their own.
 */
#include "dict_fixtures.h"
#include "import/dict_interface.h"
#include "import/register_dictionaries.h"

// These run on the program's generated resources (made from the register data in data/).

TEST(AddressDictionaries, CommuneSearchesAndNameForms) {
    auto intf = GetAdrDictIntf();
    std::shared_ptr<IDictGminy> g;
    ASSERT_TRUE(intf->Gminy(true, {}, {}, {}, g));
    // One hit, yet the result still counts as a tree: the flag does not follow from the number of
    // hits alone.
    EXPECT_EQ(g->FindItems({}, {}, u"bolesławiecki"_qs, u"Bolesławiec - miejska"_qs), 1);
    // The seven-digit code is kept in two parts, and only both joined give 0201011.
    EXPECT_EQ(g->KodGminy() + g->RodzajGminy(), u"0201011"_qs);
    EXPECT_TRUE(g->GetFindResultIsTree());
    EXPECT_EQ(g->NazwaGminy(), u"Bolesławiec - miejska"_qs);
    EXPECT_EQ(g->FindItems(u"0201011"_qs, {}, {}, {}), 1);
    EXPECT_FALSE(g->GetFindResultIsTree());
    // The first four digits are enough to find the communes of one county, here six, and the
    // result is a tree again.
    EXPECT_EQ(g->FindItems(u"0201"_qs, {}, {}, {}), 6);
    EXPECT_TRUE(g->GetFindResultIsTree());
    EXPECT_EQ(g->FindItems(u"0261011"_qs, {}, {}, {}), 1);
    EXPECT_EQ(g->NazwaGminy(), u"M.Jelenia Góra"_qs);
    // Upper case changes the names read back, not the search: the mixed-case name below still
    // finds its commune.
    g->SetAsUpper(true);
    EXPECT_EQ(g->NazwaGminy(), u"M.JELENIA GÓRA"_qs);
    EXPECT_EQ(g->FindItems({}, {}, {}, u"M.Jelenia Góra"_qs), 1);

    std::shared_ptr<IDictGminy> gus;
    ASSERT_TRUE(intf->Gminy(false, {}, {}, {}, gus));
    EXPECT_GT(gus->Count(), g->Count());
    ASSERT_EQ(gus->FindItems({}, {}, {}, u"Nowogrodziec - miasto"_qs), 1);
    EXPECT_EQ(gus->NazwaGminy(), u"Nowogrodziec - miasto"_qs);
}

TEST(AddressDictionaries, CountyNamesAndCodes) {
    std::shared_ptr<IDictPowiaty> p;
    ASSERT_TRUE(GetAdrDictIntf()->Powiaty(true, u"0264"_qs, {}, p));
    EXPECT_EQ(p->NazwaPowiatu(), u"M.Wrocław"_qs);
    ASSERT_TRUE(GetAdrDictIntf()->Powiaty(true, u"1465"_qs, {}, p));
    EXPECT_EQ(p->NazwaPowiatu(), u"M.ST.Warszawa"_qs);
    ASSERT_TRUE(GetAdrDictIntf()->Powiaty(true, u"0201"_qs, {}, p));
    EXPECT_EQ(p->NazwaPowiatu(), u"bolesławiecki"_qs);
    // 020 is the start of 0201 but finds nothing, so a code cut at any length does not work as a
    // prefix. An empty result still reports a tree.
    EXPECT_EQ(p->FindItems(u"020"_qs, {}, {}), 0);
    EXPECT_TRUE(p->GetFindResultIsTree());
    ASSERT_TRUE(GetAdrDictIntf()->Powiaty(true, u"02"_qs, {}, p));
    EXPECT_EQ(p->Count(), 30);
}

TEST(AddressDictionaries, CountriesAndTaxOffices) {
    std::shared_ptr<IDictKrajeMf> k;
    // The code is matched without regard to the blanks around it or to its case.
    ASSERT_TRUE(GetAdrDictIntf()->KrajeMf(false, u" pl "_qs, {}, k));
    EXPECT_EQ(k->Count(), 1);
    EXPECT_EQ(k->NazwaKraju(), u"POLSKA"_qs);
    ASSERT_TRUE(GetAdrDictIntf()->KrajeMf(true, {}, u"POLSKA"_qs, k));
    EXPECT_EQ(k->KodKraju(), u"PL"_qs);
    std::shared_ptr<IDictKrajeUeMf> ue;
    ASSERT_TRUE(GetAdrDictIntf()->KrajeUeMf(true, u"EL"_qs, {}, ue));
    EXPECT_EQ(ue->Count(), 1);
    std::shared_ptr<IDictUrzadySkarbowe> us;
    ASSERT_TRUE(GetAdrDictIntf()->UrzedySkarbowe(true, u"9999"_qs, {}, {}, us));
    EXPECT_EQ(us->Count(), 400); // the codes given are not a filter
    EXPECT_EQ(us->FindItems(u"0202"_qs, {}, {}), 1);
    auto item = ItemAs<IUrzadSkarbowy>(*us, 0);
    EXPECT_EQ(item->Opis(), u"0202 - URZĄD SKARBOWY W BOLESŁAWCU"_qs);
    EXPECT_EQ(us->FindItems({}, u"urząd skarbowy w bolesławcu"_qs, {}), 1); // by the official name
}

TEST(RegisterDictionaries, FixtureTablesOfEachFormat) {
    DictFixtureModule m;
    m.put(u"KodOddzNFZ"_qs, u"KOD;13;0,NAZWA;13;1\r\n07R,Mazowiecki OW NFZ\r\n"_qs);
    // The dates come in three spellings and the end dates are empty. Code 0111 stands twice on
    // purpose, for the search with two hits below.
    m.put(u"KodyTytUbezp"_qs, u"KOD;13;0,OPIS;13;0,DATA_OD;8;0,DATA_DO;8;0\r\n0110,pracownik,31.12.1998,\r\n"
                              "0111,inny,1999-01-01,\r\n0111,inny 2,01-02-1999,\r\n"_qs);
    m.put(u"KodyPKD2007"_qs, u"POZIOM;6;0,NAZWA;13;1,OPIS;13;0,SYMBOL;13;0\r\n1,ROLNICTWO ,a\u00a0b,A\r\n"
                             "5,Uprawa zbóż,c,01.11.Z\r\n"_qs);
    m.put(u"UrzedySkarbowe"_qs,
          u"KODUS;13;0,NAZWAZUB;13;1,NAZWAMF;13;1,ULICA;13;0,KODPOCZT;13;0,MIASTO;13;0,"
          "RACHVATUE;13;0\r\n0202,Urząd Skarbowy,Urząd Skarbowy w Bolesławcu,ul. Garncarska 10,"
          "59-700,Bolesławiec,123\r\n"_qs);
    ScopedDictModule scope(&m.module);
    auto intf = std::make_shared<TAdrDictIntf>();

    std::shared_ptr<IDictOddzialyNFZ> nfz;
    ASSERT_TRUE(intf->OddzialyNFZ(u" 07r "_qs, {}, nfz));
    // The dictionary's own description puts the name first, the item's puts the code first.
    EXPECT_EQ(nfz->Opis(), u"Mazowiecki OW NFZ - 07R"_qs);
    EXPECT_EQ(nfz->Get_Item(0)->Opis(), u"07R - Mazowiecki OW NFZ"_qs);

    std::shared_ptr<IDictKodyTytUbezp> zus;
    ASSERT_TRUE(intf->TytulyUbezpieczenZUS({}, zus));
    EXPECT_TRUE(zus->GetFindResultIsTree());
    EXPECT_EQ(zus->FindItems(u"0110"_qs), 1);
    EXPECT_FALSE(zus->GetFindResultIsTree());
    EXPECT_EQ(zus->Data_OD(), QDate(1998, 12, 31));
    EXPECT_EQ(zus->FindItems(u"0111"_qs), 2);
    EXPECT_TRUE(zus->GetFindResultIsTree());
    // With two hits the getter reads the first row, 1999-01-01, not the later one.
    EXPECT_EQ(zus->Data_OD(), QDate(1999, 1, 1));

    std::shared_ptr<IDictKodyPKD2007> pkd;
    ASSERT_TRUE(intf->KodyPKD2007({}, {}, pkd));
    EXPECT_EQ(pkd->FindItems(u"01.11.Z"_qs, {}), 1);
    EXPECT_EQ(pkd->Poziom(), 5);
    EXPECT_EQ(pkd->FindItems(u"A"_qs, {}), 1);
    // The no-break space of the table comes back as a line break.
    EXPECT_EQ(pkd->Opis(), u"a\nb"_qs);
    EXPECT_EQ(pkd->FindItems({}, u"rolnictwo "_qs), 1);

    std::shared_ptr<IDictUrzadySkarbowe> us;
    ASSERT_TRUE(intf->UrzedySkarbowe(true, {}, {}, {}, us));
    // Put together as name, postal code, town and street, although the table has the street before
    // the postal code.
    EXPECT_EQ(us->NazwaPelnaZub(), u"Urząd Skarbowy 59-700 Bolesławiec ul. Garncarska 10"_qs);
    EXPECT_EQ(us->RachVOES(), u"123"_qs);
    EXPECT_EQ(us->FindItems({}, u"URZĄD SKARBOWY W BOLESŁAWCU"_qs, {}), 1);

    std::shared_ptr<IDictUlice> ul;
    EXPECT_FALSE(intf->Ulice(true, {}, ul)); // not shipped: false every time
    EXPECT_FALSE(intf->Ulice(true, {}, ul));
    EXPECT_FALSE(ul);
    std::shared_ptr<IDictKodyEmRent> em;
    // No table for these codes was put into the module, so the request returns false.
    EXPECT_FALSE(intf->KodyEmRentZUS({}, em));
}

TEST(RegisterDictionaries, LocalitiesAndStreetsFromFixtures) {
    DictFixtureModule m;
    m.put(u"Miejscowosci"_qs,
          u"NAZWAWOJEWODZTWA;13;1,NAZWAPOWIATU;13;1,SYM;13;0,SYMPOD;13;0,NAZWAMIEJSCOWOSCI;13;1,"
          "KODGMINY;13;0,NAZWAGMINY;13;1,OPIS;13;0\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0001,0001,Bolesławiec,0201011,Bolesławiec,miasto\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0002,0002,Kraśnik,0201022,Bolesławiec,wieś\r\n"_qs);
    m.put(u"Ulice"_qs,
          u"KOD;13;0,SYM;13;0,SYMPODD;13;0,MIEJSCOWOSC;13;0,CECHA;13;0,NAZWAUL;13;1,SYMUL;13;0\r\n"
          "0201011,0009,0001,Bolesławiec,ul.,Garncarska,00001\r\n"_qs);
    ScopedDictModule scope(&m.module);
    auto intf = std::make_shared<TAdrDictIntf>();
    std::shared_ptr<IDictMiejscowosci> mie;
    ASSERT_TRUE(intf->Miejscowosci(true, u"0002"_qs, {}, {}, {}, {}, mie));
    EXPECT_EQ(mie->Count(), 1);
    EXPECT_EQ(mie->NazwaMiejscowosci(), u"Kraśnik"_qs);
    // Two hits although the dictionary was requested for 0002 and counted one: FindItems searches
    // beyond the rows of the request.
    EXPECT_EQ(mie->FindItems({}, u"0201"_qs, {}, {}, {}, {}), 2);
    std::shared_ptr<IDictUlice> ul;
    // The street row has 0009 as SYM and 0001 as SYMPODD, so 0001 matches through the second
    // column only.
    ASSERT_TRUE(intf->Ulice(true, u"0001"_qs, ul)); // found through the parent locality
    EXPECT_EQ(ul->Count(), 1);
    EXPECT_EQ(ul->Get_Item(0)->Opis(), u"Bolesławiec Garncarska"_qs);
    // With false the parent column is not used. The request still returns true with no rows, so
    // callers must look at Count() to know whether a street was found.
    ASSERT_TRUE(intf->Ulice(false, u"0001"_qs, ul));
    EXPECT_EQ(ul->Count(), 0);
}
