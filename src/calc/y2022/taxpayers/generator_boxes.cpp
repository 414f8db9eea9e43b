/*
 * Finds boxes by class name and writes calculated results into them. Lookups give null when
 * nothing fits and the writing helpers ignore null, so the two can be chained without tests in
 * between. Writing a result also marks the box as a result field; Zwolnij and ZwolnijWybor take
 * that mark away again.
 */
#include "calc/y2022/taxpayers/generator_boxes.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/skala_bases.h"

namespace Ex2022::uPodatnicy {

TFormNode* Potomek(TFormNode* pKorzen, const char* pKlasa) {
    return pKorzen ? Ex2022::PierwszyPotomekKlasy(pKorzen, QString::fromLatin1(pKlasa)) : nullptr;
}
TPFKwotowe* Kwotowe(TFormNode* pKorzen, const char* pKlasa) {
    return dynamic_cast<TPFKwotowe*>(Potomek(pKorzen, pKlasa));
}
TPFTekst* Tekstowe(TFormNode* pKorzen, const char* pKlasa) {
    return dynamic_cast<TPFTekst*>(Potomek(pKorzen, pKlasa));
}
TPFEnum* Wybor(TFormNode* pKorzen, const char* pKlasa) {
    return dynamic_cast<TPFEnum*>(Potomek(pKorzen, pKlasa));
}

TEnumItem* Opcja(TPFEnum* pWybor, const char* pKlasa) {
    for (int i = 0; pWybor && i < pWybor->EnumCount(); ++i)
        if (pWybor->GetItems(i)->ClassName() == QLatin1String(pKlasa)) return pWybor->GetItems(i);
    return nullptr;
}
bool Zaznaczona(TPFEnum* pWybor, const char* pKlasa) {
    TEnumItem* o = Opcja(pWybor, pKlasa);
    return o && o->GetValue();
}

// Null also when pPara is not a TSkalaParaMalzonkow.
TFormNode* OsobaParyGen(TFormNode* pPara, TKogoDane pKogo) {
    auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pPara);
    return para ? para->OsobaBezwzgledna(pKogo) : nullptr;
}

QList<TFormNode*> Elementy(TFormNode* pLista) {
    QList<TFormNode*> l;
    auto* lista = dynamic_cast<TFormulDataList*>(pLista);
    for (int i = 0; lista && i < lista->Count(); ++i)
        l << lista->GetItem(i);
    return l;
}

void UstawWynik(TPFKwotowe* p, const std::optional<Currency>& v) {
    if (!p) return;
    if (v) {
        // The empty test comes first so that an empty box is filled even if its stored value
        // already equals the result. An unchanged value is not set again.
        if (p->GetEmpty() || p->GetValue() != *v) p->SetValue(*v);
    } else if (!p->GetEmpty()) {
        p->SetEmpty(true);
    }
    p->SetIsResultField(true);
}

// An empty string clears the box, which still stays marked as a result.
void UstawWynik(TPFTekst* p, const QString& v) {
    if (!p) return;
    if (v.isEmpty()) {
        if (!p->GetEmpty()) p->SetEmpty(true);
    } else if (p->GetValue() != v) {
        p->SetValue(v);
    }
    p->SetIsResultField(true);
}

void Zwolnij(TPoleFormularza* p) {
    if (!p) return;
    // Only a value last written by calculations is cleared; one from another source survives the
    // release.
    if (!p->GetEmpty() && p->GetLastUpdateBy() == lubCalculations) p->SetEmpty(true);
    p->SetIsResultField(false);
}

void ZwolnijWybor(TPFEnum* p) {
    if (!p) return;
    Zwolnij(p);
    for (int i = 0; i < p->EnumCount(); ++i)
        p->GetItems(i)->SetIsResultField(false);
}

void DodajBlad(TFormNode* pCel, TErrorWeight pWaga, const TUserMsg& pKomunikat, const QVariantList& pArgs) {
    if (!pCel) return;
    // A pending calculation of the target runs before the error is attached.
    if (pCel->GetToCheckErrors()) pCel->Calculate(false);
    pCel->AddErr(pWaga, pKomunikat, pArgs);
}

void DodajInfo(TPoleFormularza* pCel, const TUserMsg& pKomunikat, const QVariantList& pArgs) {
    if (!pCel) return;
    if (pCel->GetToCheckErrors()) pCel->Calculate(false);
    pCel->AddInfo(pKomunikat, pArgs);
}

void ZaznaczWynik(TPFEnum* p, int pIndeks) {
    // An index outside 0 to EnumCount() - 1 changes nothing, not even the result mark.
    if (!p || pIndeks < 0 || pIndeks >= p->EnumCount()) return;
    if (p->GetEmpty() || p->GetValue() != pIndeks) p->GetItems(pIndeks)->Check();
    p->SetIsResultField(true);
}

} // namespace Ex2022::uPodatnicy
