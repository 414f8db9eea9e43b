/*
 * Pairs dictionaries, which hold a loaded table and search it, with small items that carry one
 * record's text. Both sides form a chain of levels from voivodeship through county and commune to
 * locality, each class adding its own columns to those it inherits; countries and streets stand
 * beside the chain. Dictionary getters read the current record, so their answers change when
 * Get_Item() or a search moves it, while an item keeps its strings. DefineFields() resolves the
 * column indexes, each level calling the one above first, and CreateDictionary() runs the start-up
 * steps in order.
 */
#pragma once
// Address dictionaries: countries, voivodeships, counties, communes, localities and streets.

#include "import/dict_table.h"

// Common base that parses the lines into the store and sets one normal form for names, used both
// when loading and when searching.
class TAdrDictionary : public TCustomSynDictionary {
public:
    using TCustomSynDictionary::TCustomSynDictionary;
    // Kind code ("-1" when none) and the normalised commune name without its kind suffix.
    QString SplitNazwaGminy(const QString& text, QString& kind) const;
    QString NormalizeName(const QString& text) const override;

protected:
    void LoadLines(const QStringList& lines) override;
};

// Creates a dictionary of class T and loads its table; every dictionary is built this way.
template <class T>
std::shared_ptr<T> CreateDictionary(bool aWmMf, const QString& aTableName, bool aUpper = false) {
    auto d = std::make_shared<T>(aWmMf, aTableName, QString(), aUpper);
    // Loading waits until the object is complete, so the virtual steps it takes can reach the
    // overrides of T. Called from a base constructor, they would stop at the base versions.
    d->Load();
    // AfterCreate() is not virtual in these classes: the version that runs is the one visible in T
    // itself.
    d->AfterCreate();
    d->AfterConstruction();
    return d;
}

// Holds what the items share. The interface is a virtual base, so an item that also gets IDictItem
// virtually through its own interface has one copy of it and converts to it without ambiguity.
class TDictItem : public virtual IDictItem {
public:
    TDictItem(bool aWmMf, QString aOpis, bool aUpper)
        : fWmMf(aWmMf), fUpper(aUpper), fOpis(std::move(aOpis)) {}
    bool MfWm() const override { return fWmMf; }
    bool AsUpper() const override { return fUpper; }
    QString Opis() const override { return fOpis; }

protected:
    // Applied on reading, so the fields keep the text as it was passed in. Codes and Opis() are
    // returned without it.
    QString up(const QString& s) const { return fUpper ? s.toUpper() : s; }
    bool fWmMf, fUpper;
    QString fOpis;
};

// Takes no description: the constructor builds it from the name, two spaces and the code.
class TKrajMf : public TDictItem, public virtual IKrajMf {
public:
    TKrajMf(bool aWmMf, QString aKodKraju, QString aNazwaKraju, bool aUpper);
    QString KodKraju() const override { return fKodKraju; }
    QString NazwaKraju() const override { return up(fNazwaKraju); }
    QString fKodKraju, fNazwaKraju;
};

class TWojewodztwo : public TDictItem, public virtual IWojewodztwo {
public:
    TWojewodztwo(bool aWmMf, QString aKodWojewodztwa, QString aNazwaWojewodztwa, QString aOpis, bool aUpper)
        : TDictItem(aWmMf, std::move(aOpis), aUpper), fKodWojewodztwa(std::move(aKodWojewodztwa)),
          fNazwaWojewodztwa(std::move(aNazwaWojewodztwa)) {}
    QString KodWojewodztwa() const override { return fKodWojewodztwa; }
    QString NazwaWojewodztwa() const override { return up(fNazwaWojewodztwa); }
    // Codes are kept as text, so a leading zero as in "02" is not lost.
    QString fKodWojewodztwa, fNazwaWojewodztwa;
};

// Extends the voivodeship item, so a county answers for both levels and can be used where a
// voivodeship is expected.
class TPowiat : public TWojewodztwo, public virtual IPowiat {
public:
    TPowiat(bool aWmMf, QString kw, QString nw, QString aKodPowiatu, QString aNazwaPowiatu, QString aOpis,
            bool aUpper)
        : TWojewodztwo(aWmMf, std::move(kw), std::move(nw), std::move(aOpis), aUpper),
          fNazwaPowiatu(std::move(aNazwaPowiatu)), fKodPowiatu(std::move(aKodPowiatu)) {}
    QString NazwaPowiatu() const override { return up(fNazwaPowiatu); }
    QString KodPowiatu() const override { return fKodPowiatu; }
    QString fNazwaPowiatu, fKodPowiatu;
};

