/*
 * Describes dictionaries that are walked as cursors: a caller gets one from the provider, calls
 * First, reads the current row through the named getters and calls Next until Eof. Rows can also
 * be taken out as separate items by index, and the item interfaces mirror the getters of the
 * dictionaries. Inheritance is virtual throughout, so an object that implements several of these
 * interfaces has one common base. Provider versions extend one another, and a caller finds out
 * which one it holds by a dynamic cast.
 */
#pragma once
// Interfaces of the address and register dictionaries. The provider (IAdrDictIntf and its later
// versions) lives in the import library; the framework's dictionary module reads through it.
// A dictionary handed out is the caller's own view (filter and position) over a shared,
// read-only table, so callers on different threads never disturb each other.

#include <QDate>
#include <QString>
#include <memory>

enum class TDictionaryWorkStatus { dwsNoInit, dwsInitialization, dwsWork, dwsOk, dwsFree };

// Base of the rows taken out of a dictionary. Items are held by shared pointers, so one stays
// readable for as long as somebody keeps it, whatever happens to the cursor it came from.
class IDictItem {
public:
    virtual ~IDictItem() = default;
    virtual bool MfWm() const = 0;
    virtual bool AsUpper() const = 0;
    virtual QString Opis() const = 0;
};
using IDictItemPtr = std::shared_ptr<IDictItem>;

// Cursor over a selection. The usual walk is for (d->First(); !d->Eof(); d->Next()), and the
// getters without arguments in the derived dictionaries are read inside that loop, while the
// cursor stands on a row.
class ISynDict {
public:
    virtual ~ISynDict() = default;
    virtual QString TableName() const = 0;
    virtual QString QueryTime() const = 0;
    virtual int Count() const = 0;
    virtual bool MfWm() const = 0;
    virtual bool GetAsUpper() const = 0;
    virtual void SetAsUpper(bool value) = 0;
    virtual bool Filtered() const = 0;
    virtual QString FilterInf() const = 0;
    virtual bool Eof() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void ClearFilter() = 0;
    // Item at a 0-based index of the selection (a snapshot); null outside it.
    virtual IDictItemPtr Get_Item(int index) = 0;
    // Whether the selection is best shown as a tree (a flag for the users of the interface).
    virtual bool GetFindResultIsTree() const = 0;
    virtual void SetFindResultIsTree(bool value) = 0;
};

// Positioning by index or by ID. The dictionary interfaces below derive from ISynDict and not from
// this one, so a caller has to ask an object for it with a dynamic cast and be ready for null.
class ISynDict2 : public virtual ISynDict {
public:
    virtual int SetIndex(int aIndex) = 0;
    virtual int GetCurrentIndex() = 0;
    virtual int SetTableID(int aID) = 0;
    virtual int GetCurrentID() = 0;
};

// Null means either that the index is outside the selection or that the item is of another kind,
// so callers test the result once for both. A narrower item passes as a wider one:
// ItemAs<IWojewodztwo> accepts an IGmina, while ItemAs<IGmina> gives null for an item that is a
// plain IWojewodztwo. The cast must be dynamic, because C++ allows no static downcast from a
// virtual base.
template <class T> std::shared_ptr<T> ItemAs(ISynDict& dict, int index) {
    return std::dynamic_pointer_cast<T>(dict.Get_Item(index));
}

// ----- items -----
class IKrajMf : public virtual IDictItem {
public:
    virtual QString KodKraju() const = 0;
    virtual QString NazwaKraju() const = 0;
};
// First link of a chain of regions. IPowiat, IGmina and IMiejscowosc each add their own names and
// codes to the wider region's, so a row of a narrow region answers for the wider ones without a
// second look-up.
class IWojewodztwo : public virtual IDictItem {
public:
    virtual QString KodWojewodztwa() const = 0;
    virtual QString NazwaWojewodztwa() const = 0;
};
class IPowiat : public virtual IWojewodztwo {
public:
    virtual QString NazwaPowiatu() const = 0;
    virtual QString KodPowiatu() const = 0;
};
class IGmina : public virtual IPowiat {
public:
    virtual QString KodGminy() const = 0;
    virtual QString RodzajGminy() const = 0;
    virtual QString NazwaGminy() const = 0;
};
class IMiejscowosc : public virtual IGmina {
public:
    virtual QString NazwaMiejscowosci() const = 0;
    // The symbol by which streets are asked for: IDictUlice::FindItems and the provider's Ulice
    // take it.
    virtual QString SYMMiejscowosci() const = 0;
    virtual QString SYMPODMiejscowosci() const = 0;
};
// Stands outside the chain of regions: a street carries the symbol and name of its place, but no
// names of the wider regions. Those have to be read from the place itself.
class IUlica : public virtual IDictItem {
public:
    virtual QString Kod() const = 0;
    virtual QString SYMMiejscowosci() const = 0;
    virtual QString Miejscowosc() const = 0;
    virtual QString Cecha() const = 0;
    virtual QString NazwaUlicy() const = 0;
    virtual QString SymbolUL() const = 0;
};

