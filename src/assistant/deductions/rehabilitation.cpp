/*
 * Carries the rehabilitation relief between the assistant and the PIT/O annexes of the scale
 * return and PIT-28. Each person's item has a scale and a lump-sum branch with the same fields,
 * and Pary matches a branch with the boxes of one position in an annex. Odbuduj and UpdateForms
 * both go through that list, so a field added there is read and written alike. ClearForms empties
 * the groups of both positions.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rehab.h"

using namespace uAstOdliczenia;

namespace rehabilitation_cpp {
// Null when the annex, the income part or the relief section is missing.
Ex2022::PITOClasses::TPITO_pp1Rehabilitacyjne* Grupa(TPITO* p, int pPozycja) {
    auto* c = CzescDochodu(p, pPozycja);
    auto* r =
        c ? dynamic_cast<Ex2022::PITOClasses::TPITO_Rehabilitacyjne*>(c->PITO_Rehabilitacyjne) : nullptr;
    return r ? r->PITO_pp1Rehabilitacyjne : nullptr;
}
// The fields of a branch with their boxes, in the reading order (Leki 1-12, LekiDoOdlicz 1-12, Pies,
// Samochod, Przewodnik, Nielimitowane, Pieluchomajtki, the switch).
std::vector<std::pair<TAsyField*, TPoleFormularza*>> Pary(TRehabilitacja* r, TPITO* p, int pPozycja) {
    // The result has either no pairs, when the group is missing, or 30: twice twelve medicine
    // entries and six others. Index 0 is the first medicine entry.
    std::vector<std::pair<TAsyField*, TPoleFormularza*>> a;
    auto* g = Grupa(p, pPozycja);
    if (!g) return a;
    for (int m = 0; m < 12; ++m)
        a.emplace_back(r->FLeki[m], g->PITO_ppLeki[m]);
    for (int m = 0; m < 12; ++m)
        a.emplace_back(r->FLekiDoOdlicz[m], g->PITO_ppLekiDoOdliczenia[m]);
    a.emplace_back(r->FPies, g->PITO_PiesAsystujacy);
    a.emplace_back(r->FSamochod, g->PITO_SamochodOsobowy);
    a.emplace_back(r->FPrzewodnik, g->PITO_Przewodnik);
    a.emplace_back(r->FNielimitowane, g->PITO_OdliczeniaRehabilitacyjneBezLimitu);
    a.emplace_back(r->FPieluchomajtki, g->PITO_PieluchomajtkiPodklady);
    // Must remain the last pair, because UpdateForms takes the switch from the end of the list.
    a.emplace_back(r->FRehabNieObliczajAutomatem, g->PITO_ppRehabNieObliczajAutomatem);
    return a;
}
void Czytaj(TRehabilitacja* r, TPITO* p, int pPozycja) {
    for (const auto& [f, b] : Pary(r, p, pPozycja))
        Wczytaj(f, b);
}
bool MaDane(TPITO* p, int pPozycja) {
    return NieNull(Grupa(p, pPozycja));
}
} // namespace rehabilitation_cpp

void TRehabilitacjaForma::CheckErrors() {
    TKogoNode::CheckErrors();
    if (FKogo != kdMal || !MalzonekZmarl(this)) return;
    // Only the lump-sum branch is checked for a deceased spouse, with one message for each filled
    // amount.
    for (TAsyCurrency* f : FRyczalt->Kwoty())
        if (!f->GetEmpty()) DodajKomunikat(f, TekstZmarlyKwota());
}

TRehabilitacjaCol::TRehabilitacjaCol(TSysNode* AParent)
    : TOsobowaCol(AParent, QStringLiteral("ODL: Rehabilitacja"), QStringLiteral("Rehabilitacja")) {
    FZwracajIstniejacy = true;
}

void TRehabilitacjaCol::Odbuduj(THZestaw* pZestaw) {
    using namespace rehabilitation_cpp;
    const TEnumRodzajRozliczenia rr = pZestaw->RodzajRozliczenia();
    for (int n = 0; n < pZestaw->Count(); ++n) {
        THolder* h = pZestaw->Item(n);
        // Only the first annex of a return is read, and a return without one is skipped.
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        const TKogoDane k = h->KogoDane();
        if (h->Class() == THolderClass::THPIT28) {
            if (MaDane(p, 1))
                if (TRehabilitacjaForma* i = Wez(k)) Czytaj(i->FRyczalt, p, 1);
        } else if (h->Class() == THolderClass::THPITSkala) {
            if (MaDane(p, 1))
                if (TRehabilitacjaForma* i = Wez(k)) Czytaj(i->FSkala, p, 1);
            // On a joint return position 2 of the filer's annex belongs to the spouse, so it goes
            // to the scale branch of the spouse's item.
            if (k == kdPod && rr == rroMalzonkowRazem && MaDane(p, 2))
                if (TRehabilitacjaForma* i = Wez(kdMal)) Czytaj(i->FSkala, p, 2);
        }
    }
}

void TRehabilitacjaCol::UpdateForms() {
    using namespace rehabilitation_cpp;
    TAsyCollection::UpdateForms();
    const std::vector<TSubNode*> items = FItems;
    for (TSubNode* s : items) {
        auto* i = static_cast<TRehabilitacjaForma*>(s);
        // One person may have both branches filled; each is placed on its own return.
        for (TGalaz g : {TGalaz::Ryczalt, TGalaz::Skala}) {
            TRehabilitacja* r = g == TGalaz::Ryczalt ? i->FRyczalt : i->FSkala;
            if (r->DeepEmpty()) continue;
            const TMiejsce m = Umiesc(this, g, i->Kogo(), rp_PIT37);
            if (!m.PITO) continue;
            std::vector<std::pair<TAsyField*, TPoleFormularza*>> pary = Pary(r, m.PITO, m.Pozycja);
            // Calling back() on an empty vector is undefined, so a missing group has to be caught
            // here.
            if (pary.empty()) continue;
            // the switch first
            Zapisz(pary.back().first, pary.back().second);
            // Takes the switch off the list so that the loop does not write it a second time; the
            // other 29 pairs follow in their order.
            pary.pop_back();
            for (const auto& [f, b] : pary)
                Zapisz(f, b);
        }
    }
}

void TRehabilitacjaCol::ClearForms() {
    using namespace rehabilitation_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(GetHolder(), &JestSkalaLub28, [](THolder*, TPITO* p) {
        // The whole group is cleared, switch included, in both positions and whatever the
        // settlement kind.
        Wyczysc(Grupa(p, 1));
        Wyczysc(Grupa(p, 2));
    });
}

TEnumRodzajRozliczenia TRehabilitacjaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    for (TSubNode* s : FItems) {
        auto* i = static_cast<TRehabilitacjaForma*>(s);
        // Content in either branch of the spouse's item asks for a joint settlement, while
        // rroMalzonkowOsobno is kept. With rroPodatnika and a spouse's medicine amount the result
        // is rroMalzonkowRazem.
        if (i->Kogo() == kdMal && (!i->FSkala->DeepNull() || !i->FRyczalt->DeepNull()))
            return Kind != rroMalzonkowOsobno ? rroMalzonkowRazem : Kind;
    }
    return Kind;
}
