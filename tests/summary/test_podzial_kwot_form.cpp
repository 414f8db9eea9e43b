// The split of amounts between the returns: the boxes the year's dialog lists for the messages panel, the
// ways in (a message, the forms tree, the main window), live posting, the cancel paths that put the opening
// values back through the boxes, the Tab order and the links.
#include "summary_fixture.h"

#include "summary/podzial_kwot_form_2022.h"
#include "summary/summary_controls.h"

#include "settlement/value_text.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"

#include <QLabel>

using uMainForm::TMainForm;
using uPodsumowanieBaseFrame_2022::TCheckBox;
using uPodsumowanieBaseFrame_2022::TEdit;

namespace test_podzial_kwot_form {

const QString kShare28 = QStringLiteral("KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28");

struct PodzialKwotFormTest : SummaryTest {
    void TearDown() override {
        TPodzialKwotForm_2022::OnBeforeShow() = nullptr;
        SummaryTest::TearDown();
    }
    // Spouses jointly: the joint PIT-37 and a PIT-11 of the taxpayer; the spouse's PIT-40A/11A and a PIT-28 with
    // its PIT/O (where the spouse's refunds can be deducted).
    TRozliczenie* OpenJoint() {
        W = NewWindow();
        TRozliczenie* r = OpenNew(W, rrMalzonkowRazem);
        EXPECT_TRUE(AddForm(W, PIT37, kogo_podatnika));
        EXPECT_TRUE(AddForm(W, PIT11_29, kogo_podatnika));
        EXPECT_TRUE(AddForm(W, PIT40A11A_21, kogo_malzonka));
        TPITFormul* pit28 = AddForm(W, PIT28, kogo_malzonka);
        EXPECT_TRUE(pit28 && AddAnnex(pit28, PITO));
        W->FormulTreeUpdate();
        return r;
    }
    TIntfPtr<IPodatnik> Osoba(TKogoDanePIT Kogo) const { return Podatnik(W, Kogo); }
    // Runs Action on the split dialog once it is up.
    static void WhenDialog(std::function<void(TPodzialKwotForm_2022*)> Action) {
        WhenModal([Action](QWidget* m) {
            auto* d = dynamic_cast<TPodzialKwotForm_2022*>(m);
            ASSERT_TRUE(d) << (m ? m->metaObject()->className() : "none");
            Action(d);
        });
    }
    // Answers the next message box (over the dialog) with the button of that caption.
    void AnswerBox(const QString& Button) {
        WhenModal([this, Button](QWidget* m) {
            auto* box = dynamic_cast<TMessageBoxForm*>(m);
            ASSERT_TRUE(box);
            boxTexts << box->LabelText()->text();
            for (QPushButton* b : box->Buttons())
                if (b->text() == Button) {
                    b->click();
                    return;
                }
        });
    }
    // Types the text into the edit and leaves it with Tab (the edit posts on the focus loss).
    static void Type(TEdit* E, const QString& Text) {
        FocusWidget(E);
        E->selectAll();
        QTest::keyClicks(E, Text);
        QTest::keyClick(E, Qt::Key_Tab);
    }
    TMainForm* W = nullptr;
};

} // namespace test_podzial_kwot_form
using namespace test_podzial_kwot_form;

// The boxes listed for the messages panel: per person with a payer form, codes 1-12 (the spouse 17-28), each
// the person's own box.
TEST_F(PodzialKwotFormTest, ThePersonsWithPayerFormsGiveTheirBoxesWithTheirCodes) {
    W = NewWindow();
    OpenNew(W, rrMalzonkowRazem);
    AddForm(W, PIT37, kogo_podatnika);
    const auto codes = [&] {
        std::vector<int> c;
        for (const TPodzialKwotItem& i : TPodzialKwotForm_2022::GetPodzialKwotItems(W)) c.push_back(i.OthersErrors);
        return c;
    };
    EXPECT_TRUE(codes().empty());
    std::vector<int> podatnik(12), malzonek(12);
    for (int i = 0; i < 12; ++i) podatnik[size_t(i)] = i + 1, malzonek[size_t(i)] = i + 17;
    // Any of the four payer forms counts.
    for (TRyco_2022 kind : {PIT11_29, PITR_21, PIT40A11A_21, PIT8C_11}) {
        OpenNew(W, rrMalzonkowRazem);
        AddForm(W, kind, kogo_malzonka);
        EXPECT_EQ(codes(), malzonek) << int(kind);
    }
    AddForm(W, PIT11_29, kogo_podatnika);
    std::vector<int> both = podatnik;
    both.insert(both.end(), malzonek.begin(), malzonek.end());
    EXPECT_EQ(codes(), both);
    const TPodzialKwotItemArray items = TPodzialKwotForm_2022::GetPodzialKwotItems(W);
    EXPECT_EQ(items[11].DataTransferItem.Get(),
              static_cast<IDataTransferItem*>(Osoba(kogo_podatnika)->GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28().Get()));
    EXPECT_EQ(items[12 + 8].DataTransferItem.Get(),
              static_cast<IDataTransferItem*>(Osoba(kogo_malzonka)->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get()));
}

// A finding on the spouse's PIT-28 share of the refunds (code 25) reaches the messages panel; its click opens
// the spouse's dialog with that box focused, and Escape without a change closes it without a question.
TEST_F(PodzialKwotFormTest, TheSpousesPIT28ShareMessageOpensTheSpousesDialogOnThatBox) {
    TRozliczenie* r = OpenJoint();
    TIntfPtr<IPodatnik> m = Osoba(kogo_malzonka);
    m->GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto()->SetAsBool(false);
    r->Calculate();
    ASSERT_TRUE(SetItemValueFromText(m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get(), QStringLiteral("100")));
    W->RozliczenieCore()->SetCheckAllErrors(true);
    r->CustomDataTransferSet()->SetCheckAllErrors(true);
    r->Calculate();
    W->RozliczenieCore()->UpdateControls();
    W->RozliczenieCore()->RefreshMessagePanel();
    uFormulComponents::TMessagesPanel* panel = W->MessagesPanel();
    int index = -1;
    for (int i = 0; i < panel->MessageCount(); ++i)
        if (panel->GetMessage(i)->Code == 25) index = i;
    ASSERT_GE(index, 0);

    QString title, heading, focused;
    int questions = 0;
    TPodzialKwotForm_2022::OnBeforeShow() = [&](TPodzialKwotForm_2022*) {
        WhenDialog([&](TPodzialKwotForm_2022* d) {
            title = d->windowTitle();
            heading = d->KogoLabel(0)->text();
            if (QWidget* f = QApplication::focusWidget()) focused = f->objectName();
            Grab(d, QStringLiteral("podzial_kwot_form"));
            WhenModal([&](QWidget* Box) {
                ++questions;
                Box->close();
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    };
    W->MessageClick(nullptr, panel->GetMessage(index));
    ASSERT_SOON(!title.isEmpty() && !QApplication::activeModalWidget());
    EXPECT_EQ(title, QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika dla małżonka"));
    EXPECT_EQ(heading, QStringLiteral("Dane małżonka z PIT-ów od płatnika do odliczenia w zeznaniu rocznym"));
    EXPECT_EQ(focused, kShare28);
    QTest::qWait(50);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(GetItemValueText(m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get()), QStringLiteral("100"));
}
