#include "../../ui/controls/ui_test_app.h"
#include "test_kit.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_help_autocomplete.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include <gtest/gtest.h>

namespace test_asystent_controls {

using namespace uAsystentControls;

// The flat-rate part of a split: rounded to grosze, then to tens of złoty when that stays below a total
// above 100 zł; the whole at 100 %.
TEST(AsystentTrackBar, SplitRoundsToTensBelowTheTotal) {
    struct TCase {
        int Position;
        double Total, Flat;
    };
    const TCase cases[] = {
        {37, 1234.56, 460.00}, {100, 1234.56, 1234.56}, {0, 1234.56, 0},     {50, 100.00, 50.00},
        {33, 99.99, 33.00},    {99, 1234.56, 1220.00},  {37, 101.00, 40.00}, {99, 105.00, 100.00},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TTrackBar::FlatRatePart(c.Position, Zl(c.Total)), Zl(c.Flat))
            << c.Position << " " << c.Total;
    EXPECT_EQ(TTrackBar::ReadAmount(QStringLiteral("Suma=1 234,56 zł")), Currency());
    EXPECT_EQ(TTrackBar::ReadAmount(QStringLiteral("Suma=1234,56 zł")), Zl(1234.56));
    EXPECT_EQ(TTrackBar::ReadAmount(QStringLiteral("dużo")), Currency());
}

class AsystentControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApp();
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        edit = new TEdit(host.get());
        edit->setGeometry(10, 10, 200, 30);
        host->show();
    }
    std::unique_ptr<QWidget> host;
    TEdit* edit = nullptr;
};

// The list lies right under its edit, as wide; row i holds text i; one row draws only its bottom side;
// an index outside the rows changes nothing.
TEST_F(AsystentControlsTest, SuggestionListRowsAndSelection) {
    auto* list = new TAutoCompletePanel(edit->AsystentControl());
    list->show();
    list->Update({QStringLiteral("Kraków"), QStringLiteral("Krosno"), QStringLiteral("Krynica")});
    EXPECT_EQ(list->parentWidget(), host.get());
    EXPECT_EQ(list->pos(), QPoint(10, 40));
    EXPECT_EQ(list->width(), edit->width());
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetValue(0), QStringLiteral("Kraków"));
    EXPECT_EQ(list->GetValue(2), QStringLiteral("Krynica"));
    EXPECT_LT(list->Item(0)->y(), list->Item(2)->y());
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(list->Item(1)->Shape()->Sides(), uiplatform::sdTop | uiplatform::sdBottom);
    list->SetItemIndex(5);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->SetItemIndex(2);
    EXPECT_FALSE(list->Item(1)->Selected());
    EXPECT_EQ(list->Item(2)->Shape()->Sides(), uiplatform::sdTop);
    ASSERT_SOON(list->height() == list->Item(0)->height() * 3 + 2);

    list->Update({QStringLiteral("Kraków")});
    list->SetItemIndex(0);
    EXPECT_EQ(list->Item(0)->Shape()->Sides(), uiplatform::sdBottom);
    delete list;
}

// The context menu: cut, copy and delete with a selection, paste with text on the clipboard, select all
// with any text.
TEST_F(AsystentControlsTest, ContextMenuRowsFollowTheEdit) {
    struct TCase {
        QString Text, Clipboard;
        bool Select;
        QList<bool> Enabled; // Wytnij, Kopiuj, Wklej, Usuń, Zaznacz wszystko
    };
    const TCase cases[] = {
        {QString(), QString(), false, {false, false, false, false, false}},
        {QStringLiteral("abc"), QStringLiteral("x"), false, {false, false, true, false, true}},
        {QStringLiteral("abc"), QString(), true, {true, true, false, true, true}},
    };
    for (const TCase& c : cases) {
        QApplication::clipboard()->setText(c.Clipboard);
        edit->QLineEdit::setText(c.Text);
        if (c.Select) edit->selectAll();
        edit->BuildPopupMenu();
        const QList<QAction*> rows = edit->PopupMenuControl()->Menu()->actions();
        ASSERT_EQ(rows.size(), 5);
        QStringList captions;
        QList<bool> enabled;
        for (QAction* a : rows) {
            captions << static_cast<uComponents::TMenuItem*>(a)->Text();
            enabled << a->isEnabled();
        }
        EXPECT_EQ(captions,
                  (QStringList{QStringLiteral("Wytnij"), QStringLiteral("Kopiuj"), QStringLiteral("Wklej"),
                               QStringLiteral("Usuń"), QStringLiteral("Zaznacz wszystko")}));
        EXPECT_EQ(enabled, c.Enabled) << qPrintable(c.Text);
    }
}

} // namespace test_asystent_controls
