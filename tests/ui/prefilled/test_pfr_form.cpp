/*
 * Drives the window that picks a declaration out of a web page, mostly with a fake browser whose
 * pages arrive as DocumentComplete signals, and once with the real web engine on a local file. A
 * page goes from the signal into the form, which extracts the escaped declaration, asks whether to
 * finish, and then closes accepted or stays open with a finish button. The browser factory, the
 * finish question and the program's date are static settings shared by the tests, so the fixture
 * resets them after each one.
 */
#include "calc/framework/clock.h"
#include "import/ng_exports.h"
#include "import/pfr_reader.h"
#include "ui/prefilled/pfr_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace pfr_form_test {

// Stands in for the web browser: records the address and shows the pages the test hands it.
class TFakeBrowser : public TPFRBrowser {
public:
    QStringList Pages;   // shown one by one after Navigate
    QUrl* Url = nullptr; // where the address goes (the window frees its browser)
    void Navigate(const QUrl& U) override {
        if (Url) *Url = U;
        // A zero-delay timer per page lets Navigate return before the first page arrives, as with
        // a real load. The browser is the timers' context object, so pages still queued when the
        // window frees it are dropped.
        for (const QString& p : Pages)
            QTimer::singleShot(0, this, [this, p] { Q_EMIT DocumentComplete(p); });
    }
};

// The ampersand is escaped twice here, so the text must be unescaped exactly once: "A&amp;amp;B"
// becomes "A&amp;B", which is still valid XML. A second pass would leave a bare "&".
const QString cDeclarationPage =
    QStringLiteral("<head></head><body><pre>&lt;Deklaracja "
                   "xmlns=\"urn:test\"&gt;&lt;Naglowek&gt;A&amp;amp;B&lt;/Naglowek&gt;"
                   "&lt;/Deklaracja&gt;</pre></body>");
const QString cDeclaration =
    QStringLiteral("<Deklaracja xmlns=\"urn:test\"><Naglowek>A&amp;B</Naglowek></Deklaracja>");

struct PFRForm : ::testing::Test {
    // The year in the window's text depends on this day: with 2023 as the current year, Label4
    // names 2021.
    void SetUp() override { SetRycoToday(QDate(2023, 3, 1)); }
    void TearDown() override {
        SetRycoToday(QDate());
        TPFRForm::SetAskFinish(nullptr);
        TPFRForm::SetBrowserFactory(nullptr);
    }
};

