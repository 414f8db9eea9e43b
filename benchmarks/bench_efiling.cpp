// E-filing of a PIT-36 with one PIT/B, one PIT/ZG and one PIT/O annex.
//   BM_EFilingDataText: the data text of the queued return and its annexes, as the adapter writes it.
//   BM_EFilingBuildAndCheck: the declaration built from that text and its definition, then checked
//                            against the definition, as the e-form library does before sending.
//   BM_EFilingSendThroughWindow: one PIT-37 sent through the e-filing window to a gateway on 127.0.0.1 and
//   its
//                            receipt fetched: plan, typed amount, sending, receipt, result (offscreen).

#include "bench_app.h"
#include "platform/eformzublib/eform_declaration.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "platform/settings_store.h"
#include "services/efiling/edek_data_text.h"
#include "transfer/year/transfer_exports.h"
#include "ui/main/edeklaracje_wizard_form.h"

#include "platform/eformzublib/test_gateway.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

extern "C" {
// Measures three stages of e-filing: writing the data text, building and checking the declaration,
// and sending through the window. The first two share one static fixture, whose data text also
// supplies the field names of its definition. The third uses its own fixed PIT-37 text and
// definition, a local gateway and a timer that clicks through the window. Its settings and
// certificate must be in place before the window is shown.
void GetEFormZubLibMainExIntf(IEFormZubLibMainIntf** Intf);
}

namespace bench_efiling {

struct TFixture {
    TIntfPtr<IDataTransferSet> Set;
    USendToEDeklaracje::TFormsList Forms;
    USendToEDeklaracje::TDIGXList Digx;
    QString Text, DigxText;

    // Order matters here: amounts are entered, the set is calculated, the data text is written
    // from it, and the definition is derived from that text. Boxes added to the forms therefore
    // reach the definition without a change here.
    TFixture() {
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrPodatnika);
        Set = TIntfPtr<IDataTransferSet>::Adopt(raw);
        auto pit36 = Set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
        TIntfPtr<IDataTransferForm> main(static_cast<IDataTransferForm*>(pit36.Get()));
        auto record = [](TIntfPtr<IDataTransferForm> f, const QString& id, const QString& symbol) {
            auto r = std::make_unique<USendToEDeklaracje::TRForms>();
            r->ID = id;
            r->Form = f;
            r->Formsymbol = symbol;
            r->FormCaption = symbol;
            return r;
        };
        auto r = record(main, QStringLiteral("1"), QStringLiteral("PIT-36"));
        // The annexes hang under the main return as child forms, so Forms itself holds a single
        // record.
        r->ChildForms = std::make_unique<USendToEDeklaracje::TFormsList>();
        r->ChildForms->Add(record(TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(
                                      pit36->GetDataTransferPITB(kogo_podatnika, 0, true).Get())),
                                  QStringLiteral("1_1"), QStringLiteral("PIT/B")));
        r->ChildForms->Add(record(TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(
                                      pit36->GetDataTransferPITZG(kogo_podatnika, 0, true).Get())),
                                  QStringLiteral("1_2"), QStringLiteral("PIT/ZG")));
        r->ChildForms->Add(record(TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(
                                      pit36->GetDataTransferPITO(0, true).Get())),
                                  QStringLiteral("1_3"), QStringLiteral("PIT/O")));
        // Only the main return's currency items are filled, each with a different amount by its
        // index: item 5 gets 1005. Calculate follows so that the text is written from a calculated
        // set.
        for (int i = 0; i < main->ItemCount(); ++i)
            if (auto item = main->GetItem(i); item && item->DataType() == dtt_Currency)
                item->SetAsCurr(Currency::FromInt(1000 + i));
        Set->Calculate();
        Forms.Add(std::move(r));
        Text = USendToEDeklaracje::BuildDataText(Forms, Digx);
        // A definition that knows every box of the text, each as a text of its own element.
        const eformzublib::TDataText data = eformzublib::ParseDataText(Text);
        DigxText = QStringLiteral(
            "[DIGX]\r\nKodFormularza=PIT-36\r\nKodSystemowy=PIT-36 (29)\r\nWersjaSchemy=1-0E\r\n"
            "Wariant=29\r\nNamespace=urn:bench\r\n");
        for (const eformzublib::TDataForm& f : data.Forms) {
            // An empty MDID marks the main form, whose fields go under [Pozycje]. An annex gets
            // its symbol as a suffix, so PIT/B yields [Zalacznik:PIT/B] and [Pozycje:PIT/B].
            const QString part = f.MDID.isEmpty() ? QString() : u':' + f.Symbol;
            // The underscore in the ID is replaced for the element name: an ID of 1_2 gives
            // Zalaczniki/Z1x2.
            if (!part.isEmpty())
                DigxText += QStringLiteral("[Zalacznik%1]\r\nElement=Zalaczniki/Z%2\r\nKodFormularza=%3\r\n")
                                .arg(part, QString(f.ID).replace(u'_', u'x'), f.Symbol);
            DigxText += QStringLiteral("[Pozycje%1]\r\n").arg(part);
            // Numbering starts again in each form, so its first item is E1 and the next E2.
            int n = 0;
            for (const auto& item : f.Items)
                DigxText += item.first + QStringLiteral("=PozycjeSzczegolowe/E%1;tekst:4000\r\n").arg(++n);
        }
    }
};

