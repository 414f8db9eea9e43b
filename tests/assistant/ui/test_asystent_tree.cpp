// The topic tree in a real window over the open assistant page: the groups and nodes it lists, the input
// forms typed in by hand, the node buttons, the clicks that open topics and forms, and the deferred
// rebuild and delete with the window's interface lock.

#include "asystent_topic_fixture.h"
#include "test_kit.h"

#include "app/rozliczenie_core.h"
#include "assistant/ui/asystent_tree.h"
#include "kit/window_kit.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace test_asystent_tree {

using namespace assistant_fixture;
namespace fwt = uAsystentClasses;

// The main frame as the tree sees it: records what the tree asks of it.
class TRecordingMainFrame : public QWidget, public IAsystentTreeMainFrame {
public:
    using QWidget::QWidget;
    void ShowAllRootLayoutInternal() override { ++ShowAll; }
    void RootLayoutUpdateFromTree() override { ++FromTree; }
    void SetRootLayoutListBoxItem(TListBoxItemInternal* Value) override {
        // Keeps the text and not the node, so the record can still be read after a rebuild has
        // replaced the nodes. A null node is recorded as an empty text and still counts as a call.
        RootItemText = Value ? Value->Text() : QString();
        ++RootItemSet;
    }
    void ShowFormulMessagePanel(bool) override { FormulPanel = true; }
    void HideFormulMessagePanel() override { FormulPanel = false; }
    // No panel is offered, so the tests on this fixture take the tree through its work without
    // one.
    uFormulComponents::TMessagesPanel* FormulMessagesPanel() const override { return nullptr; }
    void SetAcceptCancelContentVisible(bool Value) override { Bar = Value; }
    void SetMessagesVisible(bool Value) override { Messages = Value; }
    // The counters tell how many times a call came; the text and the flags keep just the last
    // value passed.
    int ShowAll = 0, FromTree = 0, RootItemSet = 0;
    QString RootItemText;
    bool FormulPanel = false, Bar = false, Messages = false;
};

// Sets the tree in a recording main frame beside the assistant page, so a test can change the page
// or the engine, look at the nodes and see what the tree asked of its surroundings. Nodes are
// looked up by text or by form, and the lookups are repeated after a rebuild, since a node pointer
// is not kept across it.
struct AsystentTreeTest : AssistantFixture {
    void SetUp() override {
        // The base comes first because it provides the window W and the page A used below.
        AssistantFixture::SetUp();
        Frame = new TRecordingMainFrame(W);
        Frame->setGeometry(640, 120, 300, 600);
        auto* l = new QVBoxLayout(Frame);
        l->setContentsMargins(0, 0, 0, 0);
        Tree = new TAsystentTree(Frame, W);
        l->addWidget(Tree);
        Frame->show();
        // The page learns of the tree once the tree is in place. From here on UpdateControls
        // reaches it, and the call on the next line brings it into line with the page.
        A->AsystentTree = Tree;
        A->UpdateControls();
    }
    // Takes the first node with exactly this text, on any level, or null when there is none.
    // Several tests use the null to show that a node is gone.
    TListBoxItemInternal* Node(const QString& Text) const {
        for (TListBoxItemInternal* i : Tree->ListBoxInternal()->GlobalItems())
            if (i->Text() == Text) return i;
        return nullptr;
    }
    // A form's node is known by kind, person and index together. The index starts at 0 while the
    // captions count from 1, so index 1 is the node marked nr 2. FormulItem is tested first, which
    // leaves the topic nodes out.
    TAsystentListViewItemInternal* FormNode(fwt::TFormularzWejsciowyType Type, TKogoDanePIT Kogo,
                                            int Index) const {
        for (TListBoxItemInternal* i : Tree->ListBoxInternal()->GlobalItems())
            if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i);
                n && n->FormulItem() && n->FormularzWejsciowyType() == Type && n->Kogo() == Kogo &&
                n->Index() == Index)
                return n;
        return nullptr;
    }
    QStringList Texts() const {
        QStringList l;
        // The level becomes the number of leading blanks, so one list of texts checks both order
        // and nesting: a node of level 2 named Internet nr 1 reads as that text after two blanks.
        for (TListBoxItemInternal* i : Tree->ListBoxInternal()->GlobalItems())
            l << QString(i->Level(), QLatin1Char(' ')) + i->Text();
        return l;
    }
    IDataTransferSet* Set() const { return Engine()->GetZestaw().Get(); }
    // Writes the payer straight into the form's data, past any edit on the screen. Neither the
    // tree nor a shown form hears of it, so the tests follow it with UpdateControls or call
    // OnFieldChange themselves. A failed assertion in here leaves this helper, not the test that
    // called it.
    void PayerName(TKogoDanePIT Kogo, int Index, const QString& Name) {
        TIntfPtr<IDataTransferPIT11> f = Set()->GetPIT11_29(Kogo, Index, false);
        ASSERT_TRUE(f);
        TIntfPtr<IDataTransferItem> item =
            f->FindItemByAnalytic(QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"));
        ASSERT_TRUE(item);
        item->SetAsString(Name);
    }
    // A click as the user makes it; the list selects the node on its next turn.
    void Click(QWidget* Node) {
        QTest::mouseClick(Node, Qt::LeftButton, {}, QPoint(10, Node->height() / 2));
        QTest::qWait(20);
    }
    void Picture(const QString& Name) {
        // The list lays its rows out on its next turns.
        QTest::qWait(50);
        kit::Picture(Frame, QStringLiteral("assistant"), Name);
    }
    // Answers the next delete question with its button of that caption.
    static void AnswerDelete(const QString& Button) {
        // The caption is captured by value because the handler runs later, when the argument of
        // this function may no longer exist.
        WhenModal([Button](QWidget* m) { kit::PressOrClose(m, Button); });
    }
    TRecordingMainFrame* Frame = nullptr;
    TAsystentTree* Tree = nullptr;
};

