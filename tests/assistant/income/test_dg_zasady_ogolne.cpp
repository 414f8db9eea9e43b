/*
 * Checks how business answers travel to the tax forms and back. Most tests build a JSON answer
 * from the small text helpers, run it through one pass with Apply, then read the PIT/B and PIT/ZG
 * boxes and the refreshed JSON; others set answers directly on the topic's items. Rebuilt closes
 * the circle by letting a second root read its answers from the same forms, so only what reached a
 * box can return. The fixture registers the topics before each test and clears them afterwards,
 * and each test works on a set of its own.
 */
#include "business_fixture.h"

namespace test_dg_zasady_ogolne {

using namespace business_fixture;

namespace test_dg_zasady_ogolne {
// pRest must be a non-empty run of JSON members without a leading comma, since the template
// already puts one before it. The three texts go in with a single arg call, so a percent sign
// inside pRest is not taken for a placeholder.
QString Item(bool pPolska, const char* pKogo, const QString& pRest) {
    return QStringLiteral(R"({"Polska":%1,"Kogo":"%2",%3})")
        .arg(pPolska ? QStringLiteral("true") : QStringLiteral("false"), QString::fromLatin1(pKogo), pRest);
}
// A foreign item of a sole activity with the proportional method, the choice that also calls for a
// PIT/ZG. The texts must fill %1 and %2 first, because each later arg call replaces the lowest
// placeholder left: revenue takes %3, costs %4.
QString Zagr(const char* pKraj, int pPrzychod, int pKoszty, const char* pForma = "FormaOpodatSkala",
             const char* pKogo = "Podatnik") {
    return Item(
        false, pKogo,
        QStringLiteral(
            R"("%1":true,"Kraj":{"Value":"%2"},"Proporcja":true,"DzialalnoscJednoosobowa":true,"Przychod":%3,"Koszty":%4)")
            .arg(QString::fromLatin1(pForma), QString::fromLatin1(pKraj))
            .arg(pPrzychod)
            .arg(pKoszty));
}
// pExtra lands directly behind the costs, so it has to bring its own leading comma, as in
// ,"Name":100; left empty it adds nothing.
QString Polska(int pPrzychod, int pKoszty, const char* pKogo = "Podatnik",
               const QString& pExtra = QString()) {
    return Item(true, pKogo,
                QStringLiteral(
                    R"("FormaOpodatSkala":true,"DzialalnoscJednoosobowa":true,"Przychod":%1,"Koszty":%2%3)")
                    .arg(pPrzychod)
                    .arg(pKoszty)
                    .arg(pExtra));
}
// The order of the list becomes the order of the items, which the tests rely on when they address
// an item by index.
QString Topic(const QStringList& pItems) {
    return QStringLiteral(R"({"DGZasadyOgolne":[%1]})").arg(pItems.join(u','));
}

// One PIT/B section has a single domestic place and several foreign ones, so a home activity and
// three countries fit together on one annex.
TEST_F(TIncomeEnv, OwnActivityAtHomeAndInThreeCountriesShareOnePITB) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(Topic({Polska(10000, 2000), Zagr("Austria", 3000, 300),
                                         Zagr("Belgia", 4000, 400), Zagr("Czechy", 5000, 500)}));
    // Business income at the scale needs the PIT-36, so the scale return must have become one
    // during the pass.
    ASSERT_TRUE(JestPIT36(run.Skala()));
    const QList<TPITB*> b = Bs(SkalaHolder(run));
    ASSERT_EQ(b.size(), 1) << out.toStdString();
    auto* s = b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej;
    EXPECT_EQ(Amount(s->PITB_PrzychDG->PITB_ppKrajPrzychDG), 10000);
    EXPECT_EQ(Amount(s->PITB_KosztyDG->PITB_ppKrajKosztyDG), 2000);
    EXPECT_EQ(Amount(s->PITB_PrzychDG->PITB_ppZagrPrzychDG), 3000);
    EXPECT_EQ(Amount(s->PITB_KosztyDG->PITB_ppZagrKosztyDG), 300);
    EXPECT_EQ(Text(s->PITB_PrzychDG->PITB_ppZagrKraj), u"Austria");
    // The first country sits in the section's main rows and the array starts with the second one:
    // Belgia is at index 0 and Czechy at index 1.
    EXPECT_EQ(Amount(s->PITB_ZagranicaDG[0]->PITB_ppZagrPrzychDG), 4000);
    EXPECT_EQ(Amount(s->PITB_ZagranicaDG[0]->PITB_ppZagrKosztyDG), 400);
    EXPECT_EQ(Text(s->PITB_ZagranicaDG[0]->PITB_ppZagrKraj), u"Belgia");
    EXPECT_EQ(Amount(s->PITB_ZagranicaDG[1]->PITB_ppZagrPrzychDG), 5000);
    EXPECT_EQ(Text(s->PITB_ZagranicaDG[1]->PITB_ppZagrKraj), u"Czechy");
    // Each proportional country has its PIT/ZG and a tax-paid-abroad item.
    const QList<TPITZG*> zg = ZGs(SkalaHolder(run));
    ASSERT_EQ(zg.size(), 3);
    EXPECT_EQ(Text(zg[2]->Panstwo), u"Czechy");
    TPodatekZaplaconyZaGranica* p = Podatki(run)->Osoby(kdPod);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetItemCount(), 3);
    // The refresh shows the section's income at every item of it.
    const QJsonArray items = TopicOf(out, "DGZasadyOgolne");
    // Items 0 and 3 are the home activity and Czechy. Equality alone would also hold if both
    // fields were missing, as Num gives 0 for those; the check for a positive value on the next
    // line rules that out.
    EXPECT_EQ(Num(items.at(0).toObject().value(u"Dochod")), Num(items.at(3).toObject().value(u"Dochod")));
    EXPECT_GT(Num(items.at(0).toObject().value(u"Dochod")), 0);

