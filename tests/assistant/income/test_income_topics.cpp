#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "income_fixture.h"

namespace test_income_topics {

using namespace income_fixture;

namespace test_income_topics {
const QString kKrajoweDochody = QStringLiteral(
    R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":50000,"Koszty":3000,"IloscSPJeden":true,)"
    R"("InfoDojazdBezDojazdu":true,"Zaliczka":4000}],)"
    R"("Emerytura":[{"Polska":true,"Kogo":"Podatnik","Przychod":30000,"Zaliczka":2500}],)"
    R"("ZaliczkiSkala":[{"Kogo":"Podatnik","StosunekPracy":{"Zaliczka":4100}}]})");

TEST_F(TIncomeEnv, DomesticEmploymentAndPensionGoIntoAPIT37AndComeBack) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(kKrajoweDochody);
    TPITSkala* s = run.Skala();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(JestPIT36(s));
    TDochodyStosunekPracy* sp = run.SP(kdPod);
    EXPECT_EQ(Amount(sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 50000);
    EXPECT_EQ(Amount(sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj), 3000);
    EXPECT_TRUE(sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf
                    ->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP->GetValue());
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
    EXPECT_EQ(zal.value(u"StosunekPracy").toObject().value(u"Przychod").toObject().value(u"Value").toDouble(),
              50000);
    EXPECT_EQ(JsonOf(out).value(u"RodzajRozliczenia").toString(), u"Indywidualny") << out.toStdString();

    // Opened again over the forms, the same answers come back.
    EXPECT_EQ(run.Rebuilt().toStdString(), out.toStdString());
}

TEST_F(TIncomeEnv, AbroadItemsMakeAPIT36AndShareTheAnnexOfTheirCountry) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(QStringLiteral(
        R"({"StosunekPracy":[{"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"KodKraju":{"Value":"DE"},"Progresja":true,)"
        R"("Przychod":20000,"Koszty":3000,"Zaliczka":999}],)"
        R"("Emerytura":[{"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"niemcy"},"Proporcja":true,"Nieubruttowiona":10000,)"
        R"("Podatek":1000},{"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"Proporcja":true,"Nieubruttowiona":700},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Austria"},"Progresja":true,"Ubruttowiona":500}]})"));
    TPITSkala* s = run.Skala();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(JestPIT36(s));
    const QList<TPITZG*> zg = run.ZG();
    // Germany: employment and the first pension together ("niemcy" finds "Niemcy"), the second pension of
    // the same method apart; Austria: only its country (the grossed-up amount reaches no box).
    ASSERT_EQ(zg.size(), 3) << out.toStdString();
    // Each item writes its own spelling of the country; the pension, later, left "niemcy".
    EXPECT_EQ(zg[0]->Panstwo->GetValue(), u"niemcy");
    EXPECT_TRUE(KrajeRowne(zg[0]->Panstwo->GetValue(), QStringLiteral("NIEMCY")));
    EXPECT_FALSE(KrajeRowne(QStringLiteral("Łotwa"), QStringLiteral("łotwa")));
    EXPECT_EQ(Amount(zg[0]->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc->PrzychSP),
              20000);
    EXPECT_EQ(Amount(zg[0]->PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer->PITZG_pp1BPrzychEmer), 10000);
    EXPECT_EQ(Amount(zg[0]->PIT36->InneZrodla->PITZG_PodatekInneZrodlaIEmer->PITZG_pp1PodatekEmerytury),
              1000);
    EXPECT_EQ(zg[1]->Panstwo->GetValue(), u"Niemcy");
    EXPECT_EQ(Amount(zg[1]->PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer->PITZG_pp1BPrzychEmer), 700);
    EXPECT_EQ(zg[2]->Panstwo->GetValue(), u"Austria");
    EXPECT_TRUE(zg[2]->PIT36->InneZrodla->GetDeepEmpty());
    // An abroad employment item has no advance: neither in the JSON nor in a box.
    const QJsonObject praca = TopicOf(out, "StosunekPracy").at(0).toObject();
    EXPECT_FALSE(praca.contains(u"Zaliczka"));
    EXPECT_TRUE(run.SP(kdPod)->PIT36PIT37_ZalSP->GetEmpty());
    // Its three starting answers went into the progression column.
    auto* inf = zg[0]
                    ->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc
                    ->PITZG_ppAKosztySPBezAutorskDodatkInf;
    EXPECT_TRUE(inf->ZJednegoSP->GetValue());
    EXPECT_TRUE(inf->BezDojazdu->GetValue());

    // Rebuilt: the Austrian item had nothing but its country and does not come back; the others do.
    const QString back = run.Rebuilt();
    EXPECT_EQ(TopicOf(back, "StosunekPracy"), TopicOf(out, "StosunekPracy")) << back.toStdString();
    QJsonArray emer = TopicOf(out, "Emerytura");
    emer.removeLast();
    EXPECT_EQ(TopicOf(back, "Emerytura"), emer) << back.toStdString();
}

