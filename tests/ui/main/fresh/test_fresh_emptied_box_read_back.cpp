// A box the calculation emptied is the calculation's in the window as in the file opened anew, whichever road
// read the values back into the forms: the saving a sending asks for, an undo, a change of kind. The steps
// are the walk's own, as it drew them.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_emptied_box_read_back {

struct EmptiedBoxReadBack : TWalkFixture {};

TEST_F(EmptiedBoxReadBack, TheWindowIsTheFileOpenedAnew) {
    StartCore();
    InstallClipboardHandlers();
    struct TCase {
        const char* Road;
        uint32_t Seed;
        std::vector<size_t> Steps; // of the drawn ones; none: the first Upto
        size_t Upto;
    };
    const TCase cases[] = {
        // The spouse's loss of a single return, typed and emptied; a sending refused, its boxes filled in,
        // undone.
        {"undo after the sending's boxes were filled in", 42288, {4, 5, 7}, 0},
        // Her return deleted, a settlement imported, sent, typed into and sent again, then the summary's
        // kind.
        {"the summary's kind after sendings", 61238, {}, 18},
        // Sent, the kind changed on the summary, a NIP-7 added and sent, the kind changed and back, undone.
        {"undo after a kind changed and back", 61637, {}, 12},
    };
    std::vector<TCommand> every;
    for (int c = 0; c <= cSend; ++c) // the commands there were when it was drawn
        every.push_back(TCommand(c));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Road);
        const std::vector<TStep> drawn = Sequence(c.Seed, 20, every);
        std::vector<TStep> steps;
        if (c.Steps.empty())
            steps.assign(drawn.begin(), drawn.begin() + std::ptrdiff_t(c.Upto));
        else
            for (size_t i : c.Steps)
                steps.push_back(drawn[i]);
        QStringList log;
        EXPECT_EQ(Walk(int(c.Seed % 97), steps, &log).toStdString(), "") << log.join(u'\n').toStdString();
    }
}

} // namespace test_fresh_emptied_box_read_back
