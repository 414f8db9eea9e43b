/*
 * Checks TRectangle in its roles as tab strip, tab, check box and button, and the factor that
 * makes up for the user's font size. The tab tests build a TStrip, whose handlers log each event
 * under the sender's name, so that the order of calls can be compared as a list. Each test calls
 * EnsureApp before it makes a widget, because Qt needs an application object first. The font size
 * factor is shared by the whole program, so the tests that change it set it back to 1.
 */
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/user_font_size.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using uFormulComponents::TRectangle;

namespace {

// QApplication keeps references to argc and argv for its whole life, hence the statics. An
// application that already exists is used as it is, and the one made here is left alive for the
// tests that follow.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "t";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// The handlers capture this, so a TStrip must not be copied or moved. The tabs are children of
// Strip and are deleted with it; Tabs only points to them.
struct TStrip {
    TRectangle Strip;
    std::vector<TRectangle*> Tabs;
    QStringList Events;
    explicit TStrip(int Count) {
        Strip.SetComponentType(ctTabControl);
        for (int i = 0; i < Count; ++i) {
            auto* t = new TRectangle(&Strip);
            t->SetComponentType(ctTabItem);
            t->setObjectName(QStringLiteral("t%1").arg(i));
            t->TabItemOnChange = [this](QObject* S) { Events << S->objectName() + ":change"; };
            Tabs.push_back(t);
        }
        // Next is true for the tab about to be checked and false for the one about to be
        // unchecked. The flag is left alone here, which lets the change go ahead.
        Strip.TabControlOnBeforeChange = [this](QObject* S, bool Next, bool&) {
            Events << S->objectName() + (Next ? ":before-on" : ":before-off");
        };
        Strip.TabControlOnChange = [this](QObject*) { Events << QStringLiteral("strip:change"); };
    }
};

} // namespace

// The order is the contract: first both tabs are asked, then the old one reports its change, then
// the strip, and the new one last.
TEST(TabLikeRectangle, CheckingATabUnchecksItsSiblingInOrder) {
    EnsureApp();
    TStrip s(3);
    s.Tabs[0]->SetTabItemChecked(true);
    s.Events.clear();
    s.Tabs[2]->SetTabItemChecked(true);
    EXPECT_EQ(s.Events,
              QStringList({"t2:before-on", "t0:before-off", "t0:change", "strip:change", "t2:change"}));
    EXPECT_FALSE(s.Tabs[0]->TabItemChecked());
    EXPECT_EQ(s.Tabs[2]->TabItemRectangle()->Shape()->Fill()->Color(), ColorManager().Color());
    // Registration ties the checked tab's fill to the program's colour, so it is more than a copy
    // of the current value.
    EXPECT_TRUE(ColorManager().IsRegistered(s.Tabs[2]->TabItemRectangle()->Shape()->Fill()));
    EXPECT_EQ(s.Tabs[0]->TabItemRectangle()->Shape()->Fill()->Color(), 0xFFD3D3D3u);
    s.Events.clear();
    s.Tabs[2]->SetTabItemChecked(true); // unchanged: nothing
    EXPECT_TRUE(s.Events.isEmpty());

    // A veto keeps the previous tab.
    s.Strip.TabControlOnBeforeChange = [](QObject*, bool, bool& DoChange) { DoChange = false; };
    s.Tabs[1]->SetTabItemChecked(true);
    EXPECT_FALSE(s.Tabs[1]->TabItemChecked());
    EXPECT_TRUE(s.Tabs[2]->TabItemChecked());
}

TEST(TabLikeRectangle, AClickChecksTheTab) {
    EnsureApp();
    TStrip s(2);
    s.Strip.resize(300, 40);
    s.Strip.show();
    s.Tabs[1]->SetTabItemText("Rozliczenie");
    EXPECT_EQ(s.Tabs[1]->TabItemText(), QStringLiteral("Rozliczenie"));
    EXPECT_EQ(s.Tabs[1]->TabItemLabel()->FontSize(), 15);
    QTest::mouseClick(s.Tabs[1]->TabSpeedButton(), Qt::LeftButton);
    EXPECT_TRUE(s.Tabs[1]->TabItemChecked());
}

TEST(TabLikeRectangle, StripSharesItsWidth) {
    EnsureApp();
    TStrip s(4);
    s.Tabs[3]->SetTabItemMaxWidth(150);
    s.Strip.resize(600, 40);
    s.Strip.TabControlResize();
    for (TRectangle* t : s.Tabs)
        EXPECT_EQ(t->width(), 150);
    s.Tabs[0]->hide();
    s.Strip.TabControlResize();
    // The hidden tab takes no part. The last one is held at its maximum of 150, and the other two
    // share the remaining 450, 225 each; an even split would have been 200.
    EXPECT_EQ(s.Tabs[1]->width(), 225);
}

