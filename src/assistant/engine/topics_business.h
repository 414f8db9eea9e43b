/*
 * Declares abstract interfaces through which callers create business topics and reach their answer
 * fields. A collection's Add call names the person and returns an item; the item's getters then
 * hand out field interfaces for text, amounts and choices, not the bare values. Item interfaces
 * derive virtually from the node interface and collections from the collection interface, so a
 * class that combines several of them shares one base. There is no logic here: relations between
 * fields, such as income and costs, are up to the implementing classes.
 */
#pragma once
// The interfaces of the business topics under the general rules, the tax paid abroad on them, the special
// branches of agricultural production, the unregistered activity, the processing of plant and animal
// products and the PIT-36L advances: the screen and the root's getters reach those topics only through them.

#include "assistant/engine/topics_income.h"

// ---------------------------------------------------------------- business under the general rules

class IDzialGospZasadyOgolne : public virtual IAsyNode {
public:
    // Identifies the interface type, not an object. As a static inline member it has one
    // definition in the program, however many files include the header. QUuid::fromString gives a
    // null id for malformed text instead of failing to compile, so a typing error does not show at
    // build time.
    static inline const QUuid IID = QUuid::fromString(u"{AB2B60FB-8275-4AA8-984B-943328AC7A64}");
    // The person and the GetPolska flag come back as plain values and have no setter here; the
    // same two values are the arguments of Add in the collection.
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    // Progresja and Proporcja are two separate boolean fields. The interface does not exclude both
    // or neither being set, so a caller should not infer one from the other.
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetFormaOpodatSkala() = 0;
    virtual IAsyBooleanPtr GetFormaOpodatLiniowka() = 0;
    virtual IAsyBooleanPtr GetDzialalnoscJednoosobowa() = 0;
    virtual IAsyBooleanPtr GetDzialalnoscSpolka() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    // Revenue has its own flag for ignoring the percentage share, and costs have another, so
    // setting one does not settle the other.
    virtual IAsyBooleanPtr GetIgnorujUdzialProcentPrzych() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    virtual IAsyBooleanPtr GetIgnorujUdzialProcentKoszty() = 0;
    // Income and loss are two fields here, while the special branches below have a single
    // GetDochodStrata. Code shared between the two topics has to allow for that difference.
    virtual IAsyCurrencyPtr GetDochod() = 0;
    virtual IAsyCurrencyPtr GetStrata() = 0;
    virtual IAsyTextPtr GetNazwaSpolki() = 0;
    // The share is a floating-point field, and its unit is not visible in the signature: whether a
    // half is 0.5 or 50 has to be known before calculating with it.
    virtual TIntfPtr<IAsyFloat> GetUdzial() = 0;
    virtual IAsyTextPtr GetIdentyfikatorPodatkowy() = 0;
    // The amounts ending in Spolki are kept beside the item's own amounts and do not replace them,
    // so reading GetPrzychod where GetPrzychodSpolki is meant compiles without complaint.
    virtual IAsyCurrencyPtr GetPrzychodSpolki() = 0;
    virtual IAsyCurrencyPtr GetKosztySpolki() = 0;
    virtual IAsyCurrencyPtr GetDochodSpolki() = 0;
    virtual IAsyCurrencyPtr GetStrataSpolki() = 0;
    virtual IAsyCurrencyPtr GetPITB_NieodlOdDochSklSpoleczZaliczDoKUP() = 0;
    // A question, not an answer field: it takes no argument, so the answer depends on the item it
    // is called on, and it returns a plain bool.
    virtual bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem() = 0;

protected:
    // The protected destructor stops callers from deleting an item through this interface; they
    // hold it by TIntfPtr instead. The same pattern closes the other interfaces here.
    ~IDzialGospZasadyOgolne() = default;
};

class IDzialGospZasadyOgolneCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{590BA0BC-8796-4F70-88E0-F37B676F1F56}");
    virtual TIntfPtr<IDzialGospZasadyOgolne> Add(TKogoDane pKogo, bool pPolska) = 0;
    // One call covers one person and one form of taxation. To learn whether the taxpayer has any
    // data at all, ask twice, with (kdPod, false) and (kdPod, true).
    virtual bool HasData(TKogoDane pKogo, bool pLiniowka) = 0;

protected:
    ~IDzialGospZasadyOgolneCol() = default;
};

// ---------------------------------------------------------------- tax paid abroad

class IPodatekZaplaconyZaGranicaItem : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7BB5A519-664A-4119-A6C3-52DE11F0E41F}");
    // The item carries no person of its own; that is known from the collection it was added to.
    // One country holds two amounts, one for the scale and one for the linear tax.
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyCurrencyPtr GetPodatekSkala() = 0;
    virtual IAsyCurrencyPtr GetPodatekLiniowka() = 0;

protected:
    ~IPodatekZaplaconyZaGranicaItem() = default;
};

