#pragma once
// The peak of the process's resident memory while an action runs, for the tests that bound what a large input
// may cost.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <functional>
#include <malloc.h>

// A memory figure of the process in bytes (the kernel gives kB); -1 without it.
inline qint64 StatusBytes(const char* Field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(Field))
            return line.mid(qstrlen(Field) + 1).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// How far the process's resident memory rose over what it held before, while Action ran; -1 where the kernel
// cannot reset the peak. Memory freed before is handed back first, so that reusing it cannot hide a rise.
inline qint64 PeakMemoryRiseOf(const std::function<void()>& Action) {
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1) return -1;
    reset.close();
    const qint64 before = StatusBytes("VmRSS:");
    Action();
    return StatusBytes("VmHWM:") - before;
}

// A settlement root of the year holding Count empty elements: a few bytes per element in the file, and the
// most memory a parse takes per byte.
inline QByteArray EmptyElements(qint64 Count) {
    QByteArray out("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ROZLICZENIE VERSION=\"0.4\" "
                   "ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"1\">");
    out.reserve(out.size() + Count * 4 + 16);
    for (qint64 i = 0; i < Count; ++i)
        out += "<a/>";
    return out + "</ROZLICZENIE>";
}
