/*
 * Feeds JSON items for unregistered activity and for processing of plants and animals into a run,
 * then checks the amounts in the scale return, in its foreign annex and in the JSON rebuilt from
 * it. Each test builds its own TRun and applies its JSON before it reads anything, because the
 * return and the topics are filled by Apply. The last test works on the topic collections instead
 * of the return and follows one advance through a chain of deletions.
 */
#include "business_fixture.h"

namespace test_nierejestrowana {

using namespace business_fixture;

namespace test_nierejestrowana {
// s is dereferenced at once, so the caller needs a scale return that exists; pKogo picks the
// person's part inside the spouses' pack.
TPIT36_DzialNierejestrArt20Ust1baPakiet* Nierej(TPITSkala* s, TKogoDane pKogo) {
    return s->DzialNierejestrArt20Ust1baPakietMalzonkow->DochodyOsoby(pKogo);
}
TPIT36_SprzPrzetProdRoslZwierzPakiet* Przetw(TPITSkala* s, TKogoDane pKogo) {
    return s->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(pKogo);
}

TEST_F(TIncomeEnv, UnregisteredActivityAndProcessingReachTheirPacksAndAnnexes) {
    TRun run(rrPodatnika);
    // The foreign items differ by method, progression or proportional deduction, and the
    // processing item spells the country "czechy" while the others use "Czechy". One annex at the
    // end therefore also shows that letter case does not split a country.
    const QString out = run.Apply(QStringLiteral(
        R"({"DzialalnoscNierejestrowana":[{"Polska":true,"Kogo":"Podatnik","Przychod":3000,"Koszty":500},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Czechy"},"Progresja":true,"Przychod":800,"Koszty":100},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Czechy"},"Proporcja":true,"Przychod":600,"Koszty":50,"Podatek":30}],)"
        R"("PrzetworstwoRoslinIZwierzat":[{"Polska":true,"Kogo":"Podatnik","Przychod":2000,"Koszty":400},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"czechy"},"Proporcja":true,"Przychod":900,"Podatek":45}]})"));
    TPITSkala* s = run.Skala();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(JestPIT36(s));
    EXPECT_EQ(Amount(Nierej(s, kdPod)->PIT36_PrzychDzialNierejestrArt20Ust1ba->Kraj), 3000);
    EXPECT_EQ(Amount(Nierej(s, kdPod)->PIT36_KosztyDzialNierejestrArt20Ust1ba->Kraj), 500);
    EXPECT_EQ(
        Amount(
            Przetw(s, kdPod)->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz),
        2000);
    // Both methods of one topic share the country's annex, and the other topic finds it free for itself.
    const QList<TPITZG*> zg = run.ZG();
    // Three foreign items, two of one topic and one of the other, must end in a single annex. The
    // assertion also guards zg[0] below, and the applied JSON is printed on failure.
    ASSERT_EQ(zg.size(), 1) << out.toStdString();
    auto* inne = zg[0]->PIT36->InneZrodla;
    // These boxes take the revenue before costs: 800 and not 700 for the progression item, 600 and
    // not 550 for the proportional one.
    EXPECT_EQ(Amount(inne->PITZG_ADochodInneZrodlaIEmer->PITZG_pp9AInneZrodla), 800);
    EXPECT_EQ(Amount(inne->PITZG_BDochodInneZrodlaIEmer->PITZG_pp9BInneZrodla), 600);
    EXPECT_EQ(Amount(inne->PITZG_PodatekInneZrodlaIEmer->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba), 30);
    EXPECT_EQ(Amount(inne->PITZG_BDochodInneZrodlaIEmer->PITZG_ppBPrzychSprzPrzetProdRoslZwierz), 900);
    EXPECT_EQ(Amount(inne->PITZG_PodatekInneZrodlaIEmer->PITZG_pp5PodatekSprzPrzetProdRoslZwierz), 45);
    // A progression item writes no tax.
    EXPECT_EQ(TopicOf(out, "DzialalnoscNierejestrowana").size(), 3);

