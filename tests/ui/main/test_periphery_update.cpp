// The new-version notice of the main window, driven by the update module's events.

#include "main_form_fixture.h"
#include "periphery_out.h"

#include "services/app/update_module.h"
#include "services/services_settings.h"
#include "services/ver_list.h"
#include "ui/main/update_notice.h"

#include <QProgressBar>

namespace {

// Replaces the update module in the core's factory table with one that has no server, then plays
// that server by emitting the module's signals and checks how the main window's notice reacts.
// Each test that opens a window saves its settings first, then starts the core, then creates the
// window, since the notice decides at its first activation whether to bind to the module. The
// version list, settings and host are fixture members, so they outlive the windows that use them.
// The factory table is shared beyond the fixture and is put back at the end.
struct UpdateNoticeTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        auto& table = CoreFactories().Modules;
        // count is asked first because operator[] on a map would insert an empty entry for a
        // missing kind. An empty saved function therefore means that nothing was registered
        // before.
        saved = table.count(TCoreModuleKind::cmUpdate) ? table[TCoreModuleKind::cmUpdate] : nullptr;
        // A module with no server behind it: the test delivers its events.
        settings.FOwn.UpdateServerUrl = QStringLiteral("https://127.0.0.1:9");
        table[TCoreModuleKind::cmUpdate] = [this](TCore&) -> std::shared_ptr<void> {
            // The module gets the addresses of two fixture members. Although it is returned as
            // shared_ptr<void>, it is still destroyed as a TUpdateModule, because the deleter is
            // fixed when the object is made.
            return std::make_shared<TUpdateModule>(&settings, &host);
        };
        // One version per line, with four fields split by commas: version number, download
        // address, change text and packed date. The change text must therefore hold no comma.
        list.SetasString(QStringLiteral("22.9.0.0,https://127.0.0.1/a.exe,Poprawki obliczeń,1449197568\n"));
    }
    void TearDown() override {
        MainFormTest::TearDown();
        auto& table = CoreFactories().Modules;
        // Either the earlier factory returns or the key goes altogether, so the table ends up as
        // SetUp found it.
        if (saved)
            table[TCoreModuleKind::cmUpdate] = saved;
        else
            table.erase(TCoreModuleKind::cmUpdate);
    }
    // Writes the choices through a temporary settings object. It has to run before StartCore, as
    // the tests do. Downloading through the browser stays off so that the download runs inside the
    // notice.
    static void Settings(bool Check, bool Auto) {
        TSettingsModule s;
        s.SetCheckNewVersionOnStartup(Check);
        s.SetAutoDownloadNewVersion(Auto);
        s.SetDownloadNewVersionViaBrowser(false);
        s.Save();
    }
    static TUpdateModule* Module() { return TMainFormUpdateNotice::Module(); }
    TPlainServicesSettings settings;
    TMainFormUpdateHost host;
    TListVersions list;
    std::function<std::shared_ptr<void>(TCore&)> saved;
};

