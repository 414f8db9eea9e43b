#pragma once
// Shared by the build-time resource generators: text in code page 1250, gettext catalogues.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QtEndian>

namespace gen_common {

// False when a character has no place in the code page.
inline bool ToCp1250(const QString& Text, QByteArray& Out) {
    static const QHash<ushort, char> polish{{0x0104, char(0xA5)}, {0x0106, char(0xC6)}, {0x0118, char(0xCA)},
                                            {0x0141, char(0xA3)}, {0x0143, char(0xD1)}, {0x00D3, char(0xD3)},
                                            {0x015A, char(0x8C)}, {0x0179, char(0x8F)}, {0x017B, char(0xAF)},
                                            {0x0105, char(0xB9)}, {0x0107, char(0xE6)}, {0x0119, char(0xEA)},
                                            {0x0142, char(0xB3)}, {0x0144, char(0xF1)}, {0x00F3, char(0xF3)},
                                            {0x015B, char(0x9C)}, {0x017A, char(0x9F)}, {0x017C, char(0xBF)}};
    Out.clear();
    for (QChar c : Text) {
        if (c.unicode() < 128)
            Out += char(c.unicode());
        else if (polish.contains(c.unicode()))
            Out += polish.value(c.unicode());
        else
            return false;
    }
    return true;
}

// The translations of a gettext catalogue (.mo), original to translated; empty when it cannot be read.
inline QHash<QString, QString> ReadMo(const QString& path) {
    QHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray d = f.readAll();
    if (d.size() < 28) return out;
    auto u32 = [&](qsizetype off) -> quint32 {
        if (off < 0 || off + 4 > d.size()) return 0;
        return qFromLittleEndian<quint32>(d.constData() + off);
    };
    if (u32(0) != 0x950412de) return out;
    const quint32 n = u32(8), origs = u32(12), trans = u32(16);
    for (quint32 i = 0; i < n; ++i) {
        const quint32 ol = u32(origs + i * 8), oo = u32(origs + i * 8 + 4);
        const quint32 tl = u32(trans + i * 8), to = u32(trans + i * 8 + 4);
        if (qsizetype(oo) + ol > d.size() || qsizetype(to) + tl > d.size()) continue;
        out.insert(QString::fromUtf8(d.constData() + oo, ol), QString::fromUtf8(d.constData() + to, tl));
    }
    return out;
}

} // namespace gen_common
