// A birth date the person typed other than the PESEL's is the one a form added after it takes: the window
// holds it as the file opened anew does. The steps are the walk's own.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_typed_birth_date_added_annex {

struct TypedBirthDateAddedAnnex : TWalkFixture {};

TEST_F(TypedBirthDateAddedAnnex, APITOAddedAfterADateTypedOnAnORDZUTakesThatDate) {
    // Seed 111000 from the information forms: a sending refused and the number, surname and the PESEL's date
    // typed in; a PIT-36L, a payment slip and an ORD-ZU added; another date typed into the ORD-ZU; a PIT/O
    // added to the PIT-36L.
    WalkCases({{"a PIT/O of a PIT-36L after the ORD-ZU's date",
                int(111000 % 97),
                {{cSend, 376334188u},
                 {cAdd, 2261894116u},
                 {cAdd, 3190339537u},
                 {cAdd, 1363931472u},
                 {cType, 1346564309u},
                 {cAdd, 454958035u}},
                "add an annex of PIT-36L: PIT/O"}});
}

} // namespace test_fresh_typed_birth_date_added_annex
