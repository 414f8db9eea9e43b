/*
 * Decides whether the information forms in the holder tree carry data, and asks for the returns
 * that data needs. The static form tests cast one form to its concrete type and look at its boxes;
 * Test runs such a function over the root's children for one person, and the MaDane methods choose
 * the class and the function. RequiredRodzajRozliczenia and RequiredSkalaType turn the results
 * into a settlement kind and a scale-return type, and UpdateForms acts on them through FHolder.
 * Nothing is cached, so a changed box shows in the next call.
 */
#include "assistant/engine/input_forms.h"

#include "assistant/engine/asystent.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/info-pit36l/pit8c.h"
#include "calc/y2022/info-pit36l/pitr.h"

namespace input_forms_cpp {
// A null node counts as not filled, so the tests below can list boxes without checking each
// pointer first.
bool Filled(TFormNode* pNode) {
    return pNode && !pNode->GetEmpty();
}
// A section holds data when it is not deep-empty and the user wrote something in it (a new PIT-11's
// section of employment income is not deep-empty by its computed boxes alone).
bool DeepFilled(TFormNode* pNode) {
    return pNode && !pNode->GetDeepEmpty() && !pNode->BrakDanychUzytkownika();
}
} // namespace input_forms_cpp

// Most parts go through DeepFilled as whole sections, while DzialOs and PrAutor are read box by
// box through Filled, which asks GetEmpty alone. One hit is enough. A null form, or one of another
// type, makes the cast return null and gives false.
bool TAstObslugatorFormularzyWejsciowych::FormPIT11MaDane(TFormularz* pForm) {
    using namespace input_forms_cpp;
    auto* f = dynamic_cast<Ex2022::uPIT11::TPIT11*>(pForm);
    if (!f) return false;
    // The casts give the braced list a single element type, which it needs when the sections are
    // of different classes.
    for (TFormNode* n : {static_cast<TFormNode*>(f->SP), static_cast<TFormNode*>(f->NalSpoldzielnia),
                         static_cast<TFormNode*>(f->EmeryturaRentaZagr),
                         static_cast<TFormNode*>(f->NalAreszt), static_cast<TFormNode*>(f->SwZFunduszow)})
        if (DeepFilled(n)) return true;
    // Filled guards a null box but not a null section that owns it, so DzialOs, like PrAutor
    // below, is checked before its boxes are reached.
    if (auto* d = f->DzialOs)
        for (TFormNode* n :
             {static_cast<TFormNode*>(d->Przychod), static_cast<TFormNode*>(d->PrzychodDzialOsKraj),
              static_cast<TFormNode*>(d->KosztyUzyskaniaPrzychodu),
              static_cast<TFormNode*>(d->KosztyDzialOsKraj),
              static_cast<TFormNode*>(d->KosztyFaktyczneDzialOsKraj),
              static_cast<TFormNode*>(d->IloscStosPrawDzialOsKraj),
              static_cast<TFormNode*>(d->RodzajStosKosztDzialOsKraj),
              static_cast<TFormNode*>(d->ZaliczkaPobranaPrzezPlatnika)})
            if (Filled(n)) return true;
    if (auto* p = f->PrAutor)
        for (TFormNode* n :
             {static_cast<TFormNode*>(p->PrzychodPrAutor), static_cast<TFormNode*>(p->PrzychodPrAutorKraj),
              static_cast<TFormNode*>(p->PrzychodZKoszt50ProcPrAutor),
              static_cast<TFormNode*>(p->PrzychodZKoszt50ProcPrAutorKraj),
              static_cast<TFormNode*>(p->Koszty50ProcPrAutor),
              static_cast<TFormNode*>(p->Koszty50ProcPrAutorKraj),
              static_cast<TFormNode*>(p->KosztyFaktPrAutorKraj),
              static_cast<TFormNode*>(p->WierszPrzychodKosztyZKosztamiFaktPrAutor),
              static_cast<TFormNode*>(p->ZaliczkaPrAutor)})
            if (Filled(n)) return true;
    return DeepFilled(f->InneZrodla) || Filled(f->PIT11_SkladkaZUS) || Filled(f->SkladkaZdrowotna);
}