TEST_F(PFRForm, ShowsTheWaitThenTheInstructionsAndTakesTheDeclaration) {
    auto* browser = new TFakeBrowser;
    TPFRForm form(browser);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Odczyt wstępnie wypełnionego zeznania podatkowego"));
    EXPECT_EQ(form.size(), QSize(1040, 750));
    EXPECT_EQ(form.minimumSize(), QSize(600, 430));
    EXPECT_EQ(form.Label4()->text(), QStringLiteral("oraz kwotę  przychodu z 2021 roku;"));
    EXPECT_TRUE(form.pWait()->isVisible());
    EXPECT_FALSE(form.pInfo()->isVisible());
    EXPECT_FALSE(form.bZakoncz()->isVisible());
    EXPECT_EQ(form.WebBrowser1()->geometry(), form.rect());

    // The first page: the instructions replace the wait; "Dalej" uncovers the browser.
    Q_EMIT browser->DocumentComplete(QStringLiteral("<body>logowanie</body>"));
    EXPECT_TRUE(form.Complete());
    EXPECT_TRUE(form.pInfo()->isVisible());
    EXPECT_FALSE(form.pWait()->isVisible());
    QTest::mouseClick(form.bDalej(), Qt::LeftButton);
    EXPECT_FALSE(form.pInfo()->isVisible());

    // An opening tag without its closing one changes nothing.
    int asked = 0;
    // The comma expression counts the question and then answers No.
    TPFRForm::SetAskFinish([&](QWidget*) { return ++asked, false; });
    Q_EMIT browser->DocumentComplete(QStringLiteral("<pre>&lt;Deklaracja xmlns=\"urn:test\"&gt;</pre>"));
    EXPECT_TRUE(form.HTMLXML().isEmpty());
    EXPECT_EQ(asked, 0);

    // The declaration: asked, answered No; the window stays with "Zakończ" and the browser above it.
    Q_EMIT browser->DocumentComplete(cDeclarationPage);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.HTMLXML(), cDeclaration);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.bZakoncz()->isVisible());
    EXPECT_EQ(form.WebBrowser1()->height(), form.height() - 50);
    // QRect's bottom() is top plus height minus one: a browser 700 high from 0 ends at 699, so a
    // button right beneath it starts at 700.
    EXPECT_GE(form.bZakoncz()->geometry().top(), form.WebBrowser1()->geometry().bottom());
    QTest::mouseClick(form.bZakoncz(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(PFRForm, TheClassFunctionReturnsTheDeclarationOrNothing) {
    QUrl url;
    TPFRForm::SetBrowserFactory([&] {
        auto* browser = new TFakeBrowser;
        browser->Url = &url;
        browser->Pages = {QStringLiteral("<body>start</body>"), cDeclarationPage};
        return browser;
    });
    // Yes closes the window with the declaration, through the program's export too.
    TPFRForm::SetAskFinish([](QWidget*) { return true; });
    SetPFRWindow(&TPFRForm::OpenFormAndReadXML);
    // The export allocates this text and the caller owns it, so it goes back through FreeNGText
    // once it has been compared.
    char16_t* xml = nullptr;
    EXPECT_TRUE(OpenFormAndReadXML(0, u"https://pfr.example/start", &xml));
    ASSERT_TRUE(xml);
    EXPECT_EQ(QString::fromUtf16(xml), cDeclaration);
    FreeNGText(xml);
    EXPECT_EQ(url, QUrl(QStringLiteral("https://pfr.example/start")));
    SetPFRWindow(nullptr);

    // Closed before any declaration: false and an empty text.
    TPFRForm::SetBrowserFactory([&] {
        auto* browser = new TFakeBrowser;
        browser->Pages = {QStringLiteral("<body>start</body>")};
        return browser;
    });
    // The call below blocks in the window's own loop, so the closing is scheduled beforehand; 50
    // ms leaves time for the start page.
    QTimer::singleShot(50, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    // Filled beforehand, so an empty result proves that the call cleared it.
    QString out = QStringLiteral("stare");
    EXPECT_FALSE(TPFRForm::OpenFormAndReadXML(0, QStringLiteral("https://pfr.example/"), out));
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(PFRForm, TheOwnerWindowIsTheGivenOneAndNoneWithZero) {
    TPFRForm::SetBrowserFactory([] { return new TFakeBrowser; });
    QWidget owner;
    owner.show();
    const intptr_t handle = intptr_t(owner.winId());
    // A marker that is neither null nor a real window and is not dereferenced: if the probe did
    // not run, the first comparison would fail.
    QWindow* seen = reinterpret_cast<QWindow*>(1);
    auto probe = [&] {
        QTimer::singleShot(50, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen = w && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            if (w) w->reject();
        });
    };
    QString out;
    probe();
    TPFRForm::OpenFormAndReadXML(handle, QStringLiteral("about:blank"), out);
    EXPECT_EQ(seen, owner.windowHandle());
    probe();
    TPFRForm::OpenFormAndReadXML(0, QStringLiteral("about:blank"), out);
    EXPECT_EQ(seen, nullptr);
}

// The real engine on a local page; skipped with a message where it cannot start on the machine.
TEST_F(PFRForm, TheWebEngineReadsTheDeclarationOfALocalPage) {
    QTemporaryDir dir;
    QFile page(dir.filePath("pfr.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(("<html>" + cDeclarationPage + "</html>").toUtf8());
    page.close();
    TPFRForm::SetAskFinish([](QWidget*) { return true; });
    TPFRForm form;
    auto* view = form.findChild<QWebEngineView*>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->page()->profile()->isOffTheRecord());
    form.WebBrowser1()->Navigate(QUrl::fromLocalFile(page.fileName()));
    form.show();
    QElapsedTimer t;
    t.start();
    // qWait keeps the event loop turning, without which the engine could not deliver the page. The
    // limit of 30 seconds ends in a skip.
    while (!form.Complete() && t.elapsed() < 30000)
        QTest::qWait(50);
    if (!form.Complete()) GTEST_SKIP() << "Qt WebEngine did not load a local page on this machine";
    EXPECT_EQ(form.HTMLXML(), cDeclaration);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace pfr_form_test
