// Builds the dictionary resources of the program from public register data at build time:
//   gen-refdata <out dir> <iso-codes json dir> <locale dir> [<register data dir>]
// Countries and currencies come from iso-codes (Polish names from its gettext catalogues);
// voivodeships, counties, communes and tax offices from the register data folder when given.
#include "gen_common.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QStringConverter>
#include <QStringList>
#include <cstdio>
#include <zlib.h>

namespace {

// Parses a whole CSV file into rows of cells, header row included at index 0. A file that can't be
// opened gives an empty list, the same as an empty file, so callers test for size() > 1 before
// using the data. The text is cut at line feeds before quotes are looked at, so a record is always
// one line and a quoted cell can't hold a line break.
QList<QStringList> readCsv(const QString& path) {
    QList<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return rows;
    const QString text = QString::fromUtf8(f.readAll());
    for (QString line : text.split(u'\n')) {
        line.remove(u'\r');
        // Blank lines, such as the one after the final line feed, give no row; without this they
        // would become rows with one empty cell.
        if (line.isEmpty()) continue;
        QStringList cells;
        QString cur;
        bool q = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (q) {
                // Inside quotes a doubled quote stands for one literal quote. The second one is
                // skipped here, since the next pass would otherwise take it as the closing quote.
                // So "a ""b""" in the file is read as a "b".
                if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else if (c == u'"') {
                    q = false;
                } else {
                    cur += c;
                }
            } else if (c == u'"') {
                q = true;
            } else if (c == u',') {
                cells << cur;
                cur.clear();
            } else {
                cur += c;
            }
        }
        // The last cell has no comma after it, so it is added here. A line ending in a comma thus
        // gets an empty last cell: a,b, gives three cells.
        cells << cur;
        rows << cells;
    }
    return rows;
}

// Quotes a cell only when it holds a comma or a quote, doubling inner quotes, which is the form
// readCsv undoes. For example, A, "B" becomes "A, ""B""". Line breaks are not a reason for quoting
// here.
QString csvValue(const QString& v) {
    if (v.contains(u',') || v.contains(u'"')) {
        QString q = v;
        q.replace(u"\""_qs, u"\"\""_qs);
        return u'"' + q + u'"';
    }
    return v;
}

// QSaveFile writes to a temporary file and puts it in place only on commit. An early return
// therefore drops the partial data and leaves an earlier file of that name untouched.
bool writeFile(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return false;
    return f.commit();
}

