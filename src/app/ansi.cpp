/*
 * Converts text between QString and bytes in windows-1250, UTF-8 and both UTF-16 byte orders.
 * DetectTextEncoding finds the encoding from a leading mark, DecodeText takes that encoding, and
 * EncodeText is the way back. No state is kept between calls.
 */
#include "app/ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToAnsi(const QString& text) {
    QStringEncoder enc("windows-1250", QStringConverter::Flag::Default);
    // Qt may lack a windows-1250 converter. FromAnsi falls back to Latin-1 too, so both directions
    // still agree on one code page.
    if (!enc.isValid()) return text.toLatin1();
    QByteArray r = enc(text);
    return r;
}

QString FromAnsi(const QByteArray& bytes) {
    QStringDecoder dec("windows-1250", QStringConverter::Flag::Default);
    if (!dec.isValid()) return QString::fromLatin1(bytes);
    return dec(bytes);
}

// Without a mark, or on empty input, the result is fallback with length 0. The bytes EF BB BF 41
// give Utf8 and 3, which leaves 41 as the text.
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
    if (bomLength) *bomLength = len;
    return enc;
}

QString DecodeText(const QByteArray& bytes, TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Ansi: return FromAnsi(bytes);
    case TTextEncoding::Utf8: return QString::fromUtf8(bytes);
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
    case TTextEncoding::Ansi: return ToAnsi(text);
    case TTextEncoding::Utf8: return (writeBom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    case TTextEncoding::Utf16LE: {
        QStringEncoder e(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        // The encoder's result is lazy; QByteArray(...) runs the conversion so it can be joined to
        // the mark.
        return (writeBom ? QByteArray("\xFF\xFE") : QByteArray()) + QByteArray(e(text));
    }
    case TTextEncoding::Utf16BE: {
        QStringEncoder e(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return (writeBom ? QByteArray("\xFE\xFF") : QByteArray()) + QByteArray(e(text));
    }
    }
    return {};
}
