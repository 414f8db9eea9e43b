// The assistant's bound controls over the relief topic of a real window: what they write, when, after
// which questions, and how they look.

#include "asystent_bound_frame.h"
#include "test_kit.h"

#include "assistant/ui/asystent_controls.h"
#include "ui/controls/message_box.h"

#include <QApplication>
#include <QClipboard>

namespace test_asystent_controls_bound {

using namespace assistant_fixture;
using namespace uAsystentControls;

struct AsystentControlsBoundTest : AssistantFixture {
    void SetUp() override {
        AssistantFixture::SetUp();
        TTestInternetItem::FrameClass() = [](QWidget* Host) -> IAsystentFrame* {
            return new TBoundFrame(Host);
        };
        item = InternetItem(kdPod);
        ASSERT_TRUE(item);
        item->CreateFrame(nullptr);
        frame = dynamic_cast<TBoundFrame*>(item->AsystentFrame());
        ASSERT_TRUE(frame);
        W->activateWindow();
    }
    // Presses Button in the next message box, remembering its text.
    void Press(const QString& Button) {
        WhenModal([this, Button](QWidget* m) {
            auto* box = dynamic_cast<TMessageBoxForm*>(m);
            if (!box) {
                m->close();
                return;
            }
            boxes << box->LabelText()->text();
            for (QPushButton* b : box->Buttons())
                if (b->text() == Button) {
                    b->click();
                    return;
                }
        });
    }
    void Type(TEdit* Edit, const QString& Text) {
        // A closed message box may leave no window active.
        Edit->window()->activateWindow();
        Edit->setFocus();
        ASSERT_SOON(Edit->hasFocus());
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }
    void Leave() {
        frame->Other->setFocus();
        QApplication::processEvents();
    }
    TTestInternetItem* item = nullptr;
    TBoundFrame* frame = nullptr;
    QStringList boxes;
};

// Enter asks for the scale return the deduction needs: "Tak" writes (the engine makes the return), "Nie"
// warns, drops the typed value and shows the last one again.
TEST_F(AsystentControlsBoundTest, EnterAsksForTheReturnTheDeductionNeeds) {
    frame->Skala->SetFormulRequire(afrSkalaPodatnik);
    Type(frame->Skala, QStringLiteral("500"));
    Press(QStringLiteral("Nie"));
    Press(QStringLiteral("Ok"));
    QTest::keyClick(frame->Skala, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith(
        QStringLiteral("Odliczenie od skali podatkowej wymaga utworzenia zeznania PIT-36/37.")));
    EXPECT_TRUE(boxes[0].endsWith(Q("Czy utworzyć?")));
    EXPECT_EQ(
        boxes[1],
        Q("Wybrano \"Nie\". Dane zostały utracone – załącznik nie może istnieć bez zeznania głównego."));
    EXPECT_EQ(item->Skala()->AsText(), QString());
    EXPECT_FALSE(Engine()->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_PIT37));

    boxes.clear();
    Type(frame->Skala, QStringLiteral("760"));
    Press(QStringLiteral("Tak"));
    QTest::keyClick(frame->Skala, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("760,00 zł"));
    EXPECT_TRUE(Engine()->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_PIT37) ||
                Engine()->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_PIT36));
    Leave();
    EXPECT_EQ(frame->Skala->text(), QStringLiteral("760,00 zł"));
    EXPECT_EQ(boxes.size(), 1);
}

// Leaving writes only a changed text: unchanged it reformats; "0" over another input value writes; a
// money edit entered and left keeps its value although entering took "zł" away; "2+3" gives 5,00 zł.
TEST_F(AsystentControlsBoundTest, LeavingWritesOnlyAChangedText) {
    int writes = 0;
    item->Skala()->OnChange = [&](TAsystentField*) { ++writes; };
    Type(frame->Skala, QStringLiteral("2+3"));
    Leave();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(frame->Skala->text(), QStringLiteral("5,00 zł"));
    frame->Skala->setFocus();
    ASSERT_SOON(frame->Skala->hasFocus());
    EXPECT_FALSE(frame->Skala->text().contains(QStringLiteral("zł")));
    Leave();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(frame->Skala->text(), QStringLiteral("5,00 zł"));
    Type(frame->Skala, QStringLiteral("0"));
    Leave();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("0,00 zł"));
}