TEST_F(TIncomeEnv, PensionRulesOfTheReturnKindAndTheSettlement) {
    TRun run(rrPodatnika);
    auto* col = run.Topic<TEmeryturaCol>(TAsyTopicRow::Emerytura);
    ASSERT_NE(col, nullptr);
    TIntfPtr<IEmeryturaPolska> p = col->AddPolska(kdPod);
    ASSERT_TRUE(p);
    p->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromRaw(10000 * 10000LL)));
    struct TCase {
        TPITSkalaRodzajPowiazan Start, Expected;
    };
    for (TCase c : {TCase{rp_Default, rp_PIT37}, TCase{rp_PIT37, rp_PIT37}, TCase{rp_PIT36, rp_PIT37},
                    TCase{rp_PIT36S, rp_PIT36S}})
        EXPECT_EQ(col->RequiredSkalaType(kdPod, c.Start), c.Expected);
    // A foreign pension taxed in Poland asks for PIT-36, grossed up or not.
    p->GetUbruttowiona()->SetAsVariant(QVariant::fromValue(Currency::FromRaw(1 * 10000LL)));
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_PIT36S), rp_PIT36);
    p->GetUbruttowiona()->SetAsVariant(QVariant());
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_Default), rp_PIT37);
    EXPECT_TRUE(run.Skala()) << "the answer made the return";
    EXPECT_TRUE(run.Emer(kdPod)->PIT36PIT37_PrzychEmer->GetValue().Raw == 10000 * 10000LL);
    // A spouse's item asks for a joint settlement, except from spouses filing separately.
    TIntfPtr<IEmeryturaZagranica> z = col->AddZagranica(kdMal);
    ASSERT_TRUE(z);
    for (auto k : {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroUndefined})
        EXPECT_EQ(col->RequiredRodzajRozliczenia(k), rroMalzonkowRazem);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
    EXPECT_EQ(run.Kind(), rrMalzonkowRazem);
    // In a joint settlement the spouse's abroad item counts for the taxpayer's return.
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_Default), rp_PIT36);
}

