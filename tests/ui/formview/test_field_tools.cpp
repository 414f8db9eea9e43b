/*
 * Checks the sumator and note tools of form boxes from the text format up to the printed page. The
 * first tests call the row reader, the totals, the undo list and the HTML builders directly; the
 * later ones open the real popups over a fixture window. A popup blocks its caller, so each such
 * test first hands WhenModal a callback that types, clicks and copies what it sees into locals,
 * then opens the popup and checks those locals once it has returned. The edited text goes in and
 * comes back through one string argument, or is stored in the box's item.
 */
#include "kit/window_kit.h"
#include "page_view_harness.h"
#include "ui/controls/expander_flat_button.h"
#include "ui/formview/formul_tooltip_note_form.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/html_table_maker.h"
#include "ui/formview/sumator_text.h"

#include "ui/controls/html_browser_form.h"

#include "app/send_to_edek_lib.h"
#include "settlement/rozliczenie.h"
#include "test_kit.h"
#include "transfer/data_transfer_intf.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

namespace test_field_tools {
using namespace page_view_harness;
using FieldToolsTest = TPageViewFixture;

// Makes the folder on each call, because saving a picture does not create missing folders; mkpath
// also succeeds when the folder is already there.
QString PictureDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools");
    QDir().mkpath(out);
    return out;
}

// The short wait lets pending events run first, so that a focus change from the previous step has
// settled before the focused widget is asked for.
void TypeIntoFocus(const QString& Text) {
    QTest::qWait(20);
    QTest::keyClicks(QApplication::focusWidget(), Text);
}

// The key goes to the focused widget only if that lies in window W, otherwise to W itself. The
// wait afterwards lets the popup react before the caller reads its state.
void Key(QWidget* W, Qt::Key K, Qt::KeyboardModifiers M = {}) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == W ? f : W, K, M);
    QTest::qWait(20);
}

// A sumator text of rows given as their own comma lists.
QString Rows(std::initializer_list<const char*> List) {
    // Each row is quoted and its inner quotes doubled, so its own commas do not split the outer
    // list: a,"1,5",0 becomes "a,""1,5"",0".
    QStringList rows;
    for (const char* r : List)
        rows << QStringLiteral("\"") + QString::fromUtf8(r).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return rows.join(u',');
}

// Covers quoted and blank-padded fields, flags in several spellings and rows with fields missing.
// A missing flag counts as typed, while a flag that is present but unreadable counts as
// calculated.
TEST(SumatorText, OneReaderForEveryRowShape) {
    const struct {
        const char* text;
        int rows;
        const char* firstDescription;
        const char* firstAmount;
        bool firstCalculated;
    } cases[] = {
        {"\"czynsz, maj\",100,0", 1, "czynsz, maj", "100", false},
        {"\"a \"\"b\"\"\",5,true", 1, "a \"b\"", "5", true},
        {"  opis , 10 , FALSE ", 1, "opis", "10", false},
        {"x,1,tak", 1, "x", "1", true},   // not a Boolean: calculated
        {"tylko", 1, "tylko", "", false}, // one field: typed
        {"a,2", 1, "a", "2", false},      // two fields: typed
        {"", 0, "", "", false},
        {"\"\"", 1, "", "", false},
    };
    for (const auto& c : cases) {
        // A row is itself a comma list: a whole text of one row is that row quoted.
        const QString text = QString::fromUtf8(c.text);
        // Two texts go in unwrapped. Quoting the empty text would give "", which is one empty row
        // instead of none, and "" is already such a quoted row.
        const QString whole =
            text.isEmpty() || text == u"\"\""
                ? text
                : QStringLiteral("\"") + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
        const std::vector<TSumatorTextRow> rows = SumatorTextRows(whole);
        ASSERT_EQ(int(rows.size()), c.rows) << c.text;
        // With no rows there is no rows[0] to look at.
        if (!c.rows) continue;
        EXPECT_EQ(rows[0].Description, QString::fromUtf8(c.firstDescription)) << c.text;
        EXPECT_EQ(rows[0].Amount, QString::fromUtf8(c.firstAmount)) << c.text;
        EXPECT_EQ(rows[0].Calculated, c.firstCalculated) << c.text;
    }
    // Written and read back: quotes, commas and blanks survive, the flags are -1 and 0.
    const std::vector<TSumatorTextRow> rows = {{QStringLiteral("a, \"b\""), QStringLiteral("1,5"), true},
                                               {QStringLiteral("c d"), QStringLiteral("2"), false}};
    // The first row tests the nesting: its description holds both a comma and quotes, and its
    // amount a decimal comma, so each must be quoted inside a row that is then quoted as a whole.
    const QString written = SumatorTextFromRows(rows);
    const std::vector<TSumatorTextRow> back = SumatorTextRows(written);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Description, rows[0].Description);
    EXPECT_EQ(back[0].Amount, rows[0].Amount);
    EXPECT_TRUE(back[0].Calculated);
    EXPECT_EQ(back[1].Description, rows[1].Description);
    EXPECT_FALSE(back[1].Calculated);
    EXPECT_TRUE(written.contains(QStringLiteral(",-1")));
}

