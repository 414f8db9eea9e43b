#pragma once
// Box values as texts and back, in the form view's number and date format: decimal comma, thousands
// space, dates "dd-MM-yyyy", yes/no as -1 and 0. Used by the field controls and the settlement file. The
// reading of the typed texts themselves is the framework's (text_values.h).

#include "calc/framework/text_values.h"

#include <QDate>
#include <QString>

class IDataTransferItem;

// The plain text for editing and storing.
QString GetItemValueText(IDataTransferItem* Item);
// The display text: the box's output format, thousands grouped for amounts.
QString GetItemFormattedText(IDataTransferItem* Item);
// A text that does not convert for the item's type is handed to the item as text, never lost.
bool SetItemValueFromText(IDataTransferItem* Item, const QString& Text);
// An amount box's typed text that it refuses (kept as typed, shown as typed).
bool IsRefusedAmountText(IDataTransferItem* Item, const QString& Text);
// The input value a box keeps of what a person typed (Typed, the box's text): an amount read as the box reads
// it, one it refuses as typed, a whole number so too once the value is written (Written). It tells the value
// is the person's, a tick cleared over a computed one too.
QString TypedInputValue(IDataTransferItem* Item, const QString& Typed, bool Written = false);
// What a person typed written as the box takes it: the input value, then the stored text (the box's text
// formatted for storing), and the input value again where the value state holds it apart from the value.
bool SetItemTypedText(IDataTransferItem* Item, const QString& Typed, const QString& Stored);
