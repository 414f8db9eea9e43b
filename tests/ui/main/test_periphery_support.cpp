// The support frame (donation pages, forum, the album picture that grows under the mouse) and the album
// window, on a small animated fixture picture carried by the tests.

#include "main_form_fixture.h"

#include "ui/main/album_qup_form.h"
#include "ui/main/asystent_wplaty_frame.h"
#include "ui/main/program_links.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>

namespace {

// Sends synthetic hover and click events to the support frame and the album window, then compares
// the pages collected in the fixture's opened list and the picture's scale, timer and movie state
// with what is expected. Link addresses are planted in the settings store before the frame or
// window that uses them is built. State that changes at once is asserted on the next line, while
// state that depends on a timer or on movie playback is polled. Grabbed pictures go to an output
// folder and are not compared with anything.
struct SupportTest : MainFormTest {
    static void SetLink(const QString& Name, const QString& Value) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, ProgramLinksKey(), Name,
                                             Value);
    }
    // sendEvent delivers synchronously, so the widget has handled the hover before this returns
    // and the next line can assert on it. The real cursor does not move. The event may live on the
    // stack because sendEvent does not take ownership.
    static void Enter(QWidget* W) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(W, &e);
    }
    static void Leave(QWidget* W) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(W, &e);
    }
    // Frame numbers start at 0, so a picture of 180 frames must stand at number 179. Checking the
    // state alone would also accept a movie halted halfway.
    static bool StoppedAfterLastFrame(QMovie* M) {
        return M->state() == QMovie::NotRunning && M->currentFrameNumber() == M->frameCount() - 1;
    }
    // mkpath also succeeds when the folder already exists, so every caller can ask for the path
    // without preparing it.
    static QString Out() {
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/periphery");
        QDir().mkpath(out);
        return out;
    }
};

TEST_F(SupportTest, DonationButtonsTransferAndForumOpenTheirPagesAndTheFrameNeedsTheDonationPage) {
    StartCore();
    auto* w = NewWindow();
    // isVisibleTo tells whether the frame would show if the window were shown, so the answer does
    // not depend on the window being on screen.
    EXPECT_FALSE(w->AsystentWplatyFrame()->isVisibleTo(w)) << "no donation page, no frame";
    delete w;

    // The address deliberately carries an amount already: a fixed-amount button replaces it, so
    // kwota=5 becomes kwota=10 with cel=ryco kept, while the other-amount button opens the address
    // unchanged.
    SetLink(QStringLiteral("Donation"), QStringLiteral("https://example.org/wplata?cel=ryco&kwota=5"));
    SetLink(QStringLiteral("DonationTransfer"), QStringLiteral("https://example.org/przelew"));
    SetLink(QStringLiteral("Forum"), QStringLiteral("https://example.org/forum"));
    w = NewWindow();
    TAsystentWplatyFrame* f = w->AsystentWplatyFrame();
    ASSERT_TRUE(f->isVisibleTo(w));
    EXPECT_GT(f->y(), w->OPPLayout()->y()) << "under the organisation block";
    f->grab().save(Out() + "/support-frame.png");
    struct Case {
        QPushButton* Button;
        const char* Page;
    } cases[] = {
        {f->AmountButton(10), "https://example.org/wplata?cel=ryco&kwota=10"},
        {f->AmountButton(20), "https://example.org/wplata?cel=ryco&kwota=20"},
        {f->AmountButton(50), "https://example.org/wplata?cel=ryco&kwota=50"},
        {f->AmountButton(100), "https://example.org/wplata?cel=ryco&kwota=100"},
        {f->OtherAmountButton(), "https://example.org/wplata?cel=ryco&kwota=5"},
        {f->TransferButton(), "https://example.org/przelew"},
    };
    for (const Case& c : cases) {
        // Stops before the null button would be dereferenced by text() in the trace line below.
        ASSERT_TRUE(c.Button);
        SCOPED_TRACE(c.Button->text().toStdString());
        QTest::mouseClick(c.Button, Qt::LeftButton);
        // last() may not be called on an empty list, so this has to be an assertion that ends the
        // test.
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.last(), QUrl(QString::fromLatin1(c.Page)));
    }
    // The signal is emitted by hand, which avoids having to hit the link's text with a mouse
    // position.
    f->ForumLabel()->linkActivated(QStringLiteral("forum"));
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://example.org/forum")));

    // A donation page that is no https address counts as none.
    SetLink(QStringLiteral("Donation"), QStringLiteral("http://example.org/wplata"));
    // The function is static and sees the value just written, without a new frame being built.
    EXPECT_TRUE(TAsystentWplatyFrame::DonationAddress(10).isEmpty());
}

