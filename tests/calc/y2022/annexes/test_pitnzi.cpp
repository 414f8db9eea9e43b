/*
 * Tests the PIT/NZI annex: the format of its form number, the pairing of country name and country
 * code, and the questions asked about an asset. The number check is a free function and is tested
 * without a return; the other tests type into an annex, recalculate the return and look for
 * findings on the boxes. A country box fills its partner during that calculation unless a
 * conversion is running or the user has locked the box.
 */
#include "pitds_fixture.h"

namespace pitnzi_test {

using namespace pitds_fixture;

using PitNZI = PitDSFixture;

TPITNZI* DodajNZI(TPITSkala* r) {
    auto* n = dynamic_cast<TPITNZI*>(r->RycoNZI->RycoNZIOsoby(kdPod)->AddPITNZI());
    EXPECT_NE(n, nullptr) << r->RycoNZI->RycoNZIOsoby(kdPod)->LastErrorMessage().toStdString();
    return n;
}

TEST(PitNZINumer, FormNumberFormat) {
    // Two digits, a slash and two digits are required, and the first number may not exceed the
    // second: 01/03 passes, 03/02 does not. The match covers the whole string, so a trailing space
    // fails.
    const struct {
        const char* numer;
        bool dobry;
    } przypadki[] = {{"01/01", true},  {"01/03", true},  {"03/02", false}, {"2/12", false},
                     {"0a/03", false}, {"01-03", false}, {"01/03 ", false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(PITNZI_NumerFormularzaPoprawny(QString::fromLatin1(p.numer)), p.dobry) << p.numer;
}

TEST_F(PitNZI, TreeAndEuCountryPair) {
    TPITSkala* r = PIT36();
    TPITNZI* n = DodajNZI(r);
    ASSERT_EQ(n->ChildCount(), 11);
    EXPECT_EQ(n->PITNZI_DaneDotSklMajat[0]->PITNZI_WartRynkOkrOrgPanstw->GetItems(0)->ClassName(),
              "TPITNZI_WartRynkOkrOrgPanstw_Tak");
    // The pair works both ways and ignores letter case: the name austria gives the code AT, and
    // the code de gives the name NIEMCY.
    n->PITNZI_Kraj->SetValue(QStringLiteral("austria"));
    Przelicz(r);
    EXPECT_EQ(n->PITNZI_KodKrajOkrWartRynkSklMajat->GetValue(), "AT");
    TPITNZI* m = DodajNZI(r);
    m->PITNZI_KodKrajOkrWartRynkSklMajat->SetValue(QStringLiteral("de"));
    m->PITNZI_NrFormul->SetValue(QStringLiteral("03/02"));
    Przelicz(r);
    EXPECT_EQ(m->PITNZI_Kraj->GetValue(), "NIEMCY");
    EXPECT_TRUE(Zawiera(m->PITNZI_NrFormul, "tj. XX/YY."));
    EXPECT_TRUE(Zawiera(n->PITNZI_NrFormul, "Nie podano numeru formularza."));
    // During a conversion the pair is left alone.
    TPITNZI* k = DodajNZI(r);
    r->GlobalSettings()->SetKonwersjaZestawu(true);
    k->PITNZI_Kraj->SetValue(QStringLiteral("Niemcy"));
    Przelicz(r);
    // The flag is switched off again because the checks on k below need the normal calculation.
    r->GlobalSettings()->SetKonwersjaZestawu(false);
    EXPECT_TRUE(k->PITNZI_KodKrajOkrWartRynkSklMajat->GetEmpty());
    k->PITNZI_KodKrajOkrWartRynkSklMajat->SetValue(QStringLiteral("pl"));
    // The lock keeps the typed code, which would otherwise give way to the one for Niemcy. It also
    // lets FR stand beside that name below and raise the mismatch.
    k->PITNZI_KodKrajOkrWartRynkSklMajat->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(k->PITNZI_KodKrajOkrWartRynkSklMajat, "nie może być \"PL\""));
    k->PITNZI_KodKrajOkrWartRynkSklMajat->SetValue(QStringLiteral("FR"));
    Przelicz(r);
    EXPECT_TRUE(
        Zawiera(k->PITNZI_KodKrajOkrWartRynkSklMajat, "Brak spójności danych kod kraju i nazwa kraju"));
}

TEST_F(PitNZI, AssetChecks) {
    TPITSkala* r = PIT36();
    TPITNZI* n = DodajNZI(r);
    TPITNZI_DaneDotSklMajat* s = n->PITNZI_DaneDotSklMajat[1];
    // The answer Nie makes the rest of the asset's data required, including the method. The
    // unanswered confirmation is reported on both of its options, Tak and Nie.
    s->PITNZI_WartRynkOkrOrgPanstw->Nie->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(s->PITNZI_RodzSklMajatPrzenNaTerytRP, "Nie podano rodzaju składnika majątku"));
    EXPECT_TRUE(Zawiera(s->PITNZI_WartRynkSklMajatArt30dg, "Nie podano wartości rynkowej"));
    EXPECT_TRUE(Zawiera(s->PITNZI_WartRynkPotwOrgPanstw->Tak, "potwierdzona przez właściwy organ"));
    EXPECT_TRUE(Zawiera(s->PITNZI_WartRynkPotwOrgPanstw->Nie, "potwierdzona przez właściwy organ"));
    EXPECT_TRUE(Zawiera(s->PITNZI_MetodPrzyjOkresl, "Nie wskazano metody"));
    EXPECT_FALSE(Zawiera(s->PITNZI_WartRynkOkrOrgPanstw->Tak, "Nie podano, czy"));
    // With Tak the method is no longer wanted, so the one typed is reported. That finding appears
    // outside check-all mode too, whereas the missing market value is no longer mentioned.
    s->PITNZI_WartRynkOkrOrgPanstw->Tak->SetValue(true);
    s->PITNZI_MetodPrzyjOkresl->SetValue(QStringLiteral("porównawcza"));
    r->SetIsCheckAllErrors(false);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(s->PITNZI_MetodPrzyjOkresl, "Niepotrzebnie wskazano metodę"));
    EXPECT_FALSE(Zawiera(s->PITNZI_WartRynkSklMajatArt30dg, "Nie podano"));
}

} // namespace pitnzi_test
