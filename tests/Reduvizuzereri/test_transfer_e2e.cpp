// Settlements of the main program through the shipped tables and schema: read into entered data, made into
// each person's returns, written as settlement XML and read back.
#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_creating.h"
#include "Reduvizuzereri/transfer_xml_read.h"
#include "Reduvizuzereri/transfer_xml_write.h"
#include "settlement/settlement_xml.h"

#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>

using namespace RycoPrep;

namespace {

// Both texts go into the XML as they are, without escaping, so a value with a quote, "<" or "&"
// would break the document. The two-argument arg() fills both places in one pass, so a "%1" inside
// the value is not replaced.
QString f(const QString& analytic, const QString& value) {
    return QStringLiteral("<FIELD EMPTY=\"false\" ANALYTIC=\"%1\" VALUE=\"%2\" VALUESTATE=\"1\" INPUTVALUE=\"\"/>")
        .arg(analytic, value);
}
// Annexes passed in sub are nested inside their owner's FORMUL; with none the SUBFORMULS element
// is left out altogether.
QString formul(const QString& symbol, const char* kogo, const QString& fields, const QString& sub = QString()) {
    return QStringLiteral("<FORMUL NAME=\"%1\" KOGO=\"%2\" UPO=\"\"><FORMULOPTIONS/><FORMULDATA>%3</FORMULDATA>%4</FORMUL>")
        .arg(symbol, QLatin1String(kogo), fields,
             sub.isEmpty() ? QString() : QStringLiteral("<SUBFORMULS>") + sub + QStringLiteral("</SUBFORMULS>"));
}
// Several FORMUL texts joined together become siblings in one collection, which is how a form with
// two instances is built.
QString coll(const QString& symbol, const QString& formuls) {
    return QStringLiteral("<FORMULCOLLECTION NAME=\"%1\">%2</FORMULCOLLECTION>").arg(symbol, formuls);
}
// The arg() calls are chained, and each fills the lowest place still open: kind must come first,
// or data would land in RODZAJROZLICZENIA. No checksum is put in.
QString doc(int kind, const QString& data) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" "
                          "RODZAJROZLICZENIA=\"%1\"><ROZLICZENIEDATA>%2</ROZLICZENIEDATA></ROZLICZENIE>")
        .arg(kind)
        .arg(data);
}

// Every filled value of the entered data: path -> value text.
std::map<QString, QString> values(TTreeDataNode* n) {
    // Walks the tree depth first. The keys are full paths, so the maps of two separately read
    // trees can be compared directly.
    std::map<QString, QString> r;
    if (n->IsValueNode()) {
        auto* v = static_cast<TValueData*>(n);
        // Typed text wins over the value and gets the prefix "in:", so a box still holding raw
        // text never equals one holding the same text as a value.
        const QString t = v->InputText().isEmpty() ? v->Value().ToString() : QStringLiteral("in:") + v->InputText();
        if (!t.isEmpty())
            r[n->Path()] = t;
    }
    for (TTreeDataNode* c : n->ChildList()) {
        auto sub = values(c);
        // insert() keeps an entry already there, so with a repeated path the first one found
        // stays.
        r.insert(sub.begin(), sub.end());
    }
    return r;
}

class PrepEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set and the definitions are cleared before the 2022 one is asked for, so
        // that one left by an earlier test is not what this test gets.
        SetPluginResourceFolder(QString());
        ClearRycoDataDefs();
        def = GetRycoDataDef(2022, -1);
    }
    void TearDown() override { ClearRycoDataDefs(); }

    // EXPECT is used because ASSERT cannot leave a function that returns a value. The result may
    // therefore be null, and callers have to assert it before use.
    std::unique_ptr<TRycoData> read(const QString& xml, QString* other = nullptr) {
        TRycoZubXMLToRycoData r;
        QString err;
        EXPECT_EQ(r.LoadXML(xml, err), xr_ok) << err.toStdString();
        std::unique_ptr<TRycoData> data;
        std::unique_ptr<pugi::xml_document> rest;
        EXPECT_TRUE(r.RycoZubXMLToRycoData(def.get(), data, rest, err)) << err.toStdString();
        // Left untouched when the reader hands back no remaining forms, so the caller's string
        // stays as it was.
        if (other && rest)
            *other = XmlDocumentText(*rest);
        return data;
    }
    // Calculates in the caller's own data, so a caller that wants the entered values for
    // comparison takes them before this call.
    QStringList roundTrip(TRycoData* data, const QString& other) {
        QString errs;
        def->CalculateAll(data, errs);
        // Declared outside the loop because the writer gets pointers to the trees after it ends.
        ITransferForms forms[2];
        TTreeView trees[2];
        // Stays null when no other forms were left over, and the trees are then loaded with a null
        // document.
        std::unique_ptr<pugi::xml_document> otherDoc;
        if (!other.isEmpty()) {
            otherDoc = std::make_unique<pugi::xml_document>();
            otherDoc->load_string(other.toUtf8().constData());
        }
        for (int i = 0; i < 2; ++i) {
            const TKogoData k = i == 0 ? kd_podatnika : kd_malzonka;
            TTransferFormsCreating gen(def.get());
            QString err;
            forms[i] = gen.GenTransferForms(data, k, err, TConversion::Null(), true);
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
            trees[i].LoadTreeView(forms[i], k, otherDoc.get(), true);
        }
        TRycoDataToRycoZubXML w;
        std::vector<std::unique_ptr<pugi::xml_document>> docs;
        QString err;
        // One call covers both persons; how many documents come out is left to the tests to check.
        EXPECT_TRUE(w.GenRycoZubXML(2022, KogoSet(kd_podatnika) | KogoSet(kd_malzonka), {&trees[0], &trees[1]}, other,
                                    false, docs, err));
        QStringList texts;
        for (const auto& d : docs) {
            texts << RycoZubXMLDocumentText(*d);
            // The checksum is tested on the same text that is returned and later read back.
            EXPECT_EQ(CheckRozliczenieCRC(texts.last()), TRozliczenieCRCCheck::Ok);
        }
        return texts;
    }
    std::shared_ptr<TRycoDataDef> def;
};

