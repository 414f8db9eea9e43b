// The closing page's table of e-filed forms: which forms it lists, the action a status asks for, the
// receipt check box, and one form sent to a gateway of our own on 127.0.0.1, its status checked and its
// receipt attached.
#include "closing_table_fixture.h"
namespace test_zakonczenie_table {

using namespace closing_table_fixture;

TEST_F(ClosingTable, ListsOnlyFormsThatCanBeEFiledUnderAHeader) {
    Open(1);
    ShowClosingPage();
    EXPECT_TRUE(Table()->Rows().empty());
    EXPECT_EQ(Table()->height(), 0);

    TPITFormul* pit37 = Add(PIT37);
    ShowClosingPage();
    TZakonczenieTableRow* row = RowOf(pit37);
    ASSERT_TRUE(row);
    ASSERT_EQ(Table()->Rows().size(), 2u);
    TZakonczenieTableRow* header = Table()->Rows()[0];
    EXPECT_EQ(header->Formul(), nullptr);
    EXPECT_EQ(header->NameLabel()->text(), QStringLiteral("Formularz"));
    EXPECT_EQ(header->RefLabel()->text(), QStringLiteral("Numer referencyjny"));
    EXPECT_EQ(header->StatusLabel()->text(), QStringLiteral("Status"));
    EXPECT_EQ(header->InfoButton()->toolTip(),
              QStringLiteral(
                  "UPO - Urzędowe Potwierdzenie Odbioru jest dokumentem potwierdzającym złożenie zeznania "
                  "przez podatnika.\r\nUPO zalecamy wydrukować i przechowywać."));
    EXPECT_EQ(row->NameLabel()->text(), pit37->FormulName().Caption);
    EXPECT_TRUE(row->LastRow());
    EXPECT_FALSE(header->LastRow());
    ASSERT_SOON(Table()->height() == header->height() + row->height());
    EXPECT_EQ(Table()->parentWidget()->height(), Table()->height());
    // A new form has not been sent: "Wyślij" with its letter, no reference, no arrow.
    EXPECT_EQ(row->ButtonAction(), A::Send);
    EXPECT_EQ(row->ActionButton()->Text(), QStringLiteral("Wyślij"));
    EXPECT_TRUE(row->RefLabel()->text().isEmpty());
    EXPECT_FALSE(row->ArrowButton()->isVisible());
    EXPECT_FALSE(row->UPOCheckBox()->isChecked());
}

TEST_F(ClosingTable, ActionFollowsTheStatusNumber) {
    const struct {
        const char* Status;
        A Previous, Expected;
    } cases[] = {
        {"", A::Done, A::Send},
        {"x", A::Done, A::Send},
        {"0", A::Done, A::Send},
        {"99", A::Done, A::Send},
        {"100", A::Send, A::Resend},
        {"199", A::Send, A::Resend},
        {"300", A::Send, A::Resend},
        {"450", A::Send, A::Resend},
        {"200", A::Send, A::Done},
        {"250", A::Send, A::Done},
        {"301", A::Send, A::CheckStatus},
        {"399", A::Send, A::CheckStatus},
        {"520", A::CheckStatus, A::CheckStatus},
        {"500", A::Resend, A::Resend},
        {"-1", A::Done, A::Done},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(TZakonczenieTableRow::ActionOfStatus(QLatin1String(c.Status), c.Previous)),
                  int(c.Expected))
            << c.Status;

    // As a row shows the stored state of its form.
    Open(1);
    TPITFormul* f = Add(PIT37);
    const struct {
        const char* Status;
        QString Button;
        bool Letter;
        QString Shown;
    } rows[] = {
        {"300", QStringLiteral("Wyślij ponownie"), true, QStringLiteral("300 - opis")},
        {"301", QStringLiteral("Sprawdź status"), false, QStringLiteral("301 - opis")},
        {"250", QString(), false, QStringLiteral("250 - opis")},
        {"520", QStringLiteral("Wyślij"), true, QStringLiteral("520 - opis")},
        // A sending that got no answer has no gateway's code: its text alone, without a raw "0 -".
        {"0", QStringLiteral("Wyślij"), true, QStringLiteral("opis")},
    };
    for (const auto& c : rows) {
        f->SetUPOData(eformzublib::AppendResultEntry(
            QString(), QStringLiteral("idRef=R-%1,StatusNo=%1,StatusTx=opis").arg(QLatin1String(c.Status))));
        ShowClosingPage();
        TZakonczenieTableRow* row = RowOf(f);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->RefLabel()->text(), QStringLiteral("R-") + QLatin1String(c.Status));
        EXPECT_EQ(row->StatusLabel()->text(), c.Shown);
        EXPECT_EQ(row->ActionButton()->isVisible(), !c.Button.isEmpty()) << c.Status;
        if (!c.Button.isEmpty()) {
            EXPECT_EQ(row->ActionButton()->Text(), c.Button);
            EXPECT_EQ(row->ActionButton()->Icon()->isVisible(), c.Letter) << c.Status;
        }
        EXPECT_TRUE(row->ArrowButton()->isVisible());
    }
}

