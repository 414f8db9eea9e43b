#pragma once
// Block checksum of the F3I container: the reflected CRC-32 of 0xEDB88320 without the final inversion,
// so a stored value is the bitwise complement of the usual CRC-32 of the same bytes.

#include <QtGlobal>

class QByteArray;
class QIODevice;

class TCRC32 {
public:
    TCRC32() { Clear(); }
    void Clear() { CRCValue = 0xFFFFFFFFu; }
    quint32 CRC() const { return CRCValue; }
    // Folds the bytes from the stream's current position to its end.
    void SetStream(QIODevice* stream);
    void Add(const char* data, qint64 size);
    void Add(const QByteArray& data);

    quint32 CRCValue;
};

// CRC of a whole buffer as the container stores it.
quint32 F3ICrcOf(const QByteArray& data);
