/*
 * Finds the return, the person and the boxes that the tax-base calculations read. Person lookups
 * walk up from a node to its nearest person group, while box lookups go down from a section and
 * match a class name. An income box is reached in three steps: the source picks the couple's
 * section, the person picks a half of it, and the class name picks the box. Most lookups give null
 * when a step finds nothing, so callers must test the result.
 */
#include "calc/y2022/pit36-37/taxbase_common.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

TPITSkala* TbZeznanie(const TFormNode* pNode) {
    return KontekstowyFormularzWezla(pNode);
}

namespace taxbase_common_cpp {
// The search starts at the node itself, so a group passed in finds itself, and the innermost group
// wins.
const TFormulKogoData* GrupaOsoby(const TFormNode* pNode) {
    for (const TFormNode* n = pNode; n; n = n->Parent())
        if (auto* g = NodeCast<const TFormulKogoData>(n)) return g;
    return nullptr;
}
} // namespace taxbase_common_cpp

// A node outside a person group gives kdUndef, not a default person.
TKogoDane TbOsoba(const TFormNode* pNode) {
    const TFormulKogoData* g = taxbase_common_cpp::GrupaOsoby(pNode);
    return g ? const_cast<TFormulKogoData*>(g)->KogoDane() : kdUndef;
}

// False also covers a node with no person group above it, so false alone does not prove that the
// node is the spouse's.
bool TbOsobaWlasna(const TFormNode* pNode) {
    const TFormulKogoData* g = taxbase_common_cpp::GrupaOsoby(pNode);
    return g && g->PodatnikOnForm();
}

// The own person passes without the return being looked up. For the other person a return must be
// found and must allow the spouse's boxes.
bool TbOsobaDozwolona(const TFormNode* pNode) {
    if (TbOsobaWlasna(pNode)) return true;
    TPITSkala* r = TbZeznanie(pNode);
    return r && r->WypelnianiePolMalzonkaDozwolone();
}