// One filled box in one month is enough, and null months are skipped: if the second month alone
// has KwWyplaconaKraj, the loop passes the first and returns true at the second.
bool TAstObslugatorFormularzyWejsciowych::FormPITRMaDane(TFormularz* pForm) {
    auto* f = dynamic_cast<Ex2022::uPITR::TPITR*>(pForm);
    if (!f) return false;
    for (auto* m : f->Miesiac)
        if (m)
            for (TFormNode* n : {static_cast<TFormNode*>(m->KwWyplaconaKraj),
                                 static_cast<TFormNode*>(m->KwWolnaArt21Ust1Pkt16LitBKraj),
                                 static_cast<TFormNode*>(m->KwWolnaArt21Ust1Pkt17Kraj),
                                 static_cast<TFormNode*>(m->KwPoOdliczKwWolnychKraj)})
                if (input_forms_cpp::Filled(n)) return true;
    return false;
}

bool TAstObslugatorFormularzyWejsciowych::FormPIT40A11AMaDane(TFormularz* pForm) {
    auto* f = dynamic_cast<Ex2022::uPIT40A11A::TPIT40A11A*>(pForm);
    if (!f) return false;
    // These boxes share one pointer type, so the list needs no casts; a box of another class added
    // here would need the static_cast used in the other tests.
    for (TFormNode* n :
         {f->PrzychodEmerytKraj, f->ZaliczkaEmerytKraj, f->PrzychodZasilekPieniezny,
          f->ZaliczkaZasilekPieniezny, f->ZwrotPotracenieArt34Ust10Ust10b, f->SkladkaZdrowotna,
          f->ZwrotSkladkaZdrowotna, f->PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100, f->PodstObliczPodatku,
          f->PIT40A11APodatekNalezny, f->RoznicaPodatekNalAZaliczka, f->ZaliczkaNaPodatekZRozlZapl})
        if (input_forms_cpp::Filled(n)) return true;
    return false;
}

namespace input_forms_cpp {
// The five capital sections or the five totals of article 30b hold data.
bool Art30bFilled(Ex2022::uPIT8C::TPIT8C* f) {
    for (TFormNode* n : f->Sekcje)
        if (DeepFilled(n)) return true;
    for (TFormNode* n : {static_cast<TFormNode*>(f->PIT8C_PrzychodRazemArt30bUst2),
                         static_cast<TFormNode*>(f->PIT8C_KosztUzyskPrzychRazemArt30bUst2),
                         static_cast<TFormNode*>(f->PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2),
                         static_cast<TFormNode*>(f->PIT8C_DochodRazemArt30bUst2),
                         static_cast<TFormNode*>(f->PIT8C_StrataRazemArt30bUst2)})
        if (Filled(n)) return true;
    return false;
}
} // namespace input_forms_cpp

// Narrower than FormPIT8CMaDane. Article 30b data passes at once; otherwise the article 19 income,
// a ticked option and a taxed amount or cost must be there together.
bool TAstObslugatorFormularzyWejsciowych::FormPIT8CKapitaly(TFormularz* pForm) {
    using namespace input_forms_cpp;
    auto* f = dynamic_cast<Ex2022::uPIT8C::TPIT8C*>(pForm);
    if (!f) return false;
    if (Art30bFilled(f)) return true;
    const bool option = (f->PodlegaOpodatkCalosc && f->PodlegaOpodatkCalosc->GetValue()) ||
                        (f->PodlegaOpodatkCzesc && f->PodlegaOpodatkCzesc->GetValue());
    // Example: income and cost filled with PodlegaOpodatkCzesc ticked gives true; the same boxes
    // with neither option ticked give false, although FormPIT8CMaDane still returns true for that
    // form.
    return Filled(f->PIT8C_PrzychodZbyciePapierWartoscArt19) && option &&
           (Filled(f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19) ||
            Filled(f->PIT8C_KosztZbyciePapierWartoscArt19));
}