// Built on the first call and kept until the program ends. Callers fetch it before their timed
// loop, which keeps the costly setup out of the measurement.
TFixture& Fixture() {
    static TFixture f;
    return f;
}

void BM_EFilingDataText(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(USendToEDeklaracje::BuildDataText(f.Forms, f.Digx));
}
BENCHMARK(BM_EFilingDataText)->Unit(benchmark::kMillisecond);

void BM_EFilingBuildAndCheck(benchmark::State& state) {
    TFixture& f = Fixture();
    const eformzublib::TDigx digx = eformzublib::ParseDigx(f.DigxText);
    const eformzublib::TDataText data = eformzublib::ParseDataText(f.Text);
    // These pointers lead into data.Forms, so data must stay alive and unchanged while the loop
    // runs. The main form is taken as entry 0.
    QList<const eformzublib::TDataForm*> annexes;
    for (const auto& a : data.Forms)
        if (!a.MDID.isEmpty()) annexes << &a;
    for (auto _ : state) {
        // A new list for each pass, shared by building and checking, so a problem in either step
        // stops the result from counting as a success.
        QStringList failures;
        const QString xml = eformzublib::BuildDeclaration(digx, data.Forms[0], annexes, failures);
        eformzublib::CheckDeclaration(digx, xml, QStringLiteral("PIT-36"), failures);
        if (!failures.isEmpty()) state.SkipWithError(failures.first().toStdString().c_str());
        benchmark::DoNotOptimize(xml);
    }
}
BENCHMARK(BM_EFilingBuildAndCheck)->Unit(benchmark::kMillisecond);

// Defines six fields; cPit37Data gives the same six with a p before the name, so P_52 here is
// pP_52 there. A field added to one belongs in the other too.
const QString cPit37Digx = QStringLiteral(
    "[DIGX]\r\nKodFormularza=PIT-37\r\nKodSystemowy=PIT-37 (28)\r\nWersjaSchemy=1-0E\r\nWariant=28\r\n"
    "Namespace=http://crd.gov.pl/wzor/2022/11/09/11890/\r\n[Pozycje]\r\n"
    "P_1=Podmiot1/OsobaFizyczna/PESEL;pesel;R\r\nP_2=Podmiot1/OsobaFizyczna/ImiePierwsze;tekst:30;R\r\n"
    "P_3=Podmiot1/OsobaFizyczna/Nazwisko;tekst:81;R\r\nP_4=Podmiot1/OsobaFizyczna/DataUrodzenia;data;R\r\n"
    "P_5=Naglowek/Rok;liczba;R\r\nP_52=PozycjeSzczegolowe/P_52;gr\r\n");