TEST_F(TIncomeEnv, AbroadAnswersExcludeTheirMethodsAndNamePolandWrong) {
    TRun run(rrPodatnika);
    auto* col = run.Topic<TStosunekPracyCol>(TAsyTopicRow::StosunekPracy);
    TIntfPtr<IStosunekPracyZagranica> z = col->AddZagranica(kdPod);
    ASSERT_TRUE(z);
    // Starting answers of an abroad item only.
    EXPECT_TRUE(z->GetIloscSPJeden()->GetValue());
    EXPECT_TRUE(z->GetInfoDojazdBezDojazdu()->GetValue());
    EXPECT_TRUE(z->GetDodatekZaRozlakeNieByl()->GetValue());
    {
        // Without a set no pass reads the return's preset options back.
        TIntfPtr<IAsystent> bez(NewAsyNode<uAstSystem::TAsystent>());
        auto* c = dynamic_cast<TStosunekPracyCol*>(
            dynamic_cast<uAstSystem::TAsystent*>(bez.Get())->TopicNode(TAsyTopicRow::StosunekPracy));
        TIntfPtr<IStosunekPracy> p = c->AddPolska(kdPod);
        EXPECT_FALSE(p->GetIloscSPJeden()->GetValue());
        EXPECT_FALSE(p->GetInfoDojazdBezDojazdu()->GetValue());
    }
    z->GetProgresja()->SetValue(true);
    z->GetProporcja()->SetValue(true);
    EXPECT_FALSE(z->GetProgresja()->GetValue());
    z->GetProgresja()->SetValue(true);
    EXPECT_FALSE(z->GetProporcja()->GetValue());
    z->GetIloscSPWiele()->SetValue(true);
    EXPECT_FALSE(z->GetIloscSPJeden()->GetValue());
    z->GetIloscSPWiele()->SetValue(false);
    EXPECT_FALSE(z->GetIloscSPJeden()->GetValue());
    // "Polska" as the country, in any case and with spaces, is flagged; a longer name is not.
    struct TCase {
        const char* Kraj;
        bool Flagged;
    };
    for (TCase c : {TCase{" POLSKA ", true}, TCase{"polska", true}, TCase{"Polska Ludowa", false}}) {
        z->GetKraj()->SetAsVariant(QString::fromLatin1(c.Kraj));
        auto* kraj = dynamic_cast<TAsyField*>(z->GetKraj().Get());
        EXPECT_EQ(kraj->UserMessages()->ChildCount() == 1, c.Flagged) << c.Kraj;
    }
    // The missing method is reported only when all errors are checked.
    z->GetProgresja()->SetValue(false);
    auto* metoda = dynamic_cast<TAsyField*>(z->GetProporcja().Get());
    EXPECT_EQ(metoda->UserMessages()->ChildCount(), 0);
    run.Set->SetCheckAllErrors(true);
    z->GetKodKraju()->SetAsVariant(QStringLiteral("DE"));
    ASSERT_EQ(metoda->UserMessages()->ChildCount(), 1);
    EXPECT_EQ(metoda->UserMessages()->Item(0)->GetText(),
              u"Nie wybrano metody unikania podwójnego opodatkowania.");
}

const QString kObieOsoby = QStringLiteral(
    R"({"DaneIdentyfikacyjne":[{"Kogo":"Podatnik","NrIdent":{"Value":"85010112345"},"Nazwisko":{"Value":"Nowak"},)"
    R"("Imie":{"Value":"Jan"}},{"Kogo":"Malzonek","NrIdent":{"Value":"86020254321"},"Nazwisko":{"Value":"Nowak"},)"
    R"("Imie":{"Value":"Anna"}}],)"
    R"("StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":60000,"Koszty":3000},)"
    R"({"Polska":true,"Kogo":"Malzonek","Przychod":40000,"Koszty":3000}],)"
    R"("Emerytura":[{"Polska":true,"Kogo":"Malzonek","Przychod":12000,"Zaliczka":900}],)"
    R"("ZaliczkiSkala":[{"Kogo":"Podatnik","StosunekPracy":{"Zaliczka":5000}},)"
    R"({"Kogo":"Malzonek","StosunekPracy":{"Zaliczka":3000},"EmeryturaKraj":{"Zaliczka":900}}]})");

