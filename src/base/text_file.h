#pragma once
// Text files, plain or in the compressed form: the marker "ziP" 0x01 followed by a zlib stream
// (files of an older layout carry a 32-bit little-endian length between the two).

#include "base/exception.h"
#include "base/zlib_stream.h"

#include <QByteArray>
#include <QString>

// Writes the UTF-8 bytes of `Text` (no byte-order mark) atomically: a failed write leaves the old
// file whole. Throws ERycoError with a Polish message when the file cannot be written.
bool SaveTextFile(const QString& Text, const QString& FileName, bool Compress);
// Same for bytes that are already encoded.
bool SaveTextFileBytes(const QByteArray& Bytes, const QString& FileName, bool Compress);
// The file's bytes, expanded when compressed; empty when the file is missing. Throws ERycoError on a
// file that cannot be opened, a damaged compressed stream, or content (plain or expanded) over Limit bytes,
// found before more than that is read or expanded.
void LoadTextFile(const QString& FileName, QByteArray& Data, qint64 Limit = ZlibDefaultLimit);
// What LoadTextFile throws for a compressed file whose stream is damaged or cut short: a reader of a known
// format may say so in its own words.
class ETextFileDamaged : public ERycoError {
public:
    using ERycoError::ERycoError;
};
// The refusal of such a file that names it, the reader's own text after it.
QString DamagedPackedFileText(const QString& FileName, const QString& Cause);
