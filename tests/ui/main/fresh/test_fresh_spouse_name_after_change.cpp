// The spouse's name a return takes when no PIT/D is in the settlement, after the return changed its kind: a
// name from the spouse's own return, whichever place the changed return took among the forms, in the window
// as in the settlement saved then and opened anew.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_spouse_name_after_change {

struct SpouseNameAfterChange : FreshConverterTest {};

TEST_F(SpouseNameAfterChange, TheChangedReturnTakesTheSpousesOwnName) {
    // The taxpayer's return holds a spouse block with another first name than the spouse's own return.
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-separately-pit37.xml"));
    ASSERT_SOON_LONG(Shown());
    ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("156_2"))));
    ExpectFresh("ticked");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-36L")));
    ExpectFresh("PIT-36L added");
    // The PIT-37 becomes a PIT-36 in its place, first among the forms; the file keeps forms by kind, so
    // opened anew the spouse's PIT-37 comes first.
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-37")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    TPITFormul* pit36 = nullptr;
    for (TPITFormul* f : r()->AllPITFormulList())
        if (f->FormulName().Caption == QStringLiteral("PIT-36") && f->Kogo() == kogo_podatnika) pit36 = f;
    ASSERT_TRUE(pit36);
    IDataTransferItem* name = Box(pit36, QStringLiteral("544b"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetAsString().toStdString(), "Tekst 12 Tekst 9");
    ExpectFresh("PIT-37 added");
}

} // namespace test_fresh_spouse_name_after_change
