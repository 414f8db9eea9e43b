// Totals of a person over the person's returns and their statutory limits, reported to the form set.
#include "kit/calc_test_kit.h"
#include "taxpayers_fixture.h"

#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/pito/pito_rows.h"
#include "test_kit.h"

namespace tcross {

using namespace ttax;
using Ex2022::PITOClasses::TWierszPITO;

// Types amounts on two annexes or two returns of one taxpayer and checks the total kept on the
// person together with the message about its limit. CrossReturn takes its set-building helpers
// from Taxpayers and adds no state of its own. A test types the amounts, runs a pass, reads the
// total from the object that Osoba returns, and then searches the texts of the set for a fragment
// of the message. The branch is invalidated ahead of the passes whose messages are read, so the
// order is type, invalidate, calculate, read.
class CrossReturn : public Taxpayers {
protected:
    static void SetUpTestSuite() { Taxpayers::SetUpTestSuite(); }
};

// The dues meet the limit exactly at 500 zł and then pass it by one grosz, so a check changed from
// "greater than" to "greater or equal" fails here.
TEST_F(CrossReturn, UnionDuesOverAllAnnexesAgainstTheLimit) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Skala(z, kdPod);
    auto* d = TbKwotaKlasy(r->RazemDochodyMalzonkow->OsobaBezwzgledna(kdPod),
                           QStringLiteral("TPIT36PIT37_RazemDochod"));
    d->SetValue(Zl(50000));
    // The lock marks the income as the user's own, so that the pass does not work the box out
    // again.
    d->SetCalcLockByUser(true);
    auto* a = dynamic_cast<::TPITO*>(r->RycoO->AddPITO());
    auto* b = dynamic_cast<::TPITO*>(r->RycoO->AddPITO());
    TCalcPodatnik* p = Osoba(z, kdPod);
    p->DaneIdentyfikacyjne->PierwszeImie->SetValue(QStringLiteral("Jan"));
    p->DaneIdentyfikacyjne->Nazwisko->SetValue(QStringLiteral("Kowalski"));
    // The first annex works its row out from the entry box, so the amount goes into Wpis and not
    // into the row itself.
    static_cast<TWierszPITO*>(a->OdliczeniaOdDochoduOsoby(kdPod)->PITO_SkladkiCzlonkowskieZwiazkiZawodowe)
        ->Wpis->SetValue(Zl(300));
    // Further annexes do not calculate their rows: the typed amount stays and is summed.
    b->OdliczeniaOdDochoduOsoby(kdPod)->PITO_SkladkiCzlonkowskieZwiazkiZawodowe->SetValue(Zl(200));
    PrzeliczPrzelacznikUstawien(z, false);
    // 300 zł from the calculated row and 200 zł from the typed one.
    EXPECT_EQ(p->SkladkiCzlonkowskieZwiazkiZawodoweOgolem->GetValue(), Zl(500));
    const QString m1 =
        QStringLiteral("Suma składek członkowskich na rzecz związków zawodowych danej osoby fizycznej");
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Teksty(z).filter(m1).isEmpty()) << "equal to the limit";
    b->OdliczeniaOdDochoduOsoby(kdPod)->PITO_SkladkiCzlonkowskieZwiazkiZawodowe->SetValue(Zl(200.01));
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    // The dues are now 300 + 200.01 = 500.01 zł. The size is asserted because first() below needs
    // a list that is not empty.
    ASSERT_EQ(Teksty(z).filter(m1).size(), 1);
    EXPECT_TRUE(
        Teksty(z).filter(m1).first().contains(QStringLiteral("fizycznej (Jan Kowalski) wykazanych w PIT/O")))
        << Teksty(z).filter(m1).first().toStdString();
}

