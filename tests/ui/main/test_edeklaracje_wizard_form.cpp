// The e-filing window driven as a user drives it, against the tests' gateway on 127.0.0.1: the plan, the
// authorisation amount per signer, the progress with Przerwij, the result, and the file that keeps every
// answer.
#include "closing_table_fixture.h"
#include "dialog_test_helpers.h"
#include "file_commands_fixture.h"
#include "page_drawn_helpers.h"

#include "kit/window_kit.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/list_box_internal.h"
#include "ui/controls/message_box.h"
#include "ui/formview/messages_panel.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/edeklaracje_wizard_form.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace test_edeklaracje_wizard_form {

using namespace closing_table_fixture;

namespace edeklaracje_wizard_test {

QString PicturesDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/efiling");
    QDir().mkpath(out);
    return out;
}

QStringList Lines(TListBoxInternal* L) {
    QStringList t;
    for (TListBoxItemInternal* i : L->Items())
        t << i->Text();
    return t;
}

// Acts on the e-filing window as each of its steps comes up, and on the boxes and file choosers over it.
struct TWizardDriver {
    using W = TEDeklaracjeWizardForm;
    QStringList Seen;                               // the steps and boxes in their order
    QStringList Kwoty{QStringLiteral("12 345,67")}; // typed per amount page, the last one again after
    QStringList Persons;                            // whose amount was asked
    QStringList Plan, Failures, Results;
    bool PlanSendVisible = false, PlanCloseVisible = false;
    QString PlanAnswer = QStringLiteral("Wyślij");
    std::function<void(W*)> OnProgress; // once per run, at the first progress page
    std::function<void(W*)> OnPlan;     // at each plan, before it is answered
    bool TryFile = true;                // the first amount page's "Wczytaj z pliku…" is clicked first
    bool FileTried = false;
    QString KwotaHint;
    QString Picture; // a prefix: every page is saved once as <prefix>_<page>.png
    int KwotaPages = 0;
    QTimer Timer;
    int LastWait = -1;
    bool ProgressSeen = false;

    // The newest driver acts; older ones stand by until it goes.
    static inline std::vector<TWizardDriver*> Drivers;
    TWizardDriver() {
        Drivers.push_back(this);
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
        Timer.start();
    }
    void Save(W* w, const char* Page) {
        if (!Picture.isEmpty())
            w->grab().save(PicturesDir() + u'/' + Picture + u'_' + QLatin1String(Page) + ".png");
    }
    static void Click(QPushButton* B) {
        ASSERT_TRUE(B->isVisible() && B->isEnabled()) << B->objectName().toStdString();
        QTest::mouseClick(B, Qt::LeftButton);
    }
    ~TWizardDriver() { std::erase(Drivers, this); }
    void Tick() {
        if (Drivers.empty() || Drivers.back() != this) return;
        QWidget* m = QApplication::activeModalWidget();
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m); box && box->isVisible()) {
            Seen << QStringLiteral("box: ") + box->LabelText()->text();
            if (W* w = W::Current()) Save(w, "upo_box");
            // The check's question "Czy przerwać?" goes on with "Nie", the saving question saves, a notice
            // closes.
            for (const char* text : {"Nie", "Zapisz", "Zamknij"})
                if (kit::Press(box, QLatin1String(text))) return;
            box->close();
            return;
        }
        if (auto* d = qobject_cast<QFileDialog*>(m); d && d->isVisible()) {
            Seen << d->objectName();
            d->reject();
            return;
        }
        W* w = W::Current();
        if (!w || m != w || !w->isVisible()) return;
        if (w->Page() == W::pgProgress && !ProgressSeen &&
            w->ProgressLabel()->text().startsWith(QStringLiteral("Wysyłanie"))) {
            ProgressSeen = true;
            Seen << QStringLiteral("progress: ") + w->ProgressLabel()->text();
            Save(w, "progress");
            if (OnProgress) OnProgress(w);
            return;
        }
        if (!w->IsWaiting() || w->WaitCount() == LastWait) return;
        LastWait = w->WaitCount();
        switch (w->Page()) {
        case W::pgPlan:
            Seen << QStringLiteral("plan");
            Plan = Lines(w->PlanList());
            Failures = w->FailureList()->isVisible() ? Lines(w->FailureList()) : QStringList();
            PlanSendVisible = w->SendButton()->isVisible();
            PlanCloseVisible = w->CloseButton()->isVisible();
            Save(w, "plan");
            if (OnPlan) OnPlan(w);
            Click(PlanAnswer == QStringLiteral("Wyślij") && PlanSendVisible ? w->SendButton()
                  : PlanCloseVisible                                        ? w->CloseButton()
                                                                            : w->CancelButton());
            break;
        case W::pgKwota: {
            Seen << QStringLiteral("kwota");
            Persons << w->PersonLabel()->text();
            KwotaHint = w->KwotaHint()->text();
            // Last year's file: the chooser comes (and is cancelled, from a later tick: the click waits in
            // it), then this page is taken again; it stays and says so.
            if (KwotaPages == 0 && TryFile && w->KwotaFileButton()->isVisible() && !FileTried) {
                FileTried = true;
                Persons.removeLast();
                LastWait = -1;
                QPushButton* b = w->KwotaFileButton();
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                break;
            }
            if (FileTried && KwotaPages == 0) {
                EXPECT_EQ(w->Page(), W::pgKwota);
                EXPECT_FALSE(w->KwotaError()->text().isEmpty());
            }
            const QString text = Kwoty.value(KwotaPages, Kwoty.last());
            ++KwotaPages;
            if (text.isEmpty()) {
                Click(w->KwotaCancelButton());
                break;
            }
            // A negative amount is refused in the window first.
            if (KwotaPages == 1) {
                w->KwotaEdit()->setFocus();
                QTest::keyClicks(w->KwotaEdit(), QStringLiteral("-5"));
                QTest::keyClick(w->KwotaEdit(), Qt::Key_Return);
                EXPECT_EQ(w->Page(), W::pgKwota);
                EXPECT_FALSE(w->KwotaError()->text().isEmpty());
                Save(w, "kwota_refused");
                w->KwotaEdit()->selectAll();
            }
            QTest::keyClicks(w->KwotaEdit(), text);
            Save(w, "kwota");
            QTest::keyClick(w->KwotaEdit(), Qt::Key_Return);
            break;
        }
        case W::pgResult:
            Seen << QStringLiteral("result");
            Results = Lines(w->ResultList());
            Save(w, "result");
            Click(w->ResultCloseButton());
            break;
        case W::pgProgress:
            break;
        }
    }
};

