/*
 * Builds tab bars, shortcut buttons and the start-of-year frame in shown windows, and drives them
 * with synthetic keys, clicks and enter events. The fixture gives its tests a parent window and a
 * tab control whose selection broadcasts are counted; the frame and the person button are tested
 * in windows of their own. Input goes either straight to a child widget or through the window, and
 * the second way matters where the window has to decide who gets it. Results are read from click
 * counters, fill colours, geometry and grabbed pixels.
 */
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/person_context_buttons.h"
#include "ui/controls/start_layout_buttons.h"
#include "ui/controls/start_year_frame.h"
#include "ui_test_app.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct StartLayout : ::testing::Test {
    void SetUp() override {
        // The application object must exist before the first QWidget is made.
        EnsureTestApp();
        window = std::make_unique<QWidget>();
        window->resize(420, 120);
        tabs = new TStartLayoutTabControl(window.get());
        tabs->setGeometry(10, 60, 400, 40);
        // The handler captures the fixture, and gtest makes a new fixture for each test, so the
        // counter starts at 0 every time.
        tabs->OnSelectChange().Add([this](void*) { ++selectChanges; });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The window owns the tab control as its Qt parent, so tabs is a plain pointer that dies with
    // it and must not be deleted separately.
    std::unique_ptr<QWidget> window;
    TStartLayoutTabControl* tabs = nullptr;
    int selectChanges = 0;
};

TEST_F(StartLayout, EnterAndShortcutClickTheButtonOnceAndAreConsumed) {
    // Declared before the button because the button enters itself in the list when made and leaves
    // it when deleted, so the list has to outlive it.
    TStartLayoutButtonList list;
    auto* b = new TStartLayoutButton(window.get(), &list);
    b->setGeometry(10, 10, 120, 40);
    b->Label()->SetText("Nowe");
    b->SetShortcut(KeySequenceToShortCut(QKeySequence("Alt+N")));
    b->show();
    EXPECT_EQ(list.size(), 1u);
    int clicks = 0;
    b->OnClick = [&](QObject* s) {
        EXPECT_EQ(s, b);
        ++clicks;
    };

    QApplication::processEvents();
    // The background covers the whole button, so it is the widget that gets the pointer, and the
    // click is sent to it rather than to the button.
    ASSERT_EQ(b->Background()->geometry(), QRect(0, 0, 120, 40));
    QTest::mouseClick(b->Background(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);

    // Alt+N clicks from anywhere in the window; an action with the same shortcut keeps the key.
    tabs->setFocus();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);
    // With Alt+N also among the action's shortcuts the button leaves the key alone, so the count
    // stays at 3.
    b->ActionShortCuts = {b->Shortcut()};
    QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);
    b->ActionShortCuts.clear();
    // A hidden button must not answer its shortcut, though it is still in the window.
    b->hide();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);

    delete b;
    EXPECT_TRUE(list.empty());
}

TEST_F(StartLayout, PointerOverTheButtonChangesItsFill) {
    auto* b = new TStartLayoutButton(window.get(), nullptr);
    b->setGeometry(10, 10, 120, 40);
    b->show();
    // Colours are ARGB: alpha 0x00 is fully transparent, while the hover fill's 0x66 is 102 of
    // 255, a grey at 40 percent.
    EXPECT_EQ(b->Background()->Fill(), 0x00FFFFFFu);
    QTest::mouseMove(b->Background(), QPoint(5, 5));
    // The enter event is sent by hand, so the result does not hang on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(b->Background(), &enter);
    EXPECT_TRUE(b->IsMouseOverInternal());
    EXPECT_EQ(b->Background()->Fill(), 0x66E0E0E0u);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b->Background(), &leave);
    EXPECT_EQ(b->Background()->Fill(), 0x00FFFFFFu);
}

