// The assistant page walked as a user walks it, in the harness's page with the main frame: the menus, an
// input form shown inside the page with its accept and cancel bar, and the pictures of each step in
// <build>/test-output/assistant/.
#include "asystent_test_frame.h"
#include "asystent_topic_fixture.h"

#include "../../test_kit.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_internet_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QLineEdit>
#include <QTest>

namespace test_asystent_walk {

using namespace assistant_fixture;

// The payer box, whatever the form version in the path.
const QString kPayer = QStringLiteral(".PIT11.NazwaOpisPlatnika.Tekst");

struct WalkTest : AssistantFixture {
    TUseTestBaseFrame use;
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
    }
    TAsystentTree* Tree() const { return MainFrame->AsystentTree(); }
    static TMenuForm* OpenMenu() {
        for (TMenuForm* f : TMenuForm::MenuForms())
            if (f->isVisible()) return f;
        return nullptr;
    }
    // Opens a group row of the taxpayer's menu and clicks a topic in its popup.
    void ChooseFromMenu(QPushButton* Row, TMenuID Id) {
        QTest::mouseClick(Row, Qt::LeftButton, {}, QPoint(10, Row->height() / 2));
        TMenuForm* f = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (f = OpenMenu()) && f->height() == int(f->OrgHeight()); }, 3000));
        QPushButton* b = f->MenuFrameList()[0]->ButtonOf(Id);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, b->height() / 2));
        ASSERT_SOON(!f->isVisible());
    }
    int PIT11Count() const {
        TIntfPtr<IDataTransferSet> set = Engine() ? Engine()->GetZestaw() : nullptr;
        int n = 0;
        while (set && set->GetPIT11_29(kogo_podatnika, n, false))
            ++n;
        return n;
    }
    // A change in the shown form: the payer written into the form's box, then the view's change event
    // (as a box of the view sends it when left; the page's boxes need its rendered pictures).
    void TypeIntoForm(const QString& Text) {
        TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
        TIntfPtr<IDataTransferPIT11> f = set ? set->GetPIT11_29(kogo_podatnika, 0, false) : nullptr;
        ASSERT_TRUE(f);
        TIntfPtr<IDataTransferItem> item = f->FindItemByAnalytic(QStringLiteral("PIT11wer29") + kPayer);
        ASSERT_TRUE(item);
        item->SetAsString(Text);
        TWidokStronFormularzy* view = Tree()->ActualWidokStronFormularzy();
        ASSERT_TRUE(view && view->OnFieldChange);
        view->OnFieldChange(nullptr);
        ASSERT_SOON(!MainFrame->AcceptCancelContent()->isHidden());
    }
    bool TreeHasText(const QString& Start) const {
        for (TListBoxItemInternal* i : Tree()->ListBoxInternal()->GlobalItems())
            if (i->Text().startsWith(Start)) return true;
        return false;
    }
};

TEST_F(WalkTest, APIT11FromTheMenuShowsInThePageAndItsCancelTakesItAwayAgain) {
    Picture(QStringLiteral("walk-start"), QStringLiteral("assistant"));
    EXPECT_TRUE(Tree()->AddLayout()->isVisible());
    EXPECT_TRUE(Tree()->Menu()->AsystentMenuFrame1()->Expanded());
    ChooseFromMenu(Tree()->Menu()->AsystentMenuFrame1()->btnPrzychodyWPolsce(), przych_PIT11_29);
    ASSERT_SOON(A->FormulVisible);
    EXPECT_EQ(PIT11Count(), 1);
    TWidokStronFormularzy* view = Tree()->ActualWidokStronFormularzy();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parentWidget(), A->OwnerComponent.data());
    EXPECT_TRUE(TreeHasText(Q("PIT-11 podatnika")));
    EXPECT_TRUE(TreeHasText(Q("Przychody w Polsce")));
    EXPECT_TRUE(MainFrame->AcceptCancelContent()->isHidden()) << "unchanged: no bar";
    Picture(QStringLiteral("input-form"), QStringLiteral("assistant"));
    TypeIntoForm(QStringLiteral("Platnik"));
    Picture(QStringLiteral("input-form-changed"), QStringLiteral("assistant"));
    QTest::mouseClick(MainFrame->CancelButton(), Qt::LeftButton);
    ASSERT_SOON(!A->FormulVisible);
    ASSERT_SOON(PIT11Count() == 0);
    Tree()->UpdateTree();
    EXPECT_FALSE(TreeHasText(Q("PIT-11 podatnika")));
}

