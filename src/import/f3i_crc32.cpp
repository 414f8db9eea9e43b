/*
 * Computes the block checksum a byte at a time through a table built at compile time; further Add
 * calls continue from CRCValue, so splitting the data does not change the result.
 */
#include "import/f3i_crc32.h"

#include <QByteArray>
#include <QIODevice>
#include <array>

namespace f3i_crc32 {

// Entry n is byte n after eight shifts, low bit first: 128 reaches 1 after seven, and the eighth
// gives 0xEDB88320.
constexpr std::array<quint32, 256> MakeTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> Table = MakeTable();

} // namespace f3i_crc32

void TCRC32::Add(const char* data, qint64 size) {
    quint32 value = CRCValue;
    for (qint64 i = 0; i < size; ++i)
        value = f3i_crc32::Table[(value ^ static_cast<quint8>(data[i])) & 0xFFu] ^ (value >> 8);
    CRCValue = value;
}

void TCRC32::Add(const QByteArray& data) {
    Add(data.constData(), data.size());
}

void TCRC32::SetStream(QIODevice* stream) {
    if (!stream) return;
    char chunk[65536];
    for (;;) {
        const qint64 got = stream->read(chunk, sizeof chunk);
        // A read error ends the loop just like the end of data.
        if (got <= 0) break;
        Add(chunk, got);
    }
}

quint32 F3ICrcOf(const QByteArray& data) {
    TCRC32 crc;
    crc.Add(data);
    return crc.CRC();
}
