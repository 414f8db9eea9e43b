/*
 * Opens browser windows on pages written to a temporary folder and checks their titles, history
 * buttons, file clean-up, shrinking to a thumbnail and the hooks they give the help module. Text
 * functions for titles, tags and the legal notice are checked without a window. Day, animation
 * clock and address opener are replaced by the tests; the day and the opener are global and have
 * to be reset afterwards.
 */
#include "base/child_of.h"
#include "ui/controls/animated_float.h"
#include "ui/controls/browser_windows.h"
#include "ui_test_app.h"

#include "app/utils/utils.h"
#include "calc/framework/clock.h"
#include "import/year/help_file_module.h"
#include "import/year/html_pages.h"
#include "platform/shell_services.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test_browser_windows {

struct TTempPages {
    QTemporaryDir Dir;
    TTempPages() { SetHTMLTempFolderWithoutCore(Dir.path()); }
    // The body runs before Dir is destroyed, so the program stops using the folder before the
    // folder is removed.
    ~TTempPages() { SetHTMLTempFolderWithoutCore(QString()); }
    // f closes as it goes out of scope, so the page is completely on disk before the caller opens
    // it.
    QString Write(const QString& Name, const QString& Html) const {
        QFile f(Dir.filePath(Name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Html.toUtf8());
        return f.fileName();
    }
};

// Owner is the parent and deletes the form with itself. The flag and the address are set before
// show(), so the window already has them when it appears.
TFormulTooltipWebBrowserForm* Open(QWidget& Owner, const QString& File, bool Brochure = false) {
    auto* form = new TFormulTooltipWebBrowserForm(&Owner);
    form->FBroszuraGoBack = Brochure;
    form->FOnShowURL = QUrl::fromLocalFile(File);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    return form;
}

TEST(BrowserWindows, TitleComesFromTheFirstLineOrTheApplication) {
    struct TCase {
        const char* Caption;
        const char* Html;
        const char* Title;
        const char* Rest;
    };
    // An empty or blank caption lets a first line with title= or TITLE= give the title, and that
    // line leaves the page. Only the key is cut out, so the markup around it stays in the title:
    // <b></b>Limit. A given caption wins and the page keeps its line. A null Title stands for the
    // application's title.
    const std::vector<TCase> cases = {
        {"", "title=Ulga na dzieci\n<p>Tekst</p>", "Ulga na dzieci", "<p>Tekst</p>"},
        {"  ", "<b>TITLE=</b>Limit\n<p>x</p>", "<b></b>Limit", "<p>x</p>"},
        {"", "<p>Bez tytułu</p>", nullptr, "<p>Bez tytułu</p>"},
        {"Pomoc", "TITLE=Inny\n<p>x</p>", "Pomoc", "TITLE=Inny\n<p>x</p>"},
    };
    for (const TCase& c : cases) {
        QString html = QString::fromUtf8(c.Html);
        const QString title = SplitBrowserTitle(QString::fromUtf8(c.Caption), html);
        EXPECT_EQ(title, c.Title ? QString::fromUtf8(c.Title) : ApplicationTitle()) << c.Html;
        EXPECT_EQ(html, QString::fromUtf8(c.Rest)) << c.Html;
    }
}

TEST(BrowserWindows, SettlementValuesNeverAddMarkup) {
    // One tag is written plainly and the other with escaped brackets; both are replaced. The value
    // returned for the first is itself markup and has to come out escaped, so that it shows as
    // text instead of becoming a link.
    const QString page =
        QStringLiteral("<p>Podatnik: <nr_pola>P_8</nr_pola>, rok &lt;rok&gt;&lt;/rok&gt;</p>");
    const QString r = ReplacePageTags(page, [](TPageTag Tag, const QString&) {
        return Tag == TPageTag::Rok ? QStringLiteral("2022")
                                    : QStringLiteral("<a href=\"javascript:alert(1)\">Kowalski</a>");
    });
    EXPECT_EQ(
        r,
        QStringLiteral(
            "<p>Podatnik: &lt;a href=&quot;javascript:alert(1)&quot;&gt;Kowalski&lt;/a&gt;, rok 2022</p>"));
}

TEST(BrowserWindows, LegalStateNoticeOnlyBefore2023AndForTheActs) {
    struct TCase {
        QDate Today;
        const char* Caption;
        bool Shown;
    };
    // Both conditions count: the fourth row has an act's caption but is one day past the end of
    // 2022, and the fifth has a day in 2022 with a brochure's caption.
    const std::vector<TCase> cases = {
        {QDate(2022, 12, 31), "O podatku dochodowym od osób fizycznych (za rok 2022) art. 27", true},
        {QDate(2022, 12, 31), "Podstawa prawna (za rok 2022)", true},
        {QDate(2022, 6, 1), "O zryczałtowanym podatku dochodowym (za rok 2022)", true},
        {QDate(2023, 1, 1), "O podatku dochodowym od osób fizycznych (za rok 2022)", false},
        {QDate(2022, 12, 31), "Broszura informacyjna do PIT-37", false},
    };
    for (const TCase& c : cases) {
        SetRycoToday(c.Today);
        EXPECT_EQ(TForm0011265::ShouldShow(QString::fromUtf8(c.Caption)), c.Shown) << c.Caption;
    }
    // The day is global, so the last case's date must not stay in force for later tests.
    SetRycoToday(QDate());
}

TEST(BrowserWindows, HistoryButtonsFollowThePagesVisited) {
    EnsureTestApp();
    TTempPages pages;
    const QString second = pages.Write(QStringLiteral("b.html"), QStringLiteral("<p>Druga strona</p>"));
    const QString first =
        pages.Write(QStringLiteral("a.html"), QStringLiteral("<p>Pierwsza</p><a href=\"b.html\">dalej</a>"));
    // Declared after pages, so the owner and its child windows are destroyed before the folder
    // with their files.
    QWidget owner;
    TFormulTooltipWebBrowserForm* form = Open(owner, first);
    EXPECT_EQ(form->HistoryIndex(), 0);
    EXPECT_FALSE(form->Rectangle1()->isEnabled());
    EXPECT_FALSE(form->Rectangle2()->isEnabled());
    // Follows the link without a click: b.html is relative and has to be resolved against the
    // current page to match the second file's address.
    form->BeforeNavigate(form->WebBrowser()->source().resolved(QUrl(QStringLiteral("b.html"))));
    EXPECT_EQ(form->LastURL(), QUrl::fromLocalFile(second));
    EXPECT_EQ(form->HistoryIndex(), 1);
    EXPECT_TRUE(form->Rectangle1()->isEnabled());
    // Rectangle1 goes back and is disabled on the first page; Rectangle2 goes forward and is
    // disabled on the newest one.
    QTest::mouseClick(form->Rectangle1(), Qt::LeftButton);
    EXPECT_EQ(form->HistoryIndex(), 0);
    EXPECT_TRUE(form->WebBrowser()->toPlainText().contains(QStringLiteral("Pierwsza")));
    EXPECT_FALSE(form->Rectangle1()->isEnabled());
    EXPECT_TRUE(form->Rectangle2()->isEnabled());
    QTest::mouseClick(form->Rectangle2(), Qt::LeftButton);
    EXPECT_EQ(form->HistoryIndex(), 1);
    EXPECT_FALSE(form->Rectangle2()->isEnabled());

    // A brochure window follows the browser's own history.
    TFormulTooltipWebBrowserForm* brochure = Open(owner, first, true);
    brochure->BeforeNavigate(QUrl::fromLocalFile(second));
    EXPECT_TRUE(brochure->Rectangle1()->isEnabled());
    brochure->SpeedButton1Click();
    EXPECT_FALSE(brochure->Rectangle1()->isEnabled());
    EXPECT_TRUE(brochure->Rectangle2()->isEnabled());
}

TEST(BrowserWindows, TemporaryPagesGoWithTheLastWindow) {
    EnsureTestApp();
    TTempPages pages;
    QWidget owner;
    // Counted as a base, because windows of earlier tests may still be alive.
    const int before = BrowserWindowCount();
    // An empty text opens no window.
    ShowHTMLTextInBrowserForm(&owner, QStringLiteral("Pomoc"), QString());
    EXPECT_EQ(ChildrenOf<TFormulTooltipWebBrowserForm>(&owner).size(), 0);
    ShowHTMLTextInBrowserForm(&owner, QStringLiteral("Pierwsza"), QStringLiteral("<p>jeden</p>"));
    ShowHTMLTextInBrowserForm(&owner, QStringLiteral("Druga"), QStringLiteral("<p>dwa</p>"));
    const auto forms = ChildrenOf<TFormulTooltipWebBrowserForm>(&owner);
    ASSERT_EQ(forms.size(), 2);
    ASSERT_EQ(BrowserWindowCount(), before + 2);
    const QStringList files = TempHTMLFiles();
    ASSERT_EQ(files.size(), 2);
    // The first window leaves both files in place, its own too: they are removed only when the
    // last window has gone. The short wait lets the event loop finish the closing.
    forms[0]->close();
    QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(files[0]));
    EXPECT_TRUE(QFile::exists(files[1]));
    forms[1]->close();
    (void)QTest::qWaitFor([&] { return BrowserWindowCount() == before && !QFile::exists(files[0]); });
    // The wait's result is dropped, since these checks tell whether the count or a file was at
    // fault.
    EXPECT_EQ(BrowserWindowCount(), before);
    EXPECT_FALSE(QFile::exists(files[0]));
    EXPECT_FALSE(QFile::exists(files[1]));
}

