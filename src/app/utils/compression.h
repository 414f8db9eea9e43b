#pragma once
// Compressed files and packed texts: zlib streams, optionally behind the file marker "ziP\x01",
// carried as one line of Base64 or hexadecimal.

#include "base/text_file.h"

#include <QByteArray>
#include <QString>

// Upper bound of what inflating outside data may produce.
constexpr qint64 kMaxInflatedSize = qint64(256) * 1024 * 1024;

// zlib stream (RFC 1950) at the default level.
QByteArray ZCompressBytes(const QByteArray& data);
// Inflates one zlib stream; throws ERycoError on damaged data or when the output passes the limit.
QByteArray ZDecompressBytes(const QByteArray& data, qint64 limit = kMaxInflatedSize);

// `Text` is a byte string of the system ANSI code page.
bool SaveTextFile(const QByteArray& Text, const QString& FileName, bool Compress);
// The overload for a text (its UTF-8 bytes written) comes with the framework's text files.

QByteArray PackBase64String(const QString& Text);
QString UnpackBase64String(const QByteArray& Data);
QByteArray PackStringToHexOrBase64(const QString& Text, bool Hex);
QString UnpackStringFromHexOrBase64(const QByteArray& Data, bool Hex);
QString ZDecompressString(const QString& Text);
QString EncodeBase64Text(const QString& Text);
QString DecodeBase64Text(const QString& Text);
// Base64 of the ANSI text when code page 1250 holds every character, else of the UTF-8 text behind a byte
// order mark, so nothing is lost; the reader takes both (stored values of older versions are ANSI).
QString EncodeBase64TextKeepingCharacters(const QString& Text);
QString DecodeBase64TextOfEitherCode(const QString& Text);

// Strict Base64 decoding that skips line breaks and blanks; throws ERycoError on other characters.
QByteArray DecodeBase64Strict(const QByteArray& Data);
