// The whole family of field maps against the figures of its register, and the registry text they build.

#include "base/comma_text.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "transfer/year/symbol_registry.h"
#include "transfer/year/year_wrappers.h"
#include "year_fixture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace map_registry_test {

struct TMapFigures {
    const char* Map;
    int TopLevel, Labelled, SubBoxes, Copies, Aliases, Unbound;
    int Records; // records of the table the map's items meet: 0 none
};

// Every map of the year in the order of the routines.
const TMapFigures cFigures[] = {
    {"FillDataTransferPIT36", 571, 13, 396, 0, 33, 0, 1495},
    {"FillDataTransferPIT36S", 151, 2, 41, 0, 9, 0, 1495},
    {"FillDataTransferPIT37", 184, 11, 152, 0, 33, 0, 1495},
    {"FillDataTransferPITB", 49, 23, 163, 42, 0, 0, 0},
    {"FillDataTransferPITD", 40, 5, 14, 0, 0, 0, 54},
    {"FillDataTransferPIT2K", 26, 5, 1, 0, 0, 0, 27},
    {"FillDataTransferPITO", 174, 113, 518, 0, 0, 0, 692},
    {"FillDataTransferORDZU", 16, 5, 0, 0, 0, 0, 16},
    {"FillDataTransferPITZ", 40, 1, 16, 0, 0, 0, 56},
    {"FillDataTransferPITZG", 40, 3, 148, 0, 0, 0, 188},
    {"FillDataTransferPITM", 48, 3, 0, 0, 0, 0, 48},
    {"FillDataTransferPIT36L", 198, 4, 49, 0, 9, 0, 424},
    {"FillDataTransferPIT36LS", 147, 2, 30, 0, 9, 0, 424},
    {"FillDataTransferPIT38", 81, 6, 21, 0, 16, 0, 0},
    {"FillDataTransferPIT39", 59, 4, 16, 0, 0, 0, 75},
    {"FillDataTransferPIT16A", 36, 2, 0, 0, 5, 0, 36},
    {"FillDataTransferPITCFC", 77, 6, 3, 0, 0, 0, 80},
    {"FillDataTransferZAP3", 65, 6, 1, 0, 0, 0, 66},
    {"FillDataTransferPIT28", 285, 11, 245, 0, 17, 0, 0},
    {"FillDataTransferPIT28S", 201, 4, 151, 0, 8, 0, 0},
    {"FillDataTransferPIT28B", 108, 83, 306, 0, 0, 0, 450},
    {"FillDataTransferSSER", 79, 4, 17, 0, 0, 0, 0},
    {"FillDataTransferSSERA", 165, 3, 3, 0, 0, 0, 168},
    {"FillDataTransferSSEA", 40, 3, 3, 0, 0, 0, 43},
    {"FillDataTransferUSPW", 16, 16, 2, 0, 0, 0, 19},
    {"FillDataTransferPIT11wer28", 98, 3, 128, 0, 0, 0, 471},
    {"FillDataTransferPIT11wer29", 109, 3, 136, 0, 0, 0, 471},
    {"FillDataTransferPITR", 57, 2, 0, 0, 0, 0, 57},
    {"FillDataTransferPIT40A11A", 35, 7, 5, 0, 0, 0, 40},
    {"FillDataTransferPIT8C", 23, 3, 11, 0, 0, 0, 34},
    {"FillDataTransferPITDS", 65, 59, 0, 0, 0, 0, 65},
    {"FillDataTransferPITBR", 97, 32, 0, 0, 0, 0, 97},
    {"FillDataTransferUPOA", 0, 0, 0, 0, 0, 17, 0},
    {"FillDataTransferPITOP", 17, 4, 1, 0, 0, 0, 18},
    {"FillDataTransferPITOPBIS", 0, 0, 0, 0, 0, 15, 0},
    {"FillDataTransferPITMIT", 30, 12, 0, 0, 0, 0, 30},
    {"FillDataTransferNIP7", 186, 47, 3, 0, 0, 0, 189},
    {"FillDataTransferNIP7AdrDzial", 66, 66, 0, 0, 0, 0, 0},
    {"FillDataTransferNIP7IdZagr", 131, 131, 0, 0, 0, 0, 0},
    {"FillDataTransferNIP7RachDzial", 85, 85, 0, 0, 0, 0, 0},
    {"FillDataTransferPITNZI", 38, 30, 0, 0, 0, 0, 0},
    {"FillDataTransferPITPM", 43, 37, 0, 0, 0, 0, 0},
    {"FillDataTransferPITIP", 45, 1, 4, 0, 0, 0, 0},
    {"FillDataTransferPITSE", 69, 49, 2, 0, 0, 0, 71},
    {"FillDataTransferPITWZ", 189, 171, 24, 0, 0, 0, 213},
    {"FillDataTransferDSF1", 33, 4, 13, 0, 0, 0, 0},
    {"FillDataTransferAPAP", 57, 36, 0, 0, 0, 0, 0},
    {"FillDataTransferAPAPZal", 38, 36, 0, 0, 0, 0, 0},
    {"FillDataTransferPITCFI", 121, 4, 2, 0, 0, 0, 123},
    {"FillDataTransferPITWZR", 129, 115, 0, 0, 0, 0, 129},
    {"FillDataTransferPITCSR", 26, 4, 4, 0, 0, 0, 30},
    {"FillDataTransferPITRB", 46, 4, 7, 0, 0, 0, 53},
    {"FillDataTransferPITDZ", 40, 20, 0, 0, 0, 0, 80},
    {"FillDataTransferPITDZZal", 40, 20, 0, 0, 0, 0, 80},
};