    // Opened again: the same items come back, in the order of the section.
    EXPECT_EQ(TopicOf(run.Rebuilt(), "DGZasadyOgolne"), items);
}

// A section has room for one domestic activity, so the second home item opens another annex. The
// third item holds its choices but no amounts and must not produce an annex.
TEST_F(TIncomeEnv, TwoHomeActivitiesTakeTwoAnnexesAndAnEmptyOneNone) {
    TRun run(rrPodatnika);
    run.Apply(Topic({Polska(1000, 100), Polska(2000, 200),
                     Item(true, "Podatnik",
                          QStringLiteral(R"("FormaOpodatSkala":true,"DzialalnoscJednoosobowa":true)"))}));
    const QList<TPITB*> b = Bs(SkalaHolder(run));
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(Amount(b[1]->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG),
              2000);
}

// A sole-activity section takes six countries: one in the main rows and five in PITB_ZagranicaDG.
// Eight items therefore split six and two over two annexes.
TEST_F(TIncomeEnv, SeventhAndEighthLikeItemsTakeFreePlacesOfANewAnnex) {
    TRun run(rrPodatnika);
    QStringList items;
    const char* kraje[] = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"};
    for (int i = 0; i < 8; ++i)
        items << Zagr(kraje[i], 100 * (i + 1), 10);
    run.Apply(Topic(items));
    const QList<TPITB*> b = Bs(SkalaHolder(run));
    ASSERT_EQ(b.size(), 2);
    auto* s0 = b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej;
    auto* s1 = b[1]->PITB_DaneDotyczaceDzialalnosciGospodarczej;
    EXPECT_EQ(Text(s0->PITB_PrzychDG->PITB_ppZagrKraj), u"K1");
    // Index 4 is the last foreign place of the first annex and holds the sixth item, K6 with 600.
    // K7 then starts the main rows of the second annex.
    EXPECT_EQ(Text(s0->PITB_ZagranicaDG[4]->PITB_ppZagrKraj), u"K6");
    EXPECT_EQ(Amount(s0->PITB_ZagranicaDG[4]->PITB_ppZagrPrzychDG), 600);
    // The seventh and eighth never write over an earlier item.
    EXPECT_EQ(Text(s1->PITB_PrzychDG->PITB_ppZagrKraj), u"K7");
    EXPECT_EQ(Amount(s1->PITB_PrzychDG->PITB_ppZagrPrzychDG), 700);
    EXPECT_EQ(Text(s1->PITB_ZagranicaDG[0]->PITB_ppZagrKraj), u"K8");
    EXPECT_EQ(Amount(s1->PITB_ZagranicaDG[0]->PITB_ppZagrPrzychDG), 800);
    // Seven predecessors with own activity leave the later item only the partnership answer.
    TDzialGospZasadyOgolne* siodmy = DGItem(run, 6);
    // Index 6 is the seventh item and index 5 the sixth. Together the checks mark the border: the
    // sixth may still choose sole activity, the seventh may not.
    EXPECT_FALSE(siodmy->FDzialalnoscJednoosobowa->GetEnabled());
    EXPECT_TRUE(siodmy->FDzialalnoscSpolka->GetEnabled());
    EXPECT_TRUE(DGItem(run, 5)->FDzialalnoscJednoosobowa->GetEnabled());
}

