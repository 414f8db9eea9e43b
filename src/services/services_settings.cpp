/*
 * Holds the one password cipher shared by the whole process, with a mutex around its replacement
 * and lookup, and turns the Base64 packing routines into text functions.
 */
#include "services/services_settings.h"

#include "app/utils/compression.h"
#include "base/exception.h"

#include <QMutex>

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

QString PackStringBase64(const QString& text) {
    return QString::fromLatin1(PackBase64String(text));
}

std::optional<QString> UnpackStringBase64(const QString& text) {
    try {
        return UnpackBase64String(text.toLatin1());
    } catch (const ERycoError&) {
        // Malformed input reported as ERycoError becomes an empty result; exceptions of other
        // types pass to the caller.
        return std::nullopt;
    }
}
