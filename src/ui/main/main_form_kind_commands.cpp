// New settlements of a kind, the kind of the open one, and the commands that swap, join and split persons.

#include "ui/main/main_form.h"

namespace uMainForm {

void TMainForm::NoweRozliczeniePodatnika() {}

void TMainForm::NoweRozliczenie() {}

void TMainForm::NoweRozliczenieSamotnie() {}

void TMainForm::NoweRozliczenieRazem() {}

void TMainForm::NoweRozliczenieOsobno() {}

void TMainForm::ModyfikujZestaw() {}

void TMainForm::ZmienRodzajRozliczenia(int) {}

void TMainForm::ZamienOsoby() {}

void TMainForm::DolaczMalzonka() {}

void TMainForm::RozlaczMalzonkow() {}

} // namespace uMainForm