bool TAstObslugatorFormularzyWejsciowych::FormPIT8CStypendium(TFormularz* pForm) {
    auto* f = dynamic_cast<Ex2022::uPIT8C::TPIT8C*>(pForm);
    return f && input_forms_cpp::DeepFilled(f->PIT8C_Stypendium);
}

// Must stay at least as wide as FormPIT8CKapitaly and FormPIT8CStypendium: UpdateForms asks
// MaDanePIT8C before the narrower tests, so data that passed one of them but not this one would
// not be acted on there.
bool TAstObslugatorFormularzyWejsciowych::FormPIT8CMaDane(TFormularz* pForm) {
    using namespace input_forms_cpp;
    auto* f = dynamic_cast<Ex2022::uPIT8C::TPIT8C*>(pForm);
    if (!f) return false;
    if (DeepFilled(f->PIT8C_Stypendium) || Art30bFilled(f)) return true;
    for (TFormNode* n : {static_cast<TFormNode*>(f->PIT8C_PrzychodZbyciePapierWartoscArt19),
                         static_cast<TFormNode*>(f->PIT8C_InformPrzychodPapierWartoscAOpodatk),
                         static_cast<TFormNode*>(f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19),
                         static_cast<TFormNode*>(f->PIT8C_KosztZbyciePapierWartoscArt19)})
        if (Filled(n)) return true;
    return false;
}

// Looks at the root's direct children, so a form held deeper in the tree is not seen. When a
// person has several forms of the class, one with data is enough.
bool TAstObslugatorFormularzyWejsciowych::Test(THolderClass pClass, TKogoDane pKogo,
                                               bool (*pTest)(TFormularz*)) const {
    THZestaw* z = GetHolder();
    if (!z) return false;
    for (int i = 0; i < z->Count(); ++i) {
        THolder* h = z->Item(i);
        // Class and person are compared first, so pTest runs on matching forms alone; a null form
        // is allowed, as the casts in the tests turn it into false.
        if (h->Class() == pClass && h->KogoDane() == pKogo && pTest(h->Form())) return true;
    }
    return false;
}

// A class without a test here, such as THPIT38, gives false, so false does not prove that such a
// form is empty.
bool TAstObslugatorFormularzyWejsciowych::MaDane(THolderClass pClass, TKogoDane pKogo) const {
    switch (pClass) {
    case THolderClass::THPIT11:
        return Test(pClass, pKogo, &FormPIT11MaDane);
    case THolderClass::THPIT8C:
        return Test(pClass, pKogo, &FormPIT8CMaDane);
    case THolderClass::THPITR:
        return Test(pClass, pKogo, &FormPITRMaDane);
    case THolderClass::THPIT40A11A:
        return Test(pClass, pKogo, &FormPIT40A11AMaDane);
    default:
        return false;
    }
}

// Broader than its name: PIT-R and PIT-40A/11A data count too, since all three call for a scale
// return. PIT-8C stays apart because its data can call for a scale return, a PIT-38 or both.
bool TAstObslugatorFormularzyWejsciowych::MaDanePIT11(TKogoDane pKogo) const {
    return MaDane(THolderClass::THPIT11, pKogo) || MaDane(THolderClass::THPITR, pKogo) ||
           MaDane(THolderClass::THPIT40A11A, pKogo);
}

bool TAstObslugatorFormularzyWejsciowych::MaDanePIT8C(TKogoDane pKogo) const {
    return MaDane(THolderClass::THPIT8C, pKogo);
}

bool TAstObslugatorFormularzyWejsciowych::MaDanePIT8CKapitaly(TKogoDane pKogo) const {
    return Test(THolderClass::THPIT8C, pKogo, &FormPIT8CKapitaly);
}

