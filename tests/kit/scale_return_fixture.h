#pragma once
// The suites of the scale return start from the same state: the taxpayer's PIT-36/PIT-37 alone in a new form
// set. They differ in the settlement kind and in whether the settings run every check.

#include "calc/framework/global_settings.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/calc_test_kit.h"

class TZeznanieSkaliTest : public ::testing::Test {
protected:
    explicit TZeznanieSkaliTest(TEnumRodzajRozliczenia pRodzaj = rroPodatnika, bool pSprawdzWszystko = false)
        : FRodzaj(pRodzaj), FSprawdzWszystko(pSprawdzWszystko) {}
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    void SetUp() override {
        Z = TZestawFormularzy::Create(FRodzaj);
        R = dynamic_cast<TPITSkala*>(Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        ASSERT_NE(R, nullptr);
        if (FSprawdzWszystko) R->GlobalSettings()->SetCheckAllErrors(true);
    }
    void TearDown() override { Z->Free(); }

    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;

private:
    TEnumRodzajRozliczenia FRodzaj;
    bool FSprawdzWszystko;
};
