/*
 * Answers yes-or-no questions about amounts by finding an existing return and inspecting its
 * fields. Each public check gets the return from Form, casts it to the class that matches the
 * requested taxation form, and reads fixed fields or walks whole sections. A missing holder, a
 * missing section or an unexpected class ends in false, so callers cannot tell "no return" from
 * "no amounts". The lookup never asks for a holder to be created.
 */
#include "assistant/engine/state_checks.h"

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace state_checks_cpp {
// An amount is present below the node (choice boxes with a default option are no amounts).
bool HasAmount(TFormNode* pNode) {
    // A null node counts as having no amount, which lets the caller pass absent income sections
    // without testing them.
    if (!pNode) return false;
    // An amount field that is null does not end the search: its children are still visited. The
    // walk goes depth first and stops at the first amount found.
    if (auto* k = dynamic_cast<TPFKwotowe*>(pNode); k && !k->GetNull()) return true;
    for (int i = 0; i < pNode->ChildCount(); ++i)
        if (HasAmount(pNode->GetChilds(i))) return true;
    return false;
}
} // namespace state_checks_cpp

TFormularz* TFormsStateCheck::Form(TKogoDane pOsoba, TFormaOpodatkowania pForma) const {
    if (!FZestawHolder || !FZestawHolder->Zestaw()) return nullptr;
    // The scale return is the starting choice, so a form other than foLiniowka or foRyczalt is
    // looked up as THPITSkala.
    THolderClass c = THolderClass::THPITSkala;
    if (pForma == foLiniowka)
        c = THolderClass::THPIT36L;
    else if (pForma == foRyczalt)
        c = THolderClass::THPIT28;
    TKogoDane owner = pOsoba;
    // Only the scale return is shared by spouses. With rroMalzonkowRazem, kdMal and foSkala look
    // up the kdPod holder, while kdMal and foLiniowka keep kdMal. The callers still use the
    // original person to pick the column inside the shared return.
    if (pForma == foSkala && pOsoba == kdMal && FZestawHolder->RodzajRozliczenia() == rroMalzonkowRazem)
        owner = kdPod;
    // The false argument keeps this a plain lookup; with true, asking a question could add a
    // return to the tree.
    THolder* h = FZestawHolder->FHolder(c, owner, false, 0, rp_Default);
    return h ? h->Form() : nullptr;
}

bool TFormsStateCheck::IstniejaKwotySkladekSpolecznych(TKogoDane pOsoba, TFormaOpodatkowania pForma) {
    TFormularz* f = Form(pOsoba, pForma);
    // The form is compared before the cast, and dynamic_cast of a null pointer gives null, so a
    // missing return passes through all three branches to the final false.
    if (auto* s = pForma == foSkala ? dynamic_cast<TPITSkala*>(f) : nullptr) {
        // Uses pOsoba and not the holder's owner: in a joint return the spouse's contributions sit
        // in the spouse's own part, and reading kdPod here would report the taxpayer's.
        auto* o = s->OdliczeniaOdDochoduStratMalzonkow ? s->OdliczeniaOdDochoduStratMalzonkow->Osoby(pOsoba)
                                                       : nullptr;
        return o && o->PIT36PIT37_SkladkaZUS && !o->PIT36PIT37_SkladkaZUS->GetEmpty();
    }
    if (auto* r = pForma == foRyczalt ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(f) : nullptr)
        return r->PIT28_ppSkladkiZUS && !r->PIT28_ppSkladkiZUS->GetEmpty();
    if (auto* l = pForma == foLiniowka ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(f) : nullptr)
        return l->PIT36L_pp1SkladkiZUS && !l->PIT36L_pp1SkladkiZUS->GetEmpty();
    return false;
}

