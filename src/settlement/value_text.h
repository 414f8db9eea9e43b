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
