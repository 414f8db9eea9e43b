/*
 * Checks deduction topics that hold plain amounts and flags per person: where an amount lands in
 * the returns, which settlement kind it calls for, and how it comes back when the answers are
 * rebuilt. Small helpers walk from a PITO and a position to one entry field or tick box, so a test
 * can both read the form and change it. Data goes from JSON or a directly set field to the forms,
 * and in some tests back from an edited form to the answer.
 */
#include "deductions_fixture.h"

#include "calc/y2022/pito/pito_rows.h"

namespace test_single_amounts {

using namespace deductions_fixture;

namespace test_single_amounts {
// The row has to be a TWierszPITO: the cast result is used at once, without a null test.
TPoleFormularza* Wpis(TKwota2Nieujemna* w) {
    return dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(w)->Wpis;
}
// The position picks the person within one PITO: 1 is the owner of the return, 2 the spouse on a
// joint scale return. Refund, internet, thermo and IKZE rows are reached through Dochod, pupils
// and activation through Podatek.
TPoleFormularza* Zwrot(TPITO* p, int poz) {
    return Wpis(Dochod(p, poz)->PITO_ZwrotSwiadczen);
}
TPoleFormularza* Uczniowie(TPITO* p, int poz) {
    return Wpis(Podatek(p, poz)->PITO_UlgaZaWyszkolenieUczniow);
}
TPoleFormularza* Aktywizacja(TPITO* p, int poz) {
    return Wpis(Podatek(p, poz)->PITO_SkladkiZUSAktywiz);
}
TPoleFormularza* Internet(TPITO* p, int poz) {
    return Wpis(Dochod(p, poz)->PITO_UlgaInternetowa);
}
// The tick box belongs to the concrete row class and not to the common row, so this casts further
// than Wpis does.
TPFLogiczne* InternetFlaga(TPITO* p, int poz) {
    return dynamic_cast<Ex2022::PITOClasses::TPITO_UlgaInternetowa*>(Dochod(p, poz)->PITO_UlgaInternetowa)
        ->PITO_ppUlgaInternetowa;
}
TPoleFormularza* Termo(TPITO* p, int poz) {
    return Wpis(Dochod(p, poz)->PITO_Termomodernizacja);
}
TPoleFormularza* IKZE(TPITO* p, int poz) {
    return Wpis(Dochod(p, poz)->PITO_WplatyNaIKZE);
}
TPFLogiczne* IKZEFlaga(TPITO* p, int poz) {
    return dynamic_cast<Ex2022::PITOClasses::TPITO_WplatyNaIKZE*>(Dochod(p, poz)->PITO_WplatyNaIKZE)
        ->PITO_ppWplatyNaIKZEProwadzPozarolDzial;
}

using SingleAmounts = TDeductionsEnv;

TEST_F(SingleAmounts, AmountsLandInTheirReturnAndPosition) {
    using R = TAsyTopicRow;
    // Where a spouse's amount goes depends on both the kind and the form of taxation. Jointly on
    // the scale it shares the taxpayer's return at position 2 (60 under kdPod, 2), while a joint
    // lump sum still goes to the spouse's own PIT-28 at position 1 (60 under kdMal, 1).
    // Separately, the spouse's return is used at position 1.
    const TPlacementCase cases[] = {
        {"refund, taxpayer scale", rrPodatnika, R::ZwrotNienalezniePobranychSwiadczen,
         R"({"Kogo":"Podatnik","Skala":100})", THolderClass::THPITSkala, kdPod, 1, &Zwrot, 100, "Skala",
         "Podatnik"},
        {"refund, spouse lump sum jointly", rrMalzonkowRazem, R::ZwrotNienalezniePobranychSwiadczen,
         R"({"Kogo":"Malzonek","Ryczalt":60})", THolderClass::THPIT28, kdMal, 1, &Zwrot, 60, "Ryczalt",
         "Malzonek"},
        {"refund, spouse scale jointly", rrMalzonkowRazem, R::ZwrotNienalezniePobranychSwiadczen,
         R"({"Kogo":"Malzonek","Skala":60})", THolderClass::THPITSkala, kdPod, 2, &Zwrot, 60, "Skala",
         "Malzonek"},
        {"pupils, taxpayer lump sum", rrPodatnika, R::WyszkolUczniow, R"({"Kogo":"Podatnik","Ryczalt":80})",
         THolderClass::THPIT28, kdPod, 1, &Uczniowie, 80, "Ryczalt", "Podatnik"},
        {"activation, spouse separately", rrMalzonkowOsobno, R::SkladkiSpolGosp,
         R"({"Kogo":"Malzonek","Skala":30})", THolderClass::THPITSkala, kdMal, 1, &Aktywizacja, 30, "Skala",
         "Malzonek"},
        {"internet, spouse jointly", rrMalzonkowRazem, R::Internet, R"({"Kogo":"Malzonek","Skala":760})",
         THolderClass::THPITSkala, kdPod, 2, &Internet, 760, "Skala", "Malzonek"},
        {"thermo, taxpayer linear", rrPodatnika, R::Termomodernizacja,
         R"({"Kogo":"Podatnik","Liniowka":5000})", THolderClass::THPIT36L, kdPod, 1, &Termo, 5000, "Liniowka",
         "Podatnik"},
        {"thermo, spouse scale jointly", rrMalzonkowRazem, R::Termomodernizacja,
         R"({"Kogo":"Malzonek","Skala":700})", THolderClass::THPITSkala, kdPod, 2, &Termo, 700, "Skala",
         "Malzonek"},
        {"IKZE, spouse linear separately", rrMalzonkowOsobno, R::IKZE,
         R"({"Kogo":"Malzonek","Liniowka":1000})", THolderClass::THPIT36L, kdMal, 1, &IKZE, 1000, "Liniowka",
         "Malzonek"},
        {"IKZE, taxpayer lump sum", rrPodatnika, R::IKZE, R"({"Kogo":"Podatnik","Ryczalt":400})",
         THolderClass::THPIT28, kdPod, 1, &IKZE, 400, "Ryczalt", "Podatnik"},
    };
    for (const TPlacementCase& c : cases)
        CheckPlacement(c);
}

// Asks each collection which settlement kind its data needs, given a starting kind. Spouse data
// turns an individual settlement into a joint one but leaves separate spouses alone. Linear tax
// moves the other way: a single parent becomes an individual taxpayer, and a joint settlement
// becomes a separate one.
TEST_F(SingleAmounts, RequiredSettlementKind) {
    struct TCase {
        const char* Name;
        TAsyTopicRow Row;
        // One item object; the loop wraps it in an array, as a topic takes a list.
        const char* Item;
        // The starting kind is only an argument of the query. The set of the run itself stays
        // rrPodatnika in every case.
        TEnumRodzajRozliczenia Value;
        TEnumRodzajRozliczenia Expected;
    };
    using R = TAsyTopicRow;
    const TCase cases[] = {
        {"refund: spouse data, separately stays", R::ZwrotNienalezniePobranychSwiadczen,
         R"({"Kogo":"Malzonek","Skala":5})", rroMalzonkowOsobno, rroMalzonkowOsobno},
        {"pupils: spouse data", R::WyszkolUczniow, R"({"Kogo":"Malzonek","Ryczalt":5})", rroPodatnika,
         rroMalzonkowRazem},
        {"internet: spouse data", R::Internet, R"({"Kogo":"Malzonek","Skala":5})", rroPodatnika,
         rroMalzonkowRazem},
        {"thermo: single parent linear", R::Termomodernizacja, R"({"Kogo":"Podatnik","Liniowka":5})",
         rroOsobySamotnieWychowujacejDziecko, rroPodatnika},
        {"thermo: jointly, taxpayer linear", R::Termomodernizacja, R"({"Kogo":"Podatnik","Liniowka":5})",
         rroMalzonkowRazem, rroMalzonkowOsobno},
        {"IKZE: spouse scale", R::IKZE, R"({"Kogo":"Malzonek","Skala":5})", rroPodatnika, rroMalzonkowRazem},
        {"IKZE: spouse linear flag", R::IKZE, R"({"Kogo":"Malzonek","LiniowkaKwadrat":true})",
         rroMalzonkowRazem, rroMalzonkowOsobno},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new run for each case, so that items of an earlier case cannot influence the answer.
        TRun run(rrPodatnika);
        auto* col = dynamic_cast<TAsyCollection*>(run.Root->TopicNode(c.Row));
        // the collection alone: no settlement question
        col->SetChangeNotificationProcessing(true);
        col->SetAsJSON(QStringLiteral("[%1]").arg(QString::fromUtf8(c.Item)));
        col->SetChangeNotificationProcessing(false);
        // The count decides whether a second load is needed, so a topic that took the item the
        // first time is not loaded twice.
        if (col->GetItemCount() == 0) { // these topics add nothing while notifying: add outside it
            col->SetAsJSON(QStringLiteral("[%1]").arg(QString::fromUtf8(c.Item)));
        }
        EXPECT_EQ(col->RequiredRodzajRozliczenia(c.Value), c.Expected);
    }
}

// An amount that comes from a sumator must not open a return by itself, while the same 100 typed
// in must. The order matters: the check for no return has to come before the typed value creates
// one.
TEST_F(SingleAmounts, RefundFromComputedSumatorMakesNoReturn) {
    TRun run(rrPodatnika);
    auto* col = static_cast<TZwrotNienalezniePobranychSwiadczenCol*>(
        run.Root->TopicNode(TAsyTopicRow::ZwrotNienalezniePobranychSwiadczen));
    TZwrotNienalezniePobranychSwiadczen* i = col->Dodaj(kdPod);
    ASSERT_NE(i, nullptr);
    i->FSkala->SetSumator(QStringLiteral("\"z PIT-11,100,-1\""));
    // The forms are rewritten explicitly, so the missing return below is the outcome of a rewrite
    // and not of one that never ran.
    run.Root->RebuildForms();
    EXPECT_EQ(run.Return(THolderClass::THPITSkala, kdPod), nullptr);
    // typed: the return and its annex are made
    i->FSkala->SetAsVariant(QVariant::fromValue(Currency::FromInt(100)));
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Kw(Zwrot(p, 1)), 100.0);
    // a changed box on the return shows in the answer after the next update
    Zwrot(p, 1)->SetAsText(QStringLiteral("120"));
    // The edit to 120 was made on the form, so the answer is compared only after this update has
    // read it back.
    run.Root->Update();
    EXPECT_EQ(i->FSkala->Amount()->Raw, Currency::FromInt(120).Raw);
    // a second JSON item of the person is ignored
    run.Json(QStringLiteral(R"({"ZwrotNienalezniePobranychSwiadczen":[{"Kogo":"Podatnik","Ryczalt":7}]})"));
    // The ignored item names a different field, Ryczalt, which was still empty. This shows that
    // the second item is dropped whole and not merged into the first.
    EXPECT_TRUE(i->FRyczalt->GetEmpty());
}

// The internet flag needs an amount beside it: alone it yields one message and no return. With
// both a scale and a lump sum amount, the single flag is ticked on both returns.
TEST_F(SingleAmounts, InternetFlagAndItsMessage) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(R"({"Internet":[{"Kogo":"Podatnik","KorzystalRokPoprzedni":true}]})"));
    auto* item = static_cast<TInternetCol*>(run.Root->TopicNode(TAsyTopicRow::Internet))->Osoby(kdPod);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FSkala->UserMessages()->GetItemCount(), 1); // flag without an amount
    EXPECT_EQ(run.Return(THolderClass::THPITSkala, kdPod), nullptr);
    TRun both(rrPodatnika);
    both.Json(QStringLiteral(
        R"({"Internet":[{"Kogo":"Podatnik","KorzystalRokPoprzedni":true,"Skala":100,"Ryczalt":50}]})"));
    EXPECT_TRUE(InternetFlaga(both.PITO(THolderClass::THPIT28, kdPod), 1)->GetValue());
    EXPECT_TRUE(InternetFlaga(both.PITO(THolderClass::THPITSkala, kdPod), 1)->GetValue());
    auto* bi = static_cast<TInternetCol*>(both.Root->TopicNode(TAsyTopicRow::Internet))->Osoby(kdPod);
    EXPECT_EQ(bi->FSkala->UserMessages()->GetItemCount(), 0);
    // Read from the rebuilt answers, so the flag has made the whole trip from JSON to the forms
    // and back.
    EXPECT_TRUE(ValueOf(ItemOf(both.Rebuilt(), "Internet", "Podatnik"), "KorzystalRokPoprzedni").toBool());
}

