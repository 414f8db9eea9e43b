#include "ui/controls/list_box_internal.h"
#include "ui_test_app.h"

#include <QLayout>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Item = TListBoxItemInternal;

Item* MakeItem(TListBoxInternal& Box, const QString& Text, Item* Parent = nullptr) {
    auto* i = new Item(&Box);
    i->SetText(Text);
    if (Parent)
        Parent->AddObject(i);
    else
        Box.AddObject(i);
    return i;
}

QStringList GlobalTexts(const TListBoxInternal& Box) {
    QStringList r;
    for (Item* i : Box.GlobalItems())
        r << i->Text();
    return r;
}

// The display order of the platform list is the global order.
bool PlatformOrderIsGlobal(const TListBoxInternal& Box) {
    QLayout* l = Box.Content()->layout();
    for (int i = 0; i < Box.GlobalCount(); ++i)
        if (l->indexOf(Box.ItemByGlobalIndex(i)) != i) return false;
    return true;
}

void Settle(TListBoxInternal& Box) {
    for (int i = 0; i < 100 && Box.IsTimersEnabled(); ++i)
        QTest::qWait(20);
}

void Key(TListBoxInternal& Box, Qt::Key K, const QString& Text = {}) {
    if (Text.isEmpty())
        QTest::keyClick(&Box, K, Qt::NoModifier);
    else {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, Text);
        QCoreApplication::sendEvent(&Box, &e);
    }
}

struct TestApp {
    TestApp() { EnsureTestApp(); }
};

struct Tree : TestApp {
    QWidget Window;
    TListBoxInternal* Box;
    Item *A, *A1, *A1a, *A2, *B;
    Tree() {
        Window.resize(300, 200);
        Box = new TListBoxInternal(&Window);
        Box->setGeometry(0, 0, 300, 200);
        A = MakeItem(*Box, "A");
        B = MakeItem(*Box, "B");
        A1 = MakeItem(*Box, "A1", A);
        A2 = MakeItem(*Box, "A2", A);
        A1a = MakeItem(*Box, "A1a", A1);
        Window.show();
    }
};

} // namespace

TEST(ListBoxInternal, GlobalOrderLevelsMarginsAndRemoval) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    EXPECT_EQ(GlobalTexts(box), QStringList({"A", "A1", "A1a", "A2", "B"}));
    EXPECT_TRUE(PlatformOrderIsGlobal(box));
    EXPECT_EQ(box.Count(), 2);
    EXPECT_EQ(t.A->Count(), 2);
    EXPECT_EQ(t.A1a->Level(), 2);
    EXPECT_EQ(t.A1a->ParentItem(), t.A1);
    // A parent shows its expand image; a child without one is indented 20 more.
    EXPECT_TRUE(t.A1->ExpandImage());
    EXPECT_FLOAT_EQ(t.A->LeftMargin(), 0);
    EXPECT_FLOAT_EQ(t.A1->LeftMargin(), 20);
    EXPECT_FLOAT_EQ(t.A1a->LeftMargin(), 60);
    EXPECT_FLOAT_EQ(t.B->LeftMargin(), 0);

    // An item made but not added already counts, at the end.
    auto* loose = new Item(&box);
    EXPECT_EQ(box.GlobalCount(), 6);
    EXPECT_EQ(box.ItemByGlobalIndex(5), loose);
    delete loose;
    EXPECT_EQ(box.ItemByText("a1A"), t.A1a);
    EXPECT_EQ(box.ItemByText("zz"), nullptr);
    EXPECT_THROW(box.ItemByGlobalIndex(5), std::out_of_range);

    // The last child goes: the parent's image goes, and the parent (which has a parent) moves 20 in.
    delete t.A1a;
    EXPECT_FALSE(t.A1->ExpandImage());
    EXPECT_FLOAT_EQ(t.A1->LeftMargin(), 40);
    EXPECT_EQ(GlobalTexts(box), QStringList({"A", "A1", "A2", "B"}));
    EXPECT_TRUE(PlatformOrderIsGlobal(box));
    // A top-level item that loses its children gets no extra margin.
    delete t.A1;
    delete t.A2;
    EXPECT_FALSE(t.A->ExpandImage());
    EXPECT_FLOAT_EQ(t.A->LeftMargin(), 0);
}

