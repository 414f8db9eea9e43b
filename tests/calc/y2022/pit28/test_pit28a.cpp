/*
 * Builds a PIT-28/A annex inside a PIT-28, types revenue into it and checks the sums and messages
 * after recalculation. Input shows in sums and messages only once a recalculation has run, so each
 * group of edits is followed by one before the expectations.
 */
#include "pit28_fixture.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit28/pit28a.h"

namespace test_pit28a {

using namespace pit28_test;
using Ex2022::uPIT28::Kid;
using Ex2022::uPIT28A::TPIT28A;

namespace {
TPIT28A* A(TPIT28* f) {
    auto* a = dynamic_cast<TPIT28A*>(f->PIT28_Ryco28A->AddItem());
    EXPECT_NE(a, nullptr);
    return a;
}
} // namespace

TEST_F(PIT28Test, PIT28ASumsItsParts) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    TPIT28A* a = A(f);
    EXPECT_EQ(a->GetCaption(), "PIT-28/A");
    EXPECT_EQ(a->GetVersion(), "18");
    ASSERT_EQ(a->ChildCount(), 21);
    // ASSERT rather than EXPECT, because the indexing of Przychody below relies on this size.
    ASSERT_EQ(a->Przychody.size(), 17);
    EXPECT_EQ(a->FieldList().size(), 29);
    EXPECT_EQ(a->Przychody[0]->ClassName(), "TPIT28A_PrzychDG30");
    EXPECT_EQ(
        Kid(a->Przychody[0], 0)->GetCaption(),
        "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 3,0% NIEOBJĘTE "
        "ZWOLNIENIEM");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(a->Przychody[0]->GetEmpty());
    Wpisz(Kid(a->Przychody[0], 0), 100);
    Wpisz(Kid(a->Przychody[0], 3), 50);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(a->Przychody[0]->GetValue(), Zl(150));
    // A typed 0 counts as an entry: the sum over the box becomes non-empty, unlike the untouched
    // sum checked above.
    Wpisz(Kid(a->Przychody[1], 2), 0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(a->Przychody[1]->GetEmpty());
}

TEST_F(PIT28Test, PIT28AChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    TPIT28A* a = A(f);
    a->PIT28A_Rodzaj->SetAsText(QStringLiteral("handel"));
    Przelicz(z, true);
    EXPECT_EQ(
        Teksty(Kid(a->Przychody[0], 0)),
        QStringList{"Nie podano przychodu w odpowiedniej pozycji. Jeśli przychodu nie było, wpisz 0,00."});
    // One amount at any rate is enough: 10 here removes the message from the first box of
    // Przychody[0].
    Wpisz(Kid(a->Przychody[7], 0), 10); // rental at 12.5 %
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(Kid(a->Przychody[0], 0)).isEmpty());
    EXPECT_TRUE(Teksty(a->PIT28A_MiejsceProwadzenia).isEmpty());
    a->PIT28A_Rodzaj->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(a->PIT28A_Rodzaj), QStringList{"Nie podano rodzaju prowadzonej działalności."});
    // Rental revenue alone did not ask for the place of business; an amount in Przychody[0] does.
    Wpisz(Kid(a->Przychody[0], 0), 10);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(a->PIT28A_MiejsceProwadzenia),
              QStringList{"Nie podano miejsca prowadzenia działalności."});
    // The missing-entry message disappears in this lighter pass, though the box is still empty.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(a->PIT28A_Rodzaj).isEmpty());
    // On a PIT-28S the exempt parts and the rental boxes are forbidden, in one message.
    NaS(f, true);
    Kid(a->Przychody[7], 0)->SetEmpty(true);
    Wpisz(Kid(a->Przychody[1], 1), 5);
    Wpisz(Kid(a->Przychody[6], 0), 7);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The message hangs on the first offending box and lists the others by number, including the
    // sum of Przychody[6], which was filled by calculation and not typed. The 10 left in
    // Przychody[0] is allowed.
    const QStringList t = Teksty(Kid(a->Przychody[1], 1));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0], "Na zeznaniu skreślono \"PIT-28\" i wypełniono poz. " +
                        Kid(a->Przychody[1], 1)->NumerPola() + ", " + Kid(a->Przychody[6], 0)->NumerPola() +
                        ", " + a->Przychody[6]->NumerPola() + " na PIT-28/A - popraw dane.");
    EXPECT_TRUE(Teksty(Kid(a->Przychody[0], 0)).isEmpty());
}

} // namespace test_pit28a
