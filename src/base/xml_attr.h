#pragma once
// The one reader and writer of XML attributes: settlement files, resources, drawings and transfer documents.
// Values are UTF-8 as pugixml keeps them; an absent attribute reads as empty text unless the caller asks.

#include <QString>

#include <pugixml.hpp>

#include <optional>
#include <string_view>

inline QString XmlAttr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}
// The text, or none where the element has no attribute of that name (for readers to whom absent and
// empty differ).
inline std::optional<QString> XmlAttrIf(const pugi::xml_node& n, const char* name) {
    const pugi::xml_attribute a = n.attribute(name);
    if (!a) return std::nullopt;
    return QString::fromUtf8(a.value());
}
// The bytes as stored ("" when absent), for readers that work in place; they live as long as the element.
inline const char* XmlAttrBytes(const pugi::xml_node& n, const char* name) {
    return n.attribute(name).value();
}
// Whether the stored bytes are those of the text, to the letter (an absent attribute is "").
inline bool XmlAttrIs(const pugi::xml_node& n, const char* name, std::string_view text) {
    return text == n.attribute(name).value();
}
// The value as its UTF-8 bytes up to the first NUL. A settlement writes tens of thousands of values, nearly
// all short ASCII (amounts, codes, flags): those go from the stack, not through a UTF-8 copy on the heap.
inline void XmlSetValue(pugi::xml_attribute a, const QString& v) {
    char ascii[128];
    const qsizetype size = v.size();
    if (size < qsizetype(sizeof ascii)) {
        const QChar* s = v.constData();
        qsizetype i = 0;
        for (; i < size && s[i].unicode() < 0x80; ++i)
            ascii[i] = char(s[i].unicode());
        if (i == size) {
            ascii[i] = 0;
            a.set_value(ascii);
            return;
        }
    }
    a.set_value(v.toUtf8().constData());
}
inline void XmlSetAttr(pugi::xml_node n, const char* name, const QString& v) {
    XmlSetValue(n.append_attribute(name), v);
}
// Sets the attribute, adding it when the element has none of that name.
inline void XmlReplaceAttr(pugi::xml_node n, const char* name, const QString& v) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) a = n.append_attribute(name);
    XmlSetValue(a, v);
}