struct EDeklaracjeWizard : ClosingTable {
    std::unique_ptr<TTestGateway> Gateway;
    QString File;
    static inline QStringList Log;
    std::function<int(const QString&, const QString&, int)> Shell;
    // The closing page shown, the form sent from its row and refused (409).
    void RefusedFromItsRow(TPITFormul* Mine) {
        ShowClosingPage();
        Gateway->SendMode = eform_test::TGatewayMode::Refuse;
        {
            TWizardDriver first;
            ClickIn(RowOf(Mine)->ActionButton());
        }
        ASSERT_TRUE(RowOf(Mine));
        ASSERT_TRUE(RowOf(Mine)->StatusLabel()->text().startsWith(QStringLiteral("409")));
    }
    void SetUp() override {
        ClosingTable::SetUp();
        // The system message box ("Dołączono UPO…") as the program shows it.
        Shell = platform::ShellServices().MessageBox;
        platform::ShellServices().MessageBox = ShowAppMessageBoxForm;
        TEDeklaracjeWizardForm::RegisterWindow();
        Gateway = std::make_unique<TTestGateway>(dir.path());
        Gateway->ReceiptAfterPolls = 1;
        // The receipt comes at the second request: the wait for it must not end first on a loaded machine.
        Setting("PollTimeoutMs", QStringLiteral("30000"));
        File = dir.filePath(QStringLiteral("zeznanie.Ryco2022Kvo"));
        Log.clear();
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { Log << m; });
    }
    void TearDown() override {
        qInstallMessageHandler(nullptr);
        platform::ShellServices().MessageBox = Shell;
        Gateway.reset();
        ClosingTable::TearDown();
    }
    static void Setting(const char* Name, const QString& Value) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             eformzublib::cEFormSettingsKey, QString::fromLatin1(Name),
                                             Value);
    }
    TPITFormul* Pit37(TKogoDanePIT Kogo = kogo_podatnika) {
        for (TPITFormul* f : R->FormulListByClass<uRozliczenie::TPIT37>())
            if (f->Kogo() == Kogo) return f;
        return nullptr;
    }
    // A typed and saved return: sending asks nothing about saving.
    TPITFormul* SavedPit37(int Kind = 1) {
        Open(Kind);
        TPITFormul* f = Add(PIT37);
        FillReturn(f, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
        if (Kind == 4)
            FillReturn(Add(PIT37, kogo_malzonka), QStringLiteral("02070803628"), QStringLiteral("Nowak"));
        SaveNow();
        return f;
    }
    void SaveNow() {
        W->SetCurrentFileName(File);
        W->Zapisz();
        ASSERT_FALSE(R->Modified());
    }
    // The file as a new window reads it: the taxpayer's (or spouse's) return's reference and result text.
    std::pair<QString, QString> Reopened(TKogoDanePIT Kogo = kogo_podatnika) {
        EXPECT_TRUE(QFileInfo::exists(File));
        EXPECT_TRUE(W->SetRozliczenieVisible(false));
        TWizardDriver boxes;
        W->OpenFile(File);
        EXPECT_TRUE(W->RozliczenieVisible()) << Joined(boxes.Seen);
        R = W->RozliczenieCore()->Rozliczenie();
        TPITFormul* f = R ? Pit37(Kogo) : nullptr;
        return f ? std::pair{f->GeteDekNrRef(), eformzublib::ResultTextDecoded(f->UPOData())}
                 : std::pair<QString, QString>{};
    }
    // Every file under the test's folder (the saved return, the settings, the program's run folder) and the
    // log hold none of the typed digits.
    void ExpectNoTrace(const QString& Digits) {
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly) || f.size() > (64 << 20)) continue;
            const QByteArray b = f.readAll();
            EXPECT_FALSE(b.contains(Digits.toUtf8())) << f.fileName().toStdString();
        }
        EXPECT_FALSE(Log.join(u' ').contains(Digits));
    }
    QString KwotaSent(int I) const {
        const QString& s = Gateway->Sent.value(I);
        const qsizetype at = s.indexOf(QStringLiteral("<podp:Kwota>"));
        return at < 0 ? QString() : s.mid(at + 12, s.indexOf(u'<', at + 12) - at - 12);
    }
};

// The round of a PIT-37 from the closing page's row: plan, the amount chooser cancelled, the typed amount,
// progress, the receipt, the result; the closing page and the reopened file keep reference, 200 and the
// receipt; a second sending plans "już złożony" with only "Zamknij"; the amount is nowhere.
TEST_F(EDeklaracjeWizard, APIT37GoesOutFromItsRowAndKeepsItsReceipt) {
    TPITFormul* mine = SavedPit37();
    // The typed return beside the pictures, for trying the round by hand with tools/test-gateway.
    QFile::remove(PicturesDir() + QStringLiteral("/pit37.Ryco2022Kvo"));
    QFile::copy(File, PicturesDir() + QStringLiteral("/pit37.Ryco2022Kvo"));
    ShowClosingPage();
    TWizardDriver driver;
    driver.Picture = QStringLiteral("pit37");
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(driver.Plan.size(), 1);
    EXPECT_TRUE(driver.Plan.value(0).endsWith(QStringLiteral(": wysłanie"))) << Joined(driver.Plan);
    EXPECT_TRUE(driver.PlanSendVisible);
    ASSERT_EQ(Gateway->Sent.size(), 1)
        << Joined(driver.Seen) << Joined(driver.Plan) << Joined(driver.Failures) << Joined(driver.Results);
    EXPECT_EQ(KwotaSent(0), QStringLiteral("12345.67"));
    const QString seen = driver.Seen.join(u'|');
    EXPECT_TRUE(seen.contains(QStringLiteral("plan|kwota|OpenDialog1|kwota|progress: Wysyłanie: ")))
        << seen.toStdString();
    // The page says what is asked and why.
    EXPECT_TRUE(
        driver.KwotaHint.contains(QStringLiteral("kwoty przychodu wykazanej w zeznaniu podatnika za rok "
                                                 "poprzedni")))
        << driver.KwotaHint.toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("(1/1)|box: Dołączono UPO"))) << seen.toStdString();
    EXPECT_TRUE(seen.endsWith(QStringLiteral("|result"))) << seen.toStdString();
    EXPECT_TRUE(driver.Persons.value(0).contains(QStringLiteral("…0274"))) << Joined(driver.Persons);
    ASSERT_EQ(driver.Results.size(), 1);
    EXPECT_TRUE(
        driver.Results[0].contains(QStringLiteral(": 200 – dokument przyjęty, UPO wydane, nr ref. REF1")))
        << Joined(driver.Results);
    EXPECT_EQ(TEDeklaracjeWizardForm::Current(), nullptr);
    // The closing page shows what the file holds.
    TZakonczenieTableRow* row = RowOf(mine);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->RefLabel()->text(), QStringLiteral("REF1"));
    EXPECT_EQ(row->StatusLabel()->text(), QStringLiteral("200 - dokument przyjęty, UPO wydane"));
    ASSERT_SOON(RowOf(mine) && RowOf(mine)->UPOCheckBox()->isChecked());
    W->grab().save(PicturesDir() + QStringLiteral("/pit37_closing_page.png"));
    EXPECT_FALSE(R->Modified());
    // Back on the forms, a form is shown at once, and the return and the receipt the sending attached are
    // drawn.
    QTest::mouseClick(W->TabItem(1), Qt::LeftButton);
    ASSERT_SOON(!W->CoDalejVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page_drawn_helpers::ViewDrawn(W->ActivePageView()); }, 8000))
        << "no form shown on the forms page";
    page_drawn_helpers::EveryTabDrawn(W, "after_receipt");
    ExpectNoTrace(QStringLiteral("1234567"));
    ExpectNoTrace(QStringLiteral("12 345"));

    const auto [ref, result] = Reopened();
    EXPECT_EQ(ref, QStringLiteral("REF1"));
    EXPECT_TRUE(result.contains(QStringLiteral("States=301,302,200"))) << result.toStdString();
    EXPECT_TRUE(eformzublib::EntryValue(eformzublib::ResultEntries(result).value(2), QStringLiteral("UPO"))
                    .contains(QStringLiteral("REF1")));

    TWizardDriver again;
    again.Picture = QStringLiteral("pit37_again");
    W->Wyslij();
    EXPECT_EQ(again.Plan.size(), 1);
    EXPECT_TRUE(again.Plan.value(0).endsWith(QStringLiteral(": już złożony, nie zostanie wysłany ponownie")));
    EXPECT_FALSE(again.PlanSendVisible);
    EXPECT_TRUE(again.PlanCloseVisible);
    EXPECT_EQ(Gateway->Sent.size(), 1);
}

