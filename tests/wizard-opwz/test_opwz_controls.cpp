// The wizard's edit field, check box and scroll box as a user drives them.
#include "wizard_fixture.h"

#include <QLabel>
#include <QScrollBar>

namespace test_opwz_controls {

using namespace wizard_fixture;
using UOPWZControls::TCheckBox;

namespace {

// Drives the wizard's edit field, check box and scroll box through a shown host window, using key
// presses, mouse clicks and focus changes. A test adds fields to the host, sets their style,
// format or links, then types and moves focus. Much of the behaviour runs on leaving a field, so
// focus goes to `host.Other` before the formatted text, error or history is read. The core starts
// before the host is shown, and the history tests change its settings. A failed show is fatal in
// the set-up, so the test body then does not run.
struct WizardControls : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
        ASSERT_TRUE(host.Show());
    }
    THost host;
};

// Typing is filtered key by key, before the field is left: "3,x7" loses the x, the amount's point
// becomes a comma, and both separators of "1/2.2000" become the hyphen of the date format.
TEST_F(WizardControls, TypedCharactersAreFilteredAndSeparatorsBecomeTheFields) {
    TEdit* amount = host.Add(QStringLiteral("amount"));
    amount->SetEditStyle(UOPWZControls::es_curr);
    TEdit* date = host.Add(QStringLiteral("date"));
    date->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    TEdit* text = host.Add(QStringLiteral("text"));
    struct Case {
        TEdit* Field;
        QString Typed, Shown;
    } cases[] = {
        {text, QStringLiteral(" "), QString()}, // a space into an empty field
        {text, QStringLiteral("  ab"), QStringLiteral("ab")},
        {amount, QStringLiteral("12.5"), QStringLiteral("12,5")},
        {amount, QStringLiteral("3,x7"), QStringLiteral("3,7")},
        {date, QStringLiteral("1/2.2000"), QStringLiteral("1-2-2000")},
        {date, QStringLiteral("a1"), QStringLiteral("1")},
    };
    // Fields serve several cases, so the text of the previous case is cleared first.
    for (const Case& c : cases) {
        c.Field->clear();
        Type(c.Field, c.Typed);
        EXPECT_EQ(c.Field->text(), c.Shown) << c.Typed.toStdString();
    }
    // The test sets no hint itself; the words follow the order and separator of dd-MM-yyyy.
    EXPECT_EQ(date->IntFocusedText(), QStringLiteral("dzień-miesiąc-rok"));
}

// The outcome of unreadable input depends on the kind of field: an amount becomes 0,00 and a whole
// number becomes 0, while a date keeps the text as typed. An error text is set in all three.
TEST_F(WizardControls, LeavingAFieldFormatsItsValueOrShowsWhyItDoesNotRead) {
    TEdit* amount = host.Add(QStringLiteral("amount"));
    amount->SetEditStyle(UOPWZControls::es_curr);
    TEdit* date = host.Add(QStringLiteral("date"));
    date->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    TEdit* number = host.Add(QStringLiteral("number"));
    number->SetEditStyle(UOPWZControls::es_int);

    // A second comma passes the typing filter, so the fault shows only when the field is left.
    Type(amount, QStringLiteral("1,2,3"));
    Leave(host.Other);
    EXPECT_EQ(amount->text(), QStringLiteral("0,00"));
    EXPECT_EQ(amount->ErrorText(), QStringLiteral("Nie rozpoznaję kwoty"));
    ASSERT_TRUE(amount->ErrLabel());
    EXPECT_EQ(amount->ErrLabel()->text(), QStringLiteral("Nie rozpoznaję kwoty"));
    // Entered, the error is not shown; left again with a readable value it is gone.
    Enter(amount);
    EXPECT_FALSE(amount->ErrLabel());
    // The text is by now the 0,00 put in on the first leaving, which reads as an amount.
    Leave(host.Other);
    EXPECT_TRUE(amount->ErrorText().isEmpty());
    EXPECT_FALSE(amount->ErrLabel());

    Type(date, QStringLiteral("1-1-2000"));
    Leave(host.Other);
    EXPECT_EQ(date->text(), QStringLiteral("01-01-2000"));
    EXPECT_EQ(date->Date(), QDate(2000, 1, 1));
    date->clear();
    // February has no 31st: the digits and hyphens are accepted while typing, but no date results.
    Type(date, QStringLiteral("31-02-2000"));
    Leave(host.Other);
    EXPECT_EQ(date->text(), QStringLiteral("31-02-2000"));
    EXPECT_EQ(date->ErrorText(), QStringLiteral("Nie rozpoznaję daty"));

    // Digits beyond 32 bits do not read.
    Type(number, QStringLiteral("99999999999"));
    Leave(host.Other);
    EXPECT_EQ(number->ErrorText(), QStringLiteral("Nie rozpoznaję liczby"));
    EXPECT_EQ(number->text(), QStringLiteral("0"));
    // The largest signed 32-bit value must still read, which fixes the upper limit exactly.
    number->SetText(QStringLiteral("2147483647"));
    EXPECT_EQ(number->Int(), 2147483647);
}

