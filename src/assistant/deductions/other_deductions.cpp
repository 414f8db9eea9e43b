/*
 * Handles the other deductions from income and from tax with one collection template, whose Dochod
 * flag picks the part of the PIT/O. The Pola helpers hide the difference between the two parts
 * behind a pair of boxes, amount and description. Odbuduj reads that pair into the item of each
 * person by tax branch, UpdateForms writes it back and ClearForms empties it. The e-toll amounts
 * travel beside the pair through their own UpdateField. RequiredRodzajRozliczenia derives the
 * settlement kind from whose items hold linear, toll or other entries.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

using namespace uAstOdliczenia;

namespace other_deductions_cpp {
// The amount and the description box of a part (by position or by person).
struct TPolaCzesci {
    // Either pointer stays null when the part or its row is missing.
    TPoleFormularza* Kwota = nullptr;
    TPoleFormularza* Opis = nullptr;
};
// The amount sits inside a row object and needs a cast, while the description hangs directly on
// the part. The two boxes are therefore found independently, and one may be present without the
// other.
TPolaCzesci Pola(Ex2022::PITOClasses::TOdliczeniaOdDochodu* c) {
    TPolaCzesci p;
    if (!c) return p;
    if (auto* w = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(c->PITO_InneUlgiOdDochodu))
        p.Kwota = w->Wpis;
    p.Opis = c->PITO_ppInneUlgiOdDochodu_opis;
    return p;
}
TPolaCzesci Pola(Ex2022::PITOClasses::TOdliczeniaOdPodatku* c) {
    TPolaCzesci p;
    if (!c) return p;
    if (auto* w = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(c->PITO_InneUlgiOdPodatku))
        p.Kwota = w->Wpis;
    p.Opis = c->PITO_ppInneUlgiOdPodatku_opis;
    return p;
}
// Finds the part by its position in the annex; PolaOsoby below finds it by person. Odbuduj tests
// for data by person but reads by position.
TPolaCzesci Pola(TPITO* p, int pPozycja, bool pDochod) {
    return pDochod ? Pola(CzescDochodu(p, pPozycja)) : Pola(CzescPodatku(p, pPozycja));
}
TPolaCzesci PolaOsoby(TPITO* p, TKogoDane pKogo, bool pDochod) {
    return pDochod ? Pola(CzescDochoduOsoby(p, pKogo)) : Pola(CzescPodatkuOsoby(p, pKogo));
}
// A description without an amount counts as data too.
bool MaDane(const TPolaCzesci& c) {
    return NieNull(c.Kwota) || NieNull(c.Opis);
}
} // namespace other_deductions_cpp

// ---------------------------------------------------------------- items

TAsyCurrency* TInneOdliczeniaOdDochodu::Kwota(TGalaz g) const {
    // Any branch other than scale and lump sum falls through to the linear field; the other
    // getters follow the same pattern.
    return g == TGalaz::Skala ? FKwotaSkala : g == TGalaz::Ryczalt ? FKwotaRyczalt : FKwotaLiniowka;
}
uAstSystem::TAsyText* TInneOdliczeniaOdDochodu::Opis(TGalaz g) const {
    return g == TGalaz::Skala ? FOpisSkala : g == TGalaz::Ryczalt ? FOpisRyczalt : FOpisLiniowka;
}
TAsyCurrency* TInneOdliczeniaOdDochodu::EToll(TGalaz g) const {
    return g == TGalaz::Skala ? FSkalaEToll : g == TGalaz::Ryczalt ? FRyczaltEToll : FLiniowkaEToll;
}
TAsyCurrency* TInneOdliczeniaOdPodatku::Kwota(TGalaz g) const {
    return g == TGalaz::Skala ? FKwotaSkala : g == TGalaz::Ryczalt ? FKwotaRyczalt : FKwotaLiniowka;
}
uAstSystem::TAsyText* TInneOdliczeniaOdPodatku::Opis(TGalaz g) const {
    return g == TGalaz::Skala ? FOpisSkala : g == TGalaz::Ryczalt ? FOpisRyczalt : FOpisLiniowka;
}

void TInneOdliczeniaOdDochodu::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FKwotaSkala, FOpisSkala, FKwotaRyczalt, FOpisRyczalt, FKwotaLiniowka, FOpisLiniowka,
                       FSkalaEToll, FRyczaltEToll, FLiniowkaEToll});
}

void TInneOdliczeniaOdPodatku::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FKwotaSkala, FOpisSkala, FKwotaRyczalt, FOpisRyczalt, FKwotaLiniowka, FOpisLiniowka});
}

namespace other_deductions_cpp {
// A template because the two item types share the field names but not, in the code here, a common
// base that has them. Amounts and descriptions get different messages.
template <class TItem> void SprawdzZmarlego(TItem* pItem) {
    if (pItem->Kogo() != kdMal || !MalzonekZmarl(pItem)) return;
    if (!pItem->FKwotaRyczalt->GetEmpty()) DodajKomunikat(pItem->FKwotaRyczalt, TekstZmarlyKwota());
    if (!pItem->FOpisRyczalt->GetEmpty()) DodajKomunikat(pItem->FOpisRyczalt, TekstZmarlyDane());
    if (!pItem->FOpisLiniowka->GetEmpty()) DodajKomunikat(pItem->FOpisLiniowka, TekstZmarlyDane());
}
} // namespace other_deductions_cpp

void TInneOdliczeniaOdDochodu::CheckErrors() {
    TKogoNode::CheckErrors();
    other_deductions_cpp::SprawdzZmarlego(this);
}

void TInneOdliczeniaOdPodatku::CheckErrors() {
    TKogoNode::CheckErrors();
    other_deductions_cpp::SprawdzZmarlego(this);
}

// ---------------------------------------------------------------- collections

TInneOdliczeniaOdDochoduCol::TInneOdliczeniaOdDochoduCol(TSysNode* AParent)
    : TInneOdliczeniaCol(AParent, QStringLiteral("ODL: Inne odliczenia od dochodu"),
                         QStringLiteral("InneOdliczeniaOdDochodu")) {
    FBlokujPrzyPowiadomieniu = true;
}

TInneOdliczeniaOdPodatkuCol::TInneOdliczeniaOdPodatkuCol(TSysNode* AParent)
    : TInneOdliczeniaCol(AParent, QStringLiteral("ODL: Inne odliczenia od podatku"),
                         QStringLiteral("InneOdliczeniaOdPodatku")) {
    FBlokujPrzyPowiadomieniu = true;
}

template <class TItem, class TItemIntf, class TColIntf, bool Dochod>
void TInneOdliczeniaCol<TItem, TItemIntf, TColIntf, Dochod>::Odbuduj(THZestaw* pZestaw) {
    using namespace other_deductions_cpp;
    const TEnumRodzajRozliczenia rr = pZestaw->RodzajRozliczenia();
    // The item is asked for only here, after the caller has found data, so an empty annex does not
    // request one.
    auto czytaj = [&](TKogoDane k, TGalaz g, TPITO* p, int poz) {
        if (TItem* i = this->Wez(k)) {
            const TPolaCzesci c = Pola(p, poz, Dochod);
            Wczytaj(i->Kwota(g), c.Kwota);
            Wczytaj(i->Opis(g), c.Opis);
        }
    };
    for (int n = 0; n < pZestaw->Count(); ++n) {
        THolder* h = pZestaw->Item(n);
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        const TKogoDane k = h->KogoDane();
        const bool dane = MaDane(PolaOsoby(p, k, Dochod));
        switch (h->Class()) {
        case THolderClass::THPITSkala:
            if (dane) czytaj(k, TGalaz::Skala, p, 1);
            // The spouse's half of a joint scale return is tested on its own, so it is read even
            // if the filer's half is empty.
            if (rr == rroMalzonkowRazem && MaDane(PolaOsoby(p, kdMal, Dochod)))
                czytaj(kdMal, TGalaz::Skala, p, 2);
            break;
        case THolderClass::THPIT28:
            // On a spouse's PIT-28 under a joint settlement, data found under the filer also
            // counts. It is still read from position 1 and goes to the spouse's item.
            if (dane || (k == kdMal && rr == rroMalzonkowRazem && MaDane(PolaOsoby(p, kdPod, Dochod))))
                czytaj(k, TGalaz::Ryczalt, p, 1);
            break;
        case THolderClass::THPIT36L:
            if (dane) czytaj(k, TGalaz::Liniowka, p, 1);
            break;
        default:
            break;
        }
    }
}

template <class TItem, class TItemIntf, class TColIntf, bool Dochod>
void TInneOdliczeniaCol<TItem, TItemIntf, TColIntf, Dochod>::UpdateForms() {
    using namespace other_deductions_cpp;
    TAsyCollection::UpdateForms();
    // A copy of the list, so that a change to FItems while the forms are being updated cannot
    // invalidate the loop.
    const std::vector<TSubNode*> items = this->FItems;
    for (TSubNode* s : items) {
        auto* i = static_cast<TItem*>(s);
        for (TGalaz g : {TGalaz::Ryczalt, TGalaz::Skala, TGalaz::Liniowka}) {
            TAsyCurrency* toll = i->EToll(g);
            // EToll may give null, so the toll is tested before use. A branch is skipped only when
            // amount, description and toll are all without content.
            if (i->Kwota(g)->DeepEmpty() && i->Opis(g)->DeepEmpty() && (!toll || toll->DeepEmpty())) continue;
            // A lump-sum toll alone makes the PIT-28 but has no box on its PIT/O.
            const bool pito =
                !(Dochod && g == TGalaz::Ryczalt) || !i->Kwota(g)->GetEmpty() || !i->Opis(g)->GetEmpty();
            // Income deductions ask for a PIT-36 and tax deductions for a PIT-37 as the scale
            // form.
            const TMiejsce m = Umiesc(this, g, i->Kogo(), Dochod ? rp_PIT36 : rp_PIT37, true, pito);
            if (m.PITO) {
                const TPolaCzesci c = Pola(m.PITO, m.Pozycja, Dochod);
                Zapisz(i->Kwota(g), c.Kwota);
                Zapisz(i->Opis(g), c.Opis);
            }
            // Stands outside the annex test, so a toll entered alone is passed on even when there
            // is no annex to write to.
            if (toll) toll->UpdateField(nullptr, false, false);
        }
    }
}

template <class TItem, class TItemIntf, class TColIntf, bool Dochod>
void TInneOdliczeniaCol<TItem, TItemIntf, TColIntf, Dochod>::ClearForms() {
    using namespace other_deductions_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(this->GetHolder(), nullptr, [](THolder*, TPITO* p) {
        // Both positions are emptied on each annex visited, whatever the settlement kind. The toll
        // is not touched in this body.
        const TPolaCzesci a = Pola(p, 1, Dochod), b = Pola(p, 2, Dochod);
        Wyczysc(a.Kwota);
        Wyczysc(b.Kwota);
        Wyczysc(a.Opis);
        Wyczysc(b.Opis);
    });
}

template <class TItem, class TItemIntf, class TColIntf, bool Dochod>
TEnumRodzajRozliczenia TInneOdliczeniaCol<TItem, TItemIntf, TColIntf, Dochod>::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia Kind) {
    bool lp = false, lm = false, malzonek = false, tollPod = false, tollMal = false;
    for (TSubNode* s : this->FItems) {
        auto* i = static_cast<TItem*>(s);
        TAsyCurrency* tl = i->EToll(TGalaz::Liniowka);
        // A description or a toll alone is enough to make the entry linear.
        const bool lin =
            !i->FKwotaLiniowka->GetEmpty() || !i->FOpisLiniowka->GetEmpty() || (tl && !tl->GetEmpty());
        bool toll = false;
        // A lump-sum toll counts only above zero, unlike the linear fields, where being filled is
        // enough.
        if (TAsyCurrency* tr = i->EToll(TGalaz::Ryczalt))
            if (std::optional<Currency> a = tr->Amount(); a && a->Raw > 0) toll = true;
        if (i->Kogo() == kdMal) {
            lm = lm || lin;
            tollMal = tollMal || toll;
            // Anything in the spouse's item marks the spouse as present, not just the linear and
            // toll fields.
            malzonek = malzonek || !i->DeepNull();
        } else {
            lp = lp || lin;
            tollPod = tollPod || toll;
        }
    }
    if (Dochod) {
        // A lump-sum toll rules out the single-parent and the joint settlement. This is checked
        // first, because the rules below do not look at tolls of that branch.
        if (Kind == rroOsobySamotnieWychowujacejDziecko && tollPod && !malzonek) return rroPodatnika;
        if (Kind == rroMalzonkowRazem && (tollPod || tollMal)) return rroMalzonkowOsobno;
    }
    // The order decides here. With a joint Kind and a linear amount of the filer alone, this line
    // does not apply, the next fails for want of a spouse's entry, and the third gives
    // rroMalzonkowOsobno. With rroPodatnika and a spouse's entry without any linear one, the
    // second gives rroMalzonkowRazem.
    if (Kind != rroMalzonkowRazem && Kind != rroMalzonkowOsobno && !malzonek && lp) return rroPodatnika;
    if (Kind != rroMalzonkowOsobno && malzonek && !lp && !lm) return rroMalzonkowRazem;
    if ((Kind == rroMalzonkowRazem && lp) || lm) return rroMalzonkowOsobno;
    return Kind;
}

// The member templates are defined in this source file, so the instantiations here are what other
// sources link against. A further item type would need its own line.
template class TInneOdliczeniaCol<TInneOdliczeniaOdDochodu, IInneOdliczeniaOdDochodu,
                                  IInneOdliczeniaOdDochoduCol, true>;
template class TInneOdliczeniaCol<TInneOdliczeniaOdPodatku, IInneOdliczeniaOdPodatku,
                                  IInneOdliczeniaOdPodatkuCol, false>;
