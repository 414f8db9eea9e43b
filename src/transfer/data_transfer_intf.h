/*
 * Lets a caller work with a set of forms without knowing the classes behind it. The way leads from
 * a set to its forms, from a form to its items and child forms, and from an item to its sub-items,
 * errors and summing list. An item offers accessors for text, numbers, dates, bits and flags side
 * by side, and the typed interfaces below it add details such as rounding or bit captions.
 * Supports steps from one interface of an object to another by GUID, so an interface without an
 * IID cannot be asked for that way.
 */
#pragma once
// The data-transfer interfaces: abstract classes in their fixed method order, each with its GUID. Objects
// count their references through `_AddRef`/`_Release` and may free themselves at zero; hold them in
// TIntfPtr. Interfaces derive virtually, so an object implementing a derived interface has one base.

#include "base/currency.h"
#include "base/intf_ptr.h"
#include "calc/framework/money.h"

#include <QString>
#include <QUuid>
#include <bitset>
#include <cstdint>
#include <vector>

enum TDataTransferType : uint8_t {
    dtt_Text,
    dtt_Integer,
    dtt_Float,
    dtt_Currency,
    dtt_DateTime,
    dtt_Bits,
    dtt_Bool
};
// A box-bound item answers kdtPod or kdtMal from its box, and kdtUndef for any other setting or
// when the box is gone. An item without a box answers what its form does.
enum TKogoDane_transfer : uint8_t { kdtUndef, kdtPod, kdtMal };
// Says who gave the value last. Bound items keep it as the box's last-update mark: vs_user is
// stored as lubExternal and vs_default as lubCalculations. Marks other than these two read back as
// vs_undefined.
enum TDataTransferValueState : uint8_t { vs_undefined, vs_user, vs_default };
// The person argument of the set's and wrappers' operations.
enum TKogoDanePIT : uint8_t { kogo_podatnika, kogo_malzonka };

namespace UDataTransferIntf {
// The weight of a data-transfer message (not the model's weight of the same name).
enum TErrorWeight : uint8_t { err_Info, err_Low, err_Mid, err_High };
} // namespace UDataTransferIntf
using TDataTransferErrorWeight = UDataTransferIntf::TErrorWeight;
using UDataTransferIntf::err_High;
using UDataTransferIntf::err_Info;
using UDataTransferIntf::err_Low;
using UDataTransferIntf::err_Mid;

// A set of 0 to 255: the value of a bit-set item.
using TSetOfByte = std::bitset<256>;
// A date as days since 30 December 1899, as the date boxes keep it.
using TDataTransferDateTime = double;

constexpr int S_OK_INTF = 0;
constexpr int E_NOINTERFACE_INTF = static_cast<int>(0x80004002u);

class IInterface {
public:
    virtual int QueryInterface(const QUuid& IID, void** Obj) = 0;
    virtual int _AddRef() = 0;
    virtual int _Release() = 0;

protected:
    // Protected and not virtual, so outside code cannot delete an object through an interface
    // pointer and has to go through _Release. The interfaces below repeat the pattern.
    ~IInterface() = default;
};

// The interface I of an object, counted; none when the object does not implement it.
template <class I> TIntfPtr<I> Supports(IInterface* pObj) {
    // Starts as null so that an object which reports success without writing a pointer is still
    // taken as a refusal by the test below.
    void* p = nullptr;
    if (!pObj || pObj->QueryInterface(I::IID, &p) != S_OK_INTF || !p) return {};
    return TIntfPtr<I>::Adopt(static_cast<I*>(p));
}

// Has no IID, so Supports does not compile for it; callers get these objects from GetError.
class IDataTransferError : public virtual IInterface {
public:
    virtual QString GetText() = 0;
    virtual QString GetTextEx() = 0;
    virtual TDataTransferErrorWeight GetWeight() = 0;

protected:
    ~IDataTransferError() = default;
};

class ITarkoLibInterfaceEvents : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{DE523CF6-BAD8-4894-875C-6669A91042DD}");
    virtual void ObjectDestroyed(IInterface* Sender) = 0;

protected:
    ~ITarkoLibInterfaceEvents() = default;
};

