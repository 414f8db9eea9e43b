// A PIT/ZG under the PIT-36 and one under the PIT-38 of the same person have the same id: whatever shows
// the second one, in the window or in a copy of it, shows it and selects its row of the forms tree, not the
// first one's.
#include "fresh_check.h"

#include "ui/formview/messages_panel.h"
#include "ui/main/dialog_0006646.h"

#include <functional>

using uMainForm::TMainForm;

namespace test_shared_id_forms {
using namespace window_steps;
using namespace fresh_check;

struct SharedIdFormsTest : FreshWindowTest {
    TPITFormul *Pit36 = nullptr, *Pit38 = nullptr, *Zg36 = nullptr, *Zg38 = nullptr;
    // The two returns with a PIT/ZG under each (under the PIT-36 alone when told), the PIT-36 shown.
    void OpenBoth(bool Second = true) {
        StartCore();
        w = NewWindow();
        OpenNew(w);
        Pit36 = AddForm(w, PIT36);
        Pit38 = AddForm(w, PIT38);
        ASSERT_TRUE(Pit36 && Pit38);
        Zg36 = AddAnnex(Pit36, PITZG);
        ASSERT_TRUE(Zg36);
        if (Second) {
            Zg38 = AddAnnex(Pit38, PITZG);
            ASSERT_TRUE(Zg38);
            ASSERT_EQ(Zg36->InternalID(), Zg38->InternalID());
        }
        r()->Calculate();
        ASSERT_NO_FATAL_FAILURE(ShowFormView(w, Pit36));
    }
    static TPITFormul* ShownIn(TMainForm* W) {
        return W->ActivePageView() ? W->ActivePageView()->GetFormul() : nullptr;
    }
    static TPITFormul* SelectedIn(TMainForm* W) {
        auto* row = dynamic_cast<TFormulTreeViewItem*>(W->FormulTree()->TreeView()->Selected());
        return row ? row->PITFormul() : nullptr;
    }
    // The window shows the PIT-38's PIT/ZG, and its row is the one selected.
    static void ExpectPit38Annex(TMainForm* W, const char* Road) {
        ASSERT_SOON_LONG(ShownIn(W) && !W->GetLockInterface()) << Road;
        QTest::qWait(20); // a selection put off to the next turn has run
        TPITFormul* shown = ShownIn(W);
        EXPECT_EQ(shown->FormulName().Caption, QStringLiteral("PIT/ZG")) << Road;
        EXPECT_TRUE(dynamic_cast<uRozliczenie::TPIT38*>(shown->OwnerFormul())) << Road;
        EXPECT_EQ(SelectedIn(W), shown) << Road;
    }
    TFormulTreeViewItem* RowOf(TPITFormul* F) {
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() == F) return i;
        return nullptr;
    }
    void ClickRowOf(TPITFormul* F) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = RowOf(F);
        ASSERT_TRUE(row);
        kit::Click(row);
        ASSERT_SOON_LONG(ShownIn(w) == F);
    }
};

