/*
 * Packs and unpacks text and bytes with zlib and moves them to and from files, hex and Base64.
 * Decompression runs through one loop, Inflate, which caps the output size; its final failure
 * reaches the caller as an ERycoError. Packed strings hold UTF-16 with the low byte first, while
 * files are written as UTF-8, either plain or as a marker followed by a zlib stream. LoadTextFile
 * tells plain, packed and length-prefixed packed files apart by the marker and by trial.
 */
#include "app/compression.h"

#include "app/ansi.h"
#include "calc/framework/exception.h"

#include <QFile>
#include <QSaveFile>
#include <zlib.h>

namespace compression {

const QByteArray kMarker("\x7A\x69\x50\x01", 4);
constexpr int kChunk = 32768;

// Writes the low byte first whatever the machine's own order, so packed text reads the same
// everywhere. Ł, 0x0141, becomes 41 01.
QByteArray Utf16LEBytes(const QString& text) {
    QByteArray r;
    r.resize(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        r[2 * i] = char(c & 0xFF);
        r[2 * i + 1] = char(c >> 8);
    }
    return r;
}

QString FromUtf16LEBytes(const QByteArray& b) {
    QString r;
    r.resize(b.size() / 2);
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        r[i / 2] = QChar(char16_t(uchar(b[i]) | (char16_t(uchar(b[i + 1])) << 8)));
    return r;
}

// Inflates a zlib stream; `consumedAll` tells whether the stream ended properly.
bool Inflate(const QByteArray& data, QByteArray& out, qint64 limit, QString* error) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        if (error) *error = QStringLiteral("Błąd inicjalizacji dekompresji.");
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    // Empties what an earlier attempt left behind; LoadTextFile passes the same buffer twice.
    out.clear();
    char buf[kChunk];
    int rc = Z_OK;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = kChunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const qint64 got = kChunk - zs.avail_out;
        // Checked before appending, so the output never grows past the limit. With a limit of
        // 100000, three full chunks make 98304 and a fourth would reach 131072, so it is refused;
        // reaching the limit exactly is allowed.
        if (out.size() + got > limit) {
            inflateEnd(&zs);
            if (error) *error = QStringLiteral("Błąd w danych: rozpakowane dane przekraczają dopuszczalną wielkość.");
            return false;
        }
        out.append(buf, got);
        // Input used up with room left in the chunk means that nothing more can come. If the chunk
        // is full, output may still be waiting inside zlib, so the loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR; // truncated stream
            break;
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        if (error) *error = QStringLiteral("Błąd w danych: uszkodzony strumień zlib.");
        return false;
    }
    return true;
}

QByteArray HexUpper(const QByteArray& b) { return b.toHex().toUpper(); }

} // namespace compression

using namespace compression;

QByteArray ZCompressBytes(const QByteArray& data) {
    z_stream zs{};
    deflateInit(&zs, Z_DEFAULT_COMPRESSION);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char buf[kChunk];
    int rc;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = kChunk;
        // Z_FINISH announces that all input is present; Z_OK then means that the chunk was filled
        // and more output waits, so the loop goes on until the stream ends. Empty input also
        // yields a non-empty stream.
        rc = deflate(&zs, Z_FINISH);
        out.append(buf, kChunk - zs.avail_out);
    } while (rc == Z_OK);
    deflateEnd(&zs);
    return out;
}

QByteArray ZDecompressBytes(const QByteArray& data, qint64 limit) {
    QByteArray out;
    QString err;
    if (!Inflate(data, out, limit, &err)) throw ERycoError(err);
    return out;
}

bool SaveTextFile(const QByteArray& Text, const QString& FileName, bool Compress) {
    return SaveTextFile(FromAnsi(Text), FileName, Compress);
}

