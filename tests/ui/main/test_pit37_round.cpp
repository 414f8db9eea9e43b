// The PIT-37 round of the main window: the form added through the forms tree's add menu, a value typed into
// its box, the findings in the messages panel leading to their boxes, the box-number combo, the page
// shortcuts, undo and redo of the typed value.
#include "main_form_fixture.h"

#include "settlement/value_text.h"
#include "ui/controls/start_layout_buttons.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_menu.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/tworz_korekte_form.h"

#include <QAbstractItemView>
#include <QScrollBar>

using uMainForm::TMainForm;

namespace test_pit37_round {

std::vector<TStronaFormularza*>& Pages(TWidokStronFormularzy* V) {
    return V->Formularze().front()->StronyFormularza();
}

TFormulControl* ControlOf(TWidokStronFormularzy* V, const QString& Symbol) {
    for (TStronaFormularza* p : Pages(V))
        for (TFormulControl* c : p->ControlList())
            if (c->CIFRecord().Symbol == Symbol) return c;
    return nullptr;
}

QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

TFormulMenuItem* MenuRow(const TFormulMenu* M, const QString& Text) {
    for (TFormulMenuItem* r : M->FormulMenuItemList())
        if (!r->IsSeparator() && r->Text().trimmed() == Text) return r;
    return nullptr;
}

// The panel's counts as the label must show them.
QString CountsText(uFormulComponents::TMessagesPanel* P) {
    int errors = 0, infos = 0;
    for (int i = 0; i < P->MessageCount(); ++i) {
        const TMessageTypeEnum t = P->GetMessage(i)->MessageType;
        if (t == mteInfo)
            ++infos;
        else if (t != mteNull)
            ++errors;
    }
    return QStringLiteral("Błędy: %1, informacje: %2").arg(errors).arg(infos);
}

// A click routed by place through the window, as the pointer's is.
void ClickByPlace(QWidget* W) {
    QWidget* top = W->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, W->mapTo(top, W->rect().center()));
}

