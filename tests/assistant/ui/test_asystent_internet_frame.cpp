// The internet relief as the family's worked member: its collections per person, the spouse question
// before the spouse's item, the frame's texts, keyboard order and accept check, the rebind after a rebuilt
// engine and the link by the topic's GUID.
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_internet_frame.h"

#include <QLabel>

namespace test_asystent_internet_frame {

using namespace assistant_fixture;
using namespace uAsystentInternetFrame;

struct InternetTopicTest : TopicFixture {
    TInternetAsystentCollection* Internet(TKogoDane Kogo) const {
        return Col<TInternetAsystentCollection>(Kogo);
    }
    TAsystentInternetFrame* Frame(TKogoDane Kogo) {
        return OpenFrame<TAsystentInternetFrame>(Internet(Kogo));
    }
    // The taxpayer's identification answer that there was no spouse all year.
    TIntfPtr<IAsyBoolean> BezMalzonka() {
        TIntfPtr<IDaneIdentyfikacyjne> pod = Engine()->GetDaneIdentyfikacyjne()->Add(kdPod);
        return pod ? pod->GetPodatnikBezMalzonek() : nullptr;
    }
};

TEST_F(InternetTopicTest, BothPersonsHaveTheirCollectionWithTheTopicsValues) {
    TInternetAsystentCollection* pod = Internet(kdPod);
    TInternetAsystentCollection* mal = Internet(kdMal);
    ASSERT_TRUE(pod && mal);
    EXPECT_EQ(pod->ClassName(), Q("TInternetAsystentCollection"));
    EXPECT_EQ(pod->Caption(), Q("Internet podatnika"));
    EXPECT_EQ(mal->GetTreeCaption(), Q("Internet małżonka"));
    EXPECT_EQ(pod->GUID(), Q("960AA55F84F64BA292B8B3C3B5CBFE51"));
    EXPECT_EQ(mal->GUID(), Q("77F19F8086DA4A67B1D41DC0148C3AF4"));
    EXPECT_EQ(pod->MaxCount(), 1);
    EXPECT_EQ(pod->MenuID(), odlicz_internet);
    EXPECT_EQ(mal->MenuKogo(), kdMal);
    EXPECT_EQ(pod->MenuPath(), Q("Internet"));
    EXPECT_EQ(pod->CollectionType(), actOdliczenia);

    // One item per person: its caption carries no number; the lump sum is marked as a separate return's.
    TAsystentItem* item = pod->AddItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Caption(), Q("Internet podatnika"));
    auto* i = dynamic_cast<TInternetAsystentItem*>(item);
    ASSERT_EQ(i->AsystentFields().size(), 3u);
    EXPECT_EQ(i->AsystentFields()[0], i->FSkala);
    EXPECT_TRUE(i->FRyczalt->Pole0005927c);
    EXPECT_FALSE(i->FSkala->Pole0005927c);
    EXPECT_EQ(i->FKorzystalRokPoprzedni->Kogo(), kdPod);
    EXPECT_EQ(Internet(kdMal)->Count(), 0);
}

TEST_F(InternetTopicTest, TheSpousesItemAsksFirstWhenTheTaxpayerHadNoSpouse) {
    TIntfPtr<IAsyBoolean> bez = BezMalzonka();
    ASSERT_TRUE(bez);
    bez->SetValue(true);
    // The taxpayer's collection never asks.
    EXPECT_TRUE(Internet(kdPod)->AddItem());
    EXPECT_TRUE(boxTexts.isEmpty());

    AnswerNextBox(Q("Nie"));
    EXPECT_EQ(Internet(kdMal)->AddItem(), nullptr);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].startsWith(Q("Zaznaczono \"przez cały 2022 rok podatnik nie miał małżonka")));
    EXPECT_EQ(Internet(kdMal)->Count(), 0);
    EXPECT_TRUE(bez->GetValue());

    AnswerNextBox(Q("Tak"));
    EXPECT_TRUE(Internet(kdMal)->AddItem());
    EXPECT_EQ(Internet(kdMal)->Count(), 1);
    EXPECT_FALSE(BezMalzonka()->GetValue());
}

TEST_F(InternetTopicTest, TheSpousesFrameNamesTheSpouseAndTheYearBefore) {
    TAsystentInternetFrame* f = Frame(kdMal);
    ASSERT_TRUE(f);
    const QString text =
        Q("Małżonek korzystał z ulgi internetowej w rozliczeniach za rok (lata) poprzedzający(e) 2021 r.");
    EXPECT_EQ(f->KorzystalRokPoprzedni()->text(), text);
    f->UpdateFrame();
    EXPECT_EQ(f->KorzystalRokPoprzedni()->text(), text);
    // The spouse's requirements, the designed keyboard order and the help entry.
    EXPECT_EQ(f->Skala()->FormulRequire(), uAsystentControls::afrSkalaMalzonek);
    EXPECT_EQ(f->Ryczalt()->FormulRequire(), uAsystentControls::afrRyczaltMalzonek);
    EXPECT_EQ(ControlTag(f->KorzystalRokPoprzedni()), 1);
    EXPECT_EQ(ControlTag(f->Skala()), 3);
    EXPECT_EQ(ControlTag(f->Ryczalt()), 4);
    EXPECT_EQ(ControlTag(f->AcceptButton()), 5);
    EXPECT_TRUE(f->HelpButton()->IsHelpButton());
    EXPECT_EQ(f->ItemCaption()->text(), Q("Internet małżonka"));
    EXPECT_EQ(f->Skala()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    ASSERT_SOON(f->isVisible());
    FramePicture(f, Q("internet-malzonka"));

    TAsystentInternetFrame* p = Frame(kdPod);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->KorzystalRokPoprzedni()->text().startsWith(Q("Podatnik korzystał")));
    EXPECT_EQ(p->Skala()->FormulRequire(), uAsystentControls::afrSkalaPodatnik);
}