// Reads of a tax office (item and dictionary share them).
class IUrzadSkarbowyReads {
public:
    // This base belongs to neither IDictItem nor ISynDict, so a row and a dictionary can both take
    // it in. It has its own virtual destructor for that reason.
    virtual ~IUrzadSkarbowyReads() = default;
    virtual QString KodUS() const = 0;
    virtual QString NazwaZub() const = 0;
    // The dictionary module keeps this text as the office's Adres and also finds the office's code
    // by it.
    virtual QString NazwaPelnaZub() const = 0;
    virtual QString NazwaMF() const = 0;
    virtual QString NazwaNaczelnik() const = 0;
    virtual QString Ulica() const = 0;
    virtual QString KodPoczt() const = 0;
    virtual QString Miasto() const = 0;
    virtual QString BankNazwa() const = 0;
    // The dictionary module works out missing CIT, VAT, PIT and IND accounts from this one, so an
    // office that has just this account can still get the others.
    virtual QString RachDoch() const = 0;
    virtual QString RachFinJb() const = 0;
    virtual QString RachPit() const = 0;
    virtual QString RachPitStd() const = 0;
    virtual QString RachCit() const = 0;
    virtual QString RachVat() const = 0;
    virtual QString RachVatUe() const = 0;
    virtual QString RachViuVin() const = 0;
    virtual QString RachDoch1() const = 0;
    virtual QString RachInD() const = 0;
    // later versions
    virtual QString RachVOES() const = 0;
    virtual QString RachKPPCCSDBankNazwa() const = 0;
    virtual QString RachKPPCCSD() const = 0;
    virtual QString RachMandaty() const = 0;
    virtual QString RachManJng() const = 0;
    virtual QString Rach_PCC() const = 0;
    virtual QString Rach_PCCBankNazwa() const = 0;
    virtual QString Rach_DA() const = 0;
    virtual QString Rach_DABankNazwa() const = 0;
    virtual QString Rach_C() const = 0;
    virtual QString Rach_CBankNazwa() const = 0;
    virtual QString Rach_O() const = 0;
    virtual QString Rach_OBankNazwa() const = 0;
    virtual QString Rach_VAT_MOSS() const = 0;
    virtual QString RachViuVind_MOSS() const = 0;
};
class IUrzadSkarbowy : public virtual IDictItem, public virtual IUrzadSkarbowyReads {};

class IOddzialNFZ : public virtual IDictItem {
public:
    virtual QString Kod() const = 0;
    virtual QString Nazwa() const = 0;
};
// Common shape of three code lists. Code that needs the code and its two dates can work on this
// type whichever list the row came from.
class IKodZUS : public virtual IDictItem {
public:
    virtual QString Kod() const = 0;
    virtual QDate Data_OD() const = 0;
    virtual QDate Data_DO() const = 0;
};
// These three add no members. Being separate types, they let a dynamic cast tell which list a row
// belongs to, and the compiler refuse one list's pointer where another's is expected.
class IKodTytUbezp : public virtual IKodZUS {};
class IKodEmRent : public virtual IKodZUS {};
class IKodStNiep : public virtual IKodZUS {};
class IKodPKD2007 : public virtual IDictItem {
public:
    virtual QString Symbol() const = 0;
    virtual QString Nazwa() const = 0;
    virtual int Poziom() const = 0;
};
// Date and size are texts here, so comparing them as values needs a conversion first.
class ISourceFileInfo : public virtual IDictItem {
public:
    virtual QString SourceOwner() const = 0;
    virtual QString SourceName() const = 0;
    virtual QString SourceDate() const = 0;
    virtual QString SourceSize() const = 0;
};

