#include "page_view_harness.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_edit.h"
#include "ui/formview/formul_editors.h"

#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "settlement/value_text.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace test_field_control {

using namespace page_view_harness;
using FieldControlTest = TPageViewFixture;

TRozliczenie* Settlement(THarness* W) {
    return W->RozliczenieCore()->Rozliczenie();
}

int UndoCount(THarness* W) {
    return Settlement(W)->UndoRedoStates().Count();
}

// Brings the box's page into view and clicks into its editor.
void ClickInto(TWidokStronFormularzy* V, TFormulControl* C) {
    Pages(V)[size_t(C->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON(EditorOf(C)->isVisible());
    QTest::mouseClick(EditorOf(C), Qt::LeftButton, {}, QPoint(5, EditorOf(C)->height() / 2));
    ASSERT_SOON(EditorOf(C)->hasFocus());
}

// The first box of the field order behind Own that a Tab may reach, walked here without the control's code.
TFormulControl* NextInOrder(TWidokStronFormularzy* V, TFormulControl* Own) {
    uFormulComponents::TFormularz* form = V->Formularze().front();
    form->LoadFieldOrder();
    const QStringList& order = form->FieldsOrderArray();
    const qsizetype own = order.indexOf(Own->AnalyticClassName().toUpper());
    for (qsizetype i = own + 1; own >= 0 && i < order.size(); ++i)
        for (TFormulControl* c : V->AllFieldList())
            if (c->AnalyticClassName().toUpper() == order[i] && !c->IsResultField() && c->OnScreenEnabled())
                return c;
    return nullptr;
}

} // namespace test_field_control
using namespace test_field_control;

TEST_F(FieldControlTest, PIT37TypedIntoBox52IsCommittedOnTabRecalculatedAndTheFocusMovesOn) {
    TPITFormul* pit37 = window->PIT37();
    ASSERT_TRUE(pit37);
    TWidokStronFormularzy* v = ShownView(pit37);
    TRozliczenieCore* core = window->RozliczenieCore();

    // The one-taxpayer settlement ticks box 6_1.
    TFormulControl* c61 = ControlOf(v, QStringLiteral("6_1"));
    ASSERT_TRUE(c61);
    EXPECT_EQ(c61->ControlInterface()->GetControlType(), ctFormulCheckBox);
    EXPECT_TRUE(c61->ControlInterface()->GetChecked());

    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* c130 = ControlOf(v, QStringLiteral("130"));
    TFormulControl* c137 = ControlOf(v, QStringLiteral("137"));
    ASSERT_TRUE(c52 && c130 && c137);
    TFormulControl* next = NextInOrder(v, c52);
    ASSERT_TRUE(next);
    const int undo = UndoCount(window.get());

    ClickInto(v, c52);
    EXPECT_EQ(core->FocusedControl(), c52);
    EXPECT_EQ(c52->ControlColor()->ActiveColor(), FieldColorFocused);
    QTest::keyClicks(EditorOf(c52), QStringLiteral("60000"));
    QTest::keyClick(EditorOf(c52), Qt::Key_Tab);

    EXPECT_EQ(UndoCount(window.get()), undo + 1);
    EXPECT_EQ(GetItemValueText(c52->DataTransferItem()), QStringLiteral("60000"));
    EXPECT_EQ(c52->ControlInterface()->GetText(), QStringLiteral("60 000,00"));
    // Each in its box's output format: 130 with grosze, 137 in whole złoty.
    EXPECT_EQ(c130->ControlInterface()->GetText(), QStringLiteral("3 600,00"));
    EXPECT_EQ(c137->ControlInterface()->GetText(), QStringLiteral("3 600"));
    for (TFormulControl* c : {c130, c137})
        EXPECT_EQ(GetItemValueText(c->DataTransferItem()), QStringLiteral("3600"));
    EXPECT_EQ(core->FocusedControl(), next);
    EXPECT_TRUE(EditorOf(next)->hasFocus());
    // Typed boxes of the order are light green, the focused one yellow.
    EXPECT_TRUE(c52->GetIsInFieldOrder());
    EXPECT_EQ(c52->ControlColor()->ActiveColor(), FieldColorOK);
    EXPECT_EQ(next->ControlColor()->ActiveColor(), FieldColorFocused);

    QDir out(OutDir());
    for (TFormulControl* c : {c52, c130}) {
        TStronaFormularza* page = Pages(v)[size_t(c->CIFRecord().PageNR)];
        page->SetScrollToPage();
        ASSERT_SOON(EditorOf(c)->isVisible());
        QTest::qWait(20);
        EXPECT_TRUE(page->grab().save(
            out.filePath(QStringLiteral("pit37_typed_page%1.png").arg(page->NrStrony() + 1))));
    }
    TStronaFormularza* tax = Pages(v)[size_t(c130->CIFRecord().PageNR)];
    QImage data = tax->Bitmap();
    pit37->RenderData(data, tax->NrStrony(), v->Formularze().front()->FormularzPDF()->DataColor(), true);
    EXPECT_TRUE(data.save(
        out.filePath(QStringLiteral("pit37_typed_renderdata_page%1.png").arg(tax->NrStrony() + 1))));

    // A refresh writes nothing: the settlement's text and its undo states stay.
    const QString xml = Settlement(window.get())->GetXML();
    core->UpdateControls();
    EXPECT_EQ(Settlement(window.get())->GetXML(), xml);
    EXPECT_EQ(UndoCount(window.get()), undo + 1);
    delete v;
}

TEST_F(FieldControlTest, EveryPIT37LayoutRecordHasAControlBoundToItsItemCoveringItsUnderline) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = window->View(pit37);
    const QStringList lines =
        LoadResourceTextByCodec(pit37->FormulName().Symbol + QStringLiteral("_CIF"), "windows-1250",
                                window->RozliczenieCore()->ActiveCalcModule()->GetResourceHandle())
            .split(QStringLiteral("\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 100);
    int checked = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TCIFRecord rec(lines[i].trimmed());
        if (rec.Stopka) continue;
        TFormulControl* c = ControlOf(v, rec.Symbol);
        ASSERT_TRUE(c) << rec.Symbol.toStdString();
        ASSERT_TRUE(c->DataTransferItem()) << rec.Symbol.toStdString();
        EXPECT_EQ(c->PITFormul(), pit37);
        c->ControlInterface()->SetControlScale(1);
        const QRect editor = EditorOf(c)->geometry();
        // The dotted line runs along the bottom of the record's rectangle.
        const QRectF underline(rec.PosX, rec.PosY + rec.Height - 1, rec.Width, 1);
        if (rec.UnderLine) {
            EXPECT_TRUE(QRectF(editor).adjusted(-0.5, -0.5, 0.5, 0.5).contains(underline))
                << rec.Symbol.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    delete v;
}

TEST(PastedAmount, ALastDotWithOneOrTwoDigitsIsTheDecimalSeparator) {
    const struct {
        const char *in, *out;
    } cases[] = {{"1.234.56", "1234,56"}, {"1234.56", "1234,56"},   {"12.5", "12,5"},
                 {"1.234", "1234"},       {"1.234.567", "1234567"}, {"1234", "1234"}};
    for (const auto& c : cases)
        EXPECT_EQ(PastedAmountText(QString::fromLatin1(c.in), u','), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(FieldControlTest, ACommitWritesOnlyAChangedTextWaitsUnderTheLockAndAsksTheSentFormGuard) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = ShownView(pit37);
    TRozliczenieCore* core = window->RozliczenieCore();
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* c130 = ControlOf(v, QStringLiteral("130"));
    ASSERT_TRUE(c52 && c130);
    IControlInterface* edit = c52->ControlInterface();
    const auto typeAndLeave = [&](const QString& Text) {
        ClickInto(v, c52);
        edit->SelectAll();
        QTest::keyClicks(EditorOf(c52), Text);
        QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    };

    // An amount with a space between thousands and a decimal comma is stored as a number.
    typeAndLeave(QStringLiteral("1 234,50"));
    EXPECT_EQ(GetItemValueText(c52->DataTransferItem()), QStringLiteral("1234,5"));
    EXPECT_EQ(edit->GetText(), QStringLiteral("1 234,50"));
    const int undo = UndoCount(window.get());

    // Leaving the box with the text it shows commits nothing.
    ClickInto(v, c52);
    QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    EXPECT_EQ(UndoCount(window.get()), undo);

    // Under the controller's lock the value is stored and only marked for the one later calculation.
    const QString tax = c130->ControlInterface()->GetText();
    core->FLockFormulControl = true;
    typeAndLeave(QStringLiteral("60000"));
    core->FLockFormulControl = false;
    EXPECT_EQ(GetItemValueText(c52->DataTransferItem()), QStringLiteral("60000"));
    EXPECT_TRUE(core->FLockFormulControlNeedToUpdate);
    EXPECT_EQ(UndoCount(window.get()), undo);
    EXPECT_EQ(c130->ControlInterface()->GetText(), tax);
    core->FLockFormulControlNeedToUpdate = false;

    // A sent form whose guard refuses: typed keys are swallowed and a pasted text is taken back.
    window->GuardAnswer = 2;
    window->GuardAsked = 0;
    ClickInto(v, c52);
    const QString shown = edit->GetText();
    QTest::keyClicks(EditorOf(c52), QStringLiteral("7Z,"));
    QKeyEvent polish(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("Ź"));
    QApplication::sendEvent(EditorOf(c52), &polish);
    QTest::keyClick(EditorOf(c52), Qt::Key_Backspace);
    QTest::keyClick(EditorOf(c52), Qt::Key_Delete);
    EXPECT_EQ(edit->GetText(), shown);
    EXPECT_GE(window->GuardAsked, 6);
    EXPECT_EQ(window->LastGuardMode, QStringLiteral("M"));
    edit->SetText(QStringLiteral("5"));
    QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    EXPECT_EQ(GetItemValueText(c52->DataTransferItem()), QStringLiteral("60000"));
    EXPECT_EQ(edit->GetText(), QStringLiteral("60 000,00"));
    EXPECT_EQ(UndoCount(window.get()), undo);
    window->GuardAnswer = 1;
    delete v;
}
