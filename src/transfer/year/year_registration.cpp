#include "transfer/year/year_registration.h"

#include "calc/framework/field_label_hook.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "transfer/year/symbol_registry.h"

#include <mutex>

void RejestrujKlasyRoku2022() {
    static std::once_flag once;
    std::call_once(once, [] {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPodatnikow();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyInfoPIT36L();
        RejestrujKlasyPIT28();
        SetAnalyticToFieldNumberHook(&RegistryAnalyticToLabel);
    });
}
