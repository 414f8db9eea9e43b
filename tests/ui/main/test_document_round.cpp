// One person's whole round through the document commands, as the menus and the start area offer them: a
// spouses-separately settlement made from the marriage questions, a value typed into the PIT-37, saved to a
// file and reopened from the recent files, renamed, checked, its kind changed and back, the persons swapped,
// split into two windows and joined again from the clipboard, saved to the embedded database and loaded back,
// one return sent from the closing page with its status checked and its receipt attached, and a correction.
#include "closing_table_fixture.h"
#include "file_commands_fixture.h"
#include "kind_commands_fixture.h"

#include "ui/main/db_dialogs.h"
#include "ui/main/tworz_korekte_form.h"

#include <QClipboard>
#include <QLineEdit>

using uComponents::TMenuItem;

namespace test_document_round {

using file_commands_fixture::cBox52;
using file_commands_fixture::cExt;

TPITFormul* PIT37Of(TRozliczenie* R, TKogoDanePIT Kogo) {
    for (TPITFormul* f : R->FormulListByClass<uRozliczenie::TPIT37>())
        if (f->Kogo() == Kogo) return f;
    return nullptr;
}

QString Box52(TRozliczenie* R) {
    TPITFormul* f = PIT37Of(R, kogo_podatnika);
    TIntfPtr<IDataTransferItem> i = f ? f->DataTransferForm()->FindItemByAnalytic(cBox52) : nullptr;
    return i ? GetItemValueText(i.Get()) : QStringLiteral("<none>");
}

using namespace closing_table_fixture;

struct DocumentRound : closing_table_fixture::ClosingTable {
    static void SetUpTestSuite() {
        ClosingTable::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void SetUp() override {
        ClosingTable::SetUp();
        // The program's clipboard, as its start installs it.
        platform::ShellServices().SetClipboardText = [](const QString& Text) {
            QGuiApplication::clipboard()->setText(Text);
            return true;
        };
        savedDataBase = file_commands_fixture::UseEmbeddedDataBase(
            *this, dir.filePath(QStringLiteral("r.sdb")), dir.filePath(QStringLiteral("wymiana")));
    }
    void TearDown() override {
        ClosingTable::TearDown();
        CoreFactories().DataBase = savedDataBase;
    }
    TRozliczenie* Settlement() const { return W->RozliczenieCore()->Rozliczenie(); }
    std::function<std::shared_ptr<IDataBaseModule>(TCore&)> savedDataBase;
};

TEST_F(DocumentRound, FromTheMarriageQuestionsToTheReceiptAndACorrection) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    W = NewWindow();

