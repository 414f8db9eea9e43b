#include "calc/y2022/capital-foreign/nip7_nested_lists.h"

#include "calc/framework/calc_records.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include "calc/y2022/formset/form_set.h"
#include <cstring>

namespace nip7_nested_lists {

namespace {

void Zglos(TFormNode* pNode, const pugi::xml_node& pElement, int pKod, const QString& pPowod) {
    auto* set = pNode->GetContextClass<TZestawFormularzy>();
    if (!set) return;
    TKogoDane kogo = kdUndef;
    KogoDaneWezla(pNode, kogo);
    set->ZglosOdrzucony({QString::fromUtf8(pElement.name()), KogoDaneToStr(kogo), pKod, pPowod});
}

} // namespace

pugi::xml_node ElementDziecka(TFormNode* pForm, const pugi::xml_node& pFormElement, TFormNode* pChild) {
    if (!pFormElement || !pChild) return {};
    const int offset = pForm->LoadedChildOffset(pFormElement);
    const QByteArray name = "node" + QByteArray::number(pChild->ID() + offset);
    return pFormElement.child(name.constData());
}

void WczytajZagniezdzony(TFormNode* pItem, const pugi::xml_node& pElement) {
    pItem->LoadChilds(pElement, pItem->LoadedChildOffset(pElement));
}

void OdtworzElementy(TFormulDataList* pList, const pugi::xml_node& pListElement, const QString& pKlasa,
                     const std::function<TFormNode*()>& pAdd) {
    for (pugi::xml_node el = pListElement.first_child(); el; el = el.next_sibling()) {
        if (el.type() != pugi::node_element || QString::fromUtf8(el.name()) != pKlasa) continue;
        TFormNode* item = pAdd();
        if (!item) {
            Zglos(pList, el, pList->LastError(), pList->LastErrorMessage());
            continue;
        }
        item->LoadFromNode(el);
    }
}

void OdrzucElement(TFormNode* pNode, const pugi::xml_node& pElement, int pKod, const QString& pPowod) {
    Zglos(pNode, pElement, pKod, pPowod);
}

void OdrzucWszystkie(TFormNode* pNode, const pugi::xml_node& pListElement, int pKod, const QString& pPowod) {
    for (pugi::xml_node el = pListElement.first_child(); el; el = el.next_sibling())
        if (el.type() == pugi::node_element && std::strncmp(el.name(), "node", 4) != 0)
            Zglos(pNode, el, pKod, pPowod);
}

} // namespace nip7_nested_lists
