/*
 * Holds a person's PIT/O deduction answers by rate branch and passes them between the assistant
 * and the annexes. An item node keeps raw pointers to its answer fields and exposes them in two
 * ways: typed getters for callers that hold the interface, and selectors taking a TGalaz for code
 * that treats the branches alike. A collection keeps the items and overrides the steps that
 * rebuild them, fill and clear forms and settle the settlement kind. Topics of one shape share a
 * class template whose last parameter fixes the differences at compile time. Donations stand
 * apart: one item there covers both persons.
 */
#pragma once
// The deduction topics of the assistant: per person (and, for donations, per donation) the answers that go
// into the PIT/O annexes of the person's returns by rate branch, read back after the annexes computed
// them, rebuilt from a settlement, and the settlement kind they require.

#include "assistant/deductions/deduction_common.h"
#include "assistant/engine/topics_deductions.h"

// ---------------------------------------------------------------- items with one answer set per person

class TUlgaAbolicyjna : public TKogoNode, public virtual IUlgaAbolicyjna {
public:
    TUlgaAbolicyjna(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TUlgaAbolicyjna"), QString(), AKogo) {}
    // Set-up that relies on this override has to run after the object is fully built: a virtual
    // call from a base constructor would not reach it, and the nullptr initialisers of the field
    // pointers below run after the base constructors. Until the pointers are assigned, the getters
    // have nothing to hand out.
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyBoolean> GetSposobSkalaPrzezProgram() override { return FSposobSkalaPrzezProgram; }
    TIntfPtr<IAsyBoolean> GetSposobSkalaSamodzielnie() override { return FSposobSkalaSamodzielnie; }
    TIntfPtr<IAsyBoolean> GetSkalaOsiagnalTylkoDochody() override { return FSkalaOsiagnalTylkoDochody; }
    TIntfPtr<IAsyBoolean> GetSkalaOsiagnalNIETylkoDochody() override { return FSkalaOsiagnalNIETylkoDochody; }
    TIntfPtr<IAsyBoolean> GetSkalaNieOsiagnal() override { return FSkalaNieOsiagnal; }
    TIntfPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gSkala() override {
        return FSkladkSpolecznDotUlgArt27gSkala;
    }
    TIntfPtr<IAsyCurrency> GetKwotaSkala() override { return FKwotaSkala; }
    TIntfPtr<IAsyCurrency> GetSkala_pp1UlgaArt27gPrzedLimitem() override {
        return FSkala_pp1UlgaArt27gPrzedLimitem;
    }
    TIntfPtr<IAsyBoolean> GetSposobRyczaltPrzezProgram() override { return FSposobRyczaltPrzezProgram; }
    TIntfPtr<IAsyBoolean> GetSposobRyczaltSamodzielnie() override { return FSposobRyczaltSamodzielnie; }
    TIntfPtr<IAsyBoolean> GetRyczaltOsiagnalTylkoDochody() override { return FRyczaltOsiagnalTylkoDochody; }
    TIntfPtr<IAsyBoolean> GetRyczaltOsiagnalNIETylkoDochody() override {
        return FRyczaltOsiagnalNIETylkoDochody;
    }
    TIntfPtr<IAsyBoolean> GetRyczaltNieOsiagnal() override { return FRyczaltNieOsiagnal; }
    TIntfPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gRyczalt() override {
        return FSkladkSpolecznDotUlgArt27gRyczalt;
    }
    TIntfPtr<IAsyCurrency> GetKwotaRyczalt() override { return FKwotaRyczalt; }
    TIntfPtr<IAsyCurrency> GetRyczalt_pp1UlgaArt27gPrzedLimitem() override {
        return FRyczalt_pp1UlgaArt27gPrzedLimitem;
    }
    TIntfPtr<IAsyBoolean> GetSposobLiniowkaPrzezProgram() override { return FSposobLiniowkaPrzezProgram; }
    TIntfPtr<IAsyBoolean> GetSposobLiniowkaSamodzielnie() override { return FSposobLiniowkaSamodzielnie; }
    TIntfPtr<IAsyBoolean> GetLiniowkaOsiagnalTylkoDochody() override { return FLiniowkaOsiagnalTylkoDochody; }
    TIntfPtr<IAsyBoolean> GetLiniowkaOsiagnalNIETylkoDochody() override {
        return FLiniowkaOsiagnalNIETylkoDochody;
    }
    TIntfPtr<IAsyBoolean> GetLiniowkaNieOsiagnal() override { return FLiniowkaNieOsiagnal; }
    TIntfPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gLiniowka() override {
        return FSkladkSpolecznDotUlgArt27gLiniowka;
    }
    TIntfPtr<IAsyCurrency> GetKwotaLiniowka() override { return FKwotaLiniowka; }
    TIntfPtr<IAsyCurrency> GetLiniowka_pp1UlgaArt27gPrzedLimitem() override {
        return FLiniowka_pp1UlgaArt27gPrzedLimitem;
    }
    void Update() override;
    void CheckErrors() override;
    // The eight fields of a branch in the order of the PIT/O rows: amount, contributions, before the
    // limit, the three income kinds, the two methods.
    struct TPolaGalezi {
        // The struct gives its pointers no initial value, unlike the fields of the class, so code
        // that fills it must set all eight. Amount, contributions and the value before the limit
        // have one type, and so do the five flags, which means that two of them swapped in a
        // positional initialiser still compile.
        TAsyCurrency* Kwota;
        TAsyCurrency* Skladki;
        TAsyCurrency* PrzedLimitem;
        TAsyBoolean* Tylko;
        TAsyBoolean* NieTylko;
        TAsyBoolean* Nie;
        TAsyBoolean* PrzezProgram;
        TAsyBoolean* Samodzielnie;
    };
    // Lets callers handle the three branches with one piece of code instead of naming 24 fields.
    // The struct is returned by value but its members are pointers, so writing through them
    // changes this node's own answers, even though the method is const.
    TPolaGalezi Galaz(uAstOdliczenia::TGalaz pGalaz) const;

    // Three branches with the same eight answers make 24 fields. They are declared in another
    // order than TPolaGalezi: the methods come first here and last there, and the contributions
    // stand before the amount here but after it there. Match them by name, not by position.
    TAsyBoolean* FSposobSkalaPrzezProgram = nullptr;
    TAsyBoolean* FSposobSkalaSamodzielnie = nullptr;
    TAsyBoolean* FSkalaOsiagnalTylkoDochody = nullptr;
    TAsyBoolean* FSkalaOsiagnalNIETylkoDochody = nullptr;
    TAsyBoolean* FSkalaNieOsiagnal = nullptr;
    TAsyCurrency* FSkladkSpolecznDotUlgArt27gSkala = nullptr;
    TAsyCurrency* FKwotaSkala = nullptr;
    TAsyCurrency* FSkala_pp1UlgaArt27gPrzedLimitem = nullptr;
    TAsyBoolean* FSposobRyczaltPrzezProgram = nullptr;
    TAsyBoolean* FSposobRyczaltSamodzielnie = nullptr;
    TAsyBoolean* FRyczaltOsiagnalTylkoDochody = nullptr;
    TAsyBoolean* FRyczaltOsiagnalNIETylkoDochody = nullptr;
    TAsyBoolean* FRyczaltNieOsiagnal = nullptr;
    TAsyCurrency* FSkladkSpolecznDotUlgArt27gRyczalt = nullptr;
    TAsyCurrency* FKwotaRyczalt = nullptr;
    TAsyCurrency* FRyczalt_pp1UlgaArt27gPrzedLimitem = nullptr;
    TAsyBoolean* FSposobLiniowkaPrzezProgram = nullptr;
    TAsyBoolean* FSposobLiniowkaSamodzielnie = nullptr;
    TAsyBoolean* FLiniowkaOsiagnalTylkoDochody = nullptr;
    TAsyBoolean* FLiniowkaOsiagnalNIETylkoDochody = nullptr;
    TAsyBoolean* FLiniowkaNieOsiagnal = nullptr;
    TAsyCurrency* FSkladkSpolecznDotUlgArt27gLiniowka = nullptr;
    TAsyCurrency* FKwotaLiniowka = nullptr;
    TAsyCurrency* FLiniowka_pp1UlgaArt27gPrzedLimitem = nullptr;

protected:
    // The result is an untyped pointer, so it must already point at the subobject of the requested
    // interface. The interface is a virtual base and need not start at the address of the object;
    // returning this directly as void* would lose the adjustment that a conversion to the
    // interface type makes.
    void* QueryIntf(const QUuid& IID) override;
};

// Per branch the item has an amount, a description and an EToll amount, so nine fields for three
// branches. The selector names Kwota, Opis and EToll match those of TInneOdliczeniaOdPodatku,
// which allows one collection template to work with both item types.
class TInneOdliczeniaOdDochodu : public TKogoNode, public virtual IInneOdliczeniaOdDochodu {
public:
    TInneOdliczeniaOdDochodu(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TInneOdliczeniaOdDochodu"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetKwotaSkala() override { return FKwotaSkala; }
    TIntfPtr<IAsyText> GetOpisSkala() override { return FOpisSkala; }
    TIntfPtr<IAsyCurrency> GetKwotaRyczalt() override { return FKwotaRyczalt; }
    TIntfPtr<IAsyText> GetOpisRyczalt() override { return FOpisRyczalt; }
    TIntfPtr<IAsyCurrency> GetKwotaLiniowka() override { return FKwotaLiniowka; }
    TIntfPtr<IAsyText> GetOpisLiniowka() override { return FOpisLiniowka; }
    TIntfPtr<IAsyCurrency> GetSkalaEToll() override { return FSkalaEToll; }
    TIntfPtr<IAsyCurrency> GetRyczaltEToll() override { return FRyczaltEToll; }
    TIntfPtr<IAsyCurrency> GetLiniowkaEToll() override { return FLiniowkaEToll; }
    void Update() override;
    void CheckErrors() override;
    // The three selectors return the concrete field nodes and not interface pointers. A value
    // written through the result therefore lands in the same node that the matching getter, such
    // as GetKwotaSkala for the Skala branch, exposes.
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const;
    uAstSystem::TAsyText* Opis(uAstOdliczenia::TGalaz pGalaz) const;
    TAsyCurrency* EToll(uAstOdliczenia::TGalaz pGalaz) const;

    TAsyCurrency* FKwotaSkala = nullptr;
    uAstSystem::TAsyText* FOpisSkala = nullptr;
    TAsyCurrency* FKwotaRyczalt = nullptr;
    uAstSystem::TAsyText* FOpisRyczalt = nullptr;
    TAsyCurrency* FKwotaLiniowka = nullptr;
    uAstSystem::TAsyText* FOpisLiniowka = nullptr;
    TAsyCurrency* FSkalaEToll = nullptr;
    TAsyCurrency* FRyczaltEToll = nullptr;
    TAsyCurrency* FLiniowkaEToll = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Counterpart of the income item without the EToll amounts: six fields, an amount and a
// description for each of the three branches.
class TInneOdliczeniaOdPodatku : public TKogoNode, public virtual IInneOdliczeniaOdPodatku {
public:
    TInneOdliczeniaOdPodatku(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TInneOdliczeniaOdPodatku"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetKwotaSkala() override { return FKwotaSkala; }
    TIntfPtr<IAsyText> GetOpisSkala() override { return FOpisSkala; }
    TIntfPtr<IAsyCurrency> GetKwotaRyczalt() override { return FKwotaRyczalt; }
    TIntfPtr<IAsyText> GetOpisRyczalt() override { return FOpisRyczalt; }
    TIntfPtr<IAsyCurrency> GetKwotaLiniowka() override { return FKwotaLiniowka; }
    TIntfPtr<IAsyText> GetOpisLiniowka() override { return FOpisLiniowka; }
    void Update() override;
    void CheckErrors() override;
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const;
    uAstSystem::TAsyText* Opis(uAstOdliczenia::TGalaz pGalaz) const;
    // Gives null for any branch because this item has no such field. The method exists so that
    // code written against both item types can make the same call, and such code has to test the
    // pointer before using it.
    TAsyCurrency* EToll(uAstOdliczenia::TGalaz) const { return nullptr; }

    TAsyCurrency* FKwotaSkala = nullptr;
    uAstSystem::TAsyText* FOpisSkala = nullptr;
    TAsyCurrency* FKwotaRyczalt = nullptr;
    uAstSystem::TAsyText* FOpisRyczalt = nullptr;
    TAsyCurrency* FKwotaLiniowka = nullptr;
    uAstSystem::TAsyText* FOpisLiniowka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Two branches only, Skala and Ryczalt; the interface has no getter for Liniowka here. The item
// has the same shape as TWyszkolUczniow and TSkladkiSpolGosp, and the three share the collection
// template TJednaKwotaCol.
class TZwrotNienalezniePobranychSwiadczen : public TKogoNode,
                                            public virtual IZwrotNienalezniePobranychSwiadczen {
public:
    TZwrotNienalezniePobranychSwiadczen(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TZwrotNienalezniePobranychSwiadczen"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetSkala() override { return FSkala; }
    TIntfPtr<IAsyCurrency> GetRyczalt() override { return FRyczalt; }
    void Update() override;
    void CheckErrors() override;
    // Only Skala is compared, so any other value gives FRyczalt and null is never used to signal a
    // branch the item lacks. Call it for the two existing branches only: a loop over three
    // branches would meet the FRyczalt amount twice, turning 100 into 200 in a sum.
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const {
        return pGalaz == uAstOdliczenia::TGalaz::Skala ? FSkala : FRyczalt;
    }

    TAsyCurrency* FSkala = nullptr;
    TAsyCurrency* FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Kept as a type of its own although its fields equal those of its two siblings, because the item
// type and its interface are arguments of the collection template and tell the topics apart.
class TWyszkolUczniow : public TKogoNode, public virtual IWyszkolUczniow {
public:
    TWyszkolUczniow(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TWyszkolUczniow"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetSkala() override { return FSkala; }
    TIntfPtr<IAsyCurrency> GetRyczalt() override { return FRyczalt; }
    void Update() override;
    void CheckErrors() override;
    // Same two-way choice as in TZwrotNienalezniePobranychSwiadczen: what is not Skala is answered
    // with FRyczalt, so the caller has to leave out a third branch itself.
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const {
        return pGalaz == uAstOdliczenia::TGalaz::Skala ? FSkala : FRyczalt;
    }

    TAsyCurrency* FSkala = nullptr;
    TAsyCurrency* FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TSkladkiSpolGosp : public TKogoNode, public virtual ISkladkiSpolGosp {
public:
    TSkladkiSpolGosp(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TSkladkiSpolGosp"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetSkala() override { return FSkala; }
    TIntfPtr<IAsyCurrency> GetRyczalt() override { return FRyczalt; }
    void Update() override;
    void CheckErrors() override;
    // The name and signature must stay equal to those of the other single-amount items, since
    // TJednaKwotaCol takes any of them as TItem.
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const {
        return pGalaz == uAstOdliczenia::TGalaz::Skala ? FSkala : FRyczalt;
    }

    TAsyCurrency* FSkala = nullptr;
    TAsyCurrency* FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Adds to the two branch amounts one answer that belongs to the person as a whole, which is why
// this topic has a collection of its own instead of using TJednaKwotaCol.
class TInternet : public TKogoNode, public virtual IInternet {
public:
    TInternet(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TInternet"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyBoolean> GetKorzystalRokPoprzedni() override { return FKorzystalRokPoprzedni; }
    TIntfPtr<IAsyCurrency> GetSkala() override { return FSkala; }
    TIntfPtr<IAsyCurrency> GetRyczalt() override { return FRyczalt; }
    void Update() override;
    void CheckErrors() override;
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const {
        return pGalaz == uAstOdliczenia::TGalaz::Skala ? FSkala : FRyczalt;
    }

    // One flag for both branches. A change to it concerns the Skala and the Ryczalt amount alike,
    // so it has no place in the per-branch selector Kwota.
    TAsyBoolean* FKorzystalRokPoprzedni = nullptr;
    TAsyCurrency* FSkala = nullptr;
    TAsyCurrency* FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TTermomodernizacja : public TKogoNode, public virtual ITermomodernizacja {
public:
    TTermomodernizacja(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TTermomodernizacja"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetSkala() override { return FSkala; }
    TIntfPtr<IAsyCurrency> GetLiniowka() override { return FLiniowka; }
    TIntfPtr<IAsyCurrency> GetRyczalt() override { return FRyczalt; }
    void Update() override;
    void CheckErrors() override;
    // Covers three branches, unlike the two-way Kwota of the items above, so its choice cannot be
    // reduced to a single comparison with Skala.
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const;
    // This item has no flags, so the answer is null for any branch. It mirrors TIKZE::Kwadrat so
    // that both types fit TTrzyGalezieCol; shared code must check for null or leave the call out
    // when its IKZE parameter is false.
    TAsyBoolean* Kwadrat(uAstOdliczenia::TGalaz) const { return nullptr; }

    TAsyCurrency* FSkala = nullptr;
    TAsyCurrency* FLiniowka = nullptr;
    TAsyCurrency* FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Has the same three amounts as TTermomodernizacja and pairs each with a flag, so Kwota and
// Kwadrat called with the same branch give the two fields that belong together.
class TIKZE : public TKogoNode, public virtual IIKZE {
public:
    TIKZE(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TIKZE"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyCurrency> GetSkala() override { return FSkala; }
    TIntfPtr<IAsyCurrency> GetLiniowka() override { return FLiniowka; }
    TIntfPtr<IAsyCurrency> GetRyczalt() override { return FRyczalt; }
    TIntfPtr<IAsyBoolean> GetSkalaKwadrat() override { return FSkalaKwadrat; }
    TIntfPtr<IAsyBoolean> GetLiniowkaKwadrat() override { return FLiniowkaKwadrat; }
    TIntfPtr<IAsyBoolean> GetRyczaltKwadrat() override { return FRyczaltKwadrat; }
    void Update() override;
    void CheckErrors() override;
    TAsyCurrency* Kwota(uAstOdliczenia::TGalaz pGalaz) const;
    TAsyBoolean* Kwadrat(uAstOdliczenia::TGalaz pGalaz) const;

    TAsyCurrency* FSkala = nullptr;
    TAsyCurrency* FLiniowka = nullptr;
    TAsyCurrency* FRyczalt = nullptr;
    // The flags are separate nodes, one for each amount, so the state of one branch can differ
    // from that of another.
    TAsyBoolean* FSkalaKwadrat = nullptr;
    TAsyBoolean* FLiniowkaKwadrat = nullptr;
    TAsyBoolean* FRyczaltKwadrat = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// ---------------------------------------------------------------- rehabilitation

class TRehabilitacja : public TSubNode, public virtual IRehabilitacja {
public:
    // Takes no person, because the node is one branch's part of a TRehabilitacjaForma, which holds
    // the person. The tag comes from the caller: two of these nodes sit under one parent and a tag
    // fixed here could not tell them apart.
    TRehabilitacja(TSysNode* AParent, const QString& AJSONTag) : TSubNode(AParent, QString(), AJSONTag) {}
    void InitNode() override;
    void Update() override;
    // The month has to be mapped to the twelve slots of the array, indexes 0 to 11. Counting
    // months from 1 to 12, as the order given for Kwoty does, month 1 belongs in slot 0 and month
    // 12 in slot 11, while 0 and 13 have no slot.
    TIntfPtr<IAsyCurrency> GetLeki(uint8_t Miesiac) override;
    TIntfPtr<IAsyCurrency> GetLekiDoOdliczenia(uint8_t Miesiac) override;
    TIntfPtr<IAsyCurrency> GetPies() override { return FPies; }
    TIntfPtr<IAsyCurrency> GetSamochod() override { return FSamochod; }
    TIntfPtr<IAsyCurrency> GetPrzewodnik() override { return FPrzewodnik; }
    TIntfPtr<IAsyCurrency> GetNielimitowane() override { return FNielimitowane; }
    TIntfPtr<IAsyCurrency> GetPieluchomajtki() override { return FPieluchomajtki; }
    TIntfPtr<IAsyBoolean> GetRehabNieObliczajAutomatem() override { return FRehabNieObliczajAutomatem; }
    // The amount fields in the order Leki 1-12, LekiDoOdlicz 1-12, Pies ... Pieluchomajtki.
    std::vector<TAsyCurrency*> Kwoty() const;

    // The two arrays and the five single amounts make 12 + 12 + 5 = 29 amount fields. In the order
    // stated for Kwoty, Leki takes positions 0 to 11, LekiDoOdlicz 12 to 23, and Pies stands at
    // 24. A field inserted in the middle shifts the positions after it for code that reads the
    // list by index.
    TAsyCurrency* FLeki[12] = {};
    TAsyCurrency* FLekiDoOdlicz[12] = {};
    TAsyCurrency* FPies = nullptr;
    TAsyCurrency* FSamochod = nullptr;
    TAsyCurrency* FPrzewodnik = nullptr;
    TAsyCurrency* FNielimitowane = nullptr;
    TAsyCurrency* FPieluchomajtki = nullptr;
    // A flag and not an amount, so it cannot be part of the list from Kwoty; code that copies or
    // clears the node through that list has to deal with it separately.
    TAsyBoolean* FRehabNieObliczajAutomatem = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Joins the person with two complete answer sets, one per branch. Its getters return whole
// IRehabilitacja nodes, so a caller takes two steps to an amount: first the branch, then the field
// or month.
class TRehabilitacjaForma : public TKogoNode, public virtual IRehabilitacjaForma {
public:
    TRehabilitacjaForma(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TRehabilitacjaForma"), QString(), AKogo) {}
    void InitNode() override;
    void Update() override;
    void CheckErrors() override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IRehabilitacja> GetSkala() override { return FSkala; }
    TIntfPtr<IRehabilitacja> GetRyczalt() override { return FRyczalt; }

    TRehabilitacja* FSkala = nullptr;
    TRehabilitacja* FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// ---------------------------------------------------------------- donations

class TKwotyDarowizny : public TSubNode, public virtual IKwotyDarowizny {
public:
    // Both the text id and the tag are parameters because a donation holds six groups of this one
    // type, and the class alone would not say which person and branch a group stands for.
    TKwotyDarowizny(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TSubNode(AParent, ATextId, AJSONTag) {}
    void InitNode() override;
    TIntfPtr<IAsyCurrency> GetKwotaDarowizny() override { return FKwotaDarowizny; }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPozytekPublicznyKw() override {
        return FDarowiznaLimitowanaPozytekPublicznyKw;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaKultReligijnyKw() override {
        return FDarowiznaLimitowanaKultReligijnyKw;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaKrwiodawstwoKw() override {
        return FDarowiznaLimitowanaKrwiodawstwoKw;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaKsztalcenieKw() override {
        return FDarowiznaLimitowanaKsztalcenieKw;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaOdrebneUstawyKw() override { return FDarowiznaOdrebneUstawyKw; }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaOdbudowaKw() override {
        return FDarowiznaLimitowanaOdbudowaKw;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek() override {
        return FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz() override {
        return FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz() override {
        return FDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaTabletLaptopProc150KwPrzek() override {
        return FDarowiznaLimitowanaTabletLaptopProc150KwPrzek;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz() override {
        return FDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz;
    }
    TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz() override {
        return FDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz;
    }

    // Thirteen amounts of one type for a single person and branch. With six groups in a donation
    // that makes 78 amount nodes per TDarowizna, so a field added here appears six times in each
    // donation.
    TAsyCurrency* FKwotaDarowizny = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaPozytekPublicznyKw = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaKultReligijnyKw = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaKrwiodawstwoKw = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaKsztalcenieKw = nullptr;
    TAsyCurrency* FDarowiznaOdrebneUstawyKw = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaOdbudowaKw = nullptr;
    // The Proc150 case has separate Przek and DoOdlicz fields, while Proc100 has a single
    // PrzekIDoOdlicz field. Code that treats the two rates alike must allow for this; the
    // TabletLaptop fields below follow the same pattern.
    TAsyCurrency* FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaTabletLaptopProc150KwPrzek = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz = nullptr;
    TAsyCurrency* FDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Not tied to one person: the recipient's name and country are entered once and shared by the
// groups of Podatnik and Malzonek, two persons times three branches. Changing the recipient
// therefore affects both persons.
class TDarowizna : public TSubNode, public virtual IDarowizna {
public:
    // The parent is the sole argument, which is what lets TDarowiznaCol::CreateItem build an item
    // knowing nothing but itself.
    explicit TDarowizna(TSysNode* AParent) : TSubNode(AParent, QStringLiteral("TDarowizna"), QString()) {}
    void InitNode() override;
    void Update() override;
    void CheckErrors() override;
    TIntfPtr<IAsyText> GetNazwaObdarowanego() override { return FNazwaObdarowanego; }
    TIntfPtr<IAsyText> GetKrajObdarowanego() override { return FKrajObdarowanego; }
    TIntfPtr<IKwotyDarowizny> GetPodatnikSkala() override { return FPodatnikSkala; }
    TIntfPtr<IKwotyDarowizny> GetPodatnikRyczalt() override { return FPodatnikRyczalt; }
    TIntfPtr<IKwotyDarowizny> GetPodatnikLiniowka() override { return FPodatnikLiniowka; }
    TIntfPtr<IKwotyDarowizny> GetMalzonekSkala() override { return FMalzonekSkala; }
    TIntfPtr<IKwotyDarowizny> GetMalzonekRyczalt() override { return FMalzonekRyczalt; }
    TIntfPtr<IKwotyDarowizny> GetMalzonekLiniowka() override { return FMalzonekLiniowka; }
    // Turns a person and a branch into one of the six groups, so that form code can loop over both
    // instead of naming the fields. The result is the live group, not a copy; amounts written to
    // it belong to the donation.
    TKwotyDarowizny* Grupa(TKogoDane pKogo, uAstOdliczenia::TGalaz pGalaz) const;

    uAstSystem::TAsyText* FNazwaObdarowanego = nullptr;
    uAstSystem::TAsyText* FKrajObdarowanego = nullptr;
    TKwotyDarowizny* FPodatnikSkala = nullptr;
    TKwotyDarowizny* FPodatnikRyczalt = nullptr;
    TKwotyDarowizny* FPodatnikLiniowka = nullptr;
    TKwotyDarowizny* FMalzonekSkala = nullptr;
    TKwotyDarowizny* FMalzonekRyczalt = nullptr;
    TKwotyDarowizny* FMalzonekLiniowka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// ---------------------------------------------------------------- collections

class TUlgaAbolicyjnaCol
    : public uAstOdliczenia::TOsobowaCol<TUlgaAbolicyjna, IUlgaAbolicyjna, IUlgaAbolicyjnaCol> {
public:
    explicit TUlgaAbolicyjnaCol(TSysNode* AParent)
        : TOsobowaCol(AParent, QStringLiteral("ODL: Ulga abolicyjna"), QStringLiteral("UlgaAbolicyjna")) {}
    // Works from the settlement towards the answers, the opposite direction to UpdateForms. Both
    // must agree on which box belongs to which answer, so a change in one mapping calls for the
    // same change in the other.
    void Odbuduj(THZestaw* pZestaw) override;
    void UpdateForms() override;
    void ClearForms() override;
    // Parameter and result have the same type, so the kind returned by one topic can be handed to
    // another as its input.
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
};

// The other deductions from income (InneOdliczeniaOdDochodu) and from tax share one design; the traits
// class tells the income topic (true) from the tax topic.
template <class TItem, class TItemIntf, class TColIntf, bool Dochod>
class TInneOdliczeniaCol : public uAstOdliczenia::TOsobowaCol<TItem, TItemIntf, TColIntf> {
public:
    using uAstOdliczenia::TOsobowaCol<TItem, TItemIntf, TColIntf>::TOsobowaCol;
    // Dochod is known at compile time, but an ordinary if on it still has both branches compiled
    // for both item types. This is why the tax item needs an EToll method although it has no such
    // amount.
    void Odbuduj(THZestaw* pZestaw) override;
    void UpdateForms() override;
    void ClearForms() override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
};

class TInneOdliczeniaOdDochoduCol
    : public TInneOdliczeniaCol<TInneOdliczeniaOdDochodu, IInneOdliczeniaOdDochodu,
                                IInneOdliczeniaOdDochoduCol, true> {
public:
    // Only declared here, because the template's virtual members have no bodies in this header.
    // Defining the constructor beside those bodies keeps their instantiation in one source file
    // instead of asking it of each file that includes the header.
    explicit TInneOdliczeniaOdDochoduCol(TSysNode* AParent);
};

// The false argument has to go together with the tax item and its interfaces. The compiler does
// not check that pairing, because both item types offer the same selectors.
class TInneOdliczeniaOdPodatkuCol
    : public TInneOdliczeniaCol<TInneOdliczeniaOdPodatku, IInneOdliczeniaOdPodatku,
                                IInneOdliczeniaOdPodatkuCol, false> {
public:
    explicit TInneOdliczeniaOdPodatkuCol(TSysNode* AParent);
};

// Has no shared template, since its items hold a nested node per branch and not plain amounts;
// form code has to go through FSkala or FRyczalt of the item to reach a value.
class TRehabilitacjaCol
    : public uAstOdliczenia::TOsobowaCol<TRehabilitacjaForma, IRehabilitacjaForma, IRehabilitacjaCol> {
public:
    explicit TRehabilitacjaCol(TSysNode* AParent);
    // Two items leave room for one answer set for each of the two persons, Podatnik and Malzonek.
    int GetItemMax() override { return 2; }
    void Odbuduj(THZestaw* pZestaw) override;
    void UpdateForms() override;
    void ClearForms() override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
};

// The three single-amount topics: one box of the PIT/O per branch.
enum class TJednaKwota : uint8_t { ZwrotSwiadczen, WyszkolUczniow, SkladkiSpolGosp };

template <class TItem, class TItemIntf, class TColIntf, TJednaKwota Rodzaj>
class TJednaKwotaCol : public uAstOdliczenia::TOsobowaCol<TItem, TItemIntf, TColIntf> {
public:
    using uAstOdliczenia::TOsobowaCol<TItem, TItemIntf, TColIntf>::TOsobowaCol;
    // Rodzaj is a template argument, so the answer is fixed per class: 2 for
    // TZwrotNienalezniePobranychSwiadczenCol and -1 for the other two. A further enum value would
    // also get -1 unless it is added to the test. As -1 cannot be a number of items, callers must
    // not use it as an ordinary upper bound.
    int GetItemMax() override { return Rodzaj == TJednaKwota::ZwrotSwiadczen ? 2 : -1; }
    void Odbuduj(THZestaw* pZestaw) override;
    void UpdateForms() override;
    void ClearForms() override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
};

// The enum value selects the topic's behaviour while the first three arguments select its types.
// They have to name the same topic, as the compiler would accept a mismatch between the equally
// shaped items.
class TZwrotNienalezniePobranychSwiadczenCol
    : public TJednaKwotaCol<TZwrotNienalezniePobranychSwiadczen, IZwrotNienalezniePobranychSwiadczen,
                            IZwrotNienalezniePobranychSwiadczenCol, TJednaKwota::ZwrotSwiadczen> {
public:
    explicit TZwrotNienalezniePobranychSwiadczenCol(TSysNode* AParent);
};
class TWyszkolUczniowCol : public TJednaKwotaCol<TWyszkolUczniow, IWyszkolUczniow, IWyszkolUczniowCol,
                                                 TJednaKwota::WyszkolUczniow> {
public:
    explicit TWyszkolUczniowCol(TSysNode* AParent);
};
class TSkladkiSpolGospCol : public TJednaKwotaCol<TSkladkiSpolGosp, ISkladkiSpolGosp, ISkladkiSpolGospCol,
                                                  TJednaKwota::SkladkiSpolGosp> {
public:
    explicit TSkladkiSpolGospCol(TSysNode* AParent);
};

// An ordinary class and not a template instance, so its constructor can be defined in place; the
// base receives nothing but the parent and two fixed strings.
class TInternetCol : public uAstOdliczenia::TOsobowaCol<TInternet, IInternet, IInternetCol> {
public:
    explicit TInternetCol(TSysNode* AParent)
        : TOsobowaCol(AParent, QStringLiteral("ODL: Internet"), QStringLiteral("Internet")) {}
    int GetItemMax() override { return 2; }
    void Odbuduj(THZestaw* pZestaw) override;
    void UpdateForms() override;
    void ClearForms() override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
};

// Thermo-modernisation (IKZE false) and the retirement account (IKZE true): three branches.
template <class TItem, class TItemIntf, class TColIntf, bool IKZE>
class TTrzyGalezieCol : public uAstOdliczenia::TOsobowaCol<TItem, TItemIntf, TColIntf> {
public:
    using uAstOdliczenia::TOsobowaCol<TItem, TItemIntf, TColIntf>::TOsobowaCol;
    // One body serves both topics, and IKZE tells it whether the Kwadrat flags exist. For
    // TTermomodernizacja the selector returns null, so anything done with a flag has to depend on
    // that parameter or on the pointer.
    void Odbuduj(THZestaw* pZestaw) override;
    void UpdateForms() override;
    void ClearForms() override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
};

class TTermomodernizacjaCol
    : public TTrzyGalezieCol<TTermomodernizacja, ITermomodernizacja, ITermomodernizacjaCol, false> {
public:
    explicit TTermomodernizacjaCol(TSysNode* AParent);
};
// With true as the last argument, the item type must be one whose Kwadrat returns real fields, as
// TIKZE declares.
class TIKZECol : public TTrzyGalezieCol<TIKZE, IIKZE, IIKZECol, true> {
public:
    explicit TIKZECol(TSysNode* AParent);
};

// Builds directly on TAsyCollection and not on the per-person TOsobowaCol, because a donation has
// no single owner. That is why adding, creating and loading items and the interface query are
// declared here and not taken from TOsobowaCol.
class TDarowiznaCol : public TAsyCollection, public virtual IDarowiznaCol {
public:
    explicit TDarowiznaCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("ODL: Darowizny"), QStringLiteral("Darowizna")) {}
    // Wraps the result of Dodaj for callers that know the interface only. Code inside the module
    // calls Dodaj for the concrete type, so item creation has one path whichever way it is asked
    // for.
    TIntfPtr<IDarowizna> Add() override { return TIntfPtr<IDarowizna>(Dodaj()); }
    TDarowizna* Dodaj();
    // The cast is not checked at run time and is valid because CreateItem makes TDarowizna nodes;
    // an item of another type in this collection would break it. The index goes to Item unchanged,
    // so it has to refer to an existing item.
    TDarowizna* Pozycja(int i) const { return static_cast<TDarowizna*>(Item(i)); }
    // Ignores its string argument, as this collection has one item type and nothing to choose by
    // name.
    TSubNode* CreateItem(const QString&) override { return NewAsyNode<TDarowizna>(this); }
    // Receives one JSON element at a time, so the loading of a single donation is decided here and
    // not by the loop over the array.
    void AddItemFromJSON(const QJsonValue& pElement) override;
    void Update() override;
    void UpdateForms() override;
    void ClearForms() override;
    // A donation can hold amounts for both persons in three branches, so one item may bear on the
    // settlement kind through any of its six groups.
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Installs the deduction topics in their rows of the engine root.
void RejestrujTematyOdliczen();
