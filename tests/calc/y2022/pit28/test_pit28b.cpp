/*
 * Exercises the PIT-28/B annex: its tree of sections, the taxpayer's share of partnership revenue,
 * the messages, and the totals carried to the PIT-28. Amounts typed in a section are multiplied by
 * the share, summed over a person's enabled annexes onto the first one, and passed on from there.
 * Tests share no state; each builds its own set of forms and recalculates after editing it.
 */
#include "pit28_fixture.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit28/pit28b.h"

namespace test_pit28b {

using namespace pit28_test;
using Ex2022::uPIT28::Kid;
using Ex2022::uPIT28B::TPIT28B;
using TSekcja = Ex2022::uPIT28B::TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki;

namespace {
// Positions in the arrays kept per rate (Przych, PrzychPodatnika, Przych17, Razem), following the
// child order that the tree test pins: 3.0, 5.5, 8.5.
constexpr int i30 = 0, i55 = 1, i85 = 2;

TPIT28B* B(TPIT28* f) {
    auto* b = dynamic_cast<TPIT28B*>(f->PIT28_Ryco28B->AddItem());
    EXPECT_NE(b, nullptr);
    return b;
}
TSekcja* Sek(TPIT28B* b, int i) {
    return b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[i];
}
// pStawka picks the rate and pCzesc the part within it, so Razem(b, i85, 0) is the total that
// feeds PIT28_pp1PrzychSP85Polska.
TPFKwotowe* Razem(TPIT28B* b, int pStawka, int pCzesc) {
    return Kid(b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->Razem[pStawka], pCzesc);
}
} // namespace

TEST_F(PIT28Test, PIT28BTreeAndSectionOrder) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    TPIT28B* b = B(f);
    EXPECT_EQ(b->GetCaption(), "PIT-28/B");
    EXPECT_EQ(b->GetVersion(), "14");
    ASSERT_EQ(b->ChildCount(), 8);
    TSekcja* s = Sek(b, 0);
    ASSERT_EQ(s->ChildCount(), 41);
    // Child order matters because boxes are reached by position. Note that 17.0 comes before 12.5,
    // so the rates are not in ascending order.
    const char* const klasy[] = {"TPIT28B_NazwaSpolki", "TPIT28B_NIPSP",     "TPIT28B_Udzial",
                                 "TPIT28B_PrzychSP",    "TPIT28B_Przych30",  "TPIT28B_Przych55",
                                 "TPIT28B_Przych85",    "TPIT28B_Przych100", "TPIT28B_Przych170",
                                 "TPIT28B_Przych125"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s->GetChilds(i)->ClassName(), klasy[i]);
    EXPECT_EQ(s->GetChilds(29)->ClassName(), "TPIT28B_Przych150");
    // The named member and the child at that position must be the same object, not just the same
    // class.
    EXPECT_EQ(s->PIT28B_Przych150, s->GetChilds(29));
    EXPECT_EQ(s->PIT28B_PrzychPodatnika140art17, s->GetChilds(40));
    EXPECT_EQ(b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->PIT28B_RazemPrzychPodatnika150
                  ->ClassName(),
              "TPIT28B_RazemPrzychPodatnika150");
    EXPECT_EQ(s->GetChilds(40)->ClassName(), "TPIT28B_PrzychPodatnika140art17");
    EXPECT_EQ(s->Przych17[7]->GetChilds(0)->ClassName(), "TPIT28B_ppPrzych150art17Zagranica");
    EXPECT_EQ(b->ListaPolNiewypelnianychNaS().size(), 90);
    EXPECT_EQ(b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->ListaPol().size(), 54);
    EXPECT_EQ(b->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->ChildCount(), 18);
}

