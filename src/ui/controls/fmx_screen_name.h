#pragma once
// The resource name of a box's stored sub-field screen; the form-resource generator includes this too,
// so that the screens it writes are the ones the form view looks up.

#include <QCryptographicHash>
#include <QString>

// The MD5 of the upper-case form symbol followed by the box's analytic path, as 32 upper-case hex digits.
inline QString FMXScreenDigest(const QString& FormulSymbol, const QString& Analytic) {
    const QByteArray bytes = (FormulSymbol.toUpper() + Analytic).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// "FMX" and the digest.
inline QString FMXScreenResourceName(const QString& FormulSymbol, const QString& Analytic) {
    return QStringLiteral("FMX") + FMXScreenDigest(FormulSymbol, Analytic);
}
