/*
 * Declares pure interfaces and no logic: implementations live behind them, and callers hold
 * TIntfPtr handles to nodes. For most topics a collection's Add methods create an item for a given
 * person, the item's getters hand out value nodes for amounts, flags and texts, and the caller
 * works on those nodes. Where home and foreign items differ, a derived interface adds the extra
 * fields. The scale advances are one larger item per person, built from smaller source rows. Three
 * small classes near the end stand outside the node hierarchy and carry calls between topics.
 */
#pragma once
// The interfaces of the income topics, the identification data and the scale-return advances: the screen
// and the root's getters reach those topics only through them.

#include "assistant/engine/engine_nodes.h"

using IAsyCurrencyPtr = TIntfPtr<IAsyCurrency>;
using IAsyBooleanPtr = TIntfPtr<IAsyBoolean>;
using IAsyTextPtr = TIntfPtr<IAsyText>;

// ---------------------------------------------------------------- pensions

class IEmerytura : public virtual IAsyNode {
public:
    // Identifies the interface itself, not an item. Each node interface must declare its own IID:
    // a derived one that left it out would still compile, because name lookup would find the
    // base's IID, and a query for the derived type would then ask for the base. QUuid::fromString
    // yields a null id for malformed text, so a typing slip here shows up at run time, not at
    // compile time.
    static inline const QUuid IID = QUuid::fromString(u"{A5F37EDA-1DDB-46FB-89C6-26C0CC5CE4CA}");
    // The person has no setter here, so the value given to the collection's Add method is the one
    // point where these interfaces let a caller choose it. The getters are not const, so a const
    // reference to an item cannot call them.
    virtual TKogoDane GetKogo() = 0;
    // Lets code that holds only the common base tell the two kinds of item apart before it asks
    // for the matching derived interface.
    virtual bool GetPolska() = 0;

protected:
    // The protected destructor stops outside code from calling delete on an interface pointer.
    // Lifetime belongs to the implementing object and the handles to it; keep this pattern in new
    // interfaces, or a stray delete will compile.
    ~IEmerytura() = default;
};

// The base is inherited virtually, so a class that combines several of these interfaces holds one
// IEmerytura part and needs one GetKogo. The price is that static_cast cannot go from IEmerytura
// down to this type; the conversion needs a run-time query.
class IEmeryturaPolska : public virtual IEmerytura {
public:
    static inline const QUuid IID = QUuid::fromString(u"{547D3C33-355B-40C5-A3E7-172CBA86161C}");
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetNieubruttowiona() = 0;
    virtual IAsyCurrencyPtr GetUbruttowiona() = 0;
    virtual IAsyCurrencyPtr GetZaliczka() = 0;

protected:
    ~IEmeryturaPolska() = default;
};

// The two grossing-up amounts repeat the names in IEmeryturaPolska because they are not in the
// shared base, so code that holds only an IEmerytura cannot reach them. A foreign pension has
// GetPodatek where the Polish one has GetZaliczka, and it offers no GetPrzychod.
class IEmeryturaZagranica : public virtual IEmerytura {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9FEC5744-8628-4C82-8678-F1A952454BC9}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    // GetProgresja and GetProporcja return the same type, so swapping them compiles without a
    // warning. They are two separate nodes: a false value in one does not prove a true value in
    // the other.
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyCurrencyPtr GetNieubruttowiona() = 0;
    virtual IAsyCurrencyPtr GetUbruttowiona() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IEmeryturaZagranica() = default;
};

class IEmeryturaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{29B8D412-9A22-4E5D-8809-102961D9779B}");
    // The return type is already the derived interface, so the caller can fill the new item's
    // specific fields without a conversion.
    virtual TIntfPtr<IEmeryturaPolska> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IEmeryturaZagranica> AddZagranica(TKogoDane pKogo) = 0;
    // Asks about one person, so a collection that holds items for someone else can still answer
    // false. Being non-empty and having data for pKogo are different questions.
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IEmeryturaCol() = default;
};

// ---------------------------------------------------------------- employment

