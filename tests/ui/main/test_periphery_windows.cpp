// The welcome window with the agreement and the program's entries, the About window, the one-time notice,
// the splash frame and the encyclopedia link.

#include "main_form_fixture.h"
#include "periphery_out.h"

#include "app/core_settings.h"
#include "platform/desktop_entries.h"
#include "ui/main/about_form.h"
#include "ui/main/main_web_service.h"
#include "ui/main/notice_form.h"
#include "ui/main/program_links.h"
#include "ui/main/splash_screen.h"
#include "ui/main/start_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <algorithm>
#include <memory>

namespace {

// Runs the program's side windows against a private desktop folder, menu folder and program path,
// and checks what they show, which pages they open and what they leave in the settings and on
// disk. Modal windows are handled by callbacks registered before the action that opens them,
// because that action or the event loop stays inside the window until the callback closes it.
// Flags set in the callbacks carry the findings back to the test body. Settings and links are
// saved before the code that reads them is started.
struct PeripheryTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        desktop = dir.filePath(QStringLiteral("Desktop"));
        menu = dir.filePath(QStringLiteral("applications"));
        QDir().mkpath(desktop);
        QDir().mkpath(menu);
        // From here on shortcuts are created, found and deleted in these two folders, so the real
        // desktop and menu of the account running the tests stay untouched.
        platform::SetShortcutFolders(desktop, menu);
        // No file is created at this path; the tests use it as text that must reappear in the
        // shortcut and in the About window.
        SetProgramFilePath(dir.filePath(QStringLiteral("bin/Ryco2022Kvo")));
        RegisterMainWindowsWBService();
    }
    void TearDown() override {
        // The browser service and the shortcut folders are set through free functions and would
        // outlive the fixture, so they are cleared before the base class takes down the rest.
        SetWebBrowserService(nullptr);
        platform::SetShortcutFolders(QString(), QString());
        MainFormTest::TearDown();
    }
    QString DesktopEntry() const {
        return QDir(desktop).filePath(QStringLiteral("Ryco 2022 Asystent.desktop"));
    }
    // The menu entry lies one folder deeper than the desktop one, so deleting it also has to deal
    // with the folder made for it.
    QString MenuEntry() const {
        return QDir(menu).filePath(QStringLiteral("Norvia PIT/Ryco 2022 Asystent.desktop"));
    }
    // Saved through a temporary settings object; the tests call it before StartCore so that the
    // core begins with this answer.
    static void SetLicAccept(bool Value) {
        TSettingsModule s;
        s.SetIsLicAccept(Value);
        s.Save();
    }
    static void SetLink(const QString& Name, const QString& Value) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, ProgramLinksKey(), Name,
                                             Value);
    }
    QString desktop, menu;
};