// The middle one of three levels: the outer collection's Add takes a person and returns this
// collection, whose own Add takes nothing and returns one country item. It is a collection and
// still answers GetKogo.
class IPodatekZaplaconyZaGranica : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{B9A74050-17E5-494D-8261-D35A4C1E6CA2}");
    virtual TKogoDane GetKogo() = 0;
    virtual TIntfPtr<IPodatekZaplaconyZaGranicaItem> Add() = 0;

protected:
    ~IPodatekZaplaconyZaGranica() = default;
};

class IPodatekZaplaconyZaGranicaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{39440F98-D0AD-42AB-8018-690E649856FD}");
    virtual TIntfPtr<IPodatekZaplaconyZaGranica> Add(TKogoDane pKogo) = 0;

protected:
    ~IPodatekZaplaconyZaGranicaCol() = default;
};

// ---------------------------------------------------------------- special branches of agricultural
// production

class IDzialySpecjalneProdukcjiRolnej : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{68C00088-DC1E-4FED-92E6-CE240A1AFDE0}");
    virtual TKogoDane GetKogo() = 0;
    virtual IAsyBooleanPtr GetFormaOpodatSkala() = 0;
    virtual IAsyBooleanPtr GetFormaOpodatLiniowka() = 0;
    virtual IAsyBooleanPtr GetDzialalnoscJednoosobowa() = 0;
    virtual IAsyBooleanPtr GetDzialalnoscSpolka() = 0;
    virtual IAsyTextPtr GetMiejsceProwadzenia() = 0;
    virtual IAsyTextPtr GetRodzaj() = 0;
    virtual IAsyTextPtr GetNumer() = 0;
    // The size is an integer field, so fractions have no place in it, unlike the share below,
    // which is a float.
    virtual TIntfPtr<IAsyInteger> GetRozmiar() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;
    // One field serves income and loss together, so the caller has to tell the two apart from its
    // content.
    virtual IAsyCurrencyPtr GetDochodStrata() = 0;
    virtual TIntfPtr<IAsyFloat> GetUdzial() = 0;
    virtual IAsyCurrencyPtr GetPrzychodSpolki() = 0;
    virtual IAsyCurrencyPtr GetKosztySpolki() = 0;
    virtual IAsyCurrencyPtr GetDochodStrataSpolki() = 0;

protected:
    ~IDzialySpecjalneProdukcjiRolnej() = default;
};

class IDzialySpecjalneProdukcjiRolnejCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CD4FAC73-DE27-489C-A3DC-F3526307AC51}");
    virtual TIntfPtr<IDzialySpecjalneProdukcjiRolnej> Add(TKogoDane pKogo) = 0;
    // As with general business, the flag picks the form of taxation, so a false answer for one
    // form says nothing about the other.
    virtual bool HasData(TKogoDane pKogo, bool pLiniowka) = 0;

protected:
    ~IDzialySpecjalneProdukcjiRolnejCol() = default;
};

class IDzialySpecjalneProdukcjiRolnej_BezKsiag : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{953E7109-9CB0-4EFA-97D5-C6AE25CA51C2}");
    virtual TKogoDane GetKogo() = 0;
    // Revenue is the only amount here: there are no costs and no choice of taxation form. That is
    // why HasData of the matching collection takes just the person.
    virtual IAsyCurrencyPtr GetPrzychod() = 0;

protected:
    ~IDzialySpecjalneProdukcjiRolnej_BezKsiag() = default;
};

class IDzialySpecjalneProdukcjiRolnej_BezKsiagCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9DC4BBE1-8E79-406F-8BF0-CF2133A2255B}");
    virtual TIntfPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiag> Add(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IDzialySpecjalneProdukcjiRolnej_BezKsiagCol() = default;
};

// ---------------------------------------------------------------- unregistered activity

class IDzialalnoscNierejestrowana : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{37594F1E-9F11-4FC0-AA7F-84B26CA1493F}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;

protected:
    ~IDzialalnoscNierejestrowana() = default;
};

// Extends the domestic interface, so a foreign item can be passed wherever the base is accepted.
// Because the inheritance is virtual, static_cast cannot lead from the base back to this type;
// that needs dynamic_cast or another run-time query.
class IDzialalnoscNierejestrowanaZagranica : public virtual IDzialalnoscNierejestrowana {
public:
    static inline const QUuid IID = QUuid::fromString(u"{44E13B12-7510-4047-B801-855F84FC1022}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IDzialalnoscNierejestrowanaZagranica() = default;
};

class IDzialalnoscNierejestrowanaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6B62A6A5-0E8B-4766-927E-1FE1597D41A7}");
    // Two named methods replace a flag, so that each can have its own return type: AddZagranica
    // gives the country, method and tax fields without a cast, while AddPolska gives only the
    // common ones.
    virtual TIntfPtr<IDzialalnoscNierejestrowana> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IDzialalnoscNierejestrowanaZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IDzialalnoscNierejestrowanaCol() = default;
};

