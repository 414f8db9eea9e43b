/*
 * Follows the answers of the UlgaAbolicyjna topic from JSON into the boxes of the PIT/O annex and
 * back. Most tests build a TRun, feed it JSON and then look at the annex, at the messages of the
 * fields or at a settlement rebuilt from the forms. One test works on a collection alone and asks
 * which kind of settlement its answers need. The fixture TDeductionsEnv registers the topics
 * before each test, without which a root would have none to answer.
 */
#include "deductions_fixture.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/spouse_flags.h"
#include "calc/y2022/pito/pito_art27g.h"

namespace test_abolition {

using namespace deductions_fixture;

namespace test_abolition {
// The position is 1 or 2 within one annex. The cast gives null for a block of another type, and
// the callers use the result without a test, so the annex has to hold this relief at that
// position.
TPITO_UlgaArt27g* Ulga(TPITO* p, int pPozycja) {
    return dynamic_cast<TPITO_UlgaArt27g*>(Podatek(p, pPozycja)->PITO_UlgaArt27g);
}
// Passed to the placement table as the box to look at, so its signature has to fit TBoxOf.
TPoleFormularza* Kwota(TPITO* p, int pPozycja) {
    return Ulga(p, pPozycja)->PITO_pp1UlgaArt27g;
}
// The contributions box lies in the same block as the amount; a table row picks one of the two.
TPoleFormularza* Skladki(TPITO* p, int pPozycja) {
    return Ulga(p, pPozycja)->PITO_ppSkladkSpolecznDotUlgArt27g;
}

using AbolitionRelief = TDeductionsEnv;

TEST_F(AbolitionRelief, BranchesLandInTheirReturnAndPosition) {
    const auto row = TAsyTopicRow::UlgaAbolicyjna;
    // The kind of settlement decides where the spouse's answer lands. Jointly, 250 goes to the
    // taxpayer's return at position 2; separately, it goes to the spouse's own return at position
    // 1. The tax form follows the field: KwotaRyczalt leads to PIT-28, KwotaSkala to the scale
    // return.
    const TPlacementCase cases[] = {
        {"taxpayer lump sum", rrPodatnika, row, R"({"Kogo":"Podatnik","KwotaRyczalt":500})",
         THolderClass::THPIT28, kdPod, 1, &Kwota, 500, "KwotaRyczalt", "Podatnik"},
        {"taxpayer scale", rrPodatnika, row, R"({"Kogo":"Podatnik","KwotaSkala":300})",
         THolderClass::THPITSkala, kdPod, 1, &Kwota, 300, "KwotaSkala", "Podatnik"},
        {"spouse scale, jointly", rrMalzonkowRazem, row, R"({"Kogo":"Malzonek","KwotaSkala":250})",
         THolderClass::THPITSkala, kdPod, 2, &Kwota, 250, "KwotaSkala", "Malzonek"},
        {"spouse scale, separately", rrMalzonkowOsobno, row, R"({"Kogo":"Malzonek","KwotaSkala":250})",
         THolderClass::THPITSkala, kdMal, 1, &Kwota, 250, "KwotaSkala", "Malzonek"},
        {"spouse contributions, separately", rrMalzonkowOsobno, row,
         R"({"Kogo":"Malzonek","SkladkSpolecznDotUlgArt27gSkala":40})", THolderClass::THPITSkala, kdMal, 1,
         &Skladki, 40, "SkladkSpolecznDotUlgArt27gSkala", "Malzonek"},
    };
    // Each row gets its own settlement. For position 1 the check also wants position 3 - 1 = 2 to
    // be empty, so an amount written to both persons fails.
    for (const TPlacementCase& c : cases)
        CheckPlacement(c);
}

TEST_F(AbolitionRelief, LumpSumAmountTouchesNoScaleReturnAndOptionsComeBack) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(
        R"({"UlgaAbolicyjna":[{"Kogo":"Podatnik","KwotaRyczalt":500,"RyczaltOsiagnalTylkoDochody":true,"SposobRyczaltSamodzielnie":true}]})"));
    TPITO* p = run.PITO(THolderClass::THPIT28, kdPod);
    ASSERT_NE(p, nullptr);
    // Item 0 of the group is the choice that RyczaltOsiagnalTylkoDochody sets.
    EXPECT_TRUE(Ulga(p, 1)->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0)->GetValue());
    // A return is made only for the tax form that was answered, so a lump sum amount must not
    // bring a scale return with it.
    EXPECT_EQ(run.Return(THolderClass::THPITSkala, kdPod), nullptr);
    // The rebuilt settlement is read by a new root, so these answers come from the forms and not
    // from the nodes that took the JSON.
    const QJsonObject item = ItemOf(run.Rebuilt(), "UlgaAbolicyjna", "Podatnik");
    EXPECT_TRUE(ValueOf(item, "RyczaltOsiagnalTylkoDochody").toBool());
    // The choices of one group exclude each other: only the selected one comes back as true.
    EXPECT_FALSE(ValueOf(item, "RyczaltNieOsiagnal").toBool());
    EXPECT_TRUE(ValueOf(item, "SposobRyczaltSamodzielnie").toBool());
}

