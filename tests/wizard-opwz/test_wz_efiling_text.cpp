// The PIT-WZ request's sending text as made from the wizard's data text: the sections, the keys of the
// request and of the child annexes, the choice texts, dates and amounts; and the text checked against the
// request's e-filing definition by the e-form library's own declaration builder; and the window's sending of
// it against the tests' gateway, with the status, the receipt and its printout.
#include "../test_kit.h"
#include "../ui/main/file_commands_fixture.h"
#include "../ui/main/print_test_helpers.h"
#include "sending_fixture.h"
#include "wz_form_fixture.h"

#include "platform/eformzublib/eform_declaration.h"
#include "services/efiling/send_to_edeklaracje.h"
#include "wizard-opwz/wz_efiling_text.h"

#include <gtest/gtest.h>

namespace test_wz_efiling_text {

using uWZ_Form::PITWZEFilingText;

// The keys of a section of an INI-like text, in their order, with their values.
QList<QPair<QString, QString>> Section(const QString& Text, const QString& Name) {
    QList<QPair<QString, QString>> out;
    bool in = false;
    for (const QString& l : Text.split(QStringLiteral("\r\n"))) {
        if (l.startsWith(u'[')) {
            in = l == u'[' + Name + u']';
            continue;
        }
        const qsizetype eq = l.indexOf(u'=');
        if (in && eq > 0) out.append({l.left(eq), l.mid(eq + 1)});
    }
    return out;
}

QStringList Keys(const QString& Text, const QString& Name) {
    QStringList k;
    for (const auto& [key, value] : Section(Text, Name))
        k << key;
    return k;
}

// The value of a key; "<none>" when it is not written.
QString Value(const QString& Text, const QString& SectionName, const QString& Key) {
    for (const auto& [key, value] : Section(Text, SectionName))
        if (key == Key) return value;
    return QStringLiteral("<none>");
}

// A child's section of the wizard's data text: PESEL or names, months ticked for each person, amounts.
QStringList Child(int N, const QString& Pesel, const QString& PodMonths, const QString& Kwota,
                  const QString& MalMonths = {}, const QString& KwotaMal = {}) {
    QStringList l{QStringLiteral("[ulgaNaDziecko_%1]").arg(N),
                  QStringLiteral("PESEL=") + Pesel,
                  QStringLiteral("Nazwisko="),
                  QStringLiteral("Imie="),
                  QStringLiteral("DataUr="),
                  QStringLiteral("CalyRokPod=0"),
                  QStringLiteral("CalyRokMal=0")};
    for (int m = 1; m <= 12; ++m) {
        l << QStringLiteral("MiesPod%1=%2").arg(m).arg(PodMonths.contains(QString::number(m, 16)) ? 1 : 0);
        l << QStringLiteral("MiesMal%1=%2").arg(m).arg(MalMonths.contains(QString::number(m, 16)) ? 1 : 0);
    }
    l << QStringLiteral("KwotaPod=") + Kwota << QStringLiteral("KwotaMal=") + KwotaMal;
    return l;
}

// A request of the way Rr with the children given; the taxpayer files with his PESEL.
QString Request(int Rr, const QList<QStringList>& Children = {}) {
    QStringList l{QStringLiteral("[Podatnik]"),
                  QStringLiteral("RR=%1").arg(Rr),
                  QStringLiteral("kodUS=1435"),
                  QStringLiteral("US=Urząd Skarbowy Warszawa-Śródmieście"),
                  QStringLiteral("nrIdent=02070803628"),
                  QStringLiteral("isPESEL=1"),
                  QStringLiteral("nazwisko=Kowalski"),
                  QStringLiteral("imie=Jan"),
                  QStringLiteral("dataUr=08-07-1902"),
                  QStringLiteral("dataUr_v=08-07-1902"),
                  QStringLiteral("kraj=Polska"),
                  QStringLiteral("woj=mazowieckie"),
                  QStringLiteral("pow=Warszawa"),
                  QStringLiteral("gmi=Warszawa"),
                  QStringLiteral("uli=Marszałkowska"),
                  QStringLiteral("nrd=1"),
                  QStringLiteral("nrl="),
                  QStringLiteral("mie=Warszawa"),
                  QStringLiteral("kodp=00-001"),
                  QStringLiteral("poc=Warszawa"),
                  QStringLiteral("jedenSP=1"),
                  QStringLiteral("wieleSP=0"),
                  QStringLiteral("ileSP=12"),
                  QStringLiteral("ileSP_v=12"),
                  QStringLiteral("jedenSPdojazd=0"),
                  QStringLiteral("wieleSPdojazd=0"),
                  QStringLiteral("kwBilety=150.5"),
                  QStringLiteral("kwBilety_v=150,50"),
                  QStringLiteral("kwZUS=150.5"),
                  QStringLiteral("kwZUS_v=150,50"),
                  QStringLiteral("email=jan@example.pl"),
                  QStringLiteral("[Malzonek]"),
                  QStringLiteral("nrIdent=5260250274"),
                  QStringLiteral("isNIP=1"),
                  QStringLiteral("nazwisko=Kowalska"),
                  QStringLiteral("imie=Anna"),
                  QStringLiteral("dataUr=01-02-1960"),
                  QStringLiteral("dataUr_v=01-02-1960"),
                  QStringLiteral("kwZUS=99"),
                  QStringLiteral("kwZUS_v=99,00"),
                  QStringLiteral("[OPP]"),
                  QStringLiteral("krs=0000012345"),
                  QStringLiteral("cel=na leki, dla Zosi"),
                  QStringLiteral("zgoda=1"),
                  QStringLiteral("[params]"),
                  QStringLiteral("UlgaNaDzieciCount=%1").arg(Children.size())};
    for (const QStringList& c : Children)
        l << c;
    return l.join(QStringLiteral("\r\n"));
}

QList<QStringList> SomeChildren(int N) {
    QList<QStringList> c;
    for (int i = 1; i <= N; ++i)
        c << Child(i, QStringLiteral("1524070%1").arg(1000 + i), QStringLiteral("123"),
                   QStringLiteral("92,67"), QStringLiteral("45"), QStringLiteral("46,33"));
    return c;
}

TEST(WZEFilingText, AStatedChildCountSendsOnlyTheChildrenTheRequestHolds) {
    // A damaged or made-up count (up to the largest number) sends the children whose sections are there.
    for (const char* stated : {"5", "2147483647"}) {
        SCOPED_TRACE(stated);
        const QString t =
            PITWZEFilingText(Request(2, SomeChildren(2))
                                 .replace(QStringLiteral("UlgaNaDzieciCount=2"),
                                          QStringLiteral("UlgaNaDzieciCount=") + QLatin1String(stated)),
                             2022);
        EXPECT_EQ(Value(t, QStringLiteral("Formularze"), QStringLiteral("Count")), QStringLiteral("2"));
        EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p37")), QStringLiteral("2"));
        EXPECT_EQ(Keys(t, QStringLiteral("Form_3")), QStringList());
    }
}

TEST(WZEFilingText, TheRequestWithoutChildrenIsOneFormWithTheKeysOfItsFields) {
    const QString t = PITWZEFilingText(Request(2), 2022);
    EXPECT_EQ(Value(t, QStringLiteral("Formularze"), QStringLiteral("Count")), QStringLiteral("1"));
    EXPECT_EQ(Keys(t, QStringLiteral("Form_2")), QStringList());
    const struct {
        const char* Key;
        QString Value;
    } cases[] = {{"Symbol", QStringLiteral("PITWZ_1A")},
                 {"DigXName", QStringLiteral("PITWZ_1A")},
                 {"name", Q("Wniosek PIT-WZ za 2022 - Jan Kowalski")},
                 {"Type", QStringLiteral("01")},
                 {"p1", QStringLiteral("02070803628")},
                 {"p202", QStringLiteral("00")},
                 {"p201", QStringLiteral("01")},
                 {"p3", QStringLiteral("2022")},
                 // "wspólnie z małżonkiem"
                 {"p4", QStringLiteral("00100")},
                 {"p5", Q("1435 Urząd Skarbowy Warszawa-Śródmieście")},
                 {"p6", QStringLiteral("Kowalski")},
                 {"p8", QStringLiteral("08-07-1902")},
                 {"p15", QString()},
                 {"p18", QStringLiteral("Warszawa")},
                 // only the first box of the row
                 {"p19", QStringLiteral("010")},
                 {"p20", QStringLiteral("12")},
                 {"p21", QStringLiteral("000")},
                 // typed "150,50": a point amount with no trailing zero
                 {"p23", QStringLiteral("150.5")},
                 {"p24", QString()},
                 {"p25", QStringLiteral("5260250274")},
                 {"p226", QStringLiteral("01")},
                 {"p225", QStringLiteral("00")},
                 {"p28", QStringLiteral("01-02-1960")},
                 // the way 2: the spouse's rows are written
                 {"p29", QStringLiteral("000")},
                 // no children: no contributions, however typed, and no number of children
                 {"p35", QString()},
                 {"p36", QString()},
                 {"p37", QStringLiteral("<none>")},
                 {"p38", QStringLiteral("0000012345")},
                 // a comma inside a value is quoted for the library's comma text
                 {"p39", QStringLiteral("\"na leki, dla Zosi\"")},
                 {"p40", QStringLiteral("01")},
                 {"p41", QStringLiteral("jan@example.pl")}};
    for (const auto& c : cases)
        EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QString::fromLatin1(c.Key)), c.Value) << c.Key;
    // The spouse's cost rows stand between the spouse's birth date and the contributions.
    const QStringList keys = Keys(t, QStringLiteral("Form_1"));
    EXPECT_EQ(keys.indexOf(QStringLiteral("p34")), keys.indexOf(QStringLiteral("p28")) + 6);
    EXPECT_EQ(keys.indexOf(QStringLiteral("p35")), keys.indexOf(QStringLiteral("p34")) + 1);
}

