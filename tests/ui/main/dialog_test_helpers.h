#pragma once
// Modal windows of the document commands under test: acting on the next modal window once it is up, and the
// folder of the pictures.

#include "../controls/ui_test_app.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace dialog_test_helpers {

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

inline QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/main");
    QDir().mkpath(out);
    return out;
}

inline QPoint Centre(QWidget* W) {
    return W->rect().center();
}

} // namespace dialog_test_helpers
