/*
 * Declares a reference-counted view that offers a person's data as 41 typed getters over one array
 * of items. A getter passes its fixed row number to Item, which reads the slot and asks the item
 * for the typed interface. The slots are filled by Rebind, called from the constructor and again
 * whenever the form set changes. The same row numbers index the table returned by PodatnikSources,
 * so the table, the getters and the item count must change together.
 */
#pragma once
// TPodatnik: one flat view of a person of the settlement (identity, address, tax office, family flags and the
// split of the deductions and contributions between the returns). Each value is a typed item bound to the box
// of the person's node of the form set, so reading and writing through the view reads and writes the model.
// A box the person's node does not hold (yet) gives no item.

#include "transfer/data_transfer_base.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/data_transfer_item.h"

#include <array>

class TDataTransferSet;
class TDataTransferItem;
class TFormNode;

// The getters stand in row order, from row 0 for GetNrIdent to row 40 for the last one. They
// return the item and not its value, and the result is empty when the row has no box, so a caller
// has to test it before use.
class IPodatnik : public virtual IInterface {
public:
    // The key QueryInterface compares against; a client that asks with a different value does not
    // get this interface.
    static inline const QUuid IID = QUuid::fromString(u"{9B2372FD-8FC4-4C7E-BC0A-0C57B9525CCD}");
    virtual TIntfPtr<IDataTransferString> GetNrIdent() = 0;
    virtual TIntfPtr<IDataTransferString> GetNazwisko() = 0;
    virtual TIntfPtr<IDataTransferString> GetImie() = 0;
    virtual TIntfPtr<IDataTransferDate> GetDataUrodzenia() = 0;
    virtual TIntfPtr<IDataTransferString> GetKraj() = 0;
    virtual TIntfPtr<IDataTransferString> GetWojewodztwo() = 0;
    virtual TIntfPtr<IDataTransferString> GetPowiat() = 0;
    virtual TIntfPtr<IDataTransferString> GetGmina() = 0;
    virtual TIntfPtr<IDataTransferString> GetUlica() = 0;
    virtual TIntfPtr<IDataTransferString> GetNrDomu() = 0;
    virtual TIntfPtr<IDataTransferString> GetNrLokalu() = 0;
    virtual TIntfPtr<IDataTransferString> GetMiescowosc() = 0;
    virtual TIntfPtr<IDataTransferString> GetKodPocztowy() = 0;
    virtual TIntfPtr<IDataTransferString> GetPoczta() = 0;
    virtual TIntfPtr<IDataTransferString> GetUrzadSkarbowy() = 0;
    virtual TIntfPtr<IDataTransferBool> GetWykazTenUrzad() = 0;
    virtual TIntfPtr<IDataTransferBool> GetPodatnikBezMalzonka() = 0;
    virtual TIntfPtr<IDataTransferBool> GetMalzonekZmarl() = 0;
    virtual TIntfPtr<IDataTransferBool> GetBrakWspolnMajatkow() = 0;
    virtual TIntfPtr<IDataTransferBool> GetKwotyTylkoNa36() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetRazemKwOdliczenOdDochPrzychPITWejsc() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37() = 0;
    virtual TIntfPtr<IDataTransferBool> GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetRazemKwSkladekZUSPITWejsc() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28() = 0;
    virtual TIntfPtr<IDataTransferBool> GetPodzialKwSkladekZUSPITWejscObliczAuto() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetRazemKwSkladekZdrowotnychPITWejsc() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28() = 0;
    virtual TIntfPtr<IDataTransferBool> GetPodzialKwSkladekZdrowotnychPITWejscObliczAuto() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZdrowotnych() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZUS() = 0;
    virtual TIntfPtr<IDataTransferBool> GetKwSkladekZUSZdrowotnychDoOdliczObliczAuto() = 0;
    virtual TIntfPtr<IDataTransferCurr>
    GetLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc() = 0;
    virtual TIntfPtr<IDataTransferCurr>
    GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28() = 0;
    virtual TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28() = 0;

protected:
    // Protected and not virtual, so client code cannot delete a view through this interface; its
    // lifetime is left to the implementing object.
    ~IPodatnik() = default;
};