// Writes one compressed dictionary: header line, then one CSV line per row, with CRLF line ends.
// The header goes out as passed, because its commas already separate the columns; only row cells
// pass through csvValue. Each row should have as many cells as the header has columns, as nothing
// here checks it.
bool writeDict(const QString& dir, const QString& name, const QString& header,
               const QList<QStringList>& rows) {
    // The leading U+FEFF becomes the three-byte UTF-8 byte order mark at the start of the
    // uncompressed text.
    QString text = QChar(0xFEFF) + header + u"\r\n"_qs;
    for (const auto& r : rows) {
        QStringList cells;
        for (const auto& c : r)
            cells << csvValue(c);
        text += cells.join(u',') + u"\r\n"_qs;
    }
    const QByteArray raw = text.toUtf8();
    // compressBound gives the worst-case size, so the buffer is large enough for any input.
    // compress2 then replaces len with the number of bytes really used, and the buffer is cut to
    // that. The result is a bare zlib stream, without the four-byte length prefix that qCompress
    // adds and qUncompress expects.
    uLongf len = compressBound(static_cast<uLong>(raw.size()));
    QByteArray z(static_cast<qsizetype>(len), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(raw.constData()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    z.resize(static_cast<qsizetype>(len));
    // The upper-cased name plus the suffix forms the file name: Powiaty is stored as POWIATY_DICT.
    return writeFile(dir + u'/' + name.toUpper() + u"_DICT"_qs, z);
}

// The tax-office code list in the published schema shape: one enumeration per office with its name as the
// documentation, in code page 1250 as the schema texts are read.
bool writeKodyUS(const QString& dir, const QString& name, const QString& version,
                 const QList<QStringList>& us) {
    QString text = u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                   u"<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" version=\""_qs +
                   version +
                   u"\" elementFormDefault=\"qualified\">\r\n"
                   u"\t<xsd:simpleType name=\"TKodUS\">\r\n\t\t<xsd:restriction base=\"xsd:string\">\r\n"_qs;
    // The ampersand must be replaced first; done later, it would escape the ampersands of the
    // entities just inserted, turning &lt; into &amp;lt;. The parameter is a copy, so the
    // replacements leave the caller's rows alone.
    auto esc = [](QString v) {
        return v.replace(u'&', u"&amp;"_qs)
            .replace(u'<', u"&lt;"_qs)
            .replace(u'>', u"&gt;"_qs)
            .replace(u'"', u"&quot;"_qs);
    };
    // Starts at 1 because the rows come straight from readCsv with the header still in place. Rows
    // without a name column or with an empty code get no enumeration.
    for (int i = 1; i < us.size(); ++i) {
        if (us[i].size() < 2 || us[i][0].isEmpty()) continue;
        text += u"\t\t\t<xsd:enumeration value=\""_qs + esc(us[i][0]) +
                u"\">\r\n\t\t\t\t<xsd:annotation>\r\n\t\t\t\t\t<xsd:documentation>"_qs + esc(us[i][1]) +
                u"</xsd:documentation>\r\n\t\t\t\t</xsd:annotation>\r\n\t\t\t</xsd:enumeration>\r\n"_qs;
    }
    text += u"\t\t</xsd:restriction>\r\n\t</xsd:simpleType>\r\n</xsd:schema>\r\n"_qs;
    QStringEncoder ansi("windows-1250");
    const QByteArray bytes = ansi.isValid() ? QByteArray(ansi(text)) : text.toLatin1();
    return writeFile(dir + u'/' + name.toUpper(), bytes);
}

// Writes a plain UTF-8 list without header, byte order mark or compression. Cells are joined with
// semicolons and not quoted, so a value must not contain a semicolon itself.
bool writeList(const QString& dir, const QString& name, const QList<QStringList>& rows) {
    QString text;
    for (const auto& r : rows)
        text += r.join(u';') + u"\r\n"_qs;
    return writeFile(dir + u'/' + name, text.toUtf8());
}

// Member states by ISO 3166-1 code, without PL. Greece has to stay GR here, because the codes are
// used to look up names in the ISO data before main swaps in EL.
const char* const kEu[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
                           "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PT", "RO", "SK", "SI", "ES", "SE"};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: gen-refdata <out> <iso-json-dir> <locale-dir> [<data-dir>]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString isoDir = QString::fromLocal8Bit(argv[2]);
    const QString locDir = QString::fromLocal8Bit(argv[3]);
    const QString dataDir = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    QDir().mkpath(out);
    // Records write failures only; input that is missing or empty just means the matching files
    // are not written. The updates use &=, which always evaluates its right side, so one failed
    // file doesn't stop the later ones from being written.
    bool ok = true;
    // Rows for the SourceParams dictionary, collected along the way: owner, file name, date, size
    // in bytes.
    QList<QStringList> sources;

    // Countries.
    {
        QFile f(isoDir + u"/iso_3166-1.json"_qs);
        const auto pl = gen_common::ReadMo(locDir + u"/pl/LC_MESSAGES/iso_3166-1.mo"_qs);
        QList<QStringList> all, eu;
        // The map keeps the codes sorted, so the output order doesn't depend on the order in the
        // JSON file.
        QMap<QString, QString> byCode;
        if (f.open(QIODevice::ReadOnly)) {
            const QJsonArray arr = QJsonDocument::fromJson(f.readAll()).object().value(u"3166-1").toArray();
            for (const auto& v : arr) {
                const QJsonObject o = v.toObject();
                const QString code = o.value(u"alpha_2").toString();
                const QString en = o.value(u"name").toString();
                // A name without a Polish translation falls back to the English one. Country names
                // are upper-cased; the currency names further down keep their case.
                const QString name = pl.value(en, en).toUpper();
                if (!code.isEmpty()) byCode.insert(code, name);
            }
        }
        for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
            all << QStringList{it.key(), it.value()};
        for (const char* c : kEu) {
            const QString code = QString::fromLatin1(c);
            // Only the written code changes to EL; the name is still fetched under GR, the key
            // present in byCode.
            eu << QStringList{code == u"GR" ? u"EL"_qs : code, byCode.value(code)};
        }
        // XI is not an ISO 3166-1 country code, so its name is spelled out here, in capitals like
        // the others, while the GB name comes from the ISO data.
        eu << QStringList{u"XI"_qs, u"IRLANDIA PÓŁNOCNA"_qs} << QStringList{u"GB"_qs, byCode.value(u"GB"_qs)};
        const QString header = u"KODKRAJU;13;0,NAZWAKRAJU;13;1"_qs;
        if (!all.isEmpty()) {
            ok &= writeDict(out, u"KodKrajuMf"_qs, header, all);
            ok &= writeDict(out, u"KodKrajuWydaniaISOMf"_qs, header, all);
            ok &= writeDict(out, u"KodKrajuUeMf"_qs, header, eu);
            ok &= writeList(out, u"KRAJEPITTP_LIST"_qs, all);
            sources << QStringList{u"ISO"_qs, u"iso_3166-1.json"_qs, QString(), QString::number(f.size())};
        }
    }
    // Currencies.
    {
        QFile f(isoDir + u"/iso_4217.json"_qs);
        const auto pl = gen_common::ReadMo(locDir + u"/pl/LC_MESSAGES/iso_4217.mo"_qs);
        QMap<QString, QString> byCode;
        if (f.open(QIODevice::ReadOnly))
            for (const auto& v : QJsonDocument::fromJson(f.readAll()).object().value(u"4217").toArray()) {
                const QJsonObject o = v.toObject();
                const QString en = o.value(u"name").toString();
                byCode.insert(o.value(u"alpha_3").toString(), pl.value(en, en));
            }
        QList<QStringList> rows;
        for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
            rows << QStringList{it.key(), it.value()};
        if (!rows.isEmpty()) ok &= writeList(out, u"WALUTY_LIST"_qs, rows);
    }
    if (!dataDir.isEmpty()) {
        // Territorial units (TERC).
        const auto terc = readCsv(dataDir + u"/teryt/TERC_2020-01-01.csv"_qs);
        if (terc.size() > 1) {
            QHash<QString, QString> wojName, powName;
            QList<QStringList> woj, pow;
            struct G {
                QString woj, pow, kod, name, opis;
            };
            QList<G> units;
            // Names of parent units are looked up while reading, so a voivodeship row must come
            // before its counties and a county row before its communes. A parent not yet seen
            // would give an empty name.
            for (int i = 1; i < terc.size(); ++i) {
                const auto& r = terc[i];
                if (r.size() < 8) continue;
                const QString w = r[0], p = r[1], g = r[2], rodz = r[3], name = r[4], opis = r[5];
                // The level of a row follows from which code columns are filled: no county code
                // means a voivodeship, a county code without a commune code means a county, and
                // both mean a commune.
                if (p.isEmpty()) {
                    wojName.insert(w, name);
                    woj << QStringList{w, name, opis};
                } else if (g.isEmpty()) {
                    // County numbers repeat between voivodeships, so the key is both codes
                    // together, such as 14 and 65 giving 1465.
                    powName.insert(w + p, name);
                    pow << QStringList{wojName.value(w), w + p, name, opis};
                } else {
                    QString n = name;
                    // Kind 1 units in counties numbered 60 or higher get a city prefix. Codes 14,
                    // 65, 01 and kind 1 with the name Warszawa give code 1465011 and
                    // M.St.Warszawa; another such city, say Kraków in county 61, becomes M.Kraków.
                    if (rodz == u"1" && p.toInt() >= 60)
                        n = (name.toUpper() == u"WARSZAWA" ? u"M.St."_qs : u"M."_qs) + name;
                    units.append({wojName.value(w), powName.value(w + p), w + p + g + rodz, n, opis});
                }
            }
            ok &= writeDict(out, u"Wojewodztwa"_qs, u"KODWOJEWODZTWA;13;0,NAZWAWOJEWODZTWA;13;1,OPIS;13;0"_qs,
                            woj);
            ok &= writeDict(out, u"Powiaty"_qs,
                            u"NAZWAWOJEWODZTWA;13;1,KODPOWIATU;13;0,NAZWAPOWIATU;13;1,OPIS;13;0"_qs, pow);
            // Builds the rows for the chosen kinds, the kind being the last character of the full
            // code. The final column is T when another selected unit in the same county has the
            // same name, ignoring case, and F otherwise.
            auto communes = [&](const QSet<QChar>& kinds) {
                QList<G> sel;
                for (const auto& u : units)
                    if (kinds.contains(u.kod.back())) sel << u;
                // Counting needs its own pass before the rows are built, so that the first of two
                // namesakes is marked too. Only selected units count: a kind 3 commune sharing its
                // name with units of kinds 4 and 5 gets F in GminyMf but T in GminyGUS.
                QHash<QString, int> seen; // county + name
                for (const auto& u : sel)
                    seen[u.kod.left(4) + u'|' + u.name.toLower()]++;
                QList<QStringList> rows;
                for (const auto& u : sel)
                    rows << QStringList{
                        u.woj,  u.pow,
                        u.kod,  u.name,
                        u.opis, seen.value(u.kod.left(4) + u'|' + u.name.toLower()) > 1 ? u"T"_qs : u"F"_qs};
                return rows;
            };
            const QString gh =
                u"NAZWAWOJEWODZTWA;13;1,NAZWAPOWIATU;13;1,KODGMINY;13;0,NAZWAGMINY;13;1,OPIS;13;0,UPDATENAME;1;0"_qs;
            ok &= writeDict(out, u"GminyMf"_qs, gh, communes({u'1', u'2', u'3'}));
            ok &= writeDict(out, u"GminyGUS"_qs, gh, communes({u'1', u'2', u'3', u'4', u'5', u'8', u'9'}));
            sources << QStringList{
                u"GUS"_qs, u"TERC_2020-01-01.csv"_qs, u"2020-01-01"_qs,
                QString::number(QFileInfo(dataDir + u"/teryt/TERC_2020-01-01.csv"_qs).size())};
        }
        // Tax offices: codes and official names (addresses and accounts are not published with them).
        const auto us = readCsv(dataDir + u"/tax_offices/tax_offices.csv"_qs);
        if (us.size() > 1) {
            // The order matters: the rows below fill the first three columns by position, so new
            // columns belong after those.
            static const char* const cols[] = {"KODUS;13;0",
                                               "NAZWAZUB;13;1",
                                               "NAZWAMF;13;1",
                                               "NAZWANACZELNIK;13;1",
                                               "ULICA;13;0",
                                               "KODPOCZT;13;0",
                                               "MIASTO;13;0",
                                               "BANKNAZWA;13;1",
                                               "RACHDOCH;13;0",
                                               "RACHFINJB;13;0",
                                               "RACHPIT;13;0",
                                               "RACHPITSTD;13;0",
                                               "RACHCIT;13;0",
                                               "RACHVAT;13;0",
                                               "RACHVATUE;13;0",
                                               "RACHVIUVIND_MOSS;13;0",
                                               "RACHDOCH1;13;0",
                                               "RACHIND;13;0",
                                               "RACHKPPCCSDBANKNAZWA;13;1",
                                               "RACHKPPCCSD;13;0",
                                               "RACHMANDATY;13;0",
                                               "RACHMANJNG;13;0",
                                               "RACH_PCC;13;0",
                                               "RACH_PCCBANKNAZWA;13;1",
                                               "RACH_DA;13;0",
                                               "RACH_DABANKNAZWA;13;1",
                                               "RACH_C;13;0",
                                               "RACH_CBANKNAZWA;13;1",
                                               "RACH_O;13;0",
                                               "RACH_OBANKNAZWA;13;1",
                                               "RACH_VAT_MOSS;13;0"};
            QStringList header;
            for (const char* c : cols)
                header << QString::fromLatin1(c);
            QList<QStringList> rows;
            for (int i = 1; i < us.size(); ++i) {
                if (us[i].size() < 2) continue;
                // Creates one empty cell per column, so the columns with no source data are still
                // present in every row. The single official name serves both name columns.
                QStringList r(static_cast<qsizetype>(std::size(cols)));
                r[0] = us[i][0];
                r[1] = us[i][1];
                r[2] = us[i][1];
                rows << r;
            }
            ok &= writeDict(out, u"UrzedySkarbowe"_qs, header.join(u','), rows);
            // Takes us rather than rows, since writeKodyUS skips the header row itself. The two
            // schema files differ only in name and version attribute.
            ok &= writeKodyUS(out, u"KodyUrzedowSkarbowych_v3_0E_xsd"_qs, u"3.0E"_qs, us);
            ok &= writeKodyUS(out, u"KodyUrzedowSkarbowych_v4_0E_xsd"_qs, u"4.0E"_qs, us);
            sources << QStringList{
                u"MF"_qs, u"tax_offices.csv"_qs, u"2022-01-05"_qs,
                QString::number(QFileInfo(dataDir + u"/tax_offices/tax_offices.csv"_qs).size())};
        }
    }
    // Has to come after all sections that add to sources. It is written on every run, with just
    // the header when no source was found.
    ok &= writeDict(out, u"SourceParams"_qs,
                    u"SOURCEOWNER;13;0,SOURCENAME;13;0,SOURCEDATE;13;0,SOURCESIZE;13;0"_qs, sources);
    if (!ok) {
        std::fprintf(stderr, "gen-refdata: could not write the resources\n");
        return 1;
    }
    return 0;
}
