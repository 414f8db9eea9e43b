/*
 * Rebuilds annexes from saved elements and records each refusal. Elements are matched to lists by
 * class name, each match goes through OdtworzZalacznik, and a failure there ends in
 * ZglosOdrzucenie, so one bad element does not stop the following ones.
 */
#include "calc/y2022/formset/annex_reload.h"

#include "base/exception.h"
#include "base/xml_attr.h"
#include "calc/framework/calc_records.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"

void ZglosOdrzucenie(TFormNode* pGdzie, const TOdrzuconyElement& pOdrzucony) {
    // The outermost form, so that what a nested form or an annex refused stays with the form the user opens.
    TFormularzKogoData* form = nullptr;
    // The walk does not stop at the first form: each later match replaces the earlier one, leaving
    // the outermost.
    for (TFormNode* n = pGdzie; n; n = n->Parent())
        if (auto* f = dynamic_cast<TFormularzKogoData*>(n)) form = f;
    if (form) {
        form->FOdrzuconeZalaczniki.append(pOdrzucony);
        return;
    }
    auto* set = dynamic_cast<TZestawFormularzy*>(pGdzie);
    // A set passed directly was already found by the cast; other nodes look up their context. With
    // a null node nothing is recorded.
    if (!set && pGdzie) set = pGdzie->GetContextClass<TZestawFormularzy>();
    if (set) set->FOdrzucone.append(pOdrzucony);
}

TFormNode* OdtworzZalacznik(TFormNode* pGdzie, TFormulDataList* pLista, const pugi::xml_node& pElement) {
    // The missing-list code is only the starting value; the later failure paths replace it.
    TOdrzuconyElement odrzucony{QString::fromUtf8(pElement.name()), XmlAttr(pElement, "kogodata"),
                                kOdrzucenieBrakListy, QString()};
    // The person comes from the element, else from the node's own interface, else from
    // KogoDaneWezla. If none answers, the code stays empty.
    if (odrzucony.KogoData.isEmpty() && pGdzie) {
        TKogoDane kogo = kdUndef;
        if (void* osoba = pGdzie->QueryInterface(IKogoDane::IID))
            odrzucony.KogoData = KogoDaneToStr(static_cast<IKogoDane*>(osoba)->GetKogoDane());
        else if (KogoDaneWezla(pGdzie, kogo))
            odrzucony.KogoData = KogoDaneToStr(kogo);
    }
    if (!pLista) {
        ZglosOdrzucenie(pGdzie, odrzucony);
        return nullptr;
    }
    TFormNode* nowy = nullptr;
    // Taken before adding, so the handler knows what to remove: with 3 before and 4 after a
    // failure, index 3 goes. This relies on new items being appended at the end.
    const int bylo = pLista->GetCountWithoutCalcInvok();
    try {
        if (auto* zElementu = dynamic_cast<IListaZElementu*>(pLista)) {
            nowy = zElementu->DodajZElementu(pElement.internal_object());
        } else {
            nowy = pLista->AddItem();
            if (nowy) nowy->LoadFromNode(pElement);
        }
    } catch (const ERycoError& e) {
        // A damaged element loses its own annex only, and nothing half loaded stays in the list.
        while (pLista->GetCountWithoutCalcInvok() > bylo)
            pLista->RemoveItem(pLista->GetCountWithoutCalcInvok() - 1);
        odrzucony.Kod = kOdrzucenieUszkodzony;
        odrzucony.Powod = QStringLiteral("Uszkodzone dane formularza: %1").arg(e.Message());
        ZglosOdrzucenie(pGdzie, odrzucony);
        return nullptr;
    }
    // No exception but no annex means the list refused it, so its own error is reported.
    if (!nowy) {
        odrzucony.Kod = pLista->LastError();
        odrzucony.Powod = pLista->LastErrorMessage();
        ZglosOdrzucenie(pGdzie, odrzucony);
    }
    return nowy;
}

void OdtworzZalaczniki(TFormNode* pGdzie, const QList<pugi::xml_node>& pElementy,
                       const QList<TListaOdtwarzana>& pListy) {
    for (const pugi::xml_node& el : pElementy) {
        const QString klasa = QString::fromUtf8(el.name());
        for (const TListaOdtwarzana& l : pListy)
            if (l.Klasa == klasa) {
                // The first list with the class takes the element, even if it then refuses it; a
                // null list is reported inside the call.
                OdtworzZalacznik(pGdzie, l.Lista, el);
                break;
            }
    }
}

void OdtworzZalaczniki(TFormularzKogoData* pForm, const QList<TListaOdtwarzana>& pListy) {
    QList<pugi::xml_node> elementy;
    pForm->ZbierzWezlyZalacznikow(pForm->WezelXML(), elementy);
    OdtworzZalaczniki(pForm, elementy, pListy);
}
