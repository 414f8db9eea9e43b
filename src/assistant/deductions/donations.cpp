/*
 * Moves donations between the assistant's list and the recipient blocks of the PIT/O annexes, in
 * both directions. During a reconstruction TDarowiznaCol::Update builds one item from each filled
 * block; otherwise it just refreshes the items already there. UpdateForms goes the other way and
 * lays out the items of one person and return over consecutive blocks, moving to a further annex
 * after seven. ClearForms empties what the topic writes there. Reading and writing share Pary,
 * which ties the fields of a group to box indexes, so a change in that table affects both.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"

using namespace uAstOdliczenia;

namespace donations_cpp {
// Blocks in one annex. It bounds the index in Blok and splits the running item number into annex
// and block in UpdateForms, so it has to match the size of the block array.
constexpr int cBloki = 7;
using TBlok = TPITO_InformacjaOObdarowanymIDarowiznie;

// Gives null for a missing annex and for an index outside 0 to 6, so callers may pass any index
// but have to test the result.
TBlok* Blok(TPITO* p, int pBlok) {
    return p && pBlok >= 0 && pBlok < cBloki
               ? dynamic_cast<TBlok*>(p->PITO_InformacjaOObdarowanymIDarowiznie[pBlok])
               : nullptr;
}
// The eight kind boxes of a person in the block (1-5 lit. a-e, separate acts, COVID-19, tablets).
Ex2022::PITOClasses::TPITO_KwotaDarowizny* Kwoty(TBlok* b, int pPozycja) {
    // Position 1 is the annex's own person, position 2 the spouse on a joint return. A link
    // missing on the way down yields null.
    if (!b || !b->PITO_KwotaDarowiznyMalzonkow) return nullptr;
    auto* o = b->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(pPozycja);
    return o ? o->PITO_KwotaDarowizny : nullptr;
}
// The fields of a group with the index of their box in TPITO_KwotaDarowizny::Czesci, in writing order.
std::vector<std::pair<TAsyCurrency*, int>> Pary(TKwotyDarowizny* g, bool pTylkoLiniowe) {
    // A linear return takes just boxes 3, 6 and 7, so the other five fields of the group are not
    // written to its annex.
    if (pTylkoLiniowe)
        return {{g->FDarowiznaLimitowanaKsztalcenieKw, 3},
                {g->FDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz, 6},
                {g->FDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz, 7}};
    // Box 4 comes before box 3, so the fourth and fifth pairs do not sit at their own index. Use
    // the index stored in the pair, not the position in the list.
    return {{g->FDarowiznaLimitowanaPozytekPublicznyKw, 0},
            {g->FDarowiznaLimitowanaKultReligijnyKw, 1},
            {g->FDarowiznaLimitowanaKrwiodawstwoKw, 2},
            {g->FDarowiznaLimitowanaOdbudowaKw, 4},
            {g->FDarowiznaLimitowanaKsztalcenieKw, 3},
            {g->FDarowiznaOdrebneUstawyKw, 5},
            {g->FDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz, 6},
            {g->FDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz, 7}};
}
// A box that does not exist counts as empty, so a true result does not mean that the box may be
// dereferenced.
bool PustaCzesc(Ex2022::PITOClasses::TPITO_KwotaDarowizny* k, int i) {
    return !k || !k->Czesci[i] || k->Czesci[i]->GetEmpty();
}
// A block of a PIT-36L's annex holds a donation only through the three linear kinds.
bool BlokPusty(TBlok* b, bool p36L) {
    // A missing block counts as empty, which lets the caller use the pointer without another test
    // once the answer is false.
    if (!b) return true;
    if (!p36L) return b->GetDeepNull();
    // A PIT-36L block with just a name, or with an amount in box 0 alone, is empty by this test
    // and produces no item.
    auto* k = Kwoty(b, 1);
    return PustaCzesc(k, 3) && PustaCzesc(k, 6) && PustaCzesc(k, 7);
}
void CzytajGrupe(TKwotyDarowizny* g, TBlok* b, int pPozycja, bool p36L) {
    auto* k = Kwoty(b, pPozycja);
    if (!k) return;
    // The partition below turns the box order 0, 1, 2, 4, 3, 5, 6, 7 into 0, 1, 2, 4, 5, 3, 6, 7.
    // It has to be the stable kind, since std::partition does not promise to keep the order inside
    // the two halves.
    std::vector<std::pair<TAsyCurrency*, int>> pary = Pary(g, false);
    // reading order: the five of part B first, then the three of every annex
    std::stable_partition(pary.begin(), pary.end(),
                          [](const auto& x) { return x.second != 3 && x.second < 6; });
    // For a linear return the first half drops out and boxes 3, 6 and 7 are loaded.
    for (const auto& [f, i] : pary)
        if (!p36L || i == 3 || i >= 6) Wczytaj(f, k->Czesci[i]);
}
} // namespace donations_cpp

// The recipient's name and country open once an amount group holds something or, failing that,
// once the set has a scale, PIT-28 or PIT-36L return whose form the assistant did not create.
// Until then they are disabled and not updated.
void TDarowizna::Update() {
    TSubNode::Update();
    InicjujPola(this);
    THZestaw* z = GetHolder();
    bool otwarte = false;
    for (TKwotyDarowizny* g : {FPodatnikSkala, FPodatnikRyczalt, FPodatnikLiniowka, FMalzonekSkala,
                               FMalzonekRyczalt, FMalzonekLiniowka})
        otwarte = otwarte || !g->DeepEmpty();
    for (int n = 0; z && !otwarte && n < z->Count(); ++n) {
        THolder* h = z->Item(n);
        const THolderClass c = h->Class();
        if ((c == THolderClass::THPITSkala || c == THolderClass::THPIT28 || c == THolderClass::THPIT36L) &&
            h->Form() && !h->Form()->CreatedByAsystent())
            otwarte = true;
    }
    FNazwaObdarowanego->SetEnabled(otwarte);
    FKrajObdarowanego->SetEnabled(otwarte);
    if (otwarte) {
        FNazwaObdarowanego->Update(nullptr, true);
        FKrajObdarowanego->Update(nullptr, true);
    }
    // The amounts are refreshed whether or not the name and country are open. FKwotaDarowizny is
    // left out in each group.
    for (TKwotyDarowizny* g : {FPodatnikSkala, FPodatnikRyczalt, FPodatnikLiniowka, FMalzonekSkala,
                               FMalzonekRyczalt, FMalzonekLiniowka})
        for (TSysNode* c : g->Childs())
            if (auto* f = dynamic_cast<TAsyCurrency*>(c); f && f != g->FKwotaDarowizny)
                f->Update(nullptr, true);
}

void TDarowizna::CheckErrors() {
    TSubNode::CheckErrors();
    if (!MalzonekZmarl(this)) return;
    // For a deceased spouse the lump-sum group is the one checked here. Each filled amount gets
    // its own message, and FKwotaDarowizny is passed over.
    for (TSysNode* c : FMalzonekRyczalt->Childs())
        if (auto* f = dynamic_cast<TAsyCurrency*>(c);
            f && f != FMalzonekRyczalt->FKwotaDarowizny && !f->GetEmpty())
            DodajKomunikat(f, TekstZmarlyKwota());
}

void* TDarowiznaCol::QueryIntf(const QUuid& IID) {
    if (IID == IDarowiznaCol::IID) return static_cast<IDarowiznaCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TDarowizna* TDarowiznaCol::Dodaj() {
    return static_cast<TDarowizna*>(AddNotified([this] { return NewAsyNode<TDarowizna>(this); }));
}

// Each call appends a new item before filling it, so loading the same element twice gives two
// donations.
void TDarowiznaCol::AddItemFromJSON(const QJsonValue& pElement) {
    AssignItemJSON(Dodaj(), TJSONWrapper::QtValueText(pElement));
}

void TDarowiznaCol::Update() {
    using namespace donations_cpp;
    TAsyCollection::Update();
    TRootNode* r = GetAsystent();
    THZestaw* z = GetHolder();
    // Outside a reconstruction the forms are not read. The loop walks a copy of the list, so a
    // change to FItems during an item's Update does not invalidate the iteration.
    if (!(r && r->Reconstruction())) {
        const std::vector<TSubNode*> items = FItems;
        for (TSubNode* i : items)
            i->Update();
        return;
    }
    if (!z) return;
    const bool razem = z->RodzajRozliczenia() == rroMalzonkowRazem;
    for (int n = 0; n < z->Count(); ++n) {
        THolder* h = z->Item(n);
        TGalaz g;
        switch (h->Class()) {
        case THolderClass::THPITSkala:
            g = TGalaz::Skala;
            break;
        case THolderClass::THPIT28:
            g = TGalaz::Ryczalt;
            break;
        case THolderClass::THPIT36L:
            g = TGalaz::Liniowka;
            break;
        default:
            continue;
        }
        const bool p36L = g == TGalaz::Liniowka;
        // Any person other than kdMal is booked as the filer.
        const TKogoDane k = h->KogoDane() == kdMal ? kdMal : kdPod;
        DlaKazdegoPITO(h, [&](TPITO* p) {
            for (int b = 0; b < cBloki; ++b) {
                TBlok* blok = Blok(p, b);
                // Blocks are not merged by recipient: the same name on a scale return and on a
                // PIT-28 comes back as two items.
                if (BlokPusty(blok, p36L)) continue;
                TDarowizna* d = Dodaj();
                if (!d) continue;
                Wczytaj(d->FNazwaObdarowanego, blok->PITO_NazwaObdarowanego);
                Wczytaj(d->FKrajObdarowanego, blok->PITO_KrajObdarowanego);
                CzytajGrupe(d->Grupa(k, g), blok, 1, p36L);
                // On a joint return the spouse's amounts sit in position 2 of the same block, so
                // they join the filer's amounts in one item.
                if (k == kdPod && g == TGalaz::Skala && razem) CzytajGrupe(d->FMalzonekSkala, blok, 2, false);
            }
        });
    }
}

TEnumRodzajRozliczenia TDarowiznaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    bool liniowe = false, malzonek = false;
    for (TSubNode* s : FItems) {
        auto* d = static_cast<TDarowizna*>(s);
        if (!d->FPodatnikLiniowka->DeepEmpty() || !d->FMalzonekLiniowka->DeepEmpty()) liniowe = true;
        if (!d->DeepEmpty() && (!d->FMalzonekSkala->DeepEmpty() || !d->FMalzonekRyczalt->DeepEmpty() ||
                                !d->FMalzonekLiniowka->DeepEmpty()))
            malzonek = true;
    }
    // The linear cases are settled first, so the joint answer is given only when there is no
    // linear amount. With a linear amount for the filer and a scale amount for the spouse, a joint
    // Kind becomes rroMalzonkowOsobno; with the spouse's scale amount alone, rroPodatnika becomes
    // rroMalzonkowRazem.
    if (liniowe && !malzonek && Kind == rroOsobySamotnieWychowujacejDziecko) return rroPodatnika;
    if (liniowe && malzonek && Kind != rroMalzonkowOsobno) return rroMalzonkowOsobno;
    if (malzonek && Kind != rroMalzonkowOsobno) return rroMalzonkowRazem;
    return Kind;
}

void TDarowiznaCol::UpdateForms() {
    using namespace donations_cpp;
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(GetAsystent());
    if (!z || !root || !z->Zestaw()) return;
    const bool razem = z->RodzajRozliczenia() == rroMalzonkowRazem;
    // Tells whether a person has a donation in a branch. It is asked before czlonek, which
    // requests the return before it looks at a single item.
    auto dane = [this](TKogoDane k, TGalaz g) {
        for (TSubNode* s : FItems) {
            auto* d = static_cast<TDarowizna*>(s);
            if (!d->DeepEmpty() && !d->Grupa(k, g)->DeepEmpty()) return true;
        }
        return false;
    };
    // One family member: the donations of one person and return into the blocks of its annexes.
    auto czlonek = [&](TKogoDane k, TGalaz g, bool pObaSkala) {
        THolder* zezn = nullptr;
        switch (g) {
        case TGalaz::Ryczalt:
            zezn = z->FHolder(THolderClass::THPIT28, k, true, 0, rp_Default);
            break;
        case TGalaz::Liniowka:
            zezn = z->FHolder(THolderClass::THPIT36L, k, true, 0, rp_Default);
            break;
        case TGalaz::Skala:
            zezn = z->FHolder(THolderClass::THPITSkala, k, true, 0, root->RequiredSkalaType(k, rp_PIT37));
            break;
        }
        if (!zezn) return;
        // Counts the items kept for this person and return, so skipped items leave no gap between
        // blocks.
        int n = 0;
        const std::vector<TSubNode*> items = FItems;
        for (TSubNode* s : items) {
            auto* d = static_cast<TDarowizna*>(s);
            if (pObaSkala) {
                // On a joint return both spouses share the block, so an item is kept when either
                // scale group has content.
                if (d->FPodatnikSkala->DeepEmpty() && d->FMalzonekSkala->DeepNull()) continue;
            } else if (d->DeepEmpty() || d->Grupa(k, g)->DeepEmpty()) {
                continue;
            }
            // The eighth kept item has n = 7, which gives annex 1 and block 0.
            THolder* ho = zezn->FHolder(THolderClass::THPITO, kdUndef, true, n / cBloki, rp_Default);
            TBlok* b = Blok(PITOHoldera(ho), n % cBloki);
            // Counted before the null test, so an item that gets no block still uses up its slot.
            ++n;
            if (!b) continue;
            Zapisz(d->FNazwaObdarowanego, b->PITO_NazwaObdarowanego);
            Zapisz(d->FKrajObdarowanego, b->PITO_KrajObdarowanego);
            auto pisz = [&](TKwotyDarowizny* grupa, int poz) {
                if (auto* kw = Kwoty(b, poz))
                    for (const auto& [f, i] : Pary(grupa, g == TGalaz::Liniowka))
                        Zapisz(f, kw->Czesci[i]);
            };
            pisz(pObaSkala ? d->FPodatnikSkala : d->Grupa(k, g), 1);
            if (pObaSkala) pisz(d->FMalzonekSkala, 2);
        }
    };
    if (dane(kdPod, TGalaz::Ryczalt)) czlonek(kdPod, TGalaz::Ryczalt, false);
    if (dane(kdMal, TGalaz::Ryczalt)) czlonek(kdMal, TGalaz::Ryczalt, false);
    if (dane(kdPod, TGalaz::Liniowka)) czlonek(kdPod, TGalaz::Liniowka, false);
    if (dane(kdMal, TGalaz::Liniowka)) czlonek(kdMal, TGalaz::Liniowka, false);
    // A joint scale return carries both spouses in the filer's annex, so one call covers them even
    // if only the spouse has data. Separate returns get a call each.
    if (razem && (dane(kdPod, TGalaz::Skala) || dane(kdMal, TGalaz::Skala))) {
        czlonek(kdPod, TGalaz::Skala, true);
    } else {
        if (dane(kdPod, TGalaz::Skala)) czlonek(kdPod, TGalaz::Skala, false);
        if (dane(kdMal, TGalaz::Skala)) czlonek(kdMal, TGalaz::Skala, false);
    }
}

void TDarowiznaCol::ClearForms() {
    using namespace donations_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(GetHolder(), nullptr, [](THolder* h, TPITO* p) {
        const bool p36L = h->Class() == THolderClass::THPIT36L;
        for (int i = 0; i < cBloki; ++i) {
            TBlok* b = Blok(p, i);
            if (!b) continue;
            // On the other returns the whole block goes, name and country included.
            if (!p36L) {
                b->SetDeepEmpty(true);
                continue;
            }
            // A linear return's block: the three kinds the topic writes there, then the name and the
            // country when nothing else is left in position 1.
            auto* k = Kwoty(b, 1);
            // A block with nothing in the three kinds is left untouched, its name and country too.
            if (!k || (PustaCzesc(k, 3) && PustaCzesc(k, 6) && PustaCzesc(k, 7))) continue;
            for (int c : {3, 6, 7})
                Wyczysc(k->Czesci[c]);
            // With boxes 3 and 5 filled, box 3 is cleared above and box 5 keeps the name and
            // country in place.
            if (PustaCzesc(k, 0) && PustaCzesc(k, 1) && PustaCzesc(k, 2) && PustaCzesc(k, 4) &&
                PustaCzesc(k, 5)) {
                Wyczysc(b->PITO_NazwaObdarowanego);
                Wyczysc(b->PITO_KrajObdarowanego);
            }
        }
    });
}
