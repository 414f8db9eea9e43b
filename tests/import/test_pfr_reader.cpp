/*
 * Checks how a declaration shown as escaped text in a page is turned back into XML, and how the
 * exported call passes that XML to its caller. The first two tests use PFRDecodeText and
 * PFRExtractDeclaration directly. The last goes through OpenFormAndReadXML, which gets its XML
 * from the callback set with SetPFRWindow; that callback outlives a call, so the test clears it at
 * both ends.
 */
#include "import/ng_exports.h"
#include "import/pfr_reader.h"

#include <gtest/gtest.h>

namespace pfr_reader_test {

// Text produced by decoding is not decoded again: "&amp;lt;" stops at "&lt;". Of the numeric
// references here only the one with two hex digits is replaced.
TEST(PFRReader, DecodesEachReferenceOnce) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"&#x41;", "A"},      {"&#x4;", "&#x4;"},   {"&#x041;", "&#x041;"},
        {"&#xZZ;", "&#xZZ;"}, {"&amp;lt;", "&lt;"}, {"&quot;x&quot;", "\"x\""},
        {"a&nbsp;b", "a b"},  {"&lt;a&gt;", "<a>"}, {"&#65;", "&#65;"},
        {"&", "&"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PFRDecodeText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(PFRReader, TakesTheShownDeclarationOnlyWhenItReads) {
    const QString page = QStringLiteral(
        "<html><body><pre>przed &lt;Deklaracja xmlns=&quot;urn:x&quot;&gt;&lt;Rok&gt;2022&lt;/Rok&gt;"
        "&lt;Nazwa&gt;A&amp;amp;B &#x41;&lt;/Nazwa&gt;&lt;/Deklaracja&gt; po</pre></body></html>");
    QString xml = QStringLiteral("bez zmian");
    ASSERT_TRUE(PFRExtractDeclaration(page, xml));
    EXPECT_EQ(xml, QStringLiteral(
                       "<Deklaracja xmlns=\"urn:x\"><Rok>2022</Rok><Nazwa>A&amp;B A</Nazwa></Deklaracja>"));
    // Preset so the last check can show that three failed calls left the caller's string alone.
    xml = QStringLiteral("bez zmian");
    EXPECT_FALSE(PFRExtractDeclaration(QStringLiteral("&lt;Deklaracja a=&quot;1&quot;&gt;&lt;Rok&gt;"), xml));
    EXPECT_FALSE(
        PFRExtractDeclaration(QStringLiteral("&lt;Deklaracja a&gt;&lt;b&gt;&lt;/Deklaracja&gt;"), xml));
    EXPECT_FALSE(PFRExtractDeclaration(QStringLiteral("<Deklaracja a=\"1\"></Deklaracja>"), xml));
    EXPECT_EQ(xml, QStringLiteral("bez zmian"));
}

TEST(PFRReader, TheExportAsksTheRegisteredWindow) {
    // A non-null start value, never dereferenced, so the null seen later must have been written by
    // the failing call.
    char16_t* out = reinterpret_cast<char16_t*>(1);
    SetPFRWindow(nullptr);
    EXPECT_FALSE(OpenFormAndReadXML(0, u"https://127.0.0.1/pfr", &out));
    EXPECT_EQ(out, nullptr);
    // Static, so the lambda can use it without a capture.
    static QString seen;
    // A browser of the test: the page it "loads" holds the declaration.
    SetPFRWindow([](intptr_t, const QString& url, QString& xml) {
        seen = url;
        return PFRExtractDeclaration(QStringLiteral("&lt;Deklaracja &gt;&lt;/Deklaracja&gt;"), xml);
    });
    ASSERT_TRUE(OpenFormAndReadXML(0, u"https://127.0.0.1/pfr", &out));
    EXPECT_EQ(QString::fromUtf16(out), QStringLiteral("<Deklaracja ></Deklaracja>"));
    EXPECT_EQ(seen, QStringLiteral("https://127.0.0.1/pfr"));
    FreeNGText(out);
    SetPFRWindow([](intptr_t, const QString&, QString&) { return false; });
    EXPECT_FALSE(OpenFormAndReadXML(0, u"x", &out));
    EXPECT_EQ(out, nullptr);
    SetPFRWindow(nullptr);
}

} // namespace pfr_reader_test
