/*
 * Checks how tax paid abroad is kept per person and country, in step with foreign business items
 * that use proportional deduction, and how it reaches the annexes of the scale and linear returns.
 * Zagr and Topic build the JSON, Podatek finds the tax item, and ZGKraju with Box14 or Box31 reads
 * what was written. The usual order is to apply business items first, then set amounts on the tax
 * item the sync has made. A second TRun over the same data set tests the way back from the return.
 */
#include "business_fixture.h"

namespace test_podatek_zagranica {

using namespace business_fixture;

namespace test_podatek_zagranica {
// pForma is the name of the JSON key set to true, so it chooses the form of taxation. The country
// goes through UTF-8 because some tests pass letters outside Latin-1, such as the one in "ŁOTWA".
// All three texts are given to one arg call, so a marker inside a value is not replaced again.
QString Zagr(const char* pKraj, const char* pForma = "FormaOpodatSkala", const char* pKogo = "Podatnik") {
    return QStringLiteral(R"({"Polska":false,"Kogo":"%3","%1":true,"Kraj":{"Value":"%2"},"Proporcja":true,)"
                          R"("DzialalnoscJednoosobowa":true,"Przychod":1000,"Koszty":100})")
        .arg(QString::fromLatin1(pForma), QString::fromUtf8(pKraj), QString::fromLatin1(pKogo));
}
QString Topic(const QStringList& pItems) {
    return QStringLiteral(R"({"DGZasadyOgolne":[%1]})").arg(pItems.join(u','));
}
TPodatekZaplaconyZaGranicaItem* Podatek(TRun& pRun, const QString& pKraj, TKogoDane pKogo = kdPod) {
    // Null covers two cases: the person has no tax data at all, or has some but none for this
    // country.
    TPodatekZaplaconyZaGranica* o = Podatki(pRun)->Osoby(pKogo);
    return o ? o->GetItemKraj(pKraj) : nullptr;
}
TPITZG* ZGKraju(THolder* pReturn, const QString& pKraj, TKogoDane pKogo = kdPod) {
    // Gives the first annex whose country matches by KrajeRowne, the comparison that one of the
    // tests below pins down. With two annexes of one country the later one is not seen.
    for (TPITZG* zg : ZGs(pReturn, pKogo))
        if (KrajeRowne(Text(zg->Panstwo), pKraj)) return zg;
    return nullptr;
}
double Box14(TPITZG* zg) {
    // -2 stands for a missing annex and keeps it apart from -1, which a test below expects from an
    // annex that exists but had no tax written.
    return zg ? Amount(zg->PIT36->DG->PITZG_BPodatekDG) : -2;
}
double Box31(TPITZG* zg) {
    return zg ? Amount(zg->PIT36L->PITZG_PodatekDGLin) : -2;
}

TEST_F(TIncomeEnv, TaxPaidAbroadGoesIntoBox14OfItsCountryAndComesBack) {
    TRun run(rrPodatnika);
    run.Apply(Topic({Zagr("Niemcy")}));
    // No tax item was in the JSON; applying the business item has to create it. The lower-case
    // lookup must still find it, while KrajText keeps the spelling of the business item.
    TPodatekZaplaconyZaGranicaItem* p = Podatek(run, QStringLiteral("niemcy"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->KrajText(), u"Niemcy");
    EXPECT_FALSE(p->FKraj->GetEnabled());
    p->FPodatekSkala->SetAsVariant(Kwota(100));
    EXPECT_EQ(Box14(ZGKraju(SkalaHolder(run), QStringLiteral("Niemcy"))), 100);
    // Foreign tax on the scale raises a requested PIT-37 to PIT-36.
    EXPECT_EQ(Podatki(run)->RequiredSkalaType(kdPod, rp_PIT37), rp_PIT36);

    // A new run over the first run's data set has to recover the tax item from the return, and
    // then write the same 100 again.
    TRun again(run.Root->GetZestaw());
    TPodatekZaplaconyZaGranicaItem* back = Podatek(again, QStringLiteral("Niemcy"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Field(back->FPodatekSkala), 100);
    EXPECT_EQ(Box14(ZGKraju(SkalaHolder(again), QStringLiteral("Niemcy"))), 100);
}

TEST_F(TIncomeEnv, OneTaxItemForBothFormsOfACountryAndNoneForAnUnusedCountry) {
    TRun run(rrPodatnika);
    run.Apply(Topic({Zagr("Niemcy"), Zagr("Niemcy", "FormaOpodatLiniowka")}));
    // Two business items of one country, one per form, share one tax item with an amount field for
    // each form.
    ASSERT_EQ(Podatki(run)->Osoby(kdPod)->GetItemCount(), 1);
    TPodatekZaplaconyZaGranicaItem* p = Podatek(run, QStringLiteral("Niemcy"));
    p->FPodatekSkala->SetAsVariant(Kwota(40));
    p->FPodatekLiniowka->SetAsVariant(Kwota(60));
    EXPECT_EQ(Box14(ZGKraju(SkalaHolder(run), QStringLiteral("Niemcy"))), 40);
    // The linear return is separate from the scale one and has its own annex for the same country,
    // so 40 and 60 must not meet in one box.
    ASSERT_NE(LinHolder(run), nullptr);
    EXPECT_EQ(Box31(ZGKraju(LinHolder(run), QStringLiteral("Niemcy"))), 60);
    // Linear tax makes spouses settle separately and a single parent alone.
    EXPECT_EQ(Podatki(run)->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroPodatnika);
    EXPECT_EQ(Podatki(run)->RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);

    // A tax item whose country no business item has writes nothing.
    TPodatekZaplaconyZaGranicaItem* obcy = Podatki(run)->Osoby(kdPod)->AddItem();
    obcy->FKraj->SetAsVariant(QStringLiteral("Peru"));
    obcy->FPodatekSkala->SetAsVariant(Kwota(5));
    // Peru has a tax item with 5 in it but no business item, so the annex itself must be absent,
    // not just its box empty.
    EXPECT_EQ(ZGKraju(SkalaHolder(run), QStringLiteral("Peru")), nullptr);
}

TEST_F(TIncomeEnv, AnnexesOfOneCountryAddUpInTheRebuild) {
    TRun run(rrPodatnika);
    run.Apply(Topic({Zagr("Austria")}));
    THolder* ret = SkalaHolder(run);
    ASSERT_EQ(ZGs(ret).size(), 1);
    // The box is filled directly in the return, past the tax item, so that the amount can reach
    // the item through the rebuild alone.
    ZGs(ret)[0]->PIT36->DG->PITZG_BPodatekDG->SetValue(Currency::FromInt(30));
    TPITZG* drugi =
        dynamic_cast<TPITZG*>(ret->FHolder(THolderClass::THPITZG, kdPod, true, 1, rp_Default)->Form());
    drugi->Panstwo->SetValue(QStringLiteral("Austria"));
    drugi->PIT36->DG->PITZG_BPodatekDG->SetValue(Currency::FromInt(20));

    TRun again(run.Root->GetZestaw());
    TPodatekZaplaconyZaGranicaItem* p = Podatek(again, QStringLiteral("Austria"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Podatki(again)->Osoby(kdPod)->GetItemCount(), 1);
    // 30 from the first annex and 20 from the second become one item with 50.
    EXPECT_EQ(Field(p->FPodatekSkala), 50);
    // ZGKraju returns the first match, so the sum is expected there in place of its earlier 30.
    EXPECT_EQ(Box14(ZGKraju(SkalaHolder(again), QStringLiteral("Austria"))), 50);
}

TEST_F(TIncomeEnv, CountriesOfTheSyncAndOfTheWriteFoldTheSameLetters) {
    TRun run(rrPodatnika);
    // The user's tax item spelt one way, the business item another: one country for every step.
    TPodatekZaplaconyZaGranica* o = Podatki(run)->AddKogo(kdPod);
    // The tax item exists before any business item. Apply must recognise it as the same country
    // and keep the count at 1, or the 70 would stay on an item that nothing writes.
    TPodatekZaplaconyZaGranicaItem* p = o->AddItem();
    p->FKraj->SetAsVariant(QStringLiteral("Łotwa"));
    p->FPodatekSkala->SetAsVariant(Kwota(70));
    run.Apply(Topic({Zagr("ŁOTWA")}));
    EXPECT_EQ(o->GetItemCount(), 1);
    EXPECT_EQ(Box14(ZGKraju(SkalaHolder(run), QStringLiteral("ŁOTWA"))), 70);
    // Ł and ł count as different letters although plain ones fold: "Łotwa" equals "ŁOTWA" for the
    // sync and the write above, but not "łotwa".
    EXPECT_FALSE(KrajeRowne(QStringLiteral("Łotwa"), QStringLiteral("łotwa")));
}

TEST_F(TIncomeEnv, SpouseDataAndTheDeletionGuardOfTheTaxTopic) {
    TRun run(rrPodatnika);
    auto* col = Podatki(run);
    TPodatekZaplaconyZaGranica* m = col->AddKogo(kdMal);
    TPodatekZaplaconyZaGranicaItem* i = m->AddItem();
    i->FKraj->SetAsVariant(QStringLiteral("Niemcy"));
    // Spouse data alone turns a single settlement into a joint one; an amount in the linear field
    // then turns it into a separate one.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
    i->FPodatekLiniowka->SetAsVariant(Kwota(1));
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowOsobno);
    // The linear amount does not raise the scale form, so PIT-37 stays.
    EXPECT_EQ(col->RequiredSkalaType(kdMal, rp_PIT37), rp_PIT37);

    auto* dialogs = new TRecordingDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    run.Apply(Topic({Zagr("Niemcy")}));
    // Deletion goes through the interface, the path on which the guard asks the dialogs. The
    // foreign proportional item applied above still needs this data, so one message is expected
    // and the person's topic must remain.
    TIntfPtr<IPodatekZaplaconyZaGranica> pod(static_cast<IPodatekZaplaconyZaGranica*>(col->Osoby(kdPod)));
    pod->Delete();
    ASSERT_EQ(dialogs->Asked.size(), 1);
    EXPECT_EQ(dialogs->Asked[0],
              u"Nie można usunąć modułu \"Podatek zapłacony za granicą - podatnika\" - podanie tych "
              u"danych jest wymagane jak istnieją moduły zagraniczne działalności gospodarczej z "
              u"metodą odliczenia proporcjonalnego.");
    EXPECT_NE(col->Osoby(kdPod), nullptr);
}

TEST_F(TIncomeEnv, AnEmptyTaxItemGoesWithItsLastProportionalItemAndOneWithAnAmountStays) {
    TRun run(rrPodatnika);
    run.Apply(Topic({Zagr("Niemcy"), Zagr("Austria")}));
    Podatek(run, QStringLiteral("Austria"))->FPodatekSkala->SetAsVariant(Kwota(10));
    TDzialGospZasadyOgolne* niemcy = DGItem(run, 0);
    // Switching to progression takes away the country's last proportional item. The tax item for
    // Niemcy holds no amount and goes; the one for Austria holds 10 and must survive the same
    // step.
    niemcy->FProgresja->SetValue(true);
    EXPECT_EQ(Podatek(run, QStringLiteral("Niemcy")), nullptr);
    DGItem(run, 1)->FProgresja->SetValue(true);
    ASSERT_NE(Podatek(run, QStringLiteral("Austria")), nullptr);
}

TEST_F(TIncomeEnv, MovingACountryAsksAndMovesBothAmountsWithoutCountingThemTwice) {
    const QString text =
        QStringLiteral("Usunąć, czy przenieść zapłacony za granicą podatek: \r\n- PIT-36 w wysokości: 100 zł,"
                       "\r\n- PIT-36L w wysokości: 0 zł?");
    // The first pass leaves A without business items after the move, the second keeps a linear
    // item of A. The question and the sum in B must be the same in both.
    for (bool anotherA : {false, true}) {
        TRun run(rrPodatnika);
        auto* dialogs = new TRecordingDialogs;
        run.Root->SetAsystentDialogs(dialogs);
        QStringList items{Zagr("A"), Zagr("B")};
        // A linear item of A keeps A's tax item, which then holds nothing.
        if (anotherA) items << Zagr("A", "FormaOpodatLiniowka");
        run.Apply(Topic(items));
        Podatek(run, QStringLiteral("A"))->FPodatekSkala->SetAsVariant(Kwota(100));
        Podatek(run, QStringLiteral("B"))->FPodatekSkala->SetAsVariant(Kwota(50));
        // Drops what the setup may have asked, so that Asked[0] belongs to the change of country.
        dialogs->Asked.clear();
        // Both amounts are checked just before the move, so a wrong total afterwards can be blamed
        // on the move alone.
        ASSERT_EQ(Field(Podatek(run, QStringLiteral("B"))->FPodatekSkala), 50);
        ASSERT_EQ(Field(Podatek(run, QStringLiteral("A"))->FPodatekSkala), 100);
        DGItem(run, 0)->FKraj->SetAsVariant(QStringLiteral("B"));
        ASSERT_FALSE(dialogs->Asked.isEmpty());
        EXPECT_EQ(dialogs->Asked[0], text);
        // 50 already in B plus 100 from A gives 150. Counting A's amount once more would give 250.
        EXPECT_EQ(Field(Podatek(run, QStringLiteral("B"))->FPodatekSkala), 150);
        TPodatekZaplaconyZaGranicaItem* a = Podatek(run, QStringLiteral("A"));
        if (!anotherA) {
            EXPECT_EQ(a, nullptr);
        } else {
            ASSERT_NE(a, nullptr);
            // The linear item still needs A's tax item, so it stays but has to be emptied, or the
            // moved 100 would exist in both countries.
            EXPECT_TRUE(a->IsEmptyCurrency());
        }
        EXPECT_EQ(Box14(ZGKraju(SkalaHolder(run), QStringLiteral("B"))), 150);
        EXPECT_EQ(ZGKraju(SkalaHolder(run), QStringLiteral("A")), nullptr);
        if (anotherA) {
            // -1 and not -2: A's annex in the linear return is still there, with no tax in the
            // box.
            EXPECT_EQ(Box31(ZGKraju(LinHolder(run), QStringLiteral("A"))), -1);
        }
    }
}

TEST_F(TIncomeEnv, MovingWithoutAConflictOrRefusingTheMove) {
    TRun run(rrPodatnika);
    auto* dialogs = new TRecordingDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    run.Apply(Topic({Zagr("A"), Zagr("B")}));
    Podatek(run, QStringLiteral("A"))->FPodatekSkala->SetAsVariant(Kwota(100));
    // B's tax item has no amount yet, so there is nothing to reconcile and 100 moves without a
    // question.
    dialogs->Asked.clear();
    DGItem(run, 0)->FKraj->SetAsVariant(QStringLiteral("B"));
    EXPECT_TRUE(dialogs->Asked.isEmpty());
    EXPECT_EQ(Field(Podatek(run, QStringLiteral("B"))->FPodatekSkala), 100);

    // Answer 2 refuses the change: the country stays.
    Podatek(run, QStringLiteral("B"))->FPodatekSkala->SetAsVariant(Kwota(100));
    // B holds 100 again and C gets 7, which makes the conflict that brings up the question.
    run.Apply(Topic({Zagr("C")}));
    Podatek(run, QStringLiteral("C"))->FPodatekSkala->SetAsVariant(Kwota(7));
    dialogs->MoveAnswer = 2;
    // The second Apply adds its item after the existing ones, so C is taken from the end.
    TDzialGospZasadyOgolne* c = DGItem(run, DG(run)->GetItemCount() - 1);
    c->FKraj->SetAsVariant(QStringLiteral("B"));
    // A refusal has to undo the country on the business item as well as leave the 7 where it was.
    EXPECT_EQ(c->KrajText(), u"C");
    EXPECT_EQ(Field(Podatek(run, QStringLiteral("C"))->FPodatekSkala), 7);

    // The form changes in a country no other scale item has: the update question, nothing moves.
    dialogs->Asked.clear();
    c->FFormaOpodatLiniowka->SetValue(true);
    ASSERT_EQ(dialogs->Asked.size(), 1);
    EXPECT_TRUE(
        dialogs->Asked[0].startsWith(u"Zaktualizuj informację o podatku zapłaconym za granicą.\r\n\r\n"));
    // The 7 stays in the scale field even though the business item is now linear; the question
    // just tells the user to update it.
    EXPECT_EQ(Field(Podatek(run, QStringLiteral("C"))->FPodatekSkala), 7);
}

} // namespace test_podatek_zagranica

} // namespace test_podatek_zagranica
