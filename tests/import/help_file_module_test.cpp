/*
 * Checks how THelpFileModule turns the resources of a year module into help pages on disk, and
 * what it returns when a resource cannot be used. Each test writes resource files into one
 * temporary folder, runs the help module over it, and looks at what appears in a second folder set
 * as the HTML temporary folder. Zip resources are built on the spot with libzip. The HTML folder
 * setting and the resource cache outlive a single test, so the fixture resets both before and
 * after each one.
 */
#include "folder_module.h"

#include "app/calc_module_ng2022.h"
#include "calc/framework/resources.h"
#include "import/year/help_file_module.h"
#include "import/year/html_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace help_file_module_test {

// ASSERT_TRUE returns from this helper only: a failed open is recorded as a failure, but the
// calling test runs on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty string, so a missing page shows up as a failed
// comparison.
QString Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct TEntry {
    const char* name;
    const char* data; // null: a folder
};

// A zip archive of the entries; a link entry gets the Unix symlink mode.
QByteArray MakeZip(const std::vector<TEntry>& entries, const char* linkName = nullptr) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(u"a.zip"_qs));
    int error = 0;
    zip_t* z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const TEntry& e : entries) {
        if (!e.data) {
            zip_dir_add(z, e.name, ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entry strings must live until then.
        zip_source_t* s = zip_source_buffer(z, e.data, strlen(e.data), 0);
        const zip_int64_t i = zip_file_add(z, e.name, s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        // Octal 0120777 is a symbolic link with mode 777. Unix modes sit in the upper 16 bits of
        // the external attributes, hence the shift; the entry's data then acts as the link's
        // target.
        if (linkName && strcmp(linkName, e.name) == 0)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // The archive reaches the disk only here, so it has to be closed before it is read back.
    zip_close(z);
    QFile f(QString::fromLocal8Bit(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class HelpFileModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(res.isValid());
        ASSERT_TRUE(tmp.isValid());
        QFile::setPermissions(tmp.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        SetHTMLTempFolderWithoutCore(tmp.path());
        ClearResourceCache();
        module = std::make_unique<TFolderModule>(res.path());
    }
    // Runs before the fixture's members are destroyed, so the global setting stops naming the
    // folder before tmp removes it.
    void TearDown() override {
        SetHTMLTempFolderWithoutCore(QString());
        ClearResourceCache();
    }
    // The canonical path resolves symbolic links in the system's temporary path, which the exact
    // comparisons with returned paths depend on.
    QString Temp() const { return QDir(tmp.path()).canonicalPath() + u'/'; }
    QTemporaryDir res, tmp;
    std::unique_ptr<TFolderModule> module;
};

TEST_F(HelpFileModuleTest, InstructionOpensAtTheBoxAnchor) {
    Write(res.filePath(u"PITD_HTM"_qs), "<html>main <a name=pdCA></a></html>");
    Write(res.filePath(u"PITDI_HTM"_qs),
          "<frameset><frame src=\"PITDs.HTM\"><frame src=\"PITD.HTM\"></frameset>");
    Write(res.filePath(u"PITDS_HTM"_qs), "summary \xB9"); // code page 1250
    // A line lists box numbers before the equals sign and their anchor after it. Box 5 is in the
    // third line and gives pdCA, box 1 gives pdtop; box 10 is listed nowhere and gives an empty
    // anchor, not that of box 1.
    Write(res.filePath(u"PITD_HMF"_qs), "index=top\r\n1,2,3=pdtop\r\n4,5,6,7,8,9=pdCA\r\n");
    const struct {
        const char16_t *nr, *anchor;
    } anchors[] = {{u"5", u"pdCA"}, {u"1", u"pdtop"}, {u"9", u"pdCA"}, {u"10", u""}, {u"", u""}};
    for (const auto& a : anchors)
        EXPECT_EQ(THelpFileModule::GetMapField(u"PITD"_qs, module.get(), QString::fromUtf16(a.nr)),
                  QString::fromUtf16(a.anchor));

    THelpFileModule help;
    // Box 10 has no anchor, so no index path comes back. For box 5 the path does, without the
    // slash and question mark of the first argument.
    EXPECT_TRUE(help.CreateHelpFiles(u"PIT/D"_qs, u"PITD"_qs, module.get(), u"10"_qs).isEmpty());
    const QString index = help.CreateHelpFiles(u"PIT/D?"_qs, u"PITD"_qs, module.get(), u"5"_qs);
    EXPECT_EQ(index, Temp() + u"PITD/PITDi.HTM"_qs);
    EXPECT_TRUE(Read(index).contains(u"<frame src=\"PITD.HTM#pdCA\">"_qs)) << Read(index).toStdString();
    // Byte B9 is ą in code page 1250 while Read decodes UTF-8, so a match shows that the page was
    // converted when written.
    EXPECT_EQ(Read(Temp() + u"PITD/PITDs.HTM"_qs).trimmed(), u"summary ą"_qs);
    help.DeleteHelpFiles();
    EXPECT_FALSE(QFileInfo::exists(Temp() + u"PITD"_qs));
    EXPECT_TRUE(help.HTMLPages().empty());
}

// The resource files have upper-case names but are requested in mixed case, so the lookup must
// bridge the difference. The resulting folder keeps the requested spelling without _ZIP, as in
// Inne.
TEST_F(HelpFileModuleTest, ZippedHelpFoldersUnpackIntoTheTemporaryFolder) {
    // an archive with its own top folder lands in the temporary folder itself
    Write(res.filePath(u"PDOF_ZIP"_qs), MakeZip({{"PDoF/", nullptr}, {"PDoF/index.htm", "i"}}));
    THelpFileModule help;
    EXPECT_EQ(help.ExtractToTemp(module.get(), u"PDoF_ZIP"_qs), Temp() + u"PDoF"_qs);
    EXPECT_EQ(Read(Temp() + u"PDoF/index.htm"_qs), u"i"_qs);
    EXPECT_FALSE(QFile::exists(Temp() + u"PDoF.zip"_qs));
    // otherwise into a new folder of the archive's name
    Write(res.filePath(u"INNE_ZIP"_qs), MakeZip({{"a/b.htm", "b"}}));
    EXPECT_EQ(help.ExtractToTemp(module.get(), u"Inne_ZIP"_qs), Temp() + u"Inne"_qs);
    EXPECT_EQ(Read(Temp() + u"Inne/a/b.htm"_qs), u"b"_qs);
}

// The acceptable ok.htm comes first in each list, so a missing folder afterwards shows that
// nothing was kept from the entries before the refused one.
TEST_F(HelpFileModuleTest, UnsafeArchivesAreRefusedWhole) {
    const std::vector<std::vector<TEntry>> unsafe = {
        {{"ok.htm", "x"}, {"../evil.htm", "x"}},
        {{"ok.htm", "x"}, {"/abs.htm", "x"}},
        {{"ok.htm", "x"}, {"a\\b.htm", "x"}},
    };
    THelpFileModule help;
    int n = 0;
    for (const auto& entries : unsafe) {
        const QString name = u"BAD%1_ZIP"_qs.arg(++n);
        ClearResourceCache();
        Write(res.filePath(name), MakeZip(entries));
        EXPECT_TRUE(help.ExtractToTemp(module.get(), name).isEmpty()) << n;
        EXPECT_FALSE(QFileInfo::exists(Temp() + u"BAD%1"_qs.arg(n)));
        EXPECT_FALSE(QFileInfo::exists(Temp() + u"BAD%1.zip"_qs.arg(n)));
    }
    Write(res.filePath(u"LINK_ZIP"_qs), MakeZip({{"ok.htm", "x"}, {"l", "/etc/passwd"}}, "l"));
    EXPECT_TRUE(help.ExtractToTemp(module.get(), u"LINK_ZIP"_qs).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Temp() + u"LINK"_qs));
    Write(res.filePath(u"BROKEN_ZIP"_qs), "not a zip");
    EXPECT_TRUE(help.ExtractToTemp(module.get(), u"BROKEN_ZIP"_qs).isEmpty());
}

TEST_F(HelpFileModuleTest, HelpMenuShowsTheUnpackedIndexOrTheBoxTexts) {
    Write(res.filePath(u"POMOC_ZIP"_qs), MakeZip({{"Pomoc/", nullptr}, {"Pomoc/index.htm", "strona"}}));
    THelpFileModule help;
    QString shown, title, html;
    help.Hooks().CalcModuleOf = [&](void*) -> TCalcModuleNG* { return module.get(); };
    // The added exclamation mark makes the replacement visible: the unpacked page holds strona,
    // and the shown file must read strona! on disk.
    help.Hooks().ReplaceAnalitycSymbols = [](void*, const QString& t) { return t + u"!"_qs; };
    help.Hooks().ShowFile = [&](void*, const QString& t, const QString& f) { title = t, shown = f; };
    help.Hooks().ShowHtml = [&](void*, const QString&, const QString& h) { html = h; };
    help.ShowHelpMenuHtml(nullptr, u"Pomoc"_qs, u"POMOC_ZIP"_qs, u"index.htm"_qs);
    EXPECT_EQ(title, u"Pomoc"_qs);
    EXPECT_EQ(shown, Temp() + u"Pomoc/index.htm"_qs);
    EXPECT_EQ(Read(shown), u"strona!"_qs);
    EXPECT_FALSE(QFile::exists(Temp() + u"POMOC.zip"_qs));
    shown.clear();
    // The page name leads out of the unpacked folder, so ShowFile is not called and the notice
    // goes to ShowHtml instead.
    help.ShowHelpMenuHtml(nullptr, u"Pomoc"_qs, u"POMOC_ZIP"_qs, u"../index.htm"_qs);
    EXPECT_TRUE(shown.isEmpty());
    // No texts for the box, or no such archive: the window says the text is not carried.
    const QString notShipped = u"<p>Ten tekst pomocy nie jest dołączony do tej wersji programu.</p>"_qs;
    EXPECT_EQ(html, notShipped);
    html.clear();
    // The resource folder holds no legal texts, so this box has nothing to show. Clearing html
    // first ties each check to its own call.
    help.ShowHelpMenuPodstawaPrawna(nullptr, u"Podstawa"_qs, u"PIT37.X.Kwota"_qs);
    EXPECT_EQ(html, notShipped);
    html.clear();
    help.ShowHelpMenuHtml(nullptr, u"Akty prawne"_qs, u"BRAK_ZIP"_qs, u"index.htm"_qs);
    EXPECT_EQ(html, notShipped);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace help_file_module_test
