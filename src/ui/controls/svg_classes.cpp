/*
 * Loads SVG drawings through a renderer library found at run time and turns them into Qt images.
 * An image takes its component from the library when it is loaded, then draws straight into pooled
 * pixels if the library can do that, or else decodes the BMP the renderer writes. A cache of
 * pointers it does not own shares images by key, and reference counts decide when they die. The
 * library, its entry points, the counters and the cache share one process-wide lock. Layers and
 * rendering are guarded by a separate lock in each image, and the pixel pool has its own.
 */
#include "ui/controls/svg_classes.h"

#include "base/exception.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace svg_classes {

// One lock over the library, the entry points, the counters and the cache: images are made on the main
// thread and on the preview thread.
std::recursive_mutex& Lock() {
    static std::recursive_mutex m;
    return m;
}

std::unique_ptr<TSVGLibZub>& Lib() {
    static std::unique_ptr<TSVGLibZub> lib;
    return lib;
}

std::unique_ptr<TSVGGDILibZub>& GDILib() {
    static std::unique_ptr<TSVGGDILibZub> lib;
    return lib;
}

TGetSVGComponentProc* GetComponent = nullptr;
TGetSVGComponentByHexProc* GetComponentByHex = nullptr;
int ImageNumber = 0;
int LiveImages = 0;

// A wrapper object alone is not enough: its handle must be of the Library kind. Otherwise
// EnsureSVGLibrary discards the wrapper and tries again, so a failed load is retried at the next
// image.
bool Loaded() {
    return Lib() && Lib()->DLLHandle() == TDLLBaseModule::THandleKind::Library;
}

void ForgetEntryPoints() {
    GetComponent = nullptr;
    GetComponentByHex = nullptr;
}

// Callers hold Lock(), since this replaces the shared wrapper. A missing registry value becomes an
// empty name, which GetDLLFileName turns into the default file.
void EnsureSVGLibrary() {
    if (Loaded()) return;
    Lib().reset();
    const QString name =
        platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser,
                                            QStringLiteral("Software\\ZubSoft\\RycoZub\\Params"),
                                            QStringLiteral("SVGLibDefName"))
            .value_or(QString());
    Lib() = std::make_unique<TSVGLibZub>(name);
    if (!Loaded()) return;
    // This export is optional: a library without it is used as it is, unlike the exports fetched
    // through Bind.
    if (auto* init = reinterpret_cast<TSVGLibInitProc*>(Lib()->LookupExport(QStringLiteral("SVGLibInit"))))
        init(0, 0, 0);
}

// Needs a non-null Lib(), so Load calls it only after Loaded(). When the export is missing, both
// stored pointers are cleared before the library goes, because the other one may already point
// into it.
template <class F> F* Bind(const char* Name) {
    auto* p = reinterpret_cast<F*>(Lib()->LookupExport(QString::fromLatin1(Name)));
    if (p) return p;
    ForgetEntryPoints();
    Lib().reset();
    throw ERycoError(QStringLiteral("W SVGLibZub.dll brak procedury %1.").arg(QString::fromLatin1(Name)));
}