TEST_F(AbolitionRelief, RequiredSettlementKind) {
    struct TCase {
        const char* Name;
        TEnumRodzajRozliczenia Value;
        TKogoDane Kogo;
        const char* Field;
        QVariant Answer;
        TEnumRodzajRozliczenia Expected;
    };
    // An answer moves the kind only when the present one cannot hold it. A scale amount of the
    // spouse turns a taxpayer's settlement into a joint one, a linear answer of the spouse needs
    // separate returns, and a linear amount of a single parent leads to the taxpayer alone.
    const TCase cases[] = {
        {"single parent, taxpayer linear", rroOsobySamotnieWychowujacejDziecko, kdPod, "KwotaLiniowka",
         QVariant::fromValue(Currency::FromInt(10)), rroPodatnika},
        {"taxpayer, spouse scale", rroPodatnika, kdMal, "KwotaSkala",
         QVariant::fromValue(Currency::FromInt(10)), rroMalzonkowRazem},
        {"jointly, spouse linear method", rroMalzonkowRazem, kdMal, "SposobLiniowkaSamodzielnie",
         QVariant(true), rroMalzonkowOsobno},
        {"separately stays", rroMalzonkowOsobno, kdMal, "KwotaSkala",
         QVariant::fromValue(Currency::FromInt(10)), rroMalzonkowOsobno},
        {"taxpayer scale keeps the kind", rroPodatnika, kdPod, "KwotaSkala",
         QVariant::fromValue(Currency::FromInt(10)), rroPodatnika},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The collection stands alone, without a root or a set, so the question about the kind is
        // answered from its items and the value passed in.
        auto* col = NewAsyNode<TUlgaAbolicyjnaCol>(nullptr);
        TIntfPtr<IAsyNode> keep(static_cast<IAsyNode*>(col));
        TUlgaAbolicyjna* u = col->Dodaj(c.Kogo);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(col->Dodaj(c.Kogo), nullptr); // one item per person
        // The field is looked up by its JSON tag, so the table can name it as text. A tag that is
        // renamed has to be changed in the table too, or no answer is set.
        for (TSysNode* n : u->Childs())
            if (auto* f = dynamic_cast<TAsyField*>(n); f && f->GetJSONTag() == QLatin1String(c.Field))
                f->SetAsVariant(c.Answer);
        EXPECT_EQ(col->RequiredRodzajRozliczenia(c.Value), c.Expected);
        col->Delete();
    }
}