// Holds two kinds of pointer: the set, which it only refers to, and the items, on each of which it
// owns one reference. Values are not cached here, since a getter hands out the bound item itself.
class TPodatnik : public UDataTransferImpl::TMainInterfacedObject, public virtual IPodatnik {
public:
    // Sizes the slots and the source table and bounds the loop in Rebind. To add a row, raise this
    // to 42, append the source as row 41 and add a getter that calls Item with 41. If the count is
    // raised without a new source, the last table entry is left with null names.
    static constexpr int cItemCount = 41;
    // Binds at once, so the getters work right after construction. A null pZestaw is accepted and
    // gives a view with no items.
    TPodatnik(TDataTransferSet* pZestaw, TKogoDanePIT Kogo, bool pAutoFree);
    ~TPodatnik() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    // Binds the items to the boxes of the set's current form set (after a change of the form set; items a
    // client still holds keep their old, dead binding).
    void Rebind();
    // The item of a row (0 to 40); none when the person's node lacks the box.
    TDataTransferItem* ItemAt(int pIndex) const {
        // Unlike Item, this checks the range: -1 and 41 both give null. The pointer is borrowed,
        // with no reference added, so a caller that keeps it past the next Rebind or the end of
        // the view must take its own.
        return pIndex >= 0 && pIndex < cItemCount ? FItems[size_t(pIndex)] : nullptr;
    }

