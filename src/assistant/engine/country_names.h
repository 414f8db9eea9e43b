#pragma once
// How the assistant compares the country texts of its topics: the engine matches a business module with
// its row of tax paid abroad by it, and the screen finds that row by the same rule.

#include <QString>

// Country texts are equal when they are equal after folding the letters A to Z (no other letter folds).
bool KrajeRowne(const QString& pA, const QString& pB);
