/*
 * Holds the answers on income from personal activity and carries them to and from the scale
 * returns and their PIT/ZG annexes. One shared set of answers is extended by a home item with
 * income, loss and advance, and by a foreign item with a country, a relief method and the tax. The
 * collection empties the boxes in ClearForms, and WritePolska and WriteZagranica fill them from
 * the items. The two Reconstruct methods go the other way and build items from boxes that hold
 * data. Small helpers find the boxes for both directions, so a box is looked up in the same way
 * for writing and for rebuilding.
 */
#include "assistant/income/dzialalnosc_osobista.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace dzialalnosc_osobista_cpp {
// The person's boxes on the return, domestic parts.
struct TKrajowe {
    // A pointer stays null when its section or group is missing on the return, so a direct
    // dereference needs a check first.
    TFormNode *Przychod = nullptr, *Koszty2 = nullptr, *Koszty7 = nullptr, *Koszty9 = nullptr,
              *Dochod = nullptr, *Strata = nullptr, *PrzychUmZlec = nullptr, *KosztyUmZlec = nullptr,
              *Zaliczka = nullptr;
    TDochodyIloscPodmArt13 *Ilosc7 = nullptr, *Ilosc9 = nullptr;
};
// Accepts null and then returns a set of null pointers, which lets callers pass the result of
// DzialOsoba without testing it. Each group is checked before its inner box is taken, so one
// missing group leaves the other boxes usable.
TKrajowe Krajowe(TPIT36PIT37_DzialOsob* d) {
    TKrajowe k;
    if (!d) return k;
    if (d->PIT36PIT37_PrzychDzialOsob)
        k.Przychod = d->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob;
    if (TPIT36PIT37_KosztyDzialOsob* c = d->PIT36PIT37_KosztyDzialOsob) {
        if (c->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8)
            k.Koszty2 = c->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
                            ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj;
        // The amount and the count choice sit in the same group, so Koszty7 may be set only
        // together with a look at Ilosc7; both stay null without the group.
        if (c->PIT36_ppKosztyDzialOsob_Art13Pkt7) {
            k.Koszty7 = c->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj;
            k.Ilosc7 = c->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
        }
        if (c->PIT36_ppKosztyDzialOsob_Art13Pkt9) {
            k.Koszty9 = c->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj;
            k.Ilosc9 = c->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm;
        }
    }
    k.Dochod = d->PIT36PIT37_DochodDzialOsob;
    k.Strata = d->PIT36PIT37_StrataDzialOsob;
    if (d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8)
        k.PrzychUmZlec =
            d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->PIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8;
    if (d->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8)
        k.KosztyUmZlec =
            d->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8->PIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8;
    k.Zaliczka = d->PIT36PIT37_ZalDzialOsob;
    return k;
}
// With pPozycja true, k is taken as a position on the return and goes to GetDochody; with false it
// is taken as a person and goes to DochodyOsoby. Writing uses the person, clearing and rebuilding
// use the position. The return s itself must not be null.
TPIT36PIT37_DzialOsob* DzialOsoba(TPITSkala* s, TKogoDane k, bool pPozycja) {
    if (!s->DochodyDzialOsob) return nullptr;
    return pPozycja ? s->DochodyDzialOsob->GetDochody(k) : s->DochodyDzialOsob->DochodyOsoby(k);
}
// Picks column A for progression and column B for the proportional method. A result other than
// null proves that zg, its PIT36 part and the DzialOsob section all exist, and callers rely on
// this when they dereference them afterwards.
TPITZG_DochodDzialOsob* Kolumna(TPITZG* zg, bool pProgresja) {
    TPITZG_DzialOsob* d = zg && zg->PIT36 ? zg->PIT36->DzialOsob : nullptr;
    if (!d) return nullptr;
    // The two columns are members of different types, so the cast gives both branches of the
    // conditional one common pointer type.
    return pProgresja ? static_cast<TPITZG_DochodDzialOsob*>(d->PITZG_ADochodDzialOsob)
                      : d->PITZG_BDochodDzialOsob;
}
// Gives null for a missing choice box or an index past its end: with one option, index 1 fails the
// test 1 > 1. Index 0 is used for one legal relation and index 1 for several.
TEnumItem* Opcja(TPFEnum* c, int i) {
    return c && c->EnumCount() > i ? c->GetItems(i) : nullptr;
}
} // namespace dzialalnosc_osobista_cpp

