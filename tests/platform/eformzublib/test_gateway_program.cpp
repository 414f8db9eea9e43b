// The tests' gateway as a program for trying a sending by hand: its options are listed when asked.
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace test_gateway_program {

TEST(GatewayProgram, HelpListsTheOptionsAndAnUnknownOneIsRefusedWithThem) {
    const QStringList options{"--refuse",          "--silent",   "--garbage",
                              "--receipt-after N", "--delay MS", "--help"};
    struct {
        QString Argument;
        int Exit;
        QString Error; // the start of standard error
    } cases[] = {{QStringLiteral("--help"), 0, {}},
                 {QStringLiteral("--pomoc"), 2, "Nieznana opcja: --pomoc\n"}};
    for (const auto& c : cases) {
        QProcess p;
        p.start(QStringLiteral(RYCO_BIN_DIR "/eform_test_gateway"), {c.Argument});
        ASSERT_TRUE(p.waitForFinished(-1)) << qPrintable(c.Argument);
        EXPECT_EQ(p.exitCode(), c.Exit) << qPrintable(c.Argument);
        const QString out = QString::fromUtf8(c.Exit ? p.readAllStandardError() : p.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.Error.isEmpty() ? QStringLiteral("Użycie: ") : c.Error + "Użycie: "))
            << qPrintable(out);
        for (const QString& o : options)
            EXPECT_TRUE(out.contains(u"\n  "_qs + o + u' '))
                << qPrintable(c.Argument) << ' ' << qPrintable(o);
    }
}

} // namespace test_gateway_program
