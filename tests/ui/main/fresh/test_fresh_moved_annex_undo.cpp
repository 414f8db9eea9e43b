// An annex moved between returns and the move undone: each return shows the findings the same settlement
// opened anew shows, none left of where the annex was a moment ago.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_moved_annex_undo {

struct MoveUndone : FreshWindowTest {
    // The caption of the return that holds the annex.
    QString OwnerOf(const QString& Annex) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == Annex && f->OwnerFormul())
                return f->OwnerFormul()->FormulName().Caption;
        return {};
    }
    // Moves an annex to the return its move menu offers under that text.
    void MoveTo(const QString& Annex, const QString& Return) {
        ASSERT_NO_FATAL_FAILURE(ClickMoveMenuRow(Annex, {}, Return));
        // The move rebuilds the annex's row, and the menu with it.
        ASSERT_SOON_LONG(!w->GetLockInterface() && OwnerOf(Annex) == Return) << Diagnose();
        ExpectFresh("moved");
    }
};

// The PIT/B moved to a PIT-36L just added, back, and there again; the last move undone.
TEST_F(MoveUndone, APITBMovedBackAndForthThenUndoneLeavesNoFindingOnTheEmptyPIT36L) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-36L")));
    ASSERT_SOON_LONG(Holds("PIT-36L") && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(MoveTo(QStringLiteral("PIT/B"), QStringLiteral("PIT-36L")));
    ASSERT_NO_FATAL_FAILURE(MoveTo(QStringLiteral("PIT/B"), QStringLiteral("PIT-36")));
    ASSERT_NO_FATAL_FAILURE(MoveTo(QStringLiteral("PIT/B"), QStringLiteral("PIT-36L")));
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
    EXPECT_TRUE(Holds("PIT-36L"));
}

} // namespace test_fresh_moved_annex_undo