TEST_F(TIncomeEnv, PartnershipAtHomeAndAbroadShareTheSectionOfTheirPartnership) {
    TRun run(rrPodatnika);
    // The fragment ends with a comma because more members follow it in each item that uses it.
    const QString spolka = QStringLiteral(
        R"("NazwaSpolki":{"Value":"ABC"},"Udzial":50,"IdentyfikatorPodatkowy":{"Value":"1234567890"},"IgnorujUdzialProcentPrzych":true,)");
    // The first two items agree in name, share and tax identifier, so they meet in one partnership
    // section. The third has the same name but a share of 25, which is enough to give it a section
    // of its own.
    run.Apply(Topic(
        {Item(true, "Podatnik",
              spolka +
                  QStringLiteral(R"("FormaOpodatSkala":true,"DzialalnoscSpolka":true,"PrzychodSpolki":10000,)"
                                 R"("KosztySpolki":4000,"Przychod":7000,"Koszty":1000)")),
         Item(false, "Podatnik",
              spolka + QStringLiteral(
                           R"("FormaOpodatSkala":true,"DzialalnoscSpolka":true,"Kraj":{"Value":"Niemcy"},)"
                           R"("Proporcja":true,"PrzychodSpolki":2000,"KosztySpolki":600)")),
         Item(
             false, "Podatnik",
             QStringLiteral(
                 R"("NazwaSpolki":{"Value":"ABC"},"Udzial":25,"FormaOpodatSkala":true,"DzialalnoscSpolka":true,)"
                 R"("Kraj":{"Value":"Francja"},"Proporcja":true,"PrzychodSpolki":900)"))}));
    // One annex carries two partnership sections, so two different partnerships still need just
    // one PIT/B.
    const QList<TPITB*> b = Bs(SkalaHolder(run));
    ASSERT_EQ(b.size(), 1);
    auto* s1 = b[0]->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
    auto* s2 = b[0]->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2;
    EXPECT_EQ(Text(s1->PITB_NazwaSpolki), u"ABC");
    EXPECT_EQ(Amount(s1->PITB_PrzychSP->PITB_ppKrajPrzychSP), 10000);
    // With the share ignored the typed person's amount stands (the share would give 5000).
    EXPECT_EQ(Amount(s1->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika), 7000);
    EXPECT_EQ(Amount(s1->PITB_PrzychSP->PITB_ppZagrPrzychSP), 2000);
    EXPECT_EQ(Text(s1->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj), u"Niemcy");
    // Another share: another partnership section.
    EXPECT_EQ(Amount(s2->PITB_PrzychSP->PITB_ppZagrPrzychSP), 900);
    EXPECT_EQ(Text(s2->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj), u"Francja");

    // The second root finds the items by walking the sections: home and Niemcy from the first,
    // Francja from the second. The revenue returns as the typed 7000, not as half of the
    // partnership's 10000.
    const QJsonArray back = TopicOf(run.Rebuilt(), "DGZasadyOgolne");
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back.at(1).toObject().value(u"Kraj").toString(), u"Niemcy");
    EXPECT_EQ(Num(back.at(0).toObject().value(u"Przychod")), 7000);
}

// Items with progression bypass the PIT/B and are written to the PIT/ZG. Two items of the same
// country are not merged: each gets an annex of its own.
TEST_F(TIncomeEnv, ProgressionGoesToItsOwnAnnexAndComesBackFromIt) {
    TRun run(rrPodatnika);
    const QString prog = QStringLiteral(
        R"("FormaOpodatSkala":true,"Kraj":{"Value":"Niemcy"},"KodKraju":{"Value":"DE"},"Progresja":true,"DzialalnoscJednoosobowa":true,)");
    const QString out = run.Apply(
        Topic({Item(false, "Podatnik", prog + QStringLiteral(R"("Przychod":1000,"Koszty":200)")),
               Item(false, "Podatnik", prog + QStringLiteral(R"("Przychod":500,"Koszty":100)")),
               Item(false, "Podatnik",
                    QStringLiteral(R"("FormaOpodatLiniowka":true,"Kraj":{"Value":"Niemcy"},"Progresja":true,)"
                                   R"("DzialalnoscJednoosobowa":true,"Przychod":77)"))}));
    // No PIT/B may appear, since none of the three items has the proportional method or a home
    // activity.
    EXPECT_TRUE(Bs(SkalaHolder(run)).isEmpty());
    const QList<TPITZG*> zg = ZGs(SkalaHolder(run));
    ASSERT_EQ(zg.size(), 2) << out.toStdString();
    EXPECT_EQ(Amount(zg[0]->PIT36->DG->PITZG_APrzychDGArt27Ust8), 1000);
    EXPECT_EQ(Amount(zg[0]->PIT36->DG->PITZG_ADochodDG->PITZG_ppAKosztyDG), 200);
    const QJsonArray items = TopicOf(out, "DGZasadyOgolne");
    // The income comes from the item's own annex: 1000 of revenue less 200 of costs gives 800,
    // without the second item's 400.
    EXPECT_EQ(Num(items.at(0).toObject().value(u"Dochod")), 800);
    // The linear item with progression reaches no box and keeps what was typed.
    EXPECT_TRUE(!LinHolder(run) || (Bs(LinHolder(run)).isEmpty() && ZGs(LinHolder(run)).isEmpty()));
    EXPECT_EQ(Num(items.at(2).toObject().value(u"Przychod")), 77);
    // Both annexes come back as items with progression at the scale.
    const QJsonArray back = TopicOf(run.Rebuilt(), "DGZasadyOgolne");
    // Three items went in and two come back, because the linear one left no trace on a form from
    // which it could be read.
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(Num(back.at(0).toObject().value(u"Przychod")), 1000);
    EXPECT_EQ(Num(back.at(0).toObject().value(u"Koszty")), 200);
    EXPECT_TRUE(back.at(0).toObject().value(u"Progresja").toBool());
    // The code is not written by this topic, so it does not come back either.
    EXPECT_TRUE(back.at(1).toObject().value(u"KodKraju").toString().isEmpty());
}