// TDictGminy::Get_Item() passes the name with its city prefix and kind suffix already added; the
// bare kind code is kept apart in fRodzajGminy.
class TGmina : public TPowiat, public virtual IGmina {
public:
    TGmina(bool aWmMf, QString kw, QString nw, QString kp, QString np, QString aKodGminy,
           QString aRodzajGminy, QString aNazwaGminy, QString aOpis, bool aUpper)
        : TPowiat(aWmMf, std::move(kw), std::move(nw), std::move(kp), std::move(np), std::move(aOpis),
                  aUpper),
          fNazwaGminy(std::move(aNazwaGminy)), fKodGminy(std::move(aKodGminy)),
          fRodzajGminy(std::move(aRodzajGminy)) {}
    QString KodGminy() const override { return fKodGminy; }
    QString RodzajGminy() const override { return fRodzajGminy; }
    QString NazwaGminy() const override { return up(fNazwaGminy); }
    QString fNazwaGminy, fKodGminy, fRodzajGminy;
};

class TMiejscowosc : public TGmina, public virtual IMiejscowosc {
public:
    // Arguments run from the voivodeship down to the locality, code before name, with the kind
    // between the commune's code and name. Nearly all are QString, so the compiler will not notice
    // two of them swapped.
    TMiejscowosc(bool aWmMf, QString kw, QString nw, QString kp, QString np, QString kg, QString rg,
                 QString ng, QString aSYM, QString aSYMPOD, QString aNazwa, QString aOpis, bool aUpper)
        : TGmina(aWmMf, std::move(kw), std::move(nw), std::move(kp), std::move(np), std::move(kg),
                 std::move(rg), std::move(ng), std::move(aOpis), aUpper),
          fSYMMiejscowosci(std::move(aSYM)), fSYMPODMiejscowosci(std::move(aSYMPOD)),
          fNazwaMiejscowosci(std::move(aNazwa)) {}
    // Returned as stored, without up(): the dictionary's getter has applied the upper-casing
    // before the item is built.
    QString NazwaMiejscowosci() const override { return fNazwaMiejscowosci; }
    QString SYMMiejscowosci() const override { return fSYMMiejscowosci; }
    QString SYMPODMiejscowosci() const override { return fSYMPODMiejscowosci; }
    QString fSYMMiejscowosci, fSYMPODMiejscowosci, fNazwaMiejscowosci;
};

// Tied to its locality by SYM and name alone; it carries no commune, county or voivodeship codes.
class TUlica : public TDictItem, public virtual IUlica {
public:
    TUlica(bool aWmMf, QString aKod, QString aSYM, QString aMiejscowosc, QString aCecha, QString aNazwaUlicy,
           QString aSymbolUL, bool aUpper);
    QString Kod() const override { return fKod; }
    QString SYMMiejscowosci() const override { return fSYMMiejscowosci; }
    QString Miejscowosc() const override { return fMiejscowosc; }
    QString Cecha() const override { return fCecha; }
    QString NazwaUlicy() const override { return up(fNazwaUlicy); }
    QString SymbolUL() const override { return fSymbolUL; }
    QString fKod, fSYMMiejscowosci, fMiejscowosc, fCecha, fNazwaUlicy, fSymbolUL;
};

class TDictKrajeMf : public TAdrDictionary, public virtual IDictKrajeMf {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() {}
    // In this body *this has the type of this class, so each dictionary class repeats the
    // override. An inherited one would hand MakeView() the base type.
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    int FindItems(const QString& aKod, const QString& aNazwa) override;
    QString KodKraju() override { return ReadText(fKodKraju); }
    QString NazwaKraju() override { return upper(ReadText(fNazwaKraju)); }
    QString Opis() override;
    IDictItemPtr Get_Item(int index) override;

protected:
    void DefineFields() override;
    QString upper(const QString& s) const { return fUpper ? s.toUpper() : s; }
    // Column indexes, negative until DefineFields() finds the column. Code that can do without a
    // column tests for a negative value.
    int fKodKraju = -1, fNazwaKraju = -1, ffxNazwaKraju = -1, fOpis = -1;
};
// Search and columns come unchanged from TDictKrajeMf; the class adds its own interface and view
// type. Which table it holds depends on the name given at creation.
class TDictKrajeWydaniaISOMf : public TDictKrajeMf, public virtual IDictKrajeWydaniaISOMf {
public:
    using TDictKrajeMf::TDictKrajeMf;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
};
class TDictKrajeUeMf : public TDictKrajeMf, public virtual IDictKrajeUeMf {
public:
    using TDictKrajeMf::TDictKrajeMf;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
};

// Top of the chain of levels. Unlike the country dictionary, it reads its description from the
// table's Opis column.
class TDictWojewodztwa : public TAdrDictionary, public virtual IDictWojewodztwa {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() {}
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    int FindItems(const QString& aKod, const QString& aNazwaWoj) override;
    QString KodWojewodztwa() override { return ReadText(fKodWojewodztwa); }
    QString NazwaWojewodztwa() override { return upper(ReadText(fNazwaWojewodztwa)); }
    QString Opis() override { return ReadText(fOpis); }
    IDictItemPtr Get_Item(int index) override;

protected:
    void DefineFields() override;
    QString upper(const QString& s) const { return fUpper ? s.toUpper() : s; }
    int fKodWojewodztwa = -1, fNazwaWojewodztwa = -1, ffxNazwaWojewodztwa = -1, fOpis = -1;
};