TEST_F(WizardControls, ABirthDateMustAgreeWithThePESEL) {
    TEdit* pesel = host.Add(QStringLiteral("pesel"));
    TEdit* date = host.Add(QStringLiteral("date"));
    date->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    date->SetPESELField(pesel);
    // Linking from the date sets the way back too, so leaving the PESEL field can mark the date
    // field.
    ASSERT_EQ(pesel->DataUrField(), date);
    const QString mismatch = TEdit::PESELMismatchText();
    // 44051401359 codes 14-05-1944; an empty date beside it disagrees.
    Type(pesel, QStringLiteral("44051401359"));
    Leave(host.Other);
    EXPECT_EQ(date->ErrorText(), mismatch);
    Type(date, QStringLiteral("14-05-1944"));
    Leave(host.Other);
    EXPECT_TRUE(date->ErrorText().isEmpty());
    // A different date, then the PESEL corrected with Enter.
    date->SetText(QStringLiteral("15-05-1944"));
    // The new date is set from code, so the field is entered and left to run the comparison.
    Enter(date);
    Leave(host.Other);
    EXPECT_EQ(date->ErrorText(), mismatch);
    ASSERT_TRUE(date->ErrLabel());
    // An empty PESEL leaves nothing to disagree with, though an empty date beside a filled PESEL
    // counted as a mismatch above. Return runs the check while focus stays in the field.
    pesel->SetText(QString());
    Enter(pesel);
    QTest::keyClick(pesel, Qt::Key_Return);
    EXPECT_TRUE(date->ErrorText().isEmpty());
    // Only that message is removed: an error of its own stays.
    date->SetErrorText(QStringLiteral("Nie rozpoznaję daty"));
    date->ComparePESELToDate();
    EXPECT_EQ(date->ErrorText(), QStringLiteral("Nie rozpoznaję daty"));
}

TEST_F(WizardControls, HintsShowInAnEmptyFieldAndThePassingErrorGoesWhenEntered) {
    TEdit* e = host.Add(QStringLiteral("e"));
    e->SetIntLabelText(QStringLiteral("nazwisko"));
    e->SetIntFocusedText(QStringLiteral("... wpisz"));
    ASSERT_TRUE(e->IntLabel());
    EXPECT_EQ(e->IntLabel()->text(), QStringLiteral("nazwisko"));
    Enter(e);
    // A label that is not shown is null, so these checks test the pointer and not its visibility.
    EXPECT_FALSE(e->IntLabel());
    ASSERT_TRUE(e->IntFocusedLabel());
    EXPECT_TRUE(e->FocusRect());
    Leave(host.Other);
    EXPECT_FALSE(e->FocusRect());
    e->SetErrorTextTemp(QStringLiteral("Brak nazwiska"));
    // The field is empty and without focus, when the hint would show; the error takes its place.
    EXPECT_FALSE(e->IntLabel());
    ASSERT_TRUE(e->ErrLabel());
    EXPECT_EQ(e->ErrorText(), QStringLiteral("Brak nazwiska"));
    Enter(e);
    // The temporary error is dropped on entry itself, with no need to leave the field with a good
    // value.
    EXPECT_TRUE(e->ErrorTextTemp().isEmpty());
    EXPECT_EQ(UOPWZControls::GetErrorTextTempProp(e), QString());
    // By name on a control without the property nothing happens.
    UOPWZControls::SetErrorTextTempProp(host.Other, QStringLiteral("x"));
    EXPECT_EQ(UOPWZControls::GetErrorTextProp(host.Other), QString());
    UOPWZControls::SetErrorTextTempProp(e, QStringLiteral("x"));
    // An error set as temporary is also read through the ordinary error property.
    EXPECT_EQ(UOPWZControls::GetErrorTextProp(e), QStringLiteral("x"));
}

// The length limit is strict: with 3 set, "Ala" stays out and "Alan" goes in.
TEST_F(WizardControls, LeftFieldsGoIntoTheFieldHistoryLongerThanTheSetting) {
    TSettingsModule* s = Core->SettingsModule();
    s->SetAutoCompleteMoreThan(true);
    s->SetAutoCompleteLength(3);
    s->Save();
    TEdit* e = host.Add(QStringLiteral("e"));
    e->SetSlownikSymbol(QStringLiteral("wizard_test"));
    ASSERT_TRUE(e->FieldSymbol());
    TSymbolItems* items = e->FieldSymbol()->Items();
    // Counts are compared with this start value, so entries already in the history do not matter.
    const int before = items->Count();
    Type(e, QStringLiteral("Ala"));
    Leave(host.Other);
    EXPECT_EQ(items->Count(), before);
    e->clear();
    Type(e, QStringLiteral("Alan"));
    Leave(host.Other);
    ASSERT_EQ(items->Count(), before + 1);
    EXPECT_EQ(items->GetItem(items->Count() - 1)->Value(), QStringLiteral("Alan"));
    // With the setting off every text goes in, once in any letter case.
    s->SetAutoCompleteMoreThan(false);
    s->Save();
    for (const char* t : {"Ola", "OLA"}) {
        e->clear();
        Type(e, QString::fromLatin1(t));
        Leave(host.Other);
    }
    // Two more than at the start: "Alan", and one entry for "Ola" and "OLA" together.
    EXPECT_EQ(items->Count(), before + 2);
}

