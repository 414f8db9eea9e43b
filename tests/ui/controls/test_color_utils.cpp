/*
 * Checks the table of message colours, colour arithmetic, bitmap tinting, gradients, the accent
 * colour manager and the layout of shapes. Colours are 32-bit values with alpha in the top byte,
 * then red, green and blue. The manager under test is a local object, so its changes do not reach
 * the shared one, but the message table is global.
 */
#include "ui/controls/color_utils.h"

#include <QImage>

#include <gtest/gtest.h>

namespace test_color_utils {

using namespace uiplatform;

TEST(Colours, LookTableAndArithmetic) {
    TMessageTypeRec rec;
    EXPECT_FALSE(GetMessageTypeRec(mteNull, rec));
    EXPECT_EQ(GetMessageTypeUnfocusColor(mteNull), 0u);
    EXPECT_EQ(GetMessageTypeBackgroundFieldColor(mteNull), 0u);
    ASSERT_EQ(MessageTypeRecs().size(), 6u);
    EXPECT_EQ(MessageTypeRecs().front().MessageTypeEnum, mteNote);

    // The table already holds mteHigh, so this registration is ignored: the entry keeps its own
    // colours and there are still 6 entries.
    RegisterMessageTypeRec(TMessageTypeRec::Create(mteHigh, 1, 2, 3, 4, 5, 0));
    ASSERT_TRUE(GetMessageTypeRec(mteHigh, rec));
    EXPECT_EQ(rec.BackGroundColor, 0xFFFF6347u);
    EXPECT_EQ(rec.FontStyles, fsBold);
    EXPECT_EQ(MessageTypeRecs().size(), 6u);
    EXPECT_EQ(GetMessageTypeBackgroundFieldColor(mteInfo), FieldColorNote);
    EXPECT_EQ(GetMessageTypeUnfocusColor(mteMid), 0xFFFFB7A7u);

    // The delta is added to red, green and blue separately and held within 0 to 255, with alpha
    // untouched: FF - 20 = EB, while FF + 40 stays FF and 05 - 10 becomes 00.
    struct {
        TAlphaColor in;
        int delta;
        TAlphaColor out;
    } const cases[] = {
        {0xFFFFE3C7, -20, 0xFFEBCFB3}, {0x80FF0010, 40, 0x80FF2838}, {0xFF050505, -10, 0xFF000000}};
    for (const auto& c : cases)
        EXPECT_EQ(ChangeColorBrightness(c.in, c.delta), c.out) << std::hex << c.in;
    EXPECT_EQ(MakeAlphaColor(0x12, 0x34, 0x56, 0x78), 0x78123456u);
    EXPECT_EQ(ColorWithAlpha(0xFF123456, 0x40), 0x40123456u);
}

TEST(Colours, ColorizeKeepsAlpha) {
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(10, 20, 30, 255));
    img.setPixel(1, 0, qRgba(10, 20, 30, 0x80));
    ColorizeBitmap(img, 0xFFFF0000);
    // Converted so that the pixels read as plain, not premultiplied, values whatever format the
    // tinting leaves. Rounding at half alpha may cost one step of red, hence the tolerance.
    const QImage straight = img.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(straight.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(straight.pixel(1, 0)), 0x80);
    EXPECT_NEAR(qRed(straight.pixel(1, 0)), 255, 1);
    EXPECT_EQ(qGreen(straight.pixel(1, 0)), 0);
}

