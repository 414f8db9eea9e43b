// A new settlement made over a shown one, as a person makes it: "Nowe rozliczenie", the kind's tab, a tick
// and "Utwórz rozliczenie". The window then shows the new settlement at once, whichever page it was on,
// and what is typed next goes into the first box of its form.
#include "kind_commands_fixture.h"

#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"

namespace test_new_settlement {

// The row of the entry whose type begins so, for the person, in the frame's list.
TOsobaListBoxItemLayout* Row(TRozliczenieTree* Tree, const QString& TypePrefix, TKogoDanePIT Kogo) {
    for (TRozliczenieTreeItem* t : Tree->EntryItems())
        if (t->XMLFormul()->FType.startsWith(TypePrefix))
            for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                if (r->Kogo() == Kogo) return r;
    return nullptr;
}

struct NewSettlement : KindCommands {
    // "Nowe rozliczenie" from the menu; in the edit window a one-taxpayer PIT-37 is ticked and created.
    void MakeNewPIT37(TMainForm* W) {
        bool made = false;
        OnNextModal([&](QWidget* M) {
            auto* q = dynamic_cast<TNewOrModifyDialog*>(M);
            ASSERT_TRUE(q);
            OnNextModal([&](QWidget* E) {
                auto* d = dynamic_cast<TEditRozliczenieForm*>(E);
                if (!d) {
                    E->close();
                    return;
                }
                TCreateRozliczenieFrame* f = d->CreateRozliczenieFrame();
                QTest::mouseClick(f->KindTab(1)->Background(), Qt::LeftButton);
                TOsobaListBoxItemLayout* pit37 = Row(f->NewFormulTreePodatnik(), "P37_", kogo_podatnika);
                if (!pit37 || !pit37->CheckBox()) {
                    E->close();
                    return;
                }
                QTest::mouseClick(pit37->CheckBox(), Qt::LeftButton, {},
                                  QPoint(6, pit37->CheckBox()->height() / 2));
                Click(f->CreateRozliczenieButton());
                made = true;
            });
            Click(q->AcceptButton());
        });
        W->MenuItem(QStringLiteral("miNoweRozliczenie"))->trigger();
        ASSERT_SOON(!QApplication::activeModalWidget());
        ASSERT_TRUE(made);
    }
};

TEST_F(NewSettlement, MadeFromTheSummaryItIsShownAtOnceWithTheKeysInItsFirstBox) {
    TMainForm* w = Start();
    Open(w, rrMalzonkowOsobno);
    Settlement(w)->ResetModified();
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    ASSERT_SOON(w->PodsumowanieVisible());

    ASSERT_NO_FATAL_FAILURE(MakeNewPIT37(w));
    ASSERT_TRUE(Settlement(w));
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 1);
    // The forms page of the new settlement, not the summary of the one before.
    EXPECT_FALSE(w->PodsumowanieVisible());
    EXPECT_TRUE(w->TabItem(1)->TabItemChecked());
    EXPECT_FALSE(w->TabItem(2)->TabItemChecked());
    TWidokStronFormularzy* v = w->ActivePageView();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->GetFormul());
    EXPECT_EQ(v->GetFormul()->Rozliczenie(), Settlement(w));
    EXPECT_TRUE(v->isVisible());

    // The window active again, the first digits typed land in box 1.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    auto* box = dynamic_cast<TFormulControl*>(w->RozliczenieCore()->FocusedControl());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetUserSymbol(), QStringLiteral("1"));
    ASSERT_TRUE(box->ControlInterface());
    EXPECT_EQ(box->ControlInterface()->GetControl(), editor);
    QTest::keyClicks(editor, QStringLiteral("9001"));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(box->ControlInterface()->GetText(), QStringLiteral("9001"));
    Settlement(w)->ResetModified();
}

} // namespace test_new_settlement
