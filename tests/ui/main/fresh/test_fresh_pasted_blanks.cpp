// Blanks pasted or typed into a box of the person's data empty the box: the person's record keeps what the
// window gave it, and the file read back holds the record's states as they were saved, however many forms
// repeat the emptied box.
#include "fresh_walk.h"

#include <QClipboard>

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_pasted_blanks {

struct PastedBlanks : FreshConverterTest {
    TPITFormul* Form(const QString& Caption, TKogoDanePIT Kogo) {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == Caption && f->Kogo() == Kogo) return f;
        return nullptr;
    }
    void Show(TPITFormul* F) {
        ASSERT_TRUE(F);
        ASSERT_TRUE(core()->WidokStronFormularzyActiveByFormul(F));
        ASSERT_SOON_LONG(Shown() == F);
    }
    // Pasted as a person pastes what he copied: all selected, Ctrl+V, Enter.
    void Paste(TFormulControl* C, const QString& Text) {
        ASSERT_NO_FATAL_FAILURE(FocusBox(C));
        QGuiApplication::clipboard()->setText(Text);
        QTest::keyClick(EditorOf(C), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(EditorOf(C), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(EditorOf(C), Qt::Key_Return);
        QTest::qWait(10);
    }
    void Blanks(const char* File, const char* Caption, TKogoDanePIT Kogo, const char* Box, bool Pasted) {
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(File));
        ASSERT_SOON_LONG(Shown());
        ASSERT_NO_FATAL_FAILURE(Show(Form(QString::fromUtf8(Caption), Kogo)));
        TFormulControl* box = Control(QString::fromUtf8(Box));
        ASSERT_TRUE(box);
        if (Pasted)
            ASSERT_NO_FATAL_FAILURE(Paste(box, QStringLiteral("  ")));
        else
            ASSERT_NO_FATAL_FAILURE(TypeInto(box, QStringLiteral("  ")));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        EXPECT_TRUE(box->DataTransferItem()->GetIsEmpty());
    }
    void CloseWindow() {
        r()->ResetModified();
        delete w;
        w = nullptr;
    }
};

TEST_F(PastedBlanks, BlanksInAPersonsBoxLeaveTheRecordAsTheSettlementOpenedAnew) {
    struct TCase {
        const char* File;
        const char* Form;
        TKogoDanePIT Kogo;
        const char* Box;
        bool Pasted;
    };
    const TCase cases[] = {
        // PIT-38: flat number, street, house number (empty already), surname, first name.
        {"family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "17", true},
        {"family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "17", false},
        {"family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "15", true},
        {"family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "16", true},
        {"family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "8", true},
        {"family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "9", false},
        // An annex's surname.
        {"family-pit38-pit39.xml", "PIT/ZG", kogo_podatnika, "3", true},
        // The spouse's own return: her street and surname; the taxpayer's tax office.
        {"kind-spouses-separately-pit37.xml", "PIT-37", kogo_malzonka, "19", true},
        {"kind-spouses-separately-pit37.xml", "PIT-37", kogo_malzonka, "12", true},
        {"kind-spouses-separately-pit37.xml", "PIT-37", kogo_podatnika, "9", true},
        // The joint PIT-36: the spouse's flat number and first name, the taxpayer's street; the PIT/O's
        // spouse's first name.
        {"kind-spouses-jointly-pit36.xml", "PIT-36", kogo_podatnika, "33", true},
        {"kind-spouses-jointly-pit36.xml", "PIT-36", kogo_podatnika, "25", true},
        {"kind-spouses-jointly-pit36.xml", "PIT-36", kogo_podatnika, "19", false},
        {"kind-spouses-jointly-pit36.xml", "PIT/O", kogo_podatnika, "9", true},
        // A payer's information form: the taxpayer's surname.
        {"kind-spouses-jointly-pit36.xml", "PIT-11(29) (przychody z Polski)", kogo_podatnika, "16", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Form + " poz. " + c.Box + (c.Pasted ? " pasted" : " typed"));
        ASSERT_NO_FATAL_FAILURE(Blanks(c.File, c.Form, c.Kogo, c.Box, c.Pasted));
        ExpectFresh("blanks");
        ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        CloseWindow();
    }
}

// The record's flat number and street saved in each state read back in it, beside the form's box emptied by
// blanks (which the file keeps as its typed text).
TEST_F(PastedBlanks, TheRecordsStateSavedBesideABoxOfBlanksReadsBackTheSame) {
    ASSERT_NO_FATAL_FAILURE(Blanks("family-pit38-pit39.xml", "PIT-38", kogo_podatnika, "17", true));
    ASSERT_NO_FATAL_FAILURE(Paste(Control(QStringLiteral("15")), QStringLiteral("  ")));
    const QString saved = window_steps::Plain(r()->GetXML());
    ASSERT_TRUE(saved.contains(QStringLiteral("INPUTVALUE=\"  \"")));
    for (const char* part : {"NrLokalu", "Ulica"})
        for (int state : {0, 1, 2}) {
            SCOPED_TRACE(std::string(part) + " " + std::to_string(state));
            // The taxpayer's block comes first.
            const QString head = QStringLiteral("<%1 VALUE=\"\" VALUESTATE=\"").arg(QLatin1String(part));
            const qsizetype at = saved.indexOf(head);
            ASSERT_GE(at, 0);
            QString text = saved;
            text[at + head.size()] = QChar(u'0' + state);
            TRozliczenieCore c(nullptr);
            c.SetActiveCalcModule(core()->ActiveCalcModuleNG());
            const QString read = window_steps::Plain(TRozliczenie_2022::Recreate(&c, text)->GetXML());
            EXPECT_EQ(read.mid(read.indexOf(head), head.size() + 1).toStdString(),
                      (head + QChar(u'0' + state)).toStdString());
        }
}

struct PastedBlanksWalk : fresh_walk::TWalkFixture {};

TEST_F(PastedBlanksWalk, BlanksPastedIntoTheFlatNumber) {
    using namespace fresh_walk;
    // Seed 500972: the PIT-38 deleted and asked for, blanks pasted into the flat number.
    WalkCases({{"blanks pasted into the PIT-38's flat number",
                int(500972 % 97),
                {{cDelete, 1147984433u}, {cPaste, 2903803748u}},
                "paste \"  \" into poz. 17"}});
}

} // namespace test_fresh_pasted_blanks
