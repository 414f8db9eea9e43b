#pragma once
// Attribute access of the settlement XML elements.

#include <QString>

#include <pugixml.hpp>

inline QString XmlAttr(const pugi::xml_node& n, const char* name) { return QString::fromUtf8(n.attribute(name).value()); }
inline void XmlSetAttr(pugi::xml_node& n, const char* name, const QString& v) {
    n.append_attribute(name).set_value(v.toUtf8().constData());
}
