/*
 * Compares lengths first, then characters with a to z raised by 32, so "ą" and "Ą" stay different.
 */
#include "assistant/engine/country_names.h"

bool KrajeRowne(const QString& pA, const QString& pB) {
    if (pA.size() != pB.size()) return false;
    auto fold = [](QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; };
    for (qsizetype i = 0; i < pA.size(); ++i)
        if (fold(pA[i]) != fold(pB[i])) return false;
    return true;
}
