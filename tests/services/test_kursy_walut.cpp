/*
 * Runs the exchange-rate module against a test server that hands out prepared JSON, so each
 * expected rate can be traced to a literal in the fixture. A module update fetches the rate tables
 * and builds currencies from them; an update of one currency then asks for a span of days and
 * merges the answer into the same list of dated values. The server's request counter shows which
 * calls went out and which were answered from what was already held. The country and currency
 * table is tested apart from this, with no settings and no server.
 */
#include "kit/rate_server.h"
#include "services/kursy_walut.h"
#include "services/services_settings.h"

#include <gtest/gtest.h>

namespace {
TEST(KursyWalut, Splitters) {
    // The comma inside "b":[1,2] does not split, because it lies within brackets. The empty item
    // between the two adjacent commas ends the scan, so two objects come back and {"lost":3} is
    // dropped.
    QStringList list;
    SplitJSONArray("[{\"a\":1,\"b\":[1,2]},{\"c\":2},,{\"lost\":3}]", list);
    EXPECT_EQ(list, QStringList({"{\"a\":1,\"b\":[1,2]}", "{\"c\":2}"}));
    // A repeated key keeps its last value, so "code" ends as EUR, not USD. A nested array is
    // stored as its raw text, ready for SplitJSONArray, and a key with an empty value is not
    // stored.
    QHash<QString, QString> pairs;
    SplitJSONObject("{\"code\":\"USD\",\"rates\":[{\"mid\":1},{\"mid\":2}],\"x\":\"\",\"code\":\"EUR\"}",
                    pairs);
    EXPECT_EQ(pairs.value("code"), u"EUR");
    EXPECT_EQ(pairs.value("rates"), u"[{\"mid\":1},{\"mid\":2}]");
    EXPECT_FALSE(pairs.contains("x"));
}

TEST(KursyWalut, RateTexts) {
    // Numbers are rounded to four decimals, lose their trailing zeros and take the given
    // separator: 0.000284 becomes 0,0003 and 1.00005 becomes 1,0001. Text that is not a plain
    // decimal, such as "abc" or "1e3", passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"4.4018", "4,4018"}, {"0.000284", "0,0003"}, {"4.40", "4,4"},       {"12", "12"},
        {"-0.5", "-0,5"},     {"abc", "abc"},         {"1.00005", "1,0001"}, {"1e3", "1e3"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FormatRateText(QString::fromUtf8(in), u','), QString::fromUtf8(out)) << in;
}

class KursyWalutServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's networking needs an application object, so this comes before the server is started.
        EnsureCoreApplication();
        // USD stands in both table A (mid) and table C (bid and ask) for the same day, which
        // forces a merge; table B has no rates. The fourth reply is a USD series, listed newest
        // day first and carrying mid rates alone.
        server = StartRateServer(
            {"[{\"table\":\"A\",\"effectiveDate\":\"2023-01-02\",\"rates\":["
             "{\"currency\":\"dolar amerykański\",\"code\":\"USD\",\"mid\":4.3811},"
             "{\"currency\":\"rupia indonezyjska\",\"code\":\"IDR\",\"mid\":0.000284}]}]",
             "[{\"table\":\"B\",\"effectiveDate\":\"2022-12-28\",\"rates\":[]}]",
             "[{\"table\":\"C\",\"effectiveDate\":\"2023-01-02\",\"rates\":["
             "{\"currency\":\"dolar amerykański\",\"code\":\"USD\",\"bid\":4.3,\"ask\":4.4}]}]",
             "{\"table\":\"A\",\"code\":\"USD\",\"rates\":["
             "{\"effectiveDate\":\"2023-01-03\",\"mid\":4.4},"
             "{\"effectiveDate\":\"2023-01-02\",\"mid\":4.38}]}"});
        settings.FOwn.ExchangeRateServiceUrl = server->BaseUrl() + "/";
        settings.FInternetSettings = QString();
    }
    std::unique_ptr<TLocalServer> server;
    TPlainServicesSettings settings;
};