TEST(BrowserWindows, ShrinksToAThumbnailAndGrowsFromWhereItIs) {
    EnsureTestApp();
    TTempPages pages;
    QWidget owner;
    TFormulTooltipWebBrowserForm* form =
        Open(owner, pages.Write(QStringLiteral("a.html"), QStringLiteral("<p>Tekst</p>")));
    form->resize(640, 480);
    qint64 t = 0;
    TAnimatedFloat* a = form->ActiveAnimatedFloat();
    a->Elapsed = [&] { return t; };
    // Deactivating puts a picture of the page in front and moves the live content out of sight to
    // the left; the steps then shrink the window to 150 × 150.
    form->DoDeactivate();
    EXPECT_TRUE(form->ImageScaling()->isVisible());
    EXPECT_FALSE(form->ImageScaling()->pixmap().isNull());
    EXPECT_LT(form->MainContent()->x(), 0);
    t = 500;
    a->Step();
    EXPECT_EQ(form->size(), QSize(150, 150));

    // Midway between 150 × 150 and 640 × 480: (150 + 640) / 2 = 395 and (150 + 480) / 2 = 315.
    // Growing therefore has to start at 50 of 100, not at 0.
    form->resize(395, 315); // half way
    form->DoActivate();
    ASSERT_TRUE(a->IsRunning());
    EXPECT_NEAR(a->StartValue, 50, 0.5);
    // A step at time 0 must leave the width where it was; a jump here would show as a flicker on
    // activation.
    t = 0;
    a->Step();
    EXPECT_NEAR(form->width(), 395, 1);
    t = 500;
    a->Step();
    EXPECT_EQ(form->size(), QSize(640, 480));
    form->close();
}