TEST_F(SupportTest, AlbumPictureGrowsUnderTheMouseAndShrinksBackToItsLastFrame) {
    TAsystentWplatyFrame f(nullptr);
    f.show();
    ASSERT_TRUE(f.Movie() && f.Movie()->isValid());
    ASSERT_TRUE(f.AlbumPicture()->isVisible());
    EXPECT_EQ(f.Movie()->frameCount(), 180);
    // Kept as a copy taken before any hover, since the picture's own geometry changes below and
    // has to come back to exactly this rectangle.
    const QRect rest = f.RestRect();
    EXPECT_EQ(f.AlbumPicture()->geometry(), rest);
    EXPECT_FALSE(f.ShadowVisible());

    Enter(f.AlbumPicture());
    EXPECT_EQ(f.Mode(), TAsystentWplatyFrame::TAlbumMode::Grow);
    // Entering only switches the mode and arms the timer; the scale follows when the timer fires,
    // hence the polling on the next line.
    EXPECT_TRUE(f.AnimationTimer()->isActive());
    ASSERT_SOON(SoonEqual(f.Scale(), TAsystentWplatyFrame::cGrownScale));
    EXPECT_FALSE(f.AnimationTimer()->isActive()) << "the timer stops when it fires";
    EXPECT_TRUE(f.ShadowVisible());
    EXPECT_EQ(f.Movie()->state(), QMovie::Running);
    EXPECT_EQ(f.AlbumPicture()->geometry().center(), rest.center()) << "it grows about its centre";
    // Widget sizes are whole pixels, so a width of 101 would ideally grow to 191.9 and has to be
    // rounded; one pixel of tolerance covers that.
    EXPECT_NEAR(f.AlbumPicture()->width(), rest.width() * 1.9, 1);
    EXPECT_TRUE(f.KupAlbumLabel()->font().underline());
    // The label moves to 8 pixels below the lower edge of the grown picture. With a centre at y 60
    // and a resting height of 100 that is 60 + 95 + 8 = 163.
    EXPECT_EQ(f.KupAlbumLabel()->y(), int(rest.center().y() + rest.height() * 1.9 / 2) + 8);
    f.grab().save(Out() + "/support-album-grown.png");

    // A second leave while the shrinking is pending and the picture runs only stops the timer.
    Leave(f.AlbumPicture());
    EXPECT_EQ(f.Mode(), TAsystentWplatyFrame::TAlbumMode::Shrink);
    // This leave comes from the label and the one before from the picture, yet both act on the
    // same pending shrink.
    Leave(f.KupAlbumLabel());
    EXPECT_FALSE(f.AnimationTimer()->isActive());
    (void)QTest::qWaitFor([&] { return f.Scale() == TAsystentWplatyFrame::cGrownScale; });
    EXPECT_EQ(f.Scale(), TAsystentWplatyFrame::cGrownScale);

    // Leaving: back to its size, the picture played once to its end.
    Leave(f.AlbumPicture());
    ASSERT_SOON(SoonEqual(f.Scale(), 1.0));
    EXPECT_FALSE(f.ShadowVisible());
    EXPECT_FALSE(f.KupAlbumLabel()->font().underline());
    EXPECT_EQ(f.AlbumPicture()->geometry(), rest);
    // The size is back before the movie ends: the picture still has to play to its last frame,
    // which needs a longer limit of its own.
    ASSERT_SOON_WITHIN(StoppedAfterLastFrame(f.Movie()), 5000);
}

