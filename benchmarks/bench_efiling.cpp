// E-filing of a PIT-36 with one PIT/B, one PIT/ZG and one PIT/O annex.
//   BM_EFilingDataText: the data text of the queued return and its annexes, as the adapter writes it.
//   BM_EFilingBuildAndCheck: the declaration built from that text and its definition, then checked
//                            against the definition, as the e-form library does before sending.

#include "platform/eformzublib/eform_declaration.h"
#include "services/efiling/edek_data_text.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>

namespace {

struct TFixture {
    TIntfPtr<IDataTransferSet> Set;
    USendToEDeklaracje::TFormsList Forms;
    USendToEDeklaracje::TDIGXList Digx;
    QString Text, DigxText;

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
            const QString part = f.MDID.isEmpty() ? QString() : u':' + f.Symbol;
            if (!part.isEmpty())
                DigxText += QStringLiteral("[Zalacznik%1]\r\nElement=Zalaczniki/Z%2\r\nKodFormularza=%3\r\n")
                                .arg(part, QString(f.ID).replace(u'_', u'x'), f.Symbol);
            DigxText += QStringLiteral("[Pozycje%1]\r\n").arg(part);
            int n = 0;
            for (const auto& item : f.Items)
                DigxText += item.first + QStringLiteral("=PozycjeSzczegolowe/E%1;tekst:4000\r\n").arg(++n);
        }
    }
};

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
    QList<const eformzublib::TDataForm*> annexes;
    for (const auto& a : data.Forms)
        if (!a.MDID.isEmpty()) annexes << &a;
    for (auto _ : state) {
        QStringList failures;
        const QString xml = eformzublib::BuildDeclaration(digx, data.Forms[0], annexes, failures);
        eformzublib::CheckDeclaration(digx, xml, QStringLiteral("PIT-36"), failures);
        if (!failures.isEmpty()) state.SkipWithError(failures.first().toStdString().c_str());
        benchmark::DoNotOptimize(xml);
    }
}
BENCHMARK(BM_EFilingBuildAndCheck)->Unit(benchmark::kMillisecond);

} // namespace