// DigXName has to equal the name given to AddDIGX below, and ID is what GetFormData later asks
// for.
const QString cPit37Data = QStringLiteral(
    "[Form_1]\r\nsymbol=PIT-37\r\nID=1\r\nAlias=a\r\nDigXName=PIT-37_28.digx\r\nname=PIT-37\r\nType=01\r\n"
    "pP_1=44051401359\r\npP_2=JAN\r\npP_3=KOWALSKI\r\npP_4=14-05-1944\r\npP_5=2022\r\npP_52=60000.00\r\n"
    "[Formularze]\r\nCount=1\r\n");

void BM_EFilingSendThroughWindow(benchmark::State& state) {
    bench_app::App();
    QTemporaryDir dir;
    // Moves the settings into the temporary folder first, so the gateway values written below do
    // not land in the user's own settings.
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    // The certificate is issued for the address the server listens on. The same PEM serves as the
    // server's certificate and as the CA file the client reads.
    const TTestCert cert = MakeTestCert(QStringLiteral("IP:127.0.0.1"));
    QFile ca(dir.filePath(QStringLiteral("ca.pem")));
    if (cert.certPem.isEmpty() || !ca.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no certificate (openssl)");
        return;
    }
    ca.write(cert.certPem);
    ca.close();
    eform_test::TGatewayScript script;
    script.Received = true;
    // The handler holds script by reference, so script is declared before the server and outlives
    // it.
    TLocalServer server([&](const TTestRequest& r) { return script.Handle(r); }, cert.certPem, cert.keyPem);
    const auto setting = [](const char* n, const QString& v) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             eformzublib::cEFormSettingsKey, QString::fromLatin1(n), v);
    };
    setting("GatewayURL", server.BaseUrl());
    setting("CACertificatesFile", ca.fileName());
    // A short poll interval keeps waiting for the receipt from dominating the measured time.
    setting("PollIntervalMs", QStringLiteral("10"));
    TEDeklaracjeWizardForm::RegisterWindow();
    // Answers each step of the window as soon as it waits: "Wyślij", the amount, "Zamknij".
    QTimer driver;
    int last = -1;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        TEDeklaracjeWizardForm* w = TEDeklaracjeWizardForm::Current();
        // The timer ticks every millisecond, often several times during one wait. Comparing the
        // count answers each wait once: after wait 3 is handled, further ticks that still see 3 do
        // nothing.
        if (!w || !w->IsWaiting() || w->WaitCount() == last) return;
        // Stored before any click, so a tick arriving while a click is being handled finds this
        // wait already answered.
        last = w->WaitCount();
        if (w->Page() == TEDeklaracjeWizardForm::pgPlan) w->SendButton()->click();
        if (w->Page() == TEDeklaracjeWizardForm::pgKwota) {
            w->KwotaEdit()->setText(QStringLiteral("12 345,67"));
            w->KwotaOkButton()->click();
        }
        if (w->Page() == TEDeklaracjeWizardForm::pgResult) w->ResultCloseButton()->click();
    });
    driver.start(1);
    for (auto _ : state) {
        IEFormZubLibMainIntf* lib = nullptr;
        GetEFormZubLibMainExIntf(&lib);
        lib->AddDIGX(QStringLiteral("PIT-37_28.digx"), cPit37Digx);
        lib->AddData(cPit37Data);
        // The timer must fire while this call runs, since nobody else answers the window and the
        // result is read straight afterwards.
        const int16_t sent = lib->ShowWizard(0, -1, 0, 0);
        QString result;
        lib->GetFormData(QStringLiteral("1"), result, 1);
        lib->_Release();
        // Both the returned count and the form's stored result are checked, so a pass that ended
        // without a receipt is not reported as a valid timing.
        if (sent != 1 || !result.contains(QStringLiteral(",200"))) state.SkipWithError("no receipt");
    }
    // Points the settings away from the temporary folder before dir removes it at the end of the
    // function.
    platform::TSettingsStore::SetRootFolder(QString());
}
// The number of passes is fixed, as each one goes through a whole window and gateway exchange.
BENCHMARK(BM_EFilingSendThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace bench_efiling
