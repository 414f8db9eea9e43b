#include "income_fixture.h"
#include "test_kit.h"

namespace test_identification_advances {

using namespace income_fixture;

namespace test_identification_advances {
int Messages(IAsyField* f) {
    return dynamic_cast<TAsyField*>(f)->UserMessages()->ChildCount();
}

TEST_F(TIncomeEnv, IdentificationSwitchesAndChecks) {
    TRun run(rrMalzonkowRazem);
    auto* col = run.Topic<TAsyDaneIdentyfikacyjneCol>(TAsyTopicRow::DaneIdentyfikacyjne);
    ASSERT_NE(col, nullptr);
    TIntfPtr<IDaneIdentyfikacyjne> pod = col->Add(kdPod);
    TIntfPtr<IDaneIdentyfikacyjne> mal = col->Add(kdMal);
    EXPECT_EQ(col->Add(kdPod).Get(), pod.Get()); // one item per person
    // The separation ruling is one answer of the couple.
    pod->GetPITD_OrzeczenieSeparacji()->SetValue(true);
    EXPECT_TRUE(mal->GetPITD_OrzeczenieSeparacji()->GetValue());
    mal->GetPITD_OrzeczenieSeparacji()->SetValue(false);
    EXPECT_FALSE(pod->GetPITD_OrzeczenieSeparacji()->GetValue());
    // The office of the joint return: one person's tick unticks the other's; unticking leaves it.
    pod->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->SetValue(true);
    mal->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->SetValue(true);
    EXPECT_FALSE(pod->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->GetValue());
    mal->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->SetValue(false);
    EXPECT_FALSE(pod->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->GetValue());
    // Jointly: the switch messages are not given.
    mal->GetAdresZamieszMalzonkTakiSamJakPodatn()->SetValue(true);
    EXPECT_EQ(Messages(mal->GetAdresZamieszMalzonkTakiSamJakPodatn().Get()), 0);
    // Equal identifiers are flagged once, on the spouse; an empty one is not compared.
    pod->GetNrIdent()->SetAsVariant(QStringLiteral("85010112345"));
    EXPECT_EQ(Messages(mal->GetNrIdent().Get()), 0);
    mal->GetNrIdent()->SetAsVariant(QStringLiteral("85010112345"));
    EXPECT_EQ(Messages(mal->GetNrIdent().Get()), 1);
    EXPECT_EQ(Messages(pod->GetNrIdent().Get()), 0);
    EXPECT_EQ(run.Osoba(kdMal)->DaneIdentyfikacyjne->NrIdent->GetValue(), u"85010112345");
    // A deceased spouse with a street and a postal code: one message, on the street.
    mal->GetUlica()->SetAsVariant(QStringLiteral("Polna"));
    mal->GetKodPocztowy()->SetAsVariant(QStringLiteral("00-950"));
    mal->GetMalzonekZmarl()->SetValue(true);
    EXPECT_EQ(Messages(mal->GetUlica().Get()), 1);
    EXPECT_EQ(dynamic_cast<TAsyField*>(mal->GetUlica().Get())->UserMessages()->Item(0)->GetWeight(),
              uAsyWeight::err_High);
    EXPECT_EQ(Messages(mal->GetKodPocztowy().Get()), 0);
    EXPECT_TRUE(run.Osoba(kdMal)->DaneIdentyfikacyjne->MalzonekZmarl->GetValue());
    // Without joint property the couple files separately; other kinds pass.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowRazem);
    pod->GetBrakWspolnMajatkow()->SetValue(true);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
    EXPECT_EQ(run.Kind(), rrMalzonkowOsobno);
    // Separately the office switch is flagged.
    pod->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow()->SetValue(true);
    EXPECT_EQ(Messages(pod->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow().Get()), 1);
}

TEST_F(TIncomeEnv, IdentificationTextKeepsTheAssistantsValueAndNoSpouseWithoutOne) {
    TRun run(rrMalzonkowRazem);
    // The spouse's data exist only on the return: the rebuild makes no item for a taxpayer without spouse.
    run.Osoba(kdPod)->DaneIdentyfikacyjne->PodatnikBezMalzonek->SetValue(true);
    run.Osoba(kdMal)->DaneIdentyfikacyjne->Nazwisko->SetValue(QStringLiteral("Kowalska"));
    run.Osoba(kdPod)->DaneIdentyfikacyjne->Nazwisko->SetValue(QStringLiteral("Kowalski"));
    TRun again(run.Set);
    auto* col = again.Topic<TAsyDaneIdentyfikacyjneCol>(TAsyTopicRow::DaneIdentyfikacyjne);
    ASSERT_NE(col->ItemOf(kdPod), nullptr);
    EXPECT_EQ(col->ItemOf(kdMal), nullptr);
    TAsyDaneIdentyfikacyjne* pod = col->ItemOf(kdPod);
    EXPECT_EQ(pod->FText[1]->GetAsVariant().toString(), u"Kowalski");
    // Read once; a later change of the box does not come back until the field is locked again.
    run.Osoba(kdPod)->DaneIdentyfikacyjne->Nazwisko->SetValue(QStringLiteral("Zmieniony"));
    again.Root->Update();
    EXPECT_EQ(pod->FText[1]->GetAsVariant().toString(), u"Kowalski");
}

TEST_F(TIncomeEnv, ScaleAdvancesWinTheSharedBoxAndAskForTheirReturnKind) {
    TRun run(rrPodatnika);
    run.Apply(QStringLiteral(
        R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":50000,"Zaliczka":4000}],)"
        R"("ZaliczkiSkala":[{"Kogo":"Podatnik"}]})"));
    auto* col = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    ASSERT_TRUE(col->Exist(kdPod));
    auto* z = static_cast<TZaliczkiSkala*>(col->GetItemByKogo(kdPod));
    // The item mirrors the employment boxes read-only; an empty advance leaves the employment's value.
    EXPECT_EQ(z->FStosunekPracy->FPrzychod->Amount()->Raw, Zl(50000).Raw);
    EXPECT_TRUE(z->FStosunekPracy->FPrzychod->GetReadOnly());
    EXPECT_EQ(Amount(run.SP(kdPod)->PIT36PIT37_ZalSP), 4000);
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_Default), rp_PIT37);
    // Its own advance replaces it and the domestic employment item follows.
    z->FStosunekPracy->FZaliczka->SetAsVariant(QVariant::fromValue(Zl(4500)));
    EXPECT_EQ(Amount(run.SP(kdPod)->PIT36PIT37_ZalSP), 4500);
    auto* sp = run.Topic<TStosunekPracyCol>(TAsyTopicRow::StosunekPracy);
    EXPECT_EQ(static_cast<TStosunekPracy*>(sp->Item(0))->FZaliczka->Amount()->Raw, Zl(4500).Raw);
    EXPECT_FALSE(JestPIT36(run.Skala()));
    // A business advance needs a PIT-36: the return is converted before it is written.
    z->FDzialGosp->FZaliczkaNalezna->SetAsVariant(QVariant::fromValue(Zl(700)));
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_Default), rp_PIT36);
    ASSERT_TRUE(JestPIT36(run.Skala()));
    EXPECT_EQ(Amount(run.Skala()->DochodyDG->DochodyOsoby(kdPod)->PIT36_ZalDG), 700);
    EXPECT_FALSE(z->FDzialGosp->FPrzychod->GetEnabled());
    // One month of paid art. 30g tax asks for PIT-36 too.
    z->FDzialGosp->FZaliczkaNalezna->SetAsVariant(QVariant());
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_Default), rp_PIT37);
    z->Miesiac(TZaliczkiSkala::ZaplaconPodatekArt30gM, 3)->SetAsVariant(QVariant::fromValue(Zl(10)));
    EXPECT_EQ(col->RequiredSkalaType(kdPod, rp_Default), rp_PIT36);
    // The no answer on the paid sum clears the yes answer and both amounts.
    z->FZaliczkiWplacone->SetAsVariant(QVariant::fromValue(Zl(100)));
    z->FDodatkTak->SetValue(true);
    z->FDodatkNie->SetValue(true);
    EXPECT_FALSE(z->FDodatkTak->GetValue());
    EXPECT_TRUE(z->FZaliczkiWplacone->GetEmpty());
}

