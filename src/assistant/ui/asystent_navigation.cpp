#include "assistant/ui/asystent.h"

// The navigation of the controller: leaving a topic, the keyboard focus, opening by identifier, the
// modal topics, the persons' names and the deletion of the spouse's data.

namespace uAsystent {

bool TAsystent::CheckDialog() {
    return true;
}

void TAsystent::FocusNextControl(int) {}

void TAsystent::FocusPrevControl() {}

void TAsystent::KillFocusControl() {}

void TAsystent::OpenNoteOnFocusedControl() {}

void TAsystent::OpenSumatorOnFocusedControl() {}

bool TAsystent::IsControlEnabled(QWidget*) {
    return false;
}

bool TAsystent::IsControlVisible(QWidget*) {
    return false;
}

bool TAsystent::IsResultFieldOrReadOnly(QWidget*) {
    return false;
}

bool TAsystent::CreateFrameByGUID(const QString&) {
    return false;
}

bool TAsystent::CreateFormulByGUID(TMainFormBase*, const QString&) {
    return false;
}

bool TAsystent::AddFormularzWejsciowy(TMenuID, TKogoDanePIT, bool) {
    return false;
}

void TAsystent::ShowSubTree(TAsystentBaseClass*) {}

void TAsystent::ShowPodatekZaplaconyZagranica(TAsystentItem*, const QString&, bool) {}

void TAsystent::ShowPrzychodZwolnionyOdPodatku(TAsystentItem*, TKogoDane) {}

void TAsystent::ShowSkladkiZUS(TAsystentItem*, TSkladkiZUSFocusType) {}

TImieNazwiskoRecord TAsystent::ImieNazwisko(TKogoDane) {
    return {};
}

QString TAsystent::ImieNazwisko0005710(TKogoDane, int) {
    return {};
}

TDeleteMalzonekDataType TAsystent::DeleteMalzonekData() {
    return dmdNoData;
}

} // namespace uAsystent
