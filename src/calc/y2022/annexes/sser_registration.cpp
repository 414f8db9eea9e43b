/*
 * Ties three annex classes to their class names as text, so that the form registry knows them by
 * string.
 */
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/ssea.h"
#include "calc/y2022/annexes/sser.h"

void RejestrujKlasySSER() {
    RegisterFormClass<TSSER>(QStringLiteral("TSSER"));
    RegisterFormClass<TSSEA>(QStringLiteral("TSSEA"));
    RegisterFormClass<TSSERA>(QStringLiteral("TSSERA"));
}
