// Seeded random sequences of a person's commands in the main window: after every step the window's
// settlement is what its saved text gives opened anew and calculated, and every return sent keeps its filing.
// Sixteen cases, each a slice of the seeds, and one sequence that sends returns to the walk's gateway;
// RYCO_FRESH_SEED (the first seed), RYCO_FRESH_SEQUENCES (per case), RYCO_FRESH_STEPS (per sequence)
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

// The steps as a test writes them, to walk a sequence found again: {{cSend, 123u}, ...}.
std::string Initialiser(const std::vector<TStep>& Steps) {
    static const char* const names[] = {
        "cAdd",    "cDelete", "cType",        "cKind", "cUndo", "cRedo",       "cMove",  "cSplitJoin",
        "cReopen", "cImport", "cSummaryKind", "cSend", "cSwap", "cTextImport", "cPaste", "cDataBase"};
    static_assert(std::size(names) == cCommands);
    std::string out = "{";
    for (const TStep& s : Steps)
        out += std::string(out.size() > 1 ? ", " : "") + "{" + names[s.Command] + ", " +
               std::to_string(s.Seed) + "u}";
    return out + "}";
}

struct FreshWalk : TWalkFixture {
    // Sequences drawn by hand that send a return.
    void WalkSending(const std::vector<TWalkCase>& Cases) { WalkCases(Cases, true); }

    // The sequences of a slice of the seeds, each from the start its seed picks.
    void RunSlice(int Slice) {
        StartCore();
        InstallClipboardHandlers(); // the spouse's settlement is copied and joined back

        const int perSlice = FromEnvironment("RYCO_FRESH_SEQUENCES", 13);
        const int steps = FromEnvironment("RYCO_FRESH_STEPS", 20);
        const std::vector<TCommand> allowed = Allowed(kSuiteCommands);
        const uint32_t first = uint32_t(FromEnvironment("RYCO_FRESH_SEED", 1)) + uint32_t(Slice * perSlice);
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
                          << failure.toStdString() << "\nsteps: " << Initialiser(shortest);
        }
    }
};

// Slices of the seeds, run side by side by the suite.
struct FreshWalkSlice : FreshWalk, ::testing::WithParamInterface<int> {};

TEST_P(FreshWalkSlice, EveryStepEndsAsTheSavedSettlementOpenedAnew) {
    RunSlice(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshWalkSlice, ::testing::Range(0, 16));

// One sequence with the sending drawn, walked whole in the suite: a PIT-38 sent, typed into after the
// question about filed forms, saved, opened again, undone. The walk with the sending drawn is run by hand
// over many seeds (RYCO_FRESH_COMMANDS=adtkurmsfipe), until what it finds is mended.
TEST_F(FreshWalk, AFiledReturnKeepsItsFilingThroughASequenceThatSendsIt) {
    StartCore();
    InstallClipboardHandlers();
    const uint32_t seed = 22194;
    QStringList log;
    const QString found = Walk(int(seed % 97), Sequence(seed, 20, Allowed(kSendingCommands)), &log);
    EXPECT_TRUE(found.isEmpty()) << log.join(QStringLiteral("\n  ")).toStdString() << "\n"
                                 << found.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("   sent"))) << log.join(QStringLiteral("\n  ")).toStdString();
}