TEST(BrowserWindows, HelpModuleHooksOpenTheProgramsWindowsAndWebAddressesOnly) {
    EnsureTestApp();
    TTempPages pages;
    QWidget owner;
    THelpFileModule help;
    InstallBrowserWindowHooks(help);
    help.Hooks().ShowHtml(&owner, QStringLiteral("Podstawa prawna"), QStringLiteral("<p>Art. 27 ust. 1</p>"));
    auto* form = ChildOf<TFormulTooltipWebBrowserForm>(&owner);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Podstawa prawna"));
    EXPECT_TRUE(form->WebBrowser()->toPlainText().contains(QStringLiteral("Art. 27")));
    form->close();

    QList<QUrl> opened;
    // Records the addresses instead of opening them. The function refers to the local list, so it
    // is taken out again before the test ends.
    platform::ShellServices().OpenUrl = [&](const QUrl& U) {
        opened.append(U);
        return true;
    };
    help.Hooks().OpenAddress(QStringLiteral("https://encyklopedia.example/ulga"), QStringLiteral("Pomoc"));
    help.Hooks().OpenAddress(QStringLiteral("javascript:alert(1)"), QStringLiteral("Pomoc"));
    help.Hooks().OpenAddress(QStringLiteral("file:///etc/passwd"), QStringLiteral("Pomoc"));
    platform::ShellServices().OpenUrl = nullptr;
    // Only the https address came through; the script and the local file were dropped.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://encyklopedia.example/ulga"))});
    // Lets pending events of the closed window run while its owner and the folder still exist.
    QTest::qWait(20);
}

} // namespace test_browser_windows
