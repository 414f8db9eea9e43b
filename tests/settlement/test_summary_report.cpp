/*
 * Builds 2022 settlements in memory, puts amounts straight into form boxes and checks the summary
 * XML that GetPodsumowanieRaport returns. A test adds forms with Add, fills boxes with Set and
 * calls Generate, which parses the text into Doc and leaves its root in Raport; Formul, Record,
 * Texts and A then read from there. Nodes are handles into Doc, so those taken before another
 * Generate must not be used after it. Amounts in the report are texts with a decimal comma, and
 * SUMA is negative when more is to be paid than returned.
 */
#include "year_fakes.h"

#include "settlement/summary_report.h"

#include "base/currency.h"

#include <pugixml.hpp>

#include <QThread>

#include <gtest/gtest.h>

namespace {

// Doc owns the parsed tree and Raport only points into it. The base SetUp registers the rule
// classes and gives Core its module, so settlements can be made on Core in the test body.
struct TReportFixture : TYearModuleFixture {
    pugi::xml_document Doc;
    pugi::xml_node Raport;

    // A box of the form holding the amount whatever the calculation would make of it.
    static void Set(TPITFormul* f, const QString& Analytic, double Amount) {
        // ASSERT_TRUE leaves only this helper: a null form is reported as a failure and the
        // calling test runs on.
        ASSERT_TRUE(f);
        Set(f->DataTransferForm(), Analytic, Amount);
    }
    static void Set(IDataTransferForm* f, const QString& Analytic, double Amount) {
        auto item = f->FindItemByAnalytic(Analytic);
        ASSERT_TRUE(item) << Analytic.toStdString();
        // The report is made from a nearly empty form, where a total such as KwotaDoZaplaty has
        // nothing behind it; the lock lets it be set alone.
        item->SetCalcLock(true);
        item->SetAsCurr(Currency::FromDouble(Amount));
    }
    static TPITFormul* Add(TRozliczenie& r, TRyco_2022 Kind, TKogoDanePIT Kogo = kogo_podatnika) {
        return YearCollection(r, Kind)->AddExternal(Kogo);
    }
    // May be called again on the same settlement: loading drops the former tree, and Raport is
    // bound to the new root.
    void Generate(TRozliczenie_2022& r) {
        const QString xml = r.GetPodsumowanieRaport();
        // The temporary UTF-8 buffer lives to the end of the statement, which is enough because
        // load_string copies its input. On a parse error the whole XML is printed.
        ASSERT_TRUE(Doc.load_string(xml.toUtf8().constData())) << xml.toStdString();
        Raport = Doc.child("RAPORT");
        ASSERT_TRUE(Raport);
    }
    // A missing attribute gives an empty string, the same as an empty one. Where the difference
    // matters, ask attribute(...).empty() instead.
    static QString A(const pugi::xml_node& n, const char* Name) {
        return QString::fromUtf8(n.attribute(Name).value());
    }
    // Takes the first form with the name. Without a match the result is a null node, which pugixml
    // lets the caller read: it has no children and its attributes are empty.
    pugi::xml_node Formul(const QString& Name) const {
        for (pugi::xml_node f : Raport.children("FORMUL"))
            if (A(f, "NAME") == Name) return f;
        return {};
    }
    // The record whose description starts with the text.
    static pugi::xml_node Record(const pugi::xml_node& f, const QString& Start) {
        // Text records keep their words in TEXT and amount records in DESCRIPTION, so both are
        // tried. The first match wins, so Start has to be long enough to tell similar records
        // apart.
        for (pugi::xml_node c : f.child("RECORDS").children())
            if (A(c, "DESCRIPTION").startsWith(Start) || A(c, "TEXT").startsWith(Start)) return c;
        return {};
    }
    // Flattens the records in document order, a text record as its words and any other as
    // "description=amount", so one list comparison covers order, wording and values.
    static QStringList Texts(const pugi::xml_node& f) {
        QStringList out;
        for (pugi::xml_node c : f.child("RECORDS").children())
            out << (std::string(c.name()) == "RECORDTEXT"
                        ? A(c, "TEXT")
                        : A(c, "DESCRIPTION") + QLatin1Char('=') + A(c, "CURRENCY"));
        return out;
    }
};

// Has to equal the whole text of the header record, since the PIT-36 test looks it up by equality
// in the list from Texts.
const QString cHeader = QStringLiteral("Pamiętaj o odliczeniu w przyszłym roku:");

} // namespace

