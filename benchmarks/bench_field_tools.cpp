// The field tools: the commune list filled from the register data and refilled after three letters,
// 100 sumator rows totalled, and a search over 100 users' questions.
#include "bench_app.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/sumator_text.h"

#include "app/tematy.h"
#include "calc/framework/dictionary_module.h"
#include "import/dict_interface.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace bench_field_tools {

using bench_app::App;

// Three separate timings live here, and the costly preparation is kept out of their loops. The
// first call of Dictionaries() builds the dictionary module and waits until it is fully loaded;
// later calls return the same object. The list benchmark lends that module to the form class
// through a static setter and withdraws it at the end. The other two build their input text once
// and time only the reading of it.
TDictionaryModule& Dictionaries() {
    static TDictionaryModule* m = [] {
        auto* d = new TDictionaryModule(GetAdrDictIntf());
        d->WaitAllLoaded();
        return d;
    }();
    return *m;
}

void BM_CommuneListFilledAndRefilled(benchmark::State& State) {
    App();
    TFormulTooltipListForm::UseDictionaryModule(&Dictionaries());
    // The guard keeps GetItem(0) from being called on an empty list; the search text is then an
    // empty string. A name shorter than three letters is used whole.
    const QString part =
        Dictionaries().Gminy().Count() ? Dictionaries().Gminy().GetItem(0)->NazwaGminy.left(3) : QString();
    for (auto _ : State) {
        // A new form per pass, so its construction and destruction count in the time along with
        // the two fills.
        TFormulTooltipListForm f(nullptr, QStringLiteral("8"), ltGmina);
        f.FillList();
        f.SearchEdit()->setText(part);
        f.FillList();
        benchmark::DoNotOptimize(f.EntryCount());
    }
    State.counters["communes"] = Dictionaries().Gminy().Count();
    // The setting belongs to the class, not to one form, so it would otherwise outlast this
    // benchmark.
    TFormulTooltipListForm::UseDictionaryModule(nullptr);
}
BENCHMARK(BM_CommuneListFilledAndRefilled)->Unit(benchmark::kMillisecond);

void BM_HundredSumatorRowsTotalled(benchmark::State& State) {
    std::vector<TSumatorTextRow> rows;
    // Row 7 reads "7,25+10", a sum with a decimal comma. The flag is true for i = 0, 3, ... 99,
    // that is 34 of the 100 rows.
    for (int i = 0; i < 100; ++i)
        rows.push_back({QStringLiteral("wydatek %1").arg(i), QStringLiteral("%1,25+10").arg(i), i % 3 == 0});
    const QString text = SumatorTextFromRows(rows);
    for (auto _ : State)
        benchmark::DoNotOptimize(KwotaFromSumatorText(text));
}
BENCHMARK(BM_HundredSumatorRowsTotalled)->Unit(benchmark::kMicrosecond);

void BM_SearchOverHundredTopics(benchmark::State& State) {
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document RokPodatkowy=\"2022\">");
    for (int d = 0; d < 10; ++d) {
        x += QStringLiteral("<node><Tytul>Katalog %1</Tytul><childs>").arg(d);
        // One arg() call replaces every %1 in the text, so d = 3 and n = 4 put the number 34 into
        // the title, the question and the answer alike.
        for (int n = 0; n < 10; ++n)
            x += QStringLiteral(
                     "<node><Tytul>Pytanie %1 o ulgę</Tytul><Pytanie>Czy mogę odliczyć wydatki %1?</Pytanie>"
                     "<Odpowiedz>Odpowiedź na pytanie %1, darowizna i ulga.</Odpowiedz>"
                     "<Keywords1>- ulga\n- wydatki</Keywords1><Keywords2>- darowizna</Keywords2></node>")
                     .arg(d * 10 + n);
        x += QStringLiteral("</childs></node>");
    }
    x += QStringLiteral("</Document>");
    // Open() takes the bytes by address; declared before the reader, they outlive it.
    const QByteArray data = x.toUtf8();
    uTematy::TTematy tematy;
    tematy.Open(&data);
    // The word is searched in capitals, while the document holds it in lower case, in the answer
    // and the second keywords of each question.
    for (auto _ : State)
        benchmark::DoNotOptimize(tematy.Find(QStringLiteral("DAROWIZNA"))->Count());
}
BENCHMARK(BM_SearchOverHundredTopics)->Unit(benchmark::kMicrosecond);

} // namespace bench_field_tools
