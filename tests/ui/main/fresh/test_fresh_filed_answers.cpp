// What the window shows after the question about filed forms is what its settlement gives opened anew: the
// copy made at the question carries the change that raised it as the box writes it, and the findings shown
// are those of the values that stand after the answer. The steps are the walk's own, as it drew them with the
// sending.
#include "fresh_walk.h"

using namespace fresh_walk;

namespace test_fresh_filed_answers {

struct FiledAnswers : TWalkFixture {
    struct TCase {
        const char* Name;
        uint32_t Seed; // the walk's seed: its start
        std::vector<TStep> Steps;
    };
    void WalkEach(const std::vector<TCase>& Cases) {
        StartCore();
        InstallClipboardHandlers();
        for (const TCase& c : Cases) {
            SCOPED_TRACE(c.Name);
            QStringList log;
            EXPECT_EQ(Walk(int(c.Seed % 97), c.Steps, &log).toStdString(), "")
                << log.join(u'\n').toStdString();
        }
    }
};

// The change that raised the question goes into the copy as the person made it, as the file opened anew
// holds it: a tick the calculation gave (a PIT-R's "NIP" struck out after a PESEL was typed) cleared stays
// the person's, not a computed value the next calculation ticks again (box 201 "01"); a box emptied that
// reaches a filed return through the synchronised data (a PIT-39's office, into the filed DSF-1) is written
// with what was typed, not with the value the box showed again during the question.
TEST_F(FiledAnswers, TheCopyHoldsTheChangeAsThePersonMadeIt) {
    WalkEach({
        {"a computed tick cleared",
         42213,
         {{cSend, 1293039157u}, {cSend, 3226574733u}, {cSend, 1833020066u}, {cType, 620682896u}}},
        {"a synchronised box emptied",
         91272,
         {{cSummaryKind, 2021787340u},
          {cAdd, 1119955941u},
          {cSend, 1059767023u},
          {cSend, 3778770077u},
          {cAdd, 2116365925u},
          {cAdd, 3445010946u},
          {cType, 926618391u},
          {cType, 2205437986u}}},
    });
}

// The question answered with the filing data removed, and the change not made after all (a kind refused, a
// join refused) or made into another box: a box the calculation gave back its value (a year, a slip's
// account, a total typed over) keeps no finding of what the person had typed there.
TEST_F(FiledAnswers, TheFindingsAfterTheAnswerAreThoseOfTheValuesThatStand) {
    WalkEach({
        {"a PIT-8C's year",
         71151,
         {{cSend, 3102446390u},
          {cSend, 2191006754u},
          {cAdd, 3458287856u},
          {cType, 1696390013u},
          {cType, 969387454u}}},
        {"a payment slip's account",
         62205,
         {{cAdd, 2165086259u},
          {cAdd, 2115957630u},
          {cSend, 2306408558u},
          {cAdd, 3480635394u},
          {cSend, 1005323750u},
          {cType, 1835510272u},
          {cType, 2810600902u}}},
        {"a payment slip's form symbol",
         40319,
         {{cSend, 3493699783u},
          {cSend, 1246216368u},
          {cAdd, 2766922412u},
          {cSend, 4049370422u},
          {cAdd, 506330183u},
          {cType, 3228423310u},
          {cType, 142087100u}}},
        {"a PIT-28's box through a change of kind",
         61129,
         {{cSend, 206696436u},
          {cAdd, 1286305199u},
          {cSend, 1051788702u},
          {cSend, 1209976100u},
          {cType, 4247135706u},
          {cKind, 2053600549u}}},
        {"a PIT-38's box through a split and a join",
         61081,
         {{cDelete, 2962391349u},
          {cSend, 546995253u},
          {cSend, 63522095u},
          {cAdd, 4190161986u},
          {cSummaryKind, 3739805894u},
          {cUndo, 1074098015u},
          {cType, 3821922931u},
          {cSplitJoin, 2137932280u}}},
    });
}

} // namespace test_fresh_filed_answers
