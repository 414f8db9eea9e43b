/*
 * Checks the annex field maps of the catalogue against the expected counts in cMaps. The first
 * test counts each map's rows by kind, adds the rows still marked pending in the map's resource
 * file, and compares the sums, the table size and the item count of a form made through TAnnexSet.
 * The second looks up each box and copy row on such a form by its analytic, and compares the
 * item's data type with the last part of that analytic. Both tests walk cMaps, so a map missing
 * there is checked by neither.
 */
#include "calc/framework/form_bases.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "test_map_annexes_fixture.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"

#include <QFile>
#include <QSet>
#include <functional>

namespace map_annexes_test {

using namespace map_annexes_fixture;

// Counts as the box lists give them: items, top-level, labelled top-level, sub-boxes, copies.
struct TCounts {
    // An item goes into exactly one of Top, Sub and Copies, so Items is their sum, and Labelled is
    // a part of Top. For PITB that is 49 + 163 + 42 = 254. cMaps fills the fields by position, so
    // their order matters.
    int Items = 0, Top = 0, Labelled = 0, Sub = 0, Copies = 0;
};

// The copy test comes first, so a copy that has a parent counts as a copy and not as a sub-box. A
// label counts for top-level boxes only.
void Add(TCounts& c, bool pSub, bool pLabelled, bool pCopy) {
    ++c.Items;
    if (pCopy)
        ++c.Copies;
    else if (pSub)
        ++c.Sub;
    else {
        ++c.Top;
        if (pLabelled) ++c.Labelled;
    }
}

// The rows a table keeps as "#pending": boxes the model does not hold yet.
TCounts Pending(const QString& pFile) {
    TCounts c;
    QFile f(QStringLiteral(":/fieldmaps/%1.fmap").arg(pFile));
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // When the open fails the counts stay zero and the test has already failed.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pFile.toStdString();
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("#pending box|"))) continue;
        // Cutting 9 characters drops "#pending " and leaves "box" as x[0], so x[2] is the label
        // and x[4] the parent. The line must have at least five fields.
        const QStringList x = line.mid(9).split(u'|');
        Add(c, !x[4].isEmpty(), !x[2].isEmpty(), false);
    }
    return c;
}

struct TMapCase {
    const char* Map;
    const char* File;
    TCounts Part;
    int Records; // -1: the map registers no table
};

// Where a map has a table, Records equals the item count, except for USPW: its table has 19
// records for 18 rows, one of them a choice no row registers.
const TMapCase cMaps[] = {
    {"FillDataTransferPITO", "pito", {692, 174, 113, 518, 0}, 692},
    {"FillDataTransferPITB", "pitb", {254, 49, 23, 163, 42}, -1},
    {"FillDataTransferPITZG", "pitzg", {188, 40, 3, 148, 0}, 188},
    {"FillDataTransferPITD", "pitd", {54, 40, 5, 14, 0}, 54},
    {"FillDataTransferPIT2K", "pit2k", {27, 26, 5, 1, 0}, 27},
    {"FillDataTransferORDZU", "ordzu", {16, 16, 5, 0, 0}, 16},
    {"FillDataTransferPITZ", "pitz", {56, 40, 1, 16, 0}, 56},
    {"FillDataTransferPITM", "pitm", {48, 48, 3, 0, 0}, 48},
    {"FillDataTransferSSER", "sser", {96, 79, 4, 17, 0}, -1},
    {"FillDataTransferSSERA", "ssera", {168, 165, 3, 3, 0}, 168},
    {"FillDataTransferSSEA", "ssea", {43, 40, 3, 3, 0}, 43},
    {"FillDataTransferUSPW", "uspw", {18, 16, 16, 2, 0}, 19},
    {"FillDataTransferPITDS", "pitds", {65, 65, 59, 0, 0}, 65},
    {"FillDataTransferPITBR", "pitbr", {97, 97, 32, 0, 0}, 97},
    {"FillDataTransferPITWZ", "pitwz", {213, 189, 171, 24, 0}, 213},
    {"FillDataTransferPITMIT", "pitmit", {30, 30, 12, 0, 0}, 30},
    {"FillDataTransferPITNZI", "pitnzi", {38, 38, 30, 0, 0}, -1},
    {"FillDataTransferPITPM", "pitpm", {43, 43, 37, 0, 0}, -1},
    {"FillDataTransferPITIP", "pitip", {49, 45, 1, 4, 0}, -1},
    {"FillDataTransferPITSE", "pitse", {71, 69, 49, 2, 0}, 71},
};

