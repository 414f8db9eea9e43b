/*
 * Feeds short marked-up strings to an HTML label and checks the word labels it splits them into.
 * The plain parsing cases go from SetText through LinkLabels into simple records, which are
 * compared with a table. The second test follows one text further, through hover, click, layout
 * and restyling, and its steps build on each other, so their order matters. The last test gets its
 * label from stored screen text instead of from a constructor.
 */
#include "base/child_of.h"
#include "ui/controls/fmx_html_label.h"
#include "ui_test_app.h"

#include <QDir>
#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

namespace test_fmx_html_label {

// What the tests compare of one word. Plain words have ID 0 and an empty Link; anchors are
// numbered from 1 in text order, and the words of one anchor share its number.
struct TWord {
    QString Text;
    int ID;
    QString Link;
};

std::vector<TWord> Words(const TFMXEditorHTMLLabel& L) {
    std::vector<TWord> out;
    for (const TFMXEditorLinkLabel* w : L.LinkLabels())
        out.push_back({w->Text(), w->ID(), w->Link().Link});
    return out;
}

// An ASSERT in a helper leaves only the helper, so the caller goes on to its next case. The size
// check comes first because the loop indexes both lists by the length of one.
void ExpectWords(const TFMXEditorHTMLLabel& L, const std::vector<TWord>& Expected, const char* Case) {
    const auto got = Words(L);
    ASSERT_EQ(got.size(), Expected.size()) << Case;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].Text, Expected[i].Text) << Case << " word " << i;
        EXPECT_EQ(got[i].ID, Expected[i].ID) << Case << " word " << i;
        EXPECT_EQ(got[i].Link, Expected[i].Link) << Case << " word " << i;
    }
}

// sendEvent delivers the event before it returns and moves no real pointer, so the result can be
// checked on the next line.
void Hover(QWidget* W, bool On) {
    if (On) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(W, &e);
    } else {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(W, &e);
    }
}

TEST(FMXEditorHTMLLabel, WordsAndAnchors) {
    EnsureTestApp();
    TFMXEditorHTMLLabel l;
    // Besides whole anchors, the table fixes what becomes of odd input: "<ab" stays text, an
    // anchor never closed leaves just "a" and "<a" with the rest dropped, and a comma separates
    // words and disappears.
    const struct {
        const char* Case;
        const char* Text;
        std::vector<TWord> Words;
    } cases[] = {
        {"two-word anchor and a stop",
         "Zobacz <a href=\"art22\">art. 22</a>.",
         {{"Zobacz", 0, ""}, {"art.", 1, "art22"}, {"22", 1, "art22"}, {".", 0, ""}}},
        {"anchor in the first word", "<a href=x>ustawa</a> PIT", {{"ustawa", 1, "x"}, {"PIT", 0, ""}}},
        {"two anchors",
         "<a href=a>jeden</a> i <a href=b>dwa</a>",
         {{"jeden", 1, "a"}, {"i", 0, ""}, {"dwa", 2, "b"}}},
        {"no HREF after <A", "x <ab cd", {{"x", 0, ""}, {"<ab", 0, ""}, {"cd", 0, ""}}},
        {"href in any case", "<A hReF=q>w</A>", {{"w", 1, "q"}}},
        {"never closed", "a <a href=x>b c", {{"a", 0, ""}, {"<a", 0, ""}}},
        {"quotes of the target", "<a href=\"p'q\">w</a>", {{"w", 1, "p'q"}}},
        {"comma in the link text", "<a href=x>jeden,dwa</a>", {{"jeden", 1, "x"}, {"dwa", 1, "x"}}},
        {"text before the anchor in its word",
         "(zob.<a href=x>art</a>)",
         {{"(zob.", 0, ""}, {"art", 1, "x"}, {")", 0, ""}}},
        {"double spaces and quoted words",
         "a  \"b c\" \"d\"\"e\"",
         {{"a", 0, ""}, {"b c", 0, ""}, {"d\"e", 0, ""}}},
        {"empty", "", {}},
    };
    // One label serves all rows, so each SetText has to replace the words of the row before: the
    // last row must go from three words to none.
    for (const auto& c : cases) {
        l.SetText(QString::fromUtf8(c.Text));
        EXPECT_EQ(l.Text(), QString::fromUtf8(c.Text));
        ExpectWords(l, c.Words, c.Case);
        EXPECT_EQ(ChildrenOf<TFMXEditorLinkLabel>(&l).size(), qsizetype(c.Words.size()))
            << c.Case; // earlier ones freed
    }
}

