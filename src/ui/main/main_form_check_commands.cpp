// The full check of a settlement, "Sprawdź błędy", and the entries into printing and e-filing.

#include "ui/main/main_form.h"

namespace uMainForm {

void TMainForm::Drukuj() {}

void TMainForm::Wyslij() {}

void TMainForm::SprawdzBledy() {}

} // namespace uMainForm