TEST(TabLikeRectangle, TypesBuildTheirPartsOnce) {
    EnsureApp();
    TRectangle r;
    r.SetComponentType(ctCheckBox);
    auto* box = r.CheckBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(r.Shape()->Fill()->Kind(), uiplatform::TBrushKind::None);
    // Choosing the same type again must keep the existing parts, or pointers such as box would
    // dangle.
    r.SetComponentType(ctCheckBox);
    EXPECT_EQ(r.CheckBox(), box);
    r.SetCheckBoxValue(true);
    EXPECT_TRUE(r.CheckBoxValue());
    r.resize(120, 10);
    r.SetCheckBoxText("Przekreślaj puste pola na wydruku i na ekranie formularza");
    // At a width of 120 the long caption wraps, and the rectangle grows from 10 to the height of
    // its label.
    EXPECT_EQ(r.height(), r.CheckBoxLabel()->height());
    EXPECT_GT(r.height(), 10);

    // A button takes the click handler as it is when the type is chosen.
    int early = 0, late = 0;
    TRectangle b;
    b.OnClick = [&](QObject*) { ++early; };
    b.SetComponentType(ctButton);
    // Set after the type, so it never reaches the inner button: the click still runs the first
    // handler.
    b.OnClick = [&](QObject*) { ++late; };
    b.resize(20, 20);
    b.show();
    QTest::mouseClick(b.Button(), Qt::LeftButton);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    QImage pic(16, 16, QImage::Format_ARGB32);
    pic.fill(Qt::blue);
    b.SetButtonBitmap(pic);
    EXPECT_EQ(b.ButtonBitmap().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(UserFontSize, CompensatesTheProgramsControls) {
    EnsureApp();
    SetUserFontSize(1.25);
    QWidget root;
    auto* label = new uComponents::TLabel(&root);
    auto* box = new uComponents::TCheckBox(&root);
    auto* button = new uComponents::TSpeedButton(&root);
    auto* other = new QWidget(&root);
    for (QWidget* w :
         {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(button), other}) {
        QFont f = w->font();
        f.setPointSizeF(10);
        w->setFont(f);
    }
    // With false the label is adjusted, 10 / 1.25 = 8, but the check box keeps its 10 until it is
    // passed to ApplyUserFontSize itself.
    ApplyUserFontSizeEx(&root, false);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8);
    EXPECT_FALSE(label->StyledFontSize());
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 10);
    ApplyUserFontSize(box);
    ApplyUserFontSize(button);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8);
    // A plain QWidget isn't one of the program's controls and keeps its size.
    EXPECT_DOUBLE_EQ(other->font().pointSizeF(), 10);
    SetUserFontSize(1);
}

// Unless set, the factor is the display's: a 72-point label against one of 96 pixels.
TEST(UserFontSize, IsMeasuredOnTheDisplay) {
    EnsureApp();
    // 0 means not set, so the next query measures the display: 96 dots per inch give 1, 120 give
    // 1.25.
    SetUserFontSize(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_NEAR(UserFontSize(), screen->logicalDotsPerInchY() / 96.0, 0.05);
    SetUserFontSize(1.5);
    EXPECT_DOUBLE_EQ(UserFontSize(), 1.5);
    EXPECT_FALSE(UserFontSizeIsNormal());
    SetUserFontSize(1);
}

TEST(TabLikeRectangle, GalleryPicture) {
    EnsureApp();
    QWidget window;
    window.resize(460, 130);
    TStrip* s = new TStrip(3);
    s->Strip.setParent(&window);
    s->Strip.setGeometry(0, 0, 460, 36);
    const QStringList captions = {"Rozliczenie", "Asystent", "Podsumowanie"};
    for (int i = 0; i < 3; ++i) {
        uiplatform::SetWidgetAlign(s->Tabs[size_t(i)], uiplatform::TWidgetAlign::Left);
        s->Tabs[size_t(i)]->resize(100, 36);
        s->Tabs[size_t(i)]->SetTabItemText(captions[i]);
    }
    s->Strip.TabControlResize();
    auto* check = new TRectangle(&window);
    check->SetComponentType(ctCheckBox);
    check->setGeometry(10, 50, 250, 20);
    check->SetCheckBoxText("Przekreślaj puste pola tylko na wydruku formularza, nie na ekranie");
    check->SetCheckBoxValue(true);
    auto* button = new TRectangle(&window);
    button->SetComponentType(ctButton);
    button->setGeometry(300, 50, 24, 24);
    QImage pic(16, 16, QImage::Format_ARGB32);
    pic.fill(QColor::fromRgba(ColorManager().Color()));
    button->SetButtonBitmap(pic);
    window.show();
    QTest::mouseClick(s->Tabs[1]->TabSpeedButton(), Qt::LeftButton);
    EXPECT_TRUE(s->Tabs[1]->TabItemChecked());
    // 460 / 3 = 153.3, cut to whole pixels; the 100 set above doesn't last.
    EXPECT_EQ(s->Tabs[0]->width(), 153);
    EXPECT_GT(check->height(), 20); // the caption wraps at the check box's width
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls");
    QDir().mkpath(out);
    EXPECT_TRUE(window.grab().save(out + QStringLiteral("/formul_rectangles.png")));
    // Strip is a member of s, not an allocation of its own, so the window must never delete it as
    // a child. It is detached and freed while the window still exists.
    s->Strip.setParent(nullptr);
    delete s;
}
