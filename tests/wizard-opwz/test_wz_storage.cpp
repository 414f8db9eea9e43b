// The PIT-WZ request kept in a settlement file: saved by the wizard through the main window, and opened
// again into the wizard, from "Otwórz" and from the recent files, with everything as it was; a PIT-OP
// statement's file still opens the statement window.
#include "wz_form_fixture.h"

#include "../ui/main/file_commands_fixture.h"

#include "app/history_open_files_module.h"
#include "ui/main/main_form_windows.h"
#include "wizard-opwz/op_form.h"
#include "wizard-opwz/wz_rehabilitacja_form.h"

#include <QCheckBox>

namespace test_wz_storage {

using namespace wz_form_fixture;
using file_commands_fixture::cExt;
using file_commands_fixture::ChooseInNextFileDialog;
using uComponents::TMenuItem;

namespace {

struct WZStorage : WZForm {
    void TearDown() override {
        RegisterMainFormWindow(uMainFormWindows::cOPForm, {});
        WZForm::TearDown();
    }
};

// A joint request with two children, a rehabilitation built from medicines with the deductible amounts
// left to hand entry, and a receipt whose text has line breaks.
QString Request() {
    return DataText(
        {{QStringLiteral("Podatnik"),
          {QStringLiteral("RR=2"), QStringLiteral("nrIdent=02070803628"), QStringLiteral("nazwisko=Kowalski"),
           QStringLiteral("imie=Jan"), QStringLiteral("dataUr=08-07-1902"), QStringLiteral("kraj=Polska"),
           QStringLiteral("mie=Warszawa"), QStringLiteral("email=jan@example.pl"),
           QStringLiteral("rehMarzec=400"), QStringLiteral("rehMarzec2=120.5"),
           QStringLiteral("rehNieObliczajAutomatycznie=1")}},
         {QStringLiteral("Malzonek"),
          {QStringLiteral("nrIdent=5260250274"), QStringLiteral("nazwisko=Kowalska"),
           QStringLiteral("imie=Anna")}},
         {QStringLiteral("Params"), {QStringLiteral("UlgaNaDzieciCount=2")}},
         {QStringLiteral("UlgaNaDziecko_1"),
          {QStringLiteral("PESEL=15240701001"), QStringLiteral("CalyRokPod=1")}},
         {QStringLiteral("UlgaNaDziecko_2"),
          {QStringLiteral("PESEL=15240701002"), QStringLiteral("MiesPod3=1")}},
         {QStringLiteral("UPO"),
          {QStringLiteral("NrRef=REF7"), QStringLiteral("Status=200"), QStringLiteral("StatusTx=Przyjęto"),
           QStringLiteral("UPO=") +
               QString::fromLatin1(QByteArray("idRef=REF7\r\nUPO=<a/>\r\n").toBase64())}}});
}

TEST_F(WZStorage, ARequestSavedByTheWizardOpensAgainIntoItFromOtworzAndTheRecentFiles) {
    uWZ_Form::TWZ_Form::RegisterWindow();
    const QString file = dir.filePath(QStringLiteral("wniosek") + cExt);
    QString saved, proposed;
    WhenModal([&](QWidget* m) {
        uWZ_Form::TWZ_Form* f = uWZ_Form::TWZ_Form::Current();
        ASSERT_EQ(m, f);
        f->SetData(Request());
        // The rehabilitation window's recalculation runs on its timer.
        QTest::qWait(50);
        ChooseInNextFileDialog(file, &proposed);
        kit::ClickButton(f->bSave);
        saved = f->GetData();
        EXPECT_FALSE(f->DataIsModified());
        kit::ClickButton(f->bExit);
    });
    EXPECT_EQ(ShowMainFormWindow(uMainFormWindows::cWZForm, W, QString()), 1);
    EXPECT_EQ(proposed, QStringLiteral("PIT-WZ za 2022 - Jan Kowalski"));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), file);

