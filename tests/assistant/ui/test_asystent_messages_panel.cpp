// The assistant's messages panel in a real window: the order of its lines, the summary line of the main
// window and its colour, the messages a field keeps out of the main list, lines that go with their
// messages, and a click on a line that opens the item of the field, or does not when the open item may not
// be left.
#include "asystent_test_frame.h"
#include "test_kit.h"

#include "assistant/engine/engine_nodes.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "ui/controls/flat_progress.h"
#include "ui/main/main_form.h"

namespace test_asystent_messages_panel {

using namespace assistant_fixture;
using uAsystentControls::TMessageLabel;
using uAsystentControls::TMessagesPanel;

struct MessagesPanelTest : AssistantFixture {
    TUseTestBaseFrame use;
    TMessagesPanel* Panel = nullptr;
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
        Panel = new TMessagesPanel(Host, W, true);
        Panel->resize(420, 200);
        Panel->show();
        A->MessagesPanel = Panel;
        W->SetAsystentMessagesVisible(true);
    }
    void TearDown() override {
        delete Panel;
        AssistantFixture::TearDown();
    }
    QStringList Texts() const {
        QStringList r;
        for (TMessageLabel* l : Panel->MessageLabels())
            r << l->Message()->Text();
        return r;
    }
    TShapeWidget* Background() const { return dynamic_cast<TShapeWidget*>(W->AsystentMessageBackground()); }
    // Adds engine messages to the item's node and refreshes the screen.
    void AddToNode(TAsystentItem* Item,
                   std::initializer_list<std::pair<const char*, uAsyWeight::TAsyErrorWeight>> Messages) {
        auto* node = dynamic_cast<TAsyNode*>(Item->AsyNode());
        ASSERT_TRUE(node);
        for (const auto& [text, weight] : Messages)
            node->UserMessages()->Add(QString::fromUtf8(text), weight);
        Item->UpdateUserMessages();
        Panel->Update();
    }
};

TEST_F(MessagesPanelTest, LinesGoByWeightThenTextAndTheSummaryTakesTheHighestColour) {
    // Nothing yet: no line, a plain summary without fill.
    Panel->Update();
    EXPECT_EQ(Panel->Count(), 0);
    EXPECT_EQ(W->AsystentMessageLabel()->Text(), Q("Błędy: 0, informacje: 0"));
    EXPECT_EQ(Background()->Shape()->Fill()->Kind(), uiplatform::TBrushKind::None);

    TTestInternetItem* item = InternetItem(kdPod);
    // The previous year's tick without an amount: the engine's check, weight mid, on the amount.
    item->KorzystalRokPoprzedni()->SetAsText(Q("-1"));
    ASSERT_EQ(Panel->Count(), 1);
    EXPECT_EQ(W->AsystentMessageLabel()->Text(), Q("Błędy: 1, informacje: 0"));
    EXPECT_EQ(Background()->Shape()->Fill()->Color(), 0xFFFFE3C7u);
    EXPECT_EQ(Background()->Shape()->Stroke()->Kind(), uiplatform::TBrushKind::Solid);
    EXPECT_EQ(Background()->Shape()->Stroke()->Color(), 0xFFD3D3D3u);

    AddToNode(item, {{"b niskiej wagi", uAsyWeight::err_Low},
                     {"Z wysokiej wagi", uAsyWeight::err_High},
                     {"B niskiej wagi", uAsyWeight::err_Low},
                     {"a niskiej wagi", uAsyWeight::err_Low}});
    // High first; within low the ordinal order (capitals before small letters); the information is dropped.
    EXPECT_EQ(Texts(),
              QStringList({Q("Z wysokiej wagi"),
                           Q("Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu."),
                           Q("B niskiej wagi"), Q("a niskiej wagi"), Q("b niskiej wagi")}));
    EXPECT_EQ(Panel->HighestMessageType(), mteHigh);
    EXPECT_EQ(W->AsystentMessageLabel()->Text(), Q("Błędy: 5, informacje: 0"));
    EXPECT_EQ(Background()->Shape()->Fill()->Color(), 0xFFFF6347u);
    // Every line but the last is underlined; the lines stand one below the other.
    const auto& labels = Panel->MessageLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->UnderLine(), i + 1 < labels.size()) << i;
        if (i > 0) {
            EXPECT_EQ(labels[i]->y(), labels[i - 1]->y() + labels[i - 1]->height()) << i;
        }
    }
    // Lines in view are painted in their message type's colours.
    ASSERT_SOON(labels[0]->Painted());
    EXPECT_EQ(labels[0]->BackgroundColor(), 0xFFFF6347u);
    Picture(Q("messages-panel"));
}

