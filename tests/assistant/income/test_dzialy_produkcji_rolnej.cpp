/*
 * Follows special branches of agricultural production from the assistant's JSON answers into the
 * returns and their annexes, and back again. Two text builders make most of the input, a TRun
 * applies it to the forms, and the tests then read single boxes by person and section. Rebuilt()
 * gives the answers derived from the forms, so a test can also edit a box directly and see which
 * item comes of it. Applying answers may change the kind of settlement, so returns are looked up
 * afterwards.
 */
#include "business_fixture.h"

namespace test_dzialy_produkcji_rolnej {

using namespace business_fixture;

namespace test_dzialy_produkcji_rolnej {
// pPrzychod is used twice, as the amount and in the kind's text, so 1000 gives the kind R1000 and
// items with different amounts also differ in kind. Costs are fixed at 100. pExtra is pasted right
// after them, so it has to start with a comma when it isn't empty.
QString Dzial(const char* pKogo, const char* pForma, const char* pRodzaj, int pPrzychod,
              const QString& pExtra = QString()) {
    return QStringLiteral(
               R"({"Kogo":"%1","%2":true,"%3":true,"Rodzaj":{"Value":"R%4"},"Przychod":%4,"Koszty":100%5})")
        .arg(QString::fromLatin1(pKogo), QString::fromLatin1(pForma), QString::fromLatin1(pRodzaj))
        .arg(pPrzychod)
        .arg(pExtra);
}
// Items are joined with commas into one array. The second array is left out altogether, not
// written as an empty one, when pBezKsiag is empty.
QString Topic(const QStringList& pItems, const QString& pBezKsiag = QString()) {
    QString t = QStringLiteral(R"({"DzialySpecjalneProdukcjiRolnej":[%1])").arg(pItems.join(u','));
    if (!pBezKsiag.isEmpty())
        t += QStringLiteral(R"(,"DzialySpecjalneProdukcjiRolnejBezKsiag":[%1])").arg(pBezKsiag);
    return t + u'}';
}
auto* DS(TRun& pRun) {
    return pRun.Topic<TDzialySpecjalneProdukcjiRolnejCol>(TAsyTopicRow::DzialySpecjalneProdukcjiRolnej);
}

TEST_F(TIncomeEnv, FourBranchesFillThreeSectionsAndASecondAnnex) {
    TRun run(rrPodatnika);
    const QString out =
        run.Apply(Topic({Dzial("Podatnik", "FormaOpodatSkala", "DzialalnoscJednoosobowa", 1000),
                         Dzial("Podatnik", "FormaOpodatSkala", "DzialalnoscJednoosobowa", 2000),
                         Dzial("Podatnik", "FormaOpodatSkala", "DzialalnoscSpolka", 9000,
                               QStringLiteral(R"(,"Udzial":50,"PrzychodSpolki":4000,"KosztySpolki":1000)")),
                         Dzial("Podatnik", "FormaOpodatSkala", "DzialalnoscJednoosobowa", 3000),
                         Dzial("Podatnik", "FormaOpodatSkala", "DzialalnoscJednoosobowa", 4000,
                               QStringLiteral(R"(,"MiejsceProwadzenia":{"Value":"Wola"},"Rozmiar":12)"))}));
    ASSERT_TRUE(JestPIT36(run.Skala()));
    // One annex takes three individual sections with a partnership section beside them. The
    // amounts 1000, 2000 and 3000 fill annex 0, and 4000, the fourth individual item, opens annex
    // 1, although the partnership item stood third in the input.
    const QList<TPITDS*> ds = DSs(SkalaHolder(run));
    ASSERT_EQ(ds.size(), 2) << out.toStdString();
    EXPECT_EQ(Amount(ds[0]->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid), 1000);
    EXPECT_EQ(Amount(ds[0]->PITDS_DaneDotyczaceDSPRIndywid_2->PITDS_PrzychDSPRIndywid), 2000);
    EXPECT_EQ(Amount(ds[0]->PITDS_DaneDotyczaceDSPRIndywid_3->PITDS_PrzychDSPRIndywid), 3000);
    EXPECT_EQ(Amount(ds[1]->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid), 4000);
    EXPECT_EQ(Text(ds[1]->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_MiejsceProwadzeniaDSPRIndywid), u"Wola");
    EXPECT_EQ(Amount(ds[0]->PITDS_DaneDotyczaceDSPRWspolLubSp_1->PITDS_PrzychDSPRWspolLubSp), 4000);
    // The person's part of a partnership is the annex's, whatever was typed.
    const QJsonObject spolka = TopicOf(out, "DzialySpecjalneProdukcjiRolnej").at(2).toObject();
    // Half of the partnership's 4000 is 2000, and this replaces the typed 9000 in the answers as
    // well as in the annex.
    EXPECT_EQ(Num(spolka.value(u"Przychod")), 2000) << out.toStdString();
    EXPECT_NE(Amount(ds[0]->PITDS_DaneDotyczaceDSPRWspolLubSp_1->PITDS_PrzychDSPRPodatnika), 9000);

    // Rebuilt annex by annex: the individual sections first, then the partnership ones.
    const QJsonArray back = TopicOf(run.Rebuilt(), "DzialySpecjalneProdukcjiRolnej");
    ASSERT_EQ(back.size(), 5);
    EXPECT_EQ(Num(back.at(2).toObject().value(u"Przychod")), 3000);
    EXPECT_TRUE(back.at(3).toObject().value(u"DzialalnoscSpolka").toBool());
    EXPECT_EQ(Num(back.at(3).toObject().value(u"PrzychodSpolki")), 4000);
    // The fourth individual item comes last because its annex is read after annex 0 has given its
    // three individual items and the partnership.
    EXPECT_EQ(Num(back.at(4).toObject().value(u"Przychod")), 4000);
}

TEST_F(TIncomeEnv, SpouseBranchesGoUnderTheirReturnByTheFormOfTaxation) {
    {
        TRun run(rrMalzonkowRazem);
        run.Apply(Topic({Dzial("Malzonek", "FormaOpodatSkala", "DzialalnoscJednoosobowa", 1500)}));
        ASSERT_EQ(run.Kind(), rrMalzonkowRazem);
        // Scale income of a spouse fits the joint return, so the kind stays and the annex hangs
        // under that return, found by kdMal.
        const QList<TPITDS*> ds = DSs(SkalaHolder(run), kdMal);
        ASSERT_EQ(ds.size(), 1);
        EXPECT_EQ(Amount(ds[0]->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid), 1500);
    }
    TRun run(rrMalzonkowRazem);
    run.Apply(Topic({Dzial("Malzonek", "FormaOpodatLiniowka", "DzialalnoscJednoosobowa", 1500)}));
    // Linear amounts of a spouse cannot go onto a joint return.
    EXPECT_EQ(run.Kind(), rrMalzonkowOsobno);
    ASSERT_NE(LinHolder(run, kdMal), nullptr);
    ASSERT_EQ(DSs(LinHolder(run, kdMal), kdMal).size(), 1);
    // A linear branch asks for PIT-36L advances of its person.
    run.Root->WygenerujZaliczki();
    EXPECT_FALSE(run.Topic<TZaliczkiPIT36LCol>(TAsyTopicRow::ZaliczkiPIT36L)->Exist(kdPod));
    EXPECT_TRUE(run.Topic<TZaliczkiPIT36LCol>(TAsyTopicRow::ZaliczkiPIT36L)->Exist(kdMal));
    const QJsonArray back = TopicOf(run.Rebuilt(), "DzialySpecjalneProdukcjiRolnej");
    ASSERT_EQ(back.size(), 1);
    EXPECT_TRUE(back.at(0).toObject().value(u"FormaOpodatLiniowka").toBool());
    EXPECT_EQ(back.at(0).toObject().value(u"Kogo").toString(), u"Malzonek");
}

TEST_F(TIncomeEnv, BranchKindsAndAnswers) {
    TRun run(rrPodatnika);
    auto* col = DS(run);
    TIntfPtr<IDzialySpecjalneProdukcjiRolnej> d = col->Add(kdPod);
    d->GetFormaOpodatSkala()->SetValue(true);
    d->GetFormaOpodatLiniowka()->SetValue(true);
    // The two forms of taxation exclude each other: setting one clears the other. Clearing the
    // linear one does not bring the scale back, so an item can have neither.
    EXPECT_FALSE(d->GetFormaOpodatSkala()->GetValue());
    d->GetFormaOpodatLiniowka()->SetValue(false);
    EXPECT_FALSE(d->GetFormaOpodatSkala()->GetValue());
    d->GetFormaOpodatLiniowka()->SetValue(true);
    d->GetPrzychod()->SetAsVariant(Kwota(10));
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroPodatnika);
    // Without a kind of activity the item asks for nothing.
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_PIT37), rp_PIT37);
    TIntfPtr<IDzialySpecjalneProdukcjiRolnej> m = col->Add(kdMal);
    m->GetFormaOpodatLiniowka()->SetValue(true);
    // The spouse's item holds no amount yet; separate settlement comes from the taxpayer's linear
    // 10. Once that amount is emptied below, the spouse's item still asks for spouses, but
    // jointly.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowOsobno);
    d->GetPrzychod()->SetAsVariant(QVariant());
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
}

