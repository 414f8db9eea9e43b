/*
 * Tests a node against a class name: its IKlasaFormularza answer wins over ClassName, and null
 * matches nothing.
 */
#include "calc/y2022/formset/class_tests.h"

#include "calc/framework/node_tree.h"

bool JestKlasy(const TFormNode* pNode, const QString& pNazwaKlasy) {
    if (!pNode)
        return false;
    if (auto* k = dynamic_cast<const IKlasaFormularza*>(pNode))
        return k->JestKlasy(pNazwaKlasy);
    return pNode->ClassName() == pNazwaKlasy;
}
