/*
 * Loads the icon set and checks its table, its tinted copies and its vector icons. The module
 * lists entries that hold either a plain picture or a mask, and a mask hands out a coloured copy
 * on request and keeps it for the next request of the same colour. The first test draws the whole
 * list onto one sheet, with the vector arrow in the cell after the last entry. The vector tests
 * feed SVG text to SetSVG and read back the size, the path bounds and the errors thrown for bad
 * input.
 */
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/resources_graph.h"
#include "ui_test_app.h"

#include "base/exception.h"

#include <QDir>
#include <QPainter>

#include <set>
#include <utility>

#include <gtest/gtest.h>

TEST(IconsModule, EveryIconLoadsWithItsSizeAndASheetIsDrawn) {
    EnsureTestApp();
    TIconsModule icons;
    const auto entries = icons.Entries();
    EXPECT_EQ(icons.ObjectCount(), int(entries.size()) + 1); // and the arrow
    // Each field is loaded by one row (a row naming another's field hands out one picture twice), and the
    // icons keep their places on the sheet.
    ASSERT_EQ(entries.size(), 210u);
    // Both kinds of picture are compared by address in one set, so a second row pointing at the
    // same object makes insert report false.
    std::set<const void*> seen;
    for (const auto& e : entries)
        EXPECT_TRUE(seen.insert(e.Plain ? static_cast<const void*>(e.Plain) : e.FA).second) << e.Name;
    // Positions count from 0, so 209 is the last of the 210 entries.
    const std::pair<size_t, const char*> places[] = {{0, "Back"},
                                                     {76, "old_ryco_img_new_document"},
                                                     {115, "Przewodnik"},
                                                     {117, "FaFile"},
                                                     {209, "FaLongArrow"}};
    for (const auto& [i, name] : places)
        EXPECT_STREQ(entries[i].Name, name);
    EXPECT_EQ(entries[58].Plain, icons.Exclamation16);
    EXPECT_EQ(entries[117].FA, icons.FaFile);
    struct {
        const QImage* image;
        QSize size;
    } const sizes[] = {{icons.Back, {32, 32}},
                       {icons.Link, {24, 24}},
                       {icons.Calendar, {16, 16}},
                       {icons.ListDown, {7, 7}},
                       {icons.PDF_File, {16, 20}},
                       {icons.Przewodnik, {410, 100}},
                       {icons.PIT11, {22, 32}},
                       {icons.old_ryco_img_czy_wiesz_ze, {15, 15}},
                       {&icons.FaCopy32->Bitmap(), {32, 33}},
                       {&icons.FaLongArrow->Bitmap(), {148, 50}}};
    for (const auto& s : sizes)
        EXPECT_EQ(s.image->size(), s.size);
    EXPECT_EQ(icons.Exclamation16->size(), icons.FaExclamation16->Bitmap().size());
    // The name is a pattern with a gap for the part that differs between pictures; the whole
    // series must be found.
    EXPECT_EQ(LoadBitmapList(QStringLiteral("Converting%s_GIF")).size(), 30u);

    // The sheet: every icon, FA ones in the accent colour, and the arrow drawn by the program.
    const int cell = 52, columns = 16, rows = int(entries.size()) / columns + 2;
    // With 210 entries, 210 / 16 gives 13, and 2 more makes 15 rows: a sheet of 832 by 780 pixels.
    // The extra rows hold the unfinished last row and leave room for the arrow even when the
    // entries fill their rows exactly.
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    sheet.fill(Qt::white);
    {
        // The inner block ends the painter before the sheet is saved.
        QPainter p(&sheet);
        int i = 0;
        for (const auto& e : entries) {
            const QImage& img = e.Plain ? *e.Plain : *e.FA->GetBitmap(ColorManager().Color());
            EXPECT_FALSE(img.isNull()) << e.Name;
            // Fits the icon into 44 by 44 pixels but never enlarges it more than twice. A 7x7 icon
            // would scale to 44x44 and is held to 14x14; the 410x100 one shrinks to 44x10.
            const QSize s =
                img.size().scaled(cell - 8, cell - 8, Qt::KeepAspectRatio).boundedTo(img.size() * 2);
            p.drawImage(QRect(QPoint((i % columns) * cell + 4, (i / columns) * cell + 4), s), img);
            ++i;
        }
        p.setPen(QPen(Qt::black, 2));
        // After the loop i equals the number of entries, so the arrow takes the next free cell:
        // for 210 that is column 2, row 13, at (108, 680).
        icons.SVGArrow->Draw(p,
                             QRectF((i % columns) * cell + 4, (i / columns) * cell + 4, cell - 8, cell - 8));
    }
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/formpages");
    QDir().mkpath(out);
    EXPECT_TRUE(sheet.save(out + QStringLiteral("/icons.png")));
}