TEST_F(ClosingTable, ARowWithoutReferenceOffersNoStatusCheck) {
    Open(1);
    TPITFormul* f = Add(PIT37);
    ShowClosingPage();
    TZakonczenieTableRow* row = RowOf(f);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->ArrowButton()->isVisible());
    Table()->ShowPopupMenu(row);
    EXPECT_FALSE(Table()->PopupMenu()->GetVisible());
    auto texts = ExpectBoxes({});
    row->CheckStatus();
    EXPECT_TRUE(texts->isEmpty());
    EXPECT_TRUE(row->StatusLabel()->text().isEmpty());
    EXPECT_TRUE(f->UPOData().isEmpty());
}

// A form the gateway took, with its receipt among the stored results.
void Filed(TPITFormul* F, const QString& Ref) {
    F->SeteDekNrRef(Ref);
    F->SetUPOData(eformzublib::AppendResultEntry(
        QString(), QStringLiteral("idRef=%1,StatusNo=200,StatusTx=Sesja zakończona").arg(Ref)));
}

TEST_F(ClosingTable, ReceiptCheckBoxAddsAndAfterTheQuestionRemovesTheReceipt) {
    Open(1);
    TPITFormul* f = Add(PIT37);
    Filed(f, QStringLiteral("REF1"));
    ShowClosingPage();
    TFormulCollection* upo = TZakonczenieTable::UPOCollectionOf(f);
    ASSERT_TRUE(upo);
    // The receipt form's pages are not among the program's resources yet: the view's refusal is closed.
    ExpectBoxes({});
    ClickIn(RowOf(f)->UPOCheckBox());
    ASSERT_EQ(upo->Count(), 1);
    ASSERT_SOON(RowOf(f) && RowOf(f)->UPOCheckBox()->isChecked());
    // Cancelled, or closed without an answer: the receipt and the check stay.
    for (const QString& answer : {QStringLiteral("Nie"), QString()}) {
        auto texts = ExpectBoxes({answer});
        ClickIn(RowOf(f)->UPOCheckBox());
        EXPECT_EQ(Joined(*texts), "Czy usunąć UPO?");
        EXPECT_EQ(upo->Count(), 1);
        EXPECT_TRUE(RowOf(f)->UPOCheckBox()->isChecked());
    }
    auto texts = ExpectBoxes({QStringLiteral("Tak")});
    ClickIn(RowOf(f)->UPOCheckBox());
    EXPECT_EQ(Joined(*texts), "Czy usunąć UPO?");
    EXPECT_EQ(upo->Count(), 0);
    ASSERT_SOON(RowOf(f) && !RowOf(f)->UPOCheckBox()->isChecked());
}

// The row's send checks its own form; "Tak" leads back to that form before anything is sent.
TEST_F(ClosingTable, SendingAFormWithFindingsGoesBackToIt) {
    Open(1);
    TPITFormul* f = Add(PIT37);
    MarkSaved();
    ShowClosingPage();
    TZakonczenieTableRow* row = RowOf(f);
    ASSERT_TRUE(row);
    auto texts = ExpectBoxes({QStringLiteral("Tak")});
    ClickIn(row->ActionButton());
    EXPECT_EQ(Joined(*texts), Joined({cErrors}));
    EXPECT_FALSE(W->CoDalejVisible());
    ASSERT_TRUE(W->ActivePageView());
    EXPECT_EQ(W->ActivePageView()->GetFormul(), f);
    EXPECT_TRUE(f->UPOData().isEmpty());
}