TEST_F(TIncomeEnv, SpouseAnswersMakeOneJointReturnAndComeBack) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(kObieOsoby);
    EXPECT_EQ(run.Kind(), rrMalzonkowRazem);
    EXPECT_EQ(run.Skala(kdMal), nullptr);
    EXPECT_EQ(Amount(run.SP(kdPod)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 60000);
    EXPECT_EQ(Amount(run.SP(kdMal)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 40000);
    EXPECT_EQ(Amount(run.SP(kdMal)->PIT36PIT37_ZalSP), 3000);
    EXPECT_EQ(Amount(run.Emer(kdMal)->PIT36PIT37_PrzychEmer), 12000);
    EXPECT_EQ(run.Osoba(kdMal)->DaneIdentyfikacyjne->PierwszeImie->GetValue(), u"Anna");
    EXPECT_EQ(run.Osoba(kdPod)->DaneIdentyfikacyjne->NrIdent->GetValue(), u"85010112345");
    EXPECT_EQ(JsonOf(out).value(u"RodzajRozliczenia").toString(), u"MalzonkowRazem");
    const QString back = run.Rebuilt();
    for (const char* t : {"StosunekPracy", "Emerytura", "ZaliczkiSkala", "DaneIdentyfikacyjne"})
        EXPECT_EQ(TopicOf(back, t), TopicOf(out, t)) << t << "\n" << back.left(600).toStdString();
}

TEST_F(TIncomeEnv, NoJointPropertyMakesSeparateReturns) {
    TRun run(rrPodatnika);
    QString in = kObieOsoby;
    in.replace(QStringLiteral(R"("Imie":{"Value":"Anna"})"),
               QStringLiteral(R"("Imie":{"Value":"Anna"},"BrakWspolnMajatkow":true)"));
    const QString out = run.Apply(in);
    EXPECT_EQ(run.Root->RequiredRodzajRozliczenia(), rroMalzonkowOsobno);
    EXPECT_EQ(run.Kind(), rrMalzonkowOsobno) << out.left(300).toStdString();
    ASSERT_NE(run.Skala(kdMal), nullptr);
    // Each person on the own return, in the own column.
    EXPECT_EQ(Amount(run.SP(kdPod)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 60000);
    EXPECT_EQ(Amount(run.SP(kdMal, kdMal)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 40000);
    EXPECT_EQ(Amount(run.SP(kdMal, kdMal)->PIT36PIT37_ZalSP), 3000);
    EXPECT_EQ(Amount(run.Emer(kdMal, kdMal)->PIT36PIT37_ZalEmer), 900);
    EXPECT_TRUE(run.SP(kdMal)->PIT36PIT37_PrzychSP->GetDeepEmpty());
    const QString back = run.Rebuilt();
    for (const char* t : {"StosunekPracy", "Emerytura", "ZaliczkiSkala"})
        EXPECT_EQ(TopicOf(back, t), TopicOf(out, t)) << t << "\n" << back.left(600).toStdString();
}

TEST_F(TIncomeEnv, ExemptRevenueGoesToThePersonsPositionAndComesBack) {
    auto exempt = [](TPITSkala* s, TKogoDane pos) {
        return Amount(s->DodatkoweInformacje->GetDodatkoweInformacje(pos)
                          ->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148Kraj);
    };
    const QString in = QStringLiteral(
        R"({"PrzychodyZwolnioneOdPodatku":[{"Kogo":"Podatnik","PIT36PIT37_PrzychZwolnOdPodatStosPrac":20000},)"
        R"({"Kogo":"Malzonek","PIT36PIT37_PrzychZwolnOdPodatStosPrac":15000},)"
        R"({"Kogo":"Malzonek","PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8":500,)"
        R"("FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8":700}]})");
    {
        // A spouse's amount makes the settlement joint: position 2 of the taxpayer's return.
        TRun run(rrPodatnika);
        const QString out = run.Apply(in);
        EXPECT_EQ(run.Kind(), rrMalzonkowRazem);
        EXPECT_EQ(exempt(run.Skala(), kdPod), 20000);
        EXPECT_EQ(exempt(run.Skala(), kdMal), 15000);
        const QJsonArray items = TopicOf(out, "PrzychodyZwolnioneOdPodatku");
        ASSERT_EQ(items.size(), 2); // both spouse elements filled one item
        EXPECT_EQ(items.at(1).toObject().value(u"FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8").toDouble(),
                  700);
        EXPECT_EQ(TopicOf(run.Rebuilt(), "PrzychodyZwolnioneOdPodatku"), items);
    }
    {
        // Spouses filing separately stay so; the spouse's amount goes to the own return.
        TRun run(rrMalzonkowOsobno);
        run.Apply(in);
        EXPECT_EQ(run.Kind(), rrMalzonkowOsobno);
        ASSERT_NE(run.Skala(kdMal), nullptr);
        EXPECT_EQ(exempt(run.Skala(kdMal), kdPod), 15000);
        EXPECT_EQ(exempt(run.Skala(kdPod), kdMal), -1);
    }
}

TEST_F(TIncomeEnv, AuthorsRightsKeepOneDomesticItemAndMayForceAPIT36) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(QStringLiteral(
        R"({"PrawaAutorskie":[{"Polska":true,"Kogo":"Podatnik","Przychod":10000,"Przychod50Proc":8000},)"
        R"({"Polska":true,"Kogo":"Podatnik","Przychod":12000,"Zaliczka":900,"KwotyTylkoNa36":true},)"
        R"({"Polska":false,"Kogo":"Podatnik","KodKraju":{"Value":"FR"},"Proporcja":true,"Przychod":3000,"Podatek":300}]})"));
    const QJsonArray items = TopicOf(out, "PrawaAutorskie");
    ASSERT_EQ(items.size(), 2) << out.toStdString(); // the second domestic element filled the first item
    EXPECT_EQ(items.at(0).toObject().value(u"Przychod").toDouble(), 12000);
    EXPECT_EQ(items.at(0).toObject().value(u"Przychod50Proc").toDouble(), 8000);
    // The yes forces a PIT-36 and reaches the person's data.
    ASSERT_TRUE(JestPIT36(run.Skala()));
    EXPECT_TRUE(run.Osoba(kdPod)->DaneIdentyfikacyjne->KwotyTylkoNa36->GetValue());
    TPIT36PIT37_Prawa* d = run.Skala()->DochodyPrawa->DochodyOsoby(kdPod);
    EXPECT_EQ(Amount(d->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa), 12000);
    EXPECT_EQ(Amount(d->PIT36PIT37_ZalPrawa), 900);
    // Only a country code: still written, with the proportional amounts and tax.
    const QList<TPITZG*> zg = run.ZG();
    ASSERT_EQ(zg.size(), 1);
    EXPECT_EQ(zg[0]->PITZG_KodKraju->GetValue(), u"FR");
    EXPECT_EQ(Amount(zg[0]->PIT36->Prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa), 3000);
    EXPECT_EQ(Amount(zg[0]->PIT36->Prawa->PITZG_BPodatekPrawa), 300);
    // The relief answers are not in the JSON.
    const QJsonObject abroad = items.at(1).toObject();
    for (const QString& k : abroad.keys())
        EXPECT_FALSE(k.startsWith(u"Ulga")) << k.toStdString();
    auto* col = run.Topic<TPrawaAutorskieCol>(TAsyTopicRow::PrawaAutorskie);
    EXPECT_EQ(col->AddPolska(kdPod).Get(),
              static_cast<IPrawaAutorskiePolska*>(dynamic_cast<TPrawaAutorskiePolska*>(col->Item(0))));
    // While the annex computes the relief, a typed amount empties the typed relief amounts.
    auto* z = dynamic_cast<TPrawaAutorskieZagranica*>(col->Item(1));
    z->FUlgaAbolObliczanie->SetValue(false);
    z->FUlga[0]->SetAsVariant(QVariant::fromValue(Currency::FromRaw(1000 * 10000LL)));
    z->FPrzychod->SetAsVariant(QVariant::fromValue(Currency::FromRaw(3500 * 10000LL)));
    EXPECT_FALSE(z->FUlga[0]->GetEmpty());
    z->FUlgaAbolObliczanie->SetValue(true);
    z->FPrzychod->SetAsVariant(QVariant::fromValue(Currency::FromRaw(3600 * 10000LL)));
    // The typed amount is gone; what shows is the annex's own figure.
    EXPECT_TRUE(z->FUlga[0]->GetEmpty() || z->FUlga[0]->Amount()->Raw != 1000 * 10000LL);
    // Rebuilt from the forms: the same domestic answers, the yes read from the person's data.
    const QJsonArray back = TopicOf(run.Rebuilt(), "PrawaAutorskie");
    ASSERT_GE(back.size(), 1);
    EXPECT_EQ(back.at(0).toObject().value(u"KwotyTylkoNa36").toBool(), true);
    EXPECT_EQ(back.at(0).toObject().value(u"Przychod").toDouble(), 12000);
}

TEST_F(TIncomeEnv, OtherSourcesShareThePIT36OnlyAnswerWithAuthorsRights) {
    TRun run(rrPodatnika);
    const QString out = run.Apply(QStringLiteral(
        R"({"PrawaAutorskie":[{"Polska":true,"Kogo":"Podatnik","Przychod":1000,"KwotyTylkoNa36":true}],)"
        R"("InneZrodla":[{"Polska":true,"Kogo":"Podatnik","Przychod":5000,"Koszty":500,"Zaliczka":100,)"
        R"("NaleznosciAbsolwent":800,"KwotyTylkoNa36":false},)"
        R"({"Polska":false,"Kogo":"Podatnik","Przychod":700,"Proporcja":true},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Czechy"},"Progresja":true,"Przychod":900,"Zaliczka":5}]})"));
    // The later topic's no does not overwrite the earlier's yes; each item keeps its own answer.
    EXPECT_TRUE(run.Osoba(kdPod)->DaneIdentyfikacyjne->KwotyTylkoNa36->GetValue());
    const QJsonArray inne = TopicOf(out, "InneZrodla");
    ASSERT_EQ(inne.size(), 3);
    EXPECT_EQ(inne.at(0).toObject().value(u"KwotyTylkoNa36").toBool(), false);
    EXPECT_EQ(TopicOf(out, "PrawaAutorskie").at(0).toObject().value(u"KwotyTylkoNa36").toBool(), true);
    EXPECT_TRUE(JestPIT36(run.Skala()));
    TPIT36PIT37_InneZrodla* d = run.Skala()->DochodyInneZrodla->DochodyOsoby(kdPod);
    EXPECT_EQ(Amount(d->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla), 5000);
    EXPECT_EQ(Amount(d->PIT36PIT37_ZalInneZrodla), 100);
    // The item without a country made no annex; the Czech one has no advance in its JSON.
    const QList<TPITZG*> zg = run.ZG();
    ASSERT_EQ(zg.size(), 1);
    EXPECT_EQ(Amount(zg[0]->PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer->PITZG_pp6AInneZrodla), 900);
    EXPECT_FALSE(inne.at(2).toObject().contains(u"Zaliczka"));
    EXPECT_TRUE(inne.at(0).toObject().contains(u"Zaliczka"));
    // Neither says yes any more: the box is emptied.
    auto* pa = run.Topic<TPrawaAutorskieCol>(TAsyTopicRow::PrawaAutorskie);
    pa->AddPolska(kdPod)->GetKwotyTylkoNa36()->SetValue(false);
    EXPECT_FALSE(run.Osoba(kdPod)->DaneIdentyfikacyjne->KwotyTylkoNa36->GetValue());
    // A deleted domestic item takes its loss and income with it.
    auto* col = run.Topic<TInneZrodlaCol>(TAsyTopicRow::InneZrodla);
    col->DeleteAt(0);
    // The answer's pass renewed the forms the assistant made: the boxes are looked up again.
    d = run.Skala()->DochodyInneZrodla->DochodyOsoby(kdPod);
    EXPECT_TRUE(d->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->GetEmpty());
    EXPECT_TRUE(d->PIT36PIT37_StrataInneZrodla->GetEmpty());
    // Rebuilt (last: the rebuilding root renews the forms): the box's yes goes to the domestic item.
    const QString back = run.Rebuilt();
    EXPECT_EQ(TopicOf(back, "PrawaAutorskie").size(), 1);
}