    // "Utwórz" / "automatycznie": married for part of the year gives two separate returns.
    Click(W->CornerButton(2));
    Click(W->findChild<uComponents::TSpeedButton*>(QStringLiteral("SpeedButton333")));
    ASSERT_SOON(W->NewRozliczenieSettingPopup()->isVisible());
    Tick(W->NewRozliczenieSettingCheckBox(3));
    bool created = false;
    OnNextModal([&created](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        ASSERT_TRUE(d);
        CreateWithPIT37(d, 4);
        created = true;
    });
    Click(W->CornerButton(4));
    ASSERT_SOON(created && !QApplication::activeModalWidget());
    R = Settlement();
    ASSERT_TRUE(R);
    ASSERT_EQ(int(R->RodzajRozliczenia()), 4);
    ASSERT_TRUE(PIT37Of(R, kogo_podatnika) && PIT37Of(R, kogo_malzonka));
    EXPECT_GT(W->FormulTree()->GetCount(nullptr), 0);
    FillReturn(PIT37Of(R, kogo_podatnika), QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    FillReturn(PIT37Of(R, kogo_malzonka), QStringLiteral("02070803628"), QStringLiteral("Kowalska"));
    file_commands_fixture::TypeIntoBox(W, QStringLiteral("52"), QStringLiteral("60000"));
    ASSERT_EQ(Box52(R), QStringLiteral("60000"));

    // Ctrl+S asks for a name; closed and reopened from the recent files, the value is back.
    const QString file = dir.filePath(QStringLiteral("kowalscy"));
    file_commands_fixture::ChooseInNextFileDialog(file);
    W->MenuItem(QStringLiteral("miZapisz"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(file + cExt));
    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    QTest::qWait(20);
    W->MenuItem(QStringLiteral("miHistory0"))->trigger();
    ASSERT_TRUE(W->RozliczenieVisible());
    EXPECT_EQ(Box52(Settlement()), QStringLiteral("60000"));
    EXPECT_FALSE(Settlement()->Modified());

    // Renamed in its folder, after the question.
    OnNextModal([](QWidget* M) {
        auto* d = dynamic_cast<TDBRenameRecordForm*>(M);
        ASSERT_TRUE(d);
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("kowalscy 2022"));
        ExpectBoxes({QStringLiteral("Tak")});
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    W->MenuItem(QStringLiteral("miZmienNazwe"))->trigger();
    const QString renamed = dir.filePath(QStringLiteral("kowalscy 2022") + cExt);
    EXPECT_EQ(W->CurrentFileName(), renamed);
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_FALSE(QFileInfo::exists(file + cExt));

    // Checked: findings go to the messages panel, a clean settlement says so.
    auto texts = ExpectBoxes({QStringLiteral("Ok")});
    W->SprawdzBledy();
    const int findings = W->MessagesPanel()->MessageCount();
    EXPECT_TRUE(findings > 0 ? W->MessagesVisible() && texts->isEmpty() : Joined(*texts) == "Brak błędów.")
        << findings << " " << Joined(*texts);
    EXPECT_TRUE(W->AllErrorsCheckBox()->isChecked());

    // Joint and back to separate returns; the persons swapped and swapped back.
    W->MenuItem(QStringLiteral("miRazem"))->trigger();
    ASSERT_EQ(int(Settlement()->RodzajRozliczenia()), 3);
    W->MenuItem(QStringLiteral("miOsobno"))->trigger();
    ASSERT_EQ(int(Settlement()->RodzajRozliczenia()), 4);
    EXPECT_EQ(Box52(Settlement()), QStringLiteral("60000"));
    W->MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))->trigger();
    EXPECT_EQ(Box52(Settlement()), QString());
    W->MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))->trigger();
    EXPECT_EQ(Box52(Settlement()), QStringLiteral("60000"));

    // Split into two windows; the spouse's copied to the clipboard there joins this window again.
    W->MenuItem(QStringLiteral("miRozlaczRozliczenieMalzonkow"))->trigger();
    ASSERT_SOON(Core->MainFormList().size() == 2u);
    auto* other = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(other && other != W && other->RozliczenieVisible());
    EXPECT_EQ(int(Settlement()->RodzajRozliczenia()), 1);
    texts = ExpectBoxes({QStringLiteral("Ok")});
    other->MenuItem(QStringLiteral("miKopiujRozliczenie"))->trigger();
    EXPECT_EQ(Joined(*texts), "Dane zostały skopiowane do schowka.");
    W->MenuItem(QStringLiteral("miDolaczRozliczenieMalzonka"))->trigger();
    ASSERT_EQ(int(Settlement()->RodzajRozliczenia()), 4);
    ASSERT_TRUE(PIT37Of(Settlement(), kogo_malzonka));
    EXPECT_EQ(Box52(Settlement()), QStringLiteral("60000"));
    delete other;

