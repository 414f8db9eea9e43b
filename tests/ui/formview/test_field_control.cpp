#include "kit/window_kit.h"
#include "page_view_harness.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_edit.h"
#include "ui/formview/formul_editors.h"
#include "ui/formview/sub_field_panel.h"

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

TEST(PastedAmount, DotsBeforeGroupsOfThreeGoALastOtherDotIsTheDecimalSeparator) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"1.234.56", "1234,56"},
        {"1234.56", "1234,56"},
        {"12.5", "12,5"},
        {"1.234", "1234"},
        {"1.234.567", "1234567"},
        {"1234", "1234"},
        {"12.50 ", "12,50"},
        {"12.50\t", "12,50"},
        {"12.50 zł", "12,50 zł"},
        {"(12.50)", "(12,50)"},
        {"1.5 zł", "1,5 zł"},
        {"1.2345", "1,2345"},
        {"-12.50", "-12,50"},
        {"1.234,56", "1234,56"},
        {"( 1.234,5 ZŁ )", "( 1234,5 ZŁ )"},
        // Of another shape: left to the typed road, which reads or refuses it.
        {"0.125", "0.125"},
        {"10.5+2.25", "10.5+2.25"},
        {"1,234.56", "1,234.56"},
        {"zł 12.50", "zł 12.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PastedAmountText(QString::fromUtf8(c.in), u','), QString::fromUtf8(c.out)) << c.in;
}

