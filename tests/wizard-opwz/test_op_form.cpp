// The pensioner's statement window on a real main window: the identifier and organisation checks as a user
// types, the data text with its print and e-filing texts, the checks before printing and sending, closing,
// and the statement kept in a settlement file that opens the window again.
#include "sending_fixture.h"
#include "wizard_fixture.h"

#include "../ui/main/closing_table_fixture.h"
#include "../ui/main/file_commands_fixture.h"
#include "../ui/main/print_test_helpers.h"

#include "app/history_open_files_module.h"
#include "base/exception.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/opp.h"
#include "settlement/formul.h"
#include "ui/controls/message_box.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/main/edeklaracje_wizard_form.h"
#include "ui/main/formul_to_print_form.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/print_form.h"
#include "wizard-opwz/op_form.h"
#include "wizard-opwz/opwz_data_module.h"

#include <QDirIterator>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTreeWidget>

namespace test_op_form {

using namespace wizard_fixture;
using namespace print_test_helpers;
using file_commands_fixture::cExt;
using file_commands_fixture::ChooseInNextFileDialog;
using uOP_Form::TOP_Form;

namespace {

// The last digit is the check digit: the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over the first nine
// give 169, and 169 modulo 11 is 4. Ending in 5 instead, the number has the right length and a
// wrong checksum.
const QString cNip = QStringLiteral("5260250274");
// Holds a birth date and a check digit: 02, 07, 08 reads as 8 July 1902, since months 01 to 12
// stand for the 1900s. The weighted sum of the first ten digits is 132, so the last must be 10 - 2
// = 8.
const QString cPesel = QStringLiteral("02070803628");

// A statement as the window keeps it, line by line.
QString Statement(const QStringList& Lines) {
    return Lines.join(QStringLiteral("\r\n"));
}

// Gives the value of the first line with this key, whatever its section. Matching the key together
// with "=" keeps "1" from finding "11_1=" or "101_1="; for "4=2022" the value starts after two
// characters.
QString Line(const QString& Text, const QString& Key) {
    for (const QString& l : Text.split(QStringLiteral("\r\n")))
        if (l.startsWith(Key + u'=')) return l.mid(Key.size() + 1);
    // A marker instead of an empty text, so that a test can tell a key left out from a key written
    // with no value.
    return QStringLiteral("<none>");
}

// Holds one statement window at a time in Form, with SaveAnswer deciding how its saves end and
// Saves noting the names they were given.
struct OPForm : WizardWindowTest<TOP_Form> {
    OPForm() : WizardWindowTest(uMainFormWindows::cOPForm) {}
    // The window shown without its own loop; saving goes to Saves (or is refused).
    TOP_Form* Show(const QString& Data = {}) {
        // Replaces the window of an earlier Show and destroys it, so a pointer returned before
        // this call must not be used afterwards.
        Form = std::make_unique<TOP_Form>(W);
        Form->SetData(Data);
        // Both references carry results back to the window: IsSave tells it whether the save
        // succeeded. SaveAnswer is read when a save happens, so a test may change it after the
        // window is shown.
        Form->SetOnSave([this](QObject*, QString& Name, bool& IsSave) {
            Saves << Name;
            IsSave = SaveAnswer;
        });
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        return Form.get();
    }
    // A complete statement of a taxpayer with a NIP (the office typed as its listed name).
    QString Complete() {
        // Taken from the program's own dictionary, so that the code and the name belong together;
        // validation refuses an office name that the list does not know.
        TDMUrzadSkarbowy* us = TFormulTooltipListForm::DictionaryModule()->UrzedySkarbowe().GetItem(0);
        // The lines stand in the order in which GetData writes them, empty keys included, because
        // a test compares the whole text for equality. A ticked box is -1 and 101_1 marks the NIP.
        return Statement({QStringLiteral("1=") + cNip, QStringLiteral("4=2022"),
                          QStringLiteral("kodUS=") + us->KodUS, QStringLiteral("5=") + us->Nazwa,
                          QStringLiteral("6=Kowalski"), QStringLiteral("7=Jan"),
                          QStringLiteral("8=01-02-1950"), QStringLiteral("9=0000012345"),
                          QStringLiteral("10=na leki, dla Zosi"), QStringLiteral("11_1=-1"),
                          QStringLiteral("12=tel. 600 100 200"), QStringLiteral("101_1=-1"),
                          QStringLiteral("102_1=0"), QStringLiteral("NrRef="), QStringLiteral("Status="),
                          QStringLiteral("StatusTx="), QStringLiteral("UPO=")});
    }
};

TEST_F(OPForm, TheIdentifierDecidesBetweenNipAndPeselAndChecksItsDigits) {
    // Group says whether the NIP-or-PESEL choice is visible, GroupEnabled whether it is left to
    // the user. Ten digits settle on NIP, with or without dashes, and eleven on PESEL, even when
    // the checksum is wrong; five digits settle nothing, so both buttons stay off and the field
    // asks.
    struct Case {
        QString Typed;
        bool Group, GroupEnabled, Nip, Pesel;
        QString Below, FieldError, Date;
    } cases[] = {
        {cNip, true, false, true, false, {}, {}, {}},
        {QStringLiteral("526-025-02-74"), true, false, true, false, {}, {}, {}},
        {QStringLiteral("5260250275"),
         true,
         false,
         true,
         false,
         QStringLiteral("Wpisany numer NIP ma nieprawidłową sumę kontrolną."),
         {},
         {}},
        // A PESEL fills the empty birth date.
        {cPesel, true, false, false, true, {}, {}, QStringLiteral("08-07-1902")},
        {QStringLiteral("02070803629"),
         true,
         false,
         false,
         true,
         QStringLiteral("Wpisany numer PESEL ma nieprawidłową sumę kontrolną."),
         {},
         {}},
        {QStringLiteral("12345"), true, true, false, false, {}, QStringLiteral("NIP czy PESEL? ->"), {}},
        {QString(), false, false, false, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TOP_Form* f = Show();
        Retype(f->eNumerIdent(), c.Typed, f->eNazwisko());
        EXPECT_EQ(f->lNIPPESEL()->isVisible(), c.Group);
        if (c.Group) {
            EXPECT_EQ(f->lNIPPESEL()->isEnabled(), c.GroupEnabled);
        }
        EXPECT_EQ(f->r_nip()->isChecked(), c.Nip);
        EXPECT_EQ(f->r_pesel()->isChecked(), c.Pesel);
        EXPECT_EQ(f->lNipPeselError()->text(), c.Below);
        EXPECT_EQ(f->eNumerIdent()->ErrorText(), c.FieldError);
        EXPECT_EQ(f->eDataUr()->text(), c.Date);
        if (c.GroupEnabled) {
            // The user's choice answers the question, and is stored as the box's strike-out.
            SaveGrab(f, QStringLiteral("nip-czy-pesel"));
            QTest::mouseClick(f->r_pesel(), Qt::LeftButton);
            EXPECT_TRUE(f->eNumerIdent()->ErrorText().isEmpty());
            // The data text marks the box that was chosen, while the print text marks the one to
            // strike out. Choosing PESEL therefore puts -1 in 102_1 here and in 101_1 of the print
            // text.
            EXPECT_EQ(Line(f->GetData(), QStringLiteral("102_1")), QStringLiteral("-1"));
            EXPECT_EQ(Line(f->PrintText(), QStringLiteral("101_1")), QStringLiteral("-1"));
        }
    }
    // A PESEL does not overwrite a date given, and a date against it is shown as wrong.
    TOP_Form* f = Show(Statement({QStringLiteral("8=01-01-1950")}));
    // The number stands for 8 July 1902 and the given date is 1 January 1950, so the two disagree;
    // the date is kept and flagged rather than replaced.
    Retype(f->eNumerIdent(), cPesel, f->eNazwisko());
    EXPECT_EQ(f->eDataUr()->text(), QStringLiteral("01-01-1950"));
    EXPECT_FALSE(f->eDataUr()->ErrorText().isEmpty());
}

TEST_F(OPForm, TheKRSNumberIsCheckedForLengthAndLookedUpInTheList) {
    TBazaKRS& baza = GetBazaKRS();
    // A number has ten digits, so four are too few and eleven too many, and both are left as
    // typed. The last case has the right length but is not listed: it is marked in the field only
    // if there is a list to compare with, while the label beneath says "not recognised" either
    // way.
    struct Case {
        QString Typed, Shown, Error, Name;
    } cases[] = {
        {QStringLiteral("0123"), QStringLiteral("0123"), QStringLiteral("KRS jest za krótki"), {}},
        {QStringLiteral("12345678901"),
         QStringLiteral("12345678901"),
         QStringLiteral("KRS jest za długi"),
         {}},
        {QString(), QString(), QString(), QString()},
        {QStringLiteral("9999999999"), QStringLiteral("9999999999"),
         baza.Count() > 0 ? QStringLiteral("??????????") : QString(), QStringLiteral("Nie rozpoznane OPP")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TOP_Form* f = Show();
        Retype(f->eKRS(), c.Typed, f->eCel());
        EXPECT_EQ(f->eKRS()->text(), c.Shown);
        EXPECT_EQ(f->eKRS()->ErrorText(), c.Error);
        EXPECT_EQ(f->lNazwaOPP()->text(), c.Name);
        // The search picture shows only in the empty field.
        EXPECT_EQ(f->KRSIcon()->isVisible(), c.Typed.isEmpty());
    }
    // With an empty list there is no organisation to look up; the length checks above have still
    // run.
    if (baza.Count() == 0) return;
    // A listed organisation is named, its number found with or without its leading zeros.
    baza.SetCurrentIndex(baza.Count() / 2);
    // These read the record made current just above, and are copied before the form does its own
    // lookup in the same shared list.
    const QString krs = baza.KRS(), name = baza.Nazwa() + QStringLiteral(", ") + baza.Miejscowosc();
    // Drops the leading zeros, as a user might when typing: "0000012345" would become "12345". The
    // field must then show the full number again.
    QString shortened = krs;
    while (shortened.startsWith(u'0'))
        shortened.remove(0, 1);
    TOP_Form* f = Show();
    Retype(f->eKRS(), shortened, f->eCel());
    EXPECT_EQ(f->eKRS()->text(), krs);
    EXPECT_TRUE(f->eKRS()->ErrorText().isEmpty());
    EXPECT_EQ(f->lNazwaOPP()->text(), name);
    SaveGrab(f, QStringLiteral("opp-rozpoznane"));
}

TEST_F(OPForm, TheDataTextComesBackTheSameAndFeedsThePrintAndTheSending) {
    const QString data = Complete();
    TOP_Form* f = Show(data);
    EXPECT_EQ(f->GetData(), data);
    // Loading fills the fields without counting as an edit; otherwise closing an untouched
    // statement would ask about saving.
    EXPECT_FALSE(f->IsChanged());
    EXPECT_EQ(f->r_nip()->isChecked(), true);
    // The e-filing part needs a reference number, and NrRef is empty in this statement.
    EXPECT_FALSE(f->eDekLayout()->isEnabled());
    SaveGrab(f, QStringLiteral("wypelnione"));

    const QString print = f->PrintText();
    EXPECT_EQ(Line(print, QStringLiteral("1")), cNip);
    EXPECT_EQ(Line(print, QStringLiteral("11_1")), QStringLiteral("-1"));
    // The strike-out of the box not given: the PESEL box for a NIP.
    EXPECT_EQ(Line(print, QStringLiteral("101_1")), QStringLiteral("0"));
    EXPECT_EQ(Line(print, QStringLiteral("102_1")), QStringLiteral("-1"));
    // The office code serves the stored statement and the sending, and does not go into the print
    // text.
    EXPECT_EQ(Line(print, QStringLiteral("kodUS")), QStringLiteral("<none>"));

    const QString sent = f->EFilingText();
    EXPECT_TRUE(sent.startsWith(QStringLiteral("[Formularze]\r\nCount=1\r\n[Form_1]\r\n")));
    EXPECT_EQ(Line(sent, QStringLiteral("name")),
              QStringLiteral("Oświadczenie PIT-OP za 2022 - Jan Kowalski"));
    EXPECT_EQ(Line(sent, QStringLiteral("p1")), cNip);
    // A tick is stored as -1 but sent as "01". Of the two identifier boxes only the chosen one is
    // sent, so p101 is missing altogether rather than empty.
    EXPECT_EQ(Line(sent, QStringLiteral("p11")), QStringLiteral("01"));
    EXPECT_EQ(Line(sent, QStringLiteral("p102")), QStringLiteral("01"));
    EXPECT_EQ(Line(sent, QStringLiteral("p101")), QStringLiteral("<none>"));
    // A value with a comma stays one value of the library's text.
    EXPECT_EQ(Line(sent, QStringLiteral("p10")), QStringLiteral("\"na leki, dla Zosi\""));
    // The office is sent as its code, a blank and further text, where the data text keeps code and
    // name on separate lines.
    EXPECT_TRUE(Line(sent, QStringLiteral("p5")).startsWith(Line(data, QStringLiteral("kodUS")) + u' '));

    // The consent unticked is sent as 00; a PESEL marks the other box.
    f->cZgoda()->setChecked(false);
    Retype(f->eNumerIdent(), cPesel, f->eNazwisko());
    EXPECT_TRUE(f->IsChanged());
    const QString again = f->EFilingText();
    EXPECT_EQ(Line(again, QStringLiteral("p11")), QStringLiteral("00"));
    EXPECT_EQ(Line(again, QStringLiteral("p101")), QStringLiteral("01"));
    EXPECT_EQ(Line(again, QStringLiteral("p102")), QStringLiteral("<none>"));

    // Line breaks of a value become blanks; a year before 2018 is not taken, a later one is.
    struct Case {
        QString Year, Shown;
    } years[] = {{QStringLiteral("2017"), QStringLiteral("2022")},
                 {QStringLiteral("2023"), QStringLiteral("2023")},
                 {QStringLiteral("abc"), QStringLiteral("2022")}};
    for (const Case& y : years) {
        // Each year gets a fresh window, so an accepted one cannot carry over into the next case.
        // Show also destroys the window f pointed to, which is why f is not used from here on.
        TOP_Form* g = Show(Statement({QStringLiteral("4=") + y.Year}));
        EXPECT_EQ(g->eRok()->text(), y.Shown) << y.Year.toStdString();
    }
    TOP_Form* g = Show();
    g->eKontakt()->SetText(QStringLiteral("ul. Polna 1\nWarszawa"));
    EXPECT_EQ(Line(g->GetData(), QStringLiteral("12")), QStringLiteral("ul. Polna 1 Warszawa"));
}

TEST_F(OPForm, AnIncompleteStatementIsRefusedFieldByField) {
    TOP_Form* f = Show();
    // One call marks all the faulty fields instead of stopping at the first, so the user sees
    // everything to correct at once. The marks are read through ErrorTextTemp, not through the
    // ErrorText that the typing checks fill.
    EXPECT_FALSE(f->ValidateData(false));
    struct Case {
        TEdit* Field;
        QString Error;
    } cases[] = {{f->eUS(), QStringLiteral("Nie wpisano urzędu skarbowego")},
                 {f->eNumerIdent(), QStringLiteral("Brak PESEL lub NIP")},
                 {f->eImie(), QStringLiteral("Brak imienia")},
                 {f->eNazwisko(), QStringLiteral("Brak nazwiska")},
                 {f->eDataUr(), QStringLiteral("Brak daty")},
                 {f->eKRS(), QStringLiteral("Brak KRS")}};
    for (const Case& c : cases)
        EXPECT_EQ(c.Field->ErrorTextTemp(), c.Error) << c.Field->objectName().toStdString();
    SaveGrab(f, QStringLiteral("bledy"));
    // Printing refuses with the message and opens no print window.
    QStringList messages;
    // Set up before the click because the message runs its own loop: the click returns only after
    // this handler has closed the box.
    WhenModal([&](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) messages << box->text();
        m->close();
    });
    QTest::mouseClick(f->bPrint(), Qt::LeftButton);
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Wystąpiły błędy.\n\nPopraw dane w wyróżnionych polach.")});

    // A complete statement passes; an office name the list does not know does not.
    TOP_Form* g = Show(Complete());
    EXPECT_TRUE(g->ValidateData(false));
    // With the stored code emptied, the office has to be recognised by its name alone, and no
    // office has this name.
    g->SetKodUS(QString());
    g->eUS()->SetText(QStringLiteral("Urząd Skarbowy w Nigdzie"));
    EXPECT_FALSE(g->ValidateData(false));
    EXPECT_EQ(g->eUS()->ErrorTextTemp(), QStringLiteral("Nie można rozpoznać nazwy urzędu skarbowego"));
}

TEST_F(OPForm, ALetterTypedIntoTheEmptyOfficeFieldOpensTheListAndTheChoiceIsKept) {
    TOP_Form* f = Show();
    QString search;
    // Matching on the list's current window keeps the handler from acting on some other modal
    // window.
    WhenModalMatching([](QWidget* m) { return m == TFormulTooltipListForm::Current(); },
                      [&](QWidget*) {
                          TFormulTooltipListForm* l = TFormulTooltipListForm::Current();
                          search = l->SearchEdit()->text();
                          // The first office listed under the letter.
                          (void)QTest::qWaitFor([&] { return !l->SearchTimer()->isActive(); });
                          // The search timer has run out by now, so the items are those filtered
                          // by the letter. Without the wait the first item could come from the
                          // list as it was before the search.
                          if (l->List()->topLevelItemCount() > 0)
                              l->List()->setCurrentItem(l->List()->topLevelItem(0));
                          QTest::mouseClick(l->WybierzButton(), Qt::LeftButton);
                          // If the choice did not close the list, it is closed here, since the
                          // typing below cannot return while the list's loop runs.
                          if (l->isVisible()) l->close();
                      });
    Type(f->eUS(), QStringLiteral("w"));
    EXPECT_EQ(search, QStringLiteral("w"));
    EXPECT_FALSE(f->KodUS().isEmpty());
    EXPECT_FALSE(f->eUS()->text().isEmpty());
    EXPECT_EQ(Line(f->GetData(), QStringLiteral("kodUS")), f->KodUS());
    // The code and the name must fit each other as well as be present, since validation looks at
    // the pair.
    EXPECT_TRUE(UOPWZControls::IsKnownUrzadSkarbowy(f->KodUS(), f->eUS()->text()));
    // Backspace empties the field and its office.
    Enter(f->eUS());
    // One key press clears the whole name and the code with it; a code left behind would belong to
    // an office no longer shown.
    QTest::keyClick(f->eUS(), Qt::Key_Backspace);
    EXPECT_TRUE(f->eUS()->text().isEmpty());
    EXPECT_TRUE(f->KodUS().isEmpty());
}

TEST_F(OPForm, OpensWithTheFocusOnTheOfficeAndALetterTypedOpensItsList) {
    TOP_Form* f = Show();
    f->activateWindow();
    // Qt reports a focus widget only for an active window, so the check below would see null
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(QApplication::focusWidget(), f->eUS());
    QString search;
    WhenModalMatching([](QWidget* m) { return m == TFormulTooltipListForm::Current(); },
                      [&](QWidget*) {
                          search = TFormulTooltipListForm::Current()->SearchEdit()->text();
                          TFormulTooltipListForm::Current()->close();
                      });
    // The key goes to whatever has the focus, not to the office field by name, so this shows that
    // a user can start typing straight away.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("w"));
    EXPECT_EQ(search, QStringLiteral("w"));
}

TEST_F(OPForm, ClosingAsksOnlyAfterAChangeAndAFailedSaveKeepsTheWindow) {
    // Unchanged: no question.
    TOP_Form* f = Show(Complete());
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(boxTexts.isEmpty());

    // StaysOpen follows the outcome, not only the answer: "Tak" closes the window if the save
    // succeeded and keeps it, with its data, if the save failed. "Anuluj" and "Nie" save nothing
    // and differ only in whether the window stays.
    struct Case {
        QString Answer;
        bool SaveAnswer, StaysOpen;
        int Saves;
    } cases[] = {{QStringLiteral("Anuluj"), true, true, 0},
                 {QStringLiteral("Tak"), false, true, 1},
                 {QStringLiteral("Tak"), true, false, 1},
                 {QStringLiteral("Nie"), true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString() + (c.SaveAnswer ? " saved" : " not saved"));
        TOP_Form* g = Show(Complete());
        Retype(g->eKontakt(), QStringLiteral("inny"), g->eCel());
        // Both lists gather over the cases, so they are emptied here for the counts below to
        // concern this click alone.
        Saves.clear();
        boxTexts.clear();
        SaveAnswer = c.SaveAnswer;
        // Prepared before the click, which does not return until the question has been answered.
        AnswerNextBox(c.Answer);
        QTest::mouseClick(g->bExit(), Qt::LeftButton);
        EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Dane uległy zmianie. Czy zapisać?")});
        EXPECT_EQ(g->isVisible(), c.StaysOpen);
        EXPECT_EQ(Saves.size(), c.Saves);
        // The first save names the file after the statement.
        if (c.Saves) {
            EXPECT_EQ(Saves.front(), QStringLiteral("PIT-OP za 2022 - Jan Kowalski"));
        }
    }
}

TEST_F(OPForm, TheStatusIsAskedOnlyWithAReferenceAndNotAgainOnceReceived) {
    struct Case {
        QString Ref, Status, Message;
    } cases[] = {
        {QString(), QString(),
         QStringLiteral("Brak numeru referencyjnego. Oświadczenie nie zostało jeszcze wysłany!")},
        {QStringLiteral("REF1"), QStringLiteral("200"),
         QStringLiteral(
             "Oświadczenie zostało przyjęte przez urząd. Nie ma potrzeby ponownego pobierania statusu.")},
        // A rejected statement is asked about first; No asks nothing more.
        {QStringLiteral("REF1"), QStringLiteral("450"),
         QStringLiteral("Oświadczenie zostało odrzucone przez e-Deklaracje. Czy sprawdzić ponownie?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status.toStdString());
        TOP_Form* f = Show(Statement({QStringLiteral("NrRef=") + c.Ref, QStringLiteral("Status=") + c.Status,
                                      QStringLiteral("StatusTx=opis")}));
        EXPECT_EQ(f->eDekLayout()->isEnabled(), !c.Ref.isEmpty());
        QStringList messages;
        // A question has a No button, which is clicked; a plain message has none and is closed.
        // Answering No to the rejected statement ends the matter there, so no gateway is needed
        // and the status stays 450.
        WhenModal([&](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                messages << box->text();
                if (QAbstractButton* no = box->button(QMessageBox::No)) {
                    no->click();
                    return;
                }
            }
            m->close();
        });
        f->GetStatus();
        EXPECT_EQ(messages, QStringList{c.Message});
        EXPECT_EQ(f->eStatus()->text(), c.Status);
    }
}

// The program's own path: the window registered for the main window, a statement typed and saved through the
// file dialog into a settlement file, and that file opening the window again with the same statement.
TEST_F(OPForm, AStatementSavedFromTheWindowOpensItAgainFromItsFile) {
    TOP_Form::RegisterWindow();
    const QString file = dir.filePath(QStringLiteral("oswiadczenie") + cExt);
    const QString data = Complete();
    QString proposed, firstName, reopened;
    // Starts as true, so the check at the end fails if the handler for the reopened window did not
    // run.
    bool reopenedChanged = true;
    // Runs inside the loop of the window that ShowMainFormWindow opens below. The results are
    // copied into the test's variables because the window is closed by the time they are compared.
    WhenModal([&](QWidget* m) {
        TOP_Form* f = TOP_Form::Current();
        ASSERT_EQ(m, f);
        f->SetData(data);
        Retype(f->eNazwisko(), QStringLiteral("Nowak"), f->eImie());
        // The answer to the file dialog must be ready before the save button opens it. The name
        // the dialog offered comes back in proposed: it is built from the edited surname, hence
        // Nowak and not Kowalski.
        ChooseInNextFileDialog(file, &proposed);
        QTest::mouseClick(f->bSave(), Qt::LeftButton);
        firstName = f->FileName();
        // The save has made the window unchanged, so the exit button below closes it without a
        // question that nothing here would answer.
        EXPECT_FALSE(f->IsChanged());
        QTest::mouseClick(f->bExit(), Qt::LeftButton);
    });
    EXPECT_EQ(ShowMainFormWindow(uMainFormWindows::cOPForm, W, QString()), 1);
    EXPECT_EQ(proposed, QStringLiteral("PIT-OP za 2022 - Jan Nowak"));
    EXPECT_EQ(firstName, file);
    ASSERT_TRUE(QFileInfo::exists(file));
    KeepCopy(file, QStringLiteral("oswiadczenie") + cExt);

    WhenModal([&](QWidget*) {
        TOP_Form* f = TOP_Form::Current();
        reopened = f->GetData();
        reopenedChanged = f->IsChanged();
        EXPECT_EQ(f->FileName(), file);
        SaveGrab(f, QStringLiteral("otwarte-z-pliku"));
        QTest::mouseClick(f->bExit(), Qt::LeftButton);
    });
    // Blocks like the first opening, until the handler above has pressed the exit button.
    W->OpenFile(file);
    EXPECT_EQ(Line(reopened, QStringLiteral("6")), QStringLiteral("Nowak"));
    EXPECT_EQ(Line(reopened, QStringLiteral("1")), cNip);
    EXPECT_FALSE(reopenedChanged);
    // A statement file opens only its own window: the main window must not end up with a
    // settlement loaded or shown.
    EXPECT_EQ(W->RozliczenieCore()->Rozliczenie(), nullptr);
    EXPECT_FALSE(W->RozliczenieVisible());
}

// The receipt is kept Base64-coded; a damaged one is dropped and said so, and the rest of the statement
// opens.
TEST_F(OPForm, ADamagedReceiptIsDroppedAndTheRestOfTheStatementOpens) {
    // The reference is filled in so that the test can show a neighbouring value surviving the
    // damaged one.
    QString data = Complete();
    data.replace(QStringLiteral("NrRef=\r\n"), QStringLiteral("NrRef=REF9\r\n"));
    // The line break in front ties the match to the start of the UPO line, the last of the text,
    // so the damaged value simply follows its "=".
    data.replace(QStringLiteral("\r\nUPO="), QStringLiteral("\r\nUPO=!!nie*Base64"));
    QStringList messages;
    WhenModal([&](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) messages << box->text();
        m->close();
    });
    TOP_Form* f = nullptr;
    ASSERT_NO_THROW(f = Show(data));
    // The message need not be there when Show returns, so the loop is turned for up to 300 times
    // 10 ms, three seconds, and left as soon as a message is noted.
    for (int i = 0; i < 300 && messages.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Nie odczytano wartości \"UPO\" (urzędowe poświadczenie odbioru): "
                            "Błąd w danych: niepoprawny tekst Base64. Pozostałe dane wczytano.")});
    EXPECT_EQ(f->eNazwisko()->text(), QStringLiteral("Kowalski"));
    EXPECT_EQ(Line(f->GetData(), QStringLiteral("NrRef")), QStringLiteral("REF9"));
    EXPECT_EQ(Line(f->GetData(), QStringLiteral("9")), QStringLiteral("0000012345"));
    EXPECT_EQ(Line(f->GetData(), QStringLiteral("UPO")), QString());
    // Dropping the receipt does not count as the user's edit, so closing the window would not ask
    // about saving.
    EXPECT_FALSE(f->IsChanged());
}

// A statement file that its window cannot open leaves the main window without that file's name.
TEST_F(OPForm, AFileItsWindowCannotOpenLeavesNeitherItsNameNorARecentEntry) {
    TOP_Form::RegisterWindow();
    const QString file = dir.filePath(QStringLiteral("oswiadczenie") + cExt);
    // First makes a genuine statement file through the working window, so that the opening below
    // fails because of the window and not because of the file.
    WhenModal([&](QWidget*) {
        TOP_Form* f = TOP_Form::Current();
        f->SetData(Complete());
        ChooseInNextFileDialog(file);
        QTest::mouseClick(f->bSave(), Qt::LeftButton);
        QTest::mouseClick(f->bExit(), Qt::LeftButton);
    });
    ShowMainFormWindow(uMainFormWindows::cOPForm, W, QString());
    ASSERT_TRUE(QFileInfo::exists(file));
    // Emptied after the save, so the count at the end speaks only of the failed opening.
    Core->HistoryOpenFilesModule()->Clear();
    // Takes the place of the working window under the same name and throws at once, as a window
    // does that cannot read its data.
    RegisterMainFormWindow(uMainFormWindows::cOPForm, [](QWidget*, const QString&) -> int {
        throw ERycoError(QStringLiteral("Błąd w danych: niepoprawny tekst Base64."));
    });
    QStringList messages;
    WhenModal([&](QWidget* m) {
        // The main window reports the error in the program's own message form, so the text is read
        // from its label; a QMessageBox would not be matched here.
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) messages << box->LabelText()->text();
        m->close();
    });
    W->OpenFile(file);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Błąd w danych: niepoprawny tekst Base64.")});
    EXPECT_EQ(W->CurrentFileName(), QString());
    EXPECT_EQ(Core->HistoryOpenFilesModule()->Count(), 0);
}

} // namespace

