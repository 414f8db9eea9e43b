// A PIT/B moved to the spouse's return, with the PIT/BR that goes along, takes the spouse as its person:
// the spouse keeps her number, names and birth date. The steps are the walk's own.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_moved_annex_person {

struct MovedAnnexPerson : TWalkFixture {};

TEST_F(MovedAnnexPerson, TheSpouseKeepsHerDataWhenHisPITBAndPITBRMoveToHerReturn) {
    // Seed 91593 from spouses filing jointly: a PIT/BR added to his PIT/B; a sending refused and the two
    // numbers and his birth date typed in; the kind changed to separate returns; the PIT/B moved to hers.
    WalkCases({{"his PIT/B moved to her PIT-36",
                int(91593 % 97),
                {{cDelete, 1015784945u},
                 {cDelete, 3893748999u},
                 {cAdd, 189893738u},
                 {cSend, 473485862u},
                 {cKind, 205825531u},
                 {cMove, 2672344374u}},
                "move PIT/B to PIT-36"}});
}

} // namespace test_fresh_moved_annex_person
