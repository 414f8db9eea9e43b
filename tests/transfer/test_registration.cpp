// Registration of items on a data-transfer form and every lookup.

#include "transfer_fixture.h"

#include "base/exception.h"
#include "transfer/global_analytic_list.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

TEST(TransferRegistration, ModelFormRegistersInOrderWithNumbersLabelsAndAnalytics) {
    TTransferFixture f;
    TDataTransferForm* w = f.Wrapper;
    EXPECT_EQ(w->Item(0)->GetSymbol(), "1");
    EXPECT_EQ(w->Item(w->ItemCount() - 1)->GetSymbol(), "700");
    EXPECT_EQ(w->Item(w->ItemCount() - 1)->GetUserSymbol(), "id_dane");
    EXPECT_EQ(w->GetItem(-1), nullptr);
    EXPECT_EQ(w->GetItem(w->ItemCount()), nullptr);
    EXPECT_GE(w->ItemCount(), 30);

    // Label from the call, from a table row, and cleared by an empty row (then the number shows).
    EXPECT_EQ(f.Item("2")->GetUserSymbol(), "2a");
    EXPECT_EQ(f.Item("600")->GetUserSymbol(), "3. Nr dok");
    EXPECT_EQ(f.Item("601")->GetUserSymbol(), "601");
    EXPECT_EQ(f.Item("1")->GetUserSymbol(), "1");

    // Lookups by number, symbol, alias, analytic (with the symbol as fallback) and item identifier.
    EXPECT_EQ(w->FindItem(10).Get(), static_cast<IDataTransferItem*>(f.Item("10")));
    EXPECT_EQ(w->FindItem(QStringLiteral("p_10")).Get(), static_cast<IDataTransferItem*>(f.Item("10")));
    EXPECT_EQ(f.Item("10")->AliasCount(), 1);
    EXPECT_EQ(f.Item("10")->GetAlias(0), "P_10");
    EXPECT_EQ(f.Item("10")->GetAlias(1), "");
    EXPECT_EQ(w->FindItemByAnalyticObj(QStringLiteral("pitt.dochody.przychod.kwota")), f.Item("10"));
    EXPECT_EQ(w->FindItemByAnalyticObj(QStringLiteral("12")), f.Item("12"));
    EXPECT_EQ(w->FindItemByItemIDObj(QString::number(f.Form->Revenue->ID())), f.Item("10"));
    EXPECT_EQ(w->FindItemByItemIDObj(QStringLiteral("TKwota2_id%1").arg(f.Form->Revenue->ID())),
              f.Item("10"));
    EXPECT_EQ(w->FindItem(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(w->FindItemByItemID(QStringLiteral("0")), nullptr);

    // Unbound item and the footer.
    EXPECT_EQ(f.Item("UPO")->DataType(), dtt_Text);
    EXPECT_EQ(f.Item("UPO")->KogoDane(), kdtPod);
    EXPECT_EQ(f.Item("700")->GetAnalytic(), "PITT.IdDaneDoStopk.Tekst");
}

TEST(TransferRegistration, BoxNumbersAreIntegers) {
    TTransferFixture f(false);
    TDataTransferForm* w = f.Wrapper;
    EXPECT_EQ(w->AddEx(QStringLiteral("045"), f.Form->Amounts[0], QStringLiteral("a"))->GetSymbol(), "45");
    EXPECT_EQ(w->FindItem(45)->GetnrPola(), 45);
    TDataTransferItem* big = w->AddEx(QStringLiteral("70000"), f.Form->Amounts[1], QStringLiteral("b"));
    EXPECT_EQ(big->GetSymbol(), "70000");
    EXPECT_EQ(big->GetnrPola(), 70000);
    EXPECT_EQ(w->FindItem(70000).Get(), static_cast<IDataTransferItem*>(big));
    EXPECT_EQ(w->FindItem(65581), nullptr); // no 16-bit wrap-around to 45
    TDataTransferItem* i147 = w->AddEx(QStringLiteral("147"), f.Form->Amounts[2], QStringLiteral("c"));
    TDataTransferItem* sub = i147->AddEx(QStringLiteral("147a"), f.Form->Amounts[3], QStringLiteral("d"));
    EXPECT_EQ(sub->GetnrPola(), 147001);
    EXPECT_EQ(w->FindItem(147001).Get(), static_cast<IDataTransferItem*>(sub));
    EXPECT_EQ(sub->GetUserSymbol(), "147a");
}

TEST(TransferRegistration, SubBoxesGetNumbersLabelsAndParentKeys) {
    TTransferFixture f;
    TDataTransferForm* w = f.Wrapper;
    TDataTransferItem* a = f.Item("12001");
    TDataTransferItem* b = f.Item("12002");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetUserSymbol(), "12a");
    EXPECT_EQ(b->GetUserSymbol(), "12b");
    EXPECT_EQ(w->FindItem(QStringLiteral("12a")), nullptr);
    EXPECT_EQ(w->FindItemByAnalyticObj(QStringLiteral("PITT.Kwota.B.Kwota")), b);
    EXPECT_EQ(w->FindItemByAnalyticObj(QStringLiteral("PITT.Kwota.Kwota/PITT.Kwota.B.Kwota")), b);
    EXPECT_EQ(b->ParentItem(), f.Item("12"));
    EXPECT_EQ(f.Item("12")->SubfieldCount(), 2);
    EXPECT_EQ(f.Item("12")->GetSubField(1).Get(), static_cast<IDataTransferItem*>(b));
    EXPECT_EQ(f.Item("12")->GetSubField(2), nullptr);
}

TEST(TransferRegistration, OutsideAddExModeALetterSuffixMakesTheNumber) {
    TTransferFixture f(false);
    TDataTransferItem* i10 = f.Wrapper->AddEx(QStringLiteral("10"), f.Form->Amounts[0], QStringLiteral("a"));
    TDataTransferItem* s =
        i10->AddSubfield(QStringLiteral("10b"), QString(), QStringLiteral("b"), f.Form->Amounts[1]);
    EXPECT_EQ(s->GetSymbol(), "2010");
    EXPECT_EQ(s->GetnrPola(), 2010);
}

TEST(TransferRegistration, OptionsLandInTheChoicesBitSet) {
    TTransferFixture f;
    auto* bits = dynamic_cast<TDataTransferBits*>(f.Item("6"));
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(bits->BitsCount(), 3);
    EXPECT_EQ(bits->GetBitsAnalytic(0), "PITT.Wybor.A.Logiczny");
    EXPECT_EQ(bits->GetBitsAnalytic(1), ""); // the middle option was never registered
    EXPECT_EQ(bits->GetBitsAnalytic(2), "PITT.Wybor.C.Logiczny");
    EXPECT_EQ(bits->GetBitsUserSymbol(5), "");
    auto* option = dynamic_cast<TDataTransferBool*>(f.Item("6_3"));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->BitSet(), bits);
    EXPECT_EQ(option->ParentItem(), bits);
    EXPECT_EQ(option->Index(), 2);
    EXPECT_EQ(option->Bits().Get(), static_cast<IDataTransferBits*>(bits));
}