// Keys typed as a person types them, letters beyond ASCII too.
void TypeKeys(QWidget* W, const QString& Text) {
    for (QChar ch : Text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(W, char(ch.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(W, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(W, &release);
    }
}

// Over the whole text of the focused box: the keys (Delete for none), then Tab out of it.
void TypeOverAndLeave(TFormulControl* Box, const QString& Text) {
    Box->ControlInterface()->SelectAll();
    if (Text.isEmpty())
        QTest::keyClick(EditorOf(Box), Qt::Key_Delete);
    else
        TypeKeys(EditorOf(Box), Text);
    QTest::keyClick(EditorOf(Box), Qt::Key_Tab);
    ASSERT_FALSE(EditorOf(Box)->hasFocus());
}

// The findings of the box that weigh (more than a note).
int Findings(IDataTransferItem* Item) {
    int n = 0;
    for (int i = 0; i < Item->ErrorCount(); ++i)
        n += int(Item->GetError(i)->GetWeight()) >= 1;
    return n;
}

// Typed or pasted, a text reads by one rule. Pasted, its dots are told apart first: what stood around the
// amount (a blank, a cell's tab, "zł", brackets) no longer makes every dot vanish (12.50 zł was 1 250,00),
// and a text the typed road refuses is refused in sight. An amount in brackets is the negative it means, with
// the finding of a negative amount (pasted, "(12.50)" was 12,50 and "( 1.234,5 ZŁ )" a text the box refused;
// 14 and 15 digits in brackets lost their grosze); with a sign of its own it is refused. Every blank-like
// character is a blank: a no-break space inside the digits but between groups of three makes the text no
// amount, where it was dropped (85.\u00A0000 read 85,00, 1001\u00A099 100 199,00).
TEST_F(FieldControlTest, TypedOrPastedBracketsAreANegativeAndEveryBlankLikeCharacterIsABlank) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = ShownView(pit37);
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c52);
    IDataTransferItem* item = c52->DataTransferItem();
    enum TRoad { Both, Typed, Pasted };
    const struct {
        const char* Text;
        TRoad Road;
        const char* Value; // nullptr: refused, the text entered stays in sight
        const char* Shown;
    } cases[] = {
        {"12.50 ", Pasted, "12,5", "12,50"},
        {"12.50 zł", Both, "12,5", "12,50"},
        {"12.50\t", Pasted, "12,5", "12,50"},
        {"1.5 zł", Both, "1,5", "1,50"},
        {"1.2345", Pasted, "1,23", "1,23"},
        {"1.234.56", Pasted, "1234,56", "1 234,56"},
        {"1.234", Pasted, "1234", "1 234,00"},
        {"0.125", Pasted, nullptr, nullptr},
        {"5 zł 50", Both, nullptr, nullptr},
        {"(12.50)", Both, "-12,5", "-12,50"},
        {"(12,50) zł", Both, "-12,5", "-12,50"},
        {"( 1.234,5 ZŁ )", Pasted, "-1234,5", "-1 234,50"},
        {"( 1 234,5 zł )", Typed, "-1234,5", "-1 234,50"},
        {"(12345678901234.56)", Both, "-12345678901234,56", "-12 345 678 901 234,56"},
        {"(123456789012345.67)", Both, "-123456789012345,67", "-123 456 789 012 345,67"},
        {"(-12.50)", Both, nullptr, nullptr},
        {"85.\u00A0000", Both, nullptr, nullptr},
        {"1001\u00A099", Both, nullptr, nullptr},
        {"0.9\u00A0\u00A029", Both, nullptr, nullptr},
        {"12\u202F50", Both, nullptr, nullptr},
        {"1\u00A0234,50", Both, "1234,5", "1 234,50"},
        {"1\u202F234,50\u00A0zł", Both, "1234,5", "1 234,50"},
    };
    for (const auto& c : cases)
        for (const TRoad road : {Typed, Pasted}) {
            if (c.Road != Both && c.Road != road) continue;
            const QString text = QString::fromUtf8(c.Text);
            SCOPED_TRACE(std::string(road == Typed ? "typed " : "pasted ") + c.Text);
            ClickInto(v, c52);
            c52->ControlInterface()->SelectAll();
            if (road == Typed) {
                TypeKeys(EditorOf(c52), text);
            } else {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(EditorOf(c52), Qt::Key_V, Qt::ControlModifier);
            }
            const QString entered = c52->ControlInterface()->GetText();
            QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
            ASSERT_FALSE(EditorOf(c52)->hasFocus());
            QStringList findings;
            for (int i = 0; i < item->ErrorCount(); ++i)
                findings << item->GetError(i)->GetText();
            if (!c.Value) {
                EXPECT_TRUE(item->GetIsEmpty());
                EXPECT_EQ(c52->ControlInterface()->GetText(), entered);
                EXPECT_GT(Findings(item), 0);
                continue;
            }
            EXPECT_EQ(GetItemValueText(item), QLatin1String(c.Value));
            EXPECT_EQ(c52->ControlInterface()->GetText(), QString::fromUtf8(c.Shown));
            if (c.Value[0] == '-')
                EXPECT_TRUE(findings.contains(u"Kwota nie może być ujemna."_qs))
                    << findings.join(u'|').toStdString();
            else
                EXPECT_EQ(Findings(item), 0) << findings.join(u'|').toStdString();
        }
    delete v;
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

// An amount the box cannot take stays in sight as it was typed, with its finding, and holds no amount: the
// boxes reckoned from it show what they show for an empty box, not a 0 (or 550,00 for 5 zł 50). An exponent,
// a "." before exactly three digits (thousands in Polish use), a blank inside the digits but between groups
// of three, a "zł" anywhere but at the end and a number beyond the money range are no amount; a "." before
// one or two digits is the decimal point, and 14 digits keep their grosz.
TEST_F(FieldControlTest, AnAmountTheBoxRefusesStaysInSightAsTypedAndADotBeforeThreeDigitsIsNoDecimalPoint) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = ShownView(pit37);
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* c54 = ControlOf(v, QStringLiteral("54"));
    ASSERT_TRUE(c52 && c54);
    IControlInterface* edit = c52->ControlInterface();
    IDataTransferItem* item = c52->DataTransferItem();
    const auto typeAndLeave = [&](const QString& Text) {
        ClickInto(v, c52);
        TypeOverAndLeave(c52, Text);
    };
    typeAndLeave(QString());
    const QString incomeOfNone = c54->ControlInterface()->GetText();
    const struct {
        const char* Typed;
        const char* Value; // nullptr: refused
        const char* Shown;
    } cases[] = {
        {"85.000", nullptr, "85.000"},
        {"1e6", nullptr, "1e6"},
        {"1.234,56", nullptr, "1.234,56"},
        {"1.234.567", nullptr, "1.234.567"},
        {"5 zł 50", nullptr, "5 zł 50"},
        {"10 Zł000", nullptr, "10 Zł000"},
        {"85. 000", nullptr, "85. 000"},
        {"50.55 0", nullptr, "50.55 0"},
        {"1234567890123456", nullptr, "1234567890123456"},
        {"12.50", "12,5", "12,50"},
        {"85,5", "85,5", "85,50"},
        {"1 234,5", "1234,5", "1 234,50"},
        {"12,50 zł", "12,5", "12,50"},
        {"12345678901234,56", "12345678901234,56", "12 345 678 901 234,56"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        typeAndLeave(QString::fromUtf8(c.Typed));
        EXPECT_EQ(edit->GetText(), QString::fromUtf8(c.Shown));
        if (c.Value) {
            EXPECT_EQ(GetItemValueText(item), QLatin1String(c.Value));
            EXPECT_EQ(Findings(item), 0);
            EXPECT_EQ(c54->ControlInterface()->GetText(), edit->GetText());
        } else {
            EXPECT_TRUE(item->GetIsEmpty());
            EXPECT_GT(Findings(item), 0);
            EXPECT_EQ(c54->ControlInterface()->GetText(), incomeOfNone);
        }
        // Back in the box, the typed text is there to be mended.
        ClickInto(v, c52);
        EXPECT_EQ(edit->GetText(), c.Value ? edit->GetText() : QString::fromUtf8(c.Typed));
        QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    }
    delete v;
}

// The sub-box of that symbol of the box, focused in its box's panel opened by a click into the box.
void FocusSubBox(TWidokStronFormularzy* V, TFormulControl* Box, const QString& Symbol, TFormulControl*& Sub) {
    Sub = nullptr;
    ASSERT_TRUE(Box);
    Pages(V)[size_t(Box->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON(EditorOf(Box)->isVisible());
    Box->ScrollIntoView();
    QTest::mouseMove(EditorOf(Box), QPoint(5, EditorOf(Box)->height() / 2));
    QTest::mouseClick(EditorOf(Box), Qt::LeftButton, {}, QPoint(5, EditorOf(Box)->height() / 2));
    ASSERT_SOON(Box->SubFieldPanel() && Box->SubFieldPanel()->isVisible());
    for (TFormulControl* c : Box->SubFieldList())
        if (c->GetUserSymbol() == Symbol) Sub = c;
    ASSERT_TRUE(Sub);
    Sub->ScrollIntoView();
    QTest::mouseMove(EditorOf(Sub), QPoint(5, EditorOf(Sub)->height() / 2));
    QTest::mouseClick(EditorOf(Sub), Qt::LeftButton, {}, QPoint(5, EditorOf(Sub)->height() / 2));
    ASSERT_SOON(EditorOf(Sub)->hasFocus());
}

struct TRefusedAmountCase {
    const char* Owner; // the box whose panel holds it; nullptr: a box of the page
    const char* Box;
    const char* Typed;
    std::vector<const char*> Reckoned;
};

// Each text typed into its box of the form: it stays in sight as typed with its finding, the box holds no
// amount, and the boxes reckoned from it show what they show for the box left empty.
void RefusedAmountsStayInSight(THarness* Window, TPITFormul* Form,
                               const std::vector<TRefusedAmountCase>& Cases,
                               const std::function<void(TWidokStronFormularzy*)>& Prepare = {}) {
    for (const TRefusedAmountCase& c : Cases) {
        SCOPED_TRACE(std::string(c.Box) + " " + c.Typed);
        TWidokStronFormularzy* v = Window->View(Form);
        v->SetActive(true);
        ASSERT_TRUE(WaitRendered(v));
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        if (Prepare) Prepare(v);
        const auto typeAndLeave = [&](const QString& Text, TFormulControl*& Box) {
            if (c.Owner) {
                ASSERT_NO_FATAL_FAILURE(
                    FocusSubBox(v, ControlOf(v, QLatin1String(c.Owner)), QLatin1String(c.Box), Box));
            } else {
                Box = ControlOf(v, QLatin1String(c.Box));
                ASSERT_TRUE(Box);
                Box->ScrollIntoView();
                ASSERT_NO_FATAL_FAILURE(ClickInto(v, Box));
            }
            TypeOverAndLeave(Box, Text);
        };
        const auto reckoned = [&] {
            QStringList out;
            for (const char* r : c.Reckoned)
                out << ControlOf(v, QLatin1String(r))->ControlInterface()->GetText();
            return out;
        };
        TFormulControl* box = nullptr;
        ASSERT_NO_FATAL_FAILURE(typeAndLeave(QString(), box));
        const QStringList ofNone = reckoned();
        ASSERT_NO_FATAL_FAILURE(typeAndLeave(QString::fromUtf8(c.Typed), box));
        EXPECT_EQ(box->ControlInterface()->GetText(), QString::fromUtf8(c.Typed));
        EXPECT_TRUE(box->DataTransferItem()->GetIsEmpty());
        EXPECT_GT(Findings(box->DataTransferItem()), 0);
        EXPECT_EQ(reckoned(), ofNone);
        // The whole window read again shows it so too, and so does the form read back from its text.
        Window->RozliczenieCore()->UpdateControls();
        EXPECT_EQ(box->ControlInterface()->GetText(), QString::fromUtf8(c.Typed));
        EXPECT_EQ(reckoned(), ofNone);
        const QString xml = Form->GetXML();
        ASSERT_NO_FATAL_FAILURE(typeAndLeave(QString(), box));
        Form->SetXML(xml);
        Form->Rozliczenie()->Calculate();
        Window->RozliczenieCore()->UpdateControls();
        EXPECT_EQ(box->ControlInterface()->GetText(), QString::fromUtf8(c.Typed));
        EXPECT_TRUE(box->DataTransferItem()->GetIsEmpty());
        EXPECT_GT(Findings(box->DataTransferItem()), 0);
        EXPECT_EQ(reckoned(), ofNone);
        typeAndLeave(QString(), box);
        delete v;
    }
}

// A refused amount stays in sight as typed on every kind of box that takes amounts (a box of the page, a
// sub-box in its box's panel, a sub-box of a list's row), and nothing is reckoned from it: a 16-digit amount
// in PIT-37 box 69 showed 0,00, and so did box 71 reckoned from it.
TEST_F(FieldControlTest, ARefusedAmountStaysInSightOnEveryKindOfBoxAndNothingIsReckonedFromIt) {
    RefusedAmountsStayInSight(window.get(), window->PIT37(),
                              {{nullptr, "69", "1234567890123456", {"71"}},
                               {nullptr, "69", "85.000", {"71"}},
                               {"53", "53a", "85.000", {"53"}},
                               {"53", "53a", "1234567890123456", {"53"}}});
}

// So on PIT/B: box 7 was 0,00 after 85.000 in its sub-box 7a, the loss in box 10 reckoned from that 0.
TEST_F(FieldControlTest, ARefusedAmountInAPITBSubBoxStaysInSightAndNothingIsReckonedFromIt) {
    TPITFormul* pitb = window->Formul(TRyco_2022::PIT36)
                           ->AddSubFormul(cFormulSymbols()[size_t(TRyco_2022::PITB)].Symbol, kogo_podatnika);
    ASSERT_TRUE(pitb);
    RefusedAmountsStayInSight(window.get(), pitb,
                              {{"7", "7a", "85.000", {"7", "10"}},
                               {"7", "7a", "1234567890123456", {"7", "10"}},
                               {"7", "7d", "5 zł 50", {"7", "10"}}},
                              [](TWidokStronFormularzy* V) {
                                  // Costs, so that a loss is reckoned too.
                                  TFormulControl* c8 = ControlOf(V, QStringLiteral("8"));
                                  ASSERT_TRUE(c8);
                                  c8->ScrollIntoView();
                                  ClickInto(V, c8);
                                  c8->ControlInterface()->SelectAll();
                                  QTest::keyClicks(EditorOf(c8), QStringLiteral("40000"));
                                  QTest::keyClick(EditorOf(c8), Qt::Key_Tab);
                              });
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
