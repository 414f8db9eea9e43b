/*
 * Gives each topic the same shape: a collection built on IAsyCollection creates items through its
 * Add methods, and an item hands out its answers as typed nodes (currency, text, boolean, float)
 * instead of bare values. The person and the Polish or foreign side go in through Add and come
 * back as plain values without a setter, so here they are fixed at creation. Foreign items extend
 * the common item of their topic with country and tax, and the contributions nest three levels
 * deep instead. Every interface carries its own IID, the key by which QueryIntf finds it on an
 * object.
 */
#pragma once
// The interfaces of the flat-rate topics, rental, capital returns, virtual currencies, the advances of the
// PIT-28, PIT-38 and PIT-39 and the contributions: the screen and the root reach those topics only
// through them.

#include "assistant/engine/topics_income.h"

using IAsyFloatPtr = TIntfPtr<IAsyFloat>;

// ---------------------------------------------------------------- business at the flat rate

class IRyczaltStawka : public virtual IAsyNode {
public:
    // Each interface needs an IID of its own, because QueryIntf compares nothing else.
    // QUuid::fromString returns a null QUuid for malformed text, so two mistyped IIDs would
    // compare equal and one interface would be handed out as the other.
    static inline const QUuid IID = QUuid::fromString(u"{F1D70EB4-62B2-4F94-89D0-A5B108FD903D}");
    // One rate is kept as three separate amounts, and the interface offers no total of them.
    virtual IAsyCurrencyPtr GetBezZwolnienia() = 0;
    virtual IAsyCurrencyPtr GetZeZwolnieniem() = 0;
    virtual IAsyCurrencyPtr GetArt17() = 0;

protected:
    // The destructor is protected, so a caller cannot delete an object through this interface; its
    // lifetime stays with the tree of nodes. The other interfaces below follow the same rule.
    ~IRyczaltStawka() = default;
};

// One business of one person. Eight rates appear twice, for the taxpayer and for the partnership,
// which makes 16 rate entries; with three amounts in each, one item exposes 48 amounts.
class IDzialGospRyczalt : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{A1AA9418-DEC8-4094-809E-7466F37B9AC1}");
    // Person and side are plain values, not answer nodes: they say whose item this is and cannot
    // be edited through the interface.
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    // Sole business and partnership are two separate yes/no answers, so the interface alone does
    // not stop both or neither from being set.
    virtual IAsyBooleanPtr GetDzialalnoscJednoosobowa() = 0;
    virtual IAsyBooleanPtr GetDzialalnoscSpolka() = 0;
    virtual IAsyTextPtr GetRodzajDzialal() = 0;
    virtual IAsyTextPtr GetMiejsceDzialal() = 0;
    virtual IAsyTextPtr GetNazwaSpolki() = 0;
    virtual IAsyTextPtr GetNipSpolki() = 0;
    // The share is a float node, unlike the currency nodes of the amounts, so code that walks the
    // money answers must treat it apart.
    virtual IAsyFloatPtr GetUdzialPodatnika() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka3Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka5Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka8Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka10Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka125Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka15Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka17Podatnik() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka20Podatnik() = 0;
    // This group repeats the eight rates of the group above. A rate added to one group needs its
    // twin in the other, and every implementing class must then define both, as the methods are
    // pure virtual.
    virtual TIntfPtr<IRyczaltStawka> GetStawka3Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka5Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka8Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka10Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka125Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka15Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka17Spolka() = 0;
    virtual TIntfPtr<IRyczaltStawka> GetStawka20Spolka() = 0;

protected:
    ~IDzialGospRyczalt() = default;
};

// The side is an argument of the single Add here, whereas the rental and capital topics use a
// method for each side.
class IDzialGospRyczaltCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{AADE4A42-109F-4476-B698-442D07D9A649}");
    virtual TIntfPtr<IDzialGospRyczalt> Add(TKogoDane pKogo, bool pPolska) = 0;
    // Asks by person alone, so the answer does not tell the Polish side from the foreign one.
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IDzialGospRyczaltCol() = default;
};

// ---------------------------------------------------------------- the art. 21 exemption

class IOsobaKorzystaZeZwolnieniaArt21Ryczalt : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{64CE7C40-9EED-415B-BF83-8C2E9E0B45A9}");
    virtual TKogoDane GetKogo() = 0;
    // The three answers form one choice but are stored as separate booleans, so a reader has to
    // look at all three and be ready for none being set.
    virtual IAsyBooleanPtr GetTakOdCalosciPrzychodow() = 0;
    virtual IAsyBooleanPtr GetTakOdCzesciPrzychodow() = 0;
    virtual IAsyBooleanPtr GetNie() = 0;

