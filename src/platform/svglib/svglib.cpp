// The SVG renderer library: QSvgRenderer on an opaque page, layers chosen by top-level group id.

#include "platform/svglib/bmp_file.h"
#include "platform/svglib/svglib_intf.h"

#include "base/resource_module.h"
#include "base/svg_layers.h"
#include "base/xml_attr.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <sstream>

#define SVGLIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace svglib {

class TRefCounted {
public:
    virtual ~TRefCounted() = default;
    int AddRef() { return ++FCount; }
    int Release() {
        const int n = --FCount;
        if (n == 0) delete this;
        return n;
    }

private:
    std::atomic<int> FCount{1};
};

class TBitmap final : public ISVGBitmap, public TRefCounted {
public:
    explicit TBitmap(QByteArray File) : FFile(std::move(File)) {}
    int _AddRef() override { return AddRef(); }
    int _Release() override { return Release(); }
    intptr_t GetBitmapHandle() override { return 0; }
    int32_t SaveToBuffer(void* Buffer, int32_t Size) override {
        if (!Buffer || Size <= 0) return int32_t(FFile.size());
        const int32_t n = std::min<int32_t>(Size, int32_t(FFile.size()));
        std::memcpy(Buffer, FFile.constData(), size_t(n));
        return n;
    }

private:
    QByteArray FFile;
};

void DropAttribute(pugi::xml_node Node, const char* Name) {
    for (pugi::xml_node n = Node; n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        n.remove_attribute(Name);
        DropAttribute(n.first_child(), Name);
    }
}

// What a page was drawn from: the same text, layers, options and size give the same pixels.
struct TDrawnKey {
    QByteArray Svg;
    size_t SvgHash = 0;
    QString Layers;
    TSVGComponentParams Params = 0;
    QSize Size;
    bool Stretch = false;
    uint32_t Color = 0;
    bool operator==(const TDrawnKey& o) const {
        return SvgHash == o.SvgHash && Params == o.Params && Size == o.Size && Stretch == o.Stretch &&
               Color == o.Color && Layers == o.Layers && Svg == o.Svg;
    }
};

// The last pages drawn, shared by every drawing of the process: a view made anew (after an undo, a change of
// kind, a form added) draws the pages it shows again from drawings of its own, and a page's drawing is most
// of the CPU such a view costs. The oldest go once the pages held pass 128 MB: the pages of a large
// settlement's forms at a view's size.
class TDrawnPages {
public:
    static TDrawnPages& Pages() {
        static TDrawnPages pages;
        return pages;
    }
    // Copies the pixels drawn for Key into Page; false when none are held.
    bool CopyInto(const TDrawnKey& Key, QImage& Page) {
        std::lock_guard lock(FLock);
        const auto it =
            std::find_if(FPages.begin(), FPages.end(), [&](const auto& e) { return e.first == Key; });
        if (it == FPages.end()) return false;
        FPages.splice(FPages.begin(), FPages, it);
        const QImage& drawn = it->second;
        const size_t row = size_t(drawn.width()) * 4;
        for (int y = 0; y < drawn.height(); ++y)
            std::memcpy(Page.scanLine(y), drawn.constScanLine(y), row);
        return true;
    }
    void Keep(TDrawnKey Key, const QImage& Page) {
        // A page far larger than a view's (a printout's) is not drawn again soon: not kept.
        if (Page.sizeInBytes() > kLargestPage) return;
        QImage copy = Page.copy();
        if (copy.isNull()) return;
        std::lock_guard lock(FLock);
        FBytes += copy.sizeInBytes();
        FPages.emplace_front(std::move(Key), std::move(copy));
        while (FBytes > kBudget) {
            FBytes -= FPages.back().second.sizeInBytes();
            FPages.pop_back();
        }
    }

private:
    static constexpr qsizetype kBudget = qsizetype(128) << 20;
    static constexpr qsizetype kLargestPage = qsizetype(12) << 20;
    std::mutex FLock;
    std::list<std::pair<TDrawnKey, QImage>> FPages;
    qsizetype FBytes = 0;
};

