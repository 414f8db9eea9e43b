#pragma once
// The field maps of the year's forms as committed data tables, with their reader. A table file holds one or
// more maps; each map is its prefix, its rows in registration order and the name of the registration table
// its records go to. The reader knows nothing of the data-transfer view, so the resource generators use it
// too.
//
// File format (UTF-8, one entry per line, fields separated by "|", "#" starts a comment line):
//   map <routine name>                 starts a map
//   prefix <analytic prefix>           the prefix the rows leave out
//   table <table name> <order> [listed]
//                                      the map's records join that table, maps ordered by <order>; with
//                                      "listed" only its record lines give records (a table whose order
//                                      differs from the registration order)
//   efiling|Symbol|FormCode|SystemCode|SchemaVersion|Variant|Namespace|Element
//                                      the e-filing header of a form the map fills (several per map when
//                                      one map fills several forms); Element: the path of an annex inside
//                                      its return's declaration, empty for a return
//   box|Symbol|Label|Analytic|Parent|Binding[|0][|EFiling]
//                                      an item bound to a model box; Parent is the parent row's symbol for a
//                                      sub-box; Binding, when given, is the model path to use instead of the
//                                      analytic (for rows whose analytic does not name the model box; "^."
//                                      in front starts at the form that owns the model); a
//                                      trailing "0" gives the row's record field number 0 (a numeric box
//                                      printed over several positions); EFiling: the box's element path
//                                      in the declaration, optionally followed by ";" and its format and
//                                      ";R" when required (no path: the box is not filed)
//   copy|Symbol|Analytic|Parent|Source a second item on the model box of the row Source, registered under the
//                                      row Parent and marked as a duplicate of the Source item
//   alias|Alias|Symbol                 a further name of the item registered under Symbol
//   unbound|Symbol|Type|Analytic       an item holding its own value (Type: text)
//   record|nrPola|Symbol|UserSymbol|Analytic
//                                      an extra record of the map's table (a deviation from the rows)
//   caption|Symbol|Text                the caption of the box row Symbol above: what the box holds, as the
//                                      page prints it (a tick box: the sentence it affirms)
// The page layout (the page generator's; the reader only checks the lines):
//   section|Symbol|Title               the form's section (letter and title) starting at box Symbol
//   grid|Column|Column...              a table of the page: its column captions
//   cells|Row caption|Symbol|Symbol... a row of the last table: its caption and the box of each column
//                                      (empty: no box in that column)

#include <QString>
#include <QStringList>
#include <vector>

struct TFieldMapRow {
    enum TKind { rkBox, rkAlias, rkUnbound, rkRecord, rkCopy };
    TKind Kind = rkBox;
    QString Symbol;
    QString Label;    // rkBox: printed label; rkAlias: the alias; rkUnbound: data type word
    QString Analytic; // without the map's prefix
    QString Parent;   // rkBox: the parent row's symbol (sub-box), else empty; rkCopy: the row it goes under
    QString
        Binding;    // rkBox: model path when the analytic does not name the model box; rkCopy: the source row
    int nrPola = 0; // rkRecord only
    bool RecordNumberZero = false; // rkBox: its record carries field number 0
    QString EFiling;               // rkBox: element path[;format][;R] in the declaration, or empty
    QString Caption;               // rkBox: the caption the page prints, or empty (the model's then)
    int Line = 0;                  // line in its file, for messages
    // Made once when read, so every form the map fills reuses them: the prefix and the analytic, and for a
    // box the parts of its model path (the binding, else the analytic less its value kind; "^." left out).
    QString FullAnalytic;
    QStringList PathParts;
    bool PathInOwner = false;
};

// One row of a registration table (the facade's TNrPola_Analytic_Record, without its dependency).
struct TFieldMapRecord {
    int nrPola = 0;
    QString Symbol;
    QString UserSymbol;
    QString AnalyticID;
};

// The e-filing header of a form a map fills.
struct TFieldMapEFiling {
    QString Symbol, FormCode, SystemCode, SchemaVersion, Variant, Namespace, Element;
};

struct TFieldMap {
    QString Name;
    QString Prefix;
    QString Table; // empty: the map registers no table
    int TableOrder = 0;
    bool ListedRecords = false; // the table is the map's record lines alone
    std::vector<TFieldMapRow> Rows;
    std::vector<TFieldMapEFiling> EFiling;
};

// Parses one table file; false with a Polish message naming the line on the first bad line.
bool ReadFieldMapText(const QString& pText, std::vector<TFieldMap>& pMaps, QString& pError);

// True for a symbol of digits only (its field number in pNumber).
bool FieldMapNumericSymbol(const QString& pSymbol, int* pNumber = nullptr);

// The records a row gives by the table rule (none for rows bound to no model box).
bool FieldMapRecordOfRow(const TFieldMap& pMap, const TFieldMapRow& pRow, TFieldMapRecord& pRecord);

// Every map of the year, read once from the committed tables (thread-safe; read-only afterwards).
class TFieldMapCatalog {
public:
    static const TFieldMapCatalog& Year2022();
    // Reads the given texts (used by tests and generators); a bad text raises ERycoError.
    explicit TFieldMapCatalog(const QStringList& pTexts);

    const TFieldMap* Find(const QString& pMapName) const;
    // The records of a table: its maps' records in map order, each map's rows in order.
    const std::vector<TFieldMapRecord>* TableRecords(const QString& pTable) const;
    QStringList MapNames() const;

private:
    TFieldMapCatalog() = default;
    void AddText(const QString& pText);
    void BuildTables();

    std::vector<TFieldMap> FMaps;
    std::vector<std::pair<QString, std::vector<TFieldMapRecord>>> FTables;
};
