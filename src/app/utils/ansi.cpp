/*
 * Converts between QString and the bytes of windows-1250, UTF-8 and both UTF-16 orders. FromAnsi
 * is the base of the code page part: ToAnsi looks characters up in a table built by decoding
 * single bytes with it, so both directions agree. DetectTextEncoding reports an encoding and a
 * mark length, DecodeText and EncodeText dispatch on the encoding.
 */
#include "app/utils/ansi.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ansi {
// Characters of the code page and their bytes, from decoding every byte once.
const QHash<char16_t, uchar>& ReverseTable() {
    // Built at the first call and shared afterwards; initialization of a local static is
    // thread-safe.
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> t;
        for (int b = 0; b < 256; ++b) {
            const QString s = FromAnsi(QByteArray(1, char(b)));
            // Bytes that decode to the replacement character stay out, otherwise U+FFFD would be
            // encoded as one of them. Byte 0xB9, for example, decodes to "ą" (U+0105), which gives
            // the entry 0x0105 to 0xB9.
            if (s.size() == 1 && s[0] != QChar(0xFFFD)) t.insert(s[0].unicode(), uchar(b));
        }
        return t;
    }();
    return table;
}
} // namespace ansi

QByteArray ToAnsi(const QString& text) {
    const auto& table = ansi::ReverseTable();
    QByteArray r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character, so its second half is skipped and it yields a single
        // "?": "a", an emoji and "b" become "a?b".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        auto it = table.constFind(c.unicode());
        r.append(it != table.constEnd() ? char(*it) : '?');
    }
    return r;
}

QString FromAnsi(const QByteArray& bytes) {
    QStringDecoder dec("windows-1250", QStringConverter::Flag::Default);
    // Without a converter for the code page the bytes are read as Latin-1, and ReverseTable
    // follows suit because it is built through this function.
    if (!dec.isValid()) return QString::fromLatin1(bytes);
    return dec(bytes);
}

TTextEncoding DetectTextEncoding(const QByteArray& bytes, int* bomLength, TTextEncoding fallback) {
    int len = 0;
    TTextEncoding enc = fallback;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        enc = TTextEncoding::Utf8;
        len = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = TTextEncoding::Utf16LE;
        len = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = TTextEncoding::Utf16BE;
        len = 2;
    }
    // The caller may pass null when the length is of no interest.
    if (bomLength) *bomLength = len;
    return enc;
}

QString DecodeText(const QByteArray& bytes, TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Ansi:
        return FromAnsi(bytes);
    case TTextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TTextEncoding::Utf16LE: {
        QStringDecoder d(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return d(bytes);
    }
    case TTextEncoding::Utf16BE: {
        QStringDecoder d(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return d(bytes);
    }
    }
    return {};
}

QByteArray EncodeText(const QString& text, TTextEncoding encoding, bool writeBom) {
    switch (encoding) {
    case TTextEncoding::Ansi:
        // The code page has no byte-order mark, so writeBom has no effect here.
        return ToAnsi(text);
    case TTextEncoding::Utf8:
        return (writeBom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    case TTextEncoding::Utf16LE: {
        // The encoder is not given the WriteBom flag; the mark comes from the literal below, and
        // writeBom alone decides about it.
        QStringEncoder e(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return (writeBom ? QByteArray("\xFF\xFE") : QByteArray()) + QByteArray(e(text));
    }
    case TTextEncoding::Utf16BE: {
        QStringEncoder e(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return (writeBom ? QByteArray("\xFE\xFF") : QByteArray()) + QByteArray(e(text));
    }
    }
    // Reached just for a value outside the enumeration.
    return {};
}
