#pragma once
// Steps the working-costs guide a frame shows modally, as a person does. Kept apart from the engine's
// headers: the guide's month type and the engine's share a name.

#include <QString>

namespace koszty_pracy_guide_driver {

// Once the guide is up: the season tickets typed (none when empty), one employment worked all year
// (commuting every month when Dojazd), then on to the summary and its "Zastosuj". Shown tells whether the
// guide came up; Def receives the ticket amount the guide was given, in its edit's text.
void FinishGuideWhenShown(const QString& Bilety, bool Dojazd, bool* Shown = nullptr, QString* Def = nullptr);
// Once the guide is up: closes it without a result.
void CancelGuideWhenShown(bool* Shown = nullptr);

} // namespace koszty_pracy_guide_driver
