/*
 * Reads the text of field map files into maps of rows and turns those rows into the records of the
 * registration tables. ReadFieldMapText appends the maps of one text to a list and, once the whole
 * text is read, fills in the derived parts of their rows. The catalog gathers the maps of all its
 * texts first and then calls BuildTables once, because maps from different texts can share a
 * table. After that the public methods just search the finished lists.
 */
#include "calc/y2022/fieldmaps/field_map_table.h"

#include "base/exception.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <mutex>

namespace field_map_table_cpp {
// The message goes in after the line number, so a percent mark in it is not taken for a
// placeholder.
QString LineError(int pLine, const QString& pText) {
    return QStringLiteral("Błąd w tabeli pól, wiersz %1: %2").arg(pLine).arg(pText);
}
} // namespace field_map_table_cpp

// Nine digits is the limit because 999999999 still fits an int while ten digits may not. Only the
// characters 0 to 9 count, so "10a" and an empty symbol fail, and "007" gives 7. On false pNumber
// is left untouched.
bool FieldMapNumericSymbol(const QString& pSymbol, int* pNumber) {
    if (pSymbol.isEmpty() || pSymbol.size() > 9) return false;
    for (QChar c : pSymbol)
        if (c < u'0' || c > u'9') return false;
    if (pNumber) *pNumber = pSymbol.toInt();
    return true;
}

