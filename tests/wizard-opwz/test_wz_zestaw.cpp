// The PIT-WZ model on the private set of the year's module: entries at their places, moved and deleted,
// kinds changed, and the reliefs the set computes.
#include "wizard_fixture.h"

#include "app/calc_module_ng.h"
#include "wizard-opwz/wz_zestaw.h"

namespace test_wz_zestaw {

using namespace uWZ_Zestaw;

namespace {

// Runs the request model on the calculation module of a real main window and checks each change
// from two sides: through the model's own entries and through the items it wrote into the annexes
// of the data transfer set. The helpers look an item up by annex and analytic path, where annexes
// count from 0 while children, sections and months count from 1. Every test starts from a new
// model set to the taxpayer alone, so the tests share no entries. A fatal failure in SetUp keeps
// the test body from running, so the bodies use the model and its first annex without checking
// them again.
struct WZZestaw : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
        // The module a main window works with (bound to the program's entry points).
        module = NewWindow()->RozliczenieCore()->ActiveCalcModuleNG();
        ASSERT_TRUE(module);
        model = std::make_unique<TWZZestaw>(module);
        model->SetRodzajRozliczenia(wzrr_podatnika);
        ASSERT_TRUE(model->Zestaw());
        ASSERT_TRUE(model->PITSkala());
        ASSERT_TRUE(model->PITO(0));
    }
    TIntfPtr<IDataTransferItem> ItemOf(int Annex, const QString& Path) {
        IDataTransferPITO* p = model->PITO(Annex);
        return p ? p->FindItemByAnalytic(Path) : TIntfPtr<IDataTransferItem>();
    }
    // An empty result stands for a missing annex, a missing item or an empty item alike. A test
    // that must tell these apart fetches the item itself with ItemOf.
    QString PeselAt(int Annex, int Section) {
        TIntfPtr<IDataTransferItem> i = ItemOf(Annex, PeselPath(Section));
        return i && !i->GetIsEmpty() ? i->GetAsString() : QString();
    }
    // Nothing adds the child beforehand: asking the model for entry K is what brings it into
    // being, so the tests fill children upwards from 1. The first argument of SetCalyRok picks the
    // person, false for the taxpayer and true for the spouse; the second is the value.
    void Child(int K, const QString& Pesel) {
        TWZUlgaNaDziecko* u = model->UlgaNaDziecko(K);
        u->SetPesel(Pesel);
        u->SetImie(QStringLiteral("Dziecko %1").arg(K));
        u->SetCalyRok(false, true);
    }
    TCalcModuleNG* module = nullptr;
    std::unique_ptr<TWZZestaw> model;
};

TEST_F(WZZestaw, ChildrenTakeTheSectionsOfOneAnnexAfterAnother) {
    const int s = model->MaxSekcjiUlgaNaDzieciNaPITO();
    EXPECT_EQ(s, 8);
    // One child more than an annex holds, each with a distinct 11-character number: child 9 gets
    // 10000000009.
    for (int k = 1; k <= s + 1; ++k)
        Child(k, QStringLiteral("1%1").arg(k, 10, 10, QLatin1Char('0')));
    EXPECT_EQ(model->PITOCount(), 2);
    TWZUlgaNaDziecko* last = model->UlgaNaDziecko(s + 1);
    // With 8 sections to an annex, child 9 falls in annex (9 - 1) / 8 = 1, section (9 - 1) % 8 + 1
    // = 1.
    EXPECT_EQ(last->NrSekcjiUlgi(), 1);
    EXPECT_EQ(last->PITO(), model->PITO(1));
    EXPECT_EQ(PeselAt(1, 1), last->Pesel());
    EXPECT_EQ(PeselAt(0, s), model->UlgaNaDziecko(s)->Pesel());
    // Deleting the child of the second annex leaves one annex.
    model->DeleteUlgaNaDziecko(s + 1);
    EXPECT_EQ(model->UlgaNaDzieciCount(), s);
    EXPECT_EQ(model->PITOCount(), 1);
}

TEST_F(WZZestaw, InsertingAndDeletingMoveTheValuesThroughTheSections) {
    for (int k = 1; k <= 3; ++k)
        Child(k, QStringLiteral("P%1").arg(k));
    // Only child 2 gets spouse's months, which shows later that an insertion moves the whole entry
    // and not just its PESEL.
    model->UlgaNaDziecko(2)->SetMiesiace(true, TMiesiace::Range(5, 12));
    model->InsertDziecko(1);
    ASSERT_EQ(model->UlgaNaDzieciCount(), 4);
    EXPECT_TRUE(model->UlgaNaDziecko(1)->Pesel().isEmpty());
    EXPECT_TRUE(PeselAt(0, 1).isEmpty());
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(model->UlgaNaDziecko(k)->Pesel(), QStringLiteral("P%1").arg(k - 1));
        EXPECT_EQ(PeselAt(0, k), QStringLiteral("P%1").arg(k - 1));
        EXPECT_EQ(model->UlgaNaDziecko(k)->NrSekcjiUlgi(), k);
    }
    EXPECT_EQ(model->UlgaNaDziecko(3)->Miesiace(true), TMiesiace::Range(5, 12));
    // An insertion beyond the end appends.
    model->InsertDziecko(99);
    EXPECT_EQ(model->UlgaNaDzieciCount(), 5);
    // The last child goes first; deleting child 1 before it would renumber it to 4. P1, P2 and P3
    // are then back at 1 to 3.
    model->DeleteUlgaNaDziecko(5);
    model->DeleteUlgaNaDziecko(1);

    // Deleting child 2 of three.
    model->DeleteUlgaNaDziecko(2);
    ASSERT_EQ(model->UlgaNaDzieciCount(), 2);
    EXPECT_EQ(model->UlgaNaDziecko(1)->Pesel(), QStringLiteral("P1"));
    EXPECT_EQ(model->UlgaNaDziecko(2)->Pesel(), QStringLiteral("P3"));
    EXPECT_EQ(PeselAt(0, 2), QStringLiteral("P3"));
    EXPECT_TRUE(PeselAt(0, 3).isEmpty());
    // P3 has moved up to section 2, so section 3 must be emptied of its other values too. The item
    // itself still exists, only without a value.
    TIntfPtr<IDataTransferItem> calyRok3 = ItemOf(0, CalyRokPath(0, 3));
    ASSERT_TRUE(calyRok3);
    EXPECT_TRUE(calyRok3->GetIsEmpty());
    // Deleting beyond the count changes nothing.
    model->DeleteUlgaNaDziecko(7);
    EXPECT_EQ(model->UlgaNaDzieciCount(), 2);
}

