#pragma once
// The values typed into boxes in programs of earlier years, carried once into this year's field history.

struct TResourceModule;
class TFieldHistoryModule;

// The number of old box symbols values were taken from; 0 when the module ships no map, when no earlier key
// holds dictionaries or when the key was carried before.
int ImportOldSlowniki(int Year, const TResourceModule* Module, TFieldHistoryModule* History);