// Amounts typed into a money edit reach the field as the engine reads them: a blank between thousands
// and a dot are taken, a sum is worked out.
TEST_F(AsystentControlsBoundTest, TypedAmountsReachTheFieldAsNumbers) {
    const struct {
        const char* Typed;
        const char* Value;
        const char* Shown;
    } cases[] = {{"1 234,50", "1234,5", "1234,50 zł"}, {"2+3", "5", "5,00 zł"}, {"12.5", "12,5", "12,50 zł"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(frame->Skala, QString::fromUtf8(c.Typed));
        Leave();
        EXPECT_EQ(item->Skala()->AsText(), QString::fromUtf8(c.Value));
        EXPECT_EQ(frame->Skala->text(), QString::fromUtf8(c.Shown));
    }
}

// The tick writes on each change by the user; a value of the program writes nothing.
TEST_F(AsystentControlsBoundTest, TickWritesOnlyTheUsersChange) {
    int writes = 0;
    item->KorzystalRokPoprzedni()->OnChange = [&](TAsystentField*) { ++writes; };
    frame->Tick->SetText(QStringLiteral("-1"));
    EXPECT_TRUE(frame->Tick->isChecked());
    EXPECT_EQ(writes, 0);
    frame->Tick->SetText(QStringLiteral("0"));
    QTest::mouseClick(frame->Tick, Qt::LeftButton, {}, QPoint(8, frame->Tick->height() / 2));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(item->KorzystalRokPoprzedni()->AsText(), QStringLiteral("-1"));
    EXPECT_EQ(frame->Tick->GetText(), QStringLiteral("-1"));
}

// A focused number edit keeps what the user is typing over the field's value when the controller refreshes.
TEST_F(AsystentControlsBoundTest, RefreshKeepsAHalfTypedNumber) {
    item->Skala()->SetAsText(QStringLiteral("300"));
    item->Ryczalt()->SetAsText(QStringLiteral("100"));
    Type(frame->Skala, QStringLiteral("12"));
    A->UpdateControls();
    EXPECT_EQ(frame->Skala->text(), QStringLiteral("12"));
    EXPECT_EQ(frame->Ryczalt->text(), QStringLiteral("100,00 zł"));
}

// A text pasted into a money edit is read as the same text typed once its dots are told apart: what stands
// around the amount (blanks, a cell's tab, "zł", brackets) changes nothing of it.
TEST_F(AsystentControlsBoundTest, PasteIntoAMoneyEditReadsDotsAsTheSeparators) {
    const struct {
        const char *Pasted, *Text;
    } cases[] = {{"1.234.56", "1234,56"}, {"12.50 ", "12,50"},    {"12.50 zł", "12,50 zł"},
                 {"12.50\t", "12,50"},    {"(12.50)", "(12,50)"}, {"1.2345", "1,2345"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pasted);
        frame->Skala->setFocus();
        ASSERT_SOON(frame->Skala->hasFocus());
        frame->Skala->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.Pasted));
        QTest::keySequence(frame->Skala, QKeySequence::Paste);
        EXPECT_EQ(frame->Skala->text(), QString::fromUtf8(c.Text));
    }
}

// The slider gives 37 % of 1234,56 zł to the flat rate rounded to tens, 460,00 zł, and the rest to the
// scale; letting go writes both fields.
TEST_F(AsystentControlsBoundTest, SliderSplitsTheAmount) {
    item->Skala()->SetAsText(QStringLiteral("1234,56"));
    frame->Slider->Update(frame->Skala, frame->Ryczalt);
    EXPECT_TRUE(frame->Slider->isEnabled());
    EXPECT_EQ(frame->Slider->value(), 0);
    frame->Slider->setValue(37);
    EXPECT_EQ(frame->Skala->text(), QStringLiteral("774,56 zł"));
    EXPECT_EQ(frame->Ryczalt->text(), QStringLiteral("460,00 zł"));
    ASSERT_SOON(item->Ryczalt()->AsFormatText() == QStringLiteral("460,00 zł"));
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("774,56 zł"));
    frame->Slider->Update(frame->Skala, frame->Ryczalt);
    EXPECT_EQ(frame->Slider->value(), 37);
}

// A field's most serious message colours its unfocused edit; hover and focus colour it their way.
TEST_F(AsystentControlsBoundTest, LookFollowsStateAndMessages) {
    frame->Skala->UpdateColor();
    EXPECT_EQ(frame->Skala->Color(), 0xFFFFFFFFu);
    frame->Skala->setFocus();
    ASSERT_SOON(frame->Skala->hasFocus());
    EXPECT_EQ(frame->Skala->Color(), 0xFFFFFFA0u);
    Leave();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(frame->Skala, &enter);
    EXPECT_EQ(frame->Skala->Color(), 0xFFFAFAD2u);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame->Skala, &leave);
    EXPECT_EQ(frame->Skala->Color(), 0xFFFFFFFFu);
}

// A field taken over by the control of a frame shown again lets go of the control of the frame going away,
// so that control's end leaves the new one's hooks in place and the field's end reaches the new one.
TEST_F(AsystentControlsBoundTest, AFieldTakenOverLetsGoOfTheEarlierControl) {
    TAsystentField* field = item->Skala();
    auto* earlier = new TEdit(frame);
    earlier->SetAsystentField(field);
    auto* next = new TEdit(frame);
    next->SetAsystentField(field);
    EXPECT_EQ(frame->Skala->AsystentField(), nullptr);
    EXPECT_EQ(earlier->AsystentField(), nullptr);
    EXPECT_EQ(field->AsystentControl(), next->AsystentControl());
    delete earlier;
    ASSERT_TRUE(field->OnFree);
    EXPECT_EQ(field->AsystentControl(), next->AsystentControl());
    field->OnFree(field);
    EXPECT_EQ(next->AsystentField(), nullptr);
    delete next;
}

} // namespace test_asystent_controls_bound