TEST_F(AsystentTreeTest, ASingleItemStandsUnderItsGroupAndACollectionOfSeveralGetsItsOwnNode) {
    // Collections without items show nothing, so no group appears.
    EXPECT_EQ(Tree->ListBoxInternal()->GlobalCount(), 0);
    EXPECT_EQ(Tree->AddDataLabel()->text(), QStringLiteral("Dodaj:"));
    // The first call adds the item and later calls return the same one, which the pointer
    // comparisons below rely on.
    InternetItem(kdPod);
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Odliczenia i ulgi"), QStringLiteral(" Internet")}));
    auto* item = dynamic_cast<TAsystentListViewItemInternal*>(Node(QStringLiteral("Internet")));
    ASSERT_TRUE(item);
    // The node of a single item stands for the item itself; the node of a collection, further
    // down, stands for the collection.
    EXPECT_EQ(item->AsystentBaseClass(), InternetItem(kdPod));
    EXPECT_TRUE(Node(QStringLiteral("Odliczenia i ulgi"))->TextLabel()->font().bold());
    EXPECT_EQ(Tree->FindTreeItem(InternetItem(kdPod)), item);

    // The raised limit is what gives the spouse's collection a node of its own. It holds one item
    // just like the taxpayer's, yet that item moves a level down and gets a number.
    Internet(kdMal)->FMaxCount = 3;
    InternetItem(kdMal);
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Odliczenia i ulgi"), QStringLiteral(" Internet"),
                                    QStringLiteral(" Ulga internetowa"), QStringLiteral("  Internet nr 1")}));
    auto* collection = dynamic_cast<TAsystentListViewItemInternal*>(Node(QStringLiteral("Ulga internetowa")));
    ASSERT_TRUE(collection);
    EXPECT_TRUE(collection->TextLabel()->font().underline());
    EXPECT_EQ(collection->AsystentBaseClass(), Internet(kdMal));
    Picture(QStringLiteral("tree-deductions"));
}

