/*
 * Drives the field editors of a shown form and reads back their text, tick, cell mode and scale. A
 * test takes a view from ShownView, finds one field in it and works it through its control
 * interface; where mouse or key events are sent, the field's page is scrolled into view first.
 * Changes made on the data item or the record are followed through to the editor and the other way
 * round. The view belongs to the test, which deletes it at the end.
 */
#include "page_view_harness.h"
#include "ui/formview/formul_edit.h"
#include "ui/formview/formul_editors.h"
#include "ui/formview/sumator_text.h"

#include "calc/framework/text_values.h"

namespace test_field_editors {

using namespace page_view_harness;
using FieldEditorsTest = TPageViewFixture;

// Result fields and fields not enabled on screen are passed over, as the caller needs a box that
// answers to clicks. Gives null when nothing matches, so callers assert on it.
TFormulControl* FirstOfType(TWidokStronFormularzy* V, TControlType Type) {
    for (TFormulControl* c : V->AllFieldList())
        if (c->IsFormulField() && c->ControlInterface() && c->ControlInterface()->GetControlType() == Type &&
            c->OnScreenEnabled() && !c->IsResultField())
            return c;
    return nullptr;
}

void ShowPageOf(TWidokStronFormularzy* V, TFormulControl* C) {
    Pages(V)[size_t(C->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON(EditorOf(C)->isVisible());
}

TEST_F(FieldEditorsTest, ACheckBoxTogglesOnAClickNotOnADragAndSpeaksMinusOne) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = FirstOfType(v, ctFormulCheckBox);
    ASSERT_TRUE(c);
    IControlInterface* box = c->ControlInterface();
    // Only "-1" is tried as the ticked text: "1" leaves the box unticked and reads back as "0".
    box->SetText(QStringLiteral("-1"));
    EXPECT_EQ(box->GetText(), QStringLiteral("-1"));
    box->SetText(QStringLiteral("1"));
    EXPECT_FALSE(box->GetChecked());
    EXPECT_EQ(box->GetText(), QStringLiteral("0"));

    ShowPageOf(v, c);
    QWidget* w = EditorOf(c);
    const bool before = box->GetChecked();
    // A drag over the box moves the page; it neither focuses nor ticks.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(w, QPoint(12, 12));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(box->GetChecked(), before);
    EXPECT_FALSE(w->hasFocus());
    // A click focuses and ticks, and the tick is the item's value.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    EXPECT_NE(box->GetChecked(), before);
    EXPECT_TRUE(w->hasFocus());
    // The data item is read apart from the editor, which shows that the tick was written through
    // and not merely drawn.
    EXPECT_EQ(c->DataTransferItem()->GetAsBool(), box->GetChecked());
    delete v;
}

TEST_F(FieldEditorsTest, AnEditPaintsCellsOnlyWhileItsTextFitsTwiceItsLength) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c);
    auto* edit = dynamic_cast<TFormulEdit*>(c->ControlInterface());
    ASSERT_TRUE(edit);
    // A limit of 5 puts the bound at 10 characters, and it is strict: nine still go into cells,
    // ten do not. Empty text counts as fitting.
    c->CIFRecord().MaxLength = 5;
    const struct {
        const char* text;
        bool cells;
    } cases[] = {{"12345", true}, {"123456789", true}, {"1234567890", false}, {"", true}};
    for (const auto& t : cases) {
        edit->SetText(QString::fromLatin1(t.text));
        EXPECT_EQ(edit->CellMode(), t.cells) << t.text;
    }
    // The focused box shows its plain text.
    ShowPageOf(v, c);
    // Three characters are well under the bound of 10, so the missing cells below can only be due
    // to the focus.
    edit->SetText(QStringLiteral("123"));
    c->SetFocus();
    ASSERT_SOON(EditorOf(c)->hasFocus());
    EXPECT_FALSE(edit->CellMode());
    c->CIFRecord().MaxLength = 0;
    delete v;
}

// CountBeep takes no arguments, so the count has to live outside the test that reads it.
int gBeeps = 0;
void CountBeep() {
    ++gBeeps;
}

