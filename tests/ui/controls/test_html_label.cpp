/*
 * Runs the HTML label through parsing and mouse handling. Markup goes in through SetText and comes
 * back as visible text plus a list of tags, each with its range, font and colour; links also carry
 * a target and, once laid out, the rectangles they cover on screen. The mouse tests read those
 * rectangles after the pointer has entered the label, move onto the link, then click, and watch
 * OnLinkClick. The last test puts labels on a host widget that counts presses, so a click is seen
 * either in the label's handler or in the host's count.
 */
#include "ui/controls/html_label.h"
#include "ui/controls/ucomponents.h"
#include "ui_test_app.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(HTMLLabel, TagsRangesInheritanceAndIdentifierLinks) {
    EnsureTestApp();
    THTMLLabel label;
    // Start and Length count characters of the visible text, not of the markup. Here that text is
    // "abc": the link covers it from 0 for 3, the font tag covers "bc" from 1 for 2. Tags are
    // listed in the order they open, so the link comes first.
    const QString text =
        QStringLiteral("<A href=\"x\">a<FONT NAME=\"Serif\" SIZE=\"19\" STYLE=\"bold\">bc</FONT></A>");
    label.SetText(text);
    EXPECT_EQ(label.Text(), text); // HTML off: shown as given

    label.SetHTMLEnabled(true);
    EXPECT_EQ(label.Text(), QStringLiteral("abc"));
    ASSERT_EQ(label.Tags().size(), 2u);
    const auto* link = dynamic_cast<THTMLLink*>(label.Tags()[0].get());
    const THTMLTag* font = label.Tags()[1].get();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Href(), QStringLiteral("x"));
    EXPECT_EQ(link->Start, 0);
    EXPECT_EQ(link->Length, 3);
    EXPECT_EQ(font->Start, 1);
    EXPECT_EQ(font->Length, 2);
    EXPECT_EQ(font->Color, 0xFF0000FFu); // inside the link: blue
    EXPECT_EQ(font->Font.family(), QStringLiteral("Serif"));
    EXPECT_EQ(font->Font.pointSize(), 19);
    EXPECT_TRUE(font->Font.bold());

    // "1.5" is not a whole number, so the tag keeps the label's own point size, while its style
    // still applies.
    label.SetText(QStringLiteral("<font size=\"1.5\" style=\"italic\"><a>z</a></font>"));
    ASSERT_EQ(label.Tags().size(), 2u);
    EXPECT_EQ(label.Tags()[0]->Font.pointSize(), label.font().pointSize());
    EXPECT_TRUE(label.Tags()[1]->Font.italic()); // the link keeps the enclosing style, in blue
    EXPECT_EQ(label.Tags()[1]->Color, 0xFF0000FFu);

    // Unclosed, stray closing, and a tag that only begins with A.
    label.SetText(QStringLiteral("</A>x<FONT NAME=\"q\">y <ADDRESS> </FONT>"));
    EXPECT_EQ(label.Text(), QStringLiteral("xy <ADDRESS> "));
    // A tag that is never closed stays in the list with Length 0, though the text after it is
    // still shown.
    label.SetText(QStringLiteral("p<A href=\"t\">q"));
    EXPECT_EQ(label.Text(), QStringLiteral("pq"));
    EXPECT_EQ(label.Tags()[0]->Length, 0);

    // With an identifier in braces as the link's content, the two parts trade places: the href
    // "art. 27" becomes the visible text, 7 characters long, and the identifier becomes the
    // target.
    label.SetText(QStringLiteral("see <A href=\"art. 27\">{12345678-abcd-ABCD-1234-123456789abc}</A>."));
    EXPECT_EQ(label.Text(), QStringLiteral("see art. 27."));
    // Taken again from the list, because the earlier pointer came from the tags of the first text.
    link = dynamic_cast<THTMLLink*>(label.Tags()[0].get());
    EXPECT_EQ(link->Href(), QStringLiteral("{12345678-abcd-ABCD-1234-123456789abc}"));
    EXPECT_EQ(link->Length, 7);

    // The source markup is kept while HTML is on, so switching it off brings the raw text back and
    // empties the tag list.
    label.SetHTMLEnabled(false);
    EXPECT_TRUE(label.Tags().empty());
    EXPECT_TRUE(label.Text().contains(QStringLiteral("<A href")));
}