// A filed return that leaves the settlement in a step whose answer let it: each sequence sends a return and
// then takes its filing away where the person allowed it, and the walk holds the step that did it to its
// answer, not the step after it.
TEST_F(FreshWalk, AFiledReturnLeavesOnlyWithTheStepWhoseAnswerLetsIt) {
    WalkSending({
        // The row's delete button asks on its timer's turn, after the click has returned.
        {"a filed return deleted after the question",
         12,
         {{cUndo, 3843635905u},
          {cSend, 1268050272u},
          {cSend, 708996087u},
          {cDelete, 71106u},
          {cSummaryKind, 2248933292u}},
         "   asked: Usunąć wybrany formularz PIT-37 (Tekst 18 KOWALSKI)?"},
        // The joint return is a new return: neither spouse's own return's filing passes to it.
        {"a spouse's filed return joined into the joint return",
         45,
         {{cSend, 2785203245u}, {cSend, 683813974u}, {cSummaryKind, 634823344u}},
         "on the summary, kind -> Rozliczenie małżonków razem"},
        // The redo gives back the change the answer made, the filing taken away with it.
        {"a redo of a join whose answer removed the filing",
         43,
         {{cSend, 2716958490u},
          {cSend, 1060247803u},
          {cSummaryKind, 12927323u},
          {cUndo, 615425915u},
          {cRedo, 3122212690u}},
         "redo"},
        // A box filled in after a refused sending reaches her filed DSF-1, whose filing the answer removes:
        // the redo of that box takes the filing again.
        {"a redo of a box filled in at a sending whose answer removed another return's filing",
         int(6101137 % 97),
         {{cSummaryKind, 896433355u},
          {cAdd, 4260374042u},
          {cSend, 3537200337u},
          {cAdd, 3121803899u},
          {cSend, 1702453128u},
          {cSend, 215902667u},
          {cUndo, 3748136487u},
          {cRedo, 3612936364u}},
         "   asked about filed forms: edit the current, remove its e-filing data"},
        // Her filed return swapped to the other form, an annex added to it with its filing removed, and the
        // add undone: the undo gives back the swapped return as the swap left it.
        {"an undo of an annex added to a swapped filed return whose answer removed the filing",
         int(6101553 % 97),
         {{cDelete, 2415414408u},
          {cSend, 1490736552u},
          {cSend, 2341227062u},
          {cType, 3826721131u},
          {cDelete, 1512260859u},
          {cSwap, 2680654354u},
          {cAdd, 1772568950u},
          {cUndo, 4135332816u}},
         "add an annex of PIT-36: PIT/SE"},
    });
}

// A split whose question about filed forms is answered with a copy opens that copy, the whole settlement
// again: the walk joins back only the spouse's own window, here none, as the split is refused.
TEST_F(FreshWalk, ASplitAnsweredWithACopyJoinsNoCopyAsTheSpouse) {
    WalkSending({{"a split refused after a copy was made",
                  int(115610 % 97),
                  {{cAdd, 1880656475u},
                   {cSend, 1977461243u},
                   {cSummaryKind, 2345546559u},
                   {cSend, 2107776884u},
                   {cSplitJoin, 238056657u}},
                  "split"}});
}

// A step of two changes leaves two undo states: the first undo after it gives back the settlement as its
// first change left it, which the walk holds the filed return to as a state it had.
TEST_F(FreshWalk, AnUndoGivesBackTheStateBetweenAStepsTwoChanges) {
    WalkSending({
        // Undoing the join gives back the taxpayer's own settlement as the split left it, her filed return
        // then in her window only.
        {"the split and the join",
         17,
         {{cSend, 66518165u}, {cSend, 6531677u}, {cSplitJoin, 2232471641u}, {cUndo, 2335155026u}},
         "join"},
        // Undoing the correction of a wrong value typed into a filed return, its edit confirmed, gives back
        // the wrong value.
        {"a wrong value and its correction typed into a filed return",
         int(91584 % 97),
         {{cMove, 926703046u},
          {cSend, 2013748942u},
          {cSend, 3811563186u},
          {cImport, 4269567751u},
          {cAdd, 6373577u},
          {cAdd, 4016608689u},
          {cType, 2258183176u},
          {cType, 1400416879u},
          {cType, 1586226853u},
          {cType, 2233685974u},
          {cUndo, 4120559854u}},
         "undo"},
        // Undoing the way back gives the filed return the single parent's box 6 it had in between.
        {"a change of kind and back, each edit of the filed return confirmed",
         14,
         {{cSend, 2709714285u}, {cSend, 894258883u}, {cKind, 598812797u}, {cUndo, 2440024266u}},
         "kind back -> miIndywidualne"},
        // Undoing the correction of a wrong value gives back the wrong value as it was settled: box 110 of
        // the filed joint return 0, and box 106 with it.
        {"a wrong value and its correction in one box of the filed return",
         58,
         {{cSend, 20534917u},
          {cSend, 1964017267u},
          {cType, 3181503105u},
          {cType, 1640640747u},
          {cUndo, 2767563703u}},
         "type \"0\" into poz. 110"},
    });
}