TEST_F(PeripheryTest, FirstStartAgreementPlacesTheMenuEntryAndTheNextStartGoesStraightOn) {
    SetLicAccept(false);
    StartCore();
    // An old desktop entry of the program goes when only the menu is chosen.
    platform::CreateShortcuts(ProgramFilePath(), TStartForm::cShortcutName, QStringLiteral("x"), true, false);
    ASSERT_TRUE(QFile::exists(DesktopEntry()));

    QFile html(dir.filePath(QStringLiteral("strona.html")));
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<p>Strona pomocy</p>");
    // Closing flushes the text to disk before the embedded browser reads the file.
    html.close();
    const QUrl pageUrl = QUrl::fromLocalFile(html.fileName());
    auto page = std::make_unique<TProgramWebBrowser>();
    // The folder is allowed up front, so that when the page stays empty later the link switch is
    // the reason, not a refused folder.
    page->AllowedFolders << dir.path();
    bool sawWelcome = false, sawReminder = false, linkOutside = false;
    // Runs while the welcome window is open. The locals captured by reference are still alive
    // because the test waits below for the agreement to be stored.
    WhenModal([&](QWidget* m) {
        auto* f = dynamic_cast<TStartForm*>(m);
        if (!f) {
            m->close();
            return;
        }
        sawWelcome = f->windowTitle() == u"Dzień dobry!" && f->WelcomePanel()->isVisible() &&
                     !f->AgreementPage()->isVisible();
        EXPECT_GE(f->width(), 690);
        EXPECT_GE(f->height(), 526);
        EXPECT_TRUE(f->DesktopButton()->isChecked()) << "the existing entry is found";
        // Every picture of the welcome box is a picture of its own, and "więcej" scrolls past the last.
        std::vector<QImage> shown;
        for (QLabel* p : f->Pictures()->widget()->findChildren<QLabel*>()) {
            const QImage i = p->pixmap().toImage();
            EXPECT_FALSE(i.isNull());
            // Images are compared by content, so the same picture used twice is caught even when
            // it comes from two pixmaps. The number in the message counts from 1.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), i), 0) << "picture " << shown.size() + 1;
            shown.push_back(i);
        }
        EXPECT_GE(shown.size(), 2u);
        f->grab().save(PeripheryOut() + "/welcome.png");
        QScrollBar* bar = f->Pictures()->verticalScrollBar();
        // Needed for the scroll check to mean anything: with a maximum of 0 the bar would already
        // be at its end before the click.
        EXPECT_GT(bar->maximum(), 0);
        QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("WelcomeScrollDown")), Qt::LeftButton);
        EXPECT_EQ(bar->value(), bar->maximum());
        QTest::mouseClick(f->WelcomeNextButton(), Qt::LeftButton);
        EXPECT_TRUE(f->AgreementPage()->isVisible());
        EXPECT_TRUE(f->ChoiceRow()->isVisible());
        EXPECT_FALSE(f->Browser()->toPlainText().isEmpty()) << "the program's own agreement is shown";
        // A link on the agreement page goes to the system browser, and so does a page another embedded
        // browser would load while this window exists.
        f->Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/warunki")));
        linkOutside =
            !opened.isEmpty() && opened.last() == QUrl(QStringLiteral("https://example.org/warunki"));
        // The file page is diverted just like the web link: its address lands in the opened list
        // while this browser stays empty, and it must not be left disabled either.
        page->setSource(pageUrl);
        EXPECT_EQ(opened.last(), pageUrl);
        EXPECT_TRUE(page->toPlainText().isEmpty());
        EXPECT_TRUE(page->isEnabled());
        // Neither place: the reminder, and the window stays.
        QTest::mouseClick(f->DesktopButton(), Qt::LeftButton);
        EXPECT_FALSE(f->DesktopButton()->isChecked());
        QTest::mouseClick(f->NextButton(), Qt::LeftButton);
        sawReminder = f->ReminderLabel()->isVisible() && f->isVisible();
        f->grab().save(PeripheryOut() + "/agreement.png");
        // A place ticked: the reminder has done its work and goes.
        QTest::mouseClick(f->MenuButton(), Qt::LeftButton);
        EXPECT_FALSE(f->ReminderLabel()->isVisible());
        // Clears the menu choice again to prove that the reminder returns on the next attempt. The
        // tick and the Next click after that are the ones that accept the agreement.
        QTest::mouseClick(f->MenuButton(), Qt::LeftButton);
        QTest::mouseClick(f->NextButton(), Qt::LeftButton);
        EXPECT_TRUE(f->ReminderLabel()->isVisible());
        QTest::mouseClick(f->MenuButton(), Qt::LeftButton);
        QTest::mouseClick(f->NextButton(), Qt::LeftButton);
    });
    auto* w = NewWindow();
    // The modal exchange need not be over when NewWindow returns, so the stored answer is polled.
    // The flags below are read only after it has arrived.
    ASSERT_SOON(Core->SettingsModule()->GetIsLicAccept());
    EXPECT_TRUE(sawWelcome);
    EXPECT_TRUE(sawReminder);
    EXPECT_TRUE(linkOutside);
    EXPECT_FALSE(MainWindowsWBLinksToShell()) << "the link switch is given back";
    // The same call as inside the callback, now with the switch off, so the difference comes from
    // the first-start window alone.
    page->setSource(pageUrl);
    EXPECT_EQ(page->toPlainText(), u"Strona pomocy") << "without the switch the page loads in its browser";
    // The entry planted at the start is gone because its button was cleared, not merely left
    // alone.
    EXPECT_FALSE(QFile::exists(DesktopEntry()));
    ASSERT_TRUE(QFile::exists(MenuEntry()));
    QFile entry(MenuEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The program path is written in quotes, which keeps a path with spaces together as one
    // argument. Path holds the folder only: for bin/Ryco2022Kvo it ends in bin.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"") + ProgramFilePath() + u'"')) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Path=") + dir.filePath(QStringLiteral("bin"))));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Comment=Program do wypełniania i wysyłania zeznań PIT za 2022 rok")));
    // The entry carries the owner's execute bit; desktop environments commonly refuse to launch an
    // entry without it.
    EXPECT_TRUE(QFileInfo(MenuEntry()).permissions() & QFile::ExeOwner);
    // Both variables start as the opposite of the expected answer, so a call that left them
    // untouched would fail.
    bool onDesktop = true, inMenu = false;
    platform::ShortcutsExist(TStartForm::cShortcutName, onDesktop, inMenu);
    EXPECT_FALSE(onDesktop);
    EXPECT_TRUE(inMenu);
    // The agreement is stored: a new start does not ask again.
    {
        // A fresh settings object has to load the stored value, so this does not merely repeat
        // what the running core remembers.
        TSettingsModule stored;
        EXPECT_TRUE(stored.GetIsLicAccept());
    }
    delete w;
    // The watch outlives the test; once the test is over it leaves later windows alone.
    auto asked = std::make_shared<bool>(false), watching = std::make_shared<bool>(true);
    WhenModal([asked, watching](QWidget* m) {
        if (!*watching) return;
        *asked = dynamic_cast<TStartForm*>(m) != nullptr;
        m->close();
    });
    auto* again = NewWindow();
    // Leaves time for a window that opens with a delay; checking straight after NewWindow could
    // miss it.
    QTest::qWait(150);
    EXPECT_FALSE(*asked);
    *watching = false;
    (void)again;
    // Removing the installation takes the menu entry and its folder.
    EXPECT_EQ(platform::DeleteShortcuts(TStartForm::cShortcutName, true, true, ProgramFilePath()), 1);
    EXPECT_FALSE(QFileInfo::exists(QDir(menu).filePath(QStringLiteral("Norvia PIT"))));
}