TEST_F(TIncomeEnv, RemovedSourcesTakeTheirAdvanceOnlyWhenNoItemIsLeft) {
    TRun run(rrPodatnika);
    run.Apply(QStringLiteral(
        R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":50000,"IloscSPWiele":true,"InfoDojazdZDojazdem":true},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"Progresja":true,"Przychod":1000}],)"
        R"("Emerytura":[{"Polska":true,"Kogo":"Podatnik","Przychod":2000},{"Polska":true,"Kogo":"Malzonek","Przychod":3000}],)"
        R"("ZaliczkiSkala":[{"Kogo":"Podatnik","StosunekPracy":{"Zaliczka":4000},"EmeryturaKraj":{"Zaliczka":200}},)"
        R"({"Kogo":"Malzonek","EmeryturaKraj":{"Zaliczka":300}}]})"));
    auto* zal = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    auto* pod = static_cast<TZaliczkiSkala*>(zal->GetItemByKogo(kdPod));
    auto* mal = static_cast<TZaliczkiSkala*>(zal->GetItemByKogo(kdMal));
    auto* sp = run.Topic<TStosunekPracyCol>(TAsyTopicRow::StosunekPracy);
    EXPECT_FALSE(mal->FEmeryturaKraj->FZaliczka->GetEmpty());
    EXPECT_EQ(run.Kind(), rrMalzonkowRazem);
    // The abroad employment item goes: the domestic one still stands for the advance.
    sp->DeleteAt(1);
    EXPECT_FALSE(pod->FStosunekPracy->FZaliczka->GetEmpty());
    // The domestic one goes: its advance, its choices, income and loss go with it.
    sp->DeleteAt(0);
    EXPECT_TRUE(pod->FStosunekPracy->FZaliczka->GetEmpty());
    TDochodyStosunekPracy* d = run.SP(kdPod);
    EXPECT_FALSE(d->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf
                     ->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->GetValue());
    EXPECT_FALSE(d->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf
                     ->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem->GetValue());
    EXPECT_TRUE(d->PIT36PIT37_DochodSP->GetEmpty());
    // The taxpayer's domestic pension goes: the taxpayer's pension advance, not the spouse's.
    auto* em = run.Topic<TEmeryturaCol>(TAsyTopicRow::Emerytura);
    em->DeleteAt(0);
    EXPECT_TRUE(pod->FEmeryturaKraj->FZaliczka->GetEmpty());
    EXPECT_FALSE(mal->FEmeryturaKraj->FZaliczka->GetEmpty());
}