TEST(HTMLLabel, LinksAnswerClicksOnlyAfterTheMouseCameIn) {
    EnsureTestApp();
    THTMLLabel label;
    label.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    label.SetHTMLEnabled(true);
    label.SetText(QStringLiteral(
        "Podstawa: <A href=\"art-27\">art. 27</A> ustawy i <FONT STYLE=\"BOLD\">więcej</FONT>"));
    label.resize(420, 40);
    label.show();
    QString clicked;
    label.OnLinkClick = [&](THTMLLabel*, THTMLLink* l) { clicked = l->Href(); };
    const auto* link = dynamic_cast<THTMLLink*>(label.Tags()[0].get());
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(clicked.isEmpty());
    // sendEvent delivers at once, so the link's region can be read on the next line without
    // waiting for the event loop.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    ASSERT_FALSE(link->Region().empty());
    // A region is a list of rectangles in the label's coordinates. The centre of the first one
    // hits the link wherever the font places the words.
    const QPoint inside = link->Region().front().center().toPoint();
    QTest::mouseMove(&label, QPoint(2, 2));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(clicked.isEmpty());
    // Sent straight to the label, so the hover state is settled before the checks that follow.
    QMouseEvent move(QEvent::MouseMove, QPointF(inside), QPointF(label.mapToGlobal(inside)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(&label, &move);
    EXPECT_TRUE(link->IsMouseOver());
    EXPECT_TRUE(link->Font.underline());
    QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicked, QStringLiteral("art-27"));

    // The picture is for looking at; the test itself checks no more than that it was saved.
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/formpages");
    QDir().mkpath(out);
    EXPECT_TRUE(label.grab().save(out + QStringLiteral("/html_label.png")));
}

namespace test_html_label {

// Counts the presses that reach it.
struct THost : QWidget {
    int Presses = 0;
    // The base class would ignore the event; without that call the press ends here and is counted
    // once.
    void mousePressEvent(QMouseEvent*) override { ++Presses; }
};

// As the pointer does: through the window, to the widget under it.
void PointAt(QWidget* W, QPoint At) {
    // windowHandle() is null until the window has been created, so the host must be shown before
    // this is called. The point is given in the widget's coordinates and mapped to the window's.
    QTest::mouseMove(W->window()->windowHandle(), W->mapTo(W->window(), At));
}
void ClickAt(QWidget* W, QPoint At) {
    // The move comes first because a link has to be under the pointer before it answers a click.
    PointAt(W, At);
    QTest::mouseClick(W->window()->windowHandle(), Qt::LeftButton, {}, W->mapTo(W->window(), At));
}

// The program's label lets the pointer through to what lies under it, except where it has something to
// click: the links of its text, or the whole label when it is shown as a link.
TEST(HTMLLabel, TheProgramsLabelTakesThePointerForItsLinksOrAsAWholeLinkAndLetsItThroughOtherwise) {
    EnsureTestApp();
    THost host;
    host.resize(500, 130);
    auto* html = new uComponents::TLabel(&host);
    html->SetHTMLEnabled(true);
    html->SetText(QStringLiteral(
        "Zwolnione na podst. <a href=\"{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}\">art. 21 ust. 1</a> ustawy"));
    html->setGeometry(0, 0, 450, 30);
    auto* plain = new uComponents::TLabel(&host);
    plain->SetText(QStringLiteral("Zwykły tekst"));
    plain->setGeometry(0, 40, 450, 30);
    auto* more = new uComponents::TLabel(&host);
    more->SetText(QStringLiteral("więcej >"));
    more->SetIsLink(true);
    more->setGeometry(0, 80, 100, 30);
    QStringList clicked;
    // One handler serves all three labels. A click on a label that is itself the link comes with a
    // null link and is noted as "label".
    for (uComponents::TLabel* l : {html, plain, more})
        l->OnLinkClick = [&clicked](THTMLLabel*, THTMLLink* Link) {
            clicked << (Link ? Link->Href() : QStringLiteral("label"));
        };
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    // The pointer enters at the corner first, since the link's rectangles are needed to work out
    // where to click.
    PointAt(html, QPoint(1, 1));
    const auto* link = dynamic_cast<THTMLLink*>(html->Tags()[0].get());
    ASSERT_TRUE(link && !link->Region().empty());
    ClickAt(html, link->Region().front().center().toPoint());
    EXPECT_EQ(clicked, QStringList{QStringLiteral("{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}")});
    // The click passes through the plain label, so the host counts its first press and no handler
    // runs.
    ClickAt(plain, QPoint(5, 10));
    EXPECT_EQ(host.Presses, 1);
    ClickAt(more, QPoint(10, 10));
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked.value(1), QStringLiteral("label"));
    EXPECT_EQ(host.Presses, 1);

    // Without its link the label lets the pointer through again.
    html->SetText(QStringLiteral("Bez odnośnika"));
    // The old link pointer is not used past this point, as SetText has replaced the tags.
    ClickAt(html, QPoint(5, 10));
    EXPECT_EQ(host.Presses, 2);
    EXPECT_EQ(clicked.size(), 2);
}

} // namespace test_html_label