// The second argument of KwotaFromSumatorTextEx picks the rows to add: 0 takes them all, 1 the
// typed ones and 2 the calculated ones.
TEST(SumatorText, TotalsByKindEvaluateAsTheBoxDoesWhateverTheLocale) {
    const QLocale saved;
    // A locale with a decimal point is set on purpose: "1,5" must still read as one and a half
    // below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The flags true and -1 both mean calculated, so the kinds split as 10 + 2 = 12 calculated and
    // 5 typed, 17 together.
    const QString text = Rows({"a,10,true", "b,5,0", "c,2,-1"});
    EXPECT_EQ(KwotaFromSumatorTextEx(text, 0), Zl(17));
    EXPECT_EQ(KwotaFromSumatorTextEx(text, 1), Zl(5));
    EXPECT_EQ(KwotaFromSumatorTextEx(text, 2), Zl(12));
    EXPECT_EQ(KwotaFromSumatorText(Rows({"a,100+20,0"})), Zl(120));
    // The amount is quoted inside its row, otherwise its comma would end the field and leave 1 as
    // the amount and 5 as the flag.
    EXPECT_EQ(KwotaFromSumatorText(Rows({"a,\"1,5\",0"})), Currency::FromDouble(1.5));
    // An amount that cannot be evaluated adds nothing and does not spoil the rest: abc is passed
    // over and 3 remains.
    EXPECT_EQ(KwotaFromSumatorText(Rows({"a,abc,0", "b,3,0"})), Zl(3));
    EXPECT_EQ(KwotaFromSumatorText(Rows({"x,7,tak"})), Zl(7));
    // The unreadable flag makes the row calculated, so its 7 is in the full total above but not in
    // the typed one.
    EXPECT_EQ(KwotaFromSumatorTextEx(Rows({"x,7,tak"}), 1), Zl(0));
    EXPECT_EQ(KwotaFromSumatorText(QString()), Zl(0));
    // The default locale is shared by the whole process, so it is put back for the tests that
    // follow. The checks above are EXPECTs, which do not leave the test early, so a failed one
    // still gets here.
    QLocale::setDefault(saved);
}

// Save takes a text with the row and column of its cell, and Undo and Redo hand all three back.
// The first saved text is the floor: with one state there is nothing to undo to.
TEST(SumatorText, UndoListDropsTheRedoTailAndKeepsNoEmptyState) {
    TUndoRedo u;
    u.Save(QString(), 0, 1);
    EXPECT_EQ(u.Count(), 0);
    EXPECT_FALSE(u.CanUndo());
    u.Save(QStringLiteral("a"), 0, 1);
    u.Save(QStringLiteral("a"), 0, 2); // the same text is no new state
    u.Save(QStringLiteral("b"), 1, 1);
    EXPECT_EQ(u.Count(), 2);
    QString t;
    int r, c;
    ASSERT_TRUE(u.Undo(t, r, c));
    EXPECT_EQ(t, QStringLiteral("a"));
    EXPECT_FALSE(u.CanUndo());
    EXPECT_TRUE(u.CanRedo());
    // The list stands at "a" with "b" ahead of it. Saving "c" here drops "b", so redo is off and
    // one undo leads from "c" back to "a".
    u.Save(QStringLiteral("c"), 2, 1);
    EXPECT_FALSE(u.CanRedo());
    EXPECT_FALSE(u.Redo(t, r, c));
    ASSERT_TRUE(u.Undo(t, r, c));
    EXPECT_EQ(t, QStringLiteral("a"));
}

