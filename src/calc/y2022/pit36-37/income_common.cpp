/*
 * Gives the income rows their shared tools: sums that respect empty boxes, searches by class below
 * a node, access to one person's PIT/ZG annexes, and setting or clearing of options. The annex
 * helpers build on each other: the list of annexes is taken first, each annex is narrowed to its
 * PIT-36 part, and the wanted amount or choice is searched for there. Rows with a domestic and a
 * foreign part share one calculation, which relies on the derived row having set FKraj and FZagr.
 * Who last updated a box decides whether a pre-selected option may be withdrawn.
 */
#include "calc/framework/branch_index.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

QString DochodyWyrazZaliczki(const TFormNode* pNode) {
    return ZeznaniePIT37(pNode) ? QStringLiteral("zaliczki pobranej przez płatnika")
                                : QStringLiteral("należnej zaliczki");
}

// The sum goes through UstawLubOproznij and not straight into the box, so callers need no test of
// their own for the case where no part is filled.
void DochodyUstawSume(TPFKwotowe* pCel, std::initializer_list<TPFKwotowe*> pPola) {
    UstawLubOproznij(pCel, SumaNiePustych(pPola));
}

TFormNode* DochodyZnajdzKlase(TFormNode* pNode, TClassLiteral pKlasa) {
    return FirstDescendantOfClass(pNode, ClassIdOfLiteral(pKlasa));
}

TPFKwotowe* DochodyZnajdzKwote(TFormNode* pNode, TClassLiteral pKlasa) {
    return NodeCast<TPFKwotowe>(DochodyZnajdzKlase(pNode, pKlasa));
}

// False covers three cases alike: no such choice below the node, a choice not yet made, and the
// wanted option present but not selected.
bool DochodyWybranaOpcja(TFormNode* pNode, const QString& pKlasaWyboru, const QString& pKlasaOpcji) {
    auto* wybor = NodeCast<TPFEnum>(DochodyZnajdzKlase(pNode, pKlasaWyboru));
    if (!NiePuste(wybor)) return false;
    for (int i = 0; i < wybor->EnumCount(); ++i) {
        TEnumItem* o = wybor->GetItems(i);
        if (o && JestKlasy(o, pKlasaOpcji)) return o->GetValue();
    }
    return false;
}

QList<TFormNode*> DochodyZalacznikiZG(TPITSkala* pZeznanie, TKogoDane pKogo) {
    QList<TFormNode*> lista;
    TPIT36_RycoZG* zg = pZeznanie && pZeznanie->RycoZG ? pZeznanie->RycoZG->RycoZGOsoby(pKogo) : nullptr;
    if (!zg) return lista;
    for (int i = 0; i < zg->Count(); ++i)
        if (TFormNode* z = zg->GetItem(i)) lista << z;
    return lista;
}

namespace income_common_cpp {
// The annex's part for PIT-36 (the whole annex when it has none).
TFormNode* CzescPIT36(TFormNode* pZalacznik) {
    TFormNode* c = DochodyZnajdzKlase(pZalacznik, QStringLiteral("TDochodyZG_PIT36"));
    return c ? c : pZalacznik;
}
} // namespace income_common_cpp

// The result stays without a value until a filled box is met, so "no annex gives this amount"
// differs from a total of zero. Annexes with 100, nothing and 50 give 150.
std::optional<Currency> DochodySumaZG(TPITSkala* pZeznanie, TKogoDane pKogo, const QString& pKlasaPola) {
    std::optional<Currency> suma;
    for (TFormNode* zal : DochodyZalacznikiZG(pZeznanie, pKogo)) {
        TPFKwotowe* p = DochodyZnajdzKwote(income_common_cpp::CzescPIT36(zal), pKlasaPola);
        if (NiePuste(p)) suma = suma.value_or(Currency()) + p->GetValue();
    }
    return suma;
}

TPoleFormularza* DochodyPierwszyZGZOpcja(TPITSkala* pZeznanie, TKogoDane pKogo, const QString& pKlasaWyboru,
                                         const QString& pKlasaOpcji) {
    for (TFormNode* zal : DochodyZalacznikiZG(pZeznanie, pKogo)) {
        TFormNode* czesc = income_common_cpp::CzescPIT36(zal);
        if (DochodyWybranaOpcja(czesc, pKlasaWyboru, pKlasaOpcji))
            return NodeCast<TPoleFormularza>(DochodyZnajdzKlase(czesc, pKlasaWyboru));
    }
    return nullptr;
}

void DochodySprawdzDaneMalzonka(TFormNode* pPara, TFormNode* pSekcjaMalzonka) {
    TPITSkala* z = KontekstowyFormularzWezla(pPara);
    if (z && pSekcjaMalzonka && !z->WypelnianiePolMalzonkaDozwolone()) z->AddMessages(pSekcjaMalzonka);
}

void TDochodyKwotaKrajZagr::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (ZeznanieTypuS(this)) return;
    // On a PIT-37 the foreign part is left out even if it holds an amount: 800 and 200 give 800
    // there, but 1000 on a PIT-36.
    if (ZeznaniePIT37(this))
        DochodyUstawSume(this, {FKraj});
    else
        DochodyUstawSume(this, {FKraj, FZagr});
}

void DochodyWybierz(TEnumItem* pOpcja) {
    if (pOpcja && !pOpcja->GetValue()) pOpcja->SetValue(true);
}

TPFKwotowe* DochodyPrzychodZwolniony(TFormNode* pPole, const QString& pKlasa) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    if (!z || !z->DodatkoweInformacje) return nullptr;
    return DochodyZnajdzKwote(z->DodatkoweInformacje->DodatkoweInformacjeOsoby(pPole->GetKogoPole()), pKlasa);
}

void DochodyOproznijWyborZPIT11(TPFEnum* pWybor) {
    // Withdraws a choice made by the calculation itself; one typed by the user, brought in from
    // outside or locked stays.
    if (!pWybor || pWybor->GetEmpty() || pWybor->GetLastUpdateBy() != lubCalculations ||
        pWybor->DeepShortLock())
        return;
    // The result mark is read before the clearing and put back after it, so that emptying the
    // choice cannot change it.
    const bool wynik = pWybor->GetIsResultField();
    pWybor->SetEmpty(true);
    pWybor->SetIsResultField(wynik);
    // Empty as it was before any PIT-11 gave it.
    pWybor->SetLastUpdateBy(lubUndefined);
}

bool DochodyWybrane(TEnumItem* pOpcja) {
    return pOpcja && pOpcja->GetValue();
}

bool DochodyZewnetrzny(TPoleFormularza* pPole) {
    return pPole && pPole->GetLastUpdateBy() == lubExternal;
}