// The contributions amount is held once per return even when several items state it. Here 100 and
// 200 compete, and the value of the first item wins.
TEST_F(TIncomeEnv, OneContributionsAmountPerReturnTheFirstInPassOrder) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(Topic(
        {Polska(1000, 100, "Podatnik", QStringLiteral(R"(,"PITB_NieodlOdDochSklSpoleczZaliczDoKUP":100)")),
         Polska(2000, 200, "Podatnik", QStringLiteral(R"(,"PITB_NieodlOdDochSklSpoleczZaliczDoKUP":200)"))}));
    const QList<TPITB*> b = Bs(SkalaHolder(run));
    ASSERT_EQ(b.size(), 2);
    // The winning 100 stands on the second annex while the first annex's box stays empty, for
    // which Amount gives -1. The second item's answer is refreshed from 200 to 100 to match.
    EXPECT_EQ(Amount(b[1]->PITB_NieodlOdDochSklSpoleczZaliczDoKUP), 100);
    EXPECT_EQ(Amount(b[0]->PITB_NieodlOdDochSklSpoleczZaliczDoKUP), -1);
    const QJsonArray items = TopicOf(out, "DGZasadyOgolne");
    EXPECT_EQ(Num(items.at(1).toObject().value(u"PITB_NieodlOdDochSklSpoleczZaliczDoKUP")), 100);

    // A change typed at the second item still wins through the second write of the changed answer.
    DGItem(run, 1)->FSkladki->SetAsVariant(Kwota(250));
    // No Update runs in between: setting the answer writes the box at once. The annexes are
    // fetched anew instead of using the list taken before the change.
    EXPECT_EQ(Amount(Bs(SkalaHolder(run))[1]->PITB_NieodlOdDochSklSpoleczZaliczDoKUP), 250);
}

TEST_F(TIncomeEnv, SpouseItemsGoUnderTheJointReturnOrTheSpousesOwn) {
    // The same spouse items run through both kinds. In a joint settlement the annexes hang under
    // the taxpayer's return but still belong to the spouse; in a separate one they hang under the
    // spouse's own return.
    for (TDataTransfer_RodzajRozliczenia kind : {rrMalzonkowRazem, rrMalzonkowOsobno}) {
        TRun run(kind);
        QStringList items{Polska(1000, 100, "Malzonek"),
                          Zagr("Austria", 500, 50, "FormaOpodatSkala", "Malzonek")};
        // Linear income of a spouse makes the settlement separate.
        if (kind == rrMalzonkowOsobno) items << Zagr("Austria", 300, 30, "FormaOpodatLiniowka", "Malzonek");
        run.Apply(Topic(items));
        // The pass may change the settlement kind to suit the answers, so the kind is confirmed
        // before the return is looked up by it.
        ASSERT_EQ(run.Kind(), kind);
        THolder* ret = SkalaHolder(run, kind == rrMalzonkowRazem ? kdPod : kdMal);
        ASSERT_NE(ret, nullptr);
        const QList<TPITB*> b = Bs(ret, kdMal);
        ASSERT_EQ(b.size(), 1);
        EXPECT_EQ(
            Amount(b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG),
            1000);
        // Austria at the scale makes one PIT/ZG here. In the separate case the linear Austria item
        // makes another under the PIT-36L, so neither return may show two.
        EXPECT_EQ(ZGs(ret, kdMal).size(), 1);
        EXPECT_TRUE(Bs(ret, kdPod).isEmpty());
        // The joint run has no linear item, so there is no PIT-36L to look at.
        if (kind == rrMalzonkowRazem) continue;
        // The linear item goes under the spouse's own PIT-36L.
        ASSERT_NE(LinHolder(run, kdMal), nullptr);
        EXPECT_EQ(ZGs(LinHolder(run, kdMal), kdMal).size(), 1);
        EXPECT_EQ(Bs(LinHolder(run, kdMal), kdMal).size(), 1);
    }
}