// Letters typed into PIT-37 box 128, a PIT/D added that takes the box over, the return swapped to PIT-36 (and
// back), then the kind changed: the box is computed anew in the settlement of the other kind, its letters and
// their finding gone, in the copy the answer opens as in the window itself, by the summary or the menu, and
// through the database after.
TEST_F(FreshWalk, LettersInABoxThePITDTookOverGoWithTheirFindingThroughAChangeOfKind) {
    const std::vector<TStep> swapped = {{cDelete, 444726442u}, {cAdd, 1696494912u}, {cSend, 243212861u},
                                        {cType, 1225769238u},  {cAdd, 2546495331u}, {cSend, 2852532446u},
                                        {cAdd, 1205941106u},   {cSwap, 1704443463u}};
    const auto then = [&](std::initializer_list<TStep> More) {
        std::vector<TStep> out = swapped;
        out.insert(out.end(), More);
        return out;
    };
    const int start = int(800273 % 97);
    WalkSending({
        {"the database after", start, then({{cSummaryKind, 3668339987u}, {cDataBase, 1u}}),
         "save the record, close and open it from the database"},
        {"the summary's kind, a copy without the filing", start, then({{cSummaryKind, 55902696u}}),
         "   asked about filed forms: edit a copy, remove its e-filing data"},
        {"the summary's kind, a copy with the filing", start, then({{cSummaryKind, 3428989595u}}),
         "   asked about filed forms: edit a copy, keep its e-filing data"},
        {"the summary's kind, the window itself", start, then({{cSummaryKind, 774553834u}}),
         "   asked about filed forms: edit the current, keep its e-filing data"},
        {"the menu's kind, a copy", start, then({{cKind, 1013904226u}}), "kind 1 -> miRazem"},
        {"the menu's kind, the window itself without the filing", start, then({{cKind, 3668339987u}}),
         "   asked about filed forms: edit the current, remove its e-filing data"},
        {"swapped back to PIT-37 first", start, then({{cSwap, 2654435761u}, {cSummaryKind, 55902696u}}),
         "swap PIT-36 by its row's button"},
    });
}