// A box whose value is the sum of its sumator's rows takes no typing and says so by a beep; a box that takes
// typing does not beep.
TEST_F(FieldEditorsTest, ASumBoxBeepsAtATypedDigitAndKeepsItsValue) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c);
    ShowPageOf(v, c);
    const TFormulEditBeep was = SetFormulEditBeep(&CountBeep);
    gBeeps = 0;
    c->SetFocus();
    ASSERT_SOON(EditorOf(c)->hasFocus());
    // The box has no sumator rows yet, so the digit is accepted silently. Backspace then takes it
    // out before the sum is set.
    QTest::keyClick(EditorOf(c), Qt::Key_7);
    EXPECT_EQ(gBeeps, 0);
    QTest::keyClick(EditorOf(c), Qt::Key_Backspace);
    // The rows go to the data item, not to the editor. UpdateControl has to follow before the
    // editor is expected to be read-only.
    c->DataTransferItem()->SetSumatorObliczeniowki(
        SumatorTextFromRows({{QStringLiteral("a"), QStringLiteral("100")}}));
    c->UpdateControl();
    auto* edit = dynamic_cast<TFormulEdit*>(c->ControlInterface());
    ASSERT_TRUE(edit && edit->isReadOnly());
    const QString before = edit->text();
    QTest::keyClick(EditorOf(c), Qt::Key_7);
    EXPECT_EQ(gBeeps, 1);
    EXPECT_EQ(edit->text(), before);
    // Moving keys make no sound.
    QTest::keyClick(EditorOf(c), Qt::Key_Left);
    EXPECT_EQ(gBeeps, 1);
    SetFormulEditBeep(was);
    c->DataTransferItem()->SetSumatorObliczeniowki(QString());
    delete v;
}

// The fit is kept while nothing changes and measured again when the text does: a long text squeezed, the
// same text again squeezed alike, a short one back at full width.
TEST_F(FieldEditorsTest, AnEditIsFittedAgainOnlyWhenItsTextChanges) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c);
    auto* edit = dynamic_cast<TFormulEdit*>(c->ControlInterface());
    ASSERT_TRUE(edit);
    const QString longText = QStringLiteral("1234567890123456789012345678901234567890");
    edit->SetText(longText);
    const float squeezed = edit->HorizontalScale();
    const QFont font = edit->font();
    EXPECT_LT(squeezed, 1.0f);
    // Exact float equality is meant: measuring from the already squeezed font, instead of keeping
    // the fit, could drift to another scale.
    edit->FitText();
    edit->SetText(longText);
    EXPECT_EQ(edit->HorizontalScale(), squeezed);
    EXPECT_EQ(edit->font(), font);
    edit->SetText(QStringLiteral("1"));
    EXPECT_EQ(edit->HorizontalScale(), 1.0f);
    edit->SetText(longText);
    EXPECT_LT(edit->HorizontalScale(), 1.0f);
    delete v;
}

TEST_F(FieldEditorsTest, AMemoWrapsAtSpacesFromTheCaretLineAndSqueezesExtraLines) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const QFontMetricsF m(font);
    // The width is measured in the same font and has room for two words and a space, so four words
    // make two lines. WrapLines returns true when it had to break the text and false for the
    // single word that fits.
    const double width = m.horizontalAdvance(QStringLiteral("aaaa bbbb"));
    QString wrapped;
    EXPECT_TRUE(TFormulMemo::WrapLines(QStringLiteral("aaaa bbbb cccc dddd"), 0, width, font, wrapped));
    EXPECT_EQ(wrapped.split(u'\n').size(), 2);
    EXPECT_FALSE(TFormulMemo::WrapLines(QStringLiteral("aaaa"), 0, width, font, wrapped));

    // NIP-7 carries memos.
    TWidokStronFormularzy* v = ShownView(window->Formul(NIP7));
    TFormulControl* c = nullptr;
    for (TFormulControl* f : v->AllFieldList())
        if (!c && f->ControlInterface() && f->ControlInterface()->GetControlType() == ctFormulMemo) c = f;
    ASSERT_TRUE(c);
    auto* memo = dynamic_cast<TFormulMemo*>(c->ControlInterface());
    ASSERT_TRUE(memo);
    // Five lines in a field of three give a scale of 3/5 = 0.6. Two lines fit, and the scale stops
    // at 1 instead of stretching to 3/2.
    c->CIFRecord().MaxLines = 3;
    memo->SetText(QStringLiteral("a\nb\nc\nd\ne"));
    memo->FitText();
    EXPECT_NEAR(memo->VerticalScale(), 3.0 / 5.0, 0.01);
    memo->SetText(QStringLiteral("a\nb"));
    memo->FitText();
    EXPECT_FLOAT_EQ(memo->VerticalScale(), 1);
    delete v;
}

} // namespace test_field_editors