class IStosunekPracy : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CD0DF72B-585C-43BE-A81B-517B0A9D374E}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    // The amounts sit in the base here, unlike the pensions, so code can read revenue, costs,
    // income, loss and advance from either kind of employment without knowing which it holds.
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetPrzychod50Proc() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyCurrencyPtr GetKoszty50Proc() = 0;
    // The yes/no and one/many choices below are pairs of flag nodes, not one node with two values.
    // That leaves room for an unanswered state with both false, so read both: GetIloscSPJeden
    // being false does not mean GetIloscSPWiele is true.
    virtual IAsyBooleanPtr GetIloscSPJeden() = 0;
    virtual IAsyBooleanPtr GetIloscSPWiele() = 0;
    virtual IAsyBooleanPtr GetInfoDojazdZDojazdem() = 0;
    virtual IAsyBooleanPtr GetInfoDojazdBezDojazdu() = 0;
    virtual IAsyBooleanPtr GetDodatekZaRozlakeByl() = 0;
    virtual IAsyBooleanPtr GetDodatekZaRozlakeNieByl() = 0;
    virtual IAsyCurrencyPtr GetKosztyBilety() = 0;
    virtual IAsyCurrencyPtr GetKosztyFaktyczne() = 0;
    virtual IAsyCurrencyPtr GetDochod() = 0;
    virtual IAsyCurrencyPtr GetStrata() = 0;
    virtual IAsyCurrencyPtr GetZaliczka() = 0;

protected:
    ~IStosunekPracy() = default;
};

// Adds to the base and removes nothing, so a foreign employment still exposes GetZaliczka from
// IStosunekPracy beside its own GetPodatek. Take care to pick the right one when summing tax.
class IStosunekPracyZagranica : public virtual IStosunekPracy {
public:
    static inline const QUuid IID = QUuid::fromString(u"{24864873-397B-4165-BBE0-E4E013905B9F}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IStosunekPracyZagranica() = default;
};

class IStosunekPracyCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6245429E-2A94-4DE9-9FA7-90F8787B4E92}");
    // There is no separate Polish interface for employment: the plain base is the Polish item.
    // Code that receives an IStosunekPracy therefore cannot assume it is Polish, since a foreign
    // item converts to the same type; GetPolska is there to tell.
    virtual TIntfPtr<IStosunekPracy> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IStosunekPracyZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IStosunekPracyCol() = default;
};

// ---------------------------------------------------------------- personal activity

class IDzialalnoscOsobista : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{BF7EC150-71A3-4AA7-B148-58CCE78BA802}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    // Costs are split into four nodes by article. Those for Art5, Art7 and Art9 each have their
    // own Jeden/Wiele pair, while Art2 has none, so a loop over the four kinds must treat Art2
    // separately.
    virtual IAsyCurrencyPtr GetKosztyArt2() = 0;
    virtual IAsyCurrencyPtr GetKosztyArt5() = 0;
    virtual IAsyBooleanPtr GetKosztyArt5IloscStosunkowJeden() = 0;
    virtual IAsyBooleanPtr GetKosztyArt5IloscStosunkowWiele() = 0;
    virtual IAsyCurrencyPtr GetKosztyArt7() = 0;
    virtual IAsyBooleanPtr GetKosztyArt7IloscStosunkowJeden() = 0;
    virtual IAsyBooleanPtr GetKosztyArt7IloscStosunkowWiele() = 0;
    virtual IAsyCurrencyPtr GetKosztyArt9() = 0;
    virtual IAsyBooleanPtr GetKosztyArt9IloscStosunkowJeden() = 0;
    virtual IAsyBooleanPtr GetKosztyArt9IloscStosunkowWiele() = 0;
    virtual IAsyCurrencyPtr GetPrzychDzialOsobUmZlecArt13Pkt8() = 0;
    virtual IAsyCurrencyPtr GetKosztyDzialOsobUmZlecArt13Pkt8() = 0;

protected:
    ~IDzialalnoscOsobista() = default;
};

// Income, loss and advance are declared here and not in the base, so a foreign item does not offer
// them. Code written against IDzialalnoscOsobista is limited to revenue, costs and the flags that
// go with the costs.
class IDzialalnoscOsobistaPolska : public virtual IDzialalnoscOsobista {
public:
    static inline const QUuid IID = QUuid::fromString(u"{535CD4D7-BE70-4C04-A7FD-338C536C096A}");
    virtual IAsyCurrencyPtr GetDochod() = 0;
    virtual IAsyCurrencyPtr GetStrata() = 0;
    virtual IAsyCurrencyPtr GetZaliczka() = 0;

protected:
    ~IDzialalnoscOsobistaPolska() = default;
};