// A text merged into the current forms: the boxes its values reach, empty before or computed from others, are
// the calculation's, as the settlement opened anew has them.
TEST_F(FreshWalk, ATextMergedIntoTheCurrentFormsLeavesTheBoxesItReachesTheCalculations) {
    WalkCases({
        {"a part of a sum in a text merged into an empty PIT-37",
         int(3009 % 97),
         {{cUndo, 162722187u}, {cTextImport, 1385505941u}},
         "   import into the current forms"},
        // The PIT-37's box the PIT-11's amount feeds, reckoned while the values went in.
        {"a PIT-11's amount in a text merged beside the PIT-37 it feeds",
         int(50062 % 97),
         {{cTextImport, 143327416u}},
         "   import into the current forms"},
        // The spouse's PIT-11 lowers the limit of the contribution typed before: the calculation takes it.
        {"a spouse's PIT-11 in a text merged under a typed contribution it limits",
         int(100074 % 97),
         {{cType, 219754106u}, {cTextImport, 2777997612u}},
         "   import into the current forms"},
        // The spouse's country on her DSF-1 in a joint settlement: typed, and her record takes it.
        {"the spouse's DSF-1 country in a text merged into a joint settlement",
         int(71086 % 97),
         {{cAdd, 1358443005u},
          {cAdd, 4071751797u},
          {cSummaryKind, 1488895422u},
          {cDelete, 2539846752u},
          {cTextImport, 461491360u}},
         "   import into the current forms"},
        // The taxpayer's identifier changed by a PIT-OP's text under a birth date typed on a PIT/NZI.
        {"a PIT-OP's identifier in a text merged under a typed birth date",
         int(100031 % 97),
         {{cDelete, 3050982920u},
          {cAdd, 691131450u},
          {cSend, 849287530u},
          {cSwap, 4037719604u},
          {cAdd, 1658391359u},
          {cType, 3044610441u},
          {cKind, 1442066463u},
          {cTextImport, 3945368716u}},
         "   import into the current forms"},
        // The tax office a text puts into the return's box, already in the person's record when the file is
        // read back: the record keeps the state it was saved with.
        {"a tax office in a text merged into the current forms, a form added after",
         int(3100993 % 97),
         {{cReopen, 2554789658u},
          {cImport, 3928337094u},
          {cTextImport, 3546392870u},
          {cTextImport, 3656934209u},
          {cAdd, 1480994618u}},
         "   import into the current forms"},
        // The returns' typed totals hold less than the PIT-11 rows their parts take: the limit the reliefs
        // share is the statutory one, whatever the rows came to before.
        {"PIT-11 rows above a typed exempt total of the PIT-37",
         int(3100920 % 97),
         {{cTextImport, 1377518547u}, {cTextImport, 677472816u}},
         "   import into the current forms"},
        // A PIT-11's apprenticeship takes the spouse's limit from under her typed exempt parts, then the
        // settlement becomes joint: the limit those parts leave is the one the settlement opened anew finds.
        {"PIT-11 rows sharing the limit with typed exempt parts, then a joint settlement",
         int(4102392 % 97),
         {{cSwap, 2065259316u}, {cTextImport, 2289353287u}, {cKind, 724052694u}},
         "kind 4 -> miRazem"},
        // Another exempt amount takes the limit the PIT-11s' row of the filled part shares: the window
        // reckons the merged set from nothing, as the settlement read anew does.
        {"an exempt domestic part merged beside another that takes the limit",
         int(3100438 % 97),
         {{cTextImport, 3736053747u}, {cTextImport, 722154623u}},
         "   import into the current forms"},
        // The trainees' domestic part typed above the limit, then the PIT-11's amount: opened anew, the part
        // has the PIT-11's row for a while, and is left as typed when it goes.
        {"a domestic part typed above the limit, then the PIT-11 amount it would take",
         int(9500358 % 97),
         {{cAdd, 1997319731u}, {cTextImport, 80932915u}, {cType, 3514439225u}},
         "type \"760\" into poz. 78"},
        // A PIT-8C's birth date the text locks, then another typed on the PIT-16A: the person's record
        // follows the typed date, and read back it is not the locked box that gives it.
        {"a birth date a text locks on a PIT-8C, another typed on the PIT-16A",
         int(6100016 % 97),
         {{cTextImport, 3471963452u}, {cType, 2752782716u}, {cType, 316212231u}},
         "type \"31-02-2022\" into poz. 9"},
    });
}

// The spouse's date of birth, which her PESEL gives, typed as a text that is no date: the box stays empty
// with its finding, not the PESEL's date again.
TEST_F(FreshWalk, AnUnreadableDateTypedOverTheDateThePESELGivesLeavesTheBoxEmpty) {
    WalkCases({{"a date that is no date typed into the spouse's date of birth",
                int(2200950 % 97),
                {{cKind, 1584433129u}, {cSend, 1039529472u}, {cSwap, 298499216u}, {cType, 1602465490u}},
                "type \"31-02-2022\" into poz. 26"}});
}

// Nothing typed over the PIT/CFI's period start after a date it refused: the box is its rule's again, a copy
// of the PIT-CFC's empty box, as the settlement opened anew has it.
TEST_F(FreshWalk, NothingTypedOverARefusedDateGivesTheBoxBackToItsRule) {
    WalkCases({{"a date that is no date, then nothing, typed into the PIT/CFI's poz. 4",
                int(6102001 % 97),
                {{cDelete, 2756952702u},
                 {cAdd, 3020987515u},
                 {cAdd, 3631719046u},
                 {cPaste, 1572104284u},
                 {cType, 3824158076u}},
                "type \"\" into poz. 4"}});
}