TEST_F(KursyWalutServer, TablesAndSeries) {
    TKursWalutModule module(&settings);
    // False means "fetch if not yet fetched"; true, used at the end of this test, fetches again
    // regardless.
    module.Update(false);
    EXPECT_TRUE(module.Updated());
    ASSERT_EQ(module.KursWalutCurrencyList().size(), 2u);
    // The lookup ignores case: "usd" finds the currency sent as "USD".
    TKursWalutCurrency* usd = module.GetCurrencyByCode("usd");
    ASSERT_TRUE(usd);
    EXPECT_EQ(usd->Currency(), u"dolar amerykański");
    ASSERT_EQ(usd->KursWalutValueList().size(), 1u); // tables a and c merged into one dated value
    const TKursWalutValue* v = usd->GetValueByDate("2023-01-02");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Mid(), u"4,3811");
    EXPECT_EQ(v->Bid(), u"4,3");
    EXPECT_EQ(v->Ask(), u"4,4");
    EXPECT_EQ(module.GetCurrencyByCode("IDR")->GetValueByDate("2023-01-02")->Mid(), u"0,0003");

    // Later counts are relative to this one, so the test does not depend on how many requests the
    // first update made.
    const qsizetype before = server->Requests.size();
    module.Update(false); // already updated: nothing fetched
    EXPECT_EQ(server->Requests.size(), before);

    // The series brings 2 and 3 January. The first day is already held, so its mid changes from
    // 4,3811 to 4,38; the second is added. The list ends oldest first although the server sent it
    // newest first.
    usd->Update(QDate(2023, 1, 1), QDate(2023, 1, 31));
    EXPECT_EQ(server->Requests.size(), before + 3); // tables a, b and c
    ASSERT_EQ(usd->KursWalutValueList().size(), 2u);
    EXPECT_EQ(usd->KursWalutValueList()[0]->Date(), u"2023-01-02");
    EXPECT_EQ(usd->KursWalutValueList()[0]->Mid(), u"4,38");
    EXPECT_EQ(usd->KursWalutValueList()[0]->Bid(), u"4,3"); // a blank rate keeps what was there
    EXPECT_EQ(usd->KursWalutValueList()[1]->Date(), u"2023-01-03");
    // IsDate counts both ends of the span, so a span of one day matches that day.
    EXPECT_TRUE(usd->KursWalutValueList()[1]->IsDate(QDate(2023, 1, 3), QDate(2023, 1, 3)));

    // 10 to 20 January lies inside the 1 to 31 January already asked for, so nothing is sent. The
    // next call has its dates reversed and sends nothing either.
    usd->Update(QDate(2023, 1, 10), QDate(2023, 1, 20));
    EXPECT_EQ(server->Requests.size(), before + 3);
    usd->Update(QDate(2023, 1, 20), QDate(2023, 1, 10));
    EXPECT_EQ(server->Requests.size(), before + 3);
    // The end, 10 February, is past the span already asked for, so all three tables are requested
    // again. The remembered span becomes this latest one, not the union starting on 1 January.
    usd->Update(QDate(2023, 1, 10), QDate(2023, 2, 10));
    EXPECT_EQ(server->Requests.size(), before + 6);
    EXPECT_EQ(usd->RequestedStartDate(), QDate(2023, 1, 10));
    EXPECT_EQ(usd->RequestedEndDate(), QDate(2023, 2, 10));

    // A forced update rebuilds the values from the tables, so the days added by the series are
    // gone and one value is left. The currency is looked up again here instead of going through
    // the earlier pointer.
    module.Update(true);
    EXPECT_EQ(module.GetCurrencyByCode("USD")->KursWalutValueList().size(), 1u);
}

TEST_F(KursyWalutServer, NetworkErrorReachesTheCaller) {
    settings.FOwn.ExchangeRateServiceUrl = "https://127.0.0.1:1";
    TKursWalutModule module(&settings);
    EXPECT_THROW(module.Update(false), std::exception);
    // The module counts as updated even after a failure, so the next unforced call returns quietly
    // instead of repeating the error.
    EXPECT_TRUE(module.Updated());
    EXPECT_NO_THROW(module.Update(false));
}

TEST_F(KursyWalutServer, AnAddressThatIsNotHttpsIsRefusedBeforeAnyRequest) {
    // The reply is a usable table, so if a request did go out the currency list would not stay
    // empty.
    TLocalServer plain([](const TTestRequest&) {
        return TTestResponse{200, "OK",
                             "[{\"effectiveDate\":\"2023-01-02\",\"rates\":[{\"code\":\"USD\",\"mid\":4}]}]"};
    });
    settings.FOwn.ExchangeRateServiceUrl = plain.BaseUrl() + "/";
    ASSERT_TRUE(settings.FOwn.ExchangeRateServiceUrl.startsWith(u"http://"));
    TKursWalutModule module(&settings);
    try {
        module.Update(false);
        ADD_FAILURE() << "fetched over http";
    } catch (const std::exception& e) {
        // The message names the address without the trailing slash that was put in the settings.
        EXPECT_EQ(QString::fromUtf8(e.what()), u"Nieprawidłowy adres: "_qs + plain.BaseUrl());
    }
    EXPECT_TRUE(module.KursWalutCurrencyList().empty());
    auto* usd = new TKursWalutCurrency(&module, "USD"); // the module frees it
    // The series request takes a separate path from the table request, so the refusal is checked
    // there too.
    EXPECT_THROW(usd->Update(QDate(2023, 1, 1), QDate(2023, 1, 31)), std::exception);
    EXPECT_TRUE(usd->KursWalutValueList().empty());
    EXPECT_TRUE(plain.Requests.isEmpty());
}

