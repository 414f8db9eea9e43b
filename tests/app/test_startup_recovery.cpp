// An error that escapes the start: the first time the program asks to start again with the other Direct2D
// setting, marked as an automatic change; after that it shows the error with its class name.
#include "test_fixture.h"

#include "app/core.h"
#include "app/startup_recovery.h"

#include <QCoreApplication>

namespace test_startup_recovery {

using platform::TRegistryRoot;
using platform::TSettingsStore;

// All the settings these tests seed or check live under this one key, so it has to match the key
// the recovery code uses. With another path the seeded values would go unnoticed and the checks
// would find nothing stored.
const QString kParams = QStringLiteral("Software\\ZubSoft\\RycoZub\\Params");

// A missing value comes back as "(brak)", so a deleted entry differs from an empty one and the
// tables below can expect it as plain text.
QString Stored(const char* Name) {
    return TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, kParams, QLatin1String(Name))
        .value_or(QStringLiteral("(brak)"));
}

// Records what the recovery does instead of showing windows or starting a process. Each test gets
// a new fixture object, so the three lists start empty.
class StartupRecoveryTest : public AppTempTest {
protected:
    // The callbacks write into the lists of this fixture, so the returned environment must not
    // outlive it. Retry is copied into the first callback and becomes the user's answer to the
    // question.
    TStartupRecoveryEnv Env(bool Retry) {
        TStartupRecoveryEnv e;
        e.AskRetry = [this, Retry](const QString& Caption, const QString& Text) {
            asked << Caption + u'|' + Text;
            return Retry;
        };
        e.ShowError = [this](const QString& Caption, const QString& Text) { shown << Caption + u'|' + Text; };
        e.StartAgain = [this](const QString& File) { started << File; };
        return e;
    }
    QStringList asked, shown, started;
};

TEST_F(StartupRecoveryTest, TheFirstFailureAsksToStartAgainWithTheOtherDirect2DSwitch) {
    const QString caption = QStringLiteral("Błąd w czasie uruchomienia ") + ProgramFilePath();
    const QString question =
        QStringLiteral("Przepraszam, wystąpił problem z uruchomieniem. Spróbuję uruchomić się "
                       "jeszcze raz z innymi parametrami. Dobrze?");
    // With nothing stored the switch counts as on, so Retry stores "0" and sets the mark. A stored
    // "0" turns into "1", yet the mark is again "0": it records that a change was made, not the
    // new value. Cancel leaves the "1" alone and writes no mark.
    const struct {
        const char* Name;
        const char* Direct2D; // stored before, nullptr: none (on by default)
        bool Retry;
        const char* Direct2DAfter;
        const char* AutoAfter;
    } cases[] = {
        {"switch on by default, Retry", nullptr, true, "0", "0"},
        {"switch off, Retry", "0", true, "1", "0"},
        {"switch on, Cancel", "1", false, "1", "(brak)"},
    };
    for (const auto& c : cases) {
        // Removes the switch and the mark left by the case before. With the mark still there, the
        // second case would be shown the error instead of the question.
        TSettingsStore::DeleteKey(TRegistryRoot::CurrentUser, kParams);
        if (c.Direct2D)
            TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams,
                                       QStringLiteral("GlobalUseDirect2D"), QLatin1String(c.Direct2D));
        // Only the lists that a case fills are emptied; shown has to stay empty through the whole
        // loop.
        asked.clear();
        started.clear();
        RecoverFromStartupError(QStringLiteral("ERycoError"), QStringLiteral("Brak modułu."), Env(c.Retry));
        EXPECT_EQ(asked, QStringList{caption + u'|' + question}) << c.Name;
        EXPECT_TRUE(shown.isEmpty()) << c.Name;
        EXPECT_EQ(Stored("GlobalUseDirect2D"), QLatin1String(c.Direct2DAfter ? c.Direct2DAfter : "(brak)"))
            << c.Name;
        EXPECT_EQ(Stored("GlobalUseDirect2D_auto"), QLatin1String(c.AutoAfter)) << c.Name;
        // A new start is asked for only after Retry, and it gets the path of the program itself.
        EXPECT_EQ(started, c.Retry ? QStringList{ProgramFilePath()} : QStringList()) << c.Name;
    }
}

TEST_F(StartupRecoveryTest, AfterTheAutomaticSwitchTheErrorIsShownWithItsClassName) {
    // Puts the settings in the state that an accepted retry leaves behind, so the call below
    // counts as the failure after the automatic change.
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams, QStringLiteral("GlobalUseDirect2D_auto"),
                               QStringLiteral("0"));
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams, QStringLiteral("GlobalUseDirect2D"),
                               QStringLiteral("0"));
    // The environment would agree to a retry, so an empty asked list means the question was not
    // put at all, rather than put and refused.
    RecoverFromStartupError(QStringLiteral("std::exception"), QStringLiteral("bad_alloc"), Env(true));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Błąd w czasie uruchomienia ") + ProgramFilePath() +
                                 QStringLiteral("|std::exception : bad_alloc")});
    EXPECT_TRUE(started.isEmpty());
    // The second failure does not turn the switch back: it stays as the automatic change left it.
    EXPECT_EQ(Stored("GlobalUseDirect2D"), QStringLiteral("0"));
}