// The root is written even without forms, with a name and a sum of 0, but it has neither FORMUL
// nor MESSAGES below it.
TEST_F(TReportFixture, ASettlementWithoutReturnsGivesAnEmptyReport) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    Generate(r);
    EXPECT_EQ(A(Raport, "NAME"), QStringLiteral("Rozliczenie indywidualne"));
    EXPECT_EQ(A(Raport, "SUMA"), QStringLiteral("0"));
    EXPECT_FALSE(Raport.first_child());
}

TEST_F(TReportFixture, AmountToPayAndOverpaymentOfTwoReturnsMakeTheBalanceAndTheMessage) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit37 = Add(r, PIT37);
    Set(pit37, QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota"), 100);
    Set(pit37, QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.Kwota"), 0);
    Set(Add(r, PIT38), QStringLiteral("PIT38.PIT38_Nadplata.Kwota"), 30.5);
    Generate(r);

    // 30.5 overpaid less 100 to pay is -69.5; the text has a comma and no padding zero.
    EXPECT_EQ(A(Raport, "SUMA"), QStringLiteral("-69,5"));
    ASSERT_TRUE(Raport.child("MESSAGES"));
    EXPECT_TRUE(A(Raport.child("MESSAGES").child("MESSAGE"), "TEXT")
                    .startsWith(QStringLiteral("Zestawienie zawiera kwotę(-y)")));
    // The forms come first, the report's message last.
    EXPECT_EQ(std::string(Raport.last_child().name()), "MESSAGES");

    const pugi::xml_node f37 = Formul(QStringLiteral("PIT-37 podatnika"));
    ASSERT_TRUE(f37);
    const pugi::xml_node due = Record(f37, QStringLiteral("Podatek do zapłaty:"));
    ASSERT_TRUE(due);
    EXPECT_EQ(A(due, "FONTCOLOR"), QStringLiteral("-1618884"));
    // The closing colour tag goes after trimming, so the blank before it stays.
    EXPECT_EQ(A(due, "DESCRIPTION"), QStringLiteral("Podatek do zapłaty: "));
    EXPECT_EQ(A(due, "CURRENCY"), QStringLiteral("100"));
    EXPECT_EQ(A(due, "IMPORTANT"), QStringLiteral("1"));
    // A box holding 0 is written while the section is in its first mode.
    const pugi::xml_node zus =
        Record(f37, QStringLiteral("Odliczone składki na ubezp. społeczne podatnika:"));
    ASSERT_TRUE(zus);
    EXPECT_EQ(A(zus, "CURRENCY"), QStringLiteral("0"));
    // Checked on the attribute itself, because A would return an empty string for an attribute
    // that is present but blank.
    EXPECT_TRUE(zus.attribute("FONTCOLOR").empty());
    EXPECT_TRUE(zus.attribute("IMPORTANT").empty());

    const pugi::xml_node f38 = Formul(QStringLiteral("PIT-38 podatnika"));
    ASSERT_TRUE(f38);
    // A missing record would come back as a null node, and the comparisons below would then fail
    // against empty strings.
    const pugi::xml_node over = Record(f38, QStringLiteral("Nadpłata:"));
    EXPECT_EQ(A(over, "FONTCOLOR"), QStringLiteral("-15048915"));
    EXPECT_EQ(A(over, "CURRENCY"), QStringLiteral("30,5"));
}

// A joint return holds both persons' boxes, so its records name the person. A return of one spouse
// names the person in the form's title only.
TEST_F(TReportFixture, PersonWordsFollowTheSettlementKind) {
    {
        TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
        Set(Add(r, PIT37), QStringLiteral("PIT37.PIT36PIT37.Malzonek.PIT36PIT37_SkladkaZUS.Kwota"), 12);
        Generate(r);
        EXPECT_EQ(A(Raport, "NAME"), QStringLiteral("Rozliczenie małżonków razem"));
        const pugi::xml_node f = Formul(QStringLiteral("PIT-37 wspólny"));
        ASSERT_TRUE(f);
        EXPECT_TRUE(Record(f, QStringLiteral("Odliczone składki na ubezp. społeczne małżonka:")));
    }
    {
        TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
        // On the spouse's own return the figures sit in the Podatnik branch of the path, although
        // the form belongs to kogo_malzonka.
        Set(Add(r, PIT37, kogo_malzonka),
            QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.Kwota"), 12);
        Generate(r);
        const pugi::xml_node f = Formul(QStringLiteral("PIT-37 małżonka"));
        ASSERT_TRUE(f);
        // The colon right after the last word shows that no person word was put in.
        EXPECT_TRUE(Record(f, QStringLiteral("Odliczone składki na ubezp. społeczne:")));
        EXPECT_FALSE(Record(f, QStringLiteral("Odliczone składki na ubezp. społeczne podatnika")));
    }
}

TEST_F(TReportFixture, HousingRemindersAreWrittenOnlyAboveZero) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit37 = Add(r, PIT37);
    const QString doch = QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu."
                                        "PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota");
    const QString pod = QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat."
                                       "PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota");
    // Both boxes hold an explicit 0, so the first report shows that a zero amount alone does not
    // bring up the header.
    Set(pit37, doch, 0);
    Set(pit37, pod, 0);
    Generate(r);
    EXPECT_FALSE(Record(Formul(QStringLiteral("PIT-37 podatnika")), cHeader));

    Set(pit37, doch, 1234.5);
    Generate(r);
    // Looked up anew, because the second Generate has replaced the tree.
    const pugi::xml_node f = Formul(QStringLiteral("PIT-37 podatnika"));
    const pugi::xml_node h = Record(f, cHeader);
    ASSERT_TRUE(h);
    EXPECT_EQ(A(h, "BOLD"), QStringLiteral("1"));
    EXPECT_EQ(A(h, "ITALIC"), QStringLiteral("1"));
    EXPECT_EQ(A(Record(f, QStringLiteral("Wydatki mieszkaniowe do odliczenia od dochodu")), "CURRENCY"),
              QStringLiteral("1234,5"));
    // The relief box holding 0 is dropped in the reminders.
    EXPECT_FALSE(Record(f, QStringLiteral("Wydatki mieszkaniowe do odliczenia od podatku")));
    // The amount stands directly after its header, with no other text between.
    EXPECT_EQ(std::string(h.next_sibling().name()), "RECORDCURRENCY");
}

