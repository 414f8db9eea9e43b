// A value typed over a computed one and taken back by the calculation keeps nothing of what was typed: the
// window holds the box as the file opened anew does. The steps are the walk's own.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_typed_taken_back {

struct TypedTakenBack : TWalkFixture {};

TEST_F(TypedTakenBack, AnAmountTakenBackAfterTheFilingDataAreRemovedKeepsNoTypedText) {
    // Seed 100504 from spouses filing separately: made joint on the summary and sent; made separate again;
    // an amount typed into poz. 130, answered "Edytować kopię" and then "Edytować istniejące" with the data
    // removed.
    WalkCases({{"poz. 130 of a joint PIT-37 made separate",
                int(100504 % 97),
                {{cSummaryKind, 708546806u},
                 {cSend, 2022901041u},
                 {cDelete, 1027277101u},
                 {cAdd, 1055143274u},
                 {cDelete, 267997659u},
                 {cAdd, 2180991365u},
                 {cSend, 1878068384u},
                 {cSummaryKind, 380390917u},
                 {cType, 3003301494u}},
                "type \"3000\" into poz. 130"}},
              true);
}

TEST_F(TypedTakenBack, ABoxNeverTypedKeepsItsTextThroughTheCalculation) {
    // Seed 102061: only a box the person typed gives up its text; a tick the program set up (a spouse's
    // "skreśl" box of a PIT/D) keeps what it holds, in the window as in the file opened anew.
    WalkCases({{"a PIT/D's spouse ticks after an undo",
                int(102061 % 97),
                {{cSummaryKind, 997821631u},
                 {cSend, 2324029874u},
                 {cDelete, 2547974010u},
                 {cReopen, 4260638137u},
                 {cSplitJoin, 3179773324u},
                 {cSummaryKind, 2999442462u},
                 {cAdd, 4019354691u},
                 {cType, 757434724u},
                 {cKind, 3436955596u},
                 {cType, 4251613576u},
                 {cUndo, 4026385321u}},
                "undo"}});
}

} // namespace test_fresh_typed_taken_back
