// Fuzz harness of the assistant's JSON: the bytes as the answers handed to the exported calculation (its
// three switches taken from the first byte) and to the set made from the answers, over the year's real
// topics.
#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asy_json.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/year_registration.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        RejestrujKlasyRoku2022();
        RejestrujKonwerterZestawu();
        RejestrujTematyDochodow();
        RejestrujTematyOdliczen();
        RejestrujEksportyAsystenta();
        return true;
    }();
    (void)registered;
    if (size == 0) return 0;
    const uint8_t switches = data[0];
    const QString json = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    (void)TJSONWrapper::ParseValue(json);
    char16_t* out = nullptr;
    char16_t* err = nullptr;
    CalculateAsystentJSON(&out, reinterpret_cast<const char16_t*>(json.utf16()), switches & 1, switches & 2,
                          switches & 4, &err);
    FreeAsystentText(out);
    FreeAsystentText(err);
    out = err = nullptr;
    if (switches & 8) {
        GetZestawFromAsystentJSON(&out, reinterpret_cast<const char16_t*>(json.utf16()), &err);
        FreeAsystentText(out);
        FreeAsystentText(err);
    }
    return 0;
}