    // Saved to the database under a name of its own, which the user is told, the window still the file's;
    // loaded back by the record's identifier.
    ++BoxGeneration(); // the answers of the copy stand down
    bool named = false;
    std::shared_ptr<QStringList> told;
    OnNextModal([&named, &told](QWidget* M) {
        auto* d = dynamic_cast<TDBSaveDialogForm*>(M);
        ASSERT_TRUE(d);
        named = true;
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("Kowalscy 2022"));
        told = ExpectBoxes({QStringLiteral("Ok")});
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    const QString shownAs = W->CurrentFileName();
    ASSERT_TRUE(QFileInfo(shownAs).isAbsolute()) << qPrintable(shownAs);
    TMenuItem* toDataBase = W->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"));
    ASSERT_TRUE(toDataBase->isVisible() && toDataBase->isEnabled());
    toDataBase->trigger();
    EXPECT_TRUE(named);
    ASSERT_TRUE(told);
    EXPECT_TRUE(
        Joined(*told).starts_with("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"Kowalscy 2022\"."))
        << Joined(*told);
    const QString id = W->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(W->CurrentFileName(), shownAs);
    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    ASSERT_TRUE(W->RozliczenieCore()->DataBaseLoad(id));
    ASSERT_TRUE(W->RozliczenieVisible());
    R = Settlement();
    EXPECT_EQ(Box52(R), QStringLiteral("60000"));
    ASSERT_EQ(int(R->RodzajRozliczenia()), 4);

    // The renamed file again, for the sending saves what it stores.
    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    W->OpenFile(renamed);
    ASSERT_TRUE(W->RozliczenieVisible());
    R = Settlement();

    // The closing page: the taxpayer's return alone goes to the gateway, waits, and its receipt comes.
    TTestGateway gateway(dir.path());
    TWizard wizard;
    SetEFormZubLibWizard(&wizard);
    RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, [](QWidget*, const QString&) { return 1; });
    TPITFormul* mine = PIT37Of(R, kogo_podatnika);
    ShowClosingPage();
    ASSERT_TRUE(RowOf(mine));
    // The findings of the check are left as they are: "Nie" sends anyway; the authorisation amount's file
    // chooser is cancelled.
    texts = findings > 0 ? ExpectBoxes({QStringLiteral("Nie"), QString()}) : ExpectBoxes({QString()});
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(texts->size(), findings > 0 ? 2 : 1) << Joined(*texts);
    EXPECT_EQ(texts->last(), QStringLiteral("OpenDialog1"));
    ASSERT_EQ(gateway.Sent.size(), 1) << Joined(wizard.Failures);
    EXPECT_TRUE(gateway.Sent[0].contains(QStringLiteral("<NIP>5260250274</NIP>")));
    ASSERT_EQ(RowOf(mine)->ButtonAction(), A::CheckStatus);
    gateway.Received = true;
    texts = ExpectBoxes({QStringLiteral("Zamknij")});
    ClickIn(RowOf(mine)->ActionButton());
    EXPECT_EQ(texts->value(0),
              QStringLiteral(
                  "Status dokumentu o numerze referencyjnym REF1: 200 - dokument przyjęty, UPO wydane."));
    EXPECT_EQ(RowOf(mine)->ButtonAction(), A::Done);
    EXPECT_EQ(mine->GeteDekNrRef(), QStringLiteral("REF1"));
    ClickIn(RowOf(mine)->UPOCheckBox());
    ASSERT_EQ(TZakonczenieTable::UPOCollectionOf(mine)->Count(), 1);
    ASSERT_SOON(RowOf(mine) && RowOf(mine)->UPOCheckBox()->isChecked());
    QTest::qWait(50);
    W->grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/document_round_closing_table.png"));

    // A correction of the filed return: its filing data goes, the receipt it had stays in the settlement as
    // that filing's.
    TFormulCollection* upo = TZakonczenieTable::UPOCollectionOf(mine);
    const int receipts = upo->Count();
    const QString result = mine->UPOData();
    ASSERT_FALSE(result.isEmpty());
    ++BoxGeneration();
    bool offered = false;
    OnNextModal([&offered, mine](QWidget* M) {
        auto* d = dynamic_cast<TTworzKorekteForm*>(M);
        ASSERT_TRUE(d);
        const auto& chosen = d->ListBox()->KorektaFormulList;
        offered = std::find(chosen.begin(), chosen.end(), mine) != chosen.end();
        ExpectBoxes({QStringLiteral("Ok"), QStringLiteral("Ok")});
        QTest::mouseClick(d->PostButton(), Qt::LeftButton, {}, d->PostButton()->rect().center());
    });
    W->ShowTworzKorekteFormTimer(nullptr);
    ASSERT_SOON(W->FOverrideSaveAsQuery);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(mine->GeteDekNrRef().isEmpty());
    EXPECT_TRUE(mine->GetIsKorekta());
    ASSERT_EQ(upo->Count(), receipts);
    TIntfPtr<IDataTransferItem> kept =
        upo->Get(receipts - 1)->DataTransferForm()->FindItemByAnalytic(QStringLiteral("UPOA.UpoData"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetAsString(), result);
    EXPECT_TRUE(mine->UPOData().isEmpty());
}

} // namespace test_document_round
