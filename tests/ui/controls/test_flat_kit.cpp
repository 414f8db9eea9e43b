/*
 * Checks the flat controls: buttons and their menu kinds, progress bar, icon label, search and
 * icon edits, and the default KRS button with its hint. Hover and leave events are sent directly
 * to a control, while clicks and keys go through QTest. Looks are read back from the parts of the
 * control, such as its frame, caption and icon. The hint popup factory is global, so the test that
 * replaces it has to put the kit's own back.
 */
#include "ui/controls/icons_module.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/text_hint_helper.h"
#include "ui_test_app.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

// The kit's own hint popups, put back after a test used fakes.
static const TTextHintPopupFactory& KitHintPopups() {
    // Initialised once, on the first call, and unchanged after that, so the first call has to come
    // before a test installs a fake.
    static const TTextHintPopupFactory kit = TextHintPopupFactory();
    return kit;
}
// Makes that first call during start-up, before any test runs; the value itself has no use.
[[maybe_unused]] static const bool kKitHintPopupsKept = (KitHintPopups(), true);

namespace {

// Sent straight to the widget, so the hover look does not depend on where the real pointer is.
void Enter(QWidget* W) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(W, &e);
}

void Leave(QWidget* W) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(W, &e);
}

} // namespace

TEST(FlatButtons, LookByState) {
    EnsureTestApp();
    QWidget panel;
    auto* b = new TFlatButton(&panel);
    b->resize(100, 30);
    b->SetText("Drukuj");
    panel.show();
    EXPECT_EQ(b->LastLook(), TFlatButtonLook::Normal);
    EXPECT_EQ(b->Content()->Stroke()->Color(), 0xFFD3D3D3u);
    EXPECT_FALSE(ColorManager().IsRegistered(b->Content()->Stroke())); // an explicit colour
    EXPECT_EQ(b->Background()->Fill()->Kind(), uiplatform::TBrushKind::Gradient);
    EXPECT_EQ(b->Caption()->FontColor(), 0xFF000000u);

    Enter(b);
    EXPECT_EQ(b->LastLook(), TFlatButtonLook::MouseOver); // the focused look, unchanged in the base
    Leave(b);
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(b->LastLook(), TFlatButtonLook::Pressed);
    QTest::mouseRelease(b, Qt::LeftButton);
    // A button in a disabled panel looks disabled, though it is enabled itself.
    panel.setEnabled(false);
    // Qt sets this attribute only when a widget is disabled itself, so false shows that the state
    // came from the panel.
    EXPECT_FALSE(b->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_EQ(b->LastLook(), TFlatButtonLook::Disabled);
    EXPECT_TRUE(b->graphicsEffect());
    panel.setEnabled(true);
    EXPECT_NE(b->LastLook(), TFlatButtonLook::Disabled);

    b->SetDefault(true);
    EXPECT_TRUE(b->Caption()->font().bold());
}

// A click runs the click handler and the click list, in that order, each once.
TEST(FlatButtons, AClickRunsTheHandlerAndTheClickList) {
    EnsureTestApp();
    // The list has to run without a handler too, not only after one.
    for (bool handler : {false, true}) {
        QWidget panel;
        auto* b = new TFlatButton(&panel);
        b->resize(100, 30);
        panel.show();
        QStringList runs;
        if (handler) b->OnClick = [&](QObject*) { runs << QStringLiteral("handler"); };
        b->OnClickList().Add([&](void*) { runs << QStringLiteral("list"); }, &panel);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(runs, handler ? (QStringList{"handler", "list"}) : (QStringList{"list"}));
    }
}

// A picture given to a button with a caption is its icon, left of the caption, not laid over it.
TEST(FlatButtons, APictureGivenToACaptionedButtonSitsLeftOfTheCaption) {
    EnsureTestApp();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    // With the caption set last, the picture first goes to a button without one and has to become
    // the icon when the caption arrives.
    for (bool textFirst : {true, false}) {
        SCOPED_TRACE(textFirst);
        QWidget panel;
        auto* b = new TFlatButton(&panel);
        b->resize(120, 28);
        if (textFirst) b->SetText(QStringLiteral("Akceptuj"));
        b->AssignBitmap(&picture);
        if (!textFirst) b->SetText(QStringLiteral("Akceptuj"));
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // Image() is the picture laid over the whole button, so it must be gone once there is a
        // caption.
        EXPECT_FALSE(b->Image());
        ASSERT_TRUE(b->Icon());
        EXPECT_FALSE(b->Icon()->geometry().intersects(b->Caption()->geometry()));
        EXPECT_LT(b->Icon()->geometry().right(), b->Caption()->geometry().left());
        // A null picture takes the icon away again.
        b->AssignBitmap(nullptr);
        EXPECT_FALSE(b->Icon());
    }
}

TEST(FlatButtons, AutoSize) {
    EnsureTestApp();
    TFlatButton b;
    b.resize(200, 30);
    b.SetAutoSize(true); // without a caption only the flag
    EXPECT_EQ(b.width(), 200);
    b.SetText("Zapisz");
    const int caption = b.Caption()->width();
    EXPECT_EQ(b.width(), caption + 10); // the caption and twice its left margin
    b.CreateIcon();
    b.SetText("Zapisz jako");
    // Margins of 10 as before, then 16 for the icon and 5 beside it.
    EXPECT_EQ(b.width(), b.Caption()->width() + 10 + 16 + 5);

    TFlatButton m;
    m.CreateIcon();
    m.SetText("OK");
    m.SetAutoSize(true);
    m.SetAutoSizeMinWidth(80);
    // The minimum is the width of the whole button, so the caption is left with 80 - 10 = 70.
    EXPECT_EQ(m.width(), 80); // icon or not
    EXPECT_EQ(m.Caption()->width(), 70);
    EXPECT_EQ(m.CalculateWidth(), 0); // no main window yet
}

TEST(FlatButtons, MenuEntriesAndDeleteColours) {
    EnsureTestApp();
    QWidget holder;
    auto* m = new TFlatButtonMenu(&holder);
    m->CreateCaption();
    // Unchecked and without the mouse, an entry has neither frame nor visible background.
    EXPECT_EQ(m->Content()->Sides(), 0);
    EXPECT_FLOAT_EQ(m->Background()->Opacity(), 0);
    int checked = 0, changes = 0;
    m->OnChecked = [&](QObject*) { ++checked; };
    m->OnChangeList().Add([&](void*) { ++changes; });
    m->SetIsChecked(true);
    m->SetIsChecked(true); // the same value still reports
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(m->Content()->Sides(), uiplatform::sdAll); // checked: framed
    m->SetIsChecked(false);
    // Unchecking does not call OnChecked, so the count stays at 2.
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(m->Content()->Sides(), 0);
    Enter(m);
    EXPECT_EQ(m->Content()->Sides(), uiplatform::sdAll);

    // Their icons have their colours from the start, not only once the look changes.
    TFlatButtonMenuDelete del(nullptr, KitIcons().FaTrash);
    EXPECT_EQ(del.Icon()->FAColor(), 0xFFE74C3Cu);
    TFlatButtonMenuClear clear(nullptr, KitIcons().FaDelete);
    EXPECT_EQ(clear.Icon()->FAColor(), 0xFF808080u);
    del.UpdateStyle();
    EXPECT_EQ(del.Icon()->FAColor(), 0xFFE74C3Cu);
    TFlatButtonDelete plain;
    plain.CreateIcon();
    // This kind gets its icon after construction, so the colour comes with the style update.
    plain.UpdateStyle();
    EXPECT_EQ(plain.Icon()->FAColor(), 0xFFE74C3Cu);
}

TEST(FlatProgressBar, InnerWidth) {
    EnsureTestApp();
    TFlatProgressBar bar;
    bar.resize(200, 10);
    EXPECT_TRUE(ColorManager().IsRegistered(bar.Progress()->Fill()));
    // The width is 200 × Value / Max: 5 of 10 gives 100 and 1 of 4 gives 50. A value above Max
    // stops at the full 200, and a Max of 0 gives 0 instead of a division by zero.
    struct {
        float Max, Value;
        double Width;
    } cases[] = {{0, 5, 0}, {10, 0, 0}, {10, 5, 100}, {10, 25, 200}, {4, 1, 50}};
    for (const auto& c : cases) {
        bar.SetMax(c.Max);
        bar.SetValue(c.Value);
        EXPECT_DOUBLE_EQ(bar.Progress()->Width(), c.Width) << c.Max << " " << c.Value;
    }
}

TEST(LabelIcon, WidthAndIconColours) {
    EnsureTestApp();
    TLabelIcon l;
    l.Caption()->SetText("Wysłano");
    const int plain = l.width();
    EXPECT_EQ(plain, l.Caption()->width() + 10);
    uComponents::TImage* first = l.AddIcon();
    l.AddIcon();
    EXPECT_EQ(first->FAColor(), 0u); // no colour until one is given
    l.UpdateWidth();
    // The label keeps its caption centred by reserving 2 × 16 = 32 on each side; without symmetry
    // only one side is reserved and 32 remain.
    EXPECT_EQ(l.width(), plain + 64); // two 16 icons reserved on both sides
    l.SetSymetric(false);
    EXPECT_EQ(l.width(), plain + 32);
    // Giving the accent colour also registers the icons as followers, so they change with it
    // later.
    l.FaColorImages(ColorManager().Color());
    EXPECT_EQ(first->FAColor(), ColorManager().Color());
    EXPECT_TRUE(ColorManager().IsRegistered(first));
}

TEST(SearchEdit, SearchFiresOnceAfterTheLastKey) {
    EnsureTestApp();
    TFlatSearchEdit s;
    s.resize(200, 24);
    s.show();
    int searches = 0, tracking = 0;
    s.OnSearch = [&](QObject*) { ++searches; };
    s.OnChangeTracking = [&](QObject*) { ++tracking; };
    EXPECT_TRUE(s.DefaultText()->isVisibleTo(&s));
    EXPECT_EQ(s.Image()->FAColor(), 0xFF808080u);
    QTest::keyClicks(s.Edit(), "ab");
    // A wait may last longer than asked. The check for no search is made only if less than 450 of
    // the 500 ms have really passed since the last key.
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    EXPECT_EQ(tracking, 2);
    EXPECT_EQ(searches, 0);
    EXPECT_TRUE(s.SearchTimer()->isActive());
    EXPECT_EQ(s.SearchTimer()->interval(), 500);
    QTest::qWait(300);
    if (sinceLastKey.elapsed() < 450) {
        EXPECT_EQ(searches, 0);
    } // a stalled machine proves nothing here
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches > 0; }, 2000));
    // Time for a wrong second search to show up: two keys must lead to one search.
    QTest::qWait(50);
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(s.DefaultText()->isVisibleTo(&s));
    EXPECT_EQ(s.Image()->FAColor(), ColorManager().Color());
    EXPECT_FALSE(s.ClearButton()->isVisibleTo(&s)); // not enabled: never shown

    // With the grey icon switched off, an empty field keeps the accent colour.
    s.SetGrayIconIfEmpty(false);
    s.Edit()->clear();
    EXPECT_EQ(s.Image()->FAColor(), ColorManager().Color());
    // Enabling the clear button only permits it; it appears with the first character and hides
    // again when the field is emptied.
    s.ClearButton()->setEnabled(true);
    QTest::keyClicks(s.Edit(), "x");
    EXPECT_TRUE(s.ClearButton()->isVisibleTo(&s));
    s.ClearButton()->click();
    EXPECT_TRUE(s.Edit()->text().isEmpty());
    EXPECT_FALSE(s.ClearButton()->isVisibleTo(&s));
}