TEST(IconsModule, ColouredCopiesAreMadeOncePerColour) {
    EnsureTestApp();
    TFABitmap trash(QStringLiteral("FaTrash_PNG"));
    const QImage* a = trash.GetBitmap(0xFF2980B9);
    // Equal pointers show that the second request returned the stored copy. The first pointer must
    // also stay valid while more colours are added, as it is compared again below.
    EXPECT_EQ(trash.GetBitmap(0xFF2980B9), a);
    const QImage* red = trash.GetBitmap(0xFFE74C3C);
    EXPECT_NE(red, a);
    trash.GetBitmap(0x80E74C3C); // alpha alone makes another colour
    EXPECT_EQ(trash.CopyCount(), 3);
    const QImage mask = trash.Bitmap().convertToFormat(QImage::Format_ARGB32);
    const QImage copy = red->convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            ASSERT_EQ(qAlpha(copy.pixel(x, y)), qAlpha(mask.pixel(x, y)));
            // Alpha must match at each pixel, but the colour is compared just where the mask is
            // fully opaque.
            if (qAlpha(mask.pixel(x, y)) == 255) {
                ++opaque;
                EXPECT_EQ(copy.pixel(x, y), 0xFFE74C3Cu);
            }
        }
    // Without this count an empty or fully transparent mask would pass the loop with no colour
    // compared.
    EXPECT_GT(opaque, 10);
    EXPECT_THROW(TFABitmap(QStringLiteral("NoSuchIcon_PNG")), ERycoError);
}

TEST(SVGIcon, PathsOnlyScaledIntoTheRectangle) {
    EnsureTestApp();
    TSVGIcon arrow;
    // Followed step by step, the path's x runs from 18.334 to 190.017 and its y from -0.297 to
    // 160.3. The left edge is still expected at 0, not at 18.334, while the top does go below 0.
    arrow.SetSVG(QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
        "<path d=\"m100.43 160.3v-39.55h-82.096v-81.497h82.096v-39.55l89.587 80.299z\"/></svg>"));
    // The width attribute is not used for the size; the viewBox further down is.
    EXPECT_EQ(arrow.Width(), 0);
    ASSERT_EQ(arrow.Childs().size(), 1u);
    EXPECT_NEAR(arrow.AbsoluteRect().right(), 190.017, 0.001);
    EXPECT_NEAR(arrow.AbsoluteRect().bottom(), 160.3, 0.001);
    EXPECT_EQ(arrow.AbsoluteRect().left(), 0);
    EXPECT_NEAR(arrow.AbsoluteRect().top(), -0.297, 0.001); // its tip rises just above 0
    // A second dot starts a new number, so "1.5.5" is read as 1.5 and .5.
    EXPECT_EQ(TSVGPath::SplitFractions(QStringLiteral("m1.5.5 2.25")), QStringLiteral("m1.5 .5 2.25"));

    TSVGIcon grouped;
    grouped.SetSVG(QStringLiteral("<svg viewBox=\"0 0 10 20\"><g><path d=\"M0 0L10 10\"/></g><rect/></svg>"));
    EXPECT_EQ(grouped.Width(), 10);
    EXPECT_EQ(grouped.Height(), 20);
    EXPECT_TRUE(grouped.Childs().empty()); // inside a group: nothing drawn
    TSVGIcon bad;
    // A fraction in the viewBox is refused, and so is the XML that breaks off on the next line;
    // both end in the same exception type.
    EXPECT_THROW(bad.SetSVG(QStringLiteral("<svg viewBox=\"0 0 1.5 2\"/>")), ERycoError);
    EXPECT_THROW(bad.SetSVG(QStringLiteral("<svg")), ERycoError);
}
