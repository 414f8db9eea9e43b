// An annex asked for on a filed return and refused at the question (or carried to a copy): the return
// leaves no trace of it, not even a finding the annex would give, as the saved settlement opened anew.
#include "fresh_check.h"

#include "ui/main/dialog_0006646.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_refused_add {

struct RefusedAdd : FreshWindowTest {};

TEST_F(RefusedAdd, AnAnnexRefusedOnAFiledReturnLeavesTheReturnAsOpenedAnew) {
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "edited in a copy" : "cancelled");
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowRazem, PIT37));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        // Filed: the reference a sending leaves in box 3.
        Shown()->SeteDekNrRef(QStringLiteral("00-001"));
        r()->Calculate();
        core()->UpdateControls();
        ASSERT_SOON_LONG(!Shown()->GeteDekNrRef().isEmpty() && !w->GetLockInterface());
        ExpectFresh("filed");
        bool asked = false;
        WhenModal(
            [&](QWidget* m) {
                auto* d = dynamic_cast<TDialog0006646*>(m);
                asked = d != nullptr;
                if (d && copy) {
                    kit::Click(d->EditCopy());
                    kit::Click(d->DeleteNo());
                    kit::Click(d->EditButton());
                } else {
                    m->close();
                }
            },
            w);
        ASSERT_NO_FATAL_FAILURE(OpenAddMenuOfRow(QStringLiteral("PIT-37")));
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        ASSERT_TRUE(MenuRow(m, QStringLiteral("PIT/D")));
        ClickByPlace(MenuRow(m, QStringLiteral("PIT/D")));
        ASSERT_SOON_LONG(asked && !m->IsOpen() && !QApplication::activeModalWidget() &&
                         !w->GetLockInterface());
        EXPECT_FALSE(Holds("PIT/D"));
        ExpectFresh("refused");
        // Nor does it come back through undo and redo.
        if (!copy) {
            for (const char* step : {"miCofnij", "miPrzywroc"}) {
                QAction* a = w->MenuItem(QLatin1String(step));
                if (!a || !a->isEnabled()) continue;
                a->trigger();
                ASSERT_SOON_LONG(!QApplication::activeModalWidget() && !w->GetLockInterface());
                EXPECT_FALSE(Holds("PIT/D")) << step;
            }
        }
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_refused_add
