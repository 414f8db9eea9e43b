#pragma once
// Page drawings bound to the SVG renderer library: the image, its bitmap, the image cache and the
// wrappers that load the library from the program's folder.

#include "app/utils/dll_base_module.h"
#include "base/intf_ptr.h"
#include "calc/framework/resources.h"
#include "platform/svglib/svglib_intf.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

class TMainBitmap : public QImage {
public:
    TMainBitmap() = default;
    float Scale() const { return FScale; }
    void SetScale(float Value) { FScale = Value; }

private:
    float FScale = 1.0f;
};

class ISVGImage {
public:
    virtual int _AddRef() = 0;
    virtual int _Release() = 0;
    virtual void SetLayers(const QString& Value) = 0;
    virtual QString GetLayers() = 0;
    virtual int GetID() = 0;
    virtual TIntfPtr<ISVGBitmap> GetSVGBitmap(float W, float H, bool Stretch, TSVGComponentParams Params) = 0;
    virtual intptr_t GetBitmapWinHandle(float W, float H, bool Stretch, TSVGComponentParams Params) = 0;
    virtual std::unique_ptr<TMainBitmap> CreateBitmap(float W, float H, bool Stretch,
                                                      TSVGComponentParams Params) = 0;

protected:
    ~ISVGImage() = default;
};

class TSVGImage : public ISVGImage {
public:
    // The RCDATA resource ResName of the module ResInstance (nullptr: the program).
    TSVGImage(const QString& ResName, const TResourceModule* ResInstance);
    // SVG data held in memory, SVGFileName naming it.
    TSVGImage(const QByteArray& SVGHex, const QString& SVGFileName);
    static TSVGImage* CreateFromfile(const QString& FileName);
    TSVGImage(const TSVGImage&) = delete;
    TSVGImage& operator=(const TSVGImage&) = delete;

    int _AddRef() override;
    int _Release() override;
    // A reference for a cached image that may be on its way out; false when it already is.
    bool TryAddRef();

    void SetLayers(const QString& Value) override;
    QString GetLayers() override;
    int GetID() override { return FID; }
    ISVGComponent* SVGComponent() const { return FSVGComponent.Get(); }
    TSVGComponentParams SVGParamsDef() const { return FSVGParamsDef; }

    TIntfPtr<ISVGBitmap> GetSVGBitmap(float W, float H, bool Stretch, TSVGComponentParams Params) override;
    // The layers of this one rendering, whatever the image's own are.
    TIntfPtr<ISVGBitmap> GetSVGBitmap(float W, float H, bool Stretch, TSVGComponentParams Params,
                                      const QString& Layers);
    intptr_t GetBitmapWinHandle(float W, float H, bool Stretch, TSVGComponentParams Params) override;
    std::unique_ptr<TMainBitmap> CreateBitmap(float W, float H, bool Stretch,
                                              TSVGComponentParams Params) override;
    std::unique_ptr<TMainBitmap> CreateBitmap(float W, float H, bool Stretch, TSVGComponentParams Params,
                                              const QString& Layers);

    // The picture of a renderer's BMP file of Size bytes (a malloc block, taken over), as the image reader
    // reads it.
    static std::unique_ptr<TMainBitmap> BitmapFromBMP(uchar* File, qsizetype Size);
    // Frees the pixels of freed pages kept for the next pages drawn.
    static void ReleaseSparePixels();
    // Options a name asks for: "_NCP", "_CPH" and "_NFI" from its third character on.
    static TSVGComponentParams ParamsFromName(const QString& Name);
    // Half to the even neighbour.
    static int32_t RoundSize(float Value);
    // Live images and whether the entry points are bound (tests).
    static int LiveCount();
    static bool EntryPointsBound();

protected:
    virtual ~TSVGImage();

private:
    TSVGImage() = default;
    enum class TSource { Resource, Memory, File };
    void Load(TSource Source, const QString& Name, const QByteArray& Data, const TResourceModule* Module);
    std::unique_ptr<TMainBitmap> DrawBitmap(int32_t W, int32_t H, bool Stretch, TSVGComponentParams Params,
                                            const QString& Layers);

    int FID = 0;
    TIntfPtr<ISVGComponent> FSVGComponent;
    TRenderSVGComponentIntoProc* FRenderInto = nullptr; // the renderer's optional export
    QString FLayers;
    TSVGComponentParams FSVGParamsDef = 0;
    QString FCacheKey;
    std::atomic<int> FRefCount{0};
    std::mutex FLock;
    friend class TSVGImageList;
};

// Images by key, not owned; an image leaves the cache when it is freed.
class TSVGImageList {
public:
    TIntfPtr<ISVGImage> GetSVGImage(const QByteArray& SVGHex, const QString& SVGFileName);
    TIntfPtr<ISVGImage> GetSVGImage(const QString& ResName, const TResourceModule* ResInstance);
    TIntfPtr<ISVGImage> GetSVGImageFromfile(const QString& FileName);
    int Count();
    void Remove(TSVGImage* Image);

private:
    template <class F> TIntfPtr<ISVGImage> Get(const QString& Key, F Make);
    std::map<QString, TSVGImage*> FSortKey; // upper-case keys
};

TSVGImageList& SVGImageList();

class TSVGLibZub : public TDLLBaseModule {
public:
    // An empty name is the program's renderer; a name with a folder still loads from the program's folder.
    explicit TSVGLibZub(const QString& ADefaultFileName);
    ~TSVGLibZub() override;
    QString GetDLLFileName() override;
    // Only the file beside the program: never a carried copy written elsewhere.
    void LoadLibrary() override;
    QString DefFileName() const { return FDefFileName; }
    using TDLLBaseModule::LookupExport;

protected:
    struct TNoLoad {};
    TSVGLibZub(const QString& ADefaultFileName, TNoLoad) : FDefFileName(ADefaultFileName) {}

private:
    QString FDefFileName;
};

// Printing's renderer: the same library, its GDI options have no meaning here.
class TSVGGDILibZub : public TSVGLibZub {
public:
    TSVGGDILibZub();
};

inline const QString& SVGLibDefaultFileName() {
    static const QString name = QStringLiteral("SVGLibZub.so");
    return name;
}

// The process-wide renderer: loaded on the first image, released by ReleaseSVGLibrary.
TSVGLibZub* SVGLib();
// Loads the renderer now unless it is loaded (a failing load shows its box on the calling thread).
void EnsureSVGLib();
bool SVGLibLoaded();
void ReleaseSVGLibrary();
// Printing's library, created once when first asked for.
TSVGGDILibZub* SVGGDILib();
