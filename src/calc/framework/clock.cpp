/*
 * A thread-local date, while valid, stands in for the system's date on that thread.
 */
#include "calc/framework/clock.h"

namespace clock_cpp {
thread_local QDate gTodayOverride;
}

QDate RycoToday() {
    if (clock_cpp::gTodayOverride.isValid()) return clock_cpp::gTodayOverride;
    return QDate::currentDate();
}

void SetRycoToday(const QDate& pToday) {
    clock_cpp::gTodayOverride = pToday;
}
