// The row builder of the frames built in code: amounts next to each other share one grid that another kind
// of row ends, parts take the rows after them, monthly grids carry their edits' names and quarters, and a
// built edit takes the focus and what is typed.
#include "../../ui/controls/ui_test_app.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_form_rows.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace test_asystent_form_rows {

using namespace uAsystentFormRows;
using enum TRowKind;

struct FormRowsTest : ::testing::Test {
    void SetUp() override {
        EnsureTestApp();
        Host = std::make_unique<QWidget>();
        Column = new QVBoxLayout(Host.get());
    }
    TFormRowBuilder Builder(const TRowLook& Look = {},
                            std::function<QString(const QString&, int)> MonthName = {}) {
        return TFormRowBuilder([this](const char* Name) { return NewBlock(Column, Name); }, Look,
                               std::move(MonthName));
    }
    template <class T = QWidget> T* Find(const char* Name) const {
        return Host->findChild<T*>(QLatin1String(Name));
    }
    // The grid of a block or part holding the named control, and the control's row and column in it.
    static std::tuple<QGridLayout*, int, int> Cell(QWidget* Control) {
        for (QGridLayout* g : Control->parentWidget()->findChildren<QGridLayout*>()) {
            const int i = g->indexOf(Control);
            if (i < 0) continue;
            int r = 0, c = 0, rs = 0, cs = 0;
            g->getItemPosition(i, &r, &c, &rs, &cs);
            return {g, r, c};
        }
        return {nullptr, -1, -1};
    }
    std::unique_ptr<QWidget> Host;
    QVBoxLayout* Column = nullptr;
};

TEST_F(FormRowsTest, AmountsShareAGridUntilAnotherRowAndTheirTagsAreTheTablesOnly) {
    const TFormRow rows[] = {
        {.Kind = Block, .Key = "B"},
        {.Kind = Amount, .Text = "Przychód", .Key = "P", .Tag = 4},
        {.Kind = Amount, .Text = "w tym", .Key = "W", .Link = "L", .LinkText = "art. 1 ustawy"},
        {.Kind = Line, .Text = "Przerwa"},
        {.Kind = Amount, .Text = "Koszty", .Key = "K", .Tag = 0},
    };
    TRowLook look;
    look.OneLineBeforeLink = true;
    Builder(look).Build(rows);

    const auto [gp, rp, cp] = Cell(Find("P"));
    const auto [gw, rw, cw] = Cell(Find("W"));
    const auto [gk, rk, ck] = Cell(Find("K"));
    ASSERT_TRUE(gp && gk);
    EXPECT_EQ(gp, gw);
    EXPECT_EQ(std::pair(rp, rw), std::pair(0, 1));
    EXPECT_EQ(cp, 1);
    // The line ended the first grid: the next amount starts a grid of its own at its top.
    EXPECT_NE(gp, gk);
    EXPECT_EQ(rk, 0);
    // A Tag of 0 is a Tag; a row without one leaves the edit out of the keyboard order.
    EXPECT_EQ(Find("P")->property("Tag"), QVariant(4));
    EXPECT_EQ(Find("K")->property("Tag"), QVariant(0));
    EXPECT_FALSE(Find("W")->property("Tag").isValid());
    // The caption before the link stays on one line; the link carries its text.
    auto* link = Find<uAsystentControls::TLabel>("L");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Text(), QStringLiteral("art. 1 ustawy"));
    for (QLabel* l : Host->findChildren<QLabel*>())
        if (l->text() == u"w tym") {
            EXPECT_FALSE(l->wordWrap());
        }
}

TEST_F(FormRowsTest, APartTakesTheRowsAfterItAndTheNextPartGoesIntoTheBlock) {
    const TFormRow rows[] = {
        {.Kind = Block, .Key = "B"},
        {.Kind = Part, .Key = "P1"},
        {.Kind = Amount, .Text = "a", .Key = "A"},
        {.Kind = Part, .Key = "P2"},
        {.Kind = Checks, .Text = "Tak", .Key = "T", .More = "M", .Key2 = "N", .Text2 = "Nie"},
        {.Kind = Block, .Key = "C"},
        {.Kind = Check, .Text = "Zgoda", .Key = "Z", .Tag = 7},
    };
    Builder().Build(rows);
    EXPECT_EQ(Find("A")->parentWidget(), Find("P1"));
    EXPECT_EQ(Find("P1")->parentWidget(), Find("B"));
    EXPECT_EQ(Find("P2")->parentWidget(), Find("B"));
    EXPECT_EQ(Find("T")->parentWidget(), Find("P2"));
    EXPECT_EQ(Find("Z")->parentWidget(), Find("C"));
    // The More link of a pair of check boxes follows the second one.
    auto* row = qobject_cast<QHBoxLayout*>(Find("P2")->layout()->itemAt(0)->layout());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->indexOf(Find("N")) + 1, row->indexOf(Find("M")));
}

TEST_F(FormRowsTest, MonthsAreNamedByTheFramesNamerAndMarkTheirQuarters) {
    const TFormRow rows[] = {
        {.Kind = Block, .Key = "B"},
        {.Kind = Months, .Key = "Rzym"},
        {.Kind = Months, .Key = "Cyfry", .Key2 = "CyfryRazem", .Quarters = true},
    };
    const auto namer = [](const QString& Grid, int M) {
        return Grid == u"Cyfry" ? Grid + QStringLiteral("%1").arg(M, 2, 10, QChar(u'0'))
                                : Grid + RomanMonth(M);
    };
    Builder({}, namer).Build(rows);
    const struct {
        const char* Name;
        int Row, Column;
    } cases[] = {{"RzymI", 0, 1},   {"RzymVI", 5, 1},  {"RzymVII", 0, 3},   {"RzymXII", 5, 3},
                 {"Cyfry01", 0, 1}, {"Cyfry12", 5, 3}, {"CyfryRazem", 6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* e = Find(c.Name);
        ASSERT_TRUE(e);
        const auto [g, r, col] = Cell(e);
        EXPECT_EQ(std::pair(r, col), std::pair(c.Row, c.Column));
    }
    EXPECT_FALSE(Find("RzymRazem"));
    QStringList captions;
    for (QLabel* l : Host->findChildren<QLabel*>())
        if (l->text().contains(u"kwartał")) captions << l->text();
    EXPECT_EQ(captions,
              QStringList({"III / I kwartał", "VI / II kwartał", "IX / III kwartał", "XII / IV kwartał"}));
}

TEST_F(FormRowsTest, ABuiltEditTakesTheFocusAndWhatIsTyped) {
    const TFormRow rows[] = {{.Kind = Block, .Key = "B"},
                             {.Kind = Line, .Text = "Podatek", .Key = "Podatek", .Tag = 9, .Key2 = "Napis"}};
    Builder().Build(rows);
    Host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Host.get()));
    auto* e = Find<uAsystentControls::TEdit>("Podatek");
    ASSERT_TRUE(e);
    EXPECT_EQ(Find<QLabel>("Napis")->text(), QStringLiteral("Podatek"));
    QTest::mouseClick(e, Qt::LeftButton);
    ASSERT_SOON(e->hasFocus());
    QTest::keyClicks(e, QStringLiteral("1 234,50"));
    EXPECT_EQ(e->text(), QStringLiteral("1 234,50"));
}

} // namespace test_asystent_form_rows