TEST(SearchEdit, IconEditMarksAMissingValue) {
    EnsureTestApp();
    TFlatIconEdit e;
    e.resize(200, 24);
    e.show();
    EXPECT_EQ(e.FlatSearchEdit()->DefaultText()->Text(), QStringLiteral("Wybierz plik"));
    EXPECT_TRUE(e.CheckRequire());
    e.SetRequire(true);
    // Spaces alone count as a missing value.
    e.FlatSearchEdit()->Edit()->setText("   ");
    EXPECT_FALSE(e.CheckRequire());
    EXPECT_EQ(e.Shape()->Stroke()->Color(), 0xFFE74C3Cu);
    // A second failed check meets a frame that is already red. If it stored the colour again, it
    // would store the red, and typing could not bring the grey frame back.
    EXPECT_FALSE(e.CheckRequire()); // the colour before the mark is kept once
    QTest::keyClicks(e.FlatSearchEdit()->Edit(), "a");
    EXPECT_EQ(e.Shape()->Stroke()->Color(), 0xFFD3D3D3u);
    EXPECT_TRUE(e.CheckRequire());
}

TEST(DefaultOPPButton, ClickLookAndHint) {
    EnsureTestApp();
    int made = 0, shown = 0;
    struct TPopup : ITextHintPopup {
        int* Shown;
        void Show() override { ++*Shown; }
        bool IsOpen() const override { return false; }
        void SetIsOpen(bool) override {}
    };
    // Counts the popups made and checks the text and position asked for; each popup counts its
    // Show calls in the same local.
    SetTextHintPopupFactory([&](const TTextHintPopupParams& P) {
        ++made;
        EXPECT_EQ(P.Text, TDefaultOPPButton::OPPDefaultKRSMessage());
        EXPECT_EQ(P.Position, uiplatform::TCalloutPosition::Top);
        auto p = std::make_unique<TPopup>();
        p->Shown = &shown;
        return p;
    });
    TDefaultOPPButton b;
    EXPECT_EQ(b.DefaultLabel()->Text(), QStringLiteral("Ustaw domyślny"));
    const int narrow = b.width();
    int clicks = 0;
    b.OnClick = [&](QObject*) { ++clicks; };
    // Clicks are reported later, from the event loop, and two in a row are merged into one. The
    // extra wait after the first report would catch a second.
    b.Click();
    b.Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks > 0; }, 1000));
    QTest::qWait(20);
    EXPECT_EQ(clicks, 1);

    Enter(&b);
    EXPECT_TRUE(b.DefaultLabel()->font().underline());
    Leave(&b);
    b.SetIsDefault(true);
    EXPECT_EQ(b.DefaultLabel()->Text(), QStringLiteral("Domyślny KRS!"));
    EXPECT_TRUE(b.DefaultLabel()->font().bold());
    EXPECT_TRUE(b.DefaultLabel()->font().italic());
    EXPECT_NE(b.width(), narrow);
    // Read after the change, so the text is measured in the bold italic font the label now has;
    // the button resizes itself to fit it.
    const QFont f = b.DefaultLabel()->font();
    const QPointF size = CalculateTextSize(&f, "Domyślny KRS!");
    EXPECT_EQ(b.width(), int(size.x() + size.y() + 5));
    Enter(&b);
    // Once it is the default, hovering no longer underlines the label, though the hint still
    // shows.
    EXPECT_FALSE(b.DefaultLabel()->font().underline());
    // The popup is made at the first hover and used again at the second: two shows, one creation.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(made, 1);
    // The fake factory refers to locals of this test, so it must not stay installed after them.
    SetTextHintPopupFactory(KitHintPopups());
}