TEST_F(AsystentTreeTest, InputFormsAreListedFirstUnderIncomeInPolandWithTheirPayers) {
    // The deduction is added before the forms, so the income group has to be placed ahead of a
    // group that was there already.
    InternetItem(kdPod);
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    // The name has 18 letters, more than a caption shows: the first 15, up to O, are kept and
    // followed by three dots.
    PayerName(kogo_podatnika, 0, QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    // The first form for the spouse brings up a question, answered here with the joint settlement.
    // The two PIT-8C forms added after it need no further answer.
    AnswerNextBox(QStringLiteral("Wspólne"));
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_malzonka));
    ASSERT_TRUE(Engine()->DodajPIT8C(kogo_malzonka));
    ASSERT_TRUE(Engine()->DodajPIT8C(kogo_malzonka));
    A->UpdateControls();
    const QStringList texts = Texts();
    // The texts are read by index up to 7, so a shorter list has to stop the test here.
    ASSERT_GE(texts.size(), 8);
    // The income group is made for the forms and stands first; both persons share one group per kind.
    EXPECT_EQ(texts[0], QStringLiteral("Przychody w Polsce"));
    EXPECT_EQ(texts[1], QStringLiteral(" PIT-11"));
    EXPECT_EQ(texts[2], QStringLiteral("  PIT-11 podatnika \r\nABCDEFGHIJKLMNO..."));
    // The second form has no payer's name, so its number stands in the place of the name.
    EXPECT_EQ(texts[3], QStringLiteral("  PIT-11 podatnika \r\n(nr 2)"));
    EXPECT_EQ(texts[4], QStringLiteral("  PIT-11 małżonka \r\n(nr 1)"));
    EXPECT_EQ(texts[5], QStringLiteral(" PIT-8C"));
    // A PIT-8C has its number on the same line, where a PIT-11 puts the name or the number on a
    // second one.
    EXPECT_EQ(texts[6], QStringLiteral("  PIT-8C małżonka (nr 1)"));
    EXPECT_EQ(texts[7], QStringLiteral("  PIT-8C małżonka (nr 2)"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Odliczenia i ulgi")));
    EXPECT_EQ(A->PIT11PodatnikCount, 2);
    EXPECT_EQ(A->PIT11MalzonekCount, 1);
    EXPECT_EQ(A->PIT8CMalzonekCount, 2);
    EXPECT_EQ(A->PIT8CPodatnikCount, 0);
    Picture(QStringLiteral("tree-input-forms"));
}

TEST_F(AsystentTreeTest, TheSplitButtonIsOnAPersonsFirstPit11OrFirstPit40AndTheAddButtonLeavesWithThePitR) {
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    ASSERT_TRUE(Engine()->DodajPIT40A11A(kogo_podatnika));
    A->UpdateControls();
    TAsystentListViewItemInternal* first = FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0);
    TAsystentListViewItemInternal* second = FormNode(fwt::fwtPIT11_29, kogo_podatnika, 1);
    TAsystentListViewItemInternal* pit40 = FormNode(fwt::fwtPIT40, kogo_podatnika, 0);
    ASSERT_TRUE(first && second && pit40);
    // The buttons are brought up by hand on all three nodes, so the differences below come from
    // the nodes and not from which of them happened to be active.
    for (TAsystentListViewItemInternal* n : {first, second, pit40})
        n->ShowButtons();
    ASSERT_TRUE(first->InputFormulRectangle());
    EXPECT_FALSE(first->InputFormulRectangle()->isHidden());
    // On a node that does not carry the split there is no rectangle at all, hence the comparison
    // with null; the add and delete rectangles exist on these nodes and are merely hidden or
    // shown.
    EXPECT_EQ(second->InputFormulRectangle(), nullptr);
    EXPECT_EQ(pit40->InputFormulRectangle(), nullptr);
    EXPECT_FALSE(first->AddRectangle()->isHidden());
    EXPECT_FALSE(first->DeleteRectangle()->isHidden());
    EXPECT_TRUE(pit40->AddRectangle()->isHidden());

    // Without a PIT-11 the first PIT-40A/11A carries the split.
    Engine()->UsunPIT11(kogo_podatnika, 1);
    // The higher index was removed first. Had 0 gone first, the other form would have moved down
    // to 0 and there would be no form 1 left to remove.
    Engine()->UsunPIT11(kogo_podatnika, 0);
    A->UpdateControls();
    // The tree was rebuilt, so the node is looked up again and the old pointer is not used.
    pit40 = FormNode(fwt::fwtPIT40, kogo_podatnika, 0);
    ASSERT_TRUE(pit40);
    pit40->ShowButtons();
    ASSERT_TRUE(pit40->InputFormulRectangle());
    EXPECT_FALSE(pit40->InputFormulRectangle()->isHidden());

    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    ASSERT_TRUE(Engine()->DodajPITRdoPIT11(kogo_podatnika, 0));
    A->UpdateControls();
    first = FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0);
    ASSERT_TRUE(first);
    // The annex is a child of its form's node, and the count is asserted before front() is called,
    // which needs a list that is not empty.
    ASSERT_EQ(first->Count(), 1);
    EXPECT_EQ(first->Items().front()->Text(), QStringLiteral("PIT-R"));
    first->ShowButtons();
    EXPECT_TRUE(first->AddRectangle()->isHidden());
}

