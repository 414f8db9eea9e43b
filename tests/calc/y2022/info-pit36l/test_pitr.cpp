/*
 * Follows payments by month from a PIT-R annex up to the PIT-11 that holds it. The first tests
 * check one month: the free parts are taken off the paid amount, with findings on excess, limits
 * and missing amounts. The others check what the PIT-11 takes from its list of annexes, namely
 * personal-activity revenue, the attached mark and the payer's description. Several of them depend
 * on the order of edits and recalculations, because a value typed just before a calculation is
 * treated differently from an older one. The last test uses a PIT-R added directly to the form
 * set.
 */
#include "info_fixture_pit11.h"

namespace tpit11 {

using namespace Ex2022::uPIT11;
using Ex2022::uPITR::TInforKwWyplMiesiacami;

TEST_F(PIT11Test, MonthAfterTheFreePartsAndItsFindings) {
    TZestawFormularzy* z = Zestaw();
    // Amounts are in grosze and -1 leaves a box empty. NaLitB and NaPkt17 count the excess
    // findings expected on the two free-amount boxes.
    struct Row {
        int64_t Wyplata, LitB, Pkt17, Wynik;
        int NaLitB, NaPkt17;
    } rows[] = {{100000, -1, -1, 100000, 0, 0},
                {50000, 30000, 30000, 0, 1, 0},
                {50000, -1, 60000, 0, 0, 1},
                {50000, 20000, 30000, 0, 0, 0},
                {-1, -1, -1, -1, 0, 0}};
    for (const Row& row : rows) {
        TPIT11* f = PIT11(z);
        // A new annex for each row, so its yearly total below equals the single filled month.
        TPITR* r = f->RycoR->AddPITR();
        TInforKwWyplMiesiacami* m = r->Miesiac[2];
        kit::WpiszGr(m->KwWyplaconaKraj, row.Wyplata);
        kit::WpiszGr(m->KwWolnaArt21Ust1Pkt16LitBKraj, row.LitB);
        kit::WpiszGr(m->KwWolnaArt21Ust1Pkt17Kraj, row.Pkt17);
        Przelicz(z);
        EXPECT_EQ(Grosze(m->KwPoOdliczKwWolnychKraj), row.Wynik) << row.Wyplata << " " << row.LitB;
        EXPECT_EQ(Grosze(r->RazemKwPoOdliczKwWolnychKraj), row.Wynik);
        const QString nadwyzka = QStringLiteral("nie może przekroczyć kwoty wypłaconej");
        EXPECT_EQ(Tekst(m->KwWolnaArt21Ust1Pkt16LitBKraj).count(nadwyzka), row.NaLitB);
        EXPECT_EQ(Tekst(m->KwWolnaArt21Ust1Pkt17Kraj).count(nadwyzka), row.NaPkt17);
    }
}

TEST_F(PIT11Test, Pkt17AboveTheMonthlyLimitAndMissingPaidAmount) {
    TZestawFormularzy* z = Zestaw();
    // The limit is read from the settings and exceeded by one grosz, so the test holds for
    // whatever amount is configured.
    const Currency limit = z->GlobalSettings()->LimitPodatkowy(34, 2022);
    TPITR* r = PIT11(z)->RycoR->AddPITR();
    TInforKwWyplMiesiacami* m = r->Miesiac[0];
    m->KwWolnaArt21Ust1Pkt17Kraj->SetValue(limit + ::Gr(1));
    Przelicz(z);
    EXPECT_TRUE(Ma(m->KwWolnaArt21Ust1Pkt17Kraj,
                   QStringLiteral("przekracza miesięczny limit zwolnienia w wysokości ")));
    // The paid amount is missing already, but that is reported only after checking is switched on
    // below.
    EXPECT_TRUE(Teksty(m->KwWyplaconaKraj).isEmpty());
    Sprawdzaj(z, true);
    // No box has been edited since the last calculation, so the branch is invalidated by hand to
    // have its checks run again.
    r->InvalidateBranch();
    Przelicz(z);
    EXPECT_EQ(Tekst(m->KwWyplaconaKraj), QStringLiteral("Nie podano kwoty wypłaconej."));
    // The amounts stay as they are; the extended scope alone must silence both findings.
    r->Zakres->Rozszerzony->SetValue(true);
    Przelicz(z);
    EXPECT_TRUE(Teksty(m->KwWyplaconaKraj).isEmpty()) << "no month check in the foreign scope";
    EXPECT_TRUE(Teksty(m->KwWolnaArt21Ust1Pkt17Kraj).isEmpty());
}

TEST_F(PIT11Test, PersonalActivityTakesTheFirstPitRTotal) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* f = PIT11(z);
    TDzialOs* d = f->DzialOs;
    Przelicz(z);
    d->PrzychodDzialOsZPITRKraj->SetValue(Zl(300));
    // An edit elsewhere makes the 300 no longer the latest input, so the calculation may clear it.
    f->PIT11_NrInformacji->SetValue(1);
    Przelicz(z);
    EXPECT_TRUE(d->PrzychodDzialOsZPITRKraj->GetEmpty()) << "no PIT-R: the typed value goes";
    d->PrzychodDzialOsZPITRKraj->SetValue(Zl(300));
    // With the lock the same 300 survives the calculation, and a finding reports the missing annex
    // instead.
    d->PrzychodDzialOsZPITRKraj->SetCalcLockByUser(true);
    Przelicz(z);
    EXPECT_TRUE(Ma(d->PrzychodDzialOsZPITRKraj, QStringLiteral("Nie załączono załącznika PIT-R.")));
    // Releases the box; otherwise the total of the annex added next could not be written into it.
    d->PrzychodDzialOsZPITRKraj->SetCalcLockByUser(false);

