/*
 * Tests the PIT/PM annex, which lists assets moved abroad for a time. Recalculating the return
 * counts the copies of the annex, completes country names and codes from each other, and checks
 * the dates of an asset against one another and against today. The asset rows are used one after
 * another in the same annex, so a row shows its own findings while earlier rows keep their
 * entries.
 */
#include "pitds_fixture.h"

#include "calc/y2022/formset/filing_purpose.h"

#include <memory>

namespace pitpm_test {

using namespace pitds_fixture;

using PitPM = PitDSFixture;

// The list's error text is printed when no annex comes back. The failure is nonfatal and the null
// is returned, so the test continues after it.
TPITPM* DodajPM(TPITSkala* r, TKogoDane k = kdPod) {
    auto* p = dynamic_cast<TPITPM*>(r->RycoPM->RycoPMOsoby(k)->AddPITPM());
    EXPECT_NE(p, nullptr) << r->RycoPM->RycoPMOsoby(k)->LastErrorMessage().toStdString();
    return p;
}

TEST_F(PitPM, TreeCountAndCountryPair) {
    TPITSkala* r = PIT36();
    TPITPM* p = DodajPM(r);
    DodajPM(r);
    ASSERT_EQ(p->ChildCount(), 10);
    EXPECT_EQ(p->GetChilds(3)->ClassName(), "TPITPM_LacznLiczbaSkladPITPM");
    EXPECT_EQ(p->PITPM_SkladnikMajatku[4]->ChildCount(), 7);
    TPITPM_SkladnikMajatku* s = p->PITPM_SkladnikMajatku[0];
    // One row starts from the name and the other from the code, which covers both directions of
    // the pair: niemcy gives DE and fr gives FRANCJA.
    s->PITPM_KrajPrzeniesSkladMajatk->SetValue(QStringLiteral("niemcy"));
    TPITPM_SkladnikMajatku* t = p->PITPM_SkladnikMajatku[1];
    t->PITPM_KodKraju->SetValue(QStringLiteral("fr"));
    Przelicz(r);
    EXPECT_EQ(p->PITPM_LacznLiczbaSkladPITPM->GetValue(), 2);
    EXPECT_EQ(s->PITPM_KodKraju->GetValue(), "DE");
    EXPECT_EQ(t->PITPM_KrajPrzeniesSkladMajatk->GetValue(), "FRANCJA");
    // The code box has no mismatch message and returns null, unlike the count box below, whose
    // message is read at once and must not be null.
    EXPECT_EQ(std::unique_ptr<TError>(s->PITPM_KodKraju->ValueNotEqualMessage()), nullptr);
    EXPECT_EQ(
        QString(std::unique_ptr<TError>(p->PITPM_LacznLiczbaSkladPITPM->ValueNotEqualMessage())->GetText()),
        "Podano liczbę składanych załączników PIT/PM niezgodną z ilością faktycznie załączonych.");
}

TEST_F(PitPM, AssetChecks) {
    TPITSkala* r = PIT36();
    TPITPM* p = DodajPM(r);
    TPITPM_SkladnikMajatku* s = p->PITPM_SkladnikMajatku[0];
    // Only the expected return date: no finding on the return date, every required box reported.
    s->PITPM_PrzewidTermPrzenNaTerRP->SetDate(QDate(2030, 5, 1));
    Przelicz(r);
    EXPECT_FALSE(Zawiera(s->PITPM_DataPrzeniesSkladMajatkNaTerRP, "Nie podano daty przeniesienia"));
    EXPECT_TRUE(Zawiera(s->PITPM_KrajPrzeniesSkladMajatk, "Nie podano kraju, na terytorium"));
    EXPECT_TRUE(Zawiera(s->PITPM_KodKraju, "Nie podano kodu kraju."));
    EXPECT_TRUE(Zawiera(s->PITPM_RodzSkladMajatkTymczPozaRP, "Nie podano rodzaju składnika"));
    EXPECT_TRUE(Zawiera(s->PITPM_DataPrzeniesSkladMajatkPozaRP,
                        "Nie podano daty przeniesienia składnika majątku poza"));
    EXPECT_TRUE(Zawiera(s->PITPM_WartRynkSkladMajatkPozaRP, "Nie podano wartości rynkowej"));

    TPITPM_SkladnikMajatku* t = p->PITPM_SkladnikMajatku[1];
    t->PITPM_KodKraju->SetValue(QStringLiteral("pl"));
    // The asset leaves on 10 June, so a return on 1 June and an expected return on 5 June are both
    // too early. Giving the two return dates together is a finding of its own, placed on the
    // actual date.
    t->PITPM_DataPrzeniesSkladMajatkPozaRP->SetDate(QDate(2022, 6, 10));
    t->PITPM_DataPrzeniesSkladMajatkNaTerRP->SetDate(QDate(2022, 6, 1));
    t->PITPM_PrzewidTermPrzenNaTerRP->SetDate(QDate(2022, 6, 5));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(t->PITPM_KodKraju, "Wpisano \"PL\" a pole jest na kod kraju z zagranicy"));
    EXPECT_TRUE(Zawiera(t->PITPM_DataPrzeniesSkladMajatkNaTerRP, "Jednocześnie podano datę"));
    EXPECT_TRUE(Zawiera(t->PITPM_DataPrzeniesSkladMajatkNaTerRP, "jest wcześniejsza od daty przeniesienia"));
    EXPECT_TRUE(Zawiera(t->PITPM_PrzewidTermPrzenNaTerRP, "jest wcześniejszy od daty przeniesienia"));
    EXPECT_FALSE(Zawiera(t->PITPM_PrzewidTermPrzenNaTerRP, "od daty dzisiejszej"));

    TPITPM_SkladnikMajatku* u = p->PITPM_SkladnikMajatku[2];
    u->PITPM_KrajPrzeniesSkladMajatk->SetValue(QStringLiteral("Francja"));
    u->PITPM_KodKraju->SetValue(QStringLiteral("XX"));
    // XX stays beside Francja because of the lock; without it the calculation could replace the
    // code with the one for the name.
    u->PITPM_KodKraju->SetCalcLockByUser(true);
    u->PITPM_DataPrzeniesSkladMajatkPozaRP->SetDate(QDate(2022, 1, 10));
    // 1 March 2022 is later than the departure on 10 January, so the order of the dates is right
    // and the finding can come just from the comparison with today. The test relies on the clock
    // being past that day.
    u->PITPM_PrzewidTermPrzenNaTerRP->SetDate(QDate(2022, 3, 1));
    auto* cel = Ex2022::UPITClasses::TCustomCelZlozeniaFormularza::FindCelZlozenia(r);
    ASSERT_NE(cel, nullptr);
    // The purpose of filing is set on the return before the date is compared with today; the
    // earlier row was checked without it.
    cel->ZlozenieZeznania->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(u->PITPM_KodKraju, "Brak spójności danych kod kraju i nazwa kraju"));
    EXPECT_TRUE(Zawiera(u->PITPM_PrzewidTermPrzenNaTerRP, "wcześniejszy od daty dzisiejszej"));
    TPITPM_SkladnikMajatku* v = p->PITPM_SkladnikMajatku[3];
    // The home country is refused by name as well as by code, and lower case makes no difference.
    v->PITPM_KrajPrzeniesSkladMajatk->SetValue(QStringLiteral("polska"));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(v->PITPM_KrajPrzeniesSkladMajatk, "Wpisano \"Polska\""));
}

} // namespace pitpm_test