// The maps whose model another piece of work is still building; they join the count when their tables land.
const QStringList cPending = {QStringLiteral("FillDataTransferPIT36L"),
                              QStringLiteral("FillDataTransferPIT36LS")};

// Rows a table keeps as "#pending" (boxes its model does not hold yet), counted per map as registrations.
QHash<QString, int> PendingRows() {
    QHash<QString, int> pending;
    QDir dir(QStringLiteral(":/fieldmaps"));
    for (const QString& name : dir.entryList({QStringLiteral("*.fmap")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString map;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("map "))) map = line.mid(4).trimmed();
            if (line.startsWith(QStringLiteral("#pending box|"))) ++pending[map];
        }
    }
    return pending;
}

// The table a map's items meet: its own, or the one its dispatcher registers.
QString TableOf(const TFieldMap& pMap) {
    if (!pMap.Table.isEmpty()) return pMap.Table;
    if (pMap.Name == u"FillDataTransferPIT36" || pMap.Name == u"FillDataTransferPIT36S" ||
        pMap.Name == u"FillDataTransferPIT37")
        return QStringLiteral("PITSkala");
    return QString();
}

TEST(MapRegistry, EveryMapOfTheYearHasTheFiguresOfTheRegister) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    int registrations = 0, aliases = 0, pendingRegistrations = 0, pendingAliases = 0;
    QStringList missing;
    const QHash<QString, int> pending = PendingRows();
    for (const TMapFigures& f : cFigures) {
        SCOPED_TRACE(f.Map);
        const QString name = QLatin1String(f.Map);
        // The two maps written in code register items of their own only.
        if (f.Unbound) {
            TIntfPtr<IDataTransferForm> form =
                name == u"FillDataTransferUPOA"
                    ? TIntfPtr<IDataTransferForm>(
                          static_cast<IDataTransferForm*>(set->GetUPOA(0, true).Get()))
                    : TIntfPtr<IDataTransferForm>(
                          static_cast<IDataTransferForm*>(set->GetPITOPBIS(0, true).Get()));
            ASSERT_TRUE(form);
            EXPECT_EQ(form->ItemCount(), f.Unbound);
            registrations += f.Unbound;
            continue;
        }
        const TFieldMap* map = katalog.Find(name);
        if (!map) {
            missing << name;
            pendingRegistrations += f.TopLevel + f.SubBoxes + f.Copies;
            pendingAliases += f.Aliases;
            continue;
        }
        int top = 0, labelled = 0, sub = 0, copies = 0, alias = 0, unbound = 0;
        for (const TFieldMapRow& row : map->Rows) {
            switch (row.Kind) {
            case TFieldMapRow::rkBox:
                if (row.Parent.isEmpty()) {
                    ++top;
                    labelled += !row.Label.isEmpty();
                } else {
                    ++sub;
                }
                break;
            case TFieldMapRow::rkCopy:
                ++copies;
                break;
            case TFieldMapRow::rkAlias:
                ++alias;
                break;
            case TFieldMapRow::rkUnbound:
                ++unbound;
                break;
            case TFieldMapRow::rkRecord:
                break;
            }
        }
        // No map keeps pending rows.
        EXPECT_EQ(pending.value(name), 0);
        sub += pending.value(name);
        EXPECT_EQ(top, f.TopLevel);
        EXPECT_EQ(labelled, f.Labelled);
        EXPECT_EQ(sub, f.SubBoxes);
        EXPECT_EQ(copies, f.Copies);
        EXPECT_EQ(alias, f.Aliases);
        EXPECT_EQ(unbound, f.Unbound);
        const QString table = TableOf(*map);
        EXPECT_EQ(table.isEmpty(), f.Records == 0);
        if (!table.isEmpty()) {
            ASSERT_NE(katalog.TableRecords(table), nullptr);
            EXPECT_EQ(static_cast<int>(katalog.TableRecords(table)->size()), f.Records);
        }
        registrations += top + sub + copies + unbound;
        aliases += alias;
    }
    // Nothing but the maps still being built is missing, and no table holds a map outside the register.
    EXPECT_EQ(missing, cPending.mid(0, missing.size()));
    for (const QString& name : missing)
        EXPECT_TRUE(cPending.contains(name)) << name.toStdString();
    QSet<QString> known;
    for (const TMapFigures& f : cFigures)
        known.insert(QLatin1String(f.Map));
    for (const QString& name : katalog.MapNames())
        EXPECT_TRUE(known.contains(name)) << name.toStdString();
    // The register's totals: 7,519 registrations and 139 aliases over the 54 maps.
    EXPECT_EQ(registrations + pendingRegistrations, 7519);
    EXPECT_EQ(aliases + pendingAliases, 139);
    if (missing.isEmpty()) {
        EXPECT_EQ(registrations, 7519);
        EXPECT_EQ(aliases, 139);
    }
}

