// Findings after a change of the settlement's kind, as the walk drew the steps: the window gives the findings
// its values give, as the settlement saved and opened anew does.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_spouse_data_through_kind {

struct FindingsThroughKind : TWalkFixture {};

// An amount typed into a total of the spouse's column on a return without a spouse goes into its first
// sub-box, which says it holds the spouse's data; the total computed from it is no entry of the person's,
// also in the settlement read back, whose reading leaves a short lock on every box it loaded.
TEST_F(FindingsThroughKind, ATotalComputedFromTheSpousesDataIsNoEntryOfThePersonsOnceReadBack) {
    WalkCases({
        {"a return swapped for a PIT-36",
         9,
         {{cAdd, 2083555525u}, {cType, 296861253u}},
         "type \"40000\" into poz. 162"},
        {"the spouses' returns made separate",
         81,
         {{cKind, 1140074973u}, {cType, 1707571955u}},
         "type \"0\" into poz. 161"},
    });
}

// The filed return's e-filing data removed at the question, and the change of kind then refused: the box the
// person had typed over its computed value is computed again, and says no more that it differs.
TEST_F(FindingsThroughKind, TheFilingDataRemovedAtTheQuestionLeaveTheSettlementCalculated) {
    WalkCases({
        {"a kind the settlement cannot take",
         40,
         {{cSend, 1265274994u},
          {cSend, 3569838653u},
          {cReopen, 3625320095u},
          {cUndo, 164585819u},
          {cType, 1175416625u},
          {cKind, 2946796006u}},
         "   asked about filed forms: edit the current, remove its e-filing data"},
    });
}

} // namespace test_fresh_spouse_data_through_kind
