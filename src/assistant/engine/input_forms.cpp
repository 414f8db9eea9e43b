#include "assistant/engine/input_forms.h"

#include "assistant/engine/asystent.h"
#include "calc/framework/form_bases.h"

bool TAstObslugatorFormularzyWejsciowych::MaDane(THolderClass pClass, TKogoDane pKogo) const {
    THZestaw* z = GetHolder();
    if (!z)
        return false;
    for (int i = 0; i < z->Count(); ++i) {
        THolder* h = z->Item(i);
        if (h->Class() == pClass && h->KogoDane() == pKogo && h->Form() && !h->Form()->BrakDanychUzytkownika())
            return true;
    }
    return false;
}

bool TAstObslugatorFormularzyWejsciowych::MaDanePIT11(TKogoDane pKogo) const {
    return MaDane(THolderClass::THPIT11, pKogo) || MaDane(THolderClass::THPITR, pKogo) ||
           MaDane(THolderClass::THPIT40A11A, pKogo);
}

bool TAstObslugatorFormularzyWejsciowych::MaDanePIT8CKapitaly(TKogoDane pKogo) const {
    return MaDane(THolderClass::THPIT8C, pKogo);
}

TEnumRodzajRozliczenia TAstObslugatorFormularzyWejsciowych::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        (MaDanePIT11(kdMal) || MaDane(THolderClass::THPIT8C, kdMal)))
        return rroMalzonkowRazem;
    return Kind;
}

TPITSkalaRodzajPowiazan TAstObslugatorFormularzyWejsciowych::RequiredSkalaType(TKogoDane Kogo,
                                                                                TPITSkalaRodzajPowiazan Value) {
    return Value;
}

void TAstObslugatorFormularzyWejsciowych::UpdateForms() {
    TSubNode::UpdateForms();
    THZestaw* z = GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(GetAsystent());
    if (!z || !root || !z->Zestaw())
        return;
    const TEnumRodzajRozliczenia rr = z->RodzajRozliczenia();
    auto skala = [&](TKogoDane k) { return root->RequiredSkalaType(k, rp_PIT37); };
    if (MaDanePIT11(kdPod) || (rr == rroMalzonkowRazem && MaDanePIT11(kdMal)))
        z->FHolder(THolderClass::THPITSkala, kdPod, true, 0, skala(kdPod));
    if (rr == rroMalzonkowOsobno && MaDanePIT11(kdMal))
        z->FHolder(THolderClass::THPITSkala, kdMal, true, 0, skala(kdMal));
    if (MaDanePIT8CKapitaly(kdPod))
        z->FHolder(THolderClass::THPIT38, kdPod, true, 0, rp_Default);
    if (MaDanePIT8CKapitaly(kdMal))
        z->FHolder(THolderClass::THPIT38, kdMal, true, 0, rp_Default);
}
