/*
 * Checks TFlatTabControlHeader, a strip of tabs: selection and its events, grouped updates, tab
 * widths, and the scrolling row with arrow buttons. A new fixture for each test builds the header,
 * and its handlers count the events and note whether the header counted as pressed during a
 * selection change. Tabs come from AddTab; the tests then call UpdateSize or end an update before
 * they read positions, because adding and captioning tabs does not share out the strip.
 */
#include "ui/controls/flat_tab_control.h"
#include "ui_test_app.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FlatTabs : ::testing::Test {
    void SetUp() override {
        EnsureTestApp();
        window = std::make_unique<QWidget>();
        header = new TFlatTabControlHeader(window.get());
        // 301 does not divide by three, which makes the leftover pixel of an even split visible.
        header->setGeometry(0, 0, 301, 24);
        window->resize(400, 50);
        window->show();
        header->OnSelectedChange = [this](QObject*) {
            ++selectedChanges;
            // Read while the handler runs: IsPressed() holds during the change and is false again
            // once the click is over.
            pressedInHandler = header->IsPressed();
        };
        header->OnItemClick = [this](QObject* Sender) { clicked.push_back(Sender); };
        header->OnTabCountChange = [this](QObject*) { ++countChanges; };
    }
    TFlatTabControlItem* AddTab(const QString& Caption) {
        TFlatTabControlItem* t = header->Add();
        t->Text()->SetText(Caption);
        return t;
    }
    std::vector<int> Widths() const {
        std::vector<int> w;
        for (TFlatTabControlItem* t : header->Items())
            w.push_back(t->width());
        return w;
    }
    std::unique_ptr<QWidget> window;
    TFlatTabControlHeader* header = nullptr;
    int selectedChanges = 0, countChanges = 0;
    bool pressedInHandler = false;
    std::vector<QObject*> clicked;
};

} // namespace

TEST_F(FlatTabs, SelectionFiresOnceAndOnlyOnChange) {
    TFlatTabControlItem* a = AddTab("PIT-37");
    TFlatTabControlItem* b = AddTab("PIT/O");
    TFlatTabControlItem* c = AddTab("PIT/D");
    header->UpdateSize();
    c->SetCanSelect(false);

    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(header->Selected(), a);
    EXPECT_EQ(selectedChanges, 1);
    EXPECT_TRUE(pressedInHandler);
    EXPECT_FALSE(header->IsPressed());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], a);
    // The selected tab stands 2 pixels higher and opens to the area below.
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->y(), 2);
    EXPECT_EQ(a->Shape()->Sides(), uiplatform::sdTop | uiplatform::sdLeft | uiplatform::sdRight);
    EXPECT_EQ(b->Shape()->Sides(), uiplatform::sdTop | uiplatform::sdBottom); // shares its neighbours' lines
    EXPECT_EQ(c->Shape()->Sides(), uiplatform::sdAll);

    // Again the same tab, and a tab that cannot be selected: clicks reported, nothing else.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.size(), 3u);
    EXPECT_EQ(selectedChanges, 1);
    EXPECT_EQ(header->Selected(), a);

    // Cleared first, so that the flag shows a selection made by code also counts as pressed.
    pressedInHandler = false;
    header->SetSelected(b);
    EXPECT_TRUE(pressedInHandler);
    EXPECT_EQ(selectedChanges, 2);
    // Null is a valid selection meaning none: it fires the event once and puts every tab at 2, and
    // a second null changes nothing.
    header->SetSelected(nullptr);
    EXPECT_EQ(selectedChanges, 3);
    EXPECT_EQ(header->Selected(), nullptr);
    for (TFlatTabControlItem* t : header->Items())
        EXPECT_EQ(t->y(), 2);
    header->SetSelected(nullptr);
    EXPECT_EQ(selectedChanges, 3);
    EXPECT_FALSE(b->Selected());
    // Selecting through the tab itself reaches the header too, which reports the fourth change.
    b->SetSelected(true);
    EXPECT_TRUE(b->Selected());
    EXPECT_EQ(selectedChanges, 4);
}

TEST_F(FlatTabs, AFreedSelectedTabLeavesNoSelectionWithoutAnEvent) {
    AddTab("PIT-37");
    TFlatTabControlItem* b = AddTab("PIT/O");
    header->SetSelected(b);
    const int before = selectedChanges;
    delete b;
    EXPECT_EQ(header->Selected(), nullptr);
    header->SetSelected(header->GetItem(0));
    EXPECT_EQ(header->Selected(), header->GetItem(0));
    header->Clear();
    EXPECT_EQ(header->Count(), 0);
    EXPECT_EQ(header->Selected(), nullptr);
    // The one event comes from selecting the first tab; neither freeing the selected tab nor
    // Clear() fires it.
    EXPECT_EQ(selectedChanges, before + 1);
    EXPECT_THROW(header->GetItem(0), std::out_of_range);
}

TEST_F(FlatTabs, AnUpdateDefersLayoutAndCountToItsEnd) {
    header->BeginUpdate();
    for (int i = 0; i < 5; ++i)
        AddTab(QStringLiteral("Formularz %1").arg(i));
    EXPECT_EQ(countChanges, 0);
    EXPECT_EQ(header->Container()->widget()->width(), 0) << "not laid out yet";
    header->EndUpdate();
    // Five tabs give one count event, sent at the end, not five.
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(header->Count(), 5);
    int left = 0;
    for (TFlatTabControlItem* t : header->Items()) {
        EXPECT_EQ(t->x(), left);
        left += t->width();
    }
    EXPECT_EQ(left, 301); // the five overflow and share the strip
    // Outside an update each tab counts.
    delete header->GetItem(4);
    EXPECT_EQ(countChanges, 2);
}

