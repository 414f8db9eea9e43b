#include "kit/local_server.h"
#include "platform/eformzublib/eform_declaration.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "platform/settings_store.h"
#include "recording_wizard.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <stdexcept>

extern "C" {
// Gives a reference that the caller has to release; SetUp and freshLib ask it for the extended
// interface first and release it afterwards.
void GetEFormZubLibMainExIntf(IEFormZubLibMainIntf** Intf);
void SetEFormZubLibWizard(IEFormZubLibWizard* Wizard);
// Asks the gateway for the status of one reference. It answers 1 when a status was read, even if
// that is still 302, and 0 for an empty reference or a failed query. OutText receives an entry
// that the caller appends to the stored text itself.
int16_t ReadStatus(intptr_t, const char16_t* RefId, char16_t* OutText, int OutTextSize, int32_t* StatusNo,
                   char16_t* StatusTx, int StatusTxSize, int, int);
}

namespace test_eformzublib {

using namespace eformzublib;

namespace eformzublib_test {

// The definition most tests send with. A row reads box=path;type, with a final R for a required
// value. The type decides how the value is written: P_4 turns 14-05-1944 into 1944-05-14, P_52
// keeps its decimals as 60000.00, P_129 goes out as 57000. The annex has a pair of sections of its
// own, tied by the same name, PIT/O, which is also the annex's symbol in Data.
const QString cDigx = QStringLiteral(
    "[DIGX]\r\nKodFormularza=PIT-37\r\nKodSystemowy=PIT-37 (28)\r\nWersjaSchemy=1-0E\r\nWariant=28\r\n"
    "Namespace=http://crd.gov.pl/wzor/2022/11/09/11890/\r\n[Pozycje]\r\n"
    "P_1=Podmiot1/OsobaFizyczna/PESEL;pesel;R\r\nP_2=Podmiot1/OsobaFizyczna/ImiePierwsze;tekst:30;R\r\n"
    "P_3=Podmiot1/OsobaFizyczna/Nazwisko;tekst:81;R\r\nP_4=Podmiot1/OsobaFizyczna/DataUrodzenia;data;R\r\n"
    "P_5=Naglowek/Rok;liczba;R\r\nP_52=PozycjeSzczegolowe/P_52;gr\r\nP_129=PozycjeSzczegolowe/P_129;zl\r\n"
    "[Zalacznik:PIT/O]\r\nElement=Zalaczniki/PIT-O\r\nKodFormularza=PIT/O\r\nKodSystemowy=PIT/O (25)\r\n"
    "WersjaSchemy=1-0E\r\nWariant=25\r\nNamespace=http://crd.gov.pl/wzor/2022/11/09/11893/\r\n"
    "[Pozycje:PIT/O]\r\nP_10=PozycjeSzczegolowe/P_10;gr\r\n");

// The text of a filled form and its annex, as AddData takes it. The annex belongs to the form
// through MDID=1, and Count counts both. With the default PESEL the declaration has no faults, so
// a test changes just the one thing it is about.
QString Data(const QString& pesel = QStringLiteral("44051401359"), const QString& stored = QString()) {
    QString t =
        QStringLiteral(
            "[Form_1]\r\nsymbol=PIT-37\r\nID=1\r\nAlias=a\r\nDigXName=PIT-37_28.digx\r\nname=PIT-37 (28)\r\n"
            "Type=01\r\npP_1=%1\r\npP_2=JAN\r\npP_3=KOWALSKI\r\npP_4=14-05-1944\r\npP_5=2022\r\n"
            "pP_52=60000.00,\"VV=60 000,00\"\r\npP_129=57000\r\n[Form_1_1]\r\nsymbol=PIT/O\r\nID=1_1\r\n"
            "Alias=o\r\nname=PIT/O\r\nType=01\r\nMDID=1\r\npP_10=100.5\r\n")
            .arg(pesel);
    // Answers of an earlier sending go into a section named after the form's ID. They are appended
    // after arg() has run, so a percent sign in them is not taken for a place to fill.
    if (!stored.isEmpty()) t += QStringLiteral("[1]\r\n") + stored;
    return t + QStringLiteral("[Formularze]\r\nCount=2\r\n");
}

// The identifier box takes a NIP or a PESEL and goes into the element for which one it is; the purpose of
// filing comes from the form's correction flag.
TEST(EFormDeclaration, IdentifierAndPurposeOfFiling) {
    // The paths of P_1 and P_2 stop at OsobaFizyczna, because the element below it, NIP or PESEL,
    // depends on the value. P_12 shares its parent with P_1 although the row of P_2 stands between
    // them: the surname must still land in Podmiot1, after the identifier.
    const TDigx digx = ParseDigx(QStringLiteral(
        "[DIGX]\r\nKodFormularza=PIT-37\r\nKodSystemowy=PIT-37 (29)\r\nWersjaSchemy=1-0E\r\nWariant=29\r\n"
        "Namespace=urn:t\r\n[Pozycje]\r\nP_5=Naglowek/Rok;liczba;R\r\nP_1=Podmiot1/"
        "OsobaFizyczna;nippesel;R\r\n"
        "P_2=Podmiot2/OsobaFizyczna;nippesel\r\nP_10=Naglowek/CelZlozenia;cel;R\r\n"
        "P_12=Podmiot1/OsobaFizyczna/Nazwisko;tekst:81;R\r\n"));
    ASSERT_TRUE(digx.Valid);
    // Xml is a fragment the built document must contain, Fault the lines of the check joined by
    // line breaks. The wrong numbers differ from good ones in the check digit only. For the PESEL
    // 4405140135 the weighted sum is 101, so the last digit must be 10 - 1 = 9 and 8 fails; for
    // the NIP 526025027 it is 169, which leaves 4 modulo 11, so 5 fails. An empty P_2 is no fault,
    // as its row has no R.
    const struct {
        QString Id, Spouse;
        bool Korekta;
        QString Xml, Fault;
    } cases[] = {
        {"5260250274", "", false, "<OsobaFizyczna><NIP>5260250274</NIP><Nazwisko>K</Nazwisko>", ""},
        {"526-025-02-74", "44051401359", true,
         "<OsobaFizyczna><NIP>5260250274</NIP><Nazwisko>K</Nazwisko></OsobaFizyczna></Podmiot1><Podmiot2>"
         "<OsobaFizyczna><PESEL>44051401359</PESEL>",
         ""},
        {"44051401359", "", false, "<PESEL>44051401359</PESEL>", ""},
        {"5260250275", "", false, "<NIP>5260250275</NIP>", "PIT-37 (1), poz. P_1: nieprawidłowy NIP"},
        {"44051401358", "", false, "<PESEL>", "PIT-37 (1), poz. P_1: nieprawidłowy PESEL"},
        {"12345", "", false, "<PESEL>12345</PESEL>", "PIT-37 (1), poz. P_1: nieprawidłowy NIP lub PESEL"},
        {"", "1234563218x", false, "<Podmiot2>",
         "PIT-37 (1), poz. P_1: brak wymaganej wartości\nPIT-37 (1), poz. P_2: nieprawidłowy NIP lub PESEL"},
    };
    for (const auto& c : cases) {
        TDataForm form;
        form.ID = QStringLiteral("1");
        form.Symbol = form.Name = QStringLiteral("PIT-37");
        form.Korekta = c.Korekta;
        // P_10 is left out on purpose: its value comes from Korekta, 1 for a first filing and 2
        // for a correction. In the XML it stands before Rok, although its row comes after that of
        // P_5.
        form.Items = {{"P_5", "2022"}, {"P_1", c.Id}, {"P_2", c.Spouse}, {"P_12", "K"}};
        QStringList failures;
        const QString xml = BuildDeclaration(digx, form, {}, failures);
        // Building reports nothing even for a wrong identifier and writes it as it is; finding the
        // fault is left to the check below, which adds to the same list.
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
        EXPECT_TRUE(xml.contains(c.Xml)) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<WariantFormularza>29</WariantFormularza><CelZlozenia>%1"
                                                "</CelZlozenia><Rok>2022</Rok>")
                                     .arg(c.Korekta ? 2 : 1)))
            << xml.toStdString();
        CheckDeclaration(digx, xml, QStringLiteral("PIT-37 (1)"), failures);
        EXPECT_EQ(failures.join(u'\n'), c.Fault) << c.Id.toStdString();
    }
    // Without its purpose the document fails the check (the row is required), as does a third value.
    QStringList failures;
    // Written by hand, since BuildDeclaration fills in the purpose itself and could not leave it
    // out or give it the value 3.
    const QString head =
        QStringLiteral("<?xml version=\"1.0\"?><Deklaracja xmlns=\"urn:t\"><Naglowek><Rok>2022</Rok>%1"
                       "</Naglowek><Podmiot1><OsobaFizyczna><PESEL>44051401359</PESEL>"
                       "<Nazwisko>K</Nazwisko></OsobaFizyczna></Podmiot1></Deklaracja>");
    EXPECT_FALSE(CheckDeclaration(digx, head.arg(QString()), QStringLiteral("F"), failures));
    EXPECT_FALSE(CheckDeclaration(digx, head.arg(QStringLiteral("<CelZlozenia>3</CelZlozenia>")),
                                  QStringLiteral("F"), failures));
    // Both checks added to one list, so the lines stand in the order of the calls.
    EXPECT_EQ(failures,
              (QStringList{"F, poz. P_10: brak wymaganej wartości", "F, poz. P_10: niedozwolona wartość"}));
}