// Kind 4 from the menu: two returns, two amounts asked by whose they are, each declaration signed by its own.
// The office and the country as a text import writes them, by their names: the sent document carries the
// register's codes. A name no list knows has no code: the check before sending finds it, and nothing goes.
TEST_F(EDeklaracjeWizard, AnOfficeAndACountryNamedByTheirNamesGoOutAsTheirCodes) {
    Open(1);
    TPITFormul* f = Add(PIT37);
    FillReturn(f, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    IDataTransferForm* d = f->DataTransferForm();
    const auto write = [&](const char* Symbol, const QString& Text) {
        TIntfPtr<IDataTransferItem> box = check_test_helpers::BoxOf(d, QLatin1String(Symbol));
        ASSERT_TRUE(box) << Symbol;
        ASSERT_TRUE(SetItemValueFromText(box.Get(), Text)) << Symbol;
    };
    // Unknown to the lists: refused before sending.
    write("9", QStringLiteral("URZĄD SKARBOWY W NIGDZIE"));
    write("15", QStringLiteral("ATLANTYDA"));
    R->Calculate();
    SaveNow();
    ShowClosingPage();
    {
        TWizardDriver refused;
        ClickIn(RowOf(f)->ActionButton());
        const QString failures = refused.Failures.join(u'|');
        EXPECT_TRUE(failures.contains(QStringLiteral("poz. 9: to nie jest kod urzędu skarbowego")))
            << failures.toStdString();
        EXPECT_TRUE(failures.contains(QStringLiteral("poz. 15: to nie jest kod kraju")))
            << failures.toStdString();
    }
    EXPECT_TRUE(Gateway->Sent.isEmpty());

    // The register's names: the codes go out.
    QTest::mouseClick(W->TabItem(1), Qt::LeftButton);
    write("9", QStringLiteral("URZĄD SKARBOWY WARSZAWA-MOKOTÓW"));
    write("15", QStringLiteral("POLSKA"));
    R->Calculate();
    SaveNow();
    // The return beside the pictures, for trying the sending by hand with tools/test-gateway.
    QFile::remove(PicturesDir() + QStringLiteral("/pit37_nazwy.Ryco2022Kvo"));
    QFile::copy(File, PicturesDir() + QStringLiteral("/pit37_nazwy.Ryco2022Kvo"));
    ShowClosingPage();
    TWizardDriver driver;
    ClickIn(RowOf(f)->ActionButton());
    ASSERT_EQ(Gateway->Sent.size(), 1) << Joined(driver.Seen) << Joined(driver.Failures);
    const QString sent = Gateway->Sent[0];
    EXPECT_TRUE(sent.contains(QStringLiteral("<KodUrzedu>1433</KodUrzedu>"))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("<KodKraju>PL</KodKraju>"))) << sent.toStdString();
    // The boxes keep the names the person sees.
    EXPECT_EQ(GetItemValueText(check_test_helpers::BoxOf(d, QStringLiteral("9")).Get()),
              QStringLiteral("URZĄD SKARBOWY WARSZAWA-MOKOTÓW"));
}

TEST_F(EDeklaracjeWizard, APairIsSignedEachByItsOwnPerson) {
    SavedPit37(4);
    ShowClosingPage();
    TWizardDriver driver;
    driver.Picture = QStringLiteral("pair");
    driver.Kwoty = {QStringLiteral("1 000"), QStringLiteral("2000,5")};
    W->MenuItem(QStringLiteral("miWyslij"))->trigger();
    ASSERT_EQ(Gateway->Sent.size(), 2) << Joined(driver.Seen) << Joined(driver.Results);
    ASSERT_EQ(driver.Persons.size(), 2);
    EXPECT_TRUE(driver.Persons[0].contains(QStringLiteral("…0274"))) << Joined(driver.Persons);
    EXPECT_TRUE(driver.Persons[1].contains(QStringLiteral("…3628"))) << Joined(driver.Persons);
    for (int i = 0; i < 2; ++i) {
        const bool spouse = !Gateway->Sent[i].contains(QStringLiteral("5260250274"));
        EXPECT_EQ(KwotaSent(i), spouse ? QStringLiteral("2000.50") : QStringLiteral("1000.00"))
            << Gateway->Sent[i].toStdString();
    }
    EXPECT_EQ(driver.Results.size(), 2) << Joined(driver.Results);
    // The closing page read every row again.
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        TZakonczenieTableRow* row = RowOf(Pit37(kogo));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->StatusLabel()->text(), QStringLiteral("200 - dokument przyjęty, UPO wydane"));
        EXPECT_EQ(row->ButtonAction(), A::Done);
    }
    EXPECT_EQ(Reopened(kogo_podatnika).first, QStringLiteral("REF1"));
    EXPECT_EQ(Reopened(kogo_malzonka).first, QStringLiteral("REF2"));
    ExpectNoTrace(QStringLiteral("2000,5"));
}

