// Builds the field-order blocks of the screen rules and the e-filing definitions at build time:
//   gen-fieldorder <out dir> <block table> <field map table>...
//   gen-fieldorder --digx <out dir> <field map table>...
// Each block becomes a file "FO" + identifier without dashes (upper case) holding, in code page 1250,
// one analytic path in braces per line, CR LF. The boxes come from the field maps, in registration
// order. The block table:
//   # comment
//   map <map name>              the field map the following blocks draw on
//   block <GUID>                a block with a published identifier (dashes allowed)
//   block id <text>             an identifier used as it stands (a GUID followed by a form symbol)
//   block name <symbol>/<name>  our own identifier: name-based UUID (version 5) in the project namespace
//   range <first> <last>        the boxes of the map from first to last, inclusive
//   under <path prefix>         every box of the map whose path begins with the prefix
//   box <path>                  one box
//   skip <path>                 leaves a box out of what the block's other lines gave
//   omit <text>                 leaves out every box so far whose path contains the text
// Paths are whole analytic paths, compared without regard to case. The build stops on an unknown path,
// an empty block or an identifier given twice with different contents.
//
// With --digx, every return a map's "efiling" line names becomes "<symbol>_DIGX": its header, a row per
// box with an e-filing path (box symbol = element path; format; R when required) and, as annexes, the
// parts of every annex the maps name. The format is the box's own when its path gives one, else the one
// of its value kind. The text is UTF-8 with a byte-order mark, stored as "zipdeflate:" + a zlib stream.
#include "gen_common.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gen_fieldorder {

// The project's namespace of its own block identifiers (the rule classes use the same).
const QUuid cNamespace = QUuid::fromString(u"{6D1F4C2A-9B3E-5A70-8C41-2E7B9D0A5F13}");

struct TEFilingRow {
    QString Symbol, EFiling, Kind; // Kind: the analytic's value kind
};

struct TMap {
    QStringList Paths;          // registration order
    QHash<QString, int> Index;  // upper-cased path -> position
    QList<QStringList> EFiling; // the "efiling" lines, split
    QList<TEFilingRow> EFilingRows;
};

[[noreturn]] void Fail(const QString& Text) {
    std::fprintf(stderr, "gen-fieldorder: %s\n", Text.toUtf8().constData());
    std::exit(1);
}

QString ReadText(const QString& Path) {
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("nie można odczytać pliku %1").arg(Path));
    return QString::fromUtf8(f.readAll());
}

void AddPath(TMap& m, const QString& Path) {
    const QString key = Path.toUpper();
    if (m.Index.contains(key)) return;
    m.Index.insert(key, int(m.Paths.size()));
    m.Paths << Path;
}

// The analytics of every map of a field-map table, in the order its rows register them.
void ReadFieldMaps(const QString& Path, QHash<QString, TMap>& Maps) {
    const QStringList lines = ReadText(Path).split(u'\n');
    TMap* map = nullptr;
    QString prefix;
    bool listed = false;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(QLatin1String("map "))) {
            map = &Maps[line.mid(4).trimmed()];
            prefix.clear();
            listed = false;
            continue;
        }
        if (!map) continue;
        if (line.startsWith(QLatin1String("prefix "))) {
            prefix = line.mid(7).trimmed();
            continue;
        }
        if (line.startsWith(QLatin1String("table "))) {
            listed = line.split(u' ', Qt::SkipEmptyParts).contains(QLatin1String("listed"));
            continue;
        }
        const QStringList f = line.split(u'|');
        const QString kind = f.value(0);
        if (kind == QLatin1String("efiling")) {
            if (f.size() != 8) Fail(QStringLiteral("błędny wiersz efiling w %1: %2").arg(Path, line));
            map->EFiling << f;
            continue;
        }
        if (kind == QLatin1String("box") && f.size() == 8)
            map->EFilingRows.append({f[1], f[7], f[3].section(u'.', -1)});
        if (listed) {
            if (kind == QLatin1String("record")) AddPath(*map, prefix + f.value(4));
            continue;
        }
        if (kind == QLatin1String("box") && f.size() > 3)
            AddPath(*map, prefix + f.value(3));
        else if (kind == QLatin1String("copy") && f.size() > 2)
            AddPath(*map, prefix + f.value(2));
        else if (kind == QLatin1String("unbound") && f.size() > 3)
            AddPath(*map, prefix + f.value(3));
        else if (kind == QLatin1String("record") && f.size() > 4)
            AddPath(*map, prefix + f.value(4));
    }
}

QByteArray ToCp1250(const QString& Text) {
    QByteArray out;
    if (!gen_common::ToCp1250(Text, out))
        Fail(QStringLiteral("znak spoza strony kodowej 1250 w \"%1\"").arg(Text));
    return out;
}

