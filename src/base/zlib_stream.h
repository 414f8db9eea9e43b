#pragma once
// Whole zlib streams in memory: the one inflater and deflater of the program.
// Inflation stops at an output limit, so a stored or claimed size is never trusted.

#include <QByteArray>
#include <QString>

enum class TZlibResult { Ok, Damaged, TooLarge };

constexpr qint64 ZlibDefaultLimit = 256LL * 1024 * 1024;

// Appends the inflated stream to `out`; anything but a complete stream within the limit fails.
TZlibResult ZlibInflate(const char* data, qsizetype size, QByteArray& out, qint64 limit = ZlibDefaultLimit);
inline TZlibResult ZlibInflate(const QByteArray& data, QByteArray& out, qint64 limit = ZlibDefaultLimit) {
    return ZlibInflate(data.constData(), data.size(), out, limit);
}
// The same into an emptied `out`, with the user's message of a failure in *error (when given).
bool ZlibInflateReported(const QByteArray& data, QByteArray& out, qint64 limit, QString* error);
// The most bytes a stream of `size` inflated bytes may take.
qint64 ZlibDeflateBound(qint64 size);
// level: zlib's 0..9, or -1 for its default.
QByteArray ZlibDeflate(const QByteArray& data, int level = -1);
