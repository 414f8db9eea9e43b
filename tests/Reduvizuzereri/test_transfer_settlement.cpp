// Settlements saved by the main program's settlement document go through the assistant (read into entered
// data, each person's returns made, everything ticked, written as settlement XML) and are opened again by the
// main program: every typed value is back on its person, form and annex.
#include "../settlement/year_fakes.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_creating.h"
#include "Reduvizuzereri/transfer_xml_read.h"
#include "Reduvizuzereri/transfer_xml_write.h"
#include "settlement/settlement_xml.h"
#include "transfer/year/person_view.h"

#include "base/currency.h"

#include <QRegularExpression>
#include <map>
#include <pugixml.hpp>

namespace test_transfer_settlement {

using namespace RycoPrep;

namespace {

struct TPrepSettlement : TYearModuleFixture {
    std::shared_ptr<TRycoDataDef> def;
    void SetUp() override {
        TYearModuleFixture::SetUp();
        SetPluginResourceFolder(QString());
        ClearRycoDataDefs();
        def = GetRycoDataDef(2022, -1);
    }
    void TearDown() override { ClearRycoDataDefs(); }

    // The assistant's whole way for both persons, everything ticked; the documents it hands over.
    QStringList throughAssistant(const QString& xml, QString* other = nullptr,
                                 const TConversion& conversion = TConversion::Null()) {
        TRycoZubXMLToRycoData reader;
        QString err;
        EXPECT_EQ(reader.LoadXML(xml, err), xr_ok) << err.toStdString();
        std::unique_ptr<TRycoData> data;
        std::unique_ptr<pugi::xml_document> rest;
        EXPECT_TRUE(reader.RycoZubXMLToRycoData(def.get(), data, rest, err)) << err.toStdString();
        if (!data) return {};
        const QString otherText = rest ? XmlDocumentText(*rest) : QString();
        if (other) *other = otherText;
        // as the assistant's window does with opened data: typed texts become values, then everything is
        // worked out
        QString errs;
        def->AfterLoadData(data.get(), errs);
        def->CalculateAll(data.get(), errs);
        TTreeView trees[2];
        for (int i = 0; i < 2; ++i) {
            const TKogoData k = i == 0 ? kd_podatnika : kd_malzonka;
            TTransferFormsCreating gen(def.get());
            QString genErr;
            const ITransferForms forms = gen.GenTransferForms(data.get(), k, genErr, conversion, true);
            EXPECT_TRUE(genErr.isEmpty()) << genErr.toStdString();
            trees[i].LoadTreeView(forms, k, rest.get(), true);
        }
        TRycoDataToRycoZubXML writer;
        std::vector<std::unique_ptr<pugi::xml_document>> docs;
        EXPECT_TRUE(writer.GenRycoZubXML(2022, KogoSet(kd_podatnika) | KogoSet(kd_malzonka),
                                         {&trees[0], &trees[1]}, otherText, false, docs, err));
        QStringList texts;
        for (const auto& d : docs)
            texts << RycoZubXMLDocumentText(*d);
        return texts;
    }