TEST_F(AsystentTreeTest, ClickingANodeOpensItsFrameAndClickingItAgainAsksNothing) {
    InternetItem(kdPod);
    Click(Node(QStringLiteral("Internet")));
    TTestTopicFrame* frame = FrameOf(InternetItem(kdPod));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Tree->IsSelected(InternetItem(kdPod)));
    // A change not yet accepted would make any other click ask; the node of the one open frame does nothing.
    InternetItem(kdPod)->Skala()->SetAsText(QStringLiteral("55"));
    // Makes sure the answer really counts as an open change; otherwise a second click without a
    // question would prove nothing.
    ASSERT_TRUE(InternetItem(kdPod)->IsModified());
    Click(Node(QStringLiteral("Internet")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The same pointer as before shows that the frame was neither closed nor opened anew.
    EXPECT_EQ(FrameOf(InternetItem(kdPod)), frame);
    Picture(QStringLiteral("tree-selected"));
    InternetItem(kdPod)->DestroyFrame(); // leaving the page would ask about the change
}

TEST_F(AsystentTreeTest, AGroupClickShowsItsOverviewAndClosesTheOpenFrames) {
    // Opened directly on the item and not by a click, so the group click below is the first one
    // that the tree receives.
    InternetItem(kdPod)->CreateFrame(nullptr);
    ASSERT_TRUE(FrameOf(InternetItem(kdPod)));
    EXPECT_EQ(Frame->RootItemSet, 1); // the frame took the content: the overview went
    Click(Node(QStringLiteral("Odliczenia i ulgi")));
    EXPECT_EQ(Frame->RootItemText, QStringLiteral("Odliczenia i ulgi"));
    EXPECT_FALSE(FrameOf(InternetItem(kdPod)));
    EXPECT_TRUE(A->AsystentFrameList.empty());
    // With the last frame closed the undo lock is lifted too, so undo is available from the
    // overview.
    EXPECT_FALSE(A->LockUndo);
}

TEST_F(AsystentTreeTest, TheDeleteButtonAsksRemovesTheItemAndOneUndoBringsItBack) {
    InternetItem(kdPod)->Skala()->SetAsText(QStringLiteral("760"));
    // Stores the state that holds the answer, so that the one Undo at the end has something to
    // return to after the delete.
    A->SaveUndoRedo();
    auto* node = dynamic_cast<TAsystentListViewItemInternal*>(Node(QStringLiteral("Internet")));
    ASSERT_TRUE(node);
    node->ShowButtons();
    ASSERT_FALSE(node->DeleteRectangle()->isHidden());
    EXPECT_TRUE(node->AddRectangle()->isHidden());

    // Declined: nothing changes, and the lock taken for the deferred delete is given back.
    AnswerDelete(QStringLiteral("Anuluj"));
    node->DeleteButton()->click();
    // The click just takes the interface lock and puts the delete off; the question comes later,
    // when events are processed. So the count is already 1 here and no box has been answered yet.
    EXPECT_EQ(W->LockInterfaceRef(), 1);
    node->DeleteButton()->click(); // ignored while the first is pending
    // Waiting processes the events in which the question opens, is declined and the lock is
    // released. The second click must not have added a lock of its own, or the count would stop at
    // 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return W->LockInterfaceRef() == 0; }, 3000));
    EXPECT_EQ(Internet(kdPod)->Count(), 1);

    // Looked up again, since the node from before the declined delete may have been replaced
    // meanwhile.
    node = dynamic_cast<TAsystentListViewItemInternal*>(Node(QStringLiteral("Internet")));
    ASSERT_TRUE(node);
    AnswerDelete(QStringLiteral("Usuń"));
    node->DeleteButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Internet(kdPod)->Count() == 0; }, 3000));
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
    EXPECT_EQ(W->LockInterfaceRef(), 0);
    EXPECT_EQ(Node(QStringLiteral("Internet")), nullptr);
    // A single step back has to restore both the item and its node, so the delete must have been
    // stored as one change.
    ASSERT_TRUE(A->Undo(true));
    EXPECT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_NE(Node(QStringLiteral("Internet")), nullptr);
}

