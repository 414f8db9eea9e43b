#pragma once
// What the program and an SVG renderer library agree on: the three exports and the two interfaces, and an
// optional fourth export. Any library that meets them can take the renderer's place.

#include <cstdint>

enum TSVGComponentParam : uint8_t {
    so_NoFilters,
    so_NoClipPath,
    so_ClipPath,
    so_UseGDIP,
    so_4bit,
    so_8bit,
    so_16bit,
    so_32bit,
};
using TSVGComponentParams = uint8_t; // one bit per TSVGComponentParam
constexpr TSVGComponentParams SVGParam(TSVGComponentParam p) {
    return TSVGComponentParams(1u << p);
}

class ISVGRefCounted {
public:
    virtual int _AddRef() = 0;
    virtual int _Release() = 0;

protected:
    ~ISVGRefCounted() = default;
};

class ISVGBitmap : public ISVGRefCounted {
public:
    // No native bitmap handles here: always 0.
    virtual intptr_t GetBitmapHandle() = 0;
    // Copies the picture file (a 32-bit BMP) into Buffer; with no buffer and size 0, the size needed.
    virtual int32_t SaveToBuffer(void* Buffer, int32_t Size) = 0;

protected:
    ~ISVGBitmap() = default;
};

class ISVGMetafile : public ISVGRefCounted {
public:
    virtual intptr_t GetHandle() = 0;

protected:
    ~ISVGMetafile() = default;
};

class ISVGComponent : public ISVGRefCounted {
public:
    // Lines of top-level group ids to draw; empty: everything.
    virtual void SetLayers(const char16_t* Layers) = 0;
    // The returned bitmap carries one reference for the caller; none when nothing can be drawn.
    virtual ISVGBitmap* Render(int32_t Width, int32_t Height, bool Stretch, int32_t& Reserved, uint32_t Color,
                               TSVGComponentParams Params) = 0;
    virtual ISVGMetafile* GetMetafile(int32_t Width, int32_t Height) = 0;
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;

protected:
    ~ISVGComponent() = default;
};

// FileName, or ResName of the resource module Instance (a `const TResourceModule*`, 0 for the program).
using TGetSVGComponentProc = void(ISVGComponent*& Component, const char16_t* FileName,
                                  const char16_t* ResName, intptr_t Instance);
using TGetSVGComponentByHexProc = void(ISVGComponent*& Component, const char* Data, int32_t Size);
using TSVGLibInitProc = void(uint8_t, int32_t, uint8_t);
// Optional, "RenderSVGComponentInto": the page Render would put in its file, drawn straight into the caller's
// memory, top row first: Height rows of Stride bytes, a pixel a 32-bit 0xAARRGGBB word with an opaque alpha.
// False when nothing can be drawn. Saves the file's copy and the turning of its rows; without it the program
// goes through Render.
using TRenderSVGComponentIntoProc = bool(ISVGComponent* Component, void* Pixels, int32_t Width,
                                         int32_t Height, int32_t Stride, bool Stretch, uint32_t Color,
                                         TSVGComponentParams Params);
