#pragma once
// A widget application for tests that draw or open windows; offscreen.

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// Waits for a condition of the event loop and fails the gtest test when it does not come (QTRY_ macros
// return from the test body without failing it under gtest).
#define ASSERT_SOON(Cond) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(Cond); }, 5000)) << #Cond
// Work that loads or calculates a whole settlement.
#define ASSERT_SOON_LONG(Cond) ASSERT_SOON_WITHIN(Cond, 10000)
#define ASSERT_SOON_WITHIN(Cond, Ms) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(Cond); }, Ms)) << #Cond

// Equality as QCOMPARE sees it: fuzzy for floating-point values.
template <typename A, typename B> bool SoonEqual(const A& a, const B& b) {
    if constexpr (std::is_floating_point_v<A> && std::is_floating_point_v<B>)
        return qFuzzyCompare(double(a), double(b));
    else
        return a == b;
}

inline void EnsureTestApp() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}