// Every failure of the sending or of the receipt request leaves the file with the state before and every
// answer received; the result says what happened, and the next sending plans what is left to do.
TEST_F(EDeklaracjeWizard, NothingIsLostWhateverTheGatewayAnswers) {
    using M = eform_test::TGatewayMode;
    SavedPit37();
    Setting("InactivityTimeoutMs", QStringLiteral("200"));
    Setting("BodyCapBytes", QStringLiteral("4096"));
    const struct {
        M Mode;
        bool Poll;
        const char* Line;
        bool MayHaveArrived;
    } cases[] = {
        {M::ServerError, false, "Bramka e-Deklaracji odpowiedziała błędem HTTP 500.", false},
        {M::Fault, false, "Bramka e-Deklaracji zgłosiła błąd: Błąd bramki", false},
        {M::Refuse, false, "409 – dokument zawiera niewłaściwą liczbę lub rodzaj elementów", false},
        {M::Silent, false, "Bramka e-Deklaracji nie odpowiada.", true},
        {M::Garbage, false, "Bramka e-Deklaracji odpowiedziała, ale jej odpowiedzi nie można odczytać.",
         true},
        {M::TooLong, false,
         "Bramka e-Deklaracji odpowiedziała, ale jej odpowiedź jest za duża, by ją odczytać.", true},
        {M::ServerError, true, "Bramka e-Deklaracji odpowiedziała błędem HTTP 500.", false},
        {M::Fault, true, "Bramka e-Deklaracji zgłosiła błąd: Błąd bramki", false},
        {M::Refuse, true, "404 – opis 404",
         false}, // a code the program has no words for; sent again next time
        {M::Silent, true, "Bramka e-Deklaracji nie odpowiada.", false},
        {M::Garbage, true, "Bramka e-Deklaracji odpowiedziała, ale jej odpowiedzi nie można odczytać.",
         false},
        {M::TooLong, true,
         "Bramka e-Deklaracji odpowiedziała, ale jej odpowiedź jest za duża, by ją odczytać.", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.Line) + (c.Poll ? " (UPO)" : " (wysyłka)");
        // The state before: nothing sent yet.
        TPITFormul* f = Pit37();
        f->SetUPOData(QString());
        f->SeteDekNrRef(QString());
        SaveNow();
        Gateway->SendMode = c.Poll ? M::Normal : c.Mode;
        Gateway->PollMode = c.Poll ? c.Mode : M::Normal;
        Gateway->Sent.clear();
        TWizardDriver driver;
        W->Wyslij();
        ASSERT_EQ(driver.Results.size(), 1) << what << Joined(driver.Seen);
        EXPECT_TRUE(driver.Results[0].contains(QString::fromUtf8(c.Line))) << what << Joined(driver.Results);
        const QString caution = QStringLiteral("Dokument mógł dotrzeć do bramki");
        EXPECT_EQ(driver.Results[0].contains(caution), c.MayHaveArrived) << what << Joined(driver.Results);
        // "No answer" only where none came.
        EXPECT_EQ(driver.Results[0].contains(QStringLiteral("brak odpowiedzi bramki")),
                  c.Mode == M::Silent && !c.Poll)
            << what << Joined(driver.Results);
        const auto [ref, result] = Reopened();
        EXPECT_TRUE(ref.isEmpty()) << what;
        const bool refused = c.Mode == M::Refuse;
        // A sending without an answer is kept as what it was: no reference, nothing received (0).
        const QString states =
            c.Poll    ? (refused ? QStringLiteral("States=301,404\r\n") : QStringLiteral("States=301\r\n"))
            : refused ? QStringLiteral("States=409\r\n")
                      : QStringLiteral("States=0\r\n");
        EXPECT_TRUE(result.contains(states)) << what << result.toStdString();
        EXPECT_FALSE(driver.Results[0].contains(QStringLiteral("sprawdź jego status"))) << what;
        // The next sending fetches the receipt of a form left at 30x and sends a refused one again.
        Gateway->SendMode = Gateway->PollMode = M::Normal;
        TWizardDriver next;
        next.PlanAnswer = QStringLiteral("Anuluj");
        W->Wyslij();
        // Where a new sending is offered, the caution is said again (the table's row: below).
        EXPECT_TRUE(next.Plan.value(0).contains(c.Poll && !refused ? QStringLiteral(": pobranie UPO")
                                                                   : QStringLiteral(": wysłanie")))
            << what << Joined(next.Plan);
        EXPECT_EQ(next.Plan.value(0).contains(caution), c.MayHaveArrived) << what << Joined(next.Plan);
    }
}

// While the gateway answers slowly the window repaints and takes Przerwij: the sending under way still gets
// its answer and is kept, the receipt wait stops, and the form asks for its receipt at the next sending.
// Closing the main window is refused meanwhile.
TEST_F(EDeklaracjeWizard, PrzerwijStopsTheWaitButKeepsTheSendingsAnswer) {
    SavedPit37(4);
    Gateway->DelayMs = 40;
    Gateway->ReceiptAfterPolls = 1000;
    Setting("PollTimeoutMs", QStringLiteral("60000"));
    TWizardDriver driver;
    driver.Picture = QStringLiteral("przerwij");
    int paints = 0, ticks = 0;
    bool closeRefused = false;
    QTimer ticker;
    QPointer<QLabel> label;
    // A timer asks for a repaint of the window now and then; the paints come only while the loop turns.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        if (label) label->update();
    });
    struct TPaintCounter : QObject {
        int* N;
        explicit TPaintCounter(int* n) : N(n) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*N;
            return false;
        }
    } counter(&paints);
    driver.OnProgress = [&](TEDeklaracjeWizardForm* w) {
        label = w->ProgressLabel();
        label->installEventFilter(&counter);
        ticker.start(10);
        QTimer::singleShot(150, w, [&, w] {
            closeRefused = !W->close();
            QTest::mouseClick(w->StopButton(), Qt::LeftButton);
            EXPECT_FALSE(w->StopButton()->isEnabled());
        });
    };
    W->Wyslij();
    EXPECT_GT(ticks, 5);
    EXPECT_GT(paints, 3);
    EXPECT_TRUE(closeRefused);
    // The first return's sending had its answer; the second was never sent.
    ASSERT_EQ(Gateway->Sent.size(), 1) << Joined(driver.Results);
    ASSERT_EQ(driver.Results.size(), 2) << Joined(driver.Results);
    EXPECT_TRUE(driver.Results.join(u'|').contains(QStringLiteral("przerwano"))) << Joined(driver.Results);
    EXPECT_TRUE(driver.Results.join(u'|').contains(QStringLiteral("przerwano, nie wysłano")))
        << Joined(driver.Results);
    EXPECT_TRUE(W->isVisible());
    const auto [ref, result] = Reopened();
    EXPECT_TRUE(result.contains(QStringLiteral("IdRefs=REF1"))) << result.toStdString();
    Gateway->DelayMs = 0;
    Gateway->Received = true;
    // The amount given before is not asked again in this run of the program.
    TWizardDriver next;
    next.Kwoty = {QStringLiteral("0,00")};
    W->Wyslij();
    EXPECT_TRUE(Joined(next.Plan).find(": pobranie UPO") != std::string::npos) << Joined(next.Plan);
    EXPECT_EQ(next.KwotaPages, 0);
    EXPECT_EQ(Gateway->Sent.size(), 2);
    EXPECT_EQ(KwotaSent(1), QStringLiteral("12345.67"));
}

