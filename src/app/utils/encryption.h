#pragma once
// Encryption of short secrets (passwords kept in settings and connection texts).

#include <QByteArray>
#include <QString>

// The default key text; a configured key text replaces it (see SetEncryptionKeyText).
extern const char* const kDefaultEncryptionKeyText;
QString EncryptionKeyText();
// An empty text restores the default.
void SetEncryptionKeyText(const QString& KeyText);

// Encrypting: the plain text's ANSI bytes give a cipher text of as many characters, each standing
// for one byte (U+0000..U+00FF, so that no byte is lost); a leading byte 0 is written "shZero".
// Decrypting reverses it.
QString EncryptDecryptString(const QString& Text, bool Encrypt);

// The byte-level cipher behind it; its own inverse apart from the direction of the AES blocks.
QByteArray EncryptDecryptBytes(const QByteArray& Data, bool Encrypt, const QString& KeyText);
