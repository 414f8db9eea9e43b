// Which annex may be added to which list of the scale-rate return, and which removal would leave a
// dependent annex without the one it needs.

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

namespace road_annex_lists_cpp {

// Two refusal codes: 1 when data needed for the decision has not been entered yet, 2 when the data
// is there and forbids the annex.
constexpr int kBrakDanych = 1;
constexpr int kNiedozwolone = 2;

// A missing return counts as one whose kind is not chosen, so code that leaves on true can use r
// afterwards without a null check of its own.
bool RodzajPusty(TPITSkala* r) {
    return !r || !NiePuste(r->PITSkala_CzymJestem);
}

// The common rules of the annexes that belong to a PIT-36 only. Group A also refuses the other
// person's list outside a joint settlement; group B takes the other person's annex whatever the kind.
bool RegulyPIT36(TSkalaListaZalacznikow* pLista, TZestawFormularzy* pZestaw, bool pGrupaA,
                 const QString& pTekstPIT37, int& pKod, QString& pTekst) {
    TPITSkala* r = KontekstowyFormularzWezla(pLista);
    // This test comes first because r is dereferenced further down and the PIT-37 rule means
    // nothing before a kind is chosen.
    if (RodzajPusty(r)) {
        pKod = kBrakDanych;
        pTekst = QStringLiteral("Nie określono typu formularza");
        return false;
    }
    // The taxpayer's own list skips this step. For the other person's list a joint settlement
    // passes, an undefined kind of settlement gives code 1, since the user can still choose one,
    // and any other kind gives code 2.
    if (pGrupaA && !pLista->PodatnikOnForm() && pZestaw->_RodzajRozliczenia() != rroMalzonkowRazem) {
        if (pZestaw->_RodzajRozliczenia() == rroUndefined) {
            pKod = kBrakDanych;
            pTekst = QStringLiteral("Nie określono rodzaju rozliczenia.");
        } else {
            pKod = kNiedozwolone;
            pTekst = QStringLiteral(
                "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków.");
        }
        return false;
    }
    // Tested last, so a spouse's list on a PIT-37 outside a joint settlement is refused because of
    // the settlement and not because of the form.
    if (r->CzyPIT37()) {
        pKod = kNiedozwolone;
        pTekst = pTekstPIT37;
        return false;
    }
    return true;
}

// Looks at the PIT/B annexes of the person who owns pLista, not of the whole return: a spouse's
// PIT/B does not allow a taxpayer's PIT/Z or PIT/BR. Null means that no return or no PIT/B section
// was found, and callers treat it like an empty list.
TFormulDataList* ListaPITBOsoby(TSkalaListaZalacznikow* pLista) {
    TPITSkala* r = KontekstowyFormularzWezla(pLista);
    return r && r->RycoB ? r->RycoB->RycoBOsoby(pLista->KogoDane()) : nullptr;
}

} // namespace road_annex_lists_cpp

using namespace road_annex_lists_cpp;

// Refuses with the code and reason of the first rule that fails; a list outside a form set adds
// nothing and gives no reason.
#define RYCO_RA_DODAWANIE(Lista, GrupaA, TekstPIT37, Dalej)                                                  \
    bool Lista::DodawanieDozwolone() {                                                                       \
        auto* zestaw = GetContextClass<TZestawFormularzy>();                                                 \
        if (!zestaw) return false;                                                                           \
        int kod = 0;                                                                                         \
        QString tekst;                                                                                       \
        if (!RegulyPIT36(this, zestaw, GrupaA, QStringLiteral(TekstPIT37), kod, tekst)) {                    \
            Odmow(kod, tekst);                                                                               \
            return false;                                                                                    \
        }                                                                                                    \
        Dalej return true;                                                                                   \
    }

// The return leaves the method the macro is used in, so it fits only a bool method of a class that
// has Odmow. It may stand in the last argument of RYCO_RA_DODAWANIE, though defined after it,
// because macros are expanded where they are used.
#define RYCO_RA_ODMOW_GDY(Warunek, Tekst)                                                                    \
    if (Warunek) {                                                                                           \
        Odmow(kNiedozwolone, QStringLiteral(Tekst));                                                         \
        return false;                                                                                        \
    }

