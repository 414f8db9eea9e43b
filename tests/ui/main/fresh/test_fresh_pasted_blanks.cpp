// Blanks pasted or typed into a box of the person's data empty the box: the person's record keeps what the
// window gave it, and the file read back holds the record's states as they were saved, however many forms
// repeat the emptied box. Over a number box blanks are a text the box refuses: saved, it reads back refused.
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
    // The control of the shown form's box of the analytic path, found as a person finds it: by its number.
    TFormulControl* ControlOf(const QString& Analytic) {
        IDataTransferForm* d = Shown()->DataTransferForm();
        for (int i = 0, n = d->ItemCount(); i < n; ++i)
            if (TIntfPtr<IDataTransferItem> item = d->GetItem(i); item && item->GetAnalytic() == Analytic)
                return Control(item->GetUserSymbol());
        return nullptr;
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
        SCOPED_TRACE(std::string(c.File) + " " + c.Form + " poz. " + c.Box +
                     (c.Pasted ? " pasted" : " typed"));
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

// A number, amount, percent or date box given a text it cannot read keeps its finding: saved and opened
// again, through undo and redo, the box holds what the window held. Blanks are such a text, but for an
// amount, whose blanks are thousand separators.
TEST_F(PastedBlanks, ARefusedTextInANumberBoxReadsBackRefused) {
    struct TCase {
        const char* File;
        const char* Form;
        TKogoDanePIT Kogo;
        const char* Analytic;
        const char* Text;
        bool Pasted;
        bool Refused = true;
        const char* First = nullptr; // typed first into a box that is empty
    };
    const char* patent = "PITIP.PITIP_PrawoOchronNaWzorUzytk.Liczba";
    const char* size = "PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[1].PITDS_RozmiarDSPRWspolLubSp.Liczba";
    const char* income = "PITDS.PITDS_DaneDotyczaceDSPRIndywid[1].PITDS_PrzychDSPRIndywid.Kwota";
    const char* share = "PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[1].PITDS_UdzialDSPRWspolLubSp.Procent";
    const char* born = "PITIP.DaneIdentOsFiz.DataUrodzenia.Data";
    const TCase cases[] = {
        {"family-pit36-business.xml", "PIT/IP", kogo_podatnika, patent, "  ", true},
        {"family-pit36-business.xml", "PIT/IP", kogo_podatnika, patent, "  ", false},
        {"family-pit36-business.xml", "PIT/IP", kogo_podatnika, patent, "1.5", true},
        {"family-pit36-business.xml", "PIT/IP", kogo_podatnika, patent, "dwa", false},
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, size, "  ", true},
        // An amount box drops the blanks as thousand separators, so they empty it.
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, income, "  ", true, false},
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, income, "  ", false, false},
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, income, "12,3,4", true},
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, share, "  ", true, true, "50"},
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, share, "  ", false, true, "50"},
        {"family-pit36-business.xml", "PIT/DS", kogo_podatnika, share, "1.2.3", true, true, "50"},
        {"family-pit36-business.xml", "PIT/IP", kogo_podatnika, born, "  ", true, true, "01-02-1980"},
        {"family-pit36-business.xml", "PIT/IP", kogo_podatnika, born, "31.02.1980", false, true,
         "01-02-1980"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Form + " " + c.Analytic + " \"" + c.Text + "\"" +
                     (c.Pasted ? " pasted" : " typed"));
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(c.File));
        ASSERT_SOON_LONG(Shown());
        ASSERT_NO_FATAL_FAILURE(Show(Form(QString::fromUtf8(c.Form), c.Kogo)));
        TFormulControl* box = ControlOf(QString::fromUtf8(c.Analytic));
        ASSERT_TRUE(box);
        if (c.First) {
            ASSERT_NO_FATAL_FAILURE(TypeInto(box, QString::fromUtf8(c.First)));
            ASSERT_SOON_LONG(!w->GetLockInterface());
        }
        ASSERT_FALSE(box->DataTransferItem()->GetIsEmpty());
        const QString text = QString::fromUtf8(c.Text);
        if (c.Pasted)
            ASSERT_NO_FATAL_FAILURE(Paste(box, text));
        else
            ASSERT_NO_FATAL_FAILURE(TypeInto(box, text));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        const QString head = QStringLiteral("poz. ") + box->DataTransferItem()->GetUserSymbol() + u' ';
        const auto line = [&] { return FormBoxes(Shown()).filter(head).join(u'\n').toStdString(); };
        const std::string refused = line();
        EXPECT_EQ(refused.find("Niepoprawny format danych.") != std::string::npos, c.Refused) << refused;
        ExpectFresh("refused");
        ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
        ExpectFresh("undone");
        ASSERT_NO_FATAL_FAILURE(Menu("miPrzywroc"));
        ExpectFresh("redone");
        EXPECT_EQ(line(), refused);
        ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        CloseWindow();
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

TEST_F(PastedBlanksWalk, BlanksPastedOverANumber) {
    using namespace fresh_walk;
    // Seed 8000289: blanks pasted over the PIT/IP's count of 2.
    WalkCases({{"blanks pasted into the PIT/IP's poz. 12",
                int(8000289 % 97),
                {{cPaste, 2963780772u}},
                "paste \"  \" into poz. 12"}});
}

} // namespace test_fresh_pasted_blanks
