#pragma once
// Small routines the classes of the form view share: analytic paths and symbols, long captions, where a
// control lies on the screen and in its page view, and the release of the shared form backgrounds.

#include <QPoint>
#include <QString>

class QWidget;
class TWidokStronFormularzy;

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

// Where a control lies in the content of the page view that holds it.
struct TPositionInPageView {
    // None when the control is in no view or more than 50 levels below it; the maxima are then 0.
    TWidokStronFormularzy* WidokStronFormularzy = nullptr;
    int HorzScrollBarMax = 0;
    int VertScrollBarMax = 0;
    float X = 0;
    float Y = 0;
};
void GetPositionInPageView(QWidget* Control, TPositionInPageView& Result);

// Frees every shared form background, last to first, whoever still holds it; run when the application
// ends.
void FreeFormularzPDFList();
