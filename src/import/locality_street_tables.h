#pragma once
// Locality and street table exports, with the whole-country texts built once in the background.

#include <QString>

QString TabMie(const QString& params);
QString TabUli(const QString& params);

// Start-up and shut-down of the background builds (street text first, then the locality text).
void StartTabMieUliThreads(const QString& moduleName);
void StopTabMieUliThreads();

extern "C" {
void GetTabMie(char16_t** result, const char16_t* params);
void GetTabUli(char16_t** result, const char16_t* params);
void GetTabKodMie(char16_t** result, const char16_t* params);
void GetTabKodUli(char16_t** result, const char16_t* params);
}
