#pragma once
// A GUI application for tests that draw (fonts, pictures); offscreen.

#include <QGuiApplication>

inline void EnsureTestApp() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}