class TDictPowiaty : public TDictWojewodztwa, public virtual IDictPowiaty {
public:
    using TDictWojewodztwa::TDictWojewodztwa;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    using TDictWojewodztwa::FindItems;
    // Declaring this overload would hide the shorter one, so the using line above brings it back.
    // On a county table the two-argument search selects the counties of a voivodeship.
    int FindItems(const QString& aKod, const QString& aNazwaWoj, const QString& aNazwaPowiatu) override;
    QString KodPowiatu() override { return ReadText(fKodPowiatu); }
    QString NazwaPowiatu() override;
    IDictItemPtr Get_Item(int index) override;

protected:
    void AddExtraFields() override;
    void DefineFields() override;
    int powiatNumber();
    int fKodPowiatu = -1, fNazwaPowiatu = -1, ffxNazwaPowiatu = -1;
};

// Adds the kind of commune, which is needed beside the six-character code to tell apart records
// that share that code.
class TDictGminy : public TDictPowiaty, public virtual IDictGminy {
public:
    using TDictPowiaty::TDictPowiaty;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    using TDictPowiaty::FindItems;
    int FindItems(const QString& aKod, const QString& aNazwaWoj, const QString& aNazwaPowiatu,
                  const QString& aNazwaGminy) override;
    QString KodGminy() override { return ReadText(fKodGminy); }
    QString RodzajGminy() override { return ReadText(fRodzajGminy); }
    QString NazwaGminy() override;
    IDictItemPtr Get_Item(int index) override;

protected:
    void AddExtraFields() override;
    void DefineFields() override;
    int findByCode(const QString& aKod);
    // Shared with the locality search, which adds its own name and the kind afterwards; it only
    // collects criteria and runs no search.
    void nameCriteria(QStringList& f, QVariantList& k, const QString& woj, const QString& pow,
                      const QString& gmi, QString& kind);
    // fUpdateName points to the flag that makes NazwaGminy() append the kind suffix.
    int fUpdateName = -1, fKodGminy = -1, fNazwaGminy = -1, ffxNazwaGminy = -1, fRodzajGminy = -1;
};
// Behaves as TDictGminy; only the type seen by CloneView() differs.
class TDictGminyMf : public TDictGminy {
public:
    using TDictGminy::TDictGminy;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
};
// A second separate type over the same commune logic, again with its own view.
class TDictGminyGus : public TDictGminy {
public:
    using TDictGminy::TDictGminy;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
};

// Each record also carries the columns of its commune, county and voivodeship, so the inherited
// getters and code searches work on localities too.
class TDictMiejscowosci : public TDictGminy, public virtual IDictMiejscowosci {
public:
    using TDictGminy::TDictGminy;
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    using TDictGminy::FindItems;
    int FindItems(const QString& aSYMMiejscowosci, const QString& aKod, const QString& aNazwaWoj,
                  const QString& aNazwaPowiatu, const QString& aNazwaGminy,
                  const QString& aNazwaMiejscowosci) override;
    QString NazwaMiejscowosci() override { return upper(ReadText(fNazwaMiejscowosci)); }
    QString SYMMiejscowosci() override { return ReadText(fSYMMiejscowosci); }
    QString SYMPODMiejscowosci() override { return ReadText(fSYMPODMiejscowosci); }
    IDictItemPtr Get_Item(int index) override;

protected:
    void DefineFields() override;
    int fNazwaMiejscowosci = -1, ffxNazwaMiejscowosci = -1, fSYMMiejscowosci = -1, fSYMPODMiejscowosci = -1;
};

// Outside the chain of levels: streets are found by the SYM of their locality, and an empty SYM
// lists the whole table.
class TDictUlice : public TAdrDictionary, public virtual IDictUlice {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() {}
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    QString Kod() override { return ReadText(fKod); }
    QString SYMMiejscowosci() override { return ReadText(fSYMMiejscowosci); }
    QString Miejscowosc() override { return upper(ReadText(fMiejscowosc)); }
    QString Cecha() override { return upper(ReadText(fCecha)); }
    QString NazwaUL() override { return upper(ReadText(fNazwaUL)); }
    QString SymbolUL() override { return ReadText(fSymbolUL); }
    int FindItems(const QString& aSYMMiejscowosci) override;
    IDictItemPtr Get_Item(int index) override;

protected:
    void DefineFields() override;
    QString upper(const QString& s) const { return fUpper ? s.toUpper() : s; }
    int fKod = -1, fSYMMiejscowosci = -1, fSymPodD = -1, fMiejscowosc = -1, fCecha = -1, fNazwaUL = -1,
        ffxNazwaUL = -1, fSymbolUL = -1;
};