QString ResourceName(const QString& Id) {
    QString s = Id;
    s.remove(u'-');
    return QStringLiteral("FO") + s.toUpper();
}

// The format of a box whose e-filing path names none, by its value kind.
QString KindFormat(const QString& Kind) {
    if (Kind == QLatin1String("Kwota")) return QStringLiteral("gr");
    if (Kind == QLatin1String("Data")) return QStringLiteral("data");
    if (Kind == QLatin1String("Liczba") || Kind == QLatin1String("Rok") ||
        Kind == QLatin1String("Wyliczeniowy"))
        return QStringLiteral("liczba");
    if (Kind == QLatin1String("Procent")) return QStringLiteral("tekst:10");
    return QStringLiteral("tekst:240");
}

QStringList HeaderLines(const QStringList& E) {
    return {QStringLiteral("KodFormularza=") + E[2], QStringLiteral("KodSystemowy=") + E[3],
            QStringLiteral("WersjaSchemy=") + E[4], QStringLiteral("Wariant=") + E[5],
            QStringLiteral("Namespace=") + E[6]};
}

QStringList RowLines(const TMap& M) {
    QStringList out;
    QSet<QString> seen;
    for (const TEFilingRow& r : M.EFilingRows) {
        if (seen.contains(r.Symbol.toUpper())) continue;
        seen.insert(r.Symbol.toUpper());
        QStringList f = r.EFiling.split(u';');
        if (f.size() < 2 || f[1].isEmpty()) {
            const bool required = f.size() > 1 && f.last() == QLatin1String("R");
            f = {f[0], KindFormat(r.Kind)};
            if (required) f << QStringLiteral("R");
        }
        out << r.Symbol + u'=' + f.join(u';');
    }
    return out;
}

int WriteDigx(const QString& OutDir, const QHash<QString, TMap>& Maps) {
    QStringList names = Maps.keys();
    names.sort();
    QStringList annexes;
    for (const QString& n : names)
        for (const QStringList& e : Maps[n].EFiling) {
            if (e[7].isEmpty()) continue;
            annexes << QStringLiteral("[Zalacznik:") + e[1] + u']' << QStringLiteral("Element=") + e[7]
                    << HeaderLines(e) << QStringLiteral("[Pozycje:") + e[1] + u']' << RowLines(Maps[n]);
        }
    if (!QDir().mkpath(OutDir)) Fail(QStringLiteral("nie można utworzyć folderu %1").arg(OutDir));
    for (const QString& n : names)
        for (const QStringList& e : Maps[n].EFiling) {
            if (!e[7].isEmpty()) continue;
            const QStringList rows = RowLines(Maps[n]);
            if (rows.isEmpty()) Fail(QStringLiteral("mapa %1 nie ma pól do wysyłki").arg(n));
            const QStringList lines = QStringList{QStringLiteral("[DIGX]")} + HeaderLines(e) +
                                      QStringList{QStringLiteral("[Pozycje]")} + rows + annexes;
            const QByteArray text = "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
            const QByteArray data = "zipdeflate:" + qCompress(text, 9).mid(4);
            const QString name = e[1].toUpper() + QStringLiteral("_DIGX");
            QSaveFile f(OutDir + u'/' + name);
            if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
                Fail(QStringLiteral("nie można zapisać %1").arg(name));
        }
    return 0;
}

} // namespace gen_fieldorder

