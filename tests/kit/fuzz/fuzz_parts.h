#pragma once
// A fuzz input that stands for several texts: its parts between lines of a lone "#".

#include <QByteArray>
#include <QList>

inline QList<QByteArray> FuzzParts(const QByteArray& Bytes, qsizetype Count) {
    QList<QByteArray> parts;
    qsizetype from = 0;
    while (parts.size() + 1 < Count) {
        const qsizetype at = Bytes.indexOf("\n#\n", from);
        if (at < 0) break;
        parts << Bytes.mid(from, at - from);
        from = at + 3;
    }
    parts << Bytes.mid(from);
    while (parts.size() < Count)
        parts << QByteArray();
    return parts;
}