    // The documents handed over open in the main program without a checksum question.
    std::vector<std::unique_ptr<TRozliczenie_2022>> reopen(const QStringList& texts) {
        std::vector<std::unique_ptr<TRozliczenie_2022>> out;
        for (const QString& t : texts) {
            EXPECT_EQ(CheckRozliczenieCRC(t), TRozliczenieCRCCheck::Ok);
            auto r = TRozliczenie_2022::Recreate(&Core, t);
            EXPECT_TRUE(r) << t.toStdString();
            if (r) out.push_back(std::move(r));
        }
        return out;
    }
};

// The typed boxes of a form: analytic path -> value text.
std::map<QString, QString> typed(IDataTransferForm* f) {
    std::map<QString, QString> r;
    if (!f) return r;
    for (int i = 0; i < f->ItemCount(); ++i) {
        auto item = f->GetItem(i);
        if (!item->GetIsEmpty() && !item->IsResultField())
            r[item->GetAnalytic()] = item->GetAsText().section(QLatin1Char('='), 1); // "<box>=<value>"
    }
    return r;
}

// What differs between two forms' typed boxes, one line a box ("" when they agree).
std::string differences(const std::map<QString, QString>& got, const std::map<QString, QString>& want) {
    QStringList d;
    for (const auto& [path, value] : want)
        if (!got.count(path) || got.at(path) != value)
            d << path + ": " + (got.count(path) ? got.at(path) : QStringLiteral("(none)")) + " instead of " +
                     value;
    for (const auto& [path, value] : got)
        if (!want.count(path)) d << path + ": " + value + " too many";
    return d.join('\n').toStdString();
}

IDataTransferForm* formOf(TRozliczenie& r, const char* symbol, TKogoDanePIT kogo, int index = 0) {
    TFormulCollection* c = r.FormulCollections().GetCollectionBySymbol(QLatin1String(symbol));
    TPITFormul* f = c ? c->GetInstanceOfKogo(index, kogo) : nullptr;
    return f ? f->DataTransferForm() : nullptr;
}

TPITFormul* annex(TPITFormul* owner, const char* symbol) {
    TFormulCollection* c = owner->FormulCollections().GetCollectionBySymbol(QLatin1String(symbol));
    return c ? c->AddExternal(owner->Kogo()) : nullptr;
}

void put(TPITFormul* f, const QString& analytic, const QString& text) {
    auto item = f->DataTransferForm()->FindItemByAnalytic(analytic);
    ASSERT_TRUE(item) << analytic.toStdString();
    if (analytic.endsWith(QLatin1String(".Kwota")))
        item->SetAsCurr(Currency::FromDouble(text.toDouble()));
    else if (analytic.endsWith(QLatin1String(".Logiczny")))
        item->SetAsBool(text == QLatin1String("1"));
    else if (analytic.endsWith(QLatin1String(".Data")))
        item->SetAsDate(
            double(QDate(1899, 12, 30).daysTo(QDate::fromString(text, QStringLiteral("dd-MM-yyyy")))));
    else
        item->SetAsString(text);
    ASSERT_FALSE(item->GetIsEmpty()) << analytic.toStdString();
}

QString nazwisko(TRozliczenie& r, TKogoDanePIT kogo) {
    return r.CustomDataTransferSet()->GetPodatnik(kogo)->GetNazwisko()->GetAsString();
}

const QString p37 = QStringLiteral("PIT37.PIT36PIT37.");
const QString p36 = QStringLiteral("rPIT36.PIT36.PIT36PIT37.");
const QString zwoln = QStringLiteral(
    "PIT36PIT37_PrzychZwolnOdPodatStosPrac.PIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPrac.Kwota");
// a box of the PIT-37 that a PIT-36 works out itself
const QString zwolnZagr = QStringLiteral(
    "PIT36PIT37_PrzychZwolnOdPodatStosPrac.PIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracZagr.Kwota");

} // namespace

// A joint return goes back as each spouse's own return: the spouse's boxes stand in the taxpayer's column
// of the spouse's return, where the main program finds them on the spouse.
TEST_F(TPrepSettlement, JointPit37ComesBackOnEachPerson) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    TPITFormul* pit37 = YearCollection(r, TRyco_2022::PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit37);
    put(pit37, p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalski");
    put(pit37, p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", "Jan");
    put(pit37, p37 + "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalska");
    put(pit37, p37 + "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", "Anna");
    put(pit37, p37 + "Podatnik." + zwoln, "1234.56");
    put(pit37, p37 + "Malzonek." + zwoln, "12.5");
    r.Calculate();

    const QStringList texts = throughAssistant(r.GetXML());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QLatin1String("RODZAJROZLICZENIA=\"4\"")));
    auto back = reopen(texts);
    ASSERT_EQ(back.size(), 1u);
    TRozliczenie_2022& b = *back[0];
    EXPECT_EQ(b.RodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_EQ(nazwisko(b, kogo_podatnika), "Kowalski");
    EXPECT_EQ(nazwisko(b, kogo_malzonka), "Kowalska");
    const auto taxpayer = typed(formOf(b, "P37_29", kogo_podatnika));
    const auto spouse = typed(formOf(b, "P37_29", kogo_malzonka));
    EXPECT_EQ(taxpayer.at(p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), "Jan");
    EXPECT_EQ(taxpayer.at(p37 + "Podatnik." + zwoln), "1234,56");
    EXPECT_EQ(spouse.at(p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), "Anna");
    EXPECT_EQ(spouse.at(p37 + "Podatnik." + zwoln), "12,5");
    for (const auto& [path, value] : spouse)
        EXPECT_FALSE(path.contains(QLatin1String(".Malzonek.")))
            << path.toStdString() << " = " << value.toStdString();
}

// Separate settlements: the taxpayer's PIT-36 with its annexes (a PIT/O with rows of its donation and child
// lists comes back as one PIT/O, each value on its row), the two PIT/ZG of one country joined, the spouse's
// PIT-37, and a PIT-11 and a PIT-38 the assistant does not read, carried as they were.
TEST_F(TPrepSettlement, SeparateSettlementWithAnnexesAndOtherForms) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* pit36 = YearCollection(r, TRyco_2022::PIT36)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit36);
    put(pit36, p36 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Nowak");
    put(pit36, p36 + "Podatnik." + zwoln, "700");
    TPITFormul* pitb = annex(pit36, "PB_20");
    ASSERT_TRUE(pitb);
    put(pitb, "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota",
        "5000");
    // rows of its lists: partnerships, and foreign income of a row no printed number numbers (rows are read
    // in their order, so they start at the first)
    for (const char* row : {"1", "2"})
        put(pitb,
            QStringLiteral(
                "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%1].PITB_NazwaSpolki.Tekst")
                .arg(row),
            QStringLiteral("Spółka %1").arg(row));
    put(pitb, "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_ZagranicaDG[1].PITB_ppZagrKraj.Tekst",
        "Czechy");
    put(pitb, "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_ZagranicaDG[1].PITB_ppZagrPrzychDG.Kwota",
        "250");
    for (const char* amount : {"100", "50.25"}) {
        TPITFormul* zg = annex(pit36, "PZG_7C");
        ASSERT_TRUE(zg);
        put(zg, "PITZG.PITZG_Panstwo.Tekst", "Niemcy");
        put(zg, "PITZG.PITZG_KodKraju.Tekst", "DE");
        put(zg, "PITZG.PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAPrzychSP.Kwota",
            QLatin1String(amount));
    }
    // a PIT/O with rows of its donation and child lists
    TPITFormul* pito = annex(pit36, "PO_27");
    ASSERT_TRUE(pito);
    const QString gift = QStringLiteral("PITO.%1PITO_InformacjaOObdarowanymIDarowiznie[%2].");
    const QString child = QStringLiteral("PITO.%1PITO_DaneIdentyfikacyjneDziecka[%2].");
    const QString relief = QStringLiteral("PITO_OdliczeniePITOsobaFizyczna.");
    for (int row = 1; row <= 3; ++row) {
        put(pito, gift.arg(QString(), QString::number(row)) + "PITO_NazwaObdarowanego.Tekst",
            QStringLiteral("Fundacja %1").arg(row));
        put(pito, gift.arg(QString(), QString::number(row)) + "PITO_KrajObdarowanego.Tekst",
            row == 2 ? "Niemcy" : "Polska");
        put(pito,
            gift.arg("Podatnik.", QString::number(row)) +
                (row == 3 ? "PITO_KwotaDarowizny.PITO_ppDarowiznaLimitowanaKultReligijnyKw.Kwota"
                          : "PITO_KwotaDarowizny.PITO_ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota"),
            QString::number(100 * row + 0.5));
    }
    const char* pesels[] = {"15230112345", "18260254321", "20310398765"};
    for (int row = 1; row <= 3; ++row) {
        const QString c = child.arg(QString(), QString::number(row));
        put(pito, c + "PITO_PESELDziecka.Tekst", QLatin1String(pesels[row - 1]));
        put(pito, c + "PITO_ImieDziecka.Tekst", QStringLiteral("Dziecko%1").arg(row));
        put(pito, c + "PITO_NazwiskoDziecka.Tekst", "Nowak");
        put(pito, c + "PITO_DataUrDziecka.Data", QStringLiteral("0%1-0%1-2015").arg(row));
    }
    put(pito, child.arg("Podatnik.", "1") + relief + "PITO_OdliczenieCalyRok.Logiczny", "1");
    for (const char* month : {"1", "2", "3", "7"})
        put(pito, child.arg("Podatnik.", "2") + relief + "PITO_OdliczenieMiesiac." + month + ".Logiczny",
            "1");
    put(pito, child.arg("Podatnik.", "3") + relief + "PITO_OdliczenieMiesiac.12.Logiczny", "1");
    TPITFormul* spouse37 = YearCollection(r, TRyco_2022::PIT37)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(spouse37);
    put(spouse37, p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Nowakowa");
    put(spouse37, p37 + "Podatnik." + zwoln, "42");
    TPITFormul* pit11 = YearCollection(r, TRyco_2022::PIT11_29)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit11);
    put(pit11, "PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst", "Firma sp. z o.o.");
    put(pit11, "PIT11wer29.PIT11.PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota", "8000");
    TPITFormul* pit38 = YearCollection(r, TRyco_2022::PIT38)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit38);
    put(pit38, "PIT38.PIT38_InnePrzychody_Przych.PIT38_ppInnePrzychody_Przych.Kwota", "900");
    r.Calculate();
    const auto pitbBefore = typed(pitb->DataTransferForm());
    const auto pitoBefore = typed(pito->DataTransferForm());
    const auto pit11Before = typed(pit11->DataTransferForm());
    const auto pit38Before = typed(pit38->DataTransferForm());
    ASSERT_FALSE(pit11Before.empty());
    ASSERT_FALSE(pit38Before.empty());

    QString other;
    const QStringList texts = throughAssistant(r.GetXML(), &other);
    EXPECT_TRUE(other.contains(QLatin1String("P11_29")) && other.contains(QLatin1String("P38_16")));
    EXPECT_FALSE(other.contains(QLatin1String("P36_30")));
    ASSERT_EQ(texts.size(), 1);
    auto back = reopen(texts);
    ASSERT_EQ(back.size(), 1u);
    TRozliczenie_2022& b = *back[0];
    EXPECT_EQ(b.RodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_EQ(nazwisko(b, kogo_podatnika), "Nowak");
    EXPECT_EQ(nazwisko(b, kogo_malzonka), "Nowakowa");
    EXPECT_EQ(typed(formOf(b, "P36_30", kogo_podatnika)).at(p36 + "Podatnik." + zwoln), "700");
    EXPECT_EQ(typed(formOf(b, "P37_29", kogo_malzonka)).at(p37 + "Podatnik." + zwoln), "42");

    TPITFormul* pit36Back = YearCollection(b, TRyco_2022::PIT36)->GetInstanceOfKogo(0, kogo_podatnika);
    ASSERT_TRUE(pit36Back);
    auto annexForms = [&](const char* symbol) {
        std::vector<IDataTransferForm*> r;
        TFormulCollection* c = pit36Back->FormulCollections().GetCollectionBySymbol(QLatin1String(symbol));
        for (int i = 0; c && i < c->Count(); ++i)
            r.push_back(c->Get(i)->DataTransferForm());
        return r;
    };
    ASSERT_EQ(annexForms("PB_20").size(), 1u);
    EXPECT_EQ(differences(typed(annexForms("PB_20")[0]), pitbBefore), "");
    // one PIT/O, every row of its lists on its row
    ASSERT_EQ(annexForms("PO_27").size(), 1u);
    EXPECT_EQ(differences(typed(annexForms("PO_27")[0]), pitoBefore), "");
    const auto zg = annexForms("PZG_7C");
    ASSERT_EQ(zg.size(), 1u); // the two annexes of one country are one
    const auto zgBoxes = typed(zg[0]);
    EXPECT_EQ(zgBoxes.at("PITZG.PITZG_Panstwo.Tekst"), "Niemcy");
    EXPECT_EQ(zgBoxes.at("PITZG.PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAPrzychSP.Kwota"),
              "150,25");

    EXPECT_EQ(typed(formOf(b, "P11_29", kogo_podatnika)), pit11Before);
    EXPECT_EQ(typed(formOf(b, "P38_16", kogo_podatnika)), pit38Before);
}