class IDzialalnoscOsobistaZagranica : public virtual IDzialalnoscOsobista {
public:
    static inline const QUuid IID = QUuid::fromString(u"{E4D0B3E8-FE6F-4A67-A057-7E3335FABEC9}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IDzialalnoscOsobistaZagranica() = default;
};

class IDzialalnoscOsobistaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{079C846A-192D-406C-88B5-C0AA2FD14E5E}");
    virtual TIntfPtr<IDzialalnoscOsobistaPolska> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IDzialalnoscOsobistaZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IDzialalnoscOsobistaCol() = default;
};

// ---------------------------------------------------------------- authors' rights

class IPrawaAutorskie : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{324964A2-693C-4AB6-86F7-F0A9381537D6}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    // The 50Proc revenue and costs are nodes of their own next to the ordinary pair, so writing
    // one pair does not go through the getters of the other.
    virtual IAsyCurrencyPtr GetPrzychod50Proc() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyCurrencyPtr GetKoszty50Proc() = 0;

protected:
    ~IPrawaAutorskie() = default;
};

class IPrawaAutorskiePolska : public virtual IPrawaAutorskie {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F83922BA-8EA8-43A6-9512-FF156FD5CD93}");
    virtual IAsyCurrencyPtr GetDochod() = 0;
    virtual IAsyCurrencyPtr GetStrata() = 0;
    virtual IAsyCurrencyPtr GetZaliczka() = 0;
    // Belongs to the Polish item alone in this topic, whereas IInneZrodla declares the same flag
    // in its base and so offers it on foreign items too.
    virtual IAsyBooleanPtr GetKwotyTylkoNa36() = 0;

protected:
    ~IPrawaAutorskiePolska() = default;
};

class IPrawaAutorskieZagranica : public virtual IPrawaAutorskie {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7CFB3715-ABAF-4911-9ECA-963A0ACE9824}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    // One flag and five amounts form a second set of figures for the same item. Each amount has a
    // counterpart without the UlgaAbol part of the name: revenue, 50Proc revenue, costs and 50Proc
    // costs come from the base, and the tax from this interface. A new amount in one set probably
    // needs a partner in the other.
    virtual IAsyBooleanPtr GetUlgaAbolObliczanie() = 0;
    virtual IAsyCurrencyPtr GetUlgaAbolPrzychod() = 0;
    virtual IAsyCurrencyPtr GetUlgaAbolPrzychod50Proc() = 0;
    virtual IAsyCurrencyPtr GetUlgaAbolKoszty() = 0;
    virtual IAsyCurrencyPtr GetUlgaAbolKoszty50Proc() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;
    virtual IAsyCurrencyPtr GetUlgaAbolPodatek() = 0;

protected:
    ~IPrawaAutorskieZagranica() = default;
};

class IPrawaAutorskieCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7B2DEB94-E32E-4291-AE22-CC264E0D48EC}");
    virtual TIntfPtr<IPrawaAutorskiePolska> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IPrawaAutorskieZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IPrawaAutorskieCol() = default;
};

// ---------------------------------------------------------------- paid disposal of things

class IOdplatneZbycieRzeczyArt10 : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{2A2EE1F0-3978-4237-B240-F040AAEF6EFD}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    // This topic's base has revenue and costs only, with no income, loss or advance node. A caller
    // that wants the difference has to work it out from these two.
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;

protected:
    ~IOdplatneZbycieRzeczyArt10() = default;
};

class IOdplatneZbycieRzeczyArt10Zagranica : public virtual IOdplatneZbycieRzeczyArt10 {
public:
    static inline const QUuid IID = QUuid::fromString(u"{3A86D798-26A8-41F5-9D5F-233D534C8F5C}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IOdplatneZbycieRzeczyArt10Zagranica() = default;
};

class IOdplatneZbycieRzeczyArt10Col : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{521155B6-3BD4-4B3A-B72A-E2A51732AA48}");
    virtual TIntfPtr<IOdplatneZbycieRzeczyArt10> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IOdplatneZbycieRzeczyArt10Zagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IOdplatneZbycieRzeczyArt10Col() = default;
};

// ---------------------------------------------------------------- other sources

class IInneZrodla : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6BA58842-A81C-4214-AAC8-22C0700BADC5}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyCurrencyPtr GetDochod() = 0;
    virtual IAsyCurrencyPtr GetStrata() = 0;
    virtual IAsyCurrencyPtr GetZaliczka() = 0;
    // Being in the base, this flag and the advance are present on foreign items as well, so
    // generic code must not take their presence as a sign of a Polish item.
    virtual IAsyBooleanPtr GetKwotyTylkoNa36() = 0;
    virtual IAsyCurrencyPtr GetNaleznosciAbsolwent() = 0;

