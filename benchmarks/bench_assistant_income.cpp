// One JSON run of the assistant with every income, advances and contributions topic installed, over a
// full answer set of both spouses settling separately.
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "assistant_json_output.h"
#include "assistant_topics.h"
#include "transfer/converter/konwerter_zestawu.h"

#include <benchmark/benchmark.h>

namespace bench_assistant_income {

// The adjacent raw literals join into one UTF-16 JSON document, so the commas and brackets at the
// ends of the pieces matter: taking out the last StosunekPracy entry would leave a comma before
// the next topic unless its closing bracket is kept. A piece ends at the first closing parenthesis
// followed by a quote, so that pair cannot occur inside the JSON text.
const char16_t* const kAnswers =
    uR"({"DaneIdentyfikacyjne":[{"Kogo":"Podatnik","Nazwisko":{"Value":"Nowak"}},{"Kogo":"Malzonek","Nazwisko":{"Value":"Nowak"}}],)"
    uR"("StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":80000,"Koszty":3000,"Zaliczka":6000},)"
    uR"({"Polska":true,"Kogo":"Malzonek","Przychod":50000,"Koszty":3000},)"
    uR"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"Progresja":true,"Przychod":20000}],)"
    uR"("Emerytura":[{"Polska":true,"Kogo":"Malzonek","Przychod":30000,"Zaliczka":2500}],)"
    uR"("DzialalnoscOsobista":[{"Polska":true,"Kogo":"Podatnik","Przychod":4000}],)"
    uR"("PrawaAutorskie":[{"Polska":true,"Kogo":"Podatnik","Przychod50Proc":9000}],)"
    uR"("InneZrodla":[{"Polska":true,"Kogo":"Malzonek","Przychod":700}],)"
    uR"("NajemSkala":[{"Polska":true,"Kogo":"Malzonek","Przychod":12000,"Koszty":500}],)"
    uR"("NajemRyczalt":[{"Polska":true,"Kogo":"Podatnik","Przychod":20000,"Przychod_125":3000}],)"
    uR"("DGRyczalt":[{"Polska":true,"Kogo":"Malzonek","DzialalnoscJednoosobowa":true,"Stawka8i5Podatnik":{"BezZwolnienia":40000}},)"
    uR"({"Polska":true,"Kogo":"Podatnik","DzialalnoscSpolka":true,"NazwaSpolki":{"Value":"Alfa"},"UdzialPodatnika":50,)"
    uR"("Stawka3Spolka":{"BezZwolnienia":2000},"Stawka3Podatnik":{"BezZwolnienia":1000}}],)"
    uR"("SprzPrzetProdRosZwierzRyczal":[{"Polska":true,"Kogo":"Podatnik","Przychod":3000}],)"
    uR"("DodatkoweInformacjeRyczałt":[{"Kogo":"Podatnik","Nie":true},{"Kogo":"Malzonek","Nie":true}],)"
    uR"("KapitalyPieniezne":[{"Polska":true,"Kogo":"Podatnik","Przychod":5000,"Koszty":4000},)"
    uR"({"Polska":false,"Kogo":"Malzonek","Kraj":{"Value":"Niemcy"},"Przychod":700,"Podatek":20}],)"
    uR"("WalutyWirtualne":[{"Polska":true,"Kogo":"Malzonek","Przychod":900,"KosztyWRokuPodatkowym":100}],)"
    uR"("OdplatneZbycieNieruchomosciIPrawMajatkowych":[{"Polska":true,"Kogo":"Podatnik","Przychod":300000,"Koszty":200000}],)"
    uR"("ZaliczkiSkala":[{"Kogo":"Podatnik","StosunekPracy":{"Zaliczka":6100}}],)"
    uR"("ZaliczkiPIT28":[{"Kogo":"Podatnik","ZaliczkiWplacone":500,"ZaliczkiWplacone_DodatkDzialan_Nie":true,"Ryczalt_4":500}],)"
    uR"("ZaliczkiPIT38":[{"Kogo":"Malzonek","PodatekArt44ust1b_2":15}],)"
    uR"("ZaliczkiPIT39":[{"Kogo":"Podatnik","PodatekArt44ust1b_7":70}],)"
    uR"("SkladkiZus":[{"Podatnik":{"Skala":{"Spoleczne":4000},"Ryczalt":{"Spoleczne":600,"Zdrowotne":900}},)"
    uR"("Malzonek":{"Skala":{"Spoleczne":2500}}}],)"
    uR"("RequireDialog":{"ConvertRozliczenieDialog":{"Result":"OSOBNE"}}})";

// The library may call this function several times while it looks for an iteration count, so the
// setup before the loop has to bear being repeated. Only the loop is timed.
void BM_CalculateAsystentJSON_AllTopics(benchmark::State& state) {
    assistant_topics::Only({RejestrujTematyDochodow});
    RejestrujKonwerterZestawu();
    // Written once per call and before the loop, from the same answers the loop uses, so its cost
    // stays out of the measured time.
    RycoBench::WriteAssistantOutputs(QStringLiteral("assistant_all_topics"), kAnswers);
    for (auto _ : state) {
        // Both pointers start as null on each pass, so a text released by the previous pass can't
        // be released a second time.
        char16_t* out = nullptr;
        char16_t* err = nullptr;
        CalculateAsystentJSON(&out, kAnswers, false, false, false, &err);
        benchmark::DoNotOptimize(out);
        // Both texts go back through the engine's own release function on each pass, which keeps
        // memory from growing with the iteration count. The measured time therefore includes the
        // release.
        FreeAsystentText(out);
        FreeAsystentText(err);
    }
    // Runs after the timed loop, so the topics registered above don't stay installed for a
    // benchmark run later in the same process.
    ClearAsystentTopicMakers();
}
BENCHMARK(BM_CalculateAsystentJSON_AllTopics)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant_income