TEST_F(WalkTest, CancellingAnEditOfAnExistingFormKeepsTheFormAndTheLastAcceptedTopic) {
    TTestInternetItem* item = InternetItem(kdPod);
    item->CreateFrame(nullptr);
    TTestBaseFrame* f = BaseFrameOf(item);
    ASSERT_TRUE(f);
    item->Skala()->SetAsText(Q("760"));
    f->Accept(nullptr);
    ASSERT_TRUE(Engine()->DodajPIT11(kogo_podatnika));
    A->SaveUndoRedo();
    A->UpdateControls();
    Tree()->UpdateTree();
    // The form opened from its node, edited and cancelled.
    EXPECT_TRUE(A->AddFormularzWejsciowy(przych_PIT11_29, kogo_podatnika, true));
    ASSERT_SOON(A->FormulVisible);
    EXPECT_FALSE(A->UpdateAfterAddPIT);
    TypeIntoForm(Q("Zmiana"));
    QTest::mouseClick(MainFrame->CancelButton(), Qt::LeftButton);
    ASSERT_SOON(!A->FormulVisible);
    EXPECT_EQ(PIT11Count(), 1);
    ASSERT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_EQ(dynamic_cast<TTestInternetItem*>(Internet(kdPod)->Item(0))->Skala()->AsText(), Q("760"));
}

TEST_F(WalkTest, AcceptingAnInputFormKeepsTheHistorySoUndoReturnsToTheFormAsShown) {
    ASSERT_TRUE(A->AddFormularzWejsciowy(przych_PIT11_29, kogo_podatnika, true));
    ASSERT_SOON(A->FormulVisible);
    const int before = int(A->FRedoUndoXMLList.size());
    ASSERT_GE(before, 2) << "the page's first state and the added form";
    TypeIntoForm(QStringLiteral("Firma"));
    QTest::mouseClick(MainFrame->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!A->FormulVisible);
    EXPECT_EQ(PIT11Count(), 1);
    EXPECT_EQ(int(A->FRedoUndoXMLList.size()), before + 1)
        << "the history is kept and the form is one more step";
    const auto payer = [this] {
        TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
        TIntfPtr<IDataTransferPIT11> f = set ? set->GetPIT11_29(kogo_podatnika, 0, false) : nullptr;
        TIntfPtr<IDataTransferItem> item =
            f ? f->FindItemByAnalytic(QStringLiteral("PIT11wer29") + kPayer) : nullptr;
        return item ? item->GetAsString() : QStringLiteral("-");
    };
    EXPECT_EQ(payer(), QStringLiteral("Firma"));
    // Undo returns to the form as it was shown: still there, without the payer.
    EXPECT_TRUE(A->Undo(false));
    EXPECT_EQ(PIT11Count(), 1);
    EXPECT_EQ(payer(), QString());
}

TEST_F(WalkTest, LeavingThePageWhileAnInputFormIsShownAcceptsTheForm) {
    ASSERT_TRUE(A->AddFormularzWejsciowy(przych_PIT11_29, kogo_podatnika, true));
    ASSERT_SOON(A->FormulVisible);
    TypeIntoForm(QStringLiteral("Firma"));
    ASSERT_TRUE(A->LeavePage());
    A = nullptr;
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    TIntfPtr<IDataTransferPIT11> pit11 = r->CustomDataTransferSet()->GetPIT11_29(kogo_podatnika, 0, false);
    ASSERT_TRUE(pit11);
    TIntfPtr<IDataTransferItem> payer = pit11->FindItemByAnalytic(QStringLiteral("PIT11wer29") + kPayer);
    ASSERT_TRUE(payer);
    EXPECT_EQ(payer->GetAsString(), QStringLiteral("Firma"));
}

