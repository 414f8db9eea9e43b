/*
 * Carries deductions made of a single amount between the assistant's nodes and the boxes of the
 * PIT/O attachment. Odbuduj fills the items from an existing set of returns, ClearForms empties
 * the boxes and UpdateForms writes the items back. All three reach a box through Pole, so the
 * template argument Rodzaj alone decides which row a topic uses. Each item holds one amount for
 * the tax scale and one for the lump sum, and the position (1 or 2) tells whose part of the
 * attachment is meant.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

using namespace uAstOdliczenia;

namespace single_amount_cpp {
// The cast gives null both for a missing row and for a row of another type, so a caller has one
// null case to handle instead of two.
TKwota2Nieujemna* Wpis(TKwota2Nieujemna* pWiersz) {
    auto* w = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(pWiersz);
    return w ? w->Wpis : nullptr;
}
// The topic's box in a part given by position.
TPoleFormularza* Pole(TJednaKwota pRodzaj, TPITO* p, int pPozycja) {
    // The returned benefit lies in the income part, the other two topics in the tax part, so the
    // part has to be looked up per topic before the row. A part that is not found gives null.
    switch (pRodzaj) {
    case TJednaKwota::ZwrotSwiadczen: {
        auto* c = CzescDochodu(p, pPozycja);
        return c ? Wpis(c->PITO_ZwrotSwiadczen) : nullptr;
    }
    case TJednaKwota::WyszkolUczniow: {
        auto* c = CzescPodatku(p, pPozycja);
        return c ? Wpis(c->PITO_UlgaZaWyszkolenieUczniow) : nullptr;
    }
    case TJednaKwota::SkladkiSpolGosp: {
        auto* c = CzescPodatku(p, pPozycja);
        return c ? Wpis(c->PITO_SkladkiZUSAktywiz) : nullptr;
    }
    }
    return nullptr;
}
// Reports only a lump-sum amount of a deceased spouse. An amount in FSkala raises no message here,
// and neither does an item of the taxpayer.
template <class TItem> void SprawdzZmarlego(TItem* pItem) {
    if (pItem->Kogo() == kdMal && MalzonekZmarl(pItem) && !pItem->FRyczalt->GetEmpty())
        DodajKomunikat(pItem->FRyczalt, TekstZmarlyKwota());
}
} // namespace single_amount_cpp

// Unlike the other two topics, this one reads its amounts back from the returns after refreshing
// its fields, so what the forms computed shows up in the item.
void TZwrotNienalezniePobranychSwiadczen::Update() {
    using namespace single_amount_cpp;
    TKogoNode::Update();
    OdswiezPola(this, {FSkala, FRyczalt});
    // The amounts follow the returns after each calculation.
    THZestaw* z = GetHolder();
    if (!z) return;
    const TEnumRodzajRozliczenia rr = z->RodzajRozliczenia();
    for (int n = 0; n < z->Count(); ++n) {
        THolder* h = z->Item(n);
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        auto* c = CzescDochoduOsoby(p, FKogo);
        // An empty box ends the step for this return, so the field keeps its value instead of
        // being overwritten with nothing.
        const bool dane = c && NiePusty(Wpis(c->PITO_ZwrotSwiadczen));
        if (!dane) continue;
        // The person's own return is read at position 1. In a joint settlement the spouse has no
        // separate scale return to match, so the last branch takes the spouse's amount from
        // position 2.
        if (h->Class() == THolderClass::THPIT28 && h->KogoDane() == FKogo)
            Wczytaj(FRyczalt, Pole(TJednaKwota::ZwrotSwiadczen, p, 1));
        else if (h->Class() == THolderClass::THPITSkala && h->KogoDane() == FKogo)
            Wczytaj(FSkala, Pole(TJednaKwota::ZwrotSwiadczen, p, 1));
        else if (h->Class() == THolderClass::THPITSkala && rr == rroMalzonkowRazem && FKogo == kdMal)
            Wczytaj(FSkala, Pole(TJednaKwota::ZwrotSwiadczen, p, 2));
    }
}

// Refreshes the fields only; the boxes of this topic are read in Odbuduj and not after each
// calculation.
void TWyszkolUczniow::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FSkala, FRyczalt});
}

void TSkladkiSpolGosp::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FSkala, FRyczalt});
}

void TZwrotNienalezniePobranychSwiadczen::CheckErrors() {
    TKogoNode::CheckErrors();
    single_amount_cpp::SprawdzZmarlego(this);
}
void TWyszkolUczniow::CheckErrors() {
    TKogoNode::CheckErrors();
    single_amount_cpp::SprawdzZmarlego(this);
}
void TSkladkiSpolGosp::CheckErrors() {
    TKogoNode::CheckErrors();
    single_amount_cpp::SprawdzZmarlego(this);
}

TZwrotNienalezniePobranychSwiadczenCol::TZwrotNienalezniePobranychSwiadczenCol(TSysNode* AParent)
    : TJednaKwotaCol(AParent, QStringLiteral("ODL: Zwrot nienależnie pobranych świadczeń"),
                     QStringLiteral("ZwrotNienalezniePobranychSwiadczen")) {}
TWyszkolUczniowCol::TWyszkolUczniowCol(TSysNode* AParent)
    : TJednaKwotaCol(AParent, QStringLiteral("ODL: Wyszkolenie uczniów"), QStringLiteral("WyszkolUczniow")) {}
TSkladkiSpolGospCol::TSkladkiSpolGospCol(TSysNode* AParent)
    : TJednaKwotaCol(AParent, QStringLiteral("ODL: Składki społeczne gosp."),
                     QStringLiteral("SkladkiDotUmowyAktywizacyjnej")) {}

template <class TItem, class TItemIntf, class TColIntf, TJednaKwota Rodzaj>
void TJednaKwotaCol<TItem, TItemIntf, TColIntf, Rodzaj>::Odbuduj(THZestaw* pZestaw) {
    using namespace single_amount_cpp;
    const TEnumRodzajRozliczenia rr = pZestaw->RodzajRozliczenia();
    for (int n = 0; n < pZestaw->Count(); ++n) {
        THolder* h = pZestaw->Item(n);
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        const TKogoDane k = h->KogoDane();
        // Wez is reached only when the box holds something, so blank attachments do not ask for an
        // item.
        const bool d1 = NiePusty(Pole(Rodzaj, p, 1));
        if (h->Class() == THolderClass::THPIT28) {
            if (d1)
                if (TItem* i = this->Wez(k)) Wczytaj(i->FRyczalt, Pole(Rodzaj, p, 1));
        } else if (h->Class() == THolderClass::THPITSkala) {
            if (d1)
                if (TItem* i = this->Wez(k)) Wczytaj(i->FSkala, Pole(Rodzaj, p, 1));
            // One joint return can feed two items: with 300 at position 1 and 500 at position 2,
            // the taxpayer's FSkala becomes 300 and the spouse's 500.
            if (k == kdPod && rr == rroMalzonkowRazem && NiePusty(Pole(Rodzaj, p, 2)))
                if (TItem* i = this->Wez(kdMal)) Wczytaj(i->FSkala, Pole(Rodzaj, p, 2));
        }
    }
}

template <class TItem, class TItemIntf, class TColIntf, TJednaKwota Rodzaj>
void TJednaKwotaCol<TItem, TItemIntf, TColIntf, Rodzaj>::UpdateForms() {
    using namespace single_amount_cpp;
    TAsyCollection::UpdateForms();
    THZestaw* z = this->GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(this->GetAsystent());
    if (!z || !root) return;
    // The loop runs over a copy, so a change of FItems while forms are being placed cannot
    // invalidate it.
    const std::vector<TSubNode*> items = this->FItems;
    for (TSubNode* s : items) {
        auto* i = static_cast<TItem*>(s);
        for (TGalaz g : {TGalaz::Ryczalt, TGalaz::Skala}) {
            TAsyCurrency* f = i->Kwota(g);
            TMiejsce m;
            if (Rodzaj != TJednaKwota::ZwrotSwiadczen) {
                if (f->DeepEmpty()) continue;
                m = Umiesc(this, g, i->Kogo(), rp_PIT37);
            } else {
                // An empty amount is skipped before Umiesc is called, so it never asks for a
                // return to be found or created.
                if (f->GetEmpty()) continue;
                // An amount a fully computed sumator produced goes only into a return that exists already.
                const bool utworz = f->SumatorHasNoCalculated() || f->GetSumator().isEmpty();
                m = Umiesc(this, g, i->Kogo(), rp_PIT37, utworz, utworz);
            }
            // Umiesc may find no place, for instance when creation was not permitted; the amount
            // is then not written. The position it returns selects the taxpayer's or the spouse's
            // part.
            if (m.PITO) Zapisz(f, Pole(Rodzaj, m.PITO, m.Pozycja));
        }
    }
}

template <class TItem, class TItemIntf, class TColIntf, TJednaKwota Rodzaj>
void TJednaKwotaCol<TItem, TItemIntf, TColIntf, Rodzaj>::ClearForms() {
    using namespace single_amount_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(this->GetHolder(), &JestSkalaLub28, [](THolder*, TPITO* p) {
        // Both positions are emptied whatever the settlement kind, so a spouse's amount does not
        // linger after a change from joint to separate.
        Wyczysc(Pole(Rodzaj, p, 1));
        Wyczysc(Pole(Rodzaj, p, 2));
    });
}

template <class TItem, class TItemIntf, class TColIntf, TJednaKwota Rodzaj>
TEnumRodzajRozliczenia
TJednaKwotaCol<TItem, TItemIntf, TColIntf, Rodzaj>::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // Spouse data ask for a joint settlement; a separate one stays separate.
    for (TSubNode* s : this->FItems) {
        auto* i = static_cast<TItem*>(s);
        // A spouse item whose two amounts are both null does not count. With an individual Kind,
        // one spouse amount yields the joint kind; with rroMalzonkowOsobno the same amount leaves
        // it unchanged.
        if (i->Kogo() == kdMal && (!i->FSkala->DeepNull() || !i->FRyczalt->DeepNull()))
            return Kind != rroMalzonkowOsobno ? rroMalzonkowRazem : Kind;
    }
    return Kind;
}

// The template bodies live in this source file, so a further topic needs its own instantiation
// here to link.
template class TJednaKwotaCol<TZwrotNienalezniePobranychSwiadczen, IZwrotNienalezniePobranychSwiadczen,
                              IZwrotNienalezniePobranychSwiadczenCol, TJednaKwota::ZwrotSwiadczen>;
template class TJednaKwotaCol<TWyszkolUczniow, IWyszkolUczniow, IWyszkolUczniowCol,
                              TJednaKwota::WyszkolUczniow>;
template class TJednaKwotaCol<TSkladkiSpolGosp, ISkladkiSpolGosp, ISkladkiSpolGospCol,
                              TJednaKwota::SkladkiSpolGosp>;
