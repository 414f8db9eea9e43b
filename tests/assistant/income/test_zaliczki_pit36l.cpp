/*
 * Checks the linear-tax advances of each person: how they are written into that person's PIT-36L,
 * rebuilt from it, generated from business items and protected from deletion. Tests either apply
 * JSON through TRun or write the return's fields by hand and let a second TRun read them. Col and
 * Pozycja fetch the topic anew on each call, so they show its state at that moment.
 */
#include "business_fixture.h"

namespace test_zaliczki_pit36l {

using namespace business_fixture;

namespace test_zaliczki_pit36l {
// One domestic linear item with 90000 revenue and 30000 costs, so 60000 income. It is an array
// element without brackets, put in place of %1.
const QString kLiniowa = QStringLiteral(
    R"({"Polska":true,"Kogo":"Podatnik","FormaOpodatLiniowka":true,"DzialalnoscJednoosobowa":true,"Przychod":90000,)"
    R"("Koszty":30000})");
auto* Col(TRun& pRun) {
    return pRun.Topic<TZaliczkiPIT36LCol>(TAsyTopicRow::ZaliczkiPIT36L);
}
TZaliczkiPIT36L* Pozycja(TRun& pRun, int pIndex = 0) {
    // The cast is unchecked, so the index must belong to an existing item.
    return static_cast<TZaliczkiPIT36L*>(Col(pRun)->Item(pIndex));
}

TEST_F(TIncomeEnv, LinearAdvancesGoIntoThePersonsPIT36LAndComeBack) {
    TRun run(rrPodatnika);
    const QString out =
        run.Apply(QStringLiteral(R"({"DGZasadyOgolne":[%1],"ZaliczkiPIT36L":[{"Kogo":"Podatnik",)"
                                 R"("DzialGosp":{"ZaliczkaNalezna":4000},"FZaliczkiArt44ust1_3":300,)"
                                 R"("PodatekArt44ust1b_12":20,"ZaplaconZalArt44Ust1Pkt1M_5":250,)"
                                 R"("ZaplaconZalArt44Ust1CzyRowneNie":true}]})")
                      .arg(kLiniowa));
    TPIT36L* f = Lin(run);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Amount(f->PIT36L_ZaliczkaDG), 4000);
    // The number at the end of the JSON key is the index itself, with no shift: _3 goes to [3] and
    // _12 to Month[12].
    EXPECT_EQ(Amount(f->PIT36L_NaleznZalArt44Ust1Pkt1M[3]), 300);
    EXPECT_EQ(Amount(f->PIT36L_ZryczPodDochArt44Ust1b->Month[12]), 20);
    EXPECT_EQ(Amount(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[5]), 250);
    // Only the no option of the pair was written.
    EXPECT_TRUE(f->PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne->GetItems(1)->GetValue());
    EXPECT_FALSE(f->PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne->GetItems(0)->GetValue());
    // The other yes/no pair was not in the input and must stay without an answer, which differs
    // from an answer of no.
    EXPECT_TRUE(f->PIT36L_ZaplaconPodatekArt30gCzyRowne->GetEmpty());
    // The business row mirrors the return's boxes.
    const QJsonObject z = TopicOf(out, "ZaliczkiPIT36L").at(0).toObject();
    // Neither value was given in the advances item; they come from the business item, 90000 and
    // 90000 - 30000 = 60000.
    EXPECT_EQ(Num(z.value(u"DzialGosp").toObject().value(u"Przychod")), 90000) << out.toStdString();
    EXPECT_EQ(Num(z.value(u"DzialGosp").toObject().value(u"Dochod")), 60000);

    const QJsonArray back = TopicOf(run.Rebuilt(), "ZaliczkiPIT36L");
    ASSERT_EQ(back.size(), 1);
    // Comparing the whole object catches a field that the rebuild loses as well as one that it
    // adds.
    EXPECT_EQ(back.at(0).toObject(), z);
}

TEST_F(TIncomeEnv, LinearAdvancesAreGeneratedGuardedAndLeaveNoTickBehind) {
    TRun run(rrPodatnika);
    auto* dialogs = new TRecordingDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    run.Apply(QStringLiteral(R"({"DGZasadyOgolne":[%1]})").arg(kLiniowa));
    // Generating advances must make an item for the taxpayer, who has linear business, and none
    // for the spouse, who has none.
    run.Root->WygenerujZaliczki();
    ASSERT_TRUE(Col(run)->Exist(kdPod));
    EXPECT_FALSE(Col(run)->Exist(kdMal));
    TZaliczkiPIT36L* z = Pozycja(run);
    z->FCzyRowne[0]->SetValue(true);
    EXPECT_TRUE(Lin(run)->PIT36L_ZaplaconPodatekArt30gCzyRowne->GetItems(0)->GetValue());

    // Linear business still there: the item stays.
    TIntfPtr<IAsyNode> ref(static_cast<IAsyNode*>(z));
    // ref holds the node through an interface while Delete runs. The deletion is expected to be
    // refused, which is why z can still be read below.
    ref->Delete();
    ASSERT_EQ(dialogs->Asked.size(), 1);
    EXPECT_EQ(dialogs->Asked[0],
              u"Nie można usunąć modułu \"Zaliczki - PIT-36L podatnika\" - podanie tych danych jest "
              u"wymagane jak istnieją inne moduły dot. opodatkowania wg liniówki.");
    EXPECT_FALSE(z->AutoFree());

    // Deleted through the collection, the item's tick goes with it.
    Col(run)->DeleteAt(0);
    // Changing the revenue after the deletion gives the return a further update, so a tick left in
    // it would show. The return is then looked up again and not reused.
    DGItem(run, 0)->FPrzychod->SetAsVariant(Kwota(95000));
    ASSERT_NE(Lin(run), nullptr);
    EXPECT_TRUE(Lin(run)->PIT36L_ZaplaconPodatekArt30gCzyRowne->GetEmpty());
}

TEST_F(TIncomeEnv, AReturnWithOnlyIncomeGivesNoAdvancesItemAndTheSpouseReturnIsRead) {
    for (bool zaliczka : {false, true}) {
        TRun run(rrMalzonkowOsobno);
        // Index 0 is the spouse's first PIT-36L; the fields are set straight in the form, with no
        // topic involved.
        THolder* h = run.Root->Holder()->FHolder(THolderClass::THPIT36L, kdMal, true, 0, rp_Default);
        ASSERT_NE(h, nullptr);
        auto* f = dynamic_cast<TPIT36L*>(h->Form());
        f->PIT36L_DochodDG->SetValue(Currency::FromInt(500));
        // An advance alone makes the spouse's item, read from the spouse's own return.
        if (zaliczka) f->PIT36L_ZaliczkaDG->SetValue(Currency::FromInt(80));
        TRun again(run.Root->GetZestaw());
        // Income of 500 alone must give no item, while the additional advance of 80 gives exactly
        // one.
        ASSERT_EQ(Col(again)->GetItemCount(), zaliczka ? 1 : 0);
        if (zaliczka) {
            EXPECT_EQ(Pozycja(again)->Kogo(), kdMal);
            EXPECT_EQ(Field(Pozycja(again)->FDzialGosp->FZaliczkaNalezna), 80);
        }
    }
}

} // namespace test_zaliczki_pit36l

} // namespace test_zaliczki_pit36l
