// The base topic frame in a real window: the keyboard numbers of its controls, the accept and cancel bar,
// accepting, cancelling, the close menu and the first focus; the topics' message boxes.
#include "asystent_test_frame.h"
#include "test_kit.h"

#include "assistant/ui/asystent_base_form.h"
#include "kit/window_kit.h"
#include "ui/controls/message_box.h"

#include <QLabel>

namespace test_asystent_frames {

using namespace assistant_fixture;

struct BaseFrameTest : AssistantFixture {
    TUseTestBaseFrame use;
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
    }
    TTestBaseFrame* Open(TTestInternetItem* Item) {
        Item->CreateFrame(nullptr);
        return BaseFrameOf(Item);
    }
    // Types into a control as a person does and leaves it with Enter.
    static void Type(QWidget* Edit, const QString& Text) { kit::TypeOver(Edit, Text, Qt::Key_Return); }
};

TEST_F(BaseFrameTest, ControlsAreNumberedByTheItemsPlaceAndTheBarsButtonsFollowThem) {
    Internet(kdPod)->FMaxCount = 3;
    TTestInternetItem* first = InternetItem(kdPod);
    ASSERT_TRUE(first);
    // The engine keeps one relief item per person: a second wrapper over it stands second in the collection.
    auto* second = NewAsystentObject<TTestInternetItem>(Internet(kdPod), first->AsyNode());
    ASSERT_EQ(Internet(kdPod)->Count(), 2);
    TTestBaseFrame* f1 = Open(first);
    TTestBaseFrame* f2 = Open(second);
    ASSERT_TRUE(f1 && f2);
    // The first item keeps the numbers; Accept and Cancel take the two after the highest.
    EXPECT_EQ(ControlTag(f1->ControlOf(0)), 1);
    EXPECT_EQ(ControlTag(f1->ControlOf(2)), 3);
    EXPECT_EQ(ControlTag(f1->AcceptButton()), 4);
    EXPECT_EQ(ControlTag(f1->CancelButton()), 5);
    // The second adds 1000.
    EXPECT_EQ(ControlTag(f2->ControlOf(0)), 1001);
    EXPECT_EQ(ControlTag(f2->CancelButton()), 1005);
    // Both frames' controls are in the main window's list, none in the modal one.
    EXPECT_EQ(A->MainControlList.size(), 10u);
    EXPECT_TRUE(A->ModalControlList.empty());
    EXPECT_EQ(A->AsystentFrameList.size(), 2u);
    EXPECT_EQ(f1->ItemCaption()->text(), Q("Ulga internetowa nr 1"));
    // Registering again does not add the offset twice.
    f2->ResetControlList();
    EXPECT_EQ(ControlTag(f2->ControlOf(0)), 1001);
    EXPECT_EQ(A->MainControlList.size(), 10u);
}

TEST_F(BaseFrameTest, TypingShowsTheBarCancelRestoresAndAcceptKeepsTheAnswer) {
    TTestInternetItem* item = InternetItem(kdPod);
    TTestBaseFrame* f = Open(item);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->AcceptCancelContentVisible());
    const int h = f->sizeHint().height();
    Type(f->ControlOf(1), Q("760"));
    EXPECT_TRUE(item->IsModified());
    ASSERT_SOON(f->AcceptCancelContentVisible());
    EXPECT_EQ(f->sizeHint().height(), h + 35);
    Picture(Q("base-frame-bar"));

    // "Anuluj" puts the accepted state back and the frame goes.
    QPointer<TTestBaseFrame> gone = f;
    QTest::mouseClick(f->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(item->Skala()->AsText(), QString());
    EXPECT_FALSE(item->IsModified());
    ASSERT_SOON(!gone);
    EXPECT_EQ(item->AsystentFrame(), nullptr);
    EXPECT_TRUE(A->MainControlList.empty());

    // "Akceptuj" keeps the typed amount as the accepted state.
    f = Open(item);
    Type(f->ControlOf(1), Q("760"));
    ASSERT_SOON(f->AcceptCancelContentVisible());
    gone = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    EXPECT_TRUE(f->Accepted());
    EXPECT_FALSE(item->IsModified());
    EXPECT_EQ(item->Skala()->AsText(), Q("760"));
    ASSERT_SOON(!gone);
}