    TPITR* r = f->RycoR->AddPITR();
    r->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(1000));
    r->Miesiac[5]->KwWyplaconaKraj->SetValue(Zl(500));
    r->Miesiac[5]->KwWolnaArt21Ust1Pkt17Kraj->SetValue(Zl(100));
    d->PrzychodDzialOsKraj->SetValue(Zl(50));
    d->RodzajDzialWykOs->Art13Pkt2->SetValue(true);
    Przelicz(z);
    // 1000 + (500 - 100) = 1400 comes from the annex, and the 50 typed separately brings the
    // revenue to 1450.
    EXPECT_EQ(d->PrzychodDzialOsZPITRKraj->GetValue(), Zl(1400));
    EXPECT_EQ(d->Przychod->GetValue(), Zl(1450));
    EXPECT_TRUE(d->PIT11_DzialOsobPITRIstnieje->GetValue());
    EXPECT_TRUE(Ma(d->RodzajDzialWykOs->Art13Pkt2, QStringLiteral("\"pełn. obow. społecz.\"")));
    EXPECT_TRUE(f->InformODolaczeniuPITR->Tak->GetValue());
}

TEST_F(PIT11Test, AttachedPitRMarkAgainstTheList) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* f = PIT11(z);
    Przelicz(z);
    EXPECT_TRUE(f->InformODolaczeniuPITR->Nie->GetValue());
    f->RycoR->AddPITR();
    // The user's "no" typed just now stays for this calculation and is reported.
    f->InformODolaczeniuPITR->SetValue(1);
    Przelicz(z);
    EXPECT_TRUE(f->InformODolaczeniuPITR->Nie->GetValue());
    EXPECT_TRUE(Ma(f->InformODolaczeniuPITR->Nie, QStringLiteral("a faktycznie dołączono załącznik PIT-R.")));
    // Once the user has moved on, the mark follows the list again.
    f->PIT11_NrInformacji->SetValue(1);
    // The mark has to be recalculated, and the edit in the line above has already made another box
    // the latest input.
    f->InformODolaczeniuPITR->InvalidateBranch();
    Przelicz(z);
    EXPECT_TRUE(f->InformODolaczeniuPITR->Tak->GetValue());
}

TEST_F(PIT11Test, PayerDescriptionFollowsBetweenThePit11AndItsFirstPitR) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* f = PIT11(z);
    TPITR* pierwszy = f->RycoR->AddPITR();
    TPITR* drugi = f->RycoR->AddPITR();
    // The second annex gets a description of its own, to show that only the first one is tied to
    // the PIT-11.
    drugi->NazwaOpisPlatnika->SetValue(QStringLiteral("Inny"));
    Przelicz(z);
    pierwszy->NazwaOpisPlatnika->SetValue(QStringLiteral("Firma A"));
    Przelicz(z);
    EXPECT_EQ(f->NazwaOpisPlatnika->GetValue(), QStringLiteral("Firma A"));
    // The link works both ways and the latest edit wins: the annex set the PIT-11 before, now the
    // PIT-11 sets the annex.
    f->NazwaOpisPlatnika->SetValue(QStringLiteral("Firma B"));
    Przelicz(z);
    EXPECT_EQ(pierwszy->NazwaOpisPlatnika->GetValue(), QStringLiteral("Firma B"));
    EXPECT_EQ(drugi->NazwaOpisPlatnika->GetValue(), QStringLiteral("Inny"));
}

} // namespace tpit11

namespace tpit11 {

TEST_F(PIT11Test, TypedValueOverThePitRRevenueIsReported) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* f = PIT11(z);
    TPITR* r = f->RycoR->AddPITR();
    r->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(100));
    Przelicz(z);
    // The annex gives 100. The locked 900 stays in the box, and the difference is reported to the
    // user.
    f->DzialOs->PrzychodDzialOsZPITRKraj->SetValue(Zl(900));
    f->DzialOs->PrzychodDzialOsZPITRKraj->SetCalcLockByUser(true);
    Przelicz(z);
    EXPECT_EQ(f->DzialOs->PrzychodDzialOsZPITRKraj->GetValue(), Zl(900));
    EXPECT_TRUE(
        Ma(f->DzialOs->PrzychodDzialOsZPITRKraj, QStringLiteral("zostanie przeniesiona kwota przychodu z "
                                                                "załącznika PIT-R. Proszę")))
        << Tekst(f->DzialOs->PrzychodDzialOsZPITRKraj).toStdString();
}

TEST_F(PIT11Test, PitRAtSetLevelKeepsItsVersion) {
    TZestawFormularzy* z = Zestaw();
    auto* r = dynamic_cast<TPITR*>(z->AddForm(QStringLiteral("TPITR"), kdPod));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetVersion(), QStringLiteral("20"));
    EXPECT_EQ(r->GetCaption(), QStringLiteral("PIT-R"));
    // Differs from the default "20", so a load that fell back to the default would be noticed.
    r->SetVersion(QStringLiteral("21"));
    pugi::xml_document d;
    z->SaveToDocument(d);
    TZestawFormularzy* z2 = Zestaw();
    z2->LoadFromNode(d.document_element());
    ASSERT_EQ(z2->FormCount(), 1);
    EXPECT_EQ(z2->FormAt(0)->GetVersion(), QStringLiteral("21"));
}

} // namespace tpit11
