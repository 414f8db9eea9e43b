// Kept apart from the helpers: a folder whose suites register their own classes never links the forms.
#include "kit/calc_test_kit.h"

#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <mutex>

void RejestrujKlasyRokuDoTestow() {
    static std::once_flag once;
    std::call_once(once, [] {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPodatnikow();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyInfoPIT36L();
        RejestrujKlasyPIT28();
    });
}