protected:
    ~IInneZrodla() = default;
};

class IInneZrodlaZagranica : public virtual IInneZrodla {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6C05D382-E946-4DD9-BA8E-28D14C0D4853}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IInneZrodlaZagranica() = default;
};

class IInneZrodlaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{E3ADB1A2-E7D7-4CC4-999B-EFD8F2A20088}");
    virtual TIntfPtr<IInneZrodla> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IInneZrodlaZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IInneZrodlaCol() = default;
};

// ---------------------------------------------------------------- advances

class IZaliczki : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F919B29F-BAD8-4345-8DED-C9C77C4F9EC3}");
    virtual TKogoDane GetKogo() = 0;

protected:
    ~IZaliczki() = default;
};

// A source row does not derive from IZaliczki and has no GetKogo. Code that is handed just a row
// cannot ask it whose it is, so keep the owning IZaliczkiSkala at hand when the person matters.
class IZaliczkiZrodloBase : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F2F6A418-F394-4ED5-A7CC-EEA0BA9DB72E}");
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyCurrencyPtr GetDochod() = 0;
    virtual IAsyCurrencyPtr GetStrata() = 0;

protected:
    ~IZaliczkiZrodloBase() = default;
};

class IZaliczkiZrodlo : public virtual IZaliczkiZrodloBase {
public:
    static inline const QUuid IID = QUuid::fromString(u"{356B0E58-36D9-4D79-98EF-B277AC14C564}");
    virtual IAsyCurrencyPtr GetZaliczka() = 0;

protected:
    ~IZaliczkiZrodlo() = default;
};

// Used for employment and authors' rights, the two topics whose income items also carry separate
// 50Proc revenue and costs.
class IZaliczkiZrodloArt22Ust9 : public virtual IZaliczkiZrodlo {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F0667A3D-D2BB-435C-90C1-FDBBD88AF091}");
    virtual IAsyCurrencyPtr GetPrzychod50Proc() = 0;
    virtual IAsyCurrencyPtr GetKoszty50Proc() = 0;

protected:
    ~IZaliczkiZrodloArt22Ust9() = default;
};

class IZaliczkiDzialOsob : public virtual IZaliczkiZrodlo {
public:
    static inline const QUuid IID = QUuid::fromString(u"{39E98356-0097-49A4-91A9-887F0B1322ED}");
    virtual IAsyCurrencyPtr GetPrzychDzialOsobUmZlecArt13Pkt8() = 0;
    virtual IAsyCurrencyPtr GetKosztyDzialOsobUmZlecArt13Pkt8() = 0;

protected:
    ~IZaliczkiDzialOsob() = default;
};

class IZaliczkiInneZrodla : public virtual IZaliczkiZrodlo {
public:
    static inline const QUuid IID = QUuid::fromString(u"{176537F3-409E-4FDB-9063-0AF994B2EC27}");
    virtual IAsyCurrencyPtr GetPrzychodAbsStazUczn() = 0;

protected:
    ~IZaliczkiInneZrodla() = default;
};

// Derives from the row base and not from IZaliczkiZrodlo, so it has no GetZaliczka; its figure is
// GetZaliczkaNalezna. Code that treats all rows alike can rely on IZaliczkiZrodloBase at most.
class IZaliczkiDzialGosp : public virtual IZaliczkiZrodloBase {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8CDCCD30-C1A8-4799-B8A2-ECD0FE93EF1E}");
    virtual IAsyCurrencyPtr GetDochodDG() = 0;
    virtual IAsyCurrencyPtr GetZaliczkaNalezna() = 0;

protected:
    ~IZaliczkiDzialGosp() = default;
};

// Not a source row: it derives from IZaliczki, so it does know its person, but it has no revenue,
// cost, income or loss node of its own.
class IZaliczkiPrzychodyZwolnioneOdPodatku : public virtual IZaliczki {
public:
    static inline const QUuid IID = QUuid::fromString(u"{A6819176-FB1B-46E4-8763-D78BF2B3EB8E}");
    virtual IAsyCurrencyPtr GetPrzychStosPracDotArt21Ust1Pkt148() = 0;
    virtual IAsyCurrencyPtr GetPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148() = 0;
    virtual IAsyCurrencyPtr GetPrzychPrakAbsStazUcznDotArt21Ust1Pkt148() = 0;

protected:
    ~IZaliczkiPrzychodyZwolnioneOdPodatku() = default;
};