// Pixels of pages whose images were freed, kept for the next page of the same size: a page drawn into fresh
// memory pays a fault for every 4 KB of it, about as long again as the drawing of a plain page. A few are
// kept, the last ones freed, until TSVGImage::ReleaseSparePixels.
class TPixelPool {
public:
    static constexpr size_t Kept = 2;
    static constexpr size_t Header = 64; // the block's size before the pixels, which stay 64-byte aligned
    // The pixels of a block of at least Size bytes, or nullptr.
    uchar* Take(size_t Size) {
        {
            // The search starts at the newest block and accepts only an exact size, so a block is
            // never handed out for a smaller page. Its old contents are not cleared, and neither
            // is fresh memory: the caller must fill it.
            std::lock_guard lock(FLock);
            for (auto it = FSpare.rbegin(); it != FSpare.rend(); ++it)
                if (BlockSize(*it) == Size) {
                    uchar* block = *it;
                    // A reverse iterator's base() is one element past the one it shows, hence the
                    // step forward before erasing.
                    FSpare.erase(std::next(it).base());
                    return block + Header;
                }
        }
        void* block = nullptr;
        // Header is both the alignment and the room for the stored size. It must stay a power of
        // two, a multiple of the pointer size and large enough for a size_t.
        if (posix_memalign(&block, Header, Header + Size) != 0) return nullptr;
        std::memcpy(block, &Size, sizeof Size);
        return static_cast<uchar*>(block) + Header;
    }
    // Static, because QImage calls it as a plain cleanup function with the pixel address. It
    // accepts only addresses that came from Take, as it steps back over the header to find the
    // block.
    static void Give(void* Pixels) {
        if (!Pixels) return;
        uchar* block = static_cast<uchar*>(Pixels) - Header;
        uchar* dropped = block;
        {
            std::lock_guard lock(Pool().FLock);
            auto& spare = Pool().FSpare;
            spare.push_back(block);
            // With A and B kept, giving back C makes three, so A, the oldest, leaves the list and
            // is freed below, after the lock is released.
            if (spare.size() > Kept) {
                dropped = spare.front();
                spare.erase(spare.begin());
            } else {
                dropped = nullptr;
            }
        }
        std::free(dropped);
    }
    void Clear() {
        std::vector<uchar*> spare;
        {
            std::lock_guard lock(FLock);
            // Only spare blocks are taken out. Pixels still used by an image are not in the list
            // and come back through Give later.
            spare.swap(FSpare);
        }
        for (uchar* block : spare)
            std::free(block);
    }
    static TPixelPool& Pool() {
        static TPixelPool* pool = new TPixelPool; // freed images may come after static destruction
        return *pool;
    }

private:
    static size_t BlockSize(const uchar* Block) {
        size_t n;
        std::memcpy(&n, Block, sizeof n);
        return n;
    }
    std::mutex FLock;
    std::vector<uchar*> FSpare;
};

} // namespace svg_classes

TSVGImage::TSVGImage(const QString& ResName, const TResourceModule* ResInstance) {
    Load(TSource::Resource, ResName, {}, ResInstance);
}

TSVGImage::TSVGImage(const QByteArray& SVGHex, const QString& SVGFileName) {
    Load(TSource::Memory, SVGFileName, SVGHex, nullptr);
}

TSVGImage* TSVGImage::CreateFromfile(const QString& FileName) {
    auto* image = new TSVGImage();
    try {
        image->Load(TSource::File, FileName, {}, nullptr);
    } catch (...) {
        delete image;
        throw;
    }
    return image;
}

// If the library is not loaded or the input is empty, the image is still built, but without a
// component: its bitmap methods then return null and its handle is 0.
void TSVGImage::Load(TSource Source, const QString& Name, const QByteArray& Data,
                     const TResourceModule* Module) {
    using namespace svg_classes;
    std::lock_guard lock(Lock());
    EnsureSVGLibrary();
    FSVGParamsDef = ParamsFromName(Name);
    if (Loaded()) {
        // Only the entry point this source needs is bound, so a library lacking the other one
        // still serves it.
        if (Source == TSource::Memory && !GetComponentByHex)
            GetComponentByHex = Bind<TGetSVGComponentByHexProc>("GetSVGComponentByHex");
        if (Source != TSource::Memory && !GetComponent)
            GetComponent = Bind<TGetSVGComponentProc>("GetSVGComponent");
        // Looked up without Bind because it may be absent; a null pointer sends CreateBitmap
        // through the BMP route.
        FRenderInto = reinterpret_cast<TRenderSVGComponentIntoProc*>(
            Lib()->LookupExport(QStringLiteral("RenderSVGComponentInto")));
    }
    ISVGComponent* c = nullptr;
    if (Source == TSource::Memory) {
        if (GetComponentByHex && !Data.isEmpty())
            GetComponentByHex(c, Data.constData(), int32_t(Data.size()));
    } else if (GetComponent && !Name.isEmpty()) {
        if (Source == TSource::File)
            GetComponent(c, reinterpret_cast<const char16_t*>(Name.utf16()), nullptr, 0);
        else
            GetComponent(c, nullptr, reinterpret_cast<const char16_t*>(Name.utf16()),
                         reinterpret_cast<intptr_t>(Module));
    }
    FSVGComponent = TIntfPtr<ISVGComponent>::Adopt(c);
    ++LiveImages;
    // Numbers start at 1 and are not given back when an image dies, unlike the live count.
    FID = ++ImageNumber;
}

