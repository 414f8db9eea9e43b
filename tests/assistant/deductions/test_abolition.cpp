#include "deductions_fixture.h"

#include "calc/y2022/pito/pito_art27g.h"

using namespace deductions_fixture;

namespace test_abolition {
TPITO_UlgaArt27g* Ulga(TPITO* p, int pPozycja) {
    return dynamic_cast<TPITO_UlgaArt27g*>(Podatek(p, pPozycja)->PITO_UlgaArt27g);
}
} // namespace test_abolition
using namespace test_abolition;

using AbolitionRelief = TDeductionsEnv;

TEST_F(AbolitionRelief, LumpSumAmountMakesOnlyThePIT28) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(R"({"UlgaAbolicyjna":[{"Kogo":"Podatnik","KwotaRyczalt":500,"RyczaltOsiagnalTylkoDochody":true}]})"));
    TPITO* p = run.PITO(THolderClass::THPIT28, kdPod);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Kw(Ulga(p, 1)->PITO_pp1UlgaArt27g), 500.0);
    EXPECT_TRUE(Ulga(p, 1)->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0)->GetValue());
    EXPECT_FALSE(Kw(Ulga(p, 2)->PITO_pp1UlgaArt27g));
    EXPECT_EQ(run.Return(THolderClass::THPITSkala, kdPod), nullptr);
    const QJsonObject item = ItemOf(run.Rebuilt(), "UlgaAbolicyjna", "Podatnik");
    EXPECT_EQ(ValueOf(item, "KwotaRyczalt").toDouble(), 500.0);
    EXPECT_TRUE(ValueOf(item, "RyczaltOsiagnalTylkoDochody").toBool());
}