TEST_F(AbolitionRelief, DeceasedSpouseAnswersForTheSpouseOwnReturns) {
    auto spouse = [](const char* pItem) {
        // The run is held by pointer because its destructor releases the set; a copy of it would
        // do so a second time.
        auto run = std::make_unique<TRun>(rrMalzonkowOsobno);
        auto* d = Ex2022::RekordOsoby(run->Root->Holder()->GetZestaw()->Zestaw(), kdMal);
        // The death is recorded before the answers are read, so they arrive in a settlement that
        // already knows it.
        d->MalzonekZmarl->SetValue(true);
        run->Json(QStringLiteral("{\"UlgaAbolicyjna\":[%1]}").arg(QString::fromUtf8(pItem)));
        return run;
    };
    auto messages = [](TAsyField* f) { return f->UserMessages()->GetItemCount(); };
    {
        auto run = spouse(R"({"Kogo":"Malzonek","KwotaSkala":10})");
        TUlgaAbolicyjna* u =
            static_cast<TUlgaAbolicyjnaCol*>(run->Root->TopicNode(TAsyTopicRow::UlgaAbolicyjna))
                ->Osoby(kdMal);
        ASSERT_NE(u, nullptr);
        // An amount on the scale return is allowed after the spouse's death and raises no message.
        EXPECT_EQ(messages(u->FKwotaSkala), 0);
    }
    auto run = spouse(R"({"Kogo":"Malzonek","KwotaLiniowka":20,"SposobRyczaltSamodzielnie":true})");
    TUlgaAbolicyjna* u =
        static_cast<TUlgaAbolicyjnaCol*>(run->Root->TopicNode(TAsyTopicRow::UlgaAbolicyjna))->Osoby(kdMal);
    ASSERT_NE(u, nullptr);
    // Asserted, because the first message of each field is read right below.
    ASSERT_EQ(messages(u->FSposobRyczaltSamodzielnie), 1);
    ASSERT_EQ(messages(u->FKwotaLiniowka), 1);
    const QString dane = u->FSposobRyczaltSamodzielnie->UserMessages()->Item(0)->GetText();
    const QString kwota = u->FKwotaLiniowka->UserMessages()->Item(0)->GetText();
    EXPECT_EQ(u->FSposobRyczaltSamodzielnie->UserMessages()->Item(0)->GetWeight(), uAsyWeight::err_Mid);
    // The ## marks are still in the text at this level, so the test expects the placeholder itself
    // and not a form name.
    EXPECT_TRUE(dane.contains(QStringLiteral("podano dane na module \"##NazwaFormatkiAsystent##\"")));
    EXPECT_TRUE(kwota.contains(QStringLiteral("podano kwotę na module")));
    EXPECT_TRUE(kwota.startsWith(
        QStringLiteral("Określono, że małżonek zmarł w trakcie 2022 r. lub po upływie 2022 r.")));
    // The message belongs to the answered field: the amount of the linear form has one, while its
    // unanswered method has none.
    EXPECT_EQ(messages(u->FSposobLiniowkaSamodzielnie), 0);
}

TEST_F(AbolitionRelief, ClearingEmptiesEveryAnnexOfEveryReturn) {
    TRun run(rrPodatnika);
    run.Json(QStringLiteral(
        R"({"UlgaAbolicyjna":[{"Kogo":"Podatnik","KwotaSkala":300,"SkalaNieOsiagnal":true}]})"));
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(p, nullptr);
    // Item 2 is the choice behind SkalaNieOsiagnal. It is checked before the clearing so that the
    // empty group below proves something.
    EXPECT_TRUE(Ulga(p, 1)->PITO_pp1UlgaArt27gJakieZrodla->GetItems(2)->GetValue());
    // the return stays: the user made it
    run.Return(THolderClass::THPITSkala, kdPod)->Form()->SetCreatedByAsystent(false);
    run.Root->TopicNode(TAsyTopicRow::UlgaAbolicyjna)->ClearForms();
    // The annex pointer was taken before the clearing and is used again here. That works because
    // the return is no longer marked as made by the assistant and so is not removed.
    EXPECT_EQ(Kw(Kwota(p, 1)), std::nullopt);
    EXPECT_TRUE(Ulga(p, 1)->PITO_pp1UlgaArt27gJakieZrodla->GetEmpty());
}

} // namespace test_abolition

} // namespace test_abolition
