#pragma once
// Fixed names of the statutory limits and tax-scale constants, mapped to the kinds of the limit table.

#include <QString>

// Kind number (1-72) of a limit name compared without regard to case; 0 for an unknown name.
int LimitPodatkowyKind(const QString& Name);