// The last argument holds further steps that run once the common rules have passed, and is empty
// for lists without any. The steps keep their order: a PIT/Z list whose person has no PIT/B is
// refused for that, before its own count is looked at.
RYCO_RA_DODAWANIE(TPIT36_RycoB, true, "Do formularza PIT37 nie można załączać formularza PIT/B", )
RYCO_RA_DODAWANIE(TPIT36_RycoZ, true, "Do formularza PIT37 nie można załączać formularza PIT/Z.",
                  TFormulDataList* b = ListaPITBOsoby(this);
                  RYCO_RA_ODMOW_GDY(!b || b->Count() == 0,
                                    "Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B.")
                      RYCO_RA_ODMOW_GDY(Count() == 1, "Możliwe jest dodanie tylko jednego załącznika PIT/Z."))
RYCO_RA_DODAWANIE(TPIT36_RycoZG, true, "Do formularza PIT37 nie można załączać formularza PIT/ZG", )
RYCO_RA_DODAWANIE(TPIT36_RycoDS, true, "Do formularza PIT37 nie można załączać formularza PIT/DS", )
RYCO_RA_DODAWANIE(TPIT36_RycoBR, true, "Do formularza PIT37 nie można załączać formularza PIT/BR.",
                  TFormulDataList* b = ListaPITBOsoby(this);
                  RYCO_RA_ODMOW_GDY(!b || b->Count() == 0,
                                    "Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B."))
RYCO_RA_DODAWANIE(TPIT36_RycoM, true, "Do formularza PIT37 nie można załączać formularza PIT/M.",
                  RYCO_RA_ODMOW_GDY(Count() == 1,
                                    "Dla każdego z podatników można dołączyć maksymalnie 1 załącznik PIT/M."))
RYCO_RA_DODAWANIE(TPIT36_RycoMIT, false, "Do formularza PIT37 nie można załączać formularza PIT/MIT.", )
RYCO_RA_DODAWANIE(TPIT36_RycoNZI, false, "Do formularza PIT37 nie można załączać formularza PIT/NZI.", )
RYCO_RA_DODAWANIE(TPIT36_RycoPM, false, "Do formularza PIT37 nie można załączać formularza PIT/PM.", )
RYCO_RA_DODAWANIE(TPIT36_RycoIP, false, "Do formularza PIT37 nie można załączać formularza PIT/IP.", )
RYCO_RA_DODAWANIE(TPIT36_RycoSE, false, "Do formularza PIT37 nie można załączać formularza PIT/SE.", )
RYCO_RA_DODAWANIE(TPIT36_RycoWZ, false, "Do formularza PIT37 nie można załączać formularza PIT/WZ.", )
#undef RYCO_RA_DODAWANIE

// A PIT/D goes to a return of either kind, but only one per settlement.
bool TPIT36_RycoD::DodawanieDozwolone() {
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!zestaw) return false;
    RYCO_RA_ODMOW_GDY(zestaw->PITDExist(), "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D")
    return true;
}

// A PIT-2K goes with the PIT/D, to the same return.
bool TPIT36_Ryco2K::DodawanieDozwolone() {
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!zestaw) return false;
    RYCO_RA_ODMOW_GDY(zestaw->PIT2KExist(), "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.")
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // PITDExist asks the form set, while RycoD belongs to this return. If this return has no PIT/D
    // but the set has one, the text sends the user to the other return; if the set has none, it
    // asks for a PIT/D first.
    if (!r || !r->RycoD || r->RycoD->Count() == 0) {
        Odmow(kNiedozwolone,
              zestaw->PITDExist()
                  ? QStringLiteral("Załącznik PIT-2K należy dodać do tego samego zeznania do którego "
                                   "załączono PIT/D.")
                  : QStringLiteral("Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D."));
        return false;
    }
    return true;
}

