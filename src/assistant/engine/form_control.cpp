/*
 * Finds the holders of one person's top-level forms in the engine root's tree, then counts them,
 * tests them for data or removes them. The removal methods and the plain existence test go through
 * one search that stops at the first match, while the data test and the PIT-40A count scan the
 * whole level themselves. Nothing is cached, so each call reflects the tree as it stands.
 */
#include "assistant/engine/form_control.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitop.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"

namespace form_control_cpp {
// A null node counts as not filled, so callers can pass optional children without testing them
// first.
bool Filled(TFormNode* pNode) {
    return pNode && !pNode->GetEmpty();
}
} // namespace form_control_cpp

// A null form or one of another type answers false through the failed cast. Otherwise a single
// filled field is enough.
bool TKontrolaFormularza::PITOPHasDataDW(TFormularz* pForm) {
    using form_control_cpp::Filled;
    auto* f = dynamic_cast<TPITOP*>(pForm);
    if (!f) return false;
    if (auto* d = f->DaneIdentOsFiz) {
        if (Filled(d) || Filled(d->Nazwisko) || Filled(d->Imie) || Filled(d->DataUrodzenia)) return true;
    }
    // The year is filled in on every new statement: only a year the user wrote counts.
    TFormNode* rok = f->RokPodatkowy;
    if (Filled(f->NrDokumentu) || (Filled(rok) && !rok->BrakDanychUzytkownika()) || Filled(f->UrzadSkarbowy))
        return true;
    if (auto* o = f->DaneOPP) {
        if (Filled(o->KRSOPP ? o->KRSOPP->NazwaOPP : nullptr) || Filled(o->CelSzczegolowyOPP) ||
            Filled(o->PrzekazanieOPPDanych))
            return true;
    }
    return Filled(f->PITOP_InneInformacje) || Filled(f->PITOP_PodpisPodatnika) ||
           Filled(f->PITOP_OsobaReprezent);
}

// Looks at the root's direct children only, in their list order. Annexes deeper in the tree are
// not reached.
THolder* TKontrolaFormularza::Pierwszy(THolderClass pClass, TKogoDane pKogo) const {
    if (!FHolder) return nullptr;
    for (int i = 0; i < FHolder->Count(); ++i) {
        THolder* h = FHolder->Item(i);
        if (h->Class() == pClass && h->KogoDane() == pKogo) return h;
    }
    return nullptr;
}

bool TKontrolaFormularza::CzyIstniejeFormularz(THolderClass pClass, TKogoDane pKogo, const QString&) const {
    return Pierwszy(pClass, pKogo) != nullptr;
}

// Looks past the first match: with an empty PIT-OP followed by a filled one for the same person,
// the answer is true. Any class other than THPITOP gets false.
bool TKontrolaFormularza::CzyIstniejeFormularz_i_Dane(THolderClass pClass, TKogoDane pKogo) const {
    if (!FHolder || pClass != THolderClass::THPITOP) return false;
    for (int i = 0; i < FHolder->Count(); ++i) {
        THolder* h = FHolder->Item(i);
        if (h->Class() == pClass && h->KogoDane() == pKogo && PITOPHasDataDW(h->Form())) return true;
    }
    return false;
}

bool TKontrolaFormularza::Usun(THolderClass pClass, TKogoDane pKogo) {
    THolder* h = Pierwszy(pClass, pKogo);
    if (!h) return false;
    // This deletes the holder, so h must not be used afterwards. One call removes one holder, even
    // if several match.
    h->ReleaseWithForm();
    return true;
}

bool TKontrolaFormularza::JakJestPITOPToUsun(TKogoDane pKogo) {
    return Usun(THolderClass::THPITOP, pKogo);
}

bool TKontrolaFormularza::JakJestPITSkalaToUsun(TKogoDane pKogo) {
    return Usun(THolderClass::THPITSkala, pKogo);
}

int TKontrolaFormularza::IlePIT40A(TKogoDane pKogo) const {
    int n = 0;
    for (int i = 0; FHolder && i < FHolder->Count(); ++i) {
        THolder* h = FHolder->Item(i);
        auto* f = h->Class() == THolderClass::THPIT40A11A && h->KogoDane() == pKogo
                      ? dynamic_cast<Ex2022::uPIT40A11A::TPIT40A11A*>(h->Form())
                      : nullptr;
        // The condition adds 1 or 0, so a null form or a missing cross-out field counts as
        // nothing.
        n += f && f->PIT40A11A_SkresleniePIT11A && f->PIT40A11A_SkresleniePIT11A->GetValue();
    }
    return n;
}