TEST(SumatorPrint, TablesEscapeTheirTextsAndLayThreeToARow) {
    // Markup in a note must come out as plain text, and the pair \r\n as a single line break, not
    // two.
    const QString note = TFormulTooltipNoteForm::MakeHTML(QStringLiteral("<a href=\"x\">raz</a>\r\ndwa"),
                                                          QStringLiteral("52"));
    EXPECT_TRUE(note.contains(QStringLiteral("&lt;a href=&quot;x&quot;&gt;raz&lt;/a&gt;<br>dwa")));
    EXPECT_TRUE(TFormulTooltipNoteForm::MakeHTML(QStringLiteral("  "), QStringLiteral("52")).isEmpty());
    // The row with the bad amount is still printed, with abc as it was typed, but the sum counts
    // only 100+20.
    const QString sum =
        TFormulTooltipSumatorForm::MakeHTML(Rows({"<b>,100+20,0", "zly,abc,0"}), QStringLiteral("52"));
    EXPECT_TRUE(sum.contains(QStringLiteral("Poz. 52")));
    EXPECT_TRUE(sum.contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_TRUE(sum.contains(QStringLiteral(">abc<")));
    EXPECT_TRUE(sum.contains(QStringLiteral("Suma: 120,00")));
    THTMLTableMaker m;
    EXPECT_TRUE(m.HTML().isEmpty());
    m.AddFormulHeader(QStringLiteral("PIT-37"));
    // The blank value takes no cell, so 1, 2 and 3 fill the first row and 4 starts the second. The
    // next header closes that short row without padding it.
    for (const char* v : {"1", "2", " ", "3", "4"})
        m.AddToTable(QString::fromLatin1(v));
    m.AddFormulHeader(QStringLiteral("PIT/O"));
    EXPECT_EQ(m.HTML(),
              QStringLiteral("<table width=\"100%\"><tr><td><h2>PIT-37</h2></td></tr><tr><td>1</td><td>2</td>"
                             "<td>3</td></tr><tr><td>4</td></tr><tr><td><h2>PIT/O</h2></td></tr></table>"));
}

// Walks the popup by keyboard as a user would: column 1 is the description, column 2 the amount,
// and Tab from the amount goes to the description of the next row.
TEST_F(FieldToolsTest, Box52SumatorTypesTotalsUndoesAndStoresTheRows) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c);
    QString total, undone, redone, second;
    // Starts as true, the opposite of what is expected, so the check fails if the callback does
    // not run.
    bool cofnijAfterFirst = true;
    WhenModal([&](QWidget* m) {
        TFormulTooltipSumatorForm* f = TFormulTooltipSumatorForm::Current();
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Sumator do pola 52"));
        EXPECT_FALSE(f->UsunAction()->isEnabled());
        EXPECT_EQ(f->Grid()->currentRow(), 0);
        EXPECT_EQ(f->Grid()->currentColumn(), 1);
        TypeIntoFocus(QStringLiteral("czynsz, maj"));
        Key(m, Qt::Key_Tab);
        // The description alone is the first state, with nothing before it to return to. The
        // amount makes the second, which is why a single undo below takes the total from 120,00 to
        // 0,00.
        cofnijAfterFirst = f->CofnijAction()->isEnabled();
        EXPECT_EQ(f->Grid()->currentColumn(), 2);
        TypeIntoFocus(QStringLiteral("100+20"));
        Key(m, Qt::Key_Tab);
        EXPECT_EQ(f->Grid()->currentRow(), 1);
        EXPECT_EQ(f->Grid()->currentColumn(), 1);
        total = f->TotalLabel()->text();
        f->grab().save(PictureDir() + QStringLiteral("/sumator-52.png"));
        Key(m, Qt::Key_Z, Qt::ControlModifier);
        undone = f->TotalLabel()->text();
        Key(m, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        redone = f->TotalLabel()->text();
        // Shift+Tab goes back to the amount above; a second popup is refused meanwhile.
        Key(m, Qt::Key_Backtab, Qt::ShiftModifier);
        second =
            QString::number(f->Grid()->currentRow()) + u',' + QString::number(f->Grid()->currentColumn());
        // This text must come back unchanged, since the argument is also where a popup returns its
        // result.
        QString other = Rows({"x,1,0"});
        EXPECT_FALSE(TFormulTooltipSumatorForm::ShowFormModal(m, nullptr, QString(), other));
        EXPECT_EQ(other, Rows({"x,1,0"}));
        QTest::mouseClick(f->ZapiszButton(), Qt::LeftButton);
    });
    // Saving writes two things to the item: the evaluated total as its amount and the rows as its
    // sumator text. The box then shows the new amount.
    ASSERT_TRUE(TFormulTooltipSumatorForm::EditControlSumator(c));
    EXPECT_FALSE(cofnijAfterFirst);
    EXPECT_EQ(total, QStringLiteral("Razem: 120,00"));
    EXPECT_EQ(undone, QStringLiteral("Razem: 0,00"));
    EXPECT_EQ(redone, QStringLiteral("Razem: 120,00"));
    EXPECT_EQ(second, QStringLiteral("0,1")); // redo selected the amount cell left
    IDataTransferItem* item = c->DataTransferItem();
    EXPECT_EQ(item->GetAsCurr(), Zl(120));
    const std::vector<TSumatorTextRow> rows = SumatorTextRows(item->GetSumatorObliczeniowki());
    // The grid had moved on to a second, blank row; only the filled one is stored.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Description, QStringLiteral("czynsz, maj"));
    EXPECT_TRUE(c->ControlInterface()->GetText().startsWith(QStringLiteral("120")))
        << c->ControlInterface()->GetText().toStdString();
    delete v;
}

