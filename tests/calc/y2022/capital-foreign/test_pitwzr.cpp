/*
 * Tests the PIT/WZR annex as part of a PIT-28 return: the order and captions of its nodes, the
 * sums that appear only on the last annex, and the findings for incomplete rows. PIT28() builds a
 * return and records it for TearDown, and annexes are added through the return's PITWZRy list.
 * SprawdzWszystko, or a plain PerformCalculations after it, has to run before computed sums and
 * findings are read. Rows and sums are addressed by part number, with Wiersz taking the row within
 * the part as well.
 */
#include "calc/framework/global_settings.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace pitwzr_test {

using Ex2022::uPIT28::TPIT28;

// The whole text has to match; a finding that merely contains pTekst does not count.
bool Ma(TFormNode* pNode, const QString& pTekst) {
    return Teksty(pNode).contains(pTekst);
}
// An empty box gives nullopt, which is not equal to 0, so the tests can tell a sum that was never
// filled from one that came out as zero.
std::optional<double> Kw(TPFKwotowe* p) {
    if (p->GetEmpty()) return std::nullopt;
    return p->GetValue().ToDouble();
}

// GoogleTest makes a new fixture object for each test, so FFormy starts empty every time, while
// the class registration is shared by the suite.
class PitWzr : public ::testing::Test {
protected:
    // Runs once before the first test. ZachowajRejestrSuity comes ahead of the registration and is
    // matched by OddajRejestrSuity after the last test.
    static void SetUpTestSuite() {
        ZachowajRejestrSuity();
        RejestrujKlasyPITWZR();
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // Only the returns are freed here. Annexes belong to a return's list and are never put into
    // FFormy.
    void TearDown() override {
        for (TFormNode* f : FFormy)
            f->Free();
    }
    // With pS the PIT28S box is ticked before the return is handed out, so annexes are added to a
    // return whose variant is already set.
    TPIT28* PIT28(bool pS = false) {
        auto* f = TFormNode::CreateObj<TPIT28>(nullptr, kdPod);
        if (pS) f->CzymJestem->PIT28S->SetValue(true);
        FFormy.push_back(f);
        return f;
    }
    // Check-all mode is switched on before the branch is invalidated and calculated, so that this
    // pass already runs in it. Nothing here switches it off, so later calls to PerformCalculations
    // on the same return keep the mode.
    static void SprawdzWszystko(TFormNode* n) {
        n->GlobalSettings()->SetCheckAllErrors(true);
        n->InvalidateBranch();
        n->GlobalSettings()->PerformCalculations();
    }
    // Returns made by PIT28(), freed in TearDown; a return created any other way has to be freed
    // by its test.
    std::vector<TFormNode*> FFormy;
};

TEST_F(PitWzr, TreeOrderAndCaptions) {
    TPITWZR* z = PIT28()->PITWZRy->AddPITWZR();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetCaption(), "PIT/WZR");
    // Three leading nodes, eight parts of two rows and a sum each, and the footer: 3 + 8 * 3 + 1 =
    // 28. Part 0 thus has its rows at 3 and 4 and its sum at 5, and the sum of part 7 is at 26.
    ASSERT_EQ(z->ChildCount(), 28);
    EXPECT_EQ(z->GetChilds(0)->ClassName(), "TDaneIdentyfikacyjneOsobyFizycznej");
    // A null QString equals an empty one, so this only asks that the node shows no caption.
    EXPECT_EQ(z->GetChilds(0)->GetCaption(), QString());
    EXPECT_EQ(z->GetChilds(1)->ClassName(), "TRok");
    EXPECT_EQ(z->GetChilds(1)->GetCaption(), QString());
    EXPECT_EQ(z->GetChilds(2)->ClassName(), "TPITWZR_NrZalacznika");
    EXPECT_EQ(z->GetChilds(3)->ClassName(), "TPITWZR_DaneDluznikIWierzytelNieUreg");
    EXPECT_EQ(z->GetChilds(5)->ClassName(), "TPITWZR_SumaKwWartWierzytDluzNieUreg");
    EXPECT_EQ(z->GetChilds(26)->ClassName(), "TPITWZR_SumaKwWartZobowWierzUregWRokSPRZ");
    EXPECT_EQ(z->GetChilds(27)->ClassName(), "TIdDaneDoStopk");
    EXPECT_EQ(z->Wiersz(0, 1)->GetCaption(), "DANE DOTYCZĄCE DŁUŻNIKA I WIERZYTELNOŚCI");
    EXPECT_EQ(z->Wiersz(3, 0)->GetCaption(), "DANE DOTYCZĄCE WIERZYCIELA I ZOBOWIĄZANIA");
    EXPECT_EQ(z->Wiersz(4, 0)->GetCaption(), QString());
    EXPECT_EQ(z->Wiersz(7, 0)->Identyfikator->GetCaption(),
              "Identyfikator podatkowy NIP / numer PESEL wierzyciela");
    EXPECT_EQ(z->Wiersz(7, 0)->DataDokumentu->ClassName(), "TPITWZR_DataFaktRachUmowWierzUregSPRZ");
    EXPECT_EQ(
        z->Suma(4)->GetCaption(),
        "Suma kwot z poz. \"Wartość wierzytelnościw części, w jakiej nie została uregulowana lub zbyta\"");
    EXPECT_EQ(z->FieldList().size(), 60);
    // The field list does not begin with the first row of the tree but with part 4, so its indexes
    // cannot be used as child indexes.
    EXPECT_EQ(z->FieldList().first(), z->Wiersz(4, 0)->Nazwa);
}

