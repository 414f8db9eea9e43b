#include "calc/framework/dictionary_module.h"
#include "dict_fixtures.h"
#include "import/address_tables.h"
#include "import/dict_interface.h"
#include "import/locality_street_tables.h"

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace {
struct FakeSettings : IDictionarySettings {
    QHash<QString, QString> values;
    QString GetListUsedCounterByName(const QString& n) override { return values.value(n); }
    void SetListUsedCounterByName(const QString& n, const QString& v) override { values[n] = v; }
};

// A provider whose voivodeships arrive late.
struct SlowProvider : TAdrDictIntf {
    bool Wojewodztwa(bool mode, std::shared_ptr<IDictWojewodztwa>& r) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return TAdrDictIntf::Wojewodztwa(mode, r);
    }
};
} // namespace

TEST(DictionaryModule, LoadsEverythingAndReportsTimings) {
    QElapsedTimer t;
    t.start();
    TDictionaryModule m(GetAdrDictIntf());
    const qint64 started = t.nsecsElapsed();
    m.WaitAllLoaded();
    const qint64 loaded = t.nsecsElapsed();
    EXPECT_GT(m.Kraje().Count(), 240);
    EXPECT_EQ(m.KrajeUE().Count(), 28);
    EXPECT_GT(m.KrajePITTP().Count(), 240);
    EXPECT_GT(m.Waluty().Count(), 170);
    EXPECT_EQ(m.SSEY().Count(), 14);
    EXPECT_EQ(m.NumerWyboruDSPRRecords().Count(), 60);
    t.restart();
    const int de = m.Kraje().IndexOfCompareValue(u"DE"_qs);
    const qint64 countryNs = t.nsecsElapsed();
    t.restart();
    const int us = m.UrzedySkarbowe().IndexOfCompareValue(u"0202"_qs);
    const qint64 officeNs = t.nsecsElapsed();
    EXPECT_GE(de, 0);
    EXPECT_EQ(m.Wojewodztwa().Count(), 16);
    EXPECT_EQ(m.Powiaty().Count(), 380);
    EXPECT_EQ(m.Gminy().Count(), 2477);
    EXPECT_EQ(m.UrzedySkarbowe().Count(), 400);
    EXPECT_GE(us, 0);
    EXPECT_TRUE(m.IsExistsIn0010978(u"Pierwszy Mazowiecki Urząd Skarbowy w Warszawie"_qs));
    std::printf("[timing] constructor returned after %.3f ms; all dictionaries loaded after %.3f ms; "
                "country lookup %.1f us; tax-office lookup %.1f us\n",
                started / 1e6, loaded / 1e6, countryNs / 1e3, officeNs / 1e3);
    EXPECT_LT(started, loaded); // the constructor does not wait for the provider

    const int before = m.Kraje().Count();
    m.ExternalTables(GetAdrDictIntf().get());
    EXPECT_EQ(m.Kraje().Count(), before); // a second load adds nothing twice
}

TEST(DictionaryModule, GetterWaitsForItsListAndNoProviderNeverWaits) {
    TDictionaryModule slow(std::make_shared<SlowProvider>());
    EXPECT_EQ(slow.Wojewodztwa().Count(), 16); // waited until complete
    slow.WaitAllLoaded();

    TDictionaryModule none(nullptr);
    EXPECT_EQ(none.Kraje().Count(), 0);
    EXPECT_EQ(none.Wojewodztwa().Count(), 0);
    EXPECT_EQ(none.SSEY().Count(), 14); // built-in lists do not need a provider
    EXPECT_TRUE(none.IsExistsIn0010978(u"dolnośląski urząd SKARBOWY we wrocławiu"_qs));
    EXPECT_FALSE(none.IsExistsIn0010978(u"URZĄD SKARBOWY W BOLESŁAWCU"_qs));
}

// The shared module made on demand gives way to a core's module and serves again once that core has closed;
// a second core's close used to leave the next demand waiting on its own lock.
TEST(DictionaryModule, SharedModuleOnDemandAcrossClosedCores) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread t([&] {
        {
            TDictionaryModule core(nullptr);
            EXPECT_EQ(GetDictionaryModule(), &core);
        }
        TDictionaryModule* own = GetDictionaryModule();
        EXPECT_NE(own, nullptr);
        for (int i = 0; i < 2; ++i) {
            {
                TDictionaryModule core(nullptr);
                EXPECT_EQ(GetDictionaryModule(), &core);
            }
            EXPECT_EQ(GetDictionaryModule(), own);
        }
        done.set_value();
    });
    if (finished.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "GetDictionaryModule did not return within 10 s\n");
        std::abort();
    }
    t.join();
}

