/*
 * Checks the other deductions from income and from tax: which return, annex position and box an
 * amount reaches, what comes back in the answers, and which settlement kind the amounts demand.
 * ZDochodu and ZPodatku find the box for a position and double as the box pointers in the
 * placement table, which CheckPlacement works through. The remaining tests cover items that a
 * single placement cannot express, such as a toll without an annex or one item spread over two
 * returns.
 */
#include "deductions_fixture.h"

#include "calc/y2022/pito/pito_rows.h"

namespace test_other_deductions {

using namespace deductions_fixture;

namespace test_other_deductions {
// The row must really be a TWierszPITO, because the cast result is dereferenced at once to reach
// its entry field.
TPoleFormularza* Wpis(TKwota2Nieujemna* w) {
    return dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(w)->Wpis;
}
// The signature has to match the box pointer of TPlacementCase, since the function is passed there
// by address.
TPoleFormularza* ZDochodu(TPITO* p, int poz) {
    return Wpis(Dochod(p, poz)->PITO_InneUlgiOdDochodu);
}
TPoleFormularza* ZPodatku(TPITO* p, int poz) {
    return Wpis(Podatek(p, poz)->PITO_InneUlgiOdPodatku);
}

using OtherDeductions = TDeductionsEnv;

TEST_F(OtherDeductions, AmountsLandInTheirReturnAndPosition) {
    const auto d = TAsyTopicRow::InneOdliczeniaOdDochodu;
    const auto t = TAsyTopicRow::InneOdliczeniaOdPodatku;
    // Each row gives the settlement kind, topic, item, return, form owner, position, box, amount,
    // field and person. The same spouse item of 70 goes to position 2 of the taxpayer's return
    // when settled jointly, but to position 1 of the spouse's own return when settled separately.
    const TPlacementCase cases[] = {
        {"income, taxpayer lump sum", rrPodatnika, d,
         R"({"Kogo":"Podatnik","KwotaRyczalt":120,"OpisRyczalt":{"Value":"ulga"}})", THolderClass::THPIT28,
         kdPod, 1, &ZDochodu, 120, "KwotaRyczalt", "Podatnik"},
        {"income, spouse scale jointly", rrMalzonkowRazem, d, R"({"Kogo":"Malzonek","KwotaSkala":70})",
         THolderClass::THPITSkala, kdPod, 2, &ZDochodu, 70, "KwotaSkala", "Malzonek"},
        {"income, spouse scale separately", rrMalzonkowOsobno, d, R"({"Kogo":"Malzonek","KwotaSkala":70})",
         THolderClass::THPITSkala, kdMal, 1, &ZDochodu, 70, "KwotaSkala", "Malzonek"},
        {"tax, taxpayer linear", rrPodatnika, t, R"({"Kogo":"Podatnik","KwotaLiniowka":33})",
         THolderClass::THPIT36L, kdPod, 1, &ZPodatku, 33, "KwotaLiniowka", "Podatnik"},
        {"tax, spouse scale jointly", rrMalzonkowRazem, t, R"({"Kogo":"Malzonek","KwotaSkala":44})",
         THolderClass::THPITSkala, kdPod, 2, &ZPodatku, 44, "KwotaSkala", "Malzonek"},
        {"tax, spouse lump sum separately", rrMalzonkowOsobno, t, R"({"Kogo":"Malzonek","KwotaRyczalt":55})",
         THolderClass::THPIT28, kdMal, 1, &ZPodatku, 55, "KwotaRyczalt", "Malzonek"},
    };
    for (const TPlacementCase& c : cases)
        CheckPlacement(c);
}

TEST_F(OtherDeductions, TollAloneMakesThePIT28WithoutAnnex) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(R"({"InneOdliczeniaOdDochodu":[{"Kogo":"Podatnik","RyczaltEToll":15}]})"));
    ASSERT_NE(run.Return(THolderClass::THPIT28, kdPod), nullptr);
    // The toll has no box in the annex, so a PIT-28 made for it alone must come without one.
    EXPECT_EQ(run.PITO(THolderClass::THPIT28, kdPod), nullptr);
    // the toll travels in the answers
    EXPECT_EQ(ValueOf(ItemOf(run.Out(), "InneOdliczeniaOdDochodu", "Podatnik"), "RyczaltEToll").toDouble(),
              15.0);
}

// One item feeds two returns: 11 goes to the PIT-36L annex and 22 to the PIT-28 annex, both in
// position 1. The rebuilt item has to join them again, and the differing amounts and descriptions
// would expose a swap.
TEST_F(OtherDeductions, BothBranchesOfOneItemKeepTheirTags) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(
        R"({"InneOdliczeniaOdPodatku":[{"Kogo":"Podatnik","KwotaLiniowka":11,"KwotaRyczalt":22,"OpisLiniowka":{"Value":"a"},"OpisRyczalt":{"Value":"b"}}]})"));
    const QJsonObject back = ItemOf(run.Rebuilt(), "InneOdliczeniaOdPodatku", "Podatnik");
    EXPECT_EQ(ValueOf(back, "KwotaLiniowka").toDouble(), 11.0);
    EXPECT_EQ(ValueOf(back, "KwotaRyczalt").toDouble(), 22.0);
    EXPECT_EQ(ValueOf(back, "OpisLiniowka").toString(), QStringLiteral("a"));
    EXPECT_EQ(ValueOf(back, "OpisRyczalt").toString(), QStringLiteral("b"));
    EXPECT_EQ(Kw(ZPodatku(run.PITO(THolderClass::THPIT36L, kdPod), 1)), 11.0);
    EXPECT_EQ(Kw(ZPodatku(run.PITO(THolderClass::THPIT28, kdPod), 1)), 22.0);
}

