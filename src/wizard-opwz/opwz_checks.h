#pragma once
// The field checks and choosers both wizard windows share: the NIP-or-PESEL check of a person's
// identifier with its radio buttons and checksum label, the organisation number with its name label, and
// the tax-office choice list with its keys. They write the fields' lasting errors and the labels; they
// never stop the user.

#include <QString>

class QKeyEvent;
class QLabel;
class QRadioButton;
class QWidget;
namespace UOPWZControls {
class TEdit;
}

namespace UOPWZChecks {

// Checks or unchecks both radio buttons of a person without running their change handling.
void SetIdentifierKind(QRadioButton* Nip, QRadioButton* Pesel, bool IsNip, bool IsPesel);

struct TIdentifierFields {
    UOPWZControls::TEdit* Ident;
    QRadioButton *Nip, *Pesel;
    QWidget* Layout;
    QLabel* Label;
    UOPWZControls::TEdit* DataUr;
};
// A valid PESEL typed since the field was entered fills the birth date; with OnlyEmptyDate only an empty one.
void CheckIdentifier(const TIdentifierFields& F, bool OnlyEmptyDate);

// The organisation number: a number changed since it was entered is padded or cut to the 10 digits of a
// listed organisation; then the name label and the field's error follow the number. Without a list of
// organisations no number is marked as unknown.
void CheckKRSField(UOPWZControls::TEdit* KRS, QLabel* NazwaOPP);
// The organisation list window; true when an organisation with a number was chosen (KRS then holds it).
bool ChooseOPP(QWidget* Owner, UOPWZControls::TEdit* KRS);

// The tax-office choice list starting at the field's text; true when an office was taken.
bool ChooseUS(QWidget* Owner, UOPWZControls::TEdit* US, QString& KodUS);
// Keys in the read-only office field: Backspace and Delete empty it, F2 opens the list, a character typed
// into the empty field opens the list starting with it. True when the key was used.
bool USKeyDown(QWidget* Owner, UOPWZControls::TEdit* US, QString& KodUS, QKeyEvent* Event);

} // namespace UOPWZChecks