TEST(MapAnnexes, EveryMapHasTheCountsOfItsBoxListAndRegistersThemAll) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    TAnnexSet set;
    int rejestracje = 0;
    for (const TMapCase& m : cMaps) {
        SCOPED_TRACE(m.Map);
        const TFieldMap* map = katalog.Find(QLatin1String(m.Map));
        ASSERT_NE(map, nullptr);
        TCounts shipped;
        // A top-level check box "n_k" also gets the item "n" of its choice when no row registers "n".
        QSet<QString> symbols, choices;
        for (const TFieldMapRow& row : map->Rows) {
            symbols.insert(row.Symbol);
            // Rows "9_1" and "9_4" both give "9", which the set keeps once, as the form makes one
            // choice item for the group.
            if (row.Kind == TFieldMapRow::rkBox && row.Parent.isEmpty() && row.Symbol.contains(u'_'))
                choices.insert(row.Symbol.section(u'_', 0, 0));
        }
        // A choice with a row of its own is already among the shipped rows; left in, it would be
        // counted twice.
        choices.subtract(symbols);
        for (const TFieldMapRow& row : map->Rows)
            if (row.Kind == TFieldMapRow::rkBox || row.Kind == TFieldMapRow::rkCopy)
                Add(shipped, !row.Parent.isEmpty(), !row.Label.isEmpty(), row.Kind == TFieldMapRow::rkCopy);
        const TCounts pending = Pending(QLatin1String(m.File));
        EXPECT_EQ(shipped.Items + pending.Items, m.Part.Items);
        EXPECT_EQ(shipped.Top + pending.Top, m.Part.Top);
        EXPECT_EQ(shipped.Labelled + pending.Labelled, m.Part.Labelled);
        EXPECT_EQ(shipped.Sub + pending.Sub, m.Part.Sub);
        EXPECT_EQ(shipped.Copies + pending.Copies, m.Part.Copies);
        // Every row binds a box of the model (the art. 27g rows of PIT/O included).
        EXPECT_EQ(pending.Items, 0);
        if (m.Records < 0) {
            EXPECT_TRUE(map->Table.isEmpty());
        } else {
            const std::vector<TFieldMapRecord>* records = katalog.TableRecords(map->Table);
            ASSERT_NE(records, nullptr);
            EXPECT_EQ(static_cast<int>(records->size()), m.Records);
        }
        TIntfPtr<IDataTransferForm> form = set.Annex(QLatin1String(m.Map));
        ASSERT_TRUE(form);
        // Pending rows play no part here: the form holds the shipped rows and the choice items
        // only.
        EXPECT_EQ(form->ItemCount(), shipped.Items + choices.size());
        rejestracje += shipped.Items + pending.Items;
    }
    // With PIT-37 (336), PIT-36 (967) and PIT-36S (192) these make the 3,761 registrations of the return.
    EXPECT_EQ(rejestracje, 2266);
}

// The data type a value kind ending an analytic stands for.
TDataTransferType TypeOfKind(const QString& pKind) {
    // Any ending not listed here, "Tekst" included, stands for text.
    if (pKind == u"Kwota") return dtt_Currency;
    if (pKind == u"Logiczny") return dtt_Bool;
    if (pKind == u"Liczba" || pKind == u"Rok") return dtt_Integer;
    if (pKind == u"Data") return dtt_DateTime;
    if (pKind == u"Wyliczeniowy") return dtt_Bits;
    if (pKind == u"Procent") return dtt_Float;
    return dtt_Text;
}

TEST(MapAnnexes, EveryRowBindsABoxOfTheKindItsAnalyticEndsIn) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    TAnnexSet set;
    for (const TMapCase& m : cMaps) {
        const TFieldMap* map = katalog.Find(QLatin1String(m.Map));
        ASSERT_NE(map, nullptr);
        TIntfPtr<IDataTransferForm> form = set.Annex(map->Name);
        ASSERT_TRUE(form) << m.Map;
        for (const TFieldMapRow& row : map->Rows) {
            if (row.Kind != TFieldMapRow::rkBox && row.Kind != TFieldMapRow::rkCopy) continue;
            const QString analytic = map->Prefix + row.Analytic;
            TIntfPtr<IDataTransferItem> item = form->FindItemByAnalytic(analytic);
            ASSERT_TRUE(item) << m.Map << " " << row.Symbol.toStdString();
            EXPECT_TRUE(Box(item)) << m.Map << " " << row.Symbol.toStdString();
            // The part after the last dot is the value kind: "PITO.Rok.Rok" gives "Rok", thus an
            // integer.
            const QString kind = analytic.section(u'.', -1);
            EXPECT_EQ(item->DataType(), TypeOfKind(kind)) << m.Map << " " << row.Symbol.toStdString();
        }
    }
}

} // namespace map_annexes_test