// Stops at the first bad line. The maps read up to then stay in pMaps, the last one perhaps
// incomplete and without its derived parts, so after false the caller must not use what was added.
bool ReadFieldMapText(const QString& pText, std::vector<TFieldMap>& pMaps, QString& pError) {
    using namespace field_map_table_cpp;
    // Marks where this call's maps begin, so the final pass leaves maps from earlier texts alone.
    const size_t first = pMaps.size();
    const QStringList lines = pText.split(u'\n');
    TFieldMap* current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString text = lines[i];
        // Files with Windows line ends leave a carriage return after the split; it would otherwise
        // become part of the last field.
        if (text.endsWith(u'\r')) text.chop(1);
        // The trimmed copy serves this test alone. The line itself keeps its leading blanks, so an
        // indented "map x" is not recognised as a header and ends in an error.
        if (text.trimmed().isEmpty() || text.trimmed().startsWith(u'#')) continue;
        if (text.startsWith(QStringLiteral("map "))) {
            pMaps.push_back(TFieldMap());
            // Adding a map can move the whole vector, so the pointer is taken anew after each
            // push_back.
            current = &pMaps.back();
            current->Name = text.mid(4).trimmed();
            if (current->Name.isEmpty()) {
                pError = LineError(line, QStringLiteral("brak nazwy mapy"));
                return false;
            }
            continue;
        }
        if (!current) {
            pError = LineError(line, QStringLiteral("wpis przed nagłówkiem mapy"));
            return false;
        }
        if (text.startsWith(QStringLiteral("prefix "))) {
            current->Prefix = text.mid(7).trimmed();
            continue;
        }
        if (text.startsWith(QStringLiteral("table "))) {
            const QStringList parts = text.mid(6).split(u' ', Qt::SkipEmptyParts);
            // The number is converted only when the count of parts is right, which keeps parts[1]
            // from being read on a short line; toInt then sets ok again. "table T 2 listed" gives
            // table T, order 2 and ListedRecords true.
            bool ok = parts.size() == 2 || (parts.size() == 3 && parts[2] == QStringLiteral("listed"));
            const int order = ok ? parts[1].toInt(&ok) : 0;
            if (!ok) {
                pError = LineError(line, QStringLiteral("oczekiwano: table <nazwa> <kolejność> [listed]"));
                return false;
            }
            current->Table = parts[0];
            current->TableOrder = order;
            current->ListedRecords = parts.size() == 3;
            continue;
        }
        const QStringList f = text.split(u'|');
        if (f[0] == QStringLiteral("efiling")) {
            // Only the symbol and the form code must be filled. The other fields may be empty, but
            // their separators must be there, as in "efiling|A|B|||||", which splits into eight
            // fields.
            if (f.size() != 8 || f[1].isEmpty() || f[2].isEmpty()) {
                pError = LineError(line, QStringLiteral("oczekiwano: efiling|symbol|kod|kod systemowy|wersja|"
                                                        "wariant|przestrzeń nazw|element"));
                return false;
            }
            current->EFiling.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
            continue;
        }
        if (f[0] == QStringLiteral("caption")) {
            if (f.size() != 3 || f[2].trimmed().isEmpty()) {
                pError = LineError(line, QStringLiteral("oczekiwano: caption|symbol|podpis"));
                return false;
            }
            // Looks only at box rows already read in the current map, so a caption must come after
            // its box. If two boxes share a symbol, the first gets the caption.
            const auto row =
                std::find_if(current->Rows.begin(), current->Rows.end(), [&](const TFieldMapRow& r) {
                    return r.Kind == TFieldMapRow::rkBox && r.Symbol == f[1];
                });
            if (row == current->Rows.end()) {
                pError = LineError(line, QStringLiteral("podpis pola %1, którego mapa nie ma").arg(f[1]));
                return false;
            }
            row->Caption = f[2].simplified();
            continue;
        }
        // The page layout, read by the page generator.
        if ((f[0] == QStringLiteral("grid") && f.size() >= 2) ||
            (f[0] == QStringLiteral("cells") && f.size() >= 3) ||
            (f[0] == QStringLiteral("section") && f.size() == 3 && !f[2].trimmed().isEmpty()))
            continue;
        TFieldMapRow row;
        row.Line = line;
        // The number of fields decides the form of the entry: six is a plain box, seven must end
        // in "0", and eight carries an e-filing text with the "0" optional before it. So
        // "box|10|L|A||||x" has an empty seventh field, keeps its record number and gets EFiling
        // "x".
        if (f[0] == QStringLiteral("box") &&
            (f.size() == 6 || (f.size() == 7 && f[6] == QStringLiteral("0")) ||
             (f.size() == 8 && (f[6].isEmpty() || f[6] == QStringLiteral("0")) && !f[7].isEmpty()))) {
            row.Kind = TFieldMapRow::rkBox;
            row.Symbol = f[1];
            row.Label = f[2];
            row.Analytic = f[3];
            row.Parent = f[4];
            row.Binding = f[5];
            row.RecordNumberZero = f.size() >= 7 && f[6] == QStringLiteral("0");
            if (f.size() == 8) row.EFiling = f[7];
        } else if (f[0] == QStringLiteral("copy") && f.size() == 5) {
            row.Kind = TFieldMapRow::rkCopy;
            row.Symbol = f[1];
            row.Analytic = f[2];
            row.Parent = f[3];
            row.Binding = f[4];
            if (row.Parent.isEmpty() || row.Binding.isEmpty()) {
                pError = LineError(line, QStringLiteral("kopia bez pola nadrzędnego lub źródłowego"));
                return false;
            }
        } else if (f[0] == QStringLiteral("alias") && f.size() == 3) {
            row.Kind = TFieldMapRow::rkAlias;
            row.Label = f[1];
            row.Symbol = f[2];
        } else if (f[0] == QStringLiteral("unbound") && f.size() == 4) {
            row.Kind = TFieldMapRow::rkUnbound;
            row.Symbol = f[1];
            row.Label = f[2];
            row.Analytic = f[3];
            // For an unbound row Label holds the data type word, and "text" is the one accepted.
            if (row.Label != QStringLiteral("text")) {
                pError = LineError(line, QStringLiteral("nieznany typ danych \"%1\"").arg(row.Label));
                return false;
            }
        } else if (f[0] == QStringLiteral("record") && f.size() == 5) {
            row.Kind = TFieldMapRow::rkRecord;
            bool ok = false;
            row.nrPola = f[1].toInt(&ok);
            if (!ok || row.nrPola < 0 || row.nrPola > 65535) {
                pError = LineError(line, QStringLiteral("nieprawidłowy numer pola"));
                return false;
            }
            row.Symbol = f[2];
            row.Label = f[3];
            row.Analytic = f[4];
        } else {
            pError = LineError(line, QStringLiteral("nieznany wpis lub zła liczba pól"));
            return false;
        }
        // An alias has no analytic of its own, and a record line may leave its symbol empty; the
        // other kinds need both.
        if (row.Kind != TFieldMapRow::rkAlias && row.Analytic.isEmpty()) {
            pError = LineError(line, QStringLiteral("brak analityki"));
            return false;
        }
        if (row.Kind != TFieldMapRow::rkRecord && row.Symbol.isEmpty()) {
            pError = LineError(line, QStringLiteral("brak symbolu"));
            return false;
        }
        current->Rows.push_back(row);
    }
    // Runs after the last line so that a "prefix" line takes effect wherever it stands in its map,
    // even below the rows.
    for (size_t m = first; m < pMaps.size(); ++m)
        for (TFieldMapRow& row : pMaps[m].Rows) {
            row.FullAnalytic = pMaps[m].Prefix + row.Analytic;
            if (row.Kind != TFieldMapRow::rkBox) continue;
            QString path = row.Binding;
            // Without a binding the path is the analytic up to its last dot: "A.B.W" gives the
            // parts A and B, and an analytic with no dot gives no parts. A binding "^.A.B" gives
            // the same parts with PathInOwner set.
            if (path.isEmpty()) {
                const qsizetype dot = row.Analytic.lastIndexOf(u'.');
                path = dot < 0 ? QString() : row.Analytic.left(dot);
            }
            row.PathInOwner = path.startsWith(QStringLiteral("^."));
            row.PathParts = (row.PathInOwner ? path.mid(2) : path).split(u'.', Qt::SkipEmptyParts);
        }
    return true;
}

