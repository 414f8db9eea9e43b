/*
 * Finds the person, form, set and person record that a node of the form tree belongs to by
 * climbing its parents. The set is the root of that tree; through it come the settlement kind, the
 * message switch and the Podatnicy node, and through Podatnicy a person's aggregate and then the
 * record. Class tests by name pass through MaKlase, which treats the scale returns as a family. No
 * answer is kept between calls, so it follows the tree as it stands.
 */
#include "calc/y2022/formset/identification_context.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"

namespace Ex2022 {

// The root is the node without a parent; a branch not yet attached to a set ends at some other
// node and gives null.
TZestawFormularzy* ZestawWezla(const TFormNode* pNode) {
    const TFormNode* n = pNode;
    while (n && n->Parent())
        n = n->Parent();
    return NodeCast<TZestawFormularzy>(const_cast<TFormNode*>(n));
}

// The node itself is asked first, then its ancestors, and the nearest defined person wins: a box
// in a kdMal block on a kdPod form gives kdMal.
TKogoDane OsobaWezla(const TFormNode* pNode) {
    for (const TFormNode* n = pNode; n; n = n->Parent()) {
        TKogoDane kogo = kdUndef;
        if (auto* g = NodeCast<TFormulKogoData>(const_cast<TFormNode*>(n)))
            kogo = g->KogoDane();
        else if (auto* f = NodeCast<TCustomFormularzKogoData>(const_cast<TFormNode*>(n)))
            kogo = f->KogoDane();
        else if (auto* z = NodeCast<TCustomZalacznikKogoData>(const_cast<TFormNode*>(n)))
            kogo = z->KogoDane();
        else if (auto* l = NodeCast<TFormulDataListKogoData>(const_cast<TFormNode*>(n)))
            kogo = l->KogoDane();
        // A holder with no person of its own does not end the climb; the one above it decides.
        if (kogo != kdUndef) return kogo;
    }
    return kdUndef;
}

QString KontekstOsoby(TKogoDane pKogo) {
    if (pKogo == kdPod) return kKontekstPodatnika;
    if (pKogo == kdMal) return kKontekstMalzonka;
    return QString();
}

bool JestPITSkala(const TFormNode* pNode) {
    return NodeCast<IPITSkala>(const_cast<TFormNode*>(pNode)) ||
           JestKlasy(pNode, QStringLiteral("TPITSkala"));
}

bool MaKlase(const TFormNode* pNode, const QString& pKlasa) {
    return pKlasa == QLatin1String("TPITSkala") ? JestPITSkala(pNode) : JestKlasy(pNode, pKlasa);
}

// FormCount marks the list as read, so a rule calling this is invalidated when a form is added
// later. A null set gives null.
TFormNode* PierwszyPITSkala(TZestawFormularzy* pSet, TKogoDane pKogo) {
    for (int i = 0; pSet && i < pSet->FormCount(); ++i)
        if (JestPITSkala(pSet->FormAt(i)) && pSet->FormAt(i)->GetKogoDane() == pKogo) return pSet->FormAt(i);
    return nullptr;
}

// Only the nearest form counts: a box of a TPITO annex under a TPIT28 does not match TPIT28 here,
// though it does in WewnatrzKlasy.
bool FormaKlasy(const TFormNode* pNode, const QString& pKlasa) {
    TFormularz* form = pNode ? pNode->GetContextForm() : nullptr;
    return form && MaKlase(form, pKlasa);
}

// The climb starts at the parent, so a node of the class is not inside itself.
bool WewnatrzKlasy(const TFormNode* pNode, const QString& pKlasa) {
    for (const TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent())
        if (MaKlase(n, pKlasa)) return true;
    return false;
}

// Unlike WewnatrzKlasy, the node counts as within itself.
bool WewnatrzWezla(const TFormNode* pNode, const TFormNode* pAncestor) {
    if (!pNode || !pAncestor) return false;
    for (const TFormNode* n = pNode; n; n = n->Parent())
        if (n == pAncestor) return true;
    return false;
}

bool BlokWlasnejOsoby(const TFormNode* pNode) {
    for (const TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent()) {
        auto* g = NodeCast<TFormulKogoData>(const_cast<TFormNode*>(n));
        if (!g) continue;
        // The nearest person block decides even when it answers false; outer blocks are not asked.
        return g->PodatnikOnForm();
    }
    return false;
}

bool RozliczenieRazem(const TFormNode* pNode) {
    TZestawFormularzy* set = ZestawWezla(pNode);
    return set && set->_RodzajRozliczenia() == rroMalzonkowRazem;
}

bool TrybWszystkichBledow(const TFormNode* pNode) {
    return pNode && pNode->GlobalSettings()->CheckAllErrors();
}

bool KomunikatyIdentyfikacyjne(const TFormNode* pNode) {
    TZestawFormularzy* set = ZestawWezla(pNode);
    // Outside a set the messages count as switched on.
    return set ? set->GetKomunikatyDanychIdentyfikacyjnychAktywne() : true;
}

bool FormaS(const TFormNode* pNode) {
    TFormularz* form = pNode ? pNode->GetContextForm() : nullptr;
    return form && form->GetSTypeFormul();
}

bool PITRBSkreslony(const TFormNode* pNode) {
    TFormularz* form = pNode ? pNode->GetContextForm() : nullptr;
    if (!form || !MaKlase(form, QStringLiteral("TPITRB"))) return false;
    auto* s = NodeCast<ISkresleniaTytulu>(form);
    return s && s->Skreslenie();
}

// Case is ignored but blanks are not: "Polska" matches, " Polska" and an empty text do not.
bool KrajPolska(const QString& pKraj) {
    return pKraj.toUpper() == QStringLiteral("POLSKA");
}

ICalcPodatnik* AgregatOsoby(const TFormNode* pNode, TKogoDane pKogo) {
    TZestawFormularzy* set = ZestawWezla(pNode);
    auto* podatnicy = set ? NodeCast<IPodatnicy>(set->Podatnicy) : nullptr;
    return (podatnicy && pKogo != kdUndef) ? podatnicy->GetPodatnik(pKogo) : nullptr;
}

TFormNode* PodatnikOsoby(const TFormNode* pNode, TKogoDane pKogo) {
    // A cast across from the aggregate's interface to its node; a null aggregate stays null.
    return dynamic_cast<TFormNode*>(AgregatOsoby(pNode, pKogo));
}

UPITClasses::TDaneIdentyfikacyjnePodatnika* RekordOsoby(const TFormNode* pNode, TKogoDane pKogo) {
    ICalcPodatnik* p = AgregatOsoby(pNode, pKogo);
    return p ? NodeCast<UPITClasses::TDaneIdentyfikacyjnePodatnika>(p->DaneIdentyfikacyjneOsoby()) : nullptr;
}

// Tells whether the date may be taken as the rule's. An empty box qualifies unless it is under the
// short lock. With pObliczona set, an equal date qualifies whoever entered it: 2 May typed and 2
// May reckoned give true, 3 May reckoned gives false. Otherwise the last update must come from
// calculations, with no short lock.
bool DataUrodzeniaZReguly(TPFData* pData, const QDate& pZReguly, bool pObliczona) {
    if (pData->GetEmpty()) return !pData->ShortLock();
    if (pObliczona && pData->GetDate() == pZReguly) return true;
    return pData->GetLastUpdateBy() == lubCalculations && !pData->ShortLock();
}

TFormNode* PierwszyPotomekKlasy(TFormNode* pNode, const QString& pKlasa) {
    if (!pNode) return nullptr;
    // Every class but the scale returns' (which also answers for their interface) is one class name.
    if (pKlasa != QLatin1String("TPITSkala")) return pNode->FirstDescendantOfClass(pKlasa);
    // Depth first: a child is tested before its own descendants, and these before the next
    // sibling. pNode itself is never the answer.
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (MaKlase(c, pKlasa)) return c;
        if (TFormNode* d = PierwszyPotomekKlasy(c, pKlasa)) return d;
    }
    return nullptr;
}

TFormNode* PierwszyPotomekKlasy(TFormNode* pNode, TClassId pKlasa) {
    if (!pNode) return nullptr;
    static const TClassId skala = ClassIdOfName(QStringLiteral("TPITSkala"));
    if (pKlasa != skala) return FirstDescendantOfClass(pNode, pKlasa);
    // The scale returns cannot be found by one class id, so they go to the walk by name, which
    // does not come back here.
    return PierwszyPotomekKlasy(pNode, QStringLiteral("TPITSkala"));
}

} // namespace Ex2022
