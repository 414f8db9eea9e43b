// A return added beside a filed statement and carried to a copy at the question leaves the filed statement in
// its window as it was filed. The steps are the walk's own, as it drew them.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_added_beside_filed {

struct AddedBesideFiled : TWalkFixture {};

TEST_F(AddedBesideFiled, TheCopyAnswerLeavesTheFiledStatementAsItWasFiled) {
    // Seed 94126: a PIT-38 refused and filled in, the summary's kind joint, the DSF-1 sent, then a PIT-36
    // added for the taxpayer and answered "Edytować kopię" with the e-filing data removed.
    WalkCases({{"a PIT-36 added",
                int(94126 % 97),
                {{cSend, 3688017187u},
                 {cSummaryKind, 4225571422u},
                 {cSend, 838513678u},
                 {cUndo, 1296283665u},
                 {cAdd, 3909430214u}},
                "add for the taxpayer: PIT-36"}},
              true);
}

} // namespace test_fresh_added_beside_filed