class TComponent final : public ISVGComponent, public TRefCounted {
public:
    explicit TComponent(QByteArray Svg) : FSvg(std::move(Svg)), FSvgHash(qHash(FSvg)) {}
    int _AddRef() override { return AddRef(); }
    int _Release() override { return Release(); }
    void SetLayers(const char16_t* Layers) override {
        std::lock_guard lock(FLock);
        FLayers = Layers ? QString::fromUtf16(Layers) : QString();
    }
    ISVGBitmap* Render(int32_t Width, int32_t Height, bool Stretch, int32_t&, uint32_t Color,
                       TSVGComponentParams Params) override {
        if (Width <= 0 || Height <= 0) return nullptr;
        TBmpCanvas canvas(Width, Height);
        {
            QImage img = canvas.Page();
            if (!Draw(img, Stretch, Color, Params)) return nullptr;
        }
        return new TBitmap(canvas.Finish());
    }
    // The page Render puts in its file, drawn on Page (32 bits a pixel) and left with an opaque alpha.
    bool Draw(QImage& Page, bool Stretch, uint32_t Color, TSVGComponentParams Params) {
        QString layers;
        {
            std::lock_guard lock(FLock);
            layers = FLayers;
        }
        // Pages are kept and copied as 32 bits a pixel, as both callers draw them.
        const bool keepable = Page.format() == QImage::Format_RGB32;
        TDrawnKey key{FSvg, FSvgHash, layers, Params, Page.size(), Stretch, Color};
        if (keepable && TDrawnPages::Pages().CopyInto(key, Page)) return true;
        std::unique_ptr<QSvgRenderer> renderer = TakeParsed(layers, Params);
        if (!renderer) renderer = std::make_unique<QSvgRenderer>(Prepared(layers, Params));
        if (!renderer->isValid()) return false;
        renderer->setAspectRatioMode(Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        // An opaque page: a transparent corner would read as black once the alpha is gone.
        Page.fill(QColor::fromRgb(Color | 0xFF000000u));
        {
            QPainter p(&Page);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            renderer->render(&p, QRectF(0, 0, Page.width(), Page.height()));
        }
        // An animated drawing changes with time: not kept.
        if (keepable && !renderer->animated()) TDrawnPages::Pages().Keep(std::move(key), Page);
        KeepParsed(std::move(renderer), layers, Params);
        return true;
    }
    ISVGMetafile* GetMetafile(int32_t, int32_t) override { return nullptr; }
    int32_t GetWidth() override { return Size().width(); }
    int32_t GetHeight() override { return Size().height(); }

private:
    QSize Size() {
        QSvgRenderer r(FSvg);
        return r.defaultSize();
    }
    // A private parse per rendering: the layers and options of one call never reach another.
    QByteArray Prepared(const QString& Layers, TSVGComponentParams Params) const {
        const QStringList wanted = SvgLayerIds(Layers);
        const bool noClip = Params & SVGParam(so_NoClipPath);
        const bool noFilter = Params & SVGParam(so_NoFilters);
        if (wanted.isEmpty() && !noClip && !noFilter) return FSvg;
        pugi::xml_document doc;
        if (!doc.load_buffer(FSvg.constData(), size_t(FSvg.size()))) return FSvg;
        pugi::xml_node root = doc.document_element();
        if (!wanted.isEmpty()) KeepSvgLayers(root, wanted);
        if (noClip) DropAttribute(root, "clip-path");
        if (noFilter) DropAttribute(root, "filter");
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw);
        return QByteArray::fromStdString(out.str());
    }

    // The parsed drawing of the last layers and options, for the next rendering: a page is drawn again at
    // another size or once its bitmap was freed. A rendering takes it out, so two at once never share one; an
    // animated drawing (its timer lives on the thread that parsed it) is not kept.
    std::unique_ptr<QSvgRenderer> TakeParsed(const QString& Layers, TSVGComponentParams Params) {
        std::lock_guard lock(FLock);
        if (!FParsed || FParsedLayers != Layers || FParsedParams != Params) return nullptr;
        return std::move(FParsed);
    }
    void KeepParsed(std::unique_ptr<QSvgRenderer> Renderer, const QString& Layers,
                    TSVGComponentParams Params) {
        if (Renderer->animated()) return;
        std::lock_guard lock(FLock);
        FParsed = std::move(Renderer);
        FParsedLayers = Layers;
        FParsedParams = Params;
    }

    QByteArray FSvg;
    size_t FSvgHash;
    QString FLayers;
    std::unique_ptr<QSvgRenderer> FParsed;
    QString FParsedLayers;
    TSVGComponentParams FParsedParams = 0;
    std::mutex FLock;
};

bool Inflate(const QByteArray& In, QByteArray& Out) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(In.constData()));
    z.avail_in = uInt(In.size());
    char buf[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        Out.append(buf, int(sizeof buf - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

bool ReadResource(const QString& Name, intptr_t Instance, QByteArray& Data) {
    const auto* module = reinterpret_cast<const TResourceModule*>(Instance);
    const QString root = module ? module->Root : QStringLiteral(":/rc");
    QFile f(root + u'/' + Name.toUpper());
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray raw = f.readAll();
    if (raw.size() >= 4 && raw.startsWith("ziP") && raw[3] == '\x01') return Inflate(raw.mid(4), Data);
    Data = std::move(raw);
    return true;
}

} // namespace svglib

SVGLIB_EXPORT void GetSVGComponent(ISVGComponent*& Component, const char16_t* FileName,
                                   const char16_t* ResName, intptr_t Instance) {
    Component = nullptr;
    QByteArray data;
    if (FileName && *FileName) {
        QFile f(QString::fromUtf16(FileName));
        if (!f.open(QIODevice::ReadOnly)) return;
        data = f.readAll();
    } else if (!ResName || !svglib::ReadResource(QString::fromUtf16(ResName), Instance, data)) {
        return;
    }
    Component = new svglib::TComponent(std::move(data));
}

SVGLIB_EXPORT void GetSVGComponentByHex(ISVGComponent*& Component, const char* Data, int32_t Size) {
    Component = Data && Size > 0 ? new svglib::TComponent(QByteArray(Data, Size)) : nullptr;
}

SVGLIB_EXPORT bool RenderSVGComponentInto(ISVGComponent* Component, void* Pixels, int32_t Width,
                                          int32_t Height, int32_t Stride, bool Stretch, uint32_t Color,
                                          TSVGComponentParams Params) {
    if (!Component || !Pixels || Width <= 0 || Height <= 0 || Stride < Width * 4 || Stride % 4) return false;
    QImage page(static_cast<uchar*>(Pixels), Width, Height, Stride, QImage::Format_RGB32);
    if (!static_cast<svglib::TComponent*>(Component)->Draw(page, Stretch, Color, Params)) return false;
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(static_cast<uchar*>(Pixels) + qsizetype(Stride) * y);
        for (int x = 0; x < Width; ++x)
            line[x] |= 0xFF000000u;
    }
    return true;
}

SVGLIB_EXPORT void SVGLibInit(uint8_t, int32_t, uint8_t) {}
