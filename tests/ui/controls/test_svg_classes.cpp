/*
 * Loads the renderer library, draws small SVG pages through it, and checks pixels, layer choice,
 * cached pages, file reading and load failures. The fixture points settings, resources and library
 * folders at a temporary directory and the build's program folder, then unloads the library after
 * each test. Creating an image brings the library in and binds its entry points, so a test that
 * wants another renderer must name it in the settings first. Drawn bitmaps are compared with known
 * colours or, byte for byte, with what the renderer's own file gives.
 */
#include "ui/controls/resources_graph.h"
#include "ui/controls/svg_classes.h"
#include "ui_test_app.h"

#include "base/exception.h"
#include "platform/settings_store.h"
#include "platform/svglib/bmp_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace test_svg_classes {

// A 100 x 50 page in two layers, named by group id: bg fills the left half red, cf the lower right
// quarter blue. The upper right quarter is left undrawn. So (10, 10) tests bg, (90, 40) tests cf,
// and (90, 5) shows the bare page.
const char* const kPage =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<g id="bg"><rect x="0" y="0" width="50" height="50" fill="#ff0000"/></g>
<g id="cf"><rect x="50" y="25" width="50" height="25" fill="#0000ff"/></g>
</svg>)";

struct TSVGFixture : ::testing::Test {
    QTemporaryDir Dir;
    TResourceModule Module;
    void SetUp() override {
        EnsureTestApp();
        // Settings are kept under the temporary folder, so UseLibrary does not touch those of the
        // user running the tests.
        platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        TDLLBaseModule::SetTempLibraryFolder(Dir.filePath(QStringLiteral("tmp")));
        Module.Root = Dir.path();
        // The module finds a resource as a file of that name under its Root; the QFile closes, and
        // so flushes, when SetUp returns.
        QFile f(Dir.filePath(QStringLiteral("P1S1_BG_CF_SVG")));
        f.open(QIODevice::WriteOnly);
        f.write(kPage);
    }
    // Library and resource cache outlive a test unless dropped here. The next test may name
    // another renderer and has a new temporary folder. The images a test holds in local pointers
    // are already gone when this runs.
    void TearDown() override {
        ReleaseSVGLibrary();
        ClearResourceCache();
    }
    // Call it before the first image or SVGLib() of a test: a library already loaded is handed
    // back as it is.
    void UseLibrary(const QString& Name) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             QStringLiteral("Software\\ZubSoft\\RycoZub\\Params"),
                                             QStringLiteral("SVGLibDefName"), Name);
    }
};

QRgb At(const QImage& img, int x, int y) {
    // Alpha is forced to 255 so that pixels compare equal to qRgb values, which are opaque; these
    // checks look at colour alone.
    return img.pixel(x, y) | 0xFF000000u;
}

TEST(SVGImageNames, OptionsAndRounding) {
    struct {
        const char* name;
        TSVGComponentParams params;
    } const cases[] = {
        {"P37S1_NCP", SVGParam(so_NoClipPath)},
        {"P37S1_NCP_CPH", 0},
        {"P37S1_CPH_NCP", 0},
        {"_NCPP37", 0},
        {"P37_ncp_NFI", TSVGComponentParams(SVGParam(so_NoClipPath) | SVGParam(so_NoFilters))},
        {"P37_NFI", SVGParam(so_NoFilters)},
        {"P37", 0},
    };
    // The cases fix the rules: _NCP and _NFI count in either letter case and can be combined, _CPH
    // before or after _NCP cancels it, and _NCP with more letters straight after it, as in
    // _NCPP37, is no option.
    for (const auto& c : cases)
        EXPECT_EQ(TSVGImage::ParamsFromName(QString::fromLatin1(c.name)), c.params) << c.name;
    // Halves go to the even neighbour: 299.5 and 300.5 both give 300, where rounding halves up
    // would give 301 for the second.
    EXPECT_EQ(TSVGImage::RoundSize(299.5f), 300);
    EXPECT_EQ(TSVGImage::RoundSize(300.5f), 300);
    EXPECT_EQ(TSVGImage::RoundSize(0.4f), 0);
}