TEST_F(PeripheryTest, ClosingTheFirstStartWindowEndsTheProgramButNotFromTheMenu) {
    SetLicAccept(false);
    StartCore();
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    bool closed = false;
    WhenModal([&](QWidget* m) {
        m->close();
        closed = true;
    });
    auto* w = NewWindow();
    ASSERT_SOON(closed);
    // The closed flag is set inside the callback, while the modal window may still be unwinding.
    // Waiting until no modal window is active avoids reading the result too early.
    ASSERT_SOON(!QApplication::activeModalWidget());
    QTest::qWait(50);
    EXPECT_FALSE(Core->SettingsModule()->GetIsLicAccept());
    // The window asked the application to end (the test's loop is not the application's).
    EXPECT_TRUE(w->StartFormEndedApplication());

    // From the menu: "Słowo wstępne i licencja" closes without ending anything.
    bool closedAgain = false;
    WhenModal([&](QWidget* m) {
        m->close();
        closedAgain = true;
    });
    w->MenuItem(QStringLiteral("miSlowo"))->trigger();
    // Can be read directly, because trigger returns after the modal window has been closed.
    EXPECT_TRUE(closedAgain);
    ASSERT_SOON(!QApplication::activeModalWidget());
    EXPECT_FALSE(Core->SettingsModule()->GetIsLicAccept());
    (void)quit;
}