int main(int argc, char** argv) {
    using namespace gen_fieldorder;
    if (argc >= 3 && std::string(argv[1]) == "--digx") {
        QHash<QString, TMap> maps;
        for (int i = 3; i < argc; ++i)
            ReadFieldMaps(QString::fromLocal8Bit(argv[i]), maps);
        return WriteDigx(QString::fromLocal8Bit(argv[2]), maps);
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: gen-fieldorder <out dir> <block table> <field map table>...\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QHash<QString, TMap> maps;
    for (int i = 3; i < argc; ++i)
        ReadFieldMaps(QString::fromLocal8Bit(argv[i]), maps);

    QHash<QString, QStringList> blocks; // resource name -> paths
    QStringList order;
    const TMap* map = nullptr;
    QString mapName, current;
    QStringList paths;
    int blockLine = 0;
    const auto finish = [&]() {
        if (current.isEmpty()) return;
        if (paths.isEmpty())
            Fail(QStringLiteral("blok %1 (wiersz %2) jest pusty").arg(current).arg(blockLine));
        QSet<QString> seen;
        for (const QString& p : paths) {
            if (seen.contains(p.toUpper()))
                Fail(QStringLiteral("blok %1 (wiersz %2) podaje pole %3 dwa razy")
                         .arg(current)
                         .arg(blockLine)
                         .arg(p));
            seen.insert(p.toUpper());
        }
        if (blocks.contains(current)) {
            if (blocks.value(current) != paths)
                Fail(QStringLiteral("blok %1 podany dwa razy z inną zawartością (wiersz %2)")
                         .arg(current)
                         .arg(blockLine));
        } else {
            blocks.insert(current, paths);
            order << current;
        }
        current.clear();
        paths.clear();
    };
    const auto find = [&](const QString& path, int line) -> int {
        if (!map) Fail(QStringLiteral("wiersz %1: brak mapy pól przed blokiem").arg(line));
        const auto it = map->Index.constFind(path.toUpper());
        if (it == map->Index.cend())
            Fail(QStringLiteral("wiersz %1: pole %2 nie występuje w mapie %3").arg(line).arg(path, mapName));
        return *it;
    };

    const QStringList lines = ReadText(QString::fromLocal8Bit(argv[2])).split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype sp = line.indexOf(u' ');
        const QString word = sp < 0 ? line : line.left(sp);
        const QString rest = sp < 0 ? QString() : line.mid(sp + 1).trimmed();
        if (word == QLatin1String("map")) {
            finish();
            if (!maps.contains(rest))
                Fail(QStringLiteral("wiersz %1: nieznana mapa pól %2").arg(lineNo).arg(rest));
            map = &maps[rest];
            mapName = rest;
        } else if (word == QLatin1String("block")) {
            finish();
            blockLine = lineNo;
            if (rest.startsWith(QLatin1String("name "))) {
                current = ResourceName(
                    QUuid::createUuidV5(cNamespace, rest.mid(5).trimmed()).toString(QUuid::WithoutBraces));
            } else if (rest.startsWith(QLatin1String("id "))) {
                current = ResourceName(rest.mid(3).trimmed());
            } else {
                if (QUuid::fromString(rest).isNull())
                    Fail(QStringLiteral("wiersz %1: błędny identyfikator %2").arg(lineNo).arg(rest));
                current = ResourceName(rest);
            }
        } else if (word == QLatin1String("range")) {
            const QStringList two = rest.split(u' ', Qt::SkipEmptyParts);
            if (two.size() != 2 || current.isEmpty())
                Fail(QStringLiteral("wiersz %1: błędny zakres").arg(lineNo));
            const int a = find(two[0], lineNo), b = find(two[1], lineNo);
            if (b < a) Fail(QStringLiteral("wiersz %1: koniec zakresu przed jego początkiem").arg(lineNo));
            for (int i = a; i <= b; ++i)
                paths << map->Paths[i];
        } else if (word == QLatin1String("under")) {
            if (!map || current.isEmpty()) Fail(QStringLiteral("wiersz %1: brak bloku").arg(lineNo));
            const QString prefix = rest.toUpper();
            const qsizetype before = paths.size();
            for (const QString& p : map->Paths)
                if (p.toUpper().startsWith(prefix)) paths << p;
            if (paths.size() == before)
                Fail(QStringLiteral("wiersz %1: żadne pole nie zaczyna się od %2").arg(lineNo).arg(rest));
        } else if (word == QLatin1String("box")) {
            if (current.isEmpty()) Fail(QStringLiteral("wiersz %1: brak bloku").arg(lineNo));
            paths << map->Paths[find(rest, lineNo)];
        } else if (word == QLatin1String("skip")) {
            find(rest, lineNo);
            const qsizetype before = paths.size();
            paths.removeIf([&](const QString& p) { return p.compare(rest, Qt::CaseInsensitive) == 0; });
            if (paths.size() == before)
                Fail(QStringLiteral("wiersz %1: pola %2 nie ma w bloku").arg(lineNo).arg(rest));
        } else if (word == QLatin1String("omit")) {
            const qsizetype before = paths.size();
            paths.removeIf([&](const QString& p) { return p.contains(rest, Qt::CaseInsensitive); });
            if (paths.size() == before)
                Fail(QStringLiteral("wiersz %1: żadne pole bloku nie zawiera %2").arg(lineNo).arg(rest));
        } else {
            Fail(QStringLiteral("wiersz %1: nieznane polecenie %2").arg(lineNo).arg(word));
        }
    }
    finish();

    if (!QDir().mkpath(outDir)) Fail(QStringLiteral("nie można utworzyć folderu %1").arg(outDir));
    for (const QString& name : order) {
        QByteArray data;
        for (const QString& p : blocks.value(name))
            data += ToCp1250(u'{' + p + u'}') + "\r\n";
        QSaveFile f(outDir + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
            Fail(QStringLiteral("nie można zapisać %1").arg(name));
    }
    return 0;
}
