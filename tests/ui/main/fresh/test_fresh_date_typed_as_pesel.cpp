// The PESEL's own date typed into a form's box after a wrong one is the PESEL's date on every form: another
// PESEL typed later gives each form its date, in the window as in the settlement opened anew. The steps are
// the walk's own.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_date_typed_as_pesel {

struct DateTypedAsPESEL : TWalkFixture {};

TEST_F(DateTypedAsPESEL, ThePESELsDateTypedOnAPIT28BAfterAWrongOneThenAnotherPESEL) {
    // Seed 2201310 from the PIT-28: a sending refused and the number and the PESEL's date typed in; a ZAP-3
    // added; a wrong date and then the PESEL's typed into the PIT-28/B; the PIT/D deleted, a PIT/O and a
    // DSF-1 added, a tick undone; another PESEL typed into the PIT-28.
    WalkCases({{"the PESEL's date on the PIT-28/B, then another PESEL",
                int(2201310 % 97),
                {{cDelete, 276763434u},
                 {cSend, 3899607903u},
                 {cAdd, 4193705666u},
                 {cType, 3313961772u},
                 {cDelete, 1893479441u},
                 {cAdd, 663711769u},
                 {cAdd, 3054657064u},
                 {cType, 2956945565u},
                 {cUndo, 2261734109u},
                 {cType, 4245943888u}},
                "type \"02070803628\" into poz. 1"}});
}

} // namespace test_fresh_date_typed_as_pesel