TEST_F(SharedIdFormsTest, TheSecondFormOfAnIdIsShownAndSelectedWhateverShowsIt) {
    const struct {
        const char* Road;
        std::function<void(SharedIdFormsTest&)> Go;
    } roads[] = {
        {"its row clicked", [](SharedIdFormsTest& t) { t.ClickRowOf(t.Zg38); }},
        {"a box of it clicked",
         [](SharedIdFormsTest& t) {
             t.ClickRowOf(t.Zg38);
             ASSERT_NO_FATAL_FAILURE(t.FocusBox(t.Control(QStringLiteral("6"))));
         }},
        {"a finding of it clicked",
         [](SharedIdFormsTest& t) {
             uFormulComponents::TMessagesPanel* panel = t.w->MessagesPanel();
             if (!t.w->MessagesVisible())
                 QTest::mouseClick(t.w->findChild<QWidget*>(QStringLiteral("btnMessagesPanel")),
                                   Qt::LeftButton);
             t.core()->RefreshMessagePanel();
             uFormulComponents::TMessageLabel* finding = nullptr;
             ASSERT_SOON_LONG([&] {
                 for (uFormulComponents::TMessageLabel* l : panel->MessageLabels())
                     if (!finding && l->Message() && l->Message()->Formul == t.Zg38) finding = l;
                 return finding && finding->isVisible();
             }());
             QTest::mouseClick(finding, Qt::LeftButton, {}, QPoint(5, finding->height() / 2));
         }},
        {"typed into, then undone and redone",
         [](SharedIdFormsTest& t) {
             t.ClickRowOf(t.Zg38);
             ASSERT_NO_FATAL_FAILURE(t.TypeInto(t.Control(QStringLiteral("6")), QStringLiteral("Niemcy")));
             ASSERT_SOON_LONG(!t.w->GetLockInterface());
             ASSERT_NO_FATAL_FAILURE(t.Menu("miCofnij"));
             ASSERT_NO_FATAL_FAILURE(ExpectPit38Annex(t.w, "undone"));
             ASSERT_NO_FATAL_FAILURE(t.Menu("miPrzywroc"));
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Road);
        ASSERT_NO_FATAL_FAILURE(OpenBoth());
        ASSERT_NO_FATAL_FAILURE(road.Go(*this));
        ASSERT_NO_FATAL_FAILURE(ExpectPit38Annex(w, road.Road));
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// The annex added beside one of its id is the one shown, with its row selected.
TEST_F(SharedIdFormsTest, AnAnnexAddedBesideOneOfItsIdIsShownAndSelected) {
    ASSERT_NO_FATAL_FAILURE(OpenBoth(false));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-38"), QStringLiteral("PIT/ZG")));
    ASSERT_NO_FATAL_FAILURE(ExpectPit38Annex(w, "added"));
    r()->ResetModified();
}

// A box typed into the PIT-38's annex of a filed PIT-38, edited in a copy: the copy shows that annex.
TEST_F(SharedIdFormsTest, ACopyOfAFiledReturnShowsTheAnnexTypedInto) {
    ASSERT_NO_FATAL_FAILURE(OpenBoth());
    Pit38->SeteDekNrRef(QStringLiteral("00-001"));
    r()->Calculate();
    core()->UpdateControls();
    ASSERT_NO_FATAL_FAILURE(ClickRowOf(Zg38));
    bool asked = false;
    WhenModal(
        [&](QWidget* m) {
            auto* d = dynamic_cast<TDialog0006646*>(m);
            asked = d != nullptr;
            if (!d) {
                m->close();
                return;
            }
            kit::Click(d->EditCopy());
            kit::Click(d->DeleteNo());
            kit::Click(d->EditButton());
        },
        w);
    // The first letter typed asks.
    ASSERT_NO_FATAL_FAILURE(FocusBox(Control(QStringLiteral("6"))));
    QTest::keyClick(EditorOf(Control(QStringLiteral("6"))), Qt::Key_N);
    ASSERT_SOON_LONG(asked && !QApplication::activeModalWidget() && Core->MainFormList().size() == 2);
    auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(copy && copy != w);
    ASSERT_NO_FATAL_FAILURE(ExpectPit38Annex(copy, "copy"));
    EXPECT_EQ(Pit38->GeteDekNrRef(), QStringLiteral("00-001"));
    r()->ResetModified();
    copy->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The upper-case option kept over a rebuild of the settlement goes back to each form of the id.
TEST_F(SharedIdFormsTest, EachFormOfAnIdGetsItsOwnUpperCaseOptionBack) {
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first ? "the first one's set" : "the second one's set");
        ASSERT_NO_FATAL_FAILURE(OpenBoth());
        Zg36->SetUpperCaseTexts(first);
        Zg38->SetUpperCaseTexts(!first);
        core()->SaveUpperCaseSettings();
        Zg36->SetUpperCaseTexts(!first);
        Zg38->SetUpperCaseTexts(first);
        core()->LoadUpperCaseSettings();
        EXPECT_EQ(Zg36->UpperCaseTexts(), first);
        EXPECT_EQ(Zg38->UpperCaseTexts(), !first);
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_shared_id_forms
