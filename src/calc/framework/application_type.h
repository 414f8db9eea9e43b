#pragma once
// Program-wide switches of the calculation module, set once by the application core through the exports.

#include <cstdint>

enum TApplicationType : uint8_t { atPIT, atAsystent };
enum TApplicationTestMode : uint8_t { atmDebug, atmRelease };

TApplicationType GetApplicationType();
void SetApplicationTypeValue(TApplicationType pType);
TApplicationTestMode GetApplicationTestMode();
void SetApplicationTestModeValue(TApplicationTestMode pMode);