TEST_F(TIncomeEnv, OtherSourcesComeBackWithTheSharedAnswer) {
    TRun run(rrPodatnika);
    run.Apply(QStringLiteral(
        R"({"InneZrodla":[{"Polska":true,"Kogo":"Podatnik","Przychod":5000,"NaleznosciAbsolwent":800,"KwotyTylkoNa36":true}]})"));
    const QString back = run.Rebuilt();
    EXPECT_EQ(TopicOf(back, "InneZrodla").at(0).toObject().value(u"KwotyTylkoNa36").toBool(), true);
    EXPECT_EQ(TopicOf(back, "InneZrodla").at(0).toObject().value(u"NaleznosciAbsolwent").toDouble(), 800);
}

const QString kDzialOsob = QStringLiteral(
    R"({"DzialalnoscOsobista":[{"Polska":true,"Kogo":"Podatnik","Przychod":9000,"KosztyArt13Pkt2i4i6i8":1800,)"
    R"("KosztyArt13Pkt5":99,"KosztyArt13Pkt7":250,"KosztyArt13Pkt7IloscStosunkowWiele":true,)"
    R"("PrzychDzialOsobUmZlecArt13Pkt8":4000,"KosztyDzialOsobUmZlecArt13Pkt8":800,"Zaliczka":321},)"
    R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Litwa"},"Proporcja":true,"Przychod":2000,"Podatek":150}]})");

