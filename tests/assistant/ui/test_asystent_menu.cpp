#include "../../ui/controls/ui_test_app.h"
#include "base/child_of.h"

#include "assistant/ui/asystent_menu.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/kit_shapes.h"

#include <QEnterEvent>

#include <gtest/gtest.h>

namespace test_asystent_menu {

using namespace uAsystentControls;

class AsystentMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApp();
        window = std::make_unique<TMainFormInternal>();
        window->resize(500, 400);
        window->show();
    }
    void TearDown() override {
        window.reset();
        SetUserFontSize(0);
    }
    std::unique_ptr<TMainFormInternal> window;
};

// Rows stack 25 high (43 with a line break), the menu takes the widest caption, a separator is a grey line
// of 17 at the top of its row (centred with its grey caption).
TEST_F(AsystentMenuTest, RowsSeparatorsAndSize) {
    TAsystentMenu menu(window.get());
    EXPECT_EQ(menu.Width(), 50);
    TAsystentMenuItem* first = menu.Add(QStringLiteral("Pliki pomocy"));
    TAsystentMenuItem* two = menu.Add(QStringLiteral("Dwie\rlinie"));
    TAsystentMenuItem* line = menu.Add(QString());
    line->SetIsSeparator(true);
    TAsystentMenuItem* titled = menu.Add(QStringLiteral("Inne"));
    titled->SetIsSeparator(true);
    EXPECT_EQ(first->Text(), QStringLiteral(" Pliki pomocy "));
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(first->height(), 25);
    EXPECT_EQ(two->height(), 43);
    EXPECT_EQ(two->Text(), QStringLiteral(" Dwie\nlinie "));
    EXPECT_EQ(menu.Height(), 25 + 43 + 25 + 25);
    EXPECT_GT(menu.Width(), first->Label()->width() + 20 + 4);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(two->y(), 25);
    EXPECT_EQ(line->y(), 68);

    ASSERT_TRUE(line->Separator());
    EXPECT_FALSE(line->isEnabled());
    EXPECT_FALSE(line->Label()->isVisible());
    EXPECT_EQ(line->Separator()->height(), 17);
    EXPECT_EQ(line->Separator()->y(), 0);
    EXPECT_EQ(line->Separator()->Shape()->Sides(), uiplatform::sdBottom);
    EXPECT_EQ(line->Separator()->Shape()->Stroke()->Color(), 0xFF808080u);
    ASSERT_TRUE(titled->Separator());
    EXPECT_EQ(titled->Separator()->y(), (25 - 17) / 2);
    auto* caption = ChildOf<uComponents::TLabel>(titled->Separator());
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->Text(), QStringLiteral("Inne"));
    EXPECT_EQ(caption->FontColor(), 0xFF808080u);

    first->SetChecked(true);
    EXPECT_FALSE(first->CheckedImage()->Bitmap().isNull());
    menu.Clear();
    EXPECT_TRUE(menu.Items().empty());
}

// A submenu opens 500 ms after the pointer came to its row, stays open while the pointer is on its rows
// and closes 500 ms after it left both; a click on a plain row closes the whole chain and runs the row.
TEST_F(AsystentMenuTest, SubmenuOpensOnHoverAndClickClosesTheChain) {
    TAsystentMenu menu(window.get());
    menu.SetPlacementTarget(window.get());
    TAsystentMenuItem* parent = menu.Add(QStringLiteral("Więcej"));
    TAsystentMenuItem* child = parent->Add(QStringLiteral("Podstawa prawna"));
    int clicks = 0;
    child->OnClick = [&](QObject*) { ++clicks; };
    ASSERT_TRUE(parent->AsystentMenu());
    EXPECT_EQ(parent->AsystentMenu()->OwnerItem(), parent);
    EXPECT_EQ(parent->AsystentMenu()->Placement(), uiplatform::TPlacement::Right);
    ASSERT_TRUE(parent->ExpandImage());
    menu.SetIsOpen(true);
    ASSERT_TRUE(menu.IsOpen());

    parent->DoMouseEnter();
    EXPECT_FALSE(parent->AsystentMenu()->IsOpen());
    ASSERT_SOON(parent->AsystentMenu()->IsOpen());
    // The pointer goes on to the submenu's row: the submenu stays.
    parent->DoMouseLeave();
    child->DoMouseEnter();
    EXPECT_TRUE(parent->DontCloseSubMenu());
    QTest::qWait(700);
    EXPECT_TRUE(parent->AsystentMenu()->IsOpen());
    // Leaving it too closes the submenu after the delay.
    child->DoMouseLeave();
    EXPECT_FALSE(parent->DontCloseSubMenu());
    ASSERT_SOON(!parent->AsystentMenu()->IsOpen());

    parent->AsystentMenu()->SetIsOpen(true);
    child->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(parent->AsystentMenu()->IsOpen());
    EXPECT_FALSE(menu.IsOpen());
}

// Closing remembers the open height and leaves the bar; opening returns to it, also with a larger font;
// an empty container closes on UpdateSize; a disabled expander is closed.
TEST_F(AsystentMenuTest, ExpanderOpensClosesAndSizesToContent) {
    for (const double font : {1.0, 1.25}) {
        SetUserFontSize(font);
        TAsystentExpander expander(window.get(), window.get());
        expander.setGeometry(0, 0, 300, 100);
        expander.show();
        expander.SetText(QStringLiteral("Zaliczki"));
        EXPECT_EQ(expander.Text(), QStringLiteral("  Zaliczki  "));
        EXPECT_FALSE(expander.IsExpanded());
        EXPECT_EQ(expander.TopBar()->height(), 25);
        EXPECT_FALSE(expander.Container()->isEnabled());

        auto* content = new QWidget(expander.Container());
        content->resize(300, 75 * font);
        expander.UpdateSize(true);
        EXPECT_TRUE(expander.IsExpanded());
        EXPECT_TRUE(expander.Container()->isEnabled());
        const int open = 25 + int(75 * font);
        EXPECT_EQ(expander.height(), open);
        int expands = 0;
        expander.OnExpand = [&](QObject*) { ++expands; };
        QTest::mouseClick(expander.TriggerButton(), Qt::LeftButton);
        EXPECT_FALSE(expander.IsExpanded());
        EXPECT_EQ(expander.height(), 25);
        EXPECT_FALSE(expander.Container()->isEnabled());
        QTest::mouseClick(expander.TriggerButton(), Qt::LeftButton);
        EXPECT_TRUE(expander.IsExpanded());
        EXPECT_EQ(expander.height(), open) << font;
        EXPECT_EQ(expands, 2);

        expander.SetExpanderEnabled(false);
        EXPECT_FALSE(expander.IsExpanded());
        expander.SetExpanderEnabled(true);
        delete content;
        expander.UpdateSize(true);
        EXPECT_FALSE(expander.IsExpanded());
        EXPECT_EQ(expander.height(), 25);
    }
}

} // namespace test_asystent_menu
