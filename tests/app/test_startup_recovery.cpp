// An error that escapes the start: the first time the program asks to start again with the other Direct2D
// setting, marked as an automatic change; after that it shows the error with its class name.
#include "test_fixture.h"

#include "app/startup_recovery.h"

namespace test_startup_recovery {

using platform::TRegistryRoot;
using platform::TSettingsStore;

const QString kParams = QStringLiteral("Software\\ZubSoft\\RycoZub\\Params");

QString Stored(const char* Name) {
    return TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, kParams, QLatin1String(Name))
        .value_or(QStringLiteral("(brak)"));
}

class StartupRecoveryTest : public AppTempTest {
protected:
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
        TSettingsStore::DeleteKey(TRegistryRoot::CurrentUser, kParams);
        if (c.Direct2D)
            TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams,
                                       QStringLiteral("GlobalUseDirect2D"), QLatin1String(c.Direct2D));
        asked.clear();
        started.clear();
        RecoverFromStartupError(QStringLiteral("ERycoError"), QStringLiteral("Brak modułu."), Env(c.Retry));
        EXPECT_EQ(asked, QStringList{caption + u'|' + question}) << c.Name;
        EXPECT_TRUE(shown.isEmpty()) << c.Name;
        EXPECT_EQ(Stored("GlobalUseDirect2D"), QLatin1String(c.Direct2DAfter ? c.Direct2DAfter : "(brak)"))
            << c.Name;
        EXPECT_EQ(Stored("GlobalUseDirect2D_auto"), QLatin1String(c.AutoAfter)) << c.Name;
        EXPECT_EQ(started, c.Retry ? QStringList{ProgramFilePath()} : QStringList()) << c.Name;
    }
}

TEST_F(StartupRecoveryTest, AfterTheAutomaticSwitchTheErrorIsShownWithItsClassName) {
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams, QStringLiteral("GlobalUseDirect2D_auto"),
                               QStringLiteral("0"));
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, kParams, QStringLiteral("GlobalUseDirect2D"),
                               QStringLiteral("0"));
    RecoverFromStartupError(QStringLiteral("std::exception"), QStringLiteral("bad_alloc"), Env(true));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Błąd w czasie uruchomienia ") + ProgramFilePath() +
                                 QStringLiteral("|std::exception : bad_alloc")});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(Stored("GlobalUseDirect2D"), QStringLiteral("0"));
}

} // namespace test_startup_recovery