TEST(DictionaryModule, DerivedAccountsAndRefusedAddresses) {
    DictFixtureModule fx;
    fx.put(u"UrzedySkarbowe"_qs,
           u"KODUS;13;0,NAZWAZUB;13;1,NAZWAMF;13;1,ULICA;13;0,KODPOCZT;13;0,MIASTO;13;0,"
           "RACHDOCH;13;0,RACHVAT;13;0\r\n"
           "1471,Pierwszy MUS,PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE,ul. Lindleya 14,"
           "02-013,Warszawa,12101010100000000000000000,\r\n"_qs);
    ScopedDictModule scope(&fx.module);
    TDictionaryModule m(std::make_shared<TAdrDictIntf>());
    ASSERT_EQ(m.UrzedySkarbowe().Count(), 1);
    auto* us = m.UrzedySkarbowe().GetItem(0);
    EXPECT_FALSE(us->RachCit.isEmpty()); // derived from the income account
    EXPECT_FALSE(us->RachVat.isEmpty());
    EXPECT_NE(us->RachCit, us->RachVat);
    EXPECT_TRUE(m.IsExistsIn0010978(u"pierwszy mus 02-013 warszawa ul. lindleya 14"_qs));
    EXPECT_THROW(m.UrzedySkarbowe().GetItem(5), ERycoError);
}

TEST(DictionaryModule, UsageCountersOrderAndTrim) {
    FakeSettings s;
    TDictionaryModule m(nullptr, &s);
    TDMWalutaList list(u"Test"_qs);
    for (int i = 0; i < 12; ++i)
        new TDWaluta(&list, u"C%1"_qs.arg(i), {});
    QStringList counters;
    for (int i = 0; i < 11; ++i)
        counters << u"C%1=%2"_qs.arg(i).arg(i + 2);
    s.values[u"Test"_qs] = counters.join(u',');
    list.LoadSettings(&s);
    EXPECT_EQ(list.GetItem(0)->Kod, u"C10"_qs); // most used first
    TDMObject* pick = list.Item(list.IndexOfCompareValue(u"C11"_qs));
    pick->IncUsedCount();
    EXPECT_FALSE(s.values[u"Test"_qs].contains(u"C0="_qs)); // the least used key was dropped
    EXPECT_TRUE(s.values[u"Test"_qs].contains(u"C11=1"_qs));
    EXPECT_EQ(list.Item(list.IndexOfCompareValue(u"C0"_qs))->UsedCount, 0);

    QStringList equal;
    for (int i = 0; i < 11; ++i)
        equal << u"C%1=5"_qs.arg(i);
    s.values[u"Test"_qs] = equal.join(u',');
    list.SaveSettings(&s, list.Item(list.IndexOfCompareValue(u"C11"_qs)));
    EXPECT_TRUE(s.values[u"Test"_qs].contains(u"C0=5"_qs)); // all equal: nothing removed
}