TEST_F(WizardControls, TheSuggestionsOfTheFieldHistoryAreOfferedWhileTyping) {
    Core->SettingsModule()->SetAutoComplete(true);
    Core->SettingsModule()->Save();
    TEdit* e = host.Add(QStringLiteral("e"));
    e->SetSlownikSymbol(QStringLiteral("wizard_names"));
    for (const char* v : {"Kowalski", "Kowalczyk", "Nowak"})
        e->FieldSymbol()->Items()->Add(QString::fromUtf8(v));
    Type(e, QStringLiteral("kow"));
    ASSERT_TRUE(e->SlownikPanel() && e->SlownikPanel()->IsOpen());
    ASSERT_EQ(e->SlownikPanel()->Count(), 2);
    // The list is sorted, not in the order added: Kowalczyk comes first though Kowalski went in
    // before it. Lower-case "kow" finds both.
    EXPECT_EQ(e->SlownikPanel()->Item(0)->Text(), QStringLiteral("Kowalczyk"));
    // The first Down selects row 0 and the second row 1, so Return takes Kowalski.
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), QStringLiteral("Kowalski"));
    EXPECT_FALSE(e->SlownikPanel()->IsOpen());
    // The one value equal to the text is not offered; Escape closes the list.
    e->clear();
    Type(e, QStringLiteral("Nowak"));
    EXPECT_FALSE(e->SlownikPanel()->IsOpen());
    e->clear();
    Type(e, QStringLiteral("K"));
    ASSERT_TRUE(e->SlownikPanel()->IsOpen());
    // A click takes the row's value just as Return does; row 1 is Kowalski here as well.
    QTest::mouseClick(e->SlownikPanel()->Item(1), Qt::LeftButton);
    EXPECT_EQ(e->text(), QStringLiteral("Kowalski"));
}

TEST_F(WizardControls, ClearingTheErrorOfOneBoxOfARowClearsItsSiblingsWithTheSameError) {
    // The boxes belong to this row and are deleted with it; the vector only points to them.
    // Sharing the parent makes them siblings.
    QWidget row(&host.Window);
    std::vector<TCheckBox*> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(new TCheckBox(&row));
    const QString error = QStringLiteral("Zaznacz miesiące");
    boxes[0]->SetErrorTextTemp(error);
    boxes[1]->SetErrorTextTemp(error);
    boxes[2]->SetErrorTextTemp(QStringLiteral("Inny błąd"));
    EXPECT_TRUE(boxes[0]->ErrRect());
    // Checking box 1 clears its own error and the equal one of box 0. Box 2 has another text and
    // keeps it.
    boxes[1]->SetIsChecked(true);
    EXPECT_TRUE(boxes[0]->ErrorTextTemp().isEmpty());
    EXPECT_FALSE(boxes[0]->ErrRect());
    EXPECT_TRUE(boxes[1]->ErrorTextTemp().isEmpty());
    EXPECT_EQ(boxes[2]->ErrorTextTemp(), QStringLiteral("Inny błąd"));
    EXPECT_EQ(UOPWZControls::GetErrorTextProp(boxes[2]), QStringLiteral("Inny błąd"));
}

TEST_F(WizardControls, AFieldBroughtIntoViewScrollsAVerticalBox) {
    auto* box = new UOPWZControls::TVertScrollBox(&host.Window);
    host.Layout->addWidget(box);
    box->setFixedHeight(120);
    auto* content = new QWidget;
    content->resize(380, 1200);
    auto* low = new TEdit(content);
    low->setGeometry(10, 1000, 200, 24);
    auto* check = new TCheckBox(content);
    check->setGeometry(10, 40, 200, 24);
    box->setWidget(content);
    // Pending layout events must run before scroll bars and positions are read.
    QCoreApplication::processEvents();
    // No horizontal scroll bar: the vertical one is enough.
    ASSERT_FALSE(box->HScrollBar()->isVisible());
    Enter(low);
    const int v = box->VScrollBar()->value();
    // The field ends at 1024 in a box 120 high, so its lower edge needs a scroll of about 904; 800
    // leaves room for margins.
    EXPECT_GT(v, 800);
    // The point lies just under the field's lower edge, so a field cut off at the bottom fails.
    EXPECT_TRUE(box->viewport()->rect().contains(low->mapTo(box->viewport(), QPoint(0, low->height()))));
    Enter(check);
    // The check box at 40 is now far above the view, so entering it must scroll back up.
    EXPECT_LT(box->VScrollBar()->value(), v);
}

} // namespace

} // namespace test_opwz_controls
