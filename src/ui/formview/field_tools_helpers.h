#pragma once
// What the field popups share: the message-box title, the form display number format and a box's
// sumator written back.

#include "base/format_settings.h"

#include <QString>

class QObject;
class QImage;
class IDataTransferItem;

QString FieldToolsTitle();
// The form display settings of the application; the calculations' format without an application.
const TFormatSettings& FieldToolsFormatSettings();
// A message box with one button (bold and focused).
void FieldToolsMessage(QObject* Owner, const QString& Title, const QString& Text, const QImage* Image,
                       const QString& Button);
// Stores the sumator text in the box (an empty text removes its sumator); false when it does not read.
bool StoreSumatorText(IDataTransferItem* Item, const QString& Text);
