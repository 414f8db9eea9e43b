#pragma once
// The PIT-WZ request as the e-form library takes it: the section "Formularze" and one "Form_" section
// per form, the request "PITWZ_1A" first, then one annex "PITWZ1_1A" per four children. It is made from the
// wizard's own data text, so that what is sent is what is saved.

#include <QString>

namespace uWZ_Form {

inline const QString cPITWZSymbol = QStringLiteral("PITWZ_1A");
inline const QString cPITWZAnnexSymbol = QStringLiteral("PITWZ1_1A");

// Data: the wizard's data text, whose sections "Podatnik" and "Malzonek" may carry the persons' NIP/PESEL
// choice as "isNIP" and "isPESEL"; Year: the tax year of the calculation module.
QString PITWZEFilingText(const QString& Data, int Year);

} // namespace uWZ_Form
