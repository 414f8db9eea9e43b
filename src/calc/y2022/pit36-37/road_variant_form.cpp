/*
 * Switches the nodes that belong only to a PIT-36 on or off according to the form choice.
 * WezlyTylkoPIT36 gathers them in one list, and an update node in the return sets the same enabled
 * state on all of them whenever it is calculated. Since other calculations skip disabled boxes,
 * this also keeps PIT-36 amounts out of a PIT-37. A new PIT-36-only box has to be added to the
 * list to follow the choice.
 */
#include "calc/y2022/pit36-37/road_variant_form.h"

#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

namespace road_variant_form_cpp {

// Skips a null pointer, so the list never holds one. Only the last pointer of a chain is tested
// here; the boxes on the way to it are dereferenced by the caller and must exist whenever the
// person's node does.
template <class T> void Dodaj(QList<TFormNode*>& pLista, T* pWezel) {
    if (pWezel) pLista << static_cast<TFormNode*>(pWezel);
}

} // namespace road_variant_form_cpp

using namespace road_variant_form_cpp;

QList<TFormNode*> WezlyTylkoPIT36(TPITSkala* r) {
    QList<TFormNode*> l;
    if (!r) return l;
    // A missing section or person is passed over, so the list may be shorter, but the order of the
    // rest stays the same.
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o = r->DochodyStosunekPracy ? r->DochodyStosunekPracy->Pozycja(p) : nullptr) {
            // Only the foreign parts are listed. The boxes that contain them also serve a PIT-37
            // and must stay enabled.
            Dodaj(l, o->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr);
            Dodaj(l, o->PIT36PIT37_PrzychSP50ProcKoszty->PIT36_ppPrzychSP50ProcKosztyZagr);
            Dodaj(l, o->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPAutorskie->PIT36_ppKosztySPAutorskieZagr);
            Dodaj(l, o->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPZagrBilety);
            Dodaj(l, o->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36_ppKosztySPKwZagr);
            Dodaj(l, o->PIT36PIT37_KosztySP50Proc->PIT36_ppKosztySP50ProcZagr);
        }
    // Here a whole section is listed by its top node, with no walk through the persons.
    Dodaj(l, r->DochodyDG);
    Dodaj(l, r->DochodyDSPR);
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o = r->DochodyDzialOsob ? r->DochodyDzialOsob->Pozycja(p) : nullptr) {
            Dodaj(l, o->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob);
            // The cost box is shared by both forms; just its foreign parts for the separate kinds
            // of activity go into the list.
            auto* k = o->PIT36PIT37_KosztyDzialOsob;
            Dodaj(l, k->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr);
            Dodaj(l, k->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr);
            Dodaj(l, k->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
                         ->PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr);
        }
    Dodaj(l, r->DochodyNajem);
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o = r->DochodyPrawa ? r->DochodyPrawa->Pozycja(p) : nullptr) {
            Dodaj(l, o->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36_ppZagrPrzychPrawa50ProcKoszty);
            Dodaj(l, o->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa);
            Dodaj(l, o->PIT36PIT37_KosztyPrawa50Proc->PIT36_ppZagrKosztyPrawa50Proc);
            Dodaj(l, o->PIT36PIT37_KosztyPrawa->PIT36_ppZagrKosztyPrawa);
        }
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o = r->DochodyInneZrodla ? r->DochodyInneZrodla->Pozycja(p) : nullptr) {
            // Other sources have two more PIT-36 boxes besides the foreign revenue and costs.
            Dodaj(l, o->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla);
            Dodaj(l, o->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla);
            Dodaj(l, o->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla);
            Dodaj(l, o->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla);
        }
    Dodaj(l, r->DochodMaloletnichDzieciMalzonkow);
    Dodaj(l, r->PIT36_StratyZLatUbieglychOpis);
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o = r->OdliczeniaOdDochoduStratMalzonkow ? r->OdliczeniaOdDochoduStratMalzonkow->Pozycja(p)
                                                           : nullptr)
            Dodaj(l, o->PIT36_StratyZLatUbieglych);
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o =
                r->OdliczeniaOdDochoduMalzonkow ? r->OdliczeniaOdDochoduMalzonkow->Pozycja(p) : nullptr) {
            Dodaj(l, o->PIT36_DodatkowaObnizkaDochod);
            Dodaj(l, o->PIT36_DochodZwolnionyOdPodatku);
            Dodaj(l, o->PIT36_ppOdsetkiOdKredytu);
            Dodaj(l, o->PIT36_ppWydatkiMieszkDoOdliczOdDochodu);
        }
    Dodaj(l, r->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow);
    // This box supplies DochodPrzedZagr to the computed tax.
    if (r->ObliczeniePodatku)
        Dodaj(l, r->ObliczeniePodatku->PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc);
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* o = r->ObliczeniePodatkuMalzonkow ? r->ObliczeniePodatkuMalzonkow->Pozycja(p) : nullptr) {
            // Both boxes are read by the tax calculation: the first as the foreign income that
            // sets the rate, the second as the tax subtracted afterwards.
            Dodaj(l, o->PIT36_DochodyOsiagnieteZaGranica);
            Dodaj(l, o->PIT36_PodatekZaplaconyZaGranica);
        }
    // From the settlement and payment sections only single boxes are taken, because the rest of
    // them is used on a PIT-37 too.
    if (auto* z = r->ObliczenieZobowiazaniaPodatkowego) {
        Dodaj(l, z->PIT36_RoznicaPomPodatkiemASumaZalNal);
        Dodaj(l, z->PIT36_RoznicaPomSumaZalNalAPodatkiem);
    }
    if (auto* k = r->KwDoZaplaty) {
        Dodaj(l, k->PIT36_SumaWplaconychZaliczek);
        Dodaj(l, k->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy);
    }
    Dodaj(l, r->KwotaDoZaplatyMalzonkow);
    Dodaj(l, r->ZryczPodDochArt44Ust1bMalzonkow);
    Dodaj(l, r->OdsetkiArt22eUst1Pkt4IUst2Malzonkow);
    Dodaj(l, r->PIT36_NaleznZalArt44Ust1MMalzonkow);
    Dodaj(l, r->NalezneZalArt44Ust1a1cI7UstawyMalzonkow);
    Dodaj(l, r->PIT36_IloscPITB);
    Dodaj(l, r->PIT36_IloscPITM);
    Dodaj(l, r->PIT36_IloscPITZG);
    Dodaj(l, r->PIT36_IloscPITZ);
    Dodaj(l, r->PIT36_IloscSSER);
    return l;
}

