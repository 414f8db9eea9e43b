/*
 * Checks the helpers that read, compare and write XML attributes through pugixml, with text
 * outside ASCII among the values. Each test keeps its document as a local, and the nodes are only
 * handles into it, so the document has to outlive them.
 */
#include "base/xml_attr.h"

#include <gtest/gtest.h>

namespace test_xml_attr_cpp {

pugi::xml_node Parse(pugi::xml_document& doc, const char* text) {
    EXPECT_TRUE(doc.load_string(text));
    return doc.document_element();
}

TEST(XmlAttr, ReadsUtf8AndTellsAbsentFromEmpty) {
    pugi::xml_document doc;
    const pugi::xml_node n = Parse(doc, "<F NAME=\"Łódź &amp; Żary\" EMPTY=\"\"/>");
    EXPECT_EQ(XmlAttr(n, "NAME"), QStringLiteral("Łódź & Żary"));
    EXPECT_TRUE(XmlAttr(n, "EMPTY").isEmpty());
    EXPECT_TRUE(XmlAttr(n, "NONE").isEmpty());
    // XmlAttrIf separates two cases that XmlAttr folds into one empty string: a present but empty
    // attribute gives an empty QString, an absent one gives nullopt.
    EXPECT_EQ(XmlAttrIf(n, "EMPTY"), QString());
    EXPECT_EQ(XmlAttrIf(n, "NONE"), std::nullopt);
    EXPECT_STREQ(XmlAttrBytes(n, "NAME"), "Łódź & Żary");
    EXPECT_STREQ(XmlAttrBytes(n, "NONE"), "");
    // an element that is not there reads as one without attributes
    EXPECT_TRUE(XmlAttr(n.child("NOTHERE"), "NAME").isEmpty());
}

TEST(XmlAttr, ComparesStoredBytesToTheLetter) {
    pugi::xml_document doc;
    const pugi::xml_node n = Parse(doc, "<F KOGO=\"1\" FILL=\"none\"/>");
    EXPECT_TRUE(XmlAttrIs(n, "KOGO", "1"));
    EXPECT_FALSE(XmlAttrIs(n, "KOGO", " 1"));
    EXPECT_FALSE(XmlAttrIs(n, "FILL", "None"));
    // An absent attribute compares equal to the empty text, so true does not prove that the
    // attribute exists.
    EXPECT_TRUE(XmlAttrIs(n, "NONE", ""));
    // a text holding a NUL is not the attribute's shorter text
    EXPECT_FALSE(XmlAttrIs(n, "KOGO", std::string_view("1\0x", 3)));
}

TEST(XmlAttr, ReplaceKeepsOneAttributeSetAppends) {
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("F");
    // The same name is written twice so that the count below tells an overwrite from a second
    // attribute.
    XmlReplaceAttr(n, "VALUE", QStringLiteral("1,5"));
    XmlReplaceAttr(n, "VALUE", QStringLiteral("zł"));
    XmlSetAttr(n, "NOTE", QStringLiteral("ą"));
    int count = 0;
    for (const pugi::xml_attribute a : n.attributes())
        count += std::string_view(a.name()) == "VALUE";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(XmlAttr(n, "VALUE"), QStringLiteral("zł"));
    EXPECT_EQ(XmlAttr(n, "NOTE"), QStringLiteral("ą"));
}

} // namespace test_xml_attr_cpp