// The topic is asked directly, without a pass, which return and settlement kind its items call
// for. The kind passed in is the one to start from, and it comes back unchanged when no item
// objects.
TEST_F(TIncomeEnv, SettlementAndReturnKindsOfBusinessItems) {
    TRun run(rrPodatnika);
    auto* col = DG(run);
    // Without business items the PIT-37 suffices.
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_PIT37), rp_PIT37);
    TIntfPtr<IDzialGospZasadyOgolne> d = col->Add(kdPod, true);
    d->GetFormaOpodatSkala()->SetValue(true);
    // An item at the scale holding nothing but its choices is not deep-empty ... but an empty one is.
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_PIT37), rp_PIT36);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
    TIntfPtr<IDzialGospZasadyOgolne> m = col->Add(kdMal, true);
    // A spouse item turns the taxpayer's single settlement into a joint one, even before it has a
    // tax form or an amount.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
    m->GetFormaOpodatLiniowka()->SetValue(true);
    m->GetPrzychod()->SetAsVariant(Kwota(1));
    // Linear income of the spouse cannot go on a joint return, so with a revenue of 1 the required
    // kind moves on to separate settlement.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowOsobno);
    // The spouse's item has to go first, or it would still decide the kind and hide the effect of
    // the taxpayer's linear income tested next.
    m->Delete();
    d->GetFormaOpodatLiniowka()->SetValue(true);
    d->GetPrzychod()->SetAsVariant(Kwota(5));
    // Linear income also rules out the single parent's settlement and leads back to the taxpayer's
    // individual one.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroPodatnika);
}

// Three pairs of answers exclude each other: scale and linear, sole activity and partnership,
// progression and proportion. Setting the second of a pair must clear the first.
TEST_F(TIncomeEnv, BusinessAnswersExcludeTheirPartnersAndCheckTheCountry) {
    TRun run(rrPodatnika);
    auto* col = DG(run);
    TIntfPtr<IDzialGospZasadyOgolne> d = col->Add(kdPod, false);
    d->GetFormaOpodatSkala()->SetValue(true);
    d->GetFormaOpodatLiniowka()->SetValue(true);
    EXPECT_FALSE(d->GetFormaOpodatSkala()->GetValue());
    d->GetDzialalnoscJednoosobowa()->SetValue(true);
    d->GetDzialalnoscSpolka()->SetValue(true);
    EXPECT_FALSE(d->GetDzialalnoscJednoosobowa()->GetValue());
    d->GetProgresja()->SetValue(true);
    d->GetProporcja()->SetValue(true);
    EXPECT_FALSE(d->GetProgresja()->GetValue());
    // The item was added as a foreign one. Capitals and surrounding spaces do not hide the home
    // country: the message still names it as "Polska".
    d->GetKraj()->SetAsVariant(QStringLiteral(" POLSKA "));
    auto texts = [](TAsyField* f) {
        QStringList r;
        for (int i = 0; i < f->UserMessages()->GetItemCount(); ++i)
            r << f->UserMessages()->Item(i)->GetText();
        return r.join(u'|');
    };
    auto* item = static_cast<TDzialGospZasadyOgolne*>(col->Item(0));
    EXPECT_TRUE(texts(item->FKraj).contains(u"wpisano kraj \"Polska\"")) << texts(item->FKraj).toStdString();
    TIntfPtr<IDzialGospZasadyOgolne> p = col->Add(kdPod, true);
    p->GetFormaOpodatSkala()->SetValue(true);
    // An item added as domestic gets Polska as its country by itself, and there the same name
    // raises no message.
    EXPECT_EQ(texts(static_cast<TDzialGospZasadyOgolne*>(col->Item(1))->FKraj), QString());
    EXPECT_EQ(p->GetKraj()->GetAsVariant().toString(), u"Polska");
}

TEST_F(TIncomeEnv, ASecondProgressionItemOfACountryAsksAndARefusalRestoresTheAnswers) {
    TRun run(rrPodatnika);
    auto* dialogs = new TRecordingDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    // Both items are in Niemcy, but one is at the scale with progression and the other linear with
    // proportion, so they do not yet clash.
    run.Apply(Topic(
        {Item(false, "Podatnik",
              QStringLiteral(R"("FormaOpodatSkala":true,"Kraj":{"Value":"Niemcy"},"Progresja":true)")),
         Item(false, "Podatnik",
              QStringLiteral(R"("FormaOpodatLiniowka":true,"Kraj":{"Value":"Niemcy"},"Proporcja":true)"))}));
    // The pass above may have asked questions too; clearing the list leaves only those caused by
    // the edits below.
    dialogs->Asked.clear();
    dialogs->AcceptKraj = false;
    TDzialGospZasadyOgolne* d = DGItem(run, 1);
    d->GetFormaOpodatSkala()->SetValue(true);
    // Now both items are at the scale with progression in the same country, which brings up the
    // question. AcceptKraj is false, so the answer is a refusal.
    d->GetProgresja()->SetValue(true);
    ASSERT_FALSE(dialogs->Asked.isEmpty());
    EXPECT_EQ(dialogs->Asked.last(), u"Istnieje już DG z danego kraju dla danej osoby, kontynuacja spowoduje "
                                     u"wygenerowanie odrębnych PITZG dla "
                                     u"każdej z nich. Kontynuować ?");
    EXPECT_FALSE(d->FProgresja->GetValue());
    // Choosing progression excludes proportion, so a refusal has to do more than clear the new
    // answer: it must also bring back the earlier choice.
    EXPECT_TRUE(d->FProporcja->GetValue());
}