bool TAstObslugatorFormularzyWejsciowych::MaDanePIT8CStypendium(TKogoDane pKogo) const {
    return Test(THolderClass::THPIT8C, pKogo, &FormPIT8CStypendium);
}

// Data on the spouse's forms needs a settlement that includes the spouse, so the single,
// lone-parent and undefined kinds become joint. Other kinds pass through: rroMalzonkowOsobno comes
// back unchanged even when kdMal has a PIT-11.
TEnumRodzajRozliczenia
TAstObslugatorFormularzyWejsciowych::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        (MaDanePIT11(kdMal) || MaDanePIT8C(kdMal)))
        return rroMalzonkowRazem;
    return Kind;
}

// A scholarship gives rp_PIT37 whatever Value was. In a joint settlement the spouse's scholarship
// counts for either Kogo, because both share one return.
TPITSkalaRodzajPowiazan
TAstObslugatorFormularzyWejsciowych::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(GetAsystent());
    if (MaDanePIT8CStypendium(Kogo) ||
        (root && root->RequiredRodzajRozliczenia() == rroMalzonkowRazem && MaDanePIT8CStypendium(kdMal)))
        return rp_PIT37;
    return Value;
}

void TAstObslugatorFormularzyWejsciowych::UpdateForms() {
    TSubNode::UpdateForms();
    THZestaw* z = GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(GetAsystent());
    if (!z || !root || !z->Zestaw()) return;
    const TEnumRodzajRozliczenia rr = z->RodzajRozliczenia();
    auto skala = [&](TKogoDane k) { return root->RequiredSkalaType(k, rp_PIT37); };
    // A joint return stands under kdPod: with rroMalzonkowRazem and a PIT-11 of the spouse alone,
    // kdPod gets the scale return and the next step adds none for kdMal.
    if (MaDanePIT11(kdPod) || (rr == rroMalzonkowRazem && MaDanePIT11(kdMal)))
        z->FHolder(THolderClass::THPITSkala, kdPod, true, 0, skala(kdPod));
    if (rr == rroMalzonkowOsobno && MaDanePIT11(kdMal))
        z->FHolder(THolderClass::THPITSkala, kdMal, true, 0, skala(kdMal));
    // A person with information-form data gets a scale advances item (the spouse only as a spouse).
    if (TIntfPtr<IZaliczkiSkalaCol> zal = root->GetZaliczkiSkala()) {
        // Exist is asked first, so that a repeated update does not add a person who already has an
        // item.
        if (MaDanePIT11(kdPod) && !zal->Exist(kdPod)) zal->Add(kdPod);
        if ((rr == rroMalzonkowRazem || rr == rroMalzonkowOsobno) && MaDanePIT11(kdMal) && !zal->Exist(kdMal))
            zal->Add(kdMal);
    }
    if (MaDanePIT8C(kdPod)) {
        if (MaDanePIT8CStypendium(kdPod) ||
            (root->RequiredRodzajRozliczenia() == rroMalzonkowRazem && MaDanePIT8CStypendium(kdMal)))
            z->FHolder(THolderClass::THPITSkala, kdPod, true, 0, skala(kdPod));
        // A PIT-38 is filed per person even in a joint settlement, so capital data goes to that
        // person's own holder, here and for kdMal below.
        if (MaDanePIT8CKapitaly(kdPod)) z->FHolder(THolderClass::THPIT38, kdPod, true, 0, rp_Default);
    }
    if (MaDanePIT8C(kdMal)) {
        if (MaDanePIT8CStypendium(kdMal) && root->RequiredRodzajRozliczenia() != rroMalzonkowRazem)
            z->FHolder(THolderClass::THPITSkala, kdMal, true, 0, skala(kdMal));
        if (MaDanePIT8CKapitaly(kdMal)) z->FHolder(THolderClass::THPIT38, kdMal, true, 0, rp_Default);
    }
}
