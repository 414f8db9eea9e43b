#include "kit/window_kit.h"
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
#include <QLabel>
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
    // Box 53 has sub-fields: Tab from 52 goes on into the first of them.
    TFormulControl* c53 = ControlOf(v, QStringLiteral("53"));
    ASSERT_TRUE(c53 && !c53->SubFieldAnalytics().isEmpty());
    ASSERT_SOON(!c53->SubFieldList().empty() && core->FocusedControl() == c53->SubFieldList().front());
    TFormulControl* next = c53->SubFieldList().front();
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

// An amount the box cannot take stays in sight as it was typed, with its finding, instead of the 0 it holds;
// an exponent and a "." before exactly three digits (thousands in Polish use) are no amount, a "." before one
// or two digits is the decimal point.
TEST_F(FieldControlTest, AnAmountTheBoxRefusesStaysInSightAsTypedAndADotBeforeThreeDigitsIsNoDecimalPoint) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = ShownView(pit37);
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c52);
    IControlInterface* edit = c52->ControlInterface();
    IDataTransferItem* item = c52->DataTransferItem();
    const struct {
        const char* Typed;
        const char* Value; // nullptr: refused
        const char* Shown;
    } cases[] = {
        {"85.000", nullptr, "85.000"},       {"1e6", nullptr, "1e6"},    {"1.234,56", nullptr, "1.234,56"},
        {"1.234.567", nullptr, "1.234.567"}, {"12.50", "12,5", "12,50"}, {"85,5", "85,5", "85,50"},
        {"1 234,5", "1234,5", "1 234,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        ClickInto(v, c52);
        edit->SelectAll();
        QTest::keyClicks(EditorOf(c52), QLatin1String(c.Typed));
        QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
        ASSERT_FALSE(EditorOf(c52)->hasFocus());
        EXPECT_EQ(edit->GetText(), QLatin1String(c.Shown));
        int findings = 0;
        for (int i = 0; i < item->ErrorCount(); ++i)
            findings += int(item->GetError(i)->GetWeight()) >= 1;
        if (c.Value) {
            EXPECT_EQ(GetItemValueText(item), QLatin1String(c.Value));
            EXPECT_EQ(findings, 0);
        } else {
            EXPECT_TRUE(item->GetAsCurr() == Currency());
            EXPECT_GT(findings, 0);
        }
        // Back in the box, the typed text is there to be mended.
        ClickInto(v, c52);
        EXPECT_EQ(edit->GetText(), c.Value ? edit->GetText() : QString::fromLatin1(c.Typed));
        QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    }
    delete v;
}

// A 14-digit income is taxed to the grosz: the amounts are exact in their whole range, and no rounding of the
// tax moves one that sits on the grosz grid.
TEST_F(FieldControlTest, AFourteenDigitIncomeIsTaxedToTheGrosz) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = ShownView(pit37);
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* c130 = ControlOf(v, QStringLiteral("130"));
    ASSERT_TRUE(c52 && c130);
    const struct {
        const char *Income, *Tax, *Shown;
    } cases[] = {
        {"99 999 999 999 999", "31999999972399,68", "31 999 999 972 399,68"},
        {"32000000000000", "10239999972400", "10 239 999 972 400,00"},
        {"120000,01", "10800", "10 800,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Income);
        ClickInto(v, c52);
        c52->ControlInterface()->SelectAll();
        QTest::keyClicks(EditorOf(c52), QLatin1String(c.Income));
        QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
        EXPECT_EQ(GetItemValueText(c130->DataTransferItem()), QLatin1String(c.Tax));
        EXPECT_EQ(c130->ControlInterface()->GetText(), QLatin1String(c.Shown));
    }
    delete v;
}

// The text of the one message box the test answers by pressing a button.
struct TQuestionSeen {
    QString Text;
    int Count = 0;
};
void AnswerQuestion(TQuestionSeen& Seen, const QString& Press) {
    WhenModal([&Seen, Press](QWidget* M) {
        ++Seen.Count;
        if (auto* box = dynamic_cast<TMessageBoxForm*>(M)) {
            Seen.Text = box->LabelText()->text();
            if (kit::Press(box, Press)) return;
        }
        M->close();
    });
}

// The box of the form whose analytic path ends so.
TFormulControl* ControlByPath(TWidokStronFormularzy* V, const QString& Ending) {
    for (TFormulControl* c : V->AllFieldList())
        if (c->AnalyticClassName().endsWith(Ending, Qt::CaseInsensitive)) return c;
    return nullptr;
}

// Both versions of the year's PIT-11 ask when their "tak" box gets ticked; "Nie" takes the tick back,
// "Tak" adds the PIT-R and keeps it; with a PIT-R already there nothing is asked.
TEST_F(FieldControlTest, TickingThePITRBoxOfAPIT11AsksWhetherToAddAPITR) {
    const struct {
        TRyco_2022 Kind;
        const char* Prefix;
        const char* Answer;
    } cases[] = {{TRyco_2022::PIT11_28, "PIT11wer28.", "Nie"},
                 {TRyco_2022::PIT11_29, "PIT11wer29.", "Nie"},
                 {TRyco_2022::PIT11_29, "PIT11wer29.", "Tak"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Prefix + QString::fromLatin1(k.Answer).toStdString());
        TPITFormul* pit11 = window->Formul(k.Kind);
        ASSERT_TRUE(pit11);
        TWidokStronFormularzy* v = ShownView(pit11);
        TFormulControl* c =
            ControlByPath(v, QStringLiteral(".PIT11.PIT11_InformODolaczeniuPITR.tak.Logiczny"));
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->AnalyticClassName().startsWith(QLatin1String(k.Prefix)));
        ASSERT_EQ(pit11->FormulByClassCount<uRozliczenie::TPITR>(), 0);
        ASSERT_FALSE(c->DataTransferItem()->GetAsBool());
        const int undo = UndoCount(window.get());

        TQuestionSeen seen;
        AnswerQuestion(seen, QString::fromLatin1(k.Answer));
        Pages(v)[size_t(c->CIFRecord().PageNR)]->SetScrollToPage();
        ASSERT_SOON(EditorOf(c)->isVisible());
        QWidget* w = EditorOf(c);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        ASSERT_SOON(seen.Count == 1);
        EXPECT_EQ(seen.Text, QStringLiteral("Czy do PIT-11 dołączyć PIT-R?"));
        const bool yes = k.Answer == QLatin1String("Tak");
        EXPECT_EQ(pit11->FormulByClassCount<uRozliczenie::TPITR>(), yes ? 1 : 0);
        EXPECT_EQ(c->DataTransferItem()->GetAsBool(), yes);
        EXPECT_EQ(c->ControlInterface()->GetChecked(), yes);
        // The box has the focus again once the window is back from the question.
        // The box is the window's focus again (the offscreen platform does not give the window back its
        // activation after the question).
        EXPECT_EQ(w->window()->focusWidget(), w);
        EXPECT_GT(UndoCount(window.get()), undo);
        if (yes) {
            // Ticked again with its PIT-R there: no question (clicks apart, not one double click).
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
            ASSERT_FALSE(c->ControlInterface()->GetChecked());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
            (void)QTest::qWaitFor([&] { return c->ControlInterface()->GetChecked(); });
            EXPECT_TRUE(c->ControlInterface()->GetChecked());
            EXPECT_EQ(seen.Count, 1);
        }
        delete v;
        pit11->Delete();
    }
}

} // namespace test_field_control
