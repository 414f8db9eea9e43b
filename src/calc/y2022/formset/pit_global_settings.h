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

private:
    bool FCzyKomunikatPrzekazanieDlaOPP;
};

// The default copied by new form sets (true at start). Safe from any thread.
bool DomyslnieCzyKomunikatPrzekazanieDlaOPP();
void SetDomyslnieCzyKomunikatPrzekazanieDlaOPP(bool v);

// The tax year of this calculation module and its filing period.
constexpr int kRokPodatkowy = 2022;
void OkresRozliczen(QDate& pStart, QDate& pEnd);