// What the sending asks of the window: whether to stop on a finding, and to attach the receipts it printed.
TEST_F(ClosingTable, TheSendingsQuestionAndReceiptPrinting) {
    Open(1);
    TPITFormul* mine = Add(PIT37);
    TPITFormul* other = Add(PIT38);
    TPITFormul* unsent = Add(PIT28);
    Filed(mine, QStringLiteral("REF1"));
    Filed(other, QStringLiteral("REF2"));
    ShowClosingPage();
    // Only "Nie" (do not go on) stops the sending; a box closed without an answer lets it go on.
    const struct {
        QString Answer;
        bool Stops;
    } answers[] = {{QStringLiteral("Tak"), false}, {QStringLiteral("Nie"), true}, {QString(), false}};
    for (const auto& a : answers) {
        auto texts = ExpectBoxes({a.Answer});
        EXPECT_EQ(W->SendErrorQuestion(QStringLiteral("Błąd schematu.")), a.Stops) << a.Answer.toStdString();
        EXPECT_EQ(Joined(*texts), "Błąd schematu.\r\nCzy przerwać?");
    }

    // A form that shows its receipt keeps its one; the other filed one gets one, and both rows show it; the
    // form never sent has none to attach.
    ExpectBoxes({});
    ClickIn(RowOf(other)->UPOCheckBox());
    ASSERT_EQ(TZakonczenieTable::UPOCollectionOf(other)->Count(), 1);
    // The program's message boxes, as the main routine installs them.
    auto& shell = platform::ShellServices().MessageBox;
    const auto was = shell;
    shell = ShowAppMessageBoxForm;
    auto texts = ExpectBoxes({});
    W->SendUPOPrint();
    shell = was;
    EXPECT_EQ(TZakonczenieTable::UPOCollectionOf(mine)->Count(), 1);
    EXPECT_EQ(TZakonczenieTable::UPOCollectionOf(other)->Count(), 1);
    EXPECT_EQ(TZakonczenieTable::UPOCollectionOf(unsent)->Count(), 0);
    ASSERT_SOON(RowOf(mine) && RowOf(mine)->UPOCheckBox()->isChecked());
    EXPECT_FALSE(RowOf(unsent)->UPOCheckBox()->isEnabled());
    EXPECT_TRUE(RowOf(other)->UPOCheckBox()->isChecked());
    EXPECT_NE(
        Joined(*texts).find("Dołączono UPO jako załącznik(i) do zestawu formularzy. Wróć do formularzy aby "
                            "wydrukować."),
        std::string::npos)
        << Joined(*texts);
}