// A fault of an annex names the annex as the form's own code does, not by the definition's section name.
TEST(EFormDeclaration, AnAnnexFaultNamesTheAnnexByItsFormCode) {
    // The section is named PB_20 while its KodFormularza is PIT/B. With two different names the
    // expected text shows which one the message uses; with equal names the test would prove
    // nothing.
    const TDigx digx = ParseDigx(QStringLiteral(
        "[DIGX]\r\nKodFormularza=PIT-36\r\nKodSystemowy=PIT-36 (29)\r\nWersjaSchemy=1-0E\r\nWariant=29\r\n"
        "Namespace=urn:t\r\n[Pozycje]\r\nP_5=Naglowek/Rok;liczba;R\r\n[Zalacznik:PB_20]\r\n"
        "Element=Zalaczniki/PIT-B\r\nKodFormularza=PIT/B\r\nKodSystemowy=PIT/B (20)\r\nWersjaSchemy=1-0E\r\n"
        "Wariant=20\r\nNamespace=urn:b\r\n[Pozycje:PB_20]\r\nP_7=PozycjeSzczegolowe/P_7;tekst:240;R\r\n"));
    ASSERT_TRUE(digx.Valid);
    QStringList failures;
    CheckDeclaration(
        digx,
        QStringLiteral("<?xml version=\"1.0\"?><Deklaracja xmlns=\"urn:t\"><Naglowek><Rok>2022</Rok>"
                       "</Naglowek><Zalaczniki><PIT-B xmlns=\"urn:b\"><Naglowek/></PIT-B></Zalaczniki>"
                       "</Deklaracja>"),
        QStringLiteral("PIT-36 (1)"), failures);
    EXPECT_EQ(failures, QStringList{"PIT-36 (1), PIT/B, poz. P_7: brak wymaganej wartości"});
}

