/*
 * Answers limit requests from the year's table, with the settlement's own mirror flag passed
 * along, and keeps the process-wide message default and the filing period.
 */
#include "calc/y2022/formset/pit_global_settings.h"

#include "calc/y2022/formset/limit_table.h"

#include <atomic>

namespace pit_global_settings_detail {
std::atomic<bool> gCzyKomunikatPrzekazanieDlaOPP{true};

// Qt numbers the days from Monday as 1 to Sunday as 7, so 6 and 7 are the weekend.
bool CzyWeekend(const QDate& pDate) {
    return pDate.dayOfWeek() >= 6;
}
} // namespace pit_global_settings_detail

TPITGlobalSettings::TPITGlobalSettings(TFormNode* Parent)
    : TGlobalSettings(Parent), FCzyKomunikatPrzekazanieDlaOPP(DomyslnieCzyKomunikatPrzekazanieDlaOPP()) {}

Currency TPITGlobalSettings::LimitPodatkowy(int pLimit, int pRok) {
    if (pLimit < 0 || pLimit > kLimitPodatkowyMaxKind) pLimit = 0; // raises the unknown-kind error below
    int64_t value = 0;
    uint8_t valueKind = 0;
    QString format;
    LimitPodatkowyTabela(static_cast<uint8_t>(pLimit), pRok, value, valueKind, format,
                         FMirror_Kalkulator_HPN);
    return Currency::FromRaw(value);
}

QString TPITGlobalSettings::LimitPodatkowyAsText(int pLimit, int pRok) {
    if (pLimit < 0 || pLimit > kLimitPodatkowyMaxKind) pLimit = 0;
    return LimitPodatkowyTekst(static_cast<uint8_t>(pLimit), pRok, FMirror_Kalkulator_HPN);
}

bool DomyslnieCzyKomunikatPrzekazanieDlaOPP() {
    return pit_global_settings_detail::gCzyKomunikatPrzekazanieDlaOPP.load();
}

void SetDomyslnieCzyKomunikatPrzekazanieDlaOPP(bool v) {
    pit_global_settings_detail::gCzyKomunikatPrzekazanieDlaOPP.store(v);
}

void OkresRozliczen(QDate& pStart, QDate& pEnd) {
    pStart = QDate(kRokPodatkowy + 1, 1, 1);
    pEnd = QDate(kRokPodatkowy + 1, 4, 30);
    // 30 April 2023 is a Sunday, day 7, so the period ends on 2 May, after the 1 May holiday. This
    // date is fixed and does not follow kRokPodatkowy.
    if (pit_global_settings_detail::CzyWeekend(pEnd)) pEnd = QDate(2023, 5, 2);
}
