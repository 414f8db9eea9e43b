/*
 * Finds the return that holds a node and answers from it what the tax, advance and annex boxes ask
 * in common: the chosen taxation method, whose column a node sits in, and what the PIT/O list
 * contains. Answers are read from the form on each call and nothing is stored. A missing return,
 * taxation-method section or annex list gives false, null or kdPod, so a caller may ask about an
 * unfinished form.
 */
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/y2022/formset/pito_annex.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

QString RtNumer(TPoleFormularza* pPole) {
    return pPole ? SkalaNumerPola(pPole) : QString();
}

bool RtWybrane(TEnumItem* pOpcja) {
    return pOpcja && pOpcja->GetValue();
}

bool RtWspolne(const TFormNode* pNode) {
    TPITSkala* r = KontekstowyFormularzWezla(pNode);
    TPIT36PIT37_SposOpodatkowania* s = r ? r->PIT36PIT37_SposOpodatkowania : nullptr;
    return s && (RtWybrane(s->OpodatkowWspolnieZMalzonkiemZyjacym) ||
                 RtWybrane(s->OpodatkowWspolnieZMalzonkiemZmarlym));
}

bool RtIndywidualne(const TFormNode* pNode) {
    TPITSkala* r = KontekstowyFormularzWezla(pNode);
    return r && r->PIT36PIT37_SposOpodatkowania &&
           RtWybrane(r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne);
}

bool RtSamotnie(const TFormNode* pNode) {
    TPITSkala* r = KontekstowyFormularzWezla(pNode);
    return r && r->PIT36PIT37_SposOpodatkowania &&
           RtWybrane(r->PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci);
}

bool RtOsobaWlasna(const TFormNode* pNode) {
    // A person group answers for itself, a box for the group above it.
    if (auto* g = dynamic_cast<TFormulKogoData*>(const_cast<TFormNode*>(pNode))) return g->PodatnikOnForm();
    return PodatnikOnFormWezla(const_cast<TFormNode*>(pNode));
}

// The nearest person group decides; without one the return's own person is taken, and without a
// return kdPod.
TKogoDane RtOsoba(const TFormNode* pNode) {
    if (auto* g = pNode ? pNode->GetContextClass<TFormulKogoData>() : nullptr) return g->GetKogoDane();
    TPITSkala* r = KontekstowyFormularzWezla(pNode);
    return r ? r->GetKogoDane() : kdPod;
}

TPFKwotowe* RtKwotaKlasy(TFormNode* pNode, const char* pKlasa) {
    return DochodyZnajdzKwote(pNode, QString::fromLatin1(pKlasa));
}

IPITOZalacznik* RtPITONr1(TPITSkala* r) {
    auto* l = r ? static_cast<TSkalaListaZalacznikow*>(r->RycoO) : nullptr;
    if (!l) return nullptr;
    // Entries that are not PIT/O are passed over, and with duplicate numbers the first in list
    // order wins.
    for (int i = 0; i < l->Count(); ++i)
        if (auto* z = dynamic_cast<IPITOZalacznik*>(l->GetItem(i)); z && z->NumerPITO() == 1) return z;
    return nullptr;
}

bool RtMaPITO(TPITSkala* r) {
    auto* l = r ? static_cast<TSkalaListaZalacznikow*>(r->RycoO) : nullptr;
    return l && l->Count() > 0;
}

bool RtPITOPodajeDziecko(TPITSkala* r) {
    auto* l = r ? static_cast<TSkalaListaZalacznikow*>(r->RycoO) : nullptr;
    // The null test sits in the loop condition, so a missing list runs no pass and ends in false.
    for (int i = 0; l && i < l->Count(); ++i)
        if (auto* z = dynamic_cast<IPITOZalacznik*>(l->GetItem(i)); z && z->PodanoDaneDzieci()) return true;
    return false;
}