TEST_F(ClosingTable, OneFormSentItsStatusCheckedAndItsReceiptAttached) {
    TTestGateway gateway(dir.path());
    TWizard wizard;
    SetEFormZubLibWizard(&wizard);
    RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, [](QWidget*, const QString&) { return 1; });

    Open(4);
    TPITFormul* mine = Add(PIT37);
    FillReturn(mine, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    TPITFormul* spouse = Add(PIT37, kogo_malzonka);
    FillReturn(spouse, QStringLiteral("02070803628"), QStringLiteral("Nowak"));
    TPITFormul* other = Add(PIT38);
    // The user left the spouse's return out of e-filing; the PIT-38 is in.
    spouse->SetSendFormul(false);
    ShowClosingPage();
    MarkSaved();
    ASSERT_EQ(Table()->Rows().size(), 4u);

    // Only this row's form goes; it has no findings. The e-form library asks for the authorisation amount:
    // its file chooser is cancelled, so none is given.
    auto texts = ExpectBoxes({QString()});
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(Joined(*texts), "OpenDialog1");
    EXPECT_TRUE(wizard.Failures.isEmpty()) << Joined(wizard.Failures);
    ASSERT_EQ(gateway.Sent.size(), 1)
        << Joined(wizard.Statuses) << "|" << Joined(wizard.Plan) << "|" << gateway.server.Requests.size();
    EXPECT_TRUE(gateway.Sent[0].contains(QStringLiteral("<NIP>5260250274</NIP>")));
    EXPECT_TRUE(mine->SendFormul());
    EXPECT_TRUE(other->SendFormul());
    EXPECT_FALSE(spouse->SendFormul());
    // Still waiting at the gateway: the reference, 302 and the status check to come.
    TZakonczenieTableRow* row = RowOf(mine);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->RefLabel()->text(), QStringLiteral("REF1"));
    EXPECT_EQ(row->StatusLabel()->text(), QStringLiteral("302 - dokument wstępnie przetworzony"));
    EXPECT_EQ(row->ButtonAction(), A::CheckStatus);
    EXPECT_EQ(row->ActionButton()->Text(), QStringLiteral("Sprawdź status"));
    EXPECT_TRUE(row->ArrowButton()->isVisible());

    // The reference number goes to the clipboard from the row's menu.
    ClickIn(row->ArrowButton());
    ASSERT_TRUE(Table()->PopupMenu()->GetVisible());
    texts = ExpectBoxes({QStringLiteral("Zamknij")});
    ClickIn(Table()->PopupMenu()->findChild<QWidget*>(QStringLiteral("btnCopyNrRef")));
    EXPECT_EQ(Joined(*texts), "Numer referencyjny został skopiowany do schowka.");

    // Asked again while it is still waiting: the answer is shown although the row's state does not change;
    // a gateway that fails says why.
    texts = ExpectBoxes({QStringLiteral("Zamknij")});
    ClickIn(row->ActionButton());
    EXPECT_EQ(Joined(*texts),
              "Status dokumentu o numerze referencyjnym REF1: 302 - dokument wstępnie przetworzony.");
    EXPECT_EQ(row->StatusLabel()->text(), QStringLiteral("302 - dokument wstępnie przetworzony"));
    gateway.PollMode = eform_test::TGatewayMode::ServerError;
    texts = ExpectBoxes({QStringLiteral("Zamknij")});
    ClickIn(row->ActionButton());
    EXPECT_EQ(Joined(*texts),
              "Nie udało się sprawdzić statusu dokumentu o numerze referencyjnym REF1. Bramka "
              "e-Deklaracji odpowiedziała błędem HTTP 500.");
    EXPECT_EQ(row->StatusLabel()->text(), QStringLiteral("302 - dokument wstępnie przetworzony"));
    gateway.PollMode = eform_test::TGatewayMode::Normal;

    // Received: the answer with its receipt is kept with the form; no undo takes it away.
    gateway.Received = true;
    texts = ExpectBoxes({QStringLiteral("Zamknij")});
    ClickIn(row->ActionButton());
    EXPECT_EQ(Joined(*texts),
              "Status dokumentu o numerze referencyjnym REF1: 200 - dokument przyjęty, UPO wydane.");
    EXPECT_EQ(row->StatusLabel()->text(), QStringLiteral("200 - dokument przyjęty, UPO wydane"));
    EXPECT_EQ(row->ButtonAction(), A::Done);
    EXPECT_FALSE(row->ActionButton()->isVisible());
    EXPECT_TRUE(
        eformzublib::ResultTextDecoded(mine->UPOData()).contains(QStringLiteral("States=301,302,200")))
        << eformzublib::ResultTextDecoded(mine->UPOData()).toStdString();
    EXPECT_EQ(mine->GeteDekNrRef(), QStringLiteral("REF1"));
    EXPECT_TRUE(R->Modified());
    EXPECT_FALSE(R->CanUndo());
    EXPECT_FALSE(R->CanRedo());

    // The receipt attached as a UPO-A form shows the receipt's reference number.
    ExpectBoxes({});
    ClickIn(RowOf(mine)->UPOCheckBox());
    TFormulCollection* upo = TZakonczenieTable::UPOCollectionOf(mine);
    ASSERT_EQ(upo->Count(), 1);
    R->Calculate();
    auto number = BoxOf(upo->Get(0)->DataTransferForm(), QStringLiteral("2"));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->GetAsString(), QStringLiteral("REF1"));
    ASSERT_SOON(RowOf(mine) && RowOf(mine)->UPOCheckBox()->isChecked());
    QTest::qWait(50);
    W->grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/closing_table.png"));
}

} // namespace test_zakonczenie_table
