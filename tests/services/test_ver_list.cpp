/*
 * Checks how version texts compare, how a comma-separated version list is parsed, filtered and
 * sorted, and how version blocks are read from files. Three of the list tests share the text from
 * ListText, so a changed row there shifts their expected counts and orders. A list test hands the
 * text to SetasString, sets limits or the sort order where it needs them, and then calls Filtruj,
 * after which Count and item show the records.
 */
#include "services/ver_info.h"
#include "services/ver_list.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct VersionCase {
    const char* a;
    const char* b;
    int expected;
};

// The result is -2 when either text cannot be read, on whichever side it stands. Missing parts
// count as 0, a fifth part changes nothing, and 65537 equals 1 because a part keeps its low 16
// bits (65537 - 65536 = 1). Both $ and 0x mark hex, so $16 is 22. The prefix V_ is accepted but v_
// is not, and a leading space passes where a trailing one fails.
TEST(CompareVersions, Table) {
    const VersionCase cases[] = {
        {"V_22.5.1.0", "22.5.1", 0},
        {"v_22.5.1.0", "22.5.1", -2},
        {"22.5", "22.5.0.0", 0},
        {"22.5.", "22.5", 0},
        {"22..5", "22.5", -2},
        {"", "1", -2},
        {"1", "", -2},
        {"22.5.1.0 ", "22.5.1.0", -2},
        {"1.2.3.4.5", "1.2.3.4", 0},
        {"1.65537", "1.1", 0},
        {"22.5.1.1", "22.5.1.0", 1},
        {"22.4.9.9", "22.5", -1},
        {"$16.5", "22.5", 0},
        {"0x16.5", "22.5", 0},
        {" 22.5", "22.5", 0},
        {"22.a", "22.5", -2},
        {"2.0", "10.0", -1},
        {"-1.0", "1.0", -1},
        // The extremes of a part: the 32-bit range holds, a negated lowest value does not fit.
        {"-2147483648.1", "0.1", 0},
        {"-2147483649.1", "0.1", -2},
        {"2147483647.1", "65535.1", 0},
        {"2147483648.1", "0.1", -2},
        {"$FFFFFFFF.1", "65535.1", 0},
        {"-$FFFFFFFF.1", "1.1", 0},
        {"-$7FFFFFFF.1", "1.1", 0},
        {"-$80000000.1", "0.1", -2},
        {"$100000000.1", "0.1", -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareVersions(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.expected)
            << c.a << " vs " << c.b;
}

// Packed file date of 2023-03-01 12:00:00 and 2023-01-01.
QString Packed(int y, int m, int d) {
    // Years since 1980 start at bit 9 and the month at bit 5: 2023-03-01 gives 43 * 512 + 3 * 32 +
    // 1 = 22113.
    const quint32 hi = static_cast<quint32>(((y - 1980) << 9) | (m << 5) | d);
    const quint32 lo = (12u << 11);
    // The date is the high word, so from 2044 on (year offset 64) the top bit is set and the
    // signed text turns negative.
    return QString::number(static_cast<qint32>((hi << 16) | lo));
}

QString ListText() {
    return QStringLiteral("wersja,plik,opis,data\n") +
           QStringLiteral(
               "22.5.1.0,https://x/a.exe,\"05.06.2013 - wersja 1.1.1.0 - opis, z przecinkiem\",%1,Ryco\n")
               .arg(Packed(2023, 3, 1)) +
           QStringLiteral("22.5.1.1,https://x/b.exe,\"cytat \"\"w\"\" opisie\",%1\n")
               .arg(Packed(2023, 1, 1)) +
           QStringLiteral("wersja,plik,opis,data\n") + QStringLiteral("\n") +
           QStringLiteral("22.6.0.0,https://x/c.exe,nowa,nie-data\n") +
           QStringLiteral("bad,https://x/d.exe,zla wersja,%1\n").arg(Packed(2023, 2, 1)) +
           QStringLiteral("22.4.0.0,https://x/e.exe,starsza,%1\n").arg(Packed(2022, 12, 31));
}

TEST(ListVersions, ParsesSortsAndSkipsRowsWithoutDate) {
    TListVersions list;
    list.SetasString(ListText());
    list.Filtruj();
    // Header lines, the blank line and the row with a bad date are skipped; the list itself survives.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.item(0).wersja, u"22.5.1.1");
    EXPECT_EQ(list.item(0).opis, u"cytat \"w\" opisie");
    EXPECT_EQ(list.item(0).data, u"2023-01-01");
    EXPECT_EQ(list.item(0).AppName, u"");
    EXPECT_EQ(list.item(1).wersja, u"22.5.1.0");
    // The date and version that open the quoted description are cut off; the comma inside the
    // quotes stays.
    EXPECT_EQ(list.item(1).opis, u"opis, z przecinkiem");
    EXPECT_EQ(list.item(1).AppName, u"Ryco");
    EXPECT_EQ(list.item(2).wersja, u"22.4.0.0");
    EXPECT_EQ(list.item(3).wersja, u"bad"); // unreadable versions go last
    EXPECT_THROW(list.item(4), std::exception);

    // Parsing again gives the same records.
    list.Filtruj();
    EXPECT_EQ(list.Count(), 4);
}

TEST(ListVersions, Filters) {
    struct FilterCase {
        QString from, to, fromDate, toDate;
        QStringList expected;
    };
    const FilterCase cases[] = {
        {"22.5.1.0", "", "", "", {"22.5.1.1"}},
        {"", "22.5.1.0", "", "", {"22.5.1.0", "22.4.0.0", "bad"}},
        {"22.4.0.0", "22.5.1.0", "", "", {"22.5.1.0"}},
        {"", "", "2023-01-01", "", {"22.5.1.0", "bad"}},
        {"", "", "", "2023-01-01", {"22.4.0.0"}},
        {"", "", "2022-12-31", "2023-03-01", {"22.5.1.1", "bad"}},
    };
    for (const auto& c : cases) {
        TListVersions list;
        list.SetasString(ListText());
        list.Filtr().FromVersion = c.from;
        list.Filtr().ToVersion = c.to;
        list.Filtr().FromDate = c.fromDate;
        list.Filtr().ToDate = c.toDate;
        list.Filtruj();
        QStringList got;
        for (int i = 0; i < list.Count(); ++i)
            got << list.item(i).wersja;
        EXPECT_EQ(got, c.expected) << c.from.toStdString() << "|" << c.to.toStdString() << "|"
                                   << c.fromDate.toStdString() << "|" << c.toDate.toStdString();
    }
}

TEST(ListVersions, SortByDateAndEmptyTextKeepsRecords) {
    TListVersions list;
    TListVersions::SetSortType(TSortType::stDate);
    list.SetasString(ListText());
    list.Filtruj();
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.item(0).data, u"2023-03-01");
    EXPECT_EQ(list.item(3).data, u"2022-12-31");
    // An empty text does not clear the list: the four records parsed before must still be there.
    list.SetasString(QString());
    list.Filtruj();
    EXPECT_EQ(list.Count(), 4);
}

TEST(ListVersions, ManyUnreadableVersionsSortSafely) {
    QString text;
    // Every third row, 67 of 200, has the version "x". CompareVersions gives -2 for such a pair in
    // both directions, so a sort that read any negative result as "less" would have no consistent
    // order. They must form one group at the end.
    for (int i = 0; i < 200; ++i)
        text +=
            QStringLiteral("%1,u,o,%2\n")
                .arg(i % 3 == 0 ? QStringLiteral("x") : QStringLiteral("1.%1").arg(i), Packed(2023, 1, 1));
    TListVersions list;
    list.SetasString(text);
    list.Filtruj();
    ASSERT_EQ(list.Count(), 200);
    EXPECT_EQ(list.item(0).wersja, u"1.199");
    EXPECT_EQ(list.item(199).wersja, u"x");
}

TEST(VersionInfo, ReadsOwnBlockAndFiles) {
    const auto own = GetVersionInfo();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->Valid());
    EXPECT_EQ(CompareVersions(own->FileVersion(), QStringLiteral("1.0")), 1);
    EXPECT_EQ(own->GetTranslationText(), u"041504E2");
    EXPECT_EQ(own->VersionLanguage(), TVersionLanguage::vlPolish);
    EXPECT_EQ(own->VersionCharSet(), TVersionCharSet::vcsEasternEuropean);

    QTemporaryDir dir;
    const QString withBlock = dir.filePath(QStringLiteral("a.bin"));
    QFile f(withBlock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'x'));
    // The block follows 1000 filler bytes, so the reader has to find it away from the start of the
    // file.
    f.write(TVersionInfo::MakeBlock({{"FixedFileVersion", "22.6.1.2"}, {"CompanyName", "K"}}));
    f.close();
    const auto info = GetVersionInfo(withBlock);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FileVersion(), u"22.6.1.2"); // from the fixed version when the text is absent
    // The number holds just the first two parts, 22 * 65536 + 6 = 1441798.
    EXPECT_EQ(info->VersionNum(), (22u << 16) | 6u);
    EXPECT_EQ(info->CompanyName(), u"K");
    EXPECT_EQ(info->VersionLanguage(), TVersionLanguage::vlUnknown);

    const QString plain = dir.filePath(QStringLiteral("b.bin"));
    QFile g(plain);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("no block here");
    g.close();
    const auto none = GetVersionInfo(plain);
    // A readable file without a block still gives an object, one that is not Valid; a missing file
    // gives none.
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Valid());
    EXPECT_TRUE(none->FileVersion().isEmpty());
    EXPECT_EQ(none->VersionNum(), 0u);
    EXPECT_FALSE(GetVersionInfo(dir.filePath(QStringLiteral("missing"))));
}
} // namespace