using TWizard = eform_test::TRecordingWizard;

// Receives the result text each time the library saves it. The object is a member of the fixture,
// so the reference counts are constants and releasing it destroys nothing.
class TSaves : public IEFormZubLibOnSaveData {
public:
    QStringList IDs;
    bool Throw = false;
    int QueryInterface(const QUuid&, void**) override { return -1; }
    int _AddRef() override { return 2; }
    int _Release() override { return 1; }
    void SaveFormData(const QString& ID, const QString&) override {
        // The ID is noted before the throw, so a save that fails is counted too.
        IDs << ID;
        if (Throw) throw std::runtime_error("zapis");
    }
};

QByteArray Soap(const QByteArray& inner) {
    return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>" +
           inner + "</soapenv:Body></soapenv:Envelope>";
}
// An answer of the gateway to the operation op. An empty ref or upo leaves its element out
// altogether. The receipt is inserted as it stands, so a caller who wants markup in it must escape
// it. The description, such as "opis 409", differs from the program's own wording, which lets a
// test tell the two apart.
TTestResponse Answer(const char* op, const QByteArray& ref, int status, const QByteArray& upo = {}) {
    TTestResponse r;
    r.body = Soap(QByteArray("<") + op + "Response xmlns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\">" +
                  (ref.isEmpty() ? QByteArray() : "<refId>" + ref + "</refId>") + "<status>" +
                  QByteArray::number(status) + "</status><statusOpis>opis " + QByteArray::number(status) +
                  "</statusOpis>" + (upo.isEmpty() ? QByteArray() : "<upo>" + upo + "</upo>") + "</" + op +
                  "Response>");
    return r;
}

QStringList gLog;
// Qt takes a plain function as message handler, one that cannot capture the fixture; hence the
// global list, emptied in SetUp.
void Capture(QtMsgType, const QMessageLogContext&, const QString& m) {
    gLog << m;
}

// Gives each test a settings folder, a gateway and a library object of its own; only the
// certificate is shared by the suite. The server runs on the test's own thread, so it can answer
// only while the library keeps the event loop turning during its calls.
class EFormZubLib : public ::testing::Test {
protected:
    static inline TTestCert Cert;
    static void SetUpTestSuite() {
        EnsureCoreApplication();
        ClearProxyEnvironment();
        // The certificate has to name the address in the server's URL, or the https connection
        // would be refused before any request arrives.
        Cert = MakeTestCert(QStringLiteral("IP:127.0.0.1"));
    }
    void SetUp() override {
        // Comes before the first Setting: from here on the current user's settings are read and
        // written in the temporary folder, not in the real one.
        platform::TSettingsStore::SetRootFolder(Dir.path());
        QFile ca(Dir.filePath("ca.pem"));
        ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
        ca.write(Cert.certPem);
        ca.close();
        Server = std::make_unique<TLocalServer>([this](const TTestRequest& r) { return Handle(r); },
                                                Cert.certPem, Cert.keyPem);
        Setting("GatewayURL", Server->BaseUrl() + QStringLiteral("/uslugi.php"));
        Setting("CACertificatesFile", Dir.filePath("ca.pem"));
        // Receipt requests follow each other after 10 ms, for at most 3 seconds, so that a test
        // with several of them stays quick.
        Setting("PollIntervalMs", "10");
        Setting("PollTimeoutMs", "3000");
        Setting("InactivityTimeoutMs", "1500");
        IEFormZubLibMainIntf* raw = nullptr;
        GetEFormZubLibMainExIntf(&raw);
        ASSERT_TRUE(raw);
        void* p = nullptr;
        // The query adds a reference of its own. The first one is released below, and Lib keeps
        // this one until TearDown.
        ASSERT_EQ(raw->QueryInterface(IEFormZubLibMainExIntf::IID, &p), 0);
        Lib = static_cast<IEFormZubLibMainExIntf*>(p);
        raw->_Release();
        // The name must equal the DigXName line of the forms, which is how a form finds its
        // definition.
        Lib->AddDIGX(QStringLiteral("PIT-37_28.digx"), cDigx);
        Lib->SetOnSaveDataIntf(&Saves);
        SetEFormZubLibWizard(&Wizard);
        gLog.clear();
        qInstallMessageHandler(Capture);
    }
    void TearDown() override {
        qInstallMessageHandler(nullptr);
        // The wizard is a member of the fixture, so the library must let go of it before the
        // fixture is destroyed.
        SetEFormZubLibWizard(nullptr);
        Lib->_Release();
        platform::TSettingsStore::SetRootFolder(QString());
    }
    // A value changed in the middle of a test counts from the next run on, with the same library
    // object; several tests change GatewayURL that way.
    void Setting(const char* name, const QString& value) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, cEFormSettingsKey,
                                             QString::fromLatin1(name), value);
    }
    // Requests are kept before Script is asked, so Bodies is complete in scripted tests too.
    // Without a script a sending gets 301, the first receipt request 302 and later ones the
    // receipt. A test steers this through Polls: set to 1, the next request already brings the
    // receipt; set to 0, a 302 comes first.
    TTestResponse Handle(const TTestRequest& r) {
        Bodies << r.body;
        const bool send = r.headers.contains("sendUnsignDocument");
        if (Script) return Script(send, r);
        if (send) return Answer("sendUnsignDocument", "REF1", 301);
        return ++Polls == 1 ? Answer("requestUPO", "", 302)
                            : Answer("requestUPO", "", 200, "&lt;Potwierdzenie&gt;ok&lt;/Potwierdzenie&gt;");
    }
    // The answers kept for the form; empty when none were stored with it and nothing was sent.
    QString Result(const char* id = "1") {
        QString t;
        Lib->GetFormData(QString::fromLatin1(id), t, 1);
        return t;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TLocalServer> Server;
    IEFormZubLibMainExIntf* Lib = nullptr;
    TWizard Wizard;
    TSaves Saves;
    QList<QByteArray> Bodies;
    int Polls = 0;
    std::function<TTestResponse(bool, const TTestRequest&)> Script;
};