namespace map_registry_test {

// The fields of one record line (commas inside double quotes belong to the field) and its analytic.
QStringList RecordFields(const QString& pLine, QString& pAnalytic) {
    const qsizetype eq = pLine.indexOf(u'=');
    pAnalytic = pLine.mid(eq + 1);
    return DelimitedTextSplit(pLine.left(eq), u',', u'"', true);
}

TEST(MapRegistry, TheRegistryTextHasTheShapeAndCountsOfTheYear) {
    ResetSymbolRegistry();
    const QString text = LoadSymbolsListText(2022);
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    const qsizetype hash = lines.indexOf(QStringLiteral("#"));
    ASSERT_GE(hash, 0);
    EXPECT_EQ(hash, 2); // the two section counts of PIT/O
    QHash<int, int> byFields;
    QSet<QString> analytics;
    QHash<QString, int> keyed;
    for (qsizetype i = hash + 1; i < lines.size(); ++i) {
        QString analytic;
        const QStringList fields = RecordFields(lines[i], analytic);
        ++byFields[int(fields.size())];
        EXPECT_FALSE(analytics.contains(analytic.toUpper())) << analytic.toStdString();
        analytics.insert(analytic.toUpper());
        if (fields.size() == 6) ++keyed[fields[3].toUpper()];
        if (fields.size() == 4) ++keyed[fields[2].toUpper()];
    }
    int twice = 0;
    for (int n : keyed)
        twice += n == 2;
    // Records of two fields are the PIT/DZ forms' (their kind has neither code nor family word); a main form
    // and its annex variant share a code (APA-P), so 38 keyed names occur twice; each PIT-11 has its own.
    EXPECT_EQ(byFields.value(2), 86);
    EXPECT_EQ(byFields.size(), 3);
    EXPECT_EQ(byFields.value(2) + byFields.value(4) + byFields.value(6), lines.size() - hash - 1);
    EXPECT_EQ(twice, 38);
    for (int n : keyed)
        EXPECT_LE(n, 2);
    // Every map of the year has landed (their figures are checked map by map above).
    for (const QString& name : cPending)
        EXPECT_TRUE(TFieldMapCatalog::Year2022().Find(name)) << name.toStdString();
    ResetSymbolRegistry();
}

} // namespace map_registry_test

// A caption line gives the box above it the caption its page prints; one naming a box the map does not have,
// or giving no text, is refused with the line's number. The page's layout lines are taken and left to the
// page generator.
TEST(MapRegistry, ACaptionLineCaptionsItsBoxAndABadOneNamesItsLine) {
    const QString head = QStringLiteral("map M\nprefix P.\nbox|1||A.Kwota||\n");
    std::vector<TFieldMap> maps;
    QString error;
    ASSERT_TRUE(ReadFieldMapText(head + QStringLiteral("caption|1|Przychód  z kraju\nsection|1|A. Dane\n"
                                                       "grid|Przychód|Koszty\ncells|Razem|1|\n"),
                                 maps, error))
        << error.toStdString();
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_EQ(maps[0].Rows.size(), 1u);
    EXPECT_EQ(maps[0].Rows[0].Caption, QStringLiteral("Przychód z kraju"));
    for (const char* bad : {"caption|2|Przychód\n", "caption|1|\n", "caption|1\n", "section|1|\n"}) {
        maps.clear();
        EXPECT_FALSE(ReadFieldMapText(head + QString::fromUtf8(bad), maps, error)) << bad;
        EXPECT_TRUE(error.contains(QStringLiteral("wiersz 4"))) << error.toStdString();
    }
}

} // namespace map_registry_test
