#pragma once
// A picture as a Windows BMP file: 32 bits per pixel, rows bottom-up, no compression.

#include <QByteArray>
#include <QImage>

namespace svglib {

inline QByteArray BmpFile(const QImage& Source) {
    const QImage img = Source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const uint32_t pixels = uint32_t(w) * uint32_t(h) * 4;
    QByteArray b(54, '\0');
    const auto put = [&](int pos, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[pos + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 32, 2);
    put(34, pixels, 4);
    put(38, 2835, 4);
    put(42, 2835, 4);
    b.reserve(int(54 + pixels));
    for (int y = h - 1; y >= 0; --y) b.append(reinterpret_cast<const char*>(img.constScanLine(y)), w * 4);
    return b;
}

} // namespace svglib