TEST_F(AsystentTreeTest, AFormNodeShowsTheFormInsideThePageAndHidingHandsItBack) {
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    A->UpdateControls();
    Click(FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0));
    TWidokStronFormularzy* view = Tree->ActualWidokStronFormularzy();
    ASSERT_TRUE(view);
    // The form's view sits in the page's own host widget and not in a window of its own.
    EXPECT_EQ(view->parentWidget(), Host.data());
    EXPECT_TRUE(A->FormulVisible);
    EXPECT_TRUE(Frame->FormulPanel);
    TRozliczenieCore* core = W->RozliczenieCore();
    ASSERT_NE(core->Rozliczenie(), nullptr);
    // While the form is shown, the window's core works on the settlement held by the tree. Hiding
    // the form has to clear it again, as checked below, or the window would go on pointing at a
    // settlement that is no longer shown.
    EXPECT_EQ(core->Rozliczenie(), Tree->ActualRozliczenie());
    EXPECT_EQ(Tree->FindFormulItem(), FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0));
    EXPECT_TRUE(Tree->FindFormulItem()->IsSelected());
    EXPECT_FALSE(Frame->Bar);

    // The bar follows whether the settlement differs from its state when the form was shown.
    PayerName(kogo_podatnika, 0, QStringLiteral("Płatnik"));
    ASSERT_TRUE(view->OnFieldChange);
    // The name was written past the view, so the field change is reported by hand. The bar is
    // worked out in that call, not at the moment the data changes.
    view->OnFieldChange(nullptr);
    EXPECT_TRUE(Frame->Bar);
    // Brings the settlement back to how it was when the form was shown. The bar follows with the
    // next reported change, hence the second call.
    Tree->RevertFormulXML();
    view->OnFieldChange(nullptr);
    EXPECT_FALSE(Frame->Bar);
    Picture(QStringLiteral("tree-input-form"));

    Tree->HideFormularz(true);
    EXPECT_EQ(Tree->ActualWidokStronFormularzy(), nullptr);
    EXPECT_EQ(core->Rozliczenie(), nullptr);
    EXPECT_FALSE(A->FormulVisible);
    EXPECT_FALSE(Frame->FormulPanel);
    EXPECT_EQ(Tree->FindFormulItem(), nullptr);
    // Hiding takes away the view but not the data: the form is still found in the engine's set.
    ASSERT_TRUE(Engine()->GetZestaw());
    EXPECT_TRUE(Engine()->GetZestaw()->GetPIT11_29(kogo_podatnika, 0, false));
}

TEST_F(AsystentTreeTest, TheLastFormOfAKindIsShownAndAFormNodeDeletesItsForm) {
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    PayerName(kogo_podatnika, 1, QStringLiteral("Drugi"));
    A->UpdateControls();
    Tree->ShowLastFormularz(fwt::fwtPIT11_29, kogo_podatnika);
    ASSERT_TRUE(Tree->ActualWidokStronFormularzy());
    // With two forms the last one has index 1, and the payer read below confirms that the view
    // holds that form and not just that its node is marked.
    EXPECT_EQ(Tree->FindFormulItem(), FormNode(fwt::fwtPIT11_29, kogo_podatnika, 1));
    TPITFormul* shown = Tree->ActualWidokStronFormularzy()->GetFormul();
    ASSERT_TRUE(shown);
    TIntfPtr<IDataTransferItem> payer = shown->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"));
    ASSERT_TRUE(payer);
    EXPECT_EQ(payer->GetAsString(), QStringLiteral("Drugi"));

    // The number of stored states before the delete, which must grow by exactly one.
    const int snapshots = int(A->FRedoUndoXMLList.size());
    // The form to be deleted is the one at index 0, while the form on the screen is the one at
    // index 1. The view is expected to close all the same.
    TAsystentListViewItemInternal* node = FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0);
    ASSERT_TRUE(node);
    AnswerDelete(QStringLiteral("Usuń"));
    node->DeleteButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return A->PIT11PodatnikCount == 1; }, 3000));
    EXPECT_EQ(A->PIT11PodatnikCount, 1);
    EXPECT_EQ(Tree->ActualWidokStronFormularzy(), nullptr);
    EXPECT_EQ(int(A->FRedoUndoXMLList.size()), snapshots + 1);
    ASSERT_TRUE(FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0));
    // The remaining form has moved from index 1 to 0 and keeps its own payer, so it was the first
    // form that went and not the shown one.
    EXPECT_EQ(FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0)->Text(),
              QStringLiteral("PIT-11 podatnika \r\nDrugi"));
}