protected:
    ~IOsobaKorzystaZeZwolnieniaArt21Ryczalt() = default;
};

// Items are keyed by person with no Polish or foreign side. A caller that just wants to look uses
// GetItemByKogo and tests the pointer before use, as Add is the call that creates.
class IOsobaKorzystaZeZwolnieniaArt21RyczaltCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{55ACEA64-29BF-4EED-B090-F4F97D9A37B1}");
    virtual TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> Add(TKogoDane pKogo) = 0;
    // The person's item (none when there is none).
    virtual TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> GetItemByKogo(TKogoDane pKogo) = 0;

protected:
    ~IOsobaKorzystaZeZwolnieniaArt21RyczaltCol() = default;
};

// ---------------------------------------------------------------- rental

class INajem : public virtual IAsyNode {
public:
    // The part shared by rental on the scale and at the flat rate. Costs are left out because
    // INajemRyczalt has none; they are reached through the two scale interfaces.
    static inline const QUuid IID = QUuid::fromString(u"{74A81844-58D1-45D4-B75E-F5631B87926B}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;

protected:
    ~INajem() = default;
};

// Polish rental on the scale. INajem is a virtual base, so static_cast cannot lead from INajem
// down to this type; use QueryIntf or dynamic_cast.
class INajemSkalaPolska : public virtual INajem {
public:
    // This IID hides the one inherited from INajem. An implementing class has to answer to both
    // IIDs if it is to be found under either type.
    static inline const QUuid IID = QUuid::fromString(u"{A91B20EC-6EE7-4E83-AC5A-669CCDB09CB4}");
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyCurrencyPtr GetZaliczka() = 0;

protected:
    ~INajemSkalaPolska() = default;
};

class INajemSkalaZagranica : public virtual INajem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F9D3399E-6760-47AA-8C0F-B1BC999D2C2A}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    // The two methods of relief are independent yes/no answers; nothing in the interface makes
    // them exclude each other.
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~INajemSkalaZagranica() = default;
};

// Adds a second revenue amount beside the inherited GetPrzychod and serves both sides, so
// GetPolska is what tells a Polish item from a foreign one.
class INajemRyczalt : public virtual INajem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{5DF771B0-C184-4F52-A5F2-A256A681295E}");
    virtual IAsyCurrencyPtr GetPrzychod_125() = 0;

protected:
    ~INajemRyczalt() = default;
};

// The two Add methods return different types because a foreign item has country, relief and tax
// answers, while a Polish one has an advance instead.
class INajemSkalaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{DD467C35-B5B8-47C9-A4BB-B533111139BC}");
    virtual TIntfPtr<INajemSkalaPolska> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<INajemSkalaZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~INajemSkalaCol() = default;
};

// Both Add methods return the same type: the choice of method decides the side and not the set of
// answers.
class INajemRyczaltCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{FE7F6819-A1AD-482E-9B32-A2E8060C8257}");
    virtual TIntfPtr<INajemRyczalt> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<INajemRyczalt> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~INajemRyczaltCol() = default;
};

// ---------------------------------------------------------------- processed products at the flat rate

class ISprzPrzetProdRosZwierzRyczalt : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{81E4DC3D-E151-4473-9A4D-B50BEDB38D18}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    // Two revenue amounts without costs, in line with the other flat-rate items.
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetPrzychodArt17() = 0;

protected:
    ~ISprzPrzetProdRosZwierzRyczalt() = default;
};

// As with flat-rate rental, the side is chosen by the method and the item type stays the same.
class ISprzPrzetProdRosZwierzRyczaltCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7EBE10C2-F438-4DDE-B6DC-342D4673B589}");
    virtual TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~ISprzPrzetProdRosZwierzRyczaltCol() = default;
};

// ---------------------------------------------------------------- PIT-38 sources

class IZrodloPIT38 : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8504956B-F61E-4AA3-A4EC-2680DD50768E}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    // Costs belong to the common part here, unlike rental, so income can be worked out from any
    // source without asking for its derived type.
    virtual IAsyCurrencyPtr GetKoszty() = 0;

protected:
    ~IZrodloPIT38() = default;
};

