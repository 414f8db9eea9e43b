/*
 * Builds the two options of the yes/no box and reports an addressed-office box left empty.
 */
#include "calc/y2022/formset/yes_no_boxes.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"

namespace Ex2022::UPITClasses {

void TPoleLogiczneTakNie::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // Added before Nie, in the order of the values 0 and 1 that the class states.
    Tak = AddEnum<TItemTak>();
    Tak->SetCaption(QStringLiteral("Tak"));
    Nie = AddEnum<TItemNie>();
    Nie->SetCaption(QStringLiteral("Nie"));
}

void TNaczelnikAdresowaniaZgloszenia::DoCheckErrors() {
    TPFTekst3500::DoCheckErrors();
    // Reported only in check-all mode, so a form still being filled in stays quiet.
    if (GlobalSettings()->CheckAllErrors() && GetEmpty())
        AddErr(errLow,
               Komunikat(QStringLiteral(
                   "Nie podano naczelnika urzędu skarbowego, do którego jest adresowane zgłoszenie.")));
}

} // namespace Ex2022::UPITClasses