// The whole way of one document: 301 for the sending, 302 and then 200 for the receipt. Each
// answer makes one entry of the result text and one save, hence three bodies, three entries and
// three saved IDs.
TEST_F(EFormZubLib, SendsChecksWaitsForTheReceiptAndKeepsTheAuthorisationOut) {
    Lib->AddData(Data());
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 1);
    EXPECT_EQ(Wizard.Plan, QStringList{"PIT-37 (28): wysłanie"});
    EXPECT_TRUE(Wizard.Failures.isEmpty()) << Wizard.Failures.join(u'\n').toStdString();
    ASSERT_EQ(Bodies.size(), 3); // sending, then two receipt requests
    // The request carries the authorisation last in its root; the kept XML does not.
    const QByteArray b = Bodies[0];
    // 13 is the length of the opening tag. The document travels as base64, so it has to be decoded
    // before its text can be searched.
    const qsizetype from = b.indexOf("<ns:document>") + 13;
    const QString sent =
        QString::fromUtf8(QByteArray::fromBase64(b.mid(from, b.indexOf("</ns:document>") - from)));
    // The wizard counts amounts in ten-thousandths: its default 512340000 goes out as 51234.00.
    EXPECT_TRUE(sent.contains(
        QStringLiteral("<podp:Kwota>51234.00</podp:Kwota></podp:DaneAutoryzujace></Deklaracja>")))
        << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("<P_52>60000.00</P_52>")));
    EXPECT_TRUE(sent.contains(QStringLiteral("<DataUrodzenia>1944-05-14</DataUrodzenia>")));
    EXPECT_TRUE(sent.contains(QStringLiteral("<PIT-O xmlns=\"http://crd.gov.pl/wzor/2022/11/09/11893/\">")));
    EXPECT_TRUE(Bodies[1].contains("<ns:refId>REF1</ns:refId>"));
    const QString result = Result();
    EXPECT_TRUE(result.contains(QStringLiteral("States=301,302,200")));
    EXPECT_TRUE(result.contains(QStringLiteral("IdRefs=REF1")));
    const QStringList entries = ResultEntries(result);
    ASSERT_EQ(entries.size(), 3);
    // The gateway sent the receipt escaped; the kept entry gives it back as markup.
    EXPECT_EQ(EntryValue(entries[2], QStringLiteral("UPO")),
              QStringLiteral("<Potwierdzenie>ok</Potwierdzenie>"));
    const QString xml = EntryValue(entries[2], QStringLiteral("XML"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<P_129>57000</P_129>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("DaneAutoryzujace")));
    // Searched for without decimals, so that the amount is found with any ending. Neither the
    // result text nor the log may hold it.
    EXPECT_FALSE(entries.join(u' ').contains(QStringLiteral("51234")));
    EXPECT_FALSE(gLog.join(u' ').contains(QStringLiteral("51234")));
    EXPECT_EQ(Saves.IDs, (QStringList{"1", "1", "1"}));

    // A second run over the stored answer sends nothing.
    auto again = Data(QStringLiteral("44051401359"), result);
    Lib->AddData(again);
    Bodies.clear();
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0); // nothing to send or fetch
    EXPECT_TRUE(Bodies.isEmpty());
    EXPECT_EQ(Wizard.Plan, QStringList{"PIT-37 (28): już złożony, nie zostanie wysłany ponownie"});
}

TEST_F(EFormZubLib, AFailingDeclarationNeverReachesTheGateway) {
    Lib->AddData(Data(QStringLiteral("44051401358")));
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0);
    EXPECT_FALSE(Wizard.AnyWork);
    EXPECT_TRUE(Bodies.isEmpty());
    EXPECT_EQ(Wizard.Failures, QStringList{"PIT-37 (28), poz. P_1: nieprawidłowy PESEL"});
    EXPECT_EQ(Result(), QString());
    // A definition the library cannot read fails the check as well.
    Lib->AddDIGX(QStringLiteral("PIT-37_28.digx"), QStringLiteral("test"));
    // The text "test" was added under the name from SetUp and takes the place of the good
    // definition. Data without a fault is therefore held back as well.
    Lib->AddData(Data());
    Lib->ShowWizard(0, -1, 0, 0);
    EXPECT_TRUE(Bodies.isEmpty());
    EXPECT_EQ(Wizard.Failures, QStringList{"PIT-37 (28) (1): brak prawidłowej definicji wysyłki"});
}