// The record is cleared first, so a false result leaves it blank rather than holding an earlier
// row's values.
bool FieldMapRecordOfRow(const TFieldMap& pMap, const TFieldMapRow& pRow, TFieldMapRecord& pRecord) {
    pRecord = TFieldMapRecord();
    if (pRow.Kind == TFieldMapRow::rkRecord) {
        pRecord.nrPola = pRow.nrPola;
        pRecord.Symbol = pRow.Symbol;
        pRecord.UserSymbol = pRow.Label;
        pRecord.AnalyticID = pMap.Prefix + pRow.Analytic;
        return true;
    }
    if (pRow.Kind != TFieldMapRow::rkBox) return false;
    int number = 0;
    // Symbol "10" gives field number 10, or 0 when the row asks for it, with the label as
    // UserSymbol. A non-numeric symbol of a top-level box goes to Symbol, with the label beside
    // it. A non-numeric sub-box puts its symbol in UserSymbol, and its label is not recorded.
    if (FieldMapNumericSymbol(pRow.Symbol, &number)) {
        pRecord.nrPola = pRow.RecordNumberZero ? 0 : number;
        pRecord.UserSymbol = pRow.Label;
    } else if (pRow.Parent.isEmpty()) {
        pRecord.Symbol = pRow.Symbol;
        pRecord.UserSymbol = pRow.Label;
    } else {
        pRecord.UserSymbol = pRow.Symbol;
    }
    pRecord.AnalyticID = pMap.Prefix + pRow.Analytic;
    return true;
}

TFieldMapCatalog::TFieldMapCatalog(const QStringList& pTexts) {
    for (const QString& text : pTexts)
        AddText(text);
    BuildTables();
}

void TFieldMapCatalog::AddText(const QString& pText) {
    QString error;
    if (!ReadFieldMapText(pText, FMaps, error)) throw ERycoError(error);
}

// Appends to FTables without clearing it, so it must run once, after the last AddText. The
// pointers it collects point into FMaps, which must not grow meanwhile.
void TFieldMapCatalog::BuildTables() {
    std::vector<const TFieldMap*> withTable;
    for (const TFieldMap& map : FMaps)
        if (!map.Table.isEmpty()) withTable.push_back(&map);
    // Sorting by table name brings the maps of one table together, which is why comparing with the
    // last entry of FTables is enough below. The stable sort keeps maps with equal name and order
    // in the order they were read.
    std::stable_sort(withTable.begin(), withTable.end(), [](const TFieldMap* a, const TFieldMap* b) {
        return a->Table != b->Table ? a->Table < b->Table : a->TableOrder < b->TableOrder;
    });
    for (const TFieldMap* map : withTable) {
        if (FTables.empty() || FTables.back().first != map->Table)
            FTables.emplace_back(map->Table, std::vector<TFieldMapRecord>());
        for (const TFieldMapRow& row : map->Rows) {
            TFieldMapRecord record;
            if (map->ListedRecords && row.Kind != TFieldMapRow::rkRecord) continue;
            if (FieldMapRecordOfRow(*map, row, record)) FTables.back().second.push_back(record);
        }
    }
}

const TFieldMapCatalog& TFieldMapCatalog::Year2022() {
    static std::once_flag once;
    static TFieldMapCatalog* catalog = nullptr;
    // If reading throws, call_once does not count the call as done and the next caller tries
    // again. The shared pointer is set last, so it never shows a half-built catalog.
    std::call_once(once, [] {
        auto* c = new TFieldMapCatalog();
        QDir dir(QStringLiteral(":/fieldmaps"));
        // Sorting by file name fixes the reading order, which decides between maps of equal table
        // order and between maps of the same name.
        const QStringList names = dir.entryList({QStringLiteral("*.fmap")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                throw ERycoError(QStringLiteral("Nie odnaleziono zasobów: ") + name);
            c->AddText(QString::fromUtf8(file.readAll()));
        }
        c->BuildTables();
        catalog = c;
    });
    return *catalog;
}

// The first map read wins when names repeat; an unknown name gives null, which the caller must
// test.
const TFieldMap* TFieldMapCatalog::Find(const QString& pMapName) const {
    for (const TFieldMap& map : FMaps)
        if (map.Name == pMapName) return &map;
    return nullptr;
}

// Null means that no map names the table; a table whose maps give no records is found and returned
// empty.
const std::vector<TFieldMapRecord>* TFieldMapCatalog::TableRecords(const QString& pTable) const {
    for (const auto& table : FTables)
        if (table.first == pTable) return &table.second;
    return nullptr;
}

QStringList TFieldMapCatalog::MapNames() const {
    QStringList names;
    for (const TFieldMap& map : FMaps)
        names << map.Name;
    return names;
}
