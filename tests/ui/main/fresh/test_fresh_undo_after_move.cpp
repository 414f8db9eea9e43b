// An undo after an annex was moved to a return added to a joint settlement: the page views of the forms the
// undo takes out are let go after those forms, and must not reach back into them (the window crashed).
// The steps are the walk's own, as it drew them: a kind made joint, a PIT-28 added, the PIT/D moved to it, an
// amount typed, undone.
#include "fresh_walk.h"

#include "summary/summary_page.h"

using namespace fresh_walk;

namespace test_fresh_undo_after_move {

struct UndoAfterMove : MainFormTest {
    static void SetUpTestSuite() {
        MainFormTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
        RegisterPodsumowanieClasses();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
};

TEST_F(UndoAfterMove, TheViewsOfTheFormsTakenOutGoWithoutReachingThem) {
    StartCore();
    InstallClipboardHandlers();
    constexpr uint32_t kSeed = 1219019;
    // Every command the sequence was drawn from: all but the sending, drawn later.
    std::vector<TCommand> every;
    for (int c = 0; c <= cSend; ++c) // the commands there were when it was drawn
        if (c != cSend) every.push_back(TCommand(c));
    const std::vector<TStep> drawn = Sequence(kSeed, 20, every);
    std::vector<TStep> steps;
    for (size_t i : {4, 6, 8, 9, 13})
        steps.push_back(drawn[i]);
    ASSERT_EQ(steps.back().Command, cUndo);
    QStringList log;
    EXPECT_EQ(Walk(int(kSeed % 97), steps, &log).toStdString(), "") << log.join(u'\n').toStdString();
}

} // namespace test_fresh_undo_after_move
