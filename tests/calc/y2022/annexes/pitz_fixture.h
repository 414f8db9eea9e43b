#pragma once
// PIT-36 returns and a small linear-rate return holding PIT/Z annexes next to their PIT/B and PIT/IP.

#include "annexes_fixture_pitb.h"
#include "calc/y2022/annexes/pitz.h"

namespace annexes_pitb_test {

class PitZFixture : public PitBFixture {
protected:
    // The linear-rate return with a PIT/B, so that its list lets a PIT/Z in.
    TPIT36L* PIT36LZ(bool pS = false) {
        TPIT36L* r = PIT36L(pS);
        r->PIT36L_RycoB->AddItem();
        return r;
    }
    // The return lets a PIT/Z in only after a PIT/B: one is added when the person has none.
    static TPITZ* DodajZ(TPITSkala* r, TKogoDane k = kdPod) {
        if (r->RycoB->RycoBOsoby(k)->Count() == 0) DodajB(r, k);
        auto* z = dynamic_cast<TPITZ*>(r->RycoZ->RycoZOsoby(k)->AddPITZ());
        EXPECT_NE(z, nullptr) << r->RycoZ->RycoZOsoby(k)->LastErrorMessage().toStdString();
        return z;
    }
    // A return whose PIT/B went away behind the list's rules (as a settlement read from an older file may
    // hold).
    static void BezPITB(TPITSkala* r, TKogoDane k = kdPod) {
        auto* l = r->RycoB->RycoBOsoby(k);
        while (l->Count() > 0)
            l->TSkalaListaZalacznikow::RemoveItem(0);
    }
    static TDodatkoweInformacjePodatnika* Info(TPITSkala* r, TKogoDane k = kdPod) {
        return r->DodatkoweInformacje->DodatkoweInformacjeOsoby(k);
    }
    // The exemption-year statement and the five-year statement of the person on the PIT-36.
    static void RokZwolnienia(TPITSkala* r, bool v) {
        Info(r)->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(v);
    }
    static void PiecLat(TPITSkala* r, bool v) {
        Info(r)->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(v);
    }
    static TKwota2Nieujemna* BPrzychKraj(TPITB* b) {
        return b->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych;
    }
};

} // namespace annexes_pitb_test
