// The wrapper tree over the engine: captions, messages, the item's text form and the rebinding after the
// engine root was rebuilt; in a real window with the relief topic.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "base/exception.h"

namespace test_asystent_wrappers {

using namespace assistant_fixture;
using TAsystentWrappersTest = AssistantFixture;

// A collection of the test topic without engine items, for captions alone.
struct TLoneCollection {
    TTestInternetCollection* Col = NewAsystentObject<TTestInternetCollection>(nullptr, kdPod, nullptr);
    ~TLoneCollection() { Col->Free(); }
    TAsystentItem* Add() { return NewAsystentObject<TTestInternetItem>(Col, nullptr); }
};

TEST(AsystentWrappers, ItemCaptionsNumberItemsUnlessTheTopicIsSingle) {
    TLoneCollection single;
    TAsystentItem* only = single.Add();
    EXPECT_EQ(only->Caption(), QStringLiteral("Ulga internetowa"));
    EXPECT_EQ(only->TreeItemCaption(), QStringLiteral("Internet"));

    TLoneCollection many;
    many.Col->FMaxCount = 3;
    many.Add();
    many.Add();
    TAsystentItem* third = many.Add();
    EXPECT_EQ(third->Index(), 2);
    EXPECT_EQ(third->Caption(), QStringLiteral("Ulga internetowa nr 3"));
    EXPECT_EQ(third->TreeItemCaption(), QStringLiteral("Internet nr 3"));
    // An item leaving its collection renumbers the rest.
    many.Col->Item(0)->Free();
    EXPECT_EQ(third->Caption(), QStringLiteral("Ulga internetowa nr 2"));
    EXPECT_THROW(many.Col->Item(2), ERycoError);
    // Without a collection the item has no caption of its own.
    TTestInternetItem* loose = NewAsystentObject<TTestInternetItem>(nullptr, nullptr);
    EXPECT_EQ(loose->Caption(), QString());
    EXPECT_EQ(loose->Index(), 0);
    loose->Free();
}

TEST(AsystentWrappers, OtherFormMessagesNameTheFormAndThePerson) {
    namespace ac = uAsystentClasses;
    struct TCase {
        ac::TFormularzWejsciowyType Type;
        int Index, Kogo;
        const char* Text;
    } cases[] = {
        {ac::fwtPIT11_29, 0, 1, "Wystąpiły błędy na formularzu PIT-11 małżonka (nr 1)."},
        {ac::fwtPITR, 1, 0, "Wystąpiły błędy na formularzu PIT-R podatnika (nr 2)."},
        {ac::fwtPIT40, 0, 0, "Wystąpiły błędy na formularzu PIT-40A/11A podatnika (nr 1)."},
        {ac::fwtPIT8C, 2, 1, "Wystąpiły błędy na formularzu PIT-8C małżonka (nr 3)."},
    };
    for (const TCase& c : cases) {
        TAsystentMessage m(new TAsystentMessagesOtherFormul(2, ac::fwtNull, c.Index, c.Kogo, c.Type, c.Index,
                                                            c.Kogo, {}, 0));
        EXPECT_EQ(m.Text(), Q(c.Text));
        EXPECT_EQ(m.MessageTypeEnum(), mteMid);
        EXPECT_EQ(m.Owner(), nullptr);
    }
    // A total's own error keeps its text.
    TAsystentMessagesOtherFormul total(3, ac::fwtNull, 0, 0, ac::fwtNull, 0, 0,
                                       QStringLiteral("Suma się nie zgadza"), 4);
    EXPECT_EQ(total.GetText(), QStringLiteral("Suma się nie zgadza"));
}

TEST(AsystentWrappers, WeightsGiveTheMessageTypes) {
    EXPECT_EQ(TAsystentMessage::TypeOfWeight(0), mteInfo);
    EXPECT_EQ(TAsystentMessage::TypeOfWeight(1), mteLow);
    EXPECT_EQ(TAsystentMessage::TypeOfWeight(2), mteMid);
    EXPECT_EQ(TAsystentMessage::TypeOfWeight(3), mteHigh);
}

TEST(AsystentWrappers, AMessageTellsItsListenersWhenItGoes) {
    auto* m = new TAsystentMessage(nullptr, QStringLiteral("x"), 1);
    int heard = 0;
    m->OnDestroy().Add([&](void* s) { heard += s == m; }, &heard);
    // A listener leaving while it hears of it does not disturb the others.
    m->OnDestroy().Add(
        [&](void*) {
            m->OnDestroy().Remove(&heard);
            ++heard;
        },
        &m);
    delete m;
    EXPECT_EQ(heard, 2);
}

TEST_F(TAsystentWrappersTest, EngineMessagesBecomeWrapperMessagesWithoutInformations) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    // The previous year's tick without an amount: the topic's check puts its message on the amount.
    item->KorzystalRokPoprzedni()->SetAsText(QStringLiteral("-1"));
    const auto& onSkala = item->Skala()->UserMessages();
    ASSERT_EQ(onSkala.size(), 1u);
    EXPECT_EQ(onSkala[0]->Text(),
              QStringLiteral("Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu."));
    EXPECT_EQ(onSkala[0]->MessageTypeEnum(), mteMid);
    EXPECT_EQ(onSkala[0]->Owner(), item->Skala());

