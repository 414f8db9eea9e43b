/*
 * Follows the child relief topic from one flat JSON object into the child blocks of the PIT/O
 * annexes and back. The helpers build that JSON, with a "#" and the index of the child behind each
 * key, and reach the blocks, persons and the topic item. The tests then check how children spread
 * over annexes and returns, how answers exclude or follow each other, and what a rebuilt
 * settlement gives back. Every test starts from its own TRun, with the topics registered by
 * TDeductionsEnv.
 */
#include "deductions_fixture.h"

#include "assistant/deductions/child_relief.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_children.h"

namespace test_child_relief {

using namespace deductions_fixture;

namespace test_child_relief {
// Blocks count from 0 within one annex. An annex holds eight, so a later child needs the next
// annex rather than a higher index.
TPITO_DaneIdentyfikacyjneDziecka* Blok(TPITO* p, int i) {
    return p->PITO_DaneIdentyfikacyjneDziecka[i];
}
// The person's place counts from 1, unlike the block. A spouse with a separate return stands at
// place 1 of that return.
TPITO_OdliczeniePITOsobaFizyczna* Osoba(TPITO* p, int blok, int poz) {
    return Blok(p, blok)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(poz);
}
// One child of the flat JSON object: PESEL and, for the persons given, months.
QString Dziecko(int i, const QString& pPesel, const QStringList& pMonths) {
    // The first arg fills every %1 with the index, the second fills %2. For child 0 this gives
    // "Pesel#0" with 15010101000 and "Imie#0" with Dziecko0. A "%" in the passed text would
    // disturb later replacements.
    QStringList parts{
        QStringLiteral(R"("Pesel#%1":{"Value":"%2"},"Imie#%1":{"Value":"Dziecko%1"})").arg(i).arg(pPesel)};
    // The names in pMonths are whole key stems with their person, such as
    // Malzonek_OdliczenieMiesiac_7, and also take the whole-year answer.
    for (const QString& m : pMonths)
        parts << QStringLiteral(R"("%1#%2":true)").arg(m).arg(i);
    return parts.join(u',');
}
// The topic's array gets exactly one object: all the children share it and differ by the suffix of
// their keys.
QString Temat(const QString& pBody) {
    return QStringLiteral(R"({"UlgaNaDzieci":[{%1}]})").arg(pBody);
}
// The cast is not checked, so the row must be the child relief topic.
TUlgaNaDzieci* Item(TRun& run) {
    return static_cast<TUlgaNaDzieciCol*>(run.Root->TopicNode(TAsyTopicRow::UlgaNaDzieci))->Temat();
}
// Four digits follow a fixed start, which keeps the number at 11 characters and makes each child's
// different: index 8 gives 15010101008.
QString Pesel(int i) {
    return QStringLiteral("1501010%1").arg(1000 + i);
}

using ChildRelief = TDeductionsEnv;

TEST_F(ChildRelief, NewItemDefaultsAndFlatJSONKeys) {
    TRun run(rrMalzonkowRazem);
    run.Json(Temat(QStringLiteral(R"("Count":2,%1,%2,"Malzonek_ppPrzyslugujacaKwota#0":100)")
                       .arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}),
                            Dziecko(1, Pesel(1), {"Podatnik_OdliczenieMiesiac_12"}))));
    TUlgaNaDzieci* t = Item(run);
    ASSERT_NE(t, nullptr);
    // The JSON names neither of these two answers, so they show the defaults of a new item.
    EXPECT_TRUE(t->FPodatnik->FSposobObliczaniaPrzezProgramMiesiace->GetValue());
    EXPECT_TRUE(t->FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram->GetValue());
    ASSERT_EQ(t->FDzieci->GetItemCount(), 2);
    const QJsonObject o = run.Out().value("UlgaNaDzieci").toArray().at(0).toObject();
    EXPECT_EQ(o.value("Count").toInt(), 2);
    // The suffix comes after the number of the month: _12#1 is month 12 of the second child.
    EXPECT_TRUE(ValueOf(o, "Podatnik_OdliczenieMiesiac_12#1").toBool());
    EXPECT_TRUE(ValueOf(o, "Podatnik_OdliczenieCalyRok#0").toBool());
    EXPECT_EQ(ValueOf(o, "Pesel#1").toString(), Pesel(1));
    // an empty answer shows its key when empty fields are asked for
    run.Root->SetJSONOutputEmptyFields(true);
    EXPECT_TRUE(run.Out()
                    .value("UlgaNaDzieci")
                    .toArray()
                    .at(0)
                    .toObject()
                    .contains("Malzonek_ppPrzyslugujacaKwota#0"));
    run.Root->SetJSONOutputEmptyFields(false);
    // the same answers read into a new settlement give the same JSON
    TRun again(rrMalzonkowRazem);
    // The output is fed in unchanged, so whatever form the writer uses for a field has to be
    // readable too.
    again.Json(QStringLiteral(R"({"UlgaNaDzieci":[%1]})")
                   .arg(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))));
    EXPECT_EQ(again.Out().value("UlgaNaDzieci").toArray().at(0).toObject().value("Count").toInt(), 2);
    EXPECT_TRUE(ValueOf(again.Out().value("UlgaNaDzieci").toArray().at(0).toObject(),
                        "Podatnik_OdliczenieMiesiac_12#1")
                    .toBool());
}

TEST_F(ChildRelief, UnreadableCountAddsNoChild) {
    // A word, a number just over the limit, a negative number and a fraction: each is refused as a
    // whole, not rounded or cut to a usable count.
    for (const char* count : {"\"dwa\"", "101", "-1", "2.5"}) {
        SCOPED_TRACE(count);
        TRun run(rrPodatnika);
        run.Json(Temat(QStringLiteral(R"("Count":%1,"Podatnik_SposobObliczaniaSamodzielnie":true)")
                           .arg(QString::fromUtf8(count))));
        TUlgaNaDzieci* t = Item(run);
        // The item exists even though its count was refused.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->FDzieci->GetItemCount(), 0);
        EXPECT_TRUE(t->FPodatnik->FSposobObliczaniaSamodzielnie->GetValue()); // the rest applied
    }
}

TEST_F(ChildRelief, ChildBlocks) {
    struct TCase {
        const char* Name;
        int Children;
        int Annexes;
    };
    // Eight children fill one annex to the end and the ninth opens a second, so the rows stand on
    // both sides of that border.
    for (const TCase& c : {TCase{"one", 1, 1}, TCase{"eight", 8, 1}, TCase{"nine", 9, 2}}) {
        SCOPED_TRACE(c.Name);
        TRun run(rrPodatnika);
        QStringList kids;
        for (int i = 0; i < c.Children; ++i)
            kids << Dziecko(i, Pesel(i), {"Podatnik_OdliczenieCalyRok"});
        run.Json(Temat(QStringLiteral(R"("Count":%1,%2)").arg(c.Children).arg(kids.join(u','))));
        ASSERT_EQ(run.PITOCount(THolderClass::THPITSkala, kdPod), c.Annexes);
        // Annexes count from 0, so the last one has the index of their number less one.
        TPITO* last = run.PITO(THolderClass::THPITSkala, kdPod, c.Annexes - 1);
        // The last child's block within its annex: for eight children 7 % 8 = 7, for nine 8 % 8 =
        // 0, the first block of the second annex.
        const int block = (c.Children - 1) % 8;
        EXPECT_EQ(Blok(last, block)->PITO_PESELDziecka->GetValue(), Pesel(c.Children - 1));
        EXPECT_TRUE(Osoba(last, block, 1)->PITO_OdliczenieCalyRok->GetValue());
        const QJsonObject back = run.Rebuilt().value("UlgaNaDzieci").toArray().at(0).toObject();
        EXPECT_EQ(back.value("Count").toInt(), c.Children);
        // Reading back joins the annexes into one list whose suffixes run on, so the ninth child
        // is Pesel#8 and not Pesel#0 again.
        EXPECT_EQ(ValueOf(back, QStringLiteral("Pesel#%1").arg(c.Children - 1)).toString(),
                  Pesel(c.Children - 1));
        EXPECT_TRUE(
            ValueOf(back, QStringLiteral("Podatnik_OdliczenieCalyRok#%1").arg(c.Children - 1)).toBool());
    }
}

TEST_F(ChildRelief, SeparateParentsBothClaimOneChild) {
    TRun run(rrMalzonkowOsobno);
    // Both parents claim the same child in different months, which makes it possible to see whose
    // months land where.
    run.Json(Temat(
        QStringLiteral(R"("Count":1,%1,"Malzonek_SposobObliczaniaPrzezProgramMiesiace":true)")
            .arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieMiesiac_1", "Malzonek_OdliczenieMiesiac_7"}))));
    // Separate settlement gives each parent a return with an annex of its own.
    TPITO* pod = run.PITO(THolderClass::THPITSkala, kdPod);
    TPITO* mal = run.PITO(THolderClass::THPITSkala, kdMal);
    ASSERT_NE(pod, nullptr);
    ASSERT_NE(mal, nullptr);
    // The child's own data is written to both annexes, since each return has to name the child.
    EXPECT_EQ(Blok(pod, 0)->PITO_PESELDziecka->GetValue(), Pesel(0));
    EXPECT_EQ(Blok(mal, 0)->PITO_PESELDziecka->GetValue(), Pesel(0));
    EXPECT_TRUE(Osoba(pod, 0, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(1)->GetValue());
    // The spouse's month must not leak into the taxpayer's annex.
    EXPECT_FALSE(Osoba(pod, 0, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(7)->GetValue());
    EXPECT_TRUE(Osoba(mal, 0, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(7)->GetValue());
    const QJsonObject back = run.Rebuilt().value("UlgaNaDzieci").toArray().at(0).toObject();
    // The child stands in two annexes with one PESEL and has to come back as a single item that
    // carries the months of both parents.
    EXPECT_EQ(back.value("Count").toInt(), 1); // listed once
    EXPECT_TRUE(ValueOf(back, "Podatnik_OdliczenieMiesiac_1#0").toBool());
    EXPECT_TRUE(ValueOf(back, "Malzonek_OdliczenieMiesiac_7#0").toBool());
}

TEST_F(ChildRelief, JointSpouseMethodShowsInBothColumns) {
    TRun run(rrMalzonkowRazem);
    run.Json(
        Temat(QStringLiteral(R"("Count":1,%1)").arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    TUlgaNaDzieci* t = Item(run);
    // Gives the spouse another method first, so that the next choice has something to replace.
    t->FMalzonek->FSposobObliczaniaSamodzielnie->SetValue(true);
    run.Root->SetModifiedField(nullptr);
    t->FMalzonek->FSposobObliczaniaPrzezProgramMiesiace->SetValue(true);
    // The joint return is kept under the taxpayer, so both columns are reached through kdPod and
    // then by person.
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(p, nullptr);
    // Only the spouse's answer was changed, yet the taxpayer's column has to show the same choice.
    EXPECT_TRUE(p->Podatnik(kdPod)->PITO_pp1UlgaNaDzieci()->GetItems(1)->GetValue());
    EXPECT_TRUE(p->Podatnik(kdMal)->PITO_pp1UlgaNaDzieci()->GetItems(1)->GetValue());
    EXPECT_FALSE(t->FMalzonek->FSposobObliczaniaSamodzielnie->GetValue()); // one way of computing
}

TEST_F(ChildRelief, MonthsAndWholeYearExcludeEachOther) {
    TRun run(rrPodatnika);
    run.Json(
        Temat(QStringLiteral(R"("Count":1,%1)").arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    TUlgaNaDzieciDzieckoPodatnikInfo* i = Item(run)->FDzieci->Dziecko(0)->FPodatnik;
    // Setting one month withdraws the whole year, and setting the whole year below withdraws the
    // month. The exclusion has to work in both directions, or the annex would carry both claims.
    i->FOdliczenieMiesiac[3]->SetValue(true);
    EXPECT_FALSE(i->FOdliczenieCalyRok->GetValue());
    i->FOdliczenieCalyRok->SetValue(true);
    EXPECT_FALSE(i->FOdliczenieMiesiac[3]->GetValue());
}

TEST_F(ChildRelief, SuffixesFollowTheListAndPlaceholdersAreNamed) {
    TRun run(rrPodatnika);
    // A count without any data still makes three children; nothing about them has to be known yet.
    run.Json(Temat(QStringLiteral(R"("Count":3)")));
    TUlgaNaDzieci* t = Item(run);
    ASSERT_EQ(t->FDzieci->GetItemCount(), 3);
    // The placeholder uses the place in the list counted from 1, while the JSON suffix counts from
    // 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t->FDzieci->Dziecko(i)->FImie->GetAsVariant().toString(),
                  QStringLiteral("dziecko %1").arg(i + 1));
    t->FDzieci->Dziecko(1)->FPesel->SetAsVariant(Pesel(1));
    // A child with a PESEL can be told from the others, so its placeholder name goes away.
    EXPECT_TRUE(t->FDzieci->Dziecko(1)->FImie->GetEmpty());
    // Removing the first child moves the second to index 0, and the added one takes the free place
    // at the end.
    t->FDzieci->DeleteAt(0);
    t->FDzieci->Dodaj();
    ASSERT_EQ(t->FDzieci->GetItemCount(), 3);
    // The tag follows the present place of the child, not the one it was created with. A tag kept
    // from the creation would leave a gap and give two children the same suffix.
    EXPECT_EQ(t->FDzieci->Dziecko(0)->FPesel->GetJSONTag(), QStringLiteral("Pesel#0"));
    // The new child is named by its place too, and does not repeat the name of the one that moved.
    EXPECT_EQ(t->FDzieci->Dziecko(2)->FImie->GetAsVariant().toString(), QStringLiteral("dziecko 3"));
    const QJsonObject o = run.Out().value("UlgaNaDzieci").toArray().at(0).toObject();
    // The PESEL was typed for index 1 and is written under #0 after the deletion.
    EXPECT_EQ(ValueOf(o, "Pesel#0").toString(), Pesel(1));
    TRun again(rrPodatnika);
    again.Json(QStringLiteral(R"({"UlgaNaDzieci":[%1]})")
                   .arg(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))));
    TUlgaNaDzieci* a = Item(again);
    ASSERT_EQ(a->FDzieci->GetItemCount(), 3);
    EXPECT_EQ(a->FDzieci->Dziecko(0)->FPesel->GetAsVariant().toString(), Pesel(1));
}

TEST_F(ChildRelief, SingleParentNotMarriedAsksForSpousesSeparately) {
    TRun run(rrOsobySamotnieWychowujacejDziecko);
    run.Json(
        Temat(QStringLiteral(R"("Count":1,%1)").arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    TUlgaNaDzieci* t = Item(run);
    auto* col = static_cast<TUlgaNaDzieciCol*>(run.Root->TopicNode(TAsyTopicRow::UlgaNaDzieci));
    // With only a child answered, the single parent's kind is enough and comes back unchanged.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko),
              rroOsobySamotnieWychowujacejDziecko);
    t->FPodatnik->FDochodOsNiePozostajacejWZwiazku->SetChangeNotificationProcessing(true);
    t->FPodatnik->FDochodOsNiePozostajacejWZwiazku->SetValue(true);
    // The same kind is passed in as above, so the different result comes from the income answer
    // alone. The topic is asked directly here; whether the settlement really changes is not
    // checked.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroMalzonkowOsobno);
    // a child with no per-person data entitles the taxpayer
    EXPECT_TRUE(t->FPodatnik->PrzyslugujeOdliczenieNaDzieci());
    // The entitlement is per person: the taxpayer gets it by default and the spouse does not.
    EXPECT_FALSE(t->FMalzonek->PrzyslugujeOdliczenieNaDzieci());
}

TEST_F(ChildRelief, TypedContributionsAreWrittenAndRebuilt) {
    TRun run(rrPodatnika);
    // The two contributions, 120 and 30, add up to the 150 expected below as the refund.
    run.Json(Temat(
        QStringLiteral(
            R"("Count":1,%1,"Podatnik_ppSkladNaUbezpSpoleczPIT36PIT37":120,"Podatnik_ppSkladNaUbezpZdrowPIT36PIT37":30)")
            .arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    THolder* h = run.Return(THolderClass::THPITSkala, kdPod);
    ASSERT_NE(h, nullptr);
    auto* s = dynamic_cast<TPITSkala*>(h->Form());
    // The contributions go to the scale return itself and not to the annex with the children.
    EXPECT_EQ(Kw(s->Podatnik(kdPod)->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a()), 120.0);
    EXPECT_EQ(Kw(s->Podatnik(kdPod)->PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow()), 30.0);
    // the refund is bounded by the contributions
    // the refund is bounded by the contributions and comes back as the return computed it
    EXPECT_EQ(Kw(s->PIT36PIT37_PrzyslugKwRoznicy()), 150.0);
    // This answer was not in the input. It is filled from the amount the return worked out, so the
    // output has to be read after the return is computed.
    EXPECT_EQ(
        ValueOf(run.Out().value("UlgaNaDzieci").toArray().at(0).toObject(), "Podatnik_PrzyslugKwRoznicy")
            .toDouble(),
        150.0);
    // A new root finds the typed contributions in the boxes of the return, so they survive without
    // the original answers.
    const QJsonObject back = run.Rebuilt().value("UlgaNaDzieci").toArray().at(0).toObject();
    EXPECT_EQ(ValueOf(back, "Podatnik_ppSkladNaUbezpSpoleczPIT36PIT37").toDouble(), 120.0);
    EXPECT_EQ(ValueOf(back, "Podatnik_ppSkladNaUbezpZdrowPIT36PIT37").toDouble(), 30.0);
}

TEST_F(ChildRelief, ClearingEmptiesTheBlocks) {
    TRun run(rrPodatnika);
    run.Json(
        Temat(QStringLiteral(R"("Count":1,%1)").arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    THolder* h = run.Return(THolderClass::THPITSkala, kdPod);
    // The return, and the annex below, are marked as not made by the assistant, so that clearing
    // empties them and does not remove them. The pointer p is used after the clearing and depends
    // on this.
    h->Form()->SetCreatedByAsystent(false);
    TPITO* p = run.PITO(THolderClass::THPITSkala, kdPod);
    p->SetCreatedByAsystent(false);
    run.Root->TopicNode(TAsyTopicRow::UlgaNaDzieci)->ClearForms();
    // Both the child's own data and the claim of the person have to go; a leftover in one of them
    // would come back as a child at the next rebuild.
    EXPECT_TRUE(Blok(p, 0)->PITO_PESELDziecka->GetEmpty());
    EXPECT_FALSE(Osoba(p, 0, 1)->PITO_OdliczenieCalyRok->GetValue());
}

TEST_F(ChildRelief, RefundAnswersOpenWithTheSelfComputedSwitch) {
    TRun run(rrPodatnika);
    run.Json(
        Temat(QStringLiteral(R"("Count":1,%1)").arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    TUlgaNaDzieci* t = Item(run);
    // By default the program computes the refund, so the fields for typing it in are closed.
    EXPECT_FALSE(t->FPodatnik->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->GetEnabled());
    EXPECT_FALSE(t->FMalzonek->FPIT36PIT37_PrzyslugKwRoznicy->GetEnabled());
    // This switch belongs to the whole item, not to one person.
    t->FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->SetValue(true);
    EXPECT_FALSE(t->FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram->GetValue()); // one way only
    EXPECT_TRUE(t->FPodatnik->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->GetEnabled());
    // The spouse's field stays closed even with the switch on, as this settlement covers the
    // taxpayer alone.
    EXPECT_FALSE(t->FMalzonek->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->GetEnabled());
    // the way of computing the refund reaches the return
    auto* s = dynamic_cast<TPITSkala*>(run.Return(THolderClass::THPITSkala, kdPod)->Form());
    // Item 1 of the group on the return stands for the self-computed way.
    EXPECT_TRUE(s->Podatnik(kdPod)->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci()->GetItems(1)->GetValue());
}

TEST_F(ChildRelief, SeparateParentsFollowEachOther) {
    TRun run(rrMalzonkowOsobno);
    run.Json(
        Temat(QStringLiteral(R"("Count":1,%1)").arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    TUlgaNaDzieci* t = Item(run);
    // one parent computes for all returns known: the other too
    t->FPodatnik->FSposobObliczaniaPrzezProgram->SetValue(true);
    // The method that computes for all returns cannot hold for one parent only, so it is carried
    // over to the other.
    EXPECT_TRUE(t->FMalzonek->FSposobObliczaniaPrzezProgram->GetValue());
    // The default by-months method gives way within the taxpayer's own answers.
    EXPECT_FALSE(t->FPodatnik->FSposobObliczaniaPrzezProgramMiesiace->GetValue());
    // the part of a child the taxpayer alone claims is not the spouse's
    TUlgaNaDzieciDziecko* d = t->FDzieci->Dziecko(0);
    d->FMalzonek->FppPrzyslugujacaKwota->SetChangeNotificationProcessing(true);
    // Puts an amount of 50 into the spouse's part, so that there is something to remove when the
    // taxpayer makes a claim.
    d->FMalzonek->FppPrzyslugujacaKwota->SetAsVariant(QVariant::fromValue(Currency::FromInt(50)));
    d->FMalzonek->FppPrzyslugujacaKwota->SetChangeNotificationProcessing(false);
    // The taxpayer's month is the real trigger here: it is set once the notification flag is down
    // again.
    d->FPodatnik->FOdliczenieMiesiac[0]->SetValue(true);
    EXPECT_TRUE(d->FMalzonek->FppPrzyslugujacaKwota->GetEmpty());
}

TEST_F(ChildRelief, IncomeConditionOnlyWithOneChild) {
    // The same answers are given for one and for two children, so only their number can decide
    // whether the condition is open.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        TRun run(rrPodatnika);
        QStringList kids;
        for (int i = 0; i < n; ++i)
            kids << Dziecko(i, Pesel(i), {"Podatnik_OdliczenieCalyRok"});
        run.Json(Temat(QStringLiteral(R"("Count":%1,%2)").arg(n).arg(kids.join(u','))));
        // The expected state is worked out from n: true for one child, false for two.
        EXPECT_EQ(Item(run)->FPodatnik->FDochodOsSamotnieWychowujacejDziecko->GetEnabled(), n == 1);
    }
}

TEST_F(ChildRelief, RefusedKindChangeSetsTheIncomeConditionBack) {
    TRun run(rrOsobySamotnieWychowujacejDziecko);
    run.Json(Temat(QStringLiteral(R"("Count":1,"Podatnik_DochodOsSamotnieWychowujacejDziecko":true,%1)")
                       .arg(Dziecko(0, Pesel(0), {"Podatnik_OdliczenieCalyRok"}))));
    TUlgaNaDzieci* t = Item(run);
    // The starting answer has to be in place, otherwise finding it later would not show that it
    // was restored.
    ASSERT_TRUE(t->FPodatnik->FDochodOsSamotnieWychowujacejDziecko->GetValue());
    // The dialogs are replaced only now, because reading the answers above should meet the
    // accepting ones. The object counts its references from 0 and deletes itself at the last
    // release, so the test does not delete it.
    auto* refuse = new TAcceptDialogs;
    refuse->Answer = 2;
    run.Root->SetAsystentDialogs(refuse);
    // not married: spouses separately would be needed, the user refuses
    t->FPodatnik->FDochodOsNiePozostajacejWZwiazku->SetValue(true);
    // A refusal leaves the kind of settlement as it was.
    EXPECT_EQ(run.Kind(), rrOsobySamotnieWychowujacejDziecko);
    // The answers go back as a pair: the former condition is on again and the new one is off.
    // Undoing only the new one would leave no income condition chosen.
    EXPECT_TRUE(t->FPodatnik->FDochodOsSamotnieWychowujacejDziecko->GetValue());
    EXPECT_FALSE(t->FPodatnik->FDochodOsNiePozostajacejWZwiazku->GetValue());
}

} // namespace test_child_relief

} // namespace test_child_relief