TEST_F(PIT28Test, PIT28BSharesOfThePartnership) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    TPIT28B* b = B(f);
    TSekcja* s = Sek(b, 0);
    // Share in percent, partnership amount, expected taxpayer amount. 33.333333% of 1000 is cut to
    // 333.33, 50% of 0.01 is 0.005 and rounds up to 0.01, and a share of 0 gives a filled 0 rather
    // than an empty box.
    struct Przypadek {
        double Udzial, Czesc, Podatnik;
    } przypadki[] = {{33.333333, 1000, 333.33}, {50, 0.01, 0.01}, {0, 500, 0}};
    for (const auto& p : przypadki) {
        s->PIT28B_Udzial->SetValue(p.Udzial);
        Wpisz(Kid(s->Przych[i30], 0), p.Czesc);
        Przelicz(z, true);
        TPFKwotowe* podatnik = Kid(s->PrzychPodatnika[i30], 0);
        EXPECT_FALSE(podatnik->GetEmpty()) << p.Udzial;
        EXPECT_EQ(podatnik->GetValue(), Zl(p.Podatnik)) << p.Udzial;
        // Only one part has revenue, so the section's overall amount equals that part.
        EXPECT_EQ(s->PIT28B_PrzychPodatnika->GetValue(), Zl(p.Podatnik));
    }
    // The loop leaves 500 typed in the partnership box; the last expectation of this test builds
    // on it.
    s->PIT28B_Udzial->SetValue(33.333333);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(s->PIT28B_Udzial).size(), 1);
    // The ignore-share switch makes the part typed; a partnership part without it asks for 0,00.
    auto* pomin = dynamic_cast<TPFLogiczne*>(s->PrzychPodatnika[i30]->GetChilds(4));
    ASSERT_NE(pomin, nullptr);
    pomin->SetValue(true);
    Przelicz(z, true);
    TPFKwotowe* podatnik = Kid(s->PrzychPodatnika[i30], 0);
    // Switching over clears the calculated amount and opens the box for typing. It then carries a
    // message until something is entered, and 0 is enough.
    EXPECT_TRUE(podatnik->GetEmpty());
    EXPECT_FALSE(podatnik->GetIsResultField());
    EXPECT_EQ(Teksty(podatnik).size(), 1);
    Wpisz(podatnik, 0);
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(podatnik).isEmpty());
    // Box 29 stays share times the partnership revenue.
    EXPECT_EQ(s->PIT28B_PrzychPodatnika->GetValue(), Zl(166.67));
}

TEST_F(PIT28Test, PIT28BSectionChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    TPIT28B* b = B(f);
    TSekcja* s = Sek(b, 0);
    s->PIT28B_NazwaSpolki->SetAsText(QStringLiteral("Spółka"));
    Przelicz(z, true);
    EXPECT_EQ(Teksty(s->PIT28B_NIPSP), QStringList{"Nie podano identyfikatora podatkowego NIP spółki."});
    EXPECT_EQ(Teksty(s->PIT28B_Udzial), QStringList{"Nie podano udziału podatnika w przychodach spółki."});
    EXPECT_EQ(Teksty(Kid(s->Przych[i30], 0)),
              QStringList{"Nie podano przychodu spółki opodatkowanego wg poszczególnych stawek."});
    EXPECT_TRUE(Teksty(s->PIT28B_NazwaSpolki).isEmpty());
    // A section with nothing entered is not asked for its details.
    EXPECT_TRUE(Teksty(Sek(b, 1)->PIT28B_NIPSP).isEmpty());
    s->PIT28B_NIPSP->SetAsText(QStringLiteral("1234567890"));
    // Just over 100, to show that the limit has no tolerance at the seventh decimal place. Two
    // separate messages are expected on this one box.
    s->PIT28B_Udzial->SetValue(100.0000001);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Teksty(s->PIT28B_NIPSP), QStringList{"Wpisano błędny NIP."});
    EXPECT_EQ(Teksty(s->PIT28B_Udzial).size(), 2);
}