// "Sprawdź status" waits for the gateway with the window locked and the table under its busy overlay; the
// answer comes into the row.
TEST_F(EDeklaracjeWizard, TheStatusCheckLocksTheTableUntilTheAnswer) {
    TPITFormul* mine = SavedPit37();
    ShowClosingPage();
    // No receipt: the sending's short wait for it ends and leaves the row at "Sprawdź status".
    Gateway->ReceiptAfterPolls = 1000;
    Setting("PollTimeoutMs", QStringLiteral("300"));
    {
        TWizardDriver driver;
        ClickIn(RowOf(mine)->ActionButton());
    }
    TZakonczenieTableRow* row = RowOf(mine);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->ButtonAction(), A::CheckStatus);
    Gateway->Received = true;
    Gateway->DelayMs = 40;
    bool overlay = false, rowLocked = false, windowLocked = false, closeRefused = false;
    QTimer::singleShot(60, [&] {
        overlay = Table()->BusyOverlay() && Table()->BusyOverlay()->isVisible();
        rowLocked = !row->isEnabled();
        windowLocked = W->GetLockInterface();
        closeRefused = !W->close();
    });
    auto texts = check_test_helpers::ExpectBoxes({QStringLiteral("Zamknij")});
    ClickIn(row->ActionButton());
    EXPECT_EQ(texts->join(u'|'),
              QStringLiteral(
                  "Status dokumentu o numerze referencyjnym REF1: 200 - dokument przyjęty, UPO wydane."));
    EXPECT_TRUE(overlay);
    EXPECT_TRUE(rowLocked);
    EXPECT_TRUE(windowLocked);
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(Table()->BusyOverlay(), nullptr);
    EXPECT_FALSE(W->GetLockInterface());
    ASSERT_TRUE(RowOf(mine));
    EXPECT_EQ(RowOf(mine)->StatusLabel()->text(), QStringLiteral("200 - dokument przyjęty, UPO wydane"));
    EXPECT_TRUE(RowOf(mine)->isEnabled());
}

// Without the gateway's address the result page names the setting; nothing is checked or sent. A cancelled
// amount sends nothing either.
TEST_F(EDeklaracjeWizard, AnEmptyAddressOrACancelledAmountSendsNothing) {
    SavedPit37();
    Setting("GatewayURL", QString());
    TWizardDriver driver;
    driver.Picture = QStringLiteral("no_address");
    W->Wyslij();
    EXPECT_EQ(driver.Seen.value(driver.Seen.size() - 1), QStringLiteral("result")) << Joined(driver.Seen);
    EXPECT_FALSE(driver.Seen.contains(QStringLiteral("plan"))) << Joined(driver.Seen);
    ASSERT_EQ(driver.Results.size(), 1);
    EXPECT_TRUE(driver.Results[0].contains(QStringLiteral("wierszem GatewayURL=https://")));
    EXPECT_TRUE(
        driver.Results[0].contains(platform::TSettingsStore::FileName(platform::TRegistryRoot::CurrentUser)))
        << Joined(driver.Results);
    EXPECT_TRUE(Gateway->Sent.isEmpty());

    Setting("GatewayURL", Gateway->server.BaseUrl());
    TWizardDriver cancel;
    cancel.Kwoty = {QString()};
    W->Wyslij();
    EXPECT_EQ(cancel.KwotaPages, 1);
    EXPECT_TRUE(cancel.Results.isEmpty());
    EXPECT_TRUE(Gateway->Sent.isEmpty());
    EXPECT_EQ(TEDeklaracjeWizardForm::Current(), nullptr);
}

// The amount as the program writes numbers: two decimals at most, 0,00 accepted, negative or unreadable
// refused.
TEST(EDeklaracjeWizardKwota, ReadsTheProgramsNumberFormat) {
    const struct {
        const char* Text;
        bool Ok;
        int64_t Kwota;
    } cases[] = {
        {"12 345,67", true, 123456700},
        {"12345.67", true, 123456700},
        {"0,00", true, 0},
        {"7", true, 70000},
        {"7,5", true, 75000},
        {" 1 000 ", true, 10000000},
        {"-5", false, 0},
        {"1,234", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"1,2,3", false, 0},
        {"12,", true, 120000},
    };
    for (const auto& c : cases) {
        int64_t k = -1;
        EXPECT_EQ(TEDeklaracjeWizardForm::ParseKwota(QString::fromUtf8(c.Text), k), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(k, c.Kwota) << c.Text;
        }
    }
}

