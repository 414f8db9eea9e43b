/*
 * Checks the helpers that turn SVG text and resource files into pages, pictures and marked
 * letters. Parsing tests feed literal strings and compare numbers, the resource test builds a
 * temporary folder whose file names are the resource names, and the last ones walk trees of
 * widgets and shapes. A recurring point is which bad input raises ERycoError and which is passed
 * over with a default or an empty result. Tests that touch widgets, pictures or fonts first make
 * sure the application object exists.
 */
#include "ui/controls/resources_graph.h"
#include "ui/controls/ui_helpers.h"
#include "ui_test_app.h"

#include "app/utils/dll_base_module.h"
#include "base/exception.h"
#include "platform/settings_store.h"
#include "ui/controls/uiplatform.h"

#include <QBuffer>
#include <QFile>
#include <QKeySequence>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace test_resources_graph {

// The file is flushed and closed when f goes out of scope, so a resource is complete on disk once
// this returns.
void Write(const QString& Path, const QByteArray& Data) {
    QFile f(Path);
    f.open(QIODevice::WriteOnly);
    f.write(Data);
}

// Encodes a one-colour picture of 4 by 3 pixels; the page test recognises its thumbnail by that
// size.
QByteArray Png(QColor c) {
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(c);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

TEST(UIHelpers, TransformsNumbersAndStringArrays) {
    QTransform m;
    ParseSVGTransform(QStringLiteral("scale(2)"), m);
    EXPECT_EQ(m, QTransform(2, 0, 0, 0, 2, 0, 0, 0, 1));
    // The parser replaces the matrix rather than adding to it: (1, 1) goes to (6, 1), whereas the
    // earlier scale by 2 would have left its mark on both coordinates. The omitted second number
    // counts as 0.
    ParseSVGTransform(QStringLiteral("translate(5)"), m);
    EXPECT_EQ(m.map(QPointF(1, 1)), QPointF(6, 1));
    QTransform a, b;
    ParseSVGTransform(QStringLiteral("matrix(1,2,3,4,5,6)"), a);
    // Runs of spaces and commas act as one separator.
    ParseSVGTransform(QStringLiteral("matrix(1  2 3,,4 5 6)"), b);
    EXPECT_EQ(a, b);
    // The six SVG numbers fill the first two columns of Qt's matrix row by row, so 5 and 6 land in
    // the translation row.
    EXPECT_EQ(a, QTransform(1, 2, 0, 3, 4, 0, 5, 6, 1));
    // An operation the parser does not handle leaves the matrix as it was, seen by the 7 that
    // survives. A matrix with too few numbers is an error instead.
    QTransform kept(1, 0, 0, 0, 1, 0, 7, 7, 1);
    ParseSVGTransform(QStringLiteral("rotate(45)"), kept);
    EXPECT_EQ(kept.dx(), 7);
    EXPECT_THROW(ParseSVGTransform(QStringLiteral("matrix(1,2,3)"), kept), ERycoError);
    EXPECT_DOUBLE_EQ(StrToFloatCommaOrPoint(QStringLiteral("0,5")), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloatCommaOrPoint(QStringLiteral("0.5")), 0.5);
    EXPECT_THROW(StrToFloatCommaOrPoint(QStringLiteral("x")), ERycoError);

    QStringList l;
    StringArrayAdd(l, QStringLiteral("a"));
    StringArrayAdd(l, QStringLiteral("a"));
    StringArrayAddUnique(l, QStringLiteral("a"));
    // The uniqueness test is case sensitive, so "A" joins "a"; StringArrayContainsText ignores
    // case, also for Polish letters.
    StringArrayAddUnique(l, QStringLiteral("A"));
    EXPECT_EQ(l, QStringList({"a", "a", "A"}));
    EXPECT_TRUE(StringArrayContainsText({QStringLiteral("łąka")}, QStringLiteral("ŁĄKA")));
}

TEST(SVGHelper, UnderlinesFollowDashedGroupsAndTransforms) {
    // A minus sign may begin a new number without a separator, so a space is put before it. One
    // that follows an exponent's e belongs to the number and stays.
    EXPECT_EQ(TSVGHelper::NormalizeCoords(QStringLiteral("m10-5h20-3")), QStringLiteral("m10 -5h20 -3"));
    EXPECT_EQ(TSVGHelper::NormalizeCoords(QStringLiteral("1.5e-3-2")), QStringLiteral("1.5e-3 -2"));
    const auto u = TSVGHelper::SVGUnderlines(QStringLiteral(R"SVG(<svg>
      <g stroke-dasharray="1,1" transform="translate(10,20)"><path d="m100 200h50"/>
        <g><path d="m1 2h3"/></g>
        <path d="m1 2 3 4h5"/>
      </g>
      <path d="m7 8h9"/>
      <path stroke-dasharray="2" d="m7-8h9"/>
    </svg>)SVG"));
    // Two of the five paths count. The first is directly in the dashed group and gets its
    // translation, (100, 200) becoming (110, 220); the last carries its own dash attribute. Left
    // out are the path in the nested group, the one whose m has two coordinate pairs, and the one
    // with no dashes.
    ASSERT_EQ(u.size(), 2u);
    EXPECT_FLOAT_EQ(u[0].X, 110);
    EXPECT_FLOAT_EQ(u[0].Y, 220);
    EXPECT_FLOAT_EQ(u[0].W, 50);
    EXPECT_FLOAT_EQ(u[1].Y, -8);
}

TEST(SVGHelper, TextRunsCarryTheRunningStateAndTheRegisteredClip) {
    const QString svg = QStringLiteral(R"SVG(<svg>
      <text>before any x</text>
      <defs><clipPath id="clipPath1240"><path d="M 10 20 H 110 V 220 H 10 Z"/></clipPath>
            <clipPath id="other"><path d="M 0 0 H 5 V 5 Z"/></clipPath></defs>
      <g clip-path="url(#clipPath1240)" transform="translate(1,2)">
        <text x="5 6 7" y="30" font-size="12px" font-family="DejaVu Sans" font-weight="bold">Abc</text>
        <g clip-path="url(#other)"><text font-size="9">=</text></g>
      </g>
    </svg>)SVG");
    const auto t = TSVGHelper::SVGTextArray(svg);
    // The text that comes before any x has no position and is dropped. The one holding "=" has no
    // x of its own but is kept, as it takes over the state left by the text before it.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Text, QStringLiteral("Abc"));
    // The group's translation by (1, 2) is added to the positions: 5, 6, 7 become 6, 7, 8 and the
    // baseline 30 becomes 32. The rectangle runs from the first x to the last, hence a width of 2,
    // and reaches one font size up from the baseline.
    EXPECT_EQ(t[0].X, (std::vector<double>{6, 7, 8}));
    EXPECT_EQ(t[0].Rect, QRectF(6, 32 - 12, 2, 12));
    EXPECT_EQ(t[0].FontFamilly, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(t[0].FontBold);
    EXPECT_EQ(t[0].ClipRectID, QStringLiteral("clipPath1240"));
    EXPECT_EQ(t[0].ClipRect, QRectF(QPointF(11, 22), QPointF(110, 220)));
    // The state runs on: font size without px is ignored, the unregistered clip changes nothing.
    EXPECT_EQ(t[1].FontSize, 12);
    EXPECT_EQ(t[1].ClipRectID, QStringLiteral("clipPath1240"));
    // The second argument limits the result to the listed texts.
    const auto eq = TSVGHelper::SVGTextArray(svg, {QStringLiteral("=")});
    ASSERT_EQ(eq.size(), 1u);
    EXPECT_EQ(eq[0].Text, QStringLiteral("="));
    // A position that is not a number and XML that breaks off both raise, rather than giving a
    // partial list.
    EXPECT_THROW(TSVGHelper::SVGTextArray(QStringLiteral("<svg><text x=\"a\">q</text></svg>")), ERycoError);
    EXPECT_THROW(TSVGHelper::SVGTextArray(QStringLiteral("<svg><text")), ERycoError);
}

TEST(PageResources, InfoTextsNamesAndPictureSeries) {
    EnsureTestApp();
    TSVGInfoRecord info;
    info.ReadSize(QStringLiteral("[P11]\r\nSVGWidth=624.15\r\n"));
    EXPECT_FLOAT_EQ(info.Width, 624.15f);
    EXPECT_FLOAT_EQ(info.Height, 0);
    // Each read sets both sizes afresh. The width of 624.15 from the first read does not linger
    // when the new value cannot be parsed, and a missing key gives 0 as well. Key names ignore
    // case.
    info.ReadSize(QStringLiteral("[P11]\r\nsvgwidth=abc\r\nSVGHeight=911.17"));
    EXPECT_FLOAT_EQ(info.Width, 0);
    EXPECT_FLOAT_EQ(info.Height, 911.17f);

    // Declared before the module that reads from it, so the folder is removed only after the
    // module is gone.
    QTemporaryDir dir;
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    TResourceModule m{dir.path()};
    // Texts are cached by name, so the pages here take a name the program's own pages do not use.
    const QByteArray svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400" viewBox="0 0 1500 2000"/>)";
    Write(dir.filePath(QStringLiteral("P11_24S1_BG_CF_SVG")), svg);
    Write(dir.filePath(QStringLiteral("P11_24S1_BG_CF_INFO")),
          "[P11_24S1_BG_CF]\r\nSVGWidth=624.15\r\nSVGHeight=911.17\r\n");
    Write(dir.filePath(QStringLiteral("P11_24S1_BG_CF_ZBMP")), Png(Qt::red));
    Write(dir.filePath(QStringLiteral("P2S1_SVG")), svg);
    // The first three names differ only in the suffix, given in capitals, left out or in small
    // letters, and must lead to the same page. Its size comes from the information text, 624.15,
    // and not from the drawing's own width of 300.
    const auto pages =
        LoadSVGPageImages({QStringLiteral("P11_24S1_BG_CF_SVG"), QStringLiteral("P11_24S1_BG_CF"),
                           QStringLiteral("P11_24S1_BG_CF_svg"), QStringLiteral("P2S1_SVG")},
                          &m);
    ASSERT_EQ(pages.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[size_t(i)].Info.IDName, QStringLiteral("P11_24S1_BG_CF"));
        EXPECT_FLOAT_EQ(pages[size_t(i)].Info.Width, 624.15f);
        ASSERT_TRUE(pages[size_t(i)].Thumbnail);
        EXPECT_EQ(pages[size_t(i)].Thumbnail->size(), QSize(4, 3));
        EXPECT_TRUE(pages[size_t(i)].SVGImage->SVGComponent());
    }
    // No information text: the drawing's root gives the size, the page still opens.
    EXPECT_FALSE(pages[3].Thumbnail);
    // Taken from the root's width and height, not from its viewBox of 1500 by 2000.
    EXPECT_FLOAT_EQ(pages[3].Info.Width, 300);
    EXPECT_FLOAT_EQ(pages[3].Info.Height, 400);
    EXPECT_TRUE(pages[3].SVGImage->CreateBitmap(30, 40, false, 0));

    TSVGInfoRecord missing;
    // Reading the information text directly is strict, unlike the page loader above, which carries
    // on without it.
    EXPECT_THROW(missing.LoadFromRes(QStringLiteral("NONE_INFO"), &m), ERycoError);
}

TEST(PageResources, ProgramPictures) {
    EnsureTestApp();
    // The array starts with a picture in it, so the call is tried on a list that is not empty. The
    // check accepts an empty result, because the pictures may not be available to the test.
    TBitmapArray pictures{QImage(1, 1, QImage::Format_RGB32)};
    LoadCzyWieszZeImages(pictures);
    EXPECT_TRUE(pictures.empty() || !pictures.front().isNull());
    // A series with no members is an empty list, but a single picture asked for by name must
    // exist.
    EXPECT_TRUE(LoadBitmapList(QStringLiteral("NoSuchSeries%s_PNG")).empty());
    EXPECT_THROW(LoadBitmap(QStringLiteral("NoSuchPicture_PNG")), ERycoError);
}

TEST(UIHelpers, PresenceAndShortcutLetters) {
    EnsureTestApp();
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* control = new QWidget(panel);
    EXPECT_EQ(FindParentCommonForm(control), &window);
    EXPECT_EQ(FindParentCommonForm(&window), &window);
    QObject loose;
    EXPECT_EQ(FindParentCommonForm(&loose), nullptr);
    // The window is never shown, so the answer cannot rest on real visibility: it depends on
    // whether the control or a parent such as the panel was hidden.
    EXPECT_TRUE(IsControlShown(control));
    panel->hide();
    EXPECT_FALSE(IsControlShown(control));
    panel->show();
    control->hide();
    EXPECT_FALSE(IsControlShown(control));
    EXPECT_FALSE(IsMouseOverControl(nullptr));

    // Only Alt shortcuts mark a letter, so Ctrl+P gives -1 although the text has a P. The index
    // counts from 0 and case is ignored: in "drukuj pit" the p is at 7.
    EXPECT_EQ(ShortcutCharIndex(QKeySequence(QStringLiteral("Ctrl+P")), QStringLiteral("Drukuj PIT")), -1);
    EXPECT_EQ(ShortcutCharIndex(QKeySequence(QStringLiteral("Alt+P")), QStringLiteral("drukuj pit")), 7);
    EXPECT_EQ(ShortcutCharIndex(QKeySequence(QStringLiteral("Alt+X")), QStringLiteral("Drukuj")), -1);
    QTextLayout layout(QStringLiteral("abc"));
    SetUnderlinedChar(layout, 1);
    ASSERT_EQ(layout.formats().size(), 1);
    EXPECT_TRUE(layout.formats()[0].format.font().underline());
    // An index of -1 removes the mark.
    SetUnderlinedChar(layout, -1);
    EXPECT_TRUE(layout.formats().isEmpty());
    QImage img(200, 40, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DrawTextWithShortcut(p, QRectF(0, 0, 200, 40), QKeySequence(QStringLiteral("Alt+D")), Qt::AlignLeft,
                         Qt::AlignVCenter, false, QStringLiteral("Drukuj"));
    // Painting ends before the pixel is read and compared with the opaque white the picture was
    // filled with.
    p.end();
    EXPECT_NE(img.pixel(10, 20), qRgb(255, 255, 255) | 0xFF000000u);
}

// Layout that counts repaint requests instead of carrying them out, so a test can tell how often
// one was made.
class TCountingLayout : public uiplatform::TLayout {
public:
    using TLayout::TLayout;
    void Repaint() override { ++Repaints; }
    int Repaints = 0;
};

TEST(UIHelpers, TextShapesFoundDepthFirstAndTheirLetterUnderlined) {
    EnsureTestApp();
    TCountingLayout button;
    // The tree puts one text two levels down in the first child and another directly under the
    // button. A search level by level would find the second one first, so the expected result
    // proves the order.
    auto* frame = new uiplatform::TRectangle(&button);
    auto* deep = new uiplatform::TText(new uiplatform::TLayout(frame));
    auto* later = new uiplatform::TText(&button);
    deep->SetText(QStringLiteral("Drukuj"));
    later->SetText(QStringLiteral("Zapisz"));
    // The first child's subtree comes before the next child; a text shape finds itself; none without one.
    EXPECT_EQ(FindTextObject(&button), deep);
    EXPECT_EQ(FindTextObject(later), later);
    uiplatform::TLayout empty;
    new uiplatform::TRectangle(&empty);
    EXPECT_EQ(FindTextObject(&empty), nullptr);
    EXPECT_EQ(FindTextObject(nullptr), nullptr);
    // With no text shape below, the call has nothing to mark and must simply return.
    UnderlineTextChar(&empty, 0);

    // Marks one character, the "u" at index 2 of "Drukuj", in the first text found and leaves the
    // other text alone. The repaint is requested from the object passed in, once per call, and
    // clearing with -1 requests one too.
    UnderlineTextChar(&button, 2);
    EXPECT_EQ(button.Repaints, 1);
    ASSERT_EQ(deep->Layout().formats().size(), 1);
    EXPECT_EQ(deep->Layout().formats()[0].start, 2);
    EXPECT_EQ(deep->Layout().formats()[0].length, 1);
    EXPECT_TRUE(deep->Layout().formats()[0].format.font().underline());
    EXPECT_EQ(deep->Layout().text(), QStringLiteral("Drukuj"));
    EXPECT_TRUE(later->Layout().formats().isEmpty());
    UnderlineTextChar(&button, -1);
    EXPECT_EQ(button.Repaints, 2);
    EXPECT_TRUE(deep->Layout().formats().isEmpty());
    // A new text takes the layout along and drops the old underline.
    UnderlineTextChar(&button, 0);
    deep->SetText(QStringLiteral("Wyślij"));
    EXPECT_EQ(deep->Layout().text(), QStringLiteral("Wyślij"));
    EXPECT_TRUE(deep->Layout().formats().isEmpty());
}

} // namespace test_resources_graph
