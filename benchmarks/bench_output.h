#pragma once
// The output of a benchmark's shape written to a file when RYCO_BENCH_OUT names a folder, so that the
// outputs of two builds can be compared byte for byte.
#include <QDir>
#include <QFile>
#include <QString>

namespace RycoBench {

inline bool WritingOutput() {
    return !qEnvironmentVariable("RYCO_BENCH_OUT").isEmpty();
}

inline void WriteOutput(const QString& pName, const QByteArray& pBytes) {
    const QString folder = qEnvironmentVariable("RYCO_BENCH_OUT");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(pName));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(pBytes);
}

inline void WriteOutput(const QString& pName, const QString& pText) {
    WriteOutput(pName, pText.toUtf8());
}

} // namespace RycoBench