// The spouse's loss is 70 and the taxpayer's is 0, so one header and one amount are expected
// although two loss boxes are filled.
TEST_F(TReportFixture, ALossLeftForLaterYearsOpensTheRemindersOfPIT36) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    TPITFormul* pit36 = Add(r, PIT36);
    Set(pit36,
        QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota"),
        70);
    Set(pit36,
        QStringLiteral("rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota"),
        0);
    Generate(r);
    const QStringList texts = Texts(Formul(QStringLiteral("PIT-36 wspólny")));
    const qsizetype h = texts.indexOf(cHeader);
    // Has to stop the test here: with an index of -1 the mid call below would return the whole
    // list.
    ASSERT_GE(h, 0);
    EXPECT_EQ(texts.count(cHeader), 1);
    // Only the amount above zero follows the header.
    EXPECT_EQ(texts.mid(h + 1),
              QStringList{QStringLiteral(
                  "Strata małżonka z pozarolniczej działalności gospodarczej po zmniejszeniach - do "
                  "odliczenia w kolejnych latach:=70")});
}

// Compares two reports of one settlement, so the expected sum rests on the change and not on what
// an empty PIT-36 gives.
TEST_F(TReportFixture, ThePITBRAmountsOfAPIT36MoveTheBalance) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit36 = Add(r, PIT36);
    Generate(r);
    const double before = A(Raport, "SUMA").replace(u',', u'.').toDouble();
    // The cast gives null when the form's data does not offer this interface, and the test stops
    // at the next line.
    auto* skala = dynamic_cast<IDataTransferPITSkala*>(pit36->DataTransferForm());
    ASSERT_TRUE(skala);
    // a PIT/BR goes only beside a PIT/B
    ASSERT_TRUE(skala->GetDataTransferPITB(kogo_podatnika, 0, true));
    // The smart pointer keeps the attachment referenced while both boxes are written through the
    // plain pointer.
    TIntfPtr<IDataTransferPITBR> br = skala->GetDataTransferPITBR(kogo_podatnika, 0, true);
    ASSERT_TRUE(br);
    Set(br.Get(), QStringLiteral("PITBR.PITBR_KwArt26eaUst1I2.Kwota"), 500);
    Set(br.Get(), QStringLiteral("PITBR.PITBR_KwZwrotDoUrzSkarbArt26eaUst5a.Kwota"), 200);
    Generate(r);
    const pugi::xml_node f36 = Formul(QStringLiteral("PIT-36 podatnika"));
    ASSERT_TRUE(f36);
    const pugi::xml_node due = Record(f36, QStringLiteral("Kwota przysługująca podatnikowi na podstawie"));
    ASSERT_TRUE(due);
    EXPECT_EQ(A(due, "CURRENCY"), QStringLiteral("500"));
    const pugi::xml_node back = Record(f36, QStringLiteral("Kwota podatnika podlegająca zwrotowi"));
    ASSERT_TRUE(back);
    EXPECT_EQ(A(back, "CURRENCY"), QStringLiteral("200"));
    // the spouse has no PIT/BR, so no spouse record
    EXPECT_FALSE(Record(f36, QStringLiteral("Kwota przysługująca małżonkowi")));
    // The 500 due to the taxpayer raises the balance and the 200 to be returned lowers it: before
    // + 500 - 200.
    EXPECT_DOUBLE_EQ(A(Raport, "SUMA").replace(u',', u'.').toDouble(), before + 300);
}