TEST_F(UpdateNoticeTest, AnnouncementDownloadProgressAbortErrorAndInstall) {
    Settings(true, false);
    StartCore();
    auto* w = NewWindow();
    TMainFormUpdateNotice* n = w->UpdateNotice();
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->Bound()) << "the only window binds the module's events at its first activation";
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miAktualizacjaProgramu"))->isVisible());

    // A second window does not check and does not take the events.
    auto* second = dynamic_cast<uMainForm::TMainForm*>(w->NoweOkno());
    ASSERT_TRUE(second);
    // Gives the second window's delayed start-up work time to run; without the wait, an unbound
    // notice would prove nothing.
    QTest::qWait(80);
    EXPECT_FALSE(second->UpdateNotice()->Bound());
    delete second;

    list.Filtruj();
    // Emitting the signal here takes the place of a server answer. The list is passed by pointer,
    // so it has to stay alive while the notice uses it.
    Q_EMIT Module()->OnNewVersion(Module(), &list);
    QWidget* panel = w->findChild<QWidget*>(QStringLiteral("rUpdatePanel"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(n->Callout()->isVisible());
    EXPECT_EQ(n->VersionLabel()->text(), u"22.9.0.0  ");
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miAktualizacjaProgramu"))->isVisible());
    // The button fades in, so full opacity is reached some time after the panel has become
    // visible.
    ASSERT_SOON(SoonEqual(n->ButtonOpacity(), 1.0));
    w->grab().save(PeripheryOut() + "/update_callout.png");

    // The button toggles the callout; the close button hides it.
    auto* button = w->findChild<QWidget*>(QStringLiteral("rButtonUpdate"));
    // The announcement has already opened the callout, so the first toggle hides it and the second
    // shows it again.
    n->ToggleCallout();
    EXPECT_FALSE(n->Callout()->isVisible());
    n->ToggleCallout();
    EXPECT_TRUE(n->Callout()->isVisible());
    QTest::mouseClick(n->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(n->Callout()->isVisible());
    (void)button;

    // "Pobierz nowszą wersję": connecting, then progress.
    n->ShowCallout();
    QTest::mouseClick(n->DownloadButton(), Qt::LeftButton);
    EXPECT_FALSE(n->ConnectingLayout()->isHidden());
    EXPECT_TRUE(n->CalloutButtons()->isHidden());
    // A total of 1000 bytes or less changes nothing.
    Q_EMIT Module()->OnDownloadProgress(Module(), 10, 1000);
    EXPECT_TRUE(n->ProgressLayout()->isHidden());
    // 2500 of 10000 bytes gives 25%. The first usable progress report is also what swaps the
    // connecting row for the progress row.
    Q_EMIT Module()->OnDownloadProgress(Module(), 2500, 10000);
    EXPECT_FALSE(n->ProgressLayout()->isHidden());
    EXPECT_TRUE(n->ConnectingLayout()->isHidden());
    EXPECT_EQ(n->ProgressLabel()->text(), u"Pobieranie 25%");
    EXPECT_EQ(n->Label13()->text(), u"Pobieranie najnowszej wersji programu");
    EXPECT_FALSE(n->AbortButton()->isHidden());
    EXPECT_TRUE(n->GlowRunning());
    // Compared with a quarter of the bar's own maximum, so the test does not depend on the range
    // chosen for the bar.
    EXPECT_EQ(n->ProgressBar()->value(), n->ProgressBar()->maximum() / 4);
    w->grab().save(PeripheryOut() + "/update_progress.png");

    // Abort: the download buttons come back.
    QTest::mouseClick(n->AbortButton(), Qt::LeftButton);
    EXPECT_FALSE(n->CalloutButtons()->isHidden());
    EXPECT_TRUE(n->ProgressLayout()->isHidden());
    EXPECT_FALSE(n->GlowRunning());
    // Stopping the glow is not enough: its opacity must also return to zero, or a half-lit glow
    // would stay on the window.
    EXPECT_EQ(n->GlowOpacity(), 0.0);

    // An error is shown and the buttons come back.
    Q_EMIT Module()->OnDownloadProgress(Module(), 5000, 10000);
    // The answer is set up before the signal because the message box opens while the signal is
    // being handled, and the next line does not run until it is closed.
    AnswerNextBox(QStringLiteral("Zamknij"));
    Q_EMIT Module()->OnDownloadException(Module(), QStringLiteral("Serwer nie odpowiada."));
    ASSERT_FALSE(boxTexts.isEmpty());
    EXPECT_EQ(boxTexts.last(),
              u"Wystąpił błąd z pobieraniem nowszej wersji programu.\r\n\r\nSerwer nie odpowiada.");
    EXPECT_FALSE(n->CalloutButtons()->isHidden());
    EXPECT_TRUE(n->ProgressLayout()->isHidden());

    // Complete: the install button.
    Q_EMIT Module()->OnDownloadProgress(Module(), 10000, 10000);
    EXPECT_FALSE(n->InstallLayout()->isHidden());
    EXPECT_TRUE(n->ProgressLayout()->isHidden());
    EXPECT_EQ(n->ProgressLabel()->text(), u"Pobieranie zakończone");
    EXPECT_EQ(n->Label13()->text(), u"Nowsza wersja programu jest gotowa do uruchomienia");
    EXPECT_EQ(n->InstallButton()->text(), u"Uruchom");
    w->grab().save(PeripheryOut() + "/update_ready.png");
}

// ChangeListHtml is static and works on the list alone, so this test needs neither a core nor a
// window.
TEST_F(UpdateNoticeTest, ChangeListHtml) {
    // Dates packed the way the server sends them (2023-03-01, 2023-02-01).
    list.SetasString(QStringLiteral("22.9.0.0,https://127.0.0.1/a.exe,Poprawki,1449197568\n"
                                    "22.8.0.0,https://127.0.0.1/b.exe,Nowe pola,1447100416\n"));
    list.Filtruj();
    const QString html = TMainFormUpdateNotice::ChangeListHtml(list);
    // Versions keep the order of the list, with one break between paragraphs. This prefix runs
    // into the second version to pin that joint, and the ending checked below shows that no break
    // follows the last paragraph.
    EXPECT_TRUE(html.startsWith(
        QStringLiteral("<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
                       "charset=windows-1250\"></head><P><B>22.9.0.0</B> "
                       "<I>2023-03-01</I><br>Poprawki<br></P><br><P><B>22.8.0.0")))
        << html.toStdString();
    EXPECT_TRUE(html.endsWith(QStringLiteral("Nowe pola<br></P></html>")));
    TListVersions none;
    // An empty list gives empty text, not an HTML page without content, so a caller can test for
    // it.
    EXPECT_TRUE(TMainFormUpdateNotice::ChangeListHtml(none).isEmpty());
}

TEST_F(UpdateNoticeTest, AutomaticDownloadShowsNothingUntilReady) {
    Settings(true, true);
    StartCore();
    auto* w = NewWindow();
    TMainFormUpdateNotice* n = w->UpdateNotice();
    list.Filtruj();
    // The same signal that opens the callout in the first test must leave everything hidden here;
    // only the saved automatic-download setting differs.
    Q_EMIT Module()->OnNewVersion(Module(), &list);
    QWidget* panel = w->findChild<QWidget*>(QStringLiteral("rUpdatePanel"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(n->Callout()->isVisible());
    // A single report with received equal to total reveals the panel, the callout and the install
    // row together.
    Q_EMIT Module()->OnDownloadProgress(Module(), 20000, 20000);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(n->Callout()->isVisible());
    EXPECT_FALSE(n->InstallLayout()->isHidden());
}

TEST_F(UpdateNoticeTest, NoCheckWhenSwitchedOff) {
    Settings(false, false);
    StartCore();
    auto* w = NewWindow();
    // This is the first window of the run, which would bind if the check were on, so the setting
    // alone accounts for the result.
    EXPECT_FALSE(w->UpdateNotice()->Bound());
}

} // namespace
