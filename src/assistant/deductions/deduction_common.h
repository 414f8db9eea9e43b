#pragma once
// What the deduction topics share: the person key of an item's JSON, the deceased-spouse check and its
// texts, the walk over the PIT/O annexes of the settlement's returns, the placement of a rate branch
// (return, PIT/O, position) and the per-person topic collection.

#include "assistant/engine/asystent.h"
#include "assistant/engine/engine_nodes.h"
#include "assistant/engine/holder_tree.h"

#include <QJsonValue>
#include <algorithm>
#include <array>
#include <functional>

class TPITO;
namespace Ex2022::PITOClasses {
class TOdliczeniaOdDochodu;
class TOdliczeniaOdPodatku;
} // namespace Ex2022::PITOClasses

namespace uAstOdliczenia {

// The rate branch of an answer: the return its amounts go to.
enum class TGalaz : uint8_t { Skala, Ryczalt, Liniowka };

// The person of an item's JSON ("Kogo": "Podatnik"/"Malzonek", plain or as {"Value": ...}); kdUndef when
// it cannot be read.
TKogoDane KogoZJSON(const QJsonValue& pElement);

// The settlement marks the spouse as deceased.
bool MalzonekZmarl(const TAsyNode* pNode);
// The messages on a deceased spouse's answers that would go to the spouse's own return.
QString TekstZmarlyKwota();
QString TekstZmarlyDane();
// Adds a message of weight Mid to the field.
void DodajKomunikat(TAsyField* pField, const QString& pText);

TPITO* PITOHoldera(const THolder* pHolder);
// The first PIT/O of a top-level holder (none when it has none).
TPITO* PierwszyPITO(THolder* pHolder);
// Every PIT/O below the top-level holder, in index order.
void DlaKazdegoPITO(THolder* pHolder, const std::function<void(TPITO*)>& pFn);
// Every PIT/O below every top-level holder; pFilter (when given) chooses the holders.
void DlaKazdegoPITOZestawu(THZestaw* pZestaw, const std::function<bool(THolder*)>& pFilter,
                           const std::function<void(THolder*, TPITO*)>& pFn);
bool JestSkalaLub28(THolder* pHolder);

Ex2022::PITOClasses::TOdliczeniaOdDochodu* CzescDochodu(TPITO* pPITO, int pPozycja);
Ex2022::PITOClasses::TOdliczeniaOdPodatku* CzescPodatku(TPITO* pPITO, int pPozycja);
Ex2022::PITOClasses::TOdliczeniaOdDochodu* CzescDochoduOsoby(TPITO* pPITO, TKogoDane pKogo);
Ex2022::PITOClasses::TOdliczeniaOdPodatku* CzescPodatkuOsoby(TPITO* pPITO, TKogoDane pKogo);

// Where a branch of a person's answers goes.
struct TMiejsce {
    THolder* Zeznanie = nullptr; // the return
    TPITO* PITO = nullptr;
    int Pozycja = 1;
};
// The form person of a branch: the spouse's scale answers go to the taxpayer's return unless the spouses
// settle separately.
TKogoDane OsobaFormularza(THZestaw* pZestaw, TGalaz pGalaz, TKogoDane pKogo);
// Position 2 only for the spouse's scale answers of a joint settlement.
int PozycjaGalezi(THZestaw* pZestaw, TGalaz pGalaz, TKogoDane pKogo);
// The return of the branch (found or, with pUtworz, created; the scale kind asked of the engine root with
// pDomyslny) and its first PIT/O (found or created with pUtworzPITO).
TMiejsce Umiesc(TAsyNode* pTopic, TGalaz pGalaz, TKogoDane pKogo, TPITSkalaRodzajPowiazan pDomyslny,
                bool pUtworz = true, bool pUtworzPITO = true);

// Reads a box into the field (messages loaded); nothing without a box.
void Wczytaj(TAsyField* pField, TPoleFormularza* pBox);
// Writes the field into the box (not forced, no short lock); nothing without a box.
void Zapisz(TAsyField* pField, TPoleFormularza* pBox);
void Wyczysc(TFormNode* pNode);
bool Wypelnione(TFormNode* pNode);
bool NiePusty(TFormNode* pNode);
bool NieNull(TFormNode* pNode);

// A topic collection with one item per person. Add gives the existing item (ZwracajIstniejacy) or none
// for a person who has one; with BlokujPrzyPowiadomieniu no item is added while the collection processes
// a change notification.
template <class TItem, class TItemIntf, class TColIntf>
class TOsobowaCol : public TAsyCollection, public virtual TColIntf {
public:
    TOsobowaCol(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyCollection(AParent, ATextId, AJSONTag) {}
    TIntfPtr<TItemIntf> Add(TKogoDane Kogo) override { return TIntfPtr<TItemIntf>(Dodaj(Kogo)); }
    TItem* Dodaj(TKogoDane pKogo) {
        if (pKogo != kdPod && pKogo != kdMal) return nullptr;
        if (FBlokujPrzyPowiadomieniu && FChangeNotificationProcessing) return nullptr;
        if (TSubNode* e = GetItemByKogo(pKogo)) return FZwracajIstniejacy ? static_cast<TItem*>(e) : nullptr;
        return static_cast<TItem*>(AddNotified([&] { return NewAsyNode<TItem>(this, pKogo); }));
    }
    TItem* Osoby(TKogoDane pKogo) const { return static_cast<TItem*>(GetItemByKogo(pKogo)); }
    // The person's item, added on first need (reconstruction).
    TItem* Wez(TKogoDane pKogo) {
        if (TItem* i = Osoby(pKogo)) return i;
        return Dodaj(pKogo);
    }
    TItem* Pozycja(int i) const { return static_cast<TItem*>(Item(i)); }
    // A generic add takes the first person without an item.
    TSubNode* CreateItem(const QString&) override {
        for (TKogoDane k : {kdPod, kdMal})
            if (!GetItemByKogo(k)) return NewAsyNode<TItem>(this, k);
        return nullptr;
    }
    void AddItemFromJSON(const QJsonValue& pElement) override {
        const TKogoDane k = KogoZJSON(pElement);
        if (k == kdUndef) return;
        AssignItemJSON(Dodaj(k), TJSONWrapper::QtValueText(pElement));
    }
    void Update() override {
        TAsyCollection::Update();
        TRootNode* r = GetAsystent();
        if (r && r->Reconstruction()) {
            if (THZestaw* z = GetHolder()) Odbuduj(z);
            return;
        }
        const std::vector<TSubNode*> items = FItems;
        for (TSubNode* i : items)
            i->Update();
    }
    // Rebuilds the items from the forms (reconstruction pass).
    virtual void Odbuduj(THZestaw* pZestaw) = 0;

protected:
    void* QueryIntf(const QUuid& IID) override {
        if (IID == TColIntf::IID) return static_cast<TColIntf*>(this);
        return TAsyCollection::QueryIntf(IID);
    }
    bool FZwracajIstniejacy = false;
    bool FBlokujPrzyPowiadomieniu = false;
};

// Marks every node below ready to be written into the forms.
void InicjujPola(TAsyNode* pNode);
// Marks the item's fields ready to be written, then reads each from its bound box.
void OdswiezPola(TAsyNode* pItem, const std::vector<TAsyField*>& pFields);

} // namespace uAstOdliczenia
