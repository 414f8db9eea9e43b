#pragma once
// Comma texts as the settlement files store lists: items with a comma, a blank or a double quote are
// quoted, inner quotes doubled. Reading in the loose form also splits at blanks.

#include <QStringList>

// The general form: any delimiter and quote; strict: only the delimiter separates, blanks are kept.
QStringList DelimitedTextSplit(const QString& text, QChar delimiter, QChar quote, bool strict);
QString DelimitedTextJoin(const QStringList& items, QChar delimiter, QChar quote, bool strict);

QStringList CommaTextSplit(const QString& pText, bool pStrictDelimiter);
QString CommaTextJoin(const QStringList& pItems);