TEST(FMXEditorHTMLLabel, AnchorWordsLightUpTogetherAndReportTheirLink) {
    EnsureTestApp();
    QWidget page;
    auto* l = new TFMXEditorHTMLLabel(&page);
    l->setGeometry(0, 0, 400, 60);
    l->SetText(QStringLiteral("Zobacz <a href=\"art22\">art. 22</a>. oraz <a href=inne>inne</a>"));
    page.show();
    // The words by index: 0 "Zobacz", 1 "art.", 2 "22", 3 ".", 4 "oraz", 5 "inne". Words 1 and 2
    // are anchor 1, word 5 is anchor 2.
    const auto& w = l->LinkLabels();
    ASSERT_EQ(w.size(), 6u);
    // The stop follows "22" with no space in the text, so word 2 has a negative right margin of
    // one space in its own font, which draws the stop up to it.
    const double space = QFontMetricsF(w[2]->font()).horizontalAdvance(u' ');
    EXPECT_FALSE(w[1]->PaintWidthRightMargin());
    EXPECT_TRUE(w[2]->PaintWidthRightMargin());
    EXPECT_DOUBLE_EQ(uiplatform::WidgetMargins(w[2]).right(), -space);
    EXPECT_DOUBLE_EQ(uiplatform::WidgetMargins(w[1]).right(), 0);
    EXPECT_EQ(w[1]->Link().Text, QStringLiteral("art. 22"));
    EXPECT_EQ(w[1]->FontColor(), 0xFF0000FFu);
    EXPECT_EQ(w[0]->FontColor(), 0xFF000000u);
    EXPECT_TRUE(w[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(w[1]->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Entering one word underlines the other word of the same anchor as well, and leaving it
    // clears both; the other anchor must not react.
    Hover(w[1], true);
    EXPECT_TRUE(w[1]->PaintUnderLine() && w[2]->PaintUnderLine());
    EXPECT_FALSE(w[5]->PaintUnderLine());
    Hover(w[1], false);
    EXPECT_FALSE(w[2]->PaintUnderLine());
    Hover(w[5], true);
    EXPECT_FALSE(w[1]->PaintUnderLine());
    EXPECT_TRUE(w[5]->PaintUnderLine());
    Hover(w[0], true); // a plain word lights nothing
    EXPECT_FALSE(w[0]->PaintUnderLine());

    QString text, link;
    QObject* sender = nullptr;
    l->OnClickLink = [&](QObject* S, const QString& T, const QString& L) { sender = S, text = T, link = L; };
    // The click lands on "22" alone, yet the handler gets the text of the whole anchor, and the
    // HTML label as sender rather than the word.
    QTest::mouseClick(w[2], Qt::LeftButton);
    EXPECT_EQ(sender, l);
    EXPECT_EQ(text, QStringLiteral("art. 22"));
    EXPECT_EQ(link, QStringLiteral("art22"));

    // Laid out once, about a millisecond later: in a row, the stop pulled in by a space.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !l->RealignTimer()->isActive(); }, 1000));
    // Each word starts where the previous one ends plus its right margin. Widget positions are
    // whole pixels and the margin is not, hence the tolerance of 1.
    for (size_t i = 1; i < w.size(); ++i) {
        const QMarginsF m = uiplatform::WidgetMargins(w[i - 1]);
        EXPECT_NEAR(w[i]->x(), w[i - 1]->x() + w[i - 1]->width() + m.right(), 1) << i;
        EXPECT_EQ(w[i]->y(), 0);
    }
    QDir().mkpath(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls"));
    Hover(w[1], true);
    EXPECT_TRUE(l->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls/fmx_html_label.png")));
    Hover(w[1], false);
    // Narrow: wrapped into lines.
    l->resize(60, 200);
    // No events are processed between the resize and these checks, so the wrapping has to be
    // finished when resize returns.
    EXPECT_GT(w.back()->y(), 0);
    EXPECT_GT(l->ContentHeight(), w[0]->height());

    l->SetFontSize(20);
    EXPECT_DOUBLE_EQ(w[3]->FontSize(), 20);
    // Writing the link that is there gives back the hit test from before it became a link (none).
    const TLinkRecord same = w[1]->Link();
    w[1]->SetLink(same);
    EXPECT_TRUE(w[1]->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(w[1]->FontColor(), 0xFF0000FFu);
}

TEST(FMXEditorHTMLLabel, ReadFromAStoredScreen) {
    EnsureTestApp();
    TFMXEditorScheme scheme;
    // In stored strings a doubled quote stands for one, so the label receives href='x'. Single
    // quotes around a target are kept, which is why the link below includes them.
    ReadComponentFromText(&scheme,
                          QStringLiteral("object S: TFMXEditorScheme\r\n  object TFMXEditorHTMLLabel\r\n"
                                         "    Position.X = 4.0\r\n    Size.Width = 300.0\r\n"
                                         "    Text = 'Patrz <a href=''x''>tu</a>'\r\n  end\r\nend"));
    const auto children = scheme.Components();
    // The label's two words are not counted among the scheme's components.
    ASSERT_EQ(children.size(), 1u);
    auto* l = dynamic_cast<TFMXEditorHTMLLabel*>(children[0]);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->x(), 4);
    ASSERT_EQ(l->LinkLabels().size(), 2u);
    EXPECT_EQ(l->LinkLabels()[1]->Link().Link, QStringLiteral("'x'"));
    delete l; // its words go with it
}

} // namespace test_fmx_html_label
