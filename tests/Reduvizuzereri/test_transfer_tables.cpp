/*
 * Checks the 2022 box tables, which tie a return's printed box numbers to the dotted analytic
 * paths of the settlement XML, and then checks the shipped schema against them. The first tests
 * take the tables from TransferAnalizaForYear and look up families, symbols and boxes in both
 * directions. Others feed hand-written lines to TRycoZubForm and ParseFormConsts, so that the line
 * syntax is tested apart from the resources. The last ones walk the element tree from
 * GetRycoDataDef and ask the tables about the boxes found there. Schema definitions sit in a
 * shared cache, so tests that load them call ClearRycoDataDefs both first and last.
 */
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_analiza.h"

#include <gtest/gtest.h>

namespace test_transfer_tables {

using namespace RycoPrep;
// The plug-in's own form kinds, not the year's form list of the same names.
using RycoPrep::PIT36;
using RycoPrep::PIT36S;
using RycoPrep::PIT37;

TEST(TransferTables, TheYearOpensFromTheShippedResources) {
    TRycoZubTransferAnaliza* t = TransferAnalizaForYear(2022);
    ASSERT_NE(t, nullptr);
    // The three sizes are pinned to the shipped resources, so a row added to or removed from them
    // has to be matched here.
    EXPECT_EQ(ReadPluginResourceLines(QStringLiteral("Ex2022_spis_analiza_txt")).size(), 51);
    EXPECT_EQ(TRycoZubTransferAnaliza::ParseFormConsts(
                  ReadPluginResourceLines(QStringLiteral("Ex2022_RozliczenieConsts_inc_pas")))
                  .size(),
              71u);
    EXPECT_EQ(t->GetCount(), 52);
    const struct {
        const char* family;
        const char* symbol;
        const char* filter;
    } cases[] = {{"PIT40A11A", "P40A_21", ""},   {"PIT11", "P11_29", ""},
                 {"PITOP", "POPBIS_1", ""},      {"PITTP", "PTP_2", ""},
                 {"PIT8C", "P8C_11", ""},        {"PITR", "PR_21", ""},
                 {"PIT36", "P36_30", "rPIT36."}, {"PIT36S", "P36S_30", "rPIT36S."},
                 {"PIT37", "P37_29", "PIT37."},  {"PIT28S", "P28S_25", "rPIT28S."},
                 {"USP2", "USPM2_1", ""}};
    // The lookups by family and by symbol must end at the same object, hence the pointer
    // comparison. The filter is the path prefix that picks a family's rows out of a table shared
    // with other families; an empty one takes all rows.
    for (const auto& c : cases) {
        TRycoZubForm* f = t->GetRycoZubFormByName(QLatin1String(c.family));
        EXPECT_EQ(f->FormConst().Symbol, QLatin1String(c.symbol)) << c.family;
        EXPECT_EQ(f->Filter(), QLatin1String(c.filter)) << c.family;
        EXPECT_EQ(t->GetRycoZubFormBySymbol(QLatin1String(c.symbol)), f) << c.family;
    }
    // the newer PIT/TP table resolves to the family already present and is never consulted
    EXPECT_EQ(t->GetRycoZubFormByName(QStringLiteral("PITTP"))->ResName(),
              QStringLiteral("Ex2022_PITTP_transfer_pas_analiza"));
    // An unknown name or symbol throws and does not return null, which is why the loop above can
    // use the found form without a check.
    EXPECT_THROW(t->GetRycoZubFormByName(QStringLiteral("PIT99")), ENoExistsFormSymbol);
    EXPECT_THROW(t->GetRycoZubFormBySymbol(QStringLiteral("X_1")), ENoExistsFormSymbol);
    // The family name is matched without regard to case: pitzg finds PITZG.
    EXPECT_EQ(t->GetRycoZubFormByName(QStringLiteral("pitzg"))->FormConst().Caption,
              QStringLiteral("PIT/ZG"));
}

TEST(TransferTables, BoxesAndAnalyticsOfTheFieldMaps) {
    TRycoZubTransferAnaliza* t = TransferAnalizaForYear(2022);
    TAnalytic a;
    // FindAnal reports success in its result and writes the path into its last argument, so the
    // path may be read only after a true result.
    ASSERT_TRUE(t->FindAnal(QStringLiteral("PIT37"), QStringLiteral("12"), a));
    EXPECT_EQ(a.ToString(),
              QStringLiteral("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
    // the label in parentheses is a further key of the box
    ASSERT_TRUE(t->FindAnal(QStringLiteral("PIT37"), QStringLiteral("skr.1/1"), a));
    EXPECT_TRUE(a.ToString().endsWith(
        QLatin1String("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny")));
    // the filter keeps each family to its own rows of the shared table
    EXPECT_TRUE(t->FindAnal(QStringLiteral("PIT36"), QStringLiteral("12"), a));
    EXPECT_TRUE(a.StartsWith(QStringLiteral("rPIT36.")));
    QString family;
    QStringList keys;
    // FindField goes the other way, from a path to the family and its box keys. One path can have
    // several keys, such as a number and its label, so the test asks whether 12 is among them and
    // not whether it stands alone.
    ASSERT_TRUE(t->FindField(a, family, keys));
    EXPECT_EQ(family, QStringLiteral("PIT36"));
    EXPECT_TRUE(keys.contains(QStringLiteral("12")));
    EXPECT_FALSE(t->FindAnal(QStringLiteral("PITTP"), QStringLiteral("1"), a)); // a family without a map
    EXPECT_FALSE(t->FindAnal(QStringLiteral("PIT99"), QStringLiteral("1"), a));
    EXPECT_FALSE(t->FindField(TAnalytic(QStringLiteral("Nic.Takiego.Tekst")), family, keys));

    // Asks which further form an annex needs beside it. PITBR needs the PIT/B form, PB_20, and the
    // copy number in PITBR(2) makes no difference. PITB needs nothing more and NOPE is unknown,
    // and both give false, not an exception.
    TRycoZubForm* req = nullptr;
    ASSERT_TRUE(t->FindRequiredForm(QStringLiteral("PIT36"), QStringLiteral("PITBR"), req));
    EXPECT_EQ(req->FormConst().Symbol, QStringLiteral("PB_20"));
    ASSERT_TRUE(t->FindRequiredForm(QStringLiteral("PIT36"), QStringLiteral("PITBR(2)"), req));
    EXPECT_EQ(req->FormConst().Family, QStringLiteral("PITB"));
    EXPECT_FALSE(t->FindRequiredForm(QStringLiteral("PIT36"), QStringLiteral("PITB"), req));
    EXPECT_FALSE(t->FindRequiredForm(QStringLiteral("PIT36"), QStringLiteral("NOPE"), req));
}

TEST(TransferTables, TableLines) {
    TRycoZubForm f(QStringLiteral("x"), QString(), TRycoZubFormConst{});
    // A line holds a key, an optional label in parentheses, an equals sign and a path in braces.
    // Text after the closing brace, such as the condition behind 12a, is left out of the path, and
    // a line without an equals sign is skipped.
    f.LoadLines(
        {QStringLiteral("410_1 (skr.12/1) = {PIT11wer28.PIT11.DaneIdentOsFiz.SkreslenieNIP.Logiczny}"),
         QStringLiteral("26(06)= {USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst}"),
         QStringLiteral("8-10 = {PIT11wer28.PIT11.NazwaOpisPlatnika.Tekst}"),
         QStringLiteral("12a= {PIT37.X.PodatnBezMalzonk.Logiczny} istnieje pod warunkiem <A = false>"),
         QStringLiteral("5 = {A.First.Tekst}"), QStringLiteral("5 = {A.Second.Tekst}"),
         QStringLiteral("no equals sign here")});
    EXPECT_EQ(f.GetAnalByNum(QStringLiteral("410_1")).ToString(),
              QStringLiteral("PIT11wer28.PIT11.DaneIdentOsFiz.SkreslenieNIP.Logiczny"));
    EXPECT_EQ(f.GetAnalByNum(QStringLiteral("skr.12/1")).ToString(),
              QStringLiteral("PIT11wer28.PIT11.DaneIdentOsFiz.SkreslenieNIP.Logiczny"));
    // The label 06 is entered both as written and without its leading zero, so the one path comes
    // back with three keys, the number first.
    EXPECT_EQ(f.GetNumbyAnal(TAnalytic(QStringLiteral("USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst"))),
              (QStringList{QStringLiteral("26"), QStringLiteral("06"), QStringLiteral("6")}));
    EXPECT_EQ(f.GetAnalByNum(QStringLiteral("8-10")).ToString(),
              QStringLiteral("PIT11wer28.PIT11.NazwaOpisPlatnika.Tekst"));
    EXPECT_EQ(f.GetAnalByNum(QStringLiteral("12a")).ToString(),
              QStringLiteral("PIT37.X.PodatnBezMalzonk.Logiczny"));
    // When a number occurs twice, the later line wins the lookup.
    EXPECT_EQ(f.GetAnalByNum(QStringLiteral("5")).ToString(), QStringLiteral("A.Second.Tekst"));
    // Six of the seven lines have an equals sign. Both lines for box 5 count, while the additional
    // keys from labels do not.
    EXPECT_EQ(f.GetCount(), 6);

    // The filter has to act before the later-line-wins rule does. Without it the PIT37 row would
    // take key 1 away from the rPIT36 row.
    TRycoZubForm filtered(QStringLiteral("x"), QStringLiteral("rPIT36."), TRycoZubFormConst{});
    filtered.LoadLines({QStringLiteral("1= {rPIT36.A.Tekst}"), QStringLiteral("1= {PIT37.A.Tekst}"),
                        QStringLiteral("2= {PIT37.B.Tekst}")});
    EXPECT_EQ(filtered.GetAnalByNum(QStringLiteral("1")).ToString(), QStringLiteral("rPIT36.A.Tekst"));
    // A number without a row gives an empty path here, unlike the family lookup, which throws.
    EXPECT_TRUE(filtered.GetAnalByNum(QStringLiteral("2")).ToString().isEmpty());

    TRycoZubForm shorter(QStringLiteral("x"), QString(), TRycoZubFormConst{});
    shorter.LoadLines(
        {QStringLiteral("1= {A.B.Kwota}"), QStringLiteral("2= {A.Z.Tekst}"), QStringLiteral("3= {Z.Tekst}")});
    TAnalytic found;
    // The path A.B.C loses its last step and becomes A.B, which has a row of another type, Kwota
    // against Tekst, so that row is found. In the second call the type wanted is Kwota too, and a
    // row of the same type does not count.
    EXPECT_TRUE(shorter.FindFirstShorter(TAnalytic(QStringLiteral("A.B.C.Tekst")), found, true));
    EXPECT_EQ(found.ToString(), QStringLiteral("A.B.Kwota"));
    EXPECT_FALSE(
        shorter.FindFirstShorter(TAnalytic(QStringLiteral("A.B.C.Kwota")), found, true)); // same type
}

TEST(TransferTables, YearsOutsideTheCache) {
    // 67558 is 65536 + 2022, so a year cut down to 16 bits on its way to the cache would pass for
    // 2022. The year therefore has to be checked at full width.
    for (qint64 y : {qint64(2020), qint64(2101), qint64(67558), qint64(-1)}) {
        // The exception is caught by hand because its message must name the year asked for, and
        // EXPECT_THROW would check only the type.
        try {
            TransferAnalizaForYear(y);
            ADD_FAILURE() << y;
        } catch (const ENoResForYear& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Brak zasobów dla %1 roku").arg(y));
        }
    }
    EXPECT_THROW(TransferAnalizaForYear(2023), ENoResForYear); // in range, no tables shipped
}

TEST(TransferTables, SymbolTableSourceLines) {
    // The input is Pascal source. Only the record line yields a row; the commented-out line and
    // the array declaration are passed over. The value of FStdSymbol lands in the field OldSymbol.
    const auto rows = TRycoZubTransferAnaliza::ParseFormConsts(
        {QStringLiteral("  (index:Ord(PIT36L); Symbol: 'P36L_19'; Caption: 'PIT-36L'; Family: 'PIT36L'; "
                        "FStdSymbol: 'P36L_19'),"),
         QStringLiteral("// (index: a comment"), QStringLiteral("cPtr: array of pointer = (nil);")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Symbol, QStringLiteral("P36L_19"));
    EXPECT_EQ(rows[0].Caption, QStringLiteral("PIT-36L"));
    EXPECT_EQ(rows[0].Family, QStringLiteral("PIT36L"));
    EXPECT_EQ(rows[0].OldSymbol, QStringLiteral("P36L_19"));
}

namespace {
// Walks the element tree depth first, parent before children, and keeps the elements that can
// carry boxes: simple ones and field keys. The pointers still belong to the definition, so they
// are usable only as long as the caller holds it.
void collectSimple(TElementDef* e, QVector<TElementDef*>& out) {
    if (e->Kind() == TElementKind::Simple || e->Kind() == TElementKind::FieldKey) out << e;
    for (int i = 0; i < e->ChildCount(); ++i)
        collectSimple(e->GetChildElement(i), out);
}
} // namespace

TEST(TransferTables, EveryBoxOfTheShippedSchemaIsInTheTables) {
    ClearRycoDataDefs();
    SetPluginResourceFolder(QString());
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    TRycoZubTransferAnaliza* t = TransferAnalizaForYear(2022);
    QVector<TElementDef*> elements;
    for (const auto& f : def->Forms())
        collectSimple(f.get(), elements);
    // Guards against an empty pass: with no elements collected the loops below would find nothing
    // missing and the test would succeed.
    ASSERT_GT(elements.size(), 1000);
    QStringList missing;
    int fields = 0;
    // Tries every form type for both persons, because one element may have different boxes on
    // different returns and in the spouse's column.
    for (TElementDef* e : elements)
        for (int f = 0; f < PITFormTypeCount; ++f)
            for (TKogoData k : {kd_podatnika, kd_malzonka})
                for (TFormAndField field : e->PITFieldsAsArray(TPITFormType(f), k, false)) {
                    ++fields;
                    // a box of a numbered list names every row a form copy prints
                    const int rows = field.FieldNumItemMax();
                    // A box written D.[#7].1 stands for seven printed rows, so D.1.1 to D.7.1 are
                    // looked up one by one. A box without a list is looked up once, as it stands.
                    for (int row = 1; row <= rows; ++row) {
                        const TFormAndField ff = rows > 1 ? field.CopyForNum(row) : field;
                        const QString family = ff.BareFormName();
                        TAnalytic a;
                        // A box counts as present when its number or one of its subsymbols is in
                        // the table, since some rows are known only by their label.
                        bool found = t->FindAnal(family, ff.FFieldNumOrSymbol, a);
                        for (const QString& sub : ff.FFieldSubsymbols)
                            found = found || t->FindAnal(family, sub, a);
                        if (!found) missing << family + ":" + ff.FFieldNumOrSymbol.ToString();
                    }
                }
    EXPECT_GT(fields, 1000);
    // Misses are gathered over the whole schema, so one run reports the first twenty and the
    // total, not just the first failure.
    EXPECT_TRUE(missing.isEmpty()) << missing.mid(0, 20).join(", ").toStdString() << " ... "
                                   << missing.size();
    ClearRycoDataDefs();
}

TEST(TransferTables, CaptionsOfBoxSpecifications) {
    // In the specification PITZG is the family, [#] stands for the copy number and 6 is the box.
    // Only the family matters for the caption.
    TFormAndField ff = TFormAndField::Create("PITZG[#]@6", PIT36, kd_podatnika);
    EXPECT_EQ(ff.GetFormCaption(2022), QStringLiteral("PIT/ZG"));
    EXPECT_EQ(ff.GetFormCaption(2031), QStringLiteral("PITZG")); // a year without tables: the family itself
}

// The shipped schema follows the returns: a menu entry per return with a form per printed section, only the
// boxes a user types (a sum the return works out has no element), whole-złoty amounts as such.
TEST(TransferTables, ShippedSchemaHasSectionsAndOnlyTypedBoxes) {
    ClearRycoDataDefs();
    SetPluginResourceFolder(QString());
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    const TDataDef_MenuItem* pit37 = nullptr;
    for (const auto& m : def->MenuItems())
        if (m->FCaption.FText == QLatin1String("PIT-37")) pit37 = m.get();
    // The entry is found by its caption, so a caption changed in the schema stops the test here,
    // before the null pointer is used.
    ASSERT_TRUE(pit37);
    EXPECT_EQ(pit37->FFormDef, nullptr);
    ASSERT_GT(pit37->FChilds.size(), 10u);
    for (const auto& section : pit37->FChilds) {
        ASSERT_TRUE(section->FFormDef);
        EXPECT_TRUE(section->FFormDef->GetName().startsWith(QLatin1String("PIT37_")));
        EXPECT_FALSE(section->FCaption.FText.isEmpty());
    }
    // The type column matters only where an element is expected; for box 44 it is not looked at.
    const struct {
        const char* box;
        TPITFormType form;
        bool element;
        TSimpleType type;
    } cases[] = {
        {"44a", PIT37, true, kwota}, // exempt pay of one kind, typed
        {"44", PIT37, false, kwota}, // their sum, worked out by the return
        {"56", PIT37, true, kwotaC}, // advance tax, in whole złoty
        {"12", PIT37, true, tekst},  // surname, in the identification form
        {"79a", PIT36, true, kwota}, {"PITB[#]@7a", PIT36, true, kwota},
    };
    for (const auto& c : cases) {
        QVector<TFindElementDefsRec> found;
        TKogoData kogo = kd_podatnika;
        const bool has = def->FindElementDefs(
            TFormAndField::Create(QLatin1String(c.box), c.form, kd_podatnika), AllDirections, found, kogo);
        EXPECT_EQ(has, c.element) << c.box;
        if (!has || !c.element) continue;
        // The kind is asserted first because the static_cast to TSimpleDef on the next line is
        // valid only for a simple element.
        ASSERT_EQ(found[0].ElementDef->Kind(), TElementKind::Simple) << c.box;
        EXPECT_EQ(static_cast<TSimpleDef*>(found[0].ElementDef)->Type(), c.type) << c.box;
    }
    // identification boxes of every return sit in the one identification form
    QVector<TFindElementDefsRec> found;
    TKogoData kogo = kd_podatnika;
    ASSERT_TRUE(
        def->FindElementDefs(TFormAndField::Create("12", PIT37, kd_podatnika), AllDirections, found, kogo));
    EXPECT_EQ(found[0].ElementDef->FormDef()->GetName(), QStringLiteral("DaneIdent"));
    ClearRycoDataDefs();
}

} // namespace test_transfer_tables