// A ticked option of a choice is read as the option's number and written back as that option ticked.
TEST_F(TPrepSettlement, TickedOptionOfAChoiceComesBack) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit37 = YearCollection(r, TRyco_2022::PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit37);
    put(pit37, p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalski");
    r.Calculate();
    // the option as the main program writes a ticked box
    QString xml = r.GetXML();
    const QString option = p37 + "CelZlozenia.KorektaZeznania.Logiczny";
    xml.replace(QRegularExpression(QStringLiteral("<FIELD[^>]*ANALYTIC=\"") +
                                   QRegularExpression::escape(option) + QStringLiteral("\"[^>]*/>")),
                QStringLiteral("<FIELD ANALYTIC=\"%1\" VALUE=\"-1\" VALUESTATE=\"1\"/>").arg(option));
    ASSERT_TRUE(xml.contains(QStringLiteral("VALUE=\"-1\" VALUESTATE=\"1\"")));
    const QStringList texts = throughAssistant(xml);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("<FIELD ANALYTIC=\"%1\" VALUE=\"-1\"/>").arg(option)))
        << texts[0].toStdString();
    auto back = reopen(texts);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(formOf(*back[0], "P37_29", kogo_podatnika)->FindItemByAnalytic(option)->GetAsBool());
}

// A box that sums rows (the employment boxes from the person's PIT-11) goes over with what was typed into it
// and nothing of the rows worked out of the PIT-11, which go along and are summed again; a box that sums
// its typed parts goes over as the parts only.
TEST_F(TPrepSettlement, WorkedOutAmountsGoOverAsWhatWasTypedOnly) {
    const QString revenue = p37 + "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
    const QString advances = p37 + "Podatnik.PIT36PIT37_ZalSP.Kwota";
    struct TCase {
        const char* Typed;   // typed into the PIT-37's box, besides the PIT-11's row
        const char* Written; // the box as the assistant writes it back, or none
        const char* Summed;  // the box when the main program has summed it again
    };
    for (const TCase& c : {TCase{nullptr, nullptr, "50000"}, TCase{"1000", "1000", "51000"},
                           TCase{"1234.56", "1234,56", "51234,56"}}) {
        SCOPED_TRACE(c.Typed ? c.Typed : "nothing typed");
        TRozliczenie_2022 r(&Core, rrPodatnika);
        TPITFormul* pit37 = YearCollection(r, TRyco_2022::PIT37)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit37);
        put(pit37, p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalski");
        put(pit37, p37 + "Podatnik." + zwolnZagr, "500"); // so that the return is made in every case
        TPITFormul* pit11 = YearCollection(r, TRyco_2022::PIT11_29)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit11);
        put(pit11, "PIT11wer29.PIT11.PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota", "50000");
        put(pit11, "PIT11wer29.PIT11.PIT11_SP.PIT11_ZaliczkaSP.Kwota", "2000");
        put(pit11, "PIT11wer29.PIT11.PIT11_SPKraj.PIT11_KosztySPIloscStosPracyKraj.WiecejNizJeden.Logiczny",
            "1");
        r.Calculate();
        if (c.Typed) put(pit37, revenue, QLatin1String(c.Typed));
        r.Calculate();
        const QStringList texts = throughAssistant(r.GetXML());
        ASSERT_EQ(texts.size(), 1);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(texts[0].toUtf8().constData()));
        auto written = [&](const QString& analytic) {
            const std::string q = "//FORMULCOLLECTION[@NAME='P37_29']/FORMUL/FORMULDATA/FIELD[@ANALYTIC='" +
                                  analytic.toStdString() + "']";
            return QString::fromUtf8(doc.select_node(q.c_str()).node().attribute("VALUE").value());
        };
        EXPECT_EQ(written(revenue), QLatin1String(c.Written ? c.Written : ""));
        EXPECT_EQ(written(advances), QString()) << "worked out of the PIT-11 alone";
        EXPECT_EQ(written(p37 + "Podatnik." + zwolnZagr), QStringLiteral("500"));
        EXPECT_EQ(written(p37 + "Podatnik." + zwoln), QString()) << "the sum of its parts";
        EXPECT_EQ(written(p37 + "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
                                "PIT36PIT37_ppKosztySPIloscSP.Wyliczeniowy"),
                  QString())
            << "the choice the PIT-11 make";
        auto back = reopen(texts);
        ASSERT_EQ(back.size(), 1u);
        back[0]->Calculate();
        IDataTransferForm* f = formOf(*back[0], "P37_29", kogo_podatnika);
        ASSERT_TRUE(f);
        EXPECT_EQ(typed(f).at(revenue), QLatin1String(c.Summed));
        EXPECT_EQ(typed(f).at(advances), QStringLiteral("2000"));
    }
}

