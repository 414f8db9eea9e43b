/*
 * Answers an annex's questions about the return above it by climbing the node tree. PITBZeznanie
 * finds the main form, and the other lookups cast that result to the scale-rate or the linear-rate
 * kind. On a scale-rate return the lists and exemption-year boxes are then chosen by the person
 * from PITBOsoba, while the linear-rate return is asked without a person. Nothing is cached, so
 * each call walks the tree again.
 */
#include "calc/y2022/annexes/pitb_context.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

TFormularz* PITBZeznanie(const TFormNode* pNode) {
    // The climb starts at the parent, so the node itself is not considered. Annexes met on the way
    // are passed over even when they are forms too.
    for (TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent()) {
        auto* f = NodeCast<TFormularz>(n);
        if (f && !NodeCast<TZalacznik>(n)) return f;
    }
    return nullptr;
}

TPITSkala* PITBZeznanieSkala(const TFormNode* pNode) {
    return NodeCast<TPITSkala>(PITBZeznanie(pNode));
}

IPIT36LZalaczniki* PITBZeznanie36L(const TFormNode* pNode) {
    return NodeCast<IPIT36LZalaczniki>(PITBZeznanie(pNode));
}

TKogoDane PITBOsoba(const TFormNode* pNode) {
    TKogoDane k = kdUndef;
    if (auto* z = NodeCast<IKogoDane>(const_cast<TFormNode*>(pNode))) return z->GetKogoDane();
    KogoDaneWezla(pNode, k);
    return k;
}

TFormulDataList* PITBListaOsoby(const TFormNode* pNode, const QString& pKlasa) {
    if (TPITSkala* r = PITBZeznanieSkala(pNode)) {
        // Only these three class names are known under a scale-rate return; another name gives
        // nullptr even if such annexes exist.
        const TKogoDane k = PITBOsoba(pNode);
        if (pKlasa == QLatin1String("TPITB")) return r->RycoB ? r->RycoB->RycoBOsoby(k) : nullptr;
        if (pKlasa == QLatin1String("TPITIP")) return r->RycoIP ? r->RycoIP->RycoIPOsoby(k) : nullptr;
        if (pKlasa == QLatin1String("TPITWZ")) return r->RycoWZ ? r->RycoWZ->RycoWZOsoby(k) : nullptr;
        return nullptr;
    }
    if (IPIT36LZalaczniki* l = PITBZeznanie36L(pNode))
        return NodeCast<TFormulDataList>(l->ListaZalacznikow(pKlasa));
    return nullptr;
}

bool PITBTypS(const TFormNode* pNode) {
    TFormularz* f = PITBZeznanie(pNode);
    return f && f->GetSTypeFormul();
}

QString PITBSymbolZeznania(const TFormNode* pNode) {
    const bool s = PITBTypS(pNode);
    if (PITBZeznanieSkala(pNode)) return s ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36");
    // This is also the answer when no return is found, because the S variant is then false.
    return s ? QStringLiteral("PIT-36LS") : QStringLiteral("PIT-36L");
}

QString PITBSlowoOsoby(const TFormNode* pNode) {
    return PITBOsoba(pNode) == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
}

namespace pitb_context_cpp {
TDodatkoweInformacjePodatnika* Informacje(const TFormNode* pNode) {
    TPITSkala* r = PITBZeznanieSkala(pNode);
    return r && r->DodatkoweInformacje ? r->DodatkoweInformacje->DodatkoweInformacjeOsoby(PITBOsoba(pNode))
                                       : nullptr;
}
} // namespace pitb_context_cpp

TPoleFormularza* PITBFlagaRokuZwolnienia(const TFormNode* pNode) {
    TDodatkoweInformacjePodatnika* d = pitb_context_cpp::Informacje(pNode);
    return d ? d->PIT36_InfDodat_RokZwolnienieArt44Ust7a : nullptr;
}

TPoleFormularza* PITBRokZwolnienia(const TFormNode* pNode) {
    if (PITBZeznanieSkala(pNode)) {
        // Here each person has a separate box; the linear-rate branch below reads one box of the
        // return.
        TDodatkoweInformacjePodatnika* d = pitb_context_cpp::Informacje(pNode);
        return d ? d->PIT36_RokZwolnieniaArt44Ust7a : nullptr;
    }
    IPIT36LZalaczniki* l = PITBZeznanie36L(pNode);
    return l ? l->PoleRokZwolnienia() : nullptr;
}