// What the status line tells the user depends on what is known about the document: refused, not
// sent, or perhaps arrived. ShowWizard answers 1 in each of these cases, because a sending was
// tried.
TEST_F(EFormZubLib, RefusalsFaultsAndSilence) {
    struct {
        std::function<TTestResponse(bool, const TTestRequest&)> script;
        QString status;
    } cases[] = {
        {[](bool, const TTestRequest&) { return Answer("sendUnsignDocument", "REF9", 409); },
         "PIT-37 (28): odrzucony, 409 – dokument zawiera niewłaściwą liczbę lub rodzaj elementów. Dokument "
         "nie "
         "został złożony. Sprawdź zeznanie i jego załączniki (czy są dołączone wszystkie i czy ich liczba w "
         "zeznaniu się zgadza), popraw je i wyślij ponownie."},
        {[](bool, const TTestRequest&) {
             TTestResponse r;
             r.status = 500;
             r.reason = "Internal Server Error";
             // With a fault in the body the line quotes its faultstring; the next case has the
             // same status without a body and falls back to the HTTP number.
             r.body = Soap(
                 "<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Zły dokument</faultstring>"
                 "</soapenv:Fault>");
             return r;
         },
         "PIT-37 (28): nie wysłano. Bramka e-Deklaracji zgłosiła błąd: Zły dokument"},
        {[](bool, const TTestRequest&) {
             TTestResponse r;
             r.status = 500;
             r.reason = "Internal Server Error";
             return r;
         },
         "PIT-37 (28): nie wysłano. Bramka e-Deklaracji odpowiedziała błędem HTTP 500."},
        // An answer came that cannot be read: said so, never that none came; it may have been taken.
        {[](bool, const TTestRequest&) {
             TTestResponse r;
             // The closing tag is cut short, so the body cannot be parsed at all.
             r.body = "<html>nie ta usługa</html";
             return r;
         },
         "PIT-37 (28): Bramka e-Deklaracji odpowiedziała, ale jej odpowiedzi nie można odczytać. Dokument "
         "mógł "
         "dotrzeć do bramki, ale bez numeru referencyjnego program nie sprawdzi jego statusu. Zanim wyślesz "
         "go "
         "ponownie, sprawdź w urzędzie skarbowym, czy został złożony."},
    };
    for (const auto& c : cases) {
        Script = c.script;
        Lib->AddData(Data());
        EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 1);
        EXPECT_EQ(Wizard.Statuses, QStringList{c.status});
    }
    // The 409 of the first round is still there although the form was added again without stored
    // answers: adding it does not wipe what the library keeps for it.
    EXPECT_TRUE(Result().contains(QStringLiteral("States=409")));
    // A gateway that accepts the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Setting("GatewayURL", QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort()));
    // This limit ends the wait when nothing comes back, so it is shortened to keep the test quick.
    Setting("InactivityTimeoutMs", "300");
    Lib->AddData(Data());
    Lib->ShowWizard(0, -1, 0, 0);
    ASSERT_EQ(Wizard.Statuses.size(), 1);
    // No answer: the line says that, that the document may have arrived, and what to do before sending again;
    // never that it was not sent.
    EXPECT_EQ(
        Wizard.Statuses[0],
        QStringLiteral("PIT-37 (28): brak odpowiedzi bramki. Bramka e-Deklaracji nie odpowiada. Dokument "
                       "mógł dotrzeć do bramki, ale bez numeru referencyjnego program nie sprawdzi jego "
                       "statusu. Zanim wyślesz go ponownie, sprawdź w urzędzie skarbowym, czy został "
                       "złożony."));
}

// While the gateway keeps silent, the window says how long the wait may still last, down to the end.
TEST_F(EFormZubLib, ASilentGatewayShowsTheTimeLeft) {
    // The base wizard drops progress texts; here they are the result. Empty ones carry no line to
    // show and are left out.
    struct TProgressWizard : TWizard {
        QStringList Lines;
        void Progress(const QString& Text, int, int) override {
            if (!Text.isEmpty()) Lines << Text;
        }
    } wizard;
    SetEFormZubLibWizard(&wizard);
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Setting("GatewayURL", QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort()));
    Setting("InactivityTimeoutMs", "3000");
    Lib->AddData(Data());
    Lib->ShowWizard(0, -1, 0, 0);
    QStringList waits;
    // Only the waiting lines of the sending count. Their last word but one is the number of
    // seconds left.
    for (const QString& l : wizard.Lines)
        if (l.startsWith(
                QStringLiteral("Wysyłanie: PIT-37 (28) (1/1)\nCzekam na odpowiedź bramki e-Deklaracji: "
                               "jeszcze najwyżej ")))
            waits << l.section(u' ', -2, -2);
    // A second a line (a loaded machine may run fewer); the count starts again at each sign of life of the
    // request, so it never shows more than the whole wait.
    ASSERT_GE(waits.size(), 1) << wizard.Lines.join(u'|').toStdString();
    // The upper bound is the inactivity limit set above, 3000 ms; change both together.
    for (const QString& w : waits)
        EXPECT_TRUE(w.toInt() >= 0 && w.toInt() <= 3) << w.toStdString();
    // The local wizard ends with this test, so the library gets the fixture's one back.
    SetEFormZubLibWizard(&Wizard);
}

