#include "ui/formview/formul_rectangle.h"
#include "ui/formview/user_font_size.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using uFormulComponents::TRectangle;

namespace {

void EnsureApp() {
    static int argc = 1;
    static char name[] = "t";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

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
        Strip.TabControlOnBeforeChange = [this](QObject* S, bool Next, bool&) {
            Events << S->objectName() + (Next ? ":before-on" : ":before-off");
        };
        Strip.TabControlOnChange = [this](QObject*) { Events << QStringLiteral("strip:change"); };
    }
};

} // namespace

TEST(TabLikeRectangle, CheckingATabUnchecksItsSiblingInOrder) {
    EnsureApp();
    TStrip s(3);
    s.Tabs[0]->SetTabItemChecked(true);
    s.Events.clear();
    s.Tabs[2]->SetTabItemChecked(true);
    EXPECT_EQ(s.Events, QStringList({"t2:before-on", "t0:before-off", "t0:change", "strip:change", "t2:change"}));
    EXPECT_FALSE(s.Tabs[0]->TabItemChecked());
    EXPECT_EQ(s.Tabs[2]->TabItemRectangle()->Shape()->Fill()->Color(), ColorManager().Color());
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
    for (TRectangle* t : s.Tabs) EXPECT_EQ(t->width(), 150);
    s.Tabs[0]->hide();
    s.Strip.TabControlResize();
    EXPECT_EQ(s.Tabs[1]->width(), 225);
}

TEST(TabLikeRectangle, TypesBuildTheirPartsOnce) {
    EnsureApp();
    TRectangle r;
    r.SetComponentType(ctCheckBox);
    auto* box = r.CheckBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(r.Shape()->Fill()->Kind(), uiplatform::TBrushKind::None);
    r.SetComponentType(ctCheckBox);
    EXPECT_EQ(r.CheckBox(), box);
    r.SetCheckBoxValue(true);
    EXPECT_TRUE(r.CheckBoxValue());
    r.resize(120, 10);
    r.SetCheckBoxText("Przekreślaj puste pola na wydruku i na ekranie formularza");
    EXPECT_EQ(r.height(), r.CheckBoxLabel()->height());
    EXPECT_GT(r.height(), 10);

    // A button takes the click handler as it is when the type is chosen.
    int early = 0, late = 0;
    TRectangle b;
    b.OnClick = [&](QObject*) { ++early; };
    b.SetComponentType(ctButton);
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
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(button), other}) {
        QFont f = w->font();
        f.setPointSizeF(10);
        w->setFont(f);
    }
    ApplyUserFontSizeEx(&root, false);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8);
    EXPECT_FALSE(label->StyledFontSize());
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 10);
    ApplyUserFontSize(box);
    ApplyUserFontSize(button);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(other->font().pointSizeF(), 10);
    SetUserFontSize(1);
}
