#pragma once
// Forms kept in a list of another form (the NIP-7 sheets, further PIT-DZ informations) are rebuilt from
// the saved element of their owner: each item element goes through the list's add operation, so limits
// hold on loading as on adding, and an element the list refuses is reported
// on the owner form (annex_reload.h).

#include "calc/framework/form_bases.h"

#include <QString>
#include <pugixml.hpp>

namespace nip7_nested_lists {

// The saved element of pChild (a direct child of pForm) inside pFormElement, matched by node number.
pugi::xml_node ElementDziecka(TFormNode* pForm, const pugi::xml_node& pFormElement, TFormNode* pChild);
// Loads a nested form's children from its element; the element's own numbers may be offset.
void WczytajZagniezdzony(TFormNode* pItem, const pugi::xml_node& pElement);
// Adds one item per element named pKlasa in pListElement, in document order, through the list's AddItem
// (OdtworzZalaczniki); an item is loaded from its element (its LoadFromNode, which matches the element's
// numbers).
void OdtworzElementy(TFormulDataList* pList, const pugi::xml_node& pListElement, const QString& pKlasa);
// Reports every form element in pListElement as refused with the given reason.
void OdrzucWszystkie(TFormNode* pNode, const pugi::xml_node& pListElement, int pKod, const QString& pPowod);

} // namespace nip7_nested_lists