TSVGImage::~TSVGImage() {
    using namespace svg_classes;
    // This must come first. The cache may be looking at this image under the shared lock, and
    // Remove waits for that lock, so the members TryAddRef reads stay alive until the entry is
    // gone.
    SVGImageList().Remove(this);
    FSVGComponent.Reset();
    std::lock_guard lock(Lock());
    // The last image gone: the entry points are bound again for the next, the library stays.
    if (--LiveImages == 0) ForgetEntryPoints();
}

int TSVGImage::_AddRef() {
    return ++FRefCount;
}

int TSVGImage::_Release() {
    // The result is kept in a local because the object no longer exists after the delete.
    const int n = --FRefCount;
    if (n == 0) delete this;
    return n;
}

bool TSVGImage::TryAddRef() {
    int n = FRefCount.load();
    // A failed exchange reloads n, so the loop retries with the current count: 1 becomes 2, but
    // once it has dropped to 0 destruction has begun and the image must not be revived.
    while (n > 0)
        if (FRefCount.compare_exchange_weak(n, n + 1)) return true;
    return false;
}

void TSVGImage::SetLayers(const QString& Value) {
    std::lock_guard lock(FLock);
    FLayers = Value;
}

QString TSVGImage::GetLayers() {
    std::lock_guard lock(FLock);
    return FLayers;
}

TSVGComponentParams TSVGImage::ParamsFromName(const QString& Name) {
    const QString u = Name.toUpper();
    TSVGComponentParams p = 0;
    // The search starts at index 2, so "AB_NCP" sets the option and "A_NCP" does not. "_CPH" is
    // tested afterwards and wins when a name holds both, wherever they stand in it.
    if (u.indexOf(QLatin1String("_NCP"), 2) >= 0) p = SVGParam(so_NoClipPath);
    if (u.indexOf(QLatin1String("_CPH"), 2) >= 0) p &= TSVGComponentParams(~SVGParam(so_NoClipPath));
    if (u.indexOf(QLatin1String("_NFI"), 2) >= 0) p |= SVGParam(so_NoFilters);
    return p;
}

int32_t TSVGImage::RoundSize(float Value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int32_t(std::nearbyint(double(Value)));
}

int TSVGImage::LiveCount() {
    std::lock_guard lock(svg_classes::Lock());
    return svg_classes::LiveImages;
}

bool TSVGImage::EntryPointsBound() {
    std::lock_guard lock(svg_classes::Lock());
    return svg_classes::GetComponent || svg_classes::GetComponentByHex;
}

TIntfPtr<ISVGBitmap> TSVGImage::GetSVGBitmap(float W, float H, bool Stretch, TSVGComponentParams Params) {
    // GetLayers releases FLock before the overload takes it again. That mutex is not recursive, so
    // neither may be called with it held.
    return GetSVGBitmap(W, H, Stretch, Params, GetLayers());
}

TIntfPtr<ISVGBitmap> TSVGImage::GetSVGBitmap(float W, float H, bool Stretch, TSVGComponentParams Params,
                                             const QString& Layers) {
    if (!FSVGComponent) return nullptr;
    // Layers and rendering under the image's lock: a printout never changes a render thread's layers.
    std::lock_guard lock(FLock);
    // The component keeps the layers of its last rendering, so they are set before each Render
    // under the same lock.
    FSVGComponent->SetLayers(reinterpret_cast<const char16_t*>(Layers.utf16()));
    int32_t reserved = 0;
    return TIntfPtr<ISVGBitmap>::Adopt(FSVGComponent->Render(RoundSize(W), RoundSize(H), Stretch, reserved,
                                                             0x00FFFFFF,
                                                             TSVGComponentParams(Params | FSVGParamsDef)));
}

