/*
 * Declares the node tree that holds the child relief answers and connects it to the tax forms. The
 * outer collection holds at most one topic; the topic has two person nodes and a collection of
 * children, and each child has its own pair of per-person info nodes. Outside code reaches the
 * nodes through interface getters, while the classes here use the public raw pointers directly. A
 * TKogoDane value or a person node selects which half of a pair is meant, so both selections have
 * to agree. The class order matters, because inline bodies further down read members of classes
 * defined above them.
 */
#pragma once
// The child relief topic: one item for the settlement with both persons' ways of computing the relief,
// their income condition, contributions and refund amounts, and the list of children with, per person,
// the months claimed and the amounts. Written into the PIT/O child blocks and the additional-refund
// section of the PIT-36/PIT-37, read back after the calculation, rebuilt from a settlement.

#include "assistant/deductions/deduction_common.h"
#include "assistant/engine/topics_deductions.h"

// Pointers and declarations are all this header needs of these two types. The inline code must not
// dereference them before a full definition is visible; TUlgaNaDzieci gets its definition further
// down.
class TPITO_OdliczeniePITOsobaFizyczna;
class TUlgaNaDzieci;

// One person's half of the topic. The interface is a virtual base, so a pointer to it cannot be
// brought back to this class with static_cast; that needs dynamic_cast or a concrete pointer kept
// from the start.
class TUlgaNaDzieciPodatnik : public TSubNode, public virtual IUlgaNaDzieciPodatnik {
public:
    TUlgaNaDzieciPodatnik(TSysNode* AParent, TKogoDane AKogo, bool AOnForm);
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IAsyBoolean> GetSposobObliczaniaSamodzielnie() override { return FSposobObliczaniaSamodzielnie; }
    TIntfPtr<IAsyBoolean> GetSposobObliczaniaPrzezProgramMiesiace() override {
        return FSposobObliczaniaPrzezProgramMiesiace;
    }
    TIntfPtr<IAsyBoolean> GetSposobObliczaniaPrzezProgram() override { return FSposobObliczaniaPrzezProgram; }
    TIntfPtr<IAsyBoolean> GetDochodMalzonkowWZwiazkuPrzezCalyRok() override {
        return FDochodMalzonkowWZwiazkuPrzezCalyRok;
    }
    TIntfPtr<IAsyBoolean> GetDochodOsSamotnieWychowujacejDziecko() override {
        return FDochodOsSamotnieWychowujacejDziecko;
    }
    TIntfPtr<IAsyBoolean> GetDochodOsNiePozostajacejWZwiazku() override {
        return FDochodOsNiePozostajacejWZwiazku;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154() override {
        return FPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_SkladNaUbezpSpoleczIZdrow() override {
        return FPIT36PIT37_SkladNaUbezpSpoleczIZdrow;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a() override {
        return FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow() override {
        return FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod() override {
        return FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_PrzyslugKwRoznicy() override {
        return FPIT36PIT37_PrzyslugKwRoznicy;
    }
    TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppPrzyslugKwRoznicy() override {
        return FPIT36PIT37_ppPrzyslugKwRoznicy;
    }

    // The node pointers start as null, and these initialisers run after the base constructor, so
    // anything that a base constructor stored here would be lost. A getter called before the nodes
    // exist wraps a null pointer. The class declares no destructor, so nothing here deletes them.
    TAsyBoolean* FSposobObliczaniaSamodzielnie = nullptr;
    TAsyBoolean* FSposobObliczaniaPrzezProgramMiesiace = nullptr;
    TAsyBoolean* FSposobObliczaniaPrzezProgram = nullptr;
    TAsyBoolean* FDochodMalzonkowWZwiazkuPrzezCalyRok = nullptr;
    TAsyBoolean* FDochodOsSamotnieWychowujacejDziecko = nullptr;
    TAsyBoolean* FDochodOsNiePozostajacejWZwiazku = nullptr;
    TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154 = nullptr;
    TAsyCurrency* FPIT36PIT37_SkladNaUbezpSpoleczIZdrow = nullptr;
    TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a = nullptr;
    TAsyCurrency* FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow = nullptr;
    TAsyCurrency* FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = nullptr;
    TAsyCurrency* FPIT36PIT37_PrzyslugKwRoznicy = nullptr;
    TAsyCurrency* FPIT36PIT37_ppPrzyslugKwRoznicy = nullptr;
    // The six switches, then the seven amounts.
    std::vector<TAsyField*> Pola() const;
    // Both methods are const yet hand out non-const pointers, so a caller holding a const person
    // node can still change the other person or the topic through them.
    TUlgaNaDzieciPodatnik* Malzonek() const;
    TUlgaNaDzieci* Temat() const;
    bool PrzyslugujeOdliczenieNaDzieci() const;

    TKogoDane FKogo;
    QString FKogoJSONPrefix;
    // A second key for the person beside FKogo: TUlgaNaDzieciDziecko::PodatnikInfoOf compares this
    // number with 1, while the lookups by TKogoDane compare with kdMal. The two must describe the
    // same person, or the lookups give different info nodes. It has no default value here, so it
    // must be set before the first read.
    uint8_t FKogoDane;
    bool FPodatnikOnForm;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// One person's claim for one child. A child owns the identity data, and two nodes of this type
// keep the months and amounts apart, so that both persons can have answers for the same child.
class TUlgaNaDzieciDzieckoPodatnikInfo : public TSubNode, public virtual IUlgaNaDzieciDzieckoPodatnikInfo {
public:
    TUlgaNaDzieciDzieckoPodatnikInfo(TSysNode* AParent, TKogoDane AKogo);
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    bool DeepNull() override;
    TIntfPtr<IAsyBoolean> GetOdliczenieCalyRok() override { return FOdliczenieCalyRok; }
    // The array behind the months has indexes 0 to 11, while uint8_t can carry values up to 255,
    // so the argument must be in range before it is used to pick an element.
    TIntfPtr<IAsyBoolean> GetOdliczenieMiesiac(uint8_t Miesiac) override;
    TIntfPtr<IAsyCurrency> GetPrzyslugujacaKwota() override { return FPrzyslugujacaKwota; }
    TIntfPtr<IAsyCurrency> GetppPrzyslugujacaKwota() override { return FppPrzyslugujacaKwota; }
    TKogoDane GetKogo() override { return FKogo; }
    void UstawPrzyrostek(const QString& pSuffix);
    bool ZaznaczonoJedenZPrzelacznikow() const;
    // The info shows a claim of the person node by its own data.
    bool WykazujeOdliczenie(const TUlgaNaDzieciPodatnik* pOsoba) const;
    // pOsoba has to be the same person as this info; PodatnikInfoOf on the child gives the
    // matching info for a person node.
    void Zapisz(TPITO_OdliczeniePITOsobaFizyczna* pBlok, TUlgaNaDzieciPodatnik* pOsoba,
                TEnumRodzajRozliczenia pRR, bool pObajUprawnieni);
    // Gets neither the person node nor the kind of settlement that Zapisz receives, so the result
    // can only come from the block and what this node can reach itself.
    void Czytaj(TPITO_OdliczeniePITOsobaFizyczna* pBlok);
    std::vector<TAsyField*> Pola() const;

    TKogoDane FKogo;
    QString FKogoJSONPrefix;
    TAsyBoolean* FOdliczenieCalyRok = nullptr;
    // The empty braces set all twelve pointers to null, as for the single fields.
    TAsyBoolean* FOdliczenieMiesiac[12] = {};
    TAsyCurrency* FPrzyslugujacaKwota = nullptr;
    TAsyCurrency* FppPrzyslugujacaKwota = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// One child: four identity fields shared by both persons and one info node for each of them.
class TUlgaNaDzieciDziecko : public TSubNode, public virtual IUlgaNaDzieciDziecko {
public:
    explicit TUlgaNaDzieciDziecko(TSysNode* AParent)
        : TSubNode(AParent, QStringLiteral("TUlgaNaDzieciDziecko"), QString()) {}
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void CheckErrors() override;
    void SetAsJSON(const QString& Value) override;
    TIntfPtr<IAsyText> GetPesel() override { return FPesel; }
    TIntfPtr<IAsyText> GetImie() override { return FImie; }
    TIntfPtr<IAsyText> GetNazwisko() override { return FNazwisko; }
    TIntfPtr<IAsyDate> GetDataUrodzenia() override { return FDataUrodzenia; }
    TIntfPtr<IUlgaNaDzieciDzieckoPodatnikInfo> GetPodatnik() override { return FPodatnik; }
    TIntfPtr<IUlgaNaDzieciDzieckoPodatnikInfo> GetMalzonek() override { return FMalzonek; }
    void UstawPrzyrostek(int pPozycja);
    // Tests only for kdMal, so any other TKogoDane value ends in FPodatnik. TUlgaNaDzieci::Osoba
    // uses the same rule, which keeps the person and the info in step for the same argument.
    TUlgaNaDzieciDzieckoPodatnikInfo* Info(TKogoDane pKogo) const {
        return pKogo == kdMal ? FMalzonek : FPodatnik;
    }
    // Goes by the person's number instead of TKogoDane: 1 gives FPodatnik, and any other number,
    // such as 2, gives FMalzonek. pOsoba is dereferenced at once and must not be null.
    TUlgaNaDzieciDzieckoPodatnikInfo* PodatnikInfoOf(const TUlgaNaDzieciPodatnik* pOsoba) const {
        return pOsoba->FKogoDane == 1 ? FPodatnik : FMalzonek;
    }
    // The collection has a method of this name both with and without the trailing underscore, with
    // equal signatures, so mixing them up there still compiles.
    bool IstniejaDanePodatnika_(TKogoDane pKogo) const;
    bool BezIdentyfikacji() const;
    // The order is fixed as Pesel, Imie, Nazwisko, DataUrodzenia, at indexes 0 to 3. The vector
    // copies the pointers as they are at the call, so before the fields exist it holds four nulls.
    std::vector<TAsyField*> Identyfikacja() const { return {FPesel, FImie, FNazwisko, FDataUrodzenia}; }

    uAstSystem::TAsyText* FPesel = nullptr;
    uAstSystem::TAsyText* FImie = nullptr;
    uAstSystem::TAsyText* FNazwisko = nullptr;
    TAsyDate* FDataUrodzenia = nullptr;
    TUlgaNaDzieciDzieckoPodatnikInfo* FPodatnik = nullptr;
    TUlgaNaDzieciDzieckoPodatnikInfo* FMalzonek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The list of children. Position in the list is part of a child's stored identity, because the
// JSON suffix follows it; adding, removing or moving a child can therefore change the suffixes of
// others.
class TUlgaNaDzieciDzieckoCol : public TAsyCollection, public virtual IUlgaNaDzieciDzieckoCol {
public:
    explicit TUlgaNaDzieciDzieckoCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("TUlgaNaDzieciDzieckoCol"), QString()) {}
    // Wraps the concrete node from Dodaj, which internal code can call directly when it needs
    // members that the interface does not offer.
    TIntfPtr<IUlgaNaDzieciDziecko> Add() override { return TIntfPtr<IUlgaNaDzieciDziecko>(Dodaj()); }
    std::vector<TIntfPtr<IUlgaNaDzieciDziecko>> Add(int Count) override;
    TUlgaNaDzieciDziecko* Dodaj();
    TSubNode* CreateItem(const QString&) override;
    void AddItemFromJSON(const QJsonValue& pElement) override;
    // Renumbering hangs on this hook, so a change of the list that bypasses it has to call
    // Przenumeruj itself, or suffixes and positions drift apart.
    void ItemsChanged() override { Przenumeruj(); }
    void RemoveChild(TSysNode* Node) override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    // The cast is unchecked and relies on every item of this collection being a
    // TUlgaNaDzieciDziecko, so CreateItem must not produce another type. The index goes to Item as
    // it is.
    TUlgaNaDzieciDziecko* Dziecko(int i) const { return static_cast<TUlgaNaDzieciDziecko*>(Item(i)); }
    // Moves a child to a position of the list (the JSON suffixes follow).
    void Przesun(TUlgaNaDzieciDziecko* pDziecko, int pPozycja);
    // The JSON suffix of every child is its position; placeholder children get their generated name.
    void Przenumeruj();
    void NazwijZastepcze();
    bool IstniejaDanePodatnika_(TKogoDane pKogo) const;
    bool IstniejaDanePodatnika(TKogoDane pKogo) const;
    bool IstniejaDaneOsobyWarunkujaceOsobneRozliczenieMalzonkow(TKogoDane pKogo) const;
    bool IstniejaDaneWarunkujaceRozliczenieZMalzonkiem() const;

    bool FAddMultiple = false;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The single topic item, which joins the persons, the children and the switches that concern both
// persons.
class TUlgaNaDzieci : public TSubNode, public virtual IUlgaNaDzieci {
public:
    explicit TUlgaNaDzieci(TSysNode* AParent)
        : TSubNode(AParent, QStringLiteral("TUlgaNaDzieci"), QString()) {}
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    // The optional can be empty, so a caller has to test it before reading the value.
    std::optional<TAsyJSONValue> BuildJSON() override;
    void SetAsJSON(const QString& Value) override;
    void Update() override;
    void UpdateForms() override;
    TIntfPtr<IAsyBoolean> GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram() override {
        return FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram;
    }
    TIntfPtr<IAsyBoolean> GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie() override {
        return FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie;
    }
    TIntfPtr<IUlgaNaDzieciPodatnik> GetPodatnik() override { return FPodatnik; }
    TIntfPtr<IUlgaNaDzieciPodatnik> GetMalzonek() override { return FMalzonek; }
    TIntfPtr<IAsyBoolean> GetKwotaDzielonaMiedzyMalzonkow() override { return FKwotaDzielonaMiedzyMalzonkow; }
    TIntfPtr<IUlgaNaDzieciDzieckoCol> GetDzieci() override { return FDzieci; }
    // kdMal gives the second person node and every other value the first, the same rule as Info on
    // a child.
    TUlgaNaDzieciPodatnik* Osoba(TKogoDane pKogo) const { return pKogo == kdMal ? FMalzonek : FPodatnik; }
    TEnumRodzajRozliczenia RR() const;
    // Rebuilds the answers from the returns (reconstruction pass).
    void Odbuduj();
    TEnumRodzajRozliczenia WymaganyRodzaj(TEnumRodzajRozliczenia pValue) const;
    // Which refund answers are open to the user (the rest are the forms' results).
    void AktywacjaPol();

    TAsyBoolean* FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram = nullptr;
    TAsyBoolean* FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie = nullptr;
    TAsyBoolean* FKwotaDzielonaMiedzyMalzonkow = nullptr;
    TUlgaNaDzieciPodatnik* FPodatnik = nullptr;
    TUlgaNaDzieciPodatnik* FMalzonek = nullptr;
    TUlgaNaDzieciDzieckoCol* FDzieci = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    void PiszSposobZwrotu(THolder* pZeznanie, TKogoDane pKogo);
    void PiszOsobe(TUlgaNaDzieciPodatnik* pOsoba);
    void PiszDzieci();
};

// The outermost node of the topic. It is a collection by type, yet its limit of one item makes it
// act as an optional single topic.
class TUlgaNaDzieciCol : public TAsyCollection, public virtual IUlgaNaDzieciCol {
public:
    explicit TUlgaNaDzieciCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("ODL: Ulga na dzieci"), QStringLiteral("UlgaNaDzieci")) {}
    // Temat looks only at the first item, so raising this limit would leave further items out of
    // reach through it.
    int GetItemMax() override { return 1; }
    TIntfPtr<IUlgaNaDzieci> Add() override { return TIntfPtr<IUlgaNaDzieci>(Dodaj()); }
    TUlgaNaDzieci* Dodaj();
    // Returns null while the collection is empty, which means the relief topic has not been added;
    // callers must test for it before use.
    TUlgaNaDzieci* Temat() const {
        return FItems.empty() ? nullptr : static_cast<TUlgaNaDzieci*>(FItems.front());
    }
    TSubNode* CreateItem(const QString&) override;
    void AddItemFromJSON(const QJsonValue& pElement) override;
    void Update() override;
    void ClearForms() override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;

protected:
    // The result is an untyped pointer, so this has to be converted to the requested interface
    // before it becomes void*. With several bases the interface part can lie at another address
    // than the object itself.
    void* QueryIntf(const QUuid& IID) override;
};
