#pragma once
// The framework's one source of "today", so date rules can be reproduced in tests.

#include <QDate>

// Today's date, or the date set by SetRycoToday on this thread.
QDate RycoToday();
// Sets the date RycoToday returns on the calling thread; an invalid date returns to the system clock.
void SetRycoToday(const QDate& pToday);
