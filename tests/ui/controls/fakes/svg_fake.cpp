// Renderer stand-ins for tests: FAKE_BLACK draws every page black; without it GetSVGComponent is missing.

#include "platform/svglib/svglib_intf.h"

#include <atomic>
#include <cstring>
#include <vector>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace svg_fake {

// Read by a test through FakeInitCalls; atomic, so that initialisations from several threads are
// all counted.
std::atomic<int> InitCalls{0};

class TBitmap final : public ISVGBitmap {
public:
    // Builds a whole 32-bit BMP in memory, a 54-byte header and then w × h × 4 bytes of pixels: 2
    // × 3 gives 24 pixel bytes and a 78-byte file.
    TBitmap(int w, int h) {
        const unsigned pixels = unsigned(w) * unsigned(h) * 4;
        File.assign(54 + pixels, 0);
        // Writes v as n bytes, lowest first, which is the order BMP headers use on every machine:
        // 78 in four bytes becomes 4E 00 00 00.
        const auto put = [&](int pos, unsigned v, int n) {
            for (int i = 0; i < n; ++i)
                File[size_t(pos + i)] = char((v >> (8 * i)) & 0xFF);
        };
        File[0] = 'B', File[1] = 'M';
        put(2, 54 + pixels, 4), put(10, 54, 4), put(14, 40, 4), put(18, unsigned(w), 4),
            put(22, unsigned(h), 4);
        put(26, 1, 2), put(28, 32, 2), put(34, pixels, 4);
        // The colour bytes stay 0 and only the fourth byte, alpha, becomes 255, which makes the
        // pixel opaque black.
        for (size_t i = 54; i < File.size(); i += 4)
            File[i + 3] = char(0xFF);
    }
    int _AddRef() override { return ++Count; }
    int _Release() override {
        const int n = --Count;
        if (!n) delete this;
        return n;
    }
    intptr_t GetBitmapHandle() override { return 0; }
    // Called twice: a null Buffer asks for the length, then Size bytes are copied, and Size may be
    // at most that length.
    int32_t SaveToBuffer(void* Buffer, int32_t Size) override {
        if (!Buffer) return int32_t(File.size());
        std::memcpy(Buffer, File.data(), size_t(Size));
        return Size;
    }
    std::vector<char> File;
    // Starts at 1 for whoever receives the new object, whose matching _Release deletes it.
    int Count = 1;
};

class TComponent final : public ISVGComponent {
public:
    int _AddRef() override { return ++Count; }
    int _Release() override {
        const int n = --Count;
        if (!n) delete this;
        return n;
    }
    void SetLayers(const char16_t*) override {}
    // The size is noted before it is judged, so a refused 0 × 0 request is recorded too.
    ISVGBitmap* Render(int32_t W, int32_t H, bool, int32_t&, uint32_t, TSVGComponentParams) override {
        LastW = W, LastH = H;
        return W > 0 && H > 0 ? new TBitmap(W, H) : nullptr;
    }
    ISVGMetafile* GetMetafile(int32_t, int32_t) override { return nullptr; }
    int32_t GetWidth() override { return 0; }
    int32_t GetHeight() override { return 0; }
    int Count = 1;
    // Static, so the last requested size outlives its component; -1 means that nothing was
    // rendered yet.
    static inline int LastW = -1, LastH = -1;
};

} // namespace svg_fake

#ifdef FAKE_BLACK
FAKE_EXPORT void GetSVGComponent(ISVGComponent*& C, const char16_t*, const char16_t*, intptr_t) {
    C = new svg_fake::TComponent;
}
#endif
FAKE_EXPORT void GetSVGComponentByHex(ISVGComponent*& C, const char*, int32_t) {
    C = new svg_fake::TComponent;
}
FAKE_EXPORT void SVGLibInit(uint8_t, int32_t, uint8_t) {
    ++svg_fake::InitCalls;
}
FAKE_EXPORT int FakeInitCalls() {
    return svg_fake::InitCalls;
}
FAKE_EXPORT int FakeLastWidth() {
    return svg_fake::TComponent::LastW;
}
FAKE_EXPORT int FakeLastHeight() {
    return svg_fake::TComponent::LastH;
}
