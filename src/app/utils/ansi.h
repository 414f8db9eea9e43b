#pragma once
// The "system ANSI" code page of the program's older texts: windows-1250.

#include <QByteArray>
#include <QString>

// Characters the code page cannot hold become "?".
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);

// Encodings of text files, with the byte-order mark rules of the program's files.
enum class TTextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// The encoding named by a byte-order mark at the start of `bytes` (bomLength gets its size);
// without a mark: `fallback` and 0.
TTextEncoding DetectTextEncoding(const QByteArray& bytes, int* bomLength, TTextEncoding fallback);
QString DecodeText(const QByteArray& bytes, TTextEncoding encoding);
QByteArray EncodeText(const QString& text, TTextEncoding encoding, bool writeBom);
