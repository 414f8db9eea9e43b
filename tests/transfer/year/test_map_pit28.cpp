// The field maps of the lump-sum return: PIT-28, PIT-28S (the same model) and the partnership annex PIT-28/B.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "map_rows_fixture.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/year_wrappers.h"
#include "year_fixture.h"

#include <QSet>
#include <functional>

namespace map_pit28_test {

using map_rows_fixture::Box;
using map_rows_fixture::F;

using TGetter = std::function<TIntfPtr<IDataTransferForm>(IDataTransferSet*)>;

// Pairs each map name with the call that yields the form it fills, so a test can loop over all
// three. The list is a function-local static: it is built on the first call, and the returned
// reference stays valid for the later ones.
const std::vector<std::pair<const char*, TGetter>>& Forms() {
    static const std::vector<std::pair<const char*, TGetter>> forms = {
        {"FillDataTransferPIT28", [](IDataTransferSet* s) { return F(s->GetPIT28(kogo_podatnika, true)); }},
        {"FillDataTransferPIT28S", [](IDataTransferSet* s) { return F(s->GetPIT28S(kogo_podatnika, true)); }},
        {"FillDataTransferPIT28B",
         [](IDataTransferSet* s) {
             // The annex is not asked of the set directly. It is reached through the PIT-28 of the
             // same person, here as the annex with index 0.
             return F(s->GetPIT28(kogo_podatnika, true)->GetDataTransferPIT28B(0, true));
         }},
    };
    return forms;
}

// Looks a map up in the 2022 catalogue and throws with the map's name when there is none. An
// unknown name thus ends the test with that name in the message instead of dereferencing a null
// pointer. The reference points at the catalogue's own map, not at a copy.
const TFieldMap& Map(const char* pName) {
    const TFieldMap* map = TFieldMapCatalog::Year2022().Find(QLatin1String(pName));
    if (!map) throw std::runtime_error(pName);
    return *map;
}

TEST(MapPit28, EveryMapHasTheCountsOfItsBoxList) {
    // Two fields have a value that switches a check off: Parents of -1 skips the count of distinct
    // parents, and an empty Table skips the table checks, so Records is then not read.
    struct TCount {
        const char* Map;
        int TopLevel, Labelled, SubBoxes, Parents, Aliases;
        const char* Table;
        int Records;
    };
    // TopLevel and SubBoxes together are all box rows of a map. For the annex that is 108 + 306 =
    // 414, and with its 36 record rows it gives the 450 records expected of its table. A box added
    // to a map changes these numbers, and for the annex Records too.
    static const TCount counts[] = {
        {"FillDataTransferPIT28", 285, 11, 245, 59, 17, "", 0},
        {"FillDataTransferPIT28S", 201, 4, 151, 44, 8, "", 0},
        {"FillDataTransferPIT28B", 108, 83, 306, -1, 0, "PIT28B", 450},
    };
    for (const TCount& c : counts) {
        SCOPED_TRACE(c.Map);
        const TFieldMap& map = Map(c.Map);
        int top = 0, labelled = 0, sub = 0, aliases = 0, records = 0;
        QSet<QString> parents, analytics;
        for (const TFieldMapRow& row : map.Rows) {
            // Each comparison adds 0 or 1. Aliases and records are counted before the filter
            // below, which lets only box rows through.
            aliases += row.Kind == TFieldMapRow::rkAlias;
            records += row.Kind == TFieldMapRow::rkRecord;
            if (row.Kind != TFieldMapRow::rkBox) continue;
            EXPECT_EQ(row.Kind == TFieldMapRow::rkUnbound, false);
            // An empty Parent marks a top-level box. Labels are counted for these only; a labelled
            // sub-box does not add to Labelled.
            if (row.Parent.isEmpty()) {
                ++top;
                labelled += !row.Label.isEmpty();
            } else {
                ++sub;
                // A set, so a parent counts once however many sub-boxes it has: on PIT-28 the 245
                // sub-boxes share 59 parents.
                parents.insert(row.Parent);
            }
            // Upper case makes two analytics that differ only in letter case count as duplicates.
            // The check must come before the insert, or each row would find itself.
            EXPECT_FALSE(analytics.contains(row.Analytic.toUpper())) << row.Symbol.toStdString();
            analytics.insert(row.Analytic.toUpper());
        }
        EXPECT_EQ(top, c.TopLevel);
        EXPECT_EQ(labelled, c.Labelled);
        EXPECT_EQ(sub, c.SubBoxes);
        if (c.Parents >= 0) {
            EXPECT_EQ(parents.size(), c.Parents);
        }
        EXPECT_EQ(aliases, c.Aliases);
        EXPECT_EQ(map.Table, QLatin1String(c.Table));
        // Tests the first character, so an empty string means that the map has no table. The
        // pointer itself must not be null.
        if (*c.Table) {
            const std::vector<TFieldMapRecord>* table = TFieldMapCatalog::Year2022().TableRecords(map.Table);
            // Fatal, because the next line dereferences the pointer.
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(static_cast<int>(table->size()), c.Records);
            EXPECT_EQ(records, 36);
        }
    }
    // The other tests put the prefix directly before a row's analytic, so it has to end with the
    // dot. The annex prefix has no leading "r", unlike the two returns.
    EXPECT_EQ(Map("FillDataTransferPIT28").Prefix, QStringLiteral("rPIT28."));
    EXPECT_EQ(Map("FillDataTransferPIT28S").Prefix, QStringLiteral("rPIT28S."));
    EXPECT_EQ(Map("FillDataTransferPIT28B").Prefix, QStringLiteral("PIT28B."));
}

TEST(MapPit28, EveryRowBindsItsOwnModelBoxWithItsValueKind) {
    for (const auto& [mapName, getter] : Forms()) {
        SCOPED_TRACE(mapName);
        const TFieldMap& map = Map(mapName);
        // A fresh set for each map, so the forms created for one map cannot influence the check of
        // the next.
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferForm> form = getter(set.Get());
        ASSERT_TRUE(form);
        map_rows_fixture::CheckEveryRowBinds(map, form.Get());
    }
}

// Both variants live in one set, PIT-28 for one spouse and PIT-28S for the other. Each must answer
// only to analytics under its own prefix, even where the rest of the path is the same.
TEST(MapPit28, TheVariantDecidesWhichMapFillsTheForm) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferForm> pit28 = F(set->GetPIT28(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit28s = F(set->GetPIT28S(kogo_malzonka, true));
    ASSERT_TRUE(pit28 && pit28s);
    // Takes every box path of PIT-28S and asks the PIT-28 form for it under the foreign prefix.
    // PIT28.NrDokumentu.Tekst, for example, is found there as rPIT28.PIT28.NrDokumentu.Tekst but
    // must not be found with rPIT28S in front.
    for (const TFieldMapRow& row : Map("FillDataTransferPIT28S").Rows)
        if (row.Kind == TFieldMapRow::rkBox) {
            EXPECT_FALSE(pit28->FindItemByAnalytic(QStringLiteral("rPIT28S.") + row.Analytic));
        }
    for (const TFieldMapRow& row : Map("FillDataTransferPIT28").Rows)
        if (row.Kind == TFieldMapRow::rkBox) {
            EXPECT_FALSE(pit28s->FindItemByAnalytic(QStringLiteral("rPIT28.") + row.Analytic));
        }
    // Box 192 of PIT-28S has no "PIT28." level in its analytic.
    EXPECT_FALSE(pit28s->FindItemByAnalytic(QStringLiteral("rPIT28S.PIT28.PIT28_InformDodatkow.Tekst")));
    TIntfPtr<IDataTransferItem> info =
        pit28s->FindItemByAnalytic(QStringLiteral("rPIT28S.PIT28_InformDodatkow.Tekst"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetnrPola(), 192);
    // Items of PIT-28S alone.
    EXPECT_TRUE(pit28s->FindItemByAnalytic(
        QStringLiteral("rPIT28S.PIT28.PIT28_ImieNazwPodpisZarzadcySukcesyj.Tekst")));
    // Asked with the form's own prefix, so a miss here means that PIT-28 lacks the item itself,
    // not that the prefix was wrong.
    EXPECT_FALSE(
        pit28->FindItemByAnalytic(QStringLiteral("rPIT28.PIT28.PIT28_ImieNazwPodpisZarzadcySukcesyj.Tekst")));
}

// The sub-boxes form one flat list. An option such as 105b_1 is not nested under 105b but follows
// it directly as another sub-box of 105, so the position in the list carries the grouping.
TEST(MapPit28, SubBoxesOfAChoiceGroupComeInOrderUnderTheirBox) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    struct TCase {
        TIntfPtr<IDataTransferForm> Form;
        int Box;
        QStringList Labels;
    };
    const TCase cases[] = {
        {F(set->GetPIT28(kogo_podatnika, true)),
         105,
         {"105a", "105b", "105b_1", "105b_2", "105c", "105c_1", "105c_2", "105d"}},
        {F(set->GetPIT28S(kogo_malzonka, true)),
         71,
         {"71a", "71b", "71b_1", "71b_2", "71c", "71c_1", "71c_2", "71d"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Box);
        TIntfPtr<IDataTransferItem> parent = c.Form->FindItem(c.Box);
        ASSERT_TRUE(parent);
        QStringList labels;
        for (int i = 0; i < parent->SubfieldCount(); ++i)
            labels << parent->GetSubField(i)->GetUserSymbol();
        // Comparing whole lists checks the number of sub-boxes, their labels and their order at
        // once.
        EXPECT_EQ(labels, c.Labels);
        // A sub-box is numbered as its box times 1000 plus its position counted from 1: 105a is
        // 105001 and 71a is 71001.
        EXPECT_EQ(parent->GetSubField(0)->GetnrPola(), c.Box * 1000 + 1);
        // Index 1 is the "b" entry, which holds the choice as an enumeration, and index 2 is its
        // first option "b_1", a logical box. The casts give null for any other type, so a changed
        // order fails here as well.
        EXPECT_TRUE(dynamic_cast<TPFEnum*>(Box(parent->GetSubField(1))));
        EXPECT_TRUE(dynamic_cast<TPFLogiczne*>(Box(parent->GetSubField(2))));
    }
}

TEST(MapPit28, AliasesNameTheirBoxes) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferForm> pit28 = F(set->GetPIT28(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit28s = F(set->GetPIT28S(kogo_malzonka, true));
    struct TCase {
        // A plain pointer into the forms held by pit28 and pit28s above, which have to outlive the
        // loop.
        IDataTransferForm* Form;
        const char* Alias;
        int Number; // 0: the alias does not exist on the form
    };
    // The same alias may name different boxes on the two forms: PodatekNalezny is 231 on PIT-28
    // and 170 on PIT-28S. An alias may also name a sub-box, as OPP_Nazwa does with 251001, the
    // first sub-box of 251.
    const TCase cases[] = {
        {pit28.Get(), "PodatekNalezny", 231}, {pit28.Get(), "OPP_KRS", 251},
        {pit28.Get(), "OPP_Nazwa", 251001},   {pit28.Get(), "NumerIdentPodatnika", 1},
        {pit28.Get(), "UrzadSkarbowy", 5},    {pit28.Get(), "NazwiskoPodatnika", 7},
        {pit28.Get(), "KrajPodatnika", 10},   {pit28.Get(), "KodPPodatnika", 18},
        {pit28.Get(), "OPP_Cel", 0},          {pit28s.Get(), "PodatekNalezny", 170},
        {pit28s.Get(), "OPP_KRS", 188},       {pit28s.Get(), "OPP_Nazwa", 188001},
        {pit28s.Get(), "DataUrPodatnika", 9}, {pit28s.Get(), "KrajPodatnika", 0},
        {pit28s.Get(), "KodPPodatnika", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Alias);
        TIntfPtr<IDataTransferItem> item = c.Form->FindItem(QLatin1String(c.Alias));
        // An alias listed with 0 must find nothing, so the case ends before the checks that need
        // an item.
        if (!c.Number) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        // Finding by alias and finding by number have to lead to the same item.
        EXPECT_EQ(item, c.Form->FindItem(c.Number));
    }
}

TEST(MapPit28, SampledRowsCarryTheirNumbersLabelsAndAnalytics) {
    using map_rows_fixture::TSample;
    // The rows show how numbers follow from symbols. A letter gives the position below the parent,
    // so 25e is 25005 and 51d is 51004. On the annex the second partnership adds 100, so C.2.11a
    // is 111001 under box 111. A label may differ from the number: boxes 263, 363 and 364 are
    // labelled 263a, 263b and 263c.
    static const TSample samples[] = {
        {"FillDataTransferPIT28", "301_1", 0, "skr.1/1", nullptr,
         "rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"},
        {"FillDataTransferPIT28", "600", 600, "2. Nr dok", "", "rPIT28.PIT28.NrDokumentu.Tekst"},
        {"FillDataTransferPIT28", "306_2", 0, "6a_2", nullptr, nullptr},
        {"FillDataTransferPIT28", "25e", 25005, "25e", "25",
         "rPIT28.PIT28.PIT28_PrzychDG30.PIT28_pp3PrzychDG30.Kwota"},
        {"FillDataTransferPIT28", "51d", 51004, "51d", "51", nullptr},
        {"FillDataTransferPIT28", "263", 263, "263a", "", nullptr},
        {"FillDataTransferPIT28", "363", 363, "263b", "", nullptr},
        {"FillDataTransferPIT28", "364", 364, "263c", "", nullptr},
        {"FillDataTransferPIT28", "270", 270, "270.1", "", nullptr},
        {"FillDataTransferPIT28", "370", 370, "270.2", "", nullptr},
        {"FillDataTransferPIT28", "267a", 267001, "267a", "267",
         "rPIT28.PIT28.PIT28_PosiadaczRachunku.PIT28_ppPosiadaczRachunkuPrzepisz.Logiczny"},
        {"FillDataTransferPIT28", "700", 700, "id_dane", "", "rPIT28.PIT28.IdDaneDoStopk.Tekst"},
        {"FillDataTransferPIT28S", "206_1", 0, "6a_1", nullptr, nullptr},
        {"FillDataTransferPIT28S", "30b", 30002, "30b", "30",
         "rPIT28S.PIT28.PIT28_PrzychRazem30.PIT28_pp1PrzychRazem30Zagranica.Kwota"},
        {"FillDataTransferPIT28S", "69a", 69001, "69a", "69", nullptr},
        {"FillDataTransferPIT28S", "152", 152, nullptr, "",
         "rPIT28S.PIT28.PIT28_PrzychOpodArt12Ust1Pkt4ZZagr.Kwota"},
        {"FillDataTransferPIT28S", "700", 700, "id_dane", "", "rPIT28S.PIT28.IdDaneDoStopk.Tekst"},
        {"FillDataTransferPIT28B", "2", 2, nullptr, "", "PIT28B.Rok.Rok"},
        {"FillDataTransferPIT28B", "7", 7, "C.1.07", "",
         "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[1].PIT28B_NazwaSpolki.Tekst"},
        {"FillDataTransferPIT28B", "107", 107, "C.2.07", "",
         "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[2].PIT28B_NazwaSpolki.Tekst"},
        {"FillDataTransferPIT28B", "C.2.11a", 111001, "C.2.11a", "111", nullptr},
        {"FillDataTransferPIT28B", "C.1.30.1_1", 30001, "C.1.30.1_1", "30",
         "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[1].PIT28B_PrzychPodatnika30."
         "PIT28B_ppIgnorujUdzialProcent30.Logiczny"},
        {"FillDataTransferPIT28B", "147", 147, "C.2.47", "", nullptr},
        {"FillDataTransferPIT28B", "48d", 48004, "48d", "48", nullptr},
        {"FillDataTransferPIT28B", "65b", 65002, "65b", "65", nullptr},
        {"FillDataTransferPIT28B", "66", 66, nullptr, "", "PIT28B.PIT28B_InformOOkresZawieszenDG.Tekst"},
        {"FillDataTransferPIT28B", "700", 700, "id_dane", "", "PIT28B.IdDaneDoStopk.Tekst"},
    };
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    // Keyed by map name, so that each sample picks its form through its Map field. The hash also
    // keeps the forms alive while the loop passes plain pointers to the check. A name that is not
    // a key would give a null form.
    QHash<QString, TIntfPtr<IDataTransferForm>> forms;
    forms.insert(QStringLiteral("FillDataTransferPIT28"), F(set->GetPIT28(kogo_podatnika, true)));
    forms.insert(QStringLiteral("FillDataTransferPIT28S"), F(set->GetPIT28S(kogo_malzonka, true)));
    forms.insert(QStringLiteral("FillDataTransferPIT28B"),
                 F(set->GetPIT28(kogo_podatnika, true)->GetDataTransferPIT28B(0, true)));
    for (const TSample& s : samples)
        map_rows_fixture::CheckSample(s, forms.value(QLatin1String(s.Map)).Get());
}

TEST(MapPit28, MonthlyAdvancesAreOneBoxPerMonthJanuaryFirst) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferForm> pit28 = F(set->GetPIT28(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit28s = F(set->GetPIT28S(kogo_malzonka, true));
    for (int m = 1; m <= 12; ++m) {
        // The month is padded to two digits, so January is PIT28_Zaliczka01 and December
        // PIT28_Zaliczka12. The box numbers run alongside: 238 to 249 on PIT-28 and 176 to 187 on
        // PIT-28S.
        const QString analytic =
            QStringLiteral("PIT28.PIT28_Zaliczka%1.Kwota").arg(m, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(pit28->FindItem(237 + m), pit28->FindItemByAnalytic(QStringLiteral("rPIT28.") + analytic))
            << m;
        EXPECT_EQ(pit28s->FindItem(175 + m),
                  pit28s->FindItemByAnalytic(QStringLiteral("rPIT28S.") + analytic))
            << m;
        // Two null results would also compare equal above, so this asks for a real model box
        // behind the number.
        EXPECT_TRUE(Box(pit28->FindItem(237 + m)));
    }
}

// An option record is one whose analytic ends in ".Wyliczeniowy". It has no number and no symbol
// of its own, and the table ties it to its option only by position: the option must be the very
// next record. Sorting the table or inserting between the two would break that link.
TEST(MapPit28, TheAnnexTableCarriesTheOptionRecordsBeforeTheirOptions) {
    const std::vector<TFieldMapRecord>* table =
        TFieldMapCatalog::Year2022().TableRecords(QStringLiteral("PIT28B"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 450u);
    int extra = 0;
    for (size_t i = 0; i < table->size(); ++i) {
        const TFieldMapRecord& r = (*table)[i];
        if (!r.AnalyticID.endsWith(QStringLiteral(".Wyliczeniowy"))) continue;
        ++extra;
        SCOPED_TRACE(r.UserSymbol.toStdString());
        EXPECT_EQ(r.nrPola, 0);
        EXPECT_TRUE(r.Symbol.isEmpty());
        // Keeps the read of the next record inside the table; an option record in last place fails
        // here.
        ASSERT_LT(i + 1, table->size());
        const TFieldMapRecord& option = (*table)[i + 1];
        // The option's symbol is that of the record before it with "_1" added, so C.2.30.1_1 comes
        // after a record C.2.30.1.
        EXPECT_EQ(option.UserSymbol, r.UserSymbol + QStringLiteral("_1"));
        // 13 is the length of ".Wyliczeniowy" with its dot. What remains is the path of the
        // amount, and the option must lie below it. The dot added in the next check stops a node
        // whose name merely begins the same, such as one ending in 300 instead of 30, from
        // matching.
        const QString amount = r.AnalyticID.left(r.AnalyticID.size() - 13);
        EXPECT_TRUE(option.AnalyticID.startsWith(amount + u'.'));
    }
    // The same 36 that the count test finds as record rows of the annex map.
    EXPECT_EQ(extra, 36);
    // The first record is box 1 by the table rule; a partnership-2 row has its own number.
    EXPECT_EQ((*table)[0].nrPola, 1);
    EXPECT_EQ((*table)[0].AnalyticID,
              QStringLiteral("PIT28B.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
    const auto c2 = std::find_if(table->begin(), table->end(),
                                 [](const TFieldMapRecord& r) { return r.UserSymbol == u"C.2.07"; });
    // Must come before c2 is dereferenced, because find_if returns the end iterator when no record
    // has the symbol.
    ASSERT_NE(c2, table->end());
    EXPECT_EQ(c2->nrPola, 107);
}

TEST(MapPit28, TheAnnexKeepsBothPartnershipsAndTheRateOrder) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> annex =
        F(set->GetPIT28(kogo_podatnika, true)->GetDataTransferPIT28B(0, true));
    ASSERT_TRUE(annex);
    // Revenue by rate, boxes 11 to 19 (and 111 to 119 of the second partnership), in the order of the rates.
    const char* rates[] = {"30", "55", "85", "100", "120", "125", "140", "150", "170"};
    for (int i = 0; i < 9; ++i)
        for (int base : {0, 100}) {
            SCOPED_TRACE(base + 11 + i);
            TIntfPtr<IDataTransferItem> item = annex->FindItem(base + 11 + i);
            ASSERT_TRUE(item);
            // With i = 7 and base 100 this is box 118, whose analytic must end in
            // .PIT28B_Przych150.Kwota. The leading dot demands the whole node name, so a longer
            // name with the same ending does not pass.
            EXPECT_TRUE(item->GetAnalytic().endsWith(
                QStringLiteral(".PIT28B_Przych%1.Kwota").arg(QLatin1String(rates[i]))));
            // The index [2] has to be present for boxes of the second partnership and absent for
            // those of the first.
            EXPECT_EQ(item->GetAnalytic().contains(QStringLiteral("[2]")), base == 100);
        }
    // The two partnerships are two model blocks.
    EXPECT_NE(Box(annex->FindItem(7))->Parent(), Box(annex->FindItem(107))->Parent());
    EXPECT_EQ(annex->FindItem(48)->SubfieldCount(), 4);
    EXPECT_EQ(annex->FindItem(57)->SubfieldCount(), 2);
    EXPECT_EQ(annex->FindItem(65)->SubfieldCount(), 2);
    // The option that ignores the share percentage is a sub-box of its amount, labelled by its symbol.
    TIntfPtr<IDataTransferItem> option = annex->FindItem(130001);
    ASSERT_TRUE(option);
    EXPECT_EQ(option->GetUserSymbol(), QStringLiteral("C.2.30.1_1"));
    EXPECT_TRUE(dynamic_cast<TPFLogiczne*>(Box(option)));
}

// Enters values on a return and its partnership annex, runs one calculation over the set and
// follows the amounts from the annex to the tax. All inputs have to be written before Calculate,
// as the totals are read after it.
TEST(MapPit28, APit28WithItsAnnexesFilledAndCalculatedThroughTheFacade) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_podatnika, true);
    TIntfPtr<IDataTransferForm> form = F(pit28);
    TIntfPtr<IDataTransferForm> annexB = F(pit28->GetDataTransferPIT28B(0, true));
    // These two annexes get no values. They only have to exist beside the filled forms while the
    // set is calculated.
    TIntfPtr<IDataTransferForm> pito = F(pit28->GetDataTransferPITO(0, true));
    TIntfPtr<IDataTransferForm> pitd = F(pit28->GetDataTransferPITD(0, true));
    ASSERT_TRUE(form && annexB && pito && pitd);
    form->FindItem(7)->SetAsString(QStringLiteral("Kowalski"));
    // Business revenue at 3% (box 25 through its domestic part 25a).
    form->FindItem(25001)->SetAsCurr(Zl(100000));
    // A partnership on the annex with revenue at 3%.
    annexB->FindItem(7)->SetAsString(QStringLiteral("Spółka jawna"));
    // The share in the partnership in percent: 50 stands for one half, not 0.5.
    annexB->FindItem(9)->SetAsFloat(50);
    annexB->FindItem(11001)->SetAsCurr(Zl(10000));
    set->Calculate();
    // Text that was typed in must come through the calculation unchanged.
    EXPECT_EQ(form->FindItem(7)->GetAsString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(annexB->FindItem(7)->GetAsString(), QStringLiteral("Spółka jawna"));
    // Half of the partnership's 10 000 is the taxpayer's and reaches the return's partnership box.
    EXPECT_EQ(annexB->FindItem(30)->GetAsCurr(), Zl(5000));
    EXPECT_EQ(annexB->FindItem(48)->GetAsCurr(), Zl(5000));
    EXPECT_EQ(form->FindItem(25)->GetAsCurr(), Zl(100000));
    EXPECT_EQ(form->FindItem(35)->GetAsCurr(), Zl(5000));
    // Own revenue and partnership share added up: 100 000 + 5 000 = 105 000. At 3 % that gives the
    // 3 150 expected in box 211, and the alias PodatekNalezny, which is box 231, shows the same
    // amount.
    EXPECT_EQ(form->FindItem(51)->GetAsCurr(), Zl(105000));
    EXPECT_EQ(form->FindItem(211)->GetAsCurr(), Zl(3150));
    EXPECT_EQ(form->FindItem(QStringLiteral("PodatekNalezny"))->GetAsCurr(), Zl(3150));
    EXPECT_EQ(form->FindItem(236)->GetAsCurr(), Zl(3150));
    // The annex was requested once, with index 0, so the return counts exactly one.
    EXPECT_EQ(pit28->PIT28BCount(), 1);
}

// Revenue at 15 % written by analytic path, as a host writes it: the boxes bind the node every rule of the
// form reads, so the totals, the base and the lump sum follow (base 863 140 zł at 15 %).
TEST(MapPit28, RevenueAtFifteenPercentIsTaxedThroughTheFacade) {
    for (const char* mapName : {"FillDataTransferPIT28", "FillDataTransferPIT28S"}) {
        SCOPED_TRACE(mapName);
        const TFieldMap& map = Map(mapName);
        // True for PIT-28S, told by the last letter of the map's name. It selects the getter and,
        // further down, the number of the 15 % box: 17 on PIT-28S and 32 on PIT-28.
        const bool s = map.Name.endsWith(u'S');
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferForm> form =
            F(s ? set->GetPIT28S(kogo_podatnika, true) : set->GetPIT28(kogo_podatnika, true));
        ASSERT_TRUE(form);
        // Builds the full analytic from the map's prefix, so one path serves both forms. A path
        // that finds nothing is recorded as a failure with its text.
        const auto item = [&](const char* pPath) {
            TIntfPtr<IDataTransferItem> i =
                form->FindItemByAnalytic(map.Prefix + QStringLiteral("PIT28.") + QLatin1String(pPath));
            if (!i) ADD_FAILURE() << pPath;
            return i;
        };
        // The amount goes in as text with a decimal comma and into the first sub-box, not into the
        // box itself. The parent box has to get its value from the calculation.
        item("PIT28_PrzychDG150.PIT28_pp1PrzychDG150Polska.Kwota")->SetAsText(QStringLiteral("863139,92"));
        set->Calculate();
        // Goes behind the facade to the model object. Both variants must cast to the same TPIT28
        // class, since they share one model.
        auto* pit28 =
            dynamic_cast<Ex2022::uPIT28::TPIT28*>(dynamic_cast<TDataTransferForm*>(form.Get())->Formularz());
        ASSERT_NE(pit28, nullptr);
        // Compares objects, not amounts: the box found by number has to be the very member of the
        // model.
        EXPECT_EQ(Box(form->FindItem(s ? 17 : 32)), pit28->PIT28_PrzychDG150);
        EXPECT_EQ(form->FindItem(s ? 17 : 32)->GetAsCurr(), Zl(863139.92));
        // The declaration's element is written from that box.
        const QString symbol = QString::number(s ? 17 : 32);
        QString element;
        // Looks for the box row whose symbol is the box number and takes its e-filing element. If
        // no row matches, the element stays empty and the check below fails. The expected value is
        // PozycjeSzczegolowe/P_32 or P_17.
        for (const TFieldMapRow& row : map.Rows)
            if (row.Kind == TFieldMapRow::rkBox && row.Symbol == symbol) element = row.EFiling;
        EXPECT_EQ(element, QStringLiteral("PozycjeSzczegolowe/P_") + symbol);
        EXPECT_EQ(item("PIT28_OgolemPrzychodDG.Kwota")->GetAsCurr(), Zl(863139.92));
        EXPECT_EQ(item("PIT28_PrzychRazem150.Kwota")->GetAsCurr(), Zl(863139.92));
        // The revenue totals keep the grosze, but the base is in whole złoty: 863 139.92 becomes
        // 863 140. The lump sum is 15 % of that, exactly 129 471, and as no other rate has
        // revenue, it is also the whole amount due.
        EXPECT_EQ(item("PIT28_PodstObliczRyczalt150.Kwota")->GetAsCurr(), Zl(863140));
        EXPECT_EQ(item("PIT28_Ryczalt150.Kwota")->GetAsCurr(), Zl(129471));
        EXPECT_EQ(item("PIT28_KwotaNaleznegoRyczaltu.Kwota")->GetAsCurr(), Zl(129471));
    }
}

} // namespace map_pit28_test