// ----- printing and sending, against the tests' gateway on 127.0.0.1 -----

namespace {

// The statement window sending and printing through the shared driver.
struct OPFormSending : OPForm {
    void SetUp() override {
        OPForm::SetUp();
        // The form is looked up at each tick because it does not exist yet and every Show replaces
        // it. The base set-up comes first, as the driver needs the test's folder.
        Sending.Start(dir.path(), [this]() -> QWidget* { return Form.get(); });
    }
    void TearDown() override {
        // The order matters: the driver stops while the form it watches still exists, and the form
        // goes before the base takes down the main window it was built on.
        Sending.Stop();
        Form.reset();
        OPForm::TearDown();
    }
    // The window's saving goes into a settlement file through the main window, as the program saves it.
    TOP_Form* ShowSaving(const QString& Data) {
        TOP_Form* f = Show(Data);
        f->SetFileName(dir.filePath(QStringLiteral("pitop") + cExt));
        // Replaces the handler that Show installed, so Saves stays empty in these tests. Name and
        // IsSave are handed on by reference, which lets the main window's outcome reach the
        // statement window.
        f->SetOnSave([this](QObject* Sender, QString& Name, bool& IsSave) {
            W->SavePITOPFile(Sender, static_cast<TOP_Form*>(Sender)->GetData(), Name, IsSave);
        });
        return f;
    }
    sending_fixture::TSendingDriver Sending;
    // Short names for the driver's members, so Sending is declared before them. Gateway refers to
    // the owning pointer and not to the gateway itself, which exists only between Start and Stop.
    QStringList& seen = Sending.seen;
    QStringList& pdfs = Sending.pdfs;
    std::unique_ptr<closing_table_fixture::TTestGateway>& Gateway = Sending.Gateway;
};

// A PDF yields its text in pieces, joined here with blanks; a search should therefore use a single
// word or number, since a phrase may be split between pieces.
QString PdfText(const QString& File) {
    const TPdfRead r = ReadPdf(File);
    return r.Texts.join(u' ');
}

TEST_F(OPFormSending, PrintingWritesThePITOPPagesAndRemindsOfTheSignature) {
    TOP_Form* f = ShowSaving(Complete());
    QTest::mouseClick(f->bPrint(), Qt::LeftButton);
    // The click returns once the driver has answered the choice and print windows, so the file is
    // already noted. ASSERT is needed because front() below requires an entry.
    ASSERT_EQ(pdfs.size(), 1) << seen.join(u'|').toStdString();
    EXPECT_EQ(seen.last(), QStringLiteral("Nie zapomnij podpisać wydrukowanego oświadczenia!"));
    KeepCopy(pdfs.front(), QStringLiteral("pit-op.pdf"));
    const TPdfRead read = ReadPdf(pdfs.front());
    EXPECT_EQ(read.Pages, 1);
    const QString text = read.Texts.join(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Kowalski"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0000012345"))) << text.left(400).toStdString();
}

