#pragma once
// The one application object of the benchmarks' process, made on first need: offscreen, and a QApplication
// even for a benchmark that needs only Qt's core, since a window benchmark may run after it in the same
// process.

#include <QApplication>

namespace bench_app {

inline QApplication& App() {
    static QApplication* app = [] {
        static int argc = 1;
        static char name[] = "ryco_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.info=false");
        // Never freed: the renderer library and the fonts outlive the benchmarks.
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace bench_app