intptr_t TSVGImage::GetBitmapWinHandle(float W, float H, bool Stretch, TSVGComponentParams Params) {
    auto b = GetSVGBitmap(W, H, Stretch, Params);
    return b ? b->GetBitmapHandle() : 0;
}

std::unique_ptr<TMainBitmap> TSVGImage::CreateBitmap(float W, float H, bool Stretch,
                                                     TSVGComponentParams Params) {
    return CreateBitmap(W, H, Stretch, Params, GetLayers());
}

std::unique_ptr<TMainBitmap> TSVGImage::CreateBitmap(float W, float H, bool Stretch,
                                                     TSVGComponentParams Params, const QString& Layers) {
    if (!FSVGComponent) return nullptr;
    // Direct drawing is preferred; the rest of the method is for a renderer without that export.
    if (FRenderInto) return DrawBitmap(RoundSize(W), RoundSize(H), Stretch, Params, Layers);
    TIntfPtr<ISVGBitmap> b = GetSVGBitmap(float(RoundSize(W)), float(RoundSize(H)), Stretch, Params, Layers);
    if (!b) return nullptr;
    // A first call with no buffer asks for the size, and the second fills a block of that size.
    const int32_t size = b->SaveToBuffer(nullptr, 0);
    if (size <= 0) return nullptr;
    auto* file = static_cast<uchar*>(std::malloc(size_t(size)));
    if (!file) return nullptr;
    b->SaveToBuffer(file, size);
    // The renderer's bitmap is let go before decoding, so its pixels need not stay in memory
    // beside the decoded picture. BitmapFromBMP then owns the file block, even when it fails.
    b.Reset();
    auto bitmap = BitmapFromBMP(file, size);
    if (!bitmap) return nullptr;
    bitmap->SetScale(1.0f);
    return bitmap;
}

// The renderer draws into the image's own pixels: the picture its file would give, with no file, no copy of
// it and no turning of its rows.
std::unique_ptr<TMainBitmap> TSVGImage::DrawBitmap(int32_t W, int32_t H, bool Stretch,
                                                   TSVGComponentParams Params, const QString& Layers) {
    using svg_classes::TPixelPool;
    // Keeps W * 4 * H within a 32-bit int without overflowing in the test itself. For H = 10000
    // the limit is 536870911 / 10000 = 53687 pixels of width.
    if (W <= 0 || H <= 0 || W > (INT32_MAX / 4) / H) return nullptr;
    const int32_t row = W * 4;
    uchar* pixels = TPixelPool::Pool().Take(size_t(row) * size_t(H));
    if (!pixels) return nullptr;
    // From here the image owns the pixels, and they return to the pool when the last QImage
    // sharing them goes. A failed rendering below can therefore just return; only a null image
    // needs the explicit Give.
    QImage img(pixels, W, H, row, QImage::Format_RGB32, TPixelPool::Give, pixels);
    if (img.isNull()) {
        TPixelPool::Give(pixels);
        return nullptr;
    }
    {
        std::lock_guard lock(FLock);
        FSVGComponent->SetLayers(reinterpret_cast<const char16_t*>(Layers.utf16()));
        if (!FRenderInto(FSVGComponent.Get(), pixels, W, H, row, Stretch, 0x00FFFFFF,
                         TSVGComponentParams(Params | FSVGParamsDef)))
            return nullptr;
    }
    // As the renderer's file says.
    img.setDotsPerMeterX(2835);
    img.setDotsPerMeterY(2835);
    auto bitmap = std::make_unique<TMainBitmap>();
    static_cast<QImage&>(*bitmap) = std::move(img);
    bitmap->SetScale(1.0f);
    return bitmap;
}

void TSVGImage::ReleaseSparePixels() {
    svg_classes::TPixelPool::Pool().Clear();
}