void TDzialalnoscOsobista::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FKosztyArt2 = Cur(QStringLiteral("KosztyArt13Pkt2i4i6i8"));
    FKosztyArt5 = Cur(QStringLiteral("KosztyArt13Pkt5"));
    // Both pair arrays share their index: 0 belongs to Pkt5, 1 to Pkt7 and 2 to Pkt9.
    // ChangedPairs, the writers and the rebuild depend on this order.
    FJeden[0] = Bool(QStringLiteral("KosztyArt13Pkt5IloscStosunkowJeden"));
    FWiele[0] = Bool(QStringLiteral("KosztyArt13Pkt5IloscStosunkowWiele"));
    FKosztyArt7 = Cur(QStringLiteral("KosztyArt13Pkt7"));
    FJeden[1] = Bool(QStringLiteral("KosztyArt13Pkt7IloscStosunkowJeden"));
    FWiele[1] = Bool(QStringLiteral("KosztyArt13Pkt7IloscStosunkowWiele"));
    FKosztyArt9 = Cur(QStringLiteral("KosztyArt13Pkt9"));
    FJeden[2] = Bool(QStringLiteral("KosztyArt13Pkt9IloscStosunkowJeden"));
    FWiele[2] = Bool(QStringLiteral("KosztyArt13Pkt9IloscStosunkowWiele"));
    FPrzychUmZlec = Cur(QStringLiteral("PrzychDzialOsobUmZlecArt13Pkt8"));
    FKosztyUmZlec = Cur(QStringLiteral("KosztyDzialOsobUmZlecArt13Pkt8"));
    // A new item starts with one legal relation in each pair. The loop must come after the
    // assignments above, because it dereferences every element of FJeden.
    for (TAsyBoolean* j : FJeden)
        j->SetValue(true);
}

void* TDzialalnoscOsobista::QueryIntf(const QUuid& IID) {
    // The cast has to name the interface before the result becomes void*, since the interface part
    // of the object may lie at another address than the object itself. Unknown identifiers go on
    // to the base class.
    if (IID == IDzialalnoscOsobista::IID) return static_cast<IDzialalnoscOsobista*>(this);
    return TIncomeItem::QueryIntf(IID);
}

// Keeps the two answers of a pair from both being true. Only an answer that has just become true
// clears its partner: when FWiele[1] is set, FJeden[1] turns false. Clearing an answer leaves the
// partner alone, so both may be false. A call caused by the clearing itself finds the value false
// and does nothing, which ends the chain.
void TDzialalnoscOsobista::ChangedPairs(TSysNode* Node) {
    for (int i = 0; i < 3; ++i) {
        if (Node == FJeden[i] && FJeden[i]->GetValue())
            FWiele[i]->SetValue(false);
        else if (Node == FWiele[i] && FWiele[i]->GetValue())
            FJeden[i]->SetValue(false);
    }
}

void TDzialalnoscOsobistaPolska::InitNode() {
    // The shared answers are created first, then the ones found only on a home item.
    TDzialalnoscOsobista::InitNode();
    FDochod = Cur(QStringLiteral("Dochod"));
    FStrata = Cur(QStringLiteral("Strata"));
    FZaliczka = Cur(QStringLiteral("Zaliczka"));
}

void* TDzialalnoscOsobistaPolska::QueryIntf(const QUuid& IID) {
    if (IID == IDzialalnoscOsobistaPolska::IID) return static_cast<IDzialalnoscOsobistaPolska*>(this);
    return TDzialalnoscOsobista::QueryIntf(IID);
}