TEST(ListBoxInternal, KeyboardExpandsWalksAndCollapses) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    box.CollapseAll();
    EXPECT_FALSE(t.A->IsExpanded());
    EXPECT_FALSE(t.A1->Visible());
    EXPECT_FALSE(t.A1a->Visible());
    Key(box, Qt::Key_Right); // nothing selected: nothing happens
    EXPECT_EQ(box.Selected(), nullptr);

    struct Step {
        Qt::Key K;
        const char* Text;
        Item* Tree::*Expect;
    };
    const Step steps[] = {
        {Qt::Key_Down, nullptr, &Tree::B}, // from no selection Down looks from index 1: B is the first shown
        {Qt::Key_Home, nullptr, &Tree::A}, //
        {Qt::Key_Right, nullptr, &Tree::A1}, // expands, then Down
        {Qt::Key_unknown, "+", &Tree::A1a},  // "+" acts as Right
        {Qt::Key_Down, nullptr, &Tree::A2},  //
        {Qt::Key_Up, nullptr, &Tree::A1a},   //
        {Qt::Key_Left, nullptr, &Tree::A1},  // a leaf: its parent collapses and is selected
        {Qt::Key_PageDown, nullptr, &Tree::A1},
        {Qt::Key_Left, nullptr, &Tree::A}, // collapsed A1 goes to its parent, which collapses
        {Qt::Key_Down, nullptr, &Tree::B}, // the hidden branch is skipped
        {Qt::Key_Down, nullptr, &Tree::B}, // at the end the end item again
    };
    for (const Step& s : steps) {
        if (s.Text)
            Key(box, Qt::Key_unknown, QString::fromLatin1(s.Text));
        else
            Key(box, s.K);
        EXPECT_EQ(box.Selected(), t.*s.Expect)
            << QTest::toString(QKeySequence(s.K)) << " " << (s.Text ? s.Text : "");
    }
    EXPECT_FALSE(t.A->IsExpanded());
    EXPECT_FALSE(t.A1a->Visible());
    // Space toggles the selected item.
    box.SetSelected(t.A);
    Key(box, Qt::Key_unknown, " ");
    EXPECT_TRUE(t.A->IsExpanded());
    EXPECT_EQ(box.Selected(), t.A1);
}

TEST(ListBoxInternal, HiddenItemRevealsItsAncestryAndScrollsWhenSettled) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    for (int i = 0; i < 40; ++i)
        MakeItem(box, QStringLiteral("filler %1").arg(i));
    Item* tail = MakeItem(box, "tail");
    Item* deep = MakeItem(box, "deep", MakeItem(box, "mid", tail));
    box.CollapseAll();
    Settle(box);
    EXPECT_FALSE(deep->Visible());
    EXPECT_FALSE(tail->IsExpanded());

    // End ignores visibility; the selection opens the ancestry.
    Key(box, Qt::Key_End);
    EXPECT_EQ(box.Selected(), deep);
    EXPECT_TRUE(deep->Visible());
    EXPECT_TRUE(tail->IsExpanded());
    EXPECT_EQ(box.ScrollToItem(), deep);
    Settle(box);
    EXPECT_EQ(box.ScrollToItem(), nullptr);
    EXPECT_GT(box.verticalScrollBar()->value(), 0);
    const QRect shown(box.Content()->mapFrom(box.viewport(), QPoint(0, 0)), box.viewport()->size());
    EXPECT_TRUE(shown.contains(deep->geometry().center()));
}