class ITarkoLibInterface : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{B61377B6-1AA3-4AAE-8FB6-F57E2718D28C}");
    virtual void SetEvents(ITarkoLibInterfaceEvents* Value) = 0;
    virtual TIntfPtr<ITarkoLibInterfaceEvents> GetEvents() = 0;

protected:
    ~ITarkoLibInterface() = default;
};

// What items and forms share: a tag and a list of errors. It has no IID, so a caller asks for the
// item or form interface instead.
class IDataTransfer : public virtual IInterface {
public:
    virtual void SetTag(uint16_t Value) = 0;
    virtual uint16_t GetTag() = 0;
    virtual int QueryInterfaceStr(const QString& IID, void** Obj) = 0;
    virtual int ErrorCount() = 0;
    // Index runs from 0 to ErrorCount() - 1. Items answer an empty pointer outside that range, and
    // a box-bound duplicate with a source item passes both calls on to that source.
    virtual TIntfPtr<IDataTransferError> GetError(int Index) = 0;

protected:
    ~IDataTransfer() = default;
};

class IDataTransferForm;
class IDataTransferSumator;

// An item is one field, possibly with sub-items below it. Implementations either pass calls on to
// a form box or hold the value themselves, so two reads can differ when the box has changed in
// between.
class IDataTransferItem : public virtual IDataTransfer {
public:
    static inline const QUuid IID = QUuid::fromString(u"{A869DFA3-EAB2-4122-9DEB-A2D590565E96}");
    virtual QString GetAsText() = 0;
    virtual void SetAsText(const QString& Value) = 0;
    virtual QString GetAsString() = 0;
    virtual void SetAsString(const QString& Value) = 0;
    virtual int32_t GetAsInt() = 0;
    virtual void SetAsInt(int32_t Value) = 0;
    virtual long double GetAsFloat() = 0;
    virtual void SetAsFloat(long double Value) = 0;
    virtual Currency GetAsCurr() = 0;
    virtual void SetAsCurr(Currency Value) = 0;
    virtual TDataTransferDateTime GetAsDate() = 0;
    virtual void SetAsDate(TDataTransferDateTime Value) = 0;
    virtual TSetOfByte GetAsBits() = 0;
    virtual void SetAsBits(const TSetOfByte& Value) = 0;
    virtual bool GetAsBool() = 0;
    virtual void SetAsBool(bool Value) = 0;
    virtual bool GetModified() = 0;
    // An item can be registered as its own sub-item, so a walk down the tree has to skip an answer
    // equal to the item it asked, or it never ends. Outside 0 to SubfieldCount() - 1 the answer is
    // empty.
    virtual TIntfPtr<IDataTransferItem> GetSubField(int Index) = 0;
    virtual QString GetSymbol() = 0;
    virtual QString GetUserSymbol() = 0;
    // Also the base for sub-item numbers: the letter b below box 12 gives 2 * 1000 + 12 = 2012.
    // Zero is treated as no number when a user symbol is missing.
    virtual int GetnrPola() = 0;
    virtual void SetCalcLock(bool Value) = 0;
    virtual bool GetCalcLock() = 0;
    virtual void SetCalcLockByUser(bool Value) = 0;
    virtual bool GetCalcLockByUser() = 0;
    virtual void SetInputValue(const QString& Value) = 0;
    virtual QString GetInputValue() = 0;
    virtual void SetNote(const QString& Value) = 0;
    virtual QString GetNote() = 0;
    virtual TDataTransferType DataType() = 0;
    virtual TKogoDane_transfer KogoDane() = 0;
    virtual QString Caption() = 0;
    virtual void ClearModified() = 0;
    virtual int SubfieldCount() = 0;
    virtual TIntfPtr<IDataTransferItem> GetParentItem() = 0;
    virtual bool IsResultField() = 0;
    virtual QString GetAnalytic() = 0;
    virtual bool GetEnabled() = 0;
    virtual TIntfPtr<IDataTransferSumator> GetSumator() = 0;
    virtual QString GetSumatorObliczeniowki() = 0;
    // On a bound item an empty text changes nothing and a single space stores an empty text; a box
    // without a summing list ignores the call.
    virtual void SetSumatorObliczeniowki(const QString& Value) = 0;
    virtual bool GetIsEmpty() = 0;
    virtual void SetIsEmpty(bool Value) = 0;
    virtual void SetFormattedValue(const QString& Value) = 0;
    virtual QString GetFormattedValue() = 0;
    virtual TIntfPtr<IDataTransferForm> GetMainForm() = 0;
    virtual void SetValueState(TDataTransferValueState Value) = 0;
    virtual TDataTransferValueState GetValueState() = 0;
    virtual int AliasCount() = 0;
    virtual QString GetAlias(int Index) = 0;
    virtual bool GetIsDuplikat() = 0;
    // For a duplicate, the item that was already bound to the same box when the duplicate was
    // made.
    virtual TIntfPtr<IDataTransferItem> GetSourceItem() = 0;

protected:
    ~IDataTransferItem() = default;
};

