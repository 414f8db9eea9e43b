/*
 * Follows the help topics of one tax year from an XML resource to the search window. Collection
 * puts the XML together from Topic, the fixture writes it to a temporary folder, and a module
 * backed by that folder passes it to the core. The first test reads the loaded tree, search
 * results and built pages directly; the second works the modal window from callbacks and compares
 * the values they noted once it has closed. Data has to be written before the activation or Reload
 * that should see it, and both tests take the module off the core at their end.
 */
#include "kit/window_kit.h"
#include "ui/controls/help_search_form.h"
#include "ui_test_app.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/tematy_module.h"
#include "calc/framework/resources.h"
#include "platform/shell_services.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace test_help_search {
// A year module whose resources are a folder of the test.
class TFolderCalcModule : public TCalcModuleNG {
public:
    explicit TFolderCalcModule(const QString& Folder) : FModule{Folder} {}
    QString GetDLLFileName() override { return QStringLiteral("libNoSuchModule.so"); }
    // Left empty, so the library name above is never loaded from here.
    void LoadLibrary() override {}
    int GetRokPodatkowy() override { return 2022; }
    QString ModuleName() const override { return QStringLiteral("test"); }
    // The arguments are left as the caller set them.
    void SetClassTypes(TImportManagerClass&, TRozliczenieClass&, TPodsumowanieFrameClass&,
                       TPodzialKwotFormClass&) override {}
    // The pointer leads into this object, so it is good only as long as the module lives.
    const TResourceModule* GetResourceHandle() const override { return &FModule; }

private:
    TResourceModule FModule;
};

// The links of topics 0 and 1 in each directory share this one id, so a search by it has a known
// number of hits: 11 * 2 = 22.
const QString cGuid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

QString Topic(int Dir, int N) {
    const QString title = QStringLiteral("Pytanie %1.%2").arg(Dir).arg(N);
    QString links;
    // N decides the links: one for 0, two for 1, none for the rest. The window test relies on this
    // to tell a single link from a choice.
    if (N == 0) links = QStringLiteral("<a href=\"OpenAsystent%1\">Ulga na dzieci</a>").arg(cGuid);
    if (N == 1)
        links =
            QStringLiteral("<a href=\"OpenFormul%1\">PIT/O</a> <a href=\"OpenAsystent%1\">Dane małżonka</a>")
                .arg(cGuid);
    // Directory 3 has the searched word as a primary keyword and directory 5 as a secondary one.
    // With nine topics each, they should take results 0 to 8 and 9 to 17.
    const QString keys1 = Dir == 3 ? QStringLiteral("- darowizna") : QStringLiteral("- inne");
    const QString keys2 = Dir == 5 ? QStringLiteral("- darowizna") : QString();
    // Odd topics carry no ready page, so the program has to build one for them; even topics bring
    // their own.
    const QString html =
        N % 2 ? QString()
              : QStringLiteral("<div id=\"content\"><div class=\"tytul\">%1</div><div>darowizna w treści %2"
                               "</div><div id=\"przycisk\">%3</div></div>")
                    .arg(title, QString::number(N), links);
    // The first arg call fills %1, and "%1,5" becomes "0,5" for directory 0, a number with a
    // decimal comma. The second call fills %2 to %8 in one pass, so nothing inside the inserted
    // texts is taken for a placeholder. Dir * 100 + N keeps the ids apart: topic 8 of directory 10
    // gets G1008.
    return QStringLiteral(
               "<node><UpdateTime>%1,5</UpdateTime><Tytul><![CDATA[<A HREF=\"x\">%2</A>]]></Tytul>"
               "<TytulHtml><![CDATA[%2]]></TytulHtml><Pytanie>Czy %2?</Pytanie><PytanieHtml>Czy "
               "%2?</PytanieHtml>"
               "<Odpowiedz>%3</Odpowiedz><OdpowiedzHtml>%3</OdpowiedzHtml><RokPodatkowy>2022</RokPodatkowy>"
               "<WatekForum><![CDATA[<a href=\"https://forum.example/t\">forum</a>]]></WatekForum>"
               "<WatekForumHtml><![CDATA[<a href=\"https://forum.example/t\">forum</a>]]></WatekForumHtml>"
               "<SymbolPrzycisku><![CDATA[%4]]></SymbolPrzycisku><GUID>G%5</GUID>"
               "<HtmlContent><![CDATA[%6]]></HtmlContent><Keywords1>%7</Keywords1><Keywords2>%8</Keywords2></"
               "node>")
        .arg(Dir)
        .arg(title, N == 2 ? QStringLiteral("darowizna") : QStringLiteral("odpowiedź"), links,
             QString::number(Dir * 100 + N), html, keys1, keys2);
}