TEST_F(BaseFrameTest, CloseMenuDeletesOnlyWhenTheQuestionIsAnsweredUsun) {
    TTestInternetItem* item = InternetItem(kdPod);
    item->Skala()->SetAsText(Q("100"));
    TTestBaseFrame* f = Open(item);
    ASSERT_TRUE(f);
    // "Anuluj" leaves the frame and the item as they were.
    WhenModal(
        [](QWidget* m) { dynamic_cast<TAsystentQuestionForm*>(m)->ButtonByText(Q("Anuluj"))->click(); });
    f->sbDelete()->click();
    QTest::qWait(20);
    EXPECT_EQ(item->AsystentFrame(), f);
    EXPECT_EQ(Internet(kdPod)->Count(), 1);

    WhenModal([](QWidget* m) { dynamic_cast<TAsystentQuestionForm*>(m)->ButtonByText(Q("Usuń"))->click(); });
    f->sbDelete()->click();
    ASSERT_SOON(Internet(kdPod)->Count() == 0);
    TIntfPtr<IAsyCollection> engine = Internet(kdPod)->AsyCollection();
    int left = 0;
    for (int i = 0; i < engine->GetItemCount(); ++i)
        if (auto n = AsystentQuery<IInternet>(engine->GetItem(i).Get()); n && n->GetKogo() == kdPod) ++left;
    EXPECT_EQ(left, 0);
}

TEST_F(BaseFrameTest, FirstFocusGoesToTheLowestNumberAtOrAboveTheStartAndRetriesFromZero) {
    TTestInternetItem* item = InternetItem(kdPod);
    TTestBaseFrame* f = Open(item);
    ASSERT_TRUE(f);
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    // The controls show from the message loop.
    ASSERT_SOON(f->ControlOf(2)->isVisible());
    EXPECT_TRUE(A->IsControlVisible(f->ControlOf(0)));
    EXPECT_TRUE(A->IsControlEnabled(f->ControlOf(0)));
    EXPECT_FALSE(A->IsResultFieldOrReadOnly(f->ControlOf(0)));
    f->SetFocusFirstControl();
    EXPECT_TRUE(f->ControlOf(0)->hasFocus());
    f->FFirstControlFocusTag = 2;
    f->SetFocusFirstControl();
    EXPECT_TRUE(f->ControlOf(1)->hasFocus());
    // Above every number: from the start again.
    f->FFirstControlFocusTag = 50;
    f->SetFocusFirstControl();
    EXPECT_TRUE(f->ControlOf(0)->hasFocus());
    // Nothing focusable: nothing happens.
    for (int i = 0; i < 3; ++i)
        f->ControlOf(i)->setEnabled(false);
    f->AcceptButton()->setEnabled(false);
    f->CancelButton()->setEnabled(false);
    f->FFirstControlFocusTag = 0;
    W->setFocus();
    f->SetFocusFirstControl();
    EXPECT_FALSE(f->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(BaseFrameTest, TopicMessageBoxesShowOnlyForWhatIsMissing) {
    QStringList texts;
    const auto watch = [&] {
        WhenModal([&](QWidget* m) {
            if (auto* b = dynamic_cast<TMessageBoxForm*>(m))
                texts << b->windowTitle() + u'|' + b->LabelText()->text();
            m->close();
        });
    };
    watch();
    ShowKrajEmptyMessage(W, Q("  "));
    ShowKrajEmptyMessage(W, Q("DE"));
    watch();
    ShowNoIncomeAmountMessage(W);
    QTest::qWait(50);
    EXPECT_EQ(texts,
              QStringList({Q("Asystent|Pole \"Kraj\" nie może być puste."),
                           Q("Asystent|Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w "
                             "odpowiednim polu.")}));
}

} // namespace test_asystent_frames