// Adds no methods; its GUID alone lets a caller ask whether an item is of this kind. The integer
// and date interfaces work the same way.
class IDataTransferString : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{4C03DFEC-778E-48F5-B6B2-6645A85DD3FC}");

protected:
    ~IDataTransferString() = default;
};

class IDataTransferInt : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{DC2C941B-4C1C-4E4A-806D-25CAE5D4C085}");

protected:
    ~IDataTransferInt() = default;
};

class IDataTransferFloat : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{FB01C807-2686-4B6A-9261-3DE40AC5AB38}");
    virtual double GetDigit() = 0;
    virtual QString GetOutputFormat() = 0;
    virtual TRoundType GetRoundType() = 0;

protected:
    ~IDataTransferFloat() = default;
};

// Repeats the three methods of the float interface without deriving from it, so an answer for one
// GUID says nothing about the other, and code for both kinds has to ask twice.
class IDataTransferCurr : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9F0A3E83-3186-4DC7-A950-60CAB8D10532}");
    virtual double GetDigit() = 0;
    virtual QString GetOutputFormat() = 0;
    virtual TRoundType GetRoundType() = 0;

protected:
    ~IDataTransferCurr() = default;
};

class IDataTransferDate : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{A3BE2FF5-8471-4FF9-9530-169DCFF43EB1}");

protected:
    ~IDataTransferDate() = default;
};

class IDataTransferBits : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{38FEEE45-871C-42BA-8477-D6494BDE0348}");
    virtual QString GetBitsCaption(int Index) = 0;
    virtual QString GetBitsAnalytic(int Index) = 0;
    virtual int BitsCount() = 0;
    virtual QString GetBitsUserSymbol(int Index) = 0;
    virtual int GetBitsErrorCount() = 0;

protected:
    ~IDataTransferBits() = default;
};

class IDataTransferBool : public virtual IDataTransferItem {
public:
    static inline const QUuid IID = QUuid::fromString(u"{35ADF6BA-A0C9-41FD-82B0-AD23C69124D2}");
    virtual TIntfPtr<IDataTransferBits> Bits() = 0;
    virtual int Index() = 0;

protected:
    ~IDataTransferBool() = default;
};

class IFormPart : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7A18421F-DAD0-4682-89E5-86900A003CEA}");
    virtual QString GetCaptionShort() = 0;
    virtual QString GetCaptionLong() = 0;
    virtual int AnalyticsIDCount() = 0;
    virtual QString GetAnalyticsID(int Index) = 0;

protected:
    ~IFormPart() = default;
};

