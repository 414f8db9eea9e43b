// A return added after the values were read back into the forms (an undo, a redo) takes the person's "no
// spouse" tick from the returns that hold it, as it does in the file opened anew. The steps are the walk's
// own, as it drew them.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_person_tick_added {

struct PersonTickAdded : TWalkFixture {};

TEST_F(PersonTickAdded, AReturnAddedAfterAReadBackTakesTheTick) {
    std::vector<TCommand> every;
    for (int c = 0; c <= cSend; ++c) // the commands there were when it was drawn
        every.push_back(TCommand(c));
    // Seed 80308 on a PIT-28 with its PIT/O and PIT/D: the PIT/D's separation and "no spouse" ticked.
    const std::vector<TStep> drawn = Sequence(80308, 20, every);
    const auto of = [&](std::initializer_list<size_t> Steps) {
        std::vector<TStep> out;
        for (size_t i : Steps)
            out.push_back(drawn[i]);
        return out;
    };
    const int start = int(80308 % 97);
    WalkCases({
        {"an amount typed and undone", start, of({2, 3, 7, 10, 12}), "add for the taxpayer: PIT-36"},
        {"the name typed and undone", start, of({2, 3, 9, 10, 12}), "add for the taxpayer: PIT-36"},
        // Reopened, the PIT-28/B and the PIT/D deleted, undone and done again.
        {"a deletion undone and redone", start, of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         "add for the taxpayer: PIT-36"},
    });
}

} // namespace test_fresh_person_tick_added