// The amount is kept for the run of the program after a refusal that is not of the authorisation data; a
// refusal of the authorisation data asks for it again.
TEST_F(EFormZubLib, OnlyARefusedAuthorisationAsksForTheAmountAgain) {
    // Asked is the number of questions over two runs: 1 when the amount outlives the refusal, 2
    // when it is dropped. 411 stands next to the codes from 412 to 414 to fix where the range
    // begins.
    const struct {
        int Status;
        int Asked;
    } cases[] = {{409, 1}, {412, 2}, {413, 2}, {414, 2}, {411, 1}};
    for (const auto& c : cases) {
        // A new wizard for each case matters: its constructor makes the library forget the
        // amounts, so no case inherits one from the case before.
        TWizard wizard;
        SetEFormZubLibWizard(&wizard);
        Script = [&](bool, const TTestRequest&) { return Answer("sendUnsignDocument", "R", c.Status); };
        for (int i = 0; i < 2; ++i) {
            Lib->AddData(Data());
            Lib->ShowWizard(0, -1, 0, 0);
        }
        EXPECT_EQ(wizard.Persons.size(), c.Asked) << c.Status;
    }
    SetEFormZubLibWizard(&Wizard);
}

// Takes away one condition of a sending after another. The gateway listens all the while, so the
// single check of Bodies near the end covers all the runs.
TEST_F(EFormZubLib, NothingLeavesWithoutAddressWizardOrAmount) {
    Lib->AddData(Data());
    SetEFormZubLibWizard(nullptr);
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0);
    SetEFormZubLibWizard(&Wizard);
    Wizard.Kwota = false;
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0);
    // A cancel before any answer keeps the stored text.
    const QString stored = QStringLiteral("Type=1\r\nStates=409\r\nIdRefs=OLD\r\n");
    Lib->AddData(Data(QStringLiteral("44051401359"), stored));
    Wizard.Confirm = false;
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0);
    EXPECT_EQ(Result(), stored);
    Wizard.Confirm = true;
    Lib->AddData(Data());
    // Kwota is still false here, so the missing address is reported even when no amount would be
    // given.
    Setting("GatewayURL", QString());
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0);
    ASSERT_EQ(Wizard.Statuses.size(), 1);
    EXPECT_TRUE(Wizard.Statuses[0].contains(QStringLiteral("wierszem GatewayURL=https://")));
    EXPECT_TRUE(Wizard.Statuses[0].contains(QStringLiteral("[Software\\Kvo_software\\R2022\\eFormZubLib]")));
    Setting("GatewayURL", QStringLiteral("http://127.0.0.1:1/"));
    Wizard.Kwota = true;
    Lib->ShowWizard(0, -1, 0, 0);
    EXPECT_EQ(Wizard.Statuses,
              QStringList{"PIT-37 (28): nie wysłano. Adres bramki e-Deklaracji musi być adresem https://."});
    EXPECT_TRUE(Bodies.isEmpty());
    // Nothing left, and the form's state says so.
    EXPECT_TRUE(Result().contains(QStringLiteral("States=409,0\r\n"))) << Result().toStdString();
}

TEST_F(EFormZubLib, AStoredReferenceAsksForTheReceiptOnly) {
    const QString stored =
        AppendResultEntry(QString(), QStringLiteral("idRef=REF7,StatusNo=302,StatusTx=w toku,XML=<D/>"));
    Lib->AddData(Data(QStringLiteral("44051401359"), stored));
    // Handle counts this up to 2, so the only request brings the receipt at once.
    Polls = 1;
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 1);
    ASSERT_EQ(Bodies.size(), 1);
    EXPECT_TRUE(Bodies[0].contains("<ns:refId>REF7</ns:refId>"));
    const QStringList entries = ResultEntries(Result());
    ASSERT_EQ(entries.size(), 2);
    // The receipt's answer has no document in it; the XML of the earlier entry is carried over, so
    // the last entry holds both.
    EXPECT_EQ(EntryValue(entries[1], QStringLiteral("XML")), QStringLiteral("<D/>"));

    // The status routine: 302 at the wizard's end, then 200 appended to the stored text.
    Polls = 0;
    char16_t out[4096] = {}, tx[256] = {};
    int32_t no = 0;
    // Still waiting is a successful query: 1 is returned together with 302, and the caller must
    // look at the number.
    ASSERT_EQ(ReadStatus(0, u"REF7", out, 4096, &no, tx, 256, 0, 0), 1);
    EXPECT_EQ(no, 302);
    ASSERT_EQ(ReadStatus(0, u"REF7", out, 4096, &no, tx, 256, 0, 0), 1);
    EXPECT_EQ(no, 200);
    const QString updated = AppendResultEntry(stored, QString::fromUtf16(out));
    EXPECT_TRUE(updated.contains(QStringLiteral("States=302,200")));
    EXPECT_EQ(EntryValue(ResultEntries(updated).last(), QStringLiteral("XML")), QStringLiteral("<D/>"));
    EXPECT_EQ(ReadStatus(0, u"", out, 4096, &no, tx, 256, 0, 0), 0);
    // The status text is the program's own wording; a failed query says why in it.
    Polls = 1;
    ASSERT_EQ(ReadStatus(0, u"REF7", out, 4096, &no, tx, 256, 0, 0), 1);
    EXPECT_EQ(QString::fromUtf16(tx), QStringLiteral("dokument przyjęty, UPO wydane"));
    Script = [](bool, const TTestRequest&) {
        TTestResponse r;
        r.status = 500;
        r.reason = "Internal Server Error";
        return r;
    };
    EXPECT_EQ(ReadStatus(0, u"REF7", out, 4096, &no, tx, 256, 0, 0), 0);
    EXPECT_EQ(QString::fromUtf16(tx), QStringLiteral("Bramka e-Deklaracji odpowiedziała błędem HTTP 500."));
}

} // namespace eformzublib_test