// Changed to the scale, a PIT-28 beside a PIT-37 gives one PIT-36 with the PIT-37's typed amounts and the
// revenue in its PIT/B; also when the PIT-37 holds only a box that a PIT-36 works out itself, so that the
// PIT-37 was opened before the PIT-36.
TEST_F(TPrepSettlement, APit28ChangedToTheScaleBesideAPit37GivesOnePit36) {
    const QString revenue = QStringLiteral("Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota");
    for (const QString& typedBox : {revenue, QStringLiteral("Podatnik.") + zwolnZagr}) {
        SCOPED_TRACE(typedBox.toStdString());
        TRozliczenie_2022 r(&Core, rrPodatnika);
        TPITFormul* pit37 = YearCollection(r, TRyco_2022::PIT37)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit37);
        put(pit37, p37 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "Kowalski");
        put(pit37, p37 + typedBox, "30000");
        TPITFormul* pit28 = YearCollection(r, TRyco_2022::PIT28)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit28);
        put(pit28, "rPIT28.PIT28.PIT28_PrzychDG120.PIT28_pp1PrzychDG120Polska.Kwota", "100000");
        r.Calculate();
        const QStringList texts =
            throughAssistant(r.GetXML(), nullptr, TConversion::Create(PITTypeSet(PIT_Ryczalt), PIT_Skala));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_FALSE(texts[0].contains(QLatin1String("\"P37_29\"")));
        EXPECT_FALSE(texts[0].contains(QLatin1String("\"P28_25\"")));
        auto back = reopen(texts);
        ASSERT_EQ(back.size(), 1u);
        IDataTransferForm* pit36 = formOf(*back[0], "P36_30", kogo_podatnika);
        ASSERT_TRUE(pit36);
        if (typedBox == revenue) EXPECT_EQ(typed(pit36).at(p36 + revenue), "30000");
        EXPECT_EQ(nazwisko(*back[0], kogo_podatnika), "Kowalski");
        TPITFormul* pit36Back =
            YearCollection(*back[0], TRyco_2022::PIT36)->GetInstanceOfKogo(0, kogo_podatnika);
        TFormulCollection* b = pit36Back->FormulCollections().GetCollectionBySymbol(QStringLiteral("PB_20"));
        ASSERT_TRUE(b && b->Count() == 1);
        EXPECT_EQ(typed(b->Get(0)->DataTransferForm())
                      .at("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppKrajPrzychDG."
                          "Kwota"),
                  "100000");
    }
}

} // namespace test_transfer_settlement
