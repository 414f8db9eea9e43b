#pragma once
// Box values as texts and back, in the form view's number and date format: decimal comma, thousands
// space, dates "dd-MM-yyyy", yes/no as -1 and 0. Used by the field controls and the settlement file.

#include <QDate>
#include <QString>

class IDataTransferItem;

// "." and "," become the decimal separator; spaces and no-break spaces go.
QString NormalizeNumberText(const QString& Text);
// Without spaces, and evaluated when it is an arithmetic expression; otherwise unchanged.
QString EvaluateNumberExpression(const QString& Text);
QString DecimalSeparatorToComma(const QString& Text);

// The plain text for editing and storing.
QString GetItemValueText(IDataTransferItem* Item);
// The display text: the box's output format, thousands grouped for amounts.
QString GetItemFormattedText(IDataTransferItem* Item);
// A text that does not convert for the item's type is handed to the item as text, never lost.
bool SetItemValueFromText(IDataTransferItem* Item, const QString& Text);

bool TryTextToDate(const QString& Text, QDate& Date);
QString DateToText(const QDate& Date);