namespace eformzublib_test {

// One form without an annex; the caller adds the closing section with the count. The name serves
// as form name and first name alike. PESEL and name are filled in by a single arg() call, so
// neither can be mistaken for a place of the other.
QString Form(int Id, const QString& Pesel, const QString& Name) {
    return QStringLiteral(
               "[Form_%1]\r\nsymbol=PIT-37\r\nID=%1\r\nAlias=a\r\nDigXName=PIT-37_28.digx\r\nname=%3\r\n"
               "Type=01\r\npP_1=%2\r\npP_2=%3\r\npP_3=NOWAK\r\npP_4=14-05-1944\r\npP_5=2022\r\n")
        .arg(Id)
        .arg(Pesel, Name);
}

// The amount in the document of a sending request, or an empty string if it has none; 12 is the
// length of the opening tag.
QString KwotaOf(const QByteArray& Body) {
    const qsizetype from = Body.indexOf("<ns:document>") + 13;
    const QString sent =
        QString::fromUtf8(QByteArray::fromBase64(Body.mid(from, Body.indexOf("</ns:document>") - from)));
    const qsizetype at = sent.indexOf(QStringLiteral("<podp:Kwota>"));
    return at < 0 ? QString() : sent.mid(at + 12, sent.indexOf(u'<', at + 12) - at - 12);
}

// Each distinct signer is asked once, and each declaration carries its own signer's amount; the window's run
// begins and ends once.
TEST_F(EFormZubLib, OneAmountPerSigner) {
    Script = [](bool send, const TTestRequest&) {
        return send ? Answer("sendUnsignDocument", "R", 301) : Answer("requestUPO", "", 200, "u");
    };
    // Forms 1 and 3 have the same signer, so three documents lead to two questions.
    Lib->AddData(Form(1, "44051401359", "ANNA") + Form(2, "02070803628", "PIOTR") +
                 Form(3, "44051401359", "ANNA") + QStringLiteral("[Formularze]\r\nCount=3\r\n"));
    // In ten-thousandths again: 10000 becomes 1.00 and 123456700 becomes 12345.67.
    Wizard.Kwoty = {10000, 123456700};
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 1);
    // The question shows only the last four digits of the PESEL.
    EXPECT_EQ(Wizard.Persons, (QStringList{"ANNA NOWAK (…1359)", "PIOTR NOWAK (…3628)"}));
    QStringList kwoty;
    // Receipt requests are in Bodies too and carry no amount.
    for (const QByteArray& b : Bodies)
        if (b.contains("sendUnsignDocument")) kwoty << KwotaOf(b);
    EXPECT_EQ(kwoty, (QStringList{"1.00", "12345.67", "1.00"}));
    EXPECT_EQ(Wizard.Begun, 1);
    EXPECT_EQ(Wizard.Ended, 1);
    // The authorisation never reaches a status line.
    EXPECT_FALSE(Wizard.Statuses.join(u' ').contains(QStringLiteral("12345")));
}

// Nothing to send or fetch answers false with only the plan; an exception from a callback still ends the
// window's run; SendForm goes through the window without the plan, and not at all without a window.
TEST_F(EFormZubLib, RunBeginsAndEndsAroundEveryWayOut) {
    const QString filed = AppendResultEntry(QString(), QStringLiteral("idRef=REF1,StatusNo=200,StatusTx=ok"));
    Lib->AddData(Data(QStringLiteral("44051401359"), filed));
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 0);
    EXPECT_FALSE(Wizard.AnyWork);
    EXPECT_EQ(Wizard.Plan, QStringList{"PIT-37 (28): już złożony, nie zostanie wysłany ponownie"});
    EXPECT_TRUE(Bodies.isEmpty());
    // A library object that knows nothing of the filed answer above, so its form is due for
    // sending. The caller owns the reference and has to release it.
    const auto freshLib = [] {
        IEFormZubLibMainIntf* raw = nullptr;
        GetEFormZubLibMainExIntf(&raw);
        void* p = nullptr;
        raw->QueryInterface(IEFormZubLibMainExIntf::IID, &p);
        raw->_Release();
        auto* lib = static_cast<IEFormZubLibMainExIntf*>(p);
        lib->AddDIGX(QStringLiteral("PIT-37_28.digx"), cDigx);
        lib->AddData(Data());
        return lib;
    };
    IEFormZubLibMainExIntf* throwing = freshLib();
    throwing->SetOnSaveDataIntf(&Saves);
    // The first answer is saved through this callback, and its exception passes through ShowWizard
    // to the caller.
    Saves.Throw = true;
    EXPECT_THROW(throwing->ShowWizard(0, -1, 0, 0), std::runtime_error);
    // The run that had only a plan to show counts as well, so this is the second.
    EXPECT_EQ(Wizard.Begun, 2);
    EXPECT_EQ(Wizard.Ended, 2);
    Saves.Throw = false;
    throwing->_Release();

    Wizard.Plan.clear();
    Bodies.clear();
    Polls = 0;
    IEFormZubLibMainExIntf* fresh = freshLib();
    EXPECT_EQ(fresh->SendForm(QStringLiteral("PIT-37"), 0), 1);
    EXPECT_TRUE(Wizard.Plan.isEmpty());
    // The amount is remembered outside the library object: the one that asked for it has been
    // released by now.
    EXPECT_EQ(Wizard.Persons.size(), 1); // asked above, remembered here
    EXPECT_EQ(Bodies.size(), 3);
    EXPECT_TRUE(Wizard.Statuses.value(0).startsWith(QStringLiteral("PIT-37 (28): 200")));
    EXPECT_EQ(fresh->SendForm(QStringLiteral("PIT-36"), 0), 0); // no such form: only the (empty) result
    SetEFormZubLibWizard(nullptr);
    EXPECT_EQ(fresh->SendForm(QStringLiteral("PIT-37"), 0), 0);
    SetEFormZubLibWizard(&Wizard);
    fresh->_Release();
}