TEST(Colours, GradientsAndStyleObjects) {
    TRectangle r;
    SetDefaultBackgroundGradient(&r);
    EXPECT_EQ(r.Fill()->Kind(), TBrushKind::Gradient);
    ASSERT_EQ(r.Fill()->Gradient().Points.size(), 2u);
    EXPECT_EQ(r.Fill()->Gradient().Points[0].Color, 0xFFDDE7F5u);
    EXPECT_EQ(r.Fill()->Gradient().StartPosition, QPointF(0.5, 1));
    SetSkyBlueTopGradient(&r);
    EXPECT_EQ(r.Fill()->Gradient().Style, TGradientStyle::Radial);
    EXPECT_FLOAT_EQ(r.Fill()->Gradient().Points[1].Offset, 0.4f);

    // The gradient goes to the child named background, and only if it is a rectangle; a text of
    // that name is left alone.
    TControl styled;
    auto* notRect = new TText(&styled);
    notRect->setObjectName(QStringLiteral("background"));
    ApplyBackgroundStyleGradient(&styled); // not a rectangle: nothing happens
    TControl styled2;
    auto* bg = new TRectangle(&styled2);
    bg->setObjectName(QStringLiteral("background"));
    ApplyBackgroundStyleGradient(&styled2);
    EXPECT_EQ(bg->Fill()->Kind(), TBrushKind::Gradient);
}

TEST(Colours, AccentFollowersAndBroadcast) {
    TColorManager m;
    EXPECT_EQ(m.Color(), 0xFF2980B9u);
    int changes = 0;
    // Counts only notifications that carry this very manager as their sender.
    m.OnChangeList().Add([&](void* s) { changes += s == &m; });
    TRectangle r;
    TText t;
    m.SetObjectColor(r.Fill());
    m.SetObjectColor(&t);
    m.SetObjectColor(r.Stroke());
    m.SetObjectColor(r.Stroke(), 0xFFE74C3C); // an explicit colour: no longer follows
    // The fill and the text are left: the stroke was registered too, but its explicit colour took
    // it off again.
    EXPECT_EQ(m.Count(), 2);
    // Setting the colour it already has tells nobody.
    m.SetColor(0xFF2980B9);
    EXPECT_EQ(changes, 0);
    m.SetColor(0xFF112233);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(r.Fill()->Color(), 0xFF112233u);
    EXPECT_EQ(t.FontColor(), 0xFF112233u);
    EXPECT_EQ(r.Stroke()->Color(), 0xFFE74C3Cu);

    {
        TRectangle gone;
        m.SetObjectColor(gone.Fill());
    } // freed without unregistering: dropped on the next change
    m.SetColor(0xFF445566);
    EXPECT_EQ(m.Count(), 2);
    // Null is accepted and changes nothing.
    m.UnregisterObject(nullptr);
    m.UnregisterObject(&t);
    EXPECT_FALSE(m.IsRegistered(&t));
    EXPECT_EQ(&ColorManager(), &ColorManager());
}

TEST(Shapes, AlignMarginsPaddingAndHitTest) {
    TLayout root;
    root.SetPadding(QMarginsF(5, 5, 5, 5));
    root.SetSize(200, 100);
    auto* top = new TRectangle(&root);
    top->SetSize(10, 20);
    top->SetAlign(TAlignLayout::Top);
    auto* left = new TRectangle(&root);
    left->SetSize(30, 10);
    left->SetMargins(QMarginsF(2, 0, 0, 0));
    left->SetAlign(TAlignLayout::Left);
    auto* client = new TRectangle(&root);
    client->SetAlign(TAlignLayout::Client);
    // Each shape takes its share of what is left inside the padding. The top one gets 200 - 2 × 5
    // = 190 across, the left one starts at 5 + 2 = 7 below it and is 95 - 25 = 70 high, and the
    // client gets 195 - 37 = 158 from where the left one ends.
    EXPECT_EQ(top->BoundsRect(), QRectF(5, 5, 190, 20));
    EXPECT_EQ(left->BoundsRect(), QRectF(7, 25, 30, 70));
    EXPECT_EQ(client->BoundsRect(), QRectF(37, 25, 158, 70));
    EXPECT_EQ(root.ObjectAtPoint(QPointF(50, 50)), client);
    client->SetHitTest(false);
    EXPECT_EQ(root.ObjectAtPoint(QPointF(50, 50)), nullptr); // a layout takes no hits
    // Opacities multiply along the parents: 0.5 × 0.5 = 0.25.
    client->SetOpacity(0.5f);
    root.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(client->AbsoluteOpacity(), 0.25f);
}

} // namespace test_color_utils
