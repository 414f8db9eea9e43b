// An undo back to the sending takes away the receipt an annex kept when the filing data were removed: the
// annex shows the filing's receipt again, and the next removal keeps it once. The steps are the walk's own.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_receipt_through_undo {

struct ReceiptThroughUndo : TWalkFixture {};

TEST_F(ReceiptThroughUndo, AnUndoToTheSendingLeavesOneAnnexPerFiling) {
    // Seed 86351 from a PIT-36L: sent; a box typed, answered "Edytować istniejące" with the data removed;
    // undone; an annex added, answered the same; sent again.
    WalkCases({{"a PIT-36L sent twice",
                int(86351 % 97),
                {{cSend, 2389143701u},
                 {cSend, 3705427191u},
                 {cSend, 1059739371u},
                 {cType, 4289329871u},
                 {cUndo, 1979844608u},
                 {cAdd, 280334516u},
                 {cSend, 279308088u}},
                "add an annex of PIT-36L: PIT/SE"}},
              true);
}

} // namespace test_fresh_receipt_through_undo