TEST(TransferRegistration, AFreeYesNoGroupGetsOneChoiceNodeOfTheView) {
    TTransferFixture f;
    auto* bits = dynamic_cast<TDataTransferBits*>(f.Item("711"));
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(bits->GetAnalytic(), "PITT.Para1.Tak.Logiczny_parent");
    EXPECT_EQ(bits->BitsCount(), 2);
    EXPECT_EQ(bits->GetBitsAnalytic(1), "PITT.Para1.Nie.Logiczny");
    TPoleFormularza* node = bits->PF();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Parent(), f.Form->Pair1);
    EXPECT_TRUE(node->OutsideNodeXml());
    EXPECT_EQ(f.Wrapper->FindItemByItemIDObj(QString::number(node->ID()) + "_parent"), bits);
    EXPECT_EQ(dynamic_cast<TDataTransferBool*>(f.Item("711_2"))->Index(), 1);
    EXPECT_EQ(dynamic_cast<TDataTransferBool*>(f.Item("5"))->Index(), -1);
    EXPECT_EQ(f.Form->Pair1->ChildCount(), 3);

    // The map runs again on the same form (a new wrapper): the node is reused, not made again.
    auto* again = new TDataTransferForm(f.Set, 1, f.Form);
    FillModelForm(again, f.Form);
    EXPECT_EQ(f.Form->Pair1->ChildCount(), 3);
    EXPECT_EQ(again->FindItemObj(QStringLiteral("711"))->PFBox(), node);
}

TEST(TransferRegistration, AnEnclosingNodesKeyFindsTheFirstItemInsideUntilItsOwnItem) {
    TTransferFixture f(false);
    TDataTransferForm* w = f.Wrapper;
    TModelChoice* choice = f.Form->Choice;
    const QString key = QStringLiteral("TModelChoice_id%1").arg(choice->ID());
    TDataTransferItem* inner = w->AddEx(QStringLiteral("40"), choice->B, QStringLiteral("y"));
    EXPECT_EQ(w->FindItemByItemIDObj(key), inner);
    TDataTransferItem* own = w->AddEx(QStringLiteral("41"), choice, QStringLiteral("x"));
    EXPECT_EQ(w->FindItemByItemIDObj(key), own);
}