// The program's own topics in the page: the internet relief from the menu to the return's PIT/O and back
// through undo and redo, then out of the page, saved and opened again.
struct TopicWalkTest : TopicFixture {
    TAsystentTree* Tree() const { return MainFrame->AsystentTree(); }
    static TMenuForm* OpenMenu() {
        for (TMenuForm* f : TMenuForm::MenuForms())
            if (f->isVisible()) return f;
        return nullptr;
    }
    TListBoxItemInternal* TreeNode(const QString& Text) const {
        for (TListBoxItemInternal* i : Tree()->ListBoxInternal()->GlobalItems())
            if (i->Text() == Text) return i;
        return nullptr;
    }
    // The internet relief in the taxpayer's PIT/O of the scale return; 0 without it.
    static Currency InternetInPITO(IDataTransferSet* Set) {
        TIntfPtr<IDataTransferPITSkala> skala =
            Set ? Set->GetPITSkala(kogo_podatnika, false, rp_PIT37) : nullptr;
        TIntfPtr<IDataTransferPITO> pito = skala ? skala->GetDataTransferPITO(0, false) : nullptr;
        auto* form = pito ? dynamic_cast<IDataTransferForm*>(pito.Get()) : nullptr;
        Currency sum;
        for (int i = 0; form && i < form->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                item && item->GetAnalytic().contains(QStringLiteral("UlgaInternetowa")) &&
                item->DataType() == dtt_Currency && !item->GetIsEmpty())
                sum = sum + item->GetAsCurr();
        return sum;
    }
};

TEST_F(TopicWalkTest, TheInternetReliefFromTheMenuIntoThePITOThroughUndoRedoAndASavedFile) {
    // A settlement of one taxpayer: "Dodaj:", the taxpayer's menu open.
    EXPECT_TRUE(Tree()->AddLayout()->isVisible());
    EXPECT_TRUE(Tree()->Menu()->AsystentMenuFrame1()->Expanded());
    Picture(QStringLiteral("walk-01-page"), QStringLiteral("assistant"));

    // "Odliczenia i ulgi" pops up the group menu; "Odliczenie internetu" opens the topic.
    QPushButton* row = Tree()->Menu()->AsystentMenuFrame1()->btnUlgiOdliczenia();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
    TMenuForm* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (menu = OpenMenu()) && menu->height() == int(menu->OrgHeight()); }, 3000));
    FramePicture(menu, QStringLiteral("walk-02-deductions-menu"));
    QPushButton* internet = menu->MenuFrameList()[0]->ButtonOf(odlicz_internet);
    QTest::mouseClick(internet, Qt::LeftButton, {}, QPoint(20, internet->height() / 2));
    uAsystentInternetFrame::TAsystentInternetFrame* f = nullptr;
    ASSERT_SOON(
        !A->AsystentFrameList.empty() &&
        (f = dynamic_cast<uAsystentInternetFrame::TAsystentInternetFrame*>(A->AsystentFrameList.front())));
    EXPECT_EQ(
        f->KorzystalRokPoprzedni()->text(),
        Q("Podatnik korzystał z ulgi internetowej w rozliczeniach za rok (lata) poprzedzający(e) 2021 r."));
    Picture(QStringLiteral("walk-03-internet"), QStringLiteral("assistant"));

    // 760 on the scale, the return's question answered "Tak", Tab, "Akceptuj".
    QPointer<uAsystentInternetFrame::TAsystentInternetFrame> alive = f;
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    f->KorzystalRokPoprzedni()->setFocus();
    QTest::keyClick(W, Qt::Key_Tab);
    ASSERT_SOON(f->Skala()->hasFocus());
    QTest::keyClicks(f->Skala(), QStringLiteral("760"));
    AnswerNextBox(Q("Tak"));
    QTest::keyClick(W, Qt::Key_Tab);
    ASSERT_EQ(boxTexts.size(), 1);
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    ASSERT_SOON(TreeNode(Q("Internet podatnika")));
    TListBoxItemInternal* node = TreeNode(Q("Internet podatnika"));
    ASSERT_TRUE(node->ParentItem());
    EXPECT_EQ(node->ParentItem()->Text(), Q("Odliczenia i ulgi"));
    EXPECT_EQ(InternetInPITO(Engine()->GetZestaw().Get()), Zl(760));
    Picture(QStringLiteral("walk-04-tree"), QStringLiteral("assistant"));

    // Ctrl+Z ("Cofnij dane") takes it away, Ctrl+Shift+Z ("Przywróć dane") brings it back; the window is
    // made active again first, since the return's question box took that from it.
    ASSERT_SOON(!W->GetLockInterface());
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_SOON(!TreeNode(Q("Internet podatnika")));
    EXPECT_EQ(InternetInPITO(Engine()->GetZestaw().Get()), Zl(0));
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_SOON(TreeNode(Q("Internet podatnika")));
    EXPECT_EQ(InternetInPITO(Engine()->GetZestaw().Get()), Zl(760));

    // Out of the page: the settlement's PIT-37 has 760,00 in its PIT/O, also once saved and opened again.
    ASSERT_TRUE(MainFrame->CloseAsystentPage());
    A = nullptr;
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    EXPECT_EQ(InternetInPITO(r->CustomDataTransferSet()), Zl(760));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("internet"));
    ASSERT_TRUE(W->SaveRozliczenie(r, file, false, true));
    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    W->OpenFile(W->AddExtToFileName(file));
    ASSERT_TRUE(W->RozliczenieVisible());
    r = W->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    EXPECT_EQ(InternetInPITO(r->CustomDataTransferSet()), Zl(760));
}

