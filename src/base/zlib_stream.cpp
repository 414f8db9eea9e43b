/*
 * Runs zlib over whole buffers in memory. Inflation goes through a fixed chunk and tests the limit
 * before each append, so the output never grows past it; any failure cuts the caller's array back
 * to its former length. Deflation reserves the worst case and trims afterwards.
 */
#include "base/zlib_stream.h"

#include <zlib.h>

#include <algorithm>

TZlibResult ZlibInflate(const char* data, qsizetype size, QByteArray& out, qint64 limit) {
    if (size <= 0) return TZlibResult::Damaged;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return TZlibResult::Damaged;
    // The limit counts only what this call adds: with 10 bytes already in `out` and a limit of 100
    // it may grow to 110.
    const qsizetype start = out.size();
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(size);
    char chunk[65536];
    TZlibResult result = TZlibResult::Damaged;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // The result starts as Damaged, so leaving the loop here, for bad data or a missing
        // dictionary, needs no further mark.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const qsizetype produced = static_cast<qsizetype>(sizeof chunk - zs.avail_out);
        // With a limit of 100000 the first 65536 bytes are kept; a second full chunk would make
        // 131072 and is dropped.
        if (out.size() - start + produced > limit) {
            result = TZlibResult::TooLarge;
            break;
        }
        out.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            result = TZlibResult::Ok;
            break;
        }
        if (zs.avail_in == 0 && produced == 0) break; // the input ended before the stream did
    }
    inflateEnd(&zs);
    if (result != TZlibResult::Ok) out.truncate(start);
    return result;
}

qint64 ZlibDeflateBound(qint64 size) {
    return qint64(compressBound(uLong(std::max<qint64>(size, 0))));
}

QByteArray ZlibDeflate(const QByteArray& data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    // `size` goes in as the room available and comes back as the bytes used. Failure gives an
    // empty array, which success never does, as even empty input makes a header and a checksum.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()),
                  level) != Z_OK)
        return {};
    out.resize(static_cast<qsizetype>(size));
    return out;
}

bool ZlibInflateReported(const QByteArray& data, QByteArray& out, qint64 limit, QString* error) {
    out.clear();
    switch (ZlibInflate(data, out, limit)) {
    case TZlibResult::Ok:
        return true;
    case TZlibResult::TooLarge:
        if (error)
            *error = QStringLiteral("Błąd w danych: rozpakowane dane przekraczają dopuszczalną wielkość.");
        return false;
    case TZlibResult::Damaged:
        break;
    }
    if (error) *error = QStringLiteral("Błąd w danych: uszkodzony strumień zlib.");
    return false;
}
