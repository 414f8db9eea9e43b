// A change of the settlement's kind keeps only the annexes the new kind places under their forms: one it
// does not (a PIT-OP's UPO of a single person's settlement) goes, as the file opened anew has none.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_kind_keeps_annexes {

struct TKindChange {
    const char* File;
    const char* Menu;
    TDataTransfer_RodzajRozliczenia Kind;
};

struct AnnexesThroughAKind : FreshConverterTest, ::testing::WithParamInterface<TKindChange> {};

// A PIT-OP's UPO added, then the settlement made one of the kinds its forms allow.
TEST_P(AnnexesThroughAKind, APITOPsUPOGoesWithTheKindThatDoesNotKeepIt) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(GetParam().File));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-OP")));
    ASSERT_SOON_LONG(Holds("PIT-OP") && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-OP"), QStringLiteral("UPO")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh(GetParam().Menu, "kind changed"));
    EXPECT_EQ(r()->RodzajRozliczenia(), GetParam().Kind);
    EXPECT_FALSE(Holds("UPO"));
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
    EXPECT_TRUE(Holds("UPO")) << "the undo gives the annex back with its kind";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnnexesThroughAKind,
    ::testing::Values(TKindChange{"family-pit28.xml", "miOsobno", rrMalzonkowOsobno},
                      TKindChange{"family-pit36-business.xml", "miOsobno", rrMalzonkowOsobno},
                      TKindChange{"family-pit36-business.xml", "miRazem", rrMalzonkowRazem},
                      TKindChange{"family-pit36-business.xml", "miSamotnie",
                                  rrOsobySamotnieWychowujacejDziecko}));

} // namespace test_fresh_kind_keeps_annexes
