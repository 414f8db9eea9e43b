#pragma once
// The summary report of a settlement: an XML text ("RAPORT") with the balance, the amounts of every
// return and statement that carries money to pay or to refund, reminders and the OPP message. It reads
// the set it is given and keeps nothing, so reports of private copies may run on worker threads.

#include "base/format_settings.h"

#include <QString>

class IDataTransferSet;

// Format: the program's number format (decimal separator of the amounts, the OPP amount).
QString GeneratePodsumowanieRaport(IDataTransferSet* DataTransferSet,
                                   const TFormatSettings& Format = CalcFormatSettings());
