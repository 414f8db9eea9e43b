/*
 * Checks the rehabilitation relief, whose item carries a separate object of amounts for the scale
 * and the lump-sum branch. Grupa leads to the annex group of one position, and Pies and Leki3 pick
 * the boxes used in the placement table. Tests send JSON through a TRun and compare the annex with
 * the rebuilt answers, or ask a bare TRehabilitacjaCol for its settlement kind.
 */
#include "deductions_fixture.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/spouse_flags.h"
#include "calc/y2022/pito/pito_rehab.h"

namespace test_rehabilitation {

using namespace deductions_fixture;

namespace test_rehabilitation {
// The field is declared with a more general type, so it is cast before the group can be reached.
// poz is 1 or 2, and the annex must exist.
Ex2022::PITOClasses::TPITO_pp1Rehabilitacyjne* Grupa(TPITO* p, int poz) {
    return dynamic_cast<Ex2022::PITOClasses::TPITO_Rehabilitacyjne*>(Dochod(p, poz)->PITO_Rehabilitacyjne)
        ->PITO_pp1Rehabilitacyjne;
}
TPoleFormularza* Pies(TPITO* p, int poz) {
    return Grupa(p, poz)->PITO_PiesAsystujacy;
}
TPoleFormularza* Leki3(TPITO* p, int poz) {
    // Index 2 is the third entry, as the array counts from 0.
    return Grupa(p, poz)->PITO_ppLeki[2];
}

using Rehabilitation = TDeductionsEnv;

TEST_F(Rehabilitation, BranchesLandInTheirReturnAndPosition) {
    const auto row = TAsyTopicRow::Rehabilitacja;
    // A joint settlement shares only the scale return: the spouse's 900 goes to position 2 there,
    // while the spouse's lump-sum 150 goes to position 1 of their own PIT-28.
    const TPlacementCase cases[] = {
        {"spouse scale, jointly", rrMalzonkowRazem, row, R"({"Kogo":"Malzonek","Skala":{"Pies":900}})",
         THolderClass::THPITSkala, kdPod, 2, &Pies, 900, "Skala", "Malzonek"},
        {"spouse scale, separately", rrMalzonkowOsobno, row, R"({"Kogo":"Malzonek","Skala":{"Pies":900}})",
         THolderClass::THPITSkala, kdMal, 1, &Pies, 900, "Skala", "Malzonek"},
        {"spouse lump sum, jointly", rrMalzonkowRazem, row, R"({"Kogo":"Malzonek","Ryczalt":{"Leki3":150}})",
         THolderClass::THPIT28, kdMal, 1, &Leki3, 150, "Ryczalt", "Malzonek"},
        {"taxpayer lump sum", rrPodatnika, row, R"({"Kogo":"Podatnik","Ryczalt":{"Leki3":150}})",
         THolderClass::THPIT28, kdPod, 1, &Leki3, 150, "Ryczalt", "Podatnik"},
    };
    // the branch is an object: its amount is checked below, the harness checks the box
    for (const TPlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRun run(c.Kind);
        run.Json(QStringLiteral("{\"Rehabilitacja\":[%1]}").arg(QString::fromUtf8(c.Item)));
        TPITO* p = run.PITO(c.Return, c.FormPerson);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Kw(c.Box(p, c.Position)), c.Amount);
        // 3 - Position names the other person's place, 2 for 1 and 1 for 2, which must stay empty.
        EXPECT_EQ(Kw(c.Box(p, 3 - c.Position)), std::nullopt);
        const QJsonObject back = ItemOf(run.Rebuilt(), "Rehabilitacja", c.Kogo).value(c.Field).toObject();
        // Field names only the branch, so the amount's key is found by looking for "Pies" in the
        // input text.
        EXPECT_EQ(back.value(QString::fromUtf8(c.Item).contains("Pies") ? "Pies" : "Leki3").toDouble(),
                  c.Amount);
    }
}

TEST_F(Rehabilitation, EmptyBranchMakesNoFormAndBothReturnsRebuildOneItem) {
    TRun run(rrMalzonkowRazem);
    run.Json(QStringLiteral(R"({"Rehabilitacja":[{"Kogo":"Podatnik","Skala":{"Pies":10},"Ryczalt":{}}]})"));
    EXPECT_NE(run.PITO(THolderClass::THPITSkala, kdPod), nullptr);
    // An empty Ryczalt object must not bring a PIT-28 into being.
    EXPECT_EQ(run.Return(THolderClass::THPIT28, kdPod), nullptr);
    // a second JSON item of the person goes into the same item
    run.Json(QStringLiteral(R"({"Rehabilitacja":[{"Kogo":"Podatnik","Ryczalt":{"Samochod":20}}]})"));
    // The conditional keeps Grupa from being called when there is no annex.
    EXPECT_EQ(Kw(run.PITO(THolderClass::THPIT28, kdPod)
                     ? Grupa(run.PITO(THolderClass::THPIT28, kdPod), 1)->PITO_SamochodOsobowy
                     : nullptr),
              20.0);
    const QJsonArray items = run.Rebuilt().value("Rehabilitacja").toArray();
    // The second Json call adds to the first: the 10 under Skala stays and the 20 under Ryczalt
    // joins it in one item.
    ASSERT_EQ(items.size(), 1);
    const QJsonObject i = items.at(0).toObject();
    EXPECT_EQ(i.value("Skala").toObject().value("Pies").toDouble(), 10.0);
    EXPECT_EQ(i.value("Ryczalt").toObject().value("Samochod").toDouble(), 20.0);
}

TEST_F(Rehabilitation, SpouseDataAskForAJointSettlementUnlessSeparate) {
    // Each pair holds the kind in force and the kind expected back.
    for (auto [value, expected] :
         {std::pair{rroPodatnika, rroMalzonkowRazem}, std::pair{rroMalzonkowOsobno, rroMalzonkowOsobno}}) {
        auto* col = NewAsyNode<TRehabilitacjaCol>(nullptr);
        TIntfPtr<IAsyNode> keep(static_cast<IAsyNode*>(col));
        col->SetAsJSON(QStringLiteral(R"([{"Kogo":"Malzonek","Ryczalt":{"Pies":5}}])"));
        EXPECT_EQ(col->RequiredRodzajRozliczenia(value), expected);
        col->Delete();
    }
}

TEST_F(Rehabilitation, DeceasedSpouseLumpSumAmountGetsOneMessage) {
    TRun run(rrMalzonkowOsobno);
    Ex2022::RekordOsoby(run.Root->Holder()->GetZestaw()->Zestaw(), kdMal)->MalzonekZmarl->SetValue(true);
    run.Json(
        QStringLiteral(R"({"Rehabilitacja":[{"Kogo":"Malzonek","Ryczalt":{"Pies":5},"Skala":{"Pies":7}}]})"));
    auto* item =
        static_cast<TRehabilitacjaCol*>(run.Root->TopicNode(TAsyTopicRow::Rehabilitacja))->Osoby(kdMal);
    ASSERT_NE(item, nullptr);
    int n = 0;
    // Summing over all lump-sum amounts shows that the untouched fields get no message; the single
    // one belongs to FPies.
    for (TAsyCurrency* f : item->FRyczalt->Kwoty())
        n += f->UserMessages()->GetItemCount();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(item->FRyczalt->FPies->UserMessages()->GetItemCount(), 1);
    EXPECT_EQ(item->FSkala->FPies->UserMessages()->GetItemCount(), 0);
}

} // namespace test_rehabilitation

} // namespace test_rehabilitation