// Sections of one class under one form, entered back and forth: every enclosing node's key names the first
// item registered inside it, as a walk over all ancestors of every box finds.
TEST(TransferRegistration, EveryEnclosingNodeKeepsTheKeyOfItsFirstItemWhateverTheOrder) {
    TTransferFixture f(false);
    TDataTransferForm* w = f.Wrapper;
    TModelForm* m = f.Form;
    const std::vector<std::pair<TPoleFormularza*, int>> boxes = {
        {m->Revenue, 10}, {m->Box12, 12},  {m->Yes1, 51}, {m->Costs, 11}, {m->Yes2, 53},
        {m->No1, 52},     {m->Income, 13}, {m->No2, 54},  {m->Count, 20}};
    std::vector<std::pair<QString, TDataTransferItem*>> expected;
    for (const auto& [box, number] : boxes) {
        TDataTransferItem* item = w->AddEx(QString::number(number), box, QStringLiteral("a.%1").arg(number));
        ASSERT_NE(item, nullptr);
        for (TFormNode* a = box->Parent(); a; a = a->Parent()) {
            const QString key = QStringLiteral("%1_id%2").arg(a->ClassName()).arg(a->ID());
            const bool known =
                std::any_of(expected.begin(), expected.end(), [&](const auto& e) { return e.first == key; });
            if (!known) expected.emplace_back(key, item);
        }
    }
    EXPECT_GE(expected.size(), 5u);
    for (const auto& [key, item] : expected)
        EXPECT_EQ(w->FindItemByItemIDObj(key), item) << key.toStdString();
}

TEST(TransferRegistration, ARefusedKeyLeavesFormAndGlobalListAsTheyWere) {
    TTransferFixture f;
    TDataTransferForm* w = f.Wrapper;
    const int items = w->ItemCount();
    const int global = GlobalAnalyticAndSymbols().Count();
    const int pairChildren = f.Form->Pair2->ChildCount();
    struct TCase {
        const char* Name;
        std::function<void()> Register;
        QString Key;
    };
    const std::vector<TCase> cases = {
        {"symbol", [&] { w->AddEx(QStringLiteral("10"), f.Form->Amounts[5], QStringLiteral("new.a")); },
         "10"},
        {"alias", [&] { w->AA(QStringLiteral("1"), f.Item("2")); }, "1"},
        {"bare identifier", [&] { w->AddEx(QStringLiteral("99"), f.Form->Revenue, QStringLiteral("new.b")); },
         QString::number(f.Form->Revenue->ID())},
        {"group prefix taken by a plain yes/no item",
         [&] { w->AddEx(QStringLiteral("5_1"), f.Form->Flag, QStringLiteral("new.c")); }, "5"},
        {"option of a free group",
         [&] { w->AddEx(QStringLiteral("712_3"), f.Form->Yes1, QStringLiteral("new.d")); },
         QString::number(f.Form->Yes1->ID())},
        {"parent key",
         [&] {
             f.Item("12")->AddEx(QStringLiteral("12c"), f.Form->Amounts[4],
                                 QStringLiteral("PITT.Kwota.B.Kwota"));
         },
         "PITT.Kwota.Kwota/PITT.Kwota.B.Kwota"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Register();
            ADD_FAILURE() << "not refused";
        } catch (const ERycoError& e) {
            EXPECT_TRUE(e.Message().contains(c.Key)) << e.Message().toStdString();
        }
        EXPECT_EQ(w->ItemCount(), items);
        EXPECT_EQ(GlobalAnalyticAndSymbols().Count(), global);
    }
    EXPECT_EQ(f.Form->Pair2->ChildCount(), pairChildren);
    EXPECT_EQ(f.Item("12")->SubfieldCount(), 2);
    EXPECT_EQ(f.Item("10")->PFBox(), f.Form->Revenue);
    EXPECT_FALSE(GlobalAnalyticAndSymbols().Contains(QStringLiteral("new.a")));
}

TEST(TransferRegistration, ATextBoxNeedsANumberAsSymbol) {
    TTransferFixture f(false);
    try {
        f.Wrapper->AddEx(QStringLiteral("A1"), f.Form->Surname, QStringLiteral("a"));
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), "TPFEnum or TPFLogiczne type required.");
    }
    EXPECT_EQ(f.Wrapper->ItemCount(), 0);
}

