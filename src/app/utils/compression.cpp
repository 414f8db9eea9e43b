/*
 * Packs texts into zlib streams written as Base64 or hexadecimal and unpacks them again, and also
 * codes plain texts as Base64. Packing goes from UTF-16LE bytes through ZCompressBytes to the text
 * form, and unpacking runs the same steps backwards. Damaged input ends in an ERycoError. The
 * unpacking functions must be called with the same Hex choice that was used for packing.
 */
#include "app/utils/compression.h"

#include "base/text_file.h"
#include "base/zlib_stream.h"

#include "app/utils/ansi.h"
#include "base/exception.h"

namespace compression {

QByteArray Utf16LEBytes(const QString& text) {
    QByteArray r;
    r.resize(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The low byte goes first whatever the machine's byte order: "ą" (U+0105) becomes 05 01.
        const char16_t c = text[i].unicode();
        r[2 * i] = char(c & 0xFF);
        r[2 * i + 1] = char(c >> 8);
    }
    return r;
}

QString FromUtf16LEBytes(const QByteArray& b) {
    QString r;
    r.resize(b.size() / 2);
    // Five bytes give two characters; an odd last byte is dropped. The uchar casts keep bytes from
    // 0x80 up from being sign-extended into the other half.
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        r[i / 2] = QChar(char16_t(uchar(b[i]) | (char16_t(uchar(b[i + 1])) << 8)));
    return r;
}

QByteArray HexUpper(const QByteArray& b) {
    return b.toHex().toUpper();
}

} // namespace compression

using namespace compression;

QByteArray ZCompressBytes(const QByteArray& data) {
    return ZlibDeflate(data);
}

QByteArray ZDecompressBytes(const QByteArray& data, qint64 limit) {
    QByteArray out;
    QString err;
    if (!ZlibInflateReported(data, out, limit, &err)) throw ERycoError(err);
    return out;
}

bool SaveTextFile(const QByteArray& Text, const QString& FileName, bool Compress) {
    // The bytes become a QString first, which selects the other overload.
    return SaveTextFile(FromAnsi(Text), FileName, Compress);
}

QByteArray DecodeBase64Strict(const QByteArray& Data) {
    QByteArray clean;
    clean.reserve(Data.size());
    // Line breaks and blanks must go beforehand, because the aborting decoder below would reject
    // them.
    for (char c : Data)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') clean.append(c);
    auto res = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!res) throw ERycoError(QStringLiteral("Błąd w danych: niepoprawny tekst Base64."));
    return res.decoded;
}

QByteArray PackBase64String(const QString& Text) {
    return PackStringToHexOrBase64(Text, false);
}

QString UnpackBase64String(const QByteArray& Data) {
    return UnpackStringFromHexOrBase64(Data, false);
}

QByteArray PackStringToHexOrBase64(const QString& Text, bool Hex) {
    // Empty text packs to empty data instead of a compressed empty stream, and unpacking mirrors
    // this.
    if (Text.isEmpty()) return {};
    const QByteArray z = ZCompressBytes(Utf16LEBytes(Text));
    return Hex ? HexUpper(z) : z.toBase64();
}

QString UnpackStringFromHexOrBase64(const QByteArray& Data, bool Hex) {
    if (Data.isEmpty()) return {};
    QByteArray z;
    if (Hex) {
        // fromHex skips invalid characters silently, so length and digits are checked here;
        // otherwise damaged data would reach the inflater shortened.
        if (Data.size() % 2 != 0) throw ERycoError(QStringLiteral("HexToBin Error"));
        for (char c : Data)
            if (!std::isxdigit(uchar(c))) throw ERycoError(QStringLiteral("HexToBin Error"));
        z = QByteArray::fromHex(Data);
    } else {
        z = DecodeBase64Strict(Data);
    }
    // The default limit applies, so output beyond 256 MiB throws.
    return FromUtf16LEBytes(ZDecompressBytes(z));
}

QString ZDecompressString(const QString& Text) {
    return FromAnsi(ZDecompressBytes(ToAnsi(Text)));
}

QString EncodeBase64Text(const QString& Text) {
    // Base64 consists of ASCII characters, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(ToAnsi(Text).toBase64());
}

QString DecodeBase64Text(const QString& Text) {
    return FromAnsi(DecodeBase64Strict(ToAnsi(Text)));
}

namespace compression_cpp {
const QByteArray cUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
} // namespace compression_cpp

QString EncodeBase64TextKeepingCharacters(const QString& Text) {
    // The round trip shows whether the code page holds the whole text. "ą" survives and is stored
    // as byte B9, "uQ=="; "Ω" comes back as "?", so its UTF-8 bytes behind the mark are stored,
    // "77u/zqk=".
    if (FromAnsi(ToAnsi(Text)) == Text) return EncodeBase64Text(Text);
    return QString::fromLatin1((compression_cpp::cUtf8Mark + Text.toUtf8()).toBase64());
}

QString DecodeBase64TextOfEitherCode(const QString& Text) {
    const QByteArray bytes = DecodeBase64Strict(ToAnsi(Text));
    // The mark chooses the decoding and is cut off before it.
    return bytes.startsWith(compression_cpp::cUtf8Mark)
               ? QString::fromUtf8(bytes.mid(compression_cpp::cUtf8Mark.size()))
               : FromAnsi(bytes);
}
