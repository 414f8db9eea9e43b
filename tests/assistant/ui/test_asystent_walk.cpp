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
    // The text box of the shown form over the box of that analytic path (its page rendered), or the first
    // one that takes typing when none is given.
    QLineEdit* FormEdit(const QString& Analytic = {}) const {
        TWidokStronFormularzy* v = Tree()->ActualWidokStronFormularzy();
        if (!v) return nullptr;
        for (uFormulComponents::TFormularz* f : v->Formularze())
            for (TStronaFormularza* p : f->StronyFormularza())
                for (TFormulControl* c : p->ControlList()) {
                    QWidget* e = c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr;
                    auto* edit = qobject_cast<QLineEdit*>(e);
                    if (!edit || !edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()) continue;
                    if (Analytic.isEmpty() || (c->DataTransferItem() && c->DataTransferItem()->GetAnalytic().endsWith(Analytic)))
                        return edit;
                }
        return nullptr;
    }
    void TypeIntoForm(const QString& Text) {
        QLineEdit* e = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (e = FormEdit(kPayer)) != nullptr; }, 20000));
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, Text);
        QTest::keyClick(e, Qt::Key_Tab);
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

TEST_F(WalkTest, AnInputFormShowingErrorsIsNotAcceptedAndStaysShown) {
    ASSERT_TRUE(A->AddFormularzWejsciowy(przych_PIT11_29, kogo_podatnika, true));
    ASSERT_SOON(A->FormulVisible);
    TypeIntoForm(QStringLiteral("Firma"));
    QString warning;
    WhenModal([&](QWidget* m) {
        if (auto* b = dynamic_cast<TMessageBoxForm*>(m)) warning = b->LabelText()->text();
        m->close();
    });
    QTest::mouseClick(MainFrame->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!warning.isEmpty());
    EXPECT_EQ(warning, Q("Aby akceptować zmiany, należy usunąć widoczne błędy."));
    QTest::qWait(20);
    EXPECT_TRUE(A->FormulVisible);
    EXPECT_TRUE(MainFrame->MessagesVisible());
    EXPECT_EQ(PIT11Count(), 1);
}

} // namespace test_asystent_walk
