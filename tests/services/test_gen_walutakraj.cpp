// The country-and-currency table made at build time from the installed locale data: the currencies are those
// in use on the tax year's last day, so a newer data version gives the same table.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_gen_walutakraj {

void Write(const QString& Path, const QByteArray& Data) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Data);
}

TEST(GenWalutaKraj, TheCurrenciesAreThoseInUseOnTheLastDayOfTheTaxYear) {
    QTemporaryDir dir;
    const QString cldr = dir.filePath(QStringLiteral("cldr")), iso = dir.filePath(QStringLiteral("iso"));
    Write(cldr + QStringLiteral("/main/pl.xml"),
          "<ldml><localeDisplayNames><territories>"
          "<territory type=\"HR\">Chorwacja</territory><territory type=\"SL\">Sierra Leone</territory>"
          "<territory type=\"PL\">Polska</territory><territory type=\"ZW\">Zimbabwe</territory>"
          "<territory type=\"CU\">Kuba</territory>"
          "</territories></localeDisplayNames><numbers><currencies>"
          "<currency type=\"HRK\"><displayName>kuna chorwacka</displayName></currency>"
          "<currency type=\"EUR\"><displayName>euro</displayName></currency>"
          "<currency type=\"PLN\"><displayName>złoty polski</displayName></currency>"
          "</currencies></numbers></ldml>");
    // As a data version after 2022 has them: the euro in Croatia from 2023 with the kuna still in use for two
    // weeks, a currency that ended on the year's last day, one that began within the year, dates of a year or
    // a month alone, and a currency that is not tender.
    Write(cldr + QStringLiteral("/supplemental/supplementalData.xml"),
          "<supplementalData><currencyData>"
          "<region iso3166=\"HR\"><currency iso4217=\"EUR\" from=\"2023-01-01\"/>"
          "<currency iso4217=\"HRK\" from=\"1994-05-30\" to=\"2023-01-14\"/>"
          "<currency iso4217=\"HRD\" from=\"1991-12-23\" to=\"1995-01-01\"/></region>"
          "<region iso3166=\"SL\"><currency iso4217=\"SLE\" from=\"2022-04-01\"/>"
          "<currency iso4217=\"SLL\" from=\"1964-08-04\" to=\"2022-12-31\"/></region>"
          "<region iso3166=\"PL\"><currency iso4217=\"PLN\" from=\"1995\"/>"
          "<currency iso4217=\"PLZ\" from=\"1950-10-28\" to=\"1994\"/></region>"
          "<region iso3166=\"ZW\"><currency iso4217=\"ZWL\" from=\"2022-12\"/>"
          "<currency iso4217=\"USD\" from=\"2023-01\"/></region>"
          "<region iso3166=\"CU\"><currency iso4217=\"CUP\" from=\"1859-01-01\"/>"
          "<currency iso4217=\"USD\" from=\"1899\" to=\"1959\"/>"
          "<currency iso4217=\"CUC\" from=\"1994\" tender=\"false\"/></region>"
          "</currencyData></supplementalData>");
    Write(
        iso + QStringLiteral("/iso_3166-1.json"),
        "{\"3166-1\": [{\"alpha_2\": \"HR\", \"name\": \"Croatia\", \"official_name\": \"Republic of "
        "Croatia\"},"
        "{\"alpha_2\": \"SL\", \"name\": \"Sierra Leone\", \"official_name\": \"Republic of Sierra Leone\"},"
        "{\"alpha_2\": \"PL\", \"name\": \"Poland\", \"official_name\": \"Republic of Poland\"},"
        "{\"alpha_2\": \"ZW\", \"name\": \"Zimbabwe\", \"official_name\": \"Republic of Zimbabwe\"},"
        "{\"alpha_2\": \"CU\", \"name\": \"Cuba\", \"official_name\": \"Republic of Cuba\"}]}");
    const QString out = dir.filePath(QStringLiteral("WALUTAKRAJ"));
    QProcess p;
    p.start(QStringLiteral(RYCO_GEN_WALUTAKRAJ), {out, cldr, iso, dir.filePath(QStringLiteral("locale"))});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList codes;
    for (const QString& line : QString::fromUtf8(f.readAll())
                                   .remove(QChar(0xFEFF))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u',');
        ASSERT_EQ(cells.size(), 9) << line.toStdString();
        codes << cells[2] + u' ' + cells[7];
    }
    EXPECT_EQ(codes, (QStringList{"HR HRK", "CU CUP", "PL PLN", "SL SLE", "SL SLL", "ZW ZWL"}));
}

} // namespace test_gen_walutakraj
