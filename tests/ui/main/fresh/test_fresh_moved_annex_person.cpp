// An annex moved to the other person's return, or between her own return and the joint one, leaves each
// person's number, names and birth date where they were. The steps are the walk's own.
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

TEST_F(MovedAnnexPerson, HerPITDMovedToTheJointReturnKeepsEachPersonsData) {
    // Seed 109239 from a new settlement of spouses filing separately: his data typed in and his PIT-37
    // deleted; made joint; a PIT-28 added for her with a PIT/D, her number typed into it; the PIT/D moved to
    // the joint PIT-37.
    WalkCases({{"her PIT/D moved to the joint PIT-37",
                int(109239 % 97),
                {{cSend, 2611673142u},
                 {cDelete, 1745574597u},
                 {cKind, 1806220641u},
                 {cAdd, 1055872382u},
                 {cAdd, 2233290280u},
                 {cType, 785128078u},
                 {cMove, 3265052841u}},
                "move PIT/D to PIT-37"}});
}

} // namespace test_fresh_moved_annex_person