TEST_F(TopicWalkTest, AJointSettlementsMenuHasTaxpayerAndSpouseHalvesAndBothPersonsDeductions) {
    MakeJoint();
    ASSERT_TRUE(A);
    TAsystentMenuContainerFrame* menu = Tree()->Menu();
    EXPECT_FALSE(menu->LayoutPodatnikMalzonek()->isHidden());
    EXPECT_EQ(menu->Label1()->text(), Q("Podatnik"));
    EXPECT_EQ(menu->Label2()->text(), Q("Małżonek"));
    Picture(QStringLiteral("walk-05-joint-menu"), QStringLiteral("assistant"));
    QPushButton* row = menu->btnUlgiOdliczenia();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 10, row->height() / 2));
    EXPECT_EQ(menu->PressedKogo(), kdMal);
    TMenuForm* popup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (popup = OpenMenu()) && popup->height() == int(popup->OrgHeight()); }, 3000));
    ASSERT_EQ(popup->MenuFrameList().size(), 2u);
    EXPECT_EQ(popup->MenuFrameList()[1]->lMultiCaption()->text(), Q("Małżonka"));
    FramePicture(popup, QStringLiteral("walk-06-joint-deductions-menu"));
    // The spouse's rehabilitation from the spouse's half.
    QPushButton* rehab = popup->MenuFrameList()[1]->ButtonOf(odlicz_rehabilitacja);
    QTest::mouseClick(rehab, Qt::LeftButton, {}, QPoint(20, rehab->height() / 2));
    ASSERT_SOON(!popup->isVisible());
    ASSERT_SOON(!A->AsystentFrameList.empty());
    TAsystentItem* item = A->AsystentFrameList.front()->AsystentItem();
    ASSERT_TRUE(item);
    auto* c = dynamic_cast<TAsystentCollection*>(item->Owner());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->MenuID(), odlicz_rehabilitacja);
    EXPECT_EQ(c->MenuKogo(), kdMal);
    Picture(QStringLiteral("walk-07-spouse-rehabilitation"), QStringLiteral("assistant"));
}

} // namespace test_asystent_walk
