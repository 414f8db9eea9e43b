// Builds the country-and-currency table of the exchange-rate windows at build time:
//   gen-walutakraj <out file> <CLDR common dir> <iso-codes json dir> <locale dir>
// One line per territory and currency in use there: the Polish short name and the currencies of Debian's
// unicode-cldr-core (main/pl.xml, and the currencyData of supplemental/supplementalData.xml in use on the tax
// year's last day by its from and to dates), the full official name from iso-codes' Polish catalogue of
// ISO 3166. The capital, the inhabitants, the adjective and the currency's hundredth part are held by neither
// package and stay empty.
#include "gen_common.h"

#include <QCollator>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

struct TTerritoryNames {
    QHash<QString, QString> Territories; // region code -> short name
    QHash<QString, QString> Currencies;  // currency code -> name
};

bool ReadFile(const QString& Path, QByteArray& Data) {
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    Data = f.readAll();
    return true;
}

// The standard names of a locale file: a territory's or currency's name without an "alt" variant, and of a
// currency the display name that is not a plural form.
bool ReadLocaleNames(const QString& Path, TTerritoryNames& Names) {
    QByteArray data;
    if (!ReadFile(Path, data)) return false;
    QXmlStreamReader xml(data);
    QString currency;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attrs = xml.attributes();
            if (xml.name() == u"territory" && !attrs.hasAttribute(QLatin1String("alt"))) {
                const QString code = attrs.value(QLatin1String("type")).toString();
                const QString name = xml.readElementText().trimmed();
                if (!name.isEmpty()) Names.Territories.insert(code, name);
            } else if (xml.name() == u"currency" && attrs.hasAttribute(QLatin1String("type"))) {
                currency = attrs.value(QLatin1String("type")).toString();
            } else if (xml.name() == u"displayName" && !currency.isEmpty() &&
                       !attrs.hasAttribute(QLatin1String("count")) &&
                       !attrs.hasAttribute(QLatin1String("alt"))) {
                const QString name = xml.readElementText().trimmed();
                if (!name.isEmpty() && !Names.Currencies.contains(currency))
                    Names.Currencies.insert(currency, name);
            }
        } else if (xml.isEndElement() && xml.name() == u"currency") {
            currency.clear();
        }
    }
    return !xml.hasError() && !Names.Territories.isEmpty();
}

// The table is for one tax year: its currencies are those in use on the year's last day, whatever the
// installed data's version adds later (Croatia took the euro in 2023).
const QDate cLastDayOfTaxYear(2022, 12, 31);

// A "from" or "to" date of the data; a year or a month alone stands for its first day (from) or last day
// (to).
QDate DataDate(const QString& Text, bool End) {
    const QStringList parts = Text.split(u'-');
    bool ok = false;
    const int year = parts.value(0).toInt(&ok);
    if (!ok) return {};
    const int month = parts.size() > 1 ? parts[1].toInt() : (End ? 12 : 1);
    if (month < 1 || month > 12) return {};
    if (parts.size() > 2) return QDate(year, month, parts[2].toInt());
    const QDate first(year, month, 1);
    return End ? first.addMonths(1).addDays(-1) : first;
}

// A currency of a currencyData entry that is tender and in use on Day ("to" is its last day of use).
bool InUseOn(const QXmlStreamAttributes& Attrs, const QDate& Day) {
    if (Attrs.value(QLatin1String("tender")) == u"false") return false;
    if (Attrs.hasAttribute(QLatin1String("from"))) {
        const QDate from = DataDate(Attrs.value(QLatin1String("from")).toString(), false);
        if (!from.isValid() || from > Day) return false;
    }
    if (Attrs.hasAttribute(QLatin1String("to"))) {
        const QDate to = DataDate(Attrs.value(QLatin1String("to")).toString(), true);
        if (!to.isValid() || to < Day) return false;
    }
    return true;
}

// The currencies each region used on Day, in the data's order.
bool ReadCurrenciesInUse(const QString& Path, const QDate& Day, QHash<QString, QStringList>& ByRegion) {
    QByteArray data;
    if (!ReadFile(Path, data)) return false;
    QXmlStreamReader xml(data);
    bool inData = false;
    QString region;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attrs = xml.attributes();
            if (xml.name() == u"currencyData")
                inData = true;
            else if (inData && xml.name() == u"region")
                region = attrs.value(QLatin1String("iso3166")).toString();
            else if (inData && !region.isEmpty() && xml.name() == u"currency" && InUseOn(attrs, Day)) {
                const QString code = attrs.value(QLatin1String("iso4217")).toString();
                if (code.size() == 3 && !ByRegion[region].contains(code)) ByRegion[region] << code;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"currencyData") inData = false;
            if (xml.name() == u"region") region.clear();
        }
    }
    return !xml.hasError() && !ByRegion.isEmpty();
}

