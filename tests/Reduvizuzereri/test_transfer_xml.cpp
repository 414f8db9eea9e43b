/*
 * Tests the way of a tax settlement from XML into entered data and back. TRycoZubXMLToRycoData
 * reads FORMUL fields into a TRycoData, TTransferFormsCreating turns that data into a tree of
 * transfer forms, TTreeView lets the user tick them, and TRycoDataToRycoZubXML writes what is
 * ticked. The PrepTransfer tests run against a small schema written to a temporary folder, while
 * the PrepTransferContents and PrepTransferWrite tests build the form tree by hand and need just
 * the shipped 2022 tables. The data must be calculated before forms are generated from it, and the
 * schema folder and cache are shared state that the fixture puts back.
 */
#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_creating.h"
#include "Reduvizuzereri/transfer_xml_read.h"
#include "Reduvizuzereri/transfer_xml_write.h"
#include "settlement/settlement_xml.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace test_transfer_xml {

using namespace RycoPrep;
// The plug-in's own form kinds, not the year's form list of the same names.
using RycoPrep::PIT36;
using RycoPrep::PIT36S;
using RycoPrep::PIT37;

namespace {

// Holds only what the tests need. Within params the suffix nrpp gives the taxpayer's box and nrpm
// the spouse's, as with surname boxes 12 and 24. Zwolniony and Inny share box 44 so that their
// values can clash, while 44+ marks an amount added to that box. The box numbers must exist in the
// shipped 2022 tables, since imports and returns are matched through them; the one exception is
// nieznane, which is there to fail. The FieldKey makes the country, box 6, the key by which PIT/ZG
// forms are merged.
const char kSchema[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root name="t">
  <head src="IDENT"><params><cpt>IDENT</cpt></params>
    <form src="DaneIdent"><params><cpt>Dane</cpt></params>
      <tekst name="Nazwisko"><params><PIT37_nrpp>12</PIT37_nrpp><PIT37_nrpm>24</PIT37_nrpm><PIT36_nrpp>12</PIT36_nrpp><PIT36_nrpm>24</PIT36_nrpm></params></tekst>
    </form>
  </head>
  <head src="PRAC"><params><cpt>Praca</cpt></params>
    <kwota name="Zwolniony"><params><PIT37_nrpp>44</PIT37_nrpp><PIT37_nrpm>45</PIT37_nrpm></params></kwota>
    <kwota name="Premia"><params><PIT37_nrpp>44+</PIT37_nrpp></params></kwota>
    <kwota name="Inny"><params><PIT37_nrpp>44</PIT37_nrpp></params></kwota>
  </head>
  <head src="RYCZ"><params><cpt>Ryczałt</cpt></params>
    <kwota name="Przychod"><params><PIT28_nrp>nieznane</PIT28_nrp><PIT36_nrpp>79</PIT36_nrpp></params></kwota>
  </head>
  <head src="ZAGR"><params><cpt>Zagranica</cpt></params>
    <Item name=""><params><attr>[#]</attr></params>
      <tekst name="Panstwo"><params><attr>imp:AsEmpty</attr><PIT36_nrpp>PITZG[#]@6</PIT36_nrpp></params></tekst>
      <kwota name="Dochod"><params><PIT36_nrpp>PITZG[#]@8</PIT36_nrpp></params></kwota>
    </Item>
  </head>
  <head src="DAR"><params><cpt>Darowizny</cpt></params>
    <Item name=""><params><attr>[#]</attr></params>
      <kwota name="Limitowana"><params><PIT36_nrpp>PITO[#]@11a</PIT36_nrpp></params></kwota>
    </Item>
    <Item name="Lista"><params><attr>[#]</attr></params>
      <tekst name="Nazwa"><params><PIT36_nrpp>PITO[#]@D.[#7].1</PIT36_nrpp></params></tekst>
    </Item>
  </head>
  <head src="RACH"><params><cpt>Rachunek</cpt></params>
    <wyborm name="Zglasza"><params><attr>"podatnik","małżonek"</attr><PIT37_nrpp>159</PIT37_nrpp></params></wyborm>
  </head>
  <head src="!SETTINGS"><params/>
    <FieldKey name="fk"><params><PIT36_nrpp>PITZG[#]@6</PIT36_nrpp></params></FieldKey>
  </head>
</root>)";

// Builds one FIELD element. The texts go in unescaped, so a value must not hold quotes or markup,
// and extra has to start with a space because it follows the last attribute directly. All three
// are substituted in one arg call, so a percent sign in a value is not taken for a placeholder.
QString field(const char* analytic, const char* value, const char* extra = "") {
    return QStringLiteral("<FIELD ANALYTIC=\"%1\" VALUE=\"%2\" VALUESTATE=\"1\"%3/>")
        .arg(QLatin1String(analytic), QString::fromUtf8(value), QLatin1String(extra));
}

// The year is text so that tests can pass values that are no number. The collections are
// substituted last, because a later arg call would also replace placeholders found inside them.
QString settlement(int kind, const QString& collections, const char* year = "2022") {
    return QStringLiteral("<?xml version=\"1.0\"?><ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"%1\" "
                          "RODZAJROZLICZENIA=\"%2\"><ROZLICZENIEDATA>%3</ROZLICZENIEDATA></ROZLICZENIE>")
        .arg(QLatin1String(year))
        .arg(kind)
        .arg(collections);
}

// Builds one form for the person given by kogo. Annexes are passed as ready collections in sub;
// when there are none, the SUBFORMULS element is left out altogether.
QString formul(const char* symbol, const char* kogo, const QString& fields, const QString& sub = QString()) {
    return QStringLiteral("<FORMUL NAME=\"%1\" KOGO=\"%2\" "
                          "UPO=\"\"><FORMULOPTIONS/><FORMULDATA>%3</FORMULDATA>%4</FORMUL>")
        .arg(QLatin1String(symbol), QLatin1String(kogo), fields,
             sub.isEmpty() ? QString()
                           : QStringLiteral("<SUBFORMULS>") + sub + QStringLiteral("</SUBFORMULS>"));
}

QString collection(const char* symbol, const QString& formuls) {
    return QStringLiteral("<FORMULCOLLECTION NAME=\"%1\">%2</FORMULCOLLECTION>")
        .arg(QLatin1String(symbol), formuls);
}

// Path prefixes of the two returns. They differ in their first step just as the filters of the two
// families do, so a path with the wrong prefix does not match a row of the return being read.
const char* const kP37 = "PIT37.PIT36PIT37.";
const char* const kP36 = "rPIT36.PIT36.PIT36PIT37.";

// Joins prefix and path into a QByteArray, which converts to the const char* that field() takes.
// The temporary lives until the end of the calling expression, so the pointer holds for the whole
// call but must not be kept.
QByteArray a(const char* prefix, const char* rest) {
    return QByteArray(prefix) + rest;
}

// Gives each test a fresh copy of the small schema and its definition, and holds helpers that read
// a settlement and look up single values.
class PrepTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The file name carries the year: it is the schema for 2022, the year asked for below.
        QFile f(dir.path() + "/Ryco2022XML");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSchema);
        // Closed before the definition is loaded, so that the buffered text is on disk when the
        // loader opens the file.
        f.close();
        SetPluginResourceFolder(dir.path());
        // The cache must be emptied after the folder is switched and before the definition is
        // fetched. Otherwise a 2022 definition cached by another test, made from the shipped
        // schema, could be handed out in place of this one.
        ClearRycoDataDefs();
        def = GetRycoDataDef(2022, -1);
    }
    // The folder and cache outlive the test, so both are reset here. Without that, later tests of
    // the shipped schema would find the small one.
    void TearDown() override {
        ClearRycoDataDefs();
        SetPluginResourceFolder(QString());
    }
    // Reads a settlement in the two steps the reader needs: LoadXML parses and checks the text,
    // then RycoZubXMLToRycoData fills the data and hands back the document with what it did not
    // take. Failures are recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; callers therefore check the result for null themselves.
    std::unique_ptr<TRycoData> read(const QString& xml,
                                    std::unique_ptr<pugi::xml_document>* other = nullptr) {
        TRycoZubXMLToRycoData r;
        QString err;
        EXPECT_EQ(r.LoadXML(xml, err), xr_ok) << err.toStdString();
        std::unique_ptr<TRycoData> data;
        std::unique_ptr<pugi::xml_document> doc;
        EXPECT_TRUE(r.RycoZubXMLToRycoData(def.get(), data, doc, err)) << err.toStdString();
        if (other) *other = std::move(doc);
        return data;
    }
    QString value(TRycoData* d, const char* path, TKogoData k, TPITType t) {
        TElementDef* e = nullptr;
        EXPECT_TRUE(def->FindElementDef(QString::fromLatin1(path), e)) << path;
        TTreeDataNode* n = nullptr;
        if (!e || !d->FindNode(e->GetDataPath(1, k, t), n) || !n->IsValueNode())
            return QStringLiteral("<none>");
        auto* v = static_cast<TValueData*>(n);
        if (!v->InputText().isEmpty()) return QStringLiteral("in:") + v->InputText();
        // An empty Value does not yet mean an empty box: after loading, the text may still be
        // waiting untyped in JSONText.
        return v->Value().IsEmpty() ? v->JSONText()
                                    : v->Value().ToString(); // loaded from a file: not typed yet
    }
    // the taxpayer's value of a repeated item's element on the scale
    QString itemValue(TRycoData* d, const char* path, int i) {
        // Unlike value(), this takes the item number and looks only at the typed value, ignoring
        // input text.
        TElementDef* e = nullptr;
        EXPECT_TRUE(def->FindElementDef(QString::fromLatin1(path), e)) << path;
        TTreeDataNode* n = nullptr;
        return e && d->FindNode(e->GetDataPath(i, kd_podatnika, PIT_Skala), n) && n->IsValueNode()
                   ? static_cast<TValueData*>(n)->Value().ToString()
                   : QStringLiteral("<none>");
    }
    QTemporaryDir dir;
    std::shared_ptr<TRycoDataDef> def;
};

} // namespace

TEST_F(PrepTransfer, JointReturnGoesToBothPersons) {
    // A joint return is one FORMUL for person 0 that holds both persons' fields. Which person a
    // field belongs to is told by the Podatnik or Malzonek step in its path, not by KOGO.
    const QString xml = settlement(
        3,
        collection(
            "P37_29",
            formul(
                "P37_29", "0",
                field(a(kP37, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), "Kowalski") +
                    field(a(kP37, "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), "Kowalska") +
                    field(a(kP37, "Podatnik.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota"), "12,50") +
                    field(a(kP37, "Malzonek.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota"), "1 000,00") +
                    field(a(kP37, "Podatnik.PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn.Kwota"), "5",
                          " EMPTY=\"true\""))) +
            collection("P38_16", formul("P38_16", "0", field("PIT38.X.Tekst", "x"))) +
            collection("XYZ_1", formul("XYZ_1", "0", QString())));
    std::unique_ptr<pugi::xml_document> other;
    auto data = read(xml, &other);
    ASSERT_TRUE(data);
    EXPECT_EQ(value(data.get(), "DaneIdent\\Nazwisko", kd_podatnika, PIT_Skala), "Kowalski");
    EXPECT_EQ(value(data.get(), "DaneIdent\\Nazwisko", kd_malzonka, PIT_Skala), "Kowalska");
    // The raw currency unit is a ten-thousandth: 12,50 becomes 125000, and 1 000,00, read with its
    // space between thousands, becomes 10000000.
    EXPECT_EQ(value(data.get(), "PRAC\\Zwolniony", kd_podatnika, PIT_Skala),
              TValue::FromCurrencyRaw(125000).ToString());
    EXPECT_EQ(value(data.get(), "PRAC\\Zwolniony", kd_malzonka, PIT_Skala),
              TValue::FromCurrencyRaw(10000000).ToString());
    // the collections not taken over stay, the one read is gone
    ASSERT_TRUE(other);
    // P38_16 and the unknown XYZ_1 do not make the reading fail. They are kept in their original
    // order for the writer to carry over, while P37_29 must be gone, or the return would be
    // written twice.
    QStringList names;
    for (pugi::xml_node c : other->child("ROZLICZENIE").child("ROZLICZENIEDATA").children("FORMULCOLLECTION"))
        names << QString::fromUtf8(c.attribute("NAME").value());
    EXPECT_EQ(names, (QStringList{"P38_16", "XYZ_1"}));
}

TEST_F(PrepTransfer, LoadResults) {
    // The result codes tell the caller what kind of input it has. Text that is not XML at all gets
    // xr_NoRycoZubXML; broken XML, a ROZLICZENIE that is not the root element and a year that is
    // not a number give xr_Error.
    TRycoZubXMLToRycoData r;
    QString err;
    EXPECT_EQ(r.LoadXML("{\"json\": 1}", err), xr_NoRycoZubXML);
    EXPECT_EQ(r.LoadXML("<ROZLICZENIE VERSION=\"0.4\" <<", err), xr_Error);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(r.LoadXML("<X><ROZLICZENIE VERSION=\"0.4\"/></X>", err), xr_Error);
    EXPECT_EQ(r.LoadXML(settlement(1, QString(), "abc"), err), xr_Error);
    EXPECT_EQ(err, "W danych nie znaleziono: \"ROKROZLICZENIA\"");
    // These are numbers, but years without tables, so they get a code of their own and a message
    // that names the year as it was written.
    for (const char* year : {"2020", "2101", "67558", "-1"}) {
        EXPECT_EQ(r.LoadXML(settlement(1, QString(), year), err), xr_NoResForYear) << year;
        EXPECT_EQ(err, QStringLiteral("Brak zasobów dla %1 roku").arg(QLatin1String(year)));
    }
    // These settlements pass LoadXML, since their frame is sound. The faults lie inside FORMULDATA
    // and come to light only in the second step, which must fail with the exact message.
    const struct {
        QString fields;
        const char* message;
    } bad[] = {{"<OTHER/>", "W FORMULDATA nieznany element \"OTHER\""},
               {field(a(kP37, "Podatnik.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota"), "12x"),
                "\"12x\" nie jest poprawną kwotą."}};
    for (const auto& b : bad) {
        TRycoZubXMLToRycoData r2;
        ASSERT_EQ(r2.LoadXML(settlement(1, collection("P37_29", formul("P37_29", "0", b.fields))), err),
                  xr_ok);
        std::unique_ptr<TRycoData> data;
        std::unique_ptr<pugi::xml_document> doc;
        EXPECT_FALSE(r2.RycoZubXMLToRycoData(def.get(), data, doc, err));
        EXPECT_EQ(err, QString::fromUtf8(b.message));
    }
    // the data file opens a settlement through the reader
    TLoadedDataType loaded;
    auto d = TRycoData::CreateFromString(
        settlement(
            1, collection("P37_29",
                          formul("P37_29", "0",
                                 field(a(kP37, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                                       "Nowak")))),
        loaded);
    ASSERT_TRUE(d);
    EXPECT_EQ(loaded, ldt_RycoZub);
    EXPECT_EQ(value(d.get(), "DaneIdent\\Nazwisko", kd_podatnika, PIT_Skala), "Nowak");
}

TEST_F(PrepTransfer, SecondAnnexInstanceGoesToTheNextItem) {
    // Both annexes name the same country on purpose: on import every annex instance becomes an
    // item of its own, and equal countries are joined only later, when returns are generated.
    const QString zg1 =
        formul("PZG_7C", "0",
               field("PITZG.PITZG_Panstwo.Tekst", "Niemcy") + field("PITZG.PITZG_ADochodSP.Kwota", "100,00"));
    const QString zg2 =
        formul("PZG_7C", "0",
               field("PITZG.PITZG_Panstwo.Tekst", "Niemcy") + field("PITZG.PITZG_ADochodSP.Kwota", "50,00"));
    auto data = read(settlement(
        1, collection("P36_30", formul("P36_30", "0", QString(), collection("PZG_7C", zg1 + zg2)))));
    ASSERT_TRUE(data);
    TElementDef* e = nullptr;
    ASSERT_TRUE(def->FindElementDef("ZAGR\\Item\\Dochod", e));
    for (int i : {1, 2}) {
        TTreeDataNode* n = nullptr;
        ASSERT_TRUE(data->FindNode(e->GetDataPath(i, kd_podatnika, PIT_Skala), n)) << i;
        // Item 1 must hold 100,00, raw 1000000, and item 2 must hold 50,00, raw 500000, so neither
        // overwrites the other.
        EXPECT_EQ(static_cast<TValueData*>(n)->Value(), TValue::FromCurrencyRaw(i == 1 ? 1000000 : 500000));
    }
}

// An annex that brings only a box read as empty makes no item, and the later annexes' items move up into its
// number, so that the trees, the controls and the generated returns count the same items.
TEST_F(PrepTransfer, AnAnnexImportedAsEmptyLeavesNoGapInTheItems) {
    const QString zg1 =
        formul("PZG_7C", "0",
               field("PITZG.PITZG_Panstwo.Tekst", "Niemcy") + field("PITZG.PITZG_ADochodSP.Kwota", "100,00"));
    // The country element carries imp:AsEmpty, so a country on its own does not make an item.
    // Where an amount comes with it, as in the first and third annex, the country is kept.
    const QString zg2 = formul("PZG_7C", "0", field("PITZG.PITZG_Panstwo.Tekst", "Francja"));
    const QString zg3 =
        formul("PZG_7C", "0",
               field("PITZG.PITZG_Panstwo.Tekst", "Czechy") + field("PITZG.PITZG_ADochodSP.Kwota", "50,00"));
    auto data = read(settlement(
        1, collection("P36_30", formul("P36_30", "0", QString(), collection("PZG_7C", zg1 + zg2 + zg3)))));
    ASSERT_TRUE(data);
    auto at = [&](const char* path, int i) { return itemValue(data.get(), path, i); };
    // Three annexes make two items: Niemcy stays at 1, Francja drops out, and Czechy with its
    // 50,00 moves from 3 to 2.
    EXPECT_EQ(at("ZAGR\\Item\\Panstwo", 1), "Niemcy");
    EXPECT_EQ(at("ZAGR\\Item\\Panstwo", 2), "Czechy");
    EXPECT_EQ(at("ZAGR\\Item\\Dochod", 2), TValue::FromCurrencyRaw(500000).ToString());
    EXPECT_EQ(at("ZAGR\\Item\\Panstwo", 3), "<none>");
    TElementDef* item = nullptr;
    ASSERT_TRUE(def->FindElementDef("ZAGR\\Item", item));
    // The missing value alone would not be enough. The node of item 3 must not exist either, since
    // an empty one left behind would still be counted as an item.
    EXPECT_FALSE(data->NodeExists(item->GetDataPath(3, kd_podatnika, PIT_Skala)));
}

// The rows of an annex's list are items of the list, numbered on over the annex's instances; the annex's own
// boxes stay on the item of their instance. Written back, the rows fill the rows of the first copy.
TEST_F(PrepTransfer, ListRowsOfAnAnnexAreItemsOfTheList) {
    const char* name = "PITO.PITO_InformacjaOObdarowanymIDarowiznie[%1].PITO_NazwaObdarowanego.Tekst";
    // Puts the row number into the index of the path, so row 2 is written as
    // PITO_InformacjaOObdarowanymIDarowiznie[2].
    auto row = [&](int r, const char* text) {
        return field(QString::fromLatin1(name).arg(r).toLatin1(), text);
    };
    const char* limited = "PITO.Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.PITO_"
                          "pp1DarowiznaLimitowanaPozytekPubliczny.Kwota";
    // Each annex numbers its rows from 1, so A and B are rows 1 and 2 of the first and C is row 1
    // of the second. In the list they become items 1, 2 and 3.
    const QString o1 = formul("PO_27", "0", field(limited, "10,00") + row(1, "A") + row(2, "B"));
    const QString o2 = formul("PO_27", "0", field(limited, "20,00") + row(1, "C"));
    auto data = read(
        settlement(1, collection("P36_30", formul("P36_30", "0", QString(), collection("PO_27", o1 + o2)))));
    ASSERT_TRUE(data);
    auto at = [&](const char* path, int i) { return itemValue(data.get(), path, i); };
    // The amount follows the annex instance, not the list: two annexes give two items, although
    // the list has three.
    EXPECT_EQ(at("DAR\\Item\\Limitowana", 1), TValue::FromCurrencyRaw(100000).ToString());
    EXPECT_EQ(at("DAR\\Item\\Limitowana", 2), TValue::FromCurrencyRaw(200000).ToString());
    EXPECT_EQ(at("DAR\\Item\\Limitowana", 3), "<none>");
    EXPECT_EQ(at("DAR\\Lista\\Nazwa", 1), "A");
    EXPECT_EQ(at("DAR\\Lista\\Nazwa", 2), "B");
    EXPECT_EQ(at("DAR\\Lista\\Nazwa", 3), "C");

    QString err;
    // Loaded data have to be completed and calculated before forms are generated from them, in
    // this order.
    def->AfterLoadData(data.get(), err);
    def->CalculateAll(data.get(), err);
    TTransferFormsCreating gen(def.get());
    const ITransferForms forms =
        gen.GenTransferForms(data.get(), kd_podatnika, err, TConversion::Null(), true);
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    // The last argument is false, so the form is only looked up. If generation made no PIT36, the
    // result is null and the check below stops the test.
    ITransferForm pit36 = forms->GetFormByName(
        "PIT36", forms->TransferAnaliza()->GetRycoZubFormByName("PIT36")->FormConst(), PIT36, false);
    ASSERT_TRUE(pit36);
    std::map<QString, QString> boxes; // copy, box -> value
    for (const ITransferForm& o : pit36->Contents()[0]->Forms())
        for (const ITransferFormContent& c : o->Contents())
            for (const ITransferField& f : c->Fields())
                boxes[o->Name() + ":" + f->NumOrSymbol().ToString()] = f->OutputText();
    // The amounts need two copies, as box 11a occurs once on each. The list has room for seven
    // rows on a copy, so C goes to D.3.1 of the first and not to the second, where it was read
    // from.
    EXPECT_EQ(boxes, (std::map<QString, QString>{{"PITO:11a", "10,00"},
                                                 {"PITO(2):11a", "20,00"},
                                                 {"PITO:D.1.1", "A"},
                                                 {"PITO:D.2.1", "B"},
                                                 {"PITO:D.3.1", "C"}}));
}

// Ticked options of a multiple choice, each with the state of a user's entry, are all read.
TEST_F(PrepTransfer, TickedOptionsOfAMultipleChoice) {
    // Each option of the choice has its own path, and -1 means ticked. Both map to box 159, so the
    // second field must add its option and not replace or clash with the first.
    const QString fields =
        field(a(kP37, "PIT36PIT37_OsobaZglaszajacaRachunek.PIT36PIT37_PodatnikZglaszajRachunek.Logiczny"),
              "-1") +
        field(a(kP37, "PIT36PIT37_OsobaZglaszajacaRachunek.PIT36PIT37_MalzonekZglaszajRachunek.Logiczny"),
              "-1");
    auto data = read(settlement(1, collection("P37_29", formul("P37_29", "0", fields))));
    ASSERT_TRUE(data);
    // The options are numbered from 1 in the order of the schema's attr, and the selection is kept
    // as input text, hence the prefix.
    EXPECT_EQ(value(data.get(), "RACH\\Zglasza", kd_podatnika, PIT_Skala), "in:1,2");
}

// Works on the form tree alone: no schema or entered data, just the form constants of the 2022
// tables.
TEST(PrepTransferContents, ContentsFieldsAndMerging) {
    TRycoZubTransferAnaliza* ta = TransferAnalizaForYear(2022);
    auto root = std::make_shared<TTransferForms>(ta);
    const TRycoZubFormConst p36 = ta->GetRycoZubFormByName("PIT36")->FormConst();
    ITransferForm f = root->GetFormByName("PIT36", p36, PIT36, true);
    ASSERT_TRUE(f);
    // Contents are numbered from 1. Asking for the third also makes room for the first two, so the
    // list then has three.
    EXPECT_EQ(f->GetContentByNum(3)->Num(), 3);
    EXPECT_EQ(f->Contents().size(), 3);
    {
        // contents made together live on while any one of them is held
        auto t = std::make_shared<TTransferForm>(nullptr, "PIT36", p36, PIT36);
        // Holds one content while the form and its sibling are released. The content must still
        // know its number and accept fields, so its storage cannot depend on the form's own
        // handle.
        ITransferFormContent kept = t->GetContentByNum(5);
        ITransferFormContent second = t->Contents()[1];
        t.reset();
        second.reset();
        EXPECT_EQ(kept->Num(), 5);
        kept->AddField("s", TAnalytic("A.Logiczny"), TFieldNumOrSymbol::FromString("6"), TValue::FromInt(1),
                       "", "1", false, false);
        EXPECT_EQ(kept->Fields().size(), 1);
    }
    // the same fixed box twice gives one field
    const TFieldNumOrSymbol fixed = TFieldNumOrSymbol::FromString("6_1=1");
    ASSERT_TRUE(fixed.IsFixValue());
    ITransferField x1 = f->GetContentByNum(1)->AddField("s", TAnalytic("A.Logiczny"), fixed,
                                                        TValue::FromInt(1), "", "1", false, false);
    ITransferField x2 = f->GetContentByNum(1)->AddField("s", TAnalytic("A.Logiczny"), fixed,
                                                        TValue::FromInt(1), "", "1", false, false);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(f->GetContentByNum(1)->Fields().size(), 1);
    // a lookup by a path ending in a backslash never creates
    EXPECT_EQ(root->GetFormByName("PIT36\\", p36, PIT36, true), nullptr);
    // two PIT/ZG of one country are one form; another country stays apart
    const TRycoZubFormConst zg = ta->GetRycoZubFormByName("PITZG")->FormConst();
    // Adds a PIT/ZG below PIT36; the backslash in the path separates parent and annex. The last
    // argument of AddField marks the country as a key field, which MergeFormsByFieldKey compares.
    auto addZg = [&](const char* name, const char* country) {
        ITransferForm z = root->GetFormByName(QStringLiteral("PIT36\\") + name, zg, PIT36, true);
        z->GetContentByNum(1)->AddField("s", TAnalytic("PITZG.PITZG_Panstwo.Tekst"),
                                        TFieldNumOrSymbol::FromString("6"), TValue::FromString(country), "",
                                        country, false, true);
        return z;
    };
    addZg("PITZG", "Niemcy");
    addZg("PITZG(2)", "NIEMCY");
    addZg("PITZG(3)", "Francja");
    // a PIT/BR needs a PIT/B beside it
    ASSERT_TRUE(
        root->GetFormByName("PIT36\\PITBR", ta->GetRycoZubFormByName("PITBR")->FormConst(), PIT36, true));
    // Merging runs over the whole tree and also adds forms that others require. The PITB in the
    // final list comes from this call, as only PITBR was added above.
    root->MergeFormsByFieldKey();
    QVector<ITransferForm> zgs;
    ASSERT_TRUE(f->GetContentByNum(1)->GetFormsByFamily("PITZG", zgs));
    // Niemcy and NIEMCY agree without regard to case, so PITZG(2) becomes the second content of
    // PITZG. Francja keeps its own form and also its name, PITZG(3); the forms left are not
    // renumbered.
    ASSERT_EQ(zgs.size(), 2);
    EXPECT_EQ(zgs[0]->Contents().size(), 2);
    EXPECT_EQ(zgs[0]->Contents()[1]->Fields().size(), 0); // the merged form's key is gone
    QStringList names;
    for (const ITransferForm& x : f->GetContentByNum(1)->Forms())
        names << x->Name();
    // The required PITB stands before the PITBR that asked for it, and the annexes of one family
    // stay together.
    EXPECT_EQ(names, (QStringList{"PITZG", "PITZG(3)", "PITB", "PITBR"}));
}

// The empty contents before a far number are made only when asked for, in their place and with the numbers
// they have had since their own form made them, also after a merge.
TEST(PrepTransferContents, ContentsAskedForLateKeepTheirPlacesAndNumbers) {
    TRycoZubTransferAnaliza* ta = TransferAnalizaForYear(2022);
    const TRycoZubFormConst zg = ta->GetRycoZubFormByName("PITZG")->FormConst();
    auto a = std::make_shared<TTransferForm>(nullptr, "PITZG", zg, PIT36);
    auto b = std::make_shared<TTransferForm>(nullptr, "PITZG(2)", zg, PIT36);
    const ITransferFormContent a4 = a->GetContentByNum(4);
    const ITransferFormContent b3 = b->GetContentByNum(3);
    // ContentCount gives positions, MadeContents the objects that exist. Asking for number 4 makes
    // four positions but only two objects.
    EXPECT_EQ(a->ContentCount(), 4);
    EXPECT_EQ(a->MadeContents().size(), 2);
    a->MergeForm(b.get());
    // A merge moves the contents, it does not copy them: the source is left with no positions and
    // no first content.
    EXPECT_EQ(b->ContentCount(), 0);
    EXPECT_TRUE(b->Contents().isEmpty());
    EXPECT_FALSE(b->FirstContent());
    // Content 2 is made only now, after the merge, and must still take the second place and not
    // the end.
    const ITransferFormContent a2 = a->GetContentByNum(2);
    EXPECT_EQ(a2->Num(), 2);
    // The form had four positions before the merge, so position 6 is 4 + 2, the second content of
    // the merged form, which keeps its number 2.
    EXPECT_EQ(a->GetContentByNum(6)->Num(), 2); // the merged form's second
    EXPECT_EQ(a->GetContentByNum(9)->Num(), 9); // past the end: by position
    EXPECT_EQ(a->FirstContent(), a->MadeContents().first());
    // Contents() fills all remaining gaps. The numbers run 1 to 4 from the form itself, 1 to 3
    // from the merged one, then 8 and 9 by position, as those were added when the count was
    // already seven.
    QVector<int> nums;
    for (const ITransferFormContent& c : a->Contents()) {
        nums << c->Num();
        // Contents that came from the other form must point to their new owner, or they would lead
        // back to the emptied form.
        EXPECT_EQ(c->TransferForm(), a.get());
    }
    EXPECT_EQ(nums, (QVector<int>{1, 2, 3, 4, 1, 2, 3, 8, 9}));
    // Contents handed out earlier must be the same objects found in the list: b3 was third in its
    // form and is now at index 4 + 2 = 6.
    EXPECT_EQ(a->Contents()[1], a2);
    EXPECT_EQ(a->Contents()[3], a4);
    EXPECT_EQ(a->Contents()[6], b3);
    EXPECT_EQ(a->MadeContents().size(), 9);
}

// Each form joins the first earlier one whose key boxes agree (case ignored, also beyond ASCII); forms whose
// key boxes differ in kind compare only the boxes they share.
TEST(PrepTransferContents, MergingByKeysKeepsOrder) {
    TRycoZubTransferAnaliza* ta = TransferAnalizaForYear(2022);
    const TRycoZubFormConst p36 = ta->GetRycoZubFormByName("PIT36")->FormConst();
    const TRycoZubFormConst zg = ta->GetRycoZubFormByName("PITZG")->FormConst();
    using TKeys = QVector<QPair<QString, QString>>;
    // A case lists the key boxes of each form, as pairs of box and value, and the groups expected
    // after merging, told by each form's number counted from 1.
    struct TCase {
        QVector<TKeys> forms;
        QVector<QStringList> result; // the own marks of each form left, in their contents' order
    };
    // In the second case the keys 7 and 6 come in the opposite order and still agree. In the
    // third, form 3 shares no box with form 1, so nothing disagrees and it joins that form,
    // although form 2 holds the same key 7. In the last, box 6 says both A and B, so the form does
    // not agree with a plain A.
    const QVector<TCase> cases = {
        {{{{"6", "Niemcy"}}, {{"6", "Włochy"}}, {{"6", "NIEMCY"}}, {{"6", "WŁOCHY"}}, {{"6", "niemcy"}}},
         {{"1", "3", "5"}, {"2", "4"}}},
        {{{{"6", "A"}, {"7", "x"}}, {{"7", "X"}, {"6", "a"}}, {{"6", "A"}, {"7", "y"}}}, {{"1", "2"}, {"3"}}},
        // not one kind of keys: the pairwise rule, so the third joins the first through no shared box
        {{{{"6", "A"}}, {{"6", "B"}, {"7", "z"}}, {{"7", "z"}}}, {{"1", "3"}, {"2"}}},
        // a key box twice in a form that disagrees with itself
        {{{{"6", "A"}, {"6", "B"}}, {{"6", "A"}}}, {{"1"}, {"2"}}},
    };
    for (int k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        auto root = std::make_shared<TTransferForms>(ta);
        ITransferForm f = root->GetFormByName("PIT36", p36, PIT36, true);
        for (int i = 0; i < cases[k].forms.size(); ++i) {
            // The first copy has the bare family name; later ones carry their number, as in
            // PITZG(2).
            const QString name = i == 0 ? QStringLiteral("PITZG") : QStringLiteral("PITZG(%1)").arg(i + 1);
            ITransferFormContent c =
                root->GetFormByName(QStringLiteral("PIT36\\") + name, zg, PIT36, true)->GetContentByNum(1);
            const QString mark = QString::number(i + 1);
            // The mark is an ordinary field, not a key, so it plays no part in the comparison but
            // shows afterwards which form a content came from.
            c->AddField("s", TAnalytic("PITZG.Znak"), TFieldNumOrSymbol::FromString("1"),
                        TValue::FromString(mark), "", mark, false, false);
            for (const auto& key : cases[k].forms[i])
                c->AddField("s", TAnalytic("PITZG.Klucz" + key.first),
                            TFieldNumOrSymbol::FromString(key.first), TValue::FromString(key.second), "",
                            key.second, false, true);
        }
        root->MergeFormsByFieldKey();
        QVector<QStringList> result;
        for (const ITransferForm& z : f->GetContentByNum(1)->Forms()) {
            // Key fields are left out, because a merged form loses its keys. What remains are the
            // marks in content order, which also shows that forms join in the order they were
            // added.
            QStringList marks;
            for (const ITransferFormContent& c : z->Contents())
                for (const ITransferField& x : c->Fields())
                    if (!x->IsFieldKey()) marks << x->OutputText();
            result << marks;
        }
        EXPECT_EQ(result, cases[k].result);
    }
}

namespace {

// Keeps the forms, trees and written documents of one run together, index 0 for the taxpayer and 1
// for the spouse. The writer gets plain pointers to the trees, so these have to stay in place
// while it runs.
struct TOutput {
    ITransferForms forms[2];
    TTreeView trees[2];
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    QStringList texts;
};

} // namespace

// Takes entered data through the whole way to XML text: calculate, generate forms for each person,
// load them into that person's tree, then write. The text in other holds the collections kept from
// reading; it goes both to the trees and to the writer. A failed ASSERT leaves only this function,
// so callers must check the number of texts before using them.
static void generate(TRycoDataDef* def, TRycoData* data, TOutput& out, TDlaKogo who,
                     const QString& other = QString(), QString* errors = nullptr) {
    QString calcErrors;
    def->CalculateAll(data, calcErrors);
    std::unique_ptr<pugi::xml_document> otherDoc;
    if (!other.isEmpty()) {
        otherDoc = std::make_unique<pugi::xml_document>();
        otherDoc->load_string(other.toUtf8().constData());
    }
    for (int i = 0; i < 2; ++i) {
        const TKogoData k = i == 0 ? kd_podatnika : kd_malzonka;
        TTransferFormsCreating gen(def);
        QString err;
        out.forms[i] = gen.GenTransferForms(data, k, err, TConversion::Null(), true);
        if (errors) *errors += err;
        out.trees[i].LoadTreeView(out.forms[i], k, otherDoc.get(), true);
    }
    TRycoDataToRycoZubXML w;
    QString err;
    ASSERT_TRUE(w.GenRycoZubXML(2022, who, {&out.trees[0], &out.trees[1]}, other, true, out.docs, err));
    for (const auto& d : out.docs)
        out.texts << RycoZubXMLDocumentText(*d);
}

TEST_F(PrepTransfer, GeneratedReturnsRoundTrip) {
    const QString zg1 =
        formul("PZG_7C", "0",
               field("PITZG.PITZG_Panstwo.Tekst", "Niemcy") + field("PITZG.PITZG_ADochodSP.Kwota", "100,00"));
    const QString zg2 =
        formul("PZG_7C", "0",
               field("PITZG.PITZG_Panstwo.Tekst", "Niemcy") + field("PITZG.PITZG_ADochodSP.Kwota", "50,00"));
    // An element PODZIALKWOTPODATNIK is slipped in behind the data to show that the writer leaves
    // such a division out, whereas the P38_16 collection has to survive.
    const QString xml =
        settlement(
            1, collection("P36_30",
                          formul("P36_30", "0",
                                 field(a(kP36, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                                       "Kowalski"),
                                 collection("PZG_7C", zg1 + zg2))) +
                   collection("P38_16", formul("P38_16", "0", field("PIT38.X.Tekst", "x"))))
            .replace("</ROZLICZENIEDATA>", "</ROZLICZENIEDATA><PODZIALKWOTPODATNIK/>");
    std::unique_ptr<pugi::xml_document> other;
    auto data = read(xml, &other);
    ASSERT_TRUE(data && other);
    TOutput out;
    // Output is asked for both persons, but the spouse has no data and so no forms, and a single
    // document is expected.
    generate(def.get(), data.get(), out, KogoSet(kd_podatnika) | KogoSet(kd_malzonka),
             XmlDocumentText(*other));
    ASSERT_EQ(out.forms[0]->Forms().size(), 1);
    ITransferForm p36 = out.forms[0]->Forms()[0];
    EXPECT_EQ(p36->Name(), "PIT36");
    QVector<ITransferForm> zgs;
    ASSERT_TRUE(p36->Contents()[0]->GetFormsByFamily("PITZG", zgs));
    EXPECT_EQ(zgs.size(), 1); // one country: one PIT/ZG
    EXPECT_TRUE(out.forms[1]->Forms().isEmpty());

    ASSERT_EQ(out.texts.size(), 1);
    const QString text = out.texts[0];
    // The checksum covers the content: the text as written passes, and changing one letter of the
    // surname must be noticed.
    EXPECT_EQ(CheckRozliczenieCRC(text), TRozliczenieCRCCheck::Ok) << text.toStdString();
    QString changed = text;
    changed.replace("Kowalski", "Kowalsky");
    EXPECT_EQ(CheckRozliczenieCRC(changed), TRozliczenieCRCCheck::Mismatch);
    EXPECT_FALSE(text.contains("PODZIALKWOT"));
    EXPECT_TRUE(text.contains("NAME=\"P38_16\"")); // the other form is carried as it was

    // back into entered data: the same values
    auto again = read(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(value(again.get(), "DaneIdent\\Nazwisko", kd_podatnika, PIT_Skala), "Kowalski");
    TElementDef* e = nullptr;
    ASSERT_TRUE(def->FindElementDef("ZAGR\\Item\\Panstwo", e));
    TTreeDataNode* n = nullptr;
    ASSERT_TRUE(again->FindNode(e->GetDataPath(1, kd_podatnika, PIT_Skala), n));
    EXPECT_EQ(static_cast<TValueData*>(n)->Value().ToString(), "Niemcy");
}

namespace {

// Makes a form tree with one empty top-level form of the given family. GetFormByName is called for
// its side effect, since its last argument lets it create the form.
ITransferForms outputWith(const char* family, TPITFormType type,
                          const QVector<ITransferField>* dummy = nullptr) {
    Q_UNUSED(dummy);
    TRycoZubTransferAnaliza* ta = TransferAnalizaForYear(2022);
    auto root = std::make_shared<TTransferForms>(ta);
    root->GetFormByName(QLatin1String(family), ta->GetRycoZubFormByName(QLatin1String(family))->FormConst(),
                        type, true);
    return root;
}

// Puts a box on the first content of a top-level form, chosen by its index in Forms(). With add
// set the amount is one of several summed in the box; input is the text the user typed, if there
// is some.
void addBox(const ITransferForms& root, int form, const char* analytic, const char* box, const TValue& v,
            bool add = false, const QString& input = QString()) {
    root->Forms()[form]->GetContentByNum(1)->AddField("s", TAnalytic(QLatin1String(analytic)),
                                                      TFieldNumOrSymbol::FromString(QLatin1String(box)), v,
                                                      input, v.ToString(), add, false);
}

// Writes hand-made forms for the taxpayer and the spouse. Either may be null, which gives that
// person an empty tree. The documents own their content and may be used after the local trees are
// gone.
std::vector<std::unique_ptr<pugi::xml_document>> write(const ITransferForms& p, const ITransferForms& m,
                                                       TDlaKogo who, const QString& other = QString()) {
    TTreeView t0, t1;
    t0.LoadTreeView(p, kd_podatnika, nullptr, true);
    t1.LoadTreeView(m, kd_malzonka, nullptr, true);
    TRycoDataToRycoZubXML w;
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    QString err;
    EXPECT_TRUE(w.GenRycoZubXML(2022, who, {&t0, &t1}, other, false, docs, err));
    return docs;
}

// Gives the persons of the top-level forms in document order. Annexes lie deeper, under
// SUBFORMULS, and do not match the path.
QStringList kogos(const pugi::xml_document& d) {
    QStringList r;
    for (pugi::xpath_node n : d.select_nodes("/ROZLICZENIE/ROZLICZENIEDATA/FORMULCOLLECTION/FORMUL"))
        r << QString::fromUtf8(n.node().attribute("KOGO").value());
    return r;
}

QString rodzaj(const pugi::xml_document& d) {
    return QString::fromUtf8(d.child("ROZLICZENIE").attribute("RODZAJROZLICZENIA").value());
}

} // namespace

TEST(PrepTransferWrite, PersonsAndDocuments) {
    const TDlaKogo both = KogoSet(kd_podatnika) | KogoSet(kd_malzonka);
    auto p = outputWith("PIT37", PIT37);
    auto m = outputWith("PIT37", PIT37);
    addBox(p, 0, "PIT37.A.Tekst", "12", TValue::FromString("A"));
    addBox(m, 0, "PIT37.A.Tekst", "12", TValue::FromString("B"));
    // Two separate returns share one document: the spouse's form is told apart by KOGO 1 and the
    // settlement kind is 4.
    auto docs = write(p, m, both);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(kogos(*docs[0]), (QStringList{"0", "1"}));
    EXPECT_EQ(rodzaj(*docs[0]), "4");
    // the spouse alone is the taxpayer of her own settlement
    docs = write(p, m, KogoSet(kd_malzonka));
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(kogos(*docs[0]), (QStringList{"0"}));
    EXPECT_EQ(rodzaj(*docs[0]), "1");
    // an inheritance return goes into a document of its own, each finished with its kind
    auto ps = outputWith("PIT37", PIT37);
    TRycoZubTransferAnaliza* ta = TransferAnalizaForYear(2022);
    // The inheritance return is a second top-level form in the same tree, so the split into two
    // documents is made by the writer and not by the caller.
    ps->GetFormByName("PIT36S", ta->GetRycoZubFormByName("PIT36S")->FormConst(), PIT36S, true);
    docs = write(ps, nullptr, both);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(rodzaj(*docs[0]), "1");
    EXPECT_EQ(rodzaj(*docs[1]), "1");
    EXPECT_STREQ(
        docs[1]->child("ROZLICZENIE").child("ROZLICZENIEDATA").first_child().attribute("NAME").value(),
        "P36S_30");
    // Each document must be complete in itself, with its own checksum and its attributes in this
    // exact order.
    for (const auto& d : docs) {
        const QString text = RycoZubXMLDocumentText(*d);
        EXPECT_EQ(CheckRozliczenieCRC(text), TRozliczenieCRCCheck::Ok);
        EXPECT_TRUE(text.contains(
            "<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"1\" CRC=\""))
            << text.toStdString();
    }
}

TEST(PrepTransferWrite, Boxes) {
    auto p = outputWith("PIT37", PIT37);
    // The typed text has the character U+00B7 in the place of the decimal comma; in the file the
    // first amount must read 100,00.
    addBox(p, 0, "PIT37.K.Kwota", "44", TValue::FromCurrencyRaw(1000000), false,
           QString("100") + QChar(0xB7) + "00");
    addBox(p, 0, "PIT37.K.Kwota", "44+", TValue::FromCurrencyRaw(505000), true,
           QString("50") + QChar(0xB7) + "50");
    // A value that is empty still yields a FIELD, but one without a VALUE attribute.
    addBox(p, 0, "PIT37.E.Kwota", "45", TValue());
    addBox(p, 0, "PIT37.D.Data", "14", TValue::FromDate(DateToDayNumber(QDate(1980, 5, 17))));
    // A multiple choice has one path per option. The words 1 and 3 tick the first and third, and
    // the second is written too, as 0.
    p->Forms()[0]->GetContentByNum(1)->AddField(
        "s",
        QVector<TAnalytic>{TAnalytic("PIT37.W.O1.Logiczny"), TAnalytic("PIT37.W.O2.Logiczny"),
                           TAnalytic("PIT37.W.O3.Logiczny")},
        TFieldNumOrSymbol::FromString("6"), TValue::FromWords({1, 3}), "", "", false, false);
    // For a single choice the number 2 selects the second path; the other option gets no FIELD at
    // all.
    p->Forms()[0]->GetContentByNum(1)->AddField(
        "s", QVector<TAnalytic>{TAnalytic("PIT37.C.O1.Logiczny"), TAnalytic("PIT37.C.O2.Logiczny")},
        TFieldNumOrSymbol::FromString("10"), TValue::FromInt(2), "", "", false, false);
    TTreeView t0;
    t0.LoadTreeView(p, kd_podatnika, nullptr, true);
    ASSERT_EQ(t0.Count(), 1);
    EXPECT_EQ(t0.Item(0)->Item(0)->Text, "44:"); // a group of the added amounts
    EXPECT_EQ(t0.Item(0)->Item(0)->Count(), 2);
    auto docs = write(p, nullptr, KogoSet(kd_podatnika));
    ASSERT_EQ(docs.size(), 1u);
    // Each FIELD adds three entries: value, input text and whether VALUE was there at all, since a
    // missing attribute also reads as an empty string. A list of exactly three thus also proves
    // that the path was written once.
    std::map<QString, QStringList> fields;
    for (pugi::xpath_node n : docs[0]->select_nodes("//FIELD"))
        fields[QString::fromUtf8(n.node().attribute("ANALYTIC").value())]
            << QString::fromUtf8(n.node().attribute("VALUE").value())
            << QString::fromUtf8(n.node().attribute("INPUTVALUE").value())
            << (n.node().attribute("VALUE") ? "v" : "-");
    // Both parts of box 44 end in one FIELD: 1000000 + 505000 = 1505000 ten-thousandths, written
    // 150,5, with the parts joined by a plus sign in INPUTVALUE.
    EXPECT_EQ(fields["PIT37.K.Kwota"], (QStringList{"150,5", "100,00+50,5", "v"}));
    EXPECT_EQ(fields["PIT37.E.Kwota"], (QStringList{"", "", "-"})); // an empty box leaves the analytic alone
    EXPECT_EQ(fields["PIT37.D.Data"], (QStringList{"17-05-1980", "", "v"}));
    EXPECT_EQ(fields["PIT37.W.O1.Logiczny"].first(), "-1");
    EXPECT_EQ(fields["PIT37.W.O2.Logiczny"].first(), "0");
    EXPECT_EQ(fields["PIT37.W.O3.Logiczny"].first(), "-1");
    // Asked with count(), because the index operator would create the entry and hide that it is
    // missing.
    EXPECT_EQ(fields.count("PIT37.C.O1.Logiczny"), 0u); // one option: the box of that option
    EXPECT_EQ(fields["PIT37.C.O2.Logiczny"].first(), "-1");
}

TEST_F(PrepTransfer, GenerationConflictsConversionAndIdentification) {
    // Creates the value node if needed and fills it. An ASSERT that fails in here leaves only the
    // lambda, not the test.
    auto setValue = [&](TRycoData& d, const char* path, TKogoData k, TPITType t, const TValue& v) {
        TElementDef* e = nullptr;
        ASSERT_TRUE(def->FindElementDef(QString::fromLatin1(path), e)) << path;
        TValueData* vd = d.GetValueData(e->GetDataPath(1, k, t), true);
        vd->SetValue(v);
        static_cast<TSimpleDef*>(e)->ValueToOutput(vd, false); // as an edit element leaves it
    };
    // Calculates first, then generates with a new generator, so that one case cannot influence the
    // next.
    auto gen = [&](TRycoData& d, const TConversion& c, QString& errors) {
        QString calc;
        def->CalculateAll(&d, calc);
        TTransferFormsCreating g(def.get());
        return g.GenTransferForms(&d, kd_podatnika, errors, c, true);
    };
    {
        // one box, two values: reported once, the first stays; an equal value is no conflict
        for (qint64 other : {qint64(2000000), qint64(1000000)}) {
            TRycoData d(2022, -1);
            // Both elements write to taxpayer box 44 of PIT-37. Zwolniony comes first in the
            // schema, so its 100,00 is the value that stays.
            setValue(d, "PRAC\\Zwolniony", kd_podatnika, PIT_Skala, TValue::FromCurrencyRaw(1000000));
            setValue(d, "PRAC\\Inny", kd_podatnika, PIT_Skala, TValue::FromCurrencyRaw(other));
            QString errors;
            ITransferForms r = gen(d, TConversion::Null(), errors);
            ASSERT_EQ(r->Forms().size(), 1);
            const auto& fields = r->Forms()[0]->Contents()[0]->Fields();
            ASSERT_EQ(fields.size(), 1);
            EXPECT_EQ(fields[0]->Value(), TValue::FromCurrencyRaw(1000000));
            // The message is expected exactly when the second value differs: 200,00 against 100,00
            // is reported, 100,00 against 100,00 is not.
            EXPECT_EQ(errors.startsWith("Niezgodne wartości przenoszone do PIT37_44"), other != 1000000)
                << errors.toStdString();
        }
    }
    {
        // PIT-28 data written into the PIT-36 boxes
        TRycoData d(2022, -1);
        // The element has box nieznane for PIT-28 and box 79 for PIT-36. Converting from
        // PIT_Ryczalt to PIT_Skala makes the generator use the second, so the unknown box is not
        // met.
        setValue(d, "RYCZ\\Przychod", kd_podatnika, PIT_Ryczalt, TValue::FromCurrencyRaw(5000000));
        QString errors;
        ITransferForms r = gen(d, TConversion::Create(PITTypeSet(PIT_Ryczalt), PIT_Skala), errors);
        ASSERT_EQ(r->Forms().size(), 1);
        EXPECT_EQ(r->Forms()[0]->Name(), "PIT36");
        ASSERT_EQ(r->Forms()[0]->Contents()[0]->Fields().size(), 1);
        EXPECT_TRUE(
            r->Forms()[0]->Contents()[0]->Fields()[0]->Analytics().FAnalytics[0].StartsWith("rPIT36."));
        // without the conversion the PIT-28 box is unknown: reported after the run
        TTransferFormsCreating g(def.get());
        // Caught by hand because the message must name the form and box that have no row in the
        // tables.
        try {
            g.GenTransferForms(&d, kd_podatnika, errors, TConversion::Null(), true);
            ADD_FAILURE();
        } catch (const EPrepError& e) {
            EXPECT_EQ(e.Message(), "GenTransferFormuls: PIT28:nieznane");
        }
    }
    {
        // identification data alone make no return
        TRycoData d(2022, -1);
        setValue(d, "DaneIdent\\Nazwisko", kd_podatnika, PIT_Skala, TValue::FromString("Nowak"));
        QString errors;
        EXPECT_TRUE(gen(d, TConversion::Null(), errors)->Forms().isEmpty());
        // One amount is enough for a return to be made, and the surname then goes along with it as
        // a second field.
        setValue(d, "PRAC\\Zwolniony", kd_podatnika, PIT_Skala, TValue::FromCurrencyRaw(10000));
        ITransferForms r = gen(d, TConversion::Null(), errors);
        ASSERT_EQ(r->Forms().size(), 1);
        EXPECT_EQ(r->Forms()[0]->Contents()[0]->Fields().size(), 2); // the amount and then the name
    }
    {
        // one generator run again after a box under a name the data did not hold is filled
        TRycoData d(2022, -1);
        setValue(d, "PRAC\\Zwolniony", kd_podatnika, PIT_Skala, TValue::FromCurrencyRaw(10000));
        QString calc, errors;
        def->CalculateAll(&d, calc);
        // The generator is kept across the runs below, so nothing it remembers from one run, such
        // as an element found absent or a person's values, may show in the next.
        TTransferFormsCreating g(def.get());
        ITransferForms r = g.GenTransferForms(&d, kd_podatnika, errors, TConversion::Null(), true);
        ASSERT_EQ(r->Forms().size(), 1);
        EXPECT_EQ(r->Forms()[0]->Contents()[0]->Fields().size(), 1);
        // Premia has box 44+, so its amount stands as a field of its own beside the one for 44 and
        // does not clash with it. The data are calculated again after each change.
        setValue(d, "PRAC\\Premia", kd_podatnika, PIT_Skala, TValue::FromCurrencyRaw(5000));
        def->CalculateAll(&d, calc);
        r = g.GenTransferForms(&d, kd_podatnika, errors, TConversion::Null(), true);
        ASSERT_EQ(r->Forms().size(), 1);
        EXPECT_EQ(r->Forms()[0]->Contents()[0]->Fields().size(), 2);
        // and for the other person: that person's own data
        setValue(d, "PRAC\\Zwolniony", kd_malzonka, PIT_Skala, TValue::FromCurrencyRaw(20000));
        def->CalculateAll(&d, calc);
        r = g.GenTransferForms(&d, kd_malzonka, errors, TConversion::Null(), true);
        ASSERT_EQ(r->Forms().size(), 1);
        ASSERT_EQ(r->Forms()[0]->Contents()[0]->Fields().size(), 1);
        EXPECT_EQ(r->Forms()[0]->Contents()[0]->Fields()[0]->Value(), TValue::FromCurrencyRaw(20000));
    }
}

// The output tree as an item model: ticks shown in three states, a tick or untick through the model moves the
// branch, and the writer takes what is ticked.
TEST(PrepTransferWrite, TreeModelTicksAndWhatIsWritten) {
    auto p = outputWith("PIT37", PIT37);
    addBox(p, 0, "PIT37.PIT36PIT37.Podatnik.A.Tekst", "12", TValue::FromString("Kowalski"));
    addBox(p, 0, "PIT37.K.Kwota", "44", TValue::FromCurrencyRaw(1000000));
    addBox(p, 0, "PIT37.K.Kwota", "44+", TValue::FromCurrencyRaw(505000), true);
    TTreeView t0;
    int changes = 0;
    // Connected before loading. The count is only required to be above zero later, as the number
    // of signals per tick is not part of the contract.
    QObject::connect(&t0, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    t0.LoadTreeView(p, kd_podatnika, nullptr, true);
    ASSERT_EQ(t0.rowCount(), 1);
    const QModelIndex form = t0.index(0, 0);
    EXPECT_EQ(t0.data(form).toString(), t0.Item(0)->Text);
    ASSERT_EQ(t0.rowCount(form), 2); // the name and the group of the added amounts
    // These indexes are used to the end of the test. That works because ticking changes states
    // only and must not insert, remove or reset rows.
    const QModelIndex name = t0.index(0, 0, form), group = t0.index(1, 0, form);
    EXPECT_EQ(t0.parent(name), form);
    EXPECT_EQ(t0.rowCount(group), 2);
    EXPECT_EQ(t0.data(form, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(t0.flags(name) & Qt::ItemIsUserCheckable);

    // one box unticked: the form is partly ticked and is still written, without that box
    ASSERT_TRUE(t0.setData(name, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(t0.data(name, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(t0.data(form, Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // The writer takes a tree for each person, so an empty one stands for the spouse, who has no
    // return here.
    TTreeView none;
    TRycoDataToRycoZubXML w;
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    QString err;
    ASSERT_TRUE(w.GenRycoZubXML(2022, KogoSet(kd_podatnika), {&t0, &none}, QString(), false, docs, err));
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_FALSE(docs[0]->select_node("//FIELD[@ANALYTIC='PIT37.PIT36PIT37.Podatnik.A.Tekst']"));
    EXPECT_TRUE(docs[0]->select_node("//FIELD[@ANALYTIC='PIT37.K.Kwota']"));

    // the form unticked takes its boxes along; a box ticked again brings its form back
    ASSERT_TRUE(t0.setData(form, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(t0.IsChecked());
    EXPECT_EQ(t0.data(t0.index(0, 0, group), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Ticking goes upwards too, or the box would be ticked under a form that is not written. The
    // form ends up partly ticked, as the group is still off.
    ASSERT_TRUE(t0.setData(name, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(t0.IsChecked());
    EXPECT_EQ(t0.data(form, Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // a partly ticked form clicked is ticked through
    ASSERT_TRUE(t0.setData(form, Qt::PartiallyChecked, Qt::CheckStateRole));
    EXPECT_EQ(t0.data(form, Qt::CheckStateRole).toInt(), Qt::Checked);
    // Other roles are refused, and a row outside the tree gives an invalid index.
    EXPECT_FALSE(t0.setData(form, QStringLiteral("x"), Qt::DisplayRole));
    EXPECT_FALSE(t0.index(5, 0).isValid());
}

// A spouse's own return has the spouse in the taxpayer's column: the boxes taken from the spouse's column of
// a joint return change columns when written.
TEST(PrepTransferWrite, SpouseBoxesGoToTheTaxpayerColumnOfTheSpousesReturn) {
    auto p = outputWith("PIT37", PIT37);
    auto m = outputWith("PIT37", PIT37);
    addBox(p, 0, "PIT37.PIT36PIT37.Podatnik.D.Nazwisko.Tekst", "12", TValue::FromString("Kowalski"));
    // Path and box are those of the spouse's column in a joint return, Malzonek and 24, although
    // the form belongs to the spouse's own tree.
    addBox(m, 0, "PIT37.PIT36PIT37.Malzonek.D.Nazwisko.Tekst", "24", TValue::FromString("Kowalska"));
    auto docs = write(p, m, KogoSet(kd_podatnika) | KogoSet(kd_malzonka));
    ASSERT_EQ(docs.size(), 1u);
    // In the form of person 1 the Malzonek step must have become Podatnik, while the value is
    // still Kowalska: only the column changes.
    const pugi::xpath_node_set spouse = docs[0]->select_nodes("//FORMUL[@KOGO='1']/FORMULDATA/FIELD");
    ASSERT_EQ(spouse.size(), 1u);
    EXPECT_STREQ(spouse.first().node().attribute("ANALYTIC").value(),
                 "PIT37.PIT36PIT37.Podatnik.D.Nazwisko.Tekst");
    EXPECT_STREQ(spouse.first().node().attribute("VALUE").value(), "Kowalska");
    // The taxpayer's own form was in the right column already and must come out unchanged, with
    // one field.
    const pugi::xpath_node_set taxpayer = docs[0]->select_nodes("//FORMUL[@KOGO='0']/FORMULDATA/FIELD");
    ASSERT_EQ(taxpayer.size(), 1u);
    EXPECT_STREQ(taxpayer.first().node().attribute("ANALYTIC").value(),
                 "PIT37.PIT36PIT37.Podatnik.D.Nazwisko.Tekst");
}

} // namespace test_transfer_xml
