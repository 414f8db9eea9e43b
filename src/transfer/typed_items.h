/*
 * Gives each kind of bound value a class with typed access, conversions and a buffer of its own
 * type, all built on one shared item base that supplies the constructors. Callers reach the typed
 * side through QueryInterface, and DataType tells them which kind they have. Two of the classes
 * work as a pair: a bit set takes yes/no boxes in as numbered bits, and a yes/no item can point
 * back to the set it is an option of. That link has to be cut when the item leaves its form.
 */
#pragma once
// The seven kinds of bound item, one per kind of model box. Each keeps a buffered copy of its value and
// emptiness: ClearModified takes it, GetModified compares with it, RestoreValueFromBuffer writes it back.

#include "transfer/data_transfer_item.h"

class TPFEnum;
class TPFLogiczne;

// The interface is a virtual base, here and in the classes below, so an object holds it once
// however many paths lead to it. Going from the interface back to the class therefore takes
// dynamic_cast; static_cast cannot go down from a virtual base.
class TDataTransferString : public TDataTransferItemWithPF, public virtual IDataTransferString {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    QString GetAsString() override;
    void SetAsString(const QString& Value) override;
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    void SetIsEmpty(bool Value) override;
    TDataTransferType DataType() override { return dtt_Text; }

private:
    QString FBuffValue;
};

class TDataTransferInt : public TDataTransferItemWithPF, public virtual IDataTransferInt {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int32_t GetAsInt() override;
    void SetAsInt(int32_t Value) override;
    QString GetAsString() override;
    void SetAsString(const QString& Value) override;
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    void SetIsEmpty(bool Value) override;
    TDataTransferType DataType() override { return dtt_Integer; }

private:
    int32_t FBuffValue = 0;
};

class TDataTransferFloat : public TDataTransferItemWithPF, public virtual IDataTransferFloat {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    long double GetAsFloat() override;
    void SetAsFloat(long double Value) override;
    QString GetAsString() override;
    void SetAsString(const QString& Value) override;
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    void SetIsEmpty(bool Value) override;
    TDataTransferType DataType() override { return dtt_Float; }
    // The number of digits, the output format and the rounding are overridden for floating and
    // currency values only; the other kinds keep what the base gives.
    double GetDigit() override;
    QString GetOutputFormat() override;
    TRoundType GetRoundType() override;

private:
    long double FBuffValue = 0;
};

class TDataTransferCurr : public TDataTransferItemWithPF, public virtual IDataTransferCurr {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    Currency GetAsCurr() override;
    void SetAsCurr(Currency Value) override;
    QString GetAsString() override;
    void SetAsString(const QString& Value) override;
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    void SetIsEmpty(bool Value) override;
    TDataTransferType DataType() override { return dtt_Currency; }
    double GetDigit() override;
    QString GetOutputFormat() override;
    TRoundType GetRoundType() override;

private:
    // Kept in the type that GetAsCurr returns, so buffering an amount involves no trip through
    // floating point.
    Currency FBuffValue;
};

class TDataTransferDate : public TDataTransferItemWithPF, public virtual IDataTransferDate {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    TDataTransferDateTime GetAsDate() override;
    void SetAsDate(TDataTransferDateTime Value) override;
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    void SetIsEmpty(bool Value) override;
    TDataTransferType DataType() override { return dtt_DateTime; }

private:
    TDataTransferDateTime FBuffValue = 0;
};

// One item that stands for several boxes. A bit's number is its place in FBits, which is why
// emptiness, value state and exclusion are overridden here and not left to the base, which binds
// one box.
class TDataTransferBits : public TDataTransferItemWithPF, public virtual IDataTransferBits {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    TSetOfByte GetAsBits() override;
    void SetAsBits(const TSetOfByte& Value) override;
    QString GetAsString() override;
    void SetAsString(const QString& Value) override;
    // The text form and the string form of a bit set are the same, so a change to GetAsString or
    // SetAsString changes both.
    QString GetAsText() override { return GetAsString(); }
    void SetAsText(const QString& Value) override { SetAsString(Value); }
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    bool GetIsEmpty() override;
    void SetIsEmpty(bool Value) override;
    void SetValueState(TDataTransferValueState Value) override;
    void SetExcludeValue(bool Value) override;
    TDataTransferType DataType() override { return dtt_Bits; }

    QString GetBitsCaption(int Index) override;
    QString GetBitsAnalytic(int Index) override;
    int BitsCount() override;
    QString GetBitsUserSymbol(int Index) override;
    int GetBitsErrorCount() override;

    using TDataTransferItemWithPF::AddSubfield;
    // A yes/no box becomes a bit (at its option's index for a choice with options); no item is made.
    TDataTransferItem* AddSubfield(const QString& Symbol, const QString& UserSymbol,
                                   const QString& AnalyticID, TPoleFormularza* Box) override;
    // The registered bit boxes (null entries for options never registered or boxes gone).
    TPFLogiczne* BitBox(int Index) const;
    // Counts places, the null ones included. A loop up to this number must test each BitBox result
    // for null before using it.
    int RegisteredBitCount() const { return static_cast<int>(FBits.size()); }
    int IndexOfBit(const TPoleFormularza* pBox) const;

private:
    TPFEnum* Choice() const;
    int OptionCount() const;

    TSetOfByte FBuffValue;
    QStringList FBitSymbols;
    // Handles, not plain pointers, so that a box which has gone reads as null through BitBox while
    // the bits after it keep their numbers.
    std::vector<TFormNodeHandle> FBits;
    QStringList FAnalytics;
    QStringList FUserSymbols;
};

// Works alone or as one option of a bit set. FBits tells the two apart: when it is set, the value
// state is read from and written to the set.
class TDataTransferBool : public TDataTransferItemWithPF, public virtual IDataTransferBool {
public:
    using TDataTransferItemWithPF::TDataTransferItemWithPF;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    bool GetAsBool() override;
    void SetAsBool(bool Value) override;
    QString GetAsText() override;
    void SetAsText(const QString& Value) override;
    bool GetModified() override;
    void RestoreValueFromBuffer() override;
    void ClearModified() override;
    void SetIsEmpty(bool Value) override;
    TDataTransferType DataType() override { return dtt_Bool; }
    int ErrorCount() override;
    TIntfPtr<IDataTransferError> GetError(int Index) override;
    void SetExcludeValue(bool Value) override;
    void SetValueState(TDataTransferValueState Value) override;
    // Read where it is written: an option of a bit set reports the set's state (its setter goes to the set),
    // so that a settlement read back states what it stated.
    TDataTransferValueState GetValueState() override;
    void SetInitValue(const QVariant& Value) override;

    TIntfPtr<IDataTransferBits> Bits() override;
    int Index() override;
    TDataTransferBits* BitSet() const { return FBits; }
    // Stores a plain pointer and takes no reference, so the link does not keep the bit set alive.
    void SetBitSet(TDataTransferBits* v) { FBits = v; }

protected:
    // The base leaves first, while the link to the bit set still stands; then the link is cleared,
    // so an item that outlives its form cannot reach a set that may be gone.
    void LeaveForm() override {
        TDataTransferItemWithPF::LeaveForm();
        FBits = nullptr;
    }

private:
    bool FBuffValue = false;
    // Null for an item that is no option of a bit set, and again after LeaveForm.
    TDataTransferBits* FBits = nullptr;
};