void TDzialalnoscOsobistaZagranica::InitNode() {
    TDzialalnoscOsobista::InitNode();
    InitKraj();
    // The two methods are separate answers, so code that reads them must cope with neither or both
    // being set.
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TDzialalnoscOsobistaZagranica::QueryIntf(const QUuid& IID) {
    if (IID == IDzialalnoscOsobistaZagranica::IID) return static_cast<IDzialalnoscOsobistaZagranica*>(this);
    return TDzialalnoscOsobista::QueryIntf(IID);
}

// ---------------------------------------------------------------- collection

void* TDzialalnoscOsobistaCol::QueryIntf(const QUuid& IID) {
    if (IID == IDzialalnoscOsobistaCol::IID) return static_cast<IDzialalnoscOsobistaCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

// The flag alone decides the class of the item. The static casts in WritePolska, WriteZagranica
// and ReconstructZagranica hold only as long as this mapping stays as it is.
TIncomeItem* TDzialalnoscOsobistaCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TDzialalnoscOsobistaPolska>(this, pKogo);
    return NewAsyNode<TDzialalnoscOsobistaZagranica>(this, pKogo);
}

TIntfPtr<IDzialalnoscOsobistaPolska> TDzialalnoscOsobistaCol::AddPolska(TKogoDane pKogo) {
    // The checked cast gives null if AddItem returns null or an item of another class, so the
    // caller may receive an empty pointer.
    return dynamic_cast<TDzialalnoscOsobistaPolska*>(AddItem(true, pKogo));
}

TIntfPtr<IDzialalnoscOsobistaZagranica> TDzialalnoscOsobistaCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TDzialalnoscOsobistaZagranica*>(AddItem(false, pKogo));
}

void TDzialalnoscOsobistaCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    using namespace dzialalnosc_osobista_cpp;
    auto* i = static_cast<TDzialalnoscOsobistaPolska*>(pItem);
    // Looks up the section by person, not by position. If it is missing, every box in k is null.
    const TKrajowe k = Krajowe(DzialOsoba(pSkala, pKogo, false));
    Write(i->FPrzychod, k.Przychod);
    Write(i->FKosztyArt2, k.Koszty2);
    Write(i->FKosztyArt7, k.Koszty7);
    // The two options are members of the count group, so the group must exist before they are
    // named. The amount above does not depend on this check.
    if (k.Ilosc7)
        WritePair(i->FJeden[1], k.Ilosc7->ZJednegoStosunkuPrawnego, i->FWiele[1],
                  k.Ilosc7->ZKilkuStosunkowPrawnych, i->Initialized());
    Write(i->FKosztyArt9, k.Koszty9);
    if (k.Ilosc9)
        WritePair(i->FJeden[2], k.Ilosc9->ZJednegoStosunkuPrawnego, i->FWiele[2],
                  k.Ilosc9->ZKilkuStosunkowPrawnych, i->Initialized());
    Write(i->FDochod, k.Dochod);
    Write(i->FStrata, k.Strata);
    Write(i->FPrzychUmZlec, k.PrzychUmZlec);
    Write(i->FKosztyUmZlec, k.KosztyUmZlec);
}

void TDzialalnoscOsobistaCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    using namespace dzialalnosc_osobista_cpp;
    auto* i = static_cast<TDzialalnoscOsobistaZagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    // The test passed to the search accepts an annex only when the item has a method and the
    // column of that method holds no user data. An annex with column A taken can therefore still
    // serve a proportional item, which needs column B.
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        return (progresja || proporcja) && NoUserData(Kolumna(z, progresja));
    });
    if (!zg) return;
    // The country is written before the method is checked, so an item with a country but no method
    // yet still shows it on the annex.
    WriteKraj(i, zg);
    if (!progresja && !proporcja) return;
    // Progression wins if both methods are set, here as well as in the search above.
    TPITZG_DochodDzialOsob* c = Kolumna(zg, progresja);
    if (!c) return;
    Write(i->FPrzychod, c->PrzychDzialOsob);
    Write(i->FKosztyArt2, c->Art13Pkt2iOd4Do6i8Kw);
    Write(i->FKosztyArt7, c->Art13Pkt7Kw);
    WritePair(i->FJeden[1], Opcja(c->Art13Pkt7IloscPodm, 0), i->FWiele[1], Opcja(c->Art13Pkt7IloscPodm, 1),
              i->FWiele[1]->Initialized());
    Write(i->FKosztyArt9, c->Art13Pkt9Kw);
    WritePair(i->FJeden[2], Opcja(c->Art13Pkt9IloscPodm, 0), i->FWiele[2], Opcja(c->Art13Pkt9IloscPodm, 1),
              i->FWiele[2]->Initialized());
    // The tax box belongs to column B only. The earlier return leaves the proportional method as
    // the one case here, and a column that was found guarantees zg->PIT36.
    if (!progresja && zg->PIT36->DzialOsob) Write(i->FPodatek, zg->PIT36->DzialOsob->PITZG_BPodatekDzialOsob);
    Write(i->FPrzychUmZlec, c->PrzychDzialOsobUmZlecArt13Pkt8);
    Write(i->FKosztyUmZlec, c->KosztyDzialOsobUmZlecArt13Pkt8);
}

