// A value typed against a calculation: what is found about it is what the file opened anew finds, whatever
// the calculation had written to the box, or to its pair, before.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_typed_against_rule {

struct TypedAgainstTheRule : FreshWindowTest {
    // Types into a box of the form shown and leaves it by the key, as a person does.
    void TypeThen(const char* Symbol, const char* Text, Qt::Key Leave = Qt::Key_Return) {
        TFormulControl* c = Control(QLatin1String(Symbol));
        ASSERT_NO_FATAL_FAILURE(FocusBox(c));
        QTest::keyClick(EditorOf(c), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(EditorOf(c), Qt::Key_Backspace);
        QTest::keyClicks(EditorOf(c), QLatin1String(Text));
        QTest::keyClick(EditorOf(c), Leave);
        ASSERT_SOON_LONG(!w->GetLockInterface());
    }
};

// An amount typed into a box of a new return that its rule empties (a PIT-36L's business loss with no
// PIT/B): the box the rule had never written is found different from the calculation at once, as it is
// where the rule runs before the typed amount is put back.
TEST_F(TypedAgainstTheRule, AnAmountItsRuleEmptiesIsFoundAgainstTheCalculationAtOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-36L")));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-36L"), kogo_podatnika));
    ASSERT_NO_FATAL_FAILURE(TypeThen("31", "12"));
    EXPECT_EQ(Value(Shown(), QStringLiteral("31")).toStdString(), "12");
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(TypeThen("27", "1", Qt::Key_Tab));
    ExpectFresh("typed elsewhere");
}

// The same amount locked against the calculation by "Zablokuj przeliczanie pola", before it is typed or
// after: the box is found different from the calculation, in the window as in the file opened anew, which
// keeps the amount.
TEST_F(TypedAgainstTheRule, AnAmountLockedAgainstTheRuleThatEmptiesItIsFoundAsTheFileOpenedAnewFindsIt) {
    for (const bool lockFirst : {false, true}) {
        SCOPED_TRACE(lockFirst ? "locked, then typed" : "typed, then locked");
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit38-pit39.xml"));
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-36L")));
        ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-36L"), kogo_podatnika));
        const auto lock = [&] {
            ASSERT_NO_FATAL_FAILURE(FocusBox(Control(QStringLiteral("31"))));
            ASSERT_NO_FATAL_FAILURE(Menu("miBlokadaObliczania"));
            ASSERT_SOON_LONG(!w->GetLockInterface());
        };
        if (lockFirst) ASSERT_NO_FATAL_FAILURE(lock());
        ASSERT_NO_FATAL_FAILURE(TypeThen("31", "12"));
        if (!lockFirst) ASSERT_NO_FATAL_FAILURE(lock());
        IDataTransferItem* item = Box(Shown(), QStringLiteral("31"));
        ASSERT_TRUE(item && item->GetCalcLockByUser());
        EXPECT_EQ(GetItemValueText(item).toStdString(), "12");
        EXPECT_TRUE(FormBoxes(Shown())
                        .filter(QStringLiteral("poz. 31 = "))
                        .join(u'\n')
                        .contains(QStringLiteral("W poz. 31 wartość jest niezgodna z obliczoną.")))
            << FormBoxes(Shown()).filter(QStringLiteral("poz. 31 = ")).join(u'\n').toStdString();
        ExpectFresh("locked");
        FreeWindows();
        TCore::Finalize();
    }
}

// A slip's pair of lines (the payer's, the office's): the first typed, then the second. The first goes
// back to its calculated text, which leaves the second as typed, without a finding, as the file opened
// anew has it.
TEST_F(TypedAgainstTheRule, ASecondLineTypedAfterTheFirstHasNoFindingOfTheFirstsCalculation) {
    for (const auto& [first, second] : {std::pair{"07", "08"}, std::pair{"01", "02"}}) {
        SCOPED_TRACE(first);
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36l.xml"));
        ASSERT_NO_FATAL_FAILURE(
            AddAnnexThroughRow(QStringLiteral("PIT-36L"), QStringLiteral("Przelew podatkowy (1 odc.)")));
        ASSERT_NO_FATAL_FAILURE(TypeThen(first, "WARSZAWA"));
        ExpectFresh("first typed");
        ASSERT_NO_FATAL_FAILURE(TypeThen(second, "KOWALSKI", Qt::Key_Tab));
        EXPECT_EQ(Value(Shown(), QLatin1String(second)).toStdString(), "KOWALSKI");
        ExpectFresh("second typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_typed_against_rule