    // The number in each getter is the row in the source table, and the interface type must suit
    // the box bound there. Neither is checked by the compiler against the table, so a wrong number
    // still builds.
    TIntfPtr<IDataTransferString> GetNrIdent() override { return Item<IDataTransferString>(0); }
    TIntfPtr<IDataTransferString> GetNazwisko() override { return Item<IDataTransferString>(1); }
    // Reads the box named PierwszeImie; the getter's name and the box's name differ.
    TIntfPtr<IDataTransferString> GetImie() override { return Item<IDataTransferString>(2); }
    TIntfPtr<IDataTransferDate> GetDataUrodzenia() override { return Item<IDataTransferDate>(3); }
    TIntfPtr<IDataTransferString> GetKraj() override { return Item<IDataTransferString>(4); }
    TIntfPtr<IDataTransferString> GetWojewodztwo() override { return Item<IDataTransferString>(5); }
    TIntfPtr<IDataTransferString> GetPowiat() override { return Item<IDataTransferString>(6); }
    TIntfPtr<IDataTransferString> GetGmina() override { return Item<IDataTransferString>(7); }
    TIntfPtr<IDataTransferString> GetUlica() override { return Item<IDataTransferString>(8); }
    TIntfPtr<IDataTransferString> GetNrDomu() override { return Item<IDataTransferString>(9); }
    TIntfPtr<IDataTransferString> GetNrLokalu() override { return Item<IDataTransferString>(10); }
    // The getter is spelled differently from its box, Miejscowosc, which does no harm because the
    // link is the number 11 and not the name.
    TIntfPtr<IDataTransferString> GetMiescowosc() override { return Item<IDataTransferString>(11); }
    TIntfPtr<IDataTransferString> GetKodPocztowy() override { return Item<IDataTransferString>(12); }
    TIntfPtr<IDataTransferString> GetPoczta() override { return Item<IDataTransferString>(13); }
    TIntfPtr<IDataTransferString> GetUrzadSkarbowy() override { return Item<IDataTransferString>(14); }
    // Row 15 is the tax office flag whose table name starts with Ten_; Rebind takes its box
    // straight from the person's node, as it does for row 14.
    TIntfPtr<IDataTransferBool> GetWykazTenUrzad() override { return Item<IDataTransferBool>(15); }
    TIntfPtr<IDataTransferBool> GetPodatnikBezMalzonka() override { return Item<IDataTransferBool>(16); }
    TIntfPtr<IDataTransferBool> GetMalzonekZmarl() override { return Item<IDataTransferBool>(17); }
    TIntfPtr<IDataTransferBool> GetBrakWspolnMajatkow() override { return Item<IDataTransferBool>(18); }
    TIntfPtr<IDataTransferBool> GetKwotyTylkoNa36() override { return Item<IDataTransferBool>(19); }
    // Rows 20 to 22 are found under the node for section O: a total, the part for PIT-36 and
    // PIT-37, and the flag for the automatic split. The part for PIT-28 is not next to them but in
    // row 40.
    TIntfPtr<IDataTransferCurr> GetRazemKwOdliczenOdDochPrzychPITWejsc() override {
        return Item<IDataTransferCurr>(20);
    }
    TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37() override {
        return Item<IDataTransferCurr>(21);
    }
    TIntfPtr<IDataTransferBool> GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() override {
        return Item<IDataTransferBool>(22);
    }
    // Rows 23 to 26 come from section Z, where both parts and the flag follow the total directly.
    TIntfPtr<IDataTransferCurr> GetRazemKwSkladekZUSPITWejsc() override {
        return Item<IDataTransferCurr>(23);
    }
    TIntfPtr<IDataTransferCurr> GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37() override {
        return Item<IDataTransferCurr>(24);
    }
    TIntfPtr<IDataTransferCurr> GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28() override {
        return Item<IDataTransferCurr>(25);
    }
    TIntfPtr<IDataTransferBool> GetPodzialKwSkladekZUSPITWejscObliczAuto() override {
        return Item<IDataTransferBool>(26);
    }
    // Rows 27 to 31 come from section H, which has three parts, one more than section Z, because
    // PIT-36L has its own.
    TIntfPtr<IDataTransferCurr> GetRazemKwSkladekZdrowotnychPITWejsc() override {
        return Item<IDataTransferCurr>(27);
    }
    TIntfPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37() override {
        return Item<IDataTransferCurr>(28);
    }
    TIntfPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L() override {
        return Item<IDataTransferCurr>(29);
    }
    TIntfPtr<IDataTransferCurr> GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28() override {
        return Item<IDataTransferCurr>(30);
    }
    TIntfPtr<IDataTransferBool> GetPodzialKwSkladekZdrowotnychPITWejscObliczAuto() override {
        return Item<IDataTransferBool>(31);
    }
    // Rows 32 to 36 have no section: their boxes are searched by name from the person's node
    // itself and not from one of the split nodes.
    TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZdrowotnych() override {
        return Item<IDataTransferCurr>(32);
    }
    TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZUS() override { return Item<IDataTransferCurr>(33); }
    TIntfPtr<IDataTransferBool> GetKwSkladekZUSZdrowotnychDoOdliczObliczAuto() override {
        return Item<IDataTransferBool>(34);
    }
    TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154() override {
        return Item<IDataTransferCurr>(35);
    }
    TIntfPtr<IDataTransferCurr> GetLacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148() override {
        return Item<IDataTransferCurr>(36);
    }
    // Rows 37 to 39 return to section O, so they share a root node with rows 20 to 22.
    TIntfPtr<IDataTransferCurr> GetRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc() override {
        return Item<IDataTransferCurr>(37);
    }
    TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37() override {
        return Item<IDataTransferCurr>(38);
    }
    TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28() override {
        return Item<IDataTransferCurr>(39);
    }
    // Completes the group of rows 20 to 22; the number 40 is also the highest valid index.
    TIntfPtr<IDataTransferCurr> GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28() override {
        return Item<IDataTransferCurr>(40);
    }

private:
    // Does not check the index, so it may only be called with constants from 0 to 40, as the
    // getters do.
    template <class I> TIntfPtr<I> Item(int pIndex) {
        TDataTransferItem* item = FItems[size_t(pIndex)];
        // An empty slot is answered here with an empty pointer, so Supports is called only with a
        // real item.
        return item ? Supports<I>(static_cast<IDataTransferItem*>(item)) : nullptr;
    }
    // Leaves every slot null, so calling it twice in a row is harmless.
    void ReleaseItems();

    // Not owned and not counted. Rebind reads through it, so the set must still exist whenever
    // Rebind is called.
    TDataTransferSet* FZestaw;
    // Fixed at construction to kdPod or kdMal and cast back to TKogoDane in Rebind; a view never
    // switches to the other person.
    int FKogo; // the model's person code
    // The braces set all slots to null, which the first ReleaseItems relies on. A slot that is not
    // null holds one reference of this view.
    std::array<TDataTransferItem*, cItemCount> FItems{};
};

// The source box of a row of the view: section ("D", "O", "Z", "H" or none) and the box's name.
struct TPodatnikSource {
    // Compared exactly and in upper case. D means the identity block, O, Z and H each name one
    // split node, and an empty string means the person's node.
    const char* Section;
    // UTF-8 text. For section D it must equal a name listed in IdentityBox; for rows looked up by
    // path it is the path handed to ResolveFieldMapPath.
    const char* Box;
};
// The table is built on the first call and lives until the program ends, so the returned reference
// may be kept.
const std::array<TPodatnikSource, TPodatnik::cItemCount>& PodatnikSources();
