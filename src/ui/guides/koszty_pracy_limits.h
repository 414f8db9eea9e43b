#pragma once
// The statutory flat-rate costs of employment: monthly amounts and annual caps of the active module's
// tax year, and the money format of the guide.

#include "base/currency.h"
#include "base/format_settings.h"

class QObject;
class TCalcModuleNG;

// The calculation module active in the main window above a control; none outside one.
TCalcModuleNG* ActiveModuleOf(QObject* Control);
// Kind 32 with commuting, 31 without.
Currency LimitMiesieczny(TCalcModuleNG* Module, bool Dojazd);
// Kinds 8, 9, 10, 11; 0 without a module.
Currency LimitRoczny(TCalcModuleNG* Module, bool Dojazd, bool WieleEtatow);
// The default number format with "zł" and two decimals.
void FormatSettingsZl(TFormatSettings& Settings);
// Money with two decimals and "zł".
QString KwotaZl(Currency Value);