// The closing row keeps the latest attempt: a refusal shows the program's words for its code and offers
// "Wyślij ponownie"; a later attempt that got no usable answer replaces it, says its status cannot be asked
// for (no reference) and offers "Wyślij". The amount is asked once for all attempts: a refusal that is not of
// the authorisation data keeps it.
TEST_F(EDeklaracjeWizard, TheClosingRowKeepsTheLatestAttemptAndTheAmountIsAskedOnce) {
    using M = eform_test::TGatewayMode;
    TPITFormul* mine = SavedPit37();
    IDataTransferForm* d = mine->DataTransferForm();
    for (const auto& [nr, text] :
         {std::pair{52, QStringLiteral("60000")}, std::pair{53, QStringLiteral("3000")},
          std::pair{56, QStringLiteral("4000")}})
        EXPECT_TRUE(SetItemValueFromText(d->FindItem(nr).Get(), text)) << nr;
    R->Calculate();
    SaveNow();
    ShowClosingPage();
    Gateway->SendMode = M::Refuse;
    TWizardDriver first;
    first.TryFile = false;
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(first.KwotaPages, 1);
    ASSERT_EQ(first.Results.size(), 1) << Joined(first.Seen);
    EXPECT_TRUE(first.Results[0].contains(QStringLiteral("odrzucony, 409 – dokument zawiera")))
        << Joined(first.Results);
    ASSERT_TRUE(RowOf(mine));
    EXPECT_EQ(RowOf(mine)->StatusLabel()->text(),
              QStringLiteral("409 - dokument zawiera niewłaściwą liczbę lub rodzaj elementów"));
    EXPECT_EQ(RowOf(mine)->ActionButton()->Text(), QStringLiteral("Wyślij ponownie"));

    // Refused for its elements: the amount stays; the answer this time is unreadable.
    Gateway->SendMode = M::Garbage;
    TWizardDriver second;
    second.TryFile = false;
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(second.KwotaPages, 0);
    ASSERT_EQ(second.Results.size(), 1) << Joined(second.Seen);
    EXPECT_FALSE(second.Results[0].contains(QStringLiteral("sprawdź jego status"))) << Joined(second.Results);
    EXPECT_TRUE(second.Results[0].contains(QStringLiteral("bez numeru referencyjnego")))
        << Joined(second.Results);
    ASSERT_TRUE(RowOf(mine));
    EXPECT_EQ(RowOf(mine)->StatusLabel()->text(),
              QStringLiteral("Bramka e-Deklaracji odpowiedziała, ale jej odpowiedzi nie można odczytać. ") +
                  eformzublib::MayHaveArrivedCaution());
    EXPECT_TRUE(RowOf(mine)->RefLabel()->text().isEmpty());
    EXPECT_EQ(RowOf(mine)->ActionButton()->Text(), QStringLiteral("Wyślij"));
    EXPECT_FALSE(RowOf(mine)->ArrowButton()->isVisible());

    // Not refused: the amount given stays for the next sending, which goes through with its receipt.
    Gateway->SendMode = M::Normal;
    TWizardDriver third;
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(third.KwotaPages, 0) << Joined(third.Seen);
    ASSERT_EQ(Gateway->Sent.size(), 1); // the gateway keeps only the documents it took
    EXPECT_EQ(KwotaSent(0), QStringLiteral("12345.67"));
    EXPECT_TRUE(third.Seen.join(u'|').contains(QStringLiteral("box: Dołączono UPO"))) << Joined(third.Seen);
}

// While the receipt of a new sending is awaited, its row shows that sending's state, not the refusal before.
TEST_F(EDeklaracjeWizard, WhileTheReceiptIsAwaitedTheRowShowsThisSending) {
    using M = eform_test::TGatewayMode;
    TPITFormul* mine = SavedPit37();
    ASSERT_NO_FATAL_FAILURE(RefusedFromItsRow(mine));
    Gateway->SendMode = M::Normal;
    Gateway->ReceiptAfterPolls = 1000;
    Gateway->DelayMs = 20;
    QString shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TEDeklaracjeWizardForm* w = TEDeklaracjeWizardForm::Current();
        if (!shown.isEmpty() || !w ||
            !w->ProgressLabel()->text().startsWith(QStringLiteral("Oczekiwanie na UPO")))
            return;
        for (TZakonczenieTableRow* r : Table()->Rows())
            if (r->Formul() == mine) shown = r->StatusLabel()->text();
        QTest::mouseClick(w->StopButton(), Qt::LeftButton);
    });
    watch.start(5);
    TWizardDriver second;
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(shown, QStringLiteral("301 - dokument w trakcie przetwarzania")) << Joined(second.Results);
    ASSERT_TRUE(RowOf(mine));
    EXPECT_EQ(RowOf(mine)->ActionButton()->Text(), QStringLiteral("Sprawdź status"));
}

// A form sent again after a refusal, the gateway silent: its row says the sending is under way (not the
// refusal before); "Przerwij" keeps the countdown and says what the interruption waits for; the next plan
// tells an answer that could not be read from none at all.
TEST_F(EDeklaracjeWizard, WhileTheGatewayIsSilentTheWindowAndTheRowSayWhatIsAwaited) {
    using M = eform_test::TGatewayMode;
    TPITFormul* mine = SavedPit37();
    Setting("InactivityTimeoutMs", QStringLiteral("2500"));
    ASSERT_NO_FATAL_FAILURE(RefusedFromItsRow(mine));
    Gateway->SendMode = M::Silent;
    QString row, counting, stopped;
    bool pressed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TEDeklaracjeWizardForm* w = TEDeklaracjeWizardForm::Current();
        if (!w || w->Page() != TEDeklaracjeWizardForm::pgProgress) return;
        const QString text = w->ProgressLabel()->text();
        if (!text.contains(QStringLiteral("Czekam na odpowiedź bramki e-Deklaracji: jeszcze najwyżej")))
            return;
        if (!pressed) {
            for (TZakonczenieTableRow* r : Table()->Rows())
                if (r->Formul() == mine) row = r->StatusLabel()->text();
            counting = text;
            pressed = true;
            QTest::mouseClick(w->StopButton(), Qt::LeftButton);
        } else if (text != counting && stopped.isEmpty()) {
            stopped = text; // the countdown's next second, after Przerwij
        }
    });
    watch.start(5);
    {
        TWizardDriver second;
        ClickIn(RowOf(mine)->ActionButton());
        ASSERT_EQ(second.Results.size(), 1) << Joined(second.Seen);
        EXPECT_TRUE(second.Results[0].contains(QStringLiteral("brak odpowiedzi bramki")))
            << Joined(second.Results);
    }
    watch.stop();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(row, QStringLiteral("Trwa wysyłka do e-Deklaracji"));
    EXPECT_TRUE(
        stopped.startsWith(QStringLiteral("Wysyłanie: ")) &&
        stopped.contains(QStringLiteral("Czekam na odpowiedź bramki e-Deklaracji: jeszcze najwyżej")) &&
        stopped.endsWith(QStringLiteral("\nPrzerywanie: czekam na odpowiedź bramki na wysłany dokument…")))
        << qPrintable(stopped);
    // Once the run is over the row shows its outcome again.
    ASSERT_TRUE(RowOf(mine));
    EXPECT_TRUE(
        RowOf(mine)->StatusLabel()->text().startsWith(QStringLiteral("Bramka e-Deklaracji nie odpowiada.")))
        << qPrintable(RowOf(mine)->StatusLabel()->text());

    // No answer, then an unreadable one: each next plan says which came.
    for (const auto& [mode, line] :
         {std::pair{M::Silent, QStringLiteral("Poprzednia wysyłka nie dostała odpowiedzi bramki.")},
          std::pair{M::Garbage,
                    QStringLiteral("Bramka odpowiedziała na poprzednią wysyłkę nieczytelnie.")}}) {
        if (mode == M::Garbage) {
            Gateway->SendMode = M::Garbage;
            TWizardDriver unreadable;
            W->Wyslij();
        }
        Gateway->SendMode = M::Normal;
        TWizardDriver next;
        next.PlanAnswer = QStringLiteral("Anuluj");
        W->Wyslij();
        ASSERT_FALSE(next.Plan.isEmpty());
        EXPECT_TRUE(next.Plan[0].contains(QStringLiteral(": wysłanie. ") + line)) << Joined(next.Plan);
        EXPECT_TRUE(next.Plan[0].contains(eformzublib::MayHaveArrivedCaution())) << Joined(next.Plan);
    }
}

