/*
 * Enters TDSF1 in the form registry under its class name as text.
 */
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/dsf1.h"

#include "calc/framework/form_registry.h"

void RejestrujKlasyDSF1() {
    RegisterFormClass<Ex2022::UDSF1::TDSF1>(QStringLiteral("TDSF1"));
}
