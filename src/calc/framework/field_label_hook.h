#pragma once
// The printed label of a box by its analytic, for the models' messages. The registry that knows the labels
// lives above the models (in the data-transfer facade), so the facade installs its lookup here at start-up;
// until then, and for an unknown analytic, the answer is empty.

#include <QString>

using TAnalyticToFieldNumberFunc = QString (*)(const QString& pAnalytic);

// Installs the lookup (start-up configuration; nullptr removes it).
void SetAnalyticToFieldNumberHook(TAnalyticToFieldNumberFunc pFunc);
QString ConvertAnalyticToFieldNumber(const QString& pAnalytic);
