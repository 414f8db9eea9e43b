#include "ui/formview/formview_helpers.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

TEST(FormViewHelpers, PathsSymbolsAndCaptions) {
    struct {
        const char* in;
        const char* out;
    } const paths[] = {{"form.section.box.kind", "form.section.box"}, {"nodot", "nodot"}, {"a.", "a"}, {"", ""}};
    for (const auto& c : paths) EXPECT_EQ(RemoveLastPathPart(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(RemoveLastPathPart(RemoveLastPathPart(QStringLiteral("a.b.c.d"))), QStringLiteral("a.b"));
    struct {
        const char* in;
        const char* out;
    } const symbols[] = {{"P40A_21", "_21"}, {"P40A", ""}, {"P40A_", ""}, {"_x", "_x"}};
    for (const auto& c : symbols) EXPECT_EQ(UserSymbolSuffix(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(ShortenText(QStringLiteral("abcdef"), 6), QStringLiteral("abcdef"));
    EXPECT_EQ(ShortenText(QStringLiteral("abcdef"), 3), QStringLiteral("abc..."));
}

TEST(FormViewHelpers, WindowsAndScreenPoints) {
    static int argc = 1;
    static char name[] = "t";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    EXPECT_EQ(ParentFormOf(nullptr), nullptr);
    QWidget window;
    window.move(100, 50);
    auto* inner = new QWidget(&window);
    auto* control = new QWidget(inner);
    inner->move(10, 10);
    control->move(5, 7);
    window.show();
    EXPECT_EQ(ParentFormOf(control), &window);
    EXPECT_EQ(ScreenPointOf(control), inner->mapToGlobal(QPoint(5, 7)));
    EXPECT_EQ(ParentFormOf(&window), nullptr);
}