    // "Otwórz", then the recent files: the wizard each time, with everything, unchanged.
    bool statementShown = false;
    RegisterMainFormWindow(uMainFormWindows::cOPForm, [&](QWidget*, const QString&) {
        statementShown = true;
        return 1;
    });
    for (const bool fromRecent : {false, true}) {
        SCOPED_TRACE(fromRecent ? "recent" : "open");
        QString reopened, march2, march2Deducted, fileName;
        bool modified = true, handTyped = false;
        // The file dialog comes first on "Otwórz": the wizard is waited for.
        WhenModalMatching(
            [](QWidget* m) { return dynamic_cast<uWZ_Form::TWZ_Form*>(m) != nullptr; },
            [&](QWidget*) {
                uWZ_Form::TWZ_Form* f = uWZ_Form::TWZ_Form::Current();
                ASSERT_TRUE(f);
                QTest::qWait(50);
                reopened = f->GetData();
                modified = f->DataIsModified();
                fileName = f->FileName();
                march2 = f->WZRehabilitacjaPod_Form()->eMiesiac(3)->text();
                march2Deducted = f->WZRehabilitacjaPod_Form()->eMiesiac2(3)->text();
                handTyped = f->WZRehabilitacjaPod_Form()->cbNieObliczajAutomatycznie()->isChecked();
                SaveWZGrab(f, fromRecent ? QStringLiteral("otwarty-z-ostatnich") : QStringLiteral("otwarty"));
                kit::ClickButton(f->bExit);
            });
        if (fromRecent) {
            TMenuItem* recent = W->MenuItem(QStringLiteral("miHistory0"));
            ASSERT_TRUE(recent && recent->isEnabled());
            recent->trigger();
        } else {
            ChooseInNextFileDialog(file);
            W->MenuItem(QStringLiteral("miOtworz"))->trigger();
        }
        EXPECT_EQ(reopened, saved);
        EXPECT_FALSE(modified);
        EXPECT_EQ(fileName, file);
        EXPECT_TRUE(handTyped);
        EXPECT_EQ(march2, QStringLiteral("400,00"));
        EXPECT_EQ(march2Deducted, QStringLiteral("120,50"));
        EXPECT_EQ(DataValue(reopened, QStringLiteral("UPO"), QStringLiteral("NrRef")),
                  QStringLiteral("REF7"));
        EXPECT_EQ(DataValue(reopened, QStringLiteral("Params"), QStringLiteral("UlgaNaDzieciCount")),
                  QStringLiteral("2"));
        EXPECT_FALSE(W->RozliczenieVisible());
    }
    EXPECT_FALSE(statementShown);
}

// The receipt is kept Base64-coded; a damaged one is dropped and said so, and the rest of the request opens.
TEST_F(WZStorage, ADamagedReceiptIsDroppedAndTheRestOfTheRequestOpens) {
    QString data = Request();
    const qsizetype at = data.lastIndexOf(QStringLiteral("UPO="));
    data = data.left(at) + QStringLiteral("UPO=!!nie*Base64");
    auto messages = std::make_shared<QStringList>();
    WhenModal([messages](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) *messages << box->text();
        SaveWZGrab(m, QStringLiteral("uszkodzone-upo"));
        m->close();
    });
    TWZ_Form* f = nullptr;
    ASSERT_NO_THROW(f = Show(data));
    for (int i = 0; i < 300 && messages->isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(*messages, QStringList{QStringLiteral(
                             "Nie odczytano wartości \"UPO\" (urzędowe poświadczenie odbioru): "
                             "Błąd w danych: niepoprawny tekst Base64. Pozostałe dane wczytano.")});
    const QString text = f->GetData();
    EXPECT_EQ(DataValue(text, QStringLiteral("Podatnik"), QStringLiteral("nazwisko")),
              QStringLiteral("Kowalski"));
    EXPECT_EQ(DataValue(text, QStringLiteral("UPO"), QStringLiteral("NrRef")), QStringLiteral("REF7"));
    EXPECT_EQ(DataValue(text, QStringLiteral("UPO"), QStringLiteral("UPO")), QString());
    EXPECT_EQ(DataValue(text, QStringLiteral("Params"), QStringLiteral("UlgaNaDzieciCount")),
              QStringLiteral("2"));
    EXPECT_FALSE(f->DataIsModified());
}

// Open, save, open again: the second text is the first. Also for texts the program did not write itself: a
// section written twice keeps the keys of both, amounts and counts without their shown text.
TEST_F(WZStorage, OpenSaveOpenGivesTheSameText) {
    const QStringList inputs{
        Request(),
        QString(),
        QStringLiteral("[Podatnik]\r\nRR=1\r\njedenSP=1\r\nwieleSPdojazd=1"),
        QStringLiteral("[Podatnik]\r\nRR=2\r\nwieleSP=1\r\nileSP=2\r\n[Malzonek]\r\njedenSPdojazd=1"),
        QStringLiteral("[Podatnik]\r\nRR=4\r\nkwBilety=0.00\r\nileSP=0\r\nkwReh=12.5"),
        QStringLiteral(
            "[Podatnik]\r\nRR=1\r\nnazwisko=Nowak\r\n[OPP]\r\nkrs=0000012345\r\n[podatnik]\r\nimie=Ewa"),
    };
    for (const QString& in : inputs) {
        SCOPED_TRACE(QString(in).replace(QStringLiteral("\r\n"), QStringLiteral("|")).toStdString());
        TWZ_Form* f = Show(in);
        QTest::qWait(60);
        const QString first = f->GetData();
        f = Show(first);
        QTest::qWait(60);
        EXPECT_EQ(f->GetData(), first);
        EXPECT_FALSE(f->DataIsModified());
    }
    TWZ_Form* f = Show(inputs.last());
    EXPECT_EQ(DataValue(f->GetData(), QStringLiteral("Podatnik"), QStringLiteral("imie")),
              QStringLiteral("Ewa"));
    EXPECT_EQ(DataValue(f->GetData(), QStringLiteral("Podatnik"), QStringLiteral("nazwisko")),
              QStringLiteral("Nowak"));
}

} // namespace

} // namespace test_wz_storage