bool SaveTextFile(const QString& Text, const QString& FileName, bool Compress) {
    const QByteArray utf8 = Text.toUtf8();
    // Writes to a temporary file and replaces the target in commit, so an existing file survives a
    // failure before that. Write errors are not tested one by one, as commit reports them too.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly))
        throw ERycoError(QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(FileName));
    if (Compress) {
        f.write(kMarker);
        f.write(ZCompressBytes(utf8));
    } else {
        f.write(utf8);
    }
    if (!f.commit()) throw ERycoError(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(FileName));
    return true;
}

void LoadTextFile(const QString& FileName, QByteArray& Data) {
    Data.clear();
    QFile f(FileName);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly))
        throw ERycoError(QStringLiteral("Nie można otworzyć pliku \"%1\".").arg(FileName));
    const QByteArray all = f.readAll();
    if (!all.startsWith(kMarker)) {
        Data = all;
        return;
    }
    QByteArray out;
    // No error text is asked for, as a failure here just leads on to the second layout.
    if (Inflate(all.mid(4), out, kMaxInflatedSize, nullptr)) {
        Data = out;
        return;
    }
    // Older layout: marker, 32-bit little-endian length, zlib stream. The stored length only
    // checks the result; it never sizes anything.
    if (all.size() < 8) throw ERycoError(QStringLiteral("Błąd w danych: uszkodzony strumień zlib."));
    // Bytes 00 04 00 00 give 1024, which the unpacked size must equal.
    const quint32 stored = quint32(uchar(all[4])) | (quint32(uchar(all[5])) << 8) |
                           (quint32(uchar(all[6])) << 16) | (quint32(uchar(all[7])) << 24);
    QString err;
    if (!Inflate(all.mid(8), out, kMaxInflatedSize, &err)) throw ERycoError(err);
    if (quint64(out.size()) != stored)
        throw ERycoError(QStringLiteral("Błąd w danych: niezgodna wielkość zapamiętana z odczytaną."));
    Data = out;
}

// Line breaks, spaces and tabs are removed first, since the decoder stops at foreign characters:
// QU, CR LF, JD is read as QUJD and gives ABC.
QByteArray DecodeBase64Strict(const QByteArray& Data) {
    QByteArray clean;
    clean.reserve(Data.size());
    for (char c : Data)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') clean.append(c);
    auto res = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!res) throw ERycoError(QStringLiteral("Błąd w danych: niepoprawny tekst Base64."));
    return res.decoded;
}

QByteArray PackBase64String(const QString& Text) { return PackStringToHexOrBase64(Text, false); }

QString UnpackBase64String(const QByteArray& Data) { return UnpackStringFromHexOrBase64(Data, false); }

QByteArray PackStringToHexOrBase64(const QString& Text, bool Hex) {
    if (Text.isEmpty()) return {};
    const QByteArray z = ZCompressBytes(Utf16LEBytes(Text));
    return Hex ? HexUpper(z) : z.toBase64();
}

QString UnpackStringFromHexOrBase64(const QByteArray& Data, bool Hex) {
    if (Data.isEmpty()) return {};
    QByteArray z;
    if (Hex) {
        if (Data.size() % 2 != 0) throw ERycoError(QStringLiteral("HexToBin Error"));
        // fromHex would skip foreign characters silently, so they are refused beforehand.
        for (char c : Data)
            if (!std::isxdigit(uchar(c))) throw ERycoError(QStringLiteral("HexToBin Error"));
        z = QByteArray::fromHex(Data);
    } else {
        z = DecodeBase64Strict(Data);
    }
    return FromUtf16LEBytes(ZDecompressBytes(z));
}

QString ZDecompressString(const QString& Text) { return FromAnsi(ZDecompressBytes(ToAnsi(Text))); }

// Encodes the ANSI bytes without compression, so its result goes with DecodeBase64Text and not
// with UnpackBase64String.
QString EncodeBase64Text(const QString& Text) { return QString::fromLatin1(ToAnsi(Text).toBase64()); }

QString DecodeBase64Text(const QString& Text) { return FromAnsi(DecodeBase64Strict(ToAnsi(Text))); }
