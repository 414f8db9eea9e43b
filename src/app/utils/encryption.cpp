#include "app/utils/encryption.h"

#include "app/utils/ansi.h"

#include <QCryptographicHash>
#include <openssl/evp.h>

const char* const kDefaultEncryptionKeyText = "5E7A3C61-A2F0-4E6B-93C7-1B8E0D6A4F25";

namespace encryption {

QString& KeyTextOverride() {
    static QString key;
    return key;
}

// Fixed table for the bytes that do not fill an AES block; made once from a fixed seed.
const QByteArray& XorTable() {
    static const QByteArray table = [] {
        QByteArray t;
        QByteArray block = QByteArrayLiteral("RycoKvo-xor-table");
        while (t.size() < 1024) {
            block = QCryptographicHash::hash(block, QCryptographicHash::Sha256);
            t.append(block);
        }
        t.truncate(1024);
        return t;
    }();
    return table;
}

QByteArray AesKey(const QString& keyText) {
    // UTF-16 little-endian bytes of the key text, as many bytes as the text has characters
    QByteArray utf16;
    for (QChar c : keyText) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    utf16.truncate(keyText.size());
    const QByteArray password = QCryptographicHash::hash(utf16, QCryptographicHash::Sha256).toHex();
    QByteArray block = password;
    if (block.size() < 256) block.append(QByteArray(256 - block.size(), char(password.size())));
    return QCryptographicHash::hash(block, QCryptographicHash::Sha256);
}

} // namespace encryption

QString EncryptionKeyText() {
    const QString& o = encryption::KeyTextOverride();
    return o.isEmpty() ? QString::fromLatin1(kDefaultEncryptionKeyText) : o;
}

void SetEncryptionKeyText(const QString& KeyText) {
    encryption::KeyTextOverride() = KeyText;
}

QByteArray EncryptDecryptBytes(const QByteArray& Data, bool Encrypt, const QString& KeyText) {
    QByteArray out(Data.size(), '\0');
    const qsizetype full = (Data.size() / 16) * 16;
    if (full > 0) {
        const QByteArray key = encryption::AesKey(KeyText);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()), nullptr, Encrypt ? 1 : 0);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        int len = 0;
        EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                         reinterpret_cast<const unsigned char*>(Data.constData()), int(full));
        EVP_CIPHER_CTX_free(ctx);
    }
    const QByteArray& table = encryption::XorTable();
    for (qsizetype i = full; i < Data.size(); ++i)
        out[i] = char(Data[i] ^ table[i % 1024]);
    return out;
}

QString EncryptDecryptString(const QString& Text, bool Encrypt) {
    if (Text.isEmpty()) return {};
    const QString keyText = EncryptionKeyText();
    if (Encrypt) {
        const QByteArray cipher = EncryptDecryptBytes(ToAnsi(Text), true, keyText);
        QString r = QString::fromLatin1(cipher);
        if (r.startsWith(QChar(0))) r.replace(0, 1, QStringLiteral("shZero"));
        return r;
    }
    QString t = Text;
    if (t.startsWith(QLatin1String("shZero"))) t.replace(0, 6, QChar(0));
    // each character stands for one byte; characters beyond one byte cannot come from the cipher
    QByteArray cipher(t.size(), '\0');
    for (qsizetype i = 0; i < t.size(); ++i)
        cipher[i] = char(t[i].unicode() & 0xFF);
    return FromAnsi(EncryptDecryptBytes(cipher, false, keyText));
}