// Unlike the internet flag, an IKZE flag is enough to create the return, and the amount beside it
// stays empty.
TEST_F(SingleAmounts, IKZEFlagAloneMakesTheReturn) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(R"({"IKZE":[{"Kogo":"Podatnik","SkalaKwadrat":true}]})"));
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(p, nullptr);
    // An empty entry reads as nullopt, which is distinct from an entered zero.
    EXPECT_EQ(Kw(IKZE(p, 1)), std::nullopt);
    EXPECT_TRUE(IKZEFlaga(p, 1)->GetValue());
    EXPECT_TRUE(ValueOf(ItemOf(run.Rebuilt(), "IKZE", "Podatnik"), "SkalaKwadrat").toBool());
}

// Starts with an amount and a flag, because the flag alone would not create the return, and then
// empties the amount on the form.
TEST_F(SingleAmounts, InternetFlagAloneIsRebuilt) {
    TRun run(rrPodatnika);
    run.Json(
        QStringLiteral(R"({"Internet":[{"Kogo":"Podatnik","Skala":100,"KorzystalRokPoprzedni":true}]})"));
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(p, nullptr);
    // The mark is cleared on both the return's form and the PITO, so the rebuild meets them as
    // forms not made by the assistant.
    run.Return(THolderClass::THPITSkala, kdPod)->Form()->SetCreatedByAsystent(false);
    p->SetCreatedByAsystent(false);
    Internet(p, 1)->SetEmpty(true); // the ticked box alone
    const QJsonObject item = ItemOf(run.Rebuilt(), "Internet", "Podatnik");
    EXPECT_TRUE(ValueOf(item, "KorzystalRokPoprzedni").toBool());
    // no amount: the answer carries only the message asking for one
    EXPECT_FALSE(item.value("Skala").toObject().contains("Value"));
    EXPECT_EQ(item.value("Skala").toObject().value("Messages").toArray().size(), 1);
}

} // namespace test_single_amounts

} // namespace test_single_amounts
