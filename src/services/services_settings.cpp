#include "services/services_settings.h"

#include <QMutex>
#include <zlib.h>

namespace services_settings {
QMutex gCipherLock;
TPasswordCipher& Cipher() {
    static TPasswordCipher cipher;
    return cipher;
}
constexpr qsizetype kMaxPackedText = 4 * 1024 * 1024;
} // namespace services_settings

void SetPasswordCipher(TPasswordCipher cipher) {
    QMutexLocker lock(&services_settings::gCipherLock);
    services_settings::Cipher() = std::move(cipher);
}

const TPasswordCipher& GetPasswordCipher() {
    QMutexLocker lock(&services_settings::gCipherLock);
    return services_settings::Cipher();
}

std::optional<QByteArray> InflateZlib(const QByteArray& data, qsizetype maxOutput) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        const qsizetype produced = static_cast<qsizetype>(sizeof buffer - zs.avail_out);
        if (out.size() + produced > maxOutput) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.append(buffer, produced);
        if (rc == Z_OK && zs.avail_in == 0 && produced == 0) {
            inflateEnd(&zs); // truncated stream
            return std::nullopt;
        }
    }
    inflateEnd(&zs);
    return out;
}

QByteArray DeflateZlib(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(static_cast<qsizetype>(size));
    return out;
}

QString PackStringBase64(const QString& text) {
    if (text.isEmpty())
        return {};
    QByteArray utf16;
    utf16.reserve(text.size() * 2);
    for (QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    return QString::fromLatin1(DeflateZlib(utf16).toBase64());
}

std::optional<QString> UnpackStringBase64(const QString& text) {
    if (text.isEmpty())
        return QString();
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const auto raw = InflateZlib(*decoded, services_settings::kMaxPackedText);
    if (!raw || raw->size() % 2 != 0)
        return std::nullopt;
    QString out(raw->size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = QChar(static_cast<char16_t>(static_cast<uchar>(raw->at(2 * i)) |
                                             (static_cast<uchar>(raw->at(2 * i + 1)) << 8)));
    return out;
}