void TDzialalnoscOsobistaCol::ClearForms() {
    TIncomeCol::ClearForms();
    // Both positions are emptied on each scale return, whether or not an item exists for them, so
    // that amounts of a deleted item do not stay behind.
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        using namespace dzialalnosc_osobista_cpp;
        for (TKogoDane pos : {kdPod, kdMal}) {
            if (TPIT36PIT37_DzialOsob* d = DzialOsoba(s, pos, true)) {
                DeepEmptyBox(d->PIT36PIT37_PrzychDzialOsob);
                if (TPIT36PIT37_KosztyDzialOsob* c = d->PIT36PIT37_KosztyDzialOsob) {
                    EmptyBox(c);
                    if (auto* g = c->PIT36_ppKosztyDzialOsob_Art13Pkt7) {
                        // Goes beyond what WritePolska fills: it writes only the KwKraj box, while
                        // the KwZagr box and the third one of the group are emptied here too.
                        for (TFormNode* n : {g->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj,
                                             g->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr,
                                             g->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw})
                            EmptyBox(n);
                        EmptyBox(g->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm);
                    }
                    if (auto* g = c->PIT36_ppKosztyDzialOsob_Art13Pkt9) {
                        for (TFormNode* n : {g->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj,
                                             g->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr,
                                             g->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw})
                            EmptyBox(n);
                        EmptyBox(g->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm);
                    }
                    // This group has amounts only, with no count choice to empty as in the two
                    // groups above.
                    if (auto* g = c->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8)
                        for (TFormNode* n : {g->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj,
                                             g->PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr,
                                             g->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw})
                            EmptyBox(n);
                }
                EmptyBox(d->PIT36PIT37_ZalDzialOsob);
                // A deleted item's income, loss and mandate contracts go too; each pass writes the rest
                // again.
                EmptyBox(d->PIT36PIT37_DochodDzialOsob);
                EmptyBox(d->PIT36PIT37_StrataDzialOsob);
                DeepEmptyBox(d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8);
                DeepEmptyBox(d->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8);
            }
            // The whole section is emptied, which takes in both method columns and the tax box,
            // together with the country of the annex.
            for (TPITZG* zg : ZalacznikiZG(s, pos)) {
                EmptyBox(zg->Panstwo);
                if (zg->PIT36) DeepEmptyBox(zg->PIT36->DzialOsob);
            }
        }
    });
}