TEST_F(MessagesPanelTest, AFieldCanKeepItsMessagesOutOfTheMainListAndGoneMessagesTakeTheirLines) {
    TTestInternetItem* item = InternetItem(kdPod);
    item->Skala()->IsMessageVisibleInMainList = false;
    item->KorzystalRokPoprzedni()->SetAsText(Q("-1"));
    ASSERT_EQ(item->Skala()->UserMessages().size(), 1u);
    EXPECT_EQ(Panel->Count(), 0);
    // The panel of the field (the callout's) shows it all the same, and does not react to the mouse.
    TMessagesPanel own(Host, W, false);
    own.Update(item->Skala());
    ASSERT_EQ(own.Count(), 1);
    EXPECT_TRUE(own.MessageLabels()[0]->Painted());
    EXPECT_FALSE(own.MessageLabels()[0]->LeadsSomewhere());

    // The message goes with the next check: its line goes with it, without a rebuild.
    item->Skala()->IsMessageVisibleInMainList = true;
    Panel->Update();
    ASSERT_EQ(Panel->Count(), 1);
    QPointer<TMessageLabel> line = Panel->MessageLabels()[0];
    A->LockUpdateControls = true;
    item->KorzystalRokPoprzedni()->SetAsText(Q("0"));
    item->Skala()->UpdateUserMessages();
    A->LockUpdateControls = false;
    EXPECT_FALSE(line);
    EXPECT_EQ(Panel->Count(), 0);
    EXPECT_EQ(own.Count(), 0);
    // Held by the controller's refresh, the panel does not rebuild.
    Panel->BeginUpdate();
    item->KorzystalRokPoprzedni()->SetAsText(Q("-1"));
    Panel->Update();
    EXPECT_EQ(Panel->Count(), 0);
    Panel->EndUpdate();
    Panel->Update();
    EXPECT_EQ(Panel->Count(), 1);
}

TEST_F(MessagesPanelTest, ClickingAFieldsLineOpensItsItemFocusedOnTheField) {
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    TTestInternetItem* item = InternetItem(kdPod);
    item->KorzystalRokPoprzedni()->SetAsText(Q("-1"));
    item->DestroyFrame();
    ASSERT_EQ(item->AsystentFrame(), nullptr);
    ASSERT_EQ(Panel->Count(), 1);
    TMessageLabel* line = Panel->MessageLabels()[0];
    EXPECT_TRUE(line->LeadsSomewhere());
    EXPECT_EQ(line->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_SOON(BaseFrameOf(item) && item->Skala()->AsystentControl() &&
                item->Skala()->AsystentControl()->Control()->hasFocus());
    IAsystentFrame* frame = item->AsystentFrame();
    // Again while the field has the focus: nothing more happens.
    ASSERT_FALSE(Panel->MessageLabels().empty());
    QTest::mouseClick(Panel->MessageLabels()[0], Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(item->AsystentFrame(), frame);
    EXPECT_TRUE(item->Skala()->AsystentControl()->Control()->hasFocus());
}

TEST_F(MessagesPanelTest, AClickRefusedByTheOpenItemKeepsItAndBackFocusesTheFieldAgain) {
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    Internet(kdPod)->FMaxCount = 2;
    TTestInternetItem* first = InternetItem(kdPod);
    // A second wrapper over the same engine item has the same message on its own amount.
    auto* second = NewAsystentObject<TTestInternetItem>(Internet(kdPod), first->AsyNode());
    first->CreateFrame(nullptr);
    TTestBaseFrame* f = BaseFrameOf(first);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->ControlOf(0)->isVisible());
    // The user ticks the previous year in the first item: changed, not accepted.
    QTest::mouseClick(f->ControlOf(0), Qt::LeftButton, {}, QPoint(5, f->ControlOf(0)->height() / 2));
    ASSERT_TRUE(first->IsModified());
    f->ControlOf(1)->setFocus();
    f->ControlOf(0)->setFocus();
    ASSERT_EQ(A->FocusedField(), first->KorzystalRokPoprzedni());
    A->UpdateControls();
    TMessageLabel* line = nullptr;
    for (TMessageLabel* l : Panel->MessageLabels())
        if (l->Message()->Owner() == second->Skala()) line = l;
    ASSERT_TRUE(line);
    WhenModal([](QWidget* m) {
        if (auto* q = dynamic_cast<TAsystentQuestionForm*>(m))
            q->ButtonByText(Q("Wróć do edycji"))->click();
        else
            m->close();
    });
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_SOON(A->LastCheckErrorDialogResult == aiacdBack);
    QTest::qWait(30);
    EXPECT_EQ(second->AsystentFrame(), nullptr);
    EXPECT_EQ(first->AsystentFrame(), f);
    EXPECT_TRUE(first->IsModified());
    // The question's window is gone: the window's focus is on the tick box again.
    EXPECT_EQ(W->focusWidget(), f->ControlOf(0));
    // Closing the page asks about the changed item once more.
    WhenModal([](QWidget* m) {
        if (auto* q = dynamic_cast<TAsystentQuestionForm*>(m))
            q->ButtonByText(Q("Anuluj"))->click();
        else
            m->close();
    });
}

TEST_F(MessagesPanelTest, TheMainPanelLeavesTheControllerWhenFreed) {
    ASSERT_EQ(A->MessagesPanel, Panel);
    delete Panel;
    Panel = nullptr;
    EXPECT_EQ(A->MessagesPanel, nullptr);
    // The main frame's own panel stays.
    EXPECT_EQ(uAsystentControls::MessagesPanels(), std::vector<TMessagesPanel*>{MainFrame->MessagesPanel()});
}

} // namespace test_asystent_messages_panel
