// The request's sending through the e-form library, its status and its receipt.
#include "wizard-opwz/wz_form.h"

namespace uWZ_Form {

void TWZ_Form::bSendClick() {}
void TWZ_Form::bGetStatusClick() {}
void TWZ_Form::bPrintUPOClick() {}
QString TWZ_Form::EFilingText() { return QString(); }
void TWZ_Form::SaveEFormResult(const QString&, const QString& Result) { FUPO = Result; }

int TWZ_Form::QueryInterface(const QUuid&, void** Obj) {
    if (!Obj) return int(0x80004003u);
    *Obj = static_cast<IEFormZubLibOnSaveData*>(this);
    return 0;
}

void TWZ_Form::SaveFormData(const QString& ID, const QString& Unused) { SaveEFormResult(ID, Unused); }

} // namespace uWZ_Form
