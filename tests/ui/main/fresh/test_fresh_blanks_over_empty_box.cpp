// A new line typed into an empty description the calculation gives leaves the box the calculation's: saved
// then, closed and opened again, the window holds what the file gives opened anew, though a calculation
// after the reading reckons the box once more (an APA-P of the taxpayer's makes it).
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_blanks_over_empty_box {

struct BlanksOverEmptyBox : FreshConverterTest {};

TEST_F(BlanksOverEmptyBox, ANewLineInAnEmptyDescriptionKeepsItTheCalculations) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-jointly-pit36.xml"));
    ASSERT_SOON_LONG(Shown());
    // The APA-P of the taxpayer, through the add menu's row of both spouses.
    ASSERT_NO_FATAL_FAILURE(OpenAddMenu());
    TFormulMenu* m = w->FormulTree()->FormulMenu();
    TFormulMenuItem* row = MenuRow(m, QStringLiteral("APA-P"));
    ASSERT_TRUE(row);
    ClickByPlace(row);
    ASSERT_SOON_LONG(row->FormulMenu() && row->FormulMenu()->IsOpen());
    TFormulMenuItem* taxpayer = MenuRow(row->FormulMenu(), QStringLiteral("Podatnika"));
    ASSERT_TRUE(taxpayer);
    ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(taxpayer));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("APA-P") &&
                     !w->GetLockInterface());
    ExpectFresh("APA-P added");

    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-36"), kogo_podatnika));
    TFormulControl* losses = Control(QStringLiteral("217"));
    ASSERT_TRUE(losses);
    ASSERT_TRUE(losses->DataTransferItem()->GetIsEmpty());
    ASSERT_EQ(int(losses->DataTransferItem()->GetValueState()), int(vs_default));
    // Emptied and a new line typed: the description's editor takes the Enter as a line of its own.
    ASSERT_NO_FATAL_FAILURE(TypeInto(losses, QString()));
    ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-36"), kogo_podatnika));
    losses = Control(QStringLiteral("217"));
    ASSERT_TRUE(losses);
    EXPECT_EQ(int(losses->DataTransferItem()->GetValueState()), int(vs_default));
}

} // namespace test_fresh_blanks_over_empty_box