// The row of a form being sent says so from the moment its document goes, also at its first sending; while
// the plan is asked it still shows what it had.
TEST_F(EDeklaracjeWizard, TheRowSaysTheSendingIsUnderWayOnlyOnceItsDocumentGoes) {
    using M = eform_test::TGatewayMode;
    TPITFormul* mine = SavedPit37();
    Setting("InactivityTimeoutMs", QStringLiteral("2500"));
    ShowClosingPage();
    Gateway->SendMode = M::Silent;
    const auto status = [&] {
        return RowOf(mine) ? RowOf(mine)->StatusLabel()->text() : QStringLiteral("?");
    };
    QStringList before{QString()};
    for (int run = 0; run < 2; ++run) {
        QString atPlan = QStringLiteral("?"), waiting;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            TEDeklaracjeWizardForm* w = TEDeklaracjeWizardForm::Current();
            if (!waiting.isEmpty() || !w || w->Page() != TEDeklaracjeWizardForm::pgProgress ||
                !w->ProgressLabel()->text().contains(QStringLiteral("Czekam na odpowiedź bramki")))
                return;
            waiting = status();
            QTest::mouseClick(w->StopButton(), Qt::LeftButton);
        });
        watch.start(5);
        TWizardDriver driver;
        driver.TryFile = false;
        driver.OnPlan = [&](TEDeklaracjeWizardForm*) { atPlan = status(); };
        ClickIn(RowOf(mine)->ActionButton());
        watch.stop();
        EXPECT_EQ(atPlan, before.last()) << run << " " << Joined(driver.Seen);
        EXPECT_EQ(waiting, QStringLiteral("Trwa wysyłka do e-Deklaracji"))
            << run << " " << Joined(driver.Seen);
        before << status();
        EXPECT_TRUE(before.last().startsWith(QStringLiteral("Bramka e-Deklaracji nie odpowiada.")))
            << qPrintable(before.last());
    }
}

// Every list of findings the panel shows, in order, from the moment it is watched.
struct TPanelWatch {
    uFormulComponents::TMessagesPanel* Panel;
    TUiNotifyEvent Was;
    std::vector<QStringList> Shown;
    QStringList WhileLoading; // findings shown while the settlement was still being read or sent
    explicit TPanelWatch(TMainForm* W)
        : Panel(dynamic_cast<uFormulComponents::TMessagesPanel*>(W->MessagePanel())) {
        if (!Panel) return;
        Was = Panel->OnUpdatePanel;
        Panel->OnUpdatePanel = [this, W](QObject* Sender) {
            QStringList texts;
            for (int i = 0; i < Panel->MessageCount(); ++i)
                texts << Panel->GetMessage(i)->Text;
            Shown.push_back(texts);
            TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
            if (r && r->LoadingData()) WhileLoading << texts;
            if (Was) Was(Sender);
        };
    }
    ~TPanelWatch() {
        if (Panel) Panel->OnUpdatePanel = Was;
    }
    // The texts that contain Part in any list shown.
    QStringList Containing(const QString& Part) const {
        QStringList found;
        for (const QStringList& s : Shown)
            for (const QString& t : s)
                if (t.contains(Part) && !found.contains(t)) found << t;
        return found;
    }
};

