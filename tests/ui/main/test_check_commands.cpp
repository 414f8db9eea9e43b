// The full check before printing and e-filing, "Sprawdź błędy", the payer-forms rule and the entries into
// printing and e-filing, on real settlements through the window's buttons.
#include "main_form_fixture.h"

#include "check_test_helpers.h"

#include "ui/controls/ucomponents.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

using uMainForm::TMainForm;
namespace test_check_commands {

using namespace check_test_helpers;

namespace test_check_commands {

// The print entry's dialog (closed by the box watcher, which records its name).
const QString cPrintDialog = QStringLiteral("TFormulToPrintForm");
const QString cSendLater = QStringLiteral("Wysyłka do e-Deklaracji jest niedostępna: brak okna wysyłki.");
const QString cPayerPrint = QStringLiteral(
    "Uwaga: program nie umożliwia wydruku formularzy od płatnika (tj. PIT-11, PIT-R, PIT-8C, PIT-40A/11A).");
const QString cPayerSend = QStringLiteral("Uwaga: program nie umożliwia e-wysyłki formularzy od płatnika "
                                          "(tj. PIT-11, PIT-R, PIT-8C, PIT-40A/11A).");

QWidget* Button(TMainForm* W, const char* Name) {
    return W->findChild<QWidget*>(QLatin1String(Name));
}

// The closing page's command buttons, clicked as a user does.
void Click(TMainForm* W, const char* Name) {
    QWidget* b = Button(W, Name);
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << Name;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

struct CheckCommands : OpenSettlementTest {
    void ShowClosingPage() {
        W->FormulTreeUpdate();
        QTest::mouseClick(W->TabItem(3), Qt::LeftButton);
        ASSERT_TRUE(W->CoDalejVisible());
    }
    // Printing and sending go straight on, without the question of errors: the print window, and the
    // sending's own word that it has no window here.
    void ExpectPrintAndSendGoOn() {
        const struct {
            const char* Button;
            QString Expected;
        } commands[] = {{"btnPrintRozliczenie", cPrintDialog}, {"btnSendToEdekRozliczenie", cSendLater}};
        for (const auto& c : commands) {
            MarkSaved();
            auto texts = ExpectBoxes({QStringLiteral("Zamknij")});
            Click(W, c.Button);
            EXPECT_EQ(Joined(*texts), c.Expected.toStdString()) << c.Button;
        }
    }
};

// Only payer forms: both commands warn and stop; one return more lets them go on after the warning.
TEST_F(CheckCommands, PayerFormsWarnAndStopUnlessAnotherFormExists) {
    Open(1);
    Add(PIT11_28);
    MarkSaved();
    ShowClosingPage();
    const struct {
        const char* Button;
        QStringList Expected;
    } alone[] = {{"btnPrintRozliczenie", {cPayerPrint}}, {"btnSendToEdekRozliczenie", {cPayerSend}}};
    for (const auto& c : alone) {
        auto texts = ExpectBoxes({QStringLiteral("Zamknij")});
        Click(W, c.Button);
        EXPECT_EQ(Joined(*texts), Joined(c.Expected)) << c.Button;
    }
    // A return without findings: after the warning the command reaches its next step.
    FillReturn(Add(PIT37), QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    const struct {
        const char* Button;
        QStringList Expected;
    } more[] = {{"btnPrintRozliczenie", {cPayerPrint, cPrintDialog}},
                {"btnSendToEdekRozliczenie", {cPayerSend, cSendLater}}};
    for (const auto& c : more) {
        MarkSaved(); // printing marks every form for printing, which the settlement keeps
        auto texts = ExpectBoxes({QStringLiteral("Zamknij"), QStringLiteral("Zamknij")});
        Click(W, c.Button);
        EXPECT_EQ(Joined(*texts), Joined(c.Expected)) << c.Button;
    }
}

// Only "Tak" leads back to the errors: "Nie" and a box closed without a button go on with printing.
TEST_F(CheckCommands, ErrorsQuestionAnswers) {
    Open(1);
    Add(PIT37);
    W->AllErrorsCheckBox()->setChecked(false);
    ShowClosingPage();
    const struct {
        QString Answer;
        QStringList Expected;
    } cases[] = {{QStringLiteral("Nie"), {cErrors, cPrintDialog}},
                 {QString(), {cErrors, cPrintDialog}},
                 {QStringLiteral("Tak"), {cErrors}}};
    for (const auto& c : cases) {
        MarkSaved(); // printing marks every form for printing, which the settlement keeps
        auto texts = ExpectBoxes({c.Answer, QStringLiteral("Zamknij")});
        Click(W, "btnPrintRozliczenie");
        EXPECT_EQ(Joined(*texts), Joined(c.Expected)) << c.Answer.toStdString();
    }
    // Led back: all errors are on and stay on after the check, and the messages panel is shown.
    EXPECT_TRUE(W->AllErrorsCheckBox()->isChecked());
    EXPECT_TRUE(W->RozliczenieCore()->CheckAllErrors());
    EXPECT_TRUE(R->CustomDataTransferSet()->GetCheckAllErrors());
    EXPECT_TRUE(W->MessagesVisible());
    EXPECT_EQ(W->RozliczenieCore()->KomunikatyPodsumowanie(),
              W->CoDalejVisible() || W->PodsumowanieVisible());
}

// The spouse's return is looked at only when the taxpayer's and the set are clean; its errors are listed on
// the closing page, whose panel covers the whole settlement, as the summary's does.
TEST_F(CheckCommands, AnErrorOnlyInTheSpousesReturnIsFoundAndShownOnTheSummary) {
    Open(4);
    // A payer's PIT-8C has no findings while empty.
    TPITFormul* mine = Add(PIT8C_11);
    W->FormulTreeUpdate();
    ASSERT_TRUE(W->RozliczenieCore()->WidokStronFormularzyActiveByFormul(mine));
    EXPECT_TRUE(W->CheckRozliczenieErrors(false, nullptr));
    Add(PIT37, kogo_malzonka);
    W->FormulTreeUpdate();
    ASSERT_TRUE(W->RozliczenieCore()->WidokStronFormularzyActiveByFormul(mine));
    ShowClosingPage();
    auto texts = ExpectBoxes({});
    Click(W, "btnCheckErrorsRozliczenie");
    EXPECT_TRUE(texts->isEmpty()) << Joined(*texts);
    EXPECT_TRUE(W->CoDalejVisible() || W->PodsumowanieVisible());
    ASSERT_TRUE(W->MessagesPanel());
    EXPECT_GT(W->MessagesPanel()->GetCount(mv_NotHidden), 0);
    EXPECT_TRUE(W->MessagesVisible());
}

// A calculated box typed over carries only the high weight of "differs from the calculated value": the
// check counts it as no error, so "Sprawdź błędy" finds none and printing and sending go on without the
// question, for the whole settlement and for the form alone.
TEST_F(CheckCommands, ATypedOverCalculatedBoxIsNoErrorForTheCheck) {
    Open(1);
    TPITFormul* f = Add(PIT37);
    FillReturn(f, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    IDataTransferForm* d = f->DataTransferForm();
    // Revenue 1000 with no costs and no advance paid: the income is calculated as 1000.
    ASSERT_TRUE(SetItemValueFromText(BoxOf(d, QStringLiteral("52")).Get(), QStringLiteral("1000")));
    ASSERT_TRUE(SetItemValueFromText(BoxOf(d, QStringLiteral("56")).Get(), QStringLiteral("0")));
    R->Calculate();
    auto income = BoxOf(d, QStringLiteral("54"));
    ASSERT_TRUE(income);
    ASSERT_EQ(GetItemValueText(income.Get()), QStringLiteral("1000"));
    ASSERT_TRUE(SetItemValueFromText(income.Get(), QStringLiteral("900")));
    W->FormulTreeUpdate();
    R->CustomDataTransferSet()->SetCheckAllErrors(true);
    R->Calculate();
    ASSERT_TRUE(f->IsErrorMessage({err_High}, false));
    ASSERT_FALSE(f->IsErrorMessage({err_Info, err_Low, err_Mid}, true));
    MarkSaved();
    ShowClosingPage();
    auto texts = ExpectBoxes({QStringLiteral("Ok")});
    Click(W, "btnCheckErrorsRozliczenie");
    EXPECT_EQ(Joined(*texts), "Brak błędów.");
    ExpectPrintAndSendGoOn();
    EXPECT_TRUE(W->CheckRozliczenieErrors(false, f));
    EXPECT_EQ(GetItemValueText(BoxOf(d, QStringLiteral("54")).Get()), QStringLiteral("900"));
}

TEST_F(CheckCommands, CheckCommandReportsNoFormsOrNoErrorsAndLeavesAllErrorsChecked) {
    Open(1);
    W->AllErrorsCheckBox()->setChecked(false);
    ShowClosingPage();
    auto texts = ExpectBoxes({QStringLiteral("Ok")});
    Click(W, "btnCheckErrorsRozliczenie");
    EXPECT_EQ(Joined(*texts), "Brak formularzy.");
    EXPECT_TRUE(W->AllErrorsCheckBox()->isChecked());

    Add(PIT8C_11);
    W->AllErrorsCheckBox()->setChecked(false);
    texts = ExpectBoxes({QStringLiteral("Ok")});
    Click(W, "btnCheckErrorsRozliczenie");
    EXPECT_EQ(Joined(*texts), "Brak błędów.");
    EXPECT_TRUE(W->AllErrorsCheckBox()->isChecked());
    EXPECT_TRUE(R->CustomDataTransferSet()->GetCheckAllErrors());
}

// A modified settlement is saved before e-filing; "Anuluj" ends the command there.
TEST_F(CheckCommands, SendingAModifiedSettlementAsksToSaveFirst) {
    Open(1);
    FillReturn(Add(PIT37), QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    ShowClosingPage();
    ASSERT_TRUE(R->Modified());
    auto texts = ExpectBoxes({QStringLiteral("Anuluj")});
    Click(W, "btnSendToEdekRozliczenie");
    EXPECT_EQ(Joined(*texts), "Wykonywana czynność wymaga zapisania rozliczenia.\r\n\r\nCzy zapisać?");
    // Without forms there is nothing to send.
    W->ClearFormulTab();
    W->FormulTreeClear();
    for (TPITFormul* f : std::vector<TPITFormul*>(R->AllPITFormulList()))
        if (!f->OwnerFormul()) f->Delete();
    W->FormulTreeUpdate();
    texts = ExpectBoxes({QStringLiteral("Zamknij")});
    Click(W, "btnSendToEdekRozliczenie");
    EXPECT_EQ(Joined(*texts), "Brak zeznań do wysłania.");
}

} // namespace test_check_commands

} // namespace test_check_commands

namespace test_check_commands::test_check_commands {
// Only an information on the settlement (a PIT/O deduction cut to the income), counted as such: "Sprawdź
// błędy" finds no error, and printing and sending go on without the question of errors.
TEST_F(CheckCommands, AnInformationAloneIsNoErrorForTheCheck) {
    Open(1);
    TPITFormul* f = Add(PIT37);
    FillReturn(f, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    IDataTransferForm* d = f->DataTransferForm();
    ASSERT_TRUE(SetItemValueFromText(BoxOf(d, QStringLiteral("52")).Get(), QStringLiteral("500")));
    ASSERT_TRUE(SetItemValueFromText(BoxOf(d, QStringLiteral("56")).Get(), QStringLiteral("0")));
    TPITFormul* pito =
        f->FormulCollections().GetCollectionBySymbol(QStringLiteral("PO_27"))->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pito);
    auto relief = pito->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PITO.Podatnik.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota"));
    ASSERT_TRUE(relief);
    relief->SetAsString(QStringLiteral("760"));
    W->FormulTreeUpdate();
    MarkSaved();
    ShowClosingPage();
    auto texts = ExpectBoxes({QStringLiteral("Ok")});
    Click(W, "btnCheckErrorsRozliczenie");
    EXPECT_EQ(Joined(*texts), "Brak błędów.");
    ASSERT_TRUE(pito->IsErrorMessage({err_Info}, false)) << "the deduction is cut to the income";
    EXPECT_EQ(W->MessageLabel()->Text(), QStringLiteral("Błędy: 0, informacje: 1"));
    ExpectPrintAndSendGoOn();
    EXPECT_TRUE(W->CheckRozliczenieErrors(false, f));
}
} // namespace test_check_commands::test_check_commands