// The word is in the genitive, ready to be joined into captions and messages. A node outside a
// person group gets "małżonka".
QString TbSlowoOsoby(const TFormNode* pNode) {
    return TbOsobaWlasna(pNode) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// Either mark is enough, a living or a deceased spouse. No return or no section counts as not
// joint.
bool TbWspolneOpodatkowanie(TPITSkala* pZeznanie) {
    TPIT36PIT37_SposOpodatkowania* s = pZeznanie ? pZeznanie->PIT36PIT37_SposOpodatkowania : nullptr;
    return s && (s->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue() ||
                 s->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue());
}

// With several nodes of the class below the root, the first one found is the answer.
TFormNode* TbZnajdzKlase(TFormNode* pKorzen, const QString& pKlasa) {
    return FirstDescendantOfClass(pKorzen, pKlasa);
}

TPFKwotowe* TbKwotaKlasy(TFormNode* pKorzen, const QString& pKlasa) {
    return NodeCast<TPFKwotowe>(TbZnajdzKlase(pKorzen, pKlasa));
}

// A section the return does not have leaves para null, and so the result is null.
TPFKwotowe* TbPoleZrodla(TPITSkala* pZeznanie, TbZrodlo pZrodlo, TKogoDane pKogo, const QString& pKlasa) {
    if (!pZeznanie) return nullptr;
    TSkalaParaMalzonkow* para = nullptr;
    switch (pZrodlo) {
    case TbZrodlo::SP:
        para = pZeznanie->DochodyStosunekPracy;
        break;
    case TbZrodlo::DG:
        para = pZeznanie->DochodyDG;
        break;
    case TbZrodlo::DSPR:
        para = pZeznanie->DochodyDSPR;
        break;
    case TbZrodlo::DzialOsob:
        para = pZeznanie->DochodyDzialOsob;
        break;
    case TbZrodlo::Najem:
        para = pZeznanie->DochodyNajem;
        break;
    case TbZrodlo::Prawa:
        para = pZeznanie->DochodyPrawa;
        break;
    case TbZrodlo::InneZrodla:
        para = pZeznanie->DochodyInneZrodla;
        break;
    case TbZrodlo::DzialNierejestr:
        para = pZeznanie->DzialNierejestrArt20Ust1baPakietMalzonkow;
        break;
    case TbZrodlo::SPRZ:
        para = pZeznanie->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow;
        break;
    }
    return para ? TbKwotaKlasy(para->OsobaBezwzgledna(pKogo), pKlasa) : nullptr;
}

// These names must match the box classes letter for letter, since the search compares text. A new
// source needs a case here and in TbPoleZrodla.
QString TbKlasaDochoduZrodla(TbZrodlo pZrodlo) {
    switch (pZrodlo) {
    case TbZrodlo::SP:
        return QStringLiteral("TPIT36PIT37_DochodSP");
    case TbZrodlo::DG:
        return QStringLiteral("TPIT36_DochodDG");
    case TbZrodlo::DSPR:
        return QStringLiteral("TPIT36_DochodDSPR");
    case TbZrodlo::DzialOsob:
        return QStringLiteral("TPIT36PIT37_DochodDzialOsob");
    case TbZrodlo::Najem:
        return QStringLiteral("TPIT36_DochodNajem");
    case TbZrodlo::Prawa:
        return QStringLiteral("TPIT36PIT37_DochodPrawa");
    case TbZrodlo::InneZrodla:
        return QStringLiteral("TPIT36_DochodPozostaleInneZrodla");
    case TbZrodlo::DzialNierejestr:
        return QStringLiteral("TPIT36_DochodDzialNierejestrArt20Ust1ba");
    case TbZrodlo::SPRZ:
        return QStringLiteral("TPIT36_DochodSprzPrzetProdRoslZwierz");
    }
    return {};
}

TPFKwotowe* TbDochodZrodla(TPITSkala* pZeznanie, TbZrodlo pZrodlo, TKogoDane pKogo) {
    return TbPoleZrodla(pZeznanie, pZrodlo, pKogo, TbKlasaDochoduZrodla(pZrodlo));
}

TSkalaListaZalacznikow* TbListaPITWZ(TPITSkala* pZeznanie, TKogoDane pKogo) {
    return pZeznanie && pZeznanie->RycoWZ ? pZeznanie->RycoWZ->RycoWZOsoby(pKogo) : nullptr;
}

TSkalaListaZalacznikow* TbListaPITM(TPITSkala* pZeznanie, TKogoDane pKogo) {
    return pZeznanie && pZeznanie->RycoM ? pZeznanie->RycoM->RycoMOsoby(pKogo) : nullptr;
}

TSkalaListaZalacznikow* TbListaPITZG(TPITSkala* pZeznanie, TKogoDane pKogo) {
    return pZeznanie && pZeznanie->RycoZG ? pZeznanie->RycoZG->RycoZGOsoby(pKogo) : nullptr;
}

// The route is node, form set, person aggregate, box. The person comes back as an interface, so
// dynamic_cast is needed to reach its node side.
TPFKwotowe* TbPolePodatnika(const TFormNode* pNode, TKogoDane pKogo, const QString& pKlasa) {
    auto* zestaw = pNode ? pNode->GetContextClass<TZestawFormularzy>() : nullptr;
    auto* podatnicy = zestaw ? NodeCast<IPodatnicy>(zestaw->Podatnicy) : nullptr;
    ICalcPodatnik* p = podatnicy ? podatnicy->GetPodatnik(pKogo) : nullptr;
    return TbKwotaKlasy(dynamic_cast<TFormNode*>(p), pKlasa);
}

QVariant TbKw(Currency v) {
    return QVariant::fromValue(v);
}

// The year is fixed at 2022. Without settings the result is zero, which a caller cannot tell from
// a limit of zero.
Currency TbLimit(const TFormNode* pNode, int pRodzaj) {
    return pNode && pNode->GlobalSettings() ? pNode->GlobalSettings()->LimitPodatkowy(pRodzaj, 2022)
                                            : Currency();
}
