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

class QObject;
class QPainter;
namespace uiplatform {
class TText;
}
class QTextLayout;
class QWidget;
class QKeySequence;

// The window that holds the object (the object itself when it is one); none outside any.
QWidget* FindParentCommonForm(QObject* Object);
// False without a window; else whether the mouse pointer lies over the control.
bool IsMouseOverControl(QWidget* Control);
// Hidden, or a hidden parent below the window: false.
bool IsControlShown(QWidget* Control);
// Removes every format of the layout; Index >= 0 underlines that one character in the layout's font.
void SetUnderlinedChar(QTextLayout& Layout, int Index);
// The text in the rectangle with the painter's pen and font; for an Alt shortcut its letter is underlined
// at its first place in the text (any case).
void DrawTextWithShortcut(QPainter& Canvas, const QRectF& Rect, const QKeySequence& Shortcut,
                          Qt::Alignment HorzAlign, Qt::Alignment VertAlign, bool WordWrap,
                          const QString& Text);
// The control itself when it is a text shape, else the first text shape among its children, depth first.
uiplatform::TText* FindTextObject(QObject* Control);
// Underlines the character at Index of the control's text shape (-1: none) and asks for a repaint.
void UnderlineTextChar(QObject* Control, int Index);
// The character DrawTextWithShortcut underlines: -1 when none.
int ShortcutCharIndex(const QKeySequence& Shortcut, const QString& Text);
