#include "calc/framework/html_text.h"

#include <gtest/gtest.h>

TEST(HtmlTextTest, TagsEntitiesAndBody) {
    EXPECT_EQ(StripHTMLTags(u"<b>1</b> a<br>b"_qs), u"1 ab"_qs);
    EXPECT_EQ(ExtractHTMLBody(u"<html><body>x</BODY></html>"_qs), u"x"_qs);
    EXPECT_EQ(ExtractHTMLBody(u"no body"_qs), u"no body"_qs);
    EXPECT_EQ(CleanHTMLText(u"&quot;a&quot;&amp;lt;&nbsp;&lt;b&gt;"_qs), u"a< <b>"_qs);
}

TEST(HtmlTextTest, BreaksAroundTableTags) {
    const struct {
        const char16_t *in, *out;
    } cases[] = {
        {u"a\r\nb", u"a<BR>b"},
        {u"<br>\r\n<td>x</td>", u"<TD>x</TD>"},
        {u"<tr><br><td>1<br></td><br></tr><br>", u"<TR><TD>1</TD></TR>"},
        {u"a\r\n<BR>\r\nb", u"a<BR>b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeHTMLBreaks(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

TEST(HtmlTextTest, WebAddressesBecomeLinksOnce) {
    const struct {
        const char16_t *in, *out;
    } cases[] = {
        {u"zob. www.podatki.gov.pl, dalej",
         u"zob. <a href=HTTP://www.podatki.gov.pl>www.podatki.gov.pl</a>, dalej"},
        {u"https://a.pl i https://a.pl",
         u"<a href=https://a.pl>https://a.pl</a> i <a href=https://a.pl>https://a.pl</a>"},
        {u"<a href=http://a.pl>http://a.pl</a>", u"<a href=http://a.pl>http://a.pl</a>"},
        {u"(http://b.pl)", u"(<a href=http://b.pl>http://b.pl</a>)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkifyURLs(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

TEST(HtmlTextTest, TaggedSpans) {
    const auto upper = [](void*, const QString& inner) { return inner.toUpper(); };
    EXPECT_EQ(ReplaceTaggedSpans(u"a[x]b[y]"_qs, u"["_qs, u"]"_qs, upper, nullptr), u"aXbY"_qs);
    EXPECT_EQ(ReplaceTaggedSpans(u"]a[b"_qs, u"["_qs, u"]"_qs, upper, nullptr), u"]a[b"_qs);
    // an answer holding the marker again does not loop
    const auto again = [](void*, const QString& inner) { return u"["_qs + inner + u"]"_qs; };
    EXPECT_EQ(ReplaceTaggedSpans(u"[x]"_qs, u"["_qs, u"]"_qs, again, nullptr), u"[x]"_qs);
}

TEST(HtmlTextTest, TablesBecomeGridsOfCellTexts) {
    THTMLTables tables;
    ProcessHTMLTables(u"<table><tr><td><b>1</b></td><td>2</td></tr></table><TABLE></TABLE>"_qs, tables);
    ASSERT_EQ(tables.size(), 2u);
    ASSERT_EQ(tables[0].size(), 1u);
    EXPECT_EQ(tables[0][0], (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_TRUE(tables[1].empty());
    // an opening tag without its closing one ends the scan and the list is not cleared
    ProcessHTMLTables(u"<table><tr><td>3</table><table>"_qs, tables);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_TRUE(tables[2].empty());
}