// ----- dictionaries -----
class IDictKrajeMf : public virtual ISynDict {
public:
    virtual int FindItems(const QString& aKod, const QString& aNazwa) = 0;
    virtual QString KodKraju() = 0;
    virtual QString NazwaKraju() = 0;
    virtual QString Opis() = 0;
};
// The two narrower country dictionaries add no members either. The provider's result parameters
// keep them apart by type, while a routine written for IDictKrajeMf can walk both of them as well
// as the full list.
class IDictKrajeWydaniaISOMf : public virtual IDictKrajeMf {};
class IDictKrajeUeMf : public virtual IDictKrajeMf {};

class IDictWojewodztwa : public virtual ISynDict {
public:
    virtual int FindItems(const QString& aKod, const QString& aNazwaWoj) = 0;
    virtual QString KodWojewodztwa() = 0;
    virtual QString NazwaWojewodztwa() = 0;
    virtual QString Opis() = 0;
};
class IDictPowiaty : public virtual IDictWojewodztwa {
public:
    using IDictWojewodztwa::FindItems;
    // The using line above keeps the two-argument form callable. Without it this declaration would
    // hide the inherited one, as a name declared in a derived class hides the same name in its
    // bases.
    virtual int FindItems(const QString& aKod, const QString& aNazwaWoj, const QString& aNazwaPowiatu) = 0;
    virtual QString KodPowiatu() = 0;
    virtual QString NazwaPowiatu() = 0;
};
class IDictGminy : public virtual IDictPowiaty {
public:
    using IDictPowiaty::FindItems;
    virtual int FindItems(const QString& aKod, const QString& aNazwaWoj, const QString& aNazwaPowiatu,
                          const QString& aNazwaGminy) = 0;
    virtual QString KodGminy() = 0;
    virtual QString RodzajGminy() = 0;
    virtual QString NazwaGminy() = 0;
};
class IDictMiejscowosci : public virtual IDictGminy {
public:
    using IDictGminy::FindItems;
    // Here the place's symbol comes first and the code second, whereas the shorter forms begin
    // with the code. The parameters are all QString, so the compiler does not notice arguments
    // given in the order of a shorter form.
    virtual int FindItems(const QString& aSYMMiejscowosci, const QString& aKod, const QString& aNazwaWoj,
                          const QString& aNazwaPowiatu, const QString& aNazwaGminy,
                          const QString& aNazwaMiejscowosci) = 0;
    virtual QString NazwaMiejscowosci() = 0;
    virtual QString SYMMiejscowosci() = 0;
    virtual QString SYMPODMiejscowosci() = 0;
};
// Streets are sought by the symbol of their place alone, so picking one by its name means walking
// the rows. The name getter is NazwaUL here and NazwaUlicy in the row.
class IDictUlice : public virtual ISynDict {
public:
    virtual QString Kod() = 0;
    virtual QString SYMMiejscowosci() = 0;
    virtual QString Miejscowosc() = 0;
    virtual QString Cecha() = 0;
    virtual QString NazwaUL() = 0;
    virtual QString SymbolUL() = 0;
    virtual int FindItems(const QString& aSYMMiejscowosci) = 0;
};
// The getters are const here, because they are shared with the row type; those the other
// dictionaries declare for themselves are not.
class IDictUrzadySkarbowe : public virtual ISynDict, public virtual IUrzadSkarbowyReads {
public:
    virtual int FindItems(const QString& aKodUS, const QString& aNazwaUS, const QString& aNaczelnik) = 0;
};
class IDictOddzialyNFZ : public virtual ISynDict {
public:
    virtual int FindItems(const QString& aKod, const QString& aNazwa) = 0;
    virtual QString Kod() = 0;
    virtual QString Nazwa() = 0;
    virtual QString Opis() = 0;
};
class IDictKodyZUS : public virtual ISynDict {
public:
    virtual int FindItems(const QString& aKod) = 0;
    virtual QString Kod() = 0;
    virtual QDate Data_OD() = 0;
    virtual QDate Data_DO() = 0;
    virtual QString Opis() = 0;
};
class IDictKodyTytUbezp : public virtual IDictKodyZUS {};
class IDictKodyEmRent : public virtual IDictKodyZUS {};
class IDictKodyStNiep : public virtual IDictKodyZUS {};
class IDictKodyPKD2007 : public virtual ISynDict {
public:
    virtual int FindItems(const QString& aSymbol, const QString& aNazwa) = 0;
    virtual QString Symbol() = 0;
    virtual QString Nazwa() = 0;
    virtual int Poziom() = 0;
    virtual QString Opis() = 0;
};
// Has no FindItems: the rows are walked from First to Eof.
class ISourceParams : public virtual ISynDict {
public:
    virtual QString SourceOwner() = 0;
    virtual QString SourceName() = 0;
    virtual QString SourceDate() = 0;
    virtual QString SourceSize() = 0;
};