// Runs whole JSON texts through Calculate, once with the spouses choosing a joint settlement and
// once a separate one. The topics text keeps a placeholder after its last business item, where the
// second call adds a linear item.
TEST_F(TIncomeEnv, TheExportedFunctionCarriesBusinessOverBothSettlementsOfSpouses) {
    // Domestic and foreign items at the scale and linear, a partnership, branches and linear advances.
    const QString topics = QStringLiteral(
        R"("DGZasadyOgolne":[{"Polska":true,"Kogo":"Podatnik","FormaOpodatSkala":true,"DzialalnoscJednoosobowa":true,)"
        R"("Przychod":50000,"Koszty":20000},)"
        R"({"Polska":false,"Kogo":"Podatnik","FormaOpodatSkala":true,"DzialalnoscJednoosobowa":true,"Kraj":{"Value":"Niemcy"},)"
        R"("Proporcja":true,"Przychod":10000,"Koszty":4000},)"
        R"({"Polska":true,"Kogo":"Malzonek","FormaOpodatSkala":true,"DzialalnoscSpolka":true,"NazwaSpolki":{"Value":"S"},)"
        R"("Udzial":50,"PrzychodSpolki":8000,"KosztySpolki":2000}%1],)"
        R"("DzialySpecjalneProdukcjiRolnej":[{"Kogo":"Malzonek","FormaOpodatSkala":true,"DzialalnoscJednoosobowa":true,)"
        R"("Przychod":3000,"Koszty":1000}])");
    // Starts with a comma because it continues the array of business items; it becomes the item at
    // index 3.
    const QString liniowe = QStringLiteral(
        R"(,{"Polska":false,"Kogo":"Podatnik","FormaOpodatLiniowka":true,"DzialalnoscJednoosobowa":true,)"
        R"("Kraj":{"Value":"Austria"},"Proporcja":true,"Przychod":20000,"Koszty":5000})");
    const QString joint =
        Calculate(QStringLiteral(R"({"RequireDialog":{"ConvertRozliczenieDialog":{"Result":"Wspolne"}},%1})")
                      .arg(topics.arg(QString())));
    EXPECT_EQ(JsonOf(joint).value(u"RodzajRozliczenia").toString(), u"MalzonkowRazem") << joint.toStdString();
    const QJsonArray dg = TopicOf(joint, "DGZasadyOgolne");
    ASSERT_EQ(dg.size(), 3);
    // The section's income, of its domestic and foreign places together.
    EXPECT_EQ(Num(dg.at(0).toObject().value(u"Dochod")), 36000);
    EXPECT_EQ(Num(dg.at(1).toObject().value(u"Dochod")), 36000);
    // The spouse's partnership income is the share of the partnership's, computed on the PIT/B.
    EXPECT_EQ(Num(dg.at(2).toObject().value(u"Dochod")), 3000);
    EXPECT_EQ(Num(TopicOf(joint, "DzialySpecjalneProdukcjiRolnej").at(0).toObject().value(u"DochodStrata")),
              2000);

    const QString separate = Calculate(
        QStringLiteral(
            R"({"RequireDialog":{"ConvertRozliczenieDialog":{"Result":"Osobne"}},%1,"ZaliczkiPIT36L":[{"Kogo":"Podatnik","DzialGosp":{"ZaliczkaNalezna":900}}]})")
            .arg(topics.arg(liniowe)));
    // Linear income cannot go onto a joint return.
    EXPECT_EQ(JsonOf(separate).value(u"RodzajRozliczenia").toString(), u"MalzonkowOsobno")
        << separate.toStdString();
    const QJsonObject z = TopicOf(separate, "ZaliczkiPIT36L").at(0).toObject();
    // The advances answer sent in held just the 900. The revenue beside it is filled from the
    // linear business item, whose income below is 20000 - 5000 = 15000.
    EXPECT_EQ(Num(z.value(u"DzialGosp").toObject().value(u"Przychod")), 20000);
    EXPECT_EQ(Num(z.value(u"DzialGosp").toObject().value(u"ZaliczkaNalezna")), 900);
    EXPECT_EQ(Num(TopicOf(separate, "DGZasadyOgolne").at(3).toObject().value(u"Dochod")), 15000);
}