// A description with no amount is enough to create the spouse's return and annex, and it must
// survive the way back.
TEST_F(OtherDeductions, DescriptionAloneIsRebuiltForTheSpouse) {
    TRun run(rrMalzonkowOsobno);
    run.Json(
        QStringLiteral(R"({"InneOdliczeniaOdDochodu":[{"Kogo":"Malzonek","OpisSkala":{"Value":"opis"}}]})"));
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdMal);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Dochod(p, 1)->PITO_ppInneUlgiOdDochodu_opis->GetValue(), QStringLiteral("opis"));
    const QJsonObject back = ItemOf(run.Rebuilt(), "InneOdliczeniaOdDochodu", "Malzonek");
    EXPECT_EQ(ValueOf(back, "OpisSkala").toString(), QStringLiteral("opis"));
}

TEST_F(OtherDeductions, RequiredSettlementKind) {
    // Dochod picks the collection under test, income when true and tax when false.
    struct TCase {
        const char* Name;
        bool Dochod;
        TEnumRodzajRozliczenia Value;
        TKogoDane Kogo;
        const char* Field;
        int Amount;
        TEnumRodzajRozliczenia Expected;
    };
    // The first two rows mark the boundary: a spouse's toll of 0 leaves the joint kind alone,
    // while 1 already forces separate settlement.
    const TCase cases[] = {
        {"toll of 0 does not count", true, rroMalzonkowRazem, kdMal, "RyczaltEToll", 0, rroMalzonkowRazem},
        {"toll of 1 zloty", true, rroMalzonkowRazem, kdMal, "RyczaltEToll", 1, rroMalzonkowOsobno},
        {"single parent with a toll", true, rroOsobySamotnieWychowujacejDziecko, kdPod, "RyczaltEToll", 5,
         rroPodatnika},
        {"single parent, linear", false, rroOsobySamotnieWychowujacejDziecko, kdPod, "KwotaLiniowka", 5,
         rroPodatnika},
        {"spouse scale", false, rroPodatnika, kdMal, "KwotaSkala", 5, rroMalzonkowRazem},
        {"spouse linear", false, rroMalzonkowRazem, kdMal, "KwotaLiniowka", 5, rroMalzonkowOsobno},
        {"taxpayer linear, jointly", true, rroMalzonkowRazem, kdPod, "KwotaLiniowka", 5, rroMalzonkowOsobno},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The two collection types differ, so one branch is cast to the common base to give the
        // conditional a single type.
        TAsyCollection* col =
            c.Dochod ? static_cast<TAsyCollection*>(NewAsyNode<TInneOdliczeniaOdDochoduCol>(nullptr))
                     : NewAsyNode<TInneOdliczeniaOdPodatkuCol>(nullptr);
        TIntfPtr<IAsyNode> keep(static_cast<IAsyNode*>(col));
        // The first call fills %1 and %2 with text, the second puts the amount into %3 as a bare
        // JSON number.
        col->SetAsJSON(QStringLiteral(R"([{"Kogo":"%1","%2":%3}])")
                           .arg(c.Kogo == kdMal ? "Malzonek" : "Podatnik", c.Field)
                           .arg(c.Amount));
        ASSERT_EQ(col->GetItemCount(), 1);
        EXPECT_EQ(col->RequiredRodzajRozliczenia(c.Value), c.Expected);
        col->Delete();
    }
}

TEST_F(OtherDeductions, ClearingReachesTheFirstAnnexOfALaterReturn) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(
        R"({"InneOdliczeniaOdDochodu":[{"Kogo":"Podatnik","KwotaSkala":10,"KwotaLiniowka":20}]})"));
    THolder* skala = run.Return(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(skala, nullptr);
    // Without the assistant's mark the return outlives the clearing, and its boxes can be read
    // afterwards. The linear return is treated the same way below.
    skala->Form()->SetCreatedByAsystent(false);
    skala->FHolder(THolderClass::THPITO, kdUndef, true, 1, rp_Default);
    THolder* lin = run.Return(THolderClass::THPIT36L, kdPod);
    ASSERT_NE(lin, nullptr);
    lin->Form()->SetCreatedByAsystent(false);
    TPITO* p = run.PITO(THolderClass::THPIT36L, kdPod);
    // Reading 20 before the clearing proves that the empty box afterwards is its result.
    EXPECT_EQ(Kw(ZDochodu(p, 1)), 20.0);
    run.Root->TopicNode(TAsyTopicRow::InneOdliczeniaOdDochodu)->ClearForms();
    EXPECT_EQ(Kw(ZDochodu(p, 1)), std::nullopt);
    // The scale return held 10 from the same item, so one ClearForms call must reach both returns.
    EXPECT_EQ(Kw(ZDochodu(run.PITO(THolderClass::THPITSkala, kdPod), 1)), std::nullopt);
}

} // namespace test_other_deductions

} // namespace test_other_deductions
