/*
 * Pairs class names with creation functions for the fixed child nodes of a form set.
 * RejestrujWezlyIdentyfikacji goes through the node classes, and the Rejestruj template turns each
 * into a call of RejestrujWezelZestawu.
 */
#include "calc/y2022/formset/identification_registration.h"

#include "calc/y2022/formset/address_synchro.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/owner_account.h"

namespace Ex2022::UPITClasses {

namespace identification_registration_cpp {
// T appears in no parameter, so each call must name it. The lambda captures nothing and passes
// only the parent, so T must be constructible from a parent alone.
template <class T> void Rejestruj(const char* pKlasa) {
    RejestrujWezelZestawu(QLatin1String(pKlasa),
                          [](TFormNode* p) -> TFormNode* { return TFormNode::CreateObj<T>(p); });
}
} // namespace identification_registration_cpp

void RejestrujWezlyIdentyfikacji() {
    using namespace identification_registration_cpp;
    // The text and the template argument are written separately and the compiler does not compare
    // them, so renaming a class means changing both.
    Rejestruj<TKrajSynchro>("TKrajSynchro");
    Rejestruj<TWojewodztwoSynchro>("TWojewodztwoSynchro");
    Rejestruj<TPowiatSynchro>("TPowiatSynchro");
    Rejestruj<TGminaSynchro>("TGminaSynchro");
    Rejestruj<TUlicaSynchro>("TUlicaSynchro");
    Rejestruj<TNrDomuSynchro>("TNrDomuSynchro");
    Rejestruj<TNrLokaluSynchro>("TNrLokaluSynchro");
    Rejestruj<TMiejscowoscSynchro>("TMiejscowoscSynchro");
    Rejestruj<TKodPocztowySynchro>("TKodPocztowySynchro");
    Rejestruj<TPocztaSynchro>("TPocztaSynchro");
    Rejestruj<TAdresSynchro>("TAdresSynchro");
    Rejestruj<TRozliczCzyje>("TRozliczCzyje");
    Rejestruj<TTermomodernizacjaWydatkiOgolemMalzonkow>("TTermomodernizacjaWydatkiOgolemMalzonkow");
    Rejestruj<TUlgaNaZabytkiKwDoPodzialu_pp1a>("TUlgaNaZabytkiKwDoPodzialu_pp1a");
    Rejestruj<TUlgaNaZabytkiKwDoPodzialu_pp2a>("TUlgaNaZabytkiKwDoPodzialu_pp2a");
    Rejestruj<TUlgaNaZabytkiKwDoPodzialu_pp3a>("TUlgaNaZabytkiKwDoPodzialu_pp3a");
    Rejestruj<TUlgaNaZabytkiKwDoPodzialu_pp4a>("TUlgaNaZabytkiKwDoPodzialu_pp4a");
}

} // namespace Ex2022::UPITClasses
