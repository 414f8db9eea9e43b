/*
 * Walks a form's saved XML element depth first, gathers the elements whose names match the given
 * lists, and hands them in document order to OdtworzZalaczniki() for rebuilding.
 */
#include "calc/y2022/capital-foreign/pittp_recreate.h"

#include "calc/y2022/formset/kogo_data_bases.h"

#include <pugixml.hpp>

namespace pittp_recreate_cpp {

void Zbierz(const pugi::xml_node& pNode, const QList<TListaOdtwarzana>& pListy,
            QList<pugi::xml_node>& pWynik) {
    for (pugi::xml_node el = pNode.first_child(); el; el = el.next_sibling()) {
        if (el.type() != pugi::node_element) continue;
        const QString nazwa = QString::fromUtf8(el.name());
        bool wzieto = false;
        for (const TListaOdtwarzana& l : pListy)
            if (l.Klasa == nazwa) {
                pWynik.append(el);
                wzieto = true;
                break;
            }
        // A taken element is not searched further. The name match comes first, so a listed element
        // is taken even when it carries kogodata; only unlisted ones are skipped for it.
        if (!wzieto && !el.attribute("kogodata")) Zbierz(el, pListy, pWynik);
    }
}

} // namespace pittp_recreate_cpp

void OdtworzElementyFormularza(TFormularzKogoData* pForm, const QList<TListaOdtwarzana>& pListy) {
    const pugi::xml_node wezel = pForm->WezelXML();
    if (!wezel) return;
    QList<pugi::xml_node> elementy;
    pittp_recreate_cpp::Zbierz(wezel, pListy, elementy);
    OdtworzZalaczniki(pForm, elementy, pListy);
}
