// Findings after a form is added or deleted: the window reports what the same settlement opened anew
// reports, whatever order the set took its forms in and whichever annex of a list went.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_findings_after_add_delete {

struct FindingsAfterAShapeChange : FreshWindowTest {};

// A second PIT-37 asked for the taxpayer turns the return into a PIT-36 that takes the first return's place
// in the set, while the saved file lists it after the spouse's return: the finding on the person's gifts
// names the person as the file opened anew does.
TEST_F(FindingsAfterAShapeChange, AReturnAddedForTheTaxpayerLeavesTheSettlementsFindingOnTheFreshName) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-separately-pit37.xml"));
    ExpectFresh("opened");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-37")));
    ASSERT_SOON_LONG(Holds("PIT-36") && !w->GetLockInterface());
    ExpectFresh("added");
}

// The first of two PIT/SE deleted: the other one's number, computed from its place in the list, is computed
// again, rather than left for the file opened anew to report as out of order.
TEST_F(FindingsAfterAShapeChange, AnEarlierPITSEDeletedLeavesTheNextOnesNumberAsAFreshCalculation) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-36"), QStringLiteral("PIT/SE kolejny"), {},
                                               QStringLiteral("PIT/SE")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT/SE")));
    TPITFormul* left = nullptr;
    for (TPITFormul* f : r()->AllPITFormulList())
        if (f->FormulName().Caption == QLatin1String("PIT/SE")) left = f;
    ASSERT_TRUE(left);
    EXPECT_EQ(Value(left, QStringLiteral("3")).toStdString(), "1") << "the annex's number";
    ExpectFresh("deleted");
}

} // namespace test_fresh_findings_after_add_delete