// A field with a comma, a space or a quotation mark goes in quotation marks, a quotation mark doubled.
QString CsvField(const QString& Text) {
    if (!Text.contains(u',') && !Text.contains(u' ') && !Text.contains(u'"')) return Text;
    QString q = Text;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

struct TLine {
    QString ShortName, FullName, Code, CurrencyName, CurrencyCode;
    int CurrencyOrder = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: gen-walutakraj <out file> <cldr common dir> <iso json dir> <locale dir>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString cldr = QString::fromLocal8Bit(argv[2]);
    const QString isoDir = QString::fromLocal8Bit(argv[3]);
    const QString locDir = QString::fromLocal8Bit(argv[4]);

    TTerritoryNames names;
    if (!ReadLocaleNames(cldr + QStringLiteral("/main/pl.xml"), names)) {
        std::fprintf(stderr,
                     "gen-walutakraj: no Polish names in %s/main/pl.xml (package unicode-cldr-core)\n",
                     qPrintable(cldr));
        return 1;
    }
    QHash<QString, QStringList> currencies;
    if (!ReadCurrenciesInUse(cldr + QStringLiteral("/supplemental/supplementalData.xml"), cLastDayOfTaxYear,
                             currencies)) {
        std::fprintf(stderr, "gen-walutakraj: no currency data in %s/supplemental/supplementalData.xml\n",
                     qPrintable(cldr));
        return 1;
    }
    QByteArray isoJson;
    if (!ReadFile(isoDir + QStringLiteral("/iso_3166-1.json"), isoJson)) {
        std::fprintf(stderr, "gen-walutakraj: cannot read %s/iso_3166-1.json (package iso-codes)\n",
                     qPrintable(isoDir));
        return 1;
    }
    const auto polish3166 = gen_common::ReadMo(locDir + QStringLiteral("/pl/LC_MESSAGES/iso_3166-1.mo"));
    const auto polish4217 = gen_common::ReadMo(locDir + QStringLiteral("/pl/LC_MESSAGES/iso_4217.mo"));
    QHash<QString, QString> iso4217Names; // code -> English name, for currencies CLDR does not name
    {
        QByteArray json;
        if (ReadFile(isoDir + QStringLiteral("/iso_4217.json"), json))
            for (const auto& v : QJsonDocument::fromJson(json).object().value(u"4217").toArray())
                iso4217Names.insert(v.toObject().value(u"alpha_3").toString(),
                                    v.toObject().value(u"name").toString());
    }

    QList<TLine> lines;
    for (const auto& v : QJsonDocument::fromJson(isoJson).object().value(u"3166-1").toArray()) {
        const QJsonObject o = v.toObject();
        const QString code = o.value(u"alpha_2").toString();
        const QStringList used = currencies.value(code);
        if (code.size() != 2 || used.isEmpty()) continue;
        const QString english = o.value(u"name").toString();
        const QString official = o.value(u"official_name").toString(english);
        const QString shortName = names.Territories.value(code, polish3166.value(english, english));
        const QString fullName = polish3166.value(official, polish3166.value(english, official));
        // The tax administration's codes: Greece is EL, the United Kingdom UK.
        const QString listed = code == u"GR"   ? QStringLiteral("EL")
                               : code == u"GB" ? QStringLiteral("UK")
                                               : code;
        for (int i = 0; i < used.size(); ++i) {
            const QString& c = used[i];
            const QString english4217 = iso4217Names.value(c);
            QString currencyName = names.Currencies.value(c);
            if (currencyName.isEmpty()) currencyName = polish4217.value(english4217, english4217);
            if (currencyName.isEmpty()) currencyName = c;
            lines << TLine{shortName, fullName, listed, currencyName, c, i};
        }
    }
    if (lines.isEmpty()) {
        std::fprintf(stderr, "gen-walutakraj: no country has a currency in use\n");
        return 1;
    }

    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    std::stable_sort(lines.begin(), lines.end(), [&polish](const TLine& a, const TLine& b) {
        const int byName = polish.compare(a.ShortName, b.ShortName);
        if (byName != 0) return byName < 0;
        if (a.Code != b.Code) return a.Code < b.Code;
        return a.CurrencyOrder < b.CurrencyOrder;
    });

    QString text(QChar(0xFEFF));
    for (const TLine& l : lines) {
        const QStringList fields{l.ShortName, l.FullName,     l.Code,         QString(), QString(),
                                 QString(),   l.CurrencyName, l.CurrencyCode, QString()};
        QStringList cells;
        for (const QString& f : fields)
            cells << CsvField(f);
        text += cells.join(u',') + QStringLiteral("\r\n");
    }
    QSaveFile f(out);
    const QByteArray bytes = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "gen-walutakraj: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