TEST_F(TIncomeEnv, PersonalActivityWritesItsGroupsAndTakesThemWhenDeleted) {
    TRun run(rrPodatnika);
    run.Apply(kDzialOsob);
    TPIT36PIT37_DzialOsob* d = run.Skala()->DochodyDzialOsob->DochodyOsoby(kdPod);
    EXPECT_EQ(Amount(d->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob), 9000);
    EXPECT_EQ(Amount(d->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
                         ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj),
              1800);
    auto* pkt7 = d->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7;
    EXPECT_TRUE(pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm->ZKilkuStosunkowPrawnych->GetValue());
    EXPECT_EQ(
        Amount(d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->PIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8),
        4000);
    // The advance is not this topic's to write.
    EXPECT_TRUE(d->PIT36PIT37_ZalDzialOsob->GetEmpty());
    const QList<TPITZG*> zg = run.ZG();
    ASSERT_EQ(zg.size(), 1);
    EXPECT_EQ(Amount(zg[0]->PIT36->DzialOsob->PITZG_BDochodDzialOsob->PrzychDzialOsob), 2000);
    EXPECT_EQ(Amount(zg[0]->PIT36->DzialOsob->PITZG_BPodatekDzialOsob), 150);
    // Deleted: the mandate contracts go with it instead of staying taxed.
    auto* col = run.Topic<TDzialalnoscOsobistaCol>(TAsyTopicRow::DzialalnoscOsobista);
    col->DeleteAt(0);
    ASSERT_NE(run.Skala(), nullptr);
    d = run.Skala()->DochodyDzialOsob->DochodyOsoby(kdPod);
    pkt7 = d->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7;
    EXPECT_TRUE(d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->GetDeepEmpty());
    EXPECT_FALSE(pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm->ZKilkuStosunkowPrawnych->GetValue());
}

