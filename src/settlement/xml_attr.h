#pragma once
// Attribute access of the settlement XML elements.

#include <QString>

#include <pugixml.hpp>

inline QString XmlAttr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}
inline void XmlSetAttr(pugi::xml_node& n, const char* name, const QString& v) {
    n.append_attribute(name).set_value(v.toUtf8().constData());
}
// Sets the attribute, adding it when the element has none of that name.
inline void XmlReplaceAttr(pugi::xml_node& n, const char* name, const QString& v) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) a = n.append_attribute(name);
    a.set_value(v.toUtf8().constData());
}
