/*
 * Finds saved child elements by node number, reloads nested forms and list items from them, and
 * reports refused elements on a form node. Lookups by number first ask the form how far the saved
 * numbers are shifted from the live IDs.
 */
#include "calc/y2022/capital-foreign/nip7_nested_lists.h"

#include "calc/framework/calc_records.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <cstring>

namespace nip7_nested_lists {

namespace {

void Zglos(TFormNode* pNode, const pugi::xml_node& pElement, int pKod, const QString& pPowod) {
    TKogoDane kogo = kdUndef;
    KogoDaneWezla(pNode, kogo);
    ZglosOdrzucenie(pNode, {QString::fromUtf8(pElement.name()), KogoDaneToStr(kogo), pKod, pPowod});
}

} // namespace

pugi::xml_node ElementDziecka(TFormNode* pForm, const pugi::xml_node& pFormElement, TFormNode* pChild) {
    if (!pFormElement || !pChild) return {};
    const int offset = pForm->LoadedChildOffset(pFormElement);
    // With a child ID of 7 and an offset of 3 the name looked up is "node10"; if it is absent,
    // pugixml returns an empty handle.
    const QByteArray name = "node" + QByteArray::number(pChild->ID() + offset);
    return pFormElement.child(name.constData());
}

void WczytajZagniezdzony(TFormNode* pItem, const pugi::xml_node& pElement) {
    pItem->LoadChilds(pElement, pItem->LoadedChildOffset(pElement));
}

void OdtworzElementy(TFormulDataList* pList, const pugi::xml_node& pListElement, const QString& pKlasa) {
    QList<pugi::xml_node> elementy;
    for (pugi::xml_node el : pListElement.children())
        elementy.append(el);
    OdtworzZalaczniki(pList, elementy, {{pKlasa, pList}});
}

void OdrzucWszystkie(TFormNode* pNode, const pugi::xml_node& pListElement, int pKod, const QString& pPowod) {
    // Numbered children are told from form elements by the "node" prefix alone; text and comments
    // drop out by node type.
    for (pugi::xml_node el = pListElement.first_child(); el; el = el.next_sibling())
        if (el.type() == pugi::node_element && std::strncmp(el.name(), "node", 4) != 0)
            Zglos(pNode, el, pKod, pPowod);
}

} // namespace nip7_nested_lists
