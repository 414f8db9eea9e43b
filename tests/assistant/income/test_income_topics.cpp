#include "income_fixture.h"

using namespace income_fixture;

namespace test_income_topics {
const QString kKrajoweDochody = QStringLiteral(
    R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":50000,"Koszty":3000,"IloscSPJeden":true,)"
    R"("InfoDojazdBezDojazdu":true,"Zaliczka":4000}],)"
    R"("Emerytura":[{"Polska":true,"Kogo":"Podatnik","Przychod":30000,"Zaliczka":2500}],)"
    R"("ZaliczkiSkala":[{"Kogo":"Podatnik","StosunekPracy":{"Zaliczka":4100}}]})");
} // namespace test_income_topics
using namespace test_income_topics;

TEST_F(TIncomeEnv, DomesticEmploymentAndPensionGoIntoAPIT37AndComeBack) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(kKrajoweDochody);
    TPITSkala* s = run.Skala();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(JestPIT36(s));
    TDochodyStosunekPracy* sp = run.SP(kdPod);
    EXPECT_EQ(Amount(sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 50000);
    EXPECT_EQ(Amount(sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj), 3000);
    EXPECT_TRUE(sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP->GetValue());
    // The advances topic writes last: its answer stays, and the employment answer follows it.
    EXPECT_EQ(Amount(sp->PIT36PIT37_ZalSP), 4100);
    EXPECT_EQ(Amount(run.Emer(kdPod)->PIT36PIT37_PrzychEmer), 30000);
    EXPECT_EQ(Amount(run.Emer(kdPod)->PIT36PIT37_ZalEmer), 2500);

    // The refresh reads the computed income back into the answer.
    const QJsonObject praca = TopicOf(out, "StosunekPracy").at(0).toObject();
    EXPECT_EQ(praca.value(u"Polska").toBool(), true);
    EXPECT_EQ(praca.value(u"Kogo").toString(), u"Podatnik");
    EXPECT_EQ(praca.value(u"Dochod").toObject().value(u"Value").toDouble(), 47000);
    EXPECT_EQ(praca.value(u"Zaliczka").toDouble(), 4100);
    const QJsonObject zal = TopicOf(out, "ZaliczkiSkala").at(0).toObject();
    EXPECT_EQ(zal.value(u"EmeryturaKraj").toObject().value(u"Zaliczka").toDouble(), 2500);
    EXPECT_EQ(zal.value(u"StosunekPracy").toObject().value(u"Przychod").toObject().value(u"Value").toDouble(), 50000);
    EXPECT_EQ(JsonOf(out).value(u"RodzajRozliczenia").toString(), u"Indywidualny") << out.toStdString();

    // Opened again over the forms, the same answers come back.
    EXPECT_EQ(run.Rebuilt().toStdString(), out.toStdString());
}
