/*
 * Drives a PIT-40A/11A form the way a user would: a test writes boxes, recalculates with Przelicz,
 * then reads values, result flags and findings back. SetUp gives the tests a new form set holding
 * one form, and the heading that is struck out decides whether that form acts as a PIT-40A or a
 * PIT-11A. Tax base, difference and settled advance are expected in the first mode, while rows
 * such as maternity benefits belong to the second. Nothing derived may be read before a
 * recalculation. The last test leaves the form itself and looks at the automatic-calculation
 * switches of the person who owns it.
 */
#include "info_fixture_8c.h"

#include "calc/framework/box_sums.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"

namespace test_pit40a11a {

using namespace info8c_test;
using Ex2022::uPIT40A11A::TPIT40A11A;

namespace {

class PIT40A11A : public InfoSuite {
protected:
    void SetUp() override {
        Z = Zestaw();
        F = Dodaj<TPIT40A11A>(Z, "TPIT40A11A");
        ASSERT_NE(F, nullptr);
    }
    // Strikes out the PIT-11A heading, which leaves the form a PIT-40A: the ticked box names the
    // form it is not. The recalculation is included, so that boxes which change between typed and
    // computed have settled before the test writes to them.
    void TrybPIT40A() {
        F->PIT40A11A_SkresleniePIT11A->SetValue(true);
        Przelicz(F);
    }
    // Mirror of TrybPIT40A. It may follow that call on the same form, because the recalculation
    // unticks the heading struck out earlier.
    void TrybPIT11A() {
        F->PIT40A11A_SkresleniePIT40A->SetValue(true);
        Przelicz(F);
    }
    void CheckAll(bool v = true) { F->SetIsCheckAllErrors(v); }
    TZestawFormularzy* Z = nullptr;
    TPIT40A11A* F = nullptr;
};

TEST_F(PIT40A11A, NewFormHasNoComputationAndAsksForAHeading) {
    CheckAll();
    // An advance without its revenue makes the cash-benefit row incomplete, which produces the
    // missing-revenue finding checked below.
    F->ZaliczkaZasilekPieniezny->SetValue(Zl(10));
    Przelicz(F);
    EXPECT_EQ(F->GetCaption(), QStringLiteral("PIT-40A/11A"));
    EXPECT_EQ(F->GetVersion(), QStringLiteral("20"));
    for (TPFKwotowe* p : {F->PodstObliczPodatku, F->PIT40A11APodatekNalezny, F->RoznicaPodatekNalAZaliczka,
                          F->ZaliczkaNaPodatekZRozlZapl})
        EXPECT_TRUE(p->GetEmpty()) << p->ClassName().toStdString();
    EXPECT_EQ(Waga(F->PIT40A11A_SkresleniePIT40A,
                   QStringLiteral("Nie skreślono żadnej możliwości: \"PIT-40A\" lub \"PIT-11A\".")),
              errLow);
    // the cash-benefit row is tested as on a PIT-11A
    EXPECT_EQ(Waga(F->PrzychodZasilekPieniezny, QStringLiteral("Nie podano kwoty przychodu (dochodu).")),
              errLow);
    // The missing-revenue finding depends on the check-all flag; the form's data is the same as
    // before, so its disappearance comes from the flag alone.
    CheckAll(false);
    Przelicz(F);
    EXPECT_EQ(F->PrzychodZasilekPieniezny->ErrorCount(), 0);
}

// Filled means not empty: a disabled advance that keeps the user's sum rows asks for its revenue.
TEST_F(PIT40A11A, ADisabledAdvanceWithTheUsersSumRowsIsFilled) {
    CheckAll();
    // The amount comes in as a row of the box's own sum and not through SetValue, because those
    // rows are what remains when the box is disabled.
    F->ZaliczkaZasilekPieniezny->Sumator()->AddItem(QStringLiteral("10"), QStringLiteral("wiersz"), 0, false);
    F->ZaliczkaZasilekPieniezny->SetEnabled(false);
    Przelicz(F);
    // Guards the premise: had the recalculation enabled the box again, the finding below would
    // come from an ordinary filled box and prove nothing about disabled ones.
    ASSERT_FALSE(F->ZaliczkaZasilekPieniezny->GetEnabled());
    EXPECT_EQ(Waga(F->PrzychodZasilekPieniezny, QStringLiteral("Nie podano kwoty przychodu (dochodu).")),
              errLow);
}

TEST_F(PIT40A11A, TheHeadingTickedLastWins) {
    F->PIT40A11A_SkresleniePIT40A->SetValue(true);
    Przelicz(F);
    // The first tick is deliberately not cleared here. Removing it is the job of the next
    // recalculation.
    F->PIT40A11A_SkresleniePIT11A->SetValue(true);
    Przelicz(F);
    EXPECT_FALSE(F->PIT40A11A_SkresleniePIT40A->GetValue());
    // With PIT-11A struck out the form is a PIT-40A, and the two marks about the pension body's
    // information and the yearly tax calculation must follow the heading, one on and the other
    // off.
    EXPECT_TRUE(F->TrybPIT40A());
    EXPECT_TRUE(F->SkreslenieInforOdOrgRentowego->GetValue());
    EXPECT_FALSE(F->SkreslenieRoczneObliczPodatku->GetValue());
    F->PIT40A11A_SkresleniePIT40A->SetValue(true);
    Przelicz(F);
    EXPECT_FALSE(F->PIT40A11A_SkresleniePIT11A->GetValue());
    EXPECT_TRUE(F->SkreslenieRoczneObliczPodatku->GetValue());
    // The calculation may untick a heading, yet the box has to stay an input, or the user could no
    // longer choose.
    EXPECT_FALSE(F->PIT40A11A_SkresleniePIT40A->GetIsResultField());
    // both ticked while calculations could not untick either: reported
    F->PIT40A11A_SkresleniePIT11A->SetCalcLockByUser(true);
    F->PIT40A11A_SkresleniePIT40A->SetCalcLockByUser(true);
    // The PIT-40A heading is still ticked from the previous step, so this one tick is enough to
    // have both set.
    F->PIT40A11A_SkresleniePIT11A->SetValue(true);
    Przelicz(F);
    EXPECT_EQ(Waga(F->PIT40A11A_SkresleniePIT40A, QStringLiteral("Skreślono jednocześnie")), errMid);
}

TEST_F(PIT40A11A, TaxBaseRoundedToWholeZloty) {
    TrybPIT40A();
    struct Wiersz {
        double przychod, zwrot, podstawa;
    };
    // A negative number means that the box is left empty. Traced: 1000.50 - 0 gives 1001, as half
    // a zloty goes up; 1000.50 - 1000.51 is below zero and gives 0; two empty boxes give 0 and not
    // an empty base; 2000 - 999.49 = 1000.51 gives 1001.
    for (const Wiersz& w : {Wiersz{1000.50, 0, 1001}, Wiersz{1000.50, 1000.51, 0}, Wiersz{-1, -1, 0},
                            Wiersz{2000, 999.49, 1001}}) {
        SCOPED_TRACE(w.przychod);
        // The rows share one form, so both inputs are written or emptied on each pass; otherwise
        // an amount of the previous row would leak into the next.
        w.przychod < 0 ? F->PrzychodEmerytKraj->SetEmpty(true)
                       : F->PrzychodEmerytKraj->SetValue(Zl(w.przychod));
        w.zwrot < 0 ? F->ZwrotPotracenieArt34Ust10Ust10b->SetEmpty(true)
                    : F->ZwrotPotracenieArt34Ust10Ust10b->SetValue(Zl(w.zwrot));
        Przelicz(F);
        EXPECT_EQ(Kw(F->PodstObliczPodatku), w.podstawa);
    }
}

TEST_F(PIT40A11A, DifferenceAndSettledAdvance) {
    TrybPIT40A();
    Przelicz(F);
    // In PIT-40A mode these boxes show 0 even with nothing typed, unlike on a new form, where they
    // are empty.
    EXPECT_EQ(Kw(F->RoznicaPodatekNalAZaliczka), 0);
    EXPECT_EQ(Kw(F->ZaliczkaNaPodatekZRozlZapl), 0);
    EXPECT_EQ(Waga(F->PIT40A11APodatekNalezny, QStringLiteral("Nie podano kwoty podatku należnego.")),
              errLow);
    // On a PIT-40A the tax due is typed by the user, hence the finding that asks for it and the
    // cleared result flag.
    EXPECT_FALSE(F->PIT40A11APodatekNalezny->GetIsResultField());
    F->PIT40A11APodatekNalezny->SetValue(Zl(100));
    F->ZaliczkaEmerytKraj->SetValue(Zl(150));
    Przelicz(F);
    // 100 due less 150 withheld is -50. The settled advance is 100, the tax due, and not the 150
    // withheld.
    EXPECT_EQ(Kw(F->RoznicaPodatekNalAZaliczka), -50);
    EXPECT_EQ(Kw(F->ZaliczkaNaPodatekZRozlZapl), 100);
    EXPECT_EQ(Waga(F->RoznicaPodatekNalAZaliczka, QStringLiteral("obowiązek sporządzenia PIT-40A")), errHigh);
    // Equal amounts are the boundary: the difference is 0 and the finding of the highest weight
    // used here must be gone.
    F->ZaliczkaEmerytKraj->SetValue(Zl(100));
    Przelicz(F);
    EXPECT_EQ(Kw(F->RoznicaPodatekNalAZaliczka), 0);
    EXPECT_EQ(F->RoznicaPodatekNalAZaliczka->ErrorCount(), 0);
    // back to a PIT-11A: the typed tax due goes and the box is computed again
    TrybPIT11A();
    EXPECT_TRUE(F->PIT40A11APodatekNalezny->GetEmpty());
    EXPECT_TRUE(F->PIT40A11APodatekNalezny->GetIsResultField());
    EXPECT_TRUE(F->ZaliczkaNaPodatekZRozlZapl->GetEmpty());
}

TEST_F(PIT40A11A, MaternitySumsStayEmptyUntilAPartIsFilled) {
    Przelicz(F);
    EXPECT_TRUE(F->Poz42->GetEmpty());
    EXPECT_TRUE(F->Poz40->GetEmpty());
    // A typed zero counts as filled, so the sum turns from empty to 0.
    F->Poz42b->SetValue(Zl(0));
    F->Poz40b->SetValue(Zl(10.5));
    Przelicz(F);
    EXPECT_EQ(Kw(F->Poz42), 0);
    EXPECT_EQ(Kw(F->Poz40), 10.5);
    F->Poz42a->SetValue(Zl(1.25));
    F->Poz42c->SetValue(Zl(2));
    F->Poz40a->SetValue(Zl(1));
    Przelicz(F);
    // 1.25 + 0 + 2 = 3.25, and below 1 + 10.5 = 11.5: the parts typed before the previous
    // recalculation still count.
    EXPECT_EQ(Kw(F->Poz42), 3.25);
    EXPECT_EQ(Kw(F->Poz40), 11.5);
}

// Rows a PIT-40A does not use: the finding sits on the first filled box of the row.
TEST_F(PIT40A11A, RowsAPit40ADoesNotUse) {
    TrybPIT40A();
    // The first box of this row, Poz40a, stays empty while Poz40b and Poz41 are filled, so the
    // finding has to land on Poz40b and not be repeated on Poz41. The other rows are filled on the
    // same pattern, with or without a gap in front.
    F->Poz40b->SetValue(Zl(5));
    F->Poz41->SetValue(Zl(1));
    F->Poz42c->SetValue(Zl(5));
    F->Poz43->SetValue(Zl(1));
    F->Poz39->SetValue(Zl(1));
    F->ZaliczkaZasilekPieniezny->SetValue(Zl(1));
    F->Poz47->SetValue(Zl(3));
    F->PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100->SetValue(Zl(3));
    Przelicz(F);
    const QString n = QStringLiteral("Niepotrzebnie podano dane");
    for (TPFKwotowe* p : {F->Poz40b, F->Poz42c, F->Poz39, F->ZaliczkaZasilekPieniezny, F->Poz47})
        EXPECT_EQ(Waga(p, n), errMid) << p->ClassName().toStdString();
    // errUndef stands for no finding with that text. The list mixes empty boxes with filled ones
    // that come later in their row.
    for (TPFKwotowe* p : {F->Poz40a, F->Poz41, F->Poz43, F->Poz38, F->PrzychodZasilekPieniezny,
                          F->PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100})
        EXPECT_EQ(Waga(p, n), errUndef) << p->ClassName().toStdString();
    EXPECT_TRUE(Teksty(F->Poz47).value(0).contains(F->PIT40A11A_SkresleniePIT11A->NumerPola()));
    EXPECT_TRUE(Teksty(F->Poz42c).value(0).contains(QStringLiteral("\"Zasiłki macierzyńskie pozostałe\"")));
}

TEST_F(PIT40A11A, MaternityRevenueAskedForOnAPit11A) {
    CheckAll();
    TrybPIT11A();
    // Only the last boxes of the two maternity rows are filled, so their revenue is missing; Poz38
    // is the opposite case, revenue without its advance in Poz39.
    F->Poz41->SetValue(Zl(1));
    F->Poz43->SetValue(Zl(1));
    F->Poz38->SetValue(Zl(100));
    Przelicz(F);
    const QStringList t40 = Teksty(F->Poz40a);
    ASSERT_EQ(t40.size(), 1);
    // One finding speaks for both revenue boxes and sits on the first. The numbers come from
    // NumerPola, so the test does not depend on how the boxes are numbered.
    EXPECT_EQ(t40[0], QStringLiteral("Nie podano kwoty przychodu (dochodu) w poz. %1 lub/i w poz. %2.")
                          .arg(F->Poz40a->NumerPola(), F->Poz40b->NumerPola()));
    EXPECT_EQ(Waga(F->Poz42a, QStringLiteral("lub/i w poz.")), errLow);
    EXPECT_EQ(Waga(F->Poz39, QStringLiteral("Nie podano kwoty zaliczki")), errLow);
    CheckAll(false);
    Przelicz(F);
    EXPECT_EQ(F->Poz40a->ErrorCount() + F->Poz42a->ErrorCount() + F->Poz39->ErrorCount(), 0);
}

TEST_F(PIT40A11A, ReplacementMarkAndItsInterface) {
    TrybPIT40A();
    F->PIT40A11A_ZastapieniePIT40A->SetValue(true);
    Przelicz(F);
    EXPECT_EQ(Waga(F->PIT40A11A_ZastapieniePIT40A, QStringLiteral("Zaznaczono \"Zastąpienie PIT-40A\"")),
              errLow);
    // The cast starts from the TFormNode base, as for a caller that knows the form just as a node,
    // so the interface has to be found at run time.
    auto* i = dynamic_cast<Ex2022::UPITClasses::IPIT40A11AZastapienie*>(static_cast<TFormNode*>(F));
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->ZastapieniePIT40A());
    EXPECT_TRUE(i->SkresleniePIT11A());
    EXPECT_FALSE(i->SkresleniePIT40A());
    TrybPIT11A();
    // The replacement mark was not cleared by the test; its finding has to go because the form is
    // now a PIT-11A.
    EXPECT_EQ(F->PIT40A11A_ZastapieniePIT40A->ErrorCount(), 0);
}

TEST_F(PIT40A11A, FirstFormOfAPersonTurnsTheSplitsOn) {
    // the fixture's form was the taxpayer's first
    for (TPFLogiczne* p : Podatnik(Z, kdPod)->Przelaczniki) {
        EXPECT_TRUE(p->GetValue());
        EXPECT_FALSE(p->GetIsResultField());
    }
    // a second form leaves the user's choice alone
    Podatnik(Z, kdPod)->Przelaczniki[1]->SetValue(false);
    Dodaj<TPIT40A11A>(Z, "TPIT40A11A");
    EXPECT_FALSE(Podatnik(Z, kdPod)->Przelaczniki[1]->GetValue());
    // another settlement: a domestic-only PIT-11 of the person already decided
    TZestawFormularzy* z2 = Zestaw();
    // Set before the form is added, since adding the form is the moment at which the switches are
    // decided.
    Podatnik(z2, kdPod)->MaPIT11 = true;
    Dodaj<TPIT40A11A>(z2, "TPIT40A11A");
    EXPECT_FALSE(Podatnik(z2, kdPod)->Przelaczniki[0]->GetValue());
    // while a settlement loads, or under a parent that is no form set, nothing is touched
    TZestawFormularzy* z3 = Zestaw();
    z3->GlobalSettings()->SetLoadingData(true);
    // Calls the rule directly so that its refusals can be tested one by one. The refused calls
    // come before the accepted one, because a switch already on would hide a refusal that failed.
    TPIT40A11A::WlaczObliczAuto(z3, kdPod);
    z3->GlobalSettings()->SetLoadingData(false);
    EXPECT_FALSE(Podatnik(z3, kdPod)->Przelaczniki[2]->GetValue());
    TPIT40A11A::WlaczObliczAuto(z3->Podatnicy, kdPod);
    EXPECT_FALSE(Podatnik(z3, kdPod)->Przelaczniki[2]->GetValue());
    TPIT40A11A::WlaczObliczAuto(z3, kdPod);
    EXPECT_TRUE(Podatnik(z3, kdPod)->Przelaczniki[2]->GetValue());
    // The rule acts for the person passed in; the spouse's switch in the same set stays off.
    EXPECT_FALSE(Podatnik(z3, kdMal)->Przelaczniki[2]->GetValue());
}

} // namespace

} // namespace test_pit40a11a