// The calling thread keeps turning while the gateway is slow (this test's gateway lives on it too), and
// Przerwij stops the receipt wait: the form keeps its 30x for the next sending.
TEST_F(EFormZubLib, WaitsWithoutBlockingAndStopsTheReceiptWait) {
    // Counts how often the library asks whether to stop and says yes once the count exceeds
    // StopAfter; the default is too high to be reached.
    struct TStopping : TWizard {
        int Asked = 0, StopAfter = 1 << 30;
        bool Cancelled() override { return ++Asked > StopAfter; }
    } wizard;
    SetEFormZubLibWizard(&wizard);
    Script = [](bool send, const TTestRequest&) {
        TTestResponse r = send ? Answer("sendUnsignDocument", "REF1", 301) : Answer("requestUPO", "", 302);
        // The padding makes the answer long enough to arrive in several pieces, 60 ms apart.
        // Spaces after the root element are allowed in XML, so it can still be read.
        r.body += QByteArray(20000, ' ');
        r.chunkDelayMs = 60;
        return r;
    };
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    // Far longer than the test may take, so the wait can end only through Cancelled: with
    // StopAfter at 3, the fourth question stops it.
    Setting("PollTimeoutMs", "100000");
    Lib->AddData(Data());
    wizard.StopAfter = 3;
    EXPECT_EQ(Lib->ShowWizard(0, -1, 0, 0), 1);
    // The timer fires only while the event loop runs; a call that blocked the thread would leave
    // the count at zero.
    EXPECT_GT(ticks, 5);
    ASSERT_EQ(wizard.Statuses.size(), 1);
    EXPECT_TRUE(wizard.Statuses[0].contains(QStringLiteral("przerwano oczekiwanie na UPO")))
        << wizard.Statuses[0].toStdString();
    EXPECT_TRUE(Result().contains(QStringLiteral("States=301")));
    SetEFormZubLibWizard(&Wizard);
}

} // namespace eformzublib_test

} // namespace test_eformzublib

// An office and a country go out as the ministry's codes: a name in their elements is found before sending.
TEST(EFormDeclaration, AnOfficeOrCountryThatIsNoCodeIsFoundBeforeSending) {
    using namespace eformzublib;
    // P_9 is required and P_15 is not, but a value that is present is checked in both.
    const TDigx digx = ParseDigx(QStringLiteral(
        "[DIGX]\r\nKodFormularza=PIT-37\r\nKodSystemowy=PIT-37 (29)\r\nWersjaSchemy=1-0E\r\nWariant=29\r\n"
        "Namespace=urn:t\r\n[Pozycje]\r\nP_9=Naglowek/KodUrzedu;kodus;R\r\n"
        "P_15=Podmiot1/AdresZamieszkania/KodKraju;kodkraju\r\n"));
    ASSERT_TRUE(digx.Valid);
    const struct {
        // A name fails, and so does something close to a code: 143 is a digit shorter than 1433,
        // and pl differs from PL only in case.
        QString Office, Country, Fault;
    } cases[] = {
        {"1433", "PL", ""},
        {"URZĄD SKARBOWY WARSZAWA-MOKOTÓW", "POLSKA",
         "PIT-37 (1), poz. P_9: to nie jest kod urzędu skarbowego\nPIT-37 (1), poz. P_15: to nie jest kod "
         "kraju"},
        {"143", "pl",
         "PIT-37 (1), poz. P_9: to nie jest kod urzędu skarbowego\nPIT-37 (1), poz. P_15: to nie jest "
         "kod kraju"},
    };
    for (const auto& c : cases) {
        TDataForm form;
        form.ID = QStringLiteral("1");
        form.Symbol = form.Name = QStringLiteral("PIT-37");
        form.Items = {{"P_9", c.Office}, {"P_15", c.Country}};
        QStringList failures;
        const QString xml = BuildDeclaration(digx, form, {}, failures);
        // The list is not emptied after building, so a fault reported there would show up in the
        // comparison too.
        CheckDeclaration(digx, xml, QStringLiteral("PIT-37 (1)"), failures);
        EXPECT_EQ(failures.join(u'\n'), c.Fault) << c.Office.toStdString();
    }
}