TEST_F(TIncomeEnv, AScaleItemStaysWhileItsSourcesDo) {
    TRun run(rrPodatnika);
    auto* dialogs = new TOkDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    run.Apply(QStringLiteral(R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":50000}],)"
                             R"("ZaliczkiSkala":[{"Kogo":"Podatnik"}]})"));
    auto* zal = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    TIntfPtr<IAsyNode> item = zal->GetItem(0);
    item->Delete();
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0],
              u"Nie można usunąć modułu \"Zaliczki - skala podatnika\" - podanie tych danych jest "
              u"wymagane jak istnieją inne moduły dot. opodatkowania wg skali podatkowej.");
    EXPECT_TRUE(zal->Exist(kdPod));
    run.Topic<TStosunekPracyCol>(TAsyTopicRow::StosunekPracy)->DeleteAt(0);
    item.Reset();
    zal->GetItem(0)->Delete();
    EXPECT_FALSE(zal->Exist(kdPod));
    EXPECT_EQ(dialogs->Shown.size(), 1);
}

TEST_F(TIncomeEnv, JointPaidSumIsOneAnswerOfTheCouple) {
    TRun run(rrMalzonkowRazem);
    auto* zal = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    auto* pod = dynamic_cast<TZaliczkiSkala*>(zal->Add(kdPod).Get());
    auto* mal = dynamic_cast<TZaliczkiSkala*>(zal->Add(kdMal).Get());
    mal->FZaliczkiWplacone->SetAsVariant(QVariant::fromValue(Zl(900)));
    EXPECT_EQ(pod->FZaliczkiWplacone->Amount()->Raw, Zl(900).Raw);
    mal->FZaliczkiWplaconePodatnik->SetAsVariant(QVariant::fromValue(Zl(400)));
    EXPECT_TRUE(pod->FZaliczkiWplaconePodatnik->GetEmpty());
    // A spouse's item of a one-taxpayer settlement asks for a joint one.
    TRun one(rrPodatnika);
    auto* c = one.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    c->Add(kdMal);
    EXPECT_EQ(c->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
    EXPECT_EQ(c->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
}

TEST_F(TIncomeEnv, InformationFormsAndIncomeGenerateScaleItems) {
    TRun run(rrPodatnika);
    auto* zal = run.Topic<TZaliczkiSkalaCol>(TAsyTopicRow::ZaliczkiSkala);
    run.Topic<TEmeryturaCol>(TAsyTopicRow::Emerytura)
        ->AddPolska(kdPod)
        ->GetPrzychod()
        ->SetAsVariant(QVariant::fromValue(Zl(1)));
    EXPECT_FALSE(zal->Exist(kdPod));
    run.Root->WygenerujZaliczki();
    EXPECT_TRUE(zal->Exist(kdPod));
    EXPECT_FALSE(zal->Exist(kdMal));
    EXPECT_TRUE(run.Root->GetZaliczkiSkala());
    EXPECT_TRUE(run.Root->GetEmerytura());
}

} // namespace test_identification_advances

} // namespace test_identification_advances
