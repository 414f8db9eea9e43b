// Text typed into a box that could not be read, through a change of the settlement's kind: the copy into the
// settlement of the other kind keeps the text with its finding, as the file read back does.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_typed_wrong_through_kind {

struct TypedWrongThroughAKind : FreshConverterTest {};

// Whether a box shows the finding of a text that could not be read.
bool BadFormat(IDataTransferItem* Item) {
    for (int e = 0; e < Item->ErrorCount(); ++e)
        if (TIntfPtr<IDataTransferError> err = Item->GetError(e);
            err && err->GetText() == QStringLiteral("Niepoprawny format danych."))
            return true;
    return false;
}

// A box of each kind that reads what is typed (a date, a whole number, an amount) typed wrong in a PIT/D,
// then the settlement made joint and back. The date is the spouse's, which the PIT/O made anew on the way
// back takes up: the PIT/O copied over it has none.
TEST_F(TypedWrongThroughAKind, ATextTypedWrongKeepsItsFindingThroughAChangeOfKind) {
    struct TCase {
        const char* Box;
        const char* Owner; // the box a sub-box is typed through, empty for a box of the page
        const char* Text;
    };
    for (const TCase& c : {TCase{"9", "", "31-02-2022"}, TCase{"10a", "10", "abc"}, TCase{"28", "", "abc"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-taxpayer-pit37.xml"));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D")));
        TFormulControl* box = Control(QLatin1String(c.Box), QLatin1String(c.Owner));
        ASSERT_TRUE(box);
        ASSERT_NO_FATAL_FAILURE(TypeInto(box, QLatin1String(c.Text)));
        ASSERT_EQ(box->DataTransferItem()->GetInputValue().toStdString(), c.Text);
        ASSERT_TRUE(BadFormat(box->DataTransferItem()));
        ExpectFresh("typed");
        ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miRazem", "jointly"));
        ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miIndywidualne", "back"));
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_typed_wrong_through_kind