// Called without a box, so the title ends without a number and the action for printing the whole
// form is hidden.
TEST_F(FieldToolsTest, SumatorPopupLoadsCalculatedRowsFirstAndChecksAmounts) {
    // The typed row comes first here but must load as row 2, after both calculated ones, which the
    // user cannot select.
    QString text = Rows({"typed,\"1 234.50\",0", "calc1,10,true", "calc2,5,-1"});
    QString message;
    bool stayed = false;
    WhenModal([&](QWidget* m) {
        TFormulTooltipSumatorForm* f = TFormulTooltipSumatorForm::Current();
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Sumator do pola "));
        EXPECT_FALSE(f->PrintFormulAction()->isVisible());
        EXPECT_EQ(f->PrintFieldAction()->text(), QStringLiteral("Drukuj sumator"));
        EXPECT_TRUE(f->IsRowDisabled(0));
        EXPECT_TRUE(f->IsRowDisabled(1));
        EXPECT_FALSE(f->IsRowDisabled(2));
        EXPECT_EQ(f->Grid()->item(0, 1)->text(), QStringLiteral("calc1"));
        EXPECT_FALSE(f->Grid()->item(0, 1)->flags() & Qt::ItemIsSelectable);
        // 10 + 5 + 1234,50: calculated and typed rows both count, and the amount written with a
        // blank and a point is read as 1234,50.
        EXPECT_EQ(f->TotalLabel()->text(), QStringLiteral("Razem: 1249,50"));
        // The text is rebuilt from the grid: in loaded order, with flags as -1 or 0 and the amount
        // in its tidied form. That amount now holds a comma, so it is quoted, and its quotes are
        // doubled by the outer list.
        EXPECT_EQ(f->GetAsCommaText(false),
                  QStringLiteral("\"calc1,10,-1\",\"calc2,5,-1\",\"typed,\"\"1234,50\"\",0\""));
        // Row 3 is the blank row after the three loaded ones. Its bad amount marks the total at
        // once, before any attempt to save.
        f->Grid()->item(3, 2)->setText(QStringLiteral("abc"));
        EXPECT_TRUE(f->TotalLabel()->text().startsWith(QStringLiteral("(błąd) Razem: ")));
        // The message box opens inside the click on Zapisz and blocks it, so its callback has to
        // be in place before the click.
        WhenModal([&](QWidget* box) {
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text().startsWith(QStringLiteral("Błędny"))) message = l->text();
            KeyToFocus(box, Qt::Key_Return);
        });
        QTest::mouseClick(f->ZapiszButton(), Qt::LeftButton);
        stayed = m->isVisible();
        f->Grid()->item(3, 2)->setText(QString());
        QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(TFormulTooltipSumatorForm::ShowFormModal(window.get(), nullptr, QString(), text));
    EXPECT_EQ(message, QStringLiteral("Błędny zapis kwoty: abc"));
    EXPECT_TRUE(stayed);
    // Closing without saving leaves the caller's text exactly as given, with its old row order and
    // its spelling of the amount.
    EXPECT_EQ(text, Rows({"typed,\"1 234.50\",0", "calc1,10,true", "calc2,5,-1"}));
}

// Calculated rows alone give the user nothing to remove, so the action is off; one typed row turns
// it on.
TEST_F(FieldToolsTest, UsunSumatorReturnsTheEmptyTextAndIsOffForCalculatedRowsOnly) {
    bool enabledCalculated = true;
    QString onlyCalculated = Rows({"c,1,true"});
    WhenModal([&](QWidget*) {
        enabledCalculated = TFormulTooltipSumatorForm::Current()->UsunAction()->isEnabled();
        QTest::mouseClick(TFormulTooltipSumatorForm::Current()->ZamknijButton(), Qt::LeftButton);
    });
    TFormulTooltipSumatorForm::ShowFormModal(window.get(), nullptr, QString(), onlyCalculated);
    EXPECT_FALSE(enabledCalculated);
    QString typed = Rows({"c,1,true", "t,2,0"});
    // Nothing else in the callback closes the popup, so the action itself must end it and report a
    // change. The returned text is empty, without even the calculated row.
    WhenModal([&](QWidget*) { TFormulTooltipSumatorForm::Current()->UsunAction()->trigger(); });
    EXPECT_TRUE(TFormulTooltipSumatorForm::ShowFormModal(window.get(), nullptr, QString(), typed));
    EXPECT_TRUE(typed.isEmpty());
}

// Shows that the notes of a whole form are edited in one popup and saved as one undo step.
TEST_F(FieldToolsTest, NotesOfAFormInPanelsWrittenOnceAndUndone) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TPITFormul* f = window->PIT37();
    IDataTransferForm* form = f->DataTransferForm();
    TIntfPtr<IDataTransferItem> i53 = form->FindItem(QStringLiteral("53"));
    TIntfPtr<IDataTransferItem> i54 = form->FindItem(QStringLiteral("54"));
    TIntfPtr<IDataTransferItem> i55 = form->FindItem(QStringLiteral("55"));
    ASSERT_TRUE(i53 && i54 && i55);
    i53->SetNote(QStringLiteral("pierwsza"));
    i54->SetNote(QStringLiteral("druga"));
    // A note of blanks counts as no note, so box 55 gets no panel and the list stays at four.
    i55->SetNote(QStringLiteral("   "));
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c52);
    // The call that opens the notes gets only the window, so the focused box decides which panel
    // is open at the start.
    c52->SetFocus();
    ASSERT_SOON(window->RozliczenieCore()->FocusedControl() == c52);
    TRozliczenie* r = f->Rozliczenie();
    // Read after the three notes above are set, so that the difference measures the popup's save
    // alone.
    const int undoBefore = r->UndoRedoIndex();
    QStringList headers;
    bool boxOpen = false;
    WhenModal([&](QWidget* m) {
        TFormulTooltipNoteForm* n = TFormulTooltipNoteForm::Current();
        for (TNoteExpander* p : n->ExpanderList())
            headers << p->ExpandButton()->Text();
        // Panel 0 belongs to the form and panel 1 to box 52. The size is tested first, so the
        // index is not used on a shorter list.
        boxOpen = n->ExpanderList().size() == 4 && n->ExpanderList()[1]->IsExpanded() &&
                  !n->ExpanderList().front()->IsExpanded();
        TypeIntoFocus(QStringLiteral("notatka 52"));
        m->grab().save(PictureDir() + QStringLiteral("/notatki-52.png"));
        // Opening the form's panel closes the box's one.
        n->ExpandPanel(n->ExpanderList().front());
        EXPECT_FALSE(n->ExpanderList()[1]->IsExpanded());
        // The panel of box 52 is closed by now, yet the text typed in it must still be saved.
        QTest::mouseClick(n->ZapiszButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(TFormulTooltipNoteForm::ShowForMainForm(window.get()));
    // In item order; the box opened for is among them although it had no note.
    EXPECT_EQ(headers,
              (QStringList{QStringLiteral("Notatka do formularza"), QStringLiteral("Notatka do pola 52"),
                           QStringLiteral("Notatka do pola 53"), QStringLiteral("Notatka do pola 54")}));
    EXPECT_TRUE(boxOpen);
    EXPECT_EQ(c52->DataTransferItem()->GetNote(), QStringLiteral("notatka 52"));
    EXPECT_EQ(i53->GetNote(), QStringLiteral("pierwsza"));
    EXPECT_EQ(r->UndoRedoIndex(), undoBefore + 1);
    ASSERT_TRUE(r->Undo({}));
    // The item is looked up again through the window, so the check does not rest on pointers taken
    // before the undo.
    EXPECT_TRUE(window->PIT37()->DataTransferForm()->FindItem(QStringLiteral("52"))->GetNote().isEmpty());
    delete v;
}

// Covers both ways in: the panels of a form, which ask when changes are about to be dropped, and a
// single text that is edited in place.
TEST_F(FieldToolsTest, NoteChangesAskBeforeClosingAndTheSingleTextComesBack) {
    TPITFormul* f = window->PIT37();
    QString question;
    // The answer is also the text typed. "Nie" comes first and must be thrown away: had it been
    // kept, the second round would start from it and the note could not end up as exactly "Tak".
    for (const char* answer : {"Nie", "Tak"}) {
        WhenModal([&, answer](QWidget* m) {
            TFormulTooltipNoteForm* n = TFormulTooltipNoteForm::Current();
            EXPECT_TRUE(n->ExpanderList().front()->IsExpanded());
            TypeIntoFocus(QString::fromLatin1(answer));
            EXPECT_TRUE(n->ExpanderList().front()->IsModified());
            WhenModal([&, answer](QWidget* box) {
                for (QLabel* l : box->findChildren<QLabel*>())
                    if (l->text().startsWith(QStringLiteral("Czy"))) question = l->text();
                kit::Press(box, QString::fromLatin1(answer));
            });
            QTest::mouseClick(n->AnulujButton(), Qt::LeftButton);
        });
        TFormulTooltipNoteForm::ShowFormModal(window.get(), f, QString());
    }
    EXPECT_EQ(question, QStringLiteral("Czy zapisać wprowadzone zmiany?"));
    EXPECT_EQ(f->DataTransferForm()->GetNote(), QStringLiteral("Tak"));

    QString note = QStringLiteral("stara");
    WhenModal([&](QWidget*) {
        TFormulTooltipNoteForm* n = TFormulTooltipNoteForm::Current();
        EXPECT_EQ(n->SingleMemo()->toPlainText(), QStringLiteral("stara"));
        EXPECT_FALSE(TFormulTooltipNoteForm::ShowNoteTooltip(n, nullptr, note));
        // The cursor goes to the end first, so that the typed text follows the old one.
        QTest::keyClick(n->SingleMemo(), Qt::Key_End);
        QTest::keyClicks(n->SingleMemo(), QStringLiteral(" i nowa"));
        QTest::mouseClick(n->ZapiszButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(TFormulTooltipNoteForm::ShowNoteTooltip(window.get(), nullptr, note));
    EXPECT_EQ(note, QStringLiteral("stara i nowa"));
}

// Prints twice from one browser window, first with sums and notes and then with the sums unticked,
// and reads both PDFs back.
TEST_F(FieldToolsTest, SumatorAndNotePrintThroughTheLibrarysBrowserToPdf) {
    TSendToEdekLib::SetHTMLBrowserWindow(&THTMLBrowserForm::ShowForLibrary);
    const QString pdf = dir.filePath(QStringLiteral("sumatory.pdf")),
                  notesOnly = dir.filePath(QStringLiteral("notatki.pdf"));
    // Stands in for the print dialog, and true accepts it. The target depends on whether the first
    // file exists, so the first print has to be finished before the second one starts; the
    // callback waits for it.
    THTMLBrowserForm::PrintDialogHook() = [&](QPrinter& P) {
        P.setOutputFormat(QPrinter::PdfFormat);
        P.setOutputFileName(QFileInfo::exists(pdf) ? notesOnly : pdf);
        return true;
    };
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c);
    c->DataTransferItem()->SetNote(QStringLiteral("<a href=\"x\">nota</a>\r\nlinia"));
    QString caption, withoutSumators;
    bool printed = false, printedNotes = false;
    WhenModal([&](QWidget*) {
        TFormulTooltipSumatorForm* f = TFormulTooltipSumatorForm::Current();
        // These rows are set in the open popup and are not saved before printing, so the 120,00 in
        // the PDF must come from the grid itself.
        f->Grid()->item(0, 1)->setText(QStringLiteral("czynsz, maj"));
        f->Grid()->item(0, 2)->setText(QStringLiteral("100+20"));
        WhenModal([&](QWidget* b) {
            THTMLBrowserForm* w = THTMLBrowserForm::Current();
            caption = b->windowTitle();
            printed = w->Drukuj() && w->WaitPrinted(20000);
            w->grab().save(PictureDir() + QStringLiteral("/wydruk.png"));
            ASSERT_EQ(w->CheckBoxes().size(), 2u);
            // Aims at the left end, at half height, where the tick mark sits.
            QTest::mouseClick(w->CheckBoxes()[1], Qt::LeftButton, {},
                              QPoint(5, w->CheckBoxes()[1]->height() / 2));
            withoutSumators = w->HTML();
            printedNotes = w->Drukuj() && w->WaitPrinted(20000);
            KeyToFocus(b, Qt::Key_Escape);
            QTest::mouseClick(w->findChildren<QPushButton*>().back(), Qt::LeftButton);
        });
        f->PrintFieldAction()->trigger();
        QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
    });
    QString text;
    TFormulTooltipSumatorForm::ShowFormModal(c->ControlInterface()->GetControl(), c, QString(), text);
    // The hook refers to locals of this test, so it must not outlive them. The browser setting is
    // reset too, because both are shared with other tests.
    THTMLBrowserForm::PrintDialogHook() = nullptr;
    TSendToEdekLib::SetHTMLBrowserWindow(nullptr);
    EXPECT_EQ(caption, QStringLiteral("Sumatory i notatki"));
    ASSERT_TRUE(printed);
    EXPECT_TRUE(
        withoutSumators.contains(QStringLiteral("&lt;a href=&quot;x&quot;&gt;nota&lt;/a&gt;<br>linia")));
    EXPECT_FALSE(withoutSumators.contains(QStringLiteral("Suma:")));
    QPdfDocument doc;
    ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
    ASSERT_GE(doc.pageCount(), 1);
    // Page sizes are in points of 1/72 inch: A4 is 210 by 297 mm, which gives about 595 by 842.
    // The tolerance of 3 allows for rounding.
    const QSizeF a4 = doc.pagePointSize(0);
    EXPECT_NEAR(a4.width(), 595, 3);
    EXPECT_NEAR(a4.height(), 842, 3);
    const QString all = doc.getAllText(0).text();
    EXPECT_TRUE(all.contains(QStringLiteral("Poz. 52"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Suma: 120,00"))) << all.toStdString();
    EXPECT_TRUE(all.contains(window->GetSuggestName(nullptr))) << all.toStdString();
    ASSERT_TRUE(printedNotes);
    QPdfDocument notes;
    ASSERT_EQ(notes.load(notesOnly), QPdfDocument::Error::None);
    const QString n = notes.getAllText(0).text();
    EXPECT_TRUE(n.contains(QStringLiteral("nota"))) << n.toStdString();
    EXPECT_FALSE(n.contains(QStringLiteral("Suma:"))) << n.toStdString();
    delete v;
}

} // namespace test_field_tools
