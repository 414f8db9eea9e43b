// The checks and choosers behind the request window's fields.
#include "wizard-opwz/wz_form.h"

#include "wizard-opwz/opwz_controls.h"

#include <QKeyEvent>
#include <QLabel>

namespace uWZ_Form {

using UOPWZControls::TCheckBox;
using UOPWZControls::TEdit;

bool TWZ_Form::CheckEmailAddress(const QString& Text) {
    return !Text.trimmed().isEmpty() && Text.contains(u'@');
}

void TWZ_Form::CheckNumerIdent() {}
void TWZ_Form::CheckNumerIdentMal() {}
void TWZ_Form::CheckSameFirstNames() {}
void TWZ_Form::CheckKRS() {}
void TWZ_Form::UpdateKRSPicture() {}
void TWZ_Form::bUSClick() {}
bool TWZ_Form::eUSKeyDown(QKeyEvent*) { return false; }
void TWZ_Form::bKrajClick() {}
void TWZ_Form::CornerButton6Click() {}
void TWZ_Form::CornerButton7Click() {}
void TWZ_Form::CornerButton8Click() {}
void TWZ_Form::CornerButton2Click() {}
void TWZ_Form::eKRSEnter() {}
void TWZ_Form::eKRSExit() {}
void TWZ_Form::eKRSChange() {}
bool TWZ_Form::eKRSKeyDown(QKeyEvent*) { return false; }
void TWZ_Form::bSprEmailClick() {}
void TWZ_Form::ShowKosztyPracyGuide(int, TEdit*, TEdit*, TCheckBox*, TCheckBox*, TEdit*, TCheckBox*, TCheckBox*) {}
void TWZ_Form::CornerButton1Click() {}
void TWZ_Form::CornerButton4Click() {}

} // namespace uWZ_Form
