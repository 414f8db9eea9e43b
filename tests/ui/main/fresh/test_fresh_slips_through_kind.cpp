// Payment slips through an undo and a change of the settlement's kind: which slip a slip is (the first or
// the second kind) belongs to its place in the settlement, not to its data, so an undo keeps it, the new
// settlement of the other kind holds the slip, and a slip added after it is calculated as a new one.
#include "fresh_check.h"

#include "transfer/year/year_wrappers.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_slips_through_kind {

struct SlipsThroughAKind : FreshConverterTest {
    const QString TwoPart = QStringLiteral("Przelew podatkowy (1x2 odc.)");
    const QString OnePart = QStringLiteral("Przelew podatkowy (1 odc.)");
    // A value typed into a box of a form and undone: the undo empties the settlement and reads its state
    // back.
    void TypeAndUndo(const char* Form, const char* Box, const char* Text) {
        ASSERT_NO_FATAL_FAILURE(ShowRow(QLatin1String(Form), kogo_podatnika));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(Box)), QLatin1String(Text)));
        ExpectFresh("typed");
        ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
    }
    void Kind(const char* Item) {
        ASSERT_NO_FATAL_FAILURE(Menu(Item));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ExpectFresh(Item);
    }
    // Whether a form of the caption may take another annex of the symbol, as its add menu offers it.
    bool Offered(const char* Form, const char* Annex) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QLatin1String(Form) && f->HasFormulCollections())
                if (TFormulCollection* c = f->FormulCollections().GetCollectionBySymbol(QLatin1String(Annex)))
                    return c->GetCanAdd(f->Kogo());
        return false;
    }
    // The kinds of the settlement's slips, in its order: 1 the first, 2 the second, 0 none.
    std::string SlipKinds() const {
        std::string out;
        for (TPITFormul* f : r()->AllPITFormulList())
            if (auto slip = Supports<IDataTransferUSPW>(f->DataTransferForm()))
                out += char('0' + int(slip->GetCzyJestem()));
        return out;
    }
};

// A slip of each kind added, a value typed elsewhere and undone, and the settlement made one of a single
// parent: the slip is still there, of its kind, and so is it when the settlement goes back.
TEST_F(SlipsThroughAKind, AnUndoneValueKeepsTheSlipsKindThroughAChangeOfKind) {
    struct TCase {
        const char* Owner;
        bool TwoParts;
    };
    for (const TCase& c : {TCase{"PIT-CFC", true}, TCase{"DSF-1", false}}) {
        SCOPED_TRACE(c.Owner);
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QLatin1String(c.Owner), c.TwoParts ? TwoPart : OnePart));
        const std::string kind = c.TwoParts ? "2" : "1";
        ASSERT_EQ(SlipKinds(), kind);
        ASSERT_NO_FATAL_FAILURE(TypeAndUndo("PIT-CFC", "28", "00-001"));
        EXPECT_EQ(SlipKinds(), kind) << "undone";
        ASSERT_NO_FATAL_FAILURE(Kind("miSamotnie"));
        EXPECT_EQ(SlipKinds(), kind) << "single parent";
        ASSERT_NO_FATAL_FAILURE(Kind("miIndywidualne"));
        EXPECT_EQ(SlipKinds(), kind) << "back";
        FreeWindows();
        TCore::Finalize();
    }
}

// The walk's sequence: the slip lost to the change of kind stayed in the calculation, and the slip added next
// took it up with its boxes as the undo of the DSF-1's slip had left them, uncalculated, where a fresh
// calculation makes the empty account number the calculation's.
TEST_F(SlipsThroughAKind, AChangeOfKindAfterAnUndoLeavesNoSlipBehindForTheNextToTakeUp) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-CFC"), TwoPart));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(TypeAndUndo("PIT-CFC", "28", "00-001"));
    ASSERT_NO_FATAL_FAILURE(Kind("miSamotnie"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("DSF-1"), OnePart));
    ExpectFresh("added to the DSF-1");
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
    // The PIT-CFC keeps its slip, and its menu offers no other.
    EXPECT_EQ(SlipKinds(), "2");
    const bool offered = Offered("PIT-CFC", "USPM2_1");
    EXPECT_FALSE(offered);
    // Offered, it is added as the walk adds it, and the settlement is still the one its file gives.
    if (offered) {
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-CFC"), TwoPart));
        ExpectFresh("added again");
    }
}

} // namespace test_fresh_slips_through_kind
