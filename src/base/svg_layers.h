#pragma once
// The layers of a page drawing: its top-level groups by id. The printout and the renderer library both
// draw a page with only the layers chosen.

#include "base/xml_attr.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <cstring>

// The ids of the layers chosen, one a line (no line: every layer).
inline QStringList SvgLayerIds(const QString& pLayers) {
    return pLayers.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
}

// Removes the top-level groups with an id that is not chosen (ids compared trimmed, in any case); other
// groups and elements stay.
inline void KeepSvgLayers(pugi::xml_node pRoot, const QStringList& pWanted) {
    for (pugi::xml_node n = pRoot.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (std::strcmp(n.name(), "g") == 0 && n.attribute("id") &&
            !pWanted.contains(XmlAttr(n, "id").trimmed(), Qt::CaseInsensitive))
            pRoot.remove_child(n);
        n = next;
    }
}
