/*
 * Builds one fixed, well-filled PIT-36L in a given form set and returns pointers to the form and
 * its first PIT/B. The form classes must be registered beforehand, because the form is created by
 * name. Annexes come from the form's own lists, and nothing is calculated here, so the caller runs
 * the calculation before reading results.
 */
#pragma once
// A PIT-36L with two PIT/B, a PIT/ZG, a PIT/DS, a PIT/O, a PIT/WZ, health contributions, an R&D and a
// payment-terminal relief and twelve months of advances (the test and the benchmark share it).

#include "pit36l_fixture.h"

#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"

namespace pit36l_test {

// Plain pointers to nodes made through the form set; nothing here frees them.
struct TScenariusz {
    TPIT36L* F = nullptr;
    TPITB* B1 = nullptr;
};

inline TScenariusz ZbudujScenariusz(TZestawFormularzy* z) {
    TScenariusz s;
    auto* f = dynamic_cast<TPIT36L*>(z->AddForm(QStringLiteral("TPIT36L"), kdPod));
    s.F = f;
    auto wpisz = [](TPFKwotowe* p, double v) { p->SetValue(Zl(v)); };
    // Boxes that their annex would otherwise derive keep the typed amount.
    auto zablokuj = [](TPFKwotowe* p, double v) {
        p->SetValue(Zl(v));
        p->SetCalcLockByUser(true);
    };
    // Together the two annexes hold 150000 of revenue and 60000 of costs, which is 90000 of
    // income.
    for (auto [r, k] : {std::pair{100000.0, 40000.0}, {50000.0, 20000.0}}) {
        auto* b = dynamic_cast<TPITB*>(f->PIT36L_RycoB->AddItem());
        wpisz(b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG, r);
        wpisz(b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG, k);
        // Set on the first pass only, so it stays on the annex with 100000 and 40000.
        if (!s.B1) s.B1 = b;
    }
    auto* zg = dynamic_cast<TPITZG*>(f->PIT36L_RycoZG->AddItem());
    zg->Panstwo->SetValue(QStringLiteral("Niemcy"));
    // The foreign amounts differ by 20000 - 5000 = 15000, with 1000 in the tax box.
    zablokuj(zg->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin, 20000);
    zablokuj(zg->PIT36L->PITZG_DochodDGLin->PITZG_ppBKosztyDGLin, 5000);
    zablokuj(zg->PIT36L->PITZG_PodatekDGLin, 1000);
    auto* ds = dynamic_cast<TPITDS*>(f->PIT36L_RycoDS->AddItem());
    // This annex adds 10000 - 4000 = 6000.
    wpisz(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid, 10000);
    wpisz(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_KosztyDSPRIndywid, 4000);
    auto* o = dynamic_cast<TPITO*>(f->PIT36L_RycoO->AddItem());
    zablokuj(o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_Termomodernizacja, 700);
    auto* wz = dynamic_cast<TPITWZ*>(f->PIT36L_RycoWZ->AddItem());
    TPITWZ_FormNodeInternal* w = wz->Wiersz(0, 0);
    w->Nazwa->SetValue(QStringLiteral("Kontrahent"));
    w->NrDokumentu->SetValue(QStringLiteral("FV 1/2022"));
    w->DataDokumentu->SetDate(QDate(2022, 3, 1));
    // The amount goes to the first box where the row has one, and to the second where that pointer
    // is null.
    wpisz(w->WartoscNaZezn ? w->WartoscNaZezn : w->Wartosc, 1000);
    wpisz(f->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2, 5000);
    wpisz(f->PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 2000);
    wpisz(f->PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd, 500);
    f->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow->GetItems(0)->SetValue(true);
    f->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika->GetItems(1)->SetValue(true);
    // The arrays are indexed by month from 1, so element 0 is left alone. Twelve payments of 1000
    // match the 12000 typed after the loop.
    for (int m = 1; m <= 12; ++m) {
        wpisz(f->PIT36L_NaleznZalArt44Ust1Pkt1M[m], 1000);
        wpisz(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[m], 1000);
    }
    wpisz(f->PIT36L_ZaliczkaDG, 12000);
    return s;
}

} // namespace pit36l_test
