#pragma once
// Exported import functions: UTF-16 texts in, texts out allocated by the library and freed with
// FreeNGText. Nothing is thrown across this border.

#include <QString>

#include <cstdint>

#define RYCO_NG_EXPORT __attribute__((visibility("default")))

extern "C" {

// Reads an F3I container of NG data (or a handed-over text named by a pseudo file name). True with an
// empty ErrText means success; XML receives the ROOT document, also when reading failed part way.
RYCO_NG_EXPORT bool ReadNGFile(const char16_t* FileName, uint8_t* RodzajRozliczenia, char16_t** XML,
                               char16_t** ErrText);
// The same for NG text as it comes from the clipboard.
RYCO_NG_EXPORT bool ReadNGBufferString(const char16_t* Buffer, uint8_t* RodzajRozliczenia, char16_t** XML,
                                       char16_t** ErrText);
// Type code 0 to 7; DataYear is written only when the data show a year.
RYCO_NG_EXPORT uint8_t RecognizeImportDataType(const char16_t* FileNameOrStartData, uint16_t* DataYear);
// Frees a text returned by the functions above; null is allowed.
RYCO_NG_EXPORT void FreeNGText(char16_t* Text);
}

namespace ng_exports {
// A copy for the caller, freed with FreeNGText; null when memory runs out.
char16_t* ToUtf16(const QString& text);
QString FromUtf16(const char16_t* text);
} // namespace ng_exports