TEST_F(TIncomeEnv, DeletingAForeignItemWithTaxLeftAsksToUpdateIt) {
    TRun run(rrPodatnika);
    auto* dialogs = new TRecordingDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    run.Apply(Topic({Zagr("Niemcy", 100, 10), Zagr("Austria", 100, 10)}));
    // The pass made a tax item for each of the two countries. An amount is put on Austria only, so
    // the deletion of the Niemcy item meets one empty and one filled tax item.
    Podatki(run)->Osoby(kdPod)->GetItemKraj(QStringLiteral("Austria"))->FPodatekSkala->SetAsVariant(Kwota(5));
    dialogs->Asked.clear();
    // The reference holds the item while it is being deleted through its own interface.
    TIntfPtr<IAsyNode> ref(static_cast<IAsyNode*>(DGItem(run, 0)));
    ref->Delete();
    ASSERT_EQ(dialogs->Asked.size(), 1);
    EXPECT_TRUE(dialogs->Asked[0].startsWith(u"Zaktualizuj informację o podatku zapłaconym za granicą."));
    // The deleted item's empty tax item went; the one holding an amount stays.
    EXPECT_EQ(Podatki(run)->Osoby(kdPod)->GetItemKraj(QStringLiteral("Niemcy")), nullptr);
    EXPECT_NE(Podatki(run)->Osoby(kdPod)->GetItemKraj(QStringLiteral("Austria")), nullptr);
}

TEST_F(TIncomeEnv, BusinessAtTheScaleCallsForScaleAdvancesAndFillsTheirBusinessRow) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(QStringLiteral(R"({"DGZasadyOgolne":[%1],"DzialalnoscNierejestrowana":[)"
                                                 R"({"Polska":true,"Kogo":"Malzonek","Przychod":100}]})")
                                      .arg(Polska(40000, 10000)));
    // Advances items are generated by this call, not by Apply, so it has to come before the checks
    // for their existence.
    run.Root->WygenerujZaliczki();
    auto* zal = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    EXPECT_TRUE(zal->Exist(kdPod));
    // Unregistered activity alone calls for no advances item of its own.
    EXPECT_FALSE(zal->Exist(kdMal));
    auto* item = static_cast<TZaliczkiSkala*>(zal->GetItemByKogo(kdPod));
    item->FDzialGosp->FZaliczkaNalezna->SetAsVariant(Kwota(1200));
    // The row takes its revenue from the business item, while the advance typed as 1200 goes on to
    // the return's box without another pass.
    EXPECT_EQ(Field(item->FDzialGosp->FPrzychod), 40000);
    EXPECT_EQ(Amount(run.Skala()->DochodyDG->DochodyOsoby(kdPod)->PIT36_ZalDG), 1200);
}

TEST_F(TIncomeEnv, MissingChoicesOnlyInTheFullCheckAndTheDeceasedSpousesLinearItems) {
    auto texts = [](TAsyField* f) {
        QStringList r;
        for (int i = 0; i < f->UserMessages()->GetItemCount(); ++i)
            r << f->UserMessages()->Item(i)->GetText();
        return r.join(u'|');
    };
    // A foreign item with nothing but a revenue: tax form, form of activity and method are all
    // left open, so each of the three messages has a cause.
    const QString in = Topic({Item(false, "Podatnik", QStringLiteral(R"("Przychod":5)"))});
    for (bool all : {false, true}) {
        TRun run(rrPodatnika);
        // The switch must be set before the pass, as the messages are produced there. A new run
        // for each value keeps messages of one round out of the other.
        run.Root->Holder()->GetZestaw()->SetCheckAllErrors(all);
        run.Apply(in);
        TDzialGospZasadyOgolne* d = DGItem(run, 0);
        // Comparing with all covers both directions: the message must be there in the full check
        // and absent without it.
        EXPECT_EQ(texts(d->FFormaOpodatSkala).contains(u"Nie wybrano formy opodatkowania."), all);
        EXPECT_EQ(
            texts(d->FDzialalnoscJednoosobowa).contains(u"Nie wybrano formy działalności gospodarczej."),
            all);
        EXPECT_EQ(texts(d->FProporcja).contains(u"Nie wybrano metody unikania podwójnego opodatkowania."),
                  all);
    }
    TRun run(rrMalzonkowOsobno);
    // The death is recorded on the spouse's record before the answers go in, so the pass already
    // sees it when it checks the linear items.
    Ex2022::RekordOsoby(run.Root->Holder()->GetZestaw()->Zestaw(), kdMal)->MalzonekZmarl->SetValue(true);
    run.Apply(QStringLiteral(
        R"({"DGZasadyOgolne":[{"Polska":true,"Kogo":"Malzonek","FormaOpodatLiniowka":true,"DzialalnoscJednoosobowa":true,)"
        R"("Przychod":100}],"DzialySpecjalneProdukcjiRolnej":[{"Kogo":"Malzonek","FormaOpodatLiniowka":true,)"
        R"("DzialalnoscJednoosobowa":true,"Przychod":100}],"ZaliczkiPIT36L":[{"Kogo":"Malzonek"}]})"));
    EXPECT_TRUE(
        texts(DGItem(run, 0)->FFormaOpodatLiniowka).contains(u"w trakcie 2022 r. lub po upływie 2022 r."));
    auto* ds = static_cast<TDzialySpecjalneProdukcjiRolnej*>(
        run.Topic<TDzialySpecjalneProdukcjiRolnejCol>(TAsyTopicRow::DzialySpecjalneProdukcjiRolnej)->Item(0));
    EXPECT_TRUE(texts(ds->FFormaOpodatLiniowka).contains(u"z zaznaczeniem \"podatek liniowy\""));
    auto* z = run.Topic<TZaliczkiPIT36LCol>(TAsyTopicRow::ZaliczkiPIT36L)->Item(0);
    // For the advances the message belongs to the item as a whole, not to one of its fields.
    ASSERT_EQ(z->UserMessages()->GetItemCount(), 1);
    EXPECT_TRUE(
        z->UserMessages()->Item(0)->GetText().startsWith(u"Określono, że małżonek zmarł w trakcie 2022 r."));
}