// Lists without rules of their own here.
bool TPIT36_TRycoO::DodawanieDozwolone() {
    return true;
}
// An SSE-R belongs to a PIT-36 only.
bool TSSERy::DodawanieDozwolone() {
    // A refusal by this call ends the method with no code or text added here.
    if (!DozwoloneDlaOsoby()) return false;
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (RodzajPusty(r)) {
        Odmow(kBrakDanych, QStringLiteral("Nie określono typu formularza"));
        return false;
    }
    // r cannot be null here, because RodzajPusty also refuses a missing return. The test asks for
    // a PIT-36 instead of excluding a PIT-37, so a return of any further kind would be refused
    // too.
    RYCO_RA_ODMOW_GDY(!r->CzyPIT36(), "Do formularza PIT37 nie można załączać formularza SSE-R.")
    return true;
}

// ---------------------------------------------------------------- removal

bool TPIT36_RycoB::RemoveItem(int index) {
    // Clears the last error, so that a reason left from an earlier refusal is not read as the
    // result of this removal.
    SetLastError(0, QString());
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The dependent annexes matter only when the last PIT/B of the list goes. With two of them,
    // removing one still leaves a PIT/B for the PIT/Z and PIT/BR to rest on, so neither is looked
    // at.
    if (r && Count() == 1) {
        TFormulDataList* z = r->RycoZ ? r->RycoZ->RycoZOsoby(KogoDane()) : nullptr;
        RYCO_RA_ODMOW_GDY(z && z->Count() > 0, "Załącznik PIT/Z nie może istnieć bez załącznika PIT/B.")
        TFormulDataList* br = r->RycoBR ? r->RycoBR->RycoBROsoby(KogoDane()) : nullptr;
        RYCO_RA_ODMOW_GDY(br && br->Count() > 0, "Załącznik PIT/BR nie może istnieć bez załącznika PIT/B.")
    }
    // The removal comes after the checks, since a refusal must leave the list as it was. Its
    // result also guards the loop: after a failed removal nothing is invalidated.
    const bool usunieto = TSkalaListaZalacznikow::RemoveItem(index);
    // The remaining PIT/B annexes may number themselves anew.
    for (int i = 0; usunieto && i < Count(); ++i)
        GetItem(i)->InvalidateBranch();
    return usunieto;
}

// The new first PIT/DS computes the totals, every remaining one its position.
bool TPIT36_RycoDS::RemoveItem(int index) {
    SetLastError(0, QString());
    const bool usunieto = TSkalaListaZalacznikow::RemoveItem(index);
    for (int i = 0; usunieto && i < Count(); ++i)
        GetItem(i)->InvalidateBranch();
    return usunieto;
}

bool TPIT36_RycoD::RemoveItem(int index) {
    SetLastError(0, QString());
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // The counterpart of the adding rule of the PIT-2K, which needs a PIT/D on the same return.
    // Changing one of the two rules without the other would let a PIT-2K stand alone.
    RYCO_RA_ODMOW_GDY(r && Count() == 1 && r->Ryco2K && r->Ryco2K->Count() > 0,
                      "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.")
    return TSkalaListaZalacznikow::RemoveItem(index);
}

TFormNode* TPIT36_TRycoO::AddPITO() {
    TFormNode* pito = DodajZalacznik();
    // Without a new annex there is nothing to recalculate, so the generator is not marked either
    // and the caller gets null.
    if (!pito) return nullptr;
    pito->InvalidateBranch();
    // The form set and its generator are both optional here; the new annex is returned even if one
    // of them is absent.
    if (auto* zestaw = GetContextClass<TZestawFormularzy>(); zestaw && zestaw->FMiniGenerator)
        zestaw->FMiniGenerator->SetToCalculate(true);
    return pito;
}

bool TPIT36_TRycoO::RemoveItem(int index) {
    SetLastError(0, QString());
    const bool usunieto = TSkalaListaZalacznikow::RemoveItem(index);
    // The form set is marked whether or not the removal succeeded; the result returned is still
    // that of the removal.
    if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->SetToCalculate(true);
    return usunieto;
}
#undef RYCO_RA_ODMOW_GDY