// ---------------------------------------------------------------- the update node

TPITSkala_AktualizacjaPolPIT36PIT37::TPITSkala_AktualizacjaPolPIT36PIT37(TFormNode* AParent,
                                                                         const QString& ACaption,
                                                                         bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
    // Its own recalculation is no change of the return's data.
    SetSysObject(true);
}

void TPITSkala_AktualizacjaPolPIT36PIT37::AktualizacjaPolPIT36PIT37() {
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // Without a return or its form-choice node there is nothing to decide by, and the enabled
    // states stay as they are.
    if (!r || !r->PITSkala_CzymJestem) return;
    auto* wybor = r->PITSkala_CzymJestem;
    // Enabled unless PIT-37 is chosen; an empty choice keeps them enabled.
    const bool wlacz = wybor->GetEmpty() || wybor->GetValue() != 0;
    // The flag is written to every node on each run, so nodes disabled for a PIT-37 come back when
    // the choice changes. It also overwrites an enabled state set elsewhere on these nodes.
    for (TFormNode* n : WezlyTylkoPIT36(r))
        n->SetEnabled(wlacz);
}

// The node has no amount of its own; being calculated is what makes it apply the current form
// choice.
void TPITSkala_AktualizacjaPolPIT36PIT37::DoCalculate() {
    TFormNode::DoCalculate();
    AktualizacjaPolPIT36PIT37();
}
