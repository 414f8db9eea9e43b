#pragma once
// The folder of the periphery windows' pictures in the build's test output.

#include <QDir>
#include <QString>

inline QString PeripheryOut() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/periphery");
    QDir().mkpath(out);
    return out;
}
