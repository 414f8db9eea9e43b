// The pensioner's question: a person whose income stands only on a PIT-40A (the PIT-11A part crossed
// out) files either a PIT-37 that repeats it or the statement PIT-OP. The root asks on a page change and
// the update cycle applies the answers to the forms.

#include "assistant/engine/asystent.h"
#include "assistant/engine/form_control.h"
#include "assistant/engine/holder_tree.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

#include <tuple>
#include <vector>

namespace pit40a_question_cpp {

using Ex2022::uPIT40A11A::TPIT40A11A;

bool Zaznaczone(TPFLogiczne* pPole) {
    return pPole && pPole->GetValue();
}

// An empty amount counts as 0 in the exact comparisons.
Currency Kwota(TPoleFormularza* pPole) {
    auto* k = dynamic_cast<TPFKwotowe*>(pPole);
    return k && !k->GetEmpty() ? k->GetValue() : Currency();
}

bool Pusta(TPoleFormularza* pPole) {
    return !pPole || pPole->GetEmpty();
}

// The person's top-level PIT-40A/11A forms.
std::vector<TPIT40A11A*> PIT40A11A(THZestaw* pHolder, TKogoDane pKogo) {
    std::vector<TPIT40A11A*> formy;
    for (int i = 0; pHolder && i < pHolder->Count(); ++i) {
        THolder* h = pHolder->Item(i);
        if (h->Class() == THolderClass::THPIT40A11A && h->KogoDane() == pKogo)
            if (auto* f = dynamic_cast<TPIT40A11A*>(h->Form())) formy.push_back(f);
    }
    return formy;
}

// The first crossed PIT-40A of the person (the PIT-11A part struck out).
TPIT40A11A* PierwszyPIT40A(THZestaw* pHolder, TKogoDane pKogo) {
    for (TPIT40A11A* f : PIT40A11A(pHolder, pKogo))
        if (Zaznaczone(f->PIT40A11A_SkresleniePIT11A)) return f;
    return nullptr;
}

THolder* PierwszyPITSkala(THZestaw* pHolder, TKogoDane pKogo) {
    for (int i = 0; pHolder && i < pHolder->Count(); ++i) {
        THolder* h = pHolder->Item(i);
        if (h->Class() == THolderClass::THPITSkala && h->KogoDane() == pKogo) return h;
    }
    return nullptr;
}

TPoleFormularza* RazemDochod(TPITSkala* pZwrot, TKogoDane pPozycja) {
    auto* czesc = pZwrot && pZwrot->RazemDochodyMalzonkow
                      ? pZwrot->RazemDochodyMalzonkow->GetDochody(pPozycja)
                      : nullptr;
    return czesc ? czesc->PIT36PIT37_RazemDochod : nullptr;
}

// The return has no annexes, or only a PIT/O that holds nothing but the refund of unduly received benefits
// of the pension form.
bool ZalacznikiZgodne(THolder* pZwrot, TKogoDane pKogo, TPIT40A11A* pA) {
    if (pZwrot->Count() == 0) return true;
    if (pZwrot->Count() != 1 || pZwrot->Item(0)->Class() != THolderClass::THPITO) return false;
    auto* o = dynamic_cast<TPITO*>(pZwrot->Item(0)->Form());
    if (!o || !o->PITO_OdliczeniaOdDochoduMalzonkow) return false;
    // The person's own part of the annex (a spouse's own return holds her in its first part).
    Ex2022::PITOClasses::TOdliczeniaOdDochodu* odl =
        o->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(pKogo);
    if (!odl) return false;
    auto* wiersz = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(odl->PITO_ZwrotSwiadczen);
    const Currency zwrot = Kwota(wiersz ? wiersz->Wpis : nullptr);
    if (zwrot != Kwota(pA->ZwrotPotracenieArt34Ust10Ust10b)) return false;
    if (Kwota(odl->PITO_RazemOdliczeniaOdDochodu) > zwrot) return false;
    // No deduction from tax: the method choice of the child relief always holds its default, so the
    // deductions themselves are read.
    if (auto* c = o->PITO_OdliczeniaOdPodatkuMalzonkow)
        for (int pozycja : {1, 2})
            if (auto* czesc = c->GetOdliczeniaOdPodatku(pozycja);
                czesc && Kwota(czesc->PITO_RazemOdliczeniaOdPodatku) != Currency())
                return false;
    return !o->PITO_OdliczeniaOdPodatku || Pusta(o->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis);
}

} // namespace pit40a_question_cpp