TEST_F(TIncomeEnv, RevenueOnlyBranchesWriteTheReturnOfTheirPerson) {
    TRun run(rrMalzonkowOsobno);
    const QString in = QStringLiteral(
        R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":50000,"Koszty":3000}],)"
        R"("DzialySpecjalneProdukcjiRolnejBezKsiag":[{"Kogo":"Malzonek","Przychod":700},{"Kogo":"Malzonek","Przychod":900}]})");
    run.Apply(in);
    ASSERT_EQ(run.Kind(), rrMalzonkowOsobno);
    TPITSkala* mal = run.Skala(kdMal);
    ASSERT_NE(mal, nullptr);
    EXPECT_TRUE(JestPIT36(mal));
    // Two revenue-only items of one person write the same box, so the second one's 900 stands,
    // neither 700 nor the sum 1600. The rebuild therefore finds a single item.
    EXPECT_EQ(Amount(mal->DochodyDSPR->DochodyOsoby(kdMal)->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR), 900);
    // The spouse's branch leaves the taxpayer's separate return a PIT-37.
    EXPECT_FALSE(JestPIT36(run.Skala(kdPod)));
    const QJsonArray back = TopicOf(run.Rebuilt(), "DzialySpecjalneProdukcjiRolnejBezKsiag");
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(Num(back.at(0).toObject().value(u"Przychod")), 900);

    TRun joint(rrMalzonkowRazem);
    joint.Apply(
        QStringLiteral(R"({"DzialySpecjalneProdukcjiRolnejBezKsiag":[{"Kogo":"Malzonek","Przychod":700}]})"));
    EXPECT_TRUE(JestPIT36(joint.Skala()));
    EXPECT_EQ(Amount(joint.Skala()->DochodyDSPR->DochodyOsoby(kdMal)->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR),
              700);
}

TEST_F(TIncomeEnv, ABlankSectionGivesNoBranchAndASizeAloneGivesOne) {
    TRun run(rrPodatnika);
    run.Apply(Topic({Dzial("Podatnik", "FormaOpodatSkala", "DzialalnoscJednoosobowa", 1000)}));
    TPITDS* ds = DSs(SkalaHolder(run))[0];
    // The boxes are changed on the annex itself, past the items, so the rebuild has just the form
    // to go by. Spaces alone leave section 2 blank, while section 3 counts as filled with its size
    // of 7.
    ds->PITDS_DaneDotyczaceDSPRIndywid_2->PITDS_RodzajDSPRIndywid->SetValue(QStringLiteral("   "));
    ds->PITDS_DaneDotyczaceDSPRIndywid_3->PITDS_RozmiarDSPRIndywid->SetValue(7);
    const QJsonArray back = TopicOf(run.Rebuilt(), "DzialySpecjalneProdukcjiRolnej");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.at(1).toObject().value(u"Rozmiar").toInt(), 7);
    EXPECT_TRUE(back.at(1).toObject().value(u"FormaOpodatSkala").toBool());
}

} // namespace test_dzialy_produkcji_rolnej

} // namespace test_dzialy_produkcji_rolnej