TEST_F(TIncomeEnv, PersonalActivityComesBackWithoutTheAssistantOnlyAmount) {
    TRun run(rrPodatnika);
    run.Apply(kDzialOsob);
    // The pkt 5 amount lives only in the assistant and is lost on the rebuild.
    const QJsonArray back = TopicOf(run.Rebuilt(), "DzialalnoscOsobista");
    ASSERT_EQ(back.size(), 2);
    EXPECT_FALSE(back.at(0).toObject().contains(u"KosztyArt13Pkt5"));
    EXPECT_EQ(back.at(0).toObject().value(u"KosztyArt13Pkt7IloscStosunkowWiele").toBool(), true);
}

TEST_F(TIncomeEnv, NewPersonalActivityItemsAnswerOneRelationship) {
    // A new item of either kind answers one relationship for pkt 5, 7 and 9 (no set: nothing read back).
    TIntfPtr<IAsystent> bez(NewAsyNode<uAstSystem::TAsystent>());
    auto* c = dynamic_cast<TDzialalnoscOsobistaCol*>(
        dynamic_cast<uAstSystem::TAsystent*>(bez.Get())->TopicNode(TAsyTopicRow::DzialalnoscOsobista));
    for (TIntfPtr<IDzialalnoscOsobista> i : {TIntfPtr<IDzialalnoscOsobista>(c->AddPolska(kdPod)),
                                             TIntfPtr<IDzialalnoscOsobista>(c->AddZagranica(kdPod))}) {
        EXPECT_TRUE(i->GetKosztyArt5IloscStosunkowJeden()->GetValue());
        EXPECT_TRUE(i->GetKosztyArt9IloscStosunkowJeden()->GetValue());
        i->GetKosztyArt9IloscStosunkowWiele()->SetValue(true);
        EXPECT_FALSE(i->GetKosztyArt9IloscStosunkowJeden()->GetValue());
    }
}

