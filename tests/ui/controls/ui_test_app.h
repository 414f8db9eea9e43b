#pragma once
// A widget application for tests that draw or open windows; offscreen.

#include <QApplication>

inline void EnsureTestApp() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}