// Numbers restart for each person: one form of the taxpayer and three of the spouse give 1, then
// 1, 2, 3.
TEST_F(TReportFixture, TheSpousesCFCFormsAreNumberedOnTheirOwn) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    Add(r, PITCFC, kogo_podatnika);
    for (int i = 0; i < 3; ++i)
        Set(Add(r, PITCFC, kogo_malzonka), QStringLiteral("PITCFC.PITCFC_PodatekNaleznyDoZaplaty.Kwota"), 10);
    Generate(r);
    QStringList names;
    for (pugi::xml_node f : Raport.children("FORMUL"))
        names << A(f, "NAME");
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(names, (QStringList{
                         QStringLiteral("PIT-CFC nr 1 podatnika"), QStringLiteral("PIT-CFC nr 1 małżonka"),
                         QStringLiteral("PIT-CFC nr 2 małżonka"), QStringLiteral("PIT-CFC nr 3 małżonka")}));
    // Three forms of the spouse with 10 to pay each; the taxpayer's form got no amount and adds
    // nothing.
    EXPECT_EQ(A(Raport, "SUMA"), QStringLiteral("-30"));
}

// The threads share only the XML text, which they read. The rule classes were registered in SetUp,
// before either thread starts.
TEST_F(TReportFixture, WorkerThreadsOnPrivateCopiesGiveEqualReports) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    Set(Add(r, PIT37), QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota"), 100);
    Set(Add(r, PIT38, kogo_malzonka), QStringLiteral("PIT38.PIT38_Nadplata.Kwota"), 30);
    const QString own = r.GetPodsumowanieRaport();
    const QString xml = r.GetXML();
    QString results[2];
    std::unique_ptr<QThread> threads[2];
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop changes it while the thread runs. The
        // rest is captured by reference and has to outlive the thread.
        threads[i].reset(QThread::create([&, i] {
            // Module and core are made inside the thread, so no settlement, core or module is used
            // by two threads. They are declared before the copy and so destroyed after it.
            TFakeCalcModule module;
            TFakeRozliczenieCore core;
            core.Module = &module;
            auto copy = TRozliczenie_2022::Recreate(&core, xml);
            // Each thread writes only its own slot. If the copy cannot be made the slot stays
            // empty, which the check after the loop catches.
            if (copy) results[i] = copy->GetPodsumowanieRaport();
        }));
        threads[i]->start();
    }
    // The results may be read only after both threads have ended.
    for (auto& t : threads)
        t->wait();
    EXPECT_FALSE(results[0].isEmpty());
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], own);
}