TEST_F(PIT28Test, PIT28BTotalsOnTheFirstAnnexOfThePersonEnabledOrNot) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPIT28* f = PIT28(z);
    TPIT28B* b1 = B(f);
    TPIT28B* b2 = B(f);
    TPIT28B* b3 = B(f);
    // With a share of 100 the taxpayer's amounts equal the partnership's, so the totals below can
    // be read straight from the typed figures.
    for (TPIT28B* b : {b1, b2, b3})
        for (int i = 0; i < 2; ++i)
            Sek(b, i)->PIT28B_Udzial->SetValue(100);
    Wpisz(Kid(Sek(b1, 0)->Przych[i85], 0), 100);
    Wpisz(Kid(Sek(b1, 1)->Przych[i85], 0), 200);
    Wpisz(Kid(Sek(b2, 0)->Przych[i85], 0), 50);
    Wpisz(Kid(Sek(b3, 0)->Przych[i85], 0), 999);
    b3->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 100 + 200 from both sections of b1 plus 50 from b2; the 999 on the disabled b3 is left out.
    // The annex counts below also skip b3.
    EXPECT_EQ(Razem(b1, i85, 0)->GetValue(), Zl(350));
    EXPECT_TRUE(Razem(b2, i85, 0)->GetEmpty());
    EXPECT_EQ(f->PIT28_pp1PrzychSP85Polska->GetValue(), Zl(350));
    EXPECT_EQ(b1->PIT28B_LiczbaSklZalacznikowPIT28B->GetValue(), 2);
    EXPECT_EQ(f->PIT28_IloscPIT28B->GetValue(), 2);
    // The first annex disabled still is the first: the next one stays empty and the PIT-28 gets none of the
    // person's partnership totals.
    b1->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Razem(b2, i85, 0)->GetEmpty());
    EXPECT_TRUE(f->PIT28_pp1PrzychSP85Polska->GetEmpty());
    EXPECT_EQ(f->PIT28_IloscPIT28B->GetValue(), 1);
    // Removing the first annex makes the next one the first: its totals fill.
    ASSERT_TRUE(f->PIT28_Ryco28B->RemoveItem(0));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Razem(b2, i85, 0)->GetValue(), Zl(50));
    EXPECT_EQ(f->PIT28_pp1PrzychSP85Polska->GetValue(), Zl(50));
    // Every annex disabled: the PIT-28 box is empty, not zero.
    b2->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_pp1PrzychSP85Polska->GetEmpty());
    // Typed totals on a later annex are reported once.
    b2->SetEnabled(true);
    b3->SetEnabled(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    Wpisz(Razem(b3, i55, 0), 1);
    Wpisz(Razem(b3, i30, 1), 1);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Counts the message over all the total boxes. Two were typed, yet it must appear once, on the
    // 3.0 box, although the 5.5 box was typed first: box order decides, not typing order.
    int n = 0;
    for (TPFKwotowe* p : b3->PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->ListaPol())
        n += Teksty(p).filter("wypełnia się tylko na pierwszym PIT-28/B").size();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Teksty(Razem(b3, i30, 1))
                    .contains("Poz. " + Razem(b3, i30, 1)->NumerPola() +
                              " wypełnia się tylko na pierwszym PIT-28/B."));
}

TEST_F(PIT28Test, PIT28BSVariantBoxes) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    NaS(f, true);
    TPIT28B* b = B(f);
    TSekcja* s = Sek(b, 0);
    Wpisz(Kid(s->Przych[i30], 2), 10);
    Wpisz(Kid(s->Przych[i55], 3), 20);
    // This box is filled as well but is missing from the expected message, so Przych17 stays
    // allowed on a PIT-28S.
    Wpisz(Kid(s->Przych17[i30], 0), 30);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    const QStringList t = Teksty(Kid(s->Przych[i30], 2));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0], "Na PIT-28/B załączonym do PIT-28S wypełniono poz. " +
                        Kid(s->Przych[i30], 2)->NumerPola() + ", " + Kid(s->Przych[i55], 3)->NumerPola() +
                        " - popraw.");
    // No PIT-28/B: a typed partnership part of the PIT-28 is reported with its own number.
    TZestawFormularzy* z2 = Zestaw();
    TPIT28* g = PIT28(z2);
    PrzeliczBezSprawdzaniaWszystkiego(z2);
    // ValueNotEqualMessage hands over a new TError that the caller deletes; e is reused below, so
    // the first one is freed before the second call.
    TError* e = g->PIT28_pp1PrzychSP30Polska->ValueNotEqualMessage();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetText().startsWith("Nie załączono załącznika(-ów) PIT-28/B."));
    delete e;
    // Adding an annex changes the wording at once, with no recalculation in between.
    B(g);
    e = g->PIT28_pp1PrzychSP30Polska->ValueNotEqualMessage();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetText().startsWith("Do poz. "));
    delete e;
}

} // namespace test_pit28b