bool TFormsStateCheck::IstniejaKwotySkladekZdrowotnych(TKogoDane pOsoba, TFormaOpodatkowania pForma) {
    // For the scale form the lookup is skipped and the null pointer leads straight to false, even
    // when a scale return exists.
    TFormularz* f = pForma == foSkala ? nullptr : Form(pOsoba, pForma);
    if (auto* r = pForma == foRyczalt ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(f) : nullptr)
        return r->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a &&
               !r->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a->GetEmpty();
    if (auto* l = pForma == foLiniowka ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(f) : nullptr)
        return l->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2 &&
               !l->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2->GetEmpty();
    return false;
}

bool TFormsStateCheck::IstniejaKwotyWZrodlachPrzychodu(TKogoDane pOsoba, TFormaOpodatkowania pForma) {
    TFormularz* f = Form(pOsoba, pForma);
    if (auto* s = pForma == foSkala ? dynamic_cast<TPITSkala*>(f) : nullptr) {
        // The sections have different classes, so the lambda is generic; it takes this person's
        // part of each and gives null for an absent section. In a joint return the other spouse's
        // income is therefore not counted.
        auto part = [pOsoba](auto* pPair) -> TFormNode* {
            return pPair ? pPair->DochodyOsoby(pOsoba) : nullptr;
        };
        for (TFormNode* n :
             {part(s->DochodyStosunekPracy), part(s->DochodyEmerytura), part(s->DochodyDG),
              part(s->DochodyDSPR), part(s->DochodyDzialOsob), part(s->DochodyNajem), part(s->DochodyPrawa),
              part(s->DochodyOdplatZbycInnychRzeczy), part(s->DochodyInneZrodla)})
            if (state_checks_cpp::HasAmount(n)) return true;
        return false;
    }
    if (auto* l = pForma == foLiniowka ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(f) : nullptr) {
        // Costs or an advance alone are enough for true, not just revenue. An income field missing
        // from this list would go unnoticed.
        for (TPFKwotowe* b : {l->PIT36L_PrzychDG, l->PIT36L_KosztyDG, l->PIT36L_ZaliczkaDG,
                              l->PIT36L_PrzychDSPR, l->PIT36L_KosztyDSPR, l->PIT36L_ZaliczkaDSPR})
            if (b && !b->GetDeepNull()) return true;
        return false;
    }
    // Unlike the linear branch, this one looks at revenue fields only. The list is written out by
    // hand, so a new revenue field has to be added here, or a return filled only in that field
    // answers false.
    if (auto* r = pForma == foRyczalt ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(f) : nullptr) {
        // Every revenue row of the return, the rates 2, 12, 12.5 and 14 % included.
        for (TPFKwotowe* b : {r->PIT28_PrzychDG30,     r->PIT28_PrzychDG55,
                              r->PIT28_PrzychDG85,     r->PIT28_PrzychDG100,
                              r->PIT28_PrzychDG120,    r->PIT28_PrzychDG125,
                              r->PIT28_PrzychDG140,    r->PIT28_PrzychDG150_21,
                              r->PIT28_PrzychDG170,    r->PIT28_PrzychDG150,
                              r->PIT28_PrzychSP30,     r->PIT28_PrzychSP55,
                              r->PIT28_PrzychSP85,     r->PIT28_PrzychSP100,
                              r->PIT28_PrzychSP120,    r->PIT28_PrzychSP125,
                              r->PIT28_PrzychSP140,    r->PIT28_PrzychSP170,
                              r->PIT28_PrzychSP150,    r->PIT28_Przych20art17,
                              r->PIT28_Przych30art17,  r->PIT28_Przych55art17,
                              r->PIT28_Przych85art17,  r->PIT28_Przych100art17,
                              r->PIT28_Przych120art17, r->PIT28_Przych125art17,
                              r->PIT28_Przych140art17, r->PIT28_Przych170art17,
                              r->PIT28_Przych150art17, r->PIT28_PrzychNajem85,
                              r->PIT28_PrzychNajem125, r->PIT28_PrzychSprzedProdRosliZwierz20})
            if (b && !b->GetDeepNull()) return true;
    }
    return false;
}