TEST(WZEFilingText, TheSpouseRowsFollowTheWayAndTheChildren) {
    // Individually and without children the spouse takes no part in the child relief.
    QString t = PITWZEFilingText(Request(1), 2022);
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p4")), QStringLiteral("01000"));
    for (const char* k : {"p29", "p30", "p31", "p32", "p33", "p34"})
        EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QString::fromLatin1(k)), QStringLiteral("<none>")) << k;
    // With one child the spouse's rows and the child's keys 6, 8 and 10 are written.
    t = PITWZEFilingText(Request(1, SomeChildren(1)), 2022);
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p29")), QStringLiteral("000"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p35")), QStringLiteral("150.5"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p36")), QStringLiteral("99"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p37")), QStringLiteral("1"));
    EXPECT_EQ(Keys(t, QStringLiteral("Form_2")), (QStringList{"Symbol", "Alias", "MDID", "Type", "p1", "p2",
                                                              "p3", "p5", "p7", "p9", "p6", "p8", "p10"}));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p7")), QStringLiteral("0111000000000"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p8")), QStringLiteral("0000110000000"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p9")), QStringLiteral("92.67"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p10")), QStringLiteral("46.33"));
    // A single parent's child has no spouse keys.
    t = PITWZEFilingText(Request(4, SomeChildren(1)), 2022);
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p6")), QStringLiteral("<none>"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p29")), QStringLiteral("<none>"));
}