// While the sending attaches the receipt and builds the forms tree anew, the panel shows only what the whole
// settlement gives: no finding of a half-read state (an advance "without revenue" in box 52, a contribution
// "corrected" to an income of nothing) flashes by.
TEST_F(EDeklaracjeWizard, TheReceiptStepShowsNoFindingsOfAHalfBuiltSettlement) {
    Open(1);
    TPITFormul* mine = Add(PIT37);
    FillReturn(mine, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    TPITFormul* pit11 = Add(PIT11_29);
    R->Calculate();
    IDataTransferForm* d11 = pit11->DataTransferForm();
    for (const auto& [symbol, text] :
         {std::pair{"29a", QStringLiteral("85000")}, std::pair{"30a", QStringLiteral("3000")},
          std::pair{"33", QStringLiteral("7000")}, std::pair{"95a", QStringLiteral("9000")}}) {
        TIntfPtr<IDataTransferItem> box;
        for (int i = 0; i < d11->ItemCount() && !box; ++i)
            if (auto item = d11->GetItem(i); item && item->GetUserSymbol() == QLatin1String(symbol))
                box = item;
        ASSERT_TRUE(box) << symbol;
        EXPECT_TRUE(SetItemValueFromText(box.Get(), text)) << symbol;
    }
    R->Calculate();
    SaveNow();
    ASSERT_EQ(GetItemValueText(mine->DataTransferForm()->FindItem(52).Get()), QStringLiteral("85000"));
    const QString contribution = GetItemValueText(mine->DataTransferForm()->FindItem(122).Get());
    ASSERT_FALSE(contribution.isEmpty());
    ShowClosingPage();
    TPanelWatch watch(W);
    ASSERT_TRUE(watch.Panel);

    TWizardDriver driver;
    driver.TryFile = false;
    ClickIn(RowOf(mine)->ActionButton());
    ASSERT_EQ(Gateway->Sent.size(), 1) << Joined(driver.Seen);
    EXPECT_TRUE(driver.Seen.join(u'|').contains(QStringLiteral("box: Dołączono UPO"))) << Joined(driver.Seen);
    QTest::qWait(50);
    EXPECT_EQ(Joined(watch.Containing(QStringLiteral("a nie podano kwoty przychodu"))), "");
    EXPECT_EQ(Joined(watch.Containing(QStringLiteral("Skorygowano kwotę składki"))), "");
    EXPECT_EQ(Joined(watch.WhileLoading), "");
    // The file the sending saved holds the whole settlement.
    EXPECT_FALSE(R->Modified());
    EXPECT_EQ(Reopened().first, QStringLiteral("REF1"));
    mine = Pit37();
    ASSERT_TRUE(mine);
    EXPECT_EQ(GetItemValueText(mine->DataTransferForm()->FindItem(52).Get()), QStringLiteral("85000"));
    EXPECT_EQ(GetItemValueText(mine->DataTransferForm()->FindItem(122).Get()), contribution);
}

// A statement made with "Nowe oświadczenie (PIT-OP)" is signed by its person, as a return is: the amount is
// asked for them by name, their data authorise the document, and the receipt attached to it names them.
TEST_F(EDeklaracjeWizard, APITOPStatementIsSignedByItsPersonAndItsReceiptNamesThem) {
    StartCore();
    W = NewWindow();
    ClickIn(W->CornerButton(3));
    R = W->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(R);
    TPITFormul* op = nullptr;
    for (TPITFormul* f : R->AllPITFormulList())
        if (f->FormulName().Symbol == cFormulSymbols()[size_t(PITOP)].Symbol) op = f;
    ASSERT_TRUE(op);
    IDataTransferForm* d = op->DataTransferForm();
    for (const auto& [nr, text] :
         std::initializer_list<std::pair<const char*, QString>>{{"1", QStringLiteral("5260250274")},
                                                                {"5", QStringLiteral("0271")},
                                                                {"6", QStringLiteral("Kowalski")},
                                                                {"7", QStringLiteral("Jan")},
                                                                {"8", QStringLiteral("14-05-1944")},
                                                                {"9", QStringLiteral("0000012345")}})
        EXPECT_TRUE(SetItemValueFromText(d->FindItem(QLatin1String(nr)).Get(), text)) << nr;
    R->Calculate();
    SaveNow();
    TWizardDriver driver;
    driver.Picture = QStringLiteral("pitop");
    W->MenuItem(QStringLiteral("miWyslij"))->trigger();
    ASSERT_EQ(Gateway->Sent.size(), 1)
        << Joined(driver.Seen) << Joined(driver.Failures) << Joined(driver.Results);
    EXPECT_EQ(driver.Persons, QStringList{QStringLiteral("Kwota autoryzacji dla: Jan Kowalski (…0274)")});
    const QString& sent = Gateway->Sent.front();
    EXPECT_TRUE(sent.contains(QStringLiteral("<Podmiot1><OsobaFizyczna><NIP>5260250274</NIP>")))
        << sent.toStdString();
    EXPECT_TRUE(sent.contains(
        QStringLiteral("<podp:NIP>5260250274</podp:NIP><podp:ImiePierwsze>Jan</podp:ImiePierwsze>"
                       "<podp:Nazwisko>Kowalski</podp:Nazwisko>")))
        << sent.toStdString();
    ASSERT_EQ(driver.Results.size(), 1);
    EXPECT_TRUE(driver.Results[0].contains(QStringLiteral(": 200 – dokument przyjęty")))
        << Joined(driver.Results);
    TPITFormul* upo = nullptr;
    for (TPITFormul* f : R->FormulListByClass<uRozliczenie::TUPO>())
        if (f->OwnerFormul() == op) upo = f;
    ASSERT_TRUE(upo);
    EXPECT_EQ(upo->DataTransferForm()->FindItem(23)->GetAsText(), QStringLiteral("Jan Kowalski"));
    // The receipt names the statement (its symbol) and its year, also when the receipt itself does not.
    EXPECT_EQ(upo->DataTransferForm()->FindItem(24)->GetAsText(), QStringLiteral("PIT-OP"));
    EXPECT_EQ(upo->DataTransferForm()->FindItem(25)->GetAsText(), QStringLiteral("2022"));
}

// The e-filing of a settlement of a database record: the embedded database with its exchange folder.
struct EDeklaracjeWizardDataBase : EDeklaracjeWizard {
    void SetUp() override {
        EDeklaracjeWizard::SetUp();
        savedDataBase = file_commands_fixture::UseEmbeddedDataBase(
            *this, dir.filePath(QStringLiteral("r.sdb")), dir.filePath(QStringLiteral("wymiana")));
    }
    void TearDown() override {
        EDeklaracjeWizard::TearDown();
        CoreFactories().DataBase = savedDataBase;
    }
    std::function<std::shared_ptr<IDataBaseModule>(TCore&)> savedDataBase;
};

// A record opened unchanged and sent: the filing saves into the record at each answer of the gateway, without
// a word (no file asked for, none written); opened again from the record it reads as sent with its receipt,
// and is not sent twice.
TEST_F(EDeklaracjeWizardDataBase, ARecordSentKeepsItsFilingInItsRecord) {
    Open(1);
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    FillReturn(Add(PIT37), QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    WhenModal([](QWidget* m) {
        auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
        if (!d) {
            m->close();
            return;
        }
        WhenModal([](QWidget* n) { n->close(); });
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("Jan DB"));
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    W->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    const QString id = W->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    const auto reopen = [&] {
        EXPECT_TRUE(W->SetRozliczenieVisible(false));
        EXPECT_TRUE(W->RozliczenieCore()->DataBaseLoad(id));
        R = W->RozliczenieCore()->Rozliczenie();
    };
    reopen();
    ASSERT_TRUE(R && Pit37());
    ASSERT_FALSE(R->Modified());
    const auto settlementFiles = [this] {
        QStringList found;
        for (const QString& folder : {dir.path(), QDir::currentPath(),
                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
            found << QDir(folder).entryList({QStringLiteral("*.Ryco2022Kvo")}, QDir::Files);
        return found;
    };
    const QStringList filesBefore = settlementFiles();

    TWizardDriver driver;
    driver.Picture = QStringLiteral("record");
    W->MenuItem(QStringLiteral("miWyslij"))->trigger();
    ASSERT_EQ(Gateway->Sent.size(), 1) << Joined(driver.Seen) << Joined(driver.Results);
    const QString seen = driver.Seen.join(u'|');
    EXPECT_FALSE(seen.contains(QStringLiteral("SaveDialog1"))) << seen.toStdString();
    // Saved at each answer of the gateway, into the record and without a word.
    EXPECT_FALSE(seen.contains(QStringLiteral("box: Rozliczenie zapisano"))) << seen.toStdString();
    EXPECT_EQ(driver.Results.size(), 1) << Joined(driver.Results);
    EXPECT_FALSE(R->Modified());
    EXPECT_EQ(W->CurrentFileName(), QStringLiteral("Jan DB"));
    EXPECT_EQ(W->RozliczenieCore()->DataBaseCurrentRecordID(), id);
    EXPECT_EQ(settlementFiles(), filesBefore);

    reopen();
    TPITFormul* f = Pit37();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GeteDekNrRef(), QStringLiteral("REF1"));
    const QString result = eformzublib::ResultTextDecoded(f->UPOData());
    EXPECT_TRUE(result.contains(QStringLiteral("States=301,302,200"))) << result.toStdString();
    TWizardDriver again;
    W->Wyslij();
    EXPECT_TRUE(again.Plan.value(0).endsWith(QStringLiteral(": już złożony, nie zostanie wysłany ponownie")))
        << Joined(again.Plan);
    EXPECT_EQ(Gateway->Sent.size(), 1);
}

} // namespace edeklaracje_wizard_test

} // namespace test_edeklaracje_wizard_form
