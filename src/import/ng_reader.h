#pragma once
// Reader of NG data (earlier program generations' settlements): INI-like blocks, one per form, from an
// F3I container or from a clipboard text, turned into an intermediate ROOT document.

#include "base/size_limit.h"

#include <QString>

class TF3IFile;

namespace uRycoNGReader {

// The container's errors are thrown (EF3IError) after xml has received the document built so far. Data
// over `limit` bytes (a file of more than twice that, or blocks that deliver more in one pass) are refused as
// too large before they are read or unpacked past it; a text over `limit` characters is refused in errText.
bool ReadNGFile(const QString& fileName, quint8& rodzajRozliczenia, QString& xml, QString& errText,
                qint64 limit = RozliczenieSizeLimit);
bool ReadNGBufferString(const QString& buffer, quint8& rodzajRozliczenia, QString& xml, QString& errText,
                        qint64 limit = RozliczenieSizeLimit);
// Both passes over an open container; name is used in messages.
bool ReadNGContainer(TF3IFile& file, const QString& name, quint8& rodzajRozliczenia, QString& xml,
                     QString& errText, qint64 limit = RozliczenieSizeLimit);

} // namespace uRycoNGReader

// Texts handed over by the import window for the pseudo file names "RycoNGBufferStringPtr_<n>...".
namespace NGBufferStrings {

extern const QString PseudoNamePrefix; // "RycoNGBufferStringPtr_"

// Hands a text over; the number (never 0) names it until Remove.
quint64 Add(const QString& text);
void Remove(quint64 number);
bool Find(quint64 number, QString& text);
// "RycoNGBufferStringPtr_" + number + ".RYCO" + year + "NG"
QString PseudoFileName(quint64 number, int year);

} // namespace NGBufferStrings