namespace uAstSystem {

bool TAsystent::DochodyTylkoNaPIT40A(TKogoDane pKogo) {
    using namespace pit40a_question_cpp;
    THZestaw* z = FHolder.get();
    if (!z) return false;
    TPIT40A11A* a = nullptr;
    int skreslone = 0;
    for (TPIT40A11A* f : PIT40A11A(z, pKogo)) {
        if (Zaznaczone(f->PIT40A11A_SkresleniePIT40A)) return false;
        if (Zaznaczone(f->PIT40A11A_SkresleniePIT11A)) {
            ++skreslone;
            a = f;
        }
    }
    if (skreslone != 1) return false;
    const TEnumRodzajRozliczenia rodzaj = z->RodzajRozliczenia();
    const bool razem = rodzaj == rroMalzonkowRazem;
    THolder* hF = PierwszyPITSkala(z, razem ? kdPod : pKogo);
    auto* f = hF ? dynamic_cast<TPITSkala*>(hF->Form()) : nullptr;
    if (!f || !f->CzyPIT37()) return false;
    if (!ZalacznikiZgodne(hF, pKogo, a)) return false;
    // The pension equals the income of the person's own return; in a joint return the spouse's part is
    // compared, where both filled or both empty also passes.
    TPoleFormularza* emerytura = a->PrzychodEmerytKraj;
    if (razem && pKogo == kdMal) {
        TPoleFormularza* dochod = RazemDochod(f, kdMal);
        if (Kwota(emerytura) != Kwota(dochod) && Pusta(emerytura) != Pusta(dochod)) return false;
    } else if (THolder* wlasny = PierwszyPITSkala(z, pKogo)) {
        if (Kwota(emerytura) != Kwota(RazemDochod(dynamic_cast<TPITSkala*>(wlasny->Form()), kdPod)))
            return false;
    }
    const Currency doliczenia =
        Kwota(f->ObliczeniePodatku ? f->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku : nullptr);
    Currency skladka = Kwota(a->ZwrotSkladkaZdrowotna);
    if (razem) {
        skladka = Currency();
        for (TKogoDane k : {kdPod, kdMal})
            if (TPIT40A11A* pierwszy = PierwszyPIT40A(z, k))
                skladka = skladka + Kwota(pierwszy->ZwrotSkladkaZdrowotna);
    }
    return doliczenia == skladka;
}

uint8_t TAsystent::OdpowiedzPIT40A(TKogoDane pKogo) const {
    return FObslugatorFormularzyWejsciowych
               ? FObslugatorFormularzyWejsciowych->OutputDialogResultMantis0006357[pKogo]
               : 0;
}

void TAsystent::DoOnChangeBookmark() {
    THZestaw* z = FHolder.get();
    if (!z || !z->Zestaw()) return;
    TKontrolaFormularza k(z);
    const int nP = k.IlePIT40A(kdPod);
    const int nM = k.IlePIT40A(kdMal);
    if (nP == 0 && nM == 0) return;
    const bool jeden = z->RodzajRozliczenia() == rroPodatnika;
    if (jeden && nP > 1) k.JakJestPITOPToUsun(kdPod);
    bool aP = DochodyTylkoNaPIT40A(kdPod);
    bool aM = DochodyTylkoNaPIT40A(kdMal);
    // One taxpayer who already has a PIT-OP: the PIT-37 goes, nothing is asked.
    if (jeden && (aP || aM) && k.CzyIstniejeFormularz(THolderClass::THPITOP, kdPod)) {
        aP = aM = false;
        k.JakJestPITSkalaToUsun(kdPod);
    }
    if (aP || aM) {
        FShowDialogMantis0006357_Assigned = true;
        for (auto [kogo, pytaj, slowa] : {std::tuple{kdPod, aP, QStringLiteral("dla podatnika")},
                                          std::tuple{kdMal, aM, QStringLiteral("dla małżonka")}}) {
            if (!pytaj) continue;
            if (kogo == kdMal) FShowDialogMantis0006357_Mal_Assigned = true;
            const QString tekst = QStringLiteral("Wykazano dochody tylko na PIT-40A ") + slowa +
                                  QStringLiteral(".\r\nCzy utworzyć PIT-37 czy PIT-OP ") + slowa +
                                  QStringLiteral("?");
            const uint8_t odp =
                FAsystentDialogsIntf ? FAsystentDialogsIntf->ShowDialogMantis0006357(tekst) : 0;
            if (FObslugatorFormularzyWejsciowych)
                FObslugatorFormularzyWejsciowych->OutputDialogResultMantis0006357[kogo] = odp;
        }
    }
    bool accept = true;
    Changed(this, this, accept);
}

void TAsystent::ZastosujOdpowiedziPIT40A() {
    using namespace pit40a_question_cpp;
    THZestaw* z = FHolder.get();
    if (!z) return;
    TKontrolaFormularza k(z);
    const TEnumRodzajRozliczenia rodzaj = z->RodzajRozliczenia();
    auto dodajPITOP = [&](TKogoDane pKogo) {
        if (!k.CzyIstniejeFormularz_i_Dane(THolderClass::THPITOP, pKogo))
            DodajPITOP(THolder::ConvertToPIT(pKogo));
    };
    for (TKogoDane p : {kdPod, kdMal}) {
        if (OdpowiedzPIT40A(p) != 1) continue;
        if (rodzaj == rroPodatnika || rodzaj == rroOsobySamotnieWychowujacejDziecko) {
            k.JakJestPITSkalaToUsun(kdPod);
            dodajPITOP(kdPod);
        } else if (rodzaj == rroMalzonkowRazem || rodzaj == rroMalzonkowOsobno) {
            // The joint return stays when the spouse keeps her income on it.
            const bool zostaw = p == kdPod && rodzaj == rroMalzonkowRazem &&
                                FShowDialogMantis0006357_Mal_Assigned && OdpowiedzPIT40A(kdMal) == 0;
            for (TPIT40A11A* f : PIT40A11A(z, p)) {
                if (Zaznaczone(f->PIT40A11A_SkresleniePIT11A)) {
                    dodajPITOP(p);
                    if (!zostaw) k.JakJestPITSkalaToUsun(p);
                } else if (rodzaj == rroMalzonkowOsobno) {
                    z->FHolder(THolderClass::THPITSkala, p, true, 0, RequiredSkalaType(p, rp_PIT37));
                }
            }
        } else {
            dodajPITOP(kdPod);
        }
    }
}

} // namespace uAstSystem
