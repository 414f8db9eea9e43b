#pragma once
// The plug-in's own small window services: the busy cursor, message boxes with Polish buttons, the error
// marker of a control.

#include "Reduvizuzereri/types_and_consts.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace RycoPrep {

void BeginBusyCursor();
void EndBusyCursor();

// Ends the busy cursor when it goes out of scope, also on an exception.
class TBusyCursor {
public:
    TBusyCursor() { BeginBusyCursor(); }
    ~TBusyCursor() { EndBusyCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

enum class TBoxIcon { Information, Warning, Error, Question };

// A modal box with the buttons given (Polish texts); the index of the button pressed, -1 when closed.
int PrepMessageBox(QWidget* Owner, const QString& Caption, const QString& Text, TBoxIcon Icon,
                   const QStringList& Buttons, int DefaultButton = 0);
// An information box captioned with the application's title.
void ShowInfoMessage(const QString& Text);

// The 5 x 5 circle in the colour of the error's weight at the top right corner of the control; none for
// et_None. With TextToo, weights et_Mid and et_High also colour the control's text.
void SetErrorMark(QWidget* Control, const TErrRec& Err, bool TextToo = false);
void ClearErrorMark(QWidget* Control);
// The weight the control's marker shows (et_None without one); tests read it.
TErrorType ErrorMarkOf(const QWidget* Control);

// The application's title as the boxes show it.
QString ApplicationTitle();

} // namespace RycoPrep