class IDataTransferForm : public virtual IDataTransfer {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6F204C56-A67C-42C6-9558-D763977C4A45}");
    virtual bool Modified() = 0;
    virtual void ClearModified() = 0;
    virtual bool GetToInitValues() = 0;
    virtual void SetToInitValues(bool Value) = 0;
    virtual TIntfPtr<IDataTransferItem> GetItem(int Index) = 0;
    virtual int ItemCount() = 0;
    virtual TIntfPtr<IDataTransferItem> FindItem(int nrPola) = 0;
    // The argument's type picks the search: FindItem(12) looks for the box number, a QString "12"
    // for the symbol.
    virtual TIntfPtr<IDataTransferItem> FindItem(const QString& Symbol) = 0;
    virtual TIntfPtr<IDataTransferItem> FindItemByAnalytic(const QString& Analytic) = 0;
    virtual bool GetCalcEnabled() = 0;
    virtual void SetCalcEnabled(bool Value) = 0;
    virtual std::vector<int> GetCalcNrPolList() = 0;
    virtual void SetAlias(const QString& Value) = 0;
    virtual QString GetAlias() = 0;
    virtual TKogoDane_transfer KogoForm() = 0;
    virtual void SetUserCaption(const QString& Value) = 0;
    virtual QString GetUserCaption() = 0;
    virtual QString GetShortCaption() = 0;
    virtual QString GetFormSymbol() = 0;
    virtual void SetFormSymbol(const QString& Value) = 0;
    virtual int ChildFormCount() = 0;
    virtual TIntfPtr<IDataTransferForm> GetChildForm(int Index) = 0;
    virtual int GetFormIndex() = 0;
    virtual QString GetUPOData() = 0;
    virtual void SetUPOData(const QString& Value) = 0;
    virtual bool IsKorekta() = 0;
    virtual bool GetSTypeFormul() = 0;
    virtual QString GetAsJSON() = 0;
    virtual void SetNote(const QString& Value) = 0;
    virtual QString GetNote() = 0;

protected:
    ~IDataTransferForm() = default;
};

// A separate interface with its own GUID, so the method order of IDataTransferForm stays as it is.
// A caller must be ready for a form that does not answer it.
class IDataTransferFormV2 : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7CA7DE4D-66BD-41DC-A00E-FF4B130E4B54}");
    virtual int FormPartCount() = 0;
    virtual TIntfPtr<IFormPart> GetFormParts(int Index) = 0;

protected:
    ~IDataTransferFormV2() = default;
};

class ICustomDataTransferSet : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9F0DEE25-5BE4-4CB9-AAA7-07041FB29C09}");
    virtual void Clear() = 0;
    virtual int FormCount() = 0;
    virtual TIntfPtr<IDataTransferForm> GetForms(int Index) = 0;
    // While this is on and the set is not loading data, an empty item may let its box take an
    // initial value at registration.
    virtual void SetinitializingValues(bool Value) = 0;
    virtual bool GetinitializingValues() = 0;
    virtual void SetNoRemoveForms(bool Value) = 0;
    virtual bool GetNoRemoveForms() = 0;
    virtual TIntfPtr<IDataTransferItem> FindItemByItemID(const QString& ID) = 0;
    virtual TIntfPtr<IDataTransferItem> FindItemByAnalytic(const QString& Analytic) = 0;
    virtual bool FindAllItemsByAnalytic(const QString& Analytic,
                                        std::vector<TIntfPtr<IDataTransferItem>>& Items) = 0;
    virtual bool FindByAnalytic(const QString& Analytic, QString& FieldSymbol, QString& FormClassName) = 0;

protected:
    ~ICustomDataTransferSet() = default;
};

class IDataTransferParams : public virtual IInterface {
public:
    virtual long double GetDouble(const QString& Symbol, uint16_t Rok) = 0;
    virtual QString GetString(const QString& Symbol, uint16_t Rok) = 0;

protected:
    ~IDataTransferParams() = default;
};

class IDataTransferSumatorItem : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{253F7D0A-7FBC-4B76-BB3C-54FF5847AFD0}");
    virtual void SetDescription(const QString& Value) = 0;
    virtual QString GetDescription() = 0;
    virtual void SetValue(const QString& Value) = 0;
    virtual QString GetValue() = 0;
    virtual void SetCalculated(bool Value) = 0;
    virtual bool GetCalculated() = 0;

protected:
    ~IDataTransferSumatorItem() = default;
};

// An item makes its list on the first GetSumator, hands out the same one afterwards and deletes it
// in its destructor, so hold the item for as long as the list is used.
class IDataTransferSumator : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F580064D-19B3-4382-8BBC-5C23E78C09FF}");
    virtual void Clear() = 0;
    virtual void Add(const QString& Description, const QString& Value, bool Calculated) = 0;
    virtual int Count() = 0;
    virtual TIntfPtr<IDataTransferSumatorItem> GetItem(int Index) = 0;
    virtual void Store() = 0;

protected:
    ~IDataTransferSumator() = default;
};
