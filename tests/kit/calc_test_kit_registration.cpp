// Kept apart from the helpers: a folder whose suites register their own classes never links the forms.
#include "kit/calc_test_kit.h"

#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include "calc/framework/form_registry.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_registration.h"

#include <vector>

// Registering twice replaces each factory by the same one, so every suite can register after a scope gave
// the registries back.
void RejestrujKlasyRokuDoTestow() {
    RejestrujKlasyPIT36PIT37();
    RejestrujKlasyPodatnikow();
    RejestrujKlasyPITOZalacznika();
    RejestrujKlasyZalacznikow();
    RejestrujKlasyKapitalZagr();
    RejestrujKlasyInfoPIT36L();
    RejestrujKlasyPIT28();
}

struct TRejestrSuity::TStan {
    QHash<QString, TFormClassFactory> Formularze;
    QHash<QString, TFabrykaWezla> Wezly;
};

TRejestrSuity::TRejestrSuity() : FStan(std::make_unique<TStan>()) {
    // The set registers its own nodes once per process, on the first set made: kept here before that,
    // they would be taken away again at the end of the scope and never come back.
    if (!ZarejestrowaneWezlyZestawu().contains(QStringLiteral("TKrajSynchro")))
        Ex2022::UPITClasses::RejestrujWezlyIdentyfikacji();
    FStan->Formularze = TFormRegistry::Snapshot();
    FStan->Wezly = ZarejestrowaneWezlyZestawu();
}

TRejestrSuity::~TRejestrSuity() {
    TFormRegistry::Restore(std::move(FStan->Formularze));
    PrzywrocWezlyZestawu(std::move(FStan->Wezly));
}

namespace calc_test_kit_registration_cpp {
// Suites do not nest in one process, but a stack costs nothing and keeps an unpaired call harmless.
std::vector<std::unique_ptr<TRejestrSuity>>& Zachowane() {
    static std::vector<std::unique_ptr<TRejestrSuity>> zachowane;
    return zachowane;
}
} // namespace calc_test_kit_registration_cpp

void ZachowajRejestrSuity() {
    calc_test_kit_registration_cpp::Zachowane().push_back(std::make_unique<TRejestrSuity>());
}

void RejestrujRokDlaSuity() {
    ZachowajRejestrSuity();
    RejestrujKlasyRokuDoTestow();
}

void OddajRejestrSuity() {
    auto& zachowane = calc_test_kit_registration_cpp::Zachowane();
    if (!zachowane.empty()) zachowane.pop_back();
}