TEST_F(WZZestaw, MonthsAreWrittenAsTwelveItems) {
    TWZUlgaNaDziecko* u = model->UlgaNaDziecko(1);
    u->SetMiesiace(false, TMiesiace::Range(5, 12));
    for (int m = 1; m <= 12; ++m) {
        TIntfPtr<IDataTransferItem> i = ItemOf(0, MiesiacPath(0, 1, m));
        ASSERT_TRUE(i) << m;
        EXPECT_EQ(i->GetAsBool(), m >= 5) << m;
    }
    // An empty month set must leave the items without a value, which is not the same as writing
    // false to them.
    u->SetMiesiace(false, TMiesiace());
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(ItemOf(0, MiesiacPath(0, 1, m))->GetIsEmpty()) << m;
}

TEST_F(WZZestaw, TheSetComputesTheReliefsAndAKindChangeMakesTheEntriesAgain) {
    TWZUlgaNaDziecko* u = model->UlgaNaDziecko(1);
    u->SetPesel(QStringLiteral("15251400014"));
    u->SetImie(QStringLiteral("Ola"));
    u->SetDataUr(QDate(2015, 5, 14));
    u->SetCalyRok(false, true);
    const Currency whole = u->Kwota(false);
    // In raw units this is 12 months of 926700; the six months below give 6 * 926700 = 5560200.
    EXPECT_EQ(whole, Currency::FromRaw(11120400));
    u->SetCalyRok(false, false);
    u->SetMiesiace(false, TMiesiace::Range(7, 12));
    EXPECT_EQ(u->Kwota(false), Currency::FromRaw(5560200));

    // Jointly: the spouse's months give the spouse's relief in the new set.
    IDataTransferSet* old = model->Zestaw();
    model->SetRodzajRozliczenia(wzrr_maloznkow);
    // The earlier set serves only as an address to compare with and is not read after the change.
    EXPECT_NE(model->Zestaw(), old);
    EXPECT_EQ(model->Zestaw()->GetRodzajRozliczenia(), rrMalzonkowRazem);
    TWZUlgaNaDziecko* again = model->UlgaNaDziecko(1);
    EXPECT_EQ(again->Zestaw(), model->Zestaw());
    EXPECT_EQ(again->Pesel(), QStringLiteral("15251400014"));
    EXPECT_EQ(PeselAt(0, 1), QStringLiteral("15251400014"));
    // The taxpayer's July to December came over with the entry, so January to June for the spouse
    // completes the year and each person gets half of the whole relief.
    again->SetMiesiace(true, TMiesiace::Range(1, 6));
    EXPECT_EQ(again->Kwota(true), Currency::FromRaw(5560200));
    EXPECT_EQ(again->Kwota(false), Currency::FromRaw(5560200));
}

TEST_F(WZZestaw, RehabilitationExpensesAreWrittenAndTheTotalComputed) {
    TRehabilitacja* r = model->Rehabilitacja(0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PITO(), model->PITO(0));
    r->SetKwotaLekiMiesiac(1, Currency::FromInt(250));
    r->SetKwotaLekiMiesiac(2, Currency::FromInt(80));
    r->SetPies(Currency::FromInt(2280));
    const Currency total = r->Calculate();
    r->UpdateKwotaLekiMiesiac2();
    // Of the 250 spent in month 1, 150 counts, 100 being taken off. The 80 of month 2 stays below
    // that and adds nothing to the total, 150 + 2280 = 2430.
    EXPECT_EQ(r->KwotaLekiMiesiac2(1), uWZ_Zestaw::TCurrencyRecord::Create(Currency::FromInt(150), false));
    EXPECT_EQ(r->KwotaLekiMiesiac2(3).Value, Currency());
    EXPECT_EQ(total, Currency::FromInt(150 + 2280));
    r->Clear();
    EXPECT_EQ(r->Calculate(), Currency());
    TIntfPtr<IDataTransferItem> pies =
        ItemOf(0, RehabilitacjaPath(0, QStringLiteral("PITO_PiesAsystujacy.Kwota")));
    ASSERT_TRUE(pies);
    EXPECT_TRUE(pies->GetIsEmpty());
}

} // namespace

} // namespace test_wz_zestaw
