#pragma once
// Small enumerations shared by the nodes and boxes of the form model.

#include <cstdint>

// The absolute person a node belongs to.
enum TKogoDane : uint8_t { kdUndef, kdPod, kdMal };

// Who last set a box: nobody (or an initial value), the user/import/load, a calculation.
enum TEnumLastUpdateBy : uint8_t { lubUndefined, lubExternal, lubCalculations };
