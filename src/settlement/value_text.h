#pragma once
// Value texts of boxes in stored settlements: decimal comma, no thousands separator, dates
// "dd-MM-yyyy", yes/no as -1 and 0.

#include <QString>

class IDataTransferItem;

QString GetItemValueText(IDataTransferItem* Item);
// A text that does not parse for the item's type is handed to the item as text.
void SetItemValueFromText(IDataTransferItem* Item, const QString& Text);