TEST(WZEFilingText, FiveChildrenMakeTwoAnnexesOfFourPlacesEach) {
    const QString t = PITWZEFilingText(Request(2, SomeChildren(5)), 2022);
    EXPECT_EQ(Value(t, QStringLiteral("Formularze"), QStringLiteral("Count")), QStringLiteral("3"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("Alias")), QStringLiteral("PITWZ1_Z1"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_3"), QStringLiteral("Alias")), QStringLiteral("PITWZ1_Z2"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_3"), QStringLiteral("MDID")), QStringLiteral("PITWZ_1A"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_3"), QStringLiteral("Symbol")), QStringLiteral("PITWZ1_1A"));
    // Children 1 to 4 in the first annex at p1-p10 ... p31-p40; child 5 in the second at p1-p10.
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p%1").arg(10 * (d - 1) + 1)),
                  QStringLiteral("1524070%1").arg(1000 + d));
        EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p%1").arg(10 * d)),
                  QStringLiteral("46.33"));
    }
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p41")), QStringLiteral("<none>"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_3"), QStringLiteral("p1")), QStringLiteral("15240701005"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_3"), QStringLiteral("p11")), QStringLiteral("<none>"));
}

TEST(WZEFilingText, BirthDatesAreWrittenOnlyWhenTheyReadAsDates) {
    const QStringList child = {QStringLiteral("[ulgaNaDziecko_1]"), QStringLiteral("PESEL="),
                               QStringLiteral("Nazwisko=Kowalska"), QStringLiteral("Imie=Zosia"),
                               QStringLiteral("DataUr=03-05-2015"), QStringLiteral("DataUr_v=3-5-2015"),
                               QStringLiteral("MiesPod1=1")};
    QString request = Request(1, {child});
    request.replace(QStringLiteral("dataUr=08-07-1902\r\ndataUr_v=08-07-1902"),
                    QStringLiteral("dataUr=\r\ndataUr_v=1950"));
    const QString t = PITWZEFilingText(request, 2022);
    EXPECT_EQ(Value(t, QStringLiteral("Form_1"), QStringLiteral("p8")), QStringLiteral("<none>"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p4")), QStringLiteral("03-05-2015"));
    EXPECT_EQ(Value(t, QStringLiteral("Form_2"), QStringLiteral("p2")), QStringLiteral("Zosia"));
}

// The request with its annexes against the definition the program carries, as the library checks it
// before anything leaves.
QStringList DeclarationFaults(const QString& Text, int* Annexes = nullptr) {
    USendToEDeklaracje::TEFormZub adapter(static_cast<ICustomDataTransferSet*>(nullptr));
    const eformzublib::TDigx digx = eformzublib::ParseDigx(adapter.GetDIGX(nullptr, uWZ_Form::cPITWZSymbol));
    EXPECT_TRUE(digx.Valid);
    const eformzublib::TDataText data = eformzublib::ParseDataText(Text);
    QList<const eformzublib::TDataForm*> annexes;
    for (const eformzublib::TDataForm& f : data.Forms)
        if (f.MDID == uWZ_Form::cPITWZSymbol) annexes << &f;
    if (Annexes) *Annexes = int(annexes.size());
    QStringList faults;
    const QString xml = eformzublib::BuildDeclaration(digx, data.Forms.value(0), annexes, faults);
    if (faults.isEmpty()) eformzublib::CheckDeclaration(digx, xml, QStringLiteral("PIT-WZ"), faults);
    return faults;
}

TEST(WZEFilingText, ARequestWithFiveChildrenPassesTheDefinitionAndACommaAmountDoesNot) {
    int annexes = 0;
    EXPECT_EQ(DeclarationFaults(PITWZEFilingText(Request(2, SomeChildren(5)), 2022), &annexes),
              QStringList());
    EXPECT_EQ(annexes, 2);
    // An amount in the process-wide form with a comma is refused by the definition's check.
    QString text = PITWZEFilingText(Request(2, SomeChildren(1)), 2022);
    text.replace(QStringLiteral("p9=92.67"), QStringLiteral("p9=\"92,67\""));
    const QStringList faults = DeclarationFaults(text);
    ASSERT_EQ(faults.size(), 1) << faults.join(u'|').toStdString();
    EXPECT_TRUE(faults.front().contains(QStringLiteral("poz. 9"))) << faults.front().toStdString();
}

// ----- the window sending, against the tests' gateway on 127.0.0.1 -----

struct WZSending : wz_form_fixture::WZForm {
    void SetUp() override {
        WZForm::SetUp();
        Sending.ProgressPicture = QStringLiteral("wz-wysylanie");
        Sending.Start(dir.path(), [this]() -> QWidget* { return Form.get(); });
    }
    void TearDown() override {
        Sending.Stop();
        WZForm::TearDown();
    }
    sending_fixture::TSendingDriver Sending;
};

TEST_F(WZSending, ARequestWithFiveChildrenIsSentWithTwoAnnexesAndItsReceiptFetchedAndPrinted) {
    uWZ_Form::TWZ_Form* f = Show(Request(2, SomeChildren(5)));
    f->SetFileName(dir.filePath(QStringLiteral("pitwz") + file_commands_fixture::cExt));
    f->SetOnSave([this](QObject* Sender, QString& Name, bool SaveAs, bool& IsSave) {
        W->SavePITWZFile(Sender, static_cast<uWZ_Form::TWZ_Form*>(Sender)->GetData(), Name, SaveAs, IsSave);
    });
    Page(f, f->tWysylanie);
    wz_form_fixture::SaveWZGrab(f, QStringLiteral("wz-przed-wyslaniem"));
    QTest::mouseClick(f->bSend, Qt::LeftButton);
    ASSERT_SOON_WIZARD(!f->eNrRef->text().isEmpty());
    const QString seen = Sending.seen.join(u'|');
    EXPECT_TRUE(Sending.seen.contains(QStringLiteral("kwota"))) << seen.toStdString();
    ASSERT_EQ(Sending.Gateway->Sent.size(), 1) << seen.toStdString();
    const QString sent = Sending.Gateway->Sent.front();
    // The request with the fifth child's PESEL in the second annex, the organisation, the taxpayer.
    for (const QString& part : {QStringLiteral("0000012345"), QStringLiteral("02070803628"),
                                QStringLiteral("15240701005"), QStringLiteral("Kowalska")})
        EXPECT_TRUE(sent.contains(part)) << part.toStdString();
    EXPECT_EQ(f->eNrRef->text(), QStringLiteral("REF1"));
    EXPECT_TRUE(f->eDekLayout->isEnabled());
    // The result was saved with the request into its file.
    ASSERT_SOON_WIZARD(!f->DataIsModified());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("pitwz") + file_commands_fixture::cExt)));
    EXPECT_EQ(wz_form_fixture::DataValue(f->GetData(), QStringLiteral("UPO"), QStringLiteral("NrRef")),
              QStringLiteral("REF1"));
    wz_form_fixture::SaveWZGrab(f, QStringLiteral("wz-wyslane"));

    // Later the receipt is there: the status brings it, and it prints with the reference.
    Sending.Gateway->Received = true;
    Sending.seen.clear();
    QTest::mouseClick(f->bGetStatus, Qt::LeftButton);
    EXPECT_EQ(f->eStatus->text(), QStringLiteral("200")) << Sending.seen.join(u'|').toStdString();
    EXPECT_FALSE(f->UPO().isEmpty());
    QTest::mouseClick(f->bPrintUPO, Qt::LeftButton);
    ASSERT_EQ(Sending.pdfs.size(), 1) << Sending.seen.join(u'|').toStdString();
    wizard_fixture::KeepCopy(Sending.pdfs.front(), QStringLiteral("wz-upo.pdf"));
    EXPECT_TRUE(
        print_test_helpers::ReadPdf(Sending.pdfs.front()).Texts.join(u' ').contains(QStringLiteral("REF1")));
}

} // namespace test_wz_efiling_text
