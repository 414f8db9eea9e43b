// The saved text and the controls after an annex added, a box typed or an addition undone: the text the
// window saves is the one the same settlement saves opened anew, and every control shows its item's value.
#include "fresh_check.h"

namespace test_fresh_records_focus {

using namespace window_steps;
using namespace fresh_check;

struct RecordsAndFocus : FreshWindowTest {
    // A committed settlement of the corpus opened in a window and calculated.
    void OpenFile(const char* File) {
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(File));
        ExpectFresh("opened");
    }
};

// An identifier typed into an ORD-ZU: the birth date the person's record takes from it stays a calculated one
// when the file is read back, where the ORD-ZU's own date (the same) comes to the record as a day number.
TEST_F(RecordsAndFocus, AnIdentifierTypedIntoAnOrdZuSavesTheBirthDateAsTheFileOpenedAnew) {
    for (const char* file : {"kind-single-parent-pit37.xml", "kind-spouses-separately-pit37.xml"}) {
        SCOPED_TRACE(file);
        ASSERT_NO_FATAL_FAILURE(OpenFile(file));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("ORD-ZU")));
        ExpectFresh("added");
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("1")), QStringLiteral("44051401458")));
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

// An annex added and the addition undone: the annex goes with it, as the state gone back to has none of its
// kind; redone, it is back.
TEST_F(RecordsAndFocus, AnAnnexAddedThenUndoneIsGoneAndRedoneIsBack) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("kind-taxpayer-pit37.xml"));
    const QString before = Plain(r()->GetXML());
    const size_t forms = r()->AllPITFormulList().size();
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("ORD-ZU")));
    ExpectFresh("added");
    const QString added = Plain(r()->GetXML());
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    EXPECT_EQ(r()->AllPITFormulList().size(), forms);
    EXPECT_TRUE(Plain(r()->GetXML()) == before);
    ExpectFresh("undone");
    ASSERT_NO_FATAL_FAILURE(Menu("miPrzywroc"));
    EXPECT_EQ(r()->AllPITFormulList().size(), forms + 1);
    EXPECT_TRUE(Plain(r()->GetXML()) == added);
    ExpectFresh("redone");
}

// A box of a return marked sent by its reference number (as a sending leaves it: box 3 takes no typing),
// typed into: the question of the sent return closes over the window, which is not active again when the
// refused key leaves the box; left, the box shows its item's value as any box left does.
TEST_F(RecordsAndFocus, AKeyRefusedForASentReturnLeavesTheBoxShowingItsValue) {
    ASSERT_NO_FATAL_FAILURE(OpenFile("family-statements.xml"));
    kit::Click(Row(QStringLiteral("PIT-37")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("PIT-37"));
    Shown()->SeteDekNrRef(QStringLiteral("1"));
    r()->Calculate();
    core()->UpdateControls();
    ASSERT_FALSE(Shown()->GeteDekNrRef().isEmpty());
    ExpectFresh("sent");
    // Each question is cancelled, as a person closes it.
    int asked = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&asked] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) {
            ++asked;
            m->close();
        }
    });
    closer.start(20);
    TFormulControl* box = Control(QStringLiteral("135"));
    ASSERT_NO_FATAL_FAILURE(FocusBox(box));
    QTest::keyClicks(EditorOf(box), QStringLiteral("abc"));
    closer.stop();
    ASSERT_GT(asked, 0);
    EXPECT_EQ(ControlDifference(w).toStdString(), "");
    EXPECT_EQ(core()->FocusedControl(), nullptr);
    ExpectFresh("refused");
}

} // namespace test_fresh_records_focus
