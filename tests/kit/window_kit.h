#pragma once
// What the window tests share: acting on modal windows and popup menus once they are up, clicking and
// typing with real mouse and key events, and pictures of windows for a reader of the test run.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// Runs Action on the modal window once it is shown and active (or after about 3 s without activation);
// the caller then enters the modal loop.
// With an Owner the wait goes with it, so a test's answer left waiting never reaches a later test's window.
inline void WhenModal(std::function<void(QWidget*)> Action, QObject* Owner = nullptr) {
    auto* poll = new QTimer(Owner);
    auto tries = std::make_shared<int>(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, Action, tries] {
        QWidget* m = QApplication::activeModalWidget();
        if (m && m->isVisible() && (m->isActiveWindow() || ++*tries > 300)) {
            poll->stop();
            poll->deleteLater();
            Action(m);
        }
    });
    poll->start();
}

// As WhenModal, for the first modal window that Match accepts: a window already modal when the wait starts
// (a wizard shown modally) is passed over instead of being taken for the one the test waits for.
inline void WhenModalMatching(std::function<bool(QWidget*)> Match, std::function<void(QWidget*)> Action) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, Match, Action] {
        QWidget* m = QApplication::activeModalWidget();
        if (m && m->isVisible() && Match(m)) {
            poll->stop();
            poll->deleteLater();
            Action(m);
        }
    });
    poll->start();
}

inline void KeyToFocus(QWidget* Window, Qt::Key K) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == Window ? f : Window, K);
}

// Runs Action on the popup menu once it is shown (the caller then enters the menu's loop).
inline void WhenPopupMenu(std::function<void(QMenu*)> Action) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, Action] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (m && m->isVisible()) {
            poll->stop();
            poll->deleteLater();
            Action(m);
        }
    });
    poll->start();
}

namespace kit {

// Runs Act on the next modal window other than the one active now (the caller's exec() then runs the loop).
// A test that expects none deletes the returned watcher.
inline QTimer* OnNextModal(std::function<void(QWidget*)> Act) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, before, Act, test] {
        // A watcher whose window never came must not act on a later test's windows.
        if (testing::UnitTest::GetInstance()->current_test_info() != test) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == before.data() || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        Act(w);
    });
    timer->start();
    return timer;
}

// A click in the middle of the widget.
inline void Click(QWidget* W) {
    ASSERT_TRUE(W) << "no widget to click";
    QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center());
}

// A click near the left end of the widget: on the square of a check box or radio button, whose caption
// may not take the click.
inline void ClickLeft(QWidget* W) {
    ASSERT_TRUE(W) << "no widget to click";
    QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(8, W->height() / 2));
}

// A click where a user clicks a button: on the box of a check box or radio button, in the middle of other
// buttons; the window then answers it before the test goes on.
inline void ClickButton(QAbstractButton* B) {
    ASSERT_TRUE(B) << "no button to click";
    if (qobject_cast<QCheckBox*>(B) || qobject_cast<QRadioButton*>(B))
        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(std::min(8, B->width() / 2), B->height() / 2));
    else
        QTest::mouseClick(B, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The window's visible button of that caption, if any.
inline QAbstractButton* ButtonOf(QWidget* Window, const QString& Caption) {
    for (QAbstractButton* b : Window->findChildren<QAbstractButton*>())
        if (b->text() == Caption && b->isVisible()) return b;
    return nullptr;
}

// Presses the window's button of that caption with the mouse; whether it has one.
inline bool Press(QWidget* Window, const QString& Caption) {
    QAbstractButton* b = ButtonOf(Window, Caption);
    if (b) QTest::mouseClick(b, Qt::LeftButton);
    return b;
}

// The same; a window without that button is closed, so that a test waiting for another answer does not
// hang in its modal loop.
inline void PressOrClose(QWidget* Window, const QString& Caption) {
    if (!Press(Window, Caption)) Window->close();
}

// Types Text over what the edit holds as a user does: focus, Ctrl+A, the keys (Backspace for an empty
// text), then the key that leaves the edit (Return, Tab; none for Qt::Key_unknown).
inline void TypeOver(QWidget* Edit, const QString& Text, Qt::Key Leave = Qt::Key_unknown) {
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    if (Text.isEmpty())
        QTest::keyClick(Edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(Edit, Text);
    if (Leave != Qt::Key_unknown) QTest::keyClick(Edit, Leave);
}

// The part Area of the window (in its coordinates) as it is seen, with its graphics effects, shows a drawing:
// its darkest pixel stands well apart from its lightest (a blank or white square does not).
inline bool ShowsDrawing(QWidget* Window, const QRect& Area) {
    const QImage shot = Window->grab(Area).toImage();
    int darkest = 255, lightest = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
            lightest = std::max(lightest, qGray(shot.pixel(x, y)));
        }
    return lightest - darkest > 60;
}

// The same for the whole of W inside its window.
inline bool ShowsDrawing(QWidget* W) {
    return ShowsDrawing(W->window(), QRect(W->mapTo(W->window(), QPoint(0, 0)), W->size()));
}

#ifdef RYCO_TEST_OUTPUT_DIR
// The widget as a picture Name.png in the folder of the test output, for a reader of the test run.
inline void Picture(QWidget* W, const QString& Folder, const QString& Name) {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/") + Folder;
    QDir().mkpath(out);
    W->grab().save(out + u'/' + Name + QStringLiteral(".png"));
}

// The same at the whole height the widget asks for (a frame in a scroll box is often lower).
inline void WholePicture(QWidget* W, const QString& Folder, const QString& Name) {
    if (W->height() < W->sizeHint().height()) W->resize(W->width(), W->sizeHint().height());
    QApplication::processEvents();
    Picture(W, Folder, Name);
}
#endif

} // namespace kit