// Carries a second pair of revenue and costs next to the inherited pair. Code that sums a source
// must choose its pair deliberately, because GetPrzychod and GetPrzychodPIT8C are distinct nodes.
class IZrodloPIT38_WierszPIT8C : public virtual IZrodloPIT38 {
public:
    static inline const QUuid IID = QUuid::fromString(u"{0DA47963-3FB1-43A5-8B46-D3D7B4A10368}");
    virtual IAsyCurrencyPtr GetPrzychodPIT8C() = 0;
    virtual IAsyCurrencyPtr GetKosztyPIT8C() = 0;

protected:
    ~IZrodloPIT38_WierszPIT8C() = default;
};

// Adds the country and the tax to the common source; it has no PIT-8C pair, which belongs to the
// Polish row.
class IZrodloPIT38Zagranica : public virtual IZrodloPIT38 {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F0BD8516-6703-4B8A-9B2B-98CF03D1A98C}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IZrodloPIT38Zagranica() = default;
};

// Both sides return a derived type here, so a caller of AddPolska reaches the PIT-8C pair at once,
// without a further QueryIntf.
class IZrodloPIT38Col : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F3FEE0C1-E21A-473E-A4FA-074A7626D9EA}");
    virtual TIntfPtr<IZrodloPIT38_WierszPIT8C> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IZrodloPIT38Zagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IZrodloPIT38Col() = default;
};

// ---------------------------------------------------------------- virtual currencies

class IWalutyWirtualne : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{2D360915-4EB0-460D-B151-78B2033ECC45}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    // Costs are split into those of the tax year and those of earlier years, so a total has to
    // take in both nodes.
    virtual IAsyCurrencyPtr GetKosztyWRokuPodatkowym() = 0;
    virtual IAsyCurrencyPtr GetKosztyWlatachUbieglych() = 0;

protected:
    ~IWalutyWirtualne() = default;
};

// Extends the common item, so code written for IWalutyWirtualne works on foreign items too and
// needs this type just for country and tax.
class IWalutyWirtualneZagranica : public virtual IWalutyWirtualne {
public:
    static inline const QUuid IID = QUuid::fromString(u"{61E13011-A358-4149-B474-BE4ABB805982}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IWalutyWirtualneZagranica() = default;
};

// AddPolska returns the common interface: a Polish item has no answers beyond it.
class IWalutyWirtualneCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{52C0999F-1392-4376-948F-C0265F18F755}");
    virtual TIntfPtr<IWalutyWirtualne> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IWalutyWirtualneZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IWalutyWirtualneCol() = default;
};

// ---------------------------------------------------------------- PIT-39 sources

class IZrodloPIT39 : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F6B6C826-47D0-4256-B299-BF064CB6EE70}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    // A third amount beside revenue and costs, kept as a node of its own, so a computation from
    // the first two alone leaves it out.
    virtual IAsyCurrencyPtr GetSumaOdpisowAmortyzacyjnych() = 0;

protected:
    ~IZrodloPIT39() = default;
};

// Has the same country and tax answers as the foreign types above but shares no interface with
// them, so code cannot treat them all through one pointer type.
class IZrodloPIT39Zagranica : public virtual IZrodloPIT39 {
public:
    static inline const QUuid IID = QUuid::fromString(u"{292E07EF-5A46-4174-8E45-A7AA268461EE}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IZrodloPIT39Zagranica() = default;
};

// The Polish side is the plain common source and the foreign side the extended one, as with
// virtual currencies.
class IZrodloPIT39Col : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{25C143EC-66DE-4EFE-B312-9468D25C9799}");
    virtual TIntfPtr<IZrodloPIT39> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IZrodloPIT39Zagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IZrodloPIT39Col() = default;
};

// ---------------------------------------------------------------- advances of the PIT-28, PIT-38, PIT-39

class IZaliczkiPIT28 : public virtual IZaliczki {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6D0E8558-4235-4F1A-B3BF-2F58D6A95433}");
    virtual IAsyCurrencyPtr GetZaliczkiWplacone() = 0;
    // Yes and no are two nodes, which leaves room for a question not answered yet: then neither is
    // set.
    virtual IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Tak() = 0;
    virtual IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Nie() = 0;
    // Takes the month, so one method stands for a whole series of answers; GetZaliczkiWplacone has
    // no month and is a single amount.
    virtual IAsyCurrencyPtr GetRyczalt(TMiesiac pMiesiac) = 0;

protected:
    ~IZaliczkiPIT28() = default;
};