TEST_F(StartLayout, SelectingOneTabUnselectsTheOthersAndBroadcastsOnce) {
    TStartLayoutTabButton* a = tabs->AddTabButton("2022 r.");
    TStartLayoutTabButton* b = tabs->AddTabButton("Indywidualne");
    TStartLayoutTabButton* c = tabs->AddTabButton("Małżonków osobno");
    b->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    c->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    // The same icon is added a second time so that this tab has an index 1, which the refusal
    // check at the end reads.
    c->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    ASSERT_EQ(b->BitmapToDrowList().size(), 1u);
    EXPECT_EQ(b->BitmapToDrowList()[0], *KitIcons().FaRozliczenieIndywidualne->GetBitmap(0xFF808080));

    QTest::mouseClick(a->Background(), Qt::LeftButton);
    EXPECT_TRUE(a->TabItemChecked());
    EXPECT_EQ(selectChanges, 1);
    QTest::mouseClick(b->Background(), Qt::LeftButton);
    EXPECT_FALSE(a->TabItemChecked());
    EXPECT_TRUE(b->TabItemChecked());
    // Selecting b also unselects a, yet the pair of changes counts as one broadcast: 1 becomes 2,
    // not 3.
    EXPECT_EQ(selectChanges, 2);
    EXPECT_EQ(tabs->Selected(), b);
    // The stored icon is redrawn on selection, from grey to the colour manager's colour.
    EXPECT_EQ(b->BitmapToDrowList()[0],
              *KitIcons().FaRozliczenieIndywidualne->GetBitmap(ColorManager().Color()));
    // A click on the selected tab changes nothing.
    QTest::mouseClick(b->Background(), Qt::LeftButton);
    EXPECT_EQ(selectChanges, 2);

    // A refusing handler keeps the tab unselected, grey, and the others as they were.
    c->TabItemOnChange = [](TStartLayoutTabButton*, bool& CanSelect) { CanSelect = false; };
    QTest::mouseClick(c->Background(), Qt::LeftButton);
    EXPECT_FALSE(c->TabItemChecked());
    EXPECT_TRUE(b->TabItemChecked());
    EXPECT_EQ(selectChanges, 2);
    EXPECT_EQ(c->BitmapToDrowList()[1], *KitIcons().FaRozliczenieIndywidualne->GetBitmap(0xFF808080));
}

TEST_F(StartLayout, TabsShareTheRestOfTheWidth) {
    TStartLayoutTabButton* a = tabs->AddTabButton("2022 r.");
    TStartLayoutTabButton* b = tabs->AddTabButton("Indywidualne");
    TStartLayoutTabButton* c = tabs->AddTabButton("Małżonków razem");
    a->SetTabItemMaxWidth(100);
    // The control is already 400 wide and Qt sends no resize event for an unchanged size, so it
    // goes to 401 and back to have the tabs laid out again.
    tabs->resize(401, 40);
    tabs->resize(400, 40);
    EXPECT_EQ(a->width(), 100);
    // The capped tab takes 100 of 400, and the other two share the remaining 300, 150 each; the
    // last one therefore starts at 100 + 150 = 250.
    EXPECT_EQ(b->width(), 150);
    EXPECT_EQ(c->width(), 150);
    EXPECT_EQ(c->x(), 250);
}

TEST_F(StartLayout, AWrappingCaptionIsDrawnSmaller) {
    TStartLayoutTabButton* a = tabs->AddTabButton("Rok");
    TStartLayoutTabButton* b = tabs->AddTabButton("Osoby samotnie wychowującej dziecko");
    // Two tabs in 200 pixels leave this caption too little room for one line, while the short one
    // keeps the application's font size.
    tabs->resize(200, 40);
    a->SetTabItemChecked(true);
    tabs->repaint();
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(a->PaintedFontSize(), QApplication::font().pointSizeF());
    EXPECT_EQ(b->PaintedFontSize(), 11);
    // The last tab has its right border, the first (selected) none at the right and none at the bottom.
    const QPoint origin = tabs->mapTo(window.get(), QPoint(0, 0));
    // The last pixel column of a tab is x + width - 1, and the bottom row of a 40 pixel high
    // control is 39.
    EXPECT_EQ(shot.pixel(origin + QPoint(b->x() + b->width() - 1, 20)), 0xFFC3C3C3u);
    EXPECT_NE(shot.pixel(origin + QPoint(a->width() - 1, 20)), 0xFFC3C3C3u);
    EXPECT_NE(shot.pixel(origin + QPoint(a->width() / 2, 39)), 0xFFC3C3C3u);
    EXPECT_EQ(shot.pixel(origin + QPoint(b->x() + 3, 39)), 0xFFC3C3C3u);
    QDir().mkpath(RYCO_TEST_OUTPUT_DIR "/controls");
    shot.save(RYCO_TEST_OUTPUT_DIR "/controls/start_layout_tabs.png");
}