// What the boxes of each form begin with; the person ("Podatnik." or "Malzonek.") and the box
// follow.
const QString p37 = QStringLiteral("PIT37.PIT36PIT37.");
const QString p36 = QStringLiteral("rPIT36.PIT36.PIT36PIT37.");

} // namespace

// One joint form holds both persons' boxes. It goes in as kind 3 and comes out as kind 4 in a
// single document, yet reading that back must give the same paths and values.
TEST_F(PrepEndToEnd, JointPit37) {
    const QString xml = doc(
        3, coll("P37_29",
                formul("P37_29", "0",
                       f(p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalski") +
                           f(p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", "Jan") +
                           f(p37 + "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalska") +
                           f(p37 + "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", "Anna") +
                           f(p37 + "Podatnik.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota", "1 234,56") +
                           f(p37 + "Malzonek.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota", "12,50"))));
    auto data = read(xml);
    ASSERT_TRUE(data);
    const auto before = values(data.get());
    // Surname, first name and amount for each of two persons: 2 x 3 = 6.
    EXPECT_EQ(before.size(), 6u);
    const QStringList texts = roundTrip(data.get(), QString());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("RODZAJROZLICZENIA=\"4\"")) << texts[0].toStdString();
    auto back = read(texts[0]);
    ASSERT_TRUE(back);
    EXPECT_EQ(values(back.get()), before);
}

TEST_F(PrepEndToEnd, SeparateSettlementWithAnnexesAndOtherForms) {
    const QString zg = QStringLiteral("PITZG.");
    auto zgFormul = [&](const char* amount) {
        return formul("PZG_7C", "0", f(zg + "PITZG_Panstwo.Tekst", "Niemcy") + f(zg + "PITZG_KodKraju.Tekst", "DE") +
                                         f(zg + "PITZG_ADochodSP.Kwota", QLatin1String(amount)));
    };
    const QString annexes =
        coll("PB_20", formul("PB_20", "0", f("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.Kwota", "5 000,00"))) +
        coll("PZG_7C", zgFormul("100,00") + zgFormul("50,25")) +
        coll("PO_27", formul("PO_27", "0", f("PITO.Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.Kwota", "300,00")));
    // Kept as strings because the output is searched for them letter for letter; changing the
    // attribute order or spacing in the builders above can fail that search.
    const QString pit11 = coll("P11_29", formul("P11_29", "0", f("PIT11wer29.PIT11.RokPodatkowy.Rok", "2022")));
    const QString pit38 = coll("P38_16", formul("P38_16", "0", f("PIT38.X.Tekst", "x")));
    const QString xml =
        doc(4, coll("P36_30", formul("P36_30", "0",
                                     f(p36 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Nowak") +
                                         f(p36 + "Podatnik.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota", "700,00"),
                                     annexes)) +
                   pit11 + pit38);
    QString other;
    auto data = read(xml, &other);
    ASSERT_TRUE(data);
    // A form is either read into the data or left in the rest: the PIT-36 must not show up in
    // both.
    EXPECT_TRUE(other.contains("P11_29") && other.contains("P38_16") && !other.contains("P36_30"));
    const auto before = values(data.get());
    EXPECT_EQ(before.size(), 10u); // name, amount, PIT/B, PIT/O, two PIT/ZG of country, code and amount
    const QStringList texts = roundTrip(data.get(), other);
    ASSERT_EQ(texts.size(), 1);
    const QString& out = texts[0];
    // the forms the data did not cover are carried unchanged
    EXPECT_TRUE(out.contains(pit11)) << out.toStdString();
    EXPECT_TRUE(out.contains(pit38));
    // " KOGO" limits the count to FORMUL elements, since the FORMULCOLLECTION of the same name has
    // no such attribute.
    EXPECT_EQ(out.count("NAME=\"PZG_7C\" KOGO"), 1); // the two of one country are one annex
    QString again;
    auto back = read(out, &again);
    ASSERT_TRUE(back);
    auto after = values(back.get());
    // the joined annex holds the sum of both amounts in its one item
    std::map<QString, QString> expected = before;
    QString amount1, amount2;
    // Drops the second annex's country, code and amount, leaving 7 of the 10 entries. erase()
    // returns the next position, so the iterator moves on only when nothing was erased.
    for (auto it = expected.begin(); it != expected.end();) {
        if (it->first.contains("PITZG") && it->first.contains("Item[2]"))
            it = expected.erase(it);
        else
            ++it;
    }
    // The raw currency counts ten-thousandths: 100,00 + 50,25 = 150,25, which is 1502500. No "in:"
    // is expected, so the amount must come back as a value.
    for (auto& [path, value] : after)
        if (path.contains("PITZG") && path.contains("ADochodSP"))
            EXPECT_EQ(value, TValue::FromCurrencyRaw(1502500).ToString()) << path.toStdString();
    for (auto& [path, value] : expected)
        if (path.contains("PITZG") && path.contains("ADochodSP"))
            value = TValue::FromCurrencyRaw(1502500).ToString();
    // Comparing whole maps also catches a box that was lost or added on the way.
    EXPECT_EQ(after, expected);
}