std::unique_ptr<TMainBitmap> TSVGImage::BitmapFromBMP(uchar* File, qsizetype Size) {
    // Frees the block on every way out, until the in-place image takes it over.
    std::unique_ptr<uchar, void (*)(void*)> file(File, std::free);
    auto bitmap = std::make_unique<TMainBitmap>();
    // Reads a little-endian number from its highest byte down: 28 00 00 00 in hex at position 14
    // gives 40. It does not check bounds, so the size test has to come first in the condition.
    const auto at = [&](int Pos, int Bytes) {
        uint32_t v = 0;
        for (int i = Bytes - 1; i >= 0; --i)
            v = (v << 8) | File[Pos + i];
        return v;
    };
    // What the renderer writes, a plain bottom-up file of 32 bits per pixel, becomes an opaque image as the
    // image reader makes it, without the reader's copies: in the file's own memory when its pixels are
    // aligned. Any other file goes through the reader.
    if (File && Size >= 54 && File[0] == 'B' && File[1] == 'M' && at(14, 4) == 40 && at(26, 2) == 1 &&
        at(28, 2) == 32 && at(30, 4) == 0) {
        const int32_t w = int32_t(at(18, 4)), h = int32_t(at(22, 4));
        const uint32_t offset = at(10, 4);
        const size_t row = size_t(w) * 4;
        // A negative height, which marks a top-down BMP, fails here and goes to the reader, as
        // does a file too short for its rows. The offset of at least 54 is the 14-byte file header
        // plus the 40-byte info header.
        if (w > 0 && h > 0 && offset >= 54 && size_t(Size) >= offset + row * size_t(h)) {
            uchar* pixels = File + offset;
            QImage img;
            const auto opaque = [w](uchar* Line) {
                auto* p = reinterpret_cast<uint32_t*>(Line);
                for (int x = 0; x < w; ++x)
                    p[x] |= 0xFF000000u;
            };
            // Pixels starting at offset 54 of a malloc block are not aligned, as 54 % 4 is 2, and
            // are copied row by row; at offset 56 they are used in place.
            if (reinterpret_cast<quintptr>(pixels) % 4 == 0) {
                // Rows are swapped from both ends inwards. With three rows, 0 and 2 change places
                // and row 1 meets itself, so it is only made opaque.
                for (int top = 0, bottom = h - 1; top <= bottom; ++top, --bottom) {
                    uchar* a = pixels + row * size_t(top);
                    uchar* b = pixels + row * size_t(bottom);
                    opaque(a);
                    if (a == b) continue;
                    opaque(b);
                    std::swap_ranges(a, a + row, b);
                }
                // The cleanup gets the start of the block, not the pixel address, because free
                // accepts only what malloc returned.
                img = QImage(pixels, w, h, qsizetype(row), QImage::Format_RGB32, std::free, file.get());
                if (img.isNull()) return nullptr;
                file.release(); // the image frees the file
            } else {
                img = QImage(w, h, QImage::Format_RGB32);
                if (img.isNull()) return nullptr;
                for (int y = 0; y < h; ++y) {
                    std::memcpy(img.scanLine(y), pixels + row * size_t(h - 1 - y), row);
                    opaque(img.scanLine(y));
                }
            }
            if (const int32_t dpm = int32_t(at(38, 4)); dpm > 0) img.setDotsPerMeterX(dpm);
            if (const int32_t dpm = int32_t(at(42, 4)); dpm > 0) img.setDotsPerMeterY(dpm);
            static_cast<QImage&>(*bitmap) = std::move(img);
            return bitmap;
        }
    }
    if (!File || !bitmap->loadFromData(File, int(Size))) return nullptr;
    return bitmap;
}

template <class F> TIntfPtr<ISVGImage> TSVGImageList::Get(const QString& Key, F Make) {
    const QString key = Key.toUpper();
    {
        std::lock_guard lock(svg_classes::Lock());
        auto it = FSortKey.find(key);
        // TryAddRef has already counted the reference that Adopt takes over. An image whose count
        // reached 0 is passed by, and a new one replaces its entry.
        if (it != FSortKey.end() && it->second->TryAddRef()) return TIntfPtr<ISVGImage>::Adopt(it->second);
    }
    // Made outside the lock, so two threads may both build the same key. The later one takes the
    // entry and the earlier one lives on uncached until its holders release it.
    TSVGImage* image = Make();
    // The reference is taken before the image enters the map, so a lookup never finds a new image
    // with a count of 0.
    TIntfPtr<ISVGImage> ref(image);
    std::lock_guard lock(svg_classes::Lock());
    image->FCacheKey = key;
    FSortKey[key] = image;
    return ref;
}

