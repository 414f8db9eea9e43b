/*
 * Fills a PIT-37 through the transfer interfaces, calculates its set and reads income, tax, amount
 * due and overpayment back from the same form. One filling function serves the calculation tests
 * and can address the boxes by number or by analytic path. Another test checks the labels and
 * symbols that the fields show. The last one runs two independent sets on two threads and compares
 * them with the same work done in sequence.
 */
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/formset/form_set.h"
#include "transfer/year/field_map_family.h"
#include "year_fixture.h"

#include <QFile>
#include <algorithm>
#include <thread>

namespace pit37_end_to_end_test {

// Revenue 60,000, costs 3,000 and advances as given; the return's own figures: income 57,000, tax 3,240.
void Wypelnij(const TIntfPtr<IDataTransferForm>& pForm, double pZaliczki, bool pPoAnalityce) {
    // Both branches write the same three boxes, revenue, costs and advances, so the results must
    // not depend on how a box was addressed. Nothing is calculated here.
    if (pPoAnalityce) {
        pForm
            ->FindItemByAnalytic(QStringLiteral(
                "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"))
            ->SetAsCurr(Zl(60000));
        pForm
            ->FindItemByAnalytic(
                QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw."
                               "PIT36PIT37_ppKosztySPKwKraj.Kwota"))
            ->SetAsCurr(Zl(3000));
        // Written in lower case on purpose of the check: the search by analytic must not depend on
        // letter case.
        pForm->FindItemByAnalytic(QStringLiteral("pit37.pit36pit37.podatnik.pit36pit37_zalsp.kwota"))
            ->SetAsCurr(Zl(pZaliczki));
    } else {
        pForm->FindItem(52)->SetAsCurr(Zl(60000));
        // A sub-box takes its number from its parent: 53a is 53001.
        pForm->FindItem(53001)->SetAsCurr(Zl(3000));
        pForm->FindItem(56)->SetAsCurr(Zl(pZaliczki));
    }
}

TEST(Pit37EndToEnd, WritesByNumberAndAnalyticAndReadsTheTaxBack) {
    for (bool poAnalityce : {false, true}) {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        ASSERT_TRUE(set);
        TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
        ASSERT_TRUE(pit37);
        EXPECT_EQ(pit37->GetShortCaption(), QStringLiteral("PIT-37"));
        Wypelnij(pit37, 3000, poAnalityce);
        set->Calculate();
        // Taken right after the calculation, since the list describes the latest pass. The test
        // looks for five numbers in it and assumes nothing about their order or about further
        // entries.
        const std::vector<int> zmienione = pit37->GetCalcNrPolList();
        for (int nr : {129, 130, 135, 137, 138})
            EXPECT_NE(std::find(zmienione.begin(), zmienione.end(), nr), zmienione.end()) << nr;
        EXPECT_EQ(pit37->FindItem(129)->GetAsCurr(), Zl(57000));
        EXPECT_EQ(pit37->FindItem(137)->GetAsCurr(), Zl(3240));
        // Tax less advances: 3 240 − 3 000 = 240, so the overpayment in the next box stays 0.
        EXPECT_EQ(pit37->FindItem(138)->GetAsCurr(), Zl(240));
        EXPECT_EQ(pit37->FindItem(139)->GetAsCurr(), Zl(0));
        // A second pass reports only what changed: advances up, the amount due goes to an overpayment.
        pit37->FindItem(56)->SetAsCurr(Zl(4000));
        set->Calculate();
        EXPECT_EQ(pit37->FindItem(138)->GetAsCurr(), Zl(0));
        // 4 000 − 3 240 = 760. The amount due stops at 0 and does not go negative.
        EXPECT_EQ(pit37->FindItem(139)->GetAsCurr(), Zl(760));
    }
}

TEST(Pit37EndToEnd, TheTableGivesLabelsAndTheFooter) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    TIntfPtr<IDataTransferItem> stopka = pit37->FindItem(700);
    ASSERT_TRUE(stopka);
    // The field is found under the number 700 but shows a name as its symbol, so number and label
    // must not be treated as interchangeable.
    EXPECT_EQ(stopka->GetUserSymbol(), QStringLiteral("id_dane"));
    EXPECT_EQ(stopka->GetAnalytic(), QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst"));
    // A check box of a map with a table shows its own symbol as label.
    TIntfPtr<IDataTransferItem> hpn = pit37->FindItemByAnalytic(
        QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_CzyProgrObliczHPN.Tak.Logiczny"));
    ASSERT_TRUE(hpn);
    EXPECT_EQ(hpn->GetUserSymbol(), QStringLiteral("137a_1"));
    EXPECT_EQ(hpn->GetParentItem()->GetSymbol(), QStringLiteral("137"));
    // The number 131001 is 131 × 1000 + 1, the first sub-box of 131, and it is shown as 131a.
    EXPECT_EQ(pit37->FindItem(131001)->GetUserSymbol(), QStringLiteral("131a"));
}

TEST(Pit37EndToEnd, TwoSetsOnTwoThreadsGiveTheResultsOfOneAfterTheOther) {
    // Recalculates one set twenty times with the advances growing by 1, so the values kept are
    // those of the last round, advances + 19. The results go out through pointers, whose targets
    // must live until the work is done.
    auto policz = [](double zaliczki, Currency* podatek, Currency* doZaplaty) {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
        for (int i = 0; i < 20; ++i) {
            Wypelnij(pit37, zaliczki + i, false);
            set->Calculate();
        }
        *podatek = pit37->FindItem(137)->GetAsCurr();
        *doZaplaty = pit37->FindItem(138)->GetAsCurr();
    };
    Currency a1, a2, b1, b2, c1, c2, d1, d2;
    policz(1000, &a1, &a2);
    policz(2000, &b1, &b2);
    std::thread t1(policz, 1000, &c1, &c2);
    std::thread t2(policz, 2000, &d1, &d2);
    // The results of a thread may be read only after its join, which also keeps the local
    // variables alive while they are being written.
    t1.join();
    t2.join();
    EXPECT_EQ(a1, c1);
    EXPECT_EQ(a2, c2);
    EXPECT_EQ(b1, d1);
    EXPECT_EQ(b2, d2);
    // Ties the comparison to a known value: the last round has advances of 1000 + 19 = 1019,
    // leaving 2 221 to pay.
    EXPECT_EQ(a2, Zl(3240 - 1019));
}

} // namespace pit37_end_to_end_test
