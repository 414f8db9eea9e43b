/*
 * Feeds donation answers as JSON into a fixture run, then checks the PIT/O boxes they fill, the
 * answers that Out and Rebuilt give back, and the messages left on the answer fields. Darowizny
 * writes the input, while Blok and Czesc turn block, position and part numbers into an annex
 * object to read. Most tests follow one order: create a TRun for a settlement kind, call Json,
 * then fetch the annex through PITO. The settlement kind test needs no run and works on a bare
 * TDarowiznaCol.
 */
#include "deductions_fixture.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/spouse_flags.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"

namespace test_donations {

using namespace deductions_fixture;

namespace test_donations {
// Blocks count from 0 inside one annex, so i runs from 0 to 6. The cast yields null for an element
// of another type and callers use the result directly, so i must name a real block.
TPITO_InformacjaOObdarowanymIDarowiznie* Blok(TPITO* p, int i) {
    return dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
        p->PITO_InformacjaOObdarowanymIDarowiznie[i]);
}
// blok and czesc count from 0 but poz counts from 1: Czesc(p, 0, 2, 1) is the first block, the
// spouse's position on a joint return, the second part.
TKwota2Nieujemna* Czesc(TPITO* p, int blok, int poz, int czesc) {
    return Blok(p, blok)
        ->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(poz)
        ->PITO_KwotaDarowizny->Czesci[czesc];
}
// pAmounts goes in as raw JSON and must be a complete object. The number in each name lets a test
// tell which donation landed in which block.
QString Darowizny(int n, const char* pGroup, const char* pAmounts) {
    QStringList items;
    for (int i = 1; i <= n; ++i)
        items
            << QStringLiteral(
                   R"({"NazwaObdarowanego":{"Value":"Fundacja %1"},"KrajObdarowanego":{"Value":"PL"},"%2":%3})")
                   .arg(i)
                   .arg(QString::fromUtf8(pGroup), QString::fromUtf8(pAmounts));
    // The items come in ascending number, which the block checks rely on.
    return QStringLiteral(R"({"Darowizna":[%1]})").arg(items.join(u','));
}

using Donations = TDeductionsEnv;

TEST_F(Donations, BlocksFillSevenPerAnnex) {
    struct TCase {
        const char* Name;
        int Count;
        int Annexes;
        int LastBlock; // of the last annex, from 0
    };
    // Annexes is Count / 7 rounded up and LastBlock is (Count - 1) % 7: 15 donations fill two
    // annexes and leave one for block 0 of the third.
    const TCase cases[] = {{"one", 1, 1, 0}, {"seven", 7, 1, 6}, {"eight", 8, 2, 0}, {"fifteen", 15, 3, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRun run(rrPodatnika);
        run.Json(Darowizny(c.Count, "PodatnikSkala", R"({"DarowiznaLimitowanaPozytekPublicznyKw":10})"));
        // This must stop the test on a wrong count, because the next line uses Annexes - 1 as an
        // index.
        ASSERT_EQ(run.PITOCount(THolderClass::THPITSkala, kdPod), c.Annexes);
        TPITO* last = run.PITO(THolderClass::THPITSkala, kdPod, c.Annexes - 1);
        EXPECT_EQ(Blok(last, c.LastBlock)->PITO_NazwaObdarowanego->GetValue(),
                  QStringLiteral("Fundacja %1").arg(c.Count));
        EXPECT_EQ(Kw(Czesc(last, c.LastBlock, 1, 0)), 10.0);
        // Block 6 has no successor in its annex. With eight donations this checks that block 1 of
        // the second annex is empty.
        if (c.LastBlock < 6) {
            EXPECT_TRUE(Blok(last, c.LastBlock + 1)->GetDeepNull());
        }
        const QJsonArray back = run.Rebuilt().value("Darowizna").toArray();
        ASSERT_EQ(back.size(), c.Count);
        // The last number at the last index shows that the order survives the split over annexes.
        EXPECT_EQ(ValueOf(back.at(c.Count - 1).toObject(), "NazwaObdarowanego").toString(),
                  QStringLiteral("Fundacja %1").arg(c.Count));
        EXPECT_EQ(back.at(0)
                      .toObject()
                      .value("PodatnikSkala")
                      .toObject()
                      .value("DarowiznaLimitowanaPozytekPublicznyKw")
                      .toDouble(),
                  10.0);
    }
}

TEST_F(Donations, SpouseScaleDonationGoesToPositionTwoOfTheJointReturn) {
    TRun run(rrMalzonkowRazem);
    run.Json(Darowizny(1, "MalzonekSkala", R"({"DarowiznaLimitowanaKultReligijnyKw":50})"));
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Kw(Czesc(p, 0, 2, 1)), 50.0);
    // The taxpayer's box for the same part must hold no value at all, which std::nullopt tells
    // apart from an entered zero.
    EXPECT_EQ(Kw(Czesc(p, 0, 1, 1)), std::nullopt);
    const QJsonObject back = run.Rebuilt().value("Darowizna").toArray().at(0).toObject();
    EXPECT_EQ(back.value("MalzonekSkala").toObject().value("DarowiznaLimitowanaKultReligijnyKw").toDouble(),
              50.0);
}

TEST_F(Donations, LinearDonationGivesTheThreeKindsAndClearingEmptiesThem) {
    TRun run(rrPodatnika);
    run.Json(Darowizny(
        1, "PodatnikLiniowka",
        R"({"DarowiznaLimitowanaKsztalcenieKw":30,"DarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz":20,"DarowiznaLimitowanaPozytekPublicznyKw":99})"));
    THolder* h = run.Return(THolderClass::THPIT36L, kdPod);
    ASSERT_NE(h, nullptr);
    // The return needs the same treatment as its annex below, so that p can still be read after
    // ClearForms.
    h->Form()->SetCreatedByAsystent(false);
    TPITO* p = run.PITO(THolderClass::THPIT36L, kdPod);
    ASSERT_NE(p, nullptr);
    p->SetCreatedByAsystent(false); // the user's annex stays after the answer goes
    EXPECT_EQ(Kw(Czesc(p, 0, 1, 3)), 30.0);
    EXPECT_EQ(Kw(Czesc(p, 0, 1, 7)), 20.0);
    EXPECT_EQ(Kw(Czesc(p, 0, 1, 0)), std::nullopt); // not a linear kind
    // Clearing has to empty the recipient's name as well as the amounts.
    run.Root->TopicNode(TAsyTopicRow::Darowizny)->ClearForms();
    EXPECT_EQ(Kw(Czesc(p, 0, 1, 3)), std::nullopt);
    EXPECT_EQ(Kw(Czesc(p, 0, 1, 7)), std::nullopt);
    EXPECT_TRUE(Blok(p, 0)->PITO_NazwaObdarowanego->GetEmpty());
}

TEST_F(Donations, Covid150StaysInTheAnswers) {
    TRun run(rrPodatnika);
    run.Json(Darowizny(1, "PodatnikSkala", R"({"DarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek":40})"));
    // PITO is asked only once the return is known to exist; a missing return counts as false and
    // fails the check.
    EXPECT_EQ(run.Return(THolderClass::THPITSkala, kdPod)
                  ? run.PITO(THolderClass::THPITSkala, kdPod) != nullptr
                  : false,
              true);
    const QJsonObject item = run.Out().value("Darowizna").toArray().at(0).toObject();
    EXPECT_EQ(item.value("PodatnikSkala")
                  .toObject()
                  .value("DarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek")
                  .toDouble(),
              40.0);
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    // The annex exists, yet none of the eight parts in the taxpayer's position may take the 40.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Kw(Czesc(p, 0, 1, i)), std::nullopt);
}

// Value is the kind in force and Expected the kind the collection asks for. A spouse's scale
// amount turns an individual settlement into a joint one but leaves a separate one as it is.
TEST_F(Donations, RequiredSettlementKind) {
    struct TCase {
        const char* Name;
        const char* Groups;
        TEnumRodzajRozliczenia Value;
        TEnumRodzajRozliczenia Expected;
    };
    const TCase cases[] = {
        {"taxpayer linear, single parent", R"("PodatnikLiniowka":{"DarowiznaLimitowanaKsztalcenieKw":5})",
         rroOsobySamotnieWychowujacejDziecko, rroPodatnika},
        {"spouse linear", R"("MalzonekLiniowka":{"DarowiznaLimitowanaKsztalcenieKw":5})",
         rroOsobySamotnieWychowujacejDziecko, rroMalzonkowOsobno},
        {"spouse scale", R"("MalzonekSkala":{"DarowiznaOdrebneUstawyKw":5})", rroPodatnika,
         rroMalzonkowRazem},
        {"spouse scale, separately", R"("MalzonekSkala":{"DarowiznaOdrebneUstawyKw":5})", rroMalzonkowOsobno,
         rroMalzonkowOsobno},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* col = NewAsyNode<TDarowiznaCol>(nullptr);
        // Holds an interface pointer to the node until the end of the pass, so it outlasts the
        // Delete call.
        TIntfPtr<IAsyNode> keep(static_cast<IAsyNode*>(col));
        col->SetAsJSON(QStringLiteral("[{%1}]").arg(QString::fromUtf8(c.Groups)));
        ASSERT_EQ(col->GetItemCount(), 1);
        EXPECT_EQ(col->RequiredRodzajRozliczenia(c.Value), c.Expected);
        col->Delete();
    }
}

TEST_F(Donations, DeceasedSpouseLumpSumAmountsOnly) {
    TRun run(rrMalzonkowOsobno);
    // The flag is set before Json so that it already applies when the amounts arrive.
    Ex2022::RekordOsoby(run.Root->Holder()->GetZestaw()->Zestaw(), kdMal)->MalzonekZmarl->SetValue(true);
    run.Json(QStringLiteral(
        R"({"Darowizna":[{"MalzonekRyczalt":{"DarowiznaLimitowanaKrwiodawstwoKw":5},"MalzonekSkala":{"DarowiznaLimitowanaKrwiodawstwoKw":6}}]})"));
    auto* d = static_cast<TDarowiznaCol*>(run.Root->TopicNode(TAsyTopicRow::Darowizny))->Pozycja(0);
    // Must be an ASSERT, since Item(0) is read next.
    ASSERT_EQ(d->FMalzonekRyczalt->FDarowiznaLimitowanaKrwiodawstwoKw->UserMessages()->GetItemCount(), 1);
    EXPECT_TRUE(
        d->FMalzonekRyczalt->FDarowiznaLimitowanaKrwiodawstwoKw->UserMessages()->Item(0)->GetText().contains(
            QStringLiteral("w trakcie 2022 r. lub po upływie 2022 r.")));
    EXPECT_EQ(d->FMalzonekSkala->FDarowiznaLimitowanaKrwiodawstwoKw->UserMessages()->GetItemCount(), 0);
}

} // namespace test_donations

} // namespace test_donations
