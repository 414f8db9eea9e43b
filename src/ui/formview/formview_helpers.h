#pragma once
// Small routines the classes of the form view share: analytic paths and symbols, long captions, and
// where a control lies on the screen.

#include <QPoint>
#include <QString>

class QWidget;

// The text before its last "."; unchanged without one.
QString RemoveLastPathPart(const QString& Text);
// From the first "_" on ("P40A_21" gives "_21"); empty without "_" or when shorter than 2 characters.
QString UserSymbolSuffix(const QString& Text);
// The first Count characters and "..." when the text is longer.
QString ShortenText(const QString& Text, int Count);
// The nearest window above the control; none for none.
QWidget* ParentFormOf(QWidget* Control);
// Where a popup placed at the control goes, in screen coordinates.
QPoint ScreenPointOf(QWidget* Control);
