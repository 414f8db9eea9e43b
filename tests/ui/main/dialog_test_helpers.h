#pragma once
// The folder of the pictures of the document commands' windows.

#include "../controls/ui_test_app.h"
#include "kit/window_kit.h"

#include <QDir>
#include <QWidget>

namespace dialog_test_helpers {

inline QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/main");
    QDir().mkpath(out);
    return out;
}

} // namespace dialog_test_helpers