TEST_F(TIncomeEnv, PaidDisposalLivesOutsideTheJSONAndComesBackThroughTheRoot) {
    TRun run(rrMalzonkowOsobno);
    TIntfPtr<IOdplatneZbycieRzeczyArt10Col> col = run.Root->GetOdplatneZbycieRzeczyArt10();
    ASSERT_TRUE(col);
    TIntfPtr<IOdplatneZbycieRzeczyArt10> p = col->AddPolska(kdMal);
    p->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromRaw(6000 * 10000LL)));
    TIntfPtr<IOdplatneZbycieRzeczyArt10Zagranica> z = col->AddZagranica(kdPod);
    z->GetKraj()->SetAsVariant(QStringLiteral("Słowacja"));
    z->GetProgresja()->SetValue(true);
    z->GetPodatek()->SetAsVariant(QVariant::fromValue(Currency::FromRaw(40 * 10000LL)));
    z->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromRaw(700 * 10000LL)));
    // Revenue alone asks for a PIT-36; the spouse's on the own return.
    ASSERT_NE(run.Skala(kdMal), nullptr);
    EXPECT_TRUE(JestPIT36(run.Skala(kdMal)));
    auto* d = run.Skala(kdMal)->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(kdMal);
    EXPECT_EQ(Amount(d->PIT36_PrzychOdplatZbycInnychRzeczy->Kraj), 6000);
    const QList<TPITZG*> zg = run.ZG();
    ASSERT_EQ(zg.size(), 1);
    EXPECT_EQ(Amount(zg[0]->PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer->PITZG_pp4AInneZrodla), 700);
    EXPECT_TRUE(
        zg[0]->PIT36->InneZrodla->PITZG_PodatekInneZrodlaIEmer->PITZG_pp2PodatekOdplatneZbycie->GetEmpty());
    EXPECT_FALSE(run.Root->GetAsJSON().contains(u"Slowacja"));
    // (The contributions item shows the spouse's income beside the contributions.)
    QJsonObject answers = JsonOf(run.Root->GetAsJSON());
    answers.remove(QStringLiteral("SkladkiZus"));
    EXPECT_FALSE(QJsonDocument(answers).toJson().contains("6000"));
    // A deceased spouse: the spouse's item is flagged, whatever the all-errors mode.
    run.Osoba(kdMal)->DaneIdentyfikacyjne->MalzonekZmarl->SetValue(true);
    p->GetKoszty()->SetAsVariant(QVariant::fromValue(Currency::FromRaw(100 * 10000LL)));
    auto* item = dynamic_cast<TAsyNode*>(p.Get());
    ASSERT_EQ(item->UserMessages()->ChildCount(), 1);
    EXPECT_TRUE(item->UserMessages()->Item(0)->GetText().startsWith(
        u"Określono, że małżonek zmarł w trakcie 2022 r. lub po upływie 2022 r."));
    EXPECT_EQ(dynamic_cast<TAsyNode*>(z.Get())->UserMessages()->ChildCount(), 0);
    // Rebuilt through the root's collection: both items.
    TRun again(run.Root->GetZestaw());
    TIntfPtr<IOdplatneZbycieRzeczyArt10Col> back = again.Root->GetOdplatneZbycieRzeczyArt10();
    ASSERT_EQ(back->GetItemCount(), 2);
    auto* b0 = dynamic_cast<TOdplatneZbycieRzeczyArt10*>(back->GetItem(0).Get());
    auto* b1 = dynamic_cast<TOdplatneZbycieRzeczyArt10*>(back->GetItem(1).Get());
    EXPECT_FALSE(b0->Polska());
    EXPECT_EQ(b0->FPrzychod->Amount()->Raw, 700 * 10000LL);
    EXPECT_EQ(b1->Kogo(), kdMal);
    EXPECT_EQ(b1->FKoszty->Amount()->Raw, 100 * 10000LL);
}

TEST_F(TIncomeEnv, TheExportedFunctionCarriesTheTopics) {
    // The whole path of a caller: JSON in, computed return, JSON out.
    const QString out = Calculate(QStringLiteral(
        R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":80000,"Koszty":3000,"Zaliczka":7000}],)"
        R"("ZaliczkiSkala":[{"Kogo":"Podatnik"}]})"));
    const QJsonObject zal = TopicOf(out, "ZaliczkiSkala").at(0).toObject();
    EXPECT_EQ(zal.value(u"StosunekPracy").toObject().value(u"Dochod").toObject().value(u"Value").toDouble(),
              77000);
    EXPECT_EQ(zal.value(u"StosunekPracy").toObject().value(u"Zaliczka").toDouble(), 7000);
    EXPECT_EQ(JsonOf(out).value(u"RodzajRozliczenia").toString(), u"Indywidualny");
}

} // namespace test_income_topics

} // namespace test_income_topics