// One return with 90,000 zł leaves the person's total empty and gives no message. The sum and its
// limit come into play when a second return adds 100 zł.
TEST_F(CrossReturn, ExemptRevenueOfOnePointNeedsTwoReturns) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Skala(z, kdPod);
    auto* pkt = TbKwotaKlasy(r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod),
                             QStringLiteral("TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPrac"));
    ASSERT_NE(pkt, nullptr);
    pkt->SetValue(Zl(90000));
    pkt->SetCalcLockByUser(true);
    // The group box gets the same amount as its one filled part, so the two agree while both are
    // locked.
    auto* grupa = TbKwotaKlasy(r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod),
                               QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    grupa->SetValue(Zl(90000));
    grupa->SetCalcLockByUser(true);
    TCalcPodatnik* p = Osoba(z, kdPod);
    const QString m7 = QStringLiteral("art. 21 ust. 1 pkt 152 ustawy");
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(p->PrzychZwolnOdPodatArt21Ust1Pkt152Ogolem->GetEmpty());
    EXPECT_TRUE(Teksty(z).filter(m7).isEmpty());
    auto* l = Dodaj<TPIT36L>(z, "TPIT36L", kdPod);
    l->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152->SetValue(Zl(100));
    l->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152->SetCalcLockByUser(true);
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(p->PrzychZwolnOdPodatArt21Ust1Pkt152Ogolem->GetValue(), Zl(90100));
    EXPECT_EQ(Teksty(z).filter(m7).size(), 1) << Teksty(z).join('|').toStdString();
    // No other point of the combined total is filled, so it equals the total of point 152.
    EXPECT_EQ(p->PrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem->GetValue(), Zl(90100));
}

TEST_F(CrossReturn, PaymentTerminalOptionsMustAgreeBeforeTheLimitApplies) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* l = Dodaj<TPIT36L>(z, "TPIT36L", kdPod);
    TPIT28* r = PIT28(z, kdPod);
    l->PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd->SetValue(Zl(1300));
    l->PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd->SetCalcLockByUser(true);
    l->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow->GetItems(0)->Check();
    l->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika->GetItems(0)->Check();
    // The PIT-28 terminal box and its two choices; the relief is typed by the user (the return would
    // otherwise work it out from its expenses and revenue).
    TPFKwotowe* g28 = r->PIT28_TerminalPlatniczyArt11Ust3a;
    auto* wydatki28 = dynamic_cast<TPFEnum*>(
        Ex2022::PierwszyPotomekKlasy(g28, QStringLiteral("TPIT28_ppTerminalPlatniczyRodzajWydatkow")));
    auto* podatnik28 = dynamic_cast<TPFEnum*>(
        Ex2022::PierwszyPotomekKlasy(g28, QStringLiteral("TPIT28_ppTerminalPlatniczyRodzajPodatnika")));
    ASSERT_NE(wydatki28, nullptr);
    ASSERT_NE(podatnik28, nullptr);
    g28->SetValue(Zl(1300));
    g28->SetCalcLockByUser(true);
    wydatki28->GetItems(0)->Check();
    // The PIT-36L has option 0 for the kind of taxpayer, so option 1 here makes the two returns
    // disagree.
    podatnik28->GetItems(1)->Check();
    TCalcPodatnik* p = Osoba(z, kdPod);
    // The fragment stops after the first digit and so matches both the 2,000 zł and the 2,500 zł
    // message.
    const QString m5 = QStringLiteral("przekracza limit 2");
    const QString m6 = QStringLiteral("Brak spójności zaznaczeń");
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    // The amounts are summed even while the choices disagree: 1,300 + 1,300 = 2,600 zł. The
    // disagreement is then reported in place of the limit.
    EXPECT_EQ(p->OdliczZTytWydatkTerminalPlatniczArt26hdOgolem->GetValue(), Zl(2600));
    EXPECT_EQ(Teksty(z).filter(m6).size(), 1) << Teksty(z).join('|').toStdString();
    EXPECT_TRUE(Teksty(z).filter(m5).isEmpty());
    // With option 0 on both returns the 2,600 zł is held against 2,500 zł.
    podatnik28->GetItems(0)->Check();
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Teksty(z).filter(m6).isEmpty());
    EXPECT_EQ(Teksty(z).filter(QStringLiteral("przekracza limit 2500 zł")).size(), 1)
        << Teksty(z).join('|').toStdString();

    // Expenses of art. 26hd ust. 2 on both returns: the 2,000 zł limit.
    wydatki28->GetItems(1)->Check();
    l->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow->GetItems(1)->Check();
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Teksty(z).filter(QStringLiteral("przekracza limit 2000 zł")).size(), 1)
        << Teksty(z).join('|').toStdString();
}

} // namespace tcross
