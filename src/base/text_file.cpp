/*
 * Writes content as bare bytes or as the marker followed by a zlib stream, and on reading tells
 * the two apart by the marker alone. Saving counts as done only when the safe writer commits.
 * Loading empties the caller's array first and fills it only at the very end, so a load that
 * throws leaves it empty.
 */
#include "base/text_file.h"

#include "base/exception.h"
#include "base/safe_file.h"
#include "base/size_limit.h"
#include "base/zlib_stream.h"

#include <QFile>

namespace text_file {

// The length is given because the literal is bytes, not text; the offsets 4 and 8 in LoadTextFile
// count on it being four.
const QByteArray kMarker("\x7A\x69\x50\x01", 4);

} // namespace text_file

bool SaveTextFile(const QString& Text, const QString& FileName, bool Compress) {
    return SaveTextFileBytes(Text.toUtf8(), FileName, Compress);
}

bool SaveTextFileBytes(const QByteArray& Bytes, const QString& FileName, bool Compress) {
    TSafeFileWriter f(FileName);
    if (!f.Open())
        throw ERycoError(QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(FileName) + f.ReasonText());
    // The && chain stops at the first failed write, and a false result also skips Commit below.
    const bool ok = Compress ? f.Write(text_file::kMarker) && f.Write(ZlibDeflate(Bytes)) : f.Write(Bytes);
    if (!ok || !f.Commit()) throw ERycoError(f.ErrorText());
    return true;
}

QString DamagedPackedFileText(const QString& FileName, const QString& Cause) {
    return QStringLiteral(
               "Plik \"%1\" jest spakowany, a jego zawartość jest uszkodzona i nie można jej odczytać. ")
               .arg(FileName) +
           Cause;
}

void LoadTextFile(const QString& FileName, QByteArray& Data, qint64 Limit) {
    Data.clear();
    RemoveStaleTemporaryCopies(FileName);
    QFile f(FileName);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly))
        throw ERycoError(QStringLiteral("Nie można otworzyć pliku \"%1\".").arg(FileName));
    const auto tooLarge = [&] { return ERycoError(FileTooLargeText(FileName, Limit)); };
    // A packed file is never much larger than what it holds: neither is read whole when it is.
    const qint64 size = f.size();
    // This rough test allows for the marker, an old length field and the worst case of
    // compression. A plain file slightly over Limit gets past it and is refused by the exact test
    // after reading.
    if (size > text_file::kMarker.size() + 4 + ZlibDeflateBound(Limit)) throw tooLarge();
    const QByteArray all = f.readAll();
    if (!all.startsWith(text_file::kMarker)) {
        if (all.size() > Limit) throw tooLarge();
        Data = all;
        return;
    }
    QByteArray out;
    // An old file usually fails here, its length bytes being no zlib header. The failed attempt
    // leaves `out` empty for the second one.
    switch (ZlibInflate(all.constData() + 4, all.size() - 4, out, Limit)) {
    case TZlibResult::Ok:
        Data = out;
        return;
    case TZlibResult::TooLarge:
        throw tooLarge();
    case TZlibResult::Damaged:
        break;
    }
    // Older layout: marker, 32-bit little-endian length, zlib stream. The stored length only
    // checks the result; it never sizes anything.
    if (all.size() < 8) throw ETextFileDamaged(QStringLiteral("Błąd w danych: uszkodzony strumień zlib."));
    // Bytes 10 27 00 00 give 0x2710, that is 10000. Without the uchar casts a byte from 0x80 up
    // could turn negative and fill the higher bits.
    const quint32 stored = quint32(uchar(all[4])) | (quint32(uchar(all[5])) << 8) |
                           (quint32(uchar(all[6])) << 16) | (quint32(uchar(all[7])) << 24);
    switch (ZlibInflate(all.constData() + 8, all.size() - 8, out, Limit)) {
    case TZlibResult::Ok:
        break;
    case TZlibResult::TooLarge:
        throw tooLarge();
    case TZlibResult::Damaged:
        throw ETextFileDamaged(QStringLiteral("Błąd w danych: uszkodzony strumień zlib."));
    }
    if (quint64(out.size()) != stored)
        throw ETextFileDamaged(QStringLiteral("Błąd w danych: niezgodna wielkość zapamiętana z odczytaną."));
    Data = out;
}
