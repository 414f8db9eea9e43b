#include "calc/y2022/capital-foreign/pittp_recreate.h"

#include "base/exception.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <pugixml.hpp>

namespace pittp_recreate_cpp {

void Zbierz(const pugi::xml_node& pNode, const QList<TListaOdtwarzana>& pListy,
            QList<QPair<pugi::xml_node, TFormulDataList*>>& pWynik) {
    for (pugi::xml_node el = pNode.first_child(); el; el = el.next_sibling()) {
        if (el.type() != pugi::node_element) continue;
        const QString nazwa = QString::fromUtf8(el.name());
        bool wzieto = false;
        for (const TListaOdtwarzana& l : pListy)
            if (l.Klasa == nazwa) {
                pWynik.append({el, l.Lista});
                wzieto = true;
                break;
            }
        if (!wzieto && !el.attribute("kogodata")) Zbierz(el, pListy, pWynik);
    }
}

} // namespace pittp_recreate_cpp

void OdtworzElementyFormularza(TFormularzKogoData* pForm, const QList<TListaOdtwarzana>& pListy) {
    const pugi::xml_node wezel = pForm->WezelXML();
    if (!wezel) return;
    QList<QPair<pugi::xml_node, TFormulDataList*>> elementy;
    pittp_recreate_cpp::Zbierz(wezel, pListy, elementy);
    TZestawFormularzy* zestaw = pForm->GetContextClass<TZestawFormularzy>();
    for (const auto& [el, lista] : elementy) {
        const QString klasa = QString::fromUtf8(el.name());
        const QString kogo = KogoDaneToStr(pForm->GetKogoDane());
        TFormNode* nowy = nullptr;
        try {
            if (auto* zElementu = dynamic_cast<IListaZElementu*>(lista)) {
                nowy = zElementu->DodajZElementu(el.internal_object());
            } else {
                nowy = lista->AddItem();
                if (nowy) nowy->LoadFromNode(el);
            }
        } catch (const ERycoError& e) {
            // A damaged element loses itself only.
            if (zestaw)
                zestaw->ZglosOdrzucony(
                    {klasa, kogo, 6, QStringLiteral("Uszkodzone dane formularza: %1").arg(e.Message())});
            continue;
        }
        if (!nowy && zestaw)
            zestaw->ZglosOdrzucony({klasa, kogo, lista->LastError(), lista->LastErrorMessage()});
    }
}
