/*
 * Registers Ex2022::UPITCFC::TPITCFC with the form registry under the class name "TPITCFC".
 */
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitcfc.h"

#include "calc/framework/form_registry.h"

void RejestrujKlasyPITCFC() {
    RegisterFormClass<Ex2022::UPITCFC::TPITCFC>(QStringLiteral("TPITCFC"));
}