// 11 directories of 9 topics and one topic at the top: 100 topics.
QByteArray Collection() {
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document RokPodatkowy=\"2022\">");
    for (int d = 0; d < 11; ++d) {
        x += QStringLiteral("<node><UpdateTime>0</UpdateTime><Tytul>Katalog %1</Tytul><childs>").arg(d);
        for (int n = 0; n < 9; ++n)
            x += Topic(d, n);
        x += QStringLiteral("</childs></node>");
    }
    // Comes after the 11 directories, so it is top-level entry 11. Its number 99 matches no
    // directory.
    x += Topic(99, 3) + QStringLiteral("</Document>");
    return x.toUtf8();
}

struct THelpWindow : TMainFormInternal {
    THelpWindow() { CreateRozliczenieCore(); }
};

struct HelpTopicsTest : ::testing::Test {
    static void SetUpTestSuite() { EnsureTestApp(); }
    // The file is closed before the cache is cleared, so the next load finds the complete new data
    // on disk and not what was read before.
    void Write(const QByteArray& Data) {
        QFile f(dir.filePath(QStringLiteral("OPRACPYTANUZYTKOWNIK2022_XML")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Data);
        f.close();
        ClearResourceCache();
    }
    // Declared before the module, which is built from its path and destroyed ahead of it.
    QTemporaryDir dir;
    std::unique_ptr<TFolderCalcModule> module = std::make_unique<TFolderCalcModule>(dir.path());
};

// Counts the leaves of the tree: a directory adds the topics below it but not itself, so an empty
// one adds 0.
int TopicCount(const uTematy::TNode* N) {
    int n = 0;
    for (int i = 0; i < N->Nodes().Count(); ++i)
        n += N->Nodes().GetNode(i)->IsDirectory() ? TopicCount(N->Nodes().GetNode(i)) : 1;
    return n;
}

TEST_F(HelpTopicsTest, TheModuleFollowsTheYearsResourceAndSurvivesDamagedData) {
    TRozliczenieCore core(nullptr);
    ASSERT_TRUE(core.TematyModule());
    EXPECT_FALSE(core.TematyModule()->Active());
    core.SetActiveCalcModule(module.get());
    EXPECT_FALSE(core.TematyModule()->Active()); // no collection for the year
    EXPECT_FALSE(core.TematyModule()->GetIsGUIDExists(QStringLiteral("OpenAsystent") + cGuid));

    // The XML breaks off inside a title. Reload has to refuse it as a whole, leaving the module
    // inactive and not holding half a tree.
    Write(QByteArrayLiteral("<?xml version=\"1.0\"?><Document RokPodatkowy=\"2022\"><node><Tytul>x"));
    EXPECT_FALSE(core.TematyModule()->Reload());
    EXPECT_FALSE(core.TematyModule()->Active());

    Write(Collection());
    ASSERT_TRUE(core.TematyModule()->Reload());
    uTematy::TTematy* t = core.TematyModule()->Tematy();
    EXPECT_EQ(t->RokPodatkowy(), 2022);
    // Only the top level is counted here: 11 directories and the single topic.
    EXPECT_EQ(t->Nodes().Count(), 12);
    EXPECT_EQ(TopicCount(t), 100);
    // The text "0,5" must be read as 0.5, so the comma counts as the decimal separator.
    EXPECT_DOUBLE_EQ(t->Nodes().GetNode(0)->Nodes().GetNode(0)->UpdateTime(), 0.5);
    // Node 0 is a directory, and a directory has no page.
    EXPECT_EQ(t->Nodes().GetNode(0)->Html(true, QStringLiteral("Arial"), 100), QString());
    EXPECT_TRUE(core.TematyModule()->Reload()); // the same resource: nothing happens
    // The same address shows that the tree was kept, so t is still good for the checks below.
    EXPECT_EQ(core.TematyModule()->Tematy(), t);
    EXPECT_TRUE(core.TematyModule()->GetIsGUIDExists(QStringLiteral("OpenAsystent") + cGuid));
    EXPECT_FALSE(core.TematyModule()->GetIsGUIDExists(QString()));

    // Primary keyword hits first, then secondary, then the others; each topic once.
    std::unique_ptr<uTematy::TFindResult> r = t->Find(QStringLiteral("DAROWIZNA"));
    // Entries 0, 9 and 18 are read next, so at least 19 results are needed.
    ASSERT_GT(r->Count(), 18);
    EXPECT_EQ(r->Item(0)->LocationType(), uTematy::ltPrimaryKeywords);
    EXPECT_EQ(r->Item(9)->LocationType(), uTematy::ltSecondaryKeywords);
    EXPECT_EQ(r->Item(18)->LocationType(), uTematy::ltOther);
    // Nodes are compared by address; a topic listed twice would make the set smaller than the
    // count.
    QSet<const void*> seen;
    for (int i = 0; i < r->Count(); ++i)
        seen.insert(r->Item(i)->Node());
    EXPECT_EQ(seen.size(), r->Count());
    // An index just past the end gives null.
    EXPECT_EQ(r->Item(r->Count()), nullptr);
    EXPECT_EQ(t->Find(QString())->Count(), 0);

    // A topic without a ready body gets one built; without the button its section is hidden by style.
    const uTematy::TNode* odd = t->Nodes().GetNode(0)->Nodes().GetNode(1);
    // Topic 1 of directory 0 is odd and so has no page of its own. The 90 and the font name passed
    // in must turn up in the style of the page built for it.
    const QString page = odd->Html(false, QStringLiteral("Arial"), 90);
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=\"naglowek\">Odpowiedź</div>")));
    EXPECT_TRUE(page.contains(QStringLiteral("#przycisk { display: none }")));
    EXPECT_TRUE(page.contains(QStringLiteral("font-size: 90%; font-family: Arial;")));
    EXPECT_FALSE(odd->Html(true, QStringLiteral("Arial"), 90).contains(QStringLiteral("display: none")));
    core.SetActiveCalcModule(nullptr);
}