// ----- the provider -----
class IAdrDictIntf {
public:
    // The methods below answer by a bool and hand the dictionary out through the last parameter.
    // Callers look at that parameter after true, and treat false as a list that cannot be had now.
    virtual ~IAdrDictIntf() = default;
    virtual bool KrajeMf(bool MfWorkMode, const QString& KodKr, const QString& NazwaKr,
                         std::shared_ptr<IDictKrajeMf>& result) = 0;
    virtual bool KrajeUeMf(bool MfWorkMode, const QString& KodKr, const QString& NazwaKr,
                           std::shared_ptr<IDictKrajeUeMf>& result) = 0;
    virtual bool Wojewodztwa(bool MfWorkMode, std::shared_ptr<IDictWojewodztwa>& result) = 0;
    virtual bool Powiaty(bool MfWorkMode, const QString& Kod, const QString& NazwaWoj,
                         std::shared_ptr<IDictPowiaty>& result) = 0;
    // Takes the names of the wider regions but not that of the municipality; to search by it, use
    // the four-argument FindItems of the dictionary handed out.
    virtual bool Gminy(bool MfWorkMode, const QString& Kod, const QString& NazwaWoj, const QString& NazwaPow,
                       std::shared_ptr<IDictGminy>& result) = 0;
    virtual bool Miejscowosci(bool MfWorkMode, const QString& SymMiejscowosci, const QString& Kod,
                              const QString& NazwaWoj, const QString& NazwaPow, const QString& NazwaGmi,
                              std::shared_ptr<IDictMiejscowosci>& result) = 0;
    virtual bool Ulice(bool MfWorkMode, const QString& SymMiejscowosci,
                       std::shared_ptr<IDictUlice>& result) = 0;
    virtual bool UrzedySkarbowe(bool MfWorkMode, const QString& aKodUS, const QString& aNazwaUS,
                                const QString& aNaczelnik, std::shared_ptr<IDictUrzadySkarbowe>& result) = 0;
};
// The methods added here take no MfWorkMode, unlike those of the first version.
class IAdrDictIntf2 : public virtual IAdrDictIntf {
public:
    virtual bool OddzialyNFZ(const QString& Kod, const QString& Nazwa,
                             std::shared_ptr<IDictOddzialyNFZ>& result) = 0;
    virtual bool TytulyUbezpieczenZUS(const QString& Kod, std::shared_ptr<IDictKodyTytUbezp>& result) = 0;
    virtual bool KodyEmRentZUS(const QString& Kod, std::shared_ptr<IDictKodyEmRent>& result) = 0;
    virtual bool KodyStNiepZUS(const QString& Kod, std::shared_ptr<IDictKodyStNiep>& result) = 0;
    virtual bool KodyPKD2007(const QString& Symbo, const QString& Nazwa,
                             std::shared_ptr<IDictKodyPKD2007>& result) = 0;
};
class IAdrDictIntf2017 : public virtual IAdrDictIntf2 {
public:
    virtual bool SourceParams(std::shared_ptr<ISourceParams>& result) = 0;
};
// Last link of the chain, so a successful cast to it also gives the methods of the earlier
// versions. The dictionary module makes this cast before it fills the lists of EU and
// document-issuing countries.
class IAdrDictIntf3 : public virtual IAdrDictIntf2017 {
public:
    virtual bool KrajeWydaniaISOMf(bool MfWorkMode, const QString& KodKr, const QString& NazwaKr,
                                   std::shared_ptr<IDictKrajeWydaniaISOMf>& result) = 0;
};