TEST(StartYearFrame, AltPAndAltMOperateThePersonButtons) {
    EnsureTestApp();
    QWidget window;
    window.resize(928, 600);
    auto* frame = new TStartYearFrame(&window);
    frame->setGeometry(0, 0, 928, 584);
    // The frame starts with Layout2 hidden, so the test shows it itself before the window appears.
    EXPECT_TRUE(frame->Layout2->isHidden());
    frame->Layout2->show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TOsobaContextButton* p = frame->GetContextOsobaButton(kogo_podatnika);
    TOsobaContextButton* m = frame->GetContextOsobaButton(kogo_malzonka);
    ASSERT_NE(p, m);
    QApplication::processEvents();
    EXPECT_TRUE(p->isVisible());
    EXPECT_GE(p->width(), 300) << p->width() << "x" << p->height();
    EXPECT_GE(p->height(), 40) << p->mapTo(&window, QPoint(0, 0)).y();
    EXPECT_EQ(p->Label1()->Text(), "Podatnik:");
    EXPECT_EQ(m->Label1()->Text(), "Małżonek:");
    EXPECT_EQ(p->Label2()->Text(), "(wybierz)");
    int pc = 0, mc = 0;
    p->OnClick = [&](QObject*) { ++pc; };
    m->OnClick = [&](QObject*) { ++mc; };
    // Focus goes to a link, so the shortcuts have to work without either person button being
    // focused.
    frame->IndywidualnieLabel->setFocus();
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    ASSERT_SOON(pc == 1);
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_SOON(mc == 1);
    // Checked again after Alt+M: that key must not have clicked the first button as well.
    EXPECT_EQ(pc, 1);
    // Button1Click reaches the same handler as Alt+P, taking the count from 1 to 2.
    frame->Button1Click();
    ASSERT_SOON(pc == 2);

    int kinds = 0;
    frame->OsobnoLabel->OnClick = [&](QObject*) { ++kinds; };
    QTest::mouseClick(frame->OsobnoLabel, Qt::LeftButton);
    EXPECT_EQ(kinds, 1);

    // Through the window, as the pointer does: the click must reach each link, not the frame under it.
    for (TStartYearLinkLabel* l :
         {frame->IndywidualnieLabel, frame->SamotnieLabel, frame->RazemLabel, frame->OsobnoLabel,
          frame->RazemZeZmarlymLabel, frame->Label1, frame->Label9, frame->Label16, frame->Label18,
          frame->Label20, frame->Label22, frame->Label24, frame->Label26}) {
        int clicks = 0;
        l->OnClick = [&](QObject*) { ++clicks; };
        // A click given to the QWindow is routed by position, so a widget lying over the link
        // would take it; a click given to the label itself would skip that test.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, l->mapTo(&window, l->rect().center()));
        EXPECT_EQ(clicks, 1) << l->Text().toStdString();
        // The handler refers to the clicks of this pass, which end with it, so it is removed
        // before the label can be clicked again.
        l->OnClick = nullptr;
    }
    QDir().mkpath(RYCO_TEST_OUTPUT_DIR "/controls");
    window.grab().save(RYCO_TEST_OUTPUT_DIR "/controls/start_year_frame.png");
}

TEST(OsobaContextButton, DeleteClearsAContextAndReportsIt) {
    EnsureTestApp();
    QWidget window;
    window.resize(320, 60);
    auto* b = new TOsobaContextButton(&window, kogo_podatnika);
    b->setGeometry(0, 0, 300, 50);
    window.show();
    int posts = 0;
    b->OnPost = [&](QObject*) { ++posts; };
    // isVisibleTo asks whether the part would show if the button did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(b->ClearLayout()->isVisibleTo(b));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Delete);
    EXPECT_EQ(posts, 0); // nothing to clear

    // Setting a context reports through OnPost too, so the later Delete brings the count to 2.
    b->PostContext("ID=7\nIMIE=Jan\nNAZWISKO=Kowalski\nPESEL=80010112345", 7, 0);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(b->ContextPodmiotID(), 7);
    EXPECT_NE(b->Label2()->Text(), "(wybierz)");
    EXPECT_TRUE(b->ClearLayout()->isVisibleTo(b));
    QTest::keyClick(b, Qt::Key_Delete);
    EXPECT_EQ(posts, 2);
    EXPECT_TRUE(b->Context().isEmpty());
    EXPECT_EQ(b->Label2()->Text(), "(wybierz)");
    EXPECT_FALSE(b->ClearLayout()->isVisibleTo(b));
}

} // namespace