// Reads the boxes at pPozycja but gives the new item to pKogo, so the place on the return and the
// person may differ.
void TDzialalnoscOsobistaCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace dzialalnosc_osobista_cpp;
    const TKrajowe k = Krajowe(DzialOsoba(pSkala, pPozycja, true));
    // Only revenue and costs decide whether an item is made. A section with nothing but an
    // advance, an income or a loss yields none, and neither does a count choice by itself.
    if (EmptyForAsy(k.Przychod) && EmptyForAsy(k.Koszty2) && EmptyForAsy(k.Koszty7) &&
        EmptyForAsy(k.Koszty9) && EmptyForAsy(k.PrzychUmZlec) && EmptyForAsy(k.KosztyUmZlec))
        return;
    auto* i = dynamic_cast<TDzialalnoscOsobistaPolska*>(AddItem(true, pKogo));
    if (!i) return;
    Read(i->FPrzychod, k.Przychod);
    Read(i->FKosztyArt2, k.Koszty2);
    Read(i->FKosztyArt7, k.Koszty7);
    // Both sides are read because a new item already starts with FJeden true.
    if (k.Ilosc7) {
        Read(i->FJeden[1], k.Ilosc7->ZJednegoStosunkuPrawnego);
        Read(i->FWiele[1], k.Ilosc7->ZKilkuStosunkowPrawnych);
    }
    Read(i->FKosztyArt9, k.Koszty9);
    if (k.Ilosc9) {
        Read(i->FJeden[2], k.Ilosc9->ZJednegoStosunkuPrawnego);
        Read(i->FWiele[2], k.Ilosc9->ZKilkuStosunkowPrawnych);
    }
    Read(i->FDochod, k.Dochod);
    Read(i->FStrata, k.Strata);
    Read(i->FZaliczka, k.Zaliczka);
    Read(i->FPrzychUmZlec, k.PrzychUmZlec);
    Read(i->FKosztyUmZlec, k.KosztyUmZlec);
}

void TDzialalnoscOsobistaCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace dzialalnosc_osobista_cpp;
    // Each annex is tried once per method, so one with data in both columns gives two items, first
    // the progression one and then the proportional one.
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja))
        for (bool progresja : {true, false}) {
            TPITZG_DochodDzialOsob* c = Kolumna(zg, progresja);
            if (!c) continue;
            // Stays null for progression, which has no tax box here. Reading zg->PIT36 is possible
            // because the column was found just before.
            TFormNode* podatek =
                !progresja && zg->PIT36->DzialOsob ? zg->PIT36->DzialOsob->PITZG_BPodatekDzialOsob : nullptr;
            // Unlike at home, the tax alone is enough: an annex with only that box filled gives no
            // item in the progression pass and one in the proportional pass. Count choices do not
            // matter for the decision.
            if (EmptyForAsy(c->PrzychDzialOsob) && EmptyForAsy(c->Art13Pkt2iOd4Do6i8Kw) &&
                EmptyForAsy(c->Art13Pkt7Kw) && EmptyForAsy(c->Art13Pkt9Kw) &&
                EmptyForAsy(c->PrzychDzialOsobUmZlecArt13Pkt8) &&
                EmptyForAsy(c->KosztyDzialOsobUmZlecArt13Pkt8) && (!podatek || podatek->GetEmpty()))
                continue;
            // The method goes along with the annex, so the new item can match the column being
            // read. A null result stays null through the cast and is skipped below.
            auto* i = static_cast<TDzialalnoscOsobistaZagranica*>(AddZagranicaFromZG(zg, pKogo, progresja));
            if (!i) continue;
            Read(i->FPrzychod, c->PrzychDzialOsob);
            Read(i->FKosztyArt2, c->Art13Pkt2iOd4Do6i8Kw);
            Read(i->FKosztyArt7, c->Art13Pkt7Kw);
            Read(i->FJeden[1], Opcja(c->Art13Pkt7IloscPodm, 0));
            Read(i->FWiele[1], Opcja(c->Art13Pkt7IloscPodm, 1));
            Read(i->FKosztyArt9, c->Art13Pkt9Kw);
            Read(i->FJeden[2], Opcja(c->Art13Pkt9IloscPodm, 0));
            Read(i->FWiele[2], Opcja(c->Art13Pkt9IloscPodm, 1));
            Read(i->FPrzychUmZlec, c->PrzychDzialOsobUmZlecArt13Pkt8);
            Read(i->FKosztyUmZlec, c->KosztyDzialOsobUmZlecArt13Pkt8);
            Read(i->FPodatek, podatek);
        }
}

// Hands the collection out as its base type, so callers need not know the concrete class.
TAsyCollection* MakeDzialalnoscOsobistaCol(TSysNode* pRoot) {
    return NewAsyNode<TDzialalnoscOsobistaCol>(pRoot);
}
