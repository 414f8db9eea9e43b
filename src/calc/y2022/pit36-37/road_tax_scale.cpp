/*
 * Computes tax on a two-bracket scale and, when foreign income sets the rate, applies an effective
 * percentage to the base instead. RtPodatekObliczony picks the route; the foreign-income route
 * calls Stopa, which itself runs the scale on the wider income. Rates and thresholds come from the
 * settings for the year kRtRok.
 */
#include "calc/y2022/pit36-37/road_tax_scale.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/pit36-37/road_tax_common.h"

namespace road_tax_scale_cpp {
Currency LimitSkali(TGlobalSettings* s, int pRodzaj) {
    return s->LimitPodatkowy(pRodzaj, kRtRok);
}
long double Limit(TGlobalSettings* s, int pRodzaj) {
    return LimitSkali(s, pRodzaj).ToLongDouble();
}

// Whether there is foreign income that sets the rate.
bool Jest(const std::optional<Currency>& v) {
    // An absent amount and an explicit zero count the same; a negative amount counts as present.
    return v && *v != Currency();
}

// Rate in per cent with two decimals: T / D × 100; no rate without an income to divide by.
long double Stopa(TGlobalSettings* s, Currency pDochod) {
    // Guards the division below; the resulting rate of 0 makes the tax 0 as well.
    if (pDochod <= Currency()) return 0;
    const Currency t = RtPodatekWgSkali(s, pDochod, true);
    // The rate is rounded before it is applied, which changes the tax: 800 on 7000 gives 11.43, so
    // a base of 5000 yields 571.50, not 571.43.
    return RoundToDigitExt(rtNearest, 0.01, t.ToLongDouble() / pDochod.ToLongDouble() * 100);
}
} // namespace road_tax_scale_cpp

Currency RtPodatekWgSkali(TGlobalSettings* s, Currency pKwota, bool pProgresja) {
    using namespace road_tax_scale_cpp;
    const Currency prog = LimitSkali(s, 25);
    const long double r1 = Limit(s, 23), r2 = Limit(s, 24), k = Limit(s, 40);
    const long double x = pKwota.ToLongDouble(), p = prog.ToLongDouble();
    // An amount equal to the threshold stays in the first branch, and k is subtracted once in
    // either. With made-up settings r1 = 10, r2 = 20, k = 100, p = 5000, an amount of 7000 gives
    // 500 - 100 + 400 = 800. Small amounts make t negative, hence the final ZeroGdyUjemna.
    const long double t = pKwota <= prog ? x * r1 / 100 - k : p * r1 / 100 - k + (x - p) * r2 / 100;
    const Currency wynik = pProgresja ? Currency::FromDouble(RoundToDigitExt(rtNearest, 0.01, t))
                                      : RoundToDigitCurr(rtNearest, 0.01, t);
    return ZeroGdyUjemna(wynik);
}

Currency RtPodatekObliczony(TGlobalSettings* s, const RtDanePodatku& d) {
    using namespace road_tax_scale_cpp;
    const bool progresja =
        !d.PIT37 && (d.ZwyklyPIT36 ? (Jest(d.Zagranica1) || Jest(d.Zagranica2)) : Jest(d.Zagranica1));
    if (!progresja) {
        const Currency t = RtPodatekWgSkali(s, d.Podstawa, false);
        // Podstawa is used as passed and never halved here, although the joint result is doubled.
        return d.TypS || d.Indywidualne ? t : t * 2;
    }
    const long double baza = d.Podstawa.ToLongDouble();
    if (d.TypS || !d.ZwyklyPIT36 || d.Indywidualne) {
        const Currency D = d.DochodPrzedZagr + d.Zagranica1.value_or(Currency());
        return RoundTo2DecimalsCurr(baza * Stopa(s, D) / 100);
    }
    // Joint income is halved before the rate is found, then the tax is doubled: 8000 + 4000 + 2000
    // gives H = 7000.
    const Currency H = RoundTo2DecimalsCurr(
        (d.DochodPrzedZagr + d.Zagranica1.value_or(Currency()) + d.Zagranica2.value_or(Currency()))
            .ToLongDouble() /
        2);
    return RoundTo2DecimalsCurr(baza * Stopa(s, H) / 100 * 2);
}