TEST_F(PeripheryTest, AboutWindowShowsVersionPlaceLinksAndTheHiddenMemo) {
    SetLink(QStringLiteral("AuthorName"), QStringLiteral("Zespół Ryco"));
    SetLink(QStringLiteral("Author"), QStringLiteral("https://example.org/autor"));
    StartCore();
    TAbaut_Form f(nullptr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), u"O programie");
    EXPECT_EQ(f.VersionLabel()->text(), QStringLiteral("wersja ") + TCore::FileVersion());
    EXPECT_EQ(f.LocationLabel()->text(), QStringLiteral("Lokalizacja: ") + ProgramFilePath());
    EXPECT_TRUE(f.PublisherLabel()->isHidden()) << "no publisher name is set";
    EXPECT_TRUE(f.ProgramPageButton()->isHidden());
    ASSERT_FALSE(f.AuthorLabel()->isHidden());
    // Widened so that x 10 and x 300 both lie inside the label. Near the left edge a click opens
    // the author's page; far to the right the same label reveals the memo.
    f.AuthorLabel()->setFixedWidth(400);
    QTest::mouseClick(f.AuthorLabel(), Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://example.org/autor")));
    // Same label, same height and same button as the click before; only the horizontal position
    // decides the outcome.
    QTest::mouseClick(f.AuthorLabel(), Qt::LeftButton, {}, QPoint(300, 5));
    EXPECT_TRUE(f.Memo()->isVisible());
    EXPECT_TRUE(f.Memo()->toPlainText().startsWith(QStringLiteral("Psalm 23")));
    QTest::qWait(350);
    f.grab().save(PeripheryOut() + "/about_memo.png");
    // OK first hides the memo, then closes.
    QTest::mouseClick(f.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(f.Memo()->isVisible());
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(f.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());

    // "Warunki licencji" shows the agreement alone.
    bool agreementOnly = false;
    WhenModal([&](QWidget* m) {
        // The visibility is read before the window is closed, since a closed window reports its
        // children as invisible.
        if (auto* s = dynamic_cast<TStartForm*>(m))
            agreementOnly = s->AgreementPage()->isVisible() && !s->WelcomePanel()->isVisible() &&
                            !s->ChoiceRow()->isVisible();
        m->close();
    });
    TAbaut_Form g(nullptr);
    g.show();
    g.LicenceButton()->click();
    EXPECT_TRUE(agreementOnly);
}

// The windows opened from "O programie" are left as a person leaves them: the agreement with its button and
// with Escape, the About window with Escape; at the first start Escape leaves nothing.
TEST_F(PeripheryTest, TheAgreementAndTheAboutWindowAreLeftWithTheirButtonAndWithEscape) {
    StartCore();
    TAbaut_Form about(nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // One round per way out: first the button, then Escape. The value is also streamed into the
    // failure messages, where 1 means Escape.
    for (const bool byEscape : {false, true}) {
        bool shown = false, closed = false;
        WhenModal([&](QWidget* m) {
            auto* s = dynamic_cast<TStartForm*>(m);
            // close() returns a bool while the lambda returns nothing; the comma with void()
            // discards the result, so closing and leaving fit in one statement.
            if (!s) return m->close(), void();
            shown = s->CloseButton()->isVisible() && s->AgreementPage()->isVisible();
            if (shown) s->grab().save(PeripheryOut() + "/agreement_only.png");
            if (byEscape)
                QTest::keyClick(s->Browser(), Qt::Key_Escape);
            else
                QTest::mouseClick(s->CloseButton(), Qt::LeftButton);
            closed = !s->isVisible();
            // A fallback for a window that ignored its way out: without it the licence click would
            // not return. The result is recorded on the line before, so the fallback cannot hide
            // the failure.
            if (!closed) s->close();
        });
        QTest::mouseClick(about.LicenceButton(), Qt::LeftButton);
        EXPECT_TRUE(shown) << byEscape;
        EXPECT_TRUE(closed) << byEscape;
        // Leaving the agreement must not take the window beneath it along, which matters most in
        // the Escape round.
        EXPECT_TRUE(about.isVisible());
    }
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());

    // Built directly in its first-start form and shown without a modal loop, so the key press
    // returns even though the window refuses to go.
    TStartForm first(nullptr, false, true);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    EXPECT_FALSE(first.CloseButton()->isVisible());
    QTest::keyClick(&first, Qt::Key_Escape);
    EXPECT_TRUE(first.isVisible());
}

TEST_F(PeripheryTest, NoticeShowsOncePerRunUntilSwitchedOff) {
    {
        TSettingsModule s;
        // False means that the notice has not been switched off; ticking its box turns the value
        // to true, as checked near the end.
        s.SetM0011627(false);
        s.Save();
    }
    StartCore();
    int shown = 0;
    QString text;
    const auto answer = [&](bool SwitchOff) {
        // SwitchOff is captured by value because it is a parameter of the outer lambda and would
        // be gone when the notice opens. The counter and the text belong to the test body and can
        // be captured by reference.
        WhenModal([&, SwitchOff](QWidget* m) {
            if (auto* n = dynamic_cast<TForm0011627*>(m)) {
                ++shown;
                text = n->TextLabel()->text();
                n->grab().save(PeripheryOut() + "/notice.png");
                // The box is ticked before OK, because OK closes the window.
                if (SwitchOff) QTest::mouseClick(n->cbNiePokazuj(), Qt::LeftButton);
                QTest::mouseClick(n->btnOk(), Qt::LeftButton);
            } else {
                m->close();
            }
        });
    };
    answer(false);
    auto* first = NewWindow();
    ASSERT_SOON(SoonEqual(shown, 1));
    EXPECT_TRUE(
        text.contains(QStringLiteral("UWAGA: zanim złożysz do urzędu PIT-28 i/lub PIT-36L za 2022 r.")));
    EXPECT_TRUE(text.contains(QStringLiteral("{7110E451-4074-4121-BB92-513F87D3E3DA}\">art. 14-18</a>")));
    // A second window in the same run does not show it again.
    first->NoweOkno();
    // A notice for the second window would raise the counter to 2, so it gets time to appear
    // before the count is compared.
    QTest::qWait(150);
    EXPECT_EQ(shown, 1);

    // Another run shows it again; switched off there, it never shows.
    FreeWindows();
    TCore::Finalize();
    StartCore();
    answer(true);
    NewWindow();
    ASSERT_SOON(SoonEqual(shown, 2));
    // The counter rises before the box and the button are clicked, so a short wait lets the rest
    // of the callback finish before the setting is read.
    QTest::qWait(20);
    EXPECT_TRUE(Core->SettingsModule()->GetM0011627());
    FreeWindows();
    TCore::Finalize();
    StartCore();
    // No callback is registered here: the call has to return false without opening a window that
    // somebody would need to close.
    EXPECT_FALSE(TForm0011627::ShowDialog(nullptr));
}

TEST_F(PeripheryTest, SplashSequenceAndItsClicks) {
    SetLink(QStringLiteral("Makers"), QStringLiteral("https://example.org/tworcy"));
    SetLink(QStringLiteral("Organisation"), QStringLiteral("https://example.org/organizacja"));
    TSplashScreen s(nullptr);
    s.resize(169, 64);
    s.show();
    EXPECT_TRUE(s.ClickTarget().isEmpty()) << "nothing before the start";
    // The start moves straight to animation 2 with the first picture fully shown and the third
    // still transparent.
    s.Start();
    EXPECT_EQ(s.CurrentAnimation(), 2);
    EXPECT_EQ(s.PictureOpacity(1), 1.0);
    EXPECT_EQ(s.PictureOpacity(3), 0.0);
    // The organisation's picture is not shipped: its animation passes at once; the maker's fades in.
    ASSERT_SOON(SoonEqual(s.CurrentAnimation(), 3));
    EXPECT_TRUE(s.IsRunning());
    QTest::mouseClick(&s, Qt::LeftButton);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://example.org/tworcy")));
    // Called by hand in place of waiting for the fade to end. Animation 3 gives way to 4 with
    // picture 3 fully opaque, and the next call leads on until 7, the end of the sequence.
    s.AnimationFinished();
    EXPECT_EQ(s.CurrentAnimation(), 4);
    EXPECT_EQ(s.PictureOpacity(3), 1.0);
    s.AnimationFinished();
    // The partner's picture is missing too: 5 and 6 pass, and the sequence ends faded out.
    ASSERT_SOON(SoonEqual(s.CurrentAnimation(), 7));
    EXPECT_FALSE(s.IsRunning());
    EXPECT_EQ(s.PictureOpacity(3), 0.0);
    // The number of opened pages is compared, because last() would still return the maker's page
    // and could not show that nothing new was opened.
    const auto before = opened.size();
    QTest::mouseClick(&s, Qt::LeftButton);
    EXPECT_EQ(opened.size(), before) << "a click after the end opens nothing";

    // A finished sequence can be started again from the beginning; this time it is stopped in the
    // middle of animation 3, not run to its end.
    s.Start();
    ASSERT_SOON(SoonEqual(s.CurrentAnimation(), 3));
    s.Stop();
    EXPECT_FALSE(s.IsRunning());
}

TEST_F(PeripheryTest, EncyclopediaLinkCarriesTheTimeAndItsCheck) {
    SetCoreSetting(core_settings::cMorvaliaBaseAddress, QStringLiteral("https://encyklopedia.example/"));
    SetCoreSetting(core_settings::cMorvaliaCheckText, QStringLiteral("xyz"));
    const QDateTime t(QDate(2023, 3, 1), QTime(12, 0, 0));
    // Date and time are read as if they were UTC, so the result does not depend on the machine's
    // time zone: 2023-03-01 12:00:00 gives 1677672000 everywhere.
    const QString seconds = QString::number(QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch());
    // The check is the first four hex digits of the MD5 over code, seconds and check text joined
    // without separators, here K11677672000xyz.
    const QString check = QString::fromLatin1(
        QCryptographicHash::hash(("K1" + seconds + "xyz").toUtf8(), QCryptographicHash::Md5).toHex().left(4));
    // The query value is code, seconds and check run together, so it starts with K11677672000 and
    // ends with the four digits.
    EXPECT_EQ(GetEncyclopediaLink(QStringLiteral("K1"), t),
              QStringLiteral("https://encyklopedia.example/?kod=K1") + seconds + check);
    // Equal input gives an equal link, so neither the current clock nor chance goes into it.
    EXPECT_EQ(GetEncyclopediaLink(QStringLiteral("K1"), t), GetEncyclopediaLink(QStringLiteral("K1"), t));
    // One second later the number becomes 1677672001, and the link changes even though the code is
    // the same.
    const QString later = GetEncyclopediaLinkQuery(QStringLiteral("K1"), t.addSecs(1));
    EXPECT_NE(later, GetEncyclopediaLinkQuery(QStringLiteral("K1"), t));
    EXPECT_TRUE(later.contains(QString::number(seconds.toLongLong() + 1)));
    // With the base address taken away, no partial link made of the query alone may come back.
    SetCoreSetting(core_settings::cMorvaliaBaseAddress, QString());
    EXPECT_TRUE(GetEncyclopediaLink(QStringLiteral("K1"), t).isEmpty());
}

} // namespace
