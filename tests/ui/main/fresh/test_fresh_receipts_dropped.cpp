// The filed-forms question answered with the filing data deleted, for the whole settlement (a change of kind,
// a swap of persons): keeping each return's receipts takes receipt forms out, which the list of forms gone
// through, the tree and the page views still named (the window crashed); a page view of one of them, closed
// after its form was gone, reached it. The steps are the walk's own, as it drew them with the sending, up to
// the step that crashed.
#include "fresh_walk.h"

#include "summary/summary_page.h"

using namespace fresh_walk;

namespace test_fresh_receipts_dropped {

struct ReceiptsDropped : TWalkFixture {};

TEST_F(ReceiptsDropped, TheFormsTakenOutAreNotReachedAfterTheAnswer) {
    StartCore();
    InstallClipboardHandlers();
    std::vector<TCommand> every;
    for (int c = 0; c <= cSend; ++c) // the commands there were when it was drawn
        every.push_back(TCommand(c));
    // A swap of persons after an import (13 steps), a tick typed after a change of kind and a move (15), a
    // change of kind while the page of an empty receipt annex of a return never sent is open (11).
    for (const auto& [seed, length] : {std::pair<uint32_t, size_t>{23358, 13}, {23936, 15}, {42459, 11}}) {
        std::vector<TStep> steps = Sequence(seed, 20, every);
        steps.resize(length);
        QStringList log;
        EXPECT_EQ(Walk(int(seed % 97), steps, &log).toStdString(), "") << seed << "\n"
                                                                       << log.join(u'\n').toStdString();
    }
}

} // namespace test_fresh_receipts_dropped