// Letters typed into her January flat-rate tax of a joint PIT-36 (box 459), then split and joined: her own
// return is a PIT-37, which keeps the box switched off with the letters, and the joint PIT-36 again shows the
// box empty without a finding, as the settlement opened anew, whether or not it came from the database.
TEST_F(FreshWalk, HerLettersOnAJointPIT36LeaveNoFindingThroughASplitAndAJoin) {
    WalkCases({
        {"through the database",
         30,
         {{cSwap, 3376286990u}, {cDataBase, 3137776045u}, {cType, 2174844011u}, {cKind, 2807259926u}},
         "type \"abc\" into poz. 459"},
        {"in the window",
         30,
         {{cSwap, 3376286990u}, {cType, 2174844011u}, {cKind, 2807259926u}},
         "type \"abc\" into poz. 459"},
    });
}

// A number typed over a PIT/O's own, then the spouse's date of birth: the number is the rule's again, so the
// date typed while it was 2 is the person's, in the window as in the settlement opened anew.
TEST_F(FreshWalk, TheSpousesDateTypedOnAPITONumberedByHandIsHersOnceTheRuleNumbersItOne) {
    WalkCases({{"the spouse's date of birth on a PIT/O numbered 2 by hand",
                int(6102125 % 97),
                {{cAdd, 2865363258u}, {cType, 3701338007u}, {cType, 235416692u}},
                "type \"14-05-1944\" into poz. 10"}});
}

// A PIT-8C's birth date a text locks, the PESEL that gives it typed on the PIT-16A, then a date the PIT-16A's
// box refuses: the box stays empty with its finding and the person's date is the PESEL's again, in the window
// as in the settlement opened anew, whether or not a PIT-8C was added and deleted in between.
TEST_F(FreshWalk, ARefusedDateOverThePESELsLeavesThePersonThePESELsDate) {
    WalkCases({
        {"a date the PIT-16A refuses after its PESEL typed",
         int(9502097 % 97),
         {{cSwap, 1636451967u}, {cTextImport, 1145835296u}, {cSend, 93114338u}, {cType, 407663726u}},
         "type \"31-02-2022\" into poz. 9"},
        {"the same with a PIT-8C added and deleted before the date",
         int(9502097 % 97),
         {{cSwap, 1636451967u},
          {cTextImport, 1145835296u},
          {cSend, 93114338u},
          {cAdd, 3124402093u},
          {cDelete, 693694261u},
          {cType, 407663726u}},
         "type \"31-02-2022\" into poz. 9"},
    });
}

// The same refused date, then any edit: the PIT-16A's box takes the PESEL's date again by its rule, and the
// PIT-8C's locked date, out of step while the box was empty, is in step again in the window as opened anew.
TEST_F(FreshWalk, ALockedDateIsInStepAgainOnceTheRefusedBoxTakesThePESELsDate) {
    WalkCases({{"an edit after a date the PIT-16A refuses",
                int(9502097 % 97),
                {{cSwap, 1636451967u},
                 {cTextImport, 1145835296u},
                 {cSend, 93114338u},
                 {cType, 407663726u},
                 {cType, 1066434868u}},
                "type \"3000\" into poz. 23"}});
}

// The spouse's PESEL and a birth date of another century typed on her DSF-1, then her identifier changed to
// one that is no PESEL by a text import, the return's form swapped and the DSF-1 deleted: her record keeps
// the date she typed, in the window as in the settlement opened anew.
TEST_F(FreshWalk, ATypedBirthDateStaysOnceTheIdentifierIsNoPESEL) {
    WalkCases({{"a DSF-1 of the spouse deleted after its identifier was imported",
                int(16002242 % 97),
                {{cSummaryKind, 701021462u},
                 {cDelete, 559510449u},
                 {cSummaryKind, 62275348u},
                 {cDelete, 3360870219u},
                 {cAdd, 116936556u},
                 {cDelete, 2227913997u},
                 {cSend, 1268263283u},
                 {cSwap, 643141785u},
                 {cTextImport, 4168430125u},
                 {cSwap, 2034638935u},
                 {cType, 3486175304u},
                 {cUndo, 1420524378u},
                 {cDelete, 165096835u}},
                "delete DSF-1"}});
}

} // namespace test_fresh_walk