TEST_F(InternetTopicTest, AcceptNeedsAnAmountAndKeepsTheFrameOtherwise) {
    TAsystentInternetFrame* f = Frame(kdPod);
    ASSERT_TRUE(f);
    QPointer<TAsystentInternetFrame> alive = f;
    f->Accept();
    EXPECT_TRUE(f->Skala()->GlowAnimation());
    EXPECT_TRUE(f->Ryczalt()->GlowAnimation());
    // A blank is no amount either.
    f->Ryczalt()->setText(Q(" "));
    f->Accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(f->Accepted());

    // Tab goes from the check box to the scale amount in the designed order.
    f->KorzystalRokPoprzedni()->setFocus();
    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->Skala());
    QTest::keyClicks(f->Skala(), Q("760"));
    // The amount needs the taxpayer's scale return: the offer to make it is taken.
    AnswerNextBox(Q("Tak"));
    QTest::keyClick(W, Qt::Key_Tab);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(
        boxTexts[0].startsWith(Q("Odliczenie od skali podatkowej wymaga utworzenia zeznania PIT-36/37.")));
    ASSERT_TRUE(alive);
    EXPECT_EQ(W->focusWidget(), f->Ryczalt());
    auto* item = dynamic_cast<TInternetAsystentItem*>(Internet(kdPod)->Item(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->FSkala->AsFormatText(), Q("760,00 zł"));
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    ASSERT_TRUE(Engine());
    TIntfPtr<IInternetCol> col = Engine()->GetInternet();
    ASSERT_TRUE(col);
    ASSERT_EQ(col->GetItemCount(), 1);
    TIntfPtr<IInternet> node = AsystentQuery<IInternet>(col->GetItem(0).Get());
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetSkala()->GetAsVariant().toDouble(), 760.0);
}

TEST_F(InternetTopicTest, ARebuiltEngineRebindsEachNodeToItsPersonsWrapperOnly) {
    TAsystentItem* pod = Internet(kdPod)->AddItem();
    TAsystentItem* mal = Internet(kdMal)->AddItem();
    ASSERT_TRUE(pod && mal);
    TIntfPtr<IInternet> node(dynamic_cast<TInternetAsystentItem*>(pod)->Topic());
    // As the controller's rebuild does it: no refresh in between.
    uAsystent::TAsystent::TLockUpdateControls lock(A);
    Internet(kdPod)->RemoveIntf();
    Internet(kdMal)->RemoveIntf();
    EXPECT_EQ(mal->AsyNode(), nullptr);
    EXPECT_TRUE(mal->AsystentFields().empty());
    mal->AssignIntf(node.Get());
    EXPECT_EQ(mal->AsyNode(), nullptr);
    pod->AssignIntf(node.Get());
    EXPECT_EQ(pod->AsyNode(), static_cast<IAsyNode*>(node.Get()));
    ASSERT_EQ(pod->AsystentFields().size(), 3u);
    EXPECT_EQ(pod->AsystentFields()[0]->AsyField(), static_cast<IAsyField*>(node->GetSkala().Get()));
    // The collection takes its engine collection back and keeps its bound wrapper.
    Internet(kdPod)->AssignIntf(Engine()->GetInternet().Get());
    EXPECT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_EQ(Internet(kdPod)->Item(0), pod);
}

TEST_F(InternetTopicTest, TheGuidLinkInLowerCaseOpensTheSpousesItemMakingItFirst) {
    EXPECT_EQ(Internet(kdMal)->Count(), 0);
    EXPECT_TRUE(A->CreateFrameByGUID(Q("77f19f8086da4a67b1d41dc0148c3af4")));
    ASSERT_EQ(Internet(kdMal)->Count(), 1);
    EXPECT_TRUE(dynamic_cast<TAsystentInternetFrame*>(Internet(kdMal)->Item(0)->AsystentFrame()));
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
}

// The frame's help button shows a border while it has the keyboard, and none without it.
TEST_F(InternetTopicTest, TheFramesHelpButtonShowsWhereTheKeyboardIs) {
    TAsystentInternetFrame* f = Frame(kdPod);
    ASSERT_TRUE(f && f->HelpButton());
    uAsystentControls::TSpeedButton* b = f->HelpButton();
    EXPECT_TRUE(b->ShowFocusBorder());
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    f->KorzystalRokPoprzedni()->setFocus();
    const QImage without = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());
    EXPECT_NE(b->grab().toImage(), without);
}

} // namespace test_asystent_internet_frame
