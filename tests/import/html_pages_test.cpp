/*
 * Checks how legal-basis links and help texts become temporary HTML pages and links to them. The
 * fixture writes a one-text resource into a temporary folder, registers the year's classes and
 * exports, then starts loading and gives the tests a calculation module. The pages made by the
 * calls under test are remembered in a list shared by the whole process, which is why the fixture
 * deletes them and resets the loaded data after each test.
 */
#include "app/calc_module_ng2022.h"
#include "calc/framework/html_text.h"
#include "calc/framework/resources.h"
#include "import/year/html_pages.h"
#include "import/year/import_registration.h"
#include "import/year/legal_texts.h"
#include "transfer/year/year_registration.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace html_pages_test {

// A file that cannot be opened gives an empty string, so a missing page shows up as a failed
// content check.
QString ReadFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The links in the tests name the identifier of Elem1 and so resolve to the Art. 27 text. Its
// Polish letters show whether the page keeps its encoding.
const char* const Resource = R"(<Root><PodstawaPrawna>
 <Elem1 EaGuid="{11111111-2222-3333-4444-555555555555}" IdUstawy="A"><Title>t</Title><![CDATA[Art. 27 – żółć]]><![CDATA[]]></Elem1>
</PodstawaPrawna>
<ReferPodstawa><N11111111-2222-3333-4444-555555555555><N11111111-2222-3333-4444-555555555555/></N11111111-2222-3333-4444-555555555555></ReferPodstawa></Root>)";

class HtmlPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        module.Root = dir.path();
        QFile f(dir.filePath(u"PODSTAWAPRAWNA"_qs));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Resource);
        // Closing writes the buffered bytes out, so the resource is complete on disk before
        // StartLoading reads it.
        f.close();
        RejestrujKlasyRoku2022();
        RejestrujEksportyImportu();
        // Data and cached resources left by an earlier test in the same process are dropped first;
        // otherwise they could answer instead of the file just written.
        uDataWrap::Reset();
        ClearResourceCache();
        uDataWrap::StartLoading(&module);
        calc.LoadLibrary();
    }
    void TearDown() override {
        DeleteTempHTMLFiles();
        uDataWrap::Reset();
        ClearResourceCache();
    }
    // Declared before module and calc, so the folder is removed only after both are destroyed.
    QTemporaryDir dir;
    TResourceModule module;
    TCalcModuleNG2022 calc;
};

TEST_F(HtmlPagesTest, LegalBasisLinksBecomeTemporaryPages) {
    // The input has the caption in href and the identifier as link text. The result turns them
    // round: href becomes the page's file address and Art. 27 the visible text.
    const QString link =
        ConvertLegalBasisLink(&calc, u"<a href=\"Art. 27\">{11111111-2222-3333-4444-555555555555}</a>"_qs, 0);
    ASSERT_EQ(TempHTMLFiles().size(), 1);
    const QString page = TempHTMLFiles().first();
    EXPECT_EQ(link, u"<a href=\"file://"_qs + page + u"\">Art. 27</a>"_qs);
    const QString text = ReadFile(page);
    EXPECT_TRUE(text.contains(u"Art. 27 – żółć"_qs));
    EXPECT_TRUE(text.contains(u"charset=utf-8"_qs));
    EXPECT_EQ(QFileInfo(page).absolutePath() + u'/', HTMLTempFolder());

    // Links that come back as given: a web address even with a known identifier, a text without an
    // identifier, an empty href, and an identifier the resource does not hold.
    const struct {
        const char16_t* link;
        int mode;
    } unchanged[] = {
        {u"<a href=\"http://x.pl\">{11111111-2222-3333-4444-555555555555}</a>", 0},
        {u"<a href=\"OpenFormulABC\">Formularz</a>", 0},
        {u"<a href=\"\">Pusty</a>", 0},
        {u"<a href=\"Nieznany\">{99999999-2222-3333-4444-555555555555}</a>", 0},
    };
    for (const auto& c : unchanged)
        EXPECT_EQ(ConvertLegalBasisLink(&calc, QString::fromUtf16(c.link), c.mode),
                  QString::fromUtf16(c.link));
    // In mode 1 the braced text moves into href without a look-up, so {ABC} need not exist. The
    // flag is global and is put back for the tests that follow.
    LinksTargetTop = true;
    EXPECT_EQ(ConvertLegalBasisLink(&calc, u"<a href=\"x\">{ABC}</a>"_qs, 1),
              u"<a target=\"_top\" href=\"{ABC}\">x</a>"_qs);
    LinksTargetTop = false;
}

TEST_F(HtmlPagesTest, SavedPagesAreRememberedUntilDeleted) {
    // A blank text makes no page, so it does not count among the three files expected below.
    EXPECT_TRUE(SaveHTMLPageToTemp(&calc, u"  "_qs).isEmpty());
    const QString first = SaveHTMLPageToTemp(
        &calc, u"Zob. www.a.pl\r\n<a href=\"t\">{11111111-2222-3333-4444-555555555555}</a>"_qs);
    const QString second = SaveHTMLPageToTemp(&calc, u"<rok>x</rok>"_qs);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(FirstCreatedHTMLHelpFile(), second);
    const QString text = ReadFile(first);
    EXPECT_TRUE(text.startsWith(HTMLHeader));
    // The text before its first tag is part of the page's body (a reader drops it outside one).
    EXPECT_TRUE(text.contains(u"<body>Zob. "_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<a href=HTTP://www.a.pl>www.a.pl</a><BR><a href=\"file://"_qs))
        << text.toStdString();
    // the two pages and the legal text's page
    EXPECT_EQ(TempHTMLFiles().size(), 3);
    // Deleting empties the list, so the names are copied first to check the files themselves
    // afterwards.
    const QStringList files = TempHTMLFiles();
    DeleteTempHTMLFiles();
    for (const QString& f : files)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_TRUE(TempHTMLFiles().isEmpty());
    // The tag is matched whatever its case: it opens as ROK and closes as rok.
    EXPECT_EQ(ReplaceTaxYearTag(&calc, u"Rok <ROK>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>"_qs),
              u"Rok 2022"_qs);
}

TEST_F(HtmlPagesTest, HelpLinksOfExistingFilesForTheWebService) {
    const QString file = dir.filePath(u"pomoc.htm"_qs);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Only the first link's file exists, so only that one becomes a helplink; brak.htm stays a
    // plain link, and the body tags are left out of the result.
    const QString text =
        u"<body><A HREF=\"file://"_qs + file + u"\">Pomoc</A> <a href=\"file:///brak.htm\">B</a></body>"_qs;
    EXPECT_EQ(
        PrepareHTMLForWeb(text),
        u"<helplink HREF=\"file://"_qs + file +
            u"\" onclick=\"ShowHelpFrame(this)\">Pomoc</helplink> <a href=\"file:///brak.htm\">B</a>"_qs);
}

} // namespace html_pages_test