TEST_F(MainFormTest, PIT37RoundFromTheTreesAddMenuToUndoAndRedoOfATypedValue) {
    StartCore();
    TMainForm* w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    TRozliczenieCore* core = w->RozliczenieCore();
    ASSERT_EQ(int(core->Rozliczenie()->RodzajRozliczenia()), 1);

    // The tree's add menu adds the PIT-37; its view, tab and menu item follow.
    TFormulTree* tree = w->FormulTree();
    ASSERT_TRUE(tree && tree->isVisible());
    ClickByPlace(tree->AddFormulButton());
    TFormulMenu* m = tree->FormulMenu();
    ASSERT_TRUE(m->IsOpen());
    TFormulMenuItem* row = MenuRow(m, QStringLiteral("PIT-37"));
    ASSERT_TRUE(row);
    ClickByPlace(row);
    ASSERT_SOON_LONG(w->ActivePageView());
    TWidokStronFormularzy* v = w->ActivePageView();
    TPITFormul* pit37 = v->GetFormul();
    ASSERT_TRUE(dynamic_cast<uRozliczenie::TPIT37*>(pit37));
    EXPECT_EQ(w->PageViews().size(), 1u);
    EXPECT_TRUE(w->FormulTabControl()->isVisible());
    ASSERT_EQ(w->FormulTabControl()->MainHeader()->Count(), 1);
    EXPECT_EQ(w->FormulTabControl()->MainHeader()->Selected(),
              w->FormulTabControl()->MainHeader()->GetItem(0));
    EXPECT_EQ(w->MenuItem(QStringLiteral("miZakladki"))->Items().size(), 1u);
    ASSERT_SOON_LONG(!Pages(v).empty() && !Pages(v).front()->Bitmap().isNull());

    // A value typed into box 52 reaches the box and the calculation.
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* c130 = ControlOf(v, QStringLiteral("130"));
    ASSERT_TRUE(c52 && c130);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Pages(v)[size_t(c52->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON_LONG(EditorOf(c52)->isVisible());
    QTest::mouseClick(EditorOf(c52), Qt::LeftButton, {}, QPoint(5, EditorOf(c52)->height() / 2));
    ASSERT_SOON_LONG(EditorOf(c52)->hasFocus());
    EXPECT_EQ(w->ComboFieldNumber()->currentText(), QStringLiteral("52"));
    QTest::keyClicks(EditorOf(c52), QStringLiteral("60000"));
    QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    EXPECT_EQ(GetItemValueText(c52->DataTransferItem()), QStringLiteral("60000"));
    EXPECT_EQ(GetItemValueText(c130->DataTransferItem()), QStringLiteral("3600"));

    // The findings: the label counts them, the panel opens on request, a click leads to the box.
    uFormulComponents::TMessagesPanel* panel = w->MessagesPanel();
    ASSERT_SOON_LONG(panel->MessageCount() > 0);
    ASSERT_SOON_LONG(w->MessageLabel()->Text() == CountsText(panel));
    // All errors are checked by the default setting: the panel is shown; its button closes and reopens it.
    ASSERT_TRUE(w->AllErrorsCheckBox()->isChecked());
    EXPECT_TRUE(w->MessagesVisible());
    QWidget* toggle = w->findChild<QWidget*>(QStringLiteral("btnMessagesPanel"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(w->MessagesVisible());
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(w->MessagesVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(w->MessagesPanelPlace(), uMainForm::TMessagesPanelPlace::mppFormularze);
    uFormulComponents::TMessageLabel* finding = nullptr;
    for (uFormulComponents::TMessageLabel* l : panel->MessageLabels())
        if (l->Message() && l->Message()->Control && l->Message()->Control != core->FocusedControl())
            finding = l;
    ASSERT_TRUE(finding);
    IFormulControl* target = finding->Message()->Control;
    ASSERT_SOON_LONG(finding->isVisible());
    QTest::mouseClick(finding, Qt::LeftButton, {}, QPoint(5, finding->height() / 2));
    ASSERT_SOON_LONG(core->FocusedControl() == target);
    QTest::qWait(50);
    w->grab().save(OutDir() + QStringLiteral("/pit37_messages.png"));

    // The panel moves with the summary and closing pages and comes back.
    QTest::mouseClick(w->TabItem(3), Qt::LeftButton);
    EXPECT_EQ(w->MessagesPanelPlace(), uMainForm::TMessagesPanelPlace::mppCoDalej);
    EXPECT_TRUE(w->CoDalejPage()->isAncestorOf(panel));
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    EXPECT_TRUE(w->PodsumowaniePage()->isAncestorOf(panel));
    QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
    EXPECT_EQ(w->MessagesPanelPlace(), uMainForm::TMessagesPanelPlace::mppFormularze);
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->isVisible());
    v = w->ActivePageView();

    // The box-number combo jumps to the box.
    uComponents::TComboBox* combo = w->ComboFieldNumber();
    int at = -1;
    TFormulControl* jumpTo = nullptr;
    for (int i = combo->count() - 1; i >= 0 && !jumpTo; --i)
        if (TFormulControl* c = ControlOf(v, combo->itemText(i));
            c && !c->IsResultField() && c->OnScreenEnabled() && c != core->FocusedControl() &&
            c->CIFRecord().PageNR > 0) {
            at = i;
            jumpTo = c;
        }
    ASSERT_TRUE(jumpTo);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_SOON_LONG(list->isVisible());
    // The entry is chosen in the open list with the keyboard.
    list->setCurrentIndex(list->model()->index(at, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_SOON_LONG(core->FocusedControl() == jumpTo);
    EXPECT_EQ(combo->currentText(), combo->itemText(at));

    // Ctrl+2 scrolls to the second page, Ctrl+1 back to the first.
    ASSERT_GE(w->ShortCutButtonList().size(), 2u);
    QScrollBar* bar = v->verticalScrollBar();
    // Pressed in the focused box's editor, the keys reach the window.
    ASSERT_TRUE(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
    ASSERT_SOON_LONG(bar->value() > 0);
    const int second = bar->value();
    EXPECT_NEAR(second, Pages(v)[1]->y() - Pages(v)[0]->y(), 30);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    ASSERT_SOON_LONG(bar->value() < second);

    // Undo and redo bring the typed value back and forth and reopen the form.
    ASSERT_TRUE(w->MenuItem(QStringLiteral("miCofnij"))->isEnabled());
    const QString id = pit37->InternalID();
    TRozliczenie* r = core->Rozliczenie();
    const auto value52 = [&] {
        TPITFormul* f = r->GetFormulByInternalID(id);
        return f ? f->DataTransferForm()->FindItem(QStringLiteral("52"))->GetAsCurr().Trunc() : -1;
    };
    // Steps through the menu item until box 52 holds the value; the form is shown again after each step.
    const auto stepTo = [&](const QString& Item, int64_t Value) {
        while (value52() != Value && w->MenuItem(Item)->isEnabled()) {
            w->MenuItem(Item)->trigger();
            QTest::qWait(20);
        }
        EXPECT_EQ(value52(), Value) << qPrintable(Item);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->ActivePageView() != nullptr; }));
        EXPECT_EQ(w->ActivePageView()->GetFormul()->InternalID(), id);
    };
    stepTo(QStringLiteral("miCofnij"), 0);
    stepTo(QStringLiteral("miPrzywroc"), 60000);
    EXPECT_EQ(w->FormulTabControl()->MainHeader()->Count(), 1);
}

TEST_F(MainFormTest, PropertiesOfTheDocumentOpenForTheActiveViewsForm) {
    StartCore();
    TMainForm* w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    QTest::mouseClick(w->FormulTree()->AddFormulButton(), Qt::LeftButton);
    TFormulMenuItem* row = MenuRow(w->FormulTree()->FormulMenu(), QStringLiteral("PIT-37"));
    ASSERT_TRUE(row);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_SOON_LONG(w->ActivePageView());
    QString caption;
    WhenModal([&caption](QWidget* m) {
        caption = m->windowTitle();
        QTest::keyClick(m, Qt::Key_Escape);
    });
    w->MenuItem(QStringLiteral("miWlasciwosciDokumentu"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Właściwości dokumentu"));
}

TEST_F(MainFormTest, TheCorrectionWindowComesOnTheNextTurnAndARefusalClosesTheSettlement) {
    StartCore();
    TMainForm* w = NewWindow();
    auto* tabs = new TStartLayoutTabControl(w);
    TStartLayoutTabButton* last = tabs->AddTabButton(QStringLiteral("2022 r."));
    tabs->AddTabButton(QStringLiteral("Indywidualne"))->SetTabItemChecked(true);
    for (const bool accept : {true, false}) {
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        TPITFormul* pit37 = AddForm(w, PIT37);
        ASSERT_TRUE(pit37);
        pit37->SeteDekNrRef(QStringLiteral("ref-37"));
        w->FOverrideSaveAsQuery = false;
        QString caption;
        WhenModal([this, &caption, accept](QWidget* m) {
            caption = m->windowTitle();
            auto* d = dynamic_cast<TTworzKorekteForm*>(m);
            if (!d) {
                m->close();
                return;
            }
            if (!accept) AnswerNextBox(QStringLiteral("Nie zapisuj")); // closing the refused settlement
            QTest::mouseClick(accept ? d->PostButton() : d->CancelButton(), Qt::LeftButton);
        });
        w->ShowTworzKorekteFormTimer(last);
        EXPECT_TRUE(caption.isEmpty()); // not before the loop turns
        ASSERT_SOON_LONG(!caption.isEmpty());
        EXPECT_EQ(caption, QStringLiteral("Tworzenie korekty rozliczenia"));
        if (accept) {
            ASSERT_SOON_LONG(w->FOverrideSaveAsQuery);
            EXPECT_TRUE(pit37->GeteDekNrRef().isEmpty());
            EXPECT_TRUE(w->GetRozliczenieVisible());
            AnswerNextBox(QStringLiteral("Nie zapisuj"));
            w->SetRozliczenieVisible(false);
            ASSERT_FALSE(w->GetRozliczenieVisible());
        } else {
            ASSERT_SOON_LONG(!w->GetRozliczenieVisible());
            EXPECT_FALSE(w->FOverrideSaveAsQuery);
            EXPECT_TRUE(last->TabItemChecked());
        }
    }
}

} // namespace test_pit37_round
