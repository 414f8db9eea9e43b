// Text typed into a box that could not be read, through a change of the settlement's kind: the copy into the
// settlement of the other kind keeps the text with its finding, as the file read back does.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_typed_wrong_through_kind {

struct TypedWrongThroughAKind : FreshConverterTest {
    // The lines of the boxes of every form that hold the finding of a text that could not be read.
    QStringList Refused() const { return Boxes(r()).filter(QStringLiteral("Niepoprawny format danych.")); }
    // The person's return swapped to the other one by its row's button.
    void SwapByRow(const QString& Return) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Return);
        ASSERT_TRUE(row) << Return.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(row->ChangeSkalaFormulButton()->isVisible() &&
                         !w->FormulTree()->TreeView()->IsTimersEnabled());
        ClickByPlace(row->ChangeSkalaFormulButton()->Button());
        ASSERT_SOON_LONG(!Holds(Return.toLatin1().constData()) && !w->GetLockInterface());
    }
};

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

// Letters typed into a box that a PIT/D added next takes over (box 128 of PIT-37, 244a once it is a PIT-36):
// the box is computed anew in the settlement of the other kind, without the text and so without its finding,
// whatever the return was swapped to before and by whichever kind the menu gives; the file keeps it so.
TEST_F(TypedWrongThroughAKind, ATextInABoxThePITDTookOverGoesWithItsFindingThroughAChangeOfKind) {
    struct TCase {
        int Swaps; // PIT-37 to PIT-36 and back, by the return's row
        const char* Kind;
        TDataTransfer_RodzajRozliczenia To;
    };
    for (const TCase& c :
         {TCase{0, "miRazem", rrMalzonkowRazem}, TCase{1, "miRazem", rrMalzonkowRazem},
          TCase{2, "miRazem", rrMalzonkowRazem}, TCase{1, "miSamotnie", rrOsobySamotnieWychowujacejDziecko},
          TCase{0, "miOsobno", rrMalzonkowOsobno}, TCase{1, "miOsobno", rrMalzonkowOsobno}}) {
        SCOPED_TRACE(std::string(c.Kind) + " after swaps: " + std::to_string(c.Swaps));
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
        ASSERT_SOON_LONG(Shown() && !w->GetLockInterface());
        TFormulControl* box = Control(QStringLiteral("128"));
        ASSERT_NO_FATAL_FAILURE(TypeInto(box, QStringLiteral("abc")));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D")));
        for (int i = 0; i < c.Swaps; ++i) {
            const QString from = i % 2 ? QStringLiteral("PIT-36") : QStringLiteral("PIT-37");
            ASSERT_NO_FATAL_FAILURE(SwapByRow(from));
            ExpectFresh("swapped");
        }
        // The box the PIT/D took over holds the letters until the kind changes.
        ASSERT_EQ(Refused().size(), 1) << Refused().join(u'\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(MenuThenFresh(c.Kind, c.Kind));
        ASSERT_EQ(r()->RodzajRozliczenia(), c.To);
        EXPECT_EQ(Refused().join(u'\n').toStdString(), "");
        ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_typed_wrong_through_kind
