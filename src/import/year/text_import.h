#pragma once
// Text import: an INI-like text of settlement settings and form sections turned into a settlement XML
// of the current year, with its name, its kind and the messages that keep it from being accepted.

#include "import/ng_exports.h"

#include <QString>

namespace uRycoNGReader {

// True exactly when ErrText, trimmed, is empty. A value that cannot be converted raises ERycoError. A text
// over the settlement's size limit is refused before it is looked at.
bool ReadTextData(const QString& TextData, QString& Name, QString& XML, quint8& RodzajRozliczenia,
                  QString& ErrText);

} // namespace uRycoNGReader

extern "C" {
// Texts out are allocated for the caller (FreeNGText); errors come back as ErrText, never thrown.
RYCO_NG_EXPORT bool ReadTextData(const char16_t* TextData, char16_t** Name, char16_t** XML,
                                 uint8_t* RodzajRozliczenia, char16_t** ErrText);
}