// ---------------------------------------------------------------- processing of plant and animal products

class IPrzetworstwoRoslinIZwierzat : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D408CCBE-9EDC-49A6-A80A-BC105C01C0C9}");
    virtual TKogoDane GetKogo() = 0;
    virtual bool GetPolska() = 0;
    virtual IAsyCurrencyPtr GetPrzychod() = 0;
    virtual IAsyCurrencyPtr GetKoszty() = 0;

protected:
    ~IPrzetworstwoRoslinIZwierzat() = default;
};

class IPrzetworstwoRoslinIZwierzatZagranica : public virtual IPrzetworstwoRoslinIZwierzat {
public:
    static inline const QUuid IID = QUuid::fromString(u"{541A5308-5F7E-4B39-B313-2BA1950F8752}");
    virtual IAsyTextPtr GetKraj() = 0;
    virtual IAsyTextPtr GetKodKraju() = 0;
    virtual IAsyBooleanPtr GetProporcja() = 0;
    virtual IAsyBooleanPtr GetProgresja() = 0;
    virtual IAsyCurrencyPtr GetPodatek() = 0;

protected:
    ~IPrzetworstwoRoslinIZwierzatZagranica() = default;
};

class IPrzetworstwoRoslinIZwierzatCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{17E17D5D-A394-4572-940A-F43B34A48317}");
    virtual TIntfPtr<IPrzetworstwoRoslinIZwierzat> AddPolska(TKogoDane pKogo) = 0;
    virtual TIntfPtr<IPrzetworstwoRoslinIZwierzatZagranica> AddZagranica(TKogoDane pKogo) = 0;
    virtual bool HasData(TKogoDane pKogo) = 0;

protected:
    ~IPrzetworstwoRoslinIZwierzatCol() = default;
};

// ---------------------------------------------------------------- PIT-36L advances

class IZaliczkiDGLiniowka : public virtual IZaliczkiZrodloBase {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C9AA026B-9423-4838-992D-32E69073E2F7}");
    virtual IAsyCurrencyPtr GetZaliczkaNalezna() = 0;

protected:
    ~IZaliczkiDGLiniowka() = default;
};

class IZaliczkiPIT36L : public virtual IZaliczki {
public:
    static inline const QUuid IID = QUuid::fromString(u"{15AAC499-E00C-48BF-85AA-E8013B14E30E}");
    // The two sources have different types: business gives the interface extended with
    // GetZaliczkaNalezna, the other gives the plain IZaliczkiZrodlo.
    virtual TIntfPtr<IZaliczkiDGLiniowka> GetDzialGosp() = 0;
    virtual TIntfPtr<IZaliczkiZrodlo> GetDSPR() = 0;
    virtual IAsyCurrencyPtr GetZaliczkiWplacone() = 0;
    // Six getters take a month, but only the last four of them have a matching Razem getter below.
    // For the first two, a yearly figure has to be summed by the caller.
    virtual IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetOdsetkiArt22eUst1(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaliczkiArt44ust1(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetNaleznPodatekArt30gM(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaplaconPodatekArt30gM(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaplaconZalArt44Ust1Pkt1M(TMiesiac pMiesiac) = 0;
    virtual IAsyCurrencyPtr GetZaliczkiArt44ust1Razem() = 0;
    virtual IAsyCurrencyPtr GetNaleznPodatekArt30gRazem() = 0;
    virtual IAsyCurrencyPtr GetZaplaconPodatekArt30gRazem() = 0;
    virtual IAsyCurrencyPtr GetZaplaconZalArt44Ust1Pkt1Razem() = 0;
    // Each yes-or-no question is a pair of boolean fields, so a question not yet answered can be
    // shown as neither set. Testing only the Tak field would mix up "no" and "no answer".
    virtual IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneTak() = 0;
    virtual IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneNie() = 0;
    virtual IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneTak() = 0;
    virtual IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneNie() = 0;

protected:
    ~IZaliczkiPIT36L() = default;
};

class IZaliczkiPIT36LCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CD794D52-5B2F-4F61-80F8-8D65E56DA600}");
    virtual TIntfPtr<IZaliczkiPIT36L> Add(TKogoDane pKogo) = 0;
    virtual bool Exist(TKogoDane pKogo) = 0;

protected:
    ~IZaliczkiPIT36LCol() = default;
};

// A topic that says whether a person has business or special-branch data taxed linearly (the PIT-36L
// advances are generated and their deletion guarded by it).
class IDochodyLiniowkaData {
public:
    // This interface has no IID and no node base, so it is reached by a C++ cast from the
    // implementing topic. The protected destructor makes it a view that callers do not own.
    virtual bool HasLinearData(TKogoDane pKogo) = 0;

protected:
    ~IDochodyLiniowkaData() = default;
};