TEST_F(OPFormSending, AStatementIsSentAndItsReceiptFetchedLaterAndPrinted) {
    TOP_Form* f = ShowSaving(Complete());
    // An edit makes the statement differ from what was loaded, which is what brings up the save
    // before sending.
    Retype(f->eKontakt(), QStringLiteral("tel. 600 100 201"), f->eCel());
    SaveGrab(f, QStringLiteral("przed-wyslaniem"));
    // The gateway answers slowly: the loop keeps turning (and the window repainting) meanwhile.
    Gateway->DelayMs = 40;
    // Counts turns of the event loop during the sending. More than 50 ticks of a 2 ms timer can
    // only add up if the loop kept running while the slow answers were awaited; a blocking wait
    // would leave the count near zero.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(2);
    QTest::mouseClick(f->bSend(), Qt::LeftButton);
    ASSERT_SOON_WIZARD(!f->eNrRef()->text().isEmpty());
    tick.stop();
    EXPECT_GT(ticks, 50);
    Gateway->DelayMs = 0;
    // Changed, it was saved first; the e-filing window took the authorisation amount.
    EXPECT_EQ(seen.value(0), QStringLiteral("Przed wysłaniem oświadczenie zostanie zapisane."))
        << seen.join(u'|').toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("kwota"))) << seen.join(u'|').toStdString();
    // The amount is asked for the statement's person, by name and the identifier's last digits.
    EXPECT_EQ(Sending.persons, QStringList{QStringLiteral("Kwota autoryzacji dla: Jan Kowalski (…0274)")});
    ASSERT_EQ(Gateway->Sent.size(), 1);
    EXPECT_TRUE(Gateway->Sent.front().contains(QStringLiteral("0000012345")));
    EXPECT_TRUE(Gateway->Sent.front().contains(cNip));
    EXPECT_EQ(f->eNrRef()->text(), QStringLiteral("REF1"));
    EXPECT_TRUE(f->eDekLayout()->isEnabled());
    // The gateway has taken the statement but holds no receipt yet, so the final status 200 must
    // not appear.
    EXPECT_NE(f->eStatus()->text(), QStringLiteral("200"));
    // The result was saved with the statement: the file holds the reference.
    ASSERT_SOON_WIZARD(!f->IsChanged());
    SaveGrab(f, QStringLiteral("wyslane"));

    // Later the receipt is there: fetching the status brings it, and it prints.
    Gateway->Received = true;
    // Emptied so that the messages printed on a failure belong to the status request and not to
    // the sending before it.
    seen.clear();
    QTest::mouseClick(f->bGetStatus(), Qt::LeftButton);
    EXPECT_EQ(f->eStatus()->text(), QStringLiteral("200")) << seen.join(u'|').toStdString();
    EXPECT_FALSE(f->eStatusTx()->text().isEmpty());
    // A fetched receipt leaves the statement changed and still to be saved, unlike the sending
    // above, whose result was saved with it.
    EXPECT_TRUE(f->IsChanged());
    EXPECT_FALSE(f->UPO().isEmpty());
    QTest::mouseClick(f->bPrintUPO(), Qt::LeftButton);
    // Sending and fetching showed no file, so the receipt is the only PDF of this test.
    ASSERT_EQ(pdfs.size(), 1) << seen.join(u'|').toStdString();
    KeepCopy(pdfs.front(), QStringLiteral("upo.pdf"));
    EXPECT_TRUE(PdfText(pdfs.front()).contains(QStringLiteral("REF1")));
    SaveGrab(f, QStringLiteral("upo-pobrane"));
    // Once received, asking again says so.
    seen.clear();
    QTest::mouseClick(f->bGetStatus(), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList{
                        QStringLiteral("Oświadczenie zostało przyjęte przez urząd. Nie ma potrzeby ponownego "
                                       "pobierania statusu.")});
}

} // namespace

} // namespace test_op_form
