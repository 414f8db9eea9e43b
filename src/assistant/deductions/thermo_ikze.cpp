/*
 * Links the thermo-modernisation and IKZE deductions with the PIT/O attachment, for the tax scale,
 * the lump sum and the linear tax. One template serves both topics: the flag IKZE picks the row
 * and tells whether a tick box goes with the amount. Odbuduj reads the attachments into items,
 * ClearForms empties the boxes and UpdateForms places each branch's data on the matching return.
 * RequiredRodzajRozliczenia matters most here, because linear-tax data rule out a joint
 * settlement.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

using namespace uAstOdliczenia;

namespace thermo_ikze_cpp {
TPoleFormularza* Kwota(Ex2022::PITOClasses::TOdliczeniaOdDochodu* c, bool pIKZE) {
    if (!c) return nullptr;
    auto* w = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(pIKZE ? c->PITO_WplatyNaIKZE
                                                                    : c->PITO_Termomodernizacja);
    return w ? w->Wpis : nullptr;
}
// Only the IKZE row has a tick box. For the other topic, or without a part, the result is null,
// and no cast is attempted.
TPFLogiczne* Flaga(Ex2022::PITOClasses::TOdliczeniaOdDochodu* c, bool pIKZE) {
    auto* w =
        c && pIKZE ? dynamic_cast<Ex2022::PITOClasses::TPITO_WplatyNaIKZE*>(c->PITO_WplatyNaIKZE) : nullptr;
    return w ? w->PITO_ppWplatyNaIKZEProwadzPozarolDzial : nullptr;
}
// An empty tick box counts as not ticked, so Odbuduj does not take it for data.
bool Zaznaczona(TPFLogiczne* f) {
    return f && !f->GetEmpty() && f->GetValue();
}
} // namespace thermo_ikze_cpp

// Whatever is neither the scale nor the lump sum falls through to the linear amount, so a new
// branch value would land there too.
TAsyCurrency* TTermomodernizacja::Kwota(TGalaz g) const {
    return g == TGalaz::Skala ? FSkala : g == TGalaz::Ryczalt ? FRyczalt : FLiniowka;
}
TAsyCurrency* TIKZE::Kwota(TGalaz g) const {
    return g == TGalaz::Skala ? FSkala : g == TGalaz::Ryczalt ? FRyczalt : FLiniowka;
}
TAsyBoolean* TIKZE::Kwadrat(TGalaz g) const {
    return g == TGalaz::Skala ? FSkalaKwadrat : g == TGalaz::Ryczalt ? FRyczaltKwadrat : FLiniowkaKwadrat;
}

void TTermomodernizacja::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FSkala, FLiniowka, FRyczalt});
}
void TIKZE::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FSkala, FLiniowka, FRyczalt, FSkalaKwadrat, FLiniowkaKwadrat, FRyczaltKwadrat});
}

namespace thermo_ikze_cpp {
// The lump-sum and linear amounts are reported separately, so a deceased spouse with both gets two
// messages. A scale amount gets none.
template <class TItem> void SprawdzZmarlego(TItem* pItem) {
    if (pItem->Kogo() != kdMal || !MalzonekZmarl(pItem)) return;
    if (!pItem->FRyczalt->GetEmpty()) DodajKomunikat(pItem->FRyczalt, TekstZmarlyKwota());
    if (!pItem->FLiniowka->GetEmpty()) DodajKomunikat(pItem->FLiniowka, TekstZmarlyKwota());
}
} // namespace thermo_ikze_cpp

void TTermomodernizacja::CheckErrors() {
    TKogoNode::CheckErrors();
    thermo_ikze_cpp::SprawdzZmarlego(this);
}
void TIKZE::CheckErrors() {
    TKogoNode::CheckErrors();
    thermo_ikze_cpp::SprawdzZmarlego(this);
}

TTermomodernizacjaCol::TTermomodernizacjaCol(TSysNode* AParent)
    : TTrzyGalezieCol(AParent, QStringLiteral("ODL: Nowe technologie"), QStringLiteral("Termomodernizacja")) {
    FBlokujPrzyPowiadomieniu = true;
}
TIKZECol::TIKZECol(TSysNode* AParent)
    : TTrzyGalezieCol(AParent, QStringLiteral("ODL: IKZE"), QStringLiteral("IKZE")) {
    FBlokujPrzyPowiadomieniu = true;
}

template <class TItem, class TItemIntf, class TColIntf, bool IKZE>
void TTrzyGalezieCol<TItem, TItemIntf, TColIntf, IKZE>::Odbuduj(THZestaw* pZestaw) {
    using namespace thermo_ikze_cpp;
    const TEnumRodzajRozliczenia rr = pZestaw->RodzajRozliczenia();
    // Reads one branch of one person from the given position. The tick box is read along with the
    // amount, and only where the item has one.
    auto czytaj = [&](TKogoDane k, TGalaz g, TPITO* p, int poz) {
        if (TItem* i = this->Wez(k)) {
            auto* c = CzescDochodu(p, poz);
            Wczytaj(i->Kwota(g), Kwota(c, IKZE));
            if (TAsyBoolean* f = i->Kwadrat(g)) Wczytaj(f, Flaga(c, IKZE));
        }
    };
    // Whether person X's part (thermo-modernisation: by position) holds data.
    auto dane = [&](TPITO* p, TKogoDane x) {
        if (!IKZE) {
            // In a separate settlement each attachment has its owner at position 1. Otherwise the
            // spouse is sought at position 2, so kdMal gives 1 when separate and 2 when joint.
            const int poz = rr == rroMalzonkowOsobno ? 1 : (x == kdMal ? 2 : 1);
            return NiePusty(Kwota(CzescDochodu(p, poz), false));
        }
        auto* c = CzescDochoduOsoby(p, x);
        // A tick without an amount is already enough for an IKZE item, which is why both boxes are
        // tested.
        return NiePusty(Kwota(c, true)) || Zaznaczona(Flaga(c, true));
    };
    for (int n = 0; n < pZestaw->Count(); ++n) {
        THolder* h = pZestaw->Item(n);
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        const TKogoDane k = h->KogoDane();
        switch (h->Class()) {
        case THolderClass::THPITSkala:
            // For thermo-modernisation kdPod stands for position 1 here, whoever owns the return,
            // and that is the position read next.
            if (IKZE ? dane(p, k) : dane(p, kdPod)) czytaj(k, TGalaz::Skala, p, 1);
            if (rr == rroMalzonkowRazem && dane(p, kdMal)) czytaj(kdMal, TGalaz::Skala, p, 2);
            break;
        case THolderClass::THPIT28:
            // In a joint settlement the first test looks for the spouse's thermo-modernisation at
            // position 2, while a spouse's own PIT-28 carries it at position 1. The second test
            // covers that case, and the reading uses position 1 either way.
            if (dane(p, k) || (!IKZE && k == kdMal && rr == rroMalzonkowRazem && dane(p, kdPod)))
                czytaj(k, TGalaz::Ryczalt, p, 1);
            break;
        case THolderClass::THPIT36L:
            if (dane(p, k)) czytaj(k, TGalaz::Liniowka, p, 1);
            break;
        default:
            break;
        }
    }
}

template <class TItem, class TItemIntf, class TColIntf, bool IKZE>
void TTrzyGalezieCol<TItem, TItemIntf, TColIntf, IKZE>::UpdateForms() {
    using namespace thermo_ikze_cpp;
    TAsyCollection::UpdateForms();
    const std::vector<TSubNode*> items = this->FItems;
    for (TSubNode* s : items) {
        auto* i = static_cast<TItem*>(s);
        for (TGalaz g : {TGalaz::Ryczalt, TGalaz::Liniowka, TGalaz::Skala}) {
            TAsyBoolean* f = i->Kwadrat(g);
            // A branch is skipped only if both amount and tick are empty, so a lone tick still
            // gets a return.
            if (i->Kwota(g)->DeepEmpty() && (!f || f->DeepEmpty())) continue;
            const TMiejsce m = Umiesc(this, g, i->Kogo(), rp_PIT37);
            if (!m.PITO) continue;
            auto* c = CzescDochodu(m.PITO, m.Pozycja);
            Zapisz(i->Kwota(g), Kwota(c, IKZE));
            if (f) Zapisz(f, Flaga(c, IKZE));
        }
    }
}

template <class TItem, class TItemIntf, class TColIntf, bool IKZE>
void TTrzyGalezieCol<TItem, TItemIntf, TColIntf, IKZE>::ClearForms() {
    using namespace thermo_ikze_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(this->GetHolder(), nullptr, [](THolder*, TPITO* p) {
        Wyczysc(Kwota(CzescDochodu(p, 1), IKZE));
        Wyczysc(Kwota(CzescDochodu(p, 2), IKZE));
        // For thermo-modernisation Flaga yields null, so these two lines have a box to empty only
        // for IKZE.
        Wyczysc(Flaga(CzescDochodu(p, 1), IKZE));
        Wyczysc(Flaga(CzescDochodu(p, 2), IKZE));
    });
}

template <class TItem, class TItemIntf, class TColIntf, bool IKZE>
TEnumRodzajRozliczenia
TTrzyGalezieCol<TItem, TItemIntf, TColIntf, IKZE>::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    bool a = false, m = false, s = false;
    for (TSubNode* n : this->FItems) {
        auto* i = static_cast<TItem*>(n);
        TAsyBoolean* f = i->Kwadrat(TGalaz::Liniowka);
        // For the tick box the value counts, not whether it was filled in: an explicit "no" is no
        // linear data.
        const bool lin = !i->FLiniowka->DeepEmpty() || (f && f->GetValue());
        if (i->Kogo() == kdMal) {
            m = m || lin;
            s = s || !i->DeepEmpty();
        } else {
            a = a || lin;
        }
    }
    // The order of these tests matters. With linear data of the taxpayer alone, an undecided Kind
    // becomes individual here, but a joint Kind passes on to the third test and becomes separate.
    // A spouse with only a scale amount, and no linear data on either side, gives joint; linear
    // data of the spouse give separate.
    if (Kind != rroMalzonkowRazem && Kind != rroMalzonkowOsobno && !s && a) return rroPodatnika;
    if (Kind != rroMalzonkowOsobno && s && !a && !m) return rroMalzonkowRazem;
    if ((Kind != rroMalzonkowOsobno && (a || m)) || m) return rroMalzonkowOsobno;
    return Kind;
}

template class TTrzyGalezieCol<TTermomodernizacja, ITermomodernizacja, ITermomodernizacjaCol, false>;
template class TTrzyGalezieCol<TIKZE, IIKZE, IIKZECol, true>;