// A start that gets through ends the trial of the automatic change: the next failure is offered the retry
// again (the mark used to stay, and no later failure was ever offered it).
TEST_F(StartupRecoveryTest, AStartThatGetsThroughOffersTheRetryToTheNextFailure) {
    // The first failure turns the switch from its default to "0" and leaves the mark.
    RecoverFromStartupError(QStringLiteral("ERycoError"), QStringLiteral("Brak modułu."), Env(true));
    ASSERT_EQ(Stored("GlobalUseDirect2D_auto"), QStringLiteral("0"));
    StartupSucceeded();
    EXPECT_EQ(Stored("GlobalUseDirect2D_auto"), QStringLiteral("(brak)"));
    // Success removes the mark alone. The switch keeps the value with which the program managed to
    // start.
    EXPECT_EQ(Stored("GlobalUseDirect2D"), QStringLiteral("0"));
    // Drops the question of the first failure, so that the count of one below belongs to the
    // second.
    asked.clear();
    RecoverFromStartupError(QStringLiteral("ERycoError"), QStringLiteral("Brak modułu."), Env(true));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(shown.isEmpty());
    // The new trial starts from the stored value, so this time "0" becomes "1".
    EXPECT_EQ(Stored("GlobalUseDirect2D"), QStringLiteral("1"));
}

// The switch read at the start is applied before the application object: off, the windows and the embedded
// browser draw in software, and the log says so; what the user set for the start stays.
TEST_F(StartupRecoveryTest, TheSwitchOffStartsWithSoftwareDrawingAndSaysSo) {
    // These variables belong to the whole process, so their values are saved here and put back at
    // the end for the tests that run later.
    const QList<const char*> names{"QT_QUICK_BACKEND", "LIBGL_ALWAYS_SOFTWARE", "QTWEBENGINE_CHROMIUM_FLAGS"};
    QList<QByteArray> before;
    // An unset variable is kept as a null array, which tells the restoring loop to unset it again.
    for (const char* n : names)
        before << (qEnvironmentVariableIsSet(n) ? qgetenv(n) : QByteArray());
    const bool attribute = QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL);
    // The handler is passed as a plain function pointer and can capture nothing, so the list has
    // to be static. Being static it outlives the test, hence the clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& Context, const QString& Text) {
            // The toolkit's own note that the attribute comes after the application object is not ours.
            if (QLatin1String(Context.category).startsWith(QLatin1String("ryco.")))
                logged << QString::fromLatin1(Context.category) + u'|' + Text;
        });
    // Starts from a known environment, whatever the test run itself was started with.
    for (const char* n : names)
        qunsetenv(n);
    qputenv("QT_QUICK_BACKEND", "rhi");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--lang=pl");
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, false);

    // With the switch on the call returns false and leaves the log, the attribute and the
    // variables as they were.
    EXPECT_FALSE(ApplyRenderingSwitch(true));
    EXPECT_TRUE(logged.isEmpty());
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL));
    EXPECT_FALSE(qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE"));
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--lang=pl");

    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams, QStringLiteral("GlobalUseDirect2D"),
                               QStringLiteral("0"));
    // The second pass shows that repeating the call is harmless to the flags: "--disable-gpu" is
    // appended once, after the user's own "--lang=pl", and not a second time.
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(ApplyRenderingSwitch(TRenderingFlags::Read().GlobalUseDirect2D));
        EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL));
        EXPECT_EQ(qgetenv("LIBGL_ALWAYS_SOFTWARE"), "1");
        EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), "rhi");
        EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--lang=pl --disable-gpu");
    }
    // Unlike the flags, the log line is written at each call, so two passes give two equal lines.
    EXPECT_EQ(logged, QStringList(2, QStringLiteral("ryco.app.rendering|Rysowanie programowe okien i "
                                                    "przeglądarki (GlobalUseDirect2D = 0).")));
    // The backend is filled in only when nobody has set it: "rhi" survived above, while an unset
    // variable becomes "software".
    qunsetenv("QT_QUICK_BACKEND");
    ApplyRenderingSwitch(false);
    EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), "software");

    qInstallMessageHandler(previous);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, attribute);
    // The checks above are all EXPECT, so a failed one does not leave the test before this
    // restoring is done.
    for (int i = 0; i < names.size(); ++i)
        if (before[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], before[i]);
}

} // namespace test_startup_recovery
