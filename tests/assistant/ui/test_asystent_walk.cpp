// The assistant page walked as a user walks it, in the harness's page with the main frame: the menus, an
// input form shown inside the page with its accept and cancel bar, and the pictures of each step in
// <build>/test-output/assistant/.
#include "asystent_test_frame.h"

#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "assistant/ui/asystent_tree.h"
#include "../../test_kit.h"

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
        ASSERT_TRUE(QTest::qWaitFor([&] { return (f = OpenMenu()) && f->height() == int(f->OrgHeight()); }, 3000));
        QPushButton* b = f->MenuFrameList()[0]->ButtonOf(Id);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, b->height() / 2));
        ASSERT_SOON(!f->isVisible());
    }
    int PIT11Count() const {
        TIntfPtr<IDataTransferSet> set = Engine() ? Engine()->GetZestaw() : nullptr;
        int n = 0;
        while (set && set->GetPIT11_29(kogo_podatnika, n, false)) ++n;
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
    EXPECT_EQ(int(A->FRedoUndoXMLList.size()), before + 1) << "the history is kept and the form is one more step";
    const auto payer = [this] {
        TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
        TIntfPtr<IDataTransferPIT11> f = set ? set->GetPIT11_29(kogo_podatnika, 0, false) : nullptr;
        TIntfPtr<IDataTransferItem> item = f ? f->FindItemByAnalytic(QStringLiteral("PIT11wer29") + kPayer) : nullptr;
        return item ? item->GetAsString() : QStringLiteral("-");
    };
    EXPECT_EQ(payer(), QStringLiteral("Firma"));
    // Undo returns to the form as it was shown: still there, without the payer.
    EXPECT_TRUE(A->Undo(false));
    EXPECT_EQ(PIT11Count(), 1);
    EXPECT_EQ(payer(), QString());
}

} // namespace test_asystent_walk
