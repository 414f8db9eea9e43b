// Values the person typed that the saved settlement, opened anew, must give back as the window holds them.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_typed_kept {

struct TypedKept : FreshWindowTest {};

// A 0 typed into a box the calculation leaves empty is the person's, held against the calculation with its
// finding; the file read back keeps it so, though the empty box reads as 0 too.
TEST_F(TypedKept, AZeroTypedIntoABoxCalculatedEmptyIsKeptWhenOpenedAnew) {
    struct TCase {
        const char* Start; // a corpus file, empty: a new settlement of the kind
        TDataTransfer_RodzajRozliczenia Kind;
        const char* Box;
    };
    for (const TCase& c :
         {TCase{"family-statements.xml", rrUndefined, "54"}, TCase{"", rrMalzonkowRazem, "78"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(OpenStart(c.Start, c.Kind));
        ASSERT_SOON_LONG(Shown());
        TFormulControl* box = Control(QLatin1String(c.Box));
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->DataTransferItem()->GetIsEmpty()) << "calculated empty";
        ASSERT_NO_FATAL_FAILURE(TypeInto(box, QStringLiteral("0")));
        ASSERT_EQ(GetItemValueText(box->DataTransferItem()).toStdString(), "0");
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

// A text that is no amount typed into a calculated box, then another box: the calculation takes the box
// over, its finding goes and the text with it, so the file read back does not bring the finding back.
TEST_F(TypedKept, ATextThatIsNoAmountGoesWithItsFindingWhenTheCalculationTakesTheBoxOver) {
    ASSERT_NO_FATAL_FAILURE(OpenStart("kind-spouses-separately-pit37.xml", rrUndefined));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-37"), kogo_malzonka));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("133")), QStringLiteral("abc")));
    IDataTransferItem* box = Control(QStringLiteral("133"))->DataTransferItem();
    const auto badFormat = [&] {
        for (int i = 0; i < box->ErrorCount(); ++i)
            if (box->GetError(i)->GetText() == QStringLiteral("Niepoprawny format danych.")) return true;
        return false;
    };
    ASSERT_TRUE(badFormat()) << "the finding of the text typed";
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("131")), QStringLiteral("JAN")));
    EXPECT_EQ(box->ErrorCount(), 0);
    ExpectFresh("another box typed");
}

} // namespace test_fresh_typed_kept