// The monthly tax has the same signature as in IZaliczkiPIT39, yet the two types share no more
// than IZaliczki, so a caller must know which form it works on.
class IZaliczkiPIT38 : public virtual IZaliczki {
public:
    static inline const QUuid IID = QUuid::fromString(u"{64777346-A55F-4223-9C39-18EAEFAA277B}");
    virtual IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac pMiesiac) = 0;

protected:
    ~IZaliczkiPIT38() = default;
};

class IZaliczkiPIT39 : public virtual IZaliczki {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7D20B8A8-4BFE-4F31-8717-2335C2B37B6F}");
    virtual IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac pMiesiac) = 0;

protected:
    ~IZaliczkiPIT39() = default;
};

// Exist and HasData are separate questions, about an item and about data for the person, so
// neither can stand in for the other.
class IZaliczkiPIT28Col : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9005DF5A-5BAA-4185-B1EE-E578F0E21B51}");
    virtual TIntfPtr<IZaliczkiPIT28> Add(TKogoDane pKogo) = 0;
    virtual bool Exist(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IZaliczkiPIT28Col() = default;
};

// Offers Exist but no HasData, so generic code cannot rely on finding both on every collection of
// advances.
class IZaliczkiPIT38Col : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{1969AF14-2C37-4D2D-AEB8-F8E625347FD7}");
    virtual TIntfPtr<IZaliczkiPIT38> Add(TKogoDane pKogo) = 0;
    virtual bool Exist(TKogoDane pKogo) = 0;

protected:
    ~IZaliczkiPIT38Col() = default;
};

class IZaliczkiPIT39Col : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{B4C148B9-F2E6-4E2D-BA62-014EC14F15A3}");
    virtual TIntfPtr<IZaliczkiPIT39> Add(TKogoDane pKogo) = 0;
    virtual bool Exist(TKogoDane pKogo) = 0;

protected:
    ~IZaliczkiPIT39Col() = default;
};

// ---------------------------------------------------------------- contributions

class ISkladkiZus : public virtual IAsyNode {
public:
    // The contributions under one form of taxation. Taxable income and tax due sit beside the two
    // contributions, so the item holds more than what was paid in.
    static inline const QUuid IID = QUuid::fromString(u"{587E14FA-D53E-4630-BCD9-8BB0F0144C5C}");
    virtual IAsyCurrencyPtr GetSpoleczne() = 0;
    virtual IAsyCurrencyPtr GetZdrowotne() = 0;
    virtual IAsyCurrencyPtr GetDochodDoOpodatkowania() = 0;
    virtual IAsyCurrencyPtr GetPodatekNalezny() = 0;

protected:
    ~ISkladkiZus() = default;
};

// One person's contributions, split by the three forms of taxation; each getter returns a full set
// of four amounts.
class ISkladkiZusPodatnika : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{504171C9-366C-429E-80EC-F6FD267E8CE2}");
    virtual TIntfPtr<ISkladkiZus> GetSkala() = 0;
    virtual TIntfPtr<ISkladkiZus> GetLiniowka() = 0;
    virtual TIntfPtr<ISkladkiZus> GetRyczalt() = 0;

protected:
    ~ISkladkiZusPodatnika() = default;
};

// Holds both spouses in one item: 2 persons by 3 forms by 4 amounts make 24 amounts, with two
// joint totals for the scale on top.
class ISkladkiZusItem : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CEBDCBC9-2BD3-4276-8F6C-B5E29B72A6C0}");
    virtual TIntfPtr<ISkladkiZusPodatnika> GetPodatnik() = 0;
    virtual TIntfPtr<ISkladkiZusPodatnika> GetMalzonek() = 0;
    // Chooses the person at run time, so callers can loop over persons instead of branching
    // between the two getters above.
    virtual TIntfPtr<ISkladkiZusPodatnika> SkladkiPodatnika(TKogoDane pKogo) = 0;
    virtual IAsyCurrencyPtr GetSkalaDochodRazem() = 0;
    virtual IAsyCurrencyPtr GetSkalaPodatekRazem() = 0;

protected:
    ~ISkladkiZusItem() = default;
};

// Add takes no person, unlike the other collections, because an item already covers both spouses.
class ISkladkiZusCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{1DC836C0-6AF9-4017-B774-0124E292DAAF}");
    virtual TIntfPtr<ISkladkiZusItem> Add() = 0;

protected:
    ~ISkladkiZusCol() = default;
};
