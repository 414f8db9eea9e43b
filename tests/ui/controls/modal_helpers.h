#pragma once
// Driving modal windows from a test: the action runs once the window is up and active, and keys go to
// its focused control.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Runs Action on the modal window once it is shown and active (or after about 3 s without activation);
// the caller then enters the modal loop.
inline void WhenModal(std::function<void(QWidget*)> Action) {
    auto* poll = new QTimer;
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