TEST_F(SupportTest, QuicklyOverAndOffLeavesTheAlbumAtItsSizeAndStopped) {
    TAsystentWplatyFrame f(nullptr);
    f.show();
    ASSERT_TRUE(f.Movie());
    // No event loop runs between these four events, so no timer can fire among them. The label and
    // the picture are both used because either one can start and end the hover.
    Enter(f.KupAlbumLabel());
    Leave(f.KupAlbumLabel());
    Enter(f.AlbumPicture());
    Leave(f.AlbumPicture());
    ASSERT_SOON_WITHIN(StoppedAfterLastFrame(f.Movie()), 5000);
    // Compared exactly: the scale has to be 1.0 itself, not a value left close to it by an
    // unfinished step.
    EXPECT_EQ(f.Scale(), 1.0);
    EXPECT_EQ(f.AlbumPicture()->geometry(), f.RestRect());
    EXPECT_FALSE(f.ShadowVisible());
}

TEST_F(SupportTest, AlbumWindowOpensFromThePictureAndRaisesItsLinkKinds) {
    SetLink(QStringLiteral("Organisation"), QStringLiteral("https://example.org/organizacja"));
    SetLink(QStringLiteral("AlbumShop"), QStringLiteral("https://example.org/sklep"));
    SetLink(QStringLiteral("AlbumAuction"), QStringLiteral("https://example.org/aukcja"));
    SetLink(QStringLiteral("Album"), QStringLiteral("https://example.org/album"));
    TAsystentWplatyFrame f(nullptr);
    f.show();
    bool shown = false;
    // Registered before the click further down, because that click does not return until the album
    // window has closed; the checks run while the window is open.
    WhenModal([&](QWidget* m) {
        auto* a = dynamic_cast<TAlbumQup_Form*>(m);
        // Any other modal window is closed so that the click can return and the test fails on the
        // shown flag instead of waiting.
        if (!a) {
            m->close();
            return;
        }
        shown = true;
        // The window is 4 pixels smaller than its viewer in both directions; a viewer of 604 by
        // 404 gives a window of 600 by 400.
        EXPECT_EQ(a->size(), a->Viewer()->size() - QSize(4, 4));
        a->grab().save(Out() + "/album-window.png");
        // The two buttons light up together; the picture dims as the text comes forward.
        EXPECT_DOUBLE_EQ(a->ButtonsOpacity(), 0.8);
        Enter(a->ShopButton());
        EXPECT_DOUBLE_EQ(a->ButtonsOpacity(), 1.0);
        Leave(a->ShopButton());
        EXPECT_DOUBLE_EQ(a->ButtonsOpacity(), 0.8);
        EXPECT_DOUBLE_EQ(a->ViewerOpacity(), 1.0);
        Enter(a->TextArea());
        // The text fades over time and is polled, whereas the button opacity above is right
        // immediately after the event. With the text at 1.0 the picture stands at 0.4; with the
        // text at its resting 0.8 the picture was at 1.0.
        ASSERT_SOON(SoonEqual(a->TextOpacity(), 1.0));
        EXPECT_NEAR(a->ViewerOpacity(), 0.4, 1e-9);
        Leave(a->TextArea());
        ASSERT_SOON(SoonEqual(a->TextOpacity(), 0.8));

        QTest::mouseClick(a->AllegroButton(), Qt::LeftButton);
        EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://example.org/aukcja")));
        QTest::mouseClick(a->ShopButton(), Qt::LeftButton);
        EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://example.org/sklep")));
        QTest::mouseClick(a->TextArea(), Qt::LeftButton);
        EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://example.org/album")));
        ASSERT_EQ(a->LinkLines().size(), 5u);
        QStringList lines;
        for (QLabel* l : a->LinkLines()) {
            // The link text passed is a dummy, so the page opened is decided by which label sent
            // the signal.
            l->linkActivated(QStringLiteral("x"));
            lines << opened.last().path();
        }
        EXPECT_EQ(lines, QStringList({"/album", "/album", "/album", "/organizacja", "/organizacja"}));
        // Escape closes the window, which lets the mouse click that opened it return.
        QTest::keyClick(a, Qt::Key_Escape);
    });
    QTest::mouseClick(f.AlbumPicture(), Qt::LeftButton);
    EXPECT_TRUE(shown);
}

} // namespace
