#pragma once
// Comma texts as the settlement files store lists: items with a comma, a blank or a double quote are
// quoted, inner quotes doubled. Reading in the loose form also splits at blanks.

#include <QStringList>

QStringList CommaTextSplit(const QString& pText, bool pStrictDelimiter);
QString CommaTextJoin(const QStringList& pItems);