TEST_F(HelpTopicsTest, TheSearchWindowListsOpensAndFollowsTopics) {
    Write(Collection());
    THelpWindow w;
    w.RozliczenieCore()->SetActiveCalcModule(module.get());
    ASSERT_TRUE(w.RozliczenieCore()->TematyModule()->Active());
    QList<QUrl> opened;
    // The hook refers to the local list, so it has to be reset before this test ends.
    platform::ShellServices().OpenUrl = [&](const QUrl& U) {
        opened << U;
        return true;
    };
    int dirs = 0, hits = 0;
    QString oneLink, manyLink, firstTitle;
    int menuEntries = 0;
    QUrl pageAfterWebLink, pageBefore;
    QSize smallest;
    // What the window shows is noted in the locals above, because the form is driven only while
    // ShowHelpSearch runs and the checks come after it.
    WhenModal([&](QWidget* m) {
        THelpSearchForm* f = THelpSearchForm::Current();
        ASSERT_SOON(f->TreeView()->topLevelItemCount() > 0);
        dirs = f->TreeView()->topLevelItemCount();
        firstTitle = f->TreeView()->topLevelItem(11)->text(0);
        QTest::keyClicks(f->SearchEdit(), QStringLiteral("darowizna"));
        // Typing starts a timer, and the list changes only after it. The full list begins with
        // "Katalog 0", so a first entry starting with "Pytanie" shows that the results have
        // arrived.
        ASSERT_SOON(!f->SearchTimer()->isActive() && f->TreeView()->topLevelItemCount() > 0 &&
                    f->TreeView()->topLevelItem(0)->text(0).startsWith(QStringLiteral("Pytanie")));
        hits = f->TreeView()->topLevelItemCount();
        // With nothing selected, the click on the first topic is sure to change the selection.
        f->TreeView()->clearSelection();
        // A topic with one link, then one with two.
        QTreeWidgetItem* one = nullptr;
        QTreeWidgetItem* two = nullptr;
        // Keeps the first hit of each kind. Topics ending in ".1" have the searched word only as a
        // keyword, in directories 3 and 5.
        for (int i = 0; i < hits; ++i) {
            const QString t = f->TreeView()->topLevelItem(i)->text(0);
            if (t.endsWith(QStringLiteral(".0")) && !one) one = f->TreeView()->topLevelItem(i);
            if (t.endsWith(QStringLiteral(".1")) && !two) two = f->TreeView()->topLevelItem(i);
        }
        QStringList titles;
        for (int i = 0; i < hits; ++i)
            titles << f->TreeView()->topLevelItem(i)->text(0);
        ASSERT_TRUE(one && two) << qPrintable(titles.join(QLatin1Char('|')));
        QTest::mouseClick(f->TreeView()->viewport(), Qt::LeftButton, {},
                          f->TreeView()->visualItemRect(one).center());
        oneLink = f->OtworzButton()->text();
        pageBefore = f->LastURL();
        QTest::mouseClick(f->TreeView()->viewport(), Qt::LeftButton, {},
                          f->TreeView()->visualItemRect(two).center());
        manyLink = f->OtworzButton()->text();
        menuEntries = int(f->LinkMenu()->actions().size());
        f->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools/pytania.png"));
        // A web link goes to the system browser; the page stays.
        const QUrl before = f->LastURL();
        // The signal is emitted directly, so the link need not be visible on the page.
        Q_EMIT f->WebBrowser()->anchorClicked(QUrl(QStringLiteral("https://forum.example/t")));
        // A changed address is stored as an empty one, which then fails the local file check after
        // the window has closed.
        pageAfterWebLink = f->LastURL() == before ? before : QUrl();
        // Asks for less than the window allows; the size it really takes is compared with 300 x
        // 300 below.
        m->resize(100, 100);
        smallest = m->size();
        QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
    });
    THelpSearchForm::ShowHelpSearch(&w, QString());
    platform::ShellServices().OpenUrl = nullptr;
    EXPECT_EQ(dirs, 12);
    EXPECT_EQ(firstTitle, QStringLiteral("Pytanie 99.3")); // the link tags are gone
    EXPECT_GT(hits, 18);
    // A single link puts its caption on the button. With two, the button keeps the plain word and
    // the menu offers both.
    EXPECT_EQ(oneLink, QStringLiteral("Otwórz: Ulga na dzieci"));
    EXPECT_TRUE(pageBefore.isLocalFile());
    EXPECT_EQ(manyLink, QStringLiteral("Otwórz"));
    EXPECT_EQ(menuEntries, 2);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://forum.example/t"))}));
    EXPECT_TRUE(pageAfterWebLink.isLocalFile());
    EXPECT_GE(smallest.width(), 300);
    EXPECT_GE(smallest.height(), 300);

    // Opened for an item: the topics naming it come up, and the box shows the link's caption.
    QString shown;
    int listed = 0;
    WhenModal([&](QWidget*) {
        THelpSearchForm* f = THelpSearchForm::Current();
        ASSERT_SOON(f->TreeView()->topLevelItemCount() > 0);
        listed = f->TreeView()->topLevelItemCount();
        shown = f->SearchEdit()->text();
        KeyToFocus(f, Qt::Key_Escape);
    });
    THelpSearchForm::ShowHelpSearch(&w, QStringLiteral("OpenAsystent") + cGuid);
    EXPECT_EQ(listed, 22);
    // The id also stands under the caption "Dane małżonka" in topic 1; the box takes the one from
    // topic 0.
    EXPECT_EQ(shown, QStringLiteral("Ulga na dzieci"));
    EXPECT_EQ(BrowserWindowCount(), 0);
    // The module belongs to the fixture, so the core gives it up before the window is destroyed.
    w.RozliczenieCore()->SetActiveCalcModule(nullptr);
}

} // namespace test_help_search