TEST(TransferRegistration, AnalyticsReachTheGlobalListAndTheSetsLookups) {
    TTransferFixture f;
    QString symbol, className;
    EXPECT_TRUE(f.Set->FindByAnalytic(QStringLiteral("PITT.Dochody.Koszty.Kwota"), symbol, className));
    EXPECT_EQ(symbol, "11");
    EXPECT_EQ(className, "TDataTransferFormV2");
    EXPECT_EQ(GlobalAnalyticAndSymbols().FindSymbolByAnalytic(
                  QStringLiteral("PITT.Kwota.Kwota/PITT.Kwota.A.Kwota")),
              "12001");
    QString analytic;
    EXPECT_TRUE(GlobalAnalyticAndSymbols().FindAnalyticBySymbol(QStringLiteral("TDataTransferFormV2"),
                                                                QStringLiteral("11"), analytic));
    EXPECT_EQ(analytic, "PITT.Dochody.Koszty.Kwota");
}

TEST(TransferRegistration, ACopyIsMarkedAndReadsItsSourcesMessages) {
    TTransferFixture f;
    TDataTransferItem* copy = f.Item("14");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetIsDuplikat());
    EXPECT_EQ(copy->GetSourceItem().Get(), static_cast<IDataTransferItem*>(f.Item("10")));
    EXPECT_EQ(copy->PFBox(), f.Form->Revenue);
    EXPECT_EQ(copy->ParentItem(), f.Item("13"));
    // The copy takes no identifier key: the box's number still finds the original.
    EXPECT_EQ(f.Wrapper->FindItemByItemIDObj(QString::number(f.Form->Revenue->ID())), f.Item("10"));
    TUserMsg msg;
    msg.Def = QStringLiteral("Sprawdź przychód");
    f.Form->Revenue->GetErrors()->Add(new TError(errMid, msg));
    EXPECT_EQ(copy->ErrorCount(), 1);
    EXPECT_EQ(copy->GetError(0)->GetText(), "Sprawdź przychód");
    EXPECT_EQ(copy->GetError(0)->GetWeight(), err_Mid);
}

TEST(TransferRegistration, AnOptionWrittenWithALetteredPrefixGetsItsChoiceAsSubItem) {
    TTransferFixture f(false);
    TDataTransferItem* i8 = f.Wrapper->AddEx(QStringLiteral("8"), f.Form->Amounts[0], QStringLiteral("a.8"));
    TDataTransferItem* option =
        i8->AddSubfield(QStringLiteral("8a_2"), QString(), QStringLiteral("a.8a2"), f.Form->Choice->B);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetSymbol(), "8a_2");
    TDataTransferItem* choice = f.Item("1008");
    ASSERT_NE(dynamic_cast<TDataTransferBits*>(choice), nullptr);
    EXPECT_EQ(f.Item("8a"), choice);
    EXPECT_EQ(choice->GetAnalytic(), "a.8a2.parent");
    EXPECT_EQ(choice->ParentItem(), i8);
    EXPECT_EQ(dynamic_cast<TDataTransferBool*>(option)->Index(), 1);
}

TEST(TransferRegistration, AnAnalyticRepeatedByAFurtherTableKeepsItsFirstRecordInAnyOrder) {
    TTransferFixture f(false);
    TDataTransferForm* w = f.Wrapper;
    const TNrPola_Analytic_Record first[] = {
        {10, QStringLiteral("10"), QStringLiteral("a"), QStringLiteral("x.a")},
        {20, QStringLiteral("20"), QStringLiteral("b"), QStringLiteral("x.b")}};
    const TNrPola_Analytic_Record further[] = {
        {30, QStringLiteral("30"), QStringLiteral("c"), QStringLiteral("x.b")},
        {40, QStringLiteral("40"), QStringLiteral("d"), QStringLiteral("x.d")}};
    w->AddTransferArray(first, 1);
    w->AddTransferArray(further, 1);
    // In the tables' order, again, in another letter case and backwards.
    const struct {
        const char* Analytic;
        int Number;
    } asks[] = {{"x.a", 10}, {"x.b", 20}, {"x.b", 20}, {"X.D", 40}, {"x.d", 40}, {"x.b", 20}, {"x.a", 10}};
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.Analytic);
        const TNrPola_Analytic_Record* row = w->FindTransferRec(QString::fromLatin1(ask.Analytic));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->nrPola, ask.Number);
    }
    EXPECT_FALSE(w->FindTransferRec(QStringLiteral("x.c")));
}