    // Rebuilt: per annex the progression item first, then the proportional one.
    const QString back = run.Rebuilt();
    const QJsonArray n = TopicOf(back, "DzialalnoscNierejestrowana");
    // Stops here on a wrong count, since the checks below read positions 1 and 2.
    ASSERT_EQ(n.size(), 3) << back.toStdString();
    EXPECT_TRUE(n.at(1).toObject().value(u"Progresja").toBool());
    EXPECT_EQ(Num(n.at(2).toObject().value(u"Podatek")), 30);
    EXPECT_EQ(TopicOf(back, "PrzetworstwoRoslinIZwierzat").size(), 2);
}

// With joint settlement the spouse's amount sits in the common scale return, with separate
// settlement in the spouse's own one, Skala(kdMal). In both cases the pack inside the return is
// still the one for kdMal.
TEST_F(TIncomeEnv, UnregisteredActivityOfASpouse) {
    {
        TRun run(rrMalzonkowRazem);
        run.Apply(QStringLiteral(
            R"({"DzialalnoscNierejestrowana":[{"Polska":true,"Kogo":"Malzonek","Przychod":100}]})"));
        EXPECT_TRUE(JestPIT36(run.Skala()));
        EXPECT_EQ(Amount(Nierej(run.Skala(), kdMal)->PIT36_PrzychDzialNierejestrArt20Ust1ba->Kraj), 100);
    }
    TRun run(rrMalzonkowOsobno);
    run.Apply(QStringLiteral(
        R"({"DzialalnoscNierejestrowana":[{"Polska":true,"Kogo":"Malzonek","Przychod":100}]})"));
    ASSERT_NE(run.Skala(kdMal), nullptr);
    EXPECT_EQ(Amount(Nierej(run.Skala(kdMal), kdMal)->PIT36_PrzychDzialNierejestrArt20Ust1ba->Kraj), 100);
    EXPECT_EQ(TopicOf(run.Rebuilt(), "DzialalnoscNierejestrowana").size(), 1);
}

TEST_F(TIncomeEnv, RemovingAnUnregisteredItemKeepsTheAdvanceOtherSourcesStillCarry) {
    TRun run(rrPodatnika);
    run.Apply(
        QStringLiteral(R"({"InneZrodla":[{"Polska":true,"Kogo":"Podatnik","Przychod":1000}],)"
                       R"("DzialalnoscNierejestrowana":[{"Polska":true,"Kogo":"Podatnik","Przychod":3000}],)"
                       R"("PrzetworstwoRoslinIZwierzat":[{"Polska":true,"Kogo":"Podatnik","Przychod":700}],)"
                       R"("ZaliczkiSkala":[{"Kogo":"Podatnik","InneZrodla":{"Zaliczka":90}}]})"));
    // The advance field is fetched once and read after each deletion, so the checks rely on the
    // ZaliczkiSkala item outliving the sources, even when its value is cleared at the end.
    auto* zal = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    auto* advance = static_cast<TZaliczkiSkala*>(zal->Item(0))->FInneZrodla->FZaliczka;
    ASSERT_EQ(Field(advance), 90);
    // Three topics feed the same row of the return. Removing the first and then the second must
    // leave 90 in place, because one source still stands for the row.
    run.Topic<TDzialalnoscNierejestrowanaCol>(TAsyTopicRow::DzialalnoscNierejestrowana)->DeleteAt(0);
    EXPECT_EQ(Field(advance), 90);
    run.Topic<TInneZrodlaCol>(TAsyTopicRow::InneZrodla)->DeleteAt(0);
    EXPECT_EQ(Field(advance), 90);
    // The last item standing for the row takes the advance with it.
    run.Topic<TPrzetworstwoRoslinIZwierzatCol>(TAsyTopicRow::PrzetworstwoRoslinIZwierzat)->DeleteAt(0);
    EXPECT_TRUE(advance->GetEmpty());
}

} // namespace test_nierejestrowana

} // namespace test_nierejestrowana
