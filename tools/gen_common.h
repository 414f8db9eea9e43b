#pragma once
// Shared by the build-time resource generators: text in code page 1250.

#include <QByteArray>
#include <QHash>
#include <QString>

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

} // namespace gen_common
