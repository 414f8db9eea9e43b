#pragma once
// Small routines shared by the controls: string arrays, numbers with a comma or a point, SVG transforms.

#include <QString>
#include <QStringList>
#include <QTransform>

void StringArrayAdd(QStringList& Items, const QString& Text);
void StringArrayAddUnique(QStringList& Items, const QString& Text);
bool StringArrayContainsText(const QStringList& Items, const QString& Text);

// Raises ERycoError when neither a decimal comma nor a decimal point reads the text.
double StrToFloatCommaOrPoint(const QString& Text);

// matrix(...), translate(...) or scale(...) into Matrix (row vectors: p * Matrix); any other name leaves it.
void ParseSVGTransform(const QString& Text, QTransform& Matrix);
