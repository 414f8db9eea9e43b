// Seeded random sequences of a person's commands in the main window: after every step the window's
// settlement is what its saved text gives opened anew and calculated, and every return sent keeps its filing.
// Sixteen cases, each a slice of the seeds, and four more whose sequences also send returns to the walk's
// gateway; RYCO_FRESH_SEED (the first seed), RYCO_FRESH_SEQUENCES (per case), RYCO_FRESH_STEPS (per sequence)
// and RYCO_FRESH_COMMANDS (the letters of the commands drawn, kSuiteCommands by default) set a run by hand;
// RYCO_FRESH_SHRINK=2 reports each failure without shrinking it, RYCO_FRESH_LOG prints what every sequence
// did.
#include "fresh_walk.h"

#include "summary/summary_page.h"

using namespace fresh_walk;

namespace test_fresh_walk {

int FromEnvironment(const char* Name, int Default) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(Name, &ok);
    return ok && v > 0 ? v : Default;
}

// The commands of RYCO_FRESH_COMMANDS (letters of kCommandLetters), or those the suite walks.
std::vector<TCommand> Allowed(const char* Suite) {
    QByteArray letters = qgetenv("RYCO_FRESH_COMMANDS");
    if (letters.isEmpty()) letters = Suite;
    std::vector<TCommand> out;
    for (int c = 0; c < cCommands; ++c)
        if (letters.contains(kCommandLetters[c])) out.push_back(TCommand(c));
    return out;
}

struct FreshWalk : MainFormTest {
    static void SetUpTestSuite() {
        MainFormTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
        RegisterPodsumowanieClasses(); // the summary's comparison of kinds
        RejestrujEFiling();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void SetUp() override {
        MainFormTest::SetUp();
        // Sent with the program's own definitions, generated from the field maps; the e-filing window is
        // the walk's wizard.
        ForgetEFormZubLibKwoty();
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath(QStringLiteral("none.ini")));
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard,
                               [](QWidget*, const QString&) { return 1; });
    }
    void TearDown() override {
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        MainFormTest::TearDown();
    }
    // The sequences of a slice of the seeds, each from the start its seed picks; Suite the letters of the
    // commands drawn, First the first seed.
    void RunSlice(int Slice, const char* Suite = kSuiteCommands, uint32_t First = 1) {
        StartCore();
        InstallClipboardHandlers(); // the spouse's settlement is copied and joined back

        const int perSlice = FromEnvironment("RYCO_FRESH_SEQUENCES", 13);
        const int steps = FromEnvironment("RYCO_FRESH_STEPS", 20);
        const std::vector<TCommand> allowed = Allowed(Suite);
        const uint32_t first =
            uint32_t(FromEnvironment("RYCO_FRESH_SEED", int(First))) + uint32_t(Slice * perSlice);
        for (uint32_t seed = first; seed < first + uint32_t(perSlice); ++seed) {
            const int start = int(seed % 97);
            const std::vector<TStep> sequence = Sequence(seed, steps, allowed);
            QStringList walked;
            const QString found = Walk(start, sequence, &walked);
            if (qEnvironmentVariableIsSet("RYCO_FRESH_LOG"))
                std::cerr << "seed " << seed << ":\n  " << walked.join(QStringLiteral("\n  ")).toStdString()
                          << "\n";
            if (found.isEmpty()) continue;
            const std::vector<TStep> shortest =
                FromEnvironment("RYCO_FRESH_SHRINK", 1) == 1 ? Shrink(start, sequence) : sequence;
            QStringList log;
            QString failure = Walk(start, shortest, &log);
            // A sequence that does not fail again tells what it first found.
            if (failure.isEmpty()) failure = QStringLiteral("(not again) ") + found;
            ADD_FAILURE() << "seed " << seed << " (RYCO_FRESH_SEED=" << seed
                          << " RYCO_FRESH_SEQUENCES=1 --gtest_filter="
                          << ::testing::UnitTest::GetInstance()->current_test_suite()->name()
                          << ".*/0), shortest sequence of " << shortest.size() << " steps:\n  "
                          << log.join(QStringLiteral("\n  ")).toStdString() << "\n"
                          << failure.toStdString();
        }
    }
};

// Slices of the seeds, run side by side by the suite.
struct FreshWalkSlice : FreshWalk, ::testing::WithParamInterface<int> {};

TEST_P(FreshWalkSlice, EveryStepEndsAsTheSavedSettlementOpenedAnew) {
    RunSlice(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshWalkSlice, ::testing::Range(0, 16));

// Slices whose sequences also send returns, from seeds of their own.
struct FreshWalkSendingSlice : FreshWalk, ::testing::WithParamInterface<int> {};

TEST_P(FreshWalkSendingSlice, EveryStepKeepsTheFiledReturnsAndEndsAsTheSavedSettlementOpenedAnew) {
    RunSlice(GetParam(), kSendingCommands, 5001);
}

INSTANTIATE_TEST_SUITE_P(Sending, FreshWalkSendingSlice, ::testing::Range(0, 4));

} // namespace test_fresh_walk