TIntfPtr<ISVGImage> TSVGImageList::GetSVGImage(const QByteArray& SVGHex, const QString& SVGFileName) {
    return Get(QString::number(SVGHex.size()) + u'_' + SVGFileName,
               [&] { return new TSVGImage(SVGHex, SVGFileName); });
}

TIntfPtr<ISVGImage> TSVGImageList::GetSVGImage(const QString& ResName, const TResourceModule* ResInstance) {
    // The module's address keeps equal names in different modules apart; for the program itself
    // "logo" becomes "LOGO_0".
    return Get(ResName + u'_' + QString::number(quintptr(ResInstance)),
               [&] { return new TSVGImage(ResName, ResInstance); });
}

TIntfPtr<ISVGImage> TSVGImageList::GetSVGImageFromfile(const QString& FileName) {
    return Get(FileName, [&] { return TSVGImage::CreateFromfile(FileName); });
}

int TSVGImageList::Count() {
    std::lock_guard lock(svg_classes::Lock());
    return int(FSortKey.size());
}

void TSVGImageList::Remove(TSVGImage* Image) {
    std::lock_guard lock(svg_classes::Lock());
    auto it = FSortKey.find(Image->FCacheKey);
    // The pointer is compared because the key may already belong to a newer image, which must stay
    // cached when the replaced one dies.
    if (it != FSortKey.end() && it->second == Image) FSortKey.erase(it);
}

TSVGImageList& SVGImageList() {
    static TSVGImageList list;
    return list;
}

TSVGLibZub::TSVGLibZub(const QString& ADefaultFileName) : FDefFileName(ADefaultFileName) {
    SetSilentLoadDLL(false);
    // Called from this constructor rather than left to the base, so virtual calls made inside it
    // reach this class's GetDLLFileName and LoadLibrary.
    AfterConstruction();
    // Missing entry points are reported by the image with its own text.
    SetSilentLoadDLL(true);
}

TSVGLibZub::~TSVGLibZub() {
    FreeLibrary();
}

QString TSVGLibZub::GetDLLFileName() {
    // Only a name in the program's folder: the loader never follows a folder given here.
    const QString name = QFileInfo(FDefFileName.trimmed()).fileName();
    return name.isEmpty() ? SVGLibDefaultFileName() : name;
}

void TSVGLibZub::LoadLibrary() {
    const QString path = QDir(ProgramFolder()).filePath(GetDLLFileName());
    if (!QFileInfo(path).isFile()) throw ERycoError(QStringLiteral("Brak biblioteki ") + path);
    TDLLBaseModule::LoadLibrary();
}

// The TNoLoad base constructor only stores the empty name, so the library is loaded once, by the
// call here.
TSVGGDILibZub::TSVGGDILibZub() : TSVGLibZub(QString(), TNoLoad{}) {
    AfterConstruction();
    SetSilentLoadDLL(true);
}

TSVGLibZub* SVGLib() {
    std::lock_guard lock(svg_classes::Lock());
    // The pointer is borrowed: null before the first load, and no longer valid after
    // ReleaseSVGLibrary or a failed Bind.
    return svg_classes::Lib().get();
}

void EnsureSVGLib() {
    std::lock_guard lock(svg_classes::Lock());
    svg_classes::EnsureSVGLibrary();
}

bool SVGLibLoaded() {
    std::lock_guard lock(svg_classes::Lock());
    return svg_classes::Loaded();
}

void ReleaseSVGLibrary() {
    std::lock_guard lock(svg_classes::Lock());
    // The entry points go first because they point into the library being unloaded. The next image
    // loads it and binds them again.
    svg_classes::ForgetEntryPoints();
    svg_classes::Lib().reset();
    svg_classes::GDILib().reset();
}

TSVGGDILibZub* SVGGDILib() {
    std::lock_guard lock(svg_classes::Lock());
    if (!svg_classes::GDILib()) svg_classes::GDILib() = std::make_unique<TSVGGDILibZub>();
    return svg_classes::GDILib().get();
}