// Months of the monthly tables, 1 to 12.
using TMiesiac = int;

// Gathers one person's advances: a block of exempt revenue, nine source rows, then the paid totals
// and monthly tables. A row's static type shows which extra amounts it has, so changing a return
// type here changes what callers can read from that row.
class IZaliczkiSkala : public virtual IZaliczki {
public:
    static inline const QUuid IID = QUuid::fromString(u"{0C7E267B-B9CA-4922-B13A-7CF686CD42A0}");
    virtual TIntfPtr<IZaliczkiPrzychodyZwolnioneOdPodatku> GetPrzychodyZwolnioneOdPodatku() = 0;
    virtual TIntfPtr<IZaliczkiZrodloArt22Ust9> GetStosunekPracy() = 0;
    virtual TIntfPtr<IZaliczkiZrodlo> GetEmeryturaKraj() = 0;
    virtual TIntfPtr<IZaliczkiDzialGosp> GetDzialGosp() = 0;
    virtual TIntfPtr<IZaliczkiZrodlo> GetDSPR() = 0;
    virtual TIntfPtr<IZaliczkiDzialOsob> GetDzialOsob() = 0;
    virtual TIntfPtr<IZaliczkiZrodlo> GetNajem() = 0;
    virtual TIntfPtr<IZaliczkiZrodloArt22Ust9> GetPrawaAutor() = 0;
    virtual TIntfPtr<IZaliczkiZrodlo> GetOdplatneZbycie() = 0;
    virtual TIntfPtr<IZaliczkiInneZrodla> GetInneZrodla() = 0;
    virtual IAsyCurrencyPtr GetZaliczkiWplacone() = 0;
    virtual IAsyCurrencyPtr GetZaliczkiWplaconePodatnik() = 0;
    virtual IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Tak() = 0;
    virtual IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Nie() = 0;
    // TMiesiac is a plain int, so the compiler does not check the range. A full year runs from 1
    // up to and including 12; a loop from 0 to 11 would ask for a month that does not exist and
    // miss December.
    virtual IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetOdsetkiArt22eUst1(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaliczkiArt44ust1(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaliczkiArt44ust1a(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetNaleznPodatekArt30gM(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaplaconPodatekArt30gM(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaplaconZalArt44Ust1M(TMiesiac pMiesiac) = 0;
    // Four of the seven monthly tables have a Razem node. Those for Art44ust1b, Art22eUst1 and
    // Art44ust1a have none, so a yearly figure for them must be added up from months 1 to 12.
    virtual IAsyCurrencyPtr GetZaliczkiArt44ust1Razem() = 0;
    virtual IAsyCurrencyPtr GetNaleznPodatekArt30gMRazem() = 0;
    virtual IAsyCurrencyPtr GetZaplaconPodatekArt30gMRazem() = 0;
    virtual IAsyCurrencyPtr GetZaplaconZalArt44Ust1MRazem() = 0;
    virtual IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneTak() = 0;
    virtual IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneNie() = 0;
    virtual IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneTak() = 0;
    virtual IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneNie() = 0;

protected:
    ~IZaliczkiSkala() = default;
};

class IZaliczkiSkalaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{FF104EBD-5999-42FC-A8F6-E3FF0BD02755}");
    // There is one Add with no home or foreign choice, and the matching question is Exist, not
    // HasData. A template written for the income collections' HasData will not compile with this
    // one.
    virtual TIntfPtr<IZaliczkiSkala> Add(TKogoDane pKogo) = 0;
    virtual bool Exist(TKogoDane pKogo) = 0;

protected:
    ~IZaliczkiSkalaCol() = default;
};

// ---------------------------------------------------------------- exempt revenue

class IPrzychodyZwolnioneOdPodatku : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{58812363-8F29-4206-B5FE-1B8B89046C03}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    // The three amounts line up with those of IZaliczkiPrzychodyZwolnioneOdPodatku in the
    // advances: employment, Art13Pkt8 contracts, and the third group. They are separate nodes on
    // separate interfaces, so a new category has to be added in both places.
    virtual IAsyCurrencyPtr GetPIT36PIT37_PrzychZwolnOdPodatStosPrac() = 0;
    virtual IAsyCurrencyPtr GetPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8() = 0;
    virtual IAsyCurrencyPtr GetPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn() = 0;

protected:
    ~IPrzychodyZwolnioneOdPodatku() = default;
};

class IPrzychodyZwolnioneOdPodatkuCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{0479F07B-6847-442B-9221-DC1F117CC7B8}");
    virtual TIntfPtr<IPrzychodyZwolnioneOdPodatku> Add(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IPrzychodyZwolnioneOdPodatkuCol() = default;
};

// ---------------------------------------------------------------- identification data

class IDaneIdentyfikacyjne : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{E9CFD5FF-C3C3-4220-B47D-30B46E882865}");
    virtual TKogoDane GetKogo() = 0;
    virtual IAsyTextPtr GetNrIdent() = 0;
    virtual IAsyTextPtr GetNazwisko() = 0;
    virtual IAsyTextPtr GetImie() = 0;
    virtual TIntfPtr<IAsyDate> GetDataUrodzenia() = 0;
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetWojewodztwo() = 0;
    virtual IAsyTextPtr GetPowiat() = 0;
    virtual IAsyTextPtr GetGmina() = 0;
    virtual IAsyTextPtr GetUlica() = 0;
    virtual IAsyTextPtr GetNrDomu() = 0;
    virtual IAsyTextPtr GetNrLokalu() = 0;
    virtual IAsyTextPtr GetMiescowosc() = 0;
    virtual IAsyTextPtr GetKodPocztowy() = 0;
    virtual IAsyTextPtr GetUrzadSkarbowy() = 0;
    // The flags from here down concern the couple as well as the person, yet they sit on the same
    // interface as the personal fields. An item obtained for either person therefore offers them
    // all, and the caller must decide whose item to read.
    virtual IAsyBooleanPtr GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow() = 0;
    virtual IAsyBooleanPtr GetPITD_OrzeczenieSeparacji() = 0;
    virtual IAsyBooleanPtr GetPITO_NieWypelniamDanychMalzonkaNaPITO() = 0;
    virtual IAsyBooleanPtr GetPodatnikBezMalzonek() = 0;
    virtual IAsyBooleanPtr GetMalzonekZmarl() = 0;
    virtual IAsyBooleanPtr GetBrakWspolnMajatkow() = 0;
    virtual IAsyBooleanPtr GetAdresZamieszMalzonkTakiSamJakPodatn() = 0;

protected:
    ~IDaneIdentyfikacyjne() = default;
};

class IDaneIdentyfikacyjneCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8E0A312E-0A6D-4B53-B166-DD9FEA4CE49A}");
    // This collection offers no HasData or Exist, so a caller cannot ask it in advance about a
    // person in the way the other collections allow.
    virtual TIntfPtr<IDaneIdentyfikacyjne> Add(TKogoDane pKogo) = 0;

protected:
    ~IDaneIdentyfikacyjneCol() = default;
};