TEST_F(TSVGFixture, TheRendererDrawsLayersOnAnOpaquePage) {
    TIntfPtr<TSVGImage> image(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
    ASSERT_TRUE(image->SVGComponent());
    // With no name in the settings, the default file in the program folder is used.
    EXPECT_EQ(SVGLib()->DLLFileName(), QDir(QStringLiteral(RYCO_BIN_DIR)).filePath(SVGLibDefaultFileName()));
    auto all = image->CreateBitmap(100, 50, false, 0);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), QSize(100, 50));
    EXPECT_FLOAT_EQ(all->Scale(), 1.0f);
    EXPECT_EQ(At(*all, 10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(At(*all, 90, 40), qRgb(0, 0, 255));
    EXPECT_EQ(At(*all, 90, 5), qRgb(255, 255, 255)); // nothing drawn there: white, not black

    TSVGImageRecord page;
    page.SVGImage = image;
    // Print settings with false replace the image's layer list by one without bg, so the red half
    // disappears. The list may name layers the page lacks: dt and im have no group in it.
    page.SetPrintSettings(false);
    EXPECT_EQ(image->GetLayers(), QStringLiteral("cf\r\ndt\r\nim\r\n"));
    auto noBackground = image->CreateBitmap(100, 50, false, 0);
    EXPECT_EQ(At(*noBackground, 10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(At(*noBackground, 90, 40), qRgb(0, 0, 255));
    // Layers of one rendering leave the image's own alone.
    auto bgOnly = image->CreateBitmap(100, 50, false, 0, QStringLiteral("bg\r\n"));
    EXPECT_EQ(At(*bgOnly, 90, 40), qRgb(255, 255, 255));
    EXPECT_EQ(image->GetLayers(), QStringLiteral("cf\r\ndt\r\nim\r\n"));
    // A zero width gives a null bitmap, not an empty one or an exception.
    EXPECT_FALSE(image->CreateBitmap(0, 50, false, 0));
    EXPECT_EQ(image->GetBitmapWinHandle(10, 10, false, 0), 0);

    TIntfPtr<TSVGImage> memory(new TSVGImage(QByteArray(kPage), QStringLiteral("page.svg")));
    EXPECT_TRUE(memory->CreateBitmap(20, 10, true, 0));
    EXPECT_GT(memory->GetID(), image->GetID());
    // A resource that does not exist passes the constructor and shows up as a null bitmap when
    // drawn.
    TIntfPtr<TSVGImage> missing(new TSVGImage(QStringLiteral("NOPE_SVG"), &Module));
    EXPECT_FALSE(missing->CreateBitmap(10, 10, false, 0));
}

// A page drawn again is drawn as the first time, whatever was drawn in between: the renderer keeps its last
// pages by what they were drawn from (text, layers, size, fitting), so none of those may give another's
// pixels.
TEST_F(TSVGFixture, APageDrawnAgainIsThePageItWasWhateverCameBetween) {
    QByteArray green(kPage);
    // The green page has exactly the length of the red one, so a key made from the length alone
    // would mix them up.
    green.replace("#ff0000", "#00ff00");
    TIntfPtr<TSVGImage> page(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
    TIntfPtr<TSVGImage> same(new TSVGImage(QByteArray(kPage), QStringLiteral("same.svg")));
    TIntfPtr<TSVGImage> other(new TSVGImage(green, QStringLiteral("green.svg")));
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    // Neighbouring cases mostly differ in one thing: layers, height, fitting or text. At 100 x 100
    // stretched, heights double: (10, 10) is row 5 of the page, red, and (90, 40) is row 20, above
    // the blue that starts at 25, so white.
    const struct {
        TSVGImage* image;
        int w, h;
        bool stretch;
        const char* layers;
        QRgb at10x10, at90x40;
    } cases[] = {
        {page.Get(), 100, 50, false, "", red, blue},
        {page.Get(), 100, 50, false, "cf\r\n", white, blue},
        {page.Get(), 100, 50, false, "bg\r\n", red, white},
        {page.Get(), 100, 100, false, "", white, white}, // the page kept to its shape: a white band above
        {page.Get(), 100, 100, true, "", red, white},
        {other.Get(), 100, 50, false, "", qRgb(0, 255, 0), blue},
        {same.Get(), 100, 50, false, "", red, blue}, // another image of the same text
    };
    // In the second round each page comes back after all the others were drawn, when the renderer
    // may answer from what it kept.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const auto drawn =
                c.image->CreateBitmap(float(c.w), float(c.h), c.stretch, 0, QString::fromLatin1(c.layers));
            // Stops the test here, since the lines below use the bitmap.
            ASSERT_TRUE(drawn);
            ASSERT_EQ(drawn->size(), QSize(c.w, c.h));
            EXPECT_EQ(At(*drawn, 10, 10), c.at10x10) << round << " " << c.w << "x" << c.h << " " << c.layers;
            EXPECT_EQ(At(*drawn, 90, 40), c.at90x40) << round << " " << c.w << "x" << c.h << " " << c.layers;
        }
}

// The renderer's files become the images the image reader makes of them: the renderer's own (pixels aligned,
// turned in place), the older layout with the pixels right after the header, and other kinds of file.
TEST_F(TSVGFixture, ARenderedFileReadsAsTheImageReaderReadsIt) {
    TIntfPtr<TSVGImage> image(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
    TIntfPtr<ISVGBitmap> rendered = image->GetSVGBitmap(101, 37, true, 0, QString());
    ASSERT_TRUE(rendered);
    // SaveToBuffer with a null buffer returns the size needed; the second call fills a buffer of
    // that size.
    QByteArray own(rendered->SaveToBuffer(nullptr, 0), '\0');
    rendered->SaveToBuffer(own.data(), int32_t(own.size()));
    // Alpha left unset where the file does not use it, and colours on every row.
    QImage varied(7, 5, QImage::Format_ARGB32);
    // All channels stay in 0 to 255 for 7 x 5 pixels: red up to 180, green up to 200, blue from
    // 176 to 200, alpha up to 120. Width 7 also makes the 24 bit rows 21 bytes, which BMP pads to
    // 24.
    for (int y = 0; y < varied.height(); ++y)
        for (int x = 0; x < varied.width(); ++x)
            varied.setPixel(x, y, qRgba(x * 30, y * 50, 200 - x * y, x * 20));
    QByteArray bmp24;
    {
        QBuffer out(&bmp24);
        out.open(QIODevice::WriteOnly);
        varied.convertToFormat(QImage::Format_RGB888).save(&out, "BMP");
    }
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"renderer", own},
        {"pixels after the header", svglib::BmpFile(varied)},
        {"24 bits", bmp24},
    };
    for (const auto& c : cases) {
        // Qt's own reading of the same bytes is the reference for format, size, resolution and
        // pixels.
        const QImage expected = QImage::fromData(c.file);
        ASSERT_FALSE(expected.isNull()) << c.name;
        // BitmapFromBMP gets a malloc block of its own, which this test does not free afterwards,
        // nor the one refused at the end. Working on a copy also keeps the case's bytes unchanged.
        auto* copy = static_cast<uchar*>(std::malloc(size_t(c.file.size())));
        std::memcpy(copy, c.file.constData(), size_t(c.file.size()));
        std::unique_ptr<TMainBitmap> read = TSVGImage::BitmapFromBMP(copy, c.file.size());
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->format(), expected.format()) << c.name;
        EXPECT_EQ(read->size(), expected.size()) << c.name;
        EXPECT_EQ(read->dotsPerMeterX(), expected.dotsPerMeterX()) << c.name;
        EXPECT_EQ(read->dotsPerMeterY(), expected.dotsPerMeterY()) << c.name;
        for (int y = 0; y < expected.height(); ++y)
            EXPECT_EQ(std::memcmp(read->constScanLine(y), expected.constScanLine(y),
                                  size_t(expected.bytesPerLine())),
                      0)
                << c.name << " row " << y;
    }
    // Ten bytes are fewer than the 14 of a BMP file header, and they are not even initialised, so
    // the size alone must lead to the refusal.
    EXPECT_FALSE(TSVGImage::BitmapFromBMP(static_cast<uchar*>(std::malloc(10)), 10));
}

// A page is drawn straight into its image's pixels, which may be those of a page freed before: the image
// is the one the renderer's file gives, byte for byte, whatever was drawn in those pixels last.
TEST_F(TSVGFixture, APageDrawnIntoItsPixelsIsThePageOfTheRenderersFile) {
    // Text and a stroke between pixel borders give partly covered pixels, which make a byte
    // comparison strict. The stroke's left edge runs from 5.5 - 0.75 = 4.75 to 6.25, or 9.5 to
    // 12.5 at double size.
    const QByteArray text =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
<g id="bg"><rect x="0" y="0" width="300" height="60" fill="#dfe6ee"/></g>
<g id="cf"><text x="10" y="40" font-size="22px" font-family="DejaVu Sans">Numer identyfikacji podatkowej</text>
<rect x="5.5" y="70" width="280" height="56" fill="none" stroke="#000000" stroke-width="1.5"/></g>
</svg>)";
    TIntfPtr<TSVGImage> page(new TSVGImage(text, QStringLiteral("text.svg")));
    TIntfPtr<TSVGImage> other(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
    // The long way round: render, save as a file in memory, read it back. If nothing was rendered
    // the size is 0; one byte is still allocated, since malloc(0) may return null.
    const auto fromFile = [](TSVGImage* Image, int W, int H, const QString& Layers) {
        TIntfPtr<ISVGBitmap> b = Image->GetSVGBitmap(float(W), float(H), true, 0, Layers);
        const int32_t size = b ? b->SaveToBuffer(nullptr, 0) : 0;
        auto* file = static_cast<uchar*>(std::malloc(size_t(std::max(size, 1))));
        if (b) b->SaveToBuffer(file, size);
        return TSVGImage::BitmapFromBMP(file, size);
    };
    const struct {
        TSVGImage* image;
        int w, h;
        const char* layers;
    } cases[] = {
        {page.Get(), 600, 400, ""},        {other.Get(), 600, 400, ""}, // the same size: pixels used again
        {page.Get(), 600, 400, "cf\r\n"},  {page.Get(), 333, 222, "bg\r\ncf\r\n"},
        {other.Get(), 333, 222, "bg\r\n"}, {page.Get(), 1, 1, ""},
    };
    for (const auto& c : cases) {
        const QString layers = QString::fromLatin1(c.layers);
        // Both bitmaps of a case are freed at the end of its pass, so their pixels are free for
        // the next case of the same size.
        const std::unique_ptr<TMainBitmap> expected = fromFile(c.image, c.w, c.h, layers);
        const std::unique_ptr<TMainBitmap> drawn =
            c.image->CreateBitmap(float(c.w), float(c.h), true, 0, layers);
        ASSERT_TRUE(expected && drawn) << c.w << " " << c.layers;
        EXPECT_EQ(drawn->format(), expected->format());
        EXPECT_EQ(drawn->size(), expected->size());
        EXPECT_EQ(drawn->dotsPerMeterX(), expected->dotsPerMeterX());
        EXPECT_EQ(drawn->dotsPerMeterY(), expected->dotsPerMeterY());
        EXPECT_FLOAT_EQ(drawn->Scale(), 1.0f);
        // Four bytes a pixel, compared row by row over the visible width, so any padding after a
        // row does not count.
        for (int y = 0; y < expected->height(); ++y)
            ASSERT_EQ(std::memcmp(drawn->constScanLine(y), expected->constScanLine(y), size_t(c.w) * 4), 0)
                << c.w << "x" << c.h << " " << c.layers << " row " << y;
    }
    // After the spare pixels are given up, drawing has to work from fresh memory.
    TSVGImage::ReleaseSparePixels();
    EXPECT_TRUE(page->CreateBitmap(600, 400, true, 0, QString()));
}

TEST_F(TSVGFixture, CacheEntryPointsAndLiveCount) {
    {
        // Resource names are matched without regard to case: the second request returns the same
        // object and the count stays 1.
        TIntfPtr<ISVGImage> a = SVGImageList().GetSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module);
        TIntfPtr<ISVGImage> b = SVGImageList().GetSVGImage(QStringLiteral("p1s1_bg_cf_svg"), &Module);
        EXPECT_EQ(a.Get(), b.Get());
        EXPECT_EQ(SVGImageList().Count(), 1);
        EXPECT_TRUE(TSVGImage::EntryPointsBound());
    }
    // The list does not keep images alive: once both pointers have left the block the entry is
    // gone, and with the last image the entry points are unbound.
    EXPECT_EQ(SVGImageList().Count(), 0);
    EXPECT_EQ(TSVGImage::LiveCount(), 0);
    EXPECT_FALSE(TSVGImage::EntryPointsBound());
    TSVGLibZub* lib = SVGLib();
    ASSERT_TRUE(lib);
    TIntfPtr<TSVGImage> again(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
    EXPECT_TRUE(TSVGImage::EntryPointsBound());
    EXPECT_EQ(SVGLib(), lib); // bound again, not loaded again
}

TEST_F(TSVGFixture, AnotherRendererNamedInTheSettings) {
    // A folder in the setting is not followed: the file is the one in the program's folder.
    UseLibrary(QStringLiteral("/elsewhere/SVGFake_black.so"));
    TIntfPtr<TSVGImage> image(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
    EXPECT_EQ(SVGLib()->DLLFileName(),
              QDir(QStringLiteral(RYCO_BIN_DIR)).filePath(QStringLiteral("SVGFake_black.so")));
    auto bmp = image->CreateBitmap(30, 20, false, 0);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(At(*bmp, 0, 0), qRgb(0, 0, 0));
    // Opening the same file again reaches the library already loaded, so these functions report on
    // the very calls the image made.
    QLibrary fake(SVGLib()->DLLFileName());
    auto last = reinterpret_cast<int (*)()>(fake.resolve("FakeLastWidth"));
    auto lastH = reinterpret_cast<int (*)()>(fake.resolve("FakeLastHeight"));
    auto inits = reinterpret_cast<int (*)()>(fake.resolve("FakeInitCalls"));
    ASSERT_TRUE(last && lastH && inits);
    EXPECT_EQ(inits(), 1);
    // The sizes reach the library rounded: 299.5 as 300 and 0.4 as 0. CreateBitmap with the same
    // sizes gives null because the height becomes 0.
    image->GetSVGBitmap(299.5f, 0.4f, false, 0);
    EXPECT_EQ(last(), 300);
    EXPECT_EQ(lastH(), 0);
    EXPECT_FALSE(image->CreateBitmap(299.5f, 0.4f, false, 0));
}

TEST_F(TSVGFixture, AMissingLibraryIsReportedAndNotLookedForElsewhere) {
    UseLibrary(QStringLiteral("NoSuchRenderer.so"));
    try {
        TIntfPtr<TSVGImage> image(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
        // FAIL returns from the test and does not throw, so the handler below sees just the
        // library's error.
        FAIL() << "no error";
    } catch (const ERycoError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Brak biblioteki "))) << e.what();
    }
    EXPECT_FALSE(SVGLibLoaded());
    // The temporary library folder stays empty: the failed search put nothing there.
    EXPECT_TRUE(QDir(Dir.filePath(QStringLiteral("tmp"))).isEmpty());
}

TEST_F(TSVGFixture, AMissingEntryPointReleasesTheLibrary) {
    UseLibrary(QStringLiteral("SVGFake_noexport.so"));
    try {
        TIntfPtr<TSVGImage> image(new TSVGImage(QStringLiteral("P1S1_BG_CF_SVG"), &Module));
        FAIL() << "no error";
    } catch (const ERycoError& e) {
        // The message names a fixed file, whatever library the settings chose.
        EXPECT_EQ(e.Message(), QStringLiteral("W SVGLibZub.dll brak procedury GetSVGComponent."));
    }
    // The constructor that throws must leave nothing behind: neither a loaded library nor bound
    // entry points.
    EXPECT_FALSE(SVGLibLoaded());
    EXPECT_FALSE(TSVGImage::EntryPointsBound());
    // Memory data needs only the other entry point, which the library has.
    TIntfPtr<TSVGImage> memory(new TSVGImage(QByteArray(kPage), QStringLiteral("x.svg")));
    EXPECT_TRUE(memory->SVGComponent());
}

} // namespace test_svg_classes