TEST_F(AsystentTreeTest, ADeferredRebuildHoldsTheInterfaceLockUntilItRunsOrStops) {
    {
        // The lock keeps the page from updating its controls while the item is added, so the tree
        // falls behind the data. That leaves something for the deferred rebuild to do.
        uAsystent::TAsystent::TLockUpdateControls lock(A);
        InternetItem(kdPod);
    }
    EXPECT_EQ(Node(QStringLiteral("Internet")), nullptr);
    // Asked twice before it runs: one lock, given back once when it runs.
    Tree->UpdateTreeTimer();
    Tree->UpdateTreeTimer();
    EXPECT_EQ(W->LockInterfaceRef(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return W->LockInterfaceRef() == 0; }, 2000));
    EXPECT_EQ(W->LockInterfaceRef(), 0);
    EXPECT_NE(Node(QStringLiteral("Internet")), nullptr);
    Tree->UpdateTreeTimer();
    EXPECT_EQ(W->LockInterfaceRef(), 1);
    // Stopping a rebuild that has not run yet must hand back the lock it took, or the window would
    // stay locked with nothing left to release it.
    Tree->StopUpdateTimer();
    EXPECT_EQ(W->LockInterfaceRef(), 0);
    // A locked tree is not rebuilt.
    Tree->SetLockUpdate(true);
    Internet(kdPod)->Clear();
    Tree->UpdateTree();
    // The node is still listed although its item has been cleared, which shows that UpdateTree did
    // nothing under the lock.
    EXPECT_NE(Node(QStringLiteral("Internet")), nullptr);
    Tree->SetLockUpdate(false);
}

} // namespace test_asystent_tree

namespace test_asystent_tree {

TEST_F(AsystentTreeTest, AcceptingAnInputFormIsRefusedWithoutAFormAndKeepsTheErrorBoxOtherwise) {
    uComponents::TCheckBox* all = W->AllErrorsCheckBox();
    all->setChecked(false);
    // Nothing shown: refused with the warning, the error list switched to all errors and the messages shown.
    AnswerNextBox(QStringLiteral("Ok"));
    // This is more than a question: a refusal also shows the warning, ticks the box for all errors
    // and opens the messages. The box was cleared above so that the change can be seen.
    EXPECT_FALSE(Tree->CanHideFormularz());
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], QStringLiteral("Aby akceptować zmiany, należy usunąć widoczne błędy."));
    EXPECT_TRUE(all->isChecked());
    EXPECT_TRUE(Frame->Messages);

    all->setChecked(false);
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    A->UpdateControls();
    Tree->ShowLastFormularz(fwt::fwtPIT11_29, kogo_podatnika);
    ASSERT_TRUE(Tree->ActualWidokStronFormularzy());
    // A form without errors shown in the borrowed panel is accepted and the box is put back.
    EXPECT_TRUE(Tree->CanHideFormularz());
    // The box is back as it was before the call, and the count of messages on the next line is
    // still 1, so the accepted form gave no warning.
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(boxTexts.size(), 1);
    Tree->HideFormularz(true);
}

TEST_F(AsystentTreeTest, ThePit11NodesAddButtonAttachesAPitRAndShowsIt) {
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    A->UpdateControls();
    TAsystentListViewItemInternal* pit11 = FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0);
    ASSERT_TRUE(pit11);
    pit11->ShowButtons();
    ASSERT_FALSE(pit11->AddRectangle()->isHidden());
    QTest::mouseClick(pit11->AddButton(), Qt::LeftButton);
    // The annex is shown at once; the tree follows on its next turn, the window locked meanwhile.
    ASSERT_TRUE(Tree->ActualWidokStronFormularzy());
    EXPECT_EQ(W->LockInterfaceRef(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return W->LockInterfaceRef() == 0; }, 2000));
    // The rebuild has replaced the nodes, so the form's node is looked up again before its child
    // is read.
    pit11 = FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0);
    ASSERT_TRUE(pit11);
    ASSERT_EQ(pit11->Count(), 1);
    // The annex is a form in its own right here: the shown and selected node is the child, not the
    // PIT-11 it hangs under.
    EXPECT_EQ(Tree->FindFormulItem(), pit11->Items().front());
    EXPECT_TRUE(pit11->Items().front()->IsSelected());
    Tree->HideFormularz(true);
}