TEST(ListBoxInternal, SelectionNotifications) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    int selectedList = 0, onSelect = 0;
    box.OnSelectedList().Add([&](void*) { ++selectedList; });
    box.OnSelect = [&](QObject*) { ++onSelect; };

    t.A2->SetCanSelect(false);
    box.SetSelected(t.A2);
    EXPECT_EQ(box.Selected(), nullptr);
    EXPECT_EQ(selectedList, 0);
    EXPECT_EQ(onSelect, 0);

    box.SetSelected(t.A1);
    box.SetSelected(t.A1);
    EXPECT_EQ(selectedList, 2);
    EXPECT_EQ(onSelect, 2);
    EXPECT_TRUE(t.A1->Selection());
    EXPECT_EQ(box.ItemIndex(), 1);

    // Hiding the selected item clears the selection, with the notification.
    t.A1->SetVisible(false);
    EXPECT_EQ(box.Selected(), nullptr);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(selectedList, 3);
    EXPECT_FALSE(t.A1->Selection());

    // A selected item that goes away takes the selection along.
    box.SetSelected(t.B);
    delete t.B;
    EXPECT_EQ(box.Selected(), nullptr);
    EXPECT_EQ(selectedList, 5);
    EXPECT_FALSE(box.IsTimersEnabled());
}

TEST(ListBoxInternal, ClickSelectsOnTheNextTickAndDoubleClickOnRelease) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    Settle(box);
    QTest::mouseClick(t.B, Qt::LeftButton);
    EXPECT_EQ(box.Selected(), nullptr);
    EXPECT_TRUE(box.ClickTimer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.ClickTimer()->isActive(); }, 1000));
    EXPECT_EQ(box.Selected(), t.B);

    Item* atDouble = nullptr;
    box.OnDblClick = [&](QObject*) { atDouble = box.Selected(); };
    QTest::mouseDClick(t.A, Qt::LeftButton);
    QTest::mouseRelease(t.A, Qt::LeftButton);
    EXPECT_EQ(atDouble, t.A);
}

TEST(ListBoxInternal, AlternatingRowsOnTopLevelItems) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    Item* c = MakeItem(box, "C");
    box.SetBackgroundItemsEnabled(true);
    ASSERT_TRUE(t.A->Background());
    ASSERT_TRUE(t.B->Background());
    EXPECT_FALSE(t.A1->Background());                                            // child rows stay unpainted
    EXPECT_EQ(t.A->Background()->Fill()->Kind(), uiplatform::TBrushKind::Solid); // global index 0
    EXPECT_EQ(t.B->Background()->Fill()->Kind(), uiplatform::TBrushKind::Solid); // global index 4
    EXPECT_EQ(c->Background()->Fill()->Kind(), uiplatform::TBrushKind::None);    // global index 5
    EXPECT_EQ(t.A->Background()->Fill()->Color(), 0x15C0C0C0u);
    EXPECT_EQ(t.A->Background()->Sides(), uiplatform::sdBottom);

    // B's previous shown item is A2, which has no row; with A collapsed it is A, whose line goes.
    box.CollapseAll();
    box.SetSelected(t.B);
    EXPECT_EQ(t.A->Background()->Sides(), 0);
    box.SetSelected(nullptr);
    EXPECT_EQ(t.A->Background()->Sides(), uiplatform::sdBottom);

    box.SetBackgroundItemsEnabled(false);
    EXPECT_FALSE(t.A->Background());
}

TEST(ListBoxInternal, WrappedTextSetsTheHeightAndShortTextIsCentred) {
    Tree t;
    TListBoxInternal& box = *t.Box;
    t.B->SetText(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")));
    Settle(box);
    EXPECT_GT(t.B->height(), 20);
    EXPECT_EQ(t.B->TextLabel()->y(), 0);
    EXPECT_EQ(t.A->height(), 20);
    EXPECT_GT(t.A->TextLabel()->y(), 0);
    t.A->SetMinHeight(40);
    EXPECT_EQ(t.A->height(), 40);
    EXPECT_TRUE(PlatformOrderIsGlobal(box));
}