    auto* node = dynamic_cast<TAsyNode*>(item->AsyNode());
    ASSERT_NE(node, nullptr);
    node->UserMessages()->Add(QStringLiteral("tylko informacja"), uAsyWeight::err_Info);
    node->UserMessages()->Add(QStringLiteral("Sprawdź ##nazwaformatkiasystent## jeszcze raz"),
                              uAsyWeight::err_Low);
    item->UpdateUserMessages();
    ASSERT_EQ(item->UserMessages().size(), 1u);
    EXPECT_EQ(item->UserMessages()[0]->Text(), QStringLiteral("Sprawdź Ulga internetowa jeszcze raz"));
    EXPECT_EQ(item->UserMessages()[0]->MessageTypeEnum(), mteLow);
    // Deep: the item's own first, then its fields'.
    const auto& deep = item->UserMessagesDeep();
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_EQ(deep[0], item->UserMessages()[0]);
    EXPECT_EQ(deep[1], onSkala[0]);
    // Switched off, a wrapper collects nothing.
    item->SetEnabledMessages(false);
    item->UpdateUserMessages();
    EXPECT_TRUE(item->UserMessages().empty());
}

TEST_F(TAsystentWrappersTest, TheTextFormHoldsASumatorAndCancellingRestoresIt) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->CreateFrame(nullptr);
    TTestTopicFrame* frame = FrameOf(item);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(item->IsModified());
    const QString sumator = QStringLiteral("\"Faktura,100,0\",\"Abonament,50,0\"");
    item->Skala()->SetSumator(sumator);
    const QString accepted = item->Skala()->Sumator();
    ASSERT_FALSE(accepted.isEmpty());
    EXPECT_TRUE(item->IsModified());
    EXPECT_TRUE(frame->AcceptCancelContentVisible());
    EXPECT_TRUE(item->AsText().contains(QStringLiteral("Suma=")));
    item->SaveAsText();
    EXPECT_FALSE(frame->AcceptCancelContentVisible());
    // Another expression, then back to the accepted one: the expression returns, not only its sum.
    item->Skala()->SetSumator(QStringLiteral("\"Faktura,10,0\""));
    item->LoadAsText();
    EXPECT_EQ(item->Skala()->Sumator(), accepted);
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("150,00 zł"));
    EXPECT_FALSE(item->IsModified());
    EXPECT_FALSE(item->LoadingFromText());
}

TEST_F(TAsystentWrappersTest, CancellingAnAnswerPutsTheAcceptedOneBack) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->CreateFrame(nullptr);
    item->Skala()->SetAsText(QStringLiteral("300"));
    item->SaveAsText();
    item->Skala()->SetAsText(QStringLiteral("450"));
    EXPECT_TRUE(item->IsModified());
    item->LoadAsText();
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("300,00 zł"));
    EXPECT_FALSE(item->IsModified());
    // The controller's lock is back as it was and the screen was refreshed once more.
    EXPECT_FALSE(A->LockUpdateControls);
    EXPECT_EQ(A->FLockSaveRedoUndo, 0);
}

TEST_F(TAsystentWrappersTest, TheFrameLandsInTheHostAndGoesWithItsItem) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->CreateFrame(nullptr);
    TTestTopicFrame* frame = FrameOf(item);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), Host.data());
    EXPECT_EQ(A->AsystentFrameList.size(), 1u);
    // A second call keeps the one frame.
    item->CreateFrame(nullptr);
    EXPECT_EQ(FrameOf(item), frame);
    QPointer<QWidget> gone(frame);
    item->DestroyFrame();
    EXPECT_EQ(item->AsystentFrame(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(A->AsystentFrameList.empty());
}

TEST_F(TAsystentWrappersTest, RebindingKeepsTheWrappersOfItemsTheNewRootStillHas) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->Skala()->SetAsText(QStringLiteral("760"));
    TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
    A->RemoveIntf();
    EXPECT_EQ(item->AsyNode(), nullptr);
    EXPECT_TRUE(item->AsystentFields().empty());
    // A new root over the same forms reads the answer back; the old wrapper takes its item.
    TIntfPtr<IAsystent> root = TIntfPtr<IAsystent>::Adopt(
        static_cast<IAsystent*>(W->RozliczenieCore()->ActiveCalcModuleNG()->CreateAsystent()));
    root->SetZestaw(set.Get());
    root->Update();
    A->AssignIntf(root.Get());
    ASSERT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_EQ(Internet(kdPod)->Item(0), item);
    ASSERT_EQ(item->AsystentFields().size(), 3u);
    A->UpdateControls();
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("760,00 zł"));
    EXPECT_EQ(Internet(kdMal)->Count(), 0);
}

TEST_F(TAsystentWrappersTest, AWrapperWithoutAnItemIsFreedOrInAddModeGetsANewOne) {
    for (bool addMode : {false, true}) {
        SCOPED_TRACE(addMode);
        TTestInternetItem* item = InternetItem(kdPod);
        ASSERT_NE(item, nullptr);
        TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
        A->RemoveIntf();
        TIntfPtr<IAsystent> root = TIntfPtr<IAsystent>::Adopt(
            static_cast<IAsystent*>(W->RozliczenieCore()->ActiveCalcModuleNG()->CreateAsystent()));
        root->SetZestaw(set.Get());
        root->Update();
        // The new root has no relief item: the empty one left no trace in the forms.
        ASSERT_EQ(root->GetInternet()->GetItemCount(), 0);
        A->AssignIntfAddMode = addMode;
        A->AssignIntf(root.Get());
        A->AssignIntfAddMode = false;
        if (addMode) {
            ASSERT_EQ(Internet(kdPod)->Count(), 1);
            EXPECT_EQ(Internet(kdPod)->Item(0), item);
            EXPECT_NE(item->AsyNode(), nullptr);
            EXPECT_EQ(root->GetInternet()->GetItemCount(), 1);
        } else {
            EXPECT_EQ(Internet(kdPod)->Count(), 0);
        }
        Internet(kdPod)->Clear();
    }
}

} // namespace test_asystent_wrappers