TEST_F(AsystentTreeTest, UndoWhileAFormIsShownHidesItBeforeTheEngineGoes) {
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    // Stores the state with the form, so that Undo goes back to the one before it, where the
    // taxpayer has no PIT-11.
    A->SaveUndoRedo();
    Tree->ShowLastFormularz(fwt::fwtPIT11_29, kogo_podatnika);
    ASSERT_TRUE(Tree->ActualWidokStronFormularzy());
    ASSERT_TRUE(A->Undo(true));
    EXPECT_EQ(Tree->ActualWidokStronFormularzy(), nullptr);
    // The shown settlement has to be let go together with the view, because undo replaces the data
    // that the form was working on.
    EXPECT_EQ(W->RozliczenieCore()->Rozliczenie(), nullptr);
    EXPECT_FALSE(A->FormulVisible);
    EXPECT_EQ(A->PIT11PodatnikCount, 0);
    EXPECT_EQ(FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0), nullptr);
    // Redo brings the form back into the engine and the tree, which shows that hiding it during
    // the undo did not spoil the stored state.
    A->Redo();
    EXPECT_EQ(A->PIT11PodatnikCount, 1);
    EXPECT_NE(FormNode(fwt::fwtPIT11_29, kogo_podatnika, 0), nullptr);
}

// Joins the tree to the window itself, which serves as main frame too, where the other fixture
// uses the recorder. It is meant for the way from typing in a topic's frame to the marked node in
// the tree.
struct AsystentTreeTopicTest : TopicFixture {
    void SetUp() override {
        TopicFixture::SetUp();
        Tree = new TAsystentTree(W, W);
        Tree->setGeometry(640, 120, 300, 600);
        Tree->show();
        A->AsystentTree = Tree;
        A->UpdateControls();
    }
    TAsystentTree* Tree = nullptr;
};

TEST_F(AsystentTreeTopicTest, AnAnswerTypedInTheFrameListsTheTopicAndMarksItsNode) {
    TAsystentCollection* internet = nullptr;
    // The topic is found by class name and person, since the list holds collections of several
    // kinds and for both persons.
    for (TAsystentCollection* c : A->Odliczenia)
        if (c->ClassName() == u"TInternetAsystentCollection" && c->MenuKogo() == kdPod) internet = c;
    ASSERT_TRUE(internet);
    internet->AddItem();
    ASSERT_EQ(internet->Count(), 1);
    TAsystentItem* item = internet->Item(0);
    item->CreateFrame(nullptr);
    ASSERT_TRUE(item->AsystentFrame());
    QWidget* skala = item->AsystentFrame()->FrameWidget()->findChild<QWidget*>(QStringLiteral("Skala"));
    ASSERT_TRUE(skala);
    // The selection is cleared first, so that the mark checked below can come only from the focus
    // entering the edit.
    Tree->Unselect();
    // Entering the answer marks the topic's node without opening anything.
    skala->setFocus();
    TAsystentListViewItemInternal* node = Tree->FindTreeItem(item);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Text(), QStringLiteral("Internet podatnika"));
    EXPECT_EQ(node->ParentItem()->Text(), QStringLiteral("Odliczenia i ulgi"));
    EXPECT_TRUE(Tree->IsSelected(item));
    QTest::keyClicks(skala, QStringLiteral("760"));
    // Leaving the edit brings up a question, so its answer is queued before the Tab.
    AnswerNextBox(QStringLiteral("Tak"));
    // The typed answer is taken when Tab moves the focus on, and only then does the field read
    // 760,00 zł. The node must still be marked after the question and the update that follows.
    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_TRUE(Tree->IsSelected(item));
    EXPECT_EQ(item->AsystentFields().front()->AsFormatText(), QStringLiteral("760,00 zł"));
    item->DestroyFrame();
}

} // namespace test_asystent_tree