TEST(KursyWalut, CountryCurrencyTable) {
    TKursWalutModule module(nullptr);
    // The loader supplies the text in place of the built-in table. It covers a leading byte order
    // mark, commas inside quotes and a line with two fields instead of nine; that line is skipped,
    // leaving two rows.
    module.SetKrajWalutaTableLoader([] {
        return QString(QChar(0xFEFF)) +
               "Afganistan,\"Islamska Republika Afganistanu\",AF,Kabul,\"Afgańczyk, Afganka, Afgańczycy\","
               "\"afgański, afganistański\",afgani,AFN,pul\nkrótka,linia\n"
               "\"Zjednoczone Królestwo\",\"Zjednoczone Królestwo Wielkiej Brytanii\",UK,Londyn,Brytyjczyk,"
               "brytyjski,\"funt szterling\",GBP,pens\n";
    });
    const auto rows = TKursWalutModule::ParseKrajWalutaTable(module.GetKrajWalutaTable());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PanstwoNazwaSkrocona, u"Afganistan");
    EXPECT_EQ(rows[0].Mieszkancy, u"Afgańczyk, Afganka, Afgańczycy");
    EXPECT_EQ(rows[0].KodWaluty, u"AFN");
    EXPECT_EQ(rows[1].KodKraju, u"UK");
    EXPECT_EQ(rows[1].PodJednostka, u"pens");
}
} // namespace

namespace {
// The table the build makes from Debian's CLDR and iso-codes.
TEST(KursyWalut, TheBuiltInTableListsTheCountriesWithTheirCurrenciesInPolishOrder) {
    TKursWalutModule module(nullptr);
    const QString text = module.GetKrajWalutaTable();
    ASSERT_FALSE(text.isEmpty());
    const auto rows = TKursWalutModule::ParseKrajWalutaTable(text);
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 240u);
    EXPECT_EQ(qsizetype(rows.size()), lines.size()); // every line has its nine fields
    QHash<QString, QStringList> byCountry;           // code -> currency codes in order
    QHash<QString, qsizetype> firstAt;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TKrajWalutaRecord& r = rows[i];
        EXPECT_FALSE(r.PanstwoNazwaSkrocona.isEmpty() || r.PanstwoNazwaPelna.isEmpty() ||
                     r.NazwaWaluty.isEmpty())
            << lines[qsizetype(i)].toStdString();
        EXPECT_EQ(r.KodKraju.size(), 2);
        EXPECT_EQ(r.KodWaluty.size(), 3);
        // No package holds these.
        EXPECT_TRUE(r.Stolica.isEmpty() && r.Mieszkancy.isEmpty() && r.Przymiotnik.isEmpty() &&
                    r.PodJednostka.isEmpty());
        byCountry[r.KodKraju] << r.KodWaluty;
        // Keeps the first row of a country: if the name is already present, its old index is
        // written back. A country on rows 30 and 31 stays at 30.
        firstAt.insert(r.PanstwoNazwaSkrocona, firstAt.value(r.PanstwoNazwaSkrocona, qsizetype(i)));
    }
    // Gives the first row with the code, or an empty record, so a missing country fails the
    // comparison instead of crashing the test.
    const auto line = [&rows](const QString& code) {
        for (const TKrajWalutaRecord& r : rows)
            if (r.KodKraju == code) return r;
        return TKrajWalutaRecord{};
    };
    EXPECT_EQ(line("PL").PanstwoNazwaSkrocona, u"Polska");
    EXPECT_EQ(line("PL").PanstwoNazwaPelna, u"Rzeczpospolita Polska");
    EXPECT_EQ(byCountry.value("PL"), QStringList{"PLN"});
    EXPECT_EQ(line("AF").PanstwoNazwaPelna, u"Islamska Republika Afganistanu");
    EXPECT_EQ(byCountry.value("AF"), QStringList{"AFN"});
    // The two codes that differ from ISO 3166.
    EXPECT_EQ(byCountry.value("EL"), QStringList{"EUR"});
    EXPECT_EQ(byCountry.value("UK"), QStringList{"GBP"});
    EXPECT_FALSE(byCountry.contains("GR") || byCountry.contains("GB"));
    // A country with two currencies in use has a line for each; a past currency has none.
    EXPECT_EQ(byCountry.value("BT"), (QStringList{"BTN", "INR"}));
    EXPECT_EQ(byCountry.value("PA"), (QStringList{"PAB", "USD"}));
    EXPECT_EQ(byCountry.value("DE"), QStringList{"EUR"});
    // Alphabetical in Polish: "Ł" after "L" and before "M", "Sz" after "Sy".
    for (const auto& [before, after] :
         {std::pair{"Luksemburg", "Łotwa"}, std::pair{"Łotwa", "Macedonia Północna"},
          std::pair{"Syria", "Szwecja"}, std::pair{"Afganistan", "Albania"}}) {
        // Without this check a missing name would read as index 0 and could pass the order test by
        // accident.
        ASSERT_TRUE(firstAt.contains(before) && firstAt.contains(after)) << before << " " << after;
        EXPECT_LT(firstAt.value(before), firstAt.value(after)) << before << " " << after;
    }
}
} // namespace
