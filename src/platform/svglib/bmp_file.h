#pragma once
// A picture as a Windows BMP file: 32 bits per pixel, rows bottom-up, no compression.

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace svglib {

inline QByteArray BmpFile(const QImage& Source) {
    const QImage img = Source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const uint32_t pixels = uint32_t(w) * uint32_t(h) * 4;
    QByteArray b(54, '\0');
    const auto put = [&](int pos, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b[pos + i] = char((v >> (8 * i)) & 0xFF);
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
    for (int y = h - 1; y >= 0; --y)
        b.append(reinterpret_cast<const char*>(img.constScanLine(y)), w * 4);
    return b;
}

// The file of an opaque page, drawn in place: the pixels start 64 bytes in (aligned as a byte array's data
// is, and as a reader's copy of the file is), so that the page is painted straight into the file and turned
// bottom-up there, with no copy of the page.
class TBmpCanvas {
public:
    static constexpr int Offset = 64;
    TBmpCanvas(int Width, int Height) : FWidth(Width), FHeight(Height) {
        const qsizetype pixels = qsizetype(Width) * Height * 4;
        FFile.resize(Offset + pixels);
        std::memset(FFile.data(), 0, size_t(Offset));
        const auto put = [this](int Pos, uint32_t V, int Bytes) {
            for (int i = 0; i < Bytes; ++i)
                FFile[Pos + i] = char((V >> (8 * i)) & 0xFF);
        };
        FFile[0] = 'B';
        FFile[1] = 'M';
        put(2, uint32_t(FFile.size()), 4);
        put(10, uint32_t(Offset), 4);
        put(14, 40, 4);
        put(18, uint32_t(Width), 4);
        put(22, uint32_t(Height), 4);
        put(26, 1, 2);
        put(28, 32, 2);
        put(34, uint32_t(pixels), 4);
        put(38, 2835, 4);
        put(42, 2835, 4);
    }
    // The page, top row first, over the file's pixels; valid until Finish.
    QImage Page() {
        return QImage(reinterpret_cast<uchar*>(FFile.data()) + Offset, FWidth, FHeight, qsizetype(FWidth) * 4,
                      QImage::Format_RGB32);
    }
    // Rows turned bottom-up and the unused alpha set as a conversion to ARGB32 would set it.
    QByteArray Finish() {
        uchar* pixels = reinterpret_cast<uchar*>(FFile.data()) + Offset;
        const size_t row = size_t(FWidth) * 4;
        for (int top = 0, bottom = FHeight - 1; top <= bottom; ++top, --bottom) {
            uchar* a = pixels + row * size_t(top);
            uchar* b = pixels + row * size_t(bottom);
            for (size_t i = 3; i < row; i += 4)
                a[i] = b[i] = 0xFF;
            if (a != b) std::swap_ranges(a, a + row, b);
        }
        return std::move(FFile);
    }

private:
    int FWidth, FHeight;
    QByteArray FFile;
};

} // namespace svglib
