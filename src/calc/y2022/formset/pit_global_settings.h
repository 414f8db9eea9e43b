#pragma once
// Global settings of a 2022 form set: answer limit requests from the year's statutory table and hold the
// per-settlement switches of the year.

#include "calc/framework/global_settings.h"

#include <QDate>

class TPITGlobalSettings : public TGlobalSettings {
public:
    explicit TPITGlobalSettings(TFormNode* Parent);

    Currency LimitPodatkowy(int pLimit, int pRok) override;
    QString LimitPodatkowyAsText(int pLimit, int pRok) override;

    // Whether the OPP suggestion message is shown in this settlement. A new form set starts from the
    // process-wide default that SetCzyKomunikatPrzekazanieDlaOPP sets.
    bool CzyKomunikatPrzekazanieDlaOPP() const { return FCzyKomunikatPrzekazanieDlaOPP; }
    void SetCzyKomunikatPrzekazanieDlaOPP(bool v) { FCzyKomunikatPrzekazanieDlaOPP = v; }

    // The middle-class relief calculator's copy of a settlement: the limit table answers with the rates
    // before the relief. Kept per settlement, so other settlements calculated meanwhile are unaffected.
    bool Mirror_Kalkulator_HPN() const { return FMirror_Kalkulator_HPN; }
    void SetMirror_Kalkulator_HPN(bool v) { FMirror_Kalkulator_HPN = v; }

private:
    bool FCzyKomunikatPrzekazanieDlaOPP;
    bool FMirror_Kalkulator_HPN = false;
};

// The default copied by new form sets (true at start). Safe from any thread.
bool DomyslnieCzyKomunikatPrzekazanieDlaOPP();
void SetDomyslnieCzyKomunikatPrzekazanieDlaOPP(bool v);

// The tax year of this calculation module and its filing period.
constexpr int kRokPodatkowy = 2022;
void OkresRozliczen(QDate& pStart, QDate& pEnd);