TEST(DictionaryInterface, SharedProviderAndConcurrentCallers) {
    IAdrDictIntf* a = nullptr;
    IAdrDictIntf* b = nullptr;
    std::thread t1([&] { GetDictionaryIntf(&a); });
    std::thread t2([&] { GetDictionaryIntf(&b); });
    t1.join();
    t2.join();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    std::atomic<int> wrong{0};
    auto worker = [&](const QString& code, const QString& name) {
        for (int i = 0; i < 200; ++i) {
            std::shared_ptr<IDictKrajeMf> k;
            if (!a->KrajeMf(true, code, {}, k) || k->NazwaKraju() != name) ++wrong;
        }
    };
    std::thread w1(worker, u"PL"_qs, u"POLSKA"_qs), w2(worker, u"DE"_qs, u"NIEMCY"_qs);
    w1.join();
    w2.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(TableExports, VoivodeshipsCountiesAndParameters) {
    auto p = address_tables::ParseTabParams(u"GUS,kwoj=14,\"x=a,b\""_qs);
    EXPECT_FALSE(p.MfCoding);
    EXPECT_EQ(p.Value(u"KWOJ"_qs), u"14"_qs);
    EXPECT_EQ(p.Value(u"x"_qs), u"a,b"_qs);
    auto q = address_tables::ParseTabParams(u"gus,kwoj=1,kwoj=2"_qs);
    EXPECT_TRUE(q.MfCoding);
    EXPECT_EQ(q.Value(u"kwoj"_qs), u"1"_qs);
    const QString woj = TabWoj({});
    EXPECT_EQ(woj.count(u"\r\n"_qs), 16);
    EXPECT_TRUE(woj.endsWith(u"\r\n"_qs));
    EXPECT_TRUE(woj.contains(
        u"DOLNOŚLĄSKIE=GetTabWoj:\"kra=Polska\",\"kkra=PL\",\"woj=DOLNOŚLĄSKIE\",\"kwoj=02\""_qs));
    const QString pow = TabPow(u"kwoj=02"_qs);
    EXPECT_EQ(pow.count(u"\r\n"_qs), 30);
    EXPECT_FALSE(pow.startsWith(u' '));
    EXPECT_FALSE(pow.contains(u"kwoj"_qs));
    const QString all = TabPow({});
    EXPECT_EQ(all.count(u"\r\n"_qs), 16 + 380);
    EXPECT_TRUE(all.contains(
        u"\n bolesławiecki=GetTabPow:\"kra=Polska\",\"kkra=PL\",\"woj=DOLNOŚLĄSKIE\",\"kwoj=02\","
        "\"pow=bolesławiecki\",\"kpow=0201\""_qs));
    const QString gmi = TabGmi(u"woj=dolnośląskie"_qs);
    EXPECT_TRUE(gmi.contains(u"\n Bolesławiec - miejska=GetTabGmi:"_qs));
    EXPECT_TRUE(gmi.startsWith(u"bolesławiecki=\r\n"_qs));
    char16_t* out = nullptr;
    GetTabKodGmi(&out, u"woj=dolnośląskie");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(QString::fromUtf16(out), gmi);
    FreeTabText(out);
}

TEST(TableExports, StreetsAndLocalitiesFromFixtures) {
    DictFixtureModule m;
    m.put(u"Miejscowosci"_qs,
          u"NAZWAWOJEWODZTWA;13;1,NAZWAPOWIATU;13;1,SYM;13;0,SYMPOD;13;0,NAZWAMIEJSCOWOSCI;13;1,"
          "KODGMINY;13;0,NAZWAGMINY;13;1,OPIS;13;0\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0001,0001,Bolesławiec,0201011,Bolesławiec,miasto\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0002,0002,Kraśnik,0201022,Bolesławiec,wieś\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0003,0003,Żary,0201022,Bolesławiec,wieś\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0004,0004,Łódź,0201022,Bolesławiec,wieś\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0005,0005,Zabrze,0201022,Bolesławiec,wieś\r\n"
          "DOLNOŚLĄSKIE,bolesławiecki,0006,0006,Lublin,0201022,Bolesławiec,wieś\r\n"_qs);
    m.put(u"Ulice"_qs,
          u"KOD;13;0,SYM;13;0,SYMPODD;13;0,MIEJSCOWOSC;13;0,CECHA;13;0,NAZWAUL;13;1,SYMUL;13;0\r\n"
          "0201011,0001,0001,Bolesławiec,ul.,Polna,00001\r\n0201022,0002,0002,Kraśnik,ul.,Polna,00001\r\n"
          "0201022,0002,0002,Kraśnik,ul.,Leśna,00002\r\n0201022,0003,0003,Żary,ul.,Polna,00001\r\n"
          "0201022,0004,0004,Łódź,ul.,Polna,00001\r\n0201022,0005,0005,Zabrze,ul.,Polna,00001\r\n"
          "0201022,0006,0006,Lublin,ul.,Polna,00001\r\n"_qs);
    ScopedDictModule scope(&m.module);
    // The process-wide provider caches what it loaded, so these run on tables it has not seen yet.
    const QString one = TabUli(u"kmie=0002"_qs);
    EXPECT_EQ(one.count(u"\r\n"_qs), 2);
    EXPECT_TRUE(one.startsWith(
        u"Polna=Wybierz ulicę w miejscowości: \"Kraśnik\"=\"uli=Polna\",\"kuli=00001\"\r\n"_qs));
    const QString all = TabUli({});
    EXPECT_EQ(all.count(u"\r\n"_qs), 2); // Polna once, with both localities
    const qsizetype at = all.indexOf(u"@GetTabMie:"_qs);
    ASSERT_GT(at, 0);
    const QString items = all.mid(at + 11, all.indexOf(u"\r\n"_qs) - at - 11);
    EXPECT_EQ(items.count(u"kmie="_qs), 6);
    const QString tree = TabMie(items);
    EXPECT_EQ(tree.count(u"GetTabMie:"_qs), 6);
    // Localities in Polish order: "Łódź" after "Lublin", "Żary" after "Zabrze".
    QStringList order;
    for (const QString& line : tree.split(u"\r\n"_qs))
        if (line.startsWith(u"   "_qs)) order << line.trimmed().section(u'=', 0, 0);
    EXPECT_EQ(order, (QStringList{u"Bolesławiec"_qs, u"Kraśnik"_qs, u"Lublin"_qs, u"Łódź"_qs, u"Zabrze"_qs,
                                  u"Żary"_qs}));
    EXPECT_TRUE(tree.contains(u"\"kmie=0002\",\"uli=Polna\",\"kuli=00001\""_qs));
    EXPECT_EQ(TabMie(u"kmie=9999,uli=X"_qs), QString());
}