const QString kTylkoOstatniWZR = QStringLiteral(
    "Poz. \"Suma kwot z ...\" wypełnia się tylko na ostatnim załączniku PIT/WZR - patrz: przypis 3).");

// Spreads amounts over two annexes and follows the sums as the last annex changes, including a sum
// typed where none belongs.
TEST_F(PitWzr, SignedBusinessRowsSaleClampedAndSumsOnLastAnnex) {
    TPIT28* f = PIT28();
    TPITWZR* a = f->PITWZRy->AddPITWZR();
    // AddItem returns a base pointer, hence the cast; the annex it adds is the same kind as the
    // one from AddPITWZR.
    TPITWZR* b = dynamic_cast<TPITWZR*>(f->PITWZRy->AddItem());
    ASSERT_TRUE(a && b);
    a->Wiersz(0, 0)->Wartosc->SetValue(Zl(-150));
    b->Wiersz(0, 1)->Wartosc->SetValue(Zl(50));
    // In part 5 a negative amount becomes 0, so the sum below is 0 + 12 = 12 and not -18. In part
    // 0 the sign stays: -150 + 50 = -100.
    a->Wiersz(5, 0)->Wartosc->SetValue(Zl(-30));
    b->Wiersz(5, 0)->Wartosc->SetValue(Zl(12));
    a->Suma(2)->SetValue(Zl(5)); // typed on the first annex
    a->Suma(2)->RemoveShortLocks();
    SprawdzWszystko(f);
    EXPECT_EQ(a->PITWZR_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(b->PITWZR_NrZalacznika->GetValue(), 2);
    EXPECT_EQ(Kw(a->Wiersz(0, 0)->Wartosc), -150) << "business rows are signed";
    EXPECT_EQ(Kw(a->Wiersz(5, 0)->Wartosc), 0) << "the sale part is not";
    EXPECT_EQ(Kw(b->Suma(0)), -100);
    EXPECT_EQ(Kw(b->Suma(5)), 12);
    // A part with no amounts leaves its sum empty instead of showing 0.
    EXPECT_TRUE(b->Suma(1)->GetEmpty());
    EXPECT_TRUE(a->Suma(0)->GetEmpty());
    // The sum typed on the first annex is gone, and with it anything to report.
    EXPECT_TRUE(a->Suma(2)->GetEmpty());
    EXPECT_FALSE(Ma(a->Suma(2), kTylkoOstatniWZR)) << Teksty(a->Suma(2)).join(u'|').toStdString();
    // Held by the user's lock, it stays and is reported.
    a->Suma(2)->SetValue(Zl(5));
    a->Suma(2)->SetCalcLockByUser(true);
    // RemoveShortLocks does not lift the lock set by SetCalcLockByUser, so the typed 5 survives
    // the calculation this time.
    a->Suma(2)->RemoveShortLocks();
    SprawdzWszystko(f);
    EXPECT_EQ(Kw(a->Suma(2)), 5);
    EXPECT_TRUE(Ma(a->Suma(2), kTylkoOstatniWZR)) << Teksty(a->Suma(2)).join(u'|').toStdString();
    a->Suma(2)->SetCalcLockByUser(false);
    SprawdzWszystko(f);
    EXPECT_TRUE(a->Suma(2)->GetEmpty());
    EXPECT_FALSE(Ma(a->Suma(2), kTylkoOstatniWZR)) << Teksty(a->Suma(2)).join(u'|').toStdString();

    // Removing the second annex makes the first one the last, so the sums move to it and cover its
    // own rows alone.
    f->PITWZRy->RemoveItem(1);
    f->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(Kw(a->Suma(0)), -150);
    // Zero and not empty, because the clamped row still holds a value.
    EXPECT_EQ(Kw(a->Suma(5)), 0);

    // A typed number out of order.
    a->PITWZR_NrZalacznika->SetValue(3);
    // One annex is left, so its place is 1. The lock holds the typed 3 against the automatic
    // numbering, and the mismatch is then reported.
    a->PITWZR_NrZalacznika->SetCalcLockByUser(true);
    f->GlobalSettings()->PerformCalculations();
    EXPECT_TRUE(
        Ma(a->PITWZR_NrZalacznika, QStringLiteral("Podano numer załącznika PIT/WZR niezgodny z kolejnością "
                                                  "faktycznie załączonych PIT/WZR.")));
}

// Runs the same rows on an ordinary return and on a PIT-28S one. Business rows are checked alike
// on both; the sale part is checked for gaps on the first and must stay empty on the second.
TEST_F(PitWzr, RowCompletenessByPartAndVariant) {
    const QString brakNazwy = QStringLiteral("Nie podano nazwy dłużnika.");
    const QString brakNr = QStringLiteral("Nie podano numeru faktury / rachunku / umowy.");
    const QString brakDaty =
        QStringLiteral("Nie podano daty wystawienia faktury / rachunku lub zawarcia umowy.");
    const QString brakWart = QStringLiteral(
        "Nie podano wartości wierzytelności w części, w jakiej nie została uregulowana lub zbyta.");
    const QString s28 =
        QStringLiteral("Na PIT/WZR załączonym do PIT-28S nie wypełnia się części dotyczącej sprzedaży "
                       "przetworzonych produktów roślinnych i zwierzęcych.");
    for (bool s : {false, true}) {
        TPIT28* f = PIT28(s);
        TPITWZR* z = f->PITWZRy->AddPITWZR();
        TPITWZR_FormNodeInternal* b = z->Wiersz(0, 0);  // identifier only
        TPITWZR_FormNodeInternal* b2 = z->Wiersz(0, 1); // a mark only
        TPITWZR_FormNodeInternal* sp = z->Wiersz(4, 1); // sale part, identifier only
        TPITWZR_FormNodeInternal* sp2 = z->Wiersz(6, 0);
        b->Identyfikator->SetValue(QStringLiteral("44051401458"));
        b2->SkresleniePESEL->SetValue(true);
        sp->Identyfikator->SetValue(QStringLiteral("5260250274"));
        sp2->Nazwa->SetValue(QStringLiteral("Później"));
        SprawdzWszystko(f);
        // Nobody ticked this mark: the calculation sets it from the eleven-digit identifier, the
        // length of a PESEL number.
        EXPECT_TRUE(b->SkreslenieNIP->GetValue());
        EXPECT_TRUE(Ma(b->Nazwa, brakNazwy));
        EXPECT_TRUE(Ma(b->NrDokumentu, brakNr));
        EXPECT_TRUE(Ma(b->DataDokumentu, brakDaty));
        EXPECT_TRUE(Ma(b->Wartosc, brakWart));
        for (TPoleFormularza* p : b2->FieldList())
            EXPECT_TRUE(Teksty(p).isEmpty()) << "marks alone make no business row";
        // On a PIT-28S return the gaps of the sale row are not listed, because the row should not
        // be there at all; the single message below takes their place.
        EXPECT_EQ(Ma(sp->Nazwa, brakNazwy), !s) << s;
        EXPECT_EQ(Ma(sp->Wartosc, brakWart), !s) << s;
        EXPECT_EQ(Ma(sp->Identyfikator, s28), s) << "the first filled box of the sale part";
        // This box lies in part 6, after the filled box in part 4, so it does not repeat the
        // message.
        EXPECT_FALSE(Ma(sp2->Nazwa, s28));
    }
}

} // namespace pitwzr_test