TEST_F(FlatTabs, EvenSplitAndNaturalWidths) {
    // Three tabs too wide for 301 share it as 100, 100 and 101, the last taking the remainder; one
    // overlong tab is cut to the strip's 90; two short tabs fit and keep their natural widths.
    const struct {
        int Width;
        std::vector<QString> Captions;
        std::vector<int> Expected; // empty: natural widths
    } cases[] = {
        {301,
         {"Formularz PIT-37 za rok", "Załącznik PIT/O do zeznania", "Załącznik PIT/D do zeznania"},
         {100, 100, 101}},
        {90, {"Bardzo długi podpis jednej zakładki"}, {90}},
        {301, {"A", "B"}, {}},
    };
    for (const auto& c : cases) {
        header->Clear();
        header->resize(c.Width, 24);
        for (const QString& t : c.Captions)
            AddTab(t);
        header->UpdateSize();
        std::vector<int> expected = c.Expected;
        // Natural widths depend on the font, so they are computed from the text width plus 20
        // instead of being listed.
        if (expected.empty())
            for (TFlatTabControlItem* t : header->Items())
                expected.push_back(int(std::lround(t->TextWidth() + 20)));
        EXPECT_EQ(Widths(), expected) << c.Width;
    }
    // A tab wider than the strip: its label keeps 20 of its width free.
    header->resize(90, 24);
    header->Clear();
    TFlatTabControlItem* only = AddTab("Bardzo długi podpis jednej zakładki");
    header->UpdateSize();
    EXPECT_EQ(only->width(), 90);
    EXPECT_EQ(only->Text()->width(), 70);

    // A new caption gives its tab its natural width at once; the others keep theirs until UpdateSize.
    header->resize(301, 24);
    header->Clear();
    TFlatTabControlItem* a = AddTab("Formularz PIT-37 za rok");
    TFlatTabControlItem* b = AddTab("Załącznik PIT/O do zeznania");
    TFlatTabControlItem* c = AddTab("Załącznik PIT/D do zeznania");
    header->UpdateSize();
    EXPECT_EQ(Widths(), (std::vector<int>{100, 100, 101}));
    b->Text()->SetText("PIT/O");
    EXPECT_EQ(b->width(), int(std::lround(b->TextWidth() + 20)));
    EXPECT_EQ(a->width(), 100);
    EXPECT_EQ(c->width(), 101);
    // Though c keeps its width, it moves at once to follow the resized b.
    EXPECT_EQ(c->x(), 100 + b->width());
}

TEST_F(FlatTabs, ScrollingRowWithArrows) {
    // In this mode overflowing tabs scroll instead of sharing the strip; the arrows exist only
    // when the tabs do not fit, so two short tabs give none.
    header->SetStateTabWidth(true);
    header->UpdateSize(); // no tabs: nothing
    EXPECT_EQ(header->RightArrowButton(), nullptr);
    AddTab("PIT-37");
    AddTab("PIT/O");
    header->UpdateSize();
    EXPECT_EQ(header->RightArrowButton(), nullptr);
    EXPECT_EQ(header->LeftArrowButton(), nullptr);

    for (int i = 0; i < 8; ++i)
        AddTab(QStringLiteral("Załącznik numer %1").arg(i));
    header->UpdateSize();
    TFlatButtonMenu* right = header->RightArrowButton();
    TFlatButtonMenu* left = header->LeftArrowButton();
    ASSERT_TRUE(right && left);
    // The two 16-pixel arrows take the right end, at 285 and 269, and are centred in the height of
    // 24: (24 - 16) / 2 = 4. The tabs keep the remaining 269.
    EXPECT_EQ(right->geometry(), QRect(301 - 16, 4, 16, 16));
    EXPECT_EQ(left->geometry(), QRect(301 - 32, 4, 16, 16));
    EXPECT_EQ(header->Container()->width(), 301 - 32);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_TRUE(right->isEnabled());
    QScrollBar* bar = header->Container()->horizontalScrollBar();

    // A short press scrolls one step, through the click.
    QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_TRUE(left->isEnabled());
    // A held press scrolls every 100 ms; the release adds nothing.
    QTest::mousePress(right, Qt::LeftButton);
    EXPECT_EQ(bar->value(), 50);
    // Ticks at 100 and 200 ms add two steps of 50 to the 50 already there, 150; a slow machine may
    // fit in more, hence the lower bound.
    QTest::qWait(250);
    const int held = bar->value();
    EXPECT_GE(held, 150);
    QTest::mouseRelease(right, Qt::LeftButton);
    EXPECT_EQ(bar->value(), held);
    QTest::qWait(150);
    EXPECT_FALSE(header->MoveContainerViewportPositionTimer()->isActive());
    QTest::mouseClick(left, Qt::LeftButton);
    EXPECT_EQ(bar->value(), held - 50);

    // Selecting a tab scrolls it into view.
    bar->setValue(0);
    TFlatTabControlItem* last = header->GetItem(header->Count() - 1);
    header->SetSelected(last);
    // The last tab's right edge meets the right edge of the view, which is the end of the range,
    // so the right arrow goes disabled.
    EXPECT_EQ(bar->value(), last->x() + last->width() - header->Container()->viewport()->width());
    EXPECT_FALSE(right->isEnabled());

    // Back to the even split: the arrows go.
    header->SetStateTabWidth(false);
    EXPECT_EQ(header->RightArrowButton(), nullptr);
    EXPECT_EQ(header->Container()->width(), 301);
}