TEST_F(TIncomeEnv, ALinearReturnTypedBeforeTheAssistantTookTheSetComesBackAsItsAnswer) {
    // The user's PIT-36L with a PIT/B: domestic revenue typed in box 7a.
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    TIntfPtr<IDataTransferPIT36L> l = set->GetPIT36L(kogo_podatnika, true);
    ASSERT_TRUE(l);
    TIntfPtr<IDataTransferPITB> b = l->GetDataTransferPITB(0, true);
    ASSERT_TRUE(b);
    auto* w = dynamic_cast<TDataTransferForm*>(b.Get());
    ASSERT_NE(w, nullptr);
    // The form must count as the user's own; otherwise the test would not show that typed data is
    // taken over.
    ASSERT_FALSE(w->Form()->CreatedByAsystent());
    auto* typed = dynamic_cast<TPITB*>(w->Form());
    ASSERT_NE(typed, nullptr);
    typed->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(
        Currency::FromInt(200000));
    // The interfaces used for typing are let go before the root takes the set.
    b.Reset();
    l.Reset();
    // Taking the set, the assistant reads the revenue into a linear business answer and writes it back.
    TRun run(set);
    const QString out = run.Root->GetAsJSON();
    const QJsonArray items = TopicOf(out, "DGZasadyOgolne");
    ASSERT_EQ(items.size(), 1) << out.toStdString();
    const QJsonObject item = items.at(0).toObject();
    EXPECT_TRUE(item.value(u"FormaOpodatLiniowka").toBool());
    EXPECT_TRUE(item.value(u"DzialalnoscJednoosobowa").toBool());
    EXPECT_EQ(Num(item.value(u"Przychod")), 200000);
    ASSERT_NE(Lin(run), nullptr);
    EXPECT_EQ(Amount(Lin(run)->PIT36L_PrzychDG), 200000);
    // Later passes keep it: the answer, not the typed box, now carries the revenue.
    run.Root->Update();
    ASSERT_NE(Lin(run), nullptr);
    EXPECT_EQ(Amount(Lin(run)->PIT36L_PrzychDG), 200000);
    // A later pass must reuse the annex; a second PIT/B would report the revenue twice.
    ASSERT_EQ(Bs(LinHolder(run)).size(), 1);
    EXPECT_EQ(Amount(Bs(LinHolder(run))[0]
                         ->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG),
              200000);

    // While the assistant holds the set the business sections are its own: the same box typed after it read
    // its answers is emptied by the next pass, and the return left without data goes with its annex.
    TRun held(rrPodatnika);
    THolder* hl = held.Root->Holder()->FHolder(THolderClass::THPIT36L, kdPod, true, 0, rp_Default);
    ASSERT_NE(hl, nullptr);
    // Marking both forms as the user's shows that this mark alone does not protect them: what
    // counts is that the root already held the set when the box was typed.
    hl->Form()->SetCreatedByAsystent(false);
    THolder* hb = hl->FHolder(THolderClass::THPITB, kdPod, true, 0, rp_Default);
    ASSERT_NE(hb, nullptr);
    hb->Form()->SetCreatedByAsystent(false);
    dynamic_cast<TPITB*>(hb->Form())
        ->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(
            Currency::FromInt(200000));
    held.Root->Update();
    EXPECT_EQ(Lin(held), nullptr);
    // The typed revenue did not turn into an answer either, so the topic's array stays empty.
    EXPECT_TRUE(TopicOf(held.Root->GetAsJSON(), "DGZasadyOgolne").isEmpty());
}

} // namespace test_dg_zasady_ogolne

} // namespace test_dg_zasady_ogolne