// The identification topic's step after every topic's UpdateForms (the root runs it through this).
class IDaneIdentyfikacyjneDirect {
public:
    // The class has no IID and no IAsyNode base, so it cannot be requested by id like the node
    // interfaces; the caller needs a C++ conversion or a pointer passed to it. The call returns
    // nothing, so it cannot report a result that way.
    virtual void UpdateForms_Direct() = 0;

protected:
    ~IDaneIdentyfikacyjneDirect() = default;
};

// An income topic that says whether a person has data taxed at the scale (the advances are generated
// and their deletion guarded by it).
class IDochodySkalaData {
public:
    // Narrower than a collection's HasData, and deliberately distinct in name and effect: with one
    // shared name and signature, a class implementing both interfaces would have a single override
    // answering both questions.
    virtual bool HasScaleData(TKogoDane pKogo) = 0;

protected:
    ~IDochodySkalaData() = default;
};

// The scale advances topic's answer that a removed income item leaves behind.
enum class TZaliczkiSkalaZrodlo : uint8_t { StosunekPracy, EmeryturaKraj, PrawaAutor, InneZrodla };
// The enumerators cover four of the nine source rows of IZaliczkiSkala, and each matches a getter
// there whose row type has GetZaliczka. Business activity could not simply be added, because its
// row has no such node. A new enumerator also needs handling in each implementation of
// ClearZaliczka. The call works by person and source, so it is not limited to the advance of a
// single removed item.
class IZaliczkiSkalaClear {
public:
    // Empties the source row's advance of every item of the person.
    virtual void ClearZaliczka(TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo) = 0;

protected:
    ~IZaliczkiSkalaClear() = default;
};
