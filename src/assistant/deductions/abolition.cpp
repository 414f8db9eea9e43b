/*
 * Moves the amounts, income kinds and way of computing of this relief between one item per person
 * and the PIT/O annexes of three kinds of return. Odbuduj fills the items from the annexes,
 * ClearForms empties the boxes and UpdateForms writes the items back. An eight-slot order ties
 * these steps together: a field and its box are paired by index alone, so Pola, Wszystkie, Galaz
 * and TPolaGalezi must change together.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_deductions.h"

using namespace uAstOdliczenia;

namespace abolition_cpp {
TPITO_UlgaArt27g* Ulga(TPITO* p, int pPozycja) {
    auto* c = CzescPodatku(p, pPozycja);
    return c ? dynamic_cast<TPITO_UlgaArt27g*>(c->PITO_UlgaArt27g) : nullptr;
}
TPFEnum* Sposob(TPITO* p) {
    auto* s =
        p ? dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(p->PITO_ppSposobObliczeniaUlgaArt27g) : nullptr;
    return s ? s->PITO_ppSposobObliczeniaUlgaArt27g_pod : nullptr;
}
TPFEnum* SposobMal(TPITO* p) {
    auto* s =
        p ? dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(p->PITO_ppSposobObliczeniaUlgaArt27g) : nullptr;
    return s ? s->PITO_ppSposobObliczeniaUlgaArt27g_mal : nullptr;
}
// Null stands for a missing choice or an index past its last option, so callers may ask for three
// options of a choice that has fewer.
TEnumItem* Opcja(TPFEnum* e, int i) {
    return e && i < e->EnumCount() ? e->GetItems(i) : nullptr;
}
// The boxes of one position in the order of the branch's fields (TPolaGalezi).
std::array<TPoleFormularza*, 8> Pola(TPITO* p, int pPozycja) {
    // Without a relief section all eight slots stay null. Option i of the income choice goes to
    // slot 3 + i, so i = 2 fills slot 5, and the two ways of computing take slots 6 and 7.
    std::array<TPoleFormularza*, 8> a{};
    TPITO_UlgaArt27g* u = Ulga(p, pPozycja);
    if (!u) return a;
    a[0] = u->PITO_pp1UlgaArt27g;
    a[1] = u->PITO_ppSkladkSpolecznDotUlgArt27g;
    a[2] = u->PITO_pp1UlgaArt27gPrzedLimitem;
    for (int i = 0; i < 3; ++i)
        a[3 + i] = Opcja(u->PITO_pp1UlgaArt27gJakieZrodla, i);
    a[6] = Opcja(Sposob(p), 0);
    a[7] = Opcja(Sposob(p), 1);
    return a;
}
// Decides whether a position is worth an item. The way of computing is not looked at, so an annex
// holding that choice alone counts as having no data; an income option counts once it is selected.
bool MaDane(TPITO* p, int pPozycja) {
    TPITO_UlgaArt27g* u = Ulga(p, pPozycja);
    if (!u) return false;
    if (Wypelnione(u->PITO_pp1UlgaArt27g) || Wypelnione(u->PITO_ppSkladkSpolecznDotUlgArt27g) ||
        Wypelnione(u->PITO_pp1UlgaArt27gPrzedLimitem))
        return true;
    for (int i = 0; i < 3; ++i)
        if (TEnumItem* o = Opcja(u->PITO_pp1UlgaArt27gJakieZrodla, i); o && o->GetValue()) return true;
    return false;
}
std::vector<TAsyField*> Wszystkie(const TUlgaAbolicyjna::TPolaGalezi& g) {
    return {g.Kwota, g.Skladki, g.PrzedLimitem, g.Tylko, g.NieTylko, g.Nie, g.PrzezProgram, g.Samodzielnie};
}
void Czytaj(const TUlgaAbolicyjna::TPolaGalezi& g, TPITO* p, int pPozycja) {
    const std::array<TPoleFormularza*, 8> b = Pola(p, pPozycja);
    const std::vector<TAsyField*> f = Wszystkie(g);
    // amount, before the limit, contributions, the two methods, the three income kinds
    for (int i : {0, 2, 1, 6, 7, 3, 4, 5})
        Wczytaj(f[i], b[i]);
}
} // namespace abolition_cpp

TUlgaAbolicyjna::TPolaGalezi TUlgaAbolicyjna::Galaz(TGalaz pGalaz) const {
    // The initialisers are positional and must keep the slot order. Skala leaves the switch and
    // shares the final return, so there is a result for a value without its own case too.
    switch (pGalaz) {
    case TGalaz::Ryczalt:
        return {FKwotaRyczalt,
                FSkladkSpolecznDotUlgArt27gRyczalt,
                FRyczalt_pp1UlgaArt27gPrzedLimitem,
                FRyczaltOsiagnalTylkoDochody,
                FRyczaltOsiagnalNIETylkoDochody,
                FRyczaltNieOsiagnal,
                FSposobRyczaltPrzezProgram,
                FSposobRyczaltSamodzielnie};
    case TGalaz::Liniowka:
        return {FKwotaLiniowka,
                FSkladkSpolecznDotUlgArt27gLiniowka,
                FLiniowka_pp1UlgaArt27gPrzedLimitem,
                FLiniowkaOsiagnalTylkoDochody,
                FLiniowkaOsiagnalNIETylkoDochody,
                FLiniowkaNieOsiagnal,
                FSposobLiniowkaPrzezProgram,
                FSposobLiniowkaSamodzielnie};
    case TGalaz::Skala:
        break;
    }
    return {FKwotaSkala,
            FSkladkSpolecznDotUlgArt27gSkala,
            FSkala_pp1UlgaArt27gPrzedLimitem,
            FSkalaOsiagnalTylkoDochody,
            FSkalaOsiagnalNIETylkoDochody,
            FSkalaNieOsiagnal,
            FSposobSkalaPrzezProgram,
            FSposobSkalaSamodzielnie};
}

void TUlgaAbolicyjna::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FSposobSkalaPrzezProgram,
                       FSposobSkalaSamodzielnie,
                       FSposobLiniowkaPrzezProgram,
                       FSposobLiniowkaSamodzielnie,
                       FSposobRyczaltPrzezProgram,
                       FSposobRyczaltSamodzielnie,
                       FSkladkSpolecznDotUlgArt27gSkala,
                       FSkladkSpolecznDotUlgArt27gRyczalt,
                       FSkladkSpolecznDotUlgArt27gLiniowka,
                       FKwotaSkala,
                       FKwotaLiniowka,
                       FKwotaRyczalt,
                       FSkala_pp1UlgaArt27gPrzedLimitem,
                       FRyczalt_pp1UlgaArt27gPrzedLimitem,
                       FLiniowka_pp1UlgaArt27gPrzedLimitem,
                       FSkalaOsiagnalTylkoDochody,
                       FSkalaOsiagnalNIETylkoDochody,
                       FSkalaNieOsiagnal,
                       FRyczaltOsiagnalTylkoDochody,
                       FRyczaltOsiagnalNIETylkoDochody,
                       FRyczaltNieOsiagnal,
                       FLiniowkaOsiagnalTylkoDochody,
                       FLiniowkaOsiagnalNIETylkoDochody,
                       FLiniowkaNieOsiagnal});
}

void TUlgaAbolicyjna::CheckErrors() {
    TKogoNode::CheckErrors();
    // The check concerns the spouse's item when the spouse has died. Marked switches and filled
    // amounts get different messages, and the fields of the Skala branch are not tested.
    if (FKogo != kdMal || !MalzonekZmarl(this)) return;
    auto dane = [](TAsyBoolean* f) {
        if (f->GetValue()) DodajKomunikat(f, TekstZmarlyDane());
    };
    auto kwota = [](TAsyCurrency* f) {
        if (!f->GetEmpty()) DodajKomunikat(f, TekstZmarlyKwota());
    };
    dane(FSposobRyczaltPrzezProgram);
    dane(FSposobRyczaltSamodzielnie);
    kwota(FSkladkSpolecznDotUlgArt27gRyczalt);
    kwota(FKwotaRyczalt);
    dane(FSposobLiniowkaPrzezProgram);
    dane(FSposobLiniowkaSamodzielnie);
    kwota(FSkladkSpolecznDotUlgArt27gLiniowka);
    kwota(FKwotaLiniowka);
}

void TUlgaAbolicyjnaCol::Odbuduj(THZestaw* pZestaw) {
    using namespace abolition_cpp;
    // Each holder contributes through its first PIT/O, and Wez is reached after MaDane has found
    // data, so an annex left blank adds nothing.
    for (int i = 0; i < pZestaw->Count(); ++i) {
        THolder* h = pZestaw->Item(i);
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        const TKogoDane k = h->KogoDane();
        switch (h->Class()) {
        case THolderClass::THPIT28:
            if (MaDane(p, 1))
                if (TUlgaAbolicyjna* u = Wez(k)) Czytaj(u->Galaz(TGalaz::Ryczalt), p, 1);
            break;
        case THolderClass::THPIT36L:
            if (MaDane(p, 1))
                if (TUlgaAbolicyjna* u = Wez(k)) Czytaj(u->Galaz(TGalaz::Liniowka), p, 1);
            break;
        case THolderClass::THPITSkala:
            // The taxpayer's return may carry both persons: position 1 is the taxpayer, position 2
            // the spouse. In a return that is not the taxpayer's, position 1 is the spouse, which
            // is why the person and the position are passed separately.
            if (k == kdPod) {
                if (MaDane(p, 1))
                    if (TUlgaAbolicyjna* u = Wez(kdPod)) Czytaj(u->Galaz(TGalaz::Skala), p, 1);
                if (MaDane(p, 2))
                    if (TUlgaAbolicyjna* u = Wez(kdMal)) Czytaj(u->Galaz(TGalaz::Skala), p, 2);
            } else if (MaDane(p, 1)) {
                if (TUlgaAbolicyjna* u = Wez(kdMal)) Czytaj(u->Galaz(TGalaz::Skala), p, 1);
            }
            break;
        default:
            break;
        }
    }
}

void TUlgaAbolicyjnaCol::UpdateForms() {
    using namespace abolition_cpp;
    TAsyCollection::UpdateForms();
    // The loop runs over a copy, so a change to FItems while the forms are written cannot
    // invalidate it.
    const std::vector<TSubNode*> items = FItems;
    for (TSubNode* s : items) {
        auto* u = static_cast<TUlgaAbolicyjna*>(s);
        for (TGalaz g : {TGalaz::Ryczalt, TGalaz::Skala, TGalaz::Liniowka}) {
            const std::vector<TAsyField*> f = Wszystkie(u->Galaz(g));
            // A branch with no values asks Umiesc for no place. A person with a Skala amount alone
            // therefore gets one call, not three.
            if (std::all_of(f.begin(), f.end(), [](TAsyField* x) { return x->DeepEmpty(); })) continue;
            const TMiejsce m = Umiesc(this, g, u->Kogo(), rp_PIT37);
            if (!m.PITO) continue;
            const std::array<TPoleFormularza*, 8> b = Pola(m.PITO, m.Pozycja);
            for (size_t i = 0; i < f.size(); ++i)
                Zapisz(f[i], b[i]);
        }
    }
}

void TUlgaAbolicyjnaCol::ClearForms() {
    using namespace abolition_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(GetHolder(), nullptr, [](THolder*, TPITO* p) {
        for (int poz : {1, 2}) {
            TPITO_UlgaArt27g* u = Ulga(p, poz);
            if (!u) continue;
            Wyczysc(u->PITO_pp1UlgaArt27g);
            Wyczysc(u->PITO_ppSkladkSpolecznDotUlgArt27g);
            Wyczysc(u->PITO_pp1UlgaArt27gPrzedLimitem);
            if (TPFEnum* e = u->PITO_pp1UlgaArt27gJakieZrodla) {
                // Selected options are switched off one by one before the choice as a whole is
                // marked empty; MaDane looks at the options, not at the choice.
                for (int i = 0; i < e->EnumCount(); ++i)
                    if (e->GetItems(i)->GetValue()) e->GetItems(i)->SetValue(false);
                e->SetEmpty(true);
            }
        }
        Wyczysc(Sposob(p));
        Wyczysc(SposobMal(p));
    });
}

TEnumRodzajRozliczenia TUlgaAbolicyjnaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // Tells whether person k has anything in the linear branch that bears on the settlement: the
    // amount, the contributions or a way of computing.
    auto liniowe = [this](TKogoDane k) {
        for (TSubNode* s : FItems) {
            auto* u = static_cast<TUlgaAbolicyjna*>(s);
            if (u->Kogo() == k &&
                (!u->FKwotaLiniowka->DeepNull() || !u->FSkladkSpolecznDotUlgArt27gLiniowka->DeepNull() ||
                 !u->FSposobLiniowkaPrzezProgram->DeepNull() || !u->FSposobLiniowkaSamodzielnie->DeepNull()))
                return true;
        }
        return false;
    };
    bool malzonek = false;
    for (TSubNode* s : FItems)
        if (static_cast<TUlgaAbolicyjna*>(s)->Kogo() == kdMal && !s->DeepNull()) malzonek = true;
    const bool lp = liniowe(kdPod), lm = liniowe(kdMal);
    // The first matching rule wins, and a Kind of rroMalzonkowOsobno passes through unchanged.
    // Example: Kind is rroPodatnika and the spouse has a Skala amount, so the second rule gives
    // rroMalzonkowRazem; add a linear amount for either person and the third gives
    // rroMalzonkowOsobno.
    if (Kind != rroMalzonkowRazem && Kind != rroMalzonkowOsobno && !malzonek && lp) return rroPodatnika;
    if (Kind != rroMalzonkowOsobno && malzonek && !lp && !lm) return rroMalzonkowRazem;
    if (Kind != rroMalzonkowOsobno && (lp || lm)) return rroMalzonkowOsobno;
    return Kind;
}
