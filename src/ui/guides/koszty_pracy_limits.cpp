#include "ui/guides/koszty_pracy_limits.h"

#include "ui/controls/base_windows.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"

#include <cmath>

TCalcModuleNG* ActiveModuleOf(QObject* Control) {
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(Control);
    TRozliczenieCore* core = main ? main->RozliczenieCore() : nullptr;
    return core ? core->ActiveCalcModuleNG() : nullptr;
}

namespace koszty_pracy_limits_cpp {
Currency Limit(TCalcModuleNG* Module, uint8_t Kind) {
    if (!Module) return {};
    const long double v = Module->LimitPodatkowyEx(Kind, Module->RokPodatkowy());
    return std::isfinite(double(v)) ? Currency::FromRaw(int64_t(std::llround(v * Currency::Scale)))
                                    : Currency();
}
} // namespace koszty_pracy_limits_cpp

Currency LimitMiesieczny(TCalcModuleNG* Module, bool Dojazd) {
    return koszty_pracy_limits_cpp::Limit(Module, Dojazd ? 32 : 31);
}

Currency LimitRoczny(TCalcModuleNG* Module, bool Dojazd, bool WieleEtatow) {
    return koszty_pracy_limits_cpp::Limit(Module, Dojazd ? (WieleEtatow ? 8 : 9) : (WieleEtatow ? 10 : 11));
}

void FormatSettingsZl(TFormatSettings& Settings) {
    Settings = LocaleFormatSettings();
    Settings.CurrencyString = QStringLiteral("zł");
    Settings.CurrencyDecimals = 2;
}

QString KwotaZl(Currency Value) {
    TFormatSettings fs;
    FormatSettingsZl(fs);
    return CurrToStrF(Value, ffCurrency, 2, fs);
}
